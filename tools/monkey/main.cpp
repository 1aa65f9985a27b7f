// tabulon-monkey: the monkey and its reducer.
//
//   tabulon-monkey [--seed N] [--events N] [--seconds S] [--limit-ms MS] [--faults DIR]
//                  [--journal FILE] [--session-events N] [--reduce-into DIR]
//       A campaign (monkey.h). Prints its figures; exit status 0 when it found no fault, 1
//       when it did (each written to DIR as a script, and reduced into --reduce-into's DIR).
//   tabulon-monkey --replay SCRIPT [--limit-ms MS]
//       Runs a script under the checks; prints the fault as one JSON line and exits with 3, or
//       exits with 0. A crash or a hang shows as such to whoever started it.
//   tabulon-monkey --reduce SCRIPT --out FILE [--limit-ms MS]
//       Cuts SCRIPT down to a minimal script that still shows the same fault (its header's
//       "# signature:", else the fault its replay shows, a crash or a hang included), each try
//       in a child process; writes it to FILE with the header. Exit status 0 when reduced.
//
// The monkey works in a temporary folder of its own: scripts say "printer pages" and
// "shot Form1 shot.png", never a path of the machine.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "monkey.h"
#include "runtime/application.h"

using namespace tabulon::monkey;

namespace {

// A command that has not answered after this long is hung: the process ends, and the
// journal holds the script that hung it.
constexpr int kHangSeconds = 90;

void startWatchdog()
{
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long long started = commandStartedMs().load();
            if (started > 0 && steadyMs() - started > kHangSeconds * 1000LL) {
                std::fprintf(stderr, "tabulon-monkey: hang: a command has not answered in %d s\n", kHangSeconds);
                std::fflush(stderr);
                std::_Exit(4);
            }
        }
    }).detach();
}

struct Args {
    CampaignOptions campaign;
    std::string replay, reduce, out, reduceInto;
    bool ok = true;
};

Args parseArgs(const QStringList& args)
{
    Args a;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString opt = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1].toStdString() : std::string();
        if (!hasValue) {
            a.ok = false;
            break;
        }
        ++i;
        if (opt == "--seed")
            a.campaign.seed = std::stoull(value);
        else if (opt == "--events")
            a.campaign.events = std::stol(value);
        else if (opt == "--seconds")
            a.campaign.seconds = std::stod(value);
        else if (opt == "--limit-ms")
            a.campaign.limitMs = std::stod(value);
        else if (opt == "--session-events")
            a.campaign.sessionEvents = std::stoi(value);
        else if (opt == "--faults")
            a.campaign.faultsDir = QFileInfo(QString::fromStdString(value)).absoluteFilePath().toStdString();
        else if (opt == "--journal")
            a.campaign.journal = QFileInfo(QString::fromStdString(value)).absoluteFilePath().toStdString();
        else if (opt == "--replay")
            a.replay = QFileInfo(QString::fromStdString(value)).absoluteFilePath().toStdString();
        else if (opt == "--reduce")
            a.reduce = QFileInfo(QString::fromStdString(value)).absoluteFilePath().toStdString();
        else if (opt == "--out")
            a.out = QFileInfo(QString::fromStdString(value)).absoluteFilePath().toStdString();
        else if (opt == "--reduce-into")
            a.reduceInto = QFileInfo(QString::fromStdString(value)).absoluteFilePath().toStdString();
        else
            a.ok = false;
    }
    return a;
}

int replay(const std::string& path, double limitMs)
{
    const ScriptFile script = readScript(path);
    const auto fault = runScript(joinLines(script.lines), SessionOptions{.limitMs = limitMs});
    if (!fault)
        return 0;
    QJsonObject o{{"fault", QString::fromStdString(fault->kind)},
                  {"signature", QString::fromStdString(fault->signature)},
                  {"line", fault->line},
                  {"detail", QString::fromStdString(fault->detail)}};
    std::printf("%s\n", QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
    return 3;
}

// What a replay in a child process shows: the signature of its fault, "crash: ..." or "hang",
// or "" when it runs clean.
std::string childFault(const std::string& script, double limitMs, const QString& dir)
{
    const QString file = dir + "/candidate.txt";
    if (std::FILE* f = std::fopen(file.toLocal8Bit().constData(), "wb")) {
        std::fwrite(script.data(), 1, script.size(), f);
        std::fclose(f);
    }
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--replay", file, "--limit-ms", QString::number(limitMs)});
    if (!child.waitForFinished(kHangSeconds * 1000 + 30000)) {
        child.kill();
        child.waitForFinished();
        return "hang";
    }
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        return {};
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 3) {
        const QJsonObject o = QJsonDocument::fromJson(child.readAllStandardOutput().trimmed()).object();
        return o.value("signature").toString().toStdString();
    }
    // A crash: the sanitizer's summary names it, else the signal.
    for (const QByteArray& line : child.readAllStandardError().split('\n'))
        if (line.startsWith("SUMMARY: "))
            return "crash: " + line.mid(9).toStdString();
    return "crash: status " + std::to_string(child.exitCode());
}

