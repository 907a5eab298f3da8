#include "PaqueteDocx.h"

#include "report/word/DocumentoWord.h"
#include "report/word/qt/OperacionesInforme.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace kai;

namespace {

class AccionesPrueba : public AccionesDocumento {
public:
    std::string Muestra(const std::string& ruta) override {
        mostradas.push_back(QString::fromStdString(ruta));
        return {};
    }
    std::string Imprime(const std::string& ruta) override {
        impresas.push_back(QString::fromStdString(ruta));
        return fallo;
    }
    QStringList mostradas, impresas;
    std::string fallo;
};

// The save dialog as the user answers it: records what it was offered and returns `respuesta`.
struct DialogoPrueba {
    QString respuesta;
    QStringList carpetas, nombres;
    DialogoGuardar Funcion() {
        return [this](QWidget*, const QString& carpeta, const QString& nombre) {
            carpetas << carpeta;
            nombres << nombre;
            return respuesta;
        };
    }
};

DatosInformeWord ConProducto(const QString& gif) {
    DatosInformeWord d;
    d.cumple = false;
    d.metodoGeneral = true;
    d.textos = {{5, "Aula & <b>"}, {12, "Tiempo de reverberación en el recinto final: 0,47 segundos."}};
    d.rutaImagen = gif.toStdString();
    return d;
}

} // namespace

class OperacionesInformeTest : public QObject {
    Q_OBJECT

