// Numbers of days; day_numbers.h states what each function answers.
#include "calendar/day_numbers.h"

#include <array>
#include <cstddef>

#include "calendar/calendar.h"
#include "core/values.h"

namespace tabulon {

namespace {

// 29 February and 1 March share the common-year ordinal 60; from there the leap year is one
// day ahead.
constexpr double kFirstOfMarch = 60;
constexpr double kLeapDay = 29;
constexpr double kFebruary = 2;

// The row of month i whose cumulative counts hold the ordinal, or none; the last match wins.
std::optional<MonthDay> rowOf(double ordinal, const std::array<int, 13>& before, const std::array<int, 13>& through)
{
    std::optional<MonthDay> row;
    for (std::size_t i = 1; i <= 12; ++i)
        if (before[i] < ordinal && ordinal < through[i] + 1)
            row = MonthDay{numberText(ordinal - before[i]), monthNames[i]};
    return row;
}

}  // namespace

double daysBetween(const TypedDate& first, const TypedDate& second)
{
    return daySerial(second.day, second.month, second.year) - daySerial(first.day, first.month, first.year);
}

YearDay dayOfYear(double day, double month)
{
    YearDay out{numberText(day), lookup(monthNames, month), {}, {}};
    if (month == kFebruary && day == kLeapDay) {
        out.leap = numberText(kFirstOfMarch);
        return out;
    }
    const double n = dayOfCommonYear(day, month);
    out.common = numberText(n);
    out.leap = numberText(n < kFirstOfMarch ? n : n + 1);
    return out;
}

OrdinalDates datesOfOrdinal(double ordinal)
{
    OrdinalDates out{rowOf(ordinal, commonDaysBefore, commonDaysThrough),
                     rowOf(ordinal, leapDaysBefore, leapDaysThrough)};
    if (ordinal == kDaysInLeapYear)
        out.common = MonthDay{};
    return out;
}

}  // namespace tabulon
