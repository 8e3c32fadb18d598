// The Paladin's class window, driven as a user would: his controls, every
// refusal of his trees, each kind of history line and its undo, RESET,
// leaving for the start window, his load, random spending, the hover texts,
// his statistics through the right-click menu and a plan saved and read back.

#include <QImage>

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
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

constexpr int OFF = 1, COM = 2, DEF = 3;
constexpr const char* kWindow = "frm_Paladin";
constexpr const char* kHint = "Right click for reserve options and skill stats.";
constexpr const char* kNeeds = "Not available yet, you must have at least one skill point in ";

std::string rowGateText(int row) {
    const std::string r = std::to_string(row);
    return "Not available yet, you must be character level " + r + " first (or just getting level " + r + ").";
}

// His window's load starts the plan at level 1.
class PaladinWindow : public testing::ClassWindowTest<"frm_Paladin", "Paladin"> {
protected:
    static std::string nameOf(int tree, int i) { return win().classDef().trees[tree - 1]->skills[i].name; }
};

// ---------------------------------------------------------------------------
// The window as it opens.

TEST_F(PaladinWindow, ControlsStandWhereHisTableSaysWithTheirFirstCaptions) {
    const Placed table[] = {
        {"Shape6", -30, 315, 10155, 675, nullptr, true},
        {"Shape5", -105, 1125, 10155, 675, nullptr, true},
        {"Shape4", -120, 1935, 10155, 675, nullptr, true},
        {"Shape3", 15, 2790, 10155, 675, nullptr, true},
        {"Shape2", 0, 3645, 10155, 675, nullptr, true},
        {"Shape1", -15, 4470, 10155, 675, nullptr, true},
        {"Image12", -75, 5580, 12165, 3345, nullptr, true},
        {"img_ButtonBack", 9540, -15, 2400, 5235, nullptr, true},
        {"lb_SkillsPerLevel", 540, 5985, 3765, 2550, nullptr, true},
        {"lbl_Description", 4440, 5985, 7215, 2520, "", true},
        {"lbl_UnAvail", 30, 5505, 11925, 255, "", false},
        {"lbl_Char", 915, 5265, 2175, 285, "Paladin", true},
        {"lbl_CharLevel", 3075, 5340, 1845, 210, "Level: 1", true},
        {"lbl_SkillLevel", 5010, 5340, 1845, 210, "Skill Points: 0", false},
        {"lbl_Reserved", 7125, 5340, 2070, 210, "Reserved Points: 0", true},
        {"img_NewAtts", 10095, 5235, 510, 510, nullptr, false},
        {"lbl_NewAttributes", 10665, 5310, 1170, 390, "New Attributes", false},
        {"sh_Outline", -1000, 370, 580, 595, nullptr, true},
        {"lbl_Notice", 450, 8775, 11100, 420, nullptr, true},
        {"lbl_Level1", 15, 555, 1440, 240, "[  Level 1  ]", true},
        {"lbl_Level6", 15, 1365, 1440, 240, "[  Level 6  ]", true},
        {"lbl_Level12", 15, 2160, 1440, 240, "[  Level 12  ]", true},
        {"lbl_Level18", 15, 2985, 1440, 240, "[  Level 18  ]", true},
        {"lbl_Level24", 15, 3870, 1515, 240, "[  Level 24  ]", true},
        {"lbl_Level30", 15, 4680, 1515, 240, "[  Level 30  ]", true},
        {"lbl_AttributesView", 9765, 960, 1995, 255, "Attributes", true},
        {"lbl_ReserveButton", 9765, 1545, 1995, 255, "Reserve Point", true},
        {"lbl_Save", 9765, 2115, 1995, 255, "SAVE", true},
        {"lbl_Reset", 9765, 2700, 1995, 255, "RESET", true},
        {"lbl_UndoLast", 9765, 3285, 1995, 255, "UNDO LAST", true},
        {"lbl_ChangeClass", 9765, 3855, 1995, 255, "CHANGE CLASS", true},
        {"lbl_Close", 9765, 4440, 1995, 255, "EXIT", true},
        {"lbl_Summon", 1365, 0, 2745, 300, "OFFENSIVE AURAS", true},
        {"lbl_PB", 4155, 15, 2760, 300, "COMBAT SKILLS", true},
        {"Label1", 6930, 0, 2685, 300, "DEFENSIVE AURAS", true},
    };
    SkillTreeForm& w = win();
    EXPECT_EQ(w.Caption(), "Vauldrin II Skillwright (Paladin)");
    EXPECT_EQ(w.WidthTwips(), 12000);
    EXPECT_EQ(w.HeightTwips(), 9000);
    expectPlaced(w, table);
    // The Amazon's and the Barbarian's name for the side panel does not exist here.
    EXPECT_EQ(w.control("img_MenuBack"), nullptr);
    EXPECT_TRUE(w.get<ui::Picture>("img_ButtonBack").hasPicture());
    EXPECT_TRUE(w.get<ui::Picture>("Image12").hasPicture());
    // The separators between the tree columns.
    EXPECT_NE(w.control("Line1"), nullptr);
    EXPECT_NE(w.control("Line2"), nullptr);

    const std::string noticeText = label("lbl_Notice").Caption();
    const std::string first = "All information is subject to change.";
    EXPECT_EQ(noticeText.substr(0, first.size()), first);
    EXPECT_EQ(noticeText, class_style::kNotice);

    for (const char* b : {"lbl_AttributesView", "lbl_ReserveButton", "lbl_Save", "lbl_Reset", "lbl_UndoLast",
                          "lbl_ChangeClass", "lbl_Close", "lbl_Level1"})
        EXPECT_EQ(label(b).ForeColor(), ui::kPaleGold) << b;
    for (const char* r : {"lbl_Level6", "lbl_Level12", "lbl_Level18", "lbl_Level24", "lbl_Level30", "lbl_Summon",
                          "lbl_PB", "Label1", "lbl_Char"})
        EXPECT_EQ(label(r).ForeColor(), ui::kWhite) << r;
}

