// The Necromancer's left tree: summoned skeletons, golems and revived monsters.

#include "skilltree/necromancer/necromancer_trees.h"

namespace skw {

// Builds the ten summoning skills once, on the first call, and returns that same table each time.
// Prerequisites are positions in this list, so Clay Golem (2) opens both Golem Mastery (3) and
// Blood Golem (5), while Revive (9) lists 4 and 7. Inserting or reordering entries would shift
// those positions and part the skills from their statistics sheets, which use the same order.
// Picture edges are tied to the connector drawing too: the line from Iron Golem to Revive starts
// at 4005, 300 below the top 3705, and ends at 4305, 225 above the top 4530.
const SkillTree& necroSummonTree() {
    // clang-format off
    static const SkillTree tree{
        "NecroSummon", 1, "lbl_Summon", "Summon Skills", "img_NecroSummon", "lbl_NecroSummon",
        {{
            // 0
            {"Skeleton Mastery", 1, 1575, 390, 2145, 765,
             {},
             "(Passive) Increases skeleton and revived quality.",
             "(Passive) 'Increases skeleton and revived quality'. Every point adds hit points and damage to your "
             "raised skeletons and skeletal mages, and makes revived monsters tougher and harder hitting. A "
             "summoning Necromancer puts many points here, since it is what keeps a large army alive in the "
             "later difficulties."},
            // 1
            {"Raise Skeleton", 1, 3210, 390, 3780, 765,
             {},
             "Cast on a corpse of a slain monster to raise a skeleton warrior that fights for you.",
             "'Cast on a corpse of a slain monster to raise a skeleton warrior that fights for you'. Each point "
             "allows one more skeleton at a time, so the army grows with the skill. Skeletons are cheap to "
             "raise, fight in melee and keep monsters busy while you curse and cast. It pairs with Skeleton "
             "Mastery and opens Raise Skeletal Mage."},
            // 2
            {"Clay Golem", 6, 2400, 1200, 2970, 1575,
             {},
             "Creates golem to fight for caster.",
             "'Creates golem to fight for caster'. A slow but sturdy golem of clay that walks into the pack and "
             "draws the attacks of monsters. It is the first golem of the tree and the way to Golem Mastery and "
             "Blood Golem; many builds keep a single point here and use it as a tank."},
            // 3
            {"Golem Mastery", 12, 1575, 2010, 2145, 2385,
             {{2, "Not available yet, you must have at least one skill point in Clay Golem"}},
             "(Passive) Adding points to this mastery will improve the foot speed of your golem and increase its "
             "hit points.",
             "(Passive) Adding points to this mastery will improve the foot speed of your golem and increase its "
             "hit points."},
            // 4
            {"Raise Skeletal Mage", 12, 3210, 2010, 3780, 2385,
             {{1, "Not available yet, you must have at least one skill point in Raise Skeleton"}},
             "Reanimates skeletal mage from target corpse.",
             "'Reanimates skeletal mage from target corpse'. Like Raise Skeleton, but the skeleton fights from "
             "range with bolts of fire, cold, lightning or poison. Each point allows one more mage at a time. "
             "Mages stand behind the warriors and add elemental damage to the army; Skeleton Mastery makes them "
             "tougher. It leads to Revive."},
            // 5
            {"Blood Golem", 18, 2400, 2850, 2970, 3225,
             {{2, "Not available yet, you must have at least one skill point in Clay Golem"}},
             "A golem that shares health and damage.",
             "'A golem that shares health and damage'. The golem and its master share one pool of life: damage "
             "done by the golem heals you, and harm done to either is felt by both. It keeps a melee-minded "
             "Necromancer alive but needs care against strong packs. It leads to Iron Golem."},
            // 6
            {"Summon Resistance", 24, 1575, 3705, 2145, 4080,
             {{3, "Not available yet, you must have at least one skill point in Golem Mastery"}},
             "(Passive) Summoned monsters gain resistance.",
             "(Passive) 'Summoned monsters gain resistance'. Skeletons, mages, golems and revived monsters all "
             "gain resistance to fire, cold, lightning and poison. A few points go a long way, so summoning "
             "builds take it once their army is large and the elemental monsters of the later difficulties start "
             "to hurt."},
            // 7
            {"Iron Golem", 24, 2400, 3705, 2970, 4080,
             {{5, "Not available yet, you must have at least one skill point in Blood Golem"}},
             "Creates a golem from an item.",
             "'Creates a golem from an item'. The golem takes the shape and the magic of the metal item it is "
             "made from, and it returns part of the damage it takes to its attackers. A good item makes a "
             "lasting golem, so choose it with care. It needs Blood Golem and leads to Fire Golem and Revive."},
            // 8
            {"Fire Golem", 30, 2400, 4530, 2970, 4905,
             {{7, "Not available yet, you must have at least one skill point in Iron Golem"}},
             "Creates a fire golem.",
             "'Creates a fire golem'. The strongest golem of the tree burns nearby monsters with fire and "
             "absorbs fire damage to heal itself, so it stands well against fire monsters. Its mana cost is high "
             "and grows with each point. It needs Iron Golem and is the last golem of the tree."},
            // 9
            {"Revive", 30, 3210, 4530, 3780, 4905,
             {{4, "Not available yet, you must have at least one skill point in Raise Skeletal Mage"},
              {7, "Not available yet, you must have at least one skill point in Iron Golem"}},
             "Raise a monster that fights for you.",
             "'Raise a monster that fights for you'. The corpse of a slain monster rises as it was in life, with "
             "more health than before, and fights at your side for a limited time. Each point allows one more "
             "revived monster. Skeleton Mastery and Summon Resistance make them stronger. It needs Raise "
             "Skeletal Mage and Iron Golem."},
        }},
    };
    // clang-format on
    return tree;
}

}  // namespace skw
