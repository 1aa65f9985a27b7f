// The screens of Fechario, the perpetual calendar.
#include "runtime/runtime.h"

namespace tabulon {

void registerWeekdayTool(Runtime& runtime);  // Form20
void registerMonthSheet(Runtime& runtime);  // Form21

void registerCalendarScreens(Runtime& runtime)
{
    registerWeekdayTool(runtime);
    registerMonthSheet(runtime);
}

}  // namespace tabulon
