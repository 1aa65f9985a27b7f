// The sticks game Form53 as two players use it from Numerina's index: the board of 25 sticks,
// clicks that take sticks away in any order, the two squares and the turn notice, REPETIR, and
// the board kept while the screen is away.
#include <QtTest>

#include <QWidget>

#include <random>

#include "app_fixture.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "toolbox/screens.h"

using tabulon::qs;
using tabulon::testing::TestApp;

namespace {

struct Stick {
    const char* name;
    int left, top;
};

// Rows of 9, 7, 5, 3 and 1 sticks, 450 twips apart from the left edge at 315.
const Stick kSticks[25] = {
    {"Label22", 315, 210},   {"Label23", 765, 210},  {"Label24", 1215, 210},  {"Label25", 1665, 210},
    {"Label26", 2115, 210},  {"Label27", 2565, 210}, {"Label28", 3015, 210},  {"Label29", 3465, 210},
    {"Label30", 3915, 210},  {"Label1", 315, 930},   {"Label2", 765, 930},    {"Label3", 1215, 930},
    {"Label4", 1665, 930},   {"Label5", 2115, 930},  {"Label6", 2565, 930},   {"Label7", 3015, 930},
    {"Label8", 315, 1650},   {"Label9", 765, 1650},  {"Label10", 1215, 1650}, {"Label11", 1665, 1650},
    {"Label12", 2115, 1650}, {"Label13", 315, 2370}, {"Label14", 765, 2370},  {"Label15", 1215, 2370},
    {"Label16", 315, 3090},
};

// The board as the user sees it: for each stick in the order above, '|' when it is shown (its
// flag and its widget) and '.' when it is gone; '?' when the two disagree.
QString boardOf(TestApp& app)
{
    QString board;
    for (const Stick& stick : kSticks) {
        const tabulon::Control& c = app.control(tabulon::screens::kSticks, stick.name);
        const bool widgetShown = c.widget() && c.widget()->isVisible();
        board += c.shown() != widgetShown ? '?' : c.shown() ? '|' : '.';
    }
    return board;
}

QString noticeOf(TestApp& app)
{
    const tabulon::Control& notice = app.control(tabulon::screens::kSticks, "Label34");
    return qs(notice.caption()) + QStringLiteral(" #%1").arg(notice.foreColor(), 6, 16, QChar('0'));
}

const QString kFullBoard(25, '|');
const QString kRedPlays = QStringLiteral("Juega el rojo #ff0000");
const QString kBluePlays = QStringLiteral("Juega el azul #000080");

// Start screen, Numerina's cover and index, then the sticks' entry.
void openSticks(TestApp& app)
{
    app.openNumerinaIndex();
    app.click(tabulon::screens::kNumerinaIndex, "Label11");  // "Juego de los palillos"
}

// A click at the middle of where a stick stands, on whatever lies there now.
void clickPlaceOf(TestApp& app, const Stick& stick)
{
    tabulon::clickScreenAt(app.screen(tabulon::screens::kSticks),
                           QPointF((stick.left + 135 / 2.0) / 15, (stick.top + 495 / 2.0) / 15));
}

}  // namespace

class TestSticks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void startingBoard();
    void anyClicksLeaveTheOthers();
    void turnNotice_data();
    void turnNotice();
    void repetirRestoresTheSticksOnly();
    void boardKeptWhileAway();
    void waysOut_data();
    void waysOut();
};

// Twenty-five sticks in their rows, and red to play.
void TestSticks::startingBoard()
{
    TestApp app;
    openSticks(app);
    for (const Stick& stick : kSticks) {
        const tabulon::Control& c = app.control(tabulon::screens::kSticks, stick.name);
        QCOMPARE(QPointF(c.left(), c.top()), QPointF(stick.left, stick.top));
        QCOMPARE(QSizeF(c.width(), c.height()), QSizeF(135, 495));
        QCOMPARE(c.backColor(), tabulon::Rgb(0xFFC080));
    }
    QCOMPARE(boardOf(app), kFullBoard);
    QCOMPARE(noticeOf(app), kRedPlays);
    QVERIFY(app.eventsOf("activate").empty()
            || app.eventsOf("activate").back().value("screen") != qs(tabulon::screens::kSticks));
}

