#include "GraficaBandas.h"

#include "Paleta.h"
#include "Utilidades.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kai {
namespace {

QString EtiquetaBanda(int frecuencia) {
    return frecuencia < 1000 ? QString::number(frecuencia) : QStringLiteral("%1k").arg(frecuencia / 1000);
}

// The top of the time axis: a round value above every time and the limit.
double TopeEje(const DatosGraficaBandas& datos) {
    double maximo = std::max(0.5, static_cast<double>(datos.limite));
    for (float t : datos.inicial)
        maximo = std::max(maximo, static_cast<double>(t));
    if (datos.final)
        for (float t : *datos.final)
            maximo = std::max(maximo, static_cast<double>(t));
    const double paso = maximo <= 1.0 ? 0.2 : maximo <= 2.5 ? 0.5 : maximo <= 5.0 ? 1.0 : 2.0;
    return std::min(paso * std::ceil(maximo * 1.08 / paso), 1e6);
}

double PasoEje(double tope) {
    return tope <= 1.0 ? 0.2 : tope <= 2.5 ? 0.5 : tope <= 5.0 ? 1.0 : tope <= 10.0 ? 2.0 : tope / 5.0;
}

void DibujaSerie(QPainter& g, const std::vector<QPointF>& puntos, const QColor& color, double grosor) {
    QPainterPath linea;
    linea.moveTo(puntos.front());
    for (const auto& p : puntos)
        linea.lineTo(p);
    g.setPen(QPen(color, grosor));
    g.setBrush(Qt::NoBrush);
    g.drawPath(linea);
    g.setBrush(color);
    for (const auto& p : puntos)
        g.drawEllipse(p, grosor * 1.8, grosor * 1.8);
}

} // namespace

void DibujaGraficaBandas(QPainter& g, const QRectF& zona, const DatosGraficaBandas& datos, double letra) {
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.fillRect(zona, kBlanco);
    g.setPen(QPen(kRejilla, 1));
    g.drawRect(zona.adjusted(0.5, 0.5, -0.5, -0.5));
    QFont fuente(FamiliaInterfaz());
    fuente.setPixelSize(static_cast<int>(std::lround(letra)));
    QFont negrita = fuente;
    negrita.setBold(true);
    const QFontMetricsF medida(fuente);

    // Title, the plot and its axes.
    const double alto = medida.height();
    g.setFont(negrita);
    g.setPen(kAzulOscuro);
    const QRectF cabecera(zona.left(), zona.top() + alto * 0.2, zona.width(), alto * 1.2);
    g.drawText(cabecera, Qt::AlignCenter,
               QFontMetricsF(negrita).elidedText(datos.titulo, Qt::ElideRight, zona.width() - alto));
    const double margenIzquierdo = medida.horizontalAdvance(QStringLiteral("10,0")) + alto * 0.6;
    const QRectF area(QPointF(zona.left() + margenIzquierdo, cabecera.bottom() + alto * 1.6),
                      QPointF(zona.right() - alto * 1.8, zona.bottom() - alto * 1.5));
    if (area.width() <= 0 || area.height() <= 0) {
        g.restore();
        return;
    }
    g.fillRect(area, kFondoClaro);
    const double ancho = area.width() / kNumBandas;
    auto X = [&](int b) { return area.left() + ancho * (b + 0.5); };
    const double tope = TopeEje(datos);
    auto Y = [&](double t) { return area.bottom() - area.height() * std::clamp(t / tope, 0.0, 1.0); };

    // The bands DB-HR averages, shaded.
    g.fillRect(
        QRectF(QPointF(area.left() + ancho * 2, area.top()), QPointF(area.left() + ancho * 5, area.bottom())),
        kFondoBandas);
    g.setFont(fuente);
    const double paso = PasoEje(tope);
    for (double t = 0; t <= tope + 1e-9; t += paso) {
        g.setPen(QPen(kRejilla, 1));
        g.drawLine(QPointF(area.left(), Y(t)), QPointF(area.right(), Y(t)));
        g.setPen(kTextoSecundario);
        g.drawText(QRectF(zona.left(), Y(t) - alto / 2, margenIzquierdo - alto * 0.3, alto),
                   Qt::AlignRight | Qt::AlignVCenter, TextoR(t, 1));
    }
    for (int b = 0; b < kNumBandas; ++b)
        g.drawText(QRectF(X(b) - ancho / 2, area.bottom() + alto * 0.15, ancho, alto), Qt::AlignCenter,
                   EtiquetaBanda(kFrecuenciasBanda[static_cast<std::size_t>(b)]));
    g.drawText(QRectF(area.left(), area.top() - alto * 1.3, area.width() / 2, alto),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("T (s)"));
    g.drawText(QRectF(area.right(), area.bottom() + alto * 0.15, zona.right() - area.right(), alto),
               Qt::AlignCenter, QStringLiteral("Hz"));

    // The DB-HR limit of the room type.
    if (datos.limite > 0.0f) {
        g.setPen(QPen(kRojo, std::max(1.0, letra / 8), Qt::DashLine));
        g.drawLine(QPointF(area.left(), Y(datos.limite)), QPointF(area.right(), Y(datos.limite)));
    }

    // The two series.
    const double grosor = std::max(1.2, letra / 6);
    auto puntos = [&](const ValoresBanda& t) {
        std::vector<QPointF> p;
        for (int b = 0; b < kNumBandas; ++b)
            p.emplace_back(X(b), Y(t[static_cast<std::size_t>(b)]));
        return p;
    };
    DibujaSerie(g, puntos(datos.inicial), kRojo, grosor);
    if (datos.final)
        DibujaSerie(g, puntos(*datos.final), kVerde, grosor);

    // Legend, above the plot.
    struct Entrada {
        QColor color;
        QString texto;
        bool discontinua;
    };
    std::vector<Entrada> leyenda{{kRojo, QStringLiteral("Inicial"), false}};
    if (datos.final)
        leyenda.push_back({kVerde, QStringLiteral("Final"), false});
    if (datos.limite > 0.0f)
        leyenda.push_back(
            {kRojo, QStringLiteral("Límite ") + TextoR(datos.limite, 1) + QStringLiteral(" s"), true});
    double x = area.right();
    const double y = area.top() - alto * 0.8;
    for (auto it = leyenda.rbegin(); it != leyenda.rend(); ++it) {
        const double anchoTexto = medida.horizontalAdvance(it->texto);
        x -= anchoTexto;
        g.setPen(kTextoSecundario);
        g.drawText(QRectF(x, y - alto / 2, anchoTexto + 1, alto), Qt::AlignLeft | Qt::AlignVCenter,
                   it->texto);
        x -= alto * 1.6;
        g.setPen(QPen(it->color, grosor, it->discontinua ? Qt::DashLine : Qt::SolidLine));
        g.drawLine(QPointF(x, y), QPointF(x + alto * 1.2, y));
        x -= alto * 0.8;
    }
    g.setPen(QPen(kAzulOscuro, std::max(1.0, letra / 10)));
    g.drawLine(area.bottomLeft(), area.bottomRight());
    g.drawLine(area.bottomLeft(), area.topLeft());
    g.restore();
}

