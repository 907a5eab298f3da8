#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

class QWidget;

namespace kai {

// How the page window prints a sheet: the owner of the dialog, the sheet, and the document's name as
// the print queue shows it; false when the printer could not be started. Tests hand the page window a
// recording function instead.
using FuncionImpresion =
    std::function<bool(QWidget* propietario, const QPixmap& hoja, const QString& documento)>;

// The system's print dialog, then the whole sheet fitted and centred on one page, laid the way the sheet
// is. Nothing is printed when the user cancels the dialog (which is no failure).
bool ImprimeHoja(QWidget* propietario, const QPixmap& hoja, const QString& documento);

} // namespace kai
