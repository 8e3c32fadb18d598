// The skill trees of the Necromancer and the Amazon as data: names, rows,
// prerequisites with their refusal texts, places on the window, hover texts
// and the connector drawing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "classes/amazon/amazon_trees.h"
#include "skilltree/necromancer/necromancer_trees.h"

namespace skw {
namespace {

using Trees = std::vector<const SkillTree*>;

// Pointers are listed in treeNumber order and refer to tables owned by the tree functions, so the
// vector may be copied or dropped freely. The tests take addresses inside these tables, which
// works because repeated calls return the same object.
Trees necroTrees() { return {&necroSummonTree(), &necroBonePoisonTree(), &necroCurseTree()}; }
Trees amazonTrees() { return {&amazonJSTree(), &amazonPMTree(), &amazonBCTree()}; }
// Starts from a copy of the Necromancer list and appends the Amazon trees. Both parameterised
// suites and lookups by code go through this list, so a tree left out here would escape the shape
// tests and could not be found by treeByCode.
Trees allTrees() {
    Trees all = necroTrees();
    for (const SkillTree* t : amazonTrees()) all.push_back(t);
    return all;
}

// Linear search that compares the text of the code, not its address. An unknown code records a
// failure without stopping the test and then hands back the summon tree, so callers always get a
// valid reference. The mismatches that follow in such a run are only a consequence of the wrong
// code.
const SkillTree& treeByCode(std::string_view code) {
    for (const SkillTree* t : allTrees())
        if (code == t->code) return *t;
    ADD_FAILURE() << "no tree " << code;
    return necroSummonTree();
}

// Ends with a blank because the skill name is appended directly to it when the refusal text is
// rebuilt.
constexpr std::string_view kRefusalPrefix = "Not available yet, you must have at least one skill point in ";
// One size serves for the skill pictures of both classes. The overlap, column and connector checks
// build their rectangles from these two numbers and the stored top left corner.
constexpr int kPictureWidth = 540, kPictureHeight = 555;

// Maps a row level to the picture top in that row. The steps between rows are uneven (810, 810,
// 840, 855, 825), so a table is needed instead of a formula. A level that is not one of the six
// gives -1, which callers must test before using the value as a coordinate.
int rowTop(int rowLevel) {
    switch (rowLevel) {
        case 1: return 390;
        case 6: return 1200;
        case 12: return 2010;
        case 18: return 2850;
        case 24: return 3705;
        case 30: return 4530;
    }
    return -1;
}

// ---------------------------------------------------------------- identity

struct TreeIdentity {
    // A function rather than a reference, so that the test can call it twice and see whether both
    // calls give the same table.
    const SkillTree& (*tree)();
    std::string_view code;
    int number;
    std::string_view headerControl, header, pictures, pointsLabels;
};

// GoogleTest finds this overload through the parameter's type and uses it to print the parameter.
// Without it the struct would be shown as raw bytes. The later PrintTo overloads serve the same
// end.
void PrintTo(const TreeIdentity& t, std::ostream* os) { *os << t.code; }

class TreeIdentityTest : public ::testing::TestWithParam<TreeIdentity> {};

TEST_P(TreeIdentityTest, CodeHeaderAndControlArrays) {
    const TreeIdentity& want = GetParam();
    const SkillTree& tree = want.tree();
    // Compares addresses, not contents. Other tests identify a tree or a skill by its address, so
    // a function that built a fresh table per call would break them even if the data were equal.
    EXPECT_EQ(&tree, &want.tree()) << "one table, handed out again";
    EXPECT_EQ(want.code, tree.code);
    EXPECT_EQ(want.number, tree.treeNumber);
    EXPECT_EQ(want.headerControl, tree.headerControl);
    EXPECT_EQ(want.header, tree.header);
    EXPECT_EQ(want.pictures, tree.pictures);
    EXPECT_EQ(want.pointsLabels, tree.pointsLabels);
}

// The header control depends only on the tree number: both classes use lbl_Summon, lbl_PB and
// Label1 for 1, 2 and 3. The picture and points label arrays, by contrast, have a name of their
// own for each tree.
INSTANTIATE_TEST_SUITE_P(
    AllTrees, TreeIdentityTest,
    ::testing::Values(
        TreeIdentity{necroSummonTree, "NecroSummon", 1, "lbl_Summon", "Summon Skills", "img_NecroSummon",
                     "lbl_NecroSummon"},
        TreeIdentity{necroBonePoisonTree, "NecroBone", 2, "lbl_PB", "Poison / Bone Skills", "img_NecroBonePoison",
                     "lbl_NecroBonePoison"},
        TreeIdentity{necroCurseTree, "NecroCurse", 3, "Label1", "Curse Skills", "img_NecroCurse", "lbl_NecroCurse"},
        TreeIdentity{amazonJSTree, "AmazonJS", 1, "lbl_Summon", "Javelin + Spear", "img_AmazonJS", "lbl_AmazonJS"},
        TreeIdentity{amazonPMTree, "AmazonPM", 2, "lbl_PB", "Passive + Magic", "img_AmazonPM", "lbl_AmazonPM"},
        TreeIdentity{amazonBCTree, "AmazonBC", 3, "Label1", "Bow + CrossBow", "img_AmazonBC", "lbl_AmazonBC"}));

// ---------------------------------------------------- names, rows, prerequisites

struct SkillRule {
    std::string_view tree;
    // Position in the tree's skills, 0 to 9. It is used as a subscript without a range check, so a
    // table row with a larger index would read past the end.
    int index;
    std::string_view name;
    // The row level (1, 6, 12, 18, 24 or 30), not a row count from the top.
    int row;
    std::vector<int> prerequisites;  // in check order
};

void PrintTo(const SkillRule& r, std::ostream* os) { *os << r.tree << " " << r.index << " " << r.name; }

// clang-format off
const std::vector<SkillRule> kSkillRules = {
    {"NecroSummon", 0, "Skeleton Mastery", 1, {}},
    {"NecroSummon", 1, "Raise Skeleton", 1, {}},
    {"NecroSummon", 2, "Clay Golem", 6, {}},
    {"NecroSummon", 3, "Golem Mastery", 12, {2}},
    {"NecroSummon", 4, "Raise Skeletal Mage", 12, {1}},
    {"NecroSummon", 5, "Blood Golem", 18, {2}},
    {"NecroSummon", 6, "Summon Resistance", 24, {3}},
    {"NecroSummon", 7, "Iron Golem", 24, {5}},
    {"NecroSummon", 8, "Fire Golem", 30, {7}},
    {"NecroSummon", 9, "Revive", 30, {4, 7}},
    {"NecroBone", 0, "Teeth", 1, {}},
    {"NecroBone", 1, "Bone Armor", 1, {}},
    {"NecroBone", 2, "Poison Dagger", 6, {}},
    {"NecroBone", 3, "Corpse Explosion", 6, {0}},
    {"NecroBone", 4, "Bone Wall", 12, {1}},
    {"NecroBone", 5, "Poison Explosion", 18, {2, 3}},
    {"NecroBone", 6, "Bone Spear", 18, {3}},
    {"NecroBone", 7, "Bone Prison", 24, {4, 6}},
    {"NecroBone", 8, "Poison Nova", 30, {5}},
    {"NecroBone", 9, "Bone Spirit", 30, {6}},
    {"NecroCurse", 0, "Amplify Damage", 1, {}},
    {"NecroCurse", 1, "Dim Vision", 6, {}},
    {"NecroCurse", 2, "Weaken", 6, {0}},
    {"NecroCurse", 3, "Iron Maiden", 12, {0}},
    {"NecroCurse", 4, "Terror", 12, {2}},
    {"NecroCurse", 5, "Confuse", 18, {1}},
    {"NecroCurse", 6, "Life Tap", 18, {3}},
    {"NecroCurse", 7, "Attract", 24, {5}},
    {"NecroCurse", 8, "Decrepify", 24, {4}},
    {"NecroCurse", 9, "Lower Resist", 30, {6, 8}},
    {"AmazonJS", 0, "Jab", 1, {}},
    {"AmazonJS", 1, "Power Strike", 6, {0}},
    {"AmazonJS", 2, "Poison Javelin", 6, {}},
    {"AmazonJS", 3, "Impale", 12, {0}},
    {"AmazonJS", 4, "Lightning Bolt", 12, {2}},
    {"AmazonJS", 5, "Charged Strike", 18, {1, 4}},
    {"AmazonJS", 6, "Plague Javelin", 18, {4}},
    {"AmazonJS", 7, "Fend", 24, {3}},
    {"AmazonJS", 8, "Lightning Strike", 30, {5}},
    {"AmazonJS", 9, "Lightning Fury", 30, {6}},
    {"AmazonPM", 0, "Inner Sight", 1, {}},
    {"AmazonPM", 1, "Critical Strike", 1, {}},
    {"AmazonPM", 2, "Dodge", 6, {}},
    {"AmazonPM", 3, "Slow Missiles", 12, {0}},
    {"AmazonPM", 4, "Avoid", 12, {2}},
    {"AmazonPM", 5, "Penetrate", 18, {1}},
    {"AmazonPM", 6, "Duplicate", 24, {3}},
    {"AmazonPM", 7, "Evade", 24, {4}},
    {"AmazonPM", 8, "Valkyrie", 30, {6, 7}},
    {"AmazonPM", 9, "Pierce", 30, {5}},
    {"AmazonBC", 0, "Magic Arrow", 1, {}},
    {"AmazonBC", 1, "Fire Arrow", 1, {}},
    {"AmazonBC", 2, "Cold Arrow", 6, {}},
    {"AmazonBC", 3, "Multi-Shot Arrow", 6, {0}},
    {"AmazonBC", 4, "Exploding Arrow", 12, {1, 3}},
    {"AmazonBC", 5, "Ice Arrow", 18, {2}},
    {"AmazonBC", 6, "Guided Arrow", 18, {2, 3}},
    {"AmazonBC", 7, "Strafing Arrow", 24, {6}},
    {"AmazonBC", 8, "Immolating Arrow", 24, {4}},
    {"AmazonBC", 9, "Freezing Arrow", 30, {5}},
};
// clang-format on

class SkillRuleTest : public ::testing::TestWithParam<SkillRule> {};

// Prerequisites are compared as an ordered list. Revive must give 4 and then 7; the same two
// numbers the other way round fail, because the order decides which refusal is met first when both
// are missing.
TEST_P(SkillRuleTest, NameRowAndPrerequisitesInCheckOrder) {
    const SkillRule& want = GetParam();
    const SkillDef& skill = treeByCode(want.tree).skills[want.index];
    EXPECT_EQ(want.name, skill.name);
    EXPECT_EQ(want.row, skill.rowLevel);
    // Only the skill numbers are collected here; the refusal texts are checked against the names
    // in TreeShapeTest. Comparing whole vectors lets a failure print both lists.
    std::vector<int> got;
    for (const Prerequisite& p : skill.prerequisites) got.push_back(p.skill);
    EXPECT_EQ(want.prerequisites, got);
}

INSTANTIATE_TEST_SUITE_P(AllSkills, SkillRuleTest, ::testing::ValuesIn(kSkillRules));

// Shape rules every tree keeps, whatever its content.
class TreeShapeTest : public ::testing::TestWithParam<const SkillTree*> {};

// Since a prerequisite must stand in a strictly lower row level, no chain of prerequisites can
// lead back to its own start, and two skills of one row can never need each other.
TEST_P(TreeShapeTest, RefusalsNameTheirPrerequisiteOfALowerRowOfTheSameTree) {
    const SkillTree& tree = *GetParam();
    for (const SkillDef& skill : tree.skills) {
        // Fresh for each skill: several skills may share a prerequisite, as Weaken and Iron Maiden
        // both need skill 0, but one skill may not list the same one twice.
        std::set<int> seen;
        for (const Prerequisite& p : skill.prerequisites) {
            // The two range checks are assertions because the number is used as a subscript right
            // after them. A failure ends the test for this tree, so its later skills go unchecked
            // in that run.
            ASSERT_GE(p.skill, 0) << skill.name;
            ASSERT_LT(p.skill, 10) << skill.name;
            const SkillDef& needed = tree.skills[p.skill];
            EXPECT_LT(needed.rowLevel, skill.rowLevel) << skill.name << " needs " << needed.name;
            EXPECT_TRUE(seen.insert(p.skill).second) << skill.name << " names " << needed.name << " twice";
            // Must come before the comparison below, since comparing a std::string with a null
            // character pointer is undefined.
            ASSERT_NE(p.refusal, nullptr) << skill.name;
            // The text is rebuilt from the needed skill's own name. For Golem Mastery, which needs
            // skill 2, it must end in "skill point in Clay Golem". Renaming a skill therefore
            // means changing the refusals of its dependents as well.
            EXPECT_EQ(std::string(kRefusalPrefix) + needed.name, p.refusal) << skill.name;
        }
    }
}

TEST_P(TreeShapeTest, RowsAreTheSixRowLevelsAndPicturesStandInTheirRow) {
    const SkillTree& tree = *GetParam();
    // Relies on the tree codes starting with the class name; there is no separate class field used
    // here.
    const bool amazon = std::string_view(tree.code).starts_with("Amazon");
    for (const SkillDef& skill : tree.skills) {
        // Stops on an unknown row level, because -1 would otherwise be compared with the picture
        // tops below.
        ASSERT_NE(rowTop(skill.rowLevel), -1) << skill.name << " row " << skill.rowLevel;
        // Row 18 of the Amazon trees has two accepted tops, 2835 and 2850. Penetrate stands at
        // 2835 while Ice Arrow stands at 2850. Which skill has which is fixed by AmazonPlaceTest;
        // here either one passes.
        if (amazon && skill.rowLevel == 18)
            EXPECT_TRUE(skill.pictureTop == 2835 || skill.pictureTop == 2850) << skill.name;
        else
            EXPECT_EQ(rowTop(skill.rowLevel), skill.pictureTop) << skill.name;
    }
    // Skills are listed row by row, so the index order never climbs back up.
    for (int i = 1; i < 10; ++i) EXPECT_LE(tree.skills[i - 1].rowLevel, tree.skills[i].rowLevel) << tree.skills[i].name;
}

// Refusal texts point to a skill by name alone, so two skills of one tree with the same name would
// make them ambiguous. Names are not compared across trees.
TEST_P(TreeShapeTest, NamesAreUniqueWithinTheTree) {
    const SkillTree& tree = *GetParam();
    std::set<std::string_view> names;
    for (const SkillDef& skill : tree.skills) EXPECT_TRUE(names.insert(skill.name).second) << skill.name;
}

// The tooltip must have text, while description and hint only have to be non-null. The note is
// left out because it is null for skills that have none; the HoverLines test covers it.
TEST_P(TreeShapeTest, HoverTextsAreSingleLines) {
    const SkillTree& tree = *GetParam();
    for (const SkillDef& skill : tree.skills) {
        for (const char* text : {skill.tooltip, skill.description, skill.hint}) {
            // Building a string_view from a null pointer is undefined, so this has to stop the
            // test before the next line does that.
            ASSERT_NE(text, nullptr) << skill.name;
            EXPECT_EQ(std::string_view(text).find_first_of("\r\n"), std::string_view::npos) << skill.name;
        }
        EXPECT_FALSE(std::string_view(skill.tooltip).empty()) << skill.name;
    }
}

INSTANTIATE_TEST_SUITE_P(AllTrees, TreeShapeTest, ::testing::ValuesIn(allTrees()),
                         [](const ::testing::TestParamInfo<const SkillTree*>& info) {
                             // Names the test instances after the tree code, so a failure reads
                             // NecroSummon rather than a number. GoogleTest accepts only letters,
                             // digits and underscores here and wants unique names, so a new tree
                             // code has to keep to that.
                             return std::string(info.param->code);
                         });

// ---------------------------------------------------------------- places

bool overlaps(int l1, int t1, int w1, int h1, int l2, int t2, int w2, int h2) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap. Pictures
    // at x 1575 and 2400 are clear of each other: the first ends at 1575 + 540 = 2115.
    return l1 < l2 + w2 && l2 < l1 + w1 && t1 < t2 + h2 && t2 < t1 + h1;
}

TEST(SkillPlaces, NoTwoPicturesOfAClassWindowOverlap) {
    // The classes are checked separately because they reuse the same places: Skeleton Mastery and
    // Jab both stand at 1575, 390. Within one class the three trees share a window, so their
    // pictures are pooled before comparing.
    for (const Trees& window : {necroTrees(), amazonTrees()}) {
        std::vector<const SkillDef*> pictures;
        for (const SkillTree* t : window)
            for (const SkillDef& s : t->skills) pictures.push_back(&s);
        // Starting j after i visits each pair once and never compares a picture with itself, which
        // would count as an overlap.
        for (size_t i = 0; i < pictures.size(); ++i)
            for (size_t j = i + 1; j < pictures.size(); ++j) {
                const SkillDef& a = *pictures[i];
                const SkillDef& b = *pictures[j];
                EXPECT_FALSE(overlaps(a.pictureLeft, a.pictureTop, kPictureWidth, kPictureHeight, b.pictureLeft,
                                      b.pictureTop, kPictureWidth, kPictureHeight))
                    << a.name << " and " << b.name;
            }
    }
}

TEST(SkillPlaces, PicturesStayInsideTheirTreeColumn) {
    // Line1 at x 4125 and Line2 at x 6915 part the columns; the side panel starts at 9540.
    const int bounds[4] = {0, 4125, 6915, 9540};
    // A tree's number selects its borders: tree 2 lies between bounds[1] = 4125 and bounds[2] =
    // 6915. The number must be 1 to 3 for the subscripts to be valid, which TreeIdentityTest
    // checks.
    for (const SkillTree* t : allTrees())
        for (const SkillDef& s : t->skills) {
            EXPECT_GT(s.pictureLeft, bounds[t->treeNumber - 1]) << s.name;
            EXPECT_LT(s.pictureLeft + kPictureWidth, bounds[t->treeNumber]) << s.name;
            // Leaves 225 for the points label and, unlike the pictures, lets it end exactly on the
            // border. The right sub-column of the curse tree needs this: 8745 + 570 + 225 = 9540.
            EXPECT_LE(s.labelLeft + 225, bounds[t->treeNumber]) << s.name;
        }
}

// The Necromancer grid: sub-column lefts per tree, and which index stands where.
TEST(NecromancerPlaces, PicturesFollowTheGridAndLabelsSitBesideThem) {
    struct Column {
        const SkillTree& tree;
        // Left edges of the three sub-columns, from left to right, named by the letters A, B and C
        // in the string below.
        int a, b, c;
        const char* columns;  // sub-column of each index 0..9
    };
    // clang-format off
    const Column columns[] = {
        {necroSummonTree(), 1575, 2400, 3210, "ACBACBABBC"},
        {necroBonePoisonTree(), 4365, 5205, 6060, "BCABCABCAB"},
        {necroCurseTree(), 7185, 7935, 8745, "BACBCABACB"},
    };
    // clang-format on
    for (const Column& col : columns) {
        for (int i = 0; i < 10; ++i) {
            const SkillDef& s = col.tree.skills[i];
            // A letter other than A or B counts as C. In the bone tree, index 3 has the letter B
            // and so is expected at 5205.
            int left = col.columns[i] == 'A' ? col.a : col.columns[i] == 'B' ? col.b : col.c;
            // Both skills carry the letter B, which would give 7935, but they stand 15 further
            // right. The override comes after the letter lookup so that it wins.
            if (&col.tree == &necroCurseTree() && (i == 0 || i == 9)) left = 7950;  // single in its row
            // Poison Nova also stands 15 to the right of its sub-column, at 4380 instead of 4365.
            if (&col.tree == &necroBonePoisonTree() && i == 8) left = 4380;
            EXPECT_EQ(left, s.pictureLeft) << s.name;
            // The label is tied to the picture by a fixed offset of 570 across and 375 down
            // throughout the Necromancer trees. Moving a picture therefore means moving its label
            // by the same amount.
            EXPECT_EQ(s.pictureLeft + 570, s.labelLeft) << s.name;
            EXPECT_EQ(s.pictureTop + 375, s.labelTop) << s.name;
        }
    }
    // One skill spelled out in absolute numbers, as an anchor for the relative checks above: 1575
    // + 570 = 2145 and 390 + 375 = 765.
    const SkillDef& mastery = necroSummonTree().skills[0];
    EXPECT_EQ(1575, mastery.pictureLeft);
    EXPECT_EQ(390, mastery.pictureTop);
    EXPECT_EQ(2145, mastery.labelLeft);
    EXPECT_EQ(765, mastery.labelTop);
}

struct Place {
    std::string_view tree;
    int index;
    // Label positions are written out because the Amazon offsets vary. Jab's label is 570 right
    // and 375 down from its picture, Power Strike's only 540 and 330.
    int pictureLeft, pictureTop, labelLeft, labelTop;
};

void PrintTo(const Place& p, std::ostream* os) { *os << p.tree << " " << p.index; }

class AmazonPlaceTest : public ::testing::TestWithParam<Place> {};

// Pins absolute coordinates, so a picture and its label are checked independently. The general
// rules on overlap and columns are tested apart from this and would not notice a small shift.
TEST_P(AmazonPlaceTest, PictureAndPointsLabelWhereTheWindowPutsThem) {
    const Place& want = GetParam();
    const SkillDef& s = treeByCode(want.tree).skills[want.index];
    EXPECT_EQ(want.pictureLeft, s.pictureLeft);
    EXPECT_EQ(want.pictureTop, s.pictureTop);
    EXPECT_EQ(want.labelLeft, s.labelLeft);
    EXPECT_EQ(want.labelTop, s.labelTop);
}

INSTANTIATE_TEST_SUITE_P(
    AllSkills, AmazonPlaceTest,
    ::testing::Values(Place{"AmazonJS", 0, 1575, 390, 2145, 765}, Place{"AmazonJS", 1, 2400, 1200, 2940, 1530},
                      Place{"AmazonJS", 2, 3210, 1200, 3765, 1545}, Place{"AmazonJS", 3, 1575, 2010, 2145, 2340},
                      Place{"AmazonJS", 4, 3210, 2010, 3765, 2340}, Place{"AmazonJS", 5, 2400, 2850, 2970, 3195},
                      Place{"AmazonJS", 6, 3210, 2850, 3780, 3195}, Place{"AmazonJS", 7, 1575, 3705, 2145, 4050},
                      Place{"AmazonJS", 8, 2400, 4530, 2940, 4875}, Place{"AmazonJS", 9, 3210, 4530, 3765, 4875},
                      Place{"AmazonPM", 0, 4365, 390, 4920, 765}, Place{"AmazonPM", 1, 6060, 390, 6600, 720},
                      Place{"AmazonPM", 2, 5205, 1200, 5775, 1545}, Place{"AmazonPM", 3, 4365, 2010, 4920, 2325},
                      Place{"AmazonPM", 4, 5205, 2010, 5775, 2325}, Place{"AmazonPM", 5, 6060, 2835, 6600, 3225},
                      Place{"AmazonPM", 6, 4380, 3705, 4920, 4080}, Place{"AmazonPM", 7, 5205, 3705, 5775, 4080},
                      Place{"AmazonPM", 8, 4380, 4530, 4920, 4860}, Place{"AmazonPM", 9, 6060, 4530, 6600, 4875},
                      Place{"AmazonBC", 0, 7950, 390, 8490, 735}, Place{"AmazonBC", 1, 8745, 390, 9285, 690},
                      Place{"AmazonBC", 2, 7185, 1200, 7725, 1530}, Place{"AmazonBC", 3, 7935, 1200, 8475, 1500},
                      Place{"AmazonBC", 4, 8745, 2010, 9300, 2340}, Place{"AmazonBC", 5, 7185, 2850, 7725, 3180},
                      Place{"AmazonBC", 6, 7935, 2850, 8475, 3195}, Place{"AmazonBC", 7, 7950, 3705, 8490, 4020},
                      Place{"AmazonBC", 8, 8745, 3705, 9285, 4020}, Place{"AmazonBC", 9, 7185, 4530, 7725, 4845}));

// ---------------------------------------------------------------- tooltips

struct Tooltip {
    std::string_view tree;
    int index;
    std::string_view text;
};

void PrintTo(const Tooltip& t, std::ostream* os) { *os << t.tree << " " << t.index; }

class TooltipTest : public ::testing::TestWithParam<Tooltip> {};

// Compares whole texts, including the final full stop or its absence: Bone Spirit and Dim Vision
// have tooltips without one. Any change of wording in the data needs the same change in this
// table.
TEST_P(TooltipTest, ExactText) {
    const Tooltip& want = GetParam();
    EXPECT_EQ(want.text, treeByCode(want.tree).skills[want.index].tooltip);
}

INSTANTIATE_TEST_SUITE_P(
    AllSkills, TooltipTest,
    ::testing::Values(
        Tooltip{"NecroSummon", 0, "(Passive) Increases skeleton and revived quality."},
        Tooltip{"NecroSummon", 1,
                "Cast on a corpse of a slain monster to raise a skeleton warrior that fights for you."},
        Tooltip{"NecroSummon", 2, "Creates golem to fight for caster."},
        Tooltip{"NecroSummon", 3,
                "(Passive) Adding points to this mastery will improve the foot speed of your golem and increase its "
                "hit points."},
        Tooltip{"NecroSummon", 4, "Reanimates skeletal mage from target corpse."},
        Tooltip{"NecroSummon", 5, "A golem that shares health and damage."},
        Tooltip{"NecroSummon", 6, "(Passive) Summoned monsters gain resistance."},
        Tooltip{"NecroSummon", 7, "Creates a golem from an item."}, Tooltip{"NecroSummon", 8, "Creates a fire golem."},
        Tooltip{"NecroSummon", 9, "Raise a monster that fights for you."},
        Tooltip{"NecroBone", 0, "Fires multiple teeth missiles."},
        Tooltip{"NecroBone", 1, "Create a damage-absorbing bone shell."},
        Tooltip{"NecroBone", 2, "Next dagger attack poisons target."},
        Tooltip{"NecroBone", 3, "Turn a corpse into a bomb."},
        Tooltip{"NecroBone", 4, "Creates an impassable barrier."},
        Tooltip{"NecroBone", 5, "Turn a corpse into a poison gas bomb."},
        Tooltip{"NecroBone", 6, "Cast a bone missile."},
        Tooltip{"NecroBone", 7, "Creates a bone barrier around target."},
        Tooltip{"NecroBone", 8, "Cast an expanding ring of poison."},
        Tooltip{"NecroBone", 9, "A seeking missile of bone"},
        Tooltip{"NecroCurse", 0, "Curse a group of enemies, increasing the non-magic damage they receive."},
        Tooltip{"NecroCurse", 1, "Curse a group of enemies, reducing their vision radius"},
        Tooltip{"NecroCurse", 2, "Curse a group of enemies, reducing their ability to do damage."},
        Tooltip{"NecroCurse", 3, "Curse a group of enemies, causing them to harm themselves when harming others."},
        Tooltip{"NecroCurse", 4, "Afflicted runs away in terror."},
        Tooltip{"NecroCurse", 5, "Afflicted attack random targets."},
        Tooltip{"NecroCurse", 6, "Afflicted returns life to attacker."},
        Tooltip{"NecroCurse", 7, "Afflicted becomes universal target."},
        Tooltip{"NecroCurse", 8, "Weakens the joints of afflicted."},
        Tooltip{"NecroCurse", 9, "Lowers the afflicted resistance to magic."},
        Tooltip{"AmazonJS", 0, "Attack with multiple rapid thrusts using a javelin or spear weapon."},
        Tooltip{"AmazonJS", 1, "Adds lightning damage to javelin and spear weapon attacks."},
        Tooltip{"AmazonJS", 2, "Throws a javelin enhanced by poison, which leaves a trail of poison clouds."},
        Tooltip{"AmazonJS", 3, "More damage, hard on weapon."},
        Tooltip{"AmazonJS", 4, "Magically converts your javelin into a bolt of lightning."},
        Tooltip{"AmazonJS", 5, "Lightning hit releases charged bolts."},
        Tooltip{"AmazonJS", 6, "Throw a poison-trailing javelin."},
        Tooltip{"AmazonJS", 7, "Attack all adjacent targets."},
        Tooltip{"AmazonJS", 8, "Lightning hit releases chain lightning."},
        Tooltip{"AmazonJS", 9, "Creates a Lightning Fury."},
        Tooltip{"AmazonPM", 0, "Lights up nearby enemy monsters making it easier for you & party members to hit."},
        Tooltip{"AmazonPM", 1, "(Passive) A chance that your attacks will do double damage."},
        Tooltip{"AmazonPM", 2, "A chance that you will dodge a melee attack when standing or attacking."},
        Tooltip{"AmazonPM", 3, "Slows the ranged attacks of nearby enemies and makes them easier targets."},
        Tooltip{"AmazonPM", 4, "A chance that you will elude a missile attack when standing or attacking."},
        Tooltip{"AmazonPM", 5,
                "(Passive) This skill will increase % chance to hit with ranged attacks such as Javelin and bow "
                "skills."},
        Tooltip{"AmazonPM", 6, "Create a duplicate decoy."}, Tooltip{"AmazonPM", 7, "(Passive) Dodge when moving."},
        Tooltip{"AmazonPM", 8, "Summons powerful Valkyrie ally."},
        Tooltip{"AmazonPM", 9, "(Passive) Chance a missile will continue."},
        Tooltip{"AmazonBC", 0, "Shoots a free magic arrow or bolt that does extra damage."},
        Tooltip{"AmazonBC", 1, "Magically enhances your arrows or bolts with fire."},
        Tooltip{"AmazonBC", 2,
                "Magically enhances your arrows or bolts by adding cold damage and a slowing effect to half of "
                "your regular arrow damage."},
        Tooltip{"AmazonBC", 3, "Magically splits one arrow or bolt into many."},
        Tooltip{"AmazonBC", 4, "Shoot an arrow or bolt that explodes on contact, damaging all enemies nearby."},
        Tooltip{"AmazonBC", 5, "Shoot an arrow that freezes the target."},
        Tooltip{"AmazonBC", 6, "Smart arrows and bolts."}, Tooltip{"AmazonBC", 7, "Shoot at multiple targets."},
        Tooltip{"AmazonBC", 8, "Shoot an immolating arrow."},
        Tooltip{"AmazonBC", 9, "Turns monsters into ice sculptures."}));

// ---------------------------------------------------------- descriptions

TEST(NecromancerDescriptions, TheTwoFixedTexts) {
    // Bone Spear shows the usual form of a description: the tooltip in single quotes without its
    // full stop, then ". " and the commentary.
    EXPECT_STREQ(
        "'Cast a bone missile'. A projectile attack propelling a bone missile which passes through multiple enemies "
        "inflicting physical damage.",
        necroBonePoisonTree().skills[6].description);
    // Golem Mastery repeats its tooltip as its description. The tests below recognise this case by
    // comparing the two texts, not by index.
    const SkillDef& mastery = necroSummonTree().skills[3];
    EXPECT_STREQ(mastery.tooltip, mastery.description);
}

// The summary in single quotes that opens a description, or empty when the
// description does not open with one.
std::string_view quotedSummary(std::string_view text) {
    // Ten characters, counting the blank after the bracket. Text with "(Passive)" directly
    // followed by a quote, as the Amazon descriptions have it, is not stripped and gives an empty
    // result, so this helper suits only the Necromancer texts.
    if (text.starts_with("(Passive) ")) text.remove_prefix(10);
    if (!text.starts_with('\'')) return {};
    // The summary ends at a quote followed by a full stop and a blank, so an apostrophe inside a
    // word does not end it. A description that stops right after the full stop has no such mark
    // and counts as having no summary.
    const size_t close = text.find("'. ", 1);
    if (close == std::string_view::npos) return {};
    // The result is a view into the argument and lives only as long as that text. For 'Cast a bone
    // missile'. the closing quote is at position 20, so 19 characters are taken from position 1.
    return text.substr(1, close - 1);
}

TEST(NecromancerDescriptions, OneParagraphOpeningWithTheSummary) {
    for (const SkillTree* tree : necroTrees())
        for (const SkillDef& s : tree->skills) {
            const std::string_view text = s.description;
            const std::string_view tip = s.tooltip;
            // Length limits catch a text that was cut short or run together with another one. They
            // are wide enough to cover Golem Mastery, whose description is just its tooltip.
            EXPECT_GE(text.size(), 75u) << s.name;
            EXPECT_LE(text.size(), 610u) << s.name;
            EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos) << s.name;
            // The passive mark must be in both texts or in neither, so a skill cannot be called
            // passive in one place only.
            EXPECT_EQ(tip.starts_with("(Passive) "), text.starts_with("(Passive) ")) << s.name;
            EXPECT_GE(tip.size(), 20u) << s.name;
            EXPECT_LE(tip.size(), 110u) << s.name;
            if (text == tip) continue;  // Golem Mastery is described by its tooltip alone
            const std::string_view summary = quotedSummary(text);
            EXPECT_FALSE(summary.empty()) << s.name;
            // A quote inside the summary means that the search ran past the real closing quote,
            // for instance because the full stop after it is missing, and ended at a later one.
            EXPECT_EQ(summary.find('\''), std::string_view::npos) << s.name;
            // Commentary follows the summary.
            EXPECT_GT(text.size(), summary.size() + 20) << s.name;
        }
}

