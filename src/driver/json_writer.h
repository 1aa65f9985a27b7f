// The JSON of tabulon-script's lines.
#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// Compact JSON written in the order of the calls, so objects keep the field order of the
// protocol. A whole number is written with all its digits (644, -100000, never 644.0 nor
// -1e+05, however large); any other number takes its shortest round-trip form (100.5,
// 1.5e-07). Strings are UTF-8 with the characters JSON requires escaped. It checks nothing:
// the caller opens and closes the containers in pairs and writes a key before each value of an
// object.
//
//   JsonWriter w;
//   w.open('{').field("screen", "Form1").field("visible", true).close('}');
//   w.text();  // {"screen":"Form1","visible":true}
class JsonWriter {
public:
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::nullptr_t) { return raw("null"); }
    JsonWriter& value(bool b) { return raw(b ? "true" : "false"); }
    JsonWriter& value(int n) { return value(double(n)); }
    JsonWriter& value(double d);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    JsonWriter& value(const QString& text);

    template <typename T> JsonWriter& field(std::string_view name, const T& v)
    {
        key(name);
        return value(v);
    }

    const std::string& text() const { return out_; }

private:
    JsonWriter& raw(std::string_view token);
    // A comma before every element of a container but its first; none right after a key.
    void separate();
    void string(std::string_view text);

    std::string out_;
    std::vector<char> empty_;  // per open container: nothing written into it yet
    bool keyed_ = false;  // a key was just written: its value follows without a comma
};

}  // namespace tabulon
