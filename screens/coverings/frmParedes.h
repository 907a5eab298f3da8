#pragma once

#include "model/Recinto.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kai {

class Marco;
struct EstadoPrograma;

// The coverings editor: one covering of the ceiling, the walls or the floor. It writes the slot as the
// user works, keeps the remaining area of the surface, and on closing leaves TextoRevestimiento and
// EditorCerrado for the room screen, which rebuilds its list and steps from the covering table.
class frmParedes : public QDialog {
    Q_OBJECT

public:
    // ranura: the slot of an existing covering, or nothing for a new covering (the first free slot).
    frmParedes(Marco& marco, Superficie superficie, std::optional<int> ranura);

    // Why the editor cannot open (materials file unreadable, dimensions missing, no free slot); empty
    // when it can.
    const QString& Error() const { return error_; }
    int Ranura() const { return ranura_; }

    // Escape and the close box: the same as "Cancelar".
    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    EstadoPrograma& E();
    RanuraRevestimiento& Slot();
    void Construye();
    void EligeMaterial(int indice, bool marcaDelMaterial);
    void CambioArea();
    void Mensaje(const QString& texto, bool rojo = false);
    void Continuar();
    void Cancelar();
    void Borrar();

    Marco& marco_;
    Superficie superficie_;
    int ranura_ = 0;
    bool nuevo_ = true;
    bool cierreCaja_ = true;
    RanuraRevestimiento copia_;
    std::vector<Revestimiento> materiales_;
    float total_ = 0.0f;
    QString error_;

    QLabel* lblTituloRevestimientos_ = nullptr;
    QLabel* lblCabeceraHerramientas_ = nullptr;
    QComboBox* cboRevestimientos_ = nullptr;
    QLineEdit* txtAreaRevestimiento_ = nullptr;
    QCheckBox* chkCubrirConVeltor_ = nullptr;
    QWidget* lblTaparconVeltor_ = nullptr;
    QLabel* imgGlobo_ = nullptr;
    QLabel* lblAtencion_ = nullptr;
    QLabel* imgAtencion_ = nullptr;
    QLabel* imgOk_ = nullptr;
    QLabel* imgCasa_ = nullptr;
    QLabel* lblMetrosFaltan_ = nullptr;
    QLabel* lblTotal_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
    QPushButton* cmdContinuar_ = nullptr;
    QPushButton* cmdCancelar_ = nullptr;
    QPushButton* cmdBorrar_ = nullptr;
};

} // namespace kai
