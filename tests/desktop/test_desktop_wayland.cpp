// Tabulon in a Wayland session: with XWayland it runs on X11, where its screens stand at their
// design places, kept on the desktop; a platform the user chose is kept; without XWayland it
// still starts, on Wayland.
//
// In the sessions that take input (see Compositor in the fixture) a user walks through the
// screens, and after every step that closes a question the rule holds as X reports it: the
// screen the user works on is the top-most of the application's windows, in the window
// manager's stacking and in the root window's children, and it has the keyboard
// (_NET_ACTIVE_WINDOW and the X input focus); an open question stands above the screen that
// asked (or the alarm's warning, which takes it over), WM_TRANSIENT_FOR it, with the keyboard.
//  - mutter: keys and the clicks that lead to a screen through XWayland (xdotool); the click
//    that matters, beside an open question, from mutter's own pointer, which raises and
//    activates what it hits, as a user's mouse;
//  - sway: keys and clicks through XWayland; sway sees no click sent to XWayland, and its own
//    cursor passes no press on, so its walk clicks only where the application alone acts;
//  - weston: its headless XWayland has no seat, so nothing can be walked there.
#include <QtTest>

#include <algorithm>
#include <climits>

#include "alarm/screens.h"
#include "calendar/screens.h"
#include "desktop_fixture.h"
#include "names/alarm.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/twips.h"
#include "suite/all_screens.h"

using namespace tabulon;
using namespace tabulon::desktop;

Q_DECLARE_METATYPE(tabulon::desktop::Compositor)

namespace {

const QString kPrompt = QStringLiteral("InputPrompt");

// Where the design puts a screen's client area on the desktop, in pixels.
QRect designPlace(ScreenName screenName)
{
    ScriptedServices services;
    Runtime runtime(services);
    registerAllScreens(runtime);
    const ScreenDesign& d = runtime.screen(screenName).design();
    return {toPixels(d.left), toPixels(d.top), toPixels(d.width), toPixels(d.height)};
}

// Waits until the application has made a Wayland window of its own: with WAYLAND_DEBUG=client
// the Wayland client library reports every request it sends to the compositor.
bool madeWaylandWindow(Desktop& desktop, QString& said)
{
    return waitUntil([&] {
        said += desktop.appOutput();
        return said.contains(QLatin1String("xdg_toplevel@"));
    });
}

// What X says about the windows, for a failure message.
QString readings(Desktop& desktop)
{
    const XWindow prompt = desktop.window(kPrompt);
    return QStringLiteral("stacking %1; root's children %2; _NET_ACTIVE_WINDOW %3; input focus %4%5")
        .arg(desktop.stackingRoles().join(u' '), desktop.stackingInTreeRoles().join(u' '),
             desktop.role(desktop.activeWindow()), desktop.role(desktop.clientOf(desktop.inputFocus())),
             prompt ? QStringLiteral("; the question WM_TRANSIENT_FOR ") + desktop.role(desktop.transientFor(prompt))
                    : QString());
}

// Waits until the window with `role` is the application's top-most window, in the stacking and
// among the root's children, and has the keyboard.
bool hasKeyboardOnTop(Desktop& desktop, const QString& role, QString& why)
{
    const bool held = waitUntil([&] {
        const XWindow w = desktop.window(role);
        const QStringList tree = desktop.stackingInTreeRoles();
        return w && desktop.stackingTop() == role && !tree.isEmpty() && tree.back() == role
            && desktop.activeWindow() == w && desktop.clientOf(desktop.inputFocus()) == w;
    });
    if (!held)
        why = QStringLiteral("%1 is not on top with the keyboard: %2").arg(role, readings(desktop));
    return held;
}

// Waits until a question is open above `screen`, transient for it, with the keyboard.
bool asksAbove(Desktop& desktop, const QString& screen, QString& why)
{
    if (!hasKeyboardOnTop(desktop, kPrompt, why))
        return false;
    const XWindow prompt = desktop.window(kPrompt), owner = desktop.window(screen);
    if (owner != 0 && desktop.transientFor(prompt) == owner)
        return true;
    why = QStringLiteral("the question is WM_TRANSIENT_FOR 0x%1 (%2), not %3 (0x%4)")
              .arg(desktop.transientFor(prompt), 0, 16)
              .arg(desktop.role(desktop.transientFor(prompt)), screen)
              .arg(owner, 0, 16);
    return false;
}

// Keys pressed one after the other, through XWayland.
bool press(Desktop& desktop, const QStringList& keys)
{
    return std::all_of(keys.begin(), keys.end(), [&](const QString& k) { return desktop.key(k); });
}

// A place of the window with `role` that no window above it covers (with room for a frame's
// title bar), as near `near` as there is one; null when the window is covered whole.
QPoint uncovered(Desktop& desktop, const QString& role, QRect area, QPoint near)
{
    const QList<XWindow> order = desktop.stacking();
    const XWindow w = desktop.window(role);
    QList<QRect> above;
    for (qsizetype i = order.indexOf(w) + 1; i > 0 && i < order.size(); ++i)
        above << desktop.geometry(order[i]).adjusted(-8, -40, 8, 8);
    QPoint best;
    int distance = INT_MAX;
    for (int y = area.top() + 2; y < area.bottom() - 2; y += 6)
        for (int x = area.left() + 2; x < area.right() - 2; x += 6) {
            const QPoint p(x, y);
            const int d = (p - near).manhattanLength();
            if (d < distance && std::none_of(above.begin(), above.end(), [&](QRect r) { return r.contains(p); }))
                best = p, distance = d;
        }
    return best;
}

}  // namespace

