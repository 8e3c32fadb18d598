// Motifs of the elements and of signs: flames, bolts, frost, rings, runes.

#include "assets/motifs.h"
#include "assets/painting.h"

#include <array>
#include <cmath>

namespace skw::assets {

namespace {

// Builds the outlines of elements, signs and simple objects as Qt paths, in a square of about 100
// units with y growing downwards. elementMotif picks one builder, which fills a fresh MotifShape;
// the body is the silhouette, and core and lines, where given, lie on it. Round shapes are laid
// out by angle, in degrees, and polar converts these to radians with kDeg. Many repeat one piece
// around a centre, and whether the pieces fuse depends on their radii overlapping. The parts of a
// shape are tied together only by matching numbers, so a changed radius or angle has to be
// followed through the whole builder.
constexpr qreal kDeg = M_PI / 180;

// Since y grows downwards, 0 degrees points right, -90 up, and growing angles turn clockwise on
// screen: polar({50, 50}, 43, -90) gives (50, 7).
QPointF polar(QPointF c, qreal r, qreal degrees) {
    return c + QPointF(r * std::cos(degrees * kDeg), r * std::sin(degrees * kDeg));
}

// A star polygon of `points` points alternating between two radii.
QPainterPath starPath(QPointF c, int points, qreal outer, qreal inner, qreal start = -90) {
    // Each point needs an outer and an inner corner, hence twice the count: star() asks for 8
    // points and gets 16 corners. Even corners take the outer radius, so the first one, at start,
    // is a tip.
    return radialPolygon(
        c, points * 2, [&](int i) { return (i % 2) ? inner : outer; }, start);
}

// A flame drawn on a 100-unit square, its foot at (50, 96), scaled by s
// and stood at base.
std::function<QPointF(QPointF)> flamePlace(qreal s, QPointF base) {
    // The foot (50, 96) lands exactly on base, and everything else scales around it: with s = 0.5
    // and base (50, 96), the point (50, 4) moves to (50, 50). Both values are captured by copy
    // because the function outlives this call.
    return [s, base](QPointF p) { return base + QPointF((p.x() - 50) * s, (p.y() - 96) * s); };
}

// The curve ends on the point it starts from, which closes the outline. With s = 1 and base (50,
// 96), as flame() passes them, flamePlace changes nothing.
QPainterPath flamePath(qreal s, QPointF base) {
    // clang-format off
    return curvePath({50, 96}, {
        {{20, 96}, {12, 70}, {24, 50}},
        {{27, 60}, {33, 64}, {37, 60}},
        {{30, 40}, {42, 22}, {52, 4}},
        {{56, 26}, {74, 32}, {70, 58}},
        {{74, 56}, {78, 50}, {79, 42}},
        {{90, 62}, {86, 96}, {50, 96}},
    }, flamePlace(s, base));
    // clang-format on
}

// Drawn in the same square as flamePath, with its foot 4 units higher. Given the same s and base,
// it keeps its place inside the outer flame at every scale.
QPainterPath flameCore(qreal s, QPointF base) {
    // clang-format off
    return curvePath({50, 92}, {
        {{36, 92}, {32, 76}, {40, 64}},
        {{42, 70}, {46, 70}, {47, 68}},
        {{44, 56}, {50, 46}, {53, 38}},
        {{57, 50}, {67, 58}, {63, 74}},
        {{65, 82}, {62, 92}, {50, 92}},
    }, flamePlace(s, base));
    // clang-format on
}

MotifShape flame() {
    MotifShape m;
    m.body = flamePath(1.0, QPointF(50, 96));
    m.core = flameCore(1.0, QPointF(50, 96));
    return m;
}

MotifShape comet() {
    // flies up and to the right; its tail trails down to the left
    MotifShape m;
    const QPointF head(63, 37);
    QPainterPath tail;
    // The tail starts and ends 14.8 to either side of the head in both x and y, which is about
    // 20.9 from its centre and so just within its radius of 21. The straight closing edge runs
    // through the head and vanishes in the union. A new head radius needs new end points.
    tail.moveTo(48.2, 22.2);
    tail.quadTo(26, 46, 6, 94);
    tail.quadTo(40, 70, 77.8, 51.8);
    tail.closeSubpath();
    m.body = tail.united(circlePath(head, 21));
    QPainterPath inner;
    inner.moveTo(54, 30);
    inner.quadTo(36, 56, 22, 80);
    inner.quadTo(46, 62, 70, 46);
    inner.closeSubpath();
    // The inner tail's ends lie about 11.7 from this circle's centre, just inside its radius of
    // 12, so the two join without a notch.
    m.core = inner.united(circlePath(head + QPointF(1, -1), 12));
    return m;
}

MotifShape bolt() {
    MotifShape m;
    m.body = polygonPath({{60, 2}, {28, 52}, {47, 52}, {34, 98}, {74, 40}, {54, 40}, {70, 2}});
    m.core = polygonPath({{61, 10}, {38, 47}, {52, 47}, {44, 80}, {64, 45}, {48, 45}});
    return m;
}

MotifShape snowflake() {
    MotifShape m;
    const QPointF c(50, 50);
    // The arm reaches from the tip down to the centre c, so the six turned copies overlap there
    // and fuse.
    QPainterPath arm = roundRectPath(QRectF(47, 5, 6, 45), 3);
    // Each pass adds a V that opens outwards: y = 18 gives strokes from (50, 26) to (40, 16) and
    // (60, 16). They are stroked to a width first, since bare lines have no area to unite.
    for (qreal y : {18.0, 30.0}) {
        QPainterPath twig;
        addSegments(twig, {{{50, y + 8}, {40, y - 2}}, {{50, y + 8}, {60, y - 2}}});
        arm = arm.united(strokedPath(twig, 5));
    }
    QPainterPath body;
    for (int i = 0; i < 6; ++i) body = body.united(rotatedPath(arm, i * 60, c));
    body = body.united(starPath(c, 6, 12, 9, -90));
    m.body = body;
    m.core = circlePath(c, 5);
    return m;
}

MotifShape shard() {
    MotifShape m;
    QPainterPath main = polygonPath({{52, 2}, {66, 34}, {56, 96}, {40, 36}});
    // Each side crystal turns about its own lowest point, so its foot stays in place and only the
    // top leans.
    QPainterPath left = rotatedPath(polygonPath({{30, 30}, {38, 52}, {32, 90}, {22, 54}}), -12, QPointF(32, 90));
    QPainterPath right = rotatedPath(polygonPath({{74, 38}, {82, 58}, {72, 92}, {64, 60}}), 14, QPointF(72, 92));
    m.body = main.united(left).united(right);
    m.core = polygonPath({{52, 10}, {60, 34}, {54, 70}, {46, 36}});
    m.lines.moveTo(52, 4);
    m.lines.lineTo(48, 66);
    return m;
}

MotifShape star() {
    MotifShape m;
    m.body = starPath(QPointF(50, 50), 8, 47, 19, -90);
    // The same point count and start angle as the body make the inner star's tips line up with the
    // outer ones, at about half the size.
    m.core = starPath(QPointF(50, 50), 8, 24, 10, -90);
    return m;
}

MotifShape burst() {
    MotifShape m;
    // The dice are made anew from the same number on each call, so the rolls here are not shared
    // with any other shape.
    Dice dice(11);
    // The 26 corners make 13 spikes. The count has to be even, or two outer corners would meet
    // where the outline closes. The two ranges do not overlap, so every tip stands out from the
    // valleys beside it.
    m.body = radialPolygon(QPointF(50, 50), 26,
                           [&](int i) { return (i % 2) ? dice.between(18, 26) : dice.between(38, 48); });
    m.core = starPath(QPointF(50, 50), 9, 24, 12, -70);
    return m;
}

MotifShape sparkle() {
    MotifShape m;
    QPainterPath s;
    // The control points lie only 5 units from the centre in x and y, which pulls the sides far
    // inwards: the middle of the first side is at (64.5, 35.5).
    s.moveTo(50, 2);
    s.quadTo(55, 45, 98, 50);
    s.quadTo(55, 55, 50, 98);
    s.quadTo(45, 55, 2, 50);
    s.quadTo(45, 45, 50, 2);
    m.body = s;
    m.core = circlePath(QPointF(50, 50), 8);
    return m;
}

MotifShape cross() {
    MotifShape m;
    QPainterPath c = roundRectPath(QRectF(41, 6, 18, 88), 2);
    c = c.united(roundRectPath(QRectF(16, 26, 68, 18), 2));
    // The knobs are 18 across, the same as the bars are wide, so they round off the ends without
    // bulging at the sides.
    for (QPointF end : {QPointF(50, 6), QPointF(50, 94), QPointF(16, 35), QPointF(84, 35)})
        c = c.united(circlePath(end, 9));
    m.body = c;
    m.core = circlePath(QPointF(50, 35), 6);
    return m;
}

MotifShape auraRing() {
    MotifShape m;
    const QPointF c(50, 50);
    QPainterPath ring = ringPath(c, 47, 39);
    QPainterPath studs;
    // The radius 43 is the middle of the ring (39 to 47). The core's dots below use the same
    // radius and angles, which keeps each one centred in its diamond.
    for (int i = 0; i < 4; ++i) {
        const QPointF pt = polar(c, 43, -90 + i * 90);
        studs.addPath(polygonPath({pt + QPointF(0, -8), pt + QPointF(8, 0), pt + QPointF(0, 8), pt + QPointF(-8, 0)}));
    }
    m.body = ring.united(studs);
    m.core = QPainterPath();
    for (int i = 0; i < 4; ++i) m.core.addPath(circlePath(polar(c, 43, -90 + i * 90), 2.6));
    return m;
}

MotifShape nova() {
    MotifShape m;
    const QPointF c(50, 50);
    QPainterPath body = ringPath(c, 28, 20);
    // The spikes are rooted at radius 24, the middle of the ring (20 to 28), so they fuse with it.
    // They stand 22.5 degrees apart and are 14 wide at the root; even ones are long, which puts a
    // long one at the top.
    for (int i = 0; i < 16; ++i) {
        const qreal a = -90 + i * 22.5;
        const qreal len = (i % 2) ? 40 : 48;
        body = body.united(polygonPath({polar(c, 24, a - 7), polar(c, len, a), polar(c, 24, a + 7)}));
    }
    m.body = body;
    m.core = ringPath(c, 26, 22);
    return m;
}

MotifShape cloud() {
    MotifShape m;
    QPainterPath c = circlePath(QPointF(30, 52), 16);
    c = c.united(circlePath(QPointF(50, 40), 21));
    c = c.united(circlePath(QPointF(70, 50), 17));
    // The flat base ends at y = 68, level with the bottom of the left puff and one unit below the
    // right one, so it fills the hollows between the puffs.
    c = c.united(roundRectPath(QRectF(14, 50, 72, 18), 9));
    m.body = c;
    m.lines.moveTo(36, 44);
    m.lines.quadTo(44, 34, 56, 36);
    return m;
}

MotifShape spiral() {
    MotifShape m;
    QPainterPath body;
    const QPointF c(50, 50);
    constexpr int steps = 60;
    // Both ends of the curve are sampled, so 60 steps need 61 points on each edge.
    std::array<QPointF, steps + 1> a{}, b{};
    for (int i = 0; i <= steps; ++i) {
        // t runs from 0 to 1 over 3.1 turns, while the band widens from 2 to 11 and its middle
        // moves from radius 4 to 44. Each turn moves it out by about 12.9, more than the band's
        // width, so the windings do not touch.
        const qreal t = qreal(i) / steps;
        const qreal ang = t * 3.1 * 360;
        const qreal r = 4 + 40 * t;
        const qreal w = 2 + 9 * t;
        a[std::size_t(i)] = polar(c, r + w / 2, ang);
        b[std::size_t(i)] = polar(c, std::max(0.0, r - w / 2), ang);
    }
    body.moveTo(a[0]);
    for (int i = 1; i <= steps; ++i) body.lineTo(a[std::size_t(i)]);
    // The inner edge is walked backwards, from the outer end to the start, so that the closed
    // outline encloses the band. Walking it forwards would make the outline cross itself.
    for (int i = steps; i >= 0; --i) body.lineTo(b[std::size_t(i)]);
    body.closeSubpath();
    m.body = body;
    m.core = circlePath(c, 5);
    return m;
}

MotifShape orb() {
    MotifShape m;
    m.body = circlePath(QPointF(50, 50), 32);
    m.core = circlePath(QPointF(50, 50), 19);
    // The ellipse is as wide as the ball, 32 on each side, so the line just meets its edge.
    m.lines.addEllipse(QPointF(50, 50), 32, 11);
    return m;
}

MotifShape spikedOrb() {
    MotifShape m;
    const QPointF c(50, 50);
    QPainterPath body = circlePath(c, 24);
    for (int i = 0; i < 10; ++i) {
        const qreal a = -90 + i * 36;
        // The spikes are rooted at radius 20, inside the ball of 24, and so grow out of it;
        // compare sun(), whose rays stand free.
        body = body.united(polygonPath({polar(c, 20, a - 12), polar(c, 48, a), polar(c, 20, a + 12)}));
    }
    m.body = body;
    m.core = circlePath(c, 14);
    return m;
}

MotifShape waves() {
    MotifShape m;
    const QPointF src(18, 50);
    QPainterPath body = circlePath(src, 9);
    for (qreal r : {24.0, 40.0, 56.0}) {
        QPainterPath arc;
        // Without arcMoveTo, arcTo would first draw a straight line from the path's current point.
        // Qt counts these angles counter-clockwise from the right, unlike polar; starting at 48
        // and sweeping -96 ends at -48, evenly above and below the horizontal.
        arc.arcMoveTo(QRectF(src.x() - r, src.y() - r, 2 * r, 2 * r), 48);
        arc.arcTo(QRectF(src.x() - r, src.y() - r, 2 * r, 2 * r), 48, -96);
        body = body.united(strokedPath(arc, 8));
    }
    m.body = body;
    return m;
}

MotifShape sun() {
    MotifShape m;
    const QPointF c(50, 50);
    QPainterPath body = circlePath(c, 24);
    for (int i = 0; i < 12; ++i) {
        const qreal a = -90 + i * 30;
        const qreal len = (i % 2) ? 40 : 48;
        // The rays start at radius 26, past the disc's 24. Even the middle of their straight base
        // lies at about 25.7, which leaves a thin gap around the disc.
        body = body.united(polygonPath({polar(c, 26, a - 9), polar(c, len, a), polar(c, 26, a + 9)}));
    }
    m.body = body;
    m.core = circlePath(c, 15);
    return m;
}

MotifShape ankh() {
    MotifShape m;
    QPainterPath loop;
    loop.addEllipse(QPointF(50, 27), 17, 21);
    QPainterPath hole;
    hole.addEllipse(QPointF(50, 26), 8, 12);
    // The hole is cut before the bars are added. It ends at y = 38 and the bars start at 44, so
    // they join the loop without covering the opening.
    QPainterPath body = loop.subtracted(hole);
    body = body.united(roundRectPath(QRectF(44, 44, 12, 52), 3));
    body = body.united(roundRectPath(QRectF(18, 46, 64, 12), 3));
    m.body = body;
    return m;
}

MotifShape target() {
    MotifShape m;
    const QPointF c(50, 50);
    QPainterPath body = ringPath(c, 44, 35);
    // The rings (35 to 44 and 18 to 27) do not overlap, so appending the second is enough and
    // their gaps stay open.
    body.addPath(ringPath(c, 27, 18));
    body = body.united(circlePath(c, 10));
    m.body = body;
    m.core = circlePath(c, 6);
    return m;
}

MotifShape hourglass() {
    MotifShape m;
    QPainterPath body = roundRectPath(QRectF(20, 4, 60, 10), 3);
    body = body.united(roundRectPath(QRectF(20, 86, 60, 10), 3));
    body = body.united(polygonPath(
        {{28, 14}, {72, 14}, {70, 24}, {55, 50}, {70, 76}, {72, 86}, {28, 86}, {30, 76}, {45, 50}, {30, 24}}));
    m.body = body;
    // The lower pile peaks at y = 64 and the falling thread drawn below ends at 66, so it runs
    // just into the pile.
    m.core = polygonPath({{36, 84}, {50, 64}, {64, 84}});
    m.core.addPath(polygonPath({{38, 26}, {62, 26}, {50, 44}}));
    m.lines.moveTo(50, 50);
    m.lines.lineTo(50, 66);
    return m;
}

MotifShape chevron() {
    MotifShape m;
    QPainterPath body = polygonPath({{50, 8}, {90, 46}, {72, 46}, {50, 26}, {28, 46}, {10, 46}});
    // The same arrowhead as above, moved down by 38; a change to one has to be repeated in the
    // other.
    body = body.united(polygonPath({{50, 46}, {90, 84}, {72, 84}, {50, 64}, {28, 84}, {10, 84}}));
    m.body = body;
    return m;
}

MotifShape gem() {
    MotifShape m;
    m.body = polygonPath({{28, 22}, {72, 22}, {92, 40}, {50, 94}, {8, 40}});
    m.core = polygonPath({{36, 28}, {50, 28}, {40, 40}});
    m.lines.moveTo(8, 40);
    m.lines.lineTo(92, 40);
    // Each moveTo lifts the pen, so the facets form separate strokes. The zigzag turns at x = 38
    // and 62 on the line at y = 40, and the last stroke starts and ends at those same points to
    // meet it.
    m.lines.moveTo(28, 22);
    m.lines.lineTo(38, 40);
    m.lines.lineTo(50, 22);
    m.lines.lineTo(62, 40);
    m.lines.lineTo(72, 22);
    m.lines.moveTo(38, 40);
    m.lines.lineTo(50, 94);
    m.lines.lineTo(62, 40);
    return m;
}

MotifShape potion() {
    MotifShape m;
    QPainterPath body = roundRectPath(QRectF(40, 4, 20, 10), 3);
    body = body.united(roundRectPath(QRectF(42, 12, 16, 22), 2));
    body = body.united(circlePath(QPointF(50, 62), 32));
    m.body = body;
    QPainterPath liquid = circlePath(QPointF(50, 62), 26);
    QPainterPath top;
    top.addRect(QRectF(0, 0, 100, 54));
    // Cutting away everything above y = 54 leaves a level surface. The liquid's radius of 26
    // within the bulb's 32 leaves a rim of 6 for the glass.
    m.core = liquid.subtracted(top);
    m.lines.moveTo(36, 50);
    m.lines.quadTo(40, 40, 48, 38);
    return m;
}

// Around (80, 66) the control points share x = 80, and around (50, 95) they share y = 95, so the
// outline passes these joints smoothly. Only at (50, 4) do they differ, which makes the tip.
MotifShape drop() {
    MotifShape m;
    // clang-format off
    m.body = curvePath({50, 4}, {
        {{58, 28}, {80, 46}, {80, 66}},
        {{80, 84}, {66, 95}, {50, 95}},
        {{34, 95}, {20, 84}, {20, 66}},
        {{20, 46}, {42, 28}, {50, 4}},
    });
    // clang-format on
    m.core = ellipsePath(QPointF(39, 66), 6, 10);
    return m;
}

MotifShape curvedArrow() {
    MotifShape m;
    // an arc swinging round from the lower left over the top to the right
    QPainterPath body = taperedCurve(QPointF(14, 80), QPointF(4, 24), QPointF(70, 2), QPointF(78, 46), 6, 14);
    // The head's base crosses x = 78 at y = 41 and the shaft ends at 46, so its end is hidden
    // inside the head.
    body = body.united(polygonPath({{60, 42}, {96, 40}, {76, 74}}));
    m.body = body;
    return m;
}

MotifShape thorns() {
    MotifShape m;
    QPainterPath body = taperedCurve(QPointF(12, 92), QPointF(76, 70), QPointF(18, 32), QPointF(90, 6), 16, 8);
    const QPointF at[] = {{30, 80}, {46, 64}, {42, 46}, {56, 32}, {72, 18}};
    int i = 0;
    // The thorns take turns, the first to the left: (30, 80) gets its tip at (8, 68). Their places
    // are fixed numbers, not computed from the stem, so a new curve needs new points.
    for (QPointF pt : at) {
        const qreal dir = (i++ % 2) ? 1 : -1;
        body = body.united(polygonPath({pt + QPointF(-7, 0), pt + QPointF(dir * 22, -12), pt + QPointF(7, 3)}));
    }
    m.body = body;
    return m;
}

}  // namespace

// Creature motifs have no case here and give a default MotifShape, just as element motifs do in
// creatureMotif. A new builder needs its own case, or it is never reached.
MotifShape elementMotif(Motif motif) {
    switch (motif) {
        case Motif::Flame: return flame();
        case Motif::Comet: return comet();
        case Motif::Bolt: return bolt();
        case Motif::Snowflake: return snowflake();
        case Motif::Shard: return shard();
        case Motif::Star: return star();
        case Motif::Burst: return burst();
        case Motif::Sparkle: return sparkle();
        case Motif::Cross: return cross();
        case Motif::AuraRing: return auraRing();
        case Motif::Nova: return nova();
        case Motif::Cloud: return cloud();
        case Motif::Spiral: return spiral();
        case Motif::Orb: return orb();
        case Motif::SpikedOrb: return spikedOrb();
        case Motif::Waves: return waves();
        case Motif::Sun: return sun();
        case Motif::Ankh: return ankh();
        case Motif::Target: return target();
        case Motif::Hourglass: return hourglass();
        case Motif::Chevron: return chevron();
        case Motif::Gem: return gem();
        case Motif::Potion: return potion();
        case Motif::Drop: return drop();
        case Motif::CurvedArrow: return curvedArrow();
        case Motif::Thorns: return thorns();
        default: return {};
    }
}

}  // namespace skw::assets
