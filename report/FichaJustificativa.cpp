#include "FichaJustificativa.h"

#include "model/FormatoNumeros.h"

namespace kai {

namespace {

constexpr std::int16_t kTipoZonaComun = 7;

bool ConButacas(const Recinto& r) {
    return r.Tipo == 2 || r.Tipo == 4;
}

std::string R(double x, int n) {
    return FormatoR(x, n);
}

FilaFicha FilaDe(const RanuraRevestimiento& e) {
    const float absorcion = e.Superficie * e.AlphaMedio;
    return {e.Nombre,          R(e.Superficie, 2), R(e.Alpha500, 2), R(e.Alpha1000, 2),
            R(e.Alpha2000, 2), R(e.AlphaMedio, 3), R(absorcion, 2)};
}

void AnadeFilas(std::vector<FilaFicha>& filas, const GrupoRevestimientos& g, std::size_t desde,
                bool saltaCubribles) {
    for (std::size_t i = desde; i < kRanurasPorSuperficie && filas.size() < kFilasPorSuperficie; ++i) {
        const auto& e = g[i];
        if (e.Nombre.empty() || (saltaCubribles && e.Cubrible))
            continue;
        filas.push_back(FilaDe(e));
    }
}

// The cells of form L.3 besides the rows, as the screen shows them (empty when there is no value).
struct OtrasCeldas {
    std::string tipoButacas, numeroButacas, totalButacas, aire, absorcion, tiempo, absorcionFinal,
        absorcionExigida, tiempoExigido;
};

std::string TiempoResultante(const Recinto& r, int decimalesInicial) {
    return r.TiempoFinal != 0.0f ? R(r.TiempoFinal, 1) : R(r.TiempoInicial, decimalesInicial);
}

std::string TotalButacas(const Recinto& r) {
    const auto& b = r.Suelo[0];
    const float total = ((b.Alpha500 + b.Alpha1000 + b.Alpha2000) / 3.0f) * b.Superficie;
    return R(total, 2);
}

bool HayAbsorcionAire(const Recinto& r) {
    return r.Volumen >= 250.0;
}

OtrasCeldas Otras(const Recinto& r) {
    OtrasCeldas c;
    if (ConButacas(r)) {
        c.tipoButacas = r.MaterialButacas;
        c.numeroButacas = std::to_string(r.NumeroButacas);
        c.totalButacas = TotalButacas(r);
    }
    if (HayAbsorcionAire(r))
        c.aire = R(r.Volumen * 0.024, 2);
    c.absorcion = R(r.AbsorcionFinal, 1);
    if (r.Tipo == kTipoZonaComun) {
        c.absorcionFinal = R(static_cast<double>(r.AbsorcionPorVolumenFinal) * r.Volumen, 2);
        c.absorcionExigida = FormatoG(r.Volumen * 0.2);
    } else {
        c.tiempo = TiempoResultante(r, 1);
        c.tiempoExigido = FormatoG(r.TiempoExigido);
    }
    return c;
}

constexpr int kAltoCelda = 15;

// Form L.3: row tops of each surface and the columns of a row.
constexpr std::array<int, 6> kFilasSuelo = {160, 176, 192, 210, 226, 242};
constexpr std::array<int, 6> kFilasTecho = {256, 272, 289, 307, 323, 340};
constexpr std::array<int, 6> kFilasParedes = {355, 371, 387, 403, 420, 436};
constexpr std::array<std::array<int, 2>, 7> kColumnas = {
    {{48, 201}, {259, 34}, {304, 33}, {352, 33}, {400, 33}, {448, 33}, {496, 89}}};

void CeldasSeccion(std::vector<CeldaFicha>& celdas, const std::array<const char*, 7>& controles,
                   const std::array<int, 6>& tops, const std::vector<FilaFicha>& filas, bool primeraParedes) {
    for (int f = 0; f < kFilasPorSuperficie; ++f) {
        const auto uf = static_cast<std::size_t>(f);
        for (std::size_t c = 0; c < controles.size(); ++c) {
            int x = kColumnas[c][0];
            int ancho = kColumnas[c][1];
            if (primeraParedes && f == 0 && c == 0) {
                x = 88;
                ancho = 145;
            }
            std::string texto = uf < filas.size() ? filas[uf][c] : std::string{};
            celdas.push_back({controles[c], f, x, tops[uf], ancho, kAltoCelda, std::move(texto)});
        }
    }
}

// Form L.4: the row tops of its three kinds of room, and the cells.
constexpr std::array<int, 3> kFilasSimplificado = {173, 224, 274};

} // namespace

const ProductoCatalogo* ProductoSeleccionado(const EstadoPrograma& estado) {
    const int i = estado.IndiceSeleccion;
    if (i < 1 || static_cast<std::size_t>(i) > estado.CatalogoProductos.size())
        return nullptr;
    return &estado.CatalogoProductos[static_cast<std::size_t>(i) - 1];
}

std::vector<FilaFicha> FilasSuelo(const Recinto& r) {
    std::vector<FilaFicha> filas;
    AnadeFilas(filas, r.Suelo, ConButacas(r) ? 1 : 0, false);
    return filas;
}

std::vector<FilaFicha> FilasParedes(const Recinto& r) {
    std::vector<FilaFicha> filas;
    AnadeFilas(filas, r.Paredes, 0, false);
    return filas;
}

std::vector<FilaFicha> FilasTecho(const EstadoPrograma& estado, FormaTexto forma) {
    const Recinto& r = estado.Recinto;
    std::vector<FilaFicha> filas;
    if (!r.ProductoElegido.empty()) {
        const float area = r.SuperficieCubrible - r.SuperficieSinCubrir;
        FilaFicha fila{r.ProductoElegido, FormatoG(area), {}, {}, {}, {}, {}};
        // Without its catalogue record the product's coefficients are not known: their cells stay empty
        // rather than show a made-up value.
        if (const ProductoCatalogo* p = ProductoSeleccionado(estado)) {
            const float absorcion = area * p->AlphaMedio;
            fila[2] = R(p->Alpha500, 2);
            fila[3] = R(p->Alpha1000, 2);
            fila[4] = R(p->Alpha2000, 2);
            fila[5] = R(p->AlphaMedio, 3);
            fila[6] = R(absorcion, 2);
        }
        filas.push_back(fila);
        if (r.SuperficieSinCubrir != 0.0f) {
            const double coeficiente = forma == FormaTexto::Pantalla ? 0.0133 : 0.013;
            filas.push_back({"Placa de Veltor(r) tipo N", FormatoG(r.SuperficieSinCubrir), FormatoG(0.02f),
                             FormatoG(0.0f), FormatoG(0.02f), FormatoG(0.013f),
                             R(static_cast<double>(r.SuperficieSinCubrir) * coeficiente, 2)});
        }
    }
    AnadeFilas(filas, r.Techo, 0, !r.Cumple);
    return filas;
}

std::vector<CeldaFicha> CeldasFichaGeneral(const EstadoPrograma& estado) {
    const Recinto& r = estado.Recinto;
    std::vector<CeldaFicha> celdas;
    celdas.push_back({"lblTipoRecinto", -1, 112, 81, 281, kAltoCelda, r.NombreTipo});
    celdas.push_back({"lblVolumen", -1, 520, 84, 60, kAltoCelda, FormatoG(r.Volumen)});
    CeldasSeccion(celdas,
                  {"lblSuelo", "lblAreaSuelo", "alfa500suelo", "alfa1000suelo", "alfa2000suelo", "alfaSuelo",
                   "AbsorcionSuelo"},
                  kFilasSuelo, FilasSuelo(r), false);
    CeldasSeccion(celdas,
                  {"lblTecho", "lblAreaTecho", "alfa500techo", "alfa1000techo", "alfa2000techo", "alfaTecho",
                   "AbsorcionTecho"},
                  kFilasTecho, FilasTecho(estado, FormaTexto::Pantalla), false);
    CeldasSeccion(celdas,
                  {"lblPared", "lblAreaPared", "lblAlfa500Pared", "lblAlfa1000Pared", "lblAlfa2000Pared",
                   "lblAlfaPared", "lblAbsorcionPared"},
                  kFilasParedes, FilasParedes(r), true);
    const OtrasCeldas o = Otras(r);
    celdas.push_back({"lblTipoButacas", -1, 16, 509, 233, 30, o.tipoButacas});
    celdas.push_back({"lblNumeroButacas", -1, 256, 509, 40, kAltoCelda, o.numeroButacas});
    celdas.push_back({"lblalfa500Butacas", -1, 304, 508, 33, kAltoCelda, {}});
    celdas.push_back({"lblalfa1000Butacas", -1, 352, 508, 33, kAltoCelda, {}});
    celdas.push_back({"lblalfa2000Butacas", -1, 400, 508, 33, kAltoCelda, {}});
    celdas.push_back({"lblAbsorcion1Butaca", -1, 448, 508, 33, kAltoCelda, {}});
    celdas.push_back({"lblAbsorcionButacasTotal", -1, 496, 507, 89, kAltoCelda, o.totalButacas});
    celdas.push_back({"lblAbsorcionAire", -1, 488, 595, 90, kAltoCelda, o.aire});
    celdas.push_back({"lblAbsorcion", -1, 488, 624, 90, kAltoCelda, o.absorcion});
    celdas.push_back({"lblTiempoFinal1", -1, 488, 668, 90, kAltoCelda, o.tiempo});
    celdas.push_back({"lblAbsorcionFinal", -1, 240, 706, 72, kAltoCelda, o.absorcionFinal});
    celdas.push_back({"lblAbsorcionExigida", -1, 320, 706, 72, kAltoCelda, o.absorcionExigida});
    celdas.push_back({"lblTiempoFinal2", -1, 240, 735, 72, kAltoCelda, o.tiempo});
    celdas.push_back({"lblTiempoExigido", -1, 320, 735, 72, kAltoCelda, o.tiempoExigido});
    return celdas;
}

int FilaSimplificado(std::int16_t tipo) {
    switch (tipo) {
    case 1:
    case 3:
        return 0;
    case 2:
    case 4:
        return 1;
    case 5:
    case 6:
        return 2;
    default:
        return -1;
    }
}

namespace {

struct CeldasL4 {
    std::string altura, area, alfa, total;
};

CeldasL4 ValoresL4(const Recinto& r) {
    const float areaTecho = r.Ancho * r.Largo;
    const float total = areaTecho * r.AlphaExigido;
    return {R(r.Alto, 2), R(areaTecho, 2), R(r.AlphaExigido, 2), R(total, 2)};
}

} // namespace

std::vector<CeldaFicha> CeldasFichaSimplificado(const EstadoPrograma& estado) {
    const Recinto& r = estado.Recinto;
    const int fila = FilaSimplificado(r.Tipo);
    const CeldasL4 v = ValoresL4(r);
    // A room type the form has no row for gets no row values.
    const int top = kFilasSimplificado[static_cast<std::size_t>(fila < 0 ? 0 : fila)];
    const bool conFila = fila >= 0;
    std::vector<CeldaFicha> celdas;
    celdas.push_back({"lblAlturaLibre", -1, 208, top, 72, kAltoCelda, conFila ? v.altura : std::string{}});
    celdas.push_back({"lblAreaTecho", -1, 296, top, 72, kAltoCelda, conFila ? v.area : std::string{}});
    celdas.push_back({"lblAlfaMedio", -1, 552, top, 52, kAltoCelda, conFila ? v.alfa : std::string{}});
    celdas.push_back({"lblAbsorcion", -1, 504, 456, 100, kAltoCelda, v.total});
    celdas.push_back({"Label3", -1, 8, 680, 633, 41, AvisoFinalidad()});
    celdas.push_back({"Label4", -1, 8, 720, 633, 17, AvisoResponsabilidad()});
    return celdas;
}

std::vector<TextoMarcador> MarcadoresFichaGeneral(const EstadoPrograma& estado) {
    const Recinto& r = estado.Recinto;
    std::vector<TextoMarcador> m;
    m.push_back({16, r.NombreTipo});
    m.push_back({17, FormatoG(r.Volumen)});
    const auto escribeFilas = [&m](const std::vector<FilaFicha>& filas, int primero, int cuarta) {
        int n = primero;
        for (std::size_t f = 0; f < filas.size(); ++f) {
            if (f == 3 && cuarta != 0)
                n = cuarta;
            for (const auto& texto : filas[f])
                m.push_back({n++, texto});
        }
    };
    escribeFilas(FilasSuelo(r), 18, 126);
    escribeFilas(FilasTecho(estado, FormaTexto::Documento), 39, 147);
    escribeFilas(FilasParedes(r), 60, 0);
    if (ConButacas(r)) {
        m.push_back({102, "Butacas"});
        m.push_back({103, r.MaterialButacas});
        m.push_back({104, std::to_string(r.NumeroButacas)});
        m.push_back({109, TotalButacas(r)});
    }
    if (HayAbsorcionAire(r))
        m.push_back({118, R(r.Volumen * 0.024, 2)});
    m.push_back({119, R(r.AbsorcionFinal, 1)});
    m.push_back({120, TiempoResultante(r, 2)});
    if (r.Tipo == kTipoZonaComun) {
        m.push_back({121, R(static_cast<double>(r.AbsorcionPorVolumenFinal) * r.Volumen, 1)});
        m.push_back({122, FormatoG(r.Volumen * 0.2)});
    } else {
        m.push_back({123, TiempoResultante(r, 1)});
        m.push_back({124, FormatoG(r.TiempoExigido)});
    }
    return m;
}

std::vector<TextoMarcador> MarcadoresFichaSimplificado(const EstadoPrograma& estado) {
    const Recinto& r = estado.Recinto;
    const CeldasL4 v = ValoresL4(r);
    std::vector<TextoMarcador> m;
    if (const int fila = FilaSimplificado(r.Tipo); fila >= 0) {
        const int primero = 16 + 3 * fila;
        m.push_back({primero, v.altura});
        m.push_back({primero + 1, v.area});
        m.push_back({primero + 2, v.alfa});
    }
    m.push_back({25, v.total});
    return m;
}

std::vector<TextoMarcador> MarcadoresFicha(const EstadoPrograma& estado) {
    return estado.Recinto.MetodoGeneral ? MarcadoresFichaGeneral(estado)
                                        : MarcadoresFichaSimplificado(estado);
}

} // namespace kai
