#include "BandasOctava.h"

#include "Soluciones.h"

namespace kai {

ValoresBanda AlphaPorBandas(const RanuraRevestimiento& ranura) {
    return {ranura.Alpha125,  ranura.Alpha250,  ranura.Alpha500,
            ranura.Alpha1000, ranura.Alpha2000, ranura.Alpha4000};
}

ValoresBanda AlphaPorBandas(const ProductoCatalogo& producto) {
    return {producto.Alpha125,  producto.Alpha250,  producto.Alpha500,
            producto.Alpha1000, producto.Alpha2000, producto.Alpha4000};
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
    const ValoresBanda alpha = AlphaPorBandas(producto);
    ranuraProducto.Alpha125 = alpha[0];
    ranuraProducto.Alpha250 = alpha[1];
    ranuraProducto.Alpha500 = alpha[2];
    ranuraProducto.Alpha1000 = alpha[3];
    ranuraProducto.Alpha2000 = alpha[4];
    ranuraProducto.Alpha4000 = alpha[5];
    ValoresBanda absorcion = AbsorcionPorBandas(c.W);
    for (float& a : absorcion)
        a = a / r.CoefSeguridad;
    return TiempoPorBandas(absorcion, r.Volumen);
}

} // namespace kai
