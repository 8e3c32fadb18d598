// The ornaments built from the basic kit: trims, flourishes, wells, studs,
// button plates, panels, the thorn frame and metal lettering.

#include "assets/painting.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace skw::assets {

// Paints gilded and stone decoration straight into the caller's painter, back to front, with save
// and restore around each ornament so the caller's pen, brush and transform survive. Large pieces
// are layered from small ones: dialogPanel puts trim and flourishes over shaded stone, buttonPlate
// adds studs, thornFrame repeats an image from vineTile, and letter lays softGlow under its
// outline and fill. Most measures scale with a height, thickness or radius that is passed in, with
// limits to keep small ornaments visible. No images are kept between calls, so a frame or glow is
// rendered anew each time.
void goldTrim(QPainter& p, const QRectF& r, qreal width) {
    p.save();
    p.setBrush(Qt::NoBrush);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, colour::goldLight);
    g.setColorAt(0.45, colour::gold);
    g.setColorAt(0.55, colour::bronze);
    g.setColorAt(1.0, colour::gold);
    // A pen straddles its path, so moving the rectangle in by half the width puts the gold's outer
    // edge on r. The ink pen is one unit wider and shows half a unit on both sides.
    const qreal h = width / 2;
    p.setPen(QPen(colour::ink, width + 1.0));
    p.drawRect(r.adjusted(h, h, -h, -h));
    p.setPen(QPen(QBrush(g), width));
    p.drawRect(r.adjusted(h, h, -h, -h));
    // At width 2 the main band covers 0 to 2 and this thin line is centred 4.4 inside r, leaving a
    // dark gap between them.
    const qreal in = width * 2.2;
    p.setPen(QPen(withAlpha(colour::gold, 150), std::max(0.8, width * 0.45)));
    p.drawRect(r.adjusted(in, in, -in, -in));
    p.restore();
}

