// Celsius and Fahrenheit, both ways, and the bars of the two drawn thermometers.
//
// F = C x 9/5 + 32 and C = (F - 32) x 5/9 in double precision. Texts are read by their leading
// number (a decimal point is understood, a decimal comma ends the number) and written as the
// general number text with the decimal comma: Celsius 37 gives "98,6", Fahrenheit 100 gives
// "37,7777777777778".
//
// The thermometers share one scale: a temperature t ends its bar at x = 25 t + 1500 twips, so 0
// stands on the 0 mark (1500), 100 on the 100 mark (4000) and -40 on the bars' start (500). The
// bars take the whole degrees that the value texts show (a fraction after the comma is not
// read, so 98,6 ends at 98) and are drawn only for Celsius above -40 and below 106.
//
// Nothing here knows of screens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulon {

// Where a bar of t degrees ends, twips.
constexpr double thermometerBarEnd(double degrees) { return 25 * degrees + 1500; }

// The x where both bars start: -40 degrees.
inline constexpr double kThermometerBarStart = thermometerBarEnd(-40);

struct ThermometerBars {
    double celsiusEnd;  // x, twips
    double fahrenheitEnd;
};

// What a pick in one of the lists shows: the two value texts and, within the drawn range, the
// ends of the two bars.
struct TemperaturePick {
    std::string celsius;
    std::string fahrenheit;
    std::optional<ThermometerBars> bars;
};

// The bars for the two value texts as shown, read back by their leading numbers (so "98,6"
// stands for 98 and "-39,4444444444444" for -39): none unless -40 < C < 106.
std::optional<ThermometerBars> thermometerBars(std::string_view celsius, std::string_view fahrenheit);

// A picked list item, Celsius or Fahrenheit: the item's text goes into its own box unchanged.
TemperaturePick pickCelsius(std::string_view item);
TemperaturePick pickFahrenheit(std::string_view item);

// A typed value converted: the text of the other scale. A text without a leading number reads 0
// (an empty Celsius box gives "32"). A value too large to be read, or whose conversion leaves
// the number range, is an Overflow failure (RuntimeFailure).
std::string fahrenheitText(std::string_view typedCelsius);
std::string celsiusText(std::string_view typedFahrenheit);

}  // namespace tabulon
