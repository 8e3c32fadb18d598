// The painted pictures: every key and every skill icon paints something real
// at the size asked, icons tell skills apart, and nothing unknown breaks.

#include "assets/assets.h"
#include "rules/core/formulas.h"
#include "tests/windows/fakes.h"
#include "ui/controls.h"
#include "ui/form.h"

#include <QElapsedTimer>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using skw::assets::picture;
using skw::assets::skillIcon;

struct PictureCase {
    const char* key;
    int width;
    int height;
};

// Every key the windows ask for, at the size they place it.
// clang-format off
const PictureCase kPictures[] = {
    {"connector_mark", 23, 25},
    {"class_side_panel", 160, 349},
    {"class_lower_panel", 811, 223},
    {"new_attributes", 34, 34},
    {"attribute_dialog", 265, 279},
    {"word_stamina", 96, 22},
    {"word_life", 96, 22},
    {"word_mana", 96, 22},
    {"button_backdrop", 98, 23},
    {"stats_band", 674, 111},
    {"stats_button", 150, 36},
    {"main_background", 800, 600},
    {"portrait_Amazon_0", 103, 202},
    {"portrait_Amazon_1", 103, 202},
    {"portrait_Barbarian_0", 103, 202},
    {"portrait_Barbarian_1", 103, 202},
    {"portrait_Necromancer_0", 103, 202},
    {"portrait_Necromancer_1", 103, 202},
    {"portrait_Paladin_0", 103, 202},
    {"portrait_Paladin_1", 103, 202},
    {"portrait_Sorceress_0", 103, 202},
    {"portrait_Sorceress_1", 103, 202},
    {"main_button", 150, 36},
    {"generator_background", 256, 255},
    {"tab_button", 80, 25},
    {"open_background", 552, 230},
    {"save_background", 403, 218},
};
// clang-format on

const char* const kTrees[] = {"NecroSummon", "NecroBone",  "NecroCurse", "AmazonJS",  "AmazonPM",
                              "AmazonBC",    "BarBarCM",   "BarBarWC",   "BarBarCS",  "PaladinOff",
                              "PaladinCom",  "PaladinDef", "SorcFire",   "SorcLight", "SorcCold"};

const char* const kClasses[] = {"Amazon", "Barbarian", "Necromancer", "Paladin", "Sorceress"};

int distinctColours(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) seen.insert(img.pixel(x, y));
    return int(seen.size());
}

// A real picture, not a flat fill: many colours and some visible pixels.
void expectPainted(const QPixmap& pm, QSize size, const std::string& what) {
    ASSERT_FALSE(pm.isNull()) << what;
    EXPECT_EQ(pm.size(), size) << what;
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_GT(distinctColours(img), 8) << what << " is (nearly) one flat colour";
}

QImage argb(const QPixmap& pm) { return pm.toImage().convertToFormat(QImage::Format_ARGB32); }

TEST(Assets, EveryKeyPaintsAPictureOfItsSize) {
    for (const PictureCase& c : kPictures)
        expectPainted(picture(c.key, QSize(c.width, c.height)), QSize(c.width, c.height), c.key);
}

TEST(Assets, EveryKeyStretchesToOtherSizes) {
    // The windows stretch some pictures (button plates behind wider labels, the
    // lower panel); every key must follow any size it is given.
    for (const PictureCase& c : kPictures) {
        const QSize other(c.width * 3 / 2 + 1, c.height * 2 / 3 + 1);
        expectPainted(picture(c.key, other), other, std::string(c.key) + " stretched");
    }
}

TEST(Assets, EmptySizeGivesTheNaturalSize) {
    for (const PictureCase& c : kPictures) EXPECT_EQ(picture(c.key, QSize()).size(), QSize(c.width, c.height)) << c.key;
}

TEST(Assets, RepeatedRequestsComeFromTheCache) {
    const QPixmap a = picture("main_background", QSize(800, 600));
    const QPixmap b = picture("main_background", QSize(800, 600));
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    const QPixmap c = picture("main_background", QSize(400, 300));
    EXPECT_NE(a.cacheKey(), c.cacheKey());
    EXPECT_EQ(skillIcon("SorcCold", 8, QSize(36, 37)).cacheKey(), skillIcon("SorcCold", 8, QSize(36, 37)).cacheKey());
}

