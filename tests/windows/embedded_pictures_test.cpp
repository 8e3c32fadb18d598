// The pictures the build paints and the program embeds: they are what our
// painting code paints, pixel for pixel, and every picture a window asks for
// is among them, so no window paints at run time.

#include "assets/embedded_pictures.h"
#include "assets/assets.h"
#include "files/file_open_form.h"
#include "files/file_save_form.h"
#include "rules/attribute_form.h"
#include "rules/core/formulas.h"
#include "rules/menu_form.h"
#include "shell/main_select_form.h"
#include "shell/program_look.h"
#include "shell/random_generator_form.h"
#include "skilltree/skill_stats_form.h"
#include "tests/windows/fakes.h"
#include "ui/control_table.h"
#include "ui/form.h"

#include <QImage>
#include <QResource>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using skw::assets::embeddedImage;
using skw::assets::embeddedPictures;

// QImage equality compares the format as well as the pixels, so both sides of a comparison are
// first brought to this one format.
QImage premultiplied(const QImage& img) { return img.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// Looks the path up in the resource system without decoding or painting. The pixel checks cannot
// replace it: picture() paints what is not embedded, so its result looks right either way.
bool isEmbedded(const QString& file) { return QResource(QLatin1String(skw::assets::kEmbeddedFolder) + file).isValid(); }

class EmbeddedPictures : public ::testing::Test {
protected:
    // Runs once, before the first case of the suite, because the cases look pictures up among the
    // loaded resources.
    static void SetUpTestSuite() { skw::loadEmbeddedPictures(); }
};

TEST_F(EmbeddedPictures, AreWhatOurPaintingCodePaints) {
    const auto all = embeddedPictures();
    // With an empty list the loop would pass without having compared a single picture.
    ASSERT_FALSE(all.empty());
    for (const auto& picture : all) {
        const std::string what = picture.file.toStdString();
        const QImage painted = picture.paint();
        // as the program decodes it ...
        const QImage decoded = embeddedImage(picture.file);
        // An assertion rather than an expectation: the steps below read the resource's bytes, and
        // a missing picture has none.
        ASSERT_FALSE(decoded.isNull()) << what << " is not embedded";
        EXPECT_EQ(premultiplied(decoded), premultiplied(painted)) << what;
        const QResource resource(QLatin1String(skw::assets::kEmbeddedFolder) + picture.file);
        // Copies the first eight bytes of the stored file, the same length as the magic they are
        // compared with when the picture is not a PNG.
        const QByteArray head(reinterpret_cast<const char*>(resource.data()), 8);
        if (picture.atStart) {
            // ... and as any PNG reader does: the file itself holds the painting
            const QImage file(QLatin1String(skw::assets::kEmbeddedFolder) + picture.file, "PNG");
            // A PNG stores straight alpha, so this comparison is made in unpremultiplied ARGB32,
            // unlike the one above.
            EXPECT_EQ(file.convertToFormat(QImage::Format_ARGB32), painted.convertToFormat(QImage::Format_ARGB32))
                << what;
        } else {
            // ... from its pixels, the opaque ones without an alpha channel
            EXPECT_EQ(head, QByteArray(skw::assets::kPixelFileMagic, 8)) << what;
            // Going through RGB32 discards the alpha, and coming back sets it to 255. A pixel with
            // alpha 128 therefore returns changed, and the two images are equal just when the
            // painting is opaque throughout.
            const bool opaque = premultiplied(painted) == premultiplied(painted.convertToFormat(QImage::Format_RGB32));
            EXPECT_EQ(decoded.format(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied) << what;
        }
    }
}

QImage read(const QByteArray& bytes) {
    // The length goes along with the pointer, which is what lets the reader notice a file that was
    // cut short.
    return skw::assets::readPixelFile(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
}

TEST(PixelFiles, HoldThePaintingAndRefuseAFileCutShortOrOfAnotherSize) {
    QImage painted(5, 3, QImage::Format_ARGB32_Premultiplied);
    // fill() takes the raw pixel value, so 10, 20 and 30 count as already multiplied channels.
    // None may exceed the alpha of 128 if the pixel is to be a valid premultiplied one.
    painted.fill(qRgba(10, 20, 30, 128));
    const QByteArray whole = skw::assets::pixelFile(painted);
    // Equality covers the format too, so a translucent painting has to come back premultiplied.
    // The damaged copies below are made from these bytes, hence the assertion.
    ASSERT_EQ(read(whole), painted);
    EXPECT_TRUE(read(whole.left(whole.size() - 1)).isNull());
    // Ten bytes end inside the width, which takes the four bytes from offset 8.
    EXPECT_TRUE(read(whole.left(10)).isNull());
    QByteArray wider = whole;
    const quint32 six = 6;
    // The width follows the eight bytes of magic and is stored in this machine's byte order.
    // Changing 5 to 6 makes the header call for 6 x 3 = 18 pixels where the file holds 15.
    std::memcpy(wider.data() + 8, &six, sizeof six);  // the width
    EXPECT_TRUE(read(wider).isNull());
    QImage opaque(4, 4, QImage::Format_ARGB32_Premultiplied);
    // qRgb sets the alpha to 255, so the painting is opaque and is expected back as RGB32 although
    // it went in premultiplied.
    opaque.fill(qRgb(1, 2, 3));
    EXPECT_EQ(read(skw::assets::pixelFile(opaque)).format(), QImage::Format_RGB32);
    EXPECT_EQ(read(skw::assets::pixelFile(opaque)), opaque.convertToFormat(QImage::Format_RGB32));
}

TEST_F(EmbeddedPictures, EverySkillIconIsEmbeddedAndServed) {
    // Fifteen trees with ten icons each make 150 icons to look up and compare.
    const char* const trees[] = {"NecroSummon", "NecroBone",  "NecroCurse", "AmazonJS",  "AmazonPM",
                                 "AmazonBC",    "BarBarCM",   "BarBarWC",   "BarBarCS",  "PaladinOff",
                                 "PaladinCom",  "PaladinDef", "SorcFire",   "SorcLight", "SorcCold"};
    for (const char* tree : trees) {
        for (int i = 0; i < 10; ++i) {
            const QSize size(36, 37);
            const std::string what = std::string(tree) + " " + std::to_string(i);
            EXPECT_TRUE(isEmbedded(skw::assets::skillIconFile(tree, i, size))) << what;
            EXPECT_EQ(premultiplied(skw::assets::skillIcon(tree, i, size).toImage()),
                      premultiplied(skw::assets::paintedSkillIcon(tree, i, size)))
                << what;
        }
    }
}

TEST_F(EmbeddedPictures, OtherSizesArePaintedWhenAskedFor) {
    const QSize odd(201, 57);
    // Guards the premise of the case: if this size were embedded, the lines below would no longer
    // reach the painting path.
    EXPECT_FALSE(isEmbedded(skw::assets::pictureFile("main_button", odd)));
    const QPixmap pm = skw::assets::picture("main_button", odd);
    EXPECT_EQ(pm.size(), odd);
    EXPECT_EQ(premultiplied(pm.toImage()), premultiplied(skw::assets::paintedPicture("main_button", odd)));
}

TEST_F(EmbeddedPictures, PicturesDecodedAheadAreServedAsPainted) {
    // Sizes no window uses are painted by the fallback, so mixing them in also
    // shows that a prefetch of something not embedded still ends in a picture.
    // clang-format off
  const skw::assets::PictureRequest ahead[] = {
      {"portrait_Paladin_1", {103, 202}}, {"stats_button", {150, 36}}, {"tab_button", {81, 26}},
      {"no_such_picture", {10, 10}},      {"stats_button", {150, 36}},
  };
    // clang-format on
    skw::assets::prefetch(ahead);
    // The list names one picture twice and one key that does not exist, so neither a repeated nor
    // an unknown request may spoil what is served afterwards.
    for (const auto& r : ahead) {
        const QImage served = skw::assets::picture(r.key, r.size).toImage();
        // The size must hold for the unknown key as well: it still yields a 10 x 10 picture,
        // though its content is not compared.
        EXPECT_EQ(served.size(), r.size) << r.key;
        if (std::string_view(r.key) != "no_such_picture")
            EXPECT_EQ(premultiplied(served), premultiplied(skw::assets::paintedPicture(r.key, r.size))) << r.key;
    }
}

// Every window, loaded with a provider that notes what it asks for.
class WindowPictures : public skw::testing::WindowTest {
protected:
    static void SetUpTestSuite() { skw::loadEmbeddedPictures(); }

    static std::set<std::pair<std::string, std::pair<int, int>>> asked(const std::vector<std::string>& forms) {
        // Being static, the set can be reached by the provider without a capture. It also outlives
        // the call, so it is emptied at the start of each one, and the caller gets a copy.
        static std::set<std::pair<std::string, std::pair<int, int>>> requests;
        requests.clear();
        skw::ui::setPictureProvider([](std::string_view key, QSize size) {
            // The size is noted as it was asked for, before an empty one is replaced below.
            requests.insert({std::string(key), {size.width(), size.height()}});
            // A pixmap of empty size would be null, so such a request is answered with a single
            // pixel.
            QPixmap blank(size.isEmpty() ? QSize(1, 1) : size);
            blank.fill(Qt::black);
            return blank;
        });
        for (const std::string& name : forms) {
            skw::ui::Forms::get(name);
            // The start window makes its last two controls once drawn.
            if (name == skw::kMainSelectName) skw::testing::drawnStartWindow();
            // Each window is unloaded and its deferred deletion carried out before the next one
            // loads, so just one of the listed windows is asking at a time.
            skw::ui::Forms::unloadAll();
            skw::testing::flushDeletes();
        }
        // Takes the noting provider away again, so windows loaded later do not add to the set.
        skw::ui::setPictureProvider({});
        return requests;
    }
};

TEST_F(WindowPictures, EveryPictureAWindowAsksForIsEmbedded) {
    std::vector<std::string> forms = {skw::kMenuFormName,        skw::kAttributeFormName, skw::kMainSelectName,
                                      skw::kRandomGeneratorName, skw::kFileOpenName,      skw::kFileSaveName,
                                      skw::kSkillStatsFormName};
    for (skw::CharClass cls : {skw::CharClass::Amazon, skw::CharClass::Barbarian, skw::CharClass::Necromancer,
                               skw::CharClass::Paladin, skw::CharClass::Sorceress})
        forms.push_back(skw::classWindowName(cls));
    const auto requests = asked(forms);
    // Guards against a provider that was hardly called, which would leave the loop below with
    // little or nothing to check.
    ASSERT_GT(requests.size(), 150u);
    for (const auto& [key, wh] : requests) {
        const QSize size(wh.first, wh.second);
        const std::string what = key + " at " + std::to_string(wh.first) + "x" + std::to_string(wh.second);
        // "skill/<tree code>/<index>" names a skill icon
        if (key.rfind("skill/", 0) == 0) {
            // For "skill/NecroBone/3" the rest is "NecroBone/3" with its slash at 9, which gives
            // the tree "NecroBone" and the index 3.
            const std::string rest = key.substr(6);
            const auto slash = rest.find('/');
            ASSERT_NE(slash, std::string::npos) << what;
            EXPECT_TRUE(
                isEmbedded(skw::assets::skillIconFile(rest.substr(0, slash), std::stoi(rest.substr(slash + 1)), size)))
                << what;
        } else {
            EXPECT_TRUE(isEmbedded(skw::assets::pictureFile(key, size))) << what;
        }
    }
    // the window icon's sizes and the pointer, which the program's look asks for itself
    for (int side : {16, 24, 32, 48, 64})
        EXPECT_TRUE(isEmbedded(skw::assets::pictureFile("window_icon", QSize(side, side)))) << side;
    EXPECT_TRUE(isEmbedded(skw::assets::pictureFile("cursor", QSize(32, 32))));
}

TEST_F(WindowPictures, WhatIsDecodedAheadIsTheStartWindowsPicturesTheWindowIconAndThePointer) {
    auto requests = asked({skw::kMainSelectName});
    // The window icon and the pointer are not asked for by the start window itself, so they are
    // added by hand before the sets are compared.
    for (int side : {16, 24, 32, 48, 64}) requests.insert({"window_icon", {side, side}});
    requests.insert({"cursor", {32, 32}});
    std::set<std::pair<std::string, std::pair<int, int>>> ahead;
    for (const auto& r : skw::assets::picturesAtStart())
        ahead.insert({std::string(r.key), {r.size.width(), r.size.height()}});
    // Set equality fails in both directions: for a picture the start window needs that is not
    // decoded ahead, and for one decoded ahead without need. A picture listed twice would not
    // show.
    EXPECT_EQ(ahead, requests);
}

}  // namespace
