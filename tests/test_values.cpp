// Tests of the value conversions and the shared arithmetic rules (shell/values.h).
//
// Rows are named after the boundary they probe. Texts are UTF-8 byte arrays; the Spanish
// separators are constants of the module, so no locale is set or read here.
#include <QtTest>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "core/values.h"

using Failure = std::optional<tabulon::FailureKind>;
// Registering these types lets QTest data columns hold them, since addColumn and QFETCH need each
// column type known to the meta-type system. An empty Failure means the row expects a result, not
// a RuntimeFailure.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(tabulon::FailureKind)
Q_DECLARE_METATYPE(tabulon::Variant)

namespace {

using tabulon::FailureKind;
using tabulon::Precision;
using tabulon::Variant;

// Put in the failure column of rows that must end with a result; describe turns it into the text
// "no failure".
constexpr Failure kNoFailure = std::nullopt;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Wraps the array's bytes without copying, so the view is only good while the array lives. Every
// call below builds it from a QFETCHed local that outlives the call. The size is cast because
// QByteArray::size is signed.
std::string_view view(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

// Turns the std::string results back into QByteArray, so QCOMPARE can print both sides when they
// differ.
QByteArray bytes(const std::string& text) { return QByteArray::fromStdString(text); }

// Failures are compared as texts rather than as optionals, so a mismatch prints readable kind
// names instead of an opaque comparison.
QString describe(Failure failure)
{
    // The name comes from the same failureKindName checked in failureKindName, so a wrong kind
    // shows up as two different names.
    return failure ? QString::fromLatin1(tabulon::failureKindName(*failure)) : QStringLiteral("no failure");
}

// What a call that may end in a RuntimeFailure gave: its result, or the kind of its failure.
template <typename Result> struct Outcome {
    // Value-initialised, so a call that threw leaves a zero number or an empty text. The failure
    // rows of formatNumberOfText and textPieces rely on this when they compare the value with an
    // empty QByteArray.
    Result value{};
    // Stays empty unless a RuntimeFailure was caught.
    Failure failure;
};

// Runs the call once and takes its return type from invoke_result_t, so one helper serves the
// double, int, integer and std::string calls below. Only RuntimeFailure is caught; any other
// exception leaves attempt and ends the test function.
template <typename Call> auto attempt(Call call)
{
    // Default-constructed: the value starts as Result{} and the failure as empty.
    Outcome<std::invoke_result_t<Call>> outcome;
    try {
        // If call throws, this assignment never happens and the value keeps its default.
        outcome.value = call();
    } catch (const tabulon::RuntimeFailure& failure) {
        // Only the kind is kept; the tests never look at the message.
        outcome.failure = failure.kind();
    }
    return outcome;
}

// Numbers are compared exactly: the readings must give the nearest double, not a near one.
void checkNumber(const Outcome<double>& outcome, double expected, Failure failure)
{
    // The failure is checked first. The value is only meaningful when no failure was expected,
    // because a throwing call leaves it at 0.
    QCOMPARE(describe(outcome.failure), describe(failure));
    if (!failure) {
        // NaN never equals itself, so two NaNs count as the same. Note that -0.0 == 0.0, so the
        // sign of a zero result is not checked here.
        const bool same = outcome.value == expected || (std::isnan(outcome.value) && std::isnan(expected));
        // 17 significant digits tell any two doubles apart, so the message shows where a near miss
        // differs.
        QVERIFY2(same, QByteArray::number(outcome.value, 'g', 17) + " != " + QByteArray::number(expected, 'g', 17));
    }
}

// A time of day as a date-time value.
double dayFraction(int hours, int minutes, int seconds)
{
    // Seconds since midnight over the seconds in a day. For example, 17:34:00 is 61200 + 2040 =
    // 63240 seconds, and 63240 / 86400 = 0.7319444... of a day.
    return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

// Rows add multiples of this to push a value across the half-second boundary where rounding to
// whole seconds changes. For example, 23:59:59 plus one half second rounds to the next day's
// midnight.
constexpr double kHalfSecond = 0.5 / 86400.0;

// Serials of dates used below: day 0 is 30 December 1899.
constexpr double k1Jan2000 = 36526;
// Together with kLastDate, this bounds the readable serials. dateTimeOutOfRange expects Overflow
// one day outside either end.
constexpr double kFirstDate = -657434;  // 1 January 100
// The last readable day. Its last second is still a valid value, but rounding past it is not.
constexpr double kLastDate = 2958465;  // 31 December 9999

}  // namespace

// Each test is a pair of private slots, X_data and X. QtTest calls X_data to build a table of
// named rows, then calls X once for each row.
class ValuesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Slot order sets the run order: readings of texts first, then number texts, date-times,
    // arithmetic, comparisons and text pieces.
    void failureKindName_data();
    void failureKindName();
    void parseLeadingNumber_data();
    void parseLeadingNumber();
    void parseLocaleNumber_data();
    void parseLocaleNumber();
    void numberText_data();
    void numberText();
    void signedNumberText_data();
    void signedNumberText();
    void formatNumber_data();
    void formatNumber();
    void formatNumberOfText_data();
    void formatNumberOfText();
    void dateTimeTexts_data();
    void dateTimeTexts();
    void dateTimeOutOfRange_data();
    void dateTimeOutOfRange();
    void parseDateTime_data();
    void parseDateTime();
    void dateTimeRoundTrip_data();
    void dateTimeRoundTrip();
    void minuteOf_data();
    void minuteOf();
    void wholePart_data();
    void wholePart();
    void roundingToIntegers_data();
    void roundingToIntegers();
    void modulo_data();
    void modulo();
    void checkedArithmetic_data();
    void checkedArithmetic();
    void arithmeticValue_data();
    void arithmeticValue();
    void compareValues_data();
    void compareValues();
    void compareWithNumberConstant_data();
    void compareWithNumberConstant();
    void textPieces_data();
    void textPieces();
    void length_data();
    void length();
};

// ---- Failures ------------------------------------------------------------------------------

void ValuesTest::failureKindName_data()
{
    // One row per failure kind, pairing the enum value with the exact text expected for it.
    QTest::addColumn<FailureKind>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("overflow") << FailureKind::Overflow << QByteArray("overflow");
    QTest::newRow("type mismatch") << FailureKind::TypeMismatch << QByteArray("type mismatch");
    QTest::newRow("division by zero") << FailureKind::DivisionByZero << QByteArray("division by zero");
    QTest::newRow("invalid argument") << FailureKind::InvalidArgument << QByteArray("invalid argument");
    QTest::newRow("subscript") << FailureKind::Subscript << QByteArray("subscript");
}

void ValuesTest::failureKindName()
{
    QFETCH(FailureKind, kind);
    QFETCH(QByteArray, name);
    // failureKindName must return a C string that is readable as it stands, since it is wrapped
    // without a length.
    QCOMPARE(QByteArray(tabulon::failureKindName(kind)), name);
    // The exception's what() must give the same text as failureKindName, so a caught failure and a
    // described kind read alike.
    QCOMPARE(QByteArray(tabulon::RuntimeFailure(kind).what()), name);
}

// ---- Readings of a text --------------------------------------------------------------------

void ValuesTest::parseLeadingNumber_data()
{
    // The expected column is only checked when the failure column is empty; overflow rows carry 0
    // there.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<Failure>("failure");

    // These rows show the leading-number reading: it takes the longest numeric prefix with a
    // decimal point and drops blanks, tabs and line feeds anywhere. Text without a number reads 0.
    // In these rows the only failure is Overflow, never a type mismatch.
    QTest::newRow("empty text reads 0") << QByteArray("") << 0.0 << kNoFailure;
    QTest::newRow("blanks around") << QByteArray(" 12 ") << 12.0 << kNoFailure;
    // Unlike parseLocaleNumber, blanks inside the digits are dropped, not rejected: "1 2" reads as
    // 12.
    QTest::newRow("blank between digits is removed") << QByteArray("1 2") << 12.0 << kNoFailure;
    QTest::newRow("tab and line feed are removed") << QByteArray("\t1\n5") << 15.0 << kNoFailure;
    // The comma is no decimal mark in this reading, so the number stops at it: "12,5" gives 12.
    QTest::newRow("comma ends the number") << QByteArray("12,5") << 12.0 << kNoFailure;
    // A day,month,year answer stops at its first comma, giving the day: "09,01,1827" gives 9.
    QTest::newRow("date answer reads its day") << QByteArray("09,01,1827") << 9.0 << kNoFailure;
    QTest::newRow("decimal point") << QByteArray("2.5") << 2.5 << kNoFailure;
    QTest::newRow("point first") << QByteArray(".5") << 0.5 << kNoFailure;
    // A second point cannot continue the number, so "1.2.3" stops after 1.2.
    QTest::newRow("second point ends the number") << QByteArray("1.2.3") << 1.2 << kNoFailure;
    QTest::newRow("negative") << QByteArray("-2.5") << -2.5 << kNoFailure;
    QTest::newRow("plus sign") << QByteArray("+7") << 7.0 << kNoFailure;
    QTest::newRow("leading zeros") << QByteArray("000123") << 123.0 << kNoFailure;
    QTest::newRow("exponent E") << QByteArray("1e3") << 1000.0 << kNoFailure;
    // D is taken as an exponent letter just like E, so "1d3" is 1000.
    QTest::newRow("exponent D") << QByteArray("1d3") << 1000.0 << kNoFailure;
    QTest::newRow("negative exponent") << QByteArray("25E-1") << 2.5 << kNoFailure;
    // An exponent letter, or a letter and sign, with no digits after it is not part of the number.
    // The reading stops before it and gives 7.
    QTest::newRow("exponent letter without digits") << QByteArray("7e") << 7.0 << kNoFailure;
    QTest::newRow("exponent sign without digits") << QByteArray("7e-") << 7.0 << kNoFailure;
    // The exponent's many leading zeros must not push it out of range: the exponent is still -1,
    // giving 5 × 10^-1 = 0.5.
    QTest::newRow("exponent with leading zeros") << QByteArray("5e-00000000000000000000000001") << 0.5 << kNoFailure;
    QTest::newRow("lone minus reads 0") << QByteArray("-") << 0.0 << kNoFailure;
    // After the minus sign the comma ends the number before any digit, so the result is 0, not
    // -0.5.
    QTest::newRow("minus comma five reads 0") << QByteArray("-,5") << 0.0 << kNoFailure;
    QTest::newRow("letter first reads 0") << QByteArray("x5") << 0.0 << kNoFailure;
    // The &H and &O prefixes switch the radix. The prefix letter may be in either case, as the
    // next row shows.
    QTest::newRow("hexadecimal") << QByteArray("&HFF") << 255.0 << kNoFailure;
    QTest::newRow("hexadecimal in lower case") << QByteArray("&hff") << 255.0 << kNoFailure;
    // G is no hexadecimal digit, so "&H1G" stops after 1.
    QTest::newRow("hexadecimal ends at G") << QByteArray("&H1G") << 1.0 << kNoFailure;
    QTest::newRow("octal") << QByteArray("&O17") << 15.0 << kNoFailure;
    // 8 is no octal digit: "&O178" reads as 1×8 + 7 = 15.
    QTest::newRow("octal ends at 8") << QByteArray("&O178") << 15.0 << kNoFailure;
    // Without H or O after the ampersand, no digit is read, giving 0.
    QTest::newRow("ampersand without radix reads 0") << QByteArray("&5") << 0.0 << kNoFailure;
    // The text of DBL_MAX must come back as exactly DBL_MAX, not overflow.
    QTest::newRow("largest double") << QByteArray("1.7976931348623157e308") << DBL_MAX << kNoFailure;
    // The smallest subnormal must be read exactly, not flushed to zero.
    QTest::newRow("smallest subnormal") << QByteArray("4.9406564584124654e-324")
                                        << std::numeric_limits<double>::denorm_min() << kNoFailure;
    // Underflow below the smallest subnormal gives 0 without a failure, unlike overflow.
    QTest::newRow("below the smallest subnormal reads 0") << QByteArray("1e-999") << 0.0 << kNoFailure;
    // 300 zeros raise the value to 10^300 and the exponent brings it back to 1.
    QTest::newRow("long whole part brought back by the exponent")
        << QByteArray("1" + QByteArray(300, '0') + "e-300") << 1.0 << kNoFailure;
    // 900 ones: beyond the kept digits, the value is still the double nearest 1/9.
    QTest::newRow("900 significant digits") << QByteArray("0." + QByteArray(900, '1')) << 1.0 / 9.0 << kNoFailure;
    // A million zeros after the point underflow to 0, in the same way as 1e-999, rather than
    // failing.
    QTest::newRow("million zeros before a digit reads 0")
        << QByteArray("0." + QByteArray(1'000'000, '0') + "1") << 0.0 << kNoFailure;

    // Magnitudes past the double range fail with Overflow in either sign, instead of giving an
    // infinity.
    QTest::newRow("1e999 overflows") << QByteArray("1e999") << 0.0 << Failure(FailureKind::Overflow);
    QTest::newRow("-1e309 overflows") << QByteArray("-1e309") << 0.0 << Failure(FailureKind::Overflow);
    // This text lies closer to the next power of two than to DBL_MAX, so correct rounding leaves
    // the double range and must fail.
    QTest::newRow("rounding past the largest double overflows")
        << QByteArray("1.7976931348623159e308") << 0.0 << Failure(FailureKind::Overflow);
    // The exponent's value is far beyond any integer type, and the reading must still end in
    // Overflow.
    QTest::newRow("exponent of 25 digits overflows")
        << QByteArray("1e9999999999999999999999999") << 0.0 << Failure(FailureKind::Overflow);
    // A million digits make a whole part near 7.8 × 10^999999, which is Overflow.
    QTest::newRow("million digits overflow") << QByteArray(1'000'000, '7') << 0.0 << Failure(FailureKind::Overflow);
    // 300 hexadecimal digits are 1200 bits, about 2^1200, far past the largest double near 2^1024.
    QTest::newRow("300 hexadecimal digits overflow")
        << QByteArray("&H" + QByteArray(300, 'F')) << 0.0 << Failure(FailureKind::Overflow);
}

void ValuesTest::parseLeadingNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    QFETCH(Failure, failure);
    // The view is built inside the lambda, so anything the reading throws is caught by attempt.
    checkNumber(attempt([&] { return tabulon::parseLeadingNumber(view(text)); }), expected, failure);
}

