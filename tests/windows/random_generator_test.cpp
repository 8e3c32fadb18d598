// The random generator dialog and the generation it starts, driven through
// the start window with a fixed random sequence: the opening defaults, the
// tree check-box rules and their message, the tree captions, the level box's
// key check and Generate's refusals, the level and class draws at their band
// edges, the confirmation and its No and Yes, and the class window that Yes
// opens at exactly the requested level.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/core/char_class.h"
#include "rules/core/misc_state.h"
#include "shell/main_select_form.h"
#include "shell/random_char_gen.h"
#include "shell/random_generator_form.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/fakes.h"
#include "tests/windows/program_look_scope.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace skw::testing {
namespace {

// The pair of label colours the hover test tells apart: kNormal for a label at rest, kHighlight
// for the one under the pointer. The drawing test at the end checks the same two colours in the
// rendered pixels.
constexpr std::uint32_t kNormal = 0xBF8531;     // RGB(191,133,49)
constexpr std::uint32_t kHighlight = 0xEAC35C;  // RGB(234,195,92)
constexpr const char* kQuestion = "Do you want to continue? (This may take awhile)";

// Builds the whole expected message, so a case compares class, level, line break and question in
// one string. For "Paladin" and 40 it gives "This will generate a Paladin, Level 40.", then "\r\n"
// and the question.
std::string confirmation(const std::string& cls, int level) {
    return "This will generate a " + cls + ", Level " + std::to_string(level) + ".\r\n" + kQuestion;
}

// A draw that picks tree 1, 2 or 3 in the random spending (v = r * 30 + 1).
double treeDraw(int tree) { return tree == 1 ? 0.1 : tree == 2 ? 0.5 : 0.9; }

// Drives the dialog through real clicks and keys, while the fakes from WindowTest record each
// message box and supply the random numbers. A reference from open() is good only until the dialog
// is unloaded and flushDeletes() has run, so the looping cases fetch a new one each round.
class RandomGeneratorTest : public WindowTest {
protected:
    MainSelectForm& start() { return drawnStartWindow(); }

    // Opens the dialog as the user does, with Random on the start window.
    RandomGeneratorForm& open() {
        // Random on the start window also hides that window, which Command1 does not; the cases
        // about returning to the start window depend on this difference.
        click(*start().lbl_Random);
        return dialog();
    }
    RandomGeneratorForm& dialog() { return ui::Forms::get<RandomGeneratorForm>(kRandomGeneratorName); }
    bool dialogOpen() { return ui::Forms::isLoaded(kRandomGeneratorName); }

    // Picks the recorded boxes of one title, oldest first. It removes nothing from the record, so
    // a case that loops clears messages->shown itself before it counts.
    std::vector<std::string> boxes(const std::string& title) {
        std::vector<std::string> out;
        for (const ShownBox& b : fakes->messages->shown)
            if (b.title == title) out.push_back(b.text);
        return out;
    }
    // Entry errors and selection errors carry other titles and do not count here, so an empty
    // result means that the user was not asked to confirm.
    std::vector<std::string> confirmations() { return boxes(kGeneratorTitle); }

    // Clicks the Qt button itself, so the program's handlers run as for a user. Clicking a radio
    // button that is already on leaves it on, unlike a check box.
    void select(ui::OptionButton& o) { o.qradio()->click(); }
    void toggle(ui::CheckBox& c) { c.qcheck()->click(); }

    // Types into the level box key by key, as the user does.
    void type(const std::string& keys) {
        // Looked up once for the whole string, so the dialog must stay loaded while the keys are
        // sent.
        QWidget* box = dialog().txt_Level->widget();
        for (char c : keys) {
            // Only digits, minus, period and lower-case letters map to the right key: '5' gives
            // Qt::Key_0 + 5 and 'a' gives Qt::Key_A. Any other character falls into the last
            // branch and would send a wrong key code.
            int qtKey = c == '-'                 ? Qt::Key_Minus
                        : c == '.'               ? Qt::Key_Period
                        : (c >= '0' && c <= '9') ? Qt::Key_0 + (c - '0')
                                                 : Qt::Key_A + (c - 'a');
            key(box, qtKey, QString(QChar(c)));
        }
    }

    // A fixed sequence for the spending: every pass draws a tree from
    // `trees` in turn and skills 0 to 8 in turn.
    void spendingDraws(const std::vector<int>& trees, int passes = 3000) {
        // Each pass appends two numbers, tree first and skill second, in the order the spending
        // takes them. Because they are appended, draws for the level and the class must be
        // assigned before this call. The list of trees must not be empty, as its size is the
        // divisor below.
        for (int p = 0; p < passes; ++p) {
            fakes->random->draws.push_back(treeDraw(trees[p % trees.size()]));
            // Aims at the middle of each ninth, so rounding cannot tip a draw into the
            // neighbouring skill: pass 0 gives 0.056 for skill 0 and pass 8 gives 0.944 for skill
            // 8.
            fakes->random->draws.push_back((p % 9 + 0.5) / 9.0);
        }
    }

    // Gives null both when no form of that name is found and when the form is of another type, so
    // callers assert on the pointer before using it.
    SkillTreeForm* classWindow(const char* name) { return dynamic_cast<SkillTreeForm*>(ui::Forms::find(name)); }

    // Sums all ten places of a tree, including index 9, which the spending is not expected to
    // reach; a point that landed there would still show in the total.
    static int pointsIn(const SkillTreeForm& w, int tree) {
        int sum = 0;
        for (int i = 0; i < 10; ++i) sum += w.points(tree, i);
        return sum;
    }

