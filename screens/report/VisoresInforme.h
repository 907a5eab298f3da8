#pragma once

#include "model/EstadoPrograma.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QScrollBar;

namespace kai {

// A page viewer: a fixed window without title text that shows one page as a canvas taller than the
// window, moved by the vertical scroll bar `VScr` along its right edge. Scroll values are in twips
// (15 to a pixel); the canvas top for a value v is (base − v) twips, set only when the value changes.
class VisorPagina : public QDialog {
    Q_OBJECT
public:
    struct Diseno {
        QSize cliente;
        QRect lienzo;   // design place and size of the canvas
        int xBarra = 0; // the bar is 17 pixels wide, one pixel taller than the window
        int maximo = 0;
        int baseTwips = 0;
    };

    VisorPagina(QWidget* propietario, const Diseno& diseno, const QString& nombre);

    QWidget* Lienzo() const { return lienzo_; }
    QScrollBar* Barra() const { return VScr_; }

    // Runs when the viewer closes: the report screen puts its plain preview back.
    std::function<void()> alCerrar;

    void done(int resultado) override;

protected:
    void wheelEvent(QWheelEvent* evento) override;

    QWidget* lienzo_ = nullptr;
    QScrollBar* VScr_ = nullptr;

private:
    int baseTwips_ = 0;
};

// The full summary page (a product was chosen): 745 × 632, canvas `pctInforme` 793 × 776.
class frmVerInforme : public VisorPagina {
    Q_OBJECT
public:
    explicit frmVerInforme(QWidget* propietario);
    void Rellena(const EstadoPrograma& estado);
};

// The no-action summary page (the room complies as it is): 735 × 632, canvas 801 × 776.
class frmVerInformeSimple : public VisorPagina {
    Q_OBJECT
public:
    explicit frmVerInformeSimple(QWidget* propietario);
    void Rellena(const EstadoPrograma& estado);
};

// The chosen product's technical sheet, a picture of the catalogue folder.
class frmVerCaracteristicas : public VisorPagina {
    Q_OBJECT
public:
    explicit frmVerCaracteristicas(QWidget* propietario);
    // The characteristics picture of product number n, under "Catalogo/n/Caracteristicasn.gif".
    void CargaProducto(const EstadoPrograma& estado, int numeroProducto);

    // Set by whoever opens the viewer: true from the report screen, whose preview the viewer restores on
    // closing; false from the product selection screen, which has no preview to restore.
    bool mehanllamadodesdefrmInforme = false;

    void done(int resultado) override;
};

// The data sheet of the general method: the blank form L.3 with the values over it.
class frmVerFichaGeneral : public VisorPagina {
    Q_OBJECT
public:
    frmVerFichaGeneral(QWidget* propietario, const EstadoPrograma& estado);
    void Rellena(const EstadoPrograma& estado);
};

// The data sheet of the simplified method: the blank form L.4 and the two disclaimers below it.
class frmVerFichaSimplificado : public VisorPagina {
    Q_OBJECT
public:
    frmVerFichaSimplificado(QWidget* propietario, const EstadoPrograma& estado);
    void Rellena(const EstadoPrograma& estado);
};

} // namespace kai
