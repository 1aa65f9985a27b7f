// The alarm clock in the whole application, on the virtual clock: Form51 from every cover, the
// clock's prompt and message, the tick that goes off and the warning it shows, re-arming, the
// hidden and the minimised clock, closing it, and the warning over other tools.
#include <QtTest>

#include "alarm/alarm.h"
#include "alarm/screens.h"
#include "app_fixture.h"
#include "calendar/screens.h"
#include "names/alarm.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "names/sundials.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "runtime/widgets.h"

using tabulon::qs;
using tabulon::Screen;
using tabulon::WindowState;
using tabulon::testing::TestApp;

namespace {

// The application at the given time of day, with Fechario's cover up; after `phaseMs` more
// the user opens the clock through "Alarma" and "Marcar hora" (its timer starts then).
void openClock(TestApp& app, int h, int m, int s, int phaseMs = 0)
{
    app.start();
    app.services.setClock(h, m, s);
    app.open(tabulon::screens::kCalendarCover);
    app.wait(phaseMs);
    app.click(tabulon::screens::kCalendarCover, "Command4");
    app.click(tabulon::screens::kAlarmExplanation, "Command1");
}

void typeAlarm(TestApp& app, const QString& answer)
{
    app.answer(answer);
    app.click(tabulon::screens::kAlarmClock, "Label3");
}

QString timeLabel(TestApp& app) { return qs(app.control(tabulon::screens::kAlarmClock, "lblTime").caption()); }
QString warningTime(TestApp& app) { return qs(app.control(tabulon::screens::kAlarmWarning, "Label3").caption()); }
QString caption(TestApp& app) { return app.screen(tabulon::screens::kAlarmClock).caption(); }
int beeps(const TestApp& app) { return int(app.eventsOf("beep").size()); }
// The time of day the clock reads now.
QString clockNow(TestApp& app)
{
    return qs(tabulon::timeText(tabulon::clockTimeOfDay(app.services.secondsSinceMidnight())));
}
void minimize(TestApp& app, bool minimized)
{
    app.runtime.userMinimize(app.screen(tabulon::screens::kAlarmClock), minimized);
}

}  // namespace

class TestAlarmClock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void everyCoverOpensTheClock_data();
    void everyCoverOpensTheClock();
    void clockWindow();
    void goesOffOnTheTickThatFirstShowsTheTime_data();
    void goesOffOnTheTickThatFirstShowsTheTime();
    void answers_data();
    void answers();
    void clearing_data();
    void clearing();
    void reArming();
    void noMarcarKeepsTheAlarm();
    void noMarcarBeforeAnyClock();
    void minimisedCaption();
    void minimisedWarningShowsTheLastShownTime();
    void closeDestroysClockAndAlarm();
    void warningOverAnotherTool();
    void goesOffUnderAnotherToolsPrompt();
    void goesOffUnderItsOwnPrompt();
};

void TestAlarmClock::everyCoverOpensTheClock_data()
{
    QTest::addColumn<tabulon::ScreenName>("cover");
    QTest::addColumn<QString>("alarma");
    QTest::newRow("Numerina") << tabulon::screens::kNumerinaCover << "Command3";
    QTest::newRow("Fechario") << tabulon::screens::kCalendarCover << "Command4";
    QTest::newRow("Relojes solares") << tabulon::screens::kSundialCover << "Command6";
}

void TestAlarmClock::everyCoverOpensTheClock()
{
    QFETCH(tabulon::ScreenName, cover);
    QFETCH(QString, alarma);
    TestApp app;
    app.start();
    app.open(cover);
    app.click(cover, alarma.toStdString());
    QCOMPARE(app.active(), qs(tabulon::screens::kAlarmExplanation));
    app.click(tabulon::screens::kAlarmExplanation, "Command1");  // "Marcar hora"
    QCOMPARE(app.visible(), (QStringList{qs(tabulon::screens::kAlarmClock), qs(cover), qs(tabulon::screens::kStart)}));
    QCOMPARE(app.active(), qs(tabulon::screens::kAlarmClock));
    QCOMPARE(caption(app), QString("Reloj con alarma"));
}

