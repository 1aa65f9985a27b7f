// The screens of the sundial program: their names, by which any program shows them, and their
// registration.
#pragma once

#include "runtime/design.h"

namespace tabulon {

class Runtime;

namespace screens {

inline constexpr ScreenName kHorizontalValues{"Form32"};  // a horizontal dial's hour-line values
inline constexpr ScreenName kHorizontalCharts{"Form33"};  // the horizontal dials' explanation
inline constexpr ScreenName kHorizontalIndexSetting{"Form34"};  // setting the index of a horizontal dial
inline constexpr ScreenName kVerticalValues{"Form35"};  // a vertical dial's hour-line values
inline constexpr ScreenName kVerticalCharts{"Form36"};  // the vertical dials' explanation
inline constexpr ScreenName kVerticalIndexSetting{"Form37"};  // setting the index of a vertical dial
inline constexpr ScreenName kEquationOfTime{"Form38"};  // the equation of time
inline constexpr ScreenName kDialScheme{"Form39"};  // the scheme of a dial
inline constexpr ScreenName kSundialObservations{"Form40"};  // the sundial program's observations

}  // namespace screens

// Registers every screen of the program.
void registerSundialScreens(Runtime& runtime);

// Each registers the screens of one source.
void registerHourLineValues(Runtime& runtime);
void registerHourLineCharts(Runtime& runtime);
void registerIndexSetting(Runtime& runtime);
void registerEquationOfTime(Runtime& runtime);
void registerDialScheme(Runtime& runtime);
void registerSundialObservations(Runtime& runtime);

}  // namespace tabulon
