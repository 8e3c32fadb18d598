// The connector drawing of the Amazon window: the two column separators, the
// lines between prerequisite skills and the arrowheads on them. Nothing reads
// these; they only show the prerequisites of the three trees.

#include "classes/amazon/amazon_trees.h"

namespace skw {

const std::vector<ConnectorLine>& amazonConnectorLines() {
    // clang-format off
    static const std::vector<ConnectorLine> lines{
        // Column separators (white, 1 pixel). Their tops lie above the window's edge.
        {"Line1", -1, 4125, -420, 4125, 5145},
        {"Line2", -1, 6915, -210, 6915, 5145},
        // Javelin and Spear.
        {"Line6", -1, 1860, 765, 1860, 3570},     // Jab - Impale - Fend
        {"Line3", -1, 1860, 1095, 2580, 1560},    // Jab - Power Strike
        {"Line5", -1, 2685, 1485, 2685, 4860},    // Power Strike - Charged Strike - Lightning Strike
        {"Line7", 0, 2685, 2625, 3195, 2295},     // Lightning Bolt - Charged Strike
        {"Line4", -1, 3480, 1365, 3480, 4830},    // Poison Javelin - Lightning Bolt - Plague Javelin - Lightning Fury
        // Passive and Magic.
        {"Line9", -1, 4665, 630, 4650, 4500},     // Inner Sight - Slow Missiles - Duplicate - Valkyrie
        {"Line10", -1, 5490, 1425, 5490, 4140},   // Dodge - Avoid - Evade
        {"Line12", -1, 4890, 4785, 5475, 4200},   // Evade - Valkyrie
        {"Line8", -1, 6345, 675, 6345, 4800},     // Critical Strike - Penetrate - Pierce
        // Bow and Crossbow.
        {"Line14", -1, 7470, 1650, 7455, 4770},   // Cold Arrow - Ice Arrow - Freezing Arrow
        {"Line7", 1, 7485, 2070, 8235, 2520},     // Cold Arrow - Guided Arrow
        {"Line13", -1, 8235, 855, 8235, 4020},    // Magic Arrow - Multi-Shot Arrow - Guided Arrow - Strafing Arrow
        {"Line7", 2, 8280, 2070, 9075, 2415},     // Multi-Shot Arrow - Exploding Arrow
        {"Line15", -1, 9015, 885, 9015, 4065},    // Fire Arrow - Exploding Arrow - Immolating Arrow
    };
    // clang-format on
    return lines;
}

const std::vector<ConnectorMark>& amazonConnectorMarks() {
    // clang-format off
    static const std::vector<ConnectorMark> marks{
        // Javelin and Spear.
        {"Image7", -1, 1665, 1740},   // into Impale
        {"Image8", -1, 1665, 3435},   // into Fend
        {"Image5", -1, 2490, 2595},   // into Charged Strike
        {"Image4", -1, 2490, 3435},   // on the run down to Lightning Strike
        {"Image6", -1, 2490, 4275},   // into Lightning Strike
        {"Image2", -1, 3285, 1770},   // into Lightning Bolt
        {"Image3", 7, 3285, 2595},    // into Plague Javelin
        {"Image3", 0, 3270, 4260},    // into Lightning Fury
        // Passive and Magic.
        {"Image3", 4, 4470, 1740},    // into Slow Missiles
        {"Image3", 6, 4455, 3450},    // into Duplicate
        {"Image3", 5, 4455, 4260},    // into Valkyrie
        {"Image9", 0, 5295, 1740},    // into Avoid
        {"Image3", 3, 5295, 3420},    // into Evade
        {"Image3", 1, 6150, 2565},    // into Penetrate
        {"Image3", 2, 6150, 4260},    // into Pierce
        // Bow and Crossbow.
        {"Image9", 1, 7275, 2580},    // into Ice Arrow
        {"Image9", 4, 7260, 4245},    // into Freezing Arrow
        {"Image9", 6, 8040, 915},     // into Multi-Shot Arrow
        {"Image9", 3, 8025, 2580},    // into Guided Arrow
        {"Image9", 5, 8040, 3450},    // into Strafing Arrow
        {"Image9", 8, 8820, 930},     // on the run down to Exploding Arrow
        {"Image9", 2, 8820, 1755},    // into Exploding Arrow
        {"Image9", 7, 8835, 3435},    // into Immolating Arrow
    };
    // clang-format on
    return marks;
}

}  // namespace skw
