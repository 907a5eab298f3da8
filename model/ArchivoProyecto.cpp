#include "ArchivoProyecto.h"

#include "FormatoNumeros.h"
#include "acoustics/CalculoAvanzado.h"
#include "acoustics/Soluciones.h"
#include "screens/coverings/ListaRevestimientos.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kai {

namespace {

using Json = nlohmann::json;

// A file that cannot be a project: refused before parsing.
constexpr std::uintmax_t kTamanoMaximo = std::uintmax_t{4} * 1024 * 1024;

// ---------------------------------------------------------------------------------------------------
// Parsing. Numbers keep the text they were written with, held as a binary value (which JSON text never
// produces), so that each is read as the boxes read typed digits and not through a double first.

class LectorConTexto {
public:
    explicit LectorConTexto(Json& raiz) : dom_(raiz, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return Numero(std::to_string(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Numero(std::to_string(v)); }
    bool number_float(Json::number_float_t, const std::string& texto) { return Numero(texto); }
    bool string(std::string& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) { return dom_.start_object(n); }
    bool key(std::string& v) { return dom_.key(v); }
    bool end_object() { return dom_.end_object(); }
    bool start_array(std::size_t n) { return dom_.start_array(n); }
    bool end_array() { return dom_.end_array(); }
    bool parse_error(std::size_t posicion, const std::string&, const nlohmann::detail::exception&) {
        posicionError = posicion;
        return false;
    }

    std::optional<std::size_t> posicionError;

private:
    bool Numero(const std::string& texto) {
        Json::binary_t bytes(std::vector<std::uint8_t>(texto.begin(), texto.end()));
        return dom_.binary(bytes);
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
};

// Line and column (from 1) of a byte position (from 1, as the parser counts).
std::string LugarDe(std::string_view texto, std::size_t posicion) {
    std::size_t linea = 1;
    std::size_t columna = 1;
    for (std::size_t i = 0; i + 1 < posicion && i < texto.size(); ++i) {
        if (texto[i] == '\n') {
            ++linea;
            columna = 1;
        } else if ((static_cast<unsigned char>(texto[i]) & 0xC0U) != 0x80U) {
            ++columna;
        }
    }
    return "línea " + std::to_string(linea) + ", columna " + std::to_string(columna);
}

// A field that is not as it must be. The message says what is wrong; the reader adds the file and the
// field's path.
struct ErrorCampo {
    std::string campo;
    std::string motivo;
};

std::string Campo(const std::string& padre, const std::string& nombre) {
    return padre.empty() ? nombre : padre + "." + nombre;
}
std::string Elemento(const std::string& lista, std::size_t i) {
    return lista + "[" + std::to_string(i) + "]";
}

const Json& Requerido(const Json& objeto, const std::string& padre, const char* nombre) {
    const auto it = objeto.find(nombre);
    if (it == objeto.end())
        throw ErrorCampo{Campo(padre, nombre), "falta"};
    return *it;
}

const Json& Objeto(const Json& valor, const std::string& campo) {
    if (!valor.is_object())
        throw ErrorCampo{campo, "debe ser un objeto ({…})"};
    return valor;
}

const Json& Lista(const Json& valor, const std::string& campo) {
    if (!valor.is_array())
        throw ErrorCampo{campo, "debe ser una lista ([…])"};
    return valor;
}

std::string Texto(const Json& valor, const std::string& campo) {
    if (!valor.is_string())
        throw ErrorCampo{campo, "debe ser un texto entre comillas"};
    return valor.get<std::string>();
}

bool Logico(const Json& valor, const std::string& campo) {
    if (!valor.is_boolean())
        throw ErrorCampo{campo, "debe ser true o false"};
    return valor.get<bool>();
}

std::string TextoDeNumero(const Json& valor, const std::string& campo) {
    if (!valor.is_binary())
        throw ErrorCampo{campo, "debe ser un número"};
    const auto& bytes = valor.get_binary();
    return {bytes.begin(), bytes.end()};
}

float Numero(const Json& valor, const std::string& campo, float minimo, float maximo) {
    const std::optional<float> x = NumeroDeTexto(TextoDeNumero(valor, campo));
    if (!x || *x < minimo || *x > maximo)
        throw ErrorCampo{campo,
                         maximo == std::numeric_limits<float>::max()
                             ? "debe ser un número mayor o igual que " + FormatoG(minimo)
                             : "debe ser un número entre " + FormatoG(minimo) + " y " + FormatoG(maximo)};
    return *x;
}

int Entero(const Json& valor, const std::string& campo, int minimo, int maximo) {
    const std::string texto = TextoDeNumero(valor, campo);
    int x = 0;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), x);
    if (r.ec != std::errc{} || r.ptr != texto.data() + texto.size() || x < minimo || x > maximo)
        throw ErrorCampo{campo, "debe ser un número entero entre " + std::to_string(minimo) + " y " +
                                    std::to_string(maximo)};
    return x;
}

// Rows and columns: whole numbers of at least 1.
float Cantidad(const Json& valor, const std::string& campo) {
    const float x = Numero(valor, campo, 1.0f, 32767.0f);
    if (x != std::floor(x))
        throw ErrorCampo{campo, "debe ser un número entero entre 1 y 32767"};
    return x;
}

// Coefficients above 1 occur in measured data; anything beyond 2 is a typing error.
constexpr float kAlfaMaximo = 2.0f;
// Whatever a box takes; the surface areas and the volume bound what makes sense.
constexpr float kMedidaMaxima = std::numeric_limits<float>::max();

std::array<float, 6> Alfas(const Revestimiento& m) {
    return AlfasPorBanda(m);
}

void PonAlfas(Revestimiento& m, const std::array<float, 6>& a) {
    PonAlfasPorBanda(m, a);
    m.AlphaMedio = AlphaMedioDe(m);
}

const Revestimiento* Busca(const std::vector<Revestimiento>& lista, const std::string& nombre) {
    const auto it =
        std::find_if(lista.begin(), lista.end(), [&](const auto& m) { return m.Nombre == nombre; });
    return it == lista.end() ? nullptr : &*it;
}

class Lector {
public:
    explicit Lector(const MaterialesDatos& datos) : datos_(datos) {}

