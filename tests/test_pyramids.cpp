// The pyramid section: the measures of the golden pyramid and the identities they keep, and the
// screens under the pyramid index Form6 driven as a user drives them from Numerina's index: the
// golden section's arc at every activation, the fixed comparison table, the calculator with its
// prompt, its zero and failure paths through Form45 and Form19, and the ways between them.
#include <QImage>
#include <QtTest>

#include <cmath>
#include <optional>
#include <string>

#include "app_fixture.h"
#include "core/values.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "runtime/widgets.h"
#include "toolbox/golden_pyramid.h"
#include "toolbox/screens.h"

using tabulon::DrawOp;
using tabulon::PyramidMeasure;
using tabulon::qs;
using tabulon::Screen;
using tabulon::testing::kCancelled;
using tabulon::testing::TestApp;

namespace {

// Start screen, Numerina's cover and index, then "Pirámide de Jufu (Keops)": the pyramid index.
void openPyramids(TestApp& app)
{
    app.openNumerinaIndex();
    app.click(tabulon::screens::kNumerinaIndex, "Label2");  // "Pirámide de Jufu (Keops)"
    QCOMPARE(app.active(), qs(tabulon::screens::kPyramidIndex));
    app.clearEvents();
}

// The calculator opened from the pyramid index with `answer` for its prompt.
void openCalculator(TestApp& app, const QString& answer)
{
    openPyramids(app);
    app.reply(answer);
    app.click(tabulon::screens::kPyramidIndex, "Command7");  // "Construya su propia pirámide"
}

const char* const kMeasureLabels[] = {"Label8", "Label9", "Label10", "Label11", "Label12", "Label13", "Label14"};

// The seven result captions, joined by "|".
QString measures(TestApp& app)
{
    QStringList out;
    for (const char* name : kMeasureLabels)
        out << qs(app.control(tabulon::screens::kPyramidCalculator, name).caption());
    return out.join('|');
}

int prompts(const TestApp& app) { return int(app.eventsOf("prompt").size()); }

// The shown captions of the base 2, the section's own example.
const QString kBase2 = QStringLiteral(" 1,2720| 1,6180| 1,9021| 1,6180| 6,4721| 10,4721| 1,6960");

}  // namespace

class TestPyramids : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void measuresOfABase_data();
    void measuresOfABase();
    void identities_data();
    void identities();
    void base_data();
    void base();
    void overflowStopsAtTheFirstMeasureBeyondRange();
    void calculator_data();
    void calculator();
    void calculatorPrompt();
    void zeroScreen_data();
    void zeroScreen();
    void failureScreenVolverAsksAgain();
    void repetirAsksAgain();
    void bedLinesSolidAndDotted_data();
    void bedLinesSolidAndDotted();
    void errorScreensOfOtherToolsHideTheCalculator();
    void arcAtEveryActivation();
    void arcIsSmoothAtEveryScale_data();
    void arcIsSmoothAtEveryScale();
    void symbolLabels();
    void comparisonTable_data();
    void comparisonTable();
    void noteClickChangesNothingOnTheTable();
    void ways_data();
    void ways();
};

void TestPyramids::measuresOfABase_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<QList<double>>("expected");  // height .. volume

    QTest::newRow("2,97, the default") << 2.97 << QList<double>{1.888949,  2.402780,  2.824638, 3.568129,
                                                                14.272516, 23.093416, 5.554077};
    // Half base 1: height √Φ, apothem Φ.
    QTest::newRow("2") << 2.0 << QList<double>{1.272020, 1.618034, 1.902113, 1.618034, 6.472136, 10.472136, 1.696026};
    QTest::newRow("the Great Pyramid's real base")
        << 230.3875
        << QList<double>{146.528747, 186.387444, 219.111469, 21470.663859, 85882.655436, 138961.055710, 2592503.229882};
}

