#include "FormatoNumeros.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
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

namespace {

// A decimal number as a string of digits with the decimal point after `punto` of them (punto may be
// negative or beyond the digits: zeros are understood).
struct Decimal {
    bool negativo = false;
    std::string digitos;
    int punto = 0;
};

// The first 7 significant digits of a single, rounded by to_chars on its exact value, ties to even.
Decimal SieteCifras(float v) {
    std::array<char, 32> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific, 6);
    std::string_view t(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
    Decimal d;
    if (!t.empty() && t.front() == '-') {
        d.negativo = true;
        t.remove_prefix(1);
    }
    const std::size_t e = t.find('e');
    for (const char c : t.substr(0, e))
        if (c != '.')
            d.digitos += c;
    std::string_view exponente = t.substr(e + 1);
    if (!exponente.empty() && exponente.front() == '+')
        exponente.remove_prefix(1);
    int potencia = 0;
    std::from_chars(exponente.data(), exponente.data() + exponente.size(), potencia);
    d.punto = potencia + 1;
    return d;
}

// Rounds to `decimales` decimals on the decimal digits themselves, halves to the even digit.
void Redondea(Decimal& d, int decimales) {
    if (d.punto + decimales < 1) { // leading zeros, so that at least one digit is kept
        const int ceros = 1 - (d.punto + decimales);
        d.digitos.insert(0, static_cast<std::size_t>(ceros), '0');
        d.punto += ceros;
    }
    const int cifras = d.punto + decimales; // at least 1 here
    const auto guardados = static_cast<std::size_t>(cifras);
    if (guardados >= d.digitos.size())
        return;
    const char primera = d.digitos[guardados];
    const bool restoCero = d.digitos.find_first_not_of('0', guardados + 1) == std::string::npos;
    d.digitos.resize(guardados);
    const bool impar = (d.digitos.back() - '0') % 2 == 1;
    if (primera < '5' || (primera == '5' && restoCero && !impar))
        return;
    std::size_t i = d.digitos.size();
    while (i > 0 && d.digitos[i - 1] == '9')
        d.digitos[--i] = '0';
    if (i == 0) {
        d.digitos.insert(0, 1, '1');
        ++d.punto;
    } else {
        ++d.digitos[i - 1];
    }
}

std::string Escribe(const Decimal& d) {
    std::string entera;
    std::string fraccion;
    if (d.punto <= 0) {
        entera = "0";
        fraccion = std::string(static_cast<std::size_t>(-d.punto), '0') + d.digitos;
    } else {
        const auto punto = static_cast<std::size_t>(d.punto);
        entera = d.digitos.substr(0, punto);
        if (entera.size() < punto)
            entera.append(punto - entera.size(), '0');
        if (punto < d.digitos.size())
            fraccion = d.digitos.substr(punto);
    }
    entera.erase(0, std::min(entera.find_first_not_of('0'), entera.size() - 1));
    while (!fraccion.empty() && fraccion.back() == '0')
        fraccion.pop_back();
    std::string texto = entera;
    if (!fraccion.empty())
        texto += "," + fraccion;
    if (d.negativo && texto != "0")
        texto.insert(0, 1, '-');
    return texto;
}

// The value of a number text written by this module (decimal comma), exactly as far as a double goes.
double ValorDeTexto(const std::string& texto) {
    std::string normal = texto;
    for (char& c : normal)
        if (c == ',')
            c = '.';
    double valor = 0.0;
    std::from_chars(normal.data(), normal.data() + normal.size(), valor);
    return valor;
}

int DecimalesDeTexto(const std::string& texto) {
    const std::size_t coma = texto.find(',');
    return coma == std::string::npos ? 0 : static_cast<int>(texto.size() - coma - 1);
}

bool TextosCumplen(const std::string& valor, const std::string& limite, Exigencia exigencia) {
    const double v = ValorDeTexto(valor);
    const double l = ValorDeTexto(limite);
    return exigencia == Exigencia::Maximo ? v <= l : v >= l;
}

constexpr int kDecimalesComparados = 4;

} // namespace

std::string FormatoVolumen(double volumen, int decimales) {
    const auto v = static_cast<float>(volumen);
    if (!std::isfinite(v))
        return FormatoG(v);
    Decimal d = SieteCifras(v);
    if (decimales >= 0)
        Redondea(d, decimales);
    return Escribe(d);
}

