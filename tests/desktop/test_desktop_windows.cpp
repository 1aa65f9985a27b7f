// The application's windows on a real desktop: what the window manager is told about each
// (task-list entries, window types, the buttons it offers) and how it stacks them.
#include <QtTest>

#include "desktop_fixture.h"

using namespace tabulon::desktop;

class DesktopWindows : public QObject {
    Q_OBJECT

    Desktop desktop;

private Q_SLOTS:
    void initTestCase() { QVERIFY2(desktop.start(), qPrintable(desktop.error())); }
    void init() { QVERIFY2(desktop.launch(), qPrintable(desktop.error())); }
    void cleanup() { desktop.quit(); }

    // The start screen is the application's entry of the task list, a plain window of the
    // normal type without a title bar.
    void startScreenIsTheApplicationsEntry()
    {
        const XWindow form1 = desktop.window(QStringLiteral("Form1"));
        QVERIFY(form1);
        QCOMPARE(desktop.taskListEntries(), QStringList{QStringLiteral("Form1")});
        QVERIFY(desktop.atoms(form1, "_NET_WM_WINDOW_TYPE").contains(QLatin1String("_NET_WM_WINDOW_TYPE_NORMAL")));
        QCOMPARE(desktop.transientFor(form1), XWindow(0));
    }
};

QTEST_MAIN(DesktopWindows)
#include "test_desktop_windows.moc"
