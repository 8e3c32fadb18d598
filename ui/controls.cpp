/*
 * Implements the control classes as thin shells over Qt widgets. Each constructor creates its
 * widget, passes it to Control, places it in twips and, where the widget has a signal of use,
 * connects that signal to a handler member. Accessors such as qlist() cast widget() back without a
 * check, so they must match the type the constructor made. Colours go through shared palette
 * helpers, and the scroll bar style sheet is one static string read as a list is made, so it has
 * to be set earlier.
 */
#include "ui/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>

#include "ui/form.h"
#include "ui/list_rows.h"
#include "ui/text.h"
#include "ui/twips.h"

namespace skw::ui {

namespace {

QWidget* parentOr(Form& form, QWidget* parent) { return parent ? parent : &form; }

// Captions keep the program's CR LF; the screen wants plain line feeds.
QString display(const std::string& caption) {
    QString s = qs(caption);
    // The pairs go first; otherwise each CR LF would turn into two line feeds and leave an empty
    // line between the caption's lines.
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

// Sets every role that the different widgets draw with, so one helper serves them all: lists and
// line edits use Text and Base, buttons ButtonText and Button, plain widgets WindowText and
// Window.
void setTextColours(QWidget* w, std::uint32_t fore, std::uint32_t back, bool opaque) {
    QPalette p = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, qcolor(fore));
    p.setColor(QPalette::Base, qcolor(back));
    p.setColor(QPalette::Window, qcolor(back));
    p.setColor(QPalette::Button, qcolor(back));
    w->setPalette(p);
    w->setAutoFillBackground(opaque);
}

}  // namespace

void setSelectionColours(QWidget* list) {
    QPalette p = list->palette();
    p.setColor(QPalette::Highlight, qcolor(kSelectionBack));
    p.setColor(QPalette::HighlightedText, qcolor(kSelectionText));
    list->setPalette(p);
}

namespace {
QString& scrollBarLook() {
    static QString sheet;
    return sheet;
}
}  // namespace

// Lists that already exist keep their look; the sheet is read once, as each scroll area is given
// it.
void setScrollBarLook(const QString& styleSheet) { scrollBarLook() = styleSheet; }

void giveScrollBarLook(QAbstractScrollArea* area) {
    if (!scrollBarLook().isEmpty()) area->verticalScrollBar()->setStyleSheet(scrollBarLook());
}

namespace {

template <class W>
W* placed(Control& c, W* w, Place place) {
    // Going through Control::move keeps the stored twips and the widget's pixels in step. The
    // Control base must be complete, so this is called from constructor bodies.
    c.move(place.left, place.top, place.width, place.height);
    return w;
}

class ShapeWidget : public QWidget {
public:
    using QWidget::QWidget;
    QColor border{Qt::black};
    int borderWidth = 1;
    bool hasBorder = true;
    bool filled = false;
    QColor fill;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (filled) p.fillRect(rect(), fill);
        if (hasBorder && borderWidth > 0) {
            QPen pen(border, borderWidth);
            // Mitred joins keep the corners square when the border is wide.
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // A pen is centred on its path, so the rectangle shrinks by half the pen to keep the
            // border inside the widget. With a 4 pixel pen on a widget 100 wide, the path runs
            // from 2 to 98 and the ink covers 0 to 100.
            const qreal inset = borderWidth / 2.0;
            p.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
        }
    }
};

class LineWidget : public QWidget {
public:
    using QWidget::QWidget;
    QPointF from, to;
    QColor colour{Qt::white};
    int penWidth = 1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Only slanted lines are smoothed; horizontal and vertical ones would blur across
        // neighbouring pixels.
        p.setRenderHint(QPainter::Antialiasing, from.x() != to.x() && from.y() != to.y());
        p.setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(from, to);
    }
};

