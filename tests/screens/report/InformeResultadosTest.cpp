#include "report/AnexoBandas.h"
#include "screens/report/VisoresInforme.h"
#include "screens/report/frmInformedeResultados.h"

#include "ProyectoReal.h"
#include "common/MarcoPrueba.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>

using namespace kai;

namespace {

const std::string kRuta = KAI_RUTA_SALIDA;

// Runs `revisa` on the modal viewer as soon as it is shown, then closes it. With KAI_CAPTURAS set to a
// folder, the viewer and its whole page are saved there as pictures, to be looked at.
void AlAbrirse(const QString& caso, std::function<void(QDialog*)> revisa) {
    QTimer::singleShot(0, [caso, revisa] {
        auto* visor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (visor) {
            const QString carpeta = qEnvironmentVariable("KAI_CAPTURAS");
            if (!carpeta.isEmpty()) {
                QDir().mkpath(carpeta);
                visor->grab().save(carpeta + QLatin1Char('/') + caso + QStringLiteral(".png"));
                if (auto* visorPagina = qobject_cast<VisorPagina*>(visor))
                    visorPagina->Lienzo()->grab().save(carpeta + QLatin1Char('/') + caso +
                                                       QStringLiteral("_pagina.png"));
            }
        }
        revisa(visor);
        if (visor)
            visor->close();
    });
}

template <typename T> T* Hijo(QWidget* w, const char* nombre) {
    T* hijo = w ? w->findChild<T*>(QLatin1String(nombre)) : nullptr;
    if (!hijo)
        qWarning("no child %s", nombre);
    return hijo;
}

QString Archivo(QWidget* pantalla, const char* vista) {
    return Hijo<QLabel>(pantalla, vista)->property("archivo").toString();
}

struct Montaje {
    MarcoPrueba marco;
    std::unique_ptr<frmInformedeResultados> pantalla;

    explicit Montaje(EstadoPrograma estado) {
        marco.estado = std::move(estado);
        pantalla = std::make_unique<frmInformedeResultados>(marco);
        pantalla->show();
    }
    QLabel* Vista(const char* nombre) { return Hijo<QLabel>(pantalla.get(), nombre); }
};

// Where a control stands in the screen's own coordinates.
QRect EnPantalla(Montaje& m, const char* nombre) {
    auto* control = Hijo<QWidget>(m.pantalla.get(), nombre);
    return QRect(control->mapTo(m.pantalla.get(), QPoint(0, 0)), control->size());
}

// The previews stand in one row, left to right in the printed order, all of them inside the window
// and between the top and the bottom bands.
void RevisaFilaDeVistas(Montaje& m, std::initializer_list<const char*> vistas) {
    const QRect ventana = m.pantalla->rect().adjusted(0, 36, 0, -36);
    int derechaAnterior = -1;
    int arriba = -1;
    for (const char* vista : vistas) {
        const QRect lugar = EnPantalla(m, vista);
        QVERIFY2(m.Vista(vista)->isVisible(), vista);
        QVERIFY2(ventana.contains(lugar), vista);
        QVERIFY2(lugar.left() > derechaAnterior, vista);
        if (arriba >= 0)
            QCOMPARE(lugar.top(), arriba);
        arriba = lugar.top();
        derechaAnterior = lugar.right();
    }
}

// The visible caption that stands under a preview, within its width.
QString Leyenda(Montaje& m, const char* vista) {
    const QRect lugar = m.Vista(vista)->geometry();
    QString texto;
    for (const char* nombre : {"Label2", "Label3", "lblHojaCaracteristicas", "lblAnexoBandas"}) {
        auto* leyenda = Hijo<QLabel>(m.pantalla.get(), nombre);
        if (leyenda->isVisible() && leyenda->y() > lugar.bottom() && leyenda->x() >= lugar.left() &&
            leyenda->x() < lugar.right())
            texto += leyenda->text();
    }
    return texto;
}

} // namespace

