// Calendar arithmetic and tables; calendar.h states the ranges and the sources of the formulas.
#include "calendar/calendar.h"

namespace tabulon {

namespace {

// The Gregorian cycles: a leap day every 4 years, none every 100, again every 400.
constexpr double kLeapCycle = 4;
constexpr double kCentury = 100;
constexpr double kGregorianCycle = 400;
constexpr double kDaysPerCommonYear = 365;

// Leap days between year 0 and year Y, counted by the Gregorian rule (any sign of Y).
double leapDaysUpTo(double year)
{
    return floorDiv(year, kLeapCycle) - floorDiv(year, kCentury) + floorDiv(year, kGregorianCycle);
}

// The weekday 1 = Monday .. 7 = Sunday of the congruence's 0..6; a negative congruence has no
// weekday.
double mondayFirst(double congruence)
{
    if (congruence < 0)
        throw RuntimeFailure(FailureKind::Subscript);
    return congruence == 0 ? kDaysPerWeek : congruence;
}

// One more than the length of the sheet's shifted month M (3..14, whole) in the year as typed.
double dayBound(double shiftedMonth, double year)
{
    if (shiftedMonth == 14)
        return isLeapYear(year) ? 30 : 29;
    if (shiftedMonth == 4 || shiftedMonth == 6 || shiftedMonth == 9 || shiftedMonth == 11)
        return 31;
    return 32;
}

}  // namespace

double floorDiv(double a, double b) { return wholePart(a / b); }

double weekdayIndex(double day, double shiftedMonth, double shiftedYear)
{
    // 2M + Int(3(M + 1) / 5) spreads the 30- and 31-day months from March: their lengths
    // modulo 7 repeat as 3, 2, 3, 2, 3 over five months.
    const double monthTerm = 2 * shiftedMonth + floorDiv(3 * (shiftedMonth + 1), 5);
    const double sum = day + 1 + monthTerm + shiftedYear + leapDaysUpTo(shiftedYear);
    return modulo(sum, kDaysPerWeek);
}

double daySerial(double day, double month, double year)
{
    const bool early = month == 1 || month == 2;
    const double m = early ? month + 13 : month + 1;  // 4..15 for months 3..12, 1, 2
    const double y = early ? year - 1 : year;
    return kDaysPerCommonYear * y + leapDaysUpTo(y) + floorDiv(m * 306001, 10000) + day;
}

double dayOfCommonYear(double day, double month)
{
    // 428 = daySerial(31, 12, 0) = Int(13 * 30.6001) + 31, the day before 1 January of year 1.
    return daySerial(day, month, 1) - 428;
}

bool isLeapYear(double year)
{
    if (modulo(year, kLeapCycle) != 0)
        return false;
    return modulo(year, kCentury) != 0 || modulo(year, kGregorianCycle) == 0;
}

std::string dateInWords(double day, double month, double year)
{
    const std::string_view name = lookup(monthNames, month);
    return signedNumberText(day) + " de " + std::string(name) + " de " + signedNumberText(year);
}

std::string_view weekdayName(double day, double month, double year)
{
    // January and February as months 13 and 14 of the year before.
    const double m = month == 1 || month == 2 ? month + 12 : month;
    const double shiftedYear = m == 13 || m == 14 ? year - 1 : year;
    return lookup(weekdayNames, mondayFirst(weekdayIndex(day, m, shiftedYear)));
}

MonthSheet monthSheet(double month, double year)
{
    // Shifted month 3..14; typing 13 or 14 gives January or February of the year typed.
    const double m = month < 3 ? month + 12 : month;
    const double shiftedYear = m > 12 ? year - 1 : year;
    const double first = mondayFirst(weekdayIndex(1, m, shiftedYear));  // 1..7, cell of the 1st

    MonthSheet sheet{lookup(sheetMonthNames, m), numberText(year), {}};
    const double bound = dayBound(m, year);
    // Cell k holds day k + 1 - first: the 1st in cell `first`, the 28th at the latest in cell
    // 34, so only cells 1..6 and 29..37 can fall outside the month.
    for (int k = 1; k <= kSheetDayCells; ++k) {
        const double dayNumber = k + 1 - first;
        if (dayNumber >= 1 && dayNumber < bound)
            sheet.cells[std::size_t(k - 1)] = numberText(dayNumber);
    }
    // October 1582 begins with Friday the 15th, in cell 19: the Gregorian calendar's first day.
    if (m == 10 && year == 1582)
        for (int k = 1; k <= 18; ++k)
            sheet.cells[std::size_t(k - 1)].clear();
    return sheet;
}

}  // namespace tabulon
