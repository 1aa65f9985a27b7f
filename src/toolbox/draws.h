// Numerina's two draws, both cut out of the decimal texts of random values: six lottery numbers
// and a simple football-pool coupon. Nothing here knows about screens; the random values come
// from a RandomSource, which the screens bind to the platform's generator and clock and the
// tests to a seeded generator or to a fixed list of values.
//
// Lottery: one single-precision value r, written " .ddddddd" (its classic text with the sign
// blank, seven significant digits), gives six numbers, each half of a two-digit window of
// its digits, rounded down: d6d7, d5d6, d4d5, d3d4, d2d3, d1d2. Six different numbers from
// 1 to 49 are accepted; anything else is thrown away and the generator is re-seeded from the
// clock and asked again.
//
//   " .9876543"  21 27 32 38 43 49   accepted
//   " .7055475"  37 23 27 27  2 35   thrown away (27 twice)
//   " .0512345"  22 17 11  6 25  2   accepted
//   " .5"         0  0  0  0  0  0   thrown away
//
// Pool: 15 matches (rows) and 9 columns built on the home-win sign "1". Nine different rows
// are drawn; the j-th of them is varied in columns j to 9, so column k varies exactly k
// matches, and a varied cell gets "X" or "2". Every choice reads two characters of the
// regional text of a random value ("0,7055475"):
//
//   row      characters 3 and 4, Mod 15, plus 1              "70" gives row 11
//   sign     characters 4 and 5: "X" up to 60, else "2"      "05" gives "X"
//   reserve  a row number n: odd "1", even up to 9 "X", else "2"
//
// Bounds. Both draws repeat until they are satisfied, re-seeding from the clock before each
// try. While the clock reads the same (within one of its ticks; the scripted clock until time
// is moved on), each try's state follows from the last one alone, so a generator can fall into
// a state, or a short round of states, whose tries all fail, for ever. The tries are therefore
// bounded far beyond any real need, and a draw that runs out of them mends its last try instead
// of hanging: a number out of range or repeated becomes the next free one, counting up and
// round. A value whose text is too short for the characters a step reads (0 is "0", 0.5 is
// "0,5") cannot be read as a number; it is drawn again, a few times at most.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace tabulon {

// What the draws need of the platform: the clock's seconds since midnight (the seed), mixing a
// seed into the generator's running state, and the next single-precision fraction in [0, 1).
struct RandomSource {
    std::function<double()> secondsSinceMidnight;
    std::function<void(double)> reseed;
    std::function<float()> fraction;
};

// Binds a RandomSource to anything with the platform's three operations (the services).
template <class Services> RandomSource randomSourceOf(Services& services)
{
    return {[&services] { return services.secondsSinceMidnight(); },
            [&services](double seed) { services.reseed(seed); }, [&services] { return services.randomFraction(); }};
}

// ---- Lottery ----------------------------------------------------------------------------------

inline constexpr int kLotteryNumbers = 6;
inline constexpr int kLotteryHighest = 49;
// About one try in three is thrown away; a hundred failing in a row has a chance below 1e-40.
inline constexpr int kLotteryMaxTries = 100;

using LotteryNumbers = std::array<int, kLotteryNumbers>;

// The six numbers cut out of a text, in the order they are shown: number k - 1 (k = 2 .. 7) is
// the leading number of the last k characters of the text (all of it when shorter), divided by
// 2, 20, 200, ... 200000 and rounded down. Scientific texts (" 5.123456E-02") give negative
// numbers; short ones (" .5") give zeros.
LotteryNumbers lotteryNumbersOf(std::string_view text);

// Six different numbers from 1 to 49.
bool lotteryAccepted(const LotteryNumbers& numbers);

struct LotteryDraw {
    LotteryNumbers numbers{};
    int tries = 0;  // 1 .. kLotteryMaxTries
    bool mended = false;  // every try was thrown away and the last one was mended
};

// Re-seeds from the clock, takes a fraction, cuts it; until a try is accepted or the tries run
// out. Always six different numbers from 1 to 49.
LotteryDraw drawLottery(RandomSource& random);

// ---- Football pool --------------------------------------------------------------------------

inline constexpr int kPoolRows = 15;
inline constexpr int kPoolColumns = 9;
inline constexpr int kPoolReserves = 2;
// Nine different rows out of 15 come in about one try in 21; 1000 tries all failing has a
// chance near 1e-21.
inline constexpr int kPoolMaxRowTries = 1000;
// A value whose text cannot be read is drawn again, at most this many times in a row (such
// values come about once in a million); after that the characters read as 0.
inline constexpr int kPoolMaxRedraws = 4;

// The number in characters `position` and `position + 1` of a text, as a number in a text is
// read (decimal comma, thousands marks); nullopt when that piece is empty or no number.
std::optional<double> twoCharactersOf(std::string_view text, int position);

// A row 1 .. 15 from the text of a random value (characters 3 and 4, Mod 15, plus 1).
std::optional<int> poolRowOf(std::string_view text);
// "X" when characters 4 and 5 of the text of a fractional part read at most 60, else "2".
std::optional<char> poolSignOf(std::string_view fractionText);
// A reserve sign from a row number: odd "1"; even "X" up to 9, "2" from 10.
char reserveSign(int row);

struct PoolCoupon {
    // The nine varied rows in the order drawn (1 .. 15, all different): row j is varied in
    // columns j to 9.
    std::array<int, kPoolColumns> variedRows{};
    // signs[column - 1][row - 1]: '1', 'X' or '2'.
    std::array<std::array<char, kPoolRows>, kPoolColumns> signs{};
    std::array<char, kPoolReserves> reserves{};
    int rowTries = 0;  // 1 .. kPoolMaxRowTries
    bool mended = false;  // every try repeated a row and the last one was mended
};

// Fills a coupon: the varied rows (re-seeding from the clock before each try), then the signs
// column by column and row by row, one value per varied cell, then the two reserves.
PoolCoupon fillPoolCoupon(RandomSource& random);

}  // namespace tabulon
