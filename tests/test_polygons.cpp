// Regular polygons: the vertex tables and edges of every polygon from 3 to 15 sides, the texts of
// the coordinates, and Form15 driven from Numerina's index: the figure a click in the list draws,
// the reminder Form46 for the heading, the printing state with its page, and both ways back to
// the normal look ("Volver", and "Repetir" on Form46).
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QtTest>

#include <cmath>

#include "app_fixture.h"
#include "core/values.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "runtime/screen_kit.h"
#include "runtime/widgets.h"
#include "toolbox/polygon_vertices.h"
#include "toolbox/screens.h"

using tabulon::Control;
using tabulon::DrawOp;
using tabulon::PolygonRow;
using tabulon::polygonRows;
using tabulon::qs;
using tabulon::Screen;
using tabulon::testing::TestApp;

namespace {

// "x|y" of each row, as printed.
QStringList printedVertices(int sides)
{
    QStringList rows;
    for (const PolygonRow& row : polygonRows(sides))
        rows << qs(row.x) + '|' + qs(row.y);
    return rows;
}

// The application with Numerina's index on top and the polygon screen opened by its entry.
void openPolygons(TestApp& app)
{
    app.openNumerinaIndex();
    app.click(tabulon::screens::kNumerinaIndex, "Label5");  // "Polígonos regulares"
    QCOMPARE(app.active(), qs(tabulon::screens::kPolygons));
    app.clearEvents();
}

// Pixels of a colour inside a rectangle in twips (with `other`, pixels of any other colour).
int countColour(const QImage& image, QRgb colour, int left, int top, int width, int height, bool other = false)
{
    int n = 0;
    const QRect r = QRect(left / 15, top / 15, width / 15, height / 15).intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) != other;
    return n;
}

constexpr const char* kPrintingHides[] = {"Command1", "Command2", "Command3", "Label1"};

// The normal look: the list, "Indice", "Salir", "Imprimir" and the invitation shown, "Volver"
// hidden, the axes and their labels yellow on navy.
void verifyNormalLook(TestApp& app)
{
    const Screen& s = app.screen(tabulon::screens::kPolygons);
    QCOMPARE(s.backColor(), tabulon::kNavy);
    for (const char* name : kPrintingHides)
        QVERIFY2(app.control(tabulon::screens::kPolygons, name).visible(), name);
    QVERIFY(app.control(tabulon::screens::kPolygons, "n").visible());
    QVERIFY(!app.control(tabulon::screens::kPolygons, "Command4").visible());
    for (const char* name : {"Label2", "Label3"}) {
        QCOMPARE(app.control(tabulon::screens::kPolygons, name).foreColor(), tabulon::kYellow);
        QCOMPARE(app.control(tabulon::screens::kPolygons, name).backColor(), tabulon::kNavy);
    }
    for (const char* name : {"Line1", "Line2"})
        QCOMPARE(app.control(tabulon::screens::kPolygons, name).borderColor(), tabulon::kYellow);
}

// The printing state: white, the axes and their labels black, only "Volver" among the buttons,
// the list shown or not.
void verifyPrintingLook(TestApp& app, bool listShown)
{
    const Screen& s = app.screen(tabulon::screens::kPolygons);
    QCOMPARE(s.backColor(), tabulon::kWhite);
    for (const char* name : kPrintingHides)
        QVERIFY2(!app.control(tabulon::screens::kPolygons, name).visible(), name);
    QCOMPARE(app.control(tabulon::screens::kPolygons, "n").visible(), listShown);
    QVERIFY(app.control(tabulon::screens::kPolygons, "Command4").visible());
    for (const char* name : {"Label2", "Label3"}) {
        QCOMPARE(app.control(tabulon::screens::kPolygons, name).foreColor(), tabulon::kBlack);
        QCOMPARE(app.control(tabulon::screens::kPolygons, name).backColor(), tabulon::kWhite);
    }
    for (const char* name : {"Line1", "Line2"})
        QCOMPARE(app.control(tabulon::screens::kPolygons, name).borderColor(), tabulon::kBlack);
}

}  // namespace

