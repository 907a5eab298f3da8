// Prints every figure the standard-C++ core works out for a grid of rooms lined with the delivered
// materials and treated with the delivered catalogue: the single-precision results as exact hexadecimal
// numbers, and the report's texts as written. Built for two platforms, the two printouts must be the
// same byte for byte (scripts/windows-nucleo.sh compares them).
//   huella_nucleo PROGRAM_FOLDER
#include "acoustics/CalculoAvanzado.h"
#include "acoustics/Soluciones.h"
#include "model/LeerArchivos.h"
#include "model/Rutas.h"
#include "report/FichaJustificativa.h"
#include "report/PaginasInforme.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace kai;

namespace {

template <typename T> void Cifra(const char* nombre, T x) {
    std::printf(" %s=%a", nombre, static_cast<double>(x));
}

void Textos(const std::vector<TextoMarcador>& marcadores) {
    for (const TextoMarcador& m : marcadores)
        std::printf("  [%d] %s\n", m.numero, m.texto.c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("uso: huella_nucleo CARPETA_DEL_PROGRAMA\n", stderr);
        return 2;
    }
    const std::string ruta = NormalizaRutaPrograma(argv[1]);
    const auto techo = CargaMateriales(ruta, ArchivoDatos::Techo);
    const auto paredes = CargaMateriales(ruta, ArchivoDatos::Paredes);
    const auto suelo = CargaMateriales(ruta, ArchivoDatos::Suelo);
    const auto catalogo = CargaCatalogo(ruta);
    for (const auto* error : {&techo.error, &paredes.error, &suelo.error, &catalogo.error})
        if (!error->empty()) {
            std::fprintf(stderr, "%s\n", error->c_str());
            return 1;
        }

    int caso = 0;
    for (const float ancho : {4.0f, 6.5f, 11.3f})
        for (const float alto : {2.7f, 3.5f})
            for (std::int16_t tipo = 1; tipo <= kTipoZonaComun; ++tipo)
                for (const bool general : {true, false})
                    for (const float coef : {1.0f, 1.1f, 1.2f}) {
                        ++caso;
                        EstadoPrograma e;
                        e.RutaPrograma = ruta;
                        Recinto& r = e.Recinto;
                        r = IniciaRecinto();
                        r.Tipo = tipo;
                        r.MetodoGeneral = general;
                        r.CoefSeguridad = coef;
                        r.Ancho = ancho;
                        r.Largo = 8.0f;
                        r.Alto = alto;
                        r.Volumen = VolumenDeDimensiones(r.Ancho, r.Alto, r.Largo);
                        // Materials chosen by the case, so that the grid runs through the files.
                        const auto pon = [&](RanuraRevestimiento& ranura, const Revestimiento& m,
                                             float area) {
                            PonMaterial(ranura, m);
                            ranura.Superficie = area;
                        };
                        const float planta = r.Ancho * r.Largo;
                        pon(r.Techo[0], techo.registros[caso % techo.registros.size()], planta);
                        r.Techo[0].Cubrible = true;
                        pon(r.Suelo[0], suelo.registros[caso % suelo.registros.size()], planta);
                        pon(r.Paredes[0], paredes.registros[caso % paredes.registros.size()],
                            2.0f * (r.Ancho + r.Largo) * r.Alto - 6.0f);
                        pon(r.Paredes[1], paredes.registros[(caso * 7) % paredes.registros.size()], 6.0f);
                        CalculaRecinto(r);
                        std::printf("caso %d: ancho=%a alto=%a tipo=%d general=%d coef=%a\n", caso,
                                    static_cast<double>(ancho), static_cast<double>(alto), tipo, general,
                                    static_cast<double>(coef));
                        Cifra("V", r.Volumen);
                        Cifra("A", r.AbsorcionInicial);
                        Cifra("T", r.TiempoInicial);
                        Cifra("alfa", r.AlphaTecho);
                        Cifra("alfaExigido", r.AlphaExigido);
                        Cifra("AV", r.AbsorcionPorVolumen);
                        std::printf(" cumple=%d\n", r.Cumple);
                        if (!r.Cumple) {
                            const ResultadoBusqueda b = BuscaSolucionesEnCatalogo(e, catalogo.registros);
                            std::printf(" soluciones=%d", b.NumSoluciones);
                            for (const float t : b.TiempoFinalProducto)
                                Cifra("Tp", t);
                            std::printf("\n");
                            for (int s = 0; s < b.NumSoluciones; ++s) {
                                Cifra("P", e.Soluciones[s].SuperficieMinima);
                                std::printf("#%d", e.Soluciones[s].IndiceProducto);
                            }
                            std::printf("\n");
                            if (b.NumSoluciones == 0)
                                continue;
                            EligeSolucion(e, b, 0);
                            ConfirmaSolucion(e);
                            Cifra("Tfinal", r.TiempoFinal);
                            Cifra("Afinal", r.AbsorcionFinal);
                            Cifra("alfaFinal", r.AlphaTechoFinal);
                            std::printf("\n");
                        } else {
                            CopiaValoresIniciales(r);
                        }
                        Textos(MarcadoresResumen(e));
                        Textos(MarcadoresFicha(e));
                    }
    return 0;
}
