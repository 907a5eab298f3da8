#include "frmSolucionesProyecto.h"

#include "screens/common/Paleta.h"

#include "VisorHojaProducto.h"
#include "frmNoCumple.h"

#include "acoustics/BandasOctava.h"
#include "acoustics/CalculoAvanzado.h"
#include "model/FormatoNumeros.h"
#include "screens/common/GraficaBandas.h"
#include "screens/common/Utilidades.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace kai {
namespace {

constexpr int kTwipsPorPixel = 15;

// Page tops in twips for scroll value 0, and the slot grid inside a page.
constexpr int kTopePagina[3] = {720, 11300, 21880};
constexpr int kFilaTwips = 1320;
constexpr int kColumnaIzquierda = 8;
constexpr int kColumnaDerecha = 254;

// Scroll range: 625 twips a listed product, at most 27500.
constexpr int kDesplazamientoPorProducto = 625;
constexpr int kDesplazamientoMaximo = 27500;

const QString kColorContinuar = kVerdeLima.name(QColor::HexRgb).toUpper();
const QString kColorParpadeo = kAmarilloAviso.name(QColor::HexRgb).toUpper();

int Pixeles(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPorPixel));
}

QString EstiloContinuar(const QString& fondo) {
    return ConColores(
        QStringLiteral(
            "QPushButton#cmdContinuar { background-color: %1; color: $azulOscuro; font-weight: bold;"
            " border: 1px solid $azulMedio; border-radius: 4px; padding: 4px; }"
            "QPushButton#cmdContinuar:disabled { background-color: $desactivadoFondoFuerte; color: "
            "$grisLinea;"
            " border-color: $desactivadoBordeFuerte; }")
            .arg(fondo));
}

// The names of a list share one face: the largest, from 12 down to 10 pixels, at which every name fits
// beside its option mark, so that no name stands out from its neighbours.
int LetraNombres(const QFont& base, const QStringList& nombres, int disponible) {
    QFont f = base;
    int px = 12;
    for (; px > 10; --px) {
        f.setPixelSize(px);
        const QFontMetrics medida(f);
        if (std::all_of(nombres.begin(), nombres.end(),
                        [&](const QString& n) { return medida.horizontalAdvance(n) <= disponible; }))
            break;
    }
    return px;
}

int AnchoNombre(const QRadioButton* opcion) {
    return opcion->width() - 24;
}

// The name in that face; one that does not fit even so is cut with an ellipsis and given whole in the
// tooltip (and in the accessible name).
void PonNombre(QRadioButton* opcion, const QString& texto, int px) {
    QFont f = opcion->font();
    f.setPixelSize(px);
    opcion->setFont(f);
    const QFontMetrics medida(f);
    QString mostrado = texto;
    if (medida.horizontalAdvance(texto) > AnchoNombre(opcion)) {
        mostrado = medida.elidedText(texto, Qt::ElideRight, AnchoNombre(opcion));
        opcion->setToolTip(texto);
    } else {
        opcion->setToolTip(QString());
    }
    opcion->setText(mostrado.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

QString Indice(const char* nombre, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i);
}

QPixmap Marcador() {
    // A small filled red circle, 105 x 135 twips.
    QPixmap p(7, 9);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(kRojoVivoBorde, 0.8));
    g.setBrush(kRojoVivo);
    g.drawEllipse(QRectF(0.5, 0.5, 6, 8));
    return p;
}