class TestPolygons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void vertexTables_data();
    void vertexTables();
    void everyPolygon_data();
    void everyPolygon();
    void coordinateTexts_data();
    void coordinateTexts();

    void design();
    void clickDraws_data();
    void clickDraws();
    void keysDraw();
    void arrowsOnlyScroll();
    void figureStaysUnderTheIndex();
    void headingShowsReminder();
    void printing_data();
    void printing();
    void aPageThatGoesNowhereLeavesTheScreen_data();
    void aPageThatGoesNowhereLeavesTheScreen();
    void ways_data();
    void ways();
};

void TestPolygons::vertexTables_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<QList<int>>("rows");  // the rows compared, from 1
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("3") << 3 << QList<int>{1, 2, 3} << QStringList{"-0,500| 0,866", "-1,000| 0,000", " 0,000| 0,000"};
    QTest::newRow("4") << 4 << QList<int>{1, 2, 3, 4}
                       << QStringList{" 0,000| 1,000", "-1,000| 1,000", "-1,000| 0,000", " 0,000| 0,000"};
    QTest::newRow("5") << 5 << QList<int>{1} << QStringList{" 0,309| 0,951"};
    QTest::newRow("6") << 6 << QList<int>{1, 2, 3, 4, 5, 6}
                       << QStringList{" 0,500| 0,866", " 0,000| 1,732", "-1,000| 1,732",
                                      "-1,500| 0,866", "-1,000| 0,000", " 0,000| 0,000"};
    // Vertex 1 is one side from the origin at 2pi/N: sides of one unit up to ten sides...
    QTest::newRow("7") << 7 << QList<int>{1} << QStringList{" 0,623| 0,782"};
    QTest::newRow("8") << 8 << QList<int>{1} << QStringList{" 0,707| 0,707"};
    QTest::newRow("9") << 9 << QList<int>{1} << QStringList{" 0,766| 0,643"};
    QTest::newRow("10") << 10 << QList<int>{1} << QStringList{" 0,809| 0,588"};
    // ... and of half a unit above.
    QTest::newRow("11") << 11 << QList<int>{1} << QStringList{" 0,421| 0,270"};
    QTest::newRow("12") << 12 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
                        << QStringList{" 0,433| 0,250", " 0,683| 0,683", " 0,683| 1,183", " 0,433| 1,616",
                                       " 0,000| 1,866", "-0,500| 1,866", "-0,933| 1,616", "-1,183| 1,183",
                                       "-1,183| 0,683", "-0,933| 0,250", "-0,500| 0,000", " 0,000| 0,000"};
    QTest::newRow("13") << 13 << QList<int>{1} << QStringList{" 0,443| 0,232"};
    QTest::newRow("14") << 14 << QList<int>{1} << QStringList{" 0,450| 0,217"};
    // Built on printed values: vertex 14 is -0,498 (exactly -0,5).
    QTest::newRow("15") << 15 << QList<int>{1, 7, 14, 15}
                        << QStringList{" 0,457| 0,203", "-0,249| 2,379", "-0,498| 0,000", " 0,000| 0,000"};
}

void TestPolygons::vertexTables()
{
    QFETCH(int, sides);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, expected);

    const QStringList all = printedVertices(sides);
    QCOMPARE(all.size(), sides);
    QStringList got;
    for (int row : rows)
        got << all[row - 1];
    QCOMPARE(got, expected);
}