    // A class whose window is not built: one that has none, or else the
    // Sorceress with her window taken away for the case.
    static std::optional<CharClass> classWithoutWindow() {
        // Must run before Generate is clicked, because it may remove a factory that the generation
        // would otherwise use. A class that has no factory to begin with is preferred, and then
        // nothing is changed.
        for (CharClass c : kAllClasses)
            if (!ui::Forms::hasFactory(classWindowName(c))) return c;
        ui::Forms::removeFactory(classWindowName(CharClass::Sorceress));
        return CharClass::Sorceress;
    }
};

// ---- opening ----

TEST_F(RandomGeneratorTest, EveryOpeningStartsFromTheDefaults) {
    // Plants a class and trees that differ from the defaults, so the checks below fail if opening
    // the dialog merely keeps what was stored. The second round meets the "Barbarian" and "2" that
    // the first one left behind.
    misc().RandomClass = "Paladin";
    misc().RandomTrees = "2";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        RandomGeneratorForm& d = open();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.Caption(), "Random Character Generator");
        EXPECT_EQ(d.WidthTwips(), 3840);
        EXPECT_EQ(d.HeightTwips(), 3825);
        for (ui::OptionButton* o : d.classOptions()) EXPECT_EQ(o->Value(), o == d.opt_Random) << o->Caption();
        EXPECT_EQ(d.txt_Level->Text(), "0");
        EXPECT_EQ(d.txt_Level->ToolTipText(), "0 to 99, 0 = Random level");
        // "All trees" on with the three boxes off is the opening state, and it is stored as "123",
        // not as an empty list.
        EXPECT_EQ(d.chb_All->Value(), 1);
        for (int t = 1; t <= 3; ++t) {
            EXPECT_EQ(d.treeBox(t).Value(), 0);
            EXPECT_EQ(d.treeBox(t).Caption(), "Tree " + std::to_string(t));
        }
        EXPECT_TRUE(d.fr_CharacterSelect->Visible());
        EXPECT_FALSE(d.txt_SkillCap->Visible());
        EXPECT_FALSE(d.get<ui::Label>("Label3").Visible());
        EXPECT_FALSE(d.get<ui::Label>("Label4").Visible());
        // The cap box is hidden but still holds a value, and Generate reads it: the case about
        // answering No finds a planted cap of 4 replaced by 0.
        EXPECT_EQ(d.txt_SkillCap->Text(), "0");
        EXPECT_EQ(misc().RandomClass, "Random");
        EXPECT_EQ(misc().RandomTrees, "123");

        // Change everything, then leave with Esc.
        select(*d.opt_Barbarian);
        // Ticking tree 2 also unticks "All trees", which is why the stored trees become "2" and
        // not "123".
        toggle(*d.chb_Tree2);
        d.txt_Level->setText("40");
        d.lbl_SkillTreeTab_Click();
        key(d.txt_Level->widget(), Qt::Key_Escape);
        // The closed dialog may be destroyed here, so the remaining checks use the start window
        // and misc() and leave d alone.
        flushDeletes();
        ASSERT_FALSE(dialogOpen());
        EXPECT_TRUE(start().isVisible());
        EXPECT_EQ(misc().RandomClass, "Barbarian") << "kept after the dialog closes";
        EXPECT_EQ(misc().RandomTrees, "2");
    }
}

TEST_F(RandomGeneratorTest, OptionsNameTheClass) {
    RandomGeneratorForm& d = open();
    // The option's caption doubles as the stored class name, for Random as well. Rewording a
    // caption therefore changes the value that the generation reads.
    for (ui::OptionButton* o : d.classOptions()) {
        select(*o);
        EXPECT_EQ(misc().RandomClass, o->Caption());
    }
    // The loop compares the stored name with the caption and would accept a misspelling present in
    // both; the literals here pin the spelling itself.
    select(*d.opt_Amazon);
    EXPECT_EQ(misc().RandomClass, "Amazon");
    EXPECT_EQ(d.Opt_Paladin->Caption(), "Paladin");
}

// ---- tree boxes ----

TEST_F(RandomGeneratorTest, TreeBoxRulesKeepTheAllowedTreesInOrder) {
    // The steps build on each other from the opening state, so their order matters. Ticking 2, 1
    // and 3 gives "123" with "All trees" still off. Unticking 2 and 1 leaves "3", and unticking
    // that last box turns "All trees" back on instead of leaving no tree allowed.
    RandomGeneratorForm& d = open();
    struct Step {
        const char* box;  // "1", "2", "3" or "All"
        const char* trees;
        bool all;
    };
    // clang-format off
    const Step steps[] = {
        {"2", "2", false},  {"1", "12", false}, {"3", "123", false}, {"2", "13", false},
        {"1", "3", false},  {"3", "123", true}, {"3", "3", false},   {"3", "123", true},
        {"1", "1", false},  {"3", "13", false}, {"All", "123", true},
    };
    // clang-format on
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string("click ") + s.box + " -> " + s.trees);
        // The std::string is needed because comparing two const char pointers would compare
        // addresses. For the other steps the digit becomes the box number, '2' - '0' being 2.
        toggle(std::string(s.box) == "All" ? *d.chb_All : d.treeBox(s.box[0] - '0'));
        EXPECT_EQ(misc().RandomTrees, s.trees);
        EXPECT_EQ(d.chb_All->Value(), s.all ? 1 : 0);
        if (s.all)
            for (int t = 1; t <= 3; ++t) EXPECT_EQ(d.treeBox(t).Value(), 0) << "never checked together with all";
    }
    // Falling back to "All trees" after the last box is unticked happens silently; the message
    // belongs only to a click on "All trees" while it is checked.
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(RandomGeneratorTest, ClickingTheCheckedAllTreesIsRefusedOnce) {
    RandomGeneratorForm& d = open();
    toggle(*d.chb_All);
    // Exactly one message: the click unticks the box and the dialog ticks it again, and that
    // second change must not count as another refusal.
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].text, kTreeSelectionError);
    EXPECT_EQ(fakes->messages->shown[0].title, "Selection Error");
    EXPECT_EQ(fakes->messages->shown[0].buttons, ui::vbOKOnly);
    EXPECT_EQ(d.chb_All->Value(), 1);
    EXPECT_EQ(misc().RandomTrees, "123");

    // A change by a rule is no refusal: checking a tree unticks "All trees".
    toggle(*d.chb_Tree1);
    EXPECT_EQ(d.chb_All->Value(), 0);
    EXPECT_EQ(fakes->messages->shown.size(), 1u);
}

