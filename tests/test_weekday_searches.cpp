// Searches by weekday: the jubilee years, the thirteenths and the weekday coincidences, with
// the known cases of each, the answers that have none, and the thirteenths of every year of
// std::chrono's range, below 0 included.
#include <QtTest>

#include <chrono>

#include "calendar/weekday_searches.h"
#include "core/values.h"
#include "test_helpers.h"

using namespace tabulon;
using tabulon::testing::failureOf;
namespace chr = std::chrono;

Q_DECLARE_METATYPE(std::optional<tabulon::FailureKind>)

namespace {

QList<int> listOf(const std::vector<int>& v) { return QList<int>(v.begin(), v.end()); }

// The lines as "group row Mon|common|leap mark", mark E, T or L.
QStringList linesOf(const Coincidences& found)
{
    QStringList out;
    for (const auto& line : found.lines) {
        const char mark = line.mark == Mark::Typed ? 'T' : line.mark == Mark::Later ? 'L' : 'E';
        out << QStringLiteral("%1 %2 %3|%4|%5 %6")
                   .arg(line.group)
                   .arg(line.row)
                   .arg(qs(line.month), qs(line.common), qs(line.leap))
                   .arg(mark);
    }
    return out;
}

}  // namespace

class TestWeekdaySearches : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void jubileeColumns_data();
    void jubileeColumns();
    void jubileeSameYears_data();
    void jubileeSameYears();
    void jubileeFailure();
    void thirteenths_data();
    void thirteenths();
    void thirteenthsOfEveryChronoYear();
    void thirteenthsFailure();
    void coincidenceLines_data();
    void coincidenceLines();
    void coincidenceGroups_data();
    void coincidenceGroups();
    void coincidencesWithoutStart_data();
    void coincidencesWithoutStart();
};

void TestWeekdaySearches::jubileeColumns_data()
{
    QTest::addColumn<double>("day");
    QTest::addColumn<double>("month");
    QTest::addColumn<double>("weekday");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("first");  // the column's first years
    QTest::addColumn<QList<int>>("last");  // its last years
    QTest::addColumn<int>("count");

    QTest::newRow("3 July Sunday, column 1") << 3.0 << 7.0 << 7.0 << 0 << QList{1583, 1588, 1594} << QList{1594} << 3;
    QTest::newRow("3 July Sunday, column 2") << 3.0 << 7.0 << 7.0 << 1 << QList{1605, 1611, 1616} << QList<int>{} << 14;
    QTest::newRow("3 July Sunday, column 5") << 3.0 << 7.0 << 7.0 << 4 << QList{1904} << QList{1994} << 14;
    QTest::newRow("3 July Sunday, column 6") << 3.0 << 7.0 << 7.0 << 5 << QList{2005} << QList{2095} << 14;
    QTest::newRow("Santiago, column 1") << 25.0 << 7.0 << 7.0 << 0 << QList{1593, 1599} << QList<int>{} << 2;
    QTest::newRow("Santiago, column 5") << 25.0 << 7.0 << 7.0 << 4 << QList<int>{} << QList{1993, 1999} << 14;
    QTest::newRow("Santiago, column 6 to 2100")
        << 25.0 << 7.0 << 7.0 << 5 << QList{2004, 2010, 2021} << QList{2100} << 15;
    // March: the congruence takes the year unshifted.
    QTest::newRow("12 March Tuesday, column 1")
        << 12.0 << 3.0 << 2.0 << 0 << QList{1585, 1591, 1596} << QList<int>{} << 3;
    QTest::newRow("12 March Tuesday, column 5 full") << 12.0 << 3.0 << 2.0 << 4 << QList{1901} << QList{1996} << 15;
    QTest::newRow("12 March Tuesday, column 6")
        << 12.0 << 3.0 << 2.0 << 5 << QList{2002, 2013, 2019} << QList<int>{} << 14;
    // 1593 and 1599 are common years: their 29 February is 1 March.
    QTest::newRow("29 February Monday") << 29.0 << 2.0 << 1.0 << 0 << QList{1588, 1593, 1599} << QList<int>{} << 3;
    // January counts in the year before: 1 January 1600 was a Saturday.
    QTest::newRow("1 January Saturday, leap 1600")
        << 1.0 << 1.0 << 6.0 << 0 << QList{1583, 1594, 1600} << QList<int>{} << 3;
    QTest::newRow("weekday 9 matches nothing") << 3.0 << 7.0 << 9.0 << 4 << QList<int>{} << QList<int>{} << 0;
    QTest::newRow("weekday 0 matches nothing") << 3.0 << 7.0 << 0.0 << 5 << QList<int>{} << QList<int>{} << 0;
}

