// The jubilee years Form26, the thirteenths Form27 and the weekday coincidences Form28 in the
// whole application: opened from every entry and teaser of the calendar index, their prompts,
// the zero check, the printed lists with their places and colours carried
// from run to run, and every answer of their ranges against std::chrono.
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <set>

#include "calendar/screens.h"
#include "calendar_tools.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "runtime/application.h"

using tabulon::DrawOp;
using tabulon::qs;
using tabulon::Rgb;
using tabulon::Screen;
using tabulon::testing::defaultOf;
using tabulon::testing::openFrom;
using tabulon::testing::openTool;
using tabulon::testing::repeat;
using tabulon::testing::TestApp;
namespace chr = std::chrono;

namespace {

// The foreground colour the jubilee screen must end with after every sequence of runs in
// jubileeColoursCarry, whatever colours its printed columns show.
constexpr Rgb kYellow = 0xFFFF00;

// The exact text the jubilee tool must show when it asks for input. prompts_data converts it with
// QString::fromUtf8 because it contains accented characters.
const char* const kJubileePrompt
    = "Escriba el día del mes (dos dígitos), el mes en cifra (dos dígitos) y el día de la semana que desee (un "
      "dígito) (Lun=1,Mar=2,...Dom=7), separados por comas dd,mm,s";
// The prompt expected from the coincidence tool. It is compared character for character in
// prompts(), so any change to the screen's text must be matched here.
const char* const kCoincidencePrompt
    = "Introduzca con dos dígitos el día (01 a 31) y el mes en cifra (01 a 12), separados por una coma (dd,mm)";

// Reads the caption of the named control on the given screen and converts it with qs. Labels are
// compared this way because Form27 shows its answer only through captions.
QString caption(TestApp& app, tabulon::ScreenName screen, const char* name)
{
    return qs(app.control(screen, name).caption());
}

// Formats a colour as "#" plus six upper-case hex digits. The zero padding matters: cyan 0x00FFFF
// must become "#00FFFF", not "#FFFF", to match the expected strings.
QString colourName(Rgb rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QChar('0')).toUpper(); }

// The printed texts as "x y #RRGGBB text", in the order they were printed.
QStringList printed(const Screen& screen)
{
    QStringList out;
    // Each draw operation becomes one entry, and the two-argument arg fills %3 and %4 together.
    // Two screens compare equal only if every text was drawn at the same place, in the same colour
    // and in the same order.
    for (const DrawOp& op : screen.surface().ops())
        out << QStringLiteral("%1 %2 %3 %4").arg(op.x1).arg(op.y1).arg(colourName(op.color), op.text);
    return out;
}

// Form26: the years of each of the six columns, read from the printed output, with their
// places checked: column c at x = 600c, its j-th year at y = 200(j + 1), " year " as a number.
std::array<std::vector<int>, 6> printedYears(const Screen& screen)
{
    // Any operation outside the expected grid makes the function return six empty columns. A
    // comparison against a non-empty expectation then fails.
    std::array<std::vector<int>, 6> columns;
    for (const DrawOp& op : screen.surface().ops()) {
        // The column comes from truncating x1 / 600. For example, x = 1200 gives column 2, so the
        // column's own check below requires x1 to be exactly 1200.
        const int column = int(op.x1 / 600);
        if (column < 0 || column >= 6)
            return {};
        auto& years = columns[std::size_t(column)];
        // A year must be drawn as a space, four digits and a space (6 characters). It must sit at
        // y = 200 times its place in the column, so the second year of a column is at y = 400.
        // This also forces each column to be printed top to bottom in order.
        if (op.x1 != 600.0 * column || op.y1 != 200.0 * double(years.size() + 1) || op.text.size() != 6
            || !op.text.startsWith(' ') || !op.text.endsWith(' '))
            return {};
        // trimmed() strips the surrounding spaces before toInt, so " 1583 " yields 1583.
        years.push_back(op.text.trimmed().toInt());
    }
    return columns;
}

// Form28: one line per print statement of three items, "x y #RRGGBB text".
QStringList printedLines(const Screen& screen)
{
    QStringList out;
    const auto& ops = screen.surface().ops();
    // Draw operations are taken three at a time, and any one or two left over at the end are
    // ignored. The line takes its place and colour from the first of the three and its text from
    // all three joined without separators. Any spacing inside a line, such as "Ene  6  6",
    // therefore comes from the printed texts themselves.
    for (std::size_t i = 0; i + 2 < ops.size(); i += 3)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(ops[i].x1)
                   .arg(ops[i].y1)
                   .arg(colourName(ops[i].color), ops[i].text + ops[i + 1].text + ops[i + 2].text);
    return out;
}

// The colours of Form26's printed texts by column, "|" between columns: "#00FFFF|..|#FFFF00".
QString columnColours(const Screen& screen)
{
    // One ordered set per column, so repeated colours collapse and several colours in a column
    // come out sorted. at() throws if a text lies beyond the sixth column.
    std::array<std::set<Rgb>, 6> colours;
    for (const DrawOp& op : screen.surface().ops())
        colours.at(std::size_t(op.x1 / 600)).insert(op.color);
    QStringList out;
    for (const auto& c : colours) {
        QStringList names;
        for (const Rgb rgb : c)
            names << colourName(rgb);
        // A column with no texts contributes an empty string, so an empty column shows up as
        // nothing between two "|" separators.
        out << names.join(',');
    }
    return out.join('|');
}

// Returns the ISO weekday, Monday = 1 through Sunday = 7, which is the numbering the jubilee
// prompt asks for (Lun=1 ... Dom=7). For example, 1 January 2023 was a Sunday and gives 7.
int weekdayOf(chr::year_month_day ymd) { return int(chr::weekday{chr::sys_days{ymd}}.iso_encoding()); }

}  // namespace

