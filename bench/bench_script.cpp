// tabulon-script on a script of 1,000 commands (clicks, answers, dumps), start-up included: the
// whole process, as a test suite or a user's demo runs it.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <cstdio>
#include <fstream>
#include <string>

extern char** environ;

namespace {

// Walks through the calendar: the weekday of many dates, the index and a dump of each result.
std::string writeScript()
{
    const std::string path = std::string(P_tmpdir) + "/tabulon-bench-1000.txt";
    std::ofstream out(path);
    out << "start\nclick Form1.Label18\nclick Form1.Label2\nclick Form11.Label4\n";
    int commands = 4;
    for (int day = 1; commands + 5 <= 1000; day = day % 28 + 1) {
        out << "answer " << (day < 10 ? "0" : "") << day << ",03,1999\n";
        out << "click Form13.Label24\n";
        out << "dump Form20\n";
        out << "click Form20.Command2\n";
        out << "state\n";
        commands += 5;
    }
    return path;
}

void BM_Script1000Commands(benchmark::State& state)
{
    const std::string script = writeScript();
    const char* argv[] = {TABULON_SCRIPT_PROGRAM, script.c_str(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, TABULON_SCRIPT_PROGRAM, &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("cannot start tabulon-script");
            break;
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("tabulon-script failed");
            break;
        }
    }
    std::remove(script.c_str());
}
BENCHMARK(BM_Script1000Commands)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