    Proyecto Lee(const Json& raiz);
    std::vector<std::string> cambiados;

private:
    DatosProyecto LeeDatos(const Json& objeto);
    // A material of the file: its name and coefficients (from the file, or from `lista` when it has none).
    Revestimiento LeeMaterial(const Json& objeto, const std::string& campo,
                              const std::vector<Revestimiento>& lista, const char* archivo);
    void LeeSuperficie(const Json& recinto, Recinto& r, Superficie s);
    void LeeButacas(const Json& objeto, Recinto& r);

    const MaterialesDatos& datos_;
};

DatosProyecto Lector::LeeDatos(const Json& objeto) {
    DatosProyecto d;
    const std::pair<const char*, std::string*> campos[] = {
        {"proyecto", &d.Proyecto}, {"recinto", &d.Recinto}, {"emplazamiento", &d.Emplazamiento},
        {"promotor", &d.Promotor}, {"autor", &d.Autor},     {"fecha", &d.Fecha}};
    for (const auto& [nombre, destino] : campos) {
        const auto it = objeto.find(nombre);
        if (it != objeto.end())
            *destino = Texto(*it, Campo("datos", nombre));
    }
    return d;
}

Revestimiento Lector::LeeMaterial(const Json& objeto, const std::string& campo,
                                  const std::vector<Revestimiento>& lista, const char* archivo) {
    Revestimiento m;
    m.Nombre = Texto(Requerido(objeto, campo, "material"), Campo(campo, "material"));
    if (m.Nombre.empty())
        throw ErrorCampo{Campo(campo, "material"), "no puede estar vacío"};
    const Revestimiento* actual = Busca(lista, m.Nombre);
    const auto alfa = objeto.find("alfa");
    if (alfa == objeto.end()) {
        if (!actual)
            throw ErrorCampo{Campo(campo, "alfa"), "falta, y el material no está en " + std::string(archivo) +
                                                       " para tomar de allí sus coeficientes"};
        PonAlfas(m, Alfas(*actual));
        return m;
    }
    const std::string campoAlfa = Campo(campo, "alfa");
    const Json& valores = Lista(*alfa, campoAlfa);
    if (valores.size() != 6)
        throw ErrorCampo{campoAlfa, "debe tener seis coeficientes (125, 250, 500, 1000, 2000 y 4000 Hz)"};
    std::array<float, 6> a{};
    for (std::size_t i = 0; i < 6; ++i)
        a.at(i) = Numero(valores[i], Elemento(campoAlfa, i), 0.0f, kAlfaMaximo);
    PonAlfas(m, a);
    if (actual && Alfas(*actual) != a &&
        std::find(cambiados.begin(), cambiados.end(), m.Nombre) == cambiados.end())
        cambiados.push_back(m.Nombre);
    return m;
}

const char* const kNombreSuperficie[3] = {"techo", "paredes", "suelo"};
const char* const kArchivoSuperficie[3] = {"Datos/Techo.dat", "Datos/Paredes.dat", "Datos/Suelo.dat"};
const char* const kDeSuperficie[3] = {"del techo", "de las paredes", "del suelo"};

void Lector::LeeSuperficie(const Json& recinto, Recinto& r, Superficie s) {
    const auto k = static_cast<std::size_t>(s);
    const std::string campo = Campo("recinto", kNombreSuperficie[k]);
    const Json& lista = Lista(Requerido(recinto, "recinto", kNombreSuperficie[k]), campo);
    const std::vector<Revestimiento>& materiales =
        s == Superficie::Techo ? datos_.techo : (s == Superficie::Paredes ? datos_.paredes : datos_.suelo);
    const std::size_t primera = s == Superficie::Suelo && r.HayButacas ? 1 : 0;
    const auto cabe = static_cast<std::size_t>(MaxRevestimientos(s)) - primera;
    if (lista.size() > cabe)
        throw ErrorCampo{campo, "tiene " + std::to_string(lista.size()) +
                                    " revestimientos y caben como mucho " + std::to_string(cabe) +
                                    (primera ? " además de las butacas" : "")};
    GrupoRevestimientos& grupo = r.Grupo(s);
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const std::string campoI = Elemento(campo, i);
        const Json& objeto = Objeto(lista[i], campoI);
        RanuraRevestimiento& ranura = grupo[primera + i];
        PonMaterial(ranura, LeeMaterial(objeto, campoI, materiales, kArchivoSuperficie[k]));
        ranura.Superficie =
            Numero(Requerido(objeto, campoI, "superficie"), Campo(campoI, "superficie"), 0.0f, kMedidaMaxima);
        if (ranura.Superficie == 0.0f) // an area of 0 marks a free slot
            throw ErrorCampo{Campo(campoI, "superficie"), "debe ser mayor que 0"};
        if (s == Superficie::Techo)
            ranura.Cubrible = Logico(Requerido(objeto, campoI, "cubrible"), Campo(campoI, "cubrible"));
    }
    const float total = AreaSuperficie(r, s);
    const float restante = total - AreaDefinida(grupo, s);
    if (!std::isfinite(total) || !std::isfinite(restante) || RestanteExcedido(restante))
        throw ErrorCampo{campo, "suma " + FormatoG(AreaDefinida(grupo, s)) +
                                    " m² de revestimientos, más que la superficie " + kDeSuperficie[k] +
                                    " (" + FormatoG(total) + " m²)"};
}

void Lector::LeeButacas(const Json& objeto, Recinto& r) {
    const std::string campo = "recinto.butacas";
    const Revestimiento m = LeeMaterial(objeto, campo, datos_.butacas, "Datos/Butacas.dat");
    auto medida = [&](const char* nombre) {
        const float x = Numero(Requerido(objeto, campo, nombre), Campo(campo, nombre), 0.0f, kMedidaMaxima);
        if (x == 0.0f)
            throw ErrorCampo{Campo(campo, nombre), "debe ser mayor que 0"};
        return x;
    };
    r.Filas = Cantidad(Requerido(objeto, campo, "filas"), Campo(campo, "filas"));
    r.Columnas = Cantidad(Requerido(objeto, campo, "columnas"), Campo(campo, "columnas"));
    r.LargoButaca = medida("largo");
    r.AnchoButaca = medida("ancho");
    r.Pasillo = medida("pasillo");
    r.Disposicion = static_cast<std::int16_t>(
        Entero(Requerido(objeto, campo, "disposicion"), Campo(campo, "disposicion"), 1, 3));
    const std::optional<std::int16_t> numero = NumeroButacasDe(r.Filas, r.Columnas);
    if (!numero)
        throw ErrorCampo{campo, "da más de 32767 butacas (filas por columnas)"};
    r.NumeroButacas = *numero;
    r.MaterialButacas = m.Nombre;
    const BloqueButacas bloque = CalculaBloque(r.LargoButaca, r.AnchoButaca, r.Pasillo, r.Filas, r.Columnas,
                                               static_cast<DisposicionButacas>(r.Disposicion));
    const double suelo = static_cast<double>(r.Largo) * r.Ancho;
    // Compared as the seats editor compares them, to one decimal.
    if (!std::isfinite(bloque.areaM2) ||
        LeeDecimal(FormatoR(bloque.areaM2, 1)).value_or(0.0f) > LeeDecimal(FormatoR(suelo, 1)).value_or(0.0f))
        throw ErrorCampo{campo, "ocupa " + FormatoR(bloque.areaM2, 2) +
                                    " m² de suelo, más que el suelo del recinto (" +
                                    FormatoG(static_cast<float>(suelo)) + " m²)"};
    RanuraRevestimiento& ranura = r.Suelo[0];
    PonMaterial(ranura, m);
    ranura.Superficie = static_cast<float>(bloque.areaM2);
    r.HayButacas = true;
}

Proyecto Lector::Lee(const Json& raiz) {
    Objeto(raiz, "(todo el archivo)");
    Proyecto p;
    const auto datos = raiz.find("datos");
    if (datos != raiz.end())
        p.Datos = LeeDatos(Objeto(*datos, "datos"));

    const Json& recinto = Objeto(Requerido(raiz, "", "recinto"), "recinto");
    Recinto& r = p.Recinto;
    const Json& tipo = Requerido(recinto, "recinto", "tipo");
    if (!tipo.is_null()) { // null: not chosen yet
        r.Tipo = static_cast<std::int16_t>(Entero(tipo, "recinto.tipo", 1, kTipoZonaComun));
        const auto indice = static_cast<std::size_t>(r.Tipo - 1);
        r.NombreTipo =
            indice < datos_.tipos.size() ? datos_.tipos[indice].Nombre : "Tipo " + std::to_string(r.Tipo);
    }
    r.Ancho = Numero(Requerido(recinto, "recinto", "ancho"), "recinto.ancho", 0.0f, kDimensionMaximaM);
    r.Largo = Numero(Requerido(recinto, "recinto", "largo"), "recinto.largo", 0.0f, kDimensionMaximaM);
    r.Alto = Numero(Requerido(recinto, "recinto", "alto"), "recinto.alto", 0.0f, kDimensionMaximaM);
    r.Volumen = VolumenDeDimensiones(r.Ancho, r.Alto, r.Largo);
    if (!std::isfinite(r.Volumen))
        throw ErrorCampo{"recinto.alto", "da con el ancho y el largo un volumen demasiado grande"};
    if (!r.NombreTipo.empty() && !CompruebaVolumen(r))
        throw ErrorCampo{"recinto.alto", "da un volumen del recinto de " + FormatoVolumen(r.Volumen, 1) +
                                             " m³, más de los 350 m³ que admite este tipo de recinto"};
    const std::string metodo = Texto(Requerido(recinto, "recinto", "metodo"), "recinto.metodo");
    if (metodo != "general" && metodo != "simplificado")
        throw ErrorCampo{"recinto.metodo", "debe ser \"general\" o \"simplificado\""};
    r.MetodoGeneral = metodo == "general";
    if (!r.MetodoGeneral && r.Tipo == kTipoZonaComun && !r.NombreTipo.empty())
        throw ErrorCampo{"recinto.metodo", "una zona común solo se calcula por el método general"};
    r.CoefSeguridad = Numero(Requerido(recinto, "recinto", "coeficienteSeguridad"),
                             "recinto.coeficienteSeguridad", kCoefSeguridadMinimo, kCoefSeguridadMaximo);

    const auto butacas = recinto.find("butacas");
    if (butacas != recinto.end() && !butacas->is_null())
        LeeButacas(Objeto(*butacas, "recinto.butacas"), r);
    LeeSuperficie(recinto, r, Superficie::Techo);
    LeeSuperficie(recinto, r, Superficie::Paredes);
    LeeSuperficie(recinto, r, Superficie::Suelo);

    const auto producto = raiz.find("producto");
    if (producto != raiz.end() && !producto->is_null()) {
        const Json& objeto = Objeto(*producto, "producto");
        r.ProductoElegido = Texto(Requerido(objeto, "producto", "nombre"), "producto.nombre");
    }
    return p;
}

// ---------------------------------------------------------------------------------------------------
// Writing: by hand, so that the file keeps this layout (one covering a line) and every number its
// shortest text.

std::string Cadena(const std::string& texto) {
    return Json(texto).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Alfa(const RanuraRevestimiento& r) {
    const std::array<float, 6> a = {r.Alpha125,  r.Alpha250,  r.Alpha500,
                                    r.Alpha1000, r.Alpha2000, r.Alpha4000};
    std::string t = "[";
    for (std::size_t i = 0; i < a.size(); ++i)
        t += (i ? ", " : "") + TextoNumero(a.at(i));
    return t + "]";
}

std::string ListaSuperficie(const Recinto& r, Superficie s) {
    const GrupoRevestimientos& g = r.Grupo(s);
    const std::size_t primera = s == Superficie::Suelo && r.HayButacas ? 1 : 0;
    std::string t = "[";
    bool alguna = false;
    for (std::size_t i = primera; i < kRanurasPorSuperficie; ++i) {
        const RanuraRevestimiento& ranura = g[i];
        if (ranura.Libre())
            continue;
        t += alguna ? ",\n      " : "\n      ";
        alguna = true;
        t +=
            "{\"material\": " + Cadena(ranura.Nombre) + ", \"superficie\": " + TextoNumero(ranura.Superficie);
        if (s == Superficie::Techo)
            t += std::string(", \"cubrible\": ") + (ranura.Cubrible ? "true" : "false");
        t += ", \"alfa\": " + Alfa(ranura) + "}";
    }
    return t + (alguna ? "\n    ]" : "]");
}

} // namespace

std::string TextoNumero(float x) {
    if (x == 0.0f)
        return "0"; // also for -0, which JSON would keep
    std::array<char, 32> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x);
    return {buf.data(), r.ptr};
}

