#pragma once

namespace skw {

// Fonts, pictures, the window icon and the pointer the windows use.
void installProgramLook();

// Makes the pictures the build painted available to the assets;
// installProgramLook() does this first.
void loadEmbeddedPictures();

}  // namespace skw
