// The skill statistics window opened as the user opens it: a right press on a
// skill picture of the Necromancer's window and "Skill Stats" from its menu.
// Its sheets, the column of the skill's current level, the fifteen tree codes,
// re-opening, closing by Esc and by its label, and the close label's hover.

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QLabel>
#include <QPointer>

#include "rules/core/misc_state.h"
#include "rules/core/tree_codes.h"
#include "rules/menu_form.h"
#include "skilltree/skill_stats_form.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/fakes.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/twips.h"

namespace skw::testing {
namespace {

// Opens the skill statistics window and compares its captions, colours, geometry and closing
// behaviour with tables written out here. A test gets there in one of two ways: by a right press
// and a menu pick on the Necromancer's window, which sets the chosen tree, skill and level, or by
// setting those three in misc() and calling the menu command directly. The command lowers the
// level by one, marks that column and fills in the sheet for the tree code. Since the lowered
// level stays in misc(), the way a test opens the window matters when it opens it twice.
constexpr std::uint32_t kPale = ui::kPaleGold;
// Red sits in the high byte: 255, 128 and 0 give FF, 80 and 00.
constexpr std::uint32_t kOrange = 0xFF8000;  // RGB(255,128,0)
constexpr std::uint32_t kHover = 0xBF8531;   // RGB(191,133,49)

// In these three arrays the index is the row, counted from 0. Row 2, for instance, is
// lbl_StatTitle3 with the values in lbl_StatC and the level numbers in lbl_SkillLevelC.
constexpr const char* kTitles[4] = {"lbl_StatTitle1", "lbl_StatTitle2", "lbl_StatTitle3", "lbl_StatTitle4"};
constexpr const char* kValues[4] = {"lbl_StatA", "lbl_StatB", "lbl_StatC", "lbl_StatD"};
constexpr const char* kLevels[4] = {"lbl_SkillLevelA", "lbl_SkillLevelB", "lbl_SkillLevelC", "lbl_SkillLevelD"};

// A row written as the tables print it: "2.0 | 2.6 | ...", 20 texts; an
// empty text between two bars is an empty cell.
std::vector<std::string> cells(std::string_view row) {
    // For "2.0 | 2.6" the first pass finds the bar at 3, keeps "2.0" and drops 3 + 3 characters,
    // which leaves "2.6" for the last pass. A text without a bar gives one cell, and an empty text
    // gives one empty cell, so the result is never empty.
    std::vector<std::string> out;
    for (;;) {
        const auto bar = row.find(" | ");
        out.emplace_back(row.substr(0, bar));
        // Must come before the prefix is removed: when no bar is left, bar is npos and adding 3 to
        // it would wrap round.
        if (bar == std::string_view::npos) break;
        row.remove_prefix(bar + 3);
    }
    return out;
}

// A full row of 20 equal texts, for values that do not change with the skill level.
std::vector<std::string> same(const std::string& text) { return std::vector<std::string>(20, text); }

// Holds the two ways of opening the window and the readers that turn its label arrays into
// vectors, so that a test can compare a whole row or the set of marked columns at once.
class StatsWindowTest : public WindowTest {
protected:
    SkillTreeForm& necro() {
        auto& w = ui::Forms::get<SkillTreeForm>("frm_NecroSkill");
        w.Show();
        return w;
    }

    // A right press on the skill and "Skill Stats" from the menu it opens.
    SkillStatsForm& openFromSkill(SkillTreeForm& w, const char* pictures, int index) {
        // The pick has to be queued before the press, because the menu is answered from this list
        // while the press is being handled.
        fakes->popups->picks.push_back("mnu_SkillInfo");
        rightPress(w.get<ui::Picture>(pictures, index));
        // Shows that the press did open a menu and that the menu took the pick. A pick left over
        // would answer the menu of some later press. It is an EXPECT because gtest's fatal
        // assertions cannot be used in a function that returns a value.
        EXPECT_TRUE(fakes->popups->picks.empty());
        return stats();
    }

    // The command with the popup target set by hand, for trees without a window.
    SkillStatsForm& openFor(const std::string& tree, int skill, int level) {
        // The level is given as the number of points, as a right press would leave it. The command
        // takes one off, so level 3 marks element 2 and level 0 marks nothing.
        misc().SelectedTree = tree;
        misc().SelectedSkill = skill;
        misc().SelectedSkillLevel = level;
        MenuForm::mnu_SkillInfo_Click();
        return stats();
    }

    // Looks the window up by name on every call, so it returns the one that is loaded now. If
    // there is none, or it has another type, an exception ends the test; a reference could not
    // express a missing window.
    static SkillStatsForm& stats() {
        ui::Form* f = ui::Forms::find("frm_SkillStats");
        if (!f) throw std::runtime_error("no statistics window is loaded");
        return dynamic_cast<SkillStatsForm&>(*f);
    }

    static std::string title(const ui::Form& f) { return f.get<ui::Label>("lbl_CurrentSkill").Caption(); }
    static std::string header(const ui::Form& f, int row) { return f.get<ui::Label>(kTitles[row]).Caption(); }
    static std::vector<std::string> row(const ui::Form& f, int r) {
        std::vector<std::string> out;
        for (int i = 0; i < 20; ++i) out.push_back(f.get<ui::Label>(kValues[r], i).Caption());
        return out;
    }

