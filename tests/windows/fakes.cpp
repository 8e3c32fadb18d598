/*
 * Puts test doubles in the place of the windowing layer's services and drives real windows with
 * made-up events. WindowTest::SetUp clears loaded windows and shared state before it installs the
 * doubles and registers the forms; TearDown unloads the windows while the doubles still stand,
 * then drops them, which brings the real services back. The mouse and key helpers send their
 * events straight to a widget, so the handlers have run when a helper returns. The waiting helpers
 * run what is queued instead.
 */
#include "tests/windows/fakes.h"

#include <QElapsedTimer>

#include "shell/register_all.h"

namespace skw::testing {

FakeServices::FakeServices() {
    ui::Services& s = ui::services();
    // The service table owns each double; the raw pointer kept beside it is valid just until that
    // service is replaced.
    s.messages = std::make_unique<FakeMessages>();
    messages = static_cast<FakeMessages*>(s.messages.get());
    s.popups = std::make_unique<FakePopups>();
    popups = static_cast<FakePopups*>(s.popups.get());
    s.modal = std::make_unique<FakeModal>();
    modal = static_cast<FakeModal*>(s.modal.get());
    s.links = std::make_unique<FakeLinks>();
    links = static_cast<FakeLinks*>(s.links.get());
    s.random = std::make_unique<FixedRandom>();
    random = static_cast<FixedRandom*>(s.random.get());
    s.events = std::make_unique<CountingEvents>();
    events = static_cast<CountingEvents*>(s.events.get());
}

FakeServices::~FakeServices() { ui::installRealServices(); }

void registerAllFormsForTests() { registerAllForms(); }

// A null receiver covers every object with a deferred deletion pending, not a single window.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

bool runUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        // The limit is looked at after the condition, so a condition that already holds returns
        // true without running any event.
        if (waited.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

MainSelectForm& drawnStartWindow() {
    auto& s = ui::Forms::get<MainSelectForm>(kMainSelectName);
    // The event loop makes them after the first drawing; a window that is
    // not showing has them made here.
    if (!s.isVisible()) s.makeFocusHolders();
    if (!runUntil([&] { return s.txt_Focus != nullptr; })) {
        ADD_FAILURE() << "the start window was never drawn";
        s.makeFocusHolders();  // the case goes on to its own checks
    }
    return s;
}

void WindowTest::SetUp() {
    ui::Forms::unloadAll();
    flushDeletes();
    resetMisc();
    fakes = std::make_unique<FakeServices>();
    // Stand-ins a case registered must not outlive it.
    ui::Forms::clearFactories();
    registerAllFormsForTests();
}

void WindowTest::TearDown() {
    // The windows go first, so that a service call made while they unload still reaches a double.
    ui::Forms::unloadAll();
    flushDeletes();
    fakes.reset();
    resetMisc();
}

namespace {

QWidget* target(ui::Control& c) { return c.widget(); }

void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPointF pos) {
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

QPointF centre(QWidget* w) { return QPointF(w->width() / 2.0, w->height() / 2.0); }

}  // namespace

void press(ui::Control& c, Qt::MouseButton button) {
    QWidget* w = target(c);
    sendMouse(w, QEvent::MouseButtonPress, button, button, centre(w));
}

void release(ui::Control& c, Qt::MouseButton button) {
    QWidget* w = target(c);
    // Qt reports the buttons still held after the event, so a release names its button but passes
    // an empty set.
    sendMouse(w, QEvent::MouseButtonRelease, button, Qt::NoButton, centre(w));
}

void click(ui::Control& c) {
    press(c, Qt::LeftButton);
    release(c, Qt::LeftButton);
}

void rightPress(ui::Control& c) { press(c, Qt::RightButton); }

void hover(ui::Control& c) {
    QWidget* w = target(c);
    sendMouse(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, centre(w));
}

void hoverForm(ui::Form& f, int xTwips, int yTwips) {
    // There are 15 twips to a pixel: 300 twips become 20 pixels.
    sendMouse(&f, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPointF(xTwips / 15.0, yTwips / 15.0));
}

void key(QWidget* w, int qtKey, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &up);
}

}  // namespace skw::testing
