/*
 * Builds compact JSON into one string, in the order of the calls. open and close push and pop one
 * "nothing written yet" flag per container, and key sets keyed_. separate(), called before every
 * key and value but not before a closing bracket, reads both to decide whether a comma goes first.
 * Numbers, null and booleans go out through raw as ready tokens; keys and texts go through string,
 * which quotes and escapes them.
 */
#include "driver/json_writer.h"

#include <QByteArray>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace tabulon {

JsonWriter& JsonWriter::open(char bracket)
{
    separate();
    out_ += bracket;
    empty_.push_back(1);
    return *this;
}

JsonWriter& JsonWriter::close(char bracket)
{
    out_ += bracket;
    empty_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    separate();
    string(name);
    out_ += ':';
    keyed_ = true;
    return *this;
}

// Whole numbers use fixed notation so every digit is written (1e20 becomes 100000000000000000000,
// never 1e+20); other numbers take to_chars' shortest round-trip form.
JsonWriter& JsonWriter::value(double d)
{
    if (!std::isfinite(d))
        return raw("null");  // JSON has no infinities
    // The largest double has 309 digits before the point.
    char buffer[330];
    // NaN and the infinities returned earlier, so trunc is only compared on finite values here.
    const bool whole = d == std::trunc(d);
    const auto result = whole
        ? std::to_chars(buffer, buffer + sizeof buffer, d == 0 ? 0.0 : d, std::chars_format::fixed)
        : std::to_chars(buffer, buffer + sizeof buffer, d);
    return raw({buffer, std::size_t(result.ptr - buffer)});
}

JsonWriter& JsonWriter::value(std::string_view text)
{
    separate();
    string(text);
    return *this;
}

JsonWriter& JsonWriter::value(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return value(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

JsonWriter& JsonWriter::raw(std::string_view token)
{
    separate();
    out_ += token;
    return *this;
}

void JsonWriter::separate()
{
    // exchange both reads and clears keyed_, so only the value right after a key skips the comma.
    // At the top level there is no flag and never a comma.
    if (std::exchange(keyed_, false) || empty_.empty())
        return;
    // The flag is cleared on the first element, so in [1,2] only the 2 gets a comma.
    if (!std::exchange(empty_.back(), 0))
        out_ += ',';
}

void JsonWriter::string(std::string_view text)
{
    out_ += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (c < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04X", unsigned(c));
                out_ += escape;
            } else {
                out_ += ch;
            }
        }
    }
    out_ += '"';
}

}  // namespace tabulon