void TestPyramids::measuresOfABase()
{
    QFETCH(double, base);
    QFETCH(QList<double>, expected);

    for (std::size_t i = 0; i < tabulon::kPyramidMeasures.size(); ++i) {
        const double got = tabulon::pyramidMeasure(tabulon::kPyramidMeasures[i], base);
        QVERIFY2(std::abs(got - expected[qsizetype(i)]) <= 1e-6 * std::max(1.0, expected[qsizetype(i)]),
                 qPrintable(QStringLiteral("measure %1: %2").arg(i).arg(got, 0, 'f', 6)));
    }
}

void TestPyramids::identities_data()
{
    QTest::addColumn<double>("base");
    for (const double b : {1e-6, 0.001, 0.5, 1.0, 2.0, 2.97, 10.0, 230.3875, 1234.5678, 1e6, 3e50, 1e100})
        QTest::newRow(qPrintable(QString::number(b))) << b;
}

// The relations the section teaches, on the computed values: the right triangles of half base,
// height and apothem, and of half base, apothem and edge; four faces make the lateral area, and
// with the base the total; the volume is a third of base times height; height² = Φ (B/2)².
void TestPyramids::identities()
{
    QFETCH(double, base);
    const auto m = [base](PyramidMeasure which) { return tabulon::pyramidMeasure(which, base); };
    const double half = base / 2, phi = tabulon::goldenRatio();
    const double height = m(PyramidMeasure::Height), apothem = m(PyramidMeasure::Apothem);
    const double edge = m(PyramidMeasure::Edge), face = m(PyramidMeasure::FaceArea);
    const double lateral = m(PyramidMeasure::LateralArea), total = m(PyramidMeasure::TotalArea);
    const double volume = m(PyramidMeasure::Volume);
    const auto same = [](double a, double b) { return std::abs(a - b) <= 1e-13 * std::abs(b); };

    QVERIFY(same(apothem * apothem, height * height + half * half));
    QVERIFY(same(edge * edge, apothem * apothem + half * half));
    QVERIFY(same(4 * face, lateral));
    QVERIFY(same(total, lateral + base * base));
    QVERIFY(same(volume, base * base * height / 3));
    QVERIFY(same(height * height, phi * half * half));
    QVERIFY(same(phi * phi, phi + 1));
}

void TestPyramids::base_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("base");  // "none", "fails", or the number

    const auto row = [](const char* name, const char* answer, const char* base) {
        QTest::newRow(name) << QString(answer) << QString(base);
    };
    row("decimal comma", "2,97", "2.97");
    row("a point groups thousands", "2.97", "297");
    row("grouped with a fraction", "1.000,5", "1000.5");
    row("blanks around", " 3 ", "3");
    row("a unit after it", "2,97 m", "fails");
    row("two commas", "2,9,7", "fails");
    row("beyond the range", "1e999", "fails");
    // The leading number 0: no base, unless the regional reading gives one.
    row("empty", "", "none");
    row("zero", "0", "none");
    row("zero with decimals", "0,00", "none");
    row("no number", "abc", "none");
    row("below 1 with a comma", "0,5", "0.5");
    row("a comma first", ",25", "0.25");
    row("below 1 with a unit", "0,5 m", "none");
}

void TestPyramids::base()
{
    QFETCH(QString, answer);
    QFETCH(QString, base);

    const std::string text = answer.toStdString();
    if (base == "fails") {
        QVERIFY_THROWS_EXCEPTION(tabulon::RuntimeFailure, tabulon::pyramidBase(text));
    } else if (base == "none") {
        QCOMPARE(tabulon::pyramidBase(text), std::nullopt);
    } else {
        QCOMPARE(tabulon::pyramidBase(text), std::optional<double>(base.toDouble()));
    }
}

