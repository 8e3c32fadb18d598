// The Paladin's class window where it is his own: the separators between his
// trees, Sanctuary and the skills with two prerequisites, the undo that finds
// a skill by its full name, his hover texts and statistics, and a plan saved
// and read back. What every class window shares runs over the table of the
// five classes.

#include <string>
#include <vector>

#include "files/plan_io.h"
#include "rules/attribute_form.h"
#include "rules/core/misc_state.h"
#include "skilltree/skill_stats_form.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/class_window_fixture.h"
#include "tests/windows/fakes.h"
#include "ui/twips.h"

namespace skw {
namespace {

using testing::bytesOf;
using testing::click;
using testing::hover;
using testing::lines;

constexpr int OFF = 1, COM = 2, DEF = 3;
constexpr const char* kHint = "Right click for reserve options and skill stats.";
constexpr const char* kNeeds = "Not available yet, you must have at least one skill point in ";

std::string rowGateText(int row) {
    const std::string r = std::to_string(row);
    return "Not available yet, you must be character level " + r + " first (or just getting level " + r + ").";
}

// His window's load starts the plan at level 1.
class PaladinWindow : public testing::ClassWindowTest<"frm_Paladin", "Paladin"> {};

// ---------------------------------------------------------------------------
// The window as it opens.

TEST_F(PaladinWindow, TheSeparatorsBetweenHisTreeColumnsAreControls) {
    SkillTreeForm& w = win();
    EXPECT_NE(w.control("Line1"), nullptr);
    EXPECT_NE(w.control("Line2"), nullptr);
}

// ---------------------------------------------------------------------------
// Refusals.

TEST_F(PaladinWindow, SanctuaryAtLevelTwentyFourAndTwenty) {
    win();
    misc().LevelUps = 23;  // level 24
    click(pic(OFF, 7));
    EXPECT_EQ(notice(), std::string(kNeeds) + "Thorns");
    pts(OFF, 2).setCaption("1");
    click(pic(OFF, 7));
    EXPECT_EQ(notice(), std::string(kNeeds) + "Holy Freeze");
    pts(OFF, 5).setCaption("1");
    click(pic(OFF, 7));
    EXPECT_EQ(lastEntry(), "Clvl 25 Slvl 1: Sanctuary");

    // The row gate comes first, even with Thorns at 0.
    fresh();
    misc().LevelUps = 19;  // level 20
    click(pic(OFF, 7));
    EXPECT_EQ(notice(), rowGateText(24));
}

TEST_F(PaladinWindow, WithBothPrerequisitesMissingTheFirstIsNamed) {
    // clang-format off
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{COM, 8}, "Charge"}, {{COM, 9}, "Blessed Hammer"}, {{DEF, 6}, "Defiance"}, {{OFF, 7}, "Thorns"}};
    for (const auto& [skill, named] : cases) {
        fresh();
        misc().LevelUps = 60;
        click(pic(skill.first, skill.second));
        EXPECT_EQ(notice(), std::string(kNeeds) + named) << nameOf(skill.first, skill.second);
    }
}

// ---------------------------------------------------------------------------
// History lines and their undo.

TEST_F(PaladinWindow, UndoFindsTheSkillByItsFullName) {
    struct Case {
        int tree, index;
        int levelUps;
    };
    // clang-format on
    // Holy Freeze is not taken for Holy Fire, Holy Shield not for Holy Bolt,
    // Resist Lightning not for Resist Fire.
    const Case cases[] = {{OFF, 5, 30}, {OFF, 1, 30}, {COM, 0, 0}, {COM, 8, 30},
                          {COM, 2, 30}, {DEF, 5, 30}, {DEF, 9, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.tree, c.index));
        fresh();
        misc().LevelUps = c.levelUps;
        for (int t = 1; t <= 3; ++t)
            for (int i = 0; i < 10; ++i) pts(t, i).setCaption("4");
        click(pic(c.tree, c.index));
        ASSERT_EQ(pts(c.tree, c.index).Caption(), "5");
        ASSERT_EQ(lastEntry(), "Clvl " + std::to_string(c.levelUps + 2) + " Slvl 5: " + nameOf(c.tree, c.index));
        undo();
        for (int t = 1; t <= 3; ++t)
            for (int i = 0; i < 10; ++i) EXPECT_EQ(pts(t, i).Caption(), "4") << nameOf(t, i);
        EXPECT_EQ(misc().LevelUps, c.levelUps);
    }
}

// ---------------------------------------------------------------------------
// Hovers.

TEST_F(PaladinWindow, HisHoverTitlesAsTheyAreSpelledAndTheirBlanks) {
    SkillTreeForm& w = shown();
    hover(pic(COM, 5));
    EXPECT_EQ(lines(w.lbl_Description->Caption())[0], "Vengance");
    hover(pic(COM, 0));
    EXPECT_EQ(lines(w.lbl_Description->Caption())[0], "Sacrafice");
    // Three descriptions end with a blank before the line break.
    for (auto [tree, index] : {std::pair{COM, 5}, std::pair{COM, 9}, std::pair{DEF, 0}}) {
        hover(pic(tree, index));
        const std::string text = w.lbl_Description->Caption();
        EXPECT_NE(text.find(std::string(" \r\n") + kHint), std::string::npos) << nameOf(tree, index);
    }
}

// ---------------------------------------------------------------------------
// Statistics, through the right-click menu.

class PaladinStats : public PaladinWindow {
protected:
    static std::vector<std::string> shownRow(const SkillStatsForm& s, int r) {
        std::vector<std::string> out;
        for (int i = 0; i < 20; ++i) out.push_back(s.value(r, i).Caption());
        return out;
    }
};

