/*
 * Turns the rows of a control table into live controls. For each row, in order, make() creates the
 * class that fits its kind and applies fonts, colours and pictures; buildControls then sets the
 * tooltip and visibility and hands the control to the form. Pictures come from one provider shared
 * by all forms, so it has to be set before the tables are built, or the pictures come out black.
 */
#include "ui/control_table.h"

#include <QFontMetricsF>
#include <QLabel>

#include "ui/fonts.h"
#include "ui/form.h"
#include "ui/text.h"
#include "ui/twips.h"

namespace skw::ui {

namespace {

PictureProvider& provider() {
    static PictureProvider p;
    return p;
}

// Rows are built one by one, so a frame's row must stand before the rows that name it as their
// container. Their places are then relative to the frame.
QWidget* containerOf(Form& form, const ControlSpec& s) {
    if (!s.container) return &form;
    return form.get<Frame>(s.container).inside();
}

std::unique_ptr<Control> make(Form& form, const ControlSpec& s) {
    QWidget* parent = containerOf(form, s);
    const Place place{s.left, s.top, s.width, s.height};
    const QSize size(px(s.width), px(s.height));
    switch (s.kind) {
        case Kind::Label: {
            auto l = std::make_unique<Label>(form, s.name, s.index, parent, place, s.caption);
            // Without a family the widget keeps the font it has, and the row's points, bold and
            // weight have no effect.
            if (s.font.family) l->setFont(font(s.font));
            l->setForeColor(s.fore.value_or(kBlack));
            if (s.back) l->setBackColor(*s.back);
            l->setAlignment(s.alignment);
            if (s.elide) l->setElided(true);
            return l;
        }
        case Kind::Picture: {
            auto p = std::make_unique<Picture>(form, s.name, s.index, parent, place);
            if (s.picture) p->setPicture(pictureFor(s.picture, size));
            return p;
        }
        case Kind::ListBox: {
            auto l = std::make_unique<ListBox>(form, s.name, s.index, parent, place);
            if (s.font.family) l->setFont(font(s.font));
            l->setColors(s.fore.value_or(kBlack), s.back.value_or(kWhite));
            return l;
        }
        case Kind::TextBox: {
            auto t = std::make_unique<TextBox>(form, s.name, s.index, parent, place, s.caption);
            if (s.font.family) t->setFont(font(s.font));
            t->setColors(s.fore.value_or(kBlack), s.back.value_or(kWhite));
            t->setAlignment(s.alignment);
            return t;
        }
        case Kind::CheckBox: {
            auto c = std::make_unique<CheckBox>(form, s.name, s.index, parent, place, s.caption);
            if (s.font.family) c->setFont(font(s.font));
            c->setColors(s.fore.value_or(kBlack), s.back.value_or(kBlack));
            return c;
        }
        case Kind::OptionButton: {
            auto o = std::make_unique<OptionButton>(form, s.name, s.index, parent, place, s.caption);
            if (s.font.family) o->setFont(font(s.font));
            o->setColors(s.fore.value_or(kBlack), s.back.value_or(kBlack));
            return o;
        }
        case Kind::Frame: {
            auto f = std::make_unique<Frame>(form, s.name, s.index, parent, place, s.caption);
            // A frame's text colour counts only together with a background; without one, both
            // colours stay as they are.
            if (s.back) f->setColors(s.fore.value_or(kWhite), *s.back);
            return f;
        }
        case Kind::CommandButton: {
            auto b = std::make_unique<CommandButton>(form, s.name, s.index, parent, place, s.caption);
            if (s.picture) b->setPicture(pictureFor(s.picture, size));
            return b;
        }
        case Kind::Shape: {
            auto sh = std::make_unique<Shape>(form, s.name, s.index, parent, place);
            if (s.back) sh->setFill(*s.back);
            // The widget starts out with a border, so a row without a border colour has to switch
            // it off.
            if (s.fore)
                sh->setBorder(*s.fore, s.penWidth);
            else
                sh->setNoBorder();
            return sh;
        }
        case Kind::Line: {
            auto l = std::make_unique<Line>(form, s.name, s.index, parent, s.left, s.top, s.width, s.height);
            l->setColor(s.fore.value_or(kWhite), s.penWidth);
            return l;
        }
    }
    // A new Kind needs a case of its own above, because buildControls uses the result without
    // testing it.
    return nullptr;
}

}  // namespace

void setPictureProvider(PictureProvider p) { provider() = std::move(p); }

QPixmap pictureFor(std::string_view key, QSize pixels) {
    if (provider()) return provider()(key, pixels);
    // A size with a zero or negative side, such as 0 by 40, becomes 1 by 1, so the pixmap is never
    // null for lack of area.
    QPixmap blank(pixels.isValid() && !pixels.isEmpty() ? pixels : QSize(1, 1));
    blank.fill(Qt::black);
    return blank;
}

void loadCaptionFonts(std::span<const ControlSpec> table) {
    // The width is thrown away: measuring the text is what loads the fonts. Rows with no family or
    // no caption are passed over.
    for (const ControlSpec& s : table)
        if (s.font.family && s.caption && *s.caption) QFontMetricsF(font(s.font)).horizontalAdvance(qs(s.caption));
}

void buildControls(Form& form, std::span<const ControlSpec> table) {
    for (const ControlSpec& s : table) {
        auto control = make(form, s);
        if (s.tooltip) control->setToolTipText(s.tooltip);
        // Hiding it explicitly keeps Qt from showing it when the form is shown.
        if (!s.visible)
            control->setVisible(false);
        else if (form.isVisible())
            // Qt shows a window's children as the window shows; one made
            // later is shown by hand.
            control->widget()->show();
        // A picture has no text of its own for assistive technology to read, so its tooltip serves
        // as the name.
        if (s.kind == Kind::Picture && s.tooltip) control->widget()->setAccessibleName(qs(s.tooltip));
        // This comes last, since the local pointer is empty once the form owns the control.
        form.own(std::move(control));
    }
}

}  // namespace skw::ui
