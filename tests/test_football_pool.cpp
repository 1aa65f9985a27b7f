// The football-pool coupon: the rows, signs and reserves read out of random texts, the order in
// which a fill takes its values, fills that end for every generator, the coupon's shape over
// many generator states, and Form44 driven from Numerina's index.
#include <QtTest>

#include <algorithm>
#include <array>
#include <vector>

#include "app_fixture.h"
#include "core/random.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "runtime/screen_kit.h"
#include "test_helpers.h"
#include "toolbox/draws.h"
#include "toolbox/screens.h"

using tabulon::DrawOp;
using tabulon::PoolCoupon;
using tabulon::qs;
using tabulon::RandomSource;
using tabulon::testing::SeededFractions;
using tabulon::testing::TestApp;

namespace {

constexpr int kRows = tabulon::kPoolRows;
constexpr int kColumns = tabulon::kPoolColumns;

// A generator that gives the listed fractions in order and then the last one for ever, and
// writes down every call.
struct ListedFractions {
    explicit ListedFractions(std::vector<float> fractions) : values(std::move(fractions)) { }

    std::vector<float> values;
    std::size_t next = 0;
    QStringList calls;

    RandomSource source()
    {
        return {[] { return 3600.0; }, [this](double) { calls << QStringLiteral("reseed"); },
                [this] {
                    calls << QStringLiteral("fraction");
                    return values[std::min(next++, values.size() - 1)];
                }};
    }
};

// The coupon column by column, "1X11..." from row 1 down, columns separated by blanks.
QString columnsOf(const PoolCoupon& coupon)
{
    QStringList columns;
    for (const auto& column : coupon.signs)
        columns << QString::fromLatin1(column.data(), kRows);
    return columns.join(' ');
}

QString rowsOf(const PoolCoupon& coupon)
{
    QStringList rows;
    for (int row : coupon.variedRows)
        rows << QString::number(row);
    return rows.join(' ');
}

// What is wrong with a coupon: varied rows repeated or out of 1 .. 15; a column that does not
// vary exactly its first k drawn rows, each with "X" or "2"; a reserve that is no sign.
QString faultsOf(const PoolCoupon& coupon)
{
    const auto& rows = coupon.variedRows;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (rows[j] < 1 || rows[j] > kRows)
            return QStringLiteral("row %1 out of range").arg(rows[j]);
        if (std::count(rows.begin(), rows.end(), rows[j]) != 1)
            return QStringLiteral("row %1 drawn twice").arg(rows[j]);
    }
    for (int k = 1; k <= kColumns; ++k) {
        int varied = 0;
        for (int i = 1; i <= kRows; ++i) {
            const char sign = coupon.signs[std::size_t(k - 1)][std::size_t(i - 1)];
            const bool drawn = std::find(rows.begin(), rows.begin() + k, i) != rows.begin() + k;
            if (drawn ? (sign != 'X' && sign != '2') : sign != '1')
                return QStringLiteral("column %1 row %2 reads '%3'").arg(k).arg(i).arg(QChar(sign));
            varied += drawn;
        }
        if (varied != k)
            return QStringLiteral("column %1 varies %2 matches").arg(k).arg(varied);
    }
    for (char reserve : coupon.reserves)
        if (reserve != '1' && reserve != 'X' && reserve != '2')
            return QStringLiteral("reserve '%1'").arg(QChar(reserve));
    return {};
}

// The printed coupon of Form44 in the form of columnsOf(). Every sign must be one print of its
// own at x = 1000 + 300 (k - 1), y = 300 + 200 i, "1" in cyan and the others in yellow, each
// cell once; anything else comes out as "bad ..." so that the comparison fails and shows it.
QString printedColumns(const tabulon::Screen& screen)
{
    std::array<QString, kColumns> columns;
    columns.fill(QString(kRows, '.'));
    for (const DrawOp& op : screen.surface().ops()) {
        const int k = int(op.x1 - 1000) / 300 + 1, i = int(op.y1 - 300) / 200;
        const bool placed = k >= 1 && k <= kColumns && i >= 1 && i <= kRows && op.x1 == 1000 + 300.0 * (k - 1)
            && op.y1 == 300 + 200.0 * i && columns[std::size_t(k - 1)][i - 1] == '.';
        const bool coloured = (op.text == "1" && op.color == tabulon::kCyan)
            || ((op.text == "X" || op.text == "2") && op.color == tabulon::kYellow);
        if (op.kind != DrawOp::Kind::Text || !placed || !coloured)
            return QStringLiteral("bad '%1' at %2, %3").arg(op.text).arg(op.x1).arg(op.y1);
        columns[std::size_t(k - 1)][i - 1] = op.text[0];
    }
    return QStringList(columns.begin(), columns.end()).join(' ');
}