void ValuesTest::parseLocaleNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<Failure>("failure");
    // Shorthand for the TypeMismatch failure of most rejecting rows.
    const Failure mismatch = FailureKind::TypeMismatch;

    // These rows show the regional reading: the comma is the decimal mark, and the point is a
    // thousands mark allowed anywhere in the whole part. Only blanks may surround the number. Any
    // other text fails with TypeMismatch, and a number past the double range fails with Overflow.
    QTest::newRow("decimal comma") << QByteArray("12,5") << 12.5 << kNoFailure;
    // checkNumber compares exactly, so the regional text must give the very double the literal
    // 2.97 gives.
    QTest::newRow("comma gives the nearest double") << QByteArray("2,97") << 2.97 << kNoFailure;
    QTest::newRow("thousands mark and comma") << QByteArray("1.234,5") << 1234.5 << kNoFailure;
    // With the point as a thousands mark it is simply skipped: "12.5" reads as 125, not 12.5.
    QTest::newRow("point is a thousands mark") << QByteArray("12.5") << 125.0 << kNoFailure;
    QTest::newRow("one thousand") << QByteArray("1.000") << 1000.0 << kNoFailure;
    QTest::newRow("negative fraction") << QByteArray("-0,5") << -0.5 << kNoFailure;
    QTest::newRow("plus sign") << QByteArray("+3") << 3.0 << kNoFailure;
    QTest::newRow("comma first") << QByteArray(",5") << 0.5 << kNoFailure;
    QTest::newRow("exponent") << QByteArray("1e-13") << 1e-13 << kNoFailure;
    QTest::newRow("exponent after the fraction") << QByteArray("1,5E+2") << 150.0 << kNoFailure;
    QTest::newRow("blank before and after") << QByteArray(" 7 ") << 7.0 << kNoFailure;
    QTest::newRow("several blanks around") << QByteArray("   42   ") << 42.0 << kNoFailure;

    // Unlike parseLeadingNumber, an empty text is no number here and fails instead of reading 0.
    QTest::newRow("empty text fails") << QByteArray("") << 0.0 << mismatch;
    QTest::newRow("blanks only fail") << QByteArray("   ") << 0.0 << mismatch;
    QTest::newRow("7 blank x fails") << QByteArray("7 x") << 0.0 << mismatch;
    QTest::newRow("trailing letter fails") << QByteArray("12a") << 0.0 << mismatch;
    QTest::newRow("lone minus fails") << QByteArray("-") << 0.0 << mismatch;
    // A thousands mark alone has no digit, so it fails. So does a million of them, in a later row.
    QTest::newRow("lone thousands mark fails") << QByteArray(".") << 0.0 << mismatch;
    // Blanks are only allowed around the whole number. One after the sign, or between digits,
    // fails.
    QTest::newRow("blank after the sign fails") << QByteArray("- 5") << 0.0 << mismatch;
    QTest::newRow("blank inside the number fails") << QByteArray("1 000") << 0.0 << mismatch;
    QTest::newRow("second comma fails") << QByteArray("1,2,3") << 0.0 << mismatch;
    // After the decimal comma no thousands mark may follow.
    QTest::newRow("thousands mark in the fraction fails") << QByteArray("1,2.3") << 0.0 << mismatch;
    QTest::newRow("exponent without digits fails") << QByteArray("1e") << 0.0 << mismatch;
    // The &H prefix is only understood by the leading-number reading.
    QTest::newRow("hexadecimal is no regional number") << QByteArray("&HFF") << 0.0 << mismatch;
    QTest::newRow("million thousands marks without a digit fail") << QByteArray(1'000'000, '.') << 0.0 << mismatch;
    QTest::newRow("1e999 overflows") << QByteArray("1e999") << 0.0 << Failure(FailureKind::Overflow);
    // 1 followed by 400 zeros is 10^400, past the double range, so the row expects Overflow rather
    // than TypeMismatch.
    QTest::newRow("400 whole digits overflow")
        << QByteArray("1" + QByteArray(400, '0')) << 0.0 << Failure(FailureKind::Overflow);
}

void ValuesTest::parseLocaleNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    QFETCH(Failure, failure);
    checkNumber(attempt([&] { return tabulon::parseLocaleNumber(view(text)); }), expected, failure);
}

// ---- Texts of numbers ----------------------------------------------------------------------

