#pragma once
// The program's own save dialog: a drive, a folder, the plan files already
// there and a name; Save writes the open class window's plan under that name.

#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/file_lists.h"
#include "ui/form.h"

namespace skw {

inline constexpr const char* kFileSaveName = "frm_FileSave";
inline constexpr const char* kFileNameRefusedTitle = "Invalid File Name";

// Why Save refuses a typed name, or null when it takes it: an empty name, a
// name that would hide the file (a leading ".") and a name that would put it
// in another folder or stream ("/", "\" or ":").
const char* fileNameRefusal(std::string_view name);

// The name Save writes: the typed one, with ".txt" appended unless its last
// four characters are exactly that.
std::string withPlanExtension(std::string name);

class FileSaveForm : public ui::Form {
public:
    FileSaveForm();

    ui::Picture* Image1 = nullptr;
    ui::DriveList* dlb_Drive = nullptr;
    ui::DirList* dir_Directory = nullptr;
    ui::FileList* flb_Files = nullptr;
    ui::TextBox* txt_FileName = nullptr;
    ui::Label* lbl_Cancel = nullptr;
    ui::Label* lbl_Save = nullptr;

    // Handlers.
    void dlb_Drive_Change();
    void dir_Directory_Change();
    void flb_Files_Click();
    void lbl_Save_Click();
    void lbl_Cancel_Click();
    // Enter saves from the file list and the name box; Esc closes from
    // every list and the name box.
    void saveOrClose_KeyPress(int& keyAscii);
    void close_KeyPress(int& keyAscii);
    void lbl_Save_MouseMove();
    void lbl_Cancel_MouseMove();
    void Image1_MouseMove();

private:
    ui::FileDialogLists lists();
    void Save();
};

}  // namespace skw
