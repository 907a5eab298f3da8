#pragma once

#include "model/LeerArchivos.h"
#include "model/Recinto.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace kai {

class Marco;
struct EstadoPrograma;

// The room definition screen, first stage of a project: room type, dimensions, method and safety
// coefficient, the coverings lists that open the editors, the calculation and its results, and the
// hand-off to the product selection or straight to the report.
class frmCalculoAvanzado : public QWidget {
    Q_OBJECT

public:
    explicit frmCalculoAvanzado(Marco& marco, QWidget* parent = nullptr);

    // The step counter of the calculate button, from PasosCompletados.
    void ActualizaPasos();

    // Brings the lists, the surface indicators, the new-covering buttons and the step count in line with
    // the covering tables. Run after every editor closes (the editors change only the project state).
    void TrasEditor();

    // One tick of the refresh timer.
    void Refresco();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    EstadoPrograma& E();
    Recinto& R();

    void ConstruyeControles();
    QWidget* ConstruyeIndicador(int indice);
    void CargaTipos();
    // Brings every control in line with the room in the project state and calculates it when complete.
    void MuestraRecinto();

    void EligeTipo(int posicion);
    void CambioDimension(int campo);
    void RestauraDimension(int campo);
    void EntraDimension(int campo);
    bool ConfirmaBorrarRevestimientos(const QString& pregunta);
    void PulsaCoeficiente();
    void Calcula();
    void PulsaCumplimiento();
    void Parpadea();

    void AbreLinea(Superficie s, int posicion);
    void AbreNuevo(Superficie s);
    void EscribeListas();
    void AplicaSuperficies();
    void MarcaPaso(int indice, bool hecho);
    void MuestraGuia(const QString& texto, const QString& imagen = {});
    void OcultaGuia();
    void MuestraCasa(const QString& archivo);
    void ActualizaCumplimiento();
    void ColorCumplimiento(int rojo, int verde, int azul);

    QLineEdit* CajaDimension(int campo) const;
    float& Dimension(int campo);
    QString CasaDelCalculo() const;

    Marco& marco_;
    std::vector<TipoRecinto> tiposRecinto_;
    bool dimensionesPendientes_ = true;
    std::array<QString, 3> textoDimension_{}; // the text each dimension box held when last accepted
    bool tipoElegido_ = false;
    bool parpadeo_ = false;
    std::array<bool, 3> superficieHecha_{};
    std::optional<Recinto> calculado_; // the record as the last calculation left it
    bool cerrada_ = false;

    QComboBox* cboRecinto_ = nullptr;
    std::array<QLineEdit*, 3> txtDimension_{}; // Ancho, Largo, Alto
    std::array<QLabel*, 3> lblEcoDimension_{};
    QLabel* imgCasa_ = nullptr;
    QRadioButton* optGeneral_ = nullptr;
    QRadioButton* optSimplificado_ = nullptr;
    QPushButton* cmdDiferencia_ = nullptr;
    QLineEdit* txtCoefSeguridad_ = nullptr;
    QPushButton* cmdCoefSeguridad_ = nullptr;
    QToolButton* imgBuenasPracticas_ = nullptr;
    std::array<QLabel*, 7> lblPendiente_{};
    std::array<QLabel*, 7> imgOk_{};
    QLabel* lblAtencion_ = nullptr;
    QLabel* imgGlobo_ = nullptr;
    QLabel* imgAtencion_ = nullptr;
    std::array<QComboBox*, 3> cboLista_{};   // cboTecho, cboParedes, cboSuelos
    std::array<QPushButton*, 3> cmdNuevo_{}; // cmdTecho, cmdParedes, cmdSuelo
    QPushButton* cmdCalcular_ = nullptr;
    QLabel* lblResultados_ = nullptr;
    QWidget* pctResultados_ = nullptr;
    QLabel* lblcal1_ = nullptr;
    QLabel* lbligual1_ = nullptr;
    QLineEdit* txtVolumen_ = nullptr;
    QLabel* lblmetros_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* lblcal2_ = nullptr;
    QLabel* lbligual2_ = nullptr;
    QLineEdit* txtCalculos_ = nullptr;
    QLabel* lblseg_ = nullptr;
    QLabel* lblAlcuadrado_ = nullptr;
    QLabel* lblObjetivo_ = nullptr;
    QLabel* lblInformacion_ = nullptr;
    QLabel* imgOkProyecto_ = nullptr;
    QLabel* imgCuidado_ = nullptr;
    QPushButton* cmdCumplimiento_ = nullptr;
    QTimer* TimerRefresco_ = nullptr;
    QTimer* TimerParpadear_ = nullptr;
};

// The factory the main window registers for stage 1.
QWidget* CreaIntroduccion(Marco& marco);

} // namespace kai