// A label that can draw a caption too long for it on one line, cut short
// with an ellipsis. Its text stays the whole caption, so assistive
// technology reads all of it, and the tooltip then shows it in full.
class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;

    void setElide(bool on) {
        elide_ = on;
        // An elided caption stays on one line, so wrapping is on exactly when eliding is off.
        setWordWrap(!on);
        refresh();
    }
    QString shown() const {
        // Painting and the tooltip test both use this text, so they agree on whether the caption
        // is cut. A caption that fits comes back whole.
        return elide_ ? fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()) : text();
    }
    // The caption or the size or the font changed.
    void refresh() {
        // On an elided label this replaces whatever tooltip was set before, and clears it when the
        // caption fits. A tooltip from elsewhere lasts only until the next change of caption, size
        // or font.
        if (elide_) setToolTip(shown() == text() ? QString() : text());
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!elide_) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        // Drawing through the style with the label's own palette, alignment and enabled state
        // keeps an elided caption looking like an ordinary one.
        style()->drawItemText(&p, contentsRect(), int(alignment()), palette(), isEnabled(), shown(), foregroundRole());
    }
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        refresh();
    }
    void changeEvent(QEvent* e) override {
        QLabel::changeEvent(e);
        // A new font changes the measured width, and with it where the caption is cut.
        if (e->type() == QEvent::FontChange) refresh();
    }

private:
    bool elide_ = false;
};

}  // namespace

// ---- Label ----

Label::Label(Form& form, std::string name, int index, QWidget* parent, Place place, std::string caption)
    : Control(form, std::move(name), index, new CaptionLabel(parentOr(form, parent)), MousePolicy::Consume) {
    QLabel* l = qlabel();
    // Plain text keeps Qt from reading a caption that contains angle brackets as markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFocusPolicy(Qt::NoFocus);
    placed(*this, l, place);
    setForeColor(0x000000);
    setCaption(std::move(caption));
}

QLabel* Label::qlabel() const { return static_cast<QLabel*>(widget()); }

void Label::setCaption(std::string caption) {
    // The caption is stored as given, CR LF included; only the widget gets the converted line
    // ends.
    caption_ = std::move(caption);
    if (auto* l = static_cast<CaptionLabel*>(qlabel())) {
        l->setText(display(caption_));
        l->refresh();
    }
}

void Label::setElided(bool elided) { static_cast<CaptionLabel*>(qlabel())->setElide(elided); }

std::string Label::shownText() const { return static_cast<CaptionLabel*>(qlabel())->shown().toStdString(); }

void Label::setForeColor(std::uint32_t rgb) {
    // The class windows set their row captions' colours after every point.
    if (rgb == fore_) return;
    fore_ = rgb;
    QLabel* l = qlabel();
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, qcolor(rgb));
    l->setPalette(p);
}

void Label::setBackColor(std::uint32_t rgb) {
    QLabel* l = qlabel();
    QPalette p = l->palette();
    p.setColor(QPalette::Window, qcolor(rgb));
    l->setPalette(p);
    // A label shows what lies behind it until it gets a background colour, and nothing here makes
    // it see-through again.
    l->setAutoFillBackground(true);
}

namespace {
// Any value other than centre or right justify counts as left.
Qt::Alignment horizontal(int a) {
    return a == vbCenter ? Qt::AlignHCenter : a == vbRightJustify ? Qt::AlignRight : Qt::AlignLeft;
}
Qt::Alignment labelAlignment(int a) { return horizontal(a) | Qt::AlignTop; }
}  // namespace

void Label::setAlignment(int a) { qlabel()->setAlignment(labelAlignment(a)); }

void Label::setFont(const QFont& f) { qlabel()->setFont(f); }

// ---- Picture ----

Picture::Picture(Form& form, std::string name, int index, QWidget* parent, Place place)
    : Control(form, std::move(name), index, new QLabel(parentOr(form, parent)), MousePolicy::Consume) {
    auto* l = static_cast<QLabel*>(widget());
    // A pixmap of another size is stretched to fill the control, without keeping its proportions.
    l->setScaledContents(true);
    l->setFocusPolicy(Qt::NoFocus);
    placed(*this, l, place);
}

void Picture::setPicture(const QPixmap& pixmap) {
    // A null pixmap clears the picture, and the flag follows.
    hasPicture_ = !pixmap.isNull();
    static_cast<QLabel*>(widget())->setPixmap(pixmap);
}

