// The Sorceress's class window, driven as a user would: her controls, every
// refusal of her trees, each kind of history line and its undo (Lightning
// Mastery told apart from Lightning), RESET with her base values, leaving for
// the start window, random spending, hovers, her statistics through the
// right-click menu, and a plan saved and read back.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "rules/core/class_window_style.h"
#include "classes/sorceress/sorceress_class.h"
#include "classes/sorceress/sorceress_stats.h"
#include "files/format/plan_skill_names.h"
#include "files/plan_io.h"
#include "rules/attribute_form.h"
#include "rules/core/misc_state.h"
#include "rules/core/skill_test_order.h"
#include "rules/menu_form.h"
#include "skilltree/skill_stats_form.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/class_window_fixture.h"
#include "tests/windows/fakes.h"
#include "ui/twips.h"

namespace skw {
namespace {

using testing::ButtonHint;
using testing::bytesOf;
using testing::click;
using testing::fixedDraws;
using testing::hover;
using testing::hoverForm;
using testing::Placed;
using testing::expectPlaced;
using testing::press;
using testing::RandomCase;
using testing::rightPress;

constexpr int FIRE = 1, LIGHT = 2, COLD = 3;
constexpr const char* kHint = "Right click for reserve options and skill stats.";
constexpr const char* kNeeds = "Not available yet, you must have at least one skill point in ";
constexpr const char* kCapText = "Skill point cap is limited to 1 point per level the skill has been available.";
constexpr const char* kMaxText = "No more points may be added to this skill.  Maximum points are 20 per skill.";
constexpr const char* kLevel99Text = "Character has reached maximum allowable level(99). ";

// Her window's load starts the plan at level 1.
class SorceressWindow : public testing::ClassWindowTest<"frm_Sorceress", "Sorceress"> {
protected:
    static const char* nameOf(int tree, int i) { return sorceressClass().trees[tree - 1]->skills[i].name; }
};

// ---------------------------------------------------------------------------
// The window as it opens.

TEST_F(SorceressWindow, ControlsStandWhereHerTableSaysWithTheirFirstCaptions) {
    const Placed table[] = {
        {"lbl_AttributesView", 9780, 975, 1995, 255, "Attributes", true},
        {"lbl_ReserveButton", 9780, 1560, 1995, 255, "Reserve Point", true},
        {"lbl_Save", 9780, 2130, 1995, 255, "SAVE", true},
        {"lbl_Reset", 9780, 2715, 1995, 255, "RESET", true},
        {"lbl_UndoLast", 9780, 3300, 1995, 255, "UNDO LAST", true},
        {"lbl_ChangeClass", 9780, 3870, 1995, 255, "CHANGE CLASS", true},
        {"lbl_Close", 9780, 4455, 1995, 255, "EXIT", true},
        {"img_ButtonBack", 9540, -15, 2400, 5235, nullptr, true},
        {"lbl_NewAttributes", 10665, 5310, 1170, 390, "New Attributes", false},
        {"img_NewAtts", 10095, 5235, 510, 510, nullptr, false},
        {"lbl_Char", 915, 5265, 2175, 285, "Sorceress", true},
        {"lbl_CharLevel", 3075, 5340, 1845, 210, "Level: 1", true},
        {"lbl_SkillLevel", 5010, 5340, 1845, 210, "Skill Points: 0", false},
        {"lbl_Reserved", 7125, 5340, 2055, 210, "Reserved Points: 0", true},
        {"lbl_UnAvail", 30, 5505, 11925, 255, "", false},
        {"Image12", -75, 5580, 12165, 3345, nullptr, true},
        {"lb_SkillsPerLevel", 540, 5985, 3765, 2550, nullptr, true},
        {"lbl_Description", 4440, 5985, 7215, 2520, "", true},
        {"lbl_Notice", 450, 8775, 11100, 420, nullptr, true},
        {"sh_Outline", -1000, 370, 580, 595, nullptr, true},
        {"lbl_Summon", 1365, 0, 2745, 300, "FIRE BASED", true},
        {"lbl_PB", 4155, 15, 2760, 300, "LIGHTNING BASED", true},
        {"Label1", 6930, 0, 2685, 300, "COLD BASED", true},
        {"lbl_Level1", 15, 555, 1440, 240, "[  Level 1  ]", true},
        {"lbl_Level6", 15, 1365, 1440, 240, "[  Level 6  ]", true},
        {"lbl_Level12", 15, 2160, 1440, 240, "[  Level 12  ]", true},
        {"lbl_Level18", 15, 2985, 1440, 240, "[  Level 18  ]", true},
        {"lbl_Level24", 15, 3870, 1515, 240, "[  Level 24  ]", true},
        {"lbl_Level30", 15, 4680, 1515, 240, "[  Level 30  ]", true},
        {"Shape6", -30, 330, 10155, 675, nullptr, true},
        {"Shape5", -105, 1125, 10155, 675, nullptr, true},
        {"Shape4", -120, 1935, 10155, 675, nullptr, true},
        {"Shape3", 15, 2775, 10155, 675, nullptr, true},
        {"Shape2", 0, 3645, 10155, 675, nullptr, true},
        {"Shape1", -15, 4470, 10155, 675, nullptr, true},
    };
    SkillTreeForm& w = win();
    EXPECT_EQ(w.Caption(), "Vauldrin II Skillwright (Sorceress)");
    EXPECT_EQ(w.WidthTwips(), 12000);
    EXPECT_EQ(w.HeightTwips(), 9000);
    expectPlaced(w, table);
    // The Amazon's name for the side panel does not exist here.
    EXPECT_EQ(w.control("img_MenuBack"), nullptr);
    EXPECT_TRUE(w.get<ui::Picture>("img_ButtonBack").hasPicture());
    EXPECT_TRUE(w.get<ui::Picture>("Image12").hasPicture());

    const std::string noticeText = label("lbl_Notice").Caption();
    const std::string first = "All information is subject to change.";
    EXPECT_EQ(noticeText.substr(0, first.size()), first);
    EXPECT_EQ(noticeText, class_style::kNotice);

    for (const char* b : {"lbl_AttributesView", "lbl_ReserveButton", "lbl_Save", "lbl_Reset", "lbl_UndoLast",
                          "lbl_ChangeClass", "lbl_Close", "lbl_Level1"})
        EXPECT_EQ(label(b).ForeColor(), ui::kPaleGold) << b;
    for (const char* r : {"lbl_Level6", "lbl_Level12", "lbl_Level18", "lbl_Level24", "lbl_Level30", "lbl_Char",
                          "lbl_Summon", "lbl_PB", "Label1"})
        EXPECT_EQ(label(r).ForeColor(), ui::kWhite) << r;
}

TEST_F(SorceressWindow, SkillPicturesAndPointsLabelsStandAtTheirPlaces) {
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            const SkillDef& s = sorceressClass().trees[t - 1]->skills[i];
            SCOPED_TRACE(s.name);
            EXPECT_EQ(pic(t, i).Left(), s.pictureLeft);
            EXPECT_EQ(pic(t, i).Top(), s.pictureTop);
            EXPECT_EQ(pic(t, i).Width(), 540);
            EXPECT_EQ(pic(t, i).Height(), 555);
            EXPECT_EQ(pts(t, i).Left(), s.labelLeft);
            EXPECT_EQ(pts(t, i).Top(), s.labelTop);
            EXPECT_EQ(pts(t, i).Width(), 225);
            EXPECT_EQ(pts(t, i).Caption(), "0");
            EXPECT_EQ(pts(t, i).ForeColor(), ui::kStone);
        }
    // Her control arrays go by her own names.
    EXPECT_EQ(&win().get<ui::Picture>("img_SorceressLightning", 9), &pic(LIGHT, 9));
    EXPECT_EQ(&win().get<ui::Label>("lbl_SorceressCold", 5), &pts(COLD, 5));
    EXPECT_EQ(&win().get<ui::Label>("lbl_SorceressFire", 0), &pts(FIRE, 0));
}

TEST_F(SorceressWindow, ConnectorsAreControlsOfTheWindow) {
    SkillTreeForm& w = win();
    auto& line = w.get<ui::Line>("Line7", 0);
    EXPECT_EQ(line.X1(), 1800);
    EXPECT_EQ(line.Y2(), 4140);
    auto& separator = w.get<ui::Line>("Line1");
    EXPECT_EQ(separator.Y1(), -420);
    EXPECT_EQ(separator.X2(), 4125);
    for (auto [name, index] : {std::pair{"Image3", 4}, std::pair{"Image9", 0}, std::pair{"Image8", 1},
                               std::pair{"Image10", -1}, std::pair{"Image7", -1}}) {
        ui::Control* mark = w.control(name, index);
        ASSERT_NE(mark, nullptr) << name << " " << index;
        EXPECT_EQ(mark->Width(), 345);
        EXPECT_EQ(mark->Height(), 375);
    }
    EXPECT_EQ(w.get<ui::Picture>("Image9", 5).Top(), 900);
}

TEST_F(SorceressWindow, RowBandsShowHerGreens) {
    struct Band {
        int top;
        std::uint32_t colour;
    };
    const Band bands[] = {{330, rgb(4, 26, 0)},   {1125, rgb(9, 57, 0)},   {1935, rgb(15, 72, 0)},
                          {2775, rgb(12, 89, 0)}, {3645, rgb(24, 108, 0)}, {4470, rgb(16, 128, 0)}};
    const QImage image = shown().grab().toImage();
    for (const Band& b : bands) {
        // A bare spot of the band, left of the pictures and below the row caption.
        const QColor c = image.pixelColor(ui::px(1000), ui::px(b.top + 600));
        EXPECT_EQ(std::uint32_t(c.rgb() & 0xFFFFFF), b.colour) << "band at " << b.top;
    }
}

// ---------------------------------------------------------------------------
// Refusals.

struct RowGateCase {
    int tree, index, row;
};

TEST_F(SorceressWindow, EverySkillAboveRowOneIsRefusedByItsRowGateBeforeItsPrerequisites) {
    const RowGateCase cases[] = {
        {FIRE, 2, 6},   {FIRE, 3, 12},  {FIRE, 4, 12},  {FIRE, 5, 18},  {FIRE, 6, 18},  {FIRE, 7, 24},
        {FIRE, 8, 30},  {FIRE, 9, 30},  {LIGHT, 1, 6},  {LIGHT, 2, 6},  {LIGHT, 3, 12}, {LIGHT, 4, 12},
        {LIGHT, 5, 18}, {LIGHT, 6, 18}, {LIGHT, 7, 24}, {LIGHT, 8, 24}, {LIGHT, 9, 30}, {COLD, 2, 6},
        {COLD, 3, 6},   {COLD, 4, 12},  {COLD, 5, 18},  {COLD, 6, 24},  {COLD, 7, 24},  {COLD, 8, 30},
        {COLD, 9, 30},
    };
    for (const RowGateCase& c : cases) {
        SCOPED_TRACE(nameOf(c.tree, c.index));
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

TEST_F(SorceressWindow, RowOneSkillsTakePointsFromTheFirstLevel) {
    for (auto [tree, index] : {std::pair{FIRE, 0}, std::pair{FIRE, 1}, std::pair{LIGHT, 0}, std::pair{COLD, 0},
                               std::pair{COLD, 1}}) {
        fresh();
        clicks(tree, index, 3);
        EXPECT_EQ(pts(tree, index).Caption(), "3") << nameOf(tree, index);
        EXPECT_EQ(lastEntry(), std::string("Clvl 4 Slvl 3: ") + nameOf(tree, index));
    }
}

TEST_F(SorceressWindow, InfernoOpensWhileLevelSixIsBeingReached) {
    win();  // its load starts the plan at level 1
    misc().LevelUps = 3;  // level 4
    click(pic(FIRE, 2));
    EXPECT_EQ(notice(), "Not available yet, you must be character level 6 first (or just getting level 6).");
    misc().LevelUps = 4;  // level 5
    click(pic(FIRE, 2));
    EXPECT_EQ(pts(FIRE, 2).Caption(), "1");
    EXPECT_EQ(lastEntry(), "Clvl 6 Slvl 1: Inferno");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 6");
}

TEST_F(SorceressWindow, IceBlastAtLevelFiveNeedsOnlyIceBolt) {
    win();  // its load starts the plan at level 1
    misc().LevelUps = 4;
    click(pic(COLD, 3));
    EXPECT_EQ(notice(), std::string(kNeeds) + "Ice Bolt");
    pts(COLD, 0).setCaption("1");
    click(pic(COLD, 3));
    EXPECT_EQ(lastEntry(), "Clvl 6 Slvl 1: Ice Blast");
}

TEST_F(SorceressWindow, NovaBelowItsRowNamesTheRowNotStaticField) {
    win();  // its load starts the plan at level 1
    misc().LevelUps = 4;
    click(pic(LIGHT, 3));
    EXPECT_EQ(notice(), "Not available yet, you must be character level 12 first (or just getting level 12).");
}

TEST_F(SorceressWindow, MasteriesNeedOnlyTheirRow) {
    for (auto [tree, index] : {std::pair{FIRE, 8}, std::pair{LIGHT, 9}, std::pair{COLD, 9}}) {
        fresh();
        misc().LevelUps = 29;  // level 30, every other skill empty
        click(pic(tree, index));
        EXPECT_EQ(pts(tree, index).Caption(), "1") << nameOf(tree, index);
    }
}

struct PrereqCase {
    int tree, index;
    const char* name;
    std::vector<std::pair<int, const char*>> needs;  // in check order, as the refusal names them
};

TEST_F(SorceressWindow, PrerequisitesAreNamedInTheirCheckOrderAndNoOtherSkillCounts) {
    const std::vector<PrereqCase> cases = {
        {FIRE, 3, "Blaze", {{2, "Inferno"}}},
        {FIRE, 4, "Fireball", {{0, "Fire Bolt"}}},
        {FIRE, 5, "Firewall", {{3, "Blaze"}}},
        {FIRE, 6, "Enchant", {{1, "Warmth"}, {4, "Fireball"}}},
        {FIRE, 7, "Meteor", {{4, "Fireball"}, {5, "Firewall"}}},
        {FIRE, 9, "Hydra", {{6, "Enchant"}}},
        {LIGHT, 3, "Nova", {{1, "Static Field"}}},
        {LIGHT, 4, "Lightning", {{0, "Charged Bolt"}}},
        {LIGHT, 5, "Chain Lightning", {{4, "Lightning"}}},
        {LIGHT, 6, "Teleport", {{2, "Telekinesis"}}},
        {LIGHT, 7, "Thunderstorm", {{3, "Nova"}, {5, "Chain Lightning"}}},
        {LIGHT, 8, "Energy Shield", {{6, "Teleport"}, {5, "Chain Lightning"}}},
        {COLD, 3, "Ice Blast", {{0, "Ice Bolt"}}},
        {COLD, 4, "Shiver Armor", {{1, "Frozen Armor"}, {3, "Ice Blast"}}},
        {COLD, 5, "Glacier Spike", {{3, "Ice Blast"}}},
        {COLD, 6, "Blizzard", {{2, "Frost Nova"}, {5, "Clacier Spike"}}},
        {COLD, 7, "Chilling Armor", {{4, "Shiver Armor"}}},
        {COLD, 8, "Frozen Orb", {{6, "Blizzard"}}},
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
        EXPECT_EQ(history().size(), 1u);
    }
}

TEST_F(SorceressWindow, EnergyShieldWithoutTeleportNamesTeleportWhateverChainLightningHolds) {
    win();  // its load starts the plan at level 1
    misc().LevelUps = 23;  // level 24
    for (const char* chain : {"0", "4"}) {
        pts(LIGHT, 5).setCaption(chain);
        click(pic(LIGHT, 8));
        EXPECT_EQ(notice(), std::string(kNeeds) + "Teleport") << chain;
    }
}

struct LimitCase {
    const char* what;
    int tree, index, levelUps;
    const char* held;
    bool useReserve;
    const char* text;  // nullptr: accepted
};

TEST_F(SorceressWindow, MaximumPointsLevelNinetyNineAndThePerLevelCap) {
    const LimitCase cases[] = {
        {"20 points", FIRE, 0, 50, "20", false, kMaxText},
        {"past 20 from a file", COLD, 1, 50, "25", false, kMaxText},
        {"level 99", LIGHT, 0, 98, "0", false, kLevel99Text},
        {"level 99 spends a point kept in reserve", LIGHT, 0, 98, "0", true, nullptr},
        {"Inferno from the reserve, one short", FIRE, 2, 10, "6", true, kCapText},
        {"Inferno as a level point", FIRE, 2, 10, "6", false, nullptr},
        {"row 30 one point per level", COLD, 9, 30, "3", false, kCapText},
        {"row 30 within the cap", COLD, 9, 30, "1", false, nullptr},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        misc().LevelUps = c.levelUps;
        for (int i = 0; i < 10; ++i) pts(c.tree, i).setCaption("1");
        pts(c.tree, c.index).setCaption(c.held);
        if (c.useReserve) {
            misc().ReservedPoints = 1;
            menu(c.tree, c.index, "mnu_UseReserve");
        } else {
            click(pic(c.tree, c.index));
        }
        if (c.text) {
            EXPECT_EQ(notice(), c.text);
            EXPECT_EQ(pts(c.tree, c.index).Caption(), c.held);
            EXPECT_TRUE(history().empty());
            EXPECT_FALSE(misc().UseReserve);
        } else {
            EXPECT_EQ(pts(c.tree, c.index).Caption(), std::to_string(std::stoi(c.held) + 1));
            EXPECT_EQ(history().size(), 1u);
            EXPECT_EQ(lastEntry().rfind(c.useReserve ? "Reserved Slvl " : "Clvl ", 0), 0u) << lastEntry();
        }
    }
}

TEST_F(SorceressWindow, ARefusedQuestPointIsGivenBack) {
    clicks(FIRE, 0, 2);                   // level 3: Den of Evil opens
    menu(LIGHT, 1, "mnu_DenOfEvil");      // Static Field: row 6 not open yet
    EXPECT_EQ(notice(), "Not available yet, you must be character level 6 first (or just getting level 6).");
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_FALSE(misc().DenOfEvilPending);
    EXPECT_EQ(frm_Menu().mnu_DenOfEvil().Caption(), "&Den Of Evil (Normal)");
    EXPECT_EQ(history().size(), 2u);
    EXPECT_EQ(pts(LIGHT, 1).Caption(), "0");
}

// ---------------------------------------------------------------------------
// History lines and their undo.

TEST_F(SorceressWindow, EachKindOfPointIsWrittenAndTakenBack) {
    clicks(COLD, 0, 2);                 // levels 2 and 3
    menu(COLD, 0, "mnu_DenOfEvil");     // quest point, no level
    reserve(1);                         // level 4, kept
    menu(LIGHT, 0, "mnu_UseReserve");   // spent on Charged Bolt
    EXPECT_EQ(history(), (std::vector<std::string>{"Clvl 2 Slvl 1: Ice Bolt", "Clvl 3 Slvl 2: Ice Bolt",
                                                   "Den Of Evil: Normal Slvl 3: Ice Bolt",
                                                   "Clvl 4 Reserved For Later ", "Reserved Slvl 1: Charged Bolt"}));
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 4");
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 0");
    EXPECT_EQ(misc().AttributePoints, 15);
    EXPECT_EQ(misc().SelectedTree, "SorcLight");
    EXPECT_EQ(frm_Menu().mnu_DenOfEvil().Caption(), "&Den Of Evil (Nightmare)");

    undo();  // the reserved point comes back
    EXPECT_EQ(pts(LIGHT, 0).Caption(), "0");
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 1");
    EXPECT_EQ(misc().LevelUps, 3);
    EXPECT_EQ(misc().AttributePoints, 15);

    undo();  // the level kept in reserve goes
    EXPECT_EQ(misc().LevelUps, 2);
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 3");
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 0");
    EXPECT_EQ(misc().AttributePoints, 10);
    EXPECT_EQ(pts(COLD, 0).Caption(), "3");

    undo();  // the first Den of Evil point, spent on Ice Bolt
    EXPECT_EQ(pts(COLD, 0).Caption(), "2");
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_EQ(frm_Menu().mnu_DenOfEvil().Caption(), "&Den Of Evil (Normal)");
    EXPECT_EQ(misc().LevelUps, 2);

    undo();
    undo();
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(pts(COLD, 0).Caption(), "0");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_FALSE(win().lbl_NewAttributes->Visible());
    EXPECT_FALSE(win().img_NewAtts->Visible());

    undo();  // nothing left: nothing changes
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(pts(COLD, 0).Caption(), "0");
}

TEST_F(SorceressWindow, UndoTellsLightningMasteryAndChainLightningFromLightning) {
    win();  // its load starts the plan at level 1
    misc().LevelUps = 29;
    pts(LIGHT, 0).setCaption("1");
    pts(LIGHT, 4).setCaption("3");
    click(pic(LIGHT, 9));
    ASSERT_EQ(lastEntry(), "Clvl 31 Slvl 1: Lightning Mastery");
    undo();
    EXPECT_EQ(pts(LIGHT, 9).Caption(), "0");
    EXPECT_EQ(pts(LIGHT, 4).Caption(), "3");

    click(pic(LIGHT, 5));
    ASSERT_EQ(lastEntry(), "Clvl 31 Slvl 1: Chain Lightning");
    undo();
    EXPECT_EQ(pts(LIGHT, 5).Caption(), "0");
    EXPECT_EQ(pts(LIGHT, 4).Caption(), "3");

    click(pic(LIGHT, 4));
    undo();
    EXPECT_EQ(pts(LIGHT, 4).Caption(), "3");

    // Frost Nova is not taken for Nova, nor Ice Bolt for Charged Bolt.
    pts(LIGHT, 3).setCaption("2");
    click(pic(COLD, 2));
    undo();
    EXPECT_EQ(pts(COLD, 2).Caption(), "0");
    EXPECT_EQ(pts(LIGHT, 3).Caption(), "2");
    click(pic(COLD, 0));
    undo();
    EXPECT_EQ(pts(COLD, 0).Caption(), "0");
    EXPECT_EQ(pts(LIGHT, 0).Caption(), "1");
}

TEST_F(SorceressWindow, EveryHistoryNameIsUndoneFromItsOwnSkill) {
    win();  // its load starts the plan at level 1
    misc().LevelUps = 40;
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) pts(t, i).setCaption("5");
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(nameOf(t, i));
            click(pic(t, i));
            ASSERT_EQ(pts(t, i).Caption(), "6");
            undo();
            for (int u = 1; u <= 3; ++u)
                for (int j = 0; j < 10; ++j) ASSERT_EQ(pts(u, j).Caption(), "5") << nameOf(u, j);
        }
}

TEST_F(SorceressWindow, UndoAndThePlanReaderTestHerNamesInOneOrder) {
    const auto order = skillTestOrder(sorceressClass());
    std::vector<std::pair<int, int>> want;
    for (int i = 0; i < 10; ++i) want.emplace_back(1, i);
    for (int i : {0, 1, 2, 3, 9, 4, 5, 6, 7, 8}) want.emplace_back(2, i);
    for (int i = 0; i < 10; ++i) want.emplace_back(3, i);
    EXPECT_EQ(order, want);
    std::vector<std::pair<int, int>> reader;
    for (const SkillNameTest& t : planSkillNames(CharClass::Sorceress).tests) reader.emplace_back(t.treeNumber, t.index);
    EXPECT_EQ(reader, want);
}

TEST_F(SorceressWindow, UndoOfFireBoltsFirstPoint) {
    click(pic(FIRE, 0));
    ASSERT_EQ(misc().AttributePoints, 5);
    ASSERT_TRUE(win().img_NewAtts->Visible());
    undo();
    EXPECT_EQ(pts(FIRE, 0).Caption(), "0");
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_FALSE(win().img_NewAtts->Visible());
    EXPECT_FALSE(win().lbl_NewAttributes->Visible());
    EXPECT_TRUE(history().empty());
}

TEST_F(SorceressWindow, UndoWithThreeUnspentTakesBackTheTwoNewestAllocations) {
    click(pic(FIRE, 0));
    allocate({Attribute::Energy, Attribute::Vitality});
    ASSERT_EQ(misc().AttributePoints, 3);
    ASSERT_EQ(attributeValues(), (std::vector<std::string>{"10", "25", "11", "36"}));
    undo();
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
    EXPECT_EQ(attributeValues(), (std::vector<std::string>{"10", "25", "10", "35"}));
    EXPECT_EQ(frm_AtrributePoints().lb_Attributes->ListCount(), 0);
}

TEST_F(SorceressWindow, UndoWithTwelveUnspentKeepsTheAllocations) {
    clicks(FIRE, 1, 3);
    allocate({Attribute::Energy, Attribute::Energy, Attribute::Dexterity});
    ASSERT_EQ(misc().AttributePoints, 12);
    undo();
    EXPECT_EQ(misc().AttributePoints, 7);
    EXPECT_EQ(misc().AttributesSpent, 3);
    EXPECT_EQ(attributeValues(), (std::vector<std::string>{"10", "26", "10", "37"}));
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 3");
}

TEST_F(SorceressWindow, UndoOfTheLevelPointThatReachedTwentyTwoTakesBackTheTomeToo) {
    reserve(20);  // level 21
    click(pic(FIRE, 0));
    ASSERT_EQ(label("lbl_CharLevel").Caption(), "Level 22");
    allocate({Attribute::Vitality, Attribute::Strength, Attribute::Energy});
    misc().AttributePoints = 7;
    undo();
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 21");
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
    EXPECT_EQ(attributeValues(), (std::vector<std::string>{"10", "25", "10", "35"}));
    EXPECT_FALSE(win().img_NewAtts->Visible());
}

TEST_F(SorceressWindow, UndoOfAQuestPointAtTheGoldenBirdLevelKeepsTheBird) {
    reserve(19);  // level 20
    ASSERT_EQ(misc().GoldenBirdCount, 1);
    menu(FIRE, 0, "mnu_DenOfEvil");
    undo();
    EXPECT_EQ(misc().GoldenBirdCount, 1);
    EXPECT_EQ(notice(), "Golden Bird(+20 life potion) quest are now added to you total life.");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 20");
    undo();  // the level itself
    EXPECT_EQ(misc().GoldenBirdCount, 0);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 19");
}

TEST_F(SorceressWindow, UndoOfAQuestPointAtTheTomeLevelKeepsTheTotalOfAttributePoints) {
    reserve(21);  // level 22
    menu(COLD, 1, "mnu_BookOfSkill");
    ASSERT_EQ(lastEntry(), "Book of Skill: Normal Slvl 1: Frozen Armor");
    allocate({Attribute::Energy, Attribute::Energy});
    misc().AttributePoints = 3;  // the rest went elsewhere
    const int total = misc().AttributePoints + misc().AttributesSpent;
    undo();
    EXPECT_EQ(misc().AttributePoints + misc().AttributesSpent, total);
    EXPECT_EQ(misc().BookOfSkillCount, 0);
    EXPECT_EQ(frm_Menu().mnu_BookOfSkill().Caption(), "&Book of Skill (Normal)");
    EXPECT_EQ(notice(), "Lam Esen's Tome quest stat points are now available.");
}

TEST_F(SorceressWindow, UndoOfTheLevelKeptInReserveAtLevelFive) {
    clicks(FIRE, 0, 3);  // level 4
    reserve(1);          // level 5
    ASSERT_EQ(lastEntry(), "Clvl 5 Reserved For Later ");
    const int unspent = misc().AttributePoints;
    undo();
    EXPECT_EQ(misc().LevelUps, 3);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 4");
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 0");
    EXPECT_EQ(misc().AttributePoints, unspent - 5);
    EXPECT_EQ(pts(FIRE, 0).Caption(), "3");
}

TEST_F(SorceressWindow, UndoOfAReservedPointOnBlizzardKeepsTheLevel) {
    win();  // its load starts the plan at level 1
    misc().LevelUps = 30;
    pts(COLD, 2).setCaption("1");
    pts(COLD, 5).setCaption("1");
    pts(COLD, 6).setCaption("2");
    reserve(1);
    menu(COLD, 6, "mnu_UseReserve");
    ASSERT_EQ(lastEntry(), "Reserved Slvl 3: Blizzard");
    ASSERT_EQ(misc().ReservedPoints, 0);
    const int unspent = misc().AttributePoints;
    undo();
    EXPECT_EQ(pts(COLD, 6).Caption(), "2");
    EXPECT_EQ(misc().ReservedPoints, 1);
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 1");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 32");
    EXPECT_EQ(misc().AttributePoints, unspent);
}

