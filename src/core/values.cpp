// Value conversions and the shared arithmetic rules; values.h states the contract.
//
// Numbers become texts through one decimal form: the value rounded to 15 (double) or 7
// (single) significant digits, halves away from zero, as a digit string d1..dn and the power
// of ten of d1. The general number text lays that form out in fixed or scientific notation,
// and formatNumber rounds that form again to the decimals of its pattern, so 2.675 (stored as
// 2.67499999999999982...) is first 2.67500000000000 and then 2,68 with "0.#0".
//
// Nothing here reads the C locale either: std::to_chars and std::from_chars are used instead
// of printf and strtod, which would follow LC_NUMERIC once the application has set it.
#include "core/values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace tabulon {

const char* failureKindName(FailureKind kind)
{
    switch (kind) {
    case FailureKind::Overflow: return "overflow";
    case FailureKind::TypeMismatch: return "type mismatch";
    case FailureKind::DivisionByZero: return "division by zero";
    case FailureKind::InvalidArgument: return "invalid argument";
    case FailureKind::Subscript: return "subscript";
    }
    return "invalid argument";
}

namespace {

[[noreturn]] void fail(FailureKind kind) { throw RuntimeFailure(kind); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// ---- Reading decimal numbers ---------------------------------------------------------------

// The significant digits of a decimal text and its power of ten, gathered while a reader scans
// the text, then converted to the nearest double. The value is 0.d1d2d3... x 10^scale.
// Digits past kKeptDigits cannot move the nearest double (767 significant digits decide every
// tie between two doubles), so they only leave a sticky non-zero digit behind. Leading zeros
// are not kept, so a text of any length costs a fixed buffer.
class DecimalAccumulator {
public:
    void addWholeDigit(char c)
    {
        if (count_ == 0 && c == '0') {
            return;  // leading zero of the whole part
        }
        keep(c);
        ++scale_;
    }

    void addFractionDigit(char c)
    {
        if (count_ == 0 && c == '0') {
            --scale_;  // zero between the decimal mark and the first significant digit
            return;
        }
        keep(c);
    }

    // The exponent of the text; saturated far beyond the double range, so that no text of
    // exponent digits can overflow it.
    void addExponentDigit(char c)
    {
        if (exponent_ < kExponentLimit) {
            exponent_ = exponent_ * 10 + (c - '0');
        }
    }
    void setExponentNegative() { exponentNegative_ = true; }

    // Beyond the double range is an Overflow failure; below it the value is 0.
    double value(bool negative) const
    {
        if (count_ == 0) {
            return 0.0;  // no significant digit: also "-0" and "-,5" read as plain 0
        }
        const long long magnitude = scale_ + (exponentNegative_ ? -exponent_ : exponent_);
        // The largest double is 0.1797...e309; the smallest non-zero one is 0.494...e-323.
        if (magnitude > 310) {
            fail(FailureKind::Overflow);
        }
        if (magnitude < -330) {
            return 0.0;
        }
        // "0." + digits + sticky digit + "e" + exponent of at most four characters.
        std::array<char, kKeptDigits + 16> text{};
        char* out = text.data();
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < count_; ++i) {
            *out++ = digits_[static_cast<std::size_t>(i)];
        }
        if (sticky_) {
            *out++ = '1';
        }
        *out++ = 'e';
        out = std::to_chars(out, text.data() + text.size(), magnitude).ptr;
        double result = 0.0;
        const auto [end, error] = std::from_chars(text.data(), out, result);
        if (error == std::errc::result_out_of_range) {
            if (magnitude > 0) {
                fail(FailureKind::Overflow);
            }
            return 0.0;
        }
        if (std::isinf(result)) {
            fail(FailureKind::Overflow);
        }
        return negative ? -result : result;
    }

private:
    static constexpr int kKeptDigits = 800;
    static constexpr long long kExponentLimit = 100'000'000;

    void keep(char c)
    {
        if (count_ < kKeptDigits) {
            digits_[static_cast<std::size_t>(count_++)] = c;
        } else if (c != '0') {
            sticky_ = true;
        }
    }

    std::array<char, kKeptDigits> digits_{};
    int count_ = 0;
    bool sticky_ = false;
    long long scale_ = 0;  // whole digits counted minus zeros leading the fraction
    long long exponent_ = 0;
    bool exponentNegative_ = false;
};

// Walks a text for the leading-number reading, which ignores blanks, tabs and line feeds
// wherever they stand. peek() gives '\0' at the end, which continues no number.
class BlankSkippingCursor {
public:
    explicit BlankSkippingCursor(std::string_view text) : text_(text) { }