void ValuesTest::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<QByteArray>("expected");
    // Shorthands for the two precisions that numberText and signedNumberText accept.
    const Precision dbl = Precision::Double;
    const Precision sgl = Precision::Single;

    // These rows show number texts with a decimal comma and at most 15 significant digits for
    // Double (7 for Single). The fixed form is used while it fits in that many places; otherwise a
    // scientific mantissa and signed exponent are written. Trailing fraction zeros are dropped,
    // and ties round away from zero on the exact value.
    QTest::newRow("zero") << 0.0 << dbl << QByteArray("0");
    // Negative zero must print as 0, so the sign is taken from the rounded digits, not the sign
    // bit.
    QTest::newRow("negative zero has no sign") << -0.0 << dbl << QByteArray("0");
    QTest::newRow("zero whole part is written") << 0.5 << dbl << QByteArray("0,5");
    QTest::newRow("negative fraction") << -0.25 << dbl << QByteArray("-0,25");
    QTest::newRow("decimal comma") << 2.5 << dbl << QByteArray("2,5");
    QTest::newRow("whole number, trailing zeros kept") << 100.0 << dbl << QByteArray("100");
    // The whole-part 0 is written but not counted: 0 then 15 threes fill the 15 places.
    QTest::newRow("one third fills 15 places") << 1.0 / 3.0 << dbl << QByteArray("0,333333333333333");
    // 1/30: one zero and 15 digits need 16 places, so scientific.
    QTest::newRow("one thirtieth needs 16 places") << 1.0 / 30.0 << dbl << QByteArray("3,33333333333333E-02");
    QTest::newRow("15th digit rounds up") << 340.0 / 9.0 << dbl << QByteArray("37,7777777777778");
    // 999999999999999 has 15 digits (exponent 14) and stays fixed. One more digit, as in 10^15,
    // needs 16 places and switches to scientific.
    QTest::newRow("largest fixed whole number, E = 14") << 999999999999999.0 << dbl << QByteArray("999999999999999");
    QTest::newRow("10^15, E = 15, is scientific") << 1e15 << dbl << QByteArray("1E+15");
    // Rounding .5 at the 15th digit carries all the nines into 10^15. The carry must be seen
    // before choosing the form, giving 1E+15.
    QTest::newRow("rounding carries into the 16th digit") << 999999999999999.5 << dbl << QByteArray("1E+15");
    // 1234567890123445 is a double: an exact tie at the 16th digit, so away from zero (ties to
    // even would keep ...44).
    QTest::newRow("exact tie at the 16th digit goes up")
        << 1234567890123445.0 << dbl << QByteArray("1,23456789012345E+15");
    // The tie rounds away from zero, so the magnitude goes up to ...47; "down" in the name refers
    // to the signed value.
    QTest::newRow("negative exact tie goes down") << -1234567890123465.0 << dbl << QByteArray("-1,23456789012347E+15");
    // Stored as 9.690251304615244976..., which 17 digits show as 9.6902513046152450: the
    // guard digits read a half, the exact value is below it.
    QTest::newRow("guard digits read 50 but the value is below the half")
        << 9.6902513046152450 << dbl << QByteArray("9,69025130461524");
    // 0,00001 uses 5 places, well within the 15, so it stays fixed.
    QTest::newRow("five places fixed") << 0.00001 << dbl << QByteArray("0,00001");
    // 14 zeros after the comma and the digit 1 use exactly 15 places, the most the fixed form
    // allows. 10^-16 needs 16 and goes scientific.
    QTest::newRow("10^-15: 14 zeros and 1 digit still fixed") << 1e-15 << dbl << QByteArray("0,000000000000001");
    QTest::newRow("10^-16 is scientific") << 1e-16 << dbl << QByteArray("1E-16");
    QTest::newRow("1 zero and 15 digits is scientific")
        << 0.0123456789012345 << dbl << QByteArray("1,23456789012345E-02");
    // Exponents of three digits are written in full; shorter ones are padded to two digits, as
    // E-02 and E+15 show.
    QTest::newRow("three-digit exponent") << 1e300 << dbl << QByteArray("1E+300");
    QTest::newRow("negative three-digit exponent") << -1.5e-300 << dbl << QByteArray("-1,5E-300");
    // DBL_MAX rounds to 15 digits like any other value, with no special case for the range ends.
    QTest::newRow("largest double") << DBL_MAX << dbl << QByteArray("1,79769313486232E+308");
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << dbl
                                        << QByteArray("4,94065645841247E-324");

    // Single: the value first becomes a float, then is written with at most 7 significant digits
    // under the same place rule.
    QTest::newRow("single: seven digits") << 0.7055475 << sgl << QByteArray("0,7055475");
    // 0.01401764: one zero and 7 digits need 8 places.
    QTest::newRow("single: eight places are scientific") << 0.01401764 << sgl << QByteArray("1,401764E-02");
    QTest::newRow("single: one third") << 1.0 / 3.0 << sgl << QByteArray("0,3333333");
    QTest::newRow("single: largest fixed whole number") << 1234567.0 << sgl << QByteArray("1234567");
    // 16777217 is no float: it becomes 16777216, then 7 digits.
    QTest::newRow("single: value first becomes a float") << 16777217.0 << sgl << QByteArray("1,677722E+07");
    // 1e39 lies past the largest float, so conversion to Single gives infinity and the text Inf.
    QTest::newRow("single: beyond the float range") << 1e39 << sgl << QByteArray("Inf");

    // Infinities and NaN get fixed words instead of digits; negative infinity keeps its minus
    // sign.
    QTest::newRow("infinity") << kInfinity << dbl << QByteArray("Inf");
    QTest::newRow("negative infinity") << -kInfinity << dbl << QByteArray("-Inf");
    QTest::newRow("NaN") << kNaN << dbl << QByteArray("NaN");
}

void ValuesTest::numberText()
{
    QFETCH(double, value);
    QFETCH(Precision, precision);
    QFETCH(QByteArray, expected);
    // numberText returns a std::string, compared here after conversion with bytes.
    QCOMPARE(bytes(tabulon::numberText(value, precision)), expected);
}

void ValuesTest::signedNumberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<QByteArray>("expected");
    const Precision dbl = Precision::Double;
    const Precision sgl = Precision::Single;

    // These rows show the signed text: the digits of numberText, but with a decimal point, a
    // leading blank in place of a plus sign (also before Inf and NaN), and no whole-part 0 before
    // the point.
    QTest::newRow("zero has a sign blank") << 0.0 << dbl << QByteArray(" 0");
    QTest::newRow("positive") << 13.0 << dbl << QByteArray(" 13");
    QTest::newRow("year") << 1932.0 << dbl << QByteArray(" 1932");
    QTest::newRow("negative") << -4.0 << dbl << QByteArray("-4");
    // The zero whole part is dropped: 0.25 is " .25", not " 0.25".
    QTest::newRow("zero whole part is left out") << 0.25 << dbl << QByteArray(" .25");
    QTest::newRow("negative without whole part") << -0.5 << dbl << QByteArray("-.5");
    QTest::newRow("decimal point, not comma") << -2.5 << dbl << QByteArray("-2.5");
    QTest::newRow("five places fixed") << 0.00001 << dbl << QByteArray(" .00001");
    QTest::newRow("scientific") << 1e15 << dbl << QByteArray(" 1E+15");
    // Scientific mantissas also use the point here, as opposed to the comma in numberText.
    QTest::newRow("scientific with decimals") << 1.0 / 30.0 << dbl << QByteArray(" 3.33333333333333E-02");
    QTest::newRow("single: seven digits") << 0.7055475 << sgl << QByteArray(" .7055475");
    QTest::newRow("single: scientific") << 0.01401764 << sgl << QByteArray(" 1.401764E-02");
    QTest::newRow("infinity") << kInfinity << dbl << QByteArray(" Inf");
    QTest::newRow("negative infinity") << -kInfinity << dbl << QByteArray("-Inf");
    QTest::newRow("NaN") << kNaN << dbl << QByteArray(" NaN");
}

void ValuesTest::signedNumberText()
{
    QFETCH(double, value);
    QFETCH(Precision, precision);
    QFETCH(QByteArray, expected);
    QCOMPARE(bytes(tabulon::signedNumberText(value, precision)), expected);
}

