#include "VisoresInforme.h"

#include "screens/common/Paleta.h"

#include "DibujosInforme.h"

#include "report/FichaJustificativa.h"
#include "report/PaginasInforme.h"
#include "screens/common/Utilidades.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

#include <string>

namespace kai {

namespace {

constexpr int kTwipsPorPixel = 15;

QString NombreControl(const std::string& control, int indice) {
    return indice < 0 ? aQ(control) : aQ(control) + QLatin1Char('_') + QString::number(indice);
}

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QRect& lugar) {
    auto* etiqueta = new QLabel(padre);
    etiqueta->setObjectName(nombre);
    etiqueta->setAccessibleName(nombre);
    etiqueta->setGeometry(lugar);
    return etiqueta;
}

QFont Fuente(int pixeles, bool negrita = false) {
    QFont fuente(FamiliaInterfaz());
    fuente.setPixelSize(pixeles);
    fuente.setBold(negrita);
    return fuente;
}

bool EsEncabezado(const std::string& control) {
    return control == "Label1" || control == "Label18" || control == "Label19";
}

// The lines of a summary page, the banner and the αm symbols on a white canvas.
void PintaPagina(QWidget* lienzo, const EstadoPrograma& estado, const std::vector<LineaPagina>& lineas,
                 const SimbolosAlfa& simbolos) {
    lienzo->setAutoFillBackground(true);
    QPalette paleta = lienzo->palette();
    paleta.setColor(QPalette::Window, kBlanco);
    paleta.setColor(QPalette::WindowText, kNegro);
    lienzo->setPalette(paleta);

    QLabel* banda = Etiqueta(lienzo, QStringLiteral("Image1"), QRect(80, 72, 638, 30));
    banda->setPixmap(
        CargaImagen(RutaAsset(estado, {"Imagenes", "Informe", dibujos::kBanda}), QSize(638, 30)));

    for (const LineaPagina& l : lineas) {
        QLabel* etiqueta = Etiqueta(lienzo, aQ(l.control), QRect(l.x, l.y, l.ancho, l.alto));
        etiqueta->setText(aQ(l.texto));
        etiqueta->setTextFormat(Qt::PlainText);
        etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        etiqueta->setWordWrap(l.alto > 16);
        if (l.control == "Label2") {
            etiqueta->setFont(Fuente(13, true));
            etiqueta->setStyleSheet(ConColores(QStringLiteral("color: $azulOscuro;")));
        } else if (EsEncabezado(l.control)) {
            etiqueta->setFont(Fuente(12, true));
            etiqueta->setStyleSheet(ConColores(QStringLiteral("color: $azulOscuro;")));
        } else if (l.control == "Label3" || l.control == "Label4") {
            etiqueta->setFont(Fuente(10));
            etiqueta->setStyleSheet(ConColores(QStringLiteral("color: $textoAviso;")));
        } else {
            etiqueta->setFont(Fuente(11));
        }
    }

    const QPixmap alfa =
        CargaImagen(RutaAsset(estado, {"Imagenes", "Informe", dibujos::kAlfaMedio}), QSize(18, 9));
    for (std::size_t i = 0; i < simbolos.visible.size(); ++i) {
        QLabel* simbolo = Etiqueta(lienzo, NombreControl("imgAlfaAuxiliar", static_cast<int>(i)),
                                   QRect(simbolos.posicion[i][0], simbolos.posicion[i][1], 18, 9));
        simbolo->setPixmap(alfa);
        simbolo->setVisible(simbolos.visible[i]);
    }
}

// The cells of a data sheet over the picture of its blank form.
void PintaCeldas(QWidget* lienzo, const std::vector<CeldaFicha>& celdas) {
    for (const CeldaFicha& c : celdas) {
        const QString nombre = NombreControl(c.control, c.indice);
        auto* etiqueta = lienzo->findChild<QLabel*>(nombre, Qt::FindDirectChildrenOnly);
        if (!etiqueta)
            etiqueta = Etiqueta(lienzo, nombre, QRect(c.x, c.y, c.ancho, c.alto));
        etiqueta->setTextFormat(Qt::PlainText);
        const QString completo = aQ(c.texto);
        const bool aviso = c.control == "Label3" || c.control == "Label4";
        const bool texto = aviso || c.ancho > 100 || c.control == "lblTipoRecinto";
        etiqueta->setFont(Fuente(aviso ? 10 : 9, false));
        etiqueta->setWordWrap(c.alto > 16);
        // A one-line cell too narrow for its text (a long product name) ends in an ellipsis, the whole
        // text in its tooltip, rather than being cut off at the cell's border.
        const QFontMetrics medida(etiqueta->font());
        const int ancho = c.ancho - 2;
        const bool corto = !etiqueta->wordWrap() && medida.horizontalAdvance(completo) > ancho;
        etiqueta->setText(corto ? medida.elidedText(completo, Qt::ElideRight, ancho) : completo);
        etiqueta->setToolTip(corto ? completo : QString());
        etiqueta->setAccessibleName(completo);
        etiqueta->setAlignment((texto ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
        etiqueta->setStyleSheet(
            ConColores(aviso ? QStringLiteral("color: $textoAviso;") : QStringLiteral("color: $azulNoche;")));
        etiqueta->raise();
    }
}

void FondoBlanco(QWidget* lienzo) {
    lienzo->setAutoFillBackground(true);
    QPalette paleta = lienzo->palette();
    paleta.setColor(QPalette::Window, kBlanco);
    lienzo->setPalette(paleta);
}

} // namespace

VisorPagina::VisorPagina(QWidget* propietario, const Diseno& diseno, const QString& nombre)
    : QDialog(propietario, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      baseTwips_(diseno.baseTwips) {
    setObjectName(nombre);
    setAccessibleName(nombre);
    setWindowTitle(TituloVacio());
    setModal(true);
    setFixedSize(diseno.cliente);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kPanel);
    setPalette(paleta);

    lienzo_ = new QWidget(this);
    lienzo_->setGeometry(diseno.lienzo);
    FondoBlanco(lienzo_);

    VScr_ = new QScrollBar(Qt::Vertical, this);
    VScr_->setObjectName(QStringLiteral("VScr"));
    VScr_->setAccessibleName(QStringLiteral("VScr"));
    VScr_->setGeometry(diseno.xBarra, 0, 17, diseno.cliente.height() + 1);
    VScr_->setRange(0, diseno.maximo);
    VScr_->setSingleStep(500);
    VScr_->setPageStep(3000);
    connect(VScr_, &QScrollBar::valueChanged, this, [this](int valor) {
        const int top = qRound(static_cast<double>(baseTwips_ - valor) / kTwipsPorPixel);
        lienzo_->move(lienzo_->x(), top);
    });
}

void VisorPagina::done(int resultado) {
    if (alCerrar)
        alCerrar();
    QDialog::done(resultado);
}

void VisorPagina::wheelEvent(QWheelEvent* evento) {
    QCoreApplication::sendEvent(VScr_, evento);
}

frmVerInforme::frmVerInforme(QWidget* propietario)
    : VisorPagina(propietario, {QSize(745, 632), QRect(-40, -8, 793, 776), 728, 4000, 150},
                  QStringLiteral("frmVerInforme")) {
    lienzo_->setObjectName(QStringLiteral("pctInforme"));
}

void frmVerInforme::Rellena(const EstadoPrograma& estado) {
    PintaPagina(lienzo_, estado, LineasInformeCompleto(estado), SimbolosInformeCompleto(estado));
}

frmVerInformeSimple::frmVerInformeSimple(QWidget* propietario)
    : VisorPagina(propietario, {QSize(735, 632), QRect(-48, 0, 801, 776), 720, 4000, 150},
                  QStringLiteral("frmVerInformeSimple")) {
    lienzo_->setObjectName(QStringLiteral("pctInforme"));
}

void frmVerInformeSimple::Rellena(const EstadoPrograma& estado) {
    PintaPagina(lienzo_, estado, LineasInformeSimple(estado), SimbolosInformeSimple(estado));
}

frmVerCaracteristicas::frmVerCaracteristicas(QWidget* propietario)
    : VisorPagina(propietario, {QSize(792, 656), QRect(32, 24, 741, 616), 776, 5000, 200},
                  QStringLiteral("frmVerCaracteristicas")) {
    lienzo_->setObjectName(QStringLiteral("pctCaracteristicas"));
}

void frmVerCaracteristicas::CargaProducto(const EstadoPrograma& estado, int numeroProducto) {
    const std::string n = std::to_string(numeroProducto);
    const std::string archivo = "Caracteristicas" + n + ".gif";
    auto* imagen = lienzo_->findChild<QLabel*>(QStringLiteral("imgCaracteristicas"));
    if (!imagen)
        imagen =
            Etiqueta(lienzo_, QStringLiteral("imgCaracteristicas"), QRect(QPoint(0, 0), lienzo_->size()));
    imagen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QPixmap hoja = CargaImagen(RutaAsset(estado, {"Catalogo", n, archivo}), lienzo_->size());
    // A sheet taller than the canvas stretches it downwards, so the scroll bar reaches its foot.
    if (hoja.height() > lienzo_->height())
        lienzo_->resize(lienzo_->width(), hoja.height());
    imagen->resize(lienzo_->size());
    imagen->setPixmap(hoja);
}

void frmVerCaracteristicas::done(int resultado) {
    if (mehanllamadodesdefrmInforme)
        VisorPagina::done(resultado);
    else
        QDialog::done(resultado);
}

frmVerFichaGeneral::frmVerFichaGeneral(QWidget* propietario, const EstadoPrograma& estado)
    : VisorPagina(propietario, {QSize(671, 672), QRect(32, 8, 599, 774), 656, 3000, 100},
                  QStringLiteral("frmVerFichaGeneral")) {
    lienzo_->setObjectName(QStringLiteral("pctFicha"));
    QLabel* impreso = Etiqueta(lienzo_, QStringLiteral("imgFicha"), QRect(0, 0, 586, 774));
    impreso->setPixmap(
        CargaImagen(RutaAsset(estado, {"Imagenes", "Informe", dibujos::kFichaGeneral}), QSize(586, 774)));
}

void frmVerFichaGeneral::Rellena(const EstadoPrograma& estado) {
    PintaCeldas(lienzo_, CeldasFichaGeneral(estado));
}

frmVerFichaSimplificado::frmVerFichaSimplificado(QWidget* propietario, const EstadoPrograma& estado)
    : VisorPagina(propietario, {QSize(680, 704), QRect(24, 0, 615, 742), 664, 2600, 0},
                  QStringLiteral("frmVerFichaSimplificado")) {
    lienzo_->setObjectName(QStringLiteral("pctFicha"));
    QLabel* impreso = Etiqueta(lienzo_, QStringLiteral("imgFicha"), QRect(0, 0, 615, 494));
    impreso->setPixmap(CargaImagen(RutaAsset(estado, {"Imagenes", "Informe", dibujos::kFichaSimplificado}),
                                   QSize(615, 494)));
}

void frmVerFichaSimplificado::Rellena(const EstadoPrograma& estado) {
    PintaCeldas(lienzo_, CeldasFichaSimplificado(estado));
}

} // namespace kai
