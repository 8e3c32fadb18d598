// Random spending in the Necromancer's window: a generated character is
// built inside the window's load from fixed draws, through the ordinary
// click, and ends at the level that was asked for.

#include <numeric>
#include <random>

#include <QListWidget>
#include <QScrollBar>

#include "rules/core/misc_state.h"
#include "tests/windows/necro_window_support.h"

namespace skw::testing {
namespace {

// Draw values that select a tree (v = Int(r * 30 + 1): 1-9, 10-19, 20-30)
// and a skill (Int(r * 9)).
double treeDraw(int tree) { return tree == 1 ? 0.1 : tree == 2 ? 0.5 : 0.9; }
double skillDraw(int index) { return (index + 0.5) / 9.0; }

class NecroRandomTest : public NecroWindowTest {
protected:
    void request(int target, const char* trees = "123", int cap = 0) {
        requestRandom(target, trees);
        misc().RandomSkillCap = cap;
    }
    // One pass's draws: a tree, then a skill of it.
    void pass(int tree, int index) {
        fakes->random->draws.push_back(treeDraw(tree));
        fakes->random->draws.push_back(skillDraw(index));
    }
    // Plenty of uniform draws from a fixed seed.
    void uniformDraws(unsigned seed, int count = 400000) {
        std::mt19937 engine(seed);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        for (int k = 0; k < count; ++k) fakes->random->draws.push_back(uniform(engine));
    }
    int treeSum(int tree) {
        int sum = 0;
        for (int i = 0; i < 10; ++i) sum += std::stoi(points(tree, i));
        return sum;
    }
    // The tree whose skill a history line names.
    int treeOfEntry(const std::string& entry) {
        for (const NecroSkill& s : necroSkills()) {
            const std::string tail = std::string(": ") + s.name;
            if (entry.size() > tail.size() && entry.compare(entry.size() - tail.size(), tail.size(), tail) == 0)
                return s.tree;
        }
        return 0;
    }
    int passes() const { return (fakes->events->count - 9) / 2; }
};

TEST_F(NecroRandomTest, ARefusalInTheLastPassIsMadeUpToo) {
    request(2);
    pass(kCurse, 4);
    pass(kBone, 0);
    shown();
    EXPECT_EQ(history(), std::vector<std::string>{"Clvl 2 Slvl 1: Teeth"});
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(fakes->events->count, 9 + 2 * 2);
}

TEST_F(NecroRandomTest, TreeDrawsSplitNineTenElevenOfThirty) {
    request(31);
    for (int k = 0; k < 30; ++k) {
        fakes->random->draws.push_back((k + 0.5) / 30.0);  // v = k + 1
        fakes->random->draws.push_back(0.0);               // the first skill of the tree
    }
    shown();
    EXPECT_EQ(points(kSummon, 0), "9");
    EXPECT_EQ(points(kBone, 0), "10");
    EXPECT_EQ(points(kCurse, 0), "11");
    EXPECT_EQ(level(), 31);
    EXPECT_EQ(passes(), 30);
}

TEST_F(NecroRandomTest, SkillDrawsAreWholeNinths) {
    request(5, "2");
    for (double r : {0.11, 0.112, 0.0, 0.2}) {  // Int(r * 9): 0, 1, 0, 1
        fakes->random->draws.push_back(treeDraw(kBone));
        fakes->random->draws.push_back(r);
    }
    shown();
    EXPECT_EQ(history(), (std::vector<std::string>{"Clvl 2 Slvl 1: Teeth", "Clvl 3 Slvl 1: Bone Armor",
                                                   "Clvl 4 Slvl 2: Teeth", "Clvl 5 Slvl 2: Bone Armor"}));
}

TEST_F(NecroRandomTest, TreesOutsideTheFilterAreDrawnAgainWithoutAPass) {
    request(2, "2");
    fakes->random->draws = {treeDraw(kSummon), treeDraw(kCurse), treeDraw(kBone), skillDraw(1)};
    shown();
    EXPECT_EQ(history(), std::vector<std::string>{"Clvl 2 Slvl 1: Bone Armor"});
    EXPECT_EQ(fakes->random->used, 4);
    EXPECT_EQ(fakes->events->count, 9 + 2);
}

TEST_F(NecroRandomTest, TheTreeFilterDecidesWhereEveryPointGoes) {
    const struct {
        const char* trees;
        bool allowed[3];
    } cases[] = {{"2", {false, true, false}}, {"13", {true, false, true}}, {"3", {false, false, true}}};
    unsigned seed = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trees);
        ui::Forms::unloadAll();
        resetMisc();
        fakes->random->draws.clear();
        request(40, c.trees);
        uniformDraws(seed++);
        shown();
        EXPECT_EQ(level(), 40);
        const std::vector<std::string> h = history();
        EXPECT_EQ(h.size(), 39u);
        for (const std::string& e : h) EXPECT_TRUE(c.allowed[treeOfEntry(e) - 1]) << e;
        for (int t = 1; t <= 3; ++t)
            if (!c.allowed[t - 1]) EXPECT_EQ(treeSum(t), 0) << "tree " << t;
        EXPECT_EQ(treeSum(1) + treeSum(2) + treeSum(3), 39);
    }
}

