#pragma once

#include "model/Recinto.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kai {

class Marco;
struct EstadoPrograma;

// The seats editor: one rectangular block of seats, its layout, sizes and material. "Continuar" stores the
// seats in the room and the block as the first covering of the floor.
class frmButacas : public QDialog {
    Q_OBJECT

public:
    explicit frmButacas(Marco& marco);

    // Why the editor cannot open (the seat materials file could not be read); empty when it can.
    const QString& Error() const { return error_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    EstadoPrograma& E();
    void Construye();
    void Indicador(int i, bool hecho);
    void CambioMedidas();
    void CambioFilas();
    void CambioMaterial();
    void Continuar();

    Marco& marco_;
    QString error_;
    std::vector<Revestimiento> materiales_;
    bool materialElegido_ = false;

    QLineEdit* txtLargo_ = nullptr;
    QLineEdit* txtAncho_ = nullptr;
    QLineEdit* txtPasillo_ = nullptr;
    QLineEdit* txtFilas_ = nullptr;
    QLineEdit* txtColumnas_ = nullptr;
    QLabel* lblLargo_ = nullptr;
    QLabel* lblAncho_ = nullptr;
    QLabel* lblPasillo_ = nullptr;
    QComboBox* cboMateriales_ = nullptr;
    std::array<QRadioButton*, 3> opt_{}; // optCentrada, optDetras, optEsquina
    std::array<QLabel*, 3> img_{};       // imgCentradas, imgDetras, imgEsquina
    std::array<QLabel*, 3> lblPendiente_{};
    std::array<QLabel*, 3> imgOk_{};
};

} // namespace kai
