#pragma once

#include <QDialog>

namespace kai {

class MDIFORM1;

// The about screen: a fixed modal window owned by the main window. While it is open the main window's
// menus and tabs do not react; "Aceptar" or the close box closes it.
class frmAcercaDe : public QDialog {
    Q_OBJECT
public:
    explicit frmAcercaDe(MDIFORM1* propietario);

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int resultado) override;

private:
    MDIFORM1* propietario_;
};

} // namespace kai
