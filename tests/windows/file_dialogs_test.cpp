// The open and save dialogs and their drive, folder and file lists, driven
// in a temporary folder that the process has as its current folder.

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "files/file_open_form.h"
#include "files/file_save_form.h"
#include "files/plan_io.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/fakes.h"
#include "ui/file_lists.h"
#include "ui/twips.h"

namespace skw {
namespace {

using testing::click;
using testing::hover;
using testing::key;

// A level 3 Necromancer with two skill lines. The open tests count on exactly these two rows and
// on two level-ups, from level 1 to 3.
const std::string kPlan =
    "bone\r\nClass: Necromancer\r\nLevel: 3\r\nClvl 2 Slvl 1: Teeth\r\nClvl 3 Slvl 1: Bone Armor\r\n";

class FileDialogs : public testing::WindowTest {
protected:
    void SetUp() override {
        // The base comes first, since it clears the registry and installs the doubles that the
        // dialogs will use.
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Paths are compared as plain strings below. The temporary folder may be reached through a
        // symbolic link, so it is resolved once here and every expected path is built from the
        // result.
        root = QDir(dir.path()).canonicalPath().toStdString();
        // Kept so that TearDown can leave the temporary folder before the member that owns it is
        // destroyed and removes it.
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(root)));
        // Three drives: "/" holds every folder, the test's own folder is a longer root inside it,
        // and "no-medium" is a path that is not created, which plays a drive that cannot be read.
        // The lambda captures the fixture, so it has to be taken away again in TearDown.
        ui::setDriveSource([this] {
            return std::vector<ui::DriveEntry>{{"/", ""}, {root, "Plans"}, {root + "/no-medium", "Empty"}};
        });
    }
    void TearDown() override {
        // The windows are unloaded while the drive source still stands; after that the source,
        // which points into this fixture, is dropped.
        WindowTest::TearDown();
        ui::setDriveSource(nullptr);
        QDir::setCurrent(previousFolder);
    }

    std::string in(const std::string& name) const { return ui::joinPath(root, name); }
    static void write(const std::string& path, const std::string& bytes) {
        QFile f(QString::fromStdString(path));
        // A failed assertion leaves just this helper, not the test that called it, though the test
        // is still marked as failed. The file is opened without text mode, so CR LF pairs are
        // written as given.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), qint64(bytes.size()));
    }
    static std::string bytesOf(const std::string& path) {
        QFile f(QString::fromStdString(path));
        // A marker rather than an empty string, so that a missing file differs from an empty one.
        if (!f.open(QIODevice::ReadOnly)) return "<missing>";
        return f.readAll().toStdString();
    }
    void makeFolder(const std::string& name) const {
        // mkpath makes the folders in between too, so "Builds/old" creates both, and it also
        // succeeds when the folder is already there.
        ASSERT_TRUE(QDir(QString::fromStdString(root)).mkpath(QString::fromStdString(name)));
    }
    std::vector<std::string> filesHere() const {
        std::vector<std::string> out;
        // Hidden files are included, so that a file written under a name such as ".txt" would be
        // noticed.
        for (const QString& n : QDir(QString::fromStdString(root)).entryList(QDir::Files | QDir::Hidden))
            out.push_back(n.toStdString());
        return out;
    }

