// The days between two dates (Form22), the day of the year both ways (Form23, Form24) and
// Easter Sunday (Form25) in the whole application, opened from the calendar index and driven
// by clicks: their prompts, the zero check and Form48, the failures that lead to Form19, their
// results, the repeated prompt of Form24, and three properties: Form22 against std::chrono for
// random date pairs, Form23 and Form24 as inverses for every day of a common and a leap year,
// and Form25's printed line.
#include <QtTest>

#include <chrono>
#include <random>

#include "calendar/screens.h"
#include "calendar_tools.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "runtime/application.h"
#include "runtime/fonts.h"
#include "runtime/text.h"

using tabulon::qs;
using tabulon::Screen;
using tabulon::testing::defaultOf;
using tabulon::testing::openFrom;
using tabulon::testing::openTool;
using tabulon::testing::repeat;
using tabulon::testing::TestApp;
namespace chr = std::chrono;

namespace {

const tabulon::ScreenName kTools[]{tabulon::screens::kDaysBetween, tabulon::screens::kDayOfYear,
                                   tabulon::screens::kDateOfYearDay, tabulon::screens::kEasterSunday};

QString caption(TestApp& app, tabulon::ScreenName screen, const QString& name)
{
    return qs(app.control(screen, name.toStdString()).caption());
}

// Captions of the named labels, "|" between them.
QString captions(TestApp& app, tabulon::ScreenName screen, const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        out << caption(app, screen, name);
    return out.join('|');
}

// What a run can change: every label caption of the tool, and its printed output.
QString toolState(TestApp& app, tabulon::ScreenName tool)
{
    QStringList out;
    for (const auto& c : app.screen(tool).controls())
        if (c->kind() == tabulon::Kind::Label)
            out << qs(c->name()) + '=' + qs(c->caption());
    return out.join('|') + '\n' + app.screen(tool).surface().dump();
}

// The texts of the printed items of Form25, "|" between them.
QString printedTexts(TestApp& app)
{
    QStringList out;
    for (const auto& op : app.screen(tabulon::screens::kEasterSunday).surface().ops())
        out << op.text;
    return out.join('|');
}

const QStringList kFields{"Label9", "Label10", "Label11", "Label12", "Label13", "Label14"};
const QStringList kYearDay{"Label6", "Label7", "Label8", "Label1", "Label5"};
const QStringList kOrdinalDates{"Label9", "Label7", "Label5", "Label8", "Label6"};

const char* const kMonthNames[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                   "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

}  // namespace

class TestDayTools : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void prompts_data();
    void prompts();
    void zeroCheckShowsCancelScreen_data();
    void zeroCheckShowsCancelScreen();
    void failuresShowRetypeScreen_data();
    void failuresShowRetypeScreen();
    void differences_data();
    void differences();
    void differencesAgainstChrono();
    void dayOfYear_data();
    void dayOfYear();
    void datesOfOrdinal_data();
    void datesOfOrdinal();
    void aboveLeapYearAsksAgain_data();
    void aboveLeapYearAsksAgain();
    void manyRefusalsInARow();
    void ordinalsBothWays_data();
    void ordinalsBothWays();
    void easter_data();
    void easter();
    void easterLine();
    void easterButtonsKeepTheirFace();
};

void TestDayTools::prompts_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<tabulon::ScreenName>("tool");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");

    QTest::newRow("days between from its entry")
        << "Label17" << tabulon::screens::kDaysBetween
        << QString::fromUtf8("Escriba día, mes y año de la primera fecha y día, mes y año  de la segunda fecha "
                             "dd,mm,aaaa,dd,mm,aaaa separados de comas, sin coma final")
        << "  ";
    QTest::newRow("day of the year from its entry")
        << "Label18" << tabulon::screens::kDayOfYear
        << QString::fromUtf8("Introduzca con dos dígitos el día (01 a 31) y el mes en cifra (01 a 12), separados por "
                             "una coma (dd,mm)")
        << QString::fromUtf8("  Día y mes");
    QTest::newRow("date of a day of the year from its entry")
        << "Label19" << tabulon::screens::kDateOfYearDay << QString::fromUtf8("Escriba un número del 1 al 366")
        << QString::fromUtf8("  Número anual");
    QTest::newRow("Easter Sunday from its entry")
        << "Label20" << tabulon::screens::kEasterSunday << "Introduzca el año" << QString::fromUtf8("  Año");
    QTest::newRow("Easter Sunday from the teaser 185")
        << "Label9" << tabulon::screens::kEasterSunday << "Introduzca el año" << QString::fromUtf8("  Año");
}