    char peek()
    {
        while (pos_ < text_.size() && isIgnored(text_[pos_])) {
            ++pos_;
        }
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void advance() { ++pos_; }

private:
    static bool isIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }

    std::string_view text_;
    std::size_t pos_ = 0;
};

int radixDigitValue(char c)
{
    if (isDigit(c)) {
        return c - '0';
    }
    const char upper = asciiUpper(c);
    if (upper >= 'A' && upper <= 'F') {
        return upper - 'A' + 10;
    }
    return 99;  // continues no number of any radix
}

// The whole number after "&H" or "&O"; read as non-negative. Stops at the first character
// that is no digit of the radix.
double readRadixWholeNumber(BlankSkippingCursor& cursor, int radix)
{
    double result = 0.0;
    for (int digit = radixDigitValue(cursor.peek()); digit < radix; digit = radixDigitValue(cursor.peek())) {
        result = result * radix + digit;
        if (std::isinf(result)) {
            fail(FailureKind::Overflow);
        }
        cursor.advance();
    }
    return result;
}

// ---- Significant digits ---------------------------------------------------------------------

constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

// |v| rounded to some significant digits, halves away from zero: |v| = d1.d2..dn x 10^exponent
// with the trailing zeros of d1..dn dropped. Zero is the single digit "0" with exponent 0.
// formatNumber may round it further, down to no digit at all (count 0), which is zero too.
struct DecimalForm {
    std::array<char, kDoubleDigits + 1> digits{};  // room for one guard digit
    int count = 0;
    int exponent = 0;

    bool isZero() const { return count == 0 || (count == 1 && digits[0] == '0'); }

    // The digit standing for 10^power, '0' outside d1..dn.
    char digitAt(int power) const
    {
        const int index = exponent - power;
        return (index >= 0 && index < count) ? digits[static_cast<std::size_t>(index)] : '0';
    }

    void dropTrailingZeros()
    {
        while (count > 0 && digits[static_cast<std::size_t>(count - 1)] == '0') {
            --count;
        }
    }

    // Keeps the first `kept` digits (0 <= kept < count) and rounds on the next one, halves away
    // from zero: the digits are the exact decimal value, so a 5 there is at least a half.
    void roundAt(int kept)
    {
        const bool up = digits[static_cast<std::size_t>(kept)] >= '5';
        count = kept;
        if (up) {
            incrementLastDigit();
        }
        dropTrailingZeros();
    }

private:
    // Adds one unit in the last kept place; 9.99 becomes 10.0 with the exponent one higher.
    // With no digit kept the unit is the place just above d1.
    void incrementLastDigit()
    {
        int i = count - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
            return;
        }
        digits[0] = '1';
        count = count == 0 ? 1 : count;
        ++exponent;
    }
};

// The digits and the power of ten of a number written in scientific notation.
struct ScientificDigits {
    std::array<char, 64> digits{};
    int count = 0;
    int exponent = 0;
};

// Writes |v| in scientific notation with `digitCount` (at most 60) significant digits,
// correctly rounded from its exact binary value (ties to even, which only matters at an exact
// tie), and reads back the digits and the exponent.
ScientificDigits scientificDigits(double magnitude, int digitCount)
{
    std::array<char, 96> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific,
                                       digitCount - 1);
    ScientificDigits result;
    const char* p = text.data();
    for (; p < written.ptr && *p != 'e'; ++p) {
        if (isDigit(*p)) {
            result.digits[static_cast<std::size_t>(result.count++)] = *p;
        }
    }
    // "e+308", "e-05": sign and at least two digits.
    ++p;
    const bool negative = *p == '-';
    ++p;
    std::from_chars(p, written.ptr, result.exponent);
    if (negative) {
        result.exponent = -result.exponent;
    }
    return result;
}

// The decimal form of |v| with `places` significant digits (v finite).
//
// Two guard digits are written first: rounding them away decides correctly unless they read
// exactly "50", which may itself be a rounded 49.6; only then are 40 guard digits written, and
// no double lies that close to a half of the 16th digit without being one.
DecimalForm significantDigits(double value, int places)
{
    DecimalForm form;
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) {
        form.digits[0] = '0';
        form.count = 1;
        return form;
    }
    ScientificDigits written = scientificDigits(magnitude, places + 2);
    const auto guard = [&written](int i) { return written.digits[static_cast<std::size_t>(i)]; };
    if (guard(places) == '5' && guard(places + 1) == '0') {
        written = scientificDigits(magnitude, places + 40);
    }
    // d1..dP and the first guard digit, on which roundAt decides.
    for (int i = 0; i <= places; ++i) {
        form.digits[static_cast<std::size_t>(i)] = written.digits[static_cast<std::size_t>(i)];
    }
    form.count = places + 1;
    form.exponent = written.exponent;
    form.roundAt(places);
    return form;
}

