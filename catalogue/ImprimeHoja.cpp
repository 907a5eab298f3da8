#include "ImprimeHoja.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace kai {

bool ImprimeHoja(QWidget* propietario, const QPixmap& hoja, const QString& documento) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(documento);
    impresora.setPageOrientation(hoja.width() >= hoja.height() ? QPageLayout::Landscape
                                                               : QPageLayout::Portrait);
    QPrintDialog dialogo(&impresora, propietario);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialogo.exec() != QDialog::Accepted)
        return true;

    QPainter p;
    if (!p.begin(&impresora))
        return false;
    const QRect pagina = p.viewport();
    QSize tamano = hoja.size();
    tamano.scale(pagina.size(), Qt::KeepAspectRatio);
    const QRect destino(pagina.x() + (pagina.width() - tamano.width()) / 2,
                        pagina.y() + (pagina.height() - tamano.height()) / 2, tamano.width(),
                        tamano.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(destino, hoja);
    return p.end();
}

} // namespace kai
