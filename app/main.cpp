#include <dlfcn.h>

#include <cstdlib>

#include <QApplication>

#include "rules/menu_form.h"
#include "shell/program_look.h"
#include "shell/register_all.h"
#include "ui/form.h"
#include "ui/services.h"

namespace {

// Most of the X11 platform plugin's libraries are mapped while the process
// still has one thread. The application object would map them as it loads
// the plugin, while the workers started next run on other processors: each
// page protection the loader then changes interrupts them all and waits for
// them, some 35 microseconds each on this kind of machine, a hundred times
// over. They are bound at once, so that no binding is left for later. With
// no X display there is nothing to map; where the library is missing, or the
// desktop draws through another platform, the application object does as it
// would have done, and the libraries mapped here stay unused.
void mapDisplayLibraries() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return;
    if (!dlopen("libQt6XcbQpa.so.6", RTLD_NOW | RTLD_LOCAL)) dlerror();
}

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