// Over 400 games of random clicks at the places of random sticks (gone ones included, whose
// place takes the click on the screen itself), with the squares pressed now and then, the
// board shows exactly the sticks never clicked. Two rows in one move, or all 25 sticks, are
// no matter to the screen: it never says a word.
void TestSticks::anyClicksLeaveTheOthers()
{
    TestApp app;
    openSticks(app);
    for (int game = 0; game < 400; ++game) {
        std::mt19937 random{unsigned(game)};
        QString expected = kFullBoard;
        const int clicks = game % 2 == 0 ? int(random() % 40) : 60;
        for (int n = 0; n < clicks; ++n) {
            const std::size_t i = random() % 25;
            clickPlaceOf(app, kSticks[i]);
            expected[qsizetype(i)] = '.';
            if (random() % 5 == 0)
                app.click(tabulon::screens::kSticks, random() % 2 ? "Label32" : "Label33");
        }
        QVERIFY2(boardOf(app) == expected,
                 qPrintable(QStringLiteral("game %1: %2, expected %3").arg(game).arg(boardOf(app), expected)));
        QCOMPARE(app.active(), qs(tabulon::screens::kSticks));
        app.click(tabulon::screens::kSticks, "Label19");  // "REPETIR"
    }
    QVERIFY(app.eventsOf("failure").empty());
}

void TestSticks::turnNotice_data()
{
    QTest::addColumn<QStringList>("squares");
    QTest::addColumn<QString>("notice");

    QTest::newRow("none pressed") << QStringList{} << kRedPlays;
    QTest::newRow("red ends a move") << QStringList{"Label32"} << kBluePlays;
    QTest::newRow("red, then blue") << QStringList{"Label32", "Label33"} << kRedPlays;
    QTest::newRow("red twice") << QStringList{"Label32", "Label32"} << kBluePlays;
    QTest::newRow("blue out of turn") << QStringList{"Label33"} << kRedPlays;
    QTest::newRow("blue, red, red") << QStringList{"Label33", "Label32", "Label32"} << kBluePlays;
}

// The notice names the player who did not press last; the screen keeps no turn order.
void TestSticks::turnNotice()
{
    QFETCH(QStringList, squares);
    QFETCH(QString, notice);

    TestApp app;
    openSticks(app);
    for (const QString& square : squares)
        app.click(tabulon::screens::kSticks, square.toStdString());
    QCOMPARE(noticeOf(app), notice);
    QCOMPARE(boardOf(app), kFullBoard);
}

// REPETIR after "Juega el azul" sets all the sticks up again and still reads "Juega el azul".
void TestSticks::repetirRestoresTheSticksOnly()
{
    TestApp app;
    openSticks(app);
    for (const char* name : {"Label22", "Label1", "Label2", "Label16"})
        app.click(tabulon::screens::kSticks, name);
    app.click(tabulon::screens::kSticks, "Label32");
    QCOMPARE(boardOf(app), QStringLiteral(".||||||||..|||||||||||||."));
    app.click(tabulon::screens::kSticks, "Label19");
    QCOMPARE(boardOf(app), kFullBoard);
    QCOMPARE(noticeOf(app), kBluePlays);
}

// To the index and back through its entry: the board and the notice as they were left.
void TestSticks::boardKeptWhileAway()
{
    TestApp app;
    openSticks(app);
    for (const char* name : {"Label30", "Label29", "Label12"})
        app.click(tabulon::screens::kSticks, name);
    app.click(tabulon::screens::kSticks, "Label32");
    const QString board = boardOf(app);
    QCOMPARE(board, QStringLiteral("|||||||..|||||||||||.||||"));

    app.click(tabulon::screens::kSticks, "Label20");  // "INDICE"
    QCOMPARE(app.active(), qs(tabulon::screens::kNumerinaIndex));
    app.click(tabulon::screens::kNumerinaIndex, "Label11");
    QCOMPARE(app.active(), qs(tabulon::screens::kSticks));
    QCOMPARE(boardOf(app), board);
    QCOMPARE(noticeOf(app), kBluePlays);
}

void TestSticks::waysOut_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("visible");  // top first; empty once the application ended

    QTest::newRow("INDICE leaves the board under the index")
        << "Label20"
        << QStringList{qs(tabulon::screens::kNumerinaIndex), qs(tabulon::screens::kSticks),
                       qs(tabulon::screens::kNumerinaCover), qs(tabulon::screens::kStart)};
    QTest::newRow("SALIR ends") << "Label21" << QStringList{};
}

void TestSticks::waysOut()
{
    QFETCH(QString, control);
    QFETCH(QStringList, visible);

    TestApp app;
    openSticks(app);
    QCOMPARE(app.leadsTo(tabulon::screens::kSticks, control.toStdString()), visible);
}

QTEST_MAIN(TestSticks)
#include "test_sticks.moc"
