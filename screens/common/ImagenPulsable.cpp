#include "ImagenPulsable.h"

#include <QMouseEvent>

namespace kai {

ImagenPulsable::ImagenPulsable(QWidget* padre) : QLabel(padre) {
    setHabilitada(true);
}

void ImagenPulsable::setHabilitada(bool habilitada) {
    habilitada_ = habilitada;
    setCursor(habilitada ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ImagenPulsable::mousePressEvent(QMouseEvent* evento) {
    pulsando_ = evento->button() == Qt::LeftButton;
    QLabel::mousePressEvent(evento);
}

void ImagenPulsable::mouseReleaseEvent(QMouseEvent* evento) {
    const bool clic =
        pulsando_ && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint());
    pulsando_ = false;
    QLabel::mouseReleaseEvent(evento);
    if (clic && habilitada_)
        emit pulsada();
}

} // namespace kai
