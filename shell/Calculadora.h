#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kai {

// Starts the system calculator without waiting for it. On Windows it is the Windows folder's
// system32\calc.exe, started minimized; elsewhere the first desktop calculator found on the PATH.
// Finding and starting a program are seams, so a test can pretend that none is installed.
class Calculadora {
public:
    // The full path of an installed program, or "" when it is not installed.
    std::function<QString(const QString& nombre)> buscaPrograma;
    // Starts a program detached; false when it could not be started.
    std::function<bool(const QString& programa)> iniciaPrograma;

    Calculadora();

    // The desktop calculators tried, in order, where Windows' own is not available.
    static const QStringList& Candidatas();

    // The program that Inicia would start, or "" when there is none.
    QString Programa() const;

    // Starts the calculator. Returns the message to show the user when it cannot be started.
    std::optional<QString> Inicia() const;
};

} // namespace kai