void TestPolygons::everyPolygon_data()
{
    QTest::addColumn<int>("sides");
    for (int n = tabulon::kPolygonMinSides; n <= tabulon::kPolygonMaxSides; ++n)
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

// Every polygon: its index texts, coordinates that never print "-0,000", the last vertex back at
// the origin, edges that follow each other, a closing edge that returns to vertex 1, the drawing
// agreeing with the table, and the figure right of the table, under the X axis and clear of the
// buttons.
void TestPolygons::everyPolygon()
{
    QFETCH(int, sides);
    const std::vector<PolygonRow> rows = polygonRows(sides);
    QCOMPARE(int(rows.size()), sides);

    for (int i = 1; i <= sides; ++i) {
        const PolygonRow& row = rows[std::size_t(i - 1)];
        // Five blanks before rows 1 .. 9, four before 10 .. 15, three after.
        QCOMPARE(qs(row.index), (i < 10 ? QStringLiteral("     %1   ") : QStringLiteral("    %1   ")).arg(i));
        for (const std::string& text : {row.x, row.y}) {
            QVERIFY2(QRegularExpression("^( |-)\\d,\\d{3}$").match(qs(text)).hasMatch(), text.c_str());
            QVERIFY2(text != "-0,000", qPrintable(QStringLiteral("row %1").arg(i)));
        }
        // The edge starts at the vertex as printed, within the rounding of three decimals; an x
        // that prints as zero by the 0.01 rule may lie up to 10 twips off.
        const double printedX = 5000 + 1000 * tabulon::parseLocaleNumber(row.x);
        const double printedY = 500 + 1000 * tabulon::parseLocaleNumber(row.y);
        QVERIFY2(std::abs(row.x1 - printedX) <= (row.x == " 0,000" ? 10 : 0.5), qPrintable(QString::number(i)));
        QVERIFY2(std::abs(row.y1 - printedY) <= 0.5, qPrintable(QString::number(i)));
        // Each edge starts where the one before ended.
        if (i > 1) {
            const PolygonRow& before = rows[std::size_t(i - 2)];
            QVERIFY2(std::abs(row.x1 - before.x2) <= 0.5 && std::abs(row.y1 - before.y2) <= 0.5,
                     qPrintable(QString::number(i)));
        }
        // Right of the table (the X axis starts at 2760), left of "Imprimir" (6120), below the X
        // axis (within the rounding of the printed values) and above the foot of the Y axis.
        for (const auto& [x, y] : {std::pair{row.x1, row.y1}, std::pair{row.x2, row.y2}}) {
            QVERIFY2(x > 2760 && x < 6120, qPrintable(QStringLiteral("row %1 x %2").arg(i).arg(x)));
            QVERIFY2(y > 499 && y < 3720, qPrintable(QStringLiteral("row %1 y %2").arg(i).arg(y)));
        }
    }
    QCOMPARE(qs(rows.back().x), QString(" 0,000"));
    QCOMPARE(qs(rows.back().y), QString(" 0,000"));
    // The closing edge leaves (within 2 twips of) the origin and ends at vertex 1.
    QVERIFY(std::abs(rows.back().x1 - 5000) <= 2 && std::abs(rows.back().y1 - 500) <= 2);
    QVERIFY2(std::abs(rows.back().x2 - rows.front().x1) <= 2 && std::abs(rows.back().y2 - rows.front().y1) <= 2,
             qPrintable(QStringLiteral("closing edge ends at %1, %2; vertex 1 at %3, %4")
                            .arg(rows.back().x2)
                            .arg(rows.back().y2)
                            .arg(rows.front().x1)
                            .arg(rows.front().y1)));
    // The first edge leaves vertex 1 at the angle 2 * 2pi/N below the X axis.
    const double angle = std::atan2(rows.front().y2 - rows.front().y1, rows.front().x2 - rows.front().x1);
    QVERIFY(std::abs(angle - 2 * 2 * tabulon::pi() / sides) < 0.01
            || std::abs(angle - 2 * 2 * tabulon::pi() / sides + 2 * tabulon::pi()) < 0.01);
}

void TestPolygons::coordinateTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    QTest::newRow("zero") << 0.0 << " 0,000"
                          << " 0,000";
    QTest::newRow("positive") << 1.5 << " 1,500"
                              << " 1,500";
    QTest::newRow("negative") << -2.25 << "-2,250"
                              << "-2,250";
    // -0.0004 rounds to zero: no "-0,000".
    QTest::newRow("negative rounding to zero") << -0.0004 << " 0,000"
                                               << " 0,000";
    // Halves away from zero: -0.0005 gives -0,001.
    QTest::newRow("negative half") << -0.0005 << " 0,000"
                                   << "-0,001";
    // 0.0095 rounds to 0,010, which is not below 0.01.
    QTest::newRow("0.0095 reads 0.01") << 0.0095 << " 0,010"
                                       << " 0,010";
    // 0,009 reads below 0.01: zero for x only.
    QTest::newRow("0.0094 x below a hundredth") << 0.0094 << " 0,000"
                                                << " 0,009";
    QTest::newRow("-0.0094 x below a hundredth") << -0.0094 << " 0,000"
                                                 << "-0,009";
    QTest::newRow("-0.01 stays") << -0.01 << "-0,010"
                                 << "-0,010";
}