// ---- General number text ---------------------------------------------------------------------

// A short text built in place; the longest general number text is
// "-1,23456789012345E-308" (22 characters).
class ShortText {
public:
    void append(char c)
    {
        if (size_ < buffer_.size()) {
            buffer_[size_++] = c;
        }
    }
    void append(std::string_view text)
    {
        for (char c : text) {
            append(c);
        }
    }
    void appendRepeated(char c, int count)
    {
        for (int i = 0; i < count; ++i) {
            append(c);
        }
    }
    std::string str() const { return std::string(buffer_.data(), size_); }

private:
    std::array<char, 40> buffer_{};
    std::size_t size_ = 0;
};

// The digits of the general number text. With E the power of ten of d1 and P the precision:
//   0 <= E < P               fixed, whole part d1..d(E+1) (zeros completing it): 37,7777
//   E < 0, (-E-1) + n <= P   fixed, zero whole part, -E-1 zeros then d1..dn:        0,00001
//   otherwise                d1[,d2..dn]E+XX, exponent with at least two digits: 1E+15
void appendGeneralDigits(ShortText& out, const DecimalForm& form, int places, char decimalMark, bool writeWholeZero)
{
    const int e = form.exponent;
    const int n = form.count;
    if (e >= 0 && e < places) {
        for (int power = e; power >= 0; --power) {
            out.append(form.digitAt(power));
        }
        if (n > e + 1) {
            out.append(decimalMark);
            for (int power = -1; power > e - n; --power) {
                out.append(form.digitAt(power));
            }
        }
        return;
    }
    if (e < 0 && (-e - 1) + n <= places) {
        if (writeWholeZero) {
            out.append('0');
        }
        out.append(decimalMark);
        out.appendRepeated('0', -e - 1);
        for (int i = 0; i < n; ++i) {
            out.append(form.digits[static_cast<std::size_t>(i)]);
        }
        return;
    }
    out.append(form.digits[0]);
    if (n > 1) {
        out.append(decimalMark);
        for (int i = 1; i < n; ++i) {
            out.append(form.digits[static_cast<std::size_t>(i)]);
        }
    }
    out.append('E');
    out.append(e < 0 ? '-' : '+');
    const int absExponent = e < 0 ? -e : e;  // [0, 324]
    if (absExponent < 10) {
        out.append('0');
    }
    std::array<char, 4> exponentDigits{};
    const auto end = std::to_chars(exponentDigits.begin(), exponentDigits.end(), absExponent).ptr;
    out.append(std::string_view(exponentDigits.data(), static_cast<std::size_t>(end - exponentDigits.data())));
}

// Infinities and NaN never come out of the checked arithmetic; written plainly if they appear.
std::string_view nonFiniteText(double value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Inf" : "Inf";
}

// The value a number text stands for at the given precision: a single-precision text shows
// the float nearest the value, which beyond the float range is infinite.
double atPrecision(double value, Precision precision)
{
    if (precision == Precision::Double || !std::isfinite(value)) {
        return value;
    }
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return value < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(static_cast<float>(value));
}

int placesOf(Precision precision) { return precision == Precision::Double ? kDoubleDigits : kSingleDigits; }

// ---- Number patterns ---------------------------------------------------------------------------

// A numeric pattern: digit places "0" (always written) and "#" (written when needed) before and
// after the first ".", and literal characters copied where they stand.
struct NumberPattern {
    std::string_view text;
    std::size_t pointAt = std::string_view::npos;  // the first "."
    int wholePlaces = 0;
    int minWholeDigits = 0;  // whole places from the first "0" on: "#0" writes one digit, "00" two
    int fractionPlaces = 0;  // the decimals the value is rounded to
    int minFractionDigits = 0;  // fraction places up to the last "0"

    explicit NumberPattern(std::string_view pattern) : text(pattern), pointAt(pattern.find('.'))
    {
        bool zeroSeen = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c != '0' && c != '#') {
                continue;
            }
            if (i < pointAt) {
                ++wholePlaces;
                zeroSeen = zeroSeen || c == '0';
                minWholeDigits += zeroSeen ? 1 : 0;
            } else {
                ++fractionPlaces;
                if (c == '0') {
                    minFractionDigits = fractionPlaces;
                }
            }
        }
    }

    bool isDigitPlace(std::size_t i) const { return text[i] == '0' || text[i] == '#'; }
};

