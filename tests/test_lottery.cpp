// Numbers for the lottery: the six numbers cut out of a random value's text, the tries thrown
// away and drawn again, draws that end for every generator, and Form14 driven from Numerina's
// index with the scripted generator.
#include <QtTest>

#include <algorithm>
#include <array>
#include <vector>

#include "app_fixture.h"
#include "core/random.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "test_helpers.h"
#include "toolbox/draws.h"
#include "toolbox/screens.h"

using tabulon::LotteryNumbers;
using tabulon::qs;
using tabulon::RandomSource;
using tabulon::testing::SeededFractions;
using tabulon::testing::TestApp;

Q_DECLARE_METATYPE(LotteryNumbers)

namespace {

// A generator that gives the listed fractions in order and then the last one for ever, and
// writes down every call: "reseed 3600", "fraction".
struct ListedFractions {
    explicit ListedFractions(std::vector<float> fractions) : values(std::move(fractions)) { }

    std::vector<float> values;
    double clock = 3600;
    std::size_t next = 0;
    QStringList calls;

    RandomSource source()
    {
        return {[this] { return clock; }, [this](double seed) { calls << QStringLiteral("reseed %1").arg(seed); },
                [this] {
                    calls << QStringLiteral("fraction");
                    return values[std::min(next++, values.size() - 1)];
                }};
    }
};

QString textOf(const LotteryNumbers& numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    return parts.join(' ');
}

// Problems of a shown set: numbers out of 1 .. 49 or repeated; empty when it is good.
QString faultsOf(const LotteryNumbers& numbers)
{
    std::array<bool, 50> seen{};
    for (int n : numbers) {
        if (n < 1 || n > 49)
            return QStringLiteral("%1 out of range in %2").arg(n).arg(textOf(numbers));
        if (seen[std::size_t(n)])
            return QStringLiteral("%1 twice in %2").arg(n).arg(textOf(numbers));
        seen[std::size_t(n)] = true;
    }
    return {};
}

// The six boxes of Form14 as "21 27 32 38 43 49".
QString shownOn(TestApp& app)
{
    QStringList parts;
    for (int i = 1; i <= 6; ++i)
        parts << qs(app.control(tabulon::screens::kLottery, "Label" + std::to_string(i)).caption());
    return parts.join(' ');
}

// Start screen, Numerina's cover and index, then the lottery's entry.
void openLottery(TestApp& app)
{
    app.openNumerinaIndex();
    app.click(tabulon::screens::kNumerinaIndex, "Label4");  // "Números para la Loto"
}

}  // namespace

class TestLottery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void numbersOfText_data();
    void numbersOfText();
    void thrownAwayAndDrawnAgain_data();
    void thrownAwayAndDrawnAgain();
    void everyGeneratorEnds_data();
    void everyGeneratorEnds();
    void manySeeds();
    void screenShowsTheDraw();
    void screenDrawsAgain_data();
    void screenDrawsAgain();
    void waysOut_data();
    void waysOut();
};

void TestLottery::numbersOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LotteryNumbers>("numbers");
    QTest::addColumn<bool>("accepted");

    // Windows d6d7, d5d6, ..., d1d2, each halved and rounded down: 87 / 2 = 43.5 gives 43.
    QTest::newRow("9876543: the sixth window 98 gives 49")
        << " .9876543" << LotteryNumbers{21, 27, 32, 38, 43, 49} << true;
    QTest::newRow("7055475: 27 twice") << " .7055475" << LotteryNumbers{37, 23, 27, 27, 2, 35} << false;
    QTest::newRow("0512345: a leading zero digit") << " .0512345" << LotteryNumbers{22, 17, 11, 6, 25, 2} << true;
    QTest::newRow("0.5: the point in every window") << " .5" << LotteryNumbers{0, 0, 0, 0, 0, 0} << false;
    QTest::newRow("zero") << " 0" << LotteryNumbers{0, 0, 0, 0, 0, 0} << false;
    // Six digits: the longest window reaches the point, ".123456" / 200000.
    QTest::newRow("six digits: 123456") << " .123456" << LotteryNumbers{28, 22, 17, 11, 6, 0} << false;
    // The last window 01 halves to 0; 02 is the smallest that gives 1.
    QTest::newRow("window 01 gives 0") << " .2468101" << LotteryNumbers{0, 5, 40, 34, 23, 12} << false;
    QTest::newRow("window 02 gives 1") << " .2468102" << LotteryNumbers{1, 5, 40, 34, 23, 12} << true;
    QTest::newRow("windows of 99 give 49 six times") << " .9999999" << LotteryNumbers{49, 49, 49, 49, 49, 49} << false;
    // The last three characters "-02" read as -2.
    QTest::newRow("scientific form: 5.123456E-02") << " 5.123456E-02" << LotteryNumbers{1, -1, 0, 0, 0, 0} << false;
}

