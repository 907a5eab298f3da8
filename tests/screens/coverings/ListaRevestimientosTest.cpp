#include "screens/coverings/ListaRevestimientos.h"

#include <gtest/gtest.h>

using namespace kai;

namespace {
Recinto Sala(float ancho, float largo, float alto) {
    Recinto r = IniciaRecinto();
    r.Ancho = ancho;
    r.Largo = largo;
    r.Alto = alto;
    return r;
}
void Pon(GrupoRevestimientos& g, int ranura, const char* nombre, float area) {
    g[static_cast<std::size_t>(ranura)].Nombre = nombre;
    g[static_cast<std::size_t>(ranura)].Superficie = area;
}
} // namespace

TEST(ListaRevestimientos, SurfacesOfA5x4x3Room) {
    const Recinto r = Sala(4.0f, 5.0f, 3.0f);
    EXPECT_EQ(AreaSuperficie(r, Superficie::Techo), 20.0f);
    EXPECT_EQ(AreaSuperficie(r, Superficie::Paredes), 54.0f);
    EXPECT_EQ(AreaSuperficie(r, Superficie::Suelo), 20.0f);
}

TEST(ListaRevestimientos, LinesKeepTheirSlotAfterADeletionInTheMiddle) {
    GrupoRevestimientos g;
    Pon(g, 0, "Yeso", 12.5f);
    Pon(g, 2, "Madera", 4.0f);
    Pon(g, 5, "Vidrio", 0.75f);
    const std::vector<LineaLista> lineas = LineasLista(g);
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_EQ(lineas[0].ranura, 0);
    EXPECT_EQ(lineas[1].ranura, 2);
    EXPECT_EQ(lineas[1].texto, "Madera (4 m2)");
    EXPECT_EQ(lineas[2].ranura, 5);
    EXPECT_EQ(lineas[2].texto, "Vidrio (0,75 m2)");
    EXPECT_EQ(lineas[0].texto, "Yeso (12,5 m2)");
}

TEST(ListaRevestimientos, DeletingMovesTheLaterCoveringsUp) {
    GrupoRevestimientos techo = IniciaRecinto().Techo;
    Pon(techo, 0, "Yeso", 12.5f);
    Pon(techo, 1, "Madera", 4.0f);
    Pon(techo, 2, "Vidrio", 0.75f);
    techo[2].Cubrible = false;
    QuitaRevestimiento(techo, 1, Superficie::Techo);
    EXPECT_EQ(techo[0].Nombre, "Yeso");
    EXPECT_EQ(techo[1].Nombre, "Vidrio");
    EXPECT_FALSE(techo[1].Cubrible); // the mark moves with its covering
    EXPECT_TRUE(techo[2].Libre());
    EXPECT_TRUE(techo[2].Cubrible);
    EXPECT_EQ(techo[6], IniciaRecinto().Techo[6]);

    GrupoRevestimientos paredes;
    Pon(paredes, 6, "Ladrillo", 30.0f);
    QuitaRevestimiento(paredes, 6, Superficie::Paredes);
    EXPECT_EQ(paredes, GrupoRevestimientos{});
}

TEST(ListaRevestimientos, FreeSlotsOfTheCeilingStopAtSix) {
    GrupoRevestimientos techo;
    GrupoRevestimientos paredes;
    for (int i = 0; i < 6; ++i) {
        Pon(techo, i, "T", 1.0f);
        Pon(paredes, i, "P", 1.0f);
    }
    EXPECT_FALSE(PrimeraRanuraLibre(techo, Superficie::Techo).has_value());
    EXPECT_EQ(PrimeraRanuraLibre(paredes, Superficie::Paredes), 6);
    Pon(paredes, 6, "P", 1.0f);
    EXPECT_FALSE(PrimeraRanuraLibre(paredes, Superficie::Paredes).has_value());
    EXPECT_EQ(AreaDefinida(paredes, Superficie::Paredes), 7.0f); // the seventh wall covering counts
    techo[3] = {};
    EXPECT_EQ(PrimeraRanuraLibre(techo, Superficie::Techo), 3);
}

