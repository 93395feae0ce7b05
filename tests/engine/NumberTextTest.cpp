#include "engine/NumberText.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
namespace {

TEST(ParseDecimal, TakesPlainDecimalsOnly) {
    struct Case {
        std::string_view text;
        std::optional<double> value;
    };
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

}  // namespace
}  // namespace engine
