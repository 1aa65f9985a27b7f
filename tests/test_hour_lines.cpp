// Tests of the sundial hour-line values (sundials/hour_lines.h): the worked examples to the digit,
// the choice between tangent and cotangent, the sign blanks and zeros of the texts, the right
// angles of the vertical dial at the equator, and a sweep of extreme choices that must all print
// well-formed values. Lines are compared as the user sees them: their items glued together.
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "runtime/text.h"
#include "sundials/hour_lines.h"

Q_DECLARE_METATYPE(tabulon::DialPlane)

namespace {

using tabulon::DialChoice;
using tabulon::DialPlane;
using tabulon::PrintedLine;
using tabulon::qs;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kDegree = 3.14159265358979323846 / 180;

QString joined(const std::vector<std::string>& items)
{
    std::string line;
    for (const auto& item : items)
        line += item;
    return qs(line);
}

// Headings stand for 0 and are written as such, so a row reads like the user's choice.
DialChoice choice(const char* latDeg, const char* latMin, const char* declDeg, const char* declMin)
{
    const auto item = [](const char* text, const char* heading) { return std::string(*text ? text : heading); };
    return {item(latDeg, "Grados latitud"), item(latMin, "Minutos latitud"), item(declDeg, "Grados declin."),
            item(declMin, "Minutos declin.")};
}

const double kLineY[] = {800, 1100, 1400, 1700, 2000, 2300, 2600, 2900, 3200, 3500, 3800, 4100, 4400};

}  // namespace

class TestHourLines : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedExamples_data();
    void workedExamples();
    void singleLines_data();
    void singleLines();
    void dialAngles_data();
    void dialAngles();
    void tangentOrCotangent_data();
    void tangentOrCotangent();
    void valueTexts_data();
    void valueTexts();
    void extremeChoicesPrintWellFormed_data();
    void extremeChoicesPrintWellFormed();
    void choiceItems_data();
    void choiceItems();
};

// The five worked tables. An empty expected line is one the example leaves open.
void TestHourLines::workedExamples_data()
{
    QTest::addColumn<DialPlane>("plane");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("horizontal 40, no declination")
        << DialPlane::Horizontal << QStringList{"40", "", "", ""}
        << QStringList{
               "TgT =  0,1722",
               "TgT =  0,3711",
               "CgT =  1,5557 0,7779",
               "CgT =  0,8982 0,4491",
               "CgT =  0,4169 0,2084",
               "CgT =  0,0000 0,0000",  // six o'clock: CgT about -1e-8, both texts with the blank
               "CgT = -0,4169-0,2084",
               "CgT = -0,8982-0,4491",
               "CgT = -1,5557-0,7779",
               "TgT = -0,3711",
               "TgT = -0,1722",
               "TgS =  0,0000(Subestilar)",  // -0 counts as non-negative
               "TgI =  0,8391(Indice)",  // tan 40
           };
    QTest::newRow("horizontal 40, declination -20")
        << DialPlane::Horizontal << QStringList{"40", "", "-20", ""}
        << QStringList{
               "TgT =  0,1705",         "TgT =  0,3402",        "CgT =  1,8695 0,9348", "CgT =  1,2516 0,6258",
               "CgT =  0,7993 0,3997",  "CgT =  0,4076 0,2038", "CgT =  0,0159 0,0079", "CgT = -0,4364-0,2182",
               "CgT = -1,0543-0,5271",  "TgT = -0,4707",        "TgT = -0,1981",        "TgS =  0,2870(Subestilar)",
               "TgI =  0,7579(Indice)",
           };
    QTest::newRow("vertical 40, no declination")
        << DialPlane::Vertical << QStringList{"40", "", "", ""}
        << QStringList{
               "TgT =  0,2053",         "TgT =  0,4423",        "CgT =  1,3054 0,6527", "CgT =  0,7537 0,3768",
               "CgT =  0,3498 0,1749",  "CgT =  0,0000 0,0000", "CgT = -0,3498-0,1749", "CgT = -0,7537-0,3768",
               "CgT = -1,3054-0,6527",  "TgT = -0,4423",        "TgT = -0,2053",        "TgS =  0,0000(Subestilar)",
               "TgI =  1,1918(Indice)",  // tan 50, the colatitude
           };
    QTest::newRow("vertical 40, declination -20")
        << DialPlane::Vertical << QStringList{"40", "", "-20", ""}
        << QStringList{
               "TgT =  0,2055",         "TgT =  0,4147",        "CgT =  1,5137 0,7568", "CgT =  0,9952 0,4976",
               "CgT =  0,6157 0,3078",  "CgT =  0,2870 0,1435", "CgT = -0,0417-0,0208", "CgT = -0,4212-0,2106",
               "CgT = -0,9397-0,4698",  "CgT = -1,8377-0,9188", "TgT = -0,2330",        "TgS =  0,4076(Subestilar)",
               "TgI =  1,0370(Indice)",
           };
    QTest::newRow("horizontal 40 30, no declination")
        << DialPlane::Horizontal << QStringList{"40", "30", "", ""}
        << QStringList{
               "TgT =  0,1740",         "", "", "", "", "", "", "", "", "", "", "TgS =  0,0000(Subestilar)",
               "TgI =  0,8541(Indice)",  // tan 40.5
           };
}

