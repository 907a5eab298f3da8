#pragma once

#include <QDialog>

namespace kai {

// The welcome screen, shown once per start over the room screen: a modal window owned by the main
// window. Its button or its close box closes it; nothing else changes.
class frmBienvenido : public QDialog {
    Q_OBJECT
public:
    frmBienvenido(const QString& carpetaImagenes, QWidget* propietario);
};

// Tooltip of the good-practice badge.
QString TextoSelloBuenasPracticas();

} // namespace kai
