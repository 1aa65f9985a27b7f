// The monkey's tools: the protocol check of every printed line, the reducer, a campaign's
// reproducibility from its seed, and the scripts that the monkey reduced its faults to
// (tests/monkey/*.txt), each of which must now run clean under every check.
#include <QDir>
#include <QFile>
#include <QTest>

#include "monkey.h"
#include "protocol.h"
#include "runtime/application.h"
#include "runtime/text.h"
#include "session.h"

using namespace tabulon;
using namespace tabulon::monkey;

class TestMonkey : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(*qApp); }

    void protocol_data();
    void protocol();

    void reduce_data();
    void reduce();

    void hiddenClickExpected();
    void sameSeedSameCampaign();

    void regressions_data();
    void regressions();
};

void TestMonkey::protocol_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("fault");  // the start of the fault, empty when the line is good
    QTest::newRow("whole numbers as integers") << QByteArray(R"({"top":-100000,"x":644,"y":0,"n":[1,2]})") << "";
    QTest::newRow("fractions in any form") << QByteArray(R"({"x":100.5,"y":5e-08,"z":-1.25E-2})") << "";
    QTest::newRow("a whole number in exponent form")
        << QByteArray(R"({"top":-1e+05})") << "the whole number -1e+05 not written as an integer";
    QTest::newRow("a whole number with a fraction") << QByteArray(R"({"x":644.0})") << "the whole number 644.0";
    QTest::newRow("minus zero") << QByteArray(R"({"x":-0})") << "zero written as -0";
    QTest::newRow("escapes and UTF-8") << QByteArray("{\"t\":\"\\u0001 \\\" \\\\ \xc3\xb1 \xe2\x82\xac\"}") << "";
    QTest::newRow("a raw control character") << QByteArray("{\"t\":\"a\x01\"}") << "a raw control character";
    QTest::newRow("invalid UTF-8") << QByteArray("{\"t\":\"\xff\"}") << "invalid UTF-8";
    QTest::newRow("an overlong form") << QByteArray("{\"t\":\"\xc0\xaf\"}") << "invalid UTF-8";
    QTest::newRow("a surrogate") << QByteArray("{\"t\":\"\xed\xa0\x80\"}") << "invalid UTF-8";
    QTest::newRow("not an object") << QByteArray(R"([1])") << "not a JSON object";
    QTest::newRow("two objects") << QByteArray(R"({}{})") << "text after the object";
    QTest::newRow("a trailing comma") << QByteArray(R"({"a":1,})") << "a key is not a string";
    QTest::newRow("a leading zero") << QByteArray(R"({"a":01})") << "no comma or brace";
    QTest::newRow("infinity is no JSON") << QByteArray(R"({"a":inf})") << "not a value";
}

void TestMonkey::protocol()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, fault);
    const QString found = qs(protocolFault(line.toStdString()));
    if (fault.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.startsWith(fault), qPrintable(found));
}

void TestMonkey::reduce_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("needed");  // the fault shows when these lines come in order
    QTest::newRow("two lines far apart") << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}
                                         << QStringList{"c", "h"};
    QTest::newRow("every line") << QStringList{"x", "y", "z"} << QStringList{"x", "y", "z"};
    QTest::newRow("the last line") << QStringList{"1", "2", "3", "4", "5", "6", "7"} << QStringList{"7"};
    QTest::newRow("order matters: the earlier b is not enough")
        << QStringList{"b", "a", "c", "b"} << QStringList{"a", "b"};
}

void TestMonkey::reduce()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, needed);
    std::vector<std::string> input;
    for (const QString& l : lines)
        input.push_back(l.toStdString());
    const auto fails = [&](const std::vector<std::string>& candidate) {
        qsizetype next = 0;
        for (const std::string& l : candidate)
            if (next < needed.size() && l == needed[next].toStdString())
                ++next;
        return next == needed.size();
    };
    QStringList reduced;
    for (const std::string& l : reduceLines(input, fails))
        reduced << qs(l);
    QCOMPARE(reduced, needed);
}

// The session holds the driver to what the monkey expects: a click on a hidden control is
// refused, and a click that the driver refuses although the control is shown is a fault.
void TestMonkey::hiddenClickExpected()
{
    Session session;
    QVERIFY(!session.feed("start"));
    // Before "Seguir" the menu is hidden.
    QVERIFY(!session.feed("click Form1.Label13", Expect::NotClickable));
    const auto wrong = session.feed("click Form1.Label13", Expect::Reachable);
    QVERIFY(wrong);
    QCOMPARE(qs(wrong->kind), QStringLiteral("protocol"));
    QVERIFY(!session.feed("click Form1.Label18", Expect::Reachable));
    QVERIFY(!session.feed("dump Form1"));
    QVERIFY(!session.feed("state"));
}

// The same seed gives the same campaign: the same commands, reaching the same screens.
void TestMonkey::sameSeedSameCampaign()
{
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    CampaignOptions options;
    options.seed = 7;
    options.events = 400;
    options.sessionEvents = 120;
    options.limitMs = 0;
    options.progress = false;
    const Figures a = runCampaign(options), b = runCampaign(options);
    QCOMPARE(a.commands, b.commands);
    QCOMPARE(a.sessions, b.sessions);
    QCOMPARE(a.reached, b.reached);
    QVERIFY(a.reached.size() > 3);
    QVERIFY2(a.faults.empty(), a.faults.empty() ? "" : a.faults.begin()->first.c_str());
}

void TestMonkey::regressions_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(TABULON_MONKEY_SCRIPTS));
    for (const QString& name : dir.entryList({"*.txt"}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestMonkey::regressions()
{
    QFETCH(QString, path);
    const ScriptFile script = readScript(path.toStdString());
    QVERIFY(!script.lines.empty());
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const auto fault = runScript(joinLines(script.lines), SessionOptions{.limitMs = 0});
    QVERIFY2(!fault,
             fault ? (fault->signature + " at line " + std::to_string(fault->line) + ": " + fault->detail).c_str()
                   : "");
}

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
