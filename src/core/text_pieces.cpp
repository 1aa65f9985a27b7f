// Pieces of texts by characters: Mid, Left, Right and Len (values.h). Texts are UTF-8; a
// character is counted whole.
#include "core/values.h"

#include "core/values_detail.h"

namespace tabulon {

using namespace values_detail;

namespace {

// The byte offset reached after skipping `count` characters of a UTF-8 text from byte `from`,
// or the end of the text. A character is one byte and the continuation bytes (10xxxxxx) after
// it, so broken UTF-8 still counts every byte somewhere.
std::size_t skipCharacters(std::string_view text, std::size_t from, long long count)
{
    std::size_t pos = from;
    for (; count > 0 && pos < text.size(); --count) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) {
            ++pos;
        }
    }
    return pos;
}

void requireNonNegative(long long count)
{
    if (count < 0) {
        fail(FailureKind::InvalidArgument);
    }
}

}  // namespace

std::string mid(std::string_view text, int start, int length)
{
    if (start < 1) {
        fail(FailureKind::InvalidArgument);
    }
    requireNonNegative(length);
    const std::size_t begin = skipCharacters(text, 0, start - 1LL);
    const std::size_t end = skipCharacters(text, begin, length);
    return std::string(text.substr(begin, end - begin));
}

std::string mid(std::string_view text, int start)
{
    if (start < 1) {
        fail(FailureKind::InvalidArgument);
    }
    return std::string(text.substr(skipCharacters(text, 0, start - 1LL)));
}

std::string left(std::string_view text, int count)
{
    requireNonNegative(count);
    return std::string(text.substr(0, skipCharacters(text, 0, count)));
}

std::string right(std::string_view text, int count)
{
    requireNonNegative(count);
    const long long skipped = static_cast<long long>(length(text)) - count;
    return std::string(text.substr(skipped > 0 ? skipCharacters(text, 0, skipped) : 0));
}

int length(std::string_view text)
{
    int characters = 0;
    for (std::size_t pos = 0; pos < text.size(); pos = skipCharacters(text, pos, 1)) {
        ++characters;
    }
    return characters;
}

}  // namespace tabulon
