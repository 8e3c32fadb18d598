// The window icon and the mouse pointer, shared by every window.

#include "assets/painting.h"
#include "assets/picture_table.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace skw::assets {

namespace {

// A blood-red shield with a gold rim, a gold sword down its middle and a star
// at the cross-guard. Laid out at 32 x 32.
void paintWindowIcon(QPainter& p, QSizeF) {
    QPainterPath shield;
    shield.moveTo(16, 1.5);
    shield.lineTo(29, 5);
    shield.lineTo(29, 15);
    shield.cubicTo(29, 23, 23, 28, 16, 31);
    shield.cubicTo(9, 28, 3, 23, 3, 15);
    shield.lineTo(3, 5);
    shield.closeSubpath();

    p.setPen(Qt::NoPen);
    QLinearGradient rim(0, 0, 32, 32);
    rim.setColorAt(0, colour::paleGold);
    rim.setColorAt(0.5, colour::gold);
    rim.setColorAt(1, colour::bronzeDark);
    p.fillPath(shield, rim);
    QTransform in;
    in.translate(16, 16);
    in.scale(0.8, 0.8);
    in.translate(-16, -15.2);
    const QPainterPath field = in.map(shield);
    QRadialGradient red(QPointF(13, 11), 18);
    red.setColorAt(0, QColor(196, 34, 26));
    red.setColorAt(1, QColor(70, 6, 4));
    p.fillPath(field, red);

    // the sword
    QPainterPath sword = polygonPath({{16, 5}, {17.6, 8}, {17.6, 21}, {14.4, 21}, {14.4, 8}});
    sword = sword.united(roundRectPath(QRectF(10, 20.5, 12, 2.4), 1));
    sword = sword.united(roundRectPath(QRectF(15, 22.5, 2, 4), 0.6));
    sword = sword.united(circlePath(QPointF(16, 27.3), 1.4));
    p.setPen(QPen(colour::ink, 1.1));
    QLinearGradient steel(0, 5, 0, 28);
    steel.setColorAt(0, colour::paleGold);
    steel.setColorAt(1, colour::gold);
    p.setBrush(steel);
    p.drawPath(sword);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220));
    p.drawPath(
        polygonPath({{16, 11}, {17.2, 13.8}, {20, 15}, {17.2, 16.2}, {16, 19}, {14.8, 16.2}, {12, 15}, {14.8, 13.8}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::ink, 1.0));
    p.drawPath(shield);
}

// A gold arrow with a dark edge that reads on black and on pale
// backgrounds alike; its tip is at (1, 1).
void paintCursor(QPainter& p, QSizeF) {
    const QPainterPath arrow =
        polygonPath({{1, 1}, {1, 23}, {6.5, 18}, {10.5, 27.5}, {14.5, 25.8}, {10.6, 16.8}, {18, 16.2}});
    p.setPen(Qt::NoPen);
    p.fillPath(arrow.translated(1.5, 1.5), QColor(0, 0, 0, 110));
    QLinearGradient g(0, 0, 16, 24);
    g.setColorAt(0, colour::paleGold);
    g.setColorAt(0.45, colour::goldLight);
    g.setColorAt(1, colour::bronze);
    p.fillPath(arrow, g);
    // a bevel line down the middle of the blade
    p.setPen(QPen(withAlpha(colour::bronzeDark, 200), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.8, 4.2), QPointF(2.8, 18.5));
    p.drawLine(QPointF(3.6, 4.2), QPointF(13.2, 14.8));
    p.setPen(QPen(colour::ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
    // a small ruby where the shaft meets the head
    QRadialGradient ruby(QPointF(6.6, 14), 3);
    ruby.setColorAt(0, QColor(255, 120, 100));
    ruby.setColorAt(1, QColor(130, 8, 6));
    p.setBrush(ruby);
    p.setPen(QPen(colour::ink, 0.7));
    p.drawEllipse(QPointF(6.2, 14.2), 1.9, 1.9);
}

// clang-format off
const PictureDef table[] = {
    {"window_icon", 32, 32, Fit::Stretch, paintWindowIcon},
    {"cursor", 32, 32, Fit::Stretch, paintCursor},
};
// clang-format on

}  // namespace

std::span<const PictureDef> programPictures() { return table; }

}  // namespace skw::assets
