// Motifs of arms and armour. Blades and shafts are drawn upright; the icon
// tables turn them.

#include "assets/motifs.h"
#include "assets/painting.h"

#include <cmath>

namespace skw::assets {

namespace {

// Builds arms and armour as vector outlines in the 100 x 100 motif box, with y growing downward so
// points and blades face small y. weaponMotif picks a builder, which unites overlapping or
// touching pieces into one body and puts engraving, gems or cut-outs into the separate lines, core
// and detail paths. The three blades with a handle share hilt, which stacks guard, grip and pommel
// on x = 50. The builders keep no state, and motifShape stores the finished result, so the costly
// path unions are not repeated for each painting.
QPainterPath hilt(qreal guardY, qreal guardHalf, qreal gripLen) {
    QPainterPath h = roundRectPath(QRectF(50 - guardHalf, guardY, guardHalf * 2, 7), 3);
    // The grip starts one unit inside the 7 high guard, and the pommel below reaches back into the
    // grip, so the union has no gaps. With guardY 62 and gripLen 18 the guard spans 62 to 69, the
    // grip 68 to 86, and the pommel is centred on 88.
    h = h.united(roundRectPath(QRectF(46, guardY + 6, 8, gripLen), 2));
    h = h.united(circlePath(QPointF(50, guardY + 8 + gripLen), 5.5));
    return h;
}

MotifShape dagger() {
    MotifShape m;
    QPainterPath blade = polygonPath({{50, 6}, {58, 22}, {57, 62}, {43, 62}, {42, 22}});
    // The blade's base and the guard's top share y = 62, so moving one means moving the other.
    m.body = blade.united(hilt(62, 17, 18));
    m.lines.moveTo(50, 18);
    m.lines.lineTo(50, 58);
    return m;
}

MotifShape sword() {
    MotifShape m;
    QPainterPath blade = polygonPath({{50, 2}, {56, 12}, {56, 66}, {44, 66}, {44, 12}});
    QPainterPath guard = hilt(66, 22, 16);
    // The end knobs sit on the guard's own ends and mid height: 50 - 22 = 28, 50 + 22 = 72, and 66
    // + 3.5 = 69.5.
    guard = guard.united(circlePath(QPointF(28, 69.5), 4.5)).united(circlePath(QPointF(72, 69.5), 4.5));
    m.body = blade.united(guard);
    m.lines.moveTo(50, 12);
    m.lines.lineTo(50, 62);
    return m;
}

MotifShape brokenSword() {
    MotifShape m;
    QPainterPath lower = polygonPath({{44, 66}, {56, 66}, {56, 40}, {52, 44}, {49, 36}, {44, 42}});
    QPainterPath upper = polygonPath({{50, 4}, {56, 14}, {56, 26}, {52, 22}, {48, 29}, {44, 24}, {44, 14}});
    // The turn and shift throw the tip out of line with the stump. Its lowest point ends near y =
    // 26 while the stump starts at 36, so the body keeps two separate outlines with a visible
    // break.
    upper = rotatedPath(upper, 18, QPointF(50, 20)).translated(6, -2);
    QPainterPath guard = hilt(66, 22, 16);
    m.body = lower.united(upper).united(guard);
    // Starts below the deepest notch, at y = 44, so the groove stays inside the stump.
    m.lines.moveTo(50, 46);
    m.lines.lineTo(50, 62);
    return m;
}

MotifShape axe() {
    MotifShape m;
    QPainterPath body = roundRectPath(QRectF(46, 8, 8, 88), 4);
    QPainterPath head;
    head.moveTo(54, 16);
    head.quadTo(72, 14, 82, 4);
    // The control points at x = 96 only pull the edge outward; the curve itself reaches 92.5. The
    // engraved line below peaks at 91.5 and so follows about one unit inside it.
    head.cubicTo(96, 24, 96, 46, 82, 64);
    head.quadTo(72, 52, 54, 48);
    head.closeSubpath();
    body = body.united(head);
    body = body.united(polygonPath({{46, 22}, {28, 30}, {46, 40}}));
    m.body = body;
    m.lines.moveTo(84, 10);
    m.lines.cubicTo(94, 28, 94, 44, 84, 58);
    return m;
}

MotifShape mace() {
    MotifShape m;
    QPainterPath body = roundRectPath(QRectF(46, 40, 8, 54), 3);
    // Sixteen alternating radii give eight spikes. The count must stay even, or two long corners
    // would meet where the outline closes. The circle of radius 17 covers the notches at 16,
    // leaving spikes on a round ball.
    const QPainterPath head = radialPolygon(QPointF(50, 28), 16, [](int i) { return (i % 2) ? 16.0 : 27.0; });
    body = body.united(head).united(circlePath(QPointF(50, 28), 17));
    body = body.united(roundRectPath(QRectF(42, 88, 16, 7), 3));
    m.body = body;
    m.core = circlePath(QPointF(45, 23), 4);
    return m;
}

MotifShape hammer() {
    MotifShape m;
    QPainterPath body = roundRectPath(QRectF(45, 34, 10, 60), 3);
    body = body.united(roundRectPath(QRectF(18, 10, 64, 28), 4));
    // The end caps overhang the head block by 4 units above, below and outward.
    body = body.united(roundRectPath(QRectF(14, 6, 10, 36), 3));
    body = body.united(roundRectPath(QRectF(76, 6, 10, 36), 3));
    m.body = body;
    m.lines.addRect(QRectF(30, 16, 40, 16));
    addSegments(m.lines, {{{45, 60}, {55, 64}}, {{45, 70}, {55, 74}}});
    return m;
}

MotifShape polearm() {
    MotifShape m;
    QPainterPath body = roundRectPath(QRectF(46.5, 6, 7, 90), 3);
    body = body.united(polygonPath({{50, 0}, {57, 16}, {43, 16}}));
    QPainterPath blade;
    // Starting at x = 53 tucks the blade half a unit into the shaft, whose right edge is at 53.5.
    blade.moveTo(53, 18);
    blade.lineTo(74, 12);
    blade.cubicTo(86, 22, 86, 40, 76, 50);
    blade.lineTo(53, 42);
    blade.closeSubpath();
    body = body.united(blade);
    body = body.united(polygonPath({{47, 24}, {30, 34}, {47, 38}}));
    m.body = body;
    m.lines.moveTo(76, 16);
    m.lines.cubicTo(84, 26, 84, 38, 77, 46);
    return m;
}

MotifShape spear() {
    MotifShape m;
    QPainterPath body = roundRectPath(QRectF(47, 24, 6, 74), 3);
    QPainterPath head;
    head.moveTo(50, 0);
    head.cubicTo(56, 8, 61, 16, 58, 22);
    head.lineTo(50, 30);
    head.lineTo(42, 22);
    head.cubicTo(39, 16, 44, 8, 50, 0);
    body = body.united(head);
    // The collar begins at y = 29, just above the head's lower point at 30, and hides where the
    // head meets the shaft.
    body = body.united(roundRectPath(QRectF(44.5, 29, 11, 5), 2));
    m.body = body;
    m.lines.moveTo(50, 6);
    m.lines.lineTo(50, 24);
    return m;
}

MotifShape arrow() {
    MotifShape m;
    QPainterPath body = roundRectPath(QRectF(47.5, 18, 5, 72), 2);
    body = body.united(polygonPath({{50, 2}, {62, 24}, {50, 19}, {38, 24}}));
    body = body.united(polygonPath({{48, 70}, {36, 80}, {36, 98}, {48, 88}}));
    body = body.united(polygonPath({{52, 70}, {64, 80}, {64, 98}, {52, 88}}));
    m.body = body;
    addSegments(m.lines, {{{42, 80}, {42, 92}}, {{58, 80}, {58, 92}}});
    return m;
}

MotifShape bow() {
    MotifShape m;
    QPainterPath body = taperedCurve(QPointF(34, 6), QPointF(60, 12), QPointF(72, 30), QPointF(72, 50), 5, 11);
    // Both limbs are 11 wide at (72, 50), and their nearest control points share x = 72, so they
    // meet on a vertical tangent without a kink.
    body = body.united(taperedCurve(QPointF(72, 50), QPointF(72, 70), QPointF(60, 88), QPointF(34, 94), 11, 5));
    // The body is filled, and a bare line has no area, so the string is turned into an outline 2.2
    // wide before the union.
    body = body.united(strokedPath(
        [] {
            QPainterPath s;
            s.moveTo(34, 6);
            s.lineTo(34, 94);
            return s;
        }(),
        2.2));
    body = body.united(roundRectPath(QRectF(66, 42, 12, 16), 3));
    m.body = body;
    return m;
}

// One outline serves both as the rim at inset 0 and as the engraving at inset 7. The point moves
// up 1.4 times the inset because a sharp corner needs more shift to keep the border looking even:
// at 7 it rises from 96 to 86.2, while the sides move from 14 to 21 and from 86 to 79.
QPainterPath heaterShield(qreal inset) {
    QPainterPath s;
    s.moveTo(50, 6 + inset);
    s.lineTo(86 - inset, 14 + inset);
    s.lineTo(86 - inset, 44);
    s.cubicTo(86 - inset, 70 - inset * 0.3, 66, 86 - inset * 0.5, 50, 96 - inset * 1.4);
    s.cubicTo(34, 86 - inset * 0.5, 14 + inset, 70 - inset * 0.3, 14 + inset, 44);
    s.lineTo(14 + inset, 14 + inset);
    s.closeSubpath();
    return s;
}

MotifShape shield() {
    MotifShape m;
    m.body = heaterShield(0);
    m.lines = heaterShield(7);
    return m;
}

MotifShape armor() {
    MotifShape m;
    QPainterPath body;
    body.moveTo(20, 18);
    body.lineTo(38, 10);
    // The neckline dips halfway to its control point, to y = 16, so the centre line starting at 24
    // stays on the plate.
    body.quadTo(50, 22, 62, 10);
    body.lineTo(80, 18);
    body.lineTo(90, 40);
    body.lineTo(74, 48);
    body.lineTo(72, 88);
    body.quadTo(50, 96, 28, 88);
    body.lineTo(26, 48);
    body.lineTo(10, 40);
    body.closeSubpath();
    m.body = body;
    m.lines.moveTo(50, 24);
    m.lines.lineTo(50, 90);
    m.lines.moveTo(30, 46);
    m.lines.quadTo(40, 56, 50, 50);
    m.lines.quadTo(60, 56, 70, 46);
    m.lines.moveTo(30, 70);
    m.lines.quadTo(50, 76, 70, 70);
    return m;
}

MotifShape helm() {
    MotifShape m;
    QPainterPath dome;
    dome.moveTo(30, 80);
    dome.lineTo(30, 50);
    dome.cubicTo(30, 24, 70, 24, 70, 50);
    dome.lineTo(70, 80);
    dome.lineTo(58, 86);
    dome.lineTo(56, 58);
    dome.lineTo(44, 58);
    dome.lineTo(42, 86);
    dome.closeSubpath();
    // The nose guard starts at y = 46, above the face opening at 58, so it hangs from the dome
    // with a 3 unit slit on either side.
    QPainterPath body = dome.united(roundRectPath(QRectF(47, 46, 6, 30), 2));
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            const QPointF root(50 + side * 18, 44);
            QPainterPath feather = ellipsePath(root + QPointF(side * 16, 0), 16 - i * 2.5, 4.5);
            // The sign of side mirrors both the offset and the angle. On the right the feathers
            // turn -50, -28 and -6 degrees, so the longest stands steepest.
            body = body.united(rotatedPath(feather, side * (-50 + i * 22), root));
        }
    }
    m.body = body;
    m.lines.moveTo(32, 52);
    m.lines.lineTo(68, 52);
    return m;
}

