// Project files: what is saved comes back as the same project with the same results; bad files are
// refused with a message that names the file and the field; numbers read as typed; saving is atomic.
#include "model/ArchivoProyecto.h"
#include "model/CalculoProyecto.h"
#include "model/FormatoNumeros.h"

#include "acoustics/CalculoAvanzado.h"
#include "acoustics/Soluciones.h"
#include "screens/coverings/ListaRevestimientos.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#if defined(__unix__)
#include <sys/resource.h>
#endif

namespace kai {
namespace {

const MaterialesDatos& Datos() {
    static const MaterialesDatos datos = CargaMaterialesDatos(KAI_RUTA_SALIDA);
    return datos;
}

// A number as a user types it: up to `decimales` decimals, read as the boxes read it.
float Tecleado(std::mt19937& azar, int entero, int decimales) {
    std::uniform_int_distribution<int> e(1, entero);
    std::uniform_int_distribution<int> d(0, 9);
    std::string texto = std::to_string(e(azar));
    if (decimales > 0) {
        texto += ",";
        for (int i = 0; i < decimales; ++i)
            texto += static_cast<char>('0' + d(azar));
    }
    return *LeeDecimal(texto);
}

// A covering of the data files, or (one time in four) a material of the user's own that no data file
// lists, with coefficients of its own.
Revestimiento Material(std::mt19937& azar, const std::vector<Revestimiento>& lista) {
    std::uniform_int_distribution<std::size_t> cual(0, lista.size() - 1);
    if (std::uniform_int_distribution<int>(0, 3)(azar) > 0)
        return lista[cual(azar)];
    Revestimiento m;
    m.Nombre = "Material propio «" + std::to_string(azar() % 1000) + "» \"ñ\"";
    std::uniform_int_distribution<int> centesimas(0, 120);
    for (float* a : {&m.Alpha125, &m.Alpha250, &m.Alpha500, &m.Alpha1000, &m.Alpha2000, &m.Alpha4000})
        *a = *LeeDecimal("0," + std::to_string(100 + centesimas(azar)).substr(1));
    m.AlphaMedio = AlphaMedioDe(m);
    return m;
}

// Covers a surface whole with n coverings: n - 1 typed areas and the rest, as a user finishing a
// surface types what the editor shows as remaining.
void Cubre(std::mt19937& azar, Recinto& r, Superficie s, const std::vector<Revestimiento>& lista, int desde) {
    GrupoRevestimientos& g = r.Grupo(s);
    const int maximo = MaxRevestimientos(s) - desde;
    const int n = std::uniform_int_distribution<int>(1, std::min(maximo, 4))(azar);
    float restante = AreaSuperficie(r, s) - AreaDefinida(g, s);
    for (int i = 0; i < n; ++i) {
        RanuraRevestimiento& ranura = g[static_cast<std::size_t>(desde + i)];
        PonMaterial(ranura, Material(azar, lista));
        const float parte =
            i + 1 == n ? restante : std::floor(restante / static_cast<float>(n - i) * 10.0f) / 10.0f;
        ranura.Superficie = *LeeDecimal(FormatoG(parte));
        restante -= ranura.Superficie;
        if (s == Superficie::Techo)
            ranura.Cubrible = azar() % 3 != 0;
    }
}

// A project as the screens leave it before any calculation: a defined room and nothing computed.
Proyecto ProyectoAlAzar(std::uint32_t semilla) {
    std::mt19937 azar(semilla);
    const MaterialesDatos& d = Datos();
    Proyecto p;
    p.Datos = {"Edificio " + std::to_string(semilla),
               "Aula 2.3",
               "C/ Mayor, 1 — Teruel",
               "Ayuntamiento",
               "Ana Pérez",
               "2026-12-13"};
    Recinto& r = p.Recinto;
    r.Tipo = static_cast<std::int16_t>(std::uniform_int_distribution<int>(1, 7)(azar));
    r.NombreTipo = d.tipos.at(static_cast<std::size_t>(r.Tipo - 1)).Nombre;
    do {
        r.Ancho = Tecleado(azar, 9, 1);
        r.Largo = Tecleado(azar, 12, 2);
        r.Alto = Tecleado(azar, 4, 1);
        r.Volumen = VolumenDeDimensiones(r.Ancho, r.Alto, r.Largo);
    } while (!CompruebaVolumen(r));
    r.MetodoGeneral = r.Tipo == kTipoZonaComun || azar() % 2 == 0;
    // A coefficient as typed in its box, between 1 and 2 (what the room screen accepts).
    r.CoefSeguridad = azar() % 2 == 0 ? 1.0f : *LeeDecimal("1," + std::to_string(azar() % 100));
    const bool butacas = (r.Tipo == 2 || r.Tipo == 4) && azar() % 2 == 0;
    if (butacas) {
        r.Filas = 2.0f;
        r.Columnas = static_cast<float>(std::uniform_int_distribution<int>(2, 4)(azar));
        r.LargoButaca = 50.0f;
        r.AnchoButaca = Tecleado(azar, 60, 1);
        r.Pasillo = 100.0f;
        r.Disposicion = static_cast<std::int16_t>(std::uniform_int_distribution<int>(1, 3)(azar));
        const Revestimiento m = Material(azar, d.butacas);
        r.MaterialButacas = m.Nombre;
        r.NumeroButacas = static_cast<std::int16_t>(r.Filas * r.Columnas);
        PonMaterial(r.Suelo[0], m);
        r.Suelo[0].Superficie =
            static_cast<float>(CalculaBloque(r.LargoButaca, r.AnchoButaca, r.Pasillo, r.Filas, r.Columnas,
                                             static_cast<DisposicionButacas>(r.Disposicion))
                                   .areaM2);
        r.HayButacas = r.Suelo[0].Superficie < r.Largo * r.Ancho;
        if (!r.HayButacas) {
            r.Suelo[0] = {};
            r.NumeroButacas = 0;
            r.MaterialButacas.clear();
            r.Filas = r.Columnas = r.LargoButaca = r.AnchoButaca = r.Pasillo = 0.0f;
            r.Disposicion = 0;
        }
    }
    Cubre(azar, r, Superficie::Techo, d.techo, 0);
    Cubre(azar, r, Superficie::Paredes, d.paredes, 0);
    Cubre(azar, r, Superficie::Suelo, d.suelo, r.HayButacas ? 1 : 0);
    return p;
}

Proyecto Relee(const Proyecto& p) {
    const ProyectoLeido leido = LeeProyecto(EscribeProyecto(p), "prueba.kaihr", Datos());
    EXPECT_TRUE(leido.Correcto()) << leido.error;
    EXPECT_TRUE(leido.materialesCambiados.empty());
    return leido.proyecto.value_or(Proyecto{});
}

EstadoPrograma EstadoDe(const Proyecto& p) {
    EstadoPrograma e;
    static_cast<Proyecto&>(e) = p;
    e.RutaPrograma = KAI_RUTA_SALIDA;
    return e;
}

TEST(ArchivoProyecto, RandomProjectsComeBackWithTheSameResults) {
    ASSERT_EQ(Datos().tipos.size(), 7U);
    int conProducto = 0;
    int conButacas = 0;
    for (std::uint32_t semilla = 1; semilla <= 200; ++semilla) {
        SCOPED_TRACE("semilla " + std::to_string(semilla));
        Proyecto p = ProyectoAlAzar(semilla);
        ASSERT_TRUE(DefinicionCompleta(p.Recinto));
        conButacas += p.Recinto.HayButacas ? 1 : 0;
        EXPECT_EQ(Relee(p), p);

        // With the product a user would pick (the smallest area), the treated room comes back too.
        EstadoPrograma original = EstadoDe(p);
        CalculaRecinto(original.Recinto);
        if (!original.Recinto.Cumple) {
            EstadoPrograma busqueda = original;
            const ResultadoBusqueda resultado = BuscaSoluciones(busqueda);
            if (resultado.NumSoluciones > 0) {
                EligeSolucion(busqueda, resultado, 0);
                ConfirmaSolucion(busqueda);
                original = busqueda;
                ++conProducto;
            }
        } else {
            CopiaValoresIniciales(original.Recinto);
        }
        Proyecto guardado = original;
        const Proyecto releido = Relee(guardado);
        EstadoPrograma abierto = EstadoDe(releido);
        EXPECT_EQ(CalculaProyecto(abierto), std::nullopt);
        EXPECT_EQ(abierto.Recinto, original.Recinto);
        EXPECT_EQ(abierto.Datos, original.Datos);
    }
    EXPECT_GT(conProducto, 5);
    EXPECT_GT(conButacas, 3);
}

TEST(ArchivoProyecto, WritesTheDocumentedShapeWithShortNumbers) {
    Proyecto p;
    p.Datos.Proyecto = "Colegio \"Los Pinos\"";
    Recinto& r = p.Recinto;
    r.Tipo = 1;
    r.NombreTipo = Datos().tipos[0].Nombre;
    r.Ancho = 8.0f;
    r.Largo = 9.0f;
    r.Alto = *LeeDecimal("3,3");
    r.CoefSeguridad = 1.0f;
    r.Techo[0] = {0.0f, 0.02f, 0.02f, 0.02f, 0.03f, 0.04f, 0.05f, "Yeso", 72.0f, true};
    const std::string texto = EscribeProyecto(p);
    EXPECT_NE(texto.find("\"formato\": \"kai-hr-proyecto\",\n  \"version\": 1,"), std::string::npos) << texto;
    EXPECT_NE(texto.find("\"proyecto\": \"Colegio \\\"Los Pinos\\\"\""), std::string::npos) << texto;
    EXPECT_NE(texto.find("\"tipo\": 1,\n    \"ancho\": 8, \"largo\": 9, \"alto\": 3.3,"), std::string::npos)
        << texto;
    EXPECT_NE(texto.find("{\"material\": \"Yeso\", \"superficie\": 72, \"cubrible\": true, "
                         "\"alfa\": [0.02, 0.02, 0.02, 0.03, 0.04, 0.05]}"),
              std::string::npos)
        << texto;
    EXPECT_EQ(texto.find("butacas"), std::string::npos);
    EXPECT_EQ(texto.find("producto\":"), std::string::npos);
}

TEST(ArchivoProyecto, NumbersReadAsTheSameDigitsTypedInABox) {
    // Shortest text, and back to the same single-precision value.
    EXPECT_EQ(TextoNumero(3.3f), "3.3");
    EXPECT_EQ(TextoNumero(72.0f), "72");
    EXPECT_EQ(TextoNumero(-0.0f), "0");
    EXPECT_EQ(TextoNumero(0.1f + 0.2f), "0.3");
    std::mt19937 azar(7);
    std::uniform_real_distribution<float> x(0.0f, 1000.0f);
    for (int i = 0; i < 2000; ++i) {
        const float v = x(azar);
        EXPECT_EQ(NumeroDeTexto(TextoNumero(v)), v);
    }
    // A file's digits give what the same digits typed give, also where a double on the way would round
    // differently: 1 + 2^-24 + a little lies just above the midpoint between 1 and the next float; as a
    // double it is the midpoint itself, which would round down to 1.
    const std::string largo = "1.00000005960464477539062500001";
    std::string tecleado = largo;
    tecleado[1] = ',';
    const float esperado = 1.0f + 0x1p-23f;
    ASSERT_EQ(LeeDecimal(tecleado), esperado);
    for (const std::string& texto : {largo, std::string("6.55"), std::string("0.1"), std::string("3.3")}) {
        std::string coma = texto;
        coma[coma.find('.')] = ',';
        std::string archivo = EscribeProyecto(Proyecto{});
        archivo.replace(archivo.find("\"ancho\": 0"), 10, "\"ancho\": " + texto);
        const ProyectoLeido leido = LeeProyecto(archivo, "n.kaihr", Datos());
        ASSERT_TRUE(leido.Correcto()) << leido.error;
        EXPECT_EQ(leido.proyecto->Recinto.Ancho, *LeeDecimal(coma)) << texto;
    }
}

// A complete small project in the documented shape, for the edits of the bad-file table.
const char* const kBueno = R"({
  "formato": "kai-hr-proyecto",
  "version": 1,
  "datos": {"proyecto": "P", "recinto": "Aula 1", "emplazamiento": "", "promotor": "", "autor": "", "fecha": ""},
  "recinto": {
    "tipo": 2,
    "ancho": 8, "largo": 9, "alto": 3,
    "metodo": "general",
    "coeficienteSeguridad": 1,
    "techo": [{"material": "Enlucido de yeso liso bajo forjado", "superficie": 72, "cubrible": true}],
    "paredes": [{"material": "Mío", "superficie": 102, "alfa": [0.1, 0.1, 0.1, 0.1, 0.1, 0.1]}],
    "suelo": [{"material": "Mío", "superficie": 39.62, "alfa": [0.1, 0.1, 0.1, 0.1, 0.1, 0.1]}],
    "butacas": {"material": "Butaca muy tapizada, vacía", "filas": 4, "columnas": 6, "largo": 50, "ancho": 60, "pasillo": 100, "disposicion": 2}
  },
  "producto": {"nombre": "Veltor® KAI Punto 6/18"}
})";

