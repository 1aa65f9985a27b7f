// The factorisation tool Form12, driven as a user drives it from Numerina's index: its question,
// the lines it prints for the answers it takes, the answers it refuses and where they lead, the
// note for odd primes and the colour that follows it, its ways out, and every number from 1 to
// 9999 (and a sample of negative ones) against the classic method written out step by step.
#include <QtTest>

#include <cmath>
#include <map>
#include <vector>

#include "app_fixture.h"
#include "core/values.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "runtime/screen_kit.h"
#include "toolbox/screens.h"

using tabulon::DrawOp;
using tabulon::qs;
using tabulon::Screen;
using tabulon::testing::kCancelled;
using tabulon::testing::TestApp;

namespace {

constexpr double kLinesX = 2300, kFirstLineY = 300, kNoteX = 4000;
const QString kNote = QStringLiteral("      Es número primo");

// Start screen, Numerina's cover and index, then the index entry of the tool, which asks at
// once and is answered with `answer`.
void openFactorisation(TestApp& app, const QString& answer)
{
    app.openNumerinaIndex();
    app.reply(answer);
    app.click(tabulon::screens::kNumerinaIndex, "Label3");  // "Descomposición de un número hasta 9999"
}

// What the screen printed: the factor lines, each the texts of one print statement joined, and
// whether the note stands at its place. A line must start at x = 2300, one line height below
// the one before it, the first at y = 300, all in one colour; the note must be at (4000, 300).
// Anything else comes out as "bad ..." so that a comparison fails and shows it.
struct Printed {
    QStringList lines;
    bool note = false;
    tabulon::Rgb lineColour = 0;
    tabulon::Rgb noteColour = 0;
};

Printed printedOf(const Screen& screen)
{
    Printed out;
    const double lineHeight = screen.surface().lineHeight();
    double y = -1;
    for (const DrawOp& op : screen.surface().ops()) {
        if (op.kind != DrawOp::Kind::Text) {
            out.lines << QStringLiteral("bad drawing");
            continue;
        }
        if (op.text == kNote && op.x1 == kNoteX && op.y1 == kFirstLineY) {
            out.note = true;
            out.noteColour = op.color;
            continue;
        }
        if (op.y1 == y) {  // the next item of the same statement
            out.lines.last() += op.text;
            continue;
        }
        y = op.y1;
        const bool placed
            = op.x1 == kLinesX && std::abs(y - (kFirstLineY + lineHeight * double(out.lines.size()))) < 1e-6;
        if (!placed || (!out.lines.isEmpty() && op.color != out.lineColour))
            out.lines << QStringLiteral("bad '%1' at %2, %3").arg(op.text).arg(op.x1).arg(op.y1);
        else
            out.lines << op.text;
        out.lineColour = op.color;
    }
    return out;
}

// ---- The classic method, step by step ----------------------------------------------------
//
// Written from the tool's description with the shared arithmetic rules (Mod rounds to 32-bit
// integers, halves to even), deliberately slow: the odd part is not divided by the factors
// found, every odd number up to it is tested by trial division up to itself less one, and the
// exponent is found by dividing by growing powers. Only the primality of each odd number is
// remembered between numbers, so that ten thousand runs stay affordable; it is the same trial
// division either way.

bool classicIsPrime(int p)
{
    static std::map<int, bool> known;
    if (auto it = known.find(p); it != known.end())
        return it->second;
    bool prime = true;
    for (int d = 3; d <= p - 1; d += 2)
        if (tabulon::modulo(p, d) == 0) {
            prime = false;
            break;
        }
    known[p] = prime;
    return prime;
}

// A number item as printed: its sign blank, its digits, a trailing blank.
QString numberItem(double n) { return QLatin1Char(' ') + qs(tabulon::numberText(n)) + QLatin1Char(' '); }

Printed classicLines(double n)
{
    Printed out;
    double v = n;
    int count = 0;
    do {
        v = v / 2;
        ++count;
    } while (tabulon::modulo(v * 2, 2) == 0);
    const double m = v * 2;
    out.lines << "    2 elevado a" + numberItem(count - 1);

    double last = 0;
    for (double p = 3;; p += 2) {
        if (!classicIsPrime(int(p)))
            continue;
        int k = 1;
        while (true) {
            const double q = m / std::pow(p, k);
            if (q - tabulon::wholePart(q) != 0)
                break;
            ++k;
        }
        const int e = k - 1;
        if (e > 0) {
            const QString blanks = p < 10 ? "    " : p < 100 ? "   " : p < 1000 ? "  " : " ";
            out.lines << blanks + QString::number(int(p)) + " elevado a" + numberItem(e);
        }
        last = p;
        if (p + 2 > m)
            break;
    }
    out.note = n - last == 0;
    return out;
}

}  // namespace

