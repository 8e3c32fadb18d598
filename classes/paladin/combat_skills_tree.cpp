// The Paladin's middle tree: combat skills.

#include "classes/paladin/paladin_trees.h"

namespace skw {

// Builds the middle tree's ten skills in a static local, so the first call constructs the table
// and later calls return a reference to that same object. A skill's index is its position in the
// list, and prerequisites refer to it: Holy Shield at 8 names 4 and 6, which are Charge and
// Blessed Hammer. Moving an entry therefore means renumbering the prerequisites and reordering
// kPaladinComStats, whose sheets follow the same indexes. The name "lbl_PB" must match the heading
// control in the Paladin window. The connector drawing holds its own coordinates, so a moved
// picture or changed prerequisite needs a matching edit there.
const SkillTree& paladinComTree() {
    // clang-format off
    static const SkillTree tree{
        "PaladinCom", 2, "lbl_PB", "COMBAT SKILLS", "img_PaladinCombat", "lbl_PaladinCombat",
        {{
            // 0
            {"Sacrafice", 1, 4365, 390, 4920, 765,
             {},
             "Increased accuracy and damage at the cost of one's own wellness",
             "'Increased accuracy and damage at the cost of one's own wellness'. A melee skill, looks just like a "
             "normal attack, but uses some health points (85) to increase damage and accuracy."},
            // 1
            {"Smite", 1, 6060, 390, 6600, 720,
             {},
             "Bash your enemies with your shield and stun them temporarily",
             "'Bash your enemies with your shield and stun them temporarily'.  Using Smite will eject your enemy "
             "backwards causing damage and momentarily stunning them.  The distance is initially quite small but "
             "from the animation you can see that at higher levels it backs them up much further."},
            // 2
            {"Holy Bolt", 6, 5205, 1170, 5775, 1545,
             {},
             "A bolt of heavenly energy that damages undead enemies or heals allies",
             "'A bolt of heavenly energy that damages undead enemies or heals allies'. Pretty fast firing rate "
             "and pretty effective.  Works by shooting a magic bolt at undead monsters.  In a surprising twist to "
             "Holy Bolt, the Paladin is able to aim at a friendly player and offload a Bolt to heal them."},
            // 3
            {"Zeal", 12, 4365, 2010, 4920, 2325,
             {{0, "Not available yet, you must have at least one skill point in Sacrafice"}},
             "Allows multiple adjacent monsters to be hit in a single attack",
             "'Allows multiple adjacent monsters to be hit in a single attack'. The Paladin remains stationary "
             "and is able to strike multiples in the surrounding pack with a single strike. Works in a similar "
             "way to the Amazon's Fend skill."},
            // 4
            {"Charge", 12, 6060, 2010, 6600, 2325,
             {{1, "Not available yet, you must have at least one skill point in Smite"}},
             "Charge and bash target",
             "'Charge and bash target'. As the name suggests, a dashed attack to smack the opponent with a weapon "
             "or bare fist, sending them flying backwards and stunning them.  The animation produces a short "
             "trail of ghost Paladin's as he moves to his destination. Charge has a relatively high mana cost, "
             "9pts per charge, even if you miss but the Paladin will cover ground at around twice the speed of a "
             "normal character run."},
            // 5
            {"Vengance", 18, 4365, 2850, 4920, 3225,
             {{3, "Not available yet, you must have at least one skill point in Zeal"}},
             "Attacks add elemental damage",
             "'Attacks add elemental damage'. Adds fire, lightning and cold damage to attacks.  Imbuing a weapon "
             "with Vengeance will probably work in much the same way as a weapon enhanced with gems of the three "
             "elements in that it inflicts all three types of damage but alternates the animation.  So when "
             "striking a foe you may get a fire animation, then a cold animation on the second strike, then "
             "lightning on the third strike and so on. "},
            // 6
            {"Blessed Hammer", 18, 5205, 2850, 5775, 3225,
             {{2, "Not available yet, you must have at least one skill point in Holy Bolt"}},
             "Spiralling magic hammer missile",
             "'Spiralling magic hammer missile'.   At present this skill works best at close range where it will "
             "launch a spinning orange hammer.  From a distance though it circles your prey and seems to "
             "disappear when reaching a surrounding wall."},
            // 7
            {"Conversion", 24, 4380, 3690, 4920, 4080,
             {{5, "Not available yet, you must have at least one skill point in Vengeance"}},
             "Converts monsters to fight evil",
             "'Converts monsters to fight evil'.   This allows the Paladin to control his own minion although "
             "it's not clear if there are any restrictions on the monster types he can convert.  He does not "
             "raise a deceased foe as with the Necromancer's revive skill but rather converts a living one, so "
             "there will be no conflict over which character gets to utilise a corpse.  If the Paladin's "
             "converted minion dies the corpse can then be used by the Necromancer or Barbarian."},
            // 8
            {"Holy Shield", 24, 6060, 3705, 6600, 4080,
             {{4, "Not available yet, you must have at least one skill point in Charge"},
              {6, "Not available yet, you must have at least one skill point in Blessed Hammer"}},
             "Enhances your shield",
             "'Enhances your shield'. Magically enhances the Paladin's shield to absorb damage. Higher skill "
             "levels will improve his proficiency in successfully blocking an attack with the shield and the "
             "damage absorbed also increases."},
            // 9
            {"Fist of Heavens", 30, 5205, 4530, 5775, 4875,
             {{6, "Not available yet, you must have at least one skill point in Blessed Hammer"},
              {7, "Not available yet, you must have at least one skill point in Conversion"}},
             "Target is banished",
             "'Target is banished'. Previously called Hand of God. A single bolt of light torpedos from above "
             "striking the foe square on the head.  Four Holy Bolts form in an X shape.  Fist of Heavens inflicts "
             "both lighting and Holy Bolt damage. "},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
