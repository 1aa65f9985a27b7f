// The factorisation tool's computation: reading the typed number, the checks the tool makes on
// it, and the lines it prints, one per prime power, the factor 2 always first:
//
//   "1932"  2 elevado a 2, 3 elevado a 1, 7 elevado a 1, 23 elevado a 1
//   "9973"  2 elevado a 0, 9973 elevado a 1, and the note that it is a prime
//   "1024"  2 elevado a 10 alone
//   "-12"   2 elevado a 2, 3 elevado a 1 (of a negative number only the factors 2 and 3 are
//           looked for: the search of odd primes ends after 3, see below)
//
// The lines are those of the tool's classic method, which halves the number while it is even
// and then walks every odd number p = 3, 5, 7, ... testing it for primality by trial division
// up to p - 1 and counting how often it divides the odd part m, until the first prime p with
// p + 2 > m. That walk takes seconds for a prime near 10000; here the odd part is factored by
// trial division up to its square root, which gives the same lines:
//
//  - the primes it prints are the odd prime factors of m, in increasing order (every other
//    prime it walks past has exponent 0 and prints nothing);
//  - for m = 1 and for a negative m the walk stops after p = 3, so only the exponent of 3 can
//    print;
//  - the walk always ends on the first prime at or above m (3 for m <= 3), so "the last prime
//    examined" equals the number exactly when the number is an odd prime.
//
// Nothing here knows about screens or prints.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// Numbers above this are refused.
inline constexpr double kFactorsLargest = 9999;

struct PrimePower {
    int prime;
    int exponent;  // >= 1
};

struct Factorisation {
    int twoExponent = 0;  // printed also when 0
    std::vector<PrimePower> oddFactors;  // the lines after the one for 2, by increasing prime
    bool isOddPrime = false;  // the note "Es número primo"
};

// The lines of a whole number n other than 0, not above 9999 (preconditions; 0 is an
// InvalidArgument failure). Below -2^31 the first halving test already overflows: a
// RuntimeFailure (Overflow), as in the classic method.
Factorisation factorise(double n);

enum class FactorsOutcome {
    Factored,
    Zero,  // leading number 0 (empty, cancelled, "0", "abc"), or a number that reads as 0
    Refused,  // above 9999, or with a decimal part
};

struct FactorsRun {
    FactorsOutcome outcome = FactorsOutcome::Zero;
    Factorisation factors;  // when Factored
};

// One whole run on a typed answer: the zero check on its leading number ("2,5" reads 2), the
// Spanish reading ("1.932" is 1932, "2,5" is 2.5, "12.345" is 12345 and too large), the range
// check, then the factors. A number with a decimal part is refused like one above 9999: the
// tool breaks whole numbers only, and the primes tool refuses fractional limits the same way.
// Throws RuntimeFailure for a text that begins with a number but is none ("12abc", TypeMismatch)
// and for one too large to read ("1e999", Overflow).
FactorsRun runFactorisation(std::string_view answer);

// The text of a prime in its line: its digits alone ("23").
std::string factorPrimeText(int prime);
// The blanks before it, which right-align it in a field of five characters: four before 3,
// three before 23, two before 101, one before 9973. Preconditions: 1 <= prime <= 9999.
std::string_view factorPrimePadding(int prime);

}  // namespace tabulon