// ---- ListBox ----

QListWidget* newListWidget(QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setFrameShape(QFrame::NoFrame);
    l->setFocusPolicy(Qt::StrongFocus);
    // Qt then measures one row and takes the others to be as high, which saves time on long lists
    // but requires rows of equal height.
    l->setUniformItemSizes(true);
    giveScrollBarLook(l);
    return l;
}

void setListColours(QWidget* list, std::uint32_t fore, std::uint32_t back) {
    setTextColours(list, fore, back, true);
    setSelectionColours(list);
}

ListBox::ListBox(Form& form, std::string name, int index, QWidget* parent, Place place)
    : Control(form, std::move(name), index, newListWidget(parentOr(form, parent)), MousePolicy::Native) {
    QListWidget* l = qlist();
    placed(*this, l, place);
    // Qt emits itemClicked for mouse clicks, so moving the selection from code or with the arrow
    // keys does not call ListClick. The list is the connection's context, so the connection ends
    // with it.
    QObject::connect(l, &QListWidget::itemClicked, l, [this](QListWidgetItem*) {
        if (ListClick) ListClick();
    });
}

QListWidget* ListBox::qlist() const { return static_cast<QListWidget*>(widget()); }

void ListBox::AddItem(const std::string& item) { qlist()->addItem(qs(item)); }

void ListBox::AddItems(const std::vector<std::string>& items) {
    QStringList texts;
    texts.reserve(qsizetype(items.size()));
    for (const std::string& item : items) texts.append(qs(item));
    AddItems(texts);
}

// Adds all the texts in one insertion, so the view updates once and not for every entry.
void ListBox::AddItems(const QStringList& items) { qlist()->addItems(items); }

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) return;
    // Removing the selected entry leaves no entry selected; Qt would move
    // the highlight onto a neighbour.
    const bool wasSelected = ListIndex() == index;
    // takeItem gives up ownership of the entry, so it is deleted here.
    delete qlist()->takeItem(index);
    if (wasSelected) setListIndex(-1);
}

void ListBox::Clear() { qlist()->clear(); }
int ListBox::ListCount() const { return qlist()->count(); }

std::string ListBox::List(int index) const { return rowText(qlist(), index); }

std::vector<std::string> ListBox::Items() const {
    std::vector<std::string> out;
    for (int i = 0; i < ListCount(); ++i) out.push_back(List(i));
    return out;
}
int ListBox::ListIndex() const { return selectedRow(qlist()); }
void ListBox::setListIndex(int index) { selectRow(qlist(), index); }

void ListBox::setColors(std::uint32_t fore, std::uint32_t back) { setListColours(qlist(), fore, back); }
void ListBox::setFont(const QFont& f) { qlist()->setFont(f); }

// ---- TextBox ----

namespace {

// A line edit lays its text out as it is made, in the font it has then: its
// parent's, for its class's font comes only as it is polished. Made in a
// widget with its class's font, it has that font from the start and is not
// laid out again in it. (Qt's line control still lays its empty text out
// once in the application's font, before the line edit gives it one.)
QLineEdit* newLineEdit(QWidget* parent) {
    QWidget cradle;
    cradle.setFont(QApplication::font("QLineEdit"));
    auto* e = new QLineEdit(&cradle);
    // The edit must leave the cradle before this function returns, or the cradle would delete it
    // as its child.
    e->setParent(parent);
    return e;
}

}  // namespace

TextBox::TextBox(Form& form, std::string name, int index, QWidget* parent, Place place, std::string text)
    : Control(form, std::move(name), index, newLineEdit(parentOr(form, parent)), MousePolicy::Native) {
    QLineEdit* e = qedit();
    e->setFrame(true);
    placed(*this, e, place);
    // Set before the signal is connected, so the first text does not call Change. Later calls of
    // setText do, just as typing does.
    e->setText(qs(text));
    QObject::connect(e, &QLineEdit::textChanged, e, [this](const QString&) {
        if (Change) Change();
    });
}

