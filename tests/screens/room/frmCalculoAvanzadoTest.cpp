#include "screens/room/frmCalculoAvanzado.h"
#include "common/MarcoPrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace kai;

namespace {

// A room screen on a fresh project, shown and active so that focus moves as a user's would.
struct Pantalla {
    MarcoPrueba marco;
    std::unique_ptr<frmCalculoAvanzado> w;

    Pantalla() {
        w = std::make_unique<frmCalculoAvanzado>(marco);
        w->resize(1366, 700);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }

    template <typename T> T* c(const char* nombre) {
        auto* control = w->findChild<T*>(QLatin1String(nombre));
        if (!control)
            qFatal("no control %s", nombre);
        return control;
    }
    QString calcular() { return c<QPushButton>("cmdCalcular")->text(); }
    bool visible(const char* nombre) { return c<QWidget>(nombre)->isVisible(); }
    Recinto& r() { return marco.estado.Recinto; }

    // Chooses the room type at list position n (from 0) with the keyboard.
    void tipo(int n) {
        QComboBox* cbo = c<QComboBox>("cboRecinto");
        cbo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cbo, Qt::Key_Home);
        for (int i = 0; i < n; ++i)
            QTest::keyClick(cbo, Qt::Key_Down);
        QCOMPARE(cbo->currentIndex(), n);
    }
    // Enters a box and types into it.
    void escribe(const char* caja, const QString& texto) {
        QLineEdit* e = c<QLineEdit>(caja);
        if (e->hasFocus())
            e->clearFocus(); // enter it afresh, as a user coming from another control
        e->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(e, texto);
    }
    void dimensiones(const QString& ancho, const QString& largo, const QString& alto) {
        escribe("txtAncho", ancho);
        escribe("txtLargo", largo);
        escribe("txtAlto", alto);
    }
    // What an editor leaves behind: a covering in the slot, then the screen brought up to date.
    void cubre(Superficie s, int ranura, float area, float alpha, const char* nombre = "Material") {
        auto& slot = r().Grupo(s)[static_cast<std::size_t>(ranura)];
        slot.Nombre = nombre;
        slot.Superficie = area;
        slot.AlphaMedio = alpha;
        w->TrasEditor();
    }
    // A type-1 room of 5 × 4 × 3 m (20 m² ceiling and floor, 54 m² walls, 60 m³) fully covered:
    // A = 20·techo + 54·0,05 + 20·0,115 = 20·techo + 5.
    void salaCompleta(float alphaTecho, int posicionTipo = 0) {
        tipo(posicionTipo);
        dimensiones(QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"));
        cubre(Superficie::Techo, 0, 20.0f, alphaTecho, "Techo");
        cubre(Superficie::Paredes, 0, 54.0f, 0.05f, "Paredes");
        cubre(Superficie::Suelo, 0, 20.0f, 0.115f, "Suelo");
    }
};

} // namespace