// A Qt Test class: each private slot is a test function, and a slot with a matching _data slot
// runs once per row that slot adds.
class TestWeekdaySearchScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test, setting up the application object that QTEST_MAIN created, so
    // that each TestApp below works on a prepared application.
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void prompts_data();
    void prompts();
    void zeroCheckLeavesTheScreen_data();
    void zeroCheckLeavesTheScreen();
    void failuresShowRetypeScreen_data();
    void failuresShowRetypeScreen();

    void jubileeColumns_data();
    void jubileeColumns();
    void jubileeColoursCarry_data();
    void jubileeColoursCarry();
    void jubileeGolden_data();
    void jubileeGolden();
    // Declared without a _data slot; it loops over every case itself and stops at the first
    // mismatch with QFAIL.
    void everyDateAndWeekdayListsItsYears();

    void thirteenths_data();
    void thirteenths();
    void thirteenthsEmptiedAtEveryRun();
    void everyYearNamesItsThirteenths();

    void coincidenceLines_data();
    void coincidenceLines();
    void coincidenceColoursCarry_data();
    void coincidenceColoursCarry();
    void coincidencesWithoutStart_data();
    void coincidencesWithoutStart();
    void coincidenceGolden_data();
    void coincidenceGolden();
    void everyDayListsItsWeekday();
};

// Each row pairs a label of the calendar index with the tool it must open. Two teaser labels open
// the same tools as their index entries and must show the same prompt and title. Each expected
// title begins with two spaces.
void TestWeekdaySearchScreens::prompts_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<tabulon::ScreenName>("tool");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");

    const QString jubilee = QString::fromUtf8(kJubileePrompt);
    const QString jubileeTitle = QString::fromUtf8("  Día del mes, mes del año y día de la semana");
    const QString coincidence = QString::fromUtf8(kCoincidencePrompt);
    const QString coincidenceTitle = QString::fromUtf8("  Día y mes");
    QTest::newRow("Jubileos") << "Label21" << tabulon::screens::kJubilees << jubilee << jubileeTitle;
    QTest::newRow("teaser Mozart") << "Label12" << tabulon::screens::kJubilees << jubilee << jubileeTitle;
    QTest::newRow("Treces") << "Label22" << tabulon::screens::kThirteenths << "Escriba el año"
                            << QString::fromUtf8("  Año");
    QTest::newRow("teaser 27408") << "Label10" << tabulon::screens::kThirteenths << "Escriba el año"
                                  << QString::fromUtf8("  Año");
    QTest::newRow("Coincidencias") << "Label23" << tabulon::screens::kWeekdayCoincidences << coincidence
                                   << coincidenceTitle;
}

// Opened from the calendar index, the tool hides it, asks at (1600, 2500) and answers.
void TestWeekdaySearchScreens::prompts()
{
    QFETCH(QString, entry);
    QFETCH(tabulon::ScreenName, tool);
    QFETCH(QString, prompt);
    QFETCH(QString, title);

    TestApp app;
    // The index entry is opened with the tool's default answer ready, so the tool runs once
    // straight away.
    openFrom(app, entry, defaultOf(tool));
    verifyOnePrompt(app, tool, prompt, title, 1600, 2500);
    // verifyOnePrompt reports its mismatches through QTest; returning here keeps the checks below
    // from piling up further failures on a screen that is already wrong.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(app.active(), qs(tool));
    QVERIFY(!app.isVisible(tabulon::screens::kCalendarIndex));
    // Form27 answers only through its labels, so its answer counts if Label9 holds the default
    // year 1998. The other two tools answer by drawing, so any draw operation counts.
    const bool answered = tool == tabulon::screens::kThirteenths
        ? caption(app, tabulon::screens::kThirteenths, "Label9") == "1998"
        : !app.screen(tool).surface().ops().empty();
    QVERIFY(answered);
}

void TestWeekdaySearchScreens::zeroCheckLeavesTheScreen_data()
{
    QTest::addColumn<tabulon::ScreenName>("tool");
    // A null QString and an empty "" are different rows: the null one cancels the prompt, and the
    // empty one answers with empty text.
    QTest::addColumn<QString>("answer");  // null: cancel

    // Every tool gets the same five rows, named "<tool> <case>". All of them must end on the
    // calendar retype screen.
    for (const tabulon::ScreenName tool :
         {tabulon::screens::kJubilees, tabulon::screens::kThirteenths, tabulon::screens::kWeekdayCoincidences}) {
        const auto row = [tool](const char* name, const QString& answer) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(qs(tool), name))) << tool << answer;
        };
        row("cancel", QString());
        row("empty", "");
        row("zero", "0");
        // The first field here reads as zero and the next field, "x3,07,7", has no number at its
        // start. Both must be treated like an answer of 0, even though the later fields are valid.
        row("zero first field", "00,07,7");
        row("no number first", "x3,07,7");
    }
}

