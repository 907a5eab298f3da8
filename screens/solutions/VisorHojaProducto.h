#pragma once

#include <QDialog>

class QLabel;
class QScrollBar;

namespace kai {

// The characteristics sheet of a product, as the selection screen shows it: a modal window of fixed size
// with the sheet picture moved by a scroll bar at its right edge. A missing sheet shows a neutral frame
// with the file's name.
class VisorHojaProducto : public QDialog {
    Q_OBJECT
public:
    VisorHojaProducto(const QString& rutaHoja, QWidget* propietario);

    QString RutaHoja() const { return ruta_; }

protected:
    void wheelEvent(QWheelEvent* evento) override;

private:
    QString ruta_;
    QLabel* pctCaracteristicas_ = nullptr;
    QScrollBar* VScr_ = nullptr;
};

} // namespace kai
