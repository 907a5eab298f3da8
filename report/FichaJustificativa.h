#pragma once

#include "report/Marcadores.h"
#include "report/PaginasInforme.h"

#include "model/EstadoPrograma.h"

#include <array>
#include <string>
#include <vector>

namespace kai {

// The data sheet: the justification form of DB-HR for the project's method (form L.3, general method;
// form L.4, simplified method), filled with the calculation.

// One row of a surface on form L.3: name, area S, α 500, α 1000, α 2000, αm and absorption αm·S.
using FilaFicha = std::array<std::string, 7>;
inline constexpr int kFilasPorSuperficie = 6;

// The filled rows of each surface, in the order the form lists them, the same on screen and in the
// document. Each row's absorption is the term the calculation adds (area × αm in single precision). The
// ceiling starts with the chosen product and the plain standard board, which the calculation counts as
// absorbing nothing. A surface with more than six rows shows five and a sixth that sums the rest.
std::vector<FilaFicha> FilasSuelo(const Recinto& r);
std::vector<FilaFicha> FilasTecho(const EstadoPrograma& estado);
std::vector<FilaFicha> FilasParedes(const Recinto& r);

// The chosen product's catalogue record (through IndiceSeleccion), or nullptr when the index does not
// name an entry of CatalogoProductos.
const ProductoCatalogo* ProductoSeleccionado(const EstadoPrograma& estado);

// One text cell of a data sheet viewer: the control (`indice` is the element of a control array, -1 for
// a single control), its place over the picture of the blank form (pixels from the picture's top left
// corner) and its text. Every cell of the form is listed, the empty ones with an empty text.
struct CeldaFicha {
    std::string control;
    int indice = -1;
    int x = 0;
    int y = 0;
    int ancho = 0;
    int alto = 0;
    std::string texto;
};

// Form L.3 (`frmVerFichaGeneral`, picture 586 × 774) and form L.4 (`frmVerFichaSimplificado`, picture
// 615 × 494; the two disclaimers below it are included, on the 615 × 742 page).
std::vector<CeldaFicha> CeldasFichaGeneral(const EstadoPrograma& estado);
std::vector<CeldaFicha> CeldasFichaSimplificado(const EstadoPrograma& estado);

// The row of form L.4 for a room type: 0 classrooms and conference rooms without seats (types 1 and 3),
// 1 the same with upholstered seats (types 2 and 4), 2 restaurants and dining rooms (types 5 and 6);
// -1 when the form has no row for the type.
int FilaSimplificado(std::int16_t tipo);

// The texts of the data sheet in the document, in writing order: form L.3 (bookmarks 16 to 124, floor
// rows 4 to 6 at 126 to 146, ceiling rows 4 to 6 at 147 to 167; 168 the sum of the absorptions, 169 the
// safety coefficient that divides it, 170 the note on the plain board) when the method is general,
// otherwise form L.4 (bookmarks 16 to 25). Cells without a value are left out: their bookmarks keep the
// template's content. The figures are those of the screen's form: the rows, the seats and the air add up
// to the sum, and the sum divided by k (with a product) to the resulting absorption.
std::vector<TextoMarcador> MarcadoresFicha(const EstadoPrograma& estado);
std::vector<TextoMarcador> MarcadoresFichaGeneral(const EstadoPrograma& estado);
std::vector<TextoMarcador> MarcadoresFichaSimplificado(const EstadoPrograma& estado);

} // namespace kai