    // The columns whose eight labels are orange; every other label must be
    // pale, and a column is either all orange or all pale.
    static std::vector<int> highlighted(const ui::Form& f) {
        // Every column has 8 labels: a value and a level number in each of the 4 rows. Counting
        // the orange ones gives 8 for a marked column and 0 for a plain one; any count between
        // means that the marking missed a label, and this is reported instead of being returned.
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) {
            int orange = 0;
            for (int r = 0; r < 4; ++r) {
                for (const char* array : {kValues[r], kLevels[r]}) {
                    const std::uint32_t c = f.get<ui::Label>(array, i).ForeColor();
                    EXPECT_TRUE(c == kPale || c == kOrange) << array << "(" << i << ") has colour " << std::hex << c;
                    // The comparison yields 0 or 1, so this counts the orange labels of the
                    // column.
                    orange += c == kOrange;
                }
            }
            EXPECT_TRUE(orange == 0 || orange == 8) << "column " << i << " is partly marked";
            if (orange == 8) out.push_back(i);
        }
        return out;
    }

    // Compares with the captions the window has before any sheet is written. If they are all still
    // there, no procedure has touched the title, a header or a value.
    static void expectInitialCaptions(const ui::Form& f) {
        EXPECT_EQ(title(f), "Current Skill:");
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(header(f, r), "Stat Title " + std::to_string(r + 1));
            EXPECT_EQ(row(f, r), same("Label 1")) << "row " << r + 1;
        }
    }
};

// ---- the sheets of the three Necromancer trees, through the right press ----

struct SheetCase {
    // The name of the control array that is pressed. It is not the tree code: the pictures are
    // img_NecroBonePoison where the code is NecroBone.
    const char* pictures;
    int index;
    const char* title;
    const char* headers[4];
    const char* rows[4];  // all 20 texts, or one text meaning "at every level"
};

// A single text is repeated for all 20 levels, so "100" stands for 20 cells of "100" and "" for 20
// empty ones. A longer row is returned as it was written, so a table row with 19 or 21 cells fails
// the comparison by its length.
std::vector<std::string> expectedRow(const char* text) {
    const std::vector<std::string> c = cells(text);
    return c.size() == 1 ? same(c[0]) : c;
}

