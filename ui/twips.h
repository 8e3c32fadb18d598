#pragma once
// Windows are laid out in twips; only this layer turns them into pixels.

#include <cstdint>

#include <QColor>

namespace skw::ui {

inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) {
    // Round to the nearest pixel, symmetric around zero.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int twips(int pixels) { return pixels * kTwipsPerPixel; }

inline QColor qcolor(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }
inline std::uint32_t fromQColor(const QColor& c) {
    return (std::uint32_t(c.red()) << 16) | (std::uint32_t(c.green()) << 8) | std::uint32_t(c.blue());
}

inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kPaleGold = 0xFFEFB0;   // RGB(255,239,176): captions of class windows
inline constexpr std::uint32_t kGold = 0xBF8531;       // RGB(191,133,49): start window and dialogs
inline constexpr std::uint32_t kBrightGold = 0xEAC35C; // RGB(234,195,92): their highlight
inline constexpr std::uint32_t kStone = 0xA88F79;      // RGB(168,143,121): points labels, connectors
inline constexpr std::uint32_t kOrange = 0xFF8000;     // RGB(255,128,0)

// The selected row of every list of the program, whatever its own colours.
inline constexpr std::uint32_t kSelectionBack = kPaleGold;
inline constexpr std::uint32_t kSelectionText = kBlack;

}  // namespace skw::ui
