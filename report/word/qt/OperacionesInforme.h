#pragma once

#include "report/word/InformeWord.h"
#include "report/word/qt/ProgramasExternos.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QWidget;

namespace kai {

// The desktop seen from Qt: QDesktopServices opens the document with the user's default application
// (on every platform). Printing goes through LibreOffice without a window and with a profile of its own,
// on the default printer: it checks first that LibreOffice and the printing system (CUPS) are installed
// and that there is a default printer, and afterwards that a print job was really sent (a LibreOffice
// built without printing support ends without printing). The helper programs run under EsperaProgramas:
// the window stays live, a busy window offers to cancel, and a program stuck past the limit is ended.
class AccionesEscritorioQt : public AccionesDocumento {
public:
    // The default printer's name, empty when there is none. By default the printing system's own answer
    // (QPrinterInfo, through CUPS): never the text of lpstat, which speaks the user's language.
    using ImpresoraPredeterminada = std::function<QString()>;

    explicit AccionesEscritorioQt(std::chrono::milliseconds limite = kLimiteProgramas,
                                  ImpresoraPredeterminada impresora = nullptr);

    std::string Muestra(const std::string& ruta) override;
    std::string Imprime(const std::string& ruta) override;
    // LibreOffice under EsperaProgramas: the window stays live, with a busy window that can cancel.
    std::string ConviertePdf(const std::string& docx, const std::string& pdf) override;

private:
    std::chrono::milliseconds limite_;
    ImpresoraPredeterminada impresora_;
};

// The folder where printing writes its copy of the report: "Informes" beside the program when it can be
// written there, otherwise "Informes" in the user's data folder (QStandardPaths::AppDataLocation).
QString CarpetaInformes(const QString& rutaPrograma);

// The save dialog: takes the owner, the folder and the file name it proposes, and returns the chosen full
// path, or an empty text when the user cancels. The default one is a QFileDialog titled "Guardar como...",
// filters "Documento de Word (*.docx)" and "PDF (*.pdf)", the suffix of the filter chosen ("docx" at
// first), that asks before replacing a file.
using DialogoGuardar = std::function<QString(QWidget* dueno, const QString& carpeta, const QString& nombre)>;
QString DialogoGuardarEstandar(QWidget* dueno, const QString& carpeta, const QString& nombre);

// What an operation ended in, for the report screen to tell the user.
struct ResultadoOperacion {
    enum class Estado { Hecho, Cancelado, Fallido };
    Estado estado = Estado::Cancelado;
    QString ruta;    // the document written (empty when cancelled or when nothing was written)
    QString mensaje; // Fallido: why (Spanish); Hecho: a warning to show, or empty
};

// The print and save operations of the report screen (the buttons "Imprimir" and "Guardar"). They take
// the texts of the report and leave the user's clipboard alone.
class OperacionesInforme {
public:
    // `rutaPrograma`: the program folder (EstadoPrograma::RutaPrograma). `acciones` and `dialogo` may be
    // replaced by tests; by default they are the desktop's and the standard save dialog.
    explicit OperacionesInforme(QString rutaPrograma, std::shared_ptr<AccionesDocumento> acciones = nullptr,
                                DialogoGuardar dialogo = nullptr);

    // Writes <Informes>/Informe_Veltor(r)_KAI HR.docx and prints it on the default printer.
    ResultadoOperacion Imprime(const DatosInformeWord& datos);
    // Asks for a file name (cancelling changes nothing), writes the report there (a PDF through LibreOffice
    // when the name ends in ".pdf") and opens it with the desktop's application for it. The dialog starts in
    // the folder of the last save, or the user's documents (CarpetaDocumentosUsuario).
    ResultadoOperacion Guarda(QWidget* dueno, const DatosInformeWord& datos);

private:
    QString rutaPrograma_;
    std::shared_ptr<AccionesDocumento> acciones_;
    DialogoGuardar dialogo_;
    QString ultimaCarpeta_;
};

} // namespace kai