TEST_F(SorceressWindow, UndoOfDeathOfIzualPointsNamesTheNextDifficulty) {
    win();  // its load starts the plan at level 1
    misc().LevelUps = 60;  // level 61: all six points open
    for (int k = 0; k < 3; ++k) menu(LIGHT, 0, "mnu_DeathOfIzual");
    ASSERT_EQ(lastEntry(), "Izual Quest Point:(1) Nightmare Slvl 3: Charged Bolt");
    undo();
    EXPECT_EQ(misc().DeathOfIzualCount, 2);
    EXPECT_EQ(frm_Menu().mnu_DeathOfIzual().Caption(), "&Death of Izual (Nightmare)");
    undo();
    EXPECT_EQ(misc().DeathOfIzualCount, 1);
    EXPECT_EQ(frm_Menu().mnu_DeathOfIzual().Caption(), "&Death of Izual (Normal)");
    EXPECT_EQ(pts(LIGHT, 0).Caption(), "1");
    EXPECT_EQ(misc().LevelUps, 60);
}

// ---------------------------------------------------------------------------
// RESET and leaving.

TEST_F(SorceressWindow, ResetBeforeTheDialogWasOpenedCreatesItWithHerBaseValues) {
    clicks(FIRE, 0, 20);
    clicks(COLD, 0, 10);
    reserve(10);  // 40 history lines
    ASSERT_EQ(history().size(), 40u);
    ASSERT_FALSE(ui::IsFormLoaded(kAttributeFormName));
    ASSERT_EQ(label("lbl_Level30").ForeColor(), ui::kPaleGold);
    click(*win().lbl_Reset);
    ASSERT_TRUE(ui::IsFormLoaded(kAttributeFormName));
    EXPECT_EQ(attributeValues(), (std::vector<std::string>{"10", "25", "10", "35"}));
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserve Points: 0");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
    EXPECT_TRUE(history().empty());
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) EXPECT_EQ(pts(t, i).Caption(), "0");
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(misc().GoldenBirdCount, 0);
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_FALSE(win().img_NewAtts->Visible());
    for (const char* r : {"lbl_Level6", "lbl_Level12", "lbl_Level18", "lbl_Level24", "lbl_Level30"})
        EXPECT_EQ(label(r).ForeColor(), ui::kWhite) << r;
    EXPECT_EQ(label("lbl_Level1").ForeColor(), ui::kPaleGold);
}

