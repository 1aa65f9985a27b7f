// Who is on top and has the keyboard, under each of four X window managers (openbox, KWin,
// mutter, xfwm4): every test runs once per manager (the global data), on a desktop of that
// manager's own, started on first use and kept for the run.
//
// What X says is read as the window manager and the user meet it: _NET_ACTIVE_WINDOW, the X
// input focus (resolved to the application's window that holds it), the order of the root's
// children (each frame taken for its client window) and each prompt's WM_TRANSIENT_FOR.
#include <QTime>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>

#include "alarm/screens.h"
#include "calendar/screens.h"
#include "desktop_fixture.h"
#include "names/alarm.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "names/sundials.h"
#include "names/toolbox.h"
#include "runtime/text.h"
#include "sundials/screens.h"
#include "toolbox/screens.h"

using namespace tabulon;
using namespace tabulon::desktop;

namespace {

const QString kPrompt = QStringLiteral("InputPrompt");

// A step of a walk: a click on a screen's control, by design names.
struct Click {
    ScreenName screen;
    QString control;
};

}  // namespace

class DesktopFocus : public QObject {
    Q_OBJECT

    std::map<WindowManager, std::unique_ptr<Desktop>> desktops;
    Desktop* desktop = nullptr;  // the current manager's
    QString why;  // what went wrong in a helper, with what X said

    bool failed(const QString& what)
    {
        why = what + QStringLiteral("\n    ") + desktop->readings();
        return false;
    }

    // The screen (or prompt) is the top-most of the application's windows, and both the input
    // focus and _NET_ACTIVE_WINDOW are on it.
    bool settles(const QString& role)
    {
        if (waitUntil([&] { return desktop->topScreen() == role && desktop->keyboardOn().on(role); })) {
            // What X said, in the log of the run: the account of each walk under each manager.
            qInfo("%s settles: %s", qPrintable(role), qPrintable(desktop->readings()));
            return true;
        }
        return failed(role + QStringLiteral(" is not on top with the keyboard"));
    }
    bool settles(ScreenName screen) { return settles(qs(screen)); }

    // A question is open: the prompt is on top with the keyboard, transient for the screen that
    // asked.
    bool asks(ScreenName owner)
    {
        if (!settles(kPrompt))
            return false;
        const XWindow prompt = desktop->window(kPrompt);
        if (desktop->role(desktop->transientFor(prompt)) != qs(owner))
            return failed(QStringLiteral("the prompt is not transient for ") + qs(owner));
        return true;
    }

    // Types the answer over the one offered and confirms it; the prompt goes.
    bool answer(const QString& text)
    {
        if (!desktop->key(QStringLiteral("ctrl+a")) || !desktop->typeText(text)
            || !desktop->key(QStringLiteral("Return")))
            return failed(desktop->error());
        if (!waitUntil([&] { return desktop->window(kPrompt) == 0; }))
            return failed(QStringLiteral("the prompt stays after ") + text);
        return true;
    }

    // A real click, then a wait until `then` is the top-most window.
    bool click(ScreenName screen, const QString& control, const QString& then)
    {
        if (!desktop->clickControl(qs(screen), control))
            return failed(desktop->error());
        if (!waitUntil([&] { return desktop->topScreen() == then; }))
            return failed(QStringLiteral("%1 is not on top after %2.%3").arg(then, qs(screen), control));
        return true;
    }
    bool click(ScreenName screen, const QString& control, ScreenName then) { return click(screen, control, qs(then)); }

    // "Seguir" on the start screen, then a program of its menu.
    bool openProgram(const QString& entry, ScreenName cover)
    {
        return desktop->clickControl(qs(screens::kStart), QStringLiteral("Label18"))
            && click(screens::kStart, entry, cover);
    }

    // From the program's cover along the path's clicks, each bringing up the next screen of
    // the path; the last click is left to the caller.
    bool walk(const QString& entry, ScreenName cover, const QList<Click>& path)
    {
        if (!openProgram(entry, cover))
            return false;
        for (qsizetype i = 0; i + 1 < path.size(); ++i)
            if (!click(path[i].screen, path[i].control, path[i + 1].screen))
                return false;
        return true;
    }

    // Keys, then a wait until the screen's pixels change: the application has taken them.
    bool keysChange(ScreenName screen, const QString& keys)
    {
        const XWindow w = desktop->window(qs(screen));
        const QRect all(QPoint(0, 0), desktop->geometry(w).size());
        if (!desktop->changes(w, all, [&] { return desktop->key(keys); }))
            return failed(QStringLiteral("%1 did not change after %2").arg(qs(screen), keys));
        return true;
    }

