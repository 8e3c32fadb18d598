// The Amazon's class window, driven as a user would: her controls, every
// refusal of her trees, each kind of history line and its undo, RESET,
// leaving for the start window, random spending, the hover texts and frame.

#include <QImage>
#include <QListWidget>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "classes/amazon/amazon_trees.h"
#include "rules/attribute_form.h"
#include "rules/core/misc_state.h"
#include "rules/menu_form.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/class_window_fixture.h"
#include "tests/windows/fakes.h"
#include "ui/twips.h"

namespace skw {
namespace {

using testing::ButtonHint;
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

constexpr int JS = 1, PM = 2, BC = 3;
constexpr const char* kHint = "Right click for reserve options and skill stats.";
constexpr const char* kNeeds = "Not available yet, you must have at least one skill point in ";

// Her window's load starts the plan at level 1.
class AmazonWindow : public testing::ClassWindowTest<"frm_AmazonSkill", "Amazon"> {};

// ---------------------------------------------------------------------------
// The window as it opens.

TEST_F(AmazonWindow, ControlsStandWhereHerTableSaysWithTheirFirstCaptions) {
    const Placed table[] = {
        {"lbl_Level1", 30, 570, 1440, 240, "[  Level 1  ]", true},
        {"lbl_Level6", 30, 1380, 1440, 240, "[  Level 6  ]", true},
        {"lbl_Level12", 30, 2175, 1440, 240, "[  Level 12  ]", true},
        {"lbl_Level18", 30, 3000, 1440, 240, "[  Level 18  ]", true},
        {"lbl_Level24", 30, 3885, 1515, 240, "[  Level 24  ]", true},
        {"lbl_Level30", 30, 4695, 1515, 240, "[  Level 30  ]", true},
        {"img_MenuBack", 9540, -15, 2400, 5235, nullptr, true},
        {"lbl_AttributesView", 9765, 960, 1995, 255, "Attributes", true},
        {"lbl_ReserveButton", 9765, 1545, 1995, 255, "Reserve Point", true},
        {"lbl_Save", 9765, 2115, 1995, 255, "SAVE", true},
        {"lbl_Reset", 9765, 2700, 1995, 255, "RESET", true},
        {"lbl_UndoLast", 9765, 3285, 1995, 255, "UNDO LAST", true},
        {"lbl_ChangeClass", 9765, 3855, 1995, 255, "CHANGE CLASS", true},
        {"lbl_Close", 9765, 4440, 1995, 255, "EXIT", true},
        {"img_NewAtts", 10095, 5235, 510, 510, nullptr, false},
        {"lbl_NewAttributes", 10665, 5310, 1170, 390, "New Attributes", false},
        {"lbl_Char", 1110, 5265, 2175, 285, "Amazon", true},
        {"lbl_CharLevel", 3180, 5340, 1845, 210, "Level: 1", true},
        {"lbl_SkillLevel", 5115, 5340, 1845, 210, "Skill Points: 0", false},
        {"lbl_Reserved", 7155, 5325, 1995, 210, "Reserved Points: 0", true},
        {"lbl_UnAvail", 30, 5475, 11925, 255, "", false},
        {"Image10", -75, 5595, 12165, 3345, nullptr, true},
        {"lb_SkillsPerLevel", 540, 6000, 3765, 2550, nullptr, true},
        {"lbl_Description", 4440, 6000, 7215, 2520, "", true},
        {"lbl_Summon", 1365, 0, 2745, 300, "Javelin + Spear", true},
        {"lbl_PB", 4155, 15, 2760, 300, "Passive + Magic", true},
        {"Label1", 6930, 0, 2685, 300, "Bow + CrossBow", true},
        {"lbl_Notice", 450, 8790, 11100, 420, nullptr, true},
        {"Shape6", -405, 330, 10155, 675, nullptr, true},
        {"Shape5", -495, 1140, 10155, 675, nullptr, true},
        {"Shape4", -495, 1950, 10155, 675, nullptr, true},
        {"Shape3", -480, 2790, 10155, 675, nullptr, true},
        {"Shape2", -495, 3645, 10155, 675, nullptr, true},
        {"Shape1", -510, 4455, 10155, 675, nullptr, true},
    };
    SkillTreeForm& w = win();
    EXPECT_EQ(w.Caption(), "Vauldrin II Skillwright (Amazon)");
    EXPECT_EQ(w.WidthTwips(), 12000);
    EXPECT_EQ(w.HeightTwips(), 9000);
    expectPlaced(w, table);
    // The necromancer's names for the panels do not exist here.
    EXPECT_EQ(w.control("img_ButtonBack"), nullptr);
    EXPECT_EQ(w.control("Image12"), nullptr);
    EXPECT_TRUE(w.get<ui::Picture>("img_MenuBack").hasPicture());
    EXPECT_TRUE(w.get<ui::Picture>("Image10").hasPicture());

    const std::string noticeText = label("lbl_Notice").Caption();
    const std::string first = "All information is subject to change.";
    EXPECT_EQ(noticeText.substr(0, first.size()), first);
    EXPECT_GT(noticeText.size(), first.size() + 10) << "a further sentence follows";

    // Her resting colours: side buttons and the first row caption pale gold, the later rows white.
    for (const char* b : {"lbl_AttributesView", "lbl_ReserveButton", "lbl_Save", "lbl_Reset", "lbl_UndoLast",
                          "lbl_ChangeClass", "lbl_Close", "lbl_Level1"})
        EXPECT_EQ(label(b).ForeColor(), ui::kPaleGold) << b;
    for (const char* r : {"lbl_Level6", "lbl_Level12", "lbl_Level18", "lbl_Level24", "lbl_Level30"})
        EXPECT_EQ(label(r).ForeColor(), ui::kWhite) << r;
}

TEST_F(AmazonWindow, RowBandsShowHerReds) {
    struct Band {
        int top;
        std::uint32_t colour;
    };
    const Band bands[] = {{330, rgb(36, 0, 0)},   {1140, rgb(57, 0, 0)},  {1950, rgb(72, 0, 0)},
                          {2790, rgb(89, 0, 0)},  {3645, rgb(108, 0, 0)}, {4455, rgb(128, 0, 0)}};
    const QImage image = shown().grab().toImage();
    for (const Band& b : bands) {
        // A bare spot of the band, left of the pictures and above the row caption.
        const QColor c = image.pixelColor(ui::px(1000), ui::px(b.top + 90));
        EXPECT_EQ(std::uint32_t(c.rgb() & 0xFFFFFF), b.colour) << "band at " << b.top;
    }
}

TEST_F(AmazonWindow, PanelsLieBehindTheControlsOnThem) {
    SkillTreeForm& w = shown();
    auto at = [&](const ui::Control& c) {
        return w.childAt(ui::px(c.Left() + c.Width() / 2), ui::px(c.Top() + c.Height() / 2));
    };
    for (const char* b : {"lbl_AttributesView", "lbl_Save", "lbl_Close"}) EXPECT_EQ(at(label(b)), label(b).widget()) << b;
    QWidget* list = at(*w.lb_SkillsPerLevel);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list == w.lb_SkillsPerLevel->widget() || list->parentWidget() == w.lb_SkillsPerLevel->widget());
    EXPECT_EQ(at(pic(JS, 0)), pic(JS, 0).widget());
    EXPECT_EQ(at(pts(BC, 9)), pts(BC, 9).widget());
}

// ---------------------------------------------------------------------------
// Refusals.

struct RowGateCase {
    int tree, index, row;
};

TEST_F(AmazonWindow, EverySkillAboveRowOneIsRefusedByItsRowGateBeforeItsPrerequisites) {
    const RowGateCase cases[] = {
        {JS, 1, 6},  {JS, 2, 6},  {JS, 3, 12}, {JS, 4, 12}, {JS, 5, 18}, {JS, 6, 18}, {JS, 7, 24}, {JS, 8, 30},
        {JS, 9, 30}, {PM, 2, 6},  {PM, 3, 12}, {PM, 4, 12}, {PM, 5, 18}, {PM, 6, 24}, {PM, 7, 24}, {PM, 8, 30},
        {PM, 9, 30}, {BC, 2, 6},  {BC, 3, 6},  {BC, 4, 12}, {BC, 5, 18}, {BC, 6, 18}, {BC, 7, 24}, {BC, 8, 24},
        {BC, 9, 30},
    };
    for (const RowGateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.tree) + "/" + std::to_string(c.index));
        fresh();
        misc().LevelUps = c.row - 3;  // one level short of "just getting" the row's level
        click(pic(c.tree, c.index));
        const std::string row = std::to_string(c.row);
        EXPECT_EQ(notice(), "Not available yet, you must be character level " + row + " first (or just getting level " +
                                row + ").");
        EXPECT_EQ(pts(c.tree, c.index).Caption(), "0");
        EXPECT_TRUE(history().empty());
        EXPECT_TRUE(misc().ClickRefused);
        EXPECT_EQ(misc().LevelUps, c.row - 3);
    }
}

