#pragma once

#include <filesystem>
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

// Paths are UTF-8 text throughout the program, whatever the platform's own encoding of file names (on
// Windows a plain std::string would be read in the ANSI code page).
std::filesystem::path RutaDe(std::string_view texto);
std::string TextoDe(const std::filesystem::path& ruta);

// The program folder, where its data lies (Datos, Imagenes, Sonidos, Ayuda...): the executable's own
// folder when it holds "Datos" (the build folder, a Windows installation), otherwise the folder
// `datosInstalados` leads to from it (installed on Linux, the program lies in /usr/lib/kai-hr and its data
// in /usr/share/kai-hr: "../../share/kai-hr"), when that holds "Datos". Neither: the executable's folder,
// so that messages name the missing data there.
std::string CarpetaDatosPrograma(std::string_view carpetaEjecutable, std::string_view datosInstalados);

// A path under the program folder: Ruta(rutaPrograma, {"Datos", "Techo.dat"}) gives
// rutaPrograma + "Datos" + separator + "Techo.dat".
std::string Ruta(std::string_view rutaPrograma, std::initializer_list<std::string_view> partes);

// The same path relative to the program folder, as messages name it ("Datos/Techo.dat").
std::string RutaRelativa(std::initializer_list<std::string_view> partes);

} // namespace kai
