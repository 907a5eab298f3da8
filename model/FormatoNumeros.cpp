#include "FormatoNumeros.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace kai {
namespace {

// Writes to the C locale first (std::to_chars ignores the locale), then swaps the point for a comma.
std::string ConComaDecimal(std::string texto) {
    for (char& c : texto) {
        if (c == '.')
            c = ',';
        else if (c == 'e')
            c = 'E';
    }
    if (texto == "-0")
        texto = "0";
    return texto;
}

template <typename T> std::string General(T x, int digitos) {
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x > 0 ? "Inf" : "-Inf";
    std::array<char, 64> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::general, digitos);
    return ConComaDecimal(std::string(buf.data(), r.ptr));
}

std::string_view SinEspacios(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

} // namespace

std::string FormatoG(float x) {
    return General(x, 7);
}

std::string FormatoG(double x) {
    return General(x, 15);
}

std::string FormatoR(double x, int decimales) {
    if (!std::isfinite(x))
        return FormatoG(x);
    // to_chars in fixed notation rounds the exact binary value, ties to even.
    std::array<char, 400> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, decimales);
    std::string texto(buf.data(), r.ptr);
    if (texto.find('.') != std::string::npos) {
        while (texto.back() == '0')
            texto.pop_back();
        if (texto.back() == '.')
            texto.pop_back();
    }
    return ConComaDecimal(texto);
}

std::optional<float> LeeDecimal(std::string_view texto) {
    texto = SinEspacios(texto);
    std::string normal;
    std::size_t digitos = 0;
    bool coma = false;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if ((c == '-' || c == '+') && i == 0) {
            if (c == '-')
                normal += c;
        } else if (c >= '0' && c <= '9') {
            normal += c;
            ++digitos;
        } else if (c == ',' && !coma) {
            normal += digitos == 0 ? "0." : "."; // from_chars wants a digit before the point
            coma = true;
        } else {
            return std::nullopt;
        }
    }
    if (digitos == 0)
        return std::nullopt;
    float valor = 0.0f;
    const char* fin = normal.data() + normal.size();
    const auto r = std::from_chars(normal.data(), fin, valor);
    if (r.ec != std::errc{} || r.ptr != fin || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

std::optional<std::int16_t> LeeEntero(std::string_view texto) {
    texto = SinEspacios(texto);
    if (!texto.empty() && texto.front() == '+') {
        texto.remove_prefix(1);
        if (!texto.empty() && texto.front() == '-') // one sign at most: "+-5" is not a number
            return std::nullopt;
    }
    std::int16_t valor = 0;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (texto.empty() || r.ec != std::errc{} || r.ptr != texto.data() + texto.size())
        return std::nullopt;
    return valor;
}

} // namespace kai