void ValuesTest::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QByteArray>("expected");

    // Pattern "0.#0": these rows show a # that is followed by a 0 still counts as a fixed place,
    // so every result has two decimals. Rounding is done on the value's 15-digit decimal form,
    // half away from zero.
    const QByteArray cents("0.#0");
    QTest::newRow("0.#0: whole number gets two decimals") << 2.0 << cents << QByteArray("2,00");
    QTest::newRow("0.#0: 37.7777 rounds up") << 37.7777 << cents << QByteArray("37,78");
    // 0.125 is exact in binary, so this is a true tie, and it goes up to 0,13.
    QTest::newRow("0.#0: binary tie 0.125 goes away from zero") << 0.125 << cents << QByteArray("0,13");
    // 2.675 is stored as 2.67499999999999982..., 2.67500000000000 in 15 digits.
    QTest::newRow("0.#0: 2.675 rounds on its 15 digits") << 2.675 << cents << QByteArray("2,68");
    // 1.005 is stored as 1.00499999999999989..., 1.00500000000000 in 15 digits.
    QTest::newRow("0.#0: 1.005 rounds on its 15 digits") << 1.005 << cents << QByteArray("1,01");
    QTest::newRow("0.#0: zero") << 0.0 << cents << QByteArray("0,00");
    QTest::newRow("0.#0: negative half") << -0.5 << cents << QByteArray("-0,50");
    QTest::newRow("0.#0: five whole digits") << 12345.678 << cents << QByteArray("12345,68");
    // The carry from the fraction must reach the whole part: 0.995 gives 1,00.
    QTest::newRow("0.#0: carry into the whole part") << 0.995 << cents << QByteArray("1,00");
    // Here the carry adds a digit to the whole part: 99.995 gives 100,00.
    QTest::newRow("0.#0: carry adds a whole digit") << 99.995 << cents << QByteArray("100,00");
    // A negative value that rounds to zero prints without its minus sign.
    QTest::newRow("0.#0: negative rounding to zero loses its sign") << -0.004 << cents << QByteArray("0,00");
    QTest::newRow("0.#0: negative half cent goes away from zero") << -0.005 << cents << QByteArray("-0,01");
    // The fixed form is used even for 21 whole digits, and no thousands marks are inserted.
    QTest::newRow("0.#0: 21 whole digits, no thousands marks")
        << 1e20 << cents << QByteArray("100000000000000000000,00");
    // Only 15 significant digits are kept: 123456789012345678 becomes 123456789012346 followed by
    // zeros up to its 18 digits.
    QTest::newRow("0.#0: digits past the 15th are zeros")
        << 123456789012345678.0 << cents << QByteArray("123456789012346000,00");
    // A tiny positive value rounds to 0,00 with no scientific form.
    QTest::newRow("0.#0: far below a cent") << 1.5e-300 << cents << QByteArray("0,00");
    // Infinity gives the same word as numberText, whatever the pattern asks for.
    QTest::newRow("0.#0: infinity") << kInfinity << cents << QByteArray("Inf");

    // "0.##0" works like "0.#0" with three decimal places.
    QTest::newRow("0.##0: one third") << 1.0 / 3.0 << QByteArray("0.##0") << QByteArray("0,333");
    QTest::newRow("0.##0: three zeros") << 2.0 << QByteArray("0.##0") << QByteArray("2,000");
    // -1.0005 is stored as -1.000499999999999945..., -1.00050000000000 in 15 digits.
    QTest::newRow("0.##0: negative half goes away from zero") << -1.0005 << QByteArray("0.##0") << QByteArray("-1,001");
    // A leading blank in the pattern is copied as it stands, before the sign or digits.
    QTest::newRow(" 0.##0: leading blank") << 3.14159 << QByteArray(" 0.##0") << QByteArray(" 3,142");
    QTest::newRow(" 0.##0: zero") << 0.0 << QByteArray(" 0.##0") << QByteArray(" 0,000");
    QTest::newRow("0.###0: tangent of -15 degrees") << -0.26794919 << QByteArray("0.###0") << QByteArray("-0,2679");
    // 0.00005 is half of the last place, and it rounds away from zero to 0,0001.
    QTest::newRow("0.###0: half of the last place") << 0.00005 << QByteArray("0.###0") << QByteArray("0,0001");
    QTest::newRow("0.###0: negative rounding to zero loses its sign")
        << -0.00004 << QByteArray("0.###0") << QByteArray("0,0000");
    QTest::newRow(" 0.###0: leading blank") << 0.26794919 << QByteArray(" 0.###0") << QByteArray(" 0,2679");
    // 1.234565 is stored as 1.2345649999999999..., 1.23456500000000 in 15 digits.
    QTest::newRow("0.####0: five decimals round on 15 digits")
        << 1.234565 << QByteArray("0.####0") << QByteArray("1,23457");

    // "###0": whole numbers, with at least one digit. Leading # places are not padded with blanks.
    const QByteArray whole("###0");
    QTest::newRow("###0: 0.4 gives one digit") << 0.4 << whole << QByteArray("0");
    // 2.5 and 3.5 both round away from zero here. toInt16 rounds to even instead, as
    // roundingToIntegers shows.
    QTest::newRow("###0: 2.5 goes away from zero") << 2.5 << whole << QByteArray("3");
    QTest::newRow("###0: 3.5 goes away from zero") << 3.5 << whole << QByteArray("4");
    QTest::newRow("###0: -2.5 goes away from zero") << -2.5 << whole << QByteArray("-3");
    QTest::newRow("###0: -0.4 loses its sign") << -0.4 << whole << QByteArray("0");
    QTest::newRow("###0: no blanks for short numbers") << 7.0 << whole << QByteArray("7");
    // More digits than the pattern has places are all written, never cut.
    QTest::newRow("###0: more digits than places") << 123456.0 << whole << QByteArray("123456");
    // Blanks around the 0 are kept as literal text on both sides. A longer number adds digits
    // without eating into them, as the next row shows.
    QTest::newRow("five blanks, digit, three blanks") << 7.0 << QByteArray("     0   ") << QByteArray("     7   ");
    QTest::newRow("five blanks: more digits than places")
        << 123.0 << QByteArray("     0   ") << QByteArray("     123   ");
    QTest::newRow("five blanks: half rounds up") << 0.5 << QByteArray("     0   ") << QByteArray("     1   ");
    QTest::newRow("four blanks") << 12.0 << QByteArray("    0   ") << QByteArray("    12   ");

    // A # before the point writes no whole-part 0: 0.5 gives ",50", with any sign placed before
    // the comma.
    QTest::newRow("#.00: no whole digit") << 0.5 << QByteArray("#.00") << QByteArray(",50");
    QTest::newRow("#.00: sign before the comma") << -0.5 << QByteArray("#.00") << QByteArray("-,50");
    // With no place before the point, the whole digits are still written before the comma.
    QTest::newRow(".00: whole digits at the comma") << 12.5 << QByteArray(".00") << QByteArray("12,50");
    // A 0 place before the point pads with a leading zero: 5 gives 05,0.
    QTest::newRow("00.0: two whole digits") << 5.0 << QByteArray("00.0") << QByteArray("05,0");
    // A trailing # after a 0 decimal is written only when the digit is not zero: 1.2 gives 1,2,
    // while 1.25 gives 1,25.
    QTest::newRow("0.0#: trailing # only when needed") << 1.2 << QByteArray("0.0#") << QByteArray("1,2");
    QTest::newRow("0.0#: trailing # when needed") << 1.25 << QByteArray("0.0#") << QByteArray("1,25");
    // Text after the digit places is copied as a literal.
    QTest::newRow("literal text after the number") << 5.0 << QByteArray("0.0 km") << QByteArray("5,0 km");
    // The empty pattern falls back to numberText's plain text.
    QTest::newRow("empty pattern gives the plain text") << 2.5 << QByteArray("") << QByteArray("2,5");

    // "Medium Time" is a named pattern, matched in any case. It writes a 12-hour clock with a
    // two-digit hour and minutes plus AM or PM. The seconds are cut, not rounded, and the date
    // part is ignored.
    const QByteArray medium("Medium Time");
    QTest::newRow("Medium Time: afternoon") << dayFraction(17, 34, 0) << medium << QByteArray("05:34 PM");
    // Hour 0 is written as 12 with AM, and hour 12 as 12 with PM.
    QTest::newRow("Medium Time: midnight is 12 AM") << 0.0 << medium << QByteArray("12:00 AM");
    QTest::newRow("Medium Time: last minute of the first hour")
        << dayFraction(0, 59, 0) << medium << QByteArray("12:59 AM");
    QTest::newRow("Medium Time: seconds are cut, not rounded")
        << dayFraction(11, 59, 59) << medium << QByteArray("11:59 AM");
    QTest::newRow("Medium Time: noon is 12 PM") << dayFraction(12, 0, 0) << medium << QByteArray("12:00 PM");
    QTest::newRow("Medium Time: last second of the day") << dayFraction(23, 59, 59) << medium << QByteArray("11:59 PM");
    QTest::newRow("Medium Time: two-digit hour and minutes")
        << dayFraction(9, 5, 0) << medium << QByteArray("09:05 AM");
    QTest::newRow("Medium Time: date part ignored")
        << k1Jan2000 + dayFraction(13, 1, 0) << medium << QByteArray("01:01 PM");
    // -1.25 is day -1 at 6:00: the fraction 0.25 counts forward from that day's midnight, so the
    // time is 06:00 AM.
    QTest::newRow("Medium Time: before 1899 the fraction runs forward") << -1.25 << medium << QByteArray("06:00 AM");
    QTest::newRow("Medium Time: name in any case")
        << dayFraction(17, 34, 0) << QByteArray("medium time") << QByteArray("05:34 PM");
}

void ValuesTest::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QByteArray, pattern);
    QFETCH(QByteArray, expected);
    // The pattern is passed as a view of the fetched QByteArray.
    QCOMPARE(bytes(tabulon::formatNumber(value, view(pattern))), expected);
}

void ValuesTest::formatNumberOfText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<Failure>("failure");

    // These rows show that a text value is read with the regional rules of parseLocaleNumber
    // before formatting. So "2.97" becomes 297, and text that cannot be read fails with
    // TypeMismatch.
    QTest::newRow("regional text rounds on its 15 digits")
        << QByteArray("2,675") << QByteArray("0.#0") << QByteArray("2,68") << kNoFailure;
    QTest::newRow("thousands mark is read")
        << QByteArray("1.234,5") << QByteArray("###0") << QByteArray("1235") << kNoFailure;
    QTest::newRow("point is a thousands mark")
        << QByteArray("2.97") << QByteArray("###0") << QByteArray("297") << kNoFailure;
    QTest::newRow("blanks around") << QByteArray(" 7 ") << QByteArray("0.#0") << QByteArray("7,00") << kNoFailure;
    // On failure the result text stays empty, and the expected column holds an empty array to
    // match.
    QTest::newRow("unreadable text fails")
        << QByteArray("abc") << QByteArray("0.#0") << QByteArray() << Failure(FailureKind::TypeMismatch);
    QTest::newRow("empty text fails") << QByteArray("") << QByteArray("###0") << QByteArray()
                                      << Failure(FailureKind::TypeMismatch);
}

void ValuesTest::formatNumberOfText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, pattern);
    QFETCH(QByteArray, expected);
    QFETCH(Failure, failure);
    const auto outcome = attempt([&] { return tabulon::formatNumber(view(text), view(pattern)); });
    QCOMPARE(describe(outcome.failure), describe(failure));
    // Compared even in failure rows, which expect the default empty text that attempt leaves
    // behind.
    QCOMPARE(bytes(outcome.value), expected);
}

// ---- Date-time values ----------------------------------------------------------------------

