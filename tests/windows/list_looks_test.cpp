// One look for the selected row of every list of the program: the history
// and attribute lists, the start window's text, and the drive, folder and
// file lists of the dialogs all select in the same colours, as set on the
// widgets and as drawn under the program's own style sheet.

#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>

#include "files/file_open_form.h"
#include "files/file_save_form.h"
#include "rules/attribute_form.h"
#include "rules/class_window.h"
#include "rules/core/char_class.h"
#include "shell/main_select_form.h"
#include "tests/windows/fakes.h"
#include "tests/windows/program_look_scope.h"
#include "ui/controls.h"
#include "ui/file_lists.h"
#include "ui/twips.h"

namespace skw {
namespace {

const std::string kSelected = "#ffefb0";  // RGB(255,239,176), the file lists' selected row
const std::string kSelectedText = "#000000";

std::vector<std::string> programWindows() {
    std::vector<std::string> names = {kMainSelectName, kAttributeFormName, kFileOpenName, kFileSaveName};
    for (CharClass c : kAllClasses) names.push_back(classWindowName(c));
    return names;
}

// Every list widget a window shows, by control name.
std::vector<std::pair<std::string, QAbstractItemView*>> listsOf(const ui::Form& f) {
    std::vector<std::pair<std::string, QAbstractItemView*>> out;
    for (ui::Control* c : f.controls()) {
        if (auto* l = dynamic_cast<ui::ListBox*>(c)) out.emplace_back(c->name(), l->qlist());
        if (auto* l = dynamic_cast<ui::DirList*>(c)) out.emplace_back(c->name(), l->qlist());
        if (auto* l = dynamic_cast<ui::FileList*>(c)) out.emplace_back(c->name(), l->qlist());
        if (auto* l = dynamic_cast<ui::DriveList*>(c)) out.emplace_back(c->name(), l->qcombo()->view());
    }
    return out;
}

class ListLooks : public testing::WindowTest {};

TEST_F(ListLooks, EveryListSelectsInTheFileListsColours) {
    std::vector<std::string> seen;
    for (const std::string& name : programWindows()) {
        ASSERT_TRUE(ui::Forms::hasFactory(name)) << name;
        const ui::Form& f = ui::Forms::get(name);
        for (const auto& [control, view] : listsOf(f)) {
            seen.push_back(name + "." + control);
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
                EXPECT_EQ(view->palette().color(g, QPalette::Highlight).name().toStdString(), kSelected) << seen.back();
                EXPECT_EQ(view->palette().color(g, QPalette::HighlightedText).name().toStdString(), kSelectedText)
                    << seen.back();
            }
        }
    }
    for (const char* expected : {"frm_MainSelect.lb_Info", "frm_AtrributePoints.lb_Attributes",
                                 "frm_NecroSkill.lb_SkillsPerLevel", "frm_Paladin.lb_SkillsPerLevel",
                                 "frm_FileOpen.flb_Files", "frm_FileSave.dir_Directory", "frm_FileOpen.dlb_Drive"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), expected), seen.end()) << expected << " was not checked";
}

// The colour the selected row is filled with on screen, a little in from
// its right end, past any text.
std::string selectedFill(QListWidget* l, int row) {
    l->setCurrentRow(row);
    const QImage shot = l->viewport()->grab().toImage();
    const QRect r = l->visualItemRect(l->item(row));
    // A row may reach past the viewport's right edge, where nothing is drawn.
    return QColor(shot.pixel(std::min(r.right(), shot.width() - 1) - 2, r.center().y())).name().toStdString();
}

TEST_F(ListLooks, TheHistoryAndAttributeListsDrawTheirSelectionLikeTheFileLists) {
    testing::ProgramLookScope look;
    auto& paladin = dynamic_cast<ClassWindow&>(ui::Forms::get(classWindowName(CharClass::Paladin)));
    paladin.Show();
    auto& history = *paladin.lb_SkillsPerLevel;
    history.AddItem("Clvl 2 Slvl 1: Might");
    history.AddItem("Clvl 3 Slvl 1: Sacrifice");
    auto& dialog = ui::Forms::get<AttributeForm>(kAttributeFormName);
    dialog.Show();
    auto& attributes = *dialog.lb_Attributes;
    attributes.AddItem("1: Strength");
    auto& open = ui::Forms::get<FileOpenForm>(kFileOpenName);
    open.Show();
    auto& files = *open.dir_Directory;

    const std::string fileListFill = selectedFill(files.qlist(), 0);
    EXPECT_EQ(fileListFill, kSelected);
    EXPECT_EQ(selectedFill(history.qlist(), 1), fileListFill);
    EXPECT_EQ(selectedFill(attributes.qlist(), 0), fileListFill);
}

// The scroll bars' look is their own, not a sheet on the whole application
// (which would send every widget through Qt's slow style-sheet path); it
// still reaches every list the program builds.
TEST_F(ListLooks, EveryListsScrollBarHasTheProgramsLookAndTheApplicationNoSheet) {
    testing::ProgramLookScope look;
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    int lists = 0;
    for (const std::string& name : programWindows()) {
        ui::Form& f = ui::Forms::get(name);
        for (const auto& [control, list] : listsOf(f)) {
            ++lists;
            QScrollBar* bar = list->verticalScrollBar();
            EXPECT_FALSE(bar->styleSheet().isEmpty()) << name << "." << control;
            EXPECT_EQ(bar->sizeHint().width(), 12) << name << "." << control;
        }
    }
    EXPECT_GT(lists, 0);
}

}  // namespace
}  // namespace skw
