// The Sorceress's middle tree: lightning skills. Lightning Mastery's name
// begins with Lightning's, so history lines are matched with the longer name
// tried first (see skillTestOrder).

#include "classes/sorceress/sorceress_trees.h"

namespace skw {

// Returns the lightning table, built on the first call and shared by all later ones. Position ties
// three things together: prerequisite numbers, the order of the skills, and the sheets in
// kSorceressLightningStats, where sheet 3 is titled for Nova just as skill 3 is. Inserting or
// swapping a skill therefore means updating all three. Prerequisite lists are not sorted:
// Thunderstorm has 3 then 5, but Energy Shield has 6 then 5, so code must not count on ascending
// order. Each refusal text names the skill its number points to, and the two have to be changed
// together. Chain Lightning (5) serves two dependents, Thunderstorm and Energy Shield.
const SkillTree& sorceressLightningTree() {
    // clang-format off
    static const SkillTree tree{
        "SorcLight", 2, "lbl_PB", "LIGHTNING BASED", "img_SorceressLightning", "lbl_SorceressLightning",
        {{
            // 0
            {"Charged Bolt", 1, 5205, 390, 5775, 750,
             {},
             "Cast multiple charged bolts.",
             "'Cast multiple charged bolts'. Discharges a cluster of lighting which travels across the ground "
             "colliding with anything in its path."},
            // 1
            {"Static Field", 6, 4365, 1170, 4920, 1545,
             {},
             "Damage all enemies around you.",
             "'Damage all enemies around you'. A close proximity charge of static travels up the bodies of your "
             "foe."},
            // 2
            {"Telekinesis", 6, 6060, 1170, 6600, 1545,
             {},
             "Move objects with your mind.",
             "'Move objects with your mind'. A pretty useful skill so it's no wonder it made it into the sequel.  "
             "How you can use it though has changed now that line of sight is a factor, so no grabbing/activating "
             "things from over walls or anywhere else that may be out of your natural range of vision. The execution "
             "of this skill has changed slightly from Vauldrin.  You no longer need to right click first to activate "
             "the special cursor, you simply right click on what you wish to pick up.  So more realistic and quicker "
             "to use."},
            // 3
            {"Nova", 12, 4365, 1995, 4920, 2325,
             {{1, "Not available yet, you must have at least one skill point in Static Field"}},
             "An electrically-charged ring of destruction.",
             "'An electrically-charged ring of destruction'.   A solid, rapid ring of lightning radiates, hitting "
             "anything in its path."},
            // 4
            {"Lightning", 12, 5205, 1995, 5775, 2325,
             {{0, "Not available yet, you must have at least one skill point in Charged Bolt"}},
             "Pure directed energy.",
             "'Pure directed energy'. A single stream of lightning travels through the air coring through monsters, "
             "dealing excellent damage."},
            // 5
            {"Chain Lightning", 18, 5205, 2850, 5775, 3225,
             {{4, "Not available yet, you must have at least one skill point in Lightning"}},
             "Cast a retargeting bolt of lightning.",
             "'Cast a retargeting bolt of lightning'. Visually very different to regular Lightning.  This one "
             "curls around its prey, jumping from creature to creature.  More points in this skill will create "
             "further streams of lightning enabling it to affect more creatures at once."},
            // 6
            {"Teleport", 18, 6060, 2850, 6600, 3225,
             {{2, "Not available yet, you must have at least one skill point in Telekinesis"}},
             "Instantly jump to target.",
             "'Instantly jump to target'. Literally a life-saver in Vauldrin so it's just as well they have included "
             "it here enabling the Sorceress to escape an overpowering mob.  As with 'Telekinesis' she will only "
             "be able to teleport to destinations within her line of sight, no hopping over walls into someone's "
             "lair as a dare."},
            // 7
            {"Thunderstorm", 24, 4380, 3705, 4920, 4080,
             {{3, "Not available yet, you must have at least one skill point in Nova"},
              {5, "Not available yet, you must have at least one skill point in Chain Lightning"}},
             "Causes a thunder storm.",
             "'Causes a thunder storm'.   Will cause a thunder storm that periodically hits a nearby target with "
             "a bolt of lightning. "},
            // 8
            {"Energy Shield", 24, 6060, 3705, 6600, 4080,
             {{6, "Not available yet, you must have at least one skill point in Teleport"},
              {5, "Not available yet, you must have at least one skill point in Chain Lightning"}},
             "A shield of energy protects you.",
             "'A shield of energy protects you'. Similar to the Mana Shield from Vauldrin but slightly modified. "
             "Mana will be depleted for all magical attacks and around half of physical damage also."},
            // 9
            {"Lightning Mastery", 30, 5205, 4530, 5775, 4875,
             {},
             "(Passive) Reduces the cost of lightning spells.",
             "(Passive)'Reduces the cost of lightning spells'.  By 'cost' they refer to mana consumption per cast "
             "is reduced.  The lightning damage inflicted and duration are not improved. "},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
