// The time difference between two places: the computation on longitudes chosen as texts, checked
// against whole-number arithmetic over every place the lists offer, and Form16 driven as a user
// drives it from Numerina's index: picks, the click on the screen, the printed line, what keeps
// between visits, and the ways out.
#include <QtTest>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app_fixture.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "runtime/user_input.h"
#include "toolbox/screens.h"
#include "toolbox/solar_time.h"

using tabulon::DrawOp;
using tabulon::PlaceChoice;
using tabulon::qs;
using tabulon::Screen;
using tabulon::testing::TestApp;

namespace {

// "3 41 0 Oeste" as a place; "-" stands for a list without a pick.
PlaceChoice placeOf(const QString& text)
{
    const QStringList parts = text.split(' ');
    const auto part = [&parts](int i) { return parts[i] == "-" ? std::string() : parts[i].toStdString(); };
    return {part(0), part(1), part(2), part(3)};
}

// Start screen, Numerina's cover and index, then "Diferencias horarias".
void openTimeDifference(TestApp& app)
{
    app.openNumerinaIndex();
    app.click(tabulon::screens::kNumerinaIndex, "Label6");  // "Diferencias horarias"
    QCOMPARE(app.active(), qs(tabulon::screens::kTimeDifference));
}

// Picks a place's four lists as a user clicks their rows; "-" leaves a list alone.
void pick(TestApp& app, int place, const QString& text)
{
    const QStringList parts = text.split(' ');
    const char* lists[] = {"gg", "mm", "ss"};
    for (int i = 0; i < 3; ++i)
        if (parts[i] != "-")
            app.select(tabulon::screens::kTimeDifference, lists[i], place, parts[i].toStdString());
    if (parts[3] != "-")
        app.select(tabulon::screens::kTimeDifference, place == 0 ? "long1" : "long2", -1, parts[3].toStdString());
}

// The printed texts glued in print order.
QString printed(const Screen& s)
{
    QString line;
    for (const DrawOp& op : s.surface().ops())
        line += op.text;
    return line;
}

// Every place the lists can express: degrees 0 .. 180, minutes and seconds 0 .. 60, East or
// West, with its longitude as computed and, exactly, in whole seconds of arc.
struct Place {
    PlaceChoice choice;
    double longitude;
    long arcSeconds;
};

const std::vector<Place>& everyPlace()
{
    static const std::vector<Place> places = [] {
        std::vector<Place> out;
        out.reserve(181 * 61 * 61 * 2);
        for (int d = 0; d <= 180; ++d)
            for (int m = 0; m <= 60; ++m)
                for (int s = 0; s <= 60; ++s)
                    for (const char* side : {"Este", "Oeste"}) {
                        const long magnitude = 3600L * d + 60L * m + s;
                        PlaceChoice choice{std::to_string(d), std::to_string(m), std::to_string(s), side};
                        const double longitude = tabulon::longitudeOf(choice);
                        out.push_back({std::move(choice), longitude, side[0] == 'O' ? -magnitude : magnitude});
                    }
        return out;
    }();
    return places;
}

}  // namespace

class TestTimeDifference : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void difference_data();
    void difference();
    void everyWholeSecondComesOutWhole_data();
    void everyWholeSecondComesOutWhole();
    void lists();
    void clickPrintsTheLine_data();
    void clickPrintsTheLine();
    void whereTheClickCounts();
    void keptBetweenVisits();
    void ways();
};

void TestTimeDifference::difference_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");

    // |-3.68333 - (-74)| = 70.31667 degrees, x 240 = 16876 s.
    const auto row = [](const char* name, const char* first, const char* second, int hours, int minutes, int seconds) {
        QTest::newRow(name) << QString(first) << QString(second) << hours << minutes << seconds;
    };
    row("3°41′ W against 74° W", "3 41 0 Oeste", "74 0 0 Oeste", 4, 41, 16);
    row("3°41′ W against 0°", "3 41 0 Oeste", "0 0 0 Este", 0, 14, 44);
    row("nothing picked", "- - - -", "- - - -", 0, 0, 0);
    row("15° E against nothing", "15 - - Este", "- - - -", 1, 0, 0);
    row("same side: the difference", "10 0 0 Este", "5 0 0 Este", 0, 20, 0);
    row("opposite sides: the sum", "10 0 0 Este", "5 0 0 Oeste", 1, 0, 0);
    row("no side picked counts as East", "10 0 0 -", "5 0 0 Oeste", 1, 0, 0);
    row("180° E against 180° W: no folding", "180 0 0 Este", "180 0 0 Oeste", 24, 0, 0);
    row("180° E against itself", "180 0 0 Este", "180 0 0 Este", 0, 0, 0);
    // 181°1′ on either side: 362°2′, x 240 = 86888 s.
    row("the lists' extremes on either side", "180 60 60 Este", "180 60 60 Oeste", 24, 8, 8);
    // 5′ of arc is 20 s exactly; the product alone gives 19.999999999999996.
    row("0°5′ is 20 s, not 19", "0 5 0 Este", "0 0 0 Este", 0, 0, 20);
    row("1″ of arc is 1/15 s: 0", "0 0 1 Este", "- - - -", 0, 0, 0);
    row("15″ of arc is 1 s", "0 0 15 Oeste", "- - - -", 0, 0, 1);
    row("29″ of arc rounds down to 1 s", "0 0 29 Este", "- - - -", 0, 0, 1);
    row("60′ is a degree: 4 min", "0 60 0 Este", "- - - -", 0, 4, 0);
    row("60″ is a minute: 4 s", "0 0 60 Oeste", "0 0 0 Oeste", 0, 0, 4);
    row("8′ and 170° on both places", "170 8 0 Este", "170 8 0 Oeste", 22, 41, 4);
}

