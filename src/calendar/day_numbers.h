// Numbers of days: the days between two dates, and the ordinal of a day in its year both ways,
// from a day and month and back.
//
// All values are doubles, as typed answers are, and nothing checks that a date exists: the
// arithmetic of calendar.h counts 31 April as 1 May and 29 February of a common year as
// 1 March. The tools without a year answer for a common and a leap year side by side.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulon {

// A date as typed: day, month 1..12 and year, none of them checked.
struct TypedDate {
    double day = 0;
    double month = 0;
    double year = 0;
};

// The days from the first date to the second: the first is not counted and the second is, so
// consecutive days give 1, equal dates 0 and a second date earlier than the first a negative
// number. Each date is shifted on its own (daySerial). No failure: plain double arithmetic.
// Example: 3 July 1932 to 16 March 2007 is 27284 days.
double daysBetween(const TypedDate& first, const TypedDate& second);

// ---- Day and month to ordinal -----------------------------------------------------------------

inline constexpr double kDaysInLeapYear = 366;

// The ordinal of a day and month in a common and in a leap year, as the screen shows them.
struct YearDay {
    std::string day;  // the day's plain text
    std::string_view monthName;  // "" for month 0
    std::string common;  // plain text of the ordinal in a common year, "" for 29 February
    std::string leap;  // the same in a leap year
};

// n = dayOfCommonYear(day, month); both years share n up to 28 February (n < 60), from 1 March
// on the leap year is one day ahead; 29 February is day 60 of a leap year and no day of a common
// one. The day is not checked (30 February is 1 March: 61 and 62), and month 0 gives an empty
// name with the formula's ordinals (21 of month 0 is -12). A month without a name (above 12,
// below 0, not whole) is a Subscript failure, raised before anything is computed.
// Example: 21 April is 111 and 112.
YearDay dayOfYear(double day, double month);

// ---- Ordinal to day and month -----------------------------------------------------------------

// One row of the answer: the day's plain text and the month's name.
struct MonthDay {
    std::string day;
    std::string_view monthName;
    bool operator==(const MonthDay&) const = default;
};

// The day and month of an ordinal up to 366, in a common and in a leap year. A row is empty
// (nullopt) when no month matches the ordinal, and the screen then keeps what it showed; 366
// clears the common row (a common year has no day 366: both texts empty).
//
// Month i matches when daysBefore(i) < n < daysThrough(i) + 1, tried for i = 1..12 with the
// last match winning; so every ordinal from 0 (excluded) up matches, a whole one exactly one
// month, 0,5 is "0,5" of January and a negative ordinal none. Example: 184 is 3 July in a
// common year and 2 July in a leap year.
struct OrdinalDates {
    std::optional<MonthDay> common;
    std::optional<MonthDay> leap;
};
OrdinalDates datesOfOrdinal(double ordinal);

}  // namespace tabulon
