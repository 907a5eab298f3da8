#include "Rutas.h"

#include <system_error>

namespace kai {

std::string NormalizaRutaPrograma(std::string_view carpeta) {
    std::string ruta(carpeta);
    if (ruta.empty() || (ruta.back() != '/' && ruta.back() != kSeparador))
        ruta += kSeparador;
    return ruta;
}

std::filesystem::path RutaDe(std::string_view texto) {
    return {std::u8string(reinterpret_cast<const char8_t*>(texto.data()), texto.size())};
}

std::string TextoDe(const std::filesystem::path& ruta) {
    const std::u8string u = ruta.u8string();
    return {reinterpret_cast<const char*>(u.data()), u.size()};
}

std::string CarpetaDatosPrograma(std::string_view carpetaEjecutable, std::string_view datosInstalados) {
    namespace fs = std::filesystem;
    const fs::path ejecutable = RutaDe(carpetaEjecutable);
    std::error_code error;
    if (fs::is_directory(ejecutable / "Datos", error) || datosInstalados.empty())
        return std::string(carpetaEjecutable);
    const fs::path instalados = (ejecutable / RutaDe(datosInstalados)).lexically_normal();
    if (!fs::is_directory(instalados / "Datos", error))
        return std::string(carpetaEjecutable);
    std::string ruta = TextoDe(instalados);
    // "a/b/" once normalized keeps its trailing separator; the program folder is given without one.
    while (ruta.size() > 1 && (ruta.back() == '/' || ruta.back() == kSeparador))
        ruta.pop_back();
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
