/*
 * Lets the user choose a folder and a name and hands the resulting path to SaveCharacter. The
 * lists set the folder, and a click on an existing file copies its name into the name box, which
 * is the one place Save takes the name from. The Save label and Enter both end in Save, which
 * checks the name, completes it with the extension, writes and unloads the form. Cancel, Esc and a
 * close request unload it without writing. The two name functions use no control, so they can be
 * called without the dialog.
 */
#include "files/file_save_form.h"

#include "files/plan_io.h"
#include "ui/control_table.h"
#include "ui/services.h"
#include "ui/twips.h"

namespace skw {

namespace {

using ui::ControlSpec;
using ui::FileListSpec;
using ui::Kind;

constexpr auto kPale = ui::kPaleGold;
constexpr auto kNormal = ui::kGold;
constexpr auto kHighlight = ui::kBrightGold;
constexpr ui::FontSpec kButtonFont{"Exocet", 12, true};
constexpr ui::FontSpec kTextFont = ui::kStandardFont;
// Compared byte for byte, so case matters: "a.TXT" becomes "a.TXT.txt".
constexpr std::string_view kPlanExtension = ".txt";

// The background picture lies beneath every other control, so it comes
// first; the lists follow it, then the name box and the buttons, which is
// also the order Tab goes through them.
// clang-format off
const ControlSpec kBackground[] = {
    {.name = "Image1", .kind = Kind::Picture, .left = 0, .top = 0, .width = 6045, .height = 3285,
     .picture = "save_background"},
};
// clang-format on

// clang-format off
const FileListSpec kLists[] = {
    {.name = "dlb_Drive", .kind = FileListSpec::Kind::Drive, .left = 585, .top = 495, .width = 2415, .height = 315,
     .fore = kPale, .back = ui::kBlack, .font = kTextFont},
    {.name = "dir_Directory", .kind = FileListSpec::Kind::Folder, .left = 585, .top = 900, .width = 2415,
     .height = 1890, .fore = kPale, .back = ui::kBlack, .font = kTextFont},
    {.name = "flb_Files", .kind = FileListSpec::Kind::File, .left = 3090, .top = 555, .width = 2595, .height = 1395,
     .fore = kPale, .back = ui::kBlack, .font = kTextFont, .pattern = "*.txt"},
};
// clang-format on

// Each button picture lies beneath its label.
// clang-format off
const ControlSpec kControls[] = {
    {.name = "txt_FileName", .kind = Kind::TextBox, .left = 3105, .top = 2025, .width = 2565, .height = 285,
     .caption = "Character1.txt", .font = kTextFont, .fore = kPale, .back = ui::kBlack},
    {.name = "Image2", .kind = Kind::Picture, .left = 3090, .top = 2385, .width = 1260, .height = 405,
     .picture = "button_backdrop"},
    {.name = "lbl_Cancel", .left = 3105, .top = 2445, .width = 1260, .height = 285, .caption = "Cancel",
     .font = kButtonFont, .fore = kNormal, .alignment = ui::vbCenter},
    {.name = "Image3", .kind = Kind::Picture, .left = 4425, .top = 2385, .width = 1260, .height = 405,
     .picture = "button_backdrop"},
    {.name = "lbl_Save", .left = 4440, .top = 2445, .width = 1260, .height = 285, .caption = "Save",
     .font = kButtonFont, .fore = kNormal, .alignment = ui::vbCenter},
};
// clang-format on

}  // namespace

// The first reason that applies is the one returned, so ".a/b" is refused for its dot and not for
// its slash. The empty test must stay first, because front() needs at least one character. The
// results are string literals, so the caller may keep the pointer and must not free it.
const char* fileNameRefusal(std::string_view name) {
    if (name.empty()) return "Please type a name for the character file.";
    if (name.front() == '.') return "A file name cannot begin with \".\".";
    // The search set is three characters: slash, one backslash and colon. The message is a raw
    // string so that its quotes and backslash need no escapes.
    if (name.find_first_of("/\\:") != std::string_view::npos) return R"(A file name cannot hold "/", "\" or ":".)";
    return nullptr;
}

std::string withPlanExtension(std::string name) {
    // The length is tested first because the subtraction is unsigned: for "abc", 3 - 4 would wrap
    // to a huge position and substr would throw.
    const bool ends = name.size() >= kPlanExtension.size() &&
                      std::string_view(name).substr(name.size() - kPlanExtension.size()) == kPlanExtension;
    if (!ends) name += kPlanExtension;
    return name;
}

// The three build calls set the stacking and the Tab order, so they cannot be merged or swapped
// freely. The pointers are looked up only once the controls exist, and lists() needs three of
// them, so the start folder comes last.
FileSaveForm::FileSaveForm() : ui::Form(kFileSaveName) {
    setCaption("Saving Character");
    setShowInTaskbar(false);
    setSizeTwips(6045, 3270);
    ui::buildControls(*this, kBackground);
    ui::buildFileLists(*this, kLists);
    ui::buildControls(*this, kControls);

    Image1 = &get<ui::Picture>("Image1");
    dlb_Drive = &get<ui::DriveList>("dlb_Drive");
    dir_Directory = &get<ui::DirList>("dir_Directory");
    flb_Files = &get<ui::FileList>("flb_Files");
    txt_FileName = &get<ui::TextBox>("txt_FileName");
    lbl_Cancel = &get<ui::Label>("lbl_Cancel");
    lbl_Save = &get<ui::Label>("lbl_Save");

    dlb_Drive->Change = [this] { dlb_Drive_Change(); };
    dir_Directory->Change = [this] { dir_Directory_Change(); };
    flb_Files->ListClick = [this] { flb_Files_Click(); };
    lbl_Save->Click = [this] { lbl_Save_Click(); };
    lbl_Cancel->Click = [this] { lbl_Cancel_Click(); };
    onCloseRequest = [this] { lbl_Cancel_Click(); };
    // Enter saves only where a file name is at hand, in the file list and the name box. The drive
    // and folder lists get the handler that knows Esc alone, so Enter reaches them unchanged.
    auto saveOrClose = [this](int& keyAscii) { saveOrClose_KeyPress(keyAscii); };
    auto close = [this](int& keyAscii) { close_KeyPress(keyAscii); };
    dlb_Drive->KeyPress = close;
    dir_Directory->KeyPress = close;
    flb_Files->KeyPress = saveOrClose;
    txt_FileName->KeyPress = saveOrClose;
    lbl_Save->MouseMove = [this](int, int, float, float) { lbl_Save_MouseMove(); };
    lbl_Cancel->MouseMove = [this](int, int, float, float) { lbl_Cancel_MouseMove(); };
    // The background picture is as wide as the form and slightly taller, so pointer moves beside
    // the other controls land on it; the handler that dims the labels therefore hangs on the
    // picture and not on the form.
    Image1->MouseMove = [this](int, int, float, float) { Image1_MouseMove(); };

    lists().showStartFolder();
}

ui::FileDialogLists FileSaveForm::lists() { return {*dlb_Drive, *dir_Directory, *flb_Files}; }

void FileSaveForm::dlb_Drive_Change() { lists().driveChanged(); }
void FileSaveForm::dir_Directory_Change() { lists().folderChanged(); }

void FileSaveForm::flb_Files_Click() {
    const std::string name = flb_Files->FileName();
    // Replaces whatever was typed; a click that leaves no file selected keeps the typed name.
    if (!name.empty()) txt_FileName->setText(name);
}

void FileSaveForm::lbl_Save_Click() { Save(); }

void FileSaveForm::Save() {
    lbl_Save->setForeColor(kNormal);
    lbl_Cancel->setForeColor(kNormal);
    const std::string typed = txt_FileName->Text();
    // Null means the name is accepted. On a refusal the dialog stays open with the typed text
    // untouched, ready to be corrected.
    if (const char* refusal = fileNameRefusal(typed)) {
        ui::MsgBox(refusal, ui::vbOKOnly, kFileNameRefusedTitle, this);
        return;
    }
    // Added only after the check: an empty name completed first would be ".txt" and be refused for
    // its dot instead of for being empty.
    const std::string name = withPlanExtension(typed);
    txt_FileName->setText(name);
    // An existing file of that name is replaced without a question; the
    // writer reports its own failures, and the dialog closes either way.
    SaveCharacter(ui::joinPath(flb_Files->Path(), name));
    // Comes last, so no member is used after the form has been unloaded.
    ui::Forms::unload(formName());
}

void FileSaveForm::lbl_Cancel_Click() {
    lbl_Save->setForeColor(kNormal);
    lbl_Cancel->setForeColor(kNormal);
    ui::Forms::unload(formName());
}

void FileSaveForm::saveOrClose_KeyPress(int& keyAscii) {
    if (keyAscii == 13) {
        // Cleared before Save, which may unload the form. The return then keeps this handler from
        // calling another member afterwards.
        keyAscii = 0;
        Save();
        return;
    }
    close_KeyPress(keyAscii);
}

// Acts on Esc (27) alone and leaves other keys as they are, which lets saveOrClose_KeyPress pass
// on whatever is not Enter.
void FileSaveForm::close_KeyPress(int& keyAscii) {
    if (keyAscii != 27) return;
    keyAscii = 0;
    ui::Forms::unload(formName());
}

void FileSaveForm::lbl_Save_MouseMove() {
    lbl_Save->setForeColor(kHighlight);
    lbl_Cancel->setForeColor(kNormal);
}

void FileSaveForm::lbl_Cancel_MouseMove() {
    lbl_Cancel->setForeColor(kHighlight);
    lbl_Save->setForeColor(kNormal);
}

// Puts both labels back to rest once the pointer is over the background, since neither label's own
// handler dims itself.
void FileSaveForm::Image1_MouseMove() {
    lbl_Save->setForeColor(kNormal);
    lbl_Cancel->setForeColor(kNormal);
}

}  // namespace skw
