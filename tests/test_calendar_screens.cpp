// The weekday tool Form20 and the month sheet Form21 in the whole application: their prompts,
// the zero check and Form48, the failures that lead to Form19, their results, and every day and
// month from 15 October 1582 to 2400 against std::chrono; and the three buttons of every
// calendar tool.
#include <QtTest>

#include <chrono>

#include "calendar/screens.h"
#include "calendar_tools.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "runtime/application.h"

using tabulon::qs;
using tabulon::Screen;
using tabulon::testing::defaultOf;
using tabulon::testing::openTool;
using tabulon::testing::repeat;
using tabulon::testing::TestApp;
namespace chr = std::chrono;

namespace {

// The prompt must match the application's text exactly, including its double space. It holds
// accented letters and is read as UTF-8 at the row that uses it.
const char* const kWeekdayPrompt
    = "Introduzca día, mes en fecha (ambos de dos dígitos), y año (cuatro dígitos sin  el punto) Tenga en cuenta que "
      "Febrero no puede tener ni 30 ni 31 días. Además, los años 1700, 1800, 1900 y 2100 no son bisiestos (los "
      "múltiplos de 4 terminados en dos ceros sólo son bisiestos si son divisibles por 400). Tampoco pueden tener 31 "
      "días Abril, Junio, Septiembre y Noviembre. Sepárelos con una coma dd,mm,aaaa";
const char* const kSheetPrompt
    = "Escriba el mes y el año, de dos y cuatro dígitos, sin punto, y separados por una coma mm,aaaa";

// The caption is looked up by screen and control name and converted with qs for comparison with
// QStrings.
QString caption(TestApp& app, tabulon::ScreenName screen, const QString& name)
{
    return qs(app.control(screen, name.toStdString()).caption());
}

// The captions of Label1 .. Label42 of the sheet, "|" between them.
QString sheetCells(TestApp& app)
{
    // The sheet screen has 42 labels in six rows of seven, so the last cells always stay empty.
    // For example, cell 42 would hold day 36 even with the 1st in cell 1.
    QStringList cells;
    for (int k = 1; k <= 42; ++k)
        cells << caption(app, tabulon::screens::kMonthSheet, QStringLiteral("Label%1").arg(k));
    return cells.join('|');
}

// The cells of a month whose 1st is in cell `first`, with `length` days shown from `from`.
QString expectedCells(int first, int length, int from = 1)
{
    QStringList cells;
    for (int k = 1; k <= 42; ++k) {
        // The formula matches the core test's expectedCells, over 42 cells instead of 37. With
        // first = 7, cell 37 holds 31 and cells 38 to 42 stay empty.
        const int day = k + 1 - first;
        cells << (day >= from && day <= length ? QString::number(day) : QString());
    }
    return cells.join('|');
}

// Cell of the 1st (1 = Monday .. 7 = Sunday) and length of a month, by std::chrono.
int firstCell(chr::year_month ym) { return int(chr::weekday{chr::sys_days{ym / 1}}.iso_encoding()); }
// The length comes from chrono's last day of the month. Together with firstCell's ISO weekday (1
// Monday to 7 Sunday), it places any month in the grid.
int monthLength(chr::year_month ym) { return int(unsigned((ym / chr::last).day())); }

}  // namespace

class TestCalendarScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // This runs once before the first test slot and sets up the running application through qApp.
    // Each test then builds its own TestApp.
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void prompts_data();
    void prompts();
    void zeroCheckShowsCancelScreen_data();
    void zeroCheckShowsCancelScreen();
    void buttons_data();
    void buttons();
    void weekdays_data();
    void weekdays();
    void weekdayFailures_data();
    void weekdayFailures();
    void sheets_data();
    void sheets();
    void sheetFailures_data();
    void sheetFailures();
    void sundayColumnIsRed();
    void everyDayHasItsWeekday();
    void everyMonthHasItsSheet();
};

void TestCalendarScreens::prompts_data()
{
    QTest::addColumn<tabulon::ScreenName>("tool");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");

    // Each row is named after the tool's screen name. The prompts hold accented text and are read
    // as UTF-8; both titles begin with two spaces.
    QTest::newRow(tabulon::screens::kWeekday)
        << tabulon::screens::kWeekday << QString::fromUtf8(kWeekdayPrompt) << "  Fecha";
    QTest::newRow(tabulon::screens::kMonthSheet)
        << tabulon::screens::kMonthSheet << QString::fromUtf8(kSheetPrompt) << QString::fromUtf8("  Mes y año");
}

