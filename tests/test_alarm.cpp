// The alarm clock's logic: the clock's reading of the time, answers of the prompt, single ticks
// and runs of ticks with answers in between (going off once, re-arming, once a day).
#include <QtTest>

#include "alarm/alarm.h"
#include "runtime/text.h"

using tabulon::AlarmAnswer;
using tabulon::AlarmState;
using tabulon::DateTime;
using tabulon::qs;

// Registers the enum with Qt's meta-type system, which QTest::addColumn<AlarmAnswer> and QFETCH
// need so that the answers table can carry an AlarmAnswer in each row.
Q_DECLARE_METATYPE(AlarmAnswer)

namespace {

// A time of day written H:MM:SS, as the tables give it.
DateTime at(const QString& text)
{
    const auto value = tabulon::parseDateTime(text.toStdString());
    // A time the parser rejects stops the whole test run, so a typo in a table cannot pass quietly
    // as some other time.
    if (!value)
        qFatal("bad time in a table: %s", qPrintable(text));
    return *value;
}

// The state after typing `answer` into a new clock.
AlarmState alarmOf(const QString& answer)
{
    AlarmState state;
    // The returned answer kind is dropped here; callers that need it call setAlarm themselves, as
    // answers() does.
    tabulon::setAlarm(state, answer.toStdString());
    return state;
}

}  // namespace

// Qt Test runs each slot that has a matching _data slot once per row of that table, fetching the
// row's columns by name with QFETCH.
class TestAlarm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clockReadsWholeSeconds_data();
    void clockReadsWholeSeconds();
    void windowCaption_data();
    void windowCaption();
    void answers_data();
    void answers();
    void answerKeepsGoneOff();
    void singleTick_data();
    void singleTick();
    void runOfTicks_data();
    void runOfTicks();
};

void TestAlarm::clockReadsWholeSeconds_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("shown");
    // The double is seconds since midnight, and the reading keeps only whole seconds: 63899.999 is
    // 17*3600 + 44*60 + 59.999, so it shows 17:44:59, not 17:45:00.
    QTest::newRow("midnight") << 0.0 << "0:00:00";
    QTest::newRow("a fraction is cut, not rounded") << 63899.999 << "17:44:59";
    QTest::newRow("on the second") << 63900.0 << "17:45:00";
    QTest::newRow("last second of the day") << 86399.5 << "23:59:59";
}

void TestAlarm::clockReadsWholeSeconds()
{
    QFETCH(double, seconds);
    QFETCH(QString, shown);
    const DateTime t = tabulon::clockTimeOfDay(seconds);
    QCOMPARE(qs(tabulon::timeText(t)), shown);
    // The reading compares equal with the typed time of that second.
    QCOMPARE(tabulon::compareValues(t, at(shown)), 0);
}

// A normal window carries the fixed title; a minimised one shows the time on a 12-hour clock as
// hh:mm with AM or PM, so 0:05:00 becomes 12:05 AM and 17:45:59 becomes 05:45 PM.
void TestAlarm::windowCaption_data()
{
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("caption");
    QTest::newRow("normal window") << false << "17:45:30"
                                   << "Reloj con alarma";
    QTest::newRow("minimised afternoon, seconds dropped") << true << "17:45:59"
                                                          << "05:45 PM";
    QTest::newRow("minimised just after midnight") << true << "0:05:00"
                                                   << "12:05 AM";
    QTest::newRow("minimised at noon") << true << "12:00:00"
                                       << "12:00 PM";
}

void TestAlarm::windowCaption()
{
    QFETCH(bool, minimized);
    QFETCH(QString, now);
    QFETCH(QString, caption);
    QCOMPARE(qs(tabulon::clockCaption(minimized, at(now))), caption);
}

