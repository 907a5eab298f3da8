#include "Preguntas.h"

#include "Marco.h"

#include <QMessageBox>
#include <QPushButton>

namespace kai {

bool ConfirmaPerdida(QWidget* padre, const QString& pregunta) {
    QMessageBox caja(QMessageBox::Question, kTituloMensajes, pregunta, QMessageBox::NoButton, padre);
    caja.setObjectName(QStringLiteral("ConfirmaPerdida"));
    QPushButton* si = caja.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
    QPushButton* no = caja.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    si->setObjectName(QStringLiteral("cmdSi"));
    no->setObjectName(QStringLiteral("cmdNo"));
    caja.setDefaultButton(no);
    caja.setEscapeButton(no);
    caja.exec();
    return caja.clickedButton() == si;
}

RespuestaCambios PreguntaGuardarCambios(QWidget* padre, const QString& nombreProyecto) {
    QMessageBox caja(QMessageBox::Warning, QStringLiteral("Cambios sin guardar"),
                     QStringLiteral("El proyecto «%1» tiene cambios sin guardar.").arg(nombreProyecto),
                     QMessageBox::NoButton, padre);
    caja.setObjectName(QStringLiteral("PreguntaGuardarCambios"));
    caja.setInformativeText(
        QStringLiteral("¿Desea guardarlos antes de continuar? Si no los guarda, se perderán."));
    QPushButton* guardar = caja.addButton(QStringLiteral("&Guardar"), QMessageBox::AcceptRole);
    guardar->setObjectName(QStringLiteral("cmdGuardar"));
    QPushButton* descartar = caja.addButton(QStringLiteral("&No guardar"), QMessageBox::DestructiveRole);
    descartar->setObjectName(QStringLiteral("cmdDescartar"));
    QPushButton* cancelar = caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("cmdCancelar"));
    caja.setDefaultButton(guardar);
    caja.setEscapeButton(cancelar);
    caja.exec();
    if (caja.clickedButton() == guardar)
        return RespuestaCambios::Guardar;
    if (caja.clickedButton() == descartar)
        return RespuestaCambios::Descartar;
    return RespuestaCambios::Cancelar;
}

} // namespace kai
