#pragma once
// The skill names the plan reader looks for, one table per class, made from
// the class's trees in the class registry. A line raises the first skill, in
// the table's order, whose test text (": " and the name) it contains: the
// order in which undo looks for a history line's skill.

#include <array>

#include "rules/core/char_class.h"

namespace skw {

struct SkillNameTest {
    int treeNumber;    // 1 left, 2 middle, 3 right
    int index;         // 0 to 9 within the tree
    const char* name;  // as the class window writes it into its history
};

struct PlanSkillNames {
    CharClass charClass;
    const char* classWindow;                  // e.g. "frm_NecroSkill"
    std::array<const char*, 3> pointsLabels;  // left, middle, right label arrays
    std::array<SkillNameTest, 30> tests;      // in test order
};

// The table of a registered class; throws std::out_of_range for a class not
// registered.
const PlanSkillNames& planSkillNames(CharClass c);

}  // namespace skw
