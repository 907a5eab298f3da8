#include "report/FichaJustificativa.h"

#include "RecintosDePrueba.h"

#include <gtest/gtest.h>

#include <map>

namespace kai {
namespace {

using prueba::Aula;
using prueba::AulaTratada;
using prueba::Cubierta;

std::map<int, std::string> Mapa(const std::vector<TextoMarcador>& m) {
    std::map<int, std::string> mapa;
    for (const auto& t : m) {
        EXPECT_FALSE(mapa.count(t.numero)) << "bookmark written twice: " << t.numero;
        mapa[t.numero] = t.texto;
    }
    return mapa;
}

const CeldaFicha& Celda(const std::vector<CeldaFicha>& celdas, const std::string& control, int indice = -1) {
    for (const auto& c : celdas)
        if (c.control == control && c.indice == indice)
            return c;
    static const CeldaFicha ninguna{};
    ADD_FAILURE() << "no cell " << control << "(" << indice << ")";
    return ninguna;
}

std::vector<int> Numeros(const std::vector<TextoMarcador>& m) {
    std::vector<int> n;
    for (const auto& t : m)
        n.push_back(t.numero);
    return n;
}

std::vector<int> Serie(int desde, int hasta) {
    std::vector<int> n;
    for (int i = desde; i <= hasta; ++i)
        n.push_back(i);
    return n;
}

TEST(FichaGeneral, TreatedClassroom_EveryBookmarkOfTheDocument) {
    EstadoPrograma e = AulaTratada(52.0f, 40.0f);
    const std::map<int, std::string> esperado = {
        {16, "Aula vacía (sin ocupación ni mobiliario)"},
        {17, "182"},
        // floor row 1: 52 × 0,017 = 0,884
        {18, "Terrazo"},
        {19, "52"},
        {20, "0,01"},
        {21, "0,02"},
        {22, "0,02"},
        {23, "0,017"},
        {24, "0,88"},
        // ceiling row 1, the product on 52 − 40 m²: 12 × 0,62 = 7,44
        {39, "Veltor® KAI Punto 8/18"},
        {40, "12"},
        {41, "0,7"},
        {42, "0,6"},
        {43, "0,55"},
        {44, "0,62"},
        {45, "7,44"},
        // ceiling row 2, the standard board, absorbing nothing as the search counts it
        {46, "Placa de Veltor(r) tipo N ⁽²⁾"},
        {47, "40"},
        {48, "0"},
        {49, "0"},
        {50, "0"},
        {51, "0"},
        {52, "0"},
        // the replaced plasterboard is not listed; walls from 60: 80,5 × 0,03 = 2,415, a tie that goes
        // to the even 2,42; 20,25 × 0,123 = 2,49075
        {60, "Enlucido de yeso"},
        {61, "80,5"},
        {62, "0,02"},
        {63, "0,03"},
        {64, "0,04"},
        {65, "0,03"},
        {66, "2,42"},
        {67, "Vidrio"},
        {68, "20,25"},
        {69, "0,18"},
        {70, "0,12"},
        {71, "0,07"},
        {72, "0,123"},
        {73, "2,49"},
        // 0,88 + 7,44 + 0 + 2,42 + 2,49 = 13,23, divided by k = 1
        {168, "13,23"},
        {169, "1"},
        {119, "13,23"},
        {170,
         "⁽²⁾ Placa lisa Veltor(r) tipo N: su absorción se desprecia (α = 0), del lado de la seguridad."},
        {120, "0,68"},
        {123, "0,68"},
        {124, "0,7"},
    };
    EXPECT_EQ(Mapa(MarcadoresFicha(e)), esperado);
}

TEST(FichaGeneral, TreatedClassroom_ScreenCells) {
    const EstadoPrograma e = AulaTratada(52.0f, 40.0f);
    const auto celdas = CeldasFichaGeneral(e);
    EXPECT_EQ(Celda(celdas, "lblTipoRecinto").texto, "Aula vacía (sin ocupación ni mobiliario)");
    EXPECT_EQ(Celda(celdas, "lblVolumen").texto, "182");
    EXPECT_EQ(Celda(celdas, "lblTecho", 0).texto, "Veltor® KAI Punto 8/18");
    EXPECT_EQ(Celda(celdas, "AbsorcionTecho", 0).texto, "7,44");
    EXPECT_EQ(Celda(celdas, "lblTecho", 1).texto, "Placa de Veltor(r) tipo N ⁽²⁾");
    EXPECT_EQ(Celda(celdas, "alfaTecho", 1).texto, "0");
    EXPECT_EQ(Celda(celdas, "AbsorcionTecho", 1).texto, "0");
    EXPECT_EQ(Celda(celdas, "lblTecho", 2).texto, "");
    EXPECT_EQ(Celda(celdas, "lblSumaAbsorcion").texto, "13,23");
    EXPECT_EQ(Celda(celdas, "lblCoefSeguridad").texto, "1");
    EXPECT_EQ(Celda(celdas, "lblAbsorcion").texto, "13,23");
    EXPECT_NE(Celda(celdas, "lblNotaPlaca").texto, "");
    EXPECT_EQ(Celda(celdas, "lblTiempoFinal1").texto, "0,68");
    EXPECT_EQ(Celda(celdas, "lblTiempoFinal2").texto, "0,68");
    EXPECT_EQ(Celda(celdas, "lblTiempoExigido").texto, "0,7");
    for (const char* vacia :
         {"lblTipoButacas", "lblNumeroButacas", "lblAbsorcionButacasTotal", "lblAbsorcionAire",
          "lblAbsorcionFinal", "lblAbsorcionExigida", "lblalfa500Butacas"})
        EXPECT_EQ(Celda(celdas, vacia).texto, "") << vacia;

    // Six rows of seven cells for each surface, the unused ones empty; the first walls name is narrower.
    EXPECT_EQ(celdas.size(), 2u + 3u * 42u + 17u);
    EXPECT_EQ(Celda(celdas, "lblSuelo", 5).y, 242);
    EXPECT_EQ(Celda(celdas, "alfaTecho", 3).x, 448);
    EXPECT_EQ(Celda(celdas, "alfaTecho", 3).y, 307);
    EXPECT_EQ(Celda(celdas, "lblPared", 0).x, 88);
    EXPECT_EQ(Celda(celdas, "lblPared", 0).ancho, 145);
    EXPECT_EQ(Celda(celdas, "lblPared", 1).x, 48);
    EXPECT_EQ(Celda(celdas, "lblAbsorcionPared", 1).texto, "2,49");
    EXPECT_EQ(Celda(celdas, "lblAbsorcionPared", 2).texto, "");
}

TEST(FichaGeneral, WholeCeilingNoBoard_CoveringsFromRowTwo) {
    EstadoPrograma e = AulaTratada(52.0f, 0.0f);
    e.Recinto.Techo[1] = Cubierta("Lucernario", 0.5f, 0.04f, 0.03f, 0.02f, 0.03f);
    const auto filas = FilasTecho(e);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0], (FilaFicha{"Veltor® KAI Punto 8/18", "52", "0,7", "0,6", "0,55", "0,62", "32,24"}));
    EXPECT_EQ(filas[1], (FilaFicha{"Lucernario", "0,5", "0,04", "0,03", "0,02", "0,03",
                                   "0,02"})); // 0,5 × 0,03 = 0,015: a tie, to the even 0,02
}

