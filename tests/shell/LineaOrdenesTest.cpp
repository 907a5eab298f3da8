// The program's commands without windows: project files checked one by one and side by side, with the
// figures worked out here from the data files' rows and DB-HR's formulas; the exit statuses; the report
// written as a document and as a PDF. The built program runs as a child process in an environment of
// its own, with no display at all.
#include "report/word/PaqueteDocx.h"

#include "report/Comprobacion.h"
#include "report/word/AccionesDocumento.h"
#include "report/word/ProgramasPrueba.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kai {
namespace {

// ---- The figures, worked out here ----

constexpr double Medio(double a500, double a1000, double a2000) {
    return (a500 + a1000 + a2000) / 3.0;
}
constexpr double kYesoLiso = Medio(0.02, 0.03, 0.04);        // first ceiling row; the first wall row alike
constexpr double kFibraSuspendida = Medio(0.65, 0.85, 0.85); // thirteenth ceiling row
constexpr double kTerrazo = Medio(0.01, 0.02, 0.02);         // first floor row
constexpr double kTelaLigera = Medio(0.57, 0.62, 0.62);      // third seats row, per m² of floor taken

double Sabine(double volumen, double absorcion) {
    return 0.16 * volumen / absorcion;
}

// The data files are Windows-1252; the names in them that matter here (®, accents) are Latin-1 alike.
std::string Utf8DeLatin1(const std::string& bytes) {
    std::string t;
    for (const unsigned char c : bytes) {
        if (c < 0x80) {
            t += static_cast<char>(c);
        } else {
            t += static_cast<char>(0xC0 | (c >> 6));
            t += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return t;
}

struct Esperada {
    std::string nombre;
    double alpha = 0.0;
    double area = 0.0;
    int posicion = 0;
};

// The catalogue's products that bring a room to the absorption `necesaria` when laid over part of a
// ceiling of `cubrible` m² (the rest plain board, absorbing nothing) in a room whose other surfaces
// absorb `resto`: each with its smallest area counted down from the whole ceiling in half square metres,
// the smallest first and, between equal areas, the product later in the catalogue first.
std::vector<Esperada> SolucionesEsperadas(double cubrible, double resto, double necesaria) {
    std::ifstream archivo(KAI_RUTA_SALIDA "Datos/Catalogo.dat", std::ios::binary);
    std::string linea;
    std::getline(archivo, linea); // the heading
    std::vector<Esperada> soluciones;
    for (int i = 1; std::getline(archivo, linea); ++i) {
        std::vector<std::string> campos;
        std::stringstream s(linea);
        for (std::string campo; std::getline(s, campo, ';');)
            campos.push_back(campo);
        if (campos.size() < 5)
            continue;
        std::replace(campos[4].begin(), campos[4].end(), ',', '.');
        const double alpha = std::stod(campos[4]);
        if (cubrible * alpha + resto < necesaria)
            continue;
        const double justa = (necesaria - resto) / alpha;
        const double area = cubrible - 0.5 * std::floor((cubrible - justa) / 0.5);
        soluciones.push_back({Utf8DeLatin1(campos[1]), alpha, area, i});
    }
    std::sort(soluciones.begin(), soluciones.end(), [](const Esperada& a, const Esperada& b) {
        return a.area != b.area ? a.area < b.area : a.posicion > b.posicion;
    });
    return soluciones;
}

// A value as the report writes it: two decimals, no trailing zeros, decimal comma.
std::string Numero(double valor, int decimales) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(decimales);
    s << valor;
    std::string t = s.str();
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.')
            t.pop_back();
    }
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

// ---- The project files, written by hand in the file's documented shape ----

std::string Proyecto(const std::string& recinto, const std::string& producto = {}) {
    return R"({"formato": "kai-hr-proyecto", "version": 1,
  "datos": {"proyecto": "Colegio Los Pinos", "recinto": "Aula 2.3"},
  "recinto": {)" +
           recinto + "}" + (producto.empty() ? "" : R"(, "producto": {"nombre": ")" + producto + "\"}") +
           "}\n";
}

std::string Superficies(const std::string& techo, bool cubrible, const std::string& areaTecho,
                        const std::string& areaParedes, const std::string& suelo,
                        const std::string& areaSuelo) {
    return R"("techo": [{"material": ")" + techo + R"(", "superficie": )" + areaTecho + R"(, "cubrible": )" +
           (cubrible ? "true" : "false") +
           R"(}], "paredes": [{"material": "Enlucido de yeso sobre ladrillo", "superficie": )" + areaParedes +
           R"(}], "suelo": [{"material": ")" + suelo + R"(", "superficie": )" + areaSuelo + "}]";
}

const std::string kYeso = "Enlucido de yeso liso bajo forjado";

// 8 × 6 × 3 m of plaster and terrazzo, 144 m³: hardly any absorption.
std::string Sala(int tipo, const char* metodo, bool cubrible = true) {
    return Proyecto(
        "\"tipo\": " + std::to_string(tipo) + R"(, "ancho": 8, "largo": 6, "alto": 3, "metodo": ")" + metodo +
        R"(", "coeficienteSeguridad": 1, )" + Superficies(kYeso, cubrible, "48", "84", "Terrazo", "48"));
}

