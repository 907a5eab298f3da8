#pragma once

#include "model/Proyecto.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace kai {

// «Datos del proyecto»: who and what the project is for, as the report's first page and header name it.
// Every field is optional; an empty date is proposed as today's.
class frmDatosProyecto : public QDialog {
    Q_OBJECT
public:
    // antesDeGuardar: the dialog opens as the first save's step, and says so.
    frmDatosProyecto(const DatosProyecto& datos, bool antesDeGuardar, QWidget* padre = nullptr);

    DatosProyecto Datos() const;

private:
    std::array<QLineEdit*, 6> cajas_{};
};

} // namespace kai