void TestHourLines::workedExamples()
{
    QFETCH(DialPlane, plane);
    QFETCH(QStringList, input);
    QFETCH(QStringList, expected);

    const DialChoice c = choice(qPrintable(input[0]), qPrintable(input[1]), qPrintable(input[2]), qPrintable(input[3]));
    const std::vector<PrintedLine> lines = tabulon::hourLineValues(plane, c);
    QCOMPARE(lines.size(), std::size_t(13));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].x, 200.0);
        QCOMPARE(lines[i].y, kLineY[i]);
        if (!expected[qsizetype(i)].isEmpty())
            QCOMPARE(joined(lines[i].items), expected[qsizetype(i)]);
    }
}

// Single lines at the boundaries of the formulas.
void TestHourLines::singleLines_data()
{
    QTest::addColumn<DialPlane>("plane");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<int>("line");  // 0 .. 12
    QTest::addColumn<QString>("expected");

    const auto vertical = DialPlane::Vertical;
    const auto horizontal = DialPlane::Horizontal;
    // s = sin(pi/2) cos 0 = 1: no finite index tangent, the index stands square to the wall.
    QTest::newRow("vertical equator: index square to the wall")
        << vertical << QStringList{"", "", "", ""} << 12 << "TgI =  infinita (Indice perpendicular a la pared)";
    QTest::newRow("vertical equator: substyle as usual")
        << vertical << QStringList{"", "", "", ""} << 11 << "TgS =  0,0000(Subestilar)";
    QTest::newRow("vertical equator: first line tan 15")
        << vertical << QStringList{"", "", "", ""} << 0 << "TgT =  0,2679";
    QTest::newRow("vertical equator: third line cot 45")
        << vertical << QStringList{"", "", "", ""} << 2 << "CgT =  1,0000 0,5000";
    // tan(pi/2 rounded) x sin 10 is about -2.8e15: the substyle lies level across the wall.
    QTest::newRow("vertical equator declining: substyle level")
        << vertical << QStringList{"", "", "10", ""} << 11 << "TgS =  infinita (Subest.)";
    QTest::newRow("vertical equator declining: index tan 80")
        << vertical << QStringList{"", "", "10", ""} << 12 << "TgI =  5,6713(Indice)";
    QTest::newRow("vertical equator declining west: substyle level")
        << vertical << QStringList{"", "", "", "-1"} << 11 << "TgS =  infinita (Subest.)";
    // One minute short of the pole the tangent is large but finite: cot 1' = 3437.7467.
    QTest::newRow("vertical latitude 1': index tan 89 59")
        << vertical << QStringList{"", "1", "", ""} << 12 << "TgI =  3437,7467(Indice)";
    QTest::newRow("horizontal equator: line 1 parallel to noon")
        << horizontal << QStringList{"", "", "", ""} << 0 << "TgT =  0,0000";
    // sin phi = 0 and CgT would be ten million: the tangent line is the one printed.
    QTest::newRow("horizontal equator: six o'clock line")
        << horizontal << QStringList{"", "", "", ""} << 5 << "TgT =  0,0000";
    QTest::newRow("horizontal equator declining: six o'clock line")
        << horizontal << QStringList{"", "", "35", "59"} << 5 << "TgT =  0,0000";
    QTest::newRow("horizontal equator: index")
        << horizontal << QStringList{"", "", "", ""} << 12 << "TgI =  0,0000(Indice)";
    // -20 and 30 minutes is -19.5 degrees: tan -19.5 = -0.3541 (-20.5 would give -0.3739).
    QTest::newRow("-20 with 30 is -19.5")
        << horizontal << QStringList{"-20", "30", "", ""} << 12 << "TgI = -0,3541(Indice)";
    QTest::newRow("-20 with -30 is -20.5")
        << horizontal << QStringList{"-20", "-30", "", ""} << 12 << "TgI = -0,3739(Indice)";
    // -tan 1' x sin 1' = -8.5e-8: a negative substyle tangent rounding to zero has no blank.
    QTest::newRow("substyle rounding to -0 has no sign blank")
        << horizontal << QStringList{"", "1", "", "1"} << 11 << "TgS = 0,0000(Subestilar)";
    // sin 1' / (cot(90 deg + 1e-7/12) cos 1' - cos 1' sin 1') is about -1: a cotangent line.
    QTest::newRow("horizontal 1', declination 1': six o'clock")
        << horizontal << QStringList{"", "1", "", "1"} << 5 << "CgT = -1,0000-0,5000";
    QTest::newRow("southern horizontal: first line")
        << horizontal << QStringList{"-40", "", "", ""} << 0 << "TgT = -0,1722";
    QTest::newRow("southern horizontal: six o'clock")
        << horizontal << QStringList{"-40", "", "", ""} << 5 << "CgT =  0,0000 0,0000";
}