// A classroom of 8 × 9 × 3 m (216 m³) with 10 × 12 seats of light fabric against a wall: (100 × 9 + 50 +
// 50) × (50 × 12 + 100) cm² = 70 m² of the floor; the other 2 m² terrazzo.
std::string AulaConButacas(const std::string& producto = {}) {
    return Proyecto(
        R"("tipo": 2, "ancho": 8, "largo": 9, "alto": 3, "metodo": "general", "coeficienteSeguridad": 1, )" +
            Superficies(kYeso, true, "72", "102", "Terrazo", "2") +
            R"(, "butacas": {"material": "Butaca de tela ligera, vacía", "filas": 10, "columnas": 12, )"
            R"("largo": 50, "ancho": 50, "pasillo": 50, "disposicion": 2})",
        producto);
}
const double kRestoAula = 102.0 * kYesoLiso + 70.0 * kTelaLigera + 2.0 * kTerrazo;

// A restaurant of 10 × 8 × 3 m (240 m³, under the 250 m³ from which the air absorbs too) with a
// suspended mineral-fibre ceiling: it complies as it is.
std::string Restaurante() {
    return Proyecto(
        R"("tipo": 5, "ancho": 10, "largo": 8, "alto": 3, "metodo": "general", "coeficienteSeguridad": 1, )" +
        Superficies("Techo suspendido de fibra mineral 13 mm, plenum 500 mm", true, "80", "108", "Terrazo",
                    "80"));
}

struct Caso {
    std::string archivo;
    std::string texto;
    bool cumple;
    double valor;   // the compared figure: T (s), the ceiling's α or A/V (m-1)
    double exigido; // its limit
    std::vector<Esperada> soluciones;
    double volumen = 0.0;
    double paredesYSuelo = 0.0; // what walls, seats and floor absorb (m²)
};

std::vector<Caso> Casos() {
    const double restoSala = 84.0 * kYesoLiso + 48.0 * kTerrazo;
    const double alphaExigido = (0.23 - 0.12 / std::sqrt(48.0)) * 3.0;
    return {
        {"aula-butacas.kaihr", AulaConButacas(), false, Sabine(216.0, kRestoAula + 72.0 * kYesoLiso), 0.5,
         SolucionesEsperadas(72.0, kRestoAula, 0.16 * 216.0 / 0.5), 216.0, kRestoAula},
        {"aula-dura.kaihr", Sala(1, "general"), false, Sabine(144.0, restoSala + 48.0 * kYesoLiso), 0.7,
         SolucionesEsperadas(48.0, restoSala, 0.16 * 144.0 / 0.7), 144.0, restoSala},
        // The simplified method: the ceiling alone counts.
        {"aula-simplificada.kaihr", Sala(1, "simplificado"), false, kYesoLiso, alphaExigido,
         SolucionesEsperadas(48.0, 0.0, alphaExigido * 48.0), 144.0, restoSala},
        // A common area: 0,2 m² per m³.
        {"zona-comun.kaihr", Sala(7, "general"), false, (restoSala + 48.0 * kYesoLiso) / 144.0, 0.2,
         SolucionesEsperadas(48.0, restoSala, 0.2 * 144.0), 144.0, restoSala},
        {"restaurante.kaihr",
         Restaurante(),
         true,
         Sabine(240.0, 80.0 * kFibraSuspendida + 108.0 * kYesoLiso + 80.0 * kTerrazo),
         0.9,
         {}},
        // No ceiling the boards may cover: nothing qualifies.
        {"aula-sin-techo-cubrible.kaihr",
         Sala(1, "general", false),
         false,
         Sabine(144.0, restoSala + 48.0 * kYesoLiso),
         0.7,
         {}},
    };
}