TEST_F(AmazonWindow, SkillsWithoutPrerequisitesOpenWhenTheLevelIsJustBeingReached) {
    for (auto [tree, index] : {std::pair{JS, 2}, std::pair{PM, 2}, std::pair{BC, 2}}) {
        fresh();
        misc().LevelUps = 4;  // level 5, going on 6
        click(pic(tree, index));
        EXPECT_EQ(pts(tree, index).Caption(), "1") << tree;
        EXPECT_EQ(lastEntry(), "Clvl 6 Slvl 1: " + std::string(win().classDef().trees[tree - 1]->skills[index].name));
    }
}

struct PrereqCase {
    int tree, index;
    const char* name;
    std::vector<std::pair<int, const char*>> needs;  // in check order
};

TEST_F(AmazonWindow, PrerequisitesAreNamedInTheirCheckOrderAndNoOtherSkillCounts) {
    const std::vector<PrereqCase> cases = {
        {JS, 1, "Power Strike", {{0, "Jab"}}},
        {JS, 3, "Impale", {{0, "Jab"}}},
        {JS, 4, "Lightning Bolt", {{2, "Poison Javelin"}}},
        {JS, 5, "Charged Strike", {{1, "Power Strike"}, {4, "Lightning Bolt"}}},
        {JS, 6, "Plague Javelin", {{4, "Lightning Bolt"}}},
        {JS, 7, "Fend", {{3, "Impale"}}},
        {JS, 8, "Lightning Strike", {{5, "Charged Strike"}}},
        {JS, 9, "Lightning Fury", {{6, "Plague Javelin"}}},
        {PM, 3, "Slow Missiles", {{0, "Inner Sight"}}},
        {PM, 4, "Avoid", {{2, "Dodge"}}},
        {PM, 5, "Penetrate", {{1, "Critical Strike"}}},
        {PM, 6, "Duplicate", {{3, "Slow Missiles"}}},
        {PM, 7, "Evade", {{4, "Avoid"}}},
        {PM, 8, "Valkyrie", {{6, "Duplicate"}, {7, "Evade"}}},
        {PM, 9, "Pierce", {{5, "Penetrate"}}},
        {BC, 3, "Multi-Shot Arrow", {{0, "Magic Arrow"}}},
        {BC, 4, "Exploding Arrow", {{1, "Fire Arrow"}, {3, "Multi-Shot Arrow"}}},
        {BC, 5, "Ice Arrow", {{2, "Cold Arrow"}}},
        {BC, 6, "Guided Arrow", {{2, "Cold Arrow"}, {3, "Multi-Shot Arrow"}}},
        {BC, 7, "Strafing Arrow", {{6, "Guided Arrow"}}},
        {BC, 8, "Immolating Arrow", {{4, "Exploding Arrow"}}},
        {BC, 9, "Freezing Arrow", {{5, "Ice Arrow"}}},
    };
    for (const PrereqCase& c : cases) {
        SCOPED_TRACE(c.name);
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
            pts(c.tree, n).setCaption("1");
        }
        click(pic(c.tree, c.index));
        EXPECT_EQ(pts(c.tree, c.index).Caption(), "1");
        EXPECT_EQ(lastEntry(), std::string("Clvl 42 Slvl 1: ") + c.name);
    }
}

