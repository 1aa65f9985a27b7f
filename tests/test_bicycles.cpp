// Bicycle gearing: the six sums on the list values, and Form17 driven from Numerina's index:
// each calculator with a few picks, its reminder Form47 when a list is left unchosen, typing in a
// result box, and choices and results kept while the application runs.
#include <QtTest>

#include "app_fixture.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "toolbox/gearing.h"
#include "toolbox/screens.h"

using tabulon::Control;
using tabulon::GearSum;
using tabulon::qs;
using tabulon::testing::TestApp;

// Registers the enum with Qt's meta-type system so that `QTest::addColumn<GearSum>` and
// `QFETCH(GearSum, ...)` can store and read it in data rows; without it those columns do not
// compile.
Q_DECLARE_METATYPE(tabulon::GearSum)

namespace {

// Reaches the bicycle screen the way the user does, through Numerina's index, and checks it came
// to the top before any test works on it.
void openBicycles(TestApp& app)
{
    app.openNumerinaIndex();
    app.click(tabulon::screens::kNumerinaIndex, "Label7");  // "Bicicletas"
    QCOMPARE(app.active(), qs(tabulon::screens::kBicycles));
    // Empties the event log so that later checks of "failure" and "activate" events see only what
    // the test itself causes, not the opening of the index and the screen.
    app.clearEvents();
}

// One of the six result boxes: the box clicked to compute, the box that gets the unrounded teeth,
// and the two lists it reads, each named with its index among the same-named lists.
struct Calculator {
    const char* result;
    // Checked with `*c.theoretical`, so only the sprocket and chainring boxes (Text2 and Text3)
    // compare or skip a second box.
    const char* theoretical;  // "" for none
    const char* first;
    // The same list name appears several times on the screen, one copy per calculator; List4, for
    // example, serves Text2 at index 2, Text3 at 3, Text4 at 0 and Text5 at 4, which is why
    // lists_data checks each of those copies.
    int firstIndex;
    const char* second;
    int secondIndex;
};
// Text1 .. Text6, by their number.
const Calculator kCalculators[] = {
    {"Text1", "", "List2", 1, "List3", 1},      {"Text2", "Text7", "List2", 2, "List4", 2},
    {"Text3", "Text8", "List3", 3, "List4", 3}, {"Text4", "", "List4", 0, "List5", 0},
    {"Text5", "", "List4", 4, "List6", 1},      {"Text6", "", "List5", 2, "List6", 2},
};

}  // namespace

// Data-driven slots come in pairs: each `x_data` fills the rows and `x` runs once per row, reading
// them with QFETCH.
class TestBicycles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, on the single QApplication that QTEST_MAIN creates.
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void sums_data();
    void sums();
    void lists_data();
    void lists();
    void calculators_data();
    void calculators();
    void missingInput_data();
    void missingInput();
    void typingIsReplaced();
    void keptBetweenVisits();
    void ways_data();
    void ways();
};

// Each row gives a sum, its two inputs as list texts, the rounded text shown and the unrounded
// text for the teeth sums; results use a decimal comma and no thousands separator, as "2000,00"
// shows.
void TestBicycles::sums_data()
{
    QTest::addColumn<GearSum>("sum");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("theoretical");

    // 52 x 0.7 x 100pi / 14 / 100 = 8.1681
    QTest::newRow("development 52/14") << GearSum::Development << "52"
                                       << "14"
                                       << "8,17"
                                       << "";
    // 35 x 0.7 x 100pi / 30 / 100 = 2.5656
    QTest::newRow("development 35/30") << GearSum::Development << "35"
                                       << "30"
                                       << "2,57"
                                       << "";
    // 52 x 0.7 x 100pi / 8 / 100 = 14.294: 14 teeth
    QTest::newRow("sprocket 52, 8 m") << GearSum::Sprocket << "52"
                                      << "8"
                                      << "14"
                                      << "14,29";
    // 54 x 0.7 x 100pi / 1 / 100 = 118.75: rounds up to 119
    QTest::newRow("sprocket 54, 1 m") << GearSum::Sprocket << "54"
                                      << "1"
                                      << "119"
                                      << "118,75";
    // 14 x 100 x 8 / 100pi / 0.7 = 50.929: 51 teeth
    QTest::newRow("chainring 14, 8 m") << GearSum::Chainring << "14"
                                       << "8"
                                       << "51"
                                       << "50,93";
    // 10 x 100 x 1 / 100pi / 0.7 = 4.547: 5 teeth
    QTest::newRow("chainring 10, 1 m") << GearSum::Chainring << "10"
                                       << "1"
                                       << "5"
                                       << "4,55";
    // 8 x 90 x 0.06 = 43.199999999999996
    QTest::newRow("speed 8 m at 90") << GearSum::Speed << "8"
                                     << "90"
                                     << "43,20"
                                     << "";
    // 30 / 8 / 0.06 = 62.5
    QTest::newRow("cadence 8 m at 30 km/h") << GearSum::Cadence << "8"
                                            << "30"
                                            << "62,50"
                                            << "";
    // 120 / 1 / 0.06 = 2000
    QTest::newRow("cadence 1 m at 120 km/h") << GearSum::Cadence << "1"
                                             << "120"
                                             << "2000,00"
                                             << "";
    // 30 / 90 / 0.06 = 5.5556
    QTest::newRow("development at 90, 30 km/h") << GearSum::DevelopmentAtCadence << "90"
                                                << "30"
                                                << "5,56"
                                                << "";
    // 10 / 150 / 0.06 = 1.1111
    QTest::newRow("development at 150, 10 km/h") << GearSum::DevelopmentAtCadence << "150"
                                                 << "10"
                                                 << "1,11"
                                                 << "";
}