// 1e200 has a height, an apothem and an edge; its areas and volume are beyond the range.
void TestPyramids::overflowStopsAtTheFirstMeasureBeyondRange()
{
    const double base = 1e200;
    QVERIFY(std::abs(tabulon::pyramidMeasure(PyramidMeasure::Height, base) / 6.360098247570345e199 - 1) < 1e-15);
    QVERIFY(std::abs(tabulon::pyramidMeasure(PyramidMeasure::Edge, base) / 9.510565162951537e199 - 1) < 1e-15);
    for (const PyramidMeasure m :
         {PyramidMeasure::FaceArea, PyramidMeasure::LateralArea, PyramidMeasure::TotalArea, PyramidMeasure::Volume})
        QVERIFY_THROWS_EXCEPTION(tabulon::RuntimeFailure, tabulon::pyramidMeasure(m, base));
    QVERIFY_THROWS_EXCEPTION(tabulon::RuntimeFailure, tabulon::pyramidMeasure(PyramidMeasure::Height, 1.7e308));
}

void TestPyramids::calculator_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<tabulon::ScreenName>("shown");  // the screen on top afterwards
    QTest::addColumn<QString>("captions");  // the seven results, after those of the base 2

    const auto row = [](const char* name, const QString& answer, tabulon::ScreenName shown, const QString& captions) {
        QTest::newRow(name) << answer << shown << captions;
    };
    row("2,97", "2,97", tabulon::screens::kPyramidCalculator,
        " 1,8889| 2,4028| 2,8246| 3,5681| 14,2725| 23,0934| 5,5541");
    row("2", "2", tabulon::screens::kPyramidCalculator, kBase2);
    row("the real base", "230,3875", tabulon::screens::kPyramidCalculator,
        " 146,5287| 186,3874| 219,1115| 21470,6639| 85882,6555| 138961,0557| 2592503,2299");
    row("2.97 with a point is 297", "2.97", tabulon::screens::kPyramidCalculator,
        " 188,8949| 240,2780| 282,4638| 35681,2900| 142725,1601| 230934,1601| 5554077,2726");
    // Below 1 the leading number is 0, but the decimal comma the prompt asks for gives a base.
    row("0,5", "0,5", tabulon::screens::kPyramidCalculator, " 0,3180| 0,4045| 0,4755| 0,1011| 0,4045| 0,6545| 0,0265");
    row("0,97", "0,97", tabulon::screens::kPyramidCalculator,
        " 0,6169| 0,7847| 0,9225| 0,3806| 1,5224| 2,4633| 0,1935");
    // No base: nothing typed, zero, or no number.
    row("0", "0", tabulon::screens::kPyramidCancel, kBase2);
    row("empty", "", tabulon::screens::kPyramidCancel, kBase2);
    row("cancelled", kCancelled, tabulon::screens::kPyramidCancel, kBase2);
    row("no leading number", "abc", tabulon::screens::kPyramidCancel, kBase2);
    row("zero with decimals", "0,00", tabulon::screens::kPyramidCancel, kBase2);
    row("below 1 with a unit", "0,5 m", tabulon::screens::kPyramidCancel, kBase2);
    // Past the zero check, the regional reading fails before any measure.
    row("a unit after it", "2,97 m", tabulon::screens::kRetype, kBase2);
    row("too large to be read at all", "1e999", tabulon::screens::kRetype, kBase2);
    // Three measures are shown before the first area overflows; the rest keep the base 2's.
    // 1e200 x √Φ / 2 = 6.36009824757034e199: fifteen significant digits, then zeros.
    const QString zeros(185, '0');
    row("1e200: beyond the range from the areas on", "1e200", tabulon::screens::kRetype,
        QStringLiteral(" 636009824757034%1,0000| 809016994374948%1,0000| 951056516295154%1,0000| 1,6180| 6,4721| "
                       "10,4721| 1,6960")
            .arg(zeros));
}

