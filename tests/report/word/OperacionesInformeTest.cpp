#include "PaqueteDocx.h"

#include "report/word/DocumentoWord.h"
#include "report/word/qt/OperacionesInforme.h"
#include "screens/common/DialogosArchivo.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <unistd.h>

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

// True while the process runs (a zombie, killed and waiting for its parent, counts as gone).
bool Vivo(qint64 pid) {
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0)
        return false;
    QFile estado(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!estado.open(QIODevice::ReadOnly))
        return false;
    const QByteArray texto = estado.readAll();
    const auto parentesis = texto.lastIndexOf(')');
    return parentesis < 0 || texto.mid(parentesis + 2, 1) != "Z";
}

bool Termina(qint64 pid) {
    QElapsedTimer reloj;
    reloj.start();
    while (Vivo(pid) && reloj.elapsed() < 5000)
        QTest::qWait(20);
    return !Vivo(pid);
}

qint64 LeePid(const QString& archivo) {
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
}

} // namespace

class OperacionesInformeTest : public QObject {
    Q_OBJECT

    QTemporaryDir raiz_;
    QString programa_, gif_;
    QByteArray pathAnterior_;

    // The desktop's programs replaced by small scripts in a folder of their own, put alone on PATH.
    QString Programas() const { return raiz_.filePath(QStringLiteral("bin")); }
    void Programa(const QString& nombre, const QString& guion) const {
        QFile f(Programas() + QLatin1Char('/') + nombre);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("#!/bin/sh\nPATH=/usr/bin:/bin\n" + guion + "\n").toUtf8());
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void QuitaProgramas() const {
        QDir(Programas()).removeRecursively();
        QVERIFY(QDir().mkpath(Programas()));
    }
    QString Documento() const { return raiz_.filePath(QStringLiteral("Informe.docx")); }
    std::string Donde() const { return " El documento se ha guardado en " + Documento().toStdString() + "."; }
    static QString HayImpresora() { return QStringLiteral("PDF"); }

    // A word processor that never returns: it notes its own process and the one it starts, and waits.
    void ProcesadorColgado() const {
        Programa(QStringLiteral("soffice"), QStringLiteral("echo $$ > '%1/soffice.pid'\nsleep 1000 &\n"
                                                           "echo $! > '%1/hijo.pid'\nwait")
                                                .arg(raiz_.path()));
        Programa(QStringLiteral("lpstat"), QStringLiteral("exit 0"));
    }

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

    void init() {
        pathAnterior_ = qgetenv("PATH");
        QuitaProgramas();
        qputenv("PATH", Programas().toLocal8Bit());
    }
    void cleanup() { qputenv("PATH", pathAnterior_); }

    void printingNamesEachMissingPieceAndNothingPassesForPrinted() {
        QFile(Documento()).open(QIODevice::WriteOnly);
        QString impresora;
        AccionesEscritorioQt sistema(std::chrono::seconds(20), [&] { return impresora; });
        QCOMPARE(sistema.Imprime(Documento().toStdString()),
                 "No se puede imprimir el informe: LibreOffice no está instalado." + Donde());

        Programa(QStringLiteral("soffice"), QStringLiteral("exit 0"));
        QCOMPARE(sistema.Imprime(Documento().toStdString()),
                 "No se puede imprimir el informe: el sistema de impresión (CUPS) no está instalado." +
                     Donde());

        // lpstat's text says nothing of the default printer any more: the printing system is asked.
        Programa(QStringLiteral("lpstat"), QStringLiteral("echo 'destino predeterminado del sistema: PDF'"));
        QCOMPARE(sistema.Imprime(Documento().toStdString()),
                 "No se puede imprimir el informe: no hay ninguna impresora predeterminada." + Donde());

        // A default printer, but LibreOffice sends no job (as its build without printing support does).
        impresora = QStringLiteral("PDF");
        Programa(QStringLiteral("lpstat"), QStringLiteral("echo 'PDF-1 root 1024'"));
        QCOMPARE(sistema.Imprime(Documento().toStdString()),
                 "No se puede imprimir el informe: LibreOffice no ha enviado el documento a la impresora (la "
                 "versión instalada no admite la impresión; instale el procesador de textos completo, "
                 "libreoffice-writer)." +
                     Donde());

        Programa(QStringLiteral("soffice"), QStringLiteral("exit 1"));
        QCOMPARE(sistema.Imprime(Documento().toStdString()),
                 "No se puede imprimir el informe: LibreOffice no ha podido imprimirlo." + Donde());

        // A job appears: printed. LibreOffice got the document and a profile of its own, which is removed.
        const QString registro = raiz_.filePath(QStringLiteral("soffice.txt"));
        const QString trabajos = raiz_.filePath(QStringLiteral("trabajos.txt"));
        Programa(QStringLiteral("lpstat"), QStringLiteral("cat '%1'").arg(trabajos));
        QFile t(trabajos);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("PDF-1 root 1024\n");
        t.close();
        Programa(
            QStringLiteral("soffice"),
            QStringLiteral("echo \"$@\" > '%1'; echo 'PDF-2 root 2048' >> '%2'").arg(registro, trabajos));
        QCOMPARE(sistema.Imprime(Documento().toStdString()), std::string());
        QFile r(registro);
        QVERIFY(r.open(QIODevice::ReadOnly));
        const QString argumentos = QString::fromUtf8(r.readAll());
        QVERIFY(argumentos.contains(QStringLiteral("--headless")));
        QVERIFY(argumentos.contains(QStringLiteral("-p ") + Documento()));
        static const QRegularExpression perfil(QStringLiteral("-env:UserInstallation=file://(/\\S+)"));
        const auto encontrado = perfil.match(argumentos);
        QVERIFY2(encontrado.hasMatch(), qPrintable(argumentos));
        QVERIFY(!QFileInfo::exists(encontrado.captured(1)));
    }

