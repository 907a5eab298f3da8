#include "MDIFORM1.h"

#include "Calculadora.h"
#include "ReproductorSonidos.h"
#include "VentanaAyuda.h"
#include "frmAcercaDe.h"
#include "frmDatosProyecto.h"
#include "screens/common/ImagenPulsable.h"
#include "screens/common/Paleta.h"

#include "acoustics/ClaseReverberacion.h"
#include "model/ArchivoProyecto.h"
#include "model/CalculoProyecto.h"
#include "model/Rutas.h"
#include "screens/common/Preguntas.h"
#include "screens/common/Utilidades.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>
#include <QVBoxLayout>

namespace kai {

namespace {

constexpr int kAltoPestana = 37;
constexpr int kAnchoPestana = 232;
constexpr int kXPestana[4] = {0, 304, 536, 768};

const QString kTitulo = QStringLiteral("VELTOR® KAI HR");
const QString kSinTitulo = QStringLiteral("Sin título");
constexpr int kMaxRecientes = 8;

// The program's own settings (recent projects, the folder of the last project).
QSettings Ajustes() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KAI HR"),
                     QStringLiteral("KAI HR"));
}

// Paths as the core's file functions take them: the platform's file name bytes.
std::string RutaNativa(const QString& ruta) {
    return QFile::encodeName(ruta).toStdString();
}

// The toolbar strip along the top of the frame: a light panel closed by a dark blue rule, on which the
// current tab stands.
class BarraHerramientas : public QWidget {
public:
    explicit BarraHerramientas(QWidget* padre) : QWidget(padre) {
        setObjectName(QStringLiteral("pctBarraHerramientas"));
        setFixedHeight(kAltoPestana + 3);
        setMinimumWidth(kXPestana[3] + kAnchoPestana);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient fondo(0, 0, 0, height());
        fondo.setColorAt(0.0, kFondoPestanas);
        fondo.setColorAt(1.0, kPanel);
        p.fillRect(rect(), fondo);
        p.fillRect(QRect(0, height() - 3, width(), 3), kAzulOscuro);
    }
};

} // namespace

MDIFORM1::MDIFORM1(const QString& rutaPrograma, QWidget* padre)
    : QMainWindow(padre), calculadora_(std::make_unique<Calculadora>()) {
    setObjectName(QStringLiteral("MDIFORM1"));
    setWindowTitle(kTitulo);

    // The program's folder is the current directory and the root of every path.
    const QString carpeta = QDir::toNativeSeparators(rutaPrograma);
    QDir::setCurrent(carpeta);
    estado_.RutaPrograma = NormalizaRutaPrograma(deQ(carpeta));

    QIcon icono(RutaAsset(estado_, {"Imagenes", "Icono.png"}));
    icono.addFile(RutaAsset(estado_, {"Imagenes", "Icono256.png"}));
    setWindowIcon(icono);

    auto* centro = new QWidget(this);
    auto* capas = new QVBoxLayout(centro);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    barra_ = new BarraHerramientas(centro);
    capas->addWidget(barra_);
    mdi_ = new QMdiArea(centro);
    mdi_->setObjectName(QStringLiteral("mdiEtapas"));
    mdi_->setBackground(kFondoMarco);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    capas->addWidget(mdi_, 1);
    // As in every multiple-document frame, the caption of the stage in front follows the title.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        tituloEtapa_ = sub && sub->widget() ? sub->widget()->windowTitle() : QString();
        ActualizaTitulo();
    });
    setCentralWidget(centro);

    CreaBarraHerramientas();
    CreaMenus();

    reproductor_ = new ReproductorSonidos(this);

    timerMDI_.setObjectName(QStringLiteral("TimerMDI"));
    timerMDI_.setInterval(500);
    timerMDI_.setSingleShot(true);
    connect(&timerMDI_, &QTimer::timeout, this, &MDIFORM1::TimerMDI_Timer);
    // The screens change the project directly: a check every second notices it.
    timerCambios_.setObjectName(QStringLiteral("TimerCambios"));
    timerCambios_.setInterval(1000);
    connect(&timerCambios_, &QTimer::timeout, this, &MDIFORM1::CompruebaCambios);
    timerCambios_.start();
    MarcaSinCambios(EscribeProyecto(estado_));

    // No tab is current; tab 1 is enabled, tabs 2 and 3 are not.
    for (int n = 1; n <= 3; ++n) {
        PestanaActual(n, false);
        PestanaHabilitada(n, n == 1);
    }
    resize(1024, 720);
    // F1 is the shortcut of the manual "en cualquier momento", also inside a modal window, where the
    // menu is out of reach.
    qApp->installEventFilter(this);
}

