#include "report/word/qt/OperacionesInforme.h"

#include "report/word/qt/ProgramasExternos.h"
#include "screens/common/DialogosArchivo.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

namespace kai {

namespace {

std::string U8(const QString& s) {
    return s.toStdString();
}
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

bool CarpetaEscribible(const QString& carpeta) {
    if (!QDir().mkpath(carpeta))
        return false;
    QTemporaryFile prueba(carpeta + QStringLiteral("/.escritura-XXXXXX"));
    return prueba.open();
}

ResultadoOperacion DeResultado(const ResultadoInforme& r, const QString& ruta) {
    ResultadoOperacion o;
    if (r.correcto) {
        o.estado = ResultadoOperacion::Estado::Hecho;
        o.ruta = ruta;
        o.mensaje = Q(r.aviso);
    } else {
        o.estado = ResultadoOperacion::Estado::Fallido;
        o.mensaje = Q(r.error);
        if (!r.aviso.empty())
            o.mensaje += QStringLiteral("\n") + Q(r.aviso);
    }
    return o;
}

} // namespace

std::string AccionesEscritorioQt::Muestra(const std::string& ruta) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(Q(ruta))))
        return "No se ha podido abrir el informe con el procesador de textos del sistema. El documento se ha "
               "guardado en " +
               QDir::toNativeSeparators(Q(ruta)).toStdString() + ".";
    return {};
}

namespace {

// The number of jobs CUPS lists, finished ones included (one line each, whatever the language), or -1.
int CuentaTrabajos(EsperaProgramas& espera, const QString& lpstat) {
    const SalidaPrograma r =
        espera.Ejecuta(lpstat, {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")});
    if (r.fin != SalidaPrograma::Fin::Terminado || r.codigo != 0)
        return -1;
    int lineas = 0;
    for (const QByteArray& linea : r.salida.split('\n'))
        lineas += linea.trimmed().isEmpty() ? 0 : 1;
    return lineas;
}

} // namespace

AccionesEscritorioQt::AccionesEscritorioQt(std::chrono::milliseconds limite,
                                           ImpresoraPredeterminada impresora)
    : limite_(limite), impresora_(std::move(impresora)) {
    if (!impresora_)
        impresora_ = [] { return QPrinterInfo::defaultPrinterName(); };
}

std::string AccionesEscritorioQt::Imprime(const std::string& ruta) {
    const std::string donde = " El documento se ha guardado en " + ruta + ".";
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return "No se puede imprimir el informe: LibreOffice no está instalado." + donde;
    const QString lpstat = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
    if (lpstat.isEmpty())
        return "No se puede imprimir el informe: el sistema de impresión (CUPS) no está instalado." + donde;
    if (impresora_().isEmpty())
        return "No se puede imprimir el informe: no hay ninguna impresora predeterminada." + donde;

    EsperaProgramas espera(QStringLiteral("Enviando el informe a la impresora..."), limite_);
    const int antes = CuentaTrabajos(espera, lpstat);
    // A profile of its own: LibreOffice does nothing when another instance holds the user's profile.
    const QString perfil =
        QDir(QDir::tempPath())
            .filePath(QStringLiteral("kai-hr-impresion-%1").arg(QRandomGenerator::global()->generate64()));
    const SalidaPrograma libreOffice = espera.Ejecuta(
        soffice, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                  QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(perfil).toString(),
                  QStringLiteral("-p"), Q(ruta)});
    QDir(perfil).removeRecursively();
    switch (libreOffice.fin) {
    case SalidaPrograma::Fin::Cancelado:
        return "Se ha cancelado la impresión." + donde;
    case SalidaPrograma::Fin::TiempoAgotado:
        return "No se puede imprimir el informe: LibreOffice no ha terminado en " +
               U8(TextoSegundos(limite_)) + " y se ha detenido." + donde;
    case SalidaPrograma::Fin::NoArranca:
    case SalidaPrograma::Fin::Terminado:
        break;
    }
    if (libreOffice.fin != SalidaPrograma::Fin::Terminado || libreOffice.codigo != 0)
        return "No se puede imprimir el informe: LibreOffice no ha podido imprimirlo." + donde;
    const int despues = CuentaTrabajos(espera, lpstat);
    if (antes >= 0 && despues >= 0 && despues <= antes)
        return "No se puede imprimir el informe: LibreOffice no ha enviado el documento a la impresora (la "
               "versión instalada no admite la impresión; instale el procesador de textos completo, "
               "libreoffice-writer)." +
               donde;
    return {};
}

std::string AccionesEscritorioQt::ConviertePdf(const std::string& docx, const std::string& pdf) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return kSinLibreOfficePdf;
    EsperaProgramas espera(QStringLiteral("Guardando el informe en PDF..."), limite_);
    return ConvierteEnPdf(U8(soffice), docx, pdf, [&espera](const std::vector<std::string>& argumentos) {
        QStringList resto;
        for (std::size_t i = 1; i < argumentos.size(); ++i)
            resto << Q(argumentos[i]);
        switch (espera.Ejecuta(Q(argumentos.front()), resto).fin) {
        case SalidaPrograma::Fin::Terminado:
            return FinPrograma::Hecho; // the conversion checks the PDF it leaves
        case SalidaPrograma::Fin::NoArranca:
            return FinPrograma::NoArranca;
        case SalidaPrograma::Fin::TiempoAgotado:
            return FinPrograma::Agotado;
        case SalidaPrograma::Fin::Cancelado:
            break;
        }
        return FinPrograma::Cancelado;
    });
}

