// Mutation fuzzing of the data-file and number readers: a seeded corpus (the delivered data files and a
// few hand-made lines) mutated at random for a bounded time, each result checked against what a reader
// must never give. Runs as a test, plain or under the sanitizers:
//
//   lectores_fuzz <tipos|materiales|productos|numeros> [segundos] [semilla]
//
// A failure prints the input (escaped) and the seed, so that it can be replayed.
#include "model/FormatoNumeros.h"
#include "model/LeerArchivos.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace kai {
namespace {

const std::string kArchivo = "Datos/Prueba.dat";

std::string Escapa(const std::string& bytes) {
    std::string salida;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '\\') {
            salida += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            salida += hex;
        }
    }
    return salida;
}

[[noreturn]] void Falla(const std::string& que, const std::string& entrada, unsigned semilla) {
    std::fprintf(stderr, "FALLO (semilla %u): %s\nentrada: \"%s\"\n", semilla, que.c_str(),
                 Escapa(entrada.substr(0, 2000)).c_str());
    std::exit(1);
}

// True when the UTF-8 text holds no control character (a tab is allowed) and decodes cleanly.
bool TextoLimpio(const std::string& t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return false;
        if (c == 0xC2 && i + 1 < t.size() && static_cast<unsigned char>(t[i + 1]) <= 0x9F)
            return false;
    }
    return true;
}

bool CoeficienteValido(float a) {
    return std::isfinite(a) && a >= kCoeficienteMinimo && a <= kCoeficienteMaximo;
}

// What every list must satisfy, right or refused.
template <typename T, typename Comprueba>
std::string CompruebaLista(const ListaDatos<T>& lista, Comprueba registroValido) {
    if (!lista.Correcta()) {
        if (!lista.registros.empty())
            return "una lista rechazada conserva registros";
        if (lista.error.rfind(kArchivo + ", línea ", 0) != 0)
            return "el mensaje no nombra el archivo y la línea: " + lista.error;
        // Messages quote short excerpts only: the longest fixed text plus one excerpt stays well short.
        if (lista.error.size() > 400)
            return "mensaje de " + std::to_string(lista.error.size()) + " bytes";
        return {};
    }
    if (lista.registros.empty() || lista.registros.size() > kMaxRegistros)
        return "lista aceptada con " + std::to_string(lista.registros.size()) + " registros";
    for (const T& r : lista.registros) {
        if (!TextoLimpio(r.Nombre))
            return "nombre con caracteres de control";
        if (!registroValido(r))
            return "registro aceptado con un valor imposible";
    }
    return {};
}

std::string PruebaTipos(const std::string& bytes) {
    return CompruebaLista(LeeListaTipos(bytes, kArchivo),
                          [](const TipoRecinto& t) { return std::isfinite(t.AlphaMedio); });
}

std::string PruebaMateriales(const std::string& bytes) {
    return CompruebaLista(LeeListaMateriales(bytes, kArchivo), [](const Revestimiento& m) {
        return CoeficienteValido(m.Alpha125) && CoeficienteValido(m.Alpha250) &&
               CoeficienteValido(m.Alpha500) && CoeficienteValido(m.Alpha1000) &&
               CoeficienteValido(m.Alpha2000) && CoeficienteValido(m.Alpha4000) &&
               std::isfinite(m.AlphaMedio);
    });
}

std::string PruebaProductos(const std::string& bytes) {
    return CompruebaLista(LeeListaProductos(bytes, kArchivo), [](const ProductoCatalogo& p) {
        return CoeficienteValido(p.AlphaMedio) && CoeficienteValido(p.Alpha125) &&
               CoeficienteValido(p.Alpha250) && CoeficienteValido(p.Alpha500) &&
               CoeficienteValido(p.Alpha1000) && CoeficienteValido(p.Alpha2000) &&
               CoeficienteValido(p.Alpha4000) && TextoLimpio(p.TipoProducto) && TextoLimpio(p.Detalle1) &&
               TextoLimpio(p.Detalle2);
    });
}

// The number readers: what they accept is a number written with at most one sign, and the value agrees
// with the text read back independently.
std::string PruebaNumeros(const std::string& bytes) {
    if (const auto d = LeeDecimal(bytes)) {
        if (!std::isfinite(*d))
            return "LeeDecimal da un valor no finito";
        std::string punto = bytes;
        for (char& c : punto)
            c = c == ',' ? '.' : c;
        if (std::strtof(punto.c_str(), nullptr) != *d)
            return "LeeDecimal no coincide con strtof";
    }
    if (const auto e = LeeEntero(bytes)) {
        int signos = 0;
        for (const char c : bytes)
            signos += c == '+' || c == '-' ? 1 : 0;
        if (signos > 1)
            return "LeeEntero acepta más de un signo";
        if (std::strtol(bytes.c_str(), nullptr, 10) != *e)
            return "LeeEntero no coincide con strtol";
    }
    return {};
}