MDIFORM1::~MDIFORM1() {
    // The stage windows go after this window's own fields: their last activation signals must not reach
    // the title.
    disconnect(mdi_, nullptr, this, nullptr);
}

bool MDIFORM1::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        QWidget* modal = QApplication::activeModalWidget();
        auto* destino = qobject_cast<QWidget*>(objeto);
        if (tecla->key() == Qt::Key_F1 && tecla->modifiers() == Qt::NoModifier && modal && destino &&
            destino->window() == modal) {
            MostrarAyuda(1);
            return true;
        }
    }
    // A text box takes Ctrl+U for itself (delete the line) before the menu sees it: in this window the
    // key is "Nuevo". Kept from the box, the key goes to the menu's shortcut.
    if (evento->type() == QEvent::ShortcutOverride && !QApplication::activeModalWidget()) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        auto* destino = qobject_cast<QWidget*>(objeto);
        if (destino && destino->window() == this &&
            tecla->keyCombination() == QKeyCombination(Qt::CTRL | Qt::Key_U))
            return true;
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void MDIFORM1::CreaBarraHerramientas() {
    auto* calculadora = new ImagenPulsable(barra_);
    calculadora->setObjectName(QStringLiteral("imgCalculadora"));
    calculadora->setAccessibleName(QStringLiteral("Calculadora"));
    calculadora->setToolTip(QStringLiteral("Calculadora"));
    calculadora->setPixmap(CargaImagen(RutaAsset(estado_, {"Imagenes", "Calculadora.png"}), QSize(19, 19)));
    calculadora->setGeometry(16, 2, 19, 19);
    connect(calculadora, &ImagenPulsable::pulsada, this, &MDIFORM1::IniciaCalculadora);

    static const char* const kEtiquetas[4] = {"", "Introducción de datos", "Selección Veltor® KAI",
                                              "Informe de resultados"};
    for (int n = 1; n <= 3; ++n) {
        const std::string numero = std::to_string(n);
        auto* normal = new ImagenPulsable(barra_);
        normal->setObjectName(QStringLiteral("imgPestaña%1normal").arg(n));
        normal->setAccessibleName(
            QStringLiteral("%1º %2 (etapa actual)").arg(n).arg(QString::fromUtf8(kEtiquetas[n])));
        normal->setPixmap(CargaImagen(RutaAsset(estado_, {"Imagenes", "Pestana" + numero + "normal.png"}),
                                      QSize(kAnchoPestana, kAltoPestana)));
        normal->setGeometry(kXPestana[n], 0, kAnchoPestana, kAltoPestana);
        normal->setHabilitada(false); // drawn as the current stage; no click action
        pestanaNormal_[static_cast<std::size_t>(n)] = normal;

        auto* transparente = new ImagenPulsable(barra_);
        transparente->setObjectName(QStringLiteral("imgPestaña%1transparente").arg(n));
        transparente->setAccessibleName(
            QStringLiteral("%1º %2").arg(n).arg(QString::fromUtf8(kEtiquetas[n])));
        transparente->setToolTip(QStringLiteral("Ir a la ventana %1.").arg(QString::fromUtf8(kEtiquetas[n])));
        transparente->setPixmap(
            CargaImagen(RutaAsset(estado_, {"Imagenes", "Pestana" + numero + "transparente.png"}),
                        QSize(kAnchoPestana, kAltoPestana)));
        transparente->setGeometry(kXPestana[n], 0, kAnchoPestana, kAltoPestana);
        connect(transparente, &ImagenPulsable::pulsada, this, [this, n] { PulsaPestana(n); });
        pestanaTransparente_[static_cast<std::size_t>(n)] = transparente;
    }
}

