#pragma once

#include "Editores.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace kai {

class Marco;

// The floor-or-seats choice of the room types that include their seats: the seats are defined first,
// then the rest of the floor.
class frmSuelo : public QDialog {
    Q_OBJECT

public:
    explicit frmSuelo(Marco& marco);

    EleccionSuelo Eleccion() const { return eleccion_; }

private:
    EleccionSuelo eleccion_ = EleccionSuelo::Ninguna;
    QLabel* lblSuelo_ = nullptr;
    QPushButton* cmdButacas_ = nullptr;
    QPushButton* cmdParedes_ = nullptr;
    QPushButton* cmdCancelar_ = nullptr;
};

} // namespace kai
