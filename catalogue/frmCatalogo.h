#pragma once

#include "ImprimeHoja.h"
#include "frmCatalogo2.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace kai {

class EtiquetaPulsable;
class Marco;

// One click region of a sheet: its control name, its rectangle in twips in the page window, the piece it
// enlarges, and what a screen reader calls it.
struct RegionCatalogo {
    const char* nombre;
    int izquierda, arriba, ancho, alto; // twips
    const char* pieza;
    const char* descripcion;
};
inline constexpr RegionCatalogo kRegionesCatalogo[] = {
    {"lblImagen", -120, 720, 7095, 4815, "P_r1_c1.jpg", "Ampliar la fotografía"},
    {"lblAgujericos", 7200, 840, 5415, 6255, "P_r2_c5.jpg", "Ampliar el dibujo de la perforación"},
    {"lblagujericos2", 10080, 7200, 2535, 1815, "P_r2_c5.jpg", "Ampliar el dibujo de la perforación"},
    {"lblTabla", 120, 5520, 2055, 3975, "P_r4_c2.jpg", "Ampliar la tabla de datos"},
    {"lblGrafica", 2400, 5640, 4095, 2655, "P_r4_c3.jpg", "Ampliar la gráfica de absorción"},
    {"lblPerforaciones", 7440, 7200, 2655, 1935, "P_r5_c6.jpg", "Ampliar el detalle de las perforaciones"},
    {"lblFrecuencias", 2520, 8400, 3855, 975, "P_r6_c3.jpg", "Ampliar la escala de frecuencias"},
};

// The catalogue's page window: one sheet picture at a time, from page 0 (the general catalogue) to
// page 15, with the click regions that enlarge its pieces.
class frmCatalogo : public QWidget {
    Q_OBJECT
public:
    static constexpr int kUltimaPagina = 15;

    // Opens at the page given (held within 0 to 15); the window belongs to the main window.
    frmCatalogo(Marco& marco, int paginaCatalogo);

    int PaginaCatalogo() const { return paginaCatalogo_; }
    // Shows another page in the same window, as on loading.
    void MuestraPagina(int paginaCatalogo);
    // The enlargement window while it is open, otherwise nullptr.
    frmCatalogo2* Ampliacion() const { return ampliacion_; }
    // Replaces the system's print dialog (tests).
    void UsaImpresion(FuncionImpresion imprime) { imprime_ = std::move(imprime); }

    // "Catalogo/<n>/P<n>.jpg" and "<n>/<pieza>" under the catalogue folder, with the platform's separator.
    static QString RutaRelativaHoja(int pagina);
    static QString RutaAmpliacion(int pagina, const char* pieza);

private:
    void CargaHoja();
    void Anterior();
    void Siguiente();
    void Imprimir();
    void Volver();
    void Amplia(const char* pieza);

    Marco& marco_;
    int paginaCatalogo_ = 0;
    QPixmap hoja_;
    FuncionImpresion imprime_;
    QPointer<frmCatalogo2> ampliacion_;

    QLabel* pctImagenGeneral;
    QLabel* lblPagina;
    QPushButton* cmdAnterior;
    QPushButton* cmdSiguiente;
    QPushButton* cmdImprimir;
    QPushButton* cmdAyuda;
    QPushButton* cmdVolver;
    QPushButton* cmdSalir;
};

} // namespace kai
