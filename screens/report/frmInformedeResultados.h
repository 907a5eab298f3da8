#pragma once

#include "screens/common/Marco.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kai {

class ImagenPulsable;

// Stage 3: the results report. Small previews of the report's pages, each opening its page viewer;
// the print and save buttons; the sound samples of the reverberation before and after the treatment.
class frmInformedeResultados : public QWidget {
    Q_OBJECT
public:
    explicit frmInformedeResultados(Marco& marco, QWidget* parent = nullptr);

    // The document operations (print the report; save it as a word-processor document). The document
    // layer sets them; while one is not set its button is unavailable.
    std::function<void()> alImprimir;
    std::function<void()> alGuardar;
    void ConectaDocumento(std::function<void()> imprimir, std::function<void()> guardar);
    // Full path of the last document produced, kept for the document operations.
    std::string rutaInforme;

    // Fill a page viewer from the project and show it modally, owned by the main window; each returns
    // when the viewer is closed.
    void RellenafrmVerInforme();
    void RellenafrmVerInformeSimple();
    void MuestraCaracteristicas();
    void MuestraFicha();
    void MuestraBandas();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Carga();
    void ActualizaDocumento();
    void PonMiniatura(QLabel* vista, const char* archivo);
    void ConstruyeVistas(QVBoxLayout* columna);
    void ConstruyeParteInferior(QVBoxLayout* columna);
    void AjustaAlAlto();

    Marco& marco_;
    QLabel* imgSello_ = nullptr;       // the badge of the good acoustic practice programme
    QWidget* pctContenedor_ = nullptr; // the previews with their captions
    QGridLayout* rejillaVistas_ = nullptr;
    QVBoxLayout* columna_ = nullptr;    // the previews' row above the panels' row
    QVBoxLayout* documentos_ = nullptr; // the document buttons' panels
    QWidget* panelDocumento_ = nullptr;
    QWidget* panelSonido_ = nullptr;
    ImagenPulsable* vistaResumen_ = nullptr;
    ImagenPulsable* vistaCaracteristicas_ = nullptr; // only with a product
    ImagenPulsable* vistaFicha_ = nullptr;
    ImagenPulsable* vistaAnexoBandas_ = nullptr; // the octave-band annex, the document's last page
    std::array<QLabel*, 4> leyendas_{};          // the page-number captions, left to right
    QLabel* lblcal1_ = nullptr;
    QPushButton* cmdInicial_ = nullptr;
    QPushButton* cmdFinal_ = nullptr;
    QPushButton* cmdGuardar_ = nullptr;
    QPushButton* cmdImprimir_ = nullptr;
};

// For the main window's stage registry.
QWidget* CreaInforme(Marco& marco);

} // namespace kai
