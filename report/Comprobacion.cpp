#include "report/Comprobacion.h"

#include "acoustics/CalculoAvanzado.h"
#include "acoustics/Soluciones.h"
#include "model/CalculoProyecto.h"
#include "model/FormatoNumeros.h"
#include "screens/coverings/ListaRevestimientos.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace kai {

RecursosComprobacion CargaRecursosComprobacion(const std::string& rutaPrograma) {
    RecursosComprobacion r;
    r.rutaPrograma = rutaPrograma;
    r.materiales = CargaMaterialesDatos(rutaPrograma);
    auto catalogo = CargaCatalogo(rutaPrograma);
    r.errorCatalogo = catalogo.error;
    r.catalogo = std::move(catalogo.registros);
    return r;
}

std::vector<std::string> FaltasDefinicion(const Recinto& r) {
    std::vector<std::string> faltas;
    if (r.NombreTipo.empty())
        faltas.emplace_back("el tipo de recinto");
    if (!(r.Volumen > 0.0))
        faltas.emplace_back("las dimensiones (ancho, largo y alto)");
    else if (!r.NombreTipo.empty() && !CompruebaVolumen(r))
        faltas.emplace_back("un volumen de 350 m³ como máximo para este tipo de recinto");
    const std::array<std::pair<Superficie, const char*>, 3> superficies{{{Superficie::Techo, "el techo"},
                                                                         {Superficie::Paredes, "las paredes"},
                                                                         {Superficie::Suelo, "el suelo"}}};
    for (const auto& [s, nombre] : superficies)
        if (r.Volumen > 0.0 && !SuperficieCompleta(r, s))
            faltas.push_back(std::string(nombre) + " cubierto del todo por sus revestimientos");
    if (!(r.CoefSeguridad >= 1.0f))
        faltas.emplace_back("un coeficiente de seguridad de 1 como mínimo");
    return faltas;
}

namespace {

EstadoPrograma EstadoDe(const Proyecto& proyecto, const std::string& rutaPrograma) {
    EstadoPrograma e;
    static_cast<Proyecto&>(e) = proyecto;
    e.RutaPrograma = rutaPrograma;
    return e;
}

std::string Enumera(const std::vector<std::string>& partes) {
    std::string t;
    for (std::size_t i = 0; i < partes.size(); ++i)
        t += (i == 0 ? "" : (i + 1 == partes.size() ? " y " : ", ")) + partes[i];
    return t;
}

std::string MensajeIncompleto(const std::string& archivo, const Recinto& r) {
    return "No se puede comprobar «" + archivo + "»: el recinto no está definido del todo (falta " +
           Enumera(FaltasDefinicion(r)) + ").";
}

// The selection list of a search just made in `estado`.
std::vector<SolucionComprobada> ListaSoluciones(const EstadoPrograma& estado, const ResultadoBusqueda& b) {
    std::vector<SolucionComprobada> lista;
    for (int i = 0; i < b.NumSoluciones; ++i) {
        const SolucionProducto& s = estado.Soluciones.at(static_cast<std::size_t>(i));
        const auto posicion = static_cast<std::size_t>(s.IndiceProducto - 1);
        const ProductoCatalogo& p = estado.CatalogoProductos.at(posicion);
        lista.push_back({p.Nombre, p.TipoProducto, p.NumeroProducto, s.SuperficieMinima,
                         b.TiempoFinalProducto.at(posicion)});
    }
    return lista;
}

} // namespace