// ---- Running the built program ----

struct Ejecucion {
    int estado = -1;
    std::string salida, errores;
};

// The program with `argumentos` in an environment of exactly `entorno` (no DISPLAY, no Qt platform
// unless given), in `carpeta`.
Ejecucion Ejecuta(const std::vector<std::string>& argumentos, const fs::path& carpeta,
                  std::vector<std::string> entorno = {"PATH=/usr/bin:/bin", "LANG=C"}) {
    const fs::path out = carpeta / ".salida", err = carpeta / ".errores";
    std::vector<std::string> todos{KAI_PROGRAMA};
    todos.insert(todos.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv, envp;
    for (std::string& a : todos)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    entorno.push_back("HOME=" + carpeta.string());
    for (std::string& e : entorno)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&acciones, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    const std::string antes = fs::current_path().string();
    fs::current_path(carpeta);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), envp.data());
    fs::current_path(antes);
    posix_spawn_file_actions_destroy(&acciones);
    Ejecucion e;
    int estado = 0;
    if (r == 0 && waitpid(pid, &estado, 0) == pid && WIFEXITED(estado))
        e.estado = WEXITSTATUS(estado);
    e.salida = prueba::LeeArchivo(out);
    e.errores = prueba::LeeArchivo(err);
    return e;
}

class LineaOrdenes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        carpeta_ = fs::temp_directory_path() / ("kai-lineaordenes-" + std::to_string(std::random_device{}()));
        fs::create_directories(carpeta_);
        for (const Caso& c : Casos())
            prueba::EscribeArchivo(carpeta_ / c.archivo, c.texto);
        prueba::EscribeArchivo(carpeta_ / "roto.kaihr", "{\"formato\": \"kai-hr-proyecto\", \"version\": 1,");
    }
    static void TearDownTestSuite() { fs::remove_all(carpeta_); }

    static fs::path carpeta_;
};
fs::path LineaOrdenes::carpeta_;

// ---- comprobar ----

TEST_F(LineaOrdenes, EachRoomHasTheVerdictFiguresAndProductListWorkedOutByHand) {
    const auto casos = Casos();
    std::vector<std::string> argumentos{"comprobar", "--json"};
    for (const Caso& c : casos)
        argumentos.push_back(c.archivo);
    const Ejecucion e = Ejecuta(argumentos, carpeta_);
    EXPECT_EQ(e.estado, 1) << e.errores; // some fail, every one was read
    EXPECT_EQ(e.errores, "");            // no progress line: standard error is not a terminal
    std::istringstream lineas(e.salida);
    std::string linea;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.archivo);
        ASSERT_TRUE(std::getline(lineas, linea));
        const auto j = nlohmann::ordered_json::parse(linea);
        std::vector<std::string> claves;
        for (const auto& [clave, valor] : j.items())
            claves.push_back(clave);
        EXPECT_EQ(claves, (std::vector<std::string>{"archivo", "tipo", "metodo", "volumen", "absorcion",
                                                    "tiempo", "tiempoExigido", "alfaTecho", "alfaExigido",
                                                    "absorcionPorVolumen", "absorcionPorVolumenExigida",
                                                    "cumple", "soluciones", "bandas"}));
        EXPECT_EQ(j["archivo"], c.archivo);
        EXPECT_EQ(j["cumple"], c.cumple);
        const int tipo = j["tipo"];
        const double valor = tipo == 7                  ? j["absorcionPorVolumen"].get<double>()
                             : j["metodo"] == "general" ? j["tiempo"].get<double>()
                                                        : j["alfaTecho"].get<double>();
        const double exigido = tipo == 7                  ? j["absorcionPorVolumenExigida"].get<double>()
                               : j["metodo"] == "general" ? j["tiempoExigido"].get<double>()
                                                          : j["alfaExigido"].get<double>();
        EXPECT_NEAR(valor, c.valor, 1e-5);
        EXPECT_NEAR(exigido, c.exigido, 1e-5);
        EXPECT_EQ(j["absorcionPorVolumenExigida"].get<float>(), 0.2f);
        // Six bands before and after: a compliant room keeps its bands, a treated one gains absorption in
        // every band (the product adds to the room and the board takes nothing away that counted).
        const auto& inicial = j["bandas"]["inicial"];
        const auto& final = j["bandas"]["final"];
        ASSERT_EQ(inicial.size(), 6u);
        if (c.cumple) {
            EXPECT_EQ(final, inicial);
        } else if (!c.soluciones.empty()) {
            ASSERT_EQ(final.size(), 6u);
            for (std::size_t b = 0; b < 6; ++b)
                EXPECT_LT(final[b].get<double>(), inicial[b].get<double>()) << b;
        } else {
            EXPECT_TRUE(final.is_null());
        }
        const auto& soluciones = j["soluciones"];
        ASSERT_EQ(soluciones.size(), c.soluciones.size());
        for (std::size_t i = 0; i < c.soluciones.size(); ++i) {
            const Esperada& s = c.soluciones[i];
            EXPECT_EQ(soluciones[i]["producto"], s.nombre) << i;
            EXPECT_EQ(soluciones[i]["superficie"].get<double>(), s.area) << s.nombre;
            EXPECT_GT(soluciones[i]["numero"].get<int>(), 0);
            // The treated room: the product over its area, plain board (absorbing nothing) over the rest.
            EXPECT_NEAR(soluciones[i]["tiempoFinal"].get<double>(),
                        Sabine(c.volumen, c.paredesYSuelo + s.area * s.alpha), 1e-4)
                << s.nombre;
        }
    }
    EXPECT_FALSE(std::getline(lineas, linea)) << linea;
}