std::string Cambia(std::string texto, const std::string& de, const std::string& a) {
    const auto pos = texto.find(de);
    EXPECT_NE(pos, std::string::npos) << de;
    if (pos != std::string::npos)
        texto.replace(pos, de.size(), a);
    return texto;
}

TEST(ArchivoProyecto, AGoodFileOpensWithItsSeatsAndMaterialsFromTheDataFiles) {
    const ProyectoLeido leido = LeeProyecto(kBueno, "aula.kaihr", Datos());
    ASSERT_TRUE(leido.Correcto()) << leido.error;
    const Recinto& r = leido.proyecto->Recinto;
    EXPECT_EQ(leido.proyecto->Datos.Recinto, "Aula 1");
    EXPECT_EQ(r.NombreTipo, "Aula vacía incluyendo el total de butacas");
    // Against a wall: depth (100 + 50) × 3 + 50 + 50 = 550 cm, width 60 × 6 + 100 = 460 cm: 25,3 m².
    ASSERT_TRUE(r.HayButacas);
    EXPECT_EQ(r.Suelo[0].Superficie, 25.3f);
    EXPECT_EQ(r.Suelo[0].Nombre, "Butaca muy tapizada, vacía");
    EXPECT_EQ(r.Suelo[0].Alpha500, 0.81f);
    EXPECT_EQ(r.NumeroButacas, 24);
    EXPECT_EQ(r.Suelo[1].Superficie, 39.62f);
    EXPECT_EQ(r.Techo[0].Alpha4000, 0.05f); // from Datos/Techo.dat
    EXPECT_EQ(r.Techo[0].AlphaMedio, (0.03f + 0.02f + 0.04f) / 3.0f);
    EXPECT_EQ(r.Paredes[0].Nombre, "Mío");
    EXPECT_EQ(r.ProductoElegido, "Veltor® KAI Punto 6/18");
    EXPECT_TRUE(r.Techo[1].Cubrible); // a free ceiling slot stays marked, as in a fresh room
    EXPECT_EQ(r.TiempoInicial, 0.0f); // nothing computed is read
}

