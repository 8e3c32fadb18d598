#include "files/format/plan_skill_names.h"

namespace skw {

// "Leap Attack" is tested before "Leap", which begins it.
const PlanSkillNames kBarbarianPlanSkillNames{
    CharClass::Barbarian,
    "frm_BarbarianSkill",
    {"lbl_BarbarianCM", "lbl_BarbarianWC", "lbl_BarbarianCS"},
    {{
        {1, 0, "Sword Mastery"},
        {1, 1, "Axe Mastery"},
        {1, 2, "Mace Mastery"},
        {1, 3, "Pole-Arm Mastery"},
        {1, 4, "Throwing Mastery"},
        {1, 5, "Spear Mastery"},
        {1, 6, "Increase Stamina"},
        {1, 7, "Iron Skin"},
        {1, 8, "Increase Speed"},
        {1, 9, "Natural Resistance"},
        {2, 0, "Howl"},
        {2, 1, "Find Health Potion"},
        {2, 2, "Taunt"},
        {2, 3, "Shout"},
        {2, 4, "Find Item"},
        {2, 5, "Battlecry"},
        {2, 6, "Battle Orders"},
        {2, 7, "Grim Ward"},
        {2, 8, "War Cry"},
        {2, 9, "Battle Command"},
        {3, 0, "Bash"},
        {3, 5, "Leap Attack"},
        {3, 1, "Leap"},
        {3, 2, "Double Swing"},
        {3, 3, "Stun"},
        {3, 4, "Double Throw"},
        {3, 6, "Concentrate"},
        {3, 7, "Frenzy"},
        {3, 8, "Whirlwind"},
        {3, 9, "Beserker"},
    }},
};

}  // namespace skw