// After a good run, the answer shows Form48: Form26 keeps its list and Form27 its labels;
// Form28 cleared its list before asking but keeps its ordinal. "Volver" asks again.
void TestWeekdaySearchScreens::zeroCheckLeavesTheScreen()
{
    QFETCH(tabulon::ScreenName, tool);
    QFETCH(QString, answer);

    TestApp app;
    openTool(app, tool, defaultOf(tool));
    Screen& screen = app.screen(tool);
    // The list and all three screens' labels are captured before the bad answer, so the test can
    // check that nothing on any of the screens changed.
    const QStringList before = printed(screen);
    const QString year = caption(app, tabulon::screens::kThirteenths, "Label9");
    const QString october = caption(app, tabulon::screens::kThirteenths, "Label3");
    const QString ordinal = caption(app, tabulon::screens::kWeekdayCoincidences, "Label1");

    repeat(app, tool, answer);
    QCOMPARE(app.active(), qs(tabulon::screens::kCalendarRetype));
    // Form28 clears its list before asking, so its expected list is empty. The other two tools
    // must still show exactly what they drew before.
    QCOMPARE(printed(screen), tool == tabulon::screens::kWeekdayCoincidences ? QStringList() : before);
    QCOMPARE(caption(app, tabulon::screens::kThirteenths, "Label9"), year);
    QCOMPARE(caption(app, tabulon::screens::kThirteenths, "Label3"), october);
    QCOMPARE(caption(app, tabulon::screens::kWeekdayCoincidences, "Label1"), ordinal);

    // Events are cleared so that only the prompt raised by "Volver" is counted. The answer is set
    // before the click because the click itself raises that prompt.
    app.clearEvents();
    app.answer(defaultOf(tool));
    app.click(tabulon::screens::kCalendarRetype, "Command3");
    const auto prompts = app.eventsOf("prompt");
    QCOMPARE(prompts.size(), std::size_t(1));
    // The second question must offer the tool's default answer again, not the rejected one.
    QCOMPARE(prompts[0].value("default").toString(), defaultOf(tool));
    QCOMPARE(app.active(), qs(tool));
}

void TestWeekdaySearchScreens::failuresShowRetypeScreen_data()
{
    QTest::addColumn<tabulon::ScreenName>("tool");
    QTest::addColumn<QString>("answer");

    // "1e999" is too large for a double. For Form27, "1e99" still fits a double but not a 32-bit
    // integer, and 100000 nines tests a very long number. Each must lead to Form19 rather than a
    // result or a recorded failure.
    QTest::newRow("jubilees leading number beyond doubles") << tabulon::screens::kJubilees << "1e999,07,7";
    QTest::newRow("thirteenths leading number beyond doubles") << tabulon::screens::kThirteenths << "1e999";
    QTest::newRow("thirteenths congruence beyond 32 bits") << tabulon::screens::kThirteenths << "1e99";
    QTest::newRow("thirteenths 100000 nines") << tabulon::screens::kThirteenths << QString(100000, '9');
    QTest::newRow("coincidences leading number beyond doubles") << tabulon::screens::kWeekdayCoincidences << "1e999,04";
}

// After a good run, an answer that cannot be read or computed shows Form19: Form26 keeps its
// list, Form27 its labels, Form28 its ordinal (its list was cleared before the question).
// "Volver" asks again.
void TestWeekdaySearchScreens::failuresShowRetypeScreen()
{
    QFETCH(tabulon::ScreenName, tool);
    QFETCH(QString, answer);

    TestApp app;
    openTool(app, tool, defaultOf(tool));
    Screen& screen = app.screen(tool);
    const QStringList before = printed(screen);

    repeat(app, tool, answer);
    QCOMPARE(app.active(), qs(tabulon::screens::kRetype));
    // As after a zero answer, only Form28's list is gone; the others still show what they drew
    // before.
    QCOMPARE(printed(screen), tool == tabulon::screens::kWeekdayCoincidences ? QStringList() : before);
    if (tool == tabulon::screens::kThirteenths) {
        QCOMPARE(caption(app, tabulon::screens::kThirteenths, "Label9"), QString("1998"));
        // Noviembre is the third Friday-the-13th month of the default year 1998, so Label8 being
        // kept shows that the labels were left untouched.
        QCOMPARE(caption(app, tabulon::screens::kThirteenths, "Label8"), QString("Noviembre"));
    }
    if (tool == tabulon::screens::kWeekdayCoincidences)
        QCOMPARE(caption(app, tabulon::screens::kWeekdayCoincidences, "Label1"), QString("111"));

    app.clearEvents();
    app.answer(defaultOf(tool));
    app.click(tabulon::screens::kRetype, "Command1");
    QCOMPARE(app.eventsOf("prompt").size(), std::size_t(1));
    QCOMPARE(app.active(), qs(tool));
    // The retype path must not record a "failure" event; the bad answer is handled, not failed.
    QVERIFY(app.eventsOf("failure").empty());
}

// ---- Form26 -------------------------------------------------------------------------------------