class InformeResultadosTest : public QObject {
    Q_OBJECT
private slots:
    void ProyectoTratado_TresVistasYDosBotonesDeSonido();
    void RecintoQueCumple_DosVistasYUnSoloBotonEscuchar();
    void PaginaResumenCompleta_ResaltadaMientrasEstaAbiertaYDesplazable();
    void PaginaResumenSinActuacion_DesdeSuPosicionDeDiseno();
    void FichaGeneral_CeldasRellenasYDesplazamiento();
    void FichaSimplificada_FilaDelTipoYDesplazamiento();
    void Caracteristicas_SoloRestauraLaVistaSiLaAbrioEstaPantalla();
    void Sonidos_TiempoInicialYFinal();
    void ImprimirYGuardar_NoDisponiblesHastaConectarElDocumento();
    void Descarga_DesactivaLaPestanaTres();
    void SinImagenes_MarcoNeutroSinFallo();
    void Caracteristicas_HojaMasAltaQueElLienzo();
    void Sello_EnteroEntreElPanelYLaBandaInferior();
    void AnexoBandas_ResaltadoMientrasEstaAbiertoConLaTablaDelInforme();
};

void InformeResultadosTest::ProyectoTratado_TresVistasYDosBotonesDeSonido() {
    Montaje m(prueba::ProyectoReal(kRuta, true));
    QVERIFY(!m.marco.estado.Recinto.Cumple);
    // In the printed order: summary page, characteristics, data sheet, octave-band annex.
    RevisaFilaDeVistas(m, {"Picture1", "Picture2", "Picture3", "imgAnexoBandas"});
    QCOMPARE(Leyenda(m, "Picture1"), QStringLiteral("Informe resumen de resultados (pág. 1)"));
    QCOMPARE(Leyenda(m, "Picture2"), QStringLiteral("Informe resumen de resultados (pág. 2)"));
    QCOMPARE(Leyenda(m, "Picture3"), QStringLiteral("Informe resumen de resultados (pág. 3)"));
    QCOMPARE(Leyenda(m, "imgAnexoBandas"), QStringLiteral("Informe resumen de resultados (pág. 4)"));
    QVERIFY(m.pantalla->rect().contains(
        Hijo<QWidget>(m.pantalla.get(), "lblAnexoBandas")
            ->geometry()
            .translated(
                Hijo<QWidget>(m.pantalla.get(), "pctContenedor")->mapTo(m.pantalla.get(), QPoint(0, 0)))));
    QVERIFY(m.Vista("Picture2")->isVisible());
    QVERIFY(Hijo<QLabel>(m.pantalla.get(), "lblHojaCaracteristicas")->isVisible());
    QCOMPARE(Archivo(m.pantalla.get(), "Picture2"), QStringLiteral("CaracteristicasPeqSinResalte.gif"));
    QCOMPARE(m.Vista("Picture1")->toolTip(), QStringLiteral("Vista ampliada."));

    auto* inicial = Hijo<QPushButton>(m.pantalla.get(), "cmdInicial");
    QCOMPARE(inicial->text(), QStringLiteral("Tiempo de reverberación inicial"));
    QVERIFY(Hijo<QPushButton>(m.pantalla.get(), "cmdFinal")->isVisible());
    // The sound panel: its heading, then the two buttons one under the other, all within the panel.
    const QRect panel = EnPantalla(m, "pnlSonido");
    QVERIFY(panel.contains(EnPantalla(m, "lblcal1")));
    QVERIFY(panel.contains(EnPantalla(m, "cmdInicial")));
    QVERIFY(panel.contains(EnPantalla(m, "cmdFinal")));
    QVERIFY(EnPantalla(m, "cmdInicial").top() > EnPantalla(m, "lblcal1").bottom());
    QVERIFY(EnPantalla(m, "cmdFinal").top() > EnPantalla(m, "cmdInicial").bottom());
    // The panel on the left under the previews, the hints in the middle, the documents on the right.
    QVERIFY(panel.top() > EnPantalla(m, "Picture1").bottom());
    QVERIFY(panel.right() < EnPantalla(m, "imgGlobo").left());
    QVERIFY(EnPantalla(m, "imgGlobo").right() < EnPantalla(m, "pnlGuardar").left());
    QVERIFY(EnPantalla(m, "imgGlobo").contains(EnPantalla(m, "lblAtencion")));
    QVERIFY(EnPantalla(m, "pnlGuardar").contains(EnPantalla(m, "cmdGuardar")));
    QVERIFY(EnPantalla(m, "pnlImprimir").contains(EnPantalla(m, "cmdImprimir")));
    QVERIFY(EnPantalla(m, "pnlImprimir").top() > EnPantalla(m, "pnlGuardar").bottom());
    QCOMPARE(Hijo<QLabel>(m.pantalla.get(), "lblcal1")->text(),
             QStringLiteral("¡Compare antes y después de aplicar Veltor® KAI!"));
    if (const QString carpeta = qEnvironmentVariable("KAI_CAPTURAS"); !carpeta.isEmpty()) {
        QDir().mkpath(carpeta);
        m.pantalla->grab().save(carpeta + QStringLiteral("/pantalla_tratado.png"));
    }
}

