#pragma once
// The Necromancer's statistics sheets, one per tree, indexed like the tree's
// skills. The texts are shown as they stand; nothing is derived from them.

#include "rules/core/skill_data.h"

namespace skw {

extern const StatSheets kNecroCurseStats, kNecroBonePoisonStats, kNecroSummonStats;

}  // namespace skw