void MDIFORM1::CreaMenus() {
    auto accion = [this](QMenu* menu, const char* nombre, const QString& texto) {
        auto* a = menu->addAction(texto);
        a->setObjectName(QLatin1String(nombre));
        return a;
    };
    auto separador = [](QMenu* menu, const char* nombre) {
        menu->addSeparator()->setObjectName(QLatin1String(nombre));
    };

    QMenu* archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    archivo->setObjectName(QStringLiteral("Archivo"));
    QAction* nuevo = accion(archivo, "ArchivoNuevo", QStringLiteral("&Nuevo"));
    nuevo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    connect(nuevo, &QAction::triggered, this, &MDIFORM1::ArchivoNuevo);
    QAction* abrir = accion(archivo, "ArchivoAbrir", QStringLiteral("&Abrir…"));
    abrir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(abrir, &QAction::triggered, this, &MDIFORM1::ArchivoAbrir);
    recientes_ = archivo->addMenu(QStringLiteral("Abrir &reciente"));
    recientes_->setObjectName(QStringLiteral("ArchivoRecientes"));
    EscribeRecientes();
    QAction* guardar = accion(archivo, "ArchivoGuardar", QStringLiteral("&Guardar"));
    guardar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(guardar, &QAction::triggered, this, &MDIFORM1::ArchivoGuardar);
    connect(accion(archivo, "ArchivoGuardarComo", QStringLiteral("Guardar &como…")), &QAction::triggered,
            this, &MDIFORM1::ArchivoGuardarComo);
    separador(archivo, "Linea1");
    connect(accion(archivo, "ArchivoDatosProyecto", QStringLiteral("&Datos del proyecto…")),
            &QAction::triggered, this, &MDIFORM1::ArchivoDatosProyecto);
    separador(archivo, "Linea3");
    connect(accion(archivo, "ArchivoSalir", QStringLiteral("&Salir")), &QAction::triggered, this,
            &MDIFORM1::ArchivoSalir);

    QMenu* ver = menuBar()->addMenu(QStringLiteral("&Ver"));
    ver->setObjectName(QStringLiteral("Ver"));
    verCatalogo_ = accion(ver, "VerCatalogo", QStringLiteral("&Catálogo"));
    verCatalogo_->setEnabled(false);
    connect(verCatalogo_, &QAction::triggered, this, [this] {
        if (accionCatalogo_)
            accionCatalogo_(*this);
    });
    // The stage tabs from the keyboard: each one while its tab can be clicked.
    separador(ver, "LineaEtapas");
    static const char* const kEtapas[4] = {"", "&1 Introducción de datos", "&2 Selección Veltor® KAI",
                                           "&3 Informe de resultados"};
    for (int n = 1; n <= 3; ++n) {
        const QByteArray nombre = "VerEtapa" + QByteArray::number(n);
        QAction* ir = accion(ver, nombre.constData(), QString::fromUtf8(kEtapas[n]));
        ir->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + n)));
        ir->setEnabled(false);
        connect(ir, &QAction::triggered, this, [this, n] { PulsaPestana(n); });
        irAPestana_[static_cast<std::size_t>(n)] = ir;
    }

    QMenu* herramientas = menuBar()->addMenu(QStringLiteral("&Herramientas"));
    herramientas->setObjectName(QStringLiteral("Herramientas"));
    connect(accion(herramientas, "mnuHerramientasCalculadora", QStringLiteral("Calculadora")),
            &QAction::triggered, this, &MDIFORM1::IniciaCalculadora);
    connect(accion(herramientas, "HerramientasCTEDBHR", QStringLiteral("CTE-DB-HR")), &QAction::triggered,
            this, [this] { MostrarAyuda(13); });

    QMenu* ayuda = menuBar()->addMenu(QStringLiteral("Ay&uda"));
    ayuda->setObjectName(QStringLiteral("Ayuda"));
    QAction* manual = accion(ayuda, "AyudaManual", QStringLiteral("&Manual de Ayuda"));
    manual->setShortcut(QKeySequence(Qt::Key_F1));
    connect(manual, &QAction::triggered, this, [this] { MostrarAyuda(1); });
    separador(ayuda, "linea4");
    connect(accion(ayuda, "AyudaAcercaDe", QStringLiteral("Acerca de Veltor Kai...")), &QAction::triggered,
            this, &MDIFORM1::AyudaAcercaDe);
}

void MDIFORM1::RegistraEtapa(Etapa etapa, FabricaEtapa fabrica) {
    fabricas_[etapa] = std::move(fabrica);
}

void MDIFORM1::RegistraCatalogo(AccionMarco accion) {
    accionCatalogo_ = std::move(accion);
    HabilitaCatalogo(static_cast<bool>(accionCatalogo_));
}

void MDIFORM1::HabilitaCatalogo(bool habilitado) {
    verCatalogo_->setEnabled(habilitado);
}

void MDIFORM1::RegistraPresentador(Presentador presentador) {
    presentador_ = std::move(presentador);
}

