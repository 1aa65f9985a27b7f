// The sundial program's explanatory screens Form33 to Form40 in the whole application: where
// every control leads, the roads to them from the cover and the value screens, the check box of
// the scheme, the diagrams' elements against their golden files, the labels the design hides,
// wide and dashed lines whole pixels wide at 1x and 2x, and the observations text.
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

#include "app_fixture.h"
#include "names/shell.h"
#include "names/sundials.h"
#include "runtime/application.h"
#include "runtime/fonts.h"
#include "runtime/screen_kit.h"
#include "runtime/twips.h"
#include "runtime/widgets.h"
#include "sundials/screens.h"
#include "test_helpers.h"

using tabulon::Control;
using tabulon::ControlDesign;
using tabulon::Kind;
using tabulon::NavStep;
using tabulon::qs;
using tabulon::Rgb;
using tabulon::Screen;
using tabulon::testing::Click;
using tabulon::testing::Clicks;
using tabulon::testing::stepsText;
using tabulon::testing::TestApp;

namespace {

QString colour(Rgb rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper(); }
QString number(double v) { return QString::number(v, 'g', 10); }

QString fontText(const Control& c)
{
    const auto& f = c.fontDesign();
    QString text = QStringLiteral("\"%1\" %2").arg(qs(f.face), number(f.points));
    if (f.bold())
        text += QStringLiteral(" bold");
    if (f.italic())
        text += QStringLiteral(" italic");
    if (f.underline())
        text += QStringLiteral(" underline");
    return text;
}

// What a screen's controls draw, back to front, one a line, with their colours as they stand:
//   shape Shape7 circle 655 1972 1215 195 filled #000000 border #000000 width 1
//   line Line5 1260 2057 1260 4057 #000000 width 1 dash
//   label Label7 2655 -15 4335 255 #000000 on #C0C0C0 centre "MS Sans Serif" 9.75 bold underline "..."
QString drawnElements(const Screen& screen)
{
    static const char* const kShapes[]
        = {"rectangle", "square", "oval", "circle", "rounded rectangle", "rounded square"};
    static const char* const kStyles[] = {"solid", "dash", "dot"};
    static const char* const kAligns[] = {"left", "right", "centre"};
    QString out;
    for (const auto& c : screen.controls()) {
        const ControlDesign& d = c->design();
        QString name = qs(d.name);
        if (d.index >= 0)
            name += QStringLiteral("(%1)").arg(d.index);
        const QString place = QStringLiteral("%1 %2 %3 %4")
                                  .arg(number(c->left()), number(c->top()), number(c->width()), number(c->height()));
        QString line;
        switch (d.kind) {
        case Kind::Shape:
            line = QStringLiteral("shape %1 %2 %3").arg(name, QLatin1String(kShapes[int(d.shapeKind)]), place);
            if (d.opaque)
                line += " filled " + colour(c->backColor());
            if (d.fillColor)
                line += " fill " + colour(*d.fillColor);
            line += d.borderless
                ? QStringLiteral(" no border")
                : QStringLiteral(" border %1 width %2").arg(colour(c->borderColor())).arg(d.borderWidth);
            break;
        case Kind::Line:
            line = QStringLiteral("line %1 %2 %3 width %4 %5")
                       .arg(name, place, colour(d.drawModeBlack ? tabulon::kBlack : c->borderColor()))
                       .arg(d.borderWidth)
                       .arg(QLatin1String(kStyles[int(d.lineStyle)]));
            break;
        case Kind::Label:
            line = QStringLiteral("label %1 %2 %3 %4 %5")
                       .arg(name, place, colour(c->foreColor()),
                            d.opaque ? "on " + colour(c->backColor()) : QStringLiteral("transparent"),
                            QLatin1String(kAligns[int(d.alignment)]));
            if (d.bordered)
                line += QStringLiteral(" border");
            line += QStringLiteral(" %1 \"%2\"").arg(fontText(*c), qs(c->caption()));
            break;
        case Kind::CommandButton:
            line = QStringLiteral("button %1 %2 %3 \"%4\"").arg(name, place, fontText(*c), qs(c->caption()));
            break;
        case Kind::CheckBox:
            line = QStringLiteral("check %1 %2 %3 on %4 value %5")
                       .arg(name, place, colour(c->foreColor()), colour(c->backColor()))
                       .arg(c->value());
            break;
        default: line = QStringLiteral("control %1 %2").arg(name, place); break;
        }
        if (!c->visible())
            line += QStringLiteral(" hidden");
        out += line + '\n';
    }
    return out;
}

QRgb rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// The pixels of a line's colour across a line along a row or column, at its middle: where the
// run starts and how long it is. -1, 0 when the pixels of that colour are not one run.
std::pair<int, int> runAcross(const QImage& image, const Control& line, int scale)
{
    const double x1 = line.left(), y1 = line.top(), x2 = line.width(), y2 = line.height();
    const bool vertical = std::abs(x1 - x2) < std::abs(y1 - y2);
    const int along = int((vertical ? (y1 + y2) : (x1 + x2)) / 2 / tabulon::kTwipsPerPixel * scale);
    const int across = int((vertical ? (x1 + x2) : (y1 + y2)) / 2 / tabulon::kTwipsPerPixel * scale);
    const QRgb want = line.borderColor();
    int first = -1, count = 0, runs = 0;
    bool inRun = false;
    const int end = (vertical ? image.width() : image.height()) - 1;
    for (int i = std::max(0, across - 8 * scale); i <= std::min(end, across + 8 * scale); ++i) {
        const bool on = (vertical ? rgbAt(image, i, along) : rgbAt(image, along, i)) == want;
        if (on && !inRun) {
            ++runs;
            first = i;
        }
        count += on ? 1 : 0;
        inRun = on;
    }
    return runs == 1 ? std::pair{first, count} : std::pair{-1, 0};
}

}  // namespace

