#pragma once

// Reads a written .docx back without the writer under test: every part of the package (libzip), each XML
// part parsed (pugixml), and the package's own consistency checked.

#include <pugixml.hpp>
#include <zip.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kai::prueba {

struct Paquete {
    bool abierto = false;
    std::map<std::string, std::string> partes;
    std::map<std::string, zip_uint16_t> compresion; // ZIP_CM_STORE, ZIP_CM_DEFLATE... of each part
};

inline Paquete LeePaquete(const std::string& ruta) {
    Paquete p;
    int codigo = 0;
    zip_t* zip = zip_open(ruta.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo);
    if (!zip)
        return p;
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t info;
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &info) != 0) {
            zip_discard(zip);
            return p;
        }
        std::string contenido(static_cast<std::size_t>(info.size), '\0');
        zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        const zip_int64_t leidos = f ? zip_fread(f, contenido.data(), contenido.size()) : -1;
        if (f)
            zip_fclose(f);
        if (leidos != static_cast<zip_int64_t>(contenido.size())) {
            zip_discard(zip);
            return p;
        }
        if (info.valid & ZIP_STAT_COMP_METHOD)
            p.compresion[info.name] = info.comp_method;
        p.partes[info.name] = std::move(contenido);
    }
    zip_discard(zip);
    p.abierto = true;
    return p;
}

// The faults of the package, one line each; empty when it is sound: every XML part parses, every part
// has a content type, every relationship of the main document points at an existing part, every picture
// reference names a relationship.
inline std::vector<std::string> FallosPaquete(const Paquete& p) {
    std::vector<std::string> fallos;
    if (!p.abierto)
        return {"el archivo no se abre como zip"};
    std::map<std::string, pugi::xml_document> xml;
    for (const auto& [nombre, contenido] : p.partes) {
        const bool esXml = nombre.ends_with(".xml") || nombre.ends_with(".rels");
        if (esXml && !xml[nombre].load_buffer(contenido.data(), contenido.size()))
            fallos.push_back("no se analiza " + nombre);
    }
    if (!p.partes.count("[Content_Types].xml") || !p.partes.count("word/document.xml") ||
        !p.partes.count("word/_rels/document.xml.rels") || !p.partes.count("_rels/.rels"))
        return {"faltan partes obligatorias"};
    std::set<std::string> extensiones, sobrescritas;
    for (pugi::xml_node d : xml["[Content_Types].xml"].document_element().children("Default"))
        extensiones.insert(d.attribute("Extension").value());
    for (pugi::xml_node o : xml["[Content_Types].xml"].document_element().children("Override"))
        sobrescritas.insert(std::string(o.attribute("PartName").value()).substr(1));
    for (const auto& [nombre, contenido] : p.partes) {
        if (nombre == "[Content_Types].xml")
            continue;
        const std::string ext = nombre.substr(nombre.rfind('.') + 1);
        if (!extensiones.count(ext) && !sobrescritas.count(nombre))
            fallos.push_back("sin tipo de contenido: " + nombre);
    }
    for (const std::string& o : sobrescritas) {
        if (!p.partes.count(o))
            fallos.push_back("tipo de una parte que no existe: " + o);
    }
    std::set<std::string> ids;
    for (pugi::xml_node r : xml["word/_rels/document.xml.rels"].document_element().children("Relationship")) {
        ids.insert(r.attribute("Id").value());
        if (std::string(r.attribute("TargetMode").value()) == "External")
            continue;
        const std::string destino = "word/" + std::string(r.attribute("Target").value());
        if (!p.partes.count(destino))
            fallos.push_back("relación sin parte: " + destino);
    }
    for (pugi::xpath_node b : xml["word/document.xml"].select_nodes("//a:blip")) {
        if (!ids.count(b.node().attribute("r:embed").value()))
            fallos.push_back(std::string("imagen sin relación: ") + b.node().attribute("r:embed").value());
    }
    return fallos;
}

// The numbers of the bookmarks "MarcadorNNN" in the order they stand in the document.
inline std::vector<int> OrdenEnDocumento(const Paquete& p) {
    pugi::xml_document doc;
    const std::string& x = p.partes.at("word/document.xml");
    doc.load_buffer(x.data(), x.size());
    std::vector<int> orden;
    for (pugi::xpath_node b : doc.select_nodes("//w:bookmarkStart")) {
        const std::string nombre = b.node().attribute("w:name").value();
        // The numbered bookmarks; the named ones of the identification stand outside the numbering.
        if (nombre.rfind("Marcador", 0) == 0 && nombre.size() > 8 &&
            std::isdigit(static_cast<unsigned char>(nombre[8])))
            orden.push_back(std::stoi(nombre.substr(8)));
    }
    return orden;
}

inline void EscribeArchivo(const std::filesystem::path& ruta, const std::string& contenido) {
    std::ofstream f(ruta, std::ios::binary);
    f << contenido;
}

inline std::string LeeArchivo(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A GIF of w × h pixels, made by ImageMagick in the tests' folder: a picture the report inserts.
inline bool CreaGif(const std::filesystem::path& ruta, int w, int h) {
    const std::string orden = "convert -size " + std::to_string(w) + "x" + std::to_string(h) +
                              " xc:#E8EEF6 -fill '#1F3A68' -draw 'rectangle 10,10 " + std::to_string(w - 10) +
                              "," + std::to_string(h / 3) + "' '" + ruta.string() + "' 2>/dev/null";
    return std::system(orden.c_str()) == 0 && std::filesystem::exists(ruta);
}

} // namespace kai::prueba
