#pragma once
// The program's colours as 0xRRGGBB: the one home of every colour the
// windows' tables and style sheets name. Plain data, so the classes' window
// tables can use it beside their other data.

#include <cstdint>
#include <string>

namespace skw::ui {

inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kPaleGold = 0xFFEFB0;    // RGB(255,239,176): captions of class windows
inline constexpr std::uint32_t kGold = 0xBF8531;        // RGB(191,133,49): start window and dialogs
inline constexpr std::uint32_t kBrightGold = 0xEAC35C;  // RGB(234,195,92): their highlight
inline constexpr std::uint32_t kDarkGold = 0x6B5230;    // RGB(107,82,48): scroll-bar handles, folder bodies
inline constexpr std::uint32_t kStone = 0xA88F79;       // RGB(168,143,121): points labels, connectors
inline constexpr std::uint32_t kOrange = 0xFF8000;      // RGB(255,128,0)

// The selected row of every list of the program, whatever its own colours.
inline constexpr std::uint32_t kSelectionBack = kPaleGold;
inline constexpr std::uint32_t kSelectionText = kBlack;

// A colour as a style sheet writes it: "rgb(191,133,49)".
inline std::string styleColour(std::uint32_t rgb) {
    return "rgb(" + std::to_string((rgb >> 16) & 0xff) + "," + std::to_string((rgb >> 8) & 0xff) + "," +
           std::to_string(rgb & 0xff) + ")";
}

}  // namespace skw::ui
