#include "toolbox/prime_factors.h"

#include <cstdint>

#include "core/values.h"

namespace tabulon {

namespace {

// The exponent of the odd prime p in n (n != 0), and n divided by that power.
int takeOut(std::int64_t& n, std::int64_t p)
{
    int e = 0;
    while (n % p == 0) {
        n /= p;
        ++e;
    }
    return e;
}

}  // namespace

Factorisation factorise(double n)
{
    // The classic method's first test of evenness rounds n to a 32-bit integer; whole numbers
    // in [-2^31, 9999] pass, anything below fails there, before a line is printed.
    const std::int64_t number = toInt32(n);
    // 0 halves for ever; the callers refuse it first.
    if (number == 0)
        throw RuntimeFailure(FailureKind::InvalidArgument);
    Factorisation f;

    // The odd part keeps its sign: -12 = 2^2 * -3.
    std::int64_t m = number;
    while (m % 2 == 0) {
        m /= 2;
        ++f.twoExponent;
    }

    if (m < 3) {
        // m is 1 or negative: only p = 3 is looked at.
        std::int64_t rest = m < 0 ? -m : m;
        if (const int e = takeOut(rest, 3); e > 0)
            f.oddFactors.push_back({3, e});
        return f;
    }

    // 3 <= m <= 9999: trial division by odd d up to the square root of what is left; what
    // remains above 1 is the largest prime factor.
    std::int64_t rest = m;
    for (std::int64_t d = 3; d * d <= rest; d += 2)
        if (const int e = takeOut(rest, d); e > 0)
            f.oddFactors.push_back({int(d), e});
    if (rest > 1)
        f.oddFactors.push_back({int(rest), 1});
    // The walk ends on the first prime at or above m; the number is that prime only when it is
    // odd (no factor 2) and its own single prime factor.
    f.isOddPrime = f.twoExponent == 0 && f.oddFactors.size() == 1 && f.oddFactors.front().prime == number;
    return f;
}

FactorsRun runFactorisation(std::string_view answer)
{
    if (parseLeadingNumber(answer) == 0)
        return {FactorsOutcome::Zero, {}};
    const double n = parseLocaleNumber(answer);
    if (n > kFactorsLargest || wholePart(n) != n)
        return {FactorsOutcome::Refused, {}};
    // "5,1e-400" leads with 5 but reads 0: the classic method would halve 0 for ever.
    if (n == 0)
        return {FactorsOutcome::Zero, {}};
    return {FactorsOutcome::Factored, factorise(n)};
}

std::string factorPrimeText(int prime) { return formatNumber(signedNumberText(prime), "###0"); }

std::string_view factorPrimePadding(int prime)
{
    if (prime < 10)
        return "    ";
    if (prime < 100)
        return "   ";
    if (prime < 1000)
        return "  ";
    return " ";
}

}  // namespace tabulon