class TestSundialExplanations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void everyControlLeads_data();
    void everyControlLeads();
    void roadsFromTheCover_data();
    void roadsFromTheCover();
    void checkBoxSwitchesTheZones_data();
    void checkBoxSwitchesTheZones();
    void diagramsMatchTheirGoldenFiles_data();
    void diagramsMatchTheirGoldenFiles();
    void coveredLabelsAreNotSeen_data();
    void coveredLabelsAreNotSeen();
    void orderTextEndsAboveTheTextOverIt_data() { coveredLabelsAreNotSeen_data(); }
    void orderTextEndsAboveTheTextOverIt();
    void wideLinesAreWholePixelsAtBothScales_data();
    void wideLinesAreWholePixelsAtBothScales();
    void dashedLinesKeepTheirDashesAtBothScales_data();
    void dashedLinesKeepTheirDashesAtBothScales();
    void observationsText();
    void observationsEditsStay();
};

void TestSundialExplanations::everyControlLeads_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("steps");

    const auto row = [](tabulon::ScreenName screen, const char* control, const char* caption, const QString& steps) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(qs(screen), control, caption)))
            << screen << QString(control) << steps;
    };
    // The steps as stepsText() writes them.
    const auto show = [](tabulon::ScreenName screen) { return "show " + qs(screen); };
    const auto hide = [](tabulon::ScreenName screen) { return "hide " + qs(screen); };
    row(tabulon::screens::kHorizontalCharts, "Command1", "Indice", show(tabulon::screens::kHorizontalIndexSetting));
    row(tabulon::screens::kHorizontalCharts, "Command2", "Portada",
        hide(tabulon::screens::kHorizontalCharts) + ", " + show(tabulon::screens::kSundialCover));
    row(tabulon::screens::kHorizontalCharts, "Command3", "Salir", "end");
    row(tabulon::screens::kVerticalCharts, "Command1", "Indice", show(tabulon::screens::kVerticalIndexSetting));
    row(tabulon::screens::kVerticalCharts, "Command2", "Portada",
        hide(tabulon::screens::kVerticalCharts) + ", " + show(tabulon::screens::kSundialCover));
    row(tabulon::screens::kVerticalCharts, "Command3", "Salir", "end");
    for (const tabulon::ScreenName screen :
         {tabulon::screens::kHorizontalIndexSetting, tabulon::screens::kVerticalIndexSetting,
          tabulon::screens::kEquationOfTime, tabulon::screens::kDialScheme, tabulon::screens::kSundialObservations}) {
        row(screen, "Command1", "Portada", hide(screen) + ", " + show(tabulon::screens::kSundialCover));
        row(screen, "Command2", "Salir", "end");
    }
}

