/*
 * Registers every screen with the runtime by calling the shell's registration and then each
 * program's in turn, calendar, sundials, toolbox and alarm.
 */
#include "suite/all_screens.h"

#include "alarm/screens.h"
#include "calendar/screens.h"
#include "shell/screens.h"
#include "sundials/screens.h"
#include "toolbox/screens.h"

namespace tabulon {

void registerAllScreens(Runtime& runtime)
{
    registerShellScreens(runtime);
    registerCalendarScreens(runtime);
    registerSundialScreens(runtime);
    registerToolboxScreens(runtime);
    registerAlarmScreens(runtime);
}

}  // namespace tabulon
