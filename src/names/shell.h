// The names of the shared screens: the start screen, the notice and the general retype screen.
// Every program shows them by these names; nothing else of the shell is needed for that.
#pragma once

#include "runtime/design.h"

namespace tabulon::screens {

inline constexpr ScreenName kStart{"Form1"};  // the start screen: the moving titles, then the program menu
inline constexpr ScreenName kNotice{"Form2"};  // the notice a cover's check box shows
inline constexpr ScreenName kRetype{"Form19"};  // the general cancel-or-retype screen

}  // namespace tabulon::screens