// Opened from the calendar index, the tool hides it and asks at (1600, 2400).
void TestCalendarScreens::prompts()
{
    QFETCH(tabulon::ScreenName, tool);
    QFETCH(QString, prompt);
    QFETCH(QString, title);

    TestApp app;
    openTool(app, tool, defaultOf(tool));
    // QCOMPARE failures inside verifyOnePrompt return only from that helper. The check below keeps
    // this slot from going on after one of them.
    verifyOnePrompt(app, tool, prompt, title, 1600, 2400);
    if (QTest::currentTestFailed())
        return;
    // The tool heads the visible list, and the calendar index it was opened from is no longer
    // visible.
    QCOMPARE(app.visible().first(), qs(tool));
    QVERIFY(!app.isVisible(tabulon::screens::kCalendarIndex));
}

void TestCalendarScreens::zeroCheckShowsCancelScreen_data()
{
    QTest::addColumn<tabulon::ScreenName>("tool");
    QTest::addColumn<QString>("answer");  // null: cancel

    // Both tools get the same five answers. The row lambda prefixes the tool's name so that the
    // row names stay unique.
    for (const tabulon::ScreenName tool : {tabulon::screens::kWeekday, tabulon::screens::kMonthSheet}) {
        const auto row = [tool](const char* name, const QString& answer) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(qs(tool), name))) << tool << answer;
        };
        // A null answer stands for cancelling the prompt. The others are an empty answer, zero, a
        // zero first field and text with no leading number.
        row("cancel", QString());
        row("empty", "");
        row("zero", "0");
        row("zero first field", "00,01,2000");
        row("no number first", "x7,1999");
    }
}

// The answer changes nothing on the tool; Form48's "Volver" brings the prompt back with its
// default.
void TestCalendarScreens::zeroCheckShowsCancelScreen()
{
    QFETCH(tabulon::ScreenName, tool);
    QFETCH(QString, answer);

    TestApp app;
    openTool(app, tool, answer);
    // Each of these answers leads to kCalendarRetype (Form48), not to kRetype.
    QCOMPARE(app.active(), qs(tabulon::screens::kCalendarRetype));
    // Both result labels stay empty: Label14 and Label1 on the weekday tool, Label52 and Label4 on
    // the sheet.
    QCOMPARE(caption(app, tool, tool == tabulon::screens::kWeekday ? "Label14" : "Label52"), QString());
    QCOMPARE(caption(app, tool, tool == tabulon::screens::kWeekday ? "Label1" : "Label4"), QString());

    // The answer is queued before the click so that the prompt reopened by "Volver" (Command3)
    // gets the default.
    app.answer(defaultOf(tool));
    app.click(tabulon::screens::kCalendarRetype, "Command3");
    const auto prompts = app.eventsOf("prompt");
    // There are exactly two prompts, the first and the one after "Volver", and the second repeats
    // the first's text and offers the tool's default.
    QCOMPARE(prompts.size(), std::size_t(2));
    QCOMPARE(prompts[1].value("default").toString(), defaultOf(tool));
    QCOMPARE(prompts[1].value("prompt").toString(), prompts[0].value("prompt").toString());
    QCOMPARE(app.active(), qs(tool));
    // The default answer now fills the label that was empty before.
    QVERIFY(!caption(app, tool, tool == tabulon::screens::kWeekday ? "Label14" : "Label52").isEmpty());
}

void TestCalendarScreens::buttons_data()
{
    QTest::addColumn<tabulon::ScreenName>("tool");
    // Each entry of kCalendarTools gives one row, named after its screen.
    for (const auto& tool : tabulon::testing::kCalendarTools)
        QTest::newRow(tool.tool) << tool.tool;
}

// On every calendar tool, "Repetir" asks at once without hiding anything; "Indice" brings the
// index over the tool without asking; "Salir" ends.
void TestCalendarScreens::buttons()
{
    QFETCH(tabulon::ScreenName, tool);
    TestApp app;
    openTool(app, tool, defaultOf(tool));
    // The events are cleared first, so the trail holds only what "Repetir" did: one prompt, with
    // no screen hidden or shown.
    app.clearEvents();
    repeat(app, tool, defaultOf(tool));
    QCOMPARE(app.trail(), (QStringList{"prompt"}));
    QCOMPARE(app.active(), qs(tool));

    app.clearEvents();
    // "Indice" (Command2) asks nothing and leaves the index first in the visible list with the
    // tool right after it.
    app.click(tool, "Command2");
    QVERIFY(app.eventsOf("prompt").empty());
    QCOMPARE(app.visible().mid(0, 2), (QStringList{qs(tabulon::screens::kCalendarIndex), qs(tool)}));

    // "Salir" (Command3) ends the runtime.
    app.click(tool, "Command3");
    QVERIFY(app.runtime.ended());
}