TEST_F(RandomGeneratorTest, TreeCaptionsFollowTheSelectedClassAndKeepTheChecks) {
    RandomGeneratorForm& d = open();
    // A tick set before any class is chosen has to survive every change of captions in the rows
    // below.
    toggle(*d.chb_Tree2);
    struct Row {
        ui::OptionButton* RandomGeneratorForm::*option;
        std::array<const char*, 3> captions;
    };
    // clang-format off
    const Row rows[] = {
        {&RandomGeneratorForm::opt_Amazon, {"Javalin and Spear", "Passive and Magic", "Bow and Crossbow"}},
        {&RandomGeneratorForm::opt_Barbarian, {"Combat Masteries", "Warcries", "Combat Skills"}},
        {&RandomGeneratorForm::opt_Necromancer, {"Summoning Skills", "Bone And Poison Skills", "Curses"}},
        {&RandomGeneratorForm::Opt_Paladin, {"Offensive Aura's", "Combat Skills", "Defensive Aura's"}},
        {&RandomGeneratorForm::opt_Sorceress, {"Fire Skills", "Lightning Skills", "Cold Skills"}},
        {&RandomGeneratorForm::opt_Random, {"Tree 1", "Tree 2", "Tree 3"}},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE((d.*r.option)->Caption());
        // Goes back to the class page first, so that each row opens the Skill Tree page anew; that
        // opening is what refreshes the captions.
        click(*d.lbl_CharacterTab);
        EXPECT_TRUE(d.fr_CharacterSelect->Visible());
        EXPECT_FALSE(d.fr_TreeSelect->Visible());
        select(*(d.*r.option));
        click(*d.lbl_SkillTreeTab);
        EXPECT_TRUE(d.fr_TreeSelect->Visible());
        EXPECT_FALSE(d.fr_CharacterSelect->Visible());
        for (int t = 1; t <= 3; ++t) EXPECT_EQ(d.treeBox(t).Caption(), r.captions[t - 1]);
        EXPECT_EQ(d.chb_Tree2->Value(), 1);
        // The sum is zero only if tree 1, tree 3 and "All trees" are all off, which leaves tree 2
        // as the single tick.
        EXPECT_EQ(d.chb_Tree1->Value() + d.chb_Tree3->Value() + d.chb_All->Value(), 0);
        EXPECT_EQ(misc().RandomTrees, "2");
    }
}

TEST_F(RandomGeneratorTest, CaptionsChangeOnlyWhenTheSkillTreePageIsOpened) {
    RandomGeneratorForm& d = open();
    select(*d.opt_Barbarian);
    click(*d.lbl_SkillTreeTab);
    ASSERT_EQ(d.chb_Tree2->Caption(), "Warcries");
    click(*d.lbl_CharacterTab);
    select(*d.opt_Sorceress);
    EXPECT_EQ(d.chb_Tree2->Caption(), "Warcries") << "until the Skill Tree page is opened again";
}

// ---- level box ----