// clang-format off
const SheetCase kNecroSheets[] = {
    {"img_NecroCurse", 0, "Current Skill: Amplify Damage",
     {"Radius (Yards)", "Duration (In Seconds)", "Damage Returned (%)", "Mana Cost"},
     {"2.0 | 2.6 | 3.3 | 4.0 | 4.6 | 5.3 | 6.0 | 6.6 | 7.3 | 8.0 | 8.6 | 9.3 | 10.0 | 10.6 | 11.3 | 12.0 | 12.6 | 13.3 | 14.0 | 14.6",
      "8 | 11 | 14 | 17 | 20 | 23 | 26 | 29 | 32 | 35 | 38 | 41 | 44 | 47 | 50 | 53 | 56 | 59 | 62 | 65", "100", "4"}},
    {"img_NecroCurse", 9, "Current Skill: Lower Resist",
     {"Duration (In Seconds)", "Resist All Reduced (%)", "Radius (Yards)", "Mana Cost"},
     {"20 | 22 | 24 | 26 | 28 | 30 | 32 | 34 | 36 | 38 | 40 | 42 | 44 | 46 | 48 | 50 | 52 | 54 | 56 | 58",
      "31 | 37 | 40 | 44 | 47 | 49 | 51 | 52 | 54 | 55 | 56 | 57 | 58 | 59 | 60 | 61 | 61 | 61 | 62 | 62",
      "4.6 | 5.3 | 6.0 | 6.6 | 7.3 | 8.0 | 8.6 | 9.3 | 10.0 | 10.6 | 11.3 | 12.0 | 12.6 | 13.3 | 14.0 | 14.6 | 15.3 | 16.0 | 16.6 | 17.3",
      "22"}},
    {"img_NecroBonePoison", 0, "Current Skill: Teeth", {"Number of Teeth", "Mana Cost", "Damage", "Not Used"},
     {"2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | 11 | 12 | 13 | 14 | 15 | 16 | 17 | 18 | 19 | 20 | 21",
      "3 | 3.5 | 4 | 4.5 | 5 | 5.5 | 6 | 6.5 | 7 | 7.5 | 8 | 8.5 | 9 | 9.5 | 10 | 10.5 | 11 | 11.5 | 12 | 12",
      "2- 4 | 3- 5 | 4- 6 | 5- 7 | 6- 8 | 7- 9 | 8- 10 | 9- 11 | 10- 12 | 11- 13 | 12- 14 | 13- 15 | 14- 16 | 15- 17 | 16- 18 | 17- 19 | 18- 20 | 19- 21 | 20- 22 | 21- 23",
      ""}},
    {"img_NecroBonePoison", 1, "Current Skill: Bone Armor", {"Damage Shield", "Mana Cost", "Not Used", "Not Used"},
     {"20 | 30 | 40 | 50 | 60 | 70 | 80 | 90 | 100 | 110 | 120 | 130 | 140 | 150 | 160 | 170 | 180 | 190 | 200 | 210",
      "11 | 12 | 13 | 14 | 15 | 16 | 17 | 18 | 19 | 20 | 21 | 22 | 23 | 24 | 25 | 26 | 27 | 28 | 29 | 30", "", ""}},
    {"img_NecroBonePoison", 7, "Current Skill: Bone Prison", {"Hit Points", "Mana Cost", "Not Used", "Not Used"},
     {"19 | 23 | 28 | 33 | 38 | 42 | 47 | 52 | 57 | 61 | 66 | 71 | 76 | 80 | 85 | 90 | 95 | 99 | 104 | 109",
      "27 | 25 | 23 | 21 | 19 | 17 | 15 | 13 | 11 | 9 | 7 | 5 | 3 | 1 | 1 | 1 | 1 | 1 | 1 | 1", "", ""}},
    {"img_NecroSummon", 0, "Current Skill: Skeleton Mastery (Passive)",
     {"Skeleton Hit Points", "Skeleton Damage", "Monster Hit Points (%)", "Monster Damage (%)"},
     {"7 | 14 | 21 | 28 | 35 | 42 | 49 | 56 | 63 | 70 | 77 | 84 | 91 | 98 | 105 | 112 | 119 | 126 | 133 | 140",
      "2 | 4 | 6 | 8 | 10 | 12 | 14 | 16 | 18 | 20 | 22 | 24 | 26 | 28 | 30 | 32 | 34 | 36 | 38 | 40",
      "7 | 14 | 21 | 28 | 35 | 42 | 49 | 56 | 63 | 70 | 77 | 84 | 91 | 98 | 105 | 112 | 119 | 126 | 133 | 140",
      "2 | 4 | 6 | 8 | 10 | 12 | 14 | 16 | 18 | 20 | 22 | 24 | 26 | 28 | 30 | 32 | 34 | 36 | 38 | 40"}},
    {"img_NecroSummon", 4, "Current Skill: Skeletal Mage", {"Number of Mages", "Mana Cost", "Not Used", "Not Used"},
     {"1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | 11 | 12 | 13 | 14 | 15 | 16 | 17 | 18 | 19 | 20",
      "8 | 9 | 10 | 11 | 12 | 13 | 14 | 15 | 16 | 17 | 18 | 19 | 20 | 21 | 22 | 23 | 24 | 25 | 26 | 27", "", ""}},
    {"img_NecroSummon", 6, "Current Skill: Summon Resistance (Passive)",
     {"Resist All (%)", "Not Used", "Not Used", "Not Used"},
     {"28 | 34 | 39 | 44 | 47 | 50 | 52 | 54 | 56 | 57 | 59 | 60 | 61 | 62 | 62 | 64 | 64 | 65 | 65 | 66", "", "", ""}},
    {"img_NecroSummon", 7, "Current Skill: Iron Golem", {"Thorns (%)", "Damage", "Mana Cost", "Hit Points"},
     {"0 | 150 | 165 | 180 | 195 | 210 | 225 | 240 | 255 | 270 | 285 | 300 | 315 | 330 | 345 | 360 | 375 | 390 | 405 | 420",
      "7- 19", "35", "367"}},
    {"img_NecroSummon", 9, "Current Skill: Revive",
     {"Number of Monster", "% of Monsters Health", "Mana Cost ", "Duration (In Seconds)"},
     {"1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | 11 | 12 | 13 | 14 | 15 | 16 | 17 | 18 | 19 | 20", "200", "45", "180"}},
};
// clang-format on

TEST_F(StatsWindowTest, RightPressAndSkillStatsShowTheSheetOfThePressedSkill) {
    // One class window serves all the cases, while the statistics window is replaced at each
    // press. The captions must therefore be right whichever sheet was shown before.
    SkillTreeForm& w = necro();
    for (const SheetCase& c : kNecroSheets) {
        SCOPED_TRACE(std::string(c.pictures) + "(" + std::to_string(c.index) + ")");
        SkillStatsForm& s = openFromSkill(w, c.pictures, c.index);
        EXPECT_EQ(title(s), c.title);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(header(s, r), c.headers[r]) << "row " << r + 1;
            EXPECT_EQ(row(s, r), expectedRow(c.rows[r])) << "row " << r + 1;
        }
    }
}

// The level numbers belong to the window and not to a sheet. One skill from each tree is enough to
// show that writing a sheet leaves all 80 of them alone.
TEST_F(StatsWindowTest, LevelNumbersReadOneToTwentyAndNoSheetChangesThem) {
    SkillTreeForm& w = necro();
    for (const char* pictures : {"img_NecroCurse", "img_NecroBonePoison", "img_NecroSummon"}) {
        SkillStatsForm& s = openFromSkill(w, pictures, 3);
        for (int r = 0; r < 4; ++r)
            for (int i = 0; i < 20; ++i) EXPECT_EQ(s.get<ui::Label>(kLevels[r], i).Caption(), std::to_string(i + 1));
    }
}

// ---- the column of the skill's current level ----

struct HighlightCase {
    // The points as the class window shows them, against the columns expected to be orange,
    // counted from 0. So 11 points give column 10, while 0 points give -1 and 21 give 20, both
    // outside the 20 columns, and nothing is marked.
    int points;
    std::vector<int> columns;
};

