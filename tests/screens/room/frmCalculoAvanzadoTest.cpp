#include "screens/room/frmCalculoAvanzado.h"
#include "common/MarcoPrueba.h"
#include "common/VentanasModales.h"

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
using prueba::AbreVentana;
using prueba::Responde;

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

    // Entering a dimension box, by click or Tab, changes nothing: the value is selected, to be typed over.
    void EntrarEnUnaDimensionNoCambiaNada() {
        Pantalla p;
        p.salaCompleta(0.5f);
        QLineEdit* largo = p.c<QLineEdit>("txtLargo");
        QVERIFY(!AbreVentana([&] {
            QTest::mouseClick(largo, Qt::LeftButton);
            QTest::mouseClick(largo, Qt::LeftButton); // a click in the box in use
            largo->clearFocus();
            largo->setFocus(Qt::TabFocusReason);
        }));
        QCOMPARE(largo->text(), QStringLiteral("4"));
        QCOMPARE(largo->selectedText(), QStringLiteral("4"));
        QCOMPARE(p.calcular(), QStringLiteral("Calcular"));
        for (const char* lista : {"cboTecho", "cboParedes", "cboSuelos"})
            QCOMPARE(p.c<QComboBox>(lista)->count(), 1);
        QCOMPARE(p.c<QLabel>("lblAtencion")->text(),
                 QStringLiteral("Introduzca el largo del recinto en METROS (por ejemplo 6,5 metros)."));
        // A text of the same value ("4" made "4,0") is no change either.
        QVERIFY(!AbreVentana([&] {
            largo->end(false);
            QTest::keyClicks(largo, QStringLiteral(",0"));
        }));
        QCOMPARE(p.r().Paredes[0].Superficie, 54.0f);
    }

    // Changing a dimension while coverings exist asks first: "No" puts the old value back and keeps them,
    // "Sí" clears them; with no covering left there is no question.
    void CambiarUnaDimensionPreguntaAntesDeBorrarRevestimientos() {
        Pantalla p;
        p.salaCompleta(0.5f);
        const Recinto antes = p.r();
        QLineEdit* largo = p.c<QLineEdit>("txtLargo");
        largo->setFocus(Qt::TabFocusReason);
        QString pregunta;
        Responde(false, &pregunta);
        QTest::keyClick(largo, Qt::Key_6);
        QCOMPARE(pregunta,
                 QStringLiteral("Al cambiar las dimensiones se borrarán los revestimientos definidos. "
                                "¿Desea continuar?"));
        QCOMPARE(largo->text(), QStringLiteral("4"));
        QVERIFY(p.r() == antes);
        QCOMPARE(p.c<QLabel>("lblLargo")->text(), QStringLiteral("4 m"));
        QCOMPARE(p.calcular(), QStringLiteral("Calcular"));

        largo->selectAll();
        Responde(true);
        QTest::keyClick(largo, Qt::Key_6);
        QCOMPARE(largo->text(), QStringLiteral("6"));
        QCOMPARE(p.r().Largo, 6.0f);
        QVERIFY(!HayRevestimientos(p.r()));
        QCOMPARE(p.r().Techo, IniciaRecinto().Techo);
        for (const char* lista : {"cboTecho", "cboParedes", "cboSuelos"})
            QCOMPARE(p.c<QComboBox>(lista)->count(), 0);
        for (const char* boton : {"cmdTecho", "cmdParedes", "cmdSuelo"})
            QVERIFY(p.c<QPushButton>(boton)->isEnabled());
        for (const char* pendiente : {"lblPendiente2", "lblPendiente3", "lblPendiente4"})
            QVERIFY(p.visible(pendiente));
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 3 de 6 Pasos")); // 5 × 6 × 3 m still counts
        QVERIFY(!AbreVentana([&] { QTest::keyClick(largo, Qt::Key_5); }));
        QCOMPARE(p.r().Largo, 65.0f);
    }

    // A type whose volume limit the room exceeds would clear the dimensions and the coverings: asked too.
    void CambiarATipoConLimiteDeVolumenPreguntaAntes() {
        Pantalla p;
        p.tipo(4); // restaurant: no volume limit
        p.dimensiones(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("5"));
        p.cubre(Superficie::Techo, 0, 100.0f, 0.5f);
        QComboBox* tipos = p.c<QComboBox>("cboRecinto");
        tipos->setFocus(Qt::TabFocusReason);
        Responde(false);
        QTest::keyClick(tipos, Qt::Key_Home);
        QCOMPARE(tipos->currentIndex(), 4);
        QCOMPARE(p.r().Tipo, 5);
        QCOMPARE(p.r().Ancho, 10.0f);
        QCOMPARE(p.r().Techo[0].Superficie, 100.0f);
        Responde(true);
        p.tipo(0);
        QCOMPARE(p.r().Tipo, 1);
        QCOMPARE(p.r().Ancho, 0.0f);
        QVERIFY(p.c<QLineEdit>("txtAncho")->text().isEmpty());
        QVERIFY(!HayRevestimientos(p.r()));
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 4 de 6 Pasos"));
    }

    // Every way of putting text into a number box: what the box shows, the value it gives, and the
    // message, if any. A restaurant has no volume limit, so only the bound of the sides speaks.
    void CajaNumerica_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<int>("modo"); // 0 typed, 1 typed on the keypad, 2 pasted
        QTest::addColumn<QString>("texto");
        QTest::addColumn<float>("valor");
        QTest::addColumn<bool>("mensaje");
        QTest::newRow("point typed") << "12.5" << 0 << "12,5" << 12.5f << false;
        QTest::newRow("point on the keypad") << "12.5" << 1 << "12,5" << 12.5f << false;
        QTest::newRow("point pasted") << "12.5" << 2 << "12,5" << 12.5f << false;
        QTest::newRow("comma typed") << "12,5" << 0 << "12,5" << 12.5f << false;
        QTest::newRow("second decimal mark typed") << "1,2.5,3" << 0 << "1,253" << 1.253f << false;
        QTest::newRow("lone comma") << "," << 0 << "," << 0.0f << false;
        QTest::newRow(",,5 typed") << ",,5" << 0 << ",5" << 0.5f << false;
        QTest::newRow(",,5 pasted") << ",,5" << 2 << "" << 0.0f << false;
        QTest::newRow("two commas pasted") << "3,5,2" << 2 << "" << 0.0f << false;
        QTest::newRow("letters typed") << "abc" << 0 << "" << 0.0f << false;
        QTest::newRow("unit pasted") << "2.5 m" << 2 << "2,5" << 2.5f << false;
        QTest::newRow("sign typed") << "-5" << 0 << "5" << 5.0f << false;
        QTest::newRow("sign pasted") << "-5" << 2 << "" << 0.0f << false;
        QTest::newRow("bound") << "1000" << 0 << "1000" << 1000.0f << false;
        QTest::newRow("huge typed") << "1000,1" << 0 << "1000,1" << 0.0f << true;
        QTest::newRow("huge pasted") << "999999999" << 2 << "999999999" << 0.0f << true;
        QTest::newRow("thousands pasted") << "1.234,5" << 2 << "1234,5" << 0.0f << true;
        QTest::newRow("thousands, no decimals") << "1.234.567" << 2 << "1234567" << 0.0f << true;
        QTest::newRow("empty") << "" << 0 << "" << 0.0f << false;
    }
    void CajaNumerica() {
        QFETCH(QString, entrada);
        QFETCH(int, modo);
        Pantalla p;
        p.tipo(4);
        p.dimensiones(QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"));
        QLineEdit* ancho = p.c<QLineEdit>("txtAncho");
        ancho->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ancho, Qt::Key_Delete); // the selected value goes
        QCOMPARE(p.r().Ancho, 0.0f);
        if (modo == 0) {
            QTest::keyClicks(ancho, entrada);
        } else if (modo == 1) {
            for (const QChar c : entrada)
                QTest::keyClick(ancho, c.toLatin1(), Qt::KeypadModifier);
        } else {
            ancho->insert(entrada);
        }
        QTEST(ancho->text(), "texto");
        QTEST(p.r().Ancho, "valor");
        QFETCH(bool, mensaje);
        const QString aviso = QStringLiteral(
            "Ninguna dimensión de un recinto puede superar los 1000 metros. Revise el valor introducido.");
        QCOMPARE(p.c<QLabel>("lblAtencion")->text() == aviso, mensaje);
        QCOMPARE(p.visible("imgAtencion"), mensaje);
        QCOMPARE(p.visible("lblPendiente1"), p.r().Ancho == 0.0f);
        const QString texto = p.c<QLineEdit>("txtVolumen")->text();
        QVERIFY2(!texto.contains(QStringLiteral("inf")) && !texto.contains(QStringLiteral("nan")),
                 qPrintable(texto));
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

        QVERIFY(caja->hasFocus());
        QCOMPARE(caja->selectedText(), QStringLiteral("1")); // typing replaces the value, never adds to it
        QTest::keyClicks(caja, QStringLiteral("0,5"));
        QCOMPARE(caja->text(), QStringLiteral("0,5"));
        QTest::mouseClick(boton, Qt::LeftButton);
        QCOMPARE(p.c<QLabel>("lblAtencion")->text(),
                 QStringLiteral("ATENCIÓN: El coeficiente de seguridad debe ser mayor o igual que 1."));
        QCOMPARE(caja->text(), QStringLiteral("1"));
        QCOMPARE(p.r().CoefSeguridad, 1.0f);
        QCOMPARE(boton->text(), QStringLiteral("Aceptar"));
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 6 de 6 Pasos"));

        // Refused, the box keeps the focus with the value allowed selected.
        QVERIFY(caja->hasFocus());
        QCOMPARE(caja->selectedText(), QStringLiteral("1"));
        QTest::keyClicks(caja, QStringLiteral("2,5"));
        QTest::keyClick(caja, Qt::Key_Return);
        QCOMPARE(p.c<QLabel>("lblAtencion")->text(),
                 QStringLiteral("ATENCIÓN: El coeficiente de seguridad debe ser menor o igual que 2."));
        QVERIFY(p.visible("imgAtencion"));
        QCOMPARE(caja->text(), QStringLiteral("2"));
        QCOMPARE(caja->selectedText(), QStringLiteral("2"));
        QCOMPARE(boton->text(), QStringLiteral("Aceptar"));
        QVERIFY(p.visible("lblPendiente6"));

        QTest::keyClicks(caja, QStringLiteral(","));
        QTest::mouseClick(boton, Qt::LeftButton);
        QCOMPARE(p.marco.mensajes,
                 QStringList{
                     QStringLiteral("El valor introducido como COEFICIENTE DE SEGURIDAD no es un número.")});
        QCOMPARE(boton->text(), QStringLiteral("Aceptar"));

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
        // The house drawing's badge follows the verdict: a tick only beside a room that complies.
        const QString casa =
            QStringLiteral(KAI_RUTA_SALIDA "Imagenes/Casa/") +
            (cumple ? QStringLiteral("CasaTerminada.jpg") : QStringLiteral("CasaNoCumple.jpg"));
        QCOMPARE(p.c<QLabel>("imgCasa")->pixmap().toImage(),
                 QPixmap(casa).scaled(440, 330, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage());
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
