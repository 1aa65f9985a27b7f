// The hour-line value screens Form32 (horizontal) and Form35 (vertical) in the whole application:
// their lists and texts, "Solución" printing at its places in the screen's font, the clearing
// on activation, the printing sequence with its page, and the ways out.
#include <QFile>
#include <QImage>
#include <QtTest>

#include <map>

#include "app_fixture.h"
#include "names/sundials.h"
#include "runtime/application.h"
#include "runtime/widgets.h"
#include "sundials/screens.h"

using tabulon::Control;
using tabulon::DrawOp;
using tabulon::qs;
using tabulon::Screen;
using tabulon::testing::TestApp;

namespace {

// The application with the sundial index and the value screen on top, as "Valores H" or
// "Valores V" leaves them.
void openValues(TestApp& app, tabulon::ScreenName screen)
{
    app.start();
    app.open(tabulon::screens::kSundialCover);
    app.open(tabulon::screens::kSundialIndex);
    app.click(tabulon::screens::kSundialIndex, screen == tabulon::screens::kHorizontalValues ? "Command1" : "Command2");
    QCOMPARE(app.active(), qs(screen));
    app.clearEvents();
}

// The four lists, in the order of a choice: latitude degrees and minutes, declination degrees
// and minutes. An empty text leaves the list alone.
void choose(TestApp& app, tabulon::ScreenName screen, const QStringList& items)
{
    const std::pair<const char*, int> lists[] = {{"gg", 0}, {"mm", 0}, {"gg", 1}, {"mm", 1}};
    for (int i = 0; i < 4; ++i)
        if (!items[i].isEmpty())
            app.select(screen, lists[i].first, lists[i].second, items[i].toStdString());
}

// The printed lines: the texts drawn at one y, glued in the order of x, keyed by y.
std::map<double, QString> printedLines(const Screen& s)
{
    std::map<double, std::vector<const DrawOp*>> byY;
    for (const DrawOp& op : s.surface().ops())
        if (op.kind == DrawOp::Kind::Text)
            byY[op.y1].push_back(&op);
    std::map<double, QString> lines;
    for (auto& [y, ops] : byY) {
        std::sort(ops.begin(), ops.end(), [](const DrawOp* a, const DrawOp* b) { return a->x1 < b->x1; });
        for (const DrawOp* op : ops)
            lines[y] += op->text;
    }
    return lines;
}

// Pixels of a colour (or, with `other`, of any other colour) inside a rectangle in twips.
int countColour(const QImage& image, QRgb colour, int left, int top, int width, int height, bool other = false)
{
    int n = 0;
    const QRect r = QRect(left / 15, top / 15, width / 15, height / 15).intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) != other;
    return n;
}
int countOther(const QImage& image, QRgb colour, int left, int top, int width, int height)
{
    return countColour(image, colour, left, top, width, height, true);
}

// Whether the twelve controls that printing hides are all shown (true) or all hidden (false).
bool controlsShown(TestApp& app, tabulon::ScreenName screen, bool shown)
{
    for (const char* name : {"Command1", "Command2", "Command3", "Label1", "Label2", "Label3", "Label4", "Label5"})
        if (app.control(screen, name).visible() != shown)
            return false;
    for (int i = 0; i < 2; ++i)
        if (app.control(screen, "gg", i).visible() != shown || app.control(screen, "mm", i).visible() != shown)
            return false;
    return true;
}

// The screen's image as a page shows it: without the focus mark, which only the window shows.
QImage imageWithoutFocusMark(tabulon::Screen& screen)
{
    if (QWidget* f = screen.window()->focusWidget())
        f->clearFocus();
    return screen.window()->image();
}

}  // namespace

class TestHourLineValues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void design_data();
    void design();
    void lists_data();
    void lists();
    void solution_data();
    void solution();
    void secondSolutionReplaces();
    void activationClearsValuesKeepsChoices_data();
    void activationClearsValuesKeepsChoices();
    void printing_data();
    void printing();
    void backgroundClickPrintsAsItStands();
    void aPageThatGoesNowhereLeavesTheScreen();
    void ways_data();
    void ways();
};

