#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>

#include "rules/core/misc_state.h"
#include "rules/menu_form.h"
#include "shell/program_look.h"
#include "shell/register_all.h"
#include "ui/form.h"

namespace {

// What the program does before its first window is on screen, against a bare
// Qt window of the same size.
void bareWindow(benchmark::State& state) {
    for (auto _ : state) {
        QWidget w;
        w.setFixedSize(800, 600);
        w.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(bareWindow)->Unit(benchmark::kMillisecond);

void startWindowFirstShow(benchmark::State& state) {
    skw::installProgramLook();
    skw::registerAllForms();
    for (auto _ : state) {
        skw::ui::Forms::unloadAll();
        skw::resetMisc();
        skw::frm_Menu();
        skw::ui::Forms::get("frm_MainSelect").Show();
        QCoreApplication::processEvents();
    }
    skw::ui::Forms::unloadAll();
}
BENCHMARK(startWindowFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
