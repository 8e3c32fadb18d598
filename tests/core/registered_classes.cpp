// Fills the class registry for every core case, as the top of the program
// does before its first window: the reader and the rules ask it for a class.

#include "shell/class_list.h"

namespace skw {
namespace {

const bool kRegistered = [] {
    for (const ClassDef* def : allFiveClasses()) registerClassDef(*def);
    return true;
}();

}  // namespace
}  // namespace skw
