// The registration of Fechario's screens, the perpetual calendar; their names are in
// names/calendar.h, which this includes.
#pragma once

#include "names/calendar.h"

namespace tabulon {

class Runtime;

// Registers every screen of the program.
void registerCalendarScreens(Runtime& runtime);

}  // namespace tabulon
