// The Sorceress's class window where it is her own: her connectors, Inferno,
// Ice Blast, Nova, the masteries and Energy Shield, Lightning Mastery told
// apart from Lightning in the undo and the order her names are tested in,
// her hover texts and statistics, and a plan saved and read back. What every
// class window shares runs over the table of the five classes.

#include <QDir>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "classes/sorceress/sorceress_class.h"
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

using testing::bytesOf;
using testing::click;
using testing::hover;

// Drives the Sorceress's class window by simulated clicks, menu picks and undo, then checks
// captions, notices, history lines and saved files. Skills are addressed by tree number and index,
// and the same pairs are compared with the order in which the undo and the plan reader test names.
// Tests that set misc().LevelUps do so after win() or fresh(), because loading the window starts
// the plan at level 1. The character then stands at LevelUps + 1, and a click that is accepted
// spends the next level, so its history line names a level one higher.
constexpr int FIRE = 1, LIGHT = 2, COLD = 3;
constexpr const char* kHint = "Right click for reserve options and skill stats.";
// Only the common start of the notice; a test appends the name of the missing skill. It has to be
// wrapped in std::string first, since two character pointers cannot be added.
constexpr const char* kNeeds = "Not available yet, you must have at least one skill point in ";

// Her window's load starts the plan at level 1.
class SorceressWindow : public testing::ClassWindowTest<"frm_Sorceress", "Sorceress"> {};

// ---------------------------------------------------------------------------
// The window as it opens.

TEST_F(SorceressWindow, ConnectorsAreControlsOfTheWindow) {
    SkillTreeForm& w = win();
    auto& line = w.get<ui::Line>("Line7", 0);
    EXPECT_EQ(line.X1(), 1800);
    EXPECT_EQ(line.Y2(), 4140);
    auto& separator = w.get<ui::Line>("Line1");
    // The negative Y1 is the expected value: the separator begins above the origin of its
    // coordinates.
    EXPECT_EQ(separator.Y1(), -420);
    EXPECT_EQ(separator.X2(), 4125);
    for (auto [name, index] : {std::pair{"Image3", 4}, std::pair{"Image9", 0}, std::pair{"Image8", 1},
                               std::pair{"Image10", -1}, std::pair{"Image7", -1}}) {
        ui::Control* mark = w.control(name, index);
        // Ends the test on a missing control, because the size checks below go through the
        // pointer.
        ASSERT_NE(mark, nullptr) << name << " " << index;
        EXPECT_EQ(mark->Width(), 345);
        EXPECT_EQ(mark->Height(), 375);
    }
    EXPECT_EQ(w.get<ui::Picture>("Image9", 5).Top(), 900);
}

// ---------------------------------------------------------------------------
// Refusals.

TEST_F(SorceressWindow, InfernoOpensWhileLevelSixIsBeingReached) {
    win();                // its load starts the plan at level 1
    misc().LevelUps = 3;  // level 4
    click(pic(FIRE, 2));
    EXPECT_EQ(notice(), "Not available yet, you must be character level 6 first (or just getting level 6).");
    misc().LevelUps = 4;  // level 5
    // At level 5 the click itself brings level 6, so the row's requirement is met by the level
    // being reached: 4 + 1 + 1 = 6. The same click one level earlier would only have reached 5 and
    // was refused.
    click(pic(FIRE, 2));
    EXPECT_EQ(pts(FIRE, 2).Caption(), "1");
    EXPECT_EQ(lastEntry(), "Clvl 6 Slvl 1: Inferno");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 6");
}

// The level is just enough here (4 level-ups, so the click reaches 6), which leaves the missing
// skill as the sole reason for refusal. One point in Ice Bolt then lets the same click through,
// with every other skill left as the load set it.
TEST_F(SorceressWindow, IceBlastAtLevelFiveNeedsOnlyIceBolt) {
    win();  // its load starts the plan at level 1
    misc().LevelUps = 4;
    click(pic(COLD, 3));
    EXPECT_EQ(notice(), std::string(kNeeds) + "Ice Bolt");
    // Writes the point straight into the label. No level is spent and no history line is added, so
    // the click that follows still reaches level 6.
    pts(COLD, 0).setCaption("1");
    click(pic(COLD, 3));
    EXPECT_EQ(lastEntry(), "Clvl 6 Slvl 1: Ice Blast");
}

