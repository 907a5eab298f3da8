#include "Editores.h"

#include "frmButacas.h"
#include "frmParedes.h"
#include "frmSuelo.h"
#include "screens/common/Marco.h"
#include "screens/common/Paleta.h"

namespace kai {

QString EstiloCamposEditor() {
    return ConColores(QStringLiteral(
        "QLineEdit { background: $blanco; border: 1px solid $bordeCampo; border-radius: 3px; padding: 3px "
        "5px; }"
        // The line under the pointer in an open list keeps its text readable.
        "QComboBox { background: $blanco; border: 1px solid $bordeCampo; border-radius: 3px; padding: 3px "
        "6px;"
        " selection-background-color: $azulMedio; selection-color: $blanco; }"
        "QPushButton { background: $blanco; border: 1px solid $azulMedio; border-radius: 4px; padding: 6px "
        "14px;"
        " color: $azulOscuro; }"
        "QPushButton:disabled { color: $desactivadoTexto; border-color: $desactivadoBorde;"
        " background: $desactivadoFondo; }"
        "QPushButton#cmdContinuar { background: $azulMedio; color: $blanco; font-weight: bold; border: none; "
        "}"
        "QPushButton#cmdContinuar:disabled { background: $desactivadoBorde; color: $desactivadoFondo; }"));
}

bool AbreEditorRevestimiento(Marco& marco, Superficie superficie, std::optional<int> ranura) {
    frmParedes editor(marco, superficie, ranura);
    if (!editor.Error().isEmpty()) {
        marco.Mensaje(editor.Error(), editor.Error() == QStringLiteral("No ha definido las dimensiones.")
                                          ? QStringLiteral("¡Atención!")
                                          : QString());
        return false;
    }
    editor.exec();
    return true;
}

bool AbreEditorButacas(Marco& marco) {
    frmButacas editor(marco);
    if (!editor.Error().isEmpty()) {
        marco.Mensaje(editor.Error());
        return false;
    }
    editor.exec();
    return true;
}

EleccionSuelo EligeRevestimientoSuelo(Marco& marco) {
    frmSuelo eleccion(marco);
    eleccion.exec();
    return eleccion.Eleccion();
}

} // namespace kai