QImage ImagenGraficaBandas(const DatosGraficaBandas& datos, QSize tamano, double letraPx) {
    QImage imagen(tamano, QImage::Format_RGB32);
    imagen.fill(kBlanco);
    QPainter g(&imagen);
    DibujaGraficaBandas(g, QRectF(QPointF(0, 0), QSizeF(tamano)), datos, letraPx);
    return imagen;
}

GraficaBandas::GraficaBandas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("graficaBandas"));
    setAccessibleName(QStringLiteral("Tiempo de reverberación por bandas de octava"));
}

void GraficaBandas::Muestra(const DatosGraficaBandas& datos) {
    datos_ = datos;
    QString descripcion = datos.titulo + QStringLiteral(". Inicial:");
    for (int b = 0; b < kNumBandas; ++b)
        descripcion += QStringLiteral(" %1 Hz %2 s;")
                           .arg(kFrecuenciasBanda[static_cast<std::size_t>(b)])
                           .arg(TextoR(datos.inicial[static_cast<std::size_t>(b)], 2));
    if (datos.final) {
        descripcion += QStringLiteral(" final:");
        for (int b = 0; b < kNumBandas; ++b)
            descripcion += QStringLiteral(" %1 Hz %2 s;")
                               .arg(kFrecuenciasBanda[static_cast<std::size_t>(b)])
                               .arg(TextoR((*datos.final)[static_cast<std::size_t>(b)], 2));
    }
    setAccessibleDescription(descripcion);
    update();
}

void GraficaBandas::paintEvent(QPaintEvent*) {
    QPainter g(this);
    // The text grows with a taller widget, within the sizes the screens use.
    DibujaGraficaBandas(g, QRectF(rect()), datos_, std::clamp(height() / 14.0, 8.0, 14.0));
}

} // namespace kai