TEST_F(SorceressWindow, ResetWithTheDialogLoadedPutsBackHerBaseValues) {
    clicks(LIGHT, 0, 2);
    allocate({Attribute::Energy, Attribute::Energy, Attribute::Dexterity, Attribute::Strength});
    ASSERT_EQ(attributeValues(), (std::vector<std::string>{"11", "26", "10", "37"}));
    click(*win().lbl_Reset);
    EXPECT_EQ(attributeValues(), (std::vector<std::string>{"10", "25", "10", "35"}));
    EXPECT_EQ(frm_AtrributePoints().lbl_Points->Caption(), "Attribute Points - 0");
    EXPECT_EQ(frm_AtrributePoints().lb_Attributes->ListCount(), 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
}

TEST_F(SorceressWindow, ChangeClassAndEscShowTheStartWindowBeforeEitherWindowGoes) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"CHANGE CLASS", [] { click(*win().lbl_ChangeClass); }},
        {"Esc in the history", [] { testing::key(win().lb_SkillsPerLevel->widget(), Qt::Key_Escape, "\x1b"); }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        ui::Forms::registerFactory("frm_MainSelect", [] { return std::make_unique<StartStandIn>(); });
        fresh();
        shown();
        clicks(COLD, 1, 3);
        allocate({Attribute::Vitality});
        leave();
        testing::flushDeletes();
        auto* start = dynamic_cast<StartStandIn*>(ui::Forms::find("frm_MainSelect"));
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->shows, 1);
        EXPECT_TRUE(start->windowLoadedAtShow);
        EXPECT_TRUE(start->dialogLoadedAtShow);
        EXPECT_TRUE(start->isVisible());
        EXPECT_FALSE(ui::IsFormLoaded("frm_Sorceress"));
        EXPECT_FALSE(ui::IsFormLoaded(kAttributeFormName));
        EXPECT_EQ(misc().LevelUps, 0);
        EXPECT_EQ(misc().AttributePoints, 0);
        // Another class chosen next starts from its own base values.
        ui::Forms::get("frm_NecroSkill").Show();
        EXPECT_EQ(attributeValues(), (std::vector<std::string>{"15", "25", "15", "25"}));
        ui::Forms::unloadAll();
        testing::flushDeletes();
    }
}

