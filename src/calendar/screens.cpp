// The screens of Fechario, the perpetual calendar.
#include "calendar/screens.h"

#include "runtime/runtime.h"

namespace tabulon {

// Each registers the screens of one source, defined there.
void registerCalendarCover(Runtime& runtime);
void registerCalendarIndex(Runtime& runtime);
void registerCalendarObservations(Runtime& runtime);
void registerCalendarRetype(Runtime& runtime);
void registerWeekdayTool(Runtime& runtime);
void registerMonthSheet(Runtime& runtime);
void registerDaysBetween(Runtime& runtime);
void registerDayOfYear(Runtime& runtime);
void registerDateOfYearDay(Runtime& runtime);
void registerEasterSunday(Runtime& runtime);
void registerJubilees(Runtime& runtime);
void registerThirteenths(Runtime& runtime);
void registerWeekdayCoincidences(Runtime& runtime);

namespace {

// The program's sources of screens, each registered by the function its source defines.
constexpr void (*kSources[])(Runtime&) = {
    registerCalendarCover,  // Form11
    registerCalendarIndex,  // Form13
    registerWeekdayTool,  // Form20
    registerMonthSheet,  // Form21
    registerDaysBetween,  // Form22
    registerDayOfYear,  // Form23
    registerDateOfYearDay,  // Form24
    registerEasterSunday,  // Form25
    registerJubilees,  // Form26
    registerThirteenths,  // Form27
    registerWeekdayCoincidences,  // Form28
    registerCalendarObservations,  // Form29
    registerCalendarRetype,  // Form48
};

}  // namespace

void registerCalendarScreens(Runtime& runtime)
{
    for (auto registerSource : kSources)
        registerSource(runtime);
}

}  // namespace tabulon
