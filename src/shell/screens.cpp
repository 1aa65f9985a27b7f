#include "shell/screens.h"

namespace tabulon {

void registerAllScreens(Runtime& runtime)
{
    registerStartScreen(runtime);
    registerCovers(runtime);
    registerIndices(runtime);
    registerObservations(runtime);
    registerConfirmations(runtime);
    registerWeekdayTool(runtime);
    registerMonthSheet(runtime);
    registerPrimeRange(runtime);
    registerAlarmClock(runtime);
    registerHourLineValues(runtime);
}

}  // namespace tabulon
