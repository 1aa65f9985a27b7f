/*
 * Turns each chosen place into a signed longitude, converts the absolute difference between two
 * longitudes into whole seconds of solar time, and splits that total into hours, minutes and
 * seconds. timeDifference runs the whole path: longitudeOf for each place, then
 * timeDifferenceSeconds, then the split.
 */
#include "toolbox/solar_time.h"

#include <cmath>
#include <string_view>

#include "core/values.h"

namespace tabulon {

namespace {

constexpr double kDegreesPerHour = 15;
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerMinute = 60;
constexpr double kMinutesPerHour = 60;
constexpr double kMinutesPerDegree = 60;
constexpr double kSecondsPerDegree = 3600;
constexpr std::string_view kWest = "Oeste";

}  // namespace

double longitudeOf(const PlaceChoice& place)
{
    const double magnitude = parseLeadingNumber(place.degrees) + parseLeadingNumber(place.minutes) / kMinutesPerDegree
        + parseLeadingNumber(place.seconds) / kSecondsPerDegree;
    return place.side == kWest ? -magnitude : magnitude;
}

double timeDifferenceSeconds(double longitude1, double longitude2)
{
    // In this order: the degrees apart, the hours, the seconds.
    const double seconds = std::abs(longitude1 - longitude2) / kDegreesPerHour * kSecondsPerHour;
    return wholePart(seconds + kWholeSecondTolerance);
}

SolarTimeDifference timeDifference(const PlaceChoice& first, const PlaceChoice& second)
{
    const double total = timeDifferenceSeconds(longitudeOf(first), longitudeOf(second));
    SolarTimeDifference d;
    // Each part is taken from the whole-second total minus the larger units already taken. For
    // 16876 s that gives 4 h, then wholePart(281.27 - 240) = 41 min, then 16876 - 2460 - 14400 =
    // 16 s.
    d.hours = wholePart(total / kSecondsPerHour);
    d.minutes = wholePart(total / kSecondsPerMinute - kMinutesPerHour * d.hours);
    d.seconds = wholePart(total - kSecondsPerMinute * d.minutes - kSecondsPerHour * d.hours);
    return d;
}

}  // namespace tabulon