TEST_F(RandomGeneratorTest, TheKeyCheckRefusesWhatIsNotALevelAsItIsTyped) {
    // A refusal comes with the first key that makes the text unacceptable, and it puts "0" in the
    // box. "100" passes as "1" and "10" and fails at the third key; "99.5" passes up to "99." and
    // fails once it exceeds 99. A trailing period, as in "12.", is tolerated.
    struct Case {
        const char* typed;
        int refusedAt;  // 1-based key whose release is refused; 0: none
        const char* after;
    };
    // clang-format off
    const Case cases[] = {
        {"100", 3, "0"}, {"-", 1, "0"},    {"a", 1, "0"},      {"5a", 2, "0"}, {"99.5", 4, "0"},
        {"99", 0, "99"}, {"12.", 0, "12."}, {"12.5", 0, "12.5"}, {"0", 0, "0"},  {"7", 0, "7"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RandomGeneratorForm& d = open();
        // The dialog opens with "0" in the box, which would mix with the typed keys; emptying it
        // makes the typed text the whole content.
        d.txt_Level->setText("");
        fakes->messages->shown.clear();
        const std::string typed = c.typed;
        for (std::size_t i = 0; i < typed.size(); ++i) {
            type(typed.substr(i, 1));
            // The expected number of boxes so far: for "5a" it is 0 after the first key and 1
            // after the second. Checking after every key catches a refusal that comes too early as
            // well as one that is missing.
            const std::size_t expected = c.refusedAt != 0 && int(i) + 1 >= c.refusedAt ? 1 : 0;
            EXPECT_EQ(fakes->messages->shown.size(), expected) << "after key " << i + 1;
            if (c.refusedAt == int(i) + 1) break;
        }
        EXPECT_EQ(d.txt_Level->Text(), c.after);
        if (c.refusedAt) {
            ASSERT_EQ(fakes->messages->shown.size(), 1u);
            EXPECT_EQ(fakes->messages->shown[0].text, kLevelEntryError);
            EXPECT_EQ(fakes->messages->shown[0].title, "Entry Error");
        }
        // Unloading here makes the next row open a fresh dialog with its defaults.
        ui::Forms::unload(kRandomGeneratorName);
        flushDeletes();
    }
}

TEST_F(RandomGeneratorTest, ClearingTheBoxBringsNoMessage) {
    RandomGeneratorForm& d = open();
    d.txt_Level->setText("5");
    // Puts the cursor behind the digit, so that Backspace has something to delete wherever setText
    // left it.
    key(d.txt_Level->widget(), Qt::Key_End);
    key(d.txt_Level->widget(), Qt::Key_Backspace);
    EXPECT_EQ(d.txt_Level->Text(), "");
    // An empty box is accepted while editing, since the user may be about to type another number;
    // Generate is where it is refused.
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(RandomGeneratorTest, GenerateRefusesALevelBoxThatIsNoLevel) {
    // Text that reached the box without a key (pasted), or was left empty.
    for (const char* text : {"", " ", "abc", "99.5", "100", "-1", "-0.6", "1e2", "12,5", "5 5", "+", "."}) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        RandomGeneratorForm& d = open();
        // With a class chosen, a text wrongly taken for 0 would go on to draw a level. The check
        // that no random number was used shows that the refusal comes before any draw.
        select(*d.opt_Necromancer);
        d.txt_Level->setText(text);
        fakes->messages->shown.clear();
        misc().RandomClassRoll = 0;
        click(*d.lbl_Generate);
        ASSERT_EQ(fakes->messages->shown.size(), 1u);
        EXPECT_EQ(fakes->messages->shown[0].text, kLevelEntryError);
        EXPECT_EQ(fakes->messages->shown[0].title, "Entry Error");
        EXPECT_TRUE(confirmations().empty());
        // The roll was set to 0 just before the click, so a value other than 0 would mean that the
        // refused Generate had still placed a request.
        EXPECT_EQ(misc().RandomClassRoll, 0) << "no request";
        EXPECT_TRUE(dialogOpen());
        EXPECT_EQ(fakes->random->used, 0);
        ui::Forms::unload(kRandomGeneratorName);
        flushDeletes();
    }
}

TEST_F(RandomGeneratorTest, GenerateRoundsHalvesToEven) {
    // A half goes to the even neighbour: 12.5 becomes 12 but 13.5 becomes 14. Blanks around the
    // number and a leading plus are accepted. 0.5 becomes 0, which asks for a random level.
    const std::pair<const char*, int> cases[] = {{"12.5", 12}, {"13.5", 14}, {"12.", 12}, {"99.4", 99},
                                                 {"40", 40},   {" 7 ", 7},   {"+8", 8},   {"0.5", 0}};
    for (const auto& [text, level] : cases) {
        SCOPED_TRACE(text);
        RandomGeneratorForm& d = open();
        select(*d.Opt_Paladin);
        d.txt_Level->setText(text);
        fakes->messages->shown.clear();
        fakes->messages->answers = {ui::vbNo};
        fakes->random->draws = {0.5};  // a level for 0.5 -> 0
        click(*d.lbl_Generate);
        ASSERT_EQ(confirmations().size(), 1u);
        // For the row that rounds to 0 the level comes from the draw 0.5: 0.5 * 99 + 1 is 50.5,
        // cut to 50.
        EXPECT_EQ(confirmations()[0], confirmation("Paladin", level == 0 ? 50 : level));
        ui::Forms::unload(kRandomGeneratorName);
        flushDeletes();
        fakes->random->draws.clear();
    }
}

// ---- draws ----

TEST_F(RandomGeneratorTest, BandsOfTheClassRoll) {
    // clang-format off
    const std::pair<int, CharClass> rolls[] = {
        {1, CharClass::Amazon},      {199, CharClass::Amazon},      {200, CharClass::Barbarian},
        {399, CharClass::Barbarian}, {400, CharClass::Necromancer}, {599, CharClass::Necromancer},
        {600, CharClass::Paladin},   {799, CharClass::Paladin},     {800, CharClass::Sorceress},
        {1000, CharClass::Sorceress},
    };
    // clang-format on
    for (const auto& [roll, cls] : rolls) EXPECT_EQ(classOfRoll(roll), cls) << roll;
    // A draw lies in [0, 1), so its two ends must map to the first and last roll and no further: 1
    // to 1000 for the class, 1 to 99 for the level. A roll of 1001 or a level of 100 must not come
    // out.
    EXPECT_EQ(classRollOfDraw(0.0), 1);
    EXPECT_EQ(classRollOfDraw(0.9999999), 1000);
    EXPECT_EQ(levelOfDraw(0.0), 1);
    EXPECT_EQ(levelOfDraw(0.9999999), 99);
}

TEST_F(RandomGeneratorTest, TheClassDrawAtTheBandEdges) {
    // clang-format off
    const std::pair<double, const char*> draws[] = {
        {0.0, "Amazon"},         {0.1985, "Amazon"},      {0.1995, "Barbarian"}, {0.3985, "Barbarian"},
        {0.3995, "Necromancer"}, {0.5985, "Necromancer"}, {0.5995, "Paladin"},   {0.7985, "Paladin"},
        {0.7995, "Sorceress"},   {0.9995, "Sorceress"},
    };
    // clang-format on
    for (const auto& [r, cls] : draws) {
        // The roll is r * 1000 + 1 with the fraction cut off: 0.1985 gives 199.5 and so 199, the
        // last Amazon, while 0.1995 gives 200.5 and so 200, the first Barbarian. The inner draws
        // sit half a step from the edge, so floating-point error cannot change the class.
        SCOPED_TRACE(r);
        RandomGeneratorForm& d = open();
        d.txt_Level->setText("5");
        fakes->messages->shown.clear();
        fakes->messages->answers = {ui::vbNo};
        // The fake keeps counting across the rounds, so the count is reset before each click to
        // cover this Generate alone.
        fakes->random->used = 0;
        fakes->random->draws = {r};
        click(*d.lbl_Generate);
        ASSERT_EQ(confirmations().size(), 1u);
        EXPECT_EQ(confirmations()[0], confirmation(cls, 5)) << "a typed level below 12 is used as typed";
        EXPECT_EQ(fakes->random->used, 1) << "no level is drawn";
        ui::Forms::unload(kRandomGeneratorName);
        flushDeletes();
    }
}

TEST_F(RandomGeneratorTest, TheLevelDrawSkipsLevelsBelowTwelve) {
    struct Case {
        // The draws taken for the level before the class is drawn. Each but the last must give a
        // level below 12, because drawing stops at the first level of 12 or more.
        std::vector<double> levelDraws;
        int level;
    };
    // clang-format off
    const Case cases[] = {
        {{0.112}, 12},                 // 12.09
        {{0.0, 0.05, 0.11, 0.112}, 12},  // 1, 5 and 11 are drawn again
        {{0.9999}, 99},
        {{0.5}, 50},
    };
    // clang-format on
    for (const Case& c : cases) {
        RandomGeneratorForm& d = open();
        fakes->messages->shown.clear();
        fakes->messages->answers = {ui::vbNo};
        fakes->random->used = 0;
        fakes->random->draws.assign(c.levelDraws.begin(), c.levelDraws.end());
        // Has to come last, since the level is drawn before the class. If the order were swapped,
        // this number would be taken as a level and the confirmation would name something else.
        fakes->random->draws.push_back(0.45);  // the class: roll 451
        click(*d.lbl_Generate);
        ASSERT_EQ(confirmations().size(), 1u);
        EXPECT_EQ(confirmations()[0], confirmation("Necromancer", c.level));
        // One number per level attempt and one for the class; the row with three rejected levels
        // uses five in all.
        EXPECT_EQ(fakes->random->used, int(c.levelDraws.size()) + 1);
        ui::Forms::unload(kRandomGeneratorName);
        flushDeletes();
    }
}

TEST_F(RandomGeneratorTest, AChosenClassWithLevelZeroDrawsTheLevelToo) {
    RandomGeneratorForm& d = open();
    select(*d.opt_Necromancer);
    fakes->messages->answers = {ui::vbNo};
    // 0.05 gives level 5, which is below 12 and drawn again; 0.3 gives 30.7, cut to 30. Both
    // numbers go to the level because the class was chosen.
    fakes->random->draws = {0.05, 0.3};
    click(*d.lbl_Generate);
    ASSERT_EQ(confirmations().size(), 1u);
    EXPECT_EQ(confirmations()[0], confirmation("Necromancer", 30));
    EXPECT_EQ(fakes->random->used, 2) << "no class is drawn";
}

// ---- No ----

TEST_F(RandomGeneratorTest, NoAfterADrawnClassWithdrawsEverything) {
    RandomGeneratorForm& d = open();
    toggle(*d.chb_Tree3);
    d.txt_Level->setText("30");
    // A leftover from an earlier request, planted to show that Generate overwrites it with the
    // content of the cap box.
    misc().RandomSkillCap = 4;
    fakes->messages->answers = {ui::vbNo};
    fakes->random->draws = {0.9995};  // roll 1000
    key(d.txt_Level->widget(), Qt::Key_Return, "\r");
    ASSERT_EQ(confirmations(), (std::vector<std::string>{confirmation("Sorceress", 30)}));
    EXPECT_EQ(fakes->messages->shown[0].buttons, ui::vbYesNo);
    // The drawn Sorceress must not stay behind as if the user had chosen her; with "Random"
    // restored, the next Generate draws a class again.
    EXPECT_EQ(misc().RandomClass, "Random");
    EXPECT_EQ(misc().RandomClassRoll, 0);
    EXPECT_EQ(misc().RandomSkillCap, 0) << "the hidden cap box";
    EXPECT_FALSE(misc().RandomGenerating);
    ASSERT_TRUE(dialogOpen());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), d.opt_Random->widget());
    EXPECT_TRUE(d.opt_Random->Value());
    EXPECT_EQ(d.txt_Level->Text(), "30") << "the settings stay";
    EXPECT_EQ(misc().RandomTrees, "3");

    // The next Generate draws afresh.
    fakes->messages->answers = {ui::vbNo};
    // One number is enough: the level 30 is still in the box, so only the class is drawn, and roll
    // 451 is a Necromancer.
    fakes->random->draws = {0.45};
    click(*d.lbl_Generate);
    // The first confirmation is still in the record, so the new one is the last entry.
    EXPECT_EQ(confirmations().back(), confirmation("Necromancer", 30));

    // And a class window opened later from the start window spends nothing.
    click(*d.lbl_Cancel);
    flushDeletes();
    // A class window spends a pending request when it opens. An empty list and level 1 show that
    // the two refused generations left nothing for it to pick up.
    press(*start().control("img_Necromancer", 0));
    SkillTreeForm* w = classWindow("frm_NecroSkill");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lb_SkillsPerLevel->ListCount(), 0);
    EXPECT_EQ(w->lbl_CharLevel->Caption(), "Level: 1");
}