void TestLottery::numbersOfText()
{
    QFETCH(QString, text);
    QFETCH(LotteryNumbers, numbers);
    QFETCH(bool, accepted);

    const LotteryNumbers cut = tabulon::lotteryNumbersOf(text.toStdString());
    QCOMPARE(textOf(cut), textOf(numbers));
    QCOMPARE(tabulon::lotteryAccepted(cut), accepted);
}

void TestLottery::thrownAwayAndDrawnAgain_data()
{
    QTest::addColumn<std::vector<float>>("fractions");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("tries");

    QTest::newRow("9876543 at once") << std::vector<float>{0.9876543f} << "21 27 32 38 43 49" << 1;
    QTest::newRow("7055475 thrown away, then 9876543")
        << std::vector<float>{0.7055475f, 0.9876543f} << "21 27 32 38 43 49" << 2;
    QTest::newRow("0.5 and 0 thrown away, then 0512345")
        << std::vector<float>{0.5f, 0.0f, 0.0512345f} << "22 17 11 6 25 2" << 3;
}

// Each try re-seeds from the clock and then takes one fraction.
void TestLottery::thrownAwayAndDrawnAgain()
{
    QFETCH(std::vector<float>, fractions);
    QFETCH(QString, shown);
    QFETCH(int, tries);

    ListedFractions listed(fractions);
    RandomSource source = listed.source();
    const tabulon::LotteryDraw draw = tabulon::drawLottery(source);

    QCOMPARE(textOf(draw.numbers), shown);
    QCOMPARE(draw.tries, tries);
    QVERIFY(!draw.mended);
    QStringList expected;
    for (int i = 0; i < tries; ++i)
        expected << "reseed 3600"
                 << "fraction";
    QCOMPARE(listed.calls, expected);
}

void TestLottery::everyGeneratorEnds_data()
{
    QTest::addColumn<float>("fraction");
    QTest::addColumn<QString>("shown");

    // A generator stuck on one value: the last try is mended, each bad number moving to the
    // next free one (0 starts at 1; the second 27 becomes 28; the 49s go round to 1, 2, ...).
    QTest::newRow("stuck on 0") << 0.0f << "1 2 3 4 5 6";
    QTest::newRow("stuck on 0.5") << 0.5f << "1 2 3 4 5 6";
    QTest::newRow("stuck on 7055475") << 0.7055475f << "37 23 27 28 2 35";
    QTest::newRow("stuck on 9999999") << 0.9999999f << "49 1 2 3 4 5";
    QTest::newRow("stuck on a scientific text") << 0.05123456f << "1 2 3 4 5 6";
}

// A generator that gives only rejected values cannot hang the draw.
void TestLottery::everyGeneratorEnds()
{
    QFETCH(float, fraction);
    QFETCH(QString, shown);

    ListedFractions listed({fraction});
    RandomSource source = listed.source();
    const tabulon::LotteryDraw draw = tabulon::drawLottery(source);

    QCOMPARE(textOf(draw.numbers), shown);
    QVERIFY(draw.mended);
    QCOMPARE(draw.tries, tabulon::kLotteryMaxTries);
    QCOMPARE(faultsOf(draw.numbers), QString());
}

// Over 100,000 generator states and clock readings, every draw shows six different numbers from
// 1 to 49 without mending; every number comes up in every box, and about two tries in three are
// accepted.
void TestLottery::manySeeds()
{
    constexpr int kSeeds = 100000;
    std::array<std::array<int, 50>, 6> counts{};
    long tries = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
        SeededFractions seeded(std::uint64_t(seed), (seed * 7919) % 86400 + 0.25);
        RandomSource source = seeded.source();
        const tabulon::LotteryDraw draw = tabulon::drawLottery(source);
        const QString faults = faultsOf(draw.numbers);
        if (!faults.isEmpty() || draw.mended)
            QFAIL(qPrintable(QStringLiteral("seed %1: %2%3").arg(seed).arg(faults, draw.mended ? " mended" : "")));
        for (std::size_t box = 0; box < 6; ++box)
            ++counts[box][std::size_t(draw.numbers[box])];
        tries += draw.tries;
    }
    for (std::size_t box = 0; box < 6; ++box)
        for (int n = 1; n <= 49; ++n)
            QVERIFY2(counts[box][std::size_t(n)] > 0, qPrintable(QStringLiteral("%1 never in box %2").arg(n).arg(box)));
    const double meanTries = double(tries) / kSeeds;
    QVERIFY2(meanTries > 1.3 && meanTries < 1.8, qPrintable(QString::number(meanTries)));
}