// The example of the format's documentation is a project that opens as it is, with today's data.
TEST(ArchivoProyecto, TheDocumentedExampleOpens) {
    std::ifstream f(std::string(KAI_RUTA_FUENTES) + "docs/formato-proyecto.md", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string pagina = s.str();
    const auto inicio = pagina.find("```json\n");
    ASSERT_NE(inicio, std::string::npos);
    const auto fin = pagina.find("```", inicio + 8);
    const ProyectoLeido leido =
        LeeProyecto(pagina.substr(inicio + 8, fin - inicio - 8), "ejemplo.kaihr", Datos());
    ASSERT_TRUE(leido.Correcto()) << leido.error;
    EXPECT_TRUE(leido.materialesCambiados.empty());
    EXPECT_TRUE(DefinicionCompleta(leido.proyecto->Recinto));
    EXPECT_EQ(leido.proyecto->Recinto.Suelo[0].Superficie, 70.0f);
}

TEST(ArchivoProyecto, ChangedCoefficientsAreNamedOnce) {
    std::string texto = Cambia(kBueno, R"("cubrible": true})",
                               R"("cubrible": true, "alfa": [0.5, 0.02, 0.02, 0.03, 0.04, 0.05]})");
    texto =
        Cambia(texto, R"("superficie": 72, "cubrible": true)",
               R"("superficie": 36, "cubrible": true, "alfa": [0.5, 0.02, 0.02, 0.03, 0.04, 0.05]}, )"
               R"({"material": "Enlucido de yeso liso bajo forjado", "superficie": 36, "cubrible": false)");
    const ProyectoLeido leido = LeeProyecto(texto, "aula.kaihr", Datos());
    ASSERT_TRUE(leido.Correcto()) << leido.error;
    EXPECT_EQ(leido.materialesCambiados, std::vector<std::string>{"Enlucido de yeso liso bajo forjado"});
    EXPECT_EQ(leido.proyecto->Recinto.Techo[0].Alpha125, 0.5f); // the file's, as justified
    EXPECT_EQ(
        AvisoMaterialesCambiados(leido.materialesCambiados),
        "Los coeficientes de absorción del material «Enlucido de yeso liso bajo forjado» han cambiado en los "
        "datos del programa desde que se guardó el proyecto. Se usan los del proyecto, que son los que se "
        "justificaron.");
    // A material the data files no longer list opens with the file's coefficients, silently.
    MaterialesDatos sinTecho = Datos();
    sinTecho.techo.clear();
    const ProyectoLeido sinDatos = LeeProyecto(texto, "aula.kaihr", sinTecho);
    EXPECT_TRUE(sinDatos.Correcto()) << sinDatos.error;
    EXPECT_TRUE(sinDatos.materialesCambiados.empty());
}

TEST(ArchivoProyecto, BadFilesNameTheFileAndTheField) {
    const std::string p = "No se puede abrir «aula.kaihr»: ";
    const std::string k = kBueno;
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"", p + "no es un proyecto de KAI HR (no es un texto JSON válido; el error está en la línea 1, "
                 "columna 1)."},
        {"{\"formato\": \"kai-hr-proyecto\",\n  \"version\": 1,,}",
         p + "no es un proyecto de KAI HR (no es un texto JSON válido; el error está en la línea 2, columna "
             "16)."},
        {"[1, 2]", p + "no es un proyecto de KAI HR (el campo «formato» no es \"kai-hr-proyecto\")."},
        {Cambia(k, "kai-hr-proyecto", "otra-cosa"),
         p + "no es un proyecto de KAI HR (el campo «formato» no es \"kai-hr-proyecto\")."},
        {Cambia(k, "\"version\": 1", "\"version\": 2"),
         p + "se guardó con una versión más reciente de KAI HR (formato de proyecto 2; este programa lee "
             "hasta el "
             "1). Actualice el programa para abrirlo."},
        {Cambia(k, "\"version\": 1", "\"version\": \"1\""), p + "el campo «version» debe ser un número."},
        {Cambia(k, "\"version\": 1,", ""), p + "el campo «version» falta."},
        {Cambia(k, "\"tipo\": 2", "\"tipo\": 8"),
         p + "el campo «recinto.tipo» debe ser un número entero entre 1 y 7."},
        {Cambia(k, "\"ancho\": 8, ", ""), p + "el campo «recinto.ancho» falta."},
        {Cambia(k, "\"ancho\": 8", "\"ancho\": -8"),
         p + "el campo «recinto.ancho» debe ser un número entre 0 y 1000."},
        {Cambia(k, "\"ancho\": 8", "\"ancho\": 1000.5"),
         p + "el campo «recinto.ancho» debe ser un número entre 0 y 1000."},
        {Cambia(k, "\"alto\": 3", "\"alto\": 30"), p + "el campo «recinto.alto» da un volumen del recinto de "
                                                       "2160 m³, más de los 350 m³ que admite este "
                                                       "tipo de recinto."},
        {Cambia(k, "\"general\"", "\"exacto\""),
         p + "el campo «recinto.metodo» debe ser \"general\" o \"simplificado\"."},
        {Cambia(k, "\"coeficienteSeguridad\": 1", "\"coeficienteSeguridad\": 0.5"),
         p + "el campo «recinto.coeficienteSeguridad» debe ser un número entre 1 y 2."},
        {Cambia(k, "\"coeficienteSeguridad\": 1", "\"coeficienteSeguridad\": 2.5"),
         p + "el campo «recinto.coeficienteSeguridad» debe ser un número entre 1 y 2."},
        {Cambia(k, "\"superficie\": 102", "\"superficie\": 110"),
         p + "el campo «recinto.paredes» suma 110 m² de revestimientos, más que la superficie de las paredes "
             "(102 m²)."},
        {Cambia(k, "\"superficie\": 39.62", "\"superficie\": 50"),
         p + "el campo «recinto.suelo» suma 75,3 m² de revestimientos, más que la superficie del suelo (72 "
             "m²)."},
        {Cambia(k, "\"superficie\": 72, \"cubrible\": true", "\"superficie\": 72"),
         p + "el campo «recinto.techo[0].cubrible» falta."},
        {Cambia(k, "\"superficie\": 102, ", "\"superficie\": \"102\", "),
         p + "el campo «recinto.paredes[0].superficie» debe ser un número."},
        {Cambia(k, "[0.1, 0.1, 0.1, 0.1, 0.1, 0.1]}],\n    \"suelo", "[0.1, 0.1]}],\n    \"suelo"),
         p + "el campo «recinto.paredes[0].alfa» debe tener seis coeficientes (125, 250, 500, 1000, 2000 y "
             "4000 "
             "Hz)."},
        {Cambia(k, "[0.1, 0.1, 0.1, 0.1, 0.1, 0.1]}],\n    \"suelo",
                "[0.1, 0.1, 0.1, 0.1, 0.1, 7]}],\n    \"suelo"),
         p + "el campo «recinto.paredes[0].alfa[5]» debe ser un número entre 0 y 2."},
        {Cambia(k, "\"material\": \"Mío\", \"superficie\": 102, \"alfa\": [0.1, 0.1, 0.1, 0.1, 0.1, 0.1]",
                "\"material\": \"Mío\", \"superficie\": 102"),
         p + "el campo «recinto.paredes[0].alfa» falta, y el material no está en Datos/Paredes.dat para "
             "tomar de "
             "allí sus coeficientes."},
        {Cambia(k, "\"disposicion\": 2", "\"disposicion\": 4"),
         p + "el campo «recinto.butacas.disposicion» debe ser un número entero entre 1 y 3."},
        {Cambia(k, "\"filas\": 4", "\"filas\": 4.5"),
         p + "el campo «recinto.butacas.filas» debe ser un número entero entre 1 y 32767."},
        {Cambia(k, "\"filas\": 4", "\"filas\": 40"),
         p + "el campo «recinto.butacas» ocupa 273,7 m² de suelo, más que el suelo del recinto (72 m²)."},
        {Cambia(k, "\"nombre\": \"Veltor® KAI Punto 6/18\"", "\"nombre\": 3"),
         p + "el campo «producto.nombre» debe ser un texto entre comillas."},
        {Cambia(k, "\"suelo\": [",
                "\"suelo\": [" +
                    std::string(R"({"material": "Mío", "superficie": 1, "alfa": [0,0,0,0,0,0]},)") +
                    std::string(R"({"material": "Mío", "superficie": 1, "alfa": [0,0,0,0,0,0]},)") +
                    std::string(R"({"material": "Mío", "superficie": 1, "alfa": [0,0,0,0,0,0]},)") +
                    std::string(R"({"material": "Mío", "superficie": 1, "alfa": [0,0,0,0,0,0]},)") +
                    std::string(R"({"material": "Mío", "superficie": 1, "alfa": [0,0,0,0,0,0]},)") +
                    std::string(R"({"material": "Mío", "superficie": 1, "alfa": [0,0,0,0,0,0]},)")),
         p + "el campo «recinto.suelo» tiene 7 revestimientos y caben como mucho 6 además de las butacas."},
        {Cambia(k, "\"autor\": \"\"", "\"autor\": []"),
         p + "el campo «datos.autor» debe ser un texto entre comillas."},
        {std::string(kBueno).substr(0, 200), ""}, // cut short: the JSON message, checked below
    };
    for (const auto& [texto, mensaje] : casos) {
        const ProyectoLeido leido = LeeProyecto(texto, "aula.kaihr", Datos());
        EXPECT_FALSE(leido.Correcto()) << texto;
        if (mensaje.empty())
            EXPECT_EQ(leido.error.rfind(p + "no es un proyecto de KAI HR (no es un texto JSON válido", 0), 0U)
                << leido.error;
        else
            EXPECT_EQ(leido.error, mensaje);
    }
    // A file that cannot be read, or far too large to be a project.
    EXPECT_EQ(LeeArchivoProyecto("/no/existe/aula.kaihr", Datos()).error,
              "No se puede abrir «aula.kaihr»: el archivo no existe o no se puede leer.");
}

