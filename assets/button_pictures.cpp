// Button plates and the statistics window's row bands. Plates are painted for
// the size asked, so rims and studs stay sharp however a window stretches them.

#include "assets/painting.h"
#include "assets/picture_table.h"

#include <QLinearGradient>

namespace skw::assets {

namespace {

void paintBackdrop(QPainter& p, QSizeF size) { buttonPlate(p, QRectF(QPointF(0, 0), size), false); }

void paintOrnateButton(QPainter& p, QSizeF size) { buttonPlate(p, QRectF(QPointF(0, 0), size), true); }

// A page tab: rounded above, square below, where it meets its page.
void paintTab(QPainter& p, QSizeF size) {
    const qreal w = size.width(), h = size.height();
    const qreal r = std::min(7.0, h * 0.3);
    auto tabPath = [&](qreal in) {
        QPainterPath t;
        t.moveTo(in, h);
        t.lineTo(in, r + in);
        t.quadTo(in, in, r + in, in);
        t.lineTo(w - r - in, in);
        t.quadTo(w - in, in, w - in, r + in);
        t.lineTo(w - in, h);
        t.closeSubpath();
        return t;
    };
    p.fillPath(tabPath(0), colour::ink);
    QLinearGradient rim(0, 0, 0, h);
    rim.setColorAt(0, colour::goldLight);
    rim.setColorAt(0.6, colour::gold);
    rim.setColorAt(1, colour::bronzeDark);
    p.fillPath(tabPath(1), rim);
    const QPainterPath face = tabPath(2.8);
    fillStone(p, face, QColor(60, 52, 46), 1.2);
    QLinearGradient shade(0, 0, 0, h);
    shade.setColorAt(0, QColor(255, 240, 200, 34));
    shade.setColorAt(0.5, QColor(0, 0, 0, 40));
    shade.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillPath(face, shade);
    stud(p, QPointF(r + 3, h * 0.55), std::min(3.0, h * 0.11));
    stud(p, QPointF(w - r - 3, h * 0.55), std::min(3.0, h * 0.11));
}

// Twips to the band's pixels: the bands start 30 twips into the window.
constexpr qreal bandX(int twips) { return (twips - 30) / 15.0; }

// The level numbers' lefts, in window twips; each value sits 90 twips left of
// its number.
constexpr int kLevelLefts[] = {615,  1065, 1530, 1980, 2445, 2895, 3345, 3810, 4260, 4725,
                               5175, 5625, 6090, 6540, 7005, 7455, 7905, 8370, 8820, 9285};

// A band behind one statistics row: the header plate (48, 6, 243 x 18), the
// level numbers (14 x 13 at y 40) and the values (27 x 26 at y 58).
void paintStatsBand(QPainter& p, QSizeF size) {
    const QRectF all(QPointF(0, 0), size);
    p.fillRect(all, colour::ink);
    QLinearGradient back(all.topLeft(), all.bottomLeft());
    back.setColorAt(0, QColor(58, 16, 12));
    back.setColorAt(0.5, QColor(36, 10, 8));
    back.setColorAt(1, QColor(22, 6, 5));
    QPainterPath face;
    face.addRect(all.adjusted(1, 1, -1, -1));
    p.fillPath(face, back);
    fillStone(p, face, QColor(40, 14, 10), 0.7);
    p.setPen(QPen(colour::gold, 1.2));
    p.drawLine(QPointF(0, 1), QPointF(size.width(), 1));
    p.drawLine(QPointF(0, size.height() - 1.5), QPointF(size.width(), size.height() - 1.5));
    p.setPen(QPen(withAlpha(colour::gold, 110), 0.8));
    p.drawLine(QPointF(0, 3.5), QPointF(size.width(), 3.5));
    p.drawLine(QPointF(0, size.height() - 4), QPointF(size.width(), size.height() - 4));

    // the header's plate, inside the window's own frame line
    const QRectF header(48, 6, 243, 18);
    p.fillRect(header.adjusted(1, 1, -1, -1), QColor(12, 8, 7, 220));
    stud(p, QPointF(header.right() + 10, header.center().y()), 3);
    QLinearGradient rule(QPointF(header.right() + 16, 0), QPointF(size.width() - 20, 0));
    rule.setColorAt(0, withAlpha(colour::gold, 170));
    rule.setColorAt(1, withAlpha(colour::gold, 0));
    p.setPen(QPen(QBrush(rule), 1));
    p.drawLine(QPointF(header.right() + 16, header.center().y()), QPointF(size.width() - 20, header.center().y()));

    for (int left : kLevelLefts) {
        const qreal x = bandX(left);
        // a small dark disc behind the level number
        p.setPen(QPen(withAlpha(colour::gold, 150), 0.8));
        p.setBrush(QColor(10, 6, 5, 230));
        p.drawEllipse(QPointF(x + 7, 46.5), 8, 7.5);
        // the value's cell
        const QRectF cell(x - 6 - 1.5, 56.5, 27 + 3, 29);
        p.setPen(QPen(QColor(0, 0, 0, 200), 1));
        p.setBrush(QColor(8, 5, 4, 215));
        p.drawRoundedRect(cell, 3, 3);
        p.setPen(QPen(withAlpha(colour::bronze, 200), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(cell.adjusted(1.2, 1.2, -1.2, -1.2), 2, 2);
    }
}

// clang-format off
const PictureDef table[] = {
    {"button_backdrop", 98, 23, Fit::Resize, paintBackdrop},
    {"main_button", 150, 36, Fit::Resize, paintOrnateButton},
    {"stats_button", 150, 36, Fit::Resize, paintOrnateButton},
    {"tab_button", 80, 25, Fit::Resize, paintTab},
    {"stats_band", 674, 111, Fit::Stretch, paintStatsBand},
};
// clang-format on

}  // namespace

std::span<const PictureDef> buttonPictures() { return table; }

}  // namespace skw::assets
