// The coordinate converter's computations, on the texts of its fields. The fields are the
// converter's only state: each conversion reads its numbers from their texts (the Spanish
// reading, decimal comma), rewrites the inputs it fills in, and writes its results as texts,
// reading them back where a later step needs them. So what a conversion computes is exactly
// what the boxes show:
//
//   Cartesian 3, 4        ->  radius "5", angle "0,927295218001612" rad, 53° 7' 48"
//   polar 2, 1 rad        ->  x "1,08060", y "1,68294"
//   polar 10, 30° 0' 0"   ->  x "8,66025", y "5,00000"
//
// Numbers are written by the one general rule (15 significant digits, decimal comma, no
// trailing zeros, fixed notation while it fits: 10^-13 is "0,0000000000001"), or with five
// decimals ("0.####0") for the Cartesian results of the polar conversions.
//
// A step that meets a text that is no number, or a result beyond the number range, throws
// RuntimeFailure; the fields already rewritten keep their new texts. Nothing here knows about
// screens.
#pragma once

#include <string>

namespace tabulon {

// The x that stands in for an empty or zero abscissa, so that y / x stays defined.
inline constexpr double kAbscissaStandIn = 1e-13;

// Cartesian to polar.
struct CartesianForm {
    std::string x, y;  // inputs
    std::string radius, radians;  // results
    std::string degrees, minutes, seconds;  // the angle in whole degrees, minutes, seconds
};

// Empty or zero x becomes 10^-13, empty y "0"; the radius is sqrt(x^2 + y^2) and the angle
// lies in [0, 2*pi): atan(|y / x|) carried into the quadrant of the point (pi for the negative
// x axis). The angle's text is then split into whole arc seconds, floored, and written as
// degrees, minutes and seconds; within 0.001 degree of a multiple of 15 degrees (0 to 360) it
// is written as that multiple with 0 minutes and 0 seconds, so pi/4, whose 15-digit text floors
// to 44° 59' 59", reads 45° 0' 0".
void cartesianToPolar(CartesianForm& form);

// A polar field that counts as zero is rewritten "0": an empty field, one with no leading
// number ("abc"), "0" itself. A field that the Spanish reading takes for a number other than 0
// ("0,5", "-0,25") is not zero, although its leading number, which ends at the comma, is.
bool polarFieldIsZero(const std::string& text);

// Polar, angle in radians, to Cartesian.
struct PolarRadiansForm {
    std::string radius, angle;  // inputs
    std::string x, y;  // results, five decimals
};

// Zero fields become "0"; false (nothing computed) when both are zero. Otherwise
// x = r cos(angle) and y = r sin(angle), each with five decimals.
bool polarRadiansToCartesian(PolarRadiansForm& form);

// Polar, angle in degrees, minutes and seconds, to Cartesian.
struct PolarDegreesForm {
    std::string radius, degrees, minutes, seconds;  // inputs
    std::string x, y;  // results, five decimals
};

// Zero fields become "0"; false (nothing computed) when all four are zero. The angle is
// degrees + minutes / 60 + seconds / 3600, each part with its own sign (-30° 30' is -29.5°).
bool polarDegreesToCartesian(PolarDegreesForm& form);

}  // namespace tabulon
