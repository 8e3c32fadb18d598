#pragma once

namespace skw {

// Starts, before the application object exists, the slow parts of the look
// that need none: decoding the start window's pictures and fontconfig's
// set-up, on worker threads. Optional; installProgramLook() goes on from it.
void prepareProgramLook();

// Fonts, pictures, the window icon and the pointer the windows use.
void installProgramLook();

// Makes the pictures the build painted available to the assets;
// installProgramLook() does this first.
void loadEmbeddedPictures();

}  // namespace skw