Comprobacion CompruebaProyecto(const Proyecto& proyecto, const std::vector<ProductoCatalogo>& catalogo,
                               std::string archivo) {
    Comprobacion c;
    c.archivo = std::move(archivo);
    c.datos = proyecto.Datos;
    EstadoPrograma estado = EstadoDe(proyecto, {});
    Recinto& r = estado.Recinto;
    if (!DefinicionCompleta(r)) {
        c.error = MensajeIncompleto(std::filesystem::path(c.archivo).filename().string(), r);
        c.recinto = r;
        return c;
    }
    CalculaRecinto(r);
    c.bandasInicial = TiempoInicialPorBandas(r);
    if (r.Cumple) {
        c.bandasFinal = c.bandasInicial;
    } else {
        const ResultadoBusqueda busqueda = BuscaSolucionesEnCatalogo(estado, catalogo);
        c.soluciones = ListaSoluciones(estado, busqueda);
        if (!c.soluciones.empty()) {
            // The project's own product when it is listed (named alone or with its type), else the first.
            std::size_t elegida = 0;
            for (std::size_t k = 0; k < c.soluciones.size(); ++k) {
                const SolucionComprobada& s = c.soluciones[k];
                if (r.ProductoElegido == s.producto || r.ProductoElegido == s.producto + " " + s.tipoProducto)
                    elegida = k;
            }
            const SolucionProducto& lugar = estado.Soluciones.at(elegida);
            const ProductoCatalogo& producto =
                estado.CatalogoProductos.at(static_cast<std::size_t>(lugar.IndiceProducto - 1));
            const float superficie = lugar.SuperficieMinima;
            c.bandasFinal =
                TiempoTratadoPorBandas(r, producto, r.SuperficieCubrible - superficie, superficie);
        }
    }
    c.recinto = r;
    return c;
}

Comprobacion CompruebaArchivo(const std::string& ruta, const RecursosComprobacion& recursos) {
    const ProyectoLeido leido = LeeArchivoProyecto(ruta, recursos.materiales);
    if (!leido.Correcto()) {
        Comprobacion c;
        c.archivo = ruta;
        c.error = leido.error;
        return c;
    }
    return CompruebaProyecto(*leido.proyecto, recursos.catalogo, ruta);
}

void CompruebaArchivos(const std::vector<std::string>& rutas, const RecursosComprobacion& recursos,
                       const std::function<void(const Comprobacion&)>& enOrden,
                       const std::function<void(std::size_t, std::size_t)>& progreso, unsigned hilos) {
    const std::size_t total = rutas.size();
    if (hilos == 0)
        hilos = std::max(1u, std::thread::hardware_concurrency());
    hilos = static_cast<unsigned>(std::min<std::size_t>(hilos, std::max<std::size_t>(total, 1)));

    // The workers take the next file from a counter and leave each result in its own place; only the
    // calling thread hands results on, so the callbacks need no locking of their own.
    std::vector<std::optional<Comprobacion>> resultados(total);
    std::atomic<std::size_t> siguiente{0};
    std::mutex cerrojo;
    std::condition_variable avisa;
    std::size_t hechos = 0;
    auto trabaja = [&] {
        for (std::size_t i = siguiente++; i < total; i = siguiente++) {
            Comprobacion c = CompruebaArchivo(rutas[i], recursos);
            const std::lock_guard<std::mutex> bloqueo(cerrojo);
            resultados[i] = std::move(c);
            ++hechos;
            avisa.notify_one();
        }
    };
    std::vector<std::jthread> trabajadores;
    for (unsigned h = 0; h < hilos && total > 0; ++h)
        trabajadores.emplace_back(trabaja);

    std::size_t entregados = 0;
    std::size_t avisados = 0;
    while (entregados < total) {
        std::unique_lock<std::mutex> bloqueo(cerrojo);
        avisa.wait(bloqueo, [&] { return hechos != avisados || resultados[entregados].has_value(); });
        const std::size_t ahora = hechos;
        std::vector<Comprobacion> listos;
        while (entregados < total && resultados[entregados]) {
            listos.push_back(std::move(*resultados[entregados]));
            resultados[entregados].reset();
            ++entregados;
        }
        bloqueo.unlock();
        if (progreso && ahora != avisados)
            progreso(ahora, total);
        avisados = ahora;
        for (const Comprobacion& c : listos)
            enOrden(c);
    }
}

// ---------------------------------------------------------------------------------------------------
// Output