void TestAlarm::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<AlarmAnswer>("kind");
    QTest::addColumn<QString>("offeredNext");  // the prompt's next default
    // The empty answer alone clears; "   " further down is Invalid and kept verbatim, so blanks
    // are trimmed only around a readable time.
    QTest::newRow("empty or cancelled clears") << "" << AlarmAnswer::Cleared << "";
    QTest::newRow("hours and minutes") << "17:45" << AlarmAnswer::TimeOfDay << "17:45:00";
    QTest::newRow("afternoon designator") << "5:07:09 pm" << AlarmAnswer::TimeOfDay << "17:07:09";
    QTest::newRow("blanks around") << "  8:00  " << AlarmAnswer::TimeOfDay << "8:00:00";
    // A readable answer is offered back in one normal form: seconds are added, the date separator
    // becomes '/', and a date with no time stays date-only, as in "25-12-2030 8:30" giving
    // "25/12/2030 8:30:00".
    QTest::newRow("date without a time") << "25/12/2030" << AlarmAnswer::WithDate << "25/12/2030";
    QTest::newRow("date and time") << "25-12-2030 8:30" << AlarmAnswer::WithDate << "25/12/2030 8:30:00";
    QTest::newRow("letters are kept as typed") << "abc" << AlarmAnswer::Invalid << "abc";
    QTest::newRow("hour 24") << "24:00" << AlarmAnswer::Invalid << "24:00";
    QTest::newRow("decimal comma instead of colon") << "17,45" << AlarmAnswer::Invalid << "17,45";
    QTest::newRow("blanks only are no empty answer") << "   " << AlarmAnswer::Invalid << "   ";
    QTest::newRow("31 February") << "31/2/2030" << AlarmAnswer::Invalid << "31/2/2030";
}

void TestAlarm::answers()
{
    QFETCH(QString, answer);
    QFETCH(AlarmAnswer, kind);
    QFETCH(QString, offeredNext);
    AlarmState state;
    // The alarm is set to 9:00 first, so each row also proves that the new answer, even an empty
    // or invalid one, replaces the old value rather than merging with it.
    tabulon::setAlarm(state, "9:00");  // an earlier setting is replaced whatever the answer
    QCOMPARE(tabulon::setAlarm(state, answer.toStdString()), kind);
    QCOMPARE(qs(tabulon::alarmTimeText(state)), offeredNext);
    // A time of day is stored as a number; anything unreadable stays a text.
    const bool number = kind == AlarmAnswer::TimeOfDay || kind == AlarmAnswer::WithDate;
    QCOMPARE(std::holds_alternative<double>(state.alarmTime), number);
}

void TestAlarm::answerKeepsGoneOff()
{
    // Typing leaves alarmSounded alone: only the next tick decides whether to re-arm.
    AlarmState state = alarmOf("17:45");
    state.alarmSounded = true;
    tabulon::setAlarm(state, "");
    QVERIFY(state.alarmSounded);
}

