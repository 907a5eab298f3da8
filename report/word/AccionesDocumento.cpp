#include "report/word/AccionesDocumento.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>

#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace fs = std::filesystem;

namespace kai {

std::string BuscaPrograma(const std::string& nombre) {
    const char* ruta = std::getenv("PATH");
    if (!ruta)
        return {};
#ifdef _WIN32
    const char separador = ';';
    const std::string sufijo = ".exe";
#else
    const char separador = ':';
    const std::string sufijo;
#endif
    std::stringstream lista(ruta);
    std::string carpeta;
    while (std::getline(lista, carpeta, separador)) {
        if (carpeta.empty())
            continue;
        std::error_code ec;
        const fs::path candidato = fs::path(carpeta) / (nombre + sufijo);
        if (fs::is_regular_file(candidato, ec))
            return candidato.string();
    }
    return {};
}

#ifndef _WIN32
int EjecutaPrograma(const std::vector<std::string>& argumentos, std::string* salida) {
    if (argumentos.empty())
        return -1;
    std::vector<char*> argv;
    for (const std::string& a : argumentos)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int tubo[2] = {-1, -1};
    if (pipe(tubo) != 0)
        return -1;
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&acciones, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
    pid_t pid = 0;
    const int r = posix_spawnp(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    if (r != 0) {
        close(tubo[0]);
        return -1;
    }
    char bufer[4096];
    ssize_t n = 0;
    while ((n = read(tubo[0], bufer, sizeof bufer)) > 0) {
        if (salida)
            salida->append(bufer, static_cast<std::size_t>(n));
    }
    close(tubo[0]);
    int estado = 0;
    if (waitpid(pid, &estado, 0) < 0)
        return -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}
#else
int EjecutaPrograma(const std::vector<std::string>& argumentos, std::string* salida) {
    // Windows: the report is shown and printed through the shell by the Qt side.
    (void)argumentos;
    (void)salida;
    return -1;
}
#endif

namespace {

// The number of jobs CUPS lists, finished ones included.
int CuentaTrabajos() {
    std::string salida;
    if (EjecutaPrograma({"lpstat", "-W", "all", "-o"}, &salida) != 0)
        return -1;
    int lineas = 0;
    std::stringstream s(salida);
    std::string linea;
    while (std::getline(s, linea))
        lineas += linea.empty() ? 0 : 1;
    return lineas;
}

} // namespace

std::string AccionesSistema::Muestra(const std::string& ruta) {
    if (BuscaPrograma("xdg-open").empty() || EjecutaPrograma({"xdg-open", ruta}) != 0)
        return "No se ha podido abrir el informe con el procesador de textos del sistema. El documento se ha "
               "guardado en " +
               ruta + ".";
    return {};
}

std::string AccionesSistema::Imprime(const std::string& ruta) {
    const std::string donde = " El documento se ha guardado en " + ruta + ".";
    const std::string soffice = BuscaPrograma("soffice");
    if (soffice.empty())
        return "No se puede imprimir el informe: LibreOffice no está instalado." + donde;
    if (BuscaPrograma("lpstat").empty())
        return "No se puede imprimir el informe: el sistema de impresión (CUPS) no está instalado." + donde;
    std::string destino;
    EjecutaPrograma({"lpstat", "-d"}, &destino);
    const auto dosPuntos = destino.find(": ");
    if (destino.find("system default destination") == std::string::npos || dosPuntos == std::string::npos)
        return "No se puede imprimir el informe: no hay ninguna impresora predeterminada." + donde;

    // A profile of its own: LibreOffice does nothing when another instance holds the user's profile.
    std::error_code ec;
    std::mt19937_64 azar{std::random_device{}()};
    const fs::path perfil = fs::temp_directory_path(ec) / ("kai-hr-impresion-" + std::to_string(azar()));
    const int antes = CuentaTrabajos();
    const int codigo =
        EjecutaPrograma({soffice, "--headless", "--norestore",
                         "-env:UserInstallation=file://" + perfil.generic_string(), "-p", ruta});
    fs::remove_all(perfil, ec);
    if (codigo != 0)
        return "No se puede imprimir el informe: LibreOffice no ha podido imprimirlo." + donde;
    const int despues = CuentaTrabajos();
    if (antes >= 0 && despues >= 0 && despues <= antes)
        return "No se puede imprimir el informe: LibreOffice no ha enviado el documento a la impresora (la "
               "versión instalada no admite la impresión; instale el procesador de textos completo, "
               "libreoffice-writer)." +
               donde;
    return {};
}

} // namespace kai
