#pragma once

#include <QString>

class QWidget;

namespace kai {

// Asks before the user's work is thrown away. The question says what would be lost; the answers are
// "Sí" and "No", and "No" (also Esc and the close box) is the default, so that a hasty Enter keeps the
// work. True when the user answers "Sí".
bool ConfirmaPerdida(QWidget* padre, const QString& pregunta);

// Unsaved changes about to be lost («Nuevo», «Abrir…», «Salir», closing the window): save them first,
// drop them, or stay where the user was. Escape and the close box cancel.
enum class RespuestaCambios { Guardar, Descartar, Cancelar };
RespuestaCambios PreguntaGuardarCambios(QWidget* padre, const QString& nombreProyecto);

} // namespace kai
