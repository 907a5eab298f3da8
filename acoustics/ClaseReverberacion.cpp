#include "ClaseReverberacion.h"

#include "model/Rutas.h"

#include <cmath>

namespace kai {

std::string ClaseReverberacion(float tiempo) {
    if (tiempo < 1.0f) {
        // Tenths, halves to even. A Single times 10 is exact in a double, so the tie is seen exactly.
        const double decimas = std::nearbyint(static_cast<double>(tiempo) * 10.0);
        if (decimas == 0.0 || decimas == 1.0)
            return "0";
        if (decimas == 2.0 || decimas == 3.0)
            return "02";
        if (decimas == 4.0 || decimas == 5.0)
            return "04";
        if (decimas == 6.0 || decimas == 7.0)
            return "06";
        if (decimas == 8.0)
            return "08";
        return "1";
    }
    if (tiempo >= 6.0f)
        return "6";
    return std::to_string(static_cast<int>(std::nearbyint(static_cast<double>(tiempo))));
}

std::string ArchivoSonido(const std::string& rutaPrograma, float tiempo) {
    return Ruta(rutaPrograma, {"Sonidos", ClaseReverberacion(tiempo) + ".wav"});
}

} // namespace kai
