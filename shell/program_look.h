#pragma once

#include <span>

#include "assets/assets.h"

namespace skw {

// Fonts, pictures, the window icon and the pointer the windows use.
void installProgramLook();

// Makes the pictures the build painted available to the assets (the start
// window's look does this first).
void loadEmbeddedPictures();

// The pictures the start window shows, which installProgramLook() starts
// decoding ahead of it.
std::span<const assets::PictureRequest> startWindowPictures();

}  // namespace skw