std::optional<float> NumeroDeTexto(std::string_view texto) {
    float x = 0.0f;
    const char* fin = texto.data() + texto.size();
    const auto r = std::from_chars(texto.data(), fin, x);
    if (texto.empty() || r.ec != std::errc{} || r.ptr != fin || !std::isfinite(x))
        return std::nullopt;
    return x;
}

std::string EscribeProyecto(const Proyecto& p) {
    const DatosProyecto& d = p.Datos;
    const Recinto& r = p.Recinto;
    std::string t = "{\n";
    t += "  \"formato\": " + Cadena(kFormatoProyecto) + ",\n";
    t += "  \"version\": " + std::to_string(kVersionFormatoProyecto) + ",\n";
    t += "  \"datos\": {\"proyecto\": " + Cadena(d.Proyecto) + ", \"recinto\": " + Cadena(d.Recinto) +
         ", \"emplazamiento\": " + Cadena(d.Emplazamiento) + ", \"promotor\": " + Cadena(d.Promotor) +
         ", \"autor\": " + Cadena(d.Autor) + ", \"fecha\": " + Cadena(d.Fecha) + "},\n";
    t += "  \"recinto\": {\n";
    t += "    \"tipo\": " + (r.NombreTipo.empty() ? std::string("null") : std::to_string(r.Tipo)) + ",\n";
    t += "    \"ancho\": " + TextoNumero(r.Ancho) + ", \"largo\": " + TextoNumero(r.Largo) +
         ", \"alto\": " + TextoNumero(r.Alto) + ",\n";
    t += std::string("    \"metodo\": ") + (r.MetodoGeneral ? "\"general\"" : "\"simplificado\"") + ",\n";
    // The room screen never leaves a coefficient below 1 accepted; one not accepted yet counts as 1.
    t += "    \"coeficienteSeguridad\": " + TextoNumero(std::max(r.CoefSeguridad, 1.0f)) + ",\n";
    t += "    \"techo\": " + ListaSuperficie(r, Superficie::Techo) + ",\n";
    t += "    \"paredes\": " + ListaSuperficie(r, Superficie::Paredes) + ",\n";
    t += "    \"suelo\": " + ListaSuperficie(r, Superficie::Suelo);
    if (r.HayButacas) {
        t += ",\n    \"butacas\": {\"material\": " + Cadena(r.MaterialButacas) +
             ", \"filas\": " + TextoNumero(r.Filas) + ", \"columnas\": " + TextoNumero(r.Columnas) +
             ", \"largo\": " + TextoNumero(r.LargoButaca) + ", \"ancho\": " + TextoNumero(r.AnchoButaca) +
             ", \"pasillo\": " + TextoNumero(r.Pasillo) +
             ", \"disposicion\": " + std::to_string(r.Disposicion) + ", \"alfa\": " + Alfa(r.Suelo[0]) + "}";
    }
    t += "\n  }";
    if (!r.ProductoElegido.empty())
        t += ",\n  \"producto\": {\"nombre\": " + Cadena(r.ProductoElegido) + "}";
    return t + "\n}\n";
}

