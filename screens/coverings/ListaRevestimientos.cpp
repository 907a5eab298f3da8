#include "ListaRevestimientos.h"

#include "acoustics/Soluciones.h"
#include "model/FormatoNumeros.h"

#include <cmath>
#include <limits>

namespace kai {

std::string TextoLinea(const RanuraRevestimiento& ranura) {
    return ranura.Nombre + " (" + FormatoG(ranura.Superficie) + " m2)";
}

std::vector<LineaLista> LineasLista(const GrupoRevestimientos& grupo) {
    std::vector<LineaLista> lineas;
    for (int i = 0; i < kRanurasPorSuperficie; ++i) {
        const auto& ranura = grupo[static_cast<std::size_t>(i)];
        if (!ranura.Libre())
            lineas.push_back({i, TextoLinea(ranura)});
    }
    return lineas;
}

float AreaSuperficie(const Recinto& r, Superficie s) {
    if (s == Superficie::Paredes)
        return (r.Largo + r.Ancho) * (r.Alto + r.Alto);
    return r.Largo * r.Ancho;
}

float AreaDefinida(const GrupoRevestimientos& grupo, Superficie s) {
    float suma = 0.0f;
    for (int i = 0; i < MaxRevestimientos(s); ++i)
        suma += grupo[static_cast<std::size_t>(i)].Superficie;
    return suma;
}

std::optional<int> PrimeraRanuraLibre(const GrupoRevestimientos& grupo, Superficie s) {
    for (int i = 0; i < MaxRevestimientos(s); ++i)
        if (grupo[static_cast<std::size_t>(i)].Libre())
            return i;
    return std::nullopt;
}

namespace {
// The remaining area as the screens show it, to one decimal, with a negative zero read as zero.
double RestanteMostrado(float restante) {
    const double r = std::nearbyint(static_cast<double>(restante) * 10.0) / 10.0;
    return r == 0.0 ? 0.0 : r;
}
} // namespace

bool RestanteCompleto(float restante) {
    return std::isfinite(restante) && RestanteMostrado(restante) == 0.0;
}

bool RestanteExcedido(float restante) {
    return std::isfinite(restante) && RestanteMostrado(restante) < 0.0;
}

bool SuperficieCompleta(const Recinto& r, Superficie s) {
    const float total = AreaSuperficie(r, s);
    if (!(total > 0.0f) || !std::isfinite(total))
        return false;
    return RestanteCompleto(total - AreaDefinida(r.Grupo(s), s));
}

float RedondeaPar(float x) {
    return std::nearbyint(x); // the default rounding mode sends halves to the even number
}

BloqueButacas CalculaBloque(double a, double b, double p, double F, double C, DisposicionButacas d) {
    BloqueButacas bloque;
    switch (d) {
    case DisposicionButacas::Centrada:
        bloque.fondoCm = (p + a) * F + 100.0 - p;
        bloque.anchoCm = b * C + 100.0;
        break;
    case DisposicionButacas::ContraPared:
        bloque.fondoCm = (p + a) * (F - 1.0) + a + 50.0;
        bloque.anchoCm = b * C + 100.0;
        break;
    case DisposicionButacas::Esquina:
        bloque.fondoCm = (p + a) * F + 50.0 - p;
        bloque.anchoCm = b * C + 50.0;
        break;
    }
    bloque.areaM2 = std::nearbyint(bloque.fondoCm * bloque.anchoCm * 0.0001 * 100.0) / 100.0;
    return bloque;
}

std::optional<std::int16_t> NumeroButacasDe(double filas, double columnas) {
    const double n = filas * columnas;
    if (!std::isfinite(n) || n < 0.0 || n > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(n);
}

void QuitaRevestimiento(GrupoRevestimientos& grupo, int ranura, Superficie s) {
    for (auto i = static_cast<std::size_t>(ranura); i + 1 < grupo.Ranura.size(); ++i)
        grupo.Ranura.at(i) = grupo.Ranura.at(i + 1);
    RanuraRevestimiento vacia;
    vacia.Cubrible = s == Superficie::Techo; // a free ceiling slot is marked, as in a fresh room
    grupo.Ranura.back() = vacia;
}

} // namespace kai