// Each button carries the steps of the navigation table and, clicked, does just that: the
// screen shown comes on top and the one it came from stays beneath, "Portada" leaves its own
// screen hidden under the cover, "Salir" ends at once.
void TestSundialExplanations::everyControlLeads()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, control);
    QFETCH(QString, steps);

    TestApp app;
    app.start();
    app.open(tabulon::screens::kSundialCover);
    app.open(screen);
    app.clearEvents();
    QCOMPARE(stepsText(app.control(screen, control.toStdString()).design()), steps);

    app.click(screen, control.toStdString());

    if (steps == "end") {
        QVERIFY(app.runtime.ended());
        QVERIFY(app.visible().isEmpty());
        QCOMPARE(app.trail(), QStringList{"end"});
    } else if (steps.startsWith("hide")) {
        QCOMPARE(app.visible(), (QStringList{qs(tabulon::screens::kSundialCover), qs(tabulon::screens::kStart)}));
        QCOMPARE(app.active(), qs(tabulon::screens::kSundialCover));
    } else {
        const QString target = steps.mid(5);
        QCOMPARE(app.visible(),
                 (QStringList{target, qs(screen), qs(tabulon::screens::kSundialCover), qs(tabulon::screens::kStart)}));
        QCOMPARE(app.active(), target);
    }
}

void TestSundialExplanations::roadsFromTheCover_data()
{
    QTest::addColumn<Clicks>("clicks");  // each on the active screen
    QTest::addColumn<QStringList>("visible");  // afterwards, top first

    using namespace tabulon::screens;
    const Clicks menu{{kStart, "Label18"}, {kStart, "Label3"}};
    QTest::newRow("horizontal chart, its index, back to the cover")
        << menu
            + Clicks{{kSundialCover, "Command3"},
                     {kSundialIndex, "Command1"},
                     {kHorizontalValues, "Command1"},
                     {kHorizontalCharts, "Command1"},
                     {kHorizontalIndexSetting, "Command1"}}
        << QStringList{qs(tabulon::screens::kSundialCover), qs(tabulon::screens::kHorizontalCharts),
                       qs(tabulon::screens::kHorizontalValues), qs(tabulon::screens::kSundialIndex),
                       qs(tabulon::screens::kStart)};
    QTest::newRow("vertical chart, its index, back to the cover")
        << menu
            + Clicks{{kSundialCover, "Command3"},
                     {kSundialIndex, "Command2"},
                     {kVerticalValues, "Command1"},
                     {kVerticalCharts, "Command1"},
                     {kVerticalIndexSetting, "Command1"}}
        << QStringList{qs(tabulon::screens::kSundialCover), qs(tabulon::screens::kVerticalCharts),
                       qs(tabulon::screens::kVerticalValues), qs(tabulon::screens::kSundialIndex),
                       qs(tabulon::screens::kStart)};
    QTest::newRow("horizontal chart back to the cover")
        << menu
            + Clicks{{kSundialCover, "Command3"},
                     {kSundialIndex, "Command1"},
                     {kHorizontalValues, "Command1"},
                     {kHorizontalCharts, "Command2"}}
        << QStringList{qs(tabulon::screens::kSundialCover), qs(tabulon::screens::kHorizontalValues),
                       qs(tabulon::screens::kSundialIndex), qs(tabulon::screens::kStart)};
    QTest::newRow("vertical chart back to the cover")
        << menu
            + Clicks{{kSundialCover, "Command3"},
                     {kSundialIndex, "Command2"},
                     {kVerticalValues, "Command1"},
                     {kVerticalCharts, "Command2"}}
        << QStringList{qs(tabulon::screens::kSundialCover), qs(tabulon::screens::kVerticalValues),
                       qs(tabulon::screens::kSundialIndex), qs(tabulon::screens::kStart)};
    QTest::newRow("equation of time") << menu + Clicks{{kSundialCover, "Command4"}}
                                      << QStringList{qs(tabulon::screens::kEquationOfTime),
                                                     qs(tabulon::screens::kSundialCover), qs(tabulon::screens::kStart)};
    QTest::newRow("scheme") << menu + Clicks{{kSundialCover, "Command2"}}
                            << QStringList{qs(tabulon::screens::kDialScheme), qs(tabulon::screens::kSundialCover),
                                           qs(tabulon::screens::kStart)};
    QTest::newRow("observations") << menu + Clicks{{kSundialCover, "Command1"}}
                                  << QStringList{qs(tabulon::screens::kSundialObservations),
                                                 qs(tabulon::screens::kSundialCover), qs(tabulon::screens::kStart)};
    QTest::newRow("each of the cover's three and back")
        << menu + Clicks{{kSundialCover, "Command4"}, {kEquationOfTime, "Command1"}, {kSundialCover, "Command2"},
                         {kDialScheme, "Command1"},   {kSundialCover, "Command1"},   {kSundialObservations, "Command1"}}
        << QStringList{qs(tabulon::screens::kSundialCover), qs(tabulon::screens::kStart)};
    // "Salir" at any depth: nothing stays.
    QTest::newRow("Salir on the scheme") << menu + Clicks{{kSundialCover, "Command2"}, {kDialScheme, "Command2"}}
                                         << QStringList{};
    QTest::newRow("Salir on the observations")
        << menu + Clicks{{kSundialCover, "Command1"}, {kSundialObservations, "Command2"}} << QStringList{};
    QTest::newRow("Salir on the vertical index") << menu
            + Clicks{{kSundialCover, "Command3"},
                     {kSundialIndex, "Command2"},
                     {kVerticalValues, "Command1"},
                     {kVerticalCharts, "Command1"},
                     {kVerticalIndexSetting, "Command2"}}
                                                 << QStringList{};
}