TEST(NecromancerDescriptions, SummariesFollowTheTooltipsExceptWhereTheyDiffer) {
    // These two must differ from their tooltips. If one were brought into line with its tooltip,
    // the test would fail until the name is taken off this list.
    const std::set<std::string_view> ownWording = {"Bone Wall", "Lower Resist"};
    for (const SkillTree* tree : necroTrees())
        for (const SkillDef& s : tree->skills) {
            if (std::string_view(s.description) == s.tooltip) continue;
            // The passive mark and one final full stop are removed so that the tooltip has the
            // form quotedSummary returns. "Creates a fire golem." becomes "Creates a fire golem".
            // A tooltip without a full stop is left as it is.
            std::string_view tip = s.tooltip;
            if (tip.starts_with("(Passive) ")) tip.remove_prefix(10);
            if (tip.ends_with('.')) tip.remove_suffix(1);
            if (ownWording.count(s.name))
                EXPECT_NE(tip, quotedSummary(s.description)) << s.name;
            else
                EXPECT_EQ(tip, quotedSummary(s.description)) << s.name;
        }
}

struct Opening {
    std::string_view tree;
    int index;
    // The exact start of the description with its quotes and punctuation, up to but not including
    // the blank before the commentary.
    std::string_view text;
    size_t length;  // of the whole description
};

