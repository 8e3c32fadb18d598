/*
 * Finds a tree's art by its code and paints one of its skills as a framed, enamel-like icon. The
 * lookup walks the class tables and hands back a pointer into them; the tree's palette and one of
 * its skills then go to the painter. That builds the picture from the back forward: frame,
 * background, glow, motif layers, sheen. For each used layer the ink is resolved against the
 * palette first, then the motif's shape is placed and painted in shades derived from that single
 * colour. Nothing is cached or kept between calls.
 */
#include "assets/skill_icons.h"

#include "assets/painting.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <array>

namespace skw::assets {

namespace {

// Only Main and Accent depend on the palette; the other inks look alike in every tree. The switch
// has no default, which lets a compiler warn when a new ink lacks a case, and the return after it
// covers values outside the enumeration.
QColor inkColour(Ink ink, const TreePalette& pal) {
    switch (ink) {
        case Ink::Main: return pal.main;
        case Ink::Accent: return pal.accent;
        case Ink::Bone: return {232, 220, 190};
        case Ink::Steel: return {192, 200, 210};
        case Ink::Gold: return {238, 190, 74};
        case Ink::Fire: return {255, 126, 26};
        case Ink::Ice: return {150, 214, 255};
        case Ink::Shock: return {176, 196, 255};
        case Ink::Poison: return {116, 206, 62};
        case Ink::Blood: return {206, 30, 28};
        case Ink::Holy: return {255, 236, 180};
        case Ink::Shadow: return {124, 102, 146};
        case Ink::Wood: return {150, 100, 58};
        case Ink::Clay: return {178, 122, 80};
        case Ink::Iron: return {142, 148, 160};
        case Ink::Magic: return {120, 138, 255};
        case Ink::White: return {246, 246, 250};
    }
    return pal.main;
}

// The colour of a motif's bright core: fire burns yellow, everything else
// pales towards white.
QColor coreColour(const QColor& c) {
    // The test looks at the colour, not at the ink, so a palette colour can qualify too. Ink::Fire
    // at (255, 126, 26) and the fire tree's main at (255, 132, 36) get the yellow core; Ink::Gold
    // at (238, 190, 74) fails on its green and is paled instead.
    if (c.red() > 200 && c.green() < 170 && c.blue() < 90) return {255, 236, 150};
    return mix(c, QColor(255, 255, 250), 0.62);
}

// Paints one motif in design units, from the shadow up to the dark outline. The order matters:
// each later step covers edges left by the earlier ones. The colour passed in must already be
// resolved from the ink.
void paintLayer(QPainter& p, const Layer& layer, const QColor& c) {
    const MotifShape& shape = motifShape(layer.motif);
    QTransform t;
    // QTransform applies the last call first: the motif's centre (50, 50) moves to the origin,
    // then the shape is scaled, turned and set down at (x, y). For Jab's first spear, at (52, 28)
    // with scale .6 and 90 degrees, the point (50, 0) becomes (0, -50), (0, -30), (30, 0) and
    // finally (82, 28).
    t.translate(layer.x, layer.y);
    t.rotate(layer.angle);
    t.scale(layer.scale, layer.scale);
    t.translate(-50, -50);
    // The path is mapped rather than the painter, so pen widths, shadow offset and shading
    // direction ignore the layer's scale and angle. A motif turned upside down still casts its
    // shadow to the lower right.
    const QPainterPath body = t.map(shape.body);
    const QRectF box = body.boundingRect();

    p.save();
    // drop shadow
    p.fillPath(body.translated(2.2, 2.8), QColor(0, 0, 0, 150));

    // The gradient spans the box of the shape after turning, which keeps the light end at the top
    // at any angle.
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, c.lighter(138));
    fill.setColorAt(0.45, c);
    fill.setColorAt(1.0, c.darker(175));
    p.fillPath(body, fill);

    if (!shape.core.isEmpty()) {
        const QPainterPath core = t.map(shape.core);
        const QRectF cb = core.boundingRect();
        QRadialGradient glow(cb.center(), std::max(cb.width(), cb.height()) * 0.7);
        const QColor cc = coreColour(c);
        glow.setColorAt(0, cc.lighter(112));
        glow.setColorAt(1, cc);
        p.fillPath(core, glow);
    }
    if (!shape.detail.isEmpty()) p.fillPath(t.map(shape.detail), withAlpha(c.darker(420), 240));

