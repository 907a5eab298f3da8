// Whole projects through the real program: the main window with every screen it registers, driven by
// keys and clicks on the controls a user sees, from an empty room to the saved report.
#include "shell/Arranque.h"
#include "shell/MDIFORM1.h"
#include "shell/Pantallas.h"

#include "common/VentanasModales.h"

#include "model/EstadoPrograma.h"
#include "report/word/InformeWord.h"
#include "report/word/PaqueteDocx.h"
#include "shell/ReproductorSonidos.h"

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
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <cmath>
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

// With KAI_CAPTURAS naming a folder, a picture of the widget in it, for looking at every screen.
void Captura(QWidget* w, const char* nombre) {
    const QString carpeta = qEnvironmentVariable("KAI_CAPTURAS");
    if (carpeta.isEmpty())
        return;
    QDir().mkpath(carpeta);
    QApplication::processEvents();
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("%1.png").arg(QLatin1String(nombre)));
    if (!w->grab().save(ruta))
        qWarning("no se ha podido guardar %s", qPrintable(ruta));
}

using prueba::Elige;
using prueba::EnVentana;

// Types the text key by key; a letter beyond ASCII ("é") arrives as a key event carrying its text, as from a
// Spanish keyboard (QTest's key clicks know ASCII only).
void Escribe(QLineEdit* e, const QString& texto) {
    e->setFocus(Qt::TabFocusReason);
    e->clear();
    for (const QChar c : texto) {
        if (c.unicode() < 128) {
            QTest::keyClick(e, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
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

// The labels' texts of a window, one per line.
QString Textos(QWidget* w) {
    QStringList t;
    for (QLabel* l : w->findChildren<QLabel*>())
        t << l->text();
    return t.join(QLatin1Char('\n'));
}

// ---- The figures each road expects, worked out here from the data files' rows and DB-HR's formulas ----

// The mean coefficient of a material: its 500, 1000 and 2000 Hz values.
constexpr double Medio(double a500, double a1000, double a2000) {
    return (a500 + a1000 + a2000) / 3.0;
}
constexpr double kYesoLiso = Medio(0.02, 0.03, 0.04);        // first ceiling row; the first wall row alike
constexpr double kFibraSuspendida = Medio(0.65, 0.85, 0.85); // thirteenth ceiling row
constexpr double kTerrazo = Medio(0.01, 0.02, 0.02);         // first floor row
constexpr double kTelaLigera = Medio(0.57, 0.62, 0.62);      // third seats row, per m² of floor taken

double Sabine(double volumen, double absorcion) {
    return 0.16 * volumen / absorcion;
}

// A value as the screens and the report write it: rounded to `decimales` decimals, without trailing
// zeros, with the decimal comma.
QString Numero(double valor, int decimales) {
    QString t = QString::number(valor, 'f', decimales);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

struct Solucion {
    QString nombre;
    double alpha = 0.0;
    double area = 0.0;
    int posicion = 0; // in the catalogue file
};

// The catalogue's products that bring a room to `necesaria` when laid over part of a ceiling of
// `cubrible` m² (the rest of it plain board, which absorbs nothing) in a room whose other surfaces absorb
// `resto`; each with its smallest area counted down from the whole ceiling in half square metres, the
// smallest first and, between equal areas, the product later in the catalogue first. Read from the
// delivered catalogue file itself.
QList<Solucion> SolucionesEsperadas(double cubrible, double resto, double necesaria) {
    QFile archivo(QStringLiteral(KAI_RUTA_SALIDA "Datos/Catalogo.dat"));
    if (!archivo.open(QIODevice::ReadOnly))
        qFatal("no se puede leer %s", qPrintable(archivo.fileName()));
    const QStringList lineas = QString::fromLatin1(archivo.readAll()).split(QLatin1Char('\n'));
    QList<Solucion> soluciones;
    for (int i = 1; i < lineas.size(); ++i) {
        QStringList campos = lineas[i].trimmed().split(QLatin1Char(';'));
        if (campos.size() < 5)
            continue;
        const double alpha = campos[4].replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        if (cubrible * alpha + resto < necesaria)
            continue;
        const double justa = (necesaria - resto) / alpha;
        const double area = cubrible - 0.5 * std::floor((cubrible - justa) / 0.5);
        soluciones.push_back({campos[1], alpha, area, i});
    }
    std::sort(soluciones.begin(), soluciones.end(), [](const Solucion& a, const Solucion& b) {
        return a.area != b.area ? a.area < b.area : a.posicion > b.posicion;
    });
    return soluciones;
}

// The selection screen's list as shown: "product: area line" for each listed slot.
QStringList ListaMostrada(QWidget* seleccion) {
    QStringList lista;
    for (int i = 0; i < 48; ++i) {
        auto* opcion = C<QRadioButton>(seleccion, qPrintable(QStringLiteral("optEleccion(%1)").arg(i)));
        if (opcion->isHidden())
            break;
        lista << opcion->accessibleName() + QStringLiteral(": ") +
                     C<QLabel>(seleccion, qPrintable(QStringLiteral("lblTiempoRev(%1)").arg(i)))->text();
    }
    return lista;
}

QStringList ListaEsperada(const QList<Solucion>& soluciones) {
    QStringList lista;
    for (const Solucion& s : soluciones)
        lista << s.nombre + QStringLiteral(": Superficie mínima: ") + Numero(s.area, 2) +
                     QStringLiteral(" m2.");
    return lista;
}

// The text of a saved document's body, all its runs joined.
QString TextoDocumento(const QString& ruta) {
    const prueba::Paquete paquete = prueba::LeePaquete(ruta.toStdString());
    if (!paquete.abierto || !prueba::FallosPaquete(paquete).empty())
        return {};
    const auto cuerpo = paquete.partes.find("word/document.xml");
    if (cuerpo == paquete.partes.end())
        return {};
    pugi::xml_document xml;
    if (!xml.load_string(cuerpo->second.c_str()))
        return {};
    std::string texto;
    for (const pugi::xpath_node& t : xml.select_nodes("//w:t"))
        texto += t.node().text().get();
    return QString::fromStdString(texto);
}

} // namespace

Q_DECLARE_METATYPE(Solucion)

class RecorridoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MDIFORM1> marco;
    QStringList mensajes;
    QList<QUrl> abiertos;
    QTemporaryDir ajustes; // the program's settings (recent projects) during the tests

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
        QCOMPARE(marco->windowTitle(),
                 QStringLiteral("%1[*] - VELTOR® KAI HR - [%2]").arg(marco->NombreProyecto(), titulo));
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
                int suelo, const char* areaSuelo) {
        QWidget* sala = Sala();
        EnVentana(Cubre(techo, areaTecho, cubrible));
        Pulsa(sala, "cmdTecho");
        EnVentana(Cubre(paredes, areaParedes));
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
        // As the program runs: Spanish, Qt's own dialogs too, and the desktop's file dialog drawn by Qt so
        // that it can be driven.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        CargaTraduccionesQt(*QCoreApplication::instance());
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes.path());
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
        // Closing the frame runs the closing handlers of the screens still loaded; the project is
        // dropped.
        if (marco->HayCambios())
            EnVentana([](QDialog* d) { Pulsa(d, "cmdDescartar"); });
        marco->close();
        Descarta();
        marco.reset();
        Descarta();
    }

    void AbreDocumento(const QUrl& url) { abiertos << url; }

    // The stage tabs back and forth: a hard classroom fails, a product goes to the report, tab 2 brings
    // the list back for another product, tab 1 drops the product and keeps the room and its figures, a
    // changed room must be calculated again before tab 2 leads on, and a new project starts afresh.
    void PestanasIdaYVuelta() {
        // 8 × 6 × 3 m of plaster and terrazzo: 144 m³ and hardly any absorption.
        const double tiempo = Sabine(144.0, (48.0 + 84.0) * kYesoLiso + 48.0 * kTerrazo);
        QWidget* sala = Sala();
        EnFrente(sala, QStringLiteral("Introducción de datos"));
        CompruebaPestanas({true, false, false}, {true, false, false});
        const QString pasosIniciales = C<QPushButton>(sala, "cmdCalcular")->text();
        QCOMPARE(pasosIniciales, QStringLiteral("Faltan 5 de 6 Pasos"));

        DefineSala(0, "8", "6", "3");
        QCOMPARE(R().Tipo, 1);
        QCOMPARE(R().Volumen, 144.0);
        Cubre3(0, "48", true, 0, "84", 0, "48");
        QCOMPARE(Lineas(C<QComboBox>(sala, "cboTecho")),
                 QStringLiteral("Enlucido de yeso liso bajo forjado (48 m2)"));
        QVERIFY(R().Techo[0].Cubrible);
        QCOMPARE(R().Paredes[0].Superficie, 84.0f);
        QCOMPARE(R().Suelo[0].Superficie, 48.0f);
        Calcula();
        QVERIFY(!R().Cumple);
        QCOMPARE(C<QLineEdit>(sala, "txtCalculos")->text(), Numero(tiempo, 2));
        QCOMPARE(C<QLabel>(sala, "lblInformacion")->text(),
                 QStringLiteral("El recinto inicial NO cumple las exigencias recogidas en el DB-HR."));
        QVERIFY(C<QLabel>(sala, "imgCuidado")->isVisible());
        QCOMPARE(C<QPushButton>(sala, "cmdCumplimiento")->text(), QStringLiteral("Cumplimiento CTE DB-HR"));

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

        // Slot 0: its sheet opens over the frame; closing it completes the pick.
        QTest::mouseClick(primera, Qt::LeftButton);
        auto* hoja = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(hoja);
        QCOMPARE(hoja->objectName(), QStringLiteral("frmVerCaracteristicas"));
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
        QCOMPARE(C<QLineEdit>(sala, "txtCalculos")->text(), Numero(tiempo, 2));
        QVERIFY(qAbs(R().TiempoInicial - tiempo) < 1e-4);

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
        EnVentana([](QDialog* d) { Pulsa(d, "cmdDescartar"); }); // the unsaved room is dropped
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

    // The simplified method (the ceiling's mean coefficient) and the common area (absorption per cubic
    // metre) of a plaster room of 8 × 6 × 3 m through to their report.
    void OtrosCalculosHastaElInforme_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("simplificado");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("objetivo");
        QTest::addColumn<QList<Solucion>>("soluciones");
        QTest::addColumn<QString>("ficha");

        // The ceiling alone counts: product over part of 48 m², plain board over the rest.
        const double alphaExigido = (0.23 - 0.12 / std::sqrt(48.0)) * 3.0;
        QTest::newRow("aula, método simplificado")
            << 0 << true << QStringLiteral("Alpha del techo") << Numero(kYesoLiso, 2)
            << QStringLiteral("(Alpha exigido en el DB-HR = %1)").arg(Numero(alphaExigido, 2))
            << SolucionesEsperadas(48.0, 0.0, alphaExigido * 48.0)
            << QStringLiteral("frmVerFichaSimplificado");

        // 0,2 m² per m³ of 144 m³; walls and floor keep theirs.
        const double resto = 84.0 * kYesoLiso + 48.0 * kTerrazo;
        QTest::newRow("zona común") << 6 << false << QStringLiteral("Absorción Equivalente")
                                    << Numero((resto + 48.0 * kYesoLiso) / 144.0, 2)
                                    << QStringLiteral("(Absorción exigida en el DB-HR = 0,2)")
                                    << SolucionesEsperadas(48.0, resto, 0.2 * 144.0)
                                    << QStringLiteral("frmVerFichaGeneral");
    }
    void OtrosCalculosHastaElInforme() {
        QFETCH(int, tipo);
        QFETCH(bool, simplificado);
        QFETCH(QString, resultado);
        QFETCH(QString, valor);
        QFETCH(QString, objetivo);
        QFETCH(QList<Solucion>, soluciones);
        QFETCH(QString, ficha);
        QVERIFY(!soluciones.isEmpty());
        QWidget* sala = Sala();
        DefineSala(tipo, "8", "6", "3");
        if (simplificado)
            QTest::mouseClick(C<QRadioButton>(sala, "optSimplificado"), Qt::LeftButton);
        QCOMPARE(R().MetodoGeneral, !simplificado);
        Cubre3(0, "48", true, 0, "84", 0, "48");
        Calcula();
        QVERIFY(!R().Cumple);
        QCOMPARE(C<QLabel>(sala, "lblcal2")->text(), resultado);
        QCOMPARE(C<QLineEdit>(sala, "txtCalculos")->text(), valor);
        QCOMPARE(C<QLabel>(sala, "lblObjetivo")->text(), objetivo);
        Pulsa(sala, "cmdCumplimiento");
        QApplication::processEvents();
        QWidget* seleccion = Seleccion();
        EnFrente(seleccion, QStringLiteral("Selección del producto VELTOR® KAI"));
        QTest::qWait(20);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(ListaMostrada(seleccion), ListaEsperada(soluciones));
        EnVentana([](QDialog*) {}); // the product's sheet
        QTest::mouseClick(C<QRadioButton>(seleccion, "optEleccion(0)"), Qt::LeftButton);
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

        // The summary page: the treated room's figure, worked out from the first product's area.
        const Solucion& s = soluciones.front();
        const QString linea =
            simplificado
                ? QStringLiteral("Coeficiente de absorción acústica medio del techo: %1.")
                      .arg(Numero(s.area * s.alpha / 48.0, 2))
                : QStringLiteral("Absorción equivalente del recinto final: %1 m-1.")
                      .arg(Numero((84.0 * kYesoLiso + 48.0 * kTerrazo + s.area * s.alpha) / 144.0, 2));
        EnVentana([&](QDialog* d) {
            QCOMPARE(d->objectName(), QStringLiteral("frmVerInforme"));
            QVERIFY2(Textos(d).contains(linea),
                     qPrintable(linea + QStringLiteral(" no está en: ") + Textos(d)));
        });
        QTest::mouseClick(C<QLabel>(Informe(), "Picture1"), Qt::LeftButton);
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
        Captura(indice, "17-catalogo");
        indice->close();
        QApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(mensajes.isEmpty());
    }

    // A restaurant with a suspended mineral-fibre ceiling complies as it is: straight to the report, with
    // one sound sample and two pages. With KAI_PRUEBA_CUPS=1 (a print queue of the test's own, see
    // tests/report/word/imprime_cups.sh) it is printed too; elsewhere printing would reach whatever
    // printer the machine has.
    void RestauranteQueCumpleHastaLaImpresora() {
        // 10 × 8 × 3 m: 240 m³, under the 250 m³ from which the air absorbs too.
        const double tiempo = Sabine(240.0, 80.0 * kFibraSuspendida + 108.0 * kYesoLiso + 80.0 * kTerrazo);
        DefineSala(4, "10", "8", "3");
        QCOMPARE(R().Tipo, 5);
        Cubre3(12, "80", true, 0, "108", 0, "80");
        QCOMPARE(Lineas(C<QComboBox>(Sala(), "cboTecho")),
                 QStringLiteral("Techo suspendido de fibra mineral 13 mm, plenum 500 mm (80 m2)"));
        Calcula();
        QVERIFY(R().Cumple);
        QCOMPARE(C<QLineEdit>(Sala(), "txtVolumen")->text(), QStringLiteral("240"));
        QCOMPARE(C<QLineEdit>(Sala(), "txtCalculos")->text(), Numero(tiempo, 2));
        QCOMPARE(C<QLabel>(Sala(), "lblObjetivo")->text(),
                 QStringLiteral("(Tiempo exigido en el DB-HR = 0,9)"));
        QCOMPARE(C<QLabel>(Sala(), "lblInformacion")->text(),
                 QStringLiteral("El recinto inicial cumple las exigencias recogidas en el DB-HR."));
        QCOMPARE(C<QPushButton>(Sala(), "cmdCumplimiento")->text(), QStringLiteral("Continuar"));
        Captura(marco.get(), "b1-sala-que-cumple");
        Pulsa(Sala(), "cmdCumplimiento");
        QApplication::processEvents();
        QVERIFY(!Seleccion());
        QWidget* informe = Informe();
        EnFrente(informe, QStringLiteral("Informe de resultados"));
        CompruebaPestanas({false, false, true}, {true, false, true});
        QCOMPARE(R().TiempoFinal, R().TiempoInicial);
        QVERIFY(R().ProductoElegido.empty());
        QVERIFY(!C<QWidget>(informe, "Picture2")->isVisible()); // two pages
        Captura(marco.get(), "b2-informe-cumple");

        // One sound sample: the room as it is (0,57 s sounds as 0,6-0,7 s).
        QVERIFY(!C<QPushButton>(informe, "cmdFinal")->isVisible());
        QCOMPARE(C<QPushButton>(informe, "cmdInicial")->text(), QStringLiteral("Escuchar"));
        QTest::mouseClick(C<QPushButton>(informe, "cmdInicial"), Qt::LeftButton);
        QVERIFY(marco->Reproductor().ArchivoActual().endsWith(QStringLiteral("Sonidos/06.wav")));
        marco->Reproductor().Detiene();

        // Two previews: the summary page with the room's time, and the data sheet of the general method.
        EnVentana([tiempo](QDialog* d) {
            QCOMPARE(d->objectName(), QStringLiteral("frmVerInformeSimple"));
            const QString linea =
                QStringLiteral("Tiempo de reverberación  en el recinto: %1 s.").arg(Numero(tiempo, 2));
            QVERIFY2(Textos(d).contains(linea), qPrintable(Textos(d)));
            Captura(d, "b3-resumen-simple");
        });
        QTest::mouseClick(C<QLabel>(informe, "Picture1"), Qt::LeftButton);
        EnVentana([](QDialog* d) { QCOMPARE(d->objectName(), QStringLiteral("frmVerFichaGeneral")); });
        QTest::mouseClick(C<QLabel>(informe, "Picture3"), Qt::LeftButton);
        QVERIFY(mensajes.isEmpty());
        ClicPestana(2); // disabled: nothing happens
        QCOMPARE(Informe(), informe);
        QVERIFY(!Seleccion());

        if (qEnvironmentVariable("KAI_PRUEBA_CUPS") == QLatin1String("1")) {
            Pulsa(informe, "cmdImprimir");
            QCOMPARE(mensajes.size(), 1);
            QVERIFY2(mensajes.front().startsWith(
                         QStringLiteral("El informe se ha enviado a la impresora predeterminada.")),
                     qPrintable(mensajes.front()));
            mensajes.clear();
        }

        // A new project straight from the report, the unsaved one dropped.
        marco->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(marco.get()));
        EnVentana([](QDialog* d) { Pulsa(d, "cmdDescartar"); }); // the unsaved room is dropped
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
        QCOMPARE(C<QLineEdit>(sala, "txtCalculos")->text(),
                 Numero(Sabine(144.0, (48.0 + 84.0) * kYesoLiso + 48.0 * kTerrazo), 2));
        Pulsa(sala, "cmdCumplimiento");
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto* noCumple = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QCOMPARE(noCumple->objectName(), QStringLiteral("frmNoCumple"));
        if (conserva) {
            Captura(noCumple, "e1-sin-solucion");
            Captura(marco.get(), "e2-marco-sin-solucion");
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

    // A classroom with its seats (light fabric, against a wall) and a plaster ceiling fails by the general
    // method; the selection lists every product with its smallest area, the first is picked, the report
    // previews its three pages and saves the document, which reads back with the figures.
    // A project defined through the screens, saved with its data, replaced by a new one and opened
    // again: the same room, the same screens, the same report, and the identification in the document.
    void ProyectoGuardadoNuevoYAbierto() {
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        const QString ruta = carpeta.filePath(QStringLiteral("Colegio Los Pinos - Aula 2.3.kaihr"));
        QStringList propuestos;
        marco->RegistraElectorArchivo([&](bool guardar, const QString& propuesto) {
            propuestos << propuesto;
            return guardar ? propuesto : ruta;
        });
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KAI HR"),
                  QStringLiteral("KAI HR"))
            .setValue(QStringLiteral("proyectos/carpeta"), carpeta.path());

        QWidget* sala = Sala();
        DefineSala(0, "8", "6", "3,5");
        Cubre3(0, "48", true, 0, "98", 0, "48");
        Calcula();
        Pulsa(sala, "cmdCumplimiento");
        QApplication::processEvents();
        QTest::qWait(20);
        QWidget* seleccion = Seleccion();
        QVERIFY(seleccion);
        EnVentana([](QDialog* hoja) { hoja->close(); });
        QTest::mouseClick(C<QRadioButton>(seleccion, "optEleccion(0)"), Qt::LeftButton);
        QApplication::processEvents();
        Pulsa(seleccion, "cmdContinuar");
        QTRY_VERIFY(Informe());
        Descarta();
        marco->CompruebaCambios(); // what the main window's timer does every second
        QVERIFY(marco->isWindowModified());

        const Recinto antes = R();
        const TextosMarcadores informeAntes = DatosInforme(marco->Estado()).textos;
        auto pantallaSala = [this] {
            QWidget* s = Sala();
            QStringList t;
            for (const char* caja :
                 {"txtAncho", "txtLargo", "txtAlto", "txtCoefSeguridad", "txtVolumen", "txtCalculos"})
                t << C<QLineEdit>(s, caja)->text();
            for (const char* lista : {"cboRecinto", "cboTecho", "cboParedes", "cboSuelos"})
                t << Lineas(C<QComboBox>(s, lista)) + QLatin1Char('@') +
                         C<QComboBox>(s, lista)->currentText();
            for (const char* texto : {"lblInformacion", "lblObjetivo", "lblcal2"})
                t << C<QLabel>(s, texto)->text();
            t << C<QPushButton>(s, "cmdCalcular")->text() << C<QPushButton>(s, "cmdCumplimiento")->text();
            return t;
        };
        const QStringList salaAntes = pantallaSala();

        // Ctrl+S: a first save asks for the project's data, which name the file.
        marco->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(marco.get()));
        EnVentana([](QDialog* d) {
            QCOMPARE(d->objectName(), QStringLiteral("frmDatosProyecto"));
            Escribe(C<QLineEdit>(d, "txtProyecto"), QStringLiteral("Colegio Los Pinos"));
            Escribe(C<QLineEdit>(d, "txtRecinto"), QStringLiteral("Aula 2.3"));
            C<QLineEdit>(d, "txtAutor")->setText(QStringLiteral("Ana Pérez")); // keys cannot type "é"
            Captura(d, "19-datos-proyecto");
            Pulsa(d, "cmdAceptar");
        });
        QTest::keyClick(marco.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(propuestos, QStringList{ruta});
        QVERIFY(QFile::exists(ruta));
        QVERIFY(!marco->isWindowModified());
        QCOMPARE(
            marco->windowTitle(),
            QStringLiteral("Colegio Los Pinos - Aula 2.3[*] - VELTOR® KAI HR - [Informe de resultados]"));

        // Ctrl+U asks nothing now, and empties the room.
        marco->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(marco.get()));
        QTest::keyClick(marco.get(), Qt::Key_U, Qt::ControlModifier);
        Descarta();
        QCOMPARE(R().Ancho, 0.0f);
        QVERIFY(!Informe());

        // Ctrl+O: the same project, in the report as it was left.
        marco->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(marco.get()));
        QTest::keyClick(marco.get(), Qt::Key_O, Qt::ControlModifier);
        Descarta();
        QVERIFY2(mensajes.isEmpty(), qPrintable(mensajes.join(QLatin1Char('\n'))));
        EnFrente(Informe(), QStringLiteral("Informe de resultados"));
        CompruebaPestanas({false, false, true}, {true, false, true});
        QVERIFY(!marco->isWindowModified());
        QVERIFY(R() == antes);
        QCOMPARE(pantallaSala(), salaAntes);
        QVERIFY(DatosInforme(marco->Estado()).textos == informeAntes);
        QCOMPARE(marco->Estado().Datos.Autor, std::string("Ana Pérez"));
        Captura(marco.get(), "20-proyecto-abierto");

        // The document names the project on its first page and in its header.
        const QString documento = carpeta.filePath(QStringLiteral("informe.docx"));
        const ResultadoInforme escrito =
            EscribeInforme(KAI_RUTA_SALIDA, DatosInforme(marco->Estado()), documento.toStdString());
        QVERIFY2(escrito.correcto, escrito.error.c_str());
        const QString texto = TextoDocumento(documento);
        QVERIFY2(texto.contains(QStringLiteral("DATOS DEL PROYECTOProyectoColegio Los PinosRecintoAula 2.3")),
                 qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("AutorAna Pérez")));
        const prueba::Paquete paquete = prueba::LeePaquete(documento.toStdString());
        QVERIFY(paquete.partes.at("word/header1.xml").find("Colegio Los Pinos · Aula 2.3") !=
                std::string::npos);
        QCOMPARE(DatosInforme(marco->Estado()).nombreArchivo,
                 std::string("Colegio Los Pinos - Aula 2.3.docx"));

        // A file that names its product by the catalogue name alone (as another tool may write it) opens
        // with that product and without unsaved changes.
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        QByteArray contenido = archivo.readAll();
        archivo.close();
        const QByteArray completo = QByteArray::fromStdString(R().ProductoElegido);
        const QByteArray nombre = completo.left(completo.indexOf(" Perforación"));
        QVERIFY(nombre.startsWith("Veltor® KAI") && nombre.size() < completo.size());
        QVERIFY(contenido.contains(completo));
        contenido.replace(completo, nombre);
        const QString otra = carpeta.filePath(QStringLiteral("otra.kaihr"));
        QFile copia(otra);
        QVERIFY(copia.open(QIODevice::WriteOnly));
        copia.write(contenido);
        copia.close();
        QVERIFY(marco->AbreProyecto(otra));
        QVERIFY(R() == antes);
        marco->CompruebaCambios();
        QVERIFY(!marco->HayCambios());
    }

    void AulaConButacasHastaElDocumentoGuardado() {
        // 8 × 9 × 3 m: 216 m³. Seats 10 × 12 of 50 × 50 cm, aisle 50 cm, against a wall: (100 × 9 + 50 +
        // 50) × (50 × 12 + 100) cm² = 70 m²; the rest of the floor, 2 m², terrazzo.
        const double volumen = 216.0;
        const double resto = 102.0 * kYesoLiso + 70.0 * kTelaLigera + 2.0 * kTerrazo;
        const double tiempoInicial = Sabine(volumen, resto + 72.0 * kYesoLiso);
        const QList<Solucion> esperadas = SolucionesEsperadas(72.0, resto, 0.16 * volumen / 0.5);
        QVERIFY(esperadas.size() > 1);
        const Solucion& elegida = esperadas.front();
        const double tiempoFinal = Sabine(volumen, resto + elegida.area * elegida.alpha);

        QWidget* sala = Sala();
        EnFrente(sala, QStringLiteral("Introducción de datos"));
        Captura(marco.get(), "01-sala-vacia");
        DefineSala(1, "8", "9", "3");
        QCOMPARE(R().Tipo, 2);
        QCOMPARE(C<QLineEdit>(sala, "txtVolumen")->text(), QStringLiteral("216"));
        Captura(marco.get(), "02-sala-con-medidas");
        EnVentana(Cubre(0, "72", true, "03-editor-techo"));
        Pulsa(sala, "cmdTecho");
        EnVentana(Cubre(0, "102", {}, "04-editor-paredes"));
        Pulsa(sala, "cmdParedes");
        EnVentana([](QDialog* d) {
            QCOMPARE(d->objectName(), QStringLiteral("frmSuelo"));
            Captura(d, "05-suelo-o-butacas");
            EnVentana([](QDialog* b) {
                QCOMPARE(b->objectName(), QStringLiteral("frmButacas"));
                for (auto [caja, valor] : {std::pair{"txtLargo", "50"},
                                           {"txtAncho", "50"},
                                           {"txtPasillo", "50"},
                                           {"txtFilas", "10"},
                                           {"txtColumnas", "12"}})
                    Escribe(C<QLineEdit>(b, caja), QLatin1String(valor));
                Elige(C<QComboBox>(b, "cboMateriales"), 2);
                QTest::mouseClick(C<QLabel>(b, "imgDetras"), Qt::LeftButton);
                Captura(b, "06-editor-butacas");
                Pulsa(b, "cmdContinuar");
                QVERIFY(!b->isVisible());
            });
            Pulsa(d, "cmdButacas");
        });
        Pulsa(sala, "cmdSuelo");
        QVERIFY(R().HayButacas);
        QCOMPARE(R().NumeroButacas, 120);
        EnVentana([](QDialog* d) {
            EnVentana(Cubre(0, "2", {}, "07-editor-suelo"));
            Pulsa(d, "cmdParedes");
        });
        Pulsa(sala, "cmdSuelo");
        QCOMPARE(Lineas(C<QComboBox>(sala, "cboSuelos")),
                 QStringLiteral("Butaca de tela ligera, vacía (70 m2)|Terrazo (2 m2)"));
        Calcula();
        QVERIFY(!R().Cumple);
        QCOMPARE(C<QLabel>(sala, "lblcal2")->text(), QStringLiteral("Tiempo de Reverberación"));
        QCOMPARE(C<QLineEdit>(sala, "txtCalculos")->text(), Numero(tiempoInicial, 2));
        QCOMPARE(C<QLabel>(sala, "lblObjetivo")->text(),
                 QStringLiteral("(Tiempo exigido en el DB-HR = 0,5)"));
        QCOMPARE(C<QLabel>(sala, "lblInformacion")->text(),
                 QStringLiteral("El recinto inicial NO cumple las exigencias recogidas en el DB-HR."));
        Captura(marco.get(), "08-sala-calculada");

        // The selection: every product that can do it, smallest area first.
        Pulsa(sala, "cmdCumplimiento");
        QApplication::processEvents();
        QWidget* seleccion = Seleccion();
        EnFrente(seleccion, QStringLiteral("Selección del producto VELTOR® KAI"));
        QTest::qWait(20); // the selection screen's 1 ms check of an empty list
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(ListaMostrada(seleccion), ListaEsperada(esperadas));
        auto* primera = C<QRadioButton>(seleccion, "optEleccion(0)");
        // The names share one face; one cut short to fit is whole in its tooltip.
        for (int i = 0; i < esperadas.size(); ++i) {
            const auto* opcion =
                C<QRadioButton>(seleccion, qPrintable(QStringLiteral("optEleccion(%1)").arg(i)));
            QCOMPARE(opcion->font().pixelSize(), primera->font().pixelSize());
            QVERIFY(opcion->text() == esperadas[i].nombre || opcion->toolTip() == esperadas[i].nombre);
        }
        Captura(marco.get(), "09-seleccion");
        EnVentana([](QDialog* hoja) {
            QCOMPARE(hoja->objectName(), QStringLiteral("frmVerCaracteristicas"));
            Captura(hoja, "10-hoja-producto");
        });
        QTest::mouseClick(primera, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(primera->isChecked());
        Captura(marco.get(), "11-seleccion-elegida");
        Pulsa(seleccion, "cmdContinuar");
        QTRY_VERIFY(Informe());
        Descarta();

        // The report: the treated room's figures, the two sound samples, the three previews.
        QWidget* informe = Informe();
        EnFrente(informe, QStringLiteral("Informe de resultados"));
        QVERIFY2(R().ProductoElegido.rfind(elegida.nombre.toStdString() + ' ', 0) == 0,
                 R().ProductoElegido.c_str());
        QVERIFY(qAbs(R().TiempoFinal - tiempoFinal) < 1e-4);
        QVERIFY(R().TiempoFinal <= 0.5f);
        Captura(marco.get(), "12-informe");
        // 0,73 s sounds as the sample of 0,6-0,7 s; the treated room's 0,50 s as that of 0,4-0,5 s.
        QTest::mouseClick(C<QPushButton>(informe, "cmdInicial"), Qt::LeftButton);
        QVERIFY(marco->Reproductor().ArchivoActual().endsWith(QStringLiteral("Sonidos/06.wav")));
        QTest::mouseClick(C<QPushButton>(informe, "cmdFinal"), Qt::LeftButton);
        QVERIFY(marco->Reproductor().ArchivoActual().endsWith(QStringLiteral("Sonidos/04.wav")));
        marco->Reproductor().Detiene();

        const QString lineaFinal =
            QStringLiteral("Tiempo de reverberación en el recinto final: %1 s.").arg(Numero(tiempoFinal, 2));
        EnVentana([&](QDialog* d) {
            QCOMPARE(d->objectName(), QStringLiteral("frmVerInforme"));
            const QString textos = Textos(d);
            QVERIFY2(textos.contains(elegida.nombre), qPrintable(textos));
            QVERIFY2(textos.contains(lineaFinal), qPrintable(textos));
            Captura(d, "13-resumen");
        });
        QTest::mouseClick(C<QLabel>(informe, "Picture1"), Qt::LeftButton);
        for (auto [vista, visor, captura] :
             {std::tuple{"Picture2", "frmVerCaracteristicas", "14-caracteristicas"},
              {"Picture3", "frmVerFichaGeneral", "15-ficha-general"}}) {
            QString abierto;
            EnVentana([&abierto, captura](QDialog* d) {
                abierto = d->objectName();
                Captura(d, captura);
            });
            QTest::mouseClick(C<QLabel>(informe, vista), Qt::LeftButton);
            QCOMPARE(abierto, QLatin1String(visor));
        }

        // "Guardar": the save dialog, the document written and opened, its text as the report says.
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        const QString ruta = carpeta.filePath(QStringLiteral("Proyecto aula.docx"));
        EnVentana([ruta](QDialog* d) {
            auto* dialogo = qobject_cast<QFileDialog*>(d);
            QVERIFY(dialogo);
            QCOMPARE(dialogo->windowTitle(), QStringLiteral("Guardar como..."));
            dialogo->selectFile(ruta); // typed, its completer would pop up over the dialog
            Captura(dialogo, "16-guardar");
            QTest::mouseClick(C<QDialogButtonBox>(dialogo, "buttonBox")->button(QDialogButtonBox::Save),
                              Qt::LeftButton);
            QVERIFY(!dialogo->isVisible());
        });
        Pulsa(informe, "cmdGuardar");
        QVERIFY2(mensajes.isEmpty(), qPrintable(mensajes.join(QLatin1Char('\n'))));
        QCOMPARE(abiertos, QList<QUrl>{QUrl::fromLocalFile(ruta)});
        const QString documento = TextoDocumento(ruta);
        QVERIFY2(!documento.isEmpty(), "el documento guardado no se lee");
        for (const QString& debe :
             {elegida.nombre, QStringLiteral("0,5 segundos"),
              QStringLiteral("inicial en el recinto: %1 segundos.").arg(Numero(tiempoInicial, 2)),
              QStringLiteral("en el recinto final: %1 segundos.").arg(Numero(tiempoFinal, 2)),
              QStringLiteral("Tiempo de reverberación por bandas de octava"), QStringLiteral("T final (s)")})
            QVERIFY2(documento.contains(debe),
                     qPrintable(debe + QStringLiteral(" no está en: ") + documento));
        // Two pictures: the product's characteristics and the octave-band chart of the annex.
        int imagenes = 0;
        for (const auto& [parte, contenido] : prueba::LeePaquete(ruta.toStdString()).partes)
            imagenes += parte.rfind("word/media/", 0) == 0 && contenido.size() > 1000;
        QVERIFY(imagenes >= 2);
        if (qEnvironmentVariableIsSet("KAI_CAPTURAS"))
            QFile::copy(ruta, qEnvironmentVariable("KAI_CAPTURAS") + QStringLiteral("/informe.docx"));
    }
};

QTEST_MAIN(RecorridoTest)
#include "RecorridoTest.moc"