// The decimal form of |v| rounded to `decimals` places, halves away from zero, from its
// 15-significant-digit form: 2.675 is 2.67500000000000 there and so gives 2.68.
DecimalForm roundedToDecimals(double value, int decimals)
{
    DecimalForm form = significantDigits(value, kDoubleDigits);
    if (form.isZero()) {
        form.count = 0;
        return form;
    }
    // Digits kept: those for the powers exponent .. -decimals.
    const long long kept = static_cast<long long>(form.exponent) + decimals + 1;
    if (kept < 0) {
        form.count = 0;  // below half a unit of the last place: 0.004 with "0.#0"
    } else if (kept < form.count) {
        form.roundAt(static_cast<int>(kept));
    }
    return form;
}

std::string formatWithPattern(double value, const NumberPattern& pattern)
{
    const DecimalForm form = roundedToDecimals(value, pattern.fractionPlaces);
    const bool zero = form.isZero();
    bool signPending = value < 0 && !zero;  // "-" goes right before the first digit

    // The whole part's digits, at least minWholeDigits of them (zeros in front).
    const int wholeDigits = zero || form.exponent < 0 ? 0 : form.exponent + 1;
    const int writtenWholeDigits = std::max(wholeDigits, pattern.minWholeDigits);
    int fractionDigits = pattern.minFractionDigits;
    for (int place = pattern.fractionPlaces; place > fractionDigits; --place) {
        if (form.digitAt(-place) != '0') {
            fractionDigits = place;
        }
    }

    std::string out;
    out.reserve(pattern.text.size() + static_cast<std::size_t>(writtenWholeDigits) + 2);
    const auto appendDigit = [&](char digit) {
        if (signPending) {
            out += '-';
            signPending = false;
        }
        out += digit;
    };
    // Written whole digits [from, to), 0 being the leftmost.
    const auto appendWholeDigits = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            appendDigit(form.digitAt(writtenWholeDigits - 1 - i));
        }
    };

    int wholePlace = 0;
    int fractionPlace = 0;
    for (std::size_t i = 0; i < pattern.text.size(); ++i) {
        if (i == pattern.pointAt) {
            if (pattern.wholePlaces == 0) {
                appendWholeDigits(0, writtenWholeDigits);  // ".00" still writes 12,50
            }
            if (signPending) {
                out += '-';
                signPending = false;
            }
            out += kDecimalComma;
        } else if (!pattern.isDigitPlace(i)) {
            out += pattern.text[i];
        } else if (i < pattern.pointAt) {
            // Whole places are right-aligned on the written digits: place k of m stands for
            // digit k - m + written, and the first place also takes the digits beyond the places.
            const int digit = wholePlace - pattern.wholePlaces + writtenWholeDigits;
            appendWholeDigits(wholePlace == 0 ? 0 : std::max(0, digit), std::max(0, digit + 1));
            ++wholePlace;
        } else {
            ++fractionPlace;
            if (fractionPlace <= fractionDigits) {
                appendDigit(form.digitAt(-fractionPlace));
            }
        }
    }
    return out;
}

// ---- Dates and times ---------------------------------------------------------------------------

constexpr int kSecondsPerDay = 86'400;

// Date-time values run from 1 January 100 (serial -657434) to 31 December 9999 (serial
// 2958465); beyond them is an Overflow failure. Before 30 December 1899 the whole part counts
// back and the fraction still runs forward: -1.25 is 29 December 1899 at 6:00.
constexpr int kFirstSerial = -657'434;
constexpr int kLastSerial = 2'958'465;

// Serial 0 is 30 December 1899; day 0 of the civil-day count below is 1 March of year 0.
// 1 January 1970 is serial 25569 and civil day 719468.
constexpr int kSerialToCivilDay = 719'468 - 25'569;

struct CivilDate {
    int year;  // [100, 9999]
    int month;  // [1, 12]
    int day;  // [1, 31]
};

// Proleptic Gregorian calendar, after H. Hinnant's "chrono-Compatible Low-Level Date
// Algorithms" (days_from_civil / civil_from_days), shifted to start on 1 March of year 0. On
// the date range every intermediate value is non-negative, so plain division floors.
CivilDate dateOfSerial(int serial)
{
    const int day = serial + kSerialToCivilDay;  // [36465, 3652364]
    const int era = day / 146'097;  // [0, 24]
    const int dayOfEra = day - era * 146'097;  // [0, 146096]
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;  // [0, 399]
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // [0, 365]
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;  // [0, 11], 0 = March
    const int dayOfMonth = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;  // [1, 31]
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;  // [1, 12]
    const int year = era * 400 + yearOfEra + (month <= 2 ? 1 : 0);
    return {year, month, dayOfMonth};
}

