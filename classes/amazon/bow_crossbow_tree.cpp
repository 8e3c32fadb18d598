// The Amazon's right tree: bow and crossbow skills.

#include "classes/amazon/amazon_trees.h"

namespace skw {

// Builds the bow and crossbow table, where a skill's place in the list is its index and
// prerequisites refer to skills by that index. Exploding Arrow, at 4, lists 1 and 3, so it asks
// for a point in both Fire Arrow and Multi-Shot Arrow, each with its own refusal text. Inserting
// or moving a skill therefore means renumbering the prerequisites and moving its statistics sheet
// too. Adjacent string pieces join into one text, so the space ending a piece separates two words,
// while a comma starts the next field: without the one before the NOTE of Multi-Shot Arrow, the
// note would run into the description.
const SkillTree& amazonBCTree() {
    // clang-format off
    static const SkillTree tree{
        "AmazonBC", 3, "Label1", "Bow + CrossBow", "img_AmazonBC", "lbl_AmazonBC",
        {{
            // 0
            {"Magic Arrow", 1, 7950, 390, 8490, 735,
             {},
             "Shoots a free magic arrow or bolt that does extra damage.",
             "'Shoots a free magic arrow or bolt that does extra damage'. Magic Arrow creates its own missile, "
             "so a bow or crossbow Amazon never runs out of arrows while she uses it. The extra damage is small "
             "but the mana cost falls as the skill rises, and the arrow is magic, which helps against monsters "
             "that resist physical hits. It opens Multi-Shot Arrow and is a good first point for any bow build. "
             "Many players use it early on and then swap to the stronger arrows once the tree fills in."},
            // 1
            {"Fire Arrow", 1, 8745, 390, 9285, 690,
             {},
             "Magically enhances your arrows or bolts with fire.",
             "'Magically enhances your arrows or bolts with fire'. A basic fire shot that adds fire damage to "
             "every arrow or bolt. It is cheap and useful at low levels, when it kills faster than a plain "
             "arrow, but later it mostly serves as the way to Exploding Arrow and Immolating Arrow. A fire "
             "archer keeps a point here and spends the rest higher up the column. Monsters that resist fire take "
             "less from it, so any bow build that goes deep into fire often carries a cold or a lightning skill "
             "as a fallback."},
            // 2
            {"Cold Arrow", 6, 7185, 1200, 7725, 1530,
             {},
             "Magically enhances your arrows or bolts by adding cold damage and a slowing effect to half of your "
             "regular arrow damage.",
             "'Magically enhances your arrows or bolts by adding cold damage and a slowing effect to half of "
             "your regular arrow damage'. Chilled monsters run and attack slower, which keeps them away from a "
             "bow Amazon. Cold Arrow leads to Ice Arrow and to Guided Arrow."},
            // 3
            {"Multi-Shot Arrow", 6, 7935, 1200, 8475, 1500,
             {{0, "Not available yet, you must have at least one skill point in Magic Arrow"}},
             "Magically splits one arrow or bolt into many.",
             "'Magically splits one arrow or bolt into many'. One shot fans out into a spread of arrows in front "
             "of the Amazon, each doing the normal damage of the bow, so a single click hits a whole pack. The "
             "number of arrows grows with each point and the mana cost with it. Multi-Shot Arrow is the "
             "workhorse of most bow builds for clearing crowds, and it opens Exploding Arrow and Guided Arrow. "
             "Aim at the centre of a pack; a lone monster is hit once, so keep a single target skill for bosses. ",
             "NOTE: Only one arrow will hit a single target.  No 6 arrows at a single monster kill."},
            // 4
            {"Exploding Arrow", 12, 8745, 2010, 9300, 2340,
             {{1, "Not available yet, you must have at least one skill point in Fire Arrow"},
              {3, "Not available yet, you must have at least one skill point in Multi-Shot Arrow"}},
             "Shoot an arrow or bolt that explodes on contact, damaging all enemies nearby.",
             "'Shoot an arrow or bolt that explodes on contact, damaging all enemies nearby'. The arrow bursts "
             "into fire where it lands and hurts every monster near the blast, which makes it a good crowd skill "
             "for a fire archer in the middle levels. It needs both Fire Arrow and Multi-Shot Arrow. The blast "
             "damage rises with each point, and it opens the way to Immolating Arrow, which leaves burning "
             "ground behind it."},
            // 5
            {"Ice Arrow", 18, 7185, 2850, 7725, 3180,
             {{2, "Not available yet, you must have at least one skill point in Cold Arrow"}},
             "Shoot an arrow that freezes the target.",
             "'Shoot an arrow that freezes the target'. A frozen monster stands in place and cannot attack, "
             "which buys time against fast hitters and bosses alike. The freeze lasts longer with every point "
             "put into the skill. Ice Arrow leads to Freezing Arrow."},
            // 6
            {"Guided Arrow", 18, 7935, 2850, 8475, 3195,
             {{2, "Not available yet, you must have at least one skill point in Cold Arrow"},
              {3, "Not available yet, you must have at least one skill point in Multi-Shot Arrow"}},
             "Smart arrows and bolts.",
             "'Smart arrows and bolts.' The arrow finds its own target and never misses, so it is the single "
             "target skill of choice against bosses and monsters that are hard to hit with plain arrows. It "
             "leads to Strafing Arrow."},
            // 7
            {"Strafing Arrow", 24, 7950, 3705, 8490, 4020,
             {{6, "Not available yet, you must have at least one skill point in Guided Arrow"}},
             "Shoot at multiple targets.",
             "'Shoot at multiple targets'. The Amazon fires a quick volley of arrows, each seeking a different "
             "monster close by, and keeps shooting while targets remain in range. It needs Guided Arrow and "
             "clears packs with a fast bow, since each arrow carries the full damage of the weapon. Most "
             "physical bow builds use it as their main crowd skill in all of the later difficulties."},
            // 8
            {"Immolating Arrow", 24, 8745, 3705, 9285, 4020,
             {{4, "Not available yet, you must have at least one skill point in Exploding Arrow"}},
             "Shoot an immolating arrow.",
             "'Shoot an immolating arrow'. The arrow explodes in fire on impact and leaves a patch of burning "
             "ground that keeps damaging the monsters standing in it. It needs Exploding Arrow and is the main "
             "attack of fire archers in the later difficulties, where the packs are huge."},
            // 9
            {"Freezing Arrow", 30, 7185, 4530, 7725, 4845,
             {{5, "Not available yet, you must have at least one skill point in Ice Arrow"}},
             "Turns monsters into ice sculptures.",
             "'Turns monsters into ice sculptures'. The arrow bursts into a freezing blast that holds a whole "
             "group of monsters in ice, and a frozen monster cannot fight back until it thaws. It needs Ice "
             "Arrow and is the top cold skill of the bow tree, strong for crowd control in later difficulties or "
             "in a party."},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