TEST_F(PaladinWindow, SkillPicturesAndPointsLabelsStandOnTheirPlaces) {
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            const SkillDef& s = win().classDef().trees[t - 1]->skills[i];
            SCOPED_TRACE(s.name);
            EXPECT_EQ(pic(t, i).Left(), s.pictureLeft);
            EXPECT_EQ(pic(t, i).Top(), s.pictureTop);
            EXPECT_EQ(pic(t, i).Width(), 540);
            EXPECT_EQ(pic(t, i).Height(), 555);
            EXPECT_EQ(pts(t, i).Left(), s.labelLeft);
            EXPECT_EQ(pts(t, i).Top(), s.labelTop);
            EXPECT_EQ(pts(t, i).Caption(), "0");
            EXPECT_EQ(pts(t, i).ForeColor(), rgb(168, 143, 121));
        }
    EXPECT_EQ(&pic(OFF, 5), &win().get<ui::Picture>("img_PaladinOffensive", 5));
    EXPECT_EQ(&pts(COM, 7), &win().get<ui::Label>("lbl_PaladinCombat", 7));
    EXPECT_EQ(&pts(DEF, 9), &win().get<ui::Label>("lbl_PaladinDefensive", 9));
}

TEST_F(PaladinWindow, RowBandsDeepenFromNearBlackToFullBlue) {
    struct Band {
        int top;
        std::uint32_t colour;
    };
    const Band bands[] = {{315, rgb(3, 0, 49)},   {1125, rgb(5, 0, 68)},  {1935, rgb(9, 0, 87)},
                          {2790, rgb(5, 0, 104)}, {3645, rgb(0, 0, 121)}, {4470, rgb(0, 0, 153)}};
    const QImage image = shown().grab().toImage();
    for (const Band& b : bands) {
        // A bare spot of the band, left of the pictures and above the row caption.
        const QColor c = image.pixelColor(ui::px(1000), ui::px(b.top + 90));
        EXPECT_EQ(std::uint32_t(c.rgb() & 0xFFFFFF), b.colour) << "band at " << b.top;
    }
}

// ---------------------------------------------------------------------------
// Refusals.

struct RowGateCase {
    int tree, index, row;
};

