#include "IndentedJson.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <simdjson.h>

namespace {

using nlohmann::json;

class TWriter {
public:
    explicit TWriter(std::string& text) : text_(text) {}

    void Value(const json& value, std::size_t indent)
    {
        switch (value.type()) {
        case json::value_t::object: {
            const auto& object = value.get_ref<const json::object_t&>();
            if (object.empty()) {
                text_ += "{}";
                return;
            }
            text_ += "{\n";
            bool first = true;
            for (const auto& [key, member] : object) {
                if (!first)
                    text_ += ",\n";
                first = false;
                text_.append(indent + 2, ' ');
                String(key);
                text_ += ": ";
                Value(member, indent + 2);
            }
            text_ += '\n';
            text_.append(indent, ' ');
            text_ += '}';
            return;
        }
        case json::value_t::array: {
            const auto& array = value.get_ref<const json::array_t&>();
            if (array.empty()) {
                text_ += "[]";
                return;
            }
            text_ += "[\n";
            bool first = true;
            for (const json& element : array) {
                if (!first)
                    text_ += ",\n";
                first = false;
                text_.append(indent + 2, ' ');
                Value(element, indent + 2);
            }
            text_ += '\n';
            text_.append(indent, ' ');
            text_ += ']';
            return;
        }
        case json::value_t::string:
            String(value.get_ref<const std::string&>());
            return;
        case json::value_t::boolean:
            text_ += value.get<bool>() ? "true" : "false";
            return;
        case json::value_t::number_integer:
            text_ += std::to_string(value.get<json::number_integer_t>());
            return;
        case json::value_t::number_unsigned:
            text_ += std::to_string(value.get<json::number_unsigned_t>());
            return;
        case json::value_t::number_float:
            Float(value.get<double>());
            return;
        case json::value_t::null:
        case json::value_t::binary:
        case json::value_t::discarded:
            text_ += "null";
            return;
        }
    }

    // Whether every text was UTF-8, which the slow writer requires and otherwise raises.
    bool AllUtf8() const { return utf8_; }

    // UTF-8 as it stands, but for the quotation mark, the backslash and the control characters.
    void String(const std::string& s)
    {
        text_ += '"';
        const TScan scan = Scan(s);
        if (scan.Escapes)
            Escaped(s);
        else
            text_ += s;
        text_ += '"';
        if (scan.High)
            utf8_ = utf8_ && simdjson::validate_utf8(s);
    }

    void Float(double number)
    {
        if (!std::isfinite(number)) {
            text_ += "null";
            return;
        }
        char digits[64];
        text_.append(digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, number));
    }

private:
    struct TScan {
        bool Escapes = false;  // a quotation mark, a backslash or a control character
        bool High = false;     // a byte of a character beyond ASCII
    };

    // Eight bytes at a time: texts rarely need an escape, and most are written whole.
    static TScan Scan(const std::string& s)
    {
        constexpr std::uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;
        const auto zeroByte = [](std::uint64_t x) { return (x - Ones) & ~x & Highs; };
        std::uint64_t escapes = 0, high = 0;
        std::size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            std::uint64_t word;
            std::memcpy(&word, s.data() + i, 8);
            high |= word;
            // A byte below 0x20 is the one that turns zero under the mask of its top three bits.
            escapes |= zeroByte(word ^ (Ones * '"')) | zeroByte(word ^ (Ones * '\\')) | zeroByte(word & (Ones * 0xE0));
        }
        bool escape = escapes != 0;
        for (; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            high |= c;
            escape = escape || c < 0x20 || c == '"' || c == '\\';
        }
        return {escape, (high & Highs) != 0};
    }

    void Escaped(const std::string& s)
    {
        for (const char byte : s) {
            switch (byte) {
            case '"': text_ += "\\\""; break;
            case '\\': text_ += "\\\\"; break;
            case '\b': text_ += "\\b"; break;
            case '\t': text_ += "\\t"; break;
            case '\n': text_ += "\\n"; break;
            case '\f': text_ += "\\f"; break;
            case '\r': text_ += "\\r"; break;
            default:
                if (static_cast<unsigned char>(byte) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(byte));
                    text_ += escaped;
                } else {
                    text_ += byte;
                }
            }
        }
    }

    std::string& text_;
    bool utf8_ = true;
};

} // namespace

void AppendIndentedJson(std::string& text, const json& document)
{
    const std::size_t start = text.size();
    TWriter writer(text);
    writer.Value(document, 0);
    if (!writer.AllUtf8()) {
        text.resize(start);
        text += document.dump(2);
    }
}
