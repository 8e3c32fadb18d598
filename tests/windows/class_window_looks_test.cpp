// What the five class windows show in the same places: the class name, as
// each window's table aligns it, and the one notice at the bottom.

#include <algorithm>
#include <string>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include "rules/core/char_class.h"
#include "rules/core/class_window_style.h"
#include "tests/windows/fakes.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/form.h"

namespace skw {
namespace {

// Shows the five class windows one after another and checks how their class name and bottom notice
// are drawn, against label settings, grabbed pixels and font metrics. The window helper fetches a
// form by its class and shows it before handing it out, and the tests then take labels from it by
// control name. Each loop pass ends with unloadAll and flushDeletes, so a reference to a pass's
// form or label must not be used beyond that point.
class ClassWindowLooks : public testing::WindowTest {
protected:
    ui::Form& window(CharClass c) {
        ui::Form& f = ui::Forms::get(classWindowName(c));
        f.Show();
        return f;
    }
};

// The first and the last column of a label's picture that holds light ink
// (the captions are white on the dark window).
std::pair<int, int> inkColumns(const QImage& img) {
    // Starts with the bounds crossed, so a picture without ink returns left = width and right =
    // -1. The caller tests right >= left before it treats the two as margins.
    int left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

struct ClassNameCase {
    CharClass charClass;
    const char* caption;
    bool centred;
};

TEST_F(ClassWindowLooks, TheClassNameStandsAsEachWindowTableAlignsIt) {
    // clang-format off
    const ClassNameCase cases[] = {
        {CharClass::Amazon, "Amazon", true},        {CharClass::Barbarian, "Barbarian", true},
        {CharClass::Necromancer, "Necromancer", false}, {CharClass::Paladin, "Paladin", false},
        {CharClass::Sorceress, "Sorceress", false},
    };
    // clang-format on
    for (const ClassNameCase& c : cases) {
        SCOPED_TRACE(c.caption);
        auto& name = window(c.charClass).get<ui::Label>("lbl_Char");
        EXPECT_EQ(name.Caption(), c.caption);
        EXPECT_EQ(name.qlabel()->alignment() & Qt::AlignHorizontal_Mask, c.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        const QImage shot = name.widget()->grab().toImage();
        const auto [left, right] = inkColumns(shot);
        ASSERT_GE(right, left) << "the name is drawn";
        // Both margins are counted in pixels, left on one side and width - 1 - right on the other.
        // In a picture 145 wide with ink from 40 to 104 both come to 40.
        if (c.centred) {
            EXPECT_LE(std::abs(left - (shot.width() - 1 - right)), 3) << left << ".." << right;
        } else {
            EXPECT_LE(left, 3) << "starts at the label's left edge";
            EXPECT_GT(shot.width() - 1 - right, left + 10) << "the room left over lies on the right";
        }
        ui::Forms::unloadAll();
        testing::flushDeletes();
    }
}

TEST_F(ClassWindowLooks, EveryWindowShowsOneNoticeLineNamingTheMaker) {
    const std::string first = "All information is subject to change.";
    for (CharClass c : kAllClasses) {
        SCOPED_TRACE(classWindowName(c));
        auto& notice = window(c).get<ui::Label>("lbl_Notice");
        const std::string text = notice.Caption();
        EXPECT_EQ(text, class_style::kNotice) << "one text for all five";
        EXPECT_EQ(text.rfind(first, 0), 0u);
        EXPECT_NE(text.find("Emberwatch", first.size()), std::string::npos) << "names the holder of the rights";
        EXPECT_NE(text.find("rights"), std::string::npos);
        EXPECT_EQ(text.find('\r'), std::string::npos);
        EXPECT_EQ(text.find('\n'), std::string::npos);

        QLabel* drawn = notice.qlabel();
        EXPECT_EQ(notice.Width(), 11100);
        EXPECT_EQ(drawn->font().family(), ui::font("Arial", 8.25).family()) << "Arial, or the face that stands for it";
        // At 96 dots per inch, 8.25 * 96 / 72 = 11 pixels.
        EXPECT_EQ(drawn->font().pixelSize(), 11) << "8.25 points";
        const QFontMetrics metrics(drawn->font());
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), drawn->contentsRect().width())
            << "fits the label on one line";
        // heightForWidth gives the height the text needs once wrapped at the label's own width, so
        // a second line would come out near twice the line spacing and fail.
        EXPECT_LE(drawn->heightForWidth(drawn->width()), metrics.lineSpacing() + 1) << "drawn as one line";
        ui::Forms::unloadAll();
        testing::flushDeletes();
    }
}

}  // namespace
}  // namespace skw