TEST_F(SorceressWindow, OtherKeysInTheHistoryLeaveThePlanAlone) {
    shown();
    clicks(FIRE, 0, 2);
    testing::key(win().lb_SkillsPerLevel->widget(), Qt::Key_A, "a");
    EXPECT_TRUE(ui::IsFormLoaded("frm_Sorceress"));
    EXPECT_EQ(history().size(), 2u);
}

TEST_F(SorceressWindow, ExitEndsTheProgramWithoutAQuestion) {
    shown();
    clicks(FIRE, 0, 4);
    click(*win().lbl_Close);
    EXPECT_EQ(fakes->events->quits, 1);
    EXPECT_TRUE(fakes->messages->shown.empty());
}

// ---------------------------------------------------------------------------
// The right click, Reserve Point and her statistics.

TEST_F(SorceressWindow, RightClickRecordsHerTreeCodes) {
    const std::pair<int, const char*> trees[] = {{FIRE, "SorcFire"}, {LIGHT, "SorcLight"}, {COLD, "SorcCold"}};
    for (auto [tree, code] : trees) {
        pts(tree, 6).setCaption("3");
        rightPress(pic(tree, 6));
        EXPECT_EQ(misc().SelectedTree, code);
        EXPECT_EQ(misc().SelectedSkill, 6);
        EXPECT_EQ(misc().SelectedSkillLevel, 3);
    }
    ASSERT_EQ(fakes->popups->shown.size(), 3u);
    EXPECT_EQ(fakes->popups->shown[0].menu, "mnu_ReserveMenu");
}

