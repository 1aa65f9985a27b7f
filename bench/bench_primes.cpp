// The primes tool's heaviest run, 99301,99999 (350 five-digit candidates): the computation alone,
// and the whole activation of its screen with the prompt, the printing and the repaint.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/user_input.h"
#include "runtime/widgets.h"
#include "suite/all_screens.h"
#include "toolbox/primes.h"
#include "toolbox/screens.h"

using namespace tabulon;

namespace {

constexpr const char* kHeaviest = "99301,99999";

void BM_PrimesComputation(benchmark::State& state)
{
    for (auto _ : state) {
        PrimesRun run = runPrimes(kHeaviest);
        benchmark::DoNotOptimize(run);
    }
}
BENCHMARK(BM_PrimesComputation)->Unit(benchmark::kMicrosecond);

// "Repetir" on the shown screen: hide and show, the activation clears the surface, asks (the
// scripted answer comes back at once), computes and prints 60 primes; then the window repaints.
void BM_PrimesActivationAndRepaint(benchmark::State& state)
{
    ScriptedServices services;
    Runtime runtime(services);
    registerAllScreens(runtime);
    runtime.start(screens::kStart);
    Screen& primes = runtime.screen(screens::kPrimeRange);
    services.queueAnswer(kHeaviest);
    runtime.dispatch(primes, QStringLiteral("bench"), [&] { primes.show(); });
    QCoreApplication::processEvents();
    for (auto _ : state) {
        services.queueAnswer(kHeaviest);
        clickWidget(primes.control("Command3"));
        primes.window()->repaint();
    }
    if (primes.surface().ops().size() != 60)
        state.SkipWithError("the listing is not the expected 60 primes");
}
BENCHMARK(BM_PrimesActivationAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
