// The screens of Fechario, the perpetual calendar.
#include "calendar/screens.h"

#include "runtime/runtime.h"

namespace tabulon {

namespace {

// The program's sources of screens, each registered by the function its source defines.
constexpr void (*kSources[])(Runtime&) = {
    registerWeekdayTool,  // Form20
    registerMonthSheet,  // Form21
    registerDaysBetween,  // Form22
    registerDayOfYear,  // Form23
    registerDateOfYearDay,  // Form24
    registerEasterSunday,  // Form25
    registerJubilees,  // Form26
    registerThirteenths,  // Form27
    registerWeekdayCoincidences,  // Form28
};

}  // namespace

void registerCalendarScreens(Runtime& runtime)
{
    for (auto registerSource : kSources)
        registerSource(runtime);
}

}  // namespace tabulon
