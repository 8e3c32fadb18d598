// The connector drawing of the Sorceress window: the two column separators,
// the lines between prerequisite skills and the arrowheads on them. Nothing
// reads these; they only show the prerequisites of the three trees. A line
// that runs through a middle picture serves two links; the slanted lines end
// inside the dependent picture and carry no arrowhead.

#include "classes/sorceress/sorceress_trees.h"

namespace skw {

const std::vector<ConnectorLine>& sorceressConnectorLines() {
    // clang-format off
    static const std::vector<ConnectorLine> lines{
        // Column separators (white, 1 pixel). Their tops lie above the window's edge.
        {"Line1", -1, 4125, -420, 4125, 5145},
        {"Line2", -1, 6915, -210, 6915, 5145},
        // Fire.
        {"Line6", -1, 1845, 1260, 1845, 3270},    // Inferno - Blaze - Firewall
        {"Line5", -1, 2685, 705, 2700, 4050},     // Fire Bolt - Fireball - Meteor
        {"Line4", -1, 3495, 780, 3495, 4950},     // Warmth - Enchant - Hydra
        {"Line3", -1, 2700, 2550, 3345, 3195},    // Fireball - Enchant
        {"Line7", 0, 1800, 3360, 2580, 4140},     // Firewall - Meteor
        // Lightning.
        {"Line10", -1, 5490, 570, 5490, 3165},    // Charged Bolt - Lightning - Chain Lightning
        {"Line9", -1, 4635, 1530, 4635, 4050},    // Static Field - Nova - Thunderstorm
        {"Line8", -1, 6345, 1380, 6345, 3705},    // Telekinesis - Teleport - Energy Shield
        {"Line11", -1, 5475, 3360, 4875, 3960},   // Chain Lightning - Thunderstorm
        {"Line12", -1, 5430, 3285, 6105, 3960},   // Chain Lightning - Energy Shield
        // Cold.
        {"Line13", -1, 8235, 645, 8235, 3165},    // Ice Bolt - Ice Blast - Glacier Spike
        {"Line15", -1, 9030, 735, 9030, 4005},    // Frozen Armor - Shiver Armor - Chilling Armor
        {"Line14", -1, 7455, 1350, 7455, 4710},   // Frost Nova - Blizzard - Frozen Orb
        {"Line17", -1, 8280, 1680, 8955, 2355},   // Ice Blast - Shiver Armor
        {"Line16", -1, 8250, 3375, 7650, 3975},   // Glacier Spike - Blizzard
    };
    // clang-format on
    return lines;
}

const std::vector<ConnectorMark>& sorceressConnectorMarks() {
    // clang-format off
    static const std::vector<ConnectorMark> marks{
        // Fire.
        {"Image7", -1, 1650, 1740},   // into Blaze
        {"Image6", -1, 1650, 2580},   // into Firewall
        {"Image5", -1, 2490, 1710},   // into Fireball
        {"Image4", -1, 2490, 3435},   // into Meteor
        {"Image2", -1, 3300, 2580},   // into Enchant
        {"Image3", 0, 3300, 4275},    // into Hydra
        // Lightning.
        {"Image3", 3, 5295, 1710},    // into Lightning
        {"Image3", 1, 5295, 2565},    // into Chain Lightning
        {"Image10", -1, 4440, 1725},  // into Nova
        {"Image3", 4, 4440, 2580},    // on the run down to Thunderstorm
        {"Image3", 5, 4440, 3435},    // into Thunderstorm
        {"Image9", 0, 6150, 2580},    // into Teleport
        {"Image3", 2, 6150, 3435},    // into Energy Shield
        // Cold.
        {"Image9", 5, 8040, 900},     // into Ice Blast
        {"Image8", 1, 8835, 1740},    // into Shiver Armor
        {"Image9", 3, 8040, 2595},    // into Glacier Spike
        {"Image9", 1, 7260, 3435},    // into Blizzard
        {"Image8", 0, 8835, 3450},    // into Chilling Armor
        {"Image9", 4, 7260, 4260},    // into Frozen Orb
    };
    // clang-format on
    return marks;
}

}  // namespace skw
