// The Paladin's data: his three trees (names, rows, prerequisites with their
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

#include "classes/paladin/paladin_class.h"
#include "classes/paladin/paladin_stats.h"
#include "classes/paladin/paladin_trees.h"
#include "files/format/plan_skill_names.h"
#include "tests/core/connector_checks.h"

namespace skw {
namespace {

// Zero-based positions in trees(), kSheets and the expectation tables below. The trees' own
// treeNumber starts at 1, so code going from one to the other has to add or subtract one.
constexpr int OFF = 0, COM = 1, DEF = 2;
// The wording all the refusals share; a prerequisite's text is this followed directly by a skill
// name, which is why the trailing blank matters.
constexpr std::string_view kNeeds = "Not available yet, you must have at least one skill point in ";

// Holds addresses, not copies, so later tests can ask whether another structure points at the very
// same tree. The array is built on the first call and kept, which relies on the three accessors
// returning objects that outlive the call.
const std::array<const SkillTree*, 3>& trees() {
    static const std::array<const SkillTree*, 3> all{&paladinOffTree(), &paladinComTree(), &paladinDefTree()};
    return all;
}

// The tree is 0 to 2 and the index 0 to 9. The array lookup of the tree has no bounds check, so
// callers keep to those ranges.
const SkillDef& skill(int tree, int index) { return trees()[tree]->skills[index]; }

// ---------------------------------------------------------------- the trees

TEST(PaladinTrees, CodesHeadersAndControlArrays) {
    struct Identity {
        const char *code, *headerControl, *header, *pictures, *labels;
    };
    // clang-format off
    const Identity want[] = {
        {"PaladinOff", "lbl_Summon", "OFFENSIVE AURAS", "img_PaladinOffensive", "lbl_PaladinOffensive"},
        {"PaladinCom", "lbl_PB", "COMBAT SKILLS", "img_PaladinCombat", "lbl_PaladinCombat"},
        {"PaladinDef", "Label1", "DEFENSIVE AURAS", "img_PaladinDefensive", "lbl_PaladinDefensive"},
    };
    // clang-format on
    for (int t = 0; t < 3; ++t) {
        // The checks in this loop read the same for every tree; the trace adds the tree's code to
        // a failure so that it can be told apart.
        SCOPED_TRACE(want[t].code);
        const SkillTree& tree = *trees()[t];
        EXPECT_STREQ(tree.code, want[t].code);
        // The stored number is one more than the array position: PaladinOff sits at 0 and carries
        // 1.
        EXPECT_EQ(tree.treeNumber, t + 1);
        EXPECT_STREQ(tree.headerControl, want[t].headerControl);
        EXPECT_STREQ(tree.header, want[t].header);
        EXPECT_STREQ(tree.pictures, want[t].pictures);
        EXPECT_STREQ(tree.pointsLabels, want[t].labels);
    }
    // Compares addresses: an accessor that returned an equal but separate tree would fail here,
    // and so would the pointer comparisons made on the class definition further down.
    EXPECT_EQ(&paladinDefTree(), trees()[DEF]) << "one table, handed out again";
}

// The index and the spelling are kept apart because they can disagree. Conversion needs index 5 of
// its tree, and its refusal says "Vengeance" where the tree's own name for that skill is
// "Vengance".
struct Need {
    int index;
    const char* named;  // the name the refusal gives, as it is spelled there
};

// One expected skill. The index in each need refers to the same tree as the rule, and the order of
// the needs counts: Sanctuary must list Thorns before Holy Freeze, because the test compares them
// position by position.
struct Rule {
    int tree, index;
    const char* name;
    int row;
    std::vector<Need> needs;  // in check order
};

// clang-format off
const std::vector<Rule> kRules = {
    {OFF, 0, "Might", 1, {}},
    {OFF, 1, "Holy Fire", 6, {{0, "Might"}}},
    {OFF, 2, "Thorns", 6, {}},
    {OFF, 3, "Blessed Aim", 12, {{0, "Might"}}},
    {OFF, 4, "Concentration", 18, {{3, "Blessed Aim"}}},
    {OFF, 5, "Holy Freeze", 18, {{1, "Holy Fire"}}},
    {OFF, 6, "Holy Shock", 24, {{5, "Holy Freeze"}}},
    {OFF, 7, "Sanctuary", 24, {{2, "Thorns"}, {5, "Holy Freeze"}}},
    {OFF, 8, "Fanaticism", 30, {{4, "Concentration"}}},
    {OFF, 9, "Conviction", 30, {{7, "Sanctuary"}}},
    {COM, 0, "Sacrafice", 1, {}},
    {COM, 1, "Smite", 1, {}},
    {COM, 2, "Holy Bolt", 6, {}},
    {COM, 3, "Zeal", 12, {{0, "Sacrafice"}}},
    {COM, 4, "Charge", 12, {{1, "Smite"}}},
    {COM, 5, "Vengance", 18, {{3, "Zeal"}}},
    {COM, 6, "Blessed Hammer", 18, {{2, "Holy Bolt"}}},
    {COM, 7, "Conversion", 24, {{5, "Vengeance"}}},
    {COM, 8, "Holy Shield", 24, {{4, "Charge"}, {6, "Blessed Hammer"}}},
    {COM, 9, "Fist of Heavens", 30, {{6, "Blessed Hammer"}, {7, "Conversion"}}},
    {DEF, 0, "Prayer", 1, {}},
    {DEF, 1, "Resist Fire", 1, {}},
    {DEF, 2, "Defiance", 6, {}},
    {DEF, 3, "Resist Cold", 6, {}},
    {DEF, 4, "Cleansing", 12, {{0, "Prayer"}}},
    {DEF, 5, "Resist Lightning", 12, {}},
    {DEF, 6, "Vigor", 18, {{2, "Defiance"}, {4, "Cleansing"}}},
    {DEF, 7, "Meditation", 24, {{4, "Cleansing"}}},
    {DEF, 8, "Redemption", 30, {{6, "Vigor"}}},
    {DEF, 9, "Salvation", 30, {}},
};
// clang-format on

TEST(PaladinTrees, NamesRowsAndPrerequisitesWithTheirRefusals) {
    // The loop below checks only what the table lists, so a rule dropped from it would go
    // unnoticed without this count of three trees times ten skills.
    ASSERT_EQ(kRules.size(), 30u);
    for (const Rule& r : kRules) {
        SCOPED_TRACE(r.name);
        const SkillDef& s = skill(r.tree, r.index);
        EXPECT_STREQ(s.name, r.name);
        EXPECT_EQ(s.rowLevel, r.row);
        // This stops the test on a different count, because the loop below indexes the skill's
        // prerequisites up to the expected number.
        ASSERT_EQ(s.prerequisites.size(), r.needs.size());
        for (std::size_t k = 0; k < r.needs.size(); ++k) {
            EXPECT_EQ(s.prerequisites[k].skill, r.needs[k].index);
            // Builds the whole sentence and compares text, not pointers. For Holy Fire it is
            // kNeeds plus "Might", so a missing blank, a full stop at the end or another spelling
            // fails.
            EXPECT_EQ(std::string(s.prerequisites[k].refusal), std::string(kNeeds) + r.needs[k].named);
        }
    }
    // Conversion's refusal spells the skill otherwise than the tree does.
    EXPECT_STREQ(skill(COM, 5).name, "Vengance");
    EXPECT_STREQ(skill(COM, 7).prerequisites[0].refusal,
                 "Not available yet, you must have at least one skill point in Vengeance");
}

TEST(PaladinTrees, EveryPictureAndPointsLabelStandsAtItsPlace) {
    // Expected corners of a picture and of its points label, in the same units as the skill data.
    // Might has 1575, 390 and 2145, 765, so its label lies 570 to the right and 375 down.
    struct Place {
        int pictureLeft, pictureTop, labelLeft, labelTop;
    };
    // clang-format off
    const Place places[3][10] = {
        {{1575, 390, 2145, 765}, {2400, 1170, 2985, 1545}, {3225, 1170, 3750, 1545}, {1575, 2010, 2145, 2340},
         {1575, 2850, 2145, 3225}, {2400, 2850, 2985, 3225}, {2400, 3705, 2985, 4050}, {3210, 3705, 3765, 4050},
         {1575, 4530, 2145, 4875}, {3210, 4530, 3765, 4875}},
        {{4365, 390, 4920, 765}, {6060, 390, 6600, 720}, {5205, 1170, 5775, 1545}, {4365, 2010, 4920, 2325},
         {6060, 2010, 6600, 2325}, {4365, 2850, 4920, 3225}, {5205, 2850, 5775, 3225}, {4380, 3690, 4920, 4080},
         {6060, 3705, 6600, 4080}, {5205, 4530, 5775, 4875}},
        {{7185, 390, 7740, 735}, {8745, 390, 9300, 735}, {7950, 1170, 8490, 1545}, {8745, 1170, 9300, 1545},
         {7185, 1995, 7740, 2340}, {8745, 1995, 9300, 2340}, {7935, 2850, 8475, 3180}, {7185, 3705, 7725, 4050},
         {7935, 4530, 8475, 4875}, {8745, 4530, 9285, 4875}},
    };
    // clang-format on
    // clang-format off
    const std::vector<std::pair<int, std::set<int>>> rowTops = {
        {1, {390}}, {6, {1170}}, {12, {1995, 2010}}, {18, {2850}}, {24, {3690, 3705}}, {30, {4530}}};
    // A column may have two left edges 15 apart, such as 3210 and 3225, because its pictures are
    // not perfectly aligned. The sets accept just the edges in use, not a range, so moving a
    // picture into a new position means changing both this and the places table.
    const std::set<int> columns[3] = {{1575, 2400, 3210, 3225}, {4365, 4380, 5205, 6060}, {7185, 7935, 7950, 8745}};
    // The exact positions are compared first. The band, column and offset checks after them test
    // the layout as a whole, so a wrong number entered in both the data and the places table can
    // still be caught.
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 10; ++i) {
            const SkillDef& s = skill(t, i);
            SCOPED_TRACE(s.name);
            const Place& p = places[t][i];
            EXPECT_EQ(s.pictureLeft, p.pictureLeft);
            EXPECT_EQ(s.pictureTop, p.pictureTop);
            EXPECT_EQ(s.labelLeft, p.labelLeft);
            EXPECT_EQ(s.labelTop, p.labelTop);
            // On its row's band, in its tree's column, its label at the lower right corner.
            for (const auto& [row, tops] : rowTops)
                if (row == s.rowLevel) EXPECT_TRUE(tops.count(s.pictureTop)) << s.pictureTop;
            EXPECT_TRUE(columns[t].count(s.pictureLeft)) << s.pictureLeft;
            // The limits are the extremes the table reaches. Thorns gives the smallest sideways
            // offset, 3750 - 3225 = 525, and Holy Fire the largest, 2985 - 2400 = 585.
            EXPECT_GE(s.labelLeft - s.pictureLeft, 525);
            EXPECT_LE(s.labelLeft - s.pictureLeft, 585);
            // Downwards, Zeal is the least at 2325 - 2010 = 315 and Conversion the most at 4080 -
            // 3690 = 390.
            EXPECT_GE(s.labelTop - s.pictureTop, 315);
            EXPECT_LE(s.labelTop - s.pictureTop, 390);
        }
}

// Guards searches that look for a skill by ": " and its name. The prefix pins the match to the
// start of a name, so only a name that begins another one clashes: "Resist" beside "Resist Fire"
// would fail, whereas "Fire" would not be found inside ": Holy Fire".
TEST(PaladinTrees, NoHistoryNameHoldsAnother) {
    std::set<std::string> names;
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 10; ++i) {
            names.insert(skill(t, i).name);
            for (int u = 0; u < 3; ++u)
                for (int j = 0; j < 10; ++j) {
                    // A string contains itself, so the skill must be skipped. The remaining pairs
                    // are tried in both directions, since a short name can lie in a long one but
                    // not the reverse.
                    if (t == u && i == j) continue;
                    const std::string a = std::string(": ") + skill(t, i).name,
                                      b = std::string(": ") + skill(u, j).name;
                    EXPECT_EQ(b.find(a), std::string::npos) << a << " in " << b;
                }
        }
    // A set drops repeats, so 30 entries mean that no two skills share a name, across trees as
    // well as within one.
    EXPECT_EQ(names.size(), 30u);
}

