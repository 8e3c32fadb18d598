// The Barbarian's middle tree: warcries, and the finds he takes from corpses.

#include "classes/barbarian/barbarian_trees.h"

namespace skw {

// Supplies the middle tree's ten skills from one static table, initialised when first asked for
// and then returned by reference. Three chains run through it by list index: Howl (0) opens both
// Taunt (2) and Shout (3), while Find Health Potion (1) leads to Find Item (4) and on to Grim Ward
// (7). The two Howl branches meet again in War Cry (8), which lists Battlecry (5) and Battle
// Orders (6), each with its own message so that the one still lacking can be named. Titles in
// kBarbarianWCStats may be spelled differently, as with "Battle Cry", so sheets and skills
// correspond by position, not by name.
const SkillTree& barbarianWCTree() {
    // clang-format off
    static const SkillTree tree{
        "BarBarWC", 2, "lbl_PB", "Warcries", "img_BarbarianWC", "lbl_BarbarianWC",
        {{
            // 0
            {"Howl", 1, 4380, 390, 4920, 765,
             {},
             "Frighten nearby monsters.",
             "'Frighten nearby monsters'.  Howling will cause monsters to step back and pause their attack "
             "as a green 'rain' drizzles down on them. They stay halted until the rain ceases and then "
             "rather than all resuming their attack, they will approach in one's or two's due to their "
             "frightened state."},
            // 1
            {"Find Health Potion", 1, 6060, 390, 6600, 720,
             {},
             "Find health potion.",
             "'Find health potion'. As the name suggests this skill will enable the Barbarian to extract a "
             "superior health potion from a corpse which may or may not ordinarily surrender one.  This "
             "skill is not passive so you need to select it then click on a monster to extract the heart.  "
             "At Slvl one the Barbarian will have a 15% chance of finding a potion and the percentage will "
             "increase as more points are added.  Even though health potions are now sold, you assured by "
             "Emberwatch that Find Potion is still of much use as potions found with this skill will be "
             "superior to those bought."},
            // 2
            {"Taunt", 6, 4365, 1185, 4920, 1545,
             {{0, "Not available yet, you must have at least one skill point in Howl"}},
             "Taunt target creature to attack you.",
             "'Taunt target creature to attack you'.  Taunt the monsters within a certain range to provoke "
             "them into attacking you and not fleeing.  Taunt will not work in PvP mode."},
            // 3
            {"Shout", 6, 5220, 1185, 5745, 1545,
             {{0, "Not available yet, you must have at least one skill point in Howl"}},
             "Alert party to attacker's improving armor class.",
             "'Alert party to attacker's improving armor class'. This cry will increase the Barbarian's and "
             "his friendly party member's AC temporarily.  By how much and for how long is dependant on the "
             "level of this skill."},
            // 4
            {"Find Item", 12, 6060, 2010, 6600, 2325,
             {{1, "Not available yet, you must have at least one skill point in Find Health Potion"}},
             "Target corpses to find hidden treasures.",
             "'Target corpses to find hidden treasures'. Operates like Find health Postion but will harvest "
             "an item of some sort from a corpse.  Character level, game level and difficulty will bear "
             "relation to the quality of the items found."},
            // 5
            {"Battlecry", 18, 4365, 2835, 4920, 3225,
             {{2, "Not available yet, you must have at least one skill point in Taunt"}},
             "Fearsome cry reduces enemy effectiveness.",
             "'Fearsome cry reduces enemy effectiveness'. This one frightens nearby monster reducing their "
             "AC and damage."},
            // 6
            {"Battle Orders", 24, 5220, 3690, 5745, 4080,
             {{3, "Not available yet, you must have at least one skill point in Shout"}},
             "Improve party members' life, mana and stamina.",
             "'Improve party members' life, mana and stamina'.  Does just that, icreases everyones stats in "
             "your party, within range."},
            // 7
            {"Grim Ward", 24, 6060, 3705, 6600, 4080,
             {{4, "Not available yet, you must have at least one skill point in Find Item"}},
             "Target a corpse to create frightening totems.",
             "'Target a corpse to create frightening totems'.  Needs a corpse to produce a small "
             "cross-shaped totem adored with a flag.  Not just a garden ornament though, a totem of terror.  "
             "On seeing the totems the incoming monsters will turn and flee moving back several paces, and "
             "then halt, with green tear drops suspended over the heads of those affected.   The monsters "
             "will try to approach once the fear has worn off but will be horror-struck by the ward totems "
             "again.  Surrounding yourself and your party with totems will offer you a radius of protection "
             "against melee attacks only but not projectile.  Foe that favour ranged attacks will still be "
             "able to attack with their projectiles, although they won't be able to come within the radius "
             "of the totem. Radius will increase with a higher skill level."},
            // 8
            {"War Cry", 30, 4365, 4530, 4920, 4860,
             {{5, "Not available yet, you must have at least one skill point in Battlecry"},
              {6, "Not available yet, you must have at least one skill point in Battle Orders"}},
             "Injure and stun all nearby enemies.",
             "'Injure and stun all nearby enemies'.  Within the range of this cry all monsters will be "
             "partially injured and momentarily stunned.  The duration and damage increases as more points "
             "are added."},
            // 9
            {"Battle Command", 30, 5220, 4530, 5745, 4875,
             {{6, "Not available yet, you must have at least one skill point in Battle Orders"}},
             "Increase party members skill levels.",
             "'Increase party members skill levels'. A free skill shrine, in that it raises the skill level "
             "of all skills that have points applied to them of the Barbarian and friendly party members for "
             "a duration.  The duration of the altered skill levels will increase with higher skills."},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
