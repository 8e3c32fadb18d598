// The pictures of the class windows: the side panel behind the seven side
// buttons, the lower panel behind the history, the New Attributes mark and the
// small connector arrowheads of the skill trees.

#include "assets/painting.h"
#include "assets/picture_table.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace skw::assets {

namespace {

// The side buttons' label tops, in pixels from the panel's top; each label is
// 17 high, 133 wide and 15 from the panel's left.
constexpr int kButtonTops[] = {65, 104, 142, 181, 220, 258, 297};
constexpr qreal kLabelLeft = 15;
constexpr qreal kLabelWidth = 133;
constexpr qreal kLabelHeight = 17;

void paintEmblem(QPainter& p, QPointF c, qreal r) {
    p.save();
    // wings of gold scrollwork either side
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(c + QPointF(side * r * 0.9, -r * 0.2));
        wing.cubicTo(c + QPointF(side * r * 1.7, -r * 0.9), c + QPointF(side * r * 2.5, -r * 0.2),
                     c + QPointF(side * r * 2.9, r * 0.25));
        wing.moveTo(c + QPointF(side * r * 0.95, r * 0.3));
        wing.cubicTo(c + QPointF(side * r * 1.6, -r * 0.2), c + QPointF(side * r * 2.1, r * 0.2),
                     c + QPointF(side * r * 2.3, r * 0.6));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour::ink, 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wing);
        p.setPen(QPen(colour::gold, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wing);
        p.setPen(QPen(colour::goldLight, 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wing.translated(0, -0.6));
        stud(p, c + QPointF(side * r * 2.95, r * 0.3), 2.6);
    }
    // the medallion
    QRadialGradient rim(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
    rim.setColorAt(0, colour::paleGold);
    rim.setColorAt(0.45, colour::gold);
    rim.setColorAt(1, colour::bronzeDark);
    p.setPen(QPen(colour::ink, 1.4));
    p.setBrush(rim);
    p.drawEllipse(c, r, r);
    QRadialGradient field(c - QPointF(r * 0.2, r * 0.3), r);
    field.setColorAt(0, QColor(150, 22, 16));
    field.setColorAt(1, QColor(40, 3, 2));
    p.setBrush(field);
    p.drawEllipse(c, r * 0.78, r * 0.78);
    // an eight-pointed star of gold
    const QPainterPath star =
        radialPolygon(c, 16, [&](int i) { return (i % 2) ? r * 0.24 : (i % 4 == 0 ? r * 0.66 : r * 0.44); });
    QLinearGradient sg(c - QPointF(0, r), c + QPointF(0, r));
    sg.setColorAt(0, colour::paleGold);
    sg.setColorAt(1, colour::gold);
    p.setBrush(sg);
    p.setPen(QPen(colour::ink, 1.0));
    p.drawPath(star);
    p.setBrush(QColor(255, 250, 225));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r * 0.1, r * 0.1);
    p.restore();
}

void paintSidePanel(QPainter& p, QSizeF size) {
    const QRectF all(QPointF(0, 0), size);
    p.fillRect(all, colour::ink);
    fillStone(p, all.adjusted(1, 0, -1, 0), QColor(38, 35, 33), 1.4);

    // carved side columns with gold edging
    for (qreal x : {2.0, size.width() - 8.0}) {
        const QRectF col(x, 0, 6, size.height());
        QLinearGradient g(col.topLeft(), col.topRight());
        g.setColorAt(0, QColor(20, 18, 17));
        g.setColorAt(0.5, QColor(78, 72, 66));
        g.setColorAt(1, QColor(20, 18, 17));
        p.fillRect(col, g);
        p.setPen(QPen(withAlpha(colour::gold, 170), 1));
        p.drawLine(QPointF(col.left(), 0), QPointF(col.left(), size.height()));
        p.drawLine(QPointF(col.right(), 0), QPointF(col.right(), size.height()));
    }

    paintEmblem(p, QPointF(size.width() / 2, 31), 19);
    p.setPen(QPen(withAlpha(colour::gold, 150), 1));
    p.drawLine(QPointF(22, 55.5), QPointF(size.width() - 22, 55.5));
    stud(p, QPointF(size.width() / 2, 55.5), 3);

    // seven plates; a chain of studs links each plate to the next
    const qreal plateLeft = kLabelLeft - 6;
    const qreal plateWidth = kLabelWidth + 12;
    for (std::size_t i = 0; i < std::size(kButtonTops); ++i) {
        const QRectF plate(plateLeft, kButtonTops[i] - 4, plateWidth, kLabelHeight + 8);
        p.fillRect(plate.adjusted(-2, -2, 2, 3), QColor(0, 0, 0, 120));
        buttonPlate(p, plate, true);
        if (i + 1 < std::size(kButtonTops)) {
            const qreal y0 = plate.bottom() + 1;
            const qreal y1 = kButtonTops[i + 1] - 5;
            for (qreal x : {plateLeft + 26, plateLeft + plateWidth - 26}) {
                p.setPen(QPen(QColor(10, 9, 8), 3));
                p.drawLine(QPointF(x, y0), QPointF(x, y1));
                p.setPen(QPen(withAlpha(colour::gold, 160), 1.2));
                p.drawLine(QPointF(x, y0), QPointF(x, y1));
            }
            stud(p, QPointF(size.width() / 2, (y0 + y1) / 2), 2.2);
        }
    }

    // a closing ornament below the last plate
    const qreal y = kButtonTops[std::size(kButtonTops) - 1] + kLabelHeight + 18;
    p.setPen(QPen(withAlpha(colour::gold, 150), 1));
    p.drawLine(QPointF(30, y), QPointF(size.width() - 30, y));
    stud(p, QPointF(size.width() / 2, y), 4);
    stud(p, QPointF(30, y), 2);
    stud(p, QPointF(size.width() - 30, y), 2);
}

// The lower panel holds the history list (41, 27, 251 x 170) and the
// description text (301, 27, 481 x 168) on a black field.
void paintLowerPanel(QPainter& p, QSizeF size) {
    const QRectF all(QPointF(0, 0), size);
    p.fillRect(all, Qt::black);
    // The windows lay their notice line over the panel's top 12 pixels, so the
    // frame starts below it, in the gap above the history list; the field
    // above the frame stays plain, or every notice would look struck through.
    constexpr qreal kFrameTop = 14;
    constexpr qreal kFrameWidth = 8;
    thornFrame(p, all.adjusted(0, kFrameTop, 0, 0), kFrameWidth);

    // a bronze rim around the history list, close to it so it clears the frame
    const QRectF list(41, 27, 251, 170);
    p.setPen(QPen(colour::bronzeDark, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(list.adjusted(-2.5, -2.5, 2.5, 2.5));
    p.setPen(QPen(withAlpha(colour::gold, 170), 1));
    p.drawRect(list.adjusted(-3.5, -3.5, 3.5, 3.5));

    // The hint line of the window runs along the bottom edge, over the frame:
    // a dark plate there keeps its text clear of the vines.
    const QRectF plate(36, 206.5, 739, size.height() - 206.5);
    QPainterPath platePath = roundRectPath(plate.adjusted(0, 0, 0, 6), 5);
    p.fillPath(platePath, colour::ink);
    p.setPen(QPen(withAlpha(colour::gold, 190), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundRectPath(plate.adjusted(1.5, 1.5, -1.5, 6), 4));
    stud(p, QPointF(plate.left() + 8, plate.top() + 8), 2.4);
    stud(p, QPointF(plate.right() - 8, plate.top() + 8), 2.4);
}

void paintNewAttributes(QPainter& p, QSizeF size) {
    const QRectF all(QPointF(0, 0), size);
    p.fillRect(all, colour::ink);
    const QRectF face = all.adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient red(face.topLeft(), face.bottomRight());
    red.setColorAt(0, QColor(222, 40, 30));
    red.setColorAt(1, QColor(110, 8, 6));
    p.fillRect(face, red);
    bevel(p, face, 2, QColor(255, 130, 110, 200), QColor(50, 0, 0, 220));
    const QPointF c = face.center();
    const qreal arm = size.width() * 0.3;
    const qreal half = size.width() * 0.085;
    QPainterPath cross = roundRectPath(QRectF(c.x() - half, c.y() - arm, 2 * half, 2 * arm), 1);
    cross = cross.united(roundRectPath(QRectF(c.x() - arm, c.y() - half, 2 * arm, 2 * half), 1));
    p.fillPath(cross.translated(1, 1.2), QColor(60, 0, 0, 200));
    p.fillPath(cross, Qt::white);
}

// A small downward arrowhead, in the colour of the connector lines it ends.
void paintConnectorMark(QPainter& p, QSizeF size) {
    const qreal w = size.width(), h = size.height();
    QPainterPath head;
    head.moveTo(w * 0.12, h * 0.22);
    head.quadTo(w * 0.5, h * 0.42, w * 0.88, h * 0.22);
    head.lineTo(w * 0.5, h * 0.86);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour::tan);
    p.drawPath(head);
}

// clang-format off
const PictureDef table[] = {
    {"class_side_panel", 160, 349, Fit::Stretch, paintSidePanel},
    {"class_lower_panel", 811, 223, Fit::Stretch, paintLowerPanel},
    {"new_attributes", 34, 34, Fit::Stretch, paintNewAttributes},
    {"connector_mark", 23, 25, Fit::Stretch, paintConnectorMark},
};
// clang-format on

}  // namespace

std::span<const PictureDef> classWindowPictures() { return table; }

}  // namespace skw::assets