ProyectoLeido LeeProyecto(std::string_view texto, const std::string& nombreArchivo,
                          const MaterialesDatos& datos) {
    ProyectoLeido leido;
    const std::string archivo = "«" + nombreArchivo + "»";
    Json raiz;
    LectorConTexto sax(raiz);
    bool analizado = false;
    try {
        analizado = Json::sax_parse(texto, &sax, Json::input_format_t::json, true, true);
    } catch (const std::exception&) {
        analizado = false;
    }
    if (!analizado) {
        leido.error =
            "No se puede abrir " + archivo + ": no es un proyecto de KAI HR (no es un texto JSON válido";
        leido.error +=
            sax.posicionError ? "; el error está en la " + LugarDe(texto, *sax.posicionError) + ")." : ").";
        return leido;
    }
    try {
        if (!raiz.is_object() || raiz.find("formato") == raiz.end() || !raiz["formato"].is_string() ||
            raiz["formato"].get<std::string>() != kFormatoProyecto) {
            leido.error = "No se puede abrir " + archivo +
                          ": no es un proyecto de KAI HR (el campo «formato» no es \"" + kFormatoProyecto +
                          "\").";
            return leido;
        }
        const Json& version = Requerido(raiz, "", "version");
        const int v = Entero(version, "version", 1, 1000000);
        if (v > kVersionFormatoProyecto) {
            leido.error = "No se puede abrir " + archivo +
                          ": se guardó con una versión más reciente de KAI HR " + "(formato de proyecto " +
                          std::to_string(v) + "; este programa lee hasta el " +
                          std::to_string(kVersionFormatoProyecto) + "). Actualice el programa para abrirlo.";
            return leido;
        }
        Lector lector(datos);
        leido.proyecto = lector.Lee(raiz);
        leido.materialesCambiados = std::move(lector.cambiados);
    } catch (const ErrorCampo& e) {
        leido.error = "No se puede abrir " + archivo + ": el campo «" + e.campo + "» " + e.motivo + ".";
    } catch (const std::exception& e) {
        leido.error = "No se puede abrir " + archivo + ": " + e.what() + ".";
    }
    return leido;
}

