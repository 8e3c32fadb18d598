// The Barbarian's class window, driven as a user would: his controls, the
// empty plan his window always opens on, every refusal of his trees, each
// kind of history line and its undo (Leap Attack before Leap), RESET, leaving
// for the start window, random spending, the hover texts, his statistics
// through the right-click menu, and a plan saved and read back.

#include <QImage>

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "rules/core/class_window_style.h"
#include "files/plan_io.h"
#include "rules/attribute_form.h"
#include "rules/core/misc_state.h"
#include "rules/menu_form.h"
#include "skilltree/skill_stats_form.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/class_window_fixture.h"
#include "tests/windows/fakes.h"
#include "ui/twips.h"

namespace skw {
namespace {

using testing::bytesOf;
using testing::click;
using testing::fixedDraws;
using testing::hover;
using testing::hoverForm;
using testing::lines;
using testing::Placed;
using testing::expectPlaced;
using testing::press;
using testing::RandomCase;
using testing::rightPress;

constexpr int CM = 1, WC = 2, CS = 3;
constexpr const char* kWindow = "frm_BarbarianSkill";
constexpr const char* kHint = "Right click for reserve options and skill stats.";
constexpr const char* kNeeds = "Not available yet, you must have at least one skill point in ";

// His window's load empties the plan. Every case here leaves for a stand-in
// start window, which notes what was still loaded when it was shown.
class BarbarianWindow : public testing::ClassWindowTest<"frm_BarbarianSkill", "Barbarian"> {
protected:
    void SetUp() override {
        ClassWindowTest::SetUp();
        ui::Forms::registerFactory("frm_MainSelect", [] { return std::make_unique<StartStandIn>(); });
    }
    static const char* nameOf(int tree, int i) { return win().classDef().trees[tree - 1]->skills[i].name; }
};

const std::vector<std::string> kBaseValues = {"30", "20", "25", "10"};

// ---------------------------------------------------------------------------
// The window as it opens.

TEST_F(BarbarianWindow, ControlsStandWhereHisTableSays) {
    const Placed table[] = {
        {"Shape6", -15, 315, 10155, 675, nullptr, true},
        {"Shape5", -105, 1125, 10155, 675, nullptr, true},
        {"Shape4", -105, 1935, 10155, 675, nullptr, true},
        {"Shape3", -90, 2775, 10155, 675, nullptr, true},
        {"Shape2", -105, 3630, 10155, 675, nullptr, true},
        {"Shape1", -45, 4470, 10155, 675, nullptr, true},
        {"Image10", -90, 5595, 12165, 3345, nullptr, true},
        {"img_MenuBack", 9555, -15, 2400, 5235, nullptr, true},
        {"lb_SkillsPerLevel", 510, 6000, 3765, 2550, nullptr, true},
        {"lbl_Description", 4410, 6000, 7215, 2520, "", true},
        {"lbl_UnAvail", 30, 5505, 11925, 255, "", false},
        {"lbl_Char", 1140, 5265, 2175, 285, "Barbarian", true},
        {"lbl_CharLevel", 3300, 5340, 1845, 210, nullptr, true},
        {"lbl_SkillLevel", 5235, 5340, 1845, 210, nullptr, false},
        {"lbl_Reserved", 7275, 5340, 2055, 210, nullptr, true},
        {"img_NewAtts", 10095, 5235, 510, 510, nullptr, false},
        {"lbl_NewAttributes", 10665, 5310, 1170, 390, "New Attributes", false},
        {"lbl_Notice", 450, 8775, 11100, 420, nullptr, true},
        {"lbl_Level1", 0, 570, 1440, 240, "[  Level 1  ]", true},
        {"lbl_Level6", 0, 1380, 1440, 240, "[  Level 6  ]", true},
        {"lbl_Level12", 0, 2175, 1440, 240, "[  Level 12  ]", true},
        {"lbl_Level18", 0, 3000, 1440, 240, "[  Level 18  ]", true},
        {"lbl_Level24", 0, 3885, 1515, 240, "[  Level 24  ]", true},
        {"lbl_Level30", 0, 4695, 1515, 240, "[  Level 30  ]", true},
        {"lbl_AttributesView", 9795, 960, 1995, 255, "Attributes", true},
        {"lbl_ReserveButton", 9795, 1545, 1995, 255, "Reserve Point", true},
        {"lbl_Save", 9795, 2115, 1995, 255, "SAVE", true},
        {"lbl_Reset", 9795, 2700, 1995, 255, "RESET", true},
        {"lbl_UndoLast", 9795, 3285, 1995, 255, "UNDO LAST", true},
        {"lbl_ChangeClass", 9795, 3855, 1995, 255, "CHANGE CLASS", true},
        {"lbl_Close", 9795, 4440, 1995, 255, "EXIT", true},
        {"lbl_Summon", 1365, -15, 2745, 300, "Combat Masteries", true},
        {"lbl_PB", 4155, 15, 2760, 300, "Warcries", true},
        {"Label1", 6930, 0, 2685, 300, "Combat Skills", true},
        {"sh_Outline", -1000, 370, 580, 595, nullptr, true},
    };
    SkillTreeForm& w = win();
    EXPECT_EQ(w.Caption(), "Vauldrin II Skillwright (Barbarian)");
    EXPECT_EQ(w.WidthTwips(), 12000);
    EXPECT_EQ(w.HeightTwips(), 9000);
    expectPlaced(w, table);
    EXPECT_EQ(w.control("img_ButtonBack"), nullptr);
    EXPECT_TRUE(w.get<ui::Picture>("img_MenuBack").hasPicture());
    EXPECT_TRUE(w.get<ui::Picture>("Image10").hasPicture());
    const std::string noticeText = label("lbl_Notice").Caption();
    EXPECT_EQ(noticeText.rfind("All information is subject to change.", 0), 0u);
    EXPECT_EQ(noticeText, class_style::kNotice);

    // The skill pictures and their points labels, a few of them.
    EXPECT_EQ(pic(CM, 8).Left(), 1575);
    EXPECT_EQ(pic(CM, 8).Top(), 3705);
    EXPECT_EQ(pic(WC, 0).Left(), 4380);
    EXPECT_EQ(pic(CS, 5).Top(), 2850);
    EXPECT_EQ(pic(CS, 5).Width(), 540);
    EXPECT_EQ(pic(CS, 5).Height(), 555);
    EXPECT_EQ(pts(WC, 1).Left(), 6600);
    EXPECT_EQ(pts(WC, 1).Top(), 720);
    EXPECT_EQ(pts(CS, 4).Left(), 9300);
    EXPECT_EQ(pts(CS, 4).Width(), 225);
    EXPECT_EQ(pts(CS, 4).ForeColor(), rgb(168, 143, 121));
    EXPECT_EQ(&w.get<ui::Picture>("img_BarbarianCS", 5), &pic(CS, 5));
    EXPECT_EQ(&w.get<ui::Label>("lbl_BarbarianWC", 3), &pts(WC, 3));
    EXPECT_EQ(pic(CM, 0).ToolTipText(), "Improve sword fighting skill.");
    EXPECT_NE(w.control("Line15"), nullptr);
    EXPECT_NE(w.control("Image8"), nullptr);
    EXPECT_NE(w.control("Image9", 8), nullptr);
}

TEST_F(BarbarianWindow, RowBandsBrightenFromRedBrownToAmber) {
    struct Band {
        int top;
        std::uint32_t colour;
    };
    const Band bands[] = {{315, rgb(66, 1, 0)},    {1125, rgb(77, 15, 0)},  {1935, rgb(91, 33, 1)},
                          {2775, rgb(107, 50, 2)}, {3630, rgb(123, 69, 3)}, {4470, rgb(136, 85, 4)}};
    const QImage image = shown().grab().toImage();
    for (const Band& b : bands) {
        const QColor c = image.pixelColor(ui::px(1000), ui::px(b.top + 90));
        EXPECT_EQ(std::uint32_t(c.rgb() & 0xFFFFFF), b.colour) << "band at " << b.top;
    }
}

TEST_F(BarbarianWindow, OpensOnAnEmptyPlanWithTheDialogHoldingHisBaseValues) {
    SkillTreeForm& w = shown();
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 1");
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserved Points: 0");
    EXPECT_EQ(w.lbl_SkillLevel->Caption(), "Skill Points: 0");
    ASSERT_TRUE(ui::IsFormLoaded(kAttributeFormName));
    const AttributeForm& d = frm_AtrributePoints();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(attributeValues(), kBaseValues);
    EXPECT_EQ(d.lbl_Points->Caption(), "Attribute Points - 0");
    EXPECT_EQ(d.lb_Attributes->ListCount(), 0);
    EXPECT_TRUE(history().empty());
}

TEST_F(BarbarianWindow, OpeningClearsWhatAnEarlierPlanLeftBehind) {
    ui::Forms::unloadAll();
    testing::flushDeletes();
    MiscState& m = misc();
    m.AttributePoints = 15;
    m.AttributesSpent = 4;
    m.DenOfEvilCount = 2;
    m.BookOfSkillCount = 1;
    m.DeathOfIzualCount = 3;
    m.GoldenBirdCount = 2;
    m.RandomGenerating = true;
    m.RandomTrees = "13";
    frm_Menu().mnu_DenOfEvil().setCaption("&Den Of Evil (Hell)");
    frm_Menu().mnu_BookOfSkill().setCaption("&Book Of Skill (Nightmare)");
    frm_Menu().mnu_DeathOfIzual().setCaption("&Death of Izual (Nightmare)");

    SkillTreeForm& w = win();
    EXPECT_EQ(m.AttributePoints, 0);
    EXPECT_EQ(m.AttributesSpent, 0);
    EXPECT_EQ(m.DenOfEvilCount, 0);
    EXPECT_EQ(m.BookOfSkillCount, 0);
    EXPECT_EQ(m.DeathOfIzualCount, 0);
    EXPECT_EQ(m.GoldenBirdCount, 0);
    EXPECT_FALSE(m.RandomGenerating);
    EXPECT_EQ(m.RandomTrees, "13") << "the generator's choices are not the plan's";
    EXPECT_EQ(frm_Menu().mnu_DeathOfIzual().Caption(), "&Death of Izual (Normal)");
    EXPECT_EQ(frm_Menu().mnu_BookOfSkill().Caption(), "&Book of Skill (Normal)");
    EXPECT_EQ(frm_Menu().mnu_DenOfEvil().Caption(), "&Den Of Evil (Normal)");
    EXPECT_FALSE(w.img_NewAtts->Visible());
    EXPECT_FALSE(w.lbl_NewAttributes->Visible());
    for (const char* r : {"lbl_Level6", "lbl_Level12", "lbl_Level18", "lbl_Level24", "lbl_Level30"})
        EXPECT_EQ(label(r).ForeColor(), ui::kWhite) << r;
    EXPECT_EQ(label("lbl_Level1").ForeColor(), ui::kPaleGold);
    EXPECT_EQ(attributeValues(), kBaseValues);
}

// ---------------------------------------------------------------------------
// Refusals.

struct PrereqCase {
    int tree, index;
    std::vector<int> needs;  // in check order
};

TEST_F(BarbarianWindow, EveryPrerequisiteRefusesInItsOrderNamingItsSkill) {
    const std::vector<PrereqCase> cases = {
        {CM, 8, {6}}, {CM, 9, {7}},    {WC, 2, {0}}, {WC, 3, {0}}, {WC, 4, {1}},    {WC, 5, {2}},
        {WC, 6, {3}}, {WC, 7, {4}},    {WC, 8, {5, 6}}, {WC, 9, {6}}, {CS, 2, {0}}, {CS, 3, {0}},
        {CS, 4, {2}}, {CS, 5, {1}},    {CS, 6, {3}}, {CS, 7, {4}},    {CS, 8, {5, 6}}, {CS, 9, {6}},
    };
    for (const PrereqCase& c : cases) {
        SCOPED_TRACE(nameOf(c.tree, c.index));
        fresh();
        misc().LevelUps = 40;
        // Every other skill of the tree holds points: only the named ones count.
        for (int i = 0; i < 10; ++i) {
            bool needed = i == c.index;
            for (int n : c.needs) needed = needed || n == i;
            if (!needed) pts(c.tree, i).setCaption("3");
        }
        for (int n : c.needs) {
            click(pic(c.tree, c.index));
            EXPECT_EQ(notice(), std::string(kNeeds) + nameOf(c.tree, n));
            EXPECT_EQ(pts(c.tree, c.index).Caption(), "0");
            EXPECT_TRUE(history().empty());
            pts(c.tree, n).setCaption("1");
        }
        click(pic(c.tree, c.index));
        EXPECT_EQ(pts(c.tree, c.index).Caption(), "1");
        EXPECT_EQ(lastEntry(), std::string("Clvl 42 Slvl 1: ") + nameOf(c.tree, c.index));
    }
}

TEST_F(BarbarianWindow, SkillsWithoutAPrerequisiteMeetOnlyTheirRowGate) {
    const std::pair<int, int> free[] = {{CM, 0}, {CM, 1}, {CM, 2}, {CM, 3}, {CM, 4}, {CM, 5},
                                        {CM, 6}, {CM, 7}, {WC, 0}, {WC, 1}, {CS, 0}, {CS, 1}};
    for (auto [tree, index] : free) {
        SCOPED_TRACE(nameOf(tree, index));
        fresh();
        const int row = win().classDef().trees[tree - 1]->skills[index].rowLevel;
        misc().LevelUps = row == 1 ? 0 : row - 2;  // just getting the row's level
        click(pic(tree, index));
        EXPECT_EQ(pts(tree, index).Caption(), "1");
        EXPECT_EQ(lastEntry(), "Clvl " + std::to_string(misc().LevelUps + 1) + " Slvl 1: " + nameOf(tree, index));
    }
}

TEST_F(BarbarianWindow, TheRowGateComesBeforeThePrerequisites) {
    const std::pair<int, int> gated[] = {{CM, 3}, {CM, 4}, {CM, 5}, {CM, 6}, {CM, 7}, {CM, 8}, {CM, 9}, {WC, 2},
                                         {WC, 3}, {WC, 4}, {WC, 5}, {WC, 6}, {WC, 7}, {WC, 8}, {WC, 9}, {CS, 1},
                                         {CS, 2}, {CS, 3}, {CS, 4}, {CS, 5}, {CS, 6}, {CS, 7}, {CS, 8}, {CS, 9}};
    for (auto [tree, index] : gated) {
        SCOPED_TRACE(nameOf(tree, index));
        fresh();
        const std::string row = std::to_string(win().classDef().trees[tree - 1]->skills[index].rowLevel);
        misc().LevelUps = std::stoi(row) - 3;
        click(pic(tree, index));
        EXPECT_EQ(notice(), "Not available yet, you must be character level " + row + " first (or just getting level " +
                                row + ").");
        EXPECT_TRUE(misc().ClickRefused);
    }
    // Stun at level 10 meets the gate; at level 11 the gate passes and the missing Bash refuses.
    fresh();
    misc().LevelUps = 9;
    click(pic(CS, 3));
    EXPECT_EQ(notice(), "Not available yet, you must be character level 12 first (or just getting level 12).");
    misc().LevelUps = 10;
    click(pic(CS, 3));
    EXPECT_EQ(notice(), std::string(kNeeds) + "Bash");
}

TEST_F(BarbarianWindow, WhirlwindAndWarCryAtLevelTwentyNine) {
    struct Step {
        const char* first;  // points of the first prerequisite
        const char* second;
        const char* refusal;  // nullptr: accepted
    };
    const Step steps[] = {{"0", "0", "Leap Attack"}, {"1", "0", "Concentrate"}, {"0", "2", "Leap Attack"}, {"1", "1", nullptr}};
    const struct {
        int tree, index, first, second;
        const char *firstName, *secondName;
    } skills[] = {{CS, 8, 5, 6, "Leap Attack", "Concentrate"}, {WC, 8, 5, 6, "Battlecry", "Battle Orders"}};
    for (const auto& s : skills) {
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(s.firstName) + " " + step.first + ", " + s.secondName + " " + step.second);
            fresh();
            misc().LevelUps = 28;  // level 29, about to reach 30
            pts(s.tree, s.first).setCaption(step.first);
            pts(s.tree, s.second).setCaption(step.second);
            click(pic(s.tree, s.index));
            if (step.refusal) {
                const std::string named = std::string(step.refusal) == "Leap Attack" ? s.firstName : s.secondName;
                EXPECT_EQ(notice(), std::string(kNeeds) + named);
                EXPECT_EQ(pts(s.tree, s.index).Caption(), "0");
            } else {
                EXPECT_EQ(pts(s.tree, s.index).Caption(), "1");
                EXPECT_EQ(lastEntry(), std::string("Clvl 30 Slvl 1: ") + nameOf(s.tree, s.index));
            }
        }
    }
}