QLineEdit* TextBox::qedit() const { return static_cast<QLineEdit*>(widget()); }
std::string TextBox::Text() const { return qedit()->text().toStdString(); }
void TextBox::setText(const std::string& text) { qedit()->setText(qs(text)); }
void TextBox::setColors(std::uint32_t fore, std::uint32_t back) {
    QLineEdit* e = qedit();
    setTextColours(e, fore, back, true);
    // The colours are a rule of its own as well as its palette: drawn
    // through a style sheet, a line edit paints its panel from the rule.
    e->setStyleSheet(
        QStringLiteral("QLineEdit { color: %1; background-color: %2; }").arg(qcolor(fore).name(), qcolor(back).name()));
}

// Only the horizontal part comes from the caller; the text stays centred vertically, where a
// label's sits at the top.
void TextBox::setAlignment(int a) { qedit()->setAlignment(horizontal(a) | Qt::AlignVCenter); }
void TextBox::setFont(const QFont& f) { qedit()->setFont(f); }
void TextBox::setFocus() { qedit()->setFocus(Qt::OtherFocusReason); }

// ---- CheckBox ----

CheckBox::CheckBox(Form& form, std::string name, int index, QWidget* parent, Place place, std::string caption)
    : Control(form, std::move(name), index, new QCheckBox(qs(caption), parentOr(form, parent)), MousePolicy::Native) {
    QCheckBox* c = qcheck();
    placed(*this, c, place);
    // A click by the user and a change made by the program both end here.
    QObject::connect(c, &QCheckBox::toggled, c, [this](bool) {
        if (Click) Click();
    });
}

QCheckBox* CheckBox::qcheck() const { return static_cast<QCheckBox*>(widget()); }
int CheckBox::Value() const { return qcheck()->isChecked() ? 1 : 0; }
// Any nonzero value checks the box. Qt emits toggled only when the state changes, so setting a
// checked box to 1 again calls no handler from there.
void CheckBox::setValue(int value) { qcheck()->setChecked(value != 0); }
void CheckBox::setCaption(const std::string& caption) { qcheck()->setText(qs(caption)); }
std::string CheckBox::Caption() const { return qcheck()->text().toStdString(); }
void CheckBox::setColors(std::uint32_t fore, std::uint32_t back) { setTextColours(qcheck(), fore, back, true); }
void CheckBox::setFont(const QFont& f) { qcheck()->setFont(f); }

// ---- OptionButton ----

OptionButton::OptionButton(Form& form, std::string name, int index, QWidget* parent, Place place, std::string caption)
    : Control(form, std::move(name), index, new QRadioButton(qs(caption), parentOr(form, parent)),
              MousePolicy::Native) {
    QRadioButton* r = qradio();
    placed(*this, r, place);
    // When the choice moves, both the button turned off and the one turned on emit toggled; the
    // test lets only the newly chosen one call Click.
    QObject::connect(r, &QRadioButton::toggled, r, [this](bool on) {
        if (on && Click) Click();
    });
}

QRadioButton* OptionButton::qradio() const { return static_cast<QRadioButton*>(widget()); }
bool OptionButton::Value() const { return qradio()->isChecked(); }
// Setting true turns off the other option buttons under the same parent. Setting false does not
// uncheck the chosen one of such a group, because Qt keeps one chosen; choose another instead.
void OptionButton::setValue(bool value) { qradio()->setChecked(value); }
std::string OptionButton::Caption() const { return qradio()->text().toStdString(); }
void OptionButton::setColors(std::uint32_t fore, std::uint32_t back) { setTextColours(qradio(), fore, back, true); }
void OptionButton::setFont(const QFont& f) { qradio()->setFont(f); }

// ---- Frame ----

Frame::Frame(Form& form, std::string name, int index, QWidget* parent, Place place, std::string caption)
    : Control(form, std::move(name), index, new QFrame(parentOr(form, parent)), MousePolicy::Consume) {
    auto* f = static_cast<QFrame*>(widget());
    f->setFrameShape(QFrame::NoFrame);
    // A plain QFrame draws no caption, so the text serves assistive technology only.
    f->setAccessibleName(qs(caption));
    placed(*this, f, place);
}

