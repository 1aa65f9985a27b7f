// The coordinate converter Form49, driven as a user drives it from Numerina's index: its four
// states and the emptying of its form, the three conversions with their empty-field rules and
// failures, the error screen Form50 and the ways out, text boxes as a user types into them,
// and round trips from Cartesian to polar and back, in radians and in degrees, minutes and
// seconds, for points in every quadrant and on both axes.
#include <QtTest>

#include <QLineEdit>

#include <cmath>
#include <numbers>

#include "app_fixture.h"
#include "core/values.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "toolbox/screens.h"

using tabulon::Control;
using tabulon::qs;
using tabulon::testing::TestApp;

namespace {

constexpr std::string_view kWorkingBoxes[] = {
    "Text1",  "Text2",  "Text3",  "Text4",  "Text6",  "Text7",  "Text8",  "Text9",  "Text10",
    "Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18",
};

// Start screen, Numerina's cover and index, then the index entry of the converter.
void openCoordinates(TestApp& app)
{
    app.openNumerinaIndex();
    app.click(tabulon::screens::kNumerinaIndex, "Label9");  // "Conversión de coordenadas"
}

QString text(TestApp& app, std::string_view box) { return qs(app.control(tabulon::screens::kCoordinates, box).text()); }

// The texts of some boxes, joined by "|".
QString texts(TestApp& app, std::initializer_list<std::string_view> boxes)
{
    QStringList out;
    for (std::string_view box : boxes)
        out << text(app, box);
    return out.join('|');
}

// Types each text into its box ("" leaves the box as it is: empty after a change of state).
void fill(TestApp& app, std::initializer_list<std::string_view> boxes, const QStringList& values)
{
    qsizetype i = 0;
    for (std::string_view box : boxes) {
        if (!values[i].isEmpty())
            app.type(tabulon::screens::kCoordinates, box, values[i]);
        ++i;
    }
}

// The state the form shows: the options on that the user sees, the unit's frame, the
// conversion's frame.
QString stateOf(TestApp& app)
{
    QStringList on, shown;
    for (const char* option : {"Option1", "Option2", "Option3", "Option4"})
        if (app.control(tabulon::screens::kCoordinates, option).value() != 0
            && app.control(tabulon::screens::kCoordinates, option).shown())
            on << option;
    for (const char* frame : {"Frame2", "Frame3", "Frame4", "Frame5"})
        if (app.control(tabulon::screens::kCoordinates, frame).shown())
            shown << frame;
    return on.join(',') + " / " + shown.join(',');
}

// The box that has the caret, or gets it when the window becomes active.
bool hasCaret(TestApp& app, std::string_view box)
{
    QWidget* w = app.control(tabulon::screens::kCoordinates, box).widget();
    return w->window()->focusWidget() == w;
}

bool workingBoxesEmpty(TestApp& app)
{
    for (std::string_view box : kWorkingBoxes)
        if (!app.control(tabulon::screens::kCoordinates, box).text().empty())
            return false;
    return true;
}

double read(const QString& s) { return tabulon::parseLocaleNumber(s.toStdString()); }

}  // namespace

class TestCoordinates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void states_data();
    void states();
    void cartesianToPolar_data();
    void cartesianToPolar();
    void polarRadians_data();
    void polarRadians();
    void polarDegrees_data();
    void polarDegrees();
    void waysOut_data();
    void waysOut();
    void textBoxesAsAUserExpects();
    void roundTrips_data();
    void roundTrips();
};

void TestCoordinates::states_data()
{
    QTest::addColumn<QStringList>("clicks");  // options clicked after the screen came up
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("focus");  // the box with the caret, empty when none is said

    QTest::newRow("on arrival: Cartesian to polar") << QStringList{} << "Option1 / Frame3"
                                                    << "Text1";
    QTest::newRow("polar, no unit yet") << QStringList{"Option2"} << "Option2 / Frame2"
                                        << "";
    QTest::newRow("polar in radians") << QStringList{"Option2", "Option3"} << "Option2,Option3 / Frame2,Frame4"
                                      << "Text6";
    QTest::newRow("polar in degrees") << QStringList{"Option2", "Option4"} << "Option2,Option4 / Frame2,Frame5"
                                      << "Text8";
    QTest::newRow("radians, then degrees")
        << QStringList{"Option2", "Option3", "Option4"} << "Option2,Option4 / Frame2,Frame5"
        << "Text8";
    QTest::newRow("back to polar: the unit goes off")
        << QStringList{"Option2", "Option3", "Option2"} << "Option2 / Frame2"
        << "";
    QTest::newRow("back to Cartesian") << QStringList{"Option2", "Option4", "Option1"} << "Option1 / Frame3"
                                       << "Text1";
}

