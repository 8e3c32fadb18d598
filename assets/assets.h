#pragma once
// Every picture, icon and the mouse cursor of the program is painted by the
// code of this folder. The build paints each at the sizes the windows use and
// embeds the results (embedded_pictures.h), so the program only decodes them;
// a size nobody embedded is painted when first asked for. Either way the
// result is cached by key and size, so asking twice costs a lookup.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <span>
#include <string_view>

namespace skw::assets {

// The named picture at the given size (drawn stretched from its own layout
// when the size differs from its natural one). An empty or invalid size
// gives the picture at its natural size. An unknown key gives a neutral dark
// tile of the requested size.
QPixmap picture(std::string_view key, QSize size);

// The icon of skill `index` (0 to 9) of the tree named by its code
// ("NecroSummon" .. "SorcCold"). Icons are laid out at 36 x 37 and drawn
// stretched to any other size. An unknown tree or index gives a neutral tile.
QPixmap skillIcon(std::string_view treeCode, int index, QSize size);

// One picture at one size, as `picture()` is asked for it.
struct PictureRequest {
    std::string_view key;
    QSize size;
};

// Starts decoding these embedded pictures on worker threads, so that the
// window about to be built finds them ready; a request for one of them waits
// for its decoding rather than starting another. Keys must outlive the call
// only as long as it runs.
void prefetch(std::span<const PictureRequest> pictures);

// The program's window icon (32 x 32).
QIcon windowIcon();

// The program's mouse pointer: a 32 x 32 arrow with its hot spot at the tip.
QCursor cursor();

}  // namespace skw::assets