TEST_F(StatsWindowTest, TheColumnOfTheSkillsPointsIsOrangeInAllFourRows) {
    // clang-format off
    const HighlightCase cases[] = {
        {0, {}}, {1, {0}}, {2, {1}}, {11, {10}}, {19, {18}}, {20, {19}},
        {21, {}},  // more than a class window allows: a damaged plan file
        {25, {}},
    };
    // clang-format on
    SkillTreeForm& w = necro();
    for (const HighlightCase& c : cases) {
        SCOPED_TRACE("points " + std::to_string(c.points));
        // Sets the label directly, because the table also holds counts that a class window does
        // not allow.
        w.get<ui::Label>("lbl_NecroCurse", 9).setCaption(std::to_string(c.points));
        SkillStatsForm& s = openFromSkill(w, "img_NecroCurse", 9);
        EXPECT_EQ(highlighted(s), c.columns);
        // The lowered value is kept even when it fits no column: -1 for no points and 24 for 25
        // points.
        EXPECT_EQ(misc().SelectedSkillLevel, c.points - 1);
        // The sheet is written over a marked column as over any other.
        EXPECT_EQ(title(s), "Current Skill: Lower Resist");
        // Element 16 is level 17, and its 61 must stand there for every number of points, also for
        // those that mark no column at all.
        EXPECT_EQ(s.get<ui::Label>("lbl_StatB", 16).Caption(), "61");
    }
}

// Reaches the level by real clicks instead of a written caption. Three points in Teeth mark
// element 2, whose level label reads 3 and whose damage is the third cell of the sheet, "4- 6".
TEST_F(StatsWindowTest, PointsSpentByClicksMarkTheirColumn) {
    SkillTreeForm& w = necro();
    for (int i = 0; i < 3; ++i) click(w.get<ui::Picture>("img_NecroBonePoison", 0));
    ASSERT_EQ(w.get<ui::Label>("lbl_NecroBonePoison", 0).Caption(), "3");
    SkillStatsForm& s = openFromSkill(w, "img_NecroBonePoison", 0);
    EXPECT_EQ(highlighted(s), std::vector<int>{2});
    EXPECT_EQ(s.get<ui::Label>("lbl_SkillLevelA", 2).Caption(), "3");
    EXPECT_EQ(s.get<ui::Label>("lbl_StatC", 2).Caption(), "4- 6");
}

// The column is chosen when the window opens. A second point changes the class window's label to
// 2, but the statistics window stays the same object and keeps element 0 marked until it is opened
// again.
TEST_F(StatsWindowTest, TheOpenWindowKeepsItsColumnWhilePointsAreAdded) {
    SkillTreeForm& w = necro();
    click(w.get<ui::Picture>("img_NecroBonePoison", 0));
    SkillStatsForm& s = openFromSkill(w, "img_NecroBonePoison", 0);
    click(w.get<ui::Picture>("img_NecroBonePoison", 0));
    ASSERT_EQ(w.get<ui::Label>("lbl_NecroBonePoison", 0).Caption(), "2");
    EXPECT_EQ(ui::Forms::find("frm_SkillStats"), &s);
    EXPECT_EQ(highlighted(s), std::vector<int>{0});
}

// ---- opening again ----

TEST_F(StatsWindowTest, OpeningAgainReplacesTheWindowWithOneForTheSkillPressedLast) {
    SkillTreeForm& w = necro();
    w.get<ui::Label>("lbl_NecroCurse", 0).setCaption("4");
    w.get<ui::Label>("lbl_NecroSummon", 1).setCaption("12");
    // A QPointer turns null when its object is destroyed, so the test can ask after the first
    // window without touching freed memory.
    QPointer<SkillStatsForm> first = &openFromSkill(w, "img_NecroCurse", 0);
    ASSERT_EQ(highlighted(*first), std::vector<int>{3});

    SkillStatsForm& second = openFromSkill(w, "img_NecroSummon", 1);
    // Closed forms are deleted later, through the event queue. Without this call the first window
    // could still exist at the next check.
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    int statsWindows = 0;
    // Counts by form name, so that a second statistics window left loaded behind the new one would
    // be noticed.
    for (ui::Form* f : ui::Forms::loaded()) statsWindows += f->formName() == "frm_SkillStats";
    EXPECT_EQ(statsWindows, 1);
    EXPECT_TRUE(second.isVisible());
    EXPECT_EQ(title(second), "Current Skill: Raise Skeleton");
    EXPECT_EQ(header(second, 0), "Number Of Skeletons");
    EXPECT_EQ(highlighted(second), std::vector<int>{11});
}

// Every right press takes the level from the skill's label again: 6 points become 5 both times.
// Compare the next test, where the press is left out.
TEST_F(StatsWindowTest, OpeningTwiceForTheSameSkillMarksTheSameColumn) {
    SkillTreeForm& w = necro();
    w.get<ui::Label>("lbl_NecroBonePoison", 5).setCaption("6");
    EXPECT_EQ(highlighted(openFromSkill(w, "img_NecroBonePoison", 5)), std::vector<int>{5});
    EXPECT_EQ(highlighted(openFromSkill(w, "img_NecroBonePoison", 5)), std::vector<int>{5});
    EXPECT_EQ(misc().SelectedSkillLevel, 5);
}

