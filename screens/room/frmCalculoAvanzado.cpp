#include "frmCalculoAvanzado.h"

#include "acoustics/CalculoAvanzado.h"
#include "acoustics/Soluciones.h"
#include "model/EstadoPrograma.h"
#include "model/FormatoNumeros.h"
#include "screens/common/Marco.h"
#include "screens/common/Preguntas.h"
#include "screens/common/Utilidades.h"
#include "screens/coverings/Editores.h"
#include "screens/coverings/ListaRevestimientos.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kai {

namespace {

const QString kTextoAncho =
    QStringLiteral("Introduzca el ancho del recinto en METROS (por ejemplo 6,5 metros).");
const QString kTextoLargo =
    QStringLiteral("Introduzca el largo del recinto en METROS (por ejemplo 6,5 metros).");
const QString kTextoAltoFoco =
    QStringLiteral("Introduzca la altura del recinto en METROS (por ejemplo 3,5 metros).");
const QString kTextoAltoCambio =
    QStringLiteral("Introduzca el alto del recinto en METROS (por ejemplo 3,5 metros).");
const QString kPreguntaDimensiones =
    QStringLiteral("Al cambiar las dimensiones se borrarán los revestimientos definidos. ¿Desea continuar?");
const QString kPreguntaTipo = QStringLiteral(
    "El volumen del recinto supera el máximo de este tipo de recinto: al cambiarlo se borrarán "
    "las dimensiones y los revestimientos definidos. ¿Desea continuar?");
const QString kDimensionExcesiva =
    QStringLiteral("Ninguna dimensión de un recinto puede superar los 1000 metros. Revise el valor "
                   "introducido.");
const QString kTextoLista = QStringLiteral("Escoja un material de la lista para modificarlo.");
const QString kTextoNuevo = QStringLiteral("Definir un nuevo revestimiento");
const QString kListaLlena = QStringLiteral("No caben más revestimientos");

const QString kAyudaBoton[3] = {QStringLiteral("Añadir un revestimiento al techo"),
                                QStringLiteral("Añadir un revestimiento a las paredes"),
                                QStringLiteral("Añadir un revestimiento al suelo")};

const char* const kArchivoCasa[3] = {"CasaTecho.jpg", "CasaParedes.jpg", "CasaSuelo.jpg"};

// Where the dimension echoes stand on the house drawing (440 × 330), beside the edges they measure.
constexpr QSize kTamanoCasa(440, 330);
const QRect kEcoDimension[3] = {QRect(78, 282, 96, 22), QRect(266, 282, 96, 22), QRect(0, 150, 80, 22)};

bool FocoDeUsuario(Qt::FocusReason razon) {
    return razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason &&
           razon != Qt::MenuBarFocusReason;
}

QLabel* Etiqueta(const QString& texto, const char* nombre, QWidget* padre = nullptr) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    l->setAccessibleName(texto.isEmpty() ? QLatin1String(nombre) : texto);
    return l;
}

QLabel* Cabecera(const QString& texto, const char* nombre) {
    QLabel* l = Etiqueta(texto, nombre);
    l->setProperty("cabecera", true);
    l->setMinimumHeight(26);
    return l;
}

template <typename W> W* Nombra(W* w, const char* nombre, const QString& accesible) {
    w->setObjectName(QLatin1String(nombre));
    w->setAccessibleName(accesible);
    return w;
}

// The room as the calculation saw it: what the product selection writes afterwards (the chosen product,
// the values of the treated room) is left out, so that choosing a product does not count as a change.
Recinto SinTratamiento(Recinto r) {
    r.ProductoElegido.clear();
    r.NumeroProducto = 0;
    r.AbsorcionFinal = r.AlphaTechoFinal = r.AbsorcionPorVolumenFinal = r.TiempoFinal = 0.0f;
    r.SuperficieSinCubrir = r.SuperficieCubrible = 0.0f;
    return r;
}

} // namespace

frmCalculoAvanzado::frmCalculoAvanzado(Marco& marco, QWidget* parent) : QWidget(parent), marco_(marco) {
    setObjectName(QStringLiteral("frmCalculoAvanzado"));
    setWindowTitle(QStringLiteral("Introducción de datos"));
    ConstruyeControles();
    // From the keyboard, Enter presses the button that has the focus (where the screen moves the user on
    // after an editor, for one), as Space does; in the coefficient box it accepts the value typed.
    for (QPushButton* boton : findChildren<QPushButton*>())
        boton->setAutoDefault(true);
    connect(txtCoefSeguridad_, &QLineEdit::returnPressed, cmdCoefSeguridad_, &QPushButton::click);

    // Loading: the room of the current project, fresh after «Nuevo» or as a project file defined it.
    marco_.PestanaActual(1, true);
    EstadoPrograma& e = E();
    parpadeo_ = false;
    e.EditorCerrado = false;
    tipoElegido_ = false;
    dimensionesPendientes_ = true;
    e.SuperficieEditada = 0;
    e.Recinto.CoefSeguridad = std::max(e.Recinto.CoefSeguridad, 1.0f);
    lblInformacion_->clear();
    e.PasosCompletados = 1;
    MarcaPaso(6, true); // the coefficient starts accepted
    ActualizaPasos();
    CargaTipos();

    TimerRefresco_ = new QTimer(this);
    TimerRefresco_->setObjectName(QStringLiteral("TimerRefresco"));
    TimerRefresco_->setInterval(500);
    connect(TimerRefresco_, &QTimer::timeout, this, &frmCalculoAvanzado::Refresco);
    TimerRefresco_->start();
    TimerParpadear_ = new QTimer(this);
    TimerParpadear_->setObjectName(QStringLiteral("TimerParpadear"));
    TimerParpadear_->setInterval(600);
    connect(TimerParpadear_, &QTimer::timeout, this, &frmCalculoAvanzado::Parpadea);
    MuestraRecinto();
}

EstadoPrograma& frmCalculoAvanzado::E() {
    return marco_.Estado();
}

Recinto& frmCalculoAvanzado::R() {
    return marco_.Estado().Recinto;
}

QLineEdit* frmCalculoAvanzado::CajaDimension(int campo) const {
    return txtDimension_.at(static_cast<std::size_t>(campo));
}

float& frmCalculoAvanzado::Dimension(int campo) {
    Recinto& r = R();
    return campo == 0 ? r.Ancho : (campo == 1 ? r.Largo : r.Alto);
}

// ---------------------------------------------------------------------------------------------------
// Controls and layout

