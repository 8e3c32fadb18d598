/*
 * Connects a Qt widget to the handler members of its control and keeps the control's place in
 * twips. The constructor names the widget, installs the event filter unless mouse events pass
 * through, and registers the control with its form; the destructor takes these steps back. The
 * filter turns mouse and key events into handler calls, and the mouse policy decides whether the
 * widget still sees the mouse events. Setters store twips first and then recompute the widget's
 * pixel geometry from all four values.
 */
#include "ui/control.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/form.h"
#include "ui/twips.h"

namespace skw::ui {

int vbButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return vbLeftButton;
        case Qt::RightButton: return vbRightButton;
        case Qt::MiddleButton: return vbMiddleButton;
        default: return 0;
    }
}

// The held buttons add up as bits: left and right together give 1 | 2 = 3.
int vbButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? vbLeftButton : 0) | (b & Qt::RightButton ? vbRightButton : 0) |
           (b & Qt::MiddleButton ? vbMiddleButton : 0);
}

int vbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// Zero means the key has no code, and the filter then leaves it to the widget. Other keys use the
// first UTF-16 unit of their text: "A" gives 65, while the euro sign, 8364, is over 255 and gives
// 0.
int keyAsciiOf(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Escape: return 27;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        default: break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const char16_t c = t.at(0).unicode();
    return c < 256 ? int(c) : 0;
}

// Turns Qt's events on a control's widget into the control's handlers.
class ControlEventBridge : public QObject {
public:
    // The widget is the bridge's parent, so Qt deletes the bridge with it.
    ControlEventBridge(Control& c, Control::MousePolicy p) : QObject(c.widget()), control_(c), policy_(p) {}

    bool eventFilter(QObject*, QEvent* ev) override {
        const bool consume = policy_ == Control::MousePolicy::Consume;
        switch (ev->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                auto* e = static_cast<QMouseEvent*>(ev);
                const int button = vbButton(e->button());
                // This returns before pressedInside_ is set, so the release that follows still
                // calls MouseUp but no second Click.
                if (ev->type() == QEvent::MouseButtonDblClick && control_.DblClick) {
                    if (button == vbLeftButton) control_.DblClick();
                    return consume;
                }
                // Without a double-click handler a quick second click is just
                // another click: a player clicking fast means every click.
                control_.pressedInside_ = button == vbLeftButton;
                if (control_.MouseDown) control_.MouseDown(button, vbShift(e->modifiers()), x(e), y(e));
                return consume;
            }
            case QEvent::MouseButtonRelease: {
                auto* e = static_cast<QMouseEvent*>(ev);
                const int button = vbButton(e->button());
                if (control_.MouseUp) control_.MouseUp(button, vbShift(e->modifiers()), x(e), y(e));
                // Qt sends the release to the widget that took the press even when the pointer has
                // left it, hence the test against the rectangle. MouseUp has already run by the
                // time Click does.
                const bool click = button == vbLeftButton && control_.pressedInside_ && control_.widget() &&
                                   control_.widget()->rect().contains(e->position().toPoint());
                control_.pressedInside_ = false;
                if (click && control_.Click) control_.Click();
                return consume;
            }
            case QEvent::MouseMove: {
                auto* e = static_cast<QMouseEvent*>(ev);
                if (control_.MouseMove)
                    control_.MouseMove(vbButtons(e->buttons()), vbShift(e->modifiers()), x(e), y(e));
                return consume;
            }
            case QEvent::KeyPress: {
                auto* e = static_cast<QKeyEvent*>(ev);
                if (!control_.KeyPress) return false;
                int key = keyAsciiOf(e);
                if (key == 0) return false;
                control_.KeyPress(key);
                // The handler swallows the key by setting it to 0. With any other value the widget
                // gets the original event, not the changed code.
                return key == 0;
            }
            default: return false;
        }
    }

private:
    static float x(const QMouseEvent* e) { return float(e->position().x() * kTwipsPerPixel); }
    static float y(const QMouseEvent* e) { return float(e->position().y() * kTwipsPerPixel); }
    Control& control_;
    Control::MousePolicy policy_;
};

Control::Control(Form& form, std::string name, int index, QWidget* widget, MousePolicy policy)
    : form_(form), name_(std::move(name)), index_(index), widget_(widget) {
    // Index 3 of "Label1" is named "Label1(3)"; a negative index leaves the bare name.
    widget->setObjectName(QString::fromStdString(index_ >= 0 ? name_ + "(" + std::to_string(index_) + ")" : name_));
    widget->setMouseTracking(true);
    if (policy == MousePolicy::PassThrough) {
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
        auto* bridge = new ControlEventBridge(*this, policy);
        widget->installEventFilter(bridge);
        // Over a scroll area the mouse events go to the viewport and the keys to the area itself,
        // so the bridge watches both.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            area->viewport()->setMouseTracking(true);
            area->viewport()->installEventFilter(bridge);
        }
    }
    // Only the Control part exists at this point, so the form must not use the derived class yet.
    form.registerControl(*this);
}

Control::~Control() {
    form_.unregisterControl(*this);
    // The pointer is null if Qt has already deleted the widget along with its parent, and the
    // delete then does nothing.
    delete widget_.data();
}

void Control::applyGeometry() {
    if (widget_) widget_->setGeometry(px(left_), px(top_), px(width_), px(height_));
}

void Control::setLeft(int t) {
    left_ = t;
    applyGeometry();
}
void Control::setTop(int t) {
    top_ = t;
    applyGeometry();
}
void Control::setWidth(int t) {
    width_ = t;
    applyGeometry();
}
void Control::setHeight(int t) {
    height_ = t;
    applyGeometry();
}
void Control::move(int l, int t, int w, int h) {
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    applyGeometry();
}

void Control::setVisible(bool v) {
    visible_ = v;
    if (widget_) widget_->setVisible(v);
}

void Control::setToolTipText(const std::string& text) {
    if (!widget_) return;
    widget_->setToolTip(QString::fromStdString(text));
}

std::string Control::ToolTipText() const { return widget_ ? widget_->toolTip().toStdString() : std::string(); }

}  // namespace skw::ui
