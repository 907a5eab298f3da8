// The written reports as LibreOffice reads them: each is converted to PDF (LibreOffice without a window,
// with a profile of its own) and the PDF's text is checked with pdftotext. The PDFs stay in
// <build>/tests/informes_pdf/ to be looked at.
#include "PaqueteDocx.h"

#include "ProgramasPrueba.h"
#include "report/AnexoBandas.h"
#include "report/PaginasInforme.h"
#include "report/word/InformeWord.h"
#include "screens/report/ProyectoReal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace kai {
namespace {

const fs::path kSalida = fs::path(KAI_RUTA_SALIDA).parent_path().parent_path() / "tests" / "informes_pdf";

// The PDF's text with every run of white space made one space; empty when the conversion failed.
std::string TextoPdf(const fs::path& docx) {
    const fs::path perfil = kSalida / ("perfil_" + docx.stem().string());
    const int r = prueba::EjecutaPrograma({"soffice", "--headless", "--norestore",
                                           "-env:UserInstallation=file://" + perfil.string(), "--convert-to",
                                           "pdf", "--outdir", kSalida.string(), docx.string()});
    fs::remove_all(perfil);
    const fs::path pdf = kSalida / (docx.stem().string() + ".pdf");
    if (r != 0 || !fs::exists(pdf))
        return {};
    std::string texto;
    prueba::EjecutaPrograma({"pdftotext", "-enc", "UTF-8", pdf.string(), "-"}, &texto);
    return std::regex_replace(texto, std::regex("\\s+"), " ");
}

struct Caso {
    const char* nombre;
    bool cumple, general;
    int marcadores, imagen;
};

class InformePdf : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        if (prueba::BuscaPrograma("soffice").empty() || prueba::BuscaPrograma("pdftotext").empty())
            GTEST_SKIP() << "LibreOffice o pdftotext no están instalados";
        fs::create_directories(kSalida);
    }
};

TEST_P(InformePdf, EveryBookmarkTextAndTheFormsHeadingsAreInThePdf) {
    const Caso& c = GetParam();
    DatosInformeWord datos;
    datos.cumple = c.cumple;
    datos.metodoGeneral = c.general;
    for (int n = 1; n <= c.marcadores; ++n) {
        const bool libre = c.cumple && (n >= 12 && n <= 15); // no such places without a product
        if (n != c.imagen && !libre && !(c.cumple && n == 125))
            datos.textos.emplace_back(n, "M" + std::to_string(n) + "x");
    }
    datos.textos.emplace_back(5, "Aula & <sala> \"norte\"");
    const fs::path gif = kSalida / (std::string(c.nombre) + "_caracteristicas.gif");
    ASSERT_TRUE(prueba::CreaGif(gif, 600, 800));
    datos.rutaImagen = gif.string();
    const fs::path docx = kSalida / (std::string(c.nombre) + "_marcadores.docx");
    const ResultadoInforme r = EscribeInforme(KAI_RUTA_SALIDA, datos, docx.string());
    ASSERT_TRUE(r.correcto) << r.error;

    const std::string texto = TextoPdf(docx);
    ASSERT_FALSE(texto.empty()) << "LibreOffice no ha convertido " << docx;
    for (const auto& [n, t] : datos.textos) {
        if (t == "M5x")
            continue;
        EXPECT_NE(texto.find(t), std::string::npos) << "falta el marcador " << n << ": " << t;
    }
    EXPECT_EQ(texto.find("M5x"), std::string::npos); // written twice: the second text replaced the first
    for (const char* fijo :
         {"INFORME DEL ACONDICIONAMIENTO ACÚSTICO DEL RECINTO CONFORME A LAS EXIGENCIAS DEL DB-HR DEL CTE",
          "DESCRIPCIÓN DEL RECINTO", "Revestimientos iniciales del techo",
          "MONTEVAR, S.A. no se responsabiliza del uso incorrecto o erróneo que pueda hacerse de la citada "
          "herramienta."}) {
        EXPECT_NE(texto.find(fijo), std::string::npos) << fijo;
    }
    const bool hayC = texto.find("C) SITUACIÓN FINAL DEL RECINTO CON APLICACIÓN DEL PRODUCTO VELTOR® KAI") !=
                      std::string::npos;
    EXPECT_EQ(hayC, !c.cumple);
    EXPECT_EQ(texto.find("CARACTERÍSTICAS TÉCNICAS DEL PRODUCTO") != std::string::npos, !c.cumple);
    EXPECT_NE(texto.find(c.general ? "FICHA JUSTIFICATIVA DEL MÉTODO GENERAL"
                                   : "FICHA JUSTIFICATIVA DEL MÉTODO SIMPLIFICADO"),
              std::string::npos);
}

