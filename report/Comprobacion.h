#pragma once

#include "acoustics/BandasOctava.h"
#include "model/ArchivoProyecto.h"
#include "model/EstadoPrograma.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kai {

// Checking projects without any window: each project file's room calculated as the room screen does it
// and, when it fails, the product search of the selection screen on the delivered catalogue; the verdict
// as one JSON line or a block of Spanish text. Every step is a function of a value: projects are checked
// side by side on the machine's cores.

// What every check reads: the data files' materials (to open project files) and the catalogue.
struct RecursosComprobacion {
    std::string rutaPrograma;
    MaterialesDatos materiales;
    std::vector<ProductoCatalogo> catalogo;
    // Why the catalogue could not be read; empty when it was.
    std::string errorCatalogo;
};
RecursosComprobacion CargaRecursosComprobacion(const std::string& rutaPrograma);

// One product of the selection list: the catalogue's line, its smallest area and the treated room's
// reverberation time with it.
struct SolucionComprobada {
    std::string producto;     // Nombre
    std::string tipoProducto; // TipoProducto
    std::int16_t numero = 0;  // NumeroProducto
    float superficie = 0.0f;  // m²
    float tiempoFinal = 0.0f; // s
};

struct Comprobacion {
    std::string archivo; // as it was named
    // Why the project could not be checked (not read, or its room not defined far enough); empty when it
    // was checked.
    std::string error;
    DatosProyecto datos;
    Recinto recinto; // with the results of the room as defined
    // The selection list in its order; empty when the room complies or nothing qualifies.
    std::vector<SolucionComprobada> soluciones;
    // Reverberation time per octave band (125 … 4000 Hz) of the room as defined and of the treated room:
    // with the project's own product when it is listed, else the first listed one; a room that complies
    // needs no treatment (the final bands are the initial ones); none when nothing qualifies.
    ValoresBanda bandasInicial{};
    std::optional<ValoresBanda> bandasFinal;

    bool Comprobado() const { return error.empty(); }
};

// What is missing for a room to be calculated, one Spanish phrase per step; empty when it can be.
std::vector<std::string> FaltasDefinicion(const Recinto& r);

// Checks one project already read against a catalogue.
Comprobacion CompruebaProyecto(const Proyecto& proyecto, const std::vector<ProductoCatalogo>& catalogo,
                               std::string archivo);
// Reads the project file at `ruta` and checks it.
Comprobacion CompruebaArchivo(const std::string& ruta, const RecursosComprobacion& recursos);

// Checks every file, spread over `hilos` threads (0: one per core). `enOrden` receives each result in
// the order of `rutas` as soon as it and every one before it are done; `progreso` (may be empty) hears
// how many are done after each. Both are called on the calling thread only.
void CompruebaArchivos(const std::vector<std::string>& rutas, const RecursosComprobacion& recursos,
                       const std::function<void(const Comprobacion&)>& enOrden,
                       const std::function<void(std::size_t hechos, std::size_t total)>& progreso,
                       unsigned hilos = 0);

// The machine-readable line (no line end): {"archivo": …, "tipo": …, …, "soluciones": […]}, or
// {"archivo": …, "error": …}. Every number is the calculation's own single-precision value (the volume's
// double) in its shortest text that reads back to the same value.
std::string LineaJson(const Comprobacion& c);
// The block for people, in Spanish, ending in a line feed.
std::string BloqueTexto(const Comprobacion& c);

// The command's exit status: 2 when a project could not be checked, else 1 when a room does not comply
// as defined, else 0.
int EstadoSalida(const std::vector<Comprobacion>& comprobaciones);
inline constexpr int kSalidaCumple = 0;
inline constexpr int kSalidaNoCumple = 1;
inline constexpr int kSalidaError = 2;

// A project made ready for its report, as the screens would leave it: the room calculated and, when it
// fails, treated with its product (`producto` when given, else the project's chosen one).
struct ProyectoParaInforme {
    std::optional<EstadoPrograma> estado;
    // Why there is no report (Spanish; the products that would do when the product is the problem).
    std::string error;
    // The report can be written, but the user should hear this (a named product a compliant room does not
    // need).
    std::string aviso;
};
ProyectoParaInforme PreparaInforme(const Proyecto& proyecto, const RecursosComprobacion& recursos,
                                   const std::optional<std::string>& producto);

} // namespace kai
