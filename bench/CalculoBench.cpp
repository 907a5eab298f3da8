#include "acoustics/CalculoAvanzado.h"
#include "acoustics/Soluciones.h"
#include "model/LeerArchivos.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace kai {
namespace {

void CargaDatosEntregados(benchmark::State& state) {
    const std::string ruta = KAI_RUTA_SALIDA;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CargaTiposRecinto(ruta));
        for (const auto archivo :
             {ArchivoDatos::Techo, ArchivoDatos::Paredes, ArchivoDatos::Suelo, ArchivoDatos::Butacas})
            benchmark::DoNotOptimize(CargaMateriales(ruta, archivo));
        benchmark::DoNotOptimize(CargaCatalogo(ruta));
    }
}
BENCHMARK(CargaDatosEntregados);

// A room with seven coverings on each surface.
Recinto SalaCompleta(float lado) {
    Recinto r = IniciaRecinto();
    r.Tipo = 5;
    r.CoefSeguridad = 1.1f;
    r.Ancho = lado;
    r.Largo = lado;
    r.Alto = 3.0f;
    const float techo = lado * lado;
    const float paredes = 4.0f * lado * 3.0f;
    for (int i = 0; i < kRanurasPorSuperficie; ++i) {
        const float alpha = 0.02f + 0.01f * static_cast<float>(i);
        r.Techo[i] = {alpha, 0, 0, 0, 0, 0, 0, "Techo", techo / 7.0f, i % 2 == 0};
        r.Paredes[i] = {alpha, 0, 0, 0, 0, 0, 0, "Pared", paredes / 7.0f, false};
        r.Suelo[i] = {alpha, 0, 0, 0, 0, 0, 0, "Suelo", techo / 7.0f, false};
    }
    return r;
}

void CalculoRecinto21Revestimientos(benchmark::State& state) {
    const Recinto base = SalaCompleta(12.0f);
    for (auto _ : state) {
        Recinto r = base;
        CalculaRecinto(r);
        benchmark::DoNotOptimize(r.Cumple);
    }
}
BENCHMARK(CalculoRecinto21Revestimientos);

// 150 products on ceilings of 100, 1 000 and 10 000 m².
void BuscaSoluciones150Productos(benchmark::State& state) {
    const float lado = std::sqrt(static_cast<float>(state.range(0)));
    std::vector<ProductoCatalogo> catalogo(150);
    for (std::size_t i = 0; i < catalogo.size(); ++i) {
        catalogo[i].Nombre = "P" + std::to_string(i);
        catalogo[i].AlphaMedio = 0.35f + 0.5f * static_cast<float>(i) / 150.0f;
    }
    EstadoPrograma estado;
    estado.Recinto = SalaCompleta(lado);
    for (int i = 0; i < kRanurasPorSuperficie; ++i)
        estado.Recinto.Techo[i].Cubrible = i < 6;
    estado.Recinto.Techo[6] = {};
    estado.Recinto.Techo[0].Superficie += lado * lado / 7.0f;
    CalculaRecinto(estado.Recinto);
    for (auto _ : state) {
        auto resultado = BuscaSolucionesEnCatalogo(estado, catalogo);
        benchmark::DoNotOptimize(resultado.NumSoluciones);
    }
}
BENCHMARK(BuscaSoluciones150Productos)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The worst case of the search: a room that misses its limit by a hair over a marked ceiling that absorbs
// nothing, so that every product qualifies and passes down to the smallest tested area. Type 5 by the
// general method, 3 m high, safety coefficient 1; the floor supplies all the absorption but a hair of it.
EstadoPrograma PeorCasoBusqueda(float area) {
    EstadoPrograma estado;
    Recinto& r = estado.Recinto;
    r.Tipo = 5;
    r.MetodoGeneral = true;
    r.CoefSeguridad = 1.0f;
    r.Largo = 100.0f;
    r.Ancho = area / 100.0f;
    r.Alto = 3.0f;
    r.Techo[0] = {0.0f, 0, 0, 0, 0, 0, 0, "Techo", area, true};
    const double volumen = static_cast<double>(area) * 3.0;
    const double necesaria = volumen * 0.16 / 0.9; // absorption that meets 0,9 s exactly
    const double aire = 0.024 * volumen;
    r.Suelo[0] = {
        static_cast<float>((necesaria - aire - 0.05) / area), 0, 0, 0, 0, 0, 0, "Suelo", area, false};
    CalculaRecinto(r);
    return estado;
}

std::vector<ProductoCatalogo> CatalogoPeorCaso(std::size_t productos) {
    std::vector<ProductoCatalogo> catalogo(productos);
    for (std::size_t i = 0; i < catalogo.size(); ++i) {
        catalogo[i].Nombre = "P" + std::to_string(i);
        catalogo[i].AlphaMedio = 0.35f + 0.5f * static_cast<float>(i) / static_cast<float>(productos);
    }
    return catalogo;
}

// Arguments: marked area (m²) and number of products.
void BuscaSolucionesPeorCaso(benchmark::State& state) {
    const auto area = static_cast<float>(state.range(0));
    const auto catalogo = CatalogoPeorCaso(static_cast<std::size_t>(state.range(1)));
    const EstadoPrograma base = PeorCasoBusqueda(area);
    {
        EstadoPrograma prueba = base;
        const auto resultado = BuscaSolucionesEnCatalogo(prueba, catalogo);
        const auto esperadas = std::min<std::size_t>(catalogo.size(), kMaxSoluciones);
        const float minima = area - 0.5f * (2.0f * area - 1.0f);
        if (base.Recinto.Cumple || static_cast<std::size_t>(resultado.NumSoluciones) != esperadas ||
            prueba.Soluciones[esperadas - 1].SuperficieMinima != minima) {
            state.SkipWithError("the room is not the worst case");
            return;
        }
    }
    for (auto _ : state) {
        EstadoPrograma estado = base;
        auto resultado = BuscaSolucionesEnCatalogo(estado, catalogo);
        benchmark::DoNotOptimize(resultado.NumSoluciones);
    }
}
BENCHMARK(BuscaSolucionesPeorCaso)
    ->ArgNames({"m2", "productos"})
    ->Args({1000, 150})
    ->Args({10000, 150})
    ->Args({100000, 150})
    ->Args({10000, 15})
    ->Args({10000, 48})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kai
