// The calendar tools of days: "Repetir" on the days between two dates, the day of the year both
// ways and Easter Sunday, each a whole run (the prompt answered at once, the computation, the
// labels or the printed line) with the repaint that follows.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "calendar/screens.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/user_input.h"
#include "runtime/widgets.h"
#include "suite/all_screens.h"

using namespace tabulon;

namespace {

void BM_RepeatAndRepaint(benchmark::State& state, ScreenName tool, const char* answer)
{
    ScriptedServices services;
    Runtime runtime(services);
    registerAllScreens(runtime);
    runtime.start(screens::kStart);
    Screen& screen = runtime.screen(tool);
    services.queueAnswer(answer);
    runtime.dispatch(screen, QStringLiteral("bench"), [&] { screen.show(); });
    QCoreApplication::processEvents();
    for (auto _ : state) {
        services.queueAnswer(answer);
        clickWidget(screen.control("Command1"));
        screen.window()->repaint();
    }
    if (runtime.activeScreen() != &screen)
        state.SkipWithError("the tool did not answer");
}
BENCHMARK_CAPTURE(BM_RepeatAndRepaint, days_between, screens::kDaysBetween, "03,07,1932,16,03,2007")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RepeatAndRepaint, day_of_year, screens::kDayOfYear, "21,04")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RepeatAndRepaint, date_of_year_day, screens::kDateOfYearDay, "184")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RepeatAndRepaint, easter_sunday, screens::kEasterSunday, "1943")->Unit(benchmark::kMicrosecond);

}  // namespace
