// The primes generator Form10, driven as a user drives it from Numerina's index: the answers it
// lists, refuses or answers with its even-limit message, the listing's places on the screen,
// its ways out, and the primes of sampled ranges against an independent sieve.
#include <QtTest>

#include <map>
#include <vector>

#include "app_fixture.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "toolbox/screens.h"

using tabulon::DrawOp;
using tabulon::qs;
using tabulon::Screen;
using tabulon::testing::kCancelled;
using tabulon::testing::TestApp;

namespace {

// Start screen, Numerina's cover and index, then the index entry of the primes tool, which
// asks at once and is answered with `answer`.
void openPrimes(TestApp& app, const QString& answer)
{
    app.openNumerinaIndex();
    app.reply(answer);
    app.click(tabulon::screens::kNumerinaIndex, "Label1");  // "Generador de números primos hasta 99999"
}

// The drawn listing as "column: primes in row order; ...", e.g. "0: 29 31; 13: 701". Every
// number must be printed as " 29 " in white at x = 500 * column, y = 1000 + 200 * row, with the
// rows of each column 0, 1, 2 ... in print order; anything else comes out as "bad ..." so that
// the comparison fails and shows it.
QString listingOf(const Screen& screen)
{
    static const QRegularExpression number(QStringLiteral("^ (\\d+) $"));
    std::map<int, QStringList> columns;
    for (const DrawOp& op : screen.surface().ops()) {
        const auto match = number.match(op.text);
        const int column = int(op.x1) / 500, row = int(op.y1 - 1000) / 200;
        const bool placed = op.x1 == 500.0 * column && op.y1 == 1000.0 + 200 * row && column >= 0 && column < 14
            && row == columns[column].size();
        if (op.kind != DrawOp::Kind::Text || op.color != tabulon::kWhite || !match.hasMatch() || !placed)
            return QStringLiteral("bad '%1' at %2, %3").arg(op.text).arg(op.x1).arg(op.y1);
        columns[column] << match.captured(1);
    }
    QStringList parts;
    for (const auto& [column, primes] : columns)
        parts << QStringLiteral("%1: %2").arg(column).arg(primes.join(' '));
    return parts.join("; ");
}

const QString kListing23To723
    = QStringLiteral("0: 29 31 37 41 43 47 53 59 61 67 71; 1: 73 79 83 89 97 101 103 107 109 113; "
                     "2: 127 131 137 139 149 151 157 163 167; 3: 173 179 181 191 193 197 199 211; "
                     "4: 223 227 229 233 239 241 251 257 263 269 271; 5: 277 281 283 293 307 311 313 317; "
                     "6: 331 337 347 349 353 359 367; 7: 373 379 383 389 397 401 409 419 421; "
                     "8: 431 433 439 443 449 457 461 463 467; 9: 479 487 491 499 503 509 521; "
                     "10: 523 541 547 557 563 569 571; 11: 577 587 593 599 601 607 613 617 619; "
                     "12: 631 641 643 647 653 659 661; 13: 673 677 683 691 701 709 719");

// Column 0 is the fullest band of any accepted answer (14 primes, the last at y = 3600); 701,
// equal to the lower limit plus 700, goes under 691 at the foot of the last column.
const QString kListing1To701
    = QStringLiteral("0: 3 5 7 11 13 17 19 23 29 31 37 41 43 47; 1: 53 59 61 67 71 73 79 83 89 97; "
                     "2: 101 103 107 109 113 127 131 137 139 149; 3: 151 157 163 167 173 179 181 191 193 197 199; "
                     "4: 211 223 227 229 233 239 241; 5: 251 257 263 269 271 277 281 283 293; "
                     "6: 307 311 313 317 331 337 347 349; 7: 353 359 367 373 379 383 389 397; "
                     "8: 401 409 419 421 431 433 439 443 449; 9: 457 461 463 467 479 487 491 499; "
                     "10: 503 509 521 523 541 547; 11: 557 563 569 571 577 587 593 599; "
                     "12: 601 607 613 617 619 631 641 643 647; 13: 653 659 661 673 677 683 691 701");

const QString kListing99301To99999
    = QStringLiteral("0: 99317 99347 99349; 1: 99367 99371 99377 99391 99397; 2: 99401 99409 99431 99439; "
                     "3: 99469 99487 99497; 4: 99523 99527 99529; 5: 99551 99559 99563 99571 99577 99581; "
                     "6: 99607 99611 99623 99643; 7: 99661 99667 99679 99689; "
                     "8: 99707 99709 99713 99719 99721 99733; 9: 99761 99767 99787 99793; "
                     "10: 99809 99817 99823 99829 99833 99839; 11: 99859 99871 99877 99881; "
                     "12: 99901 99907 99923 99929; 13: 99961 99971 99989 99991");

// Odd primes up to `limit` by the sieve of Eratosthenes, independent of the tool's own test.
std::vector<bool> sieve(int limit)
{
    std::vector<bool> prime(std::size_t(limit) + 1, true);
    prime[0] = prime[1] = false;
    for (int i = 2; i * i <= limit; ++i)
        if (prime[std::size_t(i)])
            for (int j = i * i; j <= limit; j += i)
                prime[std::size_t(j)] = false;
    return prime;
}

}  // namespace