// The user's own clicks from the start screen reach every explanatory screen, "Portada" brings
// the cover back over what the road left open, and "Salir" ends everything.
void TestSundialExplanations::roadsFromTheCover()
{
    QFETCH(Clicks, clicks);
    QFETCH(QStringList, visible);

    TestApp app;
    app.start();
    for (const Click& click : clicks) {
        QCOMPARE(app.active(), qs(click.screen));
        app.click(click.screen, click.control);
    }
    QCOMPARE(app.visible(), visible);
    if (visible.isEmpty()) {
        QVERIFY(app.runtime.ended());
        return;
    }
    QCOMPARE(app.active(), visible.first());
}

void TestSundialExplanations::checkBoxSwitchesTheZones_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("as it starts") << 0 << false;
    QTest::newRow("ticked") << 1 << true;
    QTest::newRow("ticked and cleared") << 2 << false;
    QTest::newRow("ticked again") << 3 << true;
    QTest::newRow("ticked and cleared twice") << 4 << false;
}

// Ticked, the drawing zones and the two time labels take the plates' grey and the labels turn
// yellow; cleared, they are light grey with navy text. The window shows it, not only the
// controls' properties.
void TestSundialExplanations::checkBoxSwitchesTheZones()
{
    QFETCH(int, clicks);
    QFETCH(bool, ticked);

    TestApp app;
    app.start();
    app.open(tabulon::screens::kSundialCover);
    app.click(tabulon::screens::kSundialCover, "Command2");
    QCOMPARE(app.active(), qs(tabulon::screens::kDialScheme));
    for (int i = 0; i < clicks; ++i)
        app.click(tabulon::screens::kDialScheme, "Check1");

    const Rgb back = ticked ? tabulon::kDarkGrey : tabulon::kGrey;
    const Rgb fore = ticked ? tabulon::kYellow : tabulon::kNavy;
    QCOMPARE(app.control(tabulon::screens::kDialScheme, "Check1").value(), ticked ? 1 : 0);
    for (const char* zone : {"Shape1", "Shape2"})
        QCOMPARE(app.control(tabulon::screens::kDialScheme, zone).backColor(), back);
    for (const char* time : {"Label1", "Label2"}) {
        QCOMPARE(app.control(tabulon::screens::kDialScheme, time).backColor(), back);
        QCOMPARE(app.control(tabulon::screens::kDialScheme, time).foreColor(), fore);
    }
    const QImage image = app.screen(tabulon::screens::kDialScheme).window()->image();
    QCOMPARE(rgbAt(image, 300 / 15, 1500 / 15), QRgb(back));  // the horizontal zone, left of its lines
    QCOMPARE(rgbAt(image, 6900 / 15, 4200 / 15), QRgb(back));  // the vertical zone, below its lines
    QCOMPARE(rgbAt(image, 258 / 15, 2600 / 15), QRgb(back));  // Label1, before its text
    QCOMPARE(rgbAt(image, 7095 / 15, 3790 / 15), QRgb(back));  // Label2, after its text
    QCOMPARE(rgbAt(image, 100 / 15, 500 / 15), QRgb(tabulon::kDarkGrey));  // the plate, either way
}

