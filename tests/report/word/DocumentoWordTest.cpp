#include "PaqueteDocx.h"

#include "report/FichaJustificativa.h"
#include "report/RecintosDePrueba.h"
#include "report/word/AccionesDocumento.h"
#include "report/word/DocumentoWord.h"
#include "report/word/InformeWord.h"
#include "report/word/TamanoImagen.h"
#include "screens/report/ProyectoReal.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace fs = std::filesystem;

namespace kai {
namespace {

using prueba::LeeArchivo;
using prueba::LeePaquete;

// A program folder of its own for each test: "Datos" with the four built templates.
class CarpetaPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        std::mt19937 azar{std::random_device{}()};
        raiz_ = fs::temp_directory_path() / ("kai_word_" + std::to_string(azar()));
        programa_ = raiz_ / "programa";
        fs::create_directories(programa_ / "Datos");
        for (const char* nombre :
             {"PlantillaMetodoGeneral", "PlantillaMetodoSimplificado", "PlantillaMetodoGeneralNoActuacion",
              "PlantillaMetodoSimplificadoNoActuacion"}) {
            fs::copy_file(fs::path(KAI_RUTA_SALIDA) / "Datos" / (std::string(nombre) + ".docx"),
                          programa_ / "Datos" / (std::string(nombre) + ".docx"));
        }
    }
    void TearDown() override { fs::remove_all(raiz_); }

    std::string Programa() const { return programa_.string() + "/"; }
    std::string Copia(const std::string& plantilla) {
        const fs::path destino = raiz_ / (plantilla + "_copia.docx");
        fs::copy_file(programa_ / "Datos" / (plantilla + ".docx"), destino,
                      fs::copy_options::overwrite_existing);
        return destino.string();
    }

    fs::path raiz_, programa_;
};

// ------------------------------------------------------------------------------------- picture sizes
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b)
        s += static_cast<char>(x);
    return s;
}

TEST(LeeDatosImagen, ReadsKindAndSizeFromTheHeaderOfEachFormat) {
    struct Caso {
        const char* nombre;
        std::string contenido;
        const char* extension;
        int ancho, alto;
    };
    const std::string png =
        Bytes({0x89, 'P', 'N', 'G',  0x0D, 0x0A, 0x1A, 0x0A, 0,    0, 0, 13, 'I', 'H', 'D',
               'R',  0,   0,   0x02, 0x80, 0,    0,    0x01, 0xE0, 8, 6, 0,  0,   0});
    const std::string gif = std::string("GIF89a") + Bytes({0x1D, 0x03, 0x08, 0x03, 0xF7, 0, 0});
    // SOI, an APP0 segment of 16 bytes, then SOF2 (progressive): precision 8, height 0x01F4, width 0x0320.
    std::string jpeg = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10});
    jpeg += std::string(14, 'J');
    jpeg += Bytes({0xFF, 0xC2, 0x00, 0x11, 0x08, 0x01, 0xF4, 0x03, 0x20, 0x03});
    const Caso casos[] = {
        {"png 640x480", png, "png", 640, 480},
        {"gif 797x776 (little-endian)", gif, "gif", 797, 776},
        {"jpeg 800x500 after an APP0 segment", jpeg, "jpeg", 800, 500},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto d = LeeDatosImagen(c.contenido);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->extension, c.extension);
        EXPECT_EQ(d->anchoPx, c.ancho);
        EXPECT_EQ(d->altoPx, c.alto);
    }
    // Not pictures: text, a GIF cut short, a PNG with no IHDR, a JPEG whose data starts before any frame.
    for (const std::string& malo : {std::string("hola, mundo"), std::string("GIF89a\x10"), png.substr(0, 20),
                                    Bytes({0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x04, 0, 0})})
        EXPECT_FALSE(LeeDatosImagen(malo).has_value()) << malo;
}

TEST(TextoValidoXml, KeepsTextDropsWhatXmlCannotHoldAndRepairsBrokenUtf8) {
    const std::pair<std::string, std::string> casos[] = {
        {"Aula & <Sala> \"1\" 'b'", "Aula & <Sala> \"1\" 'b'"}, // escaping is the XML writer's job
        {"línea\r\nsegunda\tcol", "línea\nsegunda\tcol"},
        {std::string("a\x01\x1F") + "b", "ab"},
        {"caf\xE9", "caf\xEF\xBF\xBD"},           // Latin-1 é: not UTF-8
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"}, // overlong "/"
        {"m\xC2\xB3 \xCE\xB1", "m\xC2\xB3 \xCE\xB1"},
    };
    for (const auto& [entrada, esperado] : casos)
        EXPECT_EQ(TextoValidoXml(entrada), esperado) << entrada;
}