class TestFactorisation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void prompt();
    void answers_data();
    void answers();
    void drawnOutput_data();
    void drawnOutput();
    void noteColourStays();
    void waysOut_data();
    void waysOut();
    void everyNumberAsTheClassicMethod();
};

// The one question of the tool, with its worked example as the default.
void TestFactorisation::prompt()
{
    TestApp app;
    openFactorisation(app, "1932");
    const auto prompts = app.eventsOf("prompt");
    QCOMPARE(prompts.size(), std::size_t(1));
    const QJsonObject& p = prompts.front();
    QCOMPARE(p.value("prompt").toString(), QStringLiteral("Teclee el número inferior a 10000"));
    QCOMPARE(p.value("title").toString(), QStringLiteral(" Número a descomponer"));
    QCOMPARE(p.value("default").toString(), QStringLiteral("1932"));
    QCOMPARE(p.value("x").toInt(), 1155);
    QCOMPARE(p.value("y").toInt(), 2000);
}

void TestFactorisation::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("outcome");  // "lines", or the name of the screen that refuses
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("note");

    const auto lines = [](const char* name, const QString& answer, const QStringList& printed, bool note = false) {
        QTest::newRow(name) << answer << QStringLiteral("lines") << printed << note;
    };
    const auto refused = [](const char* name, const QString& answer, tabulon::ScreenName screen) {
        QTest::newRow(name) << answer << qs(screen) << QStringList{} << false;
    };

    // 1932 = 2^2 * 3 * 7 * 23: the primes stand right-aligned in five characters.
    lines("default 1932", "1932",
          {"    2 elevado a 2 ", "    3 elevado a 1 ", "    7 elevado a 1 ", "   23 elevado a 1 "});
    lines("largest prime 9973", "9973", {"    2 elevado a 0 ", " 9973 elevado a 1 "}, true);
    lines("smallest odd prime 3", "3", {"    2 elevado a 0 ", "    3 elevado a 1 "}, true);
    lines("odd prime 7", "7", {"    2 elevado a 0 ", "    7 elevado a 1 "}, true);
    lines("2 is no odd prime", "2", {"    2 elevado a 1 "});
    lines("1 has only the line for 2", "1", {"    2 elevado a 0 "});
    lines("power of two 1024", "1024", {"    2 elevado a 10 "});
    lines("largest 9999 = 3^2 * 11 * 101", "9999",
          {"    2 elevado a 0 ", "    3 elevado a 2 ", "   11 elevado a 1 ", "  101 elevado a 1 "});
    lines("9998 = 2 * 4999, four digits after one blank", "9998", {"    2 elevado a 1 ", " 4999 elevado a 1 "});
    lines("square of a prime 9409 = 97^2", "9409", {"    2 elevado a 0 ", "   97 elevado a 2 "});
    lines("2 * prime 9946 = 2 * 4973: no note", "9946", {"    2 elevado a 1 ", " 4973 elevado a 1 "});
    lines("thousands grouped: 1.932", "1.932",
          {"    2 elevado a 2 ", "    3 elevado a 1 ", "    7 elevado a 1 ", "   23 elevado a 1 "});
    lines("blanks around", " 1024 ", {"    2 elevado a 10 "});
    lines("whole with a zero decimal: 9,0", "9,0", {"    2 elevado a 0 ", "    3 elevado a 2 "});
    lines("exponent form: 1e3", "1e3", {"    2 elevado a 3 ", "    5 elevado a 3 "});
    // Below 0 the walk of odd primes ends after 3: only the exponents of 2 and 3 can print.
    lines("negative -12", "-12", {"    2 elevado a 2 ", "    3 elevado a 1 "});
    lines("negative prime -7", "-7", {"    2 elevado a 0 "});
    lines("negative -45: 5 is never reached", "-45", {"    2 elevado a 0 ", "    3 elevado a 2 "});
    lines("negative -1", "-1", {"    2 elevado a 0 "});
    lines("lowest that halves: -2147483648", "-2147483648", {"    2 elevado a 31 "});

    refused("zero", "0", tabulon::screens::kRetype);
    refused("empty answer", "", tabulon::screens::kRetype);
    refused("cancelled prompt", kCancelled, tabulon::screens::kRetype);
    refused("no leading number: abc", "abc", tabulon::screens::kRetype);
    refused("leading number 0: 0,5", "0,5", tabulon::screens::kRetype);
    refused("begins with a number, none: 12abc", "12abc", tabulon::screens::kRetype);
    refused("blank inside: 1 932", "1 932", tabulon::screens::kRetype);
    refused("beyond the number range: 1e999", "1e999", tabulon::screens::kRetype);
    // 5 leads, but the Spanish reading is 5.1e-400, which is 0 in the number range.
    refused("reads 0 although 5 leads: 5,1e-400", "5,1e-400", tabulon::screens::kRetype);
    // The first test of evenness rounds to a 32-bit integer.
    refused("too low to halve: -2147483649", "-2147483649", tabulon::screens::kRetype);

    refused("above 9999: 10000", "10000", tabulon::screens::kFactorisationError);
    refused("grouped thousands above 9999: 12.345", "12.345", tabulon::screens::kFactorisationError);
    refused("decimal part: 12,5", "12,5", tabulon::screens::kFactorisationError);
    refused("decimal part below 1: 1,5", "1,5", tabulon::screens::kFactorisationError);
    refused("negative with a decimal part: -7,25", "-7,25", tabulon::screens::kFactorisationError);
    refused("decimal part above 9999: 9999,5", "9999,5", tabulon::screens::kFactorisationError);
}

