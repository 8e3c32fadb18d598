#pragma once
// How a family of pictures makes itself known to `picture()`: one row per key,
// with its natural size and its painter.

#include <QPainter>
#include <QSizeF>

#include <span>
#include <string_view>

namespace skw::assets {

enum class Fit {
    // Painted in its own layout at the natural size and stretched to the
    // requested one: backgrounds whose controls sit at fixed places.
    Stretch,
    // Painted for the requested size itself: plates and frames, which keep
    // their rims and studs crisp at any size.
    Resize,
};

struct PictureDef {
    std::string_view key;
    int width;
    int height;
    Fit fit;
    // Paints on a transparent canvas of `size` (the natural size for Stretch).
    void (*paint)(QPainter& p, QSizeF size);
};

std::span<const PictureDef> programPictures();  // window icon and cursor
std::span<const PictureDef> classWindowPictures();
std::span<const PictureDef> attributeDialogPictures();
std::span<const PictureDef> buttonPictures();
std::span<const PictureDef> fileDialogPictures();
std::span<const PictureDef> startWindowPictures();
std::span<const PictureDef> portraitPictures();

}  // namespace skw::assets