// Ties two separately kept tables together. If a skill is renamed in the tree, or its points label
// array is renamed, the plan reader's table has to change with it, odd spellings such as
// "Sacrafice" included.
TEST(PaladinTrees, ThePlanReaderLooksForTheNamesTheWindowWrites) {
    const PlanSkillNames& names = planSkillNames(CharClass::Paladin);
    EXPECT_STREQ(names.classWindow, "frm_Paladin");
    ASSERT_EQ(names.tests.size(), 30u);
    for (const SkillNameTest& n : names.tests) {
        // treeNumber counts from 1 here too, hence the subtraction: an entry with treeNumber 3 is
        // checked against the defensive tree at position 2.
        EXPECT_STREQ(trees()[n.treeNumber - 1]->pointsLabels, names.pointsLabels[n.treeNumber - 1]);
        EXPECT_STREQ(skill(n.treeNumber - 1, n.index).name, n.name) << n.treeNumber << " " << n.index;
    }
}

// The tooltip is expected in full, but the description only by its two ends, so a case need not
// repeat a long text. A change in the middle of a description does not show up here.
struct HoverCase {
    int tree, index;
    const char* tooltip;
    const char* start;  // the description's first characters
    const char* end;    // and its last
};

TEST(PaladinTrees, TooltipsAndDescriptionsKeepEveryCharacter) {
    const HoverCase cases[] = {
        {OFF, 0, "When active increases damage done by you and your party.",
         "'When active increases damage done by you and your party'. This aura", "and their minions."},
        {OFF, 2, "When active enemies that damage you take a portion of that damage in return.",
         "'When active enemies that damage you take a portion of that damage in return'.  It doesn't",
         "sits around the Paladin's feet and rotates clockwise."},
        {OFF, 3, "When active your attacks will be heavenly inspired.", "'When active your attacks will be heavenly",
         "By how much and for how long will be subject to skill level.'"},
        {OFF, 5, "Aura freezes nearby monsters.", "'Aura freezes nearby monsters'.   As Holy Fire",
         "walk/run movement and swing speed."},
        {OFF, 7, "Aura repells and damages undead.", "'Aura repells and damages undead'.  Sparkling",
         "repelling and causing damage."},
        {COM, 0, "Increased accuracy and damage at the cost of one's own wellness",
         "'Increased accuracy and damage at the cost of one's own wellness'. A melee skill",
         "health points (85) to increase damage and accuracy."},
        {COM, 4, "Charge and bash target", "'Charge and bash target'. As the name suggests",
         "Charge has a relatively high mana cost, 9pts per charge, even if you miss but the Paladin will cover "
         "ground at around twice the speed of a normal character run."},
        {COM, 5, "Attacks add elemental damage", "'Attacks add elemental damage'. Adds fire, lightning and cold",
         "then lightning on the third strike and so on. "},
        {COM, 9, "Target is banished", "'Target is banished'. Previously called Hand of God.",
         "Fist of Heavens inflicts both lighting and Holy Bolt damage. "},
        {DEF, 0, "When active slowly regenerates the health of you and your party.",
         "'When active slowly regenerates the health of you and your party'. Make friends",
         "The radius and mana cost increase as the skill level increases. "},
        {DEF, 1, "Aura protects against fire damage", "'Aura protects against fire damage'. An aura",
         "absorb collisions from fire-based attacks."},
        {DEF, 2, "Aura boosts armour.", "'Aura boosts armour'. Boosts the AC of Paladin",
         "will no doubt be dependant on the skill level."},
        {DEF, 9, "Aura protects against the elements.", "'Aura protects against the elements'. This is the",
         "combining Resist Fire, Cold, Lightning and Poison."},
    };
    // clang-format on
    for (const HoverCase& c : cases) {
        const SkillDef& s = skill(c.tree, c.index);
        SCOPED_TRACE(s.name);
        EXPECT_STREQ(s.tooltip, c.tooltip);
        // Copied into a string so that the pieces below are compared by content.
        const std::string d = s.description;
        // If the description is shorter than the expected opening, substr returns what there is
        // and the comparison simply fails.
        EXPECT_EQ(d.substr(0, std::strlen(c.start)), c.start);
        // Needed before the next line: the sizes are unsigned, so for a description shorter than
        // its expected end the subtraction would wrap to a huge position and substr would throw.
        ASSERT_GE(d.size(), std::strlen(c.end));
        // Blanks at the end count. Vengance's expected end closes with "and so on. ", so trimming
        // the description would break this check.
        EXPECT_EQ(d.substr(d.size() - std::strlen(c.end)), c.end);
    }
}

