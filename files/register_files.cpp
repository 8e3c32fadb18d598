#include "files/register_files.h"

namespace skw {

void registerFileForms() {}

}  // namespace skw
