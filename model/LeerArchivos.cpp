#include "LeerArchivos.h"

#include "FormatoNumeros.h"
#include "Rutas.h"

#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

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

private:
    std::vector<std::string_view> nombres_;
    std::vector<std::string> campos_;
};

std::optional<std::string> LeeArchivo(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad())
        return std::nullopt;
    return bytes;
}

template <typename T, typename Lector>
ListaDatos<T> LeeLista(std::string bytes, const std::string& nombreArchivo, Lector lee) {
    ListaDatos<T> lista;
    LectorDatos f(std::move(bytes));
    try {
        SaltaLinea(f);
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
    auto bytes = LeeArchivo(std::string(rutaPrograma) + relativa);
    if (!bytes) {
        ListaDatos<T> lista;
        lista.error = relativa + ": no se puede abrir el archivo (falta o no se puede leer)";
        return lista;
    }
    return lee(std::move(*bytes), relativa);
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

LectorDatos::LectorDatos(std::string bytes) : bytes_(std::move(bytes)) {}

bool LectorDatos::Fin() const {
    return bytes_.find_first_not_of("\r\n", pos_) == std::string::npos;
}

std::string LectorDatos::SiguienteLinea() {
    ++linea_;
    auto fin = bytes_.find('\n', pos_);
    if (fin == std::string::npos)
        fin = bytes_.size();
    auto linea = std::string_view(bytes_).substr(pos_, fin - pos_);
    pos_ = fin < bytes_.size() ? fin + 1 : fin;
    if (!linea.empty() && linea.back() == '\r')
        linea.remove_suffix(1);
    return DeWindows1252(linea);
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
    m.Alpha125 = r.Decimal(2);
    m.Alpha250 = r.Decimal(3);
    m.Alpha500 = r.Decimal(4);
    m.Alpha1000 = r.Decimal(5);
    m.Alpha2000 = r.Decimal(6);
    m.Alpha4000 = r.Decimal(7);
    const std::string& marca = r.Texto(8);
    if (marca.empty())
        throw ErrorDatos("falta la marca de cubrible («0» o «1») al final de la línea");
    if (marca != "0" && marca != "1")
        throw ErrorDatos("la marca de cubrible debe ser un solo carácter, «0» o «1», y se leyó «" + marca +
                         "»");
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
    p.AlphaMedio = r.Decimal(4);
    p.Alpha125 = r.Decimal(5);
    p.Alpha250 = r.Decimal(6);
    p.Alpha500 = r.Decimal(7);
    p.Alpha1000 = r.Decimal(8);
    p.Alpha2000 = r.Decimal(9);
    p.Alpha4000 = r.Decimal(10);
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