// Opened from the calendar index, the tool hides it and asks at (1600, 2500) with its worked
// example; the default answer gives a result.
void TestDayTools::prompts()
{
    QFETCH(QString, entry);
    QFETCH(tabulon::ScreenName, tool);
    QFETCH(QString, prompt);
    QFETCH(QString, title);

    TestApp app;
    openFrom(app, entry, defaultOf(tool));
    verifyOnePrompt(app, tool, prompt, title, 1600, 2500);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(app.active(), qs(tool));
    QVERIFY(!app.isVisible(tabulon::screens::kCalendarIndex));
    const QString result = tool == tabulon::screens::kDaysBetween ? caption(app, tool, "Label15")
        : tool == tabulon::screens::kDayOfYear                    ? caption(app, tool, "Label1")
        : tool == tabulon::screens::kDateOfYearDay                ? caption(app, tool, "Label7")
                                                                  : printedTexts(app);
    QVERIFY(!result.isEmpty());
}

void TestDayTools::zeroCheckShowsCancelScreen_data()
{
    QTest::addColumn<tabulon::ScreenName>("tool");
    QTest::addColumn<QString>("answer");  // null: cancel

    for (const tabulon::ScreenName tool : kTools) {
        const auto row = [tool](const char* name, const QString& answer) {
            QTest::newRow(qPrintable(qs(tool) + ' ' + name)) << tool << answer;
        };
        row("cancel", QString());
        row("empty", "");
        row("zero", "0");
        row("zero first field", "00,01,2000");
        row("no number first", "x1997");
        row("decimal comma reads 0", "0,5");
    }
}

// After a good run, an answer whose leading number is 0 shows Form48 and changes nothing on
// the tool, except that Easter Sunday's window is cleared; Form48's "Volver" asks again with
// the default.
void TestDayTools::zeroCheckShowsCancelScreen()
{
    QFETCH(tabulon::ScreenName, tool);
    QFETCH(QString, answer);

    TestApp app;
    openTool(app, tool, defaultOf(tool));
    const QString before = toolState(app, tool);
    app.clearEvents();
    repeat(app, tool, answer);
    QCOMPARE(app.active(), qs(tabulon::screens::kCalendarRetype));
    if (tool == tabulon::screens::kEasterSunday)
        QVERIFY(app.screen(tabulon::screens::kEasterSunday).surface().ops().empty());
    else
        QCOMPARE(toolState(app, tool), before);

    app.answer(defaultOf(tool));
    app.click(tabulon::screens::kCalendarRetype, "Command3");
    const auto prompts = app.eventsOf("prompt");
    QCOMPARE(prompts.size(), std::size_t(2));
    QCOMPARE(prompts[1].value("default").toString(), defaultOf(tool));
    QCOMPARE(app.active(), qs(tool));
    QCOMPARE(toolState(app, tool), before);
}

void TestDayTools::failuresShowRetypeScreen_data()
{
    QTest::addColumn<tabulon::ScreenName>("tool");
    QTest::addColumn<QString>("answer");

    for (const tabulon::ScreenName tool : kTools)
        QTest::newRow(qPrintable(qs(tool) + " leading number beyond doubles")) << tool << "1e999";
    QTest::newRow("day of the year month 13 has no name") << tabulon::screens::kDayOfYear << "21,13";
    QTest::newRow("day of the year month -1 has no name") << tabulon::screens::kDayOfYear << "21,-1";
    QTest::newRow("day of the year month not whole") << tabulon::screens::kDayOfYear << "21,.5";
    QTest::newRow("Easter Sunday year beyond the 32-bit remainders") << tabulon::screens::kEasterSunday << "3e9";
}

