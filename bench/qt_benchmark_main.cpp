// The main of the benchmarks that need the application's Qt set-up (fonts, style).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "runtime/application.h"

int main(int argc, char** argv)
{
    tabulon::prepareApplication();
    QApplication app(argc, argv);
    tabulon::setUpApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