TEST_F(StatsWindowTest, WithoutAFreshRightPressEachOpeningLowersTheLevelAgain) {
    // The command alone re-reads the lowered value: the column moves left.
    SkillStatsForm& first = openFor("NecroCurse", 3, 5);
    // Level 5 was lowered to 4 by the first opening. The next call starts from that 4, makes it 3,
    // and marks one column further left.
    EXPECT_EQ(highlighted(first), std::vector<int>{4});
    MenuForm::mnu_SkillInfo_Click();
    EXPECT_EQ(highlighted(stats()), std::vector<int>{3});
    EXPECT_EQ(misc().SelectedSkillLevel, 3);
}

// ---- the fifteen tree codes ----

struct CodeCase {
    // The code as it is stored in misc().SelectedTree, matched letter for letter.
    const char* code;
    const char* titleOfSkill2;  // null: the class has no sheets, nothing is written
};

// The number of cases is compared with treeCodes() first, so a code added there has to get a case
// here too.
TEST_F(StatsWindowTest, EveryTreeCodeSelectsItsOwnTreesSheets) {
    // clang-format off
    const CodeCase cases[] = {
        {"NecroCurse", "Current Skill: Weaken"},
        {"NecroBone", "Current Skill: Poison Dagger"},
        {"NecroSummon", "Current Skill: Clay Golem"},
        {"BarBarCM", "Current Skill: Mace Mastery (Passive)"},
        {"BarBarWC", "Current Skill: Taunt"},
        {"BarBarCS", "Current Skill: Double Swing"},
        {"AmazonJS", "Current Skill: Poison Javelin"},
        {"AmazonPM", "Current Skill: Dodge (Passive)"},
        {"AmazonBC", "Current Skill: Cold Arrow"},
        {"SorcCold", "Current Skill: Frost Nova"},
        {"SorcLight", "Current Skill: Telekinesis"},
        {"SorcFire", "Current Skill: Inferno"},
        {"PaladinDef", "Current Skill: Defiance"},
        {"PaladinOff", "Current Skill: Thorns"},
        {"PaladinCom", "Current Skill: Holy Bolt"},
    };
    // clang-format on
    ASSERT_EQ(std::size(cases), treeCodes().size());
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.code);
        // Skill index 2 is asked for in every tree, so each code must lead to a different title.
        // Level 3 marks element 2.
        SkillStatsForm& s = openFor(c.code, 2, 3);
        EXPECT_EQ(highlighted(s), std::vector<int>{2});
        if (c.titleOfSkill2) {
            EXPECT_EQ(title(s), c.titleOfSkill2);
            // Shows that the headers were written as well and not the title alone.
            EXPECT_NE(header(s, 0), "Stat Title 1");
        } else {
            expectInitialCaptions(s);
        }
    }
}

// The table holds the procedures by name, so a misspelt name would still compile. The lookup must
// find each of them and return null for a name that is not registered.
TEST_F(StatsWindowTest, EachTreeCodeNamesAProcedureThatExists) {
    for (const TreeCodeInfo& t : treeCodes()) EXPECT_NE(statsProcedure(t.statsProcedure), nullptr) << t.code;
    EXPECT_EQ(statsProcedure("ShowNecromancerStats"), nullptr);
}

// The codes are compared exactly: another case, a trailing space, a shortened code or the name
// from the picture arrays selects no sheet. Marking the column does not depend on the code, so
// level 7 still marks element 6 and the window is still shown.
TEST_F(StatsWindowTest, AnUnknownTreeCodeKeepsTheInitialCaptionsButStillMarksTheColumn) {
    for (const char* code : {"", "necrocurse", "NecroCurse ", "Necro", "NecroBonePoison", "Amazon", "BarbarCM"}) {
        SCOPED_TRACE(std::string("code \"") + code + "\"");
        SkillStatsForm& s = openFor(code, 0, 7);
        expectInitialCaptions(s);
        EXPECT_EQ(highlighted(s), std::vector<int>{6});
        EXPECT_TRUE(s.isVisible());
    }
}

// The trees tried here have skills 0 to 9. The values lie just below and just above that range,
// with the largest 16-bit number as the extreme. None may write a caption, while the column for
// level 1 is marked as usual.
TEST_F(StatsWindowTest, ASkillIndexOutsideTheTreeWritesNothing) {
    for (const char* code : {"NecroCurse", "NecroBone", "NecroSummon", "AmazonJS", "AmazonPM", "AmazonBC"}) {
        for (int skill : {-1, 10, 32767}) {
            SCOPED_TRACE(std::string(code) + " skill " + std::to_string(skill));
            SkillStatsForm& s = openFor(code, skill, 1);
            expectInitialCaptions(s);
            EXPECT_EQ(highlighted(s), std::vector<int>{0});
        }
    }
}

TEST_F(StatsWindowTest, AProcedureCalledWithAnIndexOutsideTheTreeLeavesTheSheetAsItIs) {
    SkillStatsForm& s = openFor("NecroSummon", 9, 0);
    // The procedures read the skill from misc() when they are called, so changing it here is
    // enough to send them an index past the end. The Revive sheet must remain whole, down to the
    // trailing blank in its third header.
    misc().SelectedSkill = 10;
    ShowNecroCurseStats();
    ShowAmazonBCStats();
    EXPECT_EQ(title(s), "Current Skill: Revive");
    EXPECT_EQ(header(s, 2), "Mana Cost ");
}

