#include "engine/Json.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::json {
namespace {

using namespace std::string_literals;

Value ParseOrFail(std::string_view text) {
    std::string error;
    std::optional<Value> value = Parse(text, &error);
    EXPECT_TRUE(value.has_value()) << "input: " << text << "\nerror: " << error;
    return value.value_or(Value());
}

TEST(JsonValue, ConstructorsPickTheMatchingType) {
    struct Case {
        Value value;
        Value::Type type;
    };
    const std::vector<Case> cases = {
        {Value(), Value::Type::Null},
        {Value(nullptr), Value::Type::Null},
        {Value(false), Value::Type::Bool},
        {Value(7), Value::Type::Integer},
        {Value(std::int64_t{1} << 40), Value::Type::Integer},
        {Value(1.5), Value::Type::Number},
        {Value(1.5f), Value::Type::Number},
        {Value("text"), Value::Type::String},
        {Value(std::string_view("view")), Value::Type::String},
        {Value("owned"s), Value::Type::String},
        {Value(Array{1, "two"}), Value::Type::Array},
        {Value(Object{{"k", 1}}), Value::Type::Object},
    };
    for (const Case& c : cases) {
        const Value& v = c.value;
        EXPECT_EQ(v.type(), c.type);
        const std::vector<bool> predicates = {v.isNull(),   v.isBool(),  v.isInteger(), v.isNumber(),
                                              v.isString(), v.isArray(), v.isObject()};
        for (std::size_t i = 0; i < predicates.size(); ++i) {
            EXPECT_EQ(predicates[i], i == static_cast<std::size_t>(c.type)) << "predicate " << i;
        }
        EXPECT_EQ(v.isNumeric(), v.isInteger() || v.isNumber());
    }
}

TEST(JsonValue, AccessorsConvertIntegerToDoubleButOtherwiseThrowOnMismatch) {
    EXPECT_EQ(Value(-3).asDouble(), -3.0);
    EXPECT_EQ(Value(std::numeric_limits<std::int64_t>::min()).asInt64(),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(static_cast<void>(Value(1.0).asInt64()), std::bad_variant_access);
    EXPECT_THROW(static_cast<void>(Value(1).asString()), std::bad_variant_access);
    EXPECT_THROW(static_cast<void>(Value("1").asDouble()), std::bad_variant_access);
    EXPECT_THROW(static_cast<void>(Value().asBool()), std::bad_variant_access);

    Value doc(Object{});
    doc.asObject().emplace_back("list", Array{});
    doc.asObject().back().second.asArray().push_back(Value(true));
    doc.asObject().back().second.asArray().back() = Value("changed");
    EXPECT_EQ(Write(doc), R"({"list":["changed"]})");
}

TEST(JsonValue, FindReturnsFirstMemberWithKey) {
    const Value doc = ParseOrFail(R"({"a":1,"b":{"c":"deep"},"a":2,"k\u00e9":3})");
    ASSERT_NE(doc.find("a"), nullptr);
    EXPECT_EQ(*doc.find("a"), Value(1));
    ASSERT_NE(doc.find("b"), nullptr);
    ASSERT_NE(doc.find("b")->find("c"), nullptr);
    EXPECT_EQ(doc.find("b")->find("c")->asString(), "deep");
    ASSERT_NE(doc.find("k\xC3\xA9"), nullptr);
    EXPECT_EQ(doc.find("k\xC3\xA9")->asInt64(), 3);
    EXPECT_EQ(doc.find("c"), nullptr);
    EXPECT_EQ(doc.find(""), nullptr);
    EXPECT_EQ(ParseOrFail(R"(["a"])").find("a"), nullptr);
    EXPECT_EQ(Value("a").find("a"), nullptr);
}

TEST(JsonRoundTrip, CompactTextIsReproducedExactlyIncludingMemberOrder) {
    const std::vector<std::string> texts = {
        R"({"zeta":1,"alpha":[true,false,null],"mid":{"k":"v","b":-2,"a":{}}})",
        R"([0.1,-0.25,1e+300,5e-324,-0,"x",[],[[{}]]])",
        R"({"dup":1,"dup":2})",
        R"("\"\\\n\u0001)"
        "\xC3\xA9\"",
        "-9223372036854775808",
        "9223372036854775807",
        "null",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(Write(ParseOrFail(text)), text);
    }
}

TEST(JsonRoundTrip, WhitespaceIsDroppedOnRewrite) {
    EXPECT_EQ(Write(ParseOrFail(" {\r\n\t\"b\" : [ 1 , 2 ] ,\n  \"a\" : null } \n")),
              R"({"b":[1,2],"a":null})");
}

TEST(JsonRoundTrip, BuiltValueReadsBackEqual) {
    const Value doc(Object{
        {"name", "level \"one\"\n"},
        {"size", Array{9, 7}},
        {"speed", 0.375},
        {"tiny", 1e-300},
        {"cells", Array{Object{{"x", 0}, {"y", -1}, {"wall", true}}, Object{}, Value()}},
        {"seed", std::int64_t{1} << 62},
    });
    const std::string text = Write(doc);
    EXPECT_EQ(ParseOrFail(text), doc) << text;
    EXPECT_EQ(Write(ParseOrFail(text)), text);
}

TEST(JsonParse, NumbersBecomeIntegerOnlyWhenIntegralAndInRange) {
    struct Case {
        std::string text;
        Value expected;
    };
    const std::vector<Case> cases = {
        {"0", Value(0)},
        {"42", Value(42)},
        {"-17", Value(-17)},
        {"9223372036854775807", Value(std::numeric_limits<std::int64_t>::max())},
        {"-9223372036854775808", Value(std::numeric_limits<std::int64_t>::min())},
        {"9223372036854775808", Value(9223372036854775808.0)},
        {"-9223372036854775809", Value(-9223372036854775809.0)},
        {"1.0", Value(1.0)},
        {"0.0", Value(0.0)},
        {"1e2", Value(100.0)},
        {"1E+2", Value(100.0)},
        {"-1.5e-3", Value(-1.5e-3)},
        {"25e-1", Value(2.5)},
        {"5e-324", Value(std::numeric_limits<double>::denorm_min())},
        {"1.7976931348623157e308", Value(DBL_MAX)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseOrFail(c.text), c.expected) << c.text;
    }
    const Value negativeZero = ParseOrFail("-0");
    ASSERT_TRUE(negativeZero.isNumber());
    EXPECT_TRUE(std::signbit(negativeZero.asDouble()));
}

TEST(JsonParse, EscapesDecodeToUtf8) {
    struct Case {
        std::string json;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {R"("")", ""},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u0041\u00e9\u00E9")", "A\xC3\xA9\xC3\xA9"},
        {R"("\u007f\u0080\u07FF\u0800\uFFFF")", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        {R"("\u20AC")", "\xE2\x82\xAC"},
        {R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
        {R"("\ud800\udc00")", "\xF0\x90\x80\x80"},
        {R"("\uDBFF\uDFFF")", "\xF4\x8F\xBF\xBF"},
        {R"("a\u0000b")", "a\0b"s},
        {"\"h\xC3\xA9llo \xF0\x9F\x98\x80\"", "h\xC3\xA9llo \xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        const Value v = ParseOrFail(c.json);
        ASSERT_TRUE(v.isString()) << c.json;
        EXPECT_EQ(v.asString(), c.expected) << c.json;
    }
}

TEST(JsonParse, ByteOrderMarkIsSkipped) {
    for (const std::string text : {"\xEF\xBB\xBF{\"a\":1}", "\xEF\xBB\xBF  [1]\n", "\xEF\xBB\xBF\"x\""}) {
        EXPECT_TRUE(Parse(text).has_value()) << text;
    }
    EXPECT_EQ(*ParseOrFail("\xEF\xBB\xBF{\"a\":1}").find("a"), Value(1));
}

std::string ArrayOfZeros(int count) {
    std::string text = "[0";
    for (int i = 1; i < count; ++i) text += ",0";
    return text + "]";
}

TEST(JsonParse, MalformedInputIsRejectedWithOffset) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"", "offset 0: unexpected end of input, expected a value"},
        {" \n\t", "offset 3: unexpected end of input, expected a value"},
        {"[1,2", "offset 4: unexpected end of input, expected ',' or ']'"},
        {R"({"a":1)", "offset 6: unexpected end of input, expected ',' or '}'"},
        {R"({"a")", "offset 4: unexpected end of input, expected ':'"},
        {R"({"a" 1})", "offset 5: expected ':'"},
        {R"("abc)", "offset 0: unterminated string"},
        {R"("abc\)", "offset 4: unterminated string"},
        {"[1] x", "offset 4: unexpected characters after the value"},
        {"{} {}", "offset 3: unexpected characters after the value"},
        {"1 2", "offset 2: unexpected characters after the value"},
        {"[1 2]", "offset 3: expected ',' or ']'"},
        {"[1,]", "offset 3: expected a value"},
        {"[,1]", "offset 1: expected a value"},
        {R"({"a":1,})", "offset 7: expected a string key"},
        {"{1:2}", "offset 1: expected a string key"},
        {"{'a':1}", "offset 1: expected a string key"},
        {"'a'", "offset 0: expected a value"},
        {R"("\x")", "offset 1: invalid escape sequence"},
        {R"("\U0041")", "offset 1: invalid escape sequence"},
        {R"("\u12")", "offset 5: expected four hex digits after \\u"},
        {R"("\u12G4")", "offset 5: expected four hex digits after \\u"},
        {R"("\u12)", "offset 5: unexpected end of input, expected four hex digits after \\u"},
        {R"("\uD800")", "offset 1: unpaired UTF-16 surrogate"},
        {R"("\uDC00")", "offset 1: unpaired UTF-16 surrogate"},
        {R"("\uD800\u0041")", "offset 1: unpaired UTF-16 surrogate"},
        {R"("\uD800\uD800")", "offset 1: unpaired UTF-16 surrogate"},
        {R"("x\uD83D")", "offset 2: unpaired UTF-16 surrogate"},
        {"\"a\tb\"", "offset 2: control character in string, it must be escaped"},
        {"\"\0\""s, "offset 1: control character in string, it must be escaped"},
        {"\"\x1f\"", "offset 1: control character in string, it must be escaped"},
        {"\"\xFF\"", "offset 1: invalid UTF-8 in string"},
        {"\"\x80\"", "offset 1: invalid UTF-8 in string"},
        {"\"\xC0\xAF\"", "offset 1: invalid UTF-8 in string"},
        {"\"ok\xE0\x80\xAF\"", "offset 3: invalid UTF-8 in string"},
        {"\"\xED\xA0\x80\"", "offset 1: invalid UTF-8 in string"},
        {"\"\xF4\x90\x80\x80\"", "offset 1: invalid UTF-8 in string"},
        {"\"\xE2\x82\"", "offset 1: invalid UTF-8 in string"},
        {"\"\xF0\x9F\x98", "offset 1: invalid UTF-8 in string"},
        {"01", "offset 0: leading zeros are not allowed"},
        {"-01", "offset 0: leading zeros are not allowed"},
        {"[00]", "offset 1: leading zeros are not allowed"},
        {"+1", "offset 0: expected a value"},
        {".5", "offset 0: expected a value"},
        {"1.", "offset 2: unexpected end of input, expected a digit after '.'"},
        {"1.e5", "offset 2: expected a digit after '.'"},
        {"1e", "offset 2: unexpected end of input, expected a digit in the exponent"},
        {"1e+", "offset 3: unexpected end of input, expected a digit in the exponent"},
        {"-", "offset 0: invalid number"},
        {"- 1", "offset 0: invalid number"},
        {"NaN", "offset 0: expected a value"},
        {"Infinity", "offset 0: expected a value"},
        {"-Infinity", "offset 0: invalid number"},
        {"1e400", "offset 0: number out of range for a double"},
        {"[-1e400]", "offset 1: number out of range for a double"},
        {"1e-400", "offset 0: number out of range for a double"},
        {"tru", "offset 0: invalid literal, expected 'true'"},
        {"[nul]", "offset 1: invalid literal, expected 'null'"},
        {"fals", "offset 0: invalid literal, expected 'false'"},
        {"True", "offset 0: expected a value"},
        {"truex", "offset 4: unexpected characters after the value"},
        {"\xEF\xBB\xBF", "offset 3: unexpected end of input, expected a value"},
        {"\xEF\xBB\xBF[1,]", "offset 6: expected a value"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "1",
         "offset 3: expected a value"},
        {"\xEF\xBB"
         "1",
         "offset 0: expected a value"},
        {std::string(65, '[') + std::string(65, ']'), "offset 64: nesting deeper than the limit of 64"},
        {std::string(64, '[') + "{}" + std::string(64, ']'),
         "offset 64: nesting deeper than the limit of 64"},
        {ArrayOfZeros(1'000'000), "offset 1999999: more values than the limit of 1000000"},
        {std::string(16 * 1024 * 1024, ' ') + "0",
         "offset 16777216: input is larger than the limit of 16777216 bytes"},
    };
    for (const Case& c : cases) {
        const std::string shown = c.text.size() > 80 ? c.text.substr(0, 80) + "..." : c.text;
        std::string error;
        EXPECT_FALSE(Parse(c.text, &error).has_value()) << shown;
        EXPECT_EQ(error, c.error) << shown;
        EXPECT_FALSE(Parse(c.text).has_value()) << shown;
    }
}

TEST(JsonParse, LimitsAreInclusive) {
    struct Case {
        std::string text;
        Limits limits;
        std::string error;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {std::string(64, '[') + std::string(64, ']'), {}, ""},
        {"1", {.maxDepth = 0}, ""},
        {"[]", {.maxDepth = 0}, "offset 0: nesting deeper than the limit of 0"},
        {"[[1]]", {.maxDepth = 2}, ""},
        {"[[[1]]]", {.maxDepth = 2}, "offset 2: nesting deeper than the limit of 2"},
        {R"({"a":[1]})", {.maxDepth = 1}, "offset 5: nesting deeper than the limit of 1"},
        {"[1,2,3]", {.maxElements = 4}, ""},
        {"[1,2,3]", {.maxElements = 3}, "offset 5: more values than the limit of 3"},
        {R"({"a":{}})", {.maxElements = 2}, ""},
        {R"({"a":{}})", {.maxElements = 1}, "offset 5: more values than the limit of 1"},
        {"[1]", {.maxBytes = 3}, ""},
        {"[1]", {.maxBytes = 2}, "offset 2: input is larger than the limit of 2 bytes"},
        {"\xEF\xBB\xBF"
         "1",
         {.maxBytes = 3},
         "offset 3: input is larger than the limit of 3 bytes"},
    };
    for (const Case& c : cases) {
        std::string error;
        const bool parsed = Parse(c.text, &error, c.limits).has_value();
        EXPECT_EQ(parsed, c.error.empty()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(JsonWriter, InsertsCommasAndNests) {
    Writer w;
    w.BeginObject();
    w.Key("a");
    w.Int(1);
    w.Key("b");
    w.BeginArray();
    w.Bool(true);
    w.Null();
    w.String("s");
    w.BeginObject();
    w.EndObject();
    w.BeginArray();
    w.EndArray();
    w.Float(0.5f);
    w.Double(-2.5);
    w.EndArray();
    w.Key("c");
    w.Int(std::numeric_limits<std::int64_t>::min());
    w.Key("");
    w.Bool(false);
    w.EndObject();
    EXPECT_EQ(w.str(), R"({"a":1,"b":[true,null,"s",{},[],0.5,-2.5],"c":-9223372036854775808,"":false})");
}

TEST(JsonWriter, EscapesQuotesBackslashesAndControlCharactersOnly) {
    struct Case {
        std::string raw;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"plain", R"("plain")"},
        {"\"", R"("\"")"},
        {"\\", R"("\\")"},
        {"\n\t\r\b\f", R"("\n\t\r\b\f")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
        {"a\0b"s, R"("a\u0000b")"},
        {"/\x7f", "\"/\x7f\""},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},
    };
    for (const Case& c : cases) {
        Writer w;
        w.String(c.raw);
        EXPECT_EQ(w.str(), c.written);
        const Value back = ParseOrFail(w.str());
        ASSERT_TRUE(back.isString());
        EXPECT_EQ(back.asString(), c.raw);
    }
    Writer keyed;
    keyed.BeginObject();
    keyed.Key("a\"b\n");
    keyed.Null();
    keyed.EndObject();
    EXPECT_EQ(keyed.str(), R"({"a\"b\n":null})");
}

std::string WrittenFloat(float v) {
    Writer w;
    w.Float(v);
    return w.str();
}

std::string WrittenDouble(double v) {
    Writer w;
    w.Double(v);
    return w.str();
}

TEST(JsonWriter, FloatTextIsShortestAndNonFiniteBecomesZero) {
    struct Case {
        float value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {1.0f, "1"},
        {0.1f, "0.1"},
        {1e-10f, "1e-10"},
        {-0.0f, "-0"},
        {1e20f, "1e+20"},
        {16777216.0f, "16777216"},
        {-2.5f, "-2.5"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "0"},
        {-std::numeric_limits<float>::infinity(), "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrittenFloat(c.value), c.text) << c.text;
    }
    EXPECT_EQ(WrittenDouble(0.1), "0.1");
    EXPECT_EQ(WrittenDouble(1e300), "1e+300");
    EXPECT_EQ(WrittenDouble(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(WrittenDouble(-std::numeric_limits<double>::infinity()), "0");
}

TEST(JsonWriter, FloatReadsBackBitExact) {
    const std::vector<float> values = {
        0.1f,
        1.0f / 3.0f,
        16777216.0f,
        16777217.0f,
        16777218.0f,
        std::nextafter(16777216.0f, 0.0f),
        std::nextafter(1.0f, 2.0f),
        0.0f,
        -0.0f,
        FLT_MIN,
        std::numeric_limits<float>::denorm_min(),
        1e-40f,
        FLT_MAX,
        std::numeric_limits<float>::lowest(),
        1e-10f,
        3e38f,
        -123.456f,
        // Its shortest text rounds twice when read through a double; the writer has to notice.
        7.038531e-26f,
        -7.038531e-26f,
    };
    for (const float v : values) {
        const std::string text = WrittenFloat(v);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(std::strtof(text.c_str(), nullptr)),
                  std::bit_cast<std::uint32_t>(v))
            << text;
        const Value parsed = ParseOrFail(text);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(parsed.asDouble())),
                  std::bit_cast<std::uint32_t>(v))
            << text;
    }
}

TEST(JsonWriter, DoubleReadsBackBitExact) {
    const std::vector<double> values = {
        0.1,
        1.0 / 3.0,
        9007199254740993.0,
        9007199254740994.0,
        1e23,
        -0.0,
        DBL_MIN,
        std::numeric_limits<double>::denorm_min(),
        DBL_MAX,
        std::numeric_limits<double>::lowest(),
        -123.456e-200,
    };
    for (const double v : values) {
        const std::string text = WrittenDouble(v);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)),
                  std::bit_cast<std::uint64_t>(v))
            << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ParseOrFail(text).asDouble()), std::bit_cast<std::uint64_t>(v))
            << text;
    }
}

