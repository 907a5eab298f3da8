#include "frmInformedeResultados.h"

#include "DibujosInforme.h"
#include "VisorBandas.h"
#include "VisoresInforme.h"

#include "report/AnexoBandas.h"
#include "report/word/InformeWord.h"
#include "report/word/qt/OperacionesInforme.h"
#include "screens/common/GraficaBandas.h"
#include "screens/common/ImagenPulsable.h"
#include "screens/common/Paleta.h"
#include "screens/common/Utilidades.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace kai {

namespace {

template <typename T> T* Control(T* control, const char* nombre) {
    control->setObjectName(QLatin1String(nombre));
    control->setAccessibleName(QLatin1String(nombre));
    return control;
}

constexpr int kAltoBanda = 36;        // the patterned bands along the top and the bottom
constexpr int kAltoVista = 265;       // a page's preview at the design's size…
constexpr int kAltoVistaMinimo = 120; // …and on the smallest displays, where the rest scrolls
constexpr int kSeparacionDocumentos = 56;
constexpr int kLadoSello = 80;
constexpr int kAltoGlobo = 154;

// The information sign beside the hints, sharp at the display's scale.
QPixmap SignoInformacion(qreal escala) {
    constexpr int kLado = 26;
    QPixmap signo(QSize(kLado, kLado) * escala);
    signo.setDevicePixelRatio(escala);
    signo.fill(Qt::transparent);
    QPainter p(&signo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kAzulMedio);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(0, 0, kLado, kLado));
    p.setPen(kBlanco);
    QFont letra(FamiliaInterfaz());
    letra.setPixelSize(18);
    letra.setBold(true);
    p.setFont(letra);
    p.drawText(QRectF(0, 0, kLado, kLado), Qt::AlignCenter, QStringLiteral("i"));
    return signo;
}

// The speech balloon behind the hints, sharp at the display's scale.
QPixmap Globo(qreal escala) {
    QPixmap globo(QSize(263, 154) * escala);
    globo.setDevicePixelRatio(escala);
    globo.fill(Qt::transparent);
    QPainter p(&globo);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(1.5, 1.5, 258, 128), 16, 16);
    QPainterPath pico;
    pico.moveTo(40, 125);
    pico.lineTo(22, 151);
    pico.lineTo(74, 125);
    pico.closeSubpath();
    p.setPen(QPen(kAzulMedio, 1.5));
    p.setBrush(kBlanco);
    p.drawPath(forma.united(pico));
    return globo;
}

} // namespace

frmInformedeResultados::frmInformedeResultados(Marco& marco, QWidget* parent)
    : QWidget(parent), marco_(marco) {
    setObjectName(QStringLiteral("frmInformedeResultados"));
    setAccessibleName(QStringLiteral("frmInformedeResultados"));
    setWindowTitle(QStringLiteral("Informe de resultados"));
    resize(1016, 734);
    setFont(QFont(FamiliaInterfaz(), 8));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kBlanco);
    setPalette(paleta);
    setAutoFillBackground(true);

    // The bands are painted in the margins, so they never cover a control; what does not fit between
    // them on a small display scrolls.
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, kAltoBanda, 0, kAltoBanda);
    auto* area = Control(new QScrollArea(this), "areaInforme");
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->viewport()->setAutoFillBackground(false);
    principal->addWidget(area);
    auto* contenido = Control(new QWidget, "contenidoInforme");
    contenido->setAutoFillBackground(false);
    area->setWidget(contenido);
    auto* columna = new QVBoxLayout(contenido);
    columna_ = columna;
    columna->setContentsMargins(8, 16, 8, 8);
    columna->setSpacing(16);

    ConstruyeVistas(columna);
    ConstruyeParteInferior(columna);
    columna->addStretch();

    connect(vistaResumen_, &ImagenPulsable::pulsada, this, [this] {
        if (!marco_.Estado().Recinto.ProductoElegido.empty())
            RellenafrmVerInforme();
        else
            RellenafrmVerInformeSimple();
    });
    connect(vistaCaracteristicas_, &ImagenPulsable::pulsada, this,
            &frmInformedeResultados::MuestraCaracteristicas);
    connect(vistaFicha_, &ImagenPulsable::pulsada, this, &frmInformedeResultados::MuestraFicha);
    connect(vistaAnexoBandas_, &ImagenPulsable::pulsada, this, &frmInformedeResultados::MuestraBandas);
    connect(cmdInicial_, &QPushButton::clicked, this,
            [this] { marco_.EscucharReverberacion(marco_.Estado().Recinto.TiempoInicial); });
    connect(cmdFinal_, &QPushButton::clicked, this,
            [this] { marco_.EscucharReverberacion(marco_.Estado().Recinto.TiempoFinal); });
    connect(cmdImprimir_, &QPushButton::clicked, this, [this] {
        if (alImprimir)
            alImprimir();
    });
    connect(cmdGuardar_, &QPushButton::clicked, this, [this] {
        if (alGuardar)
            alGuardar();
    });
    Carga();
}