// A failure shows Form19 and leaves the tool as the good run before left it (Easter Sunday's
// window cleared); "Volver" asks again.
void TestDayTools::failuresShowRetypeScreen()
{
    QFETCH(tabulon::ScreenName, tool);
    QFETCH(QString, answer);

    TestApp app;
    openTool(app, tool, defaultOf(tool));
    const QString before = toolState(app, tool);
    repeat(app, tool, answer);
    QCOMPARE(app.active(), qs(tabulon::screens::kRetype));
    if (tool == tabulon::screens::kEasterSunday)
        QVERIFY(app.screen(tabulon::screens::kEasterSunday).surface().ops().empty());
    else
        QCOMPARE(toolState(app, tool), before);

    app.clearEvents();
    app.answer(defaultOf(tool));
    app.click(tabulon::screens::kRetype, "Command1");
    QCOMPARE(app.eventsOf("prompt").size(), std::size_t(1));
    QCOMPARE(app.active(), qs(tool));
    QCOMPARE(toolState(app, tool), before);
}

void TestDayTools::differences_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("fields");  // Label9 .. Label14
    QTest::addColumn<QString>("days");  // Label15

    QTest::newRow("default, leading zeros dropped") << "03,07,1932,16,03,2007"
                                                    << "3|7|1932|16|3|2007"
                                                    << "27284";
    QTest::newRow("observations' example") << "04,04,1807,19,10,1901"
                                           << "4|4|1807|19|10|1901"
                                           << "34531";
    QTest::newRow("January and February of a leap year") << "01,01,2000,01,03,2000"
                                                         << "1|1|2000|1|3|2000"
                                                         << "60";
    QTest::newRow("each date shifted on its own") << "15,12,1999,15,01,2000"
                                                  << "15|12|1999|15|1|2000"
                                                  << "31";
    QTest::newRow("end of February 1900, common") << "28,02,1900,01,03,1900"
                                                  << "28|2|1900|1|3|1900"
                                                  << "1";
    QTest::newRow("end of February 2000, leap") << "28,02,2000,01,03,2000"
                                                << "28|2|2000|1|3|2000"
                                                << "2";
    QTest::newRow("second date earlier, negative") << "16,03,2007,03,07,1932"
                                                   << "16|3|2007|3|7|1932"
                                                   << "-27284";
    QTest::newRow("a date against itself") << "16,03,2007,16,03,2007"
                                           << "16|3|2007|16|3|2007"
                                           << "0";
    QTest::newRow("from the first Gregorian day") << "15,10,1582,01,01,2000"
                                                  << "15|10|1582|1|1|2000"
                                                  << "152384";
    QTest::newRow("across the end of a year") << "31,12,1999,01,01,2000"
                                              << "31|12|1999|1|1|2000"
                                              << "1";
    QTest::newRow("over February of a common year") << "15,01,1999,15,03,1999"
                                                    << "15|1|1999|15|3|1999"
                                                    << "59";
    QTest::newRow("31 April counts as 1 May") << "30,04,1999,31,04,1999"
                                              << "30|4|1999|31|4|1999"
                                              << "1";
    // "3," "7," "932," "6," "3," "007": every field after the first is cut one place late.
    QTest::newRow("one-digit day shifts the later fields") << "3,07,1932,16,03,2007"
                                                           << "3|7|932|6|3|7"
                                                           << "-337969";
}

// After a run with other values, so that every label is written anew.
void TestDayTools::differences()
{
    QFETCH(QString, answer);
    QFETCH(QString, fields);
    QFETCH(QString, days);

    TestApp app;
    openTool(app, tabulon::screens::kDaysBetween, "05,05,1955,06,06,1966");
    repeat(app, tabulon::screens::kDaysBetween, answer);
    QCOMPARE(app.active(), qs(tabulon::screens::kDaysBetween));
    QCOMPARE(captions(app, tabulon::screens::kDaysBetween, kFields), fields);
    QCOMPARE(caption(app, tabulon::screens::kDaysBetween, "Label15"), days);
}

