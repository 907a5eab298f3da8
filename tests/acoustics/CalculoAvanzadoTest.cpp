#include "acoustics/CalculoAvanzado.h"

#include <gtest/gtest.h>

namespace kai {
namespace {

Recinto Sala(float ancho, float largo, float alto, std::int16_t tipo) {
    Recinto r = IniciaRecinto();
    r.Ancho = ancho;
    r.Largo = largo;
    r.Alto = alto;
    r.Tipo = tipo;
    r.CoefSeguridad = 1.0f;
    r.Volumen = VolumenDeDimensiones(ancho, alto, largo);
    return r;
}

void Cubre(GrupoRevestimientos& g, int ranura, float superficie, float alphaMedio) {
    g[ranura].Superficie = superficie;
    g[ranura].AlphaMedio = alphaMedio;
}

TEST(CompruebaVolumen, ClassroomsUpTo350CubicMetres) {
    struct Caso {
        float alto;
        std::int16_t tipo;
        bool pasa;
    };
    const Caso casos[] = {
        {5.0f, 1, true}, {5.1f, 1, false}, {5.1f, 4, false}, {5.1f, 5, true}, {5.1f, 7, true}};
    for (const auto& c : casos)
        EXPECT_EQ(CompruebaVolumen(Sala(10.0f, 7.0f, c.alto, c.tipo)), c.pasa)
            << c.alto << " tipo " << c.tipo;
}

TEST(CalculaAbsorcion, AirTermFrom250CubicMetres) {
    Recinto r = Sala(10.0f, 10.0f, 2.49f, 5);
    Cubre(r.Paredes, 0, 10.0f, 0.5f);
    Cubre(r.Techo, 3, 4.0f, 0.25f);
    Cubre(r.Suelo, 6, 2.0f, 0.5f);
    r.Volumen = 249.0;
    EXPECT_FLOAT_EQ(CalculaAbsorcion(r), 5.0f + 1.0f + 1.0f);
    r.Volumen = 250.0;
    EXPECT_FLOAT_EQ(CalculaAbsorcion(r), 7.0f + 6.0f); // 0,024 × 250
}

TEST(CalculaTiempo, NoAbsorptionGuardsTheDivision) {
    Recinto r = Sala(10.0f, 10.0f, 1.0f, 1);
    r.AbsorcionInicial = CalculaAbsorcion(r);
    const float t = CalculaTiempo(r);
    EXPECT_EQ(r.AbsorcionInicial, 0.0001f);
    EXPECT_NEAR(t, 1600.0f * 100.0f, 0.05f);
}

TEST(ObtenTiempoExigido, ByType) {
    const std::pair<std::int16_t, float> casos[] = {{1, 0.7f}, {2, 0.5f}, {3, 0.7f}, {4, 0.5f}, {5, 0.9f},
                                                    {6, 0.9f}, {7, 0.0f}, {8, 0.0f}, {0, 0.0f}};
    for (const auto& [tipo, limite] : casos)
        EXPECT_EQ(ObtenTiempoExigido(Sala(8, 8, 3, tipo)), limite) << tipo;
}

TEST(CalculaAlphaTecho, WeightedMeanDividedBySafetyCoefficient) {
    Recinto r = Sala(10.0f, 6.0f, 3.0f, 1);
    Cubre(r.Techo, 0, 40.0f, 0.1f);
    Cubre(r.Techo, 5, 20.0f, 0.7f);
    EXPECT_FLOAT_EQ(CalculaAlphaTecho(r), 0.3f);
    r.CoefSeguridad = 2.0f;
    EXPECT_FLOAT_EQ(CalculaAlphaTecho(r), 0.15f);
}

TEST(SafetyCoefficient, EntersOnlyTheCeilingCoefficient) {
    Recinto uno = Sala(10.0f, 6.0f, 3.0f, 1);
    Cubre(uno.Techo, 0, 60.0f, 0.4f);
    Cubre(uno.Paredes, 0, 96.0f, 0.05f);
    Cubre(uno.Suelo, 0, 60.0f, 0.1f);
    Recinto dos = uno;
    dos.CoefSeguridad = 2.0f;
    CalculaRecinto(uno);
    CalculaRecinto(dos);
    EXPECT_EQ(dos.AbsorcionInicial, uno.AbsorcionInicial);
    EXPECT_EQ(dos.TiempoInicial, uno.TiempoInicial);
    EXPECT_EQ(dos.AbsorcionPorVolumen, uno.AbsorcionPorVolumen);
    EXPECT_FLOAT_EQ(dos.AlphaTecho, uno.AlphaTecho / 2.0f);
}

TEST(ObtenAlphaExigido, SimplifiedMethodFormulas) {
    // √64 = 8: (0,32 − 0,015) × 3 − 0,26 and (0,18 − 0,015) × 3 − 0,10; (0,23 − 0,015) × 3.
    EXPECT_FLOAT_EQ(ObtenAlphaExigido(Sala(8, 8, 3, 2)), 0.655f);
    EXPECT_FLOAT_EQ(ObtenAlphaExigido(Sala(8, 8, 3, 4)), 0.655f);
    EXPECT_FLOAT_EQ(ObtenAlphaExigido(Sala(8, 8, 3, 5)), 0.395f);
    EXPECT_FLOAT_EQ(ObtenAlphaExigido(Sala(8, 8, 3, 1)), 0.645f);
    EXPECT_FLOAT_EQ(ObtenAlphaExigido(Sala(8, 8, 3, 7)), 0.0f);
    EXPECT_LT(ObtenAlphaExigido(Sala(8, 8, 0.5f, 2)), 0.0f); // no clamping
}

// 10 × 6 × 3 m, type 1: ceiling 60 m² at 0,1, walls 96 m² at 0,05, floor 60 m² at 0,05.
// A = 6 + 4,8 + 3 = 13,8 m²; T = 0,16 × 180 / 13,8 = 2,0870 s; A/V = 0,07667;
// required α = (0,23 − 0,12/√60) × 3 = 0,64352.
Recinto AulaSorda(std::int16_t tipo, bool general) {
    Recinto r = Sala(10.0f, 6.0f, 3.0f, tipo);
    r.MetodoGeneral = general;
    r.CoefSeguridad = 0.0f; // raised to 1 by the calculation
    Cubre(r.Techo, 0, 60.0f, 0.1f);
    Cubre(r.Paredes, 0, 96.0f, 0.05f);
    Cubre(r.Suelo, 0, 60.0f, 0.05f);
    return r;
}

TEST(CalculaRecinto, StoresEveryResultInOrder) {
    Recinto r = AulaSorda(1, true);
    CalculaRecinto(r);
    EXPECT_EQ(r.Volumen, 180.0);
    EXPECT_EQ(r.CoefSeguridad, 1.0f);
    EXPECT_FLOAT_EQ(r.AbsorcionInicial, 13.8f);
    EXPECT_FLOAT_EQ(r.AlphaTecho, 0.1f);
    EXPECT_NEAR(r.AbsorcionPorVolumen, 0.076667f, 1e-6);
    EXPECT_NEAR(r.TiempoInicial, 2.086957f, 1e-5);
    EXPECT_EQ(r.TiempoExigido, 0.7f);
    EXPECT_NEAR(r.AlphaExigido, 0.643524f, 1e-6);
    EXPECT_EQ(r.AbsorcionPorVolumenExigida, 0.2f);
    EXPECT_FALSE(r.Cumple);
    EXPECT_EQ(r.TiempoFinal, 0.0f); // treated-room fields untouched
}

TEST(CompruebaCumplimiento, ByCriterionEqualityComplies) {
    Recinto r = AulaSorda(1, true);
    r.TiempoInicial = 0.7f;
    r.TiempoExigido = 0.7f;
    EXPECT_TRUE(CompruebaCumplimiento(r));
    r.TiempoInicial = 0.70001f;
    EXPECT_FALSE(CompruebaCumplimiento(r));

    r.MetodoGeneral = false;
    r.AlphaTecho = 0.5f;
    r.AlphaExigido = 0.5f;
    EXPECT_TRUE(CompruebaCumplimiento(r));

    r.Tipo = kTipoZonaComun; // judged by A/V whatever the method
    r.AbsorcionPorVolumen = 0.2f;
    r.AbsorcionPorVolumenExigida = 0.2f;
    EXPECT_TRUE(CompruebaCumplimiento(r));
    r.AbsorcionPorVolumen = 0.19f;
    EXPECT_FALSE(CompruebaCumplimiento(r));
}

TEST(CompruebaCumplimiento, TypeWithoutRequirement) {
    Recinto general = AulaSorda(8, true);
    CalculaRecinto(general);
    EXPECT_FALSE(general.Cumple); // T > 0 s
    Recinto simplificado = AulaSorda(8, false);
    CalculaRecinto(simplificado);
    EXPECT_TRUE(simplificado.Cumple); // α ≥ 0
}

TEST(CompruebaCumplimiento, CommonAreaIgnoresTheMethod) {
    Recinto r = AulaSorda(kTipoZonaComun, false);
    CalculaRecinto(r);
    EXPECT_FALSE(r.Cumple); // 0,0767 < 0,2 although α of the ceiling is above its (zero) requirement
    Cubre(r.Paredes, 0, 96.0f, 0.3f); // A = 6 + 28,8 + 3 = 37,8 → A/V = 0,21
    CalculaRecinto(r);
    EXPECT_TRUE(r.Cumple);
}

TEST(CalculaAbsorcion, SeventhSlotCounts) {
    Recinto r = Sala(10.0f, 6.0f, 3.0f, 1);
    for (int i = 0; i < kRanurasPorSuperficie; ++i)
        Cubre(r.Paredes, i, 10.0f, 0.1f);
    EXPECT_FLOAT_EQ(CalculaAbsorcion(r), 7.0f);
}

// Each product of area and coefficient is rounded to single precision before it joins the running sum,
// and the sum is rounded again: 0,75 × 0,057 gives 0,042750001, and 2,03 + 0,042750001 gives 2,07275009.
// A multiply-add fused by the compiler would round once and give 2,07274985 (and 0,745593488 for the
// ceiling's mean), so the exact single values are compared here.
TEST(CalculaAbsorcion, ProductAndSumEachRoundedToSingle) {
    Recinto r = Sala(2.0f, 2.0f, 2.0f, 1);
    Cubre(r.Techo, 0, 2.03f, 1.0f);
    Cubre(r.Techo, 1, 0.75f, 0.057f);
    EXPECT_EQ(CalculaAbsorcion(r), 2.07275009f);
    EXPECT_EQ(CalculaAlphaTecho(r), 0.745593548f); // 2,07275009 / 2,77999997
}

} // namespace
} // namespace kai
