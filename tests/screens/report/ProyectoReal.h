#pragma once

#include "acoustics/CalculoAvanzado.h"
#include "acoustics/Soluciones.h"
#include "model/LeerArchivos.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace kai::prueba {

// Covering slot i of a surface from line `linea` (from 0) of its delivered materials file.
inline void PonCubierta(const std::string& ruta, Recinto& r, Superficie s, std::size_t i, std::size_t linea,
                        float area) {
    const auto lista = CargaMateriales(ruta, ArchivoDeSuperficie(s));
    if (!lista.Correcta() || linea >= lista.registros.size())
        throw std::runtime_error("materials file: " + lista.error);
    const Revestimiento& m = lista.registros[linea];
    RanuraRevestimiento& slot = r.Grupo(s)[i];
    PonMaterial(slot, m); // the loader already computed AlphaMedio
    slot.Superficie = area;
    slot.Cubrible = s == Superficie::Techo && m.Cubrible;
}

// A real project: a 6,5 × 8 × 3,5 m classroom with hard finishes, calculated as the room screen does;
// when `tratar`, treated with the first product the search lists from the delivered catalogue. `ajusta`
// changes the room before it is calculated.
inline EstadoPrograma ProyectoReal(const std::string& ruta, bool tratar, bool general = true,
                                   const std::function<void(Recinto&)>& ajusta = {}) {
    EstadoPrograma e;
    e.RutaPrograma = ruta;
    Recinto& r = e.Recinto;
    r = IniciaRecinto();
    r.CoefSeguridad = 1.0f;
    r.Tipo = 1;
    r.NombreTipo = "Aula vacía (sin ocupación ni mobiliario)";
    r.MetodoGeneral = general;
    r.Ancho = 6.5f;
    r.Largo = 8.0f;
    r.Alto = 3.5f;
    r.Volumen = VolumenDeDimensiones(r.Ancho, r.Alto, r.Largo);
    PonCubierta(ruta, r, Superficie::Techo, 0, 0, 44.0f);
    PonCubierta(ruta, r, Superficie::Techo, 1, 2, 8.0f);
    r.Techo[1].Cubrible = !general; // the general-method room keeps its render along the windows
    PonCubierta(ruta, r, Superficie::Suelo, 0, 0, 52.0f);
    PonCubierta(ruta, r, Superficie::Paredes, 0, 0, 78.5f);
    PonCubierta(ruta, r, Superficie::Paredes, 1, 1, 12.0f);
    if (!tratar) { // a room lined with absorbent walls complies as it is
        PonCubierta(ruta, r, Superficie::Techo, 0, 0, 52.0f);
        r.Techo[1] = {};
        RanuraRevestimiento& panel = r.Paredes[2];
        panel.Nombre = "Panel absorbente de lana de roca";
        panel.Superficie = 45.0f;
        r.Paredes[0].Superficie = 44.5f;
        panel.Alpha500 = panel.Alpha1000 = panel.Alpha2000 = 0.9f;
        panel.AlphaMedio = 0.9f;
    }
    if (ajusta)
        ajusta(r);
    CalculaRecinto(r);
    if (!tratar) {
        CopiaValoresIniciales(r);
        return e;
    }
    const auto catalogo = CargaCatalogo(ruta);
    if (!catalogo.Correcta())
        throw std::runtime_error(catalogo.error);
    const ResultadoBusqueda busqueda = BuscaSolucionesEnCatalogo(e, catalogo.registros);
    if (busqueda.NumSoluciones == 0)
        throw std::runtime_error("no product makes the classroom comply");
    EligeSolucion(e, busqueda, 0);
    ConfirmaSolucion(e);
    return e;
}

} // namespace kai::prueba