// Thousands of random pairs of valid dates from 1582 to 2400, typed as the prompt asks and
// clicked through "Repetir", give std::chrono's count of days from the first to the second.
void TestDayTools::differencesAgainstChrono()
{
    const chr::sys_days first = chr::year{1582} / chr::January / 1;
    const chr::sys_days last = chr::year{2400} / chr::December / 31;
    std::mt19937 random(20070316);
    std::uniform_int_distribution<int> pick(0, (last - first).count());
    const auto typed = [](chr::sys_days day) {
        const chr::year_month_day ymd{day};
        return QStringLiteral("%1,%2,%3")
            .arg(unsigned(ymd.day()), 2, 10, QChar('0'))
            .arg(unsigned(ymd.month()), 2, 10, QChar('0'))
            .arg(int(ymd.year()), 4, 10, QChar('0'));
    };

    TestApp app;
    openTool(app, tabulon::screens::kDaysBetween, defaultOf(tabulon::screens::kDaysBetween));
    for (int i = 0; i < 3000; ++i) {
        const chr::sys_days a = first + chr::days{pick(random)};
        const chr::sys_days b = first + chr::days{pick(random)};
        const QString answer = typed(a) + ',' + typed(b);
        repeat(app, tabulon::screens::kDaysBetween, answer);
        if (caption(app, tabulon::screens::kDaysBetween, "Label15") != QString::number((b - a).count()))
            QFAIL(qPrintable(answer + " gives " + caption(app, tabulon::screens::kDaysBetween, "Label15")));
    }
}

void TestDayTools::dayOfYear_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");  // Label6, Label7, Label8, Label1 (common), Label5 (leap)

    QTest::newRow("default") << "21,04"
                             << "21|de|Abril|111|112";
    QTest::newRow("1 January") << "01,01"
                               << "1|de|Enero|1|1";
    QTest::newRow("28 February, same in both") << "28,02"
                                               << "28|de|Febrero|59|59";
    QTest::newRow("29 February, no common day") << "29,02"
                                                << "29|de|Febrero||60";
    QTest::newRow("1 March, leap one ahead") << "01,03"
                                             << "1|de|Marzo|60|61";
    QTest::newRow("31 December") << "31,12"
                                 << "31|de|Diciembre|365|366";
    QTest::newRow("30 February as 1 March") << "30,02"
                                            << "30|de|Febrero|61|62";
    QTest::newRow("31 April as 1 May") << "31,04"
                                       << "31|de|Abril|121|122";
    QTest::newRow("one-digit month reads month 0") << "21,4"
                                                   << "21|de||-12|-12";
}

// After another date was shown, so that every label is written anew.
void TestDayTools::dayOfYear()
{
    QFETCH(QString, answer);
    QFETCH(QString, shown);

    TestApp app;
    openTool(app, tabulon::screens::kDayOfYear, "15,08");
    repeat(app, tabulon::screens::kDayOfYear, answer);
    QCOMPARE(app.active(), qs(tabulon::screens::kDayOfYear));
    QCOMPARE(captions(app, tabulon::screens::kDayOfYear, kYearDay), shown);
}