// A classroom treated with a product under the general method, with the texts the report writes: long
// coverings lists wrap inside their cells and every line reaches the PDF whole.
// The whole road of a real project: the report's text functions fill the template the project needs.
TEST_F(InformePdf, RealProjectsFillTheirTemplateWithTheReportTexts) {
    for (const bool tratar : {true, false}) {
        const EstadoPrograma estado = prueba::ProyectoReal(KAI_RUTA_SALIDA, tratar);
        DatosInformeWord datos = DatosInforme(estado);
        EXPECT_EQ(datos.cumple, !tratar);
        EXPECT_EQ(datos.rutaImagen.empty(), !tratar);
        ASSERT_TRUE(datos.anexo);
        datos.anexo->rutaImagen =
            KAI_RUTA_SALIDA "Imagenes/Icono256.png"; // the chart is drawn by the screens
        const fs::path docx = kSalida / (tratar ? "ProyectoTratado.docx" : "ProyectoSinActuacion.docx");
        const ResultadoInforme r = EscribeInforme(KAI_RUTA_SALIDA, datos, docx.string());
        ASSERT_TRUE(r.correcto) << r.error;
        EXPECT_EQ(prueba::FallosPaquete(prueba::LeePaquete(docx.string())), std::vector<std::string>{});
        const std::string texto = TextoPdf(docx);
        ASSERT_FALSE(texto.empty());
        for (const auto& m : MarcadoresResumen(estado))
            EXPECT_NE(texto.find(std::regex_replace(m.texto, std::regex("\\s+"), " ")), std::string::npos)
                << "marcador " << m.numero << ": " << m.texto;
        // The annex comes last, after the justification form, with its table row by row.
        const auto anexo = texto.rfind(kTituloAnexoBandas);
        ASSERT_NE(anexo, std::string::npos);
        const auto ficha = texto.rfind("FICHA JUSTIFICATIVA");
        ASSERT_NE(ficha, std::string::npos);
        EXPECT_GT(anexo, ficha);
        for (const auto& fila : datos.anexo->tabla) {
            std::string linea;
            for (const auto& celda : fila)
                linea += (linea.empty() ? "" : " ") + celda;
            EXPECT_NE(texto.find(linea, anexo), std::string::npos) << linea;
        }
        EXPECT_EQ(datos.anexo->tabla.front().size(), tratar ? 3u : 2u);
    }
}