void MDIFORM1::MuestraEtapa(Etapa etapa) {
    QPointer<QMdiSubWindow> sub = etapas_[etapa];
    if (!sub) {
        const auto fabrica = fabricas_.find(etapa);
        if (fabrica == fabricas_.end() || !fabrica->second)
            return;
        QWidget* pantalla = fabrica->second(*this);
        if (!pantalla)
            return;
        // A child window without a frame of its own: the tabs, not a title bar, move between stages.
        sub = new QMdiSubWindow(mdi_, Qt::SubWindow | Qt::FramelessWindowHint);
        sub->setObjectName(QStringLiteral("Etapa%1").arg(static_cast<int>(etapa)));
        sub->setWidget(pantalla);
        sub->setWindowTitle(pantalla->windowTitle());
        sub->setAttribute(Qt::WA_DeleteOnClose);
        mdi_->addSubWindow(sub);
        etapas_[etapa] = sub;
    }
    sub->showMaximized();
    sub->raise();
    mdi_->setActiveSubWindow(sub);
}

void MDIFORM1::OcultaEtapa(Etapa etapa) {
    if (QMdiSubWindow* sub = etapas_[etapa])
        sub->hide();
}

void MDIFORM1::DescargaEtapa(Etapa etapa) {
    const QPointer<QMdiSubWindow> sub = etapas_[etapa];
    etapas_.erase(etapa);
    if (!sub)
        return;
    // The screen's closing handler runs now; the window itself is released once the event that led
    // here has been handled, since a screen may unload itself from one of its own handlers.
    if (QWidget* pantalla = sub->widget())
        pantalla->close();
    if (sub) {
        sub->hide();
        sub->deleteLater();
    }
}

QWidget* MDIFORM1::VentanaEtapa(Etapa etapa) {
    const auto it = etapas_.find(etapa);
    if (it == etapas_.end() || !it->second)
        return nullptr;
    return it->second->widget();
}

void MDIFORM1::PestanaActual(int pestana, bool actual) {
    if (pestana < 1 || pestana > 3)
        return;
    pestanaNormal_[static_cast<std::size_t>(pestana)]->setHidden(!actual);
    pestanaTransparente_[static_cast<std::size_t>(pestana)]->setHidden(actual);
    ActualizaAccionesPestana();
}

void MDIFORM1::PestanaHabilitada(int pestana, bool habilitada) {
    if (pestana < 1 || pestana > 3)
        return;
    pestanaTransparente_[static_cast<std::size_t>(pestana)]->setHabilitada(habilitada);
    ActualizaAccionesPestana();
}

void MDIFORM1::ActualizaAccionesPestana() {
    for (int n = 1; n <= 3; ++n)
        if (QAction* ir = irAPestana_[static_cast<std::size_t>(n)])
            ir->setEnabled(EsPestanaHabilitada(n) && !EsPestanaActual(n));
}

bool MDIFORM1::EsPestanaActual(int pestana) const {
    return !pestanaNormal_.at(static_cast<std::size_t>(pestana))->isHidden();
}

bool MDIFORM1::EsPestanaHabilitada(int pestana) const {
    return pestanaTransparente_.at(static_cast<std::size_t>(pestana))->habilitada();
}

void MDIFORM1::PulsaPestana(int pestana) {
    if (pestana < 1 || pestana > 3 || EsPestanaActual(pestana) || !EsPestanaHabilitada(pestana))
        return;
    switch (pestana) {
    case 1:
        estado_.Recinto.ProductoElegido.clear();
        MuestraEtapa(Etapa::Introduccion);
        DescargaEtapa(Etapa::Seleccion);
        DescargaEtapa(Etapa::Informe);
        break;
    case 2:
        MuestraEtapa(Etapa::Seleccion);
        OcultaEtapa(Etapa::Introduccion);
        DescargaEtapa(Etapa::Informe);
        break;
    case 3:
        MuestraEtapa(Etapa::Informe);
        OcultaEtapa(Etapa::Introduccion);
        DescargaEtapa(Etapa::Seleccion);
        break;
    }
    for (int n = 1; n <= 3; ++n)
        PestanaActual(n, n == pestana);
}

void MDIFORM1::RegistraElectorArchivo(ElectorArchivo elector) {
    elector_ = std::move(elector);
}

