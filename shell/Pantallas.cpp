#include "Pantallas.h"

#include "MDIFORM1.h"
#include "catalogue/frmIndiceCatalogo.h"
#include "screens/report/frmInformedeResultados.h"
#include "screens/room/frmCalculoAvanzado.h"
#include "screens/solutions/frmSolucionesProyecto.h"

namespace kai {

void RegistraPantallas(MDIFORM1& marco) {
    marco.RegistraEtapa(Etapa::Introduccion, CreaIntroduccion);
    marco.RegistraEtapa(Etapa::Seleccion, CreaSeleccion);
    marco.RegistraEtapa(Etapa::Informe, CreaInforme);
    marco.RegistraCatalogo(AbreCatalogo);
}

} // namespace kai