TEST_F(InformePdf, RealisticGeneralReportReadsAsWritten) {
    DatosInformeWord datos;
    datos.cumple = false;
    datos.metodoGeneral = true;
    datos.textos = {
        {1, "6,5"},
        {2, "8"},
        {3, "3,5"},
        {4, "182"},
        {5, "Aula vacía (sin ocupación ni mobiliario)"},
        {6, "Método general."},
        {7, "El tiempo de reverberación del recinto debe de ser menor de 0,7 segundos."},
        {8, "Tiempo de reverberación inicial en el recinto: 1,27 segundos."},
        {9, "52 metros cuadrados de Escayola / enlucido de yeso liso bajo forjado."},
        {10, "52 metros cuadrados de Terrazo."},
        {11,
         "93,5 metros cuadrados de Enlucido de yeso liso sobre ladrillo; 6,2 metros cuadrados de Vidrio de "
         "ventana; 3,8 metros cuadrados de Puerta de madera maciza."},
        {12, "Tiempo de reverberación en el recinto final: 0,63 segundos."},
        {13, "48,6 metros cuadrados de VELTOR® KAI Perforado 8/18 R; 3,4 metros cuadrados de placa Veltor(r) "
             "tipo N."},
        {14, "52 metros cuadrados de Terrazo."},
        {15,
         "93,5 metros cuadrados de Enlucido de yeso liso sobre ladrillo; 6,2 metros cuadrados de Vidrio de "
         "ventana; 3,8 metros cuadrados de Puerta de madera maciza."},
        {16, "Aula vacía (sin ocupación ni mobiliario)"},
        {17, "182"},
        {18, "Terrazo"},
        {19, "52"},
        {20, "0,02"},
        {21, "0,02"},
        {22, "0,02"},
        {23, "0,02"},
        {24, "1,04"},
        {39, "VELTOR® KAI Perforado 8/18 R"},
        {40, "48,6"},
        {41, "0,72"},
        {42, "0,81"},
        {43, "0,69"},
        {44, "0,74"},
        {45, "35,96"},
        {46, "Placa de Veltor(r) tipo N ⁽²⁾"},
        {47, "3,4"},
        {48, "0"},
        {49, "0"},
        {50, "0"},
        {51, "0"},
        {52, "0"},
        {60, "Enlucido de yeso liso sobre ladrillo"},
        {61, "93,5"},
        {62, "0,02"},
        {63, "0,03"},
        {64, "0,04"},
        {65, "0,03"},
        {66, "2,81"},
        {67, "Vidrio de ventana"},
        {68, "6,2"},
        {69, "0,18"},
        {70, "0,12"},
        {71, "0,07"},
        {72, "0,123"},
        {73, "0,76"},
        {74, "Puerta de madera maciza"},
        {75, "3,8"},
        {76, "0,1"},
        {77, "0,08"},
        {78, "0,08"},
        {79, "0,087"},
        {80, "0,33"},
        {168, "40,9"},
        {169, "1"},
        {119, "40,9"},
        {120, "0,63"},
        {170,
         "⁽²⁾ Placa lisa Veltor(r) tipo N: su absorción se desprecia (α = 0), del lado de la seguridad."},
        {123, "0,63"},
        {124, "0,7"},
    };
    const fs::path gif = kSalida / "ejemplo_caracteristicas.gif";
    ASSERT_TRUE(prueba::CreaGif(gif, 793, 1040));
    datos.rutaImagen = gif.string();
    const fs::path docx = kSalida / "EjemploMetodoGeneral.docx";
    const ResultadoInforme r = EscribeInforme(KAI_RUTA_SALIDA, datos, docx.string());
    ASSERT_TRUE(r.correcto) << r.error;
    const std::string texto = TextoPdf(docx);
    ASSERT_FALSE(texto.empty());
    for (const char* linea :
         {"Tiempo de reverberación inicial en el recinto: 1,27 segundos.",
          "48,6 metros cuadrados de VELTOR® KAI Perforado 8/18 R; 3,4 metros cuadrados de "
          "placa Veltor(r) tipo N.",
          "Enlucido de yeso liso sobre ladrillo"}) {
        EXPECT_NE(texto.find(linea), std::string::npos) << linea;
    }
}

INSTANTIATE_TEST_SUITE_P(CuatroPlantillas, InformePdf,
                         ::testing::Values(Caso{"PlantillaMetodoGeneral", false, true, 170, 125},
                                           Caso{"PlantillaMetodoSimplificado", false, false, 26, 26},
                                           Caso{"PlantillaMetodoGeneralNoActuacion", true, true, 170, 0},
                                           Caso{"PlantillaMetodoSimplificadoNoActuacion", true, false, 25,
                                                0}),
                         [](const auto& prueba) { return std::string(prueba.param.nombre); });

} // namespace
} // namespace kai
