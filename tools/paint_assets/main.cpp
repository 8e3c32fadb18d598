// Paints every picture the program embeds, with the program's own painting
// code, into PNG and pixel files and a resource list for rcc. Run by the build:
//   paint_assets OUTPUT_FOLDER
// writes OUTPUT_FOLDER/start.qrc and later.qrc and the files they name.

#include "assets/embedded_pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <utility>

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void flushNothing(png_structp) {}

// The start window's pictures are decoded while it opens, so they are written
// for decoding speed as well as size: opaque pictures without an alpha
// channel, and every row unfiltered, which decodes a quarter faster than
// filtered rows and packs no larger for pictures like these. An empty result
// means libpng failed.
QByteArray encodePng(const QImage& painted) {
    const bool opaque = skw::assets::isOpaque(painted);
    // byte-ordered rows, and transparency no longer premultiplied, as PNG wants
    const QImage rows = painted.convertToFormat(opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bytes, appendBytes, flushNothing);
    png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y) png_write_row(png, rows.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts and painting need a GUI application, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint_assets OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "paint_assets: cannot make %s\n", argv[1]);
        return 1;
    }

    // Two resource lists: what the start window shows, and the rest. Each
    // becomes one block of the program, so the start window's pictures lie
    // together and reading them brings in no pages of the others.
    const QByteArray head = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
    QByteArray atStart = head, later = head;
    for (const skw::assets::EmbeddedPicture& picture : skw::assets::embeddedPictures()) {
        // The resource goes by the picture's name; the file on disk says
        // by its extension how it is stored.
        const QString file = picture.file + (picture.atStart ? ".png" : ".pixels");
        const QImage painted = picture.paint();
        const QString path = out.filePath(file);
        if (!writeFile(path, picture.atStart ? encodePng(painted) : skw::assets::pixelFile(painted))) {
            std::fprintf(stderr, "paint_assets: cannot write %s\n", qPrintable(path));
            return 1;
        }
        (picture.atStart ? atStart : later) +=
            "  <file alias=\"" + picture.file.toUtf8() + "\">" + file.toUtf8() + "</file>\n";
    }
    for (auto [name, qrc] : {std::pair{"start.qrc", atStart}, std::pair{"later.qrc", later}}) {
        const QString qrcPath = out.filePath(QString::fromLatin1(name));
        if (!writeFile(qrcPath, qrc + "</qresource>\n</RCC>\n")) {
            std::fprintf(stderr, "paint_assets: cannot write %s\n", qPrintable(qrcPath));
            return 1;
        }
    }
    return 0;
}