// Drives the computation with no screen at all, so these rows pin the arithmetic and rounding
// apart from the form.
void TestBicycles::sums()
{
    QFETCH(GearSum, sum);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shown);
    QFETCH(QString, theoretical);

    // The inputs go in as the list texts, not as numbers, so an unchosen list is the empty string.
    const auto answer = tabulon::solveGear(sum, first.toStdString(), second.toStdString());
    // QVERIFY returns from the test on failure, so the dereferences below run only on a present
    // answer.
    QVERIFY(answer);
    QCOMPARE(qs(answer->shown), shown);
    QCOMPARE(qs(answer->theoretical), theoretical);
    // Either input unchosen gives nothing.
    QVERIFY(!tabulon::solveGear(sum, "", second.toStdString()));
    QVERIFY(!tabulon::solveGear(sum, first.toStdString(), ""));
}

void TestBicycles::lists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("step");

    // Names each row after the list and its index, as "List4(2)", so a failing copy is identified
    // by name.
    const auto row = [](const char* list, int index, int first, int last, int step) {
        QTest::newRow(qPrintable(QStringLiteral("%1(%2)").arg(list).arg(index)))
            << QString(list) << index << first << last << step;
    };
    for (int i : {1, 2})
        row("List2", i, 35, 54, 1);  // chainring
    for (int i : {1, 3})
        row("List3", i, 10, 30, 1);  // sprocket
    for (int i : {0, 2, 3, 4})
        row("List4", i, 1, 15, 1);  // development
    // Cadence runs 15, 20, … 150 in steps of 5, 28 values; the speed lists run 10 to 120 in the
    // same steps, 23 values.
    for (int i : {0, 2})
        row("List5", i, 15, 150, 5);  // cadence
    for (int i : {1, 2})
        row("List6", i, 10, 120, 5);  // speed
}

// Each value once, in increasing order, nothing chosen at first; one row high.
void TestBicycles::lists()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, step);

    TestApp app;
    // Reads the list from a fresh TestApp without opening the screen, so the items and the empty
    // choice are those the screen starts with.
    const Control& c = app.control(tabulon::screens::kBicycles, list.toStdString(), index);
    QStringList want, got;
    // Builds the expected items from first, last and step; for List2 that is 35, 36, … 54.
    for (int v = first; v <= last; v += step)
        want << QString::number(v);
    for (const std::string& item : c.items())
        got << qs(item);
    QCOMPARE(got, want);
    // A list index of -1 means nothing is chosen.
    QCOMPARE(c.listIndex(), -1);
    QCOMPARE(c.height(), 270.0);
}

void TestBicycles::calculators_data()
{
    QTest::addColumn<int>("calculator");  // 1 .. 6
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("theoretical");

    QTest::newRow("Text1 52/14") << 1 << "52"
                                 << "14"
                                 << "8,17"
                                 << "";
    QTest::newRow("Text2 52, 8 m") << 2 << "52"
                                   << "8"
                                   << "14"
                                   << "14,29";
    QTest::newRow("Text3 14, 8 m") << 3 << "14"
                                   << "8"
                                   << "51"
                                   << "50,93";
    // The seventh item of the sprocket lists is 16: 16 x 100 x 15 / 100pi / 0.7 = 109.13.
    QTest::newRow("Text3 16, 15 m") << 3 << "16"
                                    << "15"
                                    << "109"
                                    << "109,13";
    QTest::newRow("Text4 8 m at 90") << 4 << "8"
                                     << "90"
                                     << "43,20"
                                     << "";
    QTest::newRow("Text5 8 m, 30 km/h") << 5 << "8"
                                        << "30"
                                        << "62,50"
                                        << "";
    QTest::newRow("Text6 90, 30 km/h") << 6 << "90"
                                       << "30"
                                       << "5,56"
                                       << "";
}

