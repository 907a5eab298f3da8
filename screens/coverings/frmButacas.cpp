#include "frmButacas.h"

#include "Editores.h"

#include "screens/common/Paleta.h"

#include "ListaRevestimientos.h"
#include "model/EstadoPrograma.h"
#include "model/FormatoNumeros.h"
#include "model/LeerArchivos.h"
#include "screens/common/Marco.h"
#include "screens/common/Utilidades.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kai {

namespace {

template <typename W> W* Nombra(W* w, const QString& nombre, const QString& accesible) {
    w->setObjectName(nombre);
    w->setAccessibleName(accesible);
    return w;
}

// A box holds a usable value: a number above 0.
bool Positivo(const QLineEdit* caja) {
    const std::optional<float> v = NumeroDe(caja);
    return v && *v > 0.0f;
}

// Rows and columns: a number that rounds to at least one.
bool Entero(const QLineEdit* caja) {
    const std::optional<float> v = NumeroDe(caja);
    return v && RedondeaPar(*v) >= 1.0f;
}

} // namespace

frmButacas::frmButacas(Marco& marco) : QDialog(marco.Propietario()), marco_(marco) {
    const ListaDatos<Revestimiento> lista = CargaMateriales(E().RutaPrograma, ArchivoDatos::Butacas);
    if (!lista.Correcta()) {
        error_ = aQ(lista.error);
        return;
    }
    materiales_ = lista.registros;
    Construye();

    materialElegido_ = false;
    const Recinto& r = E().Recinto;
    if (r.NumeroButacas != 0) {
        txtLargo_->setText(TextoG(r.LargoButaca));
        txtAncho_->setText(TextoG(r.AnchoButaca));
        txtPasillo_->setText(TextoG(r.Pasillo));
        txtFilas_->setText(TextoG(r.Filas));
        txtColumnas_->setText(TextoG(r.Columnas));
        const int indice = cboMateriales_->findText(aQ(r.MaterialButacas));
        cboMateriales_->setCurrentIndex(indice);
        CambioMaterial();
        const int d = r.Disposicion >= 1 && r.Disposicion <= 3 ? r.Disposicion : 1;
        opt_.at(static_cast<std::size_t>(d - 1))->setChecked(true);
    }
    txtLargo_->setFocus();
    txtLargo_->selectAll(); // what is typed replaces the value shown
}

EstadoPrograma& frmButacas::E() {
    return marco_.Estado();
}