void ValuesTest::dateTimeTexts_data()
{
    // Each row checks three texts of one value. The time is on a 24-hour clock with no leading
    // zero on the hour. The date is D/M/YYYY with a four-digit year. The combined text leaves out
    // a midnight time, and leaves out the date when the value lies on day 0.
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("time");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("dateTime");

    // Day 0 with a time gives just the time in dateTimeText; its dateText is still 30/12/1899.
    QTest::newRow("hour without leading zero")
        << dayFraction(9, 5, 7) << QByteArray("9:05:07") << QByteArray("30/12/1899") << QByteArray("9:05:07");
    QTest::newRow("afternoon on the 24-hour clock")
        << dayFraction(17, 45, 0) << QByteArray("17:45:00") << QByteArray("30/12/1899") << QByteArray("17:45:00");
    // Value 0 is day 0 at midnight. The combined text gives the time 0:00:00, not the date.
    QTest::newRow("midnight of day 0 is a time")
        << 0.0 << QByteArray("0:00:00") << QByteArray("30/12/1899") << QByteArray("0:00:00");
    QTest::newRow("last second") << dayFraction(23, 59, 59) << QByteArray("23:59:59") << QByteArray("30/12/1899")
                                 << QByteArray("23:59:59");
    // 23:59:59.5 rounds to the second 86400, which is the next day's midnight.
    QTest::newRow("half a second before midnight is the next day")
        << dayFraction(23, 59, 59) + kHalfSecond << QByteArray("0:00:00") << QByteArray("31/12/1899")
        << QByteArray("31/12/1899");
    QTest::newRow("date alone") << k1Jan2000 << QByteArray("0:00:00") << QByteArray("1/1/2000")
                                << QByteArray("1/1/2000");
    QTest::newRow("date and time") << k1Jan2000 + 0.75 << QByteArray("18:00:00") << QByteArray("1/1/2000")
                                   << QByteArray("1/1/2000 18:00:00");
    QTest::newRow("before day 0 the fraction runs forward")
        << -1.25 << QByteArray("6:00:00") << QByteArray("29/12/1899") << QByteArray("29/12/1899 6:00:00");
    // Serial 60 is 28/2/1900, and 61 is 1/3/1900. Counting from day 2 = 1/1/1900, February 1900
    // has 28 days here.
    QTest::newRow("1900 has no 29 February, day 60")
        << 60.0 << QByteArray("0:00:00") << QByteArray("28/2/1900") << QByteArray("28/2/1900");
    QTest::newRow("1900 has no 29 February, day 61")
        << 61.0 << QByteArray("0:00:00") << QByteArray("1/3/1900") << QByteArray("1/3/1900");
    // 36585 is 59 days after 1/1/2000 (serial 36526), which is 29/2/2000 in a leap year.
    QTest::newRow("2000 has a 29 February")
        << 36585.0 << QByteArray("0:00:00") << QByteArray("29/2/2000") << QByteArray("29/2/2000");
    // Years below 1000 are padded to four digits in the date text: 0100.
    QTest::newRow("first date, four-digit year")
        << kFirstDate << QByteArray("0:00:00") << QByteArray("1/1/0100") << QByteArray("1/1/0100");
    QTest::newRow("last second of the last date") << kLastDate + dayFraction(23, 59, 59) << QByteArray("23:59:59")
                                                  << QByteArray("31/12/9999") << QByteArray("31/12/9999 23:59:59");
}

void ValuesTest::dateTimeTexts()
{
    QFETCH(double, value);
    QFETCH(QByteArray, time);
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, dateTime);
    QCOMPARE(bytes(tabulon::timeText(value)), time);
    QCOMPARE(bytes(tabulon::dateText(value)), date);
    QCOMPARE(bytes(tabulon::dateTimeText(value)), dateTime);
}

void ValuesTest::dateTimeOutOfRange_data()
{
    QTest::addColumn<double>("value");
    // Each date-time text, minuteOf and the Medium Time pattern must fail with Overflow for these
    // values, rather than give a text.
    QTest::newRow("day after the last date") << kLastDate + 1;
    QTest::newRow("day before the first date") << kFirstDate - 1;
    // 23:59:59 plus three quarters of a second rounds to the next second, which is 1/1/10000, so
    // it fails even though the value itself lies on the last date.
    QTest::newRow("last second rounding into year 10000") << kLastDate + dayFraction(23, 59, 59) + 1.5 * kHalfSecond;
    // Values far past the range, infinities and NaN fail the same way, with Overflow.
    QTest::newRow("1e300") << 1e300;
    QTest::newRow("infinity") << kInfinity;
    QTest::newRow("negative infinity") << -kInfinity;
    QTest::newRow("NaN") << kNaN;
}

void ValuesTest::dateTimeOutOfRange()
{
    QFETCH(double, value);
    const Failure overflow = FailureKind::Overflow;
    QCOMPARE(describe(attempt([&] { return tabulon::timeText(value); }).failure), describe(overflow));
    QCOMPARE(describe(attempt([&] { return tabulon::dateText(value); }).failure), describe(overflow));
    QCOMPARE(describe(attempt([&] { return tabulon::dateTimeText(value); }).failure), describe(overflow));
    // minuteOf shares the range check, though it only returns a minute.
    QCOMPARE(describe(attempt([&] { return tabulon::minuteOf(value); }).failure), describe(overflow));
    // The pattern is given as a string literal, turned into a string_view at the call.
    QCOMPARE(describe(attempt([&] { return tabulon::formatNumber(value, "Medium Time"); }).failure),
             describe(overflow));
}

