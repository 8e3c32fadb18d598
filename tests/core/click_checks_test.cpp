// The click's checks on the inputs they are given: what random spending asks
// without touching the shared state, and what the click asks around its gate.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "rules/core/class_def.h"
#include "rules/core/click_checks.h"
#include "rules/core/gates.h"
#include "rules/core/misc_state.h"
#include "rules/core/numbers.h"

namespace skw {
namespace {

// Trees are stored from zero while their numbers start at one, so index 1 is the tree numbered 2.
const SkillTree& boneTree() { return *classDef(CharClass::Necromancer).trees[1]; }
constexpr int kPoisonExplosion = 5;  // row 18, needs Poison Dagger (2), then Corpse Explosion (3)

// The callable keeps a reference to the array, so the array must outlive it. Reading through at()
// makes an index past 9 throw instead of reading stray memory.
TreePoints pointsOf(const std::array<double, 10>& p) {
    return [&p](int index) { return p.at(index); };
}

std::string dependsOn(const char* name) {
    return std::string("Not available yet, you must have at least one skill point in ") + name;
}

// The inputs are listed as points held in the skill, LevelUps, points kept in reserve, and whether
// the click spends a kept one. The tree array holds the points of the other skills by index, and
// an empty refusal means the click is allowed.
struct Case {
    const char* what;
    ClickInputs in;
    std::array<double, 10> tree;
    std::optional<std::string> refusal;
};

// Several rows break more than one rule, and the expected text shows which rule is asked first:
// with LevelUps 3 and an empty tree both the row and the prerequisites fail, yet the row's message
// must come back. The character level is LevelUps plus one, so LevelUps 16 is level 17 and a level
// point opens row 18 by bringing level 18. A kept point brings no level, so the same state refuses
// it.
TEST(ClickChecks, GiveTheFirstReasonInTheClicksOrder) {
    const std::array<double, 10> none{};
    std::array<double, 10> dagger{};
    dagger[2] = 1;
    std::array<double, 10> both = dagger;
    both[3] = 1;
    const std::string notOpen = "Not available yet, you must be character level 18 first (or just getting level 18).";
    // clang-format off
    const Case cases[] = {
        {"twenty points", {20, 40, 0, false}, both, kMaxPointsText},
        {"a plan file's 25 points", {25, 40, 1, true}, both, kMaxPointsText},
        {"level 99", {0, 98, 0, false}, both, kMaxLevelText},
        {"level 99, reserve click with nothing kept", {0, 98, 0, true}, both, kMaxLevelText},
        {"level 99, a kept point is spent", {0, 98, 1, true}, both, std::nullopt},
        {"the row before the prerequisites", {0, 3, 0, false}, none, notOpen},
        {"the cap", {2, 17, 0, false}, both, std::string(kCapMessage)},
        {"the first prerequisite", {0, 20, 0, false}, none, dependsOn("Poison Dagger")},
        {"the second prerequisite", {0, 20, 0, false}, dagger, dependsOn("Corpse Explosion")},
        {"allowed", {0, 20, 0, false}, both, std::nullopt},
        {"allowed at its first level", {0, 16, 0, false}, both, std::nullopt},
        {"a kept point where only a level point may go", {0, 16, 1, true}, both, std::string(kCapMessage)},
    };
    // clang-format on
    const SkillDef& skill = boneTree().skills[kPoisonExplosion];
    resetMisc();
    // The marker would be overwritten if the check wrote its reason to the shared state, so it is
    // compared again after each case.
    misc().UnavailMessage = "<left as it was>";
    for (const Case& c : cases) {
        EXPECT_EQ(clickRefusal(skill, c.in, pointsOf(c.tree)), c.refusal) << c.what;
        EXPECT_EQ(misc().UnavailMessage, "<left as it was>") << c.what;
    }
    resetMisc();
}

// The click asks the same checks with the named gate reading the shared
// state; both ways give the same answer everywhere.
TEST(ClickChecks, AgreeWithTheClicksWayThroughTheNamedGates) {
    for (const ClassDef* def : allClassDefs())
        for (const SkillTree* tree : def->trees)
            for (const SkillDef& skill : tree->skills) {
                // Only row 1 may lack a gate. Without this check, a missing gate on a later row
                // would fall through to the prerequisites below.
                ASSERT_TRUE(skill.rowLevel == 1 || rowGate(skill.rowLevel)) << skill.name;
                for (int levelUps : {0, 3, 4, 10, 16, 28, 97, 98})
                    for (double held : {0.0, 1.0, 5.0, 19.0, 19.5, 20.0})
                        for (bool reserve : {false, true})
                            for (int reserved : {0, 1})
                                for (double others : {0.0, 1.0}) {
                                    std::array<double, 10> p;
                                    // Every skill gets the same count, so a skill's prerequisites
                                    // are either all met or all missing here.
                                    p.fill(others);
                                    const ClickInputs in{held, levelUps, reserved, reserve};
                                    std::optional<std::string> viaGate = pointLimitRefusal(in);
                                    if (!viaGate) {
                                        // Starting clean for each combination keeps a message left
                                        // by an earlier gate from passing as this one's answer.
                                        resetMisc();
                                        misc().LevelUps = levelUps;
                                        // The gate sees whole points, so 19.5 held becomes 19,
                                        // while clickRefusal is given the fraction itself.
                                        misc().ClickedSkillPoints = truncInt16(held);
                                        misc().UseReserve = reserve;
                                        // A gate that returns false leaves its reason in
                                        // UnavailMessage. A null gate or a passing one leads on to
                                        // the prerequisites.
                                        if (GateProcedure gate = rowGate(skill.rowLevel); gate && !gate())
                                            viaGate = misc().UnavailMessage;
                                        else
                                            viaGate = prerequisiteRefusal(skill, pointsOf(p));
                                    }
                                    ASSERT_EQ(clickRefusal(skill, in, pointsOf(p)), viaGate)
                                        << skill.name << " LevelUps " << levelUps << " points " << held
                                        << (reserve ? " reserve" : "") << " kept " << reserved << " others " << others;
                                }
            }
    resetMisc();
}

// The samples cover fractions, a negative sign, trailing letters, empty text and values beyond the
// 16-bit range of -32768 to 32767. Only agreement between the two ways is checked, not a
// particular result.
TEST(Numbers, TruncInt16IsValIntOnANumberRead) {
    for (const char* text : {"0", "19.9", "-3.5", "40000", "-40000", "7abc", ""})
        EXPECT_EQ(truncInt16(val(text)), valInt(text)) << text;
}

}  // namespace
}  // namespace skw