void frmButacas::Construye() {
    setObjectName(QStringLiteral("frmButacas"));
    setModal(true);
    setFixedSize(895, 644);
    setWindowTitle(QStringLiteral("Número de butacas en el recinto"));
    setFont(QFont(FamiliaInterfaz(), 9));
    setStyleSheet(ConColores(
        QStringLiteral(
            "QDialog#frmButacas { background: $blanco; }"
            "QLabel[cabecera=\"true\"] { background: $azulOscuro; color: $blanco; font-weight: bold; "
            "padding-left: "
            "8px; }"
            "QFrame[panel=\"true\"] { background: $panel; border: 1px solid $bordePanel; border-radius: 4px; "
            "}"
            "QLabel[pendiente=\"true\"] { color: $rojo; font-weight: bold; }"
            "QLabel[eco=\"true\"] { color: $azulOscuro; font-weight: bold; background: $blanco; border: 1px "
            "solid "
            "$bordePanel;"
            " border-radius: 3px; }"
            " border-radius: 3px; }") +
        EstiloCamposEditor()));

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(16, 14, 16, 14);
    raiz->setSpacing(10);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->setSpacing(16);
    raiz->addLayout(cuerpo);
    auto* izquierda = new QVBoxLayout;
    izquierda->setSpacing(0);
    cuerpo->addLayout(izquierda, 1);

    auto cabecera = [](const QString& texto) {
        auto* l = new QLabel(texto);
        l->setProperty("cabecera", true);
        l->setMinimumHeight(24);
        return l;
    };
    auto panel = [] {
        auto* f = new QFrame;
        f->setProperty("panel", true);
        return f;
    };
    auto indicador = [this](int i) {
        auto* caja = new QWidget;
        auto* l = new QHBoxLayout(caja);
        l->setContentsMargins(0, 0, 0, 0);
        const auto k = static_cast<std::size_t>(i);
        lblPendiente_[k] =
            Nombra(new QLabel(QStringLiteral("Pendiente")),
                   QStringLiteral("lblPendiente") + QString::number(i), QStringLiteral("Pendiente"));
        lblPendiente_[k]->setProperty("pendiente", true);
        imgOk_[k] = Nombra(new QLabel, QStringLiteral("imgOk") + QString::number(i), QStringLiteral("Hecho"));
        imgOk_[k]->setPixmap(CargaImagen(RutaAsset(E(), {"Imagenes", "Guia", "Ok.png"}), QSize(22, 22))
                                 .scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        imgOk_[k]->hide();
        caja->setFixedWidth(76);
        l->addWidget(lblPendiente_[k]);
        l->addWidget(imgOk_[k]);
        l->addStretch();
        return caja;
    };
    auto caja = [this](const char* nombre, const QString& accesible) {
        auto* e = Nombra(new QLineEdit(QStringLiteral("0")), QLatin1String(nombre), accesible);
        e->setFixedWidth(80);
        e->setMaxLength(7);
        e->setAlignment(Qt::AlignRight);
        HazNumerico(e); // entering a box selects its value, to be typed over
        return e;
    };

    // Sizes of one seat and the aisle
    izquierda->addWidget(cabecera(QStringLiteral("Medidas de las butacas")));
    QFrame* medidas = panel();
    auto* m = new QGridLayout(medidas);
    m->setContentsMargins(12, 10, 12, 10);
    m->setVerticalSpacing(6);
    txtLargo_ = caja("txtLargo", QStringLiteral("Largo de la butaca"));
    txtAncho_ = caja("txtAncho", QStringLiteral("Ancho de la butaca"));
    txtPasillo_ = caja("txtPasillo", QStringLiteral("Pasillo entre filas"));
    const std::array<std::pair<QString, QLineEdit*>, 3> filasMedidas{
        {{QStringLiteral("Largo:"), txtLargo_},
         {QStringLiteral("Ancho:"), txtAncho_},
         {QStringLiteral("Pasillo:"), txtPasillo_}}};
    for (int i = 0; i < 3; ++i) {
        m->addWidget(Nombra(new QLabel(filasMedidas[static_cast<std::size_t>(i)].first),
                            QStringLiteral("lblInfor"), filasMedidas[static_cast<std::size_t>(i)].first),
                     i, 0);
        m->addWidget(filasMedidas[static_cast<std::size_t>(i)].second, i, 1);
        m->addWidget(Nombra(new QLabel(QStringLiteral("centímetros")), QStringLiteral("lblcm"),
                            QStringLiteral("centímetros")),
                     i, 2);
    }
    m->addWidget(indicador(0), 0, 3, 3, 1, Qt::AlignVCenter);
    m->setColumnStretch(2, 1);
    izquierda->addWidget(medidas);
    izquierda->addSpacing(10);

    // Rows and columns
    izquierda->addWidget(cabecera(QStringLiteral("Filas y columnas de butacas")));
    QFrame* bloque = panel();
    auto* b = new QGridLayout(bloque);
    b->setContentsMargins(12, 10, 12, 10);
    b->setVerticalSpacing(6);
    txtFilas_ = caja("txtFilas", QStringLiteral("Filas"));
    txtColumnas_ = caja("txtColumnas", QStringLiteral("Columnas"));
    b->addWidget(
        Nombra(new QLabel(QStringLiteral("Filas:")), QStringLiteral("lblInfor"), QStringLiteral("Filas:")), 0,
        0);
    b->addWidget(txtFilas_, 0, 1);
    b->addWidget(Nombra(new QLabel(QStringLiteral("Columnas:")), QStringLiteral("lblInfor"),
                        QStringLiteral("Columnas:")),
                 1, 0);
    b->addWidget(txtColumnas_, 1, 1);
    b->addWidget(indicador(1), 0, 3, 2, 1, Qt::AlignVCenter);
    b->setColumnStretch(2, 1);
    izquierda->addWidget(bloque);
    izquierda->addSpacing(10);

    // Material
    izquierda->addWidget(cabecera(QStringLiteral("Material de las butacas")));
    QFrame* material = panel();
    auto* mt = new QHBoxLayout(material);
    mt->setContentsMargins(12, 10, 12, 10);
    cboMateriales_ =
        Nombra(new QComboBox, QStringLiteral("cboMateriales"), QStringLiteral("Materiales de butacas"));
    cboMateriales_->setEditable(true);
    cboMateriales_->setInsertPolicy(QComboBox::NoInsert);
    cboMateriales_->setToolTip(QStringLiteral("Materiales de butacas"));
    for (const Revestimiento& r : materiales_)
        cboMateriales_->addItem(aQ(r.Nombre));
    cboMateriales_->setCurrentIndex(-1);
    cboMateriales_->setEditText(QString());
    cboMateriales_->lineEdit()->setPlaceholderText(QStringLiteral("Seleccione el material de las butacas"));
    connect(cboMateriales_, &QComboBox::activated, this, [this] {
        materialElegido_ = true;
        CambioMaterial();
    });
    connect(cboMateriales_, &QComboBox::editTextChanged, this, &frmButacas::CambioMaterial);
    mt->addWidget(cboMateriales_, 1);
    mt->addWidget(indicador(2));
    izquierda->addWidget(material);
    izquierda->addStretch();

    // The seat picture with the three sizes written on it
    auto* foto = new QWidget;
    foto->setObjectName(QStringLiteral("Picture1"));
    foto->setFixedSize(420, 300);
    auto* imagen = new QLabel(foto);
    imagen->setPixmap(CargaImagen(RutaAsset(E(), {"Imagenes", "Casa", "Butaca.jpg"}), QSize(420, 300)));
    imagen->setGeometry(0, 0, 420, 300);
    auto eco = [foto](const char* nombre, QRect donde) {
        auto* l = Nombra(new QLabel(QStringLiteral("-"), foto), QLatin1String(nombre), QLatin1String(nombre));
        l->setProperty("eco", true);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(donde);
        return l;
    };
    lblLargo_ = eco("lblLargo", QRect(46, 274, 70, 20));
    lblPasillo_ = eco("lblPasillo", QRect(126, 274, 70, 20));
    lblAncho_ = eco("lblAncho", QRect(318, 72, 70, 20));
    cuerpo->addWidget(foto, 0, Qt::AlignTop);

    // Layout of the block in the room
    raiz->addWidget(cabecera(QStringLiteral("Disposición de las butacas en el recinto")));
    auto* disposiciones = new QHBoxLayout;
    disposiciones->setSpacing(12);
    auto* grupo = new QButtonGroup(this);
    const char* imagenes[3] = {"ButacasCentradas.jpg", "ButacasPared.jpg", "ButacasEsquina.jpg"};
    const char* nombresImg[3] = {"imgCentradas", "imgDetras", "imgEsquina"};
    const char* nombresOpt[3] = {"optCentrada", "optDetras", "optEsquina"};
    const QString textos[3] = {QStringLiteral("Butacas centradas en medio del recinto."),
                               QStringLiteral("Butacas centradas contra una pared."),
                               QStringLiteral("Butacas alineadas contra una esquina.")};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* columna = new QVBoxLayout;
        img_[k] = Nombra(new QLabel, QLatin1String(nombresImg[i]), textos[i]);
        img_[k]->setPixmap(CargaImagen(RutaAsset(E(), {"Imagenes", "Casa", imagenes[i]}), QSize(180, 140)));
        img_[k]->setCursor(Qt::PointingHandCursor);
        img_[k]->installEventFilter(this);
        opt_[k] = Nombra(new QRadioButton(textos[i]), QLatin1String(nombresOpt[i]), textos[i]);
        grupo->addButton(opt_[k], i + 1);
        columna->addWidget(img_[k], 0, Qt::AlignHCenter);
        columna->addWidget(opt_[k], 0, Qt::AlignHCenter);
        disposiciones->addLayout(columna, 1);
    }
    opt_[0]->setChecked(true);
    raiz->addLayout(disposiciones);
    raiz->addStretch();

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    auto* cancelar = Nombra(new QPushButton(QStringLiteral("Cancelar")), QStringLiteral("Command1"),
                            QStringLiteral("Cancelar"));
    auto* continuar = Nombra(new QPushButton(QStringLiteral("Continuar")), QStringLiteral("cmdContinuar"),
                             QStringLiteral("Continuar"));
    continuar->setToolTip(QStringLiteral(" Pulse aquí para continuar."));
    continuar->setMinimumWidth(130);
    // Enter confirms, as "Continuar", unless the focus is on "Cancelar", which Enter then presses; Esc
    // cancels. From the last choice, Tab reaches "Continuar" before "Cancelar".
    continuar->setDefault(true);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(continuar, &QPushButton::clicked, this, &frmButacas::Continuar);
    botones->addWidget(cancelar);
    botones->addWidget(continuar);
    raiz->addLayout(botones);
    setTabOrder(opt_[2], continuar);
    setTabOrder(continuar, cancelar);

    for (QLineEdit* e : {txtLargo_, txtAncho_, txtPasillo_})
        connect(e, &QLineEdit::textChanged, this, &frmButacas::CambioMedidas);
    for (QLineEdit* e : {txtFilas_, txtColumnas_})
        connect(e, &QLineEdit::textChanged, this, &frmButacas::CambioFilas);
}

