#pragma once
// Test doubles for the windowing layer's services, and helpers that drive the
// real windows as a user would: presses, clicks, moves and keys sent straight
// to the widgets (the offscreen platform would deliver real pointer moves to
// whichever window lies under the pointer).

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "rules/core/misc_state.h"
#include "shell/main_select_form.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/services.h"

namespace skw::testing {

struct ShownBox {
    std::string text, title;
    int buttons;  // vbOKOnly or vbYesNo
    bool icon;    // the information icon
};

class FakeMessages : public ui::MessageBoxService {
public:
    std::vector<ShownBox> shown;
    std::deque<int> answers;  // vbYes / vbNo / vbOK, in order; default vbOK (vbYes for Yes/No)
    int show(QWidget*, const std::string& text, int buttons, const std::string& title) override {
        const int kind = buttons & ~ui::vbNoIcon;
        shown.push_back({text, title, kind, (buttons & ui::vbNoIcon) == 0});
        if (!answers.empty()) {
            int a = answers.front();
            answers.pop_front();
            return a;
        }
        return kind == ui::vbYesNo ? ui::vbYes : ui::vbOK;
    }
};

struct Popup {
    std::string menu;                  // the menu's name
    std::vector<std::string> offered;  // captions of the offered items ("-" for separators)
};

class FakePopups : public ui::PopupService {
public:
    std::vector<Popup> shown;
    std::deque<std::string> picks;  // item names to choose, one per popup; none: the menu is dismissed
    void popup(ui::Form&, ui::MenuItem& menu) override {
        Popup p{menu.name(), {}};
        std::vector<ui::MenuItem*> offered = menu.offered();
        for (ui::MenuItem* item : offered) p.offered.push_back(item->Caption());
        shown.push_back(p);
        if (picks.empty()) return;
        const std::string pick = picks.front();
        picks.pop_front();
        for (ui::MenuItem* item : offered)
            if (item->name() == pick) {
                item->Click();
                return;
            }
        ADD_FAILURE() << "menu item " << pick << " was not offered";
    }
};

class FakeModal : public ui::ModalService {
public:
    std::vector<std::string> shown;
    // Runs while the window is "modal", e.g. to act in the dialog.
    std::function<void(ui::Form&)> whileShown;
    void showModal(ui::Form& form) override {
        shown.push_back(form.formName());
        form.Show();
        if (whileShown) whileShown(form);
    }
};

class FakeLinks : public ui::LinkService {
public:
    std::vector<std::string> opened;
    void open(const std::string& address) override { opened.push_back(address); }
};

class FixedRandom : public ui::RandomSource {
public:
    std::deque<double> draws;
    double fallback = 0.0;
    int used = 0;
    double next() override {
        ++used;
        if (draws.empty()) return fallback;
        double d = draws.front();
        draws.pop_front();
        return d;
    }
};

class CountingEvents : public ui::EventPump {
public:
    int count = 0;
    int quits = 0;  // times the program was ended
    void doEvents() override { ++count; }
    void quit() override { ++quits; }
};

// Installs the doubles for the life of the object.
struct FakeServices {
    FakeMessages* messages;
    FakePopups* popups;
    FakeModal* modal;
    FakeLinks* links;
    FixedRandom* random;
    CountingEvents* events;
    FakeServices();
    ~FakeServices();
};

// Registers every window of the program with the form registry.
void registerAllFormsForTests();

// Base of window tests: fresh state, fake services, no window loaded.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<FakeServices> fakes;
};

// Lets deferred deletions of unloaded windows happen.
void flushDeletes();

// Runs the event loop until `done` holds, for five seconds at most; false if
// it never did.
bool runUntil(const std::function<bool()>& done);

// Lets what the event loop has queued happen: a window's drawing, and what
// that drawing queues in turn.
void settle();

// The start window as it is once first drawn, when it makes its two hidden
// key controls; loaded (and so shown) first if it is not.
MainSelectForm& drawnStartWindow();

// Input, sent straight to a control's widget.
void press(ui::Control& c, Qt::MouseButton button = Qt::LeftButton);
void release(ui::Control& c, Qt::MouseButton button = Qt::LeftButton);
void click(ui::Control& c);  // left press and release
void rightPress(ui::Control& c);
void hover(ui::Control& c);
void hoverForm(ui::Form& f, int xTwips, int yTwips);
void key(QWidget* w, int qtKey, const QString& text = {});

}  // namespace skw::testing