TEST_F(SorceressWindow, ReservePointKeepsALevelForHerFireTree) {
    misc().SelectedTree = "SorcCold";
    misc().SelectedSkill = 5;
    click(*win().lbl_ReserveButton);
    EXPECT_EQ(misc().SelectedTree, "SorcFire");
    EXPECT_EQ(misc().SelectedSkill, 0);
    EXPECT_EQ(lastEntry(), "Clvl 2 Reserved For Later ");
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 1");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 2");
    EXPECT_EQ(misc().AttributePoints, 5);
    EXPECT_TRUE(win().lbl_NewAttributes->Visible());
}

class SorceressStatistics : public SorceressWindow {
protected:
    static constexpr const char* kTitles[4] = {"lbl_StatTitle1", "lbl_StatTitle2", "lbl_StatTitle3", "lbl_StatTitle4"};
    static constexpr const char* kValues[4] = {"lbl_StatA", "lbl_StatB", "lbl_StatC", "lbl_StatD"};

    SkillStatsForm& openFromSkill(int tree, int i) {
        fakes->popups->picks.push_back("mnu_SkillInfo");
        rightPress(pic(tree, i));
        return ui::Forms::get<SkillStatsForm>(kSkillStatsFormName);
    }
    static std::vector<std::string> row(const ui::Form& f, int r) {
        std::vector<std::string> out;
        for (int i = 0; i < 20; ++i) out.push_back(f.get<ui::Label>(kValues[r], i).Caption());
        return out;
    }
};