    // A word processor that never returns: the window's thread goes on (timers fire, the busy window is
    // up), the limit ends it with the process it started, and the user is told.
    void aWordProcessorThatNeverReturnsIsEndedAtTheLimit() {
        ProcesadorColgado();
        QFile(Documento()).open(QIODevice::WriteOnly);
        AccionesEscritorioQt sistema(std::chrono::seconds(1), &HayImpresora);
        int latidos = 0;
        QTimer latido;
        connect(&latido, &QTimer::timeout, this, [&] { ++latidos; });
        latido.start(50);
        QString ocupado;
        QTimer::singleShot(500, this, [&] {
            if (auto* d = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
                d && d->isVisible())
                ocupado = d->labelText();
        });
        QElapsedTimer reloj;
        reloj.start();
        const std::string mensaje = sistema.Imprime(Documento().toStdString());
        const auto transcurrido = reloj.elapsed();
        QCOMPARE(mensaje, "No se puede imprimir el informe: LibreOffice no ha terminado en 1 segundo y se ha "
                          "detenido." +
                              Donde());
        QVERIFY2(transcurrido >= 950 && transcurrido < 8000, qPrintable(QString::number(transcurrido)));
        QVERIFY2(latidos >= 10, qPrintable(QString::number(latidos)));
        QCOMPARE(ocupado, QStringLiteral("Enviando el informe a la impresora..."));
        QVERIFY(!QApplication::activeModalWidget());
        const qint64 soffice = LeePid(raiz_.filePath(QStringLiteral("soffice.pid")));
        const qint64 hijo = LeePid(raiz_.filePath(QStringLiteral("hijo.pid")));
        QVERIFY(soffice > 0 && hijo > 0);
        QVERIFY(Termina(soffice));
        QVERIFY(Termina(hijo));
    }

    void cancellingThePrintEndsTheWordProcessor() {
        ProcesadorColgado();
        QFile(Documento()).open(QIODevice::WriteOnly);
        AccionesEscritorioQt sistema(std::chrono::seconds(60), &HayImpresora);
        bool pulsado = false;
        QTimer::singleShot(500, this, [&] {
            auto* d = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            auto* cancelar = d->findChild<QPushButton*>();
            QVERIFY(cancelar);
            QCOMPARE(cancelar->text(), QStringLiteral("Cancelar"));
            QTest::mouseClick(cancelar, Qt::LeftButton);
            pulsado = true;
        });
        QElapsedTimer reloj;
        reloj.start();
        QCOMPARE(sistema.Imprime(Documento().toStdString()), "Se ha cancelado la impresión." + Donde());
        QVERIFY(pulsado);
        QVERIFY(reloj.elapsed() < 10000);
        QVERIFY(Termina(LeePid(raiz_.filePath(QStringLiteral("soffice.pid")))));
        QVERIFY(Termina(LeePid(raiz_.filePath(QStringLiteral("hijo.pid")))));
    }

    // Run by imprime_cups.sh, which starts a CUPS daemon of its own with a PDF printer as the default one
    // (under a Spanish and an English locale: the default printer must be found in both).
    void printsOnTheDefaultCupsPrinter() {
        if (qEnvironmentVariable("KAI_PRUEBA_CUPS") != QLatin1String("1"))
            QSKIP("sólo con imprime_cups.sh");
        qputenv("PATH", pathAnterior_);
        DatosInformeWord datos;
        datos.cumple = true;
        datos.metodoGeneral = false;
        datos.textos = {{1, "6,5"},
                        {2, "8"},
                        {3, "3,5"},
                        {4, "182"},
                        {5, "Aula vacía (sin ocupación ni mobiliario)"},
                        {6, "Método simplificado."},
                        {16, "3,5"},
                        {17, "52"},
                        {18, "0,2"},
                        {25, "10,4"}};
        const ResultadoInforme r = EscribeInforme(KAI_RUTA_SALIDA, datos, Documento().toStdString());
        QVERIFY2(r.correcto, r.error.c_str());
        QVERIFY2(!QPrinterInfo::defaultPrinterName().isEmpty(), "Qt no ve la impresora predeterminada");
        AccionesEscritorioQt sistema;
        const std::string fallo = sistema.Imprime(Documento().toStdString());
        QVERIFY2(fallo.empty(), fallo.c_str());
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
        QCOMPARE(dialogo.carpetas.constFirst(), CarpetaDocumentosUsuario());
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