// Calls the sheet procedure without the menu command. The captions change to Bone Armor, but the
// marked column stays where the opening put it, at 4 - 1 = 3, so the colours are not the
// procedure's work.
TEST_F(StatsWindowTest, AProcedureOverwritesTheCaptionsButNotTheColours) {
    SkillStatsForm& s = openFor("NecroSummon", 9, 4);
    misc().SelectedSkill = 1;
    ShowNecroBonePoisonStats();
    EXPECT_EQ(title(s), "Current Skill: Bone Armor");
    // Revive had 180 in every cell of this row. Bone Armor does not use it, so the procedure has
    // to write empty texts, or the old numbers would remain.
    EXPECT_EQ(row(s, 3), same(""));
    EXPECT_EQ(highlighted(s), std::vector<int>{3});
}

// ---- the Amazon's sheets, through the dispatch ----

struct AmazonCase {
    // One row of one sheet. A skill with several rows worth checking appears once for each of
    // them.
    const char* code;
    int skill;
    const char* title;
    int row;  // 0 to 3
    const char* header;
    const char* values;
};

TEST_F(StatsWindowTest, AmazonSheetsAreShownForHerTreeCodes) {
    // clang-format off
    const AmazonCase cases[] = {
        {"AmazonBC", 0, "Current Skill: Magic Arrow", 1, "",
         "1.5 | 1.3 | 1.2 | 1.1 | 1.0 | 0.8 | 0.7 | 0.6 | 0.5 | 0.3 | 0.2 | 0.1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0"},
        {"AmazonBC", 0, "Current Skill: Magic Arrow", 0, "Damage",
         "0 | +1 | +2 | +3 | +4 | +5 | +6 | +7 | +8 | +9 | +10 | +11 | +12 | +13 | +14 | +15 | +16 | +17 | +18 | +19"},
        {"AmazonBC", 1, "Current Skill: Fire Arrow", 0, "Fire Damage",
         "1- 4 | 3- 6 | 5- 8 | 7- 10 | 9- 12 | 11- 14 | 13- 16 | 15- 18 | 17- 20 | 19- 22 | 21- 24 | 23- 26 | 25- 28 | "
         "27- 30 | 29- 32 | 31- 34 | 33- 36 | 35- 38 | 37- 40 | 39- 42"},
        {"AmazonBC", 3, "Current Skill: Multiple Shot", 0, "Number of Arrows",
         "2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | 11 | 12 | 13 | 14 | 15 | 16 | 17 | 18 | 19 | 20 | 21"},
        {"AmazonBC", 6, "Current Skill: Guided Arrow", 1, "Mana Cost",
         "8.0 | 7.7 | 7.5 | 7.2 | 7.0 | 6.7 | 6.5 | 6.3 | 6.0 | 5.7 | 5.5 | 5.3 | 5.0 | 4.7 | 4.5 | 4.3 | 4.0 | 3.7 | 3.5 | 3.2"},
        {"AmazonPM", 0, "Current Skill: Inner Sight", 2, "Radius (Yards)", "13.3"},
        {"AmazonPM", 6, "Current Skill: Decoy", 1, "Mana Cost",
         "19 | 18 | 17 | 16 | 16 | 15 | 14 | 13 | 13 | 12 | 11.5 | 10.7 | 10 | 9.2 | 8.5 | 7.7 | 7 | 6.2 | 5.5 | 4.7"},
        {"AmazonPM", 6, "Current Skill: Decoy", 3, "Not Used", ""},
        {"AmazonJS", 0, "Current Skill: Jab", 0, "Attack Rating Bonus",
         "10 | 15 | 20 | 25 | 30 | 35 | 40 | 45 | 50 | 55 | 60 | 65 | 70 | 75 | 80 | 85 | 90 | 95 | 100 | 105"},
        {"AmazonJS", 0, "Current Skill: Jab", 1, "Damage (%)",
         "-15 | -12 | -9 | -6 | -2 | 0 | +3 | +6 | +9 | +12 | +15 | +18 | +21 | +24 | +27 | +30 | +33 | +36 | +39 | +42"},
    };
    // clang-format on
    for (const AmazonCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.skill) + " row " + std::to_string(c.row + 1));
        // Level 20 marks element 19, the last column, so the upper end of the range is tried with
        // every sheet.
        SkillStatsForm& s = openFor(c.code, c.skill, 20);
        EXPECT_EQ(title(s), c.title);
        EXPECT_EQ(header(s, c.row), c.header);
        // The texts are compared as printed and not as numbers, so signs, blanks and decimals
        // count: "+1" is not "1", and "11.5" may stand next to "10.7".
        EXPECT_EQ(row(s, c.row), expectedRow(c.values));
        EXPECT_EQ(highlighted(s), std::vector<int>{19});
    }
}

// ---- closing ----

