#include "acoustics/BandasOctava.h"
#include "acoustics/CalculoAvanzado.h"
#include "acoustics/Soluciones.h"

#include <gtest/gtest.h>

#include <random>

namespace kai {
namespace {

using Bandas = std::array<double, kNumBandas>;

RanuraRevestimiento Ranura(const char* nombre, float superficie, const Bandas& a, bool cubrible = false) {
    RanuraRevestimiento r;
    r.Nombre = nombre;
    r.Superficie = superficie;
    r.Alpha125 = static_cast<float>(a[0]);
    r.Alpha250 = static_cast<float>(a[1]);
    r.Alpha500 = static_cast<float>(a[2]);
    r.Alpha1000 = static_cast<float>(a[3]);
    r.Alpha2000 = static_cast<float>(a[4]);
    r.Alpha4000 = static_cast<float>(a[5]);
    r.AlphaMedio = static_cast<float>((a[2] + a[3] + a[4]) / 3.0);
    r.Cubrible = cubrible;
    return r;
}

// A classroom 8 × 9 × 3 m (216 m³: no air term) with a seat block of 30 m² in the floor's first slot.
Recinto AulaConButacas() {
    Recinto r = IniciaRecinto();
    r.Tipo = 2;
    r.Ancho = 8.0f;
    r.Largo = 9.0f;
    r.Alto = 3.0f;
    r.CoefSeguridad = 1.0f;
    r.Techo[0] = Ranura("Placa de yeso", 72.0f, {0.20, 0.15, 0.10, 0.08, 0.04, 0.02});
    r.Paredes[0] = Ranura("Ladrillo revocado", 102.0f, {0.01, 0.02, 0.02, 0.03, 0.03, 0.04});
    r.Suelo[0] = Ranura("Butacas tapizadas", 30.0f, {0.50, 0.60, 0.70, 0.80, 0.80, 0.75});
    r.Suelo[1] = Ranura("Terrazo", 42.0f, {0.02, 0.03, 0.03, 0.03, 0.03, 0.02});
    r.HayButacas = true;
    CalculaRecinto(r);
    return r;
}

// A restaurant 10 × 12 × 3,5 m (420 m³: the air term counts), its whole ceiling marked for the boards.
Recinto Restaurante(float coefSeguridad) {
    Recinto r = IniciaRecinto();
    r.Tipo = 5;
    r.Ancho = 10.0f;
    r.Largo = 12.0f;
    r.Alto = 3.5f;
    r.CoefSeguridad = coefSeguridad;
    r.Techo[0] = Ranura("Forjado de hormigón", 120.0f, {0.01, 0.01, 0.02, 0.02, 0.02, 0.05}, true);
    r.Paredes[0] = Ranura("Enlucido de yeso", 154.0f, {0.013, 0.015, 0.02, 0.03, 0.04, 0.05});
    r.Suelo[0] = Ranura("Baldosa", 120.0f, {0.01, 0.01, 0.015, 0.02, 0.02, 0.02});
    CalculaRecinto(r);
    return r;
}

ProductoCatalogo Placa() {
    ProductoCatalogo p;
    p.Nombre = "Placa perforada";
    p.Alpha125 = 0.45f;
    p.Alpha250 = 0.70f;
    p.Alpha500 = 0.80f;
    p.Alpha1000 = 0.75f;
    p.Alpha2000 = 0.70f;
    p.Alpha4000 = 0.60f;
    p.AlphaMedio = 0.75f;
    return p;
}

struct CasoBandas {
    const char* nombre;
    double volumen;
    Bandas absorcion; // hand sums, m²
};

// The hand sums, band by band (the air term is 4·m·V with 4·m = 0,0004, 0,0012, 0,024 ×3, 0,0272):
//   classroom 125 Hz: 72·0,20 + 102·0,01 + 30·0,50 + 42·0,02 = 14,4 + 1,02 + 15 + 0,84 = 31,26
//   restaurant 125 Hz: 120·0,01 + 154·0,013 + 120·0,01 + 0,0004·420 = 1,2 + 2,002 + 1,2 + 0,168 = 4,57
//   restaurant with 40 m² of product and 80 m² of plain board, k = 1,1, 125 Hz:
//     (40·0,45 + 154·0,013 + 120·0,01 + 0,168) / 1,1 = 21,37 / 1,1
const CasoBandas kCasos[] = {
    {"aula con butacas", 216.0, {31.26, 32.1, 31.5, 34.08, 31.2, 28.86}},
    {"restaurante", 420.0, {4.57, 5.214, 17.36, 19.5, 21.04, 27.524}},
    {"restaurante tratado",
     420.0,
     {21.37 / 1.1, 32.014 / 1.1, 46.96 / 1.1, 47.1 / 1.1, 46.64 / 1.1, 45.524 / 1.1}},
};

ValoresBanda TiemposDelCaso(int caso) {
    switch (caso) {
    case 0:
        return TiempoInicialPorBandas(AulaConButacas());
    case 1:
        return TiempoInicialPorBandas(Restaurante(1.0f));
    default:
        return TiempoTratadoPorBandas(Restaurante(1.1f), Placa(), 80.0f, 40.0f);
    }
}

TEST(BandasOctava, EachBandFollowsSabineWithTheHandSums) {
    for (int caso = 0; caso < 3; ++caso) {
        const CasoBandas& c = kCasos[caso];
        const ValoresBanda tiempo = TiemposDelCaso(caso);
        for (int b = 0; b < kNumBandas; ++b) {
            const double esperado = 0.16 * c.volumen / c.absorcion[b];
            EXPECT_NEAR(tiempo[b], esperado, 2e-6 * esperado)
                << c.nombre << ", " << kFrecuenciasBanda[b] << " Hz";
        }
    }
}

TEST(BandasOctava, NoAirTermBelow250CubicMetresAndABandWithoutAbsorptionCountsOneTenThousandth) {
    Recinto r = IniciaRecinto();
    r.Ancho = 10.0f;
    r.Largo = 10.0f;
    r.Alto = 2.49f;
    r.Techo[0] = Ranura("Hormigón", 100.0f, {0, 0.01, 0.02, 0.02, 0.02, 0});
    CalculaRecinto(r);
    const ValoresBanda absorcion = AbsorcionPorBandas(r);
    EXPECT_EQ(absorcion[0], 0.0f);
    EXPECT_FLOAT_EQ(absorcion[3], 2.0f);
    const ValoresBanda tiempo = TiempoInicialPorBandas(r);
    EXPECT_FLOAT_EQ(tiempo[0], static_cast<float>(0.16 * r.Volumen / 0.0001f));
}

// Where every covering and the product have one coefficient for 500, 1000 and 2000 Hz, the mean the
// calculation uses is that coefficient, so those bands reproduce the calculation's A and T bit for bit,
// before and after the treatment.
TEST(BandasOctava, MidBandsReproduceTheCalculationWhereTheMeanIsTheBandValue) {
    Recinto r = Restaurante(1.2f);
    r.Techo[0] = Ranura("Hormigón", 120.0f, {0.01, 0.01, 0.02, 0.02, 0.02, 0.05}, true);
    r.Paredes[0] = Ranura("Yeso", 154.0f, {0.013, 0.015, 0.03, 0.03, 0.03, 0.05});
    r.Suelo[0] = Ranura("Baldosa", 120.0f, {0.01, 0.01, 0.015, 0.015, 0.015, 0.02});
    CalculaRecinto(r);
    const ValoresBanda inicial = TiempoInicialPorBandas(r);
    for (int b = 2; b <= 4; ++b)
        EXPECT_EQ(inicial[b], r.TiempoInicial) << kFrecuenciasBanda[b];

    ProductoCatalogo p = Placa();
    p.Alpha500 = p.Alpha1000 = p.Alpha2000 = p.AlphaMedio = 0.7f;
    CopiaTrabajo c = ConstruyeCopiaTrabajo(r, p);
    EvaluaTratamiento(c, 70.5f, 49.5f);
    const ValoresBanda tratado = TiempoTratadoPorBandas(r, p, 70.5f, 49.5f);
    for (int b = 2; b <= 4; ++b)
        EXPECT_EQ(tratado[b], c.W.TiempoFinal) << kFrecuenciasBanda[b];
}

// On any room the mean absorption of the three mid bands is the calculation's A (up to the single-precision
// rounding of the mean coefficient and of each sum).
TEST(BandasOctava, MidBandMeanAgreesWithTheCalculationOnRandomRooms) {
    std::mt19937 azar(20261213);
    std::uniform_real_distribution<float> alpha(0.0f, 1.0f);
    std::uniform_real_distribution<float> lado(2.0f, 30.0f);
    for (int n = 0; n < 2000; ++n) {
        Recinto r = IniciaRecinto();
        r.Ancho = lado(azar);
        r.Largo = lado(azar);
        r.Alto = lado(azar) / 5.0f;
        for (GrupoRevestimientos* g : {&r.Techo, &r.Paredes, &r.Suelo})
            for (int i = 0; i < 3; ++i)
                (*g)[static_cast<std::size_t>(i)] =
                    Ranura("m", lado(azar) * 3.0f,
                           {alpha(azar), alpha(azar), alpha(azar), alpha(azar), alpha(azar), alpha(azar)});
        CalculaRecinto(r);
        const ValoresBanda a = AbsorcionPorBandas(r);
        const double media = (static_cast<double>(a[2]) + a[3] + a[4]) / 3.0;
        EXPECT_NEAR(media, r.AbsorcionInicial, 1e-5 * r.AbsorcionInicial) << n;
    }
}

} // namespace
} // namespace kai
