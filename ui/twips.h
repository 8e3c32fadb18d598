#pragma once
// Windows are laid out in twips; only this layer turns them into pixels.

#include <cstdint>

#include <QColor>

#include "ui/palette.h"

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

}  // namespace skw::ui