// A first run with 2, then "REPETIR" with the row's answer.
void TestPyramids::calculator()
{
    QFETCH(QString, answer);
    QFETCH(tabulon::ScreenName, shown);
    QFETCH(QString, captions);

    TestApp app;
    openCalculator(app, "2");
    QCOMPARE(measures(app), kBase2);
    app.reply(answer);
    app.click(tabulon::screens::kPyramidCalculator, "Label18");  // "REPETIR": hide and show, so it asks again
    QCOMPARE(prompts(app), 2);
    QCOMPARE(app.active(), qs(shown));
    QVERIFY(app.isVisible(tabulon::screens::kPyramidCalculator));
    QCOMPARE(measures(app), captions);
}

// The prompt as the user sees it, at every activation; the screen prints nothing.
void TestPyramids::calculatorPrompt()
{
    TestApp app;
    openCalculator(app, "2,97");
    const auto events = app.eventsOf("prompt");
    QCOMPARE(int(events.size()), 1);
    const QJsonObject& prompt = events.front();
    QCOMPARE(prompt.value("prompt").toString(),
             QString("Escriba la longitud de la base de su pirámide. Decimales con coma, no use el punto"));
    QCOMPARE(prompt.value("title").toString(), QString(" Medida de la base"));
    QCOMPARE(prompt.value("default").toString(), QString("2,97"));
    QCOMPARE(prompt.value("x").toInt(), 1155);
    QCOMPARE(prompt.value("y").toInt(), 2700);
    QVERIFY(app.screen(tabulon::screens::kPyramidCalculator).surface().ops().empty());
    QCOMPARE(qs(app.control(tabulon::screens::kPyramidCalculator, "Label17").caption()),
             QString("Teclee la base de su pirámide"));
}

void TestPyramids::zeroScreen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<tabulon::ScreenName>("active");
    QTest::addColumn<int>("prompts");

    QTest::newRow("Volver asks again") << "Command1" << tabulon::screens::kPyramidCalculator << 2;
    QTest::newRow("Cancelar: the pyramid index") << "Command2" << tabulon::screens::kPyramidIndex << 1;
}

// A zero answer shows Form45 over the calculator: "Volver" uncovers the calculator, which asks
// again; "Cancelar" shows the pyramid index over both.
void TestPyramids::zeroScreen()
{
    QFETCH(QString, button);
    QFETCH(tabulon::ScreenName, active);
    QFETCH(int, prompts);

    TestApp app;
    openCalculator(app, "0");
    QCOMPARE(app.active(), qs(tabulon::screens::kPyramidCancel));
    QCOMPARE(measures(app), QString("||||||"));  // nothing computed
    app.answer("2");
    app.click(tabulon::screens::kPyramidCancel, button.toStdString());
    QCOMPARE(app.active(), qs(active));
    QCOMPARE(::prompts(app), prompts);
    if (active == tabulon::screens::kPyramidCalculator)
        QCOMPARE(measures(app), kBase2);
    else
        QCOMPARE(app.visible().mid(0, 3),
                 (QStringList{qs(tabulon::screens::kPyramidIndex), qs(tabulon::screens::kPyramidCancel),
                              qs(tabulon::screens::kPyramidCalculator)}));
}

// Form19's "Volver" (or Esc) uncovers the calculator, which asks again.
void TestPyramids::failureScreenVolverAsksAgain()
{
    TestApp app;
    openCalculator(app, "2,97 m");
    QCOMPARE(app.active(), qs(tabulon::screens::kRetype));
    app.answer("2");
    app.key(tabulon::screens::kRetype, Qt::Key_Escape);
    QCOMPARE(app.active(), qs(tabulon::screens::kPyramidCalculator));
    QCOMPARE(prompts(app), 2);
    QCOMPARE(measures(app), kBase2);
}