// The screen shows the draw of the platform's generator: with the same seed and clock, the
// numbers of the core's draw, unsorted, in the six boxes; and good ones for hundreds of seeds.
void TestLottery::screenShowsTheDraw()
{
    for (int seed = 0; seed < 300; ++seed) {
        TestApp app;
        app.services.seed(seed);
        app.services.setClock(seed % 24, seed % 60, 7);
        tabulon::ScriptedServices twin;
        twin.seed(seed);
        twin.setClock(seed % 24, seed % 60, 7);
        RandomSource source = tabulon::randomSourceOf(twin);
        const LotteryNumbers expected = tabulon::drawLottery(source).numbers;

        openLottery(app);
        QCOMPARE(shownOn(app), textOf(expected));
        QCOMPARE(faultsOf(expected), QString());
    }
}

void TestLottery::screenDrawsAgain_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<tabulon::ScreenName>("thenScreen");  // empty: none
    QTest::addColumn<QString>("thenControl");

    QTest::newRow("Repetir") << tabulon::screens::kLottery << "Command2" << tabulon::ScreenName() << QString();
    QTest::newRow("back from the index") << tabulon::screens::kLottery << "Command3" << tabulon::screens::kNumerinaIndex
                                         << "Label4";
}

// Repetir and a return from the index each draw once more: the next draw of the same
// generator, shown in full.
void TestLottery::screenDrawsAgain()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, control);
    QFETCH(tabulon::ScreenName, thenScreen);
    QFETCH(QString, thenControl);

    TestApp app;
    app.services.seed(42);
    tabulon::ScriptedServices twin;
    twin.seed(42);
    RandomSource source = tabulon::randomSourceOf(twin);
    const LotteryNumbers first = tabulon::drawLottery(source).numbers;
    const LotteryNumbers second = tabulon::drawLottery(source).numbers;
    QVERIFY(first != second);

    openLottery(app);
    QCOMPARE(shownOn(app), textOf(first));
    app.clearEvents();
    app.click(screen, control.toStdString());
    if (!thenScreen.empty())
        app.click(thenScreen, thenControl.toStdString());
    QCOMPARE(shownOn(app), textOf(second));
    QCOMPARE(app.active(), qs(tabulon::screens::kLottery));
    QCOMPARE(app.eventsOf("activate").back().value("screen").toString(), qs(tabulon::screens::kLottery));
}

void TestLottery::waysOut_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("visible");  // top first; empty once the application ended

    QTest::newRow("Repetir") << "Command2"
                             << QStringList{qs(tabulon::screens::kLottery), qs(tabulon::screens::kNumerinaIndex),
                                            qs(tabulon::screens::kNumerinaCover), qs(tabulon::screens::kStart)};
    // Indice hides the lottery: the index does not cover it, it replaces it.
    QTest::newRow("Indice hides the lottery")
        << "Command3"
        << QStringList{qs(tabulon::screens::kNumerinaIndex), qs(tabulon::screens::kNumerinaCover),
                       qs(tabulon::screens::kStart)};
    QTest::newRow("Salir ends") << "Command1" << QStringList{};
}

void TestLottery::waysOut()
{
    QFETCH(QString, control);
    QFETCH(QStringList, visible);

    TestApp app;
    openLottery(app);
    QCOMPARE(app.visible(),
             (QStringList{qs(tabulon::screens::kLottery), qs(tabulon::screens::kNumerinaIndex),
                          qs(tabulon::screens::kNumerinaCover), qs(tabulon::screens::kStart)}));
    QCOMPARE(app.leadsTo(tabulon::screens::kLottery, control.toStdString()), visible);
}

QTEST_MAIN(TestLottery)
#include "test_lottery.moc"
