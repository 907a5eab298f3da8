#include "report/word/InformeWord.h"

#include "model/Rutas.h"
#include "report/FichaJustificativa.h"
#include "report/PaginasInforme.h"
#include "report/word/ConversionPdf.h"
#include "report/word/DocumentoWord.h"

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace kai {

std::string NombrePlantilla(bool cumple, bool metodoGeneral) {
    std::string nombre = metodoGeneral ? "PlantillaMetodoGeneral" : "PlantillaMetodoSimplificado";
    if (cumple)
        nombre += "NoActuacion";
    return nombre + ".docx";
}

int MarcadorImagen(bool metodoGeneral) {
    return metodoGeneral ? 125 : 26;
}

std::string RutaImagenCaracteristicas(const std::string& rutaPrograma, int numeroProducto) {
    const std::string n = std::to_string(numeroProducto);
    return Ruta(rutaPrograma, {"Catalogo", n, "Caracteristicas" + n + ".gif"});
}

namespace {

// Paths in UTF-8 whatever the platform's own encoding.
fs::path RutaDe(const std::string& texto) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(texto.data()), texto.size()));
}

std::string TextoDe(const fs::path& ruta) {
    const std::u8string u = ruta.u8string();
    return std::string(reinterpret_cast<const char*>(u.data()), u.size());
}

ResultadoInforme Falla(std::string mensaje) {
    ResultadoInforme r;
    r.error = std::move(mensaje);
    return r;
}

} // namespace

ResultadoInforme EscribeInforme(const std::string& carpetaPrograma, const DatosInformeWord& datos,
                                const std::string& destino) {
    const std::string rutaPrograma = NormalizaRutaPrograma(carpetaPrograma);
    const std::string nombre = NombrePlantilla(datos.cumple, datos.metodoGeneral);
    const fs::path plantilla = RutaDe(Ruta(rutaPrograma, {"Datos", nombre}));
    const fs::path final = RutaDe(destino);
    std::error_code ec;
    if (!fs::is_regular_file(plantilla, ec))
        return Falla("No se encuentra la plantilla del informe " + RutaRelativa({"Datos", nombre}) +
                     ". Vuelva a instalar el programa.");

    std::mt19937 azar{std::random_device{}()};
    const fs::path temporal = final.parent_path() / ("." + TextoDe(final.filename()) + "." +
                                                     std::to_string(azar() % 100000) + ".tmp");
    const std::string enDestino =
        " en " + TextoDe(final.parent_path()) + ". Compruebe que la carpeta existe y admite escritura.";
    if (!fs::copy_file(plantilla, temporal, fs::copy_options::overwrite_existing, ec))
        return Falla("No se puede escribir el informe" + enDestino);
    // An installed template may be read-only: the copy must not be.
    fs::permissions(temporal, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);

    ResultadoInforme resultado;
    DocumentoWord doc;
    auto abandona = [&](std::string mensaje) {
        doc.Cierra();
        std::error_code e;
        fs::remove(temporal, e);
        return Falla(std::move(mensaje));
    };
    if (!doc.Abre(TextoDe(temporal)))
        return abandona(doc.Error());
    for (const auto& [numero, texto] : datos.textos) {
        if (!doc.EscribeEnMarcador(numero, texto))
            return abandona(doc.Error());
    }
    if (!datos.cumple) {
        if (datos.rutaImagen.empty() || !fs::is_regular_file(RutaDe(datos.rutaImagen), ec)) {
            resultado.aviso = "No se encuentra la hoja de características del producto" +
                              (datos.rutaImagen.empty() ? std::string() : " (" + datos.rutaImagen + ")") +
                              ": el informe se ha escrito sin ella.";
        } else if (!doc.InsertaImagen(MarcadorImagen(datos.metodoGeneral), datos.rutaImagen)) {
            resultado.aviso = doc.Error() + " El informe se ha escrito sin la hoja de características.";
        }
    }
    if (!doc.Guarda())
        return abandona(doc.Error());
    doc.Cierra();
    fs::rename(temporal, final, ec);
    if (ec) {
        fs::remove(temporal, ec);
        return Falla("No se puede escribir el informe " + TextoDe(final) +
                     ". Compruebe que el documento no está abierto en otro programa y que la carpeta admite "
                     "escritura.");
    }
    resultado.correcto = true;
    return resultado;
}

ResultadoInforme ImprimeInforme(const std::string& rutaPrograma, const std::string& carpetaInformes,
                                const DatosInformeWord& datos, AccionesDocumento& acciones) {
    std::error_code ec;
    fs::create_directories(RutaDe(carpetaInformes), ec);
    const std::string ruta = TextoDe(RutaDe(carpetaInformes) / kNombreInforme);
    ResultadoInforme r = EscribeInforme(rutaPrograma, datos, ruta);
    if (!r.correcto)
        return r;
    const std::string fallo = acciones.Imprime(ruta);
    if (!fallo.empty()) {
        r.correcto = false;
        r.error = fallo;
    }
    return r;
}

ResultadoInforme EscribeInformePdf(const std::string& rutaPrograma, const DatosInformeWord& datos,
                                   const std::string& destino) {
    const std::string prefijo = "No se puede guardar el informe en PDF: ";
    if (BuscaPrograma("soffice").empty())
        return Falla(prefijo +
                     "LibreOffice no está instalado. Guarde el informe como documento de Word (.docx).");
    std::error_code ec;
    std::mt19937_64 azar{std::random_device{}()};
    const fs::path documento =
        fs::temp_directory_path(ec) / ("kai-hr-informe-" + std::to_string(azar()) + ".docx");
    ResultadoInforme r = EscribeInforme(rutaPrograma, datos, TextoDe(documento));
    if (!r.correcto)
        return r;
    const std::string motivo = ConvierteEnPdf(TextoDe(documento), destino);
    fs::remove(documento, ec);
    if (!motivo.empty()) {
        r.correcto = false;
        r.error = prefijo + motivo;
    }
    return r;
}

ResultadoInforme GuardaInforme(const std::string& rutaPrograma, const std::string& destino,
                               const DatosInformeWord& datos, AccionesDocumento& acciones) {
    ResultadoInforme r = EsRutaPdf(destino) ? EscribeInformePdf(rutaPrograma, datos, destino)
                                            : EscribeInforme(rutaPrograma, datos, destino);
    if (!r.correcto)
        return r;
    const std::string fallo = acciones.Muestra(destino);
    if (!fallo.empty())
        r.aviso = r.aviso.empty() ? fallo : r.aviso + "\n" + fallo;
    return r;
}

DatosInformeWord DatosInforme(const EstadoPrograma& estado) {
    const Recinto& r = estado.Recinto;
    DatosInformeWord datos;
    datos.cumple = r.Cumple;
    datos.metodoGeneral = r.MetodoGeneral;
    datos.textos = ATextosMarcadores(MarcadoresFicha(estado));
    const auto resumen = ATextosMarcadores(MarcadoresResumen(estado));
    datos.textos.insert(datos.textos.end(), resumen.begin(), resumen.end());
    if (!r.Cumple)
        datos.rutaImagen = RutaImagenCaracteristicas(estado.RutaPrograma, r.NumeroProducto);
    return datos;
}

} // namespace kai
