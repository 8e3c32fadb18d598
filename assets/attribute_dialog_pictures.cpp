// The attribute dialog's background and its three word pictures.

#include "assets/painting.h"
#include "assets/picture_table.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace skw::assets {

namespace {

// Places in the dialog, in pixels, taken from its controls.
struct AttributeRow {
    const char* caption;
    qreal valueTop;   // the value label: 78, top, 35 x 15
    qreal buttonTop;  // the button: 123, top, 34 x 34
};

// clang-format off
constexpr AttributeRow kRows[] = {
    {"Strength", 31, 24},
    {"Dexterity", 93, 85},
    {"Vitality", 153, 147},
    {"Energy", 215, 208},
};
// clang-format on

const QRectF kList(162, 25, 100, 106);
const QRectF kDerived(160, 145, 103, 96);

// A framed dark box for a number.
void valueBox(QPainter& p, const QRectF& r) {
    p.fillRect(r, colour::ink);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(6, 4, 3));
    g.setColorAt(1, QColor(34, 20, 10));
    p.fillRect(r.adjusted(2, 2, -2, -2), g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::gold, 1.2));
    p.drawRect(r.adjusted(0.8, 0.8, -0.8, -0.8));
    p.setPen(QPen(withAlpha(colour::bronze, 200), 0.8));
    p.drawRect(r.adjusted(2.2, 2.2, -2.2, -2.2));
}

// The recess an attribute button sits in; with no points to spend the
// buttons are hidden and only a faint cross shows where they go.
void buttonSocket(QPainter& p, const QRectF& button) {
    const QRectF r = button.adjusted(-2.5, -2.5, 2.5, 2.5);
    p.fillRect(r, colour::bronzeDark);
    bevel(p, r, 1.5, QColor(16, 10, 6), withAlpha(colour::gold, 200));
    p.fillRect(button, QColor(14, 11, 10));
    const QPointF c = button.center();
    p.setPen(QPen(QColor(70, 50, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-8, 0), c + QPointF(8, 0));
    p.drawLine(c + QPointF(0, -8), c + QPointF(0, 8));
}

void paintAttributeDialog(QPainter& p, QSizeF size) {
    const QRectF all(QPointF(0, 0), size);
    p.fillRect(all, colour::ink);
    fillStone(p, all.adjusted(1, 1, -1, -1), QColor(42, 38, 35), 1.3);
    QRadialGradient v(QPointF(80, 140), 220);
    v.setColorAt(0, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, 130));
    p.fillRect(all, v);
    goldTrim(p, all.adjusted(1, 1, -1, -1), 1.6);

    // the title band behind "Attribute Points - n"
    const QRectF band(4, 3, size.width() - 8, 18);
    QLinearGradient red(band.topLeft(), band.bottomLeft());
    red.setColorAt(0, QColor(96, 12, 8));
    red.setColorAt(1, QColor(34, 3, 2));
    p.fillRect(band, red);
    p.setPen(QPen(colour::gold, 1));
    p.drawLine(QPointF(band.left(), band.bottom() + 0.5), QPointF(band.right(), band.bottom() + 0.5));
    stud(p, QPointF(band.left() + 6, band.center().y()), 2.5);
    stud(p, QPointF(band.right() - 6, band.center().y()), 2.5);

    const QFont captionFont = displayFont(13.5, QFont::Bold);
    LetteringStyle style;
    style.outlineWidth = 1.2;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const AttributeRow& row = kRows[i];
        const QRectF value(78, row.valueTop, 35, 15);
        valueBox(p, value.adjusted(-4, -4, 4, 4));
        buttonSocket(p, QRectF(123, row.buttonTop, 34, 34));
        letter(p, QRectF(5, row.valueTop - 2, 68, 19), row.caption, captionFont, Qt::AlignHCenter, style);
        if (i + 1 < std::size(kRows)) {
            const qreal y = (row.buttonTop + 34 + kRows[i + 1].buttonTop) / 2;
            QLinearGradient fade(QPointF(8, 0), QPointF(154, 0));
            fade.setColorAt(0, withAlpha(colour::gold, 0));
            fade.setColorAt(0.5, withAlpha(colour::gold, 150));
            fade.setColorAt(1, withAlpha(colour::gold, 0));
            p.setPen(QPen(QBrush(fade), 1));
            p.drawLine(QPointF(8, y), QPointF(154, y));
        }
    }

    well(p, kList);

    // the inset that holds Stamina, Life and Mana
    p.fillRect(kDerived, colour::ink);
    fillStone(p, kDerived.adjusted(1, 1, -1, -1), QColor(28, 22, 20), 0.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(colour::gold, 190), 1));
    p.drawRect(kDerived.adjusted(0.5, 0.5, -0.5, -0.5));

    // a rule above the two buttons
    p.setPen(QPen(withAlpha(colour::gold, 140), 1));
    p.drawLine(QPointF(12, 246.5), QPointF(size.width() - 12, 246.5));
    stud(p, QPointF(size.width() / 2, 246.5), 2.5);
    cornerFlourishes(p, QRectF(5, 250, size.width() - 10, size.height() - 255), 11);
}

// The derived values' word pictures. The value label lies over the right part
// (58, 2, 35 x 15), so the word keeps to the left and a box frames the number.
void paintWord(QPainter& p, QSizeF size, const char* word, QColor tint) {
    const QRectF box(55.5, 0.5, 39, size.height() - 1);
    valueBox(p, box);
    LetteringStyle style;
    style.top = mix(colour::paleGold, tint, 0.15);
    style.middle = mix(colour::goldLight, tint, 0.45);
    style.bottom = mix(colour::bronze, tint, 0.5);
    style.glow = withAlpha(tint.darker(200), 160);
    style.glowWidth = 4;
    style.outlineWidth = 1.1;
    letter(p, QRectF(1, 1, 52, size.height() - 2), word, displayFont(15, QFont::Bold), Qt::AlignHCenter, style);
}

void paintStamina(QPainter& p, QSizeF size) { paintWord(p, size, "Stamina", QColor(230, 190, 60)); }
void paintLife(QPainter& p, QSizeF size) { paintWord(p, size, "Life", QColor(220, 40, 30)); }
void paintMana(QPainter& p, QSizeF size) { paintWord(p, size, "Mana", QColor(60, 110, 240)); }

// clang-format off
const PictureDef table[] = {
    {"attribute_dialog", 265, 279, Fit::Stretch, paintAttributeDialog},
    {"word_stamina", 96, 22, Fit::Stretch, paintStamina},
    {"word_life", 96, 22, Fit::Stretch, paintLife},
    {"word_mana", 96, 22, Fit::Stretch, paintMana},
};
// clang-format on

}  // namespace

std::span<const PictureDef> attributeDialogPictures() { return table; }

}  // namespace skw::assets
