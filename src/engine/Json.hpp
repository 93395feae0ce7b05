// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// JSON for save files, designer data and dumps, on nlohmann/json. What we add to it: member order
// kept (ordered_json, so saved files diff cleanly), floats written so they read back bit for bit, and a
// parser that bounds its work while it reads, for files from disk that may be corrupt or hostile.
namespace engine::json {

using Value = nlohmann::ordered_json;

// The member under `key`, or nullptr when there is none or `object` is not an object.
const Value* Find(const Value& object, std::string_view key);

struct Limits {
    std::size_t maxBytes = 16 * 1024 * 1024;
    // A scalar at the top is depth 0, "[]" is depth 1.
    int maxDepth = 64;
    // Every value counts, containers included.
    std::size_t maxElements = 1'000'000;
};

// Parses exactly one JSON text (RFC 8259) with optional surrounding whitespace; a leading UTF-8
// byte-order mark is skipped. The limits are enforced while parsing, which never recurses, so a
// deeply nested or huge text stops early at small cost. On failure returns std::nullopt and, if error
// is non-null, says what went wrong: "offset N: ..." for a syntax error, N being a byte offset into
// text, or the limit that was passed.
// A member name that repeats within one object keeps the last value; `repeated`, if non-null, counts
// such repeats and `firstRepeated` names the first.
struct Repeats {
    std::size_t count = 0;
    std::string firstRepeated;
};
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr, const Limits& limits = {},
                           Repeats* repeated = nullptr);

// A number as our files write it: a whole double as an integer ("3", not "3.0", -0 kept as a float),
// FloatNumber a float as the shortest double that reads back as it (a float given to Number is written
// at its full double expansion), and NaN or an infinity as 0 (JSON has no text
// for them, and a null where a number belongs would cost the member its value; a non-finite value in
// game state is already a bug upstream).
Value Number(double v);
Value FloatNumber(float v);

// Compact text: no whitespace, UTF-8 out (invalid UTF-8 in a string comes out as U+FFFD), members in
// their order.
std::string Write(const Value& v);

// Builds a value front to back, for code that writes a document as a sequence of members. Misuse (a
// value without a Key() inside an object, unbalanced End*) is a programming error and asserts.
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
    // As FloatNumber() and Number() write them.
    void Float(float v);
    void Double(double v);
    // Any scalar as it is (an unsigned integer past int64, a value read from elsewhere).
    void Scalar(Value v);

    // Only a complete JSON text once every Begin* has been matched by its End*.
    std::string str() const { return Write(root_); }
    // The document built; the writer is empty afterwards.
    Value Take();

  private:
    Value& Place(Value v);

    Value root_;
    std::vector<Value*> open_;
    std::string key_;
    bool keyPending_ = false;
};

}  // namespace engine::json
