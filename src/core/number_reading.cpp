// Texts read as numbers: the leading-number reading and the locale reading (values.h). Neither
// reads the C locale: std::from_chars, not strtod, which would follow LC_NUMERIC once the
// application has set it.
#include "core/values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/values_detail.h"

namespace tabulon {

using namespace values_detail;

namespace {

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

}  // namespace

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

}  // namespace tabulon