void TestWeekdaySearchScreens::jubileeColumns_data()
{
    QTest::addColumn<QString>("answer");
    // Years fall into six columns: 1583 to 1600 in column 1, then one column per century, 1601 to
    // 1700 up to 2001 to 2100. For example, 2005 goes to column 6 because (2005 − 1501) / 100 = 5.
    QTest::addColumn<int>("column");  // 1..6
    QTest::addColumn<QList<int>>("first");  // the column's first years
    QTest::addColumn<QList<int>>("last");  // its last years
    QTest::addColumn<int>("count");

    // 3 July falls on a Sunday in 1583, 1588 and 1594, and in no other year up to 1600, so column
    // 1 holds three years. An empty "last" list checks nothing at the end of the column.
    QTest::newRow("default, column 1") << "03,07,7" << 1 << QList{1583, 1588, 1594} << QList<int>{} << 3;
    QTest::newRow("default, column 2") << "03,07,7" << 2 << QList{1605, 1611, 1616} << QList<int>{} << 14;
    QTest::newRow("default, column 5") << "03,07,7" << 5 << QList{1904} << QList{1994} << 14;
    QTest::newRow("default, column 6") << "03,07,7" << 6 << QList{2005} << QList{2095} << 14;
    // 25 December comes 175 days, exactly 25 weeks, after 3 July, so every year gives the same
    // weekday and the same columns as 3 July.
    QTest::newRow("Christmas as 3 July, column 1") << "25,12,7" << 1 << QList{1583, 1588, 1594} << QList<int>{} << 3;
    QTest::newRow("Christmas as 3 July, column 6") << "25,12,7" << 6 << QList{2005} << QList{2095} << 14;
    QTest::newRow("Santiago, column 1") << "25,07,7" << 1 << QList{1593, 1599} << QList<int>{} << 2;
    QTest::newRow("Santiago, column 5") << "25,07,7" << 5 << QList<int>{} << QList{1993, 1999} << 14;
    QTest::newRow("Santiago, column 6") << "25,07,7" << 6 << QList{2004, 2010, 2021} << QList{2100} << 15;
    QTest::newRow("12 March Tuesday, column 1") << "12,03,2" << 1 << QList{1585, 1591, 1596} << QList<int>{} << 3;
    QTest::newRow("12 March Tuesday, column 5 full") << "12,03,2" << 5 << QList{1901} << QList{1996} << 15;
    QTest::newRow("12 March Tuesday, column 6") << "12,03,2" << 6 << QList{2002, 2013, 2019} << QList<int>{} << 14;
    // In common years 29 February is searched as 1 March, so a column can mix leap years matched
    // on 29 February with common years matched on 1 March.
    QTest::newRow("29 February Monday, 1 March in common years")
        << "29,02,1" << 1 << QList{1588, 1593, 1599} << QList<int>{} << 3;
    // Weekday 9 matches no day, so every column is empty. The test also checks that nothing at all
    // is drawn.
    QTest::newRow("weekday 9 prints nothing") << "03,07,9" << 5 << QList<int>{} << QList<int>{} << 0;
}

// After another list was printed, so that the window is cleared first.
void TestWeekdaySearchScreens::jubileeColumns()
{
    QFETCH(QString, answer);
    QFETCH(int, column);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, last);
    QFETCH(int, count);

    TestApp app;
    // A first run with "01,01,1" makes sure the row's answer is printed over an earlier list, so
    // the window must be cleared first.
    openTool(app, tabulon::screens::kJubilees, "01,01,1");
    repeat(app, tabulon::screens::kJubilees, answer);
    const auto columns = printedYears(app.screen(tabulon::screens::kJubilees));
    // Rows number columns from 1; the array is indexed from 0.
    const QList<int> years(columns[std::size_t(column - 1)].begin(), columns[std::size_t(column - 1)].end());
    QCOMPARE(years.size(), count);
    QCOMPARE(years.mid(0, first.size()), first);
    // With an empty "last", mid(size) is empty and the comparison passes trivially.
    QCOMPARE(years.mid(years.size() - last.size()), last);
    if (answer == "03,07,9")
        QCOMPARE(printed(app.screen(tabulon::screens::kJubilees)), QStringList());
}

void TestWeekdaySearchScreens::jubileeColoursCarry_data()
{
    QTest::addColumn<QStringList>("answers");  // runs in order; a null text cancels
    QTest::addColumn<QString>("colours");  // of the last list printed, by column

    // The first run prints columns 1 to 4 in cyan, column 5 in white and column 6 in yellow. In
    // every later run columns 1 to 4 turn yellow, so the colour carries over from the previous
    // run.
    const QString first = "#00FFFF|#00FFFF|#00FFFF|#00FFFF|#FFFFFF|#FFFF00";
    const QString later = "#FFFF00|#FFFF00|#FFFF00|#FFFF00|#FFFFFF|#FFFF00";
    QTest::newRow("first run in the design's cyan") << QStringList{"03,07,7"} << first;
    QTest::newRow("second run in yellow") << QStringList{"03,07,7", "25,07,7"} << later;
    // Even when the first run printed nothing, the next run still uses the later colours.
    QTest::newRow("after an empty list, yellow") << QStringList{"03,07,9", "12,03,2"} << later;
    // A cancel leaves the tool on the calendar retype screen with the first list still drawn in
    // its first colours.
    QTest::newRow("a cancel keeps the first list") << QStringList{"03,07,7", QString()} << first;
    QTest::newRow("after a cancel, yellow") << QStringList{"03,07,7", QString(), "03,07,7"} << later;
}

void TestWeekdaySearchScreens::jubileeColoursCarry()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, colours);

    TestApp app;
    openTool(app, tabulon::screens::kJubilees, answers.first());
    for (const QString& answer : answers.mid(1)) {
        // After a cancel the calendar retype screen is active, so the next answer must go through
        // its "Volver" button instead of a repeated run.
        if (app.active() == tabulon::screens::kCalendarRetype) {
            app.answer(answer);
            app.click(tabulon::screens::kCalendarRetype, "Command3");  // "Volver": the tool asks again
        } else {
            repeat(app, tabulon::screens::kJubilees, answer);
        }
    }
    QCOMPARE(columnColours(app.screen(tabulon::screens::kJubilees)), colours);
    // The screen's foreground colour ends up yellow in every row, including the rows whose last
    // list is still cyan.
    QCOMPARE(app.screen(tabulon::screens::kJubilees).foreColor(), kYellow);
}

void TestWeekdaySearchScreens::jubileeGolden_data()
{
    QTest::addColumn<QString>("answer");
    // Each golden name refers to a reference picture of the whole screen for one answer; "fullest"
    // is the answer whose column 5 holds 15 years.
    QTest::addColumn<QString>("golden");
    QTest::newRow("default") << "03,07,7"
                             << "jubilees_03_07_7";
    QTest::newRow("fullest") << "12,03,2"
                             << "jubilees_12_03_2";
}

