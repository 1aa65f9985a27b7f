// The two click tools of Numerina that compute on the spot: the time difference (Form16), a
// click on the screen that computes, clears and prints one line, and the temperature
// conversion (Form18), a pick in a list that fills both boxes and draws the two bars; each
// followed by the window's repaint.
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

// The tool's screen shown over the start screen, as its index entry leaves it.
Screen& shown(Runtime& runtime, ScreenName name)
{
    runtime.start(screens::kStart);
    Screen& s = runtime.screen(name);
    runtime.dispatch(s, QStringLiteral("bench"), [&s] { s.show(); });
    QCoreApplication::processEvents();
    return s;
}

void BM_TimeDifferenceClickAndRepaint(benchmark::State& state)
{
    ScriptedServices services;
    Runtime runtime(services);
    registerAllScreens(runtime);
    Screen& s = shown(runtime, screens::kTimeDifference);
    clickListRow(s.control("gg", 0), 180);
    clickListRow(s.control("long1"), 0);
    clickListRow(s.control("gg", 1), 180);
    clickListRow(s.control("long2"), 1);
    for (auto _ : state) {
        clickScreenAt(s, QPointF(5280 / 15.0, 2400 / 15.0));  // the yellow square
        s.window()->repaint();
    }
    if (s.surface().ops().size() != 6)
        state.SkipWithError("the result is not the expected line of six items");
}
BENCHMARK(BM_TimeDifferenceClickAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_TemperaturePickAndRepaint(benchmark::State& state)
{
    ScriptedServices services;
    Runtime runtime(services);
    registerAllScreens(runtime);
    Screen& s = shown(runtime, screens::kTemperatures);
    int row = 0;
    for (auto _ : state) {
        clickListRow(s.control("f"), 100 + row);  // 60 .. 61 degrees Fahrenheit, both with bars
        row = 1 - row;
        s.window()->repaint();
    }
    if (s.surface().ops().size() != 2)
        state.SkipWithError("the pick did not draw its two bars");
}
BENCHMARK(BM_TemperaturePickAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
