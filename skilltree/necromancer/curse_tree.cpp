// The Necromancer's right tree: curses.

#include "skilltree/necromancer/necromancer_trees.h"

namespace skw {

// Hands out one table of ten curses, built inside the function on the first call and returned by
// reference ever after. A skill's position in the list is its identity: prerequisites name other
// skills by it, and the statistics sheets follow the same order, so moving an entry means changing
// both. Each prerequisite here points to an earlier entry, and Lower Resist (9) lists two, 6 and
// 8. The four numbers are the picture's left, top, right and bottom, and the connector drawing
// repeats them by hand: the line into Weaken ends at 975, which is its top 1200 less 225.
const SkillTree& necroCurseTree() {
    // clang-format off
    static const SkillTree tree{
        "NecroCurse", 3, "Label1", "Curse Skills", "img_NecroCurse", "lbl_NecroCurse",
        {{
            // 0
            {"Amplify Damage", 1, 7950, 390, 8520, 765,
             {},
             "Curse a group of enemies, increasing the non-magic damage they receive.",
             "'Curse a group of enemies, increasing the non-magic damage they receive'. The first curse of the "
             "tree and one of the most useful: skeletons, golems and party members with weapons all hit the "
             "cursed monsters harder. It opens Weaken and Iron Maiden."},
            // 1
            {"Dim Vision", 6, 7185, 1200, 7755, 1575,
             {},
             "Curse a group of enemies, reducing their vision radius",
             "'Curse a group of enemies, reducing their vision radius'. Cursed monsters can see only a short way "
             "and stop attacking targets they cannot see, which silences archers and casters from range. It "
             "leads to Confuse."},
            // 2
            {"Weaken", 6, 8745, 1200, 9315, 1575,
             {{0, "Not available yet, you must have at least one skill point in Amplify Damage"}},
             "Curse a group of enemies, reducing their ability to do damage.",
             "'Curse a group of enemies, reducing their ability to do damage'. Cursed monsters deal less damage "
             "to you, your summons and your party for as long as the curse lasts. It is a simple defensive curse "
             "and the way to Terror. It needs Amplify Damage."},
            // 3
            {"Iron Maiden", 12, 7935, 2010, 8505, 2385,
             {{0, "Not available yet, you must have at least one skill point in Amplify Damage"}},
             "Curse a group of enemies, causing them to harm themselves when harming others.",
             "'Curse a group of enemies, causing them to harm themselves when harming others'. A cursed monster "
             "takes back part of the melee damage it deals, so hard hitters soon fall to their own blows. It "
             "works best against melee packs and leads to Life Tap."},
            // 4
            {"Terror", 12, 8745, 2010, 9315, 2385,
             {{2, "Not available yet, you must have at least one skill point in Weaken"}},
             "Afflicted runs away in terror.",
             "'Afflicted runs away in terror'. Cursed monsters flee from you for a while, which gives room to "
             "recast, raise or escape. It needs Weaken and leads to Decrepify."},
            // 5
            {"Confuse", 18, 7185, 2850, 7755, 3225,
             {{1, "Not available yet, you must have at least one skill point in Dim Vision"}},
             "Afflicted attack random targets.",
             "'Afflicted attack random targets'. Cursed monsters attack whatever stands next to them, friend or "
             "foe, so packs fight each other while your army waits. It needs Dim Vision and leads to Attract."},
            // 6
            {"Life Tap", 18, 7935, 2850, 8505, 3225,
             {{3, "Not available yet, you must have at least one skill point in Iron Maiden"}},
             "Afflicted returns life to attacker.",
             "'Afflicted returns life to attacker'. Every hit on a cursed monster heals the one who struck it, "
             "which keeps a melee party and the summoned army alive. It needs Iron Maiden and leads to Lower "
             "Resist."},
            // 7
            {"Attract", 24, 7185, 3705, 7755, 4080,
             {{5, "Not available yet, you must have at least one skill point in Confuse"}},
             "Afflicted becomes universal target.",
             "'Afflicted becomes universal target'. The cursed monster draws the attacks of every monster "
             "nearby, so a pack turns on one of its own. It needs Confuse and is the last curse of its column."},
            // 8
            {"Decrepify", 24, 8745, 3705, 9315, 4080,
             {{4, "Not available yet, you must have at least one skill point in Terror"}},
             "Weakens the joints of afflicted.",
             "'Weakens the joints of afflicted'. Cursed monsters move and attack more slowly and deal less "
             "damage, which makes it a strong curse against bosses and other hard hitters. It needs Terror and "
             "leads to Lower Resist."},
            // 9
            {"Lower Resist", 30, 7950, 4530, 8520, 4905,
             {{6, "Not available yet, you must have at least one skill point in Life Tap"},
              {8, "Not available yet, you must have at least one skill point in Decrepify"}},
             "Lowers the afflicted resistance to magic.",
             "'Lowers the resistances of a group of enemies'. Cursed monsters lose part of their resistance to "
             "fire, cold, lightning and poison, so every elemental attack of the party hurts them more. It pairs "
             "well with Poison Nova and needs Life Tap and Decrepify."},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