QString reservesShown(TestApp& app)
{
    return qs(app.control(tabulon::screens::kFootballPool, "Label2").caption() + " "
              + app.control(tabulon::screens::kFootballPool, "Label3").caption());
}

QString reservesOf(const PoolCoupon& coupon)
{
    return QStringLiteral("%1 %2").arg(QChar(coupon.reserves[0]), QChar(coupon.reserves[1]));
}

// The coupon the screen's next fill gives, on a generator seeded as the application's.
PoolCoupon twinCoupon(tabulon::ScriptedServices& twin)
{
    RandomSource source = tabulon::randomSourceOf(twin);
    return tabulon::fillPoolCoupon(source);
}

// Start screen, Numerina's cover and index, then the pool's entry.
void openPool(TestApp& app)
{
    app.openNumerinaIndex();
    app.click(tabulon::screens::kNumerinaIndex, "Label10");  // "Quiniela sencilla"
}

}  // namespace

class TestFootballPool : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void readings_data();
    void readings();
    void reserveSigns_data();
    void reserveSigns();
    void fillTakesItsValuesInOrder();
    void everyGeneratorEnds_data();
    void everyGeneratorEnds();
    void manySeeds();
    void screenPrintsTheCoupon();
    void screenGolden();
    void screenFillsAgain_data();
    void screenFillsAgain();
    void waysOut_data();
    void waysOut();
};

void TestFootballPool::readings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");  // 0: the text cannot give one
    QTest::addColumn<QString>("sign");  // empty: the text cannot give one

    // Row: characters 3 and 4, Mod 15, + 1. Sign: characters 4 and 5, "X" up to 60.
    QTest::newRow("worked example 0,7055475") << "0,7055475" << 11 << "X";
    QTest::newRow("99: row 10, sign 2") << "0,9961" << 10 << "2";
    QTest::newRow("sign boundary 60 gives X") << "0,1605" << 2 << "X";
    QTest::newRow("sign boundary 61 gives 2") << "0,1615" << 2 << "2";
    QTest::newRow("row boundary 15 Mod 15 gives 1") << "0,15" << 1 << "X";
    QTest::newRow("row boundary 14 gives 15") << "0,14" << 15 << "X";
    QTest::newRow("one character left for the sign: 0,05") << "0,05" << 6 << "X";
    QTest::newRow("no character for the sign: 0,5") << "0,5" << 6 << "";
    QTest::newRow("zero: nothing to read") << "0" << 0 << "";
    QTest::newRow("scientific form: digits only") << "1,401764E-02" << 11 << "X";
    QTest::newRow("scientific form: 3E is no number") << "1,23E-06" << 9 << "";
    QTest::newRow("scientific form: -0 reads 0") << "1E-07" << 1 << "X";
}

void TestFootballPool::readings()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(QString, sign);

    const std::string t = text.toStdString();
    QCOMPARE(tabulon::poolRowOf(t).value_or(0), row);
    const auto s = tabulon::poolSignOf(t);
    QCOMPARE(s ? QString(QChar(*s)) : QString(), sign);
}

void TestFootballPool::reserveSigns_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("sign");

    for (int n : {1, 7, 9, 11, 15})
        QTest::newRow(qPrintable(QStringLiteral("odd %1").arg(n))) << n << "1";
    for (int n : {2, 4, 8})
        QTest::newRow(qPrintable(QStringLiteral("even %1 up to 9").arg(n))) << n << "X";
    for (int n : {10, 12, 14})
        QTest::newRow(qPrintable(QStringLiteral("even %1 from 10").arg(n))) << n << "2";
}

void TestFootballPool::reserveSigns()
{
    QFETCH(int, row);
    QFETCH(QString, sign);
    QCOMPARE(QString(QChar(tabulon::reserveSign(row))), sign);
}

