// Date-time values: serial days and their texts (values.h).
#include "core/values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/values_detail.h"

namespace tabulon {

using namespace values_detail;

namespace {

// ---- Dates and times ---------------------------------------------------------------------------

constexpr int kSecondsPerDay = 86'400;

// Date-time values run from 1 January 100 (serial -657434) to 31 December 9999 (serial
// 2958465); beyond them is an Overflow failure. Before 30 December 1899 the whole part counts
// back and the fraction still runs forward: -1.25 is 29 December 1899 at 6:00.
constexpr int kFirstSerial = -657'434;
constexpr int kLastSerial = 2'958'465;

// Serial 0 is 30 December 1899; day 0 of the civil-day count below is 1 March of year 0.
// 1 January 1970 is serial 25569 and civil day 719468.
constexpr int kSerialToCivilDay = 719'468 - 25'569;

struct CivilDate {
    int year;  // [100, 9999]
    int month;  // [1, 12]
    int day;  // [1, 31]
};

// Proleptic Gregorian calendar, after H. Hinnant's "chrono-Compatible Low-Level Date
// Algorithms" (days_from_civil / civil_from_days), shifted to start on 1 March of year 0. On
// the date range every intermediate value is non-negative, so plain division floors.
CivilDate dateOfSerial(int serial)
{
    const int day = serial + kSerialToCivilDay;  // [36465, 3652364]
    const int era = day / 146'097;  // [0, 24]
    const int dayOfEra = day - era * 146'097;  // [0, 146096]
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;  // [0, 399]
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // [0, 365]
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;  // [0, 11], 0 = March
    const int dayOfMonth = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;  // [1, 31]
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;  // [1, 12]
    const int year = era * 400 + yearOfEra + (month <= 2 ? 1 : 0);
    return {year, month, dayOfMonth};
}

// The serial of a valid date of years 100 .. 9999.
int serialOfDate(CivilDate date)
{
    const int marchYear = date.year - (date.month <= 2 ? 1 : 0);  // [99, 9999]
    const int era = marchYear / 400;  // [0, 24]
    const int yearOfEra = marchYear - era * 400;  // [0, 399]
    const int shiftedMonth = date.month > 2 ? date.month - 3 : date.month + 9;  // [0, 11]
    const int dayOfYear = (153 * shiftedMonth + 2) / 5 + date.day - 1;  // [0, 365]
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;  // [0, 146096]
    return era * 146'097 + dayOfEra - kSerialToCivilDay;
}

bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int daysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// A date-time value split into its day serial and its time of day rounded to the second.
struct SplitDateTime {
    int serial;  // [kFirstSerial, kLastSerial]
    int seconds;  // [0, 86399]
};

SplitDateTime splitDateTime(DateTime value)
{
    if (!(value > kFirstSerial - 1.0 && value < kLastSerial + 1.0)) {  // also NaN
        fail(FailureKind::Overflow);
    }
    const double whole = std::trunc(value);
    SplitDateTime split{static_cast<int>(whole),
                        static_cast<int>(std::round(std::fabs(value - whole) * kSecondsPerDay))};
    if (split.seconds == kSecondsPerDay) {  // 23:59:59.6 is the next day's 0:00:00
        split.seconds = 0;
        split.serial += value < 0 ? -1 : 1;
    }
    if (split.serial < kFirstSerial || split.serial > kLastSerial) {
        fail(FailureKind::Overflow);
    }
    return split;
}

DateTime joinDateTime(int serial, int seconds)
{
    const double time = static_cast<double>(seconds) / kSecondsPerDay;
    return serial >= 0 ? serial + time : serial - time;
}

void appendTwoDigits(std::string& out, int value)
{  // value [0, 99]
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

void appendNumber(std::string& out, int value)
{  // value >= 0
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    out.append(digits.data(), end);
}

std::string timeTextOfSeconds(int seconds)
{
    std::string out;
    appendNumber(out, seconds / 3600);
    out += kTimeSeparator;
    appendTwoDigits(out, seconds / 60 % 60);
    out += kTimeSeparator;
    appendTwoDigits(out, seconds % 60);
    return out;
}

std::string dateTextOfSerial(int serial)
{
    const CivilDate date = dateOfSerial(serial);
    std::string out;
    appendNumber(out, date.day);
    out += '/';
    appendNumber(out, date.month);
    out += '/';
    if (date.year < 1000) {
        out += '0';  // four-digit years: 1/1/0100
    }
    appendNumber(out, date.year);
    return out;
}

// Reads the parts of a date-time text; every read either advances past what it read or
// leaves the position where it was.
class DateTimeReader {
public:
    explicit DateTimeReader(std::string_view text) : text_(text) { }

    bool atEnd() const { return pos_ == text_.size(); }

    int skipBlanks()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
            ++pos_;
        }
        return static_cast<int>(pos_ - start);
    }

