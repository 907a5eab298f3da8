#include "Rutas.h"

namespace kai {

std::string NormalizaRutaPrograma(std::string_view carpeta) {
    std::string ruta(carpeta);
    if (ruta.empty() || (ruta.back() != '/' && ruta.back() != kSeparador))
        ruta += kSeparador;
    return ruta;
}

std::string RutaRelativa(std::initializer_list<std::string_view> partes) {
    std::string ruta;
    for (const auto parte : partes) {
        if (!ruta.empty())
            ruta += kSeparador;
        ruta += parte;
    }
    return ruta;
}

std::string Ruta(std::string_view rutaPrograma, std::initializer_list<std::string_view> partes) {
    return std::string(rutaPrograma) + RutaRelativa(partes);
}

} // namespace kai
