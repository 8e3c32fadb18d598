#pragma once
// The pictures the build paints ahead of time and the program embeds: each
// picture at every size a window places it, and every skill icon at the size
// of the trees. The build's painter (tools/paint_assets) writes them as PNG
// files into the program's resources; `picture()` and `skillIcon()` decode
// them, and paint only a size the windows do not use.

#include "assets/assets.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <string_view>
#include <vector>

namespace skw::assets {

// Where the embedded files lie among the program's resources.
inline constexpr const char* kEmbeddedFolder = ":/pictures/";

struct EmbeddedPicture {
    QString file;                   // its file name in kEmbeddedFolder
    std::function<QImage()> paint;  // what our painting code paints for it
    // Needed before the start window is on screen: its pictures, the window
    // icon and the pointer. The build packs these small as PNG files, since
    // the pages of the program they lie in become part of its memory at
    // start-up, and they are decoded on worker threads. The others it stores
    // as their pixels (see pixelFile()), which the main thread only copies.
    bool atStart;
};

// Everything the build paints.
std::vector<EmbeddedPicture> embeddedPictures();

// What is needed before the start window is on screen, at the sizes it is
// shown: worth decoding ahead, while the window is being built.
std::vector<PictureRequest> picturesAtStart();

// The names by which the embedded pictures are found. A file's first bytes
// say how it is stored: a PNG file, or a pixel file.
QString pictureFile(std::string_view key, QSize size);
QString skillIconFile(std::string_view treeCode, int index, QSize size);

// A pixel file: kPixelFileMagic, then the width, the height and the QImage
// format (Format_RGB32, or Format_ARGB32_Premultiplied for a picture with
// transparency) as 32-bit numbers, then the rows of 32-bit pixels, all in
// the byte order of the machine that built the program, which runs it.
inline constexpr char kPixelFileMagic[8] = {'S', 'K', 'W', 'P', 'I', 'X', '1', '\n'};
QByteArray pixelFile(const QImage& painted);
// Whether every pixel of a painted picture is fully opaque: such a picture
// is stored without its transparency.
bool isOpaque(const QImage& painted);
// Null where the bytes are no whole pixel file.
QImage readPixelFile(const uchar* data, qint64 size);

// The embedded file decoded as the program decodes it (premultiplied where
// it has transparency), or a null image when no such file is embedded.
QImage embeddedImage(const QString& file);

// Paints now, never from the embedded files: what the build embeds, and what
// a size nobody embedded gets.
QImage paintedPicture(std::string_view key, QSize size);
QImage paintedSkillIcon(std::string_view treeCode, int index, QSize size);

}  // namespace skw::assets
