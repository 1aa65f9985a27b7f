// The factorisation tool: the computation for every answer from 1 to 9999, and for the answers
// whose odd part is a large prime (the ones the classic method takes seconds over), each of which
// must stay under 1 ms; then the whole activation of its screen with the prompt, the printing
// and the repaint.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <string>
#include <vector>

#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/user_input.h"
#include "runtime/widgets.h"
#include "suite/all_screens.h"
#include "toolbox/prime_factors.h"
#include "toolbox/screens.h"

using namespace tabulon;

namespace {

// One answer: the reading, the checks and the factors.
void BM_FactorisationOneAnswer(benchmark::State& state)
{
    const std::string answer = std::to_string(state.range(0));
    for (auto _ : state) {
        FactorsRun run = runFactorisation(answer);
        benchmark::DoNotOptimize(run);
    }
}
// 9973, the largest prime; 9998 = 2 * 4999; 9999 = 3^2 * 11 * 101; 9409 = 97^2; 8191, a prime.
BENCHMARK(BM_FactorisationOneAnswer)
    ->Arg(9973)
    ->Arg(9998)
    ->Arg(9999)
    ->Arg(9409)
    ->Arg(8191)
    ->Unit(benchmark::kMicrosecond);

// Every answer from 1 to 9999 in turn; the time per item is the mean answer.
void BM_FactorisationEveryAnswer(benchmark::State& state)
{
    std::vector<std::string> answers;
    for (int n = 1; n <= 9999; ++n)
        answers.push_back(std::to_string(n));
    for (auto _ : state)
        for (const std::string& answer : answers) {
            FactorsRun run = runFactorisation(answer);
            benchmark::DoNotOptimize(run);
        }
    state.SetItemsProcessed(state.iterations() * std::int64_t(answers.size()));
}
BENCHMARK(BM_FactorisationEveryAnswer)->Unit(benchmark::kMillisecond);

// "Repetir" on the shown screen: hide and show, the activation clears the surface, asks (the
// scripted answer comes back at once), computes and prints the two lines and the note of 9973;
// then the window repaints.
void BM_FactorisationActivationAndRepaint(benchmark::State& state)
{
    ScriptedServices services;
    Runtime runtime(services);
    registerAllScreens(runtime);
    runtime.start(screens::kStart);
    Screen& tool = runtime.screen(screens::kFactorisation);
    services.queueAnswer(QStringLiteral("9973"));
    runtime.dispatch(tool, QStringLiteral("bench"), [&] { tool.show(); });
    QCoreApplication::processEvents();
    for (auto _ : state) {
        services.queueAnswer(QStringLiteral("9973"));
        clickWidget(tool.control("Command3"));
        tool.window()->repaint();
    }
    // "    2 elevado a", " 0 "; " ", "9973", " elevado a", " 1 "; the note.
    if (tool.surface().ops().size() != 7)
        state.SkipWithError("the output is not the two lines and the note of 9973");
}
BENCHMARK(BM_FactorisationActivationAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
