// The basic kit: colour helpers, fonts, small random numbers, path geometry
// and stone.

#include "assets/painting.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace skw::assets {

// Supplies the colours, fonts, paths and stone surfaces that the motifs and ornaments are
// assembled from. The path helpers return new paths by value, while fillStone and bevel paint
// directly and restore the painter afterwards. fillStone lays a gradient and then repeats the tile
// cached by grainTile, whose noise comes from Dice with a fixed seed, so the mottling is the same
// on every run. Angles are in degrees, and positive ones turn clockwise on screen because y grows
// downward.
QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    // Rounds to the nearest step: halfway from 10 to 21 is 15.5 and becomes 16. t should stay
    // within 0 to 1, as values beyond it can leave the channel range.
    auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()), ch(a.alpha(), b.alpha()));
}

QFont displayFont(qreal pixelSize, int weight) {
    // The lettering is part of the pictures, so it asks for carved book faces of
    // its own rather than the windows' label font.
    QFont f;
    f.setFamilies({"Cinzel", "Trajan Pro", "Goudy Bookletter 1911", "P052", "Palatino Linotype", "Book Antiqua",
                   "Georgia", "DejaVu Serif"});
    f.setStyleHint(QFont::Serif, QFont::PreferAntialias);
    // Qt needs a pixel size above zero, so tiny sizes are raised to 1.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setWeight(QFont::Weight(weight));
    return f;
}

QFont scriptFont(qreal pixelSize) {
    QFont f;
    f.setFamilies({"Z003", "URW Chancery L", "Monotype Corsiva", "Segoe Script", "Brush Script MT", "P052", "Georgia"});
    f.setStyleHint(QFont::Cursive, QFont::PreferAntialias);
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setItalic(true);
    return f;
}

// Each call advances the state, so results depend on the order of calls. The state must not be
// zero, since shifting and xoring zero yields zero forever.
qreal Dice::next() {
    // xorshift: small, fast and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits over 2 to the 24th give a value from 0 up to, but not including, 1.
    return (state_ & 0xFFFFFF) / qreal(0x1000000);
}

void addSegments(QPainterPath& path, std::initializer_list<Segment> segments) {
    for (const Segment& s : segments) {
        // A fresh moveTo per segment keeps the strokes unconnected.
        path.moveTo(s.from);
        path.lineTo(s.to);
    }
}

