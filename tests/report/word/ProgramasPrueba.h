#pragma once
// Runs the programs the tests check their documents with (LibreOffice, pdftotext), without a shell.

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;

namespace kai::prueba {

// The full path of a program found in PATH; empty when there is none.
inline std::string BuscaPrograma(const std::string& nombre) {
    const char* ruta = std::getenv("PATH");
    if (!ruta)
        return {};
    std::stringstream lista(ruta);
    std::string carpeta;
    while (std::getline(lista, carpeta, ':')) {
        if (carpeta.empty())
            continue;
        std::error_code ec;
        const std::filesystem::path candidato = std::filesystem::path(carpeta) / nombre;
        if (std::filesystem::is_regular_file(candidato, ec))
            return candidato.string();
    }
    return {};
}

// Runs a program with its arguments and returns its exit code, or -1 when it could not be started; what
// it writes to its standard output goes to `salida` when given.
inline int EjecutaPrograma(const std::vector<std::string>& argumentos, std::string* salida = nullptr) {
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

} // namespace kai::prueba