TEST(FichaGeneral, CompliantRoom_ListsMarkedCeilingCoverings) {
    EstadoPrograma e = Aula();
    e.Recinto.Cumple = true;
    e.Recinto.Techo[1] = Cubierta("Lucernario", 0.5f, 0.04f, 0.03f, 0.02f, 0.03f, false);
    const auto filas = FilasTecho(e);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0][0], "Placa de yeso"); // marked, listed anyway
    EXPECT_EQ(filas[0][6], "2,76");          // 52 × 0,053 = 2,756
    EXPECT_EQ(filas[1][0], "Lucernario");
}

TEST(FichaGeneral, ProductWithoutCatalogueRecord_CoefficientsLeftEmpty) {
    EstadoPrograma e = AulaTratada(52.0f, 0.0f);
    e.IndiceSeleccion = 9; // beyond the two entries of the catalogue
    const auto filas = FilasTecho(e);
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0], (FilaFicha{"Veltor® KAI Punto 8/18", "52", "", "", "", "", ""}));
}

TEST(FichaGeneral, SeatsRoom_SeatBlockOnlyInTheSeatsRow) {
    EstadoPrograma e = Aula();
    Recinto& r = e.Recinto;
    r.Tipo = 2;
    r.NombreTipo = "Aula vacía incluyendo el total de butacas";
    r.MaterialButacas = "Butaca tapizada en tela";
    r.NumeroButacas = 120;
    r.Suelo[0] = Cubierta("Butacas", 30.0f, 0.5f, 0.6f, 0.7f, 0.6f);
    r.Suelo[1] = Cubierta("Terrazo", 22.0f, 0.01f, 0.02f, 0.02f, 0.017f);
    r.Suelo[2] = Cubierta("Tarima", 10.0f, 0.1f, 0.07f, 0.06f, 0.077f);
    const auto celdas = CeldasFichaGeneral(e);
    EXPECT_EQ(Celda(celdas, "lblSuelo", 0).texto, "Terrazo");
    EXPECT_EQ(Celda(celdas, "AbsorcionSuelo", 0).texto, "0,37"); // 22 × 0,017 = 0,374
    EXPECT_EQ(Celda(celdas, "lblSuelo", 1).texto, "Tarima");
    EXPECT_EQ(Celda(celdas, "AbsorcionSuelo", 1).texto, "0,77");
    EXPECT_EQ(Celda(celdas, "lblSuelo", 2).texto, "");
    // The seat block's area and αm make its total checkable: 30 × 0,6 = 18.
    EXPECT_EQ(Celda(celdas, "lblTipoButacas").texto, "Butaca tapizada en tela (30 m² · αm 0,6)");
    EXPECT_EQ(Celda(celdas, "lblNumeroButacas").texto, "120");
    EXPECT_EQ(Celda(celdas, "lblAbsorcionButacasTotal").texto, "18"); // (0,5 + 0,6 + 0,7) / 3 × 30
    EXPECT_EQ(Celda(celdas, "lblalfa1000Butacas").texto, "");

    const auto m = Mapa(MarcadoresFicha(e));
    EXPECT_EQ(m.at(18), "Terrazo");
    EXPECT_EQ(m.at(25), "Tarima");
    EXPECT_EQ(m.count(32), 0u);
    EXPECT_EQ(m.at(102), "Butacas");
    EXPECT_EQ(m.at(103), "Butaca tapizada en tela (30 m² · αm 0,6)");
    EXPECT_EQ(m.at(104), "120");
    EXPECT_EQ(m.at(109), "18");
    for (int vacio = 105; vacio <= 108; ++vacio)
        EXPECT_EQ(m.count(vacio), 0u) << vacio;
}