void TestTimeDifference::difference()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);

    for (const bool swapped : {false, true}) {
        const auto d = swapped ? tabulon::timeDifference(placeOf(second), placeOf(first))
                               : tabulon::timeDifference(placeOf(first), placeOf(second));
        QCOMPARE(d.hours, double(hours));
        QCOMPARE(d.minutes, double(minutes));
        QCOMPARE(d.seconds, double(seconds));
    }
}

void TestTimeDifference::everyWholeSecondComesOutWhole_data()
{
    QTest::addColumn<int>("second");  // index into everyPlace()

    // Against every place: the two places at each end of the range, both sides of 0, and
    // places whose longitudes carry rounding errors of either sign.
    const auto row = [](const char* name, int d, int m, int s, bool west) {
        QTest::newRow(name) << (((d * 61 + m) * 61 + s) * 2 + (west ? 1 : 0));
    };
    row("0° E", 0, 0, 0, false);
    row("0° W", 0, 0, 0, true);
    row("0°5′ E", 0, 5, 0, false);
    row("3°41′ W", 3, 41, 0, true);
    row("74°0′7″ W", 74, 0, 7, true);
    row("90°59′59″ E", 90, 59, 59, false);
    row("127°13′47″ W", 127, 13, 47, true);
    row("179°60′60″ E", 179, 60, 60, false);
    row("180° W", 180, 0, 0, true);
    row("180°60′60″ E", 180, 60, 60, false);
    row("180°60′60″ W", 180, 60, 60, true);
}

// Every place of the lists against the row's place: the whole seconds must be those of the
// exact difference in seconds of arc divided by 15, rounded down. Whole seconds come out whole
// (no 19 for 20), and no fraction is pushed up to the next second.
void TestTimeDifference::everyWholeSecondComesOutWhole()
{
    QFETCH(int, second);
    const auto& places = everyPlace();
    const Place& other = places[std::size_t(second)];
    long wrong = 0;
    QString first;
    for (const Place& p : places) {
        const double got = tabulon::timeDifferenceSeconds(p.longitude, other.longitude);
        const long want = std::labs(p.arcSeconds - other.arcSeconds) / 15;
        if (got != double(want) && wrong++ == 0)
            first = QStringLiteral("%1 %2 %3 %4: %5 s, not %6")
                        .arg(qs(p.choice.degrees), qs(p.choice.minutes), qs(p.choice.seconds), qs(p.choice.side))
                        .arg(got, 0, 'g', 17)
                        .arg(want);
    }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 wrong, first %2").arg(wrong).arg(first)));
}

// Every number of its range once, in increasing order; nothing picked at first.
void TestTimeDifference::lists()
{
    TestApp app;
    for (int place = 0; place < 2; ++place)
        for (const auto& [name, largest] : {std::pair{"gg", 180}, std::pair{"mm", 60}, std::pair{"ss", 60}}) {
            const auto& list = app.control(tabulon::screens::kTimeDifference, name, place);
            QCOMPARE(int(list.items().size()), largest + 1);
            for (int n = 0; n <= largest; ++n)
                QCOMPARE(qs(list.items()[std::size_t(n)]), QString::number(n));
            QCOMPARE(list.listIndex(), -1);
            QCOMPARE(list.height(), 255.0);
        }
    for (const char* name : {"long1", "long2"}) {
        const auto& list = app.control(tabulon::screens::kTimeDifference, name);
        QCOMPARE(int(list.items().size()), 2);
        QCOMPARE(qs(list.items()[0]), QString("Este"));
        QCOMPARE(qs(list.items()[1]), QString("Oeste"));
        QCOMPARE(list.listIndex(), -1);
    }
}

