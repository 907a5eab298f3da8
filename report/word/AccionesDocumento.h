#pragma once

#include <string>
#include <vector>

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

// The desktop of this machine: "xdg-open" shows the document with the default application; LibreOffice
// (without a window, with a profile of its own) prints it on the default printer of CUPS. Printing checks
// first that LibreOffice is installed and that there is a default printer, and afterwards that a print
// job was really sent to it (a LibreOffice built without printing support ends without printing).
class AccionesSistema : public AccionesDocumento {
public:
    std::string Muestra(const std::string& ruta) override;
    std::string Imprime(const std::string& ruta) override;
};

// Runs a program with its arguments (no shell) and returns its exit code, or -1 when it could not be
// started; what it writes to its standard output goes to `salida` when given.
int EjecutaPrograma(const std::vector<std::string>& argumentos, std::string* salida = nullptr);

// The full path of a program found in PATH; empty when there is none.
std::string BuscaPrograma(const std::string& nombre);

} // namespace kai