// The click would reach level 6 where the row asks for 12. The notice must speak of the level, so
// the row has to be tested before the skills that Nova depends on.
TEST_F(SorceressWindow, NovaBelowItsRowNamesTheRowNotStaticField) {
    win();  // its load starts the plan at level 1
    misc().LevelUps = 4;
    click(pic(LIGHT, 3));
    EXPECT_EQ(notice(), "Not available yet, you must be character level 12 first (or just getting level 12).");
}

// Level 30 is set and no other skill is given a point, so a mastery that asked for another skill
// would be refused and keep its caption at 0. The plan is started afresh for each one, so that no
// point carries over from the mastery before.
TEST_F(SorceressWindow, MasteriesNeedOnlyTheirRow) {
    for (auto [tree, index] : {std::pair{FIRE, 8}, std::pair{LIGHT, 9}, std::pair{COLD, 9}}) {
        fresh();
        misc().LevelUps = 29;  // level 30, every other skill empty
        click(pic(tree, index));
        EXPECT_EQ(pts(tree, index).Caption(), "1") << nameOf(tree, index);
    }
}

// Chain Lightning is tried empty and with 4 points while Teleport stays empty. The notice must
// name Teleport both times, so the answer may not depend on what Chain Lightning holds.
TEST_F(SorceressWindow, EnergyShieldWithoutTeleportNamesTeleportWhateverChainLightningHolds) {
    win();                 // its load starts the plan at level 1
    misc().LevelUps = 23;  // level 24
    for (const char* chain : {"0", "4"}) {
        pts(LIGHT, 5).setCaption(chain);
        click(pic(LIGHT, 8));
        EXPECT_EQ(notice(), std::string(kNeeds) + "Teleport") << chain;
    }
}

// ---------------------------------------------------------------------------
// History lines and their undo.