// The reader never crashes and never lets a bad file through without a message, whatever the bytes.
TEST(ArchivoProyecto, FuzzedFilesNeverCrashTheReader) {
    std::mt19937 azar(2024);
    const std::string base = EscribeProyecto(ProyectoAlAzar(5));
    const std::string piezas[] = {"{",       "}",           "[",         "]",     ",",  ":",    "\"",
                                  "null",    "true",        "-",         "1e999", "0",  "\xC3", "\xFF",
                                  "\\u0000", "\"recinto\"", "\"techo\"", "1.5",   "[]", "{}"};
    std::uniform_int_distribution<int> operacion(0, 3);
    int abiertos = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string t = base;
        const int cambios = 1 + static_cast<int>(azar() % 4);
        for (int c = 0; c < cambios && !t.empty(); ++c) {
            const std::size_t pos = azar() % t.size();
            switch (operacion(azar)) {
            case 0:
                t[pos] = static_cast<char>(azar() % 256);
                break;
            case 1:
                t.erase(pos, 1 + azar() % 20);
                break;
            case 2:
                t.insert(pos, piezas[azar() % std::size(piezas)]);
                break;
            default:
                t.resize(pos);
                break;
            }
        }
        const ProyectoLeido leido = LeeProyecto(t, "ruido.kaihr", Datos());
        if (leido.Correcto()) {
            ++abiertos;
            // What opens is a project the program can write and read again.
            EXPECT_TRUE(LeeProyecto(EscribeProyecto(*leido.proyecto), "r.kaihr", Datos()).Correcto());
        } else {
            EXPECT_EQ(leido.error.rfind("No se puede abrir «ruido.kaihr»: ", 0), 0U) << leido.error;
        }
    }
    EXPECT_GT(abiertos, 0);
    // Nesting far deeper than any project.
    const std::string hondo = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_FALSE(LeeProyecto(hondo, "hondo.kaihr", Datos()).Correcto());
}