// The search is fast, but where it must step area by area (coefficients out of the ordinary, a huge
// ceiling) it can take a while. It runs on a copy of the state on a worker thread while the window's
// thread goes on (painting, timers), behind a busy window from a third of a second on; the copy, searched,
// becomes the state.
ResultadoBusqueda BuscaSinBloquear(EstadoPrograma& estado, QWidget* dueno) {
    auto copia = std::make_shared<EstadoPrograma>(estado);
    QFutureWatcher<ResultadoBusqueda> vigia;
    QEventLoop bucle;
    QObject::connect(&vigia, &QFutureWatcher<ResultadoBusqueda>::finished, &bucle, &QEventLoop::quit);
    vigia.setFuture(QtConcurrent::run([copia] { return BuscaSoluciones(*copia); }));
    if (!vigia.isFinished()) {
        QProgressDialog ocupado(QStringLiteral("Buscando la superficie mínima de cada producto..."),
                                QString(), 0, 0, dueno);
        ocupado.setObjectName(QStringLiteral("BusquedaEnCurso"));
        ocupado.setWindowTitle(QStringLiteral("Un momento, por favor"));
        ocupado.setWindowModality(Qt::ApplicationModal);
        ocupado.setCancelButton(nullptr);
        ocupado.setMinimumDuration(0);
        ocupado.setAutoReset(false);
        ocupado.setAutoClose(false);
        ocupado.hide();
        QTimer::singleShot(330, &ocupado, &QProgressDialog::show);
        bucle.exec();
    }
    ResultadoBusqueda resultado = vigia.result();
    estado = std::move(*copia);
    return resultado;
}

} // namespace

frmSolucionesProyecto::frmSolucionesProyecto(Marco& marco, QWidget* parent) : QWidget(parent), marco_(marco) {
    setObjectName(QStringLiteral("frmSolucionesProyecto"));
    setWindowTitle(QStringLiteral("Selección del producto VELTOR® KAI"));
    setAccessibleName(windowTitle());
    ConstruyeInterfaz();
    Carga();
}

frmSolucionesProyecto::~frmSolucionesProyecto() = default;

QWidget* CreaSeleccion(Marco& marco) {
    return new frmSolucionesProyecto(marco);
}

