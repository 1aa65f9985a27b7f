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
    registerCalendarCover,  registerCalendarIndex, registerWeekdayTool,         registerMonthSheet,
    registerDaysBetween,    registerDayOfYear,     registerDateOfYearDay,       registerEasterSunday,
    registerJubilees,       registerThirteenths,   registerWeekdayCoincidences, registerCalendarObservations,
    registerCalendarRetype,
};

}  // namespace

void registerCalendarScreens(Runtime& runtime)
{
    for (auto registerSource : kSources)
        registerSource(runtime);
}

}  // namespace tabulon
