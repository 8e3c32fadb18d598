// The Barbarian's data: his three trees (names, rows, prerequisites with their
// refusal texts, places on the window, hover texts), the connector drawing,
// the window's definition and his statistics sheets.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "classes/barbarian/barbarian_class.h"
#include "classes/barbarian/barbarian_stats.h"
#include "classes/barbarian/barbarian_trees.h"
#include "files/format/plan_skill_names.h"
#include "tests/core/connector_checks.h"

namespace skw {
namespace {

// Zero-based positions of the three trees in trees(), kSheets and the expected tables below. The
// treeNumber held in the data is one higher.
constexpr int CM = 0, WC = 1, CS = 2;
// A refusal is this text followed directly by the prerequisite's name, so the blank at the end is
// part of it.
constexpr std::string_view kNeeds = "Not available yet, you must have at least one skill point in ";

// Holds the addresses of the tables, not copies, so tests can also check that the class definition
// points at these very objects. The array is filled on the first call.
const std::array<const SkillTree*, 3>& trees() {
    static const std::array<const SkillTree*, 3> all{&barbarianCMTree(), &barbarianWCTree(), &barbarianCSTree()};
    return all;
}

// Neither index is checked: tree must be 0 to 2 and index 0 to 9.
const SkillDef& skill(int tree, int index) { return trees()[tree]->skills[index]; }

// ---------------------------------------------------------------- the trees

TEST(BarbarianTrees, CodesHeadersAndControlArrays) {
    // The strings here are more than labels: the window creates its pictures and points labels
    // under the names in pictures and labels, and headerControl names an entry that the control
    // table test also looks for.
    struct Identity {
        const char *code, *headerControl, *header, *pictures, *labels;
    };
    // clang-format off
    const Identity want[] = {
        {"BarBarCM", "lbl_Summon", "Combat Masteries", "img_BarbarianCM", "lbl_BarbarianCM"},
        {"BarBarWC", "lbl_PB", "Warcries", "img_BarbarianWC", "lbl_BarbarianWC"},
        {"BarBarCS", "Label1", "Combat Skills", "img_BarbarianCS", "lbl_BarbarianCS"},
    };
    // clang-format on
    for (int t = 0; t < 3; ++t) {
        // Adds the tree's code to a failure message, which otherwise would not tell which turn of
        // the loop failed.
        SCOPED_TRACE(want[t].code);
        const SkillTree& tree = *trees()[t];
        EXPECT_STREQ(tree.code, want[t].code);
        // Tree numbers start at 1, as in SkillTreeForm, while the loop starts at 0.
        EXPECT_EQ(tree.treeNumber, t + 1);
        EXPECT_STREQ(tree.headerControl, want[t].headerControl);
        EXPECT_STREQ(tree.header, want[t].header);
        EXPECT_STREQ(tree.pictures, want[t].pictures);
        EXPECT_STREQ(tree.pointsLabels, want[t].labels);
    }
    // Compares addresses. Calling the function a second time must return the same object, because
    // the pointers kept in trees() and in the class definition rely on it.
    EXPECT_EQ(&barbarianCSTree(), trees()[CS]) << "one table, handed out again";
}

// What one skill is expected to hold. needs lists skill indexes within the same tree; War Cry's
// {5, 6}, for example, means Battlecry and then Battle Orders of the Warcries.
struct Rule {
    int tree, index;
    const char* name;
    int row;
    // The order matters because prerequisites are compared position by position.
    std::vector<int> needs;  // in check order
};

// clang-format off
const std::vector<Rule> kRules = {
    {CM, 0, "Sword Mastery", 1, {}},        {CM, 1, "Axe Mastery", 1, {}},
    {CM, 2, "Mace Mastery", 1, {}},         {CM, 3, "Pole-Arm Mastery", 6, {}},
    {CM, 4, "Throwing Mastery", 6, {}},     {CM, 5, "Spear Mastery", 6, {}},
    {CM, 6, "Increase Stamina", 12, {}},    {CM, 7, "Iron Skin", 18, {}},
    {CM, 8, "Increase Speed", 24, {6}},     {CM, 9, "Natural Resistance", 30, {7}},
    {WC, 0, "Howl", 1, {}},                 {WC, 1, "Find Health Potion", 1, {}},
    {WC, 2, "Taunt", 6, {0}},               {WC, 3, "Shout", 6, {0}},
    {WC, 4, "Find Item", 12, {1}},          {WC, 5, "Battlecry", 18, {2}},
    {WC, 6, "Battle Orders", 24, {3}},      {WC, 7, "Grim Ward", 24, {4}},
    {WC, 8, "War Cry", 30, {5, 6}},         {WC, 9, "Battle Command", 30, {6}},
    {CS, 0, "Bash", 1, {}},                 {CS, 1, "Leap", 6, {}},
    {CS, 2, "Double Swing", 6, {0}},        {CS, 3, "Stun", 12, {0}},
    {CS, 4, "Double Throw", 12, {2}},       {CS, 5, "Leap Attack", 18, {1}},
    {CS, 6, "Concentrate", 18, {3}},        {CS, 7, "Frenzy", 24, {4}},
    {CS, 8, "Whirlwind", 30, {5, 6}},       {CS, 9, "Beserker", 30, {6}},
};
// clang-format on

TEST(BarbarianTrees, NamesRowsAndPrerequisitesWithRefusalsNamingThem) {
    // Three trees of ten skills. The count catches a line lost from kRules, which the loop below
    // would pass over without a word.
    ASSERT_EQ(kRules.size(), 30u);
    for (const Rule& r : kRules) {
        SCOPED_TRACE(r.name);
        const SkillDef& s = skill(r.tree, r.index);
        EXPECT_STREQ(s.name, r.name);
        EXPECT_EQ(s.rowLevel, r.row);
        // This has to be an ASSERT: the loop below indexes prerequisites by the expected length
        // and would read past the end of a shorter list. A mismatch ends the test, so later skills
        // are not looked at in that run.
        ASSERT_EQ(s.prerequisites.size(), r.needs.size());
        for (std::size_t k = 0; k < r.needs.size(); ++k) {
            EXPECT_EQ(s.prerequisites[k].skill, r.needs[k]);
            // The expected text is built from the prerequisite's own name in the tree. For War
            // Cry's second need, index 6, it ends in "skill point in Battle Orders", so renaming a
            // skill without its refusals fails here.
            EXPECT_EQ(std::string(s.prerequisites[k].refusal), std::string(kNeeds) + skill(r.tree, r.needs[k]).name);
        }
    }
}

// Works in two passes: exact positions for twelve chosen skills, then looser bounds for all
// thirty. Positions are in the window's twips.
TEST(BarbarianTrees, PicturesStandOnTheirRowsAndLabelsAtTheirLowerRightCorners) {
    struct Place {
        int tree, index, pictureLeft, pictureTop, labelLeft, labelTop;
    };
    // The places that leave the grid's usual values, and a few ordinary ones.
    // clang-format off
    const Place spots[] = {
        {CM, 0, 1575, 390, 2145, 765},  {CM, 5, 3210, 1200, 3765, 1530}, {CM, 6, 1575, 2010, 2130, 2325},
        {CM, 7, 3210, 2835, 3765, 3225}, {WC, 1, 6060, 390, 6600, 720},   {WC, 2, 4365, 1185, 4920, 1545},
        {WC, 6, 5220, 3690, 5745, 4080}, {WC, 8, 4365, 4530, 4920, 4860}, {CS, 0, 7950, 390, 8490, 735},
        {CS, 4, 8745, 2010, 9300, 2340}, {CS, 6, 7935, 2850, 8475, 3195}, {CS, 9, 7935, 4530, 8475, 4845},
    };
    // clang-format on
    for (const Place& p : spots) {
        // The trace names the skill, so a failed coordinate can be traced to its picture.
        const SkillDef& s = skill(p.tree, p.index);
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.pictureLeft, p.pictureLeft);
        EXPECT_EQ(s.pictureTop, p.pictureTop);
        EXPECT_EQ(s.labelLeft, p.labelLeft);
        EXPECT_EQ(s.labelTop, p.labelTop);
    }
    // Every picture lies on its row's band and in its tree's column, with
    // its points label at its lower right corner.
    // clang-format off
    const std::vector<std::pair<int, std::set<int>>> rowTops = {
        {1, {390}}, {6, {1185, 1200}}, {12, {2010}}, {18, {2835, 2850}}, {24, {3690, 3705}}, {30, {4530}}};
    // Lefts that the pictures of each tree may have. Close pairs such as 4365 and 4380, or 7935
    // and 7950, belong to one visible column; a left found in another tree's set does not pass.
    const std::set<int> columns[3] = {{1575, 2400, 3210}, {4365, 4380, 5220, 6060}, {7185, 7935, 7950, 8745}};
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 10; ++i) {
            const SkillDef& s = skill(t, i);
            SCOPED_TRACE(s.name);
            // Only the band of the skill's own row is tested, with that row taken from rowLevel.
            // The row levels themselves are pinned by kRules.
            for (const auto& [row, tops] : rowTops)
                if (row == s.rowLevel) EXPECT_TRUE(tops.count(s.pictureTop)) << s.pictureTop;
            EXPECT_TRUE(columns[t].count(s.pictureLeft)) << s.pictureLeft;
            // The bounds are the extremes found in the data. Battle Orders has the smallest offset
            // to the right, 5745 - 5220 = 525, and Sword Mastery the largest, 2145 - 1575 = 570.
            EXPECT_GE(s.labelLeft - s.pictureLeft, 525);
            EXPECT_LE(s.labelLeft - s.pictureLeft, 570);
            // The same for the height: Increase Stamina gives 2325 - 2010 = 315 and Iron Skin 3225
            // - 2835 = 390.
            EXPECT_GE(s.labelTop - s.pictureTop, 315);
            EXPECT_LE(s.labelTop - s.pictureTop, 390);
        }
}