// Every change of state empties the working boxes, Text5 keeps its caption, and the frames and
// options follow the state; the same option chosen again empties the form too.
void TestCoordinates::states()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, state);
    QFETCH(QString, focus);

    TestApp app;
    openCoordinates(app);
    for (const QString& option : clicks) {
        // Something in every box first, so that the emptying shows.
        for (std::string_view box : kWorkingBoxes)
            app.control(tabulon::screens::kCoordinates, box).setText("7");
        app.click(tabulon::screens::kCoordinates, option.toStdString());
        QVERIFY(workingBoxesEmpty(app));
    }
    QCOMPARE(stateOf(app), state);
    QCOMPARE(text(app, "Text5"), QStringLiteral("Ángulo en gº m' s''"));
    if (!focus.isEmpty())
        QVERIFY2(hasCaret(app, focus.toStdString()), qPrintable(focus));

    // Choosing the option that is on empties the form again.
    fill(app, {"Text1", "Text6", "Text8"}, {"1", "2", "3"});
    const std::string last = clicks.isEmpty() ? "Option1" : clicks.last().toStdString();
    app.click(tabulon::screens::kCoordinates, last);
    QVERIFY(workingBoxesEmpty(app));
    QCOMPARE(stateOf(app), state);
}

void TestCoordinates::cartesianToPolar_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<tabulon::ScreenName>("shows");  // the screen active afterwards
    // Text1 and Text2 afterwards, the radius, the angle, degrees, minutes and seconds; after a
    // failure, the boxes as it left them.
    QTest::addColumn<QString>("boxes");

    const auto row = [](const char* name, const char* x, const char* y, const char* boxes) {
        QTest::newRow(name) << QString(x) << QString(y) << tabulon::screens::kCoordinates << QString(boxes);
    };
    const auto refused = [](const char* name, const char* x, const char* y, const char* boxes) {
        QTest::newRow(name) << QString(x) << QString(y) << tabulon::screens::kCoordinatesError << QString(boxes);
    };
    row("3, 4", "3", "4", "3|4|5|0,927295218001612|53|7|48");
    row("1, 2", "1", "2", "1|2|2,23606797749979|1,10714871779409|63|26|5");
    // pi/4 written with 15 digits floors to 44° 59' 59"; within 0.001° of 45 it is snapped.
    row("1, 1 snapped to 45", "1", "1", "1|1|1,4142135623731|0,785398163397448|45|0|0");
    row("-3, 4", "-3", "4", "-3|4|5|2,21429743558818|126|52|11");
    row("-1, -1", "-1", "-1", "-1|-1|1,4142135623731|3,92699081698724|225|0|0");
    row("1, -1", "1", "-1", "1|-1|1,4142135623731|5,49778714378214|315|0|0");
    row("negative x axis -5, 0", "-5", "0", "-5|0|5|3,14159265358979|180|0|0");
    row("radius and angle below 1: 0,6, 0,3", "0,6", "0,3", "0,6|0,3|0,670820393249937|0,463647609000806|26|33|54");
    row("thousands marks: 12.345,678, -98.765,4321", "12.345,678", "-98.765,4321",
        "12.345,678|-98.765,4321|99534,0461509498|4,8367439648376|277|7|30");
    row("decimal y with empty x: 2,5 and 0", "2,5", "0", "2,5|0|2,5|0|0|0|0");
    // A zero or empty x stands in as 10^-13, written by the general rule: 0,0000000000001. The
    // angle is then atan(|y| / 10^-13), pi/2 less 10^-13 / |y|, which shows in the last digits.
    row("positive y axis 0, 2", "0", "2", "0,0000000000001|2|2|1,57079632679485|90|0|0");
    row("negative y axis 0, -2", "0", "-2", "0,0000000000001|-2|2|4,71238898038474|270|0|0");
    row("x empty, y 5", "", "5", "0,0000000000001|5|5|1,57079632679488|90|0|0");
    row("x reads 0: 0,000", "0,000", "3", "0,0000000000001|3|3|1,57079632679486|90|0|0");
    row("both empty", "", "", "0,0000000000001|0|0,0000000000001|0|0|0|0");
    // Just below the positive x axis: 359° 59' 59" is within 0.001° of 360.
    row("snapped to 360: 1, -0,000000001", "1", "-0,000000001", "1|-0,000000001|1|6,28318530617959|360|0|0");
    row("snapped to 180 from below: -1, 1e-300", "-1", "1e-300", "-1|1e-300|1|3,14159265358979|180|0|0");

    refused("x no number", "abc", "2", "abc|2|||||");
    // The empty x was rewritten before y failed, and stays so.
    refused("y no number, x already rewritten", "", "4x", "0,0000000000001|4x|||||");
    refused("x begins with a number: 5abc", "5abc", "1", "5abc|1|||||");
    refused("square beyond the number range, x already rewritten", "0", "1e300", "0,0000000000001|1e300|||||");
    refused("sum of squares beyond the number range", "1e154", "-1,5e154", "1e154|-1,5e154|||||");
}

