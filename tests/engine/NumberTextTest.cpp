// SPDX-License-Identifier: MIT
#include "engine/NumberText.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

TEST(ParseDecimal, TakesPlainDecimalsOnly) {
    struct Case {
        std::string_view text;
        std::optional<double> value;
    };
    // Digits on one side of the point are enough, but there must be some. A plus sign is taken in
    // the exponent and not in front, and no space may stand at either end. 1e400 is refused
    // instead of becoming infinity.
    const std::vector<Case> cases = {
        {"12", 12.0},
        {"-0.5", -0.5},
        {".5", 0.5},
        {"3.", 3.0},
        {"1e3", 1000.0},
        {"2E-2", 0.02},
        {"1e+2", 100.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e", std::nullopt},
        {"1e400", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text;
}

TEST(FloatAsShortDouble, IsTheDoubleOfTheFloatsShortestText) {
    struct Case {
        float v;
        double expected;
    };
    // A plain cast would turn 0.1f into 0.10000000149011612; what is wanted is the double nearest
    // to its short text, 0.1.
    const std::vector<Case> cases = {
        {0.1f, 0.1},
        {-2.5f, -2.5},
        {0.3f, 0.3},
        {1e10f, 1e10},
        // Past 2^23 a float is whole, and its plain text, shorter than the scientific one, spells it out.
        {33554648.0f, 33554648.0},
        // Its shortest text rounds twice when read through a double; the float's exact value stands.
        {7.038531e-26f, static_cast<double>(7.038531e-26f)},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatAsShortDouble(c.v), c.expected) << c.v;
}

TEST(ShortestText, ReadsBackAsTheSameFloatWithTheFewestDigits) {
    // A third needs all eight digits: 0.3333333 already lies nearer to the float below it.
    const std::vector<std::pair<float, std::string_view>> cases = {
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {1.0f / 3.0f, "0.33333334"},
        {1e10f, "1e+10"},
        {7.038531e-26f, "7.038531e-26"},
    };
    for (const auto& [v, text] : cases) {
        EXPECT_EQ(ShortestText(v), text);
        // The short text is only right if it leads back to the very float it was made from.
        EXPECT_EQ(ParseDecimalFloat(ShortestText(v)), v) << text;
    }
    // The plus sign that ShortestText puts into an exponent is accepted, while a hexadecimal float
    // is not.
    EXPECT_EQ(ParseDecimalFloat("1e+10"), 1e10f);
    EXPECT_EQ(ParseDecimalFloat("0x1p3"), std::nullopt);
}

}  // namespace
}  // namespace engine