// Undo finds the skill of a history entry by looking for a colon, a blank and the skill's name.
// Where one name begins another, the shorter also matches the longer one's entry, so Leap Attack
// must be tried before Leap. A new overlap between names would call for the same care in the test
// order.
TEST(BarbarianTrees, OnlyLeapBeginsAnotherSkillsName) {
    std::vector<std::pair<std::string, std::string>> overlaps;
    std::set<std::string> names;
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 10; ++i) {
            names.insert(skill(t, i).name);
            // Every skill is compared with every other in both directions, since ": Leap" lies in
            // ": Leap Attack" but not the other way round.
            for (int u = 0; u < 3; ++u)
                for (int j = 0; j < 10; ++j) {
                    // The colon and blank tie the match to the start of a name, so a name that
                    // merely appears in the middle of another is no overlap.
                    const std::string a = std::string(": ") + skill(t, i).name,
                                      b = std::string(": ") + skill(u, j).name;
                    if ((t != u || i != j) && b.find(a) != std::string::npos) overlaps.emplace_back(a, b);
                }
        }
    // A set drops repeats, so a size of 30 proves that no two skills share a name.
    EXPECT_EQ(names.size(), 30u);
    // The whole list is compared: an additional overlap fails just as the loss of this one does.
    EXPECT_EQ(overlaps, (std::vector<std::pair<std::string, std::string>>{{": Leap", ": Leap Attack"}}));
}

