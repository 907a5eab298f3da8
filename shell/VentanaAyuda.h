#pragma once

#include <QMainWindow>
#include <QString>

#include <map>
#include <optional>

class QLineEdit;
class QLabel;
class QTextBrowser;
class QAction;

namespace kai {

// The program's help: our HTML pages under the program folder's "Ayuda" folder, shown by a window of
// ours that opens at the topic of a context number ("Ayuda/contextos.txt" maps each number to a page).
// It has a contents button, back and forward, and a search within the page.
class VentanaAyuda : public QMainWindow {
    Q_OBJECT
public:
    // carpetaAyuda: the folder that holds the pages, with or without a trailing separator.
    explicit VentanaAyuda(QString carpetaAyuda, QWidget* padre = nullptr);

    // Opens the topic of a context number and brings the window to the front. When the topic cannot be
    // shown it returns the message for the user and leaves the window as it was.
    std::optional<QString> MuestraContexto(int contexto);
    // Opens the contents page.
    std::optional<QString> MuestraIndice();

    // The page on show (absolute path), for tests.
    QString PaginaActual() const;
    QTextBrowser* Navegador() const { return navegador_; }

    // Context number → page file name, as contextos.txt lists them; an unreadable list gives an
    // empty map.
    static std::map<int, QString> LeeContextos(const QString& archivo);

private:
    std::optional<QString> AbrePagina(const QString& archivo);
    void Busca(bool haciaAtras);

    QString carpeta_;
    QTextBrowser* navegador_ = nullptr;
    QLineEdit* txtBuscar_ = nullptr;
    QLabel* lblBusqueda_ = nullptr;
};

} // namespace kai
