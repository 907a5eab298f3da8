#include "Soluciones.h"

#include "CalculoAvanzado.h"
#include "model/LeerArchivos.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace kai {
namespace {

// Slots of the ceiling that the search reads: every covering the editor lets the user define.
constexpr int kRanurasTechoDefinibles = 6;

constexpr float kPasoBusqueda = 0.5f; // m²

// From this area on a single-precision area can no longer hold every half square metre.
constexpr float kAreaExacta = 8388608.0f; // 2^23 m²
// Every half square metre from 2^23 m² down to 0,5 m².
constexpr std::int64_t kMediosBajoAreaExacta = std::int64_t{1} << 24;

std::uint32_t Bits(float x) {
    return std::bit_cast<std::uint32_t>(x);
}

// The areas the search tests for a marked area c, from c down (P_0 = c), counted by an index so that the
// search always ends. Below 2^23 m², P_k = c − k·0,5 while it stays above 0: each of these areas is exact
// in single precision (half a square metre is a whole multiple of the resolution of c), so they are the
// very areas that stepping down by 0,5 m² reaches. From 2^23 m² on a step of 0,5 m² is lost in the
// rounding (the areas are whole numbers there, then even ones): the tested areas are every single-precision
// value from c down to 2^23 m², then every half square metre below. A marked area that is not finite is
// only tested whole.
class AreasProbadas {
public:
    explicit AreasProbadas(float c) : c_(c) {
        if (!std::isfinite(c)) {
            cuantas_ = 1;
        } else if (c < kAreaExacta) {
            cuantas_ = static_cast<std::int64_t>(std::ceil(2.0 * static_cast<double>(c)));
        } else {
            sobreAreaExacta_ = static_cast<std::int64_t>(Bits(c) - Bits(kAreaExacta));
            cuantas_ = sobreAreaExacta_ + kMediosBajoAreaExacta;
        }
    }

    std::int64_t Cuantas() const { return cuantas_; }
    float Total() const { return c_; }

    float operator()(std::int64_t k) const {
        if (c_ < kAreaExacta || k == 0)
            return c_ - kPasoBusqueda * static_cast<float>(k);
        if (k <= sobreAreaExacta_)
            return std::bit_cast<float>(Bits(c_) - static_cast<std::uint32_t>(k));
        return kAreaExacta - kPasoBusqueda * static_cast<float>(k - sobreAreaExacta_);
    }

private:
    float c_;
    std::int64_t cuantas_ = 1;
    std::int64_t sobreAreaExacta_ = 0; // tested areas above 2^23 m²
};

// CompruebaProducto on a copy the caller keeps: every field it reads is written first, so one copy serves
// any number of products.
bool CumpleConCoeficientes(Recinto& c, float alphaMedio, float alpha500, float alpha1000, float alpha2000) {
    for (int i = 0; i < kRanurasTechoDefinibles; ++i) {
        auto& ranura = c.Techo[i];
        if (!ranura.Cubrible)
            continue;
        ranura.AlphaMedio = alphaMedio;
        ranura.Alpha500 = alpha500;
        ranura.Alpha1000 = alpha1000;
        ranura.Alpha2000 = alpha2000;
    }
    c.AbsorcionInicial = CalculaAbsorcion(c) / c.CoefSeguridad;
    c.AlphaTecho = CalculaAlphaTecho(c) / c.CoefSeguridad;
    c.AbsorcionPorVolumen = CalculaAbsorcionPorVolumen(c) / c.CoefSeguridad;
    c.TiempoInicial = CalculaTiempo(c);
    c.TiempoExigido = ObtenTiempoExigido(c);
    c.AlphaExigido = ObtenAlphaExigido(c);
    c.AbsorcionPorVolumenExigida = kAbsorcionPorVolumenExigida;
    return CompruebaCumplimiento(c);
}

void PonProducto(CopiaTrabajo& c, const ProductoCatalogo& producto) {
    auto& ranura = c.W.Techo[c.ranuraProducto];
    ranura.AlphaMedio = producto.AlphaMedio;
    ranura.Alpha500 = producto.Alpha500;
    ranura.Alpha1000 = producto.Alpha1000;
    ranura.Alpha2000 = producto.Alpha2000;
}

// The treated room at tested area k, with the board over the rest of the marked area.
class Tratamiento {
public:
    Tratamiento(CopiaTrabajo& copia, const AreasProbadas& areas) : copia_(copia), areas_(areas) {}

    const Recinto& Evalua(std::int64_t k) {
        const float P = areas_(k);
        EvaluaTratamiento(copia_, k == 0 ? 0.0f : areas_.Total() - P, P);
        return copia_.W;
    }
    bool Pasa(std::int64_t k) { return CumpleTratado(Evalua(k)); }