TEST(Assets, EverySkillIconPaintsAtItsSizeAndStretched) {
    for (const char* tree : kTrees) {
        for (int i = 0; i < 10; ++i) {
            const std::string what = std::string(tree) + " " + std::to_string(i);
            expectPainted(skillIcon(tree, i, QSize(36, 37)), QSize(36, 37), what);
            expectPainted(skillIcon(tree, i, QSize(72, 74)), QSize(72, 74), what + " at 2x");
        }
    }
}

TEST(Assets, NoTwoSkillsShareAnIcon) {
    struct Icon {
        std::string name;
        QImage image;
    };
    std::vector<Icon> icons;
    for (const char* tree : kTrees)
        for (int i = 0; i < 10; ++i)
            icons.push_back({std::string(tree) + " " + std::to_string(i), argb(skillIcon(tree, i, QSize(36, 37)))});
    ASSERT_EQ(icons.size(), 150u);
    for (std::size_t a = 0; a < icons.size(); ++a)
        for (std::size_t b = a + 1; b < icons.size(); ++b)
            EXPECT_NE(icons[a].image, icons[b].image) << icons[a].name << " looks like " << icons[b].name;
}

TEST(Assets, SkillIconsAreOpaqueTiles) {
    // Icons sit on coloured row bands; a hole would let the band show through.
    for (const char* tree : kTrees) {
        const QImage img = argb(skillIcon(tree, 0, QSize(36, 37)));
        for (QPoint pt : {QPoint(0, 0), QPoint(35, 36), QPoint(18, 18), QPoint(35, 0)})
            EXPECT_EQ(qAlpha(img.pixel(pt)), 255) << tree << " at " << pt.x() << "," << pt.y();
    }
}

TEST(Assets, UnknownNamesGiveANeutralTileOfTheAskedSize) {
    struct Unknown {
        const char* what;
        QPixmap pixmap;
        QSize size;
    };
    // clang-format off
  const Unknown cases[] = {
      {"unknown key", picture("no_such_picture", QSize(40, 30)), QSize(40, 30)},
      {"empty key", picture("", QSize(12, 12)), QSize(12, 12)},
      {"key without size", picture("no_such_picture", QSize()), QSize(32, 32)},
      {"unknown tree", skillIcon("NecroDance", 0, QSize(36, 37)), QSize(36, 37)},
      {"index below range", skillIcon("AmazonJS", -1, QSize(36, 37)), QSize(36, 37)},
      {"index above range", skillIcon("AmazonJS", 10, QSize(36, 37)), QSize(36, 37)},
      {"tree code in other case", skillIcon("sorcfire", 0, QSize(20, 20)), QSize(20, 20)},
  };
    // clang-format on
    for (const Unknown& u : cases) {
        ASSERT_FALSE(u.pixmap.isNull()) << u.what;
        EXPECT_EQ(u.pixmap.size(), u.size) << u.what;
        // Dark: a missing picture must not shout from a black window.
        const QColor centre = argb(u.pixmap).pixelColor(u.size.width() / 2, u.size.height() / 2);
        EXPECT_LT(centre.value(), 80) << u.what;
        EXPECT_EQ(centre.alpha(), 255) << u.what;
    }
}

TEST(Assets, HighlightedPortraitsDifferAndBothAreOpaque) {
    // The normal portrait lies over the highlighted one: any transparency in it
    // would let the glow beneath show through at rest.
    for (const char* cls : kClasses) {
        const QImage normal = argb(picture(std::string("portrait_") + cls + "_0", QSize(103, 202)));
        const QImage lit = argb(picture(std::string("portrait_") + cls + "_1", QSize(103, 202)));
        EXPECT_NE(normal, lit) << cls;
        for (const QImage* img : {&normal, &lit}) {
            bool opaque = true;
            for (int y = 0; y < img->height() && opaque; ++y)
                for (int x = 0; x < img->width() && opaque; ++x) opaque = qAlpha(img->pixel(x, y)) == 255;
            EXPECT_TRUE(opaque) << cls;
        }
        // the highlight is a gold light: the lit look is brighter overall
        auto brightness = [](const QImage& img) {
            qint64 sum = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) sum += qGray(img.pixel(x, y));
            return sum;
        };
        EXPECT_GT(brightness(lit), brightness(normal) * 5 / 4) << cls;
    }
}

TEST(Assets, NewAttributesIsARedSquareWithAWhiteCross) {
    const QImage img = argb(picture("new_attributes", QSize(34, 34)));
    const QColor centre = img.pixelColor(17, 17);
    EXPECT_GT(centre.red(), 240);
    EXPECT_GT(centre.green(), 240);
    EXPECT_GT(centre.blue(), 240);
    const QColor field = img.pixelColor(7, 7);
    EXPECT_GT(field.red(), 2 * field.green());
    EXPECT_GT(field.red(), 2 * field.blue());
}