void TestWeekdaySearchScreens::jubileeGolden()
{
    QFETCH(QString, answer);
    QFETCH(QString, golden);

    TestApp app;
    openTool(app, tabulon::screens::kJubilees, answer);
    QString difference;
    // matchesGolden fills difference with a description of the mismatch, which becomes the failure
    // message.
    QVERIFY2(TestApp::matchesGolden(app.screen(tabulon::screens::kJubilees), golden, &difference),
             qPrintable(difference));
}

// Every real day and month, 29 February included, and every weekday 1..7: the screen lists
// exactly the years from 1583 to 2100 whose date falls on that weekday, 29 February by
// 1 March in common years.
void TestWeekdaySearchScreens::everyDateAndWeekdayListsItsYears()
{
    TestApp app;
    openTool(app, tabulon::screens::kJubilees, "03,07,7");
    const Screen& screen = app.screen(tabulon::screens::kJubilees);
    // The month lengths are taken from the leap year 2000, so February runs to 29 and every real
    // date is tried.
    for (unsigned m = 1; m <= 12; ++m)
        for (unsigned d = 1; d <= unsigned((chr::year{2000} / chr::month{m} / chr::last).day()); ++d)
            for (int s = 1; s <= 7; ++s) {
                // The answer is built in the prompt's dd,mm,s form with two-digit day and month,
                // for example "03,07,7".
                const QString answer = QString::asprintf("%02u,%02u,%d", d, m, s);
                std::array<std::vector<int>, 6> expected;
                for (int y = 1583; y <= 2100; ++y) {
                    chr::year_month_day date = chr::year{y} / chr::month{m} / chr::day{d};
                    // An invalid date can only be 29 February in a common year here; it is
                    // replaced by 1 March, as the screen does.
                    if (!date.ok())
                        date = chr::year{y} / chr::March / 1;
                    if (weekdayOf(date) == s)
                        expected[std::size_t(y <= 1600 ? 0 : (y - 1501) / 100)].push_back(y);
                }
                // One screen serves all 366 × 7 = 2562 runs, so each run must fully replace the
                // previous list. The failure message names the answer that went wrong.
                repeat(app, tabulon::screens::kJubilees, answer);
                if (printedYears(screen) != expected)
                    QFAIL(qPrintable(answer));
            }
}

// ---- Form27 -------------------------------------------------------------------------------------

void TestWeekdaySearchScreens::thirteenths_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("year");
    // The three Tuesday labels and the three Friday labels are filled in month order. Slots left
    // over must be empty strings.
    QTest::addColumn<QStringList>("tuesdays");  // Label2 .. Label4
    QTest::addColumn<QStringList>("fridays");  // Label6 .. Label8

    QTest::newRow("default 1998") << "1998"
                                  << "1998" << QStringList{"Enero", "Octubre", ""}
                                  << QStringList{"Febrero", "Marzo", "Noviembre"};
    QTest::newRow("2050") << "2050"
                          << "2050" << QStringList{"Septiembre", "Diciembre", ""} << QStringList{"Mayo", "", ""};
    QTest::newRow("1907") << "1907"
                          << "1907" << QStringList{"Agosto", "", ""} << QStringList{"Septiembre", "Diciembre", ""};
    QTest::newRow("1997, one of each") << "1997"
                                       << "1997" << QStringList{"Mayo", "", ""} << QStringList{"Junio", "", ""};
    // Only the leading number of "2050,7" is read as the year, so the answer matches the row for
    // 2050.
    QTest::newRow("leading number of 2050,7")
        << "2050,7"
        << "2050" << QStringList{"Septiembre", "Diciembre", ""} << QStringList{"Mayo", "", ""};
    // A year below zero is still answered with months. The row fixes which ones must appear.
    QTest::newRow("below 0, carried backwards")
        << "-100"
        << "-100" << QStringList{"Febrero", "Marzo", "Noviembre"} << QStringList{"Abril", "Julio", ""};
}

// After 1998 filled five labels, so that every label is written anew.
void TestWeekdaySearchScreens::thirteenths()
{
    QFETCH(QString, answer);
    QFETCH(QString, year);
    QFETCH(QStringList, tuesdays);
    QFETCH(QStringList, fridays);

    TestApp app;
    // 1998 first fills five labels (Enero, Octubre, Febrero, Marzo, Noviembre). A row needing
    // fewer labels therefore proves that the leftover ones are blanked.
    openTool(app, tabulon::screens::kThirteenths, "1998");
    repeat(app, tabulon::screens::kThirteenths, answer);
    QCOMPARE(app.active(), qs(tabulon::screens::kThirteenths));
    QCOMPARE(caption(app, tabulon::screens::kThirteenths, "Label9"), year);
    QCOMPARE((QStringList{caption(app, tabulon::screens::kThirteenths, "Label2"),
                          caption(app, tabulon::screens::kThirteenths, "Label3"),
                          caption(app, tabulon::screens::kThirteenths, "Label4")}),
             tuesdays);
    QCOMPARE((QStringList{caption(app, tabulon::screens::kThirteenths, "Label6"),
                          caption(app, tabulon::screens::kThirteenths, "Label7"),
                          caption(app, tabulon::screens::kThirteenths, "Label8")}),
             fridays);
    // The headings MARTES and VIERNES must survive every run unchanged.
    QCOMPARE(caption(app, tabulon::screens::kThirteenths, "Label1"), QString("MARTES"));
    QCOMPARE(caption(app, tabulon::screens::kThirteenths, "Label5"), QString("VIERNES"));
}