// Coming back to the top asks again: "REPETIR", and the way through the pyramid index.
void TestPyramids::repetirAsksAgain()
{
    TestApp app;
    openCalculator(app, "2");
    app.answer("2,97");
    app.click(tabulon::screens::kPyramidCalculator, "Label18");  // "REPETIR"
    QCOMPARE(prompts(app), 2);
    QCOMPARE(qs(app.control(tabulon::screens::kPyramidCalculator, "Label8").caption()), QString(" 1,8889"));
    app.click(tabulon::screens::kPyramidCalculator, "Label19");  // "PIRÁMIDES"
    QCOMPARE(app.active(), qs(tabulon::screens::kPyramidIndex));
    QCOMPARE(prompts(app), 2);
    app.answer("2");
    app.click(tabulon::screens::kPyramidIndex, "Command7");
    QCOMPARE(prompts(app), 3);
    QCOMPARE(measures(app), kBase2);
}

void TestPyramids::bedLinesSolidAndDotted_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

// Across the bed, left of the sleeper's arms and legs: the foot line Line6 is solid yellow, Line4 near
// the wall is dotted, yellow dots with the blue between them.
void TestPyramids::bedLinesSolidAndDotted()
{
    QFETCH(double, scale);

    TestApp app;
    openCalculator(app, "2");
    const QImage image = app.screen(tabulon::screens::kPyramidCalculator).window()->image(scale);
    const auto row = [&](int yTwips) {
        int yellow = 0, blue = 0;
        const int y = int(yTwips / 15 * scale);
        for (int x = int(5430 / 15 * scale); x < int(5625 / 15 * scale); ++x) {
            const QColor c(image.pixel(x, y));
            yellow += c == QColor(0xFF, 0xFF, 0x00);
            blue += c == QColor(0x00, 0x00, 0x80);
        }
        return std::pair{yellow, blue};
    };
    const auto [footYellow, footBlue] = row(2280);
    QCOMPARE(footBlue, 0);
    QVERIFY(footYellow >= int(195 / 15 * scale) - 1);
    const auto [dots, gaps] = row(1200);
    QVERIFY2(dots >= int(195 / 15 * scale) / 4 && gaps >= dots,
             qPrintable(QStringLiteral("%1 dots, %2 gaps").arg(dots).arg(gaps)));
}

// The primes tool's error screen takes the calculator off the screen with Numerina's cover and
// index, so that its "Indice" brings back the index alone.
void TestPyramids::errorScreensOfOtherToolsHideTheCalculator()
{
    TestApp app;
    openCalculator(app, "2");
    app.click(tabulon::screens::kPyramidCalculator, "Label20");  // "INDICE"
    QCOMPARE(app.active(), qs(tabulon::screens::kNumerinaIndex));
    QVERIFY(app.isVisible(tabulon::screens::kPyramidCalculator));
    app.answer("100,50");  // limits the primes tool refuses
    app.click(tabulon::screens::kNumerinaIndex, "Label1");
    QCOMPARE(app.active(), qs(tabulon::screens::kPrimeRangeError));
    QVERIFY(!app.isVisible(tabulon::screens::kPyramidCalculator));
    const int asked = prompts(app);
    app.click(tabulon::screens::kPrimeRangeError, "Command3");  // "Indice"
    QCOMPARE(app.active(), qs(tabulon::screens::kNumerinaIndex));
    QCOMPARE(prompts(app), asked);
}

// Every activation draws the lower half of the circle of centre (1440, 1800) and radius 1170,
// in the screen's yellow, and only that.
void TestPyramids::arcAtEveryActivation()
{
    TestApp app;
    openPyramids(app);
    const Screen& s = app.screen(tabulon::screens::kGoldenSection);
    for (int visit = 0; visit < 2; ++visit) {
        app.click(tabulon::screens::kPyramidIndex, "Command5");  // "Sección áurea"
        QCOMPARE(app.active(), qs(tabulon::screens::kGoldenSection));
        QCOMPARE(int(s.surface().ops().size()), 1);
        const DrawOp& arc = s.surface().ops().front();
        QCOMPARE(arc.kind, DrawOp::Kind::Arc);
        QCOMPARE(arc.x1, 1440.0);
        QCOMPARE(arc.y1, 1800.0);
        QCOMPARE(arc.x2, 1170.0);
        QCOMPARE(arc.a, tabulon::pi());
        QCOMPARE(arc.b, 2 * tabulon::pi());
        QCOMPARE(arc.color, tabulon::Rgb(0xFFFF00));
        app.click(tabulon::screens::kGoldenSection, "Command4");  // "Portada Pirámides"
    }
    QCOMPARE(int(app.eventsOf("activate").size()), 2);
}

