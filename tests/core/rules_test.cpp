// The character rules that need no window: the row gates, Life, Stamina and
// Mana of the five classes with their starting attributes, the caption
// number helpers and the shared state.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "rules/core/formulas.h"
#include "rules/core/gates.h"
#include "rules/core/misc_state.h"
#include "rules/core/numbers.h"

namespace skw {
namespace {

// ---- Row gates ----

using GateFn = bool (*)();

// Ties a row to its named gate function, so the tests can run over the gates in a loop.
struct Gate {
    int row;
    GateFn fn;
};

// clang-format off
const Gate kGates[] = {
    {6, &CanAddLevel6Skill},   {12, &CanAddLevel12Skill}, {18, &CanAddLevel18Skill},
    {24, &CanAddLevel24Skill}, {30, &CanAddLevel30Skill},
};
// clang-format on

GateFn gateOf(int row) {
    for (const Gate& g : kGates)
        if (g.row == row) return g.fn;
    // Row 1 and unknown rows end here. RowGate calls the result without a check, so a row used in
    // kGateCases must also be in kGates.
    return nullptr;
}

// Builds the expected refusal apart from the rules' own code, so a changed wording there shows up
// as a failure.
std::string notYetOpen(int row) {
    const std::string r = std::to_string(row);
    return "Not available yet, you must be character level " + r + " first (or just getting level " + r + ").";
}

constexpr const char* kCap = "Skill point cap is limited to 1 point per level the skill has been available.";
// A text that no gate gives as a reason. It tells a message left alone from one that was cleared
// or written again.
constexpr const char* kUntouched = "<left as it was>";

// NotOpen and Cap both come back as false from a gate; the message is what tells them apart.
enum class Outcome { Allowed, NotOpen, Cap };

// LevelUps counts levels gained, so the character level is one higher: LevelUps 4 is level 5.
struct GateCase {
    int row;
    int levelUps;
    int clickedPoints;
    bool useReserve;
    Outcome outcome;
};

// GoogleTest finds this by the type of its argument and prints a failing case with it, so it has
// to stay in the namespace of GateCase.
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << "row " << c.row << ", LevelUps " << c.levelUps << ", points " << c.clickedPoints
        << (c.useReserve ? ", reserved point" : ", level point");
}

// Thresholds per row R: not open below LevelUps R-2; a level point needs
// LevelUps+1-points >= R-1, a reserved point >= R.
// clang-format off
const GateCase kGateCases[] = {
    // Character level 4: every row-6 click is too early, whatever the points say.
    {6, 3, 0, false, Outcome::NotOpen},
    {6, 3, 0, true, Outcome::NotOpen},
    {6, 3, -50, false, Outcome::NotOpen},
    {6, 3, -50, true, Outcome::NotOpen},
    {6, 0, 0, false, Outcome::NotOpen},
    // Level 5: a level point makes level 6 and is allowed; a reserved point gains no level.
    {6, 4, 0, false, Outcome::Allowed},
    {6, 4, 0, true, Outcome::Cap},
    {6, 4, 1, false, Outcome::Cap},
    // Level 6: the reserved point is allowed now.
    {6, 5, 0, true, Outcome::Allowed},
    {6, 5, 1, false, Outcome::Allowed},
    {6, 5, 1, true, Outcome::Cap},
    {6, 5, 2, false, Outcome::Cap},
    // Level 11: 6 points may take a seventh by a level point, 7 may not.
    {6, 10, 6, false, Outcome::Allowed},
    {6, 10, 7, false, Outcome::Cap},
    {6, 10, 5, true, Outcome::Allowed},
    {6, 10, 6, true, Outcome::Cap},
    {6, 97, 19, false, Outcome::Allowed},
    {6, 97, 19, true, Outcome::Allowed},
    // Row 12.
    {12, 9, 0, false, Outcome::NotOpen},
    {12, 9, 0, true, Outcome::NotOpen},
    {12, 10, 0, false, Outcome::Allowed},
    {12, 10, 0, true, Outcome::Cap},
    {12, 11, 0, true, Outcome::Allowed},
    {12, 11, 1, false, Outcome::Allowed},
    {12, 11, 2, false, Outcome::Cap},
    {12, 20, 10, false, Outcome::Allowed},
    {12, 20, 11, false, Outcome::Cap},
    {12, 20, 9, true, Outcome::Allowed},
    {12, 20, 10, true, Outcome::Cap},
    // Row 18.
    {18, 15, 0, false, Outcome::NotOpen},
    {18, 16, 0, false, Outcome::Allowed},
    {18, 16, 0, true, Outcome::Cap},
    {18, 17, 0, true, Outcome::Allowed},
    {18, 17, 2, false, Outcome::Cap},
    {18, 30, 14, false, Outcome::Allowed},
    {18, 30, 15, false, Outcome::Cap},
    // Row 24.
    {24, 21, 0, false, Outcome::NotOpen},
    {24, 21, 0, true, Outcome::NotOpen},
    {24, 22, 0, false, Outcome::Allowed},
    {24, 22, 0, true, Outcome::Cap},
    {24, 23, 0, true, Outcome::Allowed},
    {24, 23, 1, true, Outcome::Cap},
    {24, 40, 18, false, Outcome::Allowed},
    {24, 40, 19, false, Outcome::Cap},
    // Row 30: at level 29 a level point is allowed, a reserved point capped.
    {30, 27, 0, false, Outcome::NotOpen},
    {30, 27, 0, true, Outcome::NotOpen},
    {30, 28, 0, false, Outcome::Allowed},
    {30, 28, 0, true, Outcome::Cap},
    {30, 29, 0, true, Outcome::Allowed},
    {30, 29, 1, false, Outcome::Allowed},
    {30, 29, 1, true, Outcome::Cap},
    {30, 29, 2, false, Outcome::Cap},
    {30, 47, 19, false, Outcome::Allowed},
    {30, 47, 19, true, Outcome::Cap},
    {30, 48, 19, true, Outcome::Allowed},
    {30, 97, 19, true, Outcome::Allowed},
};
// clang-format on

class RowGate : public ::testing::TestWithParam<GateCase> {
protected:
    // The gates read the one shared MiscState. Resetting before and after keeps values of other
    // tests out of a case and this case's values out of later tests.
    void SetUp() override { resetMisc(); }
    void TearDown() override { resetMisc(); }
};

// Runs one table row through the named gate, the shared implementation and the rule on plain
// inputs, which must agree. For {6, 10, 7, false} the sum is 10 + 1 - 7 = 4, below the 5 a level
// point needs, so the cap refuses. With 6 points the sum is 5 and the point is allowed. The cases
// with -50 points would pass the cap easily, which shows that the opening level is tested on its
// own.
TEST_P(RowGate, AllowsOrGivesItsReason) {
    const GateCase& c = GetParam();
    MiscState& m = misc();
    m.LevelUps = c.levelUps;
    m.ClickedSkillPoints = c.clickedPoints;
    m.UseReserve = c.useReserve;
    // Set before the call, so that an allowed point can be seen to leave the message alone.
    m.UnavailMessage = kUntouched;

    // The gate takes no arguments, so the four fields above must be set before it is called.
    const bool allowed = gateOf(c.row)();

    switch (c.outcome) {
        case Outcome::Allowed:
            EXPECT_TRUE(allowed);
            EXPECT_EQ(m.UnavailMessage, kUntouched) << "an allowed point changes nothing";
            break;
        case Outcome::NotOpen:
            EXPECT_FALSE(allowed);
            EXPECT_EQ(m.UnavailMessage, notYetOpen(c.row));
            break;
        case Outcome::Cap:
            EXPECT_FALSE(allowed);
            EXPECT_EQ(m.UnavailMessage, kCap);
            break;
    }
    // The gate only reads the state it is given.
    EXPECT_EQ(m.LevelUps, c.levelUps);
    EXPECT_EQ(m.ClickedSkillPoints, c.clickedPoints);
    EXPECT_EQ(m.UseReserve, c.useReserve);
    // The shared implementation answers the same.
    m.UnavailMessage = kUntouched;
    // Only the answer is compared here; the texts were checked through the named gate above.
    EXPECT_EQ(canAddRowSkill(c.row), allowed);
    // The click asks the named gate of the row.
    EXPECT_EQ(rowGate(c.row), gateOf(c.row));
    // The rule on its inputs gives the same reason and touches nothing.
    m.UnavailMessage = kUntouched;
    // This form gets its inputs as arguments and returns the reason instead of storing it. The
    // marker put back above would show a write to the shared message.
    const std::optional<std::string> refusal = rowGateRefusal(c.row, c.levelUps, c.clickedPoints, c.useReserve);
    EXPECT_EQ(m.UnavailMessage, kUntouched);
    // An empty optional means allowed. A refusal must carry the same text that the named gate
    // stored.
    if (allowed)
        EXPECT_EQ(refusal, std::nullopt);
    else
        EXPECT_EQ(refusal, std::optional<std::string>(c.outcome == Outcome::Cap ? kCap : notYetOpen(c.row)));
}

// Makes a separate test of each table row, so one failing row does not hide the others.
INSTANTIATE_TEST_SUITE_P(Table, RowGate, ::testing::ValuesIn(kGateCases));

// The expected texts above are copies. This test ties them to literal wording and to the rules'
// constant, so a change of wording has to be made on both sides.
TEST(RowGates, MessagesAreExactAndTheCapTextIsShared) {
    EXPECT_EQ(notYetOpen(6), "Not available yet, you must be character level 6 first (or just getting level 6).");
    EXPECT_STREQ(kCapMessage, kCap);
}

// LevelUps 3 lies below 4, the lowest opening threshold, so none of the gates is open. With no
// points, row 6 would also miss its cap, since 3 + 1 - 0 = 4 is under 5. The expected message
// therefore fixes the order too: the opening test comes before the cap.
TEST(RowGates, EveryGateRefusesAtLevelFourWithItsOwnMessage) {
    for (const Gate& g : kGates)
        for (int points : {0, 1, 5})
            for (bool reserve : {false, true}) {
                // Clears the message of the previous round, which could otherwise satisfy the
                // check below.
                resetMisc();
                misc().LevelUps = 3;
                misc().ClickedSkillPoints = points;
                misc().UseReserve = reserve;
                EXPECT_FALSE(g.fn()) << g.row;
                EXPECT_EQ(misc().UnavailMessage, notYetOpen(g.row));
            }
    // These tests have no fixture, so they put the shared state back themselves.
    resetMisc();
}

TEST(RowGates, FirstAdmittedLevelOfEachRow) {
    // For a skill with no points: the lowest LevelUps a level point and a
    // reserved point are allowed at.
    for (const Gate& g : kGates) {
        // Empty until a gate first allows a point. A gate that never did would leave it empty, and
        // an empty optional equals no number, so the checks below would fail.
        std::optional<int> firstLevelPoint, firstReserved;
        // 98 levels gained is character level 99, the top of the range.
        for (int levelUps = 0; levelUps <= 98; ++levelUps) {
            for (bool reserve : {false, true}) {
                // Nothing below sets ClickedSkillPoints, so the search relies on this reset for a
                // skill without points.
                resetMisc();
                misc().LevelUps = levelUps;
                misc().UseReserve = reserve;
                // A reference, so that the assignment below lands in the variable for this kind of
                // point.
                auto& first = reserve ? firstReserved : firstLevelPoint;
                // Later successes are ignored, which keeps the lowest level. The loop does not
                // check that the gate stays open above it.
                if (g.fn() && !first) first = levelUps;
            }
        }
        // Row 6 gives 4 for a level point and 5 for a reserved one; row 30 gives 28 and 29. The
        // level point is one earlier because spending it gains the level itself.
        EXPECT_EQ(firstLevelPoint, g.row - 2) << g.row;
        EXPECT_EQ(firstReserved, g.row - 1) << g.row;
    }
    resetMisc();
}

// The state is one that a gated row would refuse: no levels gained, 19 points and a reserved
// point. Row 1 still allows it and leaves the message alone. Its gate pointer is null, so a caller
// has to test the result of rowGate before calling through it.
TEST(RowGates, RowOneHasNoGate) {
    resetMisc();
    misc().LevelUps = 0;
    misc().ClickedSkillPoints = 19;
    misc().UseReserve = true;
    misc().UnavailMessage = kUntouched;
    EXPECT_TRUE(canAddRowSkill(1));
    EXPECT_EQ(misc().UnavailMessage, kUntouched);
    EXPECT_EQ(rowGate(1), nullptr);
    EXPECT_EQ(rowGateRefusal(1, 0, 19, true), std::nullopt);
    resetMisc();
}

// ---- Life, Stamina and Mana ----

struct StatCase {
    // Vitality and Energy are the full attribute values, not the points added to the base. They
    // are doubles because the formulas also accept fractions, which two cases at the end of the
    // table use.
    CharClass cls;
    double vitality, energy;
    int levelUps, goldenBirds;
    long long life, stamina, mana;
    const char* why;
};

// Names the class and the reason of a failing row; GoogleTest looks it up by the type StatCase.
void PrintTo(const StatCase& c, std::ostream* os) { *os << className(c.cls) << ": " << c.why; }

using C = CharClass;
// clang-format off
const StatCase kStatCases[] = {
    // Base values at level 1 give each class's starting values.
    {C::Amazon, 20, 15, 0, 0, 50, 84, 15, "Amazon base, level 1"},
    {C::Barbarian, 25, 10, 0, 0, 55, 91, 10, "Barbarian base, level 1"},
    {C::Necromancer, 15, 25, 0, 0, 45, 79, 25, "Necromancer base, level 1"},
    {C::Paladin, 25, 15, 0, 0, 55, 89, 15, "Paladin base, level 1"},
    {C::Sorceress, 10, 35, 0, 0, 40, 74, 35, "Sorceress base, level 1"},
    // Base values at level 99.
    {C::Amazon, 20, 15, 98, 0, 246, 280, 113, "Amazon base, level 99"},
    {C::Barbarian, 25, 10, 98, 0, 251, 189, 108, "Barbarian base, level 99"},
    {C::Necromancer, 15, 25, 98, 0, 143, 177, 221, "Necromancer base, level 99"},
    {C::Paladin, 25, 15, 98, 0, 251, 187, 113, "Paladin base, level 99"},
    {C::Sorceress, 10, 35, 98, 0, 138, 172, 231, "Sorceress base, level 99"},
    // Amazon Mana: an exact half goes to the even neighbour.
    {C::Amazon, 20, 16, 0, 0, 50, 84, 17, "R(1.5) = 2"},
    {C::Amazon, 20, 17, 0, 0, 50, 84, 18, "R(3) = 3"},
    {C::Amazon, 20, 18, 0, 0, 50, 84, 19, "R(4.5) = 4"},
    {C::Amazon, 20, 19, 0, 0, 50, 84, 21, "R(6) = 6"},
    {C::Amazon, 20, 20, 0, 0, 50, 84, 23, "R(7.5) = 8"},
    {C::Amazon, 20, 22, 0, 0, 50, 84, 25, "R(10.5) = 10"},
    {C::Amazon, 20, 16, 1, 0, 52, 86, 17, "R(2.5) = 2 at level 2"},
    {C::Amazon, 20, 16, 2, 0, 54, 88, 19, "R(3.5) = 4 at level 3"},
    {C::Amazon, 23, 15, 4, 0, 67, 95, 19, "Vitality and levels"},
    // Paladin Mana uses the same rounding.
    {C::Paladin, 25, 16, 2, 0, 59, 91, 19, "R(3.5) = 4"},
    {C::Paladin, 25, 16, 0, 0, 55, 89, 17, "R(1.5) = 2"},
    {C::Paladin, 25, 16, 1, 0, 57, 90, 17, "R(2.5) = 2"},
    {C::Paladin, 25, 18, 0, 0, 55, 89, 19, "R(4.5) = 4"},
    {C::Paladin, 25, 20, 0, 0, 55, 89, 23, "R(7.5) = 8"},
    {C::Paladin, 28, 15, 3, 0, 70, 95, 18, "Vitality and levels"},
    // Barbarian.
    {C::Barbarian, 30, 10, 10, 0, 95, 106, 20, "Vitality 30 at level 11"},
    {C::Barbarian, 25, 13, 2, 0, 59, 93, 15, "Energy and levels"},
    // Necromancer: the dialog case of five points in Vitality at level 2.
    {C::Necromancer, 20, 25, 1, 0, 56, 85, 27, "Vitality 20 at level 2"},
    {C::Necromancer, 15, 30, 3, 0, 48, 82, 41, "Energy and levels"},
    // Sorceress.
    {C::Sorceress, 14, 35, 5, 0, 53, 83, 45, "Vitality and levels"},
    {C::Sorceress, 10, 40, 1, 0, 41, 75, 47, "Energy and levels"},
    // Golden Bird adds 20 Life per count, nothing to Stamina or Mana.
    {C::Necromancer, 15, 25, 0, 1, 65, 79, 25, "one Golden Bird"},
    {C::Amazon, 20, 15, 0, 2, 90, 84, 15, "two Golden Birds"},
    {C::Barbarian, 25, 10, 0, 3, 115, 91, 10, "three Golden Birds"},
    {C::Sorceress, 10, 35, 47, 3, 147, 121, 129, "three Golden Birds at level 48"},
    {C::Paladin, 25, 15, 0, 4, 55, 89, 15, "a count beyond 3 adds nothing"},
    {C::Paladin, 25, 15, 0, -1, 55, 89, 15, "a negative count adds nothing"},
    // Below the base (another class's or unwritten values): negative differences.
    {C::Sorceress, 0, 0, 0, 0, 20, 64, -35, "unwritten dialog"},
    {C::Amazon, 0, 0, 0, 0, -10, 64, -7, "R(-22.5) = -22"},
    {C::Amazon, 20, 14, 0, 0, 50, 84, 13, "R(-1.5) = -2"},
    {C::Amazon, 20, 12, 0, 0, 50, 84, 11, "R(-4.5) = -4"},
    {C::Paladin, 25, 0, 0, 0, 55, 89, -7, "R(-22.5) = -22"},
    {C::Barbarian, 0, 0, 0, 0, -45, 66, 0, "unwritten dialog"},
    {C::Necromancer, 10, 20, 0, 0, 35, 74, 15, "below the base"},
    // The differences are rounded down before use.
    {C::Necromancer, 20.7, 25.9, 1, 0, 56, 85, 27, "fractions dropped"},
    {C::Necromancer, 14.5, 25, 0, 0, 43, 78, 25, "a fraction below the base rounds down"},
};
// clang-format on

class DerivedStats : public ::testing::TestWithParam<StatCase> {};

// A case can be followed by hand. Amazon with Vitality 23 at LevelUps 4 is 3 above her base of 20:
// Life is 50 + 3*3 + 4*2 = 67 and Stamina 84 + 3 + 4*2 = 95. For the Necromancer with Vitality
// 14.5, the difference of -0.5 rounds down to -1, so Life falls from 45 to 43 and Stamina from 79
// to 78.
TEST_P(DerivedStats, FollowTheClassFormulas) {
    const StatCase& c = GetParam();
    // One call gives the three results, so a failing row shows whether one formula is off or the
    // shared inputs are.
    const Derived d = derivedStats(c.cls, c.vitality, c.energy, c.levelUps, c.goldenBirds);
    EXPECT_EQ(d.life, c.life);
    EXPECT_EQ(d.stamina, c.stamina);
    EXPECT_EQ(d.mana, c.mana);
}

INSTANTIATE_TEST_SUITE_P(Table, DerivedStats, ::testing::ValuesIn(kStatCases));

// Covers the levels between the table's cases by checking the slope instead of absolute values.
TEST(DerivedStatsPerLevel, GrowthPerLevelGainedByClass) {
    struct Growth {
        CharClass cls;
        int life, stamina, mana;  // per level gained, Mana checked over two levels
    };
    // clang-format off
    const Growth growth[] = {
        {C::Amazon, 2, 2, 1}, {C::Barbarian, 2, 1, 1}, {C::Necromancer, 1, 1, 2},
        {C::Paladin, 2, 1, 1}, {C::Sorceress, 1, 1, 2},
    };
    // clang-format on
    for (const Growth& g : growth) {
        const BaseAttributes b = baseAttributes(g.cls);
        // Two levels at a time give a steady step even where Mana rounds halves to even: Amazon
        // with Energy 16 has Mana 17, 17 and 19 at LevelUps 0, 1 and 2. The last round starts at
        // 96, so hi reaches LevelUps 98.
        for (int L = 0; L < 98; L += 2) {
            // No Golden Birds and the class's own base values, so the level is the one input that
            // differs between lo and hi.
            const Derived lo = derivedStats(g.cls, b.vitality, b.energy, L, 0);
            const Derived hi = derivedStats(g.cls, b.vitality, b.energy, L + 2, 0);
            // The table holds growth for one level and the step is two, hence the factor 2.
            EXPECT_EQ(hi.life - lo.life, 2 * g.life) << className(g.cls) << " L " << L;
            EXPECT_EQ(hi.stamina - lo.stamina, 2 * g.stamina) << className(g.cls) << " L " << L;
            EXPECT_EQ(hi.mana - lo.mana, 2 * g.mana) << className(g.cls) << " L " << L;
        }
    }
}

// ---- Classes and their starting attributes ----

TEST(Classes, NamesWindowsAndBaseAttributes) {
    struct Row {
        CharClass cls;
        const char* name;
        const char* window;
        BaseAttributes base;
    };
    // clang-format off
    const Row rows[] = {
        {C::Amazon, "Amazon", "frm_AmazonSkill", {20, 25, 20, 15}},
        {C::Barbarian, "Barbarian", "frm_BarbarianSkill", {30, 20, 25, 10}},
        {C::Necromancer, "Necromancer", "frm_NecroSkill", {15, 25, 15, 25}},
        {C::Paladin, "Paladin", "frm_Paladin", {25, 20, 25, 15}},
        {C::Sorceress, "Sorceress", "frm_Sorceress", {10, 25, 10, 35}},
    };
    // clang-format on
    ASSERT_EQ(std::size(kAllClasses), std::size(rows));
    // The size check above ends the test on a mismatch, so i is a valid index into both lists.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        // Compared by position, so reordering kAllClasses fails here even if it still holds the
        // same five classes.
        EXPECT_EQ(kAllClasses[i], r.cls) << "classes in the order Amazon, Barbarian, Necromancer, Paladin, Sorceress";
        EXPECT_STREQ(className(r.cls), r.name);
        EXPECT_STREQ(classWindowName(r.cls), r.window);
        // Together with the className check, this proves that name and class convert both ways.
        EXPECT_EQ(classFromName(r.name), r.cls);
        const BaseAttributes b = baseAttributes(r.cls);
        EXPECT_EQ(b.strength, r.base.strength) << r.name;
        EXPECT_EQ(b.dexterity, r.base.dexterity) << r.name;
        EXPECT_EQ(b.vitality, r.base.vitality) << r.name;
        EXPECT_EQ(b.energy, r.base.energy) << r.name;
    }
    // A name must match whole and with its case. Lower case, an unknown word, an empty text and a
    // trailing blank each give no class.
    EXPECT_FALSE(classFromName("necromancer"));
    EXPECT_FALSE(classFromName("Random"));
    EXPECT_FALSE(classFromName(""));
    EXPECT_FALSE(classFromName("Amazon "));
}

