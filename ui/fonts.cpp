#include "ui/fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include "ui/app_workers.h"
#include "ui/fontconfig_answers.h"
#include "ui/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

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

// The machine's fonts that `pattern` describes, with `objects` of each;
// takes both. The caller destroys the set, which is null where fontconfig
// gives none.
FcFontSet* listFonts(FcPattern* pattern, FcObjectSet* objects) {
    FcFontSet* fonts = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    if (objects) FcObjectSetDestroy(objects);
    if (pattern) FcPatternDestroy(pattern);
    return fonts;
}

bool machineHasFamily(const char* family) {
    FcFontSet* fonts = listFonts(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr),
                                 FcObjectSetBuild(FC_FAMILY, nullptr));
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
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

// Sizes are given for 96 dpi; pixel sizes keep every window's text inside
// the boxes it was laid out for, whatever the screen reports.
int pixelSizeFor(double points) { return qRound(points * 96.0 / 72.0); }

// The decorative face draws its small letters as smaller capitals.
bool smallCapitals(std::string_view family) { return family == "Exocet"; }

// The weight Qt asks its font database for.
int weightOf(const FontSpec& spec) {
    if (spec.weight != kWeightOfBold) return spec.weight;
    return spec.bold ? QFont::Bold : QFont::Normal;
}

// The upright face of `family` nearest to `weight`, much as Qt's database
// chooses among a family's styles; where it chooses another, the answers
// worked out for this one go unused, and only their head start is lost.
std::optional<std::pair<std::string, int>> fileOf(const QString& family, int weight) {
    const QByteArray name = family.toUtf8();
    FcFontSet* fonts = listFonts(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), FC_SLANT,
                                                FcTypeInteger, FC_SLANT_ROMAN, nullptr),
                                 FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, nullptr));
    std::optional<std::pair<std::string, int>> best;
    double bestDistance = 0;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        double fcWeight = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index) != FcResultMatch ||
            FcPatternGetDouble(fonts->fonts[i], FC_WEIGHT, 0, &fcWeight) != FcResultMatch)
            continue;
        const double distance = std::abs(FcWeightToOpenTypeDouble(fcWeight) - weight);
        if (!best || distance < bestDistance) {
            best = std::pair{std::string(reinterpret_cast<const char*>(file)), index};
            bestDistance = distance;
        }
    }
    if (fonts) FcFontSetDestroy(fonts);
    return best;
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

void loadFontconfigAhead(std::span<const ControlSpec> firstWindow) {
    if (fontconfigLoader) return;
    // Most of the wait for the first text of the first window is fontconfig
    // parsing its configuration files and mapping its caches; it needs no
    // application object, so it can overlap the setting up of one. So can
    // the answers that Qt's engines for that text will ask for.
    fontconfigLoader = new std::thread([firstWindow] {
        ensureFontconfigRead();
        if (!firstWindow.empty()) prepareAnswers(engineRequestsFor(firstWindow));
    });
}

std::vector<EngineRequest> engineRequestsFor(std::span<const ControlSpec> table) {
    std::vector<EngineRequest> requests;
    auto add = [&](EngineRequest r) {
        if (std::find(requests.begin(), requests.end(), r) == requests.end()) requests.push_back(std::move(r));
    };
    for (const ControlSpec& c : table) {
        if (!c.font.family) continue;
        const QString face = faceFor(c.font.family);
        const auto file = fileOf(face, weightOf(c.font));
        if (!file) continue;
        const int pixels = pixelSizeFor(c.font.points);
        add({face.toStdString(), file->first, file->second, pixels});
        // Qt sets small capitals at seven tenths of the size, rounded, in an
        // engine of their own, made once a text has small letters.
        const QString caption = qs(c.caption ? c.caption : "");
        const bool smallLetters = std::any_of(caption.begin(), caption.end(), [](QChar ch) { return ch.isLower(); });
        if (smallLetters && smallCapitals(c.font.family))
            add({face.toStdString(), file->first, file->second, (pixels * 7 + 5) / 10});
    }
    return requests;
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
    f.setPixelSize(pixelSizeFor(points));
    f.setBold(bold);
    if (smallCapitals(family)) f.setCapitalization(QFont::SmallCaps);
    return f;
}

QFont font(const FontSpec& spec) {
    QFont f = font(spec.family, spec.points, spec.bold);
    f.setWeight(QFont::Weight(weightOf(spec)));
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