QString CarpetaInformes(const QString& rutaPrograma) {
    const QString alLado = QDir(rutaPrograma).filePath(QStringLiteral("Informes"));
    if (CarpetaEscribible(alLado))
        return alLado;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("Informes"));
}

QString DialogoGuardarEstandar(QWidget* dueno, const QString& carpeta, const QString& nombre) {
    const QString word = QStringLiteral("Documento de Word (*.docx)");
    const QString pdf = QStringLiteral("PDF (*.pdf)");
    QFileDialog dialogo(dueno, QStringLiteral("Guardar como..."), QDir(carpeta).filePath(nombre));
    dialogo.setObjectName(QStringLiteral("CommonDialog1"));
    dialogo.setNameFilters({word, pdf});
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(QStringLiteral("docx"));
    DialogoArchivoEnEspanol(dialogo);
    // The kind of file chosen gives the suffix, also of the name already in the box.
    QObject::connect(
        &dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo, pdf](const QString& filtro) {
            const QString sufijo = filtro == pdf ? QStringLiteral("pdf") : QStringLiteral("docx");
            dialogo.setDefaultSuffix(sufijo);
            auto* caja = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!caja)
                return;
            const QString texto = caja->text();
            for (const QString& otro : {QStringLiteral(".docx"), QStringLiteral(".pdf")})
                if (texto.endsWith(otro, Qt::CaseInsensitive))
                    caja->setText(texto.left(texto.size() - otro.size()) + QLatin1Char('.') + sufijo);
        });
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

OperacionesInforme::OperacionesInforme(QString rutaPrograma, std::shared_ptr<AccionesDocumento> acciones,
                                       DialogoGuardar dialogo)
    : rutaPrograma_(std::move(rutaPrograma)), acciones_(std::move(acciones)), dialogo_(std::move(dialogo)) {
    if (!acciones_)
        acciones_ = std::make_shared<AccionesEscritorioQt>();
    if (!dialogo_)
        dialogo_ = DialogoGuardarEstandar;
}

namespace {

// The wait cursor while LibreOffice starts and prints (a few seconds).
struct CursorEspera {
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

} // namespace

ResultadoOperacion OperacionesInforme::Imprime(const DatosInformeWord& datos) {
    // No wait cursor: the printing shows a busy window of its own, whose "Cancelar" must stay clickable.
    const QString carpeta = CarpetaInformes(rutaPrograma_);
    const QString ruta = QDir(carpeta).filePath(QString::fromUtf8(kNombreInforme));
    const ResultadoInforme r = ImprimeInforme(U8(rutaPrograma_), U8(carpeta), datos, *acciones_);
    ResultadoOperacion o = DeResultado(r, ruta);
    if (!r.correcto && QFileInfo::exists(ruta))
        o.ruta = ruta; // written, not printed: the message says where it is
    return o;
}

ResultadoOperacion OperacionesInforme::Guarda(QWidget* dueno, const DatosInformeWord& datos) {
    const QString carpeta = !ultimaCarpeta_.isEmpty() && QDir(ultimaCarpeta_).exists()
                                ? ultimaCarpeta_
                                : CarpetaDocumentosUsuario();
    const QString elegido =
        dialogo_(dueno, carpeta,
                 QString::fromStdString(datos.nombreArchivo.empty() ? kNombreInforme : datos.nombreArchivo));
    if (elegido.isEmpty())
        return {};
    ultimaCarpeta_ = QFileInfo(elegido).absolutePath();
    const CursorEspera espera;
    const ResultadoInforme r = GuardaInforme(U8(rutaPrograma_), U8(elegido), datos, *acciones_);
    return DeResultado(r, elegido);
}

} // namespace kai