struct LimitCase {
    const char* what;
    int tree, index, levelUps;
    const char* held;
    const char* text;  // nullptr: accepted
};

TEST_F(BarbarianWindow, MaximumPointsLevelNinetyNineAndThePerLevelCap) {
    const LimitCase cases[] = {
        {"20 points", CM, 0, 50, "20", "No more points may be added to this skill.  Maximum points are 20 per skill."},
        {"past 20 from a file", WC, 1, 50, "21", "No more points may be added to this skill.  Maximum points are 20 per skill."},
        {"level 99", CS, 0, 98, "0", "Character has reached maximum allowable level(99). "},
        {"row 6 one point per level", CS, 1, 5, "2", "Skill point cap is limited to 1 point per level the skill has been available."},
        {"row 6 within the cap", CS, 1, 5, "1", nullptr},
        {"row 30 one point per level", CM, 9, 30, "3", "Skill point cap is limited to 1 point per level the skill has been available."},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        misc().LevelUps = c.levelUps;
        for (int i = 0; i < 10; ++i) pts(c.tree, i).setCaption("1");
        pts(c.tree, c.index).setCaption(c.held);
        click(pic(c.tree, c.index));
        if (c.text) {
            EXPECT_EQ(notice(), c.text);
            EXPECT_EQ(pts(c.tree, c.index).Caption(), c.held);
            EXPECT_TRUE(history().empty());
        } else {
            EXPECT_EQ(pts(c.tree, c.index).Caption(), std::to_string(std::stoi(c.held) + 1));
        }
    }
}

