#include "toolbox/polar.h"

#include <cmath>
#include <string_view>

#include "core/values.h"

namespace tabulon {

namespace {

constexpr std::string_view kFiveDecimals = "0.####0";

// What a field that counts as zero, and a snapped angle's minutes and seconds, are set to.
const std::string kZero = "0";

// A sum beyond the number range is an overflow, as every arithmetic result is.
double checkedSum(double a, double b)
{
    const double sum = a + b;
    if (std::isinf(sum))
        throw RuntimeFailure(FailureKind::Overflow);
    return sum;
}

double read(const std::string& text) { return parseLocaleNumber(text); }

}  // namespace

void cartesianToPolar(CartesianForm& f)
{
    const std::string standIn = numberText(kAbscissaStandIn);
    if (f.x.empty())
        f.x = standIn;
    if (read(f.x) == 0)
        f.x = standIn;
    if (f.y.empty())
        f.y = kZero;

    double x = read(f.x), y = read(f.y);
    f.radius = numberText(squareRoot(checkedSum(power(x, 2), power(y, 2))));
    const double a = std::atan(std::abs(divide(y, x)));
    f.radians = numberText(a);

    // The quadrant, from the fields as they stand; each rule that holds overwrites the angle.
    x = read(f.x);
    y = read(f.y);
    if (x < 0 && y > 0)
        f.radians = numberText(pi() - a);
    if (x < 0 && y < 0)
        f.radians = numberText(a + pi());
    if (x > 0 && y < 0)
        f.radians = numberText(2 * pi() - a);
    if (x < 0 && y == 0)
        f.radians = numberText(pi());

    // Whole arc seconds of the angle as written, in [0, 1296000]: the text's 15 digits may
    // round 2*pi - a up to a hair above 2*pi.
    const double theta = read(f.radians);
    const double s = wholePart(theta * 180 * 3600 / pi());
    f.degrees = numberText(wholePart(s / 3600));
    f.minutes = numberText(wholePart(s / 60) - read(f.degrees) * 60);
    f.seconds = numberText(s - read(f.minutes) * 60 - read(f.degrees) * 3600);

    // 0.001 degree is 3.6 arc seconds.
    for (int k = 0; k <= 360; k += 15)
        if (std::abs(k - s / 3600) < 0.001) {
            f.minutes = kZero;
            f.seconds = kZero;
            f.degrees = numberText(toInt32(s / 3600));
        }
}

bool polarFieldIsZero(const std::string& text)
{
    if (parseLeadingNumber(text) != 0)
        return false;
    try {
        return read(text) == 0;
    } catch (const RuntimeFailure&) {
        return true;  // no number at all, or one that does not read: nothing but the zero test
    }
}

bool polarRadiansToCartesian(PolarRadiansForm& f)
{
    for (std::string* field : {&f.radius, &f.angle})
        if (polarFieldIsZero(*field))
            *field = kZero;
    if (polarFieldIsZero(f.radius) && polarFieldIsZero(f.angle))
        return false;
    const double r = read(f.radius), angle = read(f.angle);
    f.x = formatNumber(r * std::cos(angle), kFiveDecimals);
    f.y = formatNumber(r * std::sin(angle), kFiveDecimals);
    return true;
}

bool polarDegreesToCartesian(PolarDegreesForm& f)
{
    std::string* const inputs[] = {&f.radius, &f.degrees, &f.minutes, &f.seconds};
    bool allZero = true;
    for (std::string* field : inputs) {
        if (polarFieldIsZero(*field))
            *field = kZero;
        allZero = allZero && polarFieldIsZero(*field);
    }
    if (allZero)
        return false;
    const double degrees = read(f.degrees) + read(f.minutes) / 60 + read(f.seconds) / 3600;
    const double alpha = degrees * pi() / 180;
    const double r = read(f.radius);
    // Each result is written as its general text first, then that text with five decimals.
    f.x = numberText(r * std::cos(alpha));
    f.x = formatNumber(std::string_view(f.x), kFiveDecimals);
    f.y = numberText(r * std::sin(alpha));
    f.y = formatNumber(std::string_view(f.y), kFiveDecimals);
    return true;
}

}  // namespace tabulon