TEST(PaladinTrees, EverySkillHasTheCommonHintAndOnlyThreeEndInABlank) {
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 10; ++i) {
            const SkillDef& s = skill(t, i);
            EXPECT_STREQ(s.hint, "Right click for reserve options and skill stats.") << s.name;
            // A null note, not an empty string, is what these skills must carry.
            EXPECT_EQ(s.note, nullptr) << s.name;
            const std::string d = s.description;
            // Each description opens with its tooltip's words in single quotes.
            EXPECT_EQ(d.front(), '\'') << s.name;
            // Catches a description cut down to little more than its tooltip.
            EXPECT_GT(d.size(), 50u) << s.name;
            // The three are Vengance and Fist of Heavens in the combat tree and Prayer in the
            // defensive one. The comparison works both ways: losing one of these blanks fails, and
            // so does gaining one on any other skill.
            const bool blankEnd = (t == COM && (i == 5 || i == 9)) || (t == DEF && i == 0);
            EXPECT_EQ(d.back() == ' ', blankEnd) << s.name;
        }
}

// ---------------------------------------------------------------- connectors

TEST(PaladinConnectors, SeparatorsLinesAndArrowheads) {
    const auto& lines = paladinConnectorLines();
    // Must hold before the first two elements are read by position. Those two are the separators,
    // so the order of the list matters at its front.
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_STREQ(lines[0].name, "Line1");
    // This x lies in the gap between trees: the offensive labels start no further right than 3765
    // and the combat pictures begin at 4365. The second separator, at 6915, likewise falls between
    // 6600 and 7185.
    EXPECT_EQ(lines[0].x1, 4125);
    EXPECT_EQ(lines[0].y1, -420);
    EXPECT_STREQ(lines[1].name, "Line2");
    EXPECT_EQ(lines[1].x1, 6915);
    EXPECT_EQ(lines[1].y1, -210);
    std::set<std::pair<std::string, int>> seen;
    // A line is identified by name and index together, since elements of one control array share a
    // name. The insert reports false for a pair already present, so a duplicate entry fails at the
    // entry that repeats it.
    for (const ConnectorLine& l : lines) EXPECT_TRUE(seen.insert({l.name, l.index}).second) << l.name << l.index;
    // Line7 is an array of three slants; its middle element is not drawn.
    EXPECT_TRUE(seen.count({"Line7", 0}));
    EXPECT_TRUE(seen.count({"Line7", 2}));
    // The indexes of an array may therefore have gaps, and code walking the lines should not
    // expect them to run on without a break.
    EXPECT_FALSE(seen.count({"Line7", 1}));

    // The shared check ties position to data. For Zeal's picture at left 4365 and top 2010, an
    // arrowhead counts as above it when its top is from 1710 to 2009 and its left edge from 4365
    // to 4560, the last place where its 345 still fit within 540.
    const auto& marks = paladinConnectorMarks();
    // The count cannot be derived from the prerequisites: the rules table lists 23 of them on 19
    // skills. The check runs from each mark to its skill, not from each skill to a mark, so this
    // number is what notices a lost arrowhead.
    ASSERT_EQ(marks.size(), 18u);
    std::set<std::pair<std::string, int>> marked;
    for (const ConnectorMark& m : marks) EXPECT_TRUE(marked.insert({m.name, m.index}).second) << m.name << m.index;
    // Just above the picture of one skill that needs another.
    expectMarksAboveDependents(marks, trees());
}

