// Value conversions and the shared arithmetic rules; values.h states the contract. The
// readings and texts of numbers, the date-time values and the text pieces have sources of their
// own (number_reading.cpp, number_text.cpp, date_values.cpp, text_pieces.cpp).
#include "core/values.h"

#include <cmath>
#include <limits>

#include "core/values_detail.h"

namespace tabulon {

using namespace values_detail;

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

}  // namespace tabulon
