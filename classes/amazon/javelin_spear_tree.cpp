// The Amazon's left tree: javelin and spear skills.

#include "classes/amazon/amazon_trees.h"

namespace skw {

// Builds the javelin and spear table, in which each skill names just its direct prerequisites and
// longer requirements follow from the chain. Lightning Strike, at 8, lists only 5; Charged Strike,
// at 5, lists 1 and 4; these list 0 and 2. So a point in Lightning Strike rests on points in
// Charged Strike, Power Strike, Lightning Bolt, Jab and Poison Javelin. Every prerequisite index
// is lower than the skill's own, which keeps the chains free of loops; keep that order when adding
// skills. An empty list, as in Jab and Poison Javelin, means no other skill is needed, though the
// level number still differs, 1 against 6.
const SkillTree& amazonJSTree() {
    // clang-format off
    static const SkillTree tree{
        "AmazonJS", 1, "lbl_Summon", "Javelin + Spear", "img_AmazonJS", "lbl_AmazonJS",
        {{
            // 0
            {"Jab", 1, 1575, 390, 2145, 765,
             {},
             "Attack with multiple rapid thrusts using a javelin or spear weapon.",
             "'Attack with multiple rapid thrusts using a javelin or spear weapon'. Jab is the first skill of "
             "the javelin and spear tree and the way to Impale and Power Strike. One use strikes the target "
             "several times in a single swing, so it is at its best against one tough monster with a fast weapon "
             "in hand. Early on, it costs little mana and clears the first quests well. Later most builds keep "
             "only a point or two in it for the tree and move on to Fend or the lightning strikes, while a melee "
             "Amazon with a strong spear may raise it for bosses."},
            // 1
            {"Power Strike", 6, 2400, 1200, 2940, 1530,
             {{0, "Not available yet, you must have at least one skill point in Jab"}},
             "Adds lightning damage to javelin and spear weapon attacks.",
             "'Adds lightning damage to javelin and spear weapon attacks'. A cheap melee attack that turns a "
             "plain thrust into a lightning hit. It leads to Charged Strike and Lightning Strike, so lightning "
             "builds take it early; keep a single point and spend the rest higher up the column."},
            // 2
            {"Poison Javelin", 6, 3210, 1200, 3765, 1545,
             {},
             "Throws a javelin enhanced by poison, which leaves a trail of poison clouds.",
             "'Throws a javelin enhanced by poison, which leaves a trail of poison clouds'. The first thrown "
             "skill of the tree: the javelin flies through the crowd and leaves a line of poison behind it that "
             "hurts everything walking into it. It softens packs from range at low level and is the entry to "
             "Lightning Bolt and Plague Javelin. Poison does its damage over time; throw it ahead of the pack "
             "and keep moving while it works."},
            // 3
            {"Impale", 12, 1575, 2010, 2145, 2340,
             {{0, "Not available yet, you must have at least one skill point in Jab"}},
             "More damage, hard on weapon.",
             "'Increases attack damage but rapidly degrades the weapon'. One heavy thrust for a large damage "
             "bonus, at the cost of weapon durability. Keep lots of repair money at hand. Impale is the step "
             "from Jab to Fend."},
            // 4
            {"Lightning Bolt", 12, 3210, 2010, 3765, 2340,
             {{2, "Not available yet, you must have at least one skill point in Poison Javelin"}},
             "Magically converts your javelin into a bolt of lightning.",
             "'Magically converts your javelin into a bolt of lightning'. A fast, long range lightning throw, "
             "cheap to use, that opens the way to Charged Strike and Plague Javelin."},
            // 5
            {"Charged Strike", 18, 2400, 2850, 2970, 3195,
             {{1, "Not available yet, you must have at least one skill point in Power Strike"},
              {4, "Not available yet, you must have at least one skill point in Lightning Bolt"}},
             "Lightning hit releases charged bolts.",
             "''Lightning hit releases charged bolts'. Each hit sends a spray of charged bolts around the "
             "target; it is really strong in a crowd."},
            // 6
            {"Plague Javelin", 18, 3210, 2850, 3780, 3195,
             {{4, "Not available yet, you must have at least one skill point in Lightning Bolt"}},
             "Throw a poison-trailing javelin.",
             "'Throw a poison-trailing javelin'. A stronger Poison Javelin that leaves a wider poison cloud "
             "where it lands, for thinning packs from a safe distance. It leads to Lightning Fury."},
            // 7
            {"Fend", 24, 1575, 3705, 2145, 4050,
             {{3, "Not available yet, you must have at least one skill point in Impale"}},
             "Attack all adjacent targets.",
             "'Attack all adjacent targets'. The melee Amazon's crowd attack: she spins through every monster "
             "standing around her, each with a hit of its own. Fend needs a point in Impale first and a quick "
             "spear or pike."},
            // 8
            {"Lightning Strike", 30, 2400, 4530, 2940, 4875,
             {{5, "Not available yet, you must have at least one skill point in Charged Strike"}},
             "Lightning hit releases chain lightning.",
             "'Lightning hit releases chain lightning'. The end of the melee lightning column: every hit on the "
             "target sends chain lightning jumping to nearby monsters, so one thrust clears a pack. It needs "
             "Charged Strike and plays well with a fast spear and Critical Strike. Monsters immune to lightning "
             "are its weakness; carry another kind of damage."},
            // 9
            {"Lightning Fury", 30, 3210, 4530, 3765, 4875,
             {{6, "Not available yet, you must have at least one skill point in Plague Javelin"}},
             "Creates a Lightning Fury.",
             "'Creates a Lightning Fury'. The thrown javelin bursts on impact into a fan of lightning bolts that "
             "strike many monsters at a time. It needs Plague Javelin and is the main attack of many javelin "
             "builds all the way to Hell difficulty."},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
