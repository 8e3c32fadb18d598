// The real message box over a window that has only just been shown, as the
// generated build's window is under "Generation Complete": the box is drawn
// first and the window right after it, whole; a window already on screen
// goes on drawing while a box stands over it. The boxes are the real ones,
// answered once they have been drawn, since the order of the drawings is
// Qt's own.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPointer>
#include <QRadioButton>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "rules/core/misc_state.h"
#include "shell/random_char_gen.h"
#include "shell/random_generator_form.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/fakes.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/services.h"

namespace skw::testing {
namespace {

// Which windows were drawn, where and how often, and by their titles, in
// the order of their first drawings; the first button drawn in a window
// counts as "button in" its title, since a window is drawn before its
// buttons are.
class Drawings : public QObject {
public:
    std::vector<std::string> firstOrder;
    std::map<QWidget*, int> count;
    std::map<QWidget*, QRegion> region;

    bool drawn(QWidget* w) const { return count.count(w) > 0; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow()) {
            const std::string button = "button in " + w->window()->windowTitle().toStdString();
            if (qobject_cast<QAbstractButton*>(w) &&
                std::find(firstOrder.begin(), firstOrder.end(), button) == firstOrder.end())
                firstOrder.push_back(button);
            return false;
        }
        if (count[w]++ == 0) firstOrder.push_back(w->windowTitle().toStdString());
        region[w] += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

class MessageBoxOverAWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ui::installRealServices();
        qApp->installEventFilter(&drawings);
    }
    void TearDown() override {
        qApp->removeEventFilter(&drawings);
        WindowTest::TearDown();
    }

    // Answers every real box (Yes where it asks) once it has been drawn, or
    // at once with `atOnce`; `beforeAnswer` sees each box just before. A box
    // not drawn within seconds is a failure, and answered all the same.
    void answerBoxes(bool atOnce = false, std::function<void(QMessageBox&)> beforeAnswer = {}) {
        answer_.setInterval(0);
        QObject::connect(&answer_, &QTimer::timeout, [this, atOnce, beforeAnswer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            if (box != waitingFor_) {
                waitingFor_ = box;
                waited_.start();
            }
            if (!atOnce && !drawings.drawn(box)) {
                if (waited_.elapsed() < 5000) return;
                ADD_FAILURE() << box->windowTitle().toStdString() << " was never drawn";
            }
            titles.push_back(box->windowTitle().toStdString());
            if (beforeAnswer) beforeAnswer(*box);
            QAbstractButton* b = box->button(QMessageBox::Yes);
            (b ? b : box->button(QMessageBox::Ok))->click();
        });
        answer_.start();
    }

    Drawings drawings;
    std::vector<std::string> titles;

private:
    QTimer answer_;
    QPointer<QMessageBox> waitingFor_;
    QElapsedTimer waited_;
};

TEST_F(MessageBoxOverAWindow, AWindowShownJustBeforeIsDrawnAfterTheBoxAndWhole) {
    QWidget window;
    window.setWindowTitle("Window");
    window.resize(400, 300);
    window.show();
    answerBoxes();
    ui::MsgBox("Done.", ui::vbOKOnly, "Finished", &window);
    settle();

    EXPECT_EQ(drawings.firstOrder, (std::vector<std::string>{"Finished", "button in Finished", "Window"}))
        << "the box first, all of it";
    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_EQ(drawings.region[&window], QRegion(window.rect())) << "drawn in full";
}

TEST_F(MessageBoxOverAWindow, AWindowIsDrawnEvenWhenItsBoxWentBeforeBeingDrawn) {
    QWidget window;
    window.resize(400, 300);
    window.show();
    answerBoxes(true, [&](QMessageBox&) { EXPECT_FALSE(drawings.drawn(&window)) << "held back still"; });
    ui::MsgBox("Done.", ui::vbOKOnly, "Finished", &window);
    settle();

    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_TRUE(drawings.drawn(&window));
}

TEST_F(MessageBoxOverAWindow, AWindowAlreadyOnScreenGoesOnDrawingUnderTheBox) {
    QWidget window;
    window.resize(400, 300);
    window.show();
    settle();
    ASSERT_TRUE(drawings.drawn(&window));
    const int before = drawings.count[&window];
    answerBoxes(false, [&](QMessageBox&) {
        EXPECT_TRUE(window.updatesEnabled());
        window.repaint();
    });
    ui::MsgBox("Done.", ui::vbOKOnly, "Finished", &window);

    EXPECT_GT(drawings.count[&window], before) << "drawn while the box stood over it";
}

TEST_F(MessageBoxOverAWindow, AGeneratedBuildIsDrawnOnceGenerationCompleteIsDrawn) {
    answerBoxes();
    click(ui::Forms::get("frm_MainSelect").get<ui::Label>("lbl_Random"));
    auto& generator = ui::Forms::get<RandomGeneratorForm>(kRandomGeneratorName);
    generator.opt_Necromancer->qradio()->click();
    generator.txt_Level->setText("99");
    click(*generator.lbl_Generate);
    settle();

    EXPECT_EQ(titles, (std::vector<std::string>{kGeneratorTitle, "Generation Complete"}));
    auto* built = dynamic_cast<SkillTreeForm*>(ui::Forms::find("frm_NecroSkill"));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->lbl_CharLevel->Caption(), "Level 99");
    EXPECT_TRUE(built->updatesEnabled());
    ASSERT_TRUE(drawings.drawn(built));
    const auto at = [&](const QString& title) {
        return std::distance(drawings.firstOrder.begin(),
                             std::find(drawings.firstOrder.begin(), drawings.firstOrder.end(), title.toStdString()));
    };
    EXPECT_LT(at("Generation Complete"), at(built->windowTitle())) << "the box first, the window behind it after";
}

}  // namespace
}  // namespace skw::testing
