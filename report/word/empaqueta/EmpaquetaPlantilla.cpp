// Packs the folder of one report template (the parts of a .docx) into the .docx file:
//
//     empaqueta_plantilla <folder> <file.docx>
//
// "[Content_Types].xml" goes first, as Office writes it; the other parts follow in name order with a fixed
// date, so the same sources always give the same file.
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool LeeArchivo(const fs::path& ruta, std::string& contenido) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f)
        return false;
    contenido.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Uso: empaqueta_plantilla <carpeta> <archivo.docx>\n";
        return 2;
    }
    const fs::path carpeta = argv[1];
    const fs::path salida = argv[2];

    std::vector<std::string> partes;
    std::error_code ec;
    for (const auto& entrada : fs::recursive_directory_iterator(carpeta, ec)) {
        if (entrada.is_regular_file())
            partes.push_back(fs::relative(entrada.path(), carpeta).generic_string());
    }
    if (ec || partes.empty()) {
        std::cerr << "No se puede leer la carpeta " << carpeta << "\n";
        return 1;
    }
    std::sort(partes.begin(), partes.end(), [](const std::string& a, const std::string& b) {
        const bool tiposA = a == "[Content_Types].xml";
        const bool tiposB = b == "[Content_Types].xml";
        if (tiposA != tiposB)
            return tiposA;
        return a < b;
    });

    fs::create_directories(salida.parent_path(), ec);
    const fs::path temporal = salida.string() + ".tmp";
    fs::remove(temporal, ec);
    int codigo = 0;
    zip_t* zip = zip_open(temporal.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, codigo);
        std::cerr << "No se puede crear " << temporal << ": " << zip_error_strerror(&error) << "\n";
        zip_error_fini(&error);
        return 1;
    }
    // libzip reads the buffers when the archive is closed: keep them alive until then.
    std::vector<std::string> contenidos(partes.size());
    for (std::size_t i = 0; i < partes.size(); ++i) {
        if (!LeeArchivo(carpeta / partes[i], contenidos[i])) {
            std::cerr << "No se puede leer " << partes[i] << "\n";
            zip_discard(zip);
            return 1;
        }
        zip_source_t* fuente = zip_source_buffer(zip, contenidos[i].data(), contenidos[i].size(), 0);
        const zip_int64_t indice =
            fuente ? zip_file_add(zip, partes[i].c_str(), fuente, ZIP_FL_ENC_UTF_8) : -1;
        if (indice < 0) {
            std::cerr << "No se puede añadir " << partes[i] << ": " << zip_strerror(zip) << "\n";
            zip_source_free(fuente);
            zip_discard(zip);
            return 1;
        }
        // 1 January 2020, 00:00 (DOS date and time): a fixed date keeps the output reproducible.
        zip_file_set_dostime(zip, static_cast<zip_uint64_t>(indice), 0, (40 << 9) | (1 << 5) | 1, 0);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE, 9);
    }
    if (zip_close(zip) != 0) {
        std::cerr << "No se puede escribir " << temporal << ": " << zip_strerror(zip) << "\n";
        zip_discard(zip);
        return 1;
    }
    fs::rename(temporal, salida, ec);
    if (ec) {
        std::cerr << "No se puede escribir " << salida << ": " << ec.message() << "\n";
        return 1;
    }
    return 0;
}
