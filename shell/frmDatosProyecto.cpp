#include "frmDatosProyecto.h"

#include "screens/common/Utilidades.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kai {

namespace {

struct CampoDatos {
    const char* nombre;
    const char* etiqueta;
    const char* ejemplo;
    std::string DatosProyecto::*miembro;
};

const CampoDatos kCampos[6] = {
    {"txtProyecto", "&Proyecto:", "Proyecto u obra, p. ej. Colegio Los Pinos, ampliación",
     &DatosProyecto::Proyecto},
    {"txtRecinto", "&Recinto:", "p. ej. Aula 2.3", &DatosProyecto::Recinto},
    {"txtEmplazamiento", "&Emplazamiento:", "Dirección y localidad", &DatosProyecto::Emplazamiento},
    {"txtPromotor", "Pro&motor:", "Cliente o promotor", &DatosProyecto::Promotor},
    {"txtAutor", "&Autor:", "Técnico que firma el informe", &DatosProyecto::Autor},
    {"txtFecha", "&Fecha:", "AAAA-MM-DD", &DatosProyecto::Fecha},
};

} // namespace

frmDatosProyecto::frmDatosProyecto(const DatosProyecto& datos, bool antesDeGuardar, QWidget* padre)
    : QDialog(padre) {
    setObjectName(QStringLiteral("frmDatosProyecto"));
    setWindowTitle(QStringLiteral("Datos del proyecto"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    auto* explicacion = new QLabel(
        antesDeGuardar
            ? QStringLiteral("Antes de guardar el proyecto por primera vez, identifíquelo. Estos datos "
                             "aparecen en la primera página y en la cabecera del informe, y dan nombre "
                             "al archivo.")
            : QStringLiteral("Estos datos aparecen en la primera página y en la cabecera del informe, y "
                             "dan nombre al archivo del proyecto."));
    explicacion->setObjectName(QStringLiteral("lblExplicacion"));
    explicacion->setWordWrap(true);
    raiz->addWidget(explicacion);
    auto* formulario = new QFormLayout;
    formulario->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    for (std::size_t i = 0; i < cajas_.size(); ++i) {
        const CampoDatos& c = kCampos[i];
        auto* caja = new QLineEdit(aQ(datos.*c.miembro));
        caja->setObjectName(QLatin1String(c.nombre));
        caja->setPlaceholderText(QString::fromUtf8(c.ejemplo));
        caja->setMaxLength(200);
        caja->setMinimumWidth(360);
        auto* etiqueta = new QLabel(QString::fromUtf8(c.etiqueta));
        etiqueta->setBuddy(caja);
        caja->setAccessibleName(etiqueta->text().remove(QLatin1Char('&')).chopped(1));
        formulario->addRow(etiqueta, caja);
        cajas_.at(i) = caja;
    }
    if (datos.Fecha.empty())
        cajas_.back()->setText(QDate::currentDate().toString(Qt::ISODate));
    raiz->addLayout(formulario);
    auto* botones = new QDialogButtonBox;
    botones
        ->addButton(antesDeGuardar ? QStringLiteral("Continuar") : QStringLiteral("Aceptar"),
                    QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("cmdAceptar"));
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cmdCancelar"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    raiz->addWidget(botones);
    cajas_.front()->setFocus();
}

DatosProyecto frmDatosProyecto::Datos() const {
    DatosProyecto d;
    for (std::size_t i = 0; i < cajas_.size(); ++i)
        d.*kCampos[i].miembro = deQ(cajas_.at(i)->text().trimmed());
    return d;
}

} // namespace kai
