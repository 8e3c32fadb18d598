#pragma once
// The checks a click on a skill makes before it spends a point, on the
// inputs they are given. The click asks them on either side of the row gate;
// random spending asks them whole, to know whether a click would be refused.

#include <functional>
#include <optional>
#include <string>

#include "rules/core/skill_data.h"

namespace skw {

inline constexpr const char* kMaxPointsText =
    "No more points may be added to this skill.  Maximum points are 20 per skill.";
inline constexpr const char* kMaxLevelText = "Character has reached maximum allowable level(99). ";

// What the checks read of the character and of the clicked skill.
struct ClickInputs {
    double heldPoints;  // the skill's points label, read as a number
    int levelUps;
    int reservedPoints;
    bool reserveClick;  // the click spends a point kept in reserve
};

// The points of a skill of the clicked skill's tree, by index.
using TreePoints = std::function<double(int index)>;

// Before the row gate: the 20-point maximum, then level 99.
std::optional<std::string> pointLimitRefusal(const ClickInputs& in);

// After it: the skill's prerequisites, in their order.
std::optional<std::string> prerequisiteRefusal(const SkillDef& skill, const TreePoints& points);

// All of them in the click's order, the row gate's rule included: the
// reason the click would refuse the point, or nothing when it would take it.
std::optional<std::string> clickRefusal(const SkillDef& skill, const ClickInputs& in, const TreePoints& points);

}  // namespace skw
