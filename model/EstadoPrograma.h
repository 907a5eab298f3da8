#pragma once

#include "Proyecto.h"
#include "Recinto.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kai {

// A catalogue product that makes the room comply, with the smallest area that does it.
struct SolucionProducto {
    std::int16_t IndiceProducto = 0; // position in CatalogoProductos, from 1; 0 marks an unused entry
    float SuperficieMinima = 0.0f;   // m²

    bool operator==(const SolucionProducto&) const = default;
};

inline constexpr int kMaxSoluciones = 48;
inline constexpr int kPasosDefinicion = 6;

// Everything the program keeps while it runs. The main window owns the one instance and hands it to
// every screen. Its Proyecto part (Datos and Recinto, inherited so that every screen reads the room as
// `estado.Recinto`) is the current project, what a project file saves; the fields below belong to the
// running program and are never written to disk.
struct EstadoPrograma : Proyecto {
    // Folder of the program, ending in the platform's separator; every asset path is built on it.
    std::string RutaPrograma;

    // Room definition workflow and the coverings editors.
    std::int16_t PasosCompletados = 1;
    std::int16_t SuperficieEditada = 0;    // 0 Techo, 1 Paredes, 2 Suelo
    std::int16_t RevestimientoEditado = 0; // slot being edited; kNuevoRevestimiento for a new covering
    std::string TextoRevestimiento;
    bool EditorCerrado = false;
    std::int16_t NumMateriales = 0;
    float SuperficieTotal = 0.0f;
    float SuperficieRestante = 0.0f;
    float SuperficieDefinida = 0.0f;

    // Product search and selection.
    std::vector<ProductoCatalogo> CatalogoProductos; // entry i of the catalogue is element i - 1
    std::array<SolucionProducto, kMaxSoluciones> Soluciones{};
    std::string DescripcionSeleccion;
    std::int16_t IndiceSeleccion = 0;
    std::int16_t NumeroSeleccion = 0;

    // Set when the no-solution screen closes: the main window shows the room screen again.
    bool ReabrirIntroduccion = false;
};

// RevestimientoEditado value that asks the editor for a new covering.
inline constexpr std::int16_t kNuevoRevestimiento = 6;

} // namespace kai
