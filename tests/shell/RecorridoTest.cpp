// Whole projects through the real program: the main window with every screen it registers, driven by
// keys and clicks on the controls a user sees, from an empty room to the saved report.
#include "shell/MDIFORM1.h"
#include "shell/Pantallas.h"

#include "common/VentanasModales.h"

#include "model/EstadoPrograma.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kai;

namespace {

template <typename T> T* C(QWidget* w, const QString& nombre) {
    auto* control = w ? w->findChild<T*>(nombre) : nullptr;
    if (!control)
        qFatal("no control %s in %s", qPrintable(nombre), w ? qPrintable(w->objectName()) : "(nada)");
    return control;
}
template <typename T> T* C(QWidget* w, const char* nombre) {
    return C<T>(w, QLatin1String(nombre));
}

// With KAI_CAPTURAS set, a picture of the widget in /tmp/e2e/ for looking at it.
void Captura(QWidget* w, const char* nombre) {
    if (!qEnvironmentVariableIsSet("KAI_CAPTURAS"))
        return;
    QDir().mkpath(QStringLiteral("/tmp/e2e"));
    QApplication::processEvents();
    w->grab().save(QStringLiteral("/tmp/e2e/%1.png").arg(QLatin1String(nombre)));
}

using prueba::Elige;
using prueba::EnVentana;

void Escribe(QLineEdit* e, const QString& texto) {
    e->setFocus(Qt::TabFocusReason);
    e->clear();
    QTest::keyClicks(e, texto);
}

void Pulsa(QWidget* w, const char* boton) {
    QPushButton* b = C<QPushButton>(w, boton);
    QVERIFY2(b->isVisible() && b->isEnabled(), boton);
    QTest::mouseClick(b, Qt::LeftButton);
}

// The coverings editor: material n of its list, an area, the board mark when given, then "Continuar".
// `captura` names a picture of the editor.
std::function<void(QDialog*)> Cubre(int material, const char* area, std::optional<bool> cubrible = {},
                                    const char* captura = nullptr) {
    return [=](QDialog* d) {
        QCOMPARE(d->objectName(), QStringLiteral("frmParedes"));
        Elige(C<QComboBox>(d, "cboRevestimientos"), material);
        Escribe(C<QLineEdit>(d, "txtAreaRevestimiento"), QLatin1String(area));
        if (cubrible) {
            QCheckBox* marca = C<QCheckBox>(d, "chkCubrirConVeltor");
            if (marca->isChecked() != *cubrible)
                QTest::mouseClick(marca, Qt::LeftButton);
            QCOMPARE(marca->isChecked(), *cubrible);
        }
        if (captura)
            Captura(d, captura);
        Pulsa(d, "cmdContinuar");
        QVERIFY(!d->isVisible());
    };
}

QString Lineas(QComboBox* c) {
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t.join(QLatin1Char('|'));
}

} // namespace

class RecorridoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MDIFORM1> marco;
    QStringList mensajes;
    QList<QUrl> abiertos;

    Recinto& R() { return marco->Estado().Recinto; }
    QWidget* Sala() { return marco->VentanaEtapa(Etapa::Introduccion); }
    QWidget* Seleccion() { return marco->VentanaEtapa(Etapa::Seleccion); }
    QWidget* Informe() { return marco->VentanaEtapa(Etapa::Informe); }

    void CompruebaPestanas(std::array<bool, 3> actual, std::array<bool, 3> habilitada) {
        for (int n = 1; n <= 3; ++n) {
            QVERIFY2(marco->EsPestanaActual(n) == actual[static_cast<std::size_t>(n - 1)],
                     qPrintable(QStringLiteral("tab %1 current").arg(n)));
            QVERIFY2(marco->EsPestanaHabilitada(n) == habilitada[static_cast<std::size_t>(n - 1)],
                     qPrintable(QStringLiteral("tab %1 enabled").arg(n)));
        }
    }
    void ClicPestana(int n) {
        QTest::mouseClick(C<QLabel>(marco.get(), QStringLiteral("imgPestaña%1transparente").arg(n)),
                          Qt::LeftButton);
    }
    // The stage in front: its child window is maximized and visible, and the frame's caption names it.
    void EnFrente(QWidget* pantalla, const QString& titulo) {
        QVERIFY(pantalla);
        QVERIFY(pantalla->isVisible());
        auto* sub = qobject_cast<QMdiSubWindow*>(pantalla->parentWidget());
        QVERIFY(sub);
        QVERIFY(sub->isMaximized());
        QCOMPARE(pantalla->windowTitle(), titulo);
        QCOMPARE(marco->windowTitle(), QStringLiteral("VELTOR® KAI HR - [%1]").arg(titulo));
    }
    static void Descarta() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A room of the type at list position `tipo` with its dimensions typed in.
    void DefineSala(int tipo, const char* ancho, const char* largo, const char* alto) {
        QWidget* sala = Sala();
        QVERIFY(sala);
        Elige(C<QComboBox>(sala, "cboRecinto"), tipo);
        Escribe(C<QLineEdit>(sala, "txtAncho"), QLatin1String(ancho));
        Escribe(C<QLineEdit>(sala, "txtLargo"), QLatin1String(largo));
        Escribe(C<QLineEdit>(sala, "txtAlto"), QLatin1String(alto));
    }
    // The three surfaces covered with one material each, through the coverings editor.
    void Cubre3(int techo, const char* areaTecho, bool cubrible, int paredes, const char* areaParedes,
                int suelo, const char* areaSuelo, bool capturas = false) {
        QWidget* sala = Sala();
        EnVentana(Cubre(techo, areaTecho, cubrible, capturas ? "05-editor-techo" : nullptr));
        Pulsa(sala, "cmdTecho");
        EnVentana(Cubre(paredes, areaParedes, {}, capturas ? "06-editor-paredes" : nullptr));
        Pulsa(sala, "cmdParedes");
        EnVentana(Cubre(suelo, areaSuelo));
        Pulsa(sala, "cmdSuelo");
    }
    void Calcula() {
        QWidget* sala = Sala();
        QCOMPARE(C<QPushButton>(sala, "cmdCalcular")->text(), QStringLiteral("Calcular"));
        Pulsa(sala, "cmdCalcular");
        QVERIFY(C<QWidget>(sala, "pctResultados")->isVisible());
    }

