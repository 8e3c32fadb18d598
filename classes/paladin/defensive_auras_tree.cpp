// The Paladin's right tree: defensive auras.

#include "classes/paladin/paladin_trees.h"

namespace skw {

// Supplies the right tree as one table that lives until the program ends, so pointers to it, such
// as the one the class definition keeps, stay valid. Prerequisites are positions in this list and
// point to earlier entries: Redemption at 8 names 6, Vigor, which in turn names 2 and 4, Defiance
// and Cleansing. The column at 8745 (Resist Fire, Resist Cold, Resist Lightning and Salvation) has
// empty prerequisite lists, and accordingly no connector is drawn to it. The order must stay in
// step with kPaladinDefStats, and "Label1" is the window control that carries this tree's heading.
const SkillTree& paladinDefTree() {
    // clang-format off
    static const SkillTree tree{
        "PaladinDef", 3, "Label1", "DEFENSIVE AURAS", "img_PaladinDefensive", "lbl_PaladinDefensive",
        {{
            // 0
            {"Prayer", 1, 7185, 390, 7740, 735,
             {},
             "When active slowly regenerates the health of you and your party.",
             "'When active slowly regenerates the health of you and your party'. Make friends and influence "
             "people with this one. A healing aura which slowly heals your party members set to friendly mode, as "
             "well as yourself.  The radius and mana cost increase as the skill level increases. "},
            // 1
            {"Resist Fire", 1, 8745, 390, 9300, 735,
             {},
             "Aura protects against fire damage",
             "'Aura protects against fire damage'. An aura that adds fire resistance to the Paladin and those in "
             "his team set to friendly. The aura will absorb collisions from fire-based attacks."},
            // 2
            {"Defiance", 6, 7950, 1170, 8490, 1545,
             {},
             "Aura boosts armour.",
             "'Aura boosts armour'. Boosts the AC of Paladin and those in his team set to friendly.   By how much "
             "and for how long will no doubt be dependant on the skill level."},
            // 3
            {"Resist Cold", 6, 8745, 1170, 9300, 1545,
             {},
             "Aura protects against cold damage.",
             "'Aura protects against cold damage'. Just like Resist Fire in function.  The aura will absorb "
             "collisions from cold-based attacks."},
            // 4
            {"Cleansing", 12, 7185, 1995, 7740, 2340,
             {{0, "Not available yet, you must have at least one skill point in Prayer"}},
             "Aura reduces poison duration.",
             "'Aura reduces poison duration'. Used to reduce the duration of poisoning and curses on the Paladin "
             "and friendly party members."},
            // 5
            {"Resist Lightning", 12, 8745, 1995, 9300, 2340,
             {},
             "Aura protects against lightning damage.",
             "'Aura protects against lightning damage'. Just like the two previous resistance skills in "
             "function.  The aura will absorbs collisions from lightning-based attacks."},
            // 6
            {"Vigor", 18, 7935, 2850, 8475, 3180,
             {{2, "Not available yet, you must have at least one skill point in Defiance"},
              {4, "Not available yet, you must have at least one skill point in Cleansing"}},
             "Aura boosts stamina recovery and speed.",
             "'Aura boosts stamina recovery and speed'. Running depletes stamina and Vigor increases the rate at "
             "which it regenerates allowing the Paladin and those on friendly mode to run much longer before "
             "needing to stop."},
            // 7
            {"Meditation", 24, 7185, 3705, 7725, 4050,
             {{4, "Not available yet, you must have at least one skill point in Cleansing"}},
             "Aura boosts mana recovery.",
             "'Aura boosts mana recovery'. Boosts mana recovery rates for Paladin and party members set to "
             "friendly mode."},
            // 8
            {"Redemption", 30, 7935, 4530, 8475, 4875,
             {{6, "Not available yet, you must have at least one skill point in Vigor"}},
             "Aura redeems dead bodies for mana and life.",
             "'Aura redeems dead bodies for mana and life'.  Specifics are not yet known.  It could be that you "
             "click on the corpse and retrieve all its original health or mana or just the health it claimed from "
             "you and the mana you used up fighting against it."},
            // 9
            {"Salvation", 30, 8745, 4530, 9285, 4875,
             {},
             "Aura protects against the elements.",
             "'Aura protects against the elements'. This is the all-in-one defensive aura combining Resist Fire, "
             "Cold, Lightning and Poison."},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