void TestSundialExplanations::diagramsMatchTheirGoldenFiles_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<int>("checks");  // clicks on the scheme's check box first
    QTest::addColumn<QString>("golden");
    QTest::newRow("horizontal chart") << tabulon::screens::kHorizontalCharts << 0 << "hour_line_chart_horizontal";
    QTest::newRow("vertical chart") << tabulon::screens::kVerticalCharts << 0 << "hour_line_chart_vertical";
    QTest::newRow("horizontal index") << tabulon::screens::kHorizontalIndexSetting << 0 << "index_setting_horizontal";
    QTest::newRow("vertical index") << tabulon::screens::kVerticalIndexSetting << 0 << "index_setting_vertical";
    QTest::newRow("equation of time") << tabulon::screens::kEquationOfTime << 0 << "equation_of_time";
    QTest::newRow("scheme") << tabulon::screens::kDialScheme << 0 << "dial_scheme";
    QTest::newRow("scheme, zones merged") << tabulon::screens::kDialScheme << 1 << "dial_scheme_merged";
}

// Every element each diagram draws (kind, place, colours, width, style, texts), as the screen
// stands after the clicks, compared with its checked-in text: a change to any line shows in
// review.
void TestSundialExplanations::diagramsMatchTheirGoldenFiles()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(int, checks);
    QFETCH(QString, golden);

    TestApp app;
    app.start();
    app.open(screen);
    for (int i = 0; i < checks; ++i)
        app.click(screen, "Check1");
    QString difference;
    QVERIFY2(TestApp::matchesGolden(drawnElements(app.screen(screen)), golden, &difference), qPrintable(difference));
}

void TestSundialExplanations::coveredLabelsAreNotSeen_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QString>("covered");  // beneath the bordered order text
    QTest::addColumn<QString>("shown");  // over it
    QTest::newRow(tabulon::screens::kHorizontalCharts) << tabulon::screens::kHorizontalCharts << "Label8"
                                                       << "Label6";
    QTest::newRow(tabulon::screens::kVerticalCharts) << tabulon::screens::kVerticalCharts << "Label6"
                                                     << "Label1";
}

// Of the two half-cotangent texts only the one over the bordered text is seen: hiding the other
// changes no pixel of the window, hiding this one does. Neither covers the order text above.
void TestSundialExplanations::coveredLabelsAreNotSeen()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, covered);
    QFETCH(QString, shown);

    TestApp app;
    app.start();
    app.open(screen);
    Screen& s = app.screen(screen);
    const QImage before = s.window()->image();

    Control& hidden = s.control(covered.toStdString());
    hidden.setVisible(false);
    QCOMPARE(s.window()->image(), before);
    hidden.setVisible(true);

    Control& seen = s.control(shown.toStdString());
    seen.setVisible(false);
    QVERIFY(s.window()->image() != before);
    seen.setVisible(true);
    QCOMPARE(s.window()->image(), before);
}

