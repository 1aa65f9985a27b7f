// Searches by weekday; weekday_searches.h states what each one answers.
#include "calendar/weekday_searches.h"

#include <cstddef>

#include "calendar/calendar.h"
#include "core/values.h"

namespace tabulon {

namespace {

constexpr double kTuesday = 2;  // weekdayIndex numbering, 0 = Sunday
constexpr double kFriday = 5;
constexpr double kThirteenth = 13;
constexpr double kDaysPerLeapYear = 366;  // the bound of the ordinals; 366 itself is in no month

// January and February as months 13 and 14 of the year before, as the congruence wants them.
struct ShiftedDate {
    double month, year;
};
ShiftedDate shifted(double month, double year)
{
    const double m = month < 3 ? month + 12 : month;
    return {m, m > 12 ? year - 1 : year};
}

// The weekday 0 = Sunday .. 6 = Saturday for any sign of the congruence sum: a negative
// remainder (years far below 1) is taken up by one week.
double flooredWeekday(double day, ShiftedDate date)
{
    const double w = weekdayIndex(day, date.month, date.year);
    return w < 0 ? w + kDaysPerWeek : w;
}

// A day of the month three characters wide: the sign blank, and a second blank before one digit.
std::string dayText(double day)
{
    const std::string text = signedNumberText(day);
    return day < 10 ? " " + text : text;
}

// The leap-year day l of month i, with the day a week later where that is the month's last day
// in a leap year: 22 and 29 in February, 24 and 31 in a 31-day month, 23 and 30 in a 30-day one.
std::string leapDayText(double leapDay, std::size_t month)
{
    const double lengthInLeapYear = leapDaysThrough[month] - leapDaysBefore[month];
    if (leapDay + kDaysPerWeek == lengthInLeapYear)
        return dayText(leapDay) + dayText(lengthInLeapYear);
    return dayText(leapDay);
}

}  // namespace

JubileeYears jubileeYears(double day, double month, double weekday)
{
    JubileeYears years;
    for (std::size_t column = 0; column < kJubileeColumns.size(); ++column)
        for (int year = kJubileeColumns[column].first; year <= kJubileeColumns[column].last; ++year) {
            const ShiftedDate date = shifted(month, year);
            double w = weekdayIndex(day, date.month, date.year);
            if (w == 0)
                w = kDaysPerWeek;  // Sunday last: 1 = Monday .. 7 = Sunday
            if (w == weekday)
                years[column].push_back(year);
        }
    return years;
}

Thirteenths thirteenths(double year)
{
    Thirteenths found;
    for (int month = 1; month <= 12; ++month) {
        const double w = flooredWeekday(kThirteenth, shifted(month, year));
        if (w == kTuesday)
            found.tuesdays.push_back(month);
        else if (w == kFriday)
            found.fridays.push_back(month);
    }
    return found;
}

std::optional<Coincidences> weekdayCoincidences(double day, double month)
{
    const double n = dayOfCommonYear(day, month);
    if (month == 0 || !(n >= 1))
        return std::nullopt;
    // N less every whole week that keeps it at least 1: 1..7 for a whole N.
    const double start = n - kDaysPerWeek * floorDiv(n - 1, kDaysPerWeek);

    Coincidences result{n, {}};
    for (int group = 0; group < kCoincidenceGroups; ++group) {
        int row = 0;
        for (int month = group * kMonthsPerGroup + 1; month <= (group + 1) * kMonthsPerGroup; ++month) {
            const auto i = std::size_t(month);
            for (double k = start; k <= kDaysPerLeapYear; k += kDaysPerWeek) {
                if (!(commonDaysBefore[i] < k && k <= commonDaysThrough[i]))
                    continue;
                double leapDay = k - leapDaysBefore[i];  // c, or c - 1 from March on
                if (leapDay == 0)
                    leapDay = kDaysPerWeek;  // a month's 1st: its first such day in a leap year
                const Mark mark = k == n ? Mark::Typed : k > n ? Mark::Later : Mark::Earlier;
                result.lines.push_back({group, row++, monthAbbreviations[i], dayText(k - commonDaysBefore[i]),
                                        leapDayText(leapDay, i), mark});
            }
        }
    }
    return result;
}

}  // namespace tabulon