    // Index of the last tested area of the run that passes from `desde` on: where stepping down one
    // area at a time from `desde` (which passes) stops.
    std::int64_t PasoAPaso(std::int64_t desde) {
        std::int64_t k = desde;
        while (k + 1 < areas_.Cuantas() && Pasa(k + 1))
            ++k;
        return k;
    }

    // Bisection for the last index at which `seguro` holds, between one where it holds (`bueno`) and one
    // where it does not, `seguro(k)` guaranteeing that every area from P_0 to P_k passes.
    template <class Seguro> static std::int64_t Biseca(std::int64_t bueno, std::int64_t malo, Seguro seguro) {
        while (malo - bueno > 1) {
            const std::int64_t medio = bueno + (malo - bueno) / 2;
            (seguro(medio) ? bueno : malo) = medio;
        }
        return bueno;
    }

private:
    CopiaTrabajo& copia_;
    const AreasProbadas& areas_;
};

bool CoeficienteUtil(float alpha) {
    return std::isfinite(alpha) && alpha >= 0.0f;
}

// Reverberation time and absorption per volume: the verdict can only improve with the product area when
// the product's coefficient is a finite value ≥ 0 and the safety coefficient is positive. The absorption is
// then a chain of order-preserving roundings of P·α added to fixed terms (the board's term is 0), so it
// never decreases with P; and if at the smallest tested area it is > 0 and the criterion's value too, it is
// > 0 (no NaN, no −∞) over the whole range, so that the time 0,16·V / A never increases and A / V never
// decreases with P. Then a plain bisection over the tested areas finds the first one that fails.
bool MonotonoPorConstruccion(const Recinto& W, float alphaProducto) {
    return CoeficienteUtil(alphaProducto) && W.CoefSeguridad > 0.0f;
}

bool ConfirmaMonotono(const Recinto& enMinima) {
    const float valor =
        enMinima.Tipo == kTipoZonaComun ? enMinima.AbsorcionPorVolumenFinal : enMinima.TiempoFinal;
    return enMinima.AbsorcionFinal > 0.0f && valor > 0.0f;
}

// The ceiling coefficient of the simplified method is Σ α·S / Σ S over the ceiling slots. Its numerator
// never decreases with P (as above), but its denominator, the sum of the areas, should be constant and is
// not quite: R = c − P and P are rounded into the running sum, so the quotient can wobble by a few units
// in the last place as P moves. With at most seven slots of areas ≥ 0 and R exact (below 2^23 m²; one more
// rounding above), the sum differs from the true total by less than 8·2^-24 of it, and each of the three
// divisions (by the sum, then twice by the safety coefficient) by at most 2^-24. So a quotient at least
// 1 + 2^-18 times the requirement at P_k (three times the 20·2^-24 this needs) proves that every larger
// area passes as well. This needs finite coefficients, areas ≥ 0 with a finite total, a safety coefficient
// ≥ 1 and a positive requirement far from underflow, so that no division leaves the normal range.
constexpr double kHolguraTecho = 1.0 + 1.0 / 262144.0; // 1 + 2^-18

bool TechoAcotable(const CopiaTrabajo& c, float alphaProducto, float cubrible) {
    const Recinto& W = c.W;
    if (!CoeficienteUtil(alphaProducto) || !std::isfinite(W.CoefSeguridad) || W.CoefSeguridad < 1.0f ||
        !std::isfinite(W.AlphaExigido) || W.AlphaExigido < 0x1p-100f)
        return false;
    double total = 0.0;
    for (int i = 0; i < kRanurasPorSuperficie; ++i) {
        if (i == c.ranuraPlaca || i == c.ranuraProducto)
            continue;
        const auto& ranura = W.Techo[i];
        if (!std::isfinite(ranura.AlphaMedio) || !std::isfinite(ranura.Superficie) ||
            ranura.Superficie < 0.0f)
            return false;
        total += ranura.Superficie;
    }
    return total + static_cast<double>(cubrible) < 0x1p100;
}

// The area that stepping down 0,5 m² at a time from the whole marked area would list for the product in
// the working copy: the last tested area of the run that passes from P_0 on, or three quarters of the
// marked area when P_0 itself fails. Every area in the run must pass, so a bisection may only take a
// verdict that guarantees all the larger areas; where no such guarantee holds the search steps.
float SuperficieMinima(CopiaTrabajo& copia, const AreasProbadas& areas) {
    Tratamiento t(copia, areas);
    if (!t.Pasa(0))
        return 0.75f * areas.Total();
    if (areas.Cuantas() == 1)
        return areas(0);
    const Recinto& W = copia.W;
    const float alpha = W.Techo[copia.ranuraProducto].AlphaMedio;
    // The smallest area goes first: in the worst case every area passes.
    const std::int64_t minima = areas.Cuantas() - 1;
    std::int64_t ultima = 0;
    if (W.Tipo == kTipoZonaComun || W.MetodoGeneral) {
        if (!MonotonoPorConstruccion(W, alpha)) {
            ultima = t.PasoAPaso(0);
        } else {
            const bool pasaMinima = t.Pasa(minima);
            if (!ConfirmaMonotono(W))
                ultima = t.PasoAPaso(0);
            else if (pasaMinima)
                ultima = minima;
            else
                ultima = Tratamiento::Biseca(0, minima, [&](std::int64_t k) { return t.Pasa(k); });
        }
    } else if (TechoAcotable(copia, alpha, areas.Total())) {
        const double exigido = static_cast<double>(W.AlphaExigido) * kHolguraTecho;
        const auto holgado = [&](std::int64_t k) {
            return static_cast<double>(t.Evalua(k).AlphaTechoFinal) >= exigido;
        };
        ultima = holgado(minima) ? minima : t.PasoAPaso(Tratamiento::Biseca(0, minima, holgado));
    } else {
        ultima = t.PasoAPaso(0);
    }
    return areas(ultima);
}

} // namespace

