// libFuzzer target: the value conversions (core/values.h) on any text and any number.
//
// The input is a number (its first 8 bytes, as a double), a second number (the next 8) and a
// text (the rest). Each conversion may only end with its own RuntimeFailure, of the kinds it
// documents; any other exception, a crash or a sanitizer report is a fault. Beyond that:
//  - parseLeadingNumber reads the same value as strtod of the number it takes (blanks
//    removed, D as E), and fails with an overflow exactly where strtod gives an infinity;
//  - parseLocaleNumber, when it reads a value, reads what strtod reads of the same digits
//    without thousands marks and with the decimal point; a plain "-12,5E3" between blanks is
//    never refused;
//  - numberText and signedNumberText read back (parseLocaleNumber, parseLeadingNumber) to
//    the value within its 15 significant digits;
//  - formatNumber writes the pattern's decimals and reads back within half a unit of them;
//  - the rounding and arithmetic rules give finite results or their failure.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/values.h"

using namespace tabulon;

namespace {

[[noreturn]] void fault(const char* what, std::string_view text, double value = 0)
{
    std::fprintf(stderr, "fuzz_values: %s: text \"%.*s\", value %.17g\n", what, int(text.size()), text.data(), value);
    std::abort();
}

template <typename F> void expectFailure(F f, std::initializer_list<FailureKind> kinds, const char* what)
{
    try {
        f();
    } catch (const RuntimeFailure& failure) {
        for (const FailureKind k : kinds)
            if (failure.kind() == k)
                return;
        fault(what, failureKindName(failure.kind()));
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number parseLeadingNumber should take, in strtod's grammar: "" when it takes none.
std::string leadingNumber(std::string_view text)
{
    std::string s;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            s += c;
    std::size_t i = 0;
    std::string out;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        out += s[i++];
    bool digits = false;
    while (i < s.size() && isDigit(s[i])) {
        out += s[i++];
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        out += s[i++];
        while (i < s.size() && isDigit(s[i])) {
            out += s[i++];
            digits = true;
        }
    }
    if (!digits)
        return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::string exponent = "e";
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            exponent += s[i++];
        bool expDigits = false;
        while (i < s.size() && isDigit(s[i])) {
            exponent += s[i++];
            expDigits = true;
        }
        if (expDigits)
            out += exponent;
    }
    return out;
}

void checkLeading(std::string_view text)
{
    std::string_view trimmed = text;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t' || trimmed.front() == '\n'))
        trimmed.remove_prefix(1);
    if (!trimmed.empty() && trimmed.front() == '&') {
        expectFailure([&] { parseLeadingNumber(text); }, {FailureKind::Overflow}, "parseLeadingNumber &H/&O");
        return;
    }
    const std::string number = leadingNumber(text);
    const double expected = number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
    double got = 0;
    try {
        got = parseLeadingNumber(text);
    } catch (const RuntimeFailure& f) {
        if (f.kind() != FailureKind::Overflow || std::isfinite(expected))
            fault("parseLeadingNumber failed where strtod reads a finite value", text, expected);
        return;
    }
    if (!std::isfinite(expected))
        fault("parseLeadingNumber read a value where strtod overflows", text, got);
    if (got != expected)
        fault("parseLeadingNumber differs from strtod", text, got);
}

// "-12,5E3" with blanks around: the plainest Spanish number, which must read.
bool plainLocaleNumber(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t whole = i;
    while (i < s.size() && isDigit(s[i]))
        ++i;
    if (i == whole)
        return false;
    if (i < s.size() && s[i] == ',') {
        const std::size_t fraction = ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        if (i == fraction)
            return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        const std::size_t exponent = i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        if (i == exponent)
            return false;
    }
    while (i < s.size() && s[i] == ' ')
        ++i;
    return i == s.size();
}

void checkLocale(std::string_view text)
{
    double got = 0;
    try {
        got = parseLocaleNumber(text);
    } catch (const RuntimeFailure& f) {
        if (f.kind() != FailureKind::TypeMismatch && f.kind() != FailureKind::Overflow)
            fault("parseLocaleNumber failed with another kind", text);
        if (f.kind() == FailureKind::TypeMismatch && plainLocaleNumber(text))
            fault("parseLocaleNumber refused a plain number", text);
        return;
    }
    // The same digits in strtod's grammar.
    std::string s;
    for (const char c : text)
        if (c != ' ' && c != '.')
            s += c == ',' ? '.' : c;
    char* end = nullptr;
    const double expected = std::strtod(s.c_str(), &end);
    if (!std::isfinite(got) || (std::isfinite(expected) && *end == '\0' && got != expected))
        fault("parseLocaleNumber differs from strtod", text, got);
}

bool near(double a, double b, double relative) { return std::fabs(a - b) <= relative * std::fabs(b); }

void checkTexts(double v)
{
    if (!std::isfinite(v))
        return;
    const std::string plain = numberText(v), signedText = signedNumberText(v);
    if (signedText.empty() || (signedText[0] != ' ' && signedText[0] != '-'))
        fault("signedNumberText has no sign blank", signedText, v);
    // 15 significant digits; the largest doubles round beyond the range and are left out.
    if (std::fabs(v) < 1e308 && std::fabs(v) > 1e-300) {
        if (!near(parseLocaleNumber(plain), v, 1e-14))
            fault("numberText does not read back", plain, v);
        if (!near(parseLeadingNumber(signedText), v, 1e-14))
            fault("signedNumberText does not read back", signedText, v);
        const std::string single = numberText(double(float(v)), Precision::Single);
        if (std::fabs(v) < 3e38 && std::fabs(v) > 1e-37 && !near(parseLocaleNumber(single), double(float(v)), 1e-6))
            fault("numberText of a single does not read back", single, v);
    }
    static constexpr std::pair<std::string_view, int> kPatterns[]
        = {{"0.#0", 2},    {"0.##0", 3}, {" 0.##0", 3},    {"0.###0", 4},  {" 0.###0", 4},
           {"0.####0", 5}, {"###0", 0},  {"     0   ", 0}, {"    0   ", 0}};
    for (const auto& [pattern, decimals] : kPatterns) {
        const std::string text = formatNumber(v, pattern);
        const auto comma = text.find(',');
        if ((decimals == 0) != (comma == std::string::npos))
            fault("formatNumber put a comma wrong", text, v);
        if (decimals > 0 && text.size() - comma - 1 != std::size_t(decimals))
            fault("formatNumber wrote other decimals", text, v);
        if (std::fabs(v) < 1e15) {
            const double back = parseLocaleNumber(text);
            if (std::fabs(back - v) > 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + std::fabs(v) * 1e-14)
                fault("formatNumber does not read back", text, v);
        }
    }
    expectFailure([&] { formatNumber(v, "Medium Time"); }, {FailureKind::Overflow, FailureKind::InvalidArgument},
                  "formatNumber Medium Time");
}

void checkArithmetic(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return;
    try {
        const double r = toInt32(a);
        if (std::fabs(r - a) > 0.5)
            fault("toInt32 rounds too far", "", a);
    } catch (const RuntimeFailure& f) {
        if (f.kind() != FailureKind::Overflow || std::fabs(a) < 2147483647.0)
            fault("toInt32 failed inside the range", "", a);
    }
    expectFailure([&] { toInt16(a); }, {FailureKind::Overflow}, "toInt16");
    expectFailure([&] { modulo(a, b); }, {FailureKind::Overflow, FailureKind::DivisionByZero}, "modulo");
    const auto finite = [](double r, const char* what) {
        if (!std::isfinite(r))
            fault(what, "not finite", r);
    };
    expectFailure([&] { finite(divide(a, b), "divide"); }, {FailureKind::Overflow, FailureKind::DivisionByZero},
                  "divide");
    expectFailure([&] { finite(power(a, b), "power"); },
                  {FailureKind::Overflow, FailureKind::InvalidArgument, FailureKind::DivisionByZero}, "power");
    expectFailure([&] { finite(squareRoot(a), "squareRoot"); }, {FailureKind::InvalidArgument}, "squareRoot");
    if (wholePart(a) != std::floor(a))
        fault("wholePart", "", a);
}

void checkPieces(std::string_view text, double a, double b)
{
    const int start = int(std::fmod(std::fabs(std::isfinite(a) ? a : 0), 300)) - 5;
    const int count = int(std::fmod(std::fabs(std::isfinite(b) ? b : 0), 300)) - 5;
    const int n = length(text);
    expectFailure(
        [&] {
            if (length(mid(text, start, count)) > n || length(left(text, count)) > n || length(right(text, count)) > n
                || length(mid(text, start)) > n)
                fault("a piece longer than its text", text);
        },
        {FailureKind::InvalidArgument}, "text pieces");
}

void checkDates(std::string_view text)
{
    if (const auto value = parseDateTime(text)) {
        if (!std::isfinite(*value))
            fault("parseDateTime gave no finite value", text);
        const int minute = minuteOf(*value);
        if (minute < 0 || minute > 59)
            fault("minuteOf out of range", text, *value);
        timeText(*value);
        dateTimeText(*value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double a = 0, b = 0;
    if (size >= 8)
        std::memcpy(&a, data, 8);
    if (size >= 16)
        std::memcpy(&b, data + 8, 8);
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    const std::string_view text = size >= 16 ? whole.substr(16) : whole;

    checkLeading(whole);
    checkLocale(whole);
    checkLeading(text);
    checkLocale(text);
    checkDates(whole);
    checkTexts(a);
    checkTexts(b);
    try {
        checkTexts(parseLeadingNumber(text));
    } catch (const RuntimeFailure&) { }
    checkArithmetic(a, b);
    checkPieces(text, a, b);
    expectFailure([&] { compareWithNumberConstant(Variant(std::string(text)), a); },
                  {FailureKind::TypeMismatch, FailureKind::Overflow}, "compareWithNumberConstant");
    compareValues(Variant(std::string(text)), Variant(a));
    return 0;
}
