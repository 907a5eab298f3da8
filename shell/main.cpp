#include "Arranque.h"
#include "MDIFORM1.h"
#include "Pantallas.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts when it finds no display; say so in one line instead.
bool HayPantalla() {
#if defined(Q_OS_LINUX)
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

// Qt's own buttons and dialogs in Spanish.
void CargaTraduccionesQt(QApplication& app) {
    auto* traductor = new QTranslator(&app);
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (traductor->load(QStringLiteral("qtbase_es"), carpeta) ||
        traductor->load(QStringLiteral("qt_es"), carpeta))
        QApplication::installTranslator(traductor);
}

} // namespace

int main(int argc, char* argv[]) {
    if (!HayPantalla()) {
        std::fputs("KAI HR necesita una pantalla gráfica y no hay ninguna (DISPLAY vacío); "
                   "en un servidor sin pantalla ejecútelo con «xvfb-run -a ./ejecutar.sh».\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELTOR® KAI HR"));
    QApplication::setApplicationVersion(QStringLiteral(KAI_VERSION));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    CargaTraduccionesQt(app);

    kai::MDIFORM1 ventana(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    kai::RegistraPantallas(ventana);
    kai::Arranque arranque(ventana);
    arranque.Inicia();
    return QApplication::exec();
}