    // A point of the start screen that no other window of the application covers and no
    // control of its menu takes a click at, on the root window.
    QPoint bareSpotOfStartScreen()
    {
        const XWindow start = desktop->window(qs(screens::kStart));
        const QRect own = desktop->geometry(start);
        QList<QRect> taken;
        for (XWindow w : desktop->stackingInTree())
            if (w != start)  // a frame's title bar and borders stand around the client area
                taken << desktop->geometry(w).adjusted(-12, -40, 12, 12);
        for (const char* control : {"Label2", "Label3", "Label4", "Label5", "Label13", "Label18", "Label19"})
            taken << desktop->places().rect(qs(screens::kStart), QLatin1String(control)).translated(own.topLeft());
        for (int y = own.top() + 8; y < own.bottom(); y += 8)
            for (int x = own.left() + 8; x < own.right(); x += 8)
                if (std::none_of(taken.begin(), taken.end(), [&](const QRect& r) { return r.contains(x, y); }))
                    return {x, y};
        return {};
    }

    // The alarm clock from Fechario's cover, its alarm set `seconds` ahead.
    bool setAlarmAhead(int seconds)
    {
        if (!openProgram(QStringLiteral("Label2"), screens::kCalendarCover)
            || !click(screens::kCalendarCover, "Command4", screens::kAlarmExplanation)
            || !click(screens::kAlarmExplanation, "Command1", screens::kAlarmClock)
            || !click(screens::kAlarmClock, "Label3", kPrompt) || !asks(screens::kAlarmClock))
            return false;
        return answer(QTime::currentTime().addSecs(seconds).toString(QStringLiteral("HH:mm:ss")))
            && settles(screens::kAlarmClock);
    }

private Q_SLOTS:
    void initTestCase_data()
    {
        QTest::addColumn<WindowManager>("manager");
        for (WindowManager manager : kWindowManagers)
            QTest::newRow(qPrintable(windowManagerName(manager))) << manager;
    }

    void init()
    {
        QFETCH_GLOBAL(WindowManager, manager);
        std::unique_ptr<Desktop>& d = desktops[manager];
        if (!d) {
            d = std::make_unique<Desktop>();
            QVERIFY2(d->start(manager), qPrintable(d->error()));
        }
        desktop = d.get();
        QVERIFY2(desktop->launch(), qPrintable(desktop->error()));
    }

    void cleanup() { desktop->quit(); }

    // Keyboard only, from the start screen to the weekday tool and through its date question:
    // after each screen comes up and after the question closes, that screen is on top and holds
    // the input focus and _NET_ACTIVE_WINDOW; the prompt is transient for Form20; a Tab on the
    // tool stays on the tool.
    void keyboardWalkToTheWeekdayTool()
    {
        QVERIFY2(settles(screens::kStart), qPrintable(why));
        // "Seguir", which has the keyboard as the screen comes up, then "Fechario", the menu's
        // first entry, which takes it as the menu comes up.
        QVERIFY(desktop->key(QStringLiteral("Return")));
        QVERIFY(desktop->key(QStringLiteral("Return")));
        QVERIFY2(settles(screens::kCalendarCover), qPrintable(why));
        // "Indice", two stops after the cover's first.
        for (int i = 0; i < 2; ++i)
            QVERIFY(desktop->key(QStringLiteral("Tab")));
        QVERIFY(desktop->key(QStringLiteral("Return")));
        QVERIFY2(settles(screens::kCalendarIndex), qPrintable(why));
        // From the index's first stop back round to "Otro calendario", the last entry.
        for (int i = 0; i < 4; ++i)
            QVERIFY(desktop->key(QStringLiteral("shift+Tab")));
        QVERIFY(desktop->key(QStringLiteral("Return")));
        QVERIFY2(asks(screens::kWeekday), qPrintable(why));
        // The date offered is taken as it is.
        QVERIFY(desktop->key(QStringLiteral("Return")));
        QVERIFY2(waitUntil([&] { return desktop->window(kPrompt) == 0; }), qPrintable(desktop->readings()));
        QVERIFY2(settles(screens::kWeekday), qPrintable(why));
        QVERIFY2(keysChange(screens::kWeekday, QStringLiteral("Tab")), qPrintable(why));
        QVERIFY2(desktop->keyboardOn().on(qs(screens::kWeekday)), qPrintable(desktop->readings()));
    }

