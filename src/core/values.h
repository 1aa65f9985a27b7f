// Value conversions and the shared arithmetic rules of Tabulon.
//
// Every tool reads typed answers and list-box texts as numbers and writes numbers back as
// texts in the Spanish conventions (decimal comma, "." as thousands mark, ":" between the
// parts of a time, day/month/year). Two readings of a text coexist and each tool says which
// one a field goes through, because they disagree on "2,97" and "2.97":
//
//   parseLeadingNumber("2,97") == 2      parseLocaleNumber("2,97") == 2.97
//   parseLeadingNumber("2.97") == 2.97   parseLocaleNumber("2.97") == 297
//
// The conventions are constants of this module; nothing here reads the ambient locale, and
// nothing here includes Qt. Texts are UTF-8; positions in Mid/Left/Right count characters
// (code points), not bytes.
//
// Failures (overflow, type mismatch, division by zero, invalid argument, subscript) are one
// typed exception, RuntimeFailure, that ends the current step at once. A screen that traps
// them shows its error screen; the dispatcher traps the rest, so none ends the application.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tabulon {

enum class FailureKind { Overflow, TypeMismatch, DivisionByZero, InvalidArgument, Subscript };

// "overflow", "type mismatch", "division by zero", "invalid argument", "subscript".
const char* failureKindName(FailureKind kind);

class RuntimeFailure : public std::exception {
public:
    explicit RuntimeFailure(FailureKind kind) : kind_(kind) { }
    FailureKind kind() const { return kind_; }
    const char* what() const noexcept override { return failureKindName(kind_); }

private:
    FailureKind kind_;
};

// Regional conventions of Spain.
inline constexpr char kDecimalComma = ',';
inline constexpr char kThousandsMark = '.';
inline constexpr char kTimeSeparator = ':';
inline constexpr std::string_view kMorningDesignator = "AM";
inline constexpr std::string_view kAfternoonDesignator = "PM";

// ---- Readings of a text -------------------------------------------------------------------

// The leading number of a text: blanks, tabs and line feeds are removed everywhere first
// ("1 2" reads 12); then an optional sign, digits, an optional "." with digits, an optional
// exponent E or D (either case) with sign and digits; "&H" / "&O" prefixes read hexadecimal
// or octal whole numbers. Reading stops at the first character that cannot continue the
// number (a comma, a letter, a second "."). No digit read gives 0. Beyond the double range
// (1e999) is an Overflow failure.
double parseLeadingNumber(std::string_view text);

// The Spanish regional reading: optional blanks around, an optional sign, digits with "."
// thousands marks anywhere in the whole part (ignored), an optional "," and fraction, an
// optional exponent E with sign and digits. Anything else, a text without a digit and the
// empty text are a TypeMismatch failure; beyond the double range is an Overflow failure.
double parseLocaleNumber(std::string_view text);

// ---- Texts of numbers ----------------------------------------------------------------------

enum class Precision { Double, Single };  // 15 or 7 significant digits

// The plain regional text: "-" before negative numbers, decimal comma, a whole part of 0 written
// (0,5), fixed notation while it fits the significant digits, else d,dddE+XX.
std::string numberText(double value, Precision precision = Precision::Double);

// The classic text with its sign blank: " " or "-", decimal point ".", a whole part of 0 left out
// (" .5"), same notation rules as numberText.
std::string signedNumberText(double value, Precision precision = Precision::Double);

// A number formatted by a pattern: "0.#0", "0.##0", " 0.##0", "0.###0", " 0.###0",
// "0.####0", "###0", "     0   ", "    0   " and the other patterns made of "0", "#", "." and
// literal characters. Rounding is decimal, halves away from zero, on the number's
// 15-significant-digit form. "Medium Time" formats a date-time value's time of day as
// "hh:mm AM" / "hh:mm PM". A negative value that rounds to zero keeps no minus sign.
std::string formatNumber(double value, std::string_view pattern);
// A text value is formatted as the number parseLocaleNumber reads from it (its failures
// propagate).
std::string formatNumber(std::string_view text, std::string_view pattern);

// ---- Date-time values ----------------------------------------------------------------------

// Days since 30 December 1899; the fraction is the time of day. A time of day alone has the
// whole part zero.
using DateTime = double;

// A time of day from hours, minutes and seconds (no range check beyond what the caller does).
DateTime timeOfDay(int hours, int minutes, int seconds);

// The regional long time: hour without leading zero, two-digit minutes and seconds
// ("9:05:07", "17:45:00"). Only the time of day of the value is written.
std::string timeText(DateTime value);

// The regional date text "d/m/yyyy" of the value's date part.
std::string dateText(DateTime value);

// The regional text of a value as the application shows it by default: a time alone as
// timeText, a date alone as dateText, a date with a time as both separated by one blank.
std::string dateTimeText(DateTime value);

// Reads a time, a date, or a date and a time separated by blanks; blanks around are allowed.
// A time is H:MM or H:MM:SS, each part of one or two digits, optionally followed (with or
// without a blank) by AM or PM in either case: hours 0..23, or 1..12 with AM/PM (12:00 AM is
// midnight), minutes and seconds 0..59. A date is d/m/yyyy or d-m-yyyy (the same separator
// twice), day and month of one or two digits, a year of one or two digits (19xx from 30 up,
// else 20xx) or of three or four (100..9999); the date must exist (31/2/2000 is no date).
// Anything else is no date (nullopt).
std::optional<DateTime> parseDateTime(std::string_view text);

// The minute of the value's time of day, 0..59.
int minuteOf(DateTime value);

// ---- Arithmetic rules ----------------------------------------------------------------------

// The largest whole number not above x (Int(-2.5) == -3); stays a double.
double wholePart(double x);

// Rounding to an integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2);
// outside the type's range is an Overflow failure. NaN is an Overflow failure.
std::int16_t toInt16(double x);
std::int32_t toInt32(double x);

// a Mod b: both rounded to 32-bit integers first (halves to even), then the remainder with
// the sign of a. b rounding to 0 is a DivisionByZero failure.
double modulo(double a, double b);

// a / b; any divisor 0 is a DivisionByZero failure; an infinite result an Overflow failure.
double divide(double a, double b);

// a ^ b; a negative base with a non-whole exponent is an InvalidArgument failure; an infinite
// result an Overflow failure.
double power(double base, double exponent);

// Square root; a negative argument is an InvalidArgument failure.
double squareRoot(double x);

// pi as 4 * atan(1).
double pi();

// ---- Numbers meeting texts -----------------------------------------------------------------

// A value that is either a number or a text, as a typed answer stored beside numbers.
using Variant = std::variant<double, std::string>;

// The number a value stands for in arithmetic: a text is read with parseLocaleNumber (its
// failure is the step's failure).
double arithmeticValue(const Variant& value);

// Three-way comparison of two values neither of which is a constant of the program: two
// numbers numerically, two texts character by character by code, and a number against a
// text without conversion: the number is always the smaller. Returns <0, 0 or >0.
int compareValues(const Variant& a, const Variant& b);

// A value compared with a number constant of the program: a text is read with
// parseLocaleNumber (a text that cannot be read is a failure) and compared numerically.
int compareWithNumberConstant(const Variant& value, double constant);

// ---- Text pieces (1-based, counting characters) --------------------------------------------

std::string mid(std::string_view text, int start, int length);
std::string mid(std::string_view text, int start);  // to the end
std::string left(std::string_view text, int count);
std::string right(std::string_view text, int count);
int length(std::string_view text);  // characters

}  // namespace tabulon