void MDIFORM1::ArchivoNuevo() {
    if (!ConfirmaCambios())
        return;
    static_cast<Proyecto&>(estado_) = Proyecto{};
    rutaProyecto_.clear();
    DescargaEtapa(Etapa::Introduccion);
    DescargaEtapa(Etapa::Informe);
    DescargaEtapa(Etapa::Seleccion);
    MuestraEtapa(Etapa::Introduccion);
    for (int n = 1; n <= 3; ++n) {
        PestanaActual(n, n == 1);
        PestanaHabilitada(n, n == 1);
    }
    MarcaSinCambios(EscribeProyecto(estado_));
    BorraRecuperacion();
}

void MDIFORM1::ArchivoSalir() {
    if (!ConfirmaCambios())
        return;
    // Ends the program at once: no screen's closing handler runs.
    BorraRecuperacion();
    QCoreApplication::exit(0);
}

// ---------------------------------------------------------------------------------------------------
// Project files

QString MDIFORM1::NombreProyecto() const {
    if (!rutaProyecto_.isEmpty())
        return QFileInfo(rutaProyecto_).completeBaseName();
    const QString nombre = aQ(NombreArchivoProyecto(estado_.Datos, ""));
    return nombre.isEmpty() ? kSinTitulo : nombre;
}

bool MDIFORM1::HayCambios() const {
    return EscribeProyecto(estado_) != textoGuardado_;
}

void MDIFORM1::ActualizaTitulo() {
    QString titulo = NombreProyecto() + QStringLiteral("[*] - ") + kTitulo;
    if (!tituloEtapa_.isEmpty())
        titulo += QStringLiteral(" - [") + tituloEtapa_ + QLatin1Char(']');
    setWindowTitle(titulo);
    setWindowModified(HayCambios());
}

void MDIFORM1::MarcaSinCambios(const std::string& texto) {
    textoGuardado_ = texto;
    textoVisto_ = texto;
    cambioPendiente_ = false;
    ActualizaTitulo();
}

void MDIFORM1::CompruebaCambios() {
    const std::string texto = EscribeProyecto(estado_);
    if (texto != textoVisto_) {
        textoVisto_ = texto;
        cambioPendiente_ = true;
        ActualizaTitulo();
        return;
    }
    // A change that has settled for a tick goes to the recovery copy: not one write per key.
    if (!cambioPendiente_)
        return;
    cambioPendiente_ = false;
    if (texto != textoGuardado_)
        EscribeRecuperacion(texto);
    else
        BorraRecuperacion();
}

bool MDIFORM1::ConfirmaCambios() {
    if (!HayCambios())
        return true;
    switch (PreguntaGuardarCambios(this, NombreProyecto())) {
    case RespuestaCambios::Guardar:
        return ArchivoGuardar();
    case RespuestaCambios::Descartar:
        return true;
    case RespuestaCambios::Cancelar:
        break;
    }
    return false;
}