void TestHourLineValues::design_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("title");

    QTest::newRow(tabulon::screens::kHorizontalValues)
        << tabulon::screens::kHorizontalValues
        << "En la página de Gráfico H (relojes horizontales) , se explica cómo debe interpretar "
           "estos datos."
        << "Gráfico H"
        << "Valores reloj horizontal";
    QTest::newRow(tabulon::screens::kVerticalValues)
        << tabulon::screens::kVerticalValues
        << "En la página de Gráfico V (relojes verticales) , se explica cómo debe interpretar "
           "estos datos."
        << "Gráfico V"
        << "Valores reloj vertical";
}

// Texts of the screen, and the title that names its printed pages.
void TestHourLineValues::design()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, label1);
    QFETCH(QString, chart);
    QFETCH(QString, title);

    TestApp app;
    const Screen& s = app.screen(screen);
    QCOMPARE(qs(s.design().title), title);
    QCOMPARE(qs(app.control(screen, "Label1").caption()), label1);
    QCOMPARE(qs(app.control(screen, "Command1").caption()), chart);
    QCOMPARE(qs(app.control(screen, "Command2").caption()), QString("Portada "));
    QCOMPARE(qs(app.control(screen, "Command3").caption()), QString("Salir"));
    QCOMPARE(qs(app.control(screen, "Label4").caption()), QString("Solución"));
    QCOMPARE(qs(app.control(screen, "Label5").caption()), QString("Imprimir"));
    QCOMPARE(qs(app.control(screen, "Label6").caption()), QString("Volver"));
    QVERIFY(!app.control(screen, "Label6").visible());

    const QString help = qs(app.control(screen, "Label2").caption());
    QVERIFY(help.startsWith("Se da la cotangente cuando la tangente \"se sale del papel\". Si quiere un reloj "
                            "cuadrado, utilice los valores mitad de las cotangentes (los de la derecha)."));
    QVERIFY(help.contains("según el tamaño que desee.Si quiere un reloj de 40 x 40 cmts multiplique"));
    QVERIFY(help.endsWith("tendrá en cmts los puntos a los que van a parar los trazos horarios."));
    QCOMPARE(qs(app.control(screen, "Label3").caption()),
             QString("Si el reloj no va a ser cuadrado, considere los valores como funciones trigonométricas, que "
                     "es lo que son."));

    // The screen's font prints the values, black on white.
    QCOMPARE(qs(s.design().font.face), QString("Courier New"));
    QCOMPARE(s.design().font.points, 9.75);
    QVERIFY(s.design().font.bold());
    QCOMPARE(s.backColor(), tabulon::kWhite);
    QCOMPARE(s.foreColor(), tabulon::kBlack);
}

void TestHourLineValues::lists_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("last");

    for (const tabulon::ScreenName screen : {tabulon::screens::kHorizontalValues, tabulon::screens::kVerticalValues}) {
        const auto row = [screen](const char* list, int index, const char* heading, int count, const char* last) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2(%3)").arg(qs(screen), list).arg(index)))
                << screen << QString(list) << index << QString(heading) << count << QString(last);
        };
        row("gg", 0, "Grados latitud", 179, "-89");
        row("mm", 0, "Minutos latitud", 119, "-59");
        row("gg", 1, "Grados declin.", 71, "-35");
        row("mm", 1, "Minutos declin.", 119, "-59");
    }
}

// Heading first, then 1 .. n and -1 .. -n; nothing selected at first.
void TestHourLineValues::lists()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(QString, heading);
    QFETCH(int, count);
    QFETCH(QString, last);

    TestApp app;
    const Control& c = app.control(screen, list.toStdString(), index);
    QCOMPARE(int(c.items().size()), count);
    QCOMPARE(qs(c.items().front()), heading);
    QCOMPARE(qs(c.items()[1]), QString("1"));
    QCOMPARE(qs(c.items().back()), last);
    QVERIFY(std::find(c.items().begin(), c.items().end(), "0") == c.items().end());
    QCOMPARE(c.listIndex(), -1);
    QCOMPARE(c.height(), 255.0);
}

