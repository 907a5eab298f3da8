#pragma once

#include "model/Recinto.h"

namespace kai {

// DB-HR requirements by room type: 1 and 3 classrooms and conference rooms without seats, 2 and 4 the
// same including their seats, 5 and 6 restaurants and dining rooms, 7 the common area.
inline constexpr std::int16_t kTipoZonaComun = 7;
inline constexpr float kAbsorcionPorVolumenExigida = 0.2f; // m² per m³, common areas
inline constexpr float kVolumenMaximoAula = 350.0f;        // m³, types 1 to 4

// Each routine reads the room record and returns one value; only CalculaTiempo may write to it.

// False for a classroom or conference-room type (1 to 4) over 350 m³.
bool CompruebaVolumen(const Recinto& r);
// Equivalent absorption area A (m²): every covering slot plus the air term from 250 m³ on.
float CalculaAbsorcion(const Recinto& r);
// Reverberation time 0,16·V/A (s). An AbsorcionInicial of exactly 0 is first set to 0,0001 in r.
float CalculaTiempo(Recinto& r);
// Reverberation time limit of the room type (s); 0 for a type without one.
float ObtenTiempoExigido(const Recinto& r);
// Area-weighted mean coefficient of the ceiling, divided by the safety coefficient.
float CalculaAlphaTecho(const Recinto& r);
// Mean ceiling coefficient the simplified method requires of the room.
float ObtenAlphaExigido(const Recinto& r);
// AbsorcionInicial divided by the volume of the three dimensions (m² per m³).
float CalculaAbsorcionPorVolumen(const Recinto& r);
// The verdict on the stored results: A/V for type 7, else T by the general method, else the ceiling.
bool CompruebaCumplimiento(const Recinto& r);

// The room screen's calculation, in its fixed order: volume, safety coefficient raised to 1, A, ceiling
// coefficient, A/V, T, the three requirements and the verdict, all stored in r. The treated-room fields
// are left alone.
void CalculaRecinto(Recinto& r);

// A compliant room needs no treatment: its final values are its initial ones.
void CopiaValoresIniciales(Recinto& r);

} // namespace kai