    // d/m/y or d-m-y with the same separator twice: day and month of one or two digits, the
    // year of one or two digits (19xx from 30 up, else 20xx) or of three or four (100 .. 9999).
    std::optional<int> readDate()
    {
        const std::size_t start = pos_;
        const auto day = readNumber(2);
        const char separator = peek();
        if (!day || (separator != '/' && separator != '-')) {
            return restore(start);
        }
        ++pos_;
        const auto month = readNumber(2);
        if (!month || !accept(separator)) {
            return restore(start);
        }
        const std::size_t yearStart = pos_;
        const auto year = readNumber(4);
        if (!year) {
            return restore(start);
        }
        const CivilDate date{fullYear(*year, static_cast<int>(pos_ - yearStart)), *month, *day};
        if (date.year < 100 || date.month < 1 || date.month > 12 || date.day < 1
            || date.day > daysInMonth(date.year, date.month)) {
            return restore(start);
        }
        return serialOfDate(date);
    }

    // H:MM or H:MM:SS (each part of one or two digits), optionally followed, with or without
    // blanks, by AM or PM in either case. Hours 0..23, or 1..12 with a designator.
    std::optional<int> readTime()
    {
        const std::size_t start = pos_;
        const auto hour = readNumber(2);
        if (!hour || !accept(kTimeSeparator)) {
            return restore(start);
        }
        const auto minute = readNumber(2);
        if (!minute) {
            return restore(start);
        }
        std::optional<int> second = 0;
        if (accept(kTimeSeparator)) {
            second = readNumber(2);
        }
        if (!second || *minute > 59 || *second > 59) {
            return restore(start);
        }
        int hourOfDay = *hour;
        const std::size_t beforeDesignator = pos_;
        skipBlanks();
        if (acceptWord(kMorningDesignator) || acceptWord(kAfternoonDesignator)) {
            const bool afternoon = equalsIgnoringCase(lastWord_, kAfternoonDesignator);
            if (hourOfDay < 1 || hourOfDay > 12) {
                return restore(start);
            }
            hourOfDay = hourOfDay % 12 + (afternoon ? 12 : 0);  // 12 AM is 0, 12 PM is 12
        } else {
            pos_ = beforeDesignator;
        }
        if (hourOfDay > 23) {
            return restore(start);
        }
        return hourOfDay * 3600 + *minute * 60 + *second;
    }

private:
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    bool accept(char c)
    {
        if (peek() != c) {
            return false;
        }
        ++pos_;
        return true;
    }

    bool acceptWord(std::string_view word)
    {
        const std::string_view rest = text_.substr(pos_);
        if (rest.size() < word.size() || !equalsIgnoringCase(rest.substr(0, word.size()), word)) {
            return false;
        }
        lastWord_ = word;
        pos_ += word.size();
        return true;
    }

    // One to maxDigits digits, and no digit after them.
    std::optional<int> readNumber(int maxDigits)
    {
        int value = 0;
        int digits = 0;
        while (isDigit(peek())) {
            if (++digits > maxDigits) {
                return std::nullopt;
            }
            value = value * 10 + (peek() - '0');
            ++pos_;
        }
        return digits == 0 ? std::nullopt : std::optional<int>(value);
    }

    std::nullopt_t restore(std::size_t pos)
    {
        pos_ = pos;
        return std::nullopt;
    }

    static int fullYear(int year, int digits)
    {
        if (digits > 2) {
            return year;
        }
        return year >= 30 ? 1900 + year : 2000 + year;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string_view lastWord_;
};

}  // namespace

DateTime timeOfDay(int hours, int minutes, int seconds)
{
    return (hours * 3600.0 + minutes * 60.0 + seconds) / kSecondsPerDay;
}

std::string timeText(DateTime value) { return timeTextOfSeconds(splitDateTime(value).seconds); }

std::string dateText(DateTime value) { return dateTextOfSerial(splitDateTime(value).serial); }

std::string dateTimeText(DateTime value)
{
    const SplitDateTime split = splitDateTime(value);
    if (split.serial == 0) {
        return timeTextOfSeconds(split.seconds);
    }
    if (split.seconds == 0) {
        return dateTextOfSerial(split.serial);
    }
    return dateTextOfSerial(split.serial) + ' ' + timeTextOfSeconds(split.seconds);
}

std::optional<DateTime> parseDateTime(std::string_view text)
{
    DateTimeReader reader(text);
    reader.skipBlanks();
    const std::optional<int> serial = reader.readDate();
    std::optional<int> seconds;
    // A time alone, or after the date and blanks.
    if (!serial || (reader.skipBlanks() > 0 && !reader.atEnd())) {
        seconds = reader.readTime();
        if (!seconds) {
            return std::nullopt;
        }
    }
    reader.skipBlanks();
    if (!reader.atEnd()) {
        return std::nullopt;
    }
    return joinDateTime(serial.value_or(0), seconds.value_or(0));
}

int minuteOf(DateTime value) { return splitDateTime(value).seconds / 60 % 60; }

namespace values_detail {

// "Medium Time": 12-hour clock, two-digit hour and minutes, the seconds cut off: 05:34 PM.
std::string mediumTimeText(DateTime value)
{
    const int seconds = splitDateTime(value).seconds;
    const int hour = seconds / 3600;  // [0, 23]
    const int hourOfHalfDay = hour % 12 == 0 ? 12 : hour % 12;
    std::string out;
    appendTwoDigits(out, hourOfHalfDay);
    out += kTimeSeparator;
    appendTwoDigits(out, seconds / 60 % 60);
    out += ' ';
    out += hour < 12 ? kMorningDesignator : kAfternoonDesignator;
    return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiUpper(a[i]) != asciiUpper(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace values_detail

}  // namespace tabulon