TEST_F(RandomGeneratorTest, NoAfterAChosenClassKeepsTheClass) {
    RandomGeneratorForm& d = open();
    select(*d.Opt_Paladin);
    d.txt_Level->setText("40");
    fakes->messages->answers = {ui::vbNo};
    click(*d.lbl_Generate);
    EXPECT_EQ(confirmations(), (std::vector<std::string>{confirmation("Paladin", 40)}));
    EXPECT_EQ(fakes->random->used, 0) << "nothing is drawn";
    // Unlike a drawn class, a chosen one stays after No, because it is the user's setting and not
    // a result of the draw.
    EXPECT_EQ(misc().RandomClass, "Paladin");
    EXPECT_EQ(misc().RandomClassRoll, 0);
    EXPECT_TRUE(dialogOpen());
    EXPECT_TRUE(d.Opt_Paladin->Value());
}

// ---- Yes ----

TEST_F(RandomGeneratorTest, YesBuildsTheChosenClassAtTheLevelInTheAllowedTree) {
    RandomGeneratorForm& d = open();
    select(*d.opt_Necromancer);
    d.lbl_SkillTreeTab_Click();
    toggle(*d.chb_Tree2);
    d.txt_Level->setText("20");
    // The numbers must be queued before the click. The default number of passes far exceeds the 19
    // points to place, which leaves room for passes that place none.
    spendingDraws({2});
    click(*d.lbl_Generate);
    // The dialog is closed by a successful generation, so d must not be used from here on.
    flushDeletes();

    EXPECT_EQ(confirmations(), (std::vector<std::string>{confirmation("Necromancer", 20)}));
    EXPECT_FALSE(dialogOpen());
    EXPECT_FALSE(start().isVisible());
    SkillTreeForm* w = classWindow("frm_NecroSkill");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lbl_CharLevel->Caption(), "Level 20");
    // A character starts at level 1, so level 20 takes 19 level-ups, each bringing one point; the
    // list, the points in tree 2 and this counter must all agree on 19.
    EXPECT_EQ(misc().LevelUps, 19);
    EXPECT_EQ(w->lb_SkillsPerLevel->ListCount(), 19);
    EXPECT_EQ(pointsIn(*w, 2), 19);
    EXPECT_EQ(pointsIn(*w, 1), 0);
    EXPECT_EQ(pointsIn(*w, 3), 0);
    EXPECT_EQ(boxes("Generation Complete").size(), 1u);
    EXPECT_FALSE(misc().RandomGenerating) << "reported once";
    EXPECT_EQ(misc().RandomClassRoll, 0) << "the request is served";
}

