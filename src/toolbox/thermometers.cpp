#include "toolbox/thermometers.h"

#include <cmath>
#include <utility>

#include "core/values.h"

namespace tabulon {

namespace {

// The bars are drawn for -40 < C < 106: a pick of -40 fills the boxes and draws nothing.
constexpr double kLowestDrawn = -40;
constexpr double kDrawnBelow = 106;

// A conversion beyond the number range is an overflow, as any arithmetic result is.
double finite(double value)
{
    if (!std::isfinite(value))
        throw RuntimeFailure(FailureKind::Overflow);
    return value;
}

double toFahrenheit(double celsius) { return finite(celsius * 9 / 5 + 32); }
double toCelsius(double fahrenheit) { return finite((fahrenheit - 32) * 5 / 9); }

TemperaturePick withBars(std::string celsius, std::string fahrenheit)
{
    auto bars = thermometerBars(celsius, fahrenheit);
    return {std::move(celsius), std::move(fahrenheit), bars};
}

}  // namespace

// A fraction after the decimal comma is not read, so the bars stand on whole degrees,
// truncated towards zero.
std::optional<ThermometerBars> thermometerBars(std::string_view celsius, std::string_view fahrenheit)
{
    const double c = parseLeadingNumber(celsius);
    if (!(c > kLowestDrawn && c < kDrawnBelow))
        return std::nullopt;
    return ThermometerBars{thermometerBarEnd(c), thermometerBarEnd(parseLeadingNumber(fahrenheit))};
}

TemperaturePick pickCelsius(std::string_view item)
{
    return withBars(std::string(item), numberText(toFahrenheit(parseLeadingNumber(item))));
}

TemperaturePick pickFahrenheit(std::string_view item)
{
    return withBars(numberText(toCelsius(parseLeadingNumber(item))), std::string(item));
}

std::string fahrenheitText(std::string_view typedCelsius)
{
    return numberText(toFahrenheit(parseLeadingNumber(typedCelsius)));
}

std::string celsiusText(std::string_view typedFahrenheit)
{
    return numberText(toCelsius(parseLeadingNumber(typedFahrenheit)));
}

}  // namespace tabulon
