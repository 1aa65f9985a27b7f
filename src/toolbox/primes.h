// The primes tool's computation: reading the two limits typed as "lower,upper", the checks the
// tool makes on them, and the primes it lists above the lower limit, each with its place in a
// table of fourteen columns that hold one band of 50 numbers each.
//
//   "23,723"  lists 29 .. 719 (119 primes); column 0 holds 29 .. 71 (25 .. 72 is its band),
//             column 1 holds 73 .. 113, column 13 holds 673 .. 719
//
// The lower limit itself is never listed; the upper limit is, when it is prime. At most 700
// numbers after the lower limit are looked at. Nothing here knows about screens or prints.
#pragma once

#include <string_view>
#include <vector>

namespace tabulon {

// Answers longer than this are rejected before they are read.
inline constexpr int kPrimesAnswerMaxLength = 11;
// Limits of five digits at most; the lower one leaves room for one candidate, lower + 2.
inline constexpr double kPrimesMaxLower = 99997;
inline constexpr double kPrimesMaxUpper = 99999;
// The widest range listed, and the fourteen bands of 50 numbers that cover it.
inline constexpr int kPrimesMaxSeparation = 700;
inline constexpr int kPrimesBand = 50;
inline constexpr int kPrimesColumns = 14;

// The two limits as typed. Both stay 0 when the answer has no comma.
struct PrimeLimits {
    double lower = 0;
    double upper = 0;
};

// Reads "lower,upper". Every comma among the first 11 characters reads the leading number of
// the text before it as the lower limit and the leading number of the (at most 5) characters
// after it as the upper limit, so the last such comma decides ("23,7,23" reads 23 and 23).
// Every comma reads, so a number too large for the number range before or after any of them is
// an Overflow failure (RuntimeFailure), even when a later comma would have replaced it.
PrimeLimits readPrimeLimits(std::string_view answer);

// The checks a run passes before anything is listed: lower in [0, 99997], upper in [0, 99999],
// upper not below lower, and both whole numbers (a limit with a fraction, such as 23.5, is
// refused: the candidates would inherit the fraction and the listing would be nonsense).
bool primeLimitsAccepted(PrimeLimits limits);

// Limits more than 700 apart list only the 700 numbers after the lower limit; exactly 700
// apart stays as typed.
PrimeLimits clampPrimeLimits(PrimeLimits limits);

// An even lower limit (0 included: an empty answer and one without a comma read 0) lists
// nothing.
bool primeLowerIsEven(double lower);

// One prime of the listing: its column (0 .. 13) and its row in that column (0 = top).
struct ListedPrime {
    int value;
    int column;
    int row;
};

// The primes p with lower < p <= upper, in increasing order, placed by bands: column 0 takes
// lower + 2 .. lower + 49, column k >= 1 takes lower + 50k .. lower + 50k + 49. A prime equal
// to lower + 700 lies past the last band and goes at the bottom of column 13. Within a column
// the rows count from 0 in order.
// Preconditions: lower odd in [1, 99997], lower <= upper <= min(lower + 700, 99999).
std::vector<ListedPrime> listPrimes(int lower, int upper);

enum class PrimesOutcome {
    Listed,  // the listing (possibly empty) is the result
    Rejected,  // too long an answer or limits that fail the checks
    EvenLower,  // an even, zero or missing lower limit
};

struct PrimesRun {
    PrimesOutcome outcome = PrimesOutcome::Rejected;
    std::vector<ListedPrime> primes;  // when Listed
};

// One whole run on a typed answer: length check, reading, checks, clamp, parity, listing.
// Throws RuntimeFailure when a limit is too large to be read.
PrimesRun runPrimes(std::string_view answer);

}  // namespace tabulon