class GuardadoAtomico : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("kai-guardado-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(carpeta_);
    }
    void TearDown() override { std::filesystem::remove_all(carpeta_); }

    static std::string Lee(const std::filesystem::path& ruta) {
        std::ifstream f(ruta, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    std::filesystem::path carpeta_;
};

TEST_F(GuardadoAtomico, ReplacesTheFileWhole) {
    const auto ruta = carpeta_ / "aula.kaihr";
    EXPECT_EQ(GuardaTextoAtomico(ruta.string(), "primero"), std::nullopt);
    EXPECT_EQ(GuardaTextoAtomico(ruta.string(), "segundo"), std::nullopt);
    EXPECT_EQ(Lee(ruta), "segundo");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta_), {}), 1);
    EXPECT_TRUE(GuardaTextoAtomico((carpeta_ / "no-existe" / "x.kaihr").string(), "x").has_value());
}

#if defined(__unix__)
TEST_F(GuardadoAtomico, AFullDiskLeavesTheOldFileInPlace) {
    const auto ruta = carpeta_ / "aula.kaihr";
    const std::string bueno = EscribeProyecto(ProyectoAlAzar(3));
    ASSERT_EQ(GuardaTextoAtomico(ruta.string(), bueno), std::nullopt);
    // The file size limit makes every write past 100 bytes fail as a full disk does.
    const auto anterior = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
    rlimit pequeno = limite;
    pequeno.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &pequeno), 0);
    const auto error = GuardaTextoAtomico(ruta.string(), EscribeProyecto(ProyectoAlAzar(4)));
    setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, anterior);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error,
              "No se ha podido guardar «aula.kaihr» (¿disco lleno, o una carpeta en la que no se puede "
              "escribir?). El archivo que hubiera antes sigue como estaba.");
    EXPECT_EQ(Lee(ruta), bueno);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta_), {}), 1); // no temporary left
}
#endif