void PrintTo(const Opening& o, std::ostream* os) { *os << o.tree << " " << o.index; }

class AmazonDescriptionTest : public ::testing::TestWithParam<Opening> {};

// Unlike the tooltips, the commentary is not compared word for word. It is held only by its
// opening, its approximate length and the absence of line breaks.
TEST_P(AmazonDescriptionTest, OpensWithTheGameTextAndRunsToAboutItsLength) {
    const Opening& want = GetParam();
    const SkillDef& s = treeByCode(want.tree).skills[want.index];
    const std::string_view text = s.description;
    EXPECT_TRUE(text.starts_with(want.text)) << s.name << ": " << text;
    // The tolerance is 5 percent of the expected length. For Jab, 536 gives 26.8, so 510 to 562
    // characters pass; for Penetrate, 102 gives 5.1, so 97 to 107 pass.
    EXPECT_NEAR(double(want.length), double(text.size()), want.length * 0.05) << s.name;
    EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos) << s.name;
    // Skips Penetrate, which has no commentary, and also keeps the subscript below inside the text
    // when a description is too short.
    if (text.size() > want.text.size()) {
        // The commentary starts after a blank and is a paragraph of its own.
        EXPECT_EQ(' ', text[want.text.size()]) << s.name;
        // One of the extra characters is the blank, so at least 20 characters of commentary must
        // follow it.
        EXPECT_GT(text.size(), want.text.size() + 20) << s.name;
    }
}

