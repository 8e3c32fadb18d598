#include <benchmark/benchmark.h>

#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/format/character_file.h"
#include "files/format/plan_check.h"
#include "files/format/plan_replay.h"
#include "files/plan_drop.h"
#include "files/plan_io.h"
#include "rules/core/misc_state.h"
#include "shell/register_all.h"
#include "ui/form.h"

namespace {

// Counts effects, so the replay does its whole work without windows.
class CountingTarget : public skw::PlanTarget {
public:
    long effects = 0;
    void showClassWindow() override { ++effects; }
    void raiseSkill(int, int) override { ++effects; }
    void appendHistory(std::string_view) override { ++effects; }
    void setCharLevelCaption(const std::string&) override { ++effects; }
    void setSkillLevelCaption(const std::string&) override { ++effects; }
    void setReservedCaption(const std::string&) override { ++effects; }
    void showNewAttributeMarks() override { ++effects; }
    void appendAttributeEntry(std::string_view) override { ++effects; }
    void raiseAttribute(skw::Attribute) override { ++effects; }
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

// The skills the plans' level lines name, in turn, and the header they open with.
const char* const kSkills[] = {"Teeth",      "Bone Armor",  "Corpse Explosion",
                               "Bone Spear", "Bone Spirit", "Amplify Damage"};
const char* const kHeader =
    "big\r\nClass: Necromancer\r\nLevel: 99\r\nPoints In Reserve: 0\r\nAttributes In Reserve: 0\r\n";

// A level-99 Necromancer with every allocation made.
std::string level99Plan() {
    std::string s = kHeader;
    s += "Clvl 1 Slvl 0: Starting Level\r\n";
    for (int lvl = 2; lvl <= 99; ++lvl)
        s += "Clvl " + std::to_string(lvl) + " Slvl " + std::to_string(lvl / 6 + 1) + ": " + kSkills[lvl % 6] + "\r\n";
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

// ---- the real windows ----

// A Necromancer plan of `entries` attribute allocations, spread so that no
// value passes what the reader accepts, and `historyLines` level lines, laid
// out as the writer lays them out.
std::string planOf(int entries, int historyLines) {
    const char* attributes[] = {"Strength", "Dexterity", "Vitality", "Energy"};
    std::string s = kHeader;
    s += "Strength: 15\r\nDexterity: 25\r\nVitality: 15\r\n\tLife: 45\r\n\tStamina: 79\r\n";
    s += "Energy: 25\r\n\tMana: 25\r\n";
    s += "---------------------------------------------\r\n\r\nClvl 1 Slvl 0: Starting Level\r\n";
    for (int i = 0; i < historyLines; ++i)
        s += "Clvl " + std::to_string(i + 2) + " Slvl " + std::to_string(i / 6 + 1) + ": " + kSkills[i % 6] + "\r\n";
    s += "\r\n---------------------------------------------\r\n\r\nAttribute Points\r\n";
    s += "---------------------------------------------\r\n\r\nLevel 1\r\n     Base Level - No attribute points.\r\n";
    s += "Level 2\r\n";
    for (int i = 0; i < entries; ++i) {
        s += "     " + std::to_string(i + 1) + ": " + attributes[i % 4] + "\r\n";
        if (i + 1 < entries && (i + 1) % 5 == 0) s += "Level " + std::to_string(3 + i / 5) + "\r\n";
    }
    return s;
}

// Every way of opening ends in the reader; the drop adds only a look at the
// bytes. Timed until the windows have handled what the replay left them.
void openInTheWindows(benchmark::State& state, const std::string& bytes) {
    skw::registerAllForms();
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("big.txt").toStdString();
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        state.SkipWithError("cannot write the plan");
        return;
    }
    f.close();
    skw::ui::Forms::unloadAll();
    skw::resetMisc();
    if (!skw::readPlanFile(path)) {
        state.SkipWithError(skw::readPlanFile(path).message.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        skw::ui::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        skw::resetMisc();
        skw::ui::Forms::get("frm_MainSelect").Show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        skw::LoadDroppedPlanFile({path});
        QCoreApplication::processEvents();
    }
    skw::ui::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
    state.counters["bytes"] = double(bytes.size());
}

// Attribute entries, up to the most the reader takes: the time should grow
// in proportion.
void dropAttributeEntries(benchmark::State& state) { openInTheWindows(state, planOf(int(state.range(0)), 98)); }
BENCHMARK(dropAttributeEntries)->Arg(4096)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond);

// The largest file the reader takes: all the attribute entries, and level
// lines up to its 1 MiB.
void dropLargestPlan(benchmark::State& state) {
    std::string bytes;
    for (int lines = 14000; lines > 0; lines -= 100)
        if ((bytes = planOf(32767, lines)).size() <= skw::CharacterFile::maxBytes) break;
    openInTheWindows(state, bytes);
}
BENCHMARK(dropLargestPlan)->Unit(benchmark::kMillisecond);

}  // namespace