TEST_F(BarbarianWindow, AReservedPointStillGoesIntoARowOneSkillAtLevelNinetyNine) {
    reserve(98);  // level 99, 98 kept
    ASSERT_EQ(label("lbl_CharLevel").Caption(), "Level 99");
    menu(WC, 1, "mnu_UseReserve");
    EXPECT_EQ(lastEntry(), "Reserved Slvl 1: Find Health Potion");
    EXPECT_EQ(misc().ReservedPoints, 97);
    click(pic(WC, 1));  // a level point cannot be had
    EXPECT_EQ(notice(), "Character has reached maximum allowable level(99). ");
}

TEST_F(BarbarianWindow, ARefusedQuestPointIsGivenBack) {
    clicks(CS, 0, 2);               // level 3: Den of Evil opens
    menu(CS, 5, "mnu_DenOfEvil");   // Leap Attack: row 18 not open
    EXPECT_EQ(notice(), "Not available yet, you must be character level 18 first (or just getting level 18).");
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_FALSE(misc().DenOfEvilPending);
    EXPECT_EQ(frm_Menu().mnu_DenOfEvil().Caption(), "&Den Of Evil (Normal)");
    EXPECT_EQ(history().size(), 2u);
}

// ---------------------------------------------------------------------------
// History lines and their undo.