void TestAlarm::singleTick_data()
{
    QTest::addColumn<QString>("alarm");  // the answer typed
    QTest::addColumn<bool>("soundedBefore");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("label");  // lblTime before the tick
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<QString>("caption");  // the window's caption before the tick
    QTest::addColumn<bool>("goesOff");
    QTest::addColumn<bool>("soundedAfter");
    QTest::addColumn<QString>("newLabel");  // empty: unchanged
    QTest::addColumn<QString>("newCaption");  // empty: unchanged

    // The fixed caption of a normal window; rows that are not minimised pass it in and expect it
    // to stay unchanged.
    const QString clock = "Reloj con alarma";
    // Normal window.
    QTest::newRow("second already shown: nothing looked at") << "17:45" << false << "17:45:00"
                                                             << "17:45:00" << false << clock << false << false << ""
                                                             << "";
    QTest::newRow("first tick showing the alarm second goes off")
        << "17:45" << false << "17:45:00"
        << "17:44:59" << false << clock << true << true << "17:45:00"
        << "";
    // Before the alarm second, a tick re-arms an alarm that has gone off, so alarmSounded turns
    // false at 17:44:59.
    QTest::newRow("one second before: armed") << "17:45" << true << "17:44:59"
                                              << "17:44:58" << false << clock << false << false << "17:44:59"
                                              << "";
    QTest::newRow("past and gone off: quiet") << "17:45" << true << "17:50:00"
                                              << "17:49:59" << false << clock << false << true << "17:50:00"
                                              << "";
    // The alarm fires at the first new second at or past its time, so an alarm set for 9:00 fires
    // at 17:50:00 if it was never sounded.
    QTest::newRow("past when set: goes off at the next new second")
        << "9:00" << false << "17:50:00"
        << "17:49:59" << false << clock << true << true << "17:50:00"
        << "";
    // Crossing midnight brings the time back below the alarm, which re-arms it and so lets a
    // standing alarm fire again the next day.
    QTest::newRow("midnight re-arms") << "17:45" << true << "0:00:00"
                                      << "23:59:59" << false << clock << false << false << "0:00:00"
                                      << "";
    QTest::newRow("no alarm: time is below the empty text") << "" << true << "23:59:59"
                                                            << "" << false << clock << false << false << "23:59:59"
                                                            << "";
    QTest::newRow("unreadable text never goes off") << "abc" << false << "23:59:59"
                                                    << "23:59:58" << false << clock << false << false << "23:59:59"
                                                    << "";
    // A date-only alarm is compared as a full date, so a time of day on its own never reaches
    // 1/1/2030, while a date before 30/12/1899 counts as already past.
    QTest::newRow("a date ahead is never reached") << "1/1/2030" << false << "23:59:59"
                                                   << "23:59:58" << false << clock << false << false << "23:59:59"
                                                   << "";
    QTest::newRow("a date before 30/12/1899 is already past")
        << "1/1/1800" << false << "0:00:00"
        << "23:59:59" << false << clock << true << true << "0:00:00"
        << "";
    // Minimised: the label keeps its last time, the caption follows the minute.
    QTest::newRow("minimised, same minute: caption kept") << "" << false << "17:45:59"
                                                          << "17:40:00" << true << "05:45 PM" << false << false << ""
                                                          << "";
    QTest::newRow("minimised, new minute: caption renewed") << "" << false << "17:46:00"
                                                            << "17:40:00" << true << "05:45 PM" << false << false << ""
                                                            << "05:46 PM";
    // "04:46 PM" is kept at 17:46:10 because only the minute field is compared, not the hour or
    // AM/PM.
    QTest::newRow("minimised, only the minute is compared") << "" << false << "17:46:10"
                                                            << "17:40:00" << true << "04:46 PM" << false << false << ""
                                                            << "";
    QTest::newRow("minimised, caption that is no time: renewed") << "" << false << "17:46:10"
                                                                 << "17:40:00" << true << clock << false << false << ""
                                                                 << "05:46 PM";
    QTest::newRow("minimised alarm goes off, label keeps its old time")
        << "17:45" << false << "17:45:00"
        << "17:30:12" << true << "05:44 PM" << true << true << ""
        << "05:45 PM";
}

void TestAlarm::singleTick()
{
    QFETCH(QString, alarm);
    QFETCH(bool, soundedBefore);
    QFETCH(QString, now);
    QFETCH(QString, label);
    QFETCH(bool, minimized);
    QFETCH(QString, caption);
    QFETCH(bool, goesOff);
    QFETCH(bool, soundedAfter);
    QFETCH(QString, newLabel);
    QFETCH(QString, newCaption);

    AlarmState state = alarmOf(alarm);
    state.alarmSounded = soundedBefore;
    const std::string labelText = label.toStdString(), captionText = caption.toStdString();
    const auto decision = tabulon::tickAlarm(state, at(now), {labelText, minimized, captionText});
    // newSecond is true exactly when the label text differs from the current time, which matches
    // the first rows' rule.
    QCOMPARE(decision.newSecond, label != now);
    QCOMPARE(decision.goesOff, goesOff);
    QCOMPARE(state.alarmSounded, soundedAfter);
    // value_or("") maps "no update" to the empty string, which the table uses to mean that the
    // label stays as it was.
    QCOMPARE(qs(decision.timeLabel.value_or("")), newLabel);
    QCOMPARE(qs(decision.caption.value_or("")), newCaption);
}

