// Replaying a plan: the effects in the reader's order and the skill-name
// tables of all five classes.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "classes/amazon/amazon_trees.h"
#include "files/format/plan_check.h"
#include "files/format/plan_replay.h"
#include "files/format/plan_skill_names.h"
#include "files/format/plan_writer.h"
#include "plan_test_support.h"
#include "skilltree/necromancer/necromancer_trees.h"

namespace skw {
namespace {

using test::fileOf;
using test::RebuildingTarget;
using test::RecordingTarget;
using Lines = std::vector<std::string>;

// Runs the lines through checkPlan and, if they pass, replays the checked plan into a fresh
// RecordingTarget whose effects the tests compare. The start values go to checkPlan and not to
// replayPlan, so whatever the program already holds has to reach the replay inside check.plan.
// EXPECT_TRUE is used because GoogleTest's fatal assertions need a function returning void. On a
// failed check the message is reported, the plan is not dereferenced and a target with nothing
// replayed comes back.
RecordingTarget replayed(const Lines& lines, const PlanStart& start = {}) {
    const PlanCheck check = checkPlan(fileOf(lines), start);
    EXPECT_TRUE(check) << check.message;
    RecordingTarget target;
    if (check) replayPlan(*check.plan, target);
    return target;
}

// The three captions every tested line rewrites, by the quest counts.
void captions(Lines& out, const char* den, const char* book, const char* izual) {
    // The order of these three pushes matters, since the effects are compared as an ordered list:
    // Den of Evil, Book of Skill, Izual. Each argument is the difficulty shown in the brackets,
    // the one the next point of that quest would come from.
    out.push_back(std::string("caption DenOfEvil &Den Of Evil (") + den + ")");
    out.push_back(std::string("caption BookOfSkill &Book of Skill (") + book + ")");
    out.push_back(std::string("caption DeathOfIzual &Death of Izual (") + izual + ")");
}

// One file holds a line of each kind, and the expected list is built up in step with it: first a
// line's own effects, then the captions rewritten after them. Because whole lists are compared, an
// extra effect, a lost one or two in swapped order fails the test.
TEST(PlanReplay, EveryKindOfLineInTheReadersOrder) {
    // clang-format off
    const Lines file = {
        "Clvl 9 Slvl 9: Teeth MySlvl",  // the name line: before the class line, never tested
        "Class: Necromancer",
        "Level: 4",
        "Points In Reserve: 1",
        "Attributes In Reserve: 3",
        "Clvl 1 Slvl 0: Starting Level",
        "Clvl 2 Slvl 1: Teeth",
        "Clvl 3 Reserved For Later ",
        "Reserved Slvl 1: Bone Armor",
        "Den Of Evil: Normal Slvl 2: Teeth",
        "Book of Skill: Normal Slvl 1: Weaken",
        "Izual Quest Point:(1) Normal Slvl 1: Revive",
        "Izual Quest Point:(2) Normal Slvl 2: Revive",
        "Clvl 4 Slvl 1: Amplify Damage",
        "     1: Vitality",
        "     2: Energy",
    };
    // clang-format on
    Lines e = {"show"};
    // The name line at the top leaves no trace, not even captions: the first effects are the show
    // and the three captions of the class line.
    captions(e, "Normal", "Normal", "Normal");  // the class line
    // Level 4 means three level-ups, as a character starts at level 1, and those three level-ups
    // give the three skill points in the caption.
    e.insert(e.end(), {"lbl_CharLevel Level:4", "LevelUps 3", "lbl_SkillLevel Skill Points:3"});
    captions(e, "Normal", "Normal", "Normal");
    // The reserve line sets caption and number together. Having been read, it also settles the
    // reserve, so the later "Reserved For Later" line must not add to it.
    e.insert(e.end(), {"lbl_Reserved Reserved Points:1", "ReservedPoints 1"});
    captions(e, "Normal", "Normal", "Normal");
    // The marks for new attribute points follow because 3 is positive; an amount of 0 or below
    // sets the number without them.
    e.insert(e.end(), {"AttributePoints 3", "new attribute marks"});
    captions(e, "Normal", "Normal", "Normal");
    captions(e, "Normal", "Normal", "Normal");  // the starting line is skipped
    // Teeth is index 0 of tree 2, hence "skill 2 0". The skill is raised before the line enters
    // the history.
    e.insert(e.end(), {"skill 2 0", "history Clvl 2 Slvl 1: Teeth"});
    captions(e, "Normal", "Normal", "Normal");
    e.insert(e.end(), {"history Clvl 3 Reserved For Later "});  // the reserve line already holds it
    captions(e, "Normal", "Normal", "Normal");
    // Spending a reserved point raises the skill and adds the history line, but leaves the
    // ReservedPoints number alone: the reserve line states what is left after such spending.
    e.insert(e.end(), {"skill 2 1", "history Reserved Slvl 1: Bone Armor"});
    captions(e, "Normal", "Normal", "Normal");
    // A quest line counts its quest after the skill and history effects. One Den of Evil point
    // taken moves that caption from Normal to Nightmare in the captions that follow.
    e.insert(e.end(), {"skill 2 0", "history Den Of Evil: Normal Slvl 2: Teeth", "count DenOfEvil 1"});
    captions(e, "Nightmare", "Normal", "Normal");
    // The captions are spelled out from here because the count effect falls between them: each
    // quest is counted just before its own caption is rewritten. For the Book of Skill that puts
    // the count after the Den of Evil caption, so the captions helper does not fit.
    e.insert(e.end(), {"skill 3 2", "history Book of Skill: Normal Slvl 1: Weaken"});
    e.push_back("caption DenOfEvil &Den Of Evil (Nightmare)");
    e.push_back("count BookOfSkill 1");
    e.push_back("caption BookOfSkill &Book of Skill (Nightmare)");
    e.push_back("caption DeathOfIzual &Death of Izual (Normal)");
    // Izual gives two points per difficulty. After the first point the count is 1 and the caption
    // still says Normal; the second point brings the count to 2 and the caption to Nightmare.
    e.insert(e.end(), {"skill 1 9", "history Izual Quest Point:(1) Normal Slvl 1: Revive"});
    e.push_back("caption DenOfEvil &Den Of Evil (Nightmare)");
    e.push_back("caption BookOfSkill &Book of Skill (Nightmare)");
    e.push_back("count DeathOfIzual 1");
    e.push_back("caption DeathOfIzual &Death of Izual (Normal)");
    e.insert(e.end(), {"skill 1 9", "history Izual Quest Point:(2) Normal Slvl 2: Revive"});
    e.push_back("caption DenOfEvil &Den Of Evil (Nightmare)");
    e.push_back("caption BookOfSkill &Book of Skill (Nightmare)");
    e.push_back("count DeathOfIzual 2");
    e.push_back("caption DeathOfIzual &Death of Izual (Nightmare)");
    // Amplify Damage is index 0 of tree 3. This line changes no quest count, so the captions can
    // come from the helper again, now with Nightmare for all three quests.
    e.insert(e.end(), {"skill 3 0", "history Clvl 4 Slvl 1: Amplify Damage"});
    captions(e, "Nightmare", "Nightmare", "Nightmare");
    // The blanks in front of an attribute line are dropped in the entry. Four effects follow in a
    // fixed order: the entry is added, the attribute is raised, the spent count grows by one and
    // the new last entry is selected.
    e.insert(e.end(), {"entry 1: Vitality", "raise Vitality", "AttributesSpent 1", "select last entry"});
    captions(e, "Nightmare", "Nightmare", "Nightmare");
    e.insert(e.end(), {"entry 2: Energy", "raise Energy", "AttributesSpent 2", "select last entry"});
    captions(e, "Nightmare", "Nightmare", "Nightmare");
    e.push_back("CalculateAtts");  // entries were read: nothing derived; level 4: no Golden Bird

    // Compares the full list with the captions left in, unlike most tests below, which strip them
    // with withoutCaptions to keep their lists short.
    EXPECT_EQ(replayed(file).effects, e);
}

// Until a reserve line is read, each "Reserved For Later" line adds one to the reserve, here 1 and
// then 2. The reserve line then sets the number itself: the caption keeps the text 2.7 while the
// number becomes 2. The Clvl 4 line after it only enters the history. At the end the three Clvl
// lines give 3 x 5 = 15 attribute points, since the file neither states unspent points nor holds
// attribute entries.
TEST(PlanReplay, KeptForLaterLinesRaiseTheReserveUntilAReserveLineIsRead) {
    const Lines file = {"Class: Amazon", "Clvl 2 Reserved For Later ", "Clvl 3 Reserved For Later ",
                        "Points In Reserve: 2.7", "Clvl 4 Reserved For Later "};
    // clang-format off
    const Lines expected = {
        "show",
        "history Clvl 2 Reserved For Later ", "ReservedPoints 1", "lbl_Reserved Reserved Points:1",
        "history Clvl 3 Reserved For Later ", "ReservedPoints 2", "lbl_Reserved Reserved Points:2",
        "lbl_Reserved Reserved Points:2.7", "ReservedPoints 2",
        "history Clvl 4 Reserved For Later ",
        // three levels counted, no allocation and nothing unspent
        "AttributePoints 15", "new attribute marks",
        "CalculateAtts",
    };
    // clang-format on
    EXPECT_EQ(replayed(file).withoutCaptions(), expected);
}

// The caption shows the number as the file spells it, without the blanks around it, while the
// stored value is rounded down. 12.9 becomes level 12 and so 11 level-ups; -2.5 becomes -3, which
// shows rounding towards minus infinity and not cutting off at the point. Level 150 passes through
// without a cap, and a negative attribute reserve is stored but shows no marks.
TEST(PlanReplay, LevelCaptionsCarryTheTextAndTheNumberRoundedDown) {
    struct Case {
        std::string line;
        Lines effects;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"Level: 30", {"lbl_CharLevel Level:30", "LevelUps 29", "lbl_SkillLevel Skill Points:29"}},
        {"Level:   12.9  ", {"lbl_CharLevel Level:12.9", "LevelUps 11", "lbl_SkillLevel Skill Points:11"}},
        {"Level: 150", {"lbl_CharLevel Level:150", "LevelUps 149", "lbl_SkillLevel Skill Points:149"}},
        {"Points In Reserve:  -2.5", {"lbl_Reserved Reserved Points:-2.5", "ReservedPoints -3"}},
        {"Attributes In Reserve: 7.9", {"AttributePoints 7", "new attribute marks"}},
        {"Attributes In Reserve: -1", {"AttributePoints -1"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The line under test stands between the class line and an attribute entry, so its effects
        // begin right after "show" at position 0.
        Lines effects = replayed({"Class: Paladin", c.line, "     1: Energy"}).withoutCaptions();
        // A fatal check, because the next step forms an iterator that far into the list; with a
        // shorter list it would run past the end.
        ASSERT_GE(effects.size(), c.effects.size() + 1);
        // Only the slice belonging to the tested line is compared. What the attribute entry and
        // the end of the file add behind it is left out.
        EXPECT_EQ(Lines(effects.begin() + 1, effects.begin() + 1 + static_cast<long>(c.effects.size())), c.effects)
            << c.line;
    }
}

// The levels lie on both sides of the steps. The Golden Bird count rises at 20, 38 and 48, while
// the Tome's attribute points rise by 5 at 22, 39 and 50. Level 38 therefore has a second Golden
// Bird but still 5 points, and level 39 has 10. Where a count or bonus is zero, its effect is
// missing altogether and not written as 0.
TEST(PlanReplay, GoldenBirdAndTomeFollowTheLevel) {
    struct Case {
        int level;
        Lines tail;  // after the end-of-file step set 0 points
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1, {"CalculateAtts"}},
        {19, {"CalculateAtts"}},
        {20, {"GoldenBirdCount 1", "CalculateAtts"}},
        {21, {"GoldenBirdCount 1", "CalculateAtts"}},
        {22, {"GoldenBirdCount 1", "AttributePoints 5", "CalculateAtts"}},
        {37, {"GoldenBirdCount 1", "AttributePoints 5", "CalculateAtts"}},
        {38, {"GoldenBirdCount 2", "AttributePoints 5", "CalculateAtts"}},
        {39, {"GoldenBirdCount 2", "AttributePoints 10", "CalculateAtts"}},
        {48, {"GoldenBirdCount 3", "AttributePoints 10", "CalculateAtts"}},
        {50, {"GoldenBirdCount 3", "AttributePoints 15", "CalculateAtts"}},
        {99, {"GoldenBirdCount 3", "AttributePoints 15", "CalculateAtts"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string level = std::to_string(c.level);
        // With no Clvl lines in the file no level is counted, so the derived attribute points are
        // 0 x 5 = 0 whatever the Level line says. That 0 is still written, without marks, before
        // the Golden Bird and Tome effects.
        Lines expected = {"show", "lbl_CharLevel Level:" + level, "LevelUps " + std::to_string(c.level - 1),
                          "lbl_SkillLevel Skill Points:" + std::to_string(c.level - 1), "AttributePoints 0"};
        // The tail comes last because the Tome's points are added to the derived amount, which
        // must be set first.
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(replayed({"Class: Sorceress", "Level: " + level}).withoutCaptions(), expected) << level;
    }
}

// Level 50 would bring 15 points from the Tome, so an amount of 27 here would mean that they had
// been added a second time.
TEST(PlanReplay, UnspentPointsFromTheFileKeepTheirValue) {
    // A file that gives its unspent points already holds the Tome's.
    const Lines effects = replayed({"Class: Sorceress", "Level: 50", "Attributes In Reserve: 12"}).withoutCaptions();
    // The last two effects are enough to show that no AttributePoints stands between the Golden
    // Bird count and the final calculation, where the Tome's addition would be.
    const Lines tail(effects.end() - 2, effects.end());
    EXPECT_EQ(tail, (Lines{"GoldenBirdCount 3", "CalculateAtts"}));
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "AttributePoints 12"), 1);
    // Counts each effect beginning with AttributePoints, whatever its number, so a later overwrite
    // with another value is caught too. rfind with position 0 tests for a prefix.
    EXPECT_EQ(std::count_if(effects.begin(), effects.end(),
                            [](const std::string& e) { return e.rfind("AttributePoints", 0) == 0; }),
              1);
}

// Points derived from the history and points from the Tome add up: 49 counted levels x 5 = 245,
// then 15 more at level 50 make 260. Both amounts appear as effects of their own, with the Golden
// Bird count between them.
TEST(PlanReplay, DerivedPointsAtLevel50With49CountedLevels) {
    Lines file = {"Class: Necromancer", "Level: 50", "Points In Reserve: 0"};
    // Levels 2 to 50 give 49 lines. Level 1 has none, because a character starts there without a
    // level-up.
    for (int level = 2; level <= 50; ++level) file.push_back("Clvl " + std::to_string(level) + " Slvl 1: Teeth");
    const Lines effects = replayed(file).withoutCaptions();
    // The five effects written at the end of the file; the level, reserve and history effects
    // before them are covered by other tests.
    const Lines tail(effects.end() - 5, effects.end());
    EXPECT_EQ(tail, (Lines{"AttributePoints 245", "new attribute marks", "GoldenBirdCount 3", "AttributePoints 260",
                           "CalculateAtts"}));
}

// The unspent point in each of these files keeps the end step from deriving attribute points, so
// the lists end directly in CalculateAtts. Whether a line is an attribute entry depends on the
// class's skill names, and the third case shows that the search order decides and not the place in
// the line: Strength wins although Dexterity stands first.
TEST(PlanReplay, OddLinesAreAppliedAsTheyStand) {
    // A Sorceress's Energy Shield names a skill, so it is no attribute entry.
    EXPECT_EQ(
        replayed({"Class: Sorceress", "Attributes In Reserve: 1", "Clvl 2 Slvl 1: Energy Shield"}).withoutCaptions(),
        (Lines{"show", "AttributePoints 1", "new attribute marks", "skill 2 8", "history Clvl 2 Slvl 1: Energy Shield",
               "CalculateAtts"}));
    // The same line in a Necromancer's file is a history line without a skill, and an attribute entry.
    EXPECT_EQ(
        replayed({"Class: Necromancer", "Attributes In Reserve: 1", "Clvl 2 Slvl 1: Energy Shield"}).withoutCaptions(),
        (Lines{"show", "AttributePoints 1", "new attribute marks", "history Clvl 2 Slvl 1: Energy Shield",
               "entry Clvl 2 Slvl 1: Energy Shield", "raise Energy", "AttributesSpent 1", "select last entry",
               "CalculateAtts"}));
    // The value raised is the first of Vitality, Strength, Energy, Dexterity in the line; the number is kept.
    EXPECT_EQ(replayed({"Class: Amazon", "Attributes In Reserve: 1", "   17: Dexterity Strength   "}).withoutCaptions(),
              (Lines{"show", "AttributePoints 1", "new attribute marks", "entry 17: Dexterity Strength",
                     "raise Strength", "AttributesSpent 1", "select last entry", "CalculateAtts"}));
    // A line of no known kind does nothing but rewrite the captions.
    const RecordingTarget plain = replayed({"Class: Amazon", "Attributes In Reserve: 1", "Teeth Strength Jab"});
    // The line holds the names of skills and of an attribute, but no colon before any of them, so
    // neither a skill nor an attribute is raised and nothing enters the history.
    EXPECT_EQ(plain.withoutCaptions(), (Lines{"show", "AttributePoints 1", "new attribute marks", "CalculateAtts"}));
    // Four effects of their own plus three captions for each of the three lines make 13. The nine
    // captions prove that the unknown line rewrote them as well.
    EXPECT_EQ(plain.effects.size(), 4u + 3 * 3);
}

// The check accepts the file and the replay applies it without a cap: 25 points in one skill, all
// at Clvl 2, in a plan at level 120. Repeated levels count line by line, and an attribute reserve
// of 0 does not stop the derivation, so the result is 25 x 5 = 125 plus the Tome's 15, or 140.
TEST(PlanReplay, MoreThanTheRulesAllowIsAppliedWithoutACheck) {
    Lines file = {"Class: Paladin", "Level: 120", "Points In Reserve: 0", "Attributes In Reserve: 0"};
    for (int i = 0; i < 25; ++i) file.push_back("Clvl 2 Slvl 1: Might");
    const PlanCheck check = checkPlan(fileOf(file));
    ASSERT_TRUE(check);
    // The four numbers are the base attribute values in the order strength, dexterity, vitality,
    // energy; the three texts are life, stamina and mana.
    RebuildingTarget target(CharClass::Paladin, "x", {25, 20, 25, 15}, "1", "2", "3");
    replayPlan(*check.plan, target);
    // Tree and index both count from 0 in this array, while tree numbers in the tables start at 1.
    // Might is tree 1, index 0.
    EXPECT_EQ(target.skillPoints[0][0], 25);
    EXPECT_EQ(target.plan.levelUps, 119);
    EXPECT_EQ(target.plan.skillHistory.size(), 25u);
    EXPECT_EQ(target.plan.attributePoints, 25 * 5 + 15);
}

// Counts continue from the start values and do not begin at zero. One Den of Evil point already
// taken makes the first caption Nightmare, and five Izual points at two per difficulty fill Normal
// and Nightmare, so that caption says Hell. The attribute entry raises the spent count from 3 to
// 4.
TEST(PlanReplay, BuildsOnWhatTheProgramAlreadyHolds) {
    PlanStart start;
    start.levelUps = 5;
    start.denOfEvilCount = 1;
    start.deathOfIzualCount = 5;
    start.attributesSpent = 3;
    start.attributeEntries = 3;
    const Lines effects = replayed({"Class: Necromancer", "Den Of Evil: Nightmare Slvl 1: Teeth", "4: Strength",
                                    "Izual Quest Point:(2) Hell Slvl 1: Teeth"},
                                   start)
                              .effects;
    // clang-format off
    const Lines expected = {
        "show",
        "caption DenOfEvil &Den Of Evil (Nightmare)", "caption BookOfSkill &Book of Skill (Normal)",
        "caption DeathOfIzual &Death of Izual (Hell)",
        "skill 2 0", "history Den Of Evil: Nightmare Slvl 1: Teeth", "count DenOfEvil 2",
        "caption DenOfEvil &Den Of Evil (Hell)", "caption BookOfSkill &Book of Skill (Normal)",
        "caption DeathOfIzual &Death of Izual (Hell)",
        "entry 4: Strength", "raise Strength", "AttributesSpent 4", "select last entry",
        "caption DenOfEvil &Den Of Evil (Hell)", "caption BookOfSkill &Book of Skill (Normal)",
        "caption DeathOfIzual &Death of Izual (Hell)",
        // The sixth Izual point names no further difficulty: its caption stays.
        "skill 2 0", "history Izual Quest Point:(2) Hell Slvl 1: Teeth", "caption DenOfEvil &Den Of Evil (Hell)",
        "caption BookOfSkill &Book of Skill (Normal)", "count DeathOfIzual 6",
        // allocations were there already: nothing derived; level 6 from the start
        "CalculateAtts",
    };
    // clang-format on
    EXPECT_EQ(effects, expected);

    // A third Den of Evil point leaves that caption as it was, too.
    PlanStart twoDone;
    // Two points taken leave Hell as the last open difficulty, so the line read here takes the
    // final one.
    twoDone.denOfEvilCount = 2;
    const Lines den = replayed({"Class: Amazon", "Den Of Evil: Hell Slvl 1: Jab"}, twoDone).effects;
    EXPECT_EQ(std::count(den.begin(), den.end(), "count DenOfEvil 3"), 1);
    // Exactly one match is needed: two would mean that the caption was written again after the
    // third point, for which there is no next difficulty.
    EXPECT_EQ(std::count(den.begin(), den.end(), "caption DenOfEvil &Den Of Evil (Hell)"), 1);  // the class line's
}

// ---- the five classes' tables ---------------------------------------------------

TEST(PlanSkillNames, EveryNameRaisesItsOwnSkillInEveryClass) {
    // Each name is tried in three kinds of line, because the reader has to find it after a level,
    // after a reserve marker and after a quest marker with its own colon.
    for (CharClass c : kAllClasses) {
        const PlanSkillNames& names = planSkillNames(c);
        EXPECT_EQ(names.charClass, c);
        std::set<std::pair<int, int>> places;
        for (const SkillNameTest& t : names.tests) {
            // A set drops repeated places, so reaching 30 below takes thirty different pairs of
            // tree and index.
            places.insert({t.treeNumber, t.index});
            for (const std::string& line :
                 {"Clvl 2 Slvl 1: " + std::string(t.name), "Reserved Slvl 4: " + std::string(t.name),
                  "Book of Skill: Hell Slvl 20: " + std::string(t.name)}) {
                Lines effects = replayed({std::string("Class: ") + className(c), line}).withoutCaptions();
                ASSERT_GE(effects.size(), 2u);
                // Position 0 is the class line's "show", so the skill effect must come next,
                // before the line enters the history.
                EXPECT_EQ(effects[1], "skill " + std::to_string(t.treeNumber) + " " + std::to_string(t.index))
                    << className(c) << ": " << line;
                // No second skill may rise from the same line, even where one name contains
                // another, such as Leap Attack and Leap.
                EXPECT_EQ(std::count_if(effects.begin(), effects.end(),
                                        [](const std::string& e) { return e.rfind("skill ", 0) == 0; }),
                          1);
            }
        }
        EXPECT_EQ(places.size(), 30u) << className(c);  // every tree and index exactly once
    }
}

// The reader stops at the first name that matches, so a name that begins with another must be
// tried earlier. Were Leap tried before Leap Attack, the first line here would raise index 1 and
// not 5.
TEST(PlanSkillNames, LongerNamesAreTestedBeforeTheirBeginnings) {
    auto firstMatch = [](CharClass c, const std::string& line) {
        // Takes the effect after "show"; at() throws if the line produced none, so a missing match
        // cannot go unnoticed.
        return replayed({std::string("Class: ") + className(c), line}).withoutCaptions().at(1);
    };
    EXPECT_EQ(firstMatch(CharClass::Barbarian, "Clvl 7 Slvl 1: Leap Attack"), "skill 3 5");
    EXPECT_EQ(firstMatch(CharClass::Barbarian, "Clvl 7 Slvl 1: Leap"), "skill 3 1");
    EXPECT_EQ(firstMatch(CharClass::Sorceress, "Clvl 7 Slvl 1: Lightning Mastery"), "skill 2 9");
    EXPECT_EQ(firstMatch(CharClass::Sorceress, "Clvl 7 Slvl 1: Lightning"), "skill 2 4");
    // Lightning is tried before Chain Lightning, yet this line finds the longer name, because a
    // name has to follow the colon and blank directly. Frost Nova and Nova behave the same way in
    // the next line.
    EXPECT_EQ(firstMatch(CharClass::Sorceress, "Clvl 7 Slvl 1: Chain Lightning"), "skill 2 5");
    EXPECT_EQ(firstMatch(CharClass::Sorceress, "Clvl 7 Slvl 1: Frost Nova"), "skill 3 2");
    // Spelled as the class windows spell them.
    EXPECT_EQ(firstMatch(CharClass::Paladin, "Clvl 7 Slvl 1: Sacrafice"), "skill 2 0");
    EXPECT_EQ(firstMatch(CharClass::Paladin, "Clvl 7 Slvl 1: Vengance"), "skill 2 5");
    EXPECT_EQ(firstMatch(CharClass::Barbarian, "Clvl 7 Slvl 1: Beserker"), "skill 3 9");
    // With two names in a line, the one tested first wins wherever it stands.
    EXPECT_EQ(firstMatch(CharClass::Barbarian, "x: Leap y: Bash"), "skill 3 0");
    // Three names match here. Iron Skin is tried first, as tree 1 comes before trees 2 and 3,
    // although it stands last in the line.
    EXPECT_EQ(firstMatch(CharClass::Barbarian, "x: Whirlwind y: Howl z: Iron Skin"), "skill 1 7");
    // Nova now follows a colon itself and is tried before Frost Nova, so it wins here, unlike in
    // the plain Frost Nova line above.
    EXPECT_EQ(firstMatch(CharClass::Sorceress, "x: Frost Nova: Nova"), "skill 2 3");
    EXPECT_EQ(firstMatch(CharClass::Amazon, "Jab: Jab:: Jab"), "skill 1 0");
}

// The reader must find each skill under the name its class window writes into the history.
TEST(PlanSkillNames, AgreeWithTheClassWindowsSkillNames) {
    // clang-format off
    const std::vector<std::pair<CharClass, std::array<const SkillTree*, 3>>> classes = {
        {CharClass::Necromancer, {&necroSummonTree(), &necroBonePoisonTree(), &necroCurseTree()}},
        {CharClass::Amazon, {&amazonJSTree(), &amazonPMTree(), &amazonBCTree()}},
    };
    // clang-format on
    for (const auto& [c, trees] : classes) {
        // The names come from two separate places, the reader's table and the class window's tree;
        // a spelling changed in one of them alone would leave history lines that the reader no
        // longer recognises.
        const PlanSkillNames& names = planSkillNames(c);
        for (const SkillNameTest& t : names.tests) {
            // Tree numbers start at 1, so the arrays above must list the trees in that order; the
            // next check catches a swapped pair.
            const SkillTree& tree = *trees[t.treeNumber - 1];
            EXPECT_EQ(tree.treeNumber, t.treeNumber);
            EXPECT_STREQ(tree.pointsLabels, names.pointsLabels[t.treeNumber - 1]);
            // Looks the skill up by its index and not by its position in the table, since the
            // table may be ordered differently to put longer names first. STREQ compares the
            // characters, where EXPECT_EQ on two char pointers would compare addresses.
            EXPECT_STREQ(tree.skills[t.index].name, t.name) << className(c) << " " << t.treeNumber << " " << t.index;
        }
    }
}

// Samples one value per class, with label positions counting from 0. Not all windows follow one
// pattern: the Amazon's ends in Skill, the Paladin's does not.
TEST(PlanSkillNames, WindowsAndLabelArraysOfTheFiveClasses) {
    EXPECT_STREQ(planSkillNames(CharClass::Amazon).classWindow, "frm_AmazonSkill");
    EXPECT_STREQ(planSkillNames(CharClass::Barbarian).pointsLabels[2], "lbl_BarbarianCS");
    EXPECT_STREQ(planSkillNames(CharClass::Necromancer).pointsLabels[1], "lbl_NecroBonePoison");
    EXPECT_STREQ(planSkillNames(CharClass::Paladin).classWindow, "frm_Paladin");
    EXPECT_STREQ(planSkillNames(CharClass::Sorceress).pointsLabels[0], "lbl_SorceressFire");
}

}  // namespace
}  // namespace skw
