#include "FichaJustificativa.h"

#include "acoustics/CalculoAvanzado.h"
#include "model/FormatoNumeros.h"

#include <optional>

namespace kai {

namespace {

bool ConButacas(const Recinto& r) {
    return r.Tipo == 2 || r.Tipo == 4;
}

std::string R(double x, int n) {
    return FormatoR(x, n);
}

// An area, its αm and the absorption as a row of the form shows them.
struct Termino {
    std::string area, alfa, absorcion;
};

// x with the fewest decimals, from `minimo` to 6, that read back as the same single; none when x has no
// such short decimal (a mean of three coefficients is often a third).
std::optional<std::string> TextoFiel(float x, int minimo) {
    for (int decimales = minimo; decimales <= 6; ++decimales) {
        std::string texto = R(x, decimales);
        if (LeeDecimal(texto) == x)
            return texto;
    }
    return std::nullopt;
}

// The absorption that the calculation adds for a covering is area × αm in single precision. When both
// are short decimals the row shows their exact product, rounded half to even, so that it is the product
// an inspector works out from the row (80,5 × 0,03 = 2,415 reads «2,42», though the single-precision
// product lies a hair below). Otherwise the row shows the single-precision product, and αm gets as many
// decimals, 3 to 6, as it takes for the row's area and αm to give it («0,0467» rather than «0,047»).
Termino TerminoDe(float area, float alfa) {
    std::string s = R(area, 2);
    const std::optional<std::string> fiel = TextoFiel(alfa, 3);
    if (fiel && LeeDecimal(s) == area) {
        std::string a = ProductoMostrado(s, *fiel, 2);
        return {std::move(s), *fiel, std::move(a)};
    }
    std::string absorcion = R(area * alfa, 2);
    for (int decimales = 3; decimales <= 6; ++decimales) {
        std::string texto = R(alfa, decimales);
        if (ProductoMostrado(s, texto, 2) == absorcion)
            return {std::move(s), std::move(texto), std::move(absorcion)};
    }
    return {std::move(s), R(alfa, 3), std::move(absorcion)};
}

FilaFicha FilaDe(const RanuraRevestimiento& e) {
    Termino t = TerminoDe(e.Superficie, e.AlphaMedio);
    return {e.Nombre,          std::move(t.area), R(e.Alpha500, 2),      R(e.Alpha1000, 2),
            R(e.Alpha2000, 2), std::move(t.alfa), std::move(t.absorcion)};
}

void AnadeFilas(std::vector<FilaFicha>& filas, const GrupoRevestimientos& g, std::size_t desde,
                bool saltaCubribles) {
    for (std::size_t i = desde; i < kRanurasPorSuperficie; ++i) {
        const auto& e = g[i];
        if (e.Nombre.empty() || (saltaCubribles && e.Cubrible))
            continue;
        filas.push_back(FilaDe(e));
    }
}

// A surface has six rows on the form. When more coverings count in the calculation, the sixth row
// holds the rest, with their total area and absorption, so that the column still adds up.
std::vector<FilaFicha> SeisFilas(std::vector<FilaFicha> filas) {
    if (filas.size() <= kFilasPorSuperficie)
        return filas;
    std::vector<std::string> areas;
    std::vector<std::string> absorciones;
    for (std::size_t f = kFilasPorSuperficie - 1; f < filas.size(); ++f) {
        areas.push_back(filas[f][1]);
        absorciones.push_back(filas[f][6]);
    }
    const std::size_t resto = filas.size() - (kFilasPorSuperficie - 1);
    filas.resize(kFilasPorSuperficie - 1);
    filas.push_back({"Otros " + std::to_string(resto) + " acabados",
                     SumaMostrada(areas),
                     {},
                     {},
                     {},
                     {},
                     SumaMostrada(absorciones)});
    return filas;
}

const std::string kNombrePlaca = "Placa de Veltor(r) tipo N ⁽²⁾";
const std::string kNotaPlaca =
    "⁽²⁾ Placa lisa Veltor(r) tipo N: su absorción se desprecia (α = 0), del lado de la seguridad.";

bool ConPlaca(const Recinto& r) {
    return !r.ProductoElegido.empty() && r.SuperficieSinCubrir != 0.0f;
}

// With a product the treated room's absorption is the sum divided by the safety coefficient k.
bool ConCoeficiente(const Recinto& r) {
    return !r.ProductoElegido.empty();
}

bool HayAbsorcionAire(const Recinto& r) {
    return r.Volumen >= 250.0;
}

// The cells of form L.3 besides the rows, as both the screen and the document show them (empty when
// there is no value).
struct OtrasCeldas {
    std::string tipoButacas, numeroButacas, totalButacas, aire, suma, coeficiente, absorcion, notaPlaca,
        tiempo, tiempoExigido, absorcionComparada, absorcionExigida;
};

// The seats enter as a block of floor (Suelo slot 0): its area and αm make the total checkable.
void Butacas(OtrasCeldas& c, const Recinto& r) {
    const auto& b = r.Suelo[0];
    const Termino t = TerminoDe(b.Superficie, b.AlphaMedio);
    c.totalButacas = t.absorcion;
    c.tipoButacas = r.MaterialButacas + " (" + t.area + " m² · αm " + t.alfa + ")";
    c.numeroButacas = std::to_string(r.NumeroButacas);
}

// The common area is judged by A/V against 0,2; on the form, by its absorption against 0,2·V. The
// absorption compared is the form's total (divided by k once more with a product: A/V carries the
// coefficient twice), unless its rounding would contradict the verdict.
void ZonaComun(OtrasCeldas& c, const Recinto& r) {
    c.absorcionExigida = FormatoVolumen(r.Volumen * 0.2);
    const bool cumple = r.AbsorcionPorVolumenFinal >= r.AbsorcionPorVolumenExigida;
    const std::string mostrada =
        ConCoeficiente(r) ? CocienteMostrado(c.absorcion, c.coeficiente, 2) : c.absorcion;
    const bool pareceCumplir =
        LeeDecimal(mostrada).value_or(0.0f) >= LeeDecimal(c.absorcionExigida).value_or(0.0f);
    if (pareceCumplir == cumple) {
        c.absorcionComparada = mostrada;
        return;
    }
    c.absorcionComparada = FormatoFrenteALimite(static_cast<double>(r.AbsorcionPorVolumenFinal) * r.Volumen,
                                                2, c.absorcionExigida, Exigencia::Minimo, cumple);
}

// The treated room's time, or the initial one when there is none, against the limit.
void Tiempo(OtrasCeldas& c, const Recinto& r) {
    const float tiempo = r.TiempoFinal != 0.0f ? r.TiempoFinal : r.TiempoInicial;
    const TextosComparados t =
        FormatoFrenteALimite(tiempo, 2, r.TiempoExigido, 2, Exigencia::Maximo, tiempo <= r.TiempoExigido);
    c.tiempo = t.valor;
    c.tiempoExigido = t.limite;
}

OtrasCeldas Otras(const EstadoPrograma& estado) {
    const Recinto& r = estado.Recinto;
    OtrasCeldas c;
    std::vector<std::string> sumandos;
    const auto anade = [&sumandos](const std::vector<FilaFicha>& filas) {
        for (const auto& f : filas)
            sumandos.push_back(f[6]);
    };
    anade(FilasSuelo(r));
    anade(FilasTecho(estado));
    anade(FilasParedes(r));
    if (ConButacas(r)) {
        Butacas(c, r);
        sumandos.push_back(c.totalButacas);
    }
    if (HayAbsorcionAire(r)) {
        c.aire = FormatoVolumen(r.Volumen * 0.024, 2);
        sumandos.push_back(c.aire);
    }
    c.suma = SumaMostrada(sumandos);
    if (ConCoeficiente(r)) {
        c.coeficiente = FormatoG(r.CoefSeguridad);
        c.absorcion = CocienteMostrado(c.suma, c.coeficiente, 2);
    } else {
        c.absorcion = c.suma;
    }
    if (ConPlaca(r))
        c.notaPlaca = kNotaPlaca;
    if (r.Tipo == kTipoZonaComun)
        ZonaComun(c, r);
    else
        Tiempo(c, r);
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
    return SeisFilas(std::move(filas));
}

std::vector<FilaFicha> FilasParedes(const Recinto& r) {
    std::vector<FilaFicha> filas;
    AnadeFilas(filas, r.Paredes, 0, false);
    return SeisFilas(std::move(filas));
}

std::vector<FilaFicha> FilasTecho(const EstadoPrograma& estado) {
    const Recinto& r = estado.Recinto;
    std::vector<FilaFicha> filas;
    if (!r.ProductoElegido.empty()) {
        const float area = r.SuperficieCubrible - r.SuperficieSinCubrir;
        FilaFicha fila{r.ProductoElegido, FormatoG(area), {}, {}, {}, {}, {}};
        // Without its catalogue record the product's coefficients are not known: their cells stay empty
        // rather than show a made-up value.
        if (const ProductoCatalogo* p = ProductoSeleccionado(estado)) {
            Termino t = TerminoDe(area, p->AlphaMedio);
            fila = {r.ProductoElegido,  std::move(t.area), R(p->Alpha500, 2),     R(p->Alpha1000, 2),
                    R(p->Alpha2000, 2), std::move(t.alfa), std::move(t.absorcion)};
        }
        filas.push_back(fila);
        // The search counts the plain board as absorbing nothing, on the safe side; its row says so.
        if (ConPlaca(r))
            filas.push_back({kNombrePlaca, FormatoG(r.SuperficieSinCubrir), "0", "0", "0", "0", "0"});
    }
    AnadeFilas(filas, r.Techo, 0, !r.Cumple);
    return SeisFilas(std::move(filas));
}

std::vector<CeldaFicha> CeldasFichaGeneral(const EstadoPrograma& estado) {
    const Recinto& r = estado.Recinto;
    std::vector<CeldaFicha> celdas;
    celdas.push_back({"lblTipoRecinto", -1, 112, 81, 281, kAltoCelda, r.NombreTipo});
    celdas.push_back({"lblVolumen", -1, 520, 84, 60, kAltoCelda, FormatoVolumen(r.Volumen)});
    CeldasSeccion(celdas,
                  {"lblSuelo", "lblAreaSuelo", "alfa500suelo", "alfa1000suelo", "alfa2000suelo", "alfaSuelo",
                   "AbsorcionSuelo"},
                  kFilasSuelo, FilasSuelo(r), false);
    CeldasSeccion(celdas,
                  {"lblTecho", "lblAreaTecho", "alfa500techo", "alfa1000techo", "alfa2000techo", "alfaTecho",
                   "AbsorcionTecho"},
                  kFilasTecho, FilasTecho(estado), false);
    CeldasSeccion(celdas,
                  {"lblPared", "lblAreaPared", "lblAlfa500Pared", "lblAlfa1000Pared", "lblAlfa2000Pared",
                   "lblAlfaPared", "lblAbsorcionPared"},
                  kFilasParedes, FilasParedes(r), true);
    const OtrasCeldas o = Otras(estado);
    celdas.push_back({"lblTipoButacas", -1, 16, 509, 233, 30, o.tipoButacas});
    celdas.push_back({"lblNumeroButacas", -1, 256, 509, 40, kAltoCelda, o.numeroButacas});
    celdas.push_back({"lblalfa500Butacas", -1, 304, 508, 33, kAltoCelda, {}});
    celdas.push_back({"lblalfa1000Butacas", -1, 352, 508, 33, kAltoCelda, {}});
    celdas.push_back({"lblalfa2000Butacas", -1, 400, 508, 33, kAltoCelda, {}});
    celdas.push_back({"lblAbsorcion1Butaca", -1, 448, 508, 33, kAltoCelda, {}});
    celdas.push_back({"lblAbsorcionButacasTotal", -1, 496, 507, 89, kAltoCelda, o.totalButacas});
    celdas.push_back({"lblAbsorcionAire", -1, 488, 551, 90, kAltoCelda, o.aire});
    celdas.push_back({"lblSumaAbsorcion", -1, 488, 577, 90, kAltoCelda, o.suma});
    celdas.push_back({"lblCoefSeguridad", -1, 424, 603, 52, kAltoCelda, o.coeficiente});
    celdas.push_back({"lblAbsorcion", -1, 488, 603, 90, kAltoCelda, o.absorcion});
    celdas.push_back({"lblNotaPlaca", -1, 4, 636, 580, 12, o.notaPlaca});
    celdas.push_back({"lblTiempoFinal1", -1, 488, 668, 90, kAltoCelda, o.tiempo});
    celdas.push_back({"lblAbsorcionFinal", -1, 240, 706, 72, kAltoCelda, o.absorcionComparada});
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

// The required coefficient reads as on the summary page; the total is the product of the area and the
// coefficient as they are shown, so that the line can be checked by hand.
CeldasL4 ValoresL4(const Recinto& r) {
    const float areaTecho = r.Ancho * r.Largo;
    std::string area = R(areaTecho, 2);
    std::string alfa =
        FormatoFrenteALimite(r.AlphaTecho, 2, r.AlphaExigido, 2, Exigencia::Minimo, r.Cumple).limite;
    std::string total = ProductoMostrado(area, alfa, 2);
    return {R(r.Alto, 2), std::move(area), std::move(alfa), std::move(total)};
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
    m.push_back({17, FormatoVolumen(r.Volumen)});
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
    escribeFilas(FilasTecho(estado), 39, 147);
    escribeFilas(FilasParedes(r), 60, 0);
    const OtrasCeldas o = Otras(estado);
    if (ConButacas(r)) {
        m.push_back({102, "Butacas"});
        m.push_back({103, o.tipoButacas});
        m.push_back({104, o.numeroButacas});
        m.push_back({109, o.totalButacas});
    }
    if (!o.aire.empty())
        m.push_back({118, o.aire});
    m.push_back({119, o.absorcion});
    if (r.Tipo == kTipoZonaComun) {
        m.push_back({121, o.absorcionComparada});
        m.push_back({122, o.absorcionExigida});
    } else {
        m.push_back({120, o.tiempo});
        m.push_back({123, o.tiempo});
        m.push_back({124, o.tiempoExigido});
    }
    m.push_back({168, o.suma});
    if (!o.coeficiente.empty())
        m.push_back({169, o.coeficiente});
    if (!o.notaPlaca.empty())
        m.push_back({170, o.notaPlaca});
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
