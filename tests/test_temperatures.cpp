// Temperature conversion: the conversions and bars on texts, and Form18 driven as a user drives
// it from Numerina's index: picks in the two lists fill the value boxes and draw the bars,
// erasing the earlier ones; typed values convert on a click into their box, drawing nothing.
#include <QtTest>

#include <string>

#include "app_fixture.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "toolbox/screens.h"
#include "toolbox/thermometers.h"

using tabulon::DrawOp;
using tabulon::qs;
using tabulon::Screen;
using tabulon::testing::TestApp;

namespace {

void openTemperatures(TestApp& app)
{
    app.openNumerinaIndex();
    app.click(tabulon::screens::kNumerinaIndex, "Label8");  // "Conversión de temperaturas"
    QCOMPARE(app.active(), qs(tabulon::screens::kTemperatures));
}

// The drawn output as "x1 y1 x2 y2" of each box, red and nothing else; "" when nothing.
QString bars(const Screen& s)
{
    QStringList out;
    for (const DrawOp& op : s.surface().ops())
        out << (op.kind == DrawOp::Kind::Box && op.color == 0xFF0000
                    ? QStringLiteral("%1 %2 %3 %4").arg(op.x1).arg(op.y1).arg(op.x2).arg(op.y2)
                    : QStringLiteral("not a red box"));
    return out.join(", ");
}

// The two bars ending at c and f, or none when c is empty.
QString barsEnding(const QString& c, const QString& f)
{
    return c.isEmpty() ? QString() : QStringLiteral("500 1710 %1 1890, 500 2435 %2 2615").arg(c, f);
}

QString text(TestApp& app, const char* box) { return qs(app.control(tabulon::screens::kTemperatures, box).text()); }

}  // namespace

class TestTemperatures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void lists();
    void pick_data();
    void pick();
    void eachPickErasesTheBars();
    void barsOnTheShownTexts_data();
    void barsOnTheShownTexts();
    void typed_data();
    void typed();
    void typedTooLarge();
    void keptBetweenVisits();
    void ways_data();
    void ways();
};

// Every whole degree of its range once, ascending; nothing picked at first.
void TestTemperatures::lists()
{
    TestApp app;
    for (const auto& [name, first, last] : {std::tuple{"c", -40, 105}, std::tuple{"f", -40, 221}}) {
        const auto& list = app.control(tabulon::screens::kTemperatures, name);
        QCOMPARE(int(list.items().size()), last - first + 1);
        for (int t = first; t <= last; ++t)
            QCOMPARE(qs(list.items()[std::size_t(t - first)]), QString::number(t));
        QCOMPARE(list.listIndex(), -1);
        QCOMPARE(list.height(), 255.0);
    }
}

void TestTemperatures::pick_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("celsius");
    QTest::addColumn<QString>("fahrenheit");
    QTest::addColumn<QString>("celsiusEnd");  // empty: no bars
    QTest::addColumn<QString>("fahrenheitEnd");

    // Bars end at 25 t + 1500, t the whole degrees of the texts shown.
    const auto row = [](const char* name, const char* list, const char* item, const char* celsius,
                        const char* fahrenheit, const char* celsiusEnd, const char* fahrenheitEnd) {
        QTest::newRow(name) << QString(list) << QString(item) << QString(celsius) << QString(fahrenheit)
                            << QString(celsiusEnd) << QString(fahrenheitEnd);
    };
    row("C 37: F bar on 98", "c", "37", "37", "98,6", "2425", "3950");
    row("C -39: F bar on -38", "c", "-39", "-39", "-38,2", "525", "550");
    row("C 0", "c", "0", "0", "32", "1500", "2300");
    row("C 100", "c", "100", "100", "212", "4000", "6800");
    row("C 105, the last", "c", "105", "105", "221", "4125", "7025");
    row("C -40: no bars", "c", "-40", "-40", "-40", "", "");
    row("F 100: C bar on 37", "f", "100", "37,7777777777778", "100", "2425", "4000");
    row("F 0: C bar on -17", "f", "0", "-17,7777777777778", "0", "1075", "1500");
    row("F -39: C bar on -39", "f", "-39", "-39,4444444444444", "-39", "525", "525");
    row("F 32", "f", "32", "0", "32", "1500", "2300");
    row("F 221, the last", "f", "221", "105", "221", "4125", "7025");
    row("F -40: no bars", "f", "-40", "-40", "-40", "", "");
}