TEST_F(BarbarianWindow, EachKindOfPointIsWrittenAndTakenBack) {
    clicks(WC, 0, 2);                  // Howl, levels 2 and 3
    menu(WC, 0, "mnu_DenOfEvil");      // quest point, no level
    reserve(1);                        // level 4, kept
    menu(CM, 2, "mnu_UseReserve");     // spent on Mace Mastery
    EXPECT_EQ(history(), (std::vector<std::string>{"Clvl 2 Slvl 1: Howl", "Clvl 3 Slvl 2: Howl",
                                                   "Den Of Evil: Normal Slvl 3: Howl", "Clvl 4 Reserved For Later ",
                                                   "Reserved Slvl 1: Mace Mastery"}));
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), "Skill Level 3") << "as Reserve Point left it";
    EXPECT_EQ(misc().AttributePoints, 15);
    EXPECT_EQ(misc().SelectedTree, "BarBarCM");

    undo();  // the reserved point comes back
    EXPECT_EQ(pts(CM, 2).Caption(), "0");
    EXPECT_EQ(misc().ReservedPoints, 1);
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 1");
    EXPECT_EQ(misc().AttributePoints, 15);

    undo();  // the level kept in reserve goes
    EXPECT_EQ(misc().LevelUps, 2);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 3");
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 0");
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), "Skill Points:  2");
    EXPECT_EQ(misc().AttributePoints, 10);
    EXPECT_EQ(pts(WC, 0).Caption(), "3");

    undo();  // the quest point
    EXPECT_EQ(pts(WC, 0).Caption(), "2");
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_EQ(frm_Menu().mnu_DenOfEvil().Caption(), "&Den Of Evil (Normal)");
    EXPECT_EQ(misc().LevelUps, 2);

    undo();
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), "Skill Level  1");
    undo();
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(pts(WC, 0).Caption(), "0");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_FALSE(win().img_NewAtts->Visible());
    EXPECT_FALSE(win().lbl_NewAttributes->Visible());

    undo();  // nothing left: nothing changes
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
}

TEST_F(BarbarianWindow, UndoOfTheLevelKeptForLaterAtLevelFive) {
    clicks(CM, 0, 2);  // level 3
    reserve(2);        // levels 4 and 5
    ASSERT_EQ(lastEntry(), "Clvl 5 Reserved For Later ");
    const int unspent = misc().AttributePoints;
    undo();
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 4");
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 1");
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), "Skill Points:  3");
    EXPECT_EQ(misc().AttributePoints, unspent - 5);
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) EXPECT_EQ(pts(t, i).Caption(), t == CM && i == 0 ? "2" : "0");
}