void InformeResultadosTest::RecintoQueCumple_DosVistasYUnSoloBotonEscuchar() {
    Montaje m(prueba::ProyectoReal(kRuta, false));
    QVERIFY(m.marco.estado.Recinto.Cumple);
    // The summary page is page 1 of the printed document, the data sheet page 2, the annex page 3.
    RevisaFilaDeVistas(m, {"Picture1", "Picture3", "imgAnexoBandas"});
    // The shorter row stays in the middle of the window.
    const int izquierda = EnPantalla(m, "Picture1").left();
    const int derecha = m.pantalla->width() - 1 - EnPantalla(m, "imgAnexoBandas").right();
    QVERIFY2(std::abs(izquierda - derecha) <= 2,
             qPrintable(QStringLiteral("%1 %2").arg(izquierda).arg(derecha)));
    QCOMPARE(Leyenda(m, "Picture1"), QStringLiteral("Informe resumen de resultados (pág. 1)"));
    QCOMPARE(Leyenda(m, "Picture3"), QStringLiteral("Informe resumen de resultados (pág. 2)"));
    QCOMPARE(Leyenda(m, "imgAnexoBandas"), QStringLiteral("Informe resumen de resultados (pág. 3)"));
    QVERIFY(!m.Vista("Picture2")->isVisible());
    QVERIFY(!Hijo<QLabel>(m.pantalla.get(), "lblAnexoBandas")->isVisible());
    QCOMPARE(Hijo<QPushButton>(m.pantalla.get(), "cmdImprimir")->toolTip(),
             QStringLiteral("Imprimir el informe (3 págs.)"));

    auto* inicial = Hijo<QPushButton>(m.pantalla.get(), "cmdInicial");
    QCOMPARE(inicial->text(), QStringLiteral("Escuchar"));
    QVERIFY(EnPantalla(m, "pnlSonido").contains(EnPantalla(m, "cmdInicial")));
    QCOMPARE(inicial->toolTip(),
             QStringLiteral("Escuche un ejemplo del tiempo de reverberación antes de aplicar Veltor® KAI."));
    QVERIFY(!Hijo<QPushButton>(m.pantalla.get(), "cmdFinal")->isVisible());
    QCOMPARE(Hijo<QLabel>(m.pantalla.get(), "lblcal1")->text(),
             QStringLiteral("¡Escuche el tiempo de reverberación!"));
    if (const QString carpeta = qEnvironmentVariable("KAI_CAPTURAS"); !carpeta.isEmpty())
        m.pantalla->grab().save(carpeta + QStringLiteral("/pantalla_cumple.png"));
}

