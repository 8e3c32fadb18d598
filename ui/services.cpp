#include "ui/services.h"

#include <chrono>
#include <random>

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

#include "ui/form.h"
#include "ui/menu.h"

namespace skw::ui {

namespace {

// Qt draws windows in the order the desktop reports them shown. A window
// shown just before a box over it (a generated build's window under
// "Generation Complete") is drawn first then, the box only after it, and
// the box is what the user waits for. A window shown but not yet on screen
// (not minimised) has its drawing held back until the box has been drawn,
// or has gone.
class DrawnAfterBox : public QObject {
public:
    DrawnAfterBox(QMessageBox& box, QWidget* owner) : box_(&box) {
        QWidget* window = owner ? owner->window() : nullptr;
        if (!window || !window->isVisible() || window->isMinimized() || window->testAttribute(Qt::WA_Mapped) ||
            !window->updatesEnabled())
            return;
        owner_ = window;
        window->setUpdatesEnabled(false);
        box.installEventFilter(this);
    }
    ~DrawnAfterBox() override { release(); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        box_->removeEventFilter(this);
        // Queued: this comes before the box's buttons are drawn and before
        // the box is sent to the screen; released here, the window would
        // still reach the screen first.
        QMetaObject::invokeMethod(
            this, [this] { release(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void release() {
        if (!owner_) return;
        owner_->setUpdatesEnabled(true);
        // Drawn now: setUpdatesEnabled() asks for an update(), which Qt drops
        // while the window is still marked as due to be drawn from its show.
        owner_->repaint();
        owner_ = nullptr;
    }
    QPointer<QMessageBox> box_;
    QPointer<QWidget> owner_;
};

class RealMessageBoxes : public MessageBoxService {
public:
    int show(QWidget* owner, const std::string& text, int buttons, const std::string& title) override {
        // A box that names no owner stands over the window the user is in:
        // centred on it and kept above it.
        if (!owner) {
            QWidget* active = QApplication::activeWindow();
            if (active && active->isVisible()) owner = active;
        }
        QString body = QString::fromStdString(text);
        body.replace("\r\n", "\n");
        const bool yesNo = (buttons & ~vbNoIcon) == vbYesNo;
        QMessageBox box(buttons & vbNoIcon ? QMessageBox::NoIcon : QMessageBox::Information,
                        QString::fromStdString(title), body,
                        yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, owner);
        DrawnAfterBox ownerAfterBox(box, owner);
        const int answer = box.exec();
        if (yesNo) return answer == QMessageBox::Yes ? vbYes : vbNo;
        return vbOK;
    }
};

QString menuCaption(const std::string& caption) { return QString::fromStdString(caption); }

class RealPopups : public PopupService {
public:
    void popup(Form& owner, MenuItem& menu) override {
        QMenu qmenu(&owner);
        std::vector<std::pair<QAction*, MenuItem*>> actions;
        for (MenuItem* item : menu.offered()) {
            if (item->isSeparator()) {
                qmenu.addSeparator();
                continue;
            }
            actions.emplace_back(qmenu.addAction(menuCaption(item->Caption())), item);
        }
        QAction* chosen = qmenu.exec(QCursor::pos());
        for (auto& [action, item] : actions)
            if (action == chosen) item->Click();
    }
};

class RealModal : public ModalService {
public:
    void showModal(Form& form) override {
        QPointer<Form> guard(&form);
        QEventLoop loop;
        form.setWindowModality(Qt::ApplicationModal);
        form.onHidden = [&loop] { loop.quit(); };
        QObject::connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
        form.Show();
        if (guard && guard->isVisible()) loop.exec();
        if (guard) {
            guard->onHidden = nullptr;
            guard->setWindowModality(Qt::NonModal);
        }
    }
};

class RealLinks : public LinkService {
public:
    void open(const std::string& address) override {
        const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
        // Only the program's own web and mail addresses come here; anything
        // else is not handed to the desktop.
        const QString scheme = url.scheme();
        if (!url.isValid() || (scheme != "https" && scheme != "http" && scheme != "mailto")) return;
        QDesktopServices::openUrl(url);
    }
};

class RealRandom : public RandomSource {
public:
    // Seeded once from the clock: reseeding before every draw from a clock
    // that has not ticked would repeat the same draw.
    RealRandom() : engine_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

class RealEvents : public EventPump {
public:
    // The program ends here and nowhere else. Qt would also end it when the
    // last window that counts for it closes, and the dialogs without a
    // task-bar entry do not count: a box dismissed over one of them would
    // take the whole program with it.
    RealEvents() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void doEvents() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
    void quit() override { QCoreApplication::exit(0); }
};

}  // namespace

Services& services() {
    static Services s = [] {
        Services real;
        real.messages = std::make_unique<RealMessageBoxes>();
        real.popups = std::make_unique<RealPopups>();
        real.modal = std::make_unique<RealModal>();
        real.links = std::make_unique<RealLinks>();
        real.random = std::make_unique<RealRandom>();
        real.events = std::make_unique<RealEvents>();
        return real;
    }();
    return s;
}

void installRealServices() {
    Services& s = services();
    s.messages = std::make_unique<RealMessageBoxes>();
    s.popups = std::make_unique<RealPopups>();
    s.modal = std::make_unique<RealModal>();
    s.links = std::make_unique<RealLinks>();
    s.random = std::make_unique<RealRandom>();
    s.events = std::make_unique<RealEvents>();
}

int MsgBox(const std::string& text, int buttons, const std::string& title, QWidget* owner) {
    return services().messages->show(owner, text, buttons, title);
}

double Rnd() { return services().random->next(); }
void DoEvents() { services().events->doEvents(); }

void EndProgram() {
    for (Form* f : Forms::loaded()) f->hide();
    services().events->quit();
}

}  // namespace skw::ui
