// The check a plan file passes before it is replayed: every refusal with its
// message, and what it lets through.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "files/format/character_file.h"
#include "files/format/plan_check.h"
#include "plan_test_support.h"

namespace skw {
namespace {

using test::fileOf;
using Lines = std::vector<std::string>;

// A small plan as the writer lays it out, with a few lines swapped in.
Lines planLines(const std::string& level = "Level: 3", const std::string& reserve = "Points In Reserve: 0",
                const std::string& unspent = "Attributes In Reserve: 4") {
    return {"Bonecaller",
            "Class: Necromancer",
            level,
            reserve,
            unspent,
            "Strength: 15",
            "Clvl 1 Slvl 0: Starting Level",
            "Clvl 2 Slvl 1: Teeth",
            "Clvl 3 Slvl 1: Bone Armor",
            "     1: Strength"};
}

// The refusal of a count that the replay would raise too far.
std::string tooHigh(const std::string& what) {
    // The result is compared with the whole message, so the wording has to match the check's text
    // to the letter. Callers pass only the name of the count, article included, as in "the points
    // of Teeth".
    return "The plan would raise " + what + " above 32767, the most the program can hold.";
}

// Takes the result apart from four sides: it converts to false, it holds no plan, and both the
// reason and the text agree. Testing the missing plan separately matters because a refused result
// that still carried one could be replayed by a caller that looks only at the plan.
void expectRefused(const PlanCheck& check, PlanRefusal why, const std::string& message) {
    EXPECT_FALSE(check);
    EXPECT_FALSE(check.plan.has_value());
    EXPECT_EQ(check.refusal, why);
    EXPECT_EQ(check.message, message);
}

TEST(PlanCheck, APlanAsWrittenPasses) {
    const PlanCheck check = checkPlan(fileOf(planLines()));
    // ASSERT rather than EXPECT, because the lines below dereference check.plan, which is empty
    // after a refusal. Streaming the message shows why an unexpected refusal happened.
    ASSERT_TRUE(check) << check.message;
    EXPECT_EQ(check.refusal, PlanRefusal::None);
    EXPECT_EQ(check.message, "");
    EXPECT_EQ(check.plan->charClass(), CharClass::Necromancer);
    // classLine() counts from zero while the messages count lines from one: the class is the
    // second line of the file and gives 1 here.
    EXPECT_EQ(check.plan->classLine(), 1u);
    // Copied element by element into strings so that the whole list can be compared at once with
    // planLines().
    const std::vector<std::string> lines(check.plan->lines().begin(), check.plan->lines().end());
    EXPECT_EQ(lines, planLines());
}

// The plan keeps its own bytes: its lines still read the same once the
// file's text is gone and the plan has been moved, as the reader moves it.
TEST(PlanCheck, APlansLinesOutliveTheFileTextAndAMove) {
    // Declared outside the inner block so that it outlives both the file text and the result it is
    // moved from.
    std::optional<PlanCheck> moved;
    {
        std::string bytes = fileOf(planLines());
        PlanCheck check = checkPlan(bytes);
        ASSERT_TRUE(check) << check.message;
        // Overwrites the text in place at its old length. A line that still pointed into this
        // buffer would read as x's, instead of passing by luck because the old bytes happened to
        // remain.
        bytes.assign(bytes.size(), 'x');
        moved = std::move(check);
    }
    // A copy has to own its bytes as well: the reset below destroys the object it was copied from,
    // so lines that referred to the source's storage would be left dangling when they are read.
    const PlanCheck copy = *moved;
    moved.reset();
    const std::vector<std::string> lines(copy.plan->lines().begin(), copy.plan->lines().end());
    EXPECT_EQ(lines, planLines());
}

TEST(PlanCheck, RefusesAFileLargerThanOneMebibyte) {
    std::string bytes = fileOf(planLines());
    // Filled up to exactly maxBytes. The x's hold neither a line end nor a label, so the padding
    // gives the check nothing to refuse except its length. The subtraction is unsigned and relies
    // on the small plan being shorter than the limit.
    const std::string padded = bytes + std::string(CharacterFile::maxBytes - bytes.size(), 'x');
    EXPECT_TRUE(checkPlan(padded)) << "exactly 1 MiB is still read";
    // One byte more tips it over, which fixes the limit as inclusive.
    expectRefused(checkPlan(padded + "x"), PlanRefusal::TooLarge,
                  "The file is larger than 1 MiB, far more than any plan.");
}

TEST(PlanCheck, RefusesAFileThatNamesNoClassOfTheFive) {
    const std::string noLine = "The file has no \"Class:\" line, so it names no class.";
    // Empty input has no reason of its own; it is refused like a file whose lines simply lack the
    // label.
    expectRefused(checkPlan(""), PlanRefusal::NoClass, noLine);
    expectRefused(checkPlan(fileOf({"Level: 3", "Clvl 2 Slvl 1: Teeth"})), PlanRefusal::NoClass, noLine);
    // The label is matched with its capital letter, so this line does not count as a class line
    // and the message is the one for a missing line, not for an unknown class.
    expectRefused(checkPlan(fileOf({"class: Amazon", "Level: 3"})), PlanRefusal::NoClass, noLine);
    // Lines end at CR only: an LF-only file is one line whose value is everything after its 6th character.
    expectRefused(checkPlan("Name\nClass: Amazon\nLevel: 3\n"), PlanRefusal::NoClass,
                  "The file's \"Class:\" line names \"lass: Amazon...\", which is none of Amazon, "
                  "Barbarian, Necromancer, Paladin and Sorceress.\r\n"
                  "Its lines end with LF alone, where a plan's lines end with CR LF.");
    // Once a line carries the label but no known class follows, the message changes to quote the
    // value that was found.
    expectRefused(checkPlan(fileOf({"Class: Wizard", "Level: 3"})), PlanRefusal::NoClass,
                  "The file's \"Class:\" line names \"Wizard\", which is none of Amazon, Barbarian, Necromancer, "
                  "Paladin and Sorceress.");
    // The label is found although a blank precedes it, but the value is still taken from the
    // seventh character. The blank shifts the colon into that place, so the value reads ": Amazon"
    // and matches no class.
    expectRefused(checkPlan(fileOf({" Class: Amazon"})), PlanRefusal::NoClass,
                  "The file's \"Class:\" line names \": Amazon\", which is none of Amazon, Barbarian, Necromancer, "
                  "Paladin and Sorceress.");
    // Class names are compared with their case, just as the label is.
    expectRefused(checkPlan(fileOf({"Class: amazon"})), PlanRefusal::NoClass,
                  "The file's \"Class:\" line names \"amazon\", which is none of Amazon, Barbarian, Necromancer, "
                  "Paladin and Sorceress.");
}

// A quote holds at most 24 bytes of the value, followed by three dots when something was cut. In
// the case with 23 a's and a two-byte character, that character would fill bytes 24 and 25, so the
// quote stops after 23 rather than keeping half of it.
TEST(PlanCheck, MessagesQuoteOnlyAShortPieceOfTheFile) {
    const std::string classes = ", which is none of Amazon, Barbarian, Necromancer, Paladin and Sorceress.";
    expectRefused(checkPlan(fileOf({"Class: " + std::string(200, 'W')})), PlanRefusal::NoClass,
                  "The file's \"Class:\" line names \"" + std::string(24, 'W') + "...\"" + classes);
    // The same limit holds for header values: the "1" and 23 of the x's make up the 24 bytes.
    expectRefused(checkPlan(fileOf(planLines("Level: 1" + std::string(200, 'x')))), PlanRefusal::NotANumber,
                  "Line 3: the value of \"Level:\" must be a number, not \"1" + std::string(23, 'x') + "...\".");
    // A cut never falls inside a character of several bytes.
    expectRefused(checkPlan(fileOf({"Class: " + std::string(23, 'a') + "\xc3\xa9" + "bb"})), PlanRefusal::NoClass,
                  "The file's \"Class:\" line names \"" + std::string(23, 'a') + "...\"" + classes);

    // A whole plan with LF line ends is one line: its message still takes two.
    std::string lfOnly = "big\nClass: Necromancer\nLevel: 99\nPoints In Reserve: 0\nAttributes In Reserve: 0\n";
    // Adds about 400 KB, well below 1 MiB, so the file gets past the size test and is refused for
    // its class line.
    for (int i = 1; i <= 20000; ++i) lfOnly += "     " + std::to_string(i) + ": Vitality\n";
    const PlanCheck check = checkPlan(lfOnly);
    EXPECT_EQ(check.refusal, PlanRefusal::NoClass);
    // Bounds the message itself: with a single line of hundreds of kilobytes, quoting the value
    // uncut would break this at once.
    EXPECT_LE(check.message.size(), 200u) << check.message;
    // One line feed means two lines of text: the refusal and the hint about line ends.
    EXPECT_EQ(std::count(check.message.begin(), check.message.end(), '\n'), 1) << check.message;
    EXPECT_NE(check.message.find("LF alone"), std::string::npos) << check.message;
}

// A line that has the label but names no class is passed over, not refused, as long as a later one
// does name a class. "MyClass: Foo" contains "Class:", yet its value from the seventh character is
// "s: Foo", so the search goes on to Barbarian and stops there, before Amazon.
TEST(PlanCheck, TheClassLineIsTheFirstThatNamesAClass) {
    // clang-format off
    const std::vector<std::pair<Lines, CharClass>> cases = {
        {{"Class:Amazon"}, CharClass::Amazon},
        {{"Class:   Paladin   "}, CharClass::Paladin},
        {{"MyClass: Foo", "Class: Barbarian", "Class: Amazon"}, CharClass::Barbarian},
        {{"Class: Wizard", "Class: Sorceress"}, CharClass::Sorceress},
    };
    // clang-format on
    for (const auto& [lines, expected] : cases) {
        const PlanCheck check = checkPlan(fileOf(lines));
        ASSERT_TRUE(check) << check.message;
        EXPECT_EQ(check.plan->charClass(), expected);
    }
    // The index counts the passed-over line too, so it is 1 and not 0.
    const PlanCheck check = checkPlan(fileOf({"MyClass: Foo", "Class: Barbarian"}));
    ASSERT_TRUE(check);
    EXPECT_EQ(check.plan->classLine(), 1u);
}

// The three reasons build on each other: the text must be a number, its rounded-down value must
// fit 16 signed bits, and a level must also be at least 1. That is why "0.9" fails as a level,
// since it rounds down to 0, and why "-4", which is in range, is refused by the level rule and not
// by the range.
TEST(PlanCheck, RefusesHeaderValuesThatAreNoNumberOrDoNotFit) {
    struct Case {
        Lines lines;
        PlanRefusal why;
        // The message quotes the value as the file has it, not as rounded: "0.9" stays "0.9"
        // although it was judged as 0.
        std::string message;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {planLines("Level: abc"), PlanRefusal::NotANumber,
         "Line 3: the value of \"Level:\" must be a number, not \"abc\"."},
        {planLines("Level: "), PlanRefusal::NotANumber,
         "Line 3: the value of \"Level:\" must be a number, and the line gives none."},
        // A quote ends at a control character.
        {planLines("Level: 3\t"), PlanRefusal::NotANumber,
         "Line 3: the value of \"Level:\" must be a number, not \"3...\"."},
        {planLines("Level: 1e3"), PlanRefusal::NotANumber,
         "Line 3: the value of \"Level:\" must be a number, not \"1e3\"."},
        // The value is read from the 7th character whatever stands before the label.
        {planLines("My Level: 5"), PlanRefusal::NotANumber,
         "Line 3: the value of \"Level:\" must be a number, not \"el: 5\"."},
        {planLines("Level: 3", "Points In Reserve: 1,5"), PlanRefusal::NotANumber,
         "Line 4: the value of \"Points In Reserve:\" must be a number, not \"1,5\"."},
        {planLines("Level: 3", "Points In Reserve: 0", "Attributes In Reserve: five"), PlanRefusal::NotANumber,
         "Line 5: the value of \"Attributes In Reserve:\" must be a number, not \"five\"."},
        {planLines("Level: 32768"), PlanRefusal::OutOfRange,
         "Line 3: the value of \"Level:\" must be a whole number from -32768 to 32767, not \"32768\"."},
        {planLines("Level: 3", "Points In Reserve: -32769"), PlanRefusal::OutOfRange,
         "Line 4: the value of \"Points In Reserve:\" must be a whole number from -32768 to 32767, not \"-32769\"."},
        // Rounded down first: -32768.5 becomes -32769.
        {planLines("Level: 3", "Points In Reserve: -32768.5"), PlanRefusal::OutOfRange,
         "Line 4: the value of \"Points In Reserve:\" must be a whole number from -32768 to 32767, not \"-32768.5\"."},
        {planLines("Level: 3", "Points In Reserve: 0", "Attributes In Reserve: 99999"), PlanRefusal::OutOfRange,
         "Line 5: the value of \"Attributes In Reserve:\" must be a whole number from -32768 to 32767, not \"99999\"."},
        {planLines("Level: 0"), PlanRefusal::LevelBelowOne,
         "Line 3: the value of \"Level:\" must be 1 or more, not \"0\"."},
        {planLines("Level: 0.9"), PlanRefusal::LevelBelowOne,
         "Line 3: the value of \"Level:\" must be 1 or more, not \"0.9\"."},
        {planLines("Level: -4"), PlanRefusal::LevelBelowOne,
         "Line 3: the value of \"Level:\" must be 1 or more, not \"-4\"."},
    };
    // clang-format on
    for (const Case& c : cases) expectRefused(checkPlan(fileOf(c.lines)), c.why, c.message);
}

// The accepting side of the same limits: 32767.9 becomes 32767 and still fits, and 1.5 becomes
// level 1. The lower bound of 1 belongs to the level alone, so both reserve values may be
// negative, down to -32768.
TEST(PlanCheck, AcceptsValuesThatFitAfterRoundingDown) {
    // clang-format off
    const std::vector<Lines> cases = {
        planLines("Level: 1"),
        planLines("Level: 1.5"),
        planLines("Level: 32767.9"),
        planLines("Level: 150"),  // beyond the rules, applied as written
        planLines("Level:    7   "),
        planLines("Level: 3", "Points In Reserve: -32768"),
        planLines("Level: 3", "Points In Reserve: 2.7", "Attributes In Reserve: -3"),
        planLines("Level: 3", "Points In Reserve: 0", "Attributes In Reserve: 32767"),
    };
    // clang-format on
    for (const Lines& lines : cases) {
        const PlanCheck check = checkPlan(fileOf(lines));
        EXPECT_TRUE(check) << check.message;
    }
}

TEST(PlanCheck, EveryValueLineCountsNotOnlyTheFirst) {
    // The "Level: 3" already in the plan is valid, so the refusal can only come from the line
    // added at the end.
    Lines lines = planLines();
    lines.push_back("Level: 0");
    expectRefused(checkPlan(fileOf(lines)), PlanRefusal::LevelBelowOne,
                  "Line 11: the value of \"Level:\" must be 1 or more, not \"0\".");
}

// The bad header values used here would be refused after a class line; standing before it they do
// no harm, because the tests begin at the class line.
TEST(PlanCheck, LinesBeforeTheClassLineAreNotTested) {
    // clang-format off
    const std::vector<Lines> cases = {
        {"Level: abc", "Class: Amazon", "Level: 2"},
        {"Points In Reserve: x", "Attributes In Reserve: 99999", "Class: Amazon"},
        {"Level: 0", "Class: Amazon"},
        {std::string(40000, 'a') + ": Jab", "Class: Amazon"},
    };
    // clang-format on
    for (const Lines& lines : cases) {
        const PlanCheck check = checkPlan(fileOf(lines));
        EXPECT_TRUE(check) << check.message;
    }
}

// A file of the header lines and `count` copies of one line.
std::string repeated(const Lines& head, const std::string& line, int count) {
    // The copies are appended as raw bytes, so the head must already end with a line end.
    // Otherwise the first copy would run into the head's last line and be read as part of its
    // value.
    std::string bytes = fileOf(head);
    for (int i = 0; i < count; ++i) bytes += line + "\r\n";
    return bytes;
}

// The head states both reserves so that neither is derived from the repeated lines and reaches the
// limit first. Where one line raises two counts, the message names the one raised first: a Teeth
// line also counts a level, yet the skill is reported. The longest of these files, 32768 lines of
// 28 bytes, is about 900 KB, so the count is what refuses it and not the size.
TEST(PlanCheck, RefusesCountsThatWouldPass32767) {
    const Lines head = {"Class: Necromancer", "Attributes In Reserve: 3", "Points In Reserve: 0"};
    EXPECT_TRUE(checkPlan(repeated(head, "Clvl 2 Slvl 1: Teeth", 32767)));
    expectRefused(checkPlan(repeated(head, "Clvl 2 Slvl 1: Teeth", 32768)), PlanRefusal::CountTooHigh,
                  tooHigh("the points of Teeth"));
    // Kept-for-later lines raise no skill: the level count passes first.
    EXPECT_TRUE(checkPlan(repeated(head, "Clvl 5 Reserved For Later ", 32767)));
    expectRefused(checkPlan(repeated(head, "Clvl 5 Reserved For Later ", 32768)), PlanRefusal::CountTooHigh,
                  tooHigh("the level count"));
    // Without a reserve line, every kept-for-later line adds to the reserve.
    expectRefused(
        checkPlan(repeated({"Class: Necromancer", "Attributes In Reserve: 3"}, "Clvl 5 Reserved For Later ", 32768)),
        PlanRefusal::CountTooHigh, tooHigh("the reserved skill points"));
    // Quest lines each raise their quest's count.
    expectRefused(checkPlan(repeated(head, "Den Of Evil: Hell", 32768)), PlanRefusal::CountTooHigh,
                  tooHigh("the Den of Evil count"));
    expectRefused(checkPlan(repeated(head, "Book of Skill: Hell", 32768)), PlanRefusal::CountTooHigh,
                  tooHigh("the Book of Skill count"));
    EXPECT_TRUE(checkPlan(repeated(head, "Book of Skill: Hell", 32767)));
    // A quest line that names a skill raises the skill first.
    expectRefused(checkPlan(repeated(head, "Den Of Evil: Hell: Revive", 32768)), PlanRefusal::CountTooHigh,
                  tooHigh("the points of Revive"));
    // Each line holds two Izual entries and counts twice: 16384 lines give 32768, one too many,
    // while 16383 lines give 32766.
    expectRefused(checkPlan(repeated(head, "Izual Quest Point:(1) Hell Izual Quest Point:(2) Hell", 16384)),
                  PlanRefusal::CountTooHigh, tooHigh("the Death of Izual count"));
    EXPECT_TRUE(checkPlan(repeated(head, "Izual Quest Point:(1) Hell Izual Quest Point:(2) Hell", 16383)));
}

// Leaves out the attribute reserve line, so the unspent points are worked out from the levels.
// Each Clvl line adds five: 6553 lines give 32765, and 6554 give 32770, which no longer fits.
TEST(PlanCheck, DerivedAttributePointsCountToo) {
    // No allocation and nothing unspent: five points per counted level, plus the Tome's at its levels.
    const Lines head = {"Class: Necromancer", "Points In Reserve: 0"};
    EXPECT_TRUE(checkPlan(repeated(head, "Clvl 2 Slvl 1: Jab", 6553)));  // 32765
    expectRefused(checkPlan(repeated(head, "Clvl 2 Slvl 1: Jab", 6554)), PlanRefusal::CountTooHigh,
                  tooHigh("the unspent attribute points"));
    EXPECT_TRUE(checkPlan(repeated(head, "Clvl 2 Slvl 1: Jab", 6550)));  // 32750
    Lines atLevel50 = head;
    atLevel50.push_back("Level: 50");
    expectRefused(checkPlan(repeated(atLevel50, "Clvl 2 Slvl 1: Jab", 6551)), PlanRefusal::CountTooHigh,
                  tooHigh("the unspent attribute points"));  // 32755 + 15
}

// The limit applies to the sum of what is held already and what the file adds. Each start below
// has a single count at 32767 and leaves the others at their defaults, so one more line is enough
// and the message must name exactly that count.
TEST(PlanCheck, CountsCarryOnFromWhatTheProgramHolds) {
    const Lines head = {"Class: Necromancer", "Attributes In Reserve: 3", "Points In Reserve: 0"};
    struct Case {
        PlanStart start;
        std::string line;
        std::string what;
    };
    PlanStart teeth;
    // Together with the table below this also pins down the slot: a Necromancer's Teeth is counted
    // at [1][0].
    teeth.skillPoints[1][0] = 32767;
    PlanStart strength;
    strength.attributeValues[0] = 32767;
    PlanStart spent;
    // A Dexterity line raises the attribute's value as well as the number of allocations; only the
    // latter is full here, so it is the one reported.
    spent.attributesSpent = 32767;
    PlanStart den;
    den.denOfEvilCount = 32767;
    PlanStart reserved;
    reserved.reservedPoints = 32767;
    // clang-format off
    const std::vector<Case> cases = {
        {teeth, "Reserved Slvl 1: Teeth", "the points of Teeth"},
        {strength, "     1: Strength", "the Strength value"},
        {spent, "     1: Dexterity", "the number of attribute allocations"},
        {den, "Den Of Evil: Normal Slvl 1: Jab", "the Den of Evil count"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The same line passes from the default start, which shows that the line is acceptable in
        // itself and the refusal below comes from the start.
        EXPECT_TRUE(checkPlan(fileOf({"Class: Necromancer", c.line})));
        expectRefused(checkPlan(repeated(head, c.line, 1), c.start), PlanRefusal::CountTooHigh, tooHigh(c.what));
    }
    // Kept out of the table because the shared head has a "Points In Reserve:" line, and with that
    // line present a kept-for-later line would not add to the reserve.
    expectRefused(
        checkPlan(fileOf({"Class: Necromancer", "Attributes In Reserve: 3", "Clvl 5 Reserved For Later "}), reserved),
        PlanRefusal::CountTooHigh, tooHigh("the reserved skill points"));

    // A name line is not tested, so it raises nothing either.
    EXPECT_TRUE(checkPlan(fileOf({"Clvl 2 Slvl 1: Teeth", "Class: Necromancer"}), teeth));

    // The base values of the dialog count: 32752 entries on 15 Strength reach 32767.
    PlanStart necromancer;
    necromancer.attributeValues = {15, 25, 15, 25};
    EXPECT_TRUE(checkPlan(repeated(head, "1: Strength", 32752), necromancer));
    // The number of allocations rises along with the value but is only 32753 at this point, so
    // Strength, at 32768, is the count that overflows.
    expectRefused(checkPlan(repeated(head, "1: Strength", 32753), necromancer), PlanRefusal::CountTooHigh,
                  tooHigh("the Strength value"));
}

TEST(PlanCheck, CountsAreThoseOfTheClassTheCallerReplaysInto) {
    // The first class line names a Paladin, for whom ": Jab" is no skill;
    // the Amazon window the caller names raises Jab on every such line.
    const std::string twoClasses = repeated({"Class: Paladin", "Class: Amazon"}, "x: Jab", 32768);
    // Both calls get the same bytes, so the different outcome rests on the class argument alone.
    // Left out, the class comes from the file.
    const PlanCheck asFileSays = checkPlan(twoClasses);
    ASSERT_TRUE(asFileSays) << asFileSays.message;
    EXPECT_EQ(asFileSays.plan->charClass(), CharClass::Paladin);
    expectRefused(checkPlan(twoClasses, {}, CharClass::Amazon), PlanRefusal::CountTooHigh,
                  tooHigh("the points of Jab"));
    // And the other way round: a Paladin's skill, checked as an Amazon, passes.
    EXPECT_TRUE(checkPlan(repeated({"Class: Paladin"}, "x: Smite", 32768), {}, CharClass::Amazon));

    // The two results come from different places: the class is the caller's Amazon, although the
    // first class line says Paladin, and the line index is that of the Paladin line, not of the
    // Amazon line at index 2.
    const PlanCheck small = checkPlan(fileOf({"Class: Paladin", "x: Jab", "Class: Amazon"}), {}, CharClass::Amazon);
    ASSERT_TRUE(small) << small.message;
    EXPECT_EQ(small.plan->charClass(), CharClass::Amazon);
    EXPECT_EQ(small.plan->classLine(), 0u) << "the replay still starts at the first class line";
}

// The counts were found to fit from this particular start. A replay from other counts could pass
// the limit after all, so the plan carries the start along with its lines.
TEST(PlanCheck, TheCheckedPlanKeepsTheStartForItsReplay) {
    PlanStart start;
    // Two different values, so that fields mixed up on the way would show.
    start.levelUps = 4;
    start.denOfEvilCount = 2;
    const PlanCheck check = checkPlan(fileOf({"Class: Paladin"}), start);
    ASSERT_TRUE(check);
    EXPECT_EQ(check.plan->start().levelUps, 4);
    EXPECT_EQ(check.plan->start().denOfEvilCount, 2);
}

}  // namespace
}  // namespace skw
