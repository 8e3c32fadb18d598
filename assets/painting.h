#pragma once
// The drawing kit shared by every family of pictures: the program's colours,
// its display fonts, stone, gold trims, button plates and lettering. Keeping
// these in one place is what makes the windows look like one program.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <functional>
#include <initializer_list>

namespace skw::assets {

namespace colour {
inline const QColor gold{191, 133, 49};
inline const QColor goldLight{234, 195, 92};
inline const QColor paleGold{255, 239, 176};
inline const QColor bronze{120, 80, 32};
inline const QColor bronzeDark{52, 33, 14};
inline const QColor stone{74, 70, 66};
inline const QColor stoneLight{128, 122, 114};
inline const QColor stoneDark{30, 28, 27};
inline const QColor tan{168, 143, 121};
inline const QColor blood{120, 12, 10};
inline const QColor bloodDeep{48, 4, 4};
inline const QColor ink{10, 8, 7};
}  // namespace colour

// A colour with its alpha replaced.
QColor withAlpha(QColor c, int alpha);
// A straight mix of two colours, t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, qreal t);

// Fonts found on the machine, best first; the style hint keeps a sensible
// fallback where none of the named families is installed.
QFont displayFont(qreal pixelSize, int weight = QFont::Bold);
QFont scriptFont(qreal pixelSize);

// Small deterministic random numbers, so every picture looks the same on
// every run.
class Dice {
public:
    explicit Dice(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    // Uniform in [0, 1).
    qreal next();
    qreal between(qreal lo, qreal hi) { return lo + (hi - lo) * next(); }

private:
    unsigned state_;
};

// Geometry helpers, used by the motif painters too.
QPainterPath polygonPath(std::initializer_list<QPointF> points);
// Straight strokes, each its own subpath, added to `path` in their order.
struct Segment {
    QPointF from, to;
};
void addSegments(QPainterPath& path, std::initializer_list<Segment> segments);
// A closed outline through `corners` points evenly round `centre`, the first
// at `startDegrees` (clockwise from the right, as the y axis points down);
// radius(i) gives the i-th point's distance and is asked once per point, in
// order. Stars, bursts and maces.
QPainterPath radialPolygon(QPointF centre, int corners, const std::function<qreal(int)>& radius,
                           qreal startDegrees = -90);
// One cubic curve of an outline: its two control points and where it ends.
struct Curve {
    QPointF c1, c2, end;
};
// An outline of cubic curves from `start`, each point placed by `at` (where
// it is given, by default). It is left as drawn: an outline that ends where
// it starts is closed by its last curve.
QPainterPath curvePath(QPointF start, std::initializer_list<Curve> curves,
                       const std::function<QPointF(QPointF)>& at = {});
QPainterPath circlePath(QPointF centre, qreal radius);
QPainterPath ellipsePath(QPointF centre, qreal rx, qreal ry);
QPainterPath ringPath(QPointF centre, qreal outer, qreal inner);
QPainterPath roundRectPath(const QRectF& r, qreal radius);
QPainterPath rotatedPath(const QPainterPath& path, qreal degrees, QPointF centre);
QPainterPath strokedPath(const QPainterPath& path, qreal width, Qt::PenCapStyle cap = Qt::RoundCap);
// A band that follows a cubic curve and narrows from width w0 to w1: horns,
// tails, necks and spiral arms.
QPainterPath taperedCurve(QPointF p0, QPointF c1, QPointF c2, QPointF p1, qreal w0, qreal w1);

// Mottled stone over `area` (clipped to `shape` when one is given).
void fillStone(QPainter& p, const QRectF& area, const QColor& base, qreal grain = 1.0);
void fillStone(QPainter& p, const QPainterPath& shape, const QColor& base, qreal grain = 1.0);

// A bevelled rim: light along the top and left, dark along the bottom and right.
void bevel(QPainter& p, const QRectF& r, qreal width, const QColor& light, const QColor& dark);

// A double gold line around `r`, the program's standard trim.
void goldTrim(QPainter& p, const QRectF& r, qreal width = 2.0);

// Gold flourishes in the four corners of `r`.
void cornerFlourishes(QPainter& p, const QRectF& r, qreal size);

// A recessed black well with a thin bronze rim; lists, boxes and text areas
// of the dialogs sit in these.
void well(QPainter& p, const QRectF& r);

// A stone button plate with a gold rim and studded ends, filling `r`.
// `ornate` adds gold end caps for the larger buttons.
void buttonPlate(QPainter& p, const QRectF& r, bool ornate);

// A dark framed panel filling `r`: stone, gold trim and corner flourishes.
// The open, save and generator dialogs and the attribute dialog use it.
void dialogPanel(QPainter& p, const QRectF& r);

// A band of twisted grey vines with thorns around `r` (the outer edge of the
// band is `r` itself).
void thornFrame(QPainter& p, const QRectF& r, qreal thickness);

// A small gold diamond stud.
void stud(QPainter& p, QPointF centre, qreal radius);

// A soft light of `colour` spreading about `reach` beyond the shape.
void softGlow(QPainter& p, const QPainterPath& shape, const QColor& colour, qreal reach);

struct LetteringStyle {
    QColor top = colour::paleGold;
    QColor middle = colour::goldLight;
    QColor bottom = colour::bronze;
    QColor outline = colour::ink;
    QColor glow = QColor(0, 0, 0, 0);  // transparent: no glow
    qreal outlineWidth = 1.6;
    qreal glowWidth = 8.0;
};

// Text laid out in `box` and painted as metal lettering: glow, outline and a
// vertical gradient across the letters. Letter spacing is in percent.
void letter(QPainter& p, const QRectF& box, const QString& text, const QFont& font, Qt::Alignment align,
            const LetteringStyle& style = {});

}  // namespace skw::assets
