#pragma once
// The Amazon's statistics sheets, one per tree (Javelin and Spear, Passive and
// Magic, Bow and Crossbow), indexed like the tree's skills. The texts are shown
// as they stand; nothing is derived from them.

#include "rules/core/skill_data.h"

namespace skw {

extern const StatSheets kAmazonJSStats, kAmazonPMStats, kAmazonBCStats;

}  // namespace skw
