// Benchmarks of the two things that must feel instant: a level-99 random
// build in a real class window, and reading a plan file.

#include <benchmark/benchmark.h>
#include <QApplication>

#include "shell/register_all.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    skw::registerClasses();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