// The serial of a valid date of years 100 .. 9999.
int serialOfDate(CivilDate date)
{
    const int marchYear = date.year - (date.month <= 2 ? 1 : 0);  // [99, 9999]
    const int era = marchYear / 400;  // [0, 24]
    const int yearOfEra = marchYear - era * 400;  // [0, 399]
    const int shiftedMonth = date.month > 2 ? date.month - 3 : date.month + 9;  // [0, 11]
    const int dayOfYear = (153 * shiftedMonth + 2) / 5 + date.day - 1;  // [0, 365]
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;  // [0, 146096]
    return era * 146'097 + dayOfEra - kSerialToCivilDay;
}

bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int daysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// A date-time value split into its day serial and its time of day rounded to the second.
struct SplitDateTime {
    int serial;  // [kFirstSerial, kLastSerial]
    int seconds;  // [0, 86399]
};

SplitDateTime splitDateTime(DateTime value)
{
    if (!(value > kFirstSerial - 1.0 && value < kLastSerial + 1.0)) {  // also NaN
        fail(FailureKind::Overflow);
    }
    const double whole = std::trunc(value);
    SplitDateTime split{static_cast<int>(whole),
                        static_cast<int>(std::round(std::fabs(value - whole) * kSecondsPerDay))};
    if (split.seconds == kSecondsPerDay) {  // 23:59:59.6 is the next day's 0:00:00
        split.seconds = 0;
        split.serial += value < 0 ? -1 : 1;
    }
    if (split.serial < kFirstSerial || split.serial > kLastSerial) {
        fail(FailureKind::Overflow);
    }
    return split;
}

DateTime joinDateTime(int serial, int seconds)
{
    const double time = static_cast<double>(seconds) / kSecondsPerDay;
    return serial >= 0 ? serial + time : serial - time;
}

void appendTwoDigits(std::string& out, int value)
{  // value [0, 99]
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

void appendNumber(std::string& out, int value)
{  // value >= 0
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    out.append(digits.data(), end);
}

std::string timeTextOfSeconds(int seconds)
{
    std::string out;
    appendNumber(out, seconds / 3600);
    out += kTimeSeparator;
    appendTwoDigits(out, seconds / 60 % 60);
    out += kTimeSeparator;
    appendTwoDigits(out, seconds % 60);
    return out;
}

std::string dateTextOfSerial(int serial)
{
    const CivilDate date = dateOfSerial(serial);
    std::string out;
    appendNumber(out, date.day);
    out += '/';
    appendNumber(out, date.month);
    out += '/';
    if (date.year < 1000) {
        out += '0';  // four-digit years: 1/1/0100
    }
    appendNumber(out, date.year);
    return out;
}

// "Medium Time": 12-hour clock, two-digit hour and minutes, the seconds cut off: 05:34 PM.
std::string mediumTimeText(DateTime value)
{
    const int seconds = splitDateTime(value).seconds;
    const int hour = seconds / 3600;  // [0, 23]
    const int hourOfHalfDay = hour % 12 == 0 ? 12 : hour % 12;
    std::string out;
    appendTwoDigits(out, hourOfHalfDay);
    out += kTimeSeparator;
    appendTwoDigits(out, seconds / 60 % 60);
    out += ' ';
    out += hour < 12 ? kMorningDesignator : kAfternoonDesignator;
    return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiUpper(a[i]) != asciiUpper(b[i])) {
            return false;
        }
    }
    return true;
}

// Reads the parts of a date-time text; every read either advances past what it read or
// leaves the position where it was.
class DateTimeReader {
public:
    explicit DateTimeReader(std::string_view text) : text_(text) { }

    bool atEnd() const { return pos_ == text_.size(); }