private slots:
    void initTestCase() {
        // As the program runs: Spanish, and the desktop's file dialog drawn by Qt so that it can be driven.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QApplication::setQuitOnLastWindowClosed(false);
        // The word processor of the desktop: what the report screen asks it to open is recorded.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "AbreDocumento");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void init() {
        mensajes.clear();
        abiertos.clear();
        marco = std::make_unique<MDIFORM1>(QStringLiteral(KAI_RUTA_SALIDA));
        RegistraPantallas(*marco);
        marco->RegistraPresentador([this](const QString& texto, const QString&) { mensajes << texto; });
        marco->resize(1366, 768);
        marco->show();
        marco->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(marco.get()));
        // What start-up does once the splash screen closes (the welcome screen aside).
        marco->MuestraEtapa(Etapa::Introduccion);
        QApplication::processEvents();
    }
    void cleanup() {
        // Closing the frame runs the closing handlers of the screens still loaded.
        marco->close();
        Descarta();
        marco.reset();
        Descarta();
    }

    void AbreDocumento(const QUrl& url) { abiertos << url; }

    // A hard classroom fails, a product is picked, the report shows and saves it, tab 1 drops the
    // product and a new project starts afresh.
    void AulaQueNoCumpleHastaElInformeGuardado() {
        QWidget* sala = Sala();
        EnFrente(sala, QStringLiteral("Introducción de datos"));
        CompruebaPestanas({true, false, false}, {true, false, false});
        const QString pasosIniciales = C<QPushButton>(sala, "cmdCalcular")->text();
        QCOMPARE(pasosIniciales, QStringLiteral("Faltan 5 de 6 Pasos"));
        Captura(marco.get(), "01-sala-vacia");

        DefineSala(0, "8", "6", "3");
        QCOMPARE(R().Tipo, 1);
        QCOMPARE(R().Volumen, 144.0);
        Cubre3(0, "48", true, 0, "84", 0, "48", true);
        QCOMPARE(Lineas(C<QComboBox>(sala, "cboTecho")),
                 QStringLiteral("Enlucido de yeso liso bajo forjado (48 m2)"));
        QVERIFY(R().Techo[0].Cubrible);
        QCOMPARE(R().Paredes[0].Superficie, 84.0f);
        QCOMPARE(R().Suelo[0].Superficie, 48.0f);
        Calcula();
        QVERIFY(!R().Cumple);
        QCOMPARE(C<QLabel>(sala, "lblInformacion")->text(),
                 QStringLiteral("El recinto inicial NO cumple las exigencias recogidas en el DB-HR."));
        QVERIFY(C<QLabel>(sala, "imgCuidado")->isVisible());
        QCOMPARE(C<QPushButton>(sala, "cmdCumplimiento")->text(), QStringLiteral("Cumplimiento CTE DB-HR"));
        Captura(marco.get(), "02-sala-no-cumple");

        Pulsa(sala, "cmdCumplimiento");
        QApplication::processEvents();
        QVERIFY(!sala->isVisible());
        QWidget* seleccion = Seleccion();
        EnFrente(seleccion, QStringLiteral("Selección del producto VELTOR® KAI"));
        CompruebaPestanas({false, true, false}, {true, true, false});
        QTest::qWait(20); // the selection screen's 1 ms check of an empty list
        QVERIFY(!QApplication::activeModalWidget());
        auto* primera = C<QRadioButton>(seleccion, "optEleccion(0)");
        QVERIFY(primera->isVisible());
        QVERIFY(!primera->accessibleName().isEmpty());
        QVERIFY(!C<QPushButton>(seleccion, "cmdContinuar")->isEnabled());
        Captura(marco.get(), "03-seleccion");

        // Slot 0: its sheet opens over the frame; closing it completes the pick.
        QTest::mouseClick(primera, Qt::LeftButton);
        auto* hoja = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(hoja);
        QCOMPARE(hoja->objectName(), QStringLiteral("frmVerCaracteristicas"));
        Captura(hoja, "07-hoja-producto");
        hoja->close();
        QApplication::processEvents();
        QVERIFY(primera->isChecked());
        const std::string producto = primera->accessibleName().toStdString();
        Pulsa(seleccion, "cmdContinuar");
        QTRY_VERIFY(Informe());
        Descarta();
        QVERIFY(!Seleccion());

        QWidget* informe = Informe();
        EnFrente(informe, QStringLiteral("Informe de resultados"));
        CompruebaPestanas({false, false, true}, {true, true, true});
        // The product's name and its type.
        QVERIFY2(R().ProductoElegido.rfind(producto + ' ', 0) == 0, R().ProductoElegido.c_str());
        QVERIFY(R().NumeroProducto > 0);
        QVERIFY(R().TiempoFinal <= R().TiempoExigido);
        QVERIFY(R().TiempoFinal < R().TiempoInicial);
        QCOMPARE(R().TiempoExigido, 0.7f);
        QVERIFY(C<QWidget>(informe, "Picture2")->isVisible()); // three pages: the product's sheet first
        QVERIFY(C<QPushButton>(informe, "cmdFinal")->isVisible());
        Captura(marco.get(), "04-informe");

        // The summary page names the product.
        EnVentana([producto](QDialog* d) {
            QCOMPARE(d->objectName(), QStringLiteral("frmVerInforme"));
            bool nombrado = false;
            for (QLabel* l : d->findChildren<QLabel*>())
                nombrado = nombrado || l->text().contains(QString::fromStdString(producto));
            QVERIFY2(nombrado, producto.c_str());
            Captura(d, "08-resumen");
        });
        QTest::mouseClick(C<QLabel>(informe, "Picture1"), Qt::LeftButton);

        // The other two previews open the product's sheet and the data sheet of the general method.
        for (auto [vista, visor] :
             {std::pair{"Picture2", "frmVerCaracteristicas"}, {"Picture3", "frmVerFichaGeneral"}}) {
            QString abierto;
            EnVentana([&abierto](QDialog* d) { abierto = d->objectName(); });
            QTest::mouseClick(C<QLabel>(informe, vista), Qt::LeftButton);
            QCOMPARE(abierto, QLatin1String(visor));
        }

        // "Guardar": the save dialog, the document written, the word processor asked to open it.
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        const QString ruta = carpeta.filePath(QStringLiteral("Proyecto aula.docx"));
        EnVentana([ruta](QDialog* d) {
            auto* dialogo = qobject_cast<QFileDialog*>(d);
            QVERIFY(dialogo);
            QCOMPARE(dialogo->windowTitle(), QStringLiteral("Guardar como..."));
            dialogo->selectFile(ruta); // typed, its completer would pop up over the dialog
            QTest::mouseClick(C<QDialogButtonBox>(dialogo, "buttonBox")->button(QDialogButtonBox::Save),
                              Qt::LeftButton);
            QVERIFY(!dialogo->isVisible());
        });
        Pulsa(informe, "cmdGuardar");
        QVERIFY2(mensajes.isEmpty(), qPrintable(mensajes.join(QLatin1Char('\n'))));
        QFile documento(ruta);
        QVERIFY(documento.open(QIODevice::ReadOnly));
        QVERIFY(documento.size() > 1000);
        QCOMPARE(documento.read(2), QByteArray("PK"));
        QCOMPARE(abiertos, QList<QUrl>{QUrl::fromLocalFile(ruta)});

        // Tab 2: the list again, the report gone; another product goes to a new report with it.
        ClicPestana(2);
        Descarta();
        QVERIFY(!Informe());
        seleccion = Seleccion();
        EnFrente(seleccion, QStringLiteral("Selección del producto VELTOR® KAI"));
        CompruebaPestanas({false, true, false}, {true, true, false});
        QTest::qWait(20);
        QVERIFY(!QApplication::activeModalWidget());
        auto* segunda = C<QRadioButton>(seleccion, "optEleccion(1)");
        QTest::mouseClick(segunda, Qt::LeftButton);
        hoja = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(hoja);
        QTest::keyClick(hoja, Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(segunda->isChecked());
        QVERIFY(!C<QRadioButton>(seleccion, "optEleccion(0)")->isChecked());
        const std::string otro = segunda->accessibleName().toStdString();
        Pulsa(seleccion, "cmdContinuar");
        QTRY_VERIFY(Informe());
        Descarta();
        QVERIFY(!Seleccion());
        EnFrente(Informe(), QStringLiteral("Informe de resultados"));
        CompruebaPestanas({false, false, true}, {true, true, true});
        QVERIFY2(R().ProductoElegido.rfind(otro + ' ', 0) == 0, R().ProductoElegido.c_str());
        QVERIFY(R().TiempoFinal <= R().TiempoExigido);

        // Tab 1: the product is dropped, the same room comes back, the report goes.
        ClicPestana(1);
        Descarta();
        QVERIFY(R().ProductoElegido.empty());
        QCOMPARE(Sala(), sala);
        EnFrente(sala, QStringLiteral("Introducción de datos"));
        QVERIFY(!Informe());
        CompruebaPestanas({true, false, false}, {true, true, false});
        QCOMPARE(R().Ancho, 8.0f);

        // The room changes (another ceiling): the old results no longer hold, so neither the compliance
        // button nor tab 2 lead on until the room is calculated again.
        EnVentana(Cubre(1, "48", true));
        QComboBox* techo = C<QComboBox>(sala, "cboTecho");
        techo->setFocus(Qt::TabFocusReason);
        emit techo->activated(0);
        QCOMPARE(Lineas(techo), QStringLiteral("Enlucido de yeso sobre enlistonado (48 m2)"));
        QVERIFY(!C<QPushButton>(sala, "cmdCumplimiento")->isEnabled());
        CompruebaPestanas({true, false, false}, {true, false, false});
        ClicPestana(2);
        QVERIFY(!Seleccion());
        Calcula();
        Pulsa(sala, "cmdCumplimiento");
        QApplication::processEvents();
        EnFrente(Seleccion(), QStringLiteral("Selección del producto VELTOR® KAI"));
        CompruebaPestanas({false, true, false}, {true, true, false});
        QTest::qWait(20);
        ClicPestana(1);
        Descarta();
        EnFrente(sala, QStringLiteral("Introducción de datos"));

        // Ctrl+U: a new project, as on start-up. The frame is the active window again once the dialogs
        // have gone (a window manager does it; the offscreen platform does not).
        marco->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(marco.get()));
        QTest::keyClick(marco.get(), Qt::Key_U, Qt::ControlModifier);
        Descarta();
        QWidget* nueva = Sala();
        QVERIFY(nueva);
        EnFrente(nueva, QStringLiteral("Introducción de datos"));
        CompruebaPestanas({true, false, false}, {true, false, false});
        QCOMPARE(R().Ancho, 0.0f);
        QVERIFY(R().Techo[0].Libre());
        QVERIFY(C<QLineEdit>(nueva, "txtAncho")->text().isEmpty());
        QCOMPARE(C<QComboBox>(nueva, "cboTecho")->count(), 0);
        QCOMPARE(C<QPushButton>(nueva, "cmdCalcular")->text(), pasosIniciales);
        QVERIFY(!C<QWidget>(nueva, "pctResultados")->isVisible());
        QVERIFY(mensajes.isEmpty());
    }

    // The simplified method and the common area (absorption per volume) through to their report.
    void OtrosCalculosHastaElInforme_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("simplificado");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("ficha");
        QTest::newRow("aula, método simplificado")
            << 0 << true << QStringLiteral("Alpha del techo") << QStringLiteral("frmVerFichaSimplificado");
        QTest::newRow("zona común") << 6 << false << QStringLiteral("Absorción Equivalente")
                                    << QStringLiteral("frmVerFichaGeneral");
    }
    void OtrosCalculosHastaElInforme() {
        QFETCH(int, tipo);
        QFETCH(bool, simplificado);
        QFETCH(QString, resultado);
        QFETCH(QString, ficha);
        QWidget* sala = Sala();
        DefineSala(tipo, "8", "6", "3");
        if (simplificado)
            QTest::mouseClick(C<QRadioButton>(sala, "optSimplificado"), Qt::LeftButton);
        QCOMPARE(R().MetodoGeneral, !simplificado);
        Cubre3(0, "48", true, 0, "84", 0, "48");
        Calcula();
        QVERIFY(!R().Cumple);
        QCOMPARE(C<QLabel>(sala, "lblcal2")->text(), resultado);
        Pulsa(sala, "cmdCumplimiento");
        QApplication::processEvents();
        QWidget* seleccion = Seleccion();
        EnFrente(seleccion, QStringLiteral("Selección del producto VELTOR® KAI"));
        QTest::qWait(20);
        QVERIFY(!QApplication::activeModalWidget());
        QTest::mouseClick(C<QRadioButton>(seleccion, "optEleccion(0)"), Qt::LeftButton);
        auto* hoja = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(hoja);
        hoja->close();
        QApplication::processEvents();
        Pulsa(seleccion, "cmdContinuar");
        QTRY_VERIFY(Informe());
        Descarta();
        EnFrente(Informe(), QStringLiteral("Informe de resultados"));
        CompruebaPestanas({false, false, true}, {true, true, true});
        QVERIFY(!R().ProductoElegido.empty());
        QString abierto;
        EnVentana([&abierto](QDialog* d) { abierto = d->objectName(); });
        QTest::mouseClick(C<QLabel>(Informe(), "Picture3"), Qt::LeftButton);
        QCOMPARE(abierto, ficha);
        EnVentana([&abierto](QDialog* d) { abierto = d->objectName(); });
        QTest::mouseClick(C<QLabel>(Informe(), "Picture1"), Qt::LeftButton);
        QCOMPARE(abierto, QStringLiteral("frmVerInforme"));
        QVERIFY(mensajes.isEmpty());
    }

    // "Ver" > "Catálogo": the catalogue's index, modal over the frame.
    void CatalogoDesdeElMenu() {
        QAction* catalogo = marco->findChild<QAction*>(QStringLiteral("VerCatalogo"));
        QVERIFY(catalogo && catalogo->isEnabled());
        catalogo->trigger();
        auto* indice = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(indice);
        QCOMPARE(indice->objectName(), QStringLiteral("frmIndiceCatalogo"));
        QVERIFY(C<QListWidget>(indice, "cboProductos")->count() > 0);
        Captura(indice, "15-catalogo");
        indice->close();
        QApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(mensajes.isEmpty());
    }

    // An absorbent ceiling: the room complies as it is and goes straight to the report.
    void SalaQueCumpleVaDirectaAlInforme() {
        DefineSala(0, "8", "6", "3");
        Cubre3(12, "48", true, 0, "84", 0, "48");
        Calcula();
        QVERIFY(R().Cumple);
        QCOMPARE(C<QPushButton>(Sala(), "cmdCumplimiento")->text(), QStringLiteral("Continuar"));
        Pulsa(Sala(), "cmdCumplimiento");
        QApplication::processEvents();
        QVERIFY(!Seleccion());
        QWidget* informe = Informe();
        EnFrente(informe, QStringLiteral("Informe de resultados"));
        CompruebaPestanas({false, false, true}, {true, false, true});
        QCOMPARE(R().TiempoFinal, R().TiempoInicial);
        QVERIFY(R().ProductoElegido.empty());
        QVERIFY(!C<QWidget>(informe, "Picture2")->isVisible()); // two pages
        QVERIFY(!C<QPushButton>(informe, "cmdFinal")->isVisible());
        QCOMPARE(C<QPushButton>(informe, "cmdInicial")->text(), QStringLiteral("Escuchar"));
        Captura(marco.get(), "09-informe-cumple");
        ClicPestana(2); // disabled: nothing happens
        QCOMPARE(Informe(), informe);
        QVERIFY(!Seleccion());
        EnVentana([](QDialog* d) { QCOMPARE(d->objectName(), QStringLiteral("frmVerInformeSimple")); });
        QTest::mouseClick(C<QLabel>(informe, "Picture1"), Qt::LeftButton);
        QVERIFY(mensajes.isEmpty());

        // A new project straight from the report.
        marco->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(marco.get()));
        QTest::keyClick(marco.get(), Qt::Key_U, Qt::ControlModifier);
        Descarta();
        QVERIFY(!Informe());
        EnFrente(Sala(), QStringLiteral("Introducción de datos"));
        CompruebaPestanas({true, false, false}, {true, false, false});
        QCOMPARE(R().Ancho, 0.0f);
        QVERIFY(!R().Cumple);
    }

    // No ceiling that the boards may cover: the no-solution screen, and the room screen in front half a
    // second later, once. "Replantear recinto" keeps the room; "Reiniciar programa" starts afresh, with
    // the tabs of a new project (tab 1 must stay reachable once the user moves on).
    void SinSolucionVuelveALaSala_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<bool>("conserva");
        QTest::newRow("Replantear recinto") << QStringLiteral("cmdCumplimiento") << true;
        QTest::newRow("Reiniciar programa") << QStringLiteral("Command1") << false;
    }
    void SinSolucionVuelveALaSala() {
        QFETCH(QString, boton);
        QFETCH(bool, conserva);
        const QPointer<QWidget> sala = Sala();
        DefineSala(0, "8", "6", "3");
        Cubre3(0, "48", false, 0, "84", 0, "48");
        QVERIFY(!R().Techo[0].Cubrible);
        Calcula();
        QVERIFY(!R().Cumple);
        Pulsa(sala, "cmdCumplimiento");
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto* noCumple = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QCOMPARE(noCumple->objectName(), QStringLiteral("frmNoCumple"));
        if (conserva) {
            Captura(noCumple, "10-sin-solucion");
            Captura(marco.get(), "11-marco-sin-solucion");
        }
        QVERIFY(!marco->TimerMDI()->isActive());
        QTest::mouseClick(C<QPushButton>(noCumple, boton), Qt::LeftButton);
        QApplication::processEvents();
        Descarta();
        QVERIFY(!Seleccion());
        QVERIFY(marco->TimerMDI()->isActive());
        QTRY_VERIFY(Sala() && Sala()->isVisible());
        QVERIFY(!marco->TimerMDI()->isActive());
        EnFrente(Sala(), QStringLiteral("Introducción de datos"));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(mensajes.isEmpty());
        if (conserva) {
            QCOMPARE(Sala(), sala.data());
            CompruebaPestanas({true, false, false}, {true, true, false});
            QCOMPARE(R().Ancho, 8.0f);
            QCOMPARE(Lineas(C<QComboBox>(sala, "cboTecho")),
                     QStringLiteral("Enlucido de yeso liso bajo forjado (48 m2)"));
            QCOMPARE(C<QPushButton>(sala, "cmdCalcular")->text(), QStringLiteral("Calcular"));
        } else {
            QVERIFY(!sala);
            CompruebaPestanas({true, false, false}, {true, false, false});
            QCOMPARE(R().Ancho, 0.0f);
            QCOMPARE(C<QComboBox>(Sala(), "cboTecho")->count(), 0);
            QCOMPARE(C<QPushButton>(Sala(), "cmdCalcular")->text(), QStringLiteral("Faltan 5 de 6 Pasos"));
        }
    }

    // A classroom with its seats: the floor-or-seats choice, the seats editor, the rest of the floor.
    void AulaConButacasHastaElCalculo() {
        QWidget* sala = Sala();
        DefineSala(1, "8", "9", "3");
        QCOMPARE(R().Tipo, 2);
        EnVentana(Cubre(0, "72", true));
        Pulsa(sala, "cmdTecho");
        EnVentana(Cubre(0, "102"));
        Pulsa(sala, "cmdParedes");
        EnVentana([](QDialog* d) {
            QCOMPARE(d->objectName(), QStringLiteral("frmSuelo"));
            Captura(d, "12-suelo-o-butacas");
            EnVentana([](QDialog* b) {
                QCOMPARE(b->objectName(), QStringLiteral("frmButacas"));
                for (auto [caja, valor] : {std::pair{"txtLargo", "50"},
                                           {"txtAncho", "50"},
                                           {"txtPasillo", "50"},
                                           {"txtFilas", "10"},
                                           {"txtColumnas", "12"}})
                    Escribe(C<QLineEdit>(b, caja), QLatin1String(valor));
                Elige(C<QComboBox>(b, "cboMateriales"), 0);
                QTest::mouseClick(C<QLabel>(b, "imgDetras"), Qt::LeftButton);
                Captura(b, "13-editor-butacas");
                Pulsa(b, "cmdContinuar");
                QVERIFY(!b->isVisible());
            });
            Pulsa(d, "cmdButacas");
        });
        Pulsa(sala, "cmdSuelo");
        QVERIFY(R().HayButacas);
        QCOMPARE(R().NumeroButacas, 120);
        QCOMPARE(R().Suelo[0].Superficie, 70.0f);
        EnVentana([](QDialog* d) {
            EnVentana(Cubre(0, "2"));
            Pulsa(d, "cmdParedes");
        });
        Pulsa(sala, "cmdSuelo");
        QCOMPARE(C<QComboBox>(sala, "cboSuelos")->count(), 2);
        Calcula();
        QVERIFY(R().TiempoInicial > 0.0f);
        QCOMPARE(C<QLineEdit>(sala, "txtVolumen")->text(), QStringLiteral("216"));
        Captura(marco.get(), "14-sala-butacas-calculada");
        QVERIFY(mensajes.isEmpty());
    }
};

QTEST_MAIN(RecorridoTest)
#include "RecorridoTest.moc"