class TestPrimes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void prompt();
    void answers_data();
    void answers();
    void waysOut_data();
    void waysOut();
    void sampledRangesMatchSieve();
};

// The one question of the tool, with its worked example as the default.
void TestPrimes::prompt()
{
    TestApp app;
    openPrimes(app, "23,723");
    const auto prompts = app.eventsOf("prompt");
    QCOMPARE(prompts.size(), std::size_t(1));
    const QJsonObject& p = prompts.front();
    QCOMPARE(p.value("title").toString(), QStringLiteral(" Límites"));
    QCOMPARE(p.value("default").toString(), QStringLiteral("23,723"));
    QCOMPARE(p.value("x").toInt(), 1155);
    QCOMPARE(p.value("y").toInt(), 2500);
    QCOMPARE(p.value("prompt").toString(),
             QStringLiteral("Escriba los límites DE HASTA CINCO CIFRAS y separados por menos de 701 números. Si los "
                            "límites están más separados, sólo aparecerán los primos comprendidos en los 700 "
                            "siguientes al límite inferior. EL LÍMITE INFERIOR DEBE SER  IMPAR. Sepárelos con una "
                            "coma, sin espacios ni puntos."));
}

void TestPrimes::answers_data()
{
    QTest::addColumn<QString>("answer");
    // "listing", "even" (the message on the screen itself), or the name of the screen that refuses.
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("listing");

    const auto listed = [](const char* name, const QString& answer, const QString& listing) {
        QTest::newRow(name) << answer << QStringLiteral("listing") << listing;
    };
    const auto answered = [](const char* name, const QString& answer, const char* outcome) {
        QTest::newRow(name) << answer << QString(outcome) << QString();
    };

    // 723 = 3 * 241 is composite: the search ends on 727, which is not listed; 23 never is.
    listed("default 23,723", "23,723", kListing23To723);
    listed("prime lower + 700 at the foot of column 13: 1,701", "1,701", kListing1To701);
    listed("search ends on 31 above the limit: 23,30", "23,30", "0: 29");
    listed("prime upper limit listed: 23,29", "23,29", "0: 29");
    listed("equal limits: 23,23", "23,23", "");
    listed("equal limits at the bottom: 1,1", "1,1", "");
    listed("five digits in every column: 99301,99999", "99301,99999", kListing99301To99999);
    // 99999 = 3 * 33333 and 100001 = 11 * 9091: the search ends on 100003, beyond the limit.
    listed("highest lower limit: 99997,99999", "99997,99999", "");
    listed("clamped to 700 after 23: 23,5000", "23,5000", kListing23To723);
    listed("upper read from five characters, 10000, clamped: 1,100000", "1,100000", kListing1To701);
    listed("last comma decides: 23,7,23", "23,7,23", "");
    listed("eleven characters of sixteen bytes: 23,723ñññññ", QStringLiteral("23,723ñññññ"), kListing23To723);
    listed("whole limit written with a point: 23.0,723", "23.0,723", kListing23To723);

    answered("even lower: 24,100", "24,100", "even");
    answered("zero lower: 0,100", "0,100", "even");
    answered("missing lower: ,100", ",100", "even");
    answered("no comma: 23 723", "23 723", "even");
    answered("a point for the comma: 23.723", "23.723", "even");
    answered("empty answer", "", "even");
    answered("cancelled prompt", kCancelled, "even");

    answered("upper below lower: 100,50", "100,50", tabulon::screens::kPrimeRangeError);
    answered("lower above 99997: 99999,99999", "99999,99999", tabulon::screens::kPrimeRangeError);
    answered("even lower above 99997: 99998,99999", "99998,99999", tabulon::screens::kPrimeRangeError);
    answered("negative lower: -5,100", "-5,100", tabulon::screens::kPrimeRangeError);
    answered("negative upper: 5,-3", "5,-3", tabulon::screens::kPrimeRangeError);
    answered("upper above 99999: 1,1e10", "1,1e10", tabulon::screens::kPrimeRangeError);
    answered("six-digit lower: 123456,7", "123456,7", tabulon::screens::kPrimeRangeError);
    answered("twelve characters: 12345,123456", "12345,123456", tabulon::screens::kPrimeRangeError);
    // Too long is refused before anything is read, so the huge number fails nothing.
    answered("twelve characters, unreadable lower: 1e999,123456", "1e999,123456", tabulon::screens::kPrimeRangeError);
    answered("fractional upper: 23,723.5", "23,723.5", tabulon::screens::kPrimeRangeError);
    answered("fractional odd lower: 3.3,100", "3.3,100", tabulon::screens::kPrimeRangeError);
    // 2.5 would round to the even 2; refused for its fraction first.
    answered("fractional lower rounding even: 2.5,100", "2.5,100", tabulon::screens::kPrimeRangeError);
    answered("fraction without a point: 33e-1,100", "33e-1,100", tabulon::screens::kPrimeRangeError);

    answered("lower beyond the number range: 1e999,5", "1e999,5", tabulon::screens::kRetype);
    answered("upper beyond the number range: 5,1e999", "5,1e999", tabulon::screens::kRetype);
    answered("eleven characters, unreadable lower: 1e999,12345", "1e999,12345", tabulon::screens::kRetype);
    // Every comma reads its limits; the first fails before the last could replace them.
    answered("failure at an overridden comma: 5,1e999,7", "5,1e999,7", tabulon::screens::kRetype);
}