TEST_F(SorceressStatistics, EverySkillShowsItsOwnSheetWithItsLevelMarked) {
    const StatSheets* sheets[3] = {&kSorceressFireStats, &kSorceressLightningStats, &kSorceressColdStats};
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(nameOf(t, i));
            const int level = (i * 7 + t) % 21;
            pts(t, i).setCaption(std::to_string(level));
            SkillStatsForm& s = openFromSkill(t, i);
            const SkillStatSheet& sheet = (*sheets[t - 1])[i];
            EXPECT_EQ(s.get<ui::Label>("lbl_CurrentSkill").Caption(), sheet.title);
            for (int r = 0; r < 4; ++r) {
                EXPECT_EQ(s.get<ui::Label>(kTitles[r]).Caption(), sheet.rows[r].header);
                EXPECT_EQ(row(s, r), std::vector<std::string>(sheet.rows[r].values.begin(), sheet.rows[r].values.end()));
                for (int l = 0; l < 20; ++l)
                    ASSERT_EQ(s.get<ui::Label>(kValues[r], l).ForeColor(), l == level - 1 ? ui::kOrange : ui::kPaleGold)
                        << "row " << r + 1 << " level " << l + 1;
            }
        }
}

TEST_F(SorceressStatistics, MeteorTeleportAndBlizzardAsTheUserSeesThem) {
    SkillStatsForm& meteor = openFromSkill(FIRE, 7);
    EXPECT_EQ(meteor.get<ui::Label>("lbl_CurrentSkill").Caption(), "Current Skill: Meteor");
    EXPECT_EQ(meteor.get<ui::Label>("lbl_StatTitle4").Caption(), "Mana Cost");
    EXPECT_EQ(row(meteor, 0).front(), "40- 50");
    EXPECT_EQ(row(meteor, 2), std::vector<std::string>(20, "4"));

    pts(LIGHT, 6).setCaption("3");
    SkillStatsForm& teleport = openFromSkill(LIGHT, 6);
    EXPECT_EQ(misc().SelectedTree, "SorcLight");
    EXPECT_EQ(misc().SelectedSkill, 6);
    EXPECT_EQ(teleport.get<ui::Label>("lbl_CurrentSkill").Caption(), "Current Skill: Teleport");
    EXPECT_EQ(row(teleport, 0)[2], "22");
    EXPECT_EQ(teleport.get<ui::Label>("lbl_StatA", 2).ForeColor(), ui::kOrange);
    EXPECT_EQ(teleport.get<ui::Label>("lbl_SkillLevelD", 2).ForeColor(), ui::kOrange);
    EXPECT_EQ(teleport.get<ui::Label>("lbl_StatTitle2").Caption(), "Not Used");
    EXPECT_EQ(row(teleport, 3), std::vector<std::string>(20, ""));

    SkillStatsForm& blizzard = openFromSkill(COLD, 6);
    EXPECT_EQ(blizzard.get<ui::Label>("lbl_CurrentSkill").Caption(), "Current Skill: Blizzard");
    EXPECT_EQ(blizzard.get<ui::Label>("lbl_StatTitle1").Caption(), "Damage Per Seconds");
    EXPECT_EQ(row(blizzard, 0).back(), "92- 100");
    // A skill with no points marks no column.
    EXPECT_EQ(blizzard.get<ui::Label>("lbl_StatA", 0).ForeColor(), ui::kPaleGold);
}

