// Tabulon in a Wayland session (weston, headless): with XWayland it runs on X11, where its
// screens stand at their design places; a platform the user chose is kept; without XWayland it
// still starts, on Wayland.
#include <QtTest>

#include "desktop_fixture.h"
#include "menus/screens.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/twips.h"
#include "suite/all_screens.h"

using namespace tabulon;
using namespace tabulon::desktop;

namespace {

// Where the design puts the start screen's client area on the desktop, in pixels.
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

}  // namespace

class DesktopWayland : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsOnXWaylandAtItsPlaces()
    {
        Desktop desktop;
        QVERIFY2(desktop.startWayland(true), qPrintable(desktop.error()));
        // No platform chosen: the application takes XWayland, where its start screen is an X
        // window at its design place (partly off the desktop, as designed).
        QVERIFY2(desktop.launch(), qPrintable(desktop.error()));
        const XWindow start = desktop.windowInTree(qs(screens::kStart));
        QVERIFY(start != 0);
        const QRect expected = designPlace(screens::kStart);
        QVERIFY(waitUntil([&] { return desktop.geometry(start) == expected; }));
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
};

QTEST_MAIN(DesktopWayland)
#include "test_desktop_wayland.moc"
