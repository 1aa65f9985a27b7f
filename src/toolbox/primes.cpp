#include "toolbox/primes.h"

#include <algorithm>
#include <array>

#include "core/values.h"

namespace tabulon {

namespace {

bool isWhole(double x) { return wholePart(x) == x; }

// Trial division of an odd n >= 3 by the odd numbers up to its square root. An odd composite
// has an odd factor no larger than its root, so this finds the same primes as dividing by every
// odd number below n. n <= 99999, so d * d stays far from overflowing.
bool isOddPrime(int n)
{
    for (int d = 3; d * d <= n; d += 2)
        if (n % d == 0)
            return false;
    return true;
}

// Column of a prime p, given its distance p - lower in [2, 700]: distances 2 .. 49 fall in
// band 0, 50k .. 50k + 49 in band k, up to 650 .. 699 in band 13. Distance 700, the one number
// past the last band that the limits still allow, stays in band 13.
int columnOf(int distance) { return std::min(distance / kPrimesBand, kPrimesColumns - 1); }

}  // namespace

PrimeLimits readPrimeLimits(std::string_view answer)
{
    PrimeLimits limits;
    const int last = std::min(length(answer), kPrimesAnswerMaxLength);
    for (int i = 1; i <= last; ++i) {
        if (mid(answer, i, 1) != ",")
            continue;
        limits.lower = parseLeadingNumber(left(answer, i - 1));
        limits.upper = parseLeadingNumber(mid(answer, i + 1, 5));
    }
    return limits;
}

bool primeLimitsAccepted(PrimeLimits limits)
{
    const auto [lower, upper] = limits;
    if (lower > kPrimesMaxLower || lower < 0)
        return false;
    if (upper > kPrimesMaxUpper || upper < 0)
        return false;
    if (upper - lower < 0)
        return false;
    // Also refuses NaN, which passes every comparison above.
    return isWhole(lower) && isWhole(upper);
}

PrimeLimits clampPrimeLimits(PrimeLimits limits)
{
    if (limits.upper - limits.lower > kPrimesMaxSeparation)
        limits.upper = limits.lower + kPrimesMaxSeparation;
    return limits;
}

bool primeLowerIsEven(double lower) { return modulo(lower, 2) == 0; }

std::vector<ListedPrime> listPrimes(int lower, int upper)
{
    std::vector<ListedPrime> listed;
    std::array<int, kPrimesColumns> rows{};
    // Odd candidates from lower + 2; the first prime at or above upper ends the search, so the
    // primes found are exactly those up to upper.
    for (int n = lower + 2; n <= upper; n += 2) {
        if (!isOddPrime(n))
            continue;
        const int column = columnOf(n - lower);
        listed.push_back({n, column, rows[column]++});
    }
    return listed;
}

PrimesRun runPrimes(std::string_view answer)
{
    if (length(answer) > kPrimesAnswerMaxLength)
        return {PrimesOutcome::Rejected, {}};
    const PrimeLimits typed = readPrimeLimits(answer);
    if (!primeLimitsAccepted(typed))
        return {PrimesOutcome::Rejected, {}};
    const PrimeLimits limits = clampPrimeLimits(typed);
    if (primeLowerIsEven(limits.lower))
        return {PrimesOutcome::EvenLower, {}};
    // Whole numbers within [1, 99999] from here on.
    return {PrimesOutcome::Listed, listPrimes(static_cast<int>(limits.lower), static_cast<int>(limits.upper))};
}

}  // namespace tabulon
