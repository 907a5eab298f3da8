#include "DibujosCatalogo.h"

#include "screens/common/Paleta.h"
#include "screens/common/Utilidades.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kai {
namespace {

QPixmap Lienzo(QSize tamano) {
    QPixmap lienzo(tamano);
    lienzo.fill(Qt::transparent);
    return lienzo;
}

QFont Fuente(int pixeles, bool negrita) {
    QFont fuente(FamiliaInterfaz());
    fuente.setPixelSize(pixeles);
    fuente.setBold(negrita);
    return fuente;
}

// "VELTOR®" over "KAI", both in the brand's orange, centred in the rectangle.
void DibujaMarca(QPainter& p, const QRectF& caja, int pixeles, const QColor& color) {
    p.setPen(color);
    const QFont grande = Fuente(pixeles, true);
    const QFont pequena = Fuente(pixeles * 3 / 5, true);
    const QFontMetricsF mg(grande);
    const QFontMetricsF mp(pequena);
    const QString veltor = QStringLiteral("VELTOR");
    const QString registrada = QStringLiteral("®");
    const qreal anchoLinea = mg.horizontalAdvance(veltor) + mp.horizontalAdvance(registrada);
    const qreal alto = mg.height() * 2;
    const qreal x = caja.center().x() - anchoLinea / 2;
    const qreal y = caja.center().y() - alto / 2 + mg.ascent();
    p.setFont(grande);
    p.drawText(QPointF(x, y), veltor);
    p.setFont(pequena);
    p.drawText(QPointF(x + mg.horizontalAdvance(veltor), y - mg.ascent() + mp.ascent()), registrada);
    p.setFont(grande);
    const QString kai = QStringLiteral("KAI");
    p.drawText(QPointF(caja.center().x() - mg.horizontalAdvance(kai) / 2, y + mg.height()), kai);
}

} // namespace

QPixmap CabeceraIndice(QSize tamano) {
    QPixmap lienzo = Lienzo(tamano);
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fondo(0, 0, tamano.width(), 0);
    fondo.setColorAt(0, kAzulOscuro);
    fondo.setColorAt(1, kAzulMedio);
    p.fillRect(lienzo.rect(), fondo);
    p.fillRect(QRect(0, tamano.height() - 4, tamano.width(), 4), kNaranja);

    const int alto = tamano.height() - 4;
    DibujaMarca(p, QRectF(8, 0, 110, alto), alto * 2 / 7, kNaranja);
    p.setPen(ConAlfa(kBlanco, 90));
    p.drawLine(QPointF(126, alto * 0.2), QPointF(126, alto * 0.8));
    p.setPen(kBlanco);
    p.setFont(Fuente(alto * 2 / 5, true));
    p.drawText(QRectF(142, 0, tamano.width() - 150, alto * 0.62), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Catálogo de productos"));
    p.setPen(kPanel);
    p.setFont(Fuente(alto * 6 / 25, false));
    p.drawText(QRectF(142, alto * 0.62, tamano.width() - 150, alto * 0.38), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Techos acústicos perforados"));
    return lienzo;
}

QPixmap MarcaVeltor(QSize tamano) {
    QPixmap lienzo = Lienzo(tamano);
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::Antialiasing);
    DibujaMarca(p, QRectF(lienzo.rect()), tamano.height() * 3 / 10, kNaranja);
    return lienzo;
}

QPixmap IconoLupa(int lado) {
    QPixmap lienzo = Lienzo(QSize(lado, lado));
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal r = lado * 0.30;
    const QPointF centro(lado * 0.40, lado * 0.40);
    p.setPen(QPen(kAzulOscuro, lado * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centro + QPointF(r * 0.75, r * 0.75), QPointF(lado * 0.88, lado * 0.88));
    p.setPen(QPen(kAzulMedio, lado * 0.08));
    p.setBrush(ConAlfa(kBlanco, 220));
    p.drawEllipse(centro, r, r);
    p.setPen(QPen(kAzulMedio, lado * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centro - QPointF(r * 0.5, 0), centro + QPointF(r * 0.5, 0));
    p.drawLine(centro - QPointF(0, r * 0.5), centro + QPointF(0, r * 0.5));
    return lienzo;
}

QPixmap IconoAyuda(int lado) {
    QPixmap lienzo = Lienzo(QSize(lado, lado));
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kAzulMedio);
    p.drawEllipse(QRectF(1, 1, lado - 2, lado - 2));
    p.setPen(kBlanco);
    p.setFont(Fuente(lado * 2 / 3, true));
    p.drawText(QRectF(0, 0, lado, lado), Qt::AlignCenter, QStringLiteral("?"));
    return lienzo;
}

} // namespace kai
