// Calendar arithmetic and tables: the congruence, the day count, the leap rule, the name
// tables and their failures, and the results of the weekday tool and the month sheet.
#include <QtTest>

#include <chrono>

#include "calendar/calendar.h"
#include "test_helpers.h"

using namespace tabulon;
using tabulon::testing::failureOf;
namespace chr = std::chrono;

// Registering FailureKind and its optional lets them be QTest data columns and be compared and
// printed by QCOMPARE; addColumn needs this for both types.
Q_DECLARE_METATYPE(tabulon::FailureKind)
Q_DECLARE_METATYPE(std::optional<tabulon::FailureKind>)

namespace {

// The sheet's 37 cells as one text, "|" between cells: "|||1|2|...".
QString cellsText(const MonthSheet& sheet)
{
    // Each cell is converted with qs and the cells are joined with "|", so the 37 cells give 36
    // separators and an empty cell shows as nothing between two bars.
    QStringList cells;
    for (const auto& c : sheet.cells)
        cells << qs(c);
    return cells.join('|');
}

// The expected cells for a month whose 1st is in cell `first` and that has `length` days,
// with the days before `from` left empty.
QString expectedCells(int first, int length, int from = 1)
{
    QStringList cells;
    for (int k = 1; k <= kSheetDayCells; ++k) {
        // Cell k holds day k + 1 - first. With first = 4, cell 4 holds 1, cells 1 to 3 get -2 to 0
        // and stay empty, and cell 34 holds 31.
        const int day = k + 1 - first;
        // A day shows only from `from` through `length`. For October 1582, first = 5 and from =
        // 15: cell 19 holds 15 (19 + 1 - 5), and cells 5 to 18 stay empty.
        cells << (day >= from && day <= length ? QString::number(day) : QString());
    }
    return cells.join('|');
}

}  // namespace

// QTest runs each private slot in turn and feeds each *_data slot's rows to the slot of the same
// name without the suffix.
class TestCalendar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void weekdayIndexAnchors_data();
    void weekdayIndexAnchors();
    void daySerialAnchors_data();
    void daySerialAnchors();
    void daySerialCountsEveryDay();
    void dayOfCommonYear_data();
    void dayOfCommonYear();
    void leapYears_data();
    void leapYears();
    void cumulativeTablesMatchMonthLengths();
    void lookups_data();
    void lookups();
    void dateInWords_data();
    void dateInWords();
    void weekdaysOfDates_data();
    void weekdaysOfDates();
    void sheets_data();
    void sheets();
    void sheetFailures_data();
    void sheetFailures();
};

// The columns are doubles because the calendar functions take and return doubles. The index reads
// 0 for Sunday, 2 for Tuesday and 5 for Friday.
void TestCalendar::weekdayIndexAnchors_data()
{
    QTest::addColumn<double>("day");
    QTest::addColumn<double>("month");
    QTest::addColumn<double>("year");
    QTest::addColumn<double>("index");

    // Shifted months and years as the callers pass them: January as month 13 of the year before.
    QTest::newRow("first Gregorian day, Friday") << 15.0 << 10.0 << 1582.0 << 5.0;
    // 9 January 1827 goes in as day 9, month 13, year 1826. This is the same shift that
    // weekdayName applies itself to unshifted input.
    QTest::newRow("9 January 1827, Tuesday") << 9.0 << 13.0 << 1826.0 << 2.0;
    QTest::newRow("29 February 2000, Tuesday") << 29.0 << 14.0 << 1999.0 << 2.0;
    QTest::newRow("3 July 1932, Sunday gives 0") << 3.0 << 7.0 << 1932.0 << 0.0;
    // Year 0 still gives a positive sum, so the result is an ordinary 0 to 6 index.
    QTest::newRow("year 0, sum still positive") << 1.0 << 3.0 << 0.0 << 3.0;
    // 1 + 1 + 8 + 3 - 999 - 250 + 10 - 3 = -1229, and -1229 Mod 7 keeps the dividend's sign.
    QTest::newRow("year -999, negative sum, negative result") << 1.0 << 4.0 << -999.0 << -4.0;
}

void TestCalendar::weekdayIndexAnchors()
{
    QFETCH(double, day);
    QFETCH(double, month);
    QFETCH(double, year);
    QFETCH(double, index);
    // An exact QCOMPARE on doubles holds here because every expected value is a whole number.
    QCOMPARE(weekdayIndex(day, month, year), index);
}