void InformeResultadosTest::PaginaResumenCompleta_ResaltadaMientrasEstaAbiertaYDesplazable() {
    Montaje m(prueba::ProyectoReal(kRuta, true));
    bool abierto = false;
    AlAbrirse(QStringLiteral("frmVerInforme"), [&](QDialog* visor) {
        QVERIFY(visor);
        QCOMPARE(visor->objectName(), QStringLiteral("frmVerInforme"));
        abierto = true;
        QCOMPARE(visor->parentWidget(), m.marco.Propietario());
        QCOMPARE(visor->size(), QSize(745, 632));
        QCOMPARE(Archivo(m.pantalla.get(), "Picture1"), QStringLiteral("InformePeqResaltado.gif"));
        // No title text: a blank title, since an empty one puts the program's name on the title bar.
        QCOMPARE(visor->windowTitle(), QStringLiteral(" "));
        auto* pagina = Hijo<QWidget>(visor, "pctInforme");
        QCOMPARE(pagina->geometry(), QRect(-40, -8, 793, 776));
        QCOMPARE(Hijo<QLabel>(visor, "lblAncho")->text(), QStringLiteral("Ancho: 6,5 m."));
        QCOMPARE(Hijo<QLabel>(visor, "lblAlto")->text(), QStringLiteral("Alto:  3,5 m."));
        QVERIFY(Hijo<QLabel>(visor, "lblRevTechoFinal")
                    ->text()
                    .startsWith(QStringLiteral("Revestimiento del  techo: ")));
        QVERIFY(!Hijo<QLabel>(visor, "imgAlfaAuxiliar_0")->isVisible()); // general method
        QVERIFY(Hijo<QLabel>(visor, "Image1")->pixmap().size() == QSize(638, 30));

        auto* barra = Hijo<QScrollBar>(visor, "VScr");
        QCOMPARE(barra->geometry(), QRect(728, 0, 17, 633));
        QCOMPARE(barra->maximum(), 4000);
        QCOMPARE(barra->singleStep(), 500);
        QCOMPARE(barra->pageStep(), 3000);
        barra->setValue(3000); // (150 − 3000) twips
        QCOMPARE(pagina->y(), -190);
        barra->triggerAction(QAbstractSlider::SliderSingleStepAdd); // 3500: −223,3
        QCOMPARE(pagina->y(), -223);
        barra->setValue(0);
        QCOMPARE(pagina->y(), 10);
        QCOMPARE(pagina->x(), -40);
    });
    QTest::mouseClick(m.Vista("Picture1"), Qt::LeftButton);
    QVERIFY(abierto);
    QCOMPARE(Archivo(m.pantalla.get(), "Picture1"), QStringLiteral("InformePeqSinResalte.gif"));
}

void InformeResultadosTest::PaginaResumenSinActuacion_DesdeSuPosicionDeDiseno() {
    EstadoPrograma estado = prueba::ProyectoReal(kRuta, false, false);
    Montaje m(estado);
    bool abierto = false;
    AlAbrirse(QStringLiteral("frmVerInformeSimple"), [&](QDialog* visor) {
        QVERIFY(visor);
        QCOMPARE(visor->objectName(), QStringLiteral("frmVerInformeSimple"));
        abierto = true;
        QCOMPARE(visor->size(), QSize(735, 632));
        auto* pagina = Hijo<QWidget>(visor, "pctInforme");
        QCOMPARE(pagina->geometry(), QRect(-48, 0, 801, 776));
        QCOMPARE(Hijo<QLabel>(visor, "lblMetododeCalculo")->text(),
                 QStringLiteral("Método de cálculo: Método simplificado."));
        QVERIFY(Hijo<QLabel>(visor, "imgAlfaAuxiliar_0")->isVisible());
        QVERIFY(!Hijo<QLabel>(visor, "imgAlfaAuxiliar_2")->isVisible());
        QCOMPARE(Hijo<QLabel>(visor, "imgAlfaAuxiliar_0")->pos(), QPoint(88, 275));
        QVERIFY(!visor->findChild<QLabel*>(QStringLiteral("lblRevTechoFinal")));
        auto* barra = Hijo<QScrollBar>(visor, "VScr");
        QCOMPARE(barra->x(), 720);
        barra->setValue(500);
        QCOMPARE(pagina->y(), -23);
    });
    QTest::mouseClick(m.Vista("Picture1"), Qt::LeftButton);
    QVERIFY(abierto);
}

