#pragma once

#include "model/EstadoPrograma.h"
#include "report/word/AccionesDocumento.h"
#include "report/word/DocumentoWord.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kai {

// Bookmark number and the text written there, in the order of writing.
using TextosMarcadores = std::vector<std::pair<int, std::string>>;

// The same list from any list of records with `numero` and `texto` (the report's text functions give one).
template <class Lista> TextosMarcadores ATextosMarcadores(const Lista& lista) {
    TextosMarcadores textos;
    for (const auto& m : lista)
        textos.emplace_back(m.numero, m.texto);
    return textos;
}

// What the report document is made of.
struct DatosInformeWord {
    bool cumple = false;       // Recinto::Cumple: the initial calculation complies (no product)
    bool metodoGeneral = true; // Recinto::MetodoGeneral
    TextosMarcadores textos; // the summary page and the data sheet, as the report's text functions give them
    std::string rutaImagen;  // the characteristics picture of the chosen product; only used when !cumple
    // The project's identification: bookmark name and text on the first page, and the header's line.
    std::vector<std::pair<std::string, std::string>> identificacion;
    std::string cabecera;
    // The name the save dialog proposes: the project and the room, or kNombreInforme.
    std::string nombreArchivo;
    // The last page: the octave bands. Its chart is drawn by the screens, which fill in anexo.rutaImagen.
    std::optional<PaginaAnexo> anexo;
};

// Where the identification goes: the first page's bookmarks (named, so that they stay out of the
// numbered sequence) and the placeholder of the page header.
inline constexpr const char* kMarcadoresIdentificacion[6] = {"MarcadorProyecto1", "MarcadorProyecto2",
                                                             "MarcadorProyecto3", "MarcadorProyecto4",
                                                             "MarcadorProyecto5", "MarcadorProyecto6"};
inline constexpr const char* kMarcaCabecera = "[IDENTIFICACION DEL PROYECTO]";
// The header's line: "Proyecto · Recinto", either alone, or empty.
std::string LineaCabecera(const DatosProyecto& datos);

// The report of the project: the template's choice, every bookmark text of the summary page and the data
// sheet, the characteristics picture when a product was chosen, and the octave-band annex (its table and
// note; no chart).
DatosInformeWord DatosInforme(const EstadoPrograma& estado);

// The file name the report is written under, in "Informes" and as the save dialog proposes it.
inline constexpr const char* kNombreInforme = "Informe_Veltor(r)_KAI HR.docx";

// The template of the project ("PlantillaMetodoGeneral.docx"...): with a product (the room did not
// comply) or without one, for the general or the simplified method.
std::string NombrePlantilla(bool cumple, bool metodoGeneral);
// The bookmark of the characteristics picture: 125 (general method) or 26 (simplified).
int MarcadorImagen(bool metodoGeneral);
// The characteristics picture of product n: <program>/Catalogo/<n>/Caracteristicas<n>.gif.
std::string RutaImagenCaracteristicas(const std::string& rutaPrograma, int numeroProducto);

struct ResultadoInforme {
    bool correcto = false;
    std::string error; // why the document could not be written (Spanish); empty when correcto
    std::string aviso; // written, but something is missing (the characteristics picture)
};

// Copies the template of the project from <program>/Datos to `destino` (replacing any file there), writes
// every text at its bookmark and, for a project with a product, the characteristics picture, and saves it.
// The copy is filled beside the target under a temporary name and takes the target's name only when it
// is complete: a failure leaves any earlier file at `destino` as it was.
ResultadoInforme EscribeInforme(const std::string& rutaPrograma, const DatosInformeWord& datos,
                                const std::string& destino);

// The same report as a PDF: the document written in the temporary folder and turned into `destino` by
// LibreOffice (ConvierteEnPdf), which must be installed. A failure leaves any earlier file at `destino`
// as it was.
ResultadoInforme EscribeInformePdf(const std::string& rutaPrograma, const DatosInformeWord& datos,
                                   const std::string& destino);

// The print operation: writes the report as <carpetaInformes>/Informe_Veltor(r)_KAI HR.docx (creating the
// folder when needed, overwriting the previous report) and prints it through `acciones`. The result's
// error says why nothing was printed (and where the document is, when it was written).
ResultadoInforme ImprimeInforme(const std::string& rutaPrograma, const std::string& carpetaInformes,
                                const DatosInformeWord& datos, AccionesDocumento& acciones);

// The save operation once the user has chosen `destino`: writes the report there (a PDF when its name
// ends in ".pdf") and shows it with the desktop's application for it. A failure to show it is a warning: the
// document is written.
ResultadoInforme GuardaInforme(const std::string& rutaPrograma, const std::string& destino,
                               const DatosInformeWord& datos, AccionesDocumento& acciones);

} // namespace kai