class frmCalculoAvanzadoTest : public QObject {
    Q_OBJECT

private slots:
    // A machine with a decimal point: the program reads and writes decimal commas all the same.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void CargaConUnPasoHecho() {
        Pantalla p;
        QCOMPARE(p.w->windowTitle(), QStringLiteral("Introducción de datos"));
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 5 de 6 Pasos"));
        QVERIFY(!p.c<QPushButton>("cmdCalcular")->isEnabled());
        QCOMPARE(p.c<QComboBox>("cboRecinto")->count(), 7);
        QVERIFY(p.marco.actual[1]);
        QVERIFY(!p.visible("pctResultados"));
        QVERIFY(p.visible("imgOk6") && !p.visible("lblPendiente6"));
        QVERIFY(p.marco.mensajes.isEmpty());
    }

    // The counter follows every step of a definition, in both directions.
    void ContadorDePasosDeUnaDefinicionCompleta() {
        Pantalla p;
        p.tipo(0);
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 4 de 6 Pasos"));
        QVERIFY(p.visible("imgOk0"));
        p.tipo(2); // another type is not counted again
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 4 de 6 Pasos"));
        QCOMPARE(p.r().NombreTipo, std::string("Sala de conferencias vacía (sin ocupación ni mobiliario)"));
        p.dimensiones(QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"));
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 3 de 6 Pasos"));
        QCOMPARE(p.c<QLabel>("lblAncho")->text(), QStringLiteral("5 m"));
        QCOMPARE(p.c<QLabel>("lblAlto")->text(), QStringLiteral("3 m"));
        // a ceiling covered in part is not a step; covered whole it is
        p.cubre(Superficie::Techo, 0, 12.0f, 0.5f);
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 3 de 6 Pasos"));
        QVERIFY(p.c<QPushButton>("cmdTecho")->isEnabled());
        p.cubre(Superficie::Techo, 1, 8.0f, 0.5f);
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 2 de 6 Pasos"));
        QVERIFY(!p.c<QPushButton>("cmdTecho")->isEnabled());
        QVERIFY(p.visible("imgOk2") && !p.visible("lblPendiente2"));
        QCOMPARE(p.c<QComboBox>("cboTecho")->count(), 2);
        p.cubre(Superficie::Paredes, 0, 54.0f, 0.05f);
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 1 de 6 Pasos"));
        p.cubre(Superficie::Suelo, 0, 20.0f, 0.1f);
        QCOMPARE(p.calcular(), QStringLiteral("Calcular"));
        QVERIFY(p.c<QPushButton>("cmdCalcular")->isEnabled());
        // a covering deleted makes its surface pending again
        p.r().Techo[1] = {};
        p.w->TrasEditor();
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 1 de 6 Pasos"));
        QVERIFY(p.visible("lblPendiente2"));
        QVERIFY(!p.c<QPushButton>("cmdCalcular")->isEnabled());
        QCOMPARE(p.marco.estado.PasosCompletados, 5);
    }

    void VolumenSobre350EnAulaSeRechazaYSeRecupera() {
        Pantalla p;
        p.tipo(0);
        p.dimensiones(QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("5"));
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 3 de 6 Pasos")); // exactly 350 m³ passes
        QCOMPARE(p.c<QLineEdit>("txtVolumen")->text(), QStringLiteral("350"));
        p.escribe("txtAlto", QStringLiteral("5,1"));
        QCOMPARE(
            p.c<QLabel>("lblAtencion")->text(),
            QStringLiteral("El volúmen del recinto es superior a 350 metros cúbicos. Requiere de un estudio "
                           "detallado."));
        QVERIFY(p.visible("imgAtencion") && p.visible("lblPendiente1"));
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 4 de 6 Pasos"));
        p.escribe("txtAlto", QStringLiteral("4,5"));
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 3 de 6 Pasos"));
        QVERIFY(p.visible("imgOk1") && !p.visible("imgAtencion"));
        QCOMPARE(p.c<QLabel>("lblAtencion")->text(),
                 QStringLiteral("El volúmen del recinto es de 315 metros cúbicos."));
    }

    void VolumenDeDimensionesDecimales() {
        Pantalla p;
        p.tipo(4);
        p.dimensiones(QStringLiteral("6,5"), QStringLiteral("8,2"), QStringLiteral("3,5"));
        // Stored as the single-precision product, unchanged; shown with its first 7 digits.
        QCOMPARE(p.c<QLineEdit>("txtVolumen")->text(), QStringLiteral("186,55"));
        QCOMPARE(p.r().Volumen, static_cast<double>(6.5f * 3.5f * 8.2f));
        QCOMPARE(p.c<QLabel>("lblAtencion")->text(),
                 QStringLiteral("El volúmen del recinto es de 186,6 metros cúbicos."));
        QCOMPARE(p.c<QLabel>("lblLargo")->text(), QStringLiteral("8,2 m"));
    }

    void CambioDeTipoVaciaDimensionesDemasiadoGrandes() {
        Pantalla p;
        p.tipo(4); // restaurant: no volume limit
        p.dimensiones(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("5"));
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 3 de 6 Pasos"));
        p.tipo(0);
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 4 de 6 Pasos"));
        for (const char* caja : {"txtAncho", "txtLargo", "txtAlto"})
            QVERIFY(p.c<QLineEdit>(caja)->text().isEmpty());
        QCOMPARE(p.r().Ancho, 0.0f);
        QCOMPARE(p.r().Volumen, 0.0);
        QVERIFY(p.visible("lblPendiente1"));
        // a room that fits keeps its dimensions
        p.dimensiones(QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"));
        p.tipo(2);
        QCOMPARE(p.c<QLineEdit>("txtAlto")->text(), QStringLiteral("3"));
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 3 de 6 Pasos"));
    }

    void EntrarEnUnaDimensionBorraLosRevestimientos() {
        Pantalla p;
        p.salaCompleta(0.5f);
        QCOMPARE(p.calcular(), QStringLiteral("Calcular"));
        p.c<QLineEdit>("txtLargo")->setFocus(Qt::MouseFocusReason);
        QVERIFY(p.c<QLineEdit>("txtLargo")->text().isEmpty());
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 4 de 6 Pasos"));
        for (const char* lista : {"cboTecho", "cboParedes", "cboSuelos"})
            QCOMPARE(p.c<QComboBox>(lista)->count(), 0);
        for (const char* boton : {"cmdTecho", "cmdParedes", "cmdSuelo"})
            QVERIFY(p.c<QPushButton>(boton)->isEnabled());
        for (const char* pendiente : {"lblPendiente1", "lblPendiente2", "lblPendiente3", "lblPendiente4"})
            QVERIFY(p.visible(pendiente));
        QCOMPARE(p.r().Techo, GrupoRevestimientos{[] {
                     GrupoRevestimientos g;
                     for (auto& ranura : g.Ranura)
                         ranura.Cubrible = true;
                     return g;
                 }()});
        QCOMPARE(p.r().Paredes[0].Superficie, 0.0f);
        QCOMPARE(p.r().Largo, 0.0f);
        QCOMPARE(p.c<QLabel>("lblAtencion")->text(),
                 QStringLiteral("Introduzca el largo del recinto en METROS (por ejemplo 6,5 metros)."));
        // typing the length again counts the dimensions once more
        QTest::keyClicks(p.c<QLineEdit>("txtLargo"), QStringLiteral("4"));
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 3 de 6 Pasos"));
        // a click in the box in use starts its value afresh
        QTest::mouseClick(p.c<QLineEdit>("txtLargo"), Qt::LeftButton);
        QVERIFY(p.c<QLineEdit>("txtLargo")->text().isEmpty());
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 4 de 6 Pasos"));
    }

    // Text made of allowed keys that is not a number, pasted letters, absurd lengths: never a crash,
    // never inf or NaN, and the step stays pending.
    void TextoQueNoEsNumeroEsEntradaSinTerminar() {
        Pantalla p;
        p.tipo(0);
        p.dimensiones(QStringLiteral("5"), QStringLiteral("4"), QStringLiteral(","));
        QCOMPARE(p.r().Alto, 0.0f);
        QCOMPARE(p.c<QLabel>("lblAlto")->text(), QStringLiteral("0 m"));
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 4 de 6 Pasos"));
        p.escribe("txtAlto", QStringLiteral("3,5,2"));
        QCOMPARE(p.r().Alto, 0.0f);
        QVERIFY(p.visible("lblPendiente1"));
        QLineEdit* alto = p.c<QLineEdit>("txtAlto");
        alto->clearFocus();
        alto->setFocus(Qt::TabFocusReason);
        // Pasted with a decimal point (a spreadsheet, a drawing): 2,5 m, not 25 m; the letter is dropped.
        alto->insert(QStringLiteral("2.5m"));
        QCOMPARE(alto->text(), QStringLiteral("2,5"));
        QCOMPARE(p.r().Alto, 2.5f);
        // Pasted in the Spanish way, points grouping thousands: they are dropped.
        alto->clear();
        alto->insert(QStringLiteral("1.234,5"));
        QCOMPARE(alto->text(), QStringLiteral("1234,5"));
        // Typed, a point is still no key of these boxes.
        alto->clear();
        QTest::keyClicks(alto, QStringLiteral("3.5"));
        QCOMPARE(alto->text(), QStringLiteral("35"));
        p.escribe("txtAncho", QStringLiteral("99999999999999"));
        p.escribe("txtLargo", QStringLiteral("99999999999999"));
        p.tipo(4);
        for (const char* caja : {"txtVolumen", "lblAncho", "lblAtencion"}) {
            const QString texto = p.w->findChild<QWidget*>(QLatin1String(caja))->property("text").toString();
            QVERIFY2(!texto.contains(QStringLiteral("inf")) && !texto.contains(QStringLiteral("nan")),
                     qPrintable(texto));
        }
    }

    void CoeficienteCambiarYAceptar() {
        Pantalla p;
        QPushButton* boton = p.c<QPushButton>("cmdCoefSeguridad");
        QLineEdit* caja = p.c<QLineEdit>("txtCoefSeguridad");
        QTest::mouseClick(boton, Qt::LeftButton);
        QCOMPARE(boton->text(), QStringLiteral("Aceptar"));
        QVERIFY(caja->isEnabled());
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 6 de 6 Pasos"));
        QVERIFY(p.visible("lblPendiente6"));

        caja->selectAll();
        QTest::keyClicks(caja, QStringLiteral("0,5"));
        QTest::mouseClick(boton, Qt::LeftButton);
        QCOMPARE(p.c<QLabel>("lblAtencion")->text(),
                 QStringLiteral("ATENCIÓN: El coeficiente de seguridad debe ser mayor o igual que 1."));
        QCOMPARE(caja->text(), QStringLiteral("1"));
        QCOMPARE(p.r().CoefSeguridad, 1.0f);
        QCOMPARE(boton->text(), QStringLiteral("Aceptar"));
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 6 de 6 Pasos"));

        caja->selectAll();
        QTest::keyClicks(caja, QStringLiteral(","));
        QTest::mouseClick(boton, Qt::LeftButton);
        QCOMPARE(p.marco.mensajes,
                 QStringList{
                     QStringLiteral("El valor introducido como COEFICIENTE DE SEGURIDAD no es un número.")});
        QCOMPARE(boton->text(), QStringLiteral("Aceptar"));

        caja->selectAll();
        QTest::keyClicks(caja, QStringLiteral("1,5"));
        QTest::keyClick(caja, Qt::Key_Return); // Enter in the box accepts, as "Aceptar"
        QCOMPARE(boton->text(), QStringLiteral("Cambiar"));
        QVERIFY(!caja->isEnabled());
        QCOMPARE(p.r().CoefSeguridad, 1.5f);
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 5 de 6 Pasos"));
        QVERIFY(p.visible("imgOk6"));
    }

    void Tipo7BloqueaElMetodoGeneral() {
        Pantalla p;
        QTest::mouseClick(p.c<QRadioButton>("optSimplificado"), Qt::LeftButton);
        QVERIFY(!p.r().MetodoGeneral);
        p.tipo(6);
        QVERIFY(!p.c<QRadioButton>("optSimplificado")->isEnabled());
        QVERIFY(p.c<QRadioButton>("optGeneral")->isChecked());
        QVERIFY(p.r().MetodoGeneral);
        p.tipo(0);
        QVERIFY(p.c<QRadioButton>("optSimplificado")->isEnabled());
    }

    void LineaDeResultado_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("simplificado");
        QTest::addColumn<float>("alphaTecho");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("unidad");
        QTest::addColumn<bool>("cuadrado");
        QTest::addColumn<QString>("objetivo");
        QTest::addColumn<bool>("cumple");
        // A = 20·0,5 + 5 = 15 m², T = 0,16·60/15 = 0,64 s: two decimals
        QTest::newRow("general, cumple") << 0 << false << 0.5f << "Tiempo de Reverberación"
                                         << "0,64"
                                         << "seg" << false << "(Tiempo exigido en el DB-HR = 0,7)" << true;
        // A = 20·0,02 + 5 = 5,4 m², T = 9,6/5,4 = 1,78 s
        QTest::newRow("general, no cumple")
            << 0 << false << 0.02f << "Tiempo de Reverberación"
            << "1,78"
            << "seg" << false << "(Tiempo exigido en el DB-HR = 0,7)" << false;
        // A = 20·0,4337 + 5 = 13,674 m², T = 9,6/13,674 = 0,70206 s: «0,7» would contradict the verdict
        QTest::newRow("general, no cumple por poco")
            << 0 << false << 0.4337f << "Tiempo de Reverberación"
            << "0,702"
            << "seg" << false << "(Tiempo exigido en el DB-HR = 0,7)" << false;
        // ceiling 0,5 against (0,23 − 0,12/√20)·3 = 0,6095
        QTest::newRow("simplificado") << 0 << true << 0.5f << "Alpha del techo"
                                      << "0,5"
                                      << "" << false << "(Alpha exigido en el DB-HR = 0,61)" << false;
        // A/V = 15/60 = 0,25 m² per m³
        QTest::newRow("zona común") << 6 << false << 0.5f << "Absorción Equivalente"
                                    << "0,25"
                                    << "m" << true << "(Absorción exigida en el DB-HR = 0,2)" << true;
    }
    void LineaDeResultado() {
        QFETCH(int, tipo);
        QFETCH(bool, simplificado);
        QFETCH(float, alphaTecho);
        Pantalla p;
        p.salaCompleta(alphaTecho, tipo);
        if (simplificado)
            QTest::mouseClick(p.c<QRadioButton>("optSimplificado"), Qt::LeftButton);
        QTest::mouseClick(p.c<QPushButton>("cmdCalcular"), Qt::LeftButton);
        QVERIFY(p.visible("pctResultados") && p.visible("lblResultados"));
        QTEST(p.c<QLabel>("lblcal2")->text(), "titulo");
        QTEST(p.c<QLineEdit>("txtCalculos")->text(), "valor");
        QTEST(p.c<QLabel>("lblseg")->text(), "unidad");
        QTEST(p.visible("lblAlcuadrado"), "cuadrado");
        QTEST(p.c<QLabel>("lblObjetivo")->text(), "objetivo");
        QCOMPARE(p.c<QLineEdit>("txtVolumen")->text(), QStringLiteral("60"));
        QFETCH(bool, cumple);
        QCOMPARE(p.visible("imgOkProyecto"), cumple);
        QCOMPARE(p.visible("imgCuidado"), !cumple);
        QCOMPARE(p.c<QPushButton>("cmdCumplimiento")->text(),
                 cumple ? QStringLiteral("Continuar") : QStringLiteral("Cumplimiento CTE DB-HR"));
        QCOMPARE(p.c<QLabel>("lblInformacion")->text(),
                 cumple
                     ? QStringLiteral("El recinto inicial cumple las exigencias recogidas en el DB-HR.")
                     : QStringLiteral("El recinto inicial NO cumple las exigencias recogidas en el DB-HR."));
        if (tipo == 6)
            QCOMPARE(p.c<QLabel>("lblAlcuadrado")->text(), QStringLiteral("-1"));
    }

    // Each run overwrites the results; the verdict and the hand-off follow the latest one only.
    void CalculoRepetidoYEntrega() {
        Pantalla p;
        p.salaCompleta(0.02f);
        QPushButton* calcular = p.c<QPushButton>("cmdCalcular");
        QPushButton* cumplimiento = p.c<QPushButton>("cmdCumplimiento");
        QTest::mouseClick(calcular, Qt::LeftButton);
        QTest::mouseClick(calcular, Qt::LeftButton);
        QCOMPARE(p.c<QLineEdit>("txtCalculos")->text(), QStringLiteral("1,78"));
        QCOMPARE(cumplimiento->text(), QStringLiteral("Cumplimiento CTE DB-HR"));
        QVERIFY(cumplimiento->isEnabled());
        QVERIFY(p.w->findChild<QTimer*>(QStringLiteral("TimerParpadear"))->isActive());

        p.r().Techo[0].AlphaMedio = 0.5f; // the ceiling changed in an editor
        p.w->TrasEditor();
        QVERIFY(!cumplimiento->isEnabled()); // results of another room are not handed on
        QTest::mouseClick(calcular, Qt::LeftButton);
        QCOMPARE(p.c<QLineEdit>("txtCalculos")->text(), QStringLiteral("0,64"));
        QCOMPARE(cumplimiento->text(), QStringLiteral("Continuar"));
        QVERIFY(cumplimiento->isEnabled());
        QCOMPARE(p.r().TiempoFinal, 0.0f);

        QTest::mouseClick(cumplimiento, Qt::LeftButton);
        QCOMPARE(p.r().TiempoFinal, p.r().TiempoInicial);
        QCOMPARE(p.r().AbsorcionFinal, 15.0f);
        QCOMPARE(p.r().AlphaTechoFinal, 0.5f);
        QCOMPARE(p.r().AbsorcionPorVolumenFinal, 0.25f);
        QVERIFY(!p.visible("pctResultados"));
        QVERIFY(!p.w->findChild<QTimer*>(QStringLiteral("TimerParpadear"))->isActive());
        const std::vector<std::pair<char, Etapa>> esperado{
            {'D', Etapa::Seleccion}, {'O', Etapa::Introduccion}, {'M', Etapa::Informe}};
        QCOMPARE(p.marco.navegacion, esperado);
        QVERIFY(!p.marco.actual[1] && !p.marco.actual[2] && p.marco.actual[3]);
        QVERIFY(p.marco.habilitada[3] && !p.marco.habilitada[2]);
    }

    void RecintoQueNoCumpleVaALaSeleccion() {
        Pantalla p;
        p.salaCompleta(0.02f);
        QTest::mouseClick(p.c<QPushButton>("cmdCalcular"), Qt::LeftButton);
        QTest::mouseClick(p.c<QPushButton>("cmdCumplimiento"), Qt::LeftButton);
        QCOMPARE(p.marco.navegacion.back(), (std::pair<char, Etapa>{'M', Etapa::Seleccion}));
        QVERIFY(p.marco.actual[2] && p.marco.habilitada[2] && !p.marco.actual[1]);
        QCOMPARE(p.r().TiempoFinal, 0.0f);
        // A product chosen there writes the treated room's values; the room as defined is the one
        // calculated, so the refresh of this hidden screen leaves tab 2 reachable from the report.
        p.r().ProductoElegido = "Veltor® KAI Punto 12/20 Lana";
        p.r().NumeroProducto = 13;
        p.r().TiempoFinal = 0.69f;
        p.r().AbsorcionFinal = 42.9f;
        p.r().SuperficieSinCubrir = 7.5f;
        p.r().SuperficieCubrible = 53.3f;
        p.w->Refresco(); // the refresh timer's tick
        QVERIFY(p.marco.habilitada[2]);
        // A room changed since its calculation still waits for a new one.
        p.r().Paredes[0].Superficie = 50.0f;
        p.w->Refresco(); // the refresh timer's tick
        QVERIFY(!p.marco.habilitada[2]);
    }

    void ArchivoDeTiposIlegibleSeMuestraYNoHayTipos() {
        QTemporaryDir carpeta;
        QVERIFY(QDir(carpeta.path()).mkdir(QStringLiteral("Datos")));
        QFile malo(carpeta.path() + QStringLiteral("/Datos/Recintos.dat"));
        QVERIFY(malo.open(QIODevice::WriteOnly));
        malo.write("Codigo;Tipo de recinto;Reservado\r\n1;Aula;0\r\ndos;Aula con butacas;0\r\n");
        malo.close();
        MarcoPrueba marco;
        marco.estado.RutaPrograma = carpeta.path().toStdString() + "/";
        frmCalculoAvanzado w(marco);
        QCOMPARE(marco.mensajes.size(), 1);
        QVERIFY2(marco.mensajes[0].contains(QStringLiteral("Recintos.dat")), qPrintable(marco.mensajes[0]));
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("cboRecinto"))->count(), 0);
        QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("cmdCalcular"))->text(),
                 QStringLiteral("Faltan 5 de 6 Pasos"));
    }

    void AyudaYDescarga() {
        MarcoPrueba marco;
        auto* w = new frmCalculoAvanzado(marco);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdDiferencia")), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("imgBuenasPracticas")), Qt::LeftButton);
        QCOMPARE(marco.ayudas, (std::vector<int>{14, 16}));
        w->close();
        QVERIFY(!marco.actual[1] && !marco.habilitada[1]);
        delete w;
    }

    // On a 1024 × 768 display the stage window is narrower than the screen's three columns: the user can
    // still scroll to the coverings and the calculate button; on a wide window nothing scrolls.
    void PantallaEstrechaSeDesplazaHastaCalcular() {
        Pantalla p;
        p.salaCompleta(0.5f);
        auto* area = p.w->findChild<QScrollArea*>();
        QVERIFY(area);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        p.w->resize(1024, 690);
        QApplication::processEvents();
        QVERIFY(area->horizontalScrollBar()->isVisible());
        for (const char* nombre : {"cboSuelos", "cmdCalcular"}) {
            QWidget* control = p.c<QWidget>(nombre);
            area->ensureWidgetVisible(control);
            const QRect lugar(control->mapTo(p.w.get(), QPoint(0, 0)), control->size());
            QVERIFY2(p.w->rect().contains(lugar), nombre);
        }
        QTest::mouseClick(p.c<QPushButton>("cmdCalcular"), Qt::LeftButton);
        QVERIFY(p.visible("pctResultados"));
    }

    void RefrescoLimitaLosPasosYMueveElFoco() {
        Pantalla p;
        p.tipo(0);
        p.dimensiones(QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"));
        p.marco.estado.PasosCompletados = 9;
        p.w->Refresco();
        QCOMPARE(p.marco.estado.PasosCompletados, 6);
        p.marco.estado.PasosCompletados = 3;
        // the ceiling editor closed having covered the ceiling: the focus moves on to the walls
        auto& slot = p.r().Techo[0];
        slot.Nombre = "Escayola";
        slot.Superficie = 20.0f;
        p.marco.estado.SuperficieEditada = 0;
        p.marco.estado.TextoRevestimiento = "Escayola (20 m2)";
        p.marco.estado.EditorCerrado = true;
        p.w->TrasEditor();
        QVERIFY(!p.marco.estado.EditorCerrado);
        QCOMPARE(p.c<QComboBox>("cboTecho")->currentText(), QStringLiteral("Escayola (20 m2)"));
        QVERIFY(p.c<QPushButton>("cmdParedes")->hasFocus());
    }
};

QTEST_MAIN(frmCalculoAvanzadoTest)
#include "frmCalculoAvanzadoTest.moc"
