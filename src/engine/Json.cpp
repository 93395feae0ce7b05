#include "engine/Json.hpp"

#include <cassert>
#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>

namespace engine::json {

double Value::asDouble() const {
    if (isInteger()) return static_cast<double>(asInt64());
    return std::get<double>(data_);
}

const Value* Value::find(std::string_view key) const {
    if (!isObject()) return nullptr;
    for (const Member& member : asObject()) {
        if (member.first == key) return &member.second;
    }
    return nullptr;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of the well-formed UTF-8 sequence at the start of s, or 0 if it is not one. Follows the
// Unicode table of well-formed byte sequences, so overlong forms, encoded surrogates and code points
// past U+10FFFF are all refused.
std::size_t Utf8SequenceLength(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t length = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondMin = 0xA0;
        if (lead == 0xED) secondMax = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondMin = 0x90;
        if (lead == 0xF4) secondMax = 0x8F;
    } else {
        return 0;
    }
    if (s.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(s[i]);
        const unsigned char min = i == 1 ? secondMin : 0x80;
        const unsigned char max = i == 1 ? secondMax : 0xBF;
        if (byte < min || byte > max) return 0;
    }
    return length;
}

void AppendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

class Parser {
  public:
    Parser(std::string_view text, const Limits& limits) : text_(text), limits_(limits) {}

    std::optional<Value> Run(std::string* error) {
        Value root;
        if (ParseDocument(root)) return root;
        if (error != nullptr) *error = std::move(error_);
        return std::nullopt;
    }

  private:
    bool ParseDocument(Value& root) {
        if (text_.size() > limits_.maxBytes) {
            return Fail(limits_.maxBytes,
                        "input is larger than the limit of " + std::to_string(limits_.maxBytes) + " bytes");
        }
        if (text_.starts_with(kByteOrderMark)) pos_ = kByteOrderMark.size();
        SkipWhitespace();
        if (!ParseValue(root, 0)) return false;
        SkipWhitespace();
        if (!AtEnd()) return Fail(pos_, "unexpected characters after the value");
        return true;
    }

    bool ParseValue(Value& out, int depth) {
        if (++elements_ > limits_.maxElements) {
            return Fail(pos_, "more values than the limit of " + std::to_string(limits_.maxElements));
        }
        if (AtEnd()) return Fail(pos_, "unexpected end of input, expected a value");
        switch (text_[pos_]) {
            case '{':
                return ParseObject(out, depth + 1);
            case '[':
                return ParseArray(out, depth + 1);
            case '"': {
                std::string s;
                if (!ParseString(s)) return false;
                out = Value(std::move(s));
                return true;
            }
            case 't':
                return ParseLiteral("true", Value(true), out);
            case 'f':
                return ParseLiteral("false", Value(false), out);
            case 'n':
                return ParseLiteral("null", Value(), out);
            default:
                if (text_[pos_] == '-' || IsDigit(text_[pos_])) return ParseNumber(out);
                return Fail(pos_, "expected a value");
        }
    }

    bool ParseArray(Value& out, int depth) {
        if (!CheckDepth(depth)) return false;
        ++pos_;
        Array items;
        SkipWhitespace();
        if (Consume(']')) {
            out = Value(std::move(items));
            return true;
        }
        while (true) {
            SkipWhitespace();
            if (!ParseValue(items.emplace_back(), depth)) return false;
            SkipWhitespace();
            if (Consume(']')) break;
            if (!Consume(',')) return FailExpected("',' or ']'");
        }
        out = Value(std::move(items));
        return true;
    }

    bool ParseObject(Value& out, int depth) {
        if (!CheckDepth(depth)) return false;
        ++pos_;
        Object members;
        SkipWhitespace();
        if (Consume('}')) {
            out = Value(std::move(members));
            return true;
        }
        while (true) {
            SkipWhitespace();
            if (AtEnd() || text_[pos_] != '"') return FailExpected("a string key");
            Member& member = members.emplace_back();
            if (!ParseString(member.first)) return false;
            SkipWhitespace();
            if (!Consume(':')) return FailExpected("':'");
            SkipWhitespace();
            if (!ParseValue(member.second, depth)) return false;
            SkipWhitespace();
            if (Consume('}')) break;
            if (!Consume(',')) return FailExpected("',' or '}'");
        }
        out = Value(std::move(members));
        return true;
    }

    bool ParseLiteral(std::string_view word, Value value, Value& out) {
        if (text_.substr(pos_, word.size()) != word) {
            return Fail(pos_, "invalid literal, expected '" + std::string(word) + "'");
        }
        pos_ += word.size();
        out = std::move(value);
        return true;
    }

