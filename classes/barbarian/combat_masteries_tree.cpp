// The Barbarian's left tree: weapon masteries and his passive skills.

#include "classes/barbarian/barbarian_trees.h"

namespace skw {

// Builds the left tree's ten skills once, in a function-local static, and hands every caller a
// reference to that same object. A skill's place in the list is its identity: the prerequisite
// entries and the sheets in kBarbarianCMStats both go by it, so inserting or reordering a skill
// means changing all of them together. Only two skills have a prerequisite here: Increase Speed
// (8) names 6, Increase Stamina, and Natural Resistance (9) names 7, Iron Skin. The refusal text
// spells out the prerequisite's name by hand, so it must change along with the index. The other
// eight have empty lists and depend on no other skill.
const SkillTree& barbarianCMTree() {
    // clang-format off
    static const SkillTree tree{
        "BarBarCM", 1, "lbl_Summon", "Combat Masteries", "img_BarbarianCM", "lbl_BarbarianCM",
        {{
            // 0
            {"Sword Mastery", 1, 1575, 390, 2145, 765,
             {},
             "Improve sword fighting skill.",
             "(Passive)'Improve sword fighting skill'. Improved proficiency in the use of all kinds of "
             "swords and daggers.   Each level up will raise damage and % chance to hit levels.\""},
            // 1
            {"Axe Mastery", 1, 2400, 390, 2940, 765,
             {},
             "Improve axe fighting skill.",
             "(Passive)'Improve axe fighting skill'. Improved proficiency in the use of all kinds of axes.  "
             "At ECTS, at level five this did +65% damage and +65% chance to hit and at level six +72% "
             "damage and +72% to hit."},
            // 2
            {"Mace Mastery", 1, 3210, 390, 3765, 765,
             {},
             "Improve mace fighting skill.",
             "(Passive)'Improve mace fighting skill'. Improved proficiency in the use of all kinds of maces "
             "[hammers, mauls etc].   Each level up will raise damage and chance to hit levels."},
            // 3
            {"Pole-Arm Mastery", 6, 1575, 1200, 2145, 1545,
             {},
             "Improve polearm fighting skill.",
             "(Passive)'Improve pole-arm skill'. Improved proficiency in the use of all kinds of pole-arms.  "
             " Each level up will raise damage and chance to hit levels."},
            // 4
            {"Throwing Mastery", 6, 2400, 1200, 2940, 1545,
             {},
             "Improve thrown weapon skill.",
             "(Passive)'Improve thrown weapon skill'. Improved proficiency in the use of all types of "
             "throwing implements, knives, axes, exploding potions. Each level up will raise damage and "
             "chance to hit levels."},
            // 5
            {"Spear Mastery", 6, 3210, 1200, 3765, 1530,
             {},
             "Improve spear fighting skill.",
             "(Passive)'Improve spear fighting skill'. Improved proficiency in the use of all kinds of "
             "spears in melee attack.  Each level up will raise damage and chance to hit levels."},
            // 6
            {"Increase Stamina", 12, 1575, 2010, 2130, 2325,
             {},
             "Increases stamina.",
             "'Increases stamina'. Increases the Barbarian's stamina level."},
            // 7
            {"Iron Skin", 18, 3210, 2835, 3765, 3225,
             {},
             "(Passive) Improved defense rating.",
             "(Passive)'Improved defense rating'. Defense rating increasing skill."},
            // 8
            {"Increase Speed", 24, 1575, 3705, 2145, 4080,
             {{6, "Not available yet, you must have at least one skill point in Increase Stamina"}},
             "(Passive) Boosts walk and run velocity.",
             "(Passive)'Boosts walk and run velocity'.  Level boost to the Barbarian's running/walking speed"},
            // 9
            {"Natural Resistance", 30, 3210, 4530, 3765, 4875,
             {{7, "Not available yet, you must have at least one skill point in Iron Skin"}},
             "(Passive) Increase natural resistances.",
             "(Passive)'Increase natural resistances'. This affords the Barbarian a natural resistance "
             "against fire, cold, lightning and poison. At Slvl one +12% is added to all resistances and "
             "that will raise as more points are added."},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