ProyectoLeido LeeArchivoProyecto(const std::string& ruta, const MaterialesDatos& datos) {
    const std::string nombre = std::filesystem::path(ruta).filename().string();
    ProyectoLeido leido;
    std::error_code ec;
    const std::uintmax_t tamano = std::filesystem::file_size(ruta, ec);
    if (ec) {
        leido.error = "No se puede abrir «" + nombre + "»: el archivo no existe o no se puede leer.";
        return leido;
    }
    if (tamano > kTamanoMaximo) {
        leido.error =
            "No se puede abrir «" + nombre + "»: es demasiado grande para ser un proyecto de KAI HR.";
        return leido;
    }
    std::ifstream f(ruta, std::ios::binary);
    std::string texto(static_cast<std::size_t>(tamano), '\0');
    if (!f || !f.read(texto.data(), static_cast<std::streamsize>(texto.size()))) {
        leido.error = "No se puede abrir «" + nombre + "»: el archivo no se puede leer.";
        return leido;
    }
    return LeeProyecto(texto, nombre, datos);
}

std::string AvisoMaterialesCambiados(const std::vector<std::string>& materiales) {
    if (materiales.empty())
        return {};
    std::string lista;
    for (std::size_t i = 0; i < materiales.size(); ++i)
        lista += (i == 0 ? "" : (i + 1 == materiales.size() ? " y " : ", ")) + ("«" + materiales[i] + "»");
    const bool uno = materiales.size() == 1;
    return std::string(uno ? "Los coeficientes de absorción del material "
                           : "Los coeficientes de absorción de los materiales ") +
           lista +
           " han cambiado en los datos del programa desde que se guardó el proyecto. Se usan los del "
           "proyecto, que son los que se justificaron.";
}