// ------------------------------------------------------------------------------------- the templates
constexpr int kIdentificacion = 6;

struct CasoPlantilla {
    const char* nombre;
    bool cumple, general;
    int marcadores;          // members of the bookmark collection
    int imagen;              // picture bookmark, 0 when none
    std::vector<int> libres; // numbers present only to keep the later ones in place
};

std::vector<int> Serie(int desde, int hasta) {
    std::vector<int> v(static_cast<std::size_t>(hasta - desde + 1));
    std::iota(v.begin(), v.end(), desde);
    return v;
}

std::vector<int> Une(std::initializer_list<std::vector<int>> partes) {
    std::vector<int> v;
    for (const auto& p : partes)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

// Where each bookmark stands, page by page and cell by cell: the summary, then the picture (with a
// product) and the data sheet; in the general form the floor's rows 4 to 6 (126 to 146) follow its row 3
// and the ceiling's rows 4 to 6 (147 to 167) follow its row 3; after the air come the sum of the
// absorptions (168), the safety coefficient (169) beside the resulting absorption, the time, the note on
// the plain board (170) and the comparison with the requirement.
std::vector<int> OrdenEsperado(const CasoPlantilla& c) {
    std::vector<int> resumen = c.cumple ? Une({Serie(1, 11), c.libres}) : Serie(1, 15);
    if (c.imagen)
        resumen.push_back(c.imagen);
    if (!c.general)
        return Une({resumen, Serie(16, 25)});
    return Une({resumen,
                Serie(16, 38),
                Serie(126, 146),
                Serie(39, 59),
                Serie(147, 167),
                Serie(60, 118),
                {168, 169, 119, 120, 170},
                Serie(121, 124)});
}

class Plantillas : public CarpetaPrueba, public ::testing::WithParamInterface<CasoPlantilla> {};

TEST_P(Plantillas, NumberedBookmarksInTheirCells) {
    const CasoPlantilla& c = GetParam();
    DocumentoWord doc;
    ASSERT_TRUE(doc.Abre(Copia(c.nombre))) << doc.Error();
    // The numbered bookmarks, then the six of the project's identification, addressed by name.
    ASSERT_EQ(doc.NumeroMarcadores(), c.marcadores + kIdentificacion);
    const std::vector<std::string> nombres = doc.NombresMarcadores();
    for (int i = 0; i < kIdentificacion; ++i)
        EXPECT_EQ(nombres[static_cast<std::size_t>(c.marcadores + i)], kMarcadoresIdentificacion[i]);
    for (int n = 1; n <= c.marcadores; ++n) {
        char esperado[24];
        std::snprintf(esperado, sizeof esperado, "Marcador%03d", n);
        EXPECT_EQ(nombres[static_cast<std::size_t>(n - 1)], esperado);
        // Every bookmark lies in one paragraph, empty but for the fixed air coefficients of form L.3.
        const auto texto = doc.TextoDeMarcador(n);
        ASSERT_TRUE(texto.has_value()) << n;
        if (!(c.general && n >= 110 && n <= 117)) {
            EXPECT_EQ(*texto, "") << n;
        }
    }
    EXPECT_EQ(prueba::OrdenEnDocumento(LeePaquete(doc.Ruta())), OrdenEsperado(c));
    EXPECT_TRUE(prueba::FallosPaquete(LeePaquete(doc.Ruta())).empty());
    if (c.general) {
        EXPECT_EQ(doc.TextoDeMarcador(110), "0,003");
        EXPECT_EQ(doc.TextoDeMarcador(117), "0,024");
    }
}

// Every bookmark filled with "M<n>x" and, with a product, the picture: read back from the file, every
// text is in its place, the collection is unchanged, the picture stands only at its bookmark and the
// package is sound.
TEST_P(Plantillas, FilledSavedAndReadBack) {
    const CasoPlantilla& c = GetParam();
    const std::string ruta = Copia(c.nombre);
    const fs::path gif = raiz_ / "Caracteristicas7.gif";
    ASSERT_TRUE(prueba::CreaGif(gif, 1000, 700));
    std::vector<std::string> antes;
    {
        DocumentoWord doc;
        ASSERT_TRUE(doc.Abre(ruta)) << doc.Error();
        antes = doc.NombresMarcadores();
        for (int n = 1; n <= c.marcadores; ++n) {
            if (n != c.imagen) {
                ASSERT_TRUE(doc.EscribeEnMarcador(n, "M" + std::to_string(n) + "x")) << doc.Error();
            }
        }
        if (c.imagen) {
            ASSERT_TRUE(doc.InsertaImagen(c.imagen, gif.string())) << doc.Error();
        }
        ASSERT_TRUE(doc.Guarda()) << doc.Error();
    }
    const prueba::Paquete p = LeePaquete(ruta);
    const auto fallos = prueba::FallosPaquete(p);
    EXPECT_TRUE(fallos.empty()) << fallos.front();
    EXPECT_EQ(p.partes.count("word/media/imagen1.gif"), c.imagen ? 1u : 0u);
    // The text parts deflated, the picture (compressed already) stored as it is.
    EXPECT_EQ(p.compresion.at("word/document.xml"), ZIP_CM_DEFLATE);
    if (c.imagen) {
        EXPECT_EQ(p.compresion.at("word/media/imagen1.gif"), ZIP_CM_STORE);
    }
    EXPECT_EQ(prueba::OrdenEnDocumento(p), OrdenEsperado(c));

    DocumentoWord leido;
    ASSERT_TRUE(leido.Abre(ruta)) << leido.Error();
    EXPECT_EQ(leido.NombresMarcadores(), antes);
    for (int n = 1; n <= c.marcadores; ++n) {
        EXPECT_EQ(leido.MarcadorConImagen(n), n == c.imagen) << n;
        if (n != c.imagen) {
            EXPECT_EQ(leido.TextoDeMarcador(n), "M" + std::to_string(n) + "x");
        }
    }
    if (c.imagen) {
        // 1000 × 700 pixels at 96 an inch (9525000 × 6667500 EMU) is wider than the 9638 twips of text
        // (6120130 EMU): scaled to that width, 700 × 6120130 / 1000 = 4284091 EMU high.
        const std::string& xml = p.partes.at("word/document.xml");
        EXPECT_NE(xml.find("<wp:extent cx=\"6120130\" cy=\"4284091\"/>"), std::string::npos);
        EXPECT_NE(p.partes.at("[Content_Types].xml").find("Extension=\"gif\" ContentType=\"image/gif\""),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CuatroPlantillas, Plantillas,
    ::testing::Values(
        CasoPlantilla{"PlantillaMetodoGeneral", false, true, 170, 125, {}},
        CasoPlantilla{"PlantillaMetodoSimplificado", false, false, 26, 26, {}},
        CasoPlantilla{"PlantillaMetodoGeneralNoActuacion", true, true, 170, 0, {12, 13, 14, 15, 125}},
        CasoPlantilla{"PlantillaMetodoSimplificadoNoActuacion", true, false, 25, 0, {12, 13, 14, 15}}),
    [](const auto& prueba) { return std::string(prueba.param.nombre); });

// ------------------------------------------------------------------------- form L.3 as an inspector
// Real projects calculated as the program does, their report written and form L.3 read back from the
// document: every row's absorption is its area × αm at the shown rounding, the rows, the seats and the
// air add up to the sum, the sum divided by k to the resulting absorption, and the figures are those of
// the screen's form and of the calculation.
double Numero(const std::string& texto) {
    std::string t = texto;
    for (char& c : t)
        if (c == ',')
            c = '.';
    return std::stod(t);
}

long long Centesimas(const std::string& texto) {
    return std::llround(Numero(texto) * 100.0);
}

struct CasoFormulario {
    const char* nombre;
    bool tratar;
    std::function<void(Recinto&)> ajusta;
};

class FormularioL3 : public CarpetaPrueba, public ::testing::WithParamInterface<CasoFormulario> {};

TEST_P(FormularioL3, AddsUpOnPaperAsOnScreen) {
    const CasoFormulario& c = GetParam();
    const EstadoPrograma estado = prueba::ProyectoReal(KAI_RUTA_SALIDA, c.tratar, true, c.ajusta);
    const Recinto& r = estado.Recinto;
    const std::string ruta = (raiz_ / "informe.docx").string();
    const ResultadoInforme escrito = EscribeInforme(KAI_RUTA_SALIDA, DatosInforme(estado), ruta);
    ASSERT_TRUE(escrito.correcto) << escrito.error;
    DocumentoWord doc;
    ASSERT_TRUE(doc.Abre(ruta)) << doc.Error();
    const auto texto = [&doc](int n) { return doc.TextoDeMarcador(n).value_or("?"); };
    std::map<std::string, std::string> pantalla;
    for (const CeldaFicha& celda : CeldasFichaGeneral(estado))
        pantalla[celda.control + (celda.indice < 0 ? "" : std::to_string(celda.indice))] = celda.texto;

    long long suma = 0;
    int filas = 0;
    const struct {
        const char* absorcion;
        std::array<int, 6> primeros;
    } superficies[] = {{"AbsorcionSuelo", {18, 25, 32, 126, 133, 140}},
                       {"AbsorcionTecho", {39, 46, 53, 147, 154, 161}},
                       {"lblAbsorcionPared", {60, 67, 74, 81, 88, 95}}};
    for (const auto& s : superficies) {
        for (std::size_t f = 0; f < 6; ++f) {
            const int n = s.primeros[f];
            EXPECT_EQ(texto(n + 6), pantalla[s.absorcion + std::to_string(f)]) << n + 6;
            if (texto(n).empty())
                continue;
            ++filas;
            const std::string area = texto(n + 1), alfa = texto(n + 5), absorcion = texto(n + 6);
            EXPECT_LE(std::abs(Numero(area) * Numero(alfa) - Numero(absorcion)), 0.005 + 1e-9)
                << texto(n) << ": " << area << " × " << alfa << " ≠ " << absorcion;
            suma += Centesimas(absorcion);
        }
    }
    if (r.Tipo == 2) {
        EXPECT_EQ(texto(109), pantalla["lblAbsorcionButacasTotal"]);
        suma += Centesimas(texto(109));
        ++filas;
    }
    if (r.Volumen >= 250.0)
        suma += Centesimas(texto(118));
    EXPECT_EQ(Centesimas(texto(168)), suma);
    EXPECT_EQ(texto(168), pantalla["lblSumaAbsorcion"]);
    EXPECT_EQ(texto(169), pantalla["lblCoefSeguridad"]);
    EXPECT_EQ(texto(119), pantalla["lblAbsorcion"]);
    const double k = c.tratar ? Numero(texto(169)) : 1.0;
    EXPECT_EQ(texto(169).empty(), !c.tratar);
    EXPECT_LE(std::abs(Numero(texto(168)) / k - Numero(texto(119))), 0.005 + 1e-9);
    // Each shown row is its term rounded by at most half a hundredth.
    EXPECT_LE(std::abs(Numero(texto(119)) - r.AbsorcionFinal), 0.005 * (filas + 2));
    // The plain board, when there is one, is noted.
    EXPECT_EQ(texto(170).empty(), !(c.tratar && r.SuperficieSinCubrir != 0.0f));

    if (r.Tipo == 7) {
        EXPECT_EQ(texto(121), pantalla["lblAbsorcionFinal"]);
        EXPECT_EQ(texto(122), pantalla["lblAbsorcionExigida"]);
        EXPECT_EQ(texto(120), "");
        EXPECT_EQ(Numero(texto(121)) >= Numero(texto(122)),
                  r.AbsorcionPorVolumenFinal >= r.AbsorcionPorVolumenExigida);
    } else {
        EXPECT_EQ(texto(120), pantalla["lblTiempoFinal1"]);
        EXPECT_LE(std::abs(Numero(texto(120)) - r.TiempoFinal), 0.005 + 1e-7);
        EXPECT_EQ(Numero(texto(123)) <= Numero(texto(124)), r.TiempoFinal <= r.TiempoExigido);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Proyectos, FormularioL3,
    ::testing::Values(CasoFormulario{"WithProduct", true, {}},
                      CasoFormulario{"WithProductAndSafetyCoefficient", true,
                                     [](Recinto& r) {
                                         r.CoefSeguridad = 1.1f;
                                         r.Techo[1].Cubrible = true; // the whole ceiling may take the product
                                     }},
                      CasoFormulario{"CompliantNoProduct", false, {}},
                      CasoFormulario{"WithSeats", true,
                                     [](Recinto& r) {
                                         r.Tipo = 2;
                                         r.NombreTipo = "Aula vacía incluyendo el total de butacas";
                                         r.MaterialButacas = "Butaca de tapizado medio, vacía";
                                         r.NumeroButacas = 48;
                                         r.Suelo[1] = r.Suelo[0];
                                         r.Suelo[1].Superficie = 31.7f;
                                         r.Suelo[0] = prueba::Cubierta(r.MaterialButacas, 20.3f, 0.68f, 0.70f,
                                                                       0.68f, (0.68f + 0.70f + 0.68f) / 3.0f);
                                         r.HayButacas = true;
                                         r.Techo[1].Cubrible = true;
                                     }},
                      CasoFormulario{"CommonAreaOver250CubicMetres", true,
                                     [](Recinto& r) {
                                         r.Tipo = 7;
                                         r.NombreTipo = "Zona común";
                                         r.Largo = 12.0f; // 6,5 × 3,5 × 12 = 273 m³: the air counts
                                         r.Suelo[0].Superficie = 78.0f;
                                         r.Techo[0].Superficie = 70.0f;
                                     }}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// ------------------------------------------------------------------------------- writing at bookmarks
TEST_F(CarpetaPrueba, NamesWithMarkupCharactersRoundTripEscaped) {
    const std::string ruta = Copia("PlantillaMetodoSimplificado");
    const std::string nombre = "Aula \"B\" & sala <2> 'norte' ]]> 0,5 m²";
    {
        DocumentoWord doc;
        ASSERT_TRUE(doc.Abre(ruta));
        ASSERT_TRUE(doc.EscribeEnMarcador(5, nombre));
        ASSERT_TRUE(doc.Guarda()) << doc.Error();
    }
    const prueba::Paquete p = LeePaquete(ruta);
    EXPECT_TRUE(prueba::FallosPaquete(p).empty());
    const std::string& xml = p.partes.at("word/document.xml");
    EXPECT_NE(xml.find("Aula \"B\" &amp; sala &lt;2&gt; 'norte' ]]&gt; 0,5 m²"), std::string::npos);
    DocumentoWord leido;
    ASSERT_TRUE(leido.Abre(ruta));
    EXPECT_EQ(leido.TextoDeMarcador(5), nombre);
}

TEST_F(CarpetaPrueba, SecondWriteReplacesTheFirstAndKeepsSpacesBreaksAndNumbering) {
    DocumentoWord doc;
    ASSERT_TRUE(doc.Abre(Copia("PlantillaMetodoGeneral")));
    ASSERT_TRUE(doc.EscribeEnMarcador(8, "un texto largo que se sustituye"));
    ASSERT_TRUE(doc.EscribeEnMarcador(8, "Tiempo de reverberación  en el recinto: 0,47 segundos."));
    ASSERT_TRUE(doc.EscribeEnMarcador(103, "Butaca\ttapizada\nde tela"));
    ASSERT_TRUE(doc.EscribeEnMarcador(9, ""));
    EXPECT_EQ(doc.TextoDeMarcador(8), "Tiempo de reverberación  en el recinto: 0,47 segundos.");
    EXPECT_EQ(doc.TextoDeMarcador(103), "Butaca\ttapizada\nde tela");
    EXPECT_EQ(doc.TextoDeMarcador(9), "");
    EXPECT_EQ(doc.TextoDeMarcador(7), "");
    EXPECT_EQ(doc.NumeroMarcadores(), 170 + kIdentificacion);
    EXPECT_EQ(doc.NombresMarcadores()[7], "Marcador008");
}

TEST_F(CarpetaPrueba, WriteOverFixedContentsReplacesThemAndKeepsTheirFormatting) {
    const std::string ruta = Copia("PlantillaMetodoGeneral");
    DocumentoWord doc;
    ASSERT_TRUE(doc.Abre(ruta));
    ASSERT_TRUE(doc.EscribeEnMarcador(110, "0,004"));
    EXPECT_EQ(doc.TextoDeMarcador(110), "0,004");
    EXPECT_EQ(doc.TextoDeMarcador(111), "0,005");
}

TEST_F(CarpetaPrueba, SelectOnlyChangesNothing) {
    const std::string ruta = Copia("PlantillaMetodoGeneral");
    const std::string antes = LeePaquete(ruta).partes.at("word/document.xml");
    DocumentoWord doc;
    ASSERT_TRUE(doc.Abre(ruta));
    for (int n = 105; n <= 108; ++n)
        EXPECT_TRUE(doc.SeleccionaMarcador(n));
    ASSERT_TRUE(doc.Guarda());
    // The same XML, written again: the same bookmarks, cells and texts.
    pugi::xml_document a, b;
    const std::string despues = LeePaquete(ruta).partes.at("word/document.xml");
    ASSERT_TRUE(a.load_buffer(antes.data(), antes.size()));
    ASSERT_TRUE(b.load_buffer(despues.data(), despues.size()));
    prueba::Paquete p;
    EXPECT_EQ(a.select_nodes("//w:bookmarkStart").size(), b.select_nodes("//w:bookmarkStart").size());
    EXPECT_EQ(a.select_nodes("//w:t").size(), b.select_nodes("//w:t").size());
    EXPECT_EQ(a.select_nodes("//w:tc").size(), b.select_nodes("//w:tc").size());
}

TEST_F(CarpetaPrueba, FailuresAreReportedInSpanishAndChangeNothing) {
    DocumentoWord doc;
    EXPECT_FALSE(doc.EscribeEnMarcador(1, "x"));
    EXPECT_EQ(doc.Error(), "No hay ningún documento abierto.");
    EXPECT_FALSE(doc.Abre((raiz_ / "no_existe.docx").string()));
    EXPECT_NE(doc.Error().find("no existe"), std::string::npos);
    prueba::EscribeArchivo(raiz_ / "texto.docx", "esto no es un zip");
    EXPECT_FALSE(doc.Abre((raiz_ / "texto.docx").string()));
    EXPECT_NE(doc.Error().find("no es un documento de Word"), std::string::npos);

    const std::string ruta = Copia("PlantillaMetodoSimplificadoNoActuacion");
    ASSERT_TRUE(doc.Abre(ruta));
    for (int n : {0, -1, 32}) {
        EXPECT_FALSE(doc.EscribeEnMarcador(n, "x"));
        EXPECT_FALSE(doc.SeleccionaMarcador(n));
    }
    EXPECT_NE(doc.Error().find("no tiene el marcador 32 (tiene 31)"), std::string::npos);
    prueba::EscribeArchivo(raiz_ / "falsa.gif", "GIF89a");
    EXPECT_FALSE(doc.InsertaImagen(3, (raiz_ / "falsa.gif").string()));
    EXPECT_NE(doc.Error().find("no es un archivo PNG, JPEG ni GIF"), std::string::npos);
    EXPECT_FALSE(doc.InsertaImagen(3, (raiz_ / "ninguna.gif").string()));
    EXPECT_EQ(doc.TextoDeMarcador(3), "");
    EXPECT_FALSE(doc.MarcadorConImagen(3));
}

// ------------------------------------------------------------------------------ the report operations
TEST(ATextosMarcadores, TakesNumberAndTextOfEachRecordInOrder) {
    struct Registro {
        int numero;
        std::string texto;
    };
    const std::vector<Registro> lista = {{16, "Aula"}, {5, "A & B"}};
    EXPECT_EQ(ATextosMarcadores(lista), (TextosMarcadores{{16, "Aula"}, {5, "A & B"}}));
}

TEST(NombrePlantilla, TemplateAndPictureBookmarkOfEachKindOfProject) {
    EXPECT_EQ(NombrePlantilla(false, true), "PlantillaMetodoGeneral.docx");
    EXPECT_EQ(NombrePlantilla(false, false), "PlantillaMetodoSimplificado.docx");
    EXPECT_EQ(NombrePlantilla(true, true), "PlantillaMetodoGeneralNoActuacion.docx");
    EXPECT_EQ(NombrePlantilla(true, false), "PlantillaMetodoSimplificadoNoActuacion.docx");
    EXPECT_EQ(MarcadorImagen(true), 125);
    EXPECT_EQ(MarcadorImagen(false), 26);
    EXPECT_EQ(RutaImagenCaracteristicas("/opt/kai/", 12), "/opt/kai/Catalogo/12/Caracteristicas12.gif");
}

class Acciones : public AccionesDocumento {
public:
    std::string Muestra(const std::string& ruta) override {
        mostradas.push_back(ruta);
        return falloMostrar;
    }
    std::string Imprime(const std::string& ruta) override {
        impresas.push_back(ruta);
        textoImpreso = LeeArchivo(ruta);
        return falloImprimir;
    }
    std::vector<std::string> mostradas, impresas;
    std::string textoImpreso, falloMostrar, falloImprimir;
};

DatosInformeWord Datos(bool cumple, bool general, const std::string& imagen = "") {
    DatosInformeWord d;
    d.cumple = cumple;
    d.metodoGeneral = general;
    d.textos = {{1, "6,5"}, {5, "Aula & <b>"}, {general ? 120 : 25, "0,6"}};
    d.rutaImagen = imagen;
    return d;
}

TEST_F(CarpetaPrueba, PrintWritesTheReportInInformesAndPrintsThatFileTwiceOverwriting) {
    Acciones acciones;
    const fs::path gif = raiz_ / "c.gif";
    ASSERT_TRUE(prueba::CreaGif(gif, 200, 100));
    const std::string informes = (programa_ / "Informes").string();
    const std::string esperado = (programa_ / "Informes" / "Informe_Veltor(r)_KAI HR.docx").string();

    ResultadoInforme r = ImprimeInforme(Programa(), informes, Datos(false, false, gif.string()), acciones);
    ASSERT_TRUE(r.correcto) << r.error;
    EXPECT_EQ(r.aviso, "");
    ASSERT_EQ(acciones.impresas, std::vector<std::string>{esperado});
    DocumentoWord doc;
    ASSERT_TRUE(doc.Abre(esperado));
    EXPECT_EQ(doc.NumeroMarcadores(), 26 + kIdentificacion);
    EXPECT_TRUE(doc.MarcadorConImagen(26));
    EXPECT_EQ(doc.TextoDeMarcador(5), "Aula & <b>");

    // Second print, a compliant general-method room: the same file, a fresh copy of the other template.
    r = ImprimeInforme(Programa(), informes, Datos(true, true, gif.string()), acciones);
    ASSERT_TRUE(r.correcto) << r.error;
    ASSERT_EQ(acciones.impresas.size(), 2u);
    EXPECT_EQ(acciones.impresas[1], esperado);
    ASSERT_TRUE(doc.Abre(esperado));
    EXPECT_EQ(doc.NumeroMarcadores(), 170 + kIdentificacion);
    EXPECT_FALSE(doc.MarcadorConImagen(125)); // no product, no picture, whatever path was given
    EXPECT_EQ(doc.TextoDeMarcador(120), "0,6");
    EXPECT_EQ(LeePaquete(esperado).partes.count("word/media/imagen1.gif"), 0u);
    EXPECT_EQ(fs::directory_iterator(programa_ / "Informes")->path().filename(),
              "Informe_Veltor(r)_KAI HR.docx");
}

TEST_F(CarpetaPrueba, PrinterFailureIsAnErrorThatSaysWhereTheDocumentIs) {
    Acciones acciones;
    acciones.falloImprimir = "No se puede imprimir el informe: no hay ninguna impresora predeterminada.";
    const ResultadoInforme r =
        ImprimeInforme(Programa(), (programa_ / "Informes").string(), Datos(true, false), acciones);
    EXPECT_FALSE(r.correcto);
    EXPECT_EQ(r.error, acciones.falloImprimir);
    EXPECT_TRUE(fs::exists(programa_ / "Informes" / "Informe_Veltor(r)_KAI HR.docx"));
}

TEST_F(CarpetaPrueba, MissingCharacteristicsPictureWritesTheReportWithAWarning) {
    Acciones acciones;
    const std::string destino = (raiz_ / "informe.docx").string();
    const std::string falta = (programa_ / "Catalogo" / "7" / "Caracteristicas7.gif").string();
    const ResultadoInforme r = GuardaInforme(Programa(), destino, Datos(false, true, falta), acciones);
    ASSERT_TRUE(r.correcto) << r.error;
    EXPECT_EQ(r.aviso, "No se encuentra la hoja de características del producto (" + falta +
                           "): el informe se ha escrito sin ella.");
    EXPECT_EQ(acciones.mostradas, std::vector<std::string>{destino});
    DocumentoWord doc;
    ASSERT_TRUE(doc.Abre(destino));
    EXPECT_FALSE(doc.MarcadorConImagen(125));
}

TEST_F(CarpetaPrueba, SaveOverAnExistingFileReplacesItAndAFailureLeavesItAsItWas) {
    Acciones acciones;
    const std::string destino = (raiz_ / "informe.docx").string();
    prueba::EscribeArchivo(destino, "el documento anterior");
    ResultadoInforme r = GuardaInforme(Programa(), destino, Datos(true, true), acciones);
    ASSERT_TRUE(r.correcto) << r.error;
    EXPECT_TRUE(prueba::FallosPaquete(LeePaquete(destino)).empty());

    // A failed write (the templates are gone) leaves the file that was there, and no stray copies.
    const std::string previo = LeeArchivo(destino);
    fs::remove_all(programa_ / "Datos");
    r = GuardaInforme(Programa(), destino, Datos(true, true), acciones);
    EXPECT_FALSE(r.correcto);
    EXPECT_EQ(r.error,
              "No se encuentra la plantilla del informe Datos/PlantillaMetodoGeneralNoActuacion.docx. "
              "Vuelva a instalar el programa.");
    EXPECT_EQ(LeeArchivo(destino), previo);
    EXPECT_EQ(acciones.mostradas.size(), 1u);

    // A folder that does not exist.
    SetUp();
    r = GuardaInforme(Programa(), (raiz_ / "no" / "existe.docx").string(), Datos(true, true), acciones);
    EXPECT_FALSE(r.correcto);
    EXPECT_NE(r.error.find("Compruebe que la carpeta existe y admite escritura"), std::string::npos);
    int archivos = 0;
    for (const auto& e : fs::directory_iterator(raiz_))
        archivos += e.path().extension() == ".tmp";
    EXPECT_EQ(archivos, 0);
}

// The folder's entries, hidden ones included.
std::set<std::string> Entradas(const fs::path& carpeta) {
    std::set<std::string> nombres;
    for (const auto& e : fs::directory_iterator(carpeta))
        nombres.insert(e.path().filename().string());
    return nombres;
}

// The longest name a Linux folder takes (255 bytes), report suffix included, saves like any other.
TEST_F(CarpetaPrueba, ALongestValidNameSaves) {
    Acciones acciones;
    std::string nombre;
    while (nombre.size() < 250 - 5)
        nombre += "ñ"; // two bytes each: the limit is in bytes
    nombre.resize(245);
    nombre += ".docx";
    ASSERT_EQ(nombre.size(), 250u);
    const fs::path destino = raiz_ / "largo" / nombre;
    fs::create_directories(destino.parent_path());
    const ResultadoInforme r = GuardaInforme(Programa(), destino.string(), Datos(false, true), acciones);
    ASSERT_TRUE(r.correcto) << r.error;
    EXPECT_TRUE(prueba::FallosPaquete(LeePaquete(destino.string())).empty());
    EXPECT_EQ(Entradas(destino.parent_path()), std::set<std::string>{nombre});
}

// A read-only document is not replaced, and keeps both its contents and its protection.
TEST_F(CarpetaPrueba, AReadOnlyTargetIsRefusedAndLeftAsItWas) {
    Acciones acciones;
    const fs::path destino = raiz_ / "protegido.docx";
    prueba::EscribeArchivo(destino, "el documento protegido");
    fs::permissions(destino, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const ResultadoInforme r = GuardaInforme(Programa(), destino.string(), Datos(true, true), acciones);
    EXPECT_FALSE(r.correcto);
    EXPECT_EQ(r.error, "El documento " + destino.string() +
                           " es de solo lectura y no se reemplaza. Guarde el informe con otro nombre o quite "
                           "antes la protección contra escritura del documento.");
    EXPECT_EQ(LeeArchivo(destino), "el documento protegido");
    EXPECT_EQ(fs::status(destino).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(acciones.mostradas.empty());
    fs::permissions(destino, fs::perms::owner_all);
}

// A full disk: a tiny file system of its own (tmpfs, which needs root), filled to leave less room than the
// report needs at each stage of the write. Nothing half-written stays, and the message says why.
TEST_F(CarpetaPrueba, AFullDiskLeavesNothingBehindAndSaysSo) {
    const fs::path punto = raiz_ / "disco";
    fs::create_directories(punto);
    if (geteuid() != 0 || mount("tmpfs", punto.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "hace falta root para montar un disco diminuto (tmpfs)";
    struct Desmonta {
        fs::path punto;
        ~Desmonta() { umount(punto.c_str()); }
    } desmonta{punto};
    const auto plantilla = fs::file_size(programa_ / "Datos" / "PlantillaMetodoGeneral.docx");
    const fs::path destino = punto / "Informe.docx";
    for (const std::uintmax_t libre : {std::uintmax_t{0}, plantilla / 2, plantilla + plantilla / 2}) {
        fs::remove(punto / "relleno");
        const auto disponible = fs::space(punto).available;
        ASSERT_GT(disponible, libre);
        prueba::EscribeArchivo(punto / "relleno", std::string(disponible - libre, 'x'));
        Acciones acciones;
        const ResultadoInforme r = GuardaInforme(Programa(), destino.string(), Datos(false, true), acciones);
        SCOPED_TRACE(libre);
        EXPECT_FALSE(r.correcto);
        EXPECT_EQ(r.error, "No se puede escribir el informe en " + punto.string() +
                               ". No queda espacio libre en el disco. Libere espacio o guarde el informe en "
                               "otro disco.");
        EXPECT_EQ(Entradas(punto), std::set<std::string>{"relleno"});
    }
}

TEST_F(CarpetaPrueba, ShowFailureIsAWarningTheDocumentIsWritten) {
    Acciones acciones;
    acciones.falloMostrar = "No se ha podido abrir el informe con el procesador de textos del sistema.";
    const std::string destino = (raiz_ / "informe.docx").string();
    const ResultadoInforme r = GuardaInforme(Programa(), destino, Datos(true, false), acciones);
    EXPECT_TRUE(r.correcto);
    EXPECT_EQ(r.aviso, acciones.falloMostrar);
    EXPECT_TRUE(fs::exists(destino));
}

} // namespace
} // namespace kai