// A plan reader with its own list of names would miss skills if the two spellings drifted apart,
// so its names and label arrays are held against the tree tables.
TEST(BarbarianTrees, ThePlanReaderLooksForTheNamesTheWindowWrites) {
    const PlanSkillNames& names = planSkillNames(CharClass::Barbarian);
    EXPECT_STREQ(names.classWindow, "frm_BarbarianSkill");
    // Goes by the entries of the reader's list; treeNumber counts from 1 there, hence the - 1 on
    // each use.
    for (const SkillNameTest& n : names.tests) {
        EXPECT_STREQ(trees()[n.treeNumber - 1]->pointsLabels, names.pointsLabels[n.treeNumber - 1]);
        EXPECT_STREQ(skill(n.treeNumber - 1, n.index).name, n.name) << n.treeNumber << " " << n.index;
    }
}

// Long descriptions are checked by their two ends, which keeps the expected text short yet still
// shows a cut or shifted string.
struct HoverCase {
    int tree, index;
    const char* tooltip;
    const char* start;  // the description's first characters
    const char* end;    // and its last
};

// Tooltips are compared whole, descriptions by their first and last characters. Spelling, double
// blanks and blanks at the end are part of the expected text, so tidying the wording in the tables
// fails here.
TEST(BarbarianTrees, TooltipsAndDescriptionsKeepEveryCharacter) {
    const HoverCase cases[] = {
        {CM, 0, "Improve sword fighting skill.", "(Passive)'Improve sword fighting skill'. Improved",
         "daggers.   Each level up will raise damage and % chance to hit levels.\""},
        {CM, 3, "Improve polearm fighting skill.", "(Passive)'Improve pole-arm skill'.", "chance to hit levels."},
        {CM, 7, "(Passive) Improved defense rating.", "(Passive)'Improved defense rating'.", "increasing skill."},
        {CM, 8, "(Passive) Boosts walk and run velocity.", "(Passive)'Boosts walk and run velocity'.  Level",
         "running/walking speed"},
        {WC, 1, "Find health potion.", "'Find health potion'. As the name",
         "you assured by Emberwatch that Find Potion is still of much use as potions found with this skill will be "
         "superior to those bought."},
        {WC, 3, "Alert party to attacker's improving armor class.", "'Alert party to attacker's improving",
         "is dependant on the level of this skill."},
        {WC, 6, "Improve party members' life, mana and stamina.", "'Improve party members' life, mana and stamina'.  Does",
         "icreases everyones stats in your party, within range."},
        {WC, 7, "Target a corpse to create frightening totems.", "'Target a corpse",
         "won't be able to come within the radius of the totem. Radius will increase with a higher skill level."},
        {CS, 1, "Jump over obstacles.", "'Jump over obstacles'.  Lower levels",
         "as the skill requires a valid destination to use. "},
        {CS, 4, "Throw two weapons at once.", "'Throw two weapons at once. This would",
         "Similar in that way to 'Double Swing' but a ranged attack."},
        {CS, 8, "Moving, spinning, attacking.", "'Moving, spinning, attacking'.  On selecting",
         "although attacking all the time he will take damage himself. "},
        {CS, 9, "Powerful but reckless attack.", "'Powerful but reckless attack'.  This",
         "a small collection of white dots."},
    };
    // clang-format on
    for (const HoverCase& c : cases) {
        const SkillDef& s = skill(c.tree, c.index);
        SCOPED_TRACE(s.name);
        EXPECT_STREQ(s.tooltip, c.tooltip);
        const std::string d = s.description;
        // Needs no length check first: substr(0, n) of a shorter text gives what there is, and the
        // comparison then fails.
        EXPECT_EQ(d.substr(0, std::strlen(c.start)), c.start);
        // Guards the next line. With a description shorter than the expected end, the unsigned
        // subtraction would wrap round and substr would throw instead of reporting a plain
        // failure.
        ASSERT_GE(d.size(), std::strlen(c.end));
        EXPECT_EQ(d.substr(d.size() - std::strlen(c.end)), c.end);
    }
}

