#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace kai {

// How long a conversion may take before LibreOffice is stopped: its first start on a machine builds a
// profile, which takes several seconds; a hung instance must not hold the caller for ever.
inline constexpr std::chrono::seconds kLimiteConversionPdf{120};

// How a helper program's run ended.
enum class FinPrograma { Hecho, Fallido, NoArranca, Agotado, Cancelado };
// Runs a program (argument 0 its full path) to its end: the command line runs it as a plain child
// process with a time limit; the windows run it without holding up their event loop.
using EjecutorPrograma = std::function<FinPrograma(const std::vector<std::string>& argumentos)>;

// Turns the document `docx` into the PDF `pdf` with LibreOffice (`soffice`, a full path), without a window
// and with a profile of its own (LibreOffice does nothing when another instance holds the user's
// profile), run by `ejecuta`. The PDF takes its name only once it is complete: a failure leaves any
// earlier file at `pdf` as it was. Returns the empty text when done, otherwise the reason in Spanish, one
// sentence to follow "No se puede … en PDF: " (for instance "LibreOffice no ha podido convertir el
// documento.").
std::string ConvierteEnPdf(const std::string& soffice, const std::string& docx, const std::string& pdf,
                           const EjecutorPrograma& ejecuta);
// The same for the command line: LibreOffice found in PATH and run as a child process in a group of its
// own, stopped with everything it started after `limite`.
std::string ConvierteEnPdf(const std::string& docx, const std::string& pdf,
                           std::chrono::seconds limite = kLimiteConversionPdf);

// The full path of a program found in PATH; empty when there is none (the command line has no Qt to ask).
std::string BuscaPrograma(const std::string& nombre);

// Whether a file name ends in ".pdf", in any letter case.
bool EsRutaPdf(const std::string& ruta);

} // namespace kai