void ValuesTest::parseDateTime_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("expected");

    // These rows show the reading of date-time texts. It accepts H:MM with optional seconds, an
    // optional AM/PM in any case with or without a blank, and D/M/Y dates with slashes or hyphens.
    // A date may be followed by a time. Rejected text gives an empty optional rather than
    // throwing.
    QTest::newRow("hours and minutes") << QByteArray("17:45") << true << dayFraction(17, 45, 0);
    QTest::newRow("with seconds") << QByteArray("9:05:07") << true << dayFraction(9, 5, 7);
    QTest::newRow("two-digit hour") << QByteArray("05:34") << true << dayFraction(5, 34, 0);
    QTest::newRow("one-digit minutes") << QByteArray("9:5") << true << dayFraction(9, 5, 0);
    QTest::newRow("first minute of the day") << QByteArray("0:00") << true << 0.0;
    QTest::newRow("last second of the day") << QByteArray("23:59:59") << true << dayFraction(23, 59, 59);
    QTest::newRow("blanks around") << QByteArray("  7:30  ") << true << dayFraction(7, 30, 0);
    QTest::newRow("Medium Time text") << QByteArray("05:34 PM") << true << dayFraction(17, 34, 0);
    // The designator may follow the minutes directly and in lower case: "5:34pm" is 17:34.
    QTest::newRow("designator in lower case without blank") << QByteArray("5:34pm") << true << dayFraction(17, 34, 0);
    // With a designator, 12 AM is hour 0 and 12 PM is hour 12.
    QTest::newRow("12 AM is midnight") << QByteArray("12:00 AM") << true << 0.0;
    QTest::newRow("12 PM is noon") << QByteArray("12:30 PM") << true << dayFraction(12, 30, 0);
    QTest::newRow("designator after seconds") << QByteArray("12:15:30 am") << true << dayFraction(0, 15, 30);
    QTest::newRow("date with slashes") << QByteArray("1/1/2000") << true << k1Jan2000;
    // Hyphens work like slashes, and leading zeros on day and month are allowed.
    QTest::newRow("date with hyphens and leading zeros") << QByteArray("01-01-2000") << true << k1Jan2000;
    QTest::newRow("day after day 0") << QByteArray("31/12/1899") << true << 1.0;
    QTest::newRow("29 February of a leap year") << QByteArray("29/2/2000") << true << 36585.0;
    // Two-digit years are windowed: 30 reads as 1930 (serial 10959), while 29 reads as 2029
    // (serial 47119).
    QTest::newRow("two-digit year 30 is 1930") << QByteArray("1/1/30") << true << 10959.0;
    QTest::newRow("two-digit year 29 is 2029") << QByteArray("1/1/29") << true << 47119.0;
    QTest::newRow("first date") << QByteArray("1/1/100") << true << kFirstDate;
    QTest::newRow("last date") << QByteArray("31/12/9999") << true << kLastDate;
    // A time on day 0 gives just the fraction: 6:00 on 30/12/1899 is 0.25.
    QTest::newRow("day 0 with a time is a time") << QByteArray("30/12/1899 6:00") << true << 0.25;
    QTest::newRow("date and time") << QByteArray("1/1/2000 18:00") << true << k1Jan2000 + 0.75;
    // 29/12/1899 is day -1. Its 6:00 moves away from zero, giving -1.25, the same value dateText
    // and timeText split back into 29/12/1899 and 6:00.
    QTest::newRow("before day 0 the time runs forward") << QByteArray("29/12/1899 6:00") << true << -1.25;
    QTest::newRow("date, two blanks, designated time")
        << QByteArray("1/1/2000  5:34 PM") << true << k1Jan2000 + dayFraction(17, 34, 0);
    // A hundred thousand trailing blanks are still accepted as surrounding blanks.
    QTest::newRow("date followed by many blanks")
        << QByteArray("1/1/2000" + QByteArray(100'000, ' ')) << true << k1Jan2000;

    QTest::newRow("empty text") << QByteArray("") << false << 0.0;
    QTest::newRow("blanks only") << QByteArray("   ") << false << 0.0;
    // Each field is range-checked: hours 0-23, minutes and seconds 0-59.
    QTest::newRow("hour 24") << QByteArray("24:00") << false << 0.0;
    QTest::newRow("hour 25") << QByteArray("25:00") << false << 0.0;
    QTest::newRow("minute 60") << QByteArray("12:60") << false << 0.0;
    QTest::newRow("second 60") << QByteArray("12:00:60") << false << 0.0;
    // With a designator, the hour must be 1-12: 0:30 AM and 13:00 PM are rejected.
    QTest::newRow("hour 0 with a designator") << QByteArray("0:30 AM") << false << 0.0;
    QTest::newRow("hour 13 with a designator") << QByteArray("13:00 PM") << false << 0.0;
    QTest::newRow("three-digit hour") << QByteArray("123:45") << false << 0.0;
    QTest::newRow("hour alone") << QByteArray("17") << false << 0.0;
    QTest::newRow("no minutes") << QByteArray("17:") << false << 0.0;
    QTest::newRow("no hour") << QByteArray(":45") << false << 0.0;
    // A sign is no part of a time, so "-5:00" is rejected.
    QTest::newRow("negative hour") << QByteArray("-5:00") << false << 0.0;
    QTest::newRow("comma instead of colon") << QByteArray("17,45") << false << 0.0;
    QTest::newRow("trailing letter") << QByteArray("17:45x") << false << 0.0;
    QTest::newRow("split designator") << QByteArray("05:34 P M") << false << 0.0;
    QTest::newRow("two designators") << QByteArray("5:00 PM PM") << false << 0.0;
    // The day is checked against the month's length, and against 1900 having no 29 February.
    QTest::newRow("31 February") << QByteArray("31/02/2000") << false << 0.0;
    QTest::newRow("29 February 1900") << QByteArray("29/2/1900") << false << 0.0;
    QTest::newRow("day 32") << QByteArray("32/1/2000") << false << 0.0;
    QTest::newRow("day 0") << QByteArray("0/1/2000") << false << 0.0;
    QTest::newRow("month 13") << QByteArray("1/13/2000") << false << 0.0;
    // A three-digit year 099 is rejected, while 100 is the first accepted year.
    QTest::newRow("year 99 written with three digits") << QByteArray("1/1/099") << false << 0.0;
    QTest::newRow("five-digit year") << QByteArray("1/1/10000") << false << 0.0;
    // Both date separators must be the same character.
    QTest::newRow("mixed separators") << QByteArray("1/2-2000") << false << 0.0;
    QTest::newRow("day and month without year") << QByteArray("15/10") << false << 0.0;
    // A time after a date must itself be valid, and must have minutes.
    QTest::newRow("date with a bad time") << QByteArray("1/1/2000 25:00") << false << 0.0;
    QTest::newRow("date with an hour alone") << QByteArray("1/1/2000 5") << false << 0.0;
    QTest::newRow("date with a trailing letter") << QByteArray("1/1/2000x") << false << 0.0;
    QTest::newRow("words") << QByteArray("Reloj con alarma") << false << 0.0;
    // A long run of digits is rejected with an empty optional, not an exception.
    QTest::newRow("hundred thousand digits") << QByteArray(100'000, '1') << false << 0.0;
}

void ValuesTest::parseDateTime()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(double, expected);
    // The reading returns an optional DateTime, which is compared directly with the double column
    // below.
    const std::optional<tabulon::DateTime> value = tabulon::parseDateTime(view(text));
    QCOMPARE(value.has_value(), accepted);
    if (accepted) {
        // The comparison is exact: the reading must give the same serial the row computes with
        // dayFraction.
        QCOMPARE(*value, expected);
    }
}

// What the alarm clock writes it must read back: the prompt's default answer, and the caption
// of the minimised clock, whose minute is compared with the time of day.
void ValuesTest::dateTimeRoundTrip_data()
{
    // Every row holds a whole number of seconds within the date range, so the date-time text loses
    // nothing.
    QTest::addColumn<double>("value");
    QTest::newRow("time of day") << dayFraction(9, 5, 7);
    QTest::newRow("midnight") << 0.0;
    QTest::newRow("last minute of the morning") << dayFraction(11, 59, 30);
    QTest::newRow("afternoon") << dayFraction(17, 34, 0);
    QTest::newRow("date alone") << k1Jan2000;
    QTest::newRow("date and time") << k1Jan2000 + dayFraction(18, 0, 1);
    QTest::newRow("before day 0") << -1.25;
    QTest::newRow("first date") << kFirstDate;
    QTest::newRow("last second") << kLastDate + dayFraction(23, 59, 59);
}

void ValuesTest::dateTimeRoundTrip()
{
    QFETCH(double, value);
    // The text must be read back to exactly the same value, so the written and read forms have to
    // agree, day 0 and negative serials included.
    const std::optional<tabulon::DateTime> read = tabulon::parseDateTime(tabulon::dateTimeText(value));
    QVERIFY(read.has_value());
    QCOMPARE(*read, value);
    const std::optional<tabulon::DateTime> caption
        = tabulon::parseDateTime(tabulon::formatNumber(value, "Medium Time"));
    QVERIFY(caption.has_value());
    // The caption read back has its date on day 0, yet it must still give the same minute as the
    // full value.
    QCOMPARE(tabulon::minuteOf(*caption), tabulon::minuteOf(value));
}

void ValuesTest::minuteOf_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("minute");
    // These rows show minuteOf: it rounds the time to the nearest second, then takes the minute.
    // For serials before day 0, the time counts forward in the same way as timeText.
    QTest::newRow("midnight") << 0.0 << 0;
    QTest::newRow("first minute") << dayFraction(0, 1, 0) << 1;
    QTest::newRow("last second of a minute") << dayFraction(17, 34, 59) << 34;
    // 17:34:59 plus 0.6 s rounds to 17:35:00, so the minute is 35, not 34.
    QTest::newRow("rounded to the second first") << dayFraction(17, 34, 59) + 1.2 * kHalfSecond << 35;
    QTest::newRow("last minute of a date") << k1Jan2000 + dayFraction(23, 59, 0) << 59;
    // -1.25 is 6:00 on day -1. Going further from zero by 7 minutes gives 06:07, so minute 7.
    QTest::newRow("before day 0") << -1.25 - dayFraction(0, 7, 0) << 7;
}

void ValuesTest::minuteOf()
{
    QFETCH(double, value);
    QFETCH(int, minute);
    QCOMPARE(tabulon::minuteOf(value), minute);
}

// ---- Arithmetic rules ----------------------------------------------------------------------

void ValuesTest::wholePart_data()
{
    // These rows show wholePart rounds toward negative infinity, so -0.1 gives -1. A value beyond
    // every integer type comes back unchanged, with no failure.
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("positive half") << 2.5 << 2.0;
    QTest::newRow("negative half goes down") << -2.5 << -3.0;
    QTest::newRow("negative whole stays") << -2.0 << -2.0;
    QTest::newRow("small positive") << 0.1 << 0.0;
    QTest::newRow("small negative") << -0.1 << -1.0;
    QTest::newRow("beyond every integer type") << 1e300 << 1e300;
}

void ValuesTest::wholePart()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    checkNumber(attempt([&] { return tabulon::wholePart(value); }), expected, kNoFailure);
}

// These rows show toInt16 and toInt32 round halves to the even integer and fail with Overflow when
// the rounded value leaves the type's range. Each row checks both functions. The expected column
// is not read for a function whose overflow flag is set.
void ValuesTest::roundingToIntegers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<bool>("int16Overflow");
    QTest::addColumn<bool>("int32Overflow");

    QTest::newRow("0.5 to even 0") << 0.5 << qint64(0) << false << false;
    QTest::newRow("1.5 to even 2") << 1.5 << qint64(2) << false << false;
    QTest::newRow("2.5 to even 2") << 2.5 << qint64(2) << false << false;
    QTest::newRow("3.5 to even 4") << 3.5 << qint64(4) << false << false;
    QTest::newRow("-0.5 to even 0") << -0.5 << qint64(0) << false << false;
    QTest::newRow("-2.5 to even -2") << -2.5 << qint64(-2) << false << false;
    // The neighbours of 2.5 check that only an exact half goes to even: just below gives 2, and
    // just above gives 3.
    QTest::newRow("just below a half") << std::nextafter(2.5, 0.0) << qint64(2) << false << false;
    QTest::newRow("just above a half") << std::nextafter(2.5, 3.0) << qint64(3) << false << false;
    QTest::newRow("2^15 - 1") << 32767.0 << qint64(32767) << false << false;
    QTest::newRow("2^15 - 0.6 rounds down to 2^15 - 1") << 32767.4 << qint64(32767) << false << false;
    // 32767.5 rounds to the even 32768, one past the 16-bit maximum, but well inside 32 bits.
    QTest::newRow("2^15 - 0.5 rounds to even 2^15") << 32767.5 << qint64(32768) << true << false;
    // -32768.5 rounds to the even -32768, exactly the 16-bit minimum, so neither type overflows.
    QTest::newRow("-2^15 - 0.5 rounds to even -2^15") << -32768.5 << qint64(-32768) << false << false;
    QTest::newRow("-2^15 - 1") << -32769.0 << qint64(-32769) << true << false;
    // 2147483646.5 rounds to the even 2147483646, which fits in 32 bits.
    QTest::newRow("2^31 - 1.5 rounds to even 2^31 - 2") << 2147483646.5 << qint64(2147483646) << true << false;
    QTest::newRow("2^31 - 0.5 rounds to even 2^31") << 2147483647.5 << qint64(0) << true << true;
    // -2147483648.5 rounds to the even -2^31, the 32-bit minimum, which still fits.
    QTest::newRow("-2^31 - 0.5 rounds to even -2^31") << -2147483648.5 << qint64(-2147483648LL) << true << false;
    QTest::newRow("-2^31 - 1") << -2147483649.0 << qint64(0) << true << true;
    QTest::newRow("1e300") << 1e300 << qint64(0) << true << true;
    QTest::newRow("infinity") << kInfinity << qint64(0) << true << true;
    QTest::newRow("negative infinity") << -kInfinity << qint64(0) << true << true;
    QTest::newRow("NaN") << kNaN << qint64(0) << true << true;
}

void ValuesTest::roundingToIntegers()
{
    QFETCH(double, value);
    QFETCH(qint64, expected);
    QFETCH(bool, int16Overflow);
    QFETCH(bool, int32Overflow);
    // Both calls run for every row, so one row covers both range limits.
    const auto as16 = attempt([&] { return tabulon::toInt16(value); });
    const auto as32 = attempt([&] { return tabulon::toInt32(value); });
    QCOMPARE(describe(as16.failure), describe(int16Overflow ? Failure(FailureKind::Overflow) : kNoFailure));
    QCOMPARE(describe(as32.failure), describe(int32Overflow ? Failure(FailureKind::Overflow) : kNoFailure));
    if (!int16Overflow) {
        // Widened to qint64 to match the column type before comparing.
        QCOMPARE(qint64(as16.value), expected);
    }
    if (!int32Overflow) {
        QCOMPARE(qint64(as32.value), expected);
    }
}

