#include "files/format/plan_replay.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/format/character_file.h"
#include "files/format/plan_lines.h"
#include "files/format/plan_numbers.h"
#include "rules/core/attributes.h"
#include "rules/core/milestones.h"
#include "rules/core/quests.h"

namespace skw {

namespace {

using CF = CharacterFile;

// A history line that stands for a level gained, unless it holds one of
// these: a reserved point or a quest point gains none.
constexpr std::array<const char*, 4> kNoLevelMarks{"Reserved", "Den Of Evil", "Book of Skill", "Izual Quest Point"};

// What makes a line an attribute entry.
constexpr std::array<const char*, 4> kAttributeEntryTexts{": Strength", ": Dexterity", ": Vitality", ": Energy"};

// A quest line raises its quest's count once per group of texts it holds;
// the caption then names the difficulty of the next point, as a give-back
// writes it. A count without a caption leaves the caption as it was.
struct QuestLineTest {
    Quest quest;
    const char* mark;  // what all the texts below begin with
    std::array<const char*, 3> firstPoint;
    std::array<const char*, 3> secondPoint;  // Death of Izual only
};
// clang-format off
constexpr std::array<QuestLineTest, 3> kQuestTests{{
    {Quest::DenOfEvil,
     "Den Of Evil: ",
     {"Den Of Evil: Normal", "Den Of Evil: Nightmare", "Den Of Evil: Hell"},
     {}},
    {Quest::BookOfSkill,
     "Book of Skill: ",
     {"Book of Skill: Normal", "Book of Skill: Nightmare", "Book of Skill: Hell"},
     {}},
    {Quest::DeathOfIzual,
     "Izual Quest Point:(",
     {"Izual Quest Point:(1) Normal", "Izual Quest Point:(1) Nightmare", "Izual Quest Point:(1) Hell"},
     {"Izual Quest Point:(2) Normal", "Izual Quest Point:(2) Nightmare", "Izual Quest Point:(2) Hell"}},
}};
// clang-format on

// Counts a quest's caption can follow: two points in each of three difficulties.
constexpr int kCaptionCounts = 6;

bool hasAny(std::string_view line, const std::array<const char*, 3>& texts) {
    return std::any_of(texts.begin(), texts.end(), [&](const char* t) { return t && lineHas(line, t); });
}

int headerValue(std::string_view text) {
    const long long v = wholePartOf(text).value_or(0);
    return static_cast<int>(std::clamp(v, -32768LL, 32767LL));
}

// The skill tests' texts, each ": " and a name, and for each letter the
// tests, in their order, whose name can begin with it (all of them, for an
// empty name).
struct SkillTexts {
    explicit SkillTexts(const PlanSkillNames& names) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = std::string(": ") + names.tests[i].name;
            const auto test = static_cast<std::uint8_t>(i);
            if (texts[i].size() > 2) {
                byLetter[static_cast<unsigned char>(texts[i][2])].push_back(test);
                continue;
            }
            for (std::vector<std::uint8_t>& tests : byLetter) tests.push_back(test);
            atEnd.push_back(test);
        }
    }
    std::array<std::string, 30> texts;
    std::array<std::vector<std::uint8_t>, 256> byLetter;
    std::vector<std::uint8_t> atEnd;  // those a ": " that ends the line can match
};

// The first of the skill tests, in their order, whose text the line holds;
// the number of tests when none. Every text begins with ": ", so a test can
// only match where the line holds ": ": the line is searched once for those
// places instead of once for each of the 30 texts, and at each place only
// the tests whose name begins with the letter after it are compared.
std::size_t firstSkillTest(std::string_view line, const SkillTexts& skills) {
    std::size_t first = skills.texts.size();
    for (std::size_t at = line.find(": "); at != std::string_view::npos && first > 0; at = line.find(": ", at + 1)) {
        const std::string_view rest = line.substr(at);
        const std::vector<std::uint8_t>& candidates =
            rest.size() > 2 ? skills.byLetter[static_cast<unsigned char>(rest[2])] : skills.atEnd;
        for (const std::uint8_t i : candidates) {
            if (i >= first) break;
            if (!rest.starts_with(skills.texts[i])) continue;
            first = i;
            break;
        }
    }
    return first;
}

}  // namespace