void TestCalendarScreens::weekdays_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("weekday");

    // The date text keeps the sign blanks before the day and the year, as in dateInWords.
    QTest::newRow("default, January shifted") << "09,01,1827"
                                              << " 9 de Enero de  1827"
                                              << "Martes";
    QTest::newRow("Sunday in capitals") << "03,07,1932"
                                        << " 3 de Julio de  1932"
                                        << "DOMINGO";
    QTest::newRow("12,01,2007") << "12,01,2007"
                                << " 12 de Enero de  2007"
                                << "Viernes";
    // 15 November 1705 was a Sunday, so the name appears in capitals.
    QTest::newRow("15,11,1705") << "15,11,1705"
                                << " 15 de Noviembre de  1705"
                                << "DOMINGO";
    QTest::newRow("1800, February shifted") << "01,02,1800"
                                            << " 1 de Febrero de  1800" << QString::fromUtf8("Sábado");
    QTest::newRow("first Gregorian day") << "15,10,1582"
                                         << " 15 de Octubre de  1582"
                                         << "Viernes";
    QTest::newRow("29 February 1900 as 1 March") << "29,02,1900"
                                                 << " 29 de Febrero de  1900"
                                                 << "Jueves";
    // "9,1,1827" gives day 9 with month 0, hence the empty month name and Thursday, the same
    // result as the core row with month 0.
    QTest::newRow("one-digit fields read month 0") << "9,1,1827"
                                                   << " 9 de  de  1827"
                                                   << "Jueves";
}

void TestCalendarScreens::weekdays()
{
    QFETCH(QString, answer);
    QFETCH(QString, date);
    QFETCH(QString, weekday);

    TestApp app;
    openTool(app, tabulon::screens::kWeekday, answer);
    QCOMPARE(app.active(), qs(tabulon::screens::kWeekday));
    QCOMPARE(caption(app, tabulon::screens::kWeekday, "Label14"), date);
    QCOMPARE(caption(app, tabulon::screens::kWeekday, "Label1"), weekday);
}

void TestCalendarScreens::weekdayFailures_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("date");  // Label14 after the failure

    // `before` is the good run's date. It stays when the answer fails before the date is written.
    const QString before = " 9 de Enero de  1827";
    QTest::newRow("month 13 has no name") << "01,13,1999" << before;
    QTest::newRow("month -1 has no name") << "01,-1,1999" << before;
    QTest::newRow("month not whole") << "01,.5,1999" << before;
    // With year -999 the date is written first and only the weekday lookup fails, so Label14 shows
    // the new date while Label1 keeps "Martes".
    QTest::newRow("negative weekday after the date") << "01,04,-999"
                                                     << " 1 de Abril de -999";
    // The year 1e99 is printed as "1E+99" in the date before the weekday overflows.
    QTest::newRow("year beyond 32 bits after the date") << "01,01,1e99"
                                                        << " 1 de Enero de  1E+99";
    // "1e999", which is beyond doubles, and a run of 100000 nines both fail before the date is
    // written.
    QTest::newRow("leading number beyond doubles") << "1e999" << before;
    QTest::newRow("100000 nines") << QString(100000, '9') << before;
}

// After a good run, the failing answer shows Form19; Label1 keeps the weekday of the good run;
// "Volver" asks again.
void TestCalendarScreens::weekdayFailures()
{
    QFETCH(QString, answer);
    QFETCH(QString, date);

    TestApp app;
    // A good run comes first so that Label1 holds "Martes" for the failure to leave in place.
    openTool(app, tabulon::screens::kWeekday, "09,01,1827");
    repeat(app, tabulon::screens::kWeekday, answer);
    // These failures lead to kRetype (Form19), unlike the zero check, which leads to Form48.
    QCOMPARE(app.active(), qs(tabulon::screens::kRetype));
    QCOMPARE(caption(app, tabulon::screens::kWeekday, "Label14"), date);
    QCOMPARE(caption(app, tabulon::screens::kWeekday, "Label1"), QString("Martes"));

    app.clearEvents();
    // Form19's Command1 asks again, with exactly one new prompt.
    app.click(tabulon::screens::kRetype, "Command1");
    QCOMPARE(app.eventsOf("prompt").size(), std::size_t(1));
}

