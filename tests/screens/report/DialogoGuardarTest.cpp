// Where the report screen's save dialog opens: the user's documents folder, or the home folder where
// the desktop has none; never the program's folder, the current one while the program runs.
#include "screens/report/frmInformedeResultados.h"

#include "ProyectoReal.h"
#include "common/MarcoPrueba.h"
#include "common/VentanasModales.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace kai;

class DialogoGuardarTest : public QObject {
    Q_OBJECT

    QTemporaryDir casa_;
    QByteArray homeAntes_;
    QByteArray configAntes_;

    // Clicks "Guardar" on a fresh report screen and returns the folder its dialog shows, cancelling it.
    QString CarpetaDelDialogo() {
        MarcoPrueba marco;
        marco.estado = prueba::ProyectoReal(KAI_RUTA_SALIDA, true);
        std::unique_ptr<QWidget> pantalla(CreaInforme(marco));
        pantalla->show();
        QString carpeta;
        prueba::EnVentana([&](QDialog* d) {
            auto* dialogo = qobject_cast<QFileDialog*>(d);
            QVERIFY(dialogo);
            QCOMPARE(dialogo->windowTitle(), QStringLiteral("Guardar como..."));
            carpeta = dialogo->directory().absolutePath();
            dialogo->reject();
        });
        auto* guardar = pantalla->findChild<QPushButton*>(QStringLiteral("cmdGuardar"));
        if (!guardar)
            return {};
        QTest::mouseClick(guardar, Qt::LeftButton);
        return carpeta;
    }

private slots:
    // A home folder of the test's own, whose desktop names "Documentos" its documents folder; the
    // program's folder is the current one, as when it runs.
    void initTestCase() {
        homeAntes_ = qgetenv("HOME");
        configAntes_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", casa_.path().toUtf8());
        const QString config = casa_.filePath(QStringLiteral(".config"));
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        QVERIFY(QDir().mkpath(config));
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
        dirs.close();
        QVERIFY(QDir::setCurrent(QStringLiteral(KAI_RUTA_SALIDA)));
    }
    void cleanupTestCase() {
        qputenv("HOME", homeAntes_);
        if (configAntes_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configAntes_);
    }

    // First, before any dialog has been shown: Qt's dialog falls back on the last folder it showed.
    void OpensAtHomeWithoutADocumentsFolder() { QCOMPARE(CarpetaDelDialogo(), casa_.path()); }

    void OpensInTheDocumentsFolder() {
        QVERIFY(QDir(casa_.path()).mkpath(QStringLiteral("Documentos")));
        QCOMPARE(CarpetaDelDialogo(), casa_.filePath(QStringLiteral("Documentos")));
    }
};

QTEST_MAIN(DialogoGuardarTest)
#include "DialogoGuardarTest.moc"
