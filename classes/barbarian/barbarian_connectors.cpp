// The connector drawing of the Barbarian window: the two column separators,
// the lines between prerequisite skills and the arrowheads on them. Nothing
// reads these; they only show the prerequisites of the three trees.

#include "classes/barbarian/barbarian_trees.h"

namespace skw {

const std::vector<ConnectorLine>& barbarianConnectorLines() {
    // clang-format off
    static const std::vector<ConnectorLine> lines{
        // Column separators (white, 1 pixel). Their tops lie above the window's edge.
        {"Line1", -1, 4125, -420, 4125, 5145},
        {"Line2", -1, 6915, -210, 6915, 5145},
        // Combat Masteries.
        {"Line6", -1, 1860, 2340, 1860, 3570},    // Increase Stamina - Increase Speed
        {"Line4", -1, 3480, 3075, 3480, 4830},    // Iron Skin - Natural Resistance
        // Warcries.
        {"Line9", -1, 4665, 630, 4665, 4935},     // Howl - Taunt - Battlecry - War Cry
        {"Line7", 0, 4665, 945, 5370, 1440},      // Howl - Shout
        {"Line10", -1, 5490, 1425, 5490, 4785},   // Shout - Battle Orders - Battle Command
        {"Line12", -1, 4890, 4785, 5475, 4200},   // Battle Orders - War Cry
        {"Line8", -1, 6345, 675, 6345, 4080},     // Find Health Potion - Find Item - Grim Ward
        // Combat Skills.
        {"Line13", -1, 8235, 840, 8235, 4725},    // Bash - Stun - Concentrate - Beserker
        {"Line7", 1, 8265, 435, 9015, 885},       // Bash - Double Swing, on into Line15
        {"Line15", -1, 9015, 885, 9015, 4065},    // Double Swing - Double Throw - Frenzy
        {"Line14", -1, 7470, 1650, 7455, 4770},   // Leap - Leap Attack - Whirlwind
        {"Line7", 2, 7470, 4170, 8205, 3690},     // Concentrate - Whirlwind
    };
    // clang-format on
    return lines;
}

const std::vector<ConnectorMark>& barbarianConnectorMarks() {
    // clang-format off
    static const std::vector<ConnectorMark> marks{
        // Combat Masteries.
        {"Image8", -1, 1665, 3435},   // into Increase Speed
        {"Image3", 0, 3285, 4260},    // into Natural Resistance
        // Warcries.
        {"Image3", 6, 4455, 930},     // into Taunt
        {"Image3", 4, 4470, 2580},    // into Battlecry
        {"Image3", 5, 4455, 4260},    // into War Cry
        {"Image3", 3, 5295, 3420},    // into Battle Orders
        {"Image9", 0, 5295, 4260},    // into Battle Command
        {"Image3", 1, 6150, 1725},    // into Find Item
        {"Image3", 2, 6150, 3435},    // into Grim Ward
        // Combat Skills.
        {"Image9", 6, 8040, 1725},    // into Stun
        {"Image9", 3, 8040, 2580},    // into Concentrate
        {"Image9", 5, 8040, 4260},    // into Beserker
        {"Image9", 8, 8820, 930},     // into Double Swing
        {"Image9", 2, 8820, 1755},    // into Double Throw
        {"Image9", 7, 8835, 3435},    // into Frenzy
        {"Image9", 1, 7275, 2580},    // into Leap Attack
        {"Image9", 4, 7260, 4245},    // into Whirlwind
    };
    // clang-format on
    return marks;
}

}  // namespace skw
