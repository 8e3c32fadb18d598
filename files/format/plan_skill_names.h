#pragma once
// The skill names the plan reader looks for, one table per class. A line
// raises the first skill, in the table's order, whose test text (": " and the
// name) it contains. The order is by tree and index, except where a name is
// the beginning of a longer one: the longer name is tested first.

#include <array>

#include "rules/core/formulas.h"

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

extern const PlanSkillNames kAmazonPlanSkillNames;
extern const PlanSkillNames kBarbarianPlanSkillNames;
extern const PlanSkillNames kNecromancerPlanSkillNames;
extern const PlanSkillNames kPaladinPlanSkillNames;
extern const PlanSkillNames kSorceressPlanSkillNames;

const PlanSkillNames& planSkillNames(CharClass c);

}  // namespace skw