void InformeResultadosTest::FichaGeneral_CeldasRellenasYDesplazamiento() {
    Montaje m(prueba::ProyectoReal(kRuta, true));
    const Recinto& r = m.marco.estado.Recinto;
    bool abierto = false;
    AlAbrirse(QStringLiteral("frmVerFichaGeneral"), [&](QDialog* visor) {
        QVERIFY(visor);
        QCOMPARE(visor->objectName(), QStringLiteral("frmVerFichaGeneral"));
        abierto = true;
        QCOMPARE(Archivo(m.pantalla.get(), "Picture3"), QStringLiteral("FichaPeqResaltada.gif"));
        QCOMPARE(visor->size(), QSize(671, 672));
        auto* pagina = Hijo<QWidget>(visor, "pctFicha");
        QCOMPARE(pagina->geometry(), QRect(32, 8, 599, 774));
        QCOMPARE(Hijo<QLabel>(visor, "lblTipoRecinto")->text(),
                 QStringLiteral("Aula vacía (sin ocupación ni mobiliario)"));
        QCOMPARE(Hijo<QLabel>(visor, "lblVolumen")->text(), QStringLiteral("182"));
        // The product and its type are longer than the cell: cut with an ellipsis, whole in the tooltip.
        const QString producto = QString::fromStdString(r.ProductoElegido);
        auto* celdaProducto = Hijo<QLabel>(visor, "lblTecho_0");
        QVERIFY(celdaProducto->text().endsWith(QChar(0x2026)));
        QVERIFY(producto.startsWith(celdaProducto->text().chopped(1)));
        QVERIFY(celdaProducto->fontMetrics().horizontalAdvance(celdaProducto->text()) <=
                celdaProducto->width());
        QCOMPARE(celdaProducto->toolTip(), producto);
        QCOMPARE(celdaProducto->accessibleName(), producto);
        QCOMPARE(Hijo<QLabel>(visor, "lblSuelo_0")->toolTip(), QString()); // "Terrazo" fits
        QCOMPARE(Hijo<QLabel>(visor, "lblTecho_0")->pos(), QPoint(48, 256));
        QCOMPARE(Hijo<QLabel>(visor, "lblSuelo_0")->text(), QStringLiteral("Terrazo"));
        QCOMPARE(Hijo<QLabel>(visor, "lblSuelo_1")->text(), QString());
        QCOMPARE(Hijo<QLabel>(visor, "lblPared_0")->pos(), QPoint(88, 355));
        QCOMPARE(Hijo<QLabel>(visor, "lblAbsorcionAire")->text(), QString()); // 182 m³
        auto* barra = Hijo<QScrollBar>(visor, "VScr");
        QCOMPARE(barra->maximum(), 3000);
        barra->setValue(3000); // (100 − 3000) twips
        QCOMPARE(pagina->y(), -193);
    });
    QTest::mouseClick(m.Vista("Picture3"), Qt::LeftButton);
    QVERIFY(abierto);
    QCOMPARE(Archivo(m.pantalla.get(), "Picture3"), QStringLiteral("FichaPeqSinResalte.gif"));
}