void TestCoordinates::cartesianToPolar()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(tabulon::ScreenName, shows);
    QFETCH(QString, boxes);

    TestApp app;
    openCoordinates(app);
    fill(app, {"Text1", "Text2"}, {x, y});
    app.click(tabulon::screens::kCoordinates, "Label5");  // "Click"

    QCOMPARE(app.active(), qs(shows));
    if (shows == tabulon::screens::kCoordinatesError)
        QCOMPARE(app.visible().mid(0, 2),
                 (QStringList{qs(tabulon::screens::kCoordinatesError), qs(tabulon::screens::kCoordinates)}));
    QCOMPARE(texts(app, {"Text1", "Text2", "Text3", "Text4", "Text16", "Text17", "Text18"}), boxes);
}

void TestCoordinates::polarRadians_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<tabulon::ScreenName>("shows");  // the screen active afterwards
    QTest::addColumn<QString>("boxes");  // Text6, Text7, Text14, Text15

    const auto row = [](const char* name, const char* radius, const char* angle, const char* boxes) {
        QTest::newRow(name) << QString(radius) << QString(angle) << tabulon::screens::kCoordinates << QString(boxes);
    };
    const auto refused = [](const char* name, const char* radius, const char* angle, const char* boxes) {
        QTest::newRow(name) << QString(radius) << QString(angle) << tabulon::screens::kCoordinatesError
                            << QString(boxes);
    };
    row("2, 1", "2", "1", "2|1|1,08060|1,68294");
    row("2, 0 exactly", "2", "0", "2|0|2,00000|0,00000");
    row("radius on its own", "3", "", "3|0|3,00000|0,00000");
    row("angle on its own", "", "1", "0|1|0,00000|0,00000");
    row("angle with no number counts as 0", "2", "abc", "2|0|2,00000|0,00000");
    // The Spanish reading takes 0,5 for a half: it is no zero field (see the note of polar.h).
    row("angle below 1: 2, 0,5", "2", "0,5", "2|0,5|1,75517|0,95885");
    row("radius below 1: 0,5, 0", "0,5", "", "0,5|0|0,50000|0,00000");
    row("negative radius", "-2", "1", "-2|1|-1,08060|-1,68294");
    // A result that rounds to 0 from below is written without a minus sign.
    row("a hair below zero", "1", "-0,000001", "1|-0,000001|1,00000|0,00000");

    refused("both empty", "", "", "0|0||");
    refused("both zero", "0", "0,0", "0|0||");
    refused("both no number", "abc", "x", "0|0||");
    refused("radius begins with a number: 5abc", "5abc", "1", "5abc|1||");
    refused("angle beyond the number range", "2", "1e999", "2|1e999||");
}