void frmSolucionesProyecto::ConstruyeInterfaz() {
    const QString familia = FamiliaInterfaz();
    QFont fuente(familia);
    fuente.setPixelSize(12);
    setFont(fuente);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kBlanco);
    setPalette(paleta);
    setMinimumSize(1004, 648);

    auto etiqueta = [this](QWidget* padre, const QString& nombre, const QString& texto, QRect r) {
        auto* l = new QLabel(texto, padre);
        l->setObjectName(nombre);
        l->setAccessibleName(texto.isEmpty() ? nombre : texto);
        l->setGeometry(r);
        l->setTextFormat(Qt::PlainText);
        return l;
    };

    // Heading banner.
    auto* cabecera = etiqueta(this, QStringLiteral("imgCabecera"), QString(), QRect(0, 0, 1004, 40));
    cabecera->setTextFormat(Qt::RichText);
    cabecera->setText(
        ConColores(QStringLiteral("<span style='color:$naranja; font-weight:bold'>VELTOR® KAI</span>"
                                  "&nbsp;&nbsp;<span style='color:$blanco'>Selección del producto</span>")));
    cabecera->setStyleSheet(
        ConColores(QStringLiteral("background:$azulOscuro; font-size:18px; padding-left:14px;")));

    // The list: three pages under a fixed heading, moved by the scroll bar.
    pnlLista_ = new QWidget(this);
    pnlLista_->setObjectName(QStringLiteral("pnlLista"));
    pnlLista_->setGeometry(12, 48, 500, 400);
    pnlLista_->setAutoFillBackground(true);
    QPalette pl = pnlLista_->palette();
    pl.setColor(QPalette::Window, kFondoClaro);
    pnlLista_->setPalette(pl);
    pnlLista_->installEventFilter(this);
    const QPixmap normal = CargaImagen(
        RutaAsset(marco_.Estado(), {"Imagenes", "Seleccion", "RanuraNormal.png"}), QSize(230, 83));
    const QPixmap grande = CargaImagen(
        RutaAsset(marco_.Estado(), {"Imagenes", "Seleccion", "RanuraElegida.png"}), QSize(238, 91));
    const char* nombresPagina[3] = {"pct0a15", "pct16a31", "pct32a47"};
    for (int k = 0; k < 3; ++k) {
        auto* pagina = new QWidget(pnlLista_);
        pagina->setObjectName(QLatin1String(nombresPagina[k]));
        pagina->setGeometry(0, Pixeles(kTopePagina[k]), 500, Pixeles(kTopePagina[1] - kTopePagina[0]));
        pagina->installEventFilter(this);
        paginas_[static_cast<std::size_t>(k)] = pagina;
    }
    QFont negrita(familia);
    negrita.setPixelSize(12);
    negrita.setBold(true);
    QFont pequena(familia);
    pequena.setPixelSize(11);
    for (int i = 0; i < kRanuras; ++i) {
        Ranura& r = ranuras_[static_cast<std::size_t>(i)];
        QWidget* pagina = paginas_[static_cast<std::size_t>(i / kRanurasPorPagina)];
        const int k = i % kRanurasPorPagina;
        const int x = (k % 2 == 0) ? kColumnaIzquierda : kColumnaDerecha;
        const int y = Pixeles((k / 2) * kFilaTwips) + 2;
        r.imgGrande = etiqueta(pagina, Indice("imgGrande", i), QString(), QRect(x, y, 238, 91));
        r.imgGrande->setPixmap(grande);
        r.imgGrande->hide();
        r.imgPeke = etiqueta(pagina, Indice("imgPeke", i), QString(), QRect(x + 4, y + 4, 230, 83));
        r.imgPeke->setPixmap(normal);
        r.optEleccion = new QRadioButton(pagina);
        r.optEleccion->setObjectName(Indice("optEleccion", i));
        r.optEleccion->setGeometry(x + 12, y + 8, 222, 22);
        r.optEleccion->setAutoExclusive(false);
        r.optEleccion->setFont(negrita);
        r.optEleccion->setStyleSheet(ConColores(QStringLiteral("color:$azulOscuro;")));
        r.lblTipo = etiqueta(pagina, Indice("lblTipo", i), QString(), QRect(x + 16, y + 31, 212, 30));
        r.lblTipo->setFont(pequena);
        r.lblTipo->setWordWrap(true);
        r.lblTipo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        r.lblTipo->setStyleSheet(ConColores(QStringLiteral("color:$textoSecundario;")));
        r.lblTiempoRev =
            etiqueta(pagina, Indice("lblTiempoRev", i), QString(), QRect(x + 16, y + 62, 212, 18));
        r.lblTiempoRev->setFont(negrita);
        r.lblTiempoRev->setStyleSheet(ConColores(QStringLiteral("color:$verde;")));
        r.txtSuperficie = new QLineEdit(pagina);
        r.txtSuperficie->setObjectName(Indice("txtSuperficie", i));
        r.txtSuperficie->setAccessibleName(r.txtSuperficie->objectName());
        r.txtSuperficie->setGeometry(x + 150, y + 60, 50, 20);
        r.txtSuperficie->hide();
        r.lblUnidadMetros = etiqueta(pagina, Indice("lblUnidadMetros", i), QStringLiteral("m"),
                                     QRect(x + 202, y + 62, 10, 16));
        r.lblcuadrado =
            etiqueta(pagina, Indice("lblcuadrado", i), QStringLiteral("2"), QRect(x + 211, y + 58, 8, 10));
        for (QWidget* w : {static_cast<QWidget*>(r.imgPeke), static_cast<QWidget*>(r.imgGrande),
                           static_cast<QWidget*>(r.lblTipo), static_cast<QWidget*>(r.lblTiempoRev)}) {
            w->installEventFilter(this);
            w->setCursor(Qt::PointingHandCursor);
        }
        // A slot reached with the keyboard scrolls into the visible part of the list.
        r.optEleccion->installEventFilter(this);
        r.imgPeke->setMouseTracking(true);
        r.imgGrande->setMouseTracking(true);
        r.lblTipo->setMouseTracking(true);
        connect(r.optEleccion, &QRadioButton::clicked, this, [this, i] {
            if (ultima_ == i) {
                // Already the pick: the option stays set and nothing changes.
                ranuras_[static_cast<std::size_t>(i)].optEleccion->setChecked(true);
                return;
            }
            Elige(i);
        });
    }
    // The heading of the list stands above the pages, which scroll beneath it.
    auto* cabeceraLista =
        etiqueta(pnlLista_, QStringLiteral("imgCabeceraLista"), QString(), QRect(0, 0, 500, 44));
    cabeceraLista->setTextFormat(Qt::RichText);
    cabeceraLista->setText(ConColores(
        QStringLiteral("<b style='color:$azulOscuro'>Productos Veltor® KAI que cumplen</b><br>"
                       "<span style='color:$textoSecundario'>de menor a mayor superficie necesaria</span>")));
    cabeceraLista->setStyleSheet(
        ConColores(QStringLiteral("background:$panel; border-bottom:2px solid $naranja;"
                                  " padding-left:10px; font-size:12px;")));
    cabeceraLista->raise();

    barraLista_ = new QScrollBar(Qt::Vertical, this);
    barraLista_->setObjectName(QStringLiteral("VScroll1"));
    barraLista_->setAccessibleName(QStringLiteral("VScroll1"));
    barraLista_->setGeometry(514, 48, 17, 400);
    barraLista_->setSingleStep(kFilaTwips);
    barraLista_->setPageStep(3 * kFilaTwips);
    connect(barraLista_, &QScrollBar::valueChanged, this, &frmSolucionesProyecto::Desplaza);

    auto* label1 =
        etiqueta(this, QStringLiteral("Label1"),
                 QStringLiteral("Veltor® KAI HR ha calculado el área mínima necesaria de los distintos "
                                "productos Veltor® KAI, considerando que en la superficie restante del "
                                "techo se ha instalado placa Veltor® N 15 mm."),
                 QRect(12, 454, 519, 52));
    label1->setWordWrap(true);
    label1->setStyleSheet(ConColores(QStringLiteral("color:$textoSecundario;")));

    // Sounds and continue.
    auto* marcoSonido = etiqueta(this, QStringLiteral("imgPanelSonido"), QString(), QRect(12, 510, 519, 72));
    marcoSonido->setStyleSheet(ConColores(QStringLiteral("background:$panel; border-radius:6px;")));
    auto* lblcal1 =
        etiqueta(this, QStringLiteral("lblcal1"),
                 QStringLiteral("¡Compare antes y después de aplicar Veltor® KAI!"), QRect(22, 514, 500, 20));
    lblcal1->setFont(negrita);
    lblcal1->setStyleSheet(ConColores(QStringLiteral("color:$azulOscuro;")));
    auto boton = [this](const QString& nombre, const QString& texto, const QString& ayuda, QRect r) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        b->setAccessibleName(texto);
        b->setToolTip(ayuda);
        b->setGeometry(r);
        return b;
    };
    cmdInicial_ =
        boton(QStringLiteral("cmdInicial"), QStringLiteral("Tiempo de reverberación inicial"),
              QStringLiteral("Escuche un ejemplo del tiempo de reverberación antes de aplicar Veltor® KAI."),
              QRect(22, 540, 245, 32));
    cmdFinal_ = boton(
        QStringLiteral("cmdFinal"), QStringLiteral("Tiempo de reverberación final"),
        QStringLiteral("Escuche un ejemplo del tiempo de reverberación después de aplicar Veltor® KAI."),
        QRect(276, 540, 245, 32));
    cmdFinal_->setEnabled(false);
    cmdContinuar_ = boton(QStringLiteral("cmdContinuar"), QStringLiteral("Elegir este producto Veltor® KAI"),
                          QStringLiteral("Obtener los impresos M del proyecto"), QRect(12, 592, 519, 44));
    cmdContinuar_->setStyleSheet(EstiloContinuar(kColorContinuar));
    cmdContinuar_->setProperty("colorFondo", kColorContinuar);
    cmdContinuar_->setEnabled(false);
    connect(cmdInicial_, &QPushButton::clicked, this,
            [this] { marco_.EscucharReverberacion(marco_.Estado().Recinto.TiempoInicial); });
    connect(cmdFinal_, &QPushButton::clicked, this,
            [this] { marco_.EscucharReverberacion(marco_.Estado().Recinto.TiempoFinal); });
    connect(cmdContinuar_, &QPushButton::clicked, this, &frmSolucionesProyecto::Continuar);

    // Chart of reverberation time against volume, with the marker of the pick.
    fraGrafica_ = new QWidget(this);
    fraGrafica_->setObjectName(QStringLiteral("fraGrafica"));
    fraGrafica_->setGeometry(540, 48, 460, 420);
    fraGrafica_->setAutoFillBackground(true);
    QPalette pg = fraGrafica_->palette();
    pg.setColor(QPalette::Window, kPanel);
    fraGrafica_->setPalette(pg);
    auto* marca = etiqueta(fraGrafica_, QStringLiteral("imgMarcaGrafica"), QStringLiteral("VELTOR® KAI"),
                           QRect(0, 0, 460, 420));
    marca->setAlignment(Qt::AlignCenter);
    marca->setStyleSheet(ConColores(QStringLiteral("color:$marcaAgua; font-size:34px; font-weight:bold;")));
    imgGrafica_ = etiqueta(fraGrafica_, QStringLiteral("imgGrafica"), QString(), QRect(0, 0, 460, 420));
    imgGrafica_->setPixmap(CargaImagen(
        RutaAsset(marco_.Estado(), {"Imagenes", "Seleccion", "GraficaReverberacion.png"}), QSize(460, 420)));
    imgGrafica_->setToolTip(QStringLiteral(
        "Los valores dentro de la franja son los más adecuados para un aula o sala de conferencias."));
    // The product under the pointer across the octave bands, before and after: an inset in the empty upper
    // part of the volume chart, under its legend, or the whole panel when the room type has no volume
    // chart.
    graficaBandas_ = new GraficaBandas(fraGrafica_);
    graficaBandas_->setToolTip(QStringLiteral(
        "Tiempo de reverberación por bandas de octava del recinto inicial y del recinto tratado con el "
        "producto bajo el puntero. El DB-HR exige el valor medio de 500, 1000 y 2000 Hz (bandas "
        "sombreadas)."));
    graficaBandas_->hide();
    marcadorRecinto_ = etiqueta(fraGrafica_, QStringLiteral("Shape2"), QString(), QRect(0, 0, 7, 9));
    marcadorRecinto_->setPixmap(Marcador());
    marcadorRecinto_->hide();

    // The product's pictures.
    auto* panelImagenes =
        etiqueta(this, QStringLiteral("imgPanelImagenes"), QString(), QRect(540, 474, 460, 166));
    panelImagenes->setStyleSheet(ConColores(QStringLiteral("background:$panel; border-radius:6px;")));
    pctConfiguracion_ =
        etiqueta(this, QStringLiteral("pctConfiguracion"), QString(), QRect(556, 487, 200, 140));
    pctDistribucion_ =
        etiqueta(this, QStringLiteral("pctDistribucion"), QString(), QRect(784, 487, 200, 140));
    pctConfiguracion_->setPixmap(CargaImagen(
        RutaAsset(marco_.Estado(), {"Imagenes", "Seleccion", "ConfiguracionInicial.png"}), QSize(200, 140)));
    pctDistribucion_->setPixmap(CargaImagen(
        RutaAsset(marco_.Estado(), {"Imagenes", "Seleccion", "DistribucionInicial.png"}), QSize(200, 140)));

    // On a wider stage window the design stays together in the middle, under a full-width heading.
    CentraDiseno(this, QSize(1004, 648), {cabecera});

    temporizadorComprobacion_ = new QTimer(this);
    temporizadorComprobacion_->setObjectName(QStringLiteral("Timer1"));
    temporizadorComprobacion_->setInterval(1);
    temporizadorComprobacion_->setSingleShot(true);
    connect(temporizadorComprobacion_, &QTimer::timeout, this, &frmSolucionesProyecto::ComprobacionDiferida);
    temporizadorParpadeo_ = new QTimer(this);
    temporizadorParpadeo_->setObjectName(QStringLiteral("Timerparpadear"));
    temporizadorParpadeo_->setInterval(600);
    connect(temporizadorParpadeo_, &QTimer::timeout, this, &frmSolucionesProyecto::Parpadea);
}

