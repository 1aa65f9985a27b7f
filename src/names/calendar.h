// The names of Fechario's screens, the perpetual calendar, by which any program shows them: its
// cover, index, observations, tools and retype screen.
#pragma once

#include "runtime/design.h"

namespace tabulon::screens {

inline constexpr ScreenName kCalendarCover{"Form11"};  // the cover of Fechario
inline constexpr ScreenName kCalendarIndex{"Form13"};  // the index of Fechario's tools
inline constexpr ScreenName kCalendarObservations{"Form29"};  // how to type dates
inline constexpr ScreenName kCalendarRetype{"Form48"};  // the calendar tools' cancel-or-retype screen
inline constexpr ScreenName kWeekday{"Form20"};  // the weekday of a date
inline constexpr ScreenName kMonthSheet{"Form21"};  // the sheet of a month
inline constexpr ScreenName kDaysBetween{"Form22"};  // the days between two dates
inline constexpr ScreenName kDayOfYear{"Form23"};  // the day of the year of a date
inline constexpr ScreenName kDateOfYearDay{"Form24"};  // the date of a day of the year
inline constexpr ScreenName kEasterSunday{"Form25"};  // Easter Sunday of a year
inline constexpr ScreenName kJubilees{"Form26"};  // jubilee years
inline constexpr ScreenName kThirteenths{"Form27"};  // Tuesdays and Fridays the 13th
inline constexpr ScreenName kWeekdayCoincidences{"Form28"};  // dates that fall on the same weekday

}  // namespace tabulon::screens
