#include "frmCatalogo2.h"

#include "EtiquetaPulsable.h"

#include "screens/common/Marco.h"
#include "screens/common/Utilidades.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace kai {

frmCatalogo2::frmCatalogo2(Marco& marco, const QString& rutaAmpliacion, QWidget* paginas)
    : QWidget(paginas,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      marco_(marco), Picture1(new EtiquetaPulsable(this)), Timer1(this) {
    setObjectName(QStringLiteral("frmCatalogo2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TituloVacio());
    setAccessibleName(QStringLiteral("Ampliación"));

    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Imagen ampliada"));
    Picture1->setToolTip(QStringLiteral("Pinche sobre la imagen para cerrar esta ventana"));
    Picture1->move(0, 0);
    connect(Picture1, &EtiquetaPulsable::pulsada, this, &QWidget::close);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setSingleShot(true);
    Timer1.setInterval(kDuracionMs);
    connect(&Timer1, &QTimer::timeout, this, &QWidget::close);

    MuestraAmpliacion(rutaAmpliacion);
}

void frmCatalogo2::MuestraAmpliacion(const QString& rutaAmpliacion) {
    rutaAmpliacion_ = rutaAmpliacion;
    QPixmap pieza =
        CargaImagen(RutaAsset(marco_.Estado(), {"Catalogo", deQ(rutaAmpliacion)}), QSize(320, 240));

    // The window takes the picture's size; a picture larger than the screen is shown reduced to fit it.
    const QScreen* pantalla = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (pantalla) {
        const QSize maximo = pantalla->availableGeometry().size() * 9 / 10;
        if (pieza.width() > maximo.width() || pieza.height() > maximo.height())
            pieza = pieza.scaled(maximo, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    Picture1->setPixmap(pieza);
    Picture1->resize(pieza.size());
    setFixedSize(pieza.size());

    if (QWidget* paginas = parentWidget()) {
        QRect zona(QPoint(), size());
        zona.moveCenter(paginas->geometry().center());
        move(zona.topLeft());
    }
    Timer1.start();
}

void frmCatalogo2::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) {
        close();
        return;
    }
    QWidget::mouseReleaseEvent(evento);
}

} // namespace kai