TEST_F(BarbarianWindow, UndoTellsLeapAttackFromLeap) {
    win();  // its load empties the plan
    misc().LevelUps = 20;
    pts(CS, 1).setCaption("2");  // Leap
    click(pic(CS, 5));           // Leap Attack
    ASSERT_EQ(lastEntry(), "Clvl 22 Slvl 1: Leap Attack");
    undo();
    EXPECT_EQ(pts(CS, 5).Caption(), "0");
    EXPECT_EQ(pts(CS, 1).Caption(), "2");

    click(pic(CS, 1));
    ASSERT_EQ(lastEntry(), "Clvl 22 Slvl 3: Leap");
    undo();
    EXPECT_EQ(pts(CS, 1).Caption(), "2");
    EXPECT_EQ(pts(CS, 5).Caption(), "0");

    // Each of the thirty names lowers its own skill.
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) pts(t, i).setCaption("5");
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(nameOf(t, i));
            win().lb_SkillsPerLevel->AddItem(std::string("Reserved Slvl 5: ") + nameOf(t, i));
            undo();
            for (int u = 1; u <= 3; ++u)
                for (int j = 0; j < 10; ++j)
                    EXPECT_EQ(pts(u, j).Caption(), (u == t && j == i) ? "4" : "5") << nameOf(u, j);
            pts(t, i).setCaption("5");
        }
}

TEST_F(BarbarianWindow, UndoTakesBackTheNewestAllocationsWhenTooFewPointsAreUnspent) {
    click(pic(CM, 1));
    allocate({Attribute::Vitality, Attribute::Energy, Attribute::Strength});
    ASSERT_EQ(misc().AttributePoints, 2);
    ASSERT_EQ(attributeValues(), (std::vector<std::string>{"31", "20", "26", "11"}));
    undo();
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
    EXPECT_EQ(attributeValues(), kBaseValues);
    EXPECT_EQ(frm_AtrributePoints().lb_Attributes->ListCount(), 0);
    // Opened again, the dialog shows the Barbarian's Life, Stamina and Mana at level 1.
    allocate({});
    EXPECT_EQ(frm_AtrributePoints().lbl_Life->Caption(), "55");
    EXPECT_EQ(frm_AtrributePoints().lbl_Stamina->Caption(), "91");
    EXPECT_EQ(frm_AtrributePoints().lbl_Mana->Caption(), "10");
}

TEST_F(BarbarianWindow, UndoOfDeathOfIzualPointsNamesTheNextDifficulty) {
    win();
    misc().LevelUps = 60;  // level 61: all six points open
    for (int k = 0; k < 5; ++k) menu(WC, 1, "mnu_DeathOfIzual");
    ASSERT_EQ(lastEntry(), "Izual Quest Point:(1) Hell Slvl 5: Find Health Potion");
    undo();
    EXPECT_EQ(misc().DeathOfIzualCount, 4);
    EXPECT_EQ(frm_Menu().mnu_DeathOfIzual().Caption(), "&Death of Izual (Hell)");
    undo();
    undo();
    EXPECT_EQ(frm_Menu().mnu_DeathOfIzual().Caption(), "&Death of Izual (Nightmare)");
    EXPECT_EQ(pts(WC, 1).Caption(), "2");
    EXPECT_EQ(misc().LevelUps, 60);
}

TEST_F(BarbarianWindow, UndoOfABookOfSkillPoint) {
    reserve(15);  // level 16
    menu(CS, 0, "mnu_BookOfSkill");
    ASSERT_EQ(lastEntry(), "Book of Skill: Normal Slvl 1: Bash");
    EXPECT_EQ(frm_Menu().mnu_BookOfSkill().Caption(), "&Book Of Skill (Nightmare)");
    undo();
    EXPECT_EQ(misc().BookOfSkillCount, 0);
    EXPECT_EQ(frm_Menu().mnu_BookOfSkill().Caption(), "&Book of Skill (Normal)");
    EXPECT_EQ(pts(CS, 0).Caption(), "0");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 16");
}

// ---------------------------------------------------------------------------
// RESET and leaving.

TEST_F(BarbarianWindow, ResetWithTheDialogLoadedPutsBackHisBaseValues) {
    clicks(CM, 0, 6);
    clicks(CS, 1, 1);
    menu(CM, 0, "mnu_DenOfEvil");
    reserve(2);
    allocate({Attribute::Vitality, Attribute::Vitality, Attribute::Energy, Attribute::Dexterity});
    ASSERT_EQ(attributeValues(), (std::vector<std::string>{"30", "21", "27", "11"}));
    ASSERT_EQ(label("lbl_Level6").ForeColor(), ui::kPaleGold);
    click(*win().lbl_Reset);
    EXPECT_EQ(attributeValues(), kBaseValues);
    EXPECT_EQ(frm_AtrributePoints().lbl_Points->Caption(), "Attribute Points - 0");
    EXPECT_EQ(frm_AtrributePoints().lb_Attributes->ListCount(), 0);
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserve Points: 0");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), "Skill Points: 0");
    EXPECT_TRUE(history().empty());
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) EXPECT_EQ(pts(t, i).Caption(), "0");
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
    EXPECT_EQ(label("lbl_Level6").ForeColor(), ui::kWhite);
    EXPECT_TRUE(ui::IsFormLoaded(kWindow));
}

