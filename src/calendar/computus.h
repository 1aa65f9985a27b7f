// The Gregorian computus: the date of Easter Sunday of a year.
//
// The steps are those of the Gregorian Easter algorithm in Knuth, The Art of Computer
// Programming, vol. 1, 1.3.2 exercise 14 ("Algorithm E"), in doubles with Int (floor) and the
// Mod of values.h: both operands rounded to 32-bit integers, the remainder with the sign of
// the dividend. The epact takes the absolute value before its remainder, so the steps give the
// Gregorian Easter for every year from 1583 to 9005; from 9006 on 11G + 20 + Z - X can be
// negative, and the absolute value then gives another epact. Years before 1583 (and below 1)
// go through the same steps without any check.
#pragma once

#include <string_view>

namespace tabulon {

struct EasterSunday {
    double golden;  // G = (Y Mod 19) + 1, the year's place in the 19-year lunar cycle: 1..19 from year 0 up
    double century;  // C = Int(Y / 100) + 1
    double solar;  // X = Int(3C / 4) - 12, the leap days the Gregorian calendar has dropped
    double lunar;  // Z = Int((8C + 5) / 25) - 5, the moon's drift against the 19-year cycle
    double sunday;  // D = Int(5Y / 4) - X - 10: March (-D) Mod 7 is a Sunday
    double epact;  // E = |11G + 20 + Z - X| Mod 30, the moon's age on 1 January, raised from
                   // 25 (when G > 11) and from 24 to keep the full moon's dates apart
    double march;  // N, the day counted from 1 March = 1 (32 is 1 April): 22..56 for 1583..9005
    double day;  // of the month: 22..31 of March, 1..25 of April for 1583..9005
    std::string_view monthText;  // "MARZO" or "ABRIL"
};

// Easter Sunday of the year Y, by the steps:
//   G = (Y Mod 19) + 1;  C = Int(Y / 100) + 1;  X = Int(3C / 4) - 12;  Z = Int((8C + 5) / 25) - 5
//   D = Int(5Y / 4) - X - 10;  E = |11G + 20 + Z - X| Mod 30
//   if E = 25 and G > 11: E = E + 1;  then, as a test of its own, if E = 24: E = E + 1
//   N = 44 - E (the paschal full moon from 1 March), plus 30 when below 21
//   N = N + 7 - ((D + N) Mod 7), the Sunday after it
//   N > 31: day N - 31 of April, else day N of March.
// Example: 1997 gives G 3, C 20, X 3, Z 1, D 2483, E 21, N 30: 30 March. A year whose
// remainders pass the 32-bit range (|Y| or |D + N| beyond 2^31 - 1, so Y beyond about 1.7e9)
// is an Overflow failure.
EasterSunday easterSunday(double year);

}  // namespace tabulon
