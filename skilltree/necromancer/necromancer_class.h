#pragma once

#include "rules/core/class_def.h"

namespace skw {

// The Necromancer: trees, statistics and window.
const ClassDef& necromancerClass();

}  // namespace skw