int MaxRevestimientos(Superficie s) {
    return s == Superficie::Techo ? kRanurasTechoDefinibles : kRanurasPorSuperficie;
}

float CalculaSuperficieCubrible(const Recinto& r) {
    float suma = 0.0f;
    for (int i = 0; i < kRanurasTechoDefinibles; ++i)
        if (r.Techo[i].Cubrible)
            suma = suma + r.Techo[i].Superficie;
    return suma;
}

bool CompruebaProducto(const Recinto& r, float alphaMedio, float alpha500, float alpha1000, float alpha2000) {
    Recinto c = r;
    return CumpleConCoeficientes(c, alphaMedio, alpha500, alpha1000, alpha2000);
}

CopiaTrabajo ConstruyeCopiaTrabajo(const Recinto& r, const ProductoCatalogo& producto) {
    CopiaTrabajo c{r};
    int n = 0;
    for (int i = 0; i < kRanurasTechoDefinibles; ++i) {
        if (r.Techo[i].Cubrible)
            continue;
        c.W.Techo[n] = r.Techo[i];
        c.W.Techo[n].Cubrible = false;
        ++n;
    }
    for (int i = n; i < kRanurasTechoDefinibles; ++i)
        c.W.Techo[i] = RanuraRevestimiento{};
    c.ranuraPlaca = n;
    c.ranuraProducto = n + 1;
    c.W.Techo[c.ranuraProducto] = RanuraRevestimiento{};
    c.W.Techo[c.ranuraProducto].AlphaMedio = producto.AlphaMedio;
    c.W.Techo[c.ranuraProducto].Alpha500 = producto.Alpha500;
    c.W.Techo[c.ranuraProducto].Alpha1000 = producto.Alpha1000;
    c.W.Techo[c.ranuraProducto].Alpha2000 = producto.Alpha2000;
    c.W.Techo[c.ranuraProducto].Nombre = producto.Nombre;
    return c;
}

void EvaluaTratamiento(CopiaTrabajo& c, float R, float P) {
    Recinto& W = c.W;
    W.Techo[c.ranuraPlaca].Superficie = R;
    W.Techo[c.ranuraProducto].Superficie = P;
    const float absorcion = CalculaAbsorcion(W) / W.CoefSeguridad;
    W.AbsorcionFinal = absorcion;
    W.AbsorcionInicial = absorcion;
    W.AlphaTechoFinal = CalculaAlphaTecho(W) / W.CoefSeguridad;
    W.AbsorcionPorVolumenFinal = CalculaAbsorcionPorVolumen(W) / W.CoefSeguridad;
    W.TiempoFinal = CalculaTiempo(W);
}

bool CumpleTratado(const Recinto& W) {
    if (W.Tipo == kTipoZonaComun)
        return W.AbsorcionPorVolumenFinal >= W.AbsorcionPorVolumenExigida;
    if (W.MetodoGeneral)
        return W.TiempoFinal <= W.TiempoExigido;
    return W.AlphaTechoFinal >= W.AlphaExigido;
}

