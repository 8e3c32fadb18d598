#include "ui/form.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>

#include "ui/services.h"
#include "ui/twips.h"

namespace skw::ui {

int vbButton(Qt::MouseButton b);
int vbButtons(Qt::MouseButtons b);
int vbShift(Qt::KeyboardModifiers m);
int keyAsciiOf(const QKeyEvent* e);

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

struct Registry {
    std::map<std::string, Forms::Factory, std::less<>> factories;
    std::vector<Form*> loaded;  // in load order
};

std::optional<QCursor>& defaultCursor() {
    static std::optional<QCursor> c;
    return c;
}

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

Form::Form(std::string name) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), name_(std::move(name)) {
    setObjectName(QString::fromStdString(name_));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setBackColor(kBlack);
    setWindowIcon(QGuiApplication::windowIcon());
    if (defaultCursor()) setCursor(*defaultCursor());
}

void setDefaultCursor(const QCursor& cursor) { defaultCursor() = cursor; }

Form::~Form() {
    auto& l = registry().loaded;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void Form::setCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }
std::string Form::Caption() const { return windowTitle().toStdString(); }

void Form::setSizeTwips(int w, int h) {
    width_ = w;
    height_ = h;
    setFixedSize(px(w), px(h));
}

void Form::setShowInTaskbar(bool show) { setWindowFlags((show ? Qt::Window : Qt::Tool) | Qt::FramelessWindowHint); }

void Form::setBackColor(std::uint32_t rgb) {
    QPalette p = palette();
    p.setColor(QPalette::Window, qcolor(rgb));
    setPalette(p);
    update();
}

void Form::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // The picture is stretched over the whole window: when it has no
    // transparency, nothing under it shows and nothing need be filled first.
    pictureOpaque_ = !picture.isNull() && !picture.hasAlphaChannel();
    setAttribute(Qt::WA_OpaquePaintEvent, pictureOpaque_);
    update();
}

void Form::placeOnScreen() {
    if (placed_) return;
    placed_ = true;
    QRect area;
    if (owner_ && owner_->isVisible()) {
        area = owner_->frameGeometry();
    } else if (QScreen* s = QGuiApplication::primaryScreen()) {
        area = s->availableGeometry();
    }
    if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}

void Form::createInPlace() {
    // Placed first: a native window moved once it exists costs round trips
    // to the display server as it shows.
    placeOnScreen();
    winId();
}

void Form::Show() {
    // Showing a form that is not loaded loads it: the registry runs its load.
    if (!Forms::find(name_)) Forms::get(name_);
    placeOnScreen();
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
    activateWindow();
}

void Form::ShowModal() {
    if (!Forms::find(name_)) Forms::get(name_);
    modal_ = true;
    services().modal->showModal(*this);
    modal_ = false;
}

void Form::Hide() { hide(); }

void Form::registerControl(Control& c) { controls_[{c.name(), c.index()}] = &c; }

void Form::unregisterControl(Control& c) {
    auto it = controls_.find(std::pair<std::string, int>{c.name(), c.index()});
    if (it != controls_.end() && it->second == &c) controls_.erase(it);
}

Control* Form::control(std::string_view name, int index) const {
    auto it = controls_.find(std::pair<std::string, int>{std::string(name), index});
    return it == controls_.end() ? nullptr : it->second;
}

Control* Form::require(std::string_view name, int index) const {
    Control* c = control(name, index);
    if (!c) throw std::out_of_range(name_ + " has no control " + std::string(name) + "(" + std::to_string(index) + ")");
    return c;
}

std::vector<Control*> Form::controls() const {
    std::vector<Control*> out;
    for (const auto& [key, c] : controls_) out.push_back(c);
    return out;
}

Control& Form::own(std::unique_ptr<Control> control) {
    owned_.push_back(std::move(control));
    return *owned_.back();
}

void Form::mouseMoveEvent(QMouseEvent* e) {
    if (MouseMove)
        MouseMove(vbButtons(e->buttons()), vbShift(e->modifiers()), float(e->position().x() * kTwipsPerPixel),
                  float(e->position().y() * kTwipsPerPixel));
}

void Form::mousePressEvent(QMouseEvent* e) {
    if (MouseDown)
        MouseDown(vbButton(e->button()), vbShift(e->modifiers()), float(e->position().x() * kTwipsPerPixel),
                  float(e->position().y() * kTwipsPerPixel));
}