void frmSolucionesProyecto::Carga() {
    EstadoPrograma& estado = marco_.Estado();
    busqueda_ = BuscaSinBloquear(estado, marco_.Propietario());
    const int n = busqueda_.error.empty() ? busqueda_.NumSoluciones : 0;
    barraLista_->setRange(0, std::min(kDesplazamientoPorProducto * n, kDesplazamientoMaximo));
    QStringList nombres;
    for (int i = 0; i < n; ++i)
        nombres << aQ(ProductoDe(i).Nombre);
    const QRadioButton* muestra = ranuras_.front().optEleccion;
    const int letra = LetraNombres(muestra->font(), nombres, AnchoNombre(muestra));
    for (int i = 0; i < kRanuras; ++i) {
        Ranura& r = ranuras_[static_cast<std::size_t>(i)];
        if (i < n) {
            const SolucionProducto& e = estado.Soluciones.at(static_cast<std::size_t>(i));
            const ProductoCatalogo& p = ProductoDe(i);
            PonNombre(r.optEleccion, aQ(p.Nombre), letra);
            r.optEleccion->setAccessibleName(aQ(p.Nombre));
            r.lblTipo->setText(aQ(p.TipoProducto));
            r.txtSuperficie->setText(TextoG(e.SuperficieMinima));
            r.txtSuperficie->hide();
            r.lblTiempoRev->setText(QStringLiteral("Superficie mínima: ") + TextoR(e.SuperficieMinima, 2) +
                                    QStringLiteral(" m2."));
            r.lblTiempoRev->setAccessibleName(r.lblTiempoRev->text());
            r.imgPeke->show();
            r.optEleccion->show();
            r.lblTipo->show();
            r.lblTiempoRev->show();
            r.lblUnidadMetros->hide();
            r.lblcuadrado->hide();
        } else {
            for (QWidget* w :
                 {static_cast<QWidget*>(r.imgPeke), static_cast<QWidget*>(r.imgGrande),
                  static_cast<QWidget*>(r.optEleccion), static_cast<QWidget*>(r.lblTipo),
                  static_cast<QWidget*>(r.txtSuperficie), static_cast<QWidget*>(r.lblUnidadMetros),
                  static_cast<QWidget*>(r.lblcuadrado), static_cast<QWidget*>(r.lblTiempoRev)})
                w->hide();
        }
    }
    if (estado.Recinto.Tipo <= 4) {
        imgGrafica_->show();
        graficaBandas_->setGeometry(126, 126, 306, 150);
    } else {
        imgGrafica_->hide();
        marcadorRecinto_->hide();
        graficaBandas_->setGeometry(16, 40, 428, 340);
    }
    if (n > 0)
        MuestraBandas(0);
}

