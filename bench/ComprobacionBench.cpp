// `kai-hr comprobar` over 1 000 project files: read, calculated, searched and written as JSON lines, on
// every core and on one.
#include "acoustics/CalculoAvanzado.h"
#include "model/ArchivoProyecto.h"
#include "report/Comprobacion.h"
#include "screens/coverings/ListaRevestimientos.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace kai {
namespace {

constexpr int kProyectos = 1000;

// A room of one of the seven types with its three surfaces covered whole by materials of the data files
// (ceiling, walls and floor each in two parts): hard materials, so that every room fails and the search
// runs for each (the slowest case).
Proyecto ProyectoGenerado(std::mt19937& azar, const MaterialesDatos& d) {
    Proyecto p;
    p.Datos.Proyecto = "Banco de pruebas";
    p.Datos.Recinto = "Sala " + std::to_string(azar() % 1000);
    Recinto& r = p.Recinto;
    r.Tipo = static_cast<std::int16_t>(1 + azar() % 7);
    r.NombreTipo = d.tipos.at(static_cast<std::size_t>(r.Tipo - 1)).Nombre;
    std::uniform_int_distribution<int> decimetros(50, 120);
    do {
        r.Ancho = static_cast<float>(decimetros(azar)) / 10.0f;
        r.Largo = static_cast<float>(decimetros(azar)) / 10.0f;
        r.Alto = 3.0f;
        r.Volumen = VolumenDeDimensiones(r.Ancho, r.Alto, r.Largo);
    } while (!CompruebaVolumen(r));
    r.MetodoGeneral = r.Tipo == 7 || azar() % 3 != 0;
    r.CoefSeguridad = 1.0f;
    auto cubre = [&](Superficie s, const std::vector<Revestimiento>& lista) {
        GrupoRevestimientos& g = r.Grupo(s);
        const float area = AreaSuperficie(r, s);
        const float parte = std::floor(area / 2.0f);
        PonMaterial(g[0], lista.at(azar() % 4));
        g[0].Superficie = parte;
        PonMaterial(g[1], lista.at(azar() % 4));
        g[1].Superficie = area - parte;
        if (s == Superficie::Techo)
            g[1].Cubrible = azar() % 4 != 0;
    };
    cubre(Superficie::Techo, d.techo);
    cubre(Superficie::Paredes, d.paredes);
    cubre(Superficie::Suelo, d.suelo);
    return p;
}

const std::vector<std::string>& Archivos() {
    static const std::vector<std::string> rutas = [] {
        const fs::path carpeta = fs::temp_directory_path() / "kai-hr-bench-comprobar";
        fs::create_directories(carpeta);
        const MaterialesDatos d = CargaMaterialesDatos(KAI_RUTA_SALIDA);
        std::mt19937 azar(18);
        std::vector<std::string> r;
        for (int i = 0; i < kProyectos; ++i) {
            const fs::path ruta = carpeta / ("proyecto-" + std::to_string(i) + ".kaihr");
            std::ofstream(ruta) << EscribeProyecto(ProyectoGenerado(azar, d));
            r.push_back(ruta.string());
        }
        return r;
    }();
    return rutas;
}

void Comprueba1000Proyectos(benchmark::State& state) {
    const auto& rutas = Archivos();
    const auto hilos = static_cast<unsigned>(state.range(0));
    int noCumplen = 0, errores = 0;
    for (auto _ : state) {
        const RecursosComprobacion recursos = CargaRecursosComprobacion(KAI_RUTA_SALIDA);
        std::size_t bytes = 0;
        noCumplen = errores = 0;
        CompruebaArchivos(
            rutas, recursos,
            [&](const Comprobacion& c) {
                bytes += LineaJson(c).size();
                errores += c.Comprobado() ? 0 : 1;
                noCumplen += c.Comprobado() && !c.recinto.Cumple ? 1 : 0;
            },
            {}, hilos);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["no_cumplen"] = noCumplen;
    state.counters["errores"] = errores;
    state.counters["proyectos_por_s"] =
        benchmark::Counter(static_cast<double>(rutas.size()), benchmark::Counter::kIsIterationInvariantRate);
}
// 0: one thread per core, as the command runs.
BENCHMARK(Comprueba1000Proyectos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace kai
