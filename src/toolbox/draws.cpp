#include "toolbox/draws.h"

#include <algorithm>
#include <string>

#include "core/values.h"

namespace tabulon {

namespace {

// Turns the numbers into different ones from 1 to `highest`: each number out of range starts
// at 1, and each that is taken already moves to the next free one, counting up and round.
// Needs no more numbers than `highest`.
template <std::size_t N> void mend(std::array<int, N>& numbers, int highest)
{
    std::array<bool, 64> taken{};  // [1, highest], highest < 64
    for (int& n : numbers) {
        if (n < 1 || n > highest)
            n = 1;
        while (taken[std::size_t(n)])
            n = n % highest + 1;
        taken[std::size_t(n)] = true;
    }
}

template <std::size_t N> bool allDifferent(const std::array<int, N>& numbers)
{
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (numbers[i] == numbers[j])
                return false;
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The regional text of a random value's fractional part, at single precision ("0,7055475").
std::string fractionText(float value) { return numberText(value - wholePart(value), Precision::Single); }

// The next random value whose text `read` can read. A value it cannot read is drawn again,
// kPoolMaxRedraws times at most; after that the characters count as "00".
template <class Read> auto readNext(RandomSource& random, Read read)
{
    for (int redraw = 0; redraw < kPoolMaxRedraws; ++redraw)
        if (const auto result = read(fractionText(random.fraction())))
            return *result;
    return *read("0,00000");
}

int nextRow(RandomSource& random) { return readNext(random, poolRowOf); }

}  // namespace

// ---- Lottery ----------------------------------------------------------------------------------

LotteryNumbers lotteryNumbersOf(std::string_view text)
{
    // Number k - 2 comes from the last k characters; the divisor 2 * 10^(k - 2) leaves half of
    // their first two digits: d5d6d7 / 20 = (d5d6 + d7/10) / 2, rounded down, is d5d6 / 2.
    LotteryNumbers numbers{};
    double divisor = 2;
    for (int k = 2; k < 2 + kLotteryNumbers; ++k, divisor *= 10)
        numbers[std::size_t(k - 2)] = int(wholePart(parseLeadingNumber(right(text, k)) / divisor));
    return numbers;
}

bool lotteryAccepted(const LotteryNumbers& numbers)
{
    const bool inRange
        = std::all_of(numbers.begin(), numbers.end(), [](int n) { return n > 0 && n <= kLotteryHighest; });
    return inRange && allDifferent(numbers);
}

LotteryDraw drawLottery(RandomSource& random)
{
    LotteryDraw draw;
    while (draw.tries < kLotteryMaxTries) {
        ++draw.tries;
        random.reseed(random.secondsSinceMidnight());
        const float r = random.fraction();
        draw.numbers = lotteryNumbersOf(signedNumberText(r, Precision::Single));
        if (lotteryAccepted(draw.numbers))
            return draw;
    }
    mend(draw.numbers, kLotteryHighest);
    draw.mended = true;
    return draw;
}

// ---- Football pool --------------------------------------------------------------------------

std::optional<double> twoCharactersOf(std::string_view text, int position)
{
    const std::string piece = mid(text, position, 2);
    if (piece.empty())
        return std::nullopt;
    if (std::all_of(piece.begin(), piece.end(), isDigit)) {
        double n = 0;
        for (const char c : piece)
            n = 10 * n + (c - '0');
        return n;
    }
    // Pieces of the scientific form ("E-", "4E", "-0") are read by the regional rules, which
    // refuse most of them.
    try {
        return parseLocaleNumber(piece);
    } catch (const RuntimeFailure&) {
        return std::nullopt;
    }
}

std::optional<int> poolRowOf(std::string_view text)
{
    const auto n = twoCharactersOf(text, 3);
    if (!n)
        return std::nullopt;
    return int(modulo(*n, kPoolRows)) + 1;
}

std::optional<char> poolSignOf(std::string_view fractionText)
{
    const auto n = twoCharactersOf(fractionText, 4);
    if (!n)
        return std::nullopt;
    return *n <= 60 ? 'X' : '2';
}

char reserveSign(int row)
{
    if (row % 2 != 0)
        return '1';
    return row <= 9 ? 'X' : '2';
}

PoolCoupon fillPoolCoupon(RandomSource& random)
{
    PoolCoupon coupon;
    auto& rows = coupon.variedRows;
    for (bool different = false; !different && coupon.rowTries < kPoolMaxRowTries;) {
        ++coupon.rowTries;
        random.reseed(random.secondsSinceMidnight());
        for (int& row : rows)
            row = nextRow(random);
        different = allDifferent(rows);
        if (!different && coupon.rowTries == kPoolMaxRowTries) {
            mend(rows, kPoolRows);
            coupon.mended = true;
        }
    }

    for (int k = 1; k <= kPoolColumns; ++k) {
        const auto varied = [&](int row) { return std::find(rows.begin(), rows.begin() + k, row) != rows.begin() + k; };
        for (int i = 1; i <= kPoolRows; ++i)
            coupon.signs[std::size_t(k - 1)][std::size_t(i - 1)] = varied(i) ? readNext(random, poolSignOf) : '1';
    }

    for (char& reserve : coupon.reserves)
        reserve = reserveSign(nextRow(random));
    return coupon;
}

}  // namespace tabulon
