#pragma once

#include "Recinto.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kai {

// The six data files, relative to the program folder.
enum class ArchivoDatos { Recintos, Techo, Paredes, Suelo, Butacas, Catalogo };

// "Datos" + separator + file name.
std::string RutaRelativaDatos(ArchivoDatos archivo);
// The materials file of a surface (Techo.dat, Paredes.dat, Suelo.dat).
ArchivoDatos ArchivoDeSuperficie(Superficie s);

inline constexpr std::size_t kMaxRegistros = 150;
// The real data files hold a few kilobytes; anything larger is refused before it is read.
inline constexpr std::size_t kMaxBytesArchivo = std::size_t{4} * 1024 * 1024;
// The range an absorption coefficient of a data file must lie in.
inline constexpr float kCoeficienteMinimo = 0.0f;
inline constexpr float kCoeficienteMaximo = 1.5f;
// Messages quote at most this many characters of a faulty field, then "…".
inline constexpr std::size_t kMaxExtracto = 40;

// A bad line of a data file: the message names what is wrong; the loader adds the file and the line.
class ErrorDatos : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A data file opened for sequential reading, one record line at a time, handed out as UTF-8. The bytes are
// Windows-1252, unless the whole file is valid UTF-8 holding letters outside ASCII: then it is read as
// UTF-8. Lines end in CR LF; a line ending in LF alone or in CR alone (old Mac editors) and empty lines
// at the end of the file are accepted too.
class LectorDatos {
public:
    explicit LectorDatos(std::string bytes);

    // True when nothing but line ends remains.
    bool Fin() const;
    // Number of the last line handed out, counting the header as line 1.
    int Linea() const { return linea_; }
    // The next line without its line end, decoded to UTF-8.
    std::string SiguienteLinea();

private:
    std::string bytes_;
    bool utf8_;
    std::size_t pos_ = 0;
    int linea_ = 0;
};

// Skips the header: everything up to and including the first line feed.
void SaltaLinea(LectorDatos& f);
// Each reads one record line. At the end of the file they return an empty record. A line that does not
// hold a valid record throws ErrorDatos.
TipoRecinto LeeTipoRecinto(LectorDatos& f);
Revestimiento LeeRevestimiento(LectorDatos& f);
ProductoCatalogo LeeProducto(LectorDatos& f);

// What a data file gave: its records in file order (entry n of the program's lists is element n - 1),
// or, when the file is missing, cannot be read, holds no record or any line of it is wrong, no records and
// a Spanish message naming the file and the line. A record line is wrong when a field is missing or is not
// a number where one is due, when it holds a control character, or when an absorption coefficient lies
// outside 0 to 1,5.
//
// A bad file is refused as a whole: the list is never built from the records read before the fault, so
// no screen works on a partial list (a catalogue search on part of the catalogue would list the wrong
// products). Every screen that loads a list shows the message and does not open, or, for the room
// screen, stays with an empty type list and cannot calculate.
template <typename T> struct ListaDatos {
    std::vector<T> registros;
    std::string error;

    bool Correcta() const { return error.empty(); }
};

// Decodes Windows-1252 bytes to UTF-8.
std::string DeWindows1252(std::string_view bytes);
// At most kMaxExtracto characters of a UTF-8 text, followed by "…" when it was longer.
std::string Extracto(std::string_view texto);

// Loading a list from file bytes already read (the loaders below read the file and call these).
ListaDatos<TipoRecinto> LeeListaTipos(std::string bytes, const std::string& nombreArchivo);
ListaDatos<Revestimiento> LeeListaMateriales(std::string bytes, const std::string& nombreArchivo);
ListaDatos<ProductoCatalogo> LeeListaProductos(std::string bytes, const std::string& nombreArchivo);

// The loaders every screen uses: read the file under the program folder, to its end, and close it.
// Material lists get their AlphaMedio computed as they are read.
ListaDatos<TipoRecinto> CargaTiposRecinto(const std::string& rutaPrograma);
ListaDatos<Revestimiento> CargaMateriales(const std::string& rutaPrograma, ArchivoDatos archivo);
ListaDatos<ProductoCatalogo> CargaCatalogo(const std::string& rutaPrograma);

// (Alpha1000 + Alpha500) + Alpha2000, divided by 3, stored in single precision.
float AlphaMedioDe(const Revestimiento& material);

} // namespace kai
