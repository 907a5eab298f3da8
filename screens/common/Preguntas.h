#pragma once

#include <QString>

class QWidget;

namespace kai {

// The questions the program asks before it does something that cannot be undone.

// Unsaved changes about to be lost («Nuevo», «Abrir…», «Salir», closing the window): save them first,
// drop them, or stay where the user was. Escape and the close box cancel.
enum class RespuestaCambios { Guardar, Descartar, Cancelar };
RespuestaCambios PreguntaGuardarCambios(QWidget* padre, const QString& nombreProyecto);

} // namespace kai
