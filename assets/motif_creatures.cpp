// Motifs of creatures and bodies: skulls, bones, golems, hands, faces.

#include "assets/motifs.h"
#include "assets/painting.h"

namespace skw::assets {

namespace {

// Builds the outlines of bodies and body parts as Qt paths, laid out by hand in a square of about
// 100 units with y growing downwards. creatureMotif picks one builder, which fills a fresh
// MotifShape and returns it; no state is kept between calls. The body is mostly made by uniting
// overlapping pieces, so that their inner edges vanish and one silhouette remains, while core,
// detail and lines carry what lies on top of it. Those extra parts are placed by their own
// coordinates, so moving or scaling a body means moving them too. The skull helpers take a centre
// and a scale because skull() and skeleton() share them.
QPainterPath skullOutline(QPointF c, qreal s) {
    // cranium and jaw, centred on c, s = 1 fills most of the box
    QPainterPath path = ellipsePath(c + QPointF(0, -10 * s), 31 * s, 29 * s);
    // The jaw has to reach up into the cranium to give one outline: with c = (50, 50) and s = 1
    // the cranium ends at y = 69 and the jaw starts at y = 54.
    path = path.united(roundRectPath(QRectF(c.x() - 19 * s, c.y() + 4 * s, 38 * s, 26 * s), 7 * s));
    return path;
}

// The eye sockets and the nose do not overlap, so addPath is enough. Under Qt's default odd-even
// fill, overlapping pieces joined this way would cancel out where they meet.
QPainterPath skullSockets(QPointF c, qreal s) {
    QPainterPath holes = ellipsePath(c + QPointF(-12 * s, -4 * s), 8.5 * s, 9.5 * s);
    holes.addPath(ellipsePath(c + QPointF(12 * s, -4 * s), 8.5 * s, 9.5 * s));
    holes.addPath(polygonPath({c + QPointF(0, 6 * s), c + QPointF(-5 * s, 15 * s), c + QPointF(5 * s, 15 * s)}));
    return holes;
}

// Open strokes for the gap between the jaws and five uprights, at -13, -6.5, 0, 6.5 and 13 times
// s. They stay within skullOutline's jaw, which is 19 * s wide on each side and ends at 30 * s
// below c.
QPainterPath skullTeeth(QPointF c, qreal s) {
    QPainterPath lines;
    lines.moveTo(c + QPointF(-15 * s, 21 * s));
    lines.lineTo(c + QPointF(15 * s, 21 * s));
    for (int i = -2; i <= 2; ++i) {
        lines.moveTo(c + QPointF(i * 6.5 * s, 17 * s));
        lines.lineTo(c + QPointF(i * 6.5 * s, 29 * s));
    }
    return lines;
}

MotifShape skull() {
    MotifShape m;
    const QPointF c(50, 50);
    m.body = skullOutline(c, 1.0);
    m.detail = skullSockets(c, 1.0);
    m.lines = skullTeeth(c, 1.0);
    return m;
}

// Drawn lying flat and turned at the end, which keeps the numbers simple. Body and line must get
// the same angle and pivot, or the line leaves the shaft.
MotifShape bone() {
    MotifShape m;
    QPainterPath b = roundRectPath(QRectF(22, 44, 56, 12), 4);
    for (QPointF k : {QPointF(20, 42), QPointF(20, 58), QPointF(80, 42), QPointF(80, 58)})
        b = b.united(circlePath(k, 9.5));
    m.body = rotatedPath(b, -45, QPointF(50, 50));
    QPainterPath l;
    l.moveTo(32, 47);
    l.lineTo(68, 47);
    m.lines = rotatedPath(l, -45, QPointF(50, 50));
    return m;
}

MotifShape skeleton() {
    MotifShape m;
    const QPointF head(50, 28);
    // The sockets and teeth below must use this same head and s as the outline. At 0.58 the jaw
    // ends at about y = 45.4, so the spine, starting at y = 40, joins it.
    const qreal s = 0.58;
    QPainterPath body = skullOutline(head, s);
    body = body.united(roundRectPath(QRectF(46.5, 40, 7, 50), 3));
    // Each rib is 10 lower and 3 shorter on each side than the one before: the first spans x = 28
    // to 72, the last 34 to 66. A rib is an open curve without area, so it is stroked into a band
    // before it can be united with the body.
    for (int i = 0; i < 3; ++i) {
        const qreal y = 50 + i * 10;
        const qreal half = 22 - i * 3;
        QPainterPath rib;
        rib.moveTo(50 - half, y + 6);
        rib.quadTo(50, y - 6, 50 + half, y + 6);
        body = body.united(strokedPath(rib, 5.5));
    }
    body = body.united(roundRectPath(QRectF(36, 86, 28, 9), 4));
    m.body = body;
    m.detail = skullSockets(head, s);
    m.lines = skullTeeth(head, s);
    return m;
}

// Neighbouring blocks overlap by a few units so that they fuse: the torso starts at x = 24 and the
// left arm ends at 26, the torso ends at y = 64 and the legs start at 58. Shifting one block by
// more than its overlap splits the silhouette.
MotifShape golem() {
    MotifShape m;
    QPainterPath body = roundRectPath(QRectF(37, 4, 26, 24), 7);
    body = body.united(roundRectPath(QRectF(24, 24, 52, 40), 11));
    body = body.united(roundRectPath(QRectF(9, 26, 17, 44), 7));
    body = body.united(roundRectPath(QRectF(74, 26, 17, 44), 7));
    body = body.united(circlePath(QPointF(17, 74), 10));
    body = body.united(circlePath(QPointF(83, 74), 10));
    body = body.united(roundRectPath(QRectF(30, 58, 16, 36), 5));
    body = body.united(roundRectPath(QRectF(54, 58, 16, 36), 5));
    m.body = body;
    m.core = roundRectPath(QRectF(41.5, 12, 7, 5), 1.5);
    m.core.addPath(roundRectPath(QRectF(51.5, 12, 7, 5), 1.5));
    m.detail = roundRectPath(QRectF(44, 21, 12, 3), 1);
    QPainterPath cracks;
    cracks.moveTo(38, 30);
    cracks.lineTo(46, 42);
    cracks.lineTo(42, 52);
    addSegments(cracks, {{{64, 34}, {58, 44}}, {{50, 58}, {50, 92}}});
    m.lines = cracks;
    return m;
}

MotifShape fangs() {
    MotifShape m;
    QPainterPath gum;
    gum.moveTo(8, 18);
    gum.quadTo(50, 34, 92, 18);
    gum.lineTo(92, 10);
    gum.quadTo(50, 24, 8, 10);
    gum.closeSubpath();
    QPainterPath body = gum;
    // x is the middle of the fang's root, top the height of the root, len the drop to the tip and
    // w the width at the root.
    struct F {
        qreal x, top, len, w;
    };
    // Each top lies inside the gum's curved band, so the flat root disappears in the union. At x =
    // 50 the band runs from y = 17 to 26 and the middle fang starts at 24; the outer ones start
    // higher because the band rises towards its ends.
    for (F f : {F{22, 17, 44, 16}, F{50, 24, 70, 20}, F{78, 17, 44, 16}}) {
        QPainterPath fang;
        fang.moveTo(f.x - f.w / 2, f.top);
        // The tip sits 0.12 * w right of the middle, which gives the fang its slight hook: the
        // middle one ends at (52.4, 94).
        fang.quadTo(f.x - f.w / 3, f.top + f.len * 0.7, f.x + f.w * 0.12, f.top + f.len);
        fang.quadTo(f.x + f.w / 2, f.top + f.len * 0.5, f.x + f.w / 2, f.top);
        fang.closeSubpath();
        body = body.united(fang);
    }
    m.body = body;
    m.lines.moveTo(46, 34);
    m.lines.quadTo(47, 62, 51, 84);
    return m;
}

// The lids' control points lie at y = 18 and 82, but the curves only reach 26 and 74. The circle
// of radius 19 (31 to 69) therefore fits between them, and the narrow ellipse of the detail fits
// inside that circle.
MotifShape eye() {
    MotifShape m;
    m.body = curvePath({4, 50}, {{{26, 18}, {74, 18}, {96, 50}}, {{74, 82}, {26, 82}, {4, 50}}});
    m.core = circlePath(QPointF(50, 50), 19);
    m.detail = ellipsePath(QPointF(50, 50), 6, 12);
    m.lines.moveTo(20, 26);
    m.lines.quadTo(50, 6, 80, 26);
    return m;
}

MotifShape hand() {
    MotifShape m;
    QPainterPath palm = roundRectPath(QRectF(30, 46, 42, 40), 13);
    struct Finger {
        qreal x, top;
    };
    // The height 46 - top + 14 brings every finger down to y = 60, 14 units into the palm,
    // whatever its top. The radius 4.75 is half the width and makes the tips round.
    for (Finger f : {Finger{31, 22}, Finger{41, 12}, Finger{51, 14}, Finger{61, 24}})
        palm = palm.united(roundRectPath(QRectF(f.x, f.top, 9.5, 46 - f.top + 14), 4.75));
    QPainterPath thumb = roundRectPath(QRectF(14, 44, 10, 30), 5);
    palm = palm.united(rotatedPath(thumb, -38, QPointF(22, 70)));
    palm = palm.united(roundRectPath(QRectF(32, 84, 38, 12), 3));
    m.body = palm;
    // The upright strokes sit at the half-unit gaps between the fingers, for instance x = 40.5
    // where the first finger ends, and carry each gap down onto the palm.
    addSegments(m.lines,
                {{{40.5, 40}, {40.5, 52}}, {{50.5, 38}, {50.5, 52}}, {{60.5, 42}, {60.5, 52}}, {{32, 84}, {70, 84}}});
    return m;
}

MotifShape fist() {
    MotifShape m;
    QPainterPath body = roundRectPath(QRectF(20, 30, 60, 44), 12);
    for (qreal x : {30.0, 43.0, 57.0, 70.0}) body = body.united(circlePath(QPointF(x, 32), 9));
    body = body.united(roundRectPath(QRectF(33, 70, 34, 26), 5));
    m.body = body;
    // Each stroke lies midway between two knuckle centres, such as 36.5 between 30 and 43, so both
    // lists have to change together.
    addSegments(m.lines, {{{36.5, 26}, {36.5, 48}}, {{50, 26}, {50, 48}}, {{63.5, 26}, {63.5, 48}}});
    m.lines.addPath(roundRectPath(QRectF(22, 50, 44, 13), 6.5));
    m.lines.moveTo(33, 76);
    m.lines.lineTo(67, 76);
    return m;
}

// Runs from the foot up the left side, through the notch at (50, 32) and down the right. The two
// halves mirror each other about x = 50 (6 and 94, 26 and 74), so an edit on one side needs its
// counterpart.
MotifShape heart() {
    MotifShape m;
    // clang-format off
    m.body = curvePath({50, 92}, {
        {{10, 64}, {6, 34}, {26, 20}},
        {{38, 12}, {50, 22}, {50, 32}},
        {{50, 22}, {62, 12}, {74, 20}},
        {{94, 34}, {90, 64}, {50, 92}},
    });
    // clang-format on
    m.core = ellipsePath(QPointF(33, 34), 7, 5);
    return m;
}

MotifShape mask() {
    MotifShape m;
    // clang-format off
    m.body = curvePath({50, 6}, {
        {{82, 6}, {90, 36}, {84, 58}},
        {{78, 80}, {62, 96}, {50, 96}},
        {{38, 96}, {22, 80}, {16, 58}},
        {{10, 36}, {18, 6}, {50, 6}},
    });
    // clang-format on
    QPainterPath holes = polygonPath({{24, 36}, {44, 44}, {42, 52}, {28, 50}});
    holes.addPath(polygonPath({{76, 36}, {56, 44}, {58, 52}, {72, 50}}));
    holes.addPath(ellipsePath(QPointF(50, 76), 10, 13));
    m.detail = holes;
    // The dots must stay inside the eye slits cut in detail: at x = 35 the slit spans about y = 40
    // to 51 and the dot 43.5 to 48.5.
    m.core = circlePath(QPointF(35, 46), 2.5);
    m.core.addPath(circlePath(QPointF(65, 46), 2.5));
    addSegments(m.lines, {{{22, 28}, {46, 38}}, {{78, 28}, {54, 38}}, {{50, 50}, {50, 60}}});
    return m;
}

MotifShape coffin() {
    MotifShape m;
    QPainterPath body = polygonPath({{36, 8}, {64, 8}, {76, 30}, {66, 94}, {34, 94}, {24, 30}});
    // spikes all round the lid
    const QPointF pts[] = {{30, 18}, {70, 18}, {22, 44}, {78, 44}, {26, 70}, {74, 70}};
    for (QPointF pt : pts) {
        const qreal dir = pt.x() < 50 ? -1 : 1;
        body = body.united(polygonPath({pt + QPointF(0, -5), pt + QPointF(dir * 14, 0), pt + QPointF(0, 5)}));
    }
    m.body = body;
    m.detail = polygonPath({{44, 26}, {56, 26}, {58, 34}, {42, 34}});
    addSegments(m.lines, {{{50, 40}, {50, 84}}, {{38, 54}, {62, 54}}});
    return m;
}

MotifShape hydra() {
    MotifShape m;
    QPainterPath body;
    struct Neck {
        QPointF c1, c2, head;
        qreal tilt;
    };
    // clang-format off
  const Neck necks[] = {
      {{38, 80}, {6, 62}, {18, 34}, -24},
      {{50, 70}, {56, 44}, {50, 26}, 0},
      {{62, 80}, {94, 62}, {82, 34}, 24},
  };
    // clang-format on
    QPainterPath eyes;
    // Every neck grows from the same foot. The head and its eyes are built upright around n.head
    // and then turned by the same tilt about that point; leaving the eyes out of the turn would
    // shift them on the outer heads.
    for (const Neck& n : necks) {
        body = body.united(taperedCurve(QPointF(50, 96), n.c1, n.c2, n.head, 24, 12));
        QPainterPath head = ellipsePath(n.head + QPointF(0, -4), 11, 13);
        head =
            head.united(polygonPath({n.head + QPointF(-8, -10), n.head + QPointF(0, -24), n.head + QPointF(8, -10)}));
        body = body.united(rotatedPath(head, n.tilt, n.head));
        eyes.addPath(rotatedPath(circlePath(n.head + QPointF(-4.5, -8), 2.6), n.tilt, n.head));
        eyes.addPath(rotatedPath(circlePath(n.head + QPointF(4.5, -8), 2.6), n.tilt, n.head));
    }
    body = body.united(ellipsePath(QPointF(50, 92), 22, 7));
    m.body = body;
    m.core = eyes;
    return m;
}

MotifShape wing() {
    MotifShape m;
    QPainterPath body;
    const QPointF root(24, 80);
    const qreal lengths[] = {74, 66, 56, 44, 32};
    // Each feather is an ellipse that starts at the root and lies along the x axis, then turns
    // about the root, so all of them meet there. The angles run from -80 to -12 in steps of 17.
    for (int i = 0; i < 5; ++i) {
        const qreal angle = -80 + i * 17;
        QPainterPath feather = ellipsePath(root + QPointF(lengths[i] / 2, 0), lengths[i] / 2, 8);
        body = body.united(rotatedPath(feather, angle, root));
    }
    body = body.united(circlePath(root, 10));
    m.body = body;
    // The quills repeat the feathers' angle formula and must keep to it. They stop at 0.8 of the
    // length (59.2 of 74), short of the tips, and the last feather gets none.
    for (int i = 0; i < 4; ++i) {
        QPainterPath l;
        l.moveTo(root);
        l.lineTo(root + QPointF(lengths[i] * 0.8, 0));
        m.lines.addPath(rotatedPath(l, -80 + i * 17, root));
    }
    return m;
}

MotifShape figure() {
    MotifShape m;
    // The head ends at y = 26 and the shoulders start at 30, so the union keeps it as a separate
    // piece above the trunk.
    QPainterPath body = circlePath(QPointF(50, 16), 10);
    body = body.united(polygonPath(
        {{34, 30}, {66, 30}, {72, 58}, {62, 60}, {60, 48}, {58, 62}, {42, 62}, {40, 48}, {38, 60}, {28, 58}}));
    body = body.united(polygonPath({{42, 60}, {58, 60}, {62, 96}, {53, 96}, {50, 70}, {47, 96}, {38, 96}}));
    m.body = body;
    return m;
}

MotifShape boot() {
    MotifShape m;
    QPainterPath body = polygonPath({{30, 8}, {60, 8}, {60, 58}, {86, 68}, {92, 80}, {90, 92}, {28, 92}, {26, 60}});
    body = body.united(roundRectPath(QRectF(26, 6, 38, 12), 4));
    m.body = body;
    addSegments(m.lines, {{{30, 80}, {90, 80}}, {{34, 30}, {56, 30}}});
    return m;
}

}  // namespace

// A motif without a case here, such as Motif::Flame, yields a default MotifShape and no error. The
// default label also keeps compilers from warning about a missing enumerator, so a new builder is
// easily left unreachable.
MotifShape creatureMotif(Motif motif) {
    switch (motif) {
        case Motif::Skull: return skull();
        case Motif::Bone: return bone();
        case Motif::Skeleton: return skeleton();
        case Motif::Golem: return golem();
        case Motif::Fangs: return fangs();
        case Motif::Eye: return eye();
        case Motif::Hand: return hand();
        case Motif::Fist: return fist();
        case Motif::Heart: return heart();
        case Motif::Mask: return mask();
        case Motif::Coffin: return coffin();
        case Motif::Hydra: return hydra();
        case Motif::Wing: return wing();
        case Motif::Figure: return figure();
        case Motif::Boot: return boot();
        default: return {};
    }
}

}  // namespace skw::assets