struct LimitCase {
    const char* what;
    int tree, index, levelUps;
    const char* held;
    const char* text;  // nullptr: accepted
};

TEST_F(AmazonWindow, MaximumPointsLevelNinetyNineAndThePerLevelCap) {
    const LimitCase cases[] = {
        {"20 points", JS, 0, 50, "20", "No more points may be added to this skill.  Maximum points are 20 per skill."},
        {"past 20 from a file", PM, 1, 50, "23",
         "No more points may be added to this skill.  Maximum points are 20 per skill."},
        {"level 99", BC, 0, 98, "0", "Character has reached maximum allowable level(99). "},
        {"row 6 one point per level", BC, 2, 5, "2", "Skill point cap is limited to 1 point per level the skill has been available."},
        {"row 6 within the cap", BC, 2, 5, "1", nullptr},
        {"row 30 one point per level", PM, 9, 30, "3", "Skill point cap is limited to 1 point per level the skill has been available."},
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

TEST_F(AmazonWindow, ARefusedQuestPointIsGivenBack) {
    clicks(JS, 0, 2);  // level 3: Den of Evil opens
    menu(JS, 1, "mnu_DenOfEvil");  // Power Strike: row 6 not open yet
    EXPECT_EQ(notice(), "Not available yet, you must be character level 6 first (or just getting level 6).");
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_FALSE(misc().DenOfEvilPending);
    EXPECT_EQ(frm_Menu().mnu_DenOfEvil().Caption(), "&Den Of Evil (Normal)");
    EXPECT_EQ(history().size(), 2u);
    EXPECT_EQ(pts(JS, 1).Caption(), "0");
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

// ---------------------------------------------------------------------------
// History lines and their undo.

TEST_F(AmazonWindow, EachKindOfPointIsWrittenAndTakenBack) {
    clicks(JS, 0, 2);                   // levels 2 and 3
    menu(JS, 0, "mnu_DenOfEvil");       // quest point, no level
    reserve(1);                         // level 4, kept
    menu(PM, 0, "mnu_UseReserve");      // spent on Inner Sight
    const std::vector<std::string> written = {"Clvl 2 Slvl 1: Jab", "Clvl 3 Slvl 2: Jab",
                                              "Den Of Evil: Normal Slvl 3: Jab", "Clvl 4 Reserved For Later ",
                                              "Reserved Slvl 1: Inner Sight"};
    EXPECT_EQ(history(), written);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 4");
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 0");
    EXPECT_EQ(misc().AttributePoints, 15);
    EXPECT_EQ(misc().SelectedTree, "AmazonPM");

    undo();  // the reserved point comes back
    EXPECT_EQ(pts(PM, 0).Caption(), "0");
    EXPECT_EQ(misc().ReservedPoints, 1);
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 1");
    EXPECT_EQ(misc().LevelUps, 3);
    EXPECT_EQ(misc().AttributePoints, 15);

    undo();  // the level kept in reserve goes
    EXPECT_EQ(misc().LevelUps, 2);
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 3");
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), "Skill Points: 2");
    EXPECT_EQ(misc().AttributePoints, 10);
    EXPECT_EQ(pts(JS, 0).Caption(), "3");

    undo();  // the quest point
    EXPECT_EQ(pts(JS, 0).Caption(), "2");
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_EQ(frm_Menu().mnu_DenOfEvil().Caption(), "&Den Of Evil (Normal)");
    EXPECT_EQ(misc().LevelUps, 2);

    undo();
    undo();
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(pts(JS, 0).Caption(), "0");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), "Skill Level 0");
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_FALSE(win().lbl_NewAttributes->Visible());
    EXPECT_FALSE(win().img_NewAtts->Visible());

    undo();  // nothing left: nothing changes
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
    EXPECT_EQ(pts(JS, 0).Caption(), "0");
}