void TestCalendar::daySerialAnchors_data()
{
    QTest::addColumn<double>("d1");
    QTest::addColumn<double>("m1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("d2");
    QTest::addColumn<double>("m2");
    QTest::addColumn<double>("y2");
    QTest::addColumn<double>("days");

    // Each row gives the day count from the first date to the second as a serial difference.
    QTest::newRow("3 July 1932 to 16 March 2007") << 3.0 << 7.0 << 1932.0 << 16.0 << 3.0 << 2007.0 << 27284.0;
    QTest::newRow("4 April 1807 to 19 October 1901") << 4.0 << 4.0 << 1807.0 << 19.0 << 10.0 << 1901.0 << 34531.0;
    QTest::newRow("first Gregorian day to 2000") << 15.0 << 10.0 << 1582.0 << 1.0 << 1.0 << 2000.0 << 152384.0;
    // 28 February to 1 March is 1 day in 1900, which is not a leap year, and 2 days in 2000 in the
    // next row.
    QTest::newRow("over February 1900, common") << 28.0 << 2.0 << 1900.0 << 1.0 << 3.0 << 1900.0 << 1.0;
    QTest::newRow("over February 2000, leap") << 28.0 << 2.0 << 2000.0 << 1.0 << 3.0 << 2000.0 << 2.0;
    // The rows are plain subtraction, so swapping the two dates negates the count.
    QTest::newRow("backwards is negative") << 16.0 << 3.0 << 2007.0 << 3.0 << 7.0 << 1932.0 << -27284.0;
    // daySerial does not check a month's length: 31 April gets the same serial as 1 May, one day
    // after 30 April.
    QTest::newRow("31 April counts as 1 May") << 30.0 << 4.0 << 1999.0 << 31.0 << 4.0 << 1999.0 << 1.0;
}

void TestCalendar::daySerialAnchors()
{
    QFETCH(double, d1);
    QFETCH(double, m1);
    QFETCH(double, y1);
    QFETCH(double, d2);
    QFETCH(double, m2);
    QFETCH(double, y2);
    QFETCH(double, days);
    // Any constant offset cancels in the difference. The two absolute anchors below fix it and are
    // checked again on every row.
    QCOMPARE(daySerial(d2, m2, y2) - daySerial(d1, m1, y1), days);
    QCOMPARE(daySerial(1, 1, 1), 429.0);
    QCOMPARE(daySerial(15, 10, 1582), 578164.0);
}

// The serial of every date from 15 October 1582 to 31 December 2400 is one more than the day
// before's: no month term of the shifted months skips or repeats a day.
void TestCalendar::daySerialCountsEveryDay()
{
    // std::chrono supplies the reference calendar: every real date in the range, in order, with
    // month and year rollovers done for us.
    chr::sys_days day = chr::year{1582} / chr::October / 15;
    const chr::sys_days last = chr::year{2400} / chr::December / 31;
    // previous starts one below the first serial so that the first date passes. From then on, any
    // gap or repeat between neighbouring dates fails.
    double previous = daySerial(15, 10, 1582) - 1;
    for (; day <= last; day += chr::days{1}) {
        const chr::year_month_day ymd{day};
        // The chrono day and month come out as unsigned and the year as int, and all three become
        // doubles for daySerial.
        const double serial = daySerial(unsigned(ymd.day()), unsigned(ymd.month()), int(ymd.year()));
        // The serials are whole numbers far below 2^53, so exact double equality is reliable.
        if (serial != previous + 1)
            QFAIL(qPrintable(QStringLiteral("serial jumps at %1").arg(serial)));
        previous = serial;
    }
}

void TestCalendar::dayOfCommonYear_data()
{
    QTest::addColumn<double>("day");
    QTest::addColumn<double>("month");
    QTest::addColumn<double>("ordinal");

    QTest::newRow("1 January") << 1.0 << 1.0 << 1.0;
    QTest::newRow("28 February") << 28.0 << 2.0 << 59.0;
    // The common-year table has no leap day, so 29 February gets the ordinal of 1 March: 31 + 29 =
    // 60.
    QTest::newRow("29 February as 1 March") << 29.0 << 2.0 << 60.0;
    QTest::newRow("1 March") << 1.0 << 3.0 << 60.0;
    QTest::newRow("21 April") << 21.0 << 4.0 << 111.0;
    QTest::newRow("31 December") << 31.0 << 12.0 << 365.0;
}

void TestCalendar::dayOfCommonYear()
{
    QFETCH(double, day);
    QFETCH(double, month);
    QFETCH(double, ordinal);
    QCOMPARE(tabulon::dayOfCommonYear(day, month), ordinal);
}

void TestCalendar::leapYears_data()
{
    QTest::addColumn<double>("year");
    QTest::addColumn<bool>("leap");

    // The leap rows cover divisible by 4, centuries not divisible by 400, and multiples of 400.
    // They include negative years and 0, which all follow the same remainder rule.
    QTest::newRow("1900 century, common") << 1900.0 << false;
    QTest::newRow("2000 fourth century, leap") << 2000.0 << true;
    QTest::newRow("1996 leap") << 1996.0 << true;
    QTest::newRow("1999 common") << 1999.0 << false;
    QTest::newRow("2100 common") << 2100.0 << false;
    QTest::newRow("0 leap") << 0.0 << true;
    QTest::newRow("-4 leap") << -4.0 << true;
    QTest::newRow("-1 common") << -1.0 << false;
    QTest::newRow("-100 common") << -100.0 << false;
    QTest::newRow("-400 leap") << -400.0 << true;
}

void TestCalendar::leapYears()
{
    QFETCH(double, year);
    QFETCH(bool, leap);
    QCOMPARE(isLeapYear(year), leap);
}

// Each table's step from month to month is that month's length, in 2001 and in 2000.
void TestCalendar::cumulativeTablesMatchMonthLengths()
{
    // chrono gives each month's length in 2001, a common year, and in 2000, a leap year, as the
    // reference for the tables.
    for (unsigned m = 1; m <= 12; ++m) {
        const auto common = unsigned((chr::year{2001} / chr::month{m} / chr::last).day());
        const auto leap = unsigned((chr::year{2000} / chr::month{m} / chr::last).day());
        // Through minus Before is the month's length. For February in the common table, 59 - 31 =
        // 28.
        QCOMPARE(unsigned(commonDaysThrough[m] - commonDaysBefore[m]), common);
        QCOMPARE(unsigned(leapDaysThrough[m] - leapDaysBefore[m]), leap);
        // Before[m] equals Through[m - 1]. For m = 1 this reads index 0, so each table has at
        // least 13 entries.
        QCOMPARE(commonDaysBefore[m], commonDaysThrough[m - 1]);
        QCOMPARE(leapDaysBefore[m], leapDaysThrough[m - 1]);
    }
}

void TestCalendar::lookups_data()
{
    // The table number picks one of four tables in lookups(); 3 or any other value goes to
    // weekdayNames.
    QTest::addColumn<int>("table");  // 0 monthNames, 1 sheetMonthNames, 2 abbreviations, 3 weekdays
    QTest::addColumn<double>("index");
    QTest::addColumn<QString>("entry");  // null when the lookup fails

    // "" is an empty but non-null QString, while QString() is null. lookups() uses isNull to tell
    // a failing row from an entry that is legitimately empty.
    QTest::newRow("month 0 is empty") << 0 << 0.0 << "";
    QTest::newRow("month 12") << 0 << 12.0 << "Diciembre";
    QTest::newRow("month 13 beyond the end") << 0 << 13.0 << QString();
    QTest::newRow("month -1 below 0") << 0 << -1.0 << QString();
    // An index that is not whole fails as Subscript. 1e300 also fails as Subscript instead of
    // reaching any integer conversion.
    QTest::newRow("month 0.5 not whole") << 0 << 0.5 << QString();
    QTest::newRow("month 1e300 far beyond") << 0 << 1e300 << QString();
    QTest::newRow("sheet 2 is empty") << 1 << 2.0 << "";
    // sheetMonthNames carries January and February again at 13 and 14 for the shifted months, with
    // 2 left empty, and ends at 14.
    QTest::newRow("sheet 13 is January") << 1 << 13.0 << "Enero";
    QTest::newRow("sheet 14 is February") << 1 << 14.0 << "Febrero";
    QTest::newRow("sheet 15 beyond the end") << 1 << 15.0 << QString();
    QTest::newRow("abbreviation 9") << 2 << 9.0 << "Sep";
    QTest::newRow("abbreviation 13 beyond the end") << 2 << 13.0 << QString();
    QTest::newRow("weekday 3 with its accent") << 3 << 3.0 << "Miércoles";
    QTest::newRow("weekday 7 in capitals") << 3 << 7.0 << "DOMINGO";
    QTest::newRow("weekday 8 beyond the end") << 3 << 8.0 << QString();
}

void TestCalendar::lookups()
{
    QFETCH(int, table);
    QFETCH(double, index);
    QFETCH(QString, entry);

    std::string_view found;
    // failureOf's result is compared with an optional FailureKind. It is empty when the lookup
    // completes and Subscript for every failing row here.
    const auto failure = failureOf([&] {
        switch (table) {
        case 0: found = lookup(monthNames, index); break;
        case 1: found = lookup(sheetMonthNames, index); break;
        case 2: found = lookup(monthAbbreviations, index); break;
        default: found = lookup(weekdayNames, index); break;
        }
    });
    // A null expected entry means the lookup must fail. Otherwise it must succeed and return
    // exactly that text.
    if (entry.isNull()) {
        QCOMPARE(failure, std::optional(FailureKind::Subscript));
    } else {
        QVERIFY(!failure);
        QCOMPARE(qs(found), entry);
    }
}

void TestCalendar::dateInWords_data()
{
    QTest::addColumn<double>("day");
    QTest::addColumn<double>("month");
    QTest::addColumn<double>("year");
    QTest::addColumn<QString>("words");  // null when it fails

    // A sign blank stands before the day and before the year, so a positive year shows two spaces
    // after "de" and the negative year in a later row shows one.
    QTest::newRow("sign blanks before day and year") << 9.0 << 1.0 << 1827.0 << " 9 de Enero de  1827";
    // Month 0 succeeds with the empty name, so two spaces stand between the two "de".
    QTest::newRow("month 0 has an empty name") << 9.0 << 0.0 << 1827.0 << " 9 de  de  1827";
    // The date is spelled out as typed, with no check that February 1900 has a 29th.
    QTest::newRow("29 February 1900 as typed") << 29.0 << 2.0 << 1900.0 << " 29 de Febrero de  1900";
    QTest::newRow("negative year") << 1.0 << 3.0 << -5.0 << " 1 de Marzo de -5";
    // monthNames ends at 12, so month 13 and month -1 fail as Subscript instead of giving text.
    QTest::newRow("month 13 has no name") << 1.0 << 13.0 << 1999.0 << QString();
    QTest::newRow("month -1 has no name") << 1.0 << -1.0 << 1999.0 << QString();
}

void TestCalendar::dateInWords()
{
    QFETCH(double, day);
    QFETCH(double, month);
    QFETCH(double, year);
    QFETCH(QString, words);

    std::string found;
    const auto failure = failureOf([&] { found = tabulon::dateInWords(day, month, year); });
    if (words.isNull()) {
        QCOMPARE(failure, std::optional(FailureKind::Subscript));
    } else {
        QVERIFY(!failure);
        QCOMPARE(qs(found), words);
    }
}

void TestCalendar::weekdaysOfDates_data()
{
    QTest::addColumn<double>("day");
    QTest::addColumn<double>("month");
    QTest::addColumn<double>("year");
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<FailureKind>>("failure");

    // `none` is the empty optional that marks a row expected to succeed.
    const std::optional<FailureKind> none;
    QTest::newRow("9 January 1827, shifted") << 9.0 << 1.0 << 1827.0 << "Martes" << none;
    // Sunday's congruence is 0, but the name comes out as weekdayNames entry 7, DOMINGO.
    QTest::newRow("3 July 1932, Sunday as 7") << 3.0 << 7.0 << 1932.0 << "DOMINGO" << none;
    QTest::newRow("12 January 2007") << 12.0 << 1.0 << 2007.0 << "Viernes" << none;
    QTest::newRow("1 February 1800") << 1.0 << 2.0 << 1800.0 << "Sábado" << none;
    QTest::newRow("15 October 1582") << 15.0 << 10.0 << 1582.0 << "Viernes" << none;
    QTest::newRow("29 February 1900 as 1 March") << 29.0 << 2.0 << 1900.0 << "Jueves" << none;
    // Month 0 is not shifted like January, so 9,0,1827 gives Thursday, not the Tuesday of 9
    // January 1827.
    QTest::newRow("month 0 unshifted") << 9.0 << 0.0 << 1827.0 << "Jueves" << none;
    // Year -999 gives congruence -4 (see weekdayIndexAnchors), which is no valid name index, so
    // the lookup fails as Subscript.
    QTest::newRow("negative congruence") << 1.0 << 4.0 << -999.0 << QString() << std::optional(FailureKind::Subscript);
    // 3e9 does not fit in 32 bits, so the call fails as Overflow before any name is looked up.
    QTest::newRow("year beyond 32 bits") << 1.0 << 3.0 << 3e9 << QString() << std::optional(FailureKind::Overflow);
}

void TestCalendar::weekdaysOfDates()
{
    QFETCH(double, day);
    QFETCH(double, month);
    QFETCH(double, year);
    QFETCH(QString, name);
    QFETCH(std::optional<FailureKind>, failure);

    std::string_view found;
    // The failure is compared on every row, including the empty optional for rows that succeed.
    // The name is checked only when no failure is expected.
    QCOMPARE(failureOf([&] { found = weekdayName(day, month, year); }), failure);
    if (!failure)
        QCOMPARE(qs(found), name);
}

void TestCalendar::sheets_data()
{
    QTest::addColumn<double>("month");
    QTest::addColumn<double>("year");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("yearText");
    QTest::addColumn<QString>("cells");

    // July 1999 begins on Thursday, cell 4. Day 31 then lands in cell 34 (34 + 1 - 4).
    QTest::newRow("July 1999, 1st on Thursday, 31 in cell 34") << 7.0 << 1999.0 << "Julio"
                                                               << "1999" << expectedCells(4, 31);
    QTest::newRow("July 1793, 1st on Monday") << 7.0 << 1793.0 << "Julio"
                                              << "1793" << expectedCells(1, 31);
    // October 1582 has its 1st in cell 5 (Friday), but the cells show days only from the 15th.
    QTest::newRow("October 1582 from Friday the 15th") << 10.0 << 1582.0 << "Octubre"
                                                       << "1582" << expectedCells(5, 31, 15);
    QTest::newRow("February 1900, 28 days") << 2.0 << 1900.0 << "Febrero"
                                            << "1900" << expectedCells(4, 28);
    QTest::newRow("February 2000, 29 days") << 2.0 << 2000.0 << "Febrero"
                                            << "2000" << expectedCells(2, 29);
    QTest::newRow("February 1996, 29 days") << 2.0 << 1996.0 << "Febrero"
                                            << "1996" << expectedCells(4, 29);
    // Month 13 gives January of the year as typed, 1999, not of the next year; 1 January 1999 is a
    // Friday, cell 5.
    QTest::newRow("13 is January of the same year") << 13.0 << 1999.0 << "Enero"
                                                    << "1999" << expectedCells(5, 31);
    // August 1999 starts on Sunday, cell 7, so day 31 fills cell 37, the last day cell.
    QTest::newRow("31 days from Sunday reach cell 37") << 8.0 << 1999.0 << "Agosto"
                                                       << "1999" << expectedCells(7, 31);
    QTest::newRow("30-day month") << 9.0 << 1999.0 << "Septiembre"
                                  << "1999" << expectedCells(3, 30);
    // The year prints as plain "7", with no sign blank or padding.
    QTest::newRow("year 7 read from 07,99") << 7.0 << 7.0 << "Julio"
                                            << "7" << expectedCells(7, 31);
    QTest::newRow("February of year -4, leap") << 2.0 << -4.0 << "Febrero"
                                               << "-4" << expectedCells(4, 29);
}

void TestCalendar::sheets()
{
    QFETCH(double, month);
    QFETCH(double, year);
    QFETCH(QString, name);
    QFETCH(QString, yearText);
    QFETCH(QString, cells);

    // The sheet must match in its month name, its year text and every one of its cells.
    const MonthSheet sheet = monthSheet(month, year);
    QCOMPARE(qs(sheet.monthName), name);
    QCOMPARE(qs(sheet.year), yearText);
    QCOMPARE(cellsText(sheet), cells);
}

void TestCalendar::sheetFailures_data()
{
    QTest::addColumn<double>("month");
    QTest::addColumn<double>("year");
    QTest::addColumn<FailureKind>("failure");

    // sheetMonthNames ends at 14, so months 15 and 99 have no name.
    QTest::newRow("month 15 has no name") << 15.0 << 1999.0 << FailureKind::Subscript;
    QTest::newRow("month 99 has no name") << 99.0 << 1999.0 << FailureKind::Subscript;
    QTest::newRow("month 12.5 is not whole") << 0.5 << 1999.0 << FailureKind::Subscript;
    // Year -999 again gives a negative congruence, which fails as Subscript.
    QTest::newRow("negative congruence, year -999") << 4.0 << -999.0 << FailureKind::Subscript;
    // 1e99 does not fit in 32 bits and fails as Overflow.
    QTest::newRow("year 1e99 beyond 32 bits") << 7.0 << 1e99 << FailureKind::Overflow;
}

void TestCalendar::sheetFailures()
{
    QFETCH(double, month);
    QFETCH(double, year);
    QFETCH(FailureKind, failure);
    // monthSheet's result is discarded; only the kind of failure it raises is compared.
    QCOMPARE(failureOf([&] { monthSheet(month, year); }), std::optional(failure));
}

// The calendar functions need no widgets, so QTEST_GUILESS_MAIN runs the tests on a core
// application.
QTEST_GUILESS_MAIN(TestCalendar)
#include "test_calendar.moc"