TEST_F(RandomGeneratorTest, YesBuildsADrawnClassAtADrawnLevelOverTwoTrees) {
    RandomGeneratorForm& d = open();
    d.lbl_SkillTreeTab_Click();
    toggle(*d.chb_Tree1);
    toggle(*d.chb_Tree3);
    // Assigned, not appended, so these two come first: 0.2 gives 20.8, cut to level 20, and 0.45
    // gives the class. The spending draws follow behind them.
    fakes->random->draws = {0.2, 0.45};  // level 20, roll 451
    spendingDraws({1, 3});
    click(*d.lbl_Generate);
    flushDeletes();

    EXPECT_EQ(confirmations(), (std::vector<std::string>{confirmation("Necromancer", 20)}));
    SkillTreeForm* w = classWindow("frm_NecroSkill");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lbl_CharLevel->Caption(), "Level 20");
    EXPECT_EQ(pointsIn(*w, 1) + pointsIn(*w, 3), 19);
    // The queued draws alternate between trees 1 and 3, so each must receive something; a total of
    // 19 alone would also hold if one tree got every point.
    EXPECT_GT(pointsIn(*w, 1), 0);
    EXPECT_GT(pointsIn(*w, 3), 0);
    EXPECT_EQ(pointsIn(*w, 2), 0);
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(w->points(t, 9), 0) << "the last skill of a tree is never drawn";
}

TEST_F(RandomGeneratorTest, YesHidesTheStartWindowAlsoWhenCommand1OpenedTheDialog) {
    MainSelectForm& s = start();
    click(*s.Command1);
    ASSERT_TRUE(dialogOpen());
    // Command1 leaves the start window on screen, so the generation has to hide it itself; after
    // Random it would already be hidden and the case would prove nothing.
    ASSERT_TRUE(s.isVisible());
    RandomGeneratorForm& d = dialog();
    select(*d.opt_Necromancer);
    d.txt_Level->setText("12");
    spendingDraws({1, 2, 3});
    click(*d.lbl_Generate);
    flushDeletes();
    EXPECT_FALSE(s.isVisible());
    SkillTreeForm* w = classWindow("frm_NecroSkill");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lbl_CharLevel->Caption(), "Level 12");
}