// These rows show modulo rounds both operands to 32-bit integers (halves to even) before taking
// the remainder, which has the sign of the dividend. A divisor that rounds to 0 fails with
// DivisionByZero. An operand outside 32 bits, NaN or infinity fails with Overflow.
void ValuesTest::modulo_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");
    QTest::addColumn<Failure>("failure");
    const Failure byZero = FailureKind::DivisionByZero;
    const Failure overflow = FailureKind::Overflow;

    QTest::newRow("-7 Mod 3 takes the sign of a") << -7.0 << 3.0 << -1.0 << kNoFailure;
    QTest::newRow("7 Mod -3 takes the sign of a") << 7.0 << -3.0 << 1.0 << kNoFailure;
    // 2.5 rounds to the even 2, and 3.5 to the even 4, so both leave no remainder by 2.
    QTest::newRow("2.5 Mod 2: 2.5 rounds to 2") << 2.5 << 2.0 << 0.0 << kNoFailure;
    QTest::newRow("3.5 Mod 2: 3.5 rounds to 4") << 3.5 << 2.0 << 0.0 << kNoFailure;
    // 6.7 rounds to 7, and 19 = 2 × 7 + 5.
    QTest::newRow("19 Mod 6.7: 6.7 rounds to 7") << 19.0 << 6.7 << 5.0 << kNoFailure;
    QTest::newRow("10 Mod 1.5: 1.5 rounds to 2") << 10.0 << 1.5 << 0.0 << kNoFailure;
    QTest::newRow("0 Mod 5") << 0.0 << 5.0 << 0.0 << kNoFailure;
    // 2^31 = 7 * 306783378 + 2
    QTest::newRow("-2^31 Mod 7") << -2147483648.0 << 7.0 << -2.0 << kNoFailure;
    // -2^31 divided by -1 has the quotient 2^31, which no 32-bit integer holds. The row still
    // requires the remainder 0 and no failure.
    QTest::newRow("-2^31 Mod -1") << -2147483648.0 << -1.0 << 0.0 << kNoFailure;
    QTest::newRow("5 Mod 0") << 5.0 << 0.0 << 0.0 << byZero;
    // The divisor's rounding comes first: 0.4 and 0.5 both become 0, so the call fails as division
    // by zero.
    QTest::newRow("10 Mod 0.4: 0.4 rounds to 0") << 10.0 << 0.4 << 0.0 << byZero;
    QTest::newRow("10 Mod 0.5: 0.5 rounds to even 0") << 10.0 << 0.5 << 0.0 << byZero;
    // 2147483647.5 rounds to the even 2^31, one past the 32-bit maximum, so the dividend
    // overflows.
    QTest::newRow("dividend rounds beyond 32 bits") << 2147483647.5 << 3.0 << 0.0 << overflow;
    QTest::newRow("divisor beyond 32 bits") << 3.0 << -2147483649.0 << 0.0 << overflow;
    QTest::newRow("NaN dividend") << kNaN << 3.0 << 0.0 << overflow;
    QTest::newRow("infinite divisor") << 3.0 << kInfinity << 0.0 << overflow;
}

void ValuesTest::modulo()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    QFETCH(Failure, failure);
    checkNumber(attempt([&] { return tabulon::modulo(a, b); }), expected, failure);
}

// One table drives four functions, chosen by the operation column. b is unused for sqrt and pi,
// and a is unused for pi.
void ValuesTest::checkedArithmetic_data()
{
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");
    QTest::addColumn<Failure>("failure");
    const Failure byZero = FailureKind::DivisionByZero;
    const Failure overflow = FailureKind::Overflow;
    const Failure invalid = FailureKind::InvalidArgument;

    QTest::newRow("/ quotient") << QByteArray("/") << 1.0 << 4.0 << 0.25 << kNoFailure;
    // Any zero divisor fails with DivisionByZero, including 0/0 and a negative zero, rather than
    // giving an infinity or NaN.
    QTest::newRow("/ by zero") << QByteArray("/") << 1.0 << 0.0 << 0.0 << byZero;
    QTest::newRow("/ zero by zero") << QByteArray("/") << 0.0 << 0.0 << 0.0 << byZero;
    QTest::newRow("/ by negative zero") << QByteArray("/") << 1.0 << -0.0 << 0.0 << byZero;
    // 1e308 / 1e-10 = 1e318 is past the double range and must fail with Overflow, not give
    // infinity.
    QTest::newRow("/ beyond the double range") << QByteArray("/") << 1e308 << 1e-10 << 0.0 << overflow;
    QTest::newRow("^ negative base, whole exponent") << QByteArray("^") << -2.0 << 3.0 << -8.0 << kNoFailure;
    QTest::newRow("^ negative base to the 0") << QByteArray("^") << -5.0 << 0.0 << 1.0 << kNoFailure;
    // A negative base is allowed only with a whole exponent. 1/3 is no whole number as a double,
    // so even the cube root of -8 fails with InvalidArgument.
    QTest::newRow("^ negative base, half exponent") << QByteArray("^") << -2.0 << 0.5 << 0.0 << invalid;
    QTest::newRow("^ negative base, cube root") << QByteArray("^") << -8.0 << 1.0 / 3.0 << 0.0 << invalid;
    QTest::newRow("^ positive base") << QByteArray("^") << 2.0 << 10.0 << 1024.0 << kNoFailure;
    QTest::newRow("^ beyond the double range") << QByteArray("^") << 10.0 << 400.0 << 0.0 << overflow;
    // Zero raised to a negative power fails with Overflow, not DivisionByZero.
    QTest::newRow("^ zero to a negative power") << QByteArray("^") << 0.0 << -1.0 << 0.0 << overflow;
    QTest::newRow("sqrt") << QByteArray("sqrt") << 16.0 << 0.0 << 4.0 << kNoFailure;
    QTest::newRow("sqrt of zero") << QByteArray("sqrt") << 0.0 << 0.0 << 0.0 << kNoFailure;
    // Even the tiniest negative input fails, since only zero and positive values have a square
    // root here.
    QTest::newRow("sqrt of a negative") << QByteArray("sqrt") << -1e-300 << 0.0 << 0.0 << invalid;
    // pi must equal the double literal exactly, since checkNumber compares bit for bit apart from
    // NaN.
    QTest::newRow("pi is 4 atan 1") << QByteArray("pi") << 0.0 << 0.0 << 3.141592653589793 << kNoFailure;
}

void ValuesTest::checkedArithmetic()
{
    QFETCH(QByteArray, operation);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    QFETCH(Failure, failure);
    checkNumber(attempt([&] {
                    if (operation == "/") {
                        return tabulon::divide(a, b);
                    }
                    if (operation == "^") {
                        return tabulon::power(a, b);
                    }
                    if (operation == "sqrt") {
                        return tabulon::squareRoot(a);
                    }
                    // Any other operation falls through to pi; only the "pi" row reaches it.
                    return tabulon::pi();
                }),
                expected, failure);
}

// ---- Numbers meeting texts -----------------------------------------------------------------

void ValuesTest::arithmeticValue_data()
{
    // These rows show arithmeticValue returns a number unchanged and reads a text with the
    // regional rules. A text that cannot be read, or is empty, fails with TypeMismatch.
    QTest::addColumn<Variant>("value");
    QTest::addColumn<double>("expected");
    QTest::addColumn<Failure>("failure");
    QTest::newRow("number as it is") << Variant(3.5) << 3.5 << kNoFailure;
    QTest::newRow("text with decimal comma") << Variant(std::string("2,97")) << 2.97 << kNoFailure;
    QTest::newRow("text with thousands mark") << Variant(std::string("2.97")) << 297.0 << kNoFailure;
    QTest::newRow("unreadable text") << Variant(std::string("2,97x")) << 0.0 << Failure(FailureKind::TypeMismatch);
    QTest::newRow("empty text") << Variant(std::string()) << 0.0 << Failure(FailureKind::TypeMismatch);
}

void ValuesTest::arithmeticValue()
{
    QFETCH(Variant, value);
    QFETCH(double, expected);
    QFETCH(Failure, failure);
    checkNumber(attempt([&] { return tabulon::arithmeticValue(value); }), expected, failure);
}

// These rows show compareValues returns -1, 0 or 1. Numbers compare numerically, and any number is
// below any text, even an empty or numeric-looking one. Texts compare by character code, with a
// shorter prefix first.
void ValuesTest::compareValues_data()
{
    QTest::addColumn<Variant>("a");
    QTest::addColumn<Variant>("b");
    QTest::addColumn<int>("expected");
    const auto text = [](const char* utf8) { return Variant(std::string(utf8)); };

    QTest::newRow("numbers numerically") << Variant(2.0) << Variant(10.0) << -1;
    QTest::newRow("equal numbers") << Variant(3.0) << Variant(3.0) << 0;
    QTest::newRow("greater number") << Variant(10.0) << Variant(2.0) << 1;
    QTest::newRow("number below the empty text") << Variant(5.0) << text("") << -1;
    QTest::newRow("empty text above a number") << text("") << Variant(5.0) << 1;
    // A number stays below a text even when the text reads as a smaller number, so the text is
    // never converted here.
    QTest::newRow("number below a text of a smaller number") << Variant(100.0) << text("1") << -1;
    QTest::newRow("time of day below an unreadable answer")
        << Variant(dayFraction(23, 59, 59)) << text("a las tres") << -1;
    // Digit texts compare by code: '1' is below '9', so "10" comes before "9".
    QTest::newRow("digit texts by code, not by value") << text("10") << text("9") << -1;
    // Upper-case letters come before lower-case ones, since their codes are lower.
    QTest::newRow("a after A") << text("a") << text("A") << 1;
    QTest::newRow("A before a") << text("A") << text("a") << -1;
    QTest::newRow("equal texts") << text("abc") << text("abc") << 0;
    QTest::newRow("prefix is smaller") << text("abc") << text("abcd") << -1;
    QTest::newRow("longer text is greater") << text("abcd") << text("abc") << 1;
    QTest::newRow("empty text is the smallest text") << text("") << text("a") << -1;
    // An accented letter has a code above every plain ASCII letter, so it sorts after z.
    QTest::newRow("accented letter after every plain one") << text("é") << text("z") << 1;
    QTest::newRow("ñ before ó by code") << text("ñ") << text("ó") << -1;
}