namespace {

std::string Cadena(const std::string& texto) {
    return nlohmann::json(texto).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <typename T> std::string Corto(T x) {
    if (!std::isfinite(x))
        return "null";
    if (x == T(0))
        return "0";
    std::array<char, 40> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x);
    return {buf.data(), r.ptr};
}

} // namespace

std::string LineaJson(const Comprobacion& c) {
    std::string t = "{\"archivo\": " + Cadena(c.archivo);
    if (!c.Comprobado())
        return t + ", \"error\": " + Cadena(c.error) + "}";
    const Recinto& r = c.recinto;
    t += ", \"tipo\": " + std::to_string(r.Tipo);
    t += std::string(", \"metodo\": ") + (r.MetodoGeneral ? "\"general\"" : "\"simplificado\"");
    t += ", \"volumen\": " + Corto(r.Volumen);
    t += ", \"absorcion\": " + Corto(r.AbsorcionInicial);
    t += ", \"tiempo\": " + Corto(r.TiempoInicial);
    t += ", \"tiempoExigido\": " + Corto(r.TiempoExigido);
    t += ", \"alfaTecho\": " + Corto(r.AlphaTecho);
    t += ", \"alfaExigido\": " + Corto(r.AlphaExigido);
    t += ", \"absorcionPorVolumen\": " + Corto(r.AbsorcionPorVolumen);
    t += ", \"absorcionPorVolumenExigida\": " + Corto(r.AbsorcionPorVolumenExigida);
    t += std::string(", \"cumple\": ") + (r.Cumple ? "true" : "false");
    t += ", \"soluciones\": [";
    for (std::size_t i = 0; i < c.soluciones.size(); ++i) {
        const SolucionComprobada& s = c.soluciones[i];
        t += (i ? ", " : "") + std::string("{\"producto\": ") + Cadena(s.producto) +
             ", \"numero\": " + std::to_string(s.numero) + ", \"superficie\": " + Corto(s.superficie) +
             ", \"tiempoFinal\": " + Corto(s.tiempoFinal) + "}";
    }
    const auto bandas = [](const ValoresBanda& v) {
        std::string lista = "[";
        for (std::size_t b = 0; b < v.size(); ++b)
            lista += (b ? ", " : "") + Corto(v[b]);
        return lista + "]";
    };
    t += "], \"bandas\": {\"inicial\": " + bandas(c.bandasInicial) +
         ", \"final\": " + (c.bandasFinal ? bandas(*c.bandasFinal) : std::string("null")) + "}";
    return t + "}";
}

std::string BloqueTexto(const Comprobacion& c) {
    if (!c.Comprobado())
        return c.archivo + "\n  " + c.error + "\n";
    const Recinto& r = c.recinto;
    std::string t = c.archivo;
    std::string nombre = c.datos.Proyecto;
    if (!nombre.empty() && !c.datos.Recinto.empty())
        nombre += " - ";
    nombre += c.datos.Recinto;
    if (!nombre.empty())
        t += " (" + nombre + ")";
    t += "\n";
    t += "  Recinto: " + r.NombreTipo + ", método " + (r.MetodoGeneral ? "general" : "simplificado") + "\n";
    t += "  Volumen: " + FormatoVolumen(r.Volumen) + " m³\n";
    // A compared value never reads equal to its limit when the verdict says otherwise.
    if (r.Tipo == kTipoZonaComun) {
        const TextosComparados v = FormatoFrenteALimite(
            r.AbsorcionPorVolumen, 2, r.AbsorcionPorVolumenExigida, 2, Exigencia::Minimo, r.Cumple);
        t += "  Absorción equivalente por volumen: " + v.valor + " m-1 (exigida en el DB-HR: " + v.limite +
             " m-1 como mínimo)\n";
    } else if (r.MetodoGeneral) {
        const TextosComparados v =
            FormatoFrenteALimite(r.TiempoInicial, 2, r.TiempoExigido, 2, Exigencia::Maximo, r.Cumple);
        t += "  Tiempo de reverberación: " + v.valor + " s (exigido en el DB-HR: " + v.limite +
             " s como máximo)\n";
    } else {
        const TextosComparados v =
            FormatoFrenteALimite(r.AlphaTecho, 2, r.AlphaExigido, 2, Exigencia::Minimo, r.Cumple);
        t += "  Coeficiente de absorción medio del techo: " + v.valor + " (exigido en el DB-HR: " + v.limite +
             " como mínimo)\n";
    }
    if (r.Cumple)
        return t + "  El recinto inicial cumple las exigencias recogidas en el DB-HR.\n";
    t += "  El recinto inicial NO cumple las exigencias recogidas en el DB-HR.\n";
    if (c.soluciones.empty())
        return t + "  Ningún producto Veltor® KAI del catálogo lo hace cumplir sobre el techo que pueden "
                   "cubrir las placas.\n";
    t += "  Productos Veltor® KAI que lo hacen cumplir (superficie mínima; tiempo de reverberación final):\n";
    for (const SolucionComprobada& s : c.soluciones)
        t += "    " + s.producto + " (" + s.tipoProducto + "): " + FormatoR(s.superficie, 2) + " m2; " +
             FormatoR(s.tiempoFinal, 2) + " s\n";
    return t;
}

