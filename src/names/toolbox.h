// The names of Numerina's screens, the recreational calculators, by which any program shows
// them: its cover, indices, tools and their confirmation screens.
#pragma once

#include "runtime/design.h"

namespace tabulon::screens {

inline constexpr ScreenName kNumerinaCover{"Form4"};  // the cover of Numerina
inline constexpr ScreenName kNumerinaIndex{"Form5"};  // the index of Numerina's tools
inline constexpr ScreenName kPyramidIndex{"Form6"};  // the index of the pyramid screens
inline constexpr ScreenName kPrimeRangeError{"Form41"};  // the prime range's causes of failure
inline constexpr ScreenName kFactorisationError{"Form42"};  // the factorisation's error screen
inline constexpr ScreenName kPyramidCancel{"Form45"};  // the pyramid calculator's cancel screen
inline constexpr ScreenName kPolygonReminder{"Form46"};  // the polygons' reminder to pick a number of sides
inline constexpr ScreenName kBicycleReminder{"Form47"};  // the bicycles' reminder to fill both boxes
inline constexpr ScreenName kCoordinatesError{"Form50"};  // the coordinate conversion's error screen
inline constexpr ScreenName kGoldenSection{"Form7"};  // the golden section
inline constexpr ScreenName kPyramidComparison{"Form8"};  // the Great Pyramid against the regular pyramid
inline constexpr ScreenName kPyramidCalculator{"Form9"};  // the pyramid calculator
inline constexpr ScreenName kPrimeRange{"Form10"};  // the primes in a range
inline constexpr ScreenName kFactorisation{"Form12"};  // the prime factors of a number
inline constexpr ScreenName kLottery{"Form14"};  // lottery numbers
inline constexpr ScreenName kPolygons{"Form15"};  // regular polygons
inline constexpr ScreenName kTimeDifference{"Form16"};  // the time difference between two places
inline constexpr ScreenName kBicycles{"Form17"};  // bicycle gearing
inline constexpr ScreenName kTemperatures{"Form18"};  // temperature conversion
inline constexpr ScreenName kFootballPool{"Form44"};  // the football pool
inline constexpr ScreenName kCoordinates{"Form49"};  // coordinate conversion
inline constexpr ScreenName kSticks{"Form53"};  // the sticks game

}  // namespace tabulon::screens
