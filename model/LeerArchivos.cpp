#include "LeerArchivos.h"

#include "FormatoNumeros.h"
#include "Rutas.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

namespace kai {
namespace {

// Code points of bytes 0x80 to 0x9F; the five bytes the code page leaves undefined map to the C1
// control of the same number, as Windows itself does.
constexpr std::array<char32_t, 32> kAltos80a9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AnadeUtf8(std::string& salida, char32_t c) {
    if (c < 0x80) {
        salida += static_cast<char>(c);
    } else if (c < 0x800) {
        salida += static_cast<char>(0xC0 | (c >> 6));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        salida += static_cast<char>(0xE0 | (c >> 12));
        salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the UTF-8 sequence that starts at `i`, or 0 when the bytes there are not one (a stray
// continuation byte, a cut sequence, an overlong form, a surrogate or a code point past U+10FFFF).
std::size_t SecuenciaUtf8(std::string_view t, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = b(i);
    if (c < 0x80)
        return 1;
    std::size_t largo = 0;
    unsigned char minimo = 0x80, maximo = 0xBF; // the allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        largo = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        largo = 3;
        minimo = c == 0xE0 ? 0xA0 : 0x80;
        maximo = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        largo = 4;
        minimo = c == 0xF0 ? 0x90 : 0x80;
        maximo = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + largo > t.size() || b(i + 1) < minimo || b(i + 1) > maximo)
        return 0;
    for (std::size_t k = 2; k < largo; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF)
            return 0;
    return largo;
}

// A file written as UTF-8 (as today's editors save by default) is read as such: it must hold at least one
// letter outside ASCII and be valid UTF-8 throughout. Spanish text in Windows-1252 is never valid UTF-8
// (an accented letter there is a lone byte from 0xC0 up, not followed by a continuation byte).
bool EsUtf8ConLetrasNoAscii(std::string_view bytes) {
    bool noAscii = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = SecuenciaUtf8(bytes, i);
        if (n == 0)
            return false;
        noAscii = noAscii || n > 1;
        i += n;
    }
    return noAscii;
}

// The code point of the UTF-8 sequence at `i` (valid UTF-8, as the decoders produce) and its length.
std::pair<char32_t, std::size_t> PuntoDeCodigo(std::string_view t, std::size_t i) {
    const std::size_t n = std::max<std::size_t>(SecuenciaUtf8(t, i), 1);
    const auto c = static_cast<unsigned char>(t[i]);
    char32_t valor = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k)
        valor = (valor << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
    return {valor, n};
}

// Control characters have no place in names or numbers (a NUL cuts a name short in every list; others
// are invisible or move the cursor). The tab is spacing, as around numbers.
void CompruebaSinControles(std::string_view linea) {
    std::size_t columna = 0;
    for (std::size_t i = 0; i < linea.size();) {
        const auto [c, n] = PuntoDeCodigo(linea, i);
        ++columna;
        if ((c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F)) {
            std::array<char, 8> codigo{};
            std::snprintf(codigo.data(), codigo.size(), "%04X", static_cast<unsigned>(c));
            throw ErrorDatos("la línea contiene un carácter de control (U+" + std::string(codigo.data()) +
                             ") en la posición " + std::to_string(columna));
        }
        i += n;
    }
}

// Splits a record line into at most `campos` fields at ";"; the last field takes the rest of the line.
// Fewer fields than asked come back as a shorter list.
std::vector<std::string> Campos(const std::string& linea, std::size_t campos) {
    std::vector<std::string> salida;
    std::size_t inicio = 0;
    while (salida.size() + 1 < campos) {
        const auto fin = linea.find(';', inicio);
        if (fin == std::string::npos)
            break;
        salida.push_back(linea.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    if (inicio < linea.size() || salida.size() + 1 == campos)
        salida.push_back(linea.substr(inicio));
    return salida;
}

// The fields of one record line, checked as they are converted.
class Registro {
public:
    Registro(const std::string& linea, std::vector<std::string_view> nombres)
        : nombres_(std::move(nombres)), campos_(Campos(linea, nombres_.size())) {
        if (linea.empty())
            throw ErrorDatos("la línea está vacía");
        CompruebaSinControles(linea);
        if (campos_.size() < nombres_.size())
            throw ErrorDatos("falta " + std::string(nombres_[campos_.size()]));
    }

    const std::string& Texto(std::size_t i) const { return campos_.at(i); }

    std::int16_t Entero(std::size_t i) const {
        const auto valor = LeeEntero(campos_.at(i));
        if (!valor)
            throw ErrorDatos(std::string(nombres_.at(i)) + " no es un número entero");
        return *valor;
    }

    float Decimal(std::size_t i) const {
        const auto valor = LeeDecimal(campos_.at(i));
        if (!valor)
            throw ErrorDatos(std::string(nombres_.at(i)) + " no es un número");
        return *valor;
    }

    // An absorption coefficient: a fraction of the sound absorbed, which measured values put between 0
    // and somewhat above 1 (edge diffraction); beyond 1,5 or below 0 the figure is a typing error and
    // would give negative or zero reverberation times that pass for compliant.
    float Coeficiente(std::size_t i) const {
        const float valor = Decimal(i);
        if (!(valor >= kCoeficienteMinimo && valor <= kCoeficienteMaximo))
            throw ErrorDatos(std::string(nombres_.at(i)) + " vale «" + Extracto(campos_.at(i)) +
                             "», fuera del intervalo de 0 a 1,5");
        return valor;
    }

private:
    std::vector<std::string_view> nombres_;
    std::vector<std::string> campos_;
};

constexpr const char* kDemasiadoGrande = "ocupa más de 4 MB, mucho más que cualquier archivo de datos del "
                                         "programa";

// The bytes of a data file, or why they cannot be read. Only regular files are read, and never more than
// kMaxBytesArchivo: a folder, a device or a runaway file is refused before it fills the memory.
struct Lectura {
    std::string bytes;
    bool leido = false;
    std::string motivo; // when not read: completes "no se puede leer el archivo"; empty when it is missing
};

struct CierraArchivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

Lectura Fallo(std::string motivo) {
    return {{}, false, std::move(motivo)};
}

std::string MotivoDeErrno(int numero) {
    switch (numero) {
    case ENOENT:
    case ENOTDIR:
        return {};
    case EACCES:
    case EPERM:
        return "no hay permiso para leerlo";
    case EISDIR:
        return "es una carpeta";
    default:
        return "error de lectura del disco";
    }
}

Lectura LeeArchivo(const std::string& ruta) {
    namespace fs = std::filesystem;
    const fs::path camino(std::u8string(reinterpret_cast<const char8_t*>(ruta.data()), ruta.size()));
    std::error_code ec;
    const fs::file_status estado = fs::status(camino, ec);
    if (!fs::exists(estado))
        return Fallo({});
    if (fs::is_directory(estado))
        return Fallo("es una carpeta");
    if (!fs::is_regular_file(estado))
        return Fallo("no es un archivo normal, sino un dispositivo u otro objeto del sistema");
    const auto tamano = fs::file_size(camino, ec);
    if (!ec && tamano > kMaxBytesArchivo)
        return Fallo(kDemasiadoGrande);
    errno = 0;
#ifdef _WIN32
    // Windows names files in UTF-16: the wide call reaches any name.
    const std::unique_ptr<std::FILE, CierraArchivo> f(_wfopen(camino.c_str(), L"rb"));
#else
    const std::unique_ptr<std::FILE, CierraArchivo> f(std::fopen(camino.c_str(), "rb"));
#endif
    if (!f) {
        const std::string motivo = MotivoDeErrno(errno);
        return Fallo(motivo.empty() ? "error de lectura del disco" : motivo);
    }
    Lectura lectura;
    std::array<char, 65536> bloque{};
    for (;;) {
        const std::size_t n = std::fread(bloque.data(), 1, bloque.size(), f.get());
        lectura.bytes.append(bloque.data(), n);
        if (lectura.bytes.size() > kMaxBytesArchivo) // it grew while it was read
            return Fallo(kDemasiadoGrande);
        if (n < bloque.size())
            break;
    }
    if (std::ferror(f.get()) != 0) {
        const std::string motivo = MotivoDeErrno(errno);
        return Fallo(motivo.empty() ? "error de lectura del disco" : motivo);
    }
    lectura.leido = true;
    return lectura;
}

template <typename T, typename Lector>
ListaDatos<T> LeeLista(std::string bytes, const std::string& nombreArchivo, Lector lee) {
    ListaDatos<T> lista;
    if (bytes.empty()) {
        lista.error = nombreArchivo + ", línea 1: el archivo está vacío";
        return lista;
    }
    LectorDatos f(std::move(bytes));
    try {
        SaltaLinea(f);
        if (f.Fin()) {
            lista.error = nombreArchivo + ", línea 2: el archivo no tiene ningún registro tras la línea "
                                          "de cabecera";
            return lista;
        }
        while (!f.Fin()) {
            if (lista.registros.size() == kMaxRegistros) {
                lista.registros.clear();
                lista.error = nombreArchivo + ", línea " + std::to_string(f.Linea() + 1) +
                              ": el archivo tiene más de " + std::to_string(kMaxRegistros) +
                              " registros y la lista no admite más";
                break;
            }
            lista.registros.push_back(lee(f));
        }
    } catch (const ErrorDatos& e) {
        lista.registros.clear();
        lista.error = nombreArchivo + ", línea " + std::to_string(f.Linea()) + ": " + e.what();
    }
    return lista;
}

template <typename T>
ListaDatos<T> Carga(const std::string& rutaPrograma, ArchivoDatos archivo,
                    ListaDatos<T> (*lee)(std::string, const std::string&)) {
    const std::string relativa = RutaRelativaDatos(archivo);
    Lectura lectura = LeeArchivo(std::string(rutaPrograma) + relativa);
    if (!lectura.leido) {
        ListaDatos<T> lista;
        lista.error =
            relativa + (lectura.motivo.empty() ? ": no se puede abrir el archivo (falta o no se puede leer)"
                                               : ": no se puede leer el archivo (" + lectura.motivo + ")");
        return lista;
    }
    return lee(std::move(lectura.bytes), relativa);
}

} // namespace

std::string DeWindows1252(std::string_view bytes) {
    std::string salida;
    salida.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        AnadeUtf8(salida, u >= 0x80 && u <= 0x9F ? kAltos80a9F.at(u - 0x80) : char32_t{u});
    }
    return salida;
}

std::string Extracto(std::string_view texto) {
    std::size_t i = 0;
    std::size_t caracteres = 0;
    while (i < texto.size() && caracteres < kMaxExtracto) {
        i += PuntoDeCodigo(texto, i).second;
        ++caracteres;
    }
    std::string salida(texto.substr(0, i));
    if (i < texto.size())
        salida += "…";
    return salida;
}

LectorDatos::LectorDatos(std::string bytes)
    : bytes_(std::move(bytes)), utf8_(EsUtf8ConLetrasNoAscii(bytes_)) {}

bool LectorDatos::Fin() const {
    return bytes_.find_first_not_of("\r\n", pos_) == std::string::npos;
}

std::string LectorDatos::SiguienteLinea() {
    ++linea_;
    auto fin = bytes_.find_first_of("\r\n", pos_);
    if (fin == std::string::npos)
        fin = bytes_.size();
    const auto linea = std::string_view(bytes_).substr(pos_, fin - pos_);
    pos_ = fin;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r')
        ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n')
        ++pos_;
    return utf8_ ? std::string(linea) : DeWindows1252(linea);
}

void SaltaLinea(LectorDatos& f) {
    f.SiguienteLinea();
}

TipoRecinto LeeTipoRecinto(LectorDatos& f) {
    if (f.Fin())
        return {};
    const Registro r(f.SiguienteLinea(), {"el código", "el nombre del tipo de recinto", "el tercer campo"});
    TipoRecinto tipo;
    tipo.Codigo = r.Entero(0);
    tipo.Nombre = r.Texto(1);
    tipo.AlphaMedio = r.Decimal(2);
    return tipo;
}

Revestimiento LeeRevestimiento(LectorDatos& f) {
    if (f.Fin())
        return {};
    const Registro r(f.SiguienteLinea(), {"el código", "el nombre del material", "el coeficiente a 125 Hz",
                                          "el coeficiente a 250 Hz", "el coeficiente a 500 Hz",
                                          "el coeficiente a 1000 Hz", "el coeficiente a 2000 Hz",
                                          "el coeficiente a 4000 Hz", "la marca de cubrible («0» o «1»)"});
    Revestimiento m;
    m.Codigo = r.Entero(0);
    m.Nombre = r.Texto(1);
    m.Alpha125 = r.Coeficiente(2);
    m.Alpha250 = r.Coeficiente(3);
    m.Alpha500 = r.Coeficiente(4);
    m.Alpha1000 = r.Coeficiente(5);
    m.Alpha2000 = r.Coeficiente(6);
    m.Alpha4000 = r.Coeficiente(7);
    const std::string& marca = r.Texto(8);
    if (marca.empty())
        throw ErrorDatos("falta la marca de cubrible («0» o «1») al final de la línea");
    if (marca != "0" && marca != "1")
        throw ErrorDatos("la marca de cubrible debe ser un solo carácter, «0» o «1», y se leyó «" +
                         Extracto(marca) + "»");
    m.Cubrible = marca == "1";
    return m;
}

ProductoCatalogo LeeProducto(LectorDatos& f) {
    if (f.Fin())
        return {};
    const Registro r(f.SiguienteLinea(),
                     {"el código", "el nombre del producto", "el tipo de producto", "el número de producto",
                      "el coeficiente medio", "el coeficiente a 125 Hz", "el coeficiente a 250 Hz",
                      "el coeficiente a 500 Hz", "el coeficiente a 1000 Hz", "el coeficiente a 2000 Hz",
                      "el coeficiente a 4000 Hz", "el primer detalle", "el segundo detalle"});
    ProductoCatalogo p;
    p.Codigo = r.Entero(0);
    p.Nombre = r.Texto(1);
    p.TipoProducto = r.Texto(2);
    p.NumeroProducto = r.Entero(3);
    p.AlphaMedio = r.Coeficiente(4);
    p.Alpha125 = r.Coeficiente(5);
    p.Alpha250 = r.Coeficiente(6);
    p.Alpha500 = r.Coeficiente(7);
    p.Alpha1000 = r.Coeficiente(8);
    p.Alpha2000 = r.Coeficiente(9);
    p.Alpha4000 = r.Coeficiente(10);
    p.Detalle1 = r.Texto(11);
    for (const char c : r.Texto(12)) // the last field runs to the line end; its semicolons are dropped
        if (c != ';')
            p.Detalle2 += c;
    return p;
}

float AlphaMedioDe(const Revestimiento& material) {
    // The sum is kept wider than a Single until the division, so that 0,5, 0,6 and 0,7 give exactly the
    // Single 0,6 and not the value one unit below it.
    const double suma = (static_cast<double>(material.Alpha1000) + material.Alpha500) + material.Alpha2000;
    return static_cast<float>(suma / 3.0);
}

std::string RutaRelativaDatos(ArchivoDatos archivo) {
    switch (archivo) {
    case ArchivoDatos::Recintos:
        return RutaRelativa({"Datos", "Recintos.dat"});
    case ArchivoDatos::Techo:
        return RutaRelativa({"Datos", "Techo.dat"});
    case ArchivoDatos::Paredes:
        return RutaRelativa({"Datos", "Paredes.dat"});
    case ArchivoDatos::Suelo:
        return RutaRelativa({"Datos", "Suelo.dat"});
    case ArchivoDatos::Butacas:
        return RutaRelativa({"Datos", "Butacas.dat"});
    case ArchivoDatos::Catalogo:
        break;
    }
    return RutaRelativa({"Datos", "Catalogo.dat"});
}

ArchivoDatos ArchivoDeSuperficie(Superficie s) {
    switch (s) {
    case Superficie::Techo:
        return ArchivoDatos::Techo;
    case Superficie::Paredes:
        return ArchivoDatos::Paredes;
    case Superficie::Suelo:
        break;
    }
    return ArchivoDatos::Suelo;
}

ListaDatos<TipoRecinto> LeeListaTipos(std::string bytes, const std::string& nombreArchivo) {
    return LeeLista<TipoRecinto>(std::move(bytes), nombreArchivo, LeeTipoRecinto);
}

ListaDatos<Revestimiento> LeeListaMateriales(std::string bytes, const std::string& nombreArchivo) {
    return LeeLista<Revestimiento>(std::move(bytes), nombreArchivo, [](LectorDatos& f) {
        Revestimiento m = LeeRevestimiento(f);
        m.AlphaMedio = AlphaMedioDe(m);
        return m;
    });
}

ListaDatos<ProductoCatalogo> LeeListaProductos(std::string bytes, const std::string& nombreArchivo) {
    return LeeLista<ProductoCatalogo>(std::move(bytes), nombreArchivo, LeeProducto);
}

ListaDatos<TipoRecinto> CargaTiposRecinto(const std::string& rutaPrograma) {
    return Carga<TipoRecinto>(rutaPrograma, ArchivoDatos::Recintos, LeeListaTipos);
}

ListaDatos<Revestimiento> CargaMateriales(const std::string& rutaPrograma, ArchivoDatos archivo) {
    return Carga<Revestimiento>(rutaPrograma, archivo, LeeListaMateriales);
}

ListaDatos<ProductoCatalogo> CargaCatalogo(const std::string& rutaPrograma) {
    return Carga<ProductoCatalogo>(rutaPrograma, ArchivoDatos::Catalogo, LeeListaProductos);
}

} // namespace kai