void TestWeekdaySearches::jubileeColumns()
{
    QFETCH(double, day);
    QFETCH(double, month);
    QFETCH(double, weekday);
    QFETCH(int, column);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, last);
    QFETCH(int, count);

    const QList<int> years = listOf(jubileeYears(day, month, weekday)[std::size_t(column)]);
    QCOMPARE(years.size(), count);
    QCOMPARE(years.mid(0, first.size()), first);
    QCOMPARE(years.mid(years.size() - last.size()), last);
    for (const int year : years)
        QVERIFY(year >= kJubileeColumns[std::size_t(column)].first
                && year <= kJubileeColumns[std::size_t(column)].last);
}

void TestWeekdaySearches::jubileeSameYears_data()
{
    QTest::addColumn<double>("day1");
    QTest::addColumn<double>("month1");
    QTest::addColumn<double>("day2");
    QTest::addColumn<double>("month2");

    // 3 July to 25 December is 175 days, 25 weeks.
    QTest::newRow("Christmas as 3 July") << 3.0 << 7.0 << 25.0 << 12.0;
    // The month continues: 31 April is 1 May, month 13 is January of the next year.
    QTest::newRow("31 April as 1 May") << 31.0 << 4.0 << 1.0 << 5.0;
    QTest::newRow("month 13 as January") << 5.0 << 13.0 << 5.0 << 1.0;
}

// Two dates the same number of weeks apart in every year list the same years, for every weekday.
void TestWeekdaySearches::jubileeSameYears()
{
    QFETCH(double, day1);
    QFETCH(double, month1);
    QFETCH(double, day2);
    QFETCH(double, month2);

    for (double weekday = 1; weekday <= 7; ++weekday)
        QCOMPARE(jubileeYears(day1, month1, weekday), jubileeYears(day2, month2, weekday));
}

void TestWeekdaySearches::jubileeFailure()
{
    QCOMPARE(failureOf([] { jubileeYears(3e9, 7, 7); }), std::optional(FailureKind::Overflow));
    QCOMPARE(failureOf([] { jubileeYears(3, 7, 7); }), std::nullopt);
}

void TestWeekdaySearches::thirteenths_data()
{
    QTest::addColumn<double>("year");
    QTest::addColumn<QList<int>>("tuesdays");
    QTest::addColumn<QList<int>>("fridays");

    QTest::newRow("1998, three Fridays") << 1998.0 << QList{1, 10} << QList{2, 3, 11};
    QTest::newRow("2050") << 2050.0 << QList{9, 12} << QList{5};
    QTest::newRow("1907") << 1907.0 << QList{8} << QList{9, 12};
    QTest::newRow("1997, one of each") << 1997.0 << QList{5} << QList{6};
    QTest::newRow("leap 2000, February shifts") << 2000.0 << QList{6} << QList{10};
    QTest::newRow("1582 carried backwards") << 1582.0 << QList{4, 7} << QList{8};
    // The congruence's sum is negative below about -35: the remainder is taken up by a week.
    // -100 is 300 less a 400-year cycle, and has its months.
    QTest::newRow("year -100") << -100.0 << QList{2, 3, 11} << QList{4, 7};
}

