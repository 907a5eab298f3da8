#include "shell/LineaOrdenes.h"

#include "model/Rutas.h"
#include "report/Comprobacion.h"
#include "report/word/ConversionPdf.h"
#include "report/word/InformeWord.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace kai {
namespace {

const char* const kAyuda =
    "Uso: kai-hr [ORDEN ...]\n"
    "\n"
    "Sin orden, KAI HR abre sus ventanas. Con una orden trabaja sin pantalla:\n"
    "\n"
    "  kai-hr comprobar [--json] PROYECTO.kaihr...\n"
    "      Calcula el recinto de cada proyecto como la pantalla de introducción de datos y, cuando no\n"
    "      cumple las exigencias del DB-HR, busca en el catálogo los productos Veltor® KAI que lo hacen\n"
    "      cumplir, con su superficie mínima y el tiempo de reverberación final.\n"
    "      --json    un objeto JSON por proyecto, uno por línea, en el orden de los archivos\n"
    "      Estado de salida: 0 si todos los recintos cumplen tal como están definidos, 1 si alguno no\n"
    "      cumple, 2 si algún proyecto no se ha podido leer o comprobar.\n"
    "\n"
    "  kai-hr informe PROYECTO.kaihr -o SALIDA.docx|SALIDA.pdf [--producto NOMBRE]\n"
    "      Escribe el informe justificativo del proyecto con el producto elegido en él, o con el\n"
    "      producto NOMBRE del catálogo. El PDF se obtiene con LibreOffice, que debe estar instalado.\n"
    "      Estado de salida: 0 si se ha escrito el informe, 1 si no se ha podido escribir, 2 si el\n"
    "      proyecto no se puede leer.\n"
    "\n"
    "  kai-hr --help       muestra esta ayuda\n"
    "  kai-hr --version    muestra la versión del programa\n"
    "\n"
    "Una línea de órdenes incorrecta termina con el estado 2.\n"
    "\n"
    "Ejemplos:\n"
    "  kai-hr comprobar colegio/*.kaihr\n"
    "  kai-hr comprobar --json aula-2-3.kaihr > resultados.jsonl\n"
    "  kai-hr informe aula-2-3.kaihr -o aula-2-3.pdf --producto \"Veltor® KAI Punto 8/18\"\n";

constexpr int kSalidaUso = 2;

int ErrorDeUso(Consola& c, const std::string& mensaje) {
    c.errores << "kai-hr: " << mensaje << "\nEscriba «kai-hr --help» para ver cómo se usa.\n";
    return kSalidaUso;
}

bool EsAyuda(const std::string& a) {
    return a == "--help" || a == "-h" || a == "--ayuda";
}

int Comprobar(const std::vector<std::string>& argumentos, const std::string& rutaPrograma, Consola& c) {
    bool json = false;
    bool soloArchivos = false;
    std::vector<std::string> rutas;
    for (std::size_t i = 1; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (!soloArchivos && a == "--json")
            json = true;
        else if (!soloArchivos && a == "--")
            soloArchivos = true;
        else if (!soloArchivos && a.size() > 1 && a.front() == '-')
            return ErrorDeUso(c, "opción desconocida de «comprobar»: " + a);
        else
            rutas.push_back(a);
    }
    if (rutas.empty())
        return ErrorDeUso(c, "«comprobar» necesita al menos un archivo de proyecto (.kaihr).");

    const RecursosComprobacion recursos = CargaRecursosComprobacion(rutaPrograma);
    if (!recursos.errorCatalogo.empty()) {
        c.errores << "kai-hr: " << recursos.errorCatalogo << "\n";
        return kSalidaError;
    }
    std::vector<Comprobacion> hechas;
    hechas.reserve(rutas.size());
    const bool progreso = c.erroresEnTerminal && rutas.size() > 1;
    bool lineaProgreso = false;
    auto siguienteProgreso = std::chrono::steady_clock::now();
    auto borraProgreso = [&] {
        if (lineaProgreso)
            c.errores << "\r\033[K" << std::flush;
        lineaProgreso = false;
    };
    CompruebaArchivos(
        rutas, recursos,
        [&](const Comprobacion& r) {
            borraProgreso();
            if (json)
                c.salida << LineaJson(r) << '\n';
            else
                c.salida << (hechas.empty() ? "" : "\n") << BloqueTexto(r);
            c.salida << std::flush;
            hechas.push_back(r);
        },
        [&](std::size_t n, std::size_t total) {
            // A few times a second is enough to see it move.
            const auto ahora = std::chrono::steady_clock::now();
            if (!progreso || n == total || ahora < siguienteProgreso)
                return;
            siguienteProgreso = ahora + std::chrono::milliseconds(100);
            c.errores << "\r" << n << "/" << total << std::flush;
            lineaProgreso = true;
        });
    borraProgreso();
    return EstadoSalida(hechas);
}

int Informe(const std::vector<std::string>& argumentos, const std::string& rutaPrograma, Consola& c) {
    std::optional<std::string> proyecto, salida, producto;
    for (std::size_t i = 1; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        auto valor = [&](std::optional<std::string>& destino) {
            if (i + 1 >= argumentos.size())
                return false;
            destino = argumentos[++i];
            return true;
        };
        if (a == "-o" || a == "--salida") {
            if (!valor(salida))
                return ErrorDeUso(c, "falta el archivo de salida tras " + a + ".");
        } else if (a == "--producto") {
            if (!valor(producto))
                return ErrorDeUso(c, "falta el nombre del producto tras --producto.");
        } else if (a.starts_with("--producto=")) {
            producto = a.substr(11);
        } else if (a.size() > 1 && a.front() == '-') {
            return ErrorDeUso(c, "opción desconocida de «informe»: " + a);
        } else if (proyecto) {
            return ErrorDeUso(c, "«informe» trabaja con un solo proyecto cada vez.");
        } else {
            proyecto = a;
        }
    }
    if (!proyecto)
        return ErrorDeUso(c, "«informe» necesita un archivo de proyecto (.kaihr).");
    if (!salida)
        return ErrorDeUso(c, "«informe» necesita el archivo de salida: -o SALIDA.docx o -o SALIDA.pdf.");
    const bool pdf = EsRutaPdf(*salida);
    const std::string extension = fs::path(*salida).extension().string();
    if (!pdf && extension != ".docx" && extension != ".DOCX")
        return ErrorDeUso(c, "el archivo de salida debe terminar en .docx o en .pdf: " + *salida);

    const RecursosComprobacion recursos = CargaRecursosComprobacion(rutaPrograma);
    const ProyectoLeido leido = LeeArchivoProyecto(*proyecto, recursos.materiales);
    if (!leido.Correcto()) {
        c.errores << "kai-hr: " << leido.error << "\n";
        return kSalidaError;
    }
    const std::string cambiados = AvisoMaterialesCambiados(leido.materialesCambiados);
    if (!cambiados.empty())
        c.errores << "kai-hr: " << cambiados << "\n";
    const ProyectoParaInforme preparado = PreparaInforme(*leido.proyecto, recursos, producto);
    if (!preparado.estado) {
        c.errores << "kai-hr: " << preparado.error << "\n";
        return kSalidaNoCumple;
    }
    if (!preparado.aviso.empty())
        c.errores << "kai-hr: " << preparado.aviso << "\n";

    std::error_code ec;
    const std::string destino = fs::absolute(*salida, ec).string();
    const DatosInformeWord datos = DatosInforme(*preparado.estado);
    const ResultadoInforme r =
        pdf ? EscribeInformePdf(rutaPrograma, datos, destino) : EscribeInforme(rutaPrograma, datos, destino);
    if (!r.aviso.empty())
        c.errores << "kai-hr: " << r.aviso << "\n";
    if (!r.correcto) {
        c.errores << "kai-hr: " << r.error << "\n";
        return kSalidaNoCumple;
    }
    c.salida << "Informe guardado en " << destino << "\n";
    return kSalidaCumple;
}

} // namespace