TEST_F(AmazonWindow, UndoOfJabsFirstPoint) {
    click(pic(JS, 0));
    ASSERT_EQ(misc().AttributePoints, 5);
    ASSERT_TRUE(win().img_NewAtts->Visible());
    undo();
    EXPECT_EQ(pts(JS, 0).Caption(), "0");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_FALSE(win().img_NewAtts->Visible());
    EXPECT_FALSE(win().lbl_NewAttributes->Visible());
    EXPECT_TRUE(history().empty());
}

TEST_F(AmazonWindow, UndoTakesBackTheNewestAllocationsWhenTooFewPointsAreUnspent) {
    click(pic(JS, 0));
    allocate({Attribute::Strength, Attribute::Dexterity});
    ASSERT_EQ(misc().AttributePoints, 3);
    ASSERT_EQ(attributeValues(), (std::vector<std::string>{"21", "26", "20", "15"}));
    undo();
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
    EXPECT_EQ(attributeValues(), (std::vector<std::string>{"20", "25", "20", "15"}));
    EXPECT_EQ(frm_AtrributePoints().lb_Attributes->ListCount(), 0);
}

TEST_F(AmazonWindow, UndoAtLevelFourWithTwelveUnspentKeepsTheAllocations) {
    clicks(JS, 0, 3);
    allocate({Attribute::Vitality, Attribute::Vitality, Attribute::Energy});
    ASSERT_EQ(misc().AttributePoints, 12);
    undo();
    EXPECT_EQ(misc().AttributePoints, 7);
    EXPECT_EQ(misc().AttributesSpent, 3);
    EXPECT_EQ(attributeValues(), (std::vector<std::string>{"20", "25", "22", "16"}));
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 3");
}