std::string LeeTodo(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Semillas(const std::string& lector) {
    const std::string datos = std::string(KAI_RUTA_SALIDA) + "Datos/";
    std::vector<std::string> corpus;
    auto anade = [&](std::string s) {
        if (!s.empty())
            corpus.push_back(std::move(s));
    };
    if (lector == "tipos") {
        anade(LeeTodo(datos + "Recintos.dat"));
        anade("h\r\n1;Aula;0\r\n2;Comedor;0,5\r\n");
    } else if (lector == "materiales") {
        for (const char* n : {"Techo.dat", "Paredes.dat", "Suelo.dat", "Butacas.dat"})
            anade(LeeTodo(datos + n));
        anade("h\r\n3;Enlucido de yeso;0,01;0,02;0,03;0,04;0,05;0,06;1\r\n");
        anade("h\r3;Ac\xC3\xBAstico;0,01;0,02;1,5;0;0,05;0,06;0\r");
    } else if (lector == "productos") {
        anade(LeeTodo(datos + "Catalogo.dat"));
        anade(
            "h\r\n7;KAI Cuadra;Perforada 8/18;3;0,65;0,3;0,5;0,6;0,7;0,65;0,5;Agujero 8 mm;Lana 40 mm;\r\n");
    } else {
        for (const char* n : {"3,5", "-0,25", "+12", "  7 ", ",5", "32767", "-32768", "1,5E3", "+-5", "0"})
            anade(n);
    }
    return corpus;
}

// One random change: the kinds of damage a hand-edited or truncated file shows.
void Muta(std::string& s, const std::vector<std::string>& corpus, std::mt19937& azar) {
    static const std::string kInteresantes = std::string(";,\r\n\t -+0123456789Ee.", 22) +
                                             std::string(1, '\0') + "\x7F\x80\x81\xC2\xC3\xE2\xF0\xFF";
    auto posicion = [&](std::size_t tope) {
        return tope == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, tope)(azar);
    };
    auto byte = [&] {
        return azar() % 2 ? kInteresantes[azar() % kInteresantes.size()] : static_cast<char>(azar() & 0xFF);
    };
    switch (azar() % 7) {
    case 0:
        if (!s.empty())
            s[posicion(s.size() - 1)] = byte();
        break;
    case 1:
        s.insert(posicion(s.size()), 1 + azar() % 4, byte());
        break;
    case 2:
        if (!s.empty()) {
            const std::size_t p = posicion(s.size() - 1);
            s.erase(p, 1 + azar() % 16);
        }
        break;
    case 3:
        if (!s.empty()) { // repeat a piece, up to large sizes
            const std::size_t p = posicion(s.size() - 1);
            const std::string trozo = s.substr(p, 1 + azar() % 64);
            const std::size_t veces = 1 + azar() % (azar() % 50 == 0 ? 20000 : 8);
            std::string repetido;
            for (std::size_t i = 0; i < veces && repetido.size() < 2'000'000; ++i)
                repetido += trozo;
            s.insert(posicion(s.size()), repetido);
        }
        break;
    case 4: {
        const std::string& otro = corpus[azar() % corpus.size()];
        const std::size_t p = posicion(otro.size());
        s.insert(posicion(s.size()), otro.substr(p, 1 + azar() % 200));
        break;
    }
    case 5:
        s.resize(posicion(s.size()));
        break;
    default:
        if (s.size() > 1)
            std::swap(s[posicion(s.size() - 1)], s[posicion(s.size() - 1)]);
        break;
    }
}

} // namespace
} // namespace kai

int main(int argc, char** argv) {
    using namespace kai;
    const std::string lector = argc > 1 ? argv[1] : "";
    const std::function<std::string(const std::string&)> prueba =
        lector == "tipos"        ? PruebaTipos
        : lector == "materiales" ? PruebaMateriales
        : lector == "productos"  ? PruebaProductos
        : lector == "numeros"    ? PruebaNumeros
                                 : std::function<std::string(const std::string&)>();
    if (!prueba) {
        std::fprintf(stderr, "uso: %s <tipos|materiales|productos|numeros> [segundos] [semilla]\n", argv[0]);
        return 2;
    }
    const double segundos = argc > 2 ? std::atof(argv[2]) : 3.0;
    const unsigned semilla = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 2024u;
    const std::vector<std::string> corpus = Semillas(lector);
    if (corpus.empty()) {
        std::fprintf(stderr, "sin semillas para %s\n", lector.c_str());
        return 1;
    }
    std::mt19937 azar(semilla);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
    long pruebas = 0;
    for (const std::string& s : corpus) {
        if (const std::string fallo = prueba(s); !fallo.empty())
            Falla(fallo, s, semilla);
    }
    while (std::chrono::steady_clock::now() < fin) {
        std::string s = corpus[azar() % corpus.size()];
        const int cambios = 1 + static_cast<int>(azar() % 8);
        for (int i = 0; i < cambios; ++i)
            Muta(s, corpus, azar);
        if (const std::string fallo = prueba(s); !fallo.empty())
            Falla(fallo, s, semilla);
        ++pruebas;
    }
    std::printf("%s: %ld entradas sin fallos (semilla %u)\n", lector.c_str(), pruebas, semilla);
    return 0;
}
