#pragma once

#include <QString>

class QFileDialog;

namespace kai {

// The folder a file dialog opens in: the user's documents folder, or the home folder where the desktop
// has none (a dialog given a folder that does not exist would open in the current one, the program's).
QString CarpetaDocumentosUsuario();

// Qt's own file dialog the way the rest of the program speaks: the dates of its detail view written the
// Spanish way (Qt writes them in the machine's locale, English on a system without one). Its texts come
// from the translations the program loads at start-up.
void DialogoArchivoEnEspanol(QFileDialog& dialogo);

} // namespace kai