TEST_F(BarbarianWindow, ChangeClassAndEscShowTheStartWindowBeforeEitherWindowGoes) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"CHANGE CLASS", [] { click(*win().lbl_ChangeClass); }},
        {"Esc in the history", [] { testing::key(win().lb_SkillsPerLevel->widget(), Qt::Key_Escape, "\x1b"); }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        fresh();
        shown();
        clicks(CS, 0, 3);
        allocate({Attribute::Strength});
        leave();
        testing::flushDeletes();
        auto* start = dynamic_cast<StartStandIn*>(ui::Forms::find("frm_MainSelect"));
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->shows, 1);
        EXPECT_TRUE(start->windowLoadedAtShow);
        EXPECT_TRUE(start->dialogLoadedAtShow);
        EXPECT_TRUE(start->isVisible());
        EXPECT_FALSE(ui::IsFormLoaded(kWindow));
        EXPECT_FALSE(ui::IsFormLoaded(kAttributeFormName));
        EXPECT_EQ(misc().LevelUps, 0);
        EXPECT_EQ(misc().AttributePoints, 0);
        EXPECT_EQ(misc().AttributesSpent, 0);
    }
}

TEST_F(BarbarianWindow, OtherKeysInTheHistoryLeaveThePlanAlone) {
    shown();
    clicks(CM, 0, 2);
    testing::key(win().lb_SkillsPerLevel->widget(), Qt::Key_A, "a");
    EXPECT_TRUE(ui::IsFormLoaded(kWindow));
    EXPECT_EQ(history().size(), 2u);
}

// ---------------------------------------------------------------------------
// The right click and Reserve Point.

TEST_F(BarbarianWindow, RightClickRecordsHisTreeCodesAndALeftPressNothing) {
    const std::pair<int, const char*> trees[] = {{CM, "BarBarCM"}, {WC, "BarBarWC"}, {CS, "BarBarCS"}};
    for (auto [tree, code] : trees) {
        pts(tree, 6).setCaption("7");
        rightPress(pic(tree, 6));
        EXPECT_EQ(misc().SelectedTree, code);
        EXPECT_EQ(misc().SelectedSkill, 6);
        EXPECT_EQ(misc().SelectedSkillLevel, 7);
    }
    ASSERT_EQ(fakes->popups->shown.size(), 3u);
    EXPECT_EQ(fakes->popups->shown[0].menu, "mnu_ReserveMenu");
    press(pic(CM, 2));
    EXPECT_EQ(misc().SelectedTree, "BarBarCS");
    EXPECT_EQ(misc().SelectedSkill, 6);
    EXPECT_EQ(fakes->popups->shown.size(), 3u);
}

TEST_F(BarbarianWindow, ReservePointAlwaysActsForHisLeftTree) {
    rightPress(pic(CS, 9));
    ASSERT_EQ(misc().SelectedTree, "BarBarCS");
    click(*win().lbl_ReserveButton);
    EXPECT_EQ(misc().SelectedTree, "BarBarCM");
    EXPECT_EQ(misc().SelectedSkill, 0);
    EXPECT_EQ(lastEntry(), "Clvl 2 Reserved For Later ");
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 1");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 2");
    EXPECT_TRUE(win().img_NewAtts->Visible());
    EXPECT_EQ(frm_AtrributePoints().lbl_Points->Caption(), "Attribute Points - 5");
}

// ---------------------------------------------------------------------------
// Random spending.

TEST_F(BarbarianWindow, RandomSpendingFollowsTheDrawsAndMakesUpARefusal) {
    ui::Forms::unloadAll();
    testing::flushDeletes();
    requestRandom(5, "23");
    fakes->random->draws = {
        0.0, 0.4, 0.05,  // tree 1 is not allowed, tree 2; Howl
        0.8, 0.05,       // tree 3, Bash
        0.8, 0.25,       // tree 3, Double Swing: row 6 is not open at level 3
        0.4, 0.15,       // made up: Find Health Potion
        0.8, 0.0,        // Bash again
    };
    SkillTreeForm& w = win();
    EXPECT_EQ(history(), (std::vector<std::string>{"Clvl 2 Slvl 1: Howl", "Clvl 3 Slvl 1: Bash",
                                                   "Clvl 4 Slvl 1: Find Health Potion", "Clvl 5 Slvl 2: Bash"}));
    EXPECT_TRUE(fakes->random->draws.empty());
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 5");
    EXPECT_EQ(misc().RandomLevels, 0);
    EXPECT_EQ(misc().RandomClassRoll, 0);
    EXPECT_EQ(misc().AttributePoints, 20);
    EXPECT_GE(fakes->events->count, 9);
    EXPECT_TRUE(fakes->messages->shown.empty());

    // The finished build is reported once, when the window is first shown.
    w.showGenerated();
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].title, "Generation Complete");
    click(pic(CS, 0));
    w.showGenerated();
    EXPECT_EQ(fakes->messages->shown.size(), 1u);
}

TEST_F(BarbarianWindow, RandomSpendingDrawsTheLastSkillOfATreeToo) {
    ui::Forms::unloadAll();
    testing::flushDeletes();
    requestRandom(3, "1");
    fakes->random->draws = {
        0.0, 0.95,  // tree 1, Natural Resistance: row 30 is not open at level 1
        0.0, 0.0,   // made up: Sword Mastery
        0.0, 0.05,  // Sword Mastery again
    };
    win();
    EXPECT_EQ(history(), (std::vector<std::string>{"Clvl 2 Slvl 1: Sword Mastery", "Clvl 3 Slvl 2: Sword Mastery"}));
    EXPECT_EQ(misc().UnavailMessage, "Not available yet, you must be character level 30 first (or just getting level 30).");
    EXPECT_TRUE(fakes->random->draws.empty());
}

TEST_F(BarbarianWindow, ARequestForAnotherClassIsLeftAlone) {
    ui::Forms::unloadAll();
    testing::flushDeletes();
    requestRandom(30, "123", "Amazon");
    SkillTreeForm& w = win();
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(fakes->random->used, 0);
    EXPECT_FALSE(w.servedRandomRequest());
    EXPECT_EQ(misc().RandomLevels, 30);
}

