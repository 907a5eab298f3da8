#pragma once

#include <chrono>
#include <string>

namespace kai {

// How long a conversion may take before LibreOffice is stopped: its first start on a machine builds a
// profile, which takes several seconds; a hung instance must not hold the caller for ever.
inline constexpr std::chrono::seconds kLimiteConversionPdf{120};

// Turns the document `docx` into the PDF `pdf` with LibreOffice, without a window and with a profile of
// its own (LibreOffice does nothing when another instance holds the user's profile). The PDF takes its
// name only once it is complete: a failure leaves any earlier file at `pdf` as it was. Returns the empty
// text when done, otherwise the reason in Spanish, one sentence to follow "No se puede … en PDF: " (for
// instance "LibreOffice no está instalado.").
std::string ConvierteEnPdf(const std::string& docx, const std::string& pdf,
                           std::chrono::seconds limite = kLimiteConversionPdf);

// Whether a file name ends in ".pdf", in any letter case.
bool EsRutaPdf(const std::string& ruta);

} // namespace kai