TEST_F(LineaOrdenes, NumbersAreTheShortestTextsOfTheCalculationsOwnValues) {
    const Ejecucion e = Ejecuta({"comprobar", "--json", "restaurante.kaihr"}, carpeta_);
    EXPECT_EQ(e.estado, 0) << e.errores;
    // As the shape is written: ", " between members, ": " after each name, one line.
    EXPECT_TRUE(e.salida.starts_with(R"({"archivo": "restaurante.kaihr", "tipo": 5, "metodo": "general", )"
                                     R"("volumen": 240, "absorcion": )"))
        << e.salida;
    EXPECT_NE(e.salida.find(R"("tiempoExigido": 0.9, )"), std::string::npos) << e.salida;
    EXPECT_NE(e.salida.find(R"("absorcionPorVolumenExigida": 0.2, "cumple": true, "soluciones": [], )"
                            R"("bandas": {"inicial": [)"),
              std::string::npos)
        << e.salida;
    // Every number reads back as a single-precision value whose shortest text it is.
    const std::regex numero(R"(": (-?[0-9][0-9.e+-]*))");
    for (std::sregex_iterator m(e.salida.begin(), e.salida.end(), numero), fin; m != fin; ++m) {
        const std::string texto = (*m)[1];
        const float x = std::stof(texto);
        char buf[40];
        EXPECT_EQ(std::string(buf, std::to_chars(buf, buf + sizeof buf, x).ptr), texto);
    }
}

TEST_F(LineaOrdenes, ExitStatusSaysWhetherEveryRoomCompliesAndEveryFileWasRead) {
    EXPECT_EQ(Ejecuta({"comprobar", "restaurante.kaihr"}, carpeta_).estado, 0);
    // A display that is not there and a Qt platform that needs one: a command makes no window system
    // connection at all, so neither matters.
    EXPECT_EQ(Ejecuta({"comprobar", "restaurante.kaihr"}, carpeta_,
                      {"PATH=/usr/bin:/bin", "DISPLAY=:97", "QT_QPA_PLATFORM=xcb"})
                  .estado,
              0);
    EXPECT_EQ(Ejecuta({"comprobar", "restaurante.kaihr", "aula-dura.kaihr"}, carpeta_).estado, 1);
    // A broken file among good ones: the others are still checked, in their order.
    const Ejecucion e = Ejecuta(
        {"comprobar", "--json", "aula-dura.kaihr", "roto.kaihr", "no-existe.kaihr", "restaurante.kaihr"},
        carpeta_);
    EXPECT_EQ(e.estado, 2);
    std::istringstream lineas(e.salida);
    std::vector<nlohmann::ordered_json> j;
    for (std::string l; std::getline(lineas, l);)
        j.push_back(nlohmann::ordered_json::parse(l));
    ASSERT_EQ(j.size(), 4u);
    EXPECT_EQ(j[0]["archivo"], "aula-dura.kaihr");
    EXPECT_EQ(j[0]["cumple"], false);
    for (int i : {1, 2}) {
        EXPECT_EQ(j[i].size(), 2u);
        EXPECT_TRUE(j[i]["error"].get<std::string>().starts_with("No se puede abrir «" +
                                                                 j[i]["archivo"].get<std::string>() + "»"))
            << j[i];
    }
    EXPECT_NE(j[1]["error"].get<std::string>().find("no es un texto JSON válido"), std::string::npos);
    EXPECT_EQ(j[3]["cumple"], true);
    // Wrong command lines.
    EXPECT_EQ(Ejecuta({"comprobar"}, carpeta_).estado, 2);
    EXPECT_EQ(Ejecuta({"comprobar", "--xml", "restaurante.kaihr"}, carpeta_).estado, 2);
}

