// SPDX-License-Identifier: MIT
#include "engine/Json.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {
namespace {

// The number's bits, to compare floating-point values exactly (-0 and 0 differ).
std::uint32_t Bits(float v) {
    // Copying the bytes is the defined way to see how a float is stored; reading it through a
    // pointer to an integer would break the aliasing rules.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

std::uint64_t Bits(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

using namespace std::string_literals;

// On bad text it records a failure and returns a null value, so the caller goes on with something
// valid. ASSERT_TRUE cannot stand here, as it needs a function that returns void.
Value ParseOrFail(std::string_view text) {
    std::string error;
    std::optional<Value> value = Parse(text, &error);
    EXPECT_TRUE(value.has_value()) << "input: " << text << "\nerror: " << error;
    return value.value_or(Value());
}

TEST(JsonRoundTrip, CompactTextIsReproducedExactlyIncludingMemberOrder) {
    // Each text is already in the form Write gives, without spaces and with its numbers in the
    // writer's spelling, so it must come back unchanged. The three long integers are the ends of
    // the signed range and the top of the unsigned one.
    const std::vector<std::string> texts = {
        R"({"zeta":1,"alpha":[true,false,null],"mid":{"k":"v","b":-2,"a":{}}})",
        R"([0.1,-0.25,1e+300,5e-324,"x",[],[[{}]]])",
        R"("\"\\\n\u0001)"
        "\xC3\xA9\"",
        "-9223372036854775808",
        "9223372036854775807",
        "18446744073709551615",
        "null",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(Write(ParseOrFail(text)), text);
    }
    EXPECT_EQ(Write(ParseOrFail(" {\r\n\t\"b\" : [ 1 , 2 ] ,\n  \"a\" : null } \n")),
              R"({"b":[1,2],"a":null})");
    // The later value wins but takes the place of the earlier one, so dup reads 2 and still stands
    // before other.
    EXPECT_EQ(Write(ParseOrFail(R"({"dup":1,"other":0,"dup":2})")), R"({"dup":2,"other":0})")
        << "a repeated member keeps its first place";
}

TEST(JsonFind, ReturnsTheMemberOrNothing) {
    const Value doc = ParseOrFail(R"({"a":1,"b":{"c":[2]}})");
    ASSERT_NE(Find(doc, "b"), nullptr);
    EXPECT_EQ(*Find(*Find(doc, "b"), "c"), ParseOrFail("[2]"));
    // Only the object's own members are searched: "c" lies one level down, inside "b", and is not
    // found from the top.
    EXPECT_EQ(Find(doc, "c"), nullptr);
    // Asking an array or a string for a member is allowed and finds nothing, even where the text
    // it holds equals the key.
    EXPECT_EQ(Find(ParseOrFail(R"(["a"])"), "a"), nullptr);
    EXPECT_EQ(Find(Value("a"), "a"), nullptr);
}

TEST(JsonParse, IntegersStayIntegersAndOtherNumbersDoubles) {
    EXPECT_TRUE(ParseOrFail("42").is_number_integer());
    // The lowest 64-bit integer has no positive counterpart, so it has to be read together with
    // its sign.
    EXPECT_EQ(ParseOrFail("-9223372036854775808").get<std::int64_t>(),
              std::numeric_limits<std::int64_t>::min());
    // The spelling decides the type and not the value: a fraction or an exponent makes a double,
    // even where the number is whole.
    EXPECT_TRUE(ParseOrFail("1.0").is_number_float());
    EXPECT_TRUE(ParseOrFail("1e2").is_number_float());
    EXPECT_EQ(ParseOrFail("1.7976931348623157e308").get<double>(), DBL_MAX);
    // The smallest subnormal double is accepted and not rounded to zero.
    EXPECT_EQ(ParseOrFail("5e-324").get<double>(), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(ParseOrFail("\xEF\xBB\xBF{\"a\":1}").at("a"), Value(1)) << "a byte-order mark is skipped";
}

TEST(JsonParse, MalformedInputIsRejectedSayingWhere) {
    struct Case {
        std::string text;
        std::string errorStart;
    };
    // Offsets count bytes from 0. In {"a" 1} the 1 that should be a colon is byte 5, and "[1,2"
    // ends too soon at its length, 4. Where only "offset " is given, the test leaves the position
    // open.
    const std::vector<Case> cases = {
        {"", "offset 0: "},
        {"[1,2", "offset 4: "},
        {R"({"a" 1})", "offset 5: "},
        {"[1] x", "offset 4: "},
        {"{} {}", "offset 3: "},
        {"[1,]", "offset 3: "},
        {R"({"a":1,})", "offset 7: "},
        {"{'a':1}", "offset 1: "},
        {R"("\x")", "offset "},
        {R"("\uD800")", "offset "},
        {"\"a\tb\"", "offset "},
        {"\"\xFF\"", "offset "},
        {"\"\xC0\xAF\"", "offset "},
        {"\"\xED\xA0\x80\"", "offset "},
        {"01", "offset "},
        {"1.", "offset "},
        {"NaN", "offset 0: "},
        {"1e400", "offset "},
        {"[-1e400]", "offset "},
        {"tru", "offset "},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.text, &error).has_value()) << c.text;
        // rfind with a start of 0 can match only at the very beginning, so this asks whether the
        // error starts with the expected text.
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << c.text << " -> " << error;
        // The parsing library marks its messages with this tag; it must not reach the caller.
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    }
}

TEST(JsonParse, LimitsAreInclusiveAndNamed) {
    struct Case {
        std::string text;
        Limits limits;
        std::string error;  // empty: accepted
    };
    // Depth counts the arrays and objects open at once, so a lone number needs 0. Elements count
    // each value, containers included but keys not: [1,2,3] is four and {"a":{}} is two. Bytes are
    // the length of the text.
    const std::vector<Case> cases = {
        {std::string(64, '[') + std::string(64, ']'), {}, ""},
        {std::string(65, '[') + std::string(65, ']'), {}, "nesting deeper than the limit of 64"},
        {"1", {.maxDepth = 0}, ""},
        {"[]", {.maxDepth = 0}, "nesting deeper than the limit of 0"},
        {"[[1]]", {.maxDepth = 2}, ""},
        {"[[[1]]]", {.maxDepth = 2}, "nesting deeper than the limit of 2"},
        {R"({"a":[1]})", {.maxDepth = 1}, "nesting deeper than the limit of 1"},
        {"[1,2,3]", {.maxElements = 4}, ""},
        {"[1,2,3]", {.maxElements = 3}, "more values than the limit of 3"},
        {R"({"a":{}})", {.maxElements = 2}, ""},
        {R"({"a":{}})", {.maxElements = 1}, "more values than the limit of 1"},
        {"[1]", {.maxBytes = 3}, ""},
        {"[1]", {.maxBytes = 2}, "the text is larger than the limit of 2 bytes"},
    };
    for (const Case& c : cases) {
        std::string error;
        const bool parsed = Parse(c.text, &error, c.limits).has_value();
        EXPECT_EQ(parsed, c.error.empty()) << c.text;
        // The whole message is compared, and for accepted text it must stay empty.
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(JsonParse, AVeryDeepTextStopsAtTheLimitWithoutRecursing) {
    // Deep enough to overflow any stack a recursive reader would use, and more under the sanitizers.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    std::string error;
    EXPECT_FALSE(Parse(deep, &error, {.maxDepth = 16}).has_value());
    EXPECT_EQ(error, "nesting deeper than the limit of 16");
    // The same depth made of objects, where each level is entered through a member's value instead
    // of an array's element.
    const std::string deepObjects = [] {
        std::string text;
        for (int i = 0; i < 200'000; ++i) text += R"({"a":)";
        return text + "0" + std::string(200'000, '}');
    }();
    EXPECT_FALSE(Parse(deepObjects, &error, {.maxDepth = 16}).has_value());
    EXPECT_EQ(error, "nesting deeper than the limit of 16");
}

TEST(JsonWriter, BuildsCompactTextInTheOrderWritten) {
    // The calls name only keys, values and brackets; the commas and colons in the result come from
    // the writer, which has to know at each call whether something came before.
    Writer w;
    w.BeginObject();
    w.Key("b");
    w.Int(1);
    w.Key("a");
    w.BeginArray();
    w.Bool(true);
    w.Null();
    w.String("s\"\n");
    w.BeginObject();
    // Empty containers inside an array still count as elements, so commas must stand around {} and
    // [].
    w.EndObject();
    w.BeginArray();
    w.EndArray();
    w.Float(0.5f);
    w.Double(-2.5);
    w.EndArray();
    w.Key("c");
    w.Int(std::numeric_limits<std::int64_t>::min());
    w.Key("u");
    // This number is above what a signed 64-bit integer holds, so it goes in as a ready-made
    // Value.
    w.Scalar(Value(std::numeric_limits<std::uint64_t>::max()));
    w.EndObject();
    EXPECT_EQ(w.str(), R"({"b":1,"a":[true,null,"s\"\n",{},[],0.5,-2.5],"c":-9223372036854775808,)"
                       R"("u":18446744073709551615})");
}

// A number on its own is a whole document, so the writer needs no container around it.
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

TEST(JsonWriter, NumberTextIsShortestWholeNumbersHaveNoFractionAndNonFiniteIsZero) {
    struct Case {
        float value;
        std::string text;
    };
    // Negative zero is the one whole number here that keeps a fraction: as "-0" it could be read
    // as an integer and lose its sign. JSON has no spelling for NaN or the infinities, so they
    // become 0.
    const std::vector<Case> cases = {
        {1.0f, "1"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1e-7f, "1e-07"},
        {-0.0f, "-0.0"},
        {1e20f, "1e+20"},
        {16777216.0f, "16777216"},
        {-2.5f, "-2.5"},
        {-1.875f, "-1.875"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "0"},
        {-std::numeric_limits<float>::infinity(), "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrittenFloat(c.value), c.text) << c.text;
    }
    EXPECT_EQ(WrittenDouble(0.1), "0.1");
    EXPECT_EQ(WrittenDouble(3.0), "3");
    EXPECT_EQ(WrittenDouble(1e300), "1e+300");
    EXPECT_EQ(WrittenDouble(std::numeric_limits<double>::quiet_NaN()), "0");
}

// A value built without the writer writes its numbers as the writer does; a float given to Number is
// its exact double, which is how positions have always been dumped.
TEST(JsonNumber, WritesAsTheWriterDoes) {
    // FloatNumber has to agree with the writer's Float and Number with its Double. The two differ
    // for the same input: 0.1f gives 0.1 through the first and 0.10000000149011612 through the
    // second.
    for (const float v : {1.0f, 0.1f, -0.0f, 1e20f, -1.875f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(Write(FloatNumber(v)), WrittenFloat(v));
        EXPECT_EQ(Write(Number(v)), WrittenDouble(v));
    }
    EXPECT_EQ(Write(Number(0.1f)), "0.10000000149011612");
    EXPECT_EQ(Write(Number(3.0)), "3");
    EXPECT_EQ(Write(Number(std::numeric_limits<double>::infinity())), "0");
}

TEST(JsonWriter, FloatsReadBackBitExact) {
    // Chosen around the places where digits run out: the powers of two where float spacing
    // changes, the subnormals and both ends of the range. 16777217 does not fit a float's 24 bits
    // and is already 16777216 when stored.
    const std::vector<float> values = {
        0.1f,
        1.0f / 3.0f,
        16777216.0f,
        16777217.0f,
        std::nextafter(16777216.0f, 0.0f),
        std::nextafter(1.0f, 2.0f),
        0.0f,
        -0.0f,
        FLT_MIN,
        std::numeric_limits<float>::denorm_min(),
        1e-40f,
        FLT_MAX,
        std::numeric_limits<float>::lowest(),
        3e38f,
        -123.456f,
        // Its shortest text rounds twice when read through a double; the writer has to notice.
        7.038531e-26f,
        -7.038531e-26f,
    };
    for (const float v : values) {
        const std::string text = WrittenFloat(v);
        // Read back in two ways, since a reader may do either: strtof rounds the text to a float
        // once, while the parser rounds to a double first and the cast rounds again. The bits must
        // match both times.
        EXPECT_EQ(Bits(std::strtof(text.c_str(), nullptr)), Bits(v)) << text;
        EXPECT_EQ(Bits(static_cast<float>(ParseOrFail(text).get<double>())), Bits(v)) << text;
    }
}

TEST(JsonWriter, DoublesAndIntegersReadBackBitExact) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the literal is already rounded;
    // the check is against the value stored, not the digits typed.
    const std::vector<double> values = {
        0.1,
        1.0 / 3.0,
        9007199254740993.0,
        9007199254740994.0,
        1e23,
        -0.0,
        DBL_MIN,
        DBL_MAX,
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::lowest(),
        -123.456e-200,
    };
    for (const double v : values) {
        const std::string text = WrittenDouble(v);
        // Compared by bits, because with == a negative zero that came back as plain zero would
        // pass.
        EXPECT_EQ(Bits(ParseOrFail(text).get<double>()), Bits(v)) << text;
    }
    for (const std::int64_t v : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{0},
                                 std::numeric_limits<std::int64_t>::max()}) {
        Writer w;
        w.Int(v);
        EXPECT_EQ(ParseOrFail(w.str()).get<std::int64_t>(), v);
    }
}

TEST(JsonWriterDeathTest, MisuseAsserts) {
    struct Case {
        // A plain function pointer is enough, as the lambdas below capture nothing and get their
        // writer as the argument.
        void (*misuse)(Writer&);
        const char* message;
    };
    // The messages are matched as regular expressions, so the brackets of Key() are escaped.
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
         "belongs inside an object"},
        {[](Writer& w) {
             // The key is still waiting for its value when the object is closed.
             w.BeginObject();
             w.Key("a");
             w.EndObject();
         },
         "does not match"},
        {[](Writer& w) {
             w.BeginArray();
             w.EndObject();
         },
         "does not match"},
    };
#ifdef NDEBUG
    // GTEST_SKIP returns from the test, so in a build without asserts the loop below is not
    // reached.
    GTEST_SKIP() << "writer misuse is only checked by asserts";
#endif
    for (const Case& c : cases) {
        Writer w;
        EXPECT_DEATH_IF_SUPPORTED(c.misuse(w), c.message);
    }
}

}  // namespace
}  // namespace engine::json