void TestFactorisation::answers()
{
    QFETCH(QString, answer);
    QFETCH(QString, outcome);
    QFETCH(QStringList, lines);
    QFETCH(bool, note);

    TestApp app;
    openFactorisation(app, answer);
    const Screen& tool = app.screen(tabulon::screens::kFactorisation);
    const Printed printed = printedOf(tool);
    // The answer as typed, also when it is refused.
    QCOMPARE(qs(app.control(tabulon::screens::kFactorisation, "Label2").caption()),
             answer == kCancelled ? QString() : answer);

    if (outcome == "lines") {
        QCOMPARE(app.active(), qs(tabulon::screens::kFactorisation));
        QCOMPARE(printed.lines, lines);
        QCOMPARE(printed.note, note);
        QCOMPARE(printed.lineColour, tabulon::kLime);
        if (note)
            QCOMPARE(printed.noteColour, tabulon::kCyan);
        QCOMPARE(tool.foreColor(), note ? tabulon::kGreen : tabulon::kLime);
    } else if (outcome == qs(tabulon::screens::kRetype)) {
        // Over the tool, which asks again once uncovered.
        QCOMPARE(app.visible(),
                 (QStringList{qs(tabulon::screens::kRetype), qs(tabulon::screens::kFactorisation),
                              qs(tabulon::screens::kNumerinaIndex), qs(tabulon::screens::kNumerinaCover),
                              qs(tabulon::screens::kStart)}));
        QVERIFY(tool.surface().ops().empty());
    } else {
        // The tool hides itself, then Form42 clears Numerina's screens away.
        QCOMPARE(app.visible(), (QStringList{qs(tabulon::screens::kFactorisationError), qs(tabulon::screens::kStart)}));
        QVERIFY(tool.surface().ops().empty());
    }
}

