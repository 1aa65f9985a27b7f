// The Gregorian computus: its working values and dates at the anchor years, the failures of
// years beyond the 32-bit remainders, and every year from 1583 to 9005 against a second,
// independently formulated computus and against std::chrono's weekdays.
#include <QtTest>

#include <chrono>
#include <optional>

#include "calendar/computus.h"
#include "core/values.h"
#include "runtime/text.h"

using namespace tabulon;
namespace chr = std::chrono;

Q_DECLARE_METATYPE(std::optional<tabulon::FailureKind>)

namespace {

struct MonthDay {
    int month;  // 3 or 4
    int day;
};

// The "anonymous" Gregorian algorithm (Nature, 1876; Meeus, Astronomical Algorithms, ch. 8) in
// integer arithmetic: a different formulation from the screen's, with the century's leap-year
// corrections (d, e) and the lunar correction (f, g) taken apart and the Sunday found with the
// year's weekday terms (i, k) rather than a day count. For years from 1583 up.
MonthDay anonymousGregorianEaster(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;  // days from 21 March to the paschal full moon
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;  // days from the full moon to the Sunday after it
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {n / 31, n % 31 + 1};
}

}  // namespace

class TestComputus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anchors_data();
    void anchors();
    void failures_data();
    void failures();
    void everyYearAgainstAnotherComputus();
};

void TestComputus::anchors_data()
{
    QTest::addColumn<double>("year");
    QTest::addColumn<double>("golden");
    QTest::addColumn<double>("epact");  // after the two corrections
    QTest::addColumn<double>("march");  // N, from 1 March = 1
    QTest::addColumn<double>("day");
    QTest::addColumn<QString>("month");

    // G 3, C 20, X 3, Z 1, D 2483; E = |33 + 20 + 1 - 3| Mod 30 = 21; N = 44 - 21 = 23, then
    // 23 + 7 - (2506 Mod 7) = 30. The sample on the calendar index.
    QTest::newRow("1997 default, 30 March") << 1997.0 << 3.0 << 21.0 << 30.0 << 30.0 << "MARZO";
    QTest::newRow("1612 observations' example") << 1612.0 << 17.0 << 27.0 << 53.0 << 22.0 << "ABRIL";
    QTest::newRow("2000") << 2000.0 << 6.0 << 25.0 << 54.0 << 23.0 << "ABRIL";
    QTest::newRow("1583 first whole Gregorian year") << 1583.0 << 7.0 << 7.0 << 41.0 << 10.0 << "ABRIL";
    QTest::newRow("1981 epact 24 raised to 25") << 1981.0 << 6.0 << 25.0 << 50.0 << 19.0 << "ABRIL";
    QTest::newRow("1954 epact 25 with G 17 raised to 26") << 1954.0 << 17.0 << 26.0 << 49.0 << 18.0 << "ABRIL";
    QTest::newRow("1818 earliest, 22 March") << 1818.0 << 14.0 << 23.0 << 22.0 << 22.0 << "MARZO";
    QTest::newRow("2285 earliest, 22 March") << 2285.0 << 6.0 << 23.0 << 22.0 << 22.0 << "MARZO";
    QTest::newRow("1943 latest, 25 April") << 1943.0 << 6.0 << 25.0 << 56.0 << 25.0 << "ABRIL";
    QTest::newRow("2038 latest, 25 April") << 2038.0 << 6.0 << 25.0 << 56.0 << 25.0 << "ABRIL";
    QTest::newRow("1500 taken, 1 April") << 1500.0 << 19.0 << 19.0 << 32.0 << 1.0 << "ABRIL";
    QTest::newRow("year 0") << 0.0 << 1.0 << 8.0 << 40.0 << 9.0 << "ABRIL";
    // G 0 (Mod keeps the dividend's sign), C 0, X -12, Z -5, D 0 (Int(-5/4) + 12 - 10).
    QTest::newRow("year -1") << -1.0 << 0.0 << 27.0 << 49.0 << 18.0 << "ABRIL";
    // 11 + 20 + 24 - 56 = -1: the absolute value gives E 1 where a floored remainder would
    // give 29 (and the Gregorian 20 April). The first year where the steps part from it.
    QTest::newRow("9006 absolute value before the remainder") << 9006.0 << 1.0 << 1.0 << 44.0 << 13.0 << "ABRIL";
}

void TestComputus::anchors()
{
    QFETCH(double, year);
    QFETCH(double, golden);
    QFETCH(double, epact);
    QFETCH(double, march);
    QFETCH(double, day);
    QFETCH(QString, month);

    const EasterSunday e = easterSunday(year);
    QCOMPARE(e.golden, golden);
    QCOMPARE(e.epact, epact);
    QCOMPARE(e.march, march);
    QCOMPARE(e.day, day);
    QCOMPARE(qs(e.monthText), month);
    if (year == 1997) {
        QCOMPARE(e.century, 20.0);
        QCOMPARE(e.solar, 3.0);
        QCOMPARE(e.lunar, 1.0);
        QCOMPARE(e.sunday, 2483.0);
    }
}

void TestComputus::failures_data()
{
    QTest::addColumn<double>("year");
    QTest::addColumn<std::optional<FailureKind>>("failure");

    const std::optional<FailureKind> none;
    const std::optional overflow(FailureKind::Overflow);
    // D + N grows as 5Y/4: 1.7e9 gives about 2.125e9, still below 2^31 - 1 = 2147483647.
    QTest::newRow("1.7e9 still counts") << 1.7e9 << none;
    QTest::newRow("1.8e9, D + N beyond 32 bits") << 1.8e9 << overflow;
    QTest::newRow("3e9, Y Mod 19 beyond 32 bits") << 3e9 << overflow;
    QTest::newRow("-3e9") << -3e9 << overflow;
}

void TestComputus::failures()
{
    QFETCH(double, year);
    QFETCH(std::optional<FailureKind>, failure);

    std::optional<FailureKind> found;
    try {
        easterSunday(year);
    } catch (const RuntimeFailure& f) {
        found = f.kind();
    }
    QCOMPARE(found, failure);
}

// Every year of the range the steps are made for gives the Easter of the other computus, on a
// Sunday between 22 March and 25 April.
void TestComputus::everyYearAgainstAnotherComputus()
{
    for (int year = 1583; year <= 9005; ++year) {
        const EasterSunday e = easterSunday(year);
        const MonthDay expected = anonymousGregorianEaster(year);
        const QString at = QString::number(year);
        if (e.day != expected.day || e.monthText != (expected.month == 3 ? "MARZO" : "ABRIL"))
            QFAIL(qPrintable(at + ": " + QString::number(e.day) + ' ' + qs(e.monthText)));

        const chr::year_month_day date{chr::year{year}, chr::month{unsigned(expected.month)},
                                       chr::day{unsigned(expected.day)}};
        if (chr::weekday{chr::sys_days{date}} != chr::Sunday)
            QFAIL(qPrintable(at + " is no Sunday"));
        if (date < chr::year{year} / chr::March / 22 || date > chr::year{year} / chr::April / 25)
            QFAIL(qPrintable(at + " outside 22 March .. 25 April"));
    }
}

QTEST_MAIN(TestComputus)
#include "test_computus.moc"