void TestPyramids::arcIsSmoothAtEveryScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("3x") << 3.0;
}

// In the arc's own corner (left of the construction's triangle, above its caption) the picture
// holds the blue, the curve in yellow, and blends of the two along it; the bottom of the arc is
// at (1440, 2970).
void TestPyramids::arcIsSmoothAtEveryScale()
{
    QFETCH(double, scale);

    TestApp app;
    openPyramids(app);
    app.click(tabulon::screens::kPyramidIndex, "Command5");
    const QImage image = app.screen(tabulon::screens::kGoldenSection).window()->image(scale);
    const auto at = [&](double xTwips, double yTwips) {
        return QColor(image.pixel(int(xTwips / 15 * scale), int(yTwips / 15 * scale)));
    };
    int strong = 0, blends = 0, other = 0;
    for (int y = int(1830 / 15 * scale); y < int(2960 / 15 * scale); ++y)
        for (int x = int(285 / 15 * scale); x < int(1300 / 15 * scale); ++x) {
            const QColor c(image.pixel(x, y));
            if (c == QColor(0x00, 0x00, 0x80))
                continue;
            if (c.red() != c.green() || c.blue() > 0x80)
                ++other;  // not between #000080 and #FFFF00
            else if (c.red() >= 0xC0)
                ++strong;
            else
                ++blends;
        }
    QCOMPARE(other, 0);
    QVERIFY(strong > 0);
    QVERIFY2(blends > strong / 4, qPrintable(QStringLiteral("%1 blends, %2 strong").arg(blends).arg(strong)));
    // Near its bottom the curve crosses the column x = 1440 within a pixel of y = 2970.
    bool crossed = false;
    for (int dy = -15; dy <= 15; ++dy)
        crossed = crossed || at(1440, 2970 + dy).red() > 0x80;
    QVERIFY(crossed);
}

// The symbol face's F is the capital phi: those labels must say F in that face.
void TestPyramids::symbolLabels()
{
    TestApp app;
    for (const auto& [name, caption] :
         {std::pair{"Label3", "2 F"}, std::pair{"Label9", "F"}, std::pair{"Label12", "F"}, std::pair{"Label10", "1"}}) {
        const auto& c = app.control(tabulon::screens::kGoldenSection, name);
        QCOMPARE(qs(c.caption()), QString(caption));
        QCOMPARE(qs(c.fontDesign().face), QString("Symbol"));
        QVERIFY(c.fontDesign().bold());
    }
    QCOMPARE(qs(app.screen(tabulon::screens::kGoldenSection).design().font.face), QString("Symbol"));
    QCOMPARE(qs(app.control(tabulon::screens::kGoldenSection, "Label2").caption()), QString("Raíz de 5 = 2,2360"));
    QVERIFY(qs(app.control(tabulon::screens::kGoldenSection, "Label1").caption())
                .endsWith("la altura de tal pirámide resulta la raiz cuadrada de FI, y la mediatriz FI."));
}

