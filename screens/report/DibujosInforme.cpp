#include "DibujosInforme.h"

#include "screens/common/Paleta.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace kai {

namespace {

QPixmap Lienzo() {
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    return p;
}

} // namespace

QPixmap IconoDocumento() {
    QPixmap icono = Lienzo();
    QPainter p(&icono);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kAzulOscuro, 1));
    p.setBrush(kBlanco);
    QPainterPath hoja;
    hoja.moveTo(4, 1.5);
    hoja.lineTo(12.5, 1.5);
    hoja.lineTo(16.5, 5.5);
    hoja.lineTo(16.5, 18.5);
    hoja.lineTo(4, 18.5);
    hoja.closeSubpath();
    p.drawPath(hoja);
    p.setBrush(kAzulMedio);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(1.5, 7, 9, 8));
    p.setPen(QPen(kBlanco, 1.3));
    p.drawPolyline(QPolygonF({{3, 8.5}, {4.5, 13.5}, {6, 10}, {7.5, 13.5}, {9, 8.5}})); // a W
    p.setPen(QPen(kAzulMedio, 1));
    for (int y = 9; y <= 15; y += 3)
        p.drawLine(12, y, 15, y);
    return icono;
}

QPixmap IconoImpresora() {
    QPixmap icono = Lienzo();
    QPainter p(&icono);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kAzulOscuro, 1));
    p.setBrush(kBlanco);
    p.drawRect(QRectF(5.5, 1.5, 9, 6));
    p.setBrush(kAzulMedio);
    p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
    p.setBrush(kBlanco);
    p.drawRect(QRectF(5.5, 12.5, 9, 6));
    p.setPen(QPen(kAzulMedio, 1));
    p.drawLine(7, 15, 13, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(kNaranja);
    p.drawEllipse(QPointF(15.5, 10), 1, 1);
    return icono;
}

QPixmap IconoAltavoz() {
    QPixmap icono = Lienzo();
    QPainter p(&icono);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kAzulOscuro, 1));
    p.setBrush(kAzulMedio);
    p.drawPolygon(QPolygonF({{2, 7}, {6, 7}, {11, 3}, {11, 17}, {6, 13}, {2, 13}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kNaranja, 1.4));
    p.drawArc(QRectF(9, 6, 6, 8), -50 * 16, 100 * 16);
    p.drawArc(QRectF(8, 3, 10, 14), -50 * 16, 100 * 16);
    return icono;
}

} // namespace kai