MaterialesDatos CargaMaterialesDatos(const std::string& rutaPrograma) {
    MaterialesDatos d;
    if (auto tipos = CargaTiposRecinto(rutaPrograma); tipos.Correcta())
        d.tipos = std::move(tipos.registros);
    const std::pair<ArchivoDatos, std::vector<Revestimiento>*> listas[] = {
        {ArchivoDatos::Techo, &d.techo},
        {ArchivoDatos::Paredes, &d.paredes},
        {ArchivoDatos::Suelo, &d.suelo},
        {ArchivoDatos::Butacas, &d.butacas}};
    for (const auto& [archivo, destino] : listas)
        if (auto lista = CargaMateriales(rutaPrograma, archivo); lista.Correcta())
            *destino = std::move(lista.registros);
    return d;
}

std::optional<std::string> GuardaTextoAtomico(const std::string& ruta, std::string_view texto) {
    namespace fs = std::filesystem;
    const fs::path destino(ruta);
    const fs::path temporal = destino.string() + ".guardando";
    const std::string nombre = destino.filename().string();
    std::error_code ec;
    bool escrito = false;
#if defined(__unix__) || defined(__APPLE__)
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd >= 0) {
        const char* p = texto.data();
        std::size_t falta = texto.size();
        escrito = true;
        while (falta > 0) {
            const ssize_t n = ::write(fd, p, falta);
            if (n <= 0) {
                escrito = false;
                break;
            }
            p += n;
            falta -= static_cast<std::size_t>(n);
        }
        // On the disk before it replaces the old file: a power cut must not leave an empty project.
        escrito = ::fsync(fd) == 0 && escrito;
        escrito = ::close(fd) == 0 && escrito;
    }