    bool ParseNumber(Value& out) {
        const std::size_t start = pos_;
        Consume('-');
        if (AtEnd() || !IsDigit(text_[pos_])) return Fail(start, "invalid number");
        if (Consume('0')) {
            if (!AtEnd() && IsDigit(text_[pos_])) return Fail(start, "leading zeros are not allowed");
        } else {
            SkipDigits();
        }
        bool integral = true;
        if (Consume('.')) {
            integral = false;
            if (AtEnd() || !IsDigit(text_[pos_])) return FailExpected("a digit after '.'");
            SkipDigits();
        }
        if (Consume('e') || Consume('E')) {
            integral = false;
            if (!Consume('+')) Consume('-');
            if (AtEnd() || !IsDigit(text_[pos_])) return FailExpected("a digit in the exponent");
            SkipDigits();
        }

        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        if (integral) {
            std::int64_t i = 0;
            if (std::from_chars(first, last, i).ec == std::errc{}) {
                // There is no integer -0; keeping it as a double preserves the sign a writer meant.
                if (i == 0 && *first == '-') {
                    out = Value(-0.0);
                } else {
                    out = Value(i);
                }
                return true;
            }
            // Too big for int64: fall through and keep it approximately, as a double.
        }
        // from_chars rather than strtod: it ignores the process locale, whose decimal separator may not be
        // '.'.
        double d = 0.0;
        if (std::from_chars(first, last, d).ec != std::errc{}) {
            return Fail(start, "number out of range for a double");
        }
        out = Value(d);
        return true;
    }

    bool ParseString(std::string& out) {
        const std::size_t open = pos_;
        ++pos_;
        while (true) {
            const std::size_t runStart = pos_;
            while (!AtEnd()) {
                const auto c = static_cast<unsigned char>(text_[pos_]);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++pos_;
            }
            out.append(text_.substr(runStart, pos_ - runStart));
            if (AtEnd()) return Fail(open, "unterminated string");

            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c == '\\') {
                if (!ParseEscape(out)) return false;
            } else if (c < 0x20) {
                return Fail(pos_, "control character in string, it must be escaped");
            } else {
                const std::size_t length = Utf8SequenceLength(text_.substr(pos_));
                if (length == 0) return Fail(pos_, "invalid UTF-8 in string");
                out.append(text_.substr(pos_, length));
                pos_ += length;
            }
        }
    }

    bool ParseEscape(std::string& out) {
        const std::size_t backslash = pos_;
        ++pos_;
        if (AtEnd()) return Fail(backslash, "unterminated string");
        const char c = text_[pos_++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out.push_back(c);
                return true;
            case 'b':
                out.push_back('\b');
                return true;
            case 'f':
                out.push_back('\f');
                return true;
            case 'n':
                out.push_back('\n');
                return true;
            case 'r':
                out.push_back('\r');
                return true;
            case 't':
                out.push_back('\t');
                return true;
            case 'u':
                return ParseUnicodeEscape(backslash, out);
            default:
                return Fail(backslash, "invalid escape sequence");
        }
    }

    // pos_ is just past "\u". A UTF-16 surrogate only means something as a high/low pair; alone it
    // has no UTF-8 encoding, so it is refused rather than mangled.
    bool ParseUnicodeEscape(std::size_t backslash, std::string& out) {
        std::uint32_t codePoint = 0;
        if (!ParseHex4(codePoint)) return false;
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) return Fail(backslash, "unpaired UTF-16 surrogate");
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            if (text_.substr(pos_, 2) != "\\u") return Fail(backslash, "unpaired UTF-16 surrogate");
            pos_ += 2;
            std::uint32_t low = 0;
            if (!ParseHex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail(backslash, "unpaired UTF-16 surrogate");
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, codePoint);
        return true;
    }

    bool ParseHex4(std::uint32_t& out) {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = AtEnd() ? -1 : HexDigitValue(text_[pos_]);
            if (digit < 0) return FailExpected("four hex digits after \\u");
            out = out * 16 + static_cast<std::uint32_t>(digit);
            ++pos_;
        }
        return true;
    }

    bool CheckDepth(int depth) {
        if (depth <= limits_.maxDepth) return true;
        return Fail(pos_, "nesting deeper than the limit of " + std::to_string(limits_.maxDepth));
    }

    bool AtEnd() const { return pos_ >= text_.size(); }

    bool Consume(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    void SkipDigits() {
        while (!AtEnd() && IsDigit(text_[pos_])) ++pos_;
    }

    void SkipWhitespace() {
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
            ++pos_;
        }
    }

    bool Fail(std::size_t offset, const std::string& message) {
        error_ = "offset " + std::to_string(offset) + ": " + message;
        return false;
    }

    bool FailExpected(const std::string& what) {
        return Fail(pos_, (AtEnd() ? "unexpected end of input, expected " : "expected ") + what);
    }

    std::string_view text_;
    const Limits& limits_;
    std::size_t pos_ = 0;
    std::size_t elements_ = 0;
    std::string error_;
};

