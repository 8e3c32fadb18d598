#include <QApplication>

#include "rules/menu_form.h"
#include "shell/program_look.h"
#include "shell/register_all.h"
#include "ui/form.h"
#include "ui/services.h"

int main(int argc, char** argv) {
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