// The previews in a row, each above the caption of its page number in the printed document: the summary
// page, the product's characteristics (only with a product), the data sheet, the octave-band annex.
void frmInformedeResultados::ConstruyeVistas(QVBoxLayout* columna) {
    pctContenedor_ = Control(new QWidget, "pctContenedor");
    rejillaVistas_ = new QGridLayout(pctContenedor_);
    rejillaVistas_->setContentsMargins(0, 0, 0, 0);
    rejillaVistas_->setHorizontalSpacing(24);
    rejillaVistas_->setVerticalSpacing(12);
    const auto vista = [this](const char* nombre, int ancho) {
        auto* imagen = Control(new ImagenPulsable(pctContenedor_), nombre);
        imagen->setFixedSize(ancho, kAltoVista);
        imagen->setScaledContents(true); // smaller on a short window, proportions kept
        imagen->setToolTip(QStringLiteral("Vista ampliada."));
        imagen->setCursor(Qt::PointingHandCursor);
        return imagen;
    };
    vistaResumen_ = vista("Picture1", 224);
    vistaCaracteristicas_ = vista("Picture2", 225);
    vistaFicha_ = vista("Picture3", 225);
    vistaAnexoBandas_ = vista("imgAnexoBandas", 225);
    // The captions name the page in the printed order, so each stays in its column whichever preview
    // stands above it.
    const std::array<const char*, 4> nombres{"Label2", "Label3", "lblHojaCaracteristicas", "lblAnexoBandas"};
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        auto* leyenda = Control(
            new QLabel(QStringLiteral("Informe resumen de resultados (pág. %1)").arg(i + 1), pctContenedor_),
            nombres[i]);
        leyenda->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        rejillaVistas_->addWidget(leyenda, 1, static_cast<int>(i), Qt::AlignHCenter | Qt::AlignTop);
        leyendas_[i] = leyenda;
    }
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(pctContenedor_);
    fila->addStretch();
    columna->addLayout(fila);
}

