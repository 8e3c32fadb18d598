// Plan files dropped on the start window: the quick look at the first file,
// the warning for several, the hand-over to the reader and the start window
// closing, and every refusal leaving the start window as it was.

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include "files/plan_drop.h"
#include "files/plan_io.h"
#include "rules/core/misc_state.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/fakes.h"

namespace skw {
namespace {

// ---- the quick look ----

struct LookCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters and digits, as googletest demands.
    const char* name;
    // A std::string and not a C string, because the NotText case begins with a zero byte that
    // would end a C string at once.
    std::string bytes;
    bool passed;
    // The name is compared even when the look fails: a lone class line gives false and still
    // yields Amazon.
    const char* className;
};
// googletest finds this by argument-dependent lookup and prints a failing case by its name;
// without it the report would dump the bytes of the struct.
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

// Plain TestWithParam is enough, as the look works on a string and needs no window.
class DropLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(DropLook, CountsTheMarkerLines) {
    const DropCheck c = checkDroppedPlan(GetParam().bytes);
    EXPECT_EQ(c.passed, GetParam().passed);
    EXPECT_EQ(c.className, GetParam().className);
}

// The look passes a text with exactly two marker hits, Class: and Level: matched by case wherever
// they stand in a line; two of one kind will do, three fail. A CR ends a line, a lone LF does not.
// The name is what follows the first six characters of the last line holding Class:, with blanks
// trimmed: "Class: Amazon" leaves "Amazon", while one blank in front shifts the cut and leaves ":
// Amazon".
INSTANTIATE_TEST_SUITE_P(
    Files, DropLook,
    ::testing::Values(
        LookCase{"Plan", "bone\r\nClass: Necromancer\r\nLevel: 3\r\nClvl 2 Slvl 1: Teeth\r\n", true, "Necromancer"},
        LookCase{"EmptyPlanNote", "No Skills selected, Empty character\r\n\r\nx\r\nClass: Amazon\r\nLevel: 1\r\n", true,
                 "Amazon"},
        LookCase{"Empty", "", false, ""}, LookCase{"NoMarkers", "hello\r\nworld\r\n", false, ""},
        LookCase{"OnlyClass", "Class: Amazon\r\n", false, "Amazon"},
        LookCase{"ThreeMarkerLines", "Class: Amazon\r\nLevel: 3\r\nLevel: 4\r\n", false, "Amazon"},
        LookCase{"NoBlankAfterColon", "Class:Amazon\r\nLevel: 3\r\n", true, "Amazon"},
        LookCase{"BlankInFront", " Class: Amazon\r\nLevel: 3\r\n", true, ": Amazon"},
        LookCase{"OtherCase", "class: Amazon\r\nLEVEL: 12\r\n", false, ""},
        LookCase{"TwoLevelsNoClass", "Level: 3\r\nLevel: 4\r\n", true, ""},
        LookCase{"LaterClassReplaces", "Class: Paladin\r\nx\r\nClass: Amazon\r\n", true, "Amazon"},
        LookCase{"OneLineCountsTwice", "Class: Amazon Level: 3\r\n", true, "Amazon Level: 3"},
        LookCase{"ShortLineGivesNoName", "Class:\r\nLevel: 3\r\n", true, ""},
        LookCase{"LoneCrEndsALine", "Class: Amazon\rLevel: 3\r", true, "Amazon"},
        LookCase{"LoneLfStaysInside", "x\nClass: Amazon \nLevel: 3\n", true, "s: Amazon \nLevel: 3\n"},
        LookCase{"NotText", std::string("\0\1Class:\rLevel:\r\xff\xfe", 18), true, "s:"}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// ---- the drop on the start window ----

constexpr const char* kStart = "frm_MainSelect";

// Sends Qt's own drag and drop events to the start window, with plan files in a temporary folder
// and the message boxes recorded by a fake.
class PlanDrop : public testing::WindowTest {
protected:
    // Without the folder or the start window's factory each drop would fail for a reason of its
    // own, so the test stops here instead.
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(ui::Forms::hasFactory(kStart));
    }

    // Writes the bytes untranslated and gives the full path. The file is closed when f goes out of
    // scope, before the caller can drop it. An existing file of the same name is overwritten,
    // which lets a loop write good.txt again in each round.
    std::string file(const char* name, const std::string& bytes) {
        const std::string p = QDir(dir.path()).filePath(name).toStdString();
        QFile f(QString::fromStdString(p));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), qint64(bytes.size()));
        return p;
    }

