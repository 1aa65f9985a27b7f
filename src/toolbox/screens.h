// The screens of Numerina, the recreational calculators: their names, by which any program
// shows them, and their registration.
#pragma once

#include "runtime/design.h"

namespace tabulon {

class Runtime;

namespace screens {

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

}  // namespace screens

// Registers every screen of the program.
void registerToolboxScreens(Runtime& runtime);

// Each registers the screens of one source.
void registerPrimeRange(Runtime& runtime);
void registerTimeDifference(Runtime& runtime);
void registerTemperatures(Runtime& runtime);
void registerPyramids(Runtime& runtime);
void registerLottery(Runtime& runtime);
void registerFootballPool(Runtime& runtime);
void registerSticks(Runtime& runtime);
void registerPolygons(Runtime& runtime);
void registerBicycles(Runtime& runtime);
void registerFactorisation(Runtime& runtime);
void registerCoordinates(Runtime& runtime);

}  // namespace tabulon