TEST_F(BarbarianWindow, RandomSpendingKeepsToTheAllowedTreesAndEndsAtTheRequestedLevel) {
    const RandomCase cases[] = {{"2", 40, 7}, {"3", 40, 11}, {"13", 60, 3}, {"123", 99, 5}};
    for (const RandomCase& c : cases) {
        SCOPED_TRACE(std::string(c.trees) + " to " + std::to_string(c.level));
        ui::Forms::unloadAll();
        testing::flushDeletes();
        resetMisc();
        requestRandom(c.level, c.trees);
        fakes->random->draws = fixedDraws(c.seed, 50000);
        SkillTreeForm& w = win();
        ASSERT_FALSE(fakes->random->draws.empty()) << "the fixed draws ran out";
        EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level " + std::to_string(c.level));
        EXPECT_EQ(int(history().size()), c.level - 1);
        int spent = 0;
        for (int t = 1; t <= 3; ++t) {
            const bool allowed = std::string(c.trees).find(char('0' + t)) != std::string::npos;
            for (int i = 0; i < 10; ++i) {
                spent += w.points(t, i);
                if (!allowed) EXPECT_EQ(w.points(t, i), 0) << "tree " << t << " skill " << i;
                EXPECT_LE(w.points(t, i), 20);
            }
        }
        EXPECT_EQ(spent, c.level - 1);
        EXPECT_EQ(misc().AttributePoints, 5 * (c.level - 1) + (c.level >= 22) * 5 + (c.level >= 39) * 5 +
                                              (c.level >= 50) * 5);
    }
}

// ---------------------------------------------------------------------------
// Hovers.

TEST_F(BarbarianWindow, SkillHoverShowsNameDescriptionAndHint) {
    SkillTreeForm& w = shown();
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            const SkillDef& s = w.classDef().trees[t - 1]->skills[i];
            SCOPED_TRACE(s.name);
            hover(pic(t, i));
            const auto shownLines = lines(w.lbl_Description->Caption());
            ASSERT_EQ(shownLines.size(), 3u);
            EXPECT_EQ(shownLines[0], s.name);
            EXPECT_EQ(shownLines[1], s.description);
            EXPECT_EQ(shownLines[2], kHint);
            EXPECT_EQ(pic(t, i).ToolTipText(), s.tooltip);
            EXPECT_EQ(w.sh_Outline->Left(), pic(t, i).Left() - 20);
            EXPECT_EQ(w.sh_Outline->Top(), pic(t, i).Top() - 20);
        }
    hover(pic(CS, 9));
    EXPECT_EQ(w.lbl_Description->Caption().substr(0, 10), "Beserker\r\n");
    EXPECT_EQ(w.sh_Outline->Left(), 7915);
    EXPECT_EQ(w.sh_Outline->Top(), 4510);
    for (auto [tree, index, ending] : {std::tuple{CS, 1, "use. \r\n"}, std::tuple{CS, 8, "himself. \r\n"},
                                       std::tuple{CM, 0, "levels.\"\r\n"}}) {
        hover(pic(tree, index));
        const std::string text = w.lbl_Description->Caption();
        const std::string tail = std::string(ending) + kHint;
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << nameOf(tree, index);
    }
    hoverForm(w, 600, 150);  // bare window above the first band
    EXPECT_EQ(w.sh_Outline->Left(), -1000);
    EXPECT_EQ(w.sh_Outline->Top(), -1000);
    EXPECT_EQ(w.lbl_Description->Caption(), "");
}

TEST_F(BarbarianWindow, SideButtonHintsAndHisSidePanel) {
    SkillTreeForm& w = shown();
    const std::pair<const char*, std::string> hints[] = {
        {"lbl_AttributesView", "View your characters attributes."},
        {"lbl_ReserveButton", "Reserve a point for later use.  Right click a skill to use and get more options."},
        {"lbl_Save", "Save your character To a text file."},
        {"lbl_Reset", "Reset all skills to starting value."},
        {"lbl_UndoLast", "Remove last skill point saved."},
        {"lbl_ChangeClass", "Change the type of character you are.\r\n          Amazon\r\n          Barbarian\r\n"
                            "          Paladin\r\n          Necromancer\r\n          Sorceress"},
        {"lbl_Close", "Close this window"},
    };
    for (const auto& [button, text] : hints) {
        hover(label(button));
        EXPECT_EQ(w.lbl_Description->Caption(), text) << button;
        EXPECT_EQ(label(button).ForeColor(), ui::kWhite) << button;
    }
    misc().AttributePoints = 15;
    hover(*w.img_NewAtts);
    EXPECT_EQ(w.lbl_Description->Caption(), "Distribute your attribute points.\r\nPoints to distribute: 15");
    hover(w.get<ui::Picture>("img_MenuBack"));
    for (const auto& [button, text] : hints) EXPECT_EQ(label(button).ForeColor(), ui::kPaleGold) << button;
    EXPECT_EQ(w.lbl_Description->Caption(), "");
}

// ---------------------------------------------------------------------------
// Statistics, through the right-click menu.

class BarbarianStats : public BarbarianWindow {
protected:
    static std::vector<std::string> shownRow(const ui::Form& f, int r) {
        static const char* const arrays[4] = {"lbl_StatA", "lbl_StatB", "lbl_StatC", "lbl_StatD"};
        std::vector<std::string> out;
        for (int i = 0; i < 20; ++i) out.push_back(f.get<ui::Label>(arrays[r], i).Caption());
        return out;
    }
    static std::string shownHeader(const ui::Form& f, int r) {
        return f.get<ui::Label>("lbl_StatTitle" + std::to_string(r + 1)).Caption();
    }
};