void TestHourLines::singleLines()
{
    QFETCH(DialPlane, plane);
    QFETCH(QStringList, input);
    QFETCH(int, line);
    QFETCH(QString, expected);

    const DialChoice c = choice(qPrintable(input[0]), qPrintable(input[1]), qPrintable(input[2]), qPrintable(input[3]));
    QCOMPARE(joined(tabulon::hourLineValues(plane, c)[std::size_t(line)].items), expected);
}

void TestHourLines::dialAngles_data()
{
    QTest::addColumn<DialPlane>("plane");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<double>("phiDegrees");
    QTest::addColumn<double>("deltaDegrees");

    const QStringList headings{"Grados latitud", "Minutos latitud", "Grados declin.", "Minutos declin."};
    QTest::newRow("headings are 0") << DialPlane::Horizontal << headings << 0.0 << 0.0;
    QTest::newRow("nothing selected is 0") << DialPlane::Horizontal << QStringList{"", "", "", ""} << 0.0 << 0.0;
    QTest::newRow("minutes add with their own sign")
        << DialPlane::Horizontal << QStringList{"-20", "30", "1", "-30"} << -19.5 << 0.5;
    QTest::newRow("both negative") << DialPlane::Horizontal << QStringList{"-20", "-30", "-35", "-59"} << -20.5
                                   << -(35 + 59 / 60.0);
    QTest::newRow("vertical: colatitude") << DialPlane::Vertical << QStringList{"40", "", "-20", ""} << 50.0 << -20.0;
    QTest::newRow("vertical, no latitude: 90") << DialPlane::Vertical << headings << 90.0 << 0.0;
    QTest::newRow("vertical, southern: beyond 90")
        << DialPlane::Vertical << QStringList{"-89", "-59", "", ""} << 179 + 59 / 60.0 << 0.0;
}

