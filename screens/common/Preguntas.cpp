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

} // namespace kai
