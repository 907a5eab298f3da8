#pragma once

#include "model/EstadoPrograma.h"

#include <string>
#include <vector>

namespace kai {

// The ceiling holds at most six coverings (slots 0 to 5). The seventh slot stays free in the room as the
// user defines it because the treated room needs it: with five unmarked coverings the standard board
// takes slot 5 and the product slot 6. So every covering the user defined, marked or not, takes part in
// the search and nothing is overwritten in the working copy. Walls and floor hold seven.
int MaxRevestimientos(Superficie s);

// Sum of the areas of the ceiling coverings marked Cubrible (m²).
float CalculaSuperficieCubrible(const Recinto& r);

// Whether the room complies with every marked ceiling covering given the product's coefficients, the
// safety coefficient applied to the treated room. r is not changed.
bool CompruebaProducto(const Recinto& r, float alphaMedio, float alpha500, float alpha1000, float alpha2000);

// The treated room: the unmarked ceiling coverings packed from slot 0, then the standard board (which
// absorbs nothing), then the product; every other field is the room's.
struct CopiaTrabajo {
    Recinto W;
    int ranuraPlaca = 0;
    int ranuraProducto = 1;
};
CopiaTrabajo ConstruyeCopiaTrabajo(const Recinto& r, const ProductoCatalogo& producto);

// Lays board area R and product area P in the working copy and stores its four final values.
void EvaluaTratamiento(CopiaTrabajo& c, float R, float P);

// Compliance of the treated room on its final values.
bool CumpleTratado(const Recinto& W);

// What the selection screen keeps of one search.
struct ResultadoBusqueda {
    std::int16_t NumSoluciones = 0;
    // Final reverberation time of the room with each product at its listed area, by catalogue position
    // (element i - 1 for product i); 0 for products that do not qualify.
    std::vector<float> TiempoFinalProducto;
    // The catalogue could not be read: the message says why, and nothing was searched.
    std::string error;
};

// Reads the catalogue under the program folder into CatalogoProductos and searches it.
ResultadoBusqueda BuscaSoluciones(EstadoPrograma& estado);
// Searches a catalogue already read: writes CatalogoProductos, SuperficieCubrible and Soluciones (the
// at most 48 products with the smallest areas, smallest first; among equal areas the product later in
// the catalogue first). A product's area is the last of the tested areas (the marked area less whole half
// square metres, above 0) down to which every tested area passes, the very area that stepping down from
// the whole marked area finds; the search bisects where that is safe and always ends.
ResultadoBusqueda BuscaSolucionesEnCatalogo(EstadoPrograma& estado, std::vector<ProductoCatalogo> catalogo);

// The user picked list position s (from 0): selection globals, SuperficieSinCubrir and a preview of
// TiempoFinal.
void EligeSolucion(EstadoPrograma& estado, const ResultadoBusqueda& busqueda, int s);

// Confirms the last pick: the chosen product and the four final values of the treated room. The values of
// the room as defined and Cumple are not touched.
void ConfirmaSolucion(EstadoPrograma& estado);

} // namespace kai