// Each row starts from a fresh state and an empty label, and ticks run in order, so whether an
// alarm fires depends on the alarmSounded flag carried over from earlier steps.
void TestAlarm::runOfTicks_data()
{
    // Steps: "set X" types X into the prompt; a time is one tick of the open clock at that time
    // (the label shows the previous tick's time). `fired` lists the ticks that went off.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("fired");
    QTest::newRow("goes off once, at the first second at or past")
        << QStringList{"set 17:45", "17:44:59", "17:45:00", "17:45:01", "17:46:00"} << QStringList{"17:45:00"};
    QTest::newRow("a tick skipping the second still goes off")
        << QStringList{"set 17:45", "17:44:59", "17:45:02"} << QStringList{"17:45:02"};
    QTest::newRow("the same time again does not re-arm")
        << QStringList{"set 17:45", "17:45:00", "set 17:45", "17:45:01", "17:45:02"} << QStringList{"17:45:00"};
    // Setting 17:46 after the alarm has gone off re-arms it at 17:45:01, since that time is below
    // the new alarm; it then fires at 17:46:00.
    QTest::newRow("a later time re-arms and goes off at it")
        << QStringList{"set 17:45", "17:45:00", "set 17:46", "17:45:01", "17:46:00"}
        << QStringList{"17:45:00", "17:46:00"};
    QTest::newRow("an earlier time after going off stays quiet")
        << QStringList{"set 17:45", "17:45:00", "set 17:30", "17:45:01", "17:45:02"} << QStringList{"17:45:00"};
    // Clearing the alarm lets the next tick re-arm it, so a later past time such as 17:00 then
    // fires at once, at 17:45:02.
    QTest::newRow("clearing re-arms, then a past time goes off")
        << QStringList{"set 17:45", "17:45:00", "set ", "17:45:01", "set 17:00", "17:45:02"}
        << QStringList{"17:45:00", "17:45:02"};
    // Between the two 6:00:00 firings, the ticks at 12:00 and 23:59:59 stay quiet, and 0:00:00
    // re-arms the alarm.
    QTest::newRow("an alarm that stays set goes off once a day")
        << QStringList{"set 6:00", "6:00:00", "12:00:00", "23:59:59", "0:00:00", "5:59:59", "6:00:00"}
        << QStringList{"6:00:00", "6:00:00"};
    QTest::newRow("an unreadable answer disarms")
        << QStringList{"set 17:45", "17:44:00", "set abc", "17:45:00", "17:46:00"} << QStringList{};
    QTest::newRow("a date without a time never goes off")
        << QStringList{"set 25/12/2030", "23:59:59", "0:00:00", "12:00:00"} << QStringList{};
}

void TestAlarm::runOfTicks()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, fired);
    AlarmState state;
    std::string label;
    // The window is never minimised in these runs, so the caption passed in stays the fixed title
    // throughout.
    const std::string caption(tabulon::kClockCaption);
    QStringList wentOff;
    for (const QString& step : steps) {
        if (step.startsWith("set ")) {
            // mid(4) removes "set " and keeps the rest verbatim, so "set " types an empty answer.
            tabulon::setAlarm(state, step.mid(4).toStdString());
            continue;
        }
        const auto decision = tabulon::tickAlarm(state, at(step), {label, false, caption});
        if (decision.goesOff)
            wentOff << step;
        // The label takes the tick's new time only when one is returned, the way the widget would
        // be updated, so the next tick compares against what is actually on screen.
        label = decision.timeLabel.value_or(label);
    }
    QCOMPARE(wentOff, fired);
}

// Runs the tests without creating a QApplication, and the .moc include supplies the meta-object
// code for the Q_OBJECT class declared in this .cpp file.
QTEST_APPLESS_MAIN(TestAlarm)
#include "test_alarm.moc"