// 1998 has three Friday months, 1997 one: the labels of 1998 do not stay.
void TestWeekdaySearchScreens::thirteenthsEmptiedAtEveryRun()
{
    TestApp app;
    openTool(app, tabulon::screens::kThirteenths, "1998");
    QCOMPARE(caption(app, tabulon::screens::kThirteenths, "Label8"), QString("Noviembre"));
    repeat(app, tabulon::screens::kThirteenths, "1997");
    // These four are the labels 1998 fills beyond the first of each kind; after 1997 every one of
    // them must be empty.
    for (const char* name : {"Label3", "Label4", "Label7", "Label8"})
        QCOMPARE(caption(app, tabulon::screens::kThirteenths, name), QString());
}

// Every year from 1583 to 2400 names exactly its months with a Tuesday or a Friday the 13th.
void TestWeekdaySearchScreens::everyYearNamesItsThirteenths()
{
    static constexpr std::string_view kNames[]
        = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
           "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    static constexpr const char* kTuesdays[] = {"Label2", "Label3", "Label4"};
    static constexpr const char* kFridays[] = {"Label6", "Label7", "Label8"};
    TestApp app;
    openTool(app, tabulon::screens::kThirteenths, "1998");
    // Covers 818 years (1583 to 2400) on one screen, computing each year's Tuesday and Friday
    // thirteenths from std::chrono.
    for (int y = 1583; y <= 2400; ++y) {
        std::vector<std::string> tuesdays, fridays;
        for (unsigned m = 1; m <= 12; ++m) {
            const chr::weekday w{chr::sys_days{chr::year{y} / chr::month{m} / 13}};
            if (w == chr::Tuesday)
                tuesdays.emplace_back(kNames[m - 1]);
            if (w == chr::Friday)
                fridays.emplace_back(kNames[m - 1]);
        }
        // resize pads the lists with empty strings, which is what unfilled labels must show, so
        // all three slots can be compared directly.
        tuesdays.resize(3);
        fridays.resize(3);
        repeat(app, tabulon::screens::kThirteenths, QString::number(y));
        for (std::size_t i = 0; i < 3; ++i)
            if (app.control(tabulon::screens::kThirteenths, kTuesdays[i]).caption() != tuesdays[i]
                || app.control(tabulon::screens::kThirteenths, kFridays[i]).caption() != fridays[i])
                QFAIL(qPrintable(QString::number(y)));
        // The year label must echo the year typed, even when the month labels already matched.
        QCOMPARE(caption(app, tabulon::screens::kThirteenths, "Label9"), QString::number(y));
    }
}

// ---- Form28 -------------------------------------------------------------------------------------

void TestWeekdaySearchScreens::coincidenceLines_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("ordinal");
    // Each line reads: month, the day in a common year, then the days of that month in a leap year
    // that fall on the same weekday. For example, "Mar 31 30" is ordinal 90, which is 31 March in
    // a common year and 30 March in a leap year.
    QTest::addColumn<QStringList>("lines");  // consecutive lines that must be there
    QTest::addColumn<int>("lineCount");

    // Group 1 at x = 50, 2 at 1600, 3 at 3150, 4 at 4700; lines from y = 700, 200 apart.
    // 21 April: N = 111, s = 6, k = 6 .. 363.
    QTest::newRow("default: January") << "21,04"
                                      << "111"
                                      << QStringList{"50 700 #00FFFF Ene  6  6", "50 900 #00FFFF Ene 13 13",
                                                     "50 1100 #00FFFF Ene 20 20", "50 1300 #00FFFF Ene 27 27",
                                                     "50 1500 #00FFFF Feb  3  3"}
                                      << 52;
    QTest::newRow("default: end of March") << "21,04"
                                           << "111" << QStringList{"50 3100 #00FFFF Mar 31 30"} << 52;
    QTest::newRow("default: the typed date in yellow")
        << "21,04"
        << "111"
        << QStringList{"1600 700 #00FFFF Abr  7  6", "1600 900 #00FFFF Abr 14 13", "1600 1100 #FFFF00 Abr 21 20",
                       "1600 1300 #00FFFF Abr 28 27"}
        << 52;
    // August has five such leap-year days, so the 31st rides on the line of the 25th ("Ago 25 24
    // 31"). The next line starts September.
    QTest::newRow("default: 31 August, 1 September")
        << "21,04"
        << "111"
        << QStringList{"3150 2100 #00FFFF Ago 25 24 31", "3150 2300 #00FFFF Sep  1  7", "3150 2500 #00FFFF Sep  8  7"}
        << 52;
    QTest::newRow("default: 30 November, 1 December")
        << "21,04"
        << "111" << QStringList{"4700 2100 #00FFFF Nov 24 23 30", "4700 2300 #00FFFF Dic  1  7"} << 52;
    QTest::newRow("default: the last line") << "21,04"
                                            << "111" << QStringList{"4700 3100 #00FFFF Dic 29 28"} << 52;
    // 1 March is ordinal 60 (31 + 28 + 1). The leap year's 29 February shares the weekday and
    // joins the line of 22 February.
    QTest::newRow("1 March: 29 February")
        << "01,03"
        << "60" << QStringList{"50 2100 #00FFFF Feb 22 22 29", "50 2300 #FFFF00 Mar  1  7", "50 2500 #00FFFF Mar  8  7"}
        << 52;
    // 3 January has ordinal 3. The leap year's 31 January is listed twice: after the 24th and
    // again as its own line, because the common year also has a 31st.
    QTest::newRow("3 January: the 24th and the 31st")
        << "03,01"
        << "3"
        << QStringList{"50 700 #FFFF00 Ene  3  3", "50 900 #00FFFF Ene 10 10", "50 1100 #00FFFF Ene 17 17",
                       "50 1300 #00FFFF Ene 24 24 31", "50 1500 #00FFFF Ene 31 31"}
        << 52;
    // s = 1: 53 lines, 14 in the last group.
    QTest::newRow("31 December, lowest line")
        << "31,12"
        << "365" << QStringList{"4700 3100 #00FFFF Dic 24 23", "4700 3300 #FFFF00 Dic 31 30"} << 53;
    QTest::newRow("1 January") << "01,01"
                               << "1" << QStringList{"50 700 #FFFF00 Ene  1  1", "50 900 #00FFFF Ene  8  8"} << 53;
    // A one-digit day reads from "1," and the month from the last two characters: 1 March.
    QTest::newRow("one-digit day 1,03") << "1,03"
                                        << "60" << QStringList{"50 2300 #FFFF00 Mar  1  7"} << 52;
}

