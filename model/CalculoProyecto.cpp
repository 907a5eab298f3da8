#include "CalculoProyecto.h"

#include "acoustics/CalculoAvanzado.h"
#include "acoustics/Soluciones.h"
#include "screens/coverings/ListaRevestimientos.h"

namespace kai {

bool DefinicionCompleta(const Recinto& r) {
    return !r.NombreTipo.empty() && r.Volumen > 0.0 && CompruebaVolumen(r) &&
           SuperficieCompleta(r, Superficie::Techo) && SuperficieCompleta(r, Superficie::Paredes) &&
           SuperficieCompleta(r, Superficie::Suelo) && r.CoefSeguridad >= 1.0f;
}

std::optional<std::string> CalculaProyecto(EstadoPrograma& estado) {
    Recinto& r = estado.Recinto;
    const std::string producto = r.ProductoElegido;
    r.ProductoElegido.clear();
    r.NumeroProducto = 0;
    if (!DefinicionCompleta(r))
        return producto.empty() ? std::nullopt
                                : std::optional<std::string>("El recinto del proyecto no está definido del "
                                                             "todo: no se ha aplicado el producto «" +
                                                             producto + "».");
    CalculaRecinto(r);
    if (r.Cumple) {
        CopiaValoresIniciales(r);
        return std::nullopt;
    }
    if (producto.empty())
        return std::nullopt;
    const ResultadoBusqueda busqueda = BuscaSoluciones(estado);
    if (!busqueda.error.empty())
        return busqueda.error;
    for (int i = 0; i < busqueda.NumSoluciones; ++i) {
        const auto& solucion = estado.Soluciones.at(static_cast<std::size_t>(i));
        const ProductoCatalogo& p =
            estado.CatalogoProductos.at(static_cast<std::size_t>(solucion.IndiceProducto - 1));
        if (p.Nombre == producto || p.Nombre + " " + p.TipoProducto == producto) {
            EligeSolucion(estado, busqueda, i);
            ConfirmaSolucion(estado);
            return std::nullopt;
        }
    }
    return "El producto «" + producto +
           "» del proyecto ya no figura en el catálogo entre las soluciones de este recinto: elija de nuevo "
           "un producto.";
}

} // namespace kai