TEST_F(NecroRandomTest, ATargetOfOneMakesNoClick) {
    request(1);
    SkillTreeForm& w = shown();
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level: 1");
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(fakes->random->used, 0);
    EXPECT_EQ(fakes->events->count, 9);
    EXPECT_EQ(misc().RandomLevels, 0);
    EXPECT_EQ(misc().RandomClassRoll, 0);
    EXPECT_FALSE(noticeShown());
}

TEST_F(NecroRandomTest, ATargetOfNinetyNineReachesNinetyNineWithoutIndexNine) {
    request(99);
    uniformDraws(2024);
    SkillTreeForm& w = shown();
    ASSERT_FALSE(fakes->random->draws.empty()) << "the run used up its draws";
    EXPECT_EQ(level(), 99);
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 99");
    const std::vector<std::string> h = history();
    ASSERT_EQ(h.size(), 98u);
    for (std::size_t k = 0; k < h.size(); ++k) {
        EXPECT_EQ(h[k].rfind("Clvl " + std::to_string(k + 2) + " Slvl ", 0), 0u) << h[k];
        EXPECT_NE(treeOfEntry(h[k]), 0) << h[k];
    }
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(points(t, 9), "0") << "tree " << t;
        for (int i = 0; i < 10; ++i) EXPECT_LE(std::stoi(points(t, i)), 20);
    }
    EXPECT_EQ(treeSum(1) + treeSum(2) + treeSum(3), 98);
    // The top of the skill draw is index 8, and it is reached.
    EXPECT_GT(std::stoi(points(1, 8)) + std::stoi(points(2, 8)) + std::stoi(points(3, 8)), 0);
    // Only level points: nothing kept, no quest, every attribute point unspent
    // (98 levels and Lam Esen's Tome three times).
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(misc().DenOfEvilCount + misc().BookOfSkillCount + misc().DeathOfIzualCount, 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
    EXPECT_EQ(misc().AttributePoints, 98 * 5 + 15);
    EXPECT_GE(passes(), 98);
    EXPECT_EQ((fakes->events->count - 9) % 2, 0);
    EXPECT_EQ(misc().RandomLevels, 0);
    EXPECT_EQ(misc().RandomClassRoll, 0);
}

// The run fills the history while the window is not yet on screen; on
// screen the newest entry is selected and in view at the bottom.
TEST_F(NecroRandomTest, TheWindowComesOnScreenWithItsNewestEntryInView) {
    request(99);
    uniformDraws(2024);
    SkillTreeForm& w = shown();
    QListWidget* l = w.lb_SkillsPerLevel->qlist();
    ASSERT_EQ(l->count(), 98);
    EXPECT_EQ(w.lb_SkillsPerLevel->ListIndex(), 97);
    EXPECT_TRUE(l->viewport()->rect().contains(l->visualItemRect(l->item(97))));
    EXPECT_GT(l->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(l->verticalScrollBar()->value(), l->verticalScrollBar()->maximum());
}

TEST_F(NecroRandomTest, AStuckRunEndsAtTheLevelReached) {
    request(50, "3", 1);  // one point a skill: only Amplify Damage is open at level 1
    pass(kCurse, 0);
    shown();
    EXPECT_EQ(history(), std::vector<std::string>{"Clvl 2 Slvl 1: Amplify Damage"});
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(fakes->random->used, 2);
    EXPECT_EQ(fakes->events->count, 9 + 2);
    EXPECT_EQ(misc().RandomLevels, 0);
    EXPECT_EQ(misc().RandomClassRoll, 0);
}

TEST_F(NecroRandomTest, ASkillAtTheCapIsDrawnAgainBeforeTheClick) {
    request(8, "2", 3);
    for (int k = 0; k < 3; ++k) pass(kBone, 0);  // Teeth 1 to 3
    pass(kBone, 0);                              // at the cap: drawn again
    pass(kBone, 1);                              // Bone Armor 1
    pass(kBone, 1);
    pass(kBone, 1);  // Bone Armor 3
    pass(kBone, 1);  // at the cap
    pass(kBone, 0);  // at the cap
    pass(kBone, 2);  // Poison Dagger
    shown();
    EXPECT_EQ(history(),
              (std::vector<std::string>{"Clvl 2 Slvl 1: Teeth", "Clvl 3 Slvl 2: Teeth", "Clvl 4 Slvl 3: Teeth",
                                        "Clvl 5 Slvl 1: Bone Armor", "Clvl 6 Slvl 2: Bone Armor",
                                        "Clvl 7 Slvl 3: Bone Armor", "Clvl 8 Slvl 1: Poison Dagger"}));
    EXPECT_EQ(fakes->random->used, 20);
    EXPECT_EQ(fakes->events->count, 9 + 2 * 7);
}

TEST_F(NecroRandomTest, TheClickNeverShowsTheCompletionBox) {
    SkillTreeForm& w = shown();
    misc().RandomGenerating = true;
    misc().RandomLevels = 0;
    spend(kBone, 0);
    spend(kSummon, 9);
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_TRUE(misc().RandomGenerating);
    w.showGenerated();  // a window that served no run reports nothing
    EXPECT_TRUE(fakes->messages->shown.empty());
}

}  // namespace
}  // namespace skw::testing