void TestCoordinates::polarRadians()
{
    QFETCH(QString, radius);
    QFETCH(QString, angle);
    QFETCH(tabulon::ScreenName, shows);
    QFETCH(QString, boxes);

    TestApp app;
    openCoordinates(app);
    app.click(tabulon::screens::kCoordinates, "Option2");
    app.click(tabulon::screens::kCoordinates, "Option3");
    fill(app, {"Text6", "Text7"}, {radius, angle});
    app.click(tabulon::screens::kCoordinates, "Label14");  // "Click"

    QCOMPARE(app.active(), qs(shows));
    QCOMPARE(texts(app, {"Text6", "Text7", "Text14", "Text15"}), boxes);
}

void TestCoordinates::polarDegrees_data()
{
    QTest::addColumn<QStringList>("inputs");  // radius, degrees, minutes, seconds
    QTest::addColumn<tabulon::ScreenName>("shows");  // the screen active afterwards
    QTest::addColumn<QString>("boxes");  // Text8 .. Text11, Text12, Text13

    QTest::newRow("10, 30° 0' 0\"") << QStringList{"10", "30", "0", "0"} << tabulon::screens::kCoordinates
                                    << "10|30|0|0|8,66025|5,00000";
    QTest::newRow("10, 45°") << QStringList{"10", "45", "", ""} << tabulon::screens::kCoordinates
                             << "10|45|0|0|7,07107|7,07107";
    QTest::newRow("2, 0° 30' 0\"") << QStringList{"2", "", "30", ""} << tabulon::screens::kCoordinates
                                   << "2|0|30|0|1,99992|0,01745";
    // Each part keeps its own sign: -30 + 30/60 = -29.5 degrees.
    QTest::newRow("10, -30° 30'") << QStringList{"10", "-30", "30", ""} << tabulon::screens::kCoordinates
                                  << "10|-30|30|0|8,70356|-4,92424";
    QTest::newRow("seconds only: 1, 0° 0' 3600\"")
        << QStringList{"1", "", "", "3600"} << tabulon::screens::kCoordinates << "1|0|0|3600|0,99985|0,01745";
    QTest::newRow("no radius") << QStringList{"", "90", "", ""} << tabulon::screens::kCoordinates
                               << "0|90|0|0|0,00000|0,00000";
    QTest::newRow("degrees with no number count as 0")
        << QStringList{"10", "abc", "", ""} << tabulon::screens::kCoordinates << "10|0|0|0|10,00000|0,00000";
    QTest::newRow("half a degree as 0,5")
        << QStringList{"2", "0,5", "", ""} << tabulon::screens::kCoordinates << "2|0,5|0|0|1,99992|0,01745";

    QTest::newRow("all empty") << QStringList{"", "", "", ""} << tabulon::screens::kCoordinatesError << "0|0|0|0||";
    QTest::newRow("all zero or no number")
        << QStringList{"0", "abc", "0,0", "-0"} << tabulon::screens::kCoordinatesError << "0|0|0|0||";
    QTest::newRow("minutes begin with a number: 5abc")
        << QStringList{"10", "30", "5abc", ""} << tabulon::screens::kCoordinatesError << "10|30|5abc|0||";
}

void TestCoordinates::polarDegrees()
{
    QFETCH(QStringList, inputs);
    QFETCH(tabulon::ScreenName, shows);
    QFETCH(QString, boxes);

    TestApp app;
    openCoordinates(app);
    app.click(tabulon::screens::kCoordinates, "Option2");
    app.click(tabulon::screens::kCoordinates, "Option4");
    fill(app, {"Text8", "Text9", "Text10", "Text11"}, inputs);
    app.click(tabulon::screens::kCoordinates, "Label15");  // "Click"

    QCOMPARE(app.active(), qs(shows));
    QCOMPARE(texts(app, {"Text8", "Text9", "Text10", "Text11", "Text12", "Text13"}), boxes);
}