void TestTimeDifference::clickPrintsTheLine_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("line");

    const auto row = [](const char* name, const char* first, const char* second, const char* line) {
        QTest::newRow(name) << QString(first) << QString(second) << QString(line);
    };
    row("nothing picked", "- - - -", "- - - -", " 0 horas  0 minutos  0 segundos");
    row("one hour: no singular", "15 - - Este", "- - - -", " 1 horas  0 minutos  0 segundos");
    row("3°41′ W against 74° W", "3 41 0 Oeste", "74 - - Oeste", " 4 horas  41 minutos  16 segundos");
    row("180° E against 180° W", "180 - - Este", "180 - - Oeste", " 24 horas  0 minutos  0 segundos");
    row("the longest", "180 60 60 Este", "180 60 60 Oeste", " 24 horas  8 minutos  8 segundos");
}

// The click on the screen prints one line at (3400, 3000), in white and the screen's font, and
// clears what an earlier click printed.
void TestTimeDifference::clickPrintsTheLine()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, line);

    TestApp app;
    openTimeDifference(app);
    app.click(tabulon::screens::kTimeDifference);  // a first line, which the second click clears
    pick(app, 0, first);
    pick(app, 1, second);
    app.click(tabulon::screens::kTimeDifference);

    const Screen& s = app.screen(tabulon::screens::kTimeDifference);
    QCOMPARE(printed(s), line);
    const DrawOp& head = s.surface().ops().front();
    QCOMPARE(head.x1, 3400.0);
    QCOMPARE(head.y1, 3000.0);
    for (const DrawOp& op : s.surface().ops()) {
        QCOMPARE(op.kind, DrawOp::Kind::Text);
        QCOMPARE(op.y1, 3000.0);
        QCOMPARE(op.color, tabulon::kWhite);
        const auto& font = s.surface().fontOf(op);
        QCOMPARE(qs(std::string(font.face)), QString("MS Sans Serif"));
        QCOMPARE(font.points, 9.75);
        QVERIFY(font.bold());
    }
    // The whole line stands between the two cyan lines and inside the screen.
    QVERIFY(s.currentY() <= 3340);
    const DrawOp& last = s.surface().ops().back();
    QVERIFY(last.x1 + s.textWidth(last.text) < 7080);
}

// The yellow square lets the click through to the screen; the label above it and the lists
// take their own clicks and print nothing; a pick alone prints nothing.
void TestTimeDifference::whereTheClickCounts()
{
    TestApp app;
    openTimeDifference(app);
    Screen& s = app.screen(tabulon::screens::kTimeDifference);
    pick(app, 0, "15 - - Este");
    QVERIFY(s.surface().ops().empty());
    tabulon::clickScreenAt(s, QPointF((5040 + 5535) / 2 / 15.0, (2160 + 2655) / 2 / 15.0));  // Label10 ends above
    QCOMPARE(printed(s), QString(" 1 horas  0 minutos  0 segundos"));

    pick(app, 0, "30 - - -");
    tabulon::clickScreenAt(s, QPointF(5000 / 15.0, 2000 / 15.0));  // "'Click' aquí para el resultado"
    QCOMPARE(printed(s), QString(" 1 horas  0 minutos  0 segundos"));
    tabulon::clickScreenAt(s, QPointF(5000 / 15.0, 3000 / 15.0));  // between the lines
    QCOMPARE(printed(s), QString(" 2 horas  0 minutos  0 segundos"));
}

// No activation work: leaving for the index and coming back keeps the picks and the line.
void TestTimeDifference::keptBetweenVisits()
{
    TestApp app;
    openTimeDifference(app);
    pick(app, 0, "3 41 0 Oeste");
    pick(app, 1, "74 - - Oeste");
    app.click(tabulon::screens::kTimeDifference);
    const QString before = app.screen(tabulon::screens::kTimeDifference).surface().dump();

    app.click(tabulon::screens::kTimeDifference, "Command2");  // "Indice"
    QCOMPARE(app.active(), qs(tabulon::screens::kNumerinaIndex));
    QVERIFY(app.isVisible(tabulon::screens::kTimeDifference));  // left under the index
    app.click(tabulon::screens::kNumerinaIndex, "Label6");
    QCOMPARE(app.active(), qs(tabulon::screens::kTimeDifference));
    QCOMPARE(app.screen(tabulon::screens::kTimeDifference).surface().dump(), before);
    QCOMPARE(qs(app.control(tabulon::screens::kTimeDifference, "mm", 0).text()), QString("41"));
    QCOMPARE(qs(app.control(tabulon::screens::kTimeDifference, "long2").text()), QString("Oeste"));
}

void TestTimeDifference::ways()
{
    TestApp app;
    openTimeDifference(app);
    app.click(tabulon::screens::kTimeDifference, "Command1");  // "Salir"
    QVERIFY(app.runtime.ended());
}

QTEST_MAIN(TestTimeDifference)
#include "test_time_difference.moc"
