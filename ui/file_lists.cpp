/*
 * Turns a path into what the three lists show and carries the user's picks from one list to the
 * next. Incoming paths are made absolute and clean, and a folder must pass canListFolder before
 * the folder or file list changes its rows. A move of the folder list runs its Change, from which
 * a dialog's handler calls folderChanged to move the file list and the drive shown. The circle
 * ends there, because setDrive runs no handler and DirList::setPath runs Change just for a new
 * path. Drive lists read the one process-wide drive source while being constructed, so a
 * replacement has to be set before they are built.
 */
#include "ui/file_lists.h"
#include "ui/list_rows.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStorageInfo>
#include <QStyledItemDelegate>

#include "ui/folder_icons.h"
#include "ui/fonts.h"
#include "ui/form.h"
#include "ui/services.h"
#include "ui/text.h"
#include "ui/twips.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace skw::ui {

namespace {

// Built at first use and shared by all drive lists. While it holds an empty function,
// availableDrives asks the system.
DriveSource& driveSource() {
    static DriveSource source;
    return source;
}

// The root stays in front whatever the sorting of the rest. Mounts at "/media/usb", "/" and
// "/boot" come out as "/", "/boot", "/media/usb".
std::vector<DriveEntry> systemDrives() {
    std::vector<DriveEntry> out;
    const QStorageInfo root = QStorageInfo::root();
    out.push_back({root.rootPath().toStdString(), root.name().toStdString()});
    std::vector<DriveEntry> others;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        const std::string r = v.rootPath().toStdString();
        // The mounted volumes include the root too, which already stands first.
        if (r == out.front().root) continue;
        // One mount point can be reported more than once; the first report gives the row and its
        // label.
        if (std::any_of(others.begin(), others.end(), [&](const DriveEntry& d) { return d.root == r; })) continue;
        others.push_back({r, v.name().toStdString()});
    }
    std::sort(others.begin(), others.end(), [](const DriveEntry& a, const DriveEntry& b) { return a.root < b.root; });
    out.insert(out.end(), others.begin(), others.end());
    return out;
}

// Resolves a relative path against the process's current folder, so an empty path becomes that
// folder. "/srv/a/../b/" becomes "/srv/b". Symbolic links are kept as written, so the rows show
// the way the user took.
std::string absoluteClean(const std::string& path) {
    return QDir::cleanPath(QDir(qs(path)).absolutePath()).toStdString();
}

// Whether `path` is `root` or lies inside it.
bool liesUnder(const std::string& path, const std::string& root) {
    if (root.empty() || path.compare(0, root.size(), root) != 0) return false;
    // A shared beginning is not enough: "/media/usb2" starts with "/media/usb", but its character
    // 10 is "2", not "/", so it lies outside. A root ending in "/" needs no further separator. The
    // size test comes first, so the index is used just when the path is longer than the root.
    return path.size() == root.size() || root.back() == '/' || path[root.size()] == '/';
}

// The folder and file lists never scroll sideways.
QListWidget* newList(QWidget* parent) {
    QListWidget* l = newListWidget(parent);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}

QWidget* parentOr(Form& form, QWidget* parent) { return parent ? parent : &form; }

// What a folder list row holds besides its text.
constexpr int kPathRole = Qt::UserRole;
// Both the delegate's indent and rowLevel read this, so the drawn depth and the reported one
// agree.
constexpr int kLevelRole = Qt::UserRole + 1;

// Each level of a folder list is drawn one step further in; a deep folder
// never pushes its names out of a narrow list.
class LevelIndent : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kStep = 8;  // pixels per level

    // Moves the left edge in a copy of the option, then leaves the drawing of icon and text to Qt.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        o.rect.setLeft(o.rect.left() + indent(index, option.rect.width()));
        QStyledItemDelegate::paint(p, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // Adds the same indent as paint, or the row would be measured too narrow for its shifted
        // text.
        s.rwidth() += indent(index, option.rect.width());
        return s;
    }

