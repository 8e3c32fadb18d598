#include "skilltree/register_class_windows.h"

namespace skw {

void registerStatsForms() {}

}  // namespace skw