// The user picks the two values and clicks the white box: its value appears there, the unrounded
// teeth beside it; no other box changes.
void TestBicycles::calculators()
{
    QFETCH(int, calculator);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shown);
    QFETCH(QString, theoretical);
    // Row numbers run 1 to 6 like the box names, so one is taken off to index the table.
    const Calculator& c = kCalculators[calculator - 1];

    TestApp app;
    openBicycles(app);
    // Picks the item by its text in the list named by name and index, as the user's click would.
    app.select(tabulon::screens::kBicycles, c.first, c.firstIndex, first.toStdString());
    app.select(tabulon::screens::kBicycles, c.second, c.secondIndex, second.toStdString());
    app.click(tabulon::screens::kBicycles, c.result);

    QCOMPARE(app.active(), qs(tabulon::screens::kBicycles));
    QCOMPARE(qs(app.control(tabulon::screens::kBicycles, c.result).text()), shown);
    if (*c.theoretical)
        QCOMPARE(qs(app.control(tabulon::screens::kBicycles, c.theoretical).text()), theoretical);
    // Scans all eight boxes and skips the computed one and its teeth partner; QVERIFY2 reports the
    // box name when one of them is not empty.
    for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"})
        if (qs(box) != c.result && qs(box) != c.theoretical)
            QVERIFY2(app.control(tabulon::screens::kBicycles, box).text().empty(), box);
    // Since openBicycles cleared the log, any failure event here came from the selection or the
    // computation.
    QVERIFY(app.eventsOf("failure").empty());
}

// Makes 18 rows, six calculators times three states, named as "Text3, first"; both lists chosen is
// left to the calculators test.
void TestBicycles::missingInput_data()
{
    QTest::addColumn<int>("calculator");
    QTest::addColumn<int>("chosen");  // 0: neither list, 1: the first only, 2: the second only
    for (int i = 1; i <= 6; ++i)
        for (int chosen : {0, 1, 2})
            QTest::newRow(
                qPrintable(QStringLiteral("Text%1, %2").arg(i).arg(QStringList{"none", "first", "second"}[chosen])))
                << i << chosen;
}

// A calculator with a list left unchosen shows Form47 and changes nothing; its "Repetir" brings
// the screen back with the choice still in place, and the computation then works.
void TestBicycles::missingInput()
{
    QFETCH(int, calculator);
    QFETCH(int, chosen);
    const Calculator& c = kCalculators[calculator - 1];

    TestApp app;
    openBicycles(app);
    const Control& firstList = app.control(tabulon::screens::kBicycles, c.first, c.firstIndex);
    const Control& secondList = app.control(tabulon::screens::kBicycles, c.second, c.secondIndex);
    // Picks the third item of the list, for List2 that is "37", so the index checked after
    // "Repetir" is 2.
    if (chosen == 1)
        app.select(tabulon::screens::kBicycles, c.first, c.firstIndex, firstList.items()[2]);
    if (chosen == 2)
        app.select(tabulon::screens::kBicycles, c.second, c.secondIndex, secondList.items()[2]);
    // Types text into the result box first, so the test can show that the failed computation
    // leaves the box as it was.
    app.type(tabulon::screens::kBicycles, c.result, "abc");
    app.click(tabulon::screens::kBicycles, c.result);

    QCOMPARE(app.active(), qs(tabulon::screens::kBicycleReminder));
    QCOMPARE(qs(app.control(tabulon::screens::kBicycleReminder, "Label1").caption()),
             QString("¿ Ha hecho 'Click' en las dos casillas superiores ?"));
    QCOMPARE(qs(app.control(tabulon::screens::kBicycles, c.result).text()), QString("abc"));
    if (*c.theoretical)
        QVERIFY(app.control(tabulon::screens::kBicycles, c.theoretical).text().empty());

    app.click(tabulon::screens::kBicycleReminder, "Command3");  // "Repetir"
    QCOMPARE(app.active(), qs(tabulon::screens::kBicycles));
    // The reminder and "Repetir" must not lose a choice already made: the chosen list keeps index
    // 2, and the other stays at -1.
    QCOMPARE(firstList.listIndex(), chosen == 1 ? 2 : -1);
    QCOMPARE(secondList.listIndex(), chosen == 2 ? 2 : -1);
    QCOMPARE(qs(app.control(tabulon::screens::kBicycles, c.result).text()), QString("abc"));

    // With both third items chosen the box computes; Text1 with 37 and 12 gives 37 × 0.7 × 100π /
    // 12 / 100 = 6.78, shown "6,78", which the pattern accepts like whole teeth such as "27".
    app.select(tabulon::screens::kBicycles, c.first, c.firstIndex, firstList.items()[2]);
    app.select(tabulon::screens::kBicycles, c.second, c.secondIndex, secondList.items()[2]);
    app.click(tabulon::screens::kBicycles, c.result);
    QCOMPARE(app.active(), qs(tabulon::screens::kBicycles));
    QVERIFY(
        qs(app.control(tabulon::screens::kBicycles, c.result).text()).contains(QRegularExpression("^\\d+(,\\d\\d)?$")));
}

