#include "report/word/ConversionPdf.h"

#include "model/Rutas.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace fs = std::filesystem;

namespace kai {

bool EsRutaPdf(const std::string& ruta) {
    if (ruta.size() < 4)
        return false;
    std::string fin = ruta.substr(ruta.size() - 4);
    std::transform(fin.begin(), fin.end(), fin.begin(), [](unsigned char c) { return std::tolower(c); });
    return fin == ".pdf";
}

namespace {

#ifndef _WIN32
// Runs the program in a process group of its own, its output discarded, and waits at most `limite`; a
// program still running then is stopped with every process it started (LibreOffice's launcher starts the
// office itself as a child).
FinPrograma EjecutaConLimite(const std::vector<std::string>& argumentos, std::chrono::seconds limite) {
    std::vector<char*> argv;
    argv.reserve(argumentos.size() + 1);
    for (const std::string& a : argumentos)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t atributos;
    posix_spawnattr_init(&atributos);
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&atributos, 0);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, argv[0], &acciones, &atributos, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    posix_spawnattr_destroy(&atributos);
    if (r != 0)
        return FinPrograma::NoArranca;
    const auto hasta = std::chrono::steady_clock::now() + limite;
    int estado = 0;
    for (;;) {
        const pid_t w = waitpid(pid, &estado, WNOHANG);
        if (w == pid)
            break;
        if (w < 0)
            return FinPrograma::Fallido;
        if (std::chrono::steady_clock::now() >= hasta) {
            kill(-pid, SIGKILL);
            waitpid(pid, &estado, 0);
            return FinPrograma::Agotado;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // What the launcher left running in its group goes with it.
    kill(-pid, SIGKILL);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 ? FinPrograma::Hecho : FinPrograma::Fallido;
}
#else
FinPrograma EjecutaConLimite(const std::vector<std::string>&, std::chrono::seconds) {
    return FinPrograma::NoArranca;
}
#endif

} // namespace

std::string ConvierteEnPdf(const std::string& soffice, const std::string& docx, const std::string& pdf,
                           const EjecutorPrograma& ejecuta) {
    std::error_code ec;
    std::mt19937_64 azar{std::random_device{}()};
    const fs::path trabajo = fs::temp_directory_path(ec) / ("kai-hr-pdf-" + std::to_string(azar()));
    struct Limpia {
        fs::path carpeta;
        ~Limpia() {
            std::error_code e;
            fs::remove_all(carpeta, e);
        }
    } limpia{trabajo};
    // The document under a plain name of its own: LibreOffice names the PDF after it.
    const fs::path entrada = trabajo / "informe.docx";
    if (!fs::create_directories(trabajo / "perfil", ec) || !fs::copy_file(RutaDe(docx), entrada, ec))
        return "no se ha podido preparar la conversión en la carpeta temporal.";
    const FinPrograma fin = ejecuta({soffice, "--headless", "--norestore",
                                     "-env:UserInstallation=file://" + TextoDe(trabajo / "perfil"),
                                     "--convert-to", "pdf", "--outdir", TextoDe(trabajo), TextoDe(entrada)});
    const fs::path salida = trabajo / "informe.pdf";
    if (fin == FinPrograma::Agotado)
        return "LibreOffice no ha terminado la conversión en el tiempo previsto y se ha detenido.";
    if (fin == FinPrograma::Cancelado)
        return "se ha cancelado la conversión.";
    if (fin != FinPrograma::Hecho || !fs::is_regular_file(salida, ec) || fs::file_size(salida, ec) == 0)
        return "LibreOffice no ha podido convertir el documento.";

    const fs::path destino = RutaDe(pdf);
    const fs::path temporal = destino.parent_path() / ("." + TextoDe(destino.filename()) + "." +
                                                       std::to_string(azar() % 100000) + ".tmp");
    if (!fs::copy_file(salida, temporal, fs::copy_options::overwrite_existing, ec))
        return "no se puede escribir en " + TextoDe(destino.parent_path()) +
               ". Compruebe que la carpeta existe y admite escritura.";
    fs::rename(temporal, destino, ec);
    if (ec) {
        fs::remove(temporal, ec);
        return "no se puede escribir " + TextoDe(destino) +
               ". Compruebe que el archivo no está abierto en otro programa y que la carpeta admite "
               "escritura.";
    }
    return {};
}

std::string ConvierteEnPdf(const std::string& docx, const std::string& pdf, std::chrono::seconds limite) {
    const std::string soffice = BuscaPrograma("soffice");
    if (soffice.empty())
        return "LibreOffice no está instalado.";
    return ConvierteEnPdf(soffice, docx, pdf, [limite](const std::vector<std::string>& argumentos) {
        return EjecutaConLimite(argumentos, limite);
    });
}

std::string BuscaPrograma(const std::string& nombre) {
#ifdef _WIN32
    const char separador = ';';
#else
    const char separador = ':';
#endif
    const char* path = std::getenv("PATH");
    const std::string lista = path ? path : "";
    std::size_t inicio = 0;
    while (inicio <= lista.size()) {
        const std::size_t fin = std::min(lista.find(separador, inicio), lista.size());
        const std::string carpeta = lista.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (carpeta.empty())
            continue;
        const fs::path candidato = fs::path(carpeta) / nombre;
        std::error_code ec;
#ifdef _WIN32
        if (fs::is_regular_file(candidato, ec))
            return TextoDe(candidato);
#else
        if (fs::is_regular_file(candidato, ec) && access(candidato.c_str(), X_OK) == 0)
            return TextoDe(candidato);
#endif
    }
    return {};
}

} // namespace kai
