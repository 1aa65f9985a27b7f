// How the controls look, at 1x and at 2x: even borders of whole pixels, the check boxes' own
// colour, line breaks where the designs' runs of blanks put them, centred labels that stay
// centred, and one-row lists a user can work with the wheel and the arrows.
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "app_fixture.h"
#include "calendar/screens.h"
#include "runtime/application.h"
#include "runtime/widgets.h"

using namespace tabulon;
using tabulon::testing::TestApp;

namespace {

constexpr std::string_view kItems[] = {"Grados", "1", "2", "3"};

// clang-format off
constexpr ControlDesign kControls[] = {
    label("Framed", "Hola", 150, 150, 1500, 300).border().back(kWhite),
    button("Go", "Ir", 150, 750, 1215, 375),
    checkBox("Check", {}, 150, 1350, 210, 195).back(0x0000C0),
    listBox("One", 150, 1800, 1455, 255).list(kItems),
};
// clang-format on

constexpr ScreenDesign kLook{
    .name = ScreenName("Look"), .width = 3000, .height = 2400, .backColor = kNavy, .controls = kControls};

struct Harness {
    Harness() : runtime(services)
    {
        runtime.add(kLook);
        runtime.start(kLook.name);
    }
    Screen& screen() { return runtime.screen(kLook.name); }
    ScriptedServices services;
    Runtime runtime;
};

QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// The device-pixel run of `colour` from (x, y) stepping by (dx, dy).
int run(const QImage& img, int x, int y, int dx, int dy, QRgb colour)
{
    int n = 0;
    while (x >= 0 && y >= 0 && x < img.width() && y < img.height() && rgb(img, x, y) == colour) {
        ++n;
        x += dx;
        y += dy;
    }
    return n;
}

}  // namespace

class TestLook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(*qApp); }

    // A bordered label and a button at scale 1 and 2: the black border is one pixel on every
    // side, whole device pixels, with nothing of the control outside it.
    void bordersAreEvenAtEveryScale_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("scale");
        for (const char* name : {"Framed", "Go"})
            for (int scale : {1, 2})
                QTest::addRow("%s at %dx", name, scale) << name << scale;
    }
    void bordersAreEvenAtEveryScale()
    {
        QFETCH(QString, control);
        QFETCH(int, scale);
        Harness h;
        const QImage img = h.screen().window()->image(scale);
        const QRect r = h.screen().control(control.toStdString()).widget()->geometry();
        const int left = r.left() * scale, top = r.top() * scale;
        const int right = (r.right() + 1) * scale - 1, bottom = (r.bottom() + 1) * scale - 1;
        const int midX = (left + right) / 2, midY = (top + bottom) / 2;
        QCOMPARE(run(img, midX, top, 0, 1, 0x000000), scale);
        QCOMPARE(run(img, midX, bottom, 0, -1, 0x000000), scale);
        QCOMPARE(run(img, left, midY, 1, 0, 0x000000), scale);
        QCOMPARE(run(img, right, midY, -1, 0, 0x000000), scale);
        // Outside the border: the screen's navy, on all four sides.
        QCOMPARE(rgb(img, midX, top - 1), QRgb(kNavy));
        QCOMPARE(rgb(img, midX, bottom + 1), QRgb(kNavy));
        QCOMPARE(rgb(img, left - 1, midY), QRgb(kNavy));
        QCOMPARE(rgb(img, right + 1, midY), QRgb(kNavy));
    }

    // The covers' check box: a white box on the control's own blue, no other strip beside it.
    void checkBoxShowsItsColour()
    {
        Harness h;
        const QImage img = h.screen().window()->image(2);
        const QRect r = h.screen().control("Check").widget()->geometry();
        QCOMPARE(rgb(img, (r.left() + 6) * 2, (r.top() + 6) * 2), QRgb(kWhite));  // inside the box
        QCOMPARE(rgb(img, r.right() * 2 + 1, (r.top() + 6) * 2), QRgb(0x0000C0));  // beside it
    }

    void runsOfBlanksBreakLines_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a run of five blanks") << "700 números     EL LÍMITE"
                                              << "700 números\nEL LÍMITE";
        QTest::newRow("three blanks") << "Mié = 3,   Jue = 4"
                                      << "Mié = 3,\nJue = 4";
        QTest::newRow("two blanks stay") << "día, mes y año  de la"
                                         << "día, mes y año  de la";
    }
    void runsOfBlanksBreakLines()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(captionWithBreaks(caption), shown);
    }

    // An auto-sized centred label keeps the middle the design gave it, whatever the face's width.
    void centredAutoSizedLabelStaysCentred()
    {
        TestApp app;
        const Control& title = app.control(screens::kWeekday, "Label6");
        const ControlDesign& d = title.design();
        QVERIFY(std::abs(title.width() - d.width) > 15);  // the stand-in face is not the design's
        QVERIFY(std::abs(title.left() + title.width() / 2 - (d.left + d.width / 2.0)) <= 7.5);
    }

    // A list one row high: two arrows as tall as the row, and the wheel. They scroll the row
    // that shows and pick nothing; a click on the row that shows picks it.
    void oneRowListScrollsWithArrowsAndWheel()
    {
        Harness h;
        Control& list = h.screen().control("One");
        auto* view = static_cast<QListWidget*>(list.widget());
        QCOMPARE(view->verticalScrollBar()->isVisible(), false);
        QWidget* up = view->childAt(view->width() - 14, view->height() / 2);
        QWidget* down = view->childAt(view->width() - 3, view->height() / 2);
        QVERIFY(up && down && up != down);
        QVERIFY(down->height() >= view->height() - 4);
        const auto showing = [view] { return view->indexAt(QPoint(1, 1)).row(); };
        QCOMPARE(showing(), 0);
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(showing(), 1);
        QTest::mouseClick(down, Qt::LeftButton);
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(showing(), 1);
        QTest::mouseClick(up, Qt::LeftButton);
        QTest::mouseClick(up, Qt::LeftButton);  // the first row stays
        QCOMPARE(showing(), 0);
        const QPointF middle(view->width() / 4.0, view->height() / 2.0);
        QWheelEvent wheel(middle, view->mapToGlobal(middle), {}, QPoint(0, -360), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        QCOMPARE(showing(), 3);
        QCOMPARE(list.text(), std::string());
        QCOMPARE(list.listIndex(), -1);
        // The click on the row picks what shows.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().center());
        QCOMPARE(list.text(), std::string("3"));
        QCOMPARE(showing(), 3);
    }
};

QTEST_MAIN(TestLook)
#include "test_look.moc"