std::vector<PlanLineMatch> matchLines(const PlanSkillNames& names, std::span<const std::string_view> lines) {
    const SkillTexts skillTexts(names);

    std::vector<PlanLineMatch> matches(lines.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        PlanLineMatch& m = matches[n];
        // 1. Skill name: the first test that matches.
        const std::size_t skill = firstSkillTest(line, skillTexts);
        m.skill = static_cast<std::uint8_t>(skill);
        const bool skillMatched = skill < skillTexts.texts.size();
        // 2. History line.
        if (lineHas(line, "Slvl") && !lineHas(line, "Starting Level")) {
            m.flags |= PlanLineMatch::History;
            if (std::none_of(kNoLevelMarks.begin(), kNoLevelMarks.end(),
                             [&](const char* k) { return lineHas(line, k); }))
                m.flags |= PlanLineMatch::HistoryLevel;
        }
        // 3. Point kept for later.
        if (lineHas(line, "Reserved For Later")) m.flags |= PlanLineMatch::ReservedLater;
        // 4 to 6. The header values.
        if (lineHas(line, CF::levelMarker)) m.flags |= PlanLineMatch::LevelLine;
        if (lineHas(line, CF::reserveMarker)) m.flags |= PlanLineMatch::ReserveLine;
        if (lineHas(line, CF::unspentMarker)) m.flags |= PlanLineMatch::UnspentLine;
        // 7. Attribute entry, unless the line already named a skill (a
        // Sorceress's "Energy Shield").
        if (!skillMatched && std::any_of(kAttributeEntryTexts.begin(), kAttributeEntryTexts.end(),
                                         [&](const char* t) { return lineHas(line, t); })) {
            m.flags |= PlanLineMatch::AttributeEntry;
            if (const std::optional<Attribute> a = attributeNamedIn(line)) m.attribute = static_cast<std::int8_t>(*a);
        }
        // 8 to 10. Quests.
        for (const QuestLineTest& q : kQuestTests) {
            if (!lineHas(line, q.mark)) continue;
            const int bit = 2 * static_cast<int>(q.quest);
            if (hasAny(line, q.firstPoint)) m.questHits |= std::uint8_t(1u << bit);
            if (hasAny(line, q.secondPoint)) m.questHits |= std::uint8_t(2u << bit);
        }
    }
    return matches;
}