    template <class List>
    static std::vector<std::string> rows(const List& l) {
        std::vector<std::string> out;
        for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.List(i));
        return out;
    }
    // The folder list's rows from the root down to `path`: "/", then each
    // folder's name; `below` are the subfolders listed after them.
    static std::vector<std::string> wayDownTo(const std::string& path, std::vector<std::string> below = {}) {
        std::vector<std::string> out{"/"};
        // "/tmp/ab" gives "/", "tmp", "ab": the empty part in front of the leading slash is
        // skipped, and the root is put in by hand above.
        for (const QString& part : QString::fromStdString(path).split(u'/', Qt::SkipEmptyParts))
            out.push_back(part.toStdString());
        out.insert(out.end(), below.begin(), below.end());
        return out;
    }
    static int rowOfPath(const ui::DirList& l, const std::string& path) {
        // Searches by full path, because a bare name may occur more than once among the folders
        // above and below.
        for (int i = 0; i < l.ListCount(); ++i)
            if (l.rowPath(i) == path) return i;
        ADD_FAILURE() << path << " is not listed";
        return -1;
    }
    template <class List>
    static int rowOf(const List& l, const std::string& text) {
        for (int i = 0; i < l.ListCount(); ++i)
            if (l.List(i) == text) return i;
        // Records the failure without ending the test; the caller carries on with row -1.
        ADD_FAILURE() << text << " is not listed";
        return -1;
    }

    // The mouse on a row of a list, as the user uses it.
    static QPoint rowCentre(QListWidget* l, int row) {
        // A row outside the visible part would have its centre outside the viewport, and the click
        // would miss it.
        l->scrollToItem(l->item(row));
        return l->visualItemRect(l->item(row)).center();
    }
    static void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        // The button stays the left one for press and release alike; `buttons` is what is held
        // after the event, so releases pass none.
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static void clickRow(QListWidget* l, int row) {
        const QPoint at = rowCentre(l, row);
        // An item view takes its mouse input through its viewport, so the events go there and not
        // to the list widget itself.
        mouse(l->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(l->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    static void doubleClickRow(QListWidget* l, int row) {
        // A real double click arrives as press, release, double click, release. The plain click
        // first therefore selects the row, as it would for a user.
        clickRow(l, row);
        // Worked out again, since the first click may have scrolled the list.
        const QPoint at = rowCentre(l, row);
        mouse(l->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        mouse(l->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    void clickFile(ui::FileList& l, const std::string& name) { clickRow(l.qlist(), rowOf(l, name)); }
    void doubleClickFile(ui::FileList& l, const std::string& name) { doubleClickRow(l.qlist(), rowOf(l, name)); }
    // The first row with this name is taken, and the folders above are listed before the
    // subfolders, so the name must not also occur on the way down.
    void enterFolder(ui::DirList& l, const std::string& name) { doubleClickRow(l.qlist(), rowOf(l, name)); }
    // Goes by path, which also reaches the folders above the current one without doubt about equal
    // names.
    void goTo(ui::DirList& l, const std::string& path) { doubleClickRow(l.qlist(), rowOfPath(l, path)); }

    // Loads the window if it is not there yet. Tests that expect it to be absent ask loaded()
    // first, because calling this would bring it into being.
    SkillTreeForm& necro() { return ui::Forms::get<SkillTreeForm>("frm_NecroSkill"); }
    // The drive, folder and file lists of a freshly loaded open or save dialog.
    struct DialogLists {
        ui::DriveList& drive;
        ui::DirList& folders;
        ui::FileList& files;
    };
    static DialogLists dialogLists(bool save) {
        // Both dialogs name their three lists alike, so the lists are fetched by name from the
        // base form and one body serves both.
        ui::Form& f = save ? static_cast<ui::Form&>(ui::Forms::get(kFileSaveName)) : ui::Forms::get(kFileOpenName);
        return {f.get<ui::DriveList>("dlb_Drive"), f.get<ui::DirList>("dir_Directory"),
                f.get<ui::FileList>("flb_Files")};
    }

    FileOpenForm& openDialog() {
        auto& d = ui::Forms::get<FileOpenForm>(kFileOpenName);
        d.Show();
        return d;
    }
    // A Necromancer with one point in Teeth, then SAVE with the dialog
    // handed to `act` while it shows.
    void saveWith(const std::function<void(FileSaveForm&)>& act) {
        necro().Show();
        // Several tests call this in a loop while the skill window stays loaded. The point is
        // spent just when there is none yet, so the plan to save is the same in every round.
        if (necro().lb_SkillsPerLevel->ListCount() == 0) click(necro().get<ui::Picture>("img_NecroBonePoison", 0));
        // The cast to a reference throws if the window shown is not the save dialog. The callback
        // is copied into the stored function.
        fakes->modal->whileShown = [act](ui::Form& f) { act(dynamic_cast<FileSaveForm&>(f)); };
        // The modal double shows the form, runs the callback and returns, so `act` has finished
        // when this line has. Unlike a real modal window it does not wait for the dialog to close:
        // an `act` that leaves it open finds it still loaded afterwards.
        necro().lbl_Save_Click();
        fakes->modal->whileShown = nullptr;
    }
    static bool loaded(const char* name) { return ui::Forms::isLoaded(name); }

    QTemporaryDir dir;
    std::string root;
    QString previousFolder;
};

// ---- the lists ----

TEST_F(FileDialogs, ListsOpenInTheCurrentFolderWithOnlyTxtFiles) {
    makeFolder("Builds");
    makeFolder("archive");
    // A folder with a matching name: it has to turn up among the folders and stay out of the file
    // list.
    makeFolder("d.txt");
    makeFolder(".hidden");
    // Of these seven files just "A.txt" and "b.txt" may be listed. "plan.TXT" shows that the
    // pattern minds case, "old.txt.bak" and "txt" that the ending has to be exactly ".txt", and
    // ".secret.txt" that hidden files are left out.
    for (const char* n : {"b.txt", "A.txt", "plan.TXT", "notes.text", "old.txt.bak", "txt", ".secret.txt"})
        write(in(n), "x");

    for (bool save : {false, true}) {
        // Nothing may remain from the round before, since both dialogs are tested in their freshly
        // opened state.
        ui::Forms::unloadAll();
        auto [drive, folders, files] = dialogLists(save);
        EXPECT_EQ(drive.Drive(), root) << "the longest root holding the folder";
        EXPECT_EQ(rows(drive), (std::vector<std::string>{"/", root, root + "/no-medium"}));
        EXPECT_EQ(folders.Path(), root);
        // "archive" stands before "Builds", so the names are sorted without regard to case;
        // ".hidden" is missing.
        EXPECT_EQ(rows(folders), wayDownTo(root, {"archive", "Builds", "d.txt"}));
        EXPECT_EQ(folders.rowPath(folders.currentRow()), root);
        EXPECT_EQ(folders.ListIndex(), folders.currentRow()) << "the current folder is the selected row";
        EXPECT_EQ(files.Path(), root);
        EXPECT_EQ(files.Pattern(), "*.txt");
        EXPECT_EQ(rows(files), (std::vector<std::string>{"A.txt", "b.txt"}));
        // Nothing is selected at first: the index is -1 and the file name is empty.
        EXPECT_EQ(files.ListIndex(), -1);
        EXPECT_EQ(files.FileName(), "");
    }
}

TEST_F(FileDialogs, FolderListMovesTheFileListDownAndUp) {
    makeFolder("Builds/old");
    write(in("top.txt"), "x");
    write(in("Builds/deep.txt"), "x");
    auto& d = openDialog();
    // The dialog passes the new folder on to the file list, so the test touches just the folder
    // list and then reads both.
    enterFolder(*d.dir_Directory, "Builds");
    EXPECT_EQ(d.dir_Directory->Path(), root + "/Builds");
    EXPECT_EQ(rows(*d.dir_Directory), wayDownTo(root + "/Builds", {"old"}));
    EXPECT_EQ(rows(*d.flb_Files), (std::vector<std::string>{"deep.txt"}));
    // Enter on a row moves as the double click does.
    d.dir_Directory->setListIndex(rowOfPath(*d.dir_Directory, root));
    key(d.dir_Directory->qlist(), Qt::Key_Return);
    EXPECT_EQ(d.dir_Directory->Path(), root);
    EXPECT_EQ(rows(*d.flb_Files), (std::vector<std::string>{"top.txt"}));
    // Enter in other places can act for the whole dialog, so it has to be shown that this one did
    // not close it.
    EXPECT_TRUE(loaded(kFileOpenName)) << "Enter in the folder list is the list's own";
    // Enter on the current folder stays where it is.
    key(d.dir_Directory->qlist(), Qt::Key_Return);
    EXPECT_EQ(d.dir_Directory->Path(), root);
    EXPECT_EQ(rows(*d.flb_Files), (std::vector<std::string>{"top.txt"}));
}

TEST_F(FileDialogs, ADoubleClickOnAFolderAboveMovesBothListsUpAndTheDriveFollows) {
    makeFolder("Builds/old");
    write(in("top.txt"), "x");
    for (bool save : {false, true}) {
        ui::Forms::unloadAll();
        auto [drive, folders, files] = dialogLists(save);
        enterFolder(folders, "Builds");
        enterFolder(folders, "old");
        // The jump over two levels below proves nothing unless the way down worked, so the round
        // stops here if it did not.
        ASSERT_EQ(folders.Path(), root + "/Builds/old");
        EXPECT_EQ(files.ListCount(), 0);

        goTo(folders, root);  // two steps up at once
        EXPECT_EQ(folders.Path(), root);
        EXPECT_EQ(rows(folders), wayDownTo(root, {"Builds"}));
        EXPECT_EQ(rows(files), (std::vector<std::string>{"top.txt"}));
        // "Builds/old" and the folder itself both lie under the same drive root, so the drive
        // shown here is still that root.
        EXPECT_EQ(drive.Drive(), root);

        // Above the volume's top the drive list shows the drive that holds the folder.
        goTo(folders, "/");
        // "/" lies outside the test's drive root, which leaves "/" as the one listed drive that
        // holds it.
        EXPECT_EQ(folders.Path(), "/");
        EXPECT_EQ(files.Path(), "/");
        EXPECT_EQ(drive.Drive(), "/");
        // The combo box keeps its own index, so the row on screen is checked apart from the value
        // of Drive().
        EXPECT_EQ(drive.qcombo()->currentIndex(), rowOf(drive, "/"));
        EXPECT_TRUE(fakes->messages->shown.empty());
    }
}

TEST_F(FileDialogs, DriveListMovesTheFolderList) {
    auto& d = openDialog();
    d.dlb_Drive->choose(rowOf(*d.dlb_Drive, "/"));
    EXPECT_EQ(d.dlb_Drive->Drive(), "/");
    EXPECT_EQ(d.dir_Directory->Path(), "/");
    EXPECT_EQ(d.dir_Directory->List(0), "/") << "the root is the only folder on the way down";
    EXPECT_EQ(d.dir_Directory->currentRow(), 0);
    // With "/" as the current folder, each row after the first is one of its direct subfolders,
    // and so lies one level below it.
    for (int i = 1; i < d.dir_Directory->ListCount(); ++i) EXPECT_EQ(d.dir_Directory->rowLevel(i), 1);
    EXPECT_EQ(d.flb_Files->Path(), "/");
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(FileDialogs, UnreadableDriveOrFolderIsReportedAndTheListsStay) {
    makeFolder("Builds");
    makeFolder("gone");
    write(in("here.txt"), "x");
    for (bool save : {false, true}) {
        ui::Forms::unloadAll();
        // The doubles last for the whole case, so the boxes of the round before are removed to let
        // the counts start at zero.
        fakes->messages->shown.clear();
        auto [drive, folders, files] = dialogLists(save);
        // Kept for comparison: after each failure the folder list has to show exactly these rows
        // again.
        const auto folderRows = rows(folders);

        drive.choose(rowOf(drive, root + "/no-medium"));
        ASSERT_EQ(fakes->messages->shown.size(), 1u);
        EXPECT_EQ(fakes->messages->shown[0].title, ui::kDriveNotReadyTitle);
        EXPECT_NE(fakes->messages->shown[0].text.find(root + "/no-medium"), std::string::npos);
        EXPECT_EQ(drive.Drive(), root);
        // The user's choice has already moved the combo box, so it must be put back on the old
        // drive as well as the value.
        EXPECT_EQ(drive.qcombo()->currentIndex(), rowOf(drive, root));
        EXPECT_EQ(folders.Path(), root);
        EXPECT_EQ(rows(folders), folderRows);
        EXPECT_EQ(rows(files), (std::vector<std::string>{"here.txt"}));

        // A folder that went away after it was listed.
        ASSERT_TRUE(QDir(QString::fromStdString(in("gone"))).removeRecursively());
        enterFolder(folders, "gone");
        // Two boxes by now, the one for the drive and this one; the round's list is not cleared in
        // between.
        ASSERT_EQ(fakes->messages->shown.size(), 2u);
        EXPECT_EQ(fakes->messages->shown[1].title, ui::kFolderUnreadableTitle);
        EXPECT_EQ(fakes->messages->shown[1].text, "The folder " + in("gone") + " cannot be read.");
        EXPECT_EQ(folders.Path(), root);
        EXPECT_EQ(rows(folders), folderRows);
        EXPECT_EQ(files.Path(), root);
        // Made again so that the second dialog finds and lists it when it opens.
        makeFolder("gone");
    }
}

TEST_F(FileDialogs, StartFallsBackToHomeWhenTheCurrentFolderCannotBeListed) {
    QTemporaryDir home;
    // The environment belongs to the whole process, so the old value is kept and put back at the
    // end of the case.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    makeFolder("doomed");
    // The process first stands in the folder and then removes it, which leaves it with a current
    // folder that no longer exists.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(in("doomed"))));
    ASSERT_TRUE(QDir(QString::fromStdString(in("doomed"))).removeRecursively());
    // The path is tidied but links are not resolved, unlike the test's own folder, because the
    // fallback is expected to give HOME as it was set.
    const std::string expected = QDir::cleanPath(home.path()).toStdString();
    EXPECT_EQ(ui::startFolder(), expected);
    // The same fallback is checked through a real dialog, where both lists have to start in the
    // home folder.
    auto& d = openDialog();
    EXPECT_EQ(d.dir_Directory->Path(), expected);
    EXPECT_EQ(d.flb_Files->Path(), expected);
    qputenv("HOME", oldHome);
}

TEST_F(FileDialogs, JoinPathPutsOneSeparator) {
    // "/" already ends in a separator, so the result is "/a.txt" and not "//a.txt". The last case
    // passes a leading colon through unchanged.
    EXPECT_EQ(ui::joinPath("/", "a.txt"), "/a.txt");
    EXPECT_EQ(ui::joinPath("/home/x", "a.txt"), "/home/x/a.txt");
    EXPECT_EQ(ui::joinPath("/home/x", ":b.txt"), "/home/x/:b.txt");
}

// ---- save ----

TEST_F(FileDialogs, SaveWritesThePlanIntoTheListedFolder) {
    makeFolder("Builds");
    std::string shownWhileSaving;
    saveWith([&](FileSaveForm& d) {
        EXPECT_EQ(d.Caption(), "Saving Character");
        EXPECT_EQ(d.txt_FileName->Text(), "Character1.txt");
        // Saves into a folder other than the process's current one, so that a path built from the
        // wrong folder would show in the last check of this case.
        enterFolder(*d.dir_Directory, "Builds");
        d.txt_FileName->setText("plan");
        click(*d.lbl_Save);
        // The click has closed the dialog by now. Its controls can still be read because an
        // unloaded window is deleted later, from the event queue.
        shownWhileSaving = d.txt_FileName->Text();
    });
    EXPECT_EQ(fakes->modal->shown, (std::vector<std::string>{kFileSaveName}));
    EXPECT_EQ(shownWhileSaving, "plan.txt");
    EXPECT_FALSE(loaded(kFileSaveName));
    EXPECT_TRUE(fakes->messages->shown.empty());
    const std::string saved = bytesOf(in("Builds/plan.txt"));
    // rfind with position 0 is a test for a beginning. The first line is the file name without its
    // extension, and the one point in Teeth makes the level 2.
    EXPECT_EQ(saved.rfind("plan\r\nClass: Necromancer\r\nLevel: 2\r\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("\r\nClvl 1 Slvl 0: Starting Level\r\nClvl 2 Slvl 1: Teeth\r\n"), std::string::npos);
    // The last line is ended with CR LF as well.
    EXPECT_EQ(saved.substr(saved.size() - 2), "\r\n");
    EXPECT_EQ(bytesOf(in("plan.txt")), "<missing>");
}

struct NameCase {
    const char* typed;
    const char* written;
};

// The comparison minds case and needs the dot: "plan.TXT" becomes "plan.TXT.txt" and "txt" becomes
// "txt.txt", while "plan.txt" stays. The last name holds a two-byte UTF-8 letter, which has to
// survive the way through the text box to the disk.
TEST_F(FileDialogs, TheTxtRuleAppendsUnlessTheNameEndsInExactlyTxt) {
    // clang-format off
    const NameCase cases[] = {
        {"plan", "plan.txt"},         {"plan.TXT", "plan.TXT.txt"}, {"plan.txt", "plan.txt"},
        {"my.build", "my.build.txt"}, {"txt", "txt.txt"},           {"a.tx", "a.tx.txt"},
        {"Zw\xc3\xb6lf", "Zw\xc3\xb6lf.txt"}};
    for (const NameCase& c : cases) {
        // Each name is tried on the rule alone and then through the whole dialog, so a failure
        // shows which of the two is wrong.
        EXPECT_EQ(withPlanExtension(c.typed), c.written);
        saveWith([&](FileSaveForm& d) {
            d.txt_FileName->setText(c.typed);
            key(d.txt_FileName->qedit(), Qt::Key_Return);  // Enter in the name box saves
        });
        const std::string saved = bytesOf(in(c.written));
        EXPECT_NE(saved, "<missing>") << c.typed;
        EXPECT_NE(saved.find("Class: Necromancer\r\n"), std::string::npos) << c.typed;
        EXPECT_FALSE(loaded(kFileSaveName)) << c.typed;
    }
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(FileDialogs, SaveRefusesNamesThatCannotBeAPlanFile) {
    write(in("keep.txt"), "kept");
    // The listing before the refusals; each refused name has to leave it unchanged.
    const std::vector<std::string> before = filesHere();
    // The empty name is refused, and so are names that begin with a dot, which covers "..", and
    // names that hold a slash, a backslash or a colon, which covers paths and drive letters.
    for (const char* typed : {"", ".txt", ".plan", "..", "Builds/plan", "/tmp/plan.txt", "a\\b", "c:plan", "plan:1.txt"}) {
        fakes->messages->shown.clear();
        bool stayed = false;
        std::string boxAfter;
        saveWith([&](FileSaveForm& d) {
            d.txt_FileName->setText(typed);
            click(*d.lbl_Save);
            // Noted inside the callback, because the Cancel below closes the dialog before the
            // expectations run.
            stayed = loaded(kFileSaveName) && d.isVisible();
            boxAfter = d.txt_FileName->Text();
            click(*d.lbl_Cancel);
        });
        EXPECT_TRUE(stayed) << typed;
        EXPECT_EQ(boxAfter, typed) << "nothing appended to a refused name";
        ASSERT_EQ(fakes->messages->shown.size(), 1u) << typed;
        EXPECT_EQ(fakes->messages->shown[0].title, kFileNameRefusedTitle);
        // This shows that the box carries the reason for this very name; the wordings themselves
        // are pinned after the loop, since comparing with the function alone would accept any
        // text.
        EXPECT_EQ(fakes->messages->shown[0].text, fileNameRefusal(typed));
        EXPECT_EQ(filesHere(), before) << typed;
    }
    EXPECT_STREQ(fileNameRefusal(""), "Please type a name for the character file.");
    EXPECT_STREQ(fileNameRefusal(".x"), "A file name cannot begin with \".\".");
    EXPECT_STREQ(fileNameRefusal("a\\b"), R"(A file name cannot hold "/", "\" or ":".)");
    // A null result means the name is accepted: blanks and dots after the first character are
    // fine.
    EXPECT_EQ(fileNameRefusal("plan. txt"), nullptr);
    EXPECT_EQ(fileNameRefusal("a.b.c"), nullptr);
    EXPECT_EQ(bytesOf(in("keep.txt")), "kept");
}

TEST_F(FileDialogs, PickingAnExistingFileReplacesItWithoutAQuestion) {
    // "aaa.txt" sorts directly before "old.txt", so one Up and one Down lead there and back.
    write(in("aaa.txt"), "first");
    write(in("old.txt"), "old bytes");
    saveWith([&](FileSaveForm& d) {
        clickFile(*d.flb_Files, "old.txt");
        EXPECT_EQ(d.txt_FileName->Text(), "old.txt");
        key(d.flb_Files->qlist(), Qt::Key_Up);  // the arrow keys pick too
        EXPECT_EQ(d.txt_FileName->Text(), "aaa.txt");
        key(d.flb_Files->qlist(), Qt::Key_Down);
        EXPECT_EQ(d.txt_FileName->Text(), "old.txt");
        key(d.flb_Files->qlist(), Qt::Key_Return);  // Enter in the file list saves
    });
    EXPECT_TRUE(fakes->messages->shown.empty());
    // The file now begins with the new plan, whose first line is the picked name without ".txt".
    EXPECT_EQ(bytesOf(in("old.txt")).rfind("old\r\nClass: Necromancer\r\n", 0), 0u);
    // Being picked in passing with the arrow keys must not change a file.
    EXPECT_EQ(bytesOf(in("aaa.txt")), "first");
}

TEST_F(FileDialogs, CancelEscAndEnterElsewhereWriteNothing) {
    struct Way {
        const char* name;
        std::function<void(FileSaveForm&)> act;
        // Whether the dialog is expected to be gone after the action. Enter in the drive or folder
        // list belongs to that list and leaves it open.
        bool closes;
    };
    // clang-format on
    // clang-format off
    const Way ways[] = {
        {"Cancel", [](FileSaveForm& d) { click(*d.lbl_Cancel); }, true},
        {"Esc in the drive list", [](FileSaveForm& d) { key(d.dlb_Drive->qcombo(), Qt::Key_Escape); }, true},
        {"Esc in the folder list", [](FileSaveForm& d) { key(d.dir_Directory->qlist(), Qt::Key_Escape); }, true},
        {"Esc in the file list", [](FileSaveForm& d) { key(d.flb_Files->qlist(), Qt::Key_Escape); }, true},
        {"Esc in the name box", [](FileSaveForm& d) { key(d.txt_FileName->qedit(), Qt::Key_Escape); }, true},
        {"Enter in the drive list", [](FileSaveForm& d) { key(d.dlb_Drive->qcombo(), Qt::Key_Return); }, false},
        {"Enter in the folder list", [](FileSaveForm& d) { key(d.dir_Directory->qlist(), Qt::Key_Return); }, false},
    };
    // clang-format on
    for (const Way& w : ways) {
        bool open = false;
        saveWith([&](FileSaveForm& d) {
            w.act(d);
            // Taken before the clean-up below, which closes a dialog that stayed open so that the
            // next way starts with a new one.
            open = loaded(kFileSaveName);
            if (open) click(*d.lbl_Cancel);
        });
        EXPECT_EQ(open, !w.closes) << w.name;
        // No file is made before the loop, so an empty folder shows that nothing was written.
        EXPECT_TRUE(filesHere().empty()) << w.name;
        EXPECT_TRUE(necro().isVisible()) << w.name;
    }
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(FileDialogs, EveryOpeningStartsAfresh) {
    makeFolder("Builds");
    saveWith([&](FileSaveForm& d) {
        enterFolder(*d.dir_Directory, "Builds");
        d.txt_FileName->setText("other");
        click(*d.lbl_Cancel);
    });
    // Carries out the deletion of the first dialog, so that the second opening cannot find
    // anything of it.
    testing::flushDeletes();
    EXPECT_EQ(QDir::currentPath().toStdString(), root) << "the dialog never moves the process";
    saveWith([&](FileSaveForm& d) {
        EXPECT_EQ(d.txt_FileName->Text(), "Character1.txt");
        EXPECT_EQ(d.dir_Directory->Path(), root);
        EXPECT_EQ(d.flb_Files->Path(), root);
        click(*d.lbl_Cancel);
    });
}

TEST_F(FileDialogs, AFailedWriteIsReportedAndTheDialogClosesAnyway) {
    makeFolder("doomed");
    saveWith([&](FileSaveForm& d) {
        enterFolder(*d.dir_Directory, "doomed");
        // The dialog still points to this folder, so the save aims at a path whose folder is
        // missing. A failed assertion here leaves just the callback.
        ASSERT_TRUE(QDir(QString::fromStdString(in("doomed"))).removeRecursively());
        click(*d.lbl_Save);
    });
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].title, kProgramTitle);
    // A refused name keeps the dialog open, but a write that fails does not.
    EXPECT_FALSE(loaded(kFileSaveName));
}

// ---- open ----

struct PreviewCase {
    const char* name;
    std::string bytes;
    // The two texts shown in the preview; a file that gives neither yields "Invalid" and "File" in
    // their place.
    const char* charClass;
    const char* charLevel;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

class Previews : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(Previews, ShowWhatTheLinesGive) {
    // The preview works on the bytes alone, so these cases need neither a file nor a window.
    const PlanPreview p = previewPlan(GetParam().bytes);
    EXPECT_EQ(p.charClass, GetParam().charClass);
    EXPECT_EQ(p.charLevel, GetParam().charLevel);
}

// The value starts at the line's seventh character, wherever the marker stands: "My Class: Amazon"
// loses "My Cla" and gives "ss: Amazon". Blanks around it are trimmed, tabs are kept. Reading
// stops at the first level line, so a class after it is not seen, while a class repeated before it
// replaces the earlier one. A lone CR ends a line and a lone LF does not, so a file with LF alone
// is one line that serves as both class and level.
INSTANTIATE_TEST_SUITE_P(
    Files, Previews,
    ::testing::Values(
        PreviewCase{"Plan", kPlan, "Necromancer", "3"},
        PreviewCase{"EmptyPlanNote", "No Skills selected, Empty character\r\n\r\nx\r\nClass: Amazon\r\nLevel: 1\r\n",
                    "Amazon", "1"},
        PreviewCase{"Empty", "", "Invalid", "File"}, PreviewCase{"NoMarkers", "hello\r\nworld\r\n", "Invalid", "File"},
        PreviewCase{"ClassNoLevel", "Class: Amazon\r\nmore\r\n", "Amazon", ""},
        PreviewCase{"LevelBeforeClass", "Level: 12\r\nClass: Amazon\r\n", "", "12"},
        PreviewCase{"OtherCase", "class: Amazon\r\nLEVEL: 12\r\n", "Invalid", "File"},
        PreviewCase{"SeventhCharacter", "My Class: Amazon\r\nLevel: 4\r\n", "ss: Amazon", "4"},
        PreviewCase{"NoBlankAfterColon", "Class:Amazon\r\nLevel:9\r\n", "Amazon", "9"},
        PreviewCase{"LaterClassReplaces", "Class: Paladin\r\nClass: Amazon\r\nLevel: 5\r\n", "Amazon", "5"},
        PreviewCase{"StopsAtLevel", "Class: Paladin\r\nLevel: 5\r\nClass: Amazon\r\nLevel: 7\r\n", "Paladin", "5"},
        PreviewCase{"OneLineBoth", "Class: X Level: 4\r\n", "X Level: 4", "X Level: 4"},
        PreviewCase{"EmptyClassValue", "Class:\r\nnothing\r\n", "Invalid", "File"},
        PreviewCase{"TabsStay", "Class: \tAmazon  \r\nLevel: 3\r\n", "\tAmazon", "3"},
        PreviewCase{"LoneCrEndsALine", "Class: Amazon\rLevel: 3", "Amazon", "3"},
        PreviewCase{"LoneLfStaysInside", "Class: Amazon\nLevel: 3\n", "Amazon\nLevel: 3\n", "Amazon\nLevel: 3\n"}),
    [](const ::testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

TEST_F(FileDialogs, ClickingAFilePreviewsIt) {
    write(in("bone.txt"), kPlan);
    // An empty file has neither marker, so it previews like a file of plain words.
    write(in("empty.txt"), "");
    write(in("notes.txt"), "just words\r\n");
    auto& d = openDialog();
    EXPECT_EQ(d.lbl_Class->Caption(), "Char Class");
    EXPECT_EQ(d.lbl_Level->Caption(), "Level");
    // The value label is still empty, because no file has been picked.
    EXPECT_EQ(d.lbl_CharClass->Caption(), "");

    clickFile(*d.flb_Files, "bone.txt");
    EXPECT_EQ(d.lbl_FileName->Caption(), "bone.txt");
    EXPECT_EQ(d.lbl_CharClass->Caption(), "Necromancer");
    EXPECT_EQ(d.lbl_CharLevel->Caption(), "3");

    // The files are listed as bone, empty, notes, so one step down from "bone.txt" reaches
    // "empty.txt".
    key(d.flb_Files->qlist(), Qt::Key_Down);  // the arrow keys preview too
    EXPECT_EQ(d.lbl_FileName->Caption(), "empty.txt");
    EXPECT_EQ(d.lbl_CharClass->Caption(), "Invalid");
    EXPECT_EQ(d.lbl_CharLevel->Caption(), "File");

    clickFile(*d.flb_Files, "notes.txt");
    EXPECT_EQ(d.lbl_FileName->Caption(), "notes.txt");
    EXPECT_EQ(d.lbl_CharClass->Caption(), "Invalid");
    EXPECT_EQ(d.lbl_CharLevel->Caption(), "File");
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_TRUE(loaded(kFileOpenName));
}

TEST_F(FileDialogs, ANameTooLongForItsLabelIsCutShortOnScreenAndKeptWhole) {
    const std::string longName = "a plan with a name far too long for the little label beside the list.txt";
    write(in(longName), kPlan);
    write(in("bone.txt"), kPlan);
    auto& d = openDialog();
    // The Qt label under the control. It holds the whole text, while shownText() gives the
    // shortened one that is drawn.
    QLabel* shown = d.lbl_FileName->qlabel();

    clickFile(*d.flb_Files, longName);
    EXPECT_EQ(d.lbl_FileName->Caption(), longName);
    EXPECT_EQ(shown->text().toStdString(), longName) << "read out whole";
    EXPECT_EQ(shown->toolTip().toStdString(), longName);
    const QString drawn = QString::fromStdString(d.lbl_FileName->shownText());
    // The drawn text ends in the single ellipsis character, not in three dots.
    EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
    // Without that last character, what is drawn has to be an unchanged beginning of the name.
    EXPECT_TRUE(QString::fromStdString(longName).startsWith(drawn.chopped(1)));
    // Measured with the label's own font, so the limit holds whichever font the machine provides.
    EXPECT_LE(shown->fontMetrics().horizontalAdvance(drawn), shown->contentsRect().width()) << "one line that fits";
    EXPECT_FALSE(shown->wordWrap());
    EXPECT_EQ(d.lbl_CharClass->Caption(), "Necromancer");

    clickFile(*d.flb_Files, "bone.txt");
    EXPECT_EQ(d.lbl_FileName->shownText(), "bone.txt") << "a name that fits is drawn as it is";
    // The tool tip belongs to shortened names, so the one from the file before has to be cleared.
    EXPECT_EQ(shown->toolTip().toStdString(), "");
}

TEST_F(FileDialogs, APreviewStaysWhenTheFolderChanges) {
    makeFolder("Builds");
    write(in("bone.txt"), kPlan);
    auto& d = openDialog();
    clickFile(*d.flb_Files, "bone.txt");
    enterFolder(*d.dir_Directory, "Builds");
    EXPECT_EQ(d.lbl_FileName->Caption(), "bone.txt");
    EXPECT_EQ(d.lbl_CharClass->Caption(), "Necromancer");
    EXPECT_EQ(d.lbl_CharLevel->Caption(), "3");
    // The preview still names "bone.txt", but the file list has nothing to select in the new
    // folder.
    EXPECT_EQ(d.flb_Files->ListCount(), 0);
    // Nothing is selected now: OPen does nothing.
    click(*d.lbl_OpenFile);
    // Opening goes by the selection in the file list and not by the name the preview still shows.
    EXPECT_TRUE(loaded(kFileOpenName));
    EXPECT_FALSE(loaded("frm_NecroSkill"));
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(FileDialogs, OpenAndDoubleClickReadThePlanOnceAndClose) {
    write(in("bone.txt"), kPlan);
    for (bool doubleClick : {false, true}) {
        ui::Forms::unloadAll();
        testing::flushDeletes();
        // The level-ups are shared state that outlasts the windows. Without the reset the second
        // round would start from the two of the first.
        resetMisc();
        auto& d = openDialog();
        if (doubleClick) {
            // This includes a plain click first, so the file is previewed and then opened; the
            // plan must still be read a single time.
            doubleClickFile(*d.flb_Files, "bone.txt");
        } else {
            clickFile(*d.flb_Files, "bone.txt");
            click(*d.lbl_OpenFile);
        }
        EXPECT_FALSE(loaded(kFileOpenName)) << doubleClick;
        ASSERT_TRUE(loaded("frm_NecroSkill")) << doubleClick;
        SkillTreeForm& w = necro();
        EXPECT_TRUE(w.isVisible());
        // A plan read twice would list these rows twice.
        EXPECT_EQ(rows(*w.lb_SkillsPerLevel),
                  (std::vector<std::string>{"Clvl 2 Slvl 1: Teeth", "Clvl 3 Slvl 1: Bone Armor"}))
            << "read once";
        EXPECT_EQ(w.get<ui::Label>("lbl_NecroBonePoison", 0).Caption(), "1");
        // The plan is for level 3 and a character starts at level 1, which makes two level-ups.
        EXPECT_EQ(misc().LevelUps, 2);
        EXPECT_TRUE(fakes->messages->shown.empty());
        testing::flushDeletes();
        // The dialog is really deleted by now, and its going must not have added rows to the skill
        // window.
        EXPECT_EQ(rows(*necro().lb_SkillsPerLevel).size(), 2u) << "nothing more after the dialog went";
    }
}

TEST_F(FileDialogs, OpenRefusesAnInvalidPreviewAndTheDialogStays) {
    write(in("empty.txt"), "");
    auto& d = openDialog();
    clickFile(*d.flb_Files, "empty.txt");
    // Lights the label first, so that the colour check further down shows the refusal has put it
    // back to plain gold.
    hover(*d.lbl_OpenFile);
    click(*d.lbl_OpenFile);
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].text, "empty.txt is an invalid Skillwright file.  Please try again.");
    EXPECT_EQ(fakes->messages->shown[0].title, "Invalid File Format");
    EXPECT_TRUE(loaded(kFileOpenName));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.lbl_OpenFile->ForeColor(), ui::kGold);
    EXPECT_FALSE(loaded("frm_NecroSkill"));
}

TEST_F(FileDialogs, AFileTheReaderRefusesLeavesTheDialogOnScreen) {
    // Each previews as something other than "Invalid", or comes by the
    // double click, which passes "Invalid" too.
    struct Case {
        const char* file;
        std::string bytes;
        // Opens by double click instead of the label. The label stops at an "Invalid" preview, so
        // the empty file reaches the reader just this way.
        bool doubleClick;
    };
    // clang-format off
    const Case cases[] = {
        {"druid.txt", "x\r\nClass: Druid\r\nLevel: 3\r\n", false},
        {"nolevel.txt", "x\r\nClass: Necromancer\r\nLevel: lots\r\n", false},
        {"levelonly.txt", "Level: 4\r\n", false},
        {"empty.txt", "", true},
        {"druid.txt", "x\r\nClass: Druid\r\nLevel: 3\r\n", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        ui::Forms::unloadAll();
        testing::flushDeletes();
        fakes->messages->shown.clear();
        // Written before the dialog opens, because its file list is filled at that moment.
        write(in(c.file), c.bytes);
        auto& d = openDialog();
        if (c.doubleClick) {
            doubleClickFile(*d.flb_Files, c.file);
        } else {
            clickFile(*d.flb_Files, c.file);
            click(*d.lbl_OpenFile);
        }
        ASSERT_EQ(fakes->messages->shown.size(), 1u) << c.file;
        // This title belongs to the reader's refusal and differs from "Invalid File Format", so it
        // shows that the file got past the preview check.
        EXPECT_EQ(fakes->messages->shown[0].title, kOpenRefusedTitle) << c.file;
        EXPECT_TRUE(loaded(kFileOpenName)) << c.file;
        EXPECT_TRUE(d.isVisible()) << c.file;
        EXPECT_FALSE(loaded("frm_NecroSkill")) << c.file;
    }
}

TEST_F(FileDialogs, TheRealRefusalOfALargeLfOnlyFileStaysSmall) {
    // A plan whose lines end with LF alone reads as one line of 300 KB.
    std::string lfOnly = "big\nClass: Necromancer\nLevel: 99\nPoints In Reserve: 0\nAttributes In Reserve: 0\n";
    for (int i = 1; i <= 20000; ++i) lfOnly += "     " + std::to_string(i) + ": Vitality\n";
    write(in("unix.txt"), lfOnly);
    auto& d = openDialog();
    clickFile(*d.flb_Files, "unix.txt");

    // The message double shows no box, so the real services are needed to measure one. This
    // replaces the doubles, whose pointers in `fakes` must not be used from here on; the checks
    // below read widgets and local variables.
    ui::installRealServices();
    QString text;
    QSize size;
    QWidget* owner = nullptr;
    // The real box runs its own event loop and blocks the click that opens it. So the answer is
    // set up beforehand and comes from a timer that fires inside that loop.
    std::function<void(int)> answer = [&](int triesLeft) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // Looks again every 10 ms, at most 100 times, about one second. The count is captured
            // by value because this call will have returned when the timer fires; the other
            // variables live in the test's own frame.
            if (triesLeft > 0) QTimer::singleShot(10, [&, triesLeft] { answer(triesLeft - 1); });
            return;
        }
        // Everything is read before the OK click, which closes the box.
        text = box->text();
        size = box->size();
        owner = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, [&] { answer(100); });
    // Returns when the box has been answered, so the variables are filled in by the next line.
    click(*d.lbl_OpenFile);

    // An empty text means the timer found no box in any of its tries.
    ASSERT_FALSE(text.isEmpty()) << "no box was shown";
    // The refusal may not quote the long line: at most three lines and 200 characters, in a box
    // less than 250 pixels high.
    EXPECT_LE(text.count('\n'), 2) << text.toStdString();
    EXPECT_LE(text.size(), 200) << text.toStdString();
    EXPECT_LT(size.height(), 250) << text.toStdString();
    // The box belongs to the dialog. A box of its own would be the program's
    // last window that counts (the dialog is a tool window), and closing it
    // would end the program.
    EXPECT_EQ(owner, &d);
    EXPECT_TRUE(loaded(kFileOpenName));
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(loaded("frm_NecroSkill"));
}

TEST_F(FileDialogs, OpenAndDoubleClickWithNothingSelectedDoNothing) {
    write(in("bone.txt"), kPlan);
    auto& d = openDialog();
    click(*d.lbl_OpenFile);
    // Calls the handler directly, as if the list had reported a double click with no file
    // selected.
    d.flb_Files_DblClick();
    // A double click below the last row selects nothing.
    QListWidget* l = d.flb_Files->qlist();
    // Two pixels above the lower edge. The folder holds one file, so no row reaches down there.
    const QPoint below(l->viewport()->width() / 2, l->viewport()->height() - 2);
    mouse(l->viewport(), QEvent::MouseButtonDblClick, below, Qt::LeftButton);
    EXPECT_TRUE(loaded(kFileOpenName));
    EXPECT_FALSE(loaded("frm_NecroSkill"));
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_EQ(d.lbl_CharClass->Caption(), "");
}

TEST_F(FileDialogs, CancelAndEscGoBackToTheStartWindow) {
    struct Way {
        const char* name;
        std::function<void(FileOpenForm&)> act;
    };
    // clang-format off
    const Way ways[] = {
        {"Cancel", [](FileOpenForm& d) { click(*d.lbl_Cancel); }},
        {"Esc in the drive list", [](FileOpenForm& d) { key(d.dlb_Drive->qcombo(), Qt::Key_Escape); }},
        {"Esc in the folder list", [](FileOpenForm& d) { key(d.dir_Directory->qlist(), Qt::Key_Escape); }},
        {"Esc in the file list", [](FileOpenForm& d) { key(d.flb_Files->qlist(), Qt::Key_Escape); }},
    };
    // clang-format on
    for (const Way& w : ways) {
        ui::Forms::unloadAll();
        // The dialog of the round before is deleted before the next way opens its own.
        testing::flushDeletes();
        w.act(openDialog());
        EXPECT_FALSE(loaded(kFileOpenName)) << w.name;
        if (ui::Forms::hasFactory("frm_MainSelect")) {
            // Asked before the line below, because getting the window would load it and hide that
            // Cancel had not.
            EXPECT_TRUE(loaded("frm_MainSelect")) << w.name;
            EXPECT_TRUE(ui::Forms::get("frm_MainSelect").isVisible()) << w.name;
        }
    }
}

// ---- the look under the pointer ----

TEST_F(FileDialogs, ButtonLabelsLightUnderThePointer) {
    auto& o = openDialog();
    // Just one label is lit at a time: moving on to the other has to put the first one out.
    hover(*o.lbl_OpenFile);
    EXPECT_EQ(o.lbl_OpenFile->ForeColor(), ui::kBrightGold);
    EXPECT_EQ(o.lbl_Cancel->ForeColor(), ui::kGold);
    hover(*o.lbl_Cancel);
    EXPECT_EQ(o.lbl_Cancel->ForeColor(), ui::kBrightGold);
    EXPECT_EQ(o.lbl_OpenFile->ForeColor(), ui::kGold);
    // 300 twips are 20 pixels from the left and the top. The move goes to the form itself, which
    // puts both labels out.
    testing::hoverForm(o, 300, 300);
    EXPECT_EQ(o.lbl_Cancel->ForeColor(), ui::kGold);
    EXPECT_EQ(o.lbl_OpenFile->ForeColor(), ui::kGold);
    hover(*o.lbl_Cancel);
    // Closes the open dialog before the save dialog is tried.
    click(*o.lbl_Cancel);

    saveWith([&](FileSaveForm& s) {
        hover(*s.lbl_Save);
        EXPECT_EQ(s.lbl_Save->ForeColor(), ui::kBrightGold);
        EXPECT_EQ(s.lbl_Cancel->ForeColor(), ui::kGold);
        hover(*s.lbl_Cancel);
        EXPECT_EQ(s.lbl_Cancel->ForeColor(), ui::kBrightGold);
        EXPECT_EQ(s.lbl_Save->ForeColor(), ui::kGold);
        // The save dialog's background is a control of its own, so a move beside the labels
        // reaches it instead of the form, and it has to put them out too.
        hover(*s.Image1);
        EXPECT_EQ(s.lbl_Cancel->ForeColor(), ui::kGold);
        EXPECT_EQ(s.lbl_Save->ForeColor(), ui::kGold);
        click(*s.lbl_Cancel);
    });
}

TEST_F(FileDialogs, WindowsAreLaidOutInTwips) {
    auto& o = openDialog();
    EXPECT_EQ(o.WidthTwips(), 8280);
    EXPECT_EQ(o.HeightTwips(), 3450);
    EXPECT_EQ(o.flb_Files->Left(), 3225);
    // Qt counts in pixels, 15 twips each: the left edge of 3225 twips lands on 3225 / 15 = 215.
    EXPECT_EQ(o.flb_Files->widget()->geometry(), QRect(215, 38, 166, 132));
    EXPECT_EQ(o.lbl_OpenFile->Caption(), "OPen");
    EXPECT_EQ(o.lbl_Cancel->Caption(), "Cancel");
    click(*o.lbl_Cancel);
    saveWith([&](FileSaveForm& s) {
        EXPECT_EQ(s.WidthTwips(), 6045);
        EXPECT_EQ(s.HeightTwips(), 3270);
        // The geometry is given in pixels, while the size of the window above is in twips.
        EXPECT_EQ(s.txt_FileName->widget()->geometry(), QRect(207, 135, 171, 19));
        // The background lies beneath the lists.
        EXPECT_LT(s.children().indexOf(s.Image1->widget()), s.children().indexOf(s.flb_Files->widget()));
        click(*s.lbl_Cancel);
    });
}

}  // namespace
}  // namespace skw