void TestFactorisation::drawnOutput_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("golden");
    QTest::newRow("1932, four lines") << "1932"
                                      << "factorisation_1932";
    QTest::newRow("9973, the note beside the first line") << "9973"
                                                          << "factorisation_9973";
}

// Places, colours and the fixed-pitch face of the drawn output.
void TestFactorisation::drawnOutput()
{
    QFETCH(QString, answer);
    QFETCH(QString, golden);

    TestApp app;
    openFactorisation(app, answer);
    QString difference;
    QVERIFY2(TestApp::matchesGolden(app.screen(tabulon::screens::kFactorisation), golden, &difference),
             qPrintable(difference));
}

// The first odd prime turns the printing green for good: the lines of later runs, primes or
// not, come in #00C000; every note stays cyan.
void TestFactorisation::noteColourStays()
{
    TestApp app;
    openFactorisation(app, "1932");
    QCOMPARE(printedOf(app.screen(tabulon::screens::kFactorisation)).lineColour, tabulon::kLime);

    const QStringList answers{"9973", "1932", "7", "1024"};
    const QList<tabulon::Rgb> colours{tabulon::kLime, tabulon::kGreen, tabulon::kGreen, tabulon::kGreen};
    for (qsizetype i = 0; i < answers.size(); ++i) {
        app.answer(answers[i]);
        app.click(tabulon::screens::kFactorisation, "Command3");  // "Repetir"
        const Printed printed = printedOf(app.screen(tabulon::screens::kFactorisation));
        QCOMPARE(printed.lineColour, colours[i]);
        if (printed.note)
            QCOMPARE(printed.noteColour, tabulon::kCyan);
    }
}

void TestFactorisation::waysOut_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("visible");  // top first; empty once the application ended
    QTest::addColumn<int>("prompts");  // new prompts after the click

    // Only the tool's own "Repetir" empties Label2 before asking; the error screens bring the
    // tool back with the refused answer still shown.
    const QStringList numerina{qs(tabulon::screens::kNumerinaIndex), qs(tabulon::screens::kNumerinaCover),
                               qs(tabulon::screens::kStart)};
    QTest::newRow("Repetir asks again") << "1932" << tabulon::screens::kFactorisation << "Command3"
                                        << QStringList{qs(tabulon::screens::kFactorisation)} + numerina << 1;
    QTest::newRow("Indice leaves the lines under the index")
        << "1932" << tabulon::screens::kFactorisation << "Command2"
        << QStringList{qs(tabulon::screens::kNumerinaIndex), qs(tabulon::screens::kFactorisation),
                       qs(tabulon::screens::kNumerinaCover), qs(tabulon::screens::kStart)}
        << 0;
    QTest::newRow("Salir ends") << "1932" << tabulon::screens::kFactorisation << "Command1" << QStringList{} << 0;
    QTest::newRow("zero: Volver asks again") << "0" << tabulon::screens::kRetype << "Command1"
                                             << QStringList{qs(tabulon::screens::kFactorisation)} + numerina << 1;
    QTest::newRow("zero: Indice") << "0" << tabulon::screens::kRetype << "Command2"
                                  << QStringList{qs(tabulon::screens::kNumerinaIndex), qs(tabulon::screens::kRetype),
                                                 qs(tabulon::screens::kFactorisation),
                                                 qs(tabulon::screens::kNumerinaCover), qs(tabulon::screens::kStart)}
                                  << 0;
    QTest::newRow("zero: Salir ends") << "0" << tabulon::screens::kRetype << "Command3" << QStringList{} << 0;
    QTest::newRow("too large: Repetir asks again in the tool")
        << "10000" << tabulon::screens::kFactorisationError << "Command2"
        << QStringList{qs(tabulon::screens::kFactorisation), qs(tabulon::screens::kFactorisationError),
                       qs(tabulon::screens::kStart)}
        << 1;
    QTest::newRow("too large: Indice") << "10000" << tabulon::screens::kFactorisationError << "Command3"
                                       << QStringList{qs(tabulon::screens::kNumerinaIndex),
                                                      qs(tabulon::screens::kFactorisationError),
                                                      qs(tabulon::screens::kStart)}
                                       << 0;
    QTest::newRow("too large: Salir ends")
        << "10000" << tabulon::screens::kFactorisationError << "Command1" << QStringList{} << 0;
}