// Under the previews: the sound panel on the left, the hint balloon in the middle, the document buttons'
// panels on the right with the programme's badge below them.
void frmInformedeResultados::ConstruyeParteInferior(QVBoxLayout* columna) {
    auto* fila = new QHBoxLayout;
    fila->setSpacing(16);
    columna->addLayout(fila);

    const auto panel = [](const char* nombre) {
        auto* marco = Control(new QFrame, nombre);
        marco->setStyleSheet(ConColores(QStringLiteral("QFrame#%1 { background: $panel; border: 1px solid "
                                                       "$azulMedio; border-radius: 10px; }")
                                            .arg(QLatin1String(nombre))));
        return marco;
    };
    const auto boton = [](const char* nombre, const QString& texto, const QPixmap& icono) {
        auto* b = Control(new QPushButton(texto), nombre);
        b->setIcon(icono);
        b->setMinimumWidth(217);
        return b;
    };

    // The sound panel, its heading whole.
    auto* sonido = panel("pnlSonido");
    auto* capaSonido = new QVBoxLayout(sonido);
    capaSonido->setContentsMargins(6, 6, 12, 10);
    capaSonido->setSpacing(4);
    lblcal1_ = Control(new QLabel, "lblcal1");
    lblcal1_->setStyleSheet(ConColores(QStringLiteral("color: $azulOscuro; font-weight: bold;")));
    capaSonido->addWidget(lblcal1_);
    cmdInicial_ = boton("cmdInicial", QString(), IconoAltavoz());
    cmdInicial_->setMinimumWidth(233);
    cmdInicial_->setToolTip(
        QStringLiteral("Escuche un ejemplo del tiempo de reverberación antes de aplicar Veltor® KAI."));
    cmdFinal_ = boton("cmdFinal", QStringLiteral("Tiempo de reverberación final"), IconoAltavoz());
    cmdFinal_->setMinimumWidth(233);
    cmdFinal_->setToolTip(
        QStringLiteral("Escuche un ejemplo del tiempo de reverberación después de aplicar Veltor® KAI."));
    for (QPushButton* b : {cmdInicial_, cmdFinal_}) {
        auto* sangria = new QHBoxLayout;
        sangria->setContentsMargins(24, 0, 0, 0);
        sangria->addWidget(b);
        sangria->addStretch();
        capaSonido->addLayout(sangria);
    }
    capaSonido->addStrut(310 - 18); // the panel at least as wide as the design, more for a wider heading
    fila->addWidget(sonido, 0, Qt::AlignBottom);
    panelSonido_ = sonido;
    fila->addStretch();

    // The information sign and the balloon with the hints.
    auto* signo = Control(new QLabel, "imgInformacion");
    signo->setPixmap(SignoInformacion(devicePixelRatioF()));
    fila->addWidget(signo, 0, Qt::AlignTop);
    auto* globo = Control(new QLabel, "imgGlobo");
    globo->setFixedSize(263, kAltoGlobo);
    globo->setPixmap(Globo(devicePixelRatioF()));
    auto* capaGlobo = new QVBoxLayout(globo);
    capaGlobo->setContentsMargins(16, 12, 14, 30);
    capaGlobo->setSpacing(8);
    const std::array<std::pair<const char*, QString>, 2> pistas{{
        {"lblAtencion",
         QStringLiteral(
             "Puede examinar la vista previa del informe haciendo click en los recuadros superiores.")},
        {"Label1",
         QStringLiteral("Para imprimir el informe haga click en el botón \"Imprimir\" que aparece en la "
                        "esquina inferior derecha.")},
    }};
    for (const auto& [nombre, texto] : pistas) {
        auto* pista = Control(new QLabel(texto), nombre);
        pista->setWordWrap(true);
        capaGlobo->addWidget(pista);
    }
    capaGlobo->addStretch();
    fila->addWidget(globo, 0, Qt::AlignTop);
    fila->addStretch();

    // One panel for each document button, the badge below them.
    auto* documentos = new QVBoxLayout;
    documentos->setSpacing(kSeparacionDocumentos);
    documentos_ = documentos;
    cmdGuardar_ = boton("cmdGuardar", QStringLiteral("Guardar con extensión *.docx"), IconoDocumento());
    cmdImprimir_ = boton("cmdImprimir", QStringLiteral("Imprimir"), IconoImpresora());
    cmdImprimir_->setToolTip(QStringLiteral("Imprimir el informe (3 pags.)"));
    const std::array<std::pair<const char*, QPushButton*>, 2> documentoBotones{
        {{"pnlGuardar", cmdGuardar_}, {"pnlImprimir", cmdImprimir_}}};
    for (const auto& [nombre, b] : documentoBotones) {
        auto* marco = panel(nombre);
        auto* capa = new QHBoxLayout(marco);
        capa->setContentsMargins(20, 14, 20, 14);
        capa->addWidget(b);
        documentos->addWidget(marco);
        panelDocumento_ = marco;
    }
    // The programme's own badge, drawn whole.
    imgSello_ = Control(new QLabel, "imgSello");
    imgSello_->setAccessibleName(QStringLiteral("Distintivo de buenas prácticas acústicas"));
    imgSello_->setScaledContents(true);
    imgSello_->setFixedSize(kLadoSello, kLadoSello);
    imgSello_->setPixmap(
        CargaImagen(RutaAsset(marco_.Estado(), {"Imagenes", "SelloBuenasPracticas.png"}), QSize(80, 80)));
    auto* capaSello = new QVBoxLayout;
    capaSello->setSpacing(6);
    capaSello->addLayout(documentos);
    capaSello->addWidget(imgSello_, 0, Qt::AlignHCenter);
    fila->addLayout(capaSello);
}

