#include "assets/assets.h"

#include "assets/picture_table.h"
#include "assets/skill_icons.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>

#include <array>
#include <iterator>
#include <string>
#include <utility>

namespace skw::assets {

namespace {

// The cache lives as long as the application object: its pixmaps must go
// before the windowing system does, so it is emptied from the application's
// own shutdown rather than at static destruction.
QHash<QString, QPixmap>* cacheStore = nullptr;

void dropCache() {
  delete cacheStore;
  cacheStore = nullptr;
}

QHash<QString, QPixmap>& cache() {
  if (!cacheStore) {
    cacheStore = new QHash<QString, QPixmap>();
    if (QCoreApplication::instance()) qAddPostRoutine(dropCache);
  }
  return *cacheStore;
}

QString cacheKey(std::string_view key, QSize size) {
  return QString::fromUtf8(key.data(), qsizetype(key.size())) + QLatin1Char('@') +
         QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
}

const PictureDef* findPicture(std::string_view key) {
  using Table = std::span<const PictureDef> (*)();
  static constexpr std::array<Table, 7> tables{
      programPictures,    classWindowPictures, attributeDialogPictures, buttonPictures,
      fileDialogPictures, startWindowPictures, portraitPictures};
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
QPixmap neutralTile(QSize size) {
  QImage img = canvas(size);
  QPainter p(&img);
  p.fillRect(img.rect(), QColor(34, 31, 29));
  p.setPen(QColor(58, 54, 50));
  p.drawRect(img.rect().adjusted(0, 0, -1, -1));
  p.setPen(QColor(16, 15, 14));
  p.drawLine(img.rect().bottomLeft(), img.rect().bottomRight());
  p.drawLine(img.rect().topRight(), img.rect().bottomRight());
  p.end();
  return QPixmap::fromImage(std::move(img));
}

}  // namespace

QPixmap picture(std::string_view key, QSize size) {
  const PictureDef* def = findPicture(key);
  if (size.isEmpty()) size = def ? QSize(def->width, def->height) : QSize(32, 32);
  const QString ck = cacheKey(key, size);
  auto& store = cache();
  if (auto it = store.constFind(ck); it != store.constEnd()) return *it;

  QPixmap result;
  if (!def) {
    result = neutralTile(size);
  } else {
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
    result = QPixmap::fromImage(std::move(img));
  }
  store.insert(ck, result);
  return result;
}

QPixmap skillIcon(std::string_view treeCode, int index, QSize size) {
  if (size.isEmpty()) size = QSize(36, 37);
  const TreeArt* tree = findTreeArt(treeCode);
  if (!tree || index < 0 || index >= int(std::size(tree->skills))) return neutralTile(size);

  const std::string name = "skill:" + std::string(treeCode) + ':' + std::to_string(index);
  const QString ck = cacheKey(name, size);
  auto& store = cache();
  if (auto it = store.constFind(ck); it != store.constEnd()) return *it;

  QImage img = canvas(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  paintSkillIcon(p, QSizeF(size), *tree, tree->skills[std::size_t(index)]);
  p.end();
  QPixmap result = QPixmap::fromImage(std::move(img));
  store.insert(ck, result);
  return result;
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
