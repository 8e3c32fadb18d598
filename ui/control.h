#pragma once
// A control of a form: a Qt widget placed in twips, with the event handlers
// the windows attach to it. Handlers are plain std::function members named
// after the events they receive.

#include <functional>
#include <string>

#include <QPointer>
#include <QWidget>

namespace skw::ui {

class Form;

// Mouse buttons as the handlers receive them.
enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

using MouseHandler = std::function<void(int button, int shift, float x, float y)>;
using ClickHandler = std::function<void()>;
using KeyHandler = std::function<void(int& keyAscii)>;

class Control {
public:
    // How a control takes mouse events that it has no handler for.
    enum class MousePolicy {
        Consume,      // labels and pictures: the control takes the event and nothing happens
        PassThrough,  // shapes and lines: events reach whatever lies beneath
        Native,       // lists, boxes, buttons: the widget's own behaviour, handlers are extra
    };

    Control(Form& form, std::string name, int index, QWidget* widget, MousePolicy policy);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 outside a control array
    Form& form() const { return form_; }
    QWidget* widget() const { return widget_; }

    // Place and size in twips, relative to the container.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int t);
    void setTop(int t);
    void setWidth(int t);
    void setHeight(int t);
    void move(int left, int top, int width, int height);

    // Visibility as the form sets it, whether or not the form is on screen.
    bool Visible() const { return visible_; }
    void setVisible(bool v);

    void setToolTipText(const std::string& text);
    std::string ToolTipText() const;

    MouseHandler MouseDown, MouseUp, MouseMove;
    ClickHandler Click, DblClick;
    KeyHandler KeyPress;

protected:
    void applyGeometry();

private:
    friend class ControlEventBridge;
    Form& form_;
    std::string name_;
    int index_;
    QPointer<QWidget> widget_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool pressedInside_ = false;
};

}  // namespace skw::ui
