#include "AnexoBandas.h"

#include "acoustics/CalculoAvanzado.h"
#include "model/FormatoNumeros.h"

namespace kai {

BandasInforme BandasDelInforme(const EstadoPrograma& estado) {
    const Recinto& r = estado.Recinto;
    BandasInforme b;
    b.inicial = TiempoInicialPorBandas(r);
    b.limite = r.Tipo == kTipoZonaComun ? 0.0f : ObtenTiempoExigido(r);
    const auto posicion = static_cast<std::size_t>(estado.IndiceSeleccion - 1);
    if (!r.ProductoElegido.empty() && estado.IndiceSeleccion > 0 &&
        posicion < estado.CatalogoProductos.size()) {
        // The treated room exactly as its final time was confirmed: the board on the area left uncovered,
        // the product on the rest of the marked ceiling.
        const float placa = r.SuperficieSinCubrir;
        const float producto = r.SuperficieCubrible - placa;
        b.final = TiempoTratadoPorBandas(r, estado.CatalogoProductos[posicion], placa, producto);
    }
    return b;
}

std::vector<std::vector<std::string>> TablaAnexoBandas(const BandasInforme& bandas) {
    std::vector<std::vector<std::string>> tabla;
    if (bandas.final)
        tabla.push_back({"Banda de octava", "T inicial (s)", "T final (s)"});
    else
        tabla.push_back({"Banda de octava", "T (s)"});
    for (std::size_t b = 0; b < kNumBandas; ++b) {
        std::vector<std::string> fila{std::to_string(kFrecuenciasBanda[b]) + " Hz",
                                      FormatoR(bandas.inicial[b], 2)};
        if (bandas.final)
            fila.push_back(FormatoR((*bandas.final)[b], 2));
        tabla.push_back(std::move(fila));
    }
    return tabla;
}

std::string NotaAnexoBandas(const BandasInforme& bandas) {
    std::string nota =
        "Información complementaria. Tiempo de reverberación calculado en cada banda con la fórmula de "
        "Sabine, T = 0,16·V/A, y los coeficientes de absorción de cada revestimiento en esa banda";
    nota += bandas.final
                ? "; el recinto final, con el producto elegido sobre la superficie indicada y la placa "
                  "estándar, cuya absorción se desprecia, en el resto del techo."
                : ".";
    nota += " La absorción del aire (recintos de 250 m³ o más) es 4·m·V con m = 0,006 m⁻¹ en 500, 1000 y "
            "2000 Hz, como en el DB-HR, y los valores de la norma ISO 9613-1 (20 °C, 50 % de humedad "
            "relativa) en las demás bandas. La exigencia del DB-HR se comprueba con el valor medio de 500, "
            "1000 y 2000 Hz, como figura en la ficha justificativa.";
    return nota;
}

} // namespace kai