void ValuesTest::compareValues()
{
    QFETCH(Variant, a);
    QFETCH(Variant, b);
    QFETCH(int, expected);
    QCOMPARE(tabulon::compareValues(a, b), expected);
}

// These rows show compareWithNumberConstant reads a text as a number with the regional rules,
// unlike compareValues, where a text is above every number. A text that cannot be read fails with
// TypeMismatch.
void ValuesTest::compareWithNumberConstant_data()
{
    QTest::addColumn<Variant>("value");
    QTest::addColumn<double>("constant");
    QTest::addColumn<int>("expected");
    QTest::addColumn<Failure>("failure");
    const auto text = [](const char* utf8) { return Variant(std::string(utf8)); };
    const Failure mismatch = FailureKind::TypeMismatch;

    QTest::newRow("number above") << Variant(5.0) << 3.0 << 1 << kNoFailure;
    QTest::newRow("number below") << Variant(-5.0) << 3.0 << -1 << kNoFailure;
    // The text "9999" equals the constant 9999, and "10000" lies above it, compared as numbers.
    QTest::newRow("typed year at the limit") << text("9999") << 9999.0 << 0 << kNoFailure;
    QTest::newRow("typed year above the limit") << text("10000") << 9999.0 << 1 << kNoFailure;
    // Read as numbers, "10" is above 9, whereas compareValues would order the two as text and
    // number.
    QTest::newRow("typed text as a number, not as text") << text("10") << 9.0 << 1 << kNoFailure;
    QTest::newRow("thousands mark read") << text("1.000") << 999.0 << 1 << kNoFailure;
    QTest::newRow("decimal comma read") << text("2,5") << 3.0 << -1 << kNoFailure;
    QTest::newRow("blanks around") << text(" 7 ") << 7.0 << 0 << kNoFailure;
    // In failure rows the expected column is not read, since the value is only checked when no
    // failure is expected.
    QTest::newRow("unreadable text fails") << text("abc") << 0.0 << 0 << mismatch;
    QTest::newRow("empty text fails") << text("") << 0.0 << 0 << mismatch;
}

void ValuesTest::compareWithNumberConstant()
{
    QFETCH(Variant, value);
    QFETCH(double, constant);
    QFETCH(int, expected);
    QFETCH(Failure, failure);
    const auto outcome = attempt([&] { return tabulon::compareWithNumberConstant(value, constant); });
    QCOMPARE(describe(outcome.failure), describe(failure));
    if (!failure) {
        QCOMPARE(outcome.value, expected);
    }
}

// ---- Text pieces ---------------------------------------------------------------------------

void ValuesTest::textPieces_data()
{
    // One table drives mid, mid to the end, left and right. Starts and counts are in characters,
    // not bytes, and a start is 1-based. A start of 0 or a negative count fails with
    // InvalidArgument. Going past the end clips, or gives an empty text.
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("first");  // start for mid, count for left and right
    QTest::addColumn<int>("second");  // length for mid
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<Failure>("failure");
    const Failure invalid = FailureKind::InvalidArgument;
    const QByteArray accented("ñandú");  // 5 characters, 7 bytes

    // "Año nuevo" from character 2 for 2 characters is ñ and o, three bytes in all, because ñ
    // takes two bytes.
    QTest::newRow("mid after a two-byte character")
        << QByteArray("mid") << QByteArray("Año nuevo") << 2 << 2 << QByteArray("ño") << kNoFailure;
    // A length past the end is cut to the characters that exist: from 5 in the 6-character word,
    // only 2 remain.
    QTest::newRow("mid length past the end")
        << QByteArray("mid") << QByteArray("camión") << 5 << 10 << QByteArray("ón") << kNoFailure;
    // The € sign is three bytes, but one character, so a length of 1 takes all three bytes.
    QTest::newRow("mid three-byte character counts once")
        << QByteArray("mid") << QByteArray("a€b") << 2 << 1 << QByteArray("€") << kNoFailure;
    // A start just past the end, or far past it, gives an empty text rather than failing.
    QTest::newRow("mid start just past the end")
        << QByteArray("mid") << QByteArray("abc") << 4 << 1 << QByteArray("") << kNoFailure;
    QTest::newRow("mid start far beyond the end")
        << QByteArray("mid") << QByteArray("abc") << 1000 << 1 << QByteArray("") << kNoFailure;
    QTest::newRow("mid zero length") << QByteArray("mid") << QByteArray("abc") << 2 << 0 << QByteArray("")
                                     << kNoFailure;
    // The text has a million two-byte characters. Starting at 999999 for 5 characters, only the
    // last 2 exist.
    QTest::newRow("mid in a long accented text") << QByteArray("mid") << QByteArray(QByteArray("ñ").repeated(1'000'000))
                                                 << 999'999 << 5 << QByteArray("ññ") << kNoFailure;
    QTest::newRow("mid to the end after accents")
        << QByteArray("midToEnd") << accented << 3 << 0 << QByteArray("ndú") << kNoFailure;
    QTest::newRow("mid to the end from the last character")
        << QByteArray("midToEnd") << accented << 5 << 0 << QByteArray("ú") << kNoFailure;
    // Starting at 6 in a 5-character text gives an empty text.
    QTest::newRow("mid to the end beyond the end")
        << QByteArray("midToEnd") << accented << 6 << 0 << QByteArray("") << kNoFailure;
    QTest::newRow("left over accents") << QByteArray("left") << accented << 2 << 0 << QByteArray("ña") << kNoFailure;
    // A four-byte character counts as one, so left 1 takes all its four bytes.
    QTest::newRow("left four-byte character")
        << QByteArray("left") << QByteArray("😀x") << 1 << 0 << QByteArray("😀") << kNoFailure;
    QTest::newRow("left longer than the text")
        << QByteArray("left") << QByteArray("ab") << 5 << 0 << QByteArray("ab") << kNoFailure;
    QTest::newRow("left none") << QByteArray("left") << QByteArray("ab") << 0 << 0 << QByteArray("") << kNoFailure;
    QTest::newRow("right over accents") << QByteArray("right") << accented << 2 << 0 << QByteArray("dú") << kNoFailure;
    // right with a count equal to or greater than the length gives the whole text.
    QTest::newRow("right as long as the text") << QByteArray("right") << accented << 5 << 0 << accented << kNoFailure;
    QTest::newRow("right longer than the text") << QByteArray("right") << accented << 9 << 0 << accented << kNoFailure;
    QTest::newRow("right none") << QByteArray("right") << QByteArray("ab") << 0 << 0 << QByteArray("") << kNoFailure;

    // Start 0 is invalid because starts are 1-based; the same holds for mid to the end.
    QTest::newRow("mid start 0 fails") << QByteArray("mid") << QByteArray("abc") << 0 << 1 << QByteArray() << invalid;
    QTest::newRow("mid negative length fails")
        << QByteArray("mid") << QByteArray("abc") << 1 << -1 << QByteArray() << invalid;
    QTest::newRow("mid to the end from 0 fails")
        << QByteArray("midToEnd") << QByteArray("abc") << 0 << 0 << QByteArray() << invalid;
    QTest::newRow("left negative fails") << QByteArray("left") << QByteArray("abc") << -1 << 0 << QByteArray()
                                         << invalid;
    QTest::newRow("right negative fails")
        << QByteArray("right") << QByteArray("abc") << -1 << 0 << QByteArray() << invalid;
}

void ValuesTest::textPieces()
{
    QFETCH(QByteArray, function);
    QFETCH(QByteArray, text);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QByteArray, expected);
    QFETCH(Failure, failure);
    const auto outcome = attempt([&] {
        if (function == "mid") {
            return tabulon::mid(view(text), first, second);
        }
        if (function == "midToEnd") {
            // The two-argument mid runs to the end of the text; the second column is unused.
            return tabulon::mid(view(text), first);
        }
        if (function == "left") {
            return tabulon::left(view(text), first);
        }
        // Any other function name falls through to right; only the "right" rows reach it.
        return tabulon::right(view(text), first);
    });
    QCOMPARE(describe(outcome.failure), describe(failure));
    // Failure rows expect an empty text, the default value left by attempt.
    QCOMPARE(bytes(outcome.value), expected);
}

void ValuesTest::length_data()
{
    // These rows show length counts characters, not bytes: each UTF-8 sequence of one to four
    // bytes counts once.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty text") << QByteArray("") << 0;
    QTest::newRow("plain letters") << QByteArray("abc") << 3;
    QTest::newRow("two-byte characters count once") << QByteArray("ñandú") << 5;
    QTest::newRow("three-byte character") << QByteArray("€") << 1;
    QTest::newRow("four-byte character") << QByteArray("😀") << 1;
    // The ñ takes two bytes, so 9 bytes make 8 characters.
    QTest::newRow("blank and digits") << QByteArray("año 2000") << 8;
}

void ValuesTest::length()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    QCOMPARE(tabulon::length(view(text)), expected);
}

// The main needs no application object, since only value functions are tested. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(ValuesTest)
#include "test_values.moc"
