// The Gregorian computus; computus.h gives the steps and their source.
#include "calendar/computus.h"

#include <cmath>

#include "calendar/calendar.h"
#include "core/values.h"

namespace tabulon {

namespace {

constexpr double kMetonicCycle = 19;  // years after which the moon's phases fall on the same dates
constexpr double kLunarMonth = 30;  // the epact's cycle
constexpr double kDaysOfMarch = 31;

}  // namespace

EasterSunday easterSunday(double year)
{
    EasterSunday e{};
    e.golden = modulo(year, kMetonicCycle) + 1;
    e.century = floorDiv(year, 100) + 1;
    e.solar = floorDiv(3 * e.century, 4) - 12;
    e.lunar = floorDiv(8 * e.century + 5, 25) - 5;
    e.sunday = floorDiv(5 * year, 4) - e.solar - 10;
    e.epact = modulo(std::fabs(11 * e.golden + 20 + e.lunar - e.solar), kLunarMonth);
    // Two tests, the second on the epact the first may have raised (25 becomes 26, never 24).
    if (e.epact == 25 && e.golden > 11)
        e.epact += 1;
    if (e.epact == 24)
        e.epact += 1;
    double n = 44 - e.epact;
    if (n < 21)
        n += kLunarMonth;
    n = n + kDaysPerWeek - modulo(e.sunday + n, kDaysPerWeek);
    e.march = n;
    if (n > kDaysOfMarch) {
        e.day = n - kDaysOfMarch;
        e.monthText = "ABRIL";
    } else {
        e.day = n;
        e.monthText = "MARZO";
    }
    return e;
}

}  // namespace tabulon