namespace {

QString CarpetaProyectos(const QString& rutaProyecto) {
    if (!rutaProyecto.isEmpty())
        return QFileInfo(rutaProyecto).absolutePath();
    QString ultima = Ajustes().value(QStringLiteral("proyectos/carpeta")).toString();
    if (!ultima.isEmpty() && QFileInfo(ultima).isDir())
        return ultima;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString EligeConDialogo(QWidget* padre, bool guardar, const QString& propuesto) {
    QFileDialog dialogo(padre, guardar ? QStringLiteral("Guardar el proyecto")
                                       : QStringLiteral("Abrir un proyecto"));
    dialogo.setNameFilters(
        {QStringLiteral("Proyectos de KAI HR (*.kaihr)"), QStringLiteral("Todos los archivos (*)")});
    if (guardar) {
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setDefaultSuffix(QStringLiteral("kaihr"));
        dialogo.selectFile(propuesto);
    } else {
        dialogo.setFileMode(QFileDialog::ExistingFile);
        dialogo.setDirectory(propuesto);
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

} // namespace

void MDIFORM1::ArchivoAbrir() {
    if (!ConfirmaCambios())
        return;
    const QString carpeta = CarpetaProyectos(rutaProyecto_);
    const QString ruta = elector_ ? elector_(false, carpeta) : EligeConDialogo(this, false, carpeta);
    if (!ruta.isEmpty())
        CargaProyecto(ruta);
}

bool MDIFORM1::AbreProyecto(const QString& ruta) {
    return ConfirmaCambios() && CargaProyecto(ruta);
}

bool MDIFORM1::CargaProyecto(const QString& ruta) {
    const ProyectoLeido leido =
        LeeArchivoProyecto(RutaNativa(ruta), CargaMaterialesDatos(estado_.RutaPrograma));
    if (!leido.Correcto()) {
        if (!QFileInfo::exists(ruta)) {
            QSettings ajustes = Ajustes();
            QStringList lista = ajustes.value(QStringLiteral("proyectos/recientes")).toStringList();
            lista.removeAll(ruta);
            ajustes.setValue(QStringLiteral("proyectos/recientes"), lista);
            EscribeRecientes();
        }
        Mensaje(aQ(leido.error));
        return false;
    }
    PresentaProyecto(*leido.proyecto);
    rutaProyecto_ = QFileInfo(ruta).absoluteFilePath();
    // The file as opened is the project without changes; a product it names by its catalogue name alone
    // is the same product under the name the report gives it. A product dropped is a change.
    Proyecto abierto = *leido.proyecto;
    if (!estado_.Recinto.ProductoElegido.empty())
        abierto.Recinto.ProductoElegido = estado_.Recinto.ProductoElegido;
    MarcaSinCambios(EscribeProyecto(abierto));
    BorraRecuperacion();
    AnadeReciente(rutaProyecto_);
    const std::string aviso = AvisoMaterialesCambiados(leido.materialesCambiados);
    if (!aviso.empty())
        Mensaje(aQ(aviso));
    return true;
}

void MDIFORM1::PresentaProyecto(const Proyecto& proyecto) {
    DescargaEtapa(Etapa::Introduccion);
    DescargaEtapa(Etapa::Informe);
    DescargaEtapa(Etapa::Seleccion);
    // Nothing of the previous project's search or selection stays behind.
    const std::string rutaPrograma = estado_.RutaPrograma;
    estado_ = EstadoPrograma{};
    estado_.RutaPrograma = rutaPrograma;
    static_cast<Proyecto&>(estado_) = proyecto;
    const std::optional<std::string> aviso = CalculaProyecto(estado_);
    MuestraEtapa(Etapa::Introduccion);
    const bool conProducto = !estado_.Recinto.ProductoElegido.empty();
    if (conProducto) {
        OcultaEtapa(Etapa::Introduccion);
        MuestraEtapa(Etapa::Informe);
    }
    for (int n = 1; n <= 3; ++n) {
        PestanaActual(n, n == (conProducto ? 3 : 1));
        PestanaHabilitada(n, n == 1 || (conProducto && n == 3));
    }
    if (aviso)
        Mensaje(aQ(*aviso));
}

bool MDIFORM1::ArchivoGuardar() {
    if (rutaProyecto_.isEmpty())
        return ArchivoGuardarComo();
    return GuardaEn(rutaProyecto_);
}

bool MDIFORM1::ArchivoGuardarComo() {
    // A project saved for the first time is identified first: the data name the file and the report.
    if (rutaProyecto_.isEmpty() && estado_.Datos.Proyecto.empty() && estado_.Datos.Recinto.empty()) {
        frmDatosProyecto datos(estado_.Datos, true, this);
        if (datos.exec() != QDialog::Accepted)
            return false;
        estado_.Datos = datos.Datos();
    }
    const QString propuesto = QDir(CarpetaProyectos(rutaProyecto_))
                                  .filePath(aQ(NombreArchivoProyecto(estado_.Datos, "Proyecto")) +
                                            QString::fromLatin1(kExtensionProyecto));
    QString ruta = elector_ ? elector_(true, propuesto) : EligeConDialogo(this, true, propuesto);
    if (ruta.isEmpty())
        return false;
    if (QFileInfo(ruta).suffix().isEmpty())
        ruta += QString::fromLatin1(kExtensionProyecto);
    return GuardaEn(ruta);
}

bool MDIFORM1::GuardaEn(const QString& ruta) {
    const std::string texto = EscribeProyecto(estado_);
    if (const auto error = GuardaTextoAtomico(RutaNativa(ruta), texto)) {
        Mensaje(aQ(*error));
        return false;
    }
    rutaProyecto_ = QFileInfo(ruta).absoluteFilePath();
    Ajustes().setValue(QStringLiteral("proyectos/carpeta"), QFileInfo(rutaProyecto_).absolutePath());
    MarcaSinCambios(texto);
    BorraRecuperacion();
    AnadeReciente(rutaProyecto_);
    return true;
}

void MDIFORM1::ArchivoDatosProyecto() {
    frmDatosProyecto datos(estado_.Datos, false, this);
    if (datos.exec() != QDialog::Accepted)
        return;
    estado_.Datos = datos.Datos();
    CompruebaCambios();
}

QStringList MDIFORM1::ProyectosRecientes() const {
    return Ajustes().value(QStringLiteral("proyectos/recientes")).toStringList();
}

void MDIFORM1::AnadeReciente(const QString& ruta) {
    QStringList lista = ProyectosRecientes();
    lista.removeAll(ruta);
    lista.prepend(ruta);
    while (lista.size() > kMaxRecientes)
        lista.removeLast();
    Ajustes().setValue(QStringLiteral("proyectos/recientes"), lista);
    EscribeRecientes();
}

void MDIFORM1::EscribeRecientes() {
    recientes_->clear();
    const QStringList lista = ProyectosRecientes();
    for (int i = 0; i < lista.size(); ++i) {
        const QString& ruta = lista.at(i);
        QAction* a =
            recientes_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(ruta).fileName()));
        a->setObjectName(QStringLiteral("ArchivoReciente%1").arg(i + 1));
        a->setToolTip(QDir::toNativeSeparators(ruta));
        a->setStatusTip(a->toolTip());
        connect(a, &QAction::triggered, this, [this, ruta] { AbreProyecto(ruta); });
    }
    recientes_->setEnabled(!lista.isEmpty());
}

// ---------------------------------------------------------------------------------------------------
// Crash recovery: while the project has unsaved changes, a copy of it in the user's data folder, with
// the path of its file beside it; a lock file tells a running session's copy from an abandoned one.

QString MDIFORM1::CarpetaRecuperacion() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("recuperacion"));
}