// ---- Numbers read back from captions ----

struct ValCase {
    const char* text;
    double value;
};

// val skips blanks and tabs in front, takes the longest number that starts there and ignores the
// rest: "1.2.3" gives 1.2. It does not search further in, so "Level 7" gives 0, the same result as
// a text without a number. A caller cannot tell that 0 from a real one.
TEST(Numbers, ValReadsTheLeadingNumber) {
    // clang-format off
    const ValCase cases[] = {
        {"", 0},          {"abc", 0},      {"12", 12},       {"  7", 7},     {"\t9", 9},
        {"-3", -3},       {"+4", 4},       {"12abc", 12},    {"3.75", 3.75}, {"5.", 5},
        {".5", 0.5},      {"-.5", -0.5},   {"1.2.3", 1.2},   {"Level 7", 0}, {"20 points", 20},
        {"--5", 0},       {".", 0},        {"-", 0},         {"007", 7},     {"32768", 32768},
        {"-40000", -40000}, {" 0 ", 0},
    };
    // clang-format on
    for (const ValCase& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.value) << '"' << c.text << '"';
}

// The fraction is cut towards zero, so "-7.9" gives -7 and not -8. Values beyond 16 bits stop at
// the nearest limit instead of wrapping: "40000" gives 32767, where val would return 40000.
TEST(Numbers, ValIntTruncatesAndClampsToSixteenBits) {
    struct Case {
        const char* text;
        int value;
    };
    // clang-format off
    const Case cases[] = {
        {"7.9", 7},       {"-7.9", -7},       {"26", 26},      {"", 0},         {"x", 0},
        {"32767", 32767}, {"32768", 32767},   {"40000", 32767}, {"-32768", -32768},
        {"-32769", -32768}, {"-40000", -32768}, {"0.99", 0},    {"  15 ", 15},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(valInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, RoundHalfEvenSendsExactHalvesToTheEvenNeighbour) {
    struct Case {
        double x, rounded;
    };
    // clang-format off
    const Case cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},    {4.5, 4},    {7.5, 8},   {10.5, 10},
        {-0.5, 0},  {-1.5, -2}, {-2.5, -2},  {-3.5, -4},  {-22.5, -22}, {2.4, 2},  {2.6, 3},
        {-2.4, -2}, {-2.6, -3}, {0, 0},      {3, 3},      {-7, -7},    {1000000.5, 1000000},
        {32767.5, 32768}, {2.5000001, 3}, {2.4999999, 2},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.x), c.rounded) << c.x;
}