TEST_F(AmazonWindow, UndoOfALevelKeptInReserveNamesSkillPoints) {
    clicks(JS, 0, 8);  // level 9
    reserve(1);        // level 10
    ASSERT_EQ(lastEntry(), "Clvl 10 Reserved For Later ");
    const int unspent = misc().AttributePoints;
    undo();
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 9");
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), "Skill Points: 8");
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 0");
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(misc().AttributePoints, unspent - 5);
    EXPECT_EQ(pts(JS, 0).Caption(), "8");
}

TEST_F(AmazonWindow, UndoOfAReservedPointOnDodge) {
    clicks(JS, 0, 4);   // level 5
    clicks(PM, 2, 2);   // Dodge 2, level 7
    reserve(8);         // level 15, eight kept
    menu(PM, 2, "mnu_UseReserve");
    ASSERT_EQ(lastEntry(), "Reserved Slvl 3: Dodge");
    ASSERT_EQ(misc().ReservedPoints, 7);
    const int unspent = misc().AttributePoints;
    undo();
    EXPECT_EQ(pts(PM, 2).Caption(), "2");
    EXPECT_EQ(misc().ReservedPoints, 8);
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 8");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 15");
    EXPECT_EQ(misc().AttributePoints, unspent);
}

TEST_F(AmazonWindow, UndoOfDeathOfIzualPointsNamesTheNextDifficulty) {
    win();
    misc().LevelUps = 60;  // level 61: all six points open
    for (int k = 0; k < 5; ++k) menu(BC, 1, "mnu_DeathOfIzual");
    ASSERT_EQ(lastEntry(), "Izual Quest Point:(1) Hell Slvl 5: Fire Arrow");
    undo();
    EXPECT_EQ(misc().DeathOfIzualCount, 4);
    EXPECT_EQ(frm_Menu().mnu_DeathOfIzual().Caption(), "&Death of Izual (Hell)");
    undo();
    undo();
    EXPECT_EQ(misc().DeathOfIzualCount, 2);
    EXPECT_EQ(frm_Menu().mnu_DeathOfIzual().Caption(), "&Death of Izual (Nightmare)");
    EXPECT_EQ(pts(BC, 1).Caption(), "2");
    EXPECT_EQ(misc().LevelUps, 60);
}

TEST_F(AmazonWindow, UndoAtTheGoldenBirdLevel) {
    reserve(18);  // level 19
    click(pic(JS, 0));
    ASSERT_EQ(misc().GoldenBirdCount, 1);
    undo();
    EXPECT_EQ(misc().GoldenBirdCount, 0);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 19");
}

TEST_F(AmazonWindow, UndoOfABookOfSkillPointAtTheTomeLevelKeepsTheTome) {
    reserve(21);  // level 22
    menu(JS, 0, "mnu_BookOfSkill");
    ASSERT_EQ(lastEntry(), "Book of Skill: Normal Slvl 1: Jab");
    misc().AttributePoints = 8;
    undo();
    EXPECT_EQ(misc().AttributePoints, 8);
    EXPECT_EQ(notice(), "Lam Esen's Tome quest stat points are now available.");
    EXPECT_EQ(misc().BookOfSkillCount, 0);
    EXPECT_EQ(frm_Menu().mnu_BookOfSkill().Caption(), "&Book of Skill (Normal)");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 22");
}

