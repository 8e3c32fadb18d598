#pragma once
// The program's own look (its scroll bars, pictures and pointer) for one
// case, for checks of what reaches the screen; the bare look comes back
// afterwards, as the other cases expect it.

#include "shell/program_look.h"
#include "ui/control_table.h"
#include "ui/controls.h"

namespace skw::testing {

class ProgramLookScope {
public:
    ProgramLookScope() { installProgramLook(); }
    ~ProgramLookScope() {
        ui::setScrollBarLook({});
        ui::setPictureProvider({});
    }
    ProgramLookScope(const ProgramLookScope&) = delete;
    ProgramLookScope& operator=(const ProgramLookScope&) = delete;
};

}  // namespace skw::testing