// Stricter than val: apart from blanks around it, the whole text must be one number. "12a" is
// refused here, while val reads 12 from "12abc". A refusal is an empty optional, which keeps it
// apart from a real "0".
TEST(Numbers, ParseNumberAcceptsOnlyAWholeNumberText) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // clang-format off
    const Case cases[] = {
        {"12", 12},       {" 12 ", 12},    {"-3", -3},       {"+3", 3},       {"3.", 3},
        {".5", 0.5},      {"0", 0},        {"-0.25", -0.25}, {"  7.5", 7.5},
        {"", std::nullopt},    {"   ", std::nullopt}, {"abc", std::nullopt}, {"12a", std::nullopt},
        {"1.2.3", std::nullopt}, {"-", std::nullopt},  {".", std::nullopt},   {"1 2", std::nullopt},
        {"+-1", std::nullopt},   {"a1", std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto got = parseNumber(c.text);
        // A mismatch ends the test here, so the values below are read only when both exist.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.value) << '"' << c.text << '"';
        }
    }
}

// Both limits belong to the range; the first value outside on either side is refused.
TEST(Numbers, SixteenBitRangeAndDecimalText) {
    EXPECT_TRUE(fitsInt16(32767));
    EXPECT_TRUE(fitsInt16(-32768));
    EXPECT_FALSE(fitsInt16(32768));
    EXPECT_FALSE(fitsInt16(-32769));
    // A positive number gets no leading blank in place of a sign.
    EXPECT_EQ(str(26), "26");
    EXPECT_EQ(str(-35), "-35");
}