void frmInformedeResultados::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    if (panelDocumento_) // built
        AjustaAlAlto();
}

// On a window shorter than the design, the document panels close up, the badge gets smaller and the
// previews shrink with their proportions, so that everything fits between the bands without scrolling
// down to 1024 × 600.
void frmInformedeResultados::AjustaAlAlto() {
    const int disponible = height() - 2 * kAltoBanda;
    const QMargins margenes = columna_->contentsMargins();
    const int fijo = margenes.top() + margenes.bottom() + 2 * columna_->spacing() +
                     leyendas_[0]->sizeHint().height() + rejillaVistas_->verticalSpacing();
    const int panel = panelDocumento_->sizeHint().height();
    const int otros = std::max(kAltoGlobo, panelSonido_->sizeHint().height());
    const auto inferior = [&](int separacion, int sello) {
        return std::max(otros, 2 * panel + separacion + 6 + sello);
    };
    int separacion = kSeparacionDocumentos;
    int sello = kLadoSello;
    int alto = kAltoVista;
    if (fijo + kAltoVista + inferior(separacion, sello) > disponible) {
        separacion = 8;
        sello = 48;
        alto = std::clamp(disponible - fijo - inferior(separacion, sello), kAltoVistaMinimo, kAltoVista);
    }
    documentos_->setSpacing(separacion);
    imgSello_->setFixedSize(sello, sello);
    if (alto == vistaResumen_->height())
        return;
    for (ImagenPulsable* v : {vistaResumen_, vistaCaracteristicas_, vistaFicha_, vistaAnexoBandas_}) {
        const int anchoDiseno = v == vistaResumen_ ? 224 : 225;
        v->setFixedSize(qRound(anchoDiseno * alto / static_cast<double>(kAltoVista)), alto);
    }
    // The pictures scale with their previews; the annex is drawn again at its new size.
    vistaAnexoBandas_->setPixmap(
        MiniaturaAnexoBandas(BandasDelInforme(marco_.Estado()), vistaAnexoBandas_->size(), false));
}

void frmInformedeResultados::PonMiniatura(QLabel* vista, const char* archivo) {
    vista->setPixmap(CargaImagen(RutaAsset(marco_.Estado(), {"Imagenes", archivo}), vista->size()));
    vista->setProperty("archivo", QString::fromLatin1(archivo));
}

