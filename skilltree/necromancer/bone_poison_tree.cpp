// The Necromancer's middle tree: poison and bone spells.

#include "skilltree/necromancer/necromancer_trees.h"

namespace skw {

// The tree is built on the first call and shared by later ones; the reference stays valid until
// the program ends, and callers can only read it. A skill's place in the list is its index, and
// the prerequisite pairs refer to that index: Poison Explosion, at 5, names 2 and 3, which are
// Poison Dagger and Corpse Explosion. Each pair also carries the text for its missing
// prerequisite, so moving or renaming a skill means changing the index comments, the pairs and
// their texts together. Prerequisites here point to earlier entries, and an empty list means that
// the skill needs no other.
const SkillTree& necroBonePoisonTree() {
    // clang-format off
    static const SkillTree tree{
        "NecroBone", 2, "lbl_PB", "Poison / Bone Skills", "img_NecroBonePoison", "lbl_NecroBonePoison",
        {{
            // 0
            {"Teeth", 1, 5205, 390, 5775, 765,
             {},
             "Fires multiple teeth missiles.",
             "'Fires multiple teeth missiles'. A spread of magic teeth flies out in a fan in front of you, and "
             "each point adds another tooth. It is a cheap attack for the first levels and the way to Corpse "
             "Explosion and the bone spells."},
            // 1
            {"Bone Armor", 1, 6060, 390, 6630, 765,
             {},
             "Create a damage-absorbing bone shell.",
             "'Create a damage-absorbing bone shell'. A shell of bone circles the Necromancer and takes the "
             "damage of melee attacks until it breaks; recast it whenever it is gone. It is a good defensive "
             "spell for every build and leads to Bone Wall."},
            // 2
            {"Poison Dagger", 6, 4365, 1200, 4935, 1575,
             {},
             "Next dagger attack poisons target.",
             "'Next dagger attack poisons target'. A melee attack for a Necromancer with a dagger in hand: the "
             "struck monster keeps taking poison damage after the hit. It is short in range but strong against "
             "single monsters, and it leads to Poison Explosion."},
            // 3
            {"Corpse Explosion", 6, 5205, 1200, 5775, 1575,
             {{0, "Not available yet, you must have at least one skill point in Teeth"}},
             "Turn a corpse into a bomb.",
             "'Turn a corpse into a bomb'. The corpse of a slain monster explodes and hurts every monster around "
             "it, and a larger monster leaves a stronger blast. It clears tight packs quickly and pairs well "
             "with curses that make monsters take more damage. It needs Teeth and opens Poison Explosion and "
             "Bone Spear."},
            // 4
            {"Bone Wall", 12, 6060, 2010, 6630, 2385,
             {{1, "Not available yet, you must have at least one skill point in Bone Armor"}},
             "Creates an impassable barrier.",
             "'Creates an impassable barrier of bone'. A wall of bone blocks the path of monsters and keeps them "
             "away while you cast. The wall can be broken, and it gains hit points with each point in the skill. "
             "It needs Bone Armor and leads to Bone Prison."},
            // 5
            {"Poison Explosion", 18, 4365, 2850, 4935, 3225,
             {{2, "Not available yet, you must have at least one skill point in Poison Dagger"},
              {3, "Not available yet, you must have at least one skill point in Corpse Explosion"}},
             "Turn a corpse into a poison gas bomb.",
             "'Turn a corpse into a poison gas bomb'. Like Corpse Explosion, but the corpse bursts into a cloud "
             "of poison gas that keeps hurting the monsters inside it. Poison does its damage over time, so "
             "monsters die a little later. It needs Poison Dagger and Corpse Explosion and leads to Poison Nova."},
            // 6
            {"Bone Spear", 18, 5205, 2850, 5775, 3225,
             {{3, "Not available yet, you must have at least one skill point in Corpse Explosion"}},
             "Cast a bone missile.",
             "'Cast a bone missile'. A projectile attack propelling a bone missile which passes through multiple "
             "enemies inflicting physical damage."},
            // 7
            {"Bone Prison", 24, 6060, 3705, 6630, 4080,
             {{4, "Not available yet, you must have at least one skill point in Bone Wall"},
              {6, "Not available yet, you must have at least one skill point in Bone Spear"}},
             "Creates a bone barrier around target.",
             "'Creates a bone barrier around target'. Walls of bone rise in a ring around the target and hold it "
             "in place, which traps a dangerous monster or blocks a narrow way. Its mana cost falls with each "
             "point. It needs Bone Wall and Bone Spear."},
            // 8
            {"Poison Nova", 30, 4380, 4530, 4950, 4905,
             {{5, "Not available yet, you must have at least one skill point in Poison Explosion"}},
             "Cast an expanding ring of poison.",
             "'Cast an expanding ring of poison'. A ring of poison spreads out from the Necromancer and poisons "
             "every monster it touches. It is the strongest poison spell of the tree and a main attack for "
             "crowds, best with Lower Resist cast first. It needs Poison Explosion."},
            // 9
            {"Bone Spirit", 30, 5205, 4530, 5775, 4905,
             {{6, "Not available yet, you must have at least one skill point in Bone Spear"}},
             "A seeking missile of bone",
             "'A seeking missile of bone'. A spirit of bone finds its own way to a target and strikes it with "
             "magic damage. It is slower than Bone Spear but rarely misses, which makes it a strong spell "
             "against bosses and fast monsters. It needs Bone Spear and is the last bone spell of the tree."},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
