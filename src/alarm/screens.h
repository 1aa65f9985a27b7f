// The screens of the alarm clock: their names, by which any program shows them, and their
// registration.
#pragma once

#include "runtime/design.h"

namespace tabulon {

class Runtime;

namespace screens {

inline constexpr ScreenName kAlarmExplanation{"Form51"};  // how the alarm clock is used
inline constexpr ScreenName kAlarmClock{"AlarmForm"};  // the alarm clock
inline constexpr ScreenName kAlarmWarning{"Form52"};  // the alarm's warning

}  // namespace screens

// Registers every screen of the program.
void registerAlarmScreens(Runtime& runtime);

// Each registers the screens of one source.
void registerAlarmClock(Runtime& runtime);

}  // namespace tabulon
