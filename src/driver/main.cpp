// tabulon-script: the whole application without a display, driven by a script.
//
//   tabulon-script [SCRIPT]
//
// Reads one command a line from SCRIPT or standard input and prints one JSON object a line on
// standard output; diagnostics go to standard error. Exit status: 0 when every command ran, 2
// at the first bad line, 1 on an internal fault. docs/scripting.md describes the protocol.
#include <QApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "driver/script_driver.h"
#include "runtime/application.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "suite/all_screens.h"

namespace {

void printLine(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// Feeds the lines of `input` to the driver until the input ends or the driver stops.
int runScript(std::istream& input)
{
    tabulon::ScriptedServices services;
    tabulon::Runtime runtime(services);
    tabulon::registerAllScreens(runtime);
    tabulon::ScriptDriver driver(runtime, services, printLine);
    std::string line;
    while (!driver.stopped() && std::getline(input, line)) {
        driver.feed(line);
        // A caller may read the answers of one line before it writes the next.
        std::fflush(stdout);
    }
    return driver.exitStatus();
}

}  // namespace

int main(int argc, char** argv)
{
    // Never a window on the desktop: the screens live on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tabulon::prepareApplication();
    QApplication app(argc, argv);
    tabulon::setUpApplication(app);

    const QStringList args = QApplication::arguments();
    const bool option = args.size() == 2 && args[1].startsWith(QLatin1Char('-')) && args[1] != QLatin1String("-");
    if (args.size() > 2 || option) {
        std::fputs("usage: tabulon-script [SCRIPT]\n", stderr);
        return 2;
    }
    const bool fromFile = args.size() == 2 && args[1] != QLatin1String("-");
    std::ifstream file;
    if (fromFile) {
        file.open(QFile::encodeName(args[1]).toStdString());
        if (!file) {
            std::fprintf(stderr, "tabulon-script: cannot read %s\n", qPrintable(args[1]));
            return 2;
        }
    }
    try {
        return runScript(fromFile ? static_cast<std::istream&>(file) : std::cin);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tabulon-script: internal fault: %s\n", e.what());
        return 1;
    }
}
