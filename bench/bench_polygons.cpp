// The polygon and gearing tools: the fifteen-sided polygon's computation alone, a click in the
// list that draws it with its table and the repaint, the page that "Imprimir" prints (as a PNG file), and a
// click on a gear calculator's result box.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/user_input.h"
#include "runtime/widgets.h"
#include "suite/all_screens.h"
#include "toolbox/polygon_vertices.h"
#include "toolbox/screens.h"

using namespace tabulon;

namespace {

void openScreen(Runtime& runtime, Screen& screen)
{
    runtime.start(screens::kStart);
    runtime.dispatch(screen, QStringLiteral("bench"), [&] { screen.show(); });
    QCoreApplication::processEvents();
}

void BM_PolygonComputation(benchmark::State& state)
{
    for (auto _ : state) {
        auto rows = polygonRows(kPolygonMaxSides);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_PolygonComputation)->Unit(benchmark::kMicrosecond);

// A click on "15" (row 13) clears, computes, draws fifteen edges and prints 60 texts; then the
// window repaints.
void BM_PolygonClickAndRepaint(benchmark::State& state)
{
    ScriptedServices services;
    Runtime runtime(services);
    registerAllScreens(runtime);
    Screen& polygons = runtime.screen(screens::kPolygons);
    openScreen(runtime, polygons);
    for (auto _ : state) {
        clickListRow(polygons.control("n"), 13);
        polygons.window()->repaint();
    }
    if (polygons.surface().ops().size() != 15 * 6)
        state.SkipWithError("the figure is not the fifteen-sided polygon");
}
BENCHMARK(BM_PolygonClickAndRepaint)->Unit(benchmark::kMicrosecond);

// "Imprimir" with fifteen sides, then "Volver"; each with its repaint. The scripted printer
// writes the page as a PNG file, which is most of the time.
void BM_PolygonPrintAndBack(benchmark::State& state)
{
    QTemporaryDir pages;
    ScriptedServices services;
    services.setPrinterDirectory(pages.path());
    Runtime runtime(services);
    registerAllScreens(runtime);
    Screen& polygons = runtime.screen(screens::kPolygons);
    openScreen(runtime, polygons);
    clickListRow(polygons.control("n"), 13);
    for (auto _ : state) {
        clickWidget(polygons.control("Command3"));
        polygons.window()->repaint();
        clickWidget(polygons.control("Command4"));
        polygons.window()->repaint();
    }
    if (polygons.backColor() != kNavy)
        state.SkipWithError("the screen did not come back to its normal look");
}
BENCHMARK(BM_PolygonPrintAndBack)->Unit(benchmark::kMicrosecond);

// A click on the sprocket calculator's result box, both lists chosen, and the repaint.
void BM_GearClickAndRepaint(benchmark::State& state)
{
    ScriptedServices services;
    Runtime runtime(services);
    registerAllScreens(runtime);
    Screen& bicycles = runtime.screen(screens::kBicycles);
    openScreen(runtime, bicycles);
    clickListRow(bicycles.control("List2", 2), 17);  // 52
    clickListRow(bicycles.control("List4", 2), 7);  // 8
    for (auto _ : state) {
        clickWidget(bicycles.control("Text2"));
        bicycles.window()->repaint();
    }
    if (bicycles.control("Text2").text() != "14")
        state.SkipWithError("the sprocket is not 14");
}
BENCHMARK(BM_GearClickAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