void TestHourLineValues::solution_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("horizontal: 40, declination -20")
        << tabulon::screens::kHorizontalValues << QStringList{"40", "", "-20", ""}
        << QStringList{
               "TgT =  0,1705",         "TgT =  0,3402",        "CgT =  1,8695 0,9348", "CgT =  1,2516 0,6258",
               "CgT =  0,7993 0,3997",  "CgT =  0,4076 0,2038", "CgT =  0,0159 0,0079", "CgT = -0,4364-0,2182",
               "CgT = -1,0543-0,5271",  "TgT = -0,4707",        "TgT = -0,1981",        "TgS =  0,2870(Subestilar)",
               "TgI =  0,7579(Indice)",
           };
    QTest::newRow("vertical: 40, declination -20")
        << tabulon::screens::kVerticalValues << QStringList{"40", "", "-20", ""}
        << QStringList{
               "TgT =  0,2055",         "TgT =  0,4147",        "CgT =  1,5137 0,7568", "CgT =  0,9952 0,4976",
               "CgT =  0,6157 0,3078",  "CgT =  0,2870 0,1435", "CgT = -0,0417-0,0208", "CgT = -0,4212-0,2106",
               "CgT = -0,9397-0,4698",  "CgT = -1,8377-0,9188", "TgT = -0,2330",        "TgS =  0,4076(Subestilar)",
               "TgI =  1,0370(Indice)",
           };
    // Nothing chosen: the colatitude 90 and the index square to the wall; the rest as usual.
    QTest::newRow("vertical: nothing chosen") << tabulon::screens::kVerticalValues << QStringList{"", "", "", ""}
                                              << QStringList{
                                                     "TgT =  0,2679",
                                                     "CgT =  1,7321 0,8660",
                                                     "CgT =  1,0000 0,5000",
                                                     "CgT =  0,5774 0,2887",
                                                     "CgT =  0,2679 0,1340",
                                                     "CgT =  0,0000 0,0000",
                                                     "CgT = -0,2679-0,1340",
                                                     "CgT = -0,5774-0,2887",
                                                     "CgT = -1,0000-0,5000",
                                                     "CgT = -1,7321-0,8660",
                                                     "TgT = -0,2679",
                                                     "TgS =  0,0000(Subestilar)",
                                                     "TgI =  infinita (Indice perpendicular a la pared)",
                                                 };
    QTest::newRow("vertical: equator, declination 10")
        << tabulon::screens::kVerticalValues << QStringList{"", "", "10", ""}
        << QStringList{
               "TgT =  0,2721",         "CgT =  1,7057 0,8529", "CgT =  0,9848 0,4924", "CgT =  0,5686 0,2843",
               "CgT =  0,2639 0,1319",  "CgT =  0,0000 0,0000", "CgT = -0,2639-0,1319", "CgT = -0,5686-0,2843",
               "CgT = -0,9848-0,4924",  "CgT = -1,7057-0,8529", "TgT = -0,2721",        "TgS =  infinita (Subest.)",
               "TgI =  5,6713(Indice)",  // tan 80
           };
    // Headings chosen explicitly read 0 as well.
    QTest::newRow("horizontal: 40 30, headings chosen")
        << tabulon::screens::kHorizontalValues << QStringList{"40", "30", "Grados declin.", "Minutos declin."}
        << QStringList{"TgT =  0,1740",        "TgT =  0,3750",        "CgT =  1,5398 0,7699",
                       "CgT =  0,8890 0,4445", "CgT =  0,4126 0,2063", "CgT =  0,0000 0,0000",
                       "CgT = -0,4126-0,2063", "CgT = -0,8890-0,4445", "CgT = -1,5398-0,7699",
                       "TgT = -0,3750",        "TgT = -0,1740",        "TgS =  0,0000(Subestilar)",
                       "TgI =  0,8541(Indice)"};
}