TEST_F(StatsWindowTest, EscClosesTheWindowAndOtherKeysDoNot) {
    SkillTreeForm& w = necro();
    // Held by a QPointer because the window is destroyed within the test and must be seen to go.
    QPointer<SkillStatsForm> s = &openFromSkill(w, "img_NecroCurse", 0);
    key(s.data(), Qt::Key_A, "a");
    key(s.data(), Qt::Key_Return, "\r");
    key(s.data(), Qt::Key_Space, " ");
    key(s.data(), Qt::Key_Backspace, "\b");
    // Has to stop the test if one of the other keys closed the window, since the lines below use
    // it through the pointer.
    ASSERT_TRUE(ui::IsFormLoaded("frm_SkillStats"));
    EXPECT_TRUE(s->isVisible());

    key(s.data(), Qt::Key_Escape, "\x1b");
    // The form counts as unloaded at once, but the object itself goes only when the pending
    // deletes run.
    EXPECT_FALSE(ui::IsFormLoaded("frm_SkillStats"));
    flushDeletes();
    EXPECT_TRUE(s.isNull());
    // The class window stays as it was.
    EXPECT_TRUE(ui::IsFormLoaded("frm_NecroSkill"));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(StatsWindowTest, ClickingCloseWindowClosesIt) {
    SkillTreeForm& w = necro();
    QPointer<SkillStatsForm> s = &openFromSkill(w, "img_NecroSummon", 2);
    EXPECT_EQ(s->get<ui::Label>("Label1").Caption(), "Close Window");
    // The click goes to the label that carries the text. The picture behind it does not close the
    // window, as the next test shows.
    click(s->get<ui::Label>("Label1"));
    EXPECT_FALSE(ui::IsFormLoaded("frm_SkillStats"));
    flushDeletes();
    EXPECT_TRUE(s.isNull());
    // And the command builds a new one afterwards.
    SkillStatsForm& again = openFromSkill(w, "img_NecroSummon", 2);
    // A closed window must leave nothing behind that keeps the command from building another with
    // its sheet filled in.
    EXPECT_EQ(title(again), "Current Skill: Clay Golem");
}

// Image5 is the picture under the "Close Window" label and reaches beyond it on all sides. A click
// on it leaves the window open, as do clicks on a band, a header, a value and a level number.
TEST_F(StatsWindowTest, ClicksElsewhereLeaveTheWindowOpen) {
    SkillTreeForm& w = necro();
    SkillStatsForm& s = openFromSkill(w, "img_NecroSummon", 2);
    for (const char* picture : {"Image5", "Image4"}) click(s.get<ui::Picture>(picture));
    for (const char* label : {"lbl_CurrentSkill", "lbl_StatTitle1"}) click(s.get<ui::Label>(label));
    click(s.get<ui::Label>("lbl_StatA", 0));
    click(s.get<ui::Label>("lbl_SkillLevelD", 19));
    EXPECT_TRUE(ui::IsFormLoaded("frm_SkillStats"));
}

// ---- the close label's hover colour ----

TEST_F(StatsWindowTest, CloseLabelTakesTheHoverColourUntilThePointerReachesTheBackgroundOrTheLastBand) {
    SkillStatsForm& s = openFor("NecroCurse", 0, 0);
    ui::Label& close = s.get<ui::Label>("Label1");
    EXPECT_EQ(close.ForeColor(), kPale);

    hover(close);
    EXPECT_EQ(close.ForeColor(), kHover);
    // Neither the button picture, the first three bands nor any label restores it.
    for (const char* name : {"Image5", "Image1", "Image2", "Image3"}) hover(s.get<ui::Picture>(name));
    hover(s.get<ui::Label>("lbl_StatD", 19));
    hover(s.get<ui::Label>("lbl_CurrentSkill"));
    EXPECT_EQ(close.ForeColor(), kHover);

    // A point left of every control and close to the lower edge, so the move goes to the window
    // and not to a child.
    hoverForm(s, 15, 7600);
    EXPECT_EQ(close.ForeColor(), kPale);

    hover(close);
    hover(s.get<ui::Picture>("Image4"));
    EXPECT_EQ(close.ForeColor(), kPale);
}

TEST_F(StatsWindowTest, ThePointerOverTheTopAndBottomBandsIsOverTheWindowItself) {
    SkillStatsForm& s = openFor("NecroCurse", 0, 0);
    // childAt returns the topmost child widget at a point, or null where the window itself would
    // get the pointer. It takes pixels, hence the conversion from the layout's twips.
    auto at = [&s](int xTwips, int yTwips) { return s.childAt(ui::px(xTwips), ui::px(yTwips)); };
    // Shape2 above the title, Shape1 beside the button: the window's own moves.
    EXPECT_EQ(at(5000, 60), nullptr);
    // Left of the button picture, which starts at 4110, and below the last band, which ends at
    // 5340 + 1665 = 7005. Only Shape1 covers this point.
    EXPECT_EQ(at(1000, 7600), nullptr);
    // A header frame lies over its band picture, which takes the pointer.
    EXPECT_EQ(at(760, 600), s.get<ui::Picture>("Image1").widget());
}

// ---- the window itself ----

TEST_F(StatsWindowTest, TheWindowIsShownModelessWithoutAnOwner) {
    // The class window is opened first, so that there is a form that could have become the owner.
    // The missing parent then shows that none was set.
    SkillTreeForm& w = necro();
    SkillStatsForm& s = openFromSkill(w, "img_NecroCurse", 0);
    EXPECT_TRUE(s.isVisible());
    // The fake keeps a list of what is shown modally; it must stay empty after the press, the menu
    // and the opening.
    EXPECT_TRUE(fakes->modal->shown.empty());
    EXPECT_FALSE(s.isShownModal());
    EXPECT_EQ(s.parentWidget(), nullptr);
    EXPECT_TRUE(s.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(s.Caption(), "Skill Stats");
    EXPECT_EQ(s.WidthTwips(), 10110);
    EXPECT_EQ(s.HeightTwips(), 7695);
    EXPECT_EQ(s.palette().color(QPalette::Window), QColor(168, 143, 121));
}

TEST_F(StatsWindowTest, LabelsLieWhereTheLayoutPutsThem) {
    // The positions are listed one by one because their steps are not even. The columns advance by
    // 450 or 465 twips, and the first gap between the level rows is 1680 where the others are
    // 1665.
    const int levelLefts[20] = {615,  1065, 1530, 1980, 2445, 2895, 3345, 3810, 4260, 4725,
                                5175, 5625, 6090, 6540, 7005, 7455, 7905, 8370, 8820, 9285};
    const int levelTops[4] = {945, 2625, 4290, 5955};
    const int valueTops[4] = {1215, 2880, 4545, 6210};
    const int titleTops[4] = {465, 2115, 3750, 5415};
    const int frameTops[4] = {435, 2085, 3720, 5385};
    // The bands are 1665 high and start 1665 apart, so each begins exactly where the one above it
    // ends.
    const int bandTops[4] = {345, 2010, 3675, 5340};
    SkillStatsForm& s = openFor("", 0, 0);
    auto place = [](const ui::Control& c) { return std::vector<int>{c.Left(), c.Top(), c.Width(), c.Height()}; };
    using V = std::vector<int>;
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < 20; ++i) {
            // The extra parentheses keep the commas inside the braces from being read as separate
            // macro arguments.
            EXPECT_EQ(place(s.get<ui::Label>(kLevels[r], i)), (V{levelLefts[i], levelTops[r], 210, 195}));
            // A value label is wider than the level number above it, 405 against 210, and starts
            // 90 further left, so the two share nearly the same centre: 112 and 105 from the
            // number's left edge.
            EXPECT_EQ(place(s.get<ui::Label>(kValues[r], i)), (V{levelLefts[i] - 90, valueTops[r], 405, 390}));
        }
        EXPECT_EQ(place(s.get<ui::Label>(kTitles[r])), (V{840, titleTops[r], 3480, 210}));
        EXPECT_EQ(place(s.get<ui::Shape>("sh_Stat" + std::to_string(r + 1))), (V{750, frameTops[r], 3645, 270}));
        EXPECT_EQ(place(s.get<ui::Picture>("Image" + std::to_string(r + 1))), (V{30, bandTops[r], 10050, 1665}));
    }
    EXPECT_EQ(place(s.get<ui::Label>("lbl_CurrentSkill")), (V{60, 135, 10005, 315}));
    EXPECT_EQ(place(s.get<ui::Shape>("Shape2")), (V{30, 30, 10050, 900}));
    EXPECT_EQ(place(s.get<ui::Shape>("Shape1")), (V{30, 6765, 10050, 900}));
    EXPECT_EQ(place(s.get<ui::Picture>("Image5")), (V{4110, 6990, 2250, 540}));
    EXPECT_EQ(place(s.get<ui::Label>("Label1")), (V{4185, 7140, 2040, 270}));
    // The value labels are not there twice: element 20 does not exist.
    EXPECT_EQ(s.control("lbl_StatA", 20), nullptr);
    EXPECT_EQ(s.control("lbl_SkillLevelD", 20), nullptr);
}

