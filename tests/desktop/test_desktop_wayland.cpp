// Tabulon in a Wayland session (weston, headless): with XWayland it runs on X11, where its
// screens stand at their design places, kept on the desktop; a platform the user chose is
// kept; without XWayland it still starts, on Wayland.
#include <QtTest>

#include <algorithm>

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
};

QTEST_MAIN(DesktopWayland)
#include "test_desktop_wayland.moc"