void InformeResultadosTest::FichaSimplificada_FilaDelTipoYDesplazamiento() {
    EstadoPrograma estado = prueba::ProyectoReal(kRuta, true, false);
    Montaje m(estado);
    bool abierto = false;
    AlAbrirse(QStringLiteral("frmVerFichaSimplificado"), [&](QDialog* visor) {
        QVERIFY(visor);
        QCOMPARE(visor->objectName(), QStringLiteral("frmVerFichaSimplificado"));
        abierto = true;
        QCOMPARE(visor->size(), QSize(680, 704));
        auto* pagina = Hijo<QWidget>(visor, "pctFicha");
        QCOMPARE(pagina->geometry(), QRect(24, 0, 615, 742));
        QCOMPARE(Hijo<QLabel>(visor, "lblAlturaLibre")->geometry().topLeft(), QPoint(208, 173));
        QCOMPARE(Hijo<QLabel>(visor, "lblAlturaLibre")->text(), QStringLiteral("3,5"));
        QCOMPARE(Hijo<QLabel>(visor, "lblAreaTecho")->text(), QStringLiteral("52"));
        QCOMPARE(Hijo<QLabel>(visor, "Label3")->pos(), QPoint(8, 680));
        auto* barra = Hijo<QScrollBar>(visor, "VScr");
        QCOMPARE(barra->maximum(), 2600);
        barra->setValue(2600);
        QCOMPARE(pagina->y(), -173);
    });
    QTest::mouseClick(m.Vista("Picture3"), Qt::LeftButton);
    QVERIFY(abierto);

    // The summary page of a treated simplified-method room shows the three αm symbols.
    AlAbrirse(QStringLiteral("frmVerInforme_simplificado"), [&](QDialog* visor) {
        QVERIFY(visor);
        for (const char* simbolo : {"imgAlfaAuxiliar_0", "imgAlfaAuxiliar_1", "imgAlfaAuxiliar_2"})
            QVERIFY(Hijo<QLabel>(visor, simbolo)->isVisible());
        QCOMPARE(Hijo<QLabel>(visor, "imgAlfaAuxiliar_1")->pos(), QPoint(88, 507));
    });
    QTest::mouseClick(m.Vista("Picture1"), Qt::LeftButton);
}

void InformeResultadosTest::Caracteristicas_SoloRestauraLaVistaSiLaAbrioEstaPantalla() {
    Montaje m(prueba::ProyectoReal(kRuta, true));
    bool abierto = false;
    AlAbrirse(QStringLiteral("frmVerCaracteristicas"), [&](QDialog* visor) {
        QVERIFY(visor);
        QCOMPARE(visor->objectName(), QStringLiteral("frmVerCaracteristicas"));
        abierto = true;
        QVERIFY(static_cast<frmVerCaracteristicas*>(visor)->mehanllamadodesdefrmInforme);
        QCOMPARE(Archivo(m.pantalla.get(), "Picture2"), QStringLiteral("CaracteristicasPeqResaltada.gif"));
        QCOMPARE(visor->size(), QSize(792, 656));
        auto* pagina = Hijo<QWidget>(visor, "pctCaracteristicas");
        // The delivered sheets are 741 × 980: the canvas grows to the picture so the bar reaches its foot.
        QCOMPARE(pagina->geometry(), QRect(32, 24, 741, 980));
        auto* barra = Hijo<QScrollBar>(visor, "VScr");
        QCOMPARE(barra->maximum(), 5000);
        barra->setValue(1000); // (200 − 1000) twips
        QCOMPARE(pagina->y(), -53);
    });
    QTest::mouseClick(m.Vista("Picture2"), Qt::LeftButton);
    QVERIFY(abierto);
    QCOMPARE(Archivo(m.pantalla.get(), "Picture2"), QStringLiteral("CaracteristicasPeqSinResalte.gif"));

    // Opened by the product selection screen: closing it leaves the hook alone.
    frmVerCaracteristicas visor(m.marco.Propietario());
    int restauraciones = 0;
    visor.alCerrar = [&] { ++restauraciones; };
    visor.mehanllamadodesdefrmInforme = false;
    visor.show();
    visor.close();
    QCOMPARE(restauraciones, 0);
    visor.mehanllamadodesdefrmInforme = true;
    visor.show();
    visor.close();
    QCOMPARE(restauraciones, 1);
}

void InformeResultadosTest::Sonidos_TiempoInicialYFinal() {
    Montaje m(prueba::ProyectoReal(kRuta, true));
    QTest::mouseClick(Hijo<QPushButton>(m.pantalla.get(), "cmdInicial"), Qt::LeftButton);
    QTest::mouseClick(Hijo<QPushButton>(m.pantalla.get(), "cmdFinal"), Qt::LeftButton);
    const Recinto& r = m.marco.estado.Recinto;
    QCOMPARE(m.marco.sonidos, (std::vector<float>{r.TiempoInicial, r.TiempoFinal}));
    QVERIFY(r.TiempoInicial > r.TiempoFinal);
}

