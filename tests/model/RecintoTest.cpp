#include "model/Recinto.h"
#include "model/Rutas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kai {
namespace {

TEST(IniciaRecinto, TypeOneGeneralMethodCeilingMarked) {
    const Recinto r = IniciaRecinto();
    EXPECT_EQ(r.Tipo, 1);
    EXPECT_TRUE(r.MetodoGeneral);
    EXPECT_EQ(r.CoefSeguridad, 0.0f);
    for (int i = 0; i < kRanurasPorSuperficie; ++i) {
        EXPECT_TRUE(r.Techo[i].Cubrible);
        EXPECT_TRUE(r.Techo[i].Libre());
        EXPECT_FALSE(r.Paredes[i].Cubrible);
    }
}

TEST(BorraRevestimientos, EmptiesTablesButKeepsSeats) {
    Recinto r = IniciaRecinto();
    r.Largo = 8.0f;
    r.HayButacas = true;
    r.NumeroButacas = 120;
    r.MaterialButacas = "Butaca tapizada";
    r.Suelo[0] = {0.5f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.8f, "Butaca tapizada", 40.0f, false};
    r.Techo[2].Nombre = "Yeso";
    r.Techo[2].Superficie = 12.0f;
    r.Techo[2].Cubrible = false;
    r.Paredes[6].Superficie = 3.0f;

    const Recinto b = BorraRevestimientos(r);
    EXPECT_EQ(b.Suelo, GrupoRevestimientos{});
    EXPECT_EQ(b.Paredes, GrupoRevestimientos{});
    EXPECT_EQ(b.Techo, IniciaRecinto().Techo);
    EXPECT_TRUE(b.HayButacas);
    EXPECT_EQ(b.NumeroButacas, 120);
    EXPECT_EQ(b.MaterialButacas, "Butaca tapizada");
    EXPECT_EQ(b.Largo, 8.0f);
}

TEST(HayRevestimientos, AnySlotWithAnAreaCountsAndNamesAloneDoNot) {
    Recinto r = IniciaRecinto();
    EXPECT_FALSE(HayRevestimientos(r));
    r.Techo[3].Nombre = "Yeso"; // a material chosen, no area yet: nothing to lose
    EXPECT_FALSE(HayRevestimientos(r));
    for (Superficie s : {Superficie::Techo, Superficie::Paredes, Superficie::Suelo}) {
        Recinto conUna = IniciaRecinto();
        conUna.Grupo(s)[6].Superficie = 0.5f; // the last slot too
        EXPECT_TRUE(HayRevestimientos(conUna)) << static_cast<int>(s);
        EXPECT_FALSE(HayRevestimientos(BorraRevestimientos(conUna)));
    }
}

TEST(RecintoDefinido, AnyTypeDimensionCoveringOrSeatsIsWork) {
    Recinto r = IniciaRecinto();
    r.CoefSeguridad = 1.0f; // as the room screen starts a project
    EXPECT_FALSE(RecintoDefinido(r));
    auto con = [](auto cambia) {
        Recinto c = IniciaRecinto();
        cambia(c);
        return RecintoDefinido(c);
    };
    EXPECT_TRUE(con([](Recinto& c) { c.NombreTipo = "Aula"; }));
    EXPECT_TRUE(con([](Recinto& c) { c.Alto = 0.1f; }));
    EXPECT_TRUE(con([](Recinto& c) { c.Largo = 3.0f; }));
    EXPECT_TRUE(con([](Recinto& c) { c.Paredes[2].Superficie = 4.0f; }));
    EXPECT_TRUE(con([](Recinto& c) { c.NumeroButacas = 12; }));
}

TEST(Recinto, CopyIsIndependent) {
    Recinto r = IniciaRecinto();
    r.Paredes[0].Nombre = "Ladrillo";
    Recinto copia = r;
    copia.Paredes[0].Nombre = "Vidrio";
    copia.Paredes[0].Superficie = 4.0f;
    EXPECT_EQ(r.Paredes[0].Nombre, "Ladrillo");
    EXPECT_EQ(r.Paredes[0].Superficie, 0.0f);
}

TEST(RutaPrograma, RootKeepsOneSeparatorDeeperFoldersGetOne) {
    const std::string sep(1, kSeparador);
    EXPECT_EQ(NormalizaRutaPrograma(sep), sep);
#ifdef _WIN32
    EXPECT_EQ(NormalizaRutaPrograma("C:\\"), "C:\\");
#endif
    EXPECT_EQ(NormalizaRutaPrograma("/opt/kai"), "/opt/kai" + sep);
    EXPECT_EQ(NormalizaRutaPrograma("/opt/kai" + sep), "/opt/kai" + sep);
    EXPECT_EQ(Ruta("/opt/kai" + sep, {"Datos", "Techo.dat"}), "/opt/kai" + sep + "Datos" + sep + "Techo.dat");
}

// The data beside the program (build folder, Windows) or in the installed layout's share folder; the
// folder names are UTF-8 whatever the platform's encoding.
TEST(RutaPrograma, DataBesideTheProgramElseInTheInstalledShareFolder) {
    namespace fs = std::filesystem;
    const fs::path raiz =
        fs::temp_directory_path() /
        RutaDe("kai-rutas-\xC3\xB1-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(raiz);
    const fs::path compilado = raiz / "compilado";
    const fs::path programa = raiz / "lib" / "kai-hr";
    const fs::path datos = raiz / "share" / "kai-hr";
    for (const fs::path& carpeta : {compilado / "Datos", programa, datos / "Datos"})
        fs::create_directories(carpeta);
    const std::string instalados =
        std::string("..") + kSeparador + ".." + kSeparador + "share" + kSeparador + "kai-hr";

    EXPECT_EQ(CarpetaDatosPrograma(TextoDe(compilado), instalados), TextoDe(compilado));
    EXPECT_EQ(RutaDe(CarpetaDatosPrograma(TextoDe(programa), instalados)), datos);
    // Windows: the data is always beside the program.
    EXPECT_EQ(CarpetaDatosPrograma(TextoDe(programa), ""), TextoDe(programa));
    // Neither holds the data: the program's folder, where the messages will look for it.
    fs::remove_all(datos);
    EXPECT_EQ(CarpetaDatosPrograma(TextoDe(programa), instalados), TextoDe(programa));
    fs::remove_all(raiz);
}

} // namespace
} // namespace kai