MotifShape banner() {
    MotifShape m;
    QPainterPath body = roundRectPath(QRectF(16, 6, 7, 90), 3);
    body = body.united(circlePath(QPointF(19.5, 6), 5));
    body = body.united(polygonPath({{23, 12}, {88, 12}, {76, 34}, {88, 56}, {23, 56}}));
    m.body = body;
    m.detail = polygonPath({{46, 22}, {54, 34}, {46, 46}, {38, 34}});
    return m;
}

MotifShape horn() {
    MotifShape m;
    QPainterPath body = taperedCurve(QPointF(80, 26), QPointF(60, 76), QPointF(30, 84), QPointF(12, 66), 34, 6);
    body = body.united(ellipsePath(QPointF(80, 26), 10, 18));
    m.body = rotatedPath(body, 0, QPointF(50, 50));
    // Half axes of 5 and 11 inside the mouth's 10 and 18 leave a visible rim around the dark
    // opening.
    m.detail = rotatedPath(ellipsePath(QPointF(80, 26), 5, 11), 0, QPointF(50, 50));
    m.lines.moveTo(62, 42);
    m.lines.quadTo(70, 56, 58, 66);
    m.lines.moveTo(44, 58);
    m.lines.quadTo(50, 68, 42, 76);
    return m;
}