// Every covering counts in the calculation, so the sixth row of a surface with seven sums the last two.
TEST(FichaGeneral, MoreThanSixEntries_SixthRowHoldsTheRest) {
    EstadoPrograma e = Aula();
    const char* nombres[] = {"S0", "S1", "S2", "S3", "S4", "S5", "S6"};
    for (std::size_t i = 0; i < 7; ++i)
        e.Recinto.Suelo[i] = Cubierta(nombres[i], 2.0f + static_cast<float>(i), 0, 0, 0, 0.1f);
    const auto filas = FilasSuelo(e.Recinto);
    ASSERT_EQ(filas.size(), 6u);
    EXPECT_EQ(filas[4][0], "S4");
    // 7 m² × 0,1 + 8 m² × 0,1
    EXPECT_EQ(filas[5], (FilaFicha{"Otros 2 acabados", "15", "", "", "", "", "1,5"}));
    e.Recinto.Suelo[2].Nombre.clear(); // an unnamed entry is skipped, so the seventh now fits
    const auto sinHueco = FilasSuelo(e.Recinto);
    ASSERT_EQ(sinHueco.size(), 6u);
    EXPECT_EQ(sinHueco[5][0], "S6");
}

// Floor rows 4 to 6 jump to 126; the ceiling restarts at 39 and its rows 4 to 6 jump to 147.
TEST(FichaGeneral, BookmarkNumbering_FourthFloorAndCeilingRows) {
    EstadoPrograma e = Aula();
    Recinto& r = e.Recinto;
    r.Cumple = true; // no product: the four ceiling coverings are listed
    const char* nombres[] = {"R0", "R1", "R2", "R3", "R4"};
    for (std::size_t i = 0; i < 5; ++i)
        r.Suelo[i] = Cubierta(nombres[i], 1.0f);
    r.Techo = {};
    for (std::size_t i = 0; i < 4; ++i)
        r.Techo[i] = Cubierta(nombres[i], 1.0f, 0, 0, 0, 0, true);
    r.Paredes = {};
    r.Paredes[0] = Cubierta("W", 1.0f);
    std::vector<int> esperado = {16, 17};
    for (const auto& tramo : {Serie(18, 38), Serie(126, 139), Serie(39, 59), Serie(147, 153), Serie(60, 66)})
        esperado.insert(esperado.end(), tramo.begin(), tramo.end());
    esperado.insert(esperado.end(), {119, 120, 123, 124, 168});
    const auto m = MarcadoresFichaGeneral(e);
    EXPECT_EQ(Numeros(m), esperado);
    EXPECT_EQ(Mapa(m).at(126), "R3");
    EXPECT_EQ(Mapa(m).at(147), "R3");
}

