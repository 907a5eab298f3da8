#include "Editores.h"

namespace kai {

bool AbreEditorRevestimiento(Marco&, Superficie, std::optional<int>) {
    return false;
}

bool AbreEditorButacas(Marco&) {
    return false;
}

EleccionSuelo EligeRevestimientoSuelo(Marco&) {
    return EleccionSuelo::Ninguna;
}

} // namespace kai