TEST_F(RandomGeneratorTest, YesForAClassWithoutAWindowLeavesTheDialogOpen) {
    const std::optional<CharClass> missing = classWithoutWindow();
    if (!missing) GTEST_SKIP() << "every class window is built";
    const std::string name = className(*missing);
    RandomGeneratorForm& d = open();
    for (ui::OptionButton* o : d.classOptions())
        if (o->Caption() == name) select(*o);
    d.txt_Level->setText("30");
    click(*d.lbl_Generate);

    // The user is asked first and only then told that the class is not ready, so the order of the
    // two boxes matters as well as their number.
    ASSERT_EQ(fakes->messages->shown.size(), 2u);
    EXPECT_EQ(fakes->messages->shown[0].text, confirmation(name, 30));
    EXPECT_EQ(fakes->messages->shown[0].buttons, ui::vbYesNo);
    EXPECT_FALSE(fakes->messages->shown[0].icon) << "the confirmation has no icon";
    EXPECT_EQ(fakes->messages->shown[1].text, classNotReadyText(name));
    // The request is fully withdrawn: a roll, a level count or a generating flag left set could be
    // picked up by the next class window to open.
    EXPECT_EQ(misc().RandomClassRoll, 0);
    EXPECT_EQ(misc().RandomLevels, 0);
    EXPECT_FALSE(misc().RandomGenerating);
    EXPECT_EQ(misc().RandomClass, name) << "the user's choice stays";
    EXPECT_TRUE(dialogOpen());
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(ui::Forms::isLoaded(classWindowName(*missing)));
}

TEST_F(RandomGeneratorTest, YesForADrawnClassWithoutAWindowDrawsAfreshNextTime) {
    const std::optional<CharClass> missing = classWithoutWindow();
    if (!missing) GTEST_SKIP() << "every class window is built";
    // Indexed by the enum value, so the entries must stay in the order of CharClass. Each lies in
    // the middle of its band: 0.9, for example, gives roll 901, a Sorceress.
    const double inBand[] = {0.1, 0.3, 0.5, 0.7, 0.9};  // Amazon .. Sorceress
    RandomGeneratorForm& d = open();
    d.txt_Level->setText("30");
    fakes->random->draws = {inBand[int(*missing)]};
    click(*d.lbl_Generate);
    ASSERT_EQ(fakes->messages->shown.size(), 2u);
    // The drawn class is dropped when it cannot be built; if it stayed, the next Generate would
    // take it for a choice and fail in the same way again.
    EXPECT_EQ(misc().RandomClass, "Random");
    EXPECT_EQ(misc().RandomClassRoll, 0);
    EXPECT_EQ(d.focusWidget(), d.opt_Random->widget());
    EXPECT_TRUE(dialogOpen());

    // The next Generate draws the class again and can build it.
    fakes->random->draws = {0.45};
    spendingDraws({1, 2, 3});
    click(*d.lbl_Generate);
    flushDeletes();
    SkillTreeForm* w = classWindow("frm_NecroSkill");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lbl_CharLevel->Caption(), "Level 30");
}

// ---- Cancel, Esc, Enter, hover ----

TEST_F(RandomGeneratorTest, CancelAndEscGoBackToTheStartWindowAndChangeNoRequest) {
    struct Way {
        const char* what;
        // Takes the dialog as an argument because each round opens a new one, and a captured
        // reference would outlive its form.
        std::function<void(RandomGeneratorForm&)> leave;
    };
    // clang-format off
    const Way ways[] = {
        {"Cancel", [](RandomGeneratorForm& d) { click(*d.lbl_Cancel); }},
        {"Esc in the level box", [](RandomGeneratorForm& d) { key(d.txt_Level->widget(), Qt::Key_Escape); }},
        {"Esc in an option", [](RandomGeneratorForm& d) { key(d.opt_Amazon->widget(), Qt::Key_Escape); }},
        {"Esc in a check box", [](RandomGeneratorForm& d) { key(d.chb_All->widget(), Qt::Key_Escape); }},
        {"Esc in the dialog", [](RandomGeneratorForm& d) { key(&d, Qt::Key_Escape); }},
    };
    // clang-format on
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        RandomGeneratorForm& d = open();
        // Makes sure that the start window really was hidden, so that its being visible at the end
        // is the work of leaving the dialog.
        ASSERT_FALSE(start().isVisible());
        select(*d.opt_Necromancer);
        misc().RandomLevels = 0;
        w.leave(d);
        flushDeletes();
        EXPECT_FALSE(dialogOpen());
        EXPECT_TRUE(start().isVisible());
        EXPECT_EQ(misc().RandomClassRoll, 0);
        EXPECT_EQ(misc().RandomLevels, 0);
        EXPECT_FALSE(misc().RandomGenerating);
        EXPECT_TRUE(fakes->messages->shown.empty());
    }
}