TEST(ListaRevestimientos, RemainingAreaThatRoundsToZeroIsComplete) {
    EXPECT_TRUE(RestanteCompleto(0.04f));
    EXPECT_FALSE(RestanteCompleto(0.07f));
    EXPECT_TRUE(RestanteCompleto(0.0f));
    EXPECT_TRUE(RestanteCompleto(-0.00001f)); // a rounding residue of the sums is no excess
    EXPECT_FALSE(RestanteExcedido(-0.00001f));
    EXPECT_TRUE(RestanteExcedido(-0.06f));
    EXPECT_FALSE(RestanteExcedido(5.0f));

    Recinto r = Sala(4.0f, 5.0f, 3.0f);
    Pon(r.Techo, 0, "A", 19.96f);
    EXPECT_TRUE(SuperficieCompleta(r, Superficie::Techo));
    Pon(r.Techo, 0, "A", 19.93f);
    EXPECT_FALSE(SuperficieCompleta(r, Superficie::Techo));
    EXPECT_FALSE(SuperficieCompleta(Sala(0.0f, 0.0f, 3.0f), Superficie::Suelo)); // no floor yet
}

TEST(ListaRevestimientos, SeatBlocksOfTheThreeLayouts) {
    // 10 rows, 12 columns, seats 50 × 50 cm, aisle 50 cm
    const BloqueButacas centrada = CalculaBloque(50, 50, 50, 10, 12, DisposicionButacas::Centrada);
    EXPECT_DOUBLE_EQ(centrada.fondoCm, 1050.0);
    EXPECT_DOUBLE_EQ(centrada.anchoCm, 700.0);
    EXPECT_DOUBLE_EQ(centrada.areaM2, 73.5);
    const BloqueButacas pared = CalculaBloque(50, 50, 50, 10, 12, DisposicionButacas::ContraPared);
    EXPECT_DOUBLE_EQ(pared.fondoCm, 1000.0);
    EXPECT_DOUBLE_EQ(pared.areaM2, 70.0);
    const BloqueButacas esquina = CalculaBloque(50, 50, 50, 10, 12, DisposicionButacas::Esquina);
    EXPECT_DOUBLE_EQ(esquina.fondoCm, 1000.0);
    EXPECT_DOUBLE_EQ(esquina.anchoCm, 650.0);
    EXPECT_DOUBLE_EQ(esquina.areaM2, 65.0);
}

TEST(ListaRevestimientos, OneRowIgnoresTheAisle) {
    for (auto d :
         {DisposicionButacas::Centrada, DisposicionButacas::ContraPared, DisposicionButacas::Esquina}) {
        const BloqueButacas sin = CalculaBloque(45, 52, 0, 1, 9, d);
        const BloqueButacas con = CalculaBloque(45, 52, 80, 1, 9, d);
        EXPECT_DOUBLE_EQ(sin.areaM2, con.areaM2);
    }
    // 45 + 100 cm deep, 52 · 9 + 100 wide: 1,45 × 5,68 = 8,236 → 8,24 m²
    EXPECT_DOUBLE_EQ(CalculaBloque(45, 52, 80, 1, 9, DisposicionButacas::Centrada).areaM2, 8.24);
}

TEST(ListaRevestimientos, RowsRoundHalvesToEven) {
    EXPECT_EQ(RedondeaPar(2.5f), 2.0f);
    EXPECT_EQ(RedondeaPar(3.5f), 4.0f);
    EXPECT_EQ(RedondeaPar(2.4f), 2.0f);
    EXPECT_EQ(RedondeaPar(0.5f), 0.0f);
}

TEST(ListaRevestimientos, SeatCountBeyondSixteenBitsIsRefused) {
    EXPECT_EQ(NumeroButacasDe(10, 12), 120);
    EXPECT_EQ(NumeroButacasDe(181, 181), 32761);
    EXPECT_FALSE(NumeroButacasDe(200, 200).has_value());
    EXPECT_FALSE(NumeroButacasDe(1e30, 1e30).has_value());
}