TEST(Assets, ConnectorMarkIsATanArrowheadOnTransparency) {
    const QImage img = argb(picture("connector_mark", QSize(23, 25)));
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(22, 24)), 0);
    // the arrowhead points down: it is wider near its top than near its tip
    auto opaqueIn = [&img](int y) {
        int n = 0;
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 128;
        return n;
    };
    EXPECT_GT(opaqueIn(9), opaqueIn(18));
    EXPECT_GT(opaqueIn(18), 0);
    // in the connector lines' own colour
    const QColor body = img.pixelColor(11, 14);
    EXPECT_EQ(body, QColor(168, 143, 121));
}

// The class windows lay their notice line over the top of the lower panel;
// the panel must show its plain black field there and run its frame in the
// gap between the notice line and the history list.
class LowerPanelInClassWindows : public skw::testing::WindowTest {};

TEST_F(LowerPanelInClassWindows, NoticeLineLiesOnThePlainFieldAndTheFrameRunsBelowIt) {
    using skw::CharClass;
    for (CharClass cls :
         {CharClass::Amazon, CharClass::Barbarian, CharClass::Necromancer, CharClass::Paladin, CharClass::Sorceress}) {
        const std::string name = skw::classWindowName(cls);
        skw::ui::Form& form = skw::ui::Forms::get(name);
        skw::ui::Control* panel = form.control("Image12");
        if (!panel) panel = form.control("Image10");
        ASSERT_NE(panel, nullptr) << name;
        const QRect panelAt = panel->widget()->geometry();
        const QRect notice = form.control("lbl_UnAvail")->widget()->geometry().translated(-panelAt.topLeft()) &
                             QRect(QPoint(0, 0), panelAt.size());
        const QRect list = form.control("lb_SkillsPerLevel")->widget()->geometry().translated(-panelAt.topLeft());
        ASSERT_FALSE(notice.isEmpty()) << name << ": the notice line no longer crosses the panel";
        ASSERT_GT(list.top(), notice.bottom() + 1) << name;

        const QImage img = argb(picture("class_lower_panel", panelAt.size()));
        int struck = 0;
        for (int y = notice.top(); y <= notice.bottom(); ++y)
            for (int x = notice.left(); x <= notice.right(); ++x) struck += img.pixel(x, y) != qRgb(0, 0, 0);
        EXPECT_EQ(struck, 0) << name << ": pixels under the notice line that are not the black field";

        // The frame's top border: rows between the two that are lit across most
        // of the notice line's width (the list's rim covers only a third of it).
        int borderRows = 0;
        for (int y = notice.bottom() + 1; y < list.top(); ++y) {
            int lit = 0;
            for (int x = notice.left(); x <= notice.right(); ++x) lit += qGray(img.pixel(x, y)) > 40;
            borderRows += lit > notice.width() / 2;
        }
        EXPECT_GE(borderRows, 4) << name << ": no frame along the top between the notice line and the list";
    }
}

TEST(Assets, WindowIconAndCursor) {
    const QIcon icon = skw::assets::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));

    const QCursor cursor = skw::assets::cursor();
    const QPixmap pm = cursor.pixmap();
    ASSERT_FALSE(pm.isNull());
    EXPECT_EQ(pm.size(), QSize(32, 32));
    // the hot spot is the arrow's tip: drawn there, and near the top left
    const QPoint hot = cursor.hotSpot();
    EXPECT_LE(hot.x(), 2);
    EXPECT_LE(hot.y(), 2);
    EXPECT_GT(qAlpha(argb(pm).pixel(hot)), 0);
    EXPECT_EQ(qAlpha(argb(pm).pixel(31, 0)), 0);
}

TEST(Assets, StartWindowPicturesPaintQuickly) {
    // Start-up paints these before the first window shows. The sizes are ones
    // no other test asks for, so the cache cannot help.
    QElapsedTimer timer;
    timer.start();
    picture("main_background", QSize(801, 601));
    for (const char* cls : kClasses) {
        picture(std::string("portrait_") + cls + "_0", QSize(104, 203));
        picture(std::string("portrait_") + cls + "_1", QSize(104, 203));
    }
    picture("main_button", QSize(151, 37));
    EXPECT_LT(timer.elapsed(), 1000);
}

}  // namespace