void frmInformedeResultados::Carga() {
    const Recinto& r = marco_.Estado().Recinto;
    PonMiniatura(vistaResumen_, miniaturas::kInforme);
    PonMiniatura(vistaFicha_, miniaturas::kFicha);
    vistaAnexoBandas_->setPixmap(
        MiniaturaAnexoBandas(BandasDelInforme(marco_.Estado()), vistaAnexoBandas_->size(), false));
    // In the printed order; without a product there is no characteristics page.
    std::vector<ImagenPulsable*> vistas{vistaResumen_, vistaFicha_, vistaAnexoBandas_};
    if (!r.Cumple) {
        vistas.insert(vistas.begin() + 1, vistaCaracteristicas_);
        PonMiniatura(vistaCaracteristicas_, miniaturas::kCaracteristicas);
    }
    vistaCaracteristicas_->setVisible(!r.Cumple);
    for (ImagenPulsable* v : {vistaResumen_, vistaCaracteristicas_, vistaFicha_, vistaAnexoBandas_})
        rejillaVistas_->removeWidget(v);
    for (std::size_t i = 0; i < vistas.size(); ++i)
        rejillaVistas_->addWidget(vistas[i], 0, static_cast<int>(i), Qt::AlignHCenter);
    leyendas_[3]->setVisible(!r.Cumple);
    const auto paginas = static_cast<int>(vistas.size());
    cmdImprimir_->setToolTip(QStringLiteral("Imprimir el informe (%1 págs.)").arg(paginas));
    if (r.TiempoInicial != r.TiempoFinal) {
        cmdInicial_->setText(QStringLiteral("Tiempo de reverberación inicial"));
        cmdFinal_->show();
        lblcal1_->setText(QStringLiteral("¡Compare antes y después de aplicar Veltor® KAI!"));
    } else {
        cmdInicial_->setText(QStringLiteral("Escuchar"));
        cmdFinal_->hide();
        lblcal1_->setText(QStringLiteral("¡Escuche el tiempo de reverberación!"));
    }
    ActualizaDocumento();
}

void frmInformedeResultados::ConectaDocumento(std::function<void()> imprimir, std::function<void()> guardar) {
    alImprimir = std::move(imprimir);
    alGuardar = std::move(guardar);
    ActualizaDocumento();
}

void frmInformedeResultados::ActualizaDocumento() {
    cmdImprimir_->setEnabled(static_cast<bool>(alImprimir));
    cmdGuardar_->setEnabled(static_cast<bool>(alGuardar));
}

void frmInformedeResultados::RellenafrmVerInforme() {
    PonMiniatura(vistaResumen_, miniaturas::kInformeResaltado);
    frmVerInforme visor(marco_.Propietario());
    visor.Rellena(marco_.Estado());
    visor.alCerrar = [this] { PonMiniatura(vistaResumen_, miniaturas::kInforme); };
    visor.exec();
}

void frmInformedeResultados::RellenafrmVerInformeSimple() {
    PonMiniatura(vistaResumen_, miniaturas::kInformeResaltado);
    frmVerInformeSimple visor(marco_.Propietario());
    visor.Rellena(marco_.Estado());
    visor.alCerrar = [this] { PonMiniatura(vistaResumen_, miniaturas::kInforme); };
    visor.exec();
}

void frmInformedeResultados::MuestraCaracteristicas() {
    PonMiniatura(vistaCaracteristicas_, miniaturas::kCaracteristicasResaltada);
    frmVerCaracteristicas visor(marco_.Propietario());
    visor.CargaProducto(marco_.Estado(), marco_.Estado().Recinto.NumeroProducto);
    visor.mehanllamadodesdefrmInforme = true;
    visor.alCerrar = [this] { PonMiniatura(vistaCaracteristicas_, miniaturas::kCaracteristicas); };
    visor.exec();
}

void frmInformedeResultados::MuestraFicha() {
    PonMiniatura(vistaFicha_, miniaturas::kFichaResaltada);
    const EstadoPrograma& estado = marco_.Estado();
    const auto restaura = [this] { PonMiniatura(vistaFicha_, miniaturas::kFicha); };
    if (estado.Recinto.MetodoGeneral) {
        frmVerFichaGeneral visor(marco_.Propietario(), estado);
        visor.Rellena(estado);
        visor.alCerrar = restaura;
        visor.exec();
    } else {
        frmVerFichaSimplificado visor(marco_.Propietario(), estado);
        visor.Rellena(estado);
        visor.alCerrar = restaura;
        visor.exec();
    }
}

void frmInformedeResultados::MuestraBandas() {
    const BandasInforme bandas = BandasDelInforme(marco_.Estado());
    const auto miniatura = [this, bandas](bool resaltada) {
        vistaAnexoBandas_->setPixmap(MiniaturaAnexoBandas(bandas, vistaAnexoBandas_->size(), resaltada));
    };
    miniatura(true);
    VisorBandas visor(marco_.Propietario(), bandas);
    visor.alCerrar = [miniatura] { miniatura(false); };
    visor.exec();
}

