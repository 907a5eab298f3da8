#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A volume, or a value worked out from the volume alone (0,2·V, 4·m·V): the value taken in single
// precision, as the dimensions it comes from, and written with its first 7 significant digits, halves to
// the even digit, never in exponent form ("125,28" for 9 × 4,8 × 2,9 m, whose single-precision product
// is 125,280006...). With `decimales` the 7-digit decimal is then rounded to that many decimals, halves
// to the even digit again, so that a rounded volume agrees with the volume shown in full ("186,55" gives
// "186,6").
std::string FormatoVolumen(double volumen, int decimales = -1);

// A result shown beside the limit it is compared with. Which side of the limit complies: a maximum (the
// reverberation time) or a minimum (A/V, the ceiling's mean coefficient, the absorption of a common
// area).
enum class Exigencia { Maximo, Minimo };
struct TextosComparados {
    std::string valor;
    std::string limite;
};
// R(valor, decimalesValor) and R(limite, decimalesLimite); when that rounding would show the value on the
// complying side of the limit, or equal to it, while the verdict `cumple` says otherwise (or the other
// way round), both gain decimals, up to four, until the texts agree with the verdict: 0,702 s against
// 0,7 s reads "0,702", not "0,7".
TextosComparados FormatoFrenteALimite(double valor, int decimalesValor, double limite, int decimalesLimite,
                                      Exigencia exigencia, bool cumple);
// The same against a limit whose text is given (0,2·V as FormatoVolumen writes it): only the value gains
// decimals, up to four or as many as the limit's text has.
std::string FormatoFrenteALimite(double valor, int decimales, const std::string& limiteMostrado,
                                 Exigencia exigencia, bool cumple);

// Arithmetic on numbers as they are shown (texts written by this module), done exactly in decimal, so
// that a form's figures add up at the rounding they are printed with. The results are written as R
// writes them: halves to the even digit, no trailing zeros.
std::string SumaMostrada(const std::vector<std::string>& sumandos);
std::string ProductoMostrado(const std::string& a, const std::string& b, int decimales);
std::string CocienteMostrado(const std::string& a, const std::string& b, int decimales);

// Reads a number typed or stored with a decimal comma: optional spaces around it, an optional sign,
// digits with at most one comma. Anything else (empty text, a lone comma, "3,5,2", a point, letters)
// is not a number. A value beyond the range of a Single is not a number either.
std::optional<float> LeeDecimal(std::string_view texto);
// A whole number with optional spaces around it and an optional sign, within 16 bits.
std::optional<std::int16_t> LeeEntero(std::string_view texto);

} // namespace kai