// ---------------------------------------------------------------- the window

TEST(PaladinClass, WindowNameCaptionTreesStatisticsAndDifferences) {
    const ClassDef& def = paladinClass();
    // Two calls must give the same object, so a caller may keep the reference and compare
    // definitions by address.
    EXPECT_EQ(&def, &paladinClass());
    EXPECT_EQ(def.charClass, CharClass::Paladin);
    EXPECT_STREQ(def.windowName, "frm_Paladin");
    EXPECT_STREQ(def.caption, "Vauldrin II Skillwright (Paladin)");
    // Here and for the statistics and connectors below, addresses are compared: the definition has
    // to point at the shared tables, and an equal copy would not do.
    for (int t = 0; t < 3; ++t) EXPECT_EQ(def.trees[t], trees()[t]);
    EXPECT_EQ(def.stats[0], &kPaladinOffStats);
    EXPECT_EQ(def.stats[1], &kPaladinComStats);
    EXPECT_EQ(def.stats[2], &kPaladinDefStats);
    EXPECT_EQ(def.connectorLines, &paladinConnectorLines());
    EXPECT_EQ(def.connectorMarks, &paladinConnectorMarks());
    EXPECT_STREQ(def.sidePanel, "img_ButtonBack");
    EXPECT_FALSE(def.quirks.resetOnLoad);
    EXPECT_EQ(def.quirks.changeClass, LeaveOrder::ShowStartThenUnload);
    EXPECT_EQ(def.quirks.escape, LeaveOrder::ShowStartThenUnload);
    // The two blanks at the end are part of the caption, and the comparison is exact, so
    // shortening them to one fails.
    EXPECT_STREQ(def.quirks.undoReservedSkillLevel, "Skill Level  ");
    EXPECT_STREQ(def.quirks.undoLevelSkillLevel, "Skill Level  ");
    EXPECT_EQ(def.quirks.randomSkillDraws, 10);

    // The control table: every name once, the six bands first and the two panels next.
    std::set<std::string> names;
    // Insertion fails for a name already seen, so a control entered twice is reported by name.
    for (const ui::ControlSpec& c : def.controls) EXPECT_TRUE(names.insert(c.name).second) << c.name;
    // Names that must be present, though not the whole table. They include lbl_Summon, lbl_PB and
    // Label1, the header controls the three trees refer to, and img_ButtonBack, the side panel
    // named in the definition.
    for (const char* n :
         {"img_ButtonBack", "Image12", "lb_SkillsPerLevel", "lbl_Description", "lbl_UnAvail", "lbl_Char",
          "lbl_CharLevel", "lbl_SkillLevel", "lbl_Reserved", "img_NewAtts", "lbl_NewAttributes", "lbl_Notice",
          "lbl_Summon", "lbl_PB", "Label1", "lbl_Level1", "lbl_Level30", "lbl_AttributesView", "lbl_Close"})
        EXPECT_TRUE(names.count(n)) << n;
    // The order is part of the expectation, with the shapes running from 6 down to 1. A control
    // inserted anywhere before these eight shifts them and fails the test, so new ones belong
    // after them.
    const char* const behind[] = {"Shape6", "Shape5", "Shape4",  "Shape3",
                                  "Shape2", "Shape1", "Image12", "img_ButtonBack"};
    // Keeps the loop below from reading past the end of a table that is too short.
    ASSERT_GE(def.controls.size(), std::size(behind));
    for (std::size_t k = 0; k < std::size(behind); ++k) EXPECT_STREQ(def.controls[k].name, behind[k]);
}

