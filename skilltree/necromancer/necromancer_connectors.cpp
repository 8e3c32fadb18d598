// The connector drawing of the Necromancer window: the two column separators,
// the lines between prerequisite skills and the arrowheads on them. Nothing
// reads these; they only show the prerequisites of the three trees.
//
// The layout follows one rule so that it can be checked against the trees:
// - a vertical run stays on its column's axis (about the pictures' centre),
//   from inside the topmost prerequisite down to the last skill it serves;
// - a slanted line leaves the prerequisite's picture at its side, 300 below
//   its top, and meets the dependent skill's axis 225 above that picture;
// - every skill that needs another gets an arrowhead on its axis just above
//   its picture (345 x 375 marks 270 above it, 315 x 315 marks 240 above).

#include "skilltree/necromancer/necromancer_trees.h"

namespace skw {

const std::vector<ConnectorLine>& necromancerConnectorLines() {
    // clang-format off
    static const std::vector<ConnectorLine> lines{
        // Column separators (white, 1 pixel), from the top edge.
        {"Line1", -1, 4125, 0, 4125, 5145},
        {"Line2", -1, 6915, 0, 6915, 5145},
        // Summon.
        {"Line6", -1, 1860, 2385, 1860, 3570},   // Golem Mastery - Summon Resistance
        {"Line3", -1, 2385, 1500, 1860, 1785},   // Clay Golem - Golem Mastery
        {"Line5", -1, 2685, 1575, 2685, 4395},   // Clay Golem - Blood Golem - Iron Golem - Fire Golem
        {"Line7", 0, 2955, 4005, 3480, 4305},    // Iron Golem - Revive
        {"Line4", -1, 3480, 765, 3480, 4395},    // Raise Skeleton - Raise Skeletal Mage - Revive
        // Poison and Bone.
        {"Line9", -1, 4650, 1575, 4650, 4395},   // Poison Dagger - Poison Explosion - Poison Nova
        {"Line11", -1, 5190, 1500, 4650, 2625},  // Corpse Explosion - Poison Explosion
        {"Line10", -1, 5490, 765, 5490, 4395},   // Teeth - Corpse Explosion - Bone Spear - Bone Spirit
        {"Line12", -1, 5760, 3150, 6345, 3480},  // Bone Spear - Bone Prison
        {"Line8", -1, 6345, 765, 6345, 3570},    // Bone Armor - Bone Wall - Bone Prison
        // Curse.
        {"Line14", -1, 7470, 1575, 7470, 3570},  // Dim Vision - Confuse - Attract
        {"Line13", -1, 8235, 765, 8235, 3225},   // Amplify Damage - Iron Maiden - Life Tap
        {"Line16", -1, 8235, 3225, 8235, 4395},  // Life Tap - Lower Resist
        {"Line7", 1, 8505, 690, 9015, 975},      // Amplify Damage - Weaken
        {"Line7", 2, 8730, 4005, 8235, 4305},    // Decrepify - Lower Resist
        {"Line15", -1, 9015, 1575, 9015, 3570},  // Weaken - Terror - Decrepify
    };
    // clang-format on
    return lines;
}

const std::vector<ConnectorMark>& necromancerConnectorMarks() {
    // clang-format off
    static const std::vector<ConnectorMark> marks{
        // Summon.
        {"Image7", -1, 1665, 1740},             // into Golem Mastery
        {"Image2", -1, 3285, 1740},             // into Raise Skeletal Mage
        {"Image5", -1, 2490, 2580},             // into Blood Golem
        {"Image8", -1, 1665, 3435},             // into Summon Resistance
        {"Image4", -1, 2490, 3435},             // into Iron Golem
        {"Image6", -1, 2490, 4260},             // into Fire Golem
        {"Image1", -1, 3300, 4290, 315, 315},   // into Revive
        // Poison and Bone.
        {"Image3", 0, 5295, 930},               // into Corpse Explosion
        {"Image3", 1, 6150, 1740},              // into Bone Wall
        {"Image3", 2, 4455, 2580},              // into Poison Explosion
        {"Image3", 3, 5295, 2580},              // into Bone Spear
        {"Image3", 4, 6150, 3435},              // into Bone Prison
        {"Image3", 5, 4455, 4260},              // into Poison Nova
        {"Image10", -1, 5310, 4290, 315, 315},  // into Bone Spirit
        // Curse.
        {"Image9", 0, 8820, 930},               // into Weaken
        {"Image9", 1, 8040, 1740},              // into Iron Maiden
        {"Image9", 2, 8820, 1740},              // into Terror
        {"Image9", 3, 7275, 2580},              // into Confuse
        {"Image9", 4, 8040, 2580},              // into Life Tap
        {"Image9", 5, 7275, 3435},              // into Attract
        {"Image9", 6, 8820, 3435},              // into Decrepify
        {"Image9", 7, 8040, 3435},              // on the run down to Lower Resist
        {"Image9", 8, 8040, 4260},              // into Lower Resist
    };
    // clang-format on
    return marks;
}

}  // namespace skw
