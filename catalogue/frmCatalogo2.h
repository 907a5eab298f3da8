#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

namespace kai {

class EtiquetaPulsable;
class Marco;

// The enlargement of one piece of a catalogue sheet: a window without caption text that fits its
// picture and closes on a click, or by itself one minute after it opened.
class frmCatalogo2 : public QWidget {
    Q_OBJECT
public:
    // The piece is "Catalogo" + rutaAmpliacion under the program folder; the window belongs to the
    // page window it enlarges.
    frmCatalogo2(Marco& marco, const QString& rutaAmpliacion, QWidget* paginas);

    // The piece shown, relative to the catalogue folder ("3/P_r2_c5.jpg").
    const QString& RutaAmpliacion() const { return rutaAmpliacion_; }
    // Shows another piece in the same window, fitted again, and gives it a full minute again.
    void MuestraAmpliacion(const QString& rutaAmpliacion);

    static constexpr int kDuracionMs = 60000;

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    Marco& marco_;
    QString rutaAmpliacion_;
    EtiquetaPulsable* Picture1;
    QTimer Timer1;
};

} // namespace kai
