#pragma once

namespace skw {

// The start window and the random generator.
void registerShellForms();

}  // namespace skw