// Until this is called the frame is not filled and its container shows through.
void Frame::setColors(std::uint32_t fore, std::uint32_t back) { setTextColours(widget(), fore, back, true); }

// ---- CommandButton ----

CommandButton::CommandButton(Form& form, std::string name, int index, QWidget* parent, Place place, std::string caption)
    : Control(form, std::move(name), index, new QPushButton(qs(caption), parentOr(form, parent)), MousePolicy::Native) {
    QPushButton* b = qbutton();
    placed(*this, b, place);
    // Qt emits clicked for the keyboard as well as for the mouse.
    QObject::connect(b, &QPushButton::clicked, b, [this](bool) {
        if (Click) Click();
    });
}

QPushButton* CommandButton::qbutton() const { return static_cast<QPushButton*>(widget()); }

void CommandButton::setPicture(const QPixmap& pixmap) {
    qbutton()->setIcon(QIcon(pixmap));
    // The icon takes the button's size at this moment, so the button must be placed first;
    // resizing it later leaves the icon as it was.
    qbutton()->setIconSize(qbutton()->size());
    qbutton()->setFlat(true);
}

// ---- Shape ----

Shape::Shape(Form& form, std::string name, int index, QWidget* parent, Place place)
    : Control(form, std::move(name), index, new ShapeWidget(parentOr(form, parent)), MousePolicy::PassThrough) {
    placed(*this, widget(), place);
}

void Shape::setBorder(std::uint32_t rgb, int widthPixels) {
    auto* w = static_cast<ShapeWidget*>(widget());
    w->hasBorder = true;
    w->border = qcolor(rgb);
    w->borderWidth = widthPixels;
    w->update();
}

void Shape::setNoBorder() {
    static_cast<ShapeWidget*>(widget())->hasBorder = false;
    widget()->update();
}

void Shape::setFill(std::uint32_t rgb) {
    auto* w = static_cast<ShapeWidget*>(widget());
    w->filled = true;
    w->fill = qcolor(rgb);
    w->update();
}

// ---- Line ----

Line::Line(Form& form, std::string name, int index, QWidget* parent, int x1, int y1, int x2, int y2)
    : Control(form, std::move(name), index, new LineWidget(parentOr(form, parent)), MousePolicy::PassThrough),
      x1_(x1),
      y1_(y1),
      x2_(x2),
      y2_(y2) {
    // The end points decide the line's place, so it is placed here and not through placed().
    reshape();
}

void Line::setColor(std::uint32_t rgb, int widthPixels) {
    auto* w = static_cast<LineWidget*>(widget());
    w->colour = qcolor(rgb);
    // The control's copy sizes the box and the widget's copy draws the line. Both change together,
    // and the box is worked out again because its margin depends on the pen.
    penWidth_ = w->penWidth = widthPixels;
    reshape();
}

void Line::reshape() {
    // The widget is the line's bounding box with room for the pen.
    const int pad = twips(penWidth_);
    // From (300, 100) to (100, 400) with a margin p, the box starts at (100 - p, 100 - p) and
    // measures 200 + 2p by 300 + 2p. The margin gives even a horizontal line a box with some
    // height. Left and Top therefore report the box, not the first end point.
    const int l = std::min(x1_, x2_) - pad, t = std::min(y1_, y2_) - pad;
    move(l, t, std::abs(x2_ - x1_) + 2 * pad, std::abs(y2_ - y1_) + 2 * pad);
    auto* w = static_cast<LineWidget*>(widget());
    // The end points become pixels relative to the box: in the same example the line runs from
    // (200 + p, p) to (p, 300 + p), each divided by kTwipsPerPixel. Dividing as qreal keeps
    // fractions of a pixel.
    w->from = QPointF(qreal(x1_ - l) / kTwipsPerPixel, qreal(y1_ - t) / kTwipsPerPixel);
    w->to = QPointF(qreal(x2_ - l) / kTwipsPerPixel, qreal(y2_ - t) / kTwipsPerPixel);
    w->update();
}

}  // namespace skw::ui