// The titled window: its client area where the design puts it, its icon, its buttons.
void TestAlarmClock::clockWindow()
{
    TestApp app;
    openClock(app, 12, 0, 0);
    const QWidget* window = app.screen(tabulon::screens::kAlarmClock).window();
    QCOMPARE(window->geometry(), QRect(155, 22, 323, 52));  // 2325, 330, 4845, 780 twips
    QCOMPARE(window->windowTitle(), QString("Reloj con alarma"));
    const QImage icon = window->windowIcon().pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon, QImage(":/assets/alarm.png").convertToFormat(QImage::Format_ARGB32));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Every other screen keeps the application's icon.
    QVERIFY(app.screen(tabulon::screens::kAlarmExplanation).window()->windowIcon().cacheKey()
            != window->windowIcon().cacheKey());
}

void TestAlarmClock::goesOffOnTheTickThatFirstShowsTheTime_data()
{
    // How far into the second the clock's ticks fall.
    QTest::addColumn<int>("phaseMs");
    QTest::newRow("ticks on the second") << 0;
    QTest::newRow("ticks a quarter past") << 250;
    QTest::newRow("ticks just before the second") << 499;
}

void TestAlarmClock::goesOffOnTheTickThatFirstShowsTheTime()
{
    QFETCH(int, phaseMs);
    TestApp app;
    openClock(app, 17, 44, 30, phaseMs);
    typeAlarm(app, "17:45");
    const auto prompt = app.eventsOf("prompt").at(0);
    QCOMPARE(prompt.value("title").toString(), QString("Alarma de TB"));
    QCOMPARE(prompt.value("prompt").toString(), QString("Escriba la hora de la alarma"));
    QCOMPARE(prompt.value("default").toString(), QString(""));
    QVERIFY(prompt.value("x").isNull() && prompt.value("y").isNull());

    // Step through time finer than the ticks: no beep while the label shows an earlier second,
    // the beep and the warning with the tick that first shows 17:45:00.
    for (int elapsed = 0; elapsed < 40'000; elapsed += 50) {
        app.wait(50);
        const bool reached = timeLabel(app) >= QString("17:45:00");
        QCOMPARE(beeps(app), reached ? 1 : 0);
        if (reached && !app.isVisible(tabulon::screens::kAlarmWarning))
            QFAIL("the beep came without the warning");
    }
    QCOMPARE(app.visible().first(), qs(tabulon::screens::kAlarmWarning));
    QCOMPARE(app.active(), qs(tabulon::screens::kAlarmWarning));
    QCOMPARE(warningTime(app), QString("17:45:00"));
    QCOMPARE(qs(app.control(tabulon::screens::kAlarmWarning, "Label2").caption()),
             QString("¿ Qué  quería hacer a las"));
    // The warning comes up with the keyboard on "Volver": Return puts it away.
    QCOMPARE(app.screen(tabulon::screens::kAlarmWarning).window()->focusWidget(),
             app.control(tabulon::screens::kAlarmWarning, "Command1").widget());
    app.key(tabulon::screens::kAlarmWarning, Qt::Key_Return);
    QVERIFY(!app.isVisible(tabulon::screens::kAlarmWarning));
}

void TestAlarmClock::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("offeredNext");
    QTest::addColumn<bool>("goesOffWithinASecond");
    QTest::newRow("time already past") << "9:00" << false << false << "9:00:00" << true;
    QTest::newRow("time ahead") << "17:45" << false << false << "17:45:00" << false;
    QTest::newRow("unreadable text") << "abc" << false << true << "abc" << false;
    QTest::newRow("date without a time") << "25/12/2030" << false << false << "25/12/2030" << false;
    QTest::newRow("empty answer") << "" << false << false << "" << false;
    QTest::newRow("cancel") << "" << true << false << "" << false;
}

