#pragma once

#include <QPixmap>
#include <QSize>

namespace kai {

// The decorative pictures of the catalogue windows, drawn in the program's palette.

// The band across the top of the index: the VELTOR® KAI mark and the window's subject.
QPixmap CabeceraIndice(QSize tamano);
// The VELTOR® KAI mark over the page window's button column.
QPixmap MarcaVeltor(QSize tamano);
// A magnifying glass (the sheet's pictures enlarge).
QPixmap IconoLupa(int lado);
// A round question mark (help).
QPixmap IconoAyuda(int lado);

} // namespace kai
