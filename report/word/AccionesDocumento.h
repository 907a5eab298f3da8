#pragma once

#include <string>

namespace kai {

// What the desktop does with a finished report: show it in the user's word processor, or print it on the
// default printer. Behind an interface so that tests can stand in for the desktop.
class AccionesDocumento {
public:
    virtual ~AccionesDocumento() = default;
    // Each returns the empty text when done, otherwise a Spanish message that says what failed.
    virtual std::string Muestra(const std::string& ruta) = 0;
    virtual std::string Imprime(const std::string& ruta) = 0;
};

} // namespace kai