void cornerFlourishes(QPainter& p, const QRectF& r, qreal size) {
    p.save();
    p.setBrush(Qt::NoBrush);
    // The order must run clockwise from the top left, because the index also gives the rotation.
    // One curl drawn for the top left corner then fits them all: at the top right, after 90
    // degrees, its x axis runs down and its y axis runs left, both into r.
    const std::array<QPointF, 4> corners{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    for (int i = 0; i < 4; ++i) {
        // Saved per corner, or the shifts and turns would add up from one corner to the next.
        p.save();
        p.translate(corners[std::size_t(i)]);
        p.rotate(90.0 * i);
        QPainterPath curl;
        curl.moveTo(0, size);
        curl.cubicTo(0, size * 0.4, size * 0.4, 0, size, 0);
        QPainterPath inner;
        inner.moveTo(size * 0.25, size * 0.85);
        inner.cubicTo(size * 0.25, size * 0.45, size * 0.45, size * 0.25, size * 0.85, size * 0.25);
        // The dark strokes go down first and wider. At size 20 they are 4.4 wide under 2.4 of
        // gold, which leaves a one unit outline on either side.
        p.setPen(QPen(colour::ink, size * 0.16 + 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(curl);
        p.drawPath(inner);
        p.setPen(QPen(colour::gold, size * 0.12, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(curl);
        p.setPen(QPen(colour::goldLight, size * 0.07, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(inner);
        p.setPen(Qt::NoPen);
        p.setBrush(colour::goldLight);
        p.drawEllipse(QPointF(size * 0.22, size * 0.22), size * 0.09, size * 0.09);
        p.restore();
    }
    p.restore();
}

// The frame lies outside r, so the caller must leave 3 units free around it.
void well(QPainter& p, const QRectF& r) {
    p.save();
    const QRectF outer = r.adjusted(-3, -3, 3, 3);
    p.fillRect(outer, colour::bronzeDark);
    // The dark colour goes to the top and left and the gold to the bottom and right, the reverse
    // of a raised edge, so the well looks sunken.
    bevel(p, outer, 1.5, QColor(20, 14, 8), colour::gold.darker(140));
    p.fillRect(r.adjusted(-1, -1, 1, 1), Qt::black);
    p.restore();
}

void stud(QPainter& p, QPointF c, qreal radius) {
    p.save();
    p.setPen(QPen(colour::ink, std::max(0.6, radius * 0.3)));
    // The light sits up and to the left. The farthest tips are about 1.33 radii from it, so a
    // gradient of 1.4 radii covers the whole diamond.
    QRadialGradient g(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    g.setColorAt(0, colour::paleGold);
    g.setColorAt(0.5, colour::gold);
    g.setColorAt(1, colour::bronzeDark);
    p.setBrush(g);
    p.drawPath(polygonPath(
        {c + QPointF(0, -radius), c + QPointF(radius, 0), c + QPointF(0, radius), c + QPointF(-radius, 0)}));
    p.restore();
}

void buttonPlate(QPainter& p, const QRectF& r, bool ornate) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = r.height();
    const qreal radius = std::min(h * 0.22, 6.0);
    const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outer = roundRectPath(body, radius);
    p.fillPath(outer, colour::ink);

    // gold rim
    const qreal rim = std::clamp(h * 0.09, 1.2, 3.0);
    QLinearGradient rimG(body.topLeft(), body.bottomLeft());
    rimG.setColorAt(0, colour::goldLight);
    rimG.setColorAt(0.5, colour::gold);
    rimG.setColorAt(1, colour::bronzeDark);
    QPainterPath rimPath = roundRectPath(body.adjusted(0.8, 0.8, -0.8, -0.8), radius);
    p.fillPath(rimPath, rimG);

    // stone face
    const QRectF face = body.adjusted(rim + 0.8, rim + 0.8, -rim - 0.8, -rim - 0.8);
    // Taking the rim off the radius keeps the two corner arcs concentric, so the gold has an even
    // width around the bend. The floor of 1 covers thick rims on tight corners.
    QPainterPath facePath = roundRectPath(face, std::max(1.0, radius - rim));
    fillStone(p, facePath, QColor(62, 54, 48), 1.2);
    // a soft dark centre keeps the label readable
    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    shade.setColorAt(0, QColor(255, 240, 200, 36));
    shade.setColorAt(0.45, QColor(0, 0, 0, 40));
    shade.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillPath(facePath, shade);
    p.setPen(QPen(QColor(0, 0, 0, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(facePath);
    p.setPen(QPen(QColor(255, 230, 170, 50), 1));
    p.drawLine(QPointF(face.left() + 2, face.top() + 1), QPointF(face.right() - 2, face.top() + 1));

    // studs at the two ends
    const qreal studR = std::clamp(h * 0.12, 1.5, 4.0);
    const qreal inset = rim + studR + 2.5;
    // Narrow buttons go without studs, which would otherwise crowd the label.
    if (r.width() > 6 * inset) {
        stud(p, QPointF(body.left() + inset, body.center().y()), studR);
        stud(p, QPointF(body.right() - inset, body.center().y()), studR);
    }
    if (ornate && r.width() > 10 * inset) {
        // gold end caps: small arrow points just inside the studs
        const qreal cy = body.center().y();
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(colour::gold, 200));
        for (int side : {-1, 1}) {
            // x is the arrow's flat base, 2 units inside the stud. Multiplying side by a negative
            // length points the tip toward the middle at both ends.
            const qreal x = side < 0 ? body.left() + inset + studR + 2 : body.right() - inset - studR - 2;
            p.drawPath(polygonPath(
                {QPointF(x, cy - studR * 0.9), QPointF(x + side * -studR * 1.6, cy), QPointF(x, cy + studR * 0.9)}));
        }
        p.setPen(QPen(withAlpha(colour::gold, 120), 0.8));
        p.drawLine(QPointF(face.left() + inset, face.top() + 2.5), QPointF(face.right() - inset, face.top() + 2.5));
        p.drawLine(QPointF(face.left() + inset, face.bottom() - 2.5),
                   QPointF(face.right() - inset, face.bottom() - 2.5));
    }
    p.restore();
}

void dialogPanel(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, colour::ink);
    // The stone is inset by one unit, so the ink below remains as a thin border.
    fillStone(p, r.adjusted(1, 1, -1, -1), QColor(40, 36, 33), 1.3);
    // vignette: the edges sink into shadow
    QRadialGradient v(r.center(), std::max(r.width(), r.height()) * 0.72);
    // The stops are measured against 0.72 of the longer side. On a 400 x 200 panel that is 288, so
    // a corner 224 away sits at 0.78, while the middle of a long edge at 0.35 stays nearly clear.
    v.setColorAt(0, QColor(0, 0, 0, 0));
    v.setColorAt(0.7, QColor(0, 0, 0, 40));
    v.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(r, v);
    // The gold comes after the vignette, or the shadow would dull it.
    goldTrim(p, r.adjusted(2, 2, -2, -2), 2.0);
    cornerFlourishes(p, r.adjusted(6, 6, -6, -6), std::min(r.width(), r.height()) * 0.09);
    p.restore();
}

namespace {

// One period of the two twisted vines with their thorns, `period` long and
// `t` across: the frame repeats it along every side, which is far cheaper
// than stroking the whole length. Drawn at `zoom` times for sharpness.
QImage vineTile(int period, qreal t, int zoom) {
    QImage img(period * zoom, int(std::ceil(t)) * zoom, QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels, and the stone must show through wherever no vine is
    // drawn.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(zoom, zoom);
    const qreal mid = t / 2;
    // The swing, the thorns and the band share the thickness: a thorn tip lies 0.15 t + 0.3 t from
    // the middle, which leaves 0.05 t before the tile's edge.
    const qreal amp = t * 0.15;
    QPainterPath vines;
    QPainterPath thorns;
    for (int strand = 0; strand < 2; ++strand) {
        QPainterPath vine;
        // run past both ends so the strands meet the next tile without a seam
        for (int i = -8; i <= 8 * 3; ++i) {
            const qreal x = period * i / 16.0;
            // The second strand is half a turn out of phase, so the two mirror each other about
            // the middle and cross at 0 and at half the period.
            const qreal y = mid + amp * std::sin(x / period * 2 * M_PI + strand * M_PI);
            if (i == -8)
                vine.moveTo(x, y);
            else
                vine.lineTo(x, y);
        }
        vines.addPath(vine);
    }
    // a thorn on the outer side of each crest, pointing away from the middle
    for (int k = -1; k <= 2; ++k) {
        const qreal x = period * (0.25 + 0.5 * k);
        // Testing against 0 also works for k = -1, whose remainder in C++ is -1. Thorns point up
        // at a quarter of the period and down at three quarters.
        const qreal dir = (k % 2 == 0) ? -1 : 1;
        const QPointF base(x, mid + dir * amp);
        const QPointF tip = base + QPointF(t * 0.12, dir * t * 0.3);
        thorns.addPath(polygonPath({base - QPointF(t * 0.13, 0), tip, base + QPointF(t * 0.13, 0)}));
    }
    QLinearGradient vineG(0, 0, 0, t);
    vineG.setColorAt(0, QColor(178, 176, 170));
    vineG.setColorAt(0.5, QColor(122, 120, 116));
    vineG.setColorAt(1, QColor(90, 88, 84));
    p.setBrush(Qt::NoBrush);
    // Order matters here: the wide dark vines form the outline, the thorns cover it, and the lit
    // vines then hide the thorn bases.
    p.setPen(QPen(QColor(8, 8, 8), t * 0.3 + 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(vines);
    p.setBrush(QBrush(vineG));
    p.setPen(QPen(QColor(8, 8, 8), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(thorns);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(vineG), t * 0.26, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(vines);
    p.setPen(QPen(QColor(225, 222, 215, 110), t * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(vines.translated(-t * 0.03, -t * 0.05));
    return img;
}

}  // namespace

void thornFrame(QPainter& p, const QRectF& r, qreal t) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath band;
    band.addRect(r);
    band.addRect(r.adjusted(t, t, -t, -t));
    // The odd-even rule turns the inner rectangle into a hole, so nothing inside the frame is
    // covered with stone.
    band.setFillRule(Qt::OddEvenFill);
    fillStone(p, band, QColor(46, 45, 44), 1.0);

    constexpr int zoom = 2;
    // A whole number of units makes the tile a whole number of pixels wide, so it repeats without
    // drift. A thickness of 10 gives a period of 32.
    const int period = std::max(16, int(std::lround(t * 3.2)));
    const QImage tile = vineTile(period, t, zoom);
    // Lays the tile along one edge in a turned coordinate system where x follows the edge and y
    // points into the band. Origins and angles must therefore be paired clockwise. The sides
    // overlap in the corner squares, where the knots drawn later cover the joins.
    auto side = [&](QPointF origin, qreal degrees, qreal length) {
        p.save();
        p.translate(origin);
        p.rotate(degrees);
        QBrush brush(tile);
        // Shrinks the tile back from its zoomed pixels, so one repeat is period units long and the
        // extra pixels only add sharpness.
        brush.setTransform(QTransform::fromScale(1.0 / zoom, 1.0 / zoom));
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.fillRect(QRectF(0, 0, length, std::ceil(t)), brush);
        p.restore();
    };
    side(r.topLeft(), 0, r.width());
    side(r.topRight(), 90, r.height());
    side(r.bottomRight(), 180, r.width());
    side(r.bottomLeft(), 270, r.height());

    const QRectF mid = r.adjusted(t / 2, t / 2, -t / 2, -t / 2);
    // dark inner and outer edges, and stone knots at the corners
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0), 1.2));
    // The inset of 0.6 is half the pen, which keeps the dark edge inside r.
    p.drawRect(r.adjusted(0.6, 0.6, -0.6, -0.6));
    p.setPen(QPen(QColor(110, 108, 104), 1.0));
    p.drawRect(r.adjusted(t - 0.5, t - 0.5, -t + 0.5, -t + 0.5));
    for (QPointF c : {mid.topLeft(), mid.topRight(), mid.bottomRight(), mid.bottomLeft()}) {
        QRadialGradient g(c - QPointF(t * 0.2, t * 0.2), t * 0.9);
        g.setColorAt(0, QColor(190, 186, 178));
        g.setColorAt(0.6, QColor(96, 94, 90));
        g.setColorAt(1, QColor(30, 30, 30));
        p.setBrush(g);
        p.setPen(QPen(QColor(6, 6, 6), 1.2));
        // a knot no wider than a tenth past the band, so a frame fits a tight gap
        p.drawEllipse(c, t * 0.6, t * 0.6);
        QRadialGradient gem(c - QPointF(t * 0.08, t * 0.08), t * 0.3);
        gem.setColorAt(0, QColor(230, 70, 50));
        gem.setColorAt(1, QColor(70, 4, 2));
        p.setBrush(gem);
        p.setPen(QPen(QColor(10, 6, 4), 0.8));
        p.drawEllipse(c, t * 0.26, t * 0.26);
    }
    p.restore();
}

void softGlow(QPainter& p, const QPainterPath& shape, const QColor& colour, qreal reach) {
    // Painted small and drawn back enlarged: the smoothing of the enlargement
    // is the blur. Far cheaper than stroking the shape with wide pens.
    const qreal k = std::max(1.5, reach / 2.5);
    const QRectF area = shape.boundingRect().adjusted(-reach, -reach, reach, reach);
    // The two extra pixels are a margin of one on each side, matching the shift by k below, since
    // one small pixel stands for k units.
    const QSize small(int(std::ceil(area.width() / k)) + 2, int(std::ceil(area.height() / k)) + 2);
    QImage img(small, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the image is drawn.
        QPainter sp(&img);
        sp.setRenderHint(QPainter::Antialiasing);
        sp.scale(1 / k, 1 / k);
        sp.translate(-area.topLeft() + QPointF(k, k));
        sp.fillPath(shape, colour);
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target starts k before the area and is k times the image's size, so the glow stays lined
    // up with the shape. For an area 100 wide and k = 4, 27 pixels are drawn 108 units wide.
    p.drawImage(QRectF(area.topLeft() - QPointF(k, k), QSizeF(small) * k), img);
    p.restore();
}

void letter(QPainter& p, const QRectF& box, const QString& text, const QFont& font, Qt::Alignment align,
            const LetteringStyle& style) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF tight = path.boundingRect();
    const QFontMetricsF fm(font);
    // Place by the font's cap height so that lines of lettering share a baseline.
    const qreal capHeight = fm.capHeight() > 0 ? fm.capHeight() : fm.ascent() * 0.7;
    // A family wider than the one the layout was made for is squeezed to fit.
    if (tight.width() > box.width() && tight.width() > 0) {
        // Squeezes the width alone, so the cap height and baseline still hold: text 200 wide in a
        // box of 150 is scaled by 0.75.
        QTransform squeeze;
        squeeze.scale(box.width() / tight.width(), 1.0);
        path = squeeze.map(path);
    }
    const QRectF fitted = path.boundingRect();
    // Left alignment is the default and the flags override it. Subtracting fitted.left() aligns
    // the visible ink, which need not start at the text origin.
    qreal x = box.left() - fitted.left();
    if (align & Qt::AlignHCenter) x = box.center().x() - fitted.center().x();
    if (align & Qt::AlignRight) x = box.right() - fitted.right();
    // y is the baseline. With the box centred on 50 and capitals 20 high it is 60, so they span 40
    // to 60; descenders hang below, also past the box when aligned to the bottom.
    qreal y = box.center().y() + capHeight / 2;
    if (align & Qt::AlignTop) y = box.top() + capHeight;
    if (align & Qt::AlignBottom) y = box.bottom();
    path.translate(x, y);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (style.glow.alpha() > 0) softGlow(p, path, style.glow, style.glowWidth);
    // The fill covers the inner half of this stroke, so doubling the pen leaves outlineWidth
    // visible outside the letters.
    p.setPen(QPen(style.outline, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The gradient follows the cap height, not the bounds of the text, so words with and without
    // descenders shade alike. The quick change between 0.48 and 0.52 gives the hard reflection
    // line of metal.
    QLinearGradient g(QPointF(0, y - capHeight), QPointF(0, y));
    g.setColorAt(0.0, style.top);
    g.setColorAt(0.48, style.middle);
    g.setColorAt(0.52, mix(style.middle, style.bottom, 0.55));
    g.setColorAt(1.0, style.bottom);
    p.setPen(Qt::NoPen);
    p.fillPath(path, g);
    p.restore();
}

}  // namespace skw::assets