TEST(FichaGeneral, AirAbsorption_From250CubicMetres) {
    EstadoPrograma e = Aula();
    e.Recinto.Volumen = 249.0;
    EXPECT_EQ(Celda(CeldasFichaGeneral(e), "lblAbsorcionAire").texto, "");
    EXPECT_EQ(Mapa(MarcadoresFichaGeneral(e)).count(118), 0u);
    e.Recinto.Volumen = 250.0;
    EXPECT_EQ(Celda(CeldasFichaGeneral(e), "lblAbsorcionAire").texto, "6");
    EXPECT_EQ(Mapa(MarcadoresFichaGeneral(e)).at(118), "6");
    e.Recinto.Volumen = 312.5;
    EXPECT_EQ(Mapa(MarcadoresFichaGeneral(e)).at(118), "7,5");
}

TEST(FichaGeneral, ResultingTime_InitialWhenNoFinal) {
    EstadoPrograma e = Aula();
    e.Recinto.TiempoInicial = 0.47f;
    e.Recinto.TiempoFinal = 0.0f;
    const auto m = Mapa(MarcadoresFichaGeneral(e));
    EXPECT_EQ(m.at(120), "0,47");
    EXPECT_EQ(m.at(123), "0,47");
    EXPECT_EQ(Celda(CeldasFichaGeneral(e), "lblTiempoFinal1").texto, "0,47");
    e.Recinto.TiempoFinal = 0.702f; // not compliant: never «0,7» beside 0,7
    EXPECT_EQ(Mapa(MarcadoresFichaGeneral(e)).at(120), "0,702");
    EXPECT_EQ(Celda(CeldasFichaGeneral(e), "lblTiempoFinal2").texto, "0,702");
}

