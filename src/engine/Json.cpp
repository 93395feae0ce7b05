// SPDX-License-Identifier: MIT
#include "engine/Json.hpp"

#include <cassert>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/NumberText.hpp"

namespace engine::json {

// Turns JSON text into a value tree and back, and builds such trees step by step. Parse checks the
// byte size, then lets the nlohmann SAX parser call BoundedBuilder, which applies the depth and
// count limits and hands accepted events to a Writer. Every value a Writer stores goes through
// Place, which puts it at the root or in the innermost open container. A handler that returns
// false ends the parse, and its message reaches the caller through error().
const Value* Find(const Value& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (const auto& [name, member] : object.items()) {
        if (name == key) return &member;
    }
    return nullptr;
}

namespace {

// Builds the value from the parser's events and stops the parse the moment a limit is passed: nothing
// deeper or larger than allowed is ever held, and the parser itself keeps its nesting on the heap.
class BoundedBuilder {
  public:
    BoundedBuilder(const Limits& limits, Repeats* repeated) : limits_(limits), repeated_(repeated) {}

    bool null() { return Scalar(nullptr); }
    bool boolean(bool v) { return Scalar(v); }
    bool number_integer(Value::number_integer_t v) { return Scalar(v); }
    bool number_unsigned(Value::number_unsigned_t v) { return Scalar(v); }
    bool number_float(Value::number_float_t v, const Value::string_t&) { return Scalar(v); }
    bool string(Value::string_t& v) { return Scalar(std::move(v)); }
    bool binary(Value::binary_t&) { return Fail("binary values are not JSON"); }
    // The name set is pushed before Open can refuse the object; a refusal ends the parse, so the
    // missing pop does no harm.
    bool start_object(std::size_t) {
        if (repeated_ != nullptr) names_.emplace_back();
        return Open(true);
    }
    bool key(Value::string_t& k) {
        // The count rises only when insert finds the name already there, and the old count of 0
        // marks the first repeat: {"a":1,"a":2,"a":3} counts 2 and names "a". The count is added
        // to, not reset, so pass a fresh Repeats for each parse.
        if (repeated_ != nullptr && !names_.empty() && !names_.back().insert(k).second &&
            repeated_->count++ == 0) {
            repeated_->firstRepeated = k;
        }
        out_.Key(k);
        return true;
    }
    bool end_object() {
        if (repeated_ != nullptr) names_.pop_back();
        return Close(true);
    }
    bool start_array(std::size_t) { return Open(false); }
    bool end_array() { return Close(false); }
    bool parse_error(std::size_t position, const std::string&, const Value::exception& e) {
        // The library counts the byte it stopped on; its message carries the token and expectation,
        // after an exception tag and a line and column that mean nothing to a reader of our message.
        std::string what = e.what();
        if (what.rfind("[json.exception.", 0) == 0) what.erase(0, what.find("] ") + 2);
        // Number overflow errors lack this prefix and lose only the tag above.
        if (what.rfind("parse error", 0) == 0) what.erase(0, what.find(": ") + 2);
        error_ = "offset " + std::to_string(position == 0 ? 0 : position - 1) + ": " + what;
        return false;
    }

    Value Take() { return out_.Take(); }
    const std::string& error() const { return error_; }

  private:
    bool Count() {
        // Exactly maxElements values pass; the next one fails before it is stored. Member names
        // are not counted.
        if (++elements_ > limits_.maxElements)
            return Fail("more values than the limit of " + std::to_string(limits_.maxElements));
        return true;
    }

    bool Scalar(Value v) {
        if (!Count()) return false;
        out_.Scalar(std::move(v));
        return true;
    }

    bool Open(bool object) {
        // With maxDepth 64 the 64th nested container opens and the 65th is refused. Scalars skip
        // this test, since they add no depth.
        if (depth_ + 1 > limits_.maxDepth)
            return Fail("nesting deeper than the limit of " + std::to_string(limits_.maxDepth));
        if (!Count()) return false;
        ++depth_;
        object ? out_.BeginObject() : out_.BeginArray();
        return true;
    }

