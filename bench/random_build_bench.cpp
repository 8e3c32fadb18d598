/*
 * Times a random level-99 Necromancer build by writing the request into the shared misc state,
 * then showing the class window and handling its pending events.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "rules/core/misc_state.h"
#include "shell/register_all.h"
#include "skilltree/skill_tree_form.h"
#include "ui/form.h"

namespace {

void randomBuildToLevel99(benchmark::State& state) {
    skw::registerAllForms();
    for (auto _ : state) {
        // Runs with the timer on, so from the second pass each time includes unloading the
        // previous pass's window.
        skw::ui::Forms::unloadAll();
        skw::resetMisc();
        skw::MiscState& m = skw::misc();
        m.RandomClass = "Necromancer";
        m.RandomClassRoll = 1000;
        m.RandomLevels = 99;
        m.RandomTrees = "123";
        m.RandomGenerating = true;
        auto& w = skw::ui::Forms::get<skw::SkillTreeForm>("frm_NecroSkill");
        w.Show();
        benchmark::DoNotOptimize(w.lb_SkillsPerLevel->ListCount());
        QCoreApplication::processEvents();
    }
    skw::ui::Forms::unloadAll();
}
BENCHMARK(randomBuildToLevel99)->Unit(benchmark::kMillisecond);

}  // namespace