TEST_F(PaladinWindow, EverySkillAboveRowOneIsRefusedByItsRowGateBeforeItsPrerequisites) {
    const RowGateCase cases[] = {
        {OFF, 1, 6},   {OFF, 2, 6},   {OFF, 3, 12},  {OFF, 4, 18},  {OFF, 5, 18},  {OFF, 6, 24},  {OFF, 7, 24},
        {OFF, 8, 30},  {OFF, 9, 30},  {COM, 2, 6},   {COM, 3, 12},  {COM, 4, 12},  {COM, 5, 18},  {COM, 6, 18},
        {COM, 7, 24},  {COM, 8, 24},  {COM, 9, 30},  {DEF, 2, 6},   {DEF, 3, 6},   {DEF, 4, 12},  {DEF, 5, 12},
        {DEF, 6, 18},  {DEF, 7, 24},  {DEF, 8, 30},  {DEF, 9, 30},
    };
    for (const RowGateCase& c : cases) {
        SCOPED_TRACE(nameOf(c.tree, c.index));
        fresh();
        misc().LevelUps = c.row - 3;  // one level short of "just getting" the row's level
        click(pic(c.tree, c.index));
        EXPECT_EQ(notice(), rowGateText(c.row));
        EXPECT_EQ(pts(c.tree, c.index).Caption(), "0");
        EXPECT_TRUE(history().empty());
        EXPECT_TRUE(misc().ClickRefused);
        EXPECT_EQ(misc().LevelUps, c.row - 3);

        // One level on, a skill without prerequisites opens.
        misc().ClickRefused = false;
        misc().LevelUps = c.row - 2;
        click(pic(c.tree, c.index));
        const bool free = win().classDef().trees[c.tree - 1]->skills[c.index].prerequisites.empty();
        EXPECT_EQ(pts(c.tree, c.index).Caption(), free ? "1" : "0");
        if (free) EXPECT_EQ(lastEntry(), "Clvl " + std::to_string(c.row) + " Slvl 1: " + nameOf(c.tree, c.index));
    }
}

TEST_F(PaladinWindow, RowOneSkillsTakeAPointAtAnyLevelBelowNinetyNine) {
    const std::pair<int, int> rowOne[] = {{OFF, 0}, {COM, 0}, {COM, 1}, {DEF, 0}, {DEF, 1}};
    for (auto [tree, index] : rowOne) {
        for (int levelUps : {0, 50, 97}) {
            SCOPED_TRACE(nameOf(tree, index) + " at level " + std::to_string(levelUps + 1));
            fresh();
            misc().LevelUps = levelUps;
            pts(tree, index).setCaption("19");
            click(pic(tree, index));
            EXPECT_EQ(pts(tree, index).Caption(), "20");
            EXPECT_EQ(lastEntry(), "Clvl " + std::to_string(levelUps + 2) + " Slvl 20: " + nameOf(tree, index));
        }
    }
}

struct PrereqCase {
    int tree, index;
    std::vector<std::pair<int, const char*>> needs;  // in check order, with the name the refusal gives
};

TEST_F(PaladinWindow, PrerequisitesAreNamedInTheirCheckOrderAndNoOtherSkillCounts) {
    const std::vector<PrereqCase> cases = {
        {OFF, 1, {{0, "Might"}}},
        {OFF, 3, {{0, "Might"}}},
        {OFF, 4, {{3, "Blessed Aim"}}},
        {OFF, 5, {{1, "Holy Fire"}}},
        {OFF, 6, {{5, "Holy Freeze"}}},
        {OFF, 7, {{2, "Thorns"}, {5, "Holy Freeze"}}},
        {OFF, 8, {{4, "Concentration"}}},
        {OFF, 9, {{7, "Sanctuary"}}},
        {COM, 3, {{0, "Sacrafice"}}},
        {COM, 4, {{1, "Smite"}}},
        {COM, 5, {{3, "Zeal"}}},
        {COM, 6, {{2, "Holy Bolt"}}},
        {COM, 7, {{5, "Vengeance"}}},
        {COM, 8, {{4, "Charge"}, {6, "Blessed Hammer"}}},
        {COM, 9, {{6, "Blessed Hammer"}, {7, "Conversion"}}},
        {DEF, 4, {{0, "Prayer"}}},
        {DEF, 6, {{2, "Defiance"}, {4, "Cleansing"}}},
        {DEF, 7, {{4, "Cleansing"}}},
        {DEF, 8, {{6, "Vigor"}}},
    };
    for (const PrereqCase& c : cases) {
        SCOPED_TRACE(nameOf(c.tree, c.index));
        fresh();
        misc().LevelUps = 40;
        // Every skill of the tree that is not a prerequisite holds points: only the named ones count.
        for (int i = 0; i < 10; ++i) {
            bool needed = i == c.index;
            for (auto [n, _] : c.needs) needed = needed || n == i;
            if (!needed) pts(c.tree, i).setCaption("3");
        }
        for (auto [n, name] : c.needs) {
            click(pic(c.tree, c.index));
            EXPECT_EQ(notice(), std::string(kNeeds) + name);
            EXPECT_EQ(pts(c.tree, c.index).Caption(), "0");
            EXPECT_TRUE(history().empty());
            pts(c.tree, n).setCaption("1");
        }
        click(pic(c.tree, c.index));
        EXPECT_EQ(pts(c.tree, c.index).Caption(), "1");
        EXPECT_EQ(lastEntry(), "Clvl 42 Slvl 1: " + nameOf(c.tree, c.index));
    }
}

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
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{COM, 8}, "Charge"}, {{COM, 9}, "Blessed Hammer"}, {{DEF, 6}, "Defiance"}, {{OFF, 7}, "Thorns"}};
    for (const auto& [skill, named] : cases) {
        fresh();
        misc().LevelUps = 60;
        click(pic(skill.first, skill.second));
        EXPECT_EQ(notice(), std::string(kNeeds) + named) << nameOf(skill.first, skill.second);
    }
}

