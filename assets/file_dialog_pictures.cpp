// The backgrounds of the open and save dialogs and of the random generator:
// dark framed panels with a recess under each real control that lies on them.

#include "assets/painting.h"
#include "assets/picture_table.h"

namespace skw::assets {

namespace {

// A control's place in twips, as its dialog lays it out.
struct Recess {
    int left, top, width, height;
};

QRectF pixels(const Recess& r) { return QRectF(r.left / 15.0, r.top / 15.0, r.width / 15.0, r.height / 15.0); }

template <std::size_t N>
void paintDialog(QPainter& p, QSizeF size, const Recess (&recesses)[N]) {
    dialogPanel(p, QRectF(QPointF(0, 0), size));
    for (const Recess& r : recesses) well(p, pixels(r));
}

// drive list, folder list, file list, and the four preview labels as one block
// clang-format off
constexpr Recess kOpen[] = {
    {735, 525, 2415, 315}, {735, 930, 2415, 1890}, {3225, 570, 2490, 1980}, {6150, 1155, 1500, 1155}};

// drive list, folder list, file list, file name box
constexpr Recess kSave[] = {
    {585, 495, 2415, 315}, {585, 900, 2415, 1890}, {3090, 555, 2595, 1395}, {3105, 2025, 2565, 285}};

// the two pages' common place
constexpr Recess kGenerator[] = {{615, 135, 2625, 2625}};

void paintOpen(QPainter& p, QSizeF size) {
  paintDialog(p, size, kOpen);
  // an engraved rule under the file name, which is written straight on the panel
  p.setPen(QPen(withAlpha(colour::gold, 150), 1));
  p.drawLine(QPointF(383, 63.5), QPointF(518, 63.5));
  p.setPen(QPen(QColor(0, 0, 0, 160), 1));
  p.drawLine(QPointF(383, 64.5), QPointF(518, 64.5));
  stud(p, QPointF(380, 63.5), 2.2);
  stud(p, QPointF(521, 63.5), 2.2);
}

void paintSave(QPainter& p, QSizeF size) { paintDialog(p, size, kSave); }

void paintGenerator(QPainter& p, QSizeF size) { paintDialog(p, size, kGenerator); }

const PictureDef table[] = {
    {"open_background", 552, 230, Fit::Stretch, paintOpen},
    {"save_background", 403, 218, Fit::Stretch, paintSave},
    {"generator_background", 256, 255, Fit::Stretch, paintGenerator},
};
// clang-format on

}  // namespace

std::span<const PictureDef> fileDialogPictures() { return table; }

}  // namespace skw::assets
