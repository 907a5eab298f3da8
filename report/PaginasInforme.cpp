#include "PaginasInforme.h"

#include "acoustics/CalculoAvanzado.h"
#include "acoustics/Soluciones.h"
#include "model/FormatoNumeros.h"

namespace kai {

namespace {

std::string G(float x) {
    return FormatoG(x);
}
std::string R(double x, int n) {
    return FormatoR(x, n);
}

enum class Caso { ZonaComun, General, Simplificado };

Caso CasoDe(const Recinto& r) {
    if (r.Tipo == kTipoZonaComun)
        return Caso::ZonaComun;
    return r.MetodoGeneral ? Caso::General : Caso::Simplificado;
}

const std::string kSangria = "       "; // room for the αm symbol

// What the page compares: the initial and final values of the case against their limit.
struct Comparacion {
    double inicial;
    double final;
    double limite;
    Exigencia exigencia;
};

Comparacion ComparacionDe(const Recinto& r) {
    switch (CasoDe(r)) {
    case Caso::ZonaComun:
        return {r.AbsorcionPorVolumen, r.AbsorcionPorVolumenFinal, r.AbsorcionPorVolumenExigida,
                Exigencia::Minimo};
    case Caso::General:
        return {r.TiempoInicial, r.TiempoFinal, r.TiempoExigido, Exigencia::Maximo};
    case Caso::Simplificado:
        break;
    }
    return {r.AlphaTecho, r.AlphaTechoFinal, r.AlphaExigido, Exigencia::Minimo};
}

// The requirement's limit and the initial and final values as a page writes them: never shown equal to
// the limit, or on its complying side, when the verdict says otherwise. The final value is written
// against the limit as the requirement line shows it.
struct Cifras {
    std::string limite, inicial, final;
};

Cifras CifrasDe(const Recinto& r, int decimalesLimite) {
    const Comparacion c = ComparacionDe(r);
    const TextosComparados t =
        FormatoFrenteALimite(c.inicial, 2, c.limite, decimalesLimite, c.exigencia, r.Cumple);
    return {t.limite, t.valor, FormatoFrenteALimite(c.final, 2, t.limite, c.exigencia, CumpleTratado(r))};
}

// On screen the required time reads with one decimal, as the code states it.
Cifras CifrasPantalla(const Recinto& r) {
    return CifrasDe(r, CasoDe(r) == Caso::General ? 1 : 2);
}

Cifras CifrasDocumento(const Recinto& r) {
    return CifrasDe(r, 2);
}

std::string ExigenciaPantalla(const Recinto& r, bool paginaCompleta) {
    const std::string limite = CifrasPantalla(r).limite;
    switch (CasoDe(r)) {
    case Caso::ZonaComun:
        return "La absorción equivalente del recinto debe de ser mayor de  " + limite + " m-1.";
    case Caso::General:
        return "Exigencia del código: El tiempo de reverberación del recinto debe de ser menor de " + limite +
               " s.";
    case Caso::Simplificado:
        break;
    }
    return (paginaCompleta ? kSangria : std::string{}) +
           "El coeficiente de absorción acústica medio del techo debe de ser mayor de " + limite + ".";
}

std::string InicialPantalla(const Recinto& r) {
    const std::string valor = CifrasPantalla(r).inicial;
    switch (CasoDe(r)) {
    case Caso::ZonaComun:
        return "Absorción equivalente del recinto: " + valor + " m-1.";
    case Caso::General:
        return "Tiempo de reverberación  en el recinto: " + valor + " s.";
    case Caso::Simplificado:
        break;
    }
    return kSangria + "Coeficiente de absorción acústica medio del techo) : " + valor + ".";
}

std::string FinalPantalla(const Recinto& r) {
    const std::string valor = CifrasPantalla(r).final;
    switch (CasoDe(r)) {
    case Caso::ZonaComun:
        return "Absorción equivalente del recinto final: " + valor + " m-1.";
    case Caso::General:
        return "Tiempo de reverberación en el recinto final: " + valor + " s.";
    case Caso::Simplificado:
        break;
    }
    return kSangria + "Coeficiente de absorción acústica medio del techo: " + valor + ".";
}

std::string ExigenciaDocumento(const Recinto& r) {
    const std::string limite = CifrasDocumento(r).limite;
    switch (CasoDe(r)) {
    case Caso::ZonaComun:
        return "La absorción equivalente del recinto debe de ser mayor de  " + limite + " m-1.";
    case Caso::General:
        return "El tiempo de reverberación del recinto debe de ser menor de " + limite + " segundos.";
    case Caso::Simplificado:
        break;
    }
    return "El coeficiente de absorción acústica medio del techo debe de ser mayor de " + limite + ".";
}

std::string InicialDocumento(const Recinto& r, bool paginaCompleta) {
    const std::string valor = CifrasDocumento(r).inicial;
    switch (CasoDe(r)) {
    case Caso::ZonaComun:
        return (paginaCompleta ? "Absorción equivalente inicial del recinto: "
                               : "Absorción equivalente del recinto: ") +
               valor + " m-1.";
    case Caso::General:
        return (paginaCompleta ? "Tiempo de reverberación inicial en el recinto: "
                               : "Tiempo de reverberación  en el recinto: ") +
               valor + " segundos.";
    case Caso::Simplificado:
        break;
    }
    return (paginaCompleta ? "Coeficiente de absorción acústica medio inicial del techo) : "
                           : "Coeficiente de absorción acústica medio del techo) : ") +
           valor + ".";
}

std::string FinalDocumento(const Recinto& r) {
    const std::string valor = CifrasDocumento(r).final;
    switch (CasoDe(r)) {
    case Caso::ZonaComun:
        return "Absorción equivalente del recinto final: " + valor + " m-1.";
    case Caso::General:
        return "Tiempo de reverberación en el recinto final: " + valor + " segundos.";
    case Caso::Simplificado:
        break;
    }
    return "Coeficiente de absorción acústica medio del techo: " + valor + ".";
}

std::string Unidad(FormaTexto forma) {
    return forma == FormaTexto::Pantalla ? " m2 de " : " metros cuadrados de ";
}

// The ceiling area as the user defined the room, and the area the product's search could cover, both at
// one decimal: when they differ, part of the ceiling keeps its own coverings.
bool ProductoEnParteDelTecho(const Recinto& r) {
    return R(r.SuperficieCubrible, 1) != R(r.Ancho * r.Largo, 1);
}

const std::string kTitulo =
    "INFORME DEL ACONDICIONAMIENTO ACÚSTICO DEL RECINTO CONFORME A LAS EXIGENCIAS DEL DB-HR DEL CTE";
const std::string kAviso1 =
    "MONTEVAR, S.A. pone a disposición de sus clientes la herramienta VELTOR® KAI HR con la "
    "única finalidad de prestar una ayuda para conocer el alcance de las exigencias del RD "
    "1371/2007, de 19 de octubre \"DB-HR  de Protección frente al ruido\"  respecto de sus "
    "instalaciones.";
const std::string kAviso2 =
    "MONTEVAR, S.A. no se responsabiliza del  uso incorrecto o erróneo que pueda hacerse de "
    "la citada herramienta.";

constexpr int kAnchoLinea = 637;
constexpr int kAltoLinea = 16;
constexpr int kAltoLista = 48;

// The description lines shared by both pages, from lblAncho (88, 144) to lblCategoriaRecinto (88, 224).
void Descripcion(std::vector<LineaPagina>& l, const Recinto& r) {
    l.push_back({"lblAncho", 88, 144, kAnchoLinea, kAltoLinea, "Ancho: " + G(r.Ancho) + " m."});
    l.push_back({"lblLargo", 88, 160, kAnchoLinea, kAltoLinea, "Largo: " + G(r.Largo) + " m."});
    l.push_back({"lblAlto", 88, 176, kAnchoLinea, kAltoLinea, "Alto:  " + G(r.Alto) + " m."});
    l.push_back(
        {"lblVolumen", 88, 192, kAnchoLinea, kAltoLinea, "Volumen : " + FormatoVolumen(r.Volumen) + " m3."});
    l.push_back(
        {"lblFormaRecinto", 88, 208, kAnchoLinea, kAltoLinea, "Forma del recinto: Prismática o asemejable."});
    l.push_back(
        {"lblCategoriaRecinto", 88, 224, kAnchoLinea, kAltoLinea, "Tipo de recinto: " + r.NombreTipo + "."});
}

} // namespace

const std::string& AvisoFinalidad() {
    return kAviso1;
}
const std::string& AvisoResponsabilidad() {
    return kAviso2;
}

bool PaginaCompletaEnPantalla(const EstadoPrograma& estado) {
    return !estado.Recinto.ProductoElegido.empty();
}

bool InformeCompleto(const EstadoPrograma& estado) {
    return !estado.Recinto.Cumple;
}

std::string ListaRevestimientos(const GrupoRevestimientos& grupo, FormaTexto forma,
                                const std::string& prefijo, bool primeraConUnDecimal) {
    const std::string unidad = Unidad(forma);
    const auto& primera = grupo[0];
    std::string texto = prefijo + (primeraConUnDecimal ? R(primera.Superficie, 1) : G(primera.Superficie)) +
                        unidad + primera.Nombre;
    for (std::size_t i = 1; i < kRanurasPorSuperficie; ++i) {
        const auto& ranura = grupo[i];
        if (ranura.Nombre.empty())
            return texto + ".";
        texto += "; " + G(ranura.Superficie) + unidad + ranura.Nombre;
    }
    return texto; // all seven entries named: no period
}

std::string ListaTechoFinal(const Recinto& r, FormaTexto forma) {
    const bool conProducto = !r.ProductoElegido.empty();
    const float areaProducto = r.SuperficieCubrible - r.SuperficieSinCubrir;
    std::string texto;
    if (forma == FormaTexto::Pantalla) {
        texto = kPrefijoTecho;
        if (conProducto)
            texto += G(areaProducto) + " m2 de " + r.ProductoElegido;
        if (r.SuperficieSinCubrir != 0.0f)
            texto += "; " + G(r.SuperficieSinCubrir) + " m2 de placa de Veltor(r) tipo N";
    } else if (conProducto) {
        texto = G(areaProducto) + " metros cuadrados de " + r.ProductoElegido + "; " +
                G(r.SuperficieSinCubrir) + " " + "metros cuadrados de placa Veltor(r) tipo N";
    }
    if (!ProductoEnParteDelTecho(r))
        return texto + ".";
    for (const auto& ranura : r.Techo.Ranura) {
        if (ranura.Nombre.empty() || ranura.Cubrible)
            continue;
        const std::string area =
            forma == FormaTexto::Pantalla ? G(ranura.Superficie) : R(ranura.Superficie, 2);
        texto += "; " + area + Unidad(forma) + ranura.Nombre;
    }
    return texto;
}

std::vector<LineaPagina> LineasInformeCompleto(const EstadoPrograma& estado) {
    const Recinto& r = estado.Recinto;
    std::vector<LineaPagina> l;
    l.push_back({"Label2", 80, 24, 633, 2 * kAltoLinea, kTitulo});
    l.push_back({"Label1", 80, 120, kAnchoLinea, kAltoLinea, "A) DESCRIPCIÓN DEL RECINTO"});
    Descripcion(l, r);
    l.push_back(
        {"lblMetododeCalculo", 88, 240, kAnchoLinea, kAltoLinea,
         r.MetodoGeneral ? "Método de cálculo: método general." : "Método de cálculo: método simplificado."});
    l.push_back({"lblExigenciaAplicable", 88, 256, kAnchoLinea, kAltoLinea, ExigenciaPantalla(r, true)});
    l.push_back({"Label18", 80, 280, kAnchoLinea, kAltoLinea, "B) SITUACIÓN INICIAL DEL RECINTO"});
    l.push_back({"lblCumplimiento", 88, 304, kAnchoLinea, kAltoLinea, InicialPantalla(r)});
    l.push_back({"Label10", 88, 320, kAnchoLinea, kAltoLinea, "Revestimientos iniciales:"});
    const std::string techo = ListaRevestimientos(r.Techo, FormaTexto::Pantalla, kPrefijoTecho);
    const std::string suelo = ListaRevestimientos(r.Suelo, FormaTexto::Pantalla, kPrefijoSuelo);
    const std::string paredes = ListaRevestimientos(r.Paredes, FormaTexto::Pantalla, kPrefijoParedes);
    l.push_back({"lblRevestimientoTecho", 88, 336, kAnchoLinea, kAltoLista, techo});
    l.push_back({"lblRevestimientoSuelo", 88, 384, kAnchoLinea, kAltoLista, suelo});
    l.push_back({"lblRevestimientoParedes", 88, 432, kAnchoLinea, kAltoLista, paredes});
    l.push_back({"Label19", 80, 480, kAnchoLinea, kAltoLinea,
                 "C) SITUACIÓN FINAL DEL RECINTO CON APLICACIÓN DEL PRODUCTO VELTOR® KAI"});
    l.push_back({"lblCumplimientoFinal", 88, 504, kAnchoLinea, kAltoLinea, FinalPantalla(r)});
    l.push_back({"lbl", 88, 520, kAnchoLinea, kAltoLinea, "Revestimientos finales:"});
    l.push_back(
        {"lblRevTechoFinal", 88, 536, kAnchoLinea, kAltoLista, ListaTechoFinal(r, FormaTexto::Pantalla)});
    l.push_back({"lblRevSueloFinal", 88, 584, kAnchoLinea, kAltoLista, suelo});
    l.push_back({"lblRevParedesFinal", 88, 632, kAnchoLinea, kAltoLista, paredes});
    l.push_back({"Label3", 88, 712, 633, 41, kAviso1});
    l.push_back({"Label4", 88, 752, 633, 41, kAviso2});
    return l;
}

std::vector<LineaPagina> LineasInformeSimple(const EstadoPrograma& estado) {
    const Recinto& r = estado.Recinto;
    std::vector<LineaPagina> l;
    l.push_back({"Label2", 80, 24, 633, 2 * kAltoLinea, kTitulo});
    l.push_back({"Label1", 80, 120, kAnchoLinea, kAltoLinea, "DESCRIPCIÓN DEL RECINTO"});
    Descripcion(l, r);
    l.push_back(
        {"lblMetododeCalculo", 88, 240, kAnchoLinea, kAltoLinea,
         r.MetodoGeneral ? "Método de cálculo: Método general." : "Método de cálculo: Método simplificado."});
    l.push_back({"lblExigenciaAplicable", 88, 256, kAnchoLinea, kAltoLinea, ExigenciaPantalla(r, false)});
    l.push_back({"lblCumplimiento", 88, 272, kAnchoLinea, kAltoLinea, InicialPantalla(r)});
    l.push_back({"Label10", 88, 288, kAnchoLinea, kAltoLinea, "Revestimientos iniciales:"});
    l.push_back({"lblRevestimientoTecho", 88, 304, kAnchoLinea, kAltoLista,
                 ListaRevestimientos(r.Techo, FormaTexto::Pantalla, kPrefijoTecho)});
    l.push_back({"lblRevestimientoSuelo", 88, 352, kAnchoLinea, kAltoLista,
                 ListaRevestimientos(r.Suelo, FormaTexto::Pantalla, kPrefijoSuelo)});
    l.push_back({"lblRevestimientoParedes", 88, 400, kAnchoLinea, kAltoLista,
                 ListaRevestimientos(r.Paredes, FormaTexto::Pantalla, kPrefijoParedes)});
    l.push_back({"Label3", 96, 720, 633, 41, kAviso1});
    l.push_back({"Label4", 96, 760, 633, 17, kAviso2});
    return l;
}

// The symbol stands in the room the simplified-method lines leave for it. A common-area room is judged
// by its absorption whatever the method flag says, so its lines have no room for it.
SimbolosAlfa SimbolosInformeCompleto(const EstadoPrograma& estado) {
    SimbolosAlfa s;
    s.posicion = {{{88, 307}, {88, 507}, {88, 259}}};
    const bool simplificado = CasoDe(estado.Recinto) == Caso::Simplificado;
    s.visible = {simplificado, simplificado, simplificado};
    return s;
}

// On the no-action page only the initial value line leaves room for the symbol; the requirement line
// starts at the margin, so its symbol stays hidden. The symbol stands at the line's left edge, as on the
// full page: the seven spaces of the line are narrower than 11 pixels plus the symbol's width.
SimbolosAlfa SimbolosInformeSimple(const EstadoPrograma& estado) {
    SimbolosAlfa s;
    s.posicion = {{{88, 275}, {0, 0}, {88, 259}}};
    s.visible = {CasoDe(estado.Recinto) == Caso::Simplificado, false, false};
    return s;
}

std::vector<TextoMarcador> MarcadoresInformeCompleto(const EstadoPrograma& estado) {
    const Recinto& r = estado.Recinto;
    const std::string suelo = ListaRevestimientos(r.Suelo, FormaTexto::Documento, {}, true);
    const std::string paredes = ListaRevestimientos(r.Paredes, FormaTexto::Documento);
    return {
        {1, G(r.Ancho)},
        {2, G(r.Largo)},
        {3, G(r.Alto)},
        {4, FormatoVolumen(r.Volumen)},
        {5, r.NombreTipo},
        {6, r.MetodoGeneral ? "Método general." : "Método simplificado."},
        {7, ExigenciaDocumento(r)},
        {8, InicialDocumento(r, true)},
        {9, ListaRevestimientos(r.Techo, FormaTexto::Documento)},
        {10, suelo},
        {11, paredes},
        {12, FinalDocumento(r)},
        {13, ListaTechoFinal(r, FormaTexto::Documento)},
        {14, suelo},
        {15, paredes},
    };
}

std::vector<TextoMarcador> MarcadoresInformeSimple(const EstadoPrograma& estado) {
    const Recinto& r = estado.Recinto;
    return {
        {1, G(r.Ancho)},
        {2, G(r.Largo)},
        {3, G(r.Alto)},
        {4, FormatoVolumen(r.Volumen)},
        {5, r.NombreTipo},
        {6, r.MetodoGeneral ? "Método general." : "Método simplificado."},
        {7, ExigenciaDocumento(r)},
        {8, InicialDocumento(r, false)},
        {9, ListaRevestimientos(r.Techo, FormaTexto::Documento)},
        {10, ListaRevestimientos(r.Suelo, FormaTexto::Documento)},
        {11, ListaRevestimientos(r.Paredes, FormaTexto::Documento)},
    };
}

std::vector<TextoMarcador> MarcadoresResumen(const EstadoPrograma& estado) {
    return InformeCompleto(estado) ? MarcadoresInformeCompleto(estado) : MarcadoresInformeSimple(estado);
}

} // namespace kai