    int skipBlanks()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
            ++pos_;
        }
        return static_cast<int>(pos_ - start);
    }

    // d/m/y or d-m-y with the same separator twice: day and month of one or two digits, the
    // year of one or two digits (19xx from 30 up, else 20xx) or of three or four (100 .. 9999).
    std::optional<int> readDate()
    {
        const std::size_t start = pos_;
        const auto day = readNumber(2);
        const char separator = peek();
        if (!day || (separator != '/' && separator != '-')) {
            return restore(start);
        }
        ++pos_;
        const auto month = readNumber(2);
        if (!month || !accept(separator)) {
            return restore(start);
        }
        const std::size_t yearStart = pos_;
        const auto year = readNumber(4);
        if (!year) {
            return restore(start);
        }
        const CivilDate date{fullYear(*year, static_cast<int>(pos_ - yearStart)), *month, *day};
        if (date.year < 100 || date.month < 1 || date.month > 12 || date.day < 1
            || date.day > daysInMonth(date.year, date.month)) {
            return restore(start);
        }
        return serialOfDate(date);
    }

    // H:MM or H:MM:SS (each part of one or two digits), optionally followed, with or without
    // blanks, by AM or PM in either case. Hours 0..23, or 1..12 with a designator.
    std::optional<int> readTime()
    {
        const std::size_t start = pos_;
        const auto hour = readNumber(2);
        if (!hour || !accept(kTimeSeparator)) {
            return restore(start);
        }
        const auto minute = readNumber(2);
        if (!minute) {
            return restore(start);
        }
        std::optional<int> second = 0;
        if (accept(kTimeSeparator)) {
            second = readNumber(2);
        }
        if (!second || *minute > 59 || *second > 59) {
            return restore(start);
        }
        int hourOfDay = *hour;
        const std::size_t beforeDesignator = pos_;
        skipBlanks();
        if (acceptWord(kMorningDesignator) || acceptWord(kAfternoonDesignator)) {
            const bool afternoon = equalsIgnoringCase(lastWord_, kAfternoonDesignator);
            if (hourOfDay < 1 || hourOfDay > 12) {
                return restore(start);
            }
            hourOfDay = hourOfDay % 12 + (afternoon ? 12 : 0);  // 12 AM is 0, 12 PM is 12
        } else {
            pos_ = beforeDesignator;
        }
        if (hourOfDay > 23) {
            return restore(start);
        }
        return hourOfDay * 3600 + *minute * 60 + *second;
    }

private:
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    bool accept(char c)
    {
        if (peek() != c) {
            return false;
        }
        ++pos_;
        return true;
    }

    bool acceptWord(std::string_view word)
    {
        const std::string_view rest = text_.substr(pos_);
        if (rest.size() < word.size() || !equalsIgnoringCase(rest.substr(0, word.size()), word)) {
            return false;
        }
        lastWord_ = word;
        pos_ += word.size();
        return true;
    }

    // One to maxDigits digits, and no digit after them.
    std::optional<int> readNumber(int maxDigits)
    {
        int value = 0;
        int digits = 0;
        while (isDigit(peek())) {
            if (++digits > maxDigits) {
                return std::nullopt;
            }
            value = value * 10 + (peek() - '0');
            ++pos_;
        }
        return digits == 0 ? std::nullopt : std::optional<int>(value);
    }

    std::nullopt_t restore(std::size_t pos)
    {
        pos_ = pos;
        return std::nullopt;
    }

    static int fullYear(int year, int digits)
    {
        if (digits > 2) {
            return year;
        }
        return year >= 30 ? 1900 + year : 2000 + year;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string_view lastWord_;
};

// ---- Text pieces --------------------------------------------------------------------------------

// The byte offset reached after skipping `count` characters of a UTF-8 text from byte `from`,
// or the end of the text. A character is one byte and the continuation bytes (10xxxxxx) after
// it, so broken UTF-8 still counts every byte somewhere.
std::size_t skipCharacters(std::string_view text, std::size_t from, long long count)
{
    std::size_t pos = from;
    for (; count > 0 && pos < text.size(); --count) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) {
            ++pos;
        }
    }
    return pos;
}

void requireNonNegative(long long count)
{
    if (count < 0) {
        fail(FailureKind::InvalidArgument);
    }
}

// Rounds halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2. x - floor(x) is exact
// for every double, so the comparison with one half is too.
double roundHalfEven(double x)
{
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        return below + 1.0;
    }
    return below;
}

template <typename Integer> Integer toInteger(double x)
{
    const double rounded = roundHalfEven(x);
    if (!(rounded >= std::numeric_limits<Integer>::min()
          && rounded <= std::numeric_limits<Integer>::max())) {  // also NaN and the infinities
        fail(FailureKind::Overflow);
    }
    return static_cast<Integer>(rounded);
}

// A result of checked arithmetic: an infinity or NaN is an Overflow failure.
double finiteResult(double result)
{
    if (!std::isfinite(result)) {
        fail(FailureKind::Overflow);
    }
    return result;
}

// -1, 0 or 1; NaN compares as equal to everything rather than failing.
int threeWay(double a, double b) { return (a > b) - (a < b); }

}  // namespace

// ---- Readings of a text -------------------------------------------------------------------------

