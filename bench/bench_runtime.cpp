// The runtime's hot paths: printing a screenful of numbers with the repaint that follows,
// opening a screen (created from its design, shown and painted), and a click that recolours.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "names/calendar.h"
#include "names/shell.h"
#include "names/sundials.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/user_input.h"
#include "runtime/widgets.h"
#include "suite/all_screens.h"
#include "sundials/screens.h"

using namespace tabulon;

namespace {

constexpr ScreenDesign kSheet{.name = ScreenName("Sheet"),
                              .left = 1215,
                              .top = 1545,
                              .width = 7245,
                              .height = 3915,
                              .backColor = kNavy,
                              .foreColor = kWhite};

// 700 numbers in fourteen columns of fifty, as the longest listing of the application.
void BM_Print700NumbersAndRepaint(benchmark::State& state)
{
    ScriptedServices services;
    Runtime runtime(services);
    runtime.add(kSheet);
    Screen& sheet = runtime.screen(kSheet.name);
    runtime.dispatch(sheet, QStringLiteral("bench"), [&] { sheet.show(); });
    QCoreApplication::processEvents();
    for (auto _ : state) {
        sheet.cls();
        for (int i = 0; i < 700; ++i)
            sheet.printAt(500.0 * (i / 50), 1000.0 + 200 * (i % 50), {99301.0 + 2 * i});
        sheet.window()->repaint();
    }
}
BENCHMARK(BM_Print700NumbersAndRepaint)->Unit(benchmark::kMicrosecond);

// Opening a screen the first time: its design becomes a window with its controls, its load
// work runs, and it shows and paints.
void BM_OpenScreen(benchmark::State& state, ScreenName name)
{
    for (auto _ : state) {
        state.PauseTiming();
        ScriptedServices services;
        Runtime runtime(services);
        registerAllScreens(runtime);
        if (!runtime.knows(name)) {
            state.SkipWithError("no such screen");
            break;
        }
        runtime.start(screens::kStart);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        Screen& screen = runtime.screen(name);
        runtime.dispatch(screen, QStringLiteral("bench"), [&] { screen.show(); });
        screen.window()->repaint();
        state.PauseTiming();
        runtime.dispatch(screen, QStringLiteral("bench"), [&] { screen.hide(); });
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_OpenScreen, start_screen, screens::kStart)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, calendar_index, screens::kCalendarIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, observations, screens::kCalendarObservations)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, sundial_scheme, screens::kDialScheme)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, sundial_observations, screens::kSundialObservations)->Unit(benchmark::kMillisecond);

// A click on the sundial scheme's check box: the drawing zones and time labels recoloured, and
// the window repainted.
void BM_SchemeCheckBoxAndRepaint(benchmark::State& state)
{
    ScriptedServices services;
    Runtime runtime(services);
    registerAllScreens(runtime);
    runtime.start(screens::kStart);
    Screen& scheme = runtime.screen(screens::kDialScheme);
    runtime.dispatch(scheme, QStringLiteral("bench"), [&] { scheme.show(); });
    QCoreApplication::processEvents();
    for (auto _ : state) {
        clickWidget(scheme.control("Check1"));
        scheme.window()->repaint();
    }
}
BENCHMARK(BM_SchemeCheckBoxAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