// Punctuation is part of the match and differs between entries. Charged Strike opens with two
// quotes, Guided Arrow has its full stop inside the quotes, Inner Sight has none before the blank,
// and "(Passive)" is mostly followed by the quote without a blank. Evening these out in the data
// alone makes the tests fail.
INSTANTIATE_TEST_SUITE_P(
    AllSkills, AmazonDescriptionTest,
    ::testing::Values(
        Opening{"AmazonJS", 0, "'Attack with multiple rapid thrusts using a javelin or spear weapon'.", 536},
        Opening{"AmazonJS", 1, "'Adds lightning damage to javelin and spear weapon attacks'.", 274},
        Opening{"AmazonJS", 2, "'Throws a javelin enhanced by poison, which leaves a trail of poison clouds'.", 415},
        Opening{"AmazonJS", 3, "'Increases attack damage but rapidly degrades the weapon'.", 207},
        Opening{"AmazonJS", 4, "'Magically converts your javelin into a bolt of lightning'.", 166},
        Opening{"AmazonJS", 5, "''Lightning hit releases charged bolts'.", 131},
        Opening{"AmazonJS", 6, "'Throw a poison-trailing javelin'.", 178},
        Opening{"AmazonJS", 7, "'Attack all adjacent targets'.", 206},
        Opening{"AmazonJS", 8, "'Lightning hit releases chain lightning'.", 338},
        Opening{"AmazonJS", 9, "'Creates a Lightning Fury'.", 232},
        Opening{"AmazonPM", 0, "'Lights up nearby enemy monsters making it easier for you & party members to hit'",
                207},
        Opening{"AmazonPM", 1, "(Passive)'A chance that your attacks will do double damage'.", 160},
        Opening{"AmazonPM", 2, "(Passive)'A chance that you will dodge a melee attack when standing or attacking'.",
                221},
        Opening{"AmazonPM", 3, "'Slows the ranged attacks of nearby enemies and makes them easier targets'.", 381},
        Opening{"AmazonPM", 4, "(Passive)'A chance that you will elude a missile attack when standing or attacking'.",
                252},
        Opening{"AmazonPM", 5,
                "(Passive) This skill will increase % chance to hit with ranged attacks such as Javelin and bow "
                "skills.",
                102},
        Opening{"AmazonPM", 6, "'Create a duplicate decoy'.", 253},
        Opening{"AmazonPM", 7, "(Passive)'Dodge when moving'.", 209},
        Opening{"AmazonPM", 8, "'Summons powerful Valkyrie ally'.", 346},
        Opening{"AmazonPM", 9, "(Passive)'Chance a missile will continue'.", 285},
        Opening{"AmazonBC", 0, "'Shoots a free magic arrow or bolt that does extra damage'.", 479},
        Opening{"AmazonBC", 1, "'Magically enhances your arrows or bolts with fire'.", 493},
        Opening{"AmazonBC", 2,
                "'Magically enhances your arrows or bolts by adding cold damage and a slowing effect to half of "
                "your regular arrow damage'.",
                254},
        Opening{"AmazonBC", 3, "'Magically splits one arrow or bolt into many'.", 482},
        Opening{"AmazonBC", 4, "'Shoot an arrow or bolt that explodes on contact, damaging all enemies nearby'.", 403},
        Opening{"AmazonBC", 5, "'Shoot an arrow that freezes the target'.", 244},
        Opening{"AmazonBC", 6, "'Smart arrows and bolts.'", 213},
        Opening{"AmazonBC", 7, "'Shoot at multiple targets'.", 368},
        Opening{"AmazonBC", 8, "'Shoot an immolating arrow'.", 268},
        Opening{"AmazonBC", 9, "'Turns monsters into ice sculptures'.", 300}));

