#pragma once
// The program's own open dialog for plan files: a drive, a folder and a
// ".txt" file; a click on a file previews the class and the level it names,
// OPen or a double click reads the plan into a class window.

#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/file_lists.h"
#include "ui/form.h"

namespace skw {

inline constexpr const char* kFileOpenName = "frm_FileOpen";

// What the preview shows of a file: the text of its last "Class:" line up to
// its first "Level:" line and the text of that line, each from the line's
// seventh character on; "Invalid" and "File" when neither gives anything.
struct PlanPreview {
    std::string charClass;
    std::string charLevel;
};
PlanPreview previewPlan(std::string_view bytes);

class FileOpenForm : public ui::Form {
public:
    FileOpenForm();

    ui::DriveList* dlb_Drive = nullptr;
    ui::DirList* dir_Directory = nullptr;
    ui::FileList* flb_Files = nullptr;
    ui::Label* lbl_FileName = nullptr;
    ui::Label* lbl_Class = nullptr;
    ui::Label* lbl_CharClass = nullptr;
    ui::Label* lbl_Level = nullptr;
    ui::Label* lbl_CharLevel = nullptr;
    ui::Label* lbl_Cancel = nullptr;
    ui::Label* lbl_OpenFile = nullptr;

    // Handlers.
    void dlb_Drive_Change();
    void dir_Directory_Change();
    void flb_Files_Click();
    void flb_Files_DblClick();
    void lbl_OpenFile_Click();
    void lbl_Cancel_Click();
    void lists_KeyPress(int& keyAscii);
    void lbl_OpenFile_MouseMove();
    void lbl_Cancel_MouseMove();
    void Form_MouseMove();

private:
    ui::FileDialogLists lists();
    // Reads the selected plan into its class window and closes the dialog;
    // a plan the reader refuses leaves the dialog as it is.
    void openSelected();
    void backToStartWindow();
};

}  // namespace skw
