#include <QApplication>
#include <QLabel>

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

} // namespace

int main(int argc, char* argv[]) {
    if (!HayPantalla()) {
        std::fputs("KAI HR necesita una pantalla gráfica y no hay ninguna (DISPLAY vacío); "
                   "en un servidor sin pantalla ejecútelo con «xvfb-run -a ./ejecutar.sh».\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QLabel ventana(QStringLiteral("VELTOR® KAI HR"));
    ventana.setWindowTitle(QStringLiteral("VELTOR® KAI HR"));
    ventana.resize(640, 480);
    ventana.show();
    return QApplication::exec();
}
