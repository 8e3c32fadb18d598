#pragma once

namespace skw {

// The open and save dialogs.
void registerFileForms();

}  // namespace skw