TEST_F(LineaOrdenes, TextForPeopleHasOneBlockAProject) {
    const Ejecucion e =
        Ejecuta({"comprobar", "aula-butacas.kaihr", "restaurante.kaihr", "roto.kaihr"}, carpeta_);
    EXPECT_EQ(e.estado, 2);
    const auto esperadas = SolucionesEsperadas(72.0, kRestoAula, 0.16 * 216.0 / 0.5);
    const Esperada& primera = esperadas.front();
    const std::string t = e.salida;
    for (const std::string& debe :
         {std::string("aula-butacas.kaihr (Colegio Los Pinos - Aula 2.3)\n"
                      "  Recinto: Aula vacía incluyendo el total de butacas, método general\n"
                      "  Volumen: 216 m³\n"
                      "  Tiempo de reverberación: ") +
              Numero(Sabine(216.0, kRestoAula + 72.0 * kYesoLiso), 2) +
              " s (exigido en el DB-HR: 0,5 s como máximo)\n"
              "  El recinto inicial NO cumple las exigencias recogidas en el DB-HR.\n",
          "    " + primera.nombre + " (", "): " + Numero(primera.area, 2) + " m2; ",
          std::string("\n\nrestaurante.kaihr (Colegio Los Pinos - Aula 2.3)\n"),
          std::string(
              "  El recinto inicial cumple las exigencias recogidas en el DB-HR.\n\nroto.kaihr\n  No se "
              "puede abrir «roto.kaihr»")})
        EXPECT_NE(t.find(debe), std::string::npos) << debe << "\nno está en:\n" << t;
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'),
              5 + 1 + static_cast<long>(esperadas.size()) + 1 + 5 + 1 + 2);
}

TEST_F(LineaOrdenes, ARoomNotDefinedWholeIsNotCheckedAndSaysWhatIsMissing) {
    std::string texto = Sala(1, "general");
    const std::string suelo = "\"Terrazo\", \"superficie\": 48}";
    texto.replace(texto.find(suelo), suelo.size(), "\"Terrazo\", \"superficie\": 40}"); // 8 m² short
    prueba::EscribeArchivo(carpeta_ / "incompleta.kaihr", texto);
    const Ejecucion e = Ejecuta({"comprobar", "--json", "incompleta.kaihr"}, carpeta_);
    EXPECT_EQ(e.estado, 2);
    EXPECT_EQ(
        e.salida,
        R"({"archivo": "incompleta.kaihr", "error": "No se puede comprobar «incompleta.kaihr»: el )"
        R"(recinto no está definido del todo (falta el suelo cubierto del todo por sus revestimientos)."})"
        "\n");
}

// Side by side on several threads, the results come in the order of the files and are the same as one
// by one: nothing is shared between the checks.
TEST_F(LineaOrdenes, ManyProjectsSideBySideGiveTheSameResultsInTheirOrder) {
    std::vector<std::string> rutas;
    std::mt19937 azar(5);
    const auto casos = Casos();
    for (int i = 0; i < 60; ++i)
        rutas.push_back((carpeta_ / casos[azar() % casos.size()].archivo).string());
    rutas.insert(rutas.begin() + 17, (carpeta_ / "roto.kaihr").string());
    const RecursosComprobacion recursos = CargaRecursosComprobacion(KAI_RUTA_SALIDA);
    ASSERT_EQ(recursos.errorCatalogo, "");
    std::vector<std::string> solo, juntos;
    CompruebaArchivos(
        rutas, recursos, [&](const Comprobacion& c) { solo.push_back(LineaJson(c)); }, {}, 1);
    std::vector<std::size_t> avances;
    CompruebaArchivos(
        rutas, recursos, [&](const Comprobacion& c) { juntos.push_back(LineaJson(c)); },
        [&](std::size_t hechos, std::size_t total) {
            EXPECT_EQ(total, rutas.size());
            avances.push_back(hechos);
        },
        4);
    ASSERT_EQ(solo.size(), rutas.size());
    EXPECT_EQ(juntos, solo);
    for (std::size_t i = 0; i < rutas.size(); ++i)
        EXPECT_TRUE(solo[i].starts_with("{\"archivo\": " + nlohmann::json(rutas[i]).dump())) << i;
    EXPECT_TRUE(std::is_sorted(avances.begin(), avances.end()));
    ASSERT_FALSE(avances.empty());
    EXPECT_EQ(avances.back(), rutas.size());
}