void TestPyramids::comparisonTable_data()
{
    QTest::addColumn<QString>("caption");  // the row caption's name
    QTest::addColumn<QStringList>("texts");  // caption, Great Pyramid, regular pyramid
    QTest::addColumn<QStringList>("names");

    const auto row = [](const char* caption, const QStringList& texts, const QStringList& names) {
        QTest::newRow(qPrintable(texts.front())) << QString(caption) << texts << names;
    };
    row("Label5", {"Ángulo base - asista", "58,2825", "60,0000"}, {"Label5", "Label14", "Label23"});
    row("Label6", {"Ángulo altura - arista", "50,5051", "45,0000"}, {"Label6", "Label15", "Label24"});
    row("Label7", {"Ángulo altura - mediatriz", "38,1727", "35,2644"}, {"Label7", "Label16", "Label25"});
    row("Label8", {"Base", "2,0000", "2,0000"}, {"Label8", "Label17", "Label26"});
    row("Label9", {"Altura ", "Raiz de FI=1,2720", "Raiz de 2=1,4142"}, {"Label9", "Label18", "Label27"});
    row("Label10", {"Mediatriz", "FI=1,6180", "Raiz de 3=1,7321"}, {"Label10", "Label19", "Label28"});
    row("Label11", {"Arista", "1,7828", "2,0000"}, {"Label11", "Label20", "Label29"});
    row("Label12", {"Base real", "230,3875", "230,3875"}, {"Label12", "Label21", "Label30"});
    row("Label13", {"Altura real", "146,5287", "162,9086"}, {"Label13", "Label22", "Label31"});
}

// Each row: its caption at x = 120, its values right-aligned to end at 3375 and 5055, all on
// one line; the last row in yellow, the others in cyan.
void TestPyramids::comparisonTable()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, names);

    TestApp app;
    const int ends[] = {0, 3375, 5055};
    const tabulon::Rgb colour = caption == "Label13" ? 0xFFFF00 : 0x00FFFF;
    for (int i = 0; i < 3; ++i) {
        const auto& c = app.control(tabulon::screens::kPyramidComparison, names[i].toStdString());
        QCOMPARE(qs(c.caption()), texts[i]);
        QCOMPARE(c.foreColor(), colour);
        QCOMPARE(c.top(), app.control(tabulon::screens::kPyramidComparison, caption.toStdString()).top());
        if (i == 0) {
            QCOMPARE(c.left(), 120.0);
        } else {
            QCOMPARE(c.design().alignment, tabulon::Align::Right);
            QCOMPARE(c.left() + c.width(), double(ends[i]));
        }
    }
}

// The long note hides the calculator and the two prime tools, and nothing on the table changes.
void TestPyramids::noteClickChangesNothingOnTheTable()
{
    TestApp app;
    openCalculator(app, "2");
    app.click(tabulon::screens::kPyramidCalculator, "Label19");  // "PIRÁMIDES"
    app.click(tabulon::screens::kPyramidIndex, "Command6");  // the table
    QCOMPARE(app.active(), qs(tabulon::screens::kPyramidComparison));
    const auto& note = app.control(tabulon::screens::kPyramidComparison, "Label33");
    QCOMPARE(qs(note.caption()),
             QString("La base media real de la Gran Pirámide es 230,3875 metros, y la altura (sin contar la "
                     "erosión), debería haber sido de 146,5387 (ó 146,6692 si consideramos la segunda teoría)."));
    QStringList captions;
    for (const auto& c : app.screen(tabulon::screens::kPyramidComparison).controls())
        captions << qs(c->caption());
    const QStringList before = app.visible();

    app.click(tabulon::screens::kPyramidComparison, "Label33");

    QStringList after;
    for (const auto& c : app.screen(tabulon::screens::kPyramidComparison).controls())
        after << qs(c->caption());
    QCOMPARE(after, captions);
    QCOMPARE(app.active(), qs(tabulon::screens::kPyramidComparison));
    QVERIFY(app.screen(tabulon::screens::kPyramidComparison).surface().ops().empty());
    // Its steps hide the calculator (and the primes and factorisation tools, not shown here).
    QStringList expected = before;
    expected.removeAll(tabulon::screens::kPyramidCalculator);
    QCOMPARE(app.visible(), expected);
}