// The bordered order text is wrapped in its box and ends above the half-cotangent text laid over
// its lower part, which would hide its last lines.
void TestSundialExplanations::orderTextEndsAboveTheTextOverIt()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, shown);

    TestApp app;
    const Control& order = app.control(screen, "Label5");
    const Control& over = app.control(screen, shown.toStdString());
    const QFontMetrics fm(tabulon::fontFor(order.fontDesign()));
    const int inner = tabulon::toPixels(order.width()) - 2;  // within its border
    const QRect text
        = fm.boundingRect(QRect(0, 0, inner, 10000), Qt::TextWordWrap | Qt::AlignHCenter, qs(order.caption()));
    QVERIFY2(tabulon::toPixels(order.top()) + 1 + text.height() <= tabulon::toPixels(over.top()),
             qPrintable(QStringLiteral("the text needs %1 pixels").arg(text.height())));
}

void TestSundialExplanations::wideLinesAreWholePixelsAtBothScales_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("width");
    QTest::newRow("horizontal chart: noon, down the plate") << tabulon::screens::kHorizontalCharts << "Line1" << 3;
    QTest::newRow("horizontal chart: positive tangents, along the top")
        << tabulon::screens::kHorizontalCharts << "Line7" << 3;
    QTest::newRow("horizontal chart: positive cotangents, up the side")
        << tabulon::screens::kHorizontalCharts << "Line8" << 3;
    QTest::newRow("vertical chart: negative tangents of the extension")
        << tabulon::screens::kVerticalCharts << "Line11" << 3;
    QTest::newRow("horizontal index: offset of the substyle, width 5")
        << tabulon::screens::kHorizontalIndexSetting << "Line6" << 5;
    QTest::newRow("horizontal index: template leg, width 2")
        << tabulon::screens::kHorizontalIndexSetting << "Line7" << 2;
    QTest::newRow("equation of time: noon by the clock") << tabulon::screens::kEquationOfTime << "Line1" << 3;
    QTest::newRow("scheme: noon line") << tabulon::screens::kDialScheme << "Line1" << 3;
    // Off their row by one twip and by seven: still along it.
    QTest::newRow("scheme: six o'clock, nearly level") << tabulon::screens::kDialScheme << "Line13" << 3;
    QTest::newRow("scheme: vertical dial's line, nearly level") << tabulon::screens::kDialScheme << "Line24" << 2;
}

// A line of width w along a row or a column covers exactly w pixels across at 1x and 2w at 2x,
// the latter starting at twice the former: crisp at both scales and in the same place.
void TestSundialExplanations::wideLinesAreWholePixelsAtBothScales()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, line);
    QFETCH(int, width);

    TestApp app;
    app.start();
    app.open(screen);
    Screen& s = app.screen(screen);
    const Control& c = s.control(line.toStdString());
    const auto [first1, count1] = runAcross(s.window()->image(1), c, 1);
    const auto [first2, count2] = runAcross(s.window()->image(2), c, 2);
    QCOMPARE(count1, width);
    QCOMPARE(count2, 2 * width);
    QCOMPARE(first2, 2 * first1);
}

void TestSundialExplanations::dashedLinesKeepTheirDashesAtBothScales_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QString>("line");
    QTest::newRow("horizontal chart: noon run on downwards") << tabulon::screens::kHorizontalCharts << "Line5";
    QTest::newRow("vertical chart: noon run on upwards") << tabulon::screens::kVerticalCharts << "Line9";
}