// ---- informe ----

std::string TextoDocumento(const fs::path& ruta) {
    const prueba::Paquete paquete = prueba::LeePaquete(ruta.string());
    if (!paquete.abierto || !prueba::FallosPaquete(paquete).empty())
        return {};
    pugi::xml_document xml;
    if (!xml.load_string(paquete.partes.at("word/document.xml").c_str()))
        return {};
    std::string texto;
    for (const pugi::xpath_node& t : xml.select_nodes("//w:t"))
        texto += t.node().text().get();
    return texto;
}

TEST_F(LineaOrdenes, TheReportOfAFailingRoomNeedsAProductAndListsTheCandidates) {
    const auto esperadas = SolucionesEsperadas(72.0, kRestoAula, 0.16 * 216.0 / 0.5);
    Ejecucion e = Ejecuta({"informe", "aula-butacas.kaihr", "-o", "sin-producto.docx"}, carpeta_);
    EXPECT_EQ(e.estado, 1);
    EXPECT_FALSE(fs::exists(carpeta_ / "sin-producto.docx"));
    EXPECT_NE(e.errores.find("no tiene ningún producto elegido"), std::string::npos) << e.errores;
    for (const Esperada& s : esperadas)
        EXPECT_NE(e.errores.find("\n  " + s.nombre + " (" + Numero(s.area, 2) + " m2)"), std::string::npos)
            << s.nombre;

    e = Ejecuta({"informe", "aula-butacas.kaihr", "-o", "otro.docx", "--producto", "Veltor® KAI Ninguno"},
                carpeta_);
    EXPECT_EQ(e.estado, 1);
    EXPECT_NE(e.errores.find("«Veltor® KAI Ninguno» no figura en el catálogo"), std::string::npos)
        << e.errores;
    EXPECT_NE(e.errores.find(esperadas.front().nombre), std::string::npos);

    EXPECT_EQ(Ejecuta({"informe", "roto.kaihr", "-o", "roto.docx"}, carpeta_).estado, 2);
    EXPECT_EQ(Ejecuta({"informe", "aula-butacas.kaihr"}, carpeta_).estado, 2);
    EXPECT_EQ(Ejecuta({"informe", "aula-butacas.kaihr", "-o", "informe.odt"}, carpeta_).estado, 2);
}

TEST_F(LineaOrdenes, TheReportDocumentReadsBackWithTheFigures) {
    const auto esperadas = SolucionesEsperadas(72.0, kRestoAula, 0.16 * 216.0 / 0.5);
    const Esperada& elegida = esperadas.at(1); // not the first: the named one is used
    const double inicial = Sabine(216.0, kRestoAula + 72.0 * kYesoLiso);
    const double final = Sabine(216.0, kRestoAula + elegida.area * elegida.alpha);
    const Ejecucion e =
        Ejecuta({"informe", "aula-butacas.kaihr", "-o", "aula.docx", "--producto", elegida.nombre}, carpeta_);
    ASSERT_EQ(e.estado, 0) << e.errores;
    const std::string documento = TextoDocumento(carpeta_ / "aula.docx");
    ASSERT_FALSE(documento.empty());
    for (const std::string& debe : {elegida.nombre, std::string("0,5 segundos"),
                                    "inicial en el recinto: " + Numero(inicial, 2) + " segundos.",
                                    "en el recinto final: " + Numero(final, 2) + " segundos."})
        EXPECT_NE(documento.find(debe), std::string::npos) << debe << " no está en: " << documento;

    // The project's own product, saved in the file, is used without naming it.
    prueba::EscribeArchivo(carpeta_ / "aula-con-producto.kaihr", AulaConButacas(elegida.nombre));
    ASSERT_EQ(Ejecuta({"informe", "aula-con-producto.kaihr", "-o", "propio.docx"}, carpeta_).estado, 0);
    EXPECT_NE(TextoDocumento(carpeta_ / "propio.docx").find(elegida.nombre), std::string::npos);

    // A compliant room: the report without a product, also when one is named.
    const Ejecucion cumple = Ejecuta(
        {"informe", "restaurante.kaihr", "-o", "restaurante.docx", "--producto", elegida.nombre}, carpeta_);
    ASSERT_EQ(cumple.estado, 0) << cumple.errores;
    EXPECT_NE(cumple.errores.find("El recinto cumple sin tratamiento: el informe no lleva el producto"),
              std::string::npos)
        << cumple.errores;
    const std::string restaurante = TextoDocumento(carpeta_ / "restaurante.docx");
    EXPECT_NE(restaurante.find(
                  Numero(Sabine(240.0, 80.0 * kFibraSuspendida + 108.0 * kYesoLiso + 80.0 * kTerrazo), 2)),
              std::string::npos)
        << restaurante;
}