void TestPrimes::answers()
{
    QFETCH(QString, answer);
    QFETCH(QString, outcome);
    QFETCH(QString, listing);

    TestApp app;
    openPrimes(app, answer);
    const Screen& primes = app.screen(tabulon::screens::kPrimeRange);

    if (outcome == "listing") {
        QCOMPARE(app.active(), qs(tabulon::screens::kPrimeRange));
        QCOMPARE(listingOf(primes), listing);
    } else if (outcome == "even") {
        QCOMPARE(app.active(), qs(tabulon::screens::kPrimeRange));
        const auto& ops = primes.surface().ops();
        QCOMPARE(ops.size(), std::size_t(2));
        QCOMPARE(ops[0].text, QStringLiteral("El primero nulo o par"));
        QCOMPARE(ops[0].x1, 300.0);
        QCOMPARE(ops[0].y1, 3390.0);
        QCOMPARE(ops[1].text, QStringLiteral("  o sin coma de separación"));
        QCOMPARE(ops[1].x1, 0.0);
        QCOMPARE(ops[1].y1, 3390.0 + primes.surface().lineHeight());
        QCOMPARE(ops[0].color, tabulon::kWhite);
        QCOMPARE(ops[1].color, tabulon::kWhite);
    } else if (outcome == tabulon::screens::kPrimeRangeError) {
        // The tool hides itself, then the causes' screen clears Numerina's screens away.
        QCOMPARE(app.visible(), (QStringList{qs(tabulon::screens::kPrimeRangeError), qs(tabulon::screens::kStart)}));
        QVERIFY(primes.surface().ops().empty());
    } else {
        // The failure screen covers the tool, which asks again when uncovered.
        QCOMPARE(app.visible(),
                 (QStringList{qs(tabulon::screens::kRetype), qs(tabulon::screens::kPrimeRange),
                              qs(tabulon::screens::kNumerinaIndex), qs(tabulon::screens::kNumerinaCover),
                              qs(tabulon::screens::kStart)}));
        QVERIFY(primes.surface().ops().empty());
    }
}