class DesktopWayland : public QObject {
    Q_OBJECT

    QString why;  // what went wrong in a helper, for the failure message

    // A click on a control where the window shows it, sent to XWayland. The application acts on
    // it; the compositor does not see it. (mutter finds the window under its own pointer where it
    // last drew the windows, so its click on a screen just shown can land on the one underneath.)
    bool click(Desktop& desktop, ScreenName screen, const char* control)
    {
        const XWindow w = desktop.window(qs(screen));
        const QRect r = desktop.places().rect(qs(screen), QString::fromLatin1(control));
        if (!w || r.isEmpty())
            return why = QStringLiteral("no %1.%2 to click: %3").arg(qs(screen), control, readings(desktop)), false;
        const QRect onRoot = r.translated(desktop.geometry(w).topLeft());
        const QPoint at = uncovered(desktop, qs(screen), onRoot, onRoot.center());
        if (at.isNull())
            return why = QStringLiteral("%1.%2 is covered: %3").arg(qs(screen), control, readings(desktop)), false;
        if (!desktop.clickAt(at))
            return why = desktop.error(), false;
        return true;
    }
    // The same, then a wait until the window with role `then` is mapped.
    bool clickAndSee(Desktop& desktop, ScreenName screen, const char* control, const QString& then)
    {
        if (!click(desktop, screen, control))
            return false;
        if (!waitUntil([&] { return desktop.window(then) != 0; }))
            return why = QStringLiteral("%1 never came up after %2.%3: %4")
                             .arg(then, qs(screen), control, readings(desktop)),
                   false;
        return true;
    }

private Q_SLOTS:
    void runsOnXWaylandAtItsPlaces()
    {
        // In mutter's session, which places X windows where they ask. (weston's X window
        // manager takes a window asked at the desktop's very corner, 0,0, for one that asks
        // for no place, and centres it.)
        Desktop desktop;
        QVERIFY2(desktop.startWayland(Compositor::Mutter), qPrintable(desktop.error()));
        // No platform chosen: the application takes XWayland, where its start screen is an X
        // window at its design place; that lies a little off the desktop's top-left edge, so it
        // stands at the nearest place on the desktop, its corner.
        QVERIFY2(desktop.launch(), qPrintable(desktop.error()));
        const XWindow start = desktop.windowInTree(qs(screens::kStart));
        QVERIFY(start != 0);
        QRect expected = designPlace(screens::kStart);
        QVERIFY2(expected.left() < 0 || expected.top() < 0, "the design place lies on the desktop");
        expected.moveTopLeft({std::max(expected.left(), 0), std::max(expected.top(), 0)});
        const auto text = [](QRect r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QVERIFY2(waitUntil([&] { return desktop.geometry(start) == expected; }),
                 qPrintable(QStringLiteral("at %1, not %2").arg(text(desktop.geometry(start)), text(expected))));
        QVERIFY(desktop.appRunning());
    }

    void platformChosenByTheUserIsKept()
    {
        Desktop desktop;
        QVERIFY2(desktop.startWayland(true), qPrintable(desktop.error()));
        QVERIFY2(
            desktop.launch({QStringLiteral("QT_QPA_PLATFORM=wayland"), QStringLiteral("WAYLAND_DEBUG=client")}, false),
            qPrintable(desktop.error()));
        QString said;
        QVERIFY2(madeWaylandWindow(desktop, said), qPrintable(said.right(2000)));
        // The start screen came up on Wayland, so it is no X window.
        QCOMPARE(desktop.windowInTree(qs(screens::kStart)), XWindow(0));
        QVERIFY(desktop.appRunning());
    }

    void startsOnWaylandWithoutXWayland()
    {
        Desktop desktop;
        QVERIFY2(desktop.startWayland(false), qPrintable(desktop.error()));
        QVERIFY2(desktop.launch({QStringLiteral("WAYLAND_DEBUG=client")}, false), qPrintable(desktop.error()));
        QString said;
        QVERIFY2(madeWaylandWindow(desktop, said), qPrintable(said.right(2000)));
        QVERIFY(desktop.appRunning());
    }

    // Keys only: "Seguir", "Fechario", "Indice", "Otro calendario", whose date question is
    // accepted with Return. Each screen that comes up has the keyboard; the question stands
    // above the weekday tool, and once answered the tool is on top with the keyboard.
    void keyboardWalkToTheWeekdayTool_data()
    {
        QTest::addColumn<Compositor>("compositor");
        QTest::newRow("mutter") << Compositor::Mutter;
        QTest::newRow("sway") << Compositor::Sway;
    }
    void keyboardWalkToTheWeekdayTool()
    {
        QFETCH(Compositor, compositor);
        Desktop desktop;
        QVERIFY2(desktop.startWayland(compositor), qPrintable(desktop.error()));
        QVERIFY2(desktop.launch(), qPrintable(desktop.error()));
        QVERIFY2(hasKeyboardOnTop(desktop, qs(screens::kStart), why), qPrintable(why));
        const QString tab = QStringLiteral("Tab"), ret = QStringLiteral("Return");
        QVERIFY(press(desktop, {ret, ret}));  // "Seguir", then "Fechario": each has the keyboard on arrival
        QVERIFY2(hasKeyboardOnTop(desktop, qs(screens::kCalendarCover), why), qPrintable(why));
        QVERIFY(press(desktop, {tab, tab, ret}));  // "Indice"
        QVERIFY2(hasKeyboardOnTop(desktop, qs(screens::kCalendarIndex), why), qPrintable(why));
        const QString back = QStringLiteral("shift+Tab");
        QVERIFY(press(desktop, {back, back, back, back, ret}));  // "Otro calendario"
        QVERIFY2(asksAbove(desktop, qs(screens::kWeekday), why), qPrintable(why));
        QVERIFY(desktop.key(ret));  // the date it offers
        QVERIFY2(hasKeyboardOnTop(desktop, qs(screens::kWeekday), why), qPrintable(why));
        QCOMPARE(desktop.window(kPrompt), XWindow(0));
    }

    // mutter, whose pointer raises and activates what it clicks: Easter's year question is
    // open, and a click on the start screen beside it changes nothing for good. The question
    // keeps the keyboard, and once answered Easter's screen is on top with the keyboard.
    void clickBesideAQuestion()
    {
        Desktop desktop;
        QVERIFY2(desktop.startWayland(Compositor::Mutter), qPrintable(desktop.error()));
        QVERIFY2(desktop.launch(), qPrintable(desktop.error()));
        QVERIFY2(hasKeyboardOnTop(desktop, qs(screens::kStart), why), qPrintable(why));
        QVERIFY2(click(desktop, screens::kStart, "Label18"), qPrintable(why));  // "Seguir"
        QVERIFY2(clickAndSee(desktop, screens::kStart, "Label2", qs(screens::kCalendarCover)), qPrintable(why));
        QVERIFY2(hasKeyboardOnTop(desktop, qs(screens::kCalendarCover), why), qPrintable(why));
        QVERIFY2(clickAndSee(desktop, screens::kCalendarCover, "Label4", qs(screens::kCalendarIndex)), qPrintable(why));
        QVERIFY2(clickAndSee(desktop, screens::kCalendarIndex, "Label20", kPrompt), qPrintable(why));
        QVERIFY2(asksAbove(desktop, qs(screens::kEasterSunday), why), qPrintable(why));
        // The tools keep their design places.
        QCOMPARE(desktop.geometry(desktop.window(qs(screens::kEasterSunday))), designPlace(screens::kEasterSunday));

        const QRect prompt = desktop.geometry(desktop.window(kPrompt));
        const QPoint beside = uncovered(desktop, qs(screens::kStart),
                                        desktop.geometry(desktop.window(qs(screens::kStart))), prompt.center());
        QVERIFY2(!beside.isNull(), qPrintable(readings(desktop)));
        QVERIFY2(desktop.compositorClick(beside), qPrintable(desktop.error()));
        QVERIFY2(asksAbove(desktop, qs(screens::kEasterSunday), why), qPrintable(why));
        QVERIFY(desktop.typeText(QStringLiteral("1612")));
        QVERIFY(desktop.key(QStringLiteral("Return")));
        QVERIFY2(waitUntil([&] { return desktop.window(kPrompt) == 0; }), qPrintable(readings(desktop)));
        QVERIFY2(hasKeyboardOnTop(desktop, qs(screens::kEasterSunday), why), qPrintable(why));
        const QStringList order = desktop.stackingRoles();
        QVERIFY2(order.indexOf(qs(screens::kStart)) < order.indexOf(qs(screens::kEasterSunday)),
                 qPrintable(readings(desktop)));
    }

    // The alarm's warning coming up while Easter's year question is open never covers it: it
    // becomes the question's owner, and the question keeps the keyboard; once it is answered the
    // warning is on top with the keyboard on its "Volver" (Return). sway keeps no link from a
    // question to its owner, mutter keeps a question above it.
    void alarmWarningUnderAnOpenQuestion_data()
    {
        QTest::addColumn<Compositor>("compositor");
        QTest::newRow("sway") << Compositor::Sway;
        QTest::newRow("mutter") << Compositor::Mutter;
    }
    void alarmWarningUnderAnOpenQuestion()
    {
        QFETCH(Compositor, compositor);
        Desktop desktop;
        QVERIFY2(desktop.startWayland(compositor), qPrintable(desktop.error()));
        QVERIFY2(desktop.launch(), qPrintable(desktop.error()));
        QVERIFY2(hasKeyboardOnTop(desktop, qs(screens::kStart), why), qPrintable(why));
        // The clicks go to XWayland: the application acts on them, the compositor passes them by.
        QVERIFY2(click(desktop, screens::kStart, "Label18"), qPrintable(why));  // "Seguir"
        QVERIFY2(clickAndSee(desktop, screens::kStart, "Label2", qs(screens::kCalendarCover)), qPrintable(why));
        QVERIFY2(clickAndSee(desktop, screens::kCalendarCover, "Command4", qs(screens::kAlarmExplanation)),
                 qPrintable(why));
        QVERIFY2(clickAndSee(desktop, screens::kAlarmExplanation, "Command1", qs(screens::kAlarmClock)),
                 qPrintable(why));
        QVERIFY2(clickAndSee(desktop, screens::kAlarmClock, "Label3", kPrompt), qPrintable(why));
        QVERIFY2(asksAbove(desktop, qs(screens::kAlarmClock), why), qPrintable(why));
        // Some seconds ahead: enough to open the other question first, also in the sanitized
        // build on a busy machine.
        const QTime alarm = QTime::currentTime().addSecs(12);
        QVERIFY(desktop.key(QStringLiteral("ctrl+a")));
        QVERIFY(desktop.typeText(alarm.toString(QStringLiteral("HH:mm:ss"))));
        QVERIFY(desktop.key(QStringLiteral("Return")));
        QVERIFY2(waitUntil([&] { return desktop.window(kPrompt) == 0; }), qPrintable(readings(desktop)));
        QVERIFY2(hasKeyboardOnTop(desktop, qs(screens::kAlarmClock), why), qPrintable(why));
        QVERIFY2(clickAndSee(desktop, screens::kCalendarCover, "Label4", qs(screens::kCalendarIndex)), qPrintable(why));
        QVERIFY2(clickAndSee(desktop, screens::kCalendarIndex, "Label20", kPrompt), qPrintable(why));
        QVERIFY2(desktop.window(qs(screens::kAlarmWarning)) == 0, "the alarm went off before the question opened");
        QVERIFY2(asksAbove(desktop, qs(screens::kEasterSunday), why), qPrintable(why));

        QVERIFY2(waitUntil([&] { return desktop.window(qs(screens::kAlarmWarning)) != 0; }),
                 qPrintable(readings(desktop)));
        // The warning takes the question over, so that every window manager keeps it above.
        QVERIFY2(asksAbove(desktop, qs(screens::kAlarmWarning), why), qPrintable(why));
        QVERIFY(desktop.typeText(QStringLiteral("1612")));
        QVERIFY(desktop.key(QStringLiteral("Return")));
        QVERIFY2(waitUntil([&] { return desktop.window(kPrompt) == 0; }), qPrintable(readings(desktop)));
        QVERIFY2(hasKeyboardOnTop(desktop, qs(screens::kAlarmWarning), why), qPrintable(why));
        QVERIFY(desktop.key(QStringLiteral("Return")));  // "Volver"
        QVERIFY2(waitUntil([&] { return desktop.window(qs(screens::kAlarmWarning)) == 0; }),
                 qPrintable(readings(desktop)));
    }
};

QTEST_MAIN(DesktopWayland)
#include "test_desktop_wayland.moc"
