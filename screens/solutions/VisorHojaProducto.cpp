#include "VisorHojaProducto.h"

#include "screens/common/Paleta.h"

#include "screens/common/Utilidades.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace kai {
namespace {

constexpr int kAncho = 792;
constexpr int kAlto = 656;
constexpr int kIzquierda = 32;
constexpr int kArriba = 24;
constexpr int kBarra = 17;

} // namespace

VisorHojaProducto::VisorHojaProducto(const QString& rutaHoja, QWidget* propietario)
    : QDialog(propietario, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ruta_(rutaHoja) {
    setObjectName(QStringLiteral("frmVerCaracteristicas"));
    setAccessibleName(QStringLiteral("Características del producto"));
    setWindowTitle(TituloVacio());
    setModal(true);
    setFixedSize(kAncho, kAlto);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kPanel);
    setPalette(paleta);

    const QPixmap hoja = CargaImagen(rutaHoja, QSize(741, 616));
    pctCaracteristicas_ = new QLabel(this);
    pctCaracteristicas_->setObjectName(QStringLiteral("pctCaracteristicas"));
    pctCaracteristicas_->setAccessibleName(QStringLiteral("Hoja de características"));
    pctCaracteristicas_->setPixmap(hoja);
    pctCaracteristicas_->setGeometry(kIzquierda, kArriba, hoja.width(), hoja.height());

    // The scroll range in twips covers the whole sheet, with the design's margin below it.
    const int sobrante = std::max(0, kArriba + hoja.height() + 8 - kAlto);
    VScr_ = new QScrollBar(Qt::Vertical, this);
    VScr_->setObjectName(QStringLiteral("VScr"));
    VScr_->setAccessibleName(QStringLiteral("VScr"));
    VScr_->setGeometry(kAncho - kBarra + 1, 0, kBarra, kAlto);
    VScr_->setRange(0, sobrante * 15);
    VScr_->setSingleStep(500);
    VScr_->setPageStep(3000);
    VScr_->setEnabled(sobrante > 0);
    connect(VScr_, &QScrollBar::valueChanged, this,
            [this](int v) { pctCaracteristicas_->move(kIzquierda, kArriba - (v + 7) / 15); });
}

void VisorHojaProducto::wheelEvent(QWheelEvent* evento) {
    QCoreApplication::sendEvent(VScr_, evento);
}

} // namespace kai