void TestWeekdaySearches::thirteenths()
{
    QFETCH(double, year);
    QFETCH(QList<int>, tuesdays);
    QFETCH(QList<int>, fridays);

    const Thirteenths found = tabulon::thirteenths(year);
    QCOMPARE(listOf(found.tuesdays), tuesdays);
    QCOMPARE(listOf(found.fridays), fridays);
}

// Every year std::chrono can hold, -32767 to 32767: the months whose 13th is a Tuesday or a
// Friday, one to three of each.
void TestWeekdaySearches::thirteenthsOfEveryChronoYear()
{
    for (int y = int(chr::year::min()); y <= int(chr::year::max()); ++y) {
        std::vector<int> tuesdays, fridays;
        for (unsigned m = 1; m <= 12; ++m) {
            const chr::weekday w{chr::sys_days{chr::year{y} / chr::month{m} / 13}};
            if (w == chr::Tuesday)
                tuesdays.push_back(int(m));
            if (w == chr::Friday)
                fridays.push_back(int(m));
        }
        const Thirteenths found = tabulon::thirteenths(y);
        if (found.tuesdays != tuesdays || found.fridays != fridays)
            QFAIL(qPrintable(QStringLiteral("year %1").arg(y)));
        QVERIFY(!tuesdays.empty() && tuesdays.size() <= 3 && !fridays.empty() && fridays.size() <= 3);
    }
}

// Beyond about 1.7e9 the congruence's sum leaves the 32-bit range.
void TestWeekdaySearches::thirteenthsFailure()
{
    QCOMPARE(failureOf([] { tabulon::thirteenths(1.6e9); }), std::nullopt);
    QCOMPARE(failureOf([] { tabulon::thirteenths(1.8e9); }), std::optional(FailureKind::Overflow));
    QCOMPARE(failureOf([] { tabulon::thirteenths(-1.8e9); }), std::optional(FailureKind::Overflow));
    QCOMPARE(failureOf([] { tabulon::thirteenths(1e99); }), std::optional(FailureKind::Overflow));
}

void TestWeekdaySearches::coincidenceLines_data()
{
    QTest::addColumn<double>("day");
    QTest::addColumn<double>("month");
    QTest::addColumn<double>("ordinal");
    QTest::addColumn<QStringList>("lines");  // lines that must be there, in this order, others between

    // N = 111, start 6.
    QTest::newRow("21 April, first lines") << 21.0 << 4.0 << 111.0
                                           << QStringList{"0 0 Ene|  6|  6 E", "0 1 Ene| 13| 13 E", "0 2 Ene| 20| 20 E",
                                                          "0 3 Ene| 27| 27 E", "0 4 Feb|  3|  3 E"};
    QTest::newRow("21 April, March one day back")
        << 21.0 << 4.0 << 111.0 << QStringList{"0 8 Mar|  3|  2 E", "0 12 Mar| 31| 30 E", "1 0 Abr|  7|  6 E"};
    QTest::newRow("21 April, the typed date and after")
        << 21.0 << 4.0 << 111.0 << QStringList{"1 1 Abr| 14| 13 E", "1 2 Abr| 21| 20 T", "1 3 Abr| 28| 27 L"};
    QTest::newRow("21 April, August 31 and September 1")
        << 21.0 << 4.0 << 111.0 << QStringList{"2 7 Ago| 25| 24 31 L", "2 8 Sep|  1|  7 L", "2 9 Sep|  8|  7 L"};
    QTest::newRow("21 April, November 30 and the end")
        << 21.0 << 4.0 << 111.0 << QStringList{"3 7 Nov| 24| 23 30 L", "3 12 Dic| 29| 28 L"};
    QTest::newRow("1 March: 29 February")
        << 1.0 << 3.0 << 60.0 << QStringList{"0 7 Feb| 22| 22 29 E", "0 8 Mar|  1|  7 T", "0 9 Mar|  8|  7 L"};
    QTest::newRow("29 February as 1 March") << 29.0 << 2.0 << 60.0 << QStringList{"0 8 Mar|  1|  7 T"};
    QTest::newRow("3 January: 24 and 31 January")
        << 3.0 << 1.0 << 3.0 << QStringList{"0 0 Ene|  3|  3 T", "0 3 Ene| 24| 24 31 L", "0 4 Ene| 31| 31 L"};
    QTest::newRow("31 December, the last line")
        << 31.0 << 12.0 << 365.0 << QStringList{"3 12 Dic| 24| 23 E", "3 13 Dic| 31| 30 T"};
    QTest::newRow("1 January, the first line")
        << 1.0 << 1.0 << 1.0 << QStringList{"0 0 Ene|  1|  1 T", "0 1 Ene|  8|  8 L"};
    // Month 13 is January of the next year: N = 370, every line before it.
    QTest::newRow("month 13") << 5.0 << 13.0 << 370.0 << QStringList{"0 0 Ene|  6|  6 E", "3 12 Dic| 29| 28 E"};
}

