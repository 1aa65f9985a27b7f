// The registration of the alarm clock's screens; their names are in names/alarm.h, which this
// includes.
#pragma once

#include "names/alarm.h"

namespace tabulon {

class Runtime;

// Registers every screen of the program.
void registerAlarmScreens(Runtime& runtime);

}  // namespace tabulon