TEST_F(RandomGeneratorTest, EnterGeneratesOnceFromEveryControlThatTakesKeys) {
    struct Where {
        const char* what;
        // Finds the widget in the dialog of the current round; a stored pointer would belong to a
        // form that has since been unloaded.
        std::function<QWidget*(RandomGeneratorForm&)> widget;
    };
    // clang-format off
    const Where places[] = {
        {"level box", [](RandomGeneratorForm& d) { return d.txt_Level->widget(); }},
        {"option", [](RandomGeneratorForm& d) { return d.opt_Sorceress->widget(); }},
        {"check box", [](RandomGeneratorForm& d) { return d.chb_Tree1->widget(); }},
        {"dialog", [](RandomGeneratorForm& d) { return static_cast<QWidget*>(&d); }},
    };
    // clang-format on
    for (const Where& p : places) {
        SCOPED_TRACE(p.what);
        RandomGeneratorForm& d = open();
        select(*d.Opt_Paladin);
        d.txt_Level->setText("44");
        fakes->messages->shown.clear();
        fakes->messages->answers = {ui::vbNo};
        key(p.widget(d), Qt::Key_Return, "\r");
        // Comparing the whole list demands a single confirmation, which fails if both the focused
        // control and the dialog act on the key. It also shows that Enter on the Sorceress option
        // does not select her: the class is still Paladin.
        EXPECT_EQ(confirmations(), (std::vector<std::string>{confirmation("Paladin", 44)}));
        EXPECT_TRUE(dialogOpen());
        ui::Forms::unload(kRandomGeneratorName);
        flushDeletes();
    }
}

TEST_F(RandomGeneratorTest, HoverLightsOneLabelButtonAndTheBackgroundClearsThem) {
    RandomGeneratorForm& d = open();
    ui::Label* labels[] = {d.lbl_Generate, d.lbl_Cancel, d.lbl_CharacterTab, d.lbl_SkillTreeTab};
    for (ui::Label* l : labels) EXPECT_EQ(l->ForeColor(), kNormal);
    for (ui::Label* target : labels) {
        // Lights all four first, so the hover has to put out the other three itself and cannot
        // pass just because they were never lit.
        for (ui::Label* l : labels) l->setForeColor(kHighlight);
        hover(*target);
        for (ui::Label* l : labels) EXPECT_EQ(l->ForeColor(), l == target ? kHighlight : kNormal) << target->name();
    }
    // The last target of the loop was the Skill Tree label, so it is still lit here, and moving
    // over the pictures must leave it so.
    hover(d.get<ui::Picture>("Image1"));
    hover(d.get<ui::Picture>("Image3"));
    EXPECT_EQ(d.lbl_SkillTreeTab->ForeColor(), kHighlight) << "the button pictures change no colour";
    hover(*d.fr_CharacterSelect);
    for (ui::Label* l : labels) EXPECT_EQ(l->ForeColor(), kNormal);
    hover(*d.lbl_Generate);
    hoverForm(d, 100, 100);
    for (ui::Label* l : labels) EXPECT_EQ(l->ForeColor(), kNormal);
    hover(*d.lbl_Cancel);
    // Brings up the Skill Tree page, so that its frame is the one shown when the pointer moves
    // over it; the label lit just before must go out there too.
    d.lbl_SkillTreeTab_Click();
    hover(*d.fr_TreeSelect);
    for (ui::Label* l : labels) EXPECT_EQ(l->ForeColor(), kNormal);
}

// What reaches the screen under the program's own style sheet: the level box
// and the cap box that looks like it are centred gold on the highlight, with
// no frame, and nothing darker than the gold (black text would be).
TEST_F(RandomGeneratorTest, TheLevelBoxesDrawCentredGoldOnTheHighlight) {
    // Declared before the dialog is opened, so the form is built with the program's look; the
    // destructor takes the look away when the case ends, even after a failed assertion.
    ProgramLookScope look;
    RandomGeneratorForm& d = open();
    for (ui::TextBox* box : {d.txt_Level, d.txt_SkillCap}) {
        SCOPED_TRACE(box->name());
        box->setText("7");
        // Rendering the widget to an image also works for the cap box, which is hidden on the
        // form.
        const QImage img = box->widget()->grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(QColor(img.pixel(0, 0)).name().toStdString(), "#eac35c") << "no frame, the highlight to the edge";
        EXPECT_EQ(QColor(img.pixel(img.width() - 1, img.height() - 1)).name().toStdString(), "#eac35c");
        // Start values that any drawn pixel replaces: inkRight stays -1 if nothing but background
        // is found, which the assertion after the loop turns into a clear failure.
        int inkLeft = img.width(), inkRight = -1, darkest = 255, outside = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c(img.pixel(x, y));
                // Red alone serves as the measure of darkness: it is 234 in the highlight and 191
                // in the gold, and edge pixels of the glyph fall between them.
                darkest = std::min(darkest, c.red());
                if (c == QColor(234, 195, 92)) continue;
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                // Every drawn pixel lies between the text colour and the highlight.
                if (c.red() < 189 || c.green() < 131 || c.blue() < 47) ++outside;
            }
        // The limits 189, 131 and 47 are each two below the gold's 191, 133 and 49, which allows
        // for rounding when the glyph's edges are blended.
        EXPECT_EQ(outside, 0) << "pixels darker than the text colour";
        ASSERT_GE(inkRight, 0) << "the text is drawn";
        EXPECT_LE(darkest, 200) << "the glyph reaches the gold itself";
        // Compares the empty columns on the left and on the right of the glyph. In an image 40
        // wide with ink from 17 to 22, both margins are 17 and the difference is 0; up to 2 is
        // accepted, as a glyph need not fill its cell evenly.
        EXPECT_LE(std::abs(inkLeft - (img.width() - 1 - inkRight)), 2) << "centred: " << inkLeft << ".." << inkRight;
        EXPECT_TRUE(box->qedit()->alignment() & Qt::AlignHCenter);
    }
}

}  // namespace
}  // namespace skw::testing
