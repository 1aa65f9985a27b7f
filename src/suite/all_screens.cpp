#include "suite/all_screens.h"

#include "runtime/runtime.h"

namespace tabulon {

// Defined in each program's screens.cpp.
void registerMenuScreens(Runtime& runtime);
void registerCalendarScreens(Runtime& runtime);
void registerSundialScreens(Runtime& runtime);
void registerToolboxScreens(Runtime& runtime);
void registerAlarmScreens(Runtime& runtime);

void registerAllScreens(Runtime& runtime)
{
    registerMenuScreens(runtime);
    registerCalendarScreens(runtime);
    registerSundialScreens(runtime);
    registerToolboxScreens(runtime);
    registerAlarmScreens(runtime);
}

}  // namespace tabulon
