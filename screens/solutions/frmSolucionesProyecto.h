#pragma once

#include "acoustics/Soluciones.h"
#include "screens/common/Marco.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace kai {

class GraficaBandas;

// The second stage: the products that make the room comply, smallest area first, in 48 slots on three
// pages; the user compares them and picks one, then goes on to the report.
class frmSolucionesProyecto : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRanuras = 48;
    static constexpr int kRanurasPorPagina = 16;

    explicit frmSolucionesProyecto(Marco& marco, QWidget* parent = nullptr);
    ~frmSolucionesProyecto() override;

    int NumSoluciones() const { return busqueda_.NumSoluciones; }
    // The slot last picked, -1 before the first pick.
    int UltimaElegida() const { return ultima_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    struct Ranura {
        QLabel* imgPeke = nullptr;
        QLabel* imgGrande = nullptr;
        QRadioButton* optEleccion = nullptr;
        QLabel* lblTipo = nullptr;
        QLabel* lblTiempoRev = nullptr;
        QLineEdit* txtSuperficie = nullptr;
        QLabel* lblUnidadMetros = nullptr;
        QLabel* lblcuadrado = nullptr;
    };

    void ConstruyeInterfaz();
    void Carga();
    void ComprobacionDiferida();
    void Desplaza(int valor);
    void MuestraImagenes(int ranura);
    void MuestraBandas(int ranura);
    void DesplazaHasta(int ranura);
    void PulsaRanura(int ranura);
    void Elige(int ranura);
    void TrasHoja(int ranura);
    void MuestraHoja(int ranura, bool continuar);
    void Parpadea();
    void Continuar();
    const ProductoCatalogo& ProductoDe(int ranura) const;
    int RanuraDe(QObject* objeto) const;

    Marco& marco_;
    ResultadoBusqueda busqueda_;
    int ultima_ = -1;
    bool parpadeo_ = false;
    bool comprobado_ = false;

    std::array<Ranura, kRanuras> ranuras_{};
    std::array<QWidget*, 3> paginas_{};
    QWidget* pnlLista_ = nullptr;
    QScrollBar* barraLista_ = nullptr; // moves the list's pages; object name VScroll1
    QLabel* pctConfiguracion_ = nullptr;
    QLabel* pctDistribucion_ = nullptr;
    QWidget* fraGrafica_ = nullptr;
    QLabel* imgGrafica_ = nullptr;
    GraficaBandas* graficaBandas_ = nullptr;
    QLabel* marcadorRecinto_ = nullptr; // the room on the graph; object name Shape2
    QPushButton* cmdInicial_ = nullptr;
    QPushButton* cmdFinal_ = nullptr;
    QPushButton* cmdContinuar_ = nullptr;
    QTimer* temporizadorComprobacion_ = nullptr; // the deferred check; object name Timer1
    QTimer* temporizadorParpadeo_ = nullptr;
};

// Builds the selection screen for the main window's stage registration.
QWidget* CreaSeleccion(Marco& marco);

} // namespace kai
