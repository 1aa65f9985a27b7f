// The difference of local solar time between two places, from their longitudes: the Earth turns
// 15 degrees an hour, so one degree is 240 seconds of time and one second of arc 1/15 second.
//
//   3° 41′ 0″ West against 74° 0′ 0″ West: 70° 19′ apart, 16876 s, 4 h 41 min 16 s
//   180° East against 180° West: 360° apart, 24 h (the difference never folds at 180°)
//
// The places are chosen as texts (degrees, minutes, seconds and "Este" or "Oeste"), as the lists
// of the screen hold them; nothing here knows of screens.
#pragma once

#include <string>

namespace tabulon {

// A place as chosen: each number is read as its text's leading number (the empty text, no
// choice, reads 0); the side is West only for exactly "Oeste", East for anything else.
struct PlaceChoice {
    std::string degrees;
    std::string minutes;
    std::string seconds;
    std::string side;
};

// The longitude in degrees, negative to the West: degrees + minutes / 60 + seconds / 3600.
double longitudeOf(const PlaceChoice& place);

// The computed time of a whole number of seconds may fall short of it by a few units in the
// last place: 0° 5′ 0″ gives 19.999999999999996 for 20 s. The rounding errors of two longitudes
// below 182°, their difference and the two scalings stay below 4e-11 s, and an exact difference
// of whole seconds of arc is a multiple of 1/15 s, so this tolerance makes every whole second
// come out whole and moves no other value past a whole second.
inline constexpr double kWholeSecondTolerance = 1e-10;

// The difference of solar time in whole seconds, rounded down: |L1 - L2| / 15 x 3600, from
// 0 to 86888 (the lists reach 180° 60′ 60″, and
// two such places on either side are 362° 2′ apart).
double timeDifferenceSeconds(double longitude1, double longitude2);

struct SolarTimeDifference {
    double hours = 0;
    double minutes = 0;  // 0 .. 59
    double seconds = 0;  // 0 .. 59
};

// The time difference between two chosen places in hours, minutes and seconds.
SolarTimeDifference timeDifference(const PlaceChoice& first, const PlaceChoice& second);

}  // namespace tabulon