struct LimitCase {
    const char* what;
    int tree, index, levelUps;
    const char* held;
    const char* text;  // nullptr: accepted
};

TEST_F(PaladinWindow, MaximumPointsLevelNinetyNineAndThePerLevelCap) {
    const LimitCase cases[] = {
        {"20 points", OFF, 0, 50, "20", "No more points may be added to this skill.  Maximum points are 20 per skill."},
        {"past 20 from a file", COM, 1, 50, "23",
         "No more points may be added to this skill.  Maximum points are 20 per skill."},
        {"level 99", DEF, 0, 98, "0", "Character has reached maximum allowable level(99). "},
        {"row 6 one point per level", DEF, 3, 5, "2",
         "Skill point cap is limited to 1 point per level the skill has been available."},
        {"row 6 within the cap", DEF, 3, 5, "1", nullptr},
        {"row 30 one point per level", DEF, 9, 30, "3",
         "Skill point cap is limited to 1 point per level the skill has been available."},
        {"row 30 within the cap", DEF, 9, 30, "2", nullptr},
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
            EXPECT_EQ(history().size(), 1u);
        }
    }
}

TEST_F(PaladinWindow, ARefusedQuestPointIsGivenBack) {
    clicks(COM, 0, 2);                // level 3: Den of Evil opens
    menu(COM, 3, "mnu_DenOfEvil");    // Zeal: row 12 not open yet
    EXPECT_EQ(notice(), rowGateText(12));
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_FALSE(misc().DenOfEvilPending);
    EXPECT_EQ(frm_Menu().mnu_DenOfEvil().Caption(), "&Den Of Evil (Normal)");
    EXPECT_EQ(history().size(), 2u);
    EXPECT_EQ(pts(COM, 3).Caption(), "0");
}

// ---------------------------------------------------------------------------
// History lines and their undo.

TEST_F(PaladinWindow, EachKindOfPointIsWrittenAndTakenBack) {
    clicks(OFF, 0, 2);                   // levels 2 and 3
    menu(OFF, 0, "mnu_DenOfEvil");       // quest point, no level
    reserve(1);                          // level 4, kept
    menu(DEF, 1, "mnu_UseReserve");      // spent on Resist Fire
    const std::vector<std::string> written = {"Clvl 2 Slvl 1: Might", "Clvl 3 Slvl 2: Might",
                                              "Den Of Evil: Normal Slvl 3: Might", "Clvl 4 Reserved For Later ",
                                              "Reserved Slvl 1: Resist Fire"};
    EXPECT_EQ(history(), written);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 4");
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 0");
    EXPECT_EQ(misc().AttributePoints, 15);
    EXPECT_EQ(misc().SelectedTree, "PaladinDef");

    undo();  // the reserved point comes back
    EXPECT_EQ(pts(DEF, 1).Caption(), "0");
    EXPECT_EQ(misc().ReservedPoints, 1);
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 1");
    EXPECT_EQ(misc().LevelUps, 3);
    EXPECT_EQ(misc().AttributePoints, 15);

    undo();  // the level kept in reserve goes
    EXPECT_EQ(misc().LevelUps, 2);
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 3");
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), "Skill Level  2");
    EXPECT_EQ(misc().AttributePoints, 10);
    EXPECT_EQ(pts(OFF, 0).Caption(), "3");

    undo();  // the quest point
    EXPECT_EQ(pts(OFF, 0).Caption(), "2");
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_EQ(frm_Menu().mnu_DenOfEvil().Caption(), "&Den Of Evil (Normal)");
    EXPECT_EQ(misc().LevelUps, 2);

    undo();
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), "Skill Level  1");
    undo();
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(pts(OFF, 0).Caption(), "0");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), "Skill Level  0");
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_FALSE(win().lbl_NewAttributes->Visible());
    EXPECT_FALSE(win().img_NewAtts->Visible());

    undo();  // nothing left: nothing changes
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(pts(OFF, 0).Caption(), "0");
}