// Asks radius once per corner, by index, so a caller can alternate lengths to get a star. Sixteen
// corners are 22.5 degrees apart, counted from startDegrees. With zero corners the path stays
// empty.
QPainterPath radialPolygon(QPointF centre, int corners, const std::function<qreal(int)>& radius, qreal startDegrees) {
    QPainterPath path;
    for (int i = 0; i < corners; ++i) {
        const qreal r = radius(i);
        const qreal a = (startDegrees + i * 360.0 / corners) * (M_PI / 180);
        const QPointF pt = centre + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first) {
            path.moveTo(pt);
            first = false;
        } else {
            path.lineTo(pt);
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath curvePath(QPointF start, std::initializer_list<Curve> curves, const std::function<QPointF(QPointF)>& at) {
    // An empty function leaves the points as they are. Control points are mapped as well as end
    // points, so a shift, turn or scale carries the whole curve exactly.
    const auto place = [&](QPointF pt) { return at ? at(pt) : pt; };
    QPainterPath path;
    path.moveTo(place(start));
    for (const Curve& c : curves) path.cubicTo(place(c.c1), place(c.c2), place(c.end));
    return path;
}

QPainterPath circlePath(QPointF centre, qreal radius) { return ellipsePath(centre, radius, radius); }

QPainterPath ellipsePath(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath ringPath(QPointF centre, qreal outer, qreal inner) {
    QPainterPath path;
    path.addEllipse(centre, outer, outer);
    path.addEllipse(centre, inner, inner);
    // Both circles run the same way round, so a winding fill would cover the middle; the odd-even
    // rule makes it a hole.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QPainterPath roundRectPath(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath rotatedPath(const QPainterPath& path, qreal degrees, QPointF centre) {
    QTransform t;
    // Qt applies the last call to the points first: the centre moves to the origin, the path
    // turns, then it moves back.
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.translate(-centre.x(), -centre.y());
    return t.map(path);
}

QPainterPath strokedPath(const QPainterPath& path, qreal width, Qt::PenCapStyle cap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // A raw stroke outline can overlap itself; simplifying merges it into a clean area that can be
    // united with other shapes.
    return stroker.createStroke(path).simplified();
}

// Outlines a cubic curve whose full width goes evenly from w0 to w1, with flat ends. Going from 34
// to 6, it is 20 wide at t = 0.5, so the edges lie 10 to either side.
QPainterPath taperedCurve(QPointF p0, QPointF c1, QPointF c2, QPointF p1, qreal w0, qreal w1) {
    constexpr int steps = 28;
    std::array<QPointF, steps + 1> left{};
    std::array<QPointF, steps + 1> right{};
    auto at = [&](qreal t) {
        const qreal u = 1 - t;
        return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t);
    };
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        // The direction comes from two nearby points instead of the derivative, which vanishes
        // where a control point coincides with its end. At the ends the clamping makes the
        // difference one-sided.
        const QPointF a = at(std::max(0.0, t - 0.01));
        const QPointF b = at(std::min(1.0, t + 0.01));
        QPointF d = b - a;
        const qreal len = std::hypot(d.x(), d.y());
        // If the two points coincide, a fixed direction avoids dividing by zero.
        d = len > 0 ? d / len : QPointF(1, 0);
        const QPointF n(-d.y(), d.x());
        const qreal half = (w0 + (w1 - w0) * t) / 2;
        left[i] = at(t) + n * half;
        right[i] = at(t) - n * half;
    }
    QPainterPath path(left[0]);
    for (int i = 1; i <= steps; ++i) path.lineTo(left[i]);
    // The right edge is walked backwards so that the outline runs around the shape without
    // crossing itself.
    for (int i = steps; i >= 0; --i) path.lineTo(right[i]);
    path.closeSubpath();
    return path;
}

namespace {

// A tileable value-noise texture, black and white with alpha: painting it over
// a flat colour gives the mottling of worn stone. Made once.
const QImage& grainTile() {
    static const QImage tile = [] {
        constexpr int size = 128;
        std::array<float, size * size> sum{};
        Dice dice(7);
        // The cell counts must divide 128, or the lattice would not fit the tile. The weights add
        // up to 1, which keeps the sum between 0 and 1.
        const std::array<int, 4> cells{4, 8, 16, 64};
        const std::array<float, 4> weights{0.45f, 0.3f, 0.17f, 0.08f};
        for (std::size_t o = 0; o < cells.size(); ++o) {
            const int n = cells[o];
            std::vector<float> lattice(std::size_t(n * n));
            for (float& v : lattice) v = float(dice.next());
            const int step = size / n;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const int gx = x / step, gy = y / step;
                    const float fx = float(x % step) / step, fy = float(y % step) / step;
                    // Smoothstep flattens the blend at cell borders, so the lattice does not show
                    // as creases.
                    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
                    // The modulo wraps the lattice, so the last column blends into the first and
                    // the tile repeats seamlessly: with 4 cells, column 4 reads column 0.
                    auto L = [&](int i, int j) { return lattice[std::size_t((j % n) * n + (i % n))]; };
                    const float top = L(gx, gy) + (L(gx + 1, gy) - L(gx, gy)) * sx;
                    const float bot = L(gx, gy + 1) + (L(gx + 1, gy + 1) - L(gx, gy + 1)) * sx;
                    sum[std::size_t(y * size + x)] += weights[o] * (top + (bot - top) * sy);
                }
            }
        }
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < size; ++x) {
                // Centres the noise on zero: a sum of 0.7 becomes 0.44, white with alpha 112, and
                // sums below 0.5 become black. The clamp to 255 is needed because v can reach 1.1.
                const float v = (sum[std::size_t(y * size + x)] - 0.5f) * 2.2f;
                const int a = std::min(255, int(std::abs(v) * 255));
                // The format is premultiplied, so white at alpha a is stored as a in all four
                // channels.
                line[x] = v > 0 ? qRgba(a, a, a, a) : qRgba(0, 0, 0, a);
            }
        }
        return img;
    }();
    return tile;
}

}  // namespace

void fillStone(QPainter& p, const QPainterPath& shape, const QColor& base, qreal grain) {
    p.save();
    const QRectF area = shape.boundingRect();
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, base.lighter(118));
    g.setColorAt(1, base.darker(135));
    p.fillPath(shape, g);
    // Intersecting keeps a clip the caller has already set. The clip confines the grain, which is
    // painted as a plain rectangle.
    p.setClipPath(shape, Qt::IntersectClip);
    p.setOpacity(0.22 * grain);
    // The tile is anchored at the painter's origin, not at the shape, so adjoining stones continue
    // one pattern.
    p.fillRect(area, QBrush(grainTile()));
    p.restore();
}

void fillStone(QPainter& p, const QRectF& area, const QColor& base, qreal grain) {
    QPainterPath path;
    path.addRect(area);
    fillStone(p, path, base, grain);
}

void bevel(QPainter& p, const QRectF& r, qreal width, const QColor& light, const QColor& dark) {
    p.save();
    p.setPen(Qt::NoPen);
    const QRectF in = r.adjusted(width, width, -width, -width);
    // Two L-shaped bands split the border along the diagonals at the top right and bottom left,
    // giving mitred corners.
    QPainterPath lightPath =
        polygonPath({r.topLeft(), r.topRight(), in.topRight(), in.topLeft(), in.bottomLeft(), r.bottomLeft()});
    QPainterPath darkPath =
        polygonPath({r.bottomRight(), r.bottomLeft(), in.bottomLeft(), in.bottomRight(), in.topRight(), r.topRight()});
    p.fillPath(lightPath, light);
    p.fillPath(darkPath, dark);
    p.restore();
}

}  // namespace skw::assets