// The labels must not fill their background, or they would hide the band pictures. They must also
// lie above the bands, or the pointer would reach the picture instead of the text.
TEST_F(StatsWindowTest, LabelsAreTransparentAndOverTheBandPictures) {
    SkillStatsForm& s = openFor("", 0, 0);
    for (const char* name : {"lbl_CurrentSkill", "lbl_StatTitle1", "lbl_StatTitle4", "Label1"}) {
        const ui::Label& l = s.get<ui::Label>(name);
        EXPECT_EQ(l.ForeColor(), kPale) << name;
        EXPECT_FALSE(l.widget()->autoFillBackground()) << name;
    }
    // A label is reached before the band behind it.
    const ui::Label& value = s.get<ui::Label>("lbl_StatC", 7);
    // The middle of the label is used, a point that the band picture behind it covers too, so the
    // answer depends on which of them lies on top.
    const QPoint centre = value.widget()->geometry().center();
    EXPECT_EQ(s.childAt(centre), value.widget());
    const ui::Label& close = s.get<ui::Label>("Label1");
    EXPECT_EQ(s.childAt(close.widget()->geometry().center()), close.widget());
    // Alignment is a set of flags that may hold a vertical part as well, so the horizontal one is
    // picked out with & and not compared for equality. Row headers are set to the left, while the
    // title, the numbers and the close label are centred.
    EXPECT_TRUE(s.get<ui::Label>("lbl_CurrentSkill").qlabel()->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(close.qlabel()->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(s.get<ui::Label>("lbl_StatTitle2").qlabel()->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(s.get<ui::Label>("lbl_StatA", 0).qlabel()->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(s.get<ui::Label>("lbl_SkillLevelB", 5).qlabel()->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(s.get<ui::Label>("lbl_CurrentSkill").qlabel()->font().bold());
    EXPECT_TRUE(close.qlabel()->font().bold());
}

}  // namespace
}  // namespace skw::testing