TEST_F(PaladinWindow, UndoFindsTheSkillByItsFullName) {
    struct Case {
        int tree, index;
        int levelUps;
    };
    // Holy Freeze is not taken for Holy Fire, Holy Shield not for Holy Bolt,
    // Resist Lightning not for Resist Fire.
    const Case cases[] = {{OFF, 5, 30}, {OFF, 1, 30}, {COM, 0, 0}, {COM, 8, 30}, {COM, 2, 30}, {DEF, 5, 30},
                          {DEF, 9, 40}};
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

TEST_F(PaladinWindow, UndoOfTheLevelKeptForLaterAtLevelFive) {
    clicks(COM, 1, 3);  // Smite, level 4
    reserve(1);         // level 5
    ASSERT_EQ(lastEntry(), "Clvl 5 Reserved For Later ");
    const int unspent = misc().AttributePoints;
    undo();
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) EXPECT_EQ(pts(t, i).Caption(), t == COM && i == 1 ? "3" : "0");
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 0");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 4");
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), "Skill Level  3");
    EXPECT_EQ(misc().AttributePoints, unspent - 5);
}

TEST_F(PaladinWindow, UndoTakesBackTheNewestAllocationsWhenTooFewPointsAreUnspent) {
    click(pic(DEF, 0));
    allocate({Attribute::Energy, Attribute::Vitality, Attribute::Strength});
    ASSERT_EQ(misc().AttributePoints, 2);
    ASSERT_EQ(attributeValues(), (std::vector<std::string>{"26", "20", "26", "16"}));
    undo();
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
    EXPECT_EQ(attributeValues(), (std::vector<std::string>{"25", "20", "25", "15"}));
    EXPECT_EQ(frm_AtrributePoints().lb_Attributes->ListCount(), 0);
}

TEST_F(PaladinWindow, UndoOfDeathOfIzualPointsNamesTheNextDifficulty) {
    win();
    misc().LevelUps = 60;  // level 61: all six points open
    for (int k = 0; k < 5; ++k) menu(COM, 2, "mnu_DeathOfIzual");
    ASSERT_EQ(lastEntry(), "Izual Quest Point:(1) Hell Slvl 5: Holy Bolt");
    undo();
    EXPECT_EQ(misc().DeathOfIzualCount, 4);
    EXPECT_EQ(frm_Menu().mnu_DeathOfIzual().Caption(), "&Death of Izual (Hell)");
    undo();
    undo();
    EXPECT_EQ(misc().DeathOfIzualCount, 2);
    EXPECT_EQ(frm_Menu().mnu_DeathOfIzual().Caption(), "&Death of Izual (Nightmare)");
    EXPECT_EQ(pts(COM, 2).Caption(), "2");
    EXPECT_EQ(misc().LevelUps, 60);
}

TEST_F(PaladinWindow, UndoOfABookOfSkillPointAtTheTomeLevelKeepsTheTome) {
    reserve(21);  // level 22
    menu(DEF, 2, "mnu_BookOfSkill");
    ASSERT_EQ(lastEntry(), "Book of Skill: Normal Slvl 1: Defiance");
    misc().AttributePoints = 8;
    undo();
    EXPECT_EQ(misc().AttributePoints, 8);
    EXPECT_EQ(misc().BookOfSkillCount, 0);
    EXPECT_EQ(frm_Menu().mnu_BookOfSkill().Caption(), "&Book of Skill (Normal)");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 22");
}

TEST_F(PaladinWindow, UndoAtTheGoldenBirdLevel) {
    reserve(18);  // level 19
    click(pic(OFF, 0));
    ASSERT_EQ(misc().GoldenBirdCount, 1);
    undo();
    EXPECT_EQ(misc().GoldenBirdCount, 0);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 19");
}

// ---------------------------------------------------------------------------
// RESET, leaving, and the load.

TEST_F(PaladinWindow, ResetBeforeTheDialogWasOpenedCreatesItWithHisBaseValues) {
    clicks(OFF, 0, 6);
    clicks(COM, 2, 1);
    menu(OFF, 0, "mnu_DenOfEvil");
    reserve(2);
    ASSERT_FALSE(ui::IsFormLoaded(kAttributeFormName));
    ASSERT_EQ(label("lbl_Level6").ForeColor(), ui::kPaleGold);
    click(*win().lbl_Reset);
    ASSERT_TRUE(ui::IsFormLoaded(kAttributeFormName));
    EXPECT_EQ(attributeValues(), (std::vector<std::string>{"25", "20", "25", "15"}));
    EXPECT_EQ(frm_AtrributePoints().lb_Attributes->ListCount(), 0);
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserve Points: 0");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
    EXPECT_TRUE(history().empty());
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) EXPECT_EQ(pts(t, i).Caption(), "0");
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_FALSE(win().img_NewAtts->Visible());
    for (const char* r : {"lbl_Level6", "lbl_Level12", "lbl_Level18", "lbl_Level24", "lbl_Level30"})
        EXPECT_EQ(label(r).ForeColor(), ui::kWhite) << r;
    EXPECT_EQ(label("lbl_Level1").ForeColor(), ui::kPaleGold);
}

