// libFuzzer target: the script reader of tabulon-script, over the whole application.
//
// The input is a script, one command a line, run line by line in a fresh application by the
// same driver as tabulon-script, under the monkey's checks (tools/monkey/session.h): every
// printed line strict JSON with whole numbers as integers, dumps and states that agree with
// the runtime, the runtime's invariants, no internal fault and no untrapped failure. A bad line
// may stop the run (status 2): that is the reader's answer, not a fault.
//
// So that no input writes outside the fuzzer's own folder, `printer` and `shot` lines get a
// fixed relative folder and file, and a `wait` longer than ten minutes waits ten minutes (a
// day of ticks takes seconds, which would only slow the search).
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/application.h"
#include "session.h"

using namespace tabulon::monkey;

namespace {

constexpr std::size_t kMostLines = 64;

// The line as the fuzzer may run it: the rest of a printer or shot line is a name of our own.
std::string tamed(const std::string& line)
{
    const std::string word = commandWord(line);
    const std::size_t after = line.find(word) + word.size();
    if (word == "printer")
        return line.substr(0, after) + " pages";
    if (word == "shot") {
        // Keep the SCREEN word, whatever blanks come before it.
        std::size_t begin = line.find_first_not_of(" \t", after);
        if (begin == std::string::npos)
            return line;
        const std::size_t end = line.find_first_of(" \t", begin);
        return line.substr(0, end == std::string::npos ? line.size() : end) + " shot.png";
    }
    if (word == "wait") {
        const std::size_t begin = std::min(line.size(), line.find_first_not_of(" \t", after));
        const std::string ms = line.substr(begin);
        if (!ms.empty() && ms.size() <= 8 && ms.find_first_not_of("0123456789") == std::string::npos
            && std::stol(ms) > 600000 && std::stol(ms) <= 86400000)
            return line.substr(0, begin) + "600000";
    }
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tabulon::prepareApplication();
    // Never destroyed: libFuzzer ends the process with exit(), after Qt's own statics.
    auto* app = new QApplication(*argc, *argv);
    tabulon::setUpApplication(*app);
    auto* work = new QTemporaryDir;
    QDir::setCurrent(work->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string script(reinterpret_cast<const char*>(data), size);
    Session session(SessionOptions{.limitMs = 0});
    std::size_t begin = 0, lines = 0;
    while (begin <= script.size() && !session.stopped() && lines++ < kMostLines) {
        std::size_t end = script.find('\n', begin);
        if (end == std::string::npos)
            end = script.size();
        if (const auto fault = session.feed(tamed(script.substr(begin, end - begin)))) {
            std::fprintf(stderr, "fuzz_script: %s at line %d: %s\n", fault->signature.c_str(), fault->line,
                         fault->detail.c_str());
            std::abort();
        }
        begin = end + 1;
    }
    return 0;
}
