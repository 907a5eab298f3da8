#include "frmCatalogo.h"

#include "screens/common/Paleta.h"

#include "DibujosCatalogo.h"
#include "EtiquetaPulsable.h"
#include "frmCatalogo2.h"
#include "frmIndiceCatalogo.h"

#include "model/Rutas.h"
#include "screens/common/Marco.h"
#include "screens/common/Utilidades.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <string>

namespace kai {
namespace {

constexpr int kTwipsPorPixel = 15;
constexpr int Px(int twips) {
    return twips / kTwipsPorPixel;
}

// The sheet: 921 × 702 pixels at left −600, top −360 twips, its top and left margins outside the window.
const QRect kHoja(Px(-600), Px(-360), 921, 702);
// The column of buttons on the right: left 13560 twips, 1215 × 375 twips each.
constexpr int kColumnaBotones = 13560;
constexpr int kAnchoBoton = 1215;
constexpr int kAltoBoton = 375;
// The window shows the sheet up to its right and bottom edges, then the column.
constexpr int kInicioColumna = 881;
constexpr int kAnchoVentana = 1008;
constexpr int kAltoVentana = 702 - 24;

QFont Fuente(int pixeles, bool negrita = false) {
    QFont fuente(FamiliaInterfaz());
    fuente.setPixelSize(pixeles);
    fuente.setBold(negrita);
    return fuente;
}

QPushButton* Boton(QWidget* padre, const char* nombre, int arribaTwips, const QString& texto,
                   const QString& ayuda) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(QLatin1String(nombre));
    boton->setAccessibleName(texto);
    boton->setToolTip(ayuda);
    boton->setFont(Fuente(11));
    boton->setGeometry(Px(kColumnaBotones), Px(arribaTwips), Px(kAnchoBoton), Px(kAltoBoton));
    return boton;
}

EtiquetaPulsable* Pulsable(QWidget* padre, const char* nombre, const QString& accesible) {
    auto* etiqueta = new EtiquetaPulsable(padre);
    etiqueta->setObjectName(QLatin1String(nombre));
    etiqueta->setAccessibleName(accesible);
    return etiqueta;
}

} // namespace

QString frmCatalogo::RutaRelativaHoja(int pagina) {
    const std::string n = std::to_string(pagina);
    return aQ(RutaRelativa({"Catalogo", n, "P" + n + ".jpg"}));
}

QString frmCatalogo::RutaAmpliacion(int pagina, const char* pieza) {
    return aQ(RutaRelativa({std::to_string(pagina), pieza}));
}

frmCatalogo::frmCatalogo(Marco& marco, int paginaCatalogo)
    : QWidget(marco.Propietario(), Qt::Window), marco_(marco), imprime_(ImprimeHoja) {
    setObjectName(QStringLiteral("frmCatalogo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Catálogo de Productos"));
    setAccessibleName(windowTitle());
    setFixedSize(kAnchoVentana, kAltoVentana);
    setFont(Fuente(11));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kBlanco);
    setPalette(paleta);
    setAutoFillBackground(true);

    pctImagenGeneral = new QLabel(this);
    pctImagenGeneral->setObjectName(QStringLiteral("pctImagenGeneral"));
    pctImagenGeneral->setAccessibleName(QStringLiteral("Hoja del catálogo"));
    pctImagenGeneral->setGeometry(kHoja);

    // Transparent regions over the sheet; each enlarges its piece of the current sheet.
    for (const RegionCatalogo& region : kRegionesCatalogo) {
        auto* etiqueta = Pulsable(this, region.nombre, QString::fromUtf8(region.descripcion));
        etiqueta->setGeometry(Px(region.izquierda), Px(region.arriba), Px(region.ancho), Px(region.alto));
        etiqueta->PonResalteAlPasar(true);
        const char* pieza = region.pieza;
        connect(etiqueta, &EtiquetaPulsable::pulsada, this, [this, pieza] { Amplia(pieza); });
    }

    // The column on the right: the mark, where the user is, how to enlarge, and the buttons.
    auto* columna = new QWidget(this);
    columna->setObjectName(QStringLiteral("pnlColumna"));
    columna->setGeometry(kInicioColumna, 0, kAnchoVentana - kInicioColumna, kAltoVentana);
    columna->setStyleSheet(ConColores(
        QStringLiteral("#pnlColumna { background: $panel; border-left: 1px solid $bordeLista; }")));
    columna->setAttribute(Qt::WA_StyledBackground);

    auto* imgMarca = new QLabel(this);
    imgMarca->setObjectName(QStringLiteral("imgMarca"));
    imgMarca->setAccessibleName(QStringLiteral("VELTOR® KAI"));
    imgMarca->setGeometry(kInicioColumna + 4, 28, kAnchoVentana - kInicioColumna - 8, 56);
    imgMarca->setPixmap(MarcaVeltor(imgMarca->size()));

    lblPagina = new QLabel(this);
    lblPagina->setObjectName(QStringLiteral("lblPagina"));
    lblPagina->setGeometry(kInicioColumna + 4, 100, kAnchoVentana - kInicioColumna - 8, 40);
    lblPagina->setAlignment(Qt::AlignCenter);
    lblPagina->setWordWrap(true);
    lblPagina->setFont(Fuente(12, true));
    lblPagina->setStyleSheet(ConColores(QStringLiteral("color: $azulOscuro;")));

    auto* imgLupa = Pulsable(this, "Image2", QStringLiteral("Ayuda"));
    imgLupa->setPixmap(IconoLupa(36));
    imgLupa->setGeometry((kInicioColumna + kAnchoVentana) / 2 - 18, 200, 36, 36);

    auto* lblAmpliar = Pulsable(this, "Label1", QStringLiteral("Pinche sobre una imagen para ampliar."));
    lblAmpliar->setText(QStringLiteral("Pinche sobre una imagen para ampliar."));
    lblAmpliar->setGeometry(kInicioColumna + 6, 242, kAnchoVentana - kInicioColumna - 12, 60);
    lblAmpliar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAmpliar->setWordWrap(true);
    lblAmpliar->setStyleSheet(ConColores(QStringLiteral("color: $azulMedio;")));

    auto* imgAyuda = Pulsable(this, "Image3", QStringLiteral("Ayuda"));
    imgAyuda->setPixmap(IconoAyuda(22));
    imgAyuda->setGeometry((kInicioColumna + kAnchoVentana) / 2 - 11, 312, 22, 22);

    for (EtiquetaPulsable* ayuda : {imgLupa, lblAmpliar, imgAyuda})
        connect(ayuda, &EtiquetaPulsable::pulsada, this, [this] { marco_.MostrarAyuda(11); });

    cmdAnterior = Boton(this, "cmdAnterior", 6240, QStringLiteral("Anterior"),
                        QStringLiteral("Muestra el producto anterior"));
    cmdSiguiente = Boton(this, "cmdSiguiente", 6720, QStringLiteral("Siguiente"),
                         QStringLiteral("Muestra el siguiente producto"));
    cmdImprimir = Boton(this, "cmdImprimir", 7200, QStringLiteral("Imprimir"),
                        QStringLiteral("Imprime la información sobre el producto actual"));
    cmdAyuda = Boton(this, "cmdAyuda", 7680, QStringLiteral("Ayuda"), QStringLiteral("Muestra la ayuda"));
    cmdVolver = Boton(this, "cmdVolver", 8160, QStringLiteral("Índice"),
                      QStringLiteral("Vuelve al índice de productos"));
    cmdSalir = Boton(this, "cmdSalir", 8640, QStringLiteral("Salir"), QStringLiteral("Cierra esta ventana"));

    connect(cmdAnterior, &QPushButton::clicked, this, &frmCatalogo::Anterior);
    connect(cmdSiguiente, &QPushButton::clicked, this, &frmCatalogo::Siguiente);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmCatalogo::Imprimir);
    connect(cmdAyuda, &QPushButton::clicked, this, [this] { marco_.MostrarAyuda(11); });
    connect(cmdVolver, &QPushButton::clicked, this, &frmCatalogo::Volver);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);

    MuestraPagina(paginaCatalogo);
}

