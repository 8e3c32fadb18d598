/*
 * Holds the Amazon's window name, label arrays and thirty skill tests as constant data, listed
 * tree by tree.
 */
#include "files/format/plan_skill_names.h"

namespace skw {

// Rows are positional: tree from 1, index from 0, then the name, so {2, 3, "Slow Missiles"} is the
// middle tree's fourth skill. No name here begins another, so no row has to precede a longer one
// to keep its match.
const PlanSkillNames kAmazonPlanSkillNames{
    CharClass::Amazon,
    "frm_AmazonSkill",
    {"lbl_AmazonJS", "lbl_AmazonPM", "lbl_AmazonBC"},
    {{
        {1, 0, "Jab"},
        {1, 1, "Power Strike"},
        {1, 2, "Poison Javelin"},
        {1, 3, "Impale"},
        {1, 4, "Lightning Bolt"},
        {1, 5, "Charged Strike"},
        {1, 6, "Plague Javelin"},
        {1, 7, "Fend"},
        {1, 8, "Lightning Strike"},
        {1, 9, "Lightning Fury"},
        {2, 0, "Inner Sight"},
        {2, 1, "Critical Strike"},
        {2, 2, "Dodge"},
        {2, 3, "Slow Missiles"},
        {2, 4, "Avoid"},
        {2, 5, "Penetrate"},
        {2, 6, "Duplicate"},
        {2, 7, "Evade"},
        {2, 8, "Valkyrie"},
        {2, 9, "Pierce"},
        {3, 0, "Magic Arrow"},
        {3, 1, "Fire Arrow"},
        {3, 2, "Cold Arrow"},
        {3, 3, "Multi-Shot Arrow"},
        {3, 4, "Exploding Arrow"},
        {3, 5, "Ice Arrow"},
        {3, 6, "Guided Arrow"},
        {3, 7, "Strafing Arrow"},
        {3, 8, "Immolating Arrow"},
        {3, 9, "Freezing Arrow"},
    }},
};

}  // namespace skw
