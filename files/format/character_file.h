#pragma once
// The fixed texts of a plan file (the CharacterFile) and the labels its
// readers look for. Every line ends with CR LF, the last one included.

#include <cstddef>
#include <string_view>

namespace skw {

struct CharacterFile {
    static constexpr std::string_view lineEnd = "\r\n";

    static constexpr std::string_view emptyNote = "No Skills selected, Empty character";
    static constexpr std::string_view classLabel = "Class: ";
    static constexpr std::string_view levelLabel = "Level: ";
    static constexpr std::string_view reserveLabel = "Points In Reserve: ";
    static constexpr std::string_view unspentLabel = "Attributes In Reserve: ";
    static constexpr std::string_view strengthLabel = "Strength: ";
    static constexpr std::string_view dexterityLabel = "Dexterity: ";
    static constexpr std::string_view vitalityLabel = "Vitality: ";
    static constexpr std::string_view lifeLabel = "\tLife: ";
    static constexpr std::string_view staminaLabel = "\tStamina: ";
    static constexpr std::string_view energyLabel = "Energy: ";
    static constexpr std::string_view manaLabel = "\tMana: ";
    static constexpr std::string_view separator = "---------------------------------------------";
    static constexpr std::string_view attributeTitle = "Attribute Points";
    static constexpr std::string_view groupLabel = "Level ";
    static constexpr std::string_view entryIndent = "     ";
    static constexpr std::string_view baseNote = "Base Level - No attribute points.";

    // What the readers test for, and the character (1-based) from which each
    // labelled line gives its value.
    static constexpr std::string_view classMarker = "Class:";
    static constexpr std::size_t classValueAt = 7;
    static constexpr std::string_view levelMarker = "Level:";
    static constexpr std::size_t levelValueAt = 7;
    static constexpr std::string_view reserveMarker = "Points In Reserve:";
    static constexpr std::size_t reserveValueAt = 19;
    static constexpr std::string_view unspentMarker = "Attributes In Reserve:";
    static constexpr std::size_t unspentValueAt = 23;

    // A plan of the largest possible history stays far below this; anything
    // larger is not read at all.
    static constexpr std::size_t maxBytes = 1024 * 1024;
};

// The first line of every saved skill history; never a line of the window's
// history list, and skipped when the file is read back.
inline constexpr std::string_view StartingLevelLine = "Clvl 1 Slvl 0: Starting Level";

}  // namespace skw
