/*
 * Lets the user pick a plan file and shows its class and level before it is opened. The
 * constructor builds the controls from the tables, looks up the ones it needs by name and hooks up
 * the handlers. A click in the file list reads the file and passes its bytes through previewPlan
 * into two captions; lbl_OpenFile_Click later consults the class caption, so the form keeps no
 * other record of the preview. Opening goes through openSelected to LoadCharacter, whose result
 * decides whether the dialog closes. Cancel, Esc and a close request lead back to the start
 * window.
 */
#include "files/file_open_form.h"

#include <QFile>

#include "files/format/character_file.h"
#include "files/format/plan_lines.h"
#include "files/plan_io.h"
#include "ui/control_table.h"
#include "ui/services.h"
#include "ui/twips.h"

namespace skw {

namespace {

using CF = CharacterFile;
using ui::ControlSpec;
using ui::FileListSpec;
using ui::Kind;

constexpr auto kPale = ui::kPaleGold;
// The mouse handlers switch the two button labels between these two colours; kNormal is also their
// colour in the table, so both start at rest.
constexpr auto kNormal = ui::kGold;
constexpr auto kHighlight = ui::kBrightGold;
constexpr ui::FontSpec kButtonFont{"Exocet", 12, true};
constexpr ui::FontSpec kTextFont = ui::kStandardFont;

// Each button picture lies beneath its label.
// clang-format off
const ControlSpec kControls[] = {
    {.name = "lbl_FileName", .left = 5745, .top = 690, .width = 2025, .height = 225, .font = kTextFont, .fore = kPale,
     .elide = true},
    {.name = "lbl_Class", .left = 6150, .top = 1155, .width = 1500, .height = 225, .caption = "Char Class",
     .font = kTextFont, .fore = kPale, .back = ui::kBlack},
    {.name = "lbl_CharClass", .left = 6150, .top = 1410, .width = 1500, .height = 225, .font = kTextFont,
     .fore = kPale, .back = ui::kBlack},
    {.name = "lbl_Level", .left = 6150, .top = 1830, .width = 1500, .height = 225, .caption = "Level",
     .font = kTextFont, .fore = kPale, .back = ui::kBlack},
    {.name = "lbl_CharLevel", .left = 6150, .top = 2085, .width = 1500, .height = 225, .font = kTextFont,
     .fore = kPale, .back = ui::kBlack},
    {.name = "Image2", .kind = Kind::Picture, .left = 4815, .top = 2640, .width = 1470, .height = 405,
     .picture = "button_backdrop"},
    {.name = "lbl_Cancel", .left = 4830, .top = 2700, .width = 1470, .height = 285, .caption = "Cancel",
     .font = kButtonFont, .fore = kNormal, .alignment = ui::vbCenter},
    {.name = "Image1", .kind = Kind::Picture, .left = 6315, .top = 2640, .width = 1470, .height = 405,
     .picture = "button_backdrop"},
    {.name = "lbl_OpenFile", .left = 6330, .top = 2700, .width = 1470, .height = 285, .caption = "OPen",
     .font = kButtonFont, .fore = kNormal, .alignment = ui::vbCenter},
};
// clang-format on

// clang-format off
const FileListSpec kLists[] = {
    {.name = "dlb_Drive", .kind = FileListSpec::Kind::Drive, .left = 735, .top = 525, .width = 2415, .height = 315,
     .fore = kPale, .back = ui::kBlack, .font = kTextFont},
    {.name = "dir_Directory", .kind = FileListSpec::Kind::Folder, .left = 735, .top = 930, .width = 2415,
     .height = 1890, .fore = kPale, .back = ui::kBlack, .font = kTextFont},
    {.name = "flb_Files", .kind = FileListSpec::Kind::File, .left = 3225, .top = 570, .width = 2490, .height = 1980,
     .fore = kPale, .back = ui::kBlack, .font = kTextFont, .pattern = "*.txt"},
};
// clang-format on

constexpr const char* kInvalidTitle = "Invalid File Format";
// These fill the class and level captions, which together read "Invalid File". The first is also
// the mark lbl_OpenFile_Click looks for, so previewPlan and that handler must keep using the same
// constant.
constexpr const char* kInvalidClass = "Invalid";
constexpr const char* kInvalidLevel = "File";
constexpr const char* kUnreadableTitle = "Cannot Read File";

}  // namespace

// Stops at the first level line, so class lines after it count for nothing. With the lines "Class:
// A", "Class: B", "Level: 5", "Class: C" the class text comes from the second and the level text
// from the third. Neither text is checked here against real classes or numbers.
PlanPreview previewPlan(std::string_view bytes) {
    PlanPreview p;
    for (const std::string& line : splitPlanLines(bytes)) {
        if (lineHas(line, CF::classMarker)) p.charClass = lineValue(line, CF::classValueAt);
        if (lineHas(line, CF::levelMarker)) {
            p.charLevel = lineValue(line, CF::levelValueAt);
            return p;
        }
    }
    // Reached only without a level line: a class text found by then is returned with an empty
    // level, and without one the file counts as invalid.
    if (p.charClass.empty()) return {kInvalidClass, kInvalidLevel};
    return p;
}

// The tables must be built before get looks the controls up, and the pointers must be set before
// lists() is first called, because it dereferences three of them. The start folder is therefore
// shown last, with the handlers already in place. Sizes are in twips, 15 to a pixel: 8280 by 3450
// matches the 552 by 230 of the background picture.
FileOpenForm::FileOpenForm() : ui::Form(kFileOpenName) {
    setSizeTwips(8280, 3450);
    setShowInTaskbar(false);
    setPicture(ui::pictureFor("open_background", QSize(552, 230)));
    ui::buildControls(*this, kControls);
    ui::buildFileLists(*this, kLists);

    dlb_Drive = &get<ui::DriveList>("dlb_Drive");
    dir_Directory = &get<ui::DirList>("dir_Directory");
    flb_Files = &get<ui::FileList>("flb_Files");
    lbl_FileName = &get<ui::Label>("lbl_FileName");
    lbl_Class = &get<ui::Label>("lbl_Class");
    lbl_CharClass = &get<ui::Label>("lbl_CharClass");
    lbl_Level = &get<ui::Label>("lbl_Level");
    lbl_CharLevel = &get<ui::Label>("lbl_CharLevel");
    lbl_Cancel = &get<ui::Label>("lbl_Cancel");
    lbl_OpenFile = &get<ui::Label>("lbl_OpenFile");

    dlb_Drive->Change = [this] { dlb_Drive_Change(); };
    dir_Directory->Change = [this] { dir_Directory_Change(); };
    flb_Files->ListClick = [this] { flb_Files_Click(); };
    flb_Files->ListDblClick = [this] { flb_Files_DblClick(); };
    lbl_OpenFile->Click = [this] { lbl_OpenFile_Click(); };
    lbl_Cancel->Click = [this] { lbl_Cancel_Click(); };
    // A close request counts as Cancel, so the start window comes back then too.
    onCloseRequest = [this] { lbl_Cancel_Click(); };
    // One handler serves all three lists, so Esc works in whichever of them gets the key.
    auto esc = [this](int& keyAscii) { lists_KeyPress(keyAscii); };
    dlb_Drive->KeyPress = esc;
    dir_Directory->KeyPress = esc;
    flb_Files->KeyPress = esc;
    lbl_OpenFile->MouseMove = [this](int, int, float, float) { lbl_OpenFile_MouseMove(); };
    lbl_Cancel->MouseMove = [this](int, int, float, float) { lbl_Cancel_MouseMove(); };
    MouseMove = [this](int, int, float, float) { Form_MouseMove(); };

    lists().showStartFolder();
}

// Made anew on each call and dropped afterwards, so the form keeps nothing in it between events.
ui::FileDialogLists FileOpenForm::lists() { return {*dlb_Drive, *dir_Directory, *flb_Files}; }

void FileOpenForm::dlb_Drive_Change() { lists().driveChanged(); }

// The preview stays: it is the file clicked last, wherever the lists are now.
void FileOpenForm::dir_Directory_Change() { lists().folderChanged(); }

void FileOpenForm::flb_Files_Click() {
    const std::string name = flb_Files->FileName();
    if (name.empty()) return;
    lbl_FileName->setCaption(name);
    // Cleared before the file is opened, so the name of an unreadable file does not stand beside
    // the class and level of the one clicked before.
    lbl_CharClass->setCaption("");
    lbl_CharLevel->setCaption("");
    QFile file(QString::fromStdString(flb_Files->filePath()));
    if (!file.open(QIODevice::ReadOnly)) {
        ui::MsgBox("The file " + name + " cannot be read:\r\n" + file.errorString().toStdString(), ui::vbOKOnly,
                   kUnreadableTitle, this);
        return;
    }
    // No plan comes near this size, and the reader refuses anything larger:
    // the preview looks no further than a plan could reach.
    const QByteArray bytes = file.read(qint64(CF::maxBytes) + 1);
    // At most 1048577 bytes arrive here. Their length is passed along, so a zero byte does not cut
    // the view short, and the preview holds strings of its own that do not depend on the buffer.
    const PlanPreview p = previewPlan(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    lbl_CharClass->setCaption(p.charClass);
    lbl_CharLevel->setCaption(p.charLevel);
}

// Skips the test for "Invalid" that lbl_OpenFile_Click makes; here a refusal comes from
// LoadCharacter alone.
void FileOpenForm::flb_Files_DblClick() { openSelected(); }

void FileOpenForm::lbl_OpenFile_Click() {
    lbl_OpenFile->setForeColor(kNormal);
    lbl_Cancel->setForeColor(kNormal);
    if (flb_Files->FileName().empty()) return;
    // The caption still holds what the last click found. It is blank after a failed read, which
    // does not count as invalid, so such a file goes on to the reader.
    if (lbl_CharClass->Caption() == kInvalidClass) {
        ui::MsgBox(flb_Files->FileName() + " is an invalid Skillwright file.  Please try again.", ui::vbOKOnly,
                   kInvalidTitle, this);
        return;
    }
    openSelected();
}

void FileOpenForm::openSelected() {
    const std::string path = flb_Files->filePath();
    if (path.empty()) return;
    // The reader shows the class window; a file it refuses keeps this dialog
    // on screen, so the program never runs without a window. Its refusal
    // belongs to this dialog: a box of its own would count as the program's
    // last window, and closing it would end the program.
    if (LoadCharacter(path, lbl_CharClass->Caption(), this)) ui::Forms::unload(formName());
}

void FileOpenForm::lbl_Cancel_Click() {
    lbl_OpenFile->setForeColor(kNormal);
    lbl_Cancel->setForeColor(kNormal);
    backToStartWindow();
}

void FileOpenForm::lists_KeyPress(int& keyAscii) {
    if (keyAscii != 27) return;
    // The parameter is a reference, so the caller sees 0 in place of Esc (27). Other keys pass
    // through unchanged.
    keyAscii = 0;
    backToStartWindow();
}

// The start window is shown before this one is unloaded, so the program is not left without a
// window in between. If no factory is registered for it, the dialog just closes.
void FileOpenForm::backToStartWindow() {
    if (ui::Forms::hasFactory("frm_MainSelect")) ui::Forms::get("frm_MainSelect").Show();
    ui::Forms::unload(formName());
}

// Each label's handler also dims the other, because the pointer can go from one to the other
// without a move over the form between them.
void FileOpenForm::lbl_OpenFile_MouseMove() {
    lbl_OpenFile->setForeColor(kHighlight);
    lbl_Cancel->setForeColor(kNormal);
}

void FileOpenForm::lbl_Cancel_MouseMove() {
    lbl_Cancel->setForeColor(kHighlight);
    lbl_OpenFile->setForeColor(kNormal);
}

void FileOpenForm::Form_MouseMove() {
    lbl_OpenFile->setForeColor(kNormal);
    lbl_Cancel->setForeColor(kNormal);
}

}  // namespace skw