    // The marker text keeps a file that cannot be opened apart from an empty one, so a lost plan
    // shows up in the comparison.
    static std::string bytesOfFile(const std::string& p) {
        QFile f(QString::fromStdString(p));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
    }

    ui::Form& start() { return ui::Forms::get(kStart); }

    // Drags the files over the start window and releases them there, as the
    // desktop delivers a drop; gives whether the window took the drag.
    bool drop(const std::vector<std::string>& paths) {
        // The events only point to the mime data. It may live on the stack because sendEvent
        // returns after the window has handled the event.
        ui::Form& w = start();
        QMimeData mime;
        QList<QUrl> urls;
        for (const std::string& p : paths) urls << QUrl::fromLocalFile(QString::fromStdString(p));
        mime.setUrls(urls);
        const QPoint at(400, 150);  // the bare background, between the title and the portraits
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &enter);
        // Read before the release is sent, so the answer is about the drag alone. The release
        // follows even after a refusal, so the drop handler has to cope with such data by itself.
        const bool taken = enter.isAccepted();
        QDropEvent release(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // An accepted plan closes the start window during this call, so w is not touched
        // afterwards.
        QCoreApplication::sendEvent(&w, &release);
        return taken;
    }

    // The action the start window takes a drag with, Qt::IgnoreAction when refused.
    Qt::DropAction actionTaken(const std::string& path, Qt::DropActions offered) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        const QPoint at(400, 150);
        // Only the entering drag is sent and nothing is released, so no plan is opened by asking.
        QDragEnterEvent enter(at, offered, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&start(), &enter);
        return enter.isAccepted() ? enter.dropAction() : Qt::IgnoreAction;
    }

    // The start window as a refused drop must leave it: loaded, on screen,
    // and no class window.
    void expectStartWindowStays(const std::string& why) {
        // Asked before start() is called, since getting a form that is not loaded builds it, and a
        // closed window would then pass as present. A failed assertion here leaves only this
        // helper; the calling test runs on.
        ASSERT_TRUE(ui::Forms::isLoaded(kStart)) << why;
        EXPECT_TRUE(start().isVisible()) << why;
        // The plans in these tests that could open at all are a Necromancer's, so his is the
        // window a wrongly accepted drop would bring up.
        EXPECT_FALSE(ui::Forms::isLoaded("frm_NecroSkill")) << why;
    }

    SkillTreeForm& necro() { return ui::Forms::get<SkillTreeForm>("frm_NecroSkill"); }
    // Boxes pile up over a whole test, so the loops clear the list before each drop to count only
    // their own.
    const std::vector<testing::ShownBox>& boxes() const { return fakes->messages->shown; }

    // Each test gets a new fixture and so a new folder, which is removed with its files when the
    // fixture goes.
    QTemporaryDir dir;
};

// The two plans differ in level and in first entry, so a test can tell which was opened: this one
// gives 2 level-ups and Teeth, the other would give 1 and Corpse Explosion.
const std::string kBone =
    "bone\r\nClass: Necromancer\r\nLevel: 3\r\nClvl 2 Slvl 1: Teeth\r\nClvl 3 Slvl 1: Bone Armor\r\n";
const std::string kOther = "other\r\nClass: Necromancer\r\nLevel: 2\r\nClvl 2 Slvl 1: Corpse Explosion\r\n";

