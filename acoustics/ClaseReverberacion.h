#pragma once

#include <string>

namespace kai {

// The sound sample class of a reverberation time (s): "0", "02", "04", "06", "08" below 1 s by the
// time rounded to one decimal, then "1" to "6" by the time rounded to a whole number, "6" from 6 s on.
// Rounding is halves to even on the single-precision value.
std::string ClaseReverberacion(float tiempo);

// The sample file of a reverberation time: program folder + "Sonidos" + class + ".wav".
std::string ArchivoSonido(const std::string& rutaPrograma, float tiempo);

} // namespace kai
