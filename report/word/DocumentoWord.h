#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kai {

// A page added at the end of a document: a heading, a table whose first row is its header, a picture (none
// when rutaImagen is empty) and a note in small print.
struct PaginaAnexo {
    std::string titulo;
    std::vector<std::vector<std::string>> tabla;
    std::string rutaImagen;
    std::string nota;
};

// A word-processor document (.docx) filled at its numbered bookmarks: what the report asks of the word
// processor. Bookmark N is the N-th member of the document's bookmark collection, which lists the
// bookmarks of the document's body by name in alphabetical order, leaving out hidden ones (names that
// begin with "_"). The report's templates name them "Marcador001", "Marcador002"..., so that number and
// name agree wherever the bookmark stands on the page.
//
// Calling order: Abre; any number of EscribeEnMarcador, SeleccionaMarcador and InsertaImagen; Guarda;
// Cierra. Each operation returns false on failure and leaves a Spanish message in Error(); a failed write
// changes nothing in the document.
class DocumentoWord {
public:
    DocumentoWord();
    ~DocumentoWord();
    DocumentoWord(const DocumentoWord&) = delete;
    DocumentoWord& operator=(const DocumentoWord&) = delete;

    // Opens the document at `ruta` (a copy of a template: every change is written back to this file).
    bool Abre(const std::string& ruta);
    bool Abierto() const;
    const std::string& Ruta() const;

    // The bookmark collection: its size and its names, member 1 first.
    int NumeroMarcadores() const;
    std::vector<std::string> NombresMarcadores() const;

    // Replaces the contents of bookmark `n` by `texto` (UTF-8; a line break "\n" becomes a line break of
    // the paragraph, a tab a tab). The bookmark stays around the new text, so it keeps its number and a
    // second write replaces the first. The text takes the formatting of what the bookmark held, or of the
    // paragraph when it held nothing.
    bool EscribeEnMarcador(int n, std::string_view texto);
    // Only checks that bookmark `n` exists: selecting changes nothing in the document.
    bool SeleccionaMarcador(int n);
    // Puts the picture file `rutaImagen` (PNG, JPEG or GIF) in place of the contents of bookmark `n`, at its
    // own size (96 pixels an inch), made smaller to fit the page when it is larger.
    bool InsertaImagen(int n, const std::string& rutaImagen);
    // Adds `pagina` after everything else, on a page of its own. The bookmark collection does not change.
    bool AnadePaginaAnexo(const PaginaAnexo& pagina);

    // Replaces, in the page headers, every text run that reads exactly `marca` by `texto` (UTF-8). Headers
    // are outside the bookmark collection, so a template marks their variable text with a placeholder.
    // Returns whether some header held the placeholder.
    bool SustituyeEnCabeceras(std::string_view marca, std::string_view texto);

    // What bookmark `n` holds: its text, and whether it holds a picture. Nothing when there is no such
    // bookmark or it spans more than one paragraph.
    std::optional<std::string> TextoDeMarcador(int n) const;
    bool MarcadorConImagen(int n) const;

    // Writes every change to the file the document was opened from.
    bool Guarda();
    // Forgets the document (unsaved changes are lost).
    void Cierra();

    const std::string& Error() const;
    // The system's error number (errno) behind the last failed Guarda, 0 when it was not the system's.
    int ErrorSistema() const;

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

// The text as the document can hold it: invalid UTF-8 sequences become U+FFFD, carriage returns and the
// control characters that XML does not allow are dropped ("\n" and "\t" stay).
std::string TextoValidoXml(std::string_view texto);

} // namespace kai
