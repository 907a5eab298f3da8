#include "report/word/DocumentoWord.h"

#include "report/word/TamanoImagen.h"

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>

namespace kai {

namespace {

constexpr const char* kNsPrincipal = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kNsRelaciones = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kNsDibujo = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* kNsGrafico = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* kNsImagen = "http://schemas.openxmlformats.org/drawingml/2006/picture";
constexpr const char* kTipoRelacionImagen =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

constexpr const char* kParteDocumento = "word/document.xml";
constexpr const char* kParteRelaciones = "word/_rels/document.xml.rels";
constexpr const char* kParteTipos = "[Content_Types].xml";

constexpr std::int64_t kEmuPorPixel = 9525; // 914400 EMU an inch, 96 pixels an inch
constexpr std::int64_t kEmuPorTwip = 635;

constexpr unsigned kOpcionesLectura =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

struct EscritorCadena : pugi::xml_writer {
    std::string texto;
    void write(const void* datos, size_t bytes) override {
        texto.append(static_cast<const char*>(datos), bytes);
    }
};

// zlib's own default level: libzip would otherwise deflate at 9, the slowest, for a hardly smaller file.
constexpr zip_uint32_t kNivelZlibPorDefecto = 6;

// PNG, JPEG and GIF pictures are compressed already: deflating them again costs time and saves nothing.
bool ImagenComprimida(const std::string& parte) {
    const auto punto = parte.rfind('.');
    if (punto == std::string::npos)
        return false;
    std::string extension = parte.substr(punto + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "png" || extension == "jpg" || extension == "jpeg" || extension == "gif";
}

bool FijaCompresion(zip_t* zip, zip_int64_t indice, const std::string& parte) {
    const auto i = static_cast<zip_uint64_t>(indice);
    if (ImagenComprimida(parte))
        return zip_set_file_compression(zip, i, ZIP_CM_STORE, 0) == 0;
    return zip_set_file_compression(zip, i, ZIP_CM_DEFLATE, kNivelZlibPorDefecto) == 0;
}

std::string Serializa(const pugi::xml_document& doc) {
    EscritorCadena escritor;
    doc.save(escritor, "", pugi::format_raw, pugi::encoding_utf8);
    return escritor.texto;
}

bool LeeEntrada(zip_t* zip, const char* nombre, std::string& contenido) {
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat(zip, nombre, 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE))
        return false;
    zip_file_t* f = zip_fopen(zip, nombre, 0);
    if (!f)
        return false;
    contenido.resize(static_cast<std::size_t>(info.size));
    const zip_int64_t leidos = contenido.empty() ? 0 : zip_fread(f, contenido.data(), contenido.size());
    zip_fclose(f);
    return leidos == static_cast<zip_int64_t>(contenido.size());
}

std::string Minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Appends code point `cp` to `s` in UTF-8.
void AnadeUtf8(std::string& s, std::uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string TextoValidoXml(std::string_view texto) {
    std::string salida;
    salida.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        const auto c = static_cast<unsigned char>(texto[i]);
        std::uint32_t cp = 0;
        std::size_t largo = 0;
        if (c < 0x80) {
            cp = c;
            largo = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            largo = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            largo = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            largo = 4;
        }
        bool valido = largo > 0 && i + largo <= texto.size();
        for (std::size_t k = 1; valido && k < largo; ++k) {
            const auto cc = static_cast<unsigned char>(texto[i + k]);
            valido = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not characters.
        static constexpr std::uint32_t kMinimo[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valido && (cp < kMinimo[largo] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            valido = false;
        if (!valido) {
            AnadeUtf8(salida, 0xFFFD);
            ++i;
            continue;
        }
        const bool prohibido = (cp < 0x20 && cp != '\n' && cp != '\t') || cp == 0xFFFE || cp == 0xFFFF;
        if (!prohibido)
            salida.append(texto.substr(i, largo));
        i += largo;
    }
    return salida;
}

struct DocumentoWord::Datos {
    std::string ruta;
    bool abierto = false;
    std::string error;
    int errorSistema = 0;

    pugi::xml_document documento;
    pugi::xml_document relaciones;
    pugi::xml_document tipos;
    std::string prefijoW;                   // "w:" or "" when the main namespace is the default one
    std::vector<pugi::xml_node> marcadores; // the bookmark collection, member 1 first
    std::set<std::string> entradas;         // the parts of the package

    struct Medio {
        std::string nombre;
        std::string contenido;
    };
    std::vector<Medio> mediosNuevos;
    bool relacionesCambiadas = false;
    bool tiposCambiados = false;

    std::string W(const char* nombre) const { return prefijoW + nombre; }

    // The prefix under which the root declares `uri`; when it does not, it declares it as `preferido`.
    std::string Prefijo(const char* uri, const char* preferido) {
        pugi::xml_node raiz = documento.document_element();
        for (pugi::xml_attribute a : raiz.attributes()) {
            const std::string nombre = a.name();
            if (std::string(a.value()) != uri)
                continue;
            if (nombre == "xmlns")
                return "";
            if (nombre.rfind("xmlns:", 0) == 0)
                return nombre.substr(6) + ":";
        }
        raiz.append_attribute((std::string("xmlns:") + preferido).c_str()) = uri;
        return std::string(preferido) + ":";
    }

    pugi::xml_node Inicio(int n) {
        if (!abierto) {
            error = "No hay ningún documento abierto.";
            return {};
        }
        if (n < 1 || n > static_cast<int>(marcadores.size())) {
            error = "El documento " + ruta + " no tiene el marcador " + std::to_string(n) + " (tiene " +
                    std::to_string(marcadores.size()) + ").";
            return {};
        }
        return marcadores[static_cast<std::size_t>(n - 1)];
    }

    // The end of the bookmark that starts at `inicio`, among the nodes that follow it in its paragraph.
    pugi::xml_node Fin(pugi::xml_node inicio) const {
        const std::string id = inicio.attribute(W("id").c_str()).value();
        for (pugi::xml_node x = inicio.next_sibling(); x; x = x.next_sibling()) {
            if (W("bookmarkEnd") == x.name() && id == x.attribute(W("id").c_str()).value())
                return x;
        }
        return {};
    }

    // The bookmark's start and end when both lie in the same paragraph, where a run can stand.
    bool Limites(int n, pugi::xml_node& inicio, pugi::xml_node& fin) {
        inicio = Inicio(n);
        if (!inicio)
            return false;
        fin = Fin(inicio);
        const std::string padre = inicio.parent().name();
        if (!fin || (padre != W("p") && padre != W("hyperlink"))) {
            error = "El marcador " + std::to_string(n) + " del documento " + ruta +
                    " no está dentro de un solo párrafo.";
            return false;
        }
        return true;
    }

    // Removes what the bookmark holds and returns the formatting to give the new contents.
    pugi::xml_node VaciaMarcador(pugi::xml_node inicio, pugi::xml_node fin) {
        pugi::xml_node formato;
        for (pugi::xml_node x = inicio.next_sibling(); x && x != fin; x = x.next_sibling()) {
            if (W("r") == x.name() && x.child(W("rPr").c_str())) {
                formato = x.child(W("rPr").c_str());
                break;
            }
        }
        if (!formato)
            formato = inicio.parent().child(W("pPr").c_str()).child(W("rPr").c_str());
        // Keep a copy of the formatting before the nodes that hold it go.
        formatoTemporal.reset();
        if (formato)
            formatoTemporal.append_copy(formato);
        while (inicio.next_sibling() && inicio.next_sibling() != fin)
            inicio.parent().remove_child(inicio.next_sibling());
        return formatoTemporal.first_child();
    }

    pugi::xml_node NuevaEjecucion(pugi::xml_node inicio, pugi::xml_node formato) {
        pugi::xml_node r = inicio.parent().insert_child_after(W("r").c_str(), inicio);
        if (formato) {
            pugi::xml_node rpr = r.append_copy(formato);
            rpr.set_name(W("rPr").c_str());
            // A change mark of the paragraph mark says nothing about this text.
            rpr.remove_child(W("rPrChange").c_str());
            rpr.remove_child(W("ins").c_str());
            rpr.remove_child(W("del").c_str());
        }
        return r;
    }

    pugi::xml_document formatoTemporal;

    // Puts the picture file in place of what lies between a bookmark's start and end.
    bool PonImagen(pugi::xml_node inicio, pugi::xml_node fin, const std::string& rutaImagen) {
        std::ifstream f(rutaImagen, std::ios::binary);
        std::string contenido((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (!f && !f.eof()) {
            error = "No se puede leer la imagen " + rutaImagen + ".";
            return false;
        }
        if (contenido.empty()) {
            error = "No se encuentra la imagen " + rutaImagen + ".";
            return false;
        }
        const std::optional<DatosImagen> datos = LeeDatosImagen(contenido);
        if (!datos) {
            error = "La imagen " + rutaImagen + " no es un archivo PNG, JPEG ni GIF válido.";
            return false;
        }

        // A free name for the part, and a free relationship id.
        int k = 1;
        std::string parte;
        do {
            parte = "word/media/imagen" + std::to_string(k++) + "." + datos->extension;
        } while (entradas.count(parte));
        pugi::xml_node raizRel = relaciones.document_element();
        std::set<std::string> ids;
        for (pugi::xml_node rel : raizRel.children())
            ids.insert(rel.attribute("Id").value());
        k = 1;
        std::string id;
        do {
            id = "rIdImagen" + std::to_string(k++);
        } while (ids.count(id));

        // The drawing's size: the picture's own at 96 pixels an inch, made smaller to fit the page's text
        // area (and four fifths of its height, leaving room for a heading).
        std::int64_t maxAncho = 6120000, maxAlto = 7500000;
        pugi::xml_node seccion =
            documento.document_element().child(W("body").c_str()).child(W("sectPr").c_str());
        if (seccion) {
            pugi::xml_node tam = seccion.child(W("pgSz").c_str());
            pugi::xml_node mar = seccion.child(W("pgMar").c_str());
            const auto v = [&](pugi::xml_node x, const char* a) {
                return x.attribute(W(a).c_str()).as_llong();
            };
            const std::int64_t ancho = v(tam, "w") - v(mar, "left") - v(mar, "right");
            const std::int64_t alto = v(tam, "h") - v(mar, "top") - v(mar, "bottom");
            if (ancho > 0 && alto > 0) {
                maxAncho = ancho * kEmuPorTwip;
                maxAlto = alto * kEmuPorTwip * 4 / 5;
            }
        }
        std::int64_t cx = datos->anchoPx * kEmuPorPixel;
        std::int64_t cy = datos->altoPx * kEmuPorPixel;
        if (cx > maxAncho) {
            cy = cy * maxAncho / cx;
            cx = maxAncho;
        }
        if (cy > maxAlto) {
            cx = cx * maxAlto / cy;
            cy = maxAlto;
        }
        cx = std::max<std::int64_t>(cx, 1);
        cy = std::max<std::int64_t>(cy, 1);

        // A free drawing id.
        const std::string wp = Prefijo(kNsDibujo, "wp");
        const std::string r = Prefijo(kNsRelaciones, "r");
        unsigned idDibujo = 1;
        for (pugi::xpath_node x : documento.select_nodes(("//" + wp + "docPr").c_str()))
            idDibujo = std::max(idDibujo, x.node().attribute("id").as_uint() + 1);

        const pugi::xml_node formato = VaciaMarcador(inicio, fin);
        pugi::xml_node run = NuevaEjecucion(inicio, formato);
        const std::string nombre = parte.substr(parte.rfind('/') + 1);
        const std::string tx = std::to_string(cx), ty = std::to_string(cy);
        pugi::xml_node inl = run.append_child(W("drawing").c_str()).append_child((wp + "inline").c_str());
        for (const char* a : {"distT", "distB", "distL", "distR"})
            inl.append_attribute(a) = "0";
        pugi::xml_node ext = inl.append_child((wp + "extent").c_str());
        ext.append_attribute("cx") = tx.c_str();
        ext.append_attribute("cy") = ty.c_str();
        pugi::xml_node doc = inl.append_child((wp + "docPr").c_str());
        doc.append_attribute("id") = idDibujo;
        doc.append_attribute("name") = ("Imagen " + std::to_string(idDibujo)).c_str();
        pugi::xml_node marco =
            inl.append_child((wp + "cNvGraphicFramePr").c_str()).append_child("a:graphicFrameLocks");
        marco.append_attribute("xmlns:a") = kNsGrafico;
        marco.append_attribute("noChangeAspect") = "1";
        pugi::xml_node grafico = inl.append_child("a:graphic");
        grafico.append_attribute("xmlns:a") = kNsGrafico;
        pugi::xml_node datosGrafico = grafico.append_child("a:graphicData");
        datosGrafico.append_attribute("uri") = kNsImagen;
        pugi::xml_node pic = datosGrafico.append_child("pic:pic");
        pic.append_attribute("xmlns:pic") = kNsImagen;
        pugi::xml_node nv = pic.append_child("pic:nvPicPr");
        pugi::xml_node cnv = nv.append_child("pic:cNvPr");
        cnv.append_attribute("id") = "0";
        cnv.append_attribute("name") = nombre.c_str();
        nv.append_child("pic:cNvPicPr");
        pugi::xml_node relleno = pic.append_child("pic:blipFill");
        relleno.append_child("a:blip").append_attribute((r + "embed").c_str()) = id.c_str();
        relleno.append_child("a:stretch").append_child("a:fillRect");
        pugi::xml_node sp = pic.append_child("pic:spPr");
        pugi::xml_node xfrm = sp.append_child("a:xfrm");
        pugi::xml_node off = xfrm.append_child("a:off");
        off.append_attribute("x") = "0";
        off.append_attribute("y") = "0";
        pugi::xml_node ext2 = xfrm.append_child("a:ext");
        ext2.append_attribute("cx") = tx.c_str();
        ext2.append_attribute("cy") = ty.c_str();
        pugi::xml_node geom = sp.append_child("a:prstGeom");
        geom.append_attribute("prst") = "rect";
        geom.append_child("a:avLst");

        // The relationship, the part and its content type.
        pugi::xml_node rel = raizRel.append_child("Relationship");
        rel.append_attribute("Id") = id.c_str();
        rel.append_attribute("Type") = kTipoRelacionImagen;
        rel.append_attribute("Target") = ("media/" + nombre).c_str();
        relacionesCambiadas = true;
        pugi::xml_node raizTipos = tipos.document_element();
        bool conTipo = false;
        for (pugi::xml_node def : raizTipos.children("Default"))
            conTipo = conTipo || Minusculas(def.attribute("Extension").value()) == datos->extension;
        if (!conTipo) {
            pugi::xml_node def = raizTipos.prepend_child("Default");
            def.append_attribute("Extension") = datos->extension.c_str();
            def.append_attribute("ContentType") = datos->tipoMime.c_str();
            tiposCambiados = true;
        }
        entradas.insert(parte);
        mediosNuevos.push_back({parte, std::move(contenido)});
        return true;
    }

    void RecogeMarcadores() {
        marcadores.clear();
        std::vector<std::pair<std::string, pugi::xml_node>> lista;
        std::set<std::string> vistos;
        const std::string inicio = W("bookmarkStart");
        const std::string nombre = W("name");
        pugi::xml_node cuerpo = documento.document_element().child(W("body").c_str());
        for (pugi::xpath_node xp : cuerpo.select_nodes((".//" + inicio).c_str())) {
            const pugi::xml_node x = xp.node();
            const std::string n = x.attribute(nombre.c_str()).value();
            if (n.empty() || n[0] == '_' || !vistos.insert(Minusculas(n)).second)
                continue;
            lista.emplace_back(Minusculas(n), x);
        }
        std::stable_sort(lista.begin(), lista.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [n, nodo] : lista)
            marcadores.push_back(nodo);
    }
};

DocumentoWord::DocumentoWord() : d_(std::make_unique<Datos>()) {}
DocumentoWord::~DocumentoWord() = default;

bool DocumentoWord::Abre(const std::string& ruta) {
    Cierra();
    d_->ruta = ruta;
    int codigo = 0;
    zip_t* zip = zip_open(ruta.c_str(), ZIP_RDONLY, &codigo);
    if (!zip) {
        d_->error = codigo == ZIP_ER_NOENT || codigo == ZIP_ER_OPEN
                        ? "No se puede abrir el documento " + ruta + ": no existe o no se puede leer."
                        : "El archivo " + ruta + " no es un documento de Word (.docx) válido.";
        return false;
    }
    const zip_int64_t cuantas = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < cuantas; ++i) {
        if (const char* nombre = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0))
            d_->entradas.insert(nombre);
    }
    std::string documento, relaciones, tipos;
    const bool leido = LeeEntrada(zip, kParteDocumento, documento) &&
                       LeeEntrada(zip, kParteRelaciones, relaciones) && LeeEntrada(zip, kParteTipos, tipos);
    zip_discard(zip);
    if (!leido) {
        d_->error = "El documento " + ruta + " está dañado: le faltan partes de un documento de Word.";
        d_->entradas.clear();
        return false;
    }
    if (!d_->documento.load_buffer(documento.data(), documento.size(), kOpcionesLectura) ||
        !d_->relaciones.load_buffer(relaciones.data(), relaciones.size(), kOpcionesLectura) ||
        !d_->tipos.load_buffer(tipos.data(), tipos.size(), kOpcionesLectura)) {
        d_->error = "El documento " + ruta + " está dañado: su contenido no se puede leer.";
        Cierra();
        d_->ruta = ruta;
        return false;
    }
    // The prefix of the main namespace, as the document's root declares it.
    d_->prefijoW.clear();
    bool hallado = false;
    for (pugi::xml_attribute a : d_->documento.document_element().attributes()) {
        const std::string nombre = a.name();
        if (std::string(a.value()) == kNsPrincipal && (nombre == "xmlns" || nombre.rfind("xmlns:", 0) == 0)) {
            d_->prefijoW = nombre == "xmlns" ? "" : nombre.substr(6) + ":";
            hallado = true;
            break;
        }
    }
    if (!hallado) {
        d_->error = "El archivo " + ruta + " no es un documento de Word (.docx) válido.";
        Cierra();
        d_->ruta = ruta;
        return false;
    }
    d_->abierto = true;
    d_->RecogeMarcadores();
    return true;
}

bool DocumentoWord::Abierto() const {
    return d_->abierto;
}
const std::string& DocumentoWord::Ruta() const {
    return d_->ruta;
}
const std::string& DocumentoWord::Error() const {
    return d_->error;
}

int DocumentoWord::ErrorSistema() const {
    return d_->errorSistema;
}

int DocumentoWord::NumeroMarcadores() const {
    return static_cast<int>(d_->marcadores.size());
}

std::vector<std::string> DocumentoWord::NombresMarcadores() const {
    std::vector<std::string> nombres;
    const std::string atributo = d_->W("name");
    for (const pugi::xml_node& m : d_->marcadores)
        nombres.emplace_back(m.attribute(atributo.c_str()).value());
    return nombres;
}

bool DocumentoWord::EscribeEnMarcador(int n, std::string_view texto) {
    pugi::xml_node inicio, fin;
    if (!d_->Limites(n, inicio, fin))
        return false;
    const std::string limpio = TextoValidoXml(texto);
    const pugi::xml_node formato = d_->VaciaMarcador(inicio, fin);
    pugi::xml_node r = d_->NuevaEjecucion(inicio, formato);
    const std::string nodoTexto = d_->W("t");
    std::string trozo;
    auto vuelca = [&] {
        if (trozo.empty())
            return;
        pugi::xml_node t = r.append_child(nodoTexto.c_str());
        t.append_attribute("xml:space") = "preserve";
        t.text().set(trozo.c_str());
        trozo.clear();
    };
    for (char c : limpio) {
        if (c == '\n' || c == '\t') {
            vuelca();
            r.append_child(d_->W(c == '\n' ? "br" : "tab").c_str());
        } else {
            trozo += c;
        }
    }
    vuelca();
    return true;
}

bool DocumentoWord::SeleccionaMarcador(int n) {
    return static_cast<bool>(d_->Inicio(n));
}

bool DocumentoWord::InsertaImagen(int n, const std::string& rutaImagen) {
    pugi::xml_node inicio, fin;
    if (!d_->Limites(n, inicio, fin))
        return false;
    return d_->PonImagen(inicio, fin, rutaImagen);
}

namespace {

void PonTexto(pugi::xml_node run, const std::string& prefijoW, const std::string& texto) {
    pugi::xml_node t = run.append_child((prefijoW + "t").c_str());
    t.append_attribute("xml:space") = "preserve";
    t.text().set(TextoValidoXml(texto).c_str());
}

} // namespace

bool DocumentoWord::AnadePaginaAnexo(const PaginaAnexo& pagina) {
    if (!d_->abierto) {
        d_->error = "No hay ningún documento abierto.";
        return false;
    }
    const auto W = [this](const char* nombre) { return d_->W(nombre); };
    const auto valor = [&](pugi::xml_node x, const char* nombre, const char* v) {
        x.append_child(W(nombre).c_str()).append_attribute(W("val").c_str()) = v;
    };
    pugi::xml_node cuerpo = d_->documento.document_element().child(W("body").c_str());
    pugi::xml_node seccion = cuerpo.child(W("sectPr").c_str());
    // Every block goes before the body's own section properties, and is remembered so that a failure can
    // take the page away again.
    std::vector<pugi::xml_node> anadidos;
    const auto bloque = [&](const char* nombre) {
        pugi::xml_node x = seccion ? cuerpo.insert_child_before(W(nombre).c_str(), seccion)
                                   : cuerpo.append_child(W(nombre).c_str());
        anadidos.push_back(x);
        return x;
    };
    const auto parrafo = [&]() { return bloque("p"); };
    // A run of text with the document's sans face at `medios` half-points.
    const auto ejecucion = [&](pugi::xml_node p, const std::string& texto, const char* medios, bool negrita) {
        pugi::xml_node r = p.append_child(W("r").c_str());
        pugi::xml_node rpr = r.append_child(W("rPr").c_str());
        if (negrita)
            rpr.append_child(W("b").c_str());
        valor(rpr, "sz", medios);
        PonTexto(r, d_->prefijoW, texto);
    };

    pugi::xml_node titulo = parrafo();
    pugi::xml_node ppr = titulo.append_child(W("pPr").c_str());
    ppr.append_child(W("pageBreakBefore").c_str());
    pugi::xml_node espacio = ppr.append_child(W("spacing").c_str());
    espacio.append_attribute(W("after").c_str()) = "240";
    valor(ppr, "jc", "center");
    ejecucion(titulo, pagina.titulo, "28", true);

    if (!pagina.tabla.empty()) {
        pugi::xml_node tabla = bloque("tbl");
        pugi::xml_node tpr = tabla.append_child(W("tblPr").c_str());
        valor(tpr, "jc", "center");
        pugi::xml_node bordes = tpr.append_child(W("tblBorders").c_str());
        for (const char* lado : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
            pugi::xml_node b = bordes.append_child(W(lado).c_str());
            b.append_attribute(W("val").c_str()) = "single";
            b.append_attribute(W("sz").c_str()) = "4";
            b.append_attribute(W("space").c_str()) = "0";
            b.append_attribute(W("color").c_str()) = "1F3A68";
        }
        constexpr int kAnchoColumna = 2400; // twips
        pugi::xml_node rejilla = tabla.append_child(W("tblGrid").c_str());
        for (std::size_t c = 0; c < pagina.tabla.front().size(); ++c)
            rejilla.append_child(W("gridCol").c_str()).append_attribute(W("w").c_str()) = kAnchoColumna;
        for (std::size_t f = 0; f < pagina.tabla.size(); ++f) {
            pugi::xml_node fila = tabla.append_child(W("tr").c_str());
            for (const std::string& celda : pagina.tabla[f]) {
                pugi::xml_node tc = fila.append_child(W("tc").c_str());
                pugi::xml_node tcpr = tc.append_child(W("tcPr").c_str());
                pugi::xml_node ancho = tcpr.append_child(W("tcW").c_str());
                ancho.append_attribute(W("w").c_str()) = kAnchoColumna;
                ancho.append_attribute(W("type").c_str()) = "dxa";
                if (f == 0) {
                    pugi::xml_node sombra = tcpr.append_child(W("shd").c_str());
                    sombra.append_attribute(W("val").c_str()) = "clear";
                    sombra.append_attribute(W("color").c_str()) = "auto";
                    sombra.append_attribute(W("fill").c_str()) = "E8EEF6";
                }
                pugi::xml_node p = tc.append_child(W("p").c_str());
                valor(p.append_child(W("pPr").c_str()), "jc", "center");
                ejecucion(p, celda, "20", f == 0);
            }
        }
    }

    if (!pagina.rutaImagen.empty()) {
        pugi::xml_node p = parrafo();
        pugi::xml_node pprImagen = p.append_child(W("pPr").c_str());
        pugi::xml_node espacioImagen = pprImagen.append_child(W("spacing").c_str());
        espacioImagen.append_attribute(W("before").c_str()) = "240";
        valor(pprImagen, "jc", "center");
        // A hidden bookmark, with an id of its own, marks where the picture goes; hidden, it stays out of
        // the numbered collection.
        unsigned id = 0;
        for (pugi::xpath_node x : cuerpo.select_nodes((".//" + W("bookmarkStart")).c_str()))
            id = std::max(id, x.node().attribute(W("id").c_str()).as_uint() + 1);
        pugi::xml_node inicio = p.append_child(W("bookmarkStart").c_str());
        inicio.append_attribute(W("id").c_str()) = id;
        inicio.append_attribute(W("name").c_str()) = "_AnexoImagen";
        pugi::xml_node fin = p.append_child(W("bookmarkEnd").c_str());
        fin.append_attribute(W("id").c_str()) = id;
        if (!d_->PonImagen(inicio, fin, pagina.rutaImagen)) {
            for (pugi::xml_node x : anadidos)
                cuerpo.remove_child(x);
            return false;
        }
    }
    if (!pagina.nota.empty()) {
        pugi::xml_node p = parrafo();
        pugi::xml_node pprNota = p.append_child(W("pPr").c_str());
        pugi::xml_node espacioNota = pprNota.append_child(W("spacing").c_str());
        espacioNota.append_attribute(W("before").c_str()) = "240";
        valor(pprNota, "jc", "both");
        ejecucion(p, pagina.nota, "16", false);
    }
    return true;
}

bool DocumentoWord::SustituyeEnCabeceras(std::string_view marca, std::string_view texto) {
    if (!d_->abierto) {
        d_->error = "No hay ningún documento abierto.";
        return false;
    }
    int codigo = 0;
    zip_t* zip = zip_open(d_->ruta.c_str(), ZIP_RDONLY, &codigo);
    if (!zip) {
        d_->error = "No se puede leer el documento " + d_->ruta + ".";
        return false;
    }
    const std::string valido = TextoValidoXml(texto);
    bool hallada = false;
    for (const std::string& parte : d_->entradas) {
        if (parte.rfind("word/header", 0) != 0 || parte.size() < 4 ||
            parte.substr(parte.size() - 4) != ".xml")
            continue;
        std::string contenido;
        pugi::xml_document cabecera;
        if (!LeeEntrada(zip, parte.c_str(), contenido) ||
            !cabecera.load_buffer(contenido.data(), contenido.size(), kOpcionesLectura))
            continue;
        bool cambiada = false;
        for (pugi::xpath_node xp : cabecera.select_nodes("//*[local-name()='t']")) {
            pugi::xml_node t = xp.node();
            if (std::string_view(t.text().get()) != marca)
                continue;
            t.text().set(valido.c_str());
            if (!t.attribute("xml:space"))
                t.append_attribute("xml:space") = "preserve";
            cambiada = true;
        }
        if (cambiada) {
            hallada = true;
            std::erase_if(d_->mediosNuevos, [&](const Datos::Medio& m) { return m.nombre == parte; });
            d_->mediosNuevos.push_back({parte, Serializa(cabecera)});
        }
    }
    zip_discard(zip);
    return hallada;
}

std::optional<std::string> DocumentoWord::TextoDeMarcador(int n) const {
    pugi::xml_node inicio, fin;
    if (!d_->Limites(n, inicio, fin))
        return std::nullopt;
    std::string texto;
    for (pugi::xml_node x = inicio.next_sibling(); x && x != fin; x = x.next_sibling()) {
        const std::string consulta = "descendant-or-self::" + d_->W("t") +
                                     " | descendant-or-self::" + d_->W("br") +
                                     " | descendant-or-self::" + d_->W("tab");
        pugi::xpath_node_set nodos = x.select_nodes(consulta.c_str());
        nodos.sort();
        for (pugi::xpath_node yp : nodos) {
            const pugi::xml_node y = yp.node();
            const std::string nombre = y.name();
            if (nombre == d_->W("t"))
                texto += y.text().get();
            else if (nombre == d_->W("br"))
                texto += '\n';
            else if (nombre == d_->W("tab"))
                texto += '\t';
        }
    }
    return texto;
}

bool DocumentoWord::MarcadorConImagen(int n) const {
    pugi::xml_node inicio, fin;
    if (!d_->Limites(n, inicio, fin))
        return false;
    for (pugi::xml_node x = inicio.next_sibling(); x && x != fin; x = x.next_sibling()) {
        if (x.find_node([&](pugi::xml_node y) { return d_->W("drawing") == y.name(); }))
            return true;
    }
    return false;
}

bool DocumentoWord::Guarda() {
    if (!d_->abierto) {
        d_->error = "No hay ningún documento abierto.";
        return false;
    }
    int codigo = 0;
    zip_t* zip = zip_open(d_->ruta.c_str(), 0, &codigo);
    if (!zip) {
        d_->error = "No se puede escribir el documento " + d_->ruta + ".";
        return false;
    }
    // libzip reads the buffers when the archive is closed: they live until then.
    std::vector<std::pair<std::string, std::string>> partes;
    partes.emplace_back(kParteDocumento, Serializa(d_->documento));
    if (d_->relacionesCambiadas)
        partes.emplace_back(kParteRelaciones, Serializa(d_->relaciones));
    if (d_->tiposCambiados)
        partes.emplace_back(kParteTipos, Serializa(d_->tipos));
    for (const auto& m : d_->mediosNuevos)
        partes.emplace_back(m.nombre, m.contenido);
    bool bien = true;
    for (const auto& [nombre, contenido] : partes) {
        // A part overwritten in place keeps the method of the entry it replaces, and libzip then deflates
        // it at level 9 whatever level is asked: the old entry goes and the part is added anew.
        const zip_int64_t anterior = zip_name_locate(zip, nombre.c_str(), 0);
        if (anterior >= 0 && zip_delete(zip, static_cast<zip_uint64_t>(anterior)) != 0) {
            bien = false;
            break;
        }
        zip_source_t* fuente = zip_source_buffer(zip, contenido.data(), contenido.size(), 0);
        const zip_int64_t indice = fuente ? zip_file_add(zip, nombre.c_str(), fuente, ZIP_FL_ENC_UTF_8) : -1;
        if (indice < 0) {
            zip_source_free(fuente);
            bien = false;
            break;
        }
        if (!FijaCompresion(zip, indice, nombre)) {
            bien = false;
            break;
        }
    }
    d_->errorSistema = 0;
    if (!bien || zip_close(zip) != 0) {
        if (zip_error_system_type(zip_get_error(zip)) == ZIP_ET_SYS)
            d_->errorSistema = zip_error_code_system(zip_get_error(zip));
        d_->error = "No se puede escribir el documento " + d_->ruta + " (" + zip_strerror(zip) +
                    "). Compruebe que la carpeta admite escritura y que el documento no está abierto en "
                    "otro programa.";
        zip_discard(zip);
        return false;
    }
    d_->mediosNuevos.clear();
    d_->relacionesCambiadas = false;
    d_->tiposCambiados = false;
    return true;
}

void DocumentoWord::Cierra() {
    d_->abierto = false;
    d_->documento.reset();
    d_->relaciones.reset();
    d_->tipos.reset();
    d_->marcadores.clear();
    d_->entradas.clear();
    d_->mediosNuevos.clear();
    d_->relacionesCambiadas = false;
    d_->tiposCambiados = false;
}

} // namespace kai