void TestDayTools::datesOfOrdinal_data()
{
    QTest::addColumn<QString>("answer");
    // Label9, then the common row (Label7 day, Label5 month), then the leap row (Label8, Label6).
    QTest::addColumn<QString>("shown");

    QTest::newRow("default") << "184"
                             << "184|3|Julio|2|Julio";
    QTest::newRow("1") << "1"
                       << "1|1|Enero|1|Enero";
    QTest::newRow("59, same in both") << "59"
                                      << "59|28|Febrero|28|Febrero";
    QTest::newRow("60, leap day") << "60"
                                  << "60|1|Marzo|29|Febrero";
    QTest::newRow("365") << "365"
                         << "365|31|Diciembre|30|Diciembre";
    QTest::newRow("366, common row emptied") << "366"
                                             << "366|||31|Diciembre";
    // 0 < 0,5 < 0 + 31 + 1: January in both rows, as every ordinal above 0 matches a month.
    QTest::newRow("0.5 matches January") << "0.5"
                                         << "0,5|0,5|Enero|0,5|Enero";
    // January (0 < 31,5 < 32) and February (31 < 31,5 < 60) both match; the later one stays.
    QTest::newRow("31.5 between months, the later wins") << "31.5"
                                                         << "31,5|0,5|Febrero|0,5|Febrero";
    QTest::newRow("negative matches no month") << "-5"
                                               << "-5|10|Abril|9|Abril";
}

// After 100 (10 April, 9 April in a leap year), so that every label is written anew.
void TestDayTools::datesOfOrdinal()
{
    QFETCH(QString, answer);
    QFETCH(QString, shown);

    TestApp app;
    openTool(app, tabulon::screens::kDateOfYearDay, "100");
    QCOMPARE(captions(app, tabulon::screens::kDateOfYearDay, kOrdinalDates), QString("100|10|Abril|9|Abril"));
    repeat(app, tabulon::screens::kDateOfYearDay, answer);
    QCOMPARE(app.active(), qs(tabulon::screens::kDateOfYearDay));
    QCOMPARE(captions(app, tabulon::screens::kDateOfYearDay, kOrdinalDates), shown);
    QCOMPARE(captions(app, tabulon::screens::kDateOfYearDay, {"Label3", "Label4"}), QString("de|de"));
}

void TestDayTools::aboveLeapYearAsksAgain_data()
{
    QTest::addColumn<QStringList>("answers");  // after the first run's 100; a null text cancels
    QTest::addColumn<QStringList>("duringPrompts");  // Label9 while each prompt is open
    QTest::addColumn<QString>("shown");
    QTest::addColumn<tabulon::ScreenName>("active");

    QTest::newRow("367, then 184") << QStringList{"367", "184"} << QStringList{"100", "367"} << "184|3|Julio|2|Julio"
                                   << tabulon::screens::kDateOfYearDay;
    QTest::newRow("three refusals in a row")
        << QStringList{"400", "1000", "367", "60"} << QStringList{"100", "400", "1000", "367"}
        << "60|1|Marzo|29|Febrero" << tabulon::screens::kDateOfYearDay;
    QTest::newRow("367, then a cancel keeps 367") << QStringList{"367", QString()} << QStringList{"100", "367"}
                                                  << "367|10|Abril|9|Abril" << tabulon::screens::kCalendarRetype;
    // The refused 366,5 would match December in a leap year; it leaves no trace once 184 is shown.
    QTest::newRow("366.5 refused, no December left") << QStringList{"366.5", "184"} << QStringList{"100", "366,5"}
                                                     << "184|3|Julio|2|Julio" << tabulon::screens::kDateOfYearDay;
}

// An ordinal above 366 brings up a new prompt at once, with the whole run: the index hidden
// again and the same question; the ordinal's box shows the refused number meanwhile.
void TestDayTools::aboveLeapYearAsksAgain()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, duringPrompts);
    QFETCH(QString, shown);
    QFETCH(tabulon::ScreenName, active);

    TestApp app;
    openTool(app, tabulon::screens::kDateOfYearDay, "100");
    QStringList seen;
    app.services.setEventSink([&app, &seen](const QJsonObject& e) {
        app.events.push_back(e);
        if (e.value("event").toString() == "prompt")
            seen << qs(app.control(tabulon::screens::kDateOfYearDay, "Label9").caption());
    });
    app.clearEvents();
    for (const QString& answer : answers)
        app.reply(answer);
    app.click(tabulon::screens::kDateOfYearDay, "Command1");

    QCOMPARE(seen, duringPrompts);
    for (const auto& prompt : app.eventsOf("prompt"))
        QCOMPARE(prompt.value("default").toString(), QString("184"));
    QCOMPARE(captions(app, tabulon::screens::kDateOfYearDay, kOrdinalDates), shown);
    QCOMPARE(app.active(), qs(active));
    QVERIFY(!app.isVisible(tabulon::screens::kCalendarIndex));
}

