// Calendar arithmetic and tables of Fechario, the perpetual calendar.
//
// The Gregorian calendar applies to every year, without a Julian period: 15 October 1582 is
// a Friday, and earlier dates are the Gregorian calendar carried backwards. Every value is a
// double, as typed answers are; Int is wholePart (floor) and Mod is `modulo` (values.h): both
// operands rounded to 32-bit integers, the remainder with the sign of the dividend, so a sum
// beyond the 32-bit range is an Overflow failure and a negative sum gives a negative
// remainder. Nothing here checks that a date exists: 29 February of a common year is
// 1 March, 31 April is 1 May.
//
// Months are shifted so that the leap day ends the year: the congruence takes January and
// February as months 13 and 14 of the previous year, the day count as months 14 and 15.
//
// Tables are indexed by whole numbers from 0; index 0 (and 1, 2 of sheetMonthNames) holds the
// empty text. An index below 0, beyond the last entry or not whole has no entry: a Subscript
// failure.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/values.h"

namespace tabulon {

// ---- Arithmetic -------------------------------------------------------------------------------

inline constexpr int kDaysPerWeek = 7;

// Int(a / b): the floored quotient, for the constant divisors of the calendar (b > 0).
double floorDiv(double a, double b);

// Zeller's congruence in the Gregorian form (Sunday first):
//   (d + 1 + 2M + Int(3(M + 1) / 5) + Y + Int(Y / 4) - Int(Y / 100) + Int(Y / 400)) Mod 7
// for the day d, the shifted month M (3..14) and the shifted year Y (year - 1 for M 13, 14).
// 0 = Sunday, 1 = Monday ... 6 = Saturday while the sum is not negative, which holds for every
// Y from -1 up; far below year 1 the sum turns negative and so does the result ([-6, -1]).
// |sum| beyond 2^31 - 1 (Y beyond about 1.7e9) is an Overflow failure.
// Example: weekdayIndex(15, 10, 1582) = 2007 Mod 7 = 5, Friday.
double weekdayIndex(double day, double shiftedMonth, double shiftedYear);

// A day count that grows by one from each date to the next (any day, month 1..12, any year),
// with the 30.6001 month term of the Julian-day formula (Meeus, Astronomical Algorithms, ch. 7):
//   365Y + Int(Y / 4) - Int(Y / 100) + Int(Y / 400) + Int(M * 30.6001) + d
// with M = m + 13, Y = y - 1 for January and February, else M = m + 1, Y = y. Int(M * 30.6001)
// for M 4..15 is 122, 153, 183, 214, 244, 275, 306, 336, 367, 397, 428, 459; it is computed as
// Int(M * 306001 / 10000) so that the factor is exact. daySerial(1, 1, 1) = 429,
// daySerial(15, 10, 1582) = 578164. No failure: plain double arithmetic.
double daySerial(double day, double month, double year);

// The ordinal of a day in a common year, daySerial(d, m, 1) - 428: 1 for 1 January, 60 for
// 1 March (and for 29 February), 365 for 31 December.
double dayOfCommonYear(double day, double month);

// Divisible by 4, except years divisible by 100 and not by 400 (1900 common, 2000 leap). The
// tests compare remainders with 0, so they hold for years below 0 too (-4 is a leap year). The
// year is rounded as Mod rounds it; beyond the 32-bit range is an Overflow failure.
bool isLeapYear(double year);

// ---- Tables ---------------------------------------------------------------------------------

// Names by month 0..12 ("" at 0).
inline constexpr std::array<std::string_view, 13> monthNames{"",        "Enero",     "Febrero",  "Marzo",  "Abril",
                                                             "Mayo",    "Junio",     "Julio",    "Agosto", "Septiembre",
                                                             "Octubre", "Noviembre", "Diciembre"};

// Names by the month sheet's shifted month 3..14 (March .. February); 0..2 are empty.
inline constexpr std::array<std::string_view, 15> sheetMonthNames{
    "",       "",           "",        "Marzo",     "Abril",     "Mayo",  "Junio",  "Julio",
    "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre", "Enero", "Febrero"};

inline constexpr std::array<std::string_view, 13> monthAbbreviations{"",    "Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                                                     "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

// Names by weekday 1 = Monday .. 7 = Sunday ("" at 0); Sunday alone is in capitals.
inline constexpr std::array<std::string_view, 8> weekdayNames{"",       "Lunes",   "Martes", "Miércoles",
                                                              "Jueves", "Viernes", "Sábado", "DOMINGO"};

// Days of a year before month i and up to the end of month i, i = 1..12 (0 at index 0).
inline constexpr std::array<int, 13> commonDaysBefore{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
inline constexpr std::array<int, 13> commonDaysThrough{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
inline constexpr std::array<int, 13> leapDaysBefore{0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
inline constexpr std::array<int, 13> leapDaysThrough{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// The entry at `index`; no entry there (below 0, beyond the end, not whole) is a Subscript
// failure.
template <class T, std::size_t N> const T& lookup(const std::array<T, N>& table, double index)
{
    if (!(index >= 0 && index < double(N)) || wholePart(index) != index)
        throw RuntimeFailure(FailureKind::Subscript);
    return table[std::size_t(index)];
}

// ---- The weekday of a date --------------------------------------------------------------------

// The date as typed, in words: the day and the year with their sign blanks around the month's
// name, " 9 de Enero de  1827". A month without a name (above 12, below 0) is a Subscript
// failure.
std::string dateInWords(double day, double month, double year);

// The name of the weekday of a date given by day, month (1..12) and year; the month is shifted
// here. An impossible date is taken as its continuation (29 February 1900 is a Thursday, as
// 1 March). A negative congruence (years far below 1) has no name: a Subscript failure.
std::string_view weekdayName(double day, double month, double year);

// ---- The month sheet --------------------------------------------------------------------------

// The last cell a day can reach: a 31-day month starting on a Sunday ends in the sixth row's
// second cell. The cells after it stay empty.
inline constexpr int kSheetDayCells = 37;

// A month laid out in weeks from Monday, cell k (1..37) at index k - 1 holding its day's plain
// text or the empty text.
struct MonthSheet {
    std::string_view monthName;
    std::string year;  // plain text of the year as typed
    std::array<std::string, kSheetDayCells> cells;
};

// The sheet of a month typed 1..12 (or 13, 14 for January and February of the same year) and
// a year. October 1582 starts on Friday the 15th. A month without a name (above 14, or not
// whole) and a negative congruence (years far below 1) are Subscript failures; so nothing
// half-made is ever shown.
MonthSheet monthSheet(double month, double year);

}  // namespace tabulon
