#include "model/LeerArchivos.h"
#include "model/Rutas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace kai {
namespace {

const std::string kTecho = RutaRelativaDatos(ArchivoDatos::Techo);
const std::string kCatalogo = RutaRelativaDatos(ArchivoDatos::Catalogo);

// A material line with different coefficients in every band.
const std::string kYeso = "3;Enlucido de yeso;0,01;0,02;0,03;0,04;0,05;0,06;1\r\n";

TEST(LeeLista, SkipsAHeaderOfAnyLengthAndDecodesWindows1252) {
    const std::string bytes = "C\xF3"
                              "digo;Nombre del recinto;x;y;z;" +
                              std::string(300, '-') +
                              "\r\n1;Aula vac\xED"
                              "a;0\r\n2;Restaurante \xAE;0,5\r\n";
    const auto lista = LeeListaTipos(bytes, "Recintos.dat");
    ASSERT_TRUE(lista.Correcta()) << lista.error;
    ASSERT_EQ(lista.registros.size(), 2u);
    EXPECT_EQ(lista.registros[0].Nombre, "Aula vacía");
    EXPECT_EQ(lista.registros[1].Codigo, 2);
    EXPECT_EQ(lista.registros[1].Nombre, "Restaurante ®");
    EXPECT_EQ(lista.registros[1].AlphaMedio, 0.5f);
}

// A UTF-8 file with accented letters is read as UTF-8; the same names in Windows-1252 give the same list.
TEST(LeeLista, ReadsAValidUtf8FileAsUtf8) {
    const auto utf8 = LeeListaTipos("C\xC3\xB3"
                                    "digo\r\n1;Sala ac\xC3\xBA"
                                    "stica \xE2\x82\xAC;0\r\n",
                                    "Recintos.dat");
    const auto ansi = LeeListaTipos("C\xF3"
                                    "digo\r\n1;Sala ac\xFA"
                                    "stica \x80;0\r\n",
                                    "Recintos.dat");
    ASSERT_TRUE(utf8.Correcta()) << utf8.error;
    ASSERT_TRUE(ansi.Correcta()) << ansi.error;
    EXPECT_EQ(utf8.registros.at(0).Nombre, "Sala acústica €");
    EXPECT_EQ(ansi.registros, utf8.registros);
    // One byte that is not UTF-8 makes the whole file Windows-1252.
    const auto mezcla = LeeListaTipos("h\r\n1;ac\xC3\xBA"
                                      "stica;0\r\n2;ca\xF1\xF3n;0\r\n",
                                      "Recintos.dat");
    ASSERT_TRUE(mezcla.Correcta()) << mezcla.error;
    EXPECT_EQ(mezcla.registros.at(0).Nombre, "acÃºstica");
    EXPECT_EQ(mezcla.registros.at(1).Nombre, "cañón");
}

TEST(LeeRevestimiento, ReadsEveryBandTheFlagAndTheMean) {
    const auto lista =
        LeeListaMateriales("h\r\n" + kYeso + "4;Moqueta;0,1;0,2;0,5;0,6;0,7;0,8;0\r\n", kTecho);
    ASSERT_TRUE(lista.Correcta()) << lista.error;
    const Revestimiento& yeso = lista.registros.at(0);
    EXPECT_EQ(yeso.Codigo, 3);
    EXPECT_EQ(yeso.Nombre, "Enlucido de yeso");
    EXPECT_EQ(yeso.Alpha125, 0.01f);
    EXPECT_EQ(yeso.Alpha250, 0.02f);
    EXPECT_EQ(yeso.Alpha500, 0.03f);
    EXPECT_EQ(yeso.Alpha1000, 0.04f);
    EXPECT_EQ(yeso.Alpha2000, 0.05f);
    EXPECT_EQ(yeso.Alpha4000, 0.06f);
    EXPECT_TRUE(yeso.Cubrible);
    EXPECT_FALSE(lista.registros.at(1).Cubrible);
    // (0,6 + 0,5) + 0,7, divided by 3, in single precision.
    EXPECT_EQ(lista.registros.at(1).AlphaMedio, 0.6f);
}

TEST(LeeRevestimiento, KeepsSpacesInNames) {
    const auto lista = LeeListaMateriales("h\r\n1;  Madera  ; 0,1;0,1;0,1;0,1;0,1;0,1;0\r\n", kTecho);
    ASSERT_TRUE(lista.Correcta()) << lista.error;
    EXPECT_EQ(lista.registros.at(0).Nombre, "  Madera  ");
    EXPECT_EQ(lista.registros.at(0).Alpha125, 0.1f);
}

TEST(LeeProducto, LastFieldLosesItsSemicolons) {
    const std::string con =
        "h\r\n7;KAI Cuadra;Perforada 8/18;3;0,65;0,3;0,5;0,6;0,7;0,65;0,5;Agujero 8 mm;Lana 40 mm;\r\n";
    const std::string sin =
        "h\r\n7;KAI Cuadra;Perforada 8/18;3;0,65;0,3;0,5;0,6;0,7;0,65;0,5;Agujero 8 mm;Lana 40 mm\r\n";
    const auto a = LeeListaProductos(con, kCatalogo);
    const auto b = LeeListaProductos(sin, kCatalogo);
    ASSERT_TRUE(a.Correcta()) << a.error;
    ASSERT_TRUE(b.Correcta()) << b.error;
    EXPECT_EQ(a.registros, b.registros);
    const ProductoCatalogo& p = a.registros.at(0);
    EXPECT_EQ(p.Codigo, 7);
    EXPECT_EQ(p.Nombre, "KAI Cuadra");
    EXPECT_EQ(p.TipoProducto, "Perforada 8/18");
    EXPECT_EQ(p.NumeroProducto, 3);
    EXPECT_EQ(p.AlphaMedio, 0.65f);
    EXPECT_EQ(p.Alpha125, 0.3f);
    EXPECT_EQ(p.Alpha4000, 0.5f);
    EXPECT_EQ(p.Detalle1, "Agujero 8 mm");
    EXPECT_EQ(p.Detalle2, "Lana 40 mm");
}

TEST(LeeLista, AcceptsLfOnlyAndCrOnlyLinesAndTrailingEmptyLines) {
    const auto crlf = LeeListaMateriales("h\r\n" + kYeso, kTecho);
    const auto lf = LeeListaMateriales("h\n3;Enlucido de yeso;0,01;0,02;0,03;0,04;0,05;0,06;1\n", kTecho);
    const auto cr = LeeListaMateriales(
        "h\r" + kYeso.substr(0, kYeso.size() - 2) + "\r" + kYeso.substr(0, kYeso.size() - 2) + "\r", kTecho);
    ASSERT_TRUE(cr.Correcta()) << cr.error;
    ASSERT_EQ(cr.registros.size(), 2u);
    EXPECT_EQ(cr.registros.at(1), crlf.registros.at(0));
    const auto vacias = LeeListaMateriales("h\r\n" + kYeso + "\r\n\r\n", kTecho);
    const auto sinFinal =
        LeeListaMateriales("h\r\n3;Enlucido de yeso;0,01;0,02;0,03;0,04;0,05;0,06;1", kTecho);
    for (const auto* lista : {&lf, &vacias, &sinFinal}) {
        ASSERT_TRUE(lista->Correcta()) << lista->error;
        EXPECT_EQ(lista->registros, crlf.registros);
    }
}

TEST(LeeLista, BadFilesNameTheFileAndTheLineAndGiveNoRecords) {
    struct Caso {
        std::string bytes;
        std::string mensaje;
    };
    const std::string linea = ", línea ";
    const Caso casos[] = {
        {"h\r\n" + kYeso + "4;Yeso;0,1;0,2;x;0,4;0,5;0,6;1\r\n",
         kTecho + linea + "3: el coeficiente a 500 Hz no es un número"},
        {"h\r\n4;Yeso;0,1;0,2;0.3;0,4;0,5;0,6;1\r\n",
         kTecho + linea + "2: el coeficiente a 500 Hz no es un número"},
        {"h\r\n4;Yeso;0,1;0,2;;0,4;0,5;0,6;1\r\n",
         kTecho + linea + "2: el coeficiente a 500 Hz no es un número"},
        {"h\r\nA;Yeso;0,1;0,2;0,3;0,4;0,5;0,6;1\r\n", kTecho + linea + "2: el código no es un número entero"},
        {"h\r\n4;Yeso;0,1;0,2;0,3;0,4;0,5;0,6;\r\n",
         kTecho + linea + "2: falta la marca de cubrible («0» o «1») al final de la línea"},
        {"h\r\n4;Yeso;0,1;0,2;0,3;0,4;0,5;0,6\r\n",
         kTecho + linea + "2: falta la marca de cubrible («0» o «1»)"},
        {"h\r\n4;Yeso;0,1;0,2;0,3;0,4;0,5;0,6;10\r\n",
         kTecho + linea + "2: la marca de cubrible debe ser un solo carácter, «0» o «1», y se leyó «10»"},
        {"h\r\n4;Yeso;0,1;0,2\r\n", kTecho + linea + "2: falta el coeficiente a 500 Hz"},
        {"h\r\n" + kYeso + "\r\n" + kYeso, kTecho + linea + "3: la línea está vacía"},
        {"", kTecho + linea + "1: el archivo está vacío"},
        {"Codigo;Nombre\r\n",
         kTecho + linea + "2: el archivo no tiene ningún registro tras la línea de cabecera"},
        {"Codigo;Nombre\r\n\r\n",
         kTecho + linea + "2: el archivo no tiene ningún registro tras la línea de cabecera"},
        {"h\r\n" + kYeso + std::string("4;Ye\0so;0,1;0,2;0,3;0,4;0,5;0,6;1\r\n", 35),
         kTecho + linea + "3: la línea contiene un carácter de control (U+0000) en la posición 5"},
        {"h\r\n4;Yeso\x1B[2J;0,1;0,2;0,3;0,4;0,5;0,6;1\r\n",
         kTecho + linea + "2: la línea contiene un carácter de control (U+001B) en la posición 7"},
        {"h\r\n4;Yeso\x7F;0,1;0,2;0,3;0,4;0,5;0,6;1\r\n",
         kTecho + linea + "2: la línea contiene un carácter de control (U+007F) en la posición 7"},
        {"h\r\n4;Yeso\x81;0,1;0,2;0,3;0,4;0,5;0,6;1\r\n", // undefined in Windows-1252: a C1 control
         kTecho + linea + "2: la línea contiene un carácter de control (U+0081) en la posición 7"},
        {"h\r\n4;Ac\xC3\xBAstico\xC2\x85;0,1;0,2;0,3;0,4;0,5;0,6;1\r\n", // U+0085 in UTF-8
         kTecho + linea + "2: la línea contiene un carácter de control (U+0085) en la posición 11"},
        {"h\r\n4;Yeso;-0,5;0,2;0,3;0,4;0,5;0,6;1\r\n",
         kTecho + linea + "2: el coeficiente a 125 Hz vale «-0,5», fuera del intervalo de 0 a 1,5"},
        {"h\r\n4;Yeso;0,1;0,2;0,3;0,4;7,5;0,6;1\r\n",
         kTecho + linea + "2: el coeficiente a 2000 Hz vale «7,5», fuera del intervalo de 0 a 1,5"},
        {"h\r\n4;Yeso;0,1;0,2;0,3;0,4;0,5;300000000000000000000000000000000000000;1\r\n",
         kTecho + linea +
             "2: el coeficiente a 4000 Hz vale «300000000000000000000000000000000000000», fuera "
             "del intervalo de 0 a 1,5"},
        {"h\r\n4;Yeso;0,1;0,2;0,3;0,4;0,5;" + std::string(50, '9') + ";1\r\n",
         kTecho + linea + "2: el coeficiente a 4000 Hz no es un número"},
        {"h\r\n+-4;Yeso;0,1;0,2;0,3;0,4;0,5;0,6;1\r\n",
         kTecho + linea + "2: el código no es un número entero"},
        {"h\r\n4;Yeso;0,1;0,2;0,3;0,4;0,5;0,6;" + std::string(1000000, '1') + "\r\n",
         kTecho + linea + "2: la marca de cubrible debe ser un solo carácter, «0» o «1», y se leyó «" +
             std::string(40, '1') + "…»"},
    };
    for (const auto& c : casos) {
        const auto lista = LeeListaMateriales(c.bytes, kTecho);
        EXPECT_EQ(lista.error, c.mensaje);
        EXPECT_TRUE(lista.registros.empty());
    }
}

TEST(LeeLista, MoreThan150RecordsIsRefused) {
    std::string bytes = "h\r\n";
    for (int i = 0; i < 150; ++i)
        bytes += kYeso;
    EXPECT_TRUE(LeeListaMateriales(bytes, kTecho).Correcta());
    bytes += kYeso;
    const auto lista = LeeListaMateriales(bytes, kTecho);
    EXPECT_EQ(lista.error,
              kTecho + ", línea 152: el archivo tiene más de 150 registros y la lista no admite más");
    EXPECT_TRUE(lista.registros.empty());
}

TEST(LeeLista, ProductCoefficientsAreCheckedTooTheMeanIncluded) {
    const std::string bien = "h\r\n7;KAI;Perforada;3;0,65;0,3;0,5;0,6;0,7;0,65;0,5;a;b\r\n";
    EXPECT_TRUE(LeeListaProductos(bien, kCatalogo).Correcta());
    EXPECT_EQ(
        LeeListaProductos("h\r\n7;KAI;Perforada;3;1,6;0,3;0,5;0,6;0,7;0,65;0,5;a;b\r\n", kCatalogo).error,
        kCatalogo + ", línea 2: el coeficiente medio vale «1,6», fuera del intervalo de 0 a 1,5");
    EXPECT_EQ(
        LeeListaProductos("h\r\n7;KAI;Perforada;3;0,6;0,3;0,5;0,6;0,7;0,65;-0,01;a;b\r\n", kCatalogo).error,
        kCatalogo + ", línea 2: el coeficiente a 4000 Hz vale «-0,01», fuera del intervalo de 0 a 1,5");
    // The bounds themselves are coefficients.
    EXPECT_TRUE(LeeListaMateriales("h\r\n1;x;0;0;0;1,5;1,5;1,5;0\r\n", kTecho).Correcta());
}

TEST(Extracto, CutsLongTextsOnCharactersNotBytes) {
    EXPECT_EQ(Extracto("corto"), "corto");
    EXPECT_EQ(Extracto(std::string(40, 'x')), std::string(40, 'x'));
    std::string largo;
    for (int i = 0; i < 50; ++i)
        largo += "ñ";
    std::string esperado;
    for (int i = 0; i < 40; ++i)
        esperado += "ñ";
    EXPECT_EQ(Extracto(largo), esperado + "…");
}

// Files that cannot be read as data: each names the file and why, and nothing aborts.
class ArchivoIlegible : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("kai_ilegible_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(carpeta_);
        std::filesystem::create_directories(carpeta_ / "Datos");
        techo_ = carpeta_ / "Datos" / "Techo.dat";
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::permissions(techo_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(carpeta_, ec);
    }
    std::string Error() const {
        return CargaMateriales(NormalizaRutaPrograma(carpeta_.string()), ArchivoDatos::Techo).error;
    }
    void Escribe(const std::string& bytes) const { std::ofstream(techo_, std::ios::binary) << bytes; }

    std::filesystem::path carpeta_, techo_;
};

TEST_F(ArchivoIlegible, AFolderInPlaceOfTheFile) {
    std::filesystem::create_directory(techo_);
    EXPECT_EQ(Error(), kTecho + ": no se puede leer el archivo (es una carpeta)");
}

TEST_F(ArchivoIlegible, ALinkToADevice) {
#ifdef _WIN32
    GTEST_SKIP() << "no /dev/zero on Windows";
#endif
    std::filesystem::create_symlink("/dev/zero", techo_);
    EXPECT_EQ(Error(), kTecho + ": no se puede leer el archivo (no es un archivo normal, sino un dispositivo "
                                "u otro objeto del sistema)");
}

TEST_F(ArchivoIlegible, AFileOverFourMegabytesIsNotRead) {
    Escribe("h\r\n" + std::string(kMaxBytesArchivo, 'x'));
    EXPECT_EQ(Error(), kTecho + ": no se puede leer el archivo (ocupa más de 4 MB, mucho más que cualquier "
                                "archivo de datos del programa)");
}

TEST_F(ArchivoIlegible, AFileWithoutReadPermission) {
    Escribe("h\r\n" + kYeso);
    std::filesystem::permissions(techo_, std::filesystem::perms::none);
    if (std::ifstream(techo_).good())
        GTEST_SKIP() << "quien ejecuta la prueba puede leer cualquier archivo (root)";
    EXPECT_EQ(Error(), kTecho + ": no se puede leer el archivo (no hay permiso para leerlo)");
}

TEST_F(ArchivoIlegible, AnEmptyFileIsRefused) {
    Escribe("");
    EXPECT_EQ(Error(), kTecho + ", línea 1: el archivo está vacío");
}

TEST(CargaLista, MissingFileIsReported) {
    const auto carpeta = std::filesystem::temp_directory_path() / "kai_sin_datos";
    std::filesystem::create_directories(carpeta);
    const auto lista = CargaMateriales(NormalizaRutaPrograma(carpeta.string()), ArchivoDatos::Techo);
    EXPECT_EQ(lista.error, kTecho + ": no se puede abrir el archivo (falta o no se puede leer)");
}

TEST(ReaderAtEnd, GivesAnEmptyRecord) {
    LectorDatos f("h\r\n");
    SaltaLinea(f);
    EXPECT_EQ(LeeRevestimiento(f), Revestimiento{});
    EXPECT_EQ(LeeProducto(f), ProductoCatalogo{});
    EXPECT_EQ(LeeTipoRecinto(f), TipoRecinto{});
}

// The files delivered beside the program.
TEST(DatosEntregados, EveryFileLoads) {
    const std::string ruta = KAI_RUTA_SALIDA;
    const auto tipos = CargaTiposRecinto(ruta);
    ASSERT_TRUE(tipos.Correcta()) << tipos.error;
    EXPECT_EQ(tipos.registros.size(), 7u);
    for (const auto archivo : {ArchivoDatos::Techo, ArchivoDatos::Paredes, ArchivoDatos::Suelo}) {
        const auto materiales = CargaMateriales(ruta, archivo);
        ASSERT_TRUE(materiales.Correcta()) << materiales.error;
        EXPECT_GE(materiales.registros.size(), 25u);
    }
    const auto techo = CargaMateriales(ruta, ArchivoDatos::Techo);
    EXPECT_TRUE(std::any_of(techo.registros.begin(), techo.registros.end(),
                            [](const Revestimiento& m) { return m.Cubrible; }));
    const auto butacas = CargaMateriales(ruta, ArchivoDatos::Butacas);
    ASSERT_TRUE(butacas.Correcta()) << butacas.error;
    EXPECT_GE(butacas.registros.size(), 6u);
    const auto catalogo = CargaCatalogo(ruta);
    ASSERT_TRUE(catalogo.Correcta()) << catalogo.error;
    EXPECT_GE(catalogo.registros.size(), 20u);
    EXPECT_LE(catalogo.registros.size(), 40u);
    std::set<int> numeros;
    for (const auto& p : catalogo.registros) {
        numeros.insert(p.NumeroProducto);
        EXPECT_GE(p.AlphaMedio, 0.3f) << p.Nombre;
        EXPECT_LE(p.AlphaMedio, 0.9f) << p.Nombre;
    }
    EXPECT_EQ(numeros.size(), 15u);
    EXPECT_EQ(*numeros.begin(), 1);
    EXPECT_EQ(*numeros.rbegin(), 15);
}

} // namespace
} // namespace kai
