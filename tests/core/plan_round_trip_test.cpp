// Plans written, checked, replayed into a fresh program and written again
// come back byte for byte, whatever their names hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "files/format/plan_check.h"
#include "files/format/plan_replay.h"
#include "files/format/plan_skill_names.h"
#include "files/format/plan_writer.h"
#include "plan_test_support.h"

namespace skw {
namespace {

using test::RebuildingTarget;
using Lines = std::vector<std::string>;

// The writer's input holds just the final attribute values, as text. A replay starts from the base
// values and raises them entry by entry, so these are kept beside it, in the order strength,
// dexterity, vitality, energy.
struct SavedPlan {
    PlanWriterInput input;
    std::array<int, 4> base;  // the class's attribute base values
};

// Builds a plan whose attribute values agree with its entries, which the byte comparison needs:
// the replay raises base values once per entry, so any other totals would come back changed.
// Bonecaller's base of 15, 25, 15, 25 with two Strength, one Dexterity, two Vitality and one
// Energy gives 17, 26, 17, 26.
SavedPlan makePlan(CharClass c, const std::string& name, int levelUps, int reserved, int unspent, Lines history,
                   Lines entries, std::array<int, 4> base) {
    SavedPlan saved{{}, base};
    PlanWriterInput& p = saved.input;
    p.charClass = c;
    p.planName = name;
    p.levelUps = levelUps;
    p.reservedPoints = reserved;
    p.attributePoints = unspent;
    std::array<int, 4> values = base;
    for (const std::string& e : entries) {
        // clang-format off
        static const std::array<std::pair<const char*, int>, 4> kOrder{
            {{"Vitality", 2}, {"Strength", 0}, {"Energy", 3}, {"Dexterity", 1}}};
        // The words are tried in the reader's order and the first hit ends the search, so an entry
        // raises one value at most, the same one the replay raises.
        for (const auto& [word, i] : kOrder)
            if (e.find(word) != std::string::npos) { ++values[i]; break; }
    }
    p.strength = std::to_string(values[0]);
    p.dexterity = std::to_string(values[1]);
    p.vitality = std::to_string(values[2]);
    p.energy = std::to_string(values[3]);
    // Fixed texts. They are handed to the rebuilding target through its constructor, so they need
    // not match the attributes.
    p.life = "123";
    p.stamina = "99";
    p.mana = "45";
    // Moved last, after the loop above has read the entries.
    p.skillHistory = std::move(history);
    p.attributeHistory = std::move(entries);
    return saved;
}

// Numbers the names from 1 in the form the history list holds, such as "1: Strength", without the
// leading blanks an entry may have in a file.
Lines numberedEntries(const std::vector<const char*>& names) {
    Lines out;
    for (std::size_t i = 0; i < names.size(); ++i) out.push_back(std::to_string(i + 1) + ": " + names[i]);
    return out;
}

// The plans keep a balance: spent and unspent attribute points together equal 5 per level-up, plus
// 15 from the Tome at level 50. A plan that breaks it could come back with other numbers where the
// replay derives the points.
std::vector<SavedPlan> roundTripPlans() {
    std::vector<SavedPlan> plans;
    // Two level-ups give 10 points: six entries and four unspent. This plan must stay first,
    // because the test on names with markers takes the front of the list.
    plans.push_back(makePlan(CharClass::Necromancer, "Bonecaller", 2, 0, 4,
                             {"Clvl 2 Slvl 1: Teeth", "Clvl 3 Slvl 1: Bone Armor"},
                             numberedEntries({"Strength", "Strength", "Dexterity", "Vitality", "Vitality", "Energy"}),
                             {15, 25, 15, 25}));
    // The smallest plan: level 1, no history and no entries, so the replay works from the head
    // lines alone.
    plans.push_back(makePlan(CharClass::Sorceress, "Fresh", 0, 0, 0, {}, {}, {10, 25, 10, 35}));
    // Two levels are reserved and one of these points is spent on Magic Arrow, which leaves the
    // reserve of 1. Of the 30 attribute points from six level-ups, 12 are entries and 18 unspent.
    plans.push_back(makePlan(CharClass::Amazon, "Everything", 6, 1, 18,
                             {"Clvl 2 Slvl 1: Jab", "Clvl 3 Slvl 1: Inner Sight", "Clvl 4 Reserved For Later ",
                              "Reserved Slvl 1: Magic Arrow", "Den Of Evil: Normal Slvl 2: Jab",
                              "Clvl 5 Slvl 2: Inner Sight", "Book of Skill: Normal Slvl 2: Magic Arrow",
                              "Izual Quest Point:(1) Normal Slvl 3: Jab", "Izual Quest Point:(2) Normal Slvl 4: Jab",
                              "Clvl 6 Reserved For Later ", "Clvl 7 Slvl 1: Power Strike"},
                             numberedEntries({"Strength", "Dexterity", "Vitality", "Energy", "Vitality", "Vitality",
                                              "Strength", "Dexterity", "Dexterity", "Energy", "Vitality", "Strength"}),
                             {20, 25, 20, 15}));
    // Leap and Leap Attack in one history must each reach their own skill. No attribute is raised,
    // so all 3 x 5 = 15 points are unspent.
    plans.push_back(makePlan(CharClass::Barbarian, "Leaper", 3, 0, 15,
                             {"Clvl 2 Slvl 1: Leap", "Clvl 3 Slvl 1: Bash", "Clvl 4 Slvl 1: Leap Attack"}, {},
                             {30, 20, 25, 10}));
    // Energy Shield in the history and Energy among the entries: the skill line must not be taken
    // for a fourth attribute entry.
    plans.push_back(makePlan(CharClass::Sorceress, "Storm", 3, 0, 12,
                             {"Clvl 2 Slvl 1: Lightning", "Clvl 3 Slvl 1: Lightning Mastery",
                              "Clvl 4 Slvl 1: Energy Shield"},
                             numberedEntries({"Energy", "Energy", "Energy"}), {10, 25, 10, 35}));
    // Every quest point of every difficulty, on a plan kept at level 1.
    plans.push_back(makePlan(CharClass::Necromancer, "Quester", 0, 0, 0,
                             {"Den Of Evil: Normal Slvl 1: Teeth", "Den Of Evil: Nightmare Slvl 2: Teeth",
                              "Den Of Evil: Hell Slvl 3: Teeth", "Book of Skill: Normal Slvl 1: Revive",
                              "Book of Skill: Nightmare Slvl 2: Revive", "Book of Skill: Hell Slvl 3: Revive",
                              "Izual Quest Point:(1) Normal Slvl 1: Weaken", "Izual Quest Point:(2) Normal Slvl 2: Weaken",
                              "Izual Quest Point:(1) Nightmare Slvl 3: Weaken",
                              "Izual Quest Point:(2) Nightmare Slvl 4: Weaken", "Izual Quest Point:(1) Hell Slvl 5: Weaken",
                              "Izual Quest Point:(2) Hell Slvl 6: Weaken"},
                             {}, {15, 25, 15, 25}));
    // Level 50, every attribute point spent.
    {
        static const char* const kSkills[] = {"Might", "Holy Fire", "Thorns", "Prayer", "Smite"};
        Lines history;
        // Skill and number follow from the level: level 7 gives 7 % 5 = 2, Thorns, and 7 / 5 + 1 =
        // 2 for Slvl. The replay raises a skill by one per line, whatever the Slvl number says.
        for (int level = 2; level <= 50; ++level)
            history.push_back("Clvl " + std::to_string(level) + " Slvl " + std::to_string(level / 5 + 1) + ": " +
                              kSkills[level % 5]);
        std::vector<const char*> spent;
        // 260 entries use up the 49 x 5 = 245 points of the levels and the Tome's 15. They take
        // turns through three attributes, giving 87 Strength, 87 Vitality and 86 Energy.
        for (int i = 0; i < 260; ++i) spent.push_back(i % 3 == 0 ? "Strength" : (i % 3 == 1 ? "Vitality" : "Energy"));
        // Unspent is 0 here although 49 levels are counted. The entries tell the replay that
        // points were already spent, so it must not derive 260 new ones.
        plans.push_back(makePlan(CharClass::Paladin, "Zealot", 49, 0, 0, history, numberedEntries(spent),
                                 {25, 20, 25, 15}));
    }
    return plans;
}

// Write, check, replay into a fresh program, write again.
std::string writtenAgain(const SavedPlan& saved, RebuildingTarget* out = nullptr) {
    const std::string first = writePlan(saved.input);
    const PlanCheck check = checkPlan(first);
    EXPECT_TRUE(check) << check.message;
    // An expectation does not stop the function, so a failed check has to leave here before the
    // plan is dereferenced. The empty text returned then differs from the written plan in the
    // callers that compare it.
    if (!check) return {};
    // The class is read from the file text, so a plan name that itself looks like a class line
    // must not change it.
    EXPECT_EQ(check.plan->charClass(), saved.input.charClass);
    // Name, base values, life, stamina and mana are supplied here from the saved plan; levels,
    // reserve, history, entries and counts have to come from the replay.
    RebuildingTarget target(saved.input.charClass, saved.input.planName, saved.base, saved.input.life,
                            saved.input.stamina, saved.input.mana);
    replayPlan(*check.plan, target);
    // Replaces the caller's target as a whole, so the values it was constructed with do not
    // matter.
    if (out) *out = target;
    return writePlan(target.plan);
}

TEST(PlanRoundTrip, WrittenReadAndWrittenAgainGivesTheSameBytes) {
    for (const SavedPlan& saved : roundTripPlans()) {
        // Both texts are compared in full, so a changed blank or number fails. The plan name in
        // the message tells which plan it was.
        EXPECT_EQ(writtenAgain(saved), writePlan(saved.input)) << saved.input.planName;
    }
}

TEST(PlanRoundTrip, TheReplayGivesBackTheSavedPlan) {
    for (const SavedPlan& saved : roundTripPlans()) {
        // A placeholder that writtenAgain overwrites; its Amazon class and empty values must not
        // survive into the checks.
        RebuildingTarget target(CharClass::Amazon, "", {}, "", "", "");
        writtenAgain(saved, &target);
        const PlanWriterInput& p = saved.input;
        SCOPED_TRACE(p.planName);
        // One replay shows the window once and, below, calculates once, however many lines the
        // file has.
        EXPECT_EQ(target.shows, 1);
        EXPECT_EQ(target.calculations, 1);
        EXPECT_EQ(target.plan.skillHistory, p.skillHistory);
        EXPECT_EQ(target.plan.attributeHistory, p.attributeHistory);
        EXPECT_EQ(target.attributesSpent, static_cast<int>(p.attributeHistory.size()));
        // Level and skill points differ by one: the Zealot plan has 49 level-ups and must read
        // "Level:50" and "Skill Points:49".
        EXPECT_EQ(target.charLevelCaption, "Level:" + std::to_string(p.levelUps + 1));
        EXPECT_EQ(target.skillLevelCaption, "Skill Points:" + std::to_string(p.levelUps));
        EXPECT_EQ(target.reservedCaption, "Reserved Points:" + std::to_string(p.reservedPoints));

        // Every skill label equals the number of that skill's history lines.
        const PlanSkillNames& names = planSkillNames(p.charClass);
        // Goes through the whole table and not just the skills in use, so a skill without history
        // lines must stay at 0.
        for (const SkillNameTest& t : names.tests) {
            const std::string text = std::string(": ") + t.name;
            const auto lines = std::count_if(p.skillHistory.begin(), p.skillHistory.end(), [&](const std::string& l) {
                // The last colon and blank are taken because quest lines hold two, as in "Den Of
                // Evil: Normal Slvl 2: Jab". Comparing everything from there to the end keeps Leap
                // Attack from counting as Leap, and "Reserved For Later" lines, which have no such
                // mark, count for nothing. Jab in the Everything plan comes to 4.
                const std::size_t at = l.rfind(": ");
                return at != std::string::npos && l.substr(at) == text;
            });
            EXPECT_EQ(target.skillPoints[t.treeNumber - 1][t.index], lines) << t.name;
        }

        // The quest counts equal the quest lines of each quest.
        auto count = [&](const char* marker) {
            return static_cast<int>(std::count_if(p.skillHistory.begin(), p.skillHistory.end(),
                                                  [&](const std::string& l) { return l.find(marker) != std::string::npos; }));
        };
        // clang-format on
        EXPECT_EQ(target.questCounts[0], count("Den Of Evil:"));
        EXPECT_EQ(target.questCounts[1], count("Book of Skill:"));
        EXPECT_EQ(target.questCounts[2], count("Izual Quest Point:"));

        const int level = p.levelUps + 1;
        // The steps 48, 38 and 20 are tested from the highest down, so the first one reached gives
        // the count; level 50 gives 3.
        EXPECT_EQ(target.goldenBirdCount, level >= 48 ? 3 : level >= 38 ? 2 : level >= 20 ? 1 : 0);
        EXPECT_EQ(target.marksShown, p.attributePoints > 0);
    }
}

TEST(PlanRoundTrip, QuestCaptionsNameTheNextDifficulty) {
    RebuildingTarget target(CharClass::Amazon, "", {}, "", "", "");
    // Kept in a variable because the iterator found next points into it.
    const std::vector<SavedPlan> plans = roundTripPlans();
    const auto quester =
        std::find_if(plans.begin(), plans.end(), [](const SavedPlan& s) { return s.input.planName == "Quester"; });
    // Fatal, since the iterator is dereferenced on the next line and must not be the end.
    ASSERT_NE(quester, plans.end());
    writtenAgain(*quester, &target);
    // All points taken: each caption keeps what the last open point gave it.
    EXPECT_EQ(target.questCaptions[0], "&Den Of Evil (Hell)");
    EXPECT_EQ(target.questCaptions[1], "&Book of Skill (Hell)");
    EXPECT_EQ(target.questCaptions[2], "&Death of Izual (Hell)");
    // One point per difficulty for the first two quests and two for Izual, over three
    // difficulties.
    EXPECT_EQ(target.questCounts, (std::array<int, 3>{3, 3, 6}));
}

TEST(PlanRoundTrip, NamesHoldingMarkersHaveNoEffect) {
    // clang-format off
    const std::vector<std::string> names = {
        "MySlvl",
        "Clvl 9 Reserved For Later ",
        ": Teeth",
        "Slvl 3: Bone Armor",
        "1: Strength",
        "Level: 40",
        "Level: none",
        "Points In Reserve: 9",
        "Attributes In Reserve: x",
        "Den Of Evil: Normal",
        "Izual Quest Point:(1) Normal Izual Quest Point:(2) Hell",
        "MyClass: Amazon",
        "Class: Necromancer",
    };
    // clang-format on
    for (bool empty : {false, true}) {
        // Runs once with a plan that has history and entries and once with an empty one, where
        // anything read out of the name would stand alone and show at once.
        SavedPlan plain = empty ? makePlan(CharClass::Necromancer, "Plain", 0, 0, 0, {}, {}, {15, 25, 15, 25})
                                : roundTripPlans().front();
        // The same plan under an ordinary name gives the values that each marked name must
        // reproduce.
        RebuildingTarget reference(CharClass::Amazon, "", {}, "", "", "");
        writtenAgain(plain, &reference);
        for (const std::string& name : names) {
            // A fresh copy per name, so the plans differ from the reference in nothing but the
            // name.
            SavedPlan marked = plain;
            marked.input.planName = name;
            RebuildingTarget target(CharClass::Amazon, "", {}, "", "", "");
            // Compared with the marked plan's own text, as the name is part of the file. The
            // fields below are compared with the reference one by one for the same reason. A name
            // such as "1: Strength" taken for an entry would raise Strength, and "Level: 40" would
            // set 39 level-ups.
            EXPECT_EQ(writtenAgain(marked, &target), writePlan(marked.input)) << name;
            EXPECT_EQ(target.plan.skillHistory, reference.plan.skillHistory) << name;
            EXPECT_EQ(target.plan.attributeHistory, reference.plan.attributeHistory) << name;
            EXPECT_EQ(target.skillPoints, reference.skillPoints) << name;
            EXPECT_EQ(target.attributes, reference.attributes) << name;
            EXPECT_EQ(target.questCounts, reference.questCounts) << name;
            EXPECT_EQ(target.plan.levelUps, reference.plan.levelUps) << name;
            EXPECT_EQ(target.plan.reservedPoints, reference.plan.reservedPoints) << name;
            EXPECT_EQ(target.plan.attributePoints, reference.plan.attributePoints) << name;
        }
    }
}

}  // namespace
}  // namespace skw
