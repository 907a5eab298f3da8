#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kai {

// One line of a materials file; the same record holds room types and seat materials.
struct Revestimiento {
    std::int16_t Codigo = 0;
    std::string Nombre;
    float AlphaMedio = 0.0f;
    float Alpha125 = 0.0f;
    float Alpha250 = 0.0f;
    float Alpha500 = 0.0f;
    float Alpha1000 = 0.0f;
    float Alpha2000 = 0.0f;
    float Alpha4000 = 0.0f;
    bool Cubrible = false;

    bool operator==(const Revestimiento&) const = default;
};

using TipoRecinto = Revestimiento;
using MaterialButaca = Revestimiento;

// One line of the product catalogue.
struct ProductoCatalogo {
    std::int16_t Codigo = 0;
    std::string Nombre;
    std::string TipoProducto;
    std::int16_t NumeroProducto = 0;
    float AlphaMedio = 0.0f;
    float Alpha125 = 0.0f;
    float Alpha250 = 0.0f;
    float Alpha500 = 0.0f;
    float Alpha1000 = 0.0f;
    float Alpha2000 = 0.0f;
    float Alpha4000 = 0.0f;
    std::string Detalle1;
    std::string Detalle2;

    bool operator==(const ProductoCatalogo&) const = default;
};

// One covering of a surface. A slot whose Superficie is 0 is free.
struct RanuraRevestimiento {
    float AlphaMedio = 0.0f;
    float Alpha125 = 0.0f;
    float Alpha250 = 0.0f;
    float Alpha500 = 0.0f;
    float Alpha1000 = 0.0f;
    float Alpha2000 = 0.0f;
    float Alpha4000 = 0.0f;
    std::string Nombre;
    float Superficie = 0.0f;
    bool Cubrible = false; // ceiling only: the maker's boards may replace this covering

    bool Libre() const { return Superficie == 0.0f; }
    bool operator==(const RanuraRevestimiento&) const = default;
};

inline constexpr int kRanurasPorSuperficie = 7;

// The coverings of one surface: seven slots, listed on screen in slot order.
struct GrupoRevestimientos {
    std::array<RanuraRevestimiento, kRanurasPorSuperficie> Ranura{};

    RanuraRevestimiento& operator[](std::size_t i) { return Ranura.at(i); }
    const RanuraRevestimiento& operator[](std::size_t i) const { return Ranura.at(i); }
    bool operator==(const GrupoRevestimientos&) const = default;
};

// The surfaces, numbered as the editors number them.
enum class Superficie : std::int16_t { Techo = 0, Paredes = 1, Suelo = 2 };

// What the room screen accepts. No room measures more than a kilometre a side, and with this bound every
// area and volume of a room stays far inside single precision. The safety coefficient divides the
// absorption the room is credited with; DB-HR itself has none, and the margins used in practice (1,1 to
// 1,25, about the 0,1 s tolerance DB-HR allows when the time is measured on site) are far below 2, which
// already asks twice the absorption: a larger value is a typing slip, not a margin.
inline constexpr float kDimensionMaximaM = 1000.0f;
inline constexpr float kCoefSeguridadMinimo = 1.0f;
inline constexpr float kCoefSeguridadMaximo = 2.0f;

// The current room: everything the user defined, the results of the room as defined and,
// in the *Final fields, the room treated with the chosen product. A value type.
struct Recinto {
    bool Cumple = false;
    std::int16_t Tipo = 0;
    std::string NombreTipo;
    float AbsorcionInicial = 0.0f;
    float AbsorcionFinal = 0.0f;
    float AlphaTecho = 0.0f;
    float AlphaExigido = 0.0f;
    float AlphaTechoFinal = 0.0f;
    float AbsorcionPorVolumen = 0.0f;
    float AbsorcionPorVolumenExigida = 0.0f;
    float AbsorcionPorVolumenFinal = 0.0f;
    float SuperficieSinCubrir = 0.0f;
    float SuperficieCubrible = 0.0f;
    std::string ProductoElegido;
    std::int16_t NumeroProducto = 0;
    float TiempoInicial = 0.0f;
    float TiempoExigido = 0.0f;
    float TiempoFinal = 0.0f;
    float Largo = 0.0f;
    float Ancho = 0.0f;
    float Alto = 0.0f;
    double Volumen = 0.0;
    GrupoRevestimientos Techo;
    GrupoRevestimientos Paredes;
    GrupoRevestimientos Suelo;
    std::int16_t NumeroButacas = 0;
    std::string MaterialButacas;
    bool HayButacas = false;
    float LargoButaca = 0.0f;
    float AnchoButaca = 0.0f;
    float Pasillo = 0.0f;
    float Filas = 0.0f;
    float Columnas = 0.0f;
    std::int16_t Disposicion = 0;
    float CoefSeguridad = 0.0f;
    bool MetodoGeneral = false;

    GrupoRevestimientos& Grupo(Superficie s);
    const GrupoRevestimientos& Grupo(Superficie s) const;
    bool operator==(const Recinto&) const = default;
};

// The six octave-band coefficients of a material, a covering slot or a product, 125 Hz first; and the
// same six given to one (its mean is the caller's to set).
template <class ConBandas> std::array<float, 6> AlfasPorBanda(const ConBandas& m) {
    return {m.Alpha125, m.Alpha250, m.Alpha500, m.Alpha1000, m.Alpha2000, m.Alpha4000};
}
template <class ConBandas> void PonAlfasPorBanda(ConBandas& m, const std::array<float, 6>& a) {
    m.Alpha125 = a[0];
    m.Alpha250 = a[1];
    m.Alpha500 = a[2];
    m.Alpha1000 = a[3];
    m.Alpha2000 = a[4];
    m.Alpha4000 = a[5];
}

// Gives a slot the name and the absorption coefficients of a material; its area and mark stay.
void PonMaterial(RanuraRevestimiento& ranura, const Revestimiento& material);

// A fresh record: every number 0, every text empty, Tipo 1, general method, every ceiling slot Cubrible.
Recinto IniciaRecinto();

// A copy of r with the three covering tables emptied (ceiling slots Cubrible again); seats kept.
Recinto BorraRevestimientos(const Recinto& r);

// Whether any covering of ceiling, walls or floor (the seat block included) holds an area: what
// BorraRevestimientos would throw away.
bool HayRevestimientos(const Recinto& r);

// Whether the user has defined anything of the room: a type, a dimension, a covering or seats.
bool RecintoDefinido(const Recinto& r);

// The volume of a room from its single-precision dimensions: the product in single precision, as
// everywhere in the calculation, widened to double unchanged. Its texts come from FormatoVolumen, which
// writes 6,5 × 3,5 × 8,2 m (186,549995...) as 186,55 m³.
double VolumenDeDimensiones(float ancho, float alto, float largo);

} // namespace kai
