// The product search against a plain step-by-step search: the original algorithm, which evaluates the
// treated room at every half square metre from the whole marked area down. The fast search must give
// the very same bits on every room where the step-by-step search ends.

#include "acoustics/CalculoAvanzado.h"
#include "acoustics/Soluciones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace kai {
namespace {

// ---- The reference: the step-by-step search, kept apart from the code under test. ----

struct CopiaReferencia {
    Recinto W;
    int ranuraPlaca = 0;
    int ranuraProducto = 1;
};

CopiaReferencia CopiaDeReferencia(const Recinto& r, const ProductoCatalogo& producto) {
    CopiaReferencia c{r};
    int n = 0;
    for (int i = 0; i < 6; ++i) {
        if (r.Techo[i].Cubrible)
            continue;
        c.W.Techo[n] = r.Techo[i];
        c.W.Techo[n].Cubrible = false;
        ++n;
    }
    for (int i = n; i < 6; ++i)
        c.W.Techo[i] = RanuraRevestimiento{};
    c.ranuraPlaca = n;
    c.ranuraProducto = n + 1;
    c.W.Techo[c.ranuraProducto] = RanuraRevestimiento{};
    c.W.Techo[c.ranuraProducto].AlphaMedio = producto.AlphaMedio;
    return c;
}

void EvaluaReferencia(CopiaReferencia& c, float R, float P) {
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

bool CumpleReferencia(const Recinto& W) {
    if (W.Tipo == kTipoZonaComun)
        return W.AbsorcionPorVolumenFinal >= W.AbsorcionPorVolumenExigida;
    if (W.MetodoGeneral)
        return W.TiempoFinal <= W.TiempoExigido;
    return W.AlphaTechoFinal >= W.AlphaExigido;
}

bool CalificaReferencia(const Recinto& r, float alphaMedio) {
    Recinto c = r;
    for (int i = 0; i < 6; ++i)
        if (c.Techo[i].Cubrible)
            c.Techo[i].AlphaMedio = alphaMedio;
    c.AbsorcionInicial = CalculaAbsorcion(c) / c.CoefSeguridad;
    c.AlphaTecho = CalculaAlphaTecho(c) / c.CoefSeguridad;
    c.AbsorcionPorVolumen = CalculaAbsorcionPorVolumen(c) / c.CoefSeguridad;
    c.TiempoInicial = CalculaTiempo(c);
    c.TiempoExigido = ObtenTiempoExigido(c);
    c.AlphaExigido = ObtenAlphaExigido(c);
    c.AbsorcionPorVolumenExigida = kAbsorcionPorVolumenExigida;
    return CompruebaCumplimiento(c);
}

struct BusquedaReferencia {
    bool interminable = false; // the stepping would never end on this room
    float cubrible = 0.0f;
    std::int16_t numSoluciones = 0;
    std::array<SolucionProducto, kMaxSoluciones> soluciones{};
    std::vector<float> tiempos;
};

BusquedaReferencia BuscaPasoAPaso(const Recinto& recinto, const std::vector<ProductoCatalogo>& productos) {
    BusquedaReferencia b;
    float cubrible = 0.0f;
    for (int i = 0; i < 6; ++i)
        if (recinto.Techo[i].Cubrible)
            cubrible = cubrible + recinto.Techo[i].Superficie;
    b.cubrible = cubrible;
    b.tiempos.assign(productos.size(), 0.0f);
    struct Candidata {
        SolucionProducto solucion;
        std::size_t orden;
    };
    std::vector<Candidata> candidatas;
    for (std::size_t i = 0; i < productos.size(); ++i) {
        const auto& p = productos[i];
        if (cubrible <= 0.0f || !CalificaReferencia(recinto, p.AlphaMedio))
            continue;
        float P = cubrible;
        float mejor = 0.75f * cubrible;
        float R = 0.0f;
        CopiaReferencia c = CopiaDeReferencia(recinto, p);
        for (;;) {
            EvaluaReferencia(c, R, P);
            if (!CumpleReferencia(c.W))
                break;
            mejor = P;
            const float anteriorP = P;
            const float anteriorR = R;
            P = P - 0.5f;
            if (P <= 0.0f)
                break;
            R = cubrible - P;
            // The next step would evaluate the same areas again, and pass again, for ever.
            if (P == anteriorP && R == anteriorR) {
                b.interminable = true;
                return b;
            }
        }
        EvaluaReferencia(c, cubrible - mejor, mejor);
        b.tiempos[i] = c.W.TiempoFinal;
        candidatas.push_back({{static_cast<std::int16_t>(i + 1), mejor}, i});
    }
    std::stable_sort(candidatas.begin(), candidatas.end(), [](const Candidata& a, const Candidata& c) {
        if (a.solucion.SuperficieMinima != c.solucion.SuperficieMinima)
            return a.solucion.SuperficieMinima < c.solucion.SuperficieMinima;
        return a.orden > c.orden;
    });
    const auto listadas = std::min<std::size_t>(candidatas.size(), kMaxSoluciones);
    for (std::size_t k = 0; k < listadas; ++k)
        b.soluciones.at(k) = candidatas[k].solucion;
    b.numSoluciones = static_cast<std::int16_t>(listadas);
    return b;
}

// ---- Seeded random rooms. ----

class Azar {
public:
    explicit Azar(std::uint32_t semilla) : motor_(semilla) {}
    // Uniform in [a, b), from the raw generator so that every platform draws the same rooms.
    float Real(float a, float b) {
        const double u = static_cast<double>(motor_()) / 4294967296.0;
        return static_cast<float>(a + (b - a) * u);
    }
    int Entero(int a, int b) {
        return a + static_cast<int>(motor_() % static_cast<std::uint32_t>(b - a + 1));
    }
    bool Moneda(double probabilidad = 0.5) {
        return static_cast<double>(motor_()) / 4294967296.0 < probabilidad;
    }

private:
    std::mt19937 motor_;
};

ProductoCatalogo Producto(const std::string& nombre, float alphaMedio) {
    ProductoCatalogo p;
    p.Nombre = nombre;
    p.AlphaMedio = alphaMedio;
    return p;
}

enum class Escala { Diminuta, Normal, Grande, Enorme };

// Rounds to a multiple of 0,5, or not, so that both kinds of marked area appear.
float AreaDeEscala(Azar& azar, Escala escala) {
    float a = 0.0f;
    switch (escala) {
    case Escala::Diminuta:
        a = azar.Real(0.01f, 3.0f);
        break;
    case Escala::Normal:
        a = azar.Real(3.0f, 400.0f);
        break;
    case Escala::Grande:
        a = azar.Real(400.0f, 60000.0f);
        break;
    case Escala::Enorme:
        a = azar.Real(1.0e6f, 8.3e6f);
        break;
    }
    if (azar.Moneda(0.3))
        a = std::round(a * 2.0f) / 2.0f;
    return std::max(a, 0.01f);
}

// Coefficients drawn now and then from a small set give equal areas (ties). Products that absorb almost
// nothing change the ceiling coefficient by less than its rounding from one tested area to the next.
std::vector<ProductoCatalogo> CatalogoAzar(Azar& azar, int n, bool casiNada) {
    std::vector<ProductoCatalogo> catalogo(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto& p = catalogo[static_cast<std::size_t>(i)];
        p.Nombre = "P" + std::to_string(i);
        if (casiNada)
            p.AlphaMedio = azar.Moneda(0.2) ? 0.0f : azar.Real(0.0f, 2.0e-5f);
        else
            p.AlphaMedio =
                azar.Moneda(0.3) ? 0.05f * static_cast<float>(azar.Entero(1, 18)) : azar.Real(0.0f, 1.0f);
    }
    return catalogo;
}

// techoBajo: a restaurant by the simplified method under a low ceiling, whose requirement is low enough
// for products that absorb almost nothing to qualify.
Recinto RecintoAzar(Azar& azar, Escala escala, bool techoBajo) {
    Recinto r = IniciaRecinto();
    r.Tipo = static_cast<std::int16_t>(techoBajo ? azar.Entero(5, 6) : azar.Entero(1, 7));
    r.MetodoGeneral = !techoBajo && azar.Moneda();
    const float coefs[] = {1.0f, 1.1f, 1.2f, 1.25f};
    r.CoefSeguridad = azar.Moneda(0.8) ? coefs[azar.Entero(0, 3)] : azar.Real(1.0f, 1.6f);
    const int ranuras = azar.Entero(1, 6);
    int marcadas = 0;
    for (int i = 0; i < ranuras; ++i) {
        auto& t = r.Techo[i];
        t.AlphaMedio = azar.Moneda(0.2) ? 0.0f : azar.Real(0.0f, 0.9f);
        t.Cubrible = azar.Moneda(0.6);
        marcadas += t.Cubrible ? 1 : 0;
        t.Superficie = AreaDeEscala(azar, t.Cubrible ? escala : (azar.Moneda() ? Escala::Normal : escala));
    }
    if (marcadas == 0 && azar.Moneda(0.9))
        r.Techo[0].Cubrible = true;
    float techo = 0.0f;
    for (int i = 0; i < 6; ++i)
        techo += r.Techo[i].Superficie;
    // Plan roughly the ceiling, height 2,5 to 12 m.
    r.Alto = techoBajo ? azar.Real(0.6f, 1.2f) : azar.Real(2.5f, 12.0f);
    r.Ancho = std::sqrt(techo) * azar.Real(0.6f, 1.4f);
    r.Largo = techo / r.Ancho;
    const float paredes = 2.0f * (r.Ancho + r.Largo) * r.Alto;
    const int nParedes = azar.Entero(1, 7);
    for (int i = 0; i < nParedes; ++i)
        r.Paredes[i] = {
            azar.Real(0.0f, 0.4f), 0, 0, 0, 0, 0, 0, "P", paredes / static_cast<float>(nParedes), false};
    r.Suelo[0] = {azar.Real(0.0f, 0.3f), 0, 0, 0, 0, 0, 0, "S", techo, false};
    CalculaRecinto(r);
    return r;
}

// The value the criterion of the room reads in a treated room.
float ValorDelCriterio(const Recinto& W) {
    if (W.Tipo == kTipoZonaComun)
        return W.AbsorcionPorVolumenFinal;
    return W.MetodoGeneral ? W.TiempoFinal : W.AlphaTechoFinal;
}

// The threshold a search compares against, set to the value the treated room reaches with one product at
// one of the first tested areas, or one unit in the last place beside it: ties and hairline misses where
// the search stops. Half of the time the area is one where the value moves the wrong way (a ceiling
// coefficient that grows as the product area shrinks, from the rounding of the area sum), so that a
// smaller area passes after a larger one failed.
void AjustaExigencia(Azar& azar, Recinto& r, const ProductoCatalogo& p, int pasosMaximos) {
    const float cubrible = CalculaSuperficieCubrible(r);
    if (!(cubrible > 0.0f))
        return;
    CopiaReferencia c = CopiaDeReferencia(r, p);
    std::vector<float> valores;
    for (int k = 0; k <= pasosMaximos; ++k) {
        const float P = cubrible - 0.5f * static_cast<float>(k);
        if (!(P > 0.0f))
            break;
        EvaluaReferencia(c, k == 0 ? 0.0f : cubrible - P, P);
        valores.push_back(ValorDelCriterio(c.W));
    }
    if (valores.empty())
        return;
    const bool menorEsMejor = r.Tipo != kTipoZonaComun && r.MetodoGeneral;
    std::vector<std::size_t> reves;
    for (std::size_t k = 1; k < valores.size(); ++k)
        if (menorEsMejor ? valores[k] < valores[k - 1] : valores[k] > valores[k - 1])
            reves.push_back(k);
    const std::size_t elegido =
        !reves.empty() && azar.Moneda()
            ? reves[static_cast<std::size_t>(azar.Entero(0, static_cast<int>(reves.size()) - 1))]
            : static_cast<std::size_t>(azar.Entero(0, static_cast<int>(valores.size()) - 1));
    const int empuje = azar.Entero(-1, 1);
    const float v = valores[elegido];
    const float umbral = empuje == 0 ? v : std::nextafter(v, empuje > 0 ? INFINITY : -INFINITY);
    if (r.Tipo == kTipoZonaComun)
        r.AbsorcionPorVolumenExigida = umbral;
    else if (r.MetodoGeneral)
        r.TiempoExigido = umbral;
    else
        r.AlphaExigido = umbral;
}

std::uint32_t Bits(float x) {
    return std::bit_cast<std::uint32_t>(x);
}

// Runs both searches; true when the reference ended and the results were compared.
bool ComparaConReferencia(const Recinto& recinto, const std::vector<ProductoCatalogo>& catalogo,
                          const std::string& caso) {
    const BusquedaReferencia ref = BuscaPasoAPaso(recinto, catalogo);
    if (ref.interminable)
        return false;
    EstadoPrograma estado;
    estado.Recinto = recinto;
    const ResultadoBusqueda res = BuscaSolucionesEnCatalogo(estado, catalogo);
    SCOPED_TRACE(caso);
    EXPECT_EQ(Bits(estado.Recinto.SuperficieCubrible), Bits(ref.cubrible));
    EXPECT_EQ(res.NumSoluciones, ref.numSoluciones);
    for (std::size_t k = 0; k < ref.soluciones.size(); ++k) {
        EXPECT_EQ(estado.Soluciones[k].IndiceProducto, ref.soluciones[k].IndiceProducto) << "entry " << k;
        EXPECT_EQ(Bits(estado.Soluciones[k].SuperficieMinima), Bits(ref.soluciones[k].SuperficieMinima))
            << "entry " << k << ": " << estado.Soluciones[k].SuperficieMinima << " vs "
            << ref.soluciones[k].SuperficieMinima;
    }
    EXPECT_EQ(res.TiempoFinalProducto.size(), ref.tiempos.size());
    for (std::size_t i = 0; i < std::min(res.TiempoFinalProducto.size(), ref.tiempos.size()); ++i)
        EXPECT_EQ(Bits(res.TiempoFinalProducto[i]), Bits(ref.tiempos[i])) << "product " << i + 1;
    return true;
}

// Values no screen lets through, which a bisection could not trust: coefficients below 0, a safety
// coefficient below 1 or not positive, a negative area beside the marked ones.
void FueraDeRango(Azar& azar, Recinto& r, std::vector<ProductoCatalogo>& catalogo) {
    for (auto& p : catalogo)
        if (azar.Moneda(0.3))
            p.AlphaMedio = -azar.Real(0.0f, 0.3f);
    if (azar.Moneda(0.3))
        r.Paredes[0].AlphaMedio = -azar.Real(0.0f, 2.0f);
    if (azar.Moneda(0.3)) {
        const float coefs[] = {0.5f, 0.0f, -1.0f};
        r.CoefSeguridad = coefs[azar.Entero(0, 2)];
    }
    for (int i = 0; i < 6; ++i)
        if (!r.Techo[i].Cubrible && azar.Moneda(0.2))
            r.Techo[i].Superficie = -r.Techo[i].Superficie;
}

struct Lote {
    const char* nombre;
    Escala escala;
    int salas;
    int productos;
    int pasosMaximos; // depth of an adjusted threshold, in half square metres
    bool techoBajo = false;
    bool fueraDeRango = false;
};

TEST(BusquedaReferencia, SameBitsAsTheStepByStepSearchOnSeededRandomRooms) {
    // The big rooms get their thresholds adjusted near the top of the area so the stepping stays short.
    const Lote lotes[] = {
        {"tiny", Escala::Diminuta, 1200, 12, 8},
        {"normal", Escala::Normal, 2000, 12, 800},
        {"large", Escala::Grande, 300, 6, 400},
        {"huge", Escala::Enorme, 40, 3, 200},
        {"the 48 cap", Escala::Normal, 150, 70, 800},
        {"wobbling ceiling coefficient", Escala::Normal, 400, 8, 800, true},
        {"values out of range", Escala::Normal, 400, 8, 800, false, true},
    };
    Azar azar(20240611u);
    int comparadas = 0;
    for (const Lote& lote : lotes) {
        for (int s = 0; s < lote.salas; ++s) {
            Recinto r = RecintoAzar(azar, lote.escala, lote.techoBajo);
            auto catalogo = CatalogoAzar(azar, lote.productos, lote.techoBajo);
            if (lote.fueraDeRango)
                FueraDeRango(azar, r, catalogo);
            // In a big room the threshold comes from the most absorbent product, so that no product steps
            // far.
            const bool grande = lote.escala == Escala::Grande || lote.escala == Escala::Enorme;
            const auto masAbsorbente =
                std::max_element(catalogo.begin(), catalogo.end(),
                                 [](const auto& a, const auto& b) { return a.AlphaMedio < b.AlphaMedio; });
            const auto& elegido =
                grande ? *masAbsorbente
                       : catalogo[static_cast<std::size_t>(azar.Entero(0, lote.productos - 1))];
            if (grande || azar.Moneda(0.6))
                AjustaExigencia(azar, r, elegido, static_cast<int>(lote.pasosMaximos));
            const std::string caso = std::string(lote.nombre) + " room " + std::to_string(s);
            comparadas += ComparaConReferencia(r, catalogo, caso) ? 1 : 0;
            if (HasFailure())
                return;
        }
    }
    EXPECT_GT(comparadas, 3500);
}

// Marked areas at the edge of single precision, each with a threshold met at one of its first tested
// areas: where the stepping ends (the area 2^23 m² itself, whose half square metres are still exact; an
// odd area above it, which the stepping takes down by 1 m²; an infinite area, whose next step is no
// number), the results are the same.
TEST(BusquedaReferencia, SameBitsAtTheEdgeOfSinglePrecision) {
    Azar azar(7u);
    const float areas[] = {8388608.0f, 8388609.0f, 8388611.0f, 9.0e6f, 16777218.0f, INFINITY, 8388607.5f};
    int comparadas = 0;
    for (const float area : areas) {
        for (const bool general : {true, false}) {
            for (int pasos = 0; pasos < 4; ++pasos) {
                Recinto r = RecintoAzar(azar, Escala::Normal, false);
                for (int i = 0; i < 6; ++i)
                    r.Techo[i].Cubrible = false;
                r.Techo[2] = {0.0f, 0, 0, 0, 0, 0, 0, "Marcado", area, true};
                r.MetodoGeneral = general;
                r.Tipo = 1;
                CalculaRecinto(r);
                const std::vector<ProductoCatalogo> catalogo = {Producto("Alto", 0.9f),
                                                                Producto("Bajo", 0.4f)};
                if (std::isfinite(area))
                    AjustaExigencia(azar, r, catalogo[0], pasos);
                const std::string caso =
                    std::to_string(area) + (general ? " general " : " simplified ") + std::to_string(pasos);
                comparadas += ComparaConReferencia(r, catalogo, caso) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(comparadas, 10);
}

} // namespace
} // namespace kai
