#pragma once

#include "acoustics/BandasOctava.h"

#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

namespace kai {

// What the octave-band chart shows: the room as defined, the treated room when there is one, and the
// DB-HR time limit of the room type when it has one.
struct DatosGraficaBandas {
    ValoresBanda inicial{};
    std::optional<ValoresBanda> final;
    float limite = 0.0f; // s; 0 draws no limit line (a common area is judged by A/V)
    QString titulo;
};

// Draws the chart into `zona` with its text `letraPx` pixels high; lines and margins follow the text, so
// the same drawing serves a small inset on screen and a page-wide picture in the report.
void DibujaGraficaBandas(QPainter& g, const QRectF& zona, const DatosGraficaBandas& datos, double letraPx);

// The chart as a picture, e.g. for the report document.
QImage ImagenGraficaBandas(const DatosGraficaBandas& datos, QSize tamano, double letraPx);

// A widget that shows the chart.
class GraficaBandas : public QWidget {
public:
    explicit GraficaBandas(QWidget* parent = nullptr);
    void Muestra(const DatosGraficaBandas& datos);
    const DatosGraficaBandas& Datos() const { return datos_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    DatosGraficaBandas datos_;
};

} // namespace kai