// The lists' texts as they are: a heading or the empty text of no selection reads 0.
void TestHourLines::dialAngles()
{
    QFETCH(DialPlane, plane);
    QFETCH(QStringList, input);
    QFETCH(double, phiDegrees);
    QFETCH(double, deltaDegrees);

    const DialChoice c{input[0].toStdString(), input[1].toStdString(), input[2].toStdString(), input[3].toStdString()};
    const tabulon::DialAngles a = tabulon::dialAngles(plane, c);
    QVERIFY(std::fabs(a.phi - phiDegrees * kDegree) < 1e-12);
    QVERIFY(std::fabs(a.delta - deltaDegrees * kDegree) < 1e-12);
}

// TgT rounded to four decimals decides: within +-0,5000 a tangent line, beyond a cotangent line.
void TestHourLines::tangentOrCotangent_data()
{
    QTest::addColumn<double>("tangent");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0.50004 rounds to 0,5000: tangent") << 0.50004 << "TgT =  0,5000";
    QTest::newRow("-0.50004 rounds to -0,5000: tangent") << -0.50004 << "TgT = -0,5000";
    // 1 / 0.5000501 = 1.99980; half 0.99990
    QTest::newRow("0.50005 rounds to 0,5001: cotangent") << 0.50005 << "CgT =  1,9998 0,9999";
    QTest::newRow("-0.50005: cotangent") << -0.50005 << "CgT = -1,9998-0,9999";
    QTest::newRow("negative zero: tangent with blank") << -0.0 << "TgT =  0,0000";
    QTest::newRow("zero: tangent") << 0.0 << "TgT =  0,0000";
    // 1 / (-1e-7 + 1e-7) is never formed: the tangent line is chosen.
    QTest::newRow("minus the nudge: tangent") << -1e-7 << "TgT = 0,0000";
    QTest::newRow("huge: cotangent about 0") << 1e300 << "CgT =  0,0000 0,0000";
    QTest::newRow("infinite: cotangent 0") << kInfinity << "CgT =  0,0000 0,0000";
    QTest::newRow("minus infinite: cotangent -0 with blank") << -kInfinity << "CgT =  0,0000 0,0000";
    // 1 / (-1e5 + 1e-7) = -1e-5: rounds to zero, printed with the blank
    QTest::newRow("cotangent rounding to -0") << -1e5 << "CgT =  0,0000 0,0000";
    QTest::newRow("cotangent -0.00005 rounds to -0,0001") << -1 / 0.00005 << "CgT = -0,0001 0,0000";
}

void TestHourLines::tangentOrCotangent()
{
    QFETCH(double, tangent);
    QFETCH(QString, expected);
    QCOMPARE(joined(tabulon::hourLineItems(tangent)), expected);
}

void TestHourLines::valueTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("tangent");
    QTest::addColumn<QString>("cotangent");

    QTest::newRow("positive") << 0.17220 << " 0,1722"
                              << " 0,1722";
    QTest::newRow("negative") << -0.26794919 << "-0,2679"
                              << "-0,2679";
    QTest::newRow("halves away from zero") << 0.00005 << " 0,0001"
                                           << " 0,0001";
    QTest::newRow("zero") << 0.0 << " 0,0000"
                          << " 0,0000";
    QTest::newRow("negative zero") << -0.0 << " 0,0000"
                                   << " 0,0000";
    // Only the cotangent texts give a negative value rounding to zero its blank back.
    QTest::newRow("negative rounding to zero") << -0.00004 << "0,0000"
                                               << " 0,0000";
    QTest::newRow("several whole digits") << 3437.74677 << " 3437,7468"
                                          << " 3437,7468";
}

void TestHourLines::valueTexts()
{
    QFETCH(double, value);
    QFETCH(QString, tangent);
    QFETCH(QString, cotangent);
    QCOMPARE(qs(tabulon::tangentText(value)), tangent);
    QCOMPARE(qs(tabulon::cotangentText(value)), cotangent);
}

