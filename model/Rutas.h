#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kai {

// The platform's path separator.
#ifdef _WIN32
inline constexpr char kSeparador = '\\';
#else
inline constexpr char kSeparador = '/';
#endif

// The program folder as every path is built on it: the folder with one trailing separator, unless it
// already ends in one (a root such as "/" or "C:\").
std::string NormalizaRutaPrograma(std::string_view carpeta);

// A path under the program folder: Ruta(rutaPrograma, {"Datos", "Techo.dat"}) gives
// rutaPrograma + "Datos" + separator + "Techo.dat".
std::string Ruta(std::string_view rutaPrograma, std::initializer_list<std::string_view> partes);

// The same path relative to the program folder, as messages name it ("Datos/Techo.dat").
std::string RutaRelativa(std::initializer_list<std::string_view> partes);

} // namespace kai
