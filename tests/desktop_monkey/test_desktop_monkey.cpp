// The monkey on the real desktop (tools/xmonkey/xmonkey.py) against the real application: a
// campaign of a fixed number of steps from a fixed seed, its sessions short enough to go through
// the four window managers (openbox, KWin, mutter, xfwm4) in turn, finds no fault that is not
// already known (tools/xmonkey/found/ holds the faults found and not mended yet), every script of
// X actions that the monkey reduced a mended fault to now runs clean, and an application that
// dies is reported as a fault, not taken for a clean run.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>

namespace {

// Within QtTest's five minutes a test function.
constexpr int kCampaignMs = 260'000;
// A session of the campaign is at most this many steps, so that its steps reach every window
// manager: the managers take the fresh applications in turn.
constexpr int kSessionSteps = 40;
constexpr std::array kWindowManagers{"openbox", "kwin", "mutter", "xfwm4"};
constexpr int kReplayMs = 180'000;

struct Run {
    int exitCode = -1;
    QString out;
};

// xmonkey.py with ARGS on the application APP; fails the test when it does not end in time.
Run xmonkey(const QStringList& args, const QString& app, int timeoutMs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(TABULON_XMONKEY), QStringList{"--app", app} + args);
    Run run;
    if (!p.waitForStarted()) {
        run.out = QStringLiteral("xmonkey.py did not start: ") + p.errorString();
        return run;
    }
    if (!p.waitForFinished(timeoutMs)) {
        // Asked to stop, it takes its X server and application down with it.
        p.terminate();
        if (!p.waitForFinished(20'000))
            p.kill();
        p.waitForFinished();
        run.out = QStringLiteral("xmonkey.py did not end in time\n") + QString::fromUtf8(p.readAll());
        return run;
    }
    run.out = QString::fromUtf8(p.readAll());
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}

// The scripts of X actions that a campaign wrote for its faults, for the failure message: the
// faults dir goes with the test, and a fault seen once on a busy machine is replayed from these.
QString faultScripts(const QString& faults)
{
    QString out;
    const QDir dir(faults);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out += QStringLiteral("\n---- %1\n").arg(name) + QString::fromUtf8(f.readAll());
    }
    return out;
}

}  // namespace

class TestDesktopMonkey : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void boundedCampaign();

    void regressions_data();
    void regressions();

    void deadApplicationIsAFault_data();
    void deadApplicationIsAFault();
};

void TestDesktopMonkey::initTestCase()
{
    // The desktop tier's tools, installed by scripts/test (DESKTOP_TEST_PACKAGES).
    for (const char* tool : {"Xvfb", "openbox", "kwin_x11", "mutter", "xfwm4", "dbus-daemon"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool))));
}

void TestDesktopMonkey::boundedCampaign()
{
    QTemporaryDir dir;
    const int steps = TABULON_XMONKEY_STEPS;
    const Run run
        = xmonkey({"--seed", "1", "--steps", QString::number(steps), "--session-steps", QString::number(kSessionSteps),
                   "--known", TABULON_XMONKEY_FOUND, "--faults", dir.filePath("faults"), "--rss-mb",
                   QString::number(TABULON_XMONKEY_RSS_MB), "--no-progress"},
                  QStringLiteral(TABULON_APP), kCampaignMs);
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + faultScripts(dir.filePath("faults"))));
    const QRegularExpressionMatch summary
        = QRegularExpression(R"(^xmonkey: seed 1, (\d+) steps in (\d+) sessions)", QRegularExpression::MultilineOption)
              .match(run.out);
    QVERIFY2(summary.hasMatch(), qPrintable(run.out));
    QCOMPARE(summary.captured(1).toInt(), steps);
    QVERIFY(summary.captured(2).toInt() >= 1);
    // The summary line goes on with each manager's share: "openbox 62 steps in 3 sessions, ...".
    for (const char* wm : kWindowManagers) {
        const QRegularExpressionMatch share
            = QRegularExpression(QStringLiteral(R"(^xmonkey: seed 1, .*[;,] %1 (\d+) steps in (\d+) sessions)")
                                     .arg(QString::fromLatin1(wm)),
                                 QRegularExpression::MultilineOption)
                  .match(run.out);
        QVERIFY2(share.hasMatch(), qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(wm), run.out)));
        QVERIFY2(share.captured(1).toInt() > 0,
                 qPrintable(QStringLiteral("no step under %1").arg(QString::fromLatin1(wm))));
    }
    QVERIFY2(run.out.contains(QRegularExpression(R"(^xmonkey: 0 faults$)", QRegularExpression::MultilineOption)),
             qPrintable(run.out));
}

void TestDesktopMonkey::regressions_data()
{
    QTest::addColumn<QString>("script");
    const QDir dir(QStringLiteral(TABULON_XMONKEY_REGRESSIONS));
    const QStringList scripts = dir.entryList({"*.txt"}, QDir::Files, QDir::Name);
    for (const QString& name : scripts)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
    if (scripts.isEmpty())
        QTest::newRow("no script yet") << QString();
}

void TestDesktopMonkey::regressions()
{
    QFETCH(QString, script);
    if (script.isEmpty())
        QSKIP("no fault of the desktop monkey has been mended yet");
    // Its own fault is gone; a fault found since and not mended yet (tools/xmonkey/found/) is
    // the campaign's business. The memory is bound as in the campaign: the sanitized build
    // takes its shadow and quarantine on top.
    const Run run = xmonkey(
        {"--replay", script, "--known", TABULON_XMONKEY_FOUND, "--rss-mb", QString::number(TABULON_XMONKEY_RSS_MB)},
        QStringLiteral(TABULON_APP), kReplayMs);
    QVERIFY2(run.exitCode == 0, qPrintable(run.out));
}

void TestDesktopMonkey::deadApplicationIsAFault_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("signature");
    QTest::newRow("killed by a signal") << "kill -SEGV $$"
                                        << "crash: at start, SIGSEGV";
    QTest::newRow("a status other than 0") << "exit 7"
                                           << "crash: at start, status 7";
}

// A stand-in for the application that dies at once: the replay says so with status 3.
void TestDesktopMonkey::deadApplicationIsAFault()
{
    QFETCH(QString, body);
    QFETCH(QString, signature);
    QTemporaryDir dir;
    const QString app = dir.filePath("dies");
    QFile f(app);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString script = dir.filePath("script.txt");
    QFile s(script);
    QVERIFY(s.open(QIODevice::WriteOnly));
    s.write("start\nkey Tab\n");
    s.close();
    const Run run = xmonkey({"--replay", script}, app, kReplayMs);
    QVERIFY2(run.exitCode == 3, qPrintable(run.out));
    QVERIFY2(run.out.contains("\"signature\": \"" + signature + "\""), qPrintable(run.out));
}

QTEST_GUILESS_MAIN(TestDesktopMonkey)
#include "test_desktop_monkey.moc"
