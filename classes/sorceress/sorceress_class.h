#pragma once

#include "rules/core/class_def.h"

namespace skw {

// The Sorceress: trees, statistics and window.
const ClassDef& sorceressClass();

}  // namespace skw