TEST_F(PlanDrop, APlanOpensAndTheStartWindowCloses) {
    const std::string p = file("bone.txt", kBone);
    // A QPointer turns null when its object is deleted, so it can be asked after the window is
    // gone, where a plain pointer would dangle.
    QPointer<ui::Form> first(&start());
    EXPECT_TRUE(first->acceptDrops());
    EXPECT_TRUE(drop({p}));
    EXPECT_TRUE(boxes().empty());
    // The form counts as unloaded as soon as the drop returns, while the object itself goes only
    // with the pending deletions flushed below.
    EXPECT_FALSE(ui::Forms::isLoaded(kStart));
    ASSERT_TRUE(ui::Forms::isLoaded("frm_NecroSkill"));
    EXPECT_TRUE(necro().isVisible());
    EXPECT_EQ(necro().lb_SkillsPerLevel->ListCount(), 2);
    // Level-ups count from level 1, so level 3 in the file gives 2.
    EXPECT_EQ(misc().LevelUps, 2);
    testing::flushDeletes();
    EXPECT_TRUE(first.isNull()) << "closed, not hidden";
    EXPECT_EQ(bytesOfFile(p), kBone) << "the dropped file is only read";

    // Coming back makes the start window afresh, with its start-up.
    necro().lbl_ChangeClass_Click();
    ASSERT_TRUE(ui::Forms::isLoaded(kStart));
    EXPECT_TRUE(start().isVisible());
    // Back to level 1: the 2 level-ups of the dropped plan must not carry over into the next one.
    EXPECT_EQ(misc().LevelUps, 0);
}

TEST_F(PlanDrop, TwoPlansWarnThenTheFirstOpens) {
    const std::string a = file("a.txt", kBone);
    const std::string b = file("b.txt", kOther);
    drop({a, b});
    // A single box also shows that the second file was not looked at with a message of its own.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              "Only one file can be dropped at a time.\r\nOnly the first file accepted will be loaded.");
    EXPECT_EQ(boxes()[0].title, "Drag and Drop Error");
    EXPECT_EQ(boxes()[0].buttons, ui::vbOKOnly);
    ASSERT_TRUE(ui::Forms::isLoaded("frm_NecroSkill"));
    EXPECT_EQ(necro().lb_SkillsPerLevel->List(0), "Clvl 2 Slvl 1: Teeth") << "the first in the drop's order";
    EXPECT_EQ(misc().LevelUps, 2);
    EXPECT_FALSE(ui::Forms::isLoaded(kStart));
}

// Each bad file is dropped ahead of a good one, which shows that a refused first file does not
// make the next one open.
TEST_F(PlanDrop, AFileThatIsNoPlanIsRefusedAndNothingChanges) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {{"empty.txt", ""},
                          {"notes.txt", "just words\r\n"},
                          {"half.txt", "Class: Necromancer\r\n"},
                          {"lf.txt", "bone\nClass: Necromancer\nLevel: 3\n"}};
    for (const Case& c : cases) {
        fakes->messages->shown.clear();
        const std::string bad = file(c.name, c.bytes);
        const std::string good = file("good.txt", kBone);
        // A caption set by hand serves as a mark: a start window closed and built again would no
        // longer carry it.
        start().get<ui::Label>("lbl_ContactInfo").setCaption("as it was");
        drop({bad, good});
        // Cut after its first six characters, the single line of lf.txt names "lass: Necromancer"
        // and more, which is no class. Its two boxes show the order of steps: the look, the
        // warning for several files, then the reader.
        if (std::string(c.name) == "lf.txt") {
            // One long line holds both markers: the look passes it, the
            // reader refuses the class it names.
            ASSERT_EQ(boxes().size(), 2u) << c.name;
            EXPECT_EQ(boxes()[0].title, "Drag and Drop Error");
            EXPECT_EQ(boxes()[1].title, kOpenRefusedTitle);
        } else {
            ASSERT_EQ(boxes().size(), 1u) << c.name << ": the other files go without a word";
            EXPECT_EQ(boxes()[0].text, "Invalid File: \r\n" + bad);
            EXPECT_EQ(boxes()[0].title, "Invalid File Format");
        }
        expectStartWindowStays(c.name);
        EXPECT_EQ(start().get<ui::Label>("lbl_ContactInfo").Caption(), "as it was") << c.name;
        EXPECT_EQ(misc().LevelUps, 0) << c.name;
    }
}