TEST_F(PaladinStats, TextsAsTheWindowShowsThem) {
    shown();
    SkillStatsForm& sacrifice = openFromSkill(COM, 0);
    EXPECT_EQ(sacrifice.lbl_CurrentSkill->Caption(), "Current Skill: Sacrifice");
    EXPECT_EQ(sacrifice.rowTitle(0).Caption(), "Damage to Self (%)");
    EXPECT_EQ(shownRow(sacrifice, 0), std::vector<std::string>(20, "8"));
    EXPECT_EQ(shownRow(sacrifice, 1).back(), "115");
    EXPECT_EQ(sacrifice.rowTitle(3).Caption(), "Not Used");
    EXPECT_EQ(shownRow(sacrifice, 3), std::vector<std::string>(20, ""));
    // A skill without points marks no column.
    for (int c = 0; c < 20; ++c) EXPECT_EQ(sacrifice.value(0, c).ForeColor(), ui::kPaleGold);

    SkillStatsForm& vengeance = openFromSkill(COM, 5);
    EXPECT_EQ(vengeance.lbl_CurrentSkill->Caption(), "Current Skill: Vengeance");
    EXPECT_EQ(shownRow(vengeance, 3)[16], "12.0");
    EXPECT_EQ(shownRow(vengeance, 3)[19], "13.0");

    SkillStatsForm& fist = openFromSkill(COM, 9);
    EXPECT_EQ(shownRow(fist, 1)[12], "97- 130");

    SkillStatsForm& holyFire = openFromSkill(OFF, 1);
    EXPECT_EQ(holyFire.rowTitle(1).Caption(), "Fire Damage");
    EXPECT_EQ(shownRow(holyFire, 1)[1], "1.5- 2.5");

    SkillStatsForm& redemption = openFromSkill(DEF, 8);
    EXPECT_EQ(redemption.rowTitle(0).Caption(), "Radius (yards)");
    EXPECT_EQ(shownRow(redemption, 0), std::vector<std::string>(20, "7.3"));
    EXPECT_EQ(redemption.rowTitle(3).Caption(), "Not Used");

    SkillStatsForm& vigor = openFromSkill(DEF, 6);
    EXPECT_EQ(vigor.rowTitle(2).Caption(), "Max Stamina Increase + (%)");
    EXPECT_EQ(vigor.rowTitle(3).Caption(), "Increase Stamina Recovery + (%)");
    EXPECT_EQ(shownRow(vigor, 2), shownRow(vigor, 3));
}

TEST_F(PaladinStats, TheWindowKeepsWhatItShowedWhenThePlanChanges) {
    shown();
    pts(OFF, 4).setCaption("3");
    SkillStatsForm& s = openFromSkill(OFF, 4);
    click(*win().lbl_Reset);
    EXPECT_EQ(s.lbl_CurrentSkill->Caption(), "Current Skill: Concentration");
    EXPECT_EQ(s.value(2, 2).ForeColor(), ui::kOrange);
    EXPECT_EQ(shownRow(s, 2), std::vector<std::string>(20, "20"));
    EXPECT_TRUE(ui::IsFormLoaded(kSkillStatsFormName));
}

// ---------------------------------------------------------------------------
// A plan saved and read back.

class PaladinPlan : public testing::SavedPlanTest<PaladinWindow> {};

TEST_F(PaladinPlan, SavedAndReadBackGivesTheSameFile) {
    shown();
    clicks(OFF, 0, 5);               // Might, level 6
    clicks(OFF, 1, 1);               // Holy Fire, level 7
    misc().LevelUps = 16;            // on to level 17
    click(pic(OFF, 5));              // Holy Freeze, level 18
    click(pic(COM, 0));              // Sacrafice, level 19
    menu(COM, 0, "mnu_DenOfEvil");   // Sacrafice again, a quest point
    reserve(1);                      // level 20, kept
    menu(DEF, 5, "mnu_UseReserve");  // Resist Lightning
    reserve(2);                      // level 22, two kept
    allocate({Attribute::Energy, Attribute::Vitality, Attribute::Vitality});
    const std::string p = path("paladin.txt");
    ASSERT_TRUE(SaveCharacter(p));
    const std::string saved = bytesOf(p);
    EXPECT_NE(saved.find("Class: Paladin\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Clvl 18 Slvl 1: Holy Freeze\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Den Of Evil: Normal Slvl 2: Sacrafice\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Reserved Slvl 1: Resist Lightning\r\n"), std::string::npos);

    win().lbl_ChangeClass_Click();
    testing::flushDeletes();
    ASSERT_TRUE(LoadCharacter(p));
    SkillTreeForm& again = win();
    EXPECT_EQ(again.get<ui::Label>("lbl_PaladinOffensive", 0).Caption(), "5");
    EXPECT_EQ(again.get<ui::Label>("lbl_PaladinOffensive", 1).Caption(), "1");  // Holy Fire
    EXPECT_EQ(again.get<ui::Label>("lbl_PaladinOffensive", 5).Caption(), "1");  // Holy Freeze
    EXPECT_EQ(again.get<ui::Label>("lbl_PaladinCombat", 0).Caption(), "2");
    EXPECT_EQ(again.get<ui::Label>("lbl_PaladinDefensive", 5).Caption(), "1");
    EXPECT_EQ(again.get<ui::Label>("lbl_PaladinDefensive", 1).Caption(), "0");  // not Resist Fire
    EXPECT_EQ(misc().LevelUps, 21);
    EXPECT_EQ(misc().ReservedPoints, 2);
    EXPECT_EQ(misc().DenOfEvilCount, 1);
    EXPECT_EQ(attributeValues(), (std::vector<std::string>{"25", "20", "27", "16"}));
    ASSERT_TRUE(SaveCharacter(p));
    EXPECT_EQ(bytesOf(p), saved);
}

}  // namespace
}  // namespace skw
