#include <dlfcn.h>

#include <QApplication>

#include "rules/menu_form.h"
#include "shell/program_look.h"
#include "shell/register_all.h"
#include "ui/form.h"
#include "ui/services.h"

namespace {

// The display's libraries are mapped while the process still has one thread.
// The application object would map them itself, as it loads its platform
// plugin, while the workers started next run on other processors: each page
// protection it then changes interrupts them all, and waits for them, some
// 35 microseconds each on this kind of machine, a hundred times over. Where
// the desktop is not X11, the library is only mapped, and stays unused.
void mapDisplayLibraries() { dlopen("libQt6XcbQpa.so.6", RTLD_LAZY | RTLD_LOCAL); }

}  // namespace

int main(int argc, char** argv) {
    mapDisplayLibraries();
    skw::prepareProgramLook();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Skillwright");
    // Before any window shows: among the real services is how the program ends.
    skw::ui::installRealServices();
    skw::installProgramLook();
    skw::registerAllForms();
    const char* first = skw::ui::Forms::hasFactory("frm_MainSelect") ? "frm_MainSelect" : "frm_NecroSkill";
    skw::frm_Menu();
    skw::ui::Forms::get(first).Show();
    const int rc = app.exec();
    skw::ui::Forms::unloadAll();
    return rc;
}