TEST_F(AmazonWindow, UndoOfALevelPointAtTheTomeLevelTakesBackTen) {
    reserve(20);  // level 21
    click(pic(JS, 0));
    misc().AttributePoints = 14;
    undo();
    EXPECT_EQ(misc().AttributePoints, 4);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 21");
}

// ---------------------------------------------------------------------------
// RESET and leaving.

TEST_F(AmazonWindow, ResetBeforeTheDialogWasOpenedCreatesItWithHerBaseValues) {
    clicks(JS, 0, 6);
    clicks(PM, 2, 1);
    menu(JS, 0, "mnu_DenOfEvil");
    reserve(2);
    ASSERT_FALSE(ui::IsFormLoaded(kAttributeFormName));
    ASSERT_EQ(label("lbl_Level6").ForeColor(), ui::kPaleGold);
    click(*win().lbl_Reset);
    ASSERT_TRUE(ui::IsFormLoaded(kAttributeFormName));
    EXPECT_EQ(attributeValues(), (std::vector<std::string>{"20", "25", "20", "15"}));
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

TEST_F(AmazonWindow, ResetWithTheDialogLoadedPutsBackHerBaseValues) {
    clicks(JS, 0, 2);
    allocate({Attribute::Vitality, Attribute::Vitality, Attribute::Energy, Attribute::Strength});
    ASSERT_EQ(attributeValues(), (std::vector<std::string>{"21", "25", "22", "16"}));
    click(*win().lbl_Reset);
    EXPECT_EQ(attributeValues(), (std::vector<std::string>{"20", "25", "20", "15"}));
    EXPECT_EQ(frm_AtrributePoints().lbl_Points->Caption(), "Attribute Points - 0");
    EXPECT_EQ(frm_AtrributePoints().lb_Attributes->ListCount(), 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
}

TEST_F(AmazonWindow, ChangeClassAndEscBothEndAtTheStartWindowWithNeitherWindowLoaded) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"CHANGE CLASS", [] { click(*win().lbl_ChangeClass); }},
        {"Esc in the history", [] { testing::key(win().lb_SkillsPerLevel->widget(), Qt::Key_Escape, "\x1b"); }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        fresh();
        shown();
        clicks(BC, 0, 3);
        allocate({Attribute::Dexterity});
        leave();
        testing::flushDeletes();
        EXPECT_FALSE(ui::IsFormLoaded("frm_AmazonSkill"));
        EXPECT_FALSE(ui::IsFormLoaded(kAttributeFormName));
        ASSERT_TRUE(ui::IsFormLoaded("frm_MainSelect"));
        EXPECT_TRUE(ui::Forms::get("frm_MainSelect").isVisible());
        EXPECT_EQ(misc().LevelUps, 0);
        EXPECT_EQ(misc().AttributePoints, 0);
        // Another class chosen next starts from its own base values.
        ui::Forms::get("frm_NecroSkill").Show();
        EXPECT_EQ(attributeValues(), (std::vector<std::string>{"15", "25", "15", "25"}));
    }
}

TEST_F(AmazonWindow, ChangeClassAndEscShowTheStartWindowBeforeEitherWindowGoes) {
    // Whatever start window exists, this one notes what was still loaded when it was shown.
    ui::Forms::registerFactory("frm_MainSelect", [] { return std::make_unique<StartStandIn>(); });
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"CHANGE CLASS", [] { click(*win().lbl_ChangeClass); }},
        {"Esc in the history", [] { testing::key(win().lb_SkillsPerLevel->widget(), Qt::Key_Escape, "\x1b"); }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        fresh();
        shown();
        leave();
        testing::flushDeletes();
        auto* start = dynamic_cast<StartStandIn*>(ui::Forms::find("frm_MainSelect"));
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->shows, 1);
        EXPECT_TRUE(start->windowLoadedAtShow);
        EXPECT_TRUE(start->dialogLoadedAtShow);  // RESET made it
        EXPECT_FALSE(ui::IsFormLoaded("frm_AmazonSkill"));
        EXPECT_FALSE(ui::IsFormLoaded(kAttributeFormName));
    }
}

