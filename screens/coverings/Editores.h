#pragma once

#include "model/Recinto.h"

#include <QString>

#include <optional>

namespace kai {

class Marco;

// The modal editors of the coverings, opened by the room definition screen. Each returns once its window
// has closed; what it changed is in the project state (the covering tables, the seats, TextoRevestimiento,
// EditorCerrado, SuperficieEditada, RevestimientoEditado). The room screen rebuilds its lists, indicators
// and step counter from that state.

// The coverings editor on slot `ranura` of the surface, or on a new covering when there is none.
// Returns false when it did not open (its materials file could not be read; the message was shown).
// The boxes, lists and buttons of the editors, in the program's colours (a style sheet to append to the
// editor's own); «Continuar» is the main button.
QString EstiloCamposEditor();

bool AbreEditorRevestimiento(Marco& marco, Superficie superficie, std::optional<int> ranura);

// The seats editor. Returns false when it did not open.
bool AbreEditorButacas(Marco& marco);

// The floor-or-seats choice of rooms with seats.
enum class EleccionSuelo { Butacas, Suelo, Ninguna };
EleccionSuelo EligeRevestimientoSuelo(Marco& marco);

} // namespace kai
