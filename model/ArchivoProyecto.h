#pragma once

#include "LeerArchivos.h"
#include "Proyecto.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kai {

// Project files (.kaihr): UTF-8 JSON in one documented shape (see docs/formato-proyecto.md).
//
//   LeeProyecto(texto, "aula.kaihr", datos)  -> the project, or a Spanish message naming file and field
//   EscribeProyecto(proyecto)                -> the file's text
//   GuardaTextoAtomico(ruta, texto)          -> writes beside the file, then renames over it
//
// Nothing computed is stored: the reader gives the room as defined (every result field 0) and
// CalculaProyecto works the results out again.

inline constexpr int kVersionFormatoProyecto = 1;
inline constexpr const char* kFormatoProyecto = "kai-hr-proyecto";
inline constexpr const char* kExtensionProyecto = ".kaihr";

// What the data files say today: the reader takes the room type's name and any coefficients a file
// leaves out from here, and compares the coefficients a file does hold. A list that could not be read
// is empty (its materials then count as missing).
struct MaterialesDatos {
    std::vector<TipoRecinto> tipos;
    std::vector<Revestimiento> techo;
    std::vector<Revestimiento> paredes;
    std::vector<Revestimiento> suelo;
    std::vector<Revestimiento> butacas;
};
MaterialesDatos CargaMaterialesDatos(const std::string& rutaPrograma);

struct ProyectoLeido {
    std::optional<Proyecto> proyecto;
    // Why the file could not be opened; empty when it was.
    std::string error;
    // Materials of the file whose coefficients differ from today's data files (the file's are used), in
    // the order the file lists them, each once.
    std::vector<std::string> materialesCambiados;

    bool Correcto() const { return proyecto.has_value(); }
};

// Reads the text of a project file. nombreArchivo is how messages name the file. Never throws.
ProyectoLeido LeeProyecto(std::string_view texto, const std::string& nombreArchivo,
                          const MaterialesDatos& datos);
// Reads the file at `ruta` (messages name its file name). Never throws.
ProyectoLeido LeeArchivoProyecto(const std::string& ruta, const MaterialesDatos& datos);

// The text of a project file, ending in a line feed.
std::string EscribeProyecto(const Proyecto& proyecto);

// The one message that tells about changed coefficients, or empty when none changed.
std::string AvisoMaterialesCambiados(const std::vector<std::string>& materiales);

// A number as the file writes it: the shortest text that reads back to the same single-precision value
// ("3.3", "72", "1e-05").
std::string TextoNumero(float x);
// A JSON number text read as the boxes read typed numbers (the same single-precision value as the same
// digits typed with a decimal comma); nothing for a text that is not a finite number.
std::optional<float> NumeroDeTexto(std::string_view texto);

// Writes `texto` to a temporary file beside `ruta` and renames it over `ruta`, so that a full disk or a
// killed program leaves either the old file or the new one, never half of one. Returns the reason in
// Spanish when it failed (the old file is then untouched and the temporary file removed).
std::optional<std::string> GuardaTextoAtomico(const std::string& ruta, std::string_view texto);

// A text made safe as a file name on every platform: characters a file system forbids and control
// characters become spaces, runs of spaces one, no leading or trailing spaces or dots.
std::string NombreSeguro(std::string_view texto);
// The default file name of a project, without extension: "Proyecto - Recinto", either alone when the
// other is empty, or `porDefecto` when both are.
std::string NombreArchivoProyecto(const DatosProyecto& datos, std::string_view porDefecto);

} // namespace kai
