#include "report/word/qt/OperacionesInforme.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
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

std::string AccionesEscritorioQt::Imprime(const std::string& ruta) {
    return AccionesSistema().Imprime(ruta);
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
    const CursorEspera espera;
    const QString carpeta = CarpetaInformes(rutaPrograma_);
    const QString ruta = QDir(carpeta).filePath(QString::fromUtf8(kNombreInforme));
    const ResultadoInforme r = ImprimeInforme(U8(rutaPrograma_), U8(carpeta), datos, *acciones_);
    ResultadoOperacion o = DeResultado(r, ruta);
    if (!r.correcto && QFileInfo::exists(ruta))
        o.ruta = ruta; // written, not printed: the message says where it is
    return o;
}

ResultadoOperacion OperacionesInforme::Guarda(QWidget* dueno, const DatosInformeWord& datos) {
    QString carpeta = ultimaCarpeta_;
    if (carpeta.isEmpty())
        carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (carpeta.isEmpty())
        carpeta = QDir::homePath();
    const QString elegido = dialogo_(dueno, carpeta, QString::fromUtf8(kNombreInforme));
    if (elegido.isEmpty())
        return {};
    ultimaCarpeta_ = QFileInfo(elegido).absolutePath();
    const CursorEspera espera;
    const ResultadoInforme r = GuardaInforme(U8(rutaPrograma_), U8(elegido), datos, *acciones_);
    return DeResultado(r, elegido);
}

} // namespace kai