void TestAlarmClock::answers()
{
    QFETCH(QString, answer);
    QFETCH(bool, cancelled);
    QFETCH(bool, message);
    QFETCH(QString, offeredNext);
    QFETCH(bool, goesOffWithinASecond);
    TestApp app;
    openClock(app, 17, 44, 30);
    app.wait(1200);  // the label shows the running second
    if (cancelled) {
        app.cancel();
        app.click(tabulon::screens::kAlarmClock, "Label3");
    } else {
        typeAlarm(app, answer);
    }
    const auto messages = app.eventsOf("message");
    QCOMPARE(messages.size(), std::size_t(message ? 1 : 0));
    if (message)
        QCOMPARE(messages.front().value("text").toString(), QString("La hora no es válida."));
    app.wait(1000);
    QCOMPARE(beeps(app), goesOffWithinASecond ? 1 : 0);
    QCOMPARE(app.isVisible(tabulon::screens::kAlarmWarning), goesOffWithinASecond);
    if (goesOffWithinASecond)
        QCOMPARE(warningTime(app), clockNow(app));

    app.cancel();
    app.click(tabulon::screens::kAlarmClock, "Label3");
    QCOMPARE(app.eventsOf("prompt").back().value("default").toString(), offeredNext);
}

void TestAlarmClock::clearing_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("cancel") << true;
    QTest::newRow("empty answer") << false;
}

// A set alarm cleared by the prompt does not go off.
void TestAlarmClock::clearing()
{
    QFETCH(bool, cancelled);
    TestApp app;
    openClock(app, 17, 44, 30);
    typeAlarm(app, "17:45");
    if (cancelled)
        app.cancel();
    else
        app.answer("");
    app.click(tabulon::screens::kAlarmClock, "Label3");
    QCOMPARE(app.eventsOf("prompt").back().value("default").toString(), QString("17:45:00"));
    app.wait(5 * 60 * 1000);
    QCOMPARE(beeps(app), 0);
    QVERIFY(app.eventsOf("message").empty());
}

