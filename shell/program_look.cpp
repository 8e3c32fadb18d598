#include "shell/program_look.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <string>

#include "assets/assets.h"
#include "assets/embedded_pictures.h"
#include "rules/core/class_window_style.h"
#include "shell/main_select_form.h"
#include "ui/control_table.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/form.h"
#include "ui/session_bus.h"

// Outside any namespace, as Qt asks.
static void registerPictureResources() {
    Q_INIT_RESOURCE(skw_pictures_start);
    Q_INIT_RESOURCE(skw_pictures_later);
}

namespace skw {

namespace {

// Qt copies a large picture clipped to a region of several rectangles on a
// pool of threads, which the first such copy starts: the class windows'
// panels, drawn around the controls that stand on them, are copied that way.
// Started here, the threads are running when the first class window is drawn.
// How large a copy takes the threads is Qt's own choice (Qt 6.4 splits one of
// 512 x 512 over eight); one that takes none only costs this copy.
void startPictureThreads() {
    QImage picture(512, 512, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QImage scratch(512, 512, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter p(&scratch);
    p.setClipRegion(QRegion(0, 0, 512, 256) + QRegion(0, 256, 256, 256));
    p.drawImage(0, 0, picture);
}

// The first text a font draws costs its font engine, found and opened
// through fontconfig, and its glyphs. Done once the first window is on
// screen, while the user looks at it, none of that is left for the first
// class window and the first message box. The message box's icon is left to
// its first showing: loaded here, the icon theme and its image plugins stayed
// in memory, about a megabyte, for a box that may never come.
void warmUp() {
    const ui::FontSpec specs[] = {class_style::kButtonFont, class_style::kRowFont,    class_style::kStatusFont,
                                  class_style::kArial,      class_style::kHeaderFont, class_style::kClassNameFont,
                                  class_style::kPointsFont};
    const QString sample = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz0123456789:[]/(). ");
    // Where in a window a caption falls is not known here, so each glyph is
    // drawn at each quarter pixel.
    for (const ui::FontSpec& s : specs)
        for (double dx : {0.0, 0.25, 0.5, 0.75}) ui::prepareText(ui::font(s), sample, QRectF(dx, 0, 4000, 400));
    ui::prepareText(QApplication::font(), sample);
    startPictureThreads();
}

// Runs warmUp() once, just after the first window has been drawn.
class AfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, warmUp);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void loadEmbeddedPictures() { registerPictureResources(); }

void prepareProgramLook() {
    // None of this needs the application object, so it can overlap its set-up.
    loadEmbeddedPictures();
    assets::prefetch(assets::picturesAtStart());
    ui::loadFontconfigAhead(MainSelectForm::controlTable());
}

void installProgramLook() {
    loadEmbeddedPictures();
    // The start window comes next: its pictures and the font list are read,
    // and the session bus opened, on worker threads while the main thread
    // builds it (where prepareProgramLook() started on them, they go on).
    assets::prefetch(assets::picturesAtStart());
    ui::fillFontDatabaseAhead();
    ui::openSessionBusAhead();
    ui::installFontSubstitutes();
    ui::installTextBoxFont();
    ui::setPictureProvider([](std::string_view key, QSize size) {
        // "skill/<tree code>/<index>" names a skill icon.
        constexpr std::string_view prefix = "skill/";
        if (key.substr(0, prefix.size()) == prefix) {
            const std::string_view rest = key.substr(prefix.size());
            const auto slash = rest.find('/');
            if (slash != std::string_view::npos)
                return assets::skillIcon(rest.substr(0, slash), std::stoi(std::string(rest.substr(slash + 1))), size);
        }
        return assets::picture(key, size);
    });
    // Scroll bars in the program's dark and gold, not the desktop's grey.
    ui::setScrollBarLook(QStringLiteral(
        "QScrollBar:vertical { background: #0c0a08; width: 12px; margin: 12px 0 12px 0; border: 1px solid #3a2c18; }"
        "QScrollBar::handle:vertical { background: #6b5230; border: 1px solid #bf8531; min-height: 16px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { background: #1a140c; height: 12px;"
        " border: 1px solid #3a2c18; subcontrol-origin: margin; }"
        "QScrollBar::add-line:vertical { subcontrol-position: bottom; }"
        "QScrollBar::sub-line:vertical { subcontrol-position: top; }"
        "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { width: 6px; height: 6px; background: "
        "#bf8531; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    QApplication::setWindowIcon(assets::windowIcon());
    ui::setDefaultCursor(assets::cursor());
    static bool warmUpPlanned = false;
    if (!warmUpPlanned) {
        warmUpPlanned = true;
        qApp->installEventFilter(new AfterFirstPaint(qApp));
    }
}

}  // namespace skw