// A user's choice and "Solución": thirteen lines at x = 200 and y = 800, 1100 .. 3800, 4100,
// 4400, in the screen's font and black, the commas of the eleven hour lines in one column.
void TestHourLineValues::solution()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QStringList, choice);
    QFETCH(QStringList, expected);

    TestApp app;
    openValues(app, screen);
    choose(app, screen, choice);
    app.click(screen, "Label4");

    const Screen& s = app.screen(screen);
    const auto lines = printedLines(s);
    QList<double> ys;
    QStringList texts;
    for (const auto& [y, text] : lines) {
        ys << y;
        texts << text;
    }
    QCOMPARE(ys, (QList<double>{800, 1100, 1400, 1700, 2000, 2300, 2600, 2900, 3200, 3500, 3800, 4100, 4400}));
    QCOMPARE(texts, expected);

    std::map<double, double> valueX;  // the x of the value item that follows "TgT = " or "CgT = "
    for (const DrawOp& op : s.surface().ops()) {
        QVERIFY(op.kind == DrawOp::Kind::Text);
        QCOMPARE(op.color, tabulon::kBlack);
        QVERIFY(s.surface().fontOf(op) == s.design().font);
        if (op.text.startsWith("TgT") || op.text.startsWith("CgT") || op.text.startsWith("TgS")
            || op.text.startsWith("TgI"))
            QCOMPARE(op.x1, 200.0);
        else if (op.y1 <= 3800 && !valueX.contains(op.y1))
            valueX[op.y1] = op.x1;
    }
    // Lines beside the texts on the right end before them, and so are seen whole.
    for (const auto& [y, text] : lines)
        if (y < 4290)
            QVERIFY2(200 + s.surface().textWidth(text) <= 3240, qPrintable(text));
    QCOMPARE(int(valueX.size()), 11);
    for (const auto& [y, x] : valueX)
        QCOMPARE(x, valueX.begin()->second);
    QCOMPARE(app.eventsOf("failure").size(), std::size_t(0));
}

// A second "Solución" replaces the first output entirely.
void TestHourLineValues::secondSolutionReplaces()
{
    TestApp app;
    openValues(app, tabulon::screens::kHorizontalValues);
    choose(app, tabulon::screens::kHorizontalValues, {"40", "", "-20", ""});
    app.click(tabulon::screens::kHorizontalValues, "Label4");
    const std::size_t once = app.screen(tabulon::screens::kHorizontalValues).surface().ops().size();
    app.click(tabulon::screens::kHorizontalValues, "Label4");
    QCOMPARE(app.screen(tabulon::screens::kHorizontalValues).surface().ops().size(), once);

    choose(app, tabulon::screens::kHorizontalValues, {"-40", "", "Grados declin.", ""});
    app.click(tabulon::screens::kHorizontalValues, "Label4");
    const auto lines = printedLines(app.screen(tabulon::screens::kHorizontalValues));
    QCOMPARE(lines.size(), std::size_t(13));
    QCOMPARE(lines.at(800), QString("TgT = -0,1722"));
    QCOMPARE(lines.at(4400), QString("TgI = -0,8391(Indice)"));
}

void TestHourLineValues::activationClearsValuesKeepsChoices_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<bool>("printing");
    QTest::newRow(tabulon::screens::kHorizontalValues) << tabulon::screens::kHorizontalValues << false;
    QTest::newRow(tabulon::screens::kVerticalValues) << tabulon::screens::kVerticalValues << false;
    QTest::newRow("horizontal in its printing state") << tabulon::screens::kHorizontalValues << true;
}