TEST_F(PaladinWindow, ResetWithTheDialogLoadedPutsBackHisBaseValues) {
    clicks(COM, 0, 2);
    allocate({Attribute::Vitality, Attribute::Vitality, Attribute::Energy, Attribute::Dexterity});
    ASSERT_EQ(attributeValues(), (std::vector<std::string>{"25", "21", "27", "16"}));
    click(*win().lbl_Reset);
    EXPECT_EQ(attributeValues(), (std::vector<std::string>{"25", "20", "25", "15"}));
    EXPECT_EQ(frm_AtrributePoints().lbl_Points->Caption(), "Attribute Points - 0");
    EXPECT_EQ(frm_AtrributePoints().lb_Attributes->ListCount(), 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
}

TEST_F(PaladinWindow, ChangeClassAndEscShowTheStartWindowBeforeEitherWindowGoes) {
    ui::Forms::registerFactory("frm_MainSelect", [] { return std::make_unique<StartStandIn>(); });
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"CHANGE CLASS", [] { click(*win().lbl_ChangeClass); }},
        {"Esc in the history", [] { testing::key(win().lb_SkillsPerLevel->widget(), Qt::Key_Escape, "\x1b"); }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        fresh();
        shown();
        clicks(DEF, 1, 3);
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
        // The Paladin chosen again starts from his own base values and an empty plan.
        EXPECT_EQ(pts(DEF, 1).Caption(), "0");
        EXPECT_EQ(attributeValues(), (std::vector<std::string>{"25", "20", "25", "15"}));
        ui::Forms::unloadAll();
        testing::flushDeletes();
    }
}

TEST_F(PaladinWindow, OtherKeysInTheHistoryLeaveThePlanAlone) {
    shown();
    clicks(OFF, 0, 2);
    testing::key(win().lb_SkillsPerLevel->widget(), Qt::Key_A, "a");
    EXPECT_TRUE(ui::IsFormLoaded(kWindow));
    EXPECT_EQ(history().size(), 2u);
}

TEST_F(PaladinWindow, LoadingZeroesOnlyTheLevelAndTheReserve) {
    MiscState& m = misc();
    AttributeForm& dialog = frm_AtrributePoints();
    dialog.lbl_Strength->setCaption("31");
    m.LevelUps = 12;
    m.ReservedPoints = 3;
    m.DenOfEvilCount = 2;
    m.BookOfSkillCount = 1;
    m.DeathOfIzualCount = 3;
    m.GoldenBirdCount = 1;
    m.AttributePoints = 7;
    m.RandomGenerating = true;
    SkillTreeForm& w = win();
    EXPECT_EQ(m.LevelUps, 0);
    EXPECT_EQ(m.ReservedPoints, 0);
    EXPECT_EQ(w.get<ui::Label>("lbl_Reserved").Caption(), "Reserved Points: 0");
    EXPECT_EQ(m.DenOfEvilCount, 2);
    EXPECT_EQ(m.BookOfSkillCount, 1);
    EXPECT_EQ(m.DeathOfIzualCount, 3);
    EXPECT_EQ(m.GoldenBirdCount, 1);
    EXPECT_EQ(m.AttributePoints, 7);
    EXPECT_TRUE(m.RandomGenerating);
    EXPECT_EQ(frm_AtrributePoints().lbl_Strength->Caption(), "31");
    EXPECT_EQ(w.get<ui::Label>("lbl_CharLevel").Caption(), "Level: 1");
    EXPECT_FALSE(w.servedRandomRequest());
}

// ---------------------------------------------------------------------------
// The right click and Reserve Point.

TEST_F(PaladinWindow, RightClickRecordsHisTreeCodesAndALeftPressDoesNothing) {
    const std::pair<int, const char*> trees[] = {{OFF, "PaladinOff"}, {COM, "PaladinCom"}, {DEF, "PaladinDef"}};
    for (auto [tree, code] : trees) {
        pts(tree, 6).setCaption("7");
        rightPress(pic(tree, 6));
        EXPECT_EQ(misc().SelectedTree, code);
        EXPECT_EQ(misc().SelectedSkill, 6);
        EXPECT_EQ(misc().SelectedSkillLevel, 7);
    }
    ASSERT_EQ(fakes->popups->shown.size(), 3u);
    EXPECT_EQ(fakes->popups->shown[0].menu, "mnu_ReserveMenu");

    pts(COM, 2).setCaption("4");
    press(pic(COM, 2));  // the left button: no popup, no target
    EXPECT_EQ(fakes->popups->shown.size(), 3u);
    EXPECT_EQ(misc().SelectedTree, "PaladinDef");
    EXPECT_EQ(misc().SelectedSkill, 6);
}

