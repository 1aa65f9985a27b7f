// One real click (X input through the window manager) on each kind of control, doing what
// the same click does under tabulon-script: a button, a label, a check box, an option button,
// a list's row and its arrow, a text box, a shape and a screen's own area. Each case starts the
// program afresh and checks what X shows: the windows that come up, or the part of a screen
// that the click redraws.
#include <QtTest>

#include "alarm/screens.h"
#include "desktop_fixture.h"
#include "names/alarm.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/text.h"
#include "toolbox/screens.h"

using namespace tabulon::desktop;

class DesktopClicks : public QObject {
    Q_OBJECT

    Desktop desktop;
    QString why;

    QString stacking() { return desktop.stackingRoles().join(u' '); }

    bool click(tabulon::ScreenName screen, const char* control)
    {
        if (desktop.clickControl(tabulon::qs(screen), QString::fromLatin1(control)))
            return true;
        why = desktop.error();
        return false;
    }
    bool clickAndSee(tabulon::ScreenName screen, const char* control, tabulon::ScreenName then)
    {
        if (!click(screen, control))
            return false;
        if (waitUntil([&] { return desktop.window(tabulon::qs(then)) != 0; }))
            return true;
        why = QStringLiteral("%1 never came up after %2.%3; stacking %4")
                  .arg(tabulon::qs(then), tabulon::qs(screen), QString::fromLatin1(control), stacking());
        return false;
    }
    // The menu, then Numerina's cover and its index, then a tool of the index.
    bool openNumerinaTool(const char* entry, tabulon::ScreenName tool)
    {
        return click(tabulon::screens::kStart, "Label18")
            && clickAndSee(tabulon::screens::kStart, "Label4", tabulon::screens::kNumerinaCover)
            && clickAndSee(tabulon::screens::kNumerinaCover, "Command2", tabulon::screens::kNumerinaIndex)
            && clickAndSee(tabulon::screens::kNumerinaIndex, entry, tool);
    }
    // The place of a control on its screen, pixels of the client area.
    QRect place(tabulon::ScreenName screen, const char* control, int index = -1)
    {
        return desktop.places().rect(tabulon::qs(screen), QString::fromLatin1(control), index);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(desktop.start(), qPrintable(desktop.error())); }
    void init() { QVERIFY2(desktop.launch(), qPrintable(desktop.error())); }
    void cleanup() { desktop.quit(); }

    // A label ("Seguir", then "Numerina" of the menu), a button ("Alarma") and a check box
    // (the notice): each shows its screen.
    void labelButtonAndCheckBox()
    {
        QVERIFY2(click(tabulon::screens::kStart, "Label18"), qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kStart, "Label4", tabulon::screens::kNumerinaCover), qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kNumerinaCover, "Check1", tabulon::screens::kNotice), qPrintable(why));
        QVERIFY2(clickAndSee(tabulon::screens::kNumerinaCover, "Command3", tabulon::screens::kAlarmExplanation),
                 qPrintable(why));
    }

    // An option button: "Polares a cartesianas" shows the frame of the angle's unit.
    void optionButton()
    {
        QVERIFY2(openNumerinaTool("Label9", tabulon::screens::kCoordinates), qPrintable(why));
        const XWindow w = desktop.window(tabulon::qs(tabulon::screens::kCoordinates));
        QVERIFY(desktop.changes(w, place(tabulon::screens::kCoordinates, "Frame2"),
                                [&] { return click(tabulon::screens::kCoordinates, "Option2"); }));
    }

    // A text box takes the click and then the typing: the numbers typed convert, and no
    // "¿ Ha tecleado bien ?" comes up.
    void textBox()
    {
        QVERIFY2(openNumerinaTool("Label9", tabulon::screens::kCoordinates), qPrintable(why));
        QVERIFY2(click(tabulon::screens::kCoordinates, "Text1"), qPrintable(why));
        QVERIFY(desktop.typeText(QStringLiteral("3")));
        QVERIFY2(click(tabulon::screens::kCoordinates, "Text2"), qPrintable(why));
        QVERIFY(desktop.typeText(QStringLiteral("4")));
        const XWindow w = desktop.window(tabulon::qs(tabulon::screens::kCoordinates));
        QVERIFY(desktop.changes(w, place(tabulon::screens::kCoordinates, "Text3"),
                                [&] { return click(tabulon::screens::kCoordinates, "Label5"); }));
        QCOMPARE(desktop.window(tabulon::qs(tabulon::screens::kCoordinatesError)), XWindow(0));
    }

    // A one-row list: the arrow scrolls and picks nothing (the reminder stays away); a click on
    // the row picks the number that shows, which is drawn. A click on the heading shows the
    // reminder.
    void listArrowAndRow()
    {
        QVERIFY2(openNumerinaTool("Label5", tabulon::screens::kPolygons), qPrintable(why));
        const XWindow w = desktop.window(tabulon::qs(tabulon::screens::kPolygons));
        const QRect list = place(tabulon::screens::kPolygons, "n");
        const QRect row = desktop.places().listRow(tabulon::qs(tabulon::screens::kPolygons), QStringLiteral("n"));
        const QPoint downArrow(list.right() - 3, list.center().y());
        QVERIFY(desktop.changes(w, row,
                                [&] { return desktop.clickIn(tabulon::qs(tabulon::screens::kPolygons), downArrow); }));
        QCOMPARE(desktop.window(tabulon::qs(tabulon::screens::kPolygonReminder)), XWindow(0));
        const QRect figure = place(tabulon::screens::kPolygons, "Line1").adjusted(-150, 0, 0, 0);
        QVERIFY(desktop.changes(
            w, figure, [&] { return desktop.clickIn(tabulon::qs(tabulon::screens::kPolygons), row.center()); }));
        QCOMPARE(desktop.window(tabulon::qs(tabulon::screens::kPolygonReminder)), XWindow(0));
        // Back up to the heading, and its click shows the reminder.
        const QPoint upArrow(list.right() - 3 - list.height() / 2, list.center().y());
        QVERIFY(desktop.changes(w, row,
                                [&] { return desktop.clickIn(tabulon::qs(tabulon::screens::kPolygons), upArrow); }));
        QVERIFY(desktop.clickIn(tabulon::qs(tabulon::screens::kPolygons), row.center()));
        QVERIFY2(waitUntil([&] { return desktop.window(tabulon::qs(tabulon::screens::kPolygonReminder)) != 0; }),
                 qPrintable(stacking()));
    }

    // A shape lets the click through to the screen, whose own click prints the time difference
    // between the two lines; a click on the screen's own area does the same.
    void shapeAndScreenArea_data()
    {
        QTest::addColumn<bool>("onShape");
        QTest::newRow("the yellow square") << true;
        QTest::newRow("the screen's own area") << false;
    }
    void shapeAndScreenArea()
    {
        QFETCH(bool, onShape);
        QVERIFY2(openNumerinaTool("Label6", tabulon::screens::kTimeDifference), qPrintable(why));
        const XWindow w = desktop.window(tabulon::qs(tabulon::screens::kTimeDifference));
        const QRect between = place(tabulon::screens::kTimeDifference, "Line1")
                                  .united(place(tabulon::screens::kTimeDifference, "Line2"));
        const QPoint at = onShape ? place(tabulon::screens::kTimeDifference, "Shape1").center() : QPoint(5, 5);
        QVERIFY(desktop.changes(w, between,
                                [&] { return desktop.clickIn(tabulon::qs(tabulon::screens::kTimeDifference), at); }));
    }
};

QTEST_MAIN(DesktopClicks)
#include "test_desktop_clicks.moc"
