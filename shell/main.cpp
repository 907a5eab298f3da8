#include "Arranque.h"
#include "LineaOrdenes.h"
#include "MDIFORM1.h"
#include "Pantallas.h"

#include "model/Rutas.h"
#include "screens/common/Paleta.h"
#include "screens/common/Utilidades.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// Qt aborts when it finds no display; say so in one line instead.
// A local X display (":0", ":1.0") is reachable only through its socket; a DISPLAY left over from a
// closed session would make Qt abort as well.
bool PantallaXLocalDisponible(const char* display) {
    const std::string nombre(display);
    if (nombre.empty() || nombre.front() != ':')
        return !nombre.empty(); // a remote display: let Qt try it
    const std::string numero = nombre.substr(1, nombre.find('.') - 1);
    return std::filesystem::exists("/tmp/.X11-unix/X" + numero);
}

bool HayPantalla() {
#if defined(Q_OS_LINUX)
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("WAYLAND_DISPLAY"))
        return true;
    const char* display = std::getenv("DISPLAY");
    return display && PantallaXLocalDisponible(display);
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    // A command works without any window: no Qt application is made, so no display is needed.
    const std::vector<std::string> argumentos(argv + std::min(argc, 1), argv + argc);
    if (kai::EsLineaOrdenes(argumentos)) {
#ifndef _WIN32
        const bool terminal = isatty(STDERR_FILENO) != 0;
#else
        const bool terminal = false;
#endif
        return kai::EjecutaLineaOrdenes(
            argumentos, kai::CarpetaDatosPrograma(kai::CarpetaDelPrograma(argv[0]), KAI_DATOS_INSTALADOS),
            {std::cout, std::cerr, terminal});
    }
    if (!HayPantalla()) {
        std::fputs("KAI HR necesita una pantalla gráfica y no hay ninguna disponible (DISPLAY vacío o sin "
                   "servidor); "
                   "en un servidor sin pantalla ejecútelo con «xvfb-run -a ./ejecutar.sh».\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    kai::AplicaPaletaPrograma();
    // The application name names the user's data folder (~/.local/share/kai-hr): plain ASCII. The
    // windows carry the product's name in their titles.
    const QString carpetaDatosAntigua =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("VELTOR® KAI HR"));
    QApplication::setApplicationName(QStringLiteral("kai-hr"));
    QApplication::setApplicationVersion(QStringLiteral(KAI_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KAI_ID_APLICACION));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    kai::CargaTraduccionesQt(app);
    kai::TrasladaCarpetaDatos(carpetaDatosAntigua,
                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    // `kai-hr proyecto.kaihr` (a double click in the file manager) opens the project. Its path is made
    // absolute now: the main window makes the program's folder the current directory.
    QString proyecto;
    const QStringList argumentosQt = QCoreApplication::arguments();
    for (qsizetype i = 1; i < argumentosQt.size() && proyecto.isEmpty(); ++i)
        if (!argumentosQt.at(i).startsWith(QLatin1Char('-')))
            proyecto = QFileInfo(argumentosQt.at(i)).absoluteFilePath();

    const std::string carpetaPrograma =
        kai::CarpetaDatosPrograma(kai::deQ(QCoreApplication::applicationDirPath()), KAI_DATOS_INSTALADOS);
    kai::MDIFORM1 ventana(QDir::toNativeSeparators(kai::aQ(carpetaPrograma)));
    kai::RegistraPantallas(ventana);
    kai::Arranque arranque(ventana);
    arranque.AbreAlIniciar(proyecto);
    arranque.Inicia();
    return QApplication::exec();
}