void TestCoordinates::waysOut_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("visible");  // top first; empty once the application ended

    const QStringList under{qs(tabulon::screens::kNumerinaIndex), qs(tabulon::screens::kNumerinaCover),
                            qs(tabulon::screens::kStart)};
    QTest::newRow("Indice leaves the converter under the index")
        << tabulon::screens::kCoordinates << "Command2"
        << QStringList{qs(tabulon::screens::kNumerinaIndex), qs(tabulon::screens::kCoordinates),
                       qs(tabulon::screens::kNumerinaCover), qs(tabulon::screens::kStart)};
    QTest::newRow("Salir ends") << tabulon::screens::kCoordinates << "Command3" << QStringList{};
    QTest::newRow("error: Repetir brings the converter back, emptied")
        << tabulon::screens::kCoordinatesError << "Command1"
        << QStringList{qs(tabulon::screens::kCoordinates), qs(tabulon::screens::kCoordinatesError)} + under;
    QTest::newRow("error: Indice") << tabulon::screens::kCoordinatesError << "Command2"
                                   << QStringList{qs(tabulon::screens::kNumerinaIndex),
                                                  qs(tabulon::screens::kCoordinatesError),
                                                  qs(tabulon::screens::kCoordinates),
                                                  qs(tabulon::screens::kNumerinaCover), qs(tabulon::screens::kStart)};
    QTest::newRow("error: Salir ends") << tabulon::screens::kCoordinatesError << "Command3" << QStringList{};
}

// Where each button leads. Whatever state the converter was left in, it comes back to the top in
// the Cartesian-to-polar state with its boxes empty.
void TestCoordinates::waysOut()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, control);
    QFETCH(QStringList, visible);

    TestApp app;
    openCoordinates(app);
    app.click(tabulon::screens::kCoordinates, "Option2");
    app.click(tabulon::screens::kCoordinates, "Option4");
    if (screen == tabulon::screens::kCoordinatesError)
        app.click(tabulon::screens::kCoordinates, "Label15");  // all fields empty
    else
        fill(app, {"Text8", "Text9"}, {"10", "30"});

    QCOMPARE(app.leadsTo(screen, control.toStdString()), visible);
    if (visible.isEmpty())
        return;
    if (app.active() != tabulon::screens::kCoordinates)
        app.click(tabulon::screens::kCoordinates);  // back on the converter, by a click on its visible part
    QCOMPARE(stateOf(app), QStringLiteral("Option1 / Frame3"));
    QVERIFY(workingBoxesEmpty(app));
}