// A hundred thousand answers above 366 in a row are each asked again, one after the other,
// without exhausting the stack; the next good answer is shown.
void TestDayTools::manyRefusalsInARow()
{
    constexpr int kRefusals = 100000;
    TestApp app;
    openTool(app, tabulon::screens::kDateOfYearDay, "100");
    app.services.setEventSink([](const QJsonObject&) {});
    for (int i = 0; i < kRefusals; ++i)
        app.answer(QString::number(367 + i % 1000));
    app.answer("184");
    app.click(tabulon::screens::kDateOfYearDay, "Command1");
    QCOMPARE(captions(app, tabulon::screens::kDateOfYearDay, kOrdinalDates), QString("184|3|Julio|2|Julio"));
    QCOMPARE(app.active(), qs(tabulon::screens::kDateOfYearDay));

    // No answer left: the next prompt is cancelled and the run ends on Form48.
    app.click(tabulon::screens::kDateOfYearDay, "Command1");
    QCOMPARE(app.active(), qs(tabulon::screens::kCalendarRetype));
}

void TestDayTools::ordinalsBothWays_data()
{
    QTest::addColumn<int>("year");
    QTest::newRow("common year 2001") << 2001;
    QTest::newRow("leap year 2000") << 2000;
}

// Every day of the year, typed dd,mm into Form23, gets std::chrono's ordinal in its row; that
// ordinal typed into Form24 gives the day and month back in the same row.
void TestDayTools::ordinalsBothWays()
{
    QFETCH(int, year);
    const bool leap = chr::year{year}.is_leap();
    const QString ordinalLabel = leap ? "Label5" : "Label1";
    const QStringList dateLabels = leap ? QStringList{"Label8", "Label6"} : QStringList{"Label7", "Label5"};

    TestApp dayOfYear, dateOfDay;
    openTool(dayOfYear, tabulon::screens::kDayOfYear, defaultOf(tabulon::screens::kDayOfYear));
    openTool(dateOfDay, tabulon::screens::kDateOfYearDay, defaultOf(tabulon::screens::kDateOfYearDay));

    const chr::sys_days newYear = chr::year{year} / chr::January / 1;
    for (chr::sys_days day = newYear; chr::year_month_day{day}.year() == chr::year{year}; day += chr::days{1}) {
        const chr::year_month_day ymd{day};
        const unsigned d = unsigned(ymd.day()), m = unsigned(ymd.month());
        const QString typed = QStringLiteral("%1,%2").arg(d, 2, 10, QChar('0')).arg(m, 2, 10, QChar('0'));
        const QString ordinal = QString::number((day - newYear).count() + 1);

        repeat(dayOfYear, tabulon::screens::kDayOfYear, typed);
        if (caption(dayOfYear, tabulon::screens::kDayOfYear, ordinalLabel) != ordinal)
            QFAIL(qPrintable(typed + " gives " + caption(dayOfYear, tabulon::screens::kDayOfYear, ordinalLabel)));

        repeat(dateOfDay, tabulon::screens::kDateOfYearDay, ordinal);
        const QString back = captions(dateOfDay, tabulon::screens::kDateOfYearDay, dateLabels);
        if (back != QString::number(d) + '|' + kMonthNames[m - 1])
            QFAIL(qPrintable(ordinal + " gives " + back));
    }
}

