#include "acoustics/CalculoAvanzado.h"
#include "acoustics/Soluciones.h"
#include "model/LeerArchivos.h"

#include <benchmark/benchmark.h>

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

} // namespace
} // namespace kai
