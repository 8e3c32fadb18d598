/*
 * Holds the Necromancer's window name, label arrays and thirty skill tests as constant data, in
 * plain tree and index order.
 */
#include "files/format/plan_skill_names.h"

namespace skw {

// Similar names stay apart because a test text starts with ": ". A line with ": Clay Golem" does
// not contain ": Golem Mastery", and ": Raise Skeletal Mage" differs from ": Raise Skeleton"
// before the latter ends. A new name that begins another would have to come after it.
const PlanSkillNames kNecromancerPlanSkillNames{
    CharClass::Necromancer,
    "frm_NecroSkill",
    {"lbl_NecroSummon", "lbl_NecroBonePoison", "lbl_NecroCurse"},
    {{
        {1, 0, "Skeleton Mastery"},
        {1, 1, "Raise Skeleton"},
        {1, 2, "Clay Golem"},
        {1, 3, "Golem Mastery"},
        {1, 4, "Raise Skeletal Mage"},
        {1, 5, "Blood Golem"},
        {1, 6, "Summon Resistance"},
        {1, 7, "Iron Golem"},
        {1, 8, "Fire Golem"},
        {1, 9, "Revive"},
        {2, 0, "Teeth"},
        {2, 1, "Bone Armor"},
        {2, 2, "Poison Dagger"},
        {2, 3, "Corpse Explosion"},
        {2, 4, "Bone Wall"},
        {2, 5, "Poison Explosion"},
        {2, 6, "Bone Spear"},
        {2, 7, "Bone Prison"},
        {2, 8, "Poison Nova"},
        {2, 9, "Bone Spirit"},
        {3, 0, "Amplify Damage"},
        {3, 1, "Dim Vision"},
        {3, 2, "Weaken"},
        {3, 3, "Iron Maiden"},
        {3, 4, "Terror"},
        {3, 5, "Confuse"},
        {3, 6, "Life Tap"},
        {3, 7, "Attract"},
        {3, 8, "Decrepify"},
        {3, 9, "Lower Resist"},
    }},
};

}  // namespace skw
