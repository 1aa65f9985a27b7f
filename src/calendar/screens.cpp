// The screens of Fechario, the perpetual calendar.
#include "runtime/runtime.h"

namespace tabulon {

void registerWeekdayTool(Runtime& runtime);  // Form20
void registerMonthSheet(Runtime& runtime);  // Form21
void registerDaysBetween(Runtime& runtime);  // Form22
void registerDayOfYear(Runtime& runtime);  // Form23
void registerDateOfYearDay(Runtime& runtime);  // Form24
void registerEasterSunday(Runtime& runtime);  // Form25
void registerJubilees(Runtime& runtime);  // Form26
void registerThirteenths(Runtime& runtime);  // Form27
void registerWeekdayCoincidences(Runtime& runtime);  // Form28

void registerCalendarScreens(Runtime& runtime)
{
    registerWeekdayTool(runtime);
    registerMonthSheet(runtime);
    registerDaysBetween(runtime);
    registerDayOfYear(runtime);
    registerDateOfYearDay(runtime);
    registerEasterSunday(runtime);
    registerJubilees(runtime);
    registerThirteenths(runtime);
    registerWeekdayCoincidences(runtime);
}

}  // namespace tabulon
