// How the program's windows are left when they are closed from outside (the
// window manager's close, Alt+F4), and that a message box over a dialog
// without a task-bar entry does not end the program. These run inside the
// application's own event loop with the real message boxes and the real
// modal showing, answered as the user answers them, since what Qt does when
// a window or a box closes is the point.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "files/file_open_form.h"
#include "files/file_save_form.h"
#include "files/plan_io.h"
#include "rules/attribute_form.h"
#include "rules/core/misc_state.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/fakes.h"
#include "ui/file_lists.h"
#include "ui/form.h"
#include "ui/services.h"

namespace skw {
namespace {

using testing::click;

// Answers real message boxes as the user does, by a click on the box's
// button once it shows (Yes on a Yes/No box).
class BoxAnswers : public QObject {
public:
    struct Seen {
        std::string text, title;
        QWidget* owner;
    };
    std::vector<Seen> seen;

    BoxAnswers() {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] { answerShownBox(); });
        timer_.start();
    }

private:
    void answerShownBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen.push_back({box->text().toStdString(), box->windowTitle().toStdString(), box->parentWidget()});
        QAbstractButton* answer = box->button(QMessageBox::Ok);
        if (!answer) answer = box->button(QMessageBox::Yes);
        answer->click();
    }
    QTimer timer_;
};

// The real event service, counted: the program's own end goes through it.
class CountedEvents : public ui::EventPump {
public:
    explicit CountedEvents(std::unique_ptr<ui::EventPump> real) : real_(std::move(real)) {}
    int quits = 0;
    void doEvents() override { real_->doEvents(); }
    void quit() override {
        ++quits;
        real_->quit();
    }

private:
    std::unique_ptr<ui::EventPump> real_;
};

// Qt ends a program by itself by sending the application a Quit event. It is
// counted and kept from the application, so the case can still look at what
// would have been left on screen.
class QtQuitWatch : public QObject {
public:
    int quits = 0;
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (receiver != qApp || e->type() != QEvent::Quit) return false;
        ++quits;
        return true;
    }
};

struct Ending {
    int byQt = 0;        // Qt's own end, on the last window that counts closing
    int byProgram = 0;   // the event service's quit
    bool early = false;  // the application's loop ended before the steps were done
};