// Keys typed into a box reach it and its text; a selection is replaced by what is typed; a value
// longer than the box is kept whole, shown from its start, and scrolls with the caret.
void TestCoordinates::textBoxesAsAUserExpects()
{
    TestApp app;
    openCoordinates(app);
    auto* x = qobject_cast<QLineEdit*>(app.control(tabulon::screens::kCoordinates, "Text1").widget());
    QVERIFY(x && hasCaret(app, "Text1"));

    QTest::keyClicks(x, "12,5");
    QCOMPARE(text(app, "Text1"), QStringLiteral("12,5"));
    QTest::keyClick(x, Qt::Key_Left);
    QTest::keyClick(x, Qt::Key_Backspace);  // the comma
    QCOMPARE(text(app, "Text1"), QStringLiteral("125"));
    QTest::keyClick(x, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(x, "-3");
    QCOMPARE(text(app, "Text1"), QStringLiteral("-3"));

    app.type(tabulon::screens::kCoordinates, "Text2", "4");
    app.click(tabulon::screens::kCoordinates, "Label5");
    // grab() draws the box offscreen, which places its text as the screen would.
    auto* angle = qobject_cast<QLineEdit*>(app.control(tabulon::screens::kCoordinates, "Text4").widget());
    QCOMPARE(angle->text(), QStringLiteral("2,21429743558818"));
    // Wider than its box, shown from its first digit.
    QVERIFY(angle->fontMetrics().horizontalAdvance(angle->text()) > angle->width());
    QCOMPARE(angle->cursorPosition(), 0);
    angle->grab();
    QVERIFY(angle->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < 8);
    angle->setFocus();
    QTest::keyClick(angle, Qt::Key_End);
    QCOMPARE(angle->cursorPosition(), int(angle->text().size()));
    // The caret, at the last digit, is inside the box: the text scrolled.
    angle->grab();
    QVERIFY(angle->inputMethodQuery(Qt::ImCursorRectangle).toRect().right() <= angle->width());
    QTest::keyClick(angle, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(angle->selectedText(), angle->text());
}

void TestCoordinates::roundTrips_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    QTest::newRow("first quadrant 3, 4") << 3.0 << 4.0;
    QTest::newRow("first quadrant, angle below 1 rad") << 2.0 << 1.0;
    QTest::newRow("first quadrant, radius below 1") << 0.3 << 0.4;
    QTest::newRow("second quadrant") << -3.0 << 4.0;
    QTest::newRow("third quadrant") << -7.25 << -0.5;
    QTest::newRow("fourth quadrant") << 12345.678 << -9876.5;
    QTest::newRow("positive x axis") << 5.0 << 0.0;
    QTest::newRow("negative x axis") << -5.0 << 0.0;
    QTest::newRow("positive y axis") << 0.0 << 2.5;
    QTest::newRow("negative y axis") << 0.0 << -2.5;
    // A sweep round the circle of radius 10, one point every 7 degrees and a fraction.
    for (int i = 0; i < 48; ++i) {
        const double a = i * 7.3 * std::numbers::pi / 180;
        QTest::newRow(qPrintable(QStringLiteral("circle of 10 at %1°").arg(i * 7.3)))
            << 10 * std::cos(a) << 10 * std::sin(a);
    }
}

// Cartesian to polar, then the radius and angle as the boxes show them typed into the polar
// forms, give the point back within what the texts carry: the x and y boxes have five
// decimals; the angle in radians has 15 digits; degrees, minutes and whole seconds lose up to
// one second, and the snap to a multiple of 15° up to 3.6 seconds (0.001°).
void TestCoordinates::roundTrips()
{
    QFETCH(double, x);
    QFETCH(double, y);
    const auto typed = [](double v) { return qs(tabulon::numberText(v)); };

    TestApp app;
    openCoordinates(app);
    fill(app, {"Text1", "Text2"}, {typed(x), typed(y)});
    app.click(tabulon::screens::kCoordinates, "Label5");
    QCOMPARE(app.active(), qs(tabulon::screens::kCoordinates));
    const QString radius = text(app, "Text3"), radians = text(app, "Text4");
    const QStringList dms{text(app, "Text16"), text(app, "Text17"), text(app, "Text18")};
    const double r = read(radius);
    QVERIFY(std::abs(r - std::hypot(x, y)) <= 1e-14 * r + 1e-13);

    const double fiveDecimals = 0.5e-5 + 1e-12 * r;
    app.click(tabulon::screens::kCoordinates, "Option2");
    app.click(tabulon::screens::kCoordinates, "Option3");
    fill(app, {"Text6", "Text7"}, {radius, radians});
    app.click(tabulon::screens::kCoordinates, "Label14");
    QCOMPARE(app.active(), qs(tabulon::screens::kCoordinates));
    QVERIFY2(std::abs(read(text(app, "Text14")) - x) <= fiveDecimals, qPrintable(texts(app, {"Text14", "Text15"})));
    QVERIFY2(std::abs(read(text(app, "Text15")) - y) <= fiveDecimals, qPrintable(texts(app, {"Text14", "Text15"})));

    const double degreesOff = 3.6 / 3600 * std::numbers::pi / 180 * r;
    app.click(tabulon::screens::kCoordinates, "Option4");
    fill(app, {"Text8", "Text9", "Text10", "Text11"}, {radius, dms[0], dms[1], dms[2]});
    app.click(tabulon::screens::kCoordinates, "Label15");
    QCOMPARE(app.active(), qs(tabulon::screens::kCoordinates));
    const double dx = read(text(app, "Text12")) - x, dy = read(text(app, "Text13")) - y;
    QVERIFY2(std::hypot(dx, dy) <= degreesOff + 2 * fiveDecimals,
             qPrintable(dms.join(' ') + ": " + texts(app, {"Text12", "Text13"})));
}

QTEST_MAIN(TestCoordinates)
#include "test_coordinates.moc"