TEST(AmazonDescriptions, PenetrateIsItsTooltipAlone) {
    // The prefix and length checks above would let a few extra characters through; this comparison
    // does not.
    const SkillDef& penetrate = amazonPMTree().skills[5];
    EXPECT_STREQ(penetrate.tooltip, penetrate.description);
}

// A trailing blank is easily lost when the data is edited, and the length tolerance of
// AmazonDescriptionTest would not notice it. Exactly one is required: two also fail.
TEST(AmazonDescriptions, ValkyrieAndMultiShotEndWithABlank) {
    for (const SkillDef* s : {&amazonPMTree().skills[8], &amazonBCTree().skills[3]}) {
        const std::string_view text = s->description;
        EXPECT_TRUE(text.ends_with(' ')) << s->name;
        EXPECT_FALSE(text.ends_with("  ")) << s->name;
    }
}

// ------------------------------------------------------ note and hint lines

TEST(HoverLines, OnlyMultiShotHasANoteAndOnlyPierceItsOwnHint) {
    for (const SkillTree* tree : allTrees())
        for (const SkillDef& s : tree->skills) {
            // The skill is recognised by its address in the table, not by its name, so reordering
            // the skills would move the exception to another skill.
            const bool multiShot = tree == &amazonBCTree() && &s == &tree->skills[3];
            const bool pierce = tree == &amazonPMTree() && &s == &tree->skills[9];
            // A skill without a note must have a null pointer here; an empty string would fail.
            // The note itself is compared exactly, with the two blanks between its sentences.
            if (multiShot)
                EXPECT_STREQ("NOTE: Only one arrow will hit a single target.  No 6 arrows at a single monster kill.",
                             s.note);
            else
                EXPECT_EQ(nullptr, s.note) << s.name;
            // Pierce's hint differs from the common one only by a blank at the end, so trimming it
            // would fail this test.
            if (pierce)
                EXPECT_STREQ("Right click for reserve options and skill stats. ", s.hint);
            else
                EXPECT_STREQ("Right click for reserve options and skill stats.", s.hint) << s.name;
        }
}