MotifShape cage() {
    MotifShape m;
    QPainterPath body;
    for (qreal x : {18.0, 34.0, 50.0, 66.0, 82.0}) {
        body = body.united(roundRectPath(QRectF(x - 3.5, 16, 7, 68), 3));
        body = body.united(circlePath(QPointF(x, 14), 5.5)).united(circlePath(QPointF(x, 86), 5.5));
    }
    QPainterPath top;
    top.moveTo(12, 22);
    top.quadTo(50, 4, 88, 22);
    // The hoops tie the five separate bars into one body; the 9 unit gaps between the bars stay
    // open.
    body = body.united(strokedPath(top, 6));
    QPainterPath bottom;
    bottom.moveTo(12, 80);
    bottom.quadTo(50, 96, 88, 80);
    body = body.united(strokedPath(bottom, 6));
    m.body = body;
    return m;
}

MotifShape crown() {
    MotifShape m;
    QPainterPath body = polygonPath({{12, 76}, {12, 30}, {31, 52}, {50, 20}, {69, 52}, {88, 30}, {88, 76}});
    body = body.united(roundRectPath(QRectF(10, 70, 80, 16), 3));
    for (QPointF tip : {QPointF(12, 28), QPointF(50, 18), QPointF(88, 28)}) body = body.united(circlePath(tip, 6));
    m.body = body;
    m.core = circlePath(QPointF(30, 78), 4.5);
    // The gems do not touch, so appending them as subpaths is enough and no union is needed.
    m.core.addPath(circlePath(QPointF(50, 78), 5));
    m.core.addPath(circlePath(QPointF(70, 78), 4.5));
    m.lines.moveTo(12, 70);
    m.lines.lineTo(88, 70);
    return m;
}

}  // namespace

// build() sends the enum range Dagger to Crown here, so a new weapon must lie in that range and
// have a case. Without a case it gets the empty shape, which motifShape then keeps.
MotifShape weaponMotif(Motif motif) {
    switch (motif) {
        case Motif::Dagger: return dagger();
        case Motif::Sword: return sword();
        case Motif::BrokenSword: return brokenSword();
        case Motif::Axe: return axe();
        case Motif::Mace: return mace();
        case Motif::Hammer: return hammer();
        case Motif::Polearm: return polearm();
        case Motif::Spear: return spear();
        case Motif::Arrow: return arrow();
        case Motif::Bow: return bow();
        case Motif::Shield: return shield();
        case Motif::Armor: return armor();
        case Motif::Helm: return helm();
        case Motif::Banner: return banner();
        case Motif::Horn: return horn();
        case Motif::Cage: return cage();
        case Motif::Crown: return crown();
        default: return {};
    }
}

}  // namespace skw::assets
