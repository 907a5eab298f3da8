#pragma once

#include "model/EstadoPrograma.h"

#include <string>

namespace kai::prueba {

inline RanuraRevestimiento Cubierta(std::string nombre, float area, float a500 = 0.0f, float a1000 = 0.0f,
                                    float a2000 = 0.0f, float medio = 0.0f, bool cubrible = false) {
    RanuraRevestimiento r;
    r.Nombre = std::move(nombre);
    r.Superficie = area;
    r.Alpha500 = a500;
    r.Alpha1000 = a1000;
    r.Alpha2000 = a2000;
    r.AlphaMedio = medio;
    r.Cubrible = cubrible;
    return r;
}

// A classroom of 6,5 × 8 × 3,5 m (182 m³, ceiling 52 m²), general method, not yet treated.
inline EstadoPrograma Aula() {
    EstadoPrograma e;
    Recinto& r = e.Recinto;
    r = IniciaRecinto();
    r.Ancho = 6.5f;
    r.Largo = 8.0f;
    r.Alto = 3.5f;
    r.Volumen = VolumenDeDimensiones(r.Ancho, r.Alto, r.Largo);
    r.Tipo = 1;
    r.NombreTipo = "Aula vacía (sin ocupación ni mobiliario)";
    r.MetodoGeneral = true;
    r.CoefSeguridad = 1.0f;
    r.Techo = {};
    r.Techo[0] = Cubierta("Placa de yeso", 52.0f, 0.05f, 0.04f, 0.07f, 0.053f, true);
    r.Suelo[0] = Cubierta("Terrazo", 52.0f, 0.01f, 0.02f, 0.02f, 0.017f);
    r.Paredes[0] = Cubierta("Enlucido de yeso", 80.5f, 0.02f, 0.03f, 0.04f, 0.03f);
    r.Paredes[1] = Cubierta("Vidrio", 20.25f, 0.18f, 0.12f, 0.07f, 0.123f);
    r.TiempoExigido = 0.7f;
    r.TiempoInicial = 1.93f;
    r.AbsorcionInicial = 15.1f;
    r.Cumple = false;
    return e;
}

// The catalogue product used by the treated rooms, at catalogue position 2.
inline ProductoCatalogo Producto() {
    ProductoCatalogo p;
    p.Codigo = 3;
    p.Nombre = "Veltor® KAI Punto 8/18";
    p.NumeroProducto = 2;
    p.AlphaMedio = 0.62f;
    p.Alpha500 = 0.70f;
    p.Alpha1000 = 0.60f;
    p.Alpha2000 = 0.55f;
    return p;
}

// The classroom treated with the product over the area to cover, part of it plain standard board.
inline EstadoPrograma AulaTratada(float cubrible, float sinCubrir) {
    EstadoPrograma e = Aula();
    e.CatalogoProductos = {ProductoCatalogo{}, Producto()};
    e.IndiceSeleccion = 2;
    Recinto& r = e.Recinto;
    r.ProductoElegido = "Veltor® KAI Punto 8/18";
    r.NumeroProducto = 2;
    r.SuperficieCubrible = cubrible;
    r.SuperficieSinCubrir = sinCubrir;
    r.TiempoFinal = 0.68f;
    r.AbsorcionFinal = 42.83f;
    return e;
}

} // namespace kai::prueba