// ---------------------------------------------------------------- connectors

using LineKey = std::pair<std::string, int>;

// An index below zero marks a control that is not part of a control array and gives the bare name,
// such as Line1. Members of an array show their index, as in Line7(2).
std::string keyText(const LineKey& k) {
    return k.second < 0 ? k.first : k.first + "(" + std::to_string(k.second) + ")";
}

// Names are compared as text, since the pointers of equal names may differ. The end points are
// compared in order, so the same line drawn from the other end counts as a different one.
bool sameLine(const ConnectorLine& a, const ConnectorLine& b) {
    return std::string_view(a.name) == b.name && a.index == b.index && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 &&
           a.y2 == b.y2;
}

// Width and height count too, so a mark of the right name at the right place but of another size
// is not a match.
bool sameMark(const ConnectorMark& a, const ConnectorMark& b) {
    return std::string_view(a.name) == b.name && a.index == b.index && a.left == b.left && a.top == b.top &&
           a.width == b.width && a.height == b.height;
}

// Overloaded for lines and marks so that expectSameSet can print either kind in its failure
// messages.
std::string describe(const ConnectorLine& l) {
    return keyText({l.name, l.index}) + " " + std::to_string(l.x1) + "," + std::to_string(l.y1) + " to " +
           std::to_string(l.x2) + "," + std::to_string(l.y2);
}

