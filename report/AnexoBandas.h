#pragma once

#include "acoustics/BandasOctava.h"
#include "model/EstadoPrograma.h"

#include <optional>
#include <string>
#include <vector>

namespace kai {

// The report's annex on the octave bands: the reverberation time of the room as defined and, when a
// product was chosen, of the treated room, band by band, and the DB-HR limit of the room type.
struct BandasInforme {
    ValoresBanda inicial{};
    std::optional<ValoresBanda> final;
    float limite = 0.0f; // s; 0 for a common area, judged by A/V
};
BandasInforme BandasDelInforme(const EstadoPrograma& estado);

inline const std::string kTituloAnexoBandas = "Tiempo de reverberación por bandas de octava";

// The annex table, a header row and one row per band: "125 Hz", T inicial and, with a product, T final,
// in seconds with two decimals.
std::vector<std::vector<std::string>> TablaAnexoBandas(const BandasInforme& bandas);

// The note under the table: what the figures are and that the verdict is the DB-HR's mean.
std::string NotaAnexoBandas(const BandasInforme& bandas);

} // namespace kai