void TestCalendarScreens::sheets_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("cells");

    QTest::newRow("default, 1st on Thursday") << "07,1999"
                                              << "Julio"
                                              << "1999" << expectedCells(4, 31);
    // On the sheet a one-digit month reads the same as "07", unlike the weekday tool, where
    // one-digit fields give month 0.
    QTest::newRow("one-digit month") << "7,1999"
                                     << "Julio"
                                     << "1999" << expectedCells(4, 31);
    QTest::newRow("1793, 1st on Monday") << "07,1793"
                                         << "Julio"
                                         << "1793" << expectedCells(1, 31);
    QTest::newRow("October 1582 from the 15th") << "10,1582"
                                                << "Octubre"
                                                << "1582" << expectedCells(5, 31, 15);
    QTest::newRow("February 1900, 28 days") << "02,1900"
                                            << "Febrero"
                                            << "1900" << expectedCells(4, 28);
    QTest::newRow("February 2000, 29 days") << "02,2000"
                                            << "Febrero"
                                            << "2000" << expectedCells(2, 29);
    QTest::newRow("February 1996, 29 days") << "02,1996"
                                            << "Febrero"
                                            << "1996" << expectedCells(4, 29);
    QTest::newRow("13 as January") << "13,1999"
                                   << "Enero"
                                   << "1999" << expectedCells(5, 31);
    QTest::newRow("31 days from Sunday, cell 37") << "08,1999"
                                                  << "Agosto"
                                                  << "1999" << expectedCells(7, 31);
}

// After another month was shown, so that every cell is written anew.
void TestCalendarScreens::sheets()
{
    QFETCH(QString, answer);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, cells);

    TestApp app;
    // March 2003 fills cells 6 to 36. Every later month has a different layout, so a cell that is
    // not rewritten would show up as a mismatch.
    openTool(app, tabulon::screens::kMonthSheet, "03,2003");  // 31 days from Saturday: cells 6 .. 36
    repeat(app, tabulon::screens::kMonthSheet, answer);
    QCOMPARE(app.active(), qs(tabulon::screens::kMonthSheet));
    QCOMPARE(caption(app, tabulon::screens::kMonthSheet, "Label52"), month);
    QCOMPARE(caption(app, tabulon::screens::kMonthSheet, "Label51"), year);
    // All 42 labels are compared, including the trailing ones that must be empty.
    QCOMPARE(sheetCells(app), cells);
}

void TestCalendarScreens::sheetFailures_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("month 15") << "15,1999";
    QTest::newRow("month 19") << "19,1999";
    // ".5" is not a whole month and has no name.
    QTest::newRow("month not whole") << ".5,1999";
    QTest::newRow("negative weekday") << "04,-999";
    QTest::newRow("year beyond 32 bits") << "07,1e99";
}

// The sheet stays as the good run left it.
void TestCalendarScreens::sheetFailures()
{
    QFETCH(QString, answer);

    TestApp app;
    // July 1999 is the good run whose name, year and cells must survive the failure.
    openTool(app, tabulon::screens::kMonthSheet, "07,1999");
    repeat(app, tabulon::screens::kMonthSheet, answer);
    QCOMPARE(app.active(), qs(tabulon::screens::kRetype));
    QCOMPARE(caption(app, tabulon::screens::kMonthSheet, "Label52"), QString("Julio"));
    QCOMPARE(caption(app, tabulon::screens::kMonthSheet, "Label51"), QString("1999"));
    QCOMPARE(sheetCells(app), expectedCells(4, 31));
}

// Column 6 is Sunday: its cells write in red, the others in black, on the sheet's rows.
void TestCalendarScreens::sundayColumnIsRed()
{
    // No tool is opened: only the sheet's fixed layout and colours are checked.
    TestApp app;
    Screen& sheet = app.screen(tabulon::screens::kMonthSheet);
    for (int k = 1; k <= 42; ++k) {
        const auto& cell = sheet.control(QStringLiteral("Label%1").arg(k).toStdString());
        // Column 0 to 6 comes from the label number, with column 6 as Sunday. For example, Label7
        // is red and Label8 starts the second row.
        const int column = (k - 1) % 7;
        QCOMPARE(cell.foreColor(), column == 6 ? 0xFF0000u : 0x000000u);
        // Cells are 600 apart across and 480 apart down. Label8, in column 0 of row 1, sits at
        // left 1680 and top 1020.
        QCOMPARE(cell.left(), 1680.0 + 600 * column);
        QCOMPARE(cell.top(), 540.0 + 480 * ((k - 1) / 7));
    }
    // Label49's background is red, matching the Sunday column.
    QCOMPARE(sheet.control("Label49").backColor(), 0xFF0000u);
}

