// The texts and tables of the character rules that undo and the plan file
// read back: quest captions and difficulty texts, the skill history lines and
// their kinds, the level milestones and the fifteen tree codes.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/core/char_class.h"
#include "rules/core/history.h"
#include "rules/core/milestones.h"
#include "rules/core/misc_state.h"
#include "rules/core/quests.h"
#include "rules/core/tree_codes.h"

namespace skw {
namespace {

// ---- Quests ----

TEST(Quests, TheThreeQuests) {
    // limit is how many points the quest can give over the three difficulties: one each for the
    // first two, two each for Izual.
    struct Row {
        Quest q;
        int limit;
        const char* menuItem;
        const char* prefix;
    };
    // clang-format off
    const Row rows[] = {
        {Quest::DenOfEvil, 3, "mnu_DenOfEvil", "Den Of Evil:"},
        {Quest::BookOfSkill, 3, "mnu_BookOfSkill", "Book of Skill:"},
        {Quest::DeathOfIzual, 6, "mnu_DeathOfIzual", "Izual Quest Point:"},
    };
    // clang-format on
    for (const Row& r : rows) {
        const QuestInfo& info = questInfo(r.q);
        // The entry names its own quest, so a lookup that is shifted by one shows here even before
        // the texts are compared.
        EXPECT_EQ(info.quest, r.q);
        EXPECT_EQ(info.limit, r.limit);
        EXPECT_STREQ(info.menuItem, r.menuItem);
        // The prefix ends at the colon. The blank that may follow comes from the difficulty text,
        // which differs between the quests.
        EXPECT_STREQ(info.historyPrefix, r.prefix);
    }
}

// Compares addresses and not values. The functions must return references to the fields of
// MiscState, so that raising a count through questCount is seen by code that reads the field, and
// by resetMisc. Copies would pass a comparison of values as long as both are 0.
TEST(Quests, CountsAndPendingFlagsAreTheSharedVariables) {
    resetMisc();
    MiscState& m = misc();
    EXPECT_EQ(&questCount(Quest::DenOfEvil), &m.DenOfEvilCount);
    EXPECT_EQ(&questCount(Quest::BookOfSkill), &m.BookOfSkillCount);
    EXPECT_EQ(&questCount(Quest::DeathOfIzual), &m.DeathOfIzualCount);
    EXPECT_EQ(&questPending(Quest::DenOfEvil), &m.DenOfEvilPending);
    EXPECT_EQ(&questPending(Quest::BookOfSkill), &m.BookOfSkillPending);
    EXPECT_EQ(&questPending(Quest::DeathOfIzual), &m.DeathOfIzualPending);
}

// Points are counted from 1, hence the n - 1 in the lookups.
TEST(Quests, DifficultyOfEachPoint) {
    // 0 Normal, 1 Nightmare, 2 Hell.
    const int den[] = {0, 1, 2};
    // Izual gives two points per difficulty, so point 3 is the first of Nightmare and point 5 the
    // first of Hell.
    const int izual[] = {0, 0, 1, 1, 2, 2};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(difficultyOfPoint(Quest::DenOfEvil, n), den[n - 1]) << n;
        EXPECT_EQ(difficultyOfPoint(Quest::BookOfSkill, n), den[n - 1]) << n;
    }
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(difficultyOfPoint(Quest::DeathOfIzual, n), izual[n - 1]) << n;
}

// count is the number of points already taken, and the caption names the difficulty of the next
// one. After 3 Izual points the fourth is next, still Nightmare. At the limit or for a negative
// count both texts are empty. The two columns are kept apart because the Book of Skill captions
// differ in the case of "Of".
struct CaptionCase {
    Quest q;
    int count;
    const char* procedure;  // written when a point is taken; "" leaves the caption
    const char* restore;    // written by give-back, undo, the plan reader; "" leaves it
};

// clang-format off
const CaptionCase kCaptionCases[] = {
    {Quest::DenOfEvil, 0, "&Den Of Evil (Normal)", "&Den Of Evil (Normal)"},
    {Quest::DenOfEvil, 1, "&Den Of Evil (Nightmare)", "&Den Of Evil (Nightmare)"},
    {Quest::DenOfEvil, 2, "&Den Of Evil (Hell)", "&Den Of Evil (Hell)"},
    {Quest::DenOfEvil, 3, "", ""},
    {Quest::DenOfEvil, 4, "", ""},
    {Quest::DenOfEvil, -1, "", ""},
    {Quest::BookOfSkill, 0, "&Book Of Skill (Normal)", "&Book of Skill (Normal)"},
    {Quest::BookOfSkill, 1, "&Book Of Skill (Nightmare)", "&Book of Skill (Nightmare)"},
    {Quest::BookOfSkill, 2, "&Book Of Skill (Hell)", "&Book of Skill (Hell)"},
    {Quest::BookOfSkill, 3, "", ""},
    {Quest::BookOfSkill, -1, "", ""},
    {Quest::DeathOfIzual, 0, "&Death of Izual (Normal)", "&Death of Izual (Normal)"},
    {Quest::DeathOfIzual, 1, "&Death of Izual (Normal)", "&Death of Izual (Normal)"},
    {Quest::DeathOfIzual, 2, "&Death of Izual (Nightmare)", "&Death of Izual (Nightmare)"},
    {Quest::DeathOfIzual, 3, "&Death of Izual (Nightmare)", "&Death of Izual (Nightmare)"},
    {Quest::DeathOfIzual, 4, "&Death of Izual (Hell)", "&Death of Izual (Hell)"},
    {Quest::DeathOfIzual, 5, "&Death of Izual (Hell)", "&Death of Izual (Hell)"},
    {Quest::DeathOfIzual, 6, "", ""},
    {Quest::DeathOfIzual, 7, "", ""},
    {Quest::DeathOfIzual, -1, "", ""},
};
// clang-format on

TEST(Quests, MenuCaptionsNameTheNextPointsDifficulty) {
    // Both functions get the same count, so each row also shows where their texts agree and where
    // they differ.
    for (const CaptionCase& c : kCaptionCases) {
        EXPECT_EQ(questProcedureCaption(c.q, c.count), c.procedure) << questInfo(c.q).menuItem << " after " << c.count;
        EXPECT_EQ(questRestoreCaption(c.q, c.count), c.restore) << questInfo(c.q).menuItem << " after " << c.count;
    }
}

// Here count is the number of the point itself, starting at 1, unlike in CaptionCase. Den Of Evil
// with count 1 is therefore " Normal " here, while its menu caption already names Nightmare.
struct DifficultyTextCase {
    Quest q;
    int count;
    // The blanks belong to the text, because history lines join the pieces without adding any.
    // Izual's text starts with "(1)" or "(2)" and has no blank in front.
    const char* text;
};

// clang-format off
const DifficultyTextCase kDifficultyTexts[] = {
    {Quest::DenOfEvil, 1, " Normal "},       {Quest::DenOfEvil, 2, " Nightmare "},
    {Quest::DenOfEvil, 3, " Hell "},         {Quest::BookOfSkill, 1, " Normal "},
    {Quest::BookOfSkill, 2, " Nightmare "},  {Quest::BookOfSkill, 3, " Hell "},
    {Quest::DeathOfIzual, 1, "(1) Normal "}, {Quest::DeathOfIzual, 2, "(2) Normal "},
    {Quest::DeathOfIzual, 3, "(1) Nightmare "}, {Quest::DeathOfIzual, 4, "(2) Nightmare "},
    {Quest::DeathOfIzual, 5, "(1) Hell "},   {Quest::DeathOfIzual, 6, "(2) Hell "},
};
// clang-format on

TEST(Quests, DifficultyTextsOfHistoryLines) {
    for (const DifficultyTextCase& c : kDifficultyTexts)
        EXPECT_EQ(questDifficultyText(c.q, c.count), c.text) << questInfo(c.q).menuItem << " " << c.count;
    // No point has the number 0, nor one past the limit.
    EXPECT_EQ(questDifficultyText(Quest::DenOfEvil, 0), "");
    // Out-of-range numbers give an empty text and no error. The limit is the quest's own: 4 is too
    // high for Den Of Evil but valid for Izual.
    EXPECT_EQ(questDifficultyText(Quest::DenOfEvil, 4), "");
    EXPECT_EQ(questDifficultyText(Quest::DeathOfIzual, 0), "");
    EXPECT_EQ(questDifficultyText(Quest::DeathOfIzual, 7), "");
}

// ---- History lines ----

TEST(History, LevelReservedAndReservedForLaterLines) {
    // The arguments are the character level, the skill's points and its name, and numbers are
    // written without padding.
    EXPECT_EQ(levelPointEntry(2, 1, "Teeth"), "Clvl 2 Slvl 1: Teeth");
    EXPECT_EQ(levelPointEntry(99, 20, "Bone Spirit"), "Clvl 99 Slvl 20: Bone Spirit");
    EXPECT_EQ(reservedSpendEntry(3, "Bone Armor"), "Reserved Slvl 3: Bone Armor");
    // The blank at the end is part of the line, so a comparison with a trimmed text would fail.
    EXPECT_EQ(reservedForLaterEntry(7), "Clvl 7 Reserved For Later ");
    EXPECT_EQ(reservedForLaterEntry(99), "Clvl 99 Reserved For Later ");
}

// Each line is prefix, difficulty text, "Slvl", points and name. Den Of Evil point 1 with 4 points
// joins "Den Of Evil:", " Normal " and "Slvl 4: Teeth". For Izual point 3 the pieces are "Izual
// Quest Point:", "(1) Nightmare " and "Slvl 1: Terror", which is why no blank follows its colon.
TEST(History, QuestLinesForEveryPoint) {
    struct Case {
        Quest q;
        // count picks the quest point and with it the difficulty; points is the skill level that
        // the line reports.
        int count, points;
        const char* name;
        const char* line;
    };
    // clang-format off
    const Case cases[] = {
        {Quest::DenOfEvil, 1, 4, "Teeth", "Den Of Evil: Normal Slvl 4: Teeth"},
        {Quest::DenOfEvil, 2, 1, "Clay Golem", "Den Of Evil: Nightmare Slvl 1: Clay Golem"},
        {Quest::DenOfEvil, 3, 20, "Revive", "Den Of Evil: Hell Slvl 20: Revive"},
        {Quest::BookOfSkill, 1, 2, "Teeth", "Book of Skill: Normal Slvl 2: Teeth"},
        {Quest::BookOfSkill, 2, 5, "Weaken", "Book of Skill: Nightmare Slvl 5: Weaken"},
        {Quest::BookOfSkill, 3, 9, "Life Tap", "Book of Skill: Hell Slvl 9: Life Tap"},
        {Quest::DeathOfIzual, 1, 2, "Revive", "Izual Quest Point:(1) Normal Slvl 2: Revive"},
        {Quest::DeathOfIzual, 2, 3, "Revive", "Izual Quest Point:(2) Normal Slvl 3: Revive"},
        {Quest::DeathOfIzual, 3, 1, "Terror", "Izual Quest Point:(1) Nightmare Slvl 1: Terror"},
        {Quest::DeathOfIzual, 4, 2, "Terror", "Izual Quest Point:(2) Nightmare Slvl 2: Terror"},
        {Quest::DeathOfIzual, 5, 7, "Bone Wall", "Izual Quest Point:(1) Hell Slvl 7: Bone Wall"},
        {Quest::DeathOfIzual, 6, 8, "Bone Wall", "Izual Quest Point:(2) Hell Slvl 8: Bone Wall"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(questPointEntry(c.q, c.count, c.points, c.name), c.line);
}

// Checks that the lines the writing functions make are recognised again, then adds lines with
// several markers or nearly a marker. A line without a marker, even an empty one, counts as a
// level point.
TEST(History, KindOfEveryLineWritten) {
    struct Case {
        std::string line;
        HistoryKind kind;
    };
    // The mixed lines fix part of the test order: Reserved For Later comes before Den Of Evil, and
    // Den Of Evil before the plain Reserved. Book of Skill comes before Izual Quest, which in turn
    // comes before Reserved. Changing that order changes the kind of such lines.
    std::vector<Case> cases = {
        {levelPointEntry(2, 1, "Teeth"), HistoryKind::LevelPoint},
        {reservedSpendEntry(3, "Bone Armor"), HistoryKind::ReservedSpend},
        {reservedForLaterEntry(7), HistoryKind::ReservedForLater},
        {"", HistoryKind::LevelPoint},
        // Case matters: these are not markers.
        {"reserved for later", HistoryKind::LevelPoint},
        {"Book Of Skill: Normal Slvl 1: Teeth", HistoryKind::LevelPoint},
        {"den of evil: Normal Slvl 1: Teeth", HistoryKind::LevelPoint},
        // The first marker found in the order undo tests them decides.
        {"Reserved Slvl 1: Den Of Evil: x", HistoryKind::DenOfEvil},
        {"Den Of Evil: Reserved For Later", HistoryKind::ReservedForLater},
        {"Izual Quest Book of Skill", HistoryKind::BookOfSkill},
        {"Reserved Slvl 2 Izual Quest", HistoryKind::DeathOfIzual},
        // "Book of Skill" is a marker without its colon.
        {"Book of Skill Slvl 1: Teeth", HistoryKind::BookOfSkill},
        {"Den Of Evil Slvl 1: Teeth", HistoryKind::LevelPoint},
    };
    // Adds a line for each point of each quest, 3 + 3 + 6 = 12 in all, so the numbered Izual texts
    // and the difficulty names cannot disturb the recognition.
    for (Quest q : {Quest::DenOfEvil, Quest::BookOfSkill, Quest::DeathOfIzual})
        for (int count = 1; count <= questInfo(q).limit; ++count) {
            // The expected kind is chosen from the quest, not from the text that is being tested.
            const HistoryKind k = q == Quest::DenOfEvil     ? HistoryKind::DenOfEvil
                                  : q == Quest::BookOfSkill ? HistoryKind::BookOfSkill
                                                            : HistoryKind::DeathOfIzual;
            cases.push_back({questPointEntry(q, count, 1, "Teeth"), k});
        }
    for (const Case& c : cases) EXPECT_EQ(historyKind(c.line), c.kind) << '"' << c.line << '"';

    // These two kinds are the ones whose lines begin with "Clvl". Spending a reserved or a quest
    // point leaves the character level as it is.
    EXPECT_TRUE(gainedLevel(HistoryKind::LevelPoint));
    EXPECT_TRUE(gainedLevel(HistoryKind::ReservedForLater));
    for (HistoryKind k :
         {HistoryKind::ReservedSpend, HistoryKind::DenOfEvil, HistoryKind::BookOfSkill, HistoryKind::DeathOfIzual})
        EXPECT_FALSE(gainedLevel(k));
}

// ---- Level milestones ----

TEST(Milestones, RowColoursFollowTheLevel) {
    using R = RowColour;
    // One-letter names keep each level's five colours readable on one line of the table.
    constexpr R O = R::Open, W = R::White;
    // A row turns open one level before its number, at 5 for row 6 and at 29 for row 30. That is
    // the level at which the gates first allow a level point, since LevelUps R-2 means level R-1.
    // The table holds the levels on both sides of each change.
    struct Case {
        int level;
        std::array<R, 5> colours;  // rows 6, 12, 18, 24, 30
    };
    // clang-format off
    const Case cases[] = {
        {1, {W, W, W, W, W}},  {2, {W, W, W, W, W}},  {4, {W, W, W, W, W}},  {5, {O, W, W, W, W}},
        {6, {O, W, W, W, W}},  {10, {O, W, W, W, W}}, {11, {O, O, W, W, W}}, {16, {O, O, W, W, W}},
        {17, {O, O, O, W, W}}, {22, {O, O, O, W, W}}, {23, {O, O, O, O, W}}, {28, {O, O, O, O, W}},
        {29, {O, O, O, O, O}}, {30, {O, O, O, O, O}}, {50, {O, O, O, O, O}}, {99, {O, O, O, O, O}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(rowColoursFor(c.level), c.colours) << "level " << c.level;
}

TEST(Milestones, GoldenBirdOnlyAtItsThreeLevels) {
    for (int L = 1; L <= 99; ++L) {
        // Stays empty at the other levels, so the loop also proves that no Golden Bird is given
        // there. The value is the running count: level 38 gives 2, not one more.
        std::optional<int> expected;
        if (L == 20) expected = 1;
        if (L == 38) expected = 2;
        if (L == 48) expected = 3;
        EXPECT_EQ(goldenBirdAt(L), expected) << "level " << L;
    }
}

TEST(Milestones, TomeOnlyAtItsThreeLevels) {
    // Runs over the whole level range, so an extra Tome level would fail as surely as a missing
    // one.
    for (int L = 1; L <= 99; ++L) EXPECT_EQ(isTomeLevel(L), L == 22 || L == 39 || L == 50) << "level " << L;
}

TEST(Milestones, NoticeTexts) {
    // Compared character by character, punctuation and case included, so any edit of the notice
    // has to be made here too.
    EXPECT_STREQ(kGoldenBirdNotice, "Golden Bird(+20 life potion) quest are now added to you total life.");
    EXPECT_STREQ(kTomeNotice, "Lam Esen's Tome quest stat points are now available.");
}

// A row pairs a level with one quest and the counts at which its notice appears. Den Of Evil at
// level 25 needs a count of exactly 1, so with the Normal point untaken or the Nightmare point
// already taken nothing shows. Izual accepts several counts, such as 0 and 1 at level 24, because
// a difficulty gives two points.
struct Announcement {
    int level;
    Quest quest;
    std::set<int> counts;  // the counts of that quest at which it shows
    const char* text;
};

// clang-format off
const Announcement kAnnouncements[] = {
    {3, Quest::DenOfEvil, {0}, "Den Of Evil (Normal) quest skill point is now available.  Right click to use."},
    {25, Quest::DenOfEvil, {1}, "Den Of Evil (Nightmare) quest skill point is now available.  Right click to use."},
    {41, Quest::DenOfEvil, {2}, "Den Of Evil (Hell) quest skill point is now available.  Right click to use."},
    {15, Quest::BookOfSkill, {0}, "Book Of Skill (Normal) quest skill point is now available.  Right click to use."},
    {30, Quest::BookOfSkill, {1},
     "Book Of Skill (Nightmare) quest skill point is now available.  Right click to use."},
    {45, Quest::BookOfSkill, {2}, "Book Of Skill (Hell) quest skill point is now available.  Right click to use."},
    {24, Quest::DeathOfIzual, {0, 1},
     "Death of Izual (Normal) quest skill point is now available.  Right click to use."},
    {40, Quest::DeathOfIzual, {0, 1, 2, 3},
     "Death of Izual (Nightmare) quest skill point is now available.  Right click to use."},
    {59, Quest::DeathOfIzual, {4, 5}, "Death of Izual (Hell) quest skill point is now available.  Right click to use."},
};
// clang-format on

std::optional<std::string> announce(int level, Quest q, int count, int others) {
    // Puts count in the place of the asked quest and others in the remaining two, so the argument
    // order of questAnnouncementAt is handled in one spot.
    const int den = q == Quest::DenOfEvil ? count : others;
    const int book = q == Quest::BookOfSkill ? count : others;
    const int izual = q == Quest::DeathOfIzual ? count : others;
    return questAnnouncementAt(level, den, book, izual);
}

TEST(Milestones, QuestAnnouncementsWithTheirCountConditions) {
    for (const Announcement& a : kAnnouncements) {
        // Goes to 6 for each quest, past the limit of 3 that two of them have, so counts beyond a
        // limit are shown to announce nothing.
        for (int count = 0; count <= 6; ++count) {
            // The other two quests' counts do not matter.
            for (int others : {0, 1, 2, 3}) {
                const auto got = announce(a.level, a.quest, count, others);
                // A set returns 0 or 1 here, so this asks whether the count is listed. At level 40
                // Izual counts 0 to 3 expect the text and 4 to 6 expect nothing.
                if (a.counts.count(count))
                    EXPECT_EQ(got, std::optional<std::string>(a.text)) << "level " << a.level << " count " << count;
                else
                    EXPECT_EQ(got, std::nullopt) << "level " << a.level << " count " << count;
            }
        }
    }
}

TEST(Milestones, NothingIsAnnouncedAtOtherLevels) {
    // Taken from the table itself, so a level added there leaves this sweep without a second edit.
    std::set<int> announced;
    for (const Announcement& a : kAnnouncements) announced.insert(a.level);
    for (int L = 1; L <= 99; ++L) {
        if (announced.count(L)) continue;
        // Tries each mix of counts up to the quests' limits, 4 * 4 * 7 = 112 per level. The check
        // ends the test at its first failure, which keeps a broken rule from filling the log.
        for (int den = 0; den <= 3; ++den)
            for (int book = 0; book <= 3; ++book)
                for (int izual = 0; izual <= 6; ++izual)
                    ASSERT_EQ(questAnnouncementAt(L, den, book, izual), std::nullopt)
                        << "level " << L << " counts " << den << "/" << book << "/" << izual;
    }
}

TEST(Milestones, NoticeLevelsAreDistinctAndNoneIsAColourLevel) {
    // One run shows at most one notice, and none where a row turns open.
    std::vector<int> levels;
    // An optional counts as true when it holds a value, so this takes the Golden Bird and Tome
    // levels together.
    for (int L = 1; L <= 99; ++L)
        if (goldenBirdAt(L) || isTomeLevel(L)) levels.push_back(L);
    for (const Announcement& a : kAnnouncements) levels.push_back(a.level);
    // Three Golden Bird levels, three Tome levels and nine announcements. The fixed sum catches a
    // level that was dropped, which the comparison below would miss.
    EXPECT_EQ(levels.size(), 15u);
    // A set drops duplicates, so equal sizes mean that no two notices share a level.
    EXPECT_EQ(std::set<int>(levels.begin(), levels.end()).size(), levels.size());
    // The inner list holds the levels at which rows 6 to 30 turn open.
    for (int L : levels)
        for (int colourLevel : {5, 11, 17, 23, 29}) EXPECT_NE(L, colourLevel);
}

// ---- Tree codes ----

TEST(TreeCodes, FifteenCodesInTheOrderEveryUserTestsThem) {
    // tree is the number within the class and does not follow the order of the list: NecroCurse
    // comes first but is tree 3.
    struct Row {
        const char* code;
        CharClass cls;
        int tree;
        const char* header;
        const char* stats;
    };
    using C = CharClass;
    // clang-format off
    const Row rows[] = {
        {"NecroCurse", C::Necromancer, 3, "Curse Skills", "ShowNecroCurseStats"},
        {"NecroBone", C::Necromancer, 2, "Poison / Bone Skills", "ShowNecroBonePoisonStats"},
        {"NecroSummon", C::Necromancer, 1, "Summon Skills", "ShowNecroSummonStats"},
        {"BarBarCM", C::Barbarian, 1, "Combat Masteries", "ShowBarbarianCMStats"},
        {"BarBarWC", C::Barbarian, 2, "Warcries", "ShowBarbarianWCStats"},
        {"BarBarCS", C::Barbarian, 3, "Combat Skills", "ShowBarbarianCSStats"},
        {"AmazonJS", C::Amazon, 1, "Javelin + Spear", "ShowAmazonJSStats"},
        {"AmazonPM", C::Amazon, 2, "Passive + Magic", "ShowAmazonPMStats"},
        {"AmazonBC", C::Amazon, 3, "Bow + CrossBow", "ShowAmazonBCStats"},
        {"SorcCold", C::Sorceress, 3, "COLD BASED", "ShowSorceressColdStats"},
        {"SorcLight", C::Sorceress, 2, "LIGHTNING BASED", "ShowSorceressLightningStats"},
        {"SorcFire", C::Sorceress, 1, "FIRE BASED", "ShowSorceressFireStats"},
        {"PaladinDef", C::Paladin, 3, "DEFENSIVE AURAS", "ShowPaladinDefensiveStats"},
        {"PaladinOff", C::Paladin, 1, "OFFENSIVE AURAS", "ShowPaladinOffensiveStats"},
        {"PaladinCom", C::Paladin, 2, "COMBAT SKILLS", "ShowPaladinCombatStats"},
    };
    // clang-format on
    const auto codes = treeCodes();
    // Ends the test on a different length, so the loop cannot read past the end of rows.
    ASSERT_EQ(codes.size(), std::size(rows));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const Row& r = rows[i];
        // Compared by position, so two swapped entries fail even though lookups by code would
        // still find both.
        EXPECT_STREQ(codes[i].code, r.code) << i;
        EXPECT_EQ(codes[i].charClass, r.cls) << r.code;
        EXPECT_EQ(codes[i].treeNumber, r.tree) << r.code;
        EXPECT_STREQ(codes[i].header, r.header) << r.code;
        EXPECT_STREQ(codes[i].statsProcedure, r.stats) << r.code;
        // Both lookups must return a pointer to this very entry. That also requires treeCodes to
        // give a view of the shared table, because copied entries would have other addresses.
        EXPECT_EQ(findTreeCode(r.code), &codes[i]) << r.code;
        EXPECT_EQ(treeCodeOf(r.cls, r.tree), &codes[i]) << r.code;
    }
}

TEST(TreeCodes, OnlyTheWholeCodeCaseIncludedMatches) {
    // Near misses of real codes: another case, a blank before or after, a code cut short and a
    // code with more letters. None may match, so the search compares whole texts and neither trims
    // nor accepts a common beginning.
    for (const char* code : {"", "necrocurse", "NECROCURSE", "NecroCurse ", " NecroCurse", "Necro", "NecroBonePoison",
                             "BarbarCM", "Amazon", "SorcLightning", "PaladinOffensive"})
        EXPECT_EQ(findTreeCode(code), nullptr) << '"' << code << '"';
    // Tree numbers run from 1 to 3. The values just outside give a null pointer, which a caller
    // has to test before use.
    EXPECT_EQ(treeCodeOf(CharClass::Amazon, 0), nullptr);
    EXPECT_EQ(treeCodeOf(CharClass::Amazon, 4), nullptr);
}

}  // namespace
}  // namespace skw