bool EsLineaOrdenes(const std::vector<std::string>& argumentos) {
    if (argumentos.empty())
        return false;
    const std::string& a = argumentos.front();
    return a == "comprobar" || a == "informe" || EsAyuda(a) || a == "--version" || a == "-v";
}

std::string CarpetaDelPrograma(const char* argv0) {
    std::error_code ec;
    fs::path programa = fs::read_symlink("/proc/self/exe", ec);
    if (ec || programa.empty())
        programa = fs::absolute(argv0 ? argv0 : "", ec);
    return NormalizaRutaPrograma(programa.parent_path().string());
}

int EjecutaLineaOrdenes(const std::vector<std::string>& argumentos, const std::string& rutaPrograma,
                        Consola consola) {
    const std::string orden = argumentos.empty() ? std::string() : argumentos.front();
    if (EsAyuda(orden) || (argumentos.size() > 1 && EsAyuda(argumentos[1]))) {
        consola.salida << kAyuda;
        return 0;
    }
    if (orden == "--version" || orden == "-v") {
        consola.salida << "VELTOR® KAI HR " << KAI_VERSION << "\n";
        return 0;
    }
    if (orden == "comprobar")
        return Comprobar(argumentos, rutaPrograma, consola);
    if (orden == "informe")
        return Informe(argumentos, rutaPrograma, consola);
    return ErrorDeUso(consola, "orden desconocida: " + orden);
}

} // namespace kai
