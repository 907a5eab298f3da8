#include "report/word/InformeWord.h"

#include "model/ArchivoProyecto.h"
#include "model/Rutas.h"
#include "report/AnexoBandas.h"
#include "report/FichaJustificativa.h"
#include "report/PaginasInforme.h"
#include "report/word/ConversionPdf.h"
#include "report/word/DocumentoWord.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <random>
#include <system_error>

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

ResultadoInforme Falla(std::string mensaje) {
    ResultadoInforme r;
    r.error = std::move(mensaje);
    return r;
}

// Why a write into the target's folder failed, as the user can act on it.
std::string MotivoEscritura(const std::error_code& ec) {
    bool sinEspacio = ec == std::errc::no_space_on_device;
#ifdef EDQUOT
    sinEspacio = sinEspacio || ec == std::error_code(EDQUOT, std::generic_category());
#endif
    if (sinEspacio)
        return "No queda espacio libre en el disco. Libere espacio o guarde el informe en otro disco.";
    if (ec == std::errc::read_only_file_system)
        return "El disco es de solo lectura.";
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
        return "La carpeta no admite escritura.";
    return "Compruebe que la carpeta existe y admite escritura.";
}

// A file the user protected against writing is not replaced behind their back.
bool SoloLectura(const fs::path& ruta) {
    std::error_code ec;
    const fs::file_status estado = fs::status(ruta, ec);
    if (ec || !fs::is_regular_file(estado))
        return false;
    constexpr auto escritura = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (estado.permissions() & escritura) == fs::perms::none;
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

    if (SoloLectura(final))
        return Falla(
            "El documento " + TextoDe(final) +
            " es de solo lectura y no se reemplaza. Guarde el informe con otro nombre o quite antes la "
            "protección contra escritura del documento.");

    // A short name of its own: the folder's limit on names (255 bytes) must leave room for the longest
    // name the user may choose, and libzip writes through a further temporary named after this one.
    std::mt19937 azar{std::random_device{}()};
    const fs::path temporal =
        final.parent_path() / (".kai-" + std::to_string(100000 + azar() % 900000) + ".tmp");
    const std::string enDestino = "No se puede escribir el informe en " + TextoDe(final.parent_path()) + ". ";
    if (!fs::copy_file(plantilla, temporal, fs::copy_options::overwrite_existing, ec)) {
        std::error_code e;
        fs::remove(temporal, e); // a copy cut short by a full disk
        // A copy cut short by a full disk may end in a mere input/output error: the free space tells.
        const auto tamano = fs::file_size(plantilla, e);
        if (!e && fs::space(final.parent_path(), e).available < tamano && !e)
            ec = std::make_error_code(std::errc::no_space_on_device);
        return Falla(enDestino + MotivoEscritura(ec));
    }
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
    const std::vector<std::string> nombres = doc.NombresMarcadores();
    for (const auto& [marcador, texto] : datos.identificacion) {
        const auto it = std::find(nombres.begin(), nombres.end(), marcador);
        if (it != nombres.end() && !doc.EscribeEnMarcador(static_cast<int>(it - nombres.begin()) + 1, texto))
            return abandona(doc.Error());
    }
    doc.SustituyeEnCabeceras(kMarcaCabecera, datos.cabecera);
    if (!datos.cumple) {
        if (datos.rutaImagen.empty() || !fs::is_regular_file(RutaDe(datos.rutaImagen), ec)) {
            resultado.aviso = "No se encuentra la hoja de características del producto" +
                              (datos.rutaImagen.empty() ? std::string() : " (" + datos.rutaImagen + ")") +
                              ": el informe se ha escrito sin ella.";
        } else if (!doc.InsertaImagen(MarcadorImagen(datos.metodoGeneral), datos.rutaImagen)) {
            resultado.aviso = doc.Error() + " El informe se ha escrito sin la hoja de características.";
        }
    }
    if (datos.anexo && !doc.AnadePaginaAnexo(*datos.anexo)) {
        // Only the chart can fail: the annex goes without it.
        PaginaAnexo sinGrafica = *datos.anexo;
        sinGrafica.rutaImagen.clear();
        const std::string motivo = doc.Error();
        if (!doc.AnadePaginaAnexo(sinGrafica))
            return abandona(doc.Error());
        resultado.aviso = (resultado.aviso.empty() ? std::string() : resultado.aviso + "\n") + motivo +
                          " El informe se ha escrito sin el gráfico por bandas de octava.";
    }
    if (!doc.Guarda()) {
        const int numero = doc.ErrorSistema();
        return abandona(numero != 0
                            ? enDestino + MotivoEscritura(std::error_code(numero, std::generic_category()))
                            : doc.Error());
    }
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

namespace {

// The report written as a document in the temporary folder, then turned into the PDF `destino`.
ResultadoInforme
EscribeInformePdfCon(const std::string& rutaPrograma, const DatosInformeWord& datos,
                     const std::string& destino,
                     const std::function<std::string(const std::string&, const std::string&)>& convierte) {
    std::error_code ec;
    std::mt19937_64 azar{std::random_device{}()};
    const fs::path documento =
        fs::temp_directory_path(ec) / ("kai-hr-informe-" + std::to_string(azar()) + ".docx");
    ResultadoInforme r = EscribeInforme(rutaPrograma, datos, TextoDe(documento));
    if (!r.correcto)
        return r;
    const std::string motivo = convierte(TextoDe(documento), destino);
    fs::remove(documento, ec);
    if (!motivo.empty()) {
        r.correcto = false;
        r.error = "No se puede guardar el informe en PDF: " + motivo;
    }
    return r;
}

} // namespace

ResultadoInforme EscribeInformePdf(const std::string& rutaPrograma, const DatosInformeWord& datos,
                                   const std::string& destino) {
    if (BuscaPrograma("soffice").empty())
        return Falla(std::string("No se puede guardar el informe en PDF: ") +
                     AccionesDocumento::kSinLibreOfficePdf);
    return EscribeInformePdfCon(
        rutaPrograma, datos, destino,
        [](const std::string& docx, const std::string& pdf) { return ConvierteEnPdf(docx, pdf); });
}

ResultadoInforme GuardaInforme(const std::string& rutaPrograma, const std::string& destino,
                               const DatosInformeWord& datos, AccionesDocumento& acciones) {
    ResultadoInforme r =
        EsRutaPdf(destino)
            ? EscribeInformePdfCon(rutaPrograma, datos, destino,
                                   [&acciones](const std::string& docx, const std::string& pdf) {
                                       return acciones.ConviertePdf(docx, pdf);
                                   })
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
    const DatosProyecto& d = estado.Datos;
    const std::string* campos[6] = {&d.Proyecto, &d.Recinto, &d.Emplazamiento,
                                    &d.Promotor, &d.Autor,   &d.Fecha};
    for (std::size_t i = 0; i < 6; ++i)
        datos.identificacion.emplace_back(kMarcadoresIdentificacion[i], *campos[i]);
    datos.cabecera = LineaCabecera(d);
    const std::string nombre = NombreArchivoProyecto(d, "");
    datos.nombreArchivo = nombre.empty() ? kNombreInforme : nombre + ".docx";
    const BandasInforme bandas = BandasDelInforme(estado);
    datos.anexo = PaginaAnexo{kTituloAnexoBandas, TablaAnexoBandas(bandas), {}, NotaAnexoBandas(bandas)};
    return datos;
}

std::string LineaCabecera(const DatosProyecto& datos) {
    if (!datos.Proyecto.empty() && !datos.Recinto.empty())
        return datos.Proyecto + " · " + datos.Recinto;
    return datos.Proyecto + datos.Recinto;
}

} // namespace kai
