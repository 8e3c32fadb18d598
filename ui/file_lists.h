#pragma once
// The drive, folder and file lists of the program's own open and save
// dialogs. A change of drive is meant to move the folder list and a change
// of folder the file list; the dialogs make those links in their handlers.
// The lists never change the process's current folder.
//
// On this system a "drive" is the root of the file system or a mounted
// volume. Paths are absolute, use "/" and end without one, except the root.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <QFont>

#include "ui/control.h"
#include "ui/control_row.h"
#include "ui/controls.h"

class QComboBox;
class QListWidget;

namespace skw::ui {

// A volume the drive list offers.
struct DriveEntry {
    std::string root;   // where it is mounted: "/", "/media/usb"
    std::string label;  // its name, shown after the root; may be empty
};

using DriveSource = std::function<std::vector<DriveEntry>()>;
// Where the drive lists take their volumes from: the mounted volumes that
// are ready, the root first. Tests install a fixed list; a null source puts
// the system's back.
void setDriveSource(DriveSource source);
std::vector<DriveEntry> availableDrives();

// Whether the folder exists and its entries can be listed.
bool canListFolder(const std::string& path);

// Where a dialog's lists open: the process's current folder, or the home
// folder when that cannot be listed, or the root as a last resort.
std::string startFolder();

// The folder and a name in it, with exactly one "/" between them. The name
// is taken as it stands, whatever it holds.
std::string joinPath(const std::string& folder, const std::string& name);

// The messages the lists give for a drive or folder they cannot move to.
inline constexpr const char* kDriveNotReadyTitle = "Drive Not Ready";
inline constexpr const char* kFolderUnreadableTitle = "Folder Cannot Be Read";

// A drop-down of the drives.
class DriveList : public Control {
public:
    DriveList(Form& form, std::string name, int index, QWidget* parent, Place place);

    // The root of the chosen drive; empty when none is chosen.
    std::string Drive() const;
    // Shows the drive that holds `path` (the longest root it lies under),
    // without running Change.
    void setDrive(const std::string& path);

    int ListCount() const;
    std::string List(int index) const;  // the root of the row; empty outside the list
    int ListIndex() const;
    // As the user's pick does: a drive that cannot be read is reported and
    // the list stays where it was; another drive runs Change.
    void choose(int index);

    void setColors(std::uint32_t fore, std::uint32_t back);
    void setFont(const QFont& font);
    QComboBox* qcombo() const;

    std::function<void()> Change;

private:
    void fill();
    std::vector<DriveEntry> drives_;
    int chosen_ = -1;
};

// The current folder as a way down from the top: one row for each folder
// from the root ("/") to the current one, which shows open and is selected,
// then the current folder's subfolders by name, one step further in. A
// double click or Enter on any row moves there.
class DirList : public Control {
public:
    DirList(Form& form, std::string name, int index, QWidget* parent, Place place);

    const std::string& Path() const { return path_; }
    // Lists the folder and runs Change when the path is a new one. A folder
    // that cannot be listed changes nothing and gives false; the caller
    // decides what to say.
    bool setPath(const std::string& path);

    int ListCount() const;
    std::string List(int index) const;     // the row's text: "/" for the root, else the folder's name
    std::string rowPath(int index) const;  // the folder the row stands for; empty outside the list
    int rowLevel(int index) const;         // how far in the row is drawn: 0 for the root; -1 outside
    int currentRow() const;                // the row of the current folder
    int ListIndex() const;                 // the selected row, -1 when none
    void setListIndex(int index);
    // As the user's double click does: moves to the row's folder, or reports
    // that it cannot be read and stays.
    void open(int index);

    void setColors(std::uint32_t fore, std::uint32_t back);
    void setFont(const QFont& font);
    QListWidget* qlist() const;

    std::function<void()> Change;

private:
    std::string path_;
    int currentRow_ = -1;
};

// The files of a folder whose names match the pattern, by name.
class FileList : public Control {
public:
    FileList(Form& form, std::string name, int index, QWidget* parent, Place place);

    const std::string& Path() const { return path_; }
    // Lists the folder (again, when it is the same one); nothing is selected
    // afterwards. A folder that cannot be listed changes nothing and gives false.
    bool setPath(const std::string& path);
    // One or more patterns separated by ";", matched case-sensitively
    // ("*.txt" lists plan.txt, not plan.TXT). Lists the folder again.
    const std::string& Pattern() const { return pattern_; }
    void setPattern(const std::string& pattern);

    int ListCount() const;
    std::string List(int index) const;
    int ListIndex() const;  // the selected row, -1 when none
    // Selects a row without running ListClick; -1 clears the selection.
    void setListIndex(int index);
    // The selected file's name, and its full path; empty when none is selected.
    std::string FileName() const;
    std::string filePath() const;

    void setColors(std::uint32_t fore, std::uint32_t back);
    void setFont(const QFont& font);
    QListWidget* qlist() const;

    // The user selected a file, by the mouse or the arrow keys.
    std::function<void()> ListClick;
    // The user double-clicked a file.
    std::function<void()> ListDblClick;

private:
    void fill();
    std::string path_;
    std::string pattern_ = "*";
    bool quiet_ = false;               // the program, not the user, is changing the rows
    bool clickedBySelection_ = false;  // this click already ran ListClick through the selection
};

// One list of a dialog's table, in twips like the rest of it.
struct FileListSpec {
    enum class Kind { Drive, Folder, File };
    const char* name;
    Kind kind;
    int left = 0, top = 0, width = 0, height = 0;
    std::uint32_t fore = 0x000000, back = 0xFFFFFF;
    FontSpec font{};
    const char* pattern = "*";  // the file list's
};

// Builds the lists on the form, in table order; the form owns them. They
// start empty: the dialog moves them to its start folder.
void buildFileLists(Form& form, std::span<const FileListSpec> table);

// A dialog's drive, folder and file lists, kept in step the same way in
// every dialog. The dialog's own change handlers call these.
struct FileDialogLists {
    DriveList& drive;
    DirList& folder;
    FileList& files;

    // Every opening starts from startFolder(), never from the folder used
    // last; the folder list's move moves the file list too.
    void showStartFolder() const;
    // The drive list only offers a drive it could read; should it have gone
    // since, the drive list shows the folder's drive again.
    void driveChanged() const;
    // The folder list reaches up past a volume's top, so the drive list
    // follows it.
    void folderChanged() const;
};

}  // namespace skw::ui
