#include "rules/core/click_checks.h"

#include "rules/core/gates.h"
#include "rules/core/numbers.h"

namespace skw {

std::optional<std::string> pointLimitRefusal(const ClickInputs& in) {
    // "20 or more": a plan file may have taken a skill past the maximum.
    if (in.heldPoints >= 20) return std::string(kMaxPointsText);
    // A point kept in reserve on the way to 99 can still be spent there.
    if (in.levelUps + 1 >= 99 && !(in.reserveClick && in.reservedPoints >= 1)) return std::string(kMaxLevelText);
    return std::nullopt;
}

std::optional<std::string> prerequisiteRefusal(const SkillDef& skill, const TreePoints& points) {
    for (const Prerequisite& p : skill.prerequisites)
        if (points(p.skill) == 0) return std::string(p.refusal);
    return std::nullopt;
}

std::optional<std::string> clickRefusal(const SkillDef& skill, const ClickInputs& in, const TreePoints& points) {
    if (auto refusal = pointLimitRefusal(in)) return refusal;
    // The rule of the gate the click would ask, on the points as the click
    // leaves them in ClickedSkillPoints.
    if (rowGate(skill.rowLevel))
        if (auto refusal = rowGateRefusal(skill.rowLevel, in.levelUps, truncInt16(in.heldPoints), in.reserveClick))
            return refusal;
    return prerequisiteRefusal(skill, points);
}

}  // namespace skw
