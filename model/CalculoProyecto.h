#pragma once

#include "EstadoPrograma.h"

#include <optional>
#include <string>

namespace kai {

// Whether a room is defined far enough to be calculated: the six steps of the room screen (type,
// dimensions within the volume of its type, the three surfaces covered whole, safety coefficient at
// least 1).
bool DefinicionCompleta(const Recinto& r);

// Works out the results of a project just opened, as the screens would: the room's own results when
// its definition is complete; then, with a chosen product, the catalogue search and the room treated
// with that product at its smallest area (a compliant room needs none: its final values are its
// initial ones). When the product can no longer be applied (the room complies, or the catalogue no
// longer lists it as a solution) it is dropped and the message says so.
std::optional<std::string> CalculaProyecto(EstadoPrograma& estado);

} // namespace kai
