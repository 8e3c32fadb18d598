// The five class portraits of the start window, each in a normal and a
// highlighted look. A portrait is a figure standing in an arched niche; the
// highlighted look lights the niche and the figure with a gold glow.
//
// The normal portrait lies over the highlighted one and is hidden to show it,
// so both are fully opaque: nothing of the one beneath may show through.

#include "assets/motifs.h"
#include "assets/painting.h"
#include "assets/picture_table.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

namespace skw::assets {

namespace {

// A figure as a handful of materials, each painted in its own colour.
struct Figure {
    // The fields are painted in another order than they are declared: body, metal, cloth, wood,
    // bone, trim, shade, glow. Where two overlap the later one covers the earlier, so the choice
    // of field also decides what lies in front.
    QPainterPath body;   // skin and plain clothes: the silhouette proper
    QPainterPath cloth;  // coloured cloth: tabards, dresses, plumes
    QPainterPath wood;   // shafts, staves, bows
    QPainterPath metal;  // blades, armour, helmets
    QPainterPath bone;   // skulls and horns
    QPainterPath trim;   // gold details
    QPainterPath shade;  // deep shadow: faces in hoods, visor slits
    // Each subpath counts as one light and gets its own halo and bright core, so separate lights
    // must stay separate subpaths.
    QPainterPath glow;   // magic light
    // Read only while painting the subpaths of glow, so a figure without any may leave it unset.
    QColor glowColour;
    // The brightest cloth tone in the normal look, but the darkest one in the lit look, where a
    // lighter shade of it is put on top.
    QColor clothColour;
};

// A straight piece of arm, leg or shaft from a to b. Control points at one and two thirds of the
// way keep the cubic curve on the straight line, so only the width changes, from wa to wb.
QPainterPath limb(QPointF a, QPointF b, qreal wa, qreal wb) {
    const QPointF d = b - a;
    return taperedCurve(a, a + d / 3, a + d * 2 / 3, b, wa, wb);
}

// Scales the flame motif and stands it on `base`. The transform calls take effect on a point in
// reverse order: the motif's point (50, 96) first moves to the origin, is scaled there, then lands
// on `base`. A height of 17 gives a scale of 17 / 92, about 0.18.
QPainterPath flameAt(QPointF base, qreal height) {
    QTransform t;
    t.translate(base.x(), base.y());
    t.scale(height / 92.0, height / 92.0);
    t.translate(-50, -96);
    return t.map(motifShape(Motif::Flame).body);
}

// Like all the figures, laid out in the units of the 103 x 202 niche. Body parts are joined with
// united, so the dark outline drawn later runs round the whole silhouette and not across each
// overlap.
Figure amazon() {
    Figure f;
    f.clothColour = QColor(96, 70, 40);
    QPainterPath b = circlePath(QPointF(52, 40), 9.5);
    b = b.united(taperedCurve(QPointF(58, 34), QPointF(70, 36), QPointF(73, 56), QPointF(67, 78), 8, 3));
    b = b.united(roundRectPath(QRectF(48.5, 46, 7, 11), 2));
    b = b.united(polygonPath({{36, 56}, {68, 56}, {64, 86}, {60, 106}, {44, 106}, {40, 86}}));
    b = b.united(circlePath(QPointF(37, 61), 6)).united(circlePath(QPointF(67, 61), 6));
    b = b.united(limb({45, 132}, {42, 184}, 9.5, 6)).united(limb({59, 132}, {63, 184}, 9.5, 6));
    b = b.united(ellipsePath(QPointF(41, 187), 6, 3)).united(ellipsePath(QPointF(64, 187), 6, 3));
    // The lower arm starts at the point and width where the upper arm ends, here (28, 88) and 7,
    // so that the elbow has no step. Move both together.
    b = b.united(limb({37, 62}, {28, 88}, 9, 7)).united(limb({28, 88}, {24, 104}, 7, 6));
    b = b.united(limb({67, 62}, {76, 86}, 9, 7)).united(limb({76, 86}, {83, 97}, 7, 6));
    b = b.united(circlePath(QPointF(24, 106), 4)).united(circlePath(QPointF(84, 98), 4));
    f.body = b;
    // Covers the gap between the torso, which ends at y 106, and the legs, which start at 132. A
    // shorter skirt would show the niche through the figure.
    f.cloth = polygonPath({{42, 103}, {62, 103}, {71, 136}, {33, 136}});
    f.wood = roundRectPath(QRectF(21.5, 14, 4, 176), 2);
    f.wood =
        f.wood.united(taperedCurve(QPointF(84, 52), QPointF(101, 78), QPointF(101, 118), QPointF(84, 144), 3.2, 3.2));
    // The string joins the two ends of the bow's curve, (84, 52) and (84, 144); a change to the
    // bow has to be made here as well.
    f.wood.addPath(strokedPath(
        [] {
            QPainterPath s;
            s.moveTo(84, 52);
            s.lineTo(84, 144);
            return s;
        }(),
        0.9));
    // The blade is centred on the shaft, which spans x 21.5 to 25.5, and reaches down to y 24
    // while the shaft starts at 14. Wood is painted after metal, so the shaft lies over the
    // blade's lower part.
    f.metal = curvePath({23.5, 0}, {{{29, 8}, {29, 15}, {23.5, 24}}, {{18, 15}, {18, 8}, {23.5, 0}}});
    f.trim = roundRectPath(QRectF(41, 100, 22, 4), 1);
    f.trim.addPath(roundRectPath(QRectF(20.5, 26, 6, 3), 1));
    f.trim.addPath(strokedPath(
        [] {
            QPainterPath s;
            s.moveTo(43, 36);
            s.quadTo(52, 31, 61, 36);
            return s;
        }(),
        1.6));
    return f;
}

Figure barbarian() {
    Figure f;
    f.clothColour = QColor(84, 62, 40);
    QPainterPath b = circlePath(QPointF(51, 39), 10);
    b = b.united(roundRectPath(QRectF(44, 46, 14, 10), 3));
    b = b.united(polygonPath({{27, 54}, {75, 54}, {71, 80}, {64, 110}, {38, 110}, {31, 80}}));
    b = b.united(circlePath(QPointF(28, 61), 9.5)).united(circlePath(QPointF(74, 61), 9.5));
    b = b.united(limb({42, 122}, {38, 180}, 14, 10)).united(limb({60, 122}, {65, 180}, 14, 10));
    b = b.united(limb({27, 61}, {16, 84}, 13, 11)).united(limb({16, 84}, {17, 104}, 11, 9));
    b = b.united(limb({75, 61}, {85, 87}, 13, 11)).united(limb({85, 87}, {85, 108}, 11, 9));
    b = b.united(circlePath(QPointF(17, 107), 6.5)).united(circlePath(QPointF(85, 111), 6.5));
    f.body = b;
    f.cloth = polygonPath({{35, 104}, {67, 104}, {71, 130}, {61, 125}, {52, 134}, {43, 125}, {31, 130}});
    // The boots count as cloth to take the cloth colour, and so are painted over the ends of the
    // legs.
    f.cloth =
        f.cloth.united(roundRectPath(QRectF(29, 174, 17, 14), 3)).united(roundRectPath(QRectF(57, 174, 17, 14), 3));
    // Equal widths at both ends make limb a plain straight bar, here the haft of the axe. It is
    // painted over the inner edge of the axe head.
    f.wood = limb({16, 124}, {27, 26}, 5, 5);
    QPainterPath axe;
    axe.moveTo(26, 32);
    axe.quadTo(17, 31, 11, 22);
    axe.cubicTo(5, 36, 5, 52, 11, 62);
    axe.quadTo(17, 54, 25, 52);
    axe.closeSubpath();
    f.metal = axe.united(polygonPath({{28, 38}, {37, 43}, {28, 47}}));
    // a horned helmet
    QPainterPath helm;
    helm.moveTo(40, 38);
    helm.cubicTo(40, 24, 62, 24, 62, 38);
    helm.closeSubpath();
    f.metal = f.metal.united(helm);
    // The horns mirror each other about x = 51: the x values of matching points add up to 102, as
    // in 42 and 60. Bone comes after metal, so their roots lie on top of the helmet.
    f.bone = taperedCurve(QPointF(42, 33), QPointF(31, 31), QPointF(27, 19), QPointF(31, 8), 6, 1.5);
    f.bone = f.bone.united(taperedCurve(QPointF(60, 33), QPointF(71, 31), QPointF(75, 19), QPointF(71, 8), 6, 1.5));
    f.trim = roundRectPath(QRectF(35, 102, 32, 5), 1.5);
    f.trim.addPath(roundRectPath(QRectF(11, 94, 12, 5), 1.5));
    f.trim.addPath(roundRectPath(QRectF(79, 97, 12, 5), 1.5));
    return f;
}

Figure necromancer() {
    Figure f;
    f.clothColour = QColor(40, 36, 46);
    QPainterPath hood;
    hood.moveTo(51, 22);
    hood.cubicTo(63, 24, 67, 38, 65, 54);
    hood.lineTo(37, 54);
    // Ends at the point where the hood began, which closes the outline without closeSubpath; the
    // robe below does the same.
    hood.cubicTo(35, 38, 39, 24, 51, 22);
    QPainterPath robe;
    robe.moveTo(37, 50);
    robe.lineTo(65, 50);
    robe.cubicTo(73, 60, 75, 90, 76, 120);
    robe.lineTo(85, 190);
    robe.lineTo(17, 190);
    robe.lineTo(26, 120);
    robe.cubicTo(27, 90, 29, 60, 37, 50);
    QPainterPath b = hood.united(robe);
    b = b.united(limb({64, 58}, {76, 84}, 11, 10)).united(limb({76, 84}, {80, 96}, 10, 8));
    b = b.united(limb({38, 58}, {31, 86}, 11, 10)).united(limb({31, 86}, {38, 100}, 10, 8));
    f.body = b;
    f.cloth = polygonPath({{44, 104}, {58, 104}, {64, 190}, {38, 190}});
    f.wood = taperedCurve(QPointF(81, 190), QPointF(85, 130), QPointF(77, 70), QPointF(81, 24), 4.5, 3.5);
    f.bone = ellipsePath(QPointF(81, 14), 7.5, 7);
    f.bone = f.bone.united(roundRectPath(QRectF(77, 16, 8, 7), 2));
    // The dark face lies inside the hood, and the two circles added next are the eye sockets of
    // the skull on the staff. Shade is painted after body and bone, without which these would be
    // hidden.
    f.shade = ellipsePath(QPointF(51, 41), 7.5, 9);
    f.shade.addPath(circlePath(QPointF(78.5, 13.5), 2.2));
    f.shade.addPath(circlePath(QPointF(83.5, 13.5), 2.2));
    f.glowColour = QColor(110, 255, 140);
    f.glow = circlePath(QPointF(48, 41), 1.4);
    f.glow.addPath(circlePath(QPointF(54, 41), 1.4));
    // The skull's eyes share the centres of their sockets but have a radius of 1.3 against 2.2,
    // which leaves a dark ring round each light.
    f.glow.addPath(circlePath(QPointF(78.5, 13.5), 1.3));
    f.glow.addPath(circlePath(QPointF(83.5, 13.5), 1.3));
    f.trim = roundRectPath(QRectF(38, 96, 26, 3), 1);
    f.trim.addPath(polygonPath({{51, 99}, {54, 106}, {51, 112}, {48, 106}}));
    return f;
}

Figure paladin() {
    Figure f;
    f.clothColour = QColor(120, 20, 16);
    // Only the neck, one arm and its hand are body here; the rest of the figure is armour in the
    // metal path, painted over it.
    QPainterPath b = roundRectPath(QRectF(47, 46, 8, 10), 2);
    b = b.united(limb({72, 62}, {82, 84}, 10, 9)).united(limb({82, 84}, {84, 100}, 9, 8));
    b = b.united(circlePath(QPointF(84, 103), 5));
    f.body = b;
    QPainterPath armour = roundRectPath(QRectF(41, 26, 20, 24), 8);
    armour = armour.united(polygonPath({{30, 55}, {72, 55}, {68, 84}, {64, 112}, {38, 112}, {34, 84}}));
    armour = armour.united(circlePath(QPointF(30, 61), 9.5)).united(circlePath(QPointF(72, 61), 9.5));
    armour = armour.united(limb({43, 128}, {40, 182}, 12, 9)).united(limb({59, 128}, {62, 182}, 12, 9));
    armour = armour.united(roundRectPath(QRectF(31, 178, 15, 10), 3)).united(roundRectPath(QRectF(57, 178, 15, 10), 3));
    armour = armour.united(roundRectPath(QRectF(74, 26, 24, 14), 2));
    QPainterPath shield;
    shield.moveTo(13, 70);
    shield.lineTo(45, 70);
    shield.lineTo(45, 100);
    shield.cubicTo(45, 124, 35, 140, 29, 152);
    shield.cubicTo(23, 140, 13, 124, 13, 100);
    shield.closeSubpath();
    f.metal = armour.united(shield);
    // Shrinks the shield about (29, 104) to get its coloured face. The sides move from x 13 and 45
    // to 16.2 and 41.8, so a metal rim 3.2 wide stays visible on each side.
    QTransform inset;
    inset.translate(29, 104);
    inset.scale(0.8, 0.84);
    inset.translate(-29, -104);
    // Cloth is painted after metal, so the tabard would cover the shield. Cutting the full shield
    // out of it first, before the smaller face is added, also keeps the rim free.
    f.cloth = polygonPath({{40, 72}, {62, 72}, {65, 138}, {37, 138}}).subtracted(shield);
    f.cloth = f.cloth.united(inset.map(shield));
    f.cloth = f.cloth.united(taperedCurve(QPointF(51, 27), QPointF(52, 16), QPointF(60, 10), QPointF(70, 13), 6, 2.5));
    f.wood = limb({84, 130}, {86, 40}, 4.2, 4.2);
    f.shade = roundRectPath(QRectF(44, 35, 14, 3), 1);
    f.trim = roundRectPath(QRectF(26.5, 84, 5, 44), 1);
    f.trim.addPath(roundRectPath(QRectF(17, 95, 24, 5), 1));
    f.trim.addPath(roundRectPath(QRectF(38, 109, 26, 4), 1));
    f.glowColour = QColor(255, 224, 130);
    // Sits where the bars of the cross meet: the upright is centred on x 29 and the crossbar on y
    // 97.5.
    f.glow = circlePath(QPointF(29, 97.5), 2.4);
    return f;
}

Figure sorceress() {
    Figure f;
    f.clothColour = QColor(70, 20, 60);
    QPainterPath b = circlePath(QPointF(50, 40), 9);
    b = b.united(roundRectPath(QRectF(40, 34, 20, 30), 10));
    b = b.united(taperedCurve(QPointF(42, 44), QPointF(35, 60), QPointF(38, 74), QPointF(34, 90), 8, 2.5));
    b = b.united(taperedCurve(QPointF(58, 44), QPointF(64, 58), QPointF(62, 70), QPointF(66, 84), 7, 2.5));
    b = b.united(polygonPath({{40, 56}, {60, 56}, {58, 86}, {56, 100}, {44, 100}, {42, 86}}));
    b = b.united(limb({41, 60}, {32, 86}, 8.5, 7)).united(limb({32, 86}, {28, 104}, 7, 5.5));
    b = b.united(limb({59, 60}, {72, 47}, 8.5, 7)).united(limb({72, 47}, {78, 33}, 7, 5.5));
    b = b.united(circlePath(QPointF(28, 106), 3.6)).united(circlePath(QPointF(78.5, 31), 3.6));
    f.body = b;
    QPainterPath dress;
    dress.moveTo(44, 97);
    dress.lineTo(56, 97);
    dress.cubicTo(62, 130, 72, 160, 80, 190);
    dress.lineTo(20, 190);
    dress.cubicTo(28, 160, 38, 130, 44, 97);
    f.cloth = dress;
    f.trim = strokedPath(
        [] {
            QPainterPath s;
            s.moveTo(41, 36);
            s.quadTo(50, 31, 59, 36);
            return s;
        }(),
        1.6);
    f.trim.addPath(roundRectPath(QRectF(43, 95, 14, 3), 1));
    f.trim.addPath(circlePath(QPointF(50, 33.5), 1.6));
    f.glowColour = QColor(255, 150, 50);
    // A ball of light over the raised hand at (78.5, 31). Its lower edge is at y 29.5, so it
    // overlaps the top of the hand.
    f.glow = circlePath(QPointF(80, 21), 8.5);
    f.glow = f.glow.united(flameAt(QPointF(27, 104), 17));
    // The first arm passes about (77.75, 13) halfway along, 8.3 from the ball's centre and so
    // within its radius of 8.5; united therefore joins the two. The flame at the other hand stays
    // a light of its own.
    QPainterPath swirl = taperedCurve(QPointF(66, 30), QPointF(64, 12), QPointF(90, 6), QPointF(94, 20), 1, 3.2);
    swirl = swirl.united(taperedCurve(QPointF(94, 24), QPointF(96, 38), QPointF(76, 40), QPointF(70, 32), 3, 1));
    f.glow = f.glow.united(swirl);
    return f;
}

// Paints one material from back to front: light edge, shaded fill, dark outline. An empty path is
// skipped, so figures may leave out materials. The painter's pen and brush stay changed
// afterwards.
void fillMaterial(QPainter& p, const QPainterPath& path, QColor top, QColor bottom, bool lit) {
    if (path.isEmpty()) return;
    // a sliver of light along the upper left edges, as from a lamp behind
    p.fillPath(path.translated(-1.1, -0.9), lit ? QColor(255, 226, 150) : QColor(96, 90, 84));
    // lit from the upper left: a radial fall-off gives the parts some roundness
    const QRectF box = path.boundingRect();
    // Placed relative to the bounding box, so all parts of one material share a single light. For
    // a box 100 wide and 200 high at the origin the centre is (30, 24) and the radius 190.
    QRadialGradient g(QPointF(box.left() + box.width() * 0.3, box.top() + box.height() * 0.12),
                      std::max(box.width(), box.height()) * 0.95);
    g.setColorAt(0, top.lighter(115));
    g.setColorAt(0.45, mix(top, bottom, 0.45));
    g.setColorAt(1, bottom);
    p.fillPath(path, g);
    p.setPen(QPen(QColor(4, 3, 2), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The layout size behind the niche, the figures' points and the natural size in the table rows.
// These must agree, or figure and niche no longer fit together.
constexpr qreal kWidth = 103;
constexpr qreal kHeight = 202;

// The outline of the niche, moved inwards by `inset` on every side.
QPainterPath archPath(qreal inset) {
    QPainterPath arch;
    arch.moveTo(7 + inset, kHeight - 4 - inset);
    arch.lineTo(7 + inset, 50);
    // The arc's centre stays at (51.5, 50.5) whatever the inset; only the radius shrinks, from
    // 44.5 at 0 to 42 at 2.5. Qt counts angles anticlockwise, so a sweep of -180 from the left
    // runs over the top to the right.
    arch.arcTo(QRectF(7 + inset, 6 + inset, kWidth - 14 - 2 * inset, kWidth - 14 - 2 * inset), 180, -180);
    arch.lineTo(kWidth - 7 - inset, kHeight - 4 - inset);
    arch.closeSubpath();
    return arch;
}

// The empty niche with its rim, the same behind every figure: painted once
// for each look.
QImage paintNiche(bool lit) {
    QImage img(int(kWidth), int(kHeight), QImage::Format_ARGB32_Premultiplied);
    // Makes every pixel opaque, including the corners outside the arch. Painting over it, even
    // with see-through colours, keeps it so.
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = kWidth, h = kHeight;
    const QPainterPath arch = archPath(0);
    if (lit) {
        QRadialGradient g(QPointF(w / 2, 84), 110);
        g.setColorAt(0, QColor(150, 104, 40));
        g.setColorAt(0.5, QColor(80, 50, 20));
        g.setColorAt(1, QColor(26, 16, 8));
        p.fillPath(arch, g);
    } else {
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, QColor(34, 28, 26));
        g.setColorAt(1, QColor(10, 8, 8));
        p.fillPath(arch, g);
    }
    p.save();
    p.setClipPath(arch);
    // Lets the gradient beneath show through the stone. The restore afterwards ends both this and
    // the clip, which would otherwise cut off the outer half of the rim lines.
    p.setOpacity(lit ? 0.5 : 0.8);
    fillStone(p, arch, lit ? QColor(120, 84, 40) : QColor(36, 32, 30), 1.0);
    p.restore();

    // floor shadow
    QRadialGradient floor(QPointF(w / 2, h - 13), 40);
    floor.setColorAt(0, lit ? QColor(255, 200, 100, 120) : QColor(0, 0, 0, 200));
    floor.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(w / 2, h - 13);
    // Flattens the round gradient about its centre (51.5, 189) into a pool 80 wide and 16 high.
    // The rectangle filled is given before flattening and spans y 142 to 242, enough for the full
    // circle of radius 40.
    p.scale(1.0, 0.2);
    p.translate(-w / 2, -(h - 13));
    p.fillRect(QRectF(0, h - 60, w, 100), floor);
    p.restore();

    p.setBrush(Qt::NoBrush);
    // The rim is built from lines on the same arch, each narrower than the one before, so an edge
    // of the wider line stays visible on both sides.
    p.setPen(QPen(QColor(0, 0, 0), 5));
    p.drawPath(arch);
    p.setPen(QPen(lit ? QColor(120, 100, 80) : QColor(70, 66, 62), 3));
    p.drawPath(arch);
    p.setPen(QPen(lit ? colour::goldLight : withAlpha(colour::gold, 170), lit ? 1.4 : 1.0));
    p.drawPath(arch);
    if (lit) {
        p.setPen(QPen(QColor(255, 210, 110, 70), 5));
        p.drawPath(arch);
    }
    stud(p, QPointF(w / 2, 6.5), lit ? 4 : 3.2);
    return img;
}

// Painted at 103 x 202; the picture table stretches it.
void paintPortrait(QPainter& p, const Figure& f, bool lit) {
    // Each niche is painted on first use and then shared by all the figures.
    static const QImage normalNiche = paintNiche(false);
    static const QImage litNiche = paintNiche(true);
    p.drawImage(QRectF(0, 0, kWidth, kHeight), lit ? litNiche : normalNiche);

    // The figure stands inside the rim. Large see-through fills are slow to
    // paint, so lights are gradients in plain rectangles and outlines are solid.
    p.save();
    // Half of the rim's widest line, 5, lies inside the arch, so an inset of 2.5 lets the figure
    // start where the rim ends. The clip is set before the scaling below and is not shrunk by it.
    p.setClipPath(archPath(2.5));
    p.translate(kWidth / 2, kHeight - 10);
    // Shrinks the figure about the floor point (51.5, 192), so the feet stay on the ground: y 190
    // moves only to 190.14, while y 0 comes down to 13.44.
    p.scale(0.93, 0.93);
    p.translate(-kWidth / 2, -(kHeight - 10));
    if (lit) {
        QPainterPath silhouette = f.body;
        for (const QPainterPath* part : {&f.cloth, &f.wood, &f.metal, &f.bone}) silhouette.addPath(*part);
        // Painted before the materials, which then cover all of the light but the part that
        // spreads beyond the silhouette.
        softGlow(p, silhouette, QColor(255, 204, 96, 190), 10);
    }
    fillMaterial(p, f.body, lit ? QColor(160, 120, 72) : QColor(70, 62, 58),
                 lit ? QColor(62, 42, 24) : QColor(26, 22, 21), lit);
    fillMaterial(p, f.metal, lit ? QColor(240, 234, 214) : QColor(104, 104, 108),
                 lit ? QColor(150, 134, 100) : QColor(38, 38, 42), lit);
    fillMaterial(p, f.cloth, lit ? f.clothColour.lighter(190) : f.clothColour,
                 lit ? f.clothColour : f.clothColour.darker(220), lit);
    fillMaterial(p, f.wood, lit ? QColor(160, 110, 60) : QColor(78, 56, 38),
                 lit ? QColor(96, 62, 30) : QColor(40, 28, 20), lit);
    fillMaterial(p, f.bone, lit ? QColor(250, 240, 210) : QColor(150, 142, 124),
                 lit ? QColor(190, 170, 130) : QColor(80, 74, 64), lit);
    if (!f.trim.isEmpty()) p.fillPath(f.trim, lit ? QColor(255, 222, 120) : QColor(150, 108, 40));
    if (!f.shade.isEmpty()) p.fillPath(f.shade, QColor(6, 4, 4));
    // each light gets its own halo
    for (const QPolygonF& light : f.glow.toSubpathPolygons()) {
        const QRectF gb = light.boundingRect();
        const qreal size = std::max(gb.width(), gb.height());
        // The fixed 7 gives even tiny lights a visible halo. An eye of radius 1.4 has size 2.8 and
        // a reach of 9.8, or 10.64 when lit.
        const qreal reach = size * (lit ? 1.3 : 1.0) + 7;
        QRadialGradient halo(gb.center(), reach);
        halo.setColorAt(0, withAlpha(f.glowColour, lit ? 150 : 95));
        halo.setColorAt(0.45, withAlpha(f.glowColour, lit ? 55 : 28));
        halo.setColorAt(1, withAlpha(f.glowColour, 0));
        // The square just encloses the gradient's circle. The gradient ends at alpha 0, so nothing
        // shows in the corners.
        p.fillRect(QRectF(gb.center() - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)), halo);
        // Reaches past the edge of the light, so the edge stays paler than the glow colour: with
        // size 2.8 the radius is 2.68, and the edge at 1.4 is about halfway.
        QRadialGradient core(gb.center(), size * 0.6 + 1);
        core.setColorAt(0, QColor(255, 252, 230));
        core.setColorAt(1, lit ? f.glowColour.lighter(120) : f.glowColour);
        // Drops the dark outline pen left by fillMaterial, which would otherwise be drawn round
        // the light.
        p.setPen(Qt::NoPen);
        p.setBrush(core);
        p.drawPolygon(light, Qt::WindingFill);
    }
    p.restore();
}

// Turns a figure and a look into a plain function that fits PictureDef::paint. The size is
// ignored, since Stretch pictures are painted in their natural layout.
template <Figure (*make)(), bool lit>
void portrait(QPainter& p, QSizeF) {
    // Built on the first call and kept, as uniting the paths need not be repeated. Each
    // instantiation has its own copy, so the two looks of a class build their figure separately.
    static const Figure figure = make();
    paintPortrait(p, figure, lit);
}

// clang-format off
const PictureDef table[] = {
    {"portrait_Amazon_0", 103, 202, Fit::Stretch, portrait<amazon, false>},
    {"portrait_Amazon_1", 103, 202, Fit::Stretch, portrait<amazon, true>},
    {"portrait_Barbarian_0", 103, 202, Fit::Stretch, portrait<barbarian, false>},
    {"portrait_Barbarian_1", 103, 202, Fit::Stretch, portrait<barbarian, true>},
    {"portrait_Necromancer_0", 103, 202, Fit::Stretch, portrait<necromancer, false>},
    {"portrait_Necromancer_1", 103, 202, Fit::Stretch, portrait<necromancer, true>},
    {"portrait_Paladin_0", 103, 202, Fit::Stretch, portrait<paladin, false>},
    {"portrait_Paladin_1", 103, 202, Fit::Stretch, portrait<paladin, true>},
    {"portrait_Sorceress_0", 103, 202, Fit::Stretch, portrait<sorceress, false>},
    {"portrait_Sorceress_1", 103, 202, Fit::Stretch, portrait<sorceress, true>},
};
// clang-format on

}  // namespace

// The span only refers to the table, which has static storage and so outlives every caller.
std::span<const PictureDef> portraitPictures() { return table; }

}  // namespace skw::assets