namespace {

QString SinExtension(const QString& ruta) {
    return ruta.left(ruta.size() - static_cast<int>(std::char_traits<char>::length(kExtensionProyecto)));
}

} // namespace

void MDIFORM1::EscribeRecuperacion(const std::string& texto) {
    if (rutaRecuperacion_.isEmpty()) {
        if (!QDir().mkpath(CarpetaRecuperacion()))
            return;
        const QString base = QDir(CarpetaRecuperacion())
                                 .filePath(QStringLiteral("recuperacion-") +
                                           QUuid::createUuid().toString(QUuid::WithoutBraces));
        auto bloqueo = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
        if (!bloqueo->tryLock(0))
            return;
        bloqueoRecuperacion_ = std::move(bloqueo);
        rutaRecuperacion_ = base + QString::fromLatin1(kExtensionProyecto);
    }
    if (GuardaTextoAtomico(RutaNativa(rutaRecuperacion_), texto))
        return; // no room for the copy: the project itself is untouched
    QSaveFile origen(SinExtension(rutaRecuperacion_) + QStringLiteral(".ruta"));
    if (origen.open(QIODevice::WriteOnly)) {
        origen.write(rutaProyecto_.toUtf8());
        origen.commit();
    }
}

void MDIFORM1::BorraRecuperacion() {
    if (rutaRecuperacion_.isEmpty())
        return;
    QFile::remove(rutaRecuperacion_);
    QFile::remove(SinExtension(rutaRecuperacion_) + QStringLiteral(".ruta"));
    bloqueoRecuperacion_.reset();
    rutaRecuperacion_.clear();
}

