#pragma once
// The one order in which the readers of the skill history (undo and the plan
// reader) look for the skill a line names.

#include <utility>
#include <vector>

#include "rules/core/class_def.h"

namespace skw {

// The (tree number, index) order in which a history line's skill is looked
// for: tree by tree, index by index, except that a name beginning with another
// skill's whole name is tried right before it, so "Leap Attack" is not taken
// for "Leap".
std::vector<std::pair<int, int>> skillTestOrder(const ClassDef& def);

}  // namespace skw
