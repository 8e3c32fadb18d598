#pragma once
// A window of the program: borderless, fixed size in twips, with a background
// colour or picture, the program's icon and pointer. Forms are loaded on first
// use and unloaded explicitly; the registry below knows which are loaded.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include "ui/control.h"

namespace skw::ui {

class Form : public QWidget {
public:
    explicit Form(std::string name);
    ~Form() override;

    const std::string& formName() const { return name_; }

    // Runs once, when the registry loads the form.
    virtual void Form_Load() {}

    void setCaption(const std::string& caption);
    std::string Caption() const;
    void setSizeTwips(int width, int height);
    // Makes the native window now, in the place where it will be shown,
    // instead of as it is first shown. The place is then fixed: a later
    // setCentreOnOwner() has no effect, and a later setShowInTaskbar() makes
    // the native window again.
    void createInPlace();
    int WidthTwips() const { return width_; }
    int HeightTwips() const { return height_; }
    void setBackColor(std::uint32_t rgb);
    void setPicture(const QPixmap& picture);
    // A dialog that gets no entry of its own in the desktop's task bar.
    void setShowInTaskbar(bool show);
    // Where Show() places the form: the screen's centre, or over its owner.
    void setCentreOnOwner(QWidget* owner) { owner_ = owner; }

    void Show();       // modeless; the registry loads the form first if need be
    void ShowModal();  // through the modal service
    void Hide();
    bool isShownModal() const { return modal_; }

    // The controls by name (and index within a control array).
    Control* control(std::string_view name, int index = -1) const;
    template <class T>
    T& get(std::string_view name, int index = -1) const {
        return dynamic_cast<T&>(*require(name, index));
    }
    std::vector<Control*> controls() const;
    // Takes ownership of a control made for this form.
    Control& own(std::unique_ptr<Control> control);

    // Events of the bare window.
    MouseHandler MouseMove, MouseDown;
    KeyHandler KeyPress;
    std::function<void(const std::vector<std::string>& paths, float x, float y)> OLEDragDrop;

    // Called by the window's hide (and unload) so modal showing can return.
    std::function<void()> onHidden;
    // A close asked from outside the program (the desktop's close button,
    // Alt+F4) runs this, the window's own way out, in place of Qt's close,
    // which would only hide the window and leave it loaded. Without one the
    // window stays as it is.
    std::function<void()> onCloseRequest;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    friend class Control;
    friend class RealModalService;
    void registerControl(Control& c);
    void unregisterControl(Control& c);
    Control* require(std::string_view name, int index) const;
    void placeOnScreen();

    std::string name_;
    std::map<std::pair<std::string, int>, Control*, std::less<>> controls_;
    std::vector<std::unique_ptr<Control>> owned_;  // after controls_: destroyed first
    int width_ = 0, height_ = 0;
    QPixmap picture_;
    bool pictureOpaque_ = false;  // the picture alone covers the whole window
    QWidget* owner_ = nullptr;
    bool placed_ = false;
    bool modal_ = false;
};

// The loaded forms, by name. A form is made by the factory registered under
// its name and loaded (its Form_Load run) on first use.
class Forms {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;
    static void registerFactory(const std::string& name, Factory factory);
    static bool hasFactory(std::string_view name);
    // Forgets every factory (tests start each case from the program's own).
    static void clearFactories();
    static void removeFactory(std::string_view name);

    // The loaded form of that name, loading it first when it is not.
    static Form& get(std::string_view name);
    template <class T>
    static T& get(std::string_view name) {
        return dynamic_cast<T&>(get(name));
    }
    // The loaded form, or null; never loads.
    static Form* find(std::string_view name);
    static bool isLoaded(std::string_view name);
    static void unload(std::string_view name);
    static void unloadAll();
    static std::vector<Form*> loaded();
};

// The pointer every window shows; windows made later take it.
void setDefaultCursor(const QCursor& cursor);

// True when a window of that name is loaded, compared without regard to case.
bool IsFormLoaded(std::string_view formName);

// Ends the program at once.
void EndProgram();

}  // namespace skw::ui