void frmCatalogo::MuestraPagina(int paginaCatalogo) {
    // A product number outside the catalogue's pages never leads beyond them.
    paginaCatalogo_ = std::clamp(paginaCatalogo, 0, kUltimaPagina);
    cmdAnterior->setEnabled(paginaCatalogo_ > 0);
    cmdSiguiente->setEnabled(paginaCatalogo_ < kUltimaPagina);
    CargaHoja();
}

void frmCatalogo::Anterior() {
    if (paginaCatalogo_ > 0)
        --paginaCatalogo_;
    if (paginaCatalogo_ == 0)
        cmdAnterior->setEnabled(false);
    if (paginaCatalogo_ < kUltimaPagina)
        cmdSiguiente->setEnabled(true);
    CargaHoja();
}

void frmCatalogo::Siguiente() {
    if (paginaCatalogo_ < kUltimaPagina)
        ++paginaCatalogo_;
    if (paginaCatalogo_ == kUltimaPagina)
        cmdSiguiente->setEnabled(false);
    if (paginaCatalogo_ > 0)
        cmdAnterior->setEnabled(true);
    CargaHoja();
}

void frmCatalogo::CargaHoja() {
    const QString ruta = aQ(marco_.Estado().RutaPrograma) + RutaRelativaHoja(paginaCatalogo_);
    QPixmap hoja(ruta);
    const bool disponible = !hoja.isNull();
    if (!disponible)
        hoja = CargaImagen(ruta, kHoja.size());
    else if (hoja.size() != kHoja.size())
        hoja = hoja.scaled(kHoja.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    hoja_ = hoja;
    pctImagenGeneral->setPixmap(hoja_);
    // There is nothing to print while the sheet's picture is missing.
    cmdImprimir->setEnabled(disponible);

    lblPagina->setText(paginaCatalogo_ == 0
                           ? QStringLiteral("Catálogo general")
                           : QStringLiteral("Ficha %1 de %2").arg(paginaCatalogo_).arg(kUltimaPagina));
}

void frmCatalogo::Imprimir() {
    const QString documento = QStringLiteral("Catálogo de Productos - ") + lblPagina->text();
    if (imprime_ && !imprime_(this, hoja_, documento))
        marco_.Mensaje(QStringLiteral("No se ha podido imprimir la hoja. Compruebe la impresora e inténtelo "
                                      "de nuevo."));
}

void frmCatalogo::Volver() {
    // The index opens first; when the catalogue file cannot be read it shows why and this page stays.
    if (!frmIndiceCatalogo::Abre(marco_))
        return;
    close();
}

void frmCatalogo::Amplia(const char* pieza) {
    const QString ruta = RutaAmpliacion(paginaCatalogo_, pieza);
    if (ampliacion_)
        ampliacion_->MuestraAmpliacion(ruta);
    else
        ampliacion_ = new frmCatalogo2(marco_, ruta, this);
    ampliacion_->show();
    ampliacion_->raise();
    ampliacion_->activateWindow();
}

} // namespace kai
