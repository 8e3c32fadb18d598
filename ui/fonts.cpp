#include "ui/fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include "ui/app_workers.h"
#include "ui/text.h"

#include <array>
#include <mutex>
#include <thread>

namespace skw::ui {

namespace {

struct Substitute {
    const char* family;
    const char* faces[3];  // best first
};

// clang-format off
constexpr Substitute kSubstitutes[] = {
    {"Exocet", {"Linux Libertine O", "Liberation Serif", "DejaVu Serif"}},
    {"Arial", {"Liberation Sans", "DejaVu Sans", nullptr}},
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans", nullptr}},
};
// clang-format on

// Fontconfig reading its configuration and caches, started before the
// application object exists; then it also chooses the faces below.
std::thread* fontconfigLoader = nullptr;

// For each of kSubstitutes, the face that stands for it: the first of its
// faces the machine has, or its own name where it has none. Asking for that
// face by name lets the font database match it at once, where the name itself
// would first fail, and send it through the system's fallback lists, before
// the substitutes were tried.
std::array<QString, std::size(kSubstitutes)> chosenFaces;
std::once_flag facesChosen;

bool machineHasFamily(const char* family) {
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    if (objects) FcObjectSetDestroy(objects);
    if (pattern) FcPatternDestroy(pattern);
    return found;
}

// Asked of fontconfig, not of Qt's font database: the database can only be
// filled once the application object exists, and then its first question
// would wait for that. Runs once, on the loader or, where none was started,
// on the first thread that asks; every other caller waits for that run.
void readFontconfig() {
    FcInit();
    for (std::size_t i = 0; i < std::size(kSubstitutes); ++i) {
        const Substitute& s = kSubstitutes[i];
        chosenFaces[i] = QString::fromLatin1(s.family);
        for (const char* face : s.faces) {
            if (face && machineHasFamily(face)) {
                chosenFaces[i] = QString::fromLatin1(face);
                break;
            }
        }
    }
}

void ensureFontconfigRead() { std::call_once(facesChosen, readFontconfig); }

// A loader the program never waited for is waited for as it exits.
struct WaitAtExit {
    ~WaitAtExit() {
        if (fontconfigLoader && fontconfigLoader->joinable()) fontconfigLoader->join();
    }
} waitAtExit;

QString faceFor(std::string_view family) {
    for (std::size_t i = 0; i < std::size(kSubstitutes); ++i) {
        if (family != kSubstitutes[i].family) continue;
        ensureFontconfigRead();
        return chosenFaces[i];
    }
    return qs(family);
}

}  // namespace

void installFontSubstitutes() {
    for (const Substitute& s : kSubstitutes) {
        QStringList faces;
        for (const char* face : s.faces)
            if (face) faces << QString::fromLatin1(face);
        QFont::insertSubstitutions(QString::fromLatin1(s.family), faces);
    }
}

void installTextBoxFont() {
    // The start window's hidden focus box names no font: with the desktop's
    // it would load a face that nothing else on that window shows.
    QApplication::setFont(font(kStandardFont), "QLineEdit");
}

void loadFontconfigAhead() {
    if (fontconfigLoader) return;
    // Most of the wait for the first text of the first window is fontconfig
    // parsing its configuration files and mapping its caches; it needs no
    // application object, so it can overlap the setting up of one.
    fontconfigLoader = new std::thread(ensureFontconfigRead);
}

void fillFontDatabaseAhead() {
    // Reading the system's font list is the slow part of the first text a
    // window lays out; the database is shared by every thread and guarded, so
    // a worker can fill it while the window is being built.
    static const char key = 0;
    startAppWorkerOnce(&key, [] {
        ensureFontconfigRead();
        QFontDatabase::families();
    });
}

QFont font(std::string_view family, double points, bool bold) {
    QFont f(faceFor(family));
    // Sizes are given for 96 dpi; pixel sizes keep every window's text inside
    // the boxes it was laid out for, whatever the screen reports.
    f.setPixelSize(qRound(points * 96.0 / 72.0));
    f.setBold(bold);
    // The decorative face draws its small letters as smaller capitals.
    if (family == "Exocet") f.setCapitalization(QFont::SmallCaps);
    return f;
}

QFont font(const FontSpec& spec) {
    QFont f = font(spec.family, spec.points, spec.bold);
    if (spec.weight != kWeightOfBold) f.setWeight(QFont::Weight(spec.weight));
    return f;
}

void prepareText(const QFont& f, const QString& text, const QRectF& box, int flags) {
    // The glyphs are drawn into the cache whatever the clip, so a tiny
    // picture will do.
    QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    p.setFont(f);
    p.drawText(box, flags, text);
}

}  // namespace skw::ui