void TestWeekdaySearchScreens::coincidenceLines()
{
    QFETCH(QString, answer);
    QFETCH(QString, ordinal);
    QFETCH(QStringList, lines);
    QFETCH(int, lineCount);

    TestApp app;
    openTool(app, tabulon::screens::kWeekdayCoincidences, answer);
    QCOMPARE(app.active(), qs(tabulon::screens::kWeekdayCoincidences));
    QCOMPARE(caption(app, tabulon::screens::kWeekdayCoincidences, "Label1"), ordinal);
    const QStringList all = printedLines(app.screen(tabulon::screens::kWeekdayCoincidences));
    QCOMPARE(all.size(), lineCount);
    // The first expected line is found anywhere in the list, and the rest must follow it directly.
    // This checks the expected lines are consecutive without fixing where they start.
    const qsizetype at = all.indexOf(lines.first());
    QVERIFY2(at >= 0, qPrintable(lines.first()));
    QCOMPARE(all.mid(at, lines.size()), lines);
}

void TestWeekdaySearchScreens::coincidenceColoursCarry_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // The typed date's line is matched by its ending, for example "Abr 21 20" for 21 April,
    // ordinal 111.
    QTest::addColumn<QString>("typed");  // the second run's line of its date, from its month on
    QTest::addColumn<QString>("earlier");  // the colour of the second run's lines before it

    // The typed date was the first run's last line: the colour stays yellow.
    QTest::newRow("after 31,12, yellow") << "31,12"
                                         << "21,04"
                                         << "Abr 21 20"
                                         << "#FFFF00";
    // 30 December is ordinal 364 and 364 + 7 exceeds 365, so its line is the last one printed and
    // the run ends in yellow.
    QTest::newRow("after 30,12, whose k = 364 is the last, yellow") << "30,12"
                                                                    << "21,04"
                                                                    << "Abr 21 20"
                                                                    << "#FFFF00";
    // 24 December (ordinal 358) is followed by 31 December in cyan, so the next run's early lines
    // are cyan.
    QTest::newRow("after 24,12, cyan") << "24,12"
                                       << "21,04"
                                       << "Abr 21 20"
                                       << "#00FFFF";
    QTest::newRow("after 21,04, cyan") << "21,04"
                                       << "31,12"
                                       << "Dic 31 30"
                                       << "#00FFFF";
}

// The lines before the typed date print in the colour the previous run left, the typed date in
// yellow, the lines after it in cyan.
void TestWeekdaySearchScreens::coincidenceColoursCarry()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, typed);
    QFETCH(QString, earlier);

    TestApp app;
    openTool(app, tabulon::screens::kWeekdayCoincidences, first);
    repeat(app, tabulon::screens::kWeekdayCoincidences, second);
    // Lines before the typed date must carry the previous run's final colour. The typed line must
    // be yellow, and every line after it cyan.
    QString expected = earlier;
    bool seen = false;
    for (const QString& line : printedLines(app.screen(tabulon::screens::kWeekdayCoincidences))) {
        if (line.endsWith(typed)) {
            QCOMPARE(line.section(' ', 2, 2), QString("#FFFF00"));
            expected = "#00FFFF";
            seen = true;
        } else {
            QCOMPARE(line.section(' ', 2, 2), expected);
        }
    }
    // Fails if no line ended with the typed date at all, so the colour checks cannot pass
    // vacuously.
    QVERIFY(seen);
}

void TestWeekdaySearchScreens::coincidencesWithoutStart_data()
{
    QTest::addColumn<QString>("answer");
    // Each answer leaves no day to start from: month 00; "21,4", whose last two characters ",4"
    // read as month 0; and a negative day.
    QTest::newRow("month 00") << "05,00";
    QTest::newRow("one-digit month reads ,4 as 0") << "21,4";
    QTest::newRow("day -3") << "-3,01";
}

// No day to start from: Form19, the list cleared, the ordinal as it was; "Volver" asks again.
void TestWeekdaySearchScreens::coincidencesWithoutStart()
{
    QFETCH(QString, answer);

    TestApp app;
    openTool(app, tabulon::screens::kWeekdayCoincidences, "21,04");
    repeat(app, tabulon::screens::kWeekdayCoincidences, answer);
    QCOMPARE(app.active(), qs(tabulon::screens::kRetype));
    // The ordinal keeps the 111 of 21 April while the list is cleared, so label and drawing can
    // disagree after a failed run.
    QCOMPARE(caption(app, tabulon::screens::kWeekdayCoincidences, "Label1"), QString("111"));
    QCOMPARE(printedLines(app.screen(tabulon::screens::kWeekdayCoincidences)), QStringList());

    app.clearEvents();
    app.answer("01,01");
    app.click(tabulon::screens::kRetype, "Command1");
    QCOMPARE(app.eventsOf("prompt").size(), std::size_t(1));
    // Answering "01,01" through "Volver" runs the tool again, and ordinal 1 shows that the new
    // answer was used.
    QCOMPARE(caption(app, tabulon::screens::kWeekdayCoincidences, "Label1"), QString("1"));
}