void TestPolygons::coordinateTexts()
{
    QFETCH(double, value);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QCOMPARE(qs(tabulon::polygonCoordinateText(value, true)), x);
    QCOMPARE(qs(tabulon::polygonCoordinateText(value, false)), y);
}

// The list's items, nothing chosen at first, the normal look, and the title of printed pages.
void TestPolygons::design()
{
    TestApp app;
    const Screen& s = app.screen(tabulon::screens::kPolygons);
    const Control& n = app.control(tabulon::screens::kPolygons, "n");
    QStringList items;
    for (const std::string& item : n.items())
        items << qs(item);
    QCOMPARE(items, (QStringList{"Lados", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}));
    QCOMPARE(n.listIndex(), -1);
    QCOMPARE(n.height(), 255.0);
    QCOMPARE(qs(app.control(tabulon::screens::kPolygons, "Label1").caption()),
             QString("Elija el número de lados, y haga 'Click' sobre la cifra"));
    QCOMPARE(qs(app.control(tabulon::screens::kPolygons, "Command4").caption()), QString("Volver"));
    QCOMPARE(qs(s.design().title), QString("Polígonos regulares"));
    QVERIFY(s.design().font == tabulon::kSansBold);
    QVERIFY(s.surface().ops().empty());
    verifyNormalLook(app);
}

void TestPolygons::clickDraws_data()
{
    QTest::addColumn<int>("sides");
    QTest::newRow("3") << 3;
    QTest::newRow("7") << 7;
    QTest::newRow("12") << 12;
    QTest::newRow("15") << 15;
}

// A click in the list draws the N edges and the table in yellow, in the screen's font: the index
// at x = 0, "x=" with x at 600 and "  y=" with y at 1400, on rows 200 twips apart from 400.
void TestPolygons::clickDraws()
{
    QFETCH(int, sides);
    TestApp app;
    openPolygons(app);
    app.select(tabulon::screens::kPolygons, "n", -1, std::to_string(sides));

    const Screen& s = app.screen(tabulon::screens::kPolygons);
    const std::vector<PolygonRow> rows = polygonRows(sides);
    QStringList drawn, want;
    for (const DrawOp& op : s.surface().ops()) {
        QCOMPARE(op.color, tabulon::kYellow);
        if (op.kind == DrawOp::Kind::Line)
            drawn << QStringLiteral("line %1 %2 %3 %4").arg(op.x1).arg(op.y1).arg(op.x2).arg(op.y2);
        else {
            QVERIFY(s.surface().fontOf(op) == tabulon::kSansBold);
            drawn << QStringLiteral("text %1 %2 %3").arg(op.x1).arg(op.y1).arg(op.text);
        }
    }
    for (int i = 1; i <= sides; ++i) {
        const PolygonRow& row = rows[std::size_t(i - 1)];
        const double y = 200 + 200 * i;
        const double xAfter = 600 + s.surface().textWidth("x="), yAfter = 1400 + s.surface().textWidth("  y=");
        want << QStringLiteral("line %1 %2 %3 %4").arg(row.x1).arg(row.y1).arg(row.x2).arg(row.y2)
             << QStringLiteral("text 0 %1 %2").arg(y).arg(qs(row.index)) << QStringLiteral("text 600 %1 x=").arg(y)
             << QStringLiteral("text %1 %2 %3").arg(xAfter).arg(y).arg(qs(row.x))
             << QStringLiteral("text 1400 %1   y=").arg(y)
             << QStringLiteral("text %1 %2 %3").arg(yAfter).arg(y).arg(qs(row.y));
    }
    QCOMPARE(drawn, want);
    QVERIFY(app.eventsOf("failure").empty());

    // Another number replaces the figure.
    app.select(tabulon::screens::kPolygons, "n", -1, "4");
    QCOMPARE(s.surface().ops().size(), std::size_t(4 * 6));
    QString difference;
    if (sides == 7) {
        app.select(tabulon::screens::kPolygons, "n", -1, "7");
        QVERIFY2(TestApp::matchesGolden(s, "polygon_7", &difference), qPrintable(difference));
    }
}