int reduce(const std::string& path, const std::string& out, double limitMs)
{
    QTemporaryDir dir;
    ScriptFile script = readScript(path);
    std::string signature;
    for (const std::string& h : script.header)
        if (h.rfind("# signature: ", 0) == 0)
            signature = h.substr(13);
    const std::string first = childFault(joinLines(script.lines), limitMs, dir.path());
    if (first.empty() || (!signature.empty() && first != signature)) {
        std::fprintf(stderr, "tabulon-monkey: %s does not show its fault (%s) again\n", path.c_str(),
                     first.empty() ? "it runs clean" : first.c_str());
        return 1;
    }
    signature = first;
    int tries = 0;
    const auto lines = reduceLines(script.lines, [&](const std::vector<std::string>& candidate) {
        ++tries;
        return childFault(joinLines(candidate), limitMs, dir.path()) == signature;
    });
    std::vector<std::string> header;
    for (const std::string& h : script.header)
        if (h.rfind("# signature: ", 0) != 0)
            header.push_back(h);
    header.push_back("# signature: " + signature);
    writeScript(out, header, lines);
    std::fprintf(stderr, "tabulon-monkey: %zu lines reduced to %zu in %d tries: %s\n", script.lines.size(),
                 lines.size(), tries, out.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tabulon::prepareApplication();
    QApplication app(argc, argv);
    tabulon::setUpApplication(app);

    const Args args = parseArgs(QApplication::arguments());
    if (!args.ok) {
        std::fputs("usage: tabulon-monkey [--seed N] [--events N] [--seconds S] [--limit-ms MS] [--faults DIR]\n"
                   "                      [--journal FILE] [--session-events N] [--reduce-into DIR]\n"
                   "       tabulon-monkey --replay SCRIPT [--limit-ms MS]\n"
                   "       tabulon-monkey --reduce SCRIPT --out FILE [--limit-ms MS]\n",
                   stderr);
        return 2;
    }
    const double limitMs = args.campaign.limitMs;
    startWatchdog();
    if (!args.replay.empty())
        return replay(args.replay, limitMs);
    if (!args.reduce.empty())
        return reduce(args.reduce, args.out.empty() ? args.reduce + ".reduced" : args.out, limitMs);

    // Pages and shots land in a folder of our own.
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    const Figures f = runCampaign(args.campaign);
    std::printf("monkey: seed %llu, %.0f s, %ld commands in %ld sessions, slowest %.0f ms (%s)\n",
                static_cast<unsigned long long>(args.campaign.seed), f.seconds, f.commands, f.sessions, f.slowestMs,
                f.slowestLine.c_str());
    std::string missing;
    for (const std::string& s : f.registered)
        if (!f.reached.contains(s))
            missing += " " + s;
    std::printf("monkey: %zu of %zu screens reached%s%s\n", f.reached.size(), f.registered.size(),
                missing.empty() ? "" : "; never:", missing.c_str());
    for (const auto& [signature, times] : f.faults)
        std::printf("monkey: FAULT %s (%d times)\n", signature.c_str(), times);
    if (!args.reduceInto.empty())
        for (std::size_t i = 0; i < f.faultFiles.size(); ++i) {
            QDir().mkpath(QString::fromStdString(args.reduceInto));
            reduce(f.faultFiles[i], args.reduceInto + "/reduced-" + std::to_string(i + 1) + ".txt", limitMs);
        }
    std::printf("monkey: %zu faults\n", f.faults.size());
    std::fflush(stdout);
    return f.faults.empty() ? 0 : 1;
}
