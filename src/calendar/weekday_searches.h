// Searches by weekday: the years in which a date falls on a weekday, the months of a year whose
// 13th is a Tuesday or a Friday, and the days of a common year that share the weekday of a date.
//
// The arithmetic is that of calendar.h: the Gregorian calendar for every year, values as typed
// (doubles), nothing checked for existence, so 29 February of a common year counts as 1 March
// and 31 April as 1 May. These functions only compute; the screens print.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// ---- Jubilee years ----------------------------------------------------------------------------

// The list runs from the first whole Gregorian year to 2100, in six columns by century.
struct YearSpan {
    int first, last;
};
inline constexpr std::array<YearSpan, 6> kJubileeColumns{{
    {1583, 1600},
    {1601, 1700},
    {1701, 1800},
    {1801, 1900},
    {1901, 2000},
    {2001, 2100},
}};

// The years of each column, in increasing order, in which day/month falls on `weekday`
// (1 = Monday .. 7 = Sunday). January and February count as months 13 and 14 of the year
// before, so 29,02 lists leap years by 29 February and common years by 1 March. A weekday
// outside 1..7 matches no year, nor does a date whose congruence sum is negative (a day far
// below 1). A day or month beyond the 32-bit range is an Overflow failure. A column holds at
// most 15 years: a date's weekday repeats at most 15 times in a century.
using JubileeYears = std::array<std::vector<int>, kJubileeColumns.size()>;
JubileeYears jubileeYears(double day, double month, double weekday);

// ---- Tuesdays and Fridays the 13th ------------------------------------------------------------

// The months (1..12, in calendar order) of a year whose 13th is a Tuesday, and those whose 13th
// is a Friday; each list has one to three months. Every year of the 32-bit range is answered in
// the Gregorian calendar carried backwards, years below 0 included: the congruence's remainder
// is taken floored, 0..6. A year not whole is taken as the congruence takes it. A year beyond
// about 1.7e9, where the congruence's sum leaves the 32-bit range, is an Overflow failure.
struct Thirteenths {
    std::vector<int> tuesdays, fridays;
};
Thirteenths thirteenths(double year);

// ---- Weekday coincidences ---------------------------------------------------------------------

// The days of a common year that share the weekday of day/month, month by month, each beside
// the day of its month that has the same ordinal in a leap year.
//
// N is dayOfCommonYear(day, month) (1..365 for real dates; 29 February counts as 1 March) and
// the start s is N less every whole week that keeps it at least 1 (1..7 for a whole N). The ordinals
// k = s, s + 7, ... up to 366 fall on N's weekday; each k inside a month i gives one line:
//   c = k - commonDaysBefore(i), the day in a common year (1..31);
//   l = k - leapDaysBefore(i), the day with ordinal k in a leap year: c in January and
//       February, c - 1 from March on, where l = 0 (a month's 1st) is written 7, the month's
//       first day of that weekday in a leap year;
//   texts of c and l three characters wide (" 21", "  6"); the leap-year text gains the day a
//   week later where only a leap year's month has it: " 22 29" in February, " 24 31" in the
//   31-day months, " 23 30" in the 30-day months.
// Example: 21 April, N = 111, s = 6: (Ene "  6" "  6"), ... (Abr " 21" " 20") ...
// (Ago " 25" " 24 31"), (Sep "  1" "  7"), (Sep "  8" "  7"), ... (Dic " 29" " 28").
//
// Lines come in four groups of three months (January to March, April to June, ...); a group
// has 12 to 14 lines. Each line is marked against N, for the screen's highlight.
enum class Mark : std::uint8_t {
    Earlier,  // k < N
    Typed,  // k = N, the typed date
    Later,  // k > N
};

struct CoincidenceLine {
    int group;  // 0..3
    int row;  // 0.. within its group
    std::string_view month;  // monthAbbreviations: "Ene" .. "Dic"
    std::string common;  // c, three characters
    std::string leap;  // l, three characters, or six with the day a week later
    Mark mark;
};

struct Coincidences {
    double ordinal;  // N
    std::vector<CoincidenceLine> lines;
};

inline constexpr int kCoincidenceGroups = 4;
inline constexpr int kMonthsPerGroup = 3;

// No answer (nullopt) for a month 0 and for a date whose N is below 1 (a day of 0 or less):
// they give no start. A month above 12 is the continuation into the next year: N above 365,
// and no line is the typed date.
std::optional<Coincidences> weekdayCoincidences(double day, double month);

}  // namespace tabulon