// The arrow keys pick the next number and draw it, as a click does.
void TestPolygons::keysDraw()
{
    TestApp app;
    openPolygons(app);
    app.select(tabulon::screens::kPolygons, "n", -1, "5");
    app.key(tabulon::screens::kPolygons, Qt::Key_Down);
    QCOMPARE(qs(app.control(tabulon::screens::kPolygons, "n").text()), QString("6"));
    const Screen& s = app.screen(tabulon::screens::kPolygons);
    int lines = 0;
    for (const DrawOp& op : s.surface().ops())
        lines += op.kind == DrawOp::Kind::Line;
    QCOMPARE(lines, 6);
}

// The list's arrows scroll and pick nothing: past the heading the down arrow neither shows the
// reminder nor draws; a click on the number that shows draws it.
void TestPolygons::arrowsOnlyScroll()
{
    TestApp app;
    openPolygons(app);
    auto* view = static_cast<QListWidget*>(app.control(tabulon::screens::kPolygons, "n").widget());
    QWidget* down = view->childAt(view->width() - 3, view->height() / 2);
    QVERIFY(down);
    for (int press = 0; press < 3; ++press)
        QTest::mouseClick(down, Qt::LeftButton);
    QVERIFY(!app.isVisible(tabulon::screens::kPolygonReminder));
    QCOMPARE(app.active(), qs(tabulon::screens::kPolygons));
    QVERIFY(app.screen(tabulon::screens::kPolygons).surface().ops().empty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().center());
    QCOMPARE(qs(app.control(tabulon::screens::kPolygons, "n").text()), QString("5"));
    QVERIFY(!app.isVisible(tabulon::screens::kPolygonReminder));
    QVERIFY(!app.screen(tabulon::screens::kPolygons).surface().ops().empty());
}

// The screen has no work of its own on coming to the top: the figure and the choice stay while
// the index covers it, and are there again when its entry brings it back.
void TestPolygons::figureStaysUnderTheIndex()
{
    TestApp app;
    openPolygons(app);
    app.select(tabulon::screens::kPolygons, "n", -1, "9");
    const QString before = app.screen(tabulon::screens::kPolygons).surface().dump();
    app.click(tabulon::screens::kPolygons, "Command2");  // "Indice"
    QCOMPARE(app.active(), qs(tabulon::screens::kNumerinaIndex));
    QVERIFY(app.isVisible(tabulon::screens::kPolygons));
    app.click(tabulon::screens::kNumerinaIndex, "Label5");
    QCOMPARE(app.active(), qs(tabulon::screens::kPolygons));
    QCOMPARE(app.screen(tabulon::screens::kPolygons).surface().dump(), before);
    QCOMPARE(qs(app.control(tabulon::screens::kPolygons, "n").text()), QString("9"));
    verifyNormalLook(app);
}