// Every date from the first Gregorian day to 31 December 2400, typed as dd,mm,aaaa into the
// prompt of "Repetir", gets its weekday's name.
void TestCalendarScreens::everyDayHasItsWeekday()
{
    // The names are indexed by chrono's c_encoding, where 0 is Sunday, in the form the tool writes
    // them.
    static constexpr std::string_view kNames[]
        = {"DOMINGO", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"};
    TestApp app;
    openTool(app, tabulon::screens::kWeekday, defaultOf(tabulon::screens::kWeekday));
    // A reference to the control is held once, and each pass reads its current caption.
    const auto& weekday = app.control(tabulon::screens::kWeekday, "Label1");
    const chr::sys_days last = chr::year{2400} / chr::December / 31;
    // "dd,mm,aaaa" takes 10 characters plus the terminator, so 16 bytes hold every date up to
    // 2400.
    char answer[16];
    for (chr::sys_days day = chr::year{1582} / chr::October / 15; day <= last; day += chr::days{1}) {
        const chr::year_month_day ymd{day};
        // Day and month are zero-padded to two digits as the prompt asks, and the year to four.
        std::snprintf(answer, sizeof answer, "%02u,%02u,%04d", unsigned(ymd.day()), unsigned(ymd.month()),
                      int(ymd.year()));
        repeat(app, tabulon::screens::kWeekday, QString::fromLatin1(answer));
        // The events are cleared on each pass so that they do not pile up over the roughly 300,000
        // dates.
        app.clearEvents();
        // A date fails if the tool is no longer active or shows the wrong name, and the typed
        // answer becomes the failure message.
        if (app.active() != tabulon::screens::kWeekday || weekday.caption() != kNames[chr::weekday{day}.c_encoding()])
            QFAIL(answer);
    }
}

// Every month from October 1582 to December 2400, typed as mm,aaaa into the prompt of
// "Repetir", gets its sheet.
void TestCalendarScreens::everyMonthHasItsSheet()
{
    // The month names are indexed by month - 1.
    static constexpr std::string_view kNames[]
        = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
           "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    TestApp app;
    openTool(app, tabulon::screens::kMonthSheet, defaultOf(tabulon::screens::kMonthSheet));
    Screen& tool = app.screen(tabulon::screens::kMonthSheet);
    // Pointers to the 42 cell labels are taken once and read after every answer.
    std::vector<const tabulon::Control*> cells;
    for (int k = 1; k <= 42; ++k)
        cells.push_back(&tool.control("Label" + std::to_string(k)));
    const auto& name = tool.control("Label52");
    const auto& year = tool.control("Label51");

    char answer[16];
    // year_month steps one month at a time from October 1582 through December 2400, crossing years
    // by itself.
    for (chr::year_month ym = chr::year{1582} / chr::October; ym <= chr::year{2400} / chr::December;
         ym += chr::months{1}) {
        std::snprintf(answer, sizeof answer, "%02u,%04d", unsigned(ym.month()), int(ym.year()));
        repeat(app, tabulon::screens::kMonthSheet, QString::fromLatin1(answer));
        app.clearEvents();
        if (app.active() != tabulon::screens::kMonthSheet)
            QFAIL(answer);
        const int first = firstCell(ym);
        const int length = monthLength(ym);
        // Only October 1582 shows days from the 15th; every other month starts at 1.
        const int from = ym == chr::year{1582} / chr::October ? 15 : 1;
        for (int k = 1; k <= 42; ++k) {
            const int day = k + 1 - first;
            // Each cell's caption must equal the day number written by std::to_string, or be empty
            // outside from .. length.
            if (cells[std::size_t(k - 1)]->caption() != (day >= from && day <= length ? std::to_string(day) : ""))
                QFAIL(answer);
        }
        // The year caption is compared with the plain decimal year, which has no sign blank,
        // unlike the weekday tool's date text.
        if (name.caption() != kNames[unsigned(ym.month()) - 1] || year.caption() != std::to_string(int(ym.year())))
            QFAIL(answer);
    }
}

// QTEST_MAIN creates the application object that initTestCase hands to setUpApplication through
// qApp.
QTEST_MAIN(TestCalendarScreens)
#include "test_calendar_screens.moc"
