#pragma once

#include "Recinto.h"

#include <string>

namespace kai {

// Who and what a project is for, as the report's first page and header name it. Free texts; Fecha is
// written as the user typed it (the dialog proposes ISO 8601, "2026-12-13").
struct DatosProyecto {
    std::string Proyecto;      // the building project or works
    std::string Recinto;       // the room, e.g. "Aula 2.3"
    std::string Emplazamiento; // the site
    std::string Promotor;      // the client
    std::string Autor;         // the technician who signs
    std::string Fecha;

    bool operator==(const DatosProyecto&) const = default;
};

// One project, the value a project file holds: the identification and the room as the user defined it,
// with the chosen product (Recinto.ProductoElegido, empty when none). The results kept in the room
// record are derived from its definition and are never read from a file: opening a project calculates
// them again.
struct Proyecto {
    DatosProyecto Datos;
    kai::Recinto Recinto = IniciaRecinto();

    bool operator==(const Proyecto&) const = default;
};

} // namespace kai