TextosComparados FormatoFrenteALimite(double valor, int decimalesValor, double limite, int decimalesLimite,
                                      Exigencia exigencia, bool cumple) {
    TextosComparados t{FormatoR(valor, decimalesValor), FormatoR(limite, decimalesLimite)};
    for (int n = std::max(decimalesValor, decimalesLimite) + 1;
         n <= kDecimalesComparados && TextosCumplen(t.valor, t.limite, exigencia) != cumple; ++n)
        t = {FormatoR(valor, std::max(decimalesValor, n)), FormatoR(limite, std::max(decimalesLimite, n))};
    return t;
}

std::string FormatoFrenteALimite(double valor, int decimales, const std::string& limiteMostrado,
                                 Exigencia exigencia, bool cumple) {
    std::string texto = FormatoR(valor, decimales);
    const int tope = std::max(kDecimalesComparados, DecimalesDeTexto(limiteMostrado));
    for (int n = decimales + 1; n <= tope && TextosCumplen(texto, limiteMostrado, exigencia) != cumple; ++n)
        texto = FormatoR(valor, n);
    return texto;
}

namespace {

// A shown number as an integer count of units of 10^-escala. Shown figures have at most a dozen digits,
// so products and quotients of two of them fit in 128 bits.
__extension__ using Entero = __int128;

struct Exacto {
    Entero unidades = 0;
    int escala = 0;
};

Exacto Lee(const std::string& texto) {
    Exacto e;
    bool negativo = false;
    bool fraccion = false;
    for (const char c : texto) {
        if (c == '-') {
            negativo = true;
        } else if (c == ',') {
            fraccion = true;
        } else if (c >= '0' && c <= '9') {
            e.unidades = e.unidades * 10 + (c - '0');
            if (fraccion)
                ++e.escala;
        }
    }
    if (negativo)
        e.unidades = -e.unidades;
    return e;
}

Entero Potencia10(int n) {
    Entero p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// numerador / denominador rounded to a whole number, halves to the even one.
Entero DivideAlPar(Entero numerador, Entero denominador) {
    if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
    }
    const bool negativo = numerador < 0;
    const Entero n = negativo ? -numerador : numerador;
    Entero q = n / denominador;
    const Entero resto2 = (n % denominador) * 2;
    if (resto2 > denominador || (resto2 == denominador && q % 2 == 1))
        ++q;
    return negativo ? -q : q;
}

std::string Escribe(Exacto e) {
    const bool negativo = e.unidades < 0;
    Entero n = negativo ? -e.unidades : e.unidades;
    std::string digitos;
    do {
        digitos.insert(digitos.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n > 0);
    Decimal d;
    d.negativo = negativo;
    d.punto = static_cast<int>(digitos.size()) - e.escala;
    d.digitos = std::move(digitos);
    return Escribe(d);
}

Exacto Redondeado(Entero numerador, Entero denominador, int decimales) {
    return {DivideAlPar(numerador * Potencia10(decimales), denominador), decimales};
}

} // namespace

std::string SumaMostrada(const std::vector<std::string>& sumandos) {
    Exacto suma;
    for (const std::string& s : sumandos) {
        Exacto e = Lee(s);
        if (e.escala > suma.escala) {
            suma.unidades *= Potencia10(e.escala - suma.escala);
            suma.escala = e.escala;
        }
        suma.unidades += e.unidades * Potencia10(suma.escala - e.escala);
    }
    return Escribe(suma);
}

std::string ProductoMostrado(const std::string& a, const std::string& b, int decimales) {
    const Exacto x = Lee(a);
    const Exacto y = Lee(b);
    return Escribe(Redondeado(x.unidades * y.unidades, Potencia10(x.escala + y.escala), decimales));
}

std::string CocienteMostrado(const std::string& a, const std::string& b, int decimales) {
    const Exacto x = Lee(a);
    const Exacto y = Lee(b);
    if (y.unidades == 0)
        return FormatoG(std::numeric_limits<double>::infinity());
    return Escribe(
        Redondeado(x.unidades * Potencia10(y.escala), y.unidades * Potencia10(x.escala), decimales));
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