void InformeResultadosTest::ImprimirYGuardar_NoDisponiblesHastaConectarElDocumento() {
    Montaje m(prueba::ProyectoReal(kRuta, true));
    auto* imprimir = Hijo<QPushButton>(m.pantalla.get(), "cmdImprimir");
    auto* guardar = Hijo<QPushButton>(m.pantalla.get(), "cmdGuardar");
    QVERIFY(!imprimir->isEnabled());
    QVERIFY(!guardar->isEnabled());
    QCOMPARE(imprimir->toolTip(), QStringLiteral("Imprimir el informe (4 págs.)"));
    QCOMPARE(guardar->text(), QStringLiteral("Guardar con extensión *.docx"));
    int impresos = 0;
    int guardados = 0;
    m.pantalla->ConectaDocumento([&] { ++impresos; }, [&] { ++guardados; });
    QVERIFY(imprimir->isEnabled());
    QTest::mouseClick(imprimir, Qt::LeftButton);
    QTest::mouseClick(guardar, Qt::LeftButton);
    QTest::mouseClick(guardar, Qt::LeftButton);
    QCOMPARE(impresos, 1);
    QCOMPARE(guardados, 2);
}

void InformeResultadosTest::Descarga_DesactivaLaPestanaTres() {
    MarcoPrueba marco;
    marco.estado = prueba::ProyectoReal(kRuta, true);
    marco.fabricas[Etapa::Informe] = [](Marco& mm) { return CreaInforme(mm); };
    marco.PestanaActual(3, true);
    marco.PestanaHabilitada(3, true);
    marco.MuestraEtapa(Etapa::Informe);
    QVERIFY(marco.VentanaEtapa(Etapa::Informe));
    QCOMPARE(marco.VentanaEtapa(Etapa::Informe)->windowTitle(), QStringLiteral("Informe de resultados"));
    marco.DescargaEtapa(Etapa::Informe);
    QVERIFY(!marco.actual[3]);
    QVERIFY(!marco.habilitada[3]);
}

void InformeResultadosTest::SinImagenes_MarcoNeutroSinFallo() {
    QTemporaryDir vacia;
    EstadoPrograma estado = prueba::ProyectoReal(kRuta, true);
    estado.RutaPrograma = vacia.path().toStdString() + "/";
    Montaje m(estado);
    QCOMPARE(m.Vista("Picture1")->pixmap().size(), QSize(224, 265));
    bool abierto = false;
    AlAbrirse(QStringLiteral("sin_imagenes"), [&](QDialog* visor) {
        QVERIFY(visor);
        abierto = true;
        QCOMPARE(Hijo<QLabel>(visor, "imgFicha")->pixmap().size(), QSize(586, 774));
        QVERIFY(!Hijo<QLabel>(visor, "lblTecho_0")->text().isEmpty());
    });
    QTest::mouseClick(m.Vista("Picture3"), Qt::LeftButton);
    QVERIFY(abierto);
}

void InformeResultadosTest::Caracteristicas_HojaMasAltaQueElLienzo() {
    QTemporaryDir programa;
    const QString carpeta = programa.path() + QStringLiteral("/Catalogo/7");
    QVERIFY(QDir().mkpath(carpeta));
    QImage hoja(741, 980, QImage::Format_RGB32);
    hoja.fill(Qt::white);
    QVERIFY(hoja.save(carpeta + QStringLiteral("/Caracteristicas7.gif"), "PNG")); // read by content
    EstadoPrograma estado;
    estado.RutaPrograma = programa.path().toStdString() + "/";
    frmVerCaracteristicas visor(nullptr);
    visor.CargaProducto(estado, 7);
    QCOMPARE(visor.Lienzo()->geometry(), QRect(32, 24, 741, 980));
    visor.Barra()->setValue(5000); // (200 − 5000) twips: the sheet's foot reaches the window's foot
    QCOMPARE(visor.Lienzo()->y(), -320);
}