void TestTemperatures::pick()
{
    QFETCH(QString, list);
    QFETCH(QString, item);
    QFETCH(QString, celsius);
    QFETCH(QString, fahrenheit);
    QFETCH(QString, celsiusEnd);
    QFETCH(QString, fahrenheitEnd);

    TestApp app;
    openTemperatures(app);
    app.select(tabulon::screens::kTemperatures, list.toStdString(), -1, item.toStdString());
    QCOMPARE(text(app, "Text1"), celsius);
    QCOMPARE(text(app, "Text2"), fahrenheit);
    QCOMPARE(bars(app.screen(tabulon::screens::kTemperatures)), barsEnding(celsiusEnd, fahrenheitEnd));
    QCOMPARE(text(app, "Text3"), QString());  // the free boxes are left alone
    QCOMPARE(text(app, "Text4"), QString());
}

// Each pick clears the drawing before it draws, in either list; a pick without bars leaves none.
void TestTemperatures::eachPickErasesTheBars()
{
    TestApp app;
    openTemperatures(app);
    const Screen& s = app.screen(tabulon::screens::kTemperatures);
    app.select(tabulon::screens::kTemperatures, "c", -1, "37");
    app.select(tabulon::screens::kTemperatures, "c", -1, "100");
    QCOMPARE(bars(s), barsEnding("4000", "6800"));
    app.select(tabulon::screens::kTemperatures, "f", -1, "0");
    QCOMPARE(bars(s), barsEnding("1075", "1500"));
    app.select(tabulon::screens::kTemperatures, "c", -1, "-40");
    QCOMPARE(bars(s), QString());
    QCOMPARE(text(app, "Text2"), QString("-40"));
    app.select(tabulon::screens::kTemperatures, "f", -1, "212");
    QCOMPARE(bars(s), barsEnding("4000", "6800"));
}

void TestTemperatures::barsOnTheShownTexts_data()
{
    QTest::addColumn<QString>("celsius");
    QTest::addColumn<QString>("fahrenheit");
    QTest::addColumn<QString>("celsiusEnd");  // empty: no bars
    QTest::addColumn<QString>("fahrenheitEnd");

    const auto row = [](const char* name, const char* celsius, const char* fahrenheit, const char* celsiusEnd,
                        const char* fahrenheitEnd) {
        QTest::newRow(name) << QString(celsius) << QString(fahrenheit) << QString(celsiusEnd) << QString(fahrenheitEnd);
    };
    row("-40 is not above -40", "-40", "-40", "", "");
    row("-39,9 reads -39", "-39,9", "-39,82", "525", "525");
    row("105 is below 106", "105", "221", "4125", "7025");
    row("105,9 reads 105", "105,9", "222,62", "4125", "7050");
    row("106 is not below 106", "106", "222,8", "", "");
    row("a decimal point is read", "37.5", "99,5", "2437.5", "3975");
}

// The boundaries of the drawn range, beyond what the lists offer.
void TestTemperatures::barsOnTheShownTexts()
{
    QFETCH(QString, celsius);
    QFETCH(QString, fahrenheit);
    QFETCH(QString, celsiusEnd);
    QFETCH(QString, fahrenheitEnd);

    const auto got = tabulon::thermometerBars(celsius.toStdString(), fahrenheit.toStdString());
    QCOMPARE(got.has_value(), !celsiusEnd.isEmpty());
    if (got) {
        QCOMPARE(got->celsiusEnd, celsiusEnd.toDouble());
        QCOMPARE(got->fahrenheitEnd, fahrenheitEnd.toDouble());
    }
}

void TestTemperatures::typed_data()
{
    QTest::addColumn<QString>("box");  // typed into and clicked
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("converted");  // in the other box

    const auto row = [](const char* name, const char* box, const char* typed, const char* converted) {
        QTest::newRow(name) << QString(box) << QString(typed) << QString(converted);
    };
    row("C 36.6: a decimal point", "Text3", "36.6", "97,88");
    row("C 36,6 reads 36", "Text3", "36,6", "96,8");
    row("C empty reads 0", "Text3", "", "32");
    row("C not a number reads 0", "Text3", "hielo", "32");
    row("C -40", "Text3", "-40", "-40");
    row("C beyond the lists", "Text3", "1000", "1832");
    row("C 1e3", "Text3", "1e3", "1832");
    row("F 100", "Text4", "100", "37,7777777777778");
    row("F empty reads 0", "Text4", "", "-17,7777777777778");
    row("F not a number reads 0", "Text4", "x", "-17,7777777777778");
    row("F -40", "Text4", "-40", "-40");
    row("F 212", "Text4", "212", "100");
}