// ---------------------------------------------------------------------------
// Random spending.

TEST_F(SorceressWindow, RandomSpendingFollowsTheDrawsAndMakesUpRefusals) {
    requestRandom(5, "23");
    fakes->random->draws = {
        0.0, 0.5, 0.0,  // tree 1 is not allowed, tree 2; Charged Bolt
        0.9, 0.05,      // tree 3; Ice Bolt
        0.5, 0.2,       // tree 2, Static Field: row 6 is not open at level 3
        0.9, 0.0,       // made up: Ice Bolt again
        0.5, 0.99,      // tree 2, Energy Shield: row 24
        0.5, 0.0,       // made up: Charged Bolt again
    };
    SkillTreeForm& w = win();
    EXPECT_EQ(history(), (std::vector<std::string>{"Clvl 2 Slvl 1: Charged Bolt", "Clvl 3 Slvl 1: Ice Bolt",
                                                   "Clvl 4 Slvl 2: Ice Bolt", "Clvl 5 Slvl 2: Charged Bolt"}));
    EXPECT_TRUE(fakes->random->draws.empty());
    EXPECT_EQ(fakes->random->used, 13);
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 5");
    EXPECT_EQ(misc().RandomLevels, 0);
    EXPECT_EQ(misc().RandomClassRoll, 0);
    EXPECT_EQ(misc().AttributePoints, 20);
    EXPECT_TRUE(misc().RandomGenerating);
    EXPECT_GE(fakes->events->count, 9);
    EXPECT_TRUE(fakes->messages->shown.empty());

    w.showGenerated();
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].title, "Generation Complete");
    EXPECT_FALSE(misc().RandomGenerating);
    click(pic(COLD, 0));
    w.showGenerated();
    EXPECT_EQ(fakes->messages->shown.size(), 1u);
}

TEST_F(SorceressWindow, ARequestForAnotherClassIsNotServedHere) {
    requestRandom(10, "123");
    misc().RandomClass = "Amazon";
    fakes->random->draws = fixedDraws(1, 100);
    win();
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(fakes->random->used, 0);
}

TEST_F(SorceressWindow, RandomSpendingKeepsToTheAllowedTreesNeverDrawsIndexNineAndEndsAtTheRequestedLevel) {
    const RandomCase cases[] = {{"2", 30, 7}, {"13", 40, 11}, {"3", 60, 3}, {"123", 99, 5}};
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
                if (!allowed || i == 9) EXPECT_EQ(p, 0) << nameOf(t, i);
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

TEST_F(SorceressWindow, SkillHoverShowsNameDescriptionAndHint) {
    SkillTreeForm& w = shown();
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            const SkillDef& s = w.classDef().trees[t - 1]->skills[i];
            SCOPED_TRACE(s.name);
            hover(pic(t, i));
            EXPECT_EQ(w.lbl_Description->Caption(), std::string(s.name) + "\r\n" + s.description + "\r\n" + kHint);
            EXPECT_EQ(pic(t, i).ToolTipText(), s.tooltip);
        }
    hover(pic(LIGHT, 7));
    EXPECT_EQ(w.lbl_Description->Caption(),
              "Thunderstorm\r\n'Causes a thunder storm'.   Will cause a thunder storm that periodically hits a nearby "
              "target with a bolt of lightning. \r\nRight click for reserve options and skill stats.");
    EXPECT_EQ(pic(COLD, 2).ToolTipText(), "Slows all nearby enemies");
}