TEST_F(BarbarianStats, EverySkillOfHisTreesShowsItsOwnSheet) {
    shown();
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(nameOf(t, i));
            pts(t, i).setCaption(std::to_string(i + 1));
            SkillStatsForm& s = openFromSkill(t, i);
            const SkillStatSheet& sheet = (*win().classDef().stats[t - 1])[i];
            EXPECT_EQ(s.get<ui::Label>("lbl_CurrentSkill").Caption(), sheet.title);
            for (int r = 0; r < 4; ++r) {
                EXPECT_EQ(shownHeader(s, r), sheet.rows[r].header);
                EXPECT_EQ(shownRow(s, r), std::vector<std::string>(sheet.rows[r].values.begin(), sheet.rows[r].values.end()));
                // The column of the skill's points, and only it, is orange.
                for (int c = 0; c < 20; ++c)
                    EXPECT_EQ(s.get<ui::Label>(std::string("lbl_Stat") + char('A' + r), c).ForeColor(),
                              c == i ? ui::kOrange : ui::kPaleGold);
            }
        }
}

TEST_F(BarbarianStats, TextsAsTheWindowShowsThem) {
    shown();
    SkillStatsForm& beserk = openFromSkill(CS, 9);
    EXPECT_EQ(beserk.get<ui::Label>("lbl_CurrentSkill").Caption(), "Current Skill: Beserk");
    EXPECT_EQ(shownHeader(beserk, 3), "Mana Cost");
    EXPECT_EQ(shownRow(beserk, 3), std::vector<std::string>(20, "5"));

    SkillStatsForm& orders = openFromSkill(WC, 6);
    EXPECT_EQ(orders.get<ui::Label>("lbl_CurrentSkill").Caption(), "Current Skill: Battle Orders");
    EXPECT_EQ(shownRow(orders, 1)[4], "5");
    EXPECT_EQ(shownRow(orders, 1)[19], "144");
    EXPECT_EQ(shownHeader(orders, 3), "Not Used");
    EXPECT_EQ(shownRow(orders, 3), std::vector<std::string>(20, ""));

    SkillStatsForm& polearm = openFromSkill(CM, 3);
    EXPECT_EQ(polearm.get<ui::Label>("lbl_CurrentSkill").Caption(), "Current Skill: Polearm Mastery (Passive)");
    EXPECT_EQ(shownRow(polearm, 1).front(), "30");
    EXPECT_EQ(shownRow(polearm, 1).back(), "182");
    // A skill without points marks no column.
    for (int c = 0; c < 20; ++c) EXPECT_EQ(polearm.get<ui::Label>("lbl_StatA", c).ForeColor(), ui::kPaleGold);
}

// ---------------------------------------------------------------------------
// A plan saved and read back.

class BarbarianPlan : public testing::SavedPlanTest<BarbarianWindow> {};

TEST_F(BarbarianPlan, SavedAndReadBackGivesTheSameFile) {
    shown();
    clicks(CS, 0, 5);                 // Bash, level 6
    clicks(CS, 1, 1);                 // Leap, level 7
    misc().LevelUps = 16;             // on to level 17
    click(pic(CS, 5));                // Leap Attack, level 18
    menu(WC, 0, "mnu_DenOfEvil");     // Howl, a quest point
    reserve(1);                       // level 19, kept
    menu(CM, 7, "mnu_UseReserve");    // Iron Skin
    reserve(2);                       // level 21, two kept
    allocate({Attribute::Strength, Attribute::Vitality, Attribute::Vitality});
    const std::string p = path("barbarian.txt");
    ASSERT_TRUE(SaveCharacter(p));
    const std::string saved = bytesOf(p);
    EXPECT_NE(saved.find("Class: Barbarian\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Clvl 18 Slvl 1: Leap Attack\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Den Of Evil: Normal Slvl 1: Howl\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Reserved Slvl 1: Iron Skin\r\n"), std::string::npos);

    win().lbl_ChangeClass_Click();
    testing::flushDeletes();
    // Whatever an earlier plan left behind, the window reads into an empty plan.
    misc().GoldenBirdCount = 3;
    misc().BookOfSkillCount = 2;
    ASSERT_TRUE(LoadCharacter(p));
    SkillTreeForm& again = win();
    EXPECT_EQ(again.get<ui::Label>("lbl_BarbarianCS", 0).Caption(), "5");
    EXPECT_EQ(again.get<ui::Label>("lbl_BarbarianCS", 1).Caption(), "1");  // Leap
    EXPECT_EQ(again.get<ui::Label>("lbl_BarbarianCS", 5).Caption(), "1");  // Leap Attack
    EXPECT_EQ(again.get<ui::Label>("lbl_BarbarianWC", 0).Caption(), "1");
    EXPECT_EQ(again.get<ui::Label>("lbl_BarbarianCM", 7).Caption(), "1");
    EXPECT_EQ(misc().LevelUps, 20);
    EXPECT_EQ(misc().ReservedPoints, 2);
    EXPECT_EQ(misc().DenOfEvilCount, 1);
    EXPECT_EQ(misc().BookOfSkillCount, 0);
    EXPECT_EQ(frm_AtrributePoints().lbl_Strength->Caption(), "31");
    EXPECT_EQ(frm_AtrributePoints().lbl_Vitality->Caption(), "27");
    EXPECT_EQ(history().size(), 12u);
    ASSERT_TRUE(SaveCharacter(p));
    EXPECT_EQ(bytesOf(p), saved);
}

}  // namespace
}  // namespace skw
