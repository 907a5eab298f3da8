// Filling and writing a report document: the general-method template with a product, every bookmark of
// the summary page and the data sheet written (the heaviest of the four), the picture inserted, saved.
// Argument 0: a 1 × 1 PNG; 1: a product's characteristics sheet as the report prints it.
#include "report/word/InformeWord.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

void BM_EscribeInformeGeneral(benchmark::State& estado) {
    kai::DatosInformeWord datos;
    datos.cumple = false;
    datos.metodoGeneral = true;
    for (int n = 1; n <= 167; ++n) {
        if (n != 125)
            datos.textos.emplace_back(n, "Texto del marcador " + std::to_string(n) + " & <prueba>");
    }
    const auto carpeta = std::filesystem::temp_directory_path() / "kai_word_bench";
    std::filesystem::create_directories(carpeta);
    // A picture for the characteristics page.
    const std::string imagen = (carpeta / "imagen.png").string();
    {
        // 1 × 1 PNG.
        static const unsigned char png[] = {
            0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
            0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
            0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
            0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99,
            0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
        std::FILE* f = std::fopen(imagen.c_str(), "wb");
        std::fwrite(png, 1, sizeof png, f);
        std::fclose(f);
    }
    // Argument 1: the characteristics sheet of a catalogue product (a 75 kB GIF) in place of the 1 × 1 PNG.
    datos.rutaImagen =
        estado.range(0) == 1 ? std::string(KAI_RUTA_SALIDA) + "/Catalogo/3/Caracteristicas3.gif" : imagen;
    const std::string destino = (carpeta / "Informe.docx").string();
    for (auto _ : estado) {
        const kai::ResultadoInforme r = kai::EscribeInforme(KAI_RUTA_SALIDA, datos, destino);
        if (!r.correcto)
            estado.SkipWithError(r.error.c_str());
    }
    std::filesystem::remove_all(carpeta);
}
BENCHMARK(BM_EscribeInformeGeneral)->ArgName("hoja")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
