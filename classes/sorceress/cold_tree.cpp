// The Sorceress's right tree: cold skills. Blizzard's refusal misspells
// Glacier Spike as "Clacier Spike"; that is the text the window shows.

#include "classes/sorceress/sorceress_trees.h"

namespace skw {

// Builds the ten-skill cold table once and returns a reference to it on every call. Each
// prerequisite's number is a position in this same table, so Shiver Armor's 1 and 3 mean Frozen
// Armor and Ice Blast. Moving an entry still compiles but redirects those numbers, and it also
// breaks the match with the statistics sheets, which go by the same index. The lists hold direct
// prerequisites only: Frozen Orb names just Blizzard (6), and reaches Ice Bolt through 5, 3 and 0.
// An empty list, as on Cold Mastery, means no other skill is required. Every prerequisite here
// stands earlier in the table than its dependent.
const SkillTree& sorceressColdTree() {
    // clang-format off
    static const SkillTree tree{
        "SorcCold", 3, "Label1", "COLD BASED", "img_SorceressCold", "lbl_SorceressCold",
        {{
            // 0
            {"Ice Bolt", 1, 7935, 390, 8475, 735,
             {},
             "Cast an ice bolt that slows target.",
             "'Cast an ice bolt that slows target'. Much like the Fire Bolt from the Fire Tree but discharging "
             "a projectile of ice.  This will momentarily chill the monster providing you some time to finish "
             "it off.  Increased cold damage and duration of effect increase the higher the skill level."},
            // 1
            {"Frozen Armor", 1, 8745, 390, 9300, 735,
             {},
             "Armor class bonus and freeze attacker.",
             "'Armor class bonus and freeze attacker'. This increases her AC which will allow her to get up close "
             "to monsters who are immune to her magic. Attackers will be chilled and slowed down. "},
            // 2
            {"Frost Nova", 6, 7185, 1170, 7740, 1545,
             {},
             "Slows all nearby enemies",
             "'Slows all nearby enemies'. This will radiate a ring of frost that will slow down your opponents "
             "deal them some minor damage.  Monsters in its path are turned a vivid blue and frozen."},
            // 3
            {"Ice Blast", 6, 7935, 1170, 8475, 1545,
             {{0, "Not available yet, you must have at least one skill point in Ice Bolt"}},
             "Cast an ice bolt that freezes target.",
             "'Cast an ice bolt that freezes target'.  A more powerful version of Ice Bolt.  This one inflicts "
             "more damage, and splashes, with the possibility of freezing other nearby monsters as well."},
            // 4
            {"Shiver Armor", 12, 8745, 1995, 9300, 2340,
             {{1, "Not available yet, you must have at least one skill point in Frozen Armor"},
              {3, "Not available yet, you must have at least one skill point in Ice Blast"}},
             "Slow and damage attackers.",
             "'Slow and damage attackers'.   Foes successfully strike the Sorceress when this is activated will "
             "be frozen on the spot. "},
            // 5
            {"Glacier Spike", 18, 7935, 2850, 8475, 3180,
             {{3, "Not available yet, you must have at least one skill point in Ice Blast"}},
             "Cast powerful ice missile.",
             "'Cast powerful ice missile'. This skill is the next step up in power from Ice Blast.  A frozen projectile "
             "that does freezing ice damage, and also shoots out shrapnel in several directions, freezing any "
             "monsters near the target."},
            // 6
            {"Blizzard", 24, 7185, 3705, 7740, 4050,
             {{2, "Not available yet, you must have at least one skill point in Frost Nova"},
              {5, "Not available yet, you must have at least one skill point in Clacier Spike"}},
             "Cast a storm of a destructive nature.",
             "'Cast a storm of a destructive nature'.  An area attack spell, this will confuse and deal a high "
             "level of cold damage to foes, although it does not freeze them."},
            // 7
            {"Chilling Armor", 24, 8745, 3690, 9300, 4050,
             {{4, "Not available yet, you must have at least one skill point in Shiver Armor"}},
             "Armor bonus against ranged attackers.",
             "'Armor bonus against ranged attackers'.   Will increase the armour rating of the Sorceress and will "
             "discharge ice missiles at foes attacking with missiles. "},
            // 8
            {"Frozen Orb", 30, 7185, 4530, 7740, 4875,
             {{6, "Not available yet, you must have at least one skill point in Blizzard"}},
             "A pulsating orb of frozen death.",
             "'A pulsating orb of frozen death'.  A blue orb will move from overhead, spins and fires out 2-3 "
             "dozen cold blasts administering cold damage and freezing all those it passes over."},
            // 9
            {"Cold Mastery", 30, 7935, 4530, 8475, 4875,
             {},
             "(Passive) Reduces enemy's resistance.",
             "(Passive)'Reduces enemy's resistance'. Reduces target's resistance to the Sorceress cold-based attacks. "},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