TEST_F(AmazonWindow, OtherKeysInTheHistoryLeaveThePlanAlone) {
    shown();
    clicks(JS, 0, 2);
    testing::key(win().lb_SkillsPerLevel->widget(), Qt::Key_A, "a");
    EXPECT_TRUE(ui::IsFormLoaded("frm_AmazonSkill"));
    EXPECT_EQ(history().size(), 2u);
}

// ---------------------------------------------------------------------------
// The right click and Reserve Point.

TEST_F(AmazonWindow, RightClickRecordsHerTreeCodes) {
    const std::pair<int, const char*> trees[] = {{JS, "AmazonJS"}, {PM, "AmazonPM"}, {BC, "AmazonBC"}};
    for (auto [tree, code] : trees) {
        pts(tree, 4).setCaption("7");
        rightPress(pic(tree, 4));
        EXPECT_EQ(misc().SelectedTree, code);
        EXPECT_EQ(misc().SelectedSkill, 4);
        EXPECT_EQ(misc().SelectedSkillLevel, 7);
    }
    ASSERT_EQ(fakes->popups->shown.size(), 3u);
    EXPECT_EQ(fakes->popups->shown[0].menu, "mnu_ReserveMenu");
}

TEST_F(AmazonWindow, ReservePointKeepsALevelForHerLeftTree) {
    misc().SelectedTree = "AmazonBC";
    misc().SelectedSkill = 5;
    click(*win().lbl_ReserveButton);
    EXPECT_EQ(misc().SelectedTree, "AmazonJS");
    EXPECT_EQ(misc().SelectedSkill, 0);
    EXPECT_EQ(lastEntry(), "Clvl 2 Reserved For Later ");
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 1");
}

// ---------------------------------------------------------------------------
// Random spending.

TEST_F(AmazonWindow, RandomSpendingFollowsTheDrawsAndMakesUpARefusal) {
    requestRandom(4, "13");
    fakes->random->draws = {
        0.0, 0.0,        // tree 1, Jab
        0.5, 0.9, 0.15,  // tree 2 is not allowed, tree 3; Fire Arrow
        0.0, 0.2,        // tree 1, Power Strike: row 6 is not open at level 3
        0.0, 0.0,        // made up: Jab again
    };
    SkillTreeForm& w = win();
    EXPECT_EQ(history(), (std::vector<std::string>{"Clvl 2 Slvl 1: Jab", "Clvl 3 Slvl 1: Fire Arrow",
                                                   "Clvl 4 Slvl 2: Jab"}));
    EXPECT_TRUE(fakes->random->draws.empty());
    EXPECT_EQ(fakes->random->used, 9);
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 4");
    EXPECT_EQ(misc().RandomLevels, 0);
    EXPECT_EQ(misc().RandomClassRoll, 0);
    EXPECT_EQ(misc().AttributePoints, 15);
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
    click(pic(BC, 0));
    w.showGenerated();
    EXPECT_EQ(fakes->messages->shown.size(), 1u);
}

TEST_F(AmazonWindow, RandomSpendingKeepsToTheAllowedTreesAndEndsAtTheRequestedLevel) {
    const RandomCase cases[] = {{"2", 30, 7}, {"13", 30, 11}, {"2", 60, 3}, {"123", 99, 5}};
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
        int spent = 0;
        for (int t = 1; t <= 3; ++t) {
            const bool allowed = std::string(c.trees).find(char('0' + t)) != std::string::npos;
            for (int i = 0; i < 10; ++i) {
                const int p = w.points(t, i);
                spent += p;
                if (!allowed) EXPECT_EQ(p, 0) << "tree " << t << " skill " << i;
                EXPECT_LE(p, 20);
            }
        }
        EXPECT_EQ(spent, c.level - 1);
        for (const std::string& e : h) EXPECT_EQ(e.substr(0, 5), "Clvl ") << e;
        EXPECT_EQ(misc().ReservedPoints, 0);
        EXPECT_EQ(misc().RandomLevels, 0);
        EXPECT_EQ(misc().RandomClassRoll, 0);
    }
}

