#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace kai {

// The small pictures of the report screen, drawn in the program's palette.
QPixmap IconoDocumento();
QPixmap IconoImpresora();
QPixmap IconoAltavoz();

// The file names of the page previews under "Imagenes".
namespace miniaturas {
inline const char* const kInforme = "InformePeqSinResalte.gif";
inline const char* const kInformeResaltado = "InformePeqResaltado.gif";
inline const char* const kCaracteristicas = "CaracteristicasPeqSinResalte.gif";
inline const char* const kCaracteristicasResaltada = "CaracteristicasPeqResaltada.gif";
inline const char* const kFicha = "FichaPeqSinResalte.gif";
inline const char* const kFichaResaltada = "FichaPeqResaltada.gif";
} // namespace miniaturas

// The pictures of the pages, under "Imagenes/Informe".
namespace dibujos {
inline const char* const kBanda = "Banda.png";
inline const char* const kAlfaMedio = "AlfaMedio.png";
inline const char* const kFichaGeneral = "FichaL3.png";
inline const char* const kFichaSimplificado = "FichaL4.png";
} // namespace dibujos

} // namespace kai
