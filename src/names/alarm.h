// The names of the alarm clock's screens, by which any program shows them.
#pragma once

#include "runtime/design.h"

namespace tabulon::screens {

inline constexpr ScreenName kAlarmExplanation{"Form51"};  // how the alarm clock is used
inline constexpr ScreenName kAlarmClock{"AlarmForm"};  // the alarm clock
inline constexpr ScreenName kAlarmWarning{"Form52"};  // the alarm's warning

}  // namespace tabulon::screens
