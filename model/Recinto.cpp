#include "Recinto.h"

#include <initializer_list>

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
    PonAlfasPorBanda(ranura, AlfasPorBanda(material));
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

bool HayRevestimientos(const Recinto& r) {
    for (const GrupoRevestimientos* grupo : {&r.Techo, &r.Paredes, &r.Suelo})
        for (const RanuraRevestimiento& ranura : grupo->Ranura)
            if (!ranura.Libre())
                return true;
    return false;
}

bool RecintoDefinido(const Recinto& r) {
    return !r.NombreTipo.empty() || r.Ancho != 0.0f || r.Largo != 0.0f || r.Alto != 0.0f ||
           r.NumeroButacas != 0 || HayRevestimientos(r);
}

double VolumenDeDimensiones(float ancho, float alto, float largo) {
    const float volumen = ancho * alto * largo;
    return volumen;
}

} // namespace kai
