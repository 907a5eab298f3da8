#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kai {

// The program run with a command instead of its windows: `comprobar` and `informe`, `--help` and
// `--version`. Nothing here needs a display or Qt.

// Whether the arguments (argv[1] on) ask for a command rather than the windows.
bool EsLineaOrdenes(const std::vector<std::string>& argumentos);

// The folder of the running program, with a trailing separator: where its data files lie.
std::string CarpetaDelPrograma(const char* argv0);

// Where a command writes, and whether its standard error is a terminal (it then shows its progress).
struct Consola {
    std::ostream& salida;
    std::ostream& errores;
    bool erroresEnTerminal = false;
};

// Runs the command of `argumentos` (argv[1] on) and returns the program's exit status.
int EjecutaLineaOrdenes(const std::vector<std::string>& argumentos, const std::string& rutaPrograma,
                        Consola consola);

} // namespace kai