TEST(JsonWriterDeathTest, MisuseAsserts) {
    struct Case {
        void (*misuse)(Writer&);
        const char* message;
    };
    const std::vector<Case> cases = {
        {[](Writer& w) {
             w.BeginObject();
             w.Int(1);
         },
         "needs a Key\\(\\) first"},
        {[](Writer& w) {
             w.BeginArray();
             w.Key("a");
         },
         "only valid directly inside an object"},
        {[](Writer& w) { w.Key("a"); }, "only valid directly inside an object"},
        {[](Writer& w) {
             w.BeginObject();
             w.Key("a");
             w.Key("b");
         },
         "Key\\(\\) twice"},
        {[](Writer& w) {
             w.BeginObject();
             w.Key("a");
             w.EndObject();
         },
         "without its value"},
        {[](Writer& w) {
             w.BeginArray();
             w.EndObject();
         },
         "does not match"},
        {[](Writer& w) { w.EndArray(); }, "does not match"},
        {[](Writer& w) {
             w.Int(1);
             w.Int(2);
         },
         "single top-level value"},
    };
#ifdef NDEBUG
    GTEST_SKIP() << "writer misuse is only checked by asserts";
#endif
    for (const Case& c : cases) {
        Writer w;
        EXPECT_DEATH(c.misuse(w), c.message);
    }
}

}  // namespace
}  // namespace engine::json