// Where each button leads, and that every new question finds the screen cleared, and Label2
// emptied by the tool's own "Repetir".
void TestFactorisation::waysOut()
{
    QFETCH(QString, answer);
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, control);
    QFETCH(QStringList, visible);
    QFETCH(int, prompts);

    TestApp app;
    openFactorisation(app, answer);
    app.clearEvents();
    struct AtPrompt {
        std::size_t drawn;
        std::string echo;
    };
    std::vector<AtPrompt> atPrompt;
    app.whenPrompted([&] {
        atPrompt.push_back({app.screen(tabulon::screens::kFactorisation).surface().ops().size(),
                            app.control(tabulon::screens::kFactorisation, "Label2").caption()});
    });
    app.answer("9409");

    QCOMPARE(app.leadsTo(screen, control.toStdString()), visible);
    QCOMPARE(atPrompt.size(), std::size_t(prompts));
    for (const AtPrompt& p : atPrompt) {
        QCOMPARE(p.drawn, std::size_t(0));
        QCOMPARE(p.echo, screen == tabulon::screens::kFactorisation ? std::string() : answer.toStdString());
    }
    if (prompts > 0) {
        QCOMPARE(printedOf(app.screen(tabulon::screens::kFactorisation)).lines,
                 (QStringList{"    2 elevado a 0 ", "   97 elevado a 2 "}));
        QCOMPARE(app.control(tabulon::screens::kFactorisation, "Label2").caption(), std::string("9409"));
    }
}

// Every answer from 1 to 9999, and negative ones down to -9999 (all multiples of 3 among them,
// where the factor 3 prints, and the rest in a sample), prints exactly the lines and the note of
// the classic method.
void TestFactorisation::everyNumberAsTheClassicMethod()
{
    std::vector<int> numbers;
    for (int n = 1; n <= 9999; ++n)
        numbers.push_back(n);
    for (int n = -1; n >= -9999; --n)
        if (n % 3 == 0 || n % 17 == 0 || n > -100)
            numbers.push_back(n);

    TestApp app;
    openFactorisation(app, "1");
    for (int n : numbers) {
        const Printed want = classicLines(n);
        app.answer(QString::number(n));
        app.click(tabulon::screens::kFactorisation, "Command3");  // "Repetir"
        app.clearEvents();
        const Printed got = printedOf(app.screen(tabulon::screens::kFactorisation));
        QVERIFY2(app.active() == tabulon::screens::kFactorisation && got.lines == want.lines && got.note == want.note,
                 qPrintable(QStringLiteral("%1: %2%3 | expected %4%5")
                                .arg(n)
                                .arg(got.lines.join('|'), got.note ? " (note)" : "", want.lines.join('|'),
                                     want.note ? " (note)" : "")));
    }
}

QTEST_MAIN(TestFactorisation)
#include "test_factorisation.moc"
