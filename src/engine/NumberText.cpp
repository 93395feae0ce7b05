// SPDX-License-Identifier: MIT
#include "engine/NumberText.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Digits, an optional fraction and an optional exponent, after an optional minus: what strtod would
// otherwise widen with hex, "inf" and leading spaces.
bool IsPlainDecimal(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i - start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

// printf rounds correctly, so the first precision whose text reads back as v gives the shortest digits.
int ShortestPrecision(float v) {
    char text[32];
    for (int precision = 1; precision < 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(v));
        if (std::strtof(text, nullptr) == v) return precision;
    }
    return 9;
}

}  // namespace

std::string ShortestText(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", ShortestPrecision(v), static_cast<double>(v));
    return text;
}

double FloatAsShortDouble(float v) {
    // The text is the shorter of the shortest digits in scientific form and the plain number, and the
    // plain form of a float too large for a fraction spells out its exact integer.
    char shortest[32];
    std::snprintf(shortest, sizeof shortest, "%.*e", ShortestPrecision(v) - 1, static_cast<double>(v));
    if (std::fabs(v) >= 8388608.0f) {
        char plain[64];
        const int plainLength = std::snprintf(plain, sizeof plain, "%.0f", static_cast<double>(v));
        if (plainLength <= static_cast<int>(std::strlen(shortest))) return static_cast<double>(v);
    }
    const double reread = std::strtod(shortest, nullptr);
    // Read back through a double and narrowed, the text can round twice and land an ulp off; the
    // float's exact value is right both ways, so use it there.
    return static_cast<float>(reread) == v ? reread : static_cast<double>(v);
}

std::optional<double> ParseDecimal(std::string_view text) {
    if (!IsPlainDecimal(text)) return std::nullopt;
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<float> ParseDecimalFloat(std::string_view text) {
    if (!IsPlainDecimal(text)) return std::nullopt;
    const float value = std::strtof(std::string(text).c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace engine
