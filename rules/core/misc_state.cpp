/*
 * Keeps the one MiscState inside misc(), built on first use; resetMisc() overwrites it in place,
 * so references already taken stay valid.
 */
#include "rules/core/misc_state.h"

namespace skw {

MiscState& misc() {
    static MiscState state;
    return state;
}

void resetMisc() { misc() = MiscState{}; }

}  // namespace skw
