// The statistics sheets of the Necromancer and the Amazon: the shape every
// sheet must have, and cells checked against the texts the window must show.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "classes/amazon/amazon_stats.h"
#include "skilltree/necromancer/necromancer_stats.h"

namespace skw {
namespace {

// Checks constant tables of display texts: six trees, ten sheets per tree, four rows per sheet,
// twenty cells per row. The tree table feeds the parameterized shape tests directly, and a lookup
// by code gives the other tests the same sheets. The shape tests walk every sheet, while the
// others compare chosen titles, headers and cells with literals, recompute evenly stepped rows, or
// compare two rows with each other. Skill indexes start at 0, but rows and levels in the case
// tables start at 1 and are shifted on access. The tests only read the sheets, so their order does
// not matter.
struct Tree {
    // Doubles as the lookup key for sheetsOf, the label in failure messages and the suffix of the
    // parameterized test names, so it must be unique and made of letters, digits or underscores.
    const char* code;
    const StatSheets* sheets;
    // Number of rows in use for each of the ten sheets, skill index 0 first.
    const char* rowsInUse;
};

// clang-format off
const Tree kTrees[] = {
    {"NecroCurse", &kNecroCurseStats, "4344334334"},
    {"NecroBone", &kNecroBonePoisonStats, "3242232232"},
    {"NecroSummon", &kNecroSummonStats, "4232241444"},
    {"AmazonJS", &kAmazonJSStats, "3334223344"},
    {"AmazonPM", &kAmazonPMStats, "4114112141"},
    {"AmazonBC", &kAmazonBCStats, "2232232344"},
};
// clang-format on

void PrintTo(const Tree& tree, std::ostream* os) { *os << tree.code; }

// Linear search by text. The result refers to the sheets themselves, not to a copy, so callers may
// keep the reference.
const StatSheets& sheetsOf(std::string_view code) {
    for (const auto& tree : kTrees)
        if (code == tree.code) return *tree.sheets;
    // A misspelled code in a case table ends up here. The failure is non-fatal because
    // googletest's fatal assertions need a function that returns void.
    ADD_FAILURE() << "unknown tree " << code;
    // The caller indexes the result at once, so some valid sheets must come back. The test has
    // already failed by now, and further mismatches for that case are only a consequence.
    return kNecroCurseStats;
}

// The null check must come first, because building a string_view from a null pointer is undefined.
// The match is exact, so an empty header counts as a row in use; sheet 0 of AmazonBC has such a
// row, and its cells must be filled like the others.
bool isNotUsed(const StatRow& row) { return row.header && std::string_view(row.header) == "Not Used"; }

// Holds no state of its own; it only carries the Tree parameter, so each TEST_P body runs once per
// entry of kTrees.
class SheetShape : public ::testing::TestWithParam<Tree> {};

// A failed ASSERT leaves the whole test body, so the remaining sheets of that tree go unchecked in
// that run. A failed EXPECT is recorded and the walk goes on.
TEST_P(SheetShape, EverySheetHasTitleFourRowsAndNotUsedRowsLast) {
    const Tree& tree = GetParam();
    // Lives outside the sheet loop so that it collects the titles of one tree. Equal titles in two
    // different trees are not compared.
    std::set<std::string> titles;
    for (int s = 0; s < 10; ++s) {
        SCOPED_TRACE(testing::Message() << tree.code << " sheet " << s);
        const SkillStatSheet& sheet = (*tree.sheets)[s];
        // Must be fatal, since the next line builds a std::string from the pointer.
        ASSERT_NE(sheet.title, nullptr);
        const std::string title = sheet.title;
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // for a title with this prefix and npos otherwise, without scanning the rest.
        EXPECT_EQ(title.rfind("Current Skill: ", 0), 0u) << title;
        EXPECT_GT(title.size(), std::strlen("Current Skill: ")) << "title names no skill";
        // insert reports false in its second member when the title is already in the set, which is
        // how a sheet copied without changing its title shows up.
        EXPECT_TRUE(titles.insert(title).second) << "title used twice in one tree: " << title;

        int inUse = 0;
        // Once set, it stays set for the rest of the sheet. Headers in the order Damage, Not Used,
        // Mana Cost therefore fail at the third row.
        bool seenNotUsed = false;
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(testing::Message() << "row " << r + 1);
            const StatRow& row = sheet.rows[r];
            ASSERT_NE(row.header, nullptr);
            if (isNotUsed(row)) {
                seenNotUsed = true;
                for (const char* v : row.values) {
                    ASSERT_NE(v, nullptr);
                    // An unused row still needs twenty real, empty strings; null pointers are not
                    // accepted in their place.
                    EXPECT_STREQ(v, "");
                }
            } else {
                EXPECT_FALSE(seenNotUsed) << "a row in use comes after a \"Not Used\" row";
                // Counted even when the row is out of place, so a wrong order and a wrong number
                // of rows are reported separately.
                ++inUse;
                for (int i = 0; i < 20; ++i) {
                    // The separate null check is needed because EXPECT_STRNE treats null and the
                    // empty string as different, so a null cell would pass the next line.
                    ASSERT_NE(row.values[i], nullptr) << "level " << i + 1;
                    EXPECT_STRNE(row.values[i], "") << "empty cell in a row in use, level " << i + 1;
                }
            }
        }
        // Turns the digit character into its number. For NecroBone, "3242232232" at sheet 2 gives
        // '4' - '0' = 4. The string needs one digit for each of the ten sheets.
        EXPECT_EQ(inUse, tree.rowsInUse[s] - '0');
    }
}

// Every cell of a row in use is a whole number (optionally signed), a number
// with one decimal digit, or a range "low- high". Anything else is a slip of
// the keyboard: "2 -4", "2-4", " 12", "1,5".
TEST_P(SheetShape, EveryValueHasADisplayForm) {
    // Static, so the pattern is compiled once rather than for each tree. regex_match demands that
    // the whole text fit, so no anchors are needed and " 12" fails on its leading space. "-33",
    // "+42" and "13.3" take the first branch, "2- 4" the second; the ends of a range can have
    // neither sign nor decimals.
    static const std::regex form(R"(([-+]?[0-9]+(\.[0-9])?)|([0-9]+- [0-9]+))");
    const Tree& tree = GetParam();
    for (int s = 0; s < 10; ++s)
        for (int r = 0; r < 4; ++r) {
            const StatRow& row = (*tree.sheets)[s].rows[r];
            // Cells of unused rows are empty strings, which the pattern would reject.
            if (isNotUsed(row)) continue;
            for (int i = 0; i < 20; ++i)
                EXPECT_TRUE(std::regex_match(row.values[i], form))
                    << tree.code << " sheet " << s << " row " << r + 1 << " level " << i + 1 << ": \"" << row.values[i]
                    << "\"";
        }
}

// The lambda replaces googletest's numeric suffixes with the tree code, giving names such as
// AllTrees/SheetShape.EveryValueHasADisplayForm/NecroBone that can be used in a filter.
INSTANTIATE_TEST_SUITE_P(AllTrees, SheetShape, ::testing::ValuesIn(kTrees),
                         [](const auto& info) { return std::string(info.param.code); });

struct TitleCase {
    const char* tree;
    int skill;
    const char* title;
};

// Ties skill indexes to titles. The shape tests check only prefix and uniqueness, so two swapped
// sheets with equal row counts would pass there; here a swap shows when a listed index is
// involved.
TEST(StatSheets, Titles) {
    // clang-format off
    const TitleCase cases[] = {
        {"NecroCurse", 0, "Current Skill: Amplify Damage"},
        {"NecroCurse", 9, "Current Skill: Lower Resist"},
        {"NecroBone", 0, "Current Skill: Teeth"},
        {"NecroBone", 9, "Current Skill: Bone Spirit"},
        {"NecroSummon", 0, "Current Skill: Skeleton Mastery (Passive)"},
        {"NecroSummon", 3, "Current Skill: Golem Mastery (Passive)"},
        {"NecroSummon", 4, "Current Skill: Skeletal Mage"},
        {"NecroSummon", 6, "Current Skill: Summon Resistance (Passive)"},
        {"AmazonJS", 0, "Current Skill: Jab"},
        {"AmazonJS", 4, "Current Skill: Lightning Bolt"},
        {"AmazonJS", 9, "Current Skill: Lightning Fury"},
        {"AmazonPM", 1, "Current Skill: Critical Strike (Passive)"},
        {"AmazonPM", 3, "Current Skill: Slow Missiles"},
        {"AmazonPM", 6, "Current Skill: Decoy"},
        {"AmazonBC", 0, "Current Skill: Magic Arrow"},
        {"AmazonBC", 3, "Current Skill: Multiple Shot"},
        {"AmazonBC", 7, "Current Skill: Strafe"},
        {"AmazonBC", 8, "Current Skill: Immolation Arrow"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_STREQ(sheetsOf(c.tree)[c.skill].title, c.title) << c.tree << " sheet " << c.skill;
}

// All four headers are given, unused ones included, in display order.
struct HeaderCase {
    const char* tree;
    int skill;
    std::array<const char*, 4> headers;
};

// Headers are compared character by character, including the trailing space in "Mana Cost " on
// sheet 9 of NecroSummon. Changing a header text in the sheets means changing it here too.
TEST(StatSheets, Headers) {
    // clang-format off
    const HeaderCase cases[] = {
        {"NecroCurse", 0, {"Radius (Yards)", "Duration (In Seconds)", "Damage Returned (%)", "Mana Cost"}},
        {"NecroCurse", 7, {"Duration (In Seconds)", "Radius", "Mana Cost", "Not Used"}},
        {"NecroCurse", 6, {"Duration (In Seconds)", "Radius (Yards)", "Attacker Healed % of Attack", "Mana Cost"}},
        {"NecroBone", 0, {"Number of Teeth", "Mana Cost", "Damage", "Not Used"}},
        {"NecroBone", 1, {"Damage Shield", "Mana Cost", "Not Used", "Not Used"}},
        {"NecroSummon", 1, {"Number Of Skeletons", "Mana Cost", "Not Used", "Not Used"}},
        {"NecroSummon", 4, {"Number of Mages", "Mana Cost", "Not Used", "Not Used"}},
        {"NecroSummon", 6, {"Resist All (%)", "Not Used", "Not Used", "Not Used"}},
        {"NecroSummon", 8, {"Damage", "Fire damage Absorbed", "Mana Cost", "Hit Points"}},
        {"NecroSummon", 9, {"Number of Monster", "% of Monsters Health", "Mana Cost ", "Duration (In Seconds)"}},
        {"AmazonJS", 0, {"Attack Rating Bonus", "Damage (%)", "Mana Cost", "Not Used"}},
        {"AmazonJS", 7, {"Attack Rating Bonus (%)", "Damage (%)", "Mana Cost", "Not Used"}},
        {"AmazonJS", 8, {"Lightning Bolt Damage", "Number of Bolts", "Lightning Damage", "Mana Cost"}},
        {"AmazonPM", 3, {"Duration (In Seconds)", "Radius (Yards)", "Enemy Ranged Attacts Slowed (%)", "Mana Cost"}},
        {"AmazonPM", 4, {"Chance to Dodge Missle (%)", "Not Used", "Not Used", "Not Used"}},
        {"AmazonPM", 5, {"Bonus to Attack Rating for Ranged Attacks (%)", "Not Used", "Not Used", "Not Used"}},
        {"AmazonPM", 9, {"Chance missles Pass Through Target (%)", "Not Used", "Not Used", "Not Used"}},
        {"AmazonBC", 0, {"Damage", "", "Not Used", "Not Used"}},
        {"AmazonBC", 8, {"Average Fire Damage", "Fire Duration (In Seconds)", "Explosive Damage", "Mana Cost"}},
        {"AmazonBC", 9, {"Damage", "Duration (In Seconds)", "Radius (Yards)", "Mana Cost"}},
    };
    // clang-format on
    for (const auto& c : cases)
        for (int r = 0; r < 4; ++r)
            EXPECT_STREQ(sheetsOf(c.tree)[c.skill].rows[r].header, c.headers[r])
                << c.tree << " sheet " << c.skill << " row " << r + 1;
}

// Mixes two bases: skill counts from 0, row and level from 1. {"AmazonJS", 0, 2, 7, "+3"} reads
// sheet 0, rows[1], values[6]. UniformRows reuses the type with level set to 0 and never reads it,
// since it loops over all twenty levels itself.
struct CellCase {
    const char* tree;
    int skill;
    int row;    // 1 to 4
    int level;  // 1 to 20
    const char* value;
};

// Compares text, not numbers, so "12.0" and "12" are different. Row and level are reduced by 1 and
// used without a bounds check, so entries must stay within 1 to 4 and 1 to 20.
TEST(StatSheets, Cells) {
    // clang-format off
    const CellCase cases[] = {
        // Curse
        {"NecroCurse", 0, 1, 1, "2.0"},
        {"NecroCurse", 0, 1, 20, "14.6"},
        {"NecroCurse", 0, 2, 20, "65"},
        {"NecroCurse", 2, 3, 1, "-33"},
        {"NecroCurse", 3, 2, 20, "57.6"},
        {"NecroCurse", 8, 1, 1, "2.0"},
        {"NecroCurse", 8, 2, 20, "15.3"},
        {"NecroCurse", 9, 2, 1, "31"},
        {"NecroCurse", 9, 2, 16, "61"},
        {"NecroCurse", 9, 2, 18, "61"},
        {"NecroCurse", 9, 2, 20, "62"},
        // Poison and Bone
        {"NecroBone", 0, 2, 1, "3"},
        {"NecroBone", 0, 2, 2, "3.5"},
        {"NecroBone", 0, 2, 19, "12"},
        {"NecroBone", 0, 2, 20, "12"},
        {"NecroBone", 0, 3, 1, "2- 4"},
        {"NecroBone", 0, 3, 20, "21- 23"},
        {"NecroBone", 2, 1, 20, "168- 217"},
        {"NecroBone", 2, 4, 2, "3.2"},
        {"NecroBone", 3, 2, 1, "2.6"},
        {"NecroBone", 3, 2, 2, "2.6"},
        {"NecroBone", 3, 2, 20, "8.6"},
        {"NecroBone", 4, 1, 3, "29"},
        {"NecroBone", 7, 1, 3, "28"},
        {"NecroBone", 7, 2, 1, "27"},
        {"NecroBone", 7, 2, 13, "3"},
        {"NecroBone", 7, 2, 14, "1"},
        {"NecroBone", 7, 2, 20, "1"},
        {"NecroBone", 9, 1, 20, "324- 334"},
        // Summon
        {"NecroSummon", 0, 1, 1, "7"},
        {"NecroSummon", 0, 4, 20, "40"},
        {"NecroSummon", 2, 2, 1, "2- 5"},
        {"NecroSummon", 2, 2, 20, "15- 38"},
        {"NecroSummon", 3, 2, 14, "30"},
        {"NecroSummon", 5, 1, 10, "24- 66"},
        {"NecroSummon", 5, 1, 11, "27- 72"},
        {"NecroSummon", 6, 1, 15, "62"},
        {"NecroSummon", 6, 1, 16, "64"},
        {"NecroSummon", 7, 1, 1, "0"},
        {"NecroSummon", 7, 1, 2, "150"},
        {"NecroSummon", 7, 1, 20, "420"},
        {"NecroSummon", 9, 1, 20, "20"},
        // Javelin and Spear
        {"AmazonJS", 0, 1, 1, "10"},
        {"AmazonJS", 0, 1, 20, "105"},
        {"AmazonJS", 0, 2, 1, "-15"},
        {"AmazonJS", 0, 2, 5, "-2"},
        {"AmazonJS", 0, 2, 6, "0"},
        {"AmazonJS", 0, 2, 7, "+3"},
        {"AmazonJS", 0, 2, 20, "+42"},
        {"AmazonJS", 0, 3, 1, "2.0"},
        {"AmazonJS", 2, 1, 6, "32- 39"},
        {"AmazonJS", 6, 1, 6, "32- 37"},
        {"AmazonJS", 6, 1, 20, "98- 106"},
        {"AmazonJS", 4, 1, 19, "1- 184"},
        {"AmazonJS", 4, 1, 20, "1- 196"},
        {"AmazonJS", 4, 2, 17, "10.0"},
        {"AmazonJS", 8, 1, 8, "1- 27"},
        {"AmazonJS", 8, 1, 18, "1- 47"},
        {"AmazonJS", 8, 4, 7, "12.0"},
        {"AmazonJS", 8, 4, 8, "12.0"},
        {"AmazonJS", 9, 3, 1, "1- 40"},
        {"AmazonJS", 9, 3, 20, "191- 230"},
        {"AmazonJS", 9, 4, 20, "19.0"},
        // Passive and Magic
        {"AmazonPM", 0, 1, 1, "8"},
        {"AmazonPM", 0, 1, 16, "68"},
        {"AmazonPM", 0, 1, 17, "72"},
        {"AmazonPM", 0, 1, 18, "74"},
        {"AmazonPM", 0, 1, 19, "76"},
        {"AmazonPM", 0, 1, 20, "80"},
        {"AmazonPM", 0, 2, 1, "-46"},
        {"AmazonPM", 0, 2, 13, "-70"},
        {"AmazonPM", 0, 2, 14, "-70"},
        {"AmazonPM", 0, 2, 20, "-73"},
        {"AmazonPM", 3, 1, 5, "36"},
        {"AmazonPM", 3, 2, 5, "13.3"},
        {"AmazonPM", 3, 3, 5, "33"},
        {"AmazonPM", 3, 4, 5, "5"},
        {"AmazonPM", 6, 2, 1, "19"},
        {"AmazonPM", 6, 2, 10, "12"},
        {"AmazonPM", 6, 2, 11, "11.5"},
        {"AmazonPM", 6, 2, 17, "7"},
        {"AmazonPM", 6, 2, 20, "4.7"},
        {"AmazonPM", 8, 1, 7, "721"},
        {"AmazonPM", 8, 1, 8, "785"},
        {"AmazonPM", 8, 1, 12, "1026"},
        {"AmazonPM", 8, 1, 20, "1510"},
        {"AmazonPM", 8, 2, 1, "0"},
        {"AmazonPM", 9, 1, 20, "85"},
        // Bow and Crossbow
        {"AmazonBC", 0, 1, 1, "0"},
        {"AmazonBC", 0, 1, 2, "+1"},
        {"AmazonBC", 0, 1, 20, "+19"},
        {"AmazonBC", 0, 2, 1, "1.5"},
        {"AmazonBC", 0, 2, 12, "0.1"},
        {"AmazonBC", 0, 2, 13, "0"},
        {"AmazonBC", 0, 2, 20, "0"},
        {"AmazonBC", 2, 2, 10, "14.8"},
        {"AmazonBC", 2, 2, 11, "16.0"},
        {"AmazonBC", 2, 2, 12, "17.2"},
        {"AmazonBC", 4, 2, 15, "12.0"},
        {"AmazonBC", 4, 2, 16, "12.0"},
        {"AmazonBC", 4, 2, 17, "13.0"},
        {"AmazonBC", 4, 2, 20, "14.0"},
        {"AmazonBC", 6, 2, 1, "8.0"},
        {"AmazonBC", 6, 2, 8, "6.3"},
        {"AmazonBC", 6, 2, 20, "3.2"},
        {"AmazonBC", 8, 1, 16, "96- 98"},
        {"AmazonBC", 8, 1, 17, "101- 104"},
        {"AmazonBC", 9, 1, 5, "30- 34"},
        {"AmazonBC", 9, 2, 5, "2"},
        {"AmazonBC", 9, 3, 5, "3.3"},
        {"AmazonBC", 9, 4, 5, "13"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_STREQ(sheetsOf(c.tree)[c.skill].rows[c.row - 1].values[c.level - 1], c.value)
            << c.tree << " sheet " << c.skill << " row " << c.row << " level " << c.level;
}

// Rows that hold one text at every level.
TEST(StatSheets, UniformRows) {
    // clang-format off
    const CellCase cases[] = {
        {"NecroCurse", 0, 3, 0, "100"},   {"NecroCurse", 2, 3, 0, "-33"},  {"NecroCurse", 3, 3, 0, "4.6"},
        {"NecroBone", 4, 2, 0, "17"},     {"NecroSummon", 5, 4, 0, "201"}, {"NecroSummon", 7, 2, 0, "7- 19"},
        {"NecroSummon", 9, 2, 0, "200"},  {"NecroSummon", 9, 3, 0, "45"},  {"NecroSummon", 9, 4, 0, "180"},
        {"AmazonJS", 2, 2, 0, "3"},       {"AmazonJS", 3, 3, 0, "300"},    {"AmazonJS", 3, 4, 0, "3"},
        {"AmazonJS", 7, 3, 0, "5"},       {"AmazonPM", 0, 3, 0, "13.3"},   {"AmazonPM", 0, 4, 0, "5"},
        {"AmazonPM", 3, 3, 0, "33"},      {"AmazonBC", 7, 3, 0, "11"},     {"AmazonBC", 9, 2, 0, "2"},
        {"AmazonBC", 9, 3, 0, "3.3"},
    };
    // clang-format on
    for (const auto& c : cases)
        for (int i = 0; i < 20; ++i)
            EXPECT_STREQ(sheetsOf(c.tree)[c.skill].rows[c.row - 1].values[i], c.value)
                << c.tree << " sheet " << c.skill << " row " << c.row << " level " << i + 1;
}

// Rows whose values follow a fixed step: each of the 20 cells is recomputed
// here and compared with the stored text.
enum class Step { Whole, Tenths, Range };

// Describes a row as a start value and a constant step. Only rows that are regular over all twenty
// levels fit; one that flattens out or changes pace belongs in Cells.
struct SteppedRow {
    const char* tree;
    int skill;
    int row;
    Step kind;
    int first;  // Whole: value at level 1; Tenths: tenths at level 1; Range: low end
    // Moves by the same step as the low end, so the width of the range stays constant. The other
    // kinds ignore it, and their entries hold 0.
    int high;   // Range only: high end at level 1
    int step;   // per level, in the unit of `first`
};

// Builds the cell text for a level from 1 to 20. Whole with first 10 and step 5 gives "105" at
// level 20. Positive results carry no plus sign, so rows showing "+3" cannot be described this
// way.
std::string expectedText(const SteppedRow& s, int level) {
    // Level 1 shows the start value unchanged, so the step applies level - 1 times.
    const int n = level - 1;
    switch (s.kind) {
        case Step::Whole: return std::to_string(s.first + s.step * n);
        case Step::Tenths: {
            // Counting in integer tenths avoids floating-point rounding. With first 40 and step
            // 12, level 10 gives 40 + 108 = 148, shown as "14.8". The total must not be negative,
            // because the remainder would then bring its own minus sign after the point.
            const int t = s.first + s.step * n;
            return std::to_string(t / 10) + "." + std::to_string(t % 10);
        }
        // The hyphen is followed by one space and preceded by none, as the sheets write it. With
        // 6, 10 and step 6, level 5 gives "30- 34".
        case Step::Range: return std::to_string(s.first + s.step * n) + "- " + std::to_string(s.high + s.step * n);
    }
    // Reached only if kind matches none of the cases. A new Step without a case would yield empty
    // text, which no filled cell equals, so its rows would fail.
    return {};
}

// EXPECT_EQ compares contents here because expectedText returns a std::string. With two plain char
// pointers it would compare addresses, and EXPECT_STREQ would be needed.
TEST(StatSheets, SteppedRows) {
    // clang-format off
    const SteppedRow rows[] = {
        {"AmazonJS", 0, 1, Step::Whole, 10, 0, 5},   {"AmazonJS", 1, 1, Step::Whole, 10, 0, 5},
        {"AmazonJS", 3, 1, Step::Whole, 25, 0, 7},   {"AmazonJS", 3, 2, Step::Whole, 50, 0, 1},
        {"AmazonJS", 6, 3, Step::Whole, 7, 0, 1},    {"AmazonJS", 7, 1, Step::Whole, 10, 0, 5},
        {"AmazonJS", 7, 2, Step::Whole, 25, 0, 3},   {"AmazonJS", 8, 2, Step::Whole, 2, 0, 1},
        {"AmazonJS", 9, 2, Step::Whole, 2, 0, 1},    {"AmazonPM", 3, 1, Step::Whole, 12, 0, 6},
        {"AmazonPM", 5, 1, Step::Whole, 35, 0, 10},  {"AmazonPM", 6, 1, Step::Whole, 10, 0, 5},
        {"AmazonPM", 8, 2, Step::Whole, 0, 0, 20},   {"AmazonPM", 8, 3, Step::Whole, 0, 0, 5},
        {"AmazonPM", 8, 4, Step::Whole, 25, 0, 4},   {"AmazonBC", 1, 1, Step::Range, 1, 4, 2},
        {"AmazonBC", 2, 1, Step::Whole, 3, 0, 2},    {"AmazonBC", 2, 2, Step::Tenths, 40, 0, 12},
        {"AmazonBC", 3, 1, Step::Whole, 2, 0, 1},    {"AmazonBC", 3, 2, Step::Whole, 4, 0, 1},
        {"AmazonBC", 4, 1, Step::Range, 2, 4, 5},    {"AmazonBC", 5, 1, Step::Range, 6, 10, 4},
        {"AmazonBC", 5, 2, Step::Tenths, 20, 0, 2},  {"AmazonBC", 6, 1, Step::Whole, 0, 0, 5},
        {"AmazonBC", 7, 1, Step::Whole, 5, 0, 2},    {"AmazonBC", 7, 2, Step::Whole, 5, 0, 5},
        {"AmazonBC", 8, 2, Step::Tenths, 46, 0, 10}, {"AmazonBC", 8, 3, Step::Range, 4, 10, 6},
        {"AmazonBC", 8, 4, Step::Whole, 6, 0, 1},    {"AmazonBC", 9, 1, Step::Range, 6, 10, 6},
        {"AmazonBC", 9, 4, Step::Whole, 9, 0, 1},
    };
    // clang-format on
    for (const auto& s : rows)
        for (int level = 1; level <= 20; ++level)
            EXPECT_EQ(sheetsOf(s.tree)[s.skill].rows[s.row - 1].values[level - 1], expectedText(s, level))
                << s.tree << " sheet " << s.skill << " row " << s.row << " level " << level;
}

// Two skills of a tree that share a whole row must show it identically.
TEST(StatSheets, SharedRowsMatch) {
    // Both rows come from the same tree, with skills counted from 0 and rows from 1. The two
    // skills may be the same, as in the NecroSummon entry that compares rows 1 and 3 of sheet 0.
    struct Pair {
        const char* tree;
        int skillA, rowA, skillB, rowB;
    };
    // clang-format off
    const Pair pairs[] = {
        {"AmazonBC", 1, 2, 2, 3},       // Fire Arrow and Cold Arrow mana cost
        {"AmazonPM", 2, 1, 7, 1},       // Dodge and Evade chances
        {"AmazonJS", 0, 3, 1, 3},       // Jab and Power Strike mana cost
        {"AmazonJS", 2, 3, 5, 2},       // Poison Javelin and Charged Strike mana cost
        {"NecroSummon", 0, 1, 0, 3},    // skeleton and monster hit points
        {"NecroCurse", 1, 1, 6, 2},     // Dim Vision and Life Tap radius
    };
    // clang-format on
    for (const auto& p : pairs) {
        const StatRow& a = sheetsOf(p.tree)[p.skillA].rows[p.rowA - 1];
        const StatRow& b = sheetsOf(p.tree)[p.skillB].rows[p.rowB - 1];
        // Only the cells are compared, so the headers may differ. Equality does not show that the
        // values are right: the same mistake in both rows passes here.
        for (int i = 0; i < 20; ++i) EXPECT_STREQ(a.values[i], b.values[i]) << p.tree << " level " << i + 1;
    }
}

}  // namespace
}  // namespace skw
