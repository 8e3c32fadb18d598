// The Barbarian's right tree: his attacks.

#include "classes/barbarian/barbarian_trees.h"

namespace skw {

// Describes the right tree's ten attacks as constant data, constructed on the first call and
// shared by later ones. Each prerequisite is an index into this same list and points to an earlier
// entry, so the links cannot form a loop. Following them back gives the whole cost of a skill:
// Whirlwind (8) lists 5 and 6, 5 leads to 1, and 6 leads through 3 to 0, so it rests on five other
// skills although it names two. The lines and arrowheads in barbarian_connectors.cpp repeat these
// links as fixed coordinates, so a changed prerequisite or a moved picture needs a matching edit
// there.
const SkillTree& barbarianCSTree() {
    // clang-format off
    static const SkillTree tree{
        "BarBarCS", 3, "Label1", "Combat Skills", "img_BarbarianCS", "lbl_BarbarianCS",
        {{
            // 0
            {"Bash", 1, 7950, 390, 8490, 735,
             {},
             "Bash a target for extra damage.",
             "'Bash a target for extra damage'. A simple skill that adds a fixed increase to the minimum and "
             "maximum melee damage to any attack.  There is also a chance of adding knock-back effect to "
             "help break up a pack of surrounding foe.  Each swing will cost mana, and the skill works in "
             "conjunction with masteries."},
            // 1
            {"Leap", 6, 7185, 1200, 7725, 1530,
             {},
             "Jump over obstacles.",
             "'Jump over obstacles'.  Lower levels produce more of a hop so unless you are willing to donate "
             "a fair few points in this, stick with one point so you can move onto higher skills.  On "
             "landing he will knock-back nearby monsters, dissipating the group.  Some attacks you may also "
             "be able to leap over, such as the Sorceress's Glacial Spike as it's relatively slow.  You will "
             "however, not be able to leap off a cliff as the skill requires a valid destination to use. "},
            // 2
            {"Double Swing", 6, 8745, 1200, 9285, 1530,
             {{0, "Not available yet, you must have at least one skill point in Bash"}},
             "Swing two weapons at once.",
             "'Swing two weapons at once'. As the name implies this is a dual-attack movement needing two "
             "weapons equipped.  Only certain types of weapons can be dual wielded. If dealing with more "
             "than one monster he will first swing at the one on his right, followed by a swing at the one "
             "on the left. When dual wielding 2-handed weapons, the Barbarian will do less damage per weapon "
             "than he would if he was using just a 2-handed weapon."},
            // 3
            {"Stun", 12, 7950, 2010, 8475, 2340,
             {{0, "Not available yet, you must have at least one skill point in Bash"}},
             "Stuns your target.",
             "'Stuns your target'. Temporarily renders the target inactive, disabling his attacks and "
             "affording you time to finish him off or make haste and retreat.   The amount of time the foe "
             "is disabled will increase as the skill level increases. The animation, or non-animation as it "
             "were, of this is a locked foe with small stars twinkling over its head."},
            // 4
            {"Double Throw", 12, 8745, 2010, 9300, 2340,
             {{2, "Not available yet, you must have at least one skill point in Double Swing"}},
             "Throw two weapons at once.",
             "'Throw two weapons at once. This would require throwing knives/axes in both hands to hurl "
             "simultaneously.  Similar in that way to 'Double Swing' but a ranged attack."},
            // 5
            {"Leap Attack", 18, 7185, 2850, 7725, 3180,
             {{1, "Not available yet, you must have at least one skill point in Leap"}},
             "Leap to and attack target enemy.",
             "'Leap to and attack target enemy'. The next step up from basic leap, this will combine a leap "
             "with an attack, striking immediately on landing.   With one point you achieve great height and "
             "distances, more points increase attack rating and damage."},
            // 6
            {"Concentrate", 18, 7935, 2850, 8475, 3195,
             {{3, "Not available yet, you must have at least one skill point in Stun"}},
             "Attack that is not interruptible.",
             "'Attack that is not interruptible'. This will allow the Barbarian to perform an "
             "uninterruptible attack, improving defence rating."},
            // 7
            {"Frenzy", 24, 8745, 3690, 9300, 4020,
             {{4, "Not available yet, you must have at least one skill point in Double Throw"}},
             "Successful hit increases speed.",
             "'Successful hit increases speed'.  Frenzy will allow the Barbarian to strike a single target "
             "with increasing rapidity with each successful hit."},
            // 8
            {"Whirlwind", 30, 7185, 4530, 7725, 4845,
             {{5, "Not available yet, you must have at least one skill point in Leap Attack"},
              {6, "Not available yet, you must have at least one skill point in Concentrate"}},
             "Moving, spinning, attacking.",
             "'Moving, spinning, attacking'.  On selecting a target the Barbarian will whirl around "
             "travelling to the foe dealing damage to all he passes.  Once he's reached the target he will "
             "stop and perform a normal attack.  He appears to be uninterruptible in this mode, forcing his "
             "way through packs of monsters and although attacking all the time he will take damage himself. "},
            // 9
            {"Beserker", 30, 7935, 4530, 8475, 4845,
             {{6, "Not available yet, you must have at least one skill point in Concentrate"}},
             "Powerful but reckless attack.",
             "'Powerful but reckless attack'.  This will substantially increase the Barbarian's damage at "
             "the cost of defence rating.  The overhead animation is a small collection of white dots."},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