int EstadoSalida(const std::vector<Comprobacion>& comprobaciones) {
    int estado = kSalidaCumple;
    for (const Comprobacion& c : comprobaciones) {
        if (!c.Comprobado())
            return kSalidaError;
        if (!c.recinto.Cumple)
            estado = kSalidaNoCumple;
    }
    return estado;
}

// ---------------------------------------------------------------------------------------------------
// Report

namespace {

std::string Candidatos(const std::vector<SolucionComprobada>& soluciones) {
    if (soluciones.empty())
        return " Ningún producto del catálogo lo hace cumplir.";
    std::string t = "\nProductos que lo hacen cumplir:";
    for (const SolucionComprobada& s : soluciones)
        t += "\n  " + s.producto + " (" + FormatoR(s.superficie, 2) + " m2)";
    return t;
}

} // namespace

ProyectoParaInforme PreparaInforme(const Proyecto& proyecto, const RecursosComprobacion& recursos,
                                   const std::optional<std::string>& producto) {
    ProyectoParaInforme p;
    EstadoPrograma estado = EstadoDe(proyecto, recursos.rutaPrograma);
    if (producto)
        estado.Recinto.ProductoElegido = *producto;
    if (!DefinicionCompleta(estado.Recinto)) {
        p.error = "No se puede hacer el informe: el recinto no está definido del todo (falta " +
                  Enumera(FaltasDefinicion(estado.Recinto)) + ").";
        return p;
    }
    const std::string elegido = estado.Recinto.ProductoElegido;
    const std::optional<std::string> problema = CalculaProyecto(estado);
    if (estado.Recinto.Cumple) {
        if (producto)
            p.aviso =
                "El recinto cumple sin tratamiento: el informe no lleva el producto «" + *producto + "».";
        p.estado = std::move(estado);
        return p;
    }
    if (!problema && !estado.Recinto.ProductoElegido.empty()) {
        p.estado = std::move(estado);
        return p;
    }
    if (!recursos.errorCatalogo.empty() || (problema && estado.CatalogoProductos.empty())) {
        p.error = "No se puede hacer el informe: " + problema.value_or(recursos.errorCatalogo);
        return p;
    }
    const Comprobacion c = CompruebaProyecto(proyecto, recursos.catalogo, {});
    if (elegido.empty())
        p.error = "No se puede hacer el informe: el recinto no cumple las exigencias del DB-HR y el proyecto "
                  "no tiene ningún producto elegido; indique uno con --producto NOMBRE.";
    else
        p.error = "No se puede hacer el informe: el producto «" + elegido +
                  "» no figura en el catálogo entre las soluciones de este recinto.";
    p.error += Candidatos(c.soluciones);
    return p;
}

} // namespace kai