// Leaving for the cover and coming back from the index: the result area is empty, the lists
// keep their choices. The printing state outlasts the activation.
void TestHourLineValues::activationClearsValuesKeepsChoices()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(bool, printing);

    TestApp app;
    openValues(app, screen);
    choose(app, screen, {"40", "30", "-20", "-30"});
    app.click(screen, "Label4");
    QVERIFY(!app.screen(screen).surface().ops().empty());
    if (printing)
        app.click(screen, "Label5");

    if (printing) {
        app.open(tabulon::screens::kSundialCover);
    } else {
        app.click(screen, "Command2");  // "Portada "
        QCOMPARE(app.active(), qs(tabulon::screens::kSundialCover));
    }
    app.click(tabulon::screens::kSundialCover, "Command3");  // "Ejecutar"
    app.click(tabulon::screens::kSundialIndex, screen == tabulon::screens::kHorizontalValues ? "Command1" : "Command2");
    QCOMPARE(app.active(), qs(screen));

    QVERIFY(app.screen(screen).surface().ops().empty());
    QCOMPARE(qs(app.control(screen, "gg", 0).text()), QString("40"));
    QCOMPARE(qs(app.control(screen, "mm", 0).text()), QString("30"));
    QCOMPARE(qs(app.control(screen, "gg", 1).text()), QString("-20"));
    QCOMPARE(qs(app.control(screen, "mm", 1).text()), QString("-30"));
    QVERIFY(controlsShown(app, screen, !printing));
    QCOMPARE(app.control(screen, "Label6").visible(), printing);

    app.click(screen, "Label4");
    QVERIFY(!app.screen(screen).surface().ops().empty());
}

void TestHourLineValues::printing_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::newRow(tabulon::screens::kHorizontalValues) << tabulon::screens::kHorizontalValues;
    QTest::newRow(tabulon::screens::kVerticalValues) << tabulon::screens::kVerticalValues;
}

// "Imprimir": one page with the values alone on white, then "Volver" in the place of
// "Solución"; "Volver" brings the twelve controls back.
void TestHourLineValues::printing()
{
    QFETCH(tabulon::ScreenName, screen);
    QTemporaryDir pages;
    TestApp app;
    app.services.setPrinterDirectory(pages.path());
    openValues(app, screen);
    choose(app, screen, {"40", "", "-20", ""});
    app.click(screen, "Label4");
    const std::size_t printed = app.screen(screen).surface().ops().size();

    app.click(screen, "Label5");
    const auto prints = app.eventsOf("print");
    QCOMPARE(prints.size(), std::size_t(1));
    QCOMPARE(prints[0].value("screen").toString(), qs(screen));
    const QImage page(prints[0].value("file").toString());
    QCOMPARE(page.size(), QSize(483, 347));  // 7245 x 5205 twips

    // The page: no yellow or green faces, nothing in the places of the lists, the texts and the
    // buttons, and the values in black.
    QCOMPARE(countColour(page, 0xFFFF00, 0, 0, 7245, 5205), 0);
    QCOMPARE(countColour(page, 0x00FF00, 0, 0, 7245, 5205), 0);
    QCOMPARE(countOther(page, 0xFFFFFF, 120, 120, 2940, 585), 0);  // the lists
    QCOMPARE(countOther(page, 0xFFFFFF, 3240, 120, 3885, 4170), 0);  // Label1 .. Label3
    QCOMPARE(countOther(page, 0xFFFFFF, 120, 4635, 6915, 375), 0);  // Label4, Label5, the buttons
    for (int y = 800; y <= 4400; y += 300)
        QVERIFY2(countColour(page, 0x000000, 200, y, 3000, 240) > 20, qPrintable(QString::number(y)));
    // What the screen shows now is the page with "Volver" added, and the focus mark on the
    // window, which a page leaves out.
    QCOMPARE(imageWithoutFocusMark(app.screen(screen)).copy(0, 0, 483, 310), page.copy(0, 0, 483, 310));

    QVERIFY(controlsShown(app, screen, false));
    const Control& back = app.control(screen, "Label6");
    QVERIFY(back.visible());
    QCOMPARE(back.left(), 120.0);
    QCOMPARE(back.top(), 4700.0);
    QCOMPARE(app.screen(screen).surface().ops().size(), printed);

    app.click(screen, "Label6");  // "Volver"
    QVERIFY(controlsShown(app, screen, true));
    QVERIFY(!back.visible());
    QCOMPARE(app.screen(screen).surface().ops().size(), printed);
    QCOMPARE(app.eventsOf("print").size(), std::size_t(1));
}

