#pragma once
// The program's own look (its style sheet, pictures and pointer) for one
// case, for checks of what reaches the screen; the bare look comes back
// afterwards, as the other cases expect it.

#include <QApplication>
#include <QString>

#include "shell/program_look.h"
#include "ui/control_table.h"

namespace skw::testing {

class ProgramLookScope {
public:
    ProgramLookScope() : styleSheet_(qApp->styleSheet()) { installProgramLook(); }
    ~ProgramLookScope() {
        qApp->setStyleSheet(styleSheet_);
        ui::setPictureProvider({});
    }
    ProgramLookScope(const ProgramLookScope&) = delete;
    ProgramLookScope& operator=(const ProgramLookScope&) = delete;

private:
    QString styleSheet_;
};

}  // namespace skw::testing
