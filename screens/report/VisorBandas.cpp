#include "VisorBandas.h"

#include "screens/common/GraficaBandas.h"
#include "screens/common/Paleta.h"
#include "screens/common/Utilidades.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kai {
namespace {

DatosGraficaBandas DatosDe(const BandasInforme& bandas) {
    return {bandas.inicial, bandas.final, bandas.limite, QString()};
}

} // namespace

VisorBandas::VisorBandas(QWidget* propietario, const BandasInforme& bandas) : QDialog(propietario) {
    setObjectName(QStringLiteral("frmVerBandas"));
    setWindowTitle(aQ(kTituloAnexoBandas));
    // The page scrolls inside the window when the display is too small for it; «Cerrar» stays in view.
    auto* exterior = new QVBoxLayout(this);
    auto* desplazable = new QScrollArea(this);
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    auto* pagina = new QWidget(desplazable);
    desplazable->setWidget(pagina);
    exterior->addWidget(desplazable, 1);
    auto* columna = new QVBoxLayout(pagina);

    auto* titulo = new QLabel(aQ(kTituloAnexoBandas), pagina);
    titulo->setObjectName(QStringLiteral("lblTituloBandas"));
    QFont grande = titulo->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    titulo->setFont(grande);
    titulo->setAlignment(Qt::AlignCenter);
    columna->addWidget(titulo);

    const auto filas = TablaAnexoBandas(bandas);
    auto* tabla =
        new QTableWidget(static_cast<int>(filas.size()) - 1, static_cast<int>(filas.front().size()), pagina);
    tabla->setObjectName(QStringLiteral("tablaBandas"));
    for (std::size_t c = 0; c < filas.front().size(); ++c)
        tabla->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(aQ(filas.front()[c])));
    for (std::size_t f = 1; f < filas.size(); ++f)
        for (std::size_t c = 0; c < filas[f].size(); ++c) {
            auto* celda = new QTableWidgetItem(aQ(filas[f][c]));
            celda->setTextAlignment(Qt::AlignCenter);
            tabla->setItem(static_cast<int>(f) - 1, static_cast<int>(c), celda);
        }
    tabla->verticalHeader()->hide();
    tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tabla->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabla->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    columna->addWidget(tabla);

    auto* grafica = new GraficaBandas(pagina);
    grafica->Muestra(DatosDe(bandas));
    grafica->setMinimumSize(360, 220);
    columna->addWidget(grafica, 1);

    auto* nota = new QLabel(aQ(NotaAnexoBandas(bandas)), pagina);
    nota->setObjectName(QStringLiteral("lblNotaBandas"));
    nota->setWordWrap(true);
    columna->addWidget(nota);

    auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, this);
    botones->button(QDialogButtonBox::Close)->setText(QStringLiteral("Cerrar"));
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    exterior->addWidget(botones);
    QSize tamano(680, 720);
    if (const QScreen* pantalla = propietario ? propietario->screen() : screen())
        tamano = tamano.boundedTo(pantalla->availableGeometry().size() * 9 / 10);
    resize(tamano);
}

void VisorBandas::done(int resultado) {
    if (alCerrar)
        alCerrar();
    QDialog::done(resultado);
}

QPixmap MiniaturaAnexoBandas(const BandasInforme& bandas, QSize tamano, bool resaltada) {
    QPixmap miniatura(tamano);
    miniatura.fill(resaltada ? kResaltado : kPanel);
    QPainter g(&miniatura);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(resaltada ? kNaranja : kAzulMedio, resaltada ? 2 : 1));
    g.drawRect(QRectF(miniatura.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // The page, with the shadow the other previews have.
    const QRectF hoja(18, 10, tamano.width() - 36, tamano.height() - 20);
    g.fillRect(hoja.translated(4, 4), kSombra);
    g.fillRect(hoja, kBlanco);
    g.setPen(QPen(kGrisLinea, 1));
    g.drawRect(hoja);
    const double margen = hoja.width() * 0.06;
    const QRectF texto = hoja.adjusted(margen, margen, -margen, -margen);
    g.fillRect(QRectF(texto.left(), texto.top() + 6, texto.width() * 0.8, 5), kAzulOscuro);
    // The table: a header row and six bands.
    const double filaAlto = 5;
    QRectF tabla(texto.left() + texto.width() * 0.15, texto.top() + 20, texto.width() * 0.7, filaAlto * 7);
    g.fillRect(QRectF(tabla.topLeft(), QSizeF(tabla.width(), filaAlto)), kPanel);
    g.setPen(QPen(kAzulOscuro, 0.6));
    for (int f = 0; f <= 7; ++f)
        g.drawLine(QPointF(tabla.left(), tabla.top() + f * filaAlto),
                   QPointF(tabla.right(), tabla.top() + f * filaAlto));
    const int columnas = bandas.final ? 3 : 2;
    for (int c = 0; c <= columnas; ++c)
        g.drawLine(QPointF(tabla.left() + c * tabla.width() / columnas, tabla.top()),
                   QPointF(tabla.left() + c * tabla.width() / columnas, tabla.bottom()));
    // The chart, drawn from the project's figures.
    const QRectF zona(texto.left(), tabla.bottom() + 10, texto.width(), texto.width() * 0.62);
    DibujaGraficaBandas(g, zona, DatosDe(bandas), 4.0);
    for (int l = 0; l < 4; ++l)
        g.fillRect(QRectF(texto.left(), zona.bottom() + 10 + l * 7, texto.width() * (l == 3 ? 0.5 : 0.95), 3),
                   kGrisLinea);
    return miniatura;
}

} // namespace kai
