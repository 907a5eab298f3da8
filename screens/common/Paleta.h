#pragma once

#include <QColor>

namespace kai {

// The program's one palette, shared by every screen that paints.
inline const QColor kAzulOscuro(0x1F, 0x3A, 0x68); // titles, current tab
inline const QColor kAzulMedio(0x2F, 0x5D, 0x9B);
inline const QColor kPanel(0xE8, 0xEE, 0xF6);   // panels
inline const QColor kNaranja(0xE0, 0x7B, 0x39); // the brand mark, blinking buttons
inline const QColor kVerde(0x2E, 0x8B, 0x57);   // complies
inline const QColor kRojo(0xC0, 0x39, 0x2B);    // pending, fails

} // namespace kai
