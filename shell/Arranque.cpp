#include "Arranque.h"

#include "MDIFORM1.h"
#include "frmBienvenido.h"
#include "frmSplash.h"

#include "screens/common/Utilidades.h"

#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

namespace kai {

void CargaTraduccionesQt(QCoreApplication& app) {
    auto* traductor = new QTranslator(&app);
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (traductor->load(QStringLiteral("qtbase_es"), carpeta) ||
        traductor->load(QStringLiteral("qt_es"), carpeta))
        QCoreApplication::installTranslator(traductor);
}

Arranque::Arranque(MDIFORM1& marco, QObject* padre) : QObject(padre), marco_(marco) {}

void Arranque::Inicia() {
    splash_ = new frmSplash(RutaAsset(marco_.Estado(), {"Imagenes"}));
    splash_->setAttribute(Qt::WA_DeleteOnClose);
    connect(splash_, &frmSplash::cerrado, this, &Arranque::SplashCerrado, Qt::QueuedConnection);
    splash_->show();
}

void Arranque::SplashCerrado() {
    // Maximized; where no window manager maximizes it, it still covers the screen's free area.
    if (const QScreen* pantalla = marco_.screen())
        marco_.setGeometry(pantalla->availableGeometry());
    marco_.showMaximized();
    marco_.MuestraEtapa(Etapa::Introduccion);
    const bool recuperado = marco_.OfreceRecuperacion();
    if (!rutaInicial_.isEmpty()) {
        marco_.AbreProyecto(rutaInicial_);
        return;
    }
    if (recuperado)
        return;
    bienvenido_ = new frmBienvenido(RutaAsset(marco_.Estado(), {"Imagenes"}), &marco_);
    bienvenido_->setAttribute(Qt::WA_DeleteOnClose);
    // Modal over the main window without a nested event loop.
    bienvenido_->open();
    emit bienvenidoMostrado();
}

} // namespace kai