TEST_F(PaladinWindow, ReservePointActsOnHisLeftTreeWhateverWasRightClicked) {
    pts(COM, 7).setCaption("2");
    rightPress(pic(COM, 7));  // dismissed
    ASSERT_EQ(misc().SelectedTree, "PaladinCom");
    click(*win().lbl_ReserveButton);
    EXPECT_EQ(misc().SelectedTree, "PaladinOff");
    EXPECT_EQ(misc().SelectedSkill, 0);
    EXPECT_EQ(misc().SelectedSkillLevel, 2) << "the button leaves the level of the last right click";
    EXPECT_EQ(lastEntry(), "Clvl 2 Reserved For Later ");
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 1");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 2");
    EXPECT_EQ(misc().AttributePoints, 5);
    EXPECT_TRUE(win().img_NewAtts->Visible());
}

// ---------------------------------------------------------------------------
// Random spending.

TEST_F(PaladinWindow, RandomSpendingFollowsTheDrawsOverAllTenSkillsAndMakesUpRefusals) {
    requestRandom(4, "13");
    fakes->random->draws = {
        0.0, 0.0,        // tree 1, Might
        0.5, 0.9, 0.105, // tree 2 is not allowed, tree 3; Resist Fire (of nine skills it would be Prayer)
        0.0, 0.2,        // tree 1, Thorns: row 6 is not open at level 3
        0.0, 0.95,       // tree 1, Conviction, the tenth skill: row 30 is not open
        0.0, 0.05,       // made up: Might again
    };
    SkillTreeForm& w = win();
    EXPECT_EQ(history(), (std::vector<std::string>{"Clvl 2 Slvl 1: Might", "Clvl 3 Slvl 1: Resist Fire",
                                                   "Clvl 4 Slvl 2: Might"}));
    EXPECT_TRUE(fakes->random->draws.empty());
    EXPECT_EQ(fakes->random->used, 11);
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 4");
    EXPECT_EQ(misc().RandomSkill, 0);
    EXPECT_EQ(misc().RandomLevels, 0);
    EXPECT_EQ(misc().RandomClassRoll, 0);
    EXPECT_EQ(misc().AttributePoints, 15);
    // His load runs no RESET, so the build is still marked as generated.
    EXPECT_TRUE(misc().RandomGenerating);
    EXPECT_GE(fakes->events->count, 9);
    EXPECT_TRUE(fakes->messages->shown.empty());

    // The finished build is reported once, when the window is first shown.
    w.showGenerated();
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].title, "Generation Complete");
    EXPECT_EQ(fakes->messages->shown[0].text,
              "Random Charater Generator has completed.\r\nHave fun trying to win with it.");
    EXPECT_FALSE(misc().RandomGenerating);
    click(pic(DEF, 0));
    w.showGenerated();
    EXPECT_EQ(fakes->messages->shown.size(), 1u);
}

TEST_F(PaladinWindow, ARequestForAnotherClassIsNotServed) {
    requestRandom(30, "123", "Amazon");
    fakes->random->draws = fixedDraws(1, 100);
    SkillTreeForm& w = win();
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(fakes->random->used, 0);
    EXPECT_FALSE(w.servedRandomRequest());
    EXPECT_EQ(misc().RandomLevels, 30);
}

TEST_F(PaladinWindow, RandomSpendingKeepsToTheAllowedTreesAndEndsAtTheRequestedLevel) {
    const RandomCase cases[] = {{"2", 30, 7}, {"1", 30, 11}, {"13", 45, 3}, {"3", 99, 5}, {"123", 99, 9}};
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
        const auto h = history();
        EXPECT_EQ(int(h.size()), c.level - 1);
        int spent = 0, tenth = 0;
        for (int t = 1; t <= 3; ++t) {
            const bool allowed = std::string(c.trees).find(char('0' + t)) != std::string::npos;
            for (int i = 0; i < 10; ++i) {
                const int p = w.points(t, i);
                spent += p;
                if (i == 9) tenth += p;
                if (!allowed) EXPECT_EQ(p, 0) << nameOf(t, i);
                EXPECT_LE(p, 20);
            }
        }
        EXPECT_EQ(spent, c.level - 1);
        // Salvation needs nothing but level 30: a long build on the right tree reaches it.
        if (c.level == 99 && std::string(c.trees) == "3") EXPECT_GT(tenth, 0);
        for (const std::string& e : h) EXPECT_EQ(e.substr(0, 5), "Clvl ") << e;
        EXPECT_EQ(misc().ReservedPoints, 0);
        EXPECT_EQ(misc().RandomLevels, 0);
        EXPECT_EQ(misc().RandomClassRoll, 0);
    }
}