double parseLeadingNumber(std::string_view text)
{
    BlankSkippingCursor cursor(text);
    if (cursor.peek() == '&') {
        cursor.advance();
        const char radix = asciiUpper(cursor.peek());
        if (radix != 'H' && radix != 'O') {
            return 0.0;
        }
        cursor.advance();
        return readRadixWholeNumber(cursor, radix == 'H' ? 16 : 8);
    }
    bool negative = false;
    if (cursor.peek() == '+' || cursor.peek() == '-') {
        negative = cursor.peek() == '-';
        cursor.advance();
    }
    DecimalAccumulator number;
    for (; isDigit(cursor.peek()); cursor.advance()) {
        number.addWholeDigit(cursor.peek());
    }
    if (cursor.peek() == '.') {
        cursor.advance();
        for (; isDigit(cursor.peek()); cursor.advance()) {
            number.addFractionDigit(cursor.peek());
        }
    }
    const char exponentLetter = asciiUpper(cursor.peek());
    if (exponentLetter == 'E' || exponentLetter == 'D') {
        cursor.advance();
        if (cursor.peek() == '+' || cursor.peek() == '-') {
            if (cursor.peek() == '-') {
                number.setExponentNegative();
            }
            cursor.advance();
        }
        for (; isDigit(cursor.peek()); cursor.advance()) {
            number.addExponentDigit(cursor.peek());
        }
    }
    return number.value(negative);
}

double parseLocaleNumber(std::string_view text)
{
    std::size_t pos = 0;
    const auto peek = [&] { return pos < text.size() ? text[pos] : '\0'; };
    const auto skipBlanks = [&] {
        while (peek() == ' ') {
            ++pos;
        }
    };
    skipBlanks();
    bool negative = false;
    if (peek() == '+' || peek() == '-') {
        negative = peek() == '-';
        ++pos;
    }
    DecimalAccumulator number;
    bool anyDigit = false;
    for (; isDigit(peek()) || peek() == kThousandsMark; ++pos) {
        if (peek() != kThousandsMark) {
            number.addWholeDigit(peek());
            anyDigit = true;
        }
    }
    if (peek() == kDecimalComma) {
        for (++pos; isDigit(peek()); ++pos) {
            number.addFractionDigit(peek());
            anyDigit = true;
        }
    }
    if (anyDigit && asciiUpper(peek()) == 'E') {
        ++pos;
        if (peek() == '+' || peek() == '-') {
            if (peek() == '-') {
                number.setExponentNegative();
            }
            ++pos;
        }
        if (!isDigit(peek())) {
            fail(FailureKind::TypeMismatch);
        }
        for (; isDigit(peek()); ++pos) {
            number.addExponentDigit(peek());
        }
    }
    skipBlanks();
    if (!anyDigit || pos != text.size()) {
        fail(FailureKind::TypeMismatch);
    }
    return number.value(negative);
}

// ---- Texts of numbers ---------------------------------------------------------------------------

std::string numberText(double value, Precision precision)
{
    const double shown = atPrecision(value, precision);
    if (!std::isfinite(shown)) {
        return std::string(nonFiniteText(shown));
    }
    const int places = placesOf(precision);
    ShortText out;
    if (shown < 0) {
        out.append('-');
    }
    appendGeneralDigits(out, significantDigits(shown, places), places, kDecimalComma, true);
    return out.str();
}

std::string signedNumberText(double value, Precision precision)
{
    const double shown = atPrecision(value, precision);
    ShortText out;
    out.append(shown < 0 ? '-' : ' ');
    if (!std::isfinite(shown)) {
        out.append(nonFiniteText(std::fabs(shown)));
        return out.str();
    }
    const int places = placesOf(precision);
    appendGeneralDigits(out, significantDigits(shown, places), places, '.', false);
    return out.str();
}

// An empty pattern gives the plain text, and so do infinities and NaN, which no pattern places.
std::string formatNumber(double value, std::string_view pattern)
{
    if (equalsIgnoringCase(pattern, "Medium Time")) {
        return mediumTimeText(value);
    }
    if (!std::isfinite(value) || pattern.empty()) {
        return numberText(value);
    }
    return formatWithPattern(value, NumberPattern(pattern));
}

std::string formatNumber(std::string_view text, std::string_view pattern)
{
    return formatNumber(parseLocaleNumber(text), pattern);
}

// ---- Date-time values ---------------------------------------------------------------------------

DateTime timeOfDay(int hours, int minutes, int seconds)
{
    return (hours * 3600.0 + minutes * 60.0 + seconds) / kSecondsPerDay;
}

std::string timeText(DateTime value) { return timeTextOfSeconds(splitDateTime(value).seconds); }

std::string dateText(DateTime value) { return dateTextOfSerial(splitDateTime(value).serial); }

