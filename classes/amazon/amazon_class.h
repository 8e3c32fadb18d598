#pragma once

#include "rules/core/class_def.h"

namespace skw {

// The Amazon: trees, statistics and window.
const ClassDef& amazonClass();

}  // namespace skw