void TestWeekdaySearches::coincidenceLines()
{
    QFETCH(double, day);
    QFETCH(double, month);
    QFETCH(double, ordinal);
    QFETCH(QStringList, lines);

    const auto found = weekdayCoincidences(day, month);
    QVERIFY(found);
    QCOMPARE(found->ordinal, ordinal);
    const QStringList all = linesOf(*found);
    qsizetype at = 0;
    for (const QString& line : lines) {
        at = all.indexOf(line, at);
        QVERIFY2(at >= 0, qPrintable(line));
    }
}

void TestWeekdaySearches::coincidenceGroups_data()
{
    QTest::addColumn<double>("day");
    QTest::addColumn<double>("month");
    QTest::addColumn<QList<int>>("rows");  // lines per group

    // k = 6, 13, ... 363: 52 lines.
    QTest::newRow("21 April, start 6") << 21.0 << 4.0 << QList{13, 13, 13, 13};
    // k = 1, 8, ... 365: 53 lines, the most; five in October and in December.
    QTest::newRow("1 January, start 1") << 1.0 << 1.0 << QList{13, 13, 13, 14};
    QTest::newRow("31 December, start 1") << 31.0 << 12.0 << QList{13, 13, 13, 14};
    // k = 7, 14, ... 364: four in each month of the first quarter, five in July and September.
    QTest::newRow("7 January, start 7") << 7.0 << 1.0 << QList{12, 13, 14, 13};
}

// Each group counts its rows from 0; the lowest row is the 14th.
void TestWeekdaySearches::coincidenceGroups()
{
    QFETCH(double, day);
    QFETCH(double, month);
    QFETCH(QList<int>, rows);

    const auto found = weekdayCoincidences(day, month);
    QVERIFY(found);
    QList<int> counted(kCoincidenceGroups, 0);
    for (const auto& line : found->lines) {
        QCOMPARE(line.row, counted[line.group]);
        ++counted[line.group];
    }
    QCOMPARE(counted, rows);
}

void TestWeekdaySearches::coincidencesWithoutStart_data()
{
    QTest::addColumn<double>("day");
    QTest::addColumn<double>("month");

    QTest::newRow("month 0") << 5.0 << 0.0;
    QTest::newRow("month 0, large day") << 40.0 << 0.0;
    QTest::newRow("day 0 of January") << 0.0 << 1.0;
    QTest::newRow("day -3 of January") << -3.0 << 1.0;
    QTest::newRow("month -1") << 5.0 << -1.0;
}

void TestWeekdaySearches::coincidencesWithoutStart()
{
    QFETCH(double, day);
    QFETCH(double, month);
    QVERIFY(!weekdayCoincidences(day, month));
}

QTEST_MAIN(TestWeekdaySearches)
#include "test_weekday_searches.moc"
