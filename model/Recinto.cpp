#include "Recinto.h"

namespace kai {

GrupoRevestimientos& Recinto::Grupo(Superficie s) {
    switch (s) {
    case Superficie::Techo:
        return Techo;
    case Superficie::Paredes:
        return Paredes;
    case Superficie::Suelo:
        break;
    }
    return Suelo;
}

const GrupoRevestimientos& Recinto::Grupo(Superficie s) const {
    return const_cast<Recinto*>(this)->Grupo(s); // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

void PonMaterial(RanuraRevestimiento& ranura, const Revestimiento& material) {
    ranura.Nombre = material.Nombre;
    ranura.AlphaMedio = material.AlphaMedio;
    ranura.Alpha125 = material.Alpha125;
    ranura.Alpha250 = material.Alpha250;
    ranura.Alpha500 = material.Alpha500;
    ranura.Alpha1000 = material.Alpha1000;
    ranura.Alpha2000 = material.Alpha2000;
    ranura.Alpha4000 = material.Alpha4000;
}

Recinto IniciaRecinto() {
    Recinto r;
    r.Tipo = 1;
    r.MetodoGeneral = true;
    for (auto& ranura : r.Techo.Ranura)
        ranura.Cubrible = true;
    return r;
}

Recinto BorraRevestimientos(const Recinto& r) {
    Recinto copia = r;
    copia.Techo = {};
    copia.Paredes = {};
    copia.Suelo = {};
    for (auto& ranura : copia.Techo.Ranura)
        ranura.Cubrible = true;
    return copia;
}

double VolumenDeDimensiones(float ancho, float alto, float largo) {
    const float volumen = ancho * alto * largo;
    return volumen;
}

} // namespace kai
