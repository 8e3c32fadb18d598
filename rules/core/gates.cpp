#include "rules/core/gates.h"

namespace skw {

std::optional<std::string> rowGateRefusal(int r, int levelUps, int clickedSkillPoints, bool useReserve) {
    if (r <= 1) return std::nullopt;
    if (levelUps < r - 2) {
        const std::string level = std::to_string(r);
        return "Not available yet, you must be character level " + level + " first (or just getting level " + level +
               ").";
    }
    const int d = levelUps + 1 - clickedSkillPoints;
    // A reserved point gains no level, so it is held to the current level.
    if (!useReserve ? d >= r - 1 : d >= r) return std::nullopt;
    return std::string(kCapMessage);
}

bool canAddRowSkill(int r) {
    MiscState& m = misc();
    std::optional<std::string> refusal = rowGateRefusal(r, m.LevelUps, m.ClickedSkillPoints, m.UseReserve);
    if (!refusal) return true;
    m.UnavailMessage = std::move(*refusal);
    return false;
}

bool CanAddLevel6Skill() { return canAddRowSkill(6); }
bool CanAddLevel12Skill() { return canAddRowSkill(12); }
bool CanAddLevel18Skill() { return canAddRowSkill(18); }
bool CanAddLevel24Skill() { return canAddRowSkill(24); }
bool CanAddLevel30Skill() { return canAddRowSkill(30); }

GateProcedure rowGate(int rowLevel) {
    switch (rowLevel) {
        case 6: return &CanAddLevel6Skill;
        case 12: return &CanAddLevel12Skill;
        case 18: return &CanAddLevel18Skill;
        case 24: return &CanAddLevel24Skill;
        case 30: return &CanAddLevel30Skill;
        default: return nullptr;
    }
}

}  // namespace skw
