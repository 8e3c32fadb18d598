#include "rules/core/gates.h"

#include <string>

namespace skw {

bool canAddRowSkill(int r) {
    if (r <= 1) return true;
    MiscState& m = misc();
    if (m.LevelUps < r - 2) {
        const std::string level = std::to_string(r);
        m.UnavailMessage = "Not available yet, you must be character level " + level +
                           " first (or just getting level " + level + ").";
        return false;
    }
    const int d = m.LevelUps + 1 - m.ClickedSkillPoints;
    // A reserved point gains no level, so it is held to the current level.
    if (!m.UseReserve ? d >= r - 1 : d >= r) return true;
    m.UnavailMessage = kCapMessage;
    return false;
}

bool CanAddLevel6Skill() { return canAddRowSkill(6); }
bool CanAddLevel12Skill() { return canAddRowSkill(12); }
bool CanAddLevel18Skill() { return canAddRowSkill(18); }
bool CanAddLevel24Skill() { return canAddRowSkill(24); }
bool CanAddLevel30Skill() { return canAddRowSkill(30); }

}  // namespace skw
