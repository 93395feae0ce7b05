// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decimal text for numbers, the same on every C++ library we build with (the web build's has no
// floating-point to_chars or from_chars).

// The float's shortest decimal text that reads back as the same float, read as a double: the double a
// reader of the text would see. Where that double narrows to a different float, the float's exact value.
double FloatAsShortDouble(float v);

// The shortest decimal text that reads back as exactly this float (finite).
std::string ShortestText(float v);

// A plain decimal number ("12", "-0.5", "1e3"): no sign "+", no spaces, no hex, no "inf" or "nan".
std::optional<double> ParseDecimal(std::string_view text);
// The same, read straight into the nearest float (through a double it could round twice).
std::optional<float> ParseDecimalFloat(std::string_view text);

}  // namespace engine
