#include "frmParedes.h"

#include "Editores.h"

#include "screens/common/Paleta.h"

#include "ListaRevestimientos.h"
#include "acoustics/Soluciones.h"
#include "model/EstadoPrograma.h"
#include "model/LeerArchivos.h"
#include "screens/common/Marco.h"
#include "screens/common/Preguntas.h"
#include "screens/common/Utilidades.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kai {

namespace {

const QString kMensajeInicial =
    QStringLiteral("Seleccione un tipo de revestimiento, introduzca su área en metros "
                   "cuadrados y pulse \"Continuar\". Abajo se le indica la superficie "
                   "que resta por definir.");

template <typename W> W* Nombra(W* w, const char* nombre, const QString& accesible) {
    w->setObjectName(QLatin1String(nombre));
    w->setAccessibleName(accesible);
    return w;
}

QString TextoRestante(float restante) {
    const QString t = TextoR(restante, 1);
    return t == QStringLiteral("-0") ? QStringLiteral("0") : t;
}

} // namespace

frmParedes::frmParedes(Marco& marco, Superficie superficie, std::optional<int> ranura)
    : QDialog(marco.Propietario()), marco_(marco), superficie_(superficie) {
    EstadoPrograma& e = E();
    Recinto& r = e.Recinto;
    GrupoRevestimientos& grupo = r.Grupo(superficie_);

    const ListaDatos<Revestimiento> lista = CargaMateriales(e.RutaPrograma, ArchivoDeSuperficie(superficie_));
    if (!lista.Correcta()) {
        error_ = aQ(lista.error);
        return;
    }
    if (r.Ancho == 0.0f || r.Largo == 0.0f || r.Alto == 0.0f) {
        error_ = QStringLiteral("No ha definido las dimensiones.");
        return;
    }
    materiales_ = lista.registros;
    nuevo_ = !ranura.has_value();
    if (nuevo_) {
        const std::optional<int> libre = PrimeraRanuraLibre(grupo, superficie_);
        if (!libre) {
            error_ =
                QStringLiteral("No caben más revestimientos en esta superficie. Modifique o borre uno de los "
                               "que ya ha definido.");
            return;
        }
        ranura_ = *libre;
    } else {
        ranura_ = std::clamp(*ranura, 0, kRanurasPorSuperficie - 1);
    }
    e.SuperficieEditada = static_cast<std::int16_t>(superficie_);
    e.RevestimientoEditado = static_cast<std::int16_t>(ranura_);
    copia_ = Slot();
    cierreCaja_ = true;
    Construye();

    // Opening.
    total_ = AreaSuperficie(r, superficie_);
    e.SuperficieTotal = total_;
    Mensaje(kMensajeInicial);
    if (!nuevo_) {
        cboRevestimientos_->setEditText(aQ(Slot().Nombre));
        txtAreaRevestimiento_->setText(TextoG(Slot().Superficie));
    } else {
        if (superficie_ == Superficie::Techo) {
            Slot().Cubrible = true;
            chkCubrirConVeltor_->setChecked(true);
        }
        CambioArea();
        Mensaje(kMensajeInicial);
    }
    if (RestanteCompleto(e.SuperficieRestante))
        Mensaje(QStringLiteral("Ya ha definido toda la superficie. Puede continuar con el proyecto"));
    const int indice = cboRevestimientos_->findText(cboRevestimientos_->currentText());
    if (indice >= 0) {
        cboRevestimientos_->setCurrentIndex(indice);
        // An existing ceiling covering keeps the board mark the user gave it.
        EligeMaterial(indice, false);
    }
}

EstadoPrograma& frmParedes::E() {
    return marco_.Estado();
}

RanuraRevestimiento& frmParedes::Slot() {
    return E().Recinto.Grupo(superficie_)[static_cast<std::size_t>(ranura_)];
}