    // One tool of each program that asks: the prompt is on top with the keyboard, transient for
    // the tool; once answered, the tool is on top with the input focus and _NET_ACTIVE_WINDOW.
    void everyQuestionLeavesTheToolOnTop_data()
    {
        QTest::addColumn<QList<Click>>("path");  // from the program's cover to the question
        QTest::addColumn<QString>("entry");  // the program on the start screen's menu
        QTest::addColumn<ScreenName>("cover");
        QTest::addColumn<ScreenName>("tool");
        QTest::addColumn<QString>("answer");
        QTest::newRow("factorisation") << QList<Click>{{screens::kNumerinaCover, "Command2"},
                                                       {screens::kNumerinaIndex, "Label3"}}
                                       << QStringLiteral("Label4") << screens::kNumerinaCover << screens::kFactorisation
                                       << QStringLiteral("1932");
        QTest::newRow("easter") << QList<Click>{{screens::kCalendarCover, "Label4"},
                                                {screens::kCalendarIndex, "Label20"}}
                                << QStringLiteral("Label2") << screens::kCalendarCover << screens::kEasterSunday
                                << QStringLiteral("1612");
        // A date with its time, which the time of day never reaches, so that the alarm stays
        // quiet at any hour (a time two hours ahead is already past after 22:00).
        QTest::newRow("alarm") << QList<Click>{{screens::kCalendarCover, "Command4"},
                                               {screens::kAlarmExplanation, "Command1"},
                                               {screens::kAlarmClock, "Label3"}}
                               << QStringLiteral("Label2") << screens::kCalendarCover << screens::kAlarmClock
                               << QStringLiteral("31/12/2099 12:00:00");
    }
    void everyQuestionLeavesTheToolOnTop()
    {
        QFETCH(QList<Click>, path);
        QFETCH(QString, entry);
        QFETCH(ScreenName, cover);
        QFETCH(ScreenName, tool);
        QFETCH(QString, answer);
        QVERIFY2(walk(entry, cover, path), qPrintable(why));
        QVERIFY2(click(path.back().screen, path.back().control, kPrompt), qPrintable(why));
        QVERIFY2(asks(tool), qPrintable(why));
        QVERIFY2(this->answer(answer), qPrintable(why));
        QVERIFY2(settles(tool), qPrintable(why));
    }

    // A wrong answer to the factorisation brings up its error screen: the keyboard goes from
    // the question to the tool and straight on to the error screen, never by a screen beneath
    // (the start screen, the index), whose coming and going a screen reader would announce.
    void wrongAnswerGoesStraightToTheErrorScreen()
    {
        QVERIFY2(walk(QStringLiteral("Label4"), screens::kNumerinaCover,
                      {{screens::kNumerinaCover, "Command2"}, {screens::kNumerinaIndex, "Label3"}}),
                 qPrintable(why));
        QVERIFY2(click(screens::kNumerinaIndex, "Label3", kPrompt), qPrintable(why));
        QVERIFY2(asks(screens::kFactorisation), qPrintable(why));
        QVERIFY(desktop->key(QStringLiteral("ctrl+a")) && desktop->typeText(QStringLiteral("12345")));
        const QString error = qs(screens::kFactorisationError);
        const QStringList trail = desktop->activeTrail([&] { return desktop->key(QStringLiteral("Return")); },
                                                       [&] { return desktop->keyboardOn().on(error); });
        QVERIFY2(!trail.isEmpty(), qPrintable(desktop->readings()));
        // xfwm4 hands the keyboard of a dialog that goes, when it has not yet seen the dialog give
        // it away, to the top-most window with a task-list entry: the start screen, for a moment
        // (about one walk in four, with or without the screens' help). That pass is its own.
        QFETCH_GLOBAL(WindowManager, manager);
        const QStringList straight{kPrompt, qs(screens::kFactorisation), error};
        if (manager != WindowManager::Xfwm4)
            for (const QString& role : trail)
                QVERIFY2(straight.contains(role), qPrintable(trail.join(QStringLiteral(" > "))));
        QVERIFY2(settles(screens::kFactorisationError), qPrintable(why));
    }