void frmInformedeResultados::showEvent(QShowEvent* evento) {
    ActualizaDocumento();
    QWidget::showEvent(evento);
}

void frmInformedeResultados::closeEvent(QCloseEvent* evento) {
    marco_.PestanaActual(3, false);
    marco_.PestanaHabilitada(3, false);
    QWidget::closeEvent(evento);
}

void frmInformedeResultados::paintEvent(QPaintEvent* evento) {
    QWidget::paintEvent(evento);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Patterned bands along the top and the bottom.
    for (const int y : {0, height() - kAltoBanda}) {
        p.fillRect(QRect(0, y, width(), kAltoBanda), kAzulOscuro);
        p.setPen(QPen(kAzulMedio, 6));
        for (int x = -40; x < width() + 40; x += 22)
            p.drawLine(x, y + kAltoBanda, x + kAltoBanda, y);
        p.fillRect(QRect(0, y == 0 ? kAltoBanda - 2 : y, width(), 2), kNaranja);
    }
    p.setPen(kBlanco);
    QFont marca(FamiliaInterfaz());
    marca.setPixelSize(15);
    marca.setBold(true);
    p.setFont(marca);
    p.drawText(QRect(16, 0, 400, 34), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Informe de resultados"));
}

namespace {

void InformaDelDocumento(Marco& marco, const ResultadoOperacion& resultado, const QString& siSaleBien) {
    if (!resultado.mensaje.isEmpty())
        marco.Mensaje(resultado.mensaje);
    else if (resultado.estado == ResultadoOperacion::Estado::Hecho && !siSaleBien.isEmpty())
        marco.Mensaje(siSaleBien.arg(resultado.ruta));
}

// The report's data with its octave-band chart drawn into `carpeta`: 1600 × 960 pixels with 30-pixel text,
// which the document fits to the page's width (about 9-point text on A4).
DatosInformeWord DatosConGraficaBandas(const EstadoPrograma& estado, const QTemporaryDir& carpeta) {
    DatosInformeWord datos = DatosInforme(estado);
    if (datos.anexo && carpeta.isValid()) {
        const BandasInforme bandas = BandasDelInforme(estado);
        const DatosGraficaBandas grafica{bandas.inicial, bandas.final, bandas.limite, QString()};
        const QString ruta = carpeta.filePath(QStringLiteral("GraficaBandas.png"));
        if (ImagenGraficaBandas(grafica, QSize(1600, 960), 30).save(ruta))
            datos.anexo->rutaImagen = deQ(ruta);
    }
    return datos;
}

} // namespace

QWidget* CreaInforme(Marco& marco) {
    auto* pantalla = new frmInformedeResultados(marco);
    auto operaciones = std::make_shared<OperacionesInforme>(aQ(marco.Estado().RutaPrograma));
    auto carpetaGrafica = std::make_shared<QTemporaryDir>();
    pantalla->ConectaDocumento(
        [&marco, operaciones, pantalla, carpetaGrafica] {
            const auto resultado =
                operaciones->Imprime(DatosConGraficaBandas(marco.Estado(), *carpetaGrafica));
            pantalla->rutaInforme = deQ(resultado.ruta);
            InformaDelDocumento(marco, resultado,
                                QStringLiteral("El informe se ha enviado a la impresora predeterminada.\n"
                                               "Se ha guardado una copia en %1"));
        },
        [&marco, operaciones, pantalla, carpetaGrafica] {
            const auto resultado = operaciones->Guarda(
                marco.Propietario(), DatosConGraficaBandas(marco.Estado(), *carpetaGrafica));
            pantalla->rutaInforme = deQ(resultado.ruta);
            InformaDelDocumento(marco, resultado, {});
        });
    return pantalla;
}

} // namespace kai
