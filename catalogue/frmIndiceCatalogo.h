#pragma once

#include "model/Recinto.h"

#include <QDialog>
#include <QString>

#include <vector>

class QListWidget;
class QPushButton;

namespace kai {

class Marco;

// Opens the catalogue browser from the main window ("Ver > Catálogo"): the index, modal and owned by
// the main window, which does not respond until the index closes. When the catalogue file cannot be
// read, its message is shown and nothing opens.
void AbreCatalogo(Marco& marco);

// One line of the index: the name, the product type, the first detail, " de ", the second detail.
QString LineaIndice(const ProductoCatalogo& producto);

// The catalogue's index: one line per catalogue record, in file order, each leading to its sheet.
class frmIndiceCatalogo : public QDialog {
    Q_OBJECT
public:
    // Reads the catalogue afresh and shows the index modal over the main window; nullptr, after showing
    // the file's message, when the catalogue cannot be read.
    static frmIndiceCatalogo* Abre(Marco& marco);

private:
    frmIndiceCatalogo(Marco& marco, std::vector<ProductoCatalogo> productos);
    // Closes the index and shows the page window at the page given.
    void AbrePagina(int pagina);

    Marco& marco_;
    std::vector<ProductoCatalogo> productos_;
    bool pasoAPagina_ = false;

    QListWidget* cboProductos;
    QPushButton* cmdCatalogoGeneral;
    QPushButton* cmdSalir;
};

} // namespace kai
