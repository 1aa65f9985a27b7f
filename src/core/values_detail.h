// What the sources of the value conversions share among themselves (values.cpp,
// number_reading.cpp, number_text.cpp, date_values.cpp, text_pieces.cpp); no other code
// includes it.
#pragma once

#include <string>
#include <string_view>

#include "core/values.h"

namespace tabulon::values_detail {

[[noreturn]] inline void fail(FailureKind kind) { throw RuntimeFailure(kind); }

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

inline char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Equal but for the case of the ASCII letters.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// "Medium Time": 12-hour clock, two-digit hour and minutes, the seconds cut off: 05:34 PM.
std::string mediumTimeText(DateTime value);

}  // namespace tabulon::values_detail