private:
    // The indent takes at most a third of the row. At level 5 the wanted 40 pixels become 30 in a
    // row 90 wide; level 3 keeps its 24. With no width known yet, the full indent is given.
    static int indent(const QModelIndex& index, int rowWidth) {
        const int wanted = index.data(kLevelRole).toInt() * kStep;
        return rowWidth > 0 ? std::min(wanted, rowWidth / 3) : wanted;
    }
};

// The folders from the root down to `path`, the root first.
std::vector<std::string> wayDown(const std::string& path) {
    // Climbs from the folder to its parents and turns the result round: "/srv/data" collects
    // "/srv/data", "/srv", "/" and returns them root first. The position in the result serves as
    // the row's level.
    std::vector<std::string> out;
    QString p = qs(path);
    while (true) {
        out.push_back(p.toStdString());
        if (QDir(p).isRoot()) break;
        const QString up = QFileInfo(p).absolutePath();
        // A path that is its own parent would keep the loop going for ever.
        if (up == p) break;
        p = up;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

QListWidgetItem* folderRow(const std::string& path, int level, bool open) {
    // The root has no file name, so its row shows the path itself.
    const QString name = QDir(qs(path)).isRoot() ? qs(path) : QFileInfo(qs(path)).fileName();
    auto* item = new QListWidgetItem(folderIcon(open), name);
    item->setData(kPathRole, qs(path));
    item->setData(kLevelRole, level);
    item->setToolTip(qs(path));
    // The open icon tells this to the eye alone; the description gives it to assistive technology.
    if (open) item->setData(Qt::AccessibleDescriptionRole, QStringLiteral("current folder"));
    return item;
}

}  // namespace

// Lists already built keep the drives they read in their constructor.
void setDriveSource(DriveSource source) { driveSource() = std::move(source); }

std::vector<DriveEntry> availableDrives() { return driveSource() ? driveSource()() : systemDrives(); }

// The answer holds for the moment of asking, so the lists ask just before they read a folder or
// accept a drive.
bool canListFolder(const std::string& path) {
    if (path.empty()) return false;
    const QFileInfo info(qs(path));
    if (!info.isDir() || !info.isReadable()) return false;
#ifdef Q_OS_UNIX
    // Reading a folder's entries also needs the right to pass through it.
    if (::access(QFile::encodeName(info.absoluteFilePath()).constData(), R_OK | X_OK) != 0) return false;
#endif
    return true;
}

std::string startFolder() {
    for (const QString& candidate : {QDir::currentPath(), QDir::homePath()}) {
        const std::string p = absoluteClean(candidate.toStdString());
        if (canListFolder(p)) return p;
    }
    // Given without the test the two candidates had to pass, so there is always a path to return.
    return QDir::rootPath().toStdString();
}

// The file list is reached through the folder list's Change, so the dialog's handlers must be in
// place before this call.
void FileDialogLists::showStartFolder() const {
    const std::string start = startFolder();
    drive.setDrive(start);
    folder.setPath(start);
}

void FileDialogLists::driveChanged() const {
    // On success the folder list's Change has already brought the other lists along. On failure
    // its path is unchanged, and that path gives the drive to go back to.
    if (!folder.setPath(drive.Drive())) drive.setDrive(folder.Path());
}

void FileDialogLists::folderChanged() const {
    files.setPath(folder.Path());
    // With "/media/usb" chosen, opening the row "/media" leaves that volume, and the drive shown
    // becomes "/".
    drive.setDrive(folder.Path());
}

// Looks just at the folder's last character: "/" and "etc" give "/etc", "/srv" and "etc" give
// "/srv/etc".
std::string joinPath(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// ---- DriveList ----

DriveList::DriveList(Form& form, std::string name, int index, QWidget* parent, Place place)
    : Control(form, std::move(name), index, new QComboBox(parentOr(form, parent)), MousePolicy::Native) {
    QComboBox* c = qcombo();
    c->setEditable(false);
    c->setFocusPolicy(Qt::StrongFocus);
    giveScrollBarLook(c->view());
    move(place.left, place.top, place.width, place.height);
    fill();
    // Qt sends activated for the user's picks, even of the row already shown, and not for
    // setCurrentIndex. Setting the row from code therefore never comes back into choose.
    QObject::connect(c, &QComboBox::activated, c, [this](int row) { choose(row); });
}

QComboBox* DriveList::qcombo() const { return static_cast<QComboBox*>(widget()); }

// The combo's rows and drives_ are filled in the same order, so one index serves both; chosen_
// relies on that.
void DriveList::fill() {
    drives_ = availableDrives();
    QComboBox* c = qcombo();
    const QSignalBlocker quiet(c);
    c->clear();
    for (const DriveEntry& d : drives_) {
        // A label is shown when it adds something, as in "/media/usb [BACKUP]"; an empty one or
        // one equal to the root is left out.
        const bool named = !d.label.empty() && d.label != d.root;
        c->addItem(qs(named ? d.root + " [" + d.label + "]" : d.root));
    }
    chosen_ = -1;
    // Adding the first item makes a combo box select it, so the selection is cleared after filling
    // to match chosen_.
    c->setCurrentIndex(-1);
}

std::string DriveList::Drive() const { return chosen_ >= 0 ? drives_[std::size_t(chosen_)].root : std::string(); }

void DriveList::setDrive(const std::string& path) {
    const std::string p = absoluteClean(path);
    int best = -1;
    for (int i = 0; i < int(drives_.size()); ++i) {
        const std::string& root = drives_[std::size_t(i)].root;
        // For "/media/usb/a" both "/" and "/media/usb" match, and the longer root wins. When no
        // root matches, best stays -1 and the combo shows no drive.
        if (liesUnder(p, root) && (best < 0 || root.size() > drives_[std::size_t(best)].root.size())) best = i;
    }
    chosen_ = best;
    const QSignalBlocker quiet(qcombo());
    qcombo()->setCurrentIndex(best);
}

int DriveList::ListCount() const { return int(drives_.size()); }

std::string DriveList::List(int index) const {
    return index >= 0 && index < ListCount() ? drives_[std::size_t(index)].root : std::string();
}

int DriveList::ListIndex() const { return chosen_; }

void DriveList::choose(int index) {
    // After a user's pick the combo already shows the new row, so even a refused index has to set
    // it back to chosen_.
    if (index < 0 || index >= ListCount() || index == chosen_) {
        const QSignalBlocker quiet(qcombo());
        qcombo()->setCurrentIndex(chosen_);
        return;
    }
    const std::string& root = drives_[std::size_t(index)].root;
    if (!canListFolder(root)) {
        {
            // The combo is put back before the message opens, so the user reads it with the old
            // drive showing. The inner block ends the signal blocking before the message box runs.
            const QSignalBlocker quiet(qcombo());
            qcombo()->setCurrentIndex(chosen_);
        }
        MsgBox("The drive " + root + " is not ready or cannot be read.", vbOKOnly, kDriveNotReadyTitle, &form());
        return;
    }
    // Set before Change runs, because the handler reads the new root through Drive().
    chosen_ = index;
    {
        const QSignalBlocker quiet(qcombo());
        // Needed when code calls choose; after a user's pick the combo is there already.
        qcombo()->setCurrentIndex(index);
    }
    if (Change) Change();
}

void DriveList::setColors(std::uint32_t fore, std::uint32_t back) {
    setListColours(qcombo(), fore, back);
    // The drop-down part is a view of its own and needs the colours separately.
    if (QAbstractItemView* view = qcombo()->view()) setListColours(view, fore, back);
}

void DriveList::setFont(const QFont& f) { qcombo()->setFont(f); }

// ---- DirList ----

DirList::DirList(Form& form, std::string name, int index, QWidget* parent, Place place)
    : Control(form, std::move(name), index, newList(parentOr(form, parent)), MousePolicy::Native) {
    move(place.left, place.top, place.width, place.height);
    QListWidget* l = qlist();
    // The list does not take ownership of a delegate set on it; making the list its parent has it
    // deleted along with the list.
    l->setItemDelegate(new LevelIndent(l));
    l->setIconSize(kFolderIconSize);
    // Enter and a double click activate a row.
    QObject::connect(l, &QListWidget::itemActivated, l, [this](QListWidgetItem* item) { open(qlist()->row(item)); });
}

QListWidget* DirList::qlist() const { return static_cast<QListWidget*>(widget()); }

bool DirList::setPath(const std::string& path) {
    const std::string p = absoluteClean(path);
    // Tested before the rows are cleared, so a refused folder leaves rows, path and selection as
    // they were.
    if (!canListFolder(p)) return false;
    const QDir dir(qs(p));
    // Hidden folders are left out, as the filter does not ask for them.
    const QStringList folders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    QListWidget* l = qlist();
    l->clear();
    const std::vector<std::string> way = wayDown(p);
    // For "/srv/data" the way has three rows at levels 0, 1 and 2, the last one open. Its
    // subfolders follow at level 3, and currentRow_ becomes 2.
    for (std::size_t i = 0; i < way.size(); ++i) l->addItem(folderRow(way[i], int(i), i + 1 == way.size()));
    for (const QString& f : folders) l->addItem(folderRow(joinPath(p, f.toStdString()), int(way.size()), false));
    currentRow_ = int(way.size()) - 1;
    // Where the list stands is what the user looks for first.
    l->setCurrentRow(currentRow_);
    l->scrollToItem(l->item(currentRow_), QAbstractItemView::PositionAtCenter);
    l->setToolTip(qs(p));
    l->setAccessibleDescription(qs(p));
    // Compared before path_ is overwritten. Change comes last, when rows, selection and path
    // agree, so a handler may query the list or move it again.
    const bool moved = p != path_;
    path_ = p;
    if (moved && Change) Change();
    return true;
}

int DirList::ListCount() const { return qlist()->count(); }
std::string DirList::List(int index) const { return rowText(qlist(), index); }

std::string DirList::rowPath(int index) const {
    // An index past the end gives a null item from Qt, which leads to the empty result.
    const QListWidgetItem* item = index >= 0 ? qlist()->item(index) : nullptr;
    return item ? item->data(kPathRole).toString().toStdString() : std::string();
}

int DirList::rowLevel(int index) const {
    const QListWidgetItem* item = index >= 0 ? qlist()->item(index) : nullptr;
    return item ? item->data(kLevelRole).toInt() : -1;
}

// Stays on the current folder's row while the arrow keys move the selection; ListIndex follows the
// selection.
int DirList::currentRow() const { return currentRow_; }
int DirList::ListIndex() const { return selectedRow(qlist()); }
void DirList::setListIndex(int index) { selectRow(qlist(), index); }

void DirList::open(int index) {
    // Kept as a copy, since setPath deletes the row it came from. Opening the current folder's own
    // row lists it again without running Change.
    const std::string target = rowPath(index);
    if (target.empty()) return;
    if (!setPath(target))
        MsgBox("The folder " + target + " cannot be read.", vbOKOnly, kFolderUnreadableTitle, &form());
}

void DirList::setColors(std::uint32_t fore, std::uint32_t back) { setListColours(qlist(), fore, back); }
void DirList::setFont(const QFont& f) { qlist()->setFont(f); }

// ---- FileList ----

FileList::FileList(Form& form, std::string name, int index, QWidget* parent, Place place)
    : Control(form, std::move(name), index, newList(parentOr(form, parent)), MousePolicy::Native) {
    move(place.left, place.top, place.width, place.height);
    QListWidget* l = qlist();
    QObject::connect(l, &QListWidget::itemSelectionChanged, l, [this] {
        // Passes over changes made by the program and a selection that has just become empty.
        if (quiet_ || ListIndex() < 0) return;
        // A selection by arrow key sets this too, with no itemClicked to clear it; the reset at
        // the next mouse press keeps it from swallowing that click.
        clickedBySelection_ = true;
        if (ListClick) ListClick();
    });
    // A click on the file already selected changes no selection, yet it is a
    // click all the same: it takes the file's name or preview again.
    // The press reaches this before the list changes its selection.
    MouseDown = [this](int, int, float, float) { clickedBySelection_ = false; };
    // Arrives after any selection change of the same click. On a new file the selection has
    // already run ListClick and the flag stops a second run; on the selected file the flag is
    // still false, and ListClick runs here.
    QObject::connect(l, &QListWidget::itemClicked, l, [this](QListWidgetItem*) {
        const bool already = clickedBySelection_;
        clickedBySelection_ = false;
        if (!already && ListIndex() >= 0 && ListClick) ListClick();
    });
    // Enter does not run ListDblClick, unlike the folder list, where it activates a row.
    QObject::connect(l, &QListWidget::itemDoubleClicked, l, [this](QListWidgetItem*) {
        if (ListIndex() >= 0 && ListDblClick) ListDblClick();
    });
}

QListWidget* FileList::qlist() const { return static_cast<QListWidget*>(widget()); }

bool FileList::setPath(const std::string& path) {
    const std::string p = absoluteClean(path);
    if (!canListFolder(p)) return false;
    // Stored before fill, which reads the folder from path_. There is no comparison with the old
    // path, so a repeated call picks up files added or removed since.
    path_ = p;
    fill();
    return true;
}

void FileList::setPattern(const std::string& pattern) {
    pattern_ = pattern;
    // Before the first setPath there is no folder, and Qt would take the empty path as the
    // process's current one.
    if (!path_.empty()) fill();
}

void FileList::fill() {
    QDir dir(qs(path_));
    // "*.txt;*.log" gives two filters, and a file matching either is listed. Empty parts are
    // dropped; a pattern with nothing else leaves no filter, so names are not restricted.
    dir.setNameFilters(qs(pattern_).split(u';', Qt::SkipEmptyParts));
    dir.setFilter(QDir::Files | QDir::CaseSensitive);
    dir.setSorting(QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    QListWidget* l = qlist();
    // Clearing the rows can change the selection, which would otherwise reach ListClick as if the
    // user had done it.
    quiet_ = true;
    l->clear();
    l->addItems(dir.entryList());
    l->setCurrentItem(nullptr);
    quiet_ = false;
}

int FileList::ListCount() const { return qlist()->count(); }
std::string FileList::List(int index) const { return rowText(qlist(), index); }
int FileList::ListIndex() const { return selectedRow(qlist()); }

void FileList::setListIndex(int index) {
    quiet_ = true;
    selectRow(qlist(), index);
    quiet_ = false;
}

std::string FileList::FileName() const { return List(ListIndex()); }

std::string FileList::filePath() const {
    const std::string name = FileName();
    // Without a selection, joining would give the folder with a trailing "/" instead of an empty
    // path.
    return name.empty() ? std::string() : joinPath(path_, name);
}

void FileList::setColors(std::uint32_t fore, std::uint32_t back) { setListColours(qlist(), fore, back); }
void FileList::setFont(const QFont& f) { qlist()->setFont(f); }

// ---- table ----

void buildFileLists(Form& form, std::span<const FileListSpec> table) {
    for (const FileListSpec& s : table) {
        const Place place{s.left, s.top, s.width, s.height};
        // A null family means the table sets no font, and the list keeps the one it has.
        const QFont f = s.font.family ? font(s.font) : QFont();
        // The setters are called on the concrete type inside each case; just the finished control
        // is handed on through the base pointer.
        std::unique_ptr<Control> made;
        switch (s.kind) {
            case FileListSpec::Kind::Drive: {
                auto d = std::make_unique<DriveList>(form, s.name, -1, &form, place);
                if (s.font.family) d->setFont(f);
                d->setColors(s.fore, s.back);
                made = std::move(d);
                break;
            }
            case FileListSpec::Kind::Folder: {
                auto d = std::make_unique<DirList>(form, s.name, -1, &form, place);
                if (s.font.family) d->setFont(f);
                d->setColors(s.fore, s.back);
                made = std::move(d);
                break;
            }
            case FileListSpec::Kind::File: {
                auto l = std::make_unique<FileList>(form, s.name, -1, &form, place);
                if (s.font.family) l->setFont(f);
                l->setColors(s.fore, s.back);
                // No folder is set yet, so this stores the pattern without listing anything; a
                // null pattern lists as "*".
                l->setPattern(s.pattern ? s.pattern : "*");
                made = std::move(l);
                break;
            }
        }
        form.own(std::move(made));
    }
}

}  // namespace skw::ui
