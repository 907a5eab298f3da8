#include "acoustics/Soluciones.h"
#include "acoustics/CalculoAvanzado.h"
#include "model/Rutas.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kai {
namespace {

ProductoCatalogo Producto(const std::string& nombre, float alphaMedio, std::int16_t numero = 1) {
    ProductoCatalogo p;
    p.Nombre = nombre;
    p.TipoProducto = "Perforada";
    p.NumeroProducto = numero;
    p.AlphaMedio = alphaMedio;
    p.Alpha500 = alphaMedio - 0.05f; // different bands that play no part in the result
    p.Alpha1000 = alphaMedio + 0.05f;
    p.Alpha2000 = alphaMedio;
    return p;
}

// 10 × 10 × 3 m (300 m³, air term 7,2 m²): walls 120 m² at 0,05 (6 m²), floor 100 m² at 0,02 (2 m²).
// The ceiling is given by each case. Every hand value below names the absorption outside the product:
// "rest" = unmarked ceiling + 6 + 2 + 7,2.
EstadoPrograma Proyecto(std::int16_t tipo, bool general, float coef) {
    EstadoPrograma e;
    Recinto& r = e.Recinto;
    r.Tipo = tipo;
    r.MetodoGeneral = general;
    r.CoefSeguridad = coef;
    r.Ancho = 10.0f;
    r.Largo = 10.0f;
    r.Alto = 3.0f;
    r.Paredes[0] = {0.05f, 0, 0, 0, 0, 0, 0, "Ladrillo", 120.0f, false};
    r.Suelo[0] = {0.02f, 0, 0, 0, 0, 0, 0, "Terrazo", 100.0f, false};
    r.Techo[0] = {0.02f, 0, 0, 0, 0, 0, 0, "Yeso", 100.0f, true};
    return e;
}

void Calcula(EstadoPrograma& e) {
    CalculaRecinto(e.Recinto);
}

struct CasoBusqueda {
    const char* nombre;
    std::int16_t tipo;
    bool general;
    float coef;
    float alphaProducto;
    float areaEsperada; // 0: the product does not qualify
};

TEST(BuscaSoluciones, MinimumAreaByCriterionAndSafetyCoefficient) {
    // General, type 1: T = 0,16·300·k / (α·P + 15,2) ≤ 0,7.
    //   α 0,7, k 1:   P ≥ 76,245 → 76,5 (T 0,6982); 76,0 gives 0,7018.
    //   α 0,7, k 1,1: P ≥ 86,041 → 86,5 (T 0,6970); 86,0 gives 0,7003.
    //   α 0,7, k 1,2: P ≥ 95,837 → 96,0 (T 0,6990); 95,5 gives 0,7020.
    //   α 0,535: 100 passes (T 0,6987), 99,5 fails (0,7014) → the whole area only.
    // Simplified, type 1, k 1,1: α required (0,23 − 0,12/10)·3 = 0,654; the treated ceiling carries k
    //   twice: 0,9·P/100/1,21 ≥ 0,654 → P ≥ 87,93 → 88,0 (0,65455); α 0,7 gives 0,5785 at 100: fails.
    // Common area, k 1: (0,75·P + 15,2)/300 ≥ 0,2 → P ≥ 59,73 → 60,0 (0,20067); 59,5 gives 0,19942.
    const CasoBusqueda casos[] = {
        {"general k1", 1, true, 1.0f, 0.7f, 76.5f},
        {"general k1,1", 1, true, 1.1f, 0.7f, 86.5f},
        {"general k1,2", 1, true, 1.2f, 0.7f, 96.0f},
        {"solo el area entera", 1, true, 1.0f, 0.535f, 100.0f},
        {"simplificado k1,1", 1, false, 1.1f, 0.9f, 88.0f},
        {"simplificado insuficiente", 1, false, 1.1f, 0.7f, 0.0f},
        {"zona comun", kTipoZonaComun, true, 1.0f, 0.75f, 60.0f},
        {"zona comun metodo simplificado", kTipoZonaComun, false, 1.0f, 0.75f, 60.0f},
    };
    for (const auto& c : casos) {
        EstadoPrograma e = Proyecto(c.tipo, c.general, c.coef);
        Calcula(e);
        ASSERT_FALSE(e.Recinto.Cumple) << c.nombre;
        const auto resultado = BuscaSolucionesEnCatalogo(e, {Producto("P", c.alphaProducto)});
        EXPECT_EQ(e.Recinto.SuperficieCubrible, 100.0f) << c.nombre;
        if (c.areaEsperada == 0.0f) {
            EXPECT_EQ(resultado.NumSoluciones, 0) << c.nombre;
            continue;
        }
        ASSERT_EQ(resultado.NumSoluciones, 1) << c.nombre;
        EXPECT_EQ(e.Soluciones[0].IndiceProducto, 1) << c.nombre;
        EXPECT_FLOAT_EQ(e.Soluciones[0].SuperficieMinima, c.areaEsperada) << c.nombre;
    }
}

TEST(BuscaSoluciones, MarkedAreaNotAMultipleOfHalfASquareMetre) {
    // Ceiling: 60,3 m² marked at 0,02 and 39,7 m² unmarked at 0,1 (3,97 m²): rest = 19,17 m².
    // α 0,9: 0,9·P + 19,17 ≥ 68,571 → P ≥ 54,89. Tested 60,3, 59,8 … 55,3 (T 0,6963), 54,8 fails (0,7008).
    EstadoPrograma e = Proyecto(1, true, 1.0f);
    e.Recinto.Techo[0].Superficie = 60.3f;
    e.Recinto.Techo[1] = {0.1f, 0, 0, 0, 0, 0, 0, "Hormigon", 39.7f, false};
    Calcula(e);
    const auto resultado = BuscaSolucionesEnCatalogo(e, {Producto("P", 0.9f)});
    ASSERT_EQ(resultado.NumSoluciones, 1);
    EXPECT_NEAR(e.Soluciones[0].SuperficieMinima, 55.3f, 1e-4);
}

TEST(BuscaSoluciones, SortsByAreaLaterProductFirstOnTies) {
    // α 0,7 → 76,5 m²; α 0,9 → 0,9·P + 15,2 ≥ 68,571 → 59,5 m² (59,0 gives T 0,7028).
    EstadoPrograma e = Proyecto(1, true, 1.0f);
    Calcula(e);
    const auto resultado = BuscaSolucionesEnCatalogo(
        e, {Producto("A", 0.7f), Producto("B", 0.9f), Producto("C", 0.7f), Producto("D", 0.3f)});
    ASSERT_EQ(resultado.NumSoluciones, 3);
    EXPECT_EQ(e.Soluciones[0], (SolucionProducto{2, 59.5f}));
    EXPECT_EQ(e.Soluciones[1], (SolucionProducto{3, 76.5f}));
    EXPECT_EQ(e.Soluciones[2], (SolucionProducto{1, 76.5f}));
    EXPECT_EQ(e.Soluciones[3], SolucionProducto{});
    EXPECT_EQ(resultado.TiempoFinalProducto[3], 0.0f);
}

TEST(BuscaSoluciones, KeepsTheFortyEightSmallestAreas) {
    // Products 1–30 at α 0,7 (76,5 m²), 31–60 at α 0,9 (59,5 m²).
    EstadoPrograma e = Proyecto(1, true, 1.0f);
    Calcula(e);
    std::vector<ProductoCatalogo> catalogo;
    for (int i = 0; i < 60; ++i)
        catalogo.push_back(Producto("P" + std::to_string(i + 1), i < 30 ? 0.7f : 0.9f));
    const auto resultado = BuscaSolucionesEnCatalogo(e, catalogo);
    ASSERT_EQ(resultado.NumSoluciones, kMaxSoluciones);
    for (int k = 0; k < 30; ++k)
        EXPECT_EQ(e.Soluciones[k], (SolucionProducto{static_cast<std::int16_t>(60 - k), 59.5f}));
    for (int k = 30; k < kMaxSoluciones; ++k)
        EXPECT_EQ(e.Soluciones[k], (SolucionProducto{static_cast<std::int16_t>(60 - k), 76.5f}));
}

TEST(BuscaSoluciones, NoMarkedCoveringListsNothing) {
    EstadoPrograma e = Proyecto(1, true, 1.0f);
    e.Recinto.Techo[0].Cubrible = false;
    Calcula(e);
    const auto resultado = BuscaSolucionesEnCatalogo(e, {Producto("P", 0.9f)});
    EXPECT_EQ(e.Recinto.SuperficieCubrible, 0.0f);
    EXPECT_EQ(resultado.NumSoluciones, 0);
}

TEST(BuscaSoluciones, AlreadyCompliantRoomStopsAtTheSmallestPositiveArea) {
    // 10,3 m² marked at 0,02 and 89,7 m² unmarked at 0,7: T = 48 / 78,196 = 0,614 s, compliant.
    // Every area passes: 10,3, 9,8 … 0,3; the next step would be −0,2 m² and is never tested.
    EstadoPrograma e = Proyecto(1, true, 1.0f);
    e.Recinto.Techo[0].Superficie = 10.3f;
    e.Recinto.Techo[1] = {0.7f, 0, 0, 0, 0, 0, 0, "Fibra mineral", 89.7f, false};
    Calcula(e);
    ASSERT_TRUE(e.Recinto.Cumple);
    const auto resultado = BuscaSolucionesEnCatalogo(e, {Producto("P", 0.5f)});
    ASSERT_EQ(resultado.NumSoluciones, 1);
    EXPECT_NEAR(e.Soluciones[0].SuperficieMinima, 0.3f, 1e-4);
}

// A classroom of 3 000 × 3 000 × 3 m (27 000 000 m³, air term 648 000 m²), its whole ceiling marked, and a
// product at 0,9: at 9 000 000 m² A = 648 000 + 8 100 000 and T = 4 320 000 / 8 748 000 = 0,494 s. Above
// 2^23 m² (8 388 608) a half square metre is lost in single precision: the search tests every area that
// single precision holds there (whole square metres up to 2^24) and still ends.
EstadoPrograma SalaDeNueveMillones(float tiempoExigido) {
    EstadoPrograma e;
    Recinto& r = e.Recinto;
    r.Tipo = 1;
    r.MetodoGeneral = true;
    r.CoefSeguridad = 1.0f;
    r.Ancho = 3000.0f;
    r.Largo = 3000.0f;
    r.Alto = 3.0f;
    r.Techo[0] = {0.02f, 0, 0, 0, 0, 0, 0, "Yeso", 9.0e6f, true};
    Calcula(e);
    r.TiempoExigido = tiempoExigido;
    return e;
}

TEST(BuscaSoluciones, CeilingOfNineMillionSquareMetresEnds) {
    {
        // Any area passes a limit of 10 s, down to the smallest tested one, 0,5 m².
        EstadoPrograma e = SalaDeNueveMillones(10.0f);
        const auto resultado = BuscaSolucionesEnCatalogo(e, {Producto("P", 0.9f)});
        ASSERT_EQ(resultado.NumSoluciones, 1);
        EXPECT_EQ(e.Soluciones[0].SuperficieMinima, 0.5f);
    }
    {
        // 0,51 s needs A ≥ 4 320 000 / 0,51 = 8 470 588, so P ≥ (8 470 588 − 648 000) / 0,9 = 8 691 764 m²,
        // a whole number of square metres above 2^23: it passes and one square metre less fails.
        EstadoPrograma e = SalaDeNueveMillones(0.51f);
        const auto resultado = BuscaSolucionesEnCatalogo(e, {Producto("P", 0.9f)});
        ASSERT_EQ(resultado.NumSoluciones, 1);
        const float area = e.Soluciones[0].SuperficieMinima;
        EXPECT_NEAR(area, 8691764.0f, 2.0f);
        CopiaTrabajo c = ConstruyeCopiaTrabajo(e.Recinto, Producto("P", 0.9f));
        EvaluaTratamiento(c, 9.0e6f - area, area);
        EXPECT_TRUE(CumpleTratado(c.W));
        EXPECT_EQ(resultado.TiempoFinalProducto[0], c.W.TiempoFinal);
        EvaluaTratamiento(c, 9.0e6f - (area - 1.0f), area - 1.0f);
        EXPECT_FALSE(CumpleTratado(c.W));
    }
}

TEST(BuscaSoluciones, SixthCoveringMarkedPutsTheProductInTheSeventhSlot) {
    // Five unmarked coverings of 10 m² at 0,1 (5 m²) and 50 m² marked: the product on 50 m² at 0,7
    // counts in full: A = 5 + 35 + 6 + 2 + 7,2 = 55,2 m².
    EstadoPrograma e = Proyecto(5, true, 1.0f);
    e.Recinto.Techo[0].Cubrible = false;
    e.Recinto.Techo[0].Superficie = 10.0f;
    e.Recinto.Techo[0].AlphaMedio = 0.1f;
    for (int i = 1; i < 5; ++i)
        e.Recinto.Techo[i] = e.Recinto.Techo[0];
    e.Recinto.Techo[5] = {0.02f, 0, 0, 0, 0, 0, 0, "Yeso", 50.0f, true};
    Calcula(e);
    CopiaTrabajo c = ConstruyeCopiaTrabajo(e.Recinto, Producto("P", 0.7f));
    EXPECT_EQ(c.ranuraPlaca, 5);
    EXPECT_EQ(c.ranuraProducto, 6);
    EvaluaTratamiento(c, 0.0f, 50.0f);
    EXPECT_FLOAT_EQ(c.W.AbsorcionFinal, 55.2f);
    EXPECT_EQ(MaxRevestimientos(Superficie::Techo), 6);
    EXPECT_EQ(MaxRevestimientos(Superficie::Paredes), 7);
}

TEST(ConfirmaSolucion, WritesTheTreatedRoomOnly) {
    // α 0,7 on 76,5 m², board on 23,5 m²: A = 53,55 + 15,2 = 68,75; ceiling α = 53,55/100;
    // A/V = 68,75/300; T = 48/68,75.
    EstadoPrograma e = Proyecto(1, true, 1.0f);
    Calcula(e);
    const Recinto definido = e.Recinto;
    auto p = Producto("KAI Cuadra", 0.7f, 4);
    p.TipoProducto = "8/18";
    const auto resultado = BuscaSolucionesEnCatalogo(e, {Producto("Otro", 0.3f), p});
    ASSERT_EQ(resultado.NumSoluciones, 1);

    EligeSolucion(e, resultado, 0);
    EXPECT_EQ(e.IndiceSeleccion, 2);
    EXPECT_EQ(e.NumeroSeleccion, 4);
    EXPECT_EQ(e.DescripcionSeleccion, "KAI Cuadra 8/18");
    EXPECT_FLOAT_EQ(e.Recinto.SuperficieSinCubrir, 23.5f);
    EXPECT_NEAR(e.Recinto.TiempoFinal, 0.698182f, 1e-5);

    ConfirmaSolucion(e);
    const Recinto& r = e.Recinto;
    EXPECT_EQ(r.ProductoElegido, "KAI Cuadra 8/18");
    EXPECT_EQ(r.NumeroProducto, 4);
    EXPECT_FLOAT_EQ(r.AbsorcionFinal, 68.75f);
    EXPECT_FLOAT_EQ(r.AlphaTechoFinal, 0.5355f);
    EXPECT_FLOAT_EQ(r.AbsorcionPorVolumenFinal, 68.75f / 300.0f);
    EXPECT_NEAR(r.TiempoFinal, 0.698182f, 1e-5);
    EXPECT_EQ(r.Cumple, definido.Cumple);
    EXPECT_EQ(r.AbsorcionInicial, definido.AbsorcionInicial);
    EXPECT_EQ(r.TiempoInicial, definido.TiempoInicial);
    EXPECT_EQ(r.AlphaTecho, definido.AlphaTecho);
    EXPECT_EQ(r.Techo, definido.Techo);
}

TEST(BuscaSoluciones, UnreadableCatalogueSearchesNothing) {
    const auto carpeta = std::filesystem::temp_directory_path() / "kai_sin_catalogo";
    std::filesystem::create_directories(carpeta);
    EstadoPrograma e = Proyecto(1, true, 1.0f);
    e.RutaPrograma = NormalizaRutaPrograma(carpeta.string());
    Calcula(e);
    const auto resultado = BuscaSoluciones(e);
    EXPECT_FALSE(resultado.error.empty());
    EXPECT_EQ(resultado.NumSoluciones, 0);
    EXPECT_TRUE(e.CatalogoProductos.empty());
}

} // namespace
} // namespace kai
