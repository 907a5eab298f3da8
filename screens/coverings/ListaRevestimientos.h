#pragma once

#include "model/Recinto.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kai {

// Bookkeeping of the covering tables shared by the room screen and the editors, without any window.

// One line of a room screen coverings list and the slot it stands for.
struct LineaLista {
    int ranura = 0;
    std::string texto;
};

// The text of a slot's line: name, " (", area in the general format, " m2)".
std::string TextoLinea(const RanuraRevestimiento& ranura);

// The lines of a surface's list: one per non-empty slot, in slot order. This is the only place where list
// positions are derived from slots, so line n always opens the slot it shows.
std::vector<LineaLista> LineasLista(const GrupoRevestimientos& grupo);

// Removes the covering of a slot and moves the later ones up one slot, so a table never has a gap: the
// report lists a surface's coverings up to its first free slot, and a gap would drop the ones after it.
void QuitaRevestimiento(GrupoRevestimientos& grupo, int ranura, Superficie s);

// Area of a surface (m²): ceiling and floor Largo × Ancho, walls (Largo + Ancho) × (Alto + Alto).
float AreaSuperficie(const Recinto& r, Superficie s);

// Sum of the areas of the slots the user may fill on the surface (the same slots the calculation counts).
float AreaDefinida(const GrupoRevestimientos& grupo, Superficie s);

// The first slot a new covering may take on the surface, or nothing when every usable slot is in use.
std::optional<int> PrimeraRanuraLibre(const GrupoRevestimientos& grupo, Superficie s);

// Remaining area as shown: rounded to one decimal. A remaining area that rounds to 0 (below 0,05 m²,
// or a rounding residue just under 0) counts as fully covered; one that rounds below 0 is an excess.
bool RestanteCompleto(float restante);
bool RestanteExcedido(float restante);

// Whether the coverings of a surface cover it whole (a surface of area 0 never is).
bool SuperficieCompleta(const Recinto& r, Superficie s);

// Rows and columns are typed as decimals and rounded to whole numbers, halves to the even number.
float RedondeaPar(float x);

// How the block of seats stands in the room.
enum class DisposicionButacas : std::int16_t { Centrada = 1, ContraPared = 2, Esquina = 3 };

// The floor area taken by a block of seats: depth and width in cm and the area in m² rounded to two
// decimals. a seat length, b seat width, p aisle (cm); F rows and C columns (whole numbers).
struct BloqueButacas {
    double fondoCm = 0.0;
    double anchoCm = 0.0;
    double areaM2 = 0.0;
};
BloqueButacas CalculaBloque(double a, double b, double p, double F, double C, DisposicionButacas d);

// Rows × columns as the 16-bit seat count, or nothing when the product does not fit.
std::optional<std::int16_t> NumeroButacasDe(double filas, double columnas);

} // namespace kai