void Form::keyPressEvent(QKeyEvent* e) {
    int key = keyAsciiOf(e);
    if (KeyPress && key != 0) {
        KeyPress(key);
        return;
    }
    QWidget::keyPressEvent(e);
}

void Form::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // An opaque picture of the form's own size is copied a rectangle at a
    // time: clipped to the many-cornered region that opaque controls leave,
    // Qt would copy it span by span on a pool of threads, which it starts for
    // the first window and which then cost more than the copy. At a scale of
    // a fraction the rectangles could round apart, so there the region stays.
    const qreal scale = devicePixelRatioF();
    if (pictureOpaque_ && picture_.deviceIndependentSize() == QSizeF(size()) && scale == std::floor(scale)) {
        for (const QRect& r : e->region()) {
            p.setClipRect(r);
            p.drawPixmap(rect(), picture_);
        }
        return;
    }
    if (!pictureOpaque_) p.fillRect(rect(), palette().color(QPalette::Window));
    if (!picture_.isNull()) p.drawPixmap(rect(), picture_);
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (onHidden) onHidden();
}

void Form::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (onCloseRequest) onCloseRequest();
}

namespace {
std::vector<std::string> localPaths(const QMimeData* mime) {
    std::vector<std::string> out;
    if (!mime) return out;
    for (const QUrl& u : mime->urls())
        if (u.isLocalFile()) out.push_back(u.toLocalFile().toStdString());
    return out;
}
}  // namespace

// A dropped file is only read: the drop is taken as a copy, so the program
// that dragged it never deletes the original. A drag that offers no copy
// (a move and nothing else) is refused for that reason.
static void acceptAsCopy(QDropEvent* e) {
    if (!(e->possibleActions() & Qt::CopyAction)) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

void Form::dragEnterEvent(QDragEnterEvent* e) {
    if (OLEDragDrop && !localPaths(e->mimeData()).empty()) acceptAsCopy(e);
}

void Form::dragMoveEvent(QDragMoveEvent* e) {
    if (OLEDragDrop && !localPaths(e->mimeData()).empty()) acceptAsCopy(e);
}

void Form::dropEvent(QDropEvent* e) {
    auto paths = localPaths(e->mimeData());
    if (!OLEDragDrop || paths.empty()) return;
    acceptAsCopy(e);
    if (!e->isAccepted()) return;
    OLEDragDrop(paths, float(e->position().x() * kTwipsPerPixel), float(e->position().y() * kTwipsPerPixel));
}

// ---- registry ----

void Forms::registerFactory(const std::string& name, Factory factory) {
    registry().factories[name] = std::move(factory);
}

bool Forms::hasFactory(std::string_view name) { return registry().factories.count(name) != 0; }

void Forms::clearFactories() { registry().factories.clear(); }

void Forms::removeFactory(std::string_view name) {
    auto it = registry().factories.find(name);
    if (it != registry().factories.end()) registry().factories.erase(it);
}

Form* Forms::find(std::string_view name) {
    for (Form* f : registry().loaded)
        if (sameName(f->formName(), name)) return f;
    return nullptr;
}

Form& Forms::get(std::string_view name) {
    if (Form* f = find(name)) return *f;
    auto it = registry().factories.find(name);
    if (it == registry().factories.end()) throw std::logic_error("no window named " + std::string(name));
    Form* form = it->second().release();
    // Registered before its load runs, so the load may touch its own controls
    // (and others may ask for it) without making a second one.
    registry().loaded.push_back(form);
    form->Form_Load();
    return *form;
}

bool Forms::isLoaded(std::string_view name) { return find(name) != nullptr; }

void Forms::unload(std::string_view name) {
    Form* f = find(name);
    if (!f) return;
    auto& l = registry().loaded;
    l.erase(std::remove(l.begin(), l.end(), f), l.end());
    f->hide();
    // The unload may come from one of the form's own handlers, which still
    // runs to its end; the form goes once control is back in the event loop.
    f->deleteLater();
}

void Forms::unloadAll() {
    auto forms = registry().loaded;
    registry().loaded.clear();
    for (Form* f : forms) delete f;
}

std::vector<Form*> Forms::loaded() { return registry().loaded; }

bool IsFormLoaded(std::string_view formName) { return Forms::isLoaded(formName); }

}  // namespace skw::ui
