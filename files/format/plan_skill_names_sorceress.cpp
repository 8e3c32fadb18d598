#include "files/format/plan_skill_names.h"

namespace skw {

// "Lightning Mastery" is tested before "Lightning", which begins it.
const PlanSkillNames kSorceressPlanSkillNames{
    CharClass::Sorceress,
    "frm_Sorceress",
    {"lbl_SorceressFire", "lbl_SorceressLightning", "lbl_SorceressCold"},
    {{
        {1, 0, "Fire Bolt"},
        {1, 1, "Warmth"},
        {1, 2, "Inferno"},
        {1, 3, "Blaze"},
        {1, 4, "Fireball"},
        {1, 5, "Firewall"},
        {1, 6, "Enchant"},
        {1, 7, "Meteor"},
        {1, 8, "Fire Mastery"},
        {1, 9, "Hydra"},
        {2, 0, "Charged Bolt"},
        {2, 1, "Static Field"},
        {2, 2, "Telekinesis"},
        {2, 3, "Nova"},
        {2, 9, "Lightning Mastery"},
        {2, 4, "Lightning"},
        {2, 5, "Chain Lightning"},
        {2, 6, "Teleport"},
        {2, 7, "Thunderstorm"},
        {2, 8, "Energy Shield"},
        {3, 0, "Ice Bolt"},
        {3, 1, "Frozen Armor"},
        {3, 2, "Frost Nova"},
        {3, 3, "Ice Blast"},
        {3, 4, "Shiver Armor"},
        {3, 5, "Glacier Spike"},
        {3, 6, "Blizzard"},
        {3, 7, "Chilling Armor"},
        {3, 8, "Frozen Orb"},
        {3, 9, "Cold Mastery"},
    }},
};

}  // namespace skw
