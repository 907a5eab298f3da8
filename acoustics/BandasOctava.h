#pragma once

#include "model/Recinto.h"

#include <array>

namespace kai {

// The room across the spectrum: Sabine's reverberation time in each octave band from 125 to 4000 Hz, as
// information beside the DB-HR check (which judges the mean of 500, 1000 and 2000 Hz and stays as it is).

inline constexpr int kNumBandas = 6;
inline constexpr std::array<int, kNumBandas> kFrecuenciasBanda{125, 250, 500, 1000, 2000, 4000};

// One value per band, 125 Hz first.
using ValoresBanda = std::array<float, kNumBandas>;

// The air term 4·m·V per band, as the factor 4·m (m⁻¹). DB-HR gives one coefficient for the mid bands,
// m = 0,006 m⁻¹ at 500, 1000 and 2000 Hz, so those bands add exactly the 0,024·V of the calculation.
// Outside them the coefficient is ISO 9613-1's pure-tone attenuation at the band centre for 20 °C and
// 50 % relative humidity (0,44, 1,31 and 29,7 dB/km), converted to an energy coefficient
// (m = α / (10·lg e)): 0,0001, 0,0003 and 0,0068 m⁻¹. As in the calculation, rooms under 250 m³ get no
// air term in any band.
inline constexpr std::array<double, kNumBandas> kAireBanda{0.0004, 0.0012, 0.024, 0.024, 0.024, 0.0272};

// The coefficients of a covering, a material or a product, 125 Hz first.
ValoresBanda AlphaPorBandas(const RanuraRevestimiento& ranura);
ValoresBanda AlphaPorBandas(const ProductoCatalogo& producto);

// Equivalent absorption area per band (m²), each band summed over every slot as CalculaAbsorcion sums the
// mean coefficient: single precision after every addition, the air term from 250 m³ on.
ValoresBanda AbsorcionPorBandas(const Recinto& r);

// Reverberation time per band, 0,16·V/A (s); a band without absorption counts 0,0001 m² as the
// calculation does.
ValoresBanda TiempoPorBandas(const ValoresBanda& absorcion, double volumen);

// The room as defined.
ValoresBanda TiempoInicialPorBandas(const Recinto& r);

// The room treated as the search lays it out: the product on `superficieProducto` m² of the marked
// ceiling and the standard board (which absorbs nothing) on `superficiePlaca` m², the absorption divided
// by the safety coefficient as in the final time. The two areas are the caller's so that each screen
// gives exactly the pair its final time was calculated with.
ValoresBanda TiempoTratadoPorBandas(const Recinto& r, const ProductoCatalogo& producto, float superficiePlaca,
                                    float superficieProducto);

} // namespace kai