// The hint closes the hover text that skillMouseMove puts together, so it is the same for all
// thirty skills.
TEST(BarbarianTrees, EverySkillHasTheCommonHintAndNoExtraLine) {
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 10; ++i) {
            const SkillDef& s = skill(t, i);
            EXPECT_STREQ(s.hint, "Right click for reserve options and skill stats.") << s.name;
            // A null note makes skillMouseMove leave the line out; an empty string would add a
            // blank line instead.
            EXPECT_EQ(s.note, nullptr) << s.name;
            EXPECT_GT(std::strlen(s.description), 50u) << s.name;
            // Sword Mastery's closing quotation mark and the trailing blanks
            // of Leap and Whirlwind are the only such ends.
            const char last = s.description[std::strlen(s.description) - 1];
            // The three exceptions by place: Sword Mastery is CM 0, Leap is CS 1 and Whirlwind is
            // CS 8.
            const bool kept = (t == CM && i == 0) || (t == CS && (i == 1 || i == 8));
            if (!kept) EXPECT_TRUE(last != ' ' && last != '"') << s.name << " ends in '" << last << "'";
        }
}

// ---------------------------------------------------------------- connectors

TEST(BarbarianConnectors, SeparatorsLinesAndArrowheads) {
    const auto& lines = barbarianConnectorLines();
    // Stops the test before lines[0] and lines[1] are read from a list that may be too short.
    ASSERT_EQ(lines.size(), 14u);
    // The name matters beyond this test: the window draws Line1 and Line2 as white separators and
    // other names as connectors.
    EXPECT_STREQ(lines[0].name, "Line1");
    EXPECT_EQ(lines[0].x1, 4125);
    // A negative y starts the line above the window's top edge, so it runs right up to the border.
    EXPECT_EQ(lines[0].y1, -420);
    EXPECT_EQ(lines[1].y1, -210);
    // Name and index together identify a line. Line7 may occur several times as long as its
    // indexes differ.
    std::set<std::pair<std::string, int>> seen;
    for (const ConnectorLine& l : lines) EXPECT_TRUE(seen.insert({l.name, l.index}).second) << l.name << l.index;
    // Returns null when nothing matches, so each result goes through ASSERT_NE before its fields
    // are read. Index -1 stands for a line that is not part of an array.
    auto find = [&](const char* name, int index) -> const ConnectorLine* {
        for (const ConnectorLine& l : lines)
            if (std::string_view(l.name) == name && l.index == index) return &l;
        return nullptr;
    };
    const ConnectorLine* line15 = find("Line15", -1);
    const ConnectorLine* bashToSwing = find("Line7", 1);
    ASSERT_NE(line15, nullptr);
    ASSERT_NE(bashToSwing, nullptr);
    // One prerequisite path is drawn in two pieces, and they join only if the end point of the
    // first equals the start point of the second in both x and y.
    EXPECT_EQ(bashToSwing->x2, line15->x1) << "Line15 carries on where Line7(1) ends";
    EXPECT_EQ(bashToSwing->y2, line15->y1);
    ASSERT_NE(find("Line14", -1), nullptr);
    EXPECT_EQ(find("Line14", -1)->x2, 7455);

    const auto& marks = barbarianConnectorMarks();
    // The count is checked on its own because the helper below judges the marks that are there and
    // is not told how many to expect.
    ASSERT_EQ(marks.size(), 17u);
    // Every arrowhead stands just above the picture of a skill that has a prerequisite.
    expectMarksAboveDependents(marks, trees());
}

// ---------------------------------------------------------------- the window

