// The application's windows on a real desktop: what the window manager is told about each
// (task-list entries, window types, the buttons it offers) and how it stacks them.
#include <QTime>
#include <QtTest>

#include "alarm/screens.h"
#include "calendar/screens.h"
#include "desktop_fixture.h"
#include "names/alarm.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "names/sundials.h"
#include "names/toolbox.h"
#include "runtime/text.h"

using namespace tabulon::desktop;

namespace {

const QString kSkipTaskbar = QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR");
const QString kMaximize[]
    = {QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ"), QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT")};
constexpr std::uint32_t kMotifFunctions = 1;  // the flag that says the functions are given
constexpr std::uint32_t kMotifMinimize = 8, kMotifMaximize = 16;

}  // namespace

class DesktopWindows : public QObject {
    Q_OBJECT

    Desktop desktop;

    QString why;  // what went wrong in a helper, for the failure message

    // A real click on a control, then a wait until the window with role `then` is mapped: a
    // screen's, or a dialog's ("InputPrompt").
    bool clickAndSee(tabulon::ScreenName screen, const char* control, const QString& then)
    {
        if (!desktop.clickControl(tabulon::qs(screen), QString::fromLatin1(control)))
            return why = desktop.error(), false;
        if (!waitUntil([&] { return desktop.window(then) != 0; }))
            return why = QStringLiteral("%1 never came up after %2.%3; stacking %4")
                             .arg(then, tabulon::qs(screen), QString::fromLatin1(control),
                                  desktop.stackingRoles().join(u' ')),
                   false;
        // A dialog is answered by keys next: they go where X has the keyboard, which may reach
        // the dialog a moment after it is mapped.
        if (then == QLatin1String("InputPrompt") && !waitUntil([&] { return desktop.keyboardOn().on(then); }))
            return why = QStringLiteral("%1 came up without the keyboard; stacking %2")
                             .arg(then, desktop.stackingRoles().join(u' ')),
                   false;
        return true;
    }
    bool clickAndSee(tabulon::ScreenName screen, const char* control, tabulon::ScreenName then)
    {
        return clickAndSee(screen, control, tabulon::qs(then));
    }
    // Waits until the top of the application's windows is `role`.
    bool onTop(const QString& role)
    {
        if (waitUntil([&] { return desktop.stackingTop() == role; }))
            return true;
        why = QStringLiteral("%1 is not on top: %2").arg(role, desktop.stackingRoles().join(u' '));
        return false;
    }
    // "Seguir" on the start screen, then a program of its menu.
    bool openProgram(const char* label, tabulon::ScreenName cover)
    {
        // The menu replaces the bouncing titles at once: its entries take clicks from then on.
        return desktop.clickControl(tabulon::qs(tabulon::screens::kStart), QStringLiteral("Label18"))
            && clickAndSee(tabulon::screens::kStart, label, cover);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(desktop.start(), qPrintable(desktop.error())); }
    void init() { QVERIFY2(desktop.launch(), qPrintable(desktop.error())); }
    void cleanup() { desktop.quit(); }

    // The start screen is the application's entry of the task list, a plain window of the
    // normal type without a title bar.
    void startScreenIsTheApplicationsEntry()
    {
        const XWindow form1 = desktop.window(tabulon::qs(tabulon::screens::kStart));
        QVERIFY(form1);
        QCOMPARE(desktop.taskListEntries(), QStringList{tabulon::qs(tabulon::screens::kStart)});
        QVERIFY(desktop.atoms(form1, "_NET_WM_WINDOW_TYPE").contains(QLatin1String("_NET_WM_WINDOW_TYPE_NORMAL")));
        QCOMPARE(desktop.transientFor(form1), XWindow(0));
    }

