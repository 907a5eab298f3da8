#pragma once

#include "report/Marcadores.h"

#include "model/EstadoPrograma.h"

#include <array>
#include <string>
#include <vector>

namespace kai {

// One text line of a report page on screen: the control that shows it, its place on the page canvas
// (pixels from the canvas's top left corner) and its text.
struct LineaPagina {
    std::string control;
    int x = 0;
    int y = 0;
    int ancho = 0;
    int alto = 0;
    std::string texto;
};

// The summary page has two forms: the full page (sections A, B and C, for a room treated with a
// product) and the no-action page (description and initial situation, for a room that complies as it
// is). The report screen shows the full page when a product was chosen; the document uses it when the
// initial calculation did not comply.
bool PaginaCompletaEnPantalla(const EstadoPrograma& estado);
bool InformeCompleto(const EstadoPrograma& estado);

// Every text line of the full page (`frmVerInforme`, canvas 793 × 776) and of the no-action page
// (`frmVerInformeSimple`, canvas 801 × 776), titles and disclaimers included, top to bottom.
std::vector<LineaPagina> LineasInformeCompleto(const EstadoPrograma& estado);
std::vector<LineaPagina> LineasInformeSimple(const EstadoPrograma& estado);

// The pictures of the mean absorption coefficient symbol (αm, 18 × 9) of a page: element i of the
// control array `imgAlfaAuxiliar` is shown when visible[i] is true, at posicion[i].
struct SimbolosAlfa {
    std::array<bool, 3> visible{};
    std::array<std::array<int, 2>, 3> posicion{};
};
SimbolosAlfa SimbolosInformeCompleto(const EstadoPrograma& estado);
SimbolosAlfa SimbolosInformeSimple(const EstadoPrograma& estado);

// The texts of the summary page in the document: bookmarks 1 to 15 of the full page when
// InformeCompleto(estado), otherwise bookmarks 1 to 11 of the no-action page, in bookmark order.
std::vector<TextoMarcador> MarcadoresResumen(const EstadoPrograma& estado);
std::vector<TextoMarcador> MarcadoresInformeCompleto(const EstadoPrograma& estado);
std::vector<TextoMarcador> MarcadoresInformeSimple(const EstadoPrograma& estado);

// The pieces, for the screens and the tests.
enum class FormaTexto { Pantalla, Documento };

// A coverings list of section B. On screen: prefijo & "20 m2 de X; 3,5 m2 de Y."; in the document,
// without prefix and with " metros cuadrados de ". primeraConUnDecimal writes the first area R(area, 1)
// (the floor lists of the full page in the document).
std::string ListaRevestimientos(const GrupoRevestimientos& grupo, FormaTexto forma,
                                const std::string& prefijo = {}, bool primeraConUnDecimal = false);
// The final ceiling list of section C.
std::string ListaTechoFinal(const Recinto& r, FormaTexto forma);

// The two disclaimers at the foot of the pages on screen.
const std::string& AvisoFinalidad();
const std::string& AvisoResponsabilidad();

// Prefixes of the lists on screen.
inline const std::string kPrefijoTecho = "Revestimiento del  techo: ";
inline const std::string kPrefijoSuelo = "Revestimiento del  suelo: ";
inline const std::string kPrefijoParedes = "Revestimiento de las paredes: ";

} // namespace kai
