#pragma once
// Checks a class's connector marks share: each arrowhead is a 345 x 375
// picture standing just above the picture of exactly one skill, and that
// skill needs another.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/core/skill_data.h"

namespace skw {

inline void expectMarksAboveDependents(const std::vector<ConnectorMark>& marks,
                                       const std::array<const SkillTree*, 3>& trees) {
    for (const ConnectorMark& m : marks) {
        SCOPED_TRACE(std::string(m.name) + "(" + std::to_string(m.index) + ")");
        EXPECT_EQ(m.width, 345);
        EXPECT_EQ(m.height, 375);
        int below = 0;
        for (const SkillTree* tree : trees)
            for (const SkillDef& s : tree->skills) {
                const bool under = s.pictureTop - m.top > 0 && s.pictureTop - m.top <= 300 && m.left >= s.pictureLeft &&
                                   m.left + m.width <= s.pictureLeft + 540;
                if (under) {
                    ++below;
                    EXPECT_FALSE(s.prerequisites.empty()) << s.name;
                }
            }
        EXPECT_EQ(below, 1);
    }
}

}  // namespace skw
