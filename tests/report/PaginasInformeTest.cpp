#include "report/PaginasInforme.h"

#include "RecintosDePrueba.h"

#include <gtest/gtest.h>

#include <utility>

namespace kai {
namespace {

using prueba::Aula;
using prueba::AulaTratada;
using prueba::Cubierta;
using Pares = std::vector<std::pair<std::string, std::string>>;

Pares Textos(const std::vector<LineaPagina>& lineas) {
    Pares p;
    for (const auto& l : lineas)
        p.emplace_back(l.control, l.texto);
    return p;
}

std::string Linea(const std::vector<LineaPagina>& lineas, const std::string& control) {
    for (const auto& l : lineas)
        if (l.control == control)
            return l.texto;
    ADD_FAILURE() << "no line " << control;
    return {};
}

std::string Marcador(const std::vector<TextoMarcador>& m, int numero) {
    for (const auto& t : m)
        if (t.numero == numero)
            return t.texto;
    ADD_FAILURE() << "no bookmark " << numero;
    return {};
}

const std::string kAviso1 = "MONTEVAR, S.A. pone a disposición de sus clientes la herramienta VELTOR® KAI HR "
                            "con la única finalidad de "
                            "prestar una ayuda para conocer el alcance de las exigencias del RD 1371/2007, "
                            "de 19 de octubre \"DB-HR  de "
                            "Protección frente al ruido\"  respecto de sus instalaciones.";
const std::string kAviso2 = "MONTEVAR, S.A. no se responsabiliza del  uso incorrecto o erróneo que pueda "
                            "hacerse de la citada herramienta.";

TEST(PaginaCompleta, TreatedClassroom_EveryLineTopToBottom) {
    const EstadoPrograma e = AulaTratada(52.0f, 40.0f);
    const Pares esperado = {
        {"Label2",
         "INFORME DEL ACONDICIONAMIENTO ACÚSTICO DEL RECINTO CONFORME A LAS EXIGENCIAS DEL DB-HR DEL CTE"},
        {"Label1", "A) DESCRIPCIÓN DEL RECINTO"},
        {"lblAncho", "Ancho: 6,5 m."},
        {"lblLargo", "Largo: 8 m."},
        {"lblAlto", "Alto:  3,5 m."},
        {"lblVolumen", "Volumen : 182 m3."},
        {"lblFormaRecinto", "Forma del recinto: Prismática o asemejable."},
        {"lblCategoriaRecinto", "Tipo de recinto: Aula vacía (sin ocupación ni mobiliario)."},
        {"lblMetododeCalculo", "Método de cálculo: método general."},
        {"lblExigenciaAplicable",
         "Exigencia del código: El tiempo de reverberación del recinto debe de ser menor de 0,7 s."},
        {"Label18", "B) SITUACIÓN INICIAL DEL RECINTO"},
        {"lblCumplimiento", "Tiempo de reverberación  en el recinto: 1,93 s."},
        {"Label10", "Revestimientos iniciales:"},
        {"lblRevestimientoTecho", "Revestimiento del  techo: 52 m2 de Placa de yeso."},
        {"lblRevestimientoSuelo", "Revestimiento del  suelo: 52 m2 de Terrazo."},
        {"lblRevestimientoParedes",
         "Revestimiento de las paredes: 80,5 m2 de Enlucido de yeso; 20,25 m2 de Vidrio."},
        {"Label19", "C) SITUACIÓN FINAL DEL RECINTO CON APLICACIÓN DEL PRODUCTO VELTOR® KAI"},
        {"lblCumplimientoFinal", "Tiempo de reverberación en el recinto final: 0,68 s."},
        {"lbl", "Revestimientos finales:"},
        {"lblRevTechoFinal",
         "Revestimiento del  techo: 12 m2 de Veltor® KAI Punto 8/18; 40 m2 de placa de Veltor(r) tipo N."},
        {"lblRevSueloFinal", "Revestimiento del  suelo: 52 m2 de Terrazo."},
        {"lblRevParedesFinal",
         "Revestimiento de las paredes: 80,5 m2 de Enlucido de yeso; 20,25 m2 de Vidrio."},
        {"Label3", kAviso1},
        {"Label4", kAviso2},
    };
    EXPECT_EQ(Textos(LineasInformeCompleto(e)), esperado);
}

TEST(PaginaCompleta, TreatedClassroom_DocumentBookmarks1To15) {
    const EstadoPrograma e = AulaTratada(52.0f, 40.0f);
    const std::vector<TextoMarcador> esperado = {
        {1, "6,5"},
        {2, "8"},
        {3, "3,5"},
        {4, "182"},
        {5, "Aula vacía (sin ocupación ni mobiliario)"},
        {6, "Método general."},
        {7, "El tiempo de reverberación del recinto debe de ser menor de 0,7 segundos."},
        {8, "Tiempo de reverberación inicial en el recinto: 1,93 segundos."},
        {9, "52 metros cuadrados de Placa de yeso."},
        {10, "52 metros cuadrados de Terrazo."},
        {11, "80,5 metros cuadrados de Enlucido de yeso; 20,25 metros cuadrados de Vidrio."},
        {12, "Tiempo de reverberación en el recinto final: 0,68 segundos."},
        {13, "12 metros cuadrados de Veltor® KAI Punto 8/18; 40 metros cuadrados de placa Veltor(r) tipo N."},
        {14, "52 metros cuadrados de Terrazo."},
        {15, "80,5 metros cuadrados de Enlucido de yeso; 20,25 metros cuadrados de Vidrio."},
    };
    EXPECT_TRUE(InformeCompleto(e));
    EXPECT_EQ(MarcadoresResumen(e), esperado);
}

TEST(PaginaSinActuacion, CompliantClassroom_LinesAndBookmarks1To11) {
    EstadoPrograma e = Aula();
    e.Recinto.Cumple = true;
    e.Recinto.TiempoInicial = 0.64f;
    const Pares esperado = {
        {"Label2",
         "INFORME DEL ACONDICIONAMIENTO ACÚSTICO DEL RECINTO CONFORME A LAS EXIGENCIAS DEL DB-HR DEL CTE"},
        {"Label1", "DESCRIPCIÓN DEL RECINTO"},
        {"lblAncho", "Ancho: 6,5 m."},
        {"lblLargo", "Largo: 8 m."},
        {"lblAlto", "Alto:  3,5 m."},
        {"lblVolumen", "Volumen : 182 m3."},
        {"lblFormaRecinto", "Forma del recinto: Prismática o asemejable."},
        {"lblCategoriaRecinto", "Tipo de recinto: Aula vacía (sin ocupación ni mobiliario)."},
        {"lblMetododeCalculo", "Método de cálculo: Método general."},
        {"lblExigenciaAplicable",
         "Exigencia del código: El tiempo de reverberación del recinto debe de ser menor de 0,7 s."},
        {"lblCumplimiento", "Tiempo de reverberación  en el recinto: 0,64 s."},
        {"Label10", "Revestimientos iniciales:"},
        {"lblRevestimientoTecho", "Revestimiento del  techo: 52 m2 de Placa de yeso."},
        {"lblRevestimientoSuelo", "Revestimiento del  suelo: 52 m2 de Terrazo."},
        {"lblRevestimientoParedes",
         "Revestimiento de las paredes: 80,5 m2 de Enlucido de yeso; 20,25 m2 de Vidrio."},
        {"Label3", kAviso1},
        {"Label4", kAviso2},
    };
    EXPECT_EQ(Textos(LineasInformeSimple(e)), esperado);

    const std::vector<TextoMarcador> marcadores = {
        {1, "6,5"},
        {2, "8"},
        {3, "3,5"},
        {4, "182"},
        {5, "Aula vacía (sin ocupación ni mobiliario)"},
        {6, "Método general."},
        {7, "El tiempo de reverberación del recinto debe de ser menor de 0,7 segundos."},
        {8, "Tiempo de reverberación  en el recinto: 0,64 segundos."},
        {9, "52 metros cuadrados de Placa de yeso."},
        {10, "52 metros cuadrados de Terrazo."},
        {11, "80,5 metros cuadrados de Enlucido de yeso; 20,25 metros cuadrados de Vidrio."},
    };
    EXPECT_FALSE(InformeCompleto(e));
    EXPECT_EQ(MarcadoresResumen(e), marcadores);
}

TEST(PaginaSinActuacion, ScreenAndDocumentChooseTheirFormSeparately) {
    EstadoPrograma e = AulaTratada(52.0f, 0.0f);
    EXPECT_TRUE(PaginaCompletaEnPantalla(e)); // a product was chosen
    EXPECT_TRUE(InformeCompleto(e));          // the initial calculation failed
    e.Recinto.ProductoElegido.clear();
    e.Recinto.Cumple = true;
    EXPECT_FALSE(PaginaCompletaEnPantalla(e));
    EXPECT_FALSE(InformeCompleto(e));
}

// The lists of section B: the period at the first empty name, none after seven entries.
TEST(ListasRevestimientos, ScreenAndDocumentForms) {
    GrupoRevestimientos pared;
    pared[0] = Cubierta("X", 20.0f);
    EXPECT_EQ(ListaRevestimientos(pared, FormaTexto::Pantalla, kPrefijoParedes),
              "Revestimiento de las paredes: 20 m2 de X.");
    EXPECT_EQ(ListaRevestimientos(pared, FormaTexto::Documento), "20 metros cuadrados de X.");

    GrupoRevestimientos siete;
    const char* nombres[] = {"A", "B", "C", "D", "E", "F", "G"};
    for (std::size_t i = 0; i < 7; ++i)
        siete[i] = Cubierta(nombres[i], static_cast<float>(i) + 1.5f);
    EXPECT_EQ(
        ListaRevestimientos(siete, FormaTexto::Pantalla, kPrefijoSuelo),
        "Revestimiento del  suelo: 1,5 m2 de A; 2,5 m2 de B; 3,5 m2 de C; 4,5 m2 de D; 5,5 m2 de E; 6,5 m2 "
        "de F; 7,5 m2 de G");
    EXPECT_EQ(
        ListaRevestimientos(siete, FormaTexto::Documento),
        "1,5 metros cuadrados de A; 2,5 metros cuadrados de B; 3,5 metros cuadrados de C; 4,5 metros "
        "cuadrados de D; 5,5 metros cuadrados de E; 6,5 metros cuadrados de F; 7,5 metros cuadrados de G");

    const GrupoRevestimientos vacio;
    EXPECT_EQ(ListaRevestimientos(vacio, FormaTexto::Pantalla, kPrefijoSuelo),
              "Revestimiento del  suelo: 0 m2 de .");
    EXPECT_EQ(ListaRevestimientos(vacio, FormaTexto::Documento), "0 metros cuadrados de .");

    GrupoRevestimientos hueco; // the list ends at the first empty name
    hueco[0] = Cubierta("A", 5.0f);
    hueco[2] = Cubierta("C", 7.0f);
    EXPECT_EQ(ListaRevestimientos(hueco, FormaTexto::Pantalla, kPrefijoTecho),
              "Revestimiento del  techo: 5 m2 de A.");
}

// Only the floor lists of the full page's document round their first area to one decimal.
TEST(ListasRevestimientos, FullPageFloorInDocument_FirstAreaAtOneDecimal) {
    EstadoPrograma e = AulaTratada(52.0f, 0.0f);
    e.Recinto.Suelo[0] = Cubierta("Terrazo", 40.25f);
    e.Recinto.Suelo[1] = Cubierta("Moqueta", 12.75f);
    const auto completo = MarcadoresInformeCompleto(e);
    EXPECT_EQ(Marcador(completo, 10), "40,2 metros cuadrados de Terrazo; 12,75 metros cuadrados de Moqueta.");
    EXPECT_EQ(Marcador(completo, 14), "40,2 metros cuadrados de Terrazo; 12,75 metros cuadrados de Moqueta.");
    EXPECT_EQ(Marcador(MarcadoresInformeSimple(e), 10),
              "40,25 metros cuadrados de Terrazo; 12,75 metros cuadrados de Moqueta.");
    EXPECT_EQ(Linea(LineasInformeCompleto(e), "lblRevSueloFinal"),
              "Revestimiento del  suelo: 40,25 m2 de Terrazo; 12,75 m2 de Moqueta.");
}

struct CasoTechoFinal {
    const char* nombre;
    float cubrible;
    float sinCubrir;
    const char* pantalla;
    const char* documento;
};

class TechoFinal : public ::testing::TestWithParam<CasoTechoFinal> {};

TEST_P(TechoFinal, ProductBoardAndRemainingCoverings) {
    const CasoTechoFinal& c = GetParam();
    EstadoPrograma e = AulaTratada(c.cubrible, c.sinCubrir);
    if (c.cubrible < 50.0f) { // product on part of the ceiling: the rest keeps its coverings
        e.Recinto.Techo = {};
        e.Recinto.Techo[0] = Cubierta("Placa de yeso", c.cubrible, 0, 0, 0, 0, true);
        e.Recinto.Techo[1] = Cubierta("Hormigón visto", 22.125f);
        e.Recinto.Techo[2] = Cubierta("Lucernario", 0.04f, 0, 0, 0, 0, true);
    }
    EXPECT_EQ(ListaTechoFinal(e.Recinto, FormaTexto::Pantalla), c.pantalla);
    EXPECT_EQ(ListaTechoFinal(e.Recinto, FormaTexto::Documento), c.documento);
    EXPECT_EQ(Linea(LineasInformeCompleto(e), "lblRevTechoFinal"), c.pantalla);
    EXPECT_EQ(Marcador(MarcadoresInformeCompleto(e), 13), c.documento);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TechoFinal,
    ::testing::Values(
        CasoTechoFinal{
            "WholeCeilingNoBoard", 52.0f, 0.0f, "Revestimiento del  techo: 52 m2 de Veltor® KAI Punto 8/18.",
            "52 metros cuadrados de Veltor® KAI Punto 8/18; 0 metros cuadrados de placa Veltor(r) tipo N."},
        CasoTechoFinal{
            "WholeCeilingWithBoard", 52.0f, 40.0f,
            "Revestimiento del  techo: 12 m2 de Veltor® KAI Punto 8/18; 40 m2 de placa de Veltor(r) tipo N.",
            "12 metros cuadrados de Veltor® KAI Punto 8/18; 40 metros cuadrados de placa Veltor(r) tipo N."},
        // 52,04 and 52 are equal at one decimal: the product covers the whole ceiling.
        CasoTechoFinal{
            "WholeAtOneDecimal", 52.04f, 0.0f,
            "Revestimiento del  techo: 52,04 m2 de Veltor® KAI Punto 8/18.",
            "52,04 metros cuadrados de Veltor® KAI Punto 8/18; 0 metros cuadrados de placa Veltor(r) tipo "
            "N."},
        CasoTechoFinal{
            "PartOfTheCeiling", 30.0f, 5.0f,
            "Revestimiento del  techo: 25 m2 de Veltor® KAI Punto 8/18; 5 m2 de placa de Veltor(r) tipo N; "
            "22,125 m2 de Hormigón visto",
            "25 metros cuadrados de Veltor® KAI Punto 8/18; 5 metros cuadrados de placa Veltor(r) tipo N; "
            "22,12 metros cuadrados de Hormigón visto"},
        CasoTechoFinal{
            "PartOfTheCeilingNoBoard", 30.0f, 0.0f,
            "Revestimiento del  techo: 30 m2 de Veltor® KAI Punto 8/18; 22,125 m2 de Hormigón visto",
            "30 metros cuadrados de Veltor® KAI Punto 8/18; 0 metros cuadrados de placa Veltor(r) tipo N; "
            "22,12 metros cuadrados de Hormigón visto"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// The times read with two decimals on both pages; the required time keeps one on screen.
TEST(LineasDeValor, ReverberationTimes_TwoDecimalsTheLimitOneOnScreen) {
    EstadoPrograma e = AulaTratada(52.0f, 0.0f);
    e.Recinto.TiempoInicial = 0.47f;
    e.Recinto.TiempoFinal = 0.47f;
    e.Recinto.TiempoExigido = 0.45f; // 0,45 at one decimal: halves to even on the stored value 0,4499…
    const auto lineas = LineasInformeCompleto(e);
    EXPECT_EQ(Linea(lineas, "lblCumplimiento"), "Tiempo de reverberación  en el recinto: 0,47 s.");
    EXPECT_EQ(Linea(lineas, "lblCumplimientoFinal"), "Tiempo de reverberación en el recinto final: 0,47 s.");
    EXPECT_EQ(Linea(lineas, "lblExigenciaAplicable"),
              "Exigencia del código: El tiempo de reverberación del recinto debe de ser menor de 0,4 s.");
    const auto completo = MarcadoresInformeCompleto(e);
    EXPECT_EQ(Marcador(completo, 7),
              "El tiempo de reverberación del recinto debe de ser menor de 0,45 segundos.");
    EXPECT_EQ(Marcador(completo, 8), "Tiempo de reverberación inicial en el recinto: 0,47 segundos.");
    EXPECT_EQ(Marcador(completo, 12), "Tiempo de reverberación en el recinto final: 0,47 segundos.");
    EXPECT_EQ(Marcador(MarcadoresInformeSimple(e), 8),
              "Tiempo de reverberación  en el recinto: 0,47 segundos.");
}

// A failing value never reads equal to its limit: 0,702 s against 0,7 s, A/V 0,199 against 0,2.
TEST(LineasDeValor, FailingValuesJustOverTheLimitGainDecimals) {
    EstadoPrograma e = AulaTratada(52.0f, 0.0f);
    Recinto& r = e.Recinto;
    r.TiempoExigido = 0.7f;
    r.TiempoInicial = 0.702f;
    r.TiempoFinal = 0.6996f; // complies: «0,7» is no contradiction
    EXPECT_EQ(Linea(LineasInformeCompleto(e), "lblCumplimiento"),
              "Tiempo de reverberación  en el recinto: 0,702 s.");
    EXPECT_EQ(Linea(LineasInformeCompleto(e), "lblCumplimientoFinal"),
              "Tiempo de reverberación en el recinto final: 0,7 s.");
    EXPECT_EQ(Marcador(MarcadoresInformeCompleto(e), 8),
              "Tiempo de reverberación inicial en el recinto: 0,702 segundos.");
    r.Tipo = 7;
    r.AbsorcionPorVolumenExigida = 0.2f;
    r.AbsorcionPorVolumen = 0.199f;
    r.AbsorcionPorVolumenFinal = 0.2f;
    EXPECT_EQ(Linea(LineasInformeCompleto(e), "lblCumplimiento"),
              "Absorción equivalente del recinto: 0,199 m-1.");
    EXPECT_EQ(Marcador(MarcadoresInformeCompleto(e), 8),
              "Absorción equivalente inicial del recinto: 0,199 m-1.");
    EXPECT_EQ(Marcador(MarcadoresInformeCompleto(e), 12),
              "Absorción equivalente del recinto final: 0,2 m-1.");
}

TEST(LineasDeValor, SimplifiedMethod_SpacesForTheSymbolAndStrayParenthesis) {
    EstadoPrograma e = AulaTratada(52.0f, 0.0f);
    Recinto& r = e.Recinto;
    r.MetodoGeneral = false;
    r.AlphaExigido = 0.33f;
    r.AlphaTecho = 0.053f;
    r.AlphaTechoFinal = 0.345f; // stored as 0,34499…: «0,34»
    const auto completa = LineasInformeCompleto(e);
    EXPECT_EQ(Linea(completa, "lblMetododeCalculo"), "Método de cálculo: método simplificado.");
    EXPECT_EQ(Linea(completa, "lblExigenciaAplicable"),
              "       El coeficiente de absorción acústica medio del techo debe de ser mayor de 0,33.");
    EXPECT_EQ(Linea(completa, "lblCumplimiento"),
              "       Coeficiente de absorción acústica medio del techo) : 0,05.");
    EXPECT_EQ(Linea(completa, "lblCumplimientoFinal"),
              "       Coeficiente de absorción acústica medio del techo: 0,34.");
    const auto simple = LineasInformeSimple(e);
    EXPECT_EQ(Linea(simple, "lblMetododeCalculo"), "Método de cálculo: Método simplificado.");
    EXPECT_EQ(Linea(simple, "lblExigenciaAplicable"),
              "El coeficiente de absorción acústica medio del techo debe de ser mayor de 0,33.");
    EXPECT_EQ(Linea(simple, "lblCumplimiento"),
              "       Coeficiente de absorción acústica medio del techo) : 0,05.");

    const auto doc = MarcadoresInformeCompleto(e);
    EXPECT_EQ(Marcador(doc, 6), "Método simplificado.");
    EXPECT_EQ(Marcador(doc, 7),
              "El coeficiente de absorción acústica medio del techo debe de ser mayor de 0,33.");
    EXPECT_EQ(Marcador(doc, 8), "Coeficiente de absorción acústica medio inicial del techo) : 0,05.");
    EXPECT_EQ(Marcador(doc, 12), "Coeficiente de absorción acústica medio del techo: 0,34.");
    EXPECT_EQ(Marcador(MarcadoresInformeSimple(e), 8),
              "Coeficiente de absorción acústica medio del techo) : 0,05.");

    const SimbolosAlfa sc = SimbolosInformeCompleto(e);
    EXPECT_EQ(sc.visible, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(sc.posicion[2], (std::array<int, 2>{88, 259}));
    const SimbolosAlfa ss = SimbolosInformeSimple(e);
    EXPECT_EQ(ss.visible, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(ss.posicion[0], (std::array<int, 2>{88, 275}));
}

TEST(LineasDeValor, CommonArea_AbsorptionLinesWhateverTheMethodFlag) {
    EstadoPrograma e = AulaTratada(52.0f, 0.0f);
    Recinto& r = e.Recinto;
    r.Tipo = 7;
    r.NombreTipo = "Zona común colindante con recintos protegidos";
    r.MetodoGeneral = false;
    r.AbsorcionPorVolumenExigida = 0.2f;
    r.AbsorcionPorVolumen = 0.145f; // stored as 0,14499…: «0,14»
    r.AbsorcionPorVolumenFinal = 0.21f;
    const auto lineas = LineasInformeCompleto(e);
    EXPECT_EQ(Linea(lineas, "lblExigenciaAplicable"),
              "La absorción equivalente del recinto debe de ser mayor de  0,2 m-1.");
    EXPECT_EQ(Linea(lineas, "lblCumplimiento"), "Absorción equivalente del recinto: 0,14 m-1.");
    EXPECT_EQ(Linea(lineas, "lblCumplimientoFinal"), "Absorción equivalente del recinto final: 0,21 m-1.");
    const auto doc = MarcadoresInformeCompleto(e);
    EXPECT_EQ(Marcador(doc, 7), "La absorción equivalente del recinto debe de ser mayor de  0,2 m-1.");
    EXPECT_EQ(Marcador(doc, 8), "Absorción equivalente inicial del recinto: 0,14 m-1.");
    EXPECT_EQ(Marcador(doc, 12), "Absorción equivalente del recinto final: 0,21 m-1.");
    EXPECT_EQ(Marcador(MarcadoresInformeSimple(e), 8), "Absorción equivalente del recinto: 0,14 m-1.");
    EXPECT_EQ(SimbolosInformeCompleto(e).visible, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(SimbolosInformeSimple(e).visible, (std::array<bool, 3>{false, false, false}));
}

} // namespace
} // namespace kai
