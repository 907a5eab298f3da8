#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace kai {

// The program's one palette: every colour a screen paints or names in a style sheet is one of these
// roles. The screens are designed light; the program's own light palette (PaletaPrograma) is set on the
// application so that a dark desktop theme never puts light text on a panel painted white.

// Brand and state colours.
inline const QColor kAzulOscuro(0x1F, 0x3A, 0x68); // titles, current tab, header bands
inline const QColor kAzulMedio(0x2F, 0x5D, 0x9B);  // frames, links, main buttons
inline const QColor kAzulNoche(0x10, 0x20, 0x4A);  // text on the report's pages
inline const QColor kNaranja(0xE0, 0x7B, 0x39);    // the brand mark, blinking buttons
inline const QColor kNaranjaBorde(0xB8, 0x5F, 0x26);
inline const QColor kNaranjaEncima(0xEA, 0x8C, 0x4D); // orange button under the pointer
inline const QColor kNaranjaPulsado(0xC4, 0x67, 0x2B);
inline const QColor kVerdeLima(0xB6, 0xFF, 0x00);     // the continue button at rest
inline const QColor kAmarilloAviso(0xFF, 0xFF, 0x00); // … and lit while it blinks
inline const QColor kResaltado(0xFF, 0xF1, 0xE6);     // the highlighted thumbnail
inline const QColor kVerde(0x2E, 0x8B, 0x57);         // complies
inline const QColor kVerdeFondo(0xDD, 0xF0, 0xE4);
inline const QColor kVerdeBorde(0xB5, 0xDC, 0xC4);
inline const QColor kRojo(0xC0, 0x39, 0x2B); // pending, fails
inline const QColor kRojoBorde(0x9A, 0x2A, 0x20);
inline const QColor kRojoVivo(0xE0, 0x1B, 0x1B); // the recording dot
inline const QColor kRojoVivoBorde(0x80, 0x10, 0x10);

// Surfaces.
inline const QColor kBlanco(0xFF, 0xFF, 0xFF); // sheets, fields, panels painted white
inline const QColor kNegro(0x00, 0x00, 0x00);
inline const QColor kPanel(0xE8, 0xEE, 0xF6);       // panels
inline const QColor kFondoClaro(0xF7, 0xF9, 0xFC);  // the solutions list, the band graph
inline const QColor kFondoBandas(0xE3, 0xEA, 0xF4); // the building code's bands on the graph
inline const QColor kFilaAlterna(0xF3, 0xF6, 0xFB); // alternate rows
inline const QColor kFondoVentana(0xEF, 0xF1, 0xF5);
inline const QColor kMarcoImagen(0xEC, 0xEE, 0xF2); // a picture that could not be read
inline const QColor kSombra(0xB8, 0xC2, 0xD0);
inline const QColor kMarcaAgua(0xC9, 0xD4, 0xE4);
inline const QColor kFondoPestanas(0xF6, 0xF8, 0xFC);  // the tab strip, fading into the panels
inline const QColor kFondoMarco(0xC9, 0xD3, 0xE3);     // behind the stage windows
inline const QColor kTextoSobreAzul(0xC9, 0xD6, 0xEA); // light text on the dark blue bands

// Lines.
inline const QColor kRejilla(0xC5, 0xCF, 0xDE); // graph grid
inline const QColor kBordePanel(0xC9, 0xD5, 0xE6);
inline const QColor kBordeLista(0xC5, 0xD2, 0xE4);
inline const QColor kBordeCampo(0x9F, 0xB1, 0xCC);
inline const QColor kGrisLinea(0x9A, 0xA3, 0xAE); // ruled lines, disabled text
inline const QColor kGrisMarco(0x96, 0x9C, 0xA8);

// Text.
inline const QColor kTexto(0x2B, 0x2F, 0x36);
inline const QColor kTextoSecundario(0x44, 0x4B, 0x55);
inline const QColor kTextoAviso(0x40, 0x48, 0x50);
inline const QColor kTextoTenue(0x5A, 0x64, 0x73);

// Disabled controls.
inline const QColor kDesactivadoFondo(0xF4, 0xF6, 0xF9);
inline const QColor kDesactivadoTexto(0x8A, 0x94, 0xA6);
inline const QColor kDesactivadoBorde(0xB9, 0xC3, 0xD3);
inline const QColor kDesactivadoFondoFuerte(0xE3, 0xE6, 0xEA);
inline const QColor kDesactivadoBordeFuerte(0xC5, 0xCC, 0xD6);

// The same colour with an alpha channel (0 transparent … 255 opaque).
inline QColor ConAlfa(QColor color, int alfa) {
    color.setAlpha(alfa);
    return color;
}

// The light palette the whole program uses, whatever the desktop's.
QPalette PaletaPrograma();
// Set on the application before the first window is built.
void AplicaPaletaPrograma();

// A style sheet with the palette's roles named as "$azulOscuro", "$panel"… (the role's name without
// the "k", first letter in lower case) replaced by their colours, so style sheets keep no literals.
QString ConColores(const QString& hojaEstilo);

} // namespace kai