// A fill re-seeds and draws nine rows until they differ (a value too short to read is drawn
// again), then takes one value per varied cell, column by column from row 1 down, then one per
// reserve.
void TestFootballPool::fillTakesItsValuesInOrder()
{
    // First try: rows 6 2 13 9 5 7 3 14 3 (3 twice).
    std::vector<float> values{0.05f, 0.16f, 0.27f, 0.38f, 0.49f, 0.51f, 0.62f, 0.73f, 0.2f};
    // Second try: 0 cannot be read and is drawn again; then rows 10 2 3 4 5 6 7 8 9.
    for (float v : {0.0f, 0.99f, 0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f})
        values.push_back(v);
    // The 45 varied cells: 0,5 cannot be read and is drawn again; then X, 2, X, 2, ...
    values.push_back(0.5f);
    for (int j = 0; j < 45; ++j)
        values.push_back(j % 2 == 0 ? 0.105f : 0.199f);
    // Reserves: 03 gives 4, "X"; 11 gives 12, "2".
    values.push_back(0.03f);
    values.push_back(0.11f);

    ListedFractions listed(values);
    RandomSource source = listed.source();
    const PoolCoupon coupon = tabulon::fillPoolCoupon(source);

    QCOMPARE(rowsOf(coupon), QStringLiteral("10 2 3 4 5 6 7 8 9"));
    QCOMPARE(coupon.rowTries, 2);
    QVERIFY(!coupon.mended);
    // Cell by cell, column 1 first: column 1 varies row 10; column 2 rows 2 and 10; ...
    QCOMPARE(columnsOf(coupon),
             QStringLiteral("111111111X11111 121111111X11111 12X111111211111 "
                            "1X2X11111211111 1X2X21111X11111 12X2X2111X11111 "
                            "12X2X2X11211111 1X2X2X2X1211111 1X2X2X2X2X11111"));
    QCOMPARE(reservesOf(coupon), QStringLiteral("X 2"));
    QCOMPARE(listed.calls.size(), 2 + 9 + 10 + 46 + 2);
    QCOMPARE(listed.calls.count("reseed"), 2);
    QCOMPARE(listed.calls[0], QStringLiteral("reseed"));
    QCOMPARE(listed.calls[10], QStringLiteral("reseed"));
    QCOMPARE(listed.next, values.size());
}

void TestFootballPool::everyGeneratorEnds_data()
{
    QTest::addColumn<float>("fraction");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("reserves");

    // A generator stuck on one value: the last try is mended, each repeated row moving to the
    // next free one; characters that cannot be read count as "00" after a few draws.
    const auto stuck = [](const char* name, float fraction, const char* rows, const char* reserves) {
        QTest::newRow(name) << fraction << QString(rows) << QString(reserves);
    };
    stuck("stuck on 0", 0.0f, "1 2 3 4 5 6 7 8 9", "1 1");
    stuck("stuck on 0.5", 0.5f, "6 7 8 9 10 11 12 13 14", "X X");
    stuck("stuck on 0.1234", 0.1234f, "13 14 15 1 2 3 4 5 6", "1 1");
    stuck("stuck on 0.99", 0.99f, "10 11 12 13 14 15 1 2 3", "2 2");
}

// A generator that never gives nine different rows cannot hang the fill, nor one that gives
// only values too short to read.
void TestFootballPool::everyGeneratorEnds()
{
    QFETCH(float, fraction);
    QFETCH(QString, rows);
    QFETCH(QString, reserves);

    ListedFractions listed({fraction});
    RandomSource source = listed.source();
    const PoolCoupon coupon = tabulon::fillPoolCoupon(source);

    QVERIFY(coupon.mended);
    QCOMPARE(coupon.rowTries, tabulon::kPoolMaxRowTries);
    QCOMPARE(rowsOf(coupon), rows);
    QCOMPARE(reservesOf(coupon), reserves);
    QCOMPARE(faultsOf(coupon), QString());
}

// Over 20,000 generator states and clock readings every coupon has its shape without mending;
// a varied cell reads "X" about 61 times in 100, and a reserve reads "1" 53, "X" 28 and "2" 19
// times in 100.
void TestFootballPool::manySeeds()
{
    constexpr int kSeeds = 20000;
    long crosses = 0, cells = 0;
    std::array<long, 3> reserves{};  // "1", "X", "2"
    std::array<long, kRows + 1> firstRows{};
    for (int seed = 0; seed < kSeeds; ++seed) {
        SeededFractions seeded(std::uint64_t(seed) * 977 + 13, (seed * 3911) % 86400 + 0.5);
        RandomSource source = seeded.source();
        const PoolCoupon coupon = tabulon::fillPoolCoupon(source);
        const QString faults = faultsOf(coupon);
        if (!faults.isEmpty() || coupon.mended)
            QFAIL(qPrintable(QStringLiteral("seed %1: %2%3").arg(seed).arg(faults, coupon.mended ? " mended" : "")));
        for (const auto& column : coupon.signs)
            for (char sign : column) {
                cells += sign != '1';
                crosses += sign == 'X';
            }
        for (char reserve : coupon.reserves)
            ++reserves[std::size_t(reserve == '1' ? 0 : reserve == 'X' ? 1 : 2)];
        ++firstRows[std::size_t(coupon.variedRows[0])];
    }
    QCOMPARE(cells, 45L * kSeeds);
    const double crossShare = double(crosses) / double(cells);
    QVERIFY2(std::abs(crossShare - 0.61) < 0.005, qPrintable(QString::number(crossShare)));
    const std::array<double, 3> expected{0.53, 0.28, 0.19};
    for (std::size_t s = 0; s < 3; ++s) {
        const double share = double(reserves[s]) / (2.0 * kSeeds);
        QVERIFY2(std::abs(share - expected[s]) < 0.015, qPrintable(QStringLiteral("%1: %2").arg(s).arg(share)));
    }
    for (int row = 1; row <= kRows; ++row)
        QVERIFY2(firstRows[std::size_t(row)] > 0, qPrintable(QStringLiteral("row %1 never drawn first").arg(row)));
}

