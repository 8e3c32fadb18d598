#include <benchmark/benchmark.h>

#include <string>

#include "files/format/plan_check.h"
#include "files/format/plan_replay.h"

namespace {

// Counts effects, so the replay does its whole work without windows.
class CountingTarget : public skw::PlanTarget {
public:
    long effects = 0;
    void showClassWindow() override { ++effects; }
    void raiseSkill(int, int) override { ++effects; }
    void appendHistory(const std::string&) override { ++effects; }
    void setCharLevelCaption(const std::string&) override { ++effects; }
    void setSkillLevelCaption(const std::string&) override { ++effects; }
    void setReservedCaption(const std::string&) override { ++effects; }
    void showNewAttributeMarks() override { ++effects; }
    void appendAttributeEntry(const std::string&) override { ++effects; }
    void raiseAttribute(skw::PlanAttribute) override { ++effects; }
    void selectLastAttributeEntry() override { ++effects; }
    void calculateAtts() override { ++effects; }
    void setQuestCaption(skw::Quest, const std::string&) override { ++effects; }
    void setLevelUps(int) override { ++effects; }
    void setReservedPoints(int) override { ++effects; }
    void setAttributePoints(int) override { ++effects; }
    void setAttributesSpent(int) override { ++effects; }
    void setQuestCount(skw::Quest, int) override { ++effects; }
    void setGoldenBirdCount(int) override { ++effects; }
};

// A level-99 Necromancer with every allocation made.
std::string level99Plan() {
    const char* skills[] = {"Teeth", "Bone Armor", "Corpse Explosion", "Bone Spear", "Bone Spirit", "Amplify Damage"};
    std::string s = "big\r\nClass: Necromancer\r\nLevel: 99\r\nPoints In Reserve: 0\r\nAttributes In Reserve: 0\r\n";
    s += "Clvl 1 Slvl 0: Starting Level\r\n";
    for (int lvl = 2; lvl <= 99; ++lvl)
        s += "Clvl " + std::to_string(lvl) + " Slvl " + std::to_string(lvl / 6 + 1) + ": " + skills[lvl % 6] + "\r\n";
    for (int a = 1; a <= 490; ++a) s += "     " + std::to_string(a) + ": Vitality\r\n";
    return s;
}

void readLevel99Plan(benchmark::State& state) {
    const std::string bytes = level99Plan();
    for (auto _ : state) {
        skw::PlanCheck check = skw::checkPlan(bytes);
        CountingTarget target;
        if (check) skw::replayPlan(*check.plan, target);
        benchmark::DoNotOptimize(target.effects);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(readLevel99Plan)->Unit(benchmark::kMicrosecond);

}  // namespace