    // After a tour through every kind of screen (covers, indices, a tool with its prompt and
    // error screen, the notice, the alarm clock's screens) the task list holds the start
    // screen and the alarm clock only; every other window is left out of it.
    void taskListAfterATour()
    {
        QVERIFY2(openProgram("Label2", tabulon::screens::kCalendarCover), qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kCalendarCover, "Check1", tabulon::screens::kNotice), qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kCalendarCover, "Label4", tabulon::screens::kCalendarIndex),
                 qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kCalendarIndex, "Label20", "InputPrompt"),
                 qPrintable(why));  // Easter Sunday asks for a year
        QVERIFY(desktop.key(QStringLiteral("Escape")));  // a cancel shows the error screen
        QVERIFY2(waitUntil([&] { return desktop.window(tabulon::qs(tabulon::screens::kCalendarRetype)) != 0; }),
                 qPrintable(desktop.stackingRoles().join(u' ')));
        QVERIFY2(clickAndSee(tabulon::screens::kCalendarRetype, "Command1", tabulon::screens::kCalendarIndex),
                 qPrintable(why));  // "Indice"
        QVERIFY(desktop.clickControl(tabulon::qs(tabulon::screens::kCalendarIndex),
                                     QStringLiteral("Label26")));  // "Programas"
        QVERIFY2(onTop(tabulon::qs(tabulon::screens::kStart)), qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kStart, "Label4", tabulon::screens::kNumerinaCover), qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kNumerinaCover, "Command2", tabulon::screens::kNumerinaIndex),
                 qPrintable(why));
        QVERIFY(desktop.clickControl(tabulon::qs(tabulon::screens::kNumerinaIndex),
                                     QStringLiteral("Command12")));  // "Programas"
        QVERIFY2(onTop(tabulon::qs(tabulon::screens::kStart)), qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kStart, "Label3", tabulon::screens::kSundialCover), qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kSundialCover, "Command6", tabulon::screens::kAlarmExplanation),
                 qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kAlarmExplanation, "Command1", tabulon::screens::kAlarmClock),
                 qPrintable(why));
        const QStringList shown = desktop.stackingRoles();
        QVERIFY2(shown.size() >= 8, qPrintable(shown.join(u' ')));
        QStringList entries = desktop.taskListEntries();
        entries.sort();
        QCOMPARE(entries,
                 (QStringList{tabulon::qs(tabulon::screens::kAlarmClock), tabulon::qs(tabulon::screens::kStart)}));
        for (XWindow w : desktop.clientList()) {
            const QString role = desktop.role(w);
            if (role != tabulon::qs(tabulon::screens::kStart) && role != tabulon::qs(tabulon::screens::kAlarmClock))
                QVERIFY2(desktop.atoms(w, "_NET_WM_STATE").contains(kSkipTaskbar), qPrintable(role));
        }
    }

    // The notice is an ordinary screen: "Programas" brings the menu above it, and the menu's
    // entries under it take their clicks.
    void noticeGoesUnderTheMenu()
    {
        QVERIFY2(openProgram("Label2", tabulon::screens::kCalendarCover), qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kCalendarCover, "Check1", tabulon::screens::kNotice), qPrintable(why));
        QVERIFY2(onTop(tabulon::qs(tabulon::screens::kNotice)), qPrintable(why));
        QVERIFY(desktop.clickControl(tabulon::qs(tabulon::screens::kCalendarCover),
                                     QStringLiteral("Label7")));  // "Programas"
        QVERIFY2(onTop(tabulon::qs(tabulon::screens::kStart)), qPrintable(why));
        const QStringList order = desktop.stackingRoles();
        QVERIFY(order.indexOf(tabulon::qs(tabulon::screens::kNotice))
                < order.indexOf(tabulon::qs(tabulon::screens::kStart)));
        // "Numerina" lies partly under where the notice stands: the click reaches the menu.
        QVERIFY2(clickAndSee(tabulon::screens::kStart, "Label4", tabulon::screens::kNumerinaCover), qPrintable(why));
        QVERIFY2(onTop(tabulon::qs(tabulon::screens::kNumerinaCover)), qPrintable(why));
        // Checking a cover's box brings the notice to the front again.
        QVERIFY(desktop.clickControl(tabulon::qs(tabulon::screens::kNumerinaCover), QStringLiteral("Check1")));
        QVERIFY2(onTop(tabulon::qs(tabulon::screens::kNotice)), qPrintable(why));
    }

    // A prompt is a dialog of the application, above its screens, that cannot be minimised or
    // maximised; the alarm clock offers to minimise and close, not to maximise.
    void windowButtons()
    {
        QVERIFY2(openProgram("Label4", tabulon::screens::kNumerinaCover), qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kNumerinaCover, "Command3", tabulon::screens::kAlarmExplanation),
                 qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kAlarmExplanation, "Command1", tabulon::screens::kAlarmClock),
                 qPrintable(why));
        const XWindow clock = desktop.window(tabulon::qs(tabulon::screens::kAlarmClock));
        const QStringList clockActions = desktop.atoms(clock, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(clockActions.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")), qPrintable(clockActions.join(u' ')));
        QVERIFY2(clockActions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(clockActions.join(u' ')));
        QVERIFY2(!clockActions.contains(kMaximize[0]) && !clockActions.contains(kMaximize[1]),
                 qPrintable(clockActions.join(u' ')));

        QVERIFY2(clickAndSee(tabulon::screens::kAlarmClock, "Label3", "InputPrompt"), qPrintable(why));
        const XWindow prompt = desktop.window(QStringLiteral("InputPrompt"));
        QCOMPARE(desktop.title(prompt), QStringLiteral("Alarma de TB"));
        QVERIFY(desktop.atoms(prompt, "_NET_WM_WINDOW_TYPE").contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG")));
        QVERIFY(desktop.transientFor(prompt) != 0);
        // No maximise; and the hints ask for no minimise (_MOTIF_WM_HINTS: flags, functions).
        const QStringList actions = desktop.atoms(prompt, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(!actions.contains(kMaximize[0]) && !actions.contains(kMaximize[1]), qPrintable(actions.join(u' ')));
        const QList<std::uint32_t> motif = desktop.cardinals(prompt, "_MOTIF_WM_HINTS", "_MOTIF_WM_HINTS");
        QVERIFY(motif.size() >= 2 && (motif[0] & kMotifFunctions));
        QCOMPARE(motif[1] & (kMotifMinimize | kMotifMaximize), 0u);
        // openbox offers to minimise all the same: the prompt comes straight back, above.
        QVERIFY(
            desktop
                .tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(prompt)}, nullptr)
                .isEmpty());
        waitUntil([&] { return !desktop.mapped(prompt); }, 2000);
        QVERIFY(waitUntil([&] { return desktop.mapped(prompt) && desktop.activeWindow() == prompt; }));
        QCOMPARE(desktop.stackingTop(), QStringLiteral("InputPrompt"));
        QStringList entries = desktop.taskListEntries();
        entries.sort();
        QCOMPARE(entries,
                 (QStringList{tabulon::qs(tabulon::screens::kAlarmClock), tabulon::qs(tabulon::screens::kStart)}));
        QVERIFY(desktop.key(QStringLiteral("Escape")));
        QVERIFY(waitUntil([&] { return desktop.window(QStringLiteral("InputPrompt")) == 0; }));
    }

    // A press on an inactive screen released elsewhere: the window manager raises the screen,
    // and the runtime follows, making it the active screen; the calendar tool's activation asks
    // again, as after a click on it.
    void pressReleasedElsewhereActivates()
    {
        QVERIFY2(openProgram("Label2", tabulon::screens::kCalendarCover), qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kCalendarCover, "Command4", tabulon::screens::kAlarmExplanation),
                 qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kAlarmExplanation, "Command1", tabulon::screens::kAlarmClock),
                 qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kCalendarCover, "Label4", tabulon::screens::kCalendarIndex),
                 qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kCalendarIndex, "Label20", "InputPrompt"), qPrintable(why));
        QVERIFY(desktop.typeText(QStringLiteral("1612")));
        QVERIFY(desktop.key(QStringLiteral("Return")));
        QVERIFY(waitUntil([&] { return desktop.window(QStringLiteral("InputPrompt")) == 0; }));
        QVERIFY2(onTop(tabulon::qs(tabulon::screens::kEasterSunday)), qPrintable(why));
        // The clock becomes the active screen; the tool lies beside it, under nothing.
        QVERIFY(desktop.clickControl(tabulon::qs(tabulon::screens::kAlarmClock), QStringLiteral("Label2")));
        QVERIFY2(onTop(tabulon::qs(tabulon::screens::kAlarmClock)), qPrintable(why));
        const QRect tool = desktop.geometry(desktop.window(tabulon::qs(tabulon::screens::kEasterSunday)));
        const QRect clock = desktop.geometry(desktop.window(tabulon::qs(tabulon::screens::kAlarmClock)));
        QVERIFY(!tool.intersects(clock.adjusted(-10, -40, 10, 10)));
        QVERIFY(desktop.pressAndReleaseElsewhere(tool.topLeft() + QPoint(5, 5), QPoint(1000, 750)));
        QVERIFY2(waitUntil([&] { return desktop.window(QStringLiteral("InputPrompt")) != 0; }),
                 qPrintable(desktop.stackingRoles().join(u' ')));
        QVERIFY(desktop.stackingRoles().indexOf(tabulon::qs(tabulon::screens::kEasterSunday))
                > desktop.stackingRoles().indexOf(tabulon::qs(tabulon::screens::kAlarmClock)));
    }

    // The alarm goes off while a tool's prompt is open: the warning comes up above every
    // screen, the one that asked included, and the prompt stays above it, still answerable.
    void warningAboveEveryScreenDuringAPrompt()
    {
        QVERIFY2(openProgram("Label2", tabulon::screens::kCalendarCover), qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kCalendarCover, "Command4", tabulon::screens::kAlarmExplanation),
                 qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kAlarmExplanation, "Command1", tabulon::screens::kAlarmClock),
                 qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kAlarmClock, "Label3", "InputPrompt"), qPrintable(why));
        // A few seconds ahead: enough to open the other prompt first.
        const QString soon = QTime::currentTime().addSecs(4).toString(QStringLiteral("HH:mm:ss"));
        QVERIFY(desktop.key(QStringLiteral("ctrl+a")));
        QVERIFY(desktop.typeText(soon));
        QVERIFY(desktop.key(QStringLiteral("Return")));
        QVERIFY(waitUntil([&] { return desktop.window(QStringLiteral("InputPrompt")) == 0; }));
        QVERIFY2(clickAndSee(tabulon::screens::kCalendarCover, "Label4", tabulon::screens::kCalendarIndex),
                 qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kCalendarIndex, "Label20", "InputPrompt"),
                 qPrintable(why));  // Easter Sunday asks for a year
        QVERIFY2(waitUntil([&] { return desktop.window(tabulon::qs(tabulon::screens::kAlarmWarning)) != 0; }, 10000),
                 qPrintable(desktop.stackingRoles().join(u' ')));
        QVERIFY2(waitUntil([&] {
                     const QStringList order = desktop.stackingRoles();
                     return order.size() >= 2 && order.back() == QLatin1String("InputPrompt")
                         && order.at(order.size() - 2) == tabulon::qs(tabulon::screens::kAlarmWarning);
                 }),
                 qPrintable(desktop.stackingRoles().join(u' ')));
        QVERIFY(waitUntil([&] { return desktop.keyboardOn().on(QStringLiteral("InputPrompt")); }));
        // Still answerable: the year goes in and the prompt closes.
        QVERIFY(desktop.typeText(QStringLiteral("1612")));
        QVERIFY(desktop.key(QStringLiteral("Return")));
        QVERIFY(waitUntil([&] { return desktop.window(QStringLiteral("InputPrompt")) == 0; }));
    }
};

QTEST_MAIN(DesktopWindows)
#include "test_desktop_windows.moc"
