#include "toolbox/gearing.h"

#include "core/values.h"

namespace tabulon {

namespace {

constexpr double kWheel = 0.7;  // metres, the wheel's diameter
constexpr double kMetresPerMinuteToKmh = 0.06;
constexpr std::string_view kTwoDecimals = "0.#0";

GearAnswer decimal(double value) { return {formatNumber(value, kTwoDecimals), {}}; }
// Whole teeth, halves to the even neighbour; the lists keep them far below 32767.
GearAnswer teeth(double value) { return {numberText(toInt16(value)), formatNumber(value, kTwoDecimals)}; }

}  // namespace

std::optional<GearAnswer> solveGear(GearSum sum, std::string_view first, std::string_view second)
{
    const double a = parseLeadingNumber(first);
    const double b = parseLeadingNumber(second);
    if (a * b == 0)
        return std::nullopt;
    // A hundred times pi, the circumference of a wheel of 1 m in centimetres; the formulas
    // multiply and divide in this order.
    const double pi100 = pi() * 100;
    switch (sum) {
    case GearSum::Development: return decimal(divide(divide(a * kWheel * pi100, b), 100));
    case GearSum::Sprocket: return teeth(divide(divide(a * kWheel * pi100, b), 100));
    case GearSum::Chainring: return teeth(divide(divide(a * 100 * b, pi100), kWheel));
    case GearSum::Speed: return decimal(a * b * kMetresPerMinuteToKmh);
    // Speed over development gives the cadence, speed over cadence the development.
    case GearSum::Cadence:
    case GearSum::DevelopmentAtCadence: return decimal(divide(divide(b, a), kMetresPerMinuteToKmh));
    }
    return std::nullopt;
}

}  // namespace tabulon