    QTemporaryDir raiz_;
    QString programa_, gif_;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(raiz_.isValid());
        programa_ = raiz_.filePath(QStringLiteral("programa"));
        QVERIFY(QDir().mkpath(programa_ + QStringLiteral("/Datos")));
        for (const char* n :
             {"PlantillaMetodoGeneral", "PlantillaMetodoSimplificado", "PlantillaMetodoGeneralNoActuacion",
              "PlantillaMetodoSimplificadoNoActuacion"}) {
            const QString nombre = QString::fromLatin1(n) + QStringLiteral(".docx");
            QVERIFY(QFile::copy(QStringLiteral(KAI_RUTA_SALIDA "Datos/") + nombre,
                                programa_ + QStringLiteral("/Datos/") + nombre));
        }
        gif_ = raiz_.filePath(QStringLiteral("Caracteristicas3.gif"));
        QVERIFY(prueba::CreaGif(gif_.toStdString(), 300, 400));
    }

    void cancellingTheSaveDialogChangesNothing() {
        auto acciones = std::make_shared<AccionesPrueba>();
        DialogoPrueba dialogo;
        OperacionesInforme op(programa_, acciones, dialogo.Funcion());
        const QStringList antes = QDir(raiz_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const ResultadoOperacion r = op.Guarda(nullptr, ConProducto(gif_));
        QCOMPARE(r.estado, ResultadoOperacion::Estado::Cancelado);
        QVERIFY(r.ruta.isEmpty());
        QCOMPARE(dialogo.nombres, QStringList{QStringLiteral("Informe_Veltor(r)_KAI HR.docx")});
        QCOMPARE(dialogo.carpetas.constFirst(),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(acciones->mostradas.isEmpty());
        QCOMPARE(QDir(raiz_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);
    }

    // Saving writes the chosen file with the picture, opens it, and leaves what the user held on the
    // clipboard; the next save starts in the folder of this one.
    void saveWritesOpensAndLeavesTheClipboard() {
        QApplication::clipboard()->setText(QStringLiteral("lo que el usuario había copiado"));
        auto acciones = std::make_shared<AccionesPrueba>();
        DialogoPrueba dialogo;
        const QString destino = raiz_.filePath(QStringLiteral("informes/mi informe.docx"));
        QVERIFY(QDir().mkpath(raiz_.filePath(QStringLiteral("informes"))));
        dialogo.respuesta = destino;
        OperacionesInforme op(programa_, acciones, dialogo.Funcion());
        ResultadoOperacion r = op.Guarda(nullptr, ConProducto(gif_));
        QCOMPARE(r.estado, ResultadoOperacion::Estado::Hecho);
        QCOMPARE(r.mensaje, QString());
        QCOMPARE(r.ruta, destino);
        QCOMPARE(acciones->mostradas, QStringList{destino});
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("lo que el usuario había copiado"));
        DocumentoWord doc;
        QVERIFY(doc.Abre(destino.toStdString()));
        QVERIFY(doc.MarcadorConImagen(125));
        QCOMPARE(doc.TextoDeMarcador(5).value_or(""), std::string("Aula & <b>"));

        r = op.Guarda(nullptr, ConProducto(gif_));
        QCOMPARE(r.estado, ResultadoOperacion::Estado::Hecho);
        QCOMPARE(dialogo.carpetas.constLast(), raiz_.filePath(QStringLiteral("informes")));
    }

    // A name ending in ".pdf": the report goes through LibreOffice and the PDF is opened; without
    // LibreOffice nothing is written and the message says why, as printing does.
    void saveAsPdfThroughLibreOffice() {
        auto acciones = std::make_shared<AccionesPrueba>();
        DialogoPrueba dialogo;
        dialogo.respuesta = raiz_.filePath(QStringLiteral("informe.pdf"));
        OperacionesInforme op(programa_, acciones, dialogo.Funcion());

        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nada");
        ResultadoOperacion r = op.Guarda(nullptr, ConProducto(gif_));
        qputenv("PATH", path);
        QCOMPARE(r.estado, ResultadoOperacion::Estado::Fallido);
        QCOMPARE(r.mensaje,
                 QStringLiteral("No se puede guardar el informe en PDF: LibreOffice no está instalado. "
                                "Guarde el informe como documento de Word (.docx)."));
        QVERIFY(!QFile::exists(dialogo.respuesta));
        QVERIFY(acciones->mostradas.isEmpty());

        if (BuscaPrograma("soffice").empty())
            QSKIP("LibreOffice no está instalado");
        r = op.Guarda(nullptr, ConProducto(gif_));
        QCOMPARE(r.estado, ResultadoOperacion::Estado::Hecho);
        QCOMPARE(r.ruta, dialogo.respuesta);
        QCOMPARE(acciones->mostradas, QStringList{dialogo.respuesta});
        QFile pdf(dialogo.respuesta);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    void printWritesBesideTheProgramAndReportsAPrinterFailure() {
        auto acciones = std::make_shared<AccionesPrueba>();
        OperacionesInforme op(programa_, acciones);
        const QString esperado = programa_ + QStringLiteral("/Informes/Informe_Veltor(r)_KAI HR.docx");
        ResultadoOperacion r = op.Imprime(ConProducto(gif_));
        QCOMPARE(r.estado, ResultadoOperacion::Estado::Hecho);
        QCOMPARE(r.ruta, esperado);
        QCOMPARE(acciones->impresas, QStringList{esperado});

        acciones->fallo =
            "No se puede imprimir el informe: no hay ninguna impresora predeterminada. El documento "
            "se ha guardado en " +
            esperado.toStdString() + ".";
        r = op.Imprime(ConProducto(gif_));
        QCOMPARE(r.estado, ResultadoOperacion::Estado::Fallido);
        QCOMPARE(r.mensaje, QString::fromStdString(acciones->fallo));
        QCOMPARE(r.ruta, esperado);
    }

    // Where "Informes" cannot be made beside the program (here a file holds its name), printing writes
    // into the user's data folder.
    void printFallsBackToTheUserDataFolder() {
        QTemporaryDir otro;
        const QString programa = otro.filePath(QStringLiteral("programa"));
        QVERIFY(QDir().mkpath(programa));
        QFile estorbo(programa + QStringLiteral("/Informes"));
        QVERIFY(estorbo.open(QIODevice::WriteOnly));
        estorbo.close();
        const QString datos = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(CarpetaInformes(programa), QDir(datos).filePath(QStringLiteral("Informes")));
        QCOMPARE(CarpetaInformes(programa_), programa_ + QStringLiteral("/Informes"));
    }

    void standardSaveDialogOffersWordDocumentsAndPdfAndAsksBeforeReplacing() {
        bool visto = false;
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            visto = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Guardar como..."));
            const QStringList filtros{QStringLiteral("Documento de Word (*.docx)"),
                                      QStringLiteral("PDF (*.pdf)")};
            QCOMPARE(d->nameFilters(), filtros);
            QCOMPARE(d->defaultSuffix(), QStringLiteral("docx"));
            // Choosing PDF changes the suffix, and the name proposed with it; and back.
            auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(nombre);
            QCOMPARE(nombre->text(), QStringLiteral("Informe_Veltor(r)_KAI HR.docx"));
            d->selectNameFilter(filtros[1]);
            emit d->filterSelected(filtros[1]);
            QCOMPARE(d->defaultSuffix(), QStringLiteral("pdf"));
            QCOMPARE(nombre->text(), QStringLiteral("Informe_Veltor(r)_KAI HR.pdf"));
            emit d->filterSelected(filtros[0]);
            QCOMPARE(nombre->text(), QStringLiteral("Informe_Veltor(r)_KAI HR.docx"));
            QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
            QVERIFY(!d->testOption(QFileDialog::DontConfirmOverwrite));
            QCOMPARE(d->directory().absolutePath(), QDir(raiz_.path()).absolutePath());
            d->reject();
        });
        QCOMPARE(
            DialogoGuardarEstandar(nullptr, raiz_.path(), QStringLiteral("Informe_Veltor(r)_KAI HR.docx")),
            QString());
        QVERIFY(visto);
    }
};

QTEST_MAIN(OperacionesInformeTest)
#include "OperacionesInformeTest.moc"