void TestDayTools::easter_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("printed");  // the items of the one printed line

    QTest::newRow("default 1997") << "1997"
                                  << " 1997 |   | 30 |de |MARZO";
    QTest::newRow("1612 observations' example") << "1612"
                                                << " 1612 |   | 22 |de |ABRIL";
    QTest::newRow("2000") << "2000"
                          << " 2000 |   | 23 |de |ABRIL";
    QTest::newRow("1583") << "1583"
                          << " 1583 |   | 10 |de |ABRIL";
    QTest::newRow("1981 epact 24 raised") << "1981"
                                          << " 1981 |   | 19 |de |ABRIL";
    QTest::newRow("1954 epact 25 raised") << "1954"
                                          << " 1954 |   | 18 |de |ABRIL";
    QTest::newRow("1818 earliest") << "1818"
                                   << " 1818 |   | 22 |de |MARZO";
    QTest::newRow("2285 earliest") << "2285"
                                   << " 2285 |   | 22 |de |MARZO";
    QTest::newRow("1943 latest") << "1943"
                                 << " 1943 |   | 25 |de |ABRIL";
    QTest::newRow("2038 latest") << "2038"
                                 << " 2038 |   | 25 |de |ABRIL";
    QTest::newRow("1500 not refused") << "1500"
                                      << " 1500 |   | 1 |de |ABRIL";
    QTest::newRow("negative year with its minus") << "-1"
                                                  << "-1 |   | 18 |de |ABRIL";
    QTest::newRow("the leading number only") << "1612,05"
                                             << " 1612 |   | 22 |de |ABRIL";
}

// After another year was shown, the window holds only the new line, at (700, 1500) in yellow
// in the screen's "Wide Latin" 12 bold, its items side by side.
void TestDayTools::easter()
{
    QFETCH(QString, answer);
    QFETCH(QString, printed);

    TestApp app;
    openTool(app, tabulon::screens::kEasterSunday, "2008");
    repeat(app, tabulon::screens::kEasterSunday, answer);
    QCOMPARE(app.active(), qs(tabulon::screens::kEasterSunday));
    QCOMPARE(printedTexts(app), printed);

    const auto& surface = app.screen(tabulon::screens::kEasterSunday).surface();
    double x = 700;
    for (const auto& op : surface.ops()) {
        QVERIFY(op.kind == tabulon::DrawOp::Kind::Text);
        QVERIFY(op.x1 >= x);  // 700 for the first item, then each after the one before
        QCOMPARE(op.y1, 1500.0);
        QCOMPARE(op.color, 0xFFFF00u);
        QCOMPARE(qs(surface.fontOf(op).face), QString("Wide Latin"));
        QCOMPARE(surface.fontOf(op).points, 12.0);
        QVERIFY(surface.fontOf(op).bold());
        x = op.x1 + 1;
    }
    QCOMPARE(surface.ops().front().x1, 700.0);
    QCOMPARE(surface.currentX(), 0.0);
    QVERIFY(surface.currentY() > 1500);
}

// The longest answer, 25 April 1943, drawn as the golden file has it: one line that ends inside
// the window.
void TestDayTools::easterLine()
{
    TestApp app;
    openTool(app, tabulon::screens::kEasterSunday, "1943");
    QString difference;
    QVERIFY2(TestApp::matchesGolden(app.screen(tabulon::screens::kEasterSunday), "easter_1943", &difference),
             qPrintable(difference));
    const auto& surface = app.screen(tabulon::screens::kEasterSunday).surface();
    const auto& last = surface.ops().back();
    QVERIFY(last.x1 + surface.textWidth(last.text) < 6180);
}

// The buttons of Easter Sunday's window draw in their own face: nothing of the window's
// stretched wide face, in which the answer prints, reaches them.
void TestDayTools::easterButtonsKeepTheirFace()
{
    TestApp app;
    openTool(app, tabulon::screens::kEasterSunday, "1997");
    const QFont own = tabulon::fontFor(tabulon::kSansBold);
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        const QFont drawn = app.control(tabulon::screens::kEasterSunday, name).widget()->font();
        QCOMPARE(drawn.family(), own.family());
        QCOMPARE(drawn.pixelSize(), own.pixelSize());
        QCOMPARE(drawn.bold(), own.bold());
        QCOMPARE(drawn.stretch(), own.stretch());
    }
}

QTEST_MAIN(TestDayTools)
#include "test_day_tools.moc"
