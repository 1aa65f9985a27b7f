// The names of the sundial program's screens, by which any program shows them.
#pragma once

#include "runtime/design.h"

namespace tabulon::screens {

inline constexpr ScreenName kSundialCover{"Form30"};  // the cover of the sundial program
inline constexpr ScreenName kSundialIndex{"Form31"};  // the index of the two sundial calculators
inline constexpr ScreenName kHorizontalValues{"Form32"};  // a horizontal dial's hour-line values
inline constexpr ScreenName kHorizontalCharts{"Form33"};  // the horizontal dials' explanation
inline constexpr ScreenName kHorizontalIndexSetting{"Form34"};  // setting the index of a horizontal dial
inline constexpr ScreenName kVerticalValues{"Form35"};  // a vertical dial's hour-line values
inline constexpr ScreenName kVerticalCharts{"Form36"};  // the vertical dials' explanation
inline constexpr ScreenName kVerticalIndexSetting{"Form37"};  // setting the index of a vertical dial
inline constexpr ScreenName kEquationOfTime{"Form38"};  // the equation of time
inline constexpr ScreenName kDialScheme{"Form39"};  // the scheme of a dial
inline constexpr ScreenName kSundialObservations{"Form40"};  // the sundial program's observations

}  // namespace tabulon::screens
