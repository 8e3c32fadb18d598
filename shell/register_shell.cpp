#include "shell/register_shell.h"

namespace skw {

void registerShellForms() {}

}  // namespace skw
