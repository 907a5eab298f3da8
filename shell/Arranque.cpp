#include "Arranque.h"

#include "MDIFORM1.h"
#include "frmBienvenido.h"
#include "frmSplash.h"

#include "screens/common/Utilidades.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

namespace kai {

namespace {

// The texts of Qt's file dialog and standard buttons that the Spanish translations Qt brings leave in
// English (Qt 6 moved some of them to new contexts that those translations do not cover yet).
class TraduccionesPendientesQt : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* contexto, const char* texto, const char* /*desambiguacion*/,
                      int /*n*/) const override {
        struct Texto {
            const char* contexto;
            const char* ingles;
            const char* espanol;
        };
        static constexpr Texto kTextos[] = {
            {"QAbstractFileIconProvider", "Folder", "Carpeta"},
            {"QAbstractFileIconProvider", "File Folder", "Carpeta de archivos"},
            {"QAbstractFileIconProvider", "Drive", "Unidad"},
            {"QAbstractFileIconProvider", "File", "Archivo"},
            {"QAbstractFileIconProvider", "%1 File", "Archivo %1"},
            {"QAbstractFileIconProvider", "Shortcut", "Acceso directo"},
            {"QAbstractFileIconProvider", "Alias", "Alias"},
            {"QAbstractFileIconProvider", "Unknown", "Desconocido"},
            {"QPlatformTheme", "&OK", "&Aceptar"},
            {"QPlatformTheme", "&Save", "&Guardar"},
            {"QPlatformTheme", "&Cancel", "&Cancelar"},
            {"QPlatformTheme", "&Close", "&Cerrar"},
            {"QPlatformTheme", "Don't Save", "No guardar"},
            {"QPlatformTheme", "Close without Saving", "Cerrar sin guardar"},
            {"QFileSystemModel",
             "<b>The name \"%1\" cannot be used.</b><p>Try using another name, with fewer characters or no "
             "punctuation marks.",
             "<b>El nombre «%1» no se puede usar.</b><p>Pruebe con otro nombre, más corto o sin signos de "
             "puntuación."},
        };
        for (const Texto& t : kTextos)
            if (qstrcmp(contexto, t.contexto) == 0 && qstrcmp(texto, t.ingles) == 0)
                return QString::fromUtf8(t.espanol);
        return {};
    }
};

} // namespace

void CargaTraduccionesQt(QCoreApplication& app) {
    // Qt asks the translator installed last first: the texts of Qt's own translations come before these.
    QCoreApplication::installTranslator(new TraduccionesPendientesQt(&app));
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* traductor = new QTranslator(&app);
    if (traductor->load(QStringLiteral("qtbase_es"), carpeta) ||
        traductor->load(QStringLiteral("qt_es"), carpeta))
        QCoreApplication::installTranslator(traductor);
}

bool TrasladaCarpetaDatos(const QString& antigua, const QString& nueva) {
    if (antigua.isEmpty() || nueva.isEmpty() || !QFileInfo(antigua).isDir() || QFileInfo::exists(nueva))
        return false;
    QDir().mkpath(QFileInfo(nueva).absolutePath());
    return QDir().rename(antigua, nueva);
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