TEST(BarbarianClass, WindowNameCaptionTreesStatisticsAndDifferences) {
    const ClassDef& def = barbarianClass();
    // The same object has to come back on each call, since SkillTreeForm keeps a reference to it
    // for as long as the window lives.
    EXPECT_EQ(&def, &barbarianClass());
    EXPECT_EQ(def.charClass, CharClass::Barbarian);
    EXPECT_STREQ(def.windowName, "frm_BarbarianSkill");
    EXPECT_STREQ(def.caption, "Vauldrin II Skillwright (Barbarian)");
    // Compares pointers: the definition must refer to the shared tree tables, in the order CM, WC,
    // CS that gives them tree numbers 1 to 3.
    for (int t = 0; t < 3; ++t) EXPECT_EQ(def.trees[t], trees()[t]);
    // The sheets must stand in the same order as the trees. Swapped entries would show another
    // tree's statistics for the chosen skill.
    EXPECT_EQ(def.stats[0], &kBarbarianCMStats);
    EXPECT_EQ(def.stats[1], &kBarbarianWCStats);
    EXPECT_EQ(def.stats[2], &kBarbarianCSStats);
    EXPECT_EQ(def.connectorLines, &barbarianConnectorLines());
    EXPECT_EQ(def.connectorMarks, &barbarianConnectorMarks());
    // The window looks this name up as a picture and hangs the side panel's mouse handler on it,
    // so it must also stand in the control table; the list further down checks that.
    EXPECT_STREQ(def.sidePanel, "img_MenuBack");
    // Makes Form_Load run the full reset before it does anything else.
    EXPECT_TRUE(def.quirks.resetOnLoad);
    // With this order leaveForStart shows the start window first and then unloads the attribute
    // window and this one. The button and Escape have separate settings, so both are checked.
    EXPECT_EQ(def.quirks.changeClass, LeaveOrder::ShowStartThenUnload);
    EXPECT_EQ(def.quirks.escape, LeaveOrder::ShowStartThenUnload);
    // Undo puts LevelUps straight after these prefixes, so their blanks at the end count. With
    // three levels left, undoing a reserved point writes "Skill Points:  3" and undoing a level
    // point "Skill Level  3".
    EXPECT_STREQ(def.quirks.undoReservedSkillLevel, "Skill Points:  ");
    EXPECT_STREQ(def.quirks.undoLevelSkillLevel, "Skill Level  ");
    EXPECT_EQ(def.quirks.randomSkillDraws, 10);

    // The control table: every name once, the side panel among them, bands first.
    std::set<std::string> names;
    // Controls are looked up by name, so a repeated name would leave it unclear which one a lookup
    // means.
    for (const ui::ControlSpec& c : def.controls) EXPECT_TRUE(names.insert(c.name).second) << c.name;
    // Most of these are names bindControls asks for; the last three are the header controls of the
    // three trees.
    for (const char* n : {"img_MenuBack", "Image10", "lb_SkillsPerLevel", "lbl_Description", "lbl_UnAvail", "lbl_Char",
                          "lbl_CharLevel", "lbl_SkillLevel", "lbl_Reserved", "img_NewAtts", "lbl_NewAttributes",
                          "lbl_Notice", "lbl_Summon", "lbl_PB", "Label1"})
        EXPECT_TRUE(names.count(n)) << n;
    EXPECT_STREQ(def.controls[0].name, "Shape6");
}

// ---------------------------------------------------------------- statistics

const StatSheets* const kSheets[3] = {&kBarbarianCMStats, &kBarbarianWCStats, &kBarbarianCSStats};

// Goes through string_view to compare characters; comparing the two char pointers would compare
// addresses.
bool notUsed(const StatRow& r) { return std::string_view(r.header) == "Not Used"; }

// Copies the cells into strings so that vectors compare by text and print readably on a failure.
// The cells must not be null.
std::vector<std::string> values(const StatRow& r) { return {r.values.begin(), r.values.end()}; }