TEST(FichaGeneral, CommonArea_AbsorptionCellsAndNoTimes) {
    EstadoPrograma e = Aula();
    Recinto& r = e.Recinto;
    r.Tipo = 7;
    r.AbsorcionPorVolumenFinal = 0.21f; // × 182 = 38,22, complying; the fixture's rows sum 5,79 only
    r.AbsorcionPorVolumenExigida = 0.2f;
    r.TiempoInicial = 0.93f;
    r.TiempoFinal = 0.81f;
    const auto celdas = CeldasFichaGeneral(e);
    EXPECT_EQ(Celda(celdas, "lblAbsorcionFinal").texto, "38,22");
    EXPECT_EQ(Celda(celdas, "lblAbsorcionExigida").texto, "36,4");
    EXPECT_EQ(Celda(celdas, "lblTiempoFinal1").texto, "");
    EXPECT_EQ(Celda(celdas, "lblTiempoFinal2").texto, "");
    EXPECT_EQ(Celda(celdas, "lblTiempoExigido").texto, "");
    EXPECT_EQ(Celda(celdas, "lblAbsorcion").texto, "5,79");
    // The screen and the document fill the same cells with the same figures.
    const auto m = Mapa(MarcadoresFichaGeneral(e));
    EXPECT_EQ(m.count(120), 0u);
    EXPECT_EQ(m.at(121), "38,22");
    EXPECT_EQ(m.at(122), "36,4");
    EXPECT_EQ(m.count(123), 0u);
    EXPECT_EQ(m.count(124), 0u);
}

struct CasoSimplificado {
    std::int16_t tipo;
    int top;
    int primerMarcador; // 0: no row
};

class FichaSimplificado : public ::testing::TestWithParam<CasoSimplificado> {};

TEST_P(FichaSimplificado, RowOfTheRoomType) {
    const CasoSimplificado& c = GetParam();
    EstadoPrograma e = Aula();
    e.Recinto.MetodoGeneral = false;
    e.Recinto.Tipo = c.tipo;
    e.Recinto.AlphaExigido = 0.33f; // 52 × 0,33 = 17,16
    const auto celdas = CeldasFichaSimplificado(e);
    EXPECT_EQ(Celda(celdas, "lblAlturaLibre").y, c.top);
    EXPECT_EQ(Celda(celdas, "lblAlturaLibre").x, 208);
    EXPECT_EQ(Celda(celdas, "lblAreaTecho").x, 296);
    EXPECT_EQ(Celda(celdas, "lblAlfaMedio").x, 552);
    EXPECT_EQ(Celda(celdas, "lblAbsorcion").y, 456);
    EXPECT_EQ(Celda(celdas, "lblAbsorcion").texto, "17,16");
    std::vector<TextoMarcador> esperado;
    if (c.primerMarcador != 0) {
        EXPECT_EQ(Celda(celdas, "lblAlturaLibre").texto, "3,5");
        EXPECT_EQ(Celda(celdas, "lblAreaTecho").texto, "52");
        EXPECT_EQ(Celda(celdas, "lblAlfaMedio").texto, "0,33");
        esperado = {{c.primerMarcador, "3,5"}, {c.primerMarcador + 1, "52"}, {c.primerMarcador + 2, "0,33"}};
    } else {
        EXPECT_EQ(Celda(celdas, "lblAlturaLibre").texto, "");
    }
    esperado.push_back({25, "17,16"});
    EXPECT_EQ(MarcadoresFicha(e), esperado);
}

INSTANTIATE_TEST_SUITE_P(Tipos, FichaSimplificado,
                         ::testing::Values(CasoSimplificado{1, 173, 16}, CasoSimplificado{2, 224, 19},
                                           CasoSimplificado{3, 173, 16}, CasoSimplificado{4, 224, 19},
                                           CasoSimplificado{5, 274, 22}, CasoSimplificado{6, 274, 22},
                                           CasoSimplificado{7, 173, 0}));

TEST(FichaSimplificado, UnroundDimensions_TwoDecimals) {
    EstadoPrograma e = Aula();
    Recinto& r = e.Recinto;
    r.MetodoGeneral = false;
    r.Ancho = 6.25f;
    r.Largo = 8.125f; // 50,78125 m²
    r.Alto = 3.125f;  // exactly halfway: halves to even, «3,12»
    r.AlphaExigido = 0.3f;
    EXPECT_EQ(MarcadoresFicha(e),
              (std::vector<TextoMarcador>{{16, "3,12"}, {17, "50,78"}, {18, "0,3"}, {25, "15,23"}}));
}

} // namespace
} // namespace kai