void frmSolucionesProyecto::MuestraBandas(int ranura) {
    const EstadoPrograma& estado = marco_.Estado();
    const Recinto& r = estado.Recinto;
    const float producto = estado.Soluciones.at(static_cast<std::size_t>(ranura)).SuperficieMinima;
    DatosGraficaBandas datos;
    datos.inicial = TiempoInicialPorBandas(r);
    datos.final = TiempoTratadoPorBandas(r, ProductoDe(ranura), r.SuperficieCubrible - producto, producto);
    datos.limite = r.Tipo == kTipoZonaComun ? 0.0f : ObtenTiempoExigido(r);
    datos.titulo = QStringLiteral("Por bandas de octava: ") + aQ(ProductoDe(ranura).Nombre);
    graficaBandas_->Muestra(datos);
    graficaBandas_->show();
    marcadorRecinto_->raise();
}

void frmSolucionesProyecto::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (!comprobado_) {
        comprobado_ = true;
        temporizadorComprobacion_->start();
    }
}

void frmSolucionesProyecto::ComprobacionDiferida() {
    temporizadorComprobacion_->stop();
    Marco& marco = marco_;
    QWidget* propietario = marco.Propietario();
    QPointer<frmSolucionesProyecto> yo(this);
    if (!busqueda_.error.empty()) {
        // The catalogue could not be read: say why and go back to the room, which stays as it was.
        marco.Mensaje(aQ(busqueda_.error));
        QTimer::singleShot(0, propietario, [&marco, yo] {
            if (yo && marco.VentanaEtapa(Etapa::Seleccion) == yo.data())
                marco.DescargaEtapa(Etapa::Seleccion);
            marco.PestanaActual(1, true);
            marco.MuestraEtapa(Etapa::Introduccion);
        });
        return;
    }
    if (busqueda_.NumSoluciones > 0)
        return;
    auto* noCumple = new frmNoCumple(marco, propietario);
    noCumple->setAttribute(Qt::WA_DeleteOnClose);
    connect(noCumple, &QDialog::finished, propietario, [&marco, yo] {
        if (yo && marco.VentanaEtapa(Etapa::Seleccion) == yo.data())
            marco.DescargaEtapa(Etapa::Seleccion);
    });
    noCumple->show();
}