// Gives the expected texts the same type as values(), so the two can be compared directly.
std::vector<std::string> texts(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

// Titles are listed in full because they cannot be derived from the skill names. The sheet says
// Polearm Mastery, Battle Cry and Beserk where the tree says Pole-Arm Mastery, Battlecry and
// Beserker.
TEST(BarbarianStats, TitlesOfTheThirtySheets) {
    // clang-format off
    const char* const titles[3][10] = {
        {"Current Skill: Sword Mastery (Passive)", "Current Skill: Axe Mastery (Passive)",
         "Current Skill: Mace Mastery (Passive)", "Current Skill: Polearm Mastery (Passive)",
         "Current Skill: Throwing Mastery (Passive)", "Current Skill: Spear Mastery (Passive)",
         "Current Skill: Increase Stamina (Passive)", "Current Skill: Iron Skin (Passive)",
         "Current Skill: Increase Speed (Passive)", "Current Skill: Natural Resistance (Passive)"},
        {"Current Skill: Howl", "Current Skill: Find Health Potion", "Current Skill: Taunt", "Current Skill: Shout",
         "Current Skill: Find Item", "Current Skill: Battle Cry", "Current Skill: Battle Orders",
         "Current Skill: Grim Ward", "Current Skill: War Cry", "Current Skill: Battle Command"},
        {"Current Skill: Bash", "Current Skill: Leap", "Current Skill: Double Swing", "Current Skill: Stun",
         "Current Skill: Double Throw", "Current Skill: Leap Attack", "Current Skill: Concentrate",
         "Current Skill: Frenzy", "Current Skill: Whirlwind", "Current Skill: Beserk"},
    };
    // clang-format on
    for (int t = 0; t < 3; ++t)
        for (int s = 0; s < 10; ++s) EXPECT_STREQ((*kSheets[t])[s].title, titles[t][s]) << t << " " << s;
}

// Checks the shape of all 120 rows without fixing their numbers: rows in use stand together at the
// top, and their cells have one of three forms. Exact numbers are left to the tests that follow.
TEST(BarbarianStats, RowsInUseComeFirstAndEveryCellHasItsDisplayForm) {
    // Rows in use per sheet, skill index 0 first.
    const char* const inUse[3] = {"2222221111", "3233243332", "4223243334"};
    // Accepts a number with an optional sign and at most one decimal ("28", "+6", "16.0"), a range
    // with a blank after the dash only ("15- 20"), or NA. regex_match must cover the whole cell,
    // so stray blanks fail.
    static const std::regex form(R"(([-+]?[0-9]+(\.[0-9])?)|([0-9]+- [0-9]+)|NA)");
    for (int t = 0; t < 3; ++t)
        for (int s = 0; s < 10; ++s) {
            SCOPED_TRACE(testing::Message() << "tree " << t << " sheet " << s);
            const SkillStatSheet& sheet = (*kSheets[t])[s];
            int used = 0;
            for (int r = 0; r < 4; ++r) {
                const StatRow& row = sheet.rows[r];
                // Comes before notUsed, which builds a string_view from the header and must not be
                // given null.
                ASSERT_NE(row.header, nullptr);
                if (notUsed(row)) {
                    EXPECT_EQ(values(row), std::vector<std::string>(20, ""));
                    continue;
                }
                // used equals r only while no gap has occurred. With rows 1 and 3 in use and row 2
                // not, used is 1 when r is 2 and the check fails.
                EXPECT_EQ(used, r) << "a row in use after a \"Not Used\" row";
                ++used;
                for (int i = 0; i < 20; ++i) {
                    // The regex match reads the cell as a C string, so a null has to stop the test
                    // here.
                    ASSERT_NE(row.values[i], nullptr);
                    EXPECT_TRUE(std::regex_match(row.values[i], form))
                        << "row " << r + 1 << " level " << i + 1 << ": \"" << row.values[i] << "\"";
                }
            }
            // Turns a digit into a number: the first '2' says that Sword Mastery uses two rows,
            // damage and attack.
            EXPECT_EQ(used, inUse[t][s] - '0');
        }
}

// One row expected in full. sheet and row count from 0, so row 3 is what the window calls row 4;
// values[0] belongs to skill level 1.
struct RowCase {
    const char* what;
    int tree, sheet, row;
    const char* header;
    std::vector<std::string> values;
};

// Picks rows that a formula would not simply give, such as Mace Mastery's attack, which rises by
// 10 once and by 8 afterwards, next to plain ones like Sword Mastery's damage, 28 + 19 * 5 = 123
// at level 20. The numbers are those the tables hold, so a change to a cell must be made here too.
TEST(BarbarianStats, RowsAsTheWindowShowsThem) {
    // clang-format off
    const std::vector<RowCase> cases = {
        {"Sword Mastery damage", CM, 0, 0, "Damage + (%)",
         texts({"28", "33", "38", "43", "48", "53", "58", "63", "68", "73", "78", "83", "88", "93", "98", "103", "108",
                "113", "118", "123"})},
        {"Mace Mastery attack, 10 then 8 a level", CM, 2, 1, "Attack + (%)",
         texts({"26", "36", "44", "52", "60", "68", "76", "84", "92", "100", "108", "116", "124", "132", "140", "148",
                "156", "164", "172", "180"})},
        {"Spear Mastery attack, 8 a level", CM, 5, 1, "Attack + (%)",
         texts({"30", "38", "46", "54", "62", "70", "78", "86", "94", "102", "110", "118", "126", "134", "142", "150",
                "158", "166", "174", "182"})},
        {"Increase Stamina", CM, 6, 0, "Stamina Bonus (%)",
         texts({"30", "45", "60", "75", "90", "105", "120", "135", "150", "165", "180", "195", "210", "225", "240",
                "255", "270", "285", "300", "315"})},
        {"Increase Speed repeats", CM, 8, 0, "Walk/Run Speed Bonus (%)",
         texts({"13", "18", "22", "25", "28", "30", "32", "33", "35", "36", "37", "38", "39", "40", "40", "41", "41",
                "42", "42", "43"})},
        {"Howl", WC, 0, 0, "Enemy Runs (Yards)",
         texts({"16.0", "19.3", "22.6", "26.0", "29.3", "32.6", "36.0", "39.3", "42.6", "46.0", "49.3", "52.6", "56.0",
                "59.3", "62.6", "66.0", "69.3", "72.6", "76.0", "79.3"})},
        {"Howl seconds", WC, 0, 1, "Enemy Runs (Seconds)",
         texts({"3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
                "21", "22"})},
        {"Battle Cry's 26.2", WC, 5, 0, "Duration (Seconds)",
         texts({"12.0", "14.4", "16.8", "19.2", "21.6", "24.0", "26.2", "28.8", "31.2", "33.6", "36.0", "38.4", "40.8",
                "43.2", "45.6", "48.0", "50.4", "52.8", "55.2", "57.6"})},
        {"Battle Cry mana in row 4", WC, 5, 3, "Mana Cost", std::vector<std::string>(20, "5")},
        {"Battle Orders' 5", WC, 6, 1, "Duration (In Seconds)",
         texts({"30", "36", "42", "48", "5", "60", "66", "72", "78", "84", "90", "96", "102", "108", "114", "120",
                "126", "132", "138", "144"})},
        {"Grim Ward's 14.4", WC, 7, 0, "Radius (Yards)",
         texts({"2.0", "2.6", "3.3", "4.0", "4.6", "5.3", "6.0", "6.6", "7.3", "8.0", "8.6", "9.3", "10.0", "10.6",
                "11.3", "12.0", "12.6", "13.3", "14.4", "14.6"})},
        {"Grim Ward duration", WC, 7, 1, "Duration (In Seconds)", std::vector<std::string>(20, "40")},
        {"War Cry damage ranges", WC, 8, 0, "Damage",
         texts({"15- 20", "20- 25", "25- 30", "30- 35", "35- 40", "40- 45", "45- 50", "50- 55", "55- 60", "60- 65",
                "65- 70", "70- 75", "75- 80", "80- 85", "85- 90", "90- 95", "95- 100", "100- 105", "105- 110",
                "110- 115"})},
        {"War Cry mana rises", WC, 8, 2, "Mana Cost",
         texts({"17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32", "33",
                "34", "35", "36"})},
        {"Battle Command", WC, 9, 0, "Duration (In Seconds)",
         texts({"12", "16", "20", "24", "28", "32", "36", "40", "44", "48", "52", "56", "60", "64", "68", "72", "76",
                "80", "84", "88"})},
        {"Bash signed damage", CS, 0, 0, "Damage",
         texts({"+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10", "+11", "+12", "+13", "+14", "+15", "+16",
                "+17", "+18", "+19", "+20"})},
        {"Leap radius", CS, 1, 0, "Radius (Yards)",
         texts({"4.6", "7.3", "8.6", "10.0", "11.3", "12.0", "12.6", "13.3", "14.0", "14.0", "14.6", "14.6", "15.3",
                "16.0", "16.0", "16.0", "16.6", "16.6", "16.6", "16.6"})},
        {"Leap Attack NA", CS, 5, 0, "Radius (Yards)", std::vector<std::string>(20, "NA")},
        {"Leap Attack attack", CS, 5, 1, "Attack + (%)",
         texts({"50", "60", "80", "95", "110", "125", "140", "155", "170", "185", "200", "215", "230", "245", "260",
                "275", "290", "305", "320", "335"})},
        {"Leap Attack damage", CS, 5, 2, "Damage + (%)",
         texts({"100", "130", "160", "190", "220", "250", "280", "310", "340", "370", "400", "430", "460", "490", "520",
                "550", "580", "610", "640", "670"})},
        {"Concentrate defense", CS, 6, 1, "Defense +(%)",
         texts({"30", "40", "50", "60", "70", "80", "90", "100", "110", "120", "130", "140", "150", "160", "170", "180",
                "190", "200", "210", "220"})},
        {"Whirlwind +0", CS, 8, 0, "Attack + (%)",
         texts({"+0", "+5", "+10", "+15", "+20", "+25", "+30", "+35", "+40", "+45", "+50", "+55", "+60", "+65", "+70",
                "+75", "+80", "+85", "+90", "+95"})},
        {"Whirlwind damage", CS, 8, 1, "Damage %",
         texts({"-50", "-42", "-34", "-26", "-18", "-10", "-2", "+6", "+14", "+22", "+30", "+38", "+46", "+54", "+62",
                "+70", "+78", "+86", "+92", "+100"})},
        {"Beserk attack", CS, 9, 0, "Attack + (%)",
         texts({"56", "72", "88", "104", "120", "136", "152", "168", "184", "200", "216", "232", "248", "264", "280",
                "296", "312", "328", "344", "360"})},
        {"Beserk duration falls", CS, 9, 2, "Duration (In Seconds)",
         texts({"2.7", "2.4", "2.2", "2.1", "2.0", "1.9", "1.8", "1.7", "1.6", "1.6", "1.6", "1.5", "1.5", "1.4", "1.4",
                "1.4", "1.4", "1.3", "1.3", "1.3"})},
    };
    // clang-format on
    for (const RowCase& c : cases) {
        // what names the row in a failure, as several cases share a sheet and a header.
        SCOPED_TRACE(c.what);
        const StatRow& row = (*kSheets[c.tree])[c.sheet].rows[c.row];
        EXPECT_STREQ(row.header, c.header);
        // Compared as text, so the written form counts: "16.0" is not "16", and "+0" is not "0".
        EXPECT_EQ(values(row), c.values);
    }
}

// Covers all 120 headers. They also steer the other tests, because "Not Used" decides which rows
// are counted and matched there.
TEST(BarbarianStats, HeadersOfEverySheet) {
    // clang-format off
    const std::vector<std::array<const char*, 4>> headers[3] = {
        {{"Damage + (%)", "Attack + (%)", "Not Used", "Not Used"},
         {"Damage + (%)", "Attack + (%)", "Not Used", "Not Used"},
         {"Damage + (%)", "Attack + (%)", "Not Used", "Not Used"},
         {"Damage + (%)", "Attack + (%)", "Not Used", "Not Used"},
         {"Damage + (%)", "Attack + (%)", "Not Used", "Not Used"},
         {"Damage + (%)", "Attack + (%)", "Not Used", "Not Used"},
         {"Stamina Bonus (%)", "Not Used", "Not Used", "Not Used"},
         {"Increase Defense Rating (%)", "Not Used", "Not Used", "Not Used"},
         {"Walk/Run Speed Bonus (%)", "Not Used", "Not Used", "Not Used"},
         {"Increase Resist All (%)", "Not Used", "Not Used", "Not Used"}},
        {{"Enemy Runs (Yards)", "Enemy Runs (Seconds)", "Mana Cost", "Not Used"},
         {"Chance to find (%)", "Mana Cost", "Not Used", "Not Used"},
         {"Target's Damage Decrease (%)", "Target's Attack Rating Decrease (%)", "Mana Cost", "Not Used"},
         {"Defense Bonus (%)", "Duration (In Seconds)", "Mana Cost", "Not Used"},
         {"Chance to Find (%)", "Mana Cost", "Not Used", "Not Used"},
         {"Duration (Seconds)", "Target's Defense - (%)", "Target's Damage - (%)", "Mana Cost"},
         {"Max Stamina/Mana Increase (%)", "Duration (In Seconds)", "Mana Cost", "Not Used"},
         {"Radius (Yards)", "Duration (In Seconds)", "Mana Cost", "Not Used"},
         {"Damage", "Stun Length (In Seconds)", "Mana Cost", "Not Used"},
         {"Duration (In Seconds)", "Mana Cost", "Not Used", "Not Used"}},
        {{"Damage", "Damage + (%)", "Attack + (%)", "Mana Cost"},
         {"Radius (Yards)", "Mana Cost", "Not Used", "Not Used"},
         {"Attack + (%)", "Mana Cost", "Not Used", "Not Used"},
         {"Attack + (%)", "Duration (In Seconds)", "Mana Cost", "Not Used"},
         {"Attack + (%)", "Mana Cost", "Not Used", "Not Used"},
         {"Radius (Yards)", "Attack + (%)", "Damage + (%)", "Mana Cost"},
         {"Attack + (%)", "Defense +(%)", "Mana Cost", "Not Used"},
         {"Attack + (%)", "Duration (In Seconds)", "Mana Cost", "Not Used"},
         {"Attack + (%)", "Damage %", "Mana Cost", "Not Used"},
         {"Attack + (%)", "Magic Damage + (%)", "Duration (In Seconds)", "Mana Cost"}},
    };
    // clang-format on
    for (int t = 0; t < 3; ++t)
        for (int s = 0; s < 10; ++s)
            for (int r = 0; r < 4; ++r)
                EXPECT_STREQ((*kSheets[t])[s].rows[r].header, headers[t][s][r]) << t << " " << s << " row " << r + 1;
}

// Two savings on long tables: rows with one cost at all levels are given by a single text, and
// sheets that repeat another's numbers are compared with that sheet.
TEST(BarbarianStats, ManaCostsOfOneTextAndTheMasteriesThatShareTheirRows) {
    // Mana cost rows that hold one text at every level.
    struct Mana {
        int tree, sheet, row;
        const char* cost;
    };
    // Battle Cry and War Cry are absent because RowsAsTheWindowShowsThem already holds their mana
    // rows; War Cry's rises from 17 to 36 and could not be given by one text.
    const Mana costs[] = {{WC, 0, 2, "4"}, {WC, 1, 1, "2"}, {WC, 2, 2, "2"},  {WC, 3, 2, "6"}, {WC, 4, 1, "7"},
                          {WC, 6, 2, "5"}, {WC, 7, 2, "4"}, {WC, 9, 1, "11"}, {CS, 0, 3, "2"}, {CS, 1, 1, "2"},
                          {CS, 2, 1, "2"}, {CS, 3, 2, "2"}, {CS, 4, 1, "2"},  {CS, 5, 3, "9"}, {CS, 6, 2, "2"},
                          {CS, 7, 2, "2"}, {CS, 9, 3, "5"}};
    for (const Mana& m : costs)
        EXPECT_EQ(values((*kSheets[m.tree])[m.sheet].rows[m.row]), std::vector<std::string>(20, m.cost))
            << m.tree << " " << m.sheet;
    // Axe and Mace Mastery repeat Sword Mastery's four rows. Mace's attack row is written out in
    // RowsAsTheWindowShowsThem, so together the two tests fix the attack numbers of all three.
    for (int s : {1, 2})
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(values(kBarbarianCMStats[s].rows[r]), values(kBarbarianCMStats[0].rows[r])) << s;
    // Throwing and Spear Mastery repeat Pole-Arm Mastery in the same way, and Spear's written-out
    // attack row fixes the other two.
    for (int s : {4, 5})
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(values(kBarbarianCMStats[s].rows[r]), values(kBarbarianCMStats[3].rows[r])) << s;
    // Double Swing and Stun share just their attack row, so the remaining rows are not compared.
    EXPECT_EQ(values(kBarbarianCSStats[2].rows[0]), values(kBarbarianCSStats[3].rows[0]));
}

TEST(BarbarianStats, StepRowsWriteTheirNumbersPlainly) {
    // The parameters are first value, last value and step; twenty levels make nineteen steps, and
    // 0 + 19 * 10 = 190. constexpr makes the compiler build the row, so a helper that cannot run
    // at compile time fails the build. Zero is worth a check because it must still give a digit.
    constexpr StatRow fromZero = integerSteps<0, 190, 10>("x");
    EXPECT_STREQ(fromZero.values[0], "0");
    EXPECT_STREQ(fromZero.values[1], "10");
    EXPECT_STREQ(fromZero.values[19], "190");
    // Passes from four digits to five at the second level, 9995 + 5 = 10000, to show that the
    // texts are not limited to a fixed width there.
    constexpr StatRow wide = integerSteps<9995, 10090, 5>("y");
    EXPECT_STREQ(wide.values[0], "9995");
    EXPECT_STREQ(wide.values[1], "10000");
    EXPECT_STREQ(wide.header, "y");
}

}  // namespace
}  // namespace skw
