#include "assets/assets.h"

#include "assets/embedded_pictures.h"
#include "assets/picture_table.h"
#include "assets/skill_icons.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QString>
#include <QSysInfo>

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace skw::assets {

namespace {

// The cache lives as long as the application object: its pixmaps must go
// before the windowing system does, so it is emptied from the application's
// own shutdown rather than at static destruction. Pictures being decoded
// ahead wait beside it, with the threads that decode them.
struct Store {
    QHash<QString, QPixmap> pixmaps;
    QHash<QString, std::shared_future<QImage>> pending;
    std::vector<std::thread> workers;
};
Store* store = nullptr;
bool dropsAtExit = false;

void dropCache() {
    dropsAtExit = false;
    if (!store) return;
    for (std::thread& worker : store->workers) worker.join();
    delete store;
    store = nullptr;
}

// Decoding may start before the application object exists; the store is
// tied to the application's shutdown once there is one.
Store& theStore() {
    if (!store) store = new Store();
    if (!dropsAtExit && QCoreApplication::instance()) {
        qAddPostRoutine(dropCache);
        dropsAtExit = true;
    }
    return *store;
}

QHash<QString, QPixmap>& cache() { return theStore().pixmaps; }

const PictureDef* findPicture(std::string_view key) {
    using Table = std::span<const PictureDef> (*)();
    // clang-format off
  static constexpr std::array<Table, 7> tables{
      programPictures,    classWindowPictures, attributeDialogPictures, buttonPictures,
      fileDialogPictures, startWindowPictures, portraitPictures};
    // clang-format on
    for (Table table : tables) {
        for (const PictureDef& def : table()) {
            if (def.key == key) return &def;
        }
    }
    return nullptr;
}

QImage canvas(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// What an unknown picture shows: a plain dark stone tile, so a missing key is
// visible on screen without breaking the window.
QImage neutralTile(QSize size) {
    QImage img = canvas(size);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(34, 31, 29));
    p.setPen(QColor(58, 54, 50));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    p.setPen(QColor(16, 15, 14));
    p.drawLine(img.rect().bottomLeft(), img.rect().bottomRight());
    p.drawLine(img.rect().topRight(), img.rect().bottomRight());
    p.end();
    return img;
}

QSize naturalSize(const PictureDef* def) { return def ? QSize(def->width, def->height) : QSize(32, 32); }

// Decodes a PNG file with libpng itself: Qt's image reader would first load
// every image format plugin on the machine to ask whether one of them wants
// it. Pictures with transparency come back premultiplied, as they were
// painted, so that turning them into pixmaps converts nothing.
QImage decodePng(const uchar* data, qint64 size) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, std::size_t(size))) return {};
    const bool alpha = png.format & PNG_FORMAT_FLAG_ALPHA;
    // the byte order of QImage's 32-bit pixels in memory
    png.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage img(int(png.width), int(png.height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (img.isNull() || !png_image_finish_read(&png, nullptr, img.bits(), png_int_32(img.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    if (alpha) img.convertTo(QImage::Format_ARGB32_Premultiplied);
    return img;
}

QPixmap cached(const QString& ck, QImage img) {
    QPixmap result = QPixmap::fromImage(std::move(img));
    cache().insert(ck, result);
    return result;
}

// A picture decoded ahead, waited for; a null image when none is under way.
QImage takePending(const QString& ck) {
    auto& pending = theStore().pending;
    const auto it = pending.find(ck);
    if (it == pending.end()) return {};
    QImage img = it->get();
    pending.erase(it);
    return img;
}

}  // namespace

QImage paintedPicture(std::string_view key, QSize size) {
    const PictureDef* def = findPicture(key);
    if (size.isEmpty()) size = naturalSize(def);
    if (!def) return neutralTile(size);
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (def->fit == Fit::Stretch) {
        p.scale(qreal(size.width()) / def->width, qreal(size.height()) / def->height);
        def->paint(p, QSizeF(def->width, def->height));
    } else {
        def->paint(p, QSizeF(size));
    }
    p.end();
    return img;
}

QImage paintedSkillIcon(std::string_view treeCode, int index, QSize size) {
    if (size.isEmpty()) size = QSize(36, 37);
    const TreeArt* tree = findTreeArt(treeCode);
    if (!tree || index < 0 || index >= int(std::size(tree->skills))) return neutralTile(size);
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintSkillIcon(p, QSizeF(size), *tree, tree->skills[std::size_t(index)]);
    p.end();
    return img;
}

namespace {

struct PixelHeader {
    char magic[sizeof kPixelFileMagic];
    quint32 width;
    quint32 height;
    quint32 format;
};

}  // namespace

bool isOpaque(const QImage& painted) {
    const QImage img = painted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        if (!std::all_of(line, line + img.width(), [](QRgb p) { return qAlpha(p) == 255; })) return false;
    }
    return true;
}

QByteArray pixelFile(const QImage& painted) {
    QImage img = painted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // An opaque picture's pixels are the same in either format; as RGB32 it
    // draws without blending, as its PNG file did.
    if (isOpaque(img)) img.convertTo(QImage::Format_RGB32);
    PixelHeader h{{}, quint32(img.width()), quint32(img.height()), quint32(img.format())};
    std::memcpy(h.magic, kPixelFileMagic, sizeof h.magic);
    QByteArray bytes(reinterpret_cast<const char*>(&h), sizeof h);
    for (int y = 0; y < img.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(img.constScanLine(y)), qsizetype(img.width()) * 4);
    return bytes;
}

// The rows need no decoding, only a copy: the file's bytes within the
// program need not lie as a picture's rows must.
QImage readPixelFile(const uchar* data, qint64 size) {
    PixelHeader h;
    if (size < qint64(sizeof h)) return {};
    std::memcpy(&h, data, sizeof h);
    const auto format = QImage::Format(h.format);
    if (std::memcmp(h.magic, kPixelFileMagic, sizeof h.magic) != 0 ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) || h.width > 4096 ||
        h.height > 4096 || size != qint64(sizeof h) + qint64(h.width) * h.height * 4)
        return {};
    QImage img(int(h.width), int(h.height), format);
    if (img.isNull()) return {};
    const qsizetype row = qsizetype(h.width) * 4;
    for (int y = 0; y < img.height(); ++y) std::memcpy(img.scanLine(y), data + sizeof h + y * row, std::size_t(row));
    return img;
}

QImage embeddedImage(const QString& file) {
    const QResource resource(QLatin1String(kEmbeddedFolder) + file);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
    if (resource.size() >= qint64(sizeof kPixelFileMagic) &&
        std::memcmp(resource.data(), kPixelFileMagic, sizeof kPixelFileMagic) == 0)
        return readPixelFile(resource.data(), resource.size());
    return decodePng(resource.data(), resource.size());
}

QString pictureFile(std::string_view key, QSize size) {
    return QString::fromUtf8(key.data(), qsizetype(key.size())) + QLatin1Char('@') + QString::number(size.width()) +
           QLatin1Char('x') + QString::number(size.height());
}

QString skillIconFile(std::string_view treeCode, int index, QSize size) {
    return pictureFile("skill_" + std::string(treeCode) + '_' + std::to_string(index), size);
}

QPixmap picture(std::string_view key, QSize size) {
    const PictureDef* def = findPicture(key);
    if (size.isEmpty()) size = naturalSize(def);
    // The cache, like the embedded files, goes by the picture's file name.
    const QString file = pictureFile(key, size);
    if (auto it = cache().constFind(file); it != cache().constEnd()) return *it;

    QImage img = takePending(file);
    if (img.isNull() && def) img = embeddedImage(file);
    if (img.isNull()) img = paintedPicture(key, size);
    return cached(file, std::move(img));
}

void prefetch(std::span<const PictureRequest> pictures) {
    // Two workers share the pictures, the largest first, each taking the next
    // one while it has decoded fewer pixels than the other: a window's
    // background on one, the rest on the other.
    struct Job {
        QString file;
        std::promise<QImage> promise;
    };
    std::array<std::vector<Job>, 2> shares;
    std::array<qint64, 2> pixels{};
    std::vector<PictureRequest> bySize(pictures.begin(), pictures.end());
    std::stable_sort(bySize.begin(), bySize.end(), [](const PictureRequest& a, const PictureRequest& b) {
        return qint64(a.size.width()) * a.size.height() > qint64(b.size.width()) * b.size.height();
    });
    Store& s = theStore();
    for (const PictureRequest& r : bySize) {
        const QString file = pictureFile(r.key, r.size);
        if (!findPicture(r.key) || s.pixmaps.contains(file) || s.pending.contains(file)) continue;
        const std::size_t w = pixels[0] <= pixels[1] ? 0 : 1;
        pixels[w] += qint64(r.size.width()) * r.size.height();
        Job job{file, {}};
        s.pending.insert(file, job.promise.get_future().share());
        shares[w].push_back(std::move(job));
    }
    for (std::vector<Job>& share : shares) {
        if (share.empty()) continue;
        s.workers.emplace_back([jobs = std::move(share)]() mutable {
            for (Job& job : jobs) job.promise.set_value(embeddedImage(job.file));
        });
    }
}

QPixmap skillIcon(std::string_view treeCode, int index, QSize size) {
    if (size.isEmpty()) size = QSize(36, 37);
    const TreeArt* tree = findTreeArt(treeCode);
    if (!tree || index < 0 || index >= int(std::size(tree->skills))) return QPixmap::fromImage(neutralTile(size));

    // Not the icon's file name, which a picture's key could share.
    const QString ck = pictureFile("skill:" + std::string(treeCode) + ':' + std::to_string(index), size);
    if (auto it = cache().constFind(ck); it != cache().constEnd()) return *it;

    QImage img = embeddedImage(skillIconFile(treeCode, index, size));
    if (img.isNull()) img = paintedSkillIcon(treeCode, index, size);
    return cached(ck, std::move(img));
}

QIcon windowIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64}) icon.addPixmap(picture("window_icon", QSize(side, side)));
    return icon;
}

QCursor cursor() {
    // The arrow's tip is drawn at (1, 1) of the 32 x 32 picture.
    return QCursor(picture("cursor", QSize(32, 32)), 1, 1);
}

}  // namespace skw::assets
