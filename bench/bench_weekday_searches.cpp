// The fullest runs of the three weekday searches: the jubilee years of 12,03,2 (74 years, one
// column of 15), the thirteenths of 1998 and the weekday coincidences of 31,12 (53 lines of
// three texts). Each the computation alone, and the whole "Repetir" of its screen: the prompt
// (answered at once), the computation, the printing or the labels, and the repaint.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "calendar/screens.h"
#include "calendar/weekday_searches.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/user_input.h"
#include "runtime/widgets.h"
#include "suite/all_screens.h"

using namespace tabulon;

namespace {

void BM_JubileeYears(benchmark::State& state)
{
    for (auto _ : state) {
        JubileeYears years = jubileeYears(12, 3, 2);
        benchmark::DoNotOptimize(years);
    }
}
BENCHMARK(BM_JubileeYears)->Unit(benchmark::kMicrosecond);

void BM_Thirteenths(benchmark::State& state)
{
    for (auto _ : state) {
        Thirteenths found = thirteenths(1998);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Thirteenths)->Unit(benchmark::kMicrosecond);

void BM_WeekdayCoincidences(benchmark::State& state)
{
    for (auto _ : state) {
        auto found = weekdayCoincidences(31, 12);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_WeekdayCoincidences)->Unit(benchmark::kMicrosecond);

// The screen shown with `answer`, then "Repetir" with the same answer each iteration; `ops` is
// the number of drawn texts the run must leave.
void BM_Repeat(benchmark::State& state, ScreenName screenName, const char* answer, std::size_t ops)
{
    ScriptedServices services;
    Runtime runtime(services);
    registerAllScreens(runtime);
    runtime.start(screens::kStart);
    Screen& tool = runtime.screen(screenName);
    services.queueAnswer(answer);
    runtime.dispatch(tool, QStringLiteral("bench"), [&] { tool.show(); });
    QCoreApplication::processEvents();
    for (auto _ : state) {
        services.queueAnswer(answer);
        clickWidget(tool.control("Command1"));
        tool.window()->repaint();
    }
    if (tool.surface().ops().size() != ops)
        state.SkipWithError("the run did not print what it should");
}
BENCHMARK_CAPTURE(BM_Repeat, jubilees_12_03_2, screens::kJubilees, "12,03,2", 74)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repeat, thirteenths_1998, screens::kThirteenths, "1998", 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repeat, coincidences_31_12, screens::kWeekdayCoincidences, "31,12", 159)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
