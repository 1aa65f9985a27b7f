// Bicycle gearing: the six calculators of the gearing tool, for a wheel of 0.7 m diameter.
// Each takes two values chosen in lists, as their texts, and gives the third quantity:
//
//   chainring 52, sprocket 14      development 52 x 0.7 x 100pi / 14 / 100 = 8.168   "8,17"
//   chainring 52, development 8    sprocket 14.294                                     "14" ("14,29")
//   development 8, cadence 90      speed 8 x 90 x 0.06 = 43.2 (43.199999999999996)     "43,20"
//
// Development is in metres per turn of the cranks, cadence in turns per minute, speed in km/h
// (0.06 turns metres per minute into km/h). Teeth are whole: the sprocket and chainring come
// rounded, halves to the even neighbour, with their unrounded value beside them. Nothing here
// knows about screens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulon {

enum class GearSum {
    Development,  // from chainring and sprocket
    Sprocket,  // from chainring and development
    Chainring,  // from sprocket and development
    Speed,  // from development and cadence
    Cadence,  // from development and speed
    DevelopmentAtCadence,  // from cadence and speed
};

struct GearAnswer {
    std::string shown;  // "8,17", or the rounded teeth "14"
    std::string theoretical;  // the unrounded teeth "14,29"; empty for the other sums
};

// The sum on the leading numbers of the two texts, in the order of the list above ("" for a
// list without a selection reads 0). Nothing when either reads 0: the user has not chosen both.
std::optional<GearAnswer> solveGear(GearSum sum, std::string_view first, std::string_view second);

}  // namespace tabulon
