// What the five class windows show in the same places: the class name, as
// each window's table aligns it.

#include <algorithm>
#include <string>

#include <QImage>
#include <QLabel>

#include "rules/core/formulas.h"
#include "tests/windows/fakes.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace skw {
namespace {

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
    const ClassNameCase cases[] = {
        {CharClass::Amazon, "Amazon", true},        {CharClass::Barbarian, "Barbarian", true},
        {CharClass::Necromancer, "Necromancer", false}, {CharClass::Paladin, "Paladin", false},
        {CharClass::Sorceress, "Sorceress", false},
    };
    for (const ClassNameCase& c : cases) {
        SCOPED_TRACE(c.caption);
        auto& name = window(c.charClass).get<ui::Label>("lbl_Char");
        EXPECT_EQ(name.Caption(), c.caption);
        EXPECT_EQ(name.qlabel()->alignment() & Qt::AlignHorizontal_Mask, c.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        const QImage shot = name.widget()->grab().toImage();
        const auto [left, right] = inkColumns(shot);
        ASSERT_GE(right, left) << "the name is drawn";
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

}  // namespace
}  // namespace skw