void TestWeekdaySearchScreens::coincidenceGolden_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("golden");
    QTest::newRow("default") << "21,04"
                             << "coincidences_21_04";
    // "fullest" is 31 December, the answer with 53 lines.
    QTest::newRow("fullest") << "31,12"
                             << "coincidences_31_12";
}

void TestWeekdaySearchScreens::coincidenceGolden()
{
    QFETCH(QString, answer);
    QFETCH(QString, golden);

    TestApp app;
    openTool(app, tabulon::screens::kWeekdayCoincidences, answer);
    QString difference;
    QVERIFY2(TestApp::matchesGolden(app.screen(tabulon::screens::kWeekdayCoincidences), golden, &difference),
             qPrintable(difference));
}

// Every day of a common year, from 1 January on: the second column lists exactly the days of
// 2023 on its weekday, month by month in their groups; the third (and fourth) exactly the days
// of each month of 2012, the leap year whose ordinals fall on the same weekdays. The line of the
// day itself is yellow, those after it cyan, and those before it keep the colour the previous
// run ended with.
void TestWeekdaySearchScreens::everyDayListsItsWeekday()
{
    static constexpr std::string_view kMonths[]
        = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    static constexpr int kGroupX[] = {50, 1600, 3150, 4700};
    TestApp app;
    openTool(app, tabulon::screens::kWeekdayCoincidences, "21,04");
    const Screen& screen = app.screen(tabulon::screens::kWeekdayCoincidences);
    // Before the first run the carried colour is cyan, because 21 April's run ends with lines
    // after its date.
    QString carried = "#00FFFF";  // 21,04 ends after its date
    const chr::sys_days first = chr::year{2023} / chr::January / 1;
    // All 365 days of 2023 are typed in order on one screen, so each run's colour carry depends on
    // the run before it.
    for (chr::sys_days day = first; day <= chr::sys_days{chr::year{2023} / chr::December / 31}; day += chr::days{1}) {
        const chr::year_month_day typed{day};
        const int weekday = weekdayOf(typed);
        // The answer is dd,mm with zero padding, for example "05,03" for 5 March.
        const QString answer = QString::asprintf("%02u,%02u", unsigned(typed.day()), unsigned(typed.month()));

        // The days of 2023 and of 2012 on the weekday, as (month, day).
        std::set<std::pair<unsigned, unsigned>> common, leap;
        // The expected common-year days are the days of 2023 on the typed day's weekday. The
        // leap-year set does the same for 2012, which also starts on a Sunday, so equal ordinals
        // share weekdays until February ends.
        for (chr::sys_days d = first; d < first + chr::days{365}; d += chr::days{1})
            if (weekdayOf(chr::year_month_day{d}) == weekday) {
                const chr::year_month_day ymd{d};
                common.insert({unsigned(ymd.month()), unsigned(ymd.day())});
            }
        const chr::sys_days leapFirst = chr::year{2012} / chr::January / 1;
        for (chr::sys_days d = leapFirst; d < leapFirst + chr::days{366}; d += chr::days{1})
            if (weekdayOf(chr::year_month_day{d}) == weekday) {
                const chr::year_month_day ymd{d};
                leap.insert({unsigned(ymd.month()), unsigned(ymd.day())});
            }

        repeat(app, tabulon::screens::kWeekdayCoincidences, answer);
        std::set<std::pair<unsigned, unsigned>> listedCommon, listedLeap;
        int rows[4] = {};
        QString colour;
        bool afterTyped = false;
        for (const QString& line : printedLines(screen)) {
            // Splitting on spaces with SkipEmptyParts turns a line into x, y, colour, month, the
            // common-year day, and then any leap-year days.
            const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
            // The month number is the abbreviation's position in kMonths plus 1, for example "Abr"
            // → 4.
            const unsigned month = unsigned(std::find(std::begin(kMonths), std::end(kMonths), parts[3].toStdString())
                                            - std::begin(kMonths))
                + 1;
            // Three months per group: January to March at x = 50, April to June at 1600, and so
            // on.
            const int group = int(month - 1) / 3;
            const unsigned c = parts[4].toUInt();
            const bool isTyped = month == unsigned(typed.month()) && c == unsigned(typed.day());
            // The typed line is yellow, every later line cyan, and every earlier line in the
            // colour the previous run ended with.
            colour = isTyped ? "#FFFF00" : afterTyped ? "#00FFFF" : carried;
            afterTyped = afterTyped || isTyped;
            // The expected y is 700 plus 200 per row already used in that group. The
            // post-increment advances the group's row count for the next line.
            if (parts[0].toInt() != kGroupX[group] || parts[1].toInt() != 700 + 200 * rows[group]++
                || parts[2] != colour)
                QFAIL(qPrintable(answer + ": " + line));
            listedCommon.insert({month, c});
            for (const QString& l : parts.mid(5))
                listedLeap.insert({month, l.toUInt()});
        }
        if (listedCommon != common || listedLeap != leap)
            QFAIL(qPrintable(answer));
        // The last line's colour becomes the carry for the next run.
        carried = colour;
        // The ordinal shown is the day's index in 2023 plus one; for example, 21 April is 110 days
        // after 1 January, giving 111.
        QCOMPARE(caption(app, tabulon::screens::kWeekdayCoincidences, "Label1"),
                 QString::number(unsigned((day - first).count()) + 1));
    }
}

// Creates the application object, runs every test slot in declaration order, and returns the test
// result as the exit code.
QTEST_MAIN(TestWeekdaySearchScreens)
#include "test_weekday_search_screens.moc"