void TestPrimes::waysOut_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("visible");  // top first; empty once the application ended
    QTest::addColumn<int>("prompts");  // new prompts after the click

    const QStringList numerina{qs(tabulon::screens::kNumerinaIndex), qs(tabulon::screens::kNumerinaCover),
                               qs(tabulon::screens::kStart)};
    QTest::newRow("Repetir asks again") << "23,723" << tabulon::screens::kPrimeRange << "Command3"
                                        << QStringList{qs(tabulon::screens::kPrimeRange)} + numerina << 1;
    QTest::newRow("Indice leaves the listing under the index")
        << "23,723" << tabulon::screens::kPrimeRange << "Command4"
        << QStringList{qs(tabulon::screens::kNumerinaIndex), qs(tabulon::screens::kPrimeRange),
                       qs(tabulon::screens::kNumerinaCover), qs(tabulon::screens::kStart)}
        << 0;
    QTest::newRow("Salir ends") << "23,723" << tabulon::screens::kPrimeRange << "Command1" << QStringList{} << 0;
    QTest::newRow("causes: Repetir asks again")
        << "100,50" << tabulon::screens::kPrimeRangeError << "Command2"
        << QStringList{qs(tabulon::screens::kPrimeRange), qs(tabulon::screens::kPrimeRangeError),
                       qs(tabulon::screens::kStart)}
        << 1;
    QTest::newRow("causes: Indice") << "100,50" << tabulon::screens::kPrimeRangeError << "Command3"
                                    << QStringList{qs(tabulon::screens::kNumerinaIndex),
                                                   qs(tabulon::screens::kPrimeRangeError), qs(tabulon::screens::kStart)}
                                    << 0;
    QTest::newRow("causes: Salir ends") << "100,50" << tabulon::screens::kPrimeRangeError << "Command1" << QStringList{}
                                        << 0;
    QTest::newRow("failure: Volver asks again") << "1e999,5" << tabulon::screens::kRetype << "Command1"
                                                << QStringList{qs(tabulon::screens::kPrimeRange)} + numerina << 1;
    QTest::newRow("failure: Indice") << "1e999,5" << tabulon::screens::kRetype << "Command2"
                                     << QStringList{qs(tabulon::screens::kNumerinaIndex), qs(tabulon::screens::kRetype),
                                                    qs(tabulon::screens::kPrimeRange),
                                                    qs(tabulon::screens::kNumerinaCover), qs(tabulon::screens::kStart)}
                                     << 0;
}

// Where each button leads, and that every new prompt finds the screen cleared of the listing
// before it.
void TestPrimes::waysOut()
{
    QFETCH(QString, answer);
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, control);
    QFETCH(QStringList, visible);
    QFETCH(int, prompts);

    TestApp app;
    openPrimes(app, answer);
    app.clearEvents();
    std::vector<std::size_t> drawnAtPrompt;
    app.whenPrompted(
        [&] { drawnAtPrompt.push_back(app.screen(tabulon::screens::kPrimeRange).surface().ops().size()); });
    app.answer("23,30");

    QCOMPARE(app.leadsTo(screen, control.toStdString()), visible);
    QCOMPARE(drawnAtPrompt, std::vector<std::size_t>(std::size_t(prompts), 0));
    if (prompts > 0)
        QCOMPARE(listingOf(app.screen(tabulon::screens::kPrimeRange)), QStringLiteral("0: 29"));
}

// For odd lower limits across the whole range (all up to 1999, then one in fifty, then all
// from 99301) and separations from 0 to beyond the clamp, the listing holds exactly the primes
// after the lower limit up to the (clamped) upper one, each in its band's column. The candidates
// are the odd numbers after the lower limit, so 2 is never listed, not even after 1.
void TestPrimes::sampledRangesMatchSieve()
{
    const std::vector<bool> prime = sieve(99999);
    std::vector<int> lowers;
    for (int lower = 1; lower < 2000; lower += 2)
        lowers.push_back(lower);
    for (int lower = 2001; lower < 99301; lower += 100)
        lowers.push_back(lower);
    for (int lower = 99301; lower <= 99997; lower += 2)
        lowers.push_back(lower);

    TestApp app;
    openPrimes(app, "1,1");
    for (std::size_t i = 0; i < lowers.size(); ++i) {
        const int lower = lowers[i];
        // Separations cycle through 0 .. 759 (beyond 700, the clamp) in an order unrelated to lower.
        const int upper = std::min(99999, lower + int(i * 313 % 760));
        const int last = std::min(upper, lower + 700);
        std::map<int, QStringList> columns;
        for (int n = lower + 2; n <= last; n += 2)
            if (prime[std::size_t(n)])
                columns[std::min((n - lower) / 50, 13)] << QString::number(n);
        QStringList parts;
        for (const auto& [column, primes] : columns)
            parts << QStringLiteral("%1: %2").arg(column).arg(primes.join(' '));

        const QString answer = QStringLiteral("%1,%2").arg(lower).arg(upper);
        app.answer(answer);
        app.click(tabulon::screens::kPrimeRange, "Command3");  // "Repetir"
        app.clearEvents();
        const QString got = listingOf(app.screen(tabulon::screens::kPrimeRange)), want = parts.join("; ");
        QVERIFY2(app.active() == tabulon::screens::kPrimeRange && got == want,
                 qPrintable(answer + ": " + got + " | expected " + want));
    }
}

QTEST_MAIN(TestPrimes)
#include "test_primes.moc"