// The heading clears the figure and shows the reminder; its "Repetir" brings the screen back in
// its normal look, ready for a number.
void TestPolygons::headingShowsReminder()
{
    TestApp app;
    openPolygons(app);
    app.select(tabulon::screens::kPolygons, "n", -1, "8");
    app.select(tabulon::screens::kPolygons, "n", -1, "Lados");
    QVERIFY(app.screen(tabulon::screens::kPolygons).surface().ops().empty());
    QCOMPARE(app.active(), qs(tabulon::screens::kPolygonReminder));
    QCOMPARE(qs(app.control(tabulon::screens::kPolygonReminder, "Label1").caption()),
             QString("¿ Ha elegido el número de lados y hecho 'Click' sobre él ?"));

    app.click(tabulon::screens::kPolygonReminder, "Command1");  // "Repetir"
    QCOMPARE(app.active(), qs(tabulon::screens::kPolygons));
    verifyNormalLook(app);
    app.select(tabulon::screens::kPolygons, "n", -1, "5");
    QCOMPARE(app.screen(tabulon::screens::kPolygons).surface().ops().size(), std::size_t(5 * 6));
}

void TestPolygons::printing_data()
{
    QTest::addColumn<QString>("chosen");  // empty: nothing chosen
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QString>("restoredBy");  // "Volver" or "Repetir"

    QTest::newRow("12 sides, Volver") << "12" << true << "Volver";
    QTest::newRow("nothing chosen, Repetir") << "" << false << "Repetir";
    QTest::newRow("heading chosen, Repetir") << "Lados" << false << "Repetir";
}

// "Imprimir": the screen turns into its page and, with a number chosen, prints it; "Volver" or
// Form46's "Repetir" gives back the normal look on an empty navy screen.
void TestPolygons::printing()
{
    QFETCH(QString, chosen);
    QFETCH(bool, printed);
    QFETCH(QString, restoredBy);

    QTemporaryDir pages;
    TestApp app;
    app.services.setPrinterDirectory(pages.path());
    openPolygons(app);
    if (!chosen.isEmpty())
        app.select(tabulon::screens::kPolygons, "n", -1, chosen.toStdString());
    if (chosen == "Lados")
        app.click(tabulon::screens::kPolygonReminder, "Command1");  // the heading's reminder, answered
    QCOMPARE(app.active(), qs(tabulon::screens::kPolygons));
    app.clearEvents();

    app.click(tabulon::screens::kPolygons, "Command3");  // "Imprimir"
    Screen& s = app.screen(tabulon::screens::kPolygons);
    verifyPrintingLook(app, !printed);
    const auto prints = app.eventsOf("print");
    QCOMPARE(prints.size(), std::size_t(printed ? 1 : 0));
    if (printed) {
        QCOMPARE(app.active(), qs(tabulon::screens::kPolygons));
        QString difference;
        QVERIFY2(TestApp::matchesGolden(s, "polygon_12_page", &difference), qPrintable(difference));
        for (const DrawOp& op : s.surface().ops())
            QCOMPARE(op.color, tabulon::kBlack);
        QCOMPARE(s.surface().ops().size(), std::size_t(12 * 6));

        // The page: 7245 x 3915 twips; no yellow, navy or cyan; the table, the axes and the
        // figure in black; nothing where the list and the buttons stand.
        const QImage page(prints[0].value("file").toString());
        QCOMPARE(page.size(), QSize(483, 261));
        for (QRgb colour : {0xFFFF00u, 0x000080u, 0x00FFFFu})
            QCOMPARE(countColour(page, colour, 0, 0, 7245, 3915), 0);
        QVERIFY(countColour(page, 0x000000, 0, 400, 2400, 2400) > 500);  // the table
        QVERIFY(countColour(page, 0x000000, 2760, 450, 3400, 60) > 300);  // the X axis
        QVERIFY(countColour(page, 0x000000, 3800, 600, 2000, 1900) > 100);  // the figure
        QCOMPARE(countColour(page, 0xFFFFFF, 240, 75, 855, 255, true), 0);  // the list's place
        QCOMPARE(countColour(page, 0xFFFFFF, 255, 3480, 2055, 375, true), 0);  // "Volver" came after
        QCOMPARE(countColour(page, 0xFFFFFF, 6120, 3480, 975, 375, true), 0);  // "Imprimir"
        // The screen shows the page, with "Volver" added.
        QCOMPARE(s.window()->image().copy(0, 0, 483, 225), page.copy(0, 0, 483, 225));
    } else {
        // The reminder over the screen in its printing colours.
        QCOMPARE(app.active(), qs(tabulon::screens::kPolygonReminder));
        QVERIFY(s.surface().ops().empty());
    }

    if (restoredBy == "Volver")
        app.click(tabulon::screens::kPolygons, "Command4");
    else
        app.click(tabulon::screens::kPolygonReminder, "Command1");
    QCOMPARE(app.active(), qs(tabulon::screens::kPolygons));
    verifyNormalLook(app);
    QVERIFY(s.surface().ops().empty());  // the navy background erased the figure
    QCOMPARE(app.eventsOf("print").size(), std::size_t(printed ? 1 : 0));

    // Drawing again is yellow, whatever colour the printing left.
    app.select(tabulon::screens::kPolygons, "n", -1, "6");
    for (const DrawOp& op : s.surface().ops())
        QCOMPARE(op.color, tabulon::kYellow);
    // The next page goes the same way.
    app.click(tabulon::screens::kPolygons, "Command3");
    verifyPrintingLook(app, false);
    app.click(tabulon::screens::kPolygons, "Command4");
    verifyNormalLook(app);
}