void frmButacas::Indicador(int i, bool hecho) {
    const auto k = static_cast<std::size_t>(i);
    lblPendiente_[k]->setVisible(!hecho);
    imgOk_[k]->setVisible(hecho);
}

void frmButacas::CambioMedidas() {
    lblLargo_->setText(txtLargo_->text());
    lblAncho_->setText(txtAncho_->text());
    lblPasillo_->setText(txtPasillo_->text());
    Indicador(0, Positivo(txtLargo_) && Positivo(txtAncho_) && Positivo(txtPasillo_));
}

void frmButacas::CambioFilas() {
    Indicador(1, Entero(txtFilas_) && Entero(txtColumnas_));
}

void frmButacas::CambioMaterial() {
    Indicador(2, cboMateriales_->findText(cboMateriales_->currentText()) >= 0);
}

void frmButacas::Continuar() {
    for (const QLabel* pendiente : lblPendiente_)
        if (!pendiente->isHidden())
            return;
    const int indice = cboMateriales_->findText(cboMateriales_->currentText());
    if (indice < 0)
        return;
    const float a = NumeroDe(txtLargo_).value_or(0.0f);
    const float b = NumeroDe(txtAncho_).value_or(0.0f);
    const float p = NumeroDe(txtPasillo_).value_or(0.0f);
    const float F = RedondeaPar(NumeroDe(txtFilas_).value_or(0.0f));
    const float C = RedondeaPar(NumeroDe(txtColumnas_).value_or(0.0f));
    const std::optional<std::int16_t> numero = NumeroButacasDe(F, C);
    if (!numero) {
        marco_.Mensaje(
            QStringLiteral("¡Atención! El número de butacas (filas por columnas) no puede ser mayor que "
                           "32767; por favor, revise los datos que ha introducido en el programa."),
            QStringLiteral("Demasiadas butacas"));
        return;
    }
    const auto disposicion = opt_[0]->isChecked()   ? DisposicionButacas::Centrada
                             : opt_[1]->isChecked() ? DisposicionButacas::ContraPared
                                                    : DisposicionButacas::Esquina;
    const BloqueButacas bloque = CalculaBloque(a, b, p, F, C, disposicion);

    EstadoPrograma& e = E();
    Recinto& r = e.Recinto;
    GrupoRevestimientos& suelo = r.Suelo;
    // The floor left for the seats: the whole floor but the other floor coverings, so that the floor is
    // never covered beyond its area. A covering that sits in slot 0 before any seats were defined moves
    // to the first free slot after it.
    float otras = 0.0f;
    for (int i = 1; i < kRanurasPorSuperficie; ++i)
        otras += suelo[static_cast<std::size_t>(i)].Superficie;
    const bool muevePrimera = !r.HayButacas && !suelo[0].Libre();
    if (muevePrimera)
        otras += suelo[0].Superficie;
    const double disponible = static_cast<double>(r.Largo) * r.Ancho - otras;
    if (!std::isfinite(bloque.areaM2) || LeeDecimal(FormatoR(bloque.areaM2, 1)).value_or(0.0f) >
                                             LeeDecimal(FormatoR(disponible, 1)).value_or(0.0f)) {
        marco_.Mensaje(
            QStringLiteral("¡Atención! La superficie de las butacas es mayor que la del suelo del recinto; "
                           "por favor, revise los datos que ha introducido en el programa."),
            QStringLiteral("Ha superado la superficie disponible"));
        return;
    }
    int libre = 0;
    if (muevePrimera) {
        for (int i = 1; i < kRanurasPorSuperficie && libre == 0; ++i)
            if (suelo[static_cast<std::size_t>(i)].Libre())
                libre = i;
        if (libre == 0) {
            marco_.Mensaje(
                QStringLiteral("No caben más revestimientos en el suelo. Borre uno de los que ya ha "
                               "definido antes de definir las butacas."));
            return;
        }
        suelo[static_cast<std::size_t>(libre)] = suelo[0];
    }

    const Revestimiento& m = materiales_[static_cast<std::size_t>(indice)];
    r.MaterialButacas = m.Nombre;
    r.NumeroButacas = *numero;
    r.AnchoButaca = b;
    r.Pasillo = p;
    r.LargoButaca = a;
    r.Filas = F;
    r.Columnas = C;
    r.Disposicion = static_cast<std::int16_t>(disposicion);
    RanuraRevestimiento& slot = suelo[0];
    PonMaterial(slot, m);
    slot.Superficie = static_cast<float>(bloque.areaM2);
    r.HayButacas = true;
    e.SuperficieEditada = static_cast<std::int16_t>(Superficie::Suelo);
    e.TextoRevestimiento = TextoLinea(slot);
    e.EditorCerrado = true;
    accept();
}

bool frmButacas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress) {
        for (std::size_t k = 0; k < 3; ++k)
            if (objeto == img_[k]) {
                opt_[k]->setChecked(true);
                opt_[k]->setFocus();
                return true;
            }
    }
    return false;
}

} // namespace kai