    // A click on the start screen beside Easter's open question changes nothing for good: the
    // year typed then goes into the prompt, and afterwards Form25 is on top with the input
    // focus and _NET_ACTIVE_WINDOW.
    void clickBesideAQuestion()
    {
        QVERIFY2(openProgram(QStringLiteral("Label2"), screens::kCalendarCover), qPrintable(why));
        QVERIFY2(click(screens::kCalendarCover, "Label4", screens::kCalendarIndex), qPrintable(why));
        QVERIFY2(click(screens::kCalendarIndex, "Label20", kPrompt), qPrintable(why));
        QVERIFY2(asks(screens::kEasterSunday), qPrintable(why));
        const QPoint spot = bareSpotOfStartScreen();
        QVERIFY2(!spot.isNull(), qPrintable(desktop->readings()));
        QVERIFY(desktop->clickAt(spot));
        // The click may raise the start screen a moment; the question must come back above.
        waitUntil([&] { return !desktop->keyboardOn().on(kPrompt); }, 2000);
        QVERIFY2(asks(screens::kEasterSunday), qPrintable(why));
        QVERIFY2(answer(QStringLiteral("1612")), qPrintable(why));
        QVERIFY2(settles(screens::kEasterSunday), qPrintable(why));
    }

    // Numerina's index, minimised through the window manager (xdotool windowminimize, the
    // ICCCM iconic request), stays shown or comes straight back, on top with the input focus
    // and _NET_ACTIVE_WINDOW.
    void minimisedIndexComesBack()
    {
        QVERIFY2(openProgram(QStringLiteral("Label4"), screens::kNumerinaCover), qPrintable(why));
        QVERIFY2(click(screens::kNumerinaCover, "Command2", screens::kNumerinaIndex), qPrintable(why));
        QVERIFY2(settles(screens::kNumerinaIndex), qPrintable(why));
        const XWindow index = desktop->window(qs(screens::kNumerinaIndex));
        QVERIFY(desktop->tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(index)})
                    .isEmpty());
        waitUntil([&] { return !desktop->mapped(index); }, 2000);
        QVERIFY2(settles(screens::kNumerinaIndex), qPrintable(why));
    }

    // A screen that hides itself and shows another: the screen shown is on top with the input
    // focus and _NET_ACTIVE_WINDOW.
    void screenShownInPlaceOfAHiddenOne_data()
    {
        QTest::addColumn<QList<Click>>("path");  // from the cover; the last click hides its screen
        QTest::addColumn<QString>("entry");
        QTest::addColumn<ScreenName>("cover");
        QTest::addColumn<ScreenName>("shown");
        QTest::newRow("dial scheme, Portada")
            << QList<Click>{{screens::kSundialCover, "Command2"}, {screens::kDialScheme, "Command1"}}
            << QStringLiteral("Label3") << screens::kSundialCover << screens::kSundialCover;
        QTest::newRow("equation of time, Portada")
            << QList<Click>{{screens::kSundialCover, "Command4"}, {screens::kEquationOfTime, "Command1"}}
            << QStringLiteral("Label3") << screens::kSundialCover << screens::kSundialCover;
        QTest::newRow("lottery, Indice") << QList<Click>{{screens::kNumerinaCover, "Command2"},
                                                         {screens::kNumerinaIndex, "Label4"},
                                                         {screens::kLottery, "Command3"}}
                                         << QStringLiteral("Label4") << screens::kNumerinaCover
                                         << screens::kNumerinaIndex;
    }
    void screenShownInPlaceOfAHiddenOne()
    {
        QFETCH(QList<Click>, path);
        QFETCH(QString, entry);
        QFETCH(ScreenName, cover);
        QFETCH(ScreenName, shown);
        QVERIFY2(walk(entry, cover, path), qPrintable(why));
        const XWindow hidden = desktop->window(qs(path.back().screen));
        QVERIFY2(click(path.back().screen, path.back().control, shown), qPrintable(why));
        QVERIFY2(settles(shown), qPrintable(why));
        QVERIFY2(!desktop->mapped(hidden), qPrintable(desktop->readings()));
    }

    // A cancelled year shows the calendar's retype screen (on top with the keyboard); its
    // "Indice" and the same tool asked again: the answered tool is on top with the input focus
    // and _NET_ACTIVE_WINDOW, and Escape there (which "Salir" of the hidden retype screen would
    // take) leaves the application running.
    void toolAfterTheRetypeScreen()
    {
        QVERIFY2(openProgram(QStringLiteral("Label2"), screens::kCalendarCover), qPrintable(why));
        QVERIFY2(click(screens::kCalendarCover, "Label4", screens::kCalendarIndex), qPrintable(why));
        QVERIFY2(click(screens::kCalendarIndex, "Label22", kPrompt), qPrintable(why));
        QVERIFY2(asks(screens::kThirteenths), qPrintable(why));
        QVERIFY2(answer(QStringLiteral("0")), qPrintable(why));
        QVERIFY2(settles(screens::kCalendarRetype), qPrintable(why));
        QVERIFY2(click(screens::kCalendarRetype, "Command1", screens::kCalendarIndex), qPrintable(why));
        QVERIFY2(settles(screens::kCalendarIndex), qPrintable(why));
        QVERIFY2(click(screens::kCalendarIndex, "Label22", kPrompt), qPrintable(why));
        QVERIFY2(asks(screens::kThirteenths), qPrintable(why));
        QVERIFY2(answer(QStringLiteral("1999")), qPrintable(why));
        QVERIFY2(settles(screens::kThirteenths), qPrintable(why));
        QVERIFY(desktop->key(QStringLiteral("Escape")));
        // A Tab after it moves the tool's focus: the Escape has been handled by then.
        QVERIFY2(keysChange(screens::kThirteenths, QStringLiteral("Tab")), qPrintable(why));
        QVERIFY2(desktop->appRunning(), qPrintable(desktop->readings()));
    }

    // The alarm's warning comes up on top with the input focus and _NET_ACTIVE_WINDOW at once;
    // Return presses its "Volver", and the keyboard is then on the top-most screen.
    void warningTakesTheKeyboard()
    {
        QVERIFY2(setAlarmAhead(4), qPrintable(why));
        QVERIFY2(waitUntil([&] { return desktop->window(qs(screens::kAlarmWarning)) != 0; }),
                 qPrintable(desktop->readings()));
        QVERIFY2(settles(screens::kAlarmWarning), qPrintable(why));
        QVERIFY(desktop->key(QStringLiteral("Return")));
        QVERIFY2(waitUntil([&] { return desktop->window(qs(screens::kAlarmWarning)) == 0; }),
                 qPrintable(desktop->readings()));
        QVERIFY2(waitUntil([&] {
                     const QString top = desktop->topScreen();
                     return !top.isEmpty() && desktop->keyboardOn().on(top);
                 }),
                 qPrintable(desktop->readings()));
    }

    // The user acts on the alarm clock once more while the alarm is on its way (the clock's
    // user time moves past anything the application has seen): mutter and KWin then map the
    // warning without the keyboard, just below the clock. It still comes up on top with both.
    void warningWhileTheUserActsElsewhere()
    {
        QVERIFY2(setAlarmAhead(3), qPrintable(why));
        QVERIFY(desktop->userActsLaterOn(desktop->window(qs(screens::kAlarmClock)), 6000));
        QVERIFY2(waitUntil([&] { return desktop->window(qs(screens::kAlarmWarning)) != 0; }),
                 qPrintable(desktop->readings()));
        QVERIFY2(settles(screens::kAlarmWarning), qPrintable(why));
    }

    // The warning comes up while Easter's question is open: the prompt, transient for Form25
    // until then, becomes the warning's dialog (WM_TRANSIENT_FOR the warning, so that every
    // manager keeps it above) and stays on top, just above the warning, with the input focus
    // and _NET_ACTIVE_WINDOW; once answered, the warning is on top with both.
    void warningUnderAnOpenQuestion()
    {
        QVERIFY2(setAlarmAhead(10), qPrintable(why));
        QVERIFY2(click(screens::kCalendarCover, "Label4", screens::kCalendarIndex), qPrintable(why));
        QVERIFY2(click(screens::kCalendarIndex, "Label20", kPrompt), qPrintable(why));
        QVERIFY2(asks(screens::kEasterSunday), qPrintable(why));
        QVERIFY2(desktop->window(qs(screens::kAlarmWarning)) == 0, "the alarm went off before the question opened");
        QVERIFY2(waitUntil([&] { return desktop->window(qs(screens::kAlarmWarning)) != 0; }),
                 qPrintable(desktop->readings()));
        QVERIFY2(waitUntil([&] {
                     const QStringList order = desktop->stackingInTreeRoles();
                     return order.size() >= 2 && order.back() == kPrompt
                         && order.at(order.size() - 2) == qs(screens::kAlarmWarning);
                 }),
                 qPrintable(desktop->readings()));
        QVERIFY2(asks(screens::kAlarmWarning), qPrintable(why));
        QVERIFY2(answer(QStringLiteral("1612")), qPrintable(why));
        QVERIFY2(settles(screens::kAlarmWarning), qPrintable(why));
    }
};

QTEST_MAIN(DesktopFocus)
#include "test_desktop_focus.moc"
