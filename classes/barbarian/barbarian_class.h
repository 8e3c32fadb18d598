#pragma once

#include "rules/core/class_def.h"

namespace skw {

// The Barbarian: trees, statistics and window.
const ClassDef& barbarianClass();

}  // namespace skw
