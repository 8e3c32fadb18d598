// The Amazon's class window where it is her own: the panels behind her
// controls, a Death of Izual point in any of her trees, and the hover lines of
// Multi-Shot Arrow, Pierce and Penetrate. What every class window shares runs
// over the table of the five classes.

#include <string>
#include <vector>

#include "rules/core/misc_state.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/class_window_fixture.h"
#include "tests/windows/fakes.h"
#include "ui/twips.h"

namespace skw {
namespace {

using testing::hover;
using testing::lines;

constexpr int JS = 1, PM = 2, BC = 3;
constexpr const char* kHint = "Right click for reserve options and skill stats.";

// Her window's load starts the plan at level 1.
class AmazonWindow : public testing::ClassWindowTest<"frm_AmazonSkill", "Amazon"> {};

TEST_F(AmazonWindow, PanelsLieBehindTheControlsOnThem) {
    SkillTreeForm& w = shown();
    auto at = [&](const ui::Control& c) {
        return w.childAt(ui::px(c.Left() + c.Width() / 2), ui::px(c.Top() + c.Height() / 2));
    };
    for (const char* b : {"lbl_AttributesView", "lbl_Save", "lbl_Close"})
        EXPECT_EQ(at(label(b)), label(b).widget()) << b;
    QWidget* list = at(*w.lb_SkillsPerLevel);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list == w.lb_SkillsPerLevel->widget() || list->parentWidget() == w.lb_SkillsPerLevel->widget());
    EXPECT_EQ(at(pic(JS, 0)), pic(JS, 0).widget());
    EXPECT_EQ(at(pts(BC, 9)), pts(BC, 9).widget());
}
TEST_F(AmazonWindow, ADeathOfIzualPointGoesToAnySkillOfHerThreeTreesWithoutABookOfSkill) {
    win();
    misc().LevelUps = 40;  // level 41: four Izual points open
    const int before = misc().LevelUps;
    menu(JS, 0, "mnu_DeathOfIzual");
    menu(PM, 0, "mnu_DeathOfIzual");
    menu(BC, 0, "mnu_DeathOfIzual");
    EXPECT_EQ(history(), (std::vector<std::string>{"Izual Quest Point:(1) Normal Slvl 1: Jab",
                                                   "Izual Quest Point:(2) Normal Slvl 1: Inner Sight",
                                                   "Izual Quest Point:(1) Nightmare Slvl 1: Magic Arrow"}));
    EXPECT_EQ(misc().LevelUps, before);
    EXPECT_EQ(misc().BookOfSkillCount, 0);
    EXPECT_EQ(misc().AttributePoints, 0);
}
TEST_F(AmazonWindow, MultiShotPierceAndPenetrateHaveTheirOwnHoverLines) {
    SkillTreeForm& w = shown();
    hover(pic(BC, 3));
    const auto multi = lines(w.lbl_Description->Caption());
    ASSERT_EQ(multi.size(), 4u);
    EXPECT_EQ(multi[0], "Multi-Shot Arrow");
    EXPECT_EQ(multi[1].substr(0, 48), "'Magically splits one arrow or bolt into many'. ");
    EXPECT_EQ(multi[1].back(), ' ');
    EXPECT_EQ(multi[2], "NOTE: Only one arrow will hit a single target.  No 6 arrows at a single monster kill.");
    EXPECT_EQ(multi[3], kHint);

    hover(pic(PM, 9));
    const std::string pierce = w.lbl_Description->Caption();
    EXPECT_EQ(pierce.substr(0, 11), "Pierce\r\n(Pa");
    EXPECT_EQ(pierce.substr(pierce.size() - 51), "\r\nRight click for reserve options and skill stats. ");

    hover(pic(PM, 5));
    const std::string penetrate =
        "(Passive) This skill will increase % chance to hit with ranged attacks such as Javelin and bow skills.";
    EXPECT_EQ(w.lbl_Description->Caption(), "Penetrate\r\n" + penetrate + "\r\n" + kHint);
    EXPECT_EQ(pic(PM, 5).ToolTipText(), penetrate);
}
}  // namespace
}  // namespace skw
