// A screen's results as plain text in reading order, and the ways a user copies them: Ctrl+C
// on the screen and its accessible action.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include "app_fixture.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "runtime/results_text.h"
#include "runtime/widgets.h"
#include "toolbox/screens.h"

using namespace tabulon;
using tabulon::testing::TestApp;

namespace {

// clang-format off
constexpr ControlDesign kControls[] = {
    label("Heading", "Resultados", 150, 100, 1500, 255),  // as designed: no result
    label("Left", "", 150, 600, 1500, 255),
    label("Right", "", 3000, 600, 1500, 255),
    label("Hidden", "", 150, 1500, 1500, 255).invisible(),
    textBox("Box", "", 3000, 1500, 1500, 285),
    button("Go", "Ir", 150, 2100, 1215, 375),
};
// clang-format on

constexpr ScreenDesign kResults{.name = ScreenName("Results"), .width = 6000, .height = 3000, .controls = kControls};

struct Harness {
    Harness() : runtime(services)
    {
        runtime.add(kResults);
        runtime.start(kResults.name);
    }
    Screen& screen() { return runtime.screen(kResults.name); }
    ScriptedServices services;
    Runtime runtime;
};

QString clipboard() { return QGuiApplication::clipboard()->text(); }

// Ctrl+C as a user's keyboard gives it, to the widget with the focus (the window when none has).
void ctrlC(Screen& s)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : s.window(), Qt::Key_C, Qt::ControlModifier);
}

}  // namespace

class TestResultsText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(*qApp); }
    void init() { QGuiApplication::clipboard()->clear(); }

    // Printed lines, labels the program wrote and text boxes, row by row from the top, pieces
    // of a row apart from each other by a tab; the design's own captions, hidden labels and
    // buttons stay out.
    void readingOrder()
    {
        Harness h;
        Screen& s = h.screen();
        s.control("Right").setCaption("derecha");
        s.control("Left").setCaption("  izquierda ");
        s.control("Hidden").setCaption("oculta");
        s.control("Box").setText("12,5");
        s.printAt(150, 1200, {"x=", 7, "y=", -2.5});  // between the labels and the box
        s.printAt(150, 1500, {"Total"});  // the row of the box
        s.printAt(150, 300, {"primero"});  // printed last, read first
        QCOMPARE(resultsText(s), QString("primero\nizquierda\tderecha\nx= 7 y=-2,5\nTotal\t12,5\n"));
    }

    // A screen with no result copies nothing but an empty text.
    void nothingToCopy()
    {
        Harness h;
        QCOMPARE(resultsText(h.screen()), QString());
    }

    // The tools' results as the user sees them: the vertex table of a polygon, row by row.
    void vertexTable()
    {
        TestApp app;
        app.start();
        app.click(screens::kStart, "Label18");
        app.click(screens::kStart, "Label4");
        app.click(screens::kNumerinaCover, "Command2");
        app.click(screens::kNumerinaIndex, "Label5");
        app.select(screens::kPolygons, "n", -1, "5");
        const QStringList rows = resultsText(app.screen(screens::kPolygons)).split('\n', Qt::SkipEmptyParts);
        QStringList vertices;
        for (const QString& row : rows)
            if (row.contains("x="))
                vertices << row;
        QCOMPARE(vertices.size(), 5);
        for (int i = 0; i < 5; ++i)
            QVERIFY2(QRegularExpression(QStringLiteral("^%1\tx=[ -]\\d,\\d{3}\ty=[ -]\\d,\\d{3}$").arg(i + 1))
                         .match(vertices[i])
                         .hasMatch(),
                     qPrintable(vertices[i]));
    }

    // Ctrl+C anywhere on the screen puts the results on the clipboard, also with a button
    // focused or in a text box with nothing selected; a text box with a selection copies it. The key goes where a
    // user's does: to the window's shortcuts first, then to the widget with the focus.
    void ctrlCCopies()
    {
        Harness h;
        Screen& s = h.screen();
        // A key reaches the active window.
        s.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        s.control("Left").setCaption("uno");
        s.printAt(150, 300, {"dos"});
        s.control("Box").widget()->setFocus();
        ctrlC(s);
        QCOMPARE(clipboard(), QString("dos\nuno\n"));

        QGuiApplication::clipboard()->clear();
        s.control("Go").widget()->setFocus();
        ctrlC(s);
        QCOMPARE(clipboard(), QString("dos\nuno\n"));

        s.control("Box").setText("abc");
        typeInto(s.control("Box"), "texto");
        static_cast<QLineEdit*>(s.control("Box").widget())->setSelection(0, 3);
        ctrlC(s);
        QCOMPARE(clipboard(), QString("tex"));
    }

    // A screen that shows no result copies nothing: what the user copied before stays, by the
    // key and by the screen reader's action alike.
    void nothingToCopyKeepsTheClipboard()
    {
        Harness h;
        Screen& s = h.screen();
        s.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QGuiApplication::clipboard()->setText(QStringLiteral("copiado antes"));
        s.control("Go").widget()->setFocus();
        ctrlC(s);
        QCOMPARE(clipboard(), QStringLiteral("copiado antes"));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(s.window());
        QVERIFY(window && window->actionInterface());
        window->actionInterface()->doAction("Copiar resultados");
        QCOMPARE(clipboard(), QStringLiteral("copiado antes"));
    }

    // A screen reader offers the same among the window's actions.
    void accessibleAction()
    {
        Harness h;
        Screen& s = h.screen();
        s.control("Left").setCaption("uno");
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(s.window());
        QVERIFY(window && window->actionInterface());
        QVERIFY(window->actionInterface()->actionNames().contains("Copiar resultados"));
        window->actionInterface()->doAction("Copiar resultados");
        QCOMPARE(clipboard(), QString("uno\n"));
    }
};

QTEST_MAIN(TestResultsText)
#include "test_results_text.moc"