// The programme's badge is its picture, whole and square, below the document panel (which ends 593 pixels
// down the design) and above the 36-pixel bottom band, on a short (768-pixel display) and a tall window.
void InformeResultadosTest::Sello_EnteroEntreElPanelYLaBandaInferior() {
    Montaje m(prueba::ProyectoReal(kRuta, true));
    const QImage original(QStringLiteral(KAI_RUTA_SALIDA "Imagenes/SelloBuenasPracticas.png"));
    QVERIFY(!original.isNull());
    for (const QSize tamano : {QSize(1366, 693), QSize(1366, 734), QSize(1600, 900)}) {
        m.pantalla->resize(tamano);
        auto* sello = Hijo<QLabel>(m.pantalla.get(), "imgSello");
        QVERIFY(sello && sello->isVisible());
        // Compared premultiplied: the pixmap may keep the picture premultiplied, and converting back rounds
        // the colour of half-transparent pixels.
        constexpr auto kFormato = QImage::Format_ARGB32_Premultiplied;
        QCOMPARE(sello->pixmap().toImage().convertToFormat(kFormato), original.convertToFormat(kFormato));
        const QRect lugar = EnPantalla(m, "imgSello");
        QCOMPARE(lugar.width(), lugar.height());
        QVERIFY2(lugar.width() >= 48, qPrintable(QString::number(lugar.width())));
        QVERIFY(lugar.top() > EnPantalla(m, "pnlImprimir").bottom());
        QVERIFY(lugar.bottom() < tamano.height() - 36);
        QVERIFY(m.pantalla->rect().contains(lugar));
    }
}

// The annex preview opens the table and the chart of the printed annex; the preview is framed while open.
void InformeResultadosTest::AnexoBandas_ResaltadoMientrasEstaAbiertoConLaTablaDelInforme() {
    Montaje m(prueba::ProyectoReal(kRuta, true));
    const QImage enReposo = m.Vista("imgAnexoBandas")->pixmap().toImage();
    bool abierto = false;
    AlAbrirse(QStringLiteral("frmVerBandas"), [&](QDialog* visor) {
        QVERIFY(visor);
        abierto = true;
        QCOMPARE(visor->parentWidget(), m.marco.Propietario());
        QVERIFY(m.Vista("imgAnexoBandas")->pixmap().toImage() != enReposo);
        auto* tabla = Hijo<QTableWidget>(visor, "tablaBandas");
        QCOMPARE(tabla->rowCount(), 6);
        QCOMPARE(tabla->columnCount(), 3);
        QCOMPARE(tabla->horizontalHeaderItem(2)->text(), QStringLiteral("T final (s)"));
        QCOMPARE(tabla->item(0, 0)->text(), QStringLiteral("125 Hz"));
        QCOMPARE(tabla->item(5, 0)->text(), QStringLiteral("4000 Hz"));
        // The room's own figures, as the document's table writes them.
        const auto filas = TablaAnexoBandas(BandasDelInforme(m.marco.estado));
        for (int f = 0; f < 6; ++f)
            for (int c = 1; c < 3; ++c)
                QCOMPARE(tabla->item(f, c)->text(),
                         QString::fromStdString(
                             filas[static_cast<std::size_t>(f) + 1][static_cast<std::size_t>(c)]));
        QVERIFY(Hijo<QWidget>(visor, "graficaBandas")->isVisible());
        if (const QString carpeta = qEnvironmentVariable("KAI_CAPTURAS"); !carpeta.isEmpty()) {
            QDir().mkpath(carpeta);
            visor->grab().save(carpeta + QStringLiteral("/visor_bandas.png"));
        }
    });
    QTest::mouseClick(m.Vista("imgAnexoBandas"), Qt::LeftButton);
    QVERIFY(abierto);
    QCOMPARE(m.Vista("imgAnexoBandas")->pixmap().toImage(), enReposo);
}

QTEST_MAIN(InformeResultadosTest)
#include "InformeResultadosTest.moc"