// The screen prints the coupon of the platform's generator (the same as the core's on the same
// seed and clock), names it "Número de variantes" and shows the two reserves.
void TestFootballPool::screenPrintsTheCoupon()
{
    for (int seed = 0; seed < 100; ++seed) {
        TestApp app;
        app.services.seed(seed);
        app.services.setClock(seed % 24, 30, seed % 60);
        tabulon::ScriptedServices twin;
        twin.seed(seed);
        twin.setClock(seed % 24, 30, seed % 60);
        const PoolCoupon expected = twinCoupon(twin);

        openPool(app);
        QCOMPARE(printedColumns(app.screen(tabulon::screens::kFootballPool)), columnsOf(expected));
        QCOMPARE(reservesShown(app), reservesOf(expected));
        QCOMPARE(app.control(tabulon::screens::kFootballPool, "Label1").caption(), std::string("Número de variantes"));
        QCOMPARE(faultsOf(expected), QString());
    }
}

// One whole coupon as drawn: places, colours and the face of each sign.
void TestFootballPool::screenGolden()
{
    TestApp app;
    app.services.seed(1);
    openPool(app);
    QString difference;
    QVERIFY2(TestApp::matchesGolden(app.screen(tabulon::screens::kFootballPool), "football_pool_seed_1", &difference),
             qPrintable(difference));
}

void TestFootballPool::screenFillsAgain_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("thenControl");  // on Form5, when the first click left for the index

    QTest::newRow("REPETIR") << "Label7" << QString();
    QTest::newRow("back from the index") << "Label8"
                                         << "Label10";
}

// REPETIR and a return from the index each fill a new coupon: the next of the same generator.
void TestFootballPool::screenFillsAgain()
{
    QFETCH(QString, control);
    QFETCH(QString, thenControl);

    TestApp app;
    app.services.seed(7);
    tabulon::ScriptedServices twin;
    twin.seed(7);
    const PoolCoupon first = twinCoupon(twin);
    const PoolCoupon second = twinCoupon(twin);
    QVERIFY(columnsOf(first) != columnsOf(second));

    openPool(app);
    QCOMPARE(printedColumns(app.screen(tabulon::screens::kFootballPool)), columnsOf(first));
    app.click(tabulon::screens::kFootballPool, control.toStdString());
    if (!thenControl.isEmpty())
        app.click(tabulon::screens::kNumerinaIndex, thenControl.toStdString());
    QCOMPARE(app.active(), qs(tabulon::screens::kFootballPool));
    QCOMPARE(printedColumns(app.screen(tabulon::screens::kFootballPool)), columnsOf(second));
    QCOMPARE(reservesShown(app), reservesOf(second));
}

void TestFootballPool::waysOut_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("visible");  // top first; empty once the application ended

    QTest::newRow("REPETIR") << "Label7"
                             << QStringList{qs(tabulon::screens::kFootballPool), qs(tabulon::screens::kNumerinaIndex),
                                            qs(tabulon::screens::kNumerinaCover), qs(tabulon::screens::kStart)};
    QTest::newRow("INDICE leaves the coupon under the index")
        << "Label8"
        << QStringList{qs(tabulon::screens::kNumerinaIndex), qs(tabulon::screens::kFootballPool),
                       qs(tabulon::screens::kNumerinaCover), qs(tabulon::screens::kStart)};
    QTest::newRow("SALIR ends") << "Label9" << QStringList{};
}

void TestFootballPool::waysOut()
{
    QFETCH(QString, control);
    QFETCH(QStringList, visible);

    TestApp app;
    openPool(app);
    QCOMPARE(app.leadsTo(tabulon::screens::kFootballPool, control.toStdString()), visible);
}

QTEST_MAIN(TestFootballPool)
#include "test_football_pool.moc"
