#include "Soluciones.h"

#include "CalculoAvanzado.h"
#include "model/LeerArchivos.h"

#include <algorithm>

namespace kai {
namespace {

// Slots of the ceiling that the search reads: every covering the editor lets the user define.
constexpr int kRanurasTechoDefinibles = 6;

constexpr float kPasoBusqueda = 0.5f; // m²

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

    for (std::size_t i = 0; i < productos.size(); ++i) {
        const auto& p = productos[i];
        // A product needs a marked area to lie on; the stepping never tests an area of 0 m² or less.
        if (cubrible <= 0.0f ||
            !CompruebaProducto(recinto, p.AlphaMedio, p.Alpha500, p.Alpha1000, p.Alpha2000))
            continue;
        float P = cubrible;
        float mejor = 0.75f * cubrible;
        float R = 0.0f;
        CopiaTrabajo c = ConstruyeCopiaTrabajo(recinto, p);
        for (;;) {
            EvaluaTratamiento(c, R, P);
            if (!CumpleTratado(c.W))
                break;
            mejor = P;
            P = P - kPasoBusqueda;
            if (P <= 0.0f)
                break;
            R = cubrible - P;
        }
        EvaluaTratamiento(c, cubrible - mejor, mejor);
        resultado.TiempoFinalProducto[i] = c.W.TiempoFinal;
        const auto indice = static_cast<std::int16_t>(i + 1);
        candidatas.push_back({{indice, mejor}, i});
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