void TestPyramids::ways_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<tabulon::ScreenName>("active");  // empty: the application ended

    const auto row
        = [](tabulon::ScreenName screen, const char* control, const char* caption, tabulon::ScreenName active) {
              QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(qs(screen), control, caption)))
                  << screen << QString(control) << active;
          };
    row(tabulon::screens::kPyramidIndex, "Command5", "Sección áurea", tabulon::screens::kGoldenSection);
    row(tabulon::screens::kPyramidIndex, "Command6", "Diferencias", tabulon::screens::kPyramidComparison);
    row(tabulon::screens::kPyramidIndex, "Command7", "Construya", tabulon::screens::kPyramidCalculator);
    row(tabulon::screens::kPyramidIndex, "Command2", "Seguir", tabulon::screens::kGoldenSection);
    row(tabulon::screens::kPyramidIndex, "Command3", "Indice", tabulon::screens::kNumerinaIndex);
    row(tabulon::screens::kPyramidIndex, "Command4", "Portada principal", tabulon::screens::kNumerinaCover);
    row(tabulon::screens::kPyramidIndex, "Command1", "Salir", tabulon::ScreenName());
    row(tabulon::screens::kGoldenSection, "Command2", "Seguir", tabulon::screens::kPyramidComparison);
    row(tabulon::screens::kGoldenSection, "Command4", "Portada Pirámides", tabulon::screens::kPyramidIndex);
    row(tabulon::screens::kGoldenSection, "Command5", "Portada General", tabulon::screens::kNumerinaCover);
    row(tabulon::screens::kGoldenSection, "Command1", "Salir", tabulon::ScreenName());
    row(tabulon::screens::kPyramidComparison, "Label35", "PIRÁMIDES", tabulon::screens::kPyramidIndex);
    row(tabulon::screens::kPyramidComparison, "Label32", "SEGUIR", tabulon::screens::kPyramidCalculator);
    row(tabulon::screens::kPyramidComparison, "Label34", "PRINCIPAL", tabulon::screens::kNumerinaCover);
    row(tabulon::screens::kPyramidComparison, "Label36", "SALIR", tabulon::ScreenName());
    row(tabulon::screens::kPyramidCalculator, "Label19", "PIRÁMIDES", tabulon::screens::kPyramidIndex);
    row(tabulon::screens::kPyramidCalculator, "Label20", "INDICE", tabulon::screens::kNumerinaIndex);
    row(tabulon::screens::kPyramidCalculator, "Label21", "SALIR", tabulon::ScreenName());
}

// Every way of the section from the screen where the index left it: the target comes to the top
// over the screen left behind, which stays visible under it; the calculator asks on arrival.
void TestPyramids::ways()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, control);
    QFETCH(tabulon::ScreenName, active);

    TestApp app;
    openPyramids(app);
    app.answer("2");
    if (screen == tabulon::screens::kGoldenSection)
        app.click(tabulon::screens::kPyramidIndex, "Command5");
    else if (screen == tabulon::screens::kPyramidComparison)
        app.click(tabulon::screens::kPyramidIndex, "Command6");
    else if (screen == tabulon::screens::kPyramidCalculator)
        app.click(tabulon::screens::kPyramidIndex, "Command7");
    QCOMPARE(app.active(), qs(screen));
    app.clearEvents();
    app.answer("2");

    app.click(screen, control.toStdString());

    QCOMPARE(app.runtime.ended(), active.empty());
    if (active.empty())
        return;
    QCOMPARE(app.active(), qs(active));
    QCOMPARE(app.visible().mid(0, 2), (QStringList{qs(active), qs(screen)}));
    QCOMPARE(prompts(app), active == tabulon::screens::kPyramidCalculator ? 1 : 0);
}

QTEST_MAIN(TestPyramids)
#include "test_pyramids.moc"
