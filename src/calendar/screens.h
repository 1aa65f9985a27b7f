// The screens of Fechario, the perpetual calendar: their names, by which any program shows
// them, and their registration.
#pragma once

#include "runtime/design.h"

namespace tabulon {

class Runtime;

namespace screens {

inline constexpr ScreenName kWeekday{"Form20"};  // the weekday of a date
inline constexpr ScreenName kMonthSheet{"Form21"};  // the sheet of a month
inline constexpr ScreenName kDaysBetween{"Form22"};  // the days between two dates
inline constexpr ScreenName kDayOfYear{"Form23"};  // the day of the year of a date
inline constexpr ScreenName kDateOfYearDay{"Form24"};  // the date of a day of the year
inline constexpr ScreenName kEasterSunday{"Form25"};  // Easter Sunday of a year
inline constexpr ScreenName kJubilees{"Form26"};  // jubilee years
inline constexpr ScreenName kThirteenths{"Form27"};  // Tuesdays and Fridays the 13th
inline constexpr ScreenName kWeekdayCoincidences{"Form28"};  // dates that fall on the same weekday

}  // namespace screens

// Registers every screen of the program.
void registerCalendarScreens(Runtime& runtime);

// Each registers the screens of one source.
void registerWeekdayTool(Runtime& runtime);
void registerMonthSheet(Runtime& runtime);
void registerDaysBetween(Runtime& runtime);
void registerDayOfYear(Runtime& runtime);
void registerDateOfYearDay(Runtime& runtime);
void registerEasterSunday(Runtime& runtime);
void registerJubilees(Runtime& runtime);
void registerThirteenths(Runtime& runtime);
void registerWeekdayCoincidences(Runtime& runtime);

}  // namespace tabulon
