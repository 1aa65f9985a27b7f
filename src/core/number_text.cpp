// Numbers as texts: the general number text and the patterns of formatNumber (values.h).
//
// Numbers become texts through one decimal form: the value rounded to 15 (double) or 7
// (single) significant digits, halves away from zero, as a digit string d1..dn and the power
// of ten of d1. The general number text lays that form out in fixed or scientific notation,
// and formatNumber rounds that form again to the decimals of its pattern, so 2.675 (stored as
// 2.67499999999999982...) is first 2.67500000000000 and then 2,68 with "0.#0".
//
// Nothing here reads the C locale: std::to_chars is used instead of printf, which would follow
// LC_NUMERIC once the application has set it.
#include "core/values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/values_detail.h"

namespace tabulon {

using namespace values_detail;

namespace {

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

}  // namespace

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

}  // namespace tabulon