std::string describe(const ConnectorMark& m) {
    return keyText({m.name, m.index}) + " " + std::to_string(m.left) + "," + std::to_string(m.top) + " " +
           std::to_string(m.width) + "x" + std::to_string(m.height);
}

// Compares without regard to order, looking from both sides so that a message can say whether an
// entry is missing or unexpected. The comparison is passed in, so the element type needs no
// equality operator of its own.
template <typename T>
void expectSameSet(const std::vector<T>& want, const std::vector<T>& got, bool (*same)(const T&, const T&)) {
    for (const T& w : want)
        EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const T& g) { return same(w, g); }))
            << "missing " << describe(w);
    for (const T& g : got)
        EXPECT_TRUE(std::any_of(want.begin(), want.end(), [&](const T& w) { return same(w, g); }))
            << "unexpected " << describe(g);
    // Catches an entry that was added a second time: both searches would still find a partner for
    // it, but the counts would differ.
    EXPECT_EQ(want.size(), got.size());
}

// The two column separators start above the top edge here, at y -420 and -210, while the
// Necromancer's start at 0. Line7 is an array of three, so its index is needed to tell the members
// apart.
TEST(AmazonConnectors, LinesAsTheWindowDrawsThem) {
    // clang-format off
    const std::vector<ConnectorLine> want = {
        {"Line1", -1, 4125, -420, 4125, 5145}, {"Line2", -1, 6915, -210, 6915, 5145},
        {"Line6", -1, 1860, 765, 1860, 3570},  {"Line3", -1, 1860, 1095, 2580, 1560},
        {"Line5", -1, 2685, 1485, 2685, 4860}, {"Line7", 0, 2685, 2625, 3195, 2295},
        {"Line4", -1, 3480, 1365, 3480, 4830}, {"Line9", -1, 4665, 630, 4650, 4500},
        {"Line10", -1, 5490, 1425, 5490, 4140}, {"Line12", -1, 4890, 4785, 5475, 4200},
        {"Line8", -1, 6345, 675, 6345, 4800},  {"Line14", -1, 7470, 1650, 7455, 4770},
        {"Line7", 1, 7485, 2070, 8235, 2520},  {"Line13", -1, 8235, 855, 8235, 4020},
        {"Line7", 2, 8280, 2070, 9075, 2415},  {"Line15", -1, 9015, 885, 9015, 4065},
    };
    // clang-format on
    expectSameSet(want, amazonConnectorLines(), sameLine);
}

// The entries give only name, index and position. Width and height take whatever ConnectorMark
// supplies for omitted members, and sameMark compares those as well, so changing that default
// affects both sides.
TEST(AmazonConnectors, MarksAsTheWindowDrawsThem) {
    // clang-format off
    const std::vector<ConnectorMark> want = {
        {"Image7", -1, 1665, 1740},  {"Image8", -1, 1665, 3435}, {"Image5", -1, 2490, 2595},
        {"Image4", -1, 2490, 3435},  {"Image6", -1, 2490, 4275}, {"Image2", -1, 3285, 1770},
        {"Image3", 7, 3285, 2595},   {"Image3", 0, 3270, 4260},  {"Image3", 4, 4470, 1740},
        {"Image3", 6, 4455, 3450},   {"Image3", 5, 4455, 4260},  {"Image9", 0, 5295, 1740},
        {"Image3", 3, 5295, 3420},   {"Image3", 1, 6150, 2565},  {"Image3", 2, 6150, 4260},
        {"Image9", 1, 7275, 2580},   {"Image9", 4, 7260, 4245},  {"Image9", 6, 8040, 915},
        {"Image9", 3, 8025, 2580},   {"Image9", 5, 8040, 3450},  {"Image9", 8, 8820, 930},
        {"Image9", 2, 8820, 1755},   {"Image9", 7, 8835, 3435},
    };
    // clang-format on
    expectSameSet(want, amazonConnectorMarks(), sameMark);
}

TEST(NecromancerConnectors, UseTheWindowsControlNamesOnce) {
    std::set<LineKey> wantLines = {{"Line1", -1}, {"Line2", -1}, {"Line7", 0}, {"Line7", 1}, {"Line7", 2}};
    // 7 is left out because Line7 is an array whose three members are already in the set. Together
    // this makes 18 lines.
    for (int n : {3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16}) wantLines.insert({"Line" + std::to_string(n), -1});
    std::set<LineKey> gotLines;
    // A set would swallow a repeated key silently, so the result of the insertion is tested here
    // and the comparison of the sets afterwards finds missing or extra names.
    for (const ConnectorLine& l : necromancerConnectorLines())
        EXPECT_TRUE(gotLines.insert({l.name, l.index}).second) << keyText({l.name, l.index}) << " twice";
    EXPECT_EQ(wantLines, gotLines);

    std::set<LineKey> wantMarks = {{"Image1", -1}, {"Image2", -1}, {"Image10", -1}};
    // Image3 and Image9 are arrays with 6 and 9 members. With the 8 single images this makes 23
    // marks.
    for (int i = 0; i <= 5; ++i) wantMarks.insert({"Image3", i});
    for (int n = 4; n <= 8; ++n) wantMarks.insert({"Image" + std::to_string(n), -1});
    for (int i = 0; i <= 8; ++i) wantMarks.insert({"Image9", i});
    std::set<LineKey> gotMarks;
    for (const ConnectorMark& m : necromancerConnectorMarks()) {
        EXPECT_TRUE(gotMarks.insert({m.name, m.index}).second) << keyText({m.name, m.index}) << " twice";
        // Width and height must belong together: 345 by 375 or 315 by 315. A mix such as 345 by
        // 315 fails.
        EXPECT_TRUE((m.width == 345 && m.height == 375) || (m.width == 315 && m.height == 315)) << describe(m);
    }
    EXPECT_EQ(wantMarks, gotMarks);
}

TEST(NecromancerConnectors, ColumnSeparatorsFromTheTopEdge) {
    // Keyed by name without the index, and emplace keeps the first entry of a name, so the members
    // of Line7 collapse into one. That does no harm because only the two separators are read.
    std::map<std::string, ConnectorLine> byName;
    for (const ConnectorLine& l : necromancerConnectorLines()) byName.emplace(l.name, l);
    // Ends the test when a separator is absent, since at() would throw for it.
    ASSERT_TRUE(byName.count("Line1") && byName.count("Line2"));
    EXPECT_TRUE(sameLine({"Line1", -1, 4125, 0, 4125, 5145}, byName.at("Line1")));
    EXPECT_TRUE(sameLine({"Line2", -1, 6915, 0, 6915, 5145}, byName.at("Line2")));
}

