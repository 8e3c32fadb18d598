// The connector drawing of the Paladin window: the two column separators, the
// lines between prerequisite skills and the arrowheads on them. Nothing reads
// these; they only show the prerequisites of the three trees.

#include "classes/paladin/paladin_trees.h"

namespace skw {

const std::vector<ConnectorLine>& paladinConnectorLines() {
    // clang-format off
    static const std::vector<ConnectorLine> lines{
        // Column separators (white, 1 pixel). Their tops lie above the window's edge.
        {"Line1", -1, 4125, -420, 4125, 5145},
        {"Line2", -1, 6915, -210, 6915, 5145},
        // Offensive auras.
        {"Line3", -1, 1890, 1080, 2490, 1410},    // Might - Holy Fire
        {"Line6", -1, 1845, 675, 1845, 4620},     // Might - Blessed Aim - Concentration - Fanaticism
        {"Line5", -1, 2685, 1485, 2700, 4050},    // Holy Fire - Holy Freeze - Holy Shock
        {"Line4", -1, 3495, 1500, 3495, 4950},    // Thorns - Sanctuary - Conviction
        {"Line7", 0, 2715, 3375, 3345, 4005},     // Holy Freeze - Sanctuary
        // Combat skills.
        {"Line9", -1, 4635, 795, 4635, 4050},     // Sacrafice - Zeal - Vengance - Conversion
        {"Line10", -1, 5490, 1335, 5490, 4530},   // Holy Bolt - Blessed Hammer - Fist of Heavens
        {"Line8", -1, 6345, 675, 6345, 3720},     // Smite - Charge - Holy Shield
        {"Line11", -1, 4635, 4185, 5220, 4770},   // Conversion - Fist of Heavens
        {"Line12", -1, 5520, 3390, 6105, 3975},   // Blessed Hammer - Holy Shield
        // Defensive auras.
        {"Line14", -1, 7470, 570, 7455, 3915},    // Prayer - Cleansing - Meditation
        {"Line13", -1, 8235, 1335, 8235, 4875},   // Defiance - Vigor - Redemption
        {"Line7", 2, 7455, 2790, 8160, 3210},     // Cleansing - Vigor
    };
    // clang-format on
    return lines;
}

const std::vector<ConnectorMark>& paladinConnectorMarks() {
    // clang-format off
    static const std::vector<ConnectorMark> marks{
        // Offensive auras.
        {"Image7", -1, 1650, 1740},   // into Blessed Aim
        {"Image6", -1, 1650, 2580},   // into Concentration
        {"Image8", -1, 1650, 4260},   // into Fanaticism
        {"Image5", -1, 2490, 2595},   // into Holy Freeze
        {"Image4", -1, 2505, 3435},   // into Holy Shock
        {"Image2", -1, 3300, 3435},   // into Sanctuary
        {"Image3", 0, 3300, 4275},    // into Conviction
        // Combat skills.
        {"Image10", -1, 4440, 1725},  // into Zeal
        {"Image3", 4, 4440, 2580},    // into Vengance
        {"Image3", 5, 4440, 3435},    // into Conversion
        {"Image3", 1, 5295, 2565},    // into Blessed Hammer
        {"Image3", 3, 5295, 4260},    // into Fist of Heavens
        {"Image9", 0, 6150, 1725},    // into Charge
        {"Image3", 2, 6150, 3420},    // into Holy Shield
        // Defensive auras.
        {"Image9", 1, 7275, 1725},    // into Cleansing
        {"Image9", 4, 7260, 3435},    // into Meditation
        {"Image9", 3, 8025, 2580},    // into Vigor
        {"Image9", 5, 8040, 4260},    // into Redemption
    };
    // clang-format on
    return marks;
}

}  // namespace skw