bool MDIFORM1::OfreceRecuperacion() {
    const QDir carpeta(CarpetaRecuperacion());
    const QFileInfoList copias =
        carpeta.entryInfoList({QStringLiteral("recuperacion-*.kaihr")}, QDir::Files, QDir::Time);
    for (const QFileInfo& copia : copias) {
        const QString ruta = copia.absoluteFilePath();
        if (ruta == rutaRecuperacion_)
            continue;
        const QString base = SinExtension(ruta);
        QLockFile bloqueo(base + QStringLiteral(".lock"));
        if (!bloqueo.tryLock(0))
            continue; // the copy of a session still running
        QFile archivoOrigen(base + QStringLiteral(".ruta"));
        const QString origen =
            archivoOrigen.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivoOrigen.readAll()) : QString();
        const ProyectoLeido leido =
            LeeArchivoProyecto(RutaNativa(ruta), CargaMaterialesDatos(estado_.RutaPrograma));
        bool recuperar = false;
        if (leido.Correcto()) {
            QString nombre = origen.isEmpty() ? aQ(NombreArchivoProyecto(leido.proyecto->Datos, ""))
                                              : QFileInfo(origen).completeBaseName();
            if (nombre.isEmpty())
                nombre = kSinTitulo;
            QMessageBox pregunta(
                QMessageBox::Question, QStringLiteral("Recuperar el proyecto"),
                QStringLiteral("KAI HR se cerró sin guardar los cambios del proyecto «%1».").arg(nombre),
                QMessageBox::NoButton, this);
            pregunta.setObjectName(QStringLiteral("PreguntaRecuperacion"));
            pregunta.setInformativeText(
                QStringLiteral("¿Desea recuperarlo tal como estaba? Si lo descarta, esos "
                               "cambios se perderán."));
            QPushButton* si = pregunta.addButton(QStringLiteral("&Recuperar"), QMessageBox::AcceptRole);
            si->setObjectName(QStringLiteral("cmdRecuperar"));
            pregunta.addButton(QStringLiteral("&Descartar"), QMessageBox::DestructiveRole)
                ->setObjectName(QStringLiteral("cmdDescartar"));
            pregunta.setDefaultButton(si);
            pregunta.exec();
            recuperar = pregunta.clickedButton() == si;
        }
        QFile::remove(ruta);
        QFile::remove(base + QStringLiteral(".ruta"));
        if (recuperar) {
            PresentaProyecto(*leido.proyecto);
            rutaProyecto_ = origen;
            // Recovered changes are unsaved changes: the title shows it and leaving asks about them.
            MarcaSinCambios({});
            CompruebaCambios();
            return true;
        }
    }
    return false;
}

void MDIFORM1::IniciaTimerMDI() {
    timerMDI_.start();
}

void MDIFORM1::TimerMDI_Timer() {
    timerMDI_.stop();
    if (!estado_.ReabrirIntroduccion)
        return;
    MuestraEtapa(Etapa::Introduccion);
    // The room screen comes back under its own tab, however the no-solution screen was closed (its close
    // box leaves the tabs with none current).
    for (int n = 1; n <= 3; ++n)
        PestanaActual(n, n == 1);
}

void MDIFORM1::MostrarAyuda(int contexto) {
    // Help asked from a modal screen (no-solution screen, catalogue) belongs to that screen, or the
    // modal screen would keep the user from reading it.
    QWidget* dueno = QApplication::activeModalWidget();
    if (!dueno)
        dueno = this;
    if (!ayuda_)
        ayuda_ = new VentanaAyuda(RutaAsset(estado_, {"Ayuda"}), dueno);
    else if (ayuda_->parentWidget() != dueno)
        ayuda_->setParent(dueno, ayuda_->windowFlags());
    if (const auto error = ayuda_->MuestraContexto(contexto))
        Mensaje(*error);
}

void MDIFORM1::EscucharReverberacion(float tiempo) {
    const auto resultado = reproductor_->Reproduce(aQ(ArchivoSonido(estado_.RutaPrograma, tiempo)));
    // Said once: the other sound buttons would only repeat it.
    if (resultado == ReproductorSonidos::Resultado::SinSalidaDeAudio && !avisoSinAudioDado_) {
        avisoSinAudioDado_ = true;
        Mensaje(QStringLiteral("Este equipo no tiene ninguna salida de sonido disponible: no se pueden "
                               "escuchar los ejemplos de reverberación."));
    }
}

void MDIFORM1::IniciaCalculadora() {
    if (const auto error = calculadora_->Inicia())
        Mensaje(*error);
}

void MDIFORM1::AyudaAcercaDe() {
    frmAcercaDe acerca(this);
    acerca.exec();
}

void MDIFORM1::Mensaje(const QString& texto, const QString& titulo) {
    const QString t = titulo.isEmpty() ? kTituloMensajes : titulo;
    if (presentador_) {
        presentador_(texto, t);
        return;
    }
    QWidget* dueno = QApplication::activeModalWidget();
    QMessageBox caja(QMessageBox::NoIcon, t, texto, QMessageBox::Ok, dueno ? dueno : this);
    caja.exec();
}

void MDIFORM1::closeEvent(QCloseEvent* evento) {
    if (!ConfirmaCambios()) {
        evento->ignore();
        return;
    }
    BorraRecuperacion();
    // Closing the frame closes the stage screens (their closing handlers run) and ends the program.
    for (Etapa etapa : {Etapa::Introduccion, Etapa::Seleccion, Etapa::Informe})
        if (QWidget* pantalla = VentanaEtapa(etapa))
            pantalla->close();
    if (ayuda_)
        ayuda_->close();
    evento->accept();
}

} // namespace kai
