#pragma once

namespace skw {

// Fonts, pictures, the window icon and the pointer the windows use.
void installProgramLook();

}  // namespace skw
