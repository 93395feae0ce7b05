#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// Small, exact JSON for save files, levels and settings. Exact means: what we write reads back bit for
// bit (integers as int64, floats via shortest round-trip text), and member order survives a round trip
// so saved files diff cleanly.
namespace engine::json {

class Value;
using Array = std::vector<Value>;
using Member = std::pair<std::string, Value>;
// A vector rather than a map: files keep the order they were written in, and our objects are small
// enough that a linear find() beats hashing.
using Object = std::vector<Member>;

class Value {
  public:
    // The order matches the alternatives of the variant below, so type() is just its index.
    enum class Type { Null, Bool, Integer, Number, String, Array, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(std::in_place_type<bool>, b) {}
    Value(int i) : data_(std::in_place_type<std::int64_t>, i) {}
    Value(std::int64_t i) : data_(std::in_place_type<std::int64_t>, i) {}
    Value(double d) : data_(std::in_place_type<double>, d) {}
    Value(const char* s) : data_(std::in_place_type<std::string>, s) {}
    Value(std::string_view s) : data_(std::in_place_type<std::string>, s) {}
    Value(std::string s) : data_(std::in_place_type<std::string>, std::move(s)) {}
    Value(Array a) : data_(std::in_place_type<Array>, std::move(a)) {}
    Value(Object o) : data_(std::in_place_type<Object>, std::move(o)) {}
    // Without this, any other pointer would silently convert to bool.
    Value(const void*) = delete;

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInteger() const { return type() == Type::Integer; }
    // Only Type::Number; a reader that wants "any number" should ask isNumeric().
    bool isNumber() const { return type() == Type::Number; }
    bool isNumeric() const { return isInteger() || isNumber(); }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Accessors throw std::bad_variant_access on a type mismatch, so a malformed file surfaces as an
    // exception at the load site instead of a silently defaulted field.
    bool asBool() const { return std::get<bool>(data_); }
    std::int64_t asInt64() const { return std::get<std::int64_t>(data_); }
    // Accepts Integer too: "1" in a file is as good a float as "1.0", and our writer emits the former.
    double asDouble() const;
    const std::string& asString() const { return std::get<std::string>(data_); }
    std::string& asString() { return std::get<std::string>(data_); }
    const Array& asArray() const { return std::get<Array>(data_); }
    Array& asArray() { return std::get<Array>(data_); }
    const Object& asObject() const { return std::get<Object>(data_); }
    Object& asObject() { return std::get<Object>(data_); }

    // First member with that key, or nullptr if there is none or this is not an object.
    const Value* find(std::string_view key) const;

    // Integer 1 and Number 1.0 compare unequal: equality is structural, types included.
    friend bool operator==(const Value&, const Value&) = default;

  private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> data_;
};

// Parsing is fed save files from disk, which may be corrupt or hostile; these bound the work and
// memory one Parse() call may spend.
struct Limits {
    std::size_t maxBytes = 16 * 1024 * 1024;
    // A scalar at the top is depth 0, "[]" is depth 1. Parsing recurses once per level, so this also
    // bounds stack use.
    int maxDepth = 64;
    // Every value counts, containers included.
    std::size_t maxElements = 1'000'000;
};

// Parses exactly one JSON text (RFC 8259) with optional surrounding whitespace; a leading UTF-8
// byte-order mark is skipped. Integers without fraction or exponent that fit int64 become Integer
// ("-0" becomes Number -0.0 to keep its sign), all other numbers become Number; numbers that overflow
// or underflow a double are rejected. Strings must be valid UTF-8; \u escapes, surrogate pairs
// included, are decoded to UTF-8.
// On failure returns std::nullopt and, if error is non-null, stores "offset N: what went wrong", N being
// a byte offset into text.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr, const Limits& limits = {});

// Compact writer: no whitespace, UTF-8 out, members in the order written, commas inserted automatically.
// Misuse (a value without a Key() inside an object, unbalanced End*, a second top-level value) is a
// programming error and asserts.
class Writer {
  public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);
    void Int(std::int64_t v);
    void Bool(bool v);
    void Null();
    void String(std::string_view s);
    // Shortest text that reads back as the same float (or double), so saves are exact and still readable.
    void Float(float v);
    void Double(double v);

    // Only a complete JSON text once every Begin* has been matched by its End*.
    const std::string& str() const { return out_; }

  private:
    struct Scope {
        bool isObject;
        bool empty = true;
        bool keyPending = false;
    };

    void BeginValue();
    void EndScope(bool isObject, char close);
    void AppendQuoted(std::string_view s);
    template <typename T>
    void AppendShortest(T v);

    std::string out_;
    std::vector<Scope> scopes_;
    bool rootStarted_ = false;
};

// Compact serialization; Number values go through Writer::Double.
std::string Write(const Value& v);

}  // namespace engine::json
