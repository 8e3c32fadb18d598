#pragma once
// The Sorceress's statistics sheets, one per tree (fire, lightning, cold),
// indexed like the tree's skills. The texts are shown as they stand; nothing
// is derived from them.

#include "rules/core/skill_data.h"

namespace skw {

extern const StatSheets kSorceressFireStats, kSorceressLightningStats, kSorceressColdStats;

}  // namespace skw
