// The pyramid section's activation work, each followed by the window's repaint: the golden
// section drawing its arc, and the calculator asking (the scripted answer comes back at once)
// and showing its seven measures.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/user_input.h"
#include "runtime/widgets.h"
#include "suite/all_screens.h"
#include "toolbox/screens.h"

using namespace tabulon;

namespace {

// "Seguir" on Form6 shows the golden section; "Portada Pirámides" there brings the index back.
void BM_GoldenSectionActivationAndRepaint(benchmark::State& state)
{
    ScriptedServices services;
    Runtime runtime(services);
    registerAllScreens(runtime);
    runtime.start(screens::kStart);
    Screen& index = runtime.screen(screens::kPyramidIndex);
    runtime.dispatch(index, QStringLiteral("bench"), [&index] { index.show(); });
    Screen& golden = runtime.screen(screens::kGoldenSection);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        clickWidget(index.control("Command2"));
        golden.window()->repaint();
        state.PauseTiming();
        clickWidget(golden.control("Command4"));
        state.ResumeTiming();
    }
    if (golden.surface().ops().size() != 1)
        state.SkipWithError("the golden section does not hold its one arc");
}
BENCHMARK(BM_GoldenSectionActivationAndRepaint)->Unit(benchmark::kMicrosecond);

// "REPETIR": hide and show, the activation asks and shows the measures of 230,3875.
void BM_PyramidCalculatorActivationAndRepaint(benchmark::State& state)
{
    ScriptedServices services;
    Runtime runtime(services);
    registerAllScreens(runtime);
    runtime.start(screens::kStart);
    Screen& calculator = runtime.screen(screens::kPyramidCalculator);
    services.queueAnswer(QStringLiteral("230,3875"));
    runtime.dispatch(calculator, QStringLiteral("bench"), [&calculator] { calculator.show(); });
    QCoreApplication::processEvents();
    for (auto _ : state) {
        services.queueAnswer(QStringLiteral("230,3875"));
        clickWidget(calculator.control("Label18"));
        calculator.window()->repaint();
    }
    if (calculator.control("Label8").caption() != " 146,5287")
        state.SkipWithError("the height is not the expected 146,5287");
}
BENCHMARK(BM_PyramidCalculatorActivationAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