std::string dateTimeText(DateTime value)
{
    const SplitDateTime split = splitDateTime(value);
    if (split.serial == 0) {
        return timeTextOfSeconds(split.seconds);
    }
    if (split.seconds == 0) {
        return dateTextOfSerial(split.serial);
    }
    return dateTextOfSerial(split.serial) + ' ' + timeTextOfSeconds(split.seconds);
}

std::optional<DateTime> parseDateTime(std::string_view text)
{
    DateTimeReader reader(text);
    reader.skipBlanks();
    const std::optional<int> serial = reader.readDate();
    std::optional<int> seconds;
    if (!serial) {
        seconds = reader.readTime();
        if (!seconds) {
            return std::nullopt;
        }
    } else if (reader.skipBlanks() > 0 && !reader.atEnd()) {
        seconds = reader.readTime();
        if (!seconds) {
            return std::nullopt;
        }
    }
    reader.skipBlanks();
    if (!reader.atEnd()) {
        return std::nullopt;
    }
    return joinDateTime(serial.value_or(0), seconds.value_or(0));
}

int minuteOf(DateTime value) { return splitDateTime(value).seconds / 60 % 60; }

// ---- Arithmetic rules ---------------------------------------------------------------------------

double wholePart(double x) { return std::floor(x); }

std::int16_t toInt16(double x) { return toInteger<std::int16_t>(x); }

std::int32_t toInt32(double x) { return toInteger<std::int32_t>(x); }

double modulo(double a, double b)
{
    const std::int64_t dividend = toInt32(a);
    const std::int64_t divisor = toInt32(b);
    if (divisor == 0) {
        fail(FailureKind::DivisionByZero);
    }
    // C++ division truncates, so its remainder takes the sign of the dividend, which is the
    // rule here (-7 Mod 3 = -1). 64 bits keep -2^31 Mod -1 defined.
    return static_cast<double>(dividend % divisor);
}

double divide(double a, double b)
{
    if (b == 0.0) {
        fail(FailureKind::DivisionByZero);
    }
    return finiteResult(a / b);
}

double power(double base, double exponent)
{
    if (base < 0 && std::trunc(exponent) != exponent) {
        fail(FailureKind::InvalidArgument);
    }
    return finiteResult(std::pow(base, exponent));
}

double squareRoot(double x)
{
    if (x < 0) {
        fail(FailureKind::InvalidArgument);
    }
    return finiteResult(std::sqrt(x));
}

double pi() { return 4.0 * std::atan(1.0); }

// ---- Numbers meeting texts ----------------------------------------------------------------------

double arithmeticValue(const Variant& value)
{
    if (const double* number = std::get_if<double>(&value)) {
        return *number;
    }
    return parseLocaleNumber(std::get<std::string>(value));
}

int compareValues(const Variant& a, const Variant& b)
{
    const double* numberA = std::get_if<double>(&a);
    const double* numberB = std::get_if<double>(&b);
    if (numberA && numberB) {
        return threeWay(*numberA, *numberB);
    }
    if (numberA) {
        return -1;  // a number is smaller than any text, the empty text included
    }
    if (numberB) {
        return 1;
    }
    // char_traits<char> compares as unsigned char, and UTF-8 byte order is code point order.
    const int order = std::get<std::string>(a).compare(std::get<std::string>(b));
    return (order > 0) - (order < 0);
}

int compareWithNumberConstant(const Variant& value, double constant)
{
    return threeWay(arithmeticValue(value), constant);
}

// ---- Text pieces --------------------------------------------------------------------------------

std::string mid(std::string_view text, int start, int length)
{
    if (start < 1) {
        fail(FailureKind::InvalidArgument);
    }
    requireNonNegative(length);
    const std::size_t begin = skipCharacters(text, 0, start - 1LL);
    const std::size_t end = skipCharacters(text, begin, length);
    return std::string(text.substr(begin, end - begin));
}

std::string mid(std::string_view text, int start)
{
    if (start < 1) {
        fail(FailureKind::InvalidArgument);
    }
    return std::string(text.substr(skipCharacters(text, 0, start - 1LL)));
}

std::string left(std::string_view text, int count)
{
    requireNonNegative(count);
    return std::string(text.substr(0, skipCharacters(text, 0, count)));
}

std::string right(std::string_view text, int count)
{
    requireNonNegative(count);
    const long long skipped = static_cast<long long>(length(text)) - count;
    return std::string(text.substr(skipped > 0 ? skipCharacters(text, 0, skipped) : 0));
}

int length(std::string_view text)
{
    int characters = 0;
    for (std::size_t pos = 0; pos < text.size(); pos = skipCharacters(text, pos, 1)) {
        ++characters;
    }
    return characters;
}

}  // namespace tabulon
