// Start-up time and peak memory of Tabulon against a bare Qt window with as many widgets,
// measured side by side: each iteration starts both processes, one after the other, so that
// the machine's noise touches both alike. Reported per pair: the times, their ratio, and the
// peak resident memory of each and the difference.
//
// Run under the platform to measure (xvfb-run for X11, or QT_QPA_PLATFORM=offscreen).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double ms;
    double peakMB;
};

Run runProbe(const char* mode)
{
    const char* argv[] = {TABULON_PROBE, mode, nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, TABULON_PROBE, nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return {0, 0};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), double(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void comparePair(benchmark::State& state, const char* tabulonMode)
{
    std::vector<double> ratios, bareMs, appMs, deltaMB;
    double bareMB = 0, appMB = 0;
    for (auto _ : state) {
        const Run bare = runProbe("bare");
        const Run app = runProbe(tabulonMode);
        state.SetIterationTime(app.ms / 1000.0);
        ratios.push_back(app.ms / bare.ms);
        bareMs.push_back(bare.ms);
        appMs.push_back(app.ms);
        deltaMB.push_back(app.peakMB - bare.peakMB);
        bareMB = bare.peakMB;
        appMB = app.peakMB;
    }
    state.counters["bare_ms"] = median(bareMs);
    state.counters["tabulon_ms"] = median(appMs);
    state.counters["time_ratio"] = median(ratios);
    state.counters["bare_MB"] = bareMB;
    state.counters["tabulon_MB"] = appMB;
    state.counters["extra_MB"] = median(deltaMB);
}

void BM_StartupToFirstFrame(benchmark::State& state) { comparePair(state, "tabulon"); }
void BM_EveryScreenShownOnce(benchmark::State& state) { comparePair(state, "tabulon-all"); }

BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_EveryScreenShownOnce)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