// ---------------------------------------------------------------------------
// Hovers.

TEST_F(PaladinWindow, SkillHoverShowsTitleDescriptionAndHint) {
    SkillTreeForm& w = shown();
    for (int t = 1; t <= 3; ++t) {
        for (int i = 0; i < 10; ++i) {
            const SkillDef& s = w.classDef().trees[t - 1]->skills[i];
            SCOPED_TRACE(s.name);
            hover(pic(t, i));
            const std::string text = w.lbl_Description->Caption();
            EXPECT_EQ(text, std::string(s.name) + "\r\n" + s.description + "\r\n" + kHint);
            const auto shownLines = lines(text);
            ASSERT_EQ(shownLines.size(), 3u);
            EXPECT_EQ(pic(t, i).ToolTipText(), s.tooltip);
            // The frame sits 20 twips outside the picture.
            EXPECT_EQ(w.sh_Outline->Left(), s.pictureLeft - 20);
            EXPECT_EQ(w.sh_Outline->Top(), s.pictureTop - 20);
        }
    }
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
    hoverForm(w, 600, 150);  // bare window above the first band
    EXPECT_EQ(w.sh_Outline->Left(), -1000);
    EXPECT_EQ(w.sh_Outline->Top(), -1000);
    EXPECT_EQ(w.lbl_Description->Caption(), "");
}

TEST_F(PaladinWindow, SideButtonHintsAndTheirWayBackToPaleGold) {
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
    misc().AttributePoints = 10;
    hover(*w.img_NewAtts);
    EXPECT_EQ(w.lbl_Description->Caption(), "Distribute your attribute points.\r\nPoints to distribute: 10");

    hoverForm(w, 600, 150);  // the bare window gives back five of them
    for (const char* b : {"lbl_Save", "lbl_Reset", "lbl_UndoLast", "lbl_ChangeClass", "lbl_Close"})
        EXPECT_EQ(label(b).ForeColor(), ui::kPaleGold) << b;
    EXPECT_EQ(label("lbl_ReserveButton").ForeColor(), ui::kWhite);
    EXPECT_EQ(label("lbl_AttributesView").ForeColor(), ui::kWhite);

    hover(w.get<ui::Picture>("img_ButtonBack"));  // his side panel gives back all seven
    EXPECT_EQ(label("lbl_ReserveButton").ForeColor(), ui::kPaleGold);
    EXPECT_EQ(label("lbl_AttributesView").ForeColor(), ui::kPaleGold);
    EXPECT_EQ(w.lbl_Description->Caption(), "");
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

TEST_F(PaladinStats, EverySkillOfHisTreesShowsItsOwnSheet) {
    shown();
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(nameOf(t, i));
            pts(t, i).setCaption(std::to_string(i + 1));
            SkillStatsForm& s = openFromSkill(t, i);
            const SkillStatSheet& sheet = (*win().classDef().stats[t - 1])[i];
            EXPECT_EQ(s.lbl_CurrentSkill->Caption(), sheet.title);
            for (int r = 0; r < 4; ++r) {
                EXPECT_EQ(s.rowTitle(r).Caption(), sheet.rows[r].header);
                EXPECT_EQ(shownRow(s, r), std::vector<std::string>(sheet.rows[r].values.begin(), sheet.rows[r].values.end()));
                // The column of the skill's points, and only it, is orange.
                for (int c = 0; c < 20; ++c) {
                    EXPECT_EQ(s.value(r, c).ForeColor(), c == i ? ui::kOrange : ui::kPaleGold);
                    EXPECT_EQ(s.levelNumber(r, c).ForeColor(), c == i ? ui::kOrange : ui::kPaleGold);
                }
            }
        }
}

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
    clicks(OFF, 0, 5);                // Might, level 6
    clicks(OFF, 1, 1);                // Holy Fire, level 7
    misc().LevelUps = 16;             // on to level 17
    click(pic(OFF, 5));               // Holy Freeze, level 18
    click(pic(COM, 0));               // Sacrafice, level 19
    menu(COM, 0, "mnu_DenOfEvil");    // Sacrafice again, a quest point
    reserve(1);                       // level 20, kept
    menu(DEF, 5, "mnu_UseReserve");   // Resist Lightning
    reserve(2);                       // level 22, two kept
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