// Each of these texts has exactly two marker hits, so the look lets it through and the refusal
// comes from the reader, under the reader's title. The last one is too large: 1100000 letters are
// more than the 1048576 bytes of 1 MiB.
TEST_F(PlanDrop, APlanTheReaderRefusesLeavesTheStartWindow) {
    // clang-format off
    const std::pair<const char*, std::string> cases[] = {
        {"levels.txt", "x\r\nLevel: 3\r\nLevel: 4\r\n"},                  // passes with no class
        {"druid.txt", "x\r\nClass: Druid\r\nLevel: 3\r\n"},               // a class of no window
        {"huge.txt", "x\r\nClass: Necromancer\r\nLevel: 3\r\n" + std::string(1100000, 'a')},
    };
    // clang-format on
    for (const auto& [name, bytes] : cases) {
        fakes->messages->shown.clear();
        drop({file(name, bytes)});
        ASSERT_EQ(boxes().size(), 1u) << name;
        EXPECT_EQ(boxes()[0].title, kOpenRefusedTitle) << name;
        expectStartWindowStays(name);
    }
}

TEST_F(PlanDrop, AnItemThatCannotBeReadIsReported) {
    // A folder with a plan's ending exists but cannot be opened as a file, a different failure
    // from the missing file beside it.
    QDir(dir.path()).mkdir("folder.txt");
    const std::string folder = QDir(dir.path()).filePath("folder.txt").toStdString();
    const std::string missing = QDir(dir.path()).filePath("missing.txt").toStdString();
    for (const std::string& p : {folder, missing}) {
        fakes->messages->shown.clear();
        drop({p, file("good.txt", kBone)});
        ASSERT_EQ(boxes().size(), 1u) << p;
        EXPECT_EQ(boxes()[0].title, kDropUnreadableTitle);
        // rfind from position 0 matches only at the start. The reason after the line break comes
        // from elsewhere and is left unchecked.
        EXPECT_EQ(boxes()[0].text.rfind("The file " + p + " cannot be read:\r\n", 0), 0u) << boxes()[0].text;
        expectStartWindowStays(p);
    }
}

TEST_F(PlanDrop, ADragWithoutFilesIsNotTaken) {
    ui::Form& w = start();
    QMimeData mime;
    // As a file this text would pass the look with its two markers, so the refusal must come from
    // the lack of files and not from the content.
    mime.setText("Class: Necromancer\r\nLevel: 3\r\n");
    QDragEnterEvent enter(QPoint(400, 150), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent release(QPointF(400, 150), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &release);
    EXPECT_TRUE(boxes().empty());
    expectStartWindowStays("text");
}

}  // namespace
}  // namespace skw

namespace skw {
namespace {

TEST_F(PlanDrop, ADropIsACopyAndAMoveOnlyDragIsRefused) {
    const std::string p = QDir(dir.path()).filePath("kept.txt").toStdString();
    {
        // The inner block closes the file, so its bytes are on disk before the drag names it.
        QFile f(QString::fromStdString(p));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept\r\nClass: Necromancer\r\nLevel: 1\r\n");
    }
    EXPECT_EQ(actionTaken(p, Qt::CopyAction | Qt::MoveAction), Qt::CopyAction);
    // Taken as a move, the dragging program could delete the plan.
    EXPECT_EQ(actionTaken(p, Qt::MoveAction), Qt::IgnoreAction);
}

}  // namespace
}  // namespace skw