void frmSolucionesProyecto::Desplaza(int valor) {
    for (int k = 0; k < 3; ++k) {
        QWidget* pagina = paginas_[static_cast<std::size_t>(k)];
        pagina->move(pagina->x(), Pixeles(kTopePagina[k] - valor));
    }
}

void frmSolucionesProyecto::DesplazaHasta(int ranura) {
    // The list shows the part of the pages between the heading above them and the panel's foot.
    const Ranura& r = ranuras_[static_cast<std::size_t>(ranura)];
    const QWidget* pagina = r.imgGrande->parentWidget();
    const int arriba = pagina->y() + r.imgGrande->y();
    const int abajo = arriba + r.imgGrande->height();
    constexpr int kCabecera = 44;
    if (arriba < kCabecera)
        barraLista_->setValue(barraLista_->value() - (kCabecera - arriba) * kTwipsPorPixel);
    else if (abajo > pnlLista_->height())
        barraLista_->setValue(barraLista_->value() + (abajo - pnlLista_->height()) * kTwipsPorPixel);
}

const ProductoCatalogo& frmSolucionesProyecto::ProductoDe(int ranura) const {
    const EstadoPrograma& estado = marco_.Estado();
    const SolucionProducto& e = estado.Soluciones.at(static_cast<std::size_t>(ranura));
    return estado.CatalogoProductos.at(static_cast<std::size_t>(e.IndiceProducto - 1));
}