QWidget* frmCalculoAvanzado::ConstruyeIndicador(int indice) {
    auto* caja = new QWidget;
    auto* l = new QHBoxLayout(caja);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    const auto i = static_cast<std::size_t>(indice);
    const QByteArray nPendiente = "lblPendiente" + QByteArray::number(indice);
    const QByteArray nOk = "imgOk" + QByteArray::number(indice);
    lblPendiente_[i] = Etiqueta(QStringLiteral("Pendiente"), nPendiente.constData());
    lblPendiente_[i]->setProperty("pendiente", true);
    imgOk_[i] = Etiqueta(QString(), nOk.constData());
    imgOk_[i]->setAccessibleName(QStringLiteral("Hecho"));
    imgOk_[i]->setPixmap(CargaImagen(RutaAsset(E(), {"Imagenes", "Guia", "Ok.png"}), QSize(22, 22))
                             .scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgOk_[i]->hide();
    caja->setFixedWidth(78);
    l->addWidget(lblPendiente_[i]);
    l->addWidget(imgOk_[i]);
    l->addStretch();
    return caja;
}

void frmCalculoAvanzado::ConstruyeControles() {
    setFont(QFont(FamiliaInterfaz(), 9));
    setAutoFillBackground(true);
    // The style sheet's white background: a plain QWidget subclass paints it only when asked to.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral(
        "QWidget#frmCalculoAvanzado, QScrollArea#desplazamientoSala, QWidget#contenidoSala "
        "{ background: white; }"
        "QLabel[cabecera=\"true\"] { background: #1F3A68; color: white; font-weight: bold; }"
        "QLabel[pendiente=\"true\"] { color: #C0392B; font-weight: bold; }"
        "QLabel[seccion=\"true\"] { color: #1F3A68; font-weight: bold; }"
        "QFrame#panelDefinicion, QFrame#panelOpciones, QFrame#panelRevestimientos, QFrame#pctResultados "
        "{ background: #E8EEF6; border: 1px solid #C9D5E6; border-radius: 4px; }"
        "QFrame#panelGuia { background: #FFFFFF; border: 1px solid #C9D5E6; border-radius: 6px; }"
        "QLineEdit { background: white; border: 1px solid #9FB1CC; border-radius: 3px; padding: 2px 4px; }"
        "QLineEdit:disabled { background: #F1F3F6; color: #555; }"
        "QPushButton { background: #FFFFFF; border: 1px solid #2F5D9B; border-radius: 4px; padding: 4px "
        "10px; "
        "color: #1F3A68; }"
        "QPushButton:hover { background: #F3F6FB; }"
        "QPushButton:disabled { color: #8A94A6; border-color: #B9C3D3; background: #F4F6F9; }"
        "QPushButton#cmdCalcular { background: #2F5D9B; color: white; font-weight: bold; font-size: 11pt; "
        "border: none; padding: 8px; }"
        "QPushButton#cmdCalcular:disabled { background: #B9C3D3; color: #F4F6F9; }"
        "QComboBox { background: white; border: 1px solid #9FB1CC; border-radius: 3px; padding: 2px 6px; "
        // The line under the pointer in an open list keeps its text readable.
        "selection-background-color: #2F5D9B; selection-color: white; }"));

    // The three columns need about 1340 pixels: on a narrower stage window (a 1024 × 768 display) the
    // screen scrolls, so that the coverings and the calculate button stay within reach.
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    auto* desplazamiento = new QScrollArea;
    desplazamiento->setObjectName(QStringLiteral("desplazamientoSala"));
    desplazamiento->setFrameShape(QFrame::NoFrame);
    desplazamiento->setWidgetResizable(true);
    exterior->addWidget(desplazamiento);
    auto* contenido = new QWidget;
    contenido->setObjectName(QStringLiteral("contenidoSala"));
    auto* raiz = new QHBoxLayout(contenido);
    raiz->setContentsMargins(14, 12, 14, 12);
    raiz->setSpacing(14);

    // ---- Left: the room and the calculation options
    auto* columnaIzquierda = new QWidget;
    columnaIzquierda->setFixedWidth(384);
    auto* izquierda = new QVBoxLayout(columnaIzquierda);
    izquierda->setContentsMargins(0, 0, 0, 0);
    izquierda->setSpacing(0);
    raiz->addWidget(columnaIzquierda, 0);

    izquierda->addWidget(Cabecera(QStringLiteral("  DEFINICIÓN DEL RECINTO"), "Label7"));
    auto* definicion = new QFrame;
    definicion->setObjectName(QStringLiteral("panelDefinicion"));
    auto* rejilla = new QGridLayout(definicion);
    rejilla->setContentsMargins(12, 12, 12, 12);
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(8);
    izquierda->addWidget(definicion);

    cboRecinto_ = Nombra(new QComboBox, "cboRecinto", QStringLiteral("Tipo de recinto"));
    cboRecinto_->setPlaceholderText(QStringLiteral("Tipo de recinto"));
    cboRecinto_->setToolTip(QStringLiteral("Seleccione el tipo de recinto"));
    cboRecinto_->setMinimumWidth(340);
    cboRecinto_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboRecinto_->installEventFilter(this);
    connect(cboRecinto_, &QComboBox::activated, this, &frmCalculoAvanzado::EligeTipo);
    rejilla->addWidget(Etiqueta(QStringLiteral("Tipo de recinto"), "lblTipo"), 0, 0, 1, 2);
    rejilla->addWidget(ConstruyeIndicador(0), 0, 2);
    rejilla->addWidget(cboRecinto_, 1, 0, 1, 3);

    const char* nombres[3] = {"txtAncho", "txtLargo", "txtAlto"};
    const QString textos[3] = {QStringLiteral("Ancho"), QStringLiteral("Largo"), QStringLiteral("Alto")};
    const QString ayudas[3] = {QStringLiteral("Introduzca el ancho del recinto en metros"),
                               QStringLiteral("Introduzca el largo en metros"),
                               QStringLiteral("Introduzca el alto en metros")};
    auto* dimensiones = new QWidget;
    auto* filaDim = new QGridLayout(dimensiones);
    filaDim->setContentsMargins(0, 4, 0, 0);
    filaDim->setHorizontalSpacing(8);
    filaDim->setVerticalSpacing(2);
    for (int c = 0; c < 3; ++c) {
        auto* caja = Nombra(new QLineEdit, nombres[c], textos[c]);
        caja->setPlaceholderText(textos[c]);
        caja->setToolTip(ayudas[c]);
        caja->setMaxLength(9); // no typed dimension can make the volume overflow a Single
        caja->setFixedWidth(72);
        HazNumerico(caja);
        caja->installEventFilter(this);
        txtDimension_[static_cast<std::size_t>(c)] = caja;
        connect(caja, &QLineEdit::textChanged, this, [this, c] { CambioDimension(c); });
        filaDim->addWidget(new QLabel(textos[c] + QStringLiteral(" (m)")), 0, c);
        filaDim->addWidget(caja, 1, c);
    }
    filaDim->setColumnStretch(3, 1);
    rejilla->addWidget(Etiqueta(QStringLiteral("Dimensiones del recinto"), "lblDimensiones"), 2, 0, 1, 2);
    rejilla->addWidget(ConstruyeIndicador(1), 2, 2);
    rejilla->addWidget(dimensiones, 3, 0, 1, 3);
    rejilla->setColumnStretch(1, 1);

    izquierda->addSpacing(14);
    izquierda->addWidget(Cabecera(QStringLiteral("  OPCIONES DE CÁLCULO"), "Label9"));
    auto* opciones = new QFrame;
    opciones->setObjectName(QStringLiteral("panelOpciones"));
    auto* op = new QGridLayout(opciones);
    op->setContentsMargins(12, 12, 12, 12);
    op->setVerticalSpacing(8);
    izquierda->addWidget(opciones);

    op->addWidget(Etiqueta(QStringLiteral("Método de cálculo"), "lblMetodo"), 0, 0, 1, 3);
    optGeneral_ =
        Nombra(new QRadioButton(QStringLiteral("General")), "optGeneral", QStringLiteral("General"));
    optSimplificado_ = Nombra(new QRadioButton(QStringLiteral("Simplificado")), "optSimplificado",
                              QStringLiteral("Simplificado"));
    auto* grupoMetodo = new QButtonGroup(this);
    grupoMetodo->addButton(optGeneral_);
    grupoMetodo->addButton(optSimplificado_);
    optGeneral_->setChecked(true);
    optGeneral_->installEventFilter(this);
    optSimplificado_->installEventFilter(this);
    connect(optGeneral_, &QRadioButton::clicked, this, [this] { R().MetodoGeneral = true; });
    connect(optSimplificado_, &QRadioButton::clicked, this, [this] { R().MetodoGeneral = false; });
    auto* metodos = new QHBoxLayout;
    metodos->addWidget(optGeneral_);
    metodos->addWidget(optSimplificado_);
    metodos->addStretch();
    op->addLayout(metodos, 1, 0, 1, 3);
    cmdDiferencia_ = Nombra(new QPushButton(QStringLiteral("¿Qué diferencia existe?")), "cmdDiferencia",
                            QStringLiteral("¿Qué diferencia existe?"));
    connect(cmdDiferencia_, &QPushButton::clicked, this, [this] { marco_.MostrarAyuda(14); });
    op->addWidget(cmdDiferencia_, 2, 0, 1, 2, Qt::AlignLeft);

    auto* separador = new QFrame;
    separador->setFrameShape(QFrame::HLine);
    separador->setStyleSheet(QStringLiteral("color: #C9D5E6;"));
    op->addWidget(separador, 3, 0, 1, 3);
    op->addWidget(Etiqueta(QStringLiteral("Coeficiente de seguridad"), "lblCoeficiente"), 4, 0, 1, 3);
    txtCoefSeguridad_ = Nombra(new QLineEdit(QStringLiteral("1")), "txtCoefSeguridad",
                               QStringLiteral("Coeficiente de seguridad"));
    txtCoefSeguridad_->setEnabled(false);
    txtCoefSeguridad_->setFixedWidth(72);
    txtCoefSeguridad_->setMaxLength(9);
    HazNumerico(txtCoefSeguridad_);
    txtCoefSeguridad_->installEventFilter(this);
    cmdCoefSeguridad_ =
        Nombra(new QPushButton(QStringLiteral("Cambiar")), "cmdCoefSeguridad", QStringLiteral("Cambiar"));
    cmdCoefSeguridad_->setFixedWidth(90);
    connect(cmdCoefSeguridad_, &QPushButton::clicked, this, &frmCalculoAvanzado::PulsaCoeficiente);
    auto* filaCoef = new QHBoxLayout;
    filaCoef->addWidget(txtCoefSeguridad_);
    filaCoef->addWidget(cmdCoefSeguridad_);
    filaCoef->addStretch();
    op->addLayout(filaCoef, 5, 0, 1, 2);
    op->addWidget(ConstruyeIndicador(6), 5, 2);
    QLabel* label6 = Etiqueta(
        QStringLiteral("El Coeficiente de seguridad define un margen de SEGURIDAD para los cálculos."),
        "Label6");
    label6->setWordWrap(true);
    label6->setStyleSheet(QStringLiteral("color: #33415C;"));
    op->addWidget(label6, 6, 0, 1, 3);
    op->setColumnStretch(1, 1);

    izquierda->addSpacing(14);
    imgBuenasPracticas_ = Nombra(new QToolButton, "imgBuenasPracticas", QStringLiteral("Buenas prácticas"));
    imgBuenasPracticas_->setIcon(
        QIcon(CargaImagen(RutaAsset(E(), {"Imagenes", "Guia", "BuenasPracticas.png"}), QSize(300, 64))));
    imgBuenasPracticas_->setIconSize(QSize(300, 64));
    imgBuenasPracticas_->setAutoRaise(true);
    imgBuenasPracticas_->setCursor(Qt::PointingHandCursor);
    imgBuenasPracticas_->setToolTip(QStringLiteral("Buenas prácticas en acústica de recintos"));
    connect(imgBuenasPracticas_, &QToolButton::clicked, this, [this] { marco_.MostrarAyuda(16); });
    izquierda->addWidget(imgBuenasPracticas_, 0, Qt::AlignHCenter);
    izquierda->addStretch();

    // ---- Centre: the house drawing with its dimension echoes, and the guidance balloon
    auto* centro = new QVBoxLayout;
    centro->setSpacing(10);
    raiz->addLayout(centro, 0);
    auto* casa = new QWidget;
    casa->setObjectName(QStringLiteral("marcoCasa"));
    casa->setFixedSize(kTamanoCasa);
    imgCasa_ = Etiqueta(QString(), "imgCasa", casa);
    imgCasa_->setAccessibleName(QStringLiteral("Dibujo del recinto"));
    imgCasa_->setGeometry(QRect(QPoint(0, 0), kTamanoCasa));
    const char* ecos[3] = {"lblAncho", "lblLargo", "lblAlto"};
    for (int c = 0; c < 3; ++c) {
        QLabel* eco = Etiqueta(QStringLiteral("0 m"), ecos[c], casa);
        eco->setAlignment(Qt::AlignCenter);
        eco->setGeometry(kEcoDimension[c]);
        eco->setStyleSheet(
            QStringLiteral("color: #1F3A68; font-weight: bold; background: rgba(255,255,255,210);"
                           "border-radius: 3px;"));
        lblEcoDimension_[static_cast<std::size_t>(c)] = eco;
    }
    MuestraCasa(QStringLiteral("CasaEntera.jpg"));
    centro->addWidget(casa, 0, Qt::AlignHCenter);

    auto* guia = new QFrame;
    guia->setObjectName(QStringLiteral("panelGuia"));
    guia->setFixedWidth(kTamanoCasa.width());
    guia->setMinimumHeight(92);
    guia->setMaximumHeight(130);
    auto* g = new QHBoxLayout(guia);
    g->setContentsMargins(10, 8, 10, 8);
    g->setSpacing(10);
    auto* iconos = new QVBoxLayout;
    iconos->setSpacing(4);
    imgGlobo_ = Etiqueta(QString(), "imgGlobo");
    imgGlobo_->setAccessibleName(QStringLiteral("Consejo"));
    imgGlobo_->setPixmap(CargaImagen(RutaAsset(E(), {"Imagenes", "Guia", "Globo.png"}), QSize(40, 40))
                             .scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgAtencion_ = Etiqueta(QString(), "imgAtencion");
    imgAtencion_->setAccessibleName(QStringLiteral("Atención"));
    imgAtencion_->setPixmap(CargaImagen(RutaAsset(E(), {"Imagenes", "Guia", "Atencion.png"}), QSize(40, 40))
                                .scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    iconos->addWidget(imgGlobo_);
    iconos->addWidget(imgAtencion_);
    iconos->addStretch();
    g->addLayout(iconos);
    lblAtencion_ = Etiqueta(QString(), "lblAtencion");
    lblAtencion_->setAccessibleName(QStringLiteral("Indicaciones"));
    lblAtencion_->setWordWrap(true);
    lblAtencion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAtencion_->setContentsMargins(0, 10, 0, 0);
    QFont fuenteGuia(FamiliaInterfaz(), 10);
    lblAtencion_->setFont(fuenteGuia);
    g->addWidget(lblAtencion_, 1);
    centro->addWidget(guia, 0, Qt::AlignHCenter);
    centro->addStretch();
    imgGlobo_->hide();
    imgAtencion_->hide();
    lblAtencion_->hide();

    // ---- Right: the coverings lists, the calculation and its results
    auto* columnaDerecha = new QWidget;
    columnaDerecha->setMaximumWidth(620);
    auto* derecha = new QVBoxLayout(columnaDerecha);
    derecha->setContentsMargins(0, 0, 0, 0);
    derecha->setSpacing(0);
    raiz->addWidget(columnaDerecha, 1);
    derecha->addWidget(Cabecera(QStringLiteral("  REVESTIMIENTOS"), "lblRevestimientos"));
    auto* revest = new QFrame;
    revest->setObjectName(QStringLiteral("panelRevestimientos"));
    auto* rv = new QGridLayout(revest);
    rv->setContentsMargins(12, 10, 12, 10);
    rv->setHorizontalSpacing(8);
    rv->setVerticalSpacing(4);
    derecha->addWidget(revest);
    const char* listas[3] = {"cboTecho", "cboParedes", "cboSuelos"};
    const char* botones[3] = {"cmdTecho", "cmdParedes", "cmdSuelo"};
    const QString superficies[3] = {QStringLiteral("Techo"), QStringLiteral("Paredes"),
                                    QStringLiteral("Suelo")};
    const QString ayudasBoton[3] = {QStringLiteral("Añadir un revestimiento al techo"),
                                    QStringLiteral("Añadir un revestimiento a las paredes"),
                                    QStringLiteral("Añadir un revestimiento al suelo")};
    for (int s = 0; s < 3; ++s) {
        const auto i = static_cast<std::size_t>(s);
        QLabel* titulo = Etiqueta(superficies[s], "lblSuperficie");
        titulo->setObjectName(QStringLiteral("lblSuperficie") + superficies[s]);
        titulo->setProperty("seccion", true);
        auto* lista = Nombra(new QComboBox, listas[s], QStringLiteral("Revestimientos: ") + superficies[s]);
        lista->setToolTip(QStringLiteral("Pinche para modificar o eleiminar un revestimiento"));
        lista->setPlaceholderText(QStringLiteral("Sin revestimientos"));
        lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lista->setMinimumContentsLength(18);
        lista->installEventFilter(this);
        connect(lista, &QComboBox::activated, this,
                [this, s](int posicion) { AbreLinea(static_cast<Superficie>(s), posicion); });
        cboLista_[i] = lista;
        auto* boton = Nombra(new QPushButton(kTextoNuevo), botones[s], ayudasBoton[s]);
        boton->setToolTip(ayudasBoton[s]);
        boton->installEventFilter(this);
        connect(boton, &QPushButton::clicked, this, [this, s] { AbreNuevo(static_cast<Superficie>(s)); });
        cmdNuevo_[i] = boton;
        const int fila = s * 2;
        // The button beside the surface's name, so that the list has the whole width for its lines.
        rv->addWidget(titulo, fila, 0);
        rv->addWidget(boton, fila, 1, Qt::AlignRight);
        rv->addWidget(ConstruyeIndicador(s + 2), fila, 2);
        rv->addWidget(lista, fila + 1, 0, 1, 3);
        if (s < 2)
            rv->setRowMinimumHeight(fila + 2, 6);
    }
    rv->setColumnStretch(0, 1);

    derecha->addSpacing(12);
    cmdCalcular_ = Nombra(new QPushButton(QStringLiteral("Botón de Calcular")), "cmdCalcular",
                          QStringLiteral("Calcular"));
    cmdCalcular_->setToolTip(QStringLiteral("Botón de calcular"));
    cmdCalcular_->setMinimumHeight(40);
    cmdCalcular_->setDefault(true);
    cmdCalcular_->installEventFilter(this);
    connect(cmdCalcular_, &QPushButton::clicked, this, &frmCalculoAvanzado::Calcula);
    derecha->addWidget(cmdCalcular_);

    derecha->addSpacing(12);
    lblResultados_ = Cabecera(QStringLiteral("  RESULTADOS"), "lblResultados");
    derecha->addWidget(lblResultados_);
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("pctResultados"));
    panel->setAccessibleName(QStringLiteral("Resultados"));
    pctResultados_ = panel;
    auto* res = new QGridLayout(panel);
    res->setContentsMargins(12, 10, 12, 10);
    res->setHorizontalSpacing(6);
    res->setVerticalSpacing(6);
    derecha->addWidget(panel);

    auto unidad = [](QLabel* l) { l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); };
    auto superindice = [](QLabel* l) {
        QFont f = l->font();
        f.setPointSize(7);
        l->setFont(f);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    lblcal1_ = Etiqueta(QStringLiteral("Volumen del recinto"), "lblcal1");
    lbligual1_ = Etiqueta(QStringLiteral("="), "lbligual1");
    txtVolumen_ = Nombra(new QLineEdit, "txtVolumen", QStringLiteral("Volumen del recinto"));
    txtVolumen_->setReadOnly(true);
    txtVolumen_->setFixedWidth(90);
    txtVolumen_->setAlignment(Qt::AlignRight);
    txtVolumen_->setToolTip(QStringLiteral("Volúmen del recinto en metros cúbicos"));
    lblmetros_ = Etiqueta(QStringLiteral("m"), "lblmetros");
    Label4_ = Etiqueta(QStringLiteral("3"), "Label4");
    unidad(lblmetros_);
    superindice(Label4_);
    lblcal2_ = Etiqueta(QStringLiteral("Tiempo de Reverberación"), "lblcal2");
    lbligual2_ = Etiqueta(QStringLiteral("="), "lbligual2");
    txtCalculos_ = Nombra(new QLineEdit, "txtCalculos", QStringLiteral("Resultado del cálculo"));
    txtCalculos_->setReadOnly(true);
    txtCalculos_->setFixedWidth(90);
    txtCalculos_->setAlignment(Qt::AlignRight);
    lblseg_ = Etiqueta(QStringLiteral("seg"), "lblseg");
    lblAlcuadrado_ = Etiqueta(QStringLiteral("2"), "lblAlcuadrado");
    unidad(lblseg_);
    superindice(lblAlcuadrado_);
    lblAlcuadrado_->hide();
    auto* unidadVolumen = new QHBoxLayout;
    unidadVolumen->setSpacing(1);
    unidadVolumen->addWidget(lblmetros_);
    unidadVolumen->addWidget(Label4_);
    unidadVolumen->addStretch();
    auto* unidadCalculo = new QHBoxLayout;
    unidadCalculo->setSpacing(1);
    unidadCalculo->addWidget(lblseg_);
    unidadCalculo->addWidget(lblAlcuadrado_);
    unidadCalculo->addStretch();
    res->addWidget(lblcal1_, 0, 0);
    res->addWidget(lbligual1_, 0, 1);
    res->addWidget(txtVolumen_, 0, 2);
    res->addLayout(unidadVolumen, 0, 3);
    res->addWidget(lblcal2_, 1, 0);
    res->addWidget(lbligual2_, 1, 1);
    res->addWidget(txtCalculos_, 1, 2);
    res->addLayout(unidadCalculo, 1, 3);
    lblObjetivo_ = Etiqueta(QString(), "lblObjetivo");
    lblObjetivo_->setAccessibleName(QStringLiteral("Exigencia"));
    lblObjetivo_->setStyleSheet(QStringLiteral("color: #33415C;"));
    res->addWidget(lblObjetivo_, 2, 0, 1, 4);

    auto* veredicto = new QHBoxLayout;
    imgOkProyecto_ = Etiqueta(QString(), "imgOkProyecto");
    imgOkProyecto_->setAccessibleName(QStringLiteral("Cumple"));
    imgOkProyecto_->setPixmap(CargaImagen(RutaAsset(E(), {"Imagenes", "Guia", "Ok.png"}), QSize(44, 44))
                                  .scaled(44, 44, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgCuidado_ = Etiqueta(QString(), "imgCuidado");
    imgCuidado_->setAccessibleName(QStringLiteral("No cumple"));
    imgCuidado_->setPixmap(CargaImagen(RutaAsset(E(), {"Imagenes", "Guia", "Cuidado.png"}), QSize(44, 44))
                               .scaled(44, 44, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    lblInformacion_ = Etiqueta(QStringLiteral("Información acerca de si cumple o no"), "lblInformacion");
    lblInformacion_->setWordWrap(true);
    QFont fuenteVeredicto(FamiliaInterfaz(), 10, QFont::Bold);
    lblInformacion_->setFont(fuenteVeredicto);
    veredicto->addWidget(imgOkProyecto_, 0, Qt::AlignTop);
    veredicto->addWidget(imgCuidado_, 0, Qt::AlignTop);
    veredicto->addWidget(lblInformacion_, 1);
    res->addLayout(veredicto, 3, 0, 1, 4);
    cmdCumplimiento_ = Nombra(new QPushButton(QStringLiteral("Cumplimiento CTE DB-HR")), "cmdCumplimiento",
                              QStringLiteral("Cumplimiento CTE DB-HR"));
    cmdCumplimiento_->setToolTip(QStringLiteral(" Pulse aquí para continuar."));
    cmdCumplimiento_->setMinimumHeight(34);
    cmdCumplimiento_->installEventFilter(this);
    connect(cmdCumplimiento_, &QPushButton::clicked, this, &frmCalculoAvanzado::PulsaCumplimiento);
    res->addWidget(cmdCumplimiento_, 4, 0, 1, 4);
    res->setColumnStretch(3, 1);
    ColorCumplimiento(160, 181, 170);
    derecha->addStretch();

    lblResultados_->hide();
    pctResultados_->hide();
    // On wide screens the three columns stay together in the middle.
    raiz->insertStretch(0, 0);
    raiz->addStretch(0);
    desplazamiento->setWidget(contenido);
}

void frmCalculoAvanzado::CargaTipos() {
    const ListaDatos<TipoRecinto> lista = CargaTiposRecinto(E().RutaPrograma);
    if (!lista.Correcta()) {
        // The screen stays usable with an empty type list: the type step cannot be done, so nothing
        // can be calculated.
        marco_.Mensaje(aQ(lista.error));
        return;
    }
    tiposRecinto_ = lista.registros;
    for (const auto& tipo : tiposRecinto_)
        cboRecinto_->addItem(aQ(tipo.Nombre));
}

void frmCalculoAvanzado::MuestraRecinto() {
    EstadoPrograma& e = E();
    Recinto& r = e.Recinto;
    txtCoefSeguridad_->setText(TextoG(r.CoefSeguridad));
    (r.MetodoGeneral ? optGeneral_ : optSimplificado_)->setChecked(true);
    const auto tipo = static_cast<std::size_t>(r.Tipo - 1);
    if (!r.NombreTipo.empty() && r.Tipo >= 1 && tipo < tiposRecinto_.size()) {
        const QSignalBlocker bloqueo(cboRecinto_);
        cboRecinto_->setCurrentIndex(r.Tipo - 1);
        EligeTipo(r.Tipo - 1);
    } else {
        r.NombreTipo.clear();
    }
    // The dimensions as typed: the boxes' own handler would empty the coverings measured on them.
    for (int c = 0; c < 3; ++c) {
        const float dimension = c == 0 ? r.Ancho : (c == 1 ? r.Largo : r.Alto);
        QLineEdit* caja = CajaDimension(c);
        const QSignalBlocker bloqueo(caja);
        caja->setText(dimension > 0.0f ? TextoG(dimension) : QString());
        lblEcoDimension_.at(static_cast<std::size_t>(c))->setText(TextoG(dimension) + QStringLiteral(" m"));
    }
    if (r.Volumen > 0.0 && CompruebaVolumen(r)) {
        txtVolumen_->setText(aQ(FormatoG(r.Volumen)));
        MarcaPaso(1, true);
        dimensionesPendientes_ = false;
        ++e.PasosCompletados;
    }
    EscribeListas();
    AplicaSuperficies();
    if (e.PasosCompletados == kPasosDefinicion)
        Calcula();
}

// ---------------------------------------------------------------------------------------------------
// Steps

void frmCalculoAvanzado::ActualizaPasos() {
    const int pasos = E().PasosCompletados;
    if (pasos == kPasosDefinicion) {
        cmdCalcular_->setEnabled(true);
        cmdCalcular_->setText(QStringLiteral("Calcular"));
    } else {
        cmdCalcular_->setText(QStringLiteral("Faltan ") + QString::number(kPasosDefinicion - pasos) +
                              QStringLiteral(" de ") + QStringLiteral("6") + QStringLiteral(" Pasos"));
        cmdCalcular_->setEnabled(false);
    }
    ActualizaCumplimiento();
}

void frmCalculoAvanzado::MarcaPaso(int indice, bool hecho) {
    const auto i = static_cast<std::size_t>(indice);
    lblPendiente_[i]->setVisible(!hecho);
    imgOk_[i]->setVisible(hecho);
}

void frmCalculoAvanzado::EligeTipo(int posicion) {
    if (posicion < 0 || posicion >= static_cast<int>(tiposRecinto_.size()))
        return;
    Recinto& r = R();
    Recinto conTipoNuevo = r;
    conTipoNuevo.Tipo = static_cast<std::int16_t>(posicion + 1);
    if (!CompruebaVolumen(conTipoNuevo) && !ConfirmaBorrarRevestimientos(kPreguntaTipo)) {
        // The room keeps its type, its dimensions and its coverings.
        const QSignalBlocker bloqueo(cboRecinto_);
        cboRecinto_->setCurrentIndex(tipoElegido_ ? r.Tipo - 1 : -1);
        return;
    }
    r.Tipo = conTipoNuevo.Tipo;
    r.NombreTipo = tiposRecinto_[static_cast<std::size_t>(posicion)].Nombre;
    if (!CompruebaVolumen(r)) {
        r.Ancho = r.Alto = r.Largo = 0.0f;
        for (QLineEdit* caja : txtDimension_)
            caja->clear();
    }
    if (r.Tipo == kTipoZonaComun) {
        optSimplificado_->setEnabled(false);
        optSimplificado_->setChecked(false);
        optGeneral_->setChecked(true);
        r.MetodoGeneral = true;
        lblcal2_->setText(QStringLiteral("Abs. acústica equivalente"));
        lblseg_->hide();
        lblmetros_->show();
    } else {
        optSimplificado_->setEnabled(true);
        if (optGeneral_->isChecked()) {
            lblcal2_->setText(QStringLiteral("Tiempo de Reverberación"));
            lblseg_->show();
        } else {
            lblcal2_->setText(QStringLiteral("Abs. del techo"));
            lblseg_->hide();
        }
        lblmetros_->show();
    }
    if (!tipoElegido_)
        ++E().PasosCompletados;
    ActualizaPasos();
    MarcaPaso(0, true);
    tipoElegido_ = true;
}

// Asks before the coverings are thrown away, when there are any. True when they may go: they are gone
// then, and their surfaces pending again. The seats stay described, but their block must be placed again
// on the new floor.
bool frmCalculoAvanzado::ConfirmaBorrarRevestimientos(const QString& pregunta) {
    EstadoPrograma& e = E();
    if (HayRevestimientos(e.Recinto) && !ConfirmaPerdida(this, pregunta))
        return false;
    e.Recinto = BorraRevestimientos(e.Recinto);
    e.Recinto.HayButacas = false;
    EscribeListas();
    AplicaSuperficies();
    return true;
}

void frmCalculoAvanzado::CambioDimension(int campo) {
    QLineEdit* caja = CajaDimension(campo);
    const std::optional<float> leido = NumeroDe(caja);
    const bool excesiva = leido && *leido > kDimensionMaximaM;
    // A text that is not a number (a lone comma) is an unfinished entry, and a size no room has is
    // refused: the field stays 0 either way.
    const float valor = excesiva ? 0.0f : leido.value_or(0.0f);
    // Every covering was measured on the old dimensions. A text that leaves the value as it was ("6,5"
    // made "6,50") keeps them.
    if (valor != Dimension(campo) && !ConfirmaBorrarRevestimientos(kPreguntaDimensiones)) {
        RestauraDimension(campo);
        return;
    }
    textoDimension_.at(static_cast<std::size_t>(campo)) = caja->text();
    EstadoPrograma& e = E();
    Recinto& r = e.Recinto;
    Dimension(campo) = valor;
    lblEcoDimension_.at(static_cast<std::size_t>(campo))
        ->setText(leido && !excesiva ? caja->text() + QStringLiteral(" m") : QStringLiteral("0 m"));

    r.Volumen = VolumenDeDimensiones(r.Ancho, r.Alto, r.Largo);
    if (!std::isfinite(r.Volumen))
        r.Volumen = 0.0;
    const QString guia = campo == 0 ? kTextoAncho : (campo == 1 ? kTextoLargo : kTextoAltoCambio);
    const bool valido = CompruebaVolumen(r);
    if (valido) {
        imgAtencion_->hide();
        lblAtencion_->setText(guia);
    } else {
        lblAtencion_->show();
        imgAtencion_->show();
        imgGlobo_->show();
        lblAtencion_->setText(QStringLiteral(
            "El volúmen del recinto es superior a 350 metros cúbicos. Requiere de un estudio detallado."));
        if (!dimensionesPendientes_) {
            MarcaPaso(1, false);
            dimensionesPendientes_ = true;
            txtVolumen_->setText(aQ(FormatoVolumen(r.Volumen)));
            --e.PasosCompletados;
        }
    }
    if (valido && r.Volumen != 0.0) {
        MarcaPaso(1, true);
        txtVolumen_->setText(aQ(FormatoVolumen(r.Volumen)));
        if (dimensionesPendientes_) {
            ++e.PasosCompletados;
            dimensionesPendientes_ = false;
        }
        lblAtencion_->setText(QStringLiteral("El volúmen del recinto es de ") +
                              aQ(FormatoVolumen(r.Volumen, 1)) + QStringLiteral(" metros cúbicos."));
    } else if (r.Volumen == 0.0 && !dimensionesPendientes_) {
        MarcaPaso(1, false);
        dimensionesPendientes_ = true;
        --e.PasosCompletados;
    }
    if (excesiva) {
        lblAtencion_->show();
        imgAtencion_->show();
        imgGlobo_->show();
        lblAtencion_->setText(kDimensionExcesiva);
    }
    ActualizaPasos();
}

// The box gets back the text of its value: nothing else changed.
void frmCalculoAvanzado::RestauraDimension(int campo) {
    QLineEdit* caja = CajaDimension(campo);
    const QSignalBlocker bloqueo(caja);
    caja->setText(textoDimension_.at(static_cast<std::size_t>(campo)));
    caja->selectAll();
}

// Entering a box changes nothing: its text is selected (HazNumerico), so that typing replaces the value,
// and the guidance says what to type.
void frmCalculoAvanzado::EntraDimension(int campo) {
    if (campo == 0)
        MuestraGuia(kTextoAncho, QStringLiteral("CasaEntera.jpg"));
    else
        MuestraGuia(campo == 1 ? kTextoLargo : kTextoAltoFoco);
}

void frmCalculoAvanzado::PulsaCoeficiente() {
    EstadoPrograma& e = E();
    if (cmdCoefSeguridad_->text() == QStringLiteral("Cambiar")) {
        MarcaPaso(6, false);
        cmdCoefSeguridad_->setText(QStringLiteral("Aceptar"));
        cmdCoefSeguridad_->setAccessibleName(QStringLiteral("Aceptar"));
        txtCoefSeguridad_->setEnabled(true);
        txtCoefSeguridad_->setFocus();
        --e.PasosCompletados;
        ActualizaPasos();
        return;
    }
    bool aceptado = true;
    if (const std::optional<float> valor = NumeroDe(txtCoefSeguridad_)) {
        e.Recinto.CoefSeguridad = *valor;
    } else {
        marco_.Mensaje(QStringLiteral("El valor introducido como COEFICIENTE DE SEGURIDAD no es un número."));
        e.Recinto.CoefSeguridad = 0.0f;
        aceptado = false;
    }
    const bool excesivo = aceptado && e.Recinto.CoefSeguridad > kCoefSeguridadMaximo;
    if (aceptado && !excesivo && e.Recinto.CoefSeguridad >= kCoefSeguridadMinimo) {
        MarcaPaso(6, true);
        cmdCoefSeguridad_->setText(QStringLiteral("Cambiar"));
        cmdCoefSeguridad_->setAccessibleName(QStringLiteral("Cambiar"));
        txtCoefSeguridad_->setEnabled(false);
        ++e.PasosCompletados;
    } else {
        // The nearest value allowed goes into the box, selected, to be accepted or typed over; the step
        // stays pending until "Aceptar" is pressed again. The focus goes first: the box's own guidance
        // would replace the warning.
        e.Recinto.CoefSeguridad = excesivo ? kCoefSeguridadMaximo : kCoefSeguridadMinimo;
        txtCoefSeguridad_->setText(TextoG(e.Recinto.CoefSeguridad));
        txtCoefSeguridad_->setFocus(Qt::OtherFocusReason);
        txtCoefSeguridad_->selectAll();
        imgGlobo_->show();
        imgAtencion_->show();
        lblAtencion_->show();
        lblAtencion_->setText(
            excesivo ? QStringLiteral("ATENCIÓN: El coeficiente de seguridad debe ser menor o igual que ") +
                           TextoG(kCoefSeguridadMaximo) + QStringLiteral(".")
                     : QStringLiteral("ATENCIÓN: El coeficiente de seguridad debe ser mayor o igual que 1."));
    }
    ActualizaPasos();
    if (cmdCalcular_->isEnabled())
        cmdCalcular_->setFocus();
}

// ---------------------------------------------------------------------------------------------------
// Coverings lists and editors

void frmCalculoAvanzado::EscribeListas() {
    const Recinto& r = R();
    for (int s = 0; s < 3; ++s) {
        QComboBox* lista = cboLista_.at(static_cast<std::size_t>(s));
        const QSignalBlocker bloqueo(lista);
        lista->clear();
        for (const LineaLista& linea : LineasLista(r.Grupo(static_cast<Superficie>(s))))
            lista->addItem(aQ(linea.texto), linea.ranura);
        lista->setCurrentIndex(lista->count() > 0 ? 0 : -1);
    }
}

void frmCalculoAvanzado::AplicaSuperficies() {
    EstadoPrograma& e = E();
    for (int s = 0; s < 3; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const auto superficie = static_cast<Superficie>(s);
        const bool hecha = SuperficieCompleta(e.Recinto, superficie);
        if (hecha != superficieHecha_[i]) {
            e.PasosCompletados = static_cast<std::int16_t>(e.PasosCompletados + (hecha ? 1 : -1));
            superficieHecha_[i] = hecha;
        }
        MarcaPaso(s + 2, hecha);
        const bool hayRanura = PrimeraRanuraLibre(e.Recinto.Grupo(superficie), superficie).has_value();
        QPushButton* boton = cmdNuevo_[i];
        boton->setEnabled(!hecha && hayRanura);
        boton->setText(hecha || hayRanura ? kTextoNuevo : kListaLlena);
        boton->setAccessibleName(boton->text());
        boton->setToolTip(
            hecha || hayRanura
                ? kAyudaBoton[s]
                : QStringLiteral("Esta superficie ya tiene %1 revestimientos, el máximo: modifique o "
                                 "borre uno para añadir otro.")
                      .arg(MaxRevestimientos(superficie)));
    }
    ActualizaPasos();
}

void frmCalculoAvanzado::TrasEditor() {
    EstadoPrograma& e = E();
    EscribeListas();
    AplicaSuperficies();
    // The list shows the line of the covering just edited.
    if (e.EditorCerrado && e.SuperficieEditada >= 0 && e.SuperficieEditada < 3) {
        QComboBox* lista = cboLista_.at(static_cast<std::size_t>(e.SuperficieEditada));
        const int linea = lista->findText(aQ(e.TextoRevestimiento));
        if (linea >= 0)
            lista->setCurrentIndex(linea);
    }
    Refresco();
}

void frmCalculoAvanzado::AbreLinea(Superficie s, int posicion) {
    QComboBox* lista = cboLista_.at(static_cast<std::size_t>(s));
    if (posicion < 0 || posicion >= lista->count())
        return;
    const int ranura = lista->itemData(posicion).toInt();
    EstadoPrograma& e = E();
    e.SuperficieEditada = static_cast<std::int16_t>(s);
    e.RevestimientoEditado = static_cast<std::int16_t>(ranura);
    if (s == Superficie::Suelo && e.Recinto.HayButacas && ranura == 0)
        AbreEditorButacas(marco_);
    else
        AbreEditorRevestimiento(marco_, s, ranura);
    TrasEditor();
}

void frmCalculoAvanzado::AbreNuevo(Superficie s) {
    EstadoPrograma& e = E();
    e.SuperficieEditada = static_cast<std::int16_t>(s);
    e.RevestimientoEditado = kNuevoRevestimiento;
    if (s == Superficie::Suelo && (e.Recinto.Tipo == 2 || e.Recinto.Tipo == 4)) {
        switch (EligeRevestimientoSuelo(marco_)) {
        case EleccionSuelo::Butacas:
            AbreEditorButacas(marco_);
            break;
        case EleccionSuelo::Suelo:
            AbreEditorRevestimiento(marco_, s, std::nullopt);
            break;
        case EleccionSuelo::Ninguna:
            break;
        }
    } else {
        AbreEditorRevestimiento(marco_, s, std::nullopt);
    }
    TrasEditor();
}

void frmCalculoAvanzado::Refresco() {
    EstadoPrograma& e = E();
    if (e.PasosCompletados > kPasosDefinicion)
        e.PasosCompletados = kPasosDefinicion;
    ActualizaPasos();
    if (e.EditorCerrado) {
        if (e.SuperficieEditada >= 0 && e.SuperficieEditada < 3) {
            const auto s = static_cast<std::size_t>(e.SuperficieEditada);
            QComboBox* lista = cboLista_[s];
            const int linea = lista->findText(aQ(e.TextoRevestimiento));
            if (linea >= 0)
                lista->setCurrentIndex(linea);
            QWidget* siguiente = s < 2 ? static_cast<QWidget*>(cmdNuevo_[s + 1]) : cmdCalcular_;
            if (!cmdNuevo_[s]->isEnabled() && siguiente->isEnabled())
                siguiente->setFocus();
        }
        e.EditorCerrado = false;
    }
}

// ---------------------------------------------------------------------------------------------------
// Calculation and hand-off

void frmCalculoAvanzado::Calcula() {
    if (E().PasosCompletados != kPasosDefinicion)
        return;
    Recinto& r = R();
    CalculaRecinto(r);

    for (QWidget* w :
         std::initializer_list<QWidget*>{lblResultados_, pctResultados_, lblInformacion_, lblcal1_, lblcal2_,
                                         lbligual1_, lbligual2_, txtVolumen_, txtCalculos_, cmdCumplimiento_,
                                         lblAtencion_, imgGlobo_, lblseg_, lblmetros_, Label4_})
        w->show();
    imgCuidado_->setVisible(!r.Cumple);
    imgAtencion_->setVisible(!r.Cumple);
    imgOkProyecto_->setVisible(r.Cumple);

    if (r.Tipo == kTipoZonaComun) {
        // Absorption per cubic metre, in m² per m³: shown as the report prints it, m-1.
        lblcal2_->setText(QStringLiteral("Absorción Equivalente"));
        lblseg_->setText(QStringLiteral("m"));
        lblAlcuadrado_->setText(QStringLiteral("-1"));
        lblAlcuadrado_->show();
        const TextosComparados t = FormatoFrenteALimite(
            r.AbsorcionPorVolumen, 2, r.AbsorcionPorVolumenExigida, 2, Exigencia::Minimo, r.Cumple);
        lblObjetivo_->setText(QStringLiteral("(Absorción exigida en el DB-HR = ") + aQ(t.limite) +
                              QStringLiteral(")"));
        txtCalculos_->setText(aQ(t.valor));
    } else if (r.MetodoGeneral) {
        lblcal2_->setText(QStringLiteral("Tiempo de Reverberación"));
        lblseg_->setText(QStringLiteral("seg"));
        lblAlcuadrado_->hide();
        // Two decimals, and more where fewer would show a failing time equal to the limit.
        const TextosComparados t =
            FormatoFrenteALimite(r.TiempoInicial, 2, r.TiempoExigido, 2, Exigencia::Maximo, r.Cumple);
        lblObjetivo_->setText(QStringLiteral("(Tiempo exigido en el DB-HR = ") + aQ(t.limite) +
                              QStringLiteral(")"));
        txtCalculos_->setText(aQ(t.valor));
    } else {
        lblcal2_->setText(QStringLiteral("Alpha del techo"));
        lblseg_->setText(QString());
        lblAlcuadrado_->hide();
        const TextosComparados t =
            FormatoFrenteALimite(r.AlphaTecho, 2, r.AlphaExigido, 2, Exigencia::Minimo, r.Cumple);
        lblObjetivo_->setText(QStringLiteral("(Alpha exigido en el DB-HR = ") + aQ(t.limite) +
                              QStringLiteral(")"));
        txtCalculos_->setText(aQ(t.valor));
    }
    txtVolumen_->setText(aQ(FormatoVolumen(r.Volumen, 1)));
    cmdCumplimiento_->setText(r.Cumple ? QStringLiteral("Continuar")
                                       : QStringLiteral("Cumplimiento CTE DB-HR"));
    cmdCumplimiento_->setAccessibleName(cmdCumplimiento_->text());
    if (r.Cumple) {
        const QString frase =
            QStringLiteral("El recinto inicial cumple las exigencias recogidas en el DB-HR.");
        lblInformacion_->setText(frase);
        lblInformacion_->setStyleSheet(QStringLiteral("color: #2E8B57;"));
        lblAtencion_->setText(frase + QStringLiteral("Pulse CONTINUAR para ir directamente al resumen."));
    } else {
        const QString frase =
            QStringLiteral("El recinto inicial NO cumple las exigencias recogidas en el DB-HR.");
        lblInformacion_->setText(frase);
        lblInformacion_->setStyleSheet(QStringLiteral("color: #C0392B;"));
        lblAtencion_->setText(frase + QStringLiteral("Pulse CUMPLIR CTE DB-HR para calcular una solución."));
    }
    calculado_ = r;
    MuestraCasa(CasaDelCalculo());
    ActualizaCumplimiento();
    TimerParpadear_->start();
}

// The hand-off carries the results of the last calculation: once the room has changed since, the
// compliance button waits for a new calculation.
void frmCalculoAvanzado::ActualizaCumplimiento() {
    if (!cmdCumplimiento_)
        return;
    const bool vigente = calculado_.has_value() && SinTratamiento(*calculado_) == SinTratamiento(R());
    cmdCumplimiento_->setEnabled(vigente);
    // Tab 2 would search for products on the changed room with the old results, and the report would mix
    // them: it waits, like the button, for the next hand-off.
    if (!vigente && calculado_.has_value())
        marco_.PestanaHabilitada(2, false);
    if (!vigente && TimerParpadear_ && TimerParpadear_->isActive()) {
        TimerParpadear_->stop();
        ColorCumplimiento(160, 181, 170);
    }
}

void frmCalculoAvanzado::ColorCumplimiento(int rojo, int verde, int azul) {
    cmdCumplimiento_->setStyleSheet(
        QStringLiteral("QPushButton { background: rgb(%1, %2, %3); color: #1F3A68; "
                       "font-weight: bold; border: 1px solid #2F5D9B; }"
                       "QPushButton:disabled { background: #EEF1F5; color: #8A94A6; "
                       "border-color: #B9C3D3; }")
            .arg(rojo)
            .arg(verde)
            .arg(azul));
}

void frmCalculoAvanzado::Parpadea() {
    parpadeo_ = !parpadeo_;
    if (parpadeo_)
        ColorCumplimiento(160, 181, 170);
    else
        ColorCumplimiento(255, 255, 0);
}

void frmCalculoAvanzado::PulsaCumplimiento() {
    ActualizaCumplimiento();
    if (!cmdCumplimiento_->isEnabled())
        return;
    const bool cumple = cmdCumplimiento_->text() == QStringLiteral("Continuar");
    marco_.DescargaEtapa(Etapa::Seleccion);
    TimerParpadear_->stop();
    marco_.PestanaActual(1, false);
    marco_.PestanaActual(2, false);
    marco_.PestanaHabilitada(2, false);
    ColorCumplimiento(160, 181, 170);
    marco_.OcultaEtapa(Etapa::Introduccion);
    pctResultados_->hide();
    lblResultados_->hide();
    if (cumple) {
        CopiaValoresIniciales(R());
        marco_.MuestraEtapa(Etapa::Informe);
        marco_.PestanaActual(3, true);
        marco_.PestanaHabilitada(3, true);
    } else {
        marco_.MuestraEtapa(Etapa::Seleccion);
        marco_.PestanaActual(2, true);
        marco_.PestanaHabilitada(2, true);
    }
}

// ---------------------------------------------------------------------------------------------------
// Guidance

// The finished house: its badge is a tick while the room is complete and not yet found failing, and the
// warning sign once the current calculation says it does not comply, so that no tick stands beside
// "NO cumple".
QString frmCalculoAvanzado::CasaDelCalculo() const {
    const bool vigente =
        calculado_.has_value() && SinTratamiento(*calculado_) == SinTratamiento(marco_.Estado().Recinto);
    return vigente && !calculado_->Cumple ? QStringLiteral("CasaNoCumple.jpg")
                                          : QStringLiteral("CasaTerminada.jpg");
}

void frmCalculoAvanzado::MuestraCasa(const QString& archivo) {
    const QString ruta = RutaAsset(E(), {"Imagenes", "Casa", deQ(archivo)});
    imgCasa_->setPixmap(
        CargaImagen(ruta, kTamanoCasa).scaled(kTamanoCasa, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void frmCalculoAvanzado::MuestraGuia(const QString& texto, const QString& imagen) {
    imgGlobo_->show();
    imgAtencion_->hide();
    lblAtencion_->show();
    lblAtencion_->setText(texto);
    if (!imagen.isEmpty())
        MuestraCasa(imagen);
}

void frmCalculoAvanzado::OcultaGuia() {
    imgGlobo_->hide();
    imgAtencion_->hide();
    lblAtencion_->hide();
    lblAtencion_->clear();
}

bool frmCalculoAvanzado::eventFilter(QObject* objeto, QEvent* evento) {
    const auto tipo = evento->type();
    if (tipo != QEvent::FocusIn && tipo != QEvent::FocusOut)
        return false;
    if (!FocoDeUsuario(static_cast<QFocusEvent*>(evento)->reason()))
        return false;
    const bool entra = tipo == QEvent::FocusIn;

    for (int c = 0; c < 3; ++c) {
        if (objeto == CajaDimension(c)) {
            if (entra)
                EntraDimension(c);
            else
                OcultaGuia();
            return false;
        }
    }
    if (objeto == txtCoefSeguridad_) {
        if (entra) {
            MuestraGuia(QStringLiteral(
                "Este concepto NO ESTÁ RECOGIDO EN EL CTE. Consulte la ayuda para más información."));
            imgAtencion_->show();
            lblAtencion_->setStyleSheet(QStringLiteral("color: #C0392B; font-weight: bold;"));
        } else {
            lblAtencion_->setStyleSheet(QString());
            OcultaGuia();
        }
        return false;
    }
    for (int s = 0; s < 3; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const QString casa = QString::fromLatin1(kArchivoCasa[s]);
        if (objeto == cboLista_[i]) {
            if (entra)
                MuestraGuia(kTextoLista, casa);
            else
                OcultaGuia();
            return false;
        }
        if (objeto == cmdNuevo_[i]) {
            if (entra)
                MuestraCasa(casa);
            return false;
        }
    }
    if (objeto == cboRecinto_) {
        if (entra)
            MuestraGuia(
                QStringLiteral("El tipo de recinto definirá las condiciones en las que se aplicará el "
                               "Código Técnico de la Edificación."),
                QStringLiteral("CasaEntera.jpg"));
        else
            OcultaGuia();
    } else if (objeto == optGeneral_) {
        if (entra)
            MuestraGuia(QStringLiteral(
                "El método general calculará un tiempo de reverberación que comparará con la normativa."));
        else
            OcultaGuia();
    } else if (objeto == optSimplificado_) {
        if (entra)
            MuestraGuia(QStringLiteral(
                "El método simplificado calculará unas condiciones mínimas que deberá cumplir el proyecto."));
        else
            OcultaGuia();
    } else if (objeto == cmdCalcular_) {
        if (entra)
            MuestraGuia(QStringLiteral("Pulse INTRO o pinche con el ratón en CALCULAR para que el programa "
                                       "realice los cálculos."),
                        CasaDelCalculo());
        else
            OcultaGuia();
    } else if (objeto == cmdCumplimiento_) {
        if (!entra)
            OcultaGuia();
    }
    return false;
}

void frmCalculoAvanzado::closeEvent(QCloseEvent* evento) {
    if (!cerrada_) {
        cerrada_ = true;
        TimerRefresco_->stop();
        TimerParpadear_->stop();
        marco_.PestanaActual(1, false);
        marco_.PestanaHabilitada(1, false);
    }
    QWidget::closeEvent(evento);
}

QWidget* CreaIntroduccion(Marco& marco) {
    return new frmCalculoAvanzado(marco);
}

} // namespace kai