// A click into a free box converts its value into the other; the typed box keeps its text and
// the picks' boxes and bars stay as they were.
void TestTemperatures::typed()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, converted);

    TestApp app;
    openTemperatures(app);
    app.select(tabulon::screens::kTemperatures, "c", -1, "37");
    const QString drawn = app.screen(tabulon::screens::kTemperatures).surface().dump();
    const std::string other = box == "Text3" ? "Text4" : "Text3";
    app.type(tabulon::screens::kTemperatures, other, "old");
    app.type(tabulon::screens::kTemperatures, box.toStdString(), typed);
    QCOMPARE(text(app, other.c_str()), QString("old"));  // typing alone converts nothing
    app.click(tabulon::screens::kTemperatures, box.toStdString());
    QCOMPARE(text(app, other.c_str()), converted);
    QCOMPARE(text(app, box.toStdString().c_str()), typed);
    QCOMPARE(app.screen(tabulon::screens::kTemperatures).surface().dump(), drawn);
    QCOMPARE(text(app, "Text1"), QString("37"));
    QCOMPARE(text(app, "Text2"), QString("98,6"));
}

// A value whose conversion leaves the number range converts to nothing: the other box keeps its
// text, no failure is left untrapped and the screen stays usable.
void TestTemperatures::typedTooLarge()
{
    TestApp app;
    openTemperatures(app);
    app.type(tabulon::screens::kTemperatures, "Text4", "before");
    app.type(tabulon::screens::kTemperatures, "Text3", "1e308");
    app.click(tabulon::screens::kTemperatures, "Text3");
    QCOMPARE(text(app, "Text4"), QString("before"));
    app.type(tabulon::screens::kTemperatures, "Text3", "1e999");  // beyond the range already as read
    app.click(tabulon::screens::kTemperatures, "Text3");
    QCOMPARE(text(app, "Text4"), QString("before"));
    app.type(tabulon::screens::kTemperatures, "Text3", "-1e308");
    app.click(tabulon::screens::kTemperatures, "Text3");
    app.type(tabulon::screens::kTemperatures, "Text4", "2e323");  // the other way
    app.click(tabulon::screens::kTemperatures, "Text4");
    QCOMPARE(text(app, "Text3"), QString("-1e308"));
    QCOMPARE(int(app.eventsOf("failure").size()), 0);
    app.type(tabulon::screens::kTemperatures, "Text3", "100");
    app.click(tabulon::screens::kTemperatures, "Text3");
    QCOMPARE(text(app, "Text4"), QString("212"));
}

// No activation work: the index and back keep the texts and the bars.
void TestTemperatures::keptBetweenVisits()
{
    TestApp app;
    openTemperatures(app);
    app.select(tabulon::screens::kTemperatures, "f", -1, "100");
    app.type(tabulon::screens::kTemperatures, "Text3", "20");
    app.click(tabulon::screens::kTemperatures, "Text3");
    app.click(tabulon::screens::kTemperatures, "Command1");  // "Indice"
    QCOMPARE(app.active(), qs(tabulon::screens::kNumerinaIndex));
    app.click(tabulon::screens::kNumerinaIndex, "Label8");
    QCOMPARE(app.active(), qs(tabulon::screens::kTemperatures));
    QCOMPARE(text(app, "Text1"), QString("37,7777777777778"));
    QCOMPARE(text(app, "Text4"), QString("68"));
    QCOMPARE(bars(app.screen(tabulon::screens::kTemperatures)), barsEnding("2425", "4000"));
    QCOMPARE(qs(app.control(tabulon::screens::kTemperatures, "f").text()), QString("100"));
}

void TestTemperatures::ways_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<tabulon::ScreenName>("active");  // empty: the application ended

    const auto row = [](const char* name, const char* button, tabulon::ScreenName active) {
        QTest::newRow(name) << QString(button) << active;
    };
    row("Indice", "Command1", tabulon::screens::kNumerinaIndex);
    row("Salir", "Command2", tabulon::ScreenName());
}

void TestTemperatures::ways()
{
    QFETCH(QString, button);
    QFETCH(tabulon::ScreenName, active);

    TestApp app;
    openTemperatures(app);
    app.click(tabulon::screens::kTemperatures, button.toStdString());
    QCOMPARE(app.runtime.ended(), active.empty());
    if (!active.empty()) {
        QCOMPARE(app.active(), qs(active));
        QVERIFY(app.isVisible(tabulon::screens::kTemperatures));  // "Indice" only shows the index over it
    }
}

QTEST_MAIN(TestTemperatures)
#include "test_temperatures.moc"
