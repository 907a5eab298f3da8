#include "CalculoAvanzado.h"

#include <cmath>

namespace kai {
namespace {

float SumaAbsorcion(float s, const GrupoRevestimientos& g) {
    for (const auto& ranura : g.Ranura) {
        const float absorcion = ranura.Superficie * ranura.AlphaMedio;
        s = s + absorcion;
    }
    return s;
}

bool EsAulaOSala(std::int16_t tipo) {
    return tipo >= 1 && tipo <= 4;
}

} // namespace

bool CompruebaVolumen(const Recinto& r) {
    const float v = r.Ancho * r.Largo * r.Alto;
    return !(v > kVolumenMaximoAula && EsAulaOSala(r.Tipo));
}

float CalculaAbsorcion(const Recinto& r) {
    float s = 0.0f;
    s = SumaAbsorcion(s, r.Techo);
    s = SumaAbsorcion(s, r.Paredes);
    s = SumaAbsorcion(s, r.Suelo);
    if (r.Volumen >= 250.0) // the air term 4·m·V of DB-HR
        s = static_cast<float>(s + 0.024 * r.Volumen);
    return s;
}

float CalculaTiempo(Recinto& r) {
    if (r.AbsorcionInicial == 0.0f)
        r.AbsorcionInicial = 0.0001f;
    return static_cast<float>((r.Volumen * 0.16) / r.AbsorcionInicial);
}

float ObtenTiempoExigido(const Recinto& r) {
    switch (r.Tipo) {
    case 1:
    case 3:
        return 0.7f;
    case 2:
    case 4:
        return 0.5f;
    case 5:
    case 6:
        return 0.9f;
    default:
        return 0.0f;
    }
}

float CalculaAlphaTecho(const Recinto& r) {
    float n = 0.0f;
    float d = 0.0f;
    for (const auto& ranura : r.Techo.Ranura) {
        const float absorcion = ranura.AlphaMedio * ranura.Superficie;
        n = n + absorcion;
        d = d + ranura.Superficie;
    }
    const float media = n / d;
    return media / r.CoefSeguridad;
}

float ObtenAlphaExigido(const Recinto& r) {
    const float s = r.Ancho * r.Largo;
    const double h = r.Alto;
    const double raiz = std::sqrt(static_cast<double>(s));
    switch (r.Tipo) {
    case 1:
    case 3:
        return static_cast<float>((0.23 - 0.12 / raiz) * h);
    case 2:
    case 4:
        return static_cast<float>((0.32 - 0.12 / raiz) * h - 0.26);
    case 5:
    case 6:
        return static_cast<float>((0.18 - 0.12 / raiz) * h - 0.10);
    default:
        return 0.0f;
    }
}

float CalculaAbsorcionPorVolumen(const Recinto& r) {
    const float volumen = r.Ancho * r.Largo * r.Alto;
    return r.AbsorcionInicial / volumen;
}

bool CompruebaCumplimiento(const Recinto& r) {
    if (r.Tipo == kTipoZonaComun)
        return r.AbsorcionPorVolumen >= r.AbsorcionPorVolumenExigida;
    if (r.MetodoGeneral)
        return r.TiempoInicial <= r.TiempoExigido;
    return r.AlphaTecho >= r.AlphaExigido;
}

void CalculaRecinto(Recinto& r) {
    r.Volumen = VolumenDeDimensiones(r.Ancho, r.Alto, r.Largo);
    if (r.CoefSeguridad < 1.0f)
        r.CoefSeguridad = 1.0f;
    r.AbsorcionInicial = CalculaAbsorcion(r);
    r.AlphaTecho = CalculaAlphaTecho(r);
    r.AbsorcionPorVolumen = CalculaAbsorcionPorVolumen(r);
    r.TiempoInicial = CalculaTiempo(r);
    r.TiempoExigido = ObtenTiempoExigido(r);
    r.AlphaExigido = ObtenAlphaExigido(r);
    r.AbsorcionPorVolumenExigida = kAbsorcionPorVolumenExigida;
    r.Cumple = CompruebaCumplimiento(r);
}

void CopiaValoresIniciales(Recinto& r) {
    r.AbsorcionFinal = r.AbsorcionInicial;
    r.AlphaTechoFinal = r.AlphaTecho;
    r.AbsorcionPorVolumenFinal = r.AbsorcionPorVolumen;
    r.TiempoFinal = r.TiempoInicial;
}

} // namespace kai