TEST_F(LineaOrdenes, APdfWithoutLibreOfficeSaysSoAndWritesNothing) {
    const Ejecucion e = Ejecuta({"informe", "restaurante.kaihr", "-o", "sin.pdf"}, carpeta_, {"PATH=/nada"});
    EXPECT_EQ(e.estado, 1);
    EXPECT_NE(e.errores.find("No se puede guardar el informe en PDF: LibreOffice no está instalado."),
              std::string::npos)
        << e.errores;
    EXPECT_FALSE(fs::exists(carpeta_ / "sin.pdf"));
}

TEST_F(LineaOrdenes, TheReportAsAPdfHasTheProductAndTheFigures) {
    if (BuscaPrograma("soffice").empty() || BuscaPrograma("pdftotext").empty())
        GTEST_SKIP() << "LibreOffice o pdftotext no están instalados";
    const auto esperadas = SolucionesEsperadas(72.0, kRestoAula, 0.16 * 216.0 / 0.5);
    const Esperada& elegida = esperadas.front();
    const char* path = std::getenv("PATH");
    const Ejecucion e =
        Ejecuta({"informe", "aula-butacas.kaihr", "-o", "aula.pdf", "--producto", elegida.nombre}, carpeta_,
                {std::string("PATH=") + (path ? path : "/usr/bin:/bin")});
    ASSERT_EQ(e.estado, 0) << e.errores;
    std::string texto;
    ASSERT_EQ(prueba::EjecutaPrograma({"pdftotext", "-enc", "UTF-8", (carpeta_ / "aula.pdf").string(), "-"},
                                      &texto),
              0);
    texto = std::regex_replace(texto, std::regex("\\s+"), " ");
    const double final = Sabine(216.0, kRestoAula + elegida.area * elegida.alpha);
    for (const std::string& debe :
         {elegida.nombre, "en el recinto final: " + Numero(final, 2) + " segundos."})
        EXPECT_NE(texto.find(debe), std::string::npos) << debe << " no está en: " << texto;
    // Nothing of the conversion is left beside it.
    for (const auto& f : fs::directory_iterator(carpeta_))
        EXPECT_FALSE(f.path().filename().string().ends_with(".tmp")) << f.path();
}

TEST_F(LineaOrdenes, HelpAndVersionInSpanish) {
    Ejecucion e = Ejecuta({"--help"}, carpeta_);
    EXPECT_EQ(e.estado, 0);
    EXPECT_TRUE(e.salida.starts_with("Uso: kai-hr")) << e.salida;
    for (const char* debe : {"kai-hr comprobar [--json] PROYECTO.kaihr...",
                             "kai-hr informe PROYECTO.kaihr -o SALIDA.docx|SALIDA.pdf [--producto NOMBRE]"})
        EXPECT_NE(e.salida.find(debe), std::string::npos) << debe;
    e = Ejecuta({"--version"}, carpeta_);
    EXPECT_EQ(e.estado, 0);
    EXPECT_TRUE(std::regex_match(e.salida, std::regex("VELTOR® KAI HR [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << e.salida;
    e = Ejecuta({"comprobar", "--help"}, carpeta_);
    EXPECT_EQ(e.estado, 0);
    EXPECT_TRUE(e.salida.starts_with("Uso: kai-hr"));
}

} // namespace
} // namespace kai
