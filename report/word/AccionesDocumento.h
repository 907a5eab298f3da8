#pragma once

#include "report/word/ConversionPdf.h"

#include <string>

namespace kai {

// What the desktop does with a finished report: show it in the user's word processor, print it on the
// default printer, or turn it into a PDF. Behind an interface so that tests can stand in for the desktop.
class AccionesDocumento {
public:
    virtual ~AccionesDocumento() = default;
    // Each returns the empty text when done, otherwise a Spanish message that says what failed.
    virtual std::string Muestra(const std::string& ruta) = 0;
    virtual std::string Imprime(const std::string& ruta) = 0;
    // The document `docx` as the PDF `pdf`: the empty text, or the reason to follow "No se puede guardar el
    // informe en PDF: ". By default LibreOffice as the command line runs it.
    virtual std::string ConviertePdf(const std::string& docx, const std::string& pdf) {
        if (BuscaPrograma("soffice").empty())
            return kSinLibreOfficePdf;
        return ConvierteEnPdf(docx, pdf);
    }

    static constexpr const char* kSinLibreOfficePdf =
        "LibreOffice no está instalado. Guarde el informe como documento de Word (.docx).";
};

} // namespace kai
