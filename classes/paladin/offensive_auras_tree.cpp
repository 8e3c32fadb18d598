// The Paladin's left tree: offensive auras.

#include "classes/paladin/paladin_trees.h"

namespace skw {

// Describes the left tree as a small graph in which a skill lists only its direct prerequisites,
// by position in this same table. Longer chains come from following those entries: Conviction at 9
// names 7, Sanctuary names 2 and 5, Holy Freeze at 5 names 1, and Holy Fire names 0, so it rests
// on Sanctuary, Thorns, Holy Freeze, Holy Fire and Might. Inserting or swapping entries would
// silently redirect these numbers and pair skills with the wrong sheets in kPaladinOffStats. The
// message beside an index spells out the skill's name separately, so the two have to be changed
// together.
const SkillTree& paladinOffTree() {
    // clang-format off
    static const SkillTree tree{
        "PaladinOff", 1, "lbl_Summon", "OFFENSIVE AURAS", "img_PaladinOffensive", "lbl_PaladinOffensive",
        {{
            // 0
            {"Might", 1, 1575, 390, 2145, 765,
             {},
             "When active increases damage done by you and your party.",
             "'When active increases damage done by you and your party'. This aura adds damage to melee attacks "
             "of the Paladin and those set to friendly status and their minions."},
            // 1
            {"Holy Fire", 6, 2400, 1170, 2985, 1545,
             {{0, "Not available yet, you must have at least one skill point in Might"}},
             "When active causes pulses of fire to damage nearby enemies.",
             "'When active causes pulses of fire to damage nearby enemies'. This erects a small circle of golden "
             "spikes radiating around the Paladin's feet.  Any monsters approaching and coming into contact with "
             "the spikes suffer damage every few seconds by way of small balls of fire travelling up their "
             "bodies.  This will increase in range and power the more points are added."},
            // 2
            {"Thorns", 6, 3225, 1170, 3750, 1545,
             {},
             "When active enemies that damage you take a portion of that damage in return.",
             "'When active enemies that damage you take a portion of that damage in return'.  It doesn't reduce "
             "the amount of damage you take, just returns the damage back on the attacker.  The animation of the "
             "small circle of golden thorns sits around the Paladin's feet and rotates clockwise."},
            // 3
            {"Blessed Aim", 12, 1575, 2010, 2145, 2340,
             {{0, "Not available yet, you must have at least one skill point in Might"}},
             "When active your attacks will be heavenly inspired.",
             "'When active your attacks will be heavenly inspired'. An aura that improves the Paladin's and "
             "friendly player's % chance to hit.  By how much and for how long will be subject to skill level.'"},
            // 4
            {"Concentration", 18, 1575, 2850, 2145, 3225,
             {{3, "Not available yet, you must have at least one skill point in Blessed Aim"}},
             "Aura increases your attack ability.",
             "'Aura increases your attack ability'. Increases % chance to administer an uninterrupted attack."},
            // 5
            {"Holy Freeze", 18, 2400, 2850, 2985, 3225,
             {{1, "Not available yet, you must have at least one skill point in Holy Fire"}},
             "Aura freezes nearby monsters.",
             "'Aura freezes nearby monsters'.   As Holy Fire is a prerequisite to this skill it will act in much "
             "the same way.  Will chill, by a percentage, the opponent and reduce their walk/run movement and "
             "swing speed."},
            // 6
            {"Holy Shock", 24, 2400, 3705, 2985, 4050,
             {{5, "Not available yet, you must have at least one skill point in Holy Freeze"}},
             "Aura causes pulses of lightning damage.",
             "'Aura causes pulses of lightning damage'.  Again, similar to Holy Fire but sending pulses of "
             "lighting through adjacent monsters, inflicting lighting damage."},
            // 7
            {"Sanctuary", 24, 3210, 3705, 3765, 4050,
             {{2, "Not available yet, you must have at least one skill point in Thorns"},
              {5, "Not available yet, you must have at least one skill point in Holy Freeze"}},
             "Aura repells and damages undead.",
             "'Aura repells and damages undead'.  Sparkling white lights will transfer to undead who come within "
             "range, repelling and causing damage."},
            // 8
            {"Fanaticism", 30, 1575, 4530, 2145, 4875,
             {{4, "Not available yet, you must have at least one skill point in Concentration"}},
             "Aura boosts attack.",
             "'Aura boosts attack'. Increases the Paladin's attack speed along with anyone else in his party "
             "within a certain radius (you will see an indicator if you are being affected). You will keep "
             "getting faster and faster with each level of the skill as well as getting a larger party radius."},
            // 9
            {"Conviction", 30, 3210, 4530, 3765, 4875,
             {{7, "Not available yet, you must have at least one skill point in Sanctuary"}},
             "Aura weakens enemies.",
             "'Aura weakens enemies'. Will weaken your enemy by lowering their AC and resistances."},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