int frmSolucionesProyecto::RanuraDe(QObject* objeto) const {
    for (int i = 0; i < busqueda_.NumSoluciones && i < kRanuras; ++i) {
        const Ranura& r = ranuras_[static_cast<std::size_t>(i)];
        if (objeto == r.imgPeke || objeto == r.imgGrande || objeto == r.lblTipo || objeto == r.lblTiempoRev)
            return i;
    }
    return -1;
}

bool frmSolucionesProyecto::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Wheel && (objeto == pnlLista_ || objeto->parent() == pnlLista_ ||
                                            (objeto->parent() && objeto->parent()->parent() == pnlLista_))) {
        QCoreApplication::sendEvent(barraLista_, evento);
        return true;
    }
    if (evento->type() == QEvent::FocusIn) {
        for (int j = 0; j < busqueda_.NumSoluciones && j < kRanuras; ++j)
            if (objeto == ranuras_[static_cast<std::size_t>(j)].optEleccion) {
                DesplazaHasta(j);
                MuestraBandas(j);
            }
    }
    const int i = RanuraDe(objeto);
    if (i < 0)
        return QWidget::eventFilter(objeto, evento);
    const Ranura& r = ranuras_[static_cast<std::size_t>(i)];
    switch (evento->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (objeto != r.lblTiempoRev)
            MuestraImagenes(i);
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton &&
            static_cast<QWidget*>(objeto)->rect().contains(
                static_cast<QMouseEvent*>(evento)->position().toPoint())) {
            PulsaRanura(i);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmSolucionesProyecto::MuestraImagenes(int ranura) {
    const auto n = std::to_string(ProductoDe(ranura).NumeroProducto);
    const EstadoPrograma& estado = marco_.Estado();
    pctConfiguracion_->setPixmap(CargaImagen(RutaAsset(estado, {"Catalogo", n, "Ppeque_r5_c6" + n + ".jpg"}),
                                             pctConfiguracion_->size()));
    pctDistribucion_->setPixmap(CargaImagen(RutaAsset(estado, {"Catalogo", n, "Ppeque_r2_c5" + n + ".jpg"}),
                                            pctDistribucion_->size()));
    MuestraBandas(ranura);
}

void frmSolucionesProyecto::PulsaRanura(int ranura) {
    if (ranuras_[static_cast<std::size_t>(ranura)].optEleccion->isChecked())
        MuestraHoja(ranura, false);
    else
        Elige(ranura);
}

void frmSolucionesProyecto::Elige(int ranura) {
    ultima_ = ranura;
    for (int j = 0; j < busqueda_.NumSoluciones && j < kRanuras; ++j) {
        Ranura& r = ranuras_[static_cast<std::size_t>(j)];
        r.imgGrande->setVisible(j == ranura);
        r.imgPeke->setVisible(j != ranura);
        r.optEleccion->setChecked(j == ranura);
    }
    temporizadorParpadeo_->start();
    MuestraImagenes(ranura);
    MuestraHoja(ranura, true);
}

void frmSolucionesProyecto::MuestraHoja(int ranura, bool continuar) {
    const auto n = std::to_string(ProductoDe(ranura).NumeroProducto);
    auto* hoja = new VisorHojaProducto(
        RutaAsset(marco_.Estado(), {"Catalogo", n, "Caracteristicas" + n + ".gif"}), marco_.Propietario());
    hoja->setAttribute(Qt::WA_DeleteOnClose);
    if (continuar) {
        // The rest of the pick waits until the sheet is closed.
        QPointer<frmSolucionesProyecto> yo(this);
        connect(hoja, &QDialog::finished, this, [this, yo, ranura] {
            if (yo && ultima_ == ranura)
                TrasHoja(ranura);
        });
    }
    hoja->show();
}

void frmSolucionesProyecto::TrasHoja(int ranura) {
    EstadoPrograma& estado = marco_.Estado();
    EligeSolucion(estado, busqueda_, ranura);
    cmdContinuar_->setEnabled(true);
    cmdContinuar_->setFocus();
    if (!imgGrafica_->isHidden()) {
        const double v = estado.Recinto.Volumen;
        const auto posicion = static_cast<std::size_t>(
            estado.Soluciones.at(static_cast<std::size_t>(ranura)).IndiceProducto - 1);
        const double t = busqueda_.TiempoFinalProducto.at(posicion);
        if (v > 0 && std::isfinite(v)) {
            const double izquierda = 1365.0 + 3025.0 * (std::log10(v) - std::log10(20.0));
            const double arriba = 5800.0 - 1600.0 * t;
            marcadorRecinto_->move(Pixeles(izquierda), Pixeles(arriba));
            marcadorRecinto_->raise();
            marcadorRecinto_->show();
        } else {
            marcadorRecinto_->hide();
        }
    }
    cmdFinal_->setEnabled(true);
}

void frmSolucionesProyecto::Parpadea() {
    parpadeo_ = !parpadeo_;
    cmdContinuar_->setStyleSheet(EstiloContinuar(parpadeo_ ? kColorContinuar : kColorParpadeo));
    cmdContinuar_->setProperty("colorFondo", parpadeo_ ? kColorContinuar : kColorParpadeo);
}

void frmSolucionesProyecto::Continuar() {
    ConfirmaSolucion(marco_.Estado());
    temporizadorParpadeo_->stop();
    marco_.PestanaActual(2, false);
    marco_.PestanaActual(3, true);
    marco_.PestanaHabilitada(3, true);
    // Unloading this screen from inside its own button's click is left to the event loop.
    Marco& marco = marco_;
    QPointer<frmSolucionesProyecto> yo(this);
    cmdContinuar_->setEnabled(false);
    QTimer::singleShot(0, marco.Propietario(), [&marco, yo] {
        if (yo && marco.VentanaEtapa(Etapa::Seleccion) == yo.data())
            marco.DescargaEtapa(Etapa::Seleccion);
        marco.MuestraEtapa(Etapa::Informe);
    });
}

void frmSolucionesProyecto::closeEvent(QCloseEvent* evento) {
    temporizadorParpadeo_->stop();
    marco_.PestanaActual(2, false);
    QWidget::closeEvent(evento);
}

} // namespace kai