class WindowClose : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ui::installRealServices();
        ui::Services& s = ui::services();
        events = new CountedEvents(std::move(s.events));
        s.events.reset(events);

        ASSERT_TRUE(dir.isValid());
        root = QDir(dir.path()).canonicalPath().toStdString();
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(root)));
    }
    void TearDown() override {
        WindowTest::TearDown();
        QDir::setCurrent(previousFolder);
    }

    // Runs the steps inside the application's own event loop, as the program
    // runs (Qt ends a program by itself only there), and tells how it ended.
    Ending runAsTheProgram(const std::function<void()>& steps) {
        Ending ending;
        QtQuitWatch watch;
        qApp->installEventFilter(&watch);
        bool done = false;
        const auto c = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { ending.early = !done; });
        const int quitsBefore = events->quits;
        QTimer::singleShot(0, qApp, [&] {
            steps();
            // Qt's own end comes as a posted event: it arrives before the check.
            QCoreApplication::sendPostedEvents();
            done = true;
            QCoreApplication::exit(0);
        });
        QCoreApplication::exec();
        QObject::disconnect(c);
        qApp->removeEventFilter(&watch);
        ending.byQt = watch.quits;
        ending.byProgram = events->quits - quitsBefore;
        return ending;
    }
    static void expectStillRunning(const Ending& e, const std::string& why) {
        EXPECT_EQ(e.byQt, 0) << why << ": Qt ended the program";
        EXPECT_EQ(e.byProgram, 0) << why << ": the program ended itself";
        EXPECT_FALSE(e.early) << why;
    }

    void write(const std::string& name, const std::string& bytes) const {
        QFile f(QString::fromStdString(ui::joinPath(root, name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), qint64(bytes.size()));
    }
    static void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    // A click, or a double click, on the file's row, as the user gives it.
    static void clickFile(ui::FileList& files, const std::string& name, bool twice = false) {
        int row = -1;
        for (int i = 0; i < files.ListCount(); ++i)
            if (files.List(i) == name) row = i;
        ASSERT_NE(row, -1) << name << " is not listed";
        QListWidget* l = files.qlist();
        const QPoint at = l->visualItemRect(l->item(row)).center();
        mouse(l->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(l->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
        if (!twice) return;
        mouse(l->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        mouse(l->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
    }

    static ui::Form& startWindow() { return ui::Forms::get("frm_MainSelect"); }
    static bool shown(const char* name) {
        ui::Form* f = ui::Forms::find(name);
        return f && f->isVisible();
    }
    static bool loaded(const char* name) { return ui::Forms::isLoaded(name); }
    // The open dialog, reached as the user reaches it: OPen on the start
    // window. The desktop makes it the active window once events run; one
    // that keeps new windows from taking the focus leaves none active.
    static FileOpenForm& openFromStart(bool activated = true) {
        click(startWindow().get<ui::Label>("lbl_OpenFile"));
        if (activated) QCoreApplication::processEvents();
        return ui::Forms::get<FileOpenForm>(kFileOpenName);
    }
    // A close from outside, as the window manager asks for one.
    static void closeFromOutside(ui::Form& f) {
        QCloseEvent e;
        QCoreApplication::sendEvent(f.windowHandle() ? static_cast<QObject*>(f.windowHandle()) : &f, &e);
    }

    CountedEvents* events = nullptr;
    QTemporaryDir dir;
    std::string root;
    QString previousFolder;
};

// ---- a plan the reader refuses ----

TEST_F(WindowClose, APlanTheReaderRefusesKeepsTheProgramAndTheOpenDialog) {
    struct Case {
        const char* file;
        std::string bytes;
        bool doubleClick;
        bool activated;  // the desktop made the dialog the active window
    };
    // clang-format off
    const Case cases[] = {
        {"level0.txt", "x\r\nClass: Necromancer\r\nLevel: 0\r\n", false, true},
        {"lots.txt", "x\r\nClass: Necromancer\r\nLevel: lots\r\n", false, true},
        {"druid.txt", "x\r\nClass: Druid\r\nLevel: 3\r\n", false, true},
        {"level0.txt", "x\r\nClass: Necromancer\r\nLevel: 0\r\n", true, true},
        {"level0.txt", "x\r\nClass: Necromancer\r\nLevel: 0\r\n", false, false},
        {"druid.txt", "x\r\nClass: Druid\r\nLevel: 3\r\n", true, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string why = std::string(c.file) + (c.doubleClick ? ", double click" : ", OPen") +
                                (c.activated ? "" : ", dialog not active");
        ui::Forms::unloadAll();
        testing::flushDeletes();
        write(c.file, c.bytes);
        BoxAnswers boxes;
        const Ending e = runAsTheProgram([&] {
            FileOpenForm& d = openFromStart(c.activated);
            clickFile(*d.flb_Files, c.file, c.doubleClick);
            if (!c.doubleClick) click(*d.lbl_OpenFile);
        });
        expectStillRunning(e, why);
        ASSERT_EQ(boxes.seen.size(), 1u) << why;
        EXPECT_EQ(boxes.seen[0].title, kOpenRefusedTitle) << why;
        if (c.activated)
            EXPECT_EQ(boxes.seen[0].owner, ui::Forms::find(kFileOpenName)) << why << ": the box stands over the dialog";
        EXPECT_TRUE(shown(kFileOpenName)) << why;
        EXPECT_FALSE(shown("frm_MainSelect")) << why;
        EXPECT_FALSE(loaded("frm_NecroSkill")) << why;
    }
}

// ---- closes from outside ----

TEST_F(WindowClose, TheOpenDialogAndTheGeneratorGoBackToTheStartWindow) {
    for (const char* dialog : {kFileOpenName, "frm_RandomGenerator"}) {
        ui::Forms::unloadAll();
        testing::flushDeletes();
        const Ending e = runAsTheProgram([&] {
            click(startWindow().get<ui::Label>(dialog == std::string(kFileOpenName) ? "lbl_OpenFile" : "lbl_Random"));
            ASSERT_TRUE(shown(dialog));
            ASSERT_FALSE(shown("frm_MainSelect"));
            closeFromOutside(ui::Forms::get(dialog));
            testing::flushDeletes();
        });
        expectStillRunning(e, dialog);
        EXPECT_FALSE(loaded(dialog)) << dialog;
        EXPECT_TRUE(shown("frm_MainSelect")) << dialog;
    }
}

TEST_F(WindowClose, TheSaveDialogIsUnloadedAndOpensAfreshNextTime) {
    SkillTreeForm& w = ui::Forms::get<SkillTreeForm>("frm_NecroSkill");
    std::vector<std::string> namesShown;
    const Ending e = runAsTheProgram([&] {
        w.Show();
        // While SAVE waits in its modal showing, the user types a name and
        // closes the dialog from outside; then SAVE again, and Cancel.
        QTimer::singleShot(0, qApp, [&] {
            auto& d = ui::Forms::get<FileSaveForm>(kFileSaveName);
            namesShown.push_back(d.txt_FileName->Text());
            d.txt_FileName->setText("other.txt");
            closeFromOutside(d);
        });
        w.lbl_Save_Click();
        EXPECT_FALSE(loaded(kFileSaveName)) << "unloaded as by Cancel";
        testing::flushDeletes();
        QTimer::singleShot(0, qApp, [&] {
            auto& d = ui::Forms::get<FileSaveForm>(kFileSaveName);
            namesShown.push_back(d.txt_FileName->Text());
            click(*d.lbl_Cancel);
        });
        w.lbl_Save_Click();
    });
    expectStillRunning(e, "save dialog");
    EXPECT_EQ(namesShown, (std::vector<std::string>{"Character1.txt", "Character1.txt"}));
    EXPECT_FALSE(loaded(kFileSaveName));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(QDir(QString::fromStdString(root)).entryList(QDir::Files).isEmpty()) << "nothing was saved";
}

TEST_F(WindowClose, TheAttributeDialogHidesAsByEsc) {
    SkillTreeForm& w = ui::Forms::get<SkillTreeForm>("frm_NecroSkill");
    bool modalEnded = false;
    const Ending e = runAsTheProgram([&] {
        w.Show();
        // Esc leaves the New Attributes marks alone, where Close would hide
        // them with no points left.
        misc().AttributePoints = 0;
        w.lbl_NewAttributes->setVisible(true);
        w.img_NewAtts->setVisible(true);
        QTimer::singleShot(0, qApp, [] { closeFromOutside(frm_AtrributePoints()); });
        w.lbl_AttributesView_Click();
        modalEnded = true;
    });
    expectStillRunning(e, "attribute dialog");
    EXPECT_TRUE(modalEnded);
    EXPECT_TRUE(loaded(kAttributeFormName));
    EXPECT_FALSE(shown(kAttributeFormName));
    EXPECT_TRUE(w.lbl_NewAttributes->Visible());
    EXPECT_TRUE(w.img_NewAtts->Visible());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(WindowClose, TheStatisticsWindowIsUnloadedAsByItsCloseLabel) {
    SkillTreeForm& w = ui::Forms::get<SkillTreeForm>("frm_NecroSkill");
    const Ending e = runAsTheProgram([&] {
        w.Show();
        ui::Forms::get("frm_SkillStats").Show();
        closeFromOutside(ui::Forms::get("frm_SkillStats"));
        testing::flushDeletes();
    });
    expectStillRunning(e, "statistics window");
    EXPECT_FALSE(loaded("frm_SkillStats"));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(WindowClose, TheStartWindowAndEveryClassWindowEndTheProgramAsByExit) {
    for (const char* name : {"frm_MainSelect", "frm_AmazonSkill", "frm_BarbarianSkill", "frm_NecroSkill", "frm_Paladin",
                             "frm_Sorceress"}) {
        ui::Forms::unloadAll();
        testing::flushDeletes();
        const Ending e = runAsTheProgram([&] {
            ui::Form& f = ui::Forms::get(name);
            f.Show();
            closeFromOutside(f);
        });
        EXPECT_EQ(e.byProgram, 1) << name;
        EXPECT_EQ(e.byQt, 0) << name;
        for (ui::Form* f : ui::Forms::loaded()) EXPECT_FALSE(f->isVisible()) << name << ": " << f->formName();
    }
}

}  // namespace
}  // namespace skw
