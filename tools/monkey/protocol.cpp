/*
 * Checks one printed line against the driver's protocol by a single recursive-descent pass over
 * the text. The pass builds nothing. All methods share one read position. value() looks at the
 * next character and hands off to object, array, string, literal or number, and object and array
 * call value() again with a deeper depth. The first failure is stored with its byte offset, and
 * every caller returns false at once, so run() reports only that first fault. run() returns empty
 * only when the text is one object followed by nothing but whitespace.
 */
#include "protocol.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace tabulon::monkey {

namespace {

// A strict reader of one JSON value (RFC 8259) that only checks; it builds nothing.
class Checker {
public:
    explicit Checker(std::string_view text) : s_(text) { }

    std::string run()
    {
        skipSpace();
        if (peek() != '{')
            return "not a JSON object";
        // peek() was '{' here, so value() goes to object() and the top object counts as depth 0.
        if (!value(0))
            return fault_;
        skipSpace();
        if (pos_ != s_.size())
            return "text after the object";
        return {};
    }

private:
    char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
    // Only the first message is kept, since callers return fail's false straight up and later
    // calls cannot overwrite it.
    bool fail(std::string what)
    {
        if (fault_.empty())
            fault_ = std::move(what) + " at byte " + std::to_string(pos_);
        return false;
    }
    void skipSpace()
    {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }
    bool literal(std::string_view word)
    {
        // substr clamps at the end of the text, so a cut-off "tru" compares unequal and fails
        // instead of reading past the end.
        if (s_.substr(pos_, word.size()) != word)
            return fail("bad literal");
        pos_ += word.size();
        return true;
    }

    bool value(int depth)
    {
        // Bounds the recursion. A value nested more than 64 levels inside the top object fails
        // before going deeper.
        if (depth > 64)
            return fail("nested too deep");
        skipSpace();
        switch (peek()) {
        case '{': return object(depth);
        case '[': return array(depth);
        case '"': return string();
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        // Anything else, including the '\0' that peek() gives at the end, goes to number(), which
        // rejects it as "not a value".
        default: return number();
        }
    }

    bool object(int depth)
    {
        // Steps over the '{' that the caller has already seen.
        ++pos_;
        skipSpace();
        if (peek() == '}') {
            ++pos_;
            return true;
        }
        for (;;) {
            skipSpace();
            // After a comma a key must follow, so a trailing comma such as {"a":1,} fails here.
            if (peek() != '"')
                return fail("a key is not a string");
            if (!string())
                return false;
            skipSpace();
            if (peek() != ':')
                return fail("no colon after a key");
            ++pos_;
            if (!value(depth + 1))
                return false;
            skipSpace();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() == '}') {
                ++pos_;
                return true;
            }
            return fail("no comma or brace in an object");
        }
    }