struct FrameCase {
    int tree, index, left, top;
};

TEST_F(SorceressWindow, TheFrameStandsTwentyTwipsRoundTheHoveredPictureAndParksOffTheSkills) {
    SkillTreeForm& w = shown();
    ASSERT_EQ(w.sh_Outline->Left(), -1000);
    ASSERT_EQ(w.sh_Outline->Top(), 370);
    const FrameCase cases[] = {
        {FIRE, 6, 3190, 2830},  {FIRE, 0, 2380, 370},    {LIGHT, 7, 4360, 3685},
        {LIGHT, 0, 5185, 370},  {COLD, 7, 8725, 3670},   {COLD, 6, 7165, 3685},
    };
    for (const FrameCase& c : cases) {
        hover(pic(c.tree, c.index));
        EXPECT_EQ(w.sh_Outline->Left(), c.left) << nameOf(c.tree, c.index);
        EXPECT_EQ(w.sh_Outline->Top(), c.top) << nameOf(c.tree, c.index);
    }
    hoverForm(w, 600, 150);  // bare window above the first band
    EXPECT_EQ(w.sh_Outline->Left(), -1000);
    EXPECT_EQ(w.sh_Outline->Top(), -1000);
    EXPECT_EQ(w.lbl_Description->Caption(), "");
}

TEST_F(SorceressWindow, SideButtonHintsAndTheirWayBackToPaleGold) {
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
    misc().AttributePoints = 15;
    hover(*w.img_NewAtts);
    EXPECT_EQ(w.lbl_Description->Caption(), "Distribute your attribute points.\r\nPoints to distribute: 15");

    hoverForm(w, 600, 150);  // the bare window gives back five of them
    for (const char* b : {"lbl_Save", "lbl_Reset", "lbl_UndoLast", "lbl_ChangeClass", "lbl_Close"})
        EXPECT_EQ(label(b).ForeColor(), ui::kPaleGold) << b;
    EXPECT_EQ(label("lbl_ReserveButton").ForeColor(), ui::kWhite);
    EXPECT_EQ(label("lbl_AttributesView").ForeColor(), ui::kWhite);

    hover(w.get<ui::Picture>("img_ButtonBack"));  // her side panel gives back all seven
    EXPECT_EQ(label("lbl_ReserveButton").ForeColor(), ui::kPaleGold);
    EXPECT_EQ(label("lbl_AttributesView").ForeColor(), ui::kPaleGold);
    EXPECT_EQ(w.lbl_Description->Caption(), "");
}

// ---------------------------------------------------------------------------
// A plan saved and read back.

TEST_F(SorceressWindow, APlanSavedAndReadBackGivesTheSameFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SkillTreeForm& w = shown();
    reserve(29);  // level 30, 29 kept
    for (auto [tree, index] : {std::pair{LIGHT, 0}, std::pair{LIGHT, 4}, std::pair{LIGHT, 5}, std::pair{LIGHT, 9},
                               std::pair{LIGHT, 1}, std::pair{LIGHT, 3}, std::pair{COLD, 2}, std::pair{LIGHT, 7}})
        menu(tree, index, "mnu_UseReserve");
    clicks(LIGHT, 9, 2);                   // Lightning Mastery as level points
    click(pic(LIGHT, 4));                  // and Lightning
    menu(COLD, 2, "mnu_DenOfEvil");        // Frost Nova
    menu(LIGHT, 3, "mnu_BookOfSkill");     // Nova
    menu(LIGHT, 9, "mnu_DeathOfIzual");    // Lightning Mastery
    allocate({Attribute::Energy, Attribute::Energy, Attribute::Vitality});
    ASSERT_EQ(pts(LIGHT, 9).Caption(), "4");
    ASSERT_EQ(pts(LIGHT, 4).Caption(), "2");
    ASSERT_EQ(misc().ReservedPoints, 21);

    const std::string path = QDir(dir.path()).filePath("sorceress.txt").toStdString();
    ASSERT_TRUE(SaveCharacter(path));
    const std::string saved = bytesOf(path);
    for (const char* line : {"Class: Sorceress\r\n", "Reserved Slvl 1: Lightning Mastery\r\n",
                             "Clvl 32 Slvl 3: Lightning Mastery\r\n", "Clvl 33 Slvl 2: Lightning\r\n",
                             "Izual Quest Point:(1) Normal Slvl 4: Lightning Mastery\r\n",
                             "Reserved Slvl 1: Frost Nova\r\n", "Den Of Evil: Normal Slvl 2: Frost Nova\r\n",
                             "Book of Skill: Normal Slvl 2: Nova\r\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line;

    w.lbl_ChangeClass_Click();
    testing::flushDeletes();
    ASSERT_TRUE(LoadCharacter(path));
    SkillTreeForm& again = win();
    const std::pair<std::pair<int, int>, const char*> held[] = {
        {{LIGHT, 0}, "1"}, {{LIGHT, 1}, "1"}, {{LIGHT, 3}, "2"}, {{LIGHT, 4}, "2"}, {{LIGHT, 5}, "1"},
        {{LIGHT, 7}, "1"}, {{LIGHT, 9}, "4"}, {{COLD, 2}, "2"},  {{COLD, 3}, "0"},  {{FIRE, 0}, "0"},
    };
    for (const auto& [skill, points] : held)
        EXPECT_EQ(again.pointsLabel(skill.first, skill.second).Caption(), points) << nameOf(skill.first, skill.second);
    EXPECT_EQ(misc().ReservedPoints, 21);
    EXPECT_EQ(misc().LevelUps, 32);
    EXPECT_EQ(misc().DeathOfIzualCount, 1);
    EXPECT_EQ(frm_AtrributePoints().lbl_Energy->Caption(), "37");
    ASSERT_TRUE(SaveCharacter(path));
    EXPECT_EQ(bytesOf(path), saved);
}

}  // namespace
}  // namespace skw