void WriteValue(Writer& writer, const Value& value) {
    switch (value.type()) {
        case Value::Type::Null:
            writer.Null();
            break;
        case Value::Type::Bool:
            writer.Bool(value.asBool());
            break;
        case Value::Type::Integer:
            writer.Int(value.asInt64());
            break;
        case Value::Type::Number:
            writer.Double(value.asDouble());
            break;
        case Value::Type::String:
            writer.String(value.asString());
            break;
        case Value::Type::Array:
            writer.BeginArray();
            for (const Value& item : value.asArray()) WriteValue(writer, item);
            writer.EndArray();
            break;
        case Value::Type::Object:
            writer.BeginObject();
            for (const auto& [key, member] : value.asObject()) {
                writer.Key(key);
                WriteValue(writer, member);
            }
            writer.EndObject();
            break;
    }
}

}  // namespace

std::optional<Value> Parse(std::string_view text, std::string* error, const Limits& limits) {
    return Parser(text, limits).Run(error);
}

void Writer::BeginObject() {
    BeginValue();
    out_.push_back('{');
    scopes_.push_back({.isObject = true});
}

void Writer::EndObject() {
    EndScope(true, '}');
}

void Writer::BeginArray() {
    BeginValue();
    out_.push_back('[');
    scopes_.push_back({.isObject = false});
}

void Writer::EndArray() {
    EndScope(false, ']');
}

void Writer::Key(std::string_view key) {
    assert(!scopes_.empty() && scopes_.back().isObject && "Key() is only valid directly inside an object");
    Scope& scope = scopes_.back();
    assert(!scope.keyPending && "Key() twice in a row, the first key has no value");
    if (!scope.empty) out_.push_back(',');
    scope.empty = false;
    scope.keyPending = true;
    AppendQuoted(key);
    out_.push_back(':');
}

void Writer::Int(std::int64_t v) {
    BeginValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out_.append(buffer, result.ptr);
}

void Writer::Bool(bool v) {
    BeginValue();
    out_ += v ? "true" : "false";
}

void Writer::Null() {
    BeginValue();
    out_ += "null";
}

void Writer::String(std::string_view s) {
    BeginValue();
    AppendQuoted(s);
}

void Writer::Float(float v) {
    BeginValue();
    AppendShortest(v);
}

void Writer::Double(double v) {
    BeginValue();
    AppendShortest(v);
}

void Writer::BeginValue() {
    if (scopes_.empty()) {
        assert(!rootStarted_ && "a JSON text holds a single top-level value");
        rootStarted_ = true;
        return;
    }
    Scope& scope = scopes_.back();
    if (scope.isObject) {
        assert(scope.keyPending && "a value inside an object needs a Key() first");
        scope.keyPending = false;
    } else {
        if (!scope.empty) out_.push_back(',');
        scope.empty = false;
    }
}

void Writer::EndScope([[maybe_unused]] bool isObject, char close) {
    assert(!scopes_.empty() && scopes_.back().isObject == isObject &&
           "End*() does not match the open Begin*()");
    assert(!scopes_.back().keyPending && "object closed after a Key() without its value");
    scopes_.pop_back();
    out_.push_back(close);
}

void Writer::AppendQuoted(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_.push_back('"');
    for (const char c : s) {
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out_ += "\\u00";
                    out_.push_back(kHex[c >> 4]);
                    out_.push_back(kHex[c & 0xF]);
                } else {
                    out_.push_back(c);
                }
        }
    }
    out_.push_back('"');
}

template <typename T>
void Writer::AppendShortest(T v) {
    // JSON has no NaN or infinity, and writing one would make the whole file unreadable. A non-finite
    // value in game state is already a bug upstream; 0 keeps the save loadable instead of losing it.
    if (!std::isfinite(v)) {
        out_.push_back('0');
        return;
    }
    // Plain to_chars picks the shortest round-trip form, fixed or exponent, and its output ("1",
    // "0.1", "1e-10", "1e+20") is always valid JSON.
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    if constexpr (std::is_same_v<T, float>) {
        // Most readers, ours included, parse into a double and narrow that to float. The shortest float
        // text then rounds twice, which for one magnitude (7.038531e-26; checked over every float) lands
        // an ulp off. The exact double's shortest text reads back right both ways, so use it there.
        double reread = 0.0;
        std::from_chars(buffer, end, reread);
        if (static_cast<float>(reread) != v) {
            end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(v)).ptr;
        }
    }
    out_.append(buffer, end);
}

std::string Write(const Value& v) {
    Writer writer;
    WriteValue(writer, v);
    return writer.str();
}

}  // namespace engine::json
