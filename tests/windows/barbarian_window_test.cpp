// The Barbarian's class window where it is his own: a few of his pictures
// and connectors, the empty plan his window opens on, Stun, Whirlwind and War
// Cry, a reserved point at level 99, Leap Attack told apart from Leap in the
// undo, the last skill of a tree in random spending, his hover texts and
// statistics, and a plan saved and read back. What every class window shares
// runs over the table of the five classes.

#include <string>
#include <tuple>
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

constexpr int CM = 1, WC = 2, CS = 3;
constexpr const char* kHint = "Right click for reserve options and skill stats.";
constexpr const char* kNeeds = "Not available yet, you must have at least one skill point in ";

// His window's load empties the plan. Every case here leaves for a stand-in
// start window.
class BarbarianWindow : public testing::ClassWindowTest<"frm_BarbarianSkill", "Barbarian"> {
protected:
    void SetUp() override {
        ClassWindowTest::SetUp();
        useStartStandIn();
    }
};

const std::vector<std::string> kBaseValues = {"30", "20", "25", "10"};

// ---------------------------------------------------------------------------
// The window as it opens.

TEST_F(BarbarianWindow, SkillPicturesPointsLabelsAndConnectorsStandWhereHisTableSays) {
    SkillTreeForm& w = win();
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

// ---------------------------------------------------------------------------
// Refusals.

TEST_F(BarbarianWindow, StunMeetsItsRowGateBeforeTheMissingBash) {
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
    const Step steps[] = {
        {"0", "0", "Leap Attack"}, {"1", "0", "Concentrate"}, {"0", "2", "Leap Attack"}, {"1", "1", nullptr}};
    // clang-format off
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

TEST_F(BarbarianWindow, AReservedPointStillGoesIntoARowOneSkillAtLevelNinetyNine) {
    reserve(98);  // level 99, 98 kept
    ASSERT_EQ(label("lbl_CharLevel").Caption(), "Level 99");
    menu(WC, 1, "mnu_UseReserve");
    EXPECT_EQ(lastEntry(), "Reserved Slvl 1: Find Health Potion");
    EXPECT_EQ(misc().ReservedPoints, 97);
    click(pic(WC, 1));  // a level point cannot be had
    EXPECT_EQ(notice(), "Character has reached maximum allowable level(99). ");
}

// ---------------------------------------------------------------------------
// History lines and their undo.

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

// ---------------------------------------------------------------------------
// Random spending.

TEST_F(BarbarianWindow, RandomSpendingDrawsTheLastSkillOfATreeToo) {
    ui::Forms::unloadAll();
    testing::flushDeletes();
    requestRandom(3, "1");
    fakes->random->draws = {
        0.0, 0.95,  // tree 1, Natural Resistance: row 30 is not open at level 1
        0.0, 0.0,   // made up: Sword Mastery
        0.0, 0.05,  // Sword Mastery again
    };
    // clang-format on
    win();
    EXPECT_EQ(history(), (std::vector<std::string>{"Clvl 2 Slvl 1: Sword Mastery", "Clvl 3 Slvl 2: Sword Mastery"}));
    EXPECT_EQ(misc().UnavailMessage,
              "Not available yet, you must be character level 30 first (or just getting level 30).");
    EXPECT_TRUE(fakes->random->draws.empty());
}

// ---------------------------------------------------------------------------
// Hovers.

TEST_F(BarbarianWindow, BeserkerAndTheEndingsOfHisHoverTexts) {
    SkillTreeForm& w = shown();
    hover(pic(CS, 9));
    EXPECT_EQ(w.lbl_Description->Caption().substr(0, 10), "Beserker\r\n");
    for (auto [tree, index, ending] :
         {std::tuple{CS, 1, "use. \r\n"}, std::tuple{CS, 8, "himself. \r\n"}, std::tuple{CM, 0, "levels.\"\r\n"}}) {
        hover(pic(tree, index));
        const std::string text = w.lbl_Description->Caption();
        const std::string tail = std::string(ending) + kHint;
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << nameOf(tree, index);
    }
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
    clicks(CS, 0, 5);               // Bash, level 6
    clicks(CS, 1, 1);               // Leap, level 7
    misc().LevelUps = 16;           // on to level 17
    click(pic(CS, 5));              // Leap Attack, level 18
    menu(WC, 0, "mnu_DenOfEvil");   // Howl, a quest point
    reserve(1);                     // level 19, kept
    menu(CM, 7, "mnu_UseReserve");  // Iron Skin
    reserve(2);                     // level 21, two kept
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
