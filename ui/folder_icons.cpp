#include "ui/folder_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "ui/palette.h"
#include "ui/twips.h"

namespace skw::ui {

namespace {

// The lists' gold, with a darker body so the picture reads on black and on
// the pale selection alike.
const QColor kRim = qcolor(kGold);
const QColor kBody = qcolor(kDarkGold);
const QColor kFlap = qcolor(kBrightGold);

// Drawn on a 14 × 12 grid, scaled to the device.
QPixmap paint(bool open, qreal scale) {
    QPixmap pm(QSize(qRound(kFolderIconSize.width() * scale), qRound(kFolderIconSize.height() * scale)));
    pm.setDevicePixelRatio(scale);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kRim, 1.0));

    // The back of the folder with its tab.
    QPainterPath back;
    back.moveTo(1.5, 2.5);
    back.lineTo(5.0, 2.5);
    back.lineTo(6.5, 4.0);
    back.lineTo(12.5, 4.0);
    back.lineTo(12.5, 10.5);
    back.lineTo(1.5, 10.5);
    back.closeSubpath();
    p.setBrush(kBody);
    p.drawPath(back);

    if (open) {
        // The front leaf lies tipped forward, its top edge out to the right.
        QPainterPath leaf;
        leaf.moveTo(1.5, 10.5);
        leaf.lineTo(3.8, 6.0);
        leaf.lineTo(13.5, 6.0);
        leaf.lineTo(11.2, 10.5);
        leaf.closeSubpath();
        p.setBrush(kFlap);
        p.drawPath(leaf);
    } else {
        p.setPen(QPen(kFlap, 1.0));
        p.drawLine(QPointF(2.5, 5.5), QPointF(11.5, 5.5));
    }
    return pm;
}

QIcon make(bool open) {
    QIcon icon;
    // The same picture on a selected row: the style's own tint would grey it.
    for (qreal scale : {1.0, 2.0})
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected}) icon.addPixmap(paint(open, scale), mode);
    return icon;
}

}  // namespace

const QIcon& folderIcon(bool open) {
    // Made once and kept to the end: a picture must not outlive the
    // application object in a static's destructor.
    static const QIcon* shut = new QIcon(make(false));
    static const QIcon* opened = new QIcon(make(true));
    return open ? *opened : *shut;
}

}  // namespace skw::ui