// After the warning, the same time again stays quiet; a later one re-arms and goes off at it.
void TestAlarmClock::reArming()
{
    TestApp app;
    openClock(app, 17, 44, 30);
    typeAlarm(app, "17:45");
    app.wait(30'500);
    QCOMPARE(beeps(app), 1);
    app.click(tabulon::screens::kAlarmWarning, "Command1");

    typeAlarm(app, "17:45");
    app.wait(10'000);
    QCOMPARE(beeps(app), 1);

    typeAlarm(app, "17:46");
    app.wait(49'000);  // to 17:45:59.5
    QCOMPARE(beeps(app), 1);
    app.wait(500);
    QCOMPARE(beeps(app), 2);
    QCOMPARE(app.visible().first(), qs(tabulon::screens::kAlarmWarning));
    QCOMPARE(warningTime(app), QString("17:46:00"));
}

// "No marcar" hides the clock and leaves its alarm running.
void TestAlarmClock::noMarcarKeepsTheAlarm()
{
    TestApp app;
    openClock(app, 17, 44, 30);
    typeAlarm(app, "17:45");
    app.click(tabulon::screens::kCalendarCover, "Command4");  // back to the cover's "Alarma"
    app.click(tabulon::screens::kAlarmExplanation, "Command2");  // "No marcar"
    QVERIFY(!app.isVisible(tabulon::screens::kAlarmClock));
    QVERIFY(!app.isVisible(tabulon::screens::kAlarmExplanation));
    QCOMPARE(app.active(), qs(tabulon::screens::kCalendarCover));
    app.wait(31'000);
    QCOMPARE(beeps(app), 1);
    QCOMPARE(app.active(), qs(tabulon::screens::kAlarmWarning));
    QCOMPARE(warningTime(app), QString("17:45:00"));
    QVERIFY(!app.isVisible(tabulon::screens::kAlarmClock));
}

// "No marcar" with no clock yet makes one, hidden and ticking; "Marcar hora" shows that one.
void TestAlarmClock::noMarcarBeforeAnyClock()
{
    TestApp app;
    app.start();
    app.services.setClock(8, 0, 0);
    app.open(tabulon::screens::kSundialCover);
    app.click(tabulon::screens::kSundialCover, "Command6");
    app.click(tabulon::screens::kAlarmExplanation, "Command2");
    QCOMPARE(app.visible(), (QStringList{qs(tabulon::screens::kSundialCover), qs(tabulon::screens::kStart)}));
    app.wait(2000);
    QCOMPARE(timeLabel(app), QString("8:00:02"));
    QCOMPARE(beeps(app), 0);
    app.click(tabulon::screens::kSundialCover, "Command6");
    app.click(tabulon::screens::kAlarmExplanation, "Command1");
    const auto loads = app.trail().filter("load " + qs(tabulon::screens::kAlarmClock));
    QCOMPARE(loads.size(), 1);  // the same clock
    QCOMPARE(app.active(), qs(tabulon::screens::kAlarmClock));
}

// Minimised, the caption shows the time as 05:44 PM, renewed at the minute; the label stands.
// Restored, the caption is the title again and the label catches up at the next new second.
void TestAlarmClock::minimisedCaption()
{
    TestApp app;
    openClock(app, 17, 44, 30);
    app.wait(1000);
    QCOMPARE(timeLabel(app), QString("17:44:31"));
    minimize(app, true);
    QCOMPARE(app.screen(tabulon::screens::kAlarmClock).windowState(), WindowState::Minimized);
    QCOMPARE(caption(app), QString("05:44 PM"));
    app.wait(28'999);  // to 17:44:59.999
    QCOMPARE(caption(app), QString("05:44 PM"));
    app.wait(1);
    QCOMPARE(caption(app), QString("05:45 PM"));
    QCOMPARE(timeLabel(app), QString("17:44:31"));
    QCOMPARE(app.screen(tabulon::screens::kAlarmClock).window()->windowTitle(), QString("05:45 PM"));

    minimize(app, false);
    QCOMPARE(caption(app), QString("Reloj con alarma"));
    QCOMPARE(timeLabel(app), QString("17:44:31"));
    app.wait(500);
    QCOMPARE(timeLabel(app), QString("17:45:00"));
    QCOMPARE(caption(app), QString("Reloj con alarma"));
}

// The minimised clock goes off on time, and the warning shows the last time its label showed.
void TestAlarmClock::minimisedWarningShowsTheLastShownTime()
{
    TestApp app;
    openClock(app, 17, 44, 30);
    typeAlarm(app, "17:45");
    app.wait(10'000);
    minimize(app, true);
    app.wait(19'999);
    QCOMPARE(beeps(app), 0);
    app.wait(1);
    QCOMPARE(beeps(app), 1);
    QCOMPARE(warningTime(app), QString("17:44:40"));
    QCOMPARE(caption(app), QString("05:45 PM"));
}

// The close button destroys the clock and its alarm; the next "Marcar hora" makes a new one.
void TestAlarmClock::closeDestroysClockAndAlarm()
{
    TestApp app;
    openClock(app, 17, 44, 30);
    typeAlarm(app, "17:45");
    minimize(app, true);
    app.runtime.userClose(app.screen(tabulon::screens::kAlarmClock));
    QVERIFY(app.runtime.findCreated(tabulon::screens::kAlarmClock) == nullptr);
    app.wait(60'000);
    QCOMPARE(beeps(app), 0);

    app.clearEvents();
    app.click(tabulon::screens::kCalendarCover, "Command4");
    app.click(tabulon::screens::kAlarmExplanation, "Command1");
    QCOMPARE(app.trail(), QStringList{"load " + qs(tabulon::screens::kAlarmClock)});
    QCOMPARE(app.screen(tabulon::screens::kAlarmClock).windowState(), WindowState::Normal);
    QCOMPARE(caption(app), QString("Reloj con alarma"));
    app.cancel();
    app.click(tabulon::screens::kAlarmClock, "Label3");
    QCOMPARE(app.eventsOf("prompt").back().value("default").toString(), QString(""));
}

// The user is in Fechario's index when the time comes: the warning comes over it, and "Volver"
// gives the index back.
void TestAlarmClock::warningOverAnotherTool()
{
    TestApp app;
    openClock(app, 17, 44, 30);
    typeAlarm(app, "17:45");
    app.click(tabulon::screens::kCalendarCover, "Label4");  // "Indice"
    QCOMPARE(app.active(), qs(tabulon::screens::kCalendarIndex));
    app.wait(30'000);
    QCOMPARE(beeps(app), 1);
    QCOMPARE(app.visible().mid(0, 2),
             (QStringList{qs(tabulon::screens::kAlarmWarning), qs(tabulon::screens::kCalendarIndex)}));
    QCOMPARE(app.active(), qs(tabulon::screens::kAlarmWarning));
    QCOMPARE(warningTime(app), QString("17:45:00"));
    app.click(tabulon::screens::kAlarmWarning, "Command1");
    QCOMPARE(app.active(), qs(tabulon::screens::kCalendarIndex));
}

// The clock keeps time while another tool's prompt is open: the alarm goes off at its second,
// the warning comes up under the prompt with that second, and the tool goes on with the answer
// the user gave. Closing the warning brings the tool back to the top, which asks again.
void TestAlarmClock::goesOffUnderAnotherToolsPrompt()
{
    TestApp app;
    openClock(app, 17, 44, 30);
    typeAlarm(app, "17:45");
    app.click(tabulon::screens::kCalendarCover, "Label4");  // "Indice"
    app.clearEvents();
    app.services.queueAnswer("03,07,1932", 40'250);  // the user takes 40 seconds over the prompt
    app.click(tabulon::screens::kCalendarIndex, "Label24");  // "Otro calendario", the weekday of a date
    QCOMPARE(app.trail().mid(0, 6),
             (QStringList{"load " + qs(tabulon::screens::kWeekday), "activate " + qs(tabulon::screens::kWeekday),
                          "prompt", "beep", "load " + qs(tabulon::screens::kAlarmWarning),
                          "activate " + qs(tabulon::screens::kAlarmWarning)}));
    QCOMPARE(beeps(app), 1);
    QCOMPARE(warningTime(app), QString("17:45:00"));
    QCOMPARE(timeLabel(app), QString("17:45:10"));
    QCOMPARE(clockNow(app), QString("17:45:10"));
    // The answer went to the weekday tool, which is under the warning.
    QCOMPARE(qs(app.control(tabulon::screens::kWeekday, "Label1").caption()), QString("DOMINGO"));
    QCOMPARE(app.visible().mid(0, 2),
             (QStringList{qs(tabulon::screens::kAlarmWarning), qs(tabulon::screens::kWeekday)}));
    QCOMPARE(app.active(), qs(tabulon::screens::kAlarmWarning));
    app.answer("12,01,2007");
    app.click(tabulon::screens::kAlarmWarning, "Command1");
    QCOMPARE(app.active(), qs(tabulon::screens::kWeekday));
    QCOMPARE(qs(app.control(tabulon::screens::kWeekday, "Label1").caption()), QString("Viernes"));
}

// The clock's own prompt does not stop it either: an alarm set before goes off while the user
// types a new time, and the new time, later, arms the alarm again.
void TestAlarmClock::goesOffUnderItsOwnPrompt()
{
    TestApp app;
    openClock(app, 17, 44, 50);
    typeAlarm(app, "17:45");
    app.services.queueAnswer("17:50", 20'000);
    app.click(tabulon::screens::kAlarmClock, "Label3");
    QCOMPARE(beeps(app), 1);
    QCOMPARE(warningTime(app), QString("17:45:00"));
    QCOMPARE(timeLabel(app), QString("17:45:10"));
    app.click(tabulon::screens::kAlarmWarning, "Command1");
    app.wait(4 * 60'000 + 49'000);  // 17:49:59
    QCOMPARE(beeps(app), 1);
    app.wait(1'000);
    QCOMPARE(beeps(app), 2);
    QCOMPARE(warningTime(app), QString("17:50:00"));
}

QTEST_MAIN(TestAlarmClock)
#include "test_alarm_clock.moc"
