#include "frmIndiceCatalogo.h"

#include "screens/common/Paleta.h"

#include "DibujosCatalogo.h"
#include "frmCatalogo.h"

#include "model/LeerArchivos.h"
#include "screens/common/Marco.h"
#include "screens/common/Utilidades.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kai {
namespace {

QFont Fuente(int pixeles, bool negrita = false) {
    QFont fuente(FamiliaInterfaz());
    fuente.setPixelSize(pixeles);
    fuente.setBold(negrita);
    return fuente;
}

constexpr int kAncho = 820;
constexpr int kAlto = 560;
constexpr int kMargen = 16;

} // namespace

QString LineaIndice(const ProductoCatalogo& producto) {
    return aQ(producto.Nombre + " " + producto.TipoProducto + " " + producto.Detalle1 + " de " +
              producto.Detalle2);
}

void AbreCatalogo(Marco& marco) {
    frmIndiceCatalogo::Abre(marco);
}

frmIndiceCatalogo* frmIndiceCatalogo::Abre(Marco& marco) {
    auto lista = CargaCatalogo(marco.Estado().RutaPrograma);
    if (!lista.Correcta()) {
        marco.Mensaje(aQ(lista.error));
        return nullptr;
    }
    auto* indice = new frmIndiceCatalogo(marco, std::move(lista.registros));
    indice->show();
    indice->raise();
    indice->activateWindow();
    return indice;
}

frmIndiceCatalogo::frmIndiceCatalogo(Marco& marco, std::vector<ProductoCatalogo> productos)
    : QDialog(marco.Propietario(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      marco_(marco), productos_(std::move(productos)) {
    setObjectName(QStringLiteral("frmIndiceCatalogo"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Application-modal: while the index is open the main window and its windows do not respond.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Índice del catálogo"));
    setAccessibleName(windowTitle());
    setFixedSize(kAncho, kAlto);
    setFont(Fuente(11));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kBlanco);
    setPalette(paleta);
    setAutoFillBackground(true);

    auto* imgCabecera = new QLabel(this);
    imgCabecera->setObjectName(QStringLiteral("imgCabecera"));
    imgCabecera->setAccessibleName(QStringLiteral("VELTOR® KAI"));
    imgCabecera->setGeometry(0, 0, kAncho, 64);
    imgCabecera->setPixmap(CabeceraIndice(imgCabecera->size()));

    auto* lblInstrucciones = new QLabel(QStringLiteral("Seleccione un producto de la lista:"), this);
    lblInstrucciones->setObjectName(QStringLiteral("Label1"));
    lblInstrucciones->setAccessibleName(lblInstrucciones->text());
    lblInstrucciones->setFont(Fuente(12, true));
    lblInstrucciones->setStyleSheet(ConColores(QStringLiteral("color: $azulOscuro;")));
    lblInstrucciones->setGeometry(kMargen, 78, kAncho - 2 * kMargen, 20);

    cboProductos = new QListWidget(this);
    cboProductos->setObjectName(QStringLiteral("cboProductos"));
    cboProductos->setAccessibleName(QStringLiteral("Productos del catálogo"));
    cboProductos->setGeometry(kMargen, 104, kAncho - 2 * kMargen, kAlto - 104 - 60);
    cboProductos->setSortingEnabled(false);
    // Lines are long: each wraps within the list rather than running out of sight.
    cboProductos->setWordWrap(true);
    cboProductos->setTextElideMode(Qt::ElideNone);
    cboProductos->setResizeMode(QListView::Adjust);
    cboProductos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cboProductos->setAlternatingRowColors(true);
    cboProductos->setStyleSheet(ConColores(QStringLiteral(
        "QListWidget { border: 1px solid $bordeLista; alternate-background-color: $filaAlterna; }"
        "QListWidget::item { padding: 3px 4px; }"
        "QListWidget::item:hover { background: $panel; }"
        "QListWidget::item:selected { background: $azulMedio; color: $blanco; }")));
    cboProductos->setCursor(Qt::PointingHandCursor);
    for (const ProductoCatalogo& producto : productos_)
        cboProductos->addItem(LineaIndice(producto));
    // A click on a line opens its sheet; so does Intro on the line under the keyboard cursor.
    connect(cboProductos, &QListWidget::itemClicked, this, [this](QListWidgetItem* linea) {
        AbrePagina(productos_.at(cboProductos->row(linea)).NumeroProducto);
    });
    connect(cboProductos, &QListWidget::itemActivated, this, [this](QListWidgetItem* linea) {
        AbrePagina(productos_.at(cboProductos->row(linea)).NumeroProducto);
    });

    cmdCatalogoGeneral = new QPushButton(QStringLiteral("Ver todas las fichas"), this);
    cmdCatalogoGeneral->setObjectName(QStringLiteral("cmdCatalogoGeneral"));
    cmdCatalogoGeneral->setAccessibleName(cmdCatalogoGeneral->text());
    cmdCatalogoGeneral->setToolTip(QStringLiteral("Muestra el catálogo general desde el principio"));
    cmdCatalogoGeneral->setAutoDefault(false);
    cmdCatalogoGeneral->setGeometry(kAncho - kMargen - 81 - 10 - 150, kAlto - 42, 150, 26);
    connect(cmdCatalogoGeneral, &QPushButton::clicked, this, [this] { AbrePagina(0); });

    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setAccessibleName(cmdSalir->text());
    cmdSalir->setToolTip(QStringLiteral("Cierra esta ventana"));
    cmdSalir->setAutoDefault(false);
    cmdSalir->setGeometry(kAncho - kMargen - 81, kAlto - 42, 81, 26);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);

    cboProductos->setFocus();
}

void frmIndiceCatalogo::AbrePagina(int pagina) {
    if (pasoAPagina_) // a click can both click and activate a line: it opens one page
        return;
    pasoAPagina_ = true;
    Marco& marco = marco_;
    close();

    // One page window at a time: a page window already open shows the new page.
    frmCatalogo* paginas = nullptr;
    for (auto* abierta :
         marco.Propietario()->findChildren<frmCatalogo*>(QString(), Qt::FindDirectChildrenOnly))
        if (abierta->isVisible())
            paginas = abierta;
    if (paginas)
        paginas->MuestraPagina(pagina);
    else
        paginas = new frmCatalogo(marco, pagina);
    paginas->show();
    paginas->raise();
    paginas->activateWindow();
}

} // namespace kai