    bool array(int depth)
    {
        ++pos_;
        skipSpace();
        if (peek() == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            // A trailing comma such as [1,] makes value() see ']', which number() rejects.
            if (!value(depth + 1))
                return false;
            skipSpace();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() == ']') {
                ++pos_;
                return true;
            }
            return fail("no comma or bracket in an array");
        }
    }

    static bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    // A string: no raw control character, only JSON's escapes, valid UTF-8 (no overlong form,
    // no surrogate, nothing above U+10FFFF).
    bool string()
    {
        ++pos_;
        while (pos_ < s_.size()) {
            const auto c = static_cast<unsigned char>(s_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20)
                return fail("a raw control character in a string");
            if (c == '\\') {
                // A backslash as the last byte gives '\0', which falls through to "a bad escape".
                const char e = pos_ + 1 < s_.size() ? s_[pos_ + 1] : '\0';
                if (e == 'u') {
                    for (int i = 2; i < 6; ++i)
                        if (pos_ + i >= s_.size() || !isHex(s_[pos_ + i]))
                            return fail("a bad \\u escape");
                    pos_ += 6;
                } else if (std::string_view("\"\\/bfnrt").find(e) != std::string_view::npos && e != '\0') {
                    pos_ += 2;
                } else {
                    return fail("a bad escape");
                }
                continue;
            }
            if (c < 0x80) {
                ++pos_;
                continue;
            }
            // Decodes the lead byte. A stray continuation byte (0x80–0xBF) or a byte from 0xF8 up
            // matches no pattern and fails.
            int extra = 0;
            unsigned code = 0;
            if ((c & 0xE0) == 0xC0) {
                extra = 1;
                code = c & 0x1F;
            } else if ((c & 0xF0) == 0xE0) {
                extra = 2;
                code = c & 0x0F;
            } else if ((c & 0xF8) == 0xF0) {
                extra = 3;
                code = c & 0x07;
            } else {
                return fail("invalid UTF-8");
            }
            for (int i = 1; i <= extra; ++i) {
                // A sequence cut off by the end of the text reads 0 here, which fails the
                // continuation test.
                const auto cc = pos_ + i < s_.size() ? static_cast<unsigned char>(s_[pos_ + i]) : 0u;
                if ((cc & 0xC0) != 0x80)
                    return fail("invalid UTF-8");
                code = (code << 6) | (cc & 0x3F);
            }
            // kLeast holds the smallest code point each length may carry. For example, C0 80
            // decodes to 0, below 0x80, so it is overlong; ED A0 80 decodes to 0xD800, a
            // surrogate; F4 90 80 80 decodes to 0x110000, above the limit.
            static constexpr unsigned kLeast[] = {0, 0x80, 0x800, 0x10000};
            if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return fail("invalid UTF-8");
            pos_ += std::size_t(extra) + 1;
        }
        return fail("an unterminated string");
    }

    // A number in JSON's grammar; a whole one must be written as an integer.
    bool number()
    {
        const std::size_t begin = pos_;
        if (peek() == '-')
            ++pos_;
        // A leading zero takes only the '0'. In "012" the '1' is then left for the caller, which
        // fails with its comma message.
        if (peek() == '0') {
            ++pos_;
        } else if (peek() >= '1' && peek() <= '9') {
            while (peek() >= '0' && peek() <= '9')
                ++pos_;
        } else {
            return fail("not a value");
        }
        bool plainInteger = true;
        if (peek() == '.') {
            plainInteger = false;
            ++pos_;
            if (!(peek() >= '0' && peek() <= '9'))
                return fail("no digit after a decimal point");
            while (peek() >= '0' && peek() <= '9')
                ++pos_;
        }
        if (peek() == 'e' || peek() == 'E') {
            plainInteger = false;
            ++pos_;
            if (peek() == '+' || peek() == '-')
                ++pos_;
            if (!(peek() >= '0' && peek() <= '9'))
                return fail("no digit in an exponent");
            while (peek() >= '0' && peek() <= '9')
                ++pos_;
        }
        const std::string token(s_.substr(begin, pos_ - begin));
        // "0" passes and "-0" fails. Other integers pass whatever their size.
        if (plainInteger) {
            if (token == "-0")
                return fail("zero written as -0");
            return true;
        }
        // Any number with a fraction or exponent that still has a whole value fails: "644.0" and
        // "-1e+05" both parse to whole values. "1.5" passes, and so does "1e400", because strtod
        // gives infinity and isfinite() is false.
        const double v = std::strtod(token.c_str(), nullptr);
        if (std::isfinite(v) && v == std::trunc(v))
            return fail("the whole number " + token + " not written as an integer");
        return true;
    }

    // A view, not a copy. The text must outlive the Checker, which protocolFault ensures by using
    // it only within one call.
    std::string_view s_;
    std::size_t pos_ = 0;
    std::string fault_;
};

}  // namespace

std::string protocolFault(std::string_view line) { return Checker(line).run(); }

}  // namespace tabulon::monkey