TEST_F(SorceressWindow, UndoTellsLightningMasteryAndChainLightningFromLightning) {
    win();  // its load starts the plan at level 1
    misc().LevelUps = 29;
    // Charged Bolt and Lightning get points without history lines. They serve as witnesses: an
    // undo that took a longer name for one of these would lower the wrong label, for example
    // Lightning from 3 to 2.
    pts(LIGHT, 0).setCaption("1");
    pts(LIGHT, 4).setCaption("3");
    click(pic(LIGHT, 9));
    ASSERT_EQ(lastEntry(), "Clvl 31 Slvl 1: Lightning Mastery");
    undo();
    EXPECT_EQ(pts(LIGHT, 9).Caption(), "0");
    EXPECT_EQ(pts(LIGHT, 4).Caption(), "3");

    // The line reads level 31 again, as the mastery's did, which shows that the undo above also
    // gave back the level and not just the skill point.
    click(pic(LIGHT, 5));
    ASSERT_EQ(lastEntry(), "Clvl 31 Slvl 1: Chain Lightning");
    undo();
    EXPECT_EQ(pts(LIGHT, 5).Caption(), "0");
    EXPECT_EQ(pts(LIGHT, 4).Caption(), "3");

    // The plain name must still be recognised: Lightning goes from 3 to 4 by the click and back to
    // 3 by the undo.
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

// Checks the order used by the undo and the one used by the plan reader against one list, so that
// a change to either alone is caught.
TEST_F(SorceressWindow, UndoAndThePlanReaderTestHerNamesInOneOrder) {
    const auto order = skillTestOrder(sorceressClass());
    std::vector<std::pair<int, int>> want;
    for (int i = 0; i < 10; ++i) want.emplace_back(1, i);
    // Index 9, Lightning Mastery, comes before index 4, Lightning, because the longer name begins
    // with the shorter one. The order does not part the other pairs: Lightning stands before Chain
    // Lightning, and Nova, in tree 2, before Frost Nova, in tree 3. Those are covered by the undo
    // test above.
    for (int i : {0, 1, 2, 3, 9, 4, 5, 6, 7, 8}) want.emplace_back(2, i);
    for (int i = 0; i < 10; ++i) want.emplace_back(3, i);
    EXPECT_EQ(order, want);
    std::vector<std::pair<int, int>> reader;
    for (const SkillNameTest& t : planSkillNames(CharClass::Sorceress).tests)
        reader.emplace_back(t.treeNumber, t.index);
    EXPECT_EQ(reader, want);
}

// ---------------------------------------------------------------------------
// Her statistics, through the right-click menu.

class SorceressStatistics : public SorceressWindow {
protected:
    static constexpr const char* kValues[4] = {"lbl_StatA", "lbl_StatB", "lbl_StatC", "lbl_StatD"};

    // Collects the 20 captions of one row, where element i belongs to skill level i + 1. The row r
    // counts from 0, while the title labels count from 1, so row 3 stands under lbl_StatTitle4.
    static std::vector<std::string> row(const ui::Form& f, int r) {
        std::vector<std::string> out;
        for (int i = 0; i < 20; ++i) out.push_back(f.get<ui::Label>(kValues[r], i).Caption());
        return out;
    }
};

// Each sheet is checked in full before the next is opened, because opening the statistics again
// replaces the window and the earlier reference must not be used after that.
TEST_F(SorceressStatistics, MeteorTeleportAndBlizzardAsTheUserSeesThem) {
    SkillStatsForm& meteor = openFromSkill(FIRE, 7);
    EXPECT_EQ(meteor.get<ui::Label>("lbl_CurrentSkill").Caption(), "Current Skill: Meteor");
    EXPECT_EQ(meteor.get<ui::Label>("lbl_StatTitle4").Caption(), "Mana Cost");
    EXPECT_EQ(row(meteor, 0).front(), "40- 50");
    EXPECT_EQ(row(meteor, 2), std::vector<std::string>(20, "4"));

    // Three points mark element 2, the column for level 3. Its value label and the level label in
    // the last row are both looked at, so the mark has to run down the whole column.
    pts(LIGHT, 6).setCaption("3");
    SkillStatsForm& teleport = openFromSkill(LIGHT, 6);
    EXPECT_EQ(misc().SelectedTree, "SorcLight");
    EXPECT_EQ(misc().SelectedSkill, 6);
    EXPECT_EQ(teleport.get<ui::Label>("lbl_CurrentSkill").Caption(), "Current Skill: Teleport");
    EXPECT_EQ(row(teleport, 0)[2], "22");
    EXPECT_EQ(teleport.get<ui::Label>("lbl_StatA", 2).ForeColor(), ui::kOrange);
    EXPECT_EQ(teleport.get<ui::Label>("lbl_SkillLevelD", 2).ForeColor(), ui::kOrange);
    EXPECT_EQ(teleport.get<ui::Label>("lbl_StatTitle2").Caption(), "Not Used");
    // An unused row must hold empty texts in all 20 cells, not the captions the window was
    // designed with.
    EXPECT_EQ(row(teleport, 3), std::vector<std::string>(20, ""));

    SkillStatsForm& blizzard = openFromSkill(COLD, 6);
    EXPECT_EQ(blizzard.get<ui::Label>("lbl_CurrentSkill").Caption(), "Current Skill: Blizzard");
    EXPECT_EQ(blizzard.get<ui::Label>("lbl_StatTitle1").Caption(), "Damage Per Seconds");
    EXPECT_EQ(row(blizzard, 0).back(), "92- 100");
    // A skill with no points marks no column.
    EXPECT_EQ(blizzard.get<ui::Label>("lbl_StatA", 0).ForeColor(), ui::kPaleGold);
}

// ---------------------------------------------------------------------------
// Hovers.

TEST_F(SorceressWindow, ThunderstormsHoverAndFrostNovasTooltip) {
    SkillTreeForm& w = shown();
    hover(pic(LIGHT, 7));
    EXPECT_EQ(w.lbl_Description->Caption(),
              "Thunderstorm\r\n'Causes a thunder storm'.   Will cause a thunder storm that periodically hits a nearby "
              "target with a bolt of lightning. \r\nRight click for reserve options and skill stats.");
    EXPECT_EQ(pic(COLD, 2).ToolTipText(), "Slows all nearby enemies");
}

// ---------------------------------------------------------------------------
// A plan saved and read back.

TEST_F(SorceressWindow, APlanSavedAndReadBackGivesTheSameFile) {
    // The directory and the plan in it are removed when the test ends, also when an assertion ends
    // it early.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SkillTreeForm& w = shown();
    reserve(29);  // level 30, 29 kept
    // Eight points are taken from the reserve, one for each skill, which leaves 29 - 8 = 21.
    for (auto [tree, index] : {std::pair{LIGHT, 0}, std::pair{LIGHT, 4}, std::pair{LIGHT, 5}, std::pair{LIGHT, 9},
                               std::pair{LIGHT, 1}, std::pair{LIGHT, 3}, std::pair{COLD, 2}, std::pair{LIGHT, 7}})
        menu(tree, index, "mnu_UseReserve");
    // The level points continue from the reserved one: level 31 gives Slvl 2 and level 32 gives
    // Slvl 3. Lightning then takes level 33.
    clicks(LIGHT, 9, 2);                 // Lightning Mastery as level points
    click(pic(LIGHT, 4));                // and Lightning
    menu(COLD, 2, "mnu_DenOfEvil");      // Frost Nova
    menu(LIGHT, 3, "mnu_BookOfSkill");   // Nova
    menu(LIGHT, 9, "mnu_DeathOfIzual");  // Lightning Mastery
    allocate({Attribute::Energy, Attribute::Energy, Attribute::Vitality});
    // Lightning Mastery holds 1 reserved, 2 level and 1 quest point, 4 in all; Lightning holds 1
    // reserved and 1 level point.
    ASSERT_EQ(pts(LIGHT, 9).Caption(), "4");
    ASSERT_EQ(pts(LIGHT, 4).Caption(), "2");
    ASSERT_EQ(misc().ReservedPoints, 21);

    const std::string path = QDir(dir.path()).filePath("sorceress.txt").toStdString();
    ASSERT_TRUE(SaveCharacter(path));
    const std::string saved = bytesOf(path);
    // Each line ends in \r\n inside the search text, so a longer line that merely starts the same
    // way does not match.
    for (const char* line :
         {"Class: Sorceress\r\n", "Reserved Slvl 1: Lightning Mastery\r\n", "Clvl 32 Slvl 3: Lightning Mastery\r\n",
          "Clvl 33 Slvl 2: Lightning\r\n", "Izual Quest Point:(1) Normal Slvl 4: Lightning Mastery\r\n",
          "Reserved Slvl 1: Frost Nova\r\n", "Den Of Evil: Normal Slvl 2: Frost Nova\r\n",
          "Book of Skill: Normal Slvl 2: Nova\r\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line;

    // Leaves the class window and runs the pending deletes before loading, so that the captions
    // read below come from the file. From here on the test uses the window taken anew, not w.
    w.lbl_ChangeClass_Click();
    testing::flushDeletes();
    ASSERT_TRUE(LoadCharacter(path));
    SkillTreeForm& again = win();
    // clang-format off
    const std::pair<std::pair<int, int>, const char*> held[] = {
        {{LIGHT, 0}, "1"}, {{LIGHT, 1}, "1"}, {{LIGHT, 3}, "2"}, {{LIGHT, 4}, "2"}, {{LIGHT, 5}, "1"},
        {{LIGHT, 7}, "1"}, {{LIGHT, 9}, "4"}, {{COLD, 2}, "2"},  {{COLD, 3}, "0"},  {{FIRE, 0}, "0"},
    };
    // clang-format on
    for (const auto& [skill, points] : held)
        EXPECT_EQ(again.pointsLabel(skill.first, skill.second).Caption(), points) << nameOf(skill.first, skill.second);
    // The counters must return as well as the captions: 21 points still in reserve, and 29 + 3 =
    // 32 level-ups for level 33. Energy reads 37 with two of the three attribute points spent on
    // it.
    EXPECT_EQ(misc().ReservedPoints, 21);
    EXPECT_EQ(misc().LevelUps, 32);
    EXPECT_EQ(misc().DeathOfIzualCount, 1);
    EXPECT_EQ(frm_AtrributePoints().lbl_Energy->Caption(), "37");
    // Saves over the same path and compares with the bytes kept from the first save. Anything the
    // reader dropped or reordered that the writer prints would show up here, even if no check
    // above looks at it.
    ASSERT_TRUE(SaveCharacter(path));
    EXPECT_EQ(bytesOf(path), saved);
}

}  // namespace
}  // namespace skw
