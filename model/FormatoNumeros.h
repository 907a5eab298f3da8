#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kai {

// Number texts as the program writes them whatever the machine's locale: decimal comma, no digit
// grouping, no trailing zeros, no separator for whole numbers.

// G of a Single: at most 7 significant digits ("6,5", "3", "0,0001").
std::string FormatoG(float x);
// G of a Double: at most 15 significant digits.
std::string FormatoG(double x);
// R(x, n): x rounded to n decimals on its exact stored value, halves to the even digit, then written as
// G ("R(0.5, 2)" gives "0,5"; 0.125 to two decimals gives "0,12").
std::string FormatoR(double x, int decimales);

// Reads a number typed or stored with a decimal comma: optional spaces around it, an optional sign,
// digits with at most one comma. Anything else (empty text, a lone comma, "3,5,2", a point, letters)
// is not a number. A value beyond the range of a Single is not a number either.
std::optional<float> LeeDecimal(std::string_view texto);
// A whole number with optional spaces around it and an optional sign, within 16 bits.
std::optional<std::int16_t> LeeEntero(std::string_view texto);

} // namespace kai