DatosProyecto Datos2(std::string proyecto, std::string recinto) {
    DatosProyecto d;
    d.Proyecto = std::move(proyecto);
    d.Recinto = std::move(recinto);
    return d;
}

TEST(NombreArchivoProyecto, SafeOnEveryFileSystem) {
    EXPECT_EQ(NombreArchivoProyecto(Datos2("Colegio Los Pinos", "Aula 2.3"), "Proyecto"),
              "Colegio Los Pinos - Aula 2.3");
    EXPECT_EQ(NombreArchivoProyecto(Datos2("Obra: C/ Mayor 1", "Sala \"A\"?"), "Proyecto"),
              "Obra C Mayor 1 - Sala A");
    EXPECT_EQ(NombreArchivoProyecto(Datos2("", " Aula\t1. "), "Proyecto"), "Aula 1");
    EXPECT_EQ(NombreArchivoProyecto(Datos2("...", "  "), "Proyecto"), "Proyecto");
    EXPECT_EQ(NombreSeguro(std::string(60, 'a') + std::string(40, 'n') + "ñññ"),
              std::string(60, 'a') + std::string(40, 'n') + "ñññ");
    const std::string largo = NombreSeguro(std::string(119, 'a') + "ñ");
    EXPECT_EQ(largo, std::string(119, 'a')); // never half of a character
}

} // namespace
} // namespace kai
