// The program among the desktop's own: Qt's file dialog speaking Spanish, and the user's data folder
// under its ASCII name.
#include "screens/common/DialogosArchivo.h"
#include "shell/Arranque.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace kai;

namespace {

// The row of `nombre` in the dialog's detail view, once the folder has been read.
QModelIndex Fila(QTreeView* vista, const QString& nombre) {
    QAbstractItemModel* modelo = vista->model();
    QModelIndex encontrada;
    const bool leida = QTest::qWaitFor([&] {
        const QModelIndex raiz = vista->rootIndex();
        for (int fila = 0; fila < modelo->rowCount(raiz); ++fila) {
            const QModelIndex i = modelo->index(fila, 0, raiz);
            if (i.data().toString() == nombre) {
                encontrada = i;
                return true;
            }
        }
        return false;
    });
    return leida ? encontrada : QModelIndex();
}

} // namespace

class EscritorioTest : public QObject {
    Q_OBJECT
private slots:
    // As the program starts.
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        CargaTraduccionesQt(*QCoreApplication::instance());
    }

    // Every text of the save dialog in Spanish: labels, buttons, column heads, the type of a folder and
    // the date of a file (written the Spanish way whatever the machine's locale).
    void SaveDialogSpeaksSpanish() {
        QTemporaryDir carpeta;
        QVERIFY(QDir(carpeta.path()).mkdir(QStringLiteral("Proyectos")));
        const QString archivo = carpeta.filePath(QStringLiteral("aula.docx"));
        QFile f(archivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
        f.close();

        QFileDialog dialogo(nullptr, QStringLiteral("Guardar como..."), carpeta.path(),
                            QStringLiteral("Documento de Word (*.docx)"));
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setViewMode(QFileDialog::Detail);
        DialogoArchivoEnEspanol(dialogo);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));

        QStringList textos;
        for (const QLabel* l : dialogo.findChildren<QLabel*>())
            if (l->isVisible())
                textos << l->text();
        for (const QAbstractButton* b : dialogo.findChildren<QAbstractButton*>())
            if (b->isVisible())
                textos << (b->text().isEmpty() ? b->toolTip() : b->text());
        textos.sort();
        QCOMPARE(textos, QStringList({"&Guardar", "&Nombre de fichero:", "Atrás", "Cancelar",
                                      "Crear nueva carpeta", "Directorio superior", "Ficheros de tipo:",
                                      "Siguiente", "Ver en:", "Vista de lista", "Vista detallada"}));

        auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(vista);
        QStringList columnas;
        for (int c = 0; c < vista->model()->columnCount(); ++c)
            columnas << vista->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(columnas, QStringList({"Nombre", "Tamaño", "Tipo", "Última modificación"}));
        const QModelIndex subcarpeta = Fila(vista, QStringLiteral("Proyectos"));
        QVERIFY(subcarpeta.isValid());
        QCOMPARE(subcarpeta.siblingAtColumn(2).data().toString(), QStringLiteral("Carpeta"));
        const QModelIndex informe = Fila(vista, QStringLiteral("aula.docx"));
        QVERIFY(informe.isValid());
        // With KAI_CAPTURAS set to a folder, the dialog is saved there as a picture, to be looked at.
        if (const QString capturas = qEnvironmentVariable("KAI_CAPTURAS"); !capturas.isEmpty()) {
            QDir().mkpath(capturas);
            dialogo.grab().save(capturas + QStringLiteral("/dialogo_guardar.png"));
        }
        QCOMPARE(informe.siblingAtColumn(3).data().toString(), QStringLiteral("5/3/24 14:07"));
    }

    // The standard buttons Qt's own Spanish leaves in English.
    void StandardButtonsInSpanish() {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Save"), QStringLiteral("&Guardar"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Don't Save"), QStringLiteral("No guardar"));
        // Qt's own translations still come first.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    }

    // The documents folder when it exists, else the home folder (never the current folder).
    void FileDialogsStartInTheDocumentsFolderOrHome() {
        QTemporaryDir casa;
        const QByteArray homeAntes = qgetenv("HOME");
        const QByteArray configAntes = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", casa.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", casa.filePath(QStringLiteral(".config")).toUtf8());
        QDir().mkpath(casa.filePath(QStringLiteral(".config")));
        QFile dirs(casa.filePath(QStringLiteral(".config/user-dirs.dirs")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
        dirs.close();

        QCOMPARE(CarpetaDocumentosUsuario(), casa.path());
        QVERIFY(QDir(casa.path()).mkdir(QStringLiteral("Documentos")));
        QCOMPARE(CarpetaDocumentosUsuario(), casa.filePath(QStringLiteral("Documentos")));

        qputenv("HOME", homeAntes);
        if (configAntes.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configAntes);
    }

    // The old folder is moved over once, with what it holds; a new folder already there is left alone.
    void OldDataFolderMovesOverOnce() {
        QTemporaryDir datos;
        const QString antigua = datos.filePath(QStringLiteral("VELTOR® KAI HR"));
        const QString nueva = datos.filePath(QStringLiteral("kai-hr"));
        QVERIFY(QDir().mkpath(antigua + QStringLiteral("/Informes")));
        QFile informe(antigua + QStringLiteral("/Informes/informe.docx"));
        QVERIFY(informe.open(QIODevice::WriteOnly));
        informe.close();

        QVERIFY(TrasladaCarpetaDatos(antigua, nueva));
        QVERIFY(!QFileInfo::exists(antigua));
        QVERIFY(QFileInfo::exists(nueva + QStringLiteral("/Informes/informe.docx")));

        QVERIFY(QDir().mkpath(antigua));
        QVERIFY(!TrasladaCarpetaDatos(antigua, nueva));
        QVERIFY(QFileInfo::exists(antigua));
        QVERIFY(QFileInfo::exists(nueva + QStringLiteral("/Informes/informe.docx")));
        // Nothing to move.
        QVERIFY(!TrasladaCarpetaDatos(datos.filePath(QStringLiteral("no existe")),
                                      datos.filePath(QStringLiteral("otra"))));
        QVERIFY(!QFileInfo::exists(datos.filePath(QStringLiteral("otra"))));
    }
};

QTEST_MAIN(EscritorioTest)
#include "EscritorioTest.moc"
