#include "Editores.h"

#include "frmButacas.h"
#include "frmParedes.h"
#include "frmSuelo.h"
#include "screens/common/Marco.h"

namespace kai {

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
