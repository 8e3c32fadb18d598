// The Amazon's middle tree: passive and magic skills.

#include "classes/amazon/amazon_trees.h"

namespace skw {

// Builds the passive and magic table, whose two longest chains meet in Valkyrie: 8 lists 6 and 7,
// 6 goes back through 3 to 0, and 7 through 4 to 2, so six other skills each need a point first.
// Statistics sheets are matched by index and not by name; skill 6 is Duplicate here while sheet 6
// is headed Decoy, so a lookup by title would not find it. Fields are filled by position and none
// can be skipped, which is why Pierce passes nullptr for the extra note before giving its last
// text. Dropping the nullptr would put that text in the note's place.
const SkillTree& amazonPMTree() {
    // clang-format off
    static const SkillTree tree{
        "AmazonPM", 2, "lbl_PB", "Passive + Magic", "img_AmazonPM", "lbl_AmazonPM",
        {{
            // 0
            {"Inner Sight", 1, 4365, 390, 4920, 765,
             {},
             "Lights up nearby enemy monsters making it easier for you & party members to hit.",
             "'Lights up nearby enemy monsters making it easier for you & party members to hit' by lowering "
             "their defenses. A cheap area skill that helps every attack of your party land more often. It opens "
             "Slow Missiles."},
            // 1
            {"Critical Strike", 1, 6060, 390, 6600, 720,
             {},
             "(Passive) A chance that your attacks will do double damage.",
             "(Passive)'A chance that your attacks will do double damage'. Works with bows, javelins and melee "
             "weapons alike. It leads to Penetrate and Pierce for bow builds."},
            // 2
            {"Dodge", 6, 5205, 1200, 5775, 1545,
             {},
             "A chance that you will dodge a melee attack when standing or attacking.",
             "(Passive)'A chance that you will dodge a melee attack when standing or attacking'. A defensive "
             "skill that costs no mana and works all the time. Melee Amazons value it the most of the three. "
             "Dodge leads to Avoid and Evade."},
            // 3
            {"Slow Missiles", 12, 4365, 2010, 4920, 2325,
             {{0, "Not available yet, you must have at least one skill point in Inner Sight"}},
             "Slows the ranged attacks of nearby enemies and makes them easier targets.",
             "'Slows the ranged attacks of nearby enemies and makes them easier targets'. Enemy arrows and "
             "spells crawl through the air, so you and your party can step aside or outrun them. It helps most "
             "against packs of archers and casters that would otherwise wear a bow Amazon down fast. Most builds "
             "take one point on the way to Duplicate and Valkyrie and cast it when ranged monsters gather."},
            // 4
            {"Avoid", 12, 5205, 2010, 5775, 2325,
             {{2, "Not available yet, you must have at least one skill point in Dodge"}},
             "A chance that you will elude a missile attack when standing or attacking.",
             "(Passive)'A chance that you will elude a missile attack when standing or attacking'. The ranged "
             "twin of Dodge, and a very strong choice for archers who stand their ground and shoot, since it "
             "also covers the spells thrown as missiles. It leads to Evade."},
            // 5
            {"Penetrate", 18, 6060, 2835, 6600, 3225,
             {{1, "Not available yet, you must have at least one skill point in Critical Strike"}},
             "(Passive) This skill will increase % chance to hit with ranged attacks such as Javelin and bow "
             "skills.",
             "(Passive) This skill will increase % chance to hit with ranged attacks such as Javelin and bow "
             "skills."},
            // 6
            {"Duplicate", 24, 4380, 3705, 4920, 4080,
             {{3, "Not available yet, you must have at least one skill point in Slow Missiles"}},
             "Create a duplicate decoy.",
             "'Create a duplicate decoy'. A copy of the Amazon appears at a spot you choose and draws the "
             "attacks of nearby monsters while you shoot from safety. The decoy does no damage of its own, but "
             "it lasts longer with each point spent. One point opens Valkyrie."},
            // 7
            {"Evade", 24, 5205, 3705, 5775, 4080,
             {{4, "Not available yet, you must have at least one skill point in Avoid"}},
             "(Passive) Dodge when moving.",
             "(Passive)'Dodge when moving'. Completes the set of Dodge and Avoid: a chance to evade any attack "
             "when running, which keeps a fleeing archer alive when she gets caught in a crowd. It is a last "
             "step to Valkyrie."},
            // 8
            {"Valkyrie", 30, 4380, 4530, 4920, 4860,
             {{6, "Not available yet, you must have at least one skill point in Duplicate"},
              {7, "Not available yet, you must have at least one skill point in Evade"}},
             "Summons powerful Valkyrie ally.",
             "'Summons powerful Valkyrie ally'. A spectral warrior maiden fights at your side, holds monsters at "
             "bay with her spear and keeps them off a ranged Amazon. She gains hit points and damage with each "
             "point in the skill and can be cast again when she falls, so she is worth raising for bow builds "
             "that lack a tank. Valkyrie needs Duplicate and Evade. "},
            // 9
            {"Pierce", 30, 6060, 4530, 6600, 4875,
             {{5, "Not available yet, you must have at least one skill point in Penetrate"}},
             "(Passive) Chance a missile will continue.",
             "(Passive)'Chance a missile will continue'. Arrows, bolts and javelins pass on through the target "
             "and may hit the monsters behind it. Packs that stand in a line take the shot one after another, "
             "which makes Pierce a strong passive for any ranged build. It follows Penetrate in this tree.",
             nullptr,
             "Right click for reserve options and skill stats. "},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