// A page that can be neither printed nor kept: the screen does not switch to its printed look.
void TestHourLineValues::aPageThatGoesNowhereLeavesTheScreen()
{
    QTemporaryDir scratch;
    QFile blocker(scratch.filePath("occupied"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TestApp app;
    app.services.setPrinterDirectory(scratch.filePath("occupied/pages"));  // under a file: nothing can go there
    openValues(app, tabulon::screens::kHorizontalValues);
    app.click(tabulon::screens::kHorizontalValues, "Label4");
    app.click(tabulon::screens::kHorizontalValues, "Label5");
    QCOMPARE(app.eventsOf("print").size(), std::size_t(1));
    QVERIFY(controlsShown(app, tabulon::screens::kHorizontalValues, true));
    QVERIFY(!app.control(tabulon::screens::kHorizontalValues, "Label6").visible());
}

// A click on the white background prints the screen with everything on it.
void TestHourLineValues::backgroundClickPrintsAsItStands()
{
    QTemporaryDir pages;
    TestApp app;
    app.services.setPrinterDirectory(pages.path());
    openValues(app, tabulon::screens::kVerticalValues);
    app.click(tabulon::screens::kVerticalValues, "Label4");
    app.click(tabulon::screens::kVerticalValues);

    const auto prints = app.eventsOf("print");
    QCOMPARE(prints.size(), std::size_t(1));
    const QImage page(prints[0].value("file").toString());
    QVERIFY(countColour(page, 0xFFFF00, 120, 4700, 1335, 300) > 1000);  // "Solución"
    QVERIFY(countColour(page, 0x00FF00, 1560, 4700, 1575, 300) > 1000);  // "Imprimir"
    QCOMPARE(page, imageWithoutFocusMark(app.screen(tabulon::screens::kVerticalValues)));
    QVERIFY(controlsShown(app, tabulon::screens::kVerticalValues, true));
}

void TestHourLineValues::ways_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<tabulon::ScreenName>("active");  // empty: the application ended

    QTest::newRow("horizontal Gráfico H")
        << tabulon::screens::kHorizontalValues << "Command1" << tabulon::screens::kHorizontalCharts;
    QTest::newRow("vertical Gráfico V") << tabulon::screens::kVerticalValues << "Command1"
                                        << tabulon::screens::kVerticalCharts;
    QTest::newRow("horizontal Portada") << tabulon::screens::kHorizontalValues << "Command2"
                                        << tabulon::screens::kSundialCover;
    QTest::newRow("vertical Portada") << tabulon::screens::kVerticalValues << "Command2"
                                      << tabulon::screens::kSundialCover;
    QTest::newRow("horizontal Salir") << tabulon::screens::kHorizontalValues << "Command3" << tabulon::ScreenName();
    QTest::newRow("vertical Salir") << tabulon::screens::kVerticalValues << "Command3" << tabulon::ScreenName();
}

// "Gráfico" shows its chart and "Portada " the cover over the screen, which stays loaded
// beneath. "Salir" ends.
void TestHourLineValues::ways()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, control);
    QFETCH(tabulon::ScreenName, active);

    TestApp app;
    openValues(app, screen);
    app.click(screen, control.toStdString());
    if (active.empty()) {
        QVERIFY(app.runtime.ended());
        QCOMPARE(app.trail(), QStringList{"end"});
        return;
    }
    QCOMPARE(app.active(), qs(active));
    QVERIFY(app.isVisible(screen));
}

QTEST_MAIN(TestHourLineValues)
#include "test_hour_line_values.moc"