ResultadoBusqueda BuscaSoluciones(EstadoPrograma& estado) {
    auto catalogo = CargaCatalogo(estado.RutaPrograma);
    if (!catalogo.Correcta()) {
        estado.CatalogoProductos.clear();
        estado.Soluciones = {};
        ResultadoBusqueda resultado;
        resultado.error = catalogo.error;
        return resultado;
    }
    return BuscaSolucionesEnCatalogo(estado, std::move(catalogo.registros));
}

ResultadoBusqueda BuscaSolucionesEnCatalogo(EstadoPrograma& estado, std::vector<ProductoCatalogo> catalogo) {
    estado.CatalogoProductos = std::move(catalogo);
    const auto& productos = estado.CatalogoProductos;
    Recinto& recinto = estado.Recinto;
    const float cubrible = CalculaSuperficieCubrible(recinto);
    recinto.SuperficieCubrible = cubrible;

    ResultadoBusqueda resultado;
    resultado.TiempoFinalProducto.assign(productos.size(), 0.0f);
    struct Candidata {
        SolucionProducto solucion;
        std::size_t orden;
    };
    std::vector<Candidata> candidatas;

    // A product needs a marked area to lie on; no area of 0 m² or less is ever tested.
    if (cubrible > 0.0f) {
        // One copy of the room for the qualifying test and one treated room serve every product: only the
        // product's coefficients change between products.
        Recinto prueba = recinto;
        CopiaTrabajo copia = ConstruyeCopiaTrabajo(recinto, ProductoCatalogo{});
        const AreasProbadas areas(cubrible);
        for (std::size_t i = 0; i < productos.size(); ++i) {
            const auto& p = productos[i];
            if (!CumpleConCoeficientes(prueba, p.AlphaMedio, p.Alpha500, p.Alpha1000, p.Alpha2000))
                continue;
            PonProducto(copia, p);
            const float mejor = SuperficieMinima(copia, areas);
            EvaluaTratamiento(copia, cubrible - mejor, mejor);
            resultado.TiempoFinalProducto[i] = copia.W.TiempoFinal;
            const auto indice = static_cast<std::int16_t>(i + 1);
            candidatas.push_back({{indice, mejor}, i});
        }
    }

    std::stable_sort(candidatas.begin(), candidatas.end(), [](const Candidata& a, const Candidata& b) {
        if (a.solucion.SuperficieMinima != b.solucion.SuperficieMinima)
            return a.solucion.SuperficieMinima < b.solucion.SuperficieMinima;
        return a.orden > b.orden;
    });
    estado.Soluciones = {};
    const auto listadas = std::min<std::size_t>(candidatas.size(), kMaxSoluciones);
    for (std::size_t k = 0; k < listadas; ++k)
        estado.Soluciones.at(k) = candidatas[k].solucion;
    resultado.NumSoluciones = static_cast<std::int16_t>(listadas);
    return resultado;
}

void EligeSolucion(EstadoPrograma& estado, const ResultadoBusqueda& busqueda, int s) {
    const SolucionProducto& e = estado.Soluciones.at(static_cast<std::size_t>(s));
    const auto posicion = static_cast<std::size_t>(e.IndiceProducto - 1);
    const ProductoCatalogo& p = estado.CatalogoProductos.at(posicion);
    estado.IndiceSeleccion = e.IndiceProducto;
    estado.DescripcionSeleccion = p.Nombre + " " + p.TipoProducto;
    estado.NumeroSeleccion = p.NumeroProducto;
    estado.Recinto.TiempoFinal = busqueda.TiempoFinalProducto.at(posicion);
    estado.Recinto.SuperficieSinCubrir = estado.Recinto.SuperficieCubrible - e.SuperficieMinima;
}

void ConfirmaSolucion(EstadoPrograma& estado) {
    Recinto& recinto = estado.Recinto;
    recinto.ProductoElegido = estado.DescripcionSeleccion;
    recinto.NumeroProducto = estado.NumeroSeleccion;
    const auto posicion = static_cast<std::size_t>(estado.IndiceSeleccion - 1);
    CopiaTrabajo c = ConstruyeCopiaTrabajo(recinto, estado.CatalogoProductos.at(posicion));
    const float R = recinto.SuperficieSinCubrir;
    const float P = recinto.SuperficieCubrible - R;
    EvaluaTratamiento(c, R, P);
    recinto.AbsorcionFinal = c.W.AbsorcionFinal;
    recinto.AlphaTechoFinal = c.W.AlphaTechoFinal;
    recinto.AbsorcionPorVolumenFinal = c.W.AbsorcionPorVolumenFinal;
    recinto.TiempoFinal = c.W.TiempoFinal;
}

} // namespace kai
