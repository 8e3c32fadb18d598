#pragma once

#include "rules/core/class_def.h"

namespace skw {

// The Paladin: trees, statistics and window.
const ClassDef& paladinClass();

}  // namespace skw
