#include "VentanaAyuda.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextStream>
#include <QToolBar>
#include <QUrl>

namespace kai {

namespace {
const QString kIndice = QStringLiteral("indice.html");
const QString kContextos = QStringLiteral("contextos.txt");
} // namespace

std::map<int, QString> VentanaAyuda::LeeContextos(const QString& archivo) {
    std::map<int, QString> contextos;
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return contextos;
    QTextStream entrada(&f);
    while (!entrada.atEnd()) {
        const QString linea = entrada.readLine().trimmed();
        if (linea.isEmpty() || linea.startsWith(QLatin1Char('#')))
            continue;
        const QStringList partes =
            linea.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        bool ok = false;
        const int numero = partes.value(0).toInt(&ok);
        if (ok && partes.size() >= 2)
            contextos[numero] = partes.at(1);
    }
    return contextos;
}

VentanaAyuda::VentanaAyuda(QString carpetaAyuda, QWidget* padre)
    : QMainWindow(padre, Qt::Window), carpeta_(QDir::cleanPath(carpetaAyuda)) {
    setObjectName(QStringLiteral("frmAyuda"));
    setWindowTitle(QStringLiteral("Ayuda de VELTOR® KAI HR"));
    resize(900, 640);

    navegador_ = new QTextBrowser(this);
    navegador_->setObjectName(QStringLiteral("txtAyuda"));
    navegador_->setAccessibleName(QStringLiteral("Página de ayuda"));
    navegador_->setOpenExternalLinks(true);
    navegador_->setSearchPaths({carpeta_});
    setCentralWidget(navegador_);
    connect(navegador_, &QTextBrowser::sourceChanged, this, [this] {
        const QString ayuda = QStringLiteral("Ayuda de VELTOR® KAI HR");
        const QString tema = navegador_->documentTitle();
        // A page titled as the help itself (the index) does not repeat the name.
        setWindowTitle(tema.isEmpty() || tema == ayuda ? ayuda : ayuda + QStringLiteral(" - ") + tema);
    });

    auto* barra = addToolBar(QStringLiteral("Ayuda"));
    barra->setObjectName(QStringLiteral("barraAyuda"));
    barra->setMovable(false);
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* contenido =
        barra->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Contenido"));
    contenido->setObjectName(QStringLiteral("cmdContenido"));
    contenido->setToolTip(QStringLiteral("Ir al índice de la ayuda"));
    connect(contenido, &QAction::triggered, this, [this] { MuestraIndice(); });

    auto* atras = barra->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Atrás"));
    atras->setObjectName(QStringLiteral("cmdAtras"));
    atras->setShortcut(QKeySequence::Back);
    atras->setEnabled(false);
    connect(atras, &QAction::triggered, navegador_, &QTextBrowser::backward);
    connect(navegador_, &QTextBrowser::backwardAvailable, atras, &QAction::setEnabled);

    auto* adelante =
        barra->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Adelante"));
    adelante->setObjectName(QStringLiteral("cmdAdelante"));
    adelante->setShortcut(QKeySequence::Forward);
    adelante->setEnabled(false);
    connect(adelante, &QAction::triggered, navegador_, &QTextBrowser::forward);
    connect(navegador_, &QTextBrowser::forwardAvailable, adelante, &QAction::setEnabled);

    barra->addSeparator();
    auto* etiqueta = new QLabel(QStringLiteral(" Buscar en la página: "), barra);
    barra->addWidget(etiqueta);
    txtBuscar_ = new QLineEdit(barra);
    txtBuscar_->setObjectName(QStringLiteral("txtBuscar"));
    txtBuscar_->setAccessibleName(QStringLiteral("Buscar en la página"));
    txtBuscar_->setPlaceholderText(QStringLiteral("Texto a buscar"));
    txtBuscar_->setClearButtonEnabled(true);
    txtBuscar_->setMaximumWidth(240);
    etiqueta->setBuddy(txtBuscar_);
    barra->addWidget(txtBuscar_);
    connect(txtBuscar_, &QLineEdit::returnPressed, this, [this] { Busca(false); });

    auto* anterior = barra->addAction(QStringLiteral("Anterior"));
    anterior->setObjectName(QStringLiteral("cmdBuscarAnterior"));
    anterior->setShortcut(QKeySequence::FindPrevious);
    connect(anterior, &QAction::triggered, this, [this] { Busca(true); });
    auto* siguiente = barra->addAction(QStringLiteral("Siguiente"));
    siguiente->setObjectName(QStringLiteral("cmdBuscarSiguiente"));
    siguiente->setShortcut(QKeySequence::FindNext);
    connect(siguiente, &QAction::triggered, this, [this] { Busca(false); });

    auto* buscar = new QShortcut(QKeySequence::Find, this);
    connect(buscar, &QShortcut::activated, this, [this] {
        txtBuscar_->setFocus();
        txtBuscar_->selectAll();
    });

    lblBusqueda_ = new QLabel(this);
    lblBusqueda_->setObjectName(QStringLiteral("lblBusqueda"));
    statusBar()->addWidget(lblBusqueda_, 1);
}

QString VentanaAyuda::PaginaActual() const {
    return navegador_->source().toLocalFile();
}

std::optional<QString> VentanaAyuda::AbrePagina(const QString& archivo) {
    const QString ruta = carpeta_ + QLatin1Char('/') + archivo;
    if (!QFileInfo(ruta).isFile())
        return QStringLiteral("No se encuentra la página de ayuda «%1».\n\nLa ayuda debe estar en la "
                              "carpeta «Ayuda» junto al programa; vuelva a instalar VELTOR® KAI HR.")
            .arg(QDir::toNativeSeparators(ruta));
    navegador_->setSource(QUrl::fromLocalFile(ruta));
    lblBusqueda_->clear();
    show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    return std::nullopt;
}

std::optional<QString> VentanaAyuda::MuestraIndice() {
    return AbrePagina(kIndice);
}

std::optional<QString> VentanaAyuda::MuestraContexto(int contexto) {
    const QString lista = carpeta_ + QLatin1Char('/') + kContextos;
    if (!QFileInfo(lista).isFile())
        return QStringLiteral("No se encuentra la ayuda del programa (falta «%1»).\n\nLa ayuda debe estar "
                              "en la carpeta «Ayuda» junto al programa; vuelva a instalar VELTOR® KAI HR.")
            .arg(QDir::toNativeSeparators(lista));
    const auto contextos = LeeContextos(lista);
    const auto tema = contextos.find(contexto);
    if (tema == contextos.end())
        return QStringLiteral("La ayuda no tiene ningún tema con el número de contexto %1.").arg(contexto);
    return AbrePagina(tema->second);
}

void VentanaAyuda::Busca(bool haciaAtras) {
    const QString texto = txtBuscar_->text();
    if (texto.isEmpty())
        return;
    QTextDocument::FindFlags opciones;
    if (haciaAtras)
        opciones |= QTextDocument::FindBackward;
    if (navegador_->find(texto, opciones)) {
        lblBusqueda_->clear();
        return;
    }
    // Not found from here on: start again from the other end of the page.
    QTextCursor cursor = navegador_->textCursor();
    cursor.movePosition(haciaAtras ? QTextCursor::End : QTextCursor::Start);
    navegador_->setTextCursor(cursor);
    if (navegador_->find(texto, opciones))
        lblBusqueda_->setText(haciaAtras ? QStringLiteral("Se ha llegado al principio de la página; se sigue "
                                                          "buscando desde el final.")
                                         : QStringLiteral("Se ha llegado al final de la página; se sigue "
                                                          "buscando desde el principio."));
    else
        lblBusqueda_->setText(QStringLiteral("No se encuentra «%1» en esta página.").arg(texto));
}

} // namespace kai
