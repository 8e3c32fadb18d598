// The plan file's bytes: how they are cut into lines, how values and names
// are taken from them, and what the writer produces.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "files/format/character_file.h"
#include "files/format/plan_lines.h"
#include "files/format/plan_numbers.h"
#include "files/format/plan_path.h"
#include "files/format/plan_writer.h"
#include "plan_test_support.h"

namespace skw {
namespace {

using Lines = std::vector<std::string>;

// ---- splitting -------------------------------------------------------------

struct SplitCase {
    // A std::string and not a plain literal, so that a zero byte can stand inside: the last case
    // passes its length of 5, without which the text would end after "a".
    std::string bytes;
    Lines lines;
};

// A CR ends a line and takes a directly following LF with it. In "a\r\r\n" the first CR ends "a"
// and the second, with its LF, ends an empty line. The end of the bytes also ends a line, but only
// if something is left over: "" gives no line at all, while "\r" gives one empty line.
TEST(PlanLines, CrLfAndLoneCrEndALineLoneLfStaysInside) {
    // clang-format off
    const std::vector<SplitCase> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},                  // no empty line after the last terminator
        {"a\r\nb", {"a", "b"}},            // a last line without terminator still counts
        {"a\rb\r", {"a", "b"}},            // lone CR
        {"a\nb\r\n", {"a\nb"}},            // lone LF inside
        {"a\n", {"a\n"}},
        {"\n", {"\n"}},
        {"\r", {""}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\n", {"a", ""}},            // CR, then CR LF
        {"a\n\r\n", {"a\n"}},              // LF then CR LF
        {"a\r\n\n", {"a", "\n"}},          // the LF after a CR LF begins the next line
        {"x\r\ny\rz\nw", {"x", "y", "z\nw"}},
        {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    // clang-format on
    for (const SplitCase& c : cases) EXPECT_EQ(splitPlanLines(c.bytes), c.lines) << "bytes: " << c.bytes;
}

TEST(PlanLines, ValuesComeFromFixedPositionsTrimmedOfSpacesOnly) {
    // Positions count from 1, so 7 is the character right after the six of "Level:". The blank
    // there is then trimmed away, which is why "Class:Amazon" below works without one.
    EXPECT_EQ(lineValue("Level: 30", 7), "30");
    EXPECT_EQ(lineValue("Class:Amazon", 7), "Amazon");
    EXPECT_EQ(lineValue(" Class: Amazon", 7), ": Amazon");  // the label's own place does not matter
    // "Points In Reserve:" has 18 characters and "Attributes In Reserve:" has 22, hence the
    // positions 19 and 23.
    EXPECT_EQ(lineValue("Points In Reserve:   4  ", 19), "4");
    EXPECT_EQ(lineValue("Attributes In Reserve: 12", 23), "12");
    // Only the outer spaces go. The tabs stay in the value, and since a tab is not part of a
    // number, such a header value is later refused.
    EXPECT_EQ(lineValue("Level: \t9\t ", 7), "\t9\t");
    // The position may lie past the end of the line: here one past six characters, in the next
    // case two past five. Both give an empty value, so callers need no length test of their own.
    EXPECT_EQ(lineValue("Level:", 7), "");
    EXPECT_EQ(lineValue("Class", 7), "");
    EXPECT_EQ(trimBlanks("   "), "");
    EXPECT_EQ(trimBlanks("  a b  "), "a b");
}

// ---- numbers ---------------------------------------------------------------

TEST(PlanNumbers, WholePartRoundsDownAndRefusesWhatIsNoNumber) {
    // clang-format off
    const std::vector<std::pair<std::string, std::optional<long long>>> cases = {
        {"3", 3},
        {"007", 7},
        {"+4", 4},
        {"2.7", 2},
        {"2.", 2},
        {".5", 0},
        {"-2.5", -3},
        {"-2.0", -2},
        {"-.5", -1},
        {"-0", 0},
        {"32767.99999999999999999", 32767},
        {"-32768.000000000000000001", -32769},
        {"99999999999999999999999", 1'000'000'000'000LL},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+.", std::nullopt},
        {"--1", std::nullopt},
        {"1,5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {" 3", std::nullopt},
        {"3 ", std::nullopt},
        {"3\t", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    // clang-format on
    for (const auto& [text, expected] : cases) EXPECT_EQ(wholePartOf(text), expected) << "text: " << text;
}

// ---- the name line -----------------------------------------------------------

TEST(PlanPath, NameLineIsTheFileNameCutBeforeItsFirstFullStop) {
    // Both kinds of slash end a folder, even mixed in one path. The cut is at the first full stop
    // and not the last, so "my.build.txt" gives "my". A file name without a full stop gives an
    // empty name line, as "notes" does.
    struct Case {
        std::string path, fileName, nameLine;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {R"(C:\Plans\Bonecaller.txt)", "Bonecaller.txt", "Bonecaller"},
        {R"(C:\Plans\my.build.txt)", "my.build.txt", "my"},
        {R"(C:\Plans\.txt)", ".txt", ""},
        {R"(C:\Plans\notes)", "notes", ""},
        {R"(C:\Plans\)", "", ""},
        {"D:plan.txt", "plan.txt", "plan"},
        {"plan.txt", "plan.txt", "plan"},
        {"/home/ann/plans/Bonecaller.txt", "Bonecaller.txt", "Bonecaller"},
        {"/home/ann/plans/", "", ""},
        {R"(/home/ann\odd/x.y.txt)", "x.y.txt", "x"},
        {R"(C:\odd/mixed.txt)", "mixed.txt", "mixed"},
        {"/plans/D:x.txt", "D:x.txt", "D:x"},  // a drive prefix only counts without a folder
        {"ab:c.txt", "ab:c.txt", "ab:c"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Two steps are tested on the same path, so a wrong name line can be traced either to
        // finding the file name or to cutting it.
        EXPECT_EQ(FileNameFromPath(c.path), c.fileName) << c.path;
        EXPECT_EQ(planNameFromPath(c.path), c.nameLine) << c.path;
    }
    // With no full stop the result is empty instead of the unchanged text, which agrees with the
    // "notes" case above.
    EXPECT_EQ(StripExtension("no full stop"), "");
}

// ---- the writer ----------------------------------------------------------------

PlanWriterInput bonecaller() {
    // The figures fit together: two level-ups at five points each give ten, six spent in the
    // history and four left. Other tests take this plan and change a field or two; since neither
    // history is empty, its output has no leading note, and the class stands on the second line.
    PlanWriterInput p;
    p.charClass = CharClass::Necromancer;
    p.planName = planNameFromPath(R"(C:\Plans\Bonecaller.txt)");
    // Counts the levels gained, not the level reached: the writer adds one, so 2 becomes "Level:
    // 3".
    p.levelUps = 2;
    p.reservedPoints = 0;
    p.attributePoints = 4;
    p.strength = "17";
    p.dexterity = "26";
    p.vitality = "17";
    p.life = "51";
    p.stamina = "83";
    p.energy = "26";
    p.mana = "31";
    p.skillHistory = {"Clvl 2 Slvl 1: Teeth", "Clvl 3 Slvl 1: Bone Armor"};
    // Entries are held without indentation; the five blanks before each come from the writer.
    p.attributeHistory = {"1: Strength", "2: Strength", "3: Dexterity", "4: Vitality", "5: Vitality", "6: Energy"};
    return p;
}

TEST(PlanWriter, WorkedExampleByteForByte) {
    const std::string expected =
        "Bonecaller\r\n"
        "Class: Necromancer\r\n"
        "Level: 3\r\n"
        "Points In Reserve: 0\r\n"
        "Attributes In Reserve: 4\r\n"
        "Strength: 17\r\n"
        "Dexterity: 26\r\n"
        "Vitality: 17\r\n"
        "\tLife: 51\r\n"
        "\tStamina: 83\r\n"
        "Energy: 26\r\n"
        "\tMana: 31\r\n"
        "---------------------------------------------\r\n"
        "\r\n"
        "Clvl 1 Slvl 0: Starting Level\r\n"
        "Clvl 2 Slvl 1: Teeth\r\n"
        "Clvl 3 Slvl 1: Bone Armor\r\n"
        "\r\n"
        "---------------------------------------------\r\n"
        "\r\n"
        "Attribute Points\r\n"
        "---------------------------------------------\r\n"
        "\r\n"
        "Level 1\r\n"
        "     Base Level - No attribute points.\r\n"
        "Level 2\r\n"
        "     1: Strength\r\n"
        "     2: Strength\r\n"
        "     3: Dexterity\r\n"
        "     4: Vitality\r\n"
        "     5: Vitality\r\n"
        "Level 3\r\n"
        "     6: Energy\r\n";
    // Compared as raw bytes before any splitting, because splitPlanLines also accepts a lone CR
    // and would hide a line end written wrongly.
    const std::string written = writePlan(bonecaller());
    EXPECT_EQ(written, expected);
    // Ties the writer to the reader: the bytes split back into as many lines as the listing above
    // has, with no extra empty one after the last CR LF.
    EXPECT_EQ(splitPlanLines(written).size(), 33u);
    EXPECT_EQ(CharacterFile::separator.size(), 45u);
}

TEST(PlanWriter, EmptyPlanStartsWithTheNoteAndEndsWithFiveBlanks) {
    // The level-ups, both reserves and the two histories are left at their defaults, which must
    // come out as "Level: 1", two zeros and no entries.
    PlanWriterInput p;
    p.charClass = CharClass::Sorceress;
    p.planName = "Fresh";
    p.strength = "10";
    p.dexterity = "25";
    p.vitality = "10";
    p.life = "40";
    p.stamina = "74";
    p.energy = "35";
    p.mana = "35";
    // The note and its empty line push the name down to the third line and the class to the
    // fourth. An empty skill history also leaves two empty lines before the separator where a
    // filled one leaves a single one, and "Level 2" is written even though it has no entry.
    const std::string expected =
        "No Skills selected, Empty character\r\n"
        "\r\n"
        "Fresh\r\n"
        "Class: Sorceress\r\n"
        "Level: 1\r\n"
        "Points In Reserve: 0\r\n"
        "Attributes In Reserve: 0\r\n"
        "Strength: 10\r\n"
        "Dexterity: 25\r\n"
        "Vitality: 10\r\n"
        "\tLife: 40\r\n"
        "\tStamina: 74\r\n"
        "Energy: 35\r\n"
        "\tMana: 35\r\n"
        "---------------------------------------------\r\n"
        "\r\n"
        "Clvl 1 Slvl 0: Starting Level\r\n"
        "\r\n"
        "\r\n"
        "---------------------------------------------\r\n"
        "\r\n"
        "Attribute Points\r\n"
        "---------------------------------------------\r\n"
        "\r\n"
        "Level 1\r\n"
        "     Base Level - No attribute points.\r\n"
        "Level 2\r\n"
        "     \r\n";
    EXPECT_EQ(writePlan(p), expected);
}

// Shows that the note does not hang on the allocations alone: with one skill entry and no
// allocation it is left out, while the attribute part still ends as in the empty plan.
TEST(PlanWriter, SkillsWithoutAllocationsHaveNoNoteAndEndInFiveBlanks) {
    PlanWriterInput p = bonecaller();
    p.skillHistory = {"Clvl 2 Slvl 1: Teeth"};
    p.attributeHistory.clear();
    const Lines lines = splitPlanLines(writePlan(p));
    // Guards the fixed indexes below, the highest of which is 17, and the access to the last line
    // but one.
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines.front(), "Bonecaller");
    // The one entry alone between the starting line and the empty line.
    EXPECT_EQ(lines[14], "Clvl 1 Slvl 0: Starting Level");
    EXPECT_EQ(lines[15], "Clvl 2 Slvl 1: Teeth");
    EXPECT_EQ(lines[16], "");
    EXPECT_EQ(lines[17], CharacterFile::separator);
    EXPECT_EQ(lines[lines.size() - 2], "Level 2");
    EXPECT_EQ(lines.back(), "     ");
}

TEST(PlanWriter, HistoryLinesAreWrittenAsTheyStandTrailingBlanksIncluded) {
    PlanWriterInput p = bonecaller();
    p.skillHistory = {"Clvl 2 Reserved For Later ", "Reserved Slvl 1: Teeth", "Den Of Evil: Normal Slvl 2: Teeth",
                      "Izual Quest Point:(1) Normal Slvl 1: Revive"};
    const std::string written = writePlan(p);
    // Searches for the whole block in one piece, so the order, the blank after "Later" and the
    // single empty line before the separator are all checked together. A writer that trimmed its
    // lines would fail here.
    EXPECT_NE(written.find("Clvl 1 Slvl 0: Starting Level\r\n"
                           "Clvl 2 Reserved For Later \r\n"
                           "Reserved Slvl 1: Teeth\r\n"
                           "Den Of Evil: Normal Slvl 2: Teeth\r\n"
                           "Izual Quest Point:(1) Normal Slvl 1: Revive\r\n"
                           "\r\n---"),
              std::string::npos);
}

// Entry k belongs to level (k - 1) / 5 + 2 in whole numbers: 5 falls in level 2, 6 in level 3 and
// 11 in level 4. A heading appears only when an entry follows it, so 5 and 10 entries end without
// a further one.
TEST(PlanWriter, AttributeEntriesAreGroupedFiveToALevel) {
    auto entry = [](int k) { return "     " + std::to_string(k) + ": Strength"; };
    struct Case {
        int entries;
        Lines tail;  // everything after "Level 2"
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1, {entry(1)}},
        {5, {entry(1), entry(2), entry(3), entry(4), entry(5)}},
        {6, {entry(1), entry(2), entry(3), entry(4), entry(5), "Level 3", entry(6)}},
        {10, {entry(1), entry(2), entry(3), entry(4), entry(5), "Level 3", entry(6), entry(7), entry(8), entry(9),
              entry(10)}},
        {11, {entry(1), entry(2), entry(3), entry(4), entry(5), "Level 3", entry(6), entry(7), entry(8), entry(9),
              entry(10), "Level 4", entry(11)}},
        {12, {entry(1), entry(2), entry(3), entry(4), entry(5), "Level 3", entry(6), entry(7), entry(8), entry(9),
              entry(10), "Level 4", entry(11), entry(12)}},
    };
    // clang-format on
    for (const Case& c : cases) {
        PlanWriterInput p = bonecaller();
        p.attributeHistory.clear();
        for (int k = 1; k <= c.entries; ++k) p.attributeHistory.push_back(std::to_string(k) + ": Strength");
        const Lines lines = splitPlanLines(writePlan(p));
        // Makes sure that two more lines stand before the tail. Without it the unsigned
        // subtractions below could wrap around and index far outside the list.
        ASSERT_GT(lines.size(), c.tail.size() + 1);
        const Lines tail(lines.end() - static_cast<long>(c.tail.size()), lines.end());
        EXPECT_EQ(tail, c.tail) << c.entries << " entries";
        // The tail alone would also match if an additional heading stood before it; this line and
        // the next fix what comes directly ahead.
        EXPECT_EQ(lines[lines.size() - c.tail.size() - 1], "Level 2") << c.entries << " entries";
        EXPECT_EQ(lines[lines.size() - c.tail.size() - 2], "     Base Level - No attribute points.");
    }
}

TEST(PlanWriter, LongAllocationHistoryNumbersEveryGroup) {
    PlanWriterInput p = bonecaller();
    p.attributeHistory.clear();
    // The plan still says two level-ups. The writer numbers the groups by the entries alone, so
    // 490 entries at five each give 98 groups.
    for (int k = 1; k <= 490; ++k) p.attributeHistory.push_back(std::to_string(k) + ": Vitality");
    const Lines lines = splitPlanLines(writePlan(p));
    int groups = 0, last = 0;
    for (const std::string& l : lines) {
        // rfind with position 0 tests only the start of the line. The header's "Level: 3" does not
        // match because a colon follows the word, and "Level 1" is left out as it holds no
        // entries.
        if (l.rfind("Level ", 0) != 0 || l == "Level 1") continue;
        ++groups;
        // The number starts after the six characters of "Level ". Each heading overwrites the last
        // one, so the final group's number remains.
        last = std::stoi(l.substr(6));
    }
    EXPECT_EQ(groups, 98);  // Level 2 to Level 99
    EXPECT_EQ(last, 99);
    EXPECT_EQ(lines.back(), "     490: Vitality");
}

TEST(PlanWriter, ClassLineAndNumbersFollowTheInput) {
    // clang-format off
    const std::vector<std::pair<CharClass, std::string>> classes = {
        {CharClass::Amazon, "Class: Amazon"},       {CharClass::Barbarian, "Class: Barbarian"},
        {CharClass::Necromancer, "Class: Necromancer"}, {CharClass::Paladin, "Class: Paladin"},
        {CharClass::Sorceress, "Class: Sorceress"},
    };
    // clang-format on
    for (const auto& [c, line] : classes) {
        PlanWriterInput p = bonecaller();
        p.charClass = c;
        // One is added again: 98 level-ups are written as level 99. The reserves, in contrast, are
        // written as given, and their different values would reveal a swap.
        p.levelUps = 98;
        p.reservedPoints = 12;
        p.attributePoints = 345;
        const Lines lines = splitPlanLines(writePlan(p));
        // Stops here if the output is too short, since the checks below read up to index 4.
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[1], line);
        EXPECT_EQ(lines[2], "Level: 99");
        EXPECT_EQ(lines[3], "Points In Reserve: 12");
        EXPECT_EQ(lines[4], "Attributes In Reserve: 345");
    }
}

}  // namespace
}  // namespace skw