ReplayTotals replayMatchedLines(const PlanSkillNames& names, std::span<const std::string_view> lines,
                                std::span<const PlanLineMatch> matches, const PlanStart& start, PlanTarget& target) {
    // Every line rewrites the quest captions: made once, not once per line.
    std::array<std::array<std::string, kCaptionCounts>, 3> questCaptions;
    for (const QuestLineTest& q : kQuestTests)
        for (int c = 0; c < kCaptionCounts; ++c)
            questCaptions[static_cast<std::size_t>(q.quest)][c] = questRestoreCaption(q.quest, c);

    int levelUps = start.levelUps;
    int reservedPoints = start.reservedPoints;
    int attributePoints = start.attributePoints;
    int attributesSpent = start.attributesSpent;
    int attributeEntries = start.attributeEntries;
    std::array<int, 3> questCounts{start.denOfEvilCount, start.bookOfSkillCount, start.deathOfIzualCount};
    int levelCount = 0;
    bool reserveLineRead = false;

    if (!lines.empty()) target.showClassWindow();

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        const PlanLineMatch& m = matches[n];
        // 1. Skill name: the first test that matches raises its skill.
        if (m.skill < names.tests.size())
            target.raiseSkill(names.tests[m.skill].treeNumber, names.tests[m.skill].index);

        // 2. History line.
        if (m.flags & PlanLineMatch::History) {
            target.appendHistory(line);
            if (m.flags & PlanLineMatch::HistoryLevel) ++levelCount;
        }

        // 3. Point kept for later. A reserve given by its header line already
        // holds these points.
        if (m.flags & PlanLineMatch::ReservedLater) {
            target.appendHistory(line);
            ++levelCount;
            if (!reserveLineRead) {
                ++reservedPoints;
                target.setReservedPoints(reservedPoints);
                target.setReservedCaption("Reserved Points:" + std::to_string(reservedPoints));
            }
        }

        // 4. Level.
        if (m.flags & PlanLineMatch::LevelLine) {
            const std::string_view text = lineValue(line, CF::levelValueAt);
            target.setCharLevelCaption("Level:" + std::string(text));
            levelUps = headerValue(text) - 1;
            target.setLevelUps(levelUps);
            target.setSkillLevelCaption("Skill Points:" + std::to_string(levelUps));
        }

        // 5. Reserve.
        if (m.flags & PlanLineMatch::ReserveLine) {
            const std::string_view text = lineValue(line, CF::reserveValueAt);
            target.setReservedCaption("Reserved Points:" + std::string(text));
            reservedPoints = headerValue(text);
            target.setReservedPoints(reservedPoints);
            reserveLineRead = true;
        }

        // 6. Unspent attribute points.
        if (m.flags & PlanLineMatch::UnspentLine) {
            attributePoints = headerValue(lineValue(line, CF::unspentValueAt));
            target.setAttributePoints(attributePoints);
            if (attributePoints > 0) target.showNewAttributeMarks();
        }

        // 7. Attribute entry.
        if (m.flags & PlanLineMatch::AttributeEntry) {
            target.appendAttributeEntry(trimBlanks(line));
            if (m.attribute >= 0) target.raiseAttribute(static_cast<Attribute>(m.attribute));
            ++attributesSpent;
            ++attributeEntries;
            target.setAttributesSpent(attributesSpent);
            target.selectLastAttributeEntry();
        }

        // 8 to 10. Quests; every line rewrites the captions.
        for (const QuestLineTest& q : kQuestTests) {
            int& count = questCounts[static_cast<std::size_t>(q.quest)];
            const int bit = 2 * static_cast<int>(q.quest);
            if (m.questHits & (1u << bit)) target.setQuestCount(q.quest, ++count);
            if (m.questHits & (2u << bit)) target.setQuestCount(q.quest, ++count);
            if (count >= 0 && count < kCaptionCounts &&
                !questCaptions[static_cast<std::size_t>(q.quest)][count].empty())
                target.setQuestCaption(q.quest, questCaptions[static_cast<std::size_t>(q.quest)][count]);
        }
    }

    // End of the file: a plan that gives no attribute points and spends none
    // gets the points of the levels it counted.
    bool derivedPoints = false;
    if (attributeEntries == 0 && attributePoints == 0) {
        attributePoints = 5 * levelCount;
        target.setAttributePoints(attributePoints);
        derivedPoints = true;
        if (attributePoints > 0) target.showNewAttributeMarks();
    }

    // Tail: what the level alone decides. A value from the file's own
    // "Attributes In Reserve:" line already holds the Tome's points.
    const int level = levelUps + 1;
    // Below the first Golden Bird level the count keeps its value.
    if (const int birds = goldenBirdsBy(level); birds > 0) target.setGoldenBirdCount(birds);
    if (derivedPoints) {
        if (const int tome = tomePointsBy(level); tome > 0) {
            attributePoints += tome;
            target.setAttributePoints(attributePoints);
        }
    }
    target.calculateAtts();

    return {levelCount};
}

void replayPlan(const CheckedPlan& plan, PlanTarget& target) {
    const std::span<const std::string_view> all(plan.lines());
    replayMatchedLines(planSkillNames(plan.charClass()), all.subspan(plan.classLine()), plan.matches(), plan.start(),
                       target);
}

}  // namespace skw