void TestPolygons::aPageThatGoesNowhereLeavesTheScreen_data()
{
    QTest::addColumn<bool>("figureShown");
    QTest::newRow("figure shown") << true;
    QTest::newRow("figure erased by Volver") << false;
}

// A page that can be neither printed nor kept: the screen stays in its normal look, with the
// figure it showed (or none).
void TestPolygons::aPageThatGoesNowhereLeavesTheScreen()
{
    QFETCH(bool, figureShown);
    QTemporaryDir scratch;
    QFile blocker(scratch.filePath("occupied"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QTemporaryDir pages;
    TestApp app;
    app.services.setPrinterDirectory(pages.path());
    openPolygons(app);
    app.select(tabulon::screens::kPolygons, "n", -1, "7");
    if (!figureShown) {
        app.click(tabulon::screens::kPolygons, "Command3");  // a page printed
        app.click(tabulon::screens::kPolygons, "Command4");  // "Volver" erases the figure
    }
    const QString before = app.screen(tabulon::screens::kPolygons).surface().dump();
    QCOMPARE(before.isEmpty(), !figureShown);
    app.services.setPrinterDirectory(scratch.filePath("occupied/pages"));  // under a file: nothing can go there

    app.click(tabulon::screens::kPolygons, "Command3");
    QCOMPARE(app.eventsOf("print").size(), std::size_t(figureShown ? 1 : 2));
    verifyNormalLook(app);
    QCOMPARE(app.screen(tabulon::screens::kPolygons).surface().dump(), before);
    QCOMPARE(app.active(), qs(tabulon::screens::kPolygons));
}

void TestPolygons::ways_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<tabulon::ScreenName>("active");  // empty: the application ended
    QTest::newRow("Indice") << "Command2" << tabulon::screens::kNumerinaIndex;
    QTest::newRow("Salir") << "Command1" << tabulon::ScreenName();
}

// "Indice" shows the index over the screen, which stays loaded beneath; "Salir" ends.
void TestPolygons::ways()
{
    QFETCH(QString, control);
    QFETCH(tabulon::ScreenName, active);
    TestApp app;
    openPolygons(app);
    app.click(tabulon::screens::kPolygons, control.toStdString());
    if (active.empty()) {
        QVERIFY(app.runtime.ended());
        QCOMPARE(app.trail(), QStringList{"end"});
        return;
    }
    QCOMPARE(app.active(), qs(active));
    QVERIFY(app.isVisible(tabulon::screens::kPolygons));
}

QTEST_MAIN(TestPolygons)
#include "test_polygons.moc"