// What the user types into a result box stays there until the box computes.
void TestBicycles::typingIsReplaced()
{
    TestApp app;
    openBicycles(app);
    app.select(tabulon::screens::kBicycles, "List2", 2, "52");
    app.select(tabulon::screens::kBicycles, "List4", 2, "8");
    // Both the result box and its teeth partner get typed text, so the click below must overwrite
    // each of them.
    app.type(tabulon::screens::kBicycles, "Text2", "99 dientes");
    app.type(tabulon::screens::kBicycles, "Text7", "x");
    QCOMPARE(qs(app.control(tabulon::screens::kBicycles, "Text2").text()), QString("99 dientes"));
    // 52 teeth and 8 m, as in the sums rows, give 14 teeth and an unrounded 14,29.
    app.click(tabulon::screens::kBicycles, "Text2");
    QCOMPARE(qs(app.control(tabulon::screens::kBicycles, "Text2").text()), QString("14"));
    QCOMPARE(qs(app.control(tabulon::screens::kBicycles, "Text7").text()), QString("14,29"));
}

// The screen does nothing on coming to the top: choices and results are there when the index
// entry brings it back.
void TestBicycles::keptBetweenVisits()
{
    TestApp app;
    openBicycles(app);
    app.select(tabulon::screens::kBicycles, "List4", 0, "8");
    app.select(tabulon::screens::kBicycles, "List5", 0, "90");
    // Computes 8 m at 90, which the sums rows give as "43,20".
    app.click(tabulon::screens::kBicycles, "Text4");
    // "Indice" brings the index over the screen, and its "Bicicletas" entry brings the same screen
    // back.
    app.click(tabulon::screens::kBicycles, "Command2");  // "Indice"
    QCOMPARE(app.active(), qs(tabulon::screens::kNumerinaIndex));
    app.click(tabulon::screens::kNumerinaIndex, "Label7");
    QCOMPARE(app.active(), qs(tabulon::screens::kBicycles));
    QCOMPARE(qs(app.control(tabulon::screens::kBicycles, "List4", 0).text()), QString("8"));
    QCOMPARE(qs(app.control(tabulon::screens::kBicycles, "List5", 0).text()), QString("90"));
    QCOMPARE(qs(app.control(tabulon::screens::kBicycles, "Text4").text()), QString("43,20"));
    // The log was cleared when the screen opened, so this checks that no activation was recorded
    // while leaving and coming back.
    QVERIFY(app.eventsOf("activate").empty());
}

void TestBicycles::ways_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QString>("control");
    // "Salir" rows give an empty screen name, which the test reads as the application having
    // ended.
    QTest::addColumn<tabulon::ScreenName>("active");  // empty: the application ended
    QTest::newRow("bicycles Indice") << tabulon::screens::kBicycles << "Command2" << tabulon::screens::kNumerinaIndex;
    QTest::newRow("bicycles Salir") << tabulon::screens::kBicycles << "Command1" << tabulon::ScreenName();
    QTest::newRow("reminder Indice") << tabulon::screens::kBicycleReminder << "Command1"
                                     << tabulon::screens::kNumerinaIndex;
    QTest::newRow("reminder Salir") << tabulon::screens::kBicycleReminder << "Command2" << tabulon::ScreenName();
}

// "Indice" shows the index over the screen, which stays beneath; "Salir" ends, also on Form47.
void TestBicycles::ways()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, control);
    QFETCH(tabulon::ScreenName, active);
    TestApp app;
    openBicycles(app);
    // To reach Form47, Text1 is clicked with neither of its lists chosen, which brings up the
    // reminder as in missingInput.
    if (screen == tabulon::screens::kBicycleReminder)
        app.click(tabulon::screens::kBicycles, "Text1");
    app.click(screen, control.toStdString());
    // Once the application has ended there is no active screen to compare, so the test returns
    // here.
    if (active.empty()) {
        QVERIFY(app.runtime.ended());
        return;
    }
    QCOMPARE(app.active(), qs(active));
    // The index comes over the bicycle screen without hiding it, on both the screen and the
    // reminder route.
    QVERIFY(app.isVisible(tabulon::screens::kBicycles));
}

// QTEST_MAIN creates the application and runs every private slot in turn; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestBicycles)
#include "test_bicycles.moc"