void TestHourLines::extremeChoicesPrintWellFormed_data()
{
    QTest::addColumn<DialPlane>("plane");
    QTest::newRow("horizontal") << DialPlane::Horizontal;
    QTest::newRow("vertical") << DialPlane::Vertical;
}

// Every combination of the extreme, smallest and absent choices of the four lists prints hour
// lines with one digit before the comma in the same column, and substyle and index lines with
// a number or the right-angle text: never "inf", "nan" or an overlong artefact.
void TestHourLines::extremeChoicesPrintWellFormed()
{
    QFETCH(DialPlane, plane);
    const char* latDeg[] = {"", "1", "89", "-1", "-89", "45"};
    const char* minutes[] = {"", "1", "59", "-1", "-59"};
    const char* declDeg[] = {"", "1", "35", "-1", "-35", "15"};

    const QRegularExpression hourLine(R"(^(TgT = [ -]\d,\d{4}|CgT = [ -]\d,\d{4}[ -]\d,\d{4})$)");
    const QRegularExpression angleLine(
        R"(^(TgS = (([ -]\d{1,4}|0(?=,0000)),\d{4}\(Subestilar\)| infinita \(Subest\.\))|)"
        R"(TgI = (([ -]\d{1,4}|0(?=,0000)),\d{4}\(Indice\)| infinita \(Indice perpendicular a la pared\)))$)");
    int rightAngles = 0;
    for (const char* ld : latDeg)
        for (const char* lm : minutes)
            for (const char* dd : declDeg)
                for (const char* dm : minutes) {
                    const auto lines = tabulon::hourLineValues(plane, choice(ld, lm, dd, dm));
                    const QString where = QStringLiteral(" at %1 %2 %3 %4").arg(ld, lm, dd, dm);
                    for (int i = 0; i < tabulon::kHourLines; ++i) {
                        const QString text = joined(lines[std::size_t(i)].items);
                        QVERIFY2(hourLine.match(text).hasMatch(), qPrintable(text + where));
                        QVERIFY2(text.indexOf(',') == 8, qPrintable(text + where));  // one column
                    }
                    for (int i = tabulon::kHourLines; i < tabulon::kHourLines + 2; ++i) {
                        const QString text = joined(lines[std::size_t(i)].items);
                        QVERIFY2(angleLine.match(text).hasMatch(), qPrintable(text + where));
                        rightAngles += text.contains("infinita");
                    }
                }
    // The vertical dial at the equator: 1 index without declination, 29 level substyles with it.
    QCOMPARE(rightAngles, plane == DialPlane::Vertical ? 30 : 0);
}

void TestHourLines::choiceItems_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("last");

    QTest::newRow("latitude degrees") << "Grados latitud" << 89 << 179 << "-89";
    QTest::newRow("latitude minutes") << "Minutos latitud" << 59 << 119 << "-59";
    QTest::newRow("declination degrees") << "Grados declin." << 35 << 71 << "-35";
    QTest::newRow("declination minutes") << "Minutos declin." << 59 << 119 << "-59";
}

// The heading, then 1 .. n, then -1 .. -n; no 0.
void TestHourLines::choiceItems()
{
    QFETCH(QString, heading);
    QFETCH(int, largest);
    QFETCH(int, count);
    QFETCH(QString, last);

    const auto items = tabulon::choiceItems(heading.toStdString(), largest);
    QCOMPARE(int(items.size()), count);
    QCOMPARE(qs(items[0]), heading);
    QCOMPARE(qs(items[1]), QString("1"));
    QCOMPARE(qs(items[std::size_t(largest)]), QString::number(largest));
    QCOMPARE(qs(items[std::size_t(largest) + 1]), QString("-1"));
    QCOMPARE(qs(items.back()), last);
    QVERIFY(std::find(items.begin(), items.end(), "0") == items.end());
}

QTEST_GUILESS_MAIN(TestHourLines)
#include "test_hour_lines.moc"
