#include "BandasOctava.h"

#include "Soluciones.h"

namespace kai {

ValoresBanda AlphaPorBandas(const RanuraRevestimiento& ranura) {
    return AlfasPorBanda(ranura);
}

ValoresBanda AlphaPorBandas(const ProductoCatalogo& producto) {
    return AlfasPorBanda(producto);
}

ValoresBanda AbsorcionPorBandas(const Recinto& r) {
    ValoresBanda suma{};
    for (const GrupoRevestimientos* grupo : {&r.Techo, &r.Paredes, &r.Suelo}) {
        for (const auto& ranura : grupo->Ranura) {
            const ValoresBanda alpha = AlphaPorBandas(ranura);
            for (int b = 0; b < kNumBandas; ++b) {
                const float absorcion = ranura.Superficie * alpha[b];
                suma[b] = suma[b] + absorcion;
            }
        }
    }
    if (r.Volumen >= 250.0)
        for (int b = 0; b < kNumBandas; ++b)
            suma[b] = static_cast<float>(suma[b] + kAireBanda[b] * r.Volumen);
    return suma;
}

ValoresBanda TiempoPorBandas(const ValoresBanda& absorcion, double volumen) {
    ValoresBanda tiempo{};
    for (int b = 0; b < kNumBandas; ++b) {
        const float a = absorcion[b] == 0.0f ? 0.0001f : absorcion[b];
        tiempo[b] = static_cast<float>((volumen * 0.16) / a);
    }
    return tiempo;
}

ValoresBanda TiempoInicialPorBandas(const Recinto& r) {
    return TiempoPorBandas(AbsorcionPorBandas(r), r.Volumen);
}

ValoresBanda TiempoTratadoPorBandas(const Recinto& r, const ProductoCatalogo& producto, float superficiePlaca,
                                    float superficieProducto) {
    CopiaTrabajo c = ConstruyeCopiaTrabajo(r, producto);
    auto& placa = c.W.Techo[c.ranuraPlaca];
    auto& ranuraProducto = c.W.Techo[c.ranuraProducto];
    placa.Superficie = superficiePlaca;
    ranuraProducto.Superficie = superficieProducto;
    PonAlfasPorBanda(ranuraProducto, AlfasPorBanda(producto));
    ValoresBanda absorcion = AbsorcionPorBandas(c.W);
    for (float& a : absorcion)
        a = a / r.CoefSeguridad;
    return TiempoPorBandas(absorcion, r.Volumen);
}

} // namespace kai