// A dashed line is dashes and gaps one pixel wide at 1x; at 2x every pixel of it is two, dashes
// and gaps where they were.
void TestSundialExplanations::dashedLinesKeepTheirDashesAtBothScales()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, line);

    TestApp app;
    app.start();
    app.open(screen);
    Screen& s = app.screen(screen);
    const Control& c = s.control(line.toStdString());
    const QImage one = s.window()->image(1), two = s.window()->image(2);
    const int x = int(c.left() / tabulon::kTwipsPerPixel);
    const int top = int(std::min(c.top(), c.height()) / tabulon::kTwipsPerPixel) + 10;
    const int bottom = int(std::max(c.top(), c.height()) / tabulon::kTwipsPerPixel) - 10;
    int on = 0, gaps = 0;
    bool wasOn = true;
    for (int y = top; y < bottom; ++y) {
        const bool dash = rgbAt(one, x, y) == tabulon::kBlack;
        QVERIFY2(rgbAt(one, x - 1, y) != tabulon::kBlack && rgbAt(one, x + 1, y) != tabulon::kBlack,
                 qPrintable(QStringLiteral("wider than a pixel at row %1").arg(y)));
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                QVERIFY2((rgbAt(two, 2 * x + dx, 2 * y + dy) == tabulon::kBlack) == dash,
                         qPrintable(QStringLiteral("row %1 differs at 2x").arg(y)));
        on += dash ? 1 : 0;
        gaps += (wasOn && !dash) ? 1 : 0;
        wasOn = dash;
    }
    const int rows = bottom - top;
    QVERIFY2(gaps >= rows / 12, qPrintable(QStringLiteral("%1 gaps in %2 rows").arg(gaps).arg(rows)));
    QVERIFY2(on > rows / 2 && on < rows, qPrintable(QStringLiteral("%1 of %2 rows inked").arg(on).arg(rows)));
}

// The observations open with two empty lines under the buttons, the heading and the contents,
// then the five sections in order; the box shows its whole scroll bar inside the screen.
void TestSundialExplanations::observationsText()
{
    TestApp app;
    app.start();
    app.open(tabulon::screens::kSundialObservations);
    const Control& text = app.control(tabulon::screens::kSundialObservations, "Text1");
    const QString t = qs(text.text());
    QVERIFY(t.startsWith("\n\nOBSERVACIONES\n"));
    const QStringList sections{"1.- Idea general", "2.- Declinación", "3.- Obtención de datos", "4.- Elección del tipo",
                               "5.- Construcción"};
    qsizetype at = 0;
    for (const QString& title : sections) {  // the contents, each entry indented by a tab
        at = t.indexOf("\n\t" + title + "\n", at);
        QVERIFY2(at > 0, qPrintable(title));
    }
    for (const QString& title : sections) {  // then the sections, each on a line of its own
        at = t.indexOf("\n" + title + "\n", at);
        QVERIFY2(at > 0, qPrintable(title));
    }
    QVERIFY(t.contains("1.- Idea general\n\n\tSe trata de grabar o dibujar las horarias en una superficie plana,"));

    auto* box = qobject_cast<QPlainTextEdit*>(text.widget());
    QVERIFY(box);
    QVERIFY(box->isReadOnly() == false);
    const QScrollBar* bar = box->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);  // the text is longer than the box
    const QRect barRect(bar->mapTo(app.screen(tabulon::screens::kSundialObservations).window(), QPoint(0, 0)),
                        bar->size());
    QVERIFY(app.screen(tabulon::screens::kSundialObservations).window()->rect().contains(barRect));
}

// What the user types into the observations stays there when the screen is left and shown
// again.
void TestSundialExplanations::observationsEditsStay()
{
    TestApp app;
    app.start();
    app.open(tabulon::screens::kSundialCover);
    app.click(tabulon::screens::kSundialCover, "Command1");
    app.type(tabulon::screens::kSundialObservations, "Text1", "Mi reloj mira al Sur.");
    app.click(tabulon::screens::kSundialObservations, "Command1");
    QVERIFY(!app.isVisible(tabulon::screens::kSundialObservations));
    app.click(tabulon::screens::kSundialCover, "Command1");
    QCOMPARE(app.active(), qs(tabulon::screens::kSundialObservations));
    QCOMPARE(app.control(tabulon::screens::kSundialObservations, "Text1").text(), std::string("Mi reloj mira al Sur."));
}

QTEST_MAIN(TestSundialExplanations)
#include "test_sundial_explanations.moc"
