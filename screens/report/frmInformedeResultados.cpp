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
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace kai {

namespace {

template <typename T> T* Control(T* control, const char* nombre) {
    control->setObjectName(QLatin1String(nombre));
    control->setAccessibleName(QLatin1String(nombre));
    return control;
}

QLabel* Texto(QWidget* padre, const char* nombre, const QString& texto, QPoint lugar, int ancho = 0) {
    auto* etiqueta = Control(new QLabel(texto, padre), nombre);
    etiqueta->move(lugar);
    if (ancho > 0) {
        etiqueta->setWordWrap(true);
        etiqueta->setFixedWidth(ancho);
    }
    etiqueta->adjustSize();
    return etiqueta;
}

// The speech balloon behind the hints.
QPixmap Globo() {
    QPixmap globo(263, 154);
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

    pctContenedor_ = Control(new QWidget(this), "pctContenedor");
    pctContenedor_->setGeometry(256, 88, 729, 313);
    const auto vista = [this](const char* nombre, QRect lugar) {
        auto* imagen = Control(new ImagenPulsable(pctContenedor_), nombre);
        imagen->setGeometry(lugar);
        imagen->setToolTip(QStringLiteral("Vista ampliada."));
        imagen->setCursor(Qt::PointingHandCursor);
        return imagen;
    };
    // Each preview stands above the caption of its page number in the printed document: the summary
    // page, the product's characteristics (only with a product), the data sheet, the octave-band annex.
    Picture1_ = vista("Picture1", QRect(0, 0, 224, 265));
    Picture2_ = vista("Picture2", QRect(248, 0, 225, 265));
    Picture3_ = vista("Picture3", QRect(496, 0, 225, 265));
    imgAnexoBandas_ = vista("imgAnexoBandas", QRect(744, 0, 225, 265));
    Label2_ =
        Texto(pctContenedor_, "Label2", QStringLiteral("Informe resumen de resultados (pág. 1)"), {16, 280});
    Label3_ =
        Texto(pctContenedor_, "Label3", QStringLiteral("Informe resumen de resultados (pág. 2)"), {264, 280});
    lblHojaCaracteristicas_ = Texto(pctContenedor_, "lblHojaCaracteristicas",
                                    QStringLiteral("Informe resumen de resultados (pág. 3)"), {512, 280});
    lblAnexoBandas_ = Texto(pctContenedor_, "lblAnexoBandas",
                            QStringLiteral("Informe resumen de resultados (pág. 4)"), {760, 280});
    // Wide enough for the last caption in the face in use.
    pctContenedor_->resize(std::max(969, lblAnexoBandas_->geometry().right() + 1), 313);

    auto* imgGlobo = Control(new QLabel(this), "imgGlobo");
    imgGlobo->setGeometry(376, 416, 263, 154);
    imgGlobo->setPixmap(Globo());
    Texto(this, "lblAtencion",
          QStringLiteral(
              "Puede examinar la vista previa del informe haciendo click en los recuadros superiores."),
          {392, 432}, 232);
    Texto(this, "Label1",
          QStringLiteral(
              "Para imprimir el informe haga click en el botón \"Imprimir\" que aparece en la esquina "
              "inferior derecha."),
          {392, 480}, 232);

    lblcal1_ = Texto(this, "lblcal1", QString(), {8, 536});
    lblcal1_->setStyleSheet(ConColores(QStringLiteral("color: $azulOscuro; font-weight: bold;")));
    const auto boton = [this](const char* nombre, const QString& texto, QRect lugar, const QPixmap& icono) {
        auto* b = Control(new QPushButton(texto, this), nombre);
        b->setGeometry(lugar);
        b->setIcon(icono);
        return b;
    };
    cmdInicial_ = boton("cmdInicial", QString(), QRect(32, 555, 233, 25), IconoAltavoz());
    cmdInicial_->setToolTip(
        QStringLiteral("Escuche un ejemplo del tiempo de reverberación antes de aplicar Veltor® KAI."));
    cmdFinal_ = boton("cmdFinal", QStringLiteral("Tiempo de reverberación final"), QRect(32, 584, 233, 25),
                      IconoAltavoz());
    cmdFinal_->setToolTip(
        QStringLiteral("Escuche un ejemplo del tiempo de reverberación después de aplicar Veltor® KAI."));
    cmdGuardar_ = boton("cmdGuardar", QStringLiteral("Guardar con extensión *.docx"),
                        QRect(792, 448, 217, 25), IconoDocumento());
    cmdImprimir_ =
        boton("cmdImprimir", QStringLiteral("Imprimir"), QRect(792, 560, 217, 25), IconoImpresora());
    cmdImprimir_->setToolTip(QStringLiteral("Imprimir el informe (3 pags.)"));

    connect(Picture1_, &ImagenPulsable::pulsada, this, [this] {
        if (!marco_.Estado().Recinto.ProductoElegido.empty())
            RellenafrmVerInforme();
        else
            RellenafrmVerInformeSimple();
    });
    connect(Picture2_, &ImagenPulsable::pulsada, this, &frmInformedeResultados::MuestraCaracteristicas);
    connect(Picture3_, &ImagenPulsable::pulsada, this, &frmInformedeResultados::MuestraFicha);
    connect(imgAnexoBandas_, &ImagenPulsable::pulsada, this, &frmInformedeResultados::MuestraBandas);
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

    // On a wider stage window the design stays together in the middle; the bands span the width.
    lienzo_ = CentraDiseno(this, QSize(1016, 734));

    // The programme's own badge, drawn whole at whatever size the window leaves for it.
    imgSello_ = Control(new QLabel(this), "imgSello");
    imgSello_->setAccessibleName(QStringLiteral("Distintivo de buenas prácticas acústicas"));
    imgSello_->setScaledContents(true);
    imgSello_->setPixmap(
        CargaImagen(RutaAsset(marco_.Estado(), {"Imagenes", "SelloBuenasPracticas.png"}), QSize(80, 80)));
    ColocaSello();
    Carga();
}

void frmInformedeResultados::ColocaSello() {
    // Between the document panel and the bottom band; smaller when the stage window is shorter than the
    // design (a 768-pixel display).
    const int bandaInferior = height() - 36;
    const int lado = std::clamp(bandaInferior - 593 - 12, 48, 80);
    const int arriba = std::min(606, bandaInferior - 6 - lado);
    const int izquierda = (lienzo_ ? lienzo_->x() : 0) + 920 - lado / 2;
    imgSello_->setGeometry(izquierda, arriba, lado, lado);
}

void frmInformedeResultados::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    if (imgSello_)
        ColocaSello();
}

void frmInformedeResultados::PonMiniatura(QLabel* vista, const char* archivo) {
    vista->setPixmap(CargaImagen(RutaAsset(marco_.Estado(), {"Imagenes", archivo}), vista->size()));
    vista->setProperty("archivo", QString::fromLatin1(archivo));
}

void frmInformedeResultados::Carga() {
    const Recinto& r = marco_.Estado().Recinto;
    PonMiniatura(Picture1_, miniaturas::kInforme);
    PonMiniatura(Picture3_, miniaturas::kFicha);
    imgAnexoBandas_->setPixmap(
        MiniaturaAnexoBandas(BandasDelInforme(marco_.Estado()), imgAnexoBandas_->size(), false));
    int paginas = 0;
    if (r.Cumple) { // three pages: summary page, data sheet, annex
        pctContenedor_->move(160, 88);
        Picture2_->hide();
        Picture1_->move(0, 0);
        Picture3_->move(248, 0);
        imgAnexoBandas_->move(496, 0);
        lblAnexoBandas_->hide();
        paginas = 3;
    } else { // four pages: summary page, characteristics, data sheet, annex
        Picture1_->move(0, 0);
        Picture2_->move(248, 0);
        Picture3_->move(496, 0);
        imgAnexoBandas_->move(744, 0);
        pctContenedor_->move(24, 88);
        Picture2_->show();
        lblAnexoBandas_->show();
        PonMiniatura(Picture2_, miniaturas::kCaracteristicas);
        paginas = 4;
    }
    lblHojaCaracteristicas_->show();
    cmdImprimir_->setToolTip(QStringLiteral("Imprimir el informe (%1 págs.)").arg(paginas));
    if (r.TiempoInicial != r.TiempoFinal) {
        cmdInicial_->setText(QStringLiteral("Tiempo de reverberación inicial"));
        cmdInicial_->move(32, 555);
        cmdFinal_->show();
        lblcal1_->setText(QStringLiteral("¡Compare antes y después de aplicar Veltor® KAI!"));
    } else {
        cmdInicial_->setText(QStringLiteral("Escuchar"));
        cmdInicial_->move(32, 568);
        cmdFinal_->hide();
        lblcal1_->setText(QStringLiteral("¡Escuche el tiempo de reverberación!"));
    }
    lblcal1_->adjustSize();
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
    PonMiniatura(Picture1_, miniaturas::kInformeResaltado);
    frmVerInforme visor(marco_.Propietario());
    visor.Rellena(marco_.Estado());
    visor.alCerrar = [this] { PonMiniatura(Picture1_, miniaturas::kInforme); };
    visor.exec();
}

void frmInformedeResultados::RellenafrmVerInformeSimple() {
    PonMiniatura(Picture1_, miniaturas::kInformeResaltado);
    frmVerInformeSimple visor(marco_.Propietario());
    visor.Rellena(marco_.Estado());
    visor.alCerrar = [this] { PonMiniatura(Picture1_, miniaturas::kInforme); };
    visor.exec();
}

void frmInformedeResultados::MuestraCaracteristicas() {
    PonMiniatura(Picture2_, miniaturas::kCaracteristicasResaltada);
    frmVerCaracteristicas visor(marco_.Propietario());
    visor.CargaProducto(marco_.Estado(), marco_.Estado().Recinto.NumeroProducto);
    visor.mehanllamadodesdefrmInforme = true;
    visor.alCerrar = [this] { PonMiniatura(Picture2_, miniaturas::kCaracteristicas); };
    visor.exec();
}

void frmInformedeResultados::MuestraFicha() {
    PonMiniatura(Picture3_, miniaturas::kFichaResaltada);
    const EstadoPrograma& estado = marco_.Estado();
    const auto restaura = [this] { PonMiniatura(Picture3_, miniaturas::kFicha); };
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
        imgAnexoBandas_->setPixmap(MiniaturaAnexoBandas(bandas, imgAnexoBandas_->size(), resaltada));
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
    for (const int y : {0, height() - 36}) {
        p.fillRect(QRect(0, y, width(), 36), kAzulOscuro);
        p.setPen(QPen(kAzulMedio, 6));
        for (int x = -40; x < width() + 40; x += 22)
            p.drawLine(x, y + 36, x + 36, y);
        p.fillRect(QRect(0, y == 0 ? 34 : y, width(), 2), kNaranja);
    }
    p.setPen(kBlanco);
    QFont marca(FamiliaInterfaz());
    marca.setPixelSize(15);
    marca.setBold(true);
    p.setFont(marca);
    p.drawText(QRect(16, 0, 400, 34), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Informe de resultados"));

    // The rest belongs to the design, centred with its controls.
    if (lienzo_)
        p.translate(lienzo_->pos());

    // Rounded frames behind the sound buttons and the document buttons.
    p.setPen(QPen(kAzulMedio, 1));
    p.setBrush(kPanel);
    // The sound panel holds its heading whole, whatever the face in use.
    const qreal anchoSonido = std::max(310.0, lblcal1_->geometry().right() + 8.0);
    p.drawRoundedRect(QRectF(2.5, 528.5, anchoSonido, 92), 10, 10);
    // One frame for each document button, each with its button in the middle.
    p.drawRoundedRect(QRectF(752.5, 432.5, 260, 56), 10, 10);
    p.drawRoundedRect(QRectF(752.5, 544.5, 260, 56), 10, 10);

    // The information sign beside the hints.
    p.setBrush(kAzulMedio);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(340, 430, 26, 26));
    p.setPen(kBlanco);
    QFont letra(FamiliaInterfaz());
    letra.setPixelSize(18);
    letra.setBold(true);
    p.setFont(letra);
    p.drawText(QRectF(340, 430, 26, 26), Qt::AlignCenter, QStringLiteral("i"));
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