// Geometry of the prerequisite drawing, checked against the trees themselves.
struct Rect {
    int left, top, right, bottom;
    // The edges count as inside, unlike in overlaps, so a line that ends exactly on the border of
    // a picture or mark reaches it. The arguments are doubles because the sampled points fall
    // between whole coordinates.
    bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

bool segmentTouches(const ConnectorLine& l, const Rect& r) {
    const int steps = std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1)) / 5 + 1;
    for (int i = 0; i <= steps; ++i) {
        // Converted before dividing; whole number division would give 0 for every step but the
        // last.
        const double t = double(i) / steps;
        if (r.contains(l.x1 + (l.x2 - l.x1) * t, l.y1 + (l.y2 - l.y1) * t)) return true;
    }
    return false;
}

// A positive margin widens the rectangle on all four sides, so the width grows by twice that
// amount.
Rect pictureRect(const SkillDef& s, int margin) {
    return {s.pictureLeft - margin, s.pictureTop - margin, s.pictureLeft + kPictureWidth + margin,
            s.pictureTop + kPictureHeight + margin};
}

Rect markRect(const ConnectorMark& m) { return {m.left, m.top, m.left + m.width, m.top + m.height}; }

// The mark standing just above a picture: across its middle, ending in its upper part.
const ConnectorMark* markAbove(const SkillDef& s) {
    // The pointer returned leads into the connector list itself, so it stays valid only because
    // necromancerConnectorMarks() hands out a stored list and not a temporary one. Null means that
    // no mark fits.
    const ConnectorMark* found = nullptr;
    const int middle = s.pictureLeft + kPictureWidth / 2;
    for (const ConnectorMark& m : necromancerConnectorMarks()) {
        const int bottom = m.top + m.height;
        // The mark must cross the vertical middle of the picture and also its top edge, ending
        // less than 277 below it. For a picture at top 1200, a mark 375 high has to start between
        // 826 and 1101.
        if (m.left < middle && middle < m.left + m.width && m.top < s.pictureTop && bottom > s.pictureTop &&
            bottom < s.pictureTop + kPictureHeight / 2) {
            // More than one fitting mark is reported but does not stop the search; the last one
            // found is returned.
            EXPECT_EQ(found, nullptr) << "two marks above " << s.name;
            found = &m;
        }
    }
    return found;
}

TEST(NecromancerConnectors, EverySkillThatNeedsAnotherHasAMarkAboveIt) {
    for (const SkillTree* tree : necroTrees())
        for (const SkillDef& s : tree->skills) {
            const ConnectorMark* mark = markAbove(s);
            // Works in both directions: a skill with prerequisites must have a mark, and a skill
            // without any must not have one.
            EXPECT_EQ(!s.prerequisites.empty(), mark != nullptr) << s.name;
        }
    // The reverse check, from the marks to the lines, finds marks left standing on their own. The
    // begin and end iterators come from separate calls, so the function has to return the same
    // list each time.
    for (const ConnectorMark& m : necromancerConnectorMarks())
        EXPECT_TRUE(std::any_of(necromancerConnectorLines().begin(), necromancerConnectorLines().end(),
                                [&](const ConnectorLine& l) { return segmentTouches(l, markRect(m)); }))
            << describe(m) << " sits on no line";
}

// Along each connector line, the skills it reaches (their picture, or the mark
// above them) follow one another only as prerequisite and dependent; and every
// prerequisite is drawn by some line. So no line runs through a skill that it
// does not connect, and no link is missing.
TEST(NecromancerConnectors, LinesConnectExactlyThePrerequisites) {
    constexpr int kMargin = 30;  // a slanted line may start just beside its picture
    // Links found in the drawing, stored as addresses of the upper and the lower skill. They are
    // gathered over all lines and compared with the tree data at the end, because a skill's
    // prerequisites may be drawn by different lines.
    std::set<std::pair<const SkillDef*, const SkillDef*>> drawn;
    for (const ConnectorLine& line : necromancerConnectorLines()) {
        // The column separators connect no skills, so they take no part in the link check.
        if (std::string_view(line.name) == "Line1" || std::string_view(line.name) == "Line2") continue;
        for (const SkillTree* tree : necroTrees()) {
            std::vector<int> reached;
            for (int i = 0; i < 10; ++i) {
                const SkillDef& s = tree->skills[i];
                const ConnectorMark* mark = markAbove(s);
                // A skill counts as reached through its picture or through its mark, because a
                // line may stop at the mark without touching the picture. The null test must come
                // first, as skills without prerequisites have no mark.
                if (segmentTouches(line, pictureRect(s, kMargin)) || (mark && segmentTouches(line, markRect(*mark))))
                    reached.push_back(i);
            }
            // Puts the reached skills in drawing order from top to bottom. Two skills of the same
            // row have no defined order here, but they fail either way, as neither can be the
            // other's prerequisite.
            std::sort(reached.begin(), reached.end(),
                      [&](int a, int b) { return tree->skills[a].pictureTop < tree->skills[b].pictureTop; });
            // Only neighbours are compared. A line reaching skills 2, 5, 7 and 8 of the summon
            // tree gives the links 2 to 5, 5 to 7 and 7 to 8, all of them prerequisites. With
            // fewer than two skills reached there is nothing to check.
            for (size_t k = 1; k < reached.size(); ++k) {
                const SkillDef& upper = tree->skills[reached[k - 1]];
                const SkillDef& lower = tree->skills[reached[k]];
                const bool isLink = std::any_of(lower.prerequisites.begin(), lower.prerequisites.end(),
                                                [&](const Prerequisite& p) { return p.skill == reached[k - 1]; });
                EXPECT_TRUE(isLink) << describe(line) << " joins " << upper.name << " to " << lower.name;
                // False links are kept out of the set, so it holds nothing but real prerequisites
                // that are drawn.
                if (isLink) drawn.insert({&upper, &lower});
            }
        }
    }
    // The other direction: each prerequisite must have been found on some line. Revive needs two
    // entries, one from skill 4 and one from skill 7, and a single line to it is not enough.
    for (const SkillTree* tree : necroTrees())
        for (const SkillDef& s : tree->skills)
            for (const Prerequisite& p : s.prerequisites)
                EXPECT_TRUE(drawn.count({&tree->skills[p.skill], &s}))
                    << "no line from " << tree->skills[p.skill].name << " to " << s.name;
}

// Applies to the Necromancer only; the Amazon separators start at negative heights and would fail
// here.
TEST(NecromancerConnectors, MarksAndLinesStayInTheTreeArea) {
    for (const ConnectorLine& l : necromancerConnectorLines()) {
        // Testing the two ends is enough, since a straight line between two points of a rectangle
        // stays inside it.
        for (int x : {l.x1, l.x2}) {
            EXPECT_GE(x, 1455) << describe(l);
            EXPECT_LE(x, 9540) << describe(l);
        }
        for (int y : {l.y1, l.y2}) {
            EXPECT_GE(y, 0) << describe(l);
            EXPECT_LE(y, 5145) << describe(l);
        }
    }
    for (const ConnectorMark& m : necromancerConnectorMarks()) {
        EXPECT_GE(m.left, 1455) << describe(m);
        // Marks store a size instead of a second corner, so the right and bottom edges are added
        // up before they are compared with the area.
        EXPECT_LE(m.left + m.width, 9540) << describe(m);
        EXPECT_GE(m.top, 0) << describe(m);
        EXPECT_LE(m.top + m.height, 5145) << describe(m);
    }
}

}  // namespace
}  // namespace skw