// ---------------------------------------------------------------- statistics

const StatSheets* const kSheets[3] = {&kPaladinOffStats, &kPaladinComStats, &kPaladinDefStats};

// Matches the exact header text. The view measures the string, so the header must not be null; the
// row test checks for that before calling this.
bool notUsed(const StatRow& r) { return std::string_view(r.header) == "Not Used"; }

// Turns the cells into strings so that == compares their text. Comparing the stored character
// pointers would ask only whether two rows share the same literals.
std::vector<std::string> values(const StatRow& r) { return {r.values.begin(), r.values.end()}; }

// Gives the expected cells the same type as values(), so that whole rows can be compared at once.
std::vector<std::string> texts(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

// The titles are kept apart from the skill names and cannot be built from them: the sheets say
// "Sacrifice" and "Vengeance" where the combat tree says "Sacrafice" and "Vengance".
TEST(PaladinStats, TitlesOfTheThirtySheets) {
    // clang-format off
    const char* const titles[3][10] = {
        {"Current Skill: Might", "Current Skill: Holy Fire", "Current Skill: Thorns", "Current Skill: Blessed Aim",
         "Current Skill: Concentration", "Current Skill: Holy Freeze", "Current Skill: Holy Shock",
         "Current Skill: Sanctuary", "Current Skill: Fanaticism", "Current Skill: Conviction"},
        {"Current Skill: Sacrifice", "Current Skill: Smite", "Current Skill: Holy Bolt", "Current Skill: Zeal",
         "Current Skill: Charge", "Current Skill: Vengeance", "Current Skill: Blessed Hammer",
         "Current Skill: Conversion", "Current Skill: Holy Shield", "Current Skill: Fist of Heavens"},
        {"Current Skill: Prayer", "Current Skill: Resist Fire", "Current Skill: Defiance", "Current Skill: Resist Cold",
         "Current Skill: Cleansing", "Current Skill: Resist Lightning", "Current Skill: Vigor",
         "Current Skill: Meditation", "Current Skill: Redemption", "Current Skill: Salvation"},
    };
    // clang-format on
    for (int t = 0; t < 3; ++t)
        for (int s = 0; s < 10; ++s) EXPECT_STREQ((*kSheets[t])[s].title, titles[t][s]) << t << " " << s;
}

// Checks the shape of all thirty sheets, including the rows whose numbers are not listed in the
// next test. Rows in use must be filled from the top, and the rest must carry "Not Used" with
// twenty empty cells.
TEST(PaladinStats, RowsInUseComeFirstAndEveryCellHasItsDisplayForm) {
    // Rows in use per sheet, skill index 0 first.
    const char* const inUse[3] = {"2222322233", "3333342343", "3222224232"};
    // Accepts a number with at most one decimal, or two of them joined by a dash with a blank
    // after it only: "12", "7.3" and "1.5- 2.5" pass, while "7.30", "1 - 3" and an empty cell
    // fail. It is static so that the pattern is compiled once.
    static const std::regex form(R"([0-9]+(\.[0-9])?|[0-9]+(\.[0-9])?- [0-9]+(\.[0-9])?)");
    for (int t = 0; t < 3; ++t)
        for (int s = 0; s < 10; ++s) {
            SCOPED_TRACE(::testing::Message() << "tree " << t << " sheet " << s);
            const SkillStatSheet& sheet = (*kSheets[t])[s];
            int used = 0;
            for (int r = 0; r < 4; ++r) {
                const StatRow& row = sheet.rows[r];
                // Has to come before notUsed(), which reads the header as text.
                ASSERT_NE(row.header, nullptr);
                if (notUsed(row)) {
                    EXPECT_EQ(values(row), std::vector<std::string>(20, ""));
                    continue;
                }
                // While the rows in use are unbroken, the number counted so far equals the row's
                // position. With row 1 unused and row 2 in use, the count would be 1 at position
                // 2, and the check fails.
                EXPECT_EQ(used, r) << "a row in use after a Not Used row";
                ++used;
                for (const char* v : row.values) {
                    // A null cell ends the test here, because the pattern match on the next line
                    // would read through it.
                    ASSERT_NE(v, nullptr);
                    EXPECT_TRUE(std::regex_match(v, form)) << row.header << ": \"" << v << "\"";
                }
                // A row of tenths keeps its decimal in every cell, a row of whole numbers in none.
                const bool tenths = std::strchr(row.values[0], '.') != nullptr;
                // The first cell decides for the row, so a radius row starting at "7.3" must write
                // "10.0" and not "10". Ranges are left out because they may mix the two: Holy Fire
                // goes from "1- 3" to "1.5- 2.5".
                for (const char* v : row.values)
                    if (std::strchr(v, '-') == nullptr) EXPECT_EQ(std::strchr(v, '.') != nullptr, tenths) << v;
            }
            // Each character of inUse is a digit, and subtracting '0' gives its value. The
            // offensive string has '3' at position 4, so Concentration must use three rows.
            EXPECT_EQ(used, inUse[t][s] - '0');
        }
}

// One row expected in full. Tree, sheet and row all count from 0, so row 2 is the third line of a
// sheet.
struct RowCase {
    int tree, sheet, row;
    const char* header;
    std::vector<std::string> values;
};

// Rows are picked from across the sheets, not listed exhaustively; a row left out is held only to
// the form checked above. When changing a statistic, see whether its row has a case here.
TEST(PaladinStats, RowsAsTheyAreShown) {
    // Shared by several cases below, so one edit to this list changes what Might, Blessed Aim and
    // Salvation are all expected to show.
    const std::vector<std::string> radius =
        texts({"7.3",  "8.6",  "10.0", "11.3", "12.6", "14.0", "15.3", "16.6", "18.0", "19.3",
               "20.6", "22.0", "23.3", "24.6", "26.0", "27.3", "28.3", "30.0", "31.3", "32.6"});
    const std::vector<std::string> resists = texts({"54", "58", "60", "63", "65", "66", "67", "68", "69", "70",
                                                    "71", "71", "72", "73", "73", "74", "74", "74", "74", "75"});
    std::vector<std::string> vigorSteps;
    // Runs from 50 to 525 inclusive in steps of 25, which is 475 / 25 + 1 = 20 values, one per
    // cell. Both of Vigor's stamina rows use it.
    for (int v = 50; v <= 525; v += 25) vigorSteps.push_back(std::to_string(v));
    // clang-format off
    const std::vector<RowCase> cases = {
        // Offensive auras.
        {OFF, 0, 0, "Radius (Yards)", radius},
        {OFF, 0, 1, "Damage + (%)", texts({"40", "50", "60", "70", "80", "90", "100", "110", "120", "130", "140", "150",
                                           "160", "170", "180", "190", "200", "210", "220", "230"})},
        {OFF, 1, 1, "Fire Damage", texts({"1- 3", "1.5- 2.5", "2.5- 4.5", "3- 5", "4- 6", "4.5- 6.5", "5.5- 7.5", "6- 8",
                                          "7- 9", "7.5- 9.5", "8.5- 10.5", "9- 11", "10- 12", "10.5- 12.5",
                                          "11.5- 13.5", "12- 14", "13- 15", "13.5- 15.5", "14.5- 16.5", "15- 17"})},
        {OFF, 2, 1, "Damage Return (%)", texts({"250", "290", "330", "370", "410", "450", "490", "530", "570", "610",
                                                "650", "690", "730", "770", "810", "850", "890", "930", "970", "1010"})},
        {OFF, 3, 0, "Radius (Yards)", radius},
        {OFF, 4, 2, "Uninterrupt Chance (%)", std::vector<std::string>(20, "20")},
        {OFF, 5, 1, "Slowed By (%)", texts({"30", "34", "37", "40", "42", "44", "45", "46", "48", "48", "49", "50", "51",
                                            "51", "52", "53", "53", "53", "54", "54"})},
        {OFF, 6, 0, "Radius (Yards)", texts({"3.3", "4.0", "4.6", "5.3", "6.0", "6.6", "7.3", "8.0", "8.6", "9.3",
                                             "10.0", "10.6", "11.3", "12.0", "12.6", "13.3", "14.0", "14.6", "15.3",
                                             "16.0"})},
        {OFF, 7, 1, "Magic Damage", texts({"8- 16", "12- 20", "16- 24", "20- 28", "24- 32", "28- 36", "32- 40",
                                           "36- 44", "40- 48", "44- 52", "48- 56", "52- 60", "56- 64", "60- 68",
                                           "64- 72", "68- 76", "72- 80", "76- 84", "80- 88", "84- 92"})},
        {OFF, 8, 0, "Radius (Yards)", std::vector<std::string>(20, "7.3")},
        {OFF, 8, 1, "Attack Rating + (%)", texts({"14", "18", "20", "23", "25", "26", "27", "28", "29", "30", "31",
                                                  "31", "32", "33", "33", "34", "34", "34", "34", "35"})},
        {OFF, 9, 1, "Defense - (%)", texts({"49", "56", "61", "66", "70", "73", "75", "77", "79", "80", "82", "83",
                                            "85", "86", "86", "88", "88", "89", "89", "90"})},
        {OFF, 9, 2, "Maximum Resist - (%)", texts({"26", "32", "36", "39", "42", "44", "46", "47", "49", "50", "51",
                                                   "52", "53", "54", "55", "56", "56", "56", "57", "57"})},
        // Combat skills.
        {COM, 0, 0, "Damage to Self (%)", std::vector<std::string>(20, "8")},
        {COM, 0, 2, "Damage (%)", texts({"180", "192", "204", "216", "228", "240", "252", "264", "276", "288", "300",
                                         "312", "324", "336", "348", "360", "372", "384", "396", "408"})},
        {COM, 1, 1, "Stun (In Seconds)", texts({"0.6", "0.8", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0", "2.2", "2.4",
                                                "2.6", "2.8", "3.0", "3.2", "3.4", "3.6", "3.8", "4.0", "4.2", "4.4"})},
        {COM, 2, 0, "Magic Damage", texts({"8- 16", "14- 22", "20- 28", "26- 34", "32- 40", "39- 46", "44- 52",
                                           "50- 58", "56- 64", "62- 70", "68- 76", "74- 82", "80- 88", "86- 94",
                                           "92- 100", "98- 106", "104- 112", "110- 118", "116- 124", "122- 130"})},
        {COM, 3, 1, "Number of Hits", texts({"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                                             "16", "17", "18", "19", "20", "21"})},
        {COM, 4, 0, "Damage + (%)", texts({"100", "125", "150", "175", "200", "225", "250", "275", "300", "325", "350",
                                           "375", "400", "425", "450", "475", "500", "525", "550", "575"})},
        {COM, 5, 3, "Mana Cost", texts({"4.0", "4.5", "5.0", "5.5", "6.0", "6.5", "7.0", "7.5", "8.0", "8.5", "9.0",
                                        "9.5", "10.0", "10.5", "11.0", "11.5", "12.0", "12.0", "13.0", "13.0"})},
        {COM, 7, 0, "Chance to Convert (%)", texts({"11", "20", "27", "33", "37", "41", "44", "46", "49", "51", "53",
                                                    "54", "56", "57", "58", "60", "60", "61", "62", "63"})},
        {COM, 8, 2, "Chance to Block + (%)", texts({"8", "10", "12", "13", "15", "16", "16", "17", "18", "18", "19",
                                                    "19", "20", "20", "20", "21", "21", "21", "21", "21"})},
        {COM, 8, 3, "Mana Cost", std::vector<std::string>(20, "35")},
        {COM, 9, 1, "Lightning Damage", texts({"1- 40", "9- 48", "17- 56", "25- 64", "33- 72", "41- 80", "49- 88",
                                               "57- 96", "65- 104", "73- 112", "81- 120", "89- 128", "97- 130",
                                               "105- 144", "113- 152", "121- 160", "129- 168", "137- 176", "145- 184",
                                               "153- 192"})},
        {COM, 9, 2, "Mana Cost", texts({"25", "27", "29", "31", "33", "35", "37", "39", "41", "43", "45", "47", "49",
                                        "51", "53", "55", "57", "59", "61", "63"})},
        // Defensive auras.
        {DEF, 0, 2, "Mana Cost", texts({"1.0", "1.1", "1.3", "1.5", "1.7", "1.9", "2.1", "2.3", "2.5", "2.6", "2.8",
                                        "3.0", "3.2", "3.4", "3.6", "3.8", "4.0", "4.1", "4.3", "4.5"})},
        {DEF, 1, 1, "Resist Fire + (%)", resists},
        {DEF, 3, 1, "Resist Cold + (%)", resists},
        {DEF, 4, 1, "Duration Reduction", texts({"39", "46", "51", "56", "60", "63", "65", "67", "69", "70", "72",
                                                 "73", "75", "76", "76", "78", "78", "79", "79", "80"})},
        {DEF, 5, 1, "Resist Lightning + (%)", resists},
        {DEF, 6, 0, "Radius (Yards)", texts({"10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30", "32",
                                             "34", "36", "38", "40", "42", "44", "46", "48"})},
        {DEF, 6, 2, "Max Stamina Increase + (%)", vigorSteps},
        {DEF, 6, 3, "Increase Stamina Recovery + (%)", vigorSteps},
        {DEF, 7, 1, "Mana Recovery + (%)", texts({"65", "80", "95", "110", "125", "140", "155", "170", "185", "200",
                                                  "215", "230", "245", "260", "275", "290", "305", "320", "335", "350"})},
        {DEF, 8, 0, "Radius (yards)", std::vector<std::string>(20, "7.3")},
        {DEF, 8, 2, "Hit Points/Mana Recovery (Points)",
         texts({"25", "30", "35", "40", "45", "50", "55", "60", "65", "70", "75", "80", "85", "90", "95", "100", "105",
                "110", "115", "120"})},
        {DEF, 9, 0, "Radius (Yards)", radius},
        {DEF, 9, 1, "Resist Lightning/Cold/Fire (%)", resists},
    };
    // clang-format on
    for (const RowCase& c : cases) {
        // The row is shown counting from 1 here, unlike in the table: a failure reported for row 3
        // belongs to a case written with 2.
        SCOPED_TRACE(::testing::Message() << "tree " << c.tree << " sheet " << c.sheet << " row " << c.row + 1);
        const StatRow& row = (*kSheets[c.tree])[c.sheet].rows[c.row];
        EXPECT_STREQ(row.header, c.header);
        // Comparing whole vectors checks the number of cells along with their contents.
        EXPECT_EQ(values(row), c.values);
    }
}

// The combat tree is left out, as its sheets do not open with this radius: Sacrafice's first row,
// for one, is the damage to self.
TEST(PaladinStats, EightAuraSheetsShareTheCommonRadiusRow) {
    for (int t : {OFF, DEF}) {
        int common = 0;
        for (int s = 0; s < 10; ++s) {
            const StatRow& row = (*kSheets[t])[s].rows[0];
            // Each tree is measured against its own first sheet, Might or Prayer, which matches
            // itself and is part of the count. Only the values decide; the header is then required
            // to agree.
            if (values(row) == values((*kSheets[t])[0].rows[0])) {
                ++common;
                EXPECT_STREQ(row.header, "Radius (Yards)");
            }
        }
        // Left: all but Holy Fire, Holy Freeze, Holy Shock, Sanctuary, Fanaticism and Conviction.
        EXPECT_EQ(common, t == OFF ? 4 : 8) << t;
    }
}

}  // namespace
}  // namespace skw
