// The start window's background: black, the game's title in gold at the top
// and the designer's signature in the bottom left corner.

#include "assets/painting.h"
#include "assets/picture_table.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace skw::assets {

namespace {

// Both glows are translucent and need the black fill beneath them. At 800 x 600 the floor glow is
// centred at (400, 660), below the bottom edge, with a radius of 496, so only its upper part
// shows, up to about y 164.
void paintEmbers(QPainter& p, QSizeF size) {
    // a low red glow, as of embers under the floor, and a warmer one behind the title
    QRadialGradient floor(QPointF(size.width() / 2, size.height() + 60), size.width() * 0.62);
    floor.setColorAt(0, QColor(90, 14, 6, 120));
    floor.setColorAt(0.6, QColor(40, 4, 2, 50));
    floor.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(QPointF(0, 0), size), floor);
    QRadialGradient title(QPointF(size.width() / 2, 62), 260);
    title.setColorAt(0, QColor(110, 34, 8, 90));
    title.setColorAt(0.5, QColor(60, 12, 4, 40));
    title.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    // Moving to the glow's centre, scaling and moving back squashes it about y 62 without shifting
    // it. The radius of 260 stays as it is across but shrinks to about 109 upwards and downwards.
    p.translate(size.width() / 2, 62);
    p.scale(1.0, 0.42);
    p.translate(-size.width() / 2, -62);
    // These rows are given before squashing: -200 to 320 land at about -48 to 170, enough to hold
    // the flattened glow.
    p.fillRect(QRectF(0, -200, size.width(), 520), title);
    p.restore();
}

// Only the horizontal centre is variable; the heights are fixed. The lettering box ends at y 98
// and the rule runs at 108, so moving one means moving the other.
void paintTitle(QPainter& p, qreal centreX) {
    const QRectF box(centreX - 250, 22, 500, 76);
    LetteringStyle metal;
    metal.top = QColor(255, 246, 206);
    metal.middle = colour::goldLight;
    metal.bottom = QColor(112, 58, 16);
    metal.outline = QColor(20, 8, 2);
    metal.outlineWidth = 2.2;
    metal.glow = QColor(170, 30, 8, 200);
    metal.glowWidth = 22;
    QFont font = displayFont(64, QFont::Black);
    font.setLetterSpacing(QFont::PercentageSpacing, 106);
    letter(p, box, QStringLiteral("VAULDRIN II"), font, Qt::AlignHCenter, metal);

    // a blade-like rule beneath, widening to a jewel in the middle
    const qreal y = 108;
    // Both points share one y because only the horizontal run matters. The ends fade to zero
    // alpha, so the rule melts into the background.
    QLinearGradient rule(QPointF(centreX - 230, 0), QPointF(centreX + 230, 0));
    rule.setColorAt(0, withAlpha(colour::gold, 0));
    rule.setColorAt(0.3, colour::gold);
    rule.setColorAt(0.5, colour::paleGold);
    rule.setColorAt(0.7, colour::gold);
    rule.setColorAt(1, withAlpha(colour::gold, 0));
    // Four points make a thin lozenge, 4.8 high in the middle and tapering to nothing 230 out on
    // either side.
    QPainterPath blade = polygonPath({{centreX - 230, y}, {centreX, y - 2.4}, {centreX + 230, y}, {centreX, y + 2.4}});
    p.fillPath(blade, rule);
    // The sign mirrors each x offset, so one set of numbers draws both sides. With the centre at
    // 400, the curls run from 386 to 316 and from 414 to 484.
    for (int side : {-1, 1}) {
        QPainterPath curl;
        curl.moveTo(centreX + side * 14, y);
        curl.cubicTo(centreX + side * 40, y - 12, centreX + side * 70, y - 10, centreX + side * 84, y - 2);
        // A second moveTo starts a separate stroke from the same point, so no line joins the end
        // of the upper curl to the lower one.
        curl.moveTo(centreX + side * 14, y);
        curl.cubicTo(centreX + side * 40, y + 12, centreX + side * 70, y + 10, centreX + side * 84, y + 2);
        // The wide dark stroke goes first; the 1.6 gold stroke on top leaves a 0.8 border on
        // either side. Reversed, the dark one would hide the gold.
        p.setPen(QPen(colour::ink, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curl);
        p.setPen(QPen(colour::gold, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(curl);
    }
    // The gradient's centre sits 2 up and left of the jewel's, which puts the highlight off
    // centre. The jewel is painted last, over the thickest part of the rule.
    QRadialGradient ruby(QPointF(centreX - 2, y - 2), 9);
    ruby.setColorAt(0, QColor(255, 130, 110));
    ruby.setColorAt(0.5, QColor(190, 16, 10));
    ruby.setColorAt(1, QColor(60, 0, 0));
    p.setPen(QPen(colour::gold, 1.6));
    p.setBrush(ruby);
    p.drawPath(polygonPath({{centreX, y - 9}, {centreX + 8, y}, {centreX, y + 9}, {centreX - 8, y}}));
}

// The signature over the hot area at (5, 565, 152 x 30).
void paintSignature(QPainter& p) {
    // The positions here are absolute and ignore the canvas size, unlike the title's centre, so a
    // change of the 800 x 600 entry in the table calls for new numbers here.
    LetteringStyle ink;
    ink.top = colour::paleGold;
    ink.middle = colour::goldLight;
    ink.bottom = colour::gold;
    ink.outline = QColor(30, 12, 4);
    ink.outlineWidth = 0.9;
    ink.glow = QColor(120, 30, 6, 150);
    ink.glowWidth = 6;
    letter(p, QRectF(12, 562, 130, 26), QStringLiteral("Quorrel"), scriptFont(27), Qt::AlignHCenter, ink);
    QPainterPath swash;
    swash.moveTo(22, 590);
    swash.cubicTo(60, 584, 110, 596, 146, 584);
    // The same curve is stroked twice, dark and then gold, leaving a dark edge of 0.7 on either
    // side so it stands out from the glow.
    p.setPen(QPen(QColor(30, 12, 4), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(swash);
    p.setPen(QPen(colour::goldLight, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(swash);
}

// The opaque fill must come first, since it would wipe out anything painted earlier. The glows
// follow, and the lettering goes on top of them.
void paintMainBackground(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::black);
    paintEmbers(p, size);
    paintTitle(p, size.width() / 2);
    paintSignature(p);
}

// The painter is stored as a function pointer, so its signature has to match the field in
// PictureDef.
const PictureDef table[] = {
    {"main_background", 800, 600, Fit::Stretch, paintMainBackground},
};

}  // namespace

// The span refers to the static table and copies nothing, so it stays valid for the whole run.
std::span<const PictureDef> startWindowPictures() { return table; }

}  // namespace skw::assets