// ---- Shared state ----

TEST(SharedState, OneInstanceThatStartsEmpty) {
    // Starts from a known state, whichever test ran before in the same process.
    resetMisc();
    MiscState& m = misc();
    // Compares addresses: equal values could also come from two separate copies.
    EXPECT_EQ(&m, &misc());
    m.LevelUps = 5;
    m.UseReserve = true;
    m.SelectedTree = "NecroBone";
    m.RandomTrees = "123";
    m.GoldenBirdCount = 2;
    // Reads through a new call, to show that a write through m is visible to other users of
    // misc().
    EXPECT_EQ(misc().LevelUps, 5);
    resetMisc();
    // m was taken before the reset and still sees the cleared values, so resetMisc has to clear
    // the object in place. References held elsewhere stay usable for the same reason.
    EXPECT_EQ(m.LevelUps, 0);
    EXPECT_FALSE(m.UseReserve);
    EXPECT_TRUE(m.SelectedTree.empty());
    EXPECT_TRUE(m.RandomTrees.empty());
    // The fields from here on that were not set above are checked for their starting value alone.
    EXPECT_TRUE(m.UnavailMessage.empty());
    EXPECT_EQ(m.GoldenBirdCount, 0);
    EXPECT_EQ(m.AttributePoints, 0);
    EXPECT_EQ(m.AttributesSpent, 0);
    EXPECT_EQ(m.DeathOfIzualCount, 0);
    EXPECT_FALSE(m.DenOfEvilPending);
}

}  // namespace
}  // namespace skw
