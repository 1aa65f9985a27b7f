// The lottery draw and the football-pool fill: the computations alone (also on a generator stuck
// on one value, the longest a draw can take), and the whole activation of their screens through
// "Repetir" with the repaint; and one click on the sticks board.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "core/random.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/user_input.h"
#include "runtime/widgets.h"
#include "suite/all_screens.h"
#include "toolbox/draws.h"
#include "toolbox/screens.h"

using namespace tabulon;

namespace {

RandomSource seededSource(RandomGenerator& generator)
{
    return {[] { return 43200.5; }, [&generator](double s) { generator.reseed(s); },
            [&generator] { return generator.next(); }};
}

RandomSource stuckSource(float value)
{
    return {[] { return 43200.5; }, [](double) {}, [value] { return value; }};
}

void BM_LotteryDraw(benchmark::State& state)
{
    RandomGenerator generator;
    RandomSource source = seededSource(generator);
    for (auto _ : state) {
        LotteryDraw draw = drawLottery(source);
        benchmark::DoNotOptimize(draw);
    }
}
BENCHMARK(BM_LotteryDraw)->Unit(benchmark::kMicrosecond);

void BM_LotteryDrawStuck(benchmark::State& state)
{
    RandomSource source = stuckSource(0.7055475f);
    for (auto _ : state) {
        LotteryDraw draw = drawLottery(source);
        benchmark::DoNotOptimize(draw);
    }
}
BENCHMARK(BM_LotteryDrawStuck)->Unit(benchmark::kMicrosecond);

void BM_PoolFill(benchmark::State& state)
{
    RandomGenerator generator;
    RandomSource source = seededSource(generator);
    for (auto _ : state) {
        PoolCoupon coupon = fillPoolCoupon(source);
        benchmark::DoNotOptimize(coupon);
    }
}
BENCHMARK(BM_PoolFill)->Unit(benchmark::kMicrosecond);

// Every try repeats its rows and every sign needs its redraws: the longest fill there is.
void BM_PoolFillStuck(benchmark::State& state)
{
    RandomSource source = stuckSource(0.5f);
    for (auto _ : state) {
        PoolCoupon coupon = fillPoolCoupon(source);
        benchmark::DoNotOptimize(coupon);
    }
}
BENCHMARK(BM_PoolFillStuck)->Unit(benchmark::kMicrosecond);

// The application with `screen` shown, as its index entry shows it.
struct ShownScreen {
    explicit ShownScreen(ScreenName name) : runtime(services), screen(nullptr)
    {
        registerAllScreens(runtime);
        runtime.start(screens::kStart);
        screen = &runtime.screen(name);
        runtime.dispatch(*screen, QStringLiteral("bench"), [this] { screen->show(); });
        QCoreApplication::processEvents();
    }
    ScriptedServices services;
    Runtime runtime;
    Screen* screen;
};

// "Repetir" on the shown screen: hide and show, the activation draws and sets the six boxes;
// then the window repaints.
void BM_LotteryActivationAndRepaint(benchmark::State& state)
{
    ShownScreen shown(screens::kLottery);
    for (auto _ : state) {
        clickWidget(shown.screen->control("Command2"));
        shown.screen->window()->repaint();
    }
    if (shown.screen->control("Label1").caption().empty())
        state.SkipWithError("no numbers shown");
}
BENCHMARK(BM_LotteryActivationAndRepaint)->Unit(benchmark::kMicrosecond);

// "REPETIR": the activation fills a coupon and prints its 135 signs; then the window repaints.
void BM_PoolActivationAndRepaint(benchmark::State& state)
{
    ShownScreen shown(screens::kFootballPool);
    for (auto _ : state) {
        clickWidget(shown.screen->control("Label7"));
        shown.screen->window()->repaint();
    }
    if (shown.screen->surface().ops().size() != 135)
        state.SkipWithError("the coupon is not the expected 135 signs");
}
BENCHMARK(BM_PoolActivationAndRepaint)->Unit(benchmark::kMicrosecond);

// A stick taken away and the board set up again, each click followed by a repaint.
void BM_SticksClickAndRepaint(benchmark::State& state)
{
    ShownScreen shown(screens::kSticks);
    for (auto _ : state) {
        clickWidget(shown.screen->control("Label16"));
        shown.screen->window()->repaint();
        clickWidget(shown.screen->control("Label19"));
        shown.screen->window()->repaint();
    }
}
BENCHMARK(BM_SticksClickAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
