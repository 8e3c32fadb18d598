// The Sorceress's left tree: fire skills.

#include "classes/sorceress/sorceress_trees.h"

namespace skw {

// Returns the fire table, a function-local static that lives until the program ends, so callers
// may keep its address as sorceressClass does. Links are positions in this table and chain: Meteor
// lists 4 and 5, 4 leads to 0, and 5 leads through 3 to 2, so it rests on five other skills. The
// string lbl_Summon is also the name of the window control captioned FIRE BASED, so a rename has
// to be made in both places. The connector drawing repeats the picture positions as its own
// numbers: Line6 at x 1845 runs inside Inferno's 1575 to 2145, so moving a picture means moving
// its lines and arrowheads too.
const SkillTree& sorceressFireTree() {
    // clang-format off
    static const SkillTree tree{
        "SorcFire", 1, "lbl_Summon", "FIRE BASED", "img_SorceressFire", "lbl_SorceressFire",
        {{
            // 0
            {"Fire Bolt", 1, 2400, 390, 2985, 765,
             {},
             "Creates a magical bolt of fire.",
             "'Creates a magical bolt of fire'. The Fire Bolt returns. Looks and acts just like the original {a "
             "bolt of fire} although with new improved graphics."},
            // 1
            {"Warmth", 1, 3225, 390, 3750, 765,
             {},
             "(Passive) Increases your mana recovery rate.",
             "(Passive)'Increases your mana recovery rate'. This skill previously regenerated health but has since "
             "changed to mana."},
            // 2
            {"Inferno", 6, 1575, 1170, 2145, 1545,
             {},
             "Cast a flame jet.",
             "'Cast a flame jet'. Casting a rapid jet of fire in the direction the Sorceress is facing, for as "
             "long as she keeps the mouse button depressed."},
            // 3
            {"Blaze", 12, 1575, 1995, 2145, 2340,
             {{2, "Not available yet, you must have at least one skill point in Inferno"}},
             "Leave a wall of fire in your wake.",
             "'Leave a wall of fire in your wake'.  This skill works by a right click to start it, and then for "
             "several seconds a trail of fire is left behind, whether you run or walk.  How long you have to lay "
             "the trail, how long it burns, and how much damage it does increase as more points are added to this "
             "skill. "},
            // 4
            {"Fireball", 12, 2400, 1995, 2970, 2340,
             {{0, "Not available yet, you must have at least one skill point in Fire Bolt"}},
             "Cast a ball of fire and heat.",
             "'Cast a ball of fire and heat'.  Fire Ball will again be a rapid-fire projectile but this time it "
             "combusts on impact adding some splash damage.  Applying more points will increase speed and damage "
             "inflicted."},
            // 5
            {"Firewall", 18, 1575, 2850, 2145, 3225,
             {{3, "Not available yet, you must have at least one skill point in Blaze"}},
             "Create a wall of flame.",
             "'Create a wall of flame'. Firewall returns also.  The core of the wall forms where the Sorceress "
             "places the pointer and spreads outwards on both sides from there.  The length the wall spreads, "
             "its height and duration and damage dealt are dependant on the level of the spell."},
            // 6
            {"Enchant", 18, 3210, 2850, 3765, 3225,
             {{1, "Not available yet, you must have at least one skill point in Warmth"},
              {4, "Not available yet, you must have at least one skill point in Fireball"}},
             "Enchant melee weapons.",
             "'Enchant melee weapons'. This spell will enchant, with a magical flame, the weapon of another player, "
             "or the Sorceress's own weapon adding some fire damage."},
            // 7
            {"Meteor", 24, 2400, 3705, 2970, 4050,
             {{4, "Not available yet, you must have at least one skill point in Fireball"},
              {5, "Not available yet, you must have at least one skill point in Firewall"}},
             "Pull a meteor down from the heavens.",
             "'Pull a meteor down from the heavens'.  Meteor calls down a burning rock from above with screaming "
             "sound effects.   On impact it explodes into fragments of fire.  This one will take some precision "
             "timing as there is a delay of just over 3 seconds from casting to impact.   So you will need to "
             "remain in place or lead or freeze the targets, to ensure the monsters are in its path and just before "
             "impact make haste."},
            // 8
            {"Fire Mastery", 30, 2400, 4530, 2970, 4875,
             {},
             "(Passive) Increases fire damage.",
             "(Passive)'Increases fire damage'. One of her passive skills which will add extra fire damage to "
             "all fire-based skills.  Her level of mastery will improve with each point added."},
            // 9
            {"Hydra", 30, 3210, 4530, 3765, 4875,
             {{6, "Not available yet, you must have at least one skill point in Enchant"}},
             "Summon multi-headed fire beast.",
             "'Summon multi-headed fire beast'. Similar to Guardian from Vauldrin although the animation is very "
             "different, you can still have multiple Hydras at the same time. The creature has three flaming dragon "
             "heads all of which will discharge Fire Bolts.  Higher skill levels will increase damage and duration. "},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