    // a lit inner edge along the upper left gives the motif some body
    p.setClipPath(body, Qt::IntersectClip);
    // The outline is drawn again, shifted right and down, under a clip to the body. Its upper left
    // part falls inside and shows as a highlight, while the lower right part falls outside and is
    // cut away.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(c.lighter(170), 120), 2.4));
    p.drawPath(body.translated(1.6, 1.8));
    p.setClipping(false);

    if (!shape.lines.isEmpty()) {
        p.setPen(QPen(withAlpha(c.darker(260), 220), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        p.drawPath(t.map(shape.lines));
    }
    // Half of this stroke, 1.6 units, lies outside the body, so the body clip must be off by now.
    // At the 36 x 37 layout size 3.2 units come to about one pixel.
    p.setPen(QPen(QColor(14, 9, 6, 235), 3.2, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    p.drawPath(body);
    p.restore();
}

}  // namespace

// Compares codes exactly, case included, and returns the first match. The pointer refers to a
// static table, so it must not be deleted.
const TreeArt* findTreeArt(std::string_view code) {
    using Family = std::span<const TreeArt> (*)();
    // A new class needs its function here and a larger count. A count above the number of entries
    // would leave null function pointers, which the loop would call.
    static constexpr std::array<Family, 5> families{necromancerArt, amazonArt, barbarianArt, paladinArt, sorceressArt};
    for (Family family : families) {
        for (const TreeArt& tree : family()) {
            if (tree.code == code) return &tree;
        }
    }
    return nullptr;
}

// Leaves the painter's state as it found it, through the outer save and restore. Width and height
// are scaled separately, so a size with other proportions distorts the icon.
void paintSkillIcon(QPainter& p, QSizeF size, const TreeArt& tree, const SkillArt& art) {
    const TreePalette& pal = tree.palette;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Laid out at 36 x 37; other sizes are the same picture stretched.
    p.scale(size.width() / 36.0, size.height() / 37.0);
    const QRectF outer(0, 0, 36, 37);

    p.fillRect(outer, colour::ink);
    const QRectF rim = outer.adjusted(0.5, 0.5, -0.5, -0.5);
    bevel(p, rim, 2.0, pal.rim.lighter(135), pal.rim.darker(230));
    // Insets of 0.5 and 2 leave a field of 31 x 32 units starting at (2.5, 2.5).
    const QRectF field = rim.adjusted(2, 2, -2, -2);

    QLinearGradient back(field.topLeft(), field.bottomLeft());
    back.setColorAt(0, pal.backTop);
    back.setColorAt(1, pal.backBottom);
    p.fillRect(field, back);
    // The radius is 31 * 0.62, about 19 units, while the corners lie about 22 from the centre, so
    // the glow has faded out before it reaches them.
    QRadialGradient glow(field.center() - QPointF(0, 1), field.width() * 0.62);
    glow.setColorAt(0, withAlpha(pal.glow, 150));
    glow.setColorAt(0.55, withAlpha(pal.glow, 45));
    glow.setColorAt(1, withAlpha(pal.glow, 0));
    p.fillRect(field, glow);
    p.setPen(QPen(QColor(0, 0, 0, 170), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(field.adjusted(0.4, 0.4, -0.4, -0.4));

    // the motifs, in a 100 x 100 design space over the field
    p.save();
    // The clip is given in layout units, so it has to be set before the shift and scale below
    // change the coordinates.
    p.setClipRect(field);
    p.translate(field.topLeft());
    p.scale(field.width() / 100.0, field.height() / 100.0);
    for (const Layer& layer : art.layers) {
        // Skipping instead of stopping allows an empty layer between two used ones.
        if (layer.motif == Motif::None) continue;
        paintLayer(p, layer, inkColour(layer.ink, pal));
    }
    p.restore();

    // a faint sheen across the top, as on glazed enamel
    QLinearGradient sheen(field.topLeft(), field.bottomLeft());
    // The white fades out at 40 percent of the height, and the last stop's zero alpha carries on
    // below it. Painted after the motifs, it tints them along with the background.
    sheen.setColorAt(0, QColor(255, 255, 255, 38));
    sheen.setColorAt(0.4, QColor(255, 255, 255, 0));
    p.fillRect(field, sheen);
    p.restore();
}

}  // namespace skw::assets