    bool Close(bool object) {
        --depth_;
        object ? out_.EndObject() : out_.EndArray();
        return true;
    }

    bool Fail(std::string what) {
        error_ = std::move(what);
        return false;
    }

    // Held by reference, so the limits must outlive the builder; in Parse even the default
    // argument lasts until the call returns.
    const Limits& limits_;
    Repeats* repeated_;
    // The member names of each open object, while repeats are counted.
    std::vector<std::unordered_set<std::string>> names_;
    Writer out_;
    int depth_ = 0;
    std::size_t elements_ = 0;
    std::string error_;
};

}  // namespace

std::optional<Value> Parse(std::string_view text, std::string* error, const Limits& limits,
                           Repeats* repeated) {
    if (text.size() > limits.maxBytes) {
        if (error != nullptr)
            *error = "the text is larger than the limit of " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    BoundedBuilder builder(limits, repeated);
    // The library's default strict mode also rejects anything but whitespace after the value.
    if (!Value::sax_parse(text.begin(), text.end(), &builder)) {
        if (error != nullptr) *error = builder.error();
        return std::nullopt;
    }
    return builder.Take();
}

Value Number(double v) {
    if (!std::isfinite(v)) v = 0.0;
    // Past 2^53 a double no longer says exactly which integer it is.
    constexpr double kExactIntegers = 9007199254740992.0;
    // So 3.0 becomes the integer 3, while 0.5 and -0.0 stay doubles. The range test also keeps the
    // cast to int64 defined.
    if (std::trunc(v) == v && std::abs(v) < kExactIntegers && !(v == 0.0 && std::signbit(v))) {
        return static_cast<std::int64_t>(v);
    }
    return v;
}

Value FloatNumber(float v) {
    // 0.1f is stored as 0.1, not as its exact expansion 0.10000000149011612.
    return Number(std::isfinite(v) ? FloatAsShortDouble(v) : 0.0);
}

std::string Write(const Value& v) {
    return v.dump(-1, ' ', false, Value::error_handler_t::replace);
}

void Writer::BeginObject() {
    // The address must be that of the stored value Place returns, because later members are added
    // through it.
    open_.push_back(&Place(Value::object()));
}

void Writer::EndObject() {
    assert(!open_.empty() && open_.back()->is_object() && !keyPending_ && "EndObject() does not match");
    open_.pop_back();
}

void Writer::BeginArray() {
    open_.push_back(&Place(Value::array()));
}

void Writer::EndArray() {
    assert(!open_.empty() && open_.back()->is_array() && "EndArray() does not match");
    open_.pop_back();
}

void Writer::Key(std::string_view key) {
    assert(!open_.empty() && open_.back()->is_object() && !keyPending_ && "Key() belongs inside an object");
    key_ = key;
    keyPending_ = true;
}

void Writer::Int(std::int64_t v) {
    Place(v);
}

void Writer::Bool(bool v) {
    Place(v);
}

void Writer::Null() {
    Place(nullptr);
}

void Writer::String(std::string_view s) {
    Place(std::string(s));
}

void Writer::Float(float v) {
    Place(FloatNumber(v));
}

void Writer::Double(double v) {
    Place(Number(v));
}

void Writer::Scalar(Value v) {
    Place(std::move(v));
}

Value Writer::Take() {
    assert(open_.empty() && "Take() before every Begin*() was ended");
    return std::move(root_);
}

// The pointers in open_ stay valid because only the innermost container grows: an array or object
// that moves its elements has no open child at that moment.
Value& Writer::Place(Value v) {
    // With nothing open, a second top-level value replaces the first.
    if (open_.empty()) return root_ = std::move(v);
    Value& parent = *open_.back();
    if (parent.is_array()) {
        parent.push_back(std::move(v));
        return parent.back();
    }
    assert(keyPending_ && "a value inside an object needs a Key() first");
    keyPending_ = false;
    // A repeated key keeps its first place and takes the last value.
    Value& slot = parent[key_];
    slot = std::move(v);
    return slot;
}

}  // namespace engine::json