void frmParedes::Construye() {
    static const char* const kSufijoTitulo[3] = {" del techo", " de las Paredes", " del Suelo"};
    static const char* const kCabecera[3] = {"del Techo.", "de las Paredes.", "del Suelo."};
    static const char* const kCasa[3] = {"CasaTecho.jpg", "CasaParedes.jpg", "CasaSuelo.jpg"};
    const auto s = static_cast<std::size_t>(superficie_);

    setObjectName(QStringLiteral("frmParedes"));
    setModal(true);
    setFixedSize(817, 551);
    setWindowTitle(
        (nuevo_ ? QStringLiteral("Añadir revestimiento") : QStringLiteral("Modificar revestimiento")) +
        QLatin1String(kSufijoTitulo[s]));
    setFont(QFont(FamiliaInterfaz(), 9));
    setStyleSheet(ConColores(
        QStringLiteral(
            "QDialog#frmParedes { background: $blanco; }"
            "QFrame#cabecera { background: $azulOscuro; }"
            "QFrame#cabecera QLabel { color: $blanco; font-size: 12pt; font-weight: bold; }"
            "QFrame#panelDatos { background: $panel; border: 1px solid $bordePanel; border-radius: 4px; }"
            "QFrame#lblTaparconVeltor { background: $verdeFondo; border: 1px solid $verdeBorde; "
            "border-radius: "
            "4px; }"
            "QFrame#panelGuia { background: $blanco; border: 1px solid $bordePanel; border-radius: 6px; }"
            "QProgressBar { border: 1px solid $bordeCampo; border-radius: 3px; background: $blanco; "
            "text-align: "
            "center; "
            "height: 18px; }"
            "QProgressBar::chunk { background: $azulMedio; }") +
        EstiloCamposEditor()));

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 16);
    raiz->setSpacing(14);

    auto* cabecera = new QFrame;
    cabecera->setObjectName(QStringLiteral("cabecera"));
    cabecera->setFixedHeight(48);
    auto* c = new QHBoxLayout(cabecera);
    c->setContentsMargins(20, 0, 20, 0);
    c->setSpacing(6);
    lblTituloRevestimientos_ =
        Nombra(new QLabel(QStringLiteral("Selecione un Revestimiento")), "lblTituloRevestimientos",
               QStringLiteral("Selecione un Revestimiento"));
    lblCabeceraHerramientas_ = Nombra(new QLabel(QLatin1String(kCabecera[s])), "lblCabeceraHerramientas",
                                      QLatin1String(kCabecera[s]));
    c->addWidget(lblTituloRevestimientos_);
    c->addWidget(lblCabeceraHerramientas_);
    c->addStretch();
    raiz->addWidget(cabecera);

    auto* cuerpo = new QHBoxLayout;
    cuerpo->setContentsMargins(20, 0, 20, 0);
    cuerpo->setSpacing(18);
    raiz->addLayout(cuerpo, 1);

    auto* izquierda = new QVBoxLayout;
    izquierda->setSpacing(10);
    cuerpo->addLayout(izquierda, 1);

    auto* datos = new QFrame;
    datos->setObjectName(QStringLiteral("panelDatos"));
    auto* d = new QGridLayout(datos);
    d->setContentsMargins(12, 12, 12, 12);
    d->setVerticalSpacing(8);
    d->addWidget(new QLabel(QStringLiteral("Revestimiento")), 0, 0, 1, 3);
    cboRevestimientos_ = Nombra(new QComboBox, "cboRevestimientos", QStringLiteral("Revestimiento"));
    cboRevestimientos_->setEditable(true);
    cboRevestimientos_->setInsertPolicy(QComboBox::NoInsert);
    cboRevestimientos_->setToolTip(QStringLiteral("Lista de revestimientos disponibles"));
    cboRevestimientos_->setMaxVisibleItems(14);
    for (const Revestimiento& m : materiales_)
        cboRevestimientos_->addItem(aQ(m.Nombre));
    cboRevestimientos_->setCurrentIndex(-1);
    cboRevestimientos_->setEditText(QStringLiteral("Seleccione un revestimiento."));
    connect(cboRevestimientos_, &QComboBox::activated, this, [this](int i) { EligeMaterial(i, true); });
    d->addWidget(cboRevestimientos_, 1, 0, 1, 3);
    QLabel* label2 = Nombra(new QLabel(QStringLiteral("Área del revestimiento")), "Label2",
                            QStringLiteral("Área del revestimiento"));
    txtAreaRevestimiento_ = Nombra(new QLineEdit(QStringLiteral("0")), "txtAreaRevestimiento",
                                   QStringLiteral("Área del revestimiento"));
    txtAreaRevestimiento_->setToolTip(
        QStringLiteral("Indique el área del revestimiento seleccionado que hay en el recinto."));
    txtAreaRevestimiento_->setFixedWidth(100);
    txtAreaRevestimiento_->setMaxLength(9);
    txtAreaRevestimiento_->setAlignment(Qt::AlignRight);
    HazNumerico(txtAreaRevestimiento_); // entering the box selects the area, to be typed over
    connect(txtAreaRevestimiento_, &QLineEdit::textChanged, this, &frmParedes::CambioArea);
    auto* fila = new QHBoxLayout;
    fila->addWidget(label2);
    fila->addSpacing(8);
    fila->addWidget(txtAreaRevestimiento_);
    fila->addWidget(new QLabel(QStringLiteral("m²")));
    fila->addStretch();
    d->addLayout(fila, 2, 0, 1, 3);
    izquierda->addWidget(datos);

    auto* banda = new QFrame;
    banda->setObjectName(QStringLiteral("lblTaparconVeltor"));
    lblTaparconVeltor_ = banda;
    auto* b = new QHBoxLayout(banda);
    b->setContentsMargins(10, 8, 10, 8);
    // The caption is a label beside the box so that it can wrap; clicking it ticks the box.
    const QString textoMarca = QStringLiteral(
        "Con la casilla activada el revestimiento podrá ser recubierto con materiales VELTOR® ");
    chkCubrirConVeltor_ = Nombra(new QCheckBox, "chkCubrirConVeltor", textoMarca);
    auto* textoCasilla = new QLabel(textoMarca);
    textoCasilla->setObjectName(QStringLiteral("lblCubrirConVeltor"));
    textoCasilla->setWordWrap(true);
    textoCasilla->setBuddy(chkCubrirConVeltor_);
    textoCasilla->installEventFilter(this);
    textoCasilla->setCursor(Qt::PointingHandCursor);
    chkCubrirConVeltor_->setToolTip(QStringLiteral("Activando esta opción permitirá que Velt"));
    connect(chkCubrirConVeltor_, &QCheckBox::toggled, this, [this](bool marcado) {
        if (superficie_ == Superficie::Techo)
            Slot().Cubrible = marcado;
    });
    b->addWidget(chkCubrirConVeltor_, 0, Qt::AlignTop);
    b->addWidget(textoCasilla, 1);
    izquierda->addWidget(banda);
    banda->setVisible(superficie_ == Superficie::Techo);

    auto* guia = new QFrame;
    guia->setObjectName(QStringLiteral("panelGuia"));
    auto* g = new QHBoxLayout(guia);
    g->setContentsMargins(10, 8, 10, 8);
    g->setSpacing(10);
    auto icono = [this](const char* nombre, const char* archivo, const QString& accesible) {
        auto* l = Nombra(new QLabel, nombre, accesible);
        l->setPixmap(CargaImagen(RutaAsset(E(), {"Imagenes", "Guia", archivo}), QSize(36, 36))
                         .scaled(36, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        l->setAlignment(Qt::AlignTop);
        return l;
    };
    imgGlobo_ = icono("imgGlobo", "Globo.png", QStringLiteral("Consejo"));
    imgAtencion_ = icono("imgAtencion", "Atencion.png", QStringLiteral("Atención"));
    imgOk_ = icono("imgOk", "Ok.png", QStringLiteral("Hecho"));
    lblAtencion_ = Nombra(new QLabel, "lblAtencion", QStringLiteral("Indicaciones"));
    lblAtencion_->setWordWrap(true);
    lblAtencion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAtencion_->setMinimumHeight(64);
    g->addWidget(imgGlobo_, 0, Qt::AlignTop);
    g->addWidget(lblAtencion_, 1);
    g->addWidget(imgAtencion_, 0, Qt::AlignTop);
    g->addWidget(imgOk_, 0, Qt::AlignTop);
    imgAtencion_->hide();
    imgOk_->hide();
    izquierda->addWidget(guia);

    auto* resto = new QHBoxLayout;
    resto->setSpacing(5);
    resto->addWidget(Nombra(new QLabel(QStringLiteral("Todavía faltan por definir")), "lblTodaviaFalta",
                            QStringLiteral("Todavía faltan por definir")));
    lblMetrosFaltan_ = Nombra(new QLabel, "lblMetrosFaltan", QStringLiteral("Superficie que falta"));
    lblMetrosFaltan_->setCursor(Qt::PointingHandCursor);
    lblMetrosFaltan_->setToolTip(
        QStringLiteral("Pinche aquí para cubrir con este revestimiento lo que falta"));
    lblMetrosFaltan_->setStyleSheet(ConColores(
        QStringLiteral("color: $naranja; font-weight: bold; text-decoration: underline; font-size: 11pt;")));
    lblMetrosFaltan_->installEventFilter(this);
    resto->addWidget(lblMetrosFaltan_);
    resto->addWidget(Nombra(new QLabel(QStringLiteral("de")), "Label1", QStringLiteral("de")));
    lblTotal_ = Nombra(new QLabel, "lblTotal", QStringLiteral("Superficie total"));
    lblTotal_->setStyleSheet(
        ConColores(QStringLiteral("font-weight: bold; font-size: 11pt; color: $azulOscuro;")));
    resto->addWidget(lblTotal_);
    resto->addWidget(new QLabel(QStringLiteral("m²")));
    resto->addStretch();
    izquierda->addLayout(resto);
    ProgressBar1_ = Nombra(new QProgressBar, "ProgressBar1", QStringLiteral("Superficie definida"));
    ProgressBar1_->setRange(0, 100);
    ProgressBar1_->setValue(0);
    izquierda->addWidget(ProgressBar1_);
    izquierda->addStretch();

    imgCasa_ = Nombra(new QLabel, "imgCasa", QStringLiteral("Dibujo del recinto"));
    imgCasa_->setPixmap(CargaImagen(RutaAsset(E(), {"Imagenes", "Casa", kCasa[s]}), QSize(440, 330))
                            .scaled(352, 264, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgCasa_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    cuerpo->addWidget(imgCasa_, 0, Qt::AlignTop);

    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(20, 0, 20, 0);
    cmdBorrar_ = Nombra(new QPushButton(QStringLiteral("Borrar este revestimiento")), "cmdBorrar",
                        QStringLiteral("Borrar este revestimiento"));
    cmdBorrar_->setToolTip(QStringLiteral("Pulse aqui para borrar el revestimiento actual."));
    cmdBorrar_->setStyleSheet(
        ConColores(QStringLiteral("QPushButton { color: $rojo; border-color: $rojo; }")));
    cmdCancelar_ =
        Nombra(new QPushButton(QStringLiteral("Cancelar")), "cmdCancelar", QStringLiteral("Cancelar"));
    cmdCancelar_->setToolTip(
        QStringLiteral("Pulse aquí si desea salir de esta ventana sin guardar los cambios"));
    cmdContinuar_ =
        Nombra(new QPushButton(QStringLiteral("Continuar")), "cmdContinuar", QStringLiteral("Continuar"));
    cmdContinuar_->setToolTip(
        QStringLiteral("Pulse aqui si ha terminado de definir o modificar un revestimiento."));
    cmdContinuar_->setEnabled(false);
    cmdContinuar_->setMinimumWidth(130);
    // Enter confirms, as "Continuar" when it is enabled, unless the focus is on another button, which
    // Enter then presses; Esc cancels. Tab goes from the area to "Continuar" before "Cancelar".
    cmdContinuar_->setDefault(true);
    connect(cmdContinuar_, &QPushButton::clicked, this, &frmParedes::Continuar);
    connect(cmdCancelar_, &QPushButton::clicked, this, &frmParedes::Cancelar);
    connect(cmdBorrar_, &QPushButton::clicked, this, &frmParedes::Borrar);
    botones->addWidget(cmdBorrar_);
    botones->addStretch();
    botones->addWidget(cmdCancelar_);
    botones->addWidget(cmdContinuar_);
    raiz->addLayout(botones);
    cmdBorrar_->setVisible(!nuevo_);
    setTabOrder(cboRevestimientos_, txtAreaRevestimiento_);
    setTabOrder(txtAreaRevestimiento_, chkCubrirConVeltor_);
    setTabOrder(chkCubrirConVeltor_, cmdContinuar_);
    setTabOrder(cmdContinuar_, cmdCancelar_);
    setTabOrder(cmdCancelar_, cmdBorrar_);
}

void frmParedes::Mensaje(const QString& texto, bool rojo) {
    lblAtencion_->setText(texto);
    lblAtencion_->setStyleSheet(ConColores(rojo ? QStringLiteral("color: $rojo; font-weight: bold;")
                                                : QStringLiteral("color: $negro;")));
}

void frmParedes::EligeMaterial(int indice, bool marcaDelMaterial) {
    if (indice < 0 || indice >= static_cast<int>(materiales_.size()))
        return;
    Mensaje(QStringLiteral("Seleccione un revestimiento de la lista."));
    imgAtencion_->hide();
    const Revestimiento& m = materiales_[static_cast<std::size_t>(indice)];
    RanuraRevestimiento& slot = Slot();
    PonMaterial(slot, m);
    if (superficie_ == Superficie::Techo)
        chkCubrirConVeltor_->setChecked(marcaDelMaterial ? m.Cubrible : slot.Cubrible);
}

void frmParedes::CambioArea() {
    EstadoPrograma& e = E();
    // Text that is not a number counts as not entered.
    const float area = NumeroDe(txtAreaRevestimiento_).value_or(0.0f);
    Slot().Superficie = area;
    const float definida = AreaDefinida(e.Recinto.Grupo(superficie_), superficie_);
    const float restante = total_ - definida;
    e.SuperficieDefinida = definida;
    e.SuperficieRestante = restante;
    lblTotal_->setText(TextoR(total_, 1));
    if (!RestanteExcedido(restante)) {
        lblMetrosFaltan_->setText(TextoRestante(restante));
        if (total_ != 0.0f)
            ProgressBar1_->setValue(std::clamp(static_cast<int>(definida * 100.0f / total_), 0, 100));
        Mensaje(QStringLiteral("Le resta una superficie de ") + TextoRestante(restante) +
                QStringLiteral(" m2 para acabar de revestir."));
        imgAtencion_->hide();
        imgOk_->hide();
        // A covering needs an area: 0 or an unfinished number cannot be stored.
        cmdContinuar_->setEnabled(area > 0.0f);
        if (RestanteCompleto(restante)) {
            e.SuperficieRestante = 0.0f;
            ProgressBar1_->setValue(100);
            Mensaje(QStringLiteral("La superficie está definida al completo."));
            imgOk_->show();
            imgAtencion_->hide();
        }
    } else {
        // What is left without the covering being edited, summed without it: adding a huge area back to
        // the remainder would lose the small figures in single precision.
        const GrupoRevestimientos& grupo = e.Recinto.Grupo(superficie_);
        float otras = 0.0f;
        for (int i = 0; i < MaxRevestimientos(superficie_); ++i)
            if (i != ranura_)
                otras += grupo[static_cast<std::size_t>(i)].Superficie;
        lblMetrosFaltan_->setText(TextoRestante(total_ - otras));
        ProgressBar1_->setValue(100);
        Mensaje(QStringLiteral("Ha superado la superficie disponible con este elemento."), true);
        imgAtencion_->show();
        imgOk_->hide();
        cmdContinuar_->setEnabled(false);
    }
}

void frmParedes::Continuar() {
    const int indice = cboRevestimientos_->findText(cboRevestimientos_->currentText());
    if (indice < 0) {
        Mensaje(QStringLiteral("No ha seleccionado ningún revestimiento de la lista."));
        imgGlobo_->show();
        lblAtencion_->show();
        imgAtencion_->show();
        imgOk_->hide();
        return;
    }
    if (Slot().Nombre != materiales_[static_cast<std::size_t>(indice)].Nombre)
        EligeMaterial(indice, true); // a name typed in full, without choosing it in the list
    cierreCaja_ = false;
    EstadoPrograma& e = E();
    e.TextoRevestimiento = TextoLinea(Slot());
    e.EditorCerrado = true;
    accept();
}

void frmParedes::Cancelar() {
    cierreCaja_ = false;
    Slot() = copia_;
    EstadoPrograma& e = E();
    e.TextoRevestimiento = Slot().Superficie != 0.0f ? TextoLinea(Slot()) : std::string();
    e.EditorCerrado = true;
    QDialog::reject();
}

void frmParedes::Borrar() {
    static const char* const kDeSuperficie[3] = {" del techo", " de las paredes", " del suelo"};
    const QString pregunta =
        QStringLiteral("Se borrará el revestimiento «%1»%2. ¿Desea continuar?")
            .arg(aQ(copia_.Nombre), QLatin1String(kDeSuperficie[static_cast<int>(superficie_)]));
    if (!ConfirmaPerdida(this, pregunta))
        return;
    cierreCaja_ = false;
    QuitaRevestimiento(E().Recinto.Grupo(superficie_), ranura_, superficie_);
    E().TextoRevestimiento.clear();
    accept();
}

void frmParedes::reject() {
    if (cierreCaja_)
        Cancelar();
    else
        QDialog::reject();
}

void frmParedes::closeEvent(QCloseEvent* evento) {
    if (cierreCaja_) {
        Cancelar();
        evento->accept();
        return;
    }
    QDialog::closeEvent(evento);
}

bool frmParedes::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto->objectName() == QStringLiteral("lblCubrirConVeltor") &&
        evento->type() == QEvent::MouseButtonPress) {
        chkCubrirConVeltor_->toggle();
        return true;
    } else if (objeto == lblMetrosFaltan_ && evento->type() == QEvent::MouseButtonPress) {
        txtAreaRevestimiento_->setText(lblMetrosFaltan_->text());
        return true;
    }
    return false;
}

} // namespace kai
