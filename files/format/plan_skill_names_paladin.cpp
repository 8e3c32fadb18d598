/*
 * Lists the Paladin's thirty skills as data, together with the names of the class form and its
 * three tree labels. A row gives the tree number, 1 to 3, the skill's index in it, 0 to 9, and the
 * text that stands for the skill. No text here begins another, so rows can stay in index order.
 */
#include "files/format/plan_skill_names.h"

namespace skw {

const PlanSkillNames kPaladinPlanSkillNames{
    CharClass::Paladin,
    "frm_Paladin",
    {"lbl_PaladinOffensive", "lbl_PaladinCombat", "lbl_PaladinDefensive"},
    {{
        {1, 0, "Might"},
        {1, 1, "Holy Fire"},
        {1, 2, "Thorns"},
        {1, 3, "Blessed Aim"},
        {1, 4, "Concentration"},
        {1, 5, "Holy Freeze"},
        {1, 6, "Holy Shock"},
        {1, 7, "Sanctuary"},
        {1, 8, "Fanaticism"},
        {1, 9, "Conviction"},
        {2, 0, "Sacrafice"},
        {2, 1, "Smite"},
        {2, 2, "Holy Bolt"},
        {2, 3, "Zeal"},
        {2, 4, "Charge"},
        {2, 5, "Vengance"},
        {2, 6, "Blessed Hammer"},
        {2, 7, "Conversion"},
        {2, 8, "Holy Shield"},
        {2, 9, "Fist of Heavens"},
        {3, 0, "Prayer"},
        {3, 1, "Resist Fire"},
        {3, 2, "Defiance"},
        {3, 3, "Resist Cold"},
        {3, 4, "Cleansing"},
        {3, 5, "Resist Lightning"},
        {3, 6, "Vigor"},
        {3, 7, "Meditation"},
        {3, 8, "Redemption"},
        {3, 9, "Salvation"},
    }},
};

}  // namespace skw