#else
    {
        std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
        f.write(texto.data(), static_cast<std::streamsize>(texto.size()));
        f.flush();
        escrito = f.good();
    }
#endif
    if (escrito) {
        fs::rename(temporal, destino, ec);
        if (!ec)
            return std::nullopt;
    }
    fs::remove(temporal, ec);
    return "No se ha podido guardar «" + nombre +
           "» (¿disco lleno, o una carpeta en la que no se puede escribir?). El archivo que hubiera antes "
           "sigue "
           "como estaba.";
}

std::string NombreSeguro(std::string_view texto) {
    std::string limpio;
    for (const char c : texto) {
        const auto u = static_cast<unsigned char>(c);
        const bool prohibido =
            u < 0x20 || u == 0x7F || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
        const char final = prohibido ? ' ' : c;
        if (final == ' ' && (limpio.empty() || limpio.back() == ' '))
            continue;
        limpio += final;
    }
    while (!limpio.empty() && (limpio.back() == ' ' || limpio.back() == '.'))
        limpio.pop_back();
    while (!limpio.empty() && limpio.front() == '.')
        limpio.erase(limpio.begin());
    constexpr std::size_t kLargoMaximo = 120; // bytes; cut on a character boundary
    if (limpio.size() > kLargoMaximo) {
        std::size_t corte = kLargoMaximo;
        while (corte > 0 && (static_cast<unsigned char>(limpio[corte]) & 0xC0U) == 0x80U)
            --corte;
        limpio.resize(corte);
        while (!limpio.empty() && (limpio.back() == ' ' || limpio.back() == '.'))
            limpio.pop_back();
    }
    return limpio;
}

std::string NombreArchivoProyecto(const DatosProyecto& datos, std::string_view porDefecto) {
    const std::string proyecto = NombreSeguro(datos.Proyecto);
    const std::string recinto = NombreSeguro(datos.Recinto);
    if (!proyecto.empty() && !recinto.empty())
        return NombreSeguro(proyecto + " - " + recinto);
    if (!proyecto.empty() || !recinto.empty())
        return proyecto + recinto;
    return std::string(porDefecto);
}

} // namespace kai
