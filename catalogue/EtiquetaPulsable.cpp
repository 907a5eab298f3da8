#include "EtiquetaPulsable.h"

#include "screens/common/Paleta.h"

#include <QMouseEvent>
#include <QPainter>

namespace kai {

EtiquetaPulsable::EtiquetaPulsable(QWidget* padre) : QLabel(padre) {
    setCursor(Qt::PointingHandCursor);
}

void EtiquetaPulsable::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) {
        evento->accept();
        emit pulsada(); // may close the window that holds this label: nothing of it is used afterwards
        return;
    }
    QLabel::mouseReleaseEvent(evento);
}

void EtiquetaPulsable::enterEvent(QEnterEvent* evento) {
    encima_ = true;
    if (resaltar_)
        update();
    QLabel::enterEvent(evento);
}

void EtiquetaPulsable::leaveEvent(QEvent* evento) {
    encima_ = false;
    if (resaltar_)
        update();
    QLabel::leaveEvent(evento);
}

void EtiquetaPulsable::paintEvent(QPaintEvent* evento) {
    QLabel::paintEvent(evento);
    if (!resaltar_ || !encima_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ConAlfa(kAzulMedio, 200), 2));
    p.setBrush(ConAlfa(kAzulMedio, 28));
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
}

} // namespace kai