// ---------------------------------------------------------------------------
// Hovers.

TEST_F(AmazonWindow, SkillHoverShowsNameDescriptionAndHint) {
    SkillTreeForm& w = shown();
    for (int t = 1; t <= 3; ++t) {
        for (int i = 0; i < 10; ++i) {
            const SkillDef& s = w.classDef().trees[t - 1]->skills[i];
            SCOPED_TRACE(s.name);
            hover(pic(t, i));
            const auto shownLines = lines(w.lbl_Description->Caption());
            const bool multiShot = t == BC && i == 3, pierce = t == PM && i == 9;
            ASSERT_EQ(shownLines.size(), multiShot ? 4u : 3u);
            EXPECT_EQ(shownLines[0], s.name);
            EXPECT_EQ(shownLines[1], s.description);
            EXPECT_EQ(shownLines.back(), pierce ? std::string(kHint) + " " : std::string(kHint));
            EXPECT_EQ(pic(t, i).ToolTipText(), s.tooltip);
        }
    }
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

TEST_F(AmazonWindow, TheFrameMovesFromJabToImpaleAndParksOffTheSkills) {
    SkillTreeForm& w = shown();
    ASSERT_EQ(w.sh_Outline->Left(), -1000);
    ASSERT_EQ(w.sh_Outline->Top(), 370);
    hover(pic(JS, 0));
    EXPECT_EQ(w.sh_Outline->Left(), 1555);
    EXPECT_EQ(w.sh_Outline->Top(), 370);
    hover(pic(JS, 3));
    EXPECT_EQ(w.sh_Outline->Left(), 1555);
    EXPECT_EQ(w.sh_Outline->Top(), 1990);
    hoverForm(w, 600, 150);  // bare window above the first band
    EXPECT_EQ(w.sh_Outline->Left(), -1000);
    EXPECT_EQ(w.sh_Outline->Top(), -1000);
    EXPECT_EQ(w.lbl_Description->Caption(), "");
}

TEST_F(AmazonWindow, SideButtonHintsAndTheirWayBackToPaleGold) {
    SkillTreeForm& w = shown();
    const ButtonHint hints[] = {
        {"lbl_AttributesView", "View your characters attributes."},
        {"lbl_ReserveButton", "Reserve a point for later use.  Right click a skill to use and get more options."},
        {"lbl_Save", "Save your character To a text file."},
        {"lbl_Reset", "Reset all skills to starting value."},
        {"lbl_UndoLast", "Remove last skill point saved."},
        {"lbl_ChangeClass", "Change the type of character you are.\r\n          Amazon\r\n          Barbarian\r\n"
                            "          Paladin\r\n          Necromancer\r\n          Sorceress"},
        {"lbl_Close", "Close this window"},
    };
    for (const ButtonHint& h : hints) {
        hover(label(h.button));
        EXPECT_EQ(w.lbl_Description->Caption(), h.text) << h.button;
        EXPECT_EQ(label(h.button).ForeColor(), ui::kWhite) << h.button;
    }
    misc().AttributePoints = 10;
    hover(*w.img_NewAtts);
    EXPECT_EQ(w.lbl_Description->Caption(), "Distribute your attribute points.\r\nPoints to distribute: 10");

    hoverForm(w, 600, 150);  // the bare window gives back five of them
    for (const char* b : {"lbl_Save", "lbl_Reset", "lbl_UndoLast", "lbl_ChangeClass", "lbl_Close"})
        EXPECT_EQ(label(b).ForeColor(), ui::kPaleGold) << b;
    EXPECT_EQ(label("lbl_ReserveButton").ForeColor(), ui::kWhite);
    EXPECT_EQ(label("lbl_AttributesView").ForeColor(), ui::kWhite);

    hover(w.get<ui::Picture>("img_MenuBack"));  // her side panel gives back all seven
    EXPECT_EQ(label("lbl_ReserveButton").ForeColor(), ui::kPaleGold);
    EXPECT_EQ(label("lbl_AttributesView").ForeColor(), ui::kPaleGold);
    EXPECT_EQ(w.lbl_Description->Caption(), "");
}

}  // namespace
}  // namespace skw
