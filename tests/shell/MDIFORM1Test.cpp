// The main window: stage tabs, navigation, new project, TimerMDI, menus, help, calculator and samples.
#include "shell/MDIFORM1.h"
#include "shell/Calculadora.h"
#include "shell/ReproductorSonidos.h"
#include "shell/VentanaAyuda.h"

#include "common/VentanasModales.h"
#include "model/ArchivoProyecto.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace kai;
using kai::prueba::EnVentana;

namespace {

// A stage screen for the tests: it logs its life ("+1" built, "c1" closing handler, "~1" destroyed)
// and talks to the tabs as the real stage screens do when they load and unload.
class PantallaPrueba : public QWidget {
public:
    PantallaPrueba(Marco& marco, int etapa, QStringList& registro)
        : marco_(marco), etapa_(etapa), registro_(registro) {
        setWindowTitle(QStringLiteral("Etapa %1").arg(etapa));
        registro_ << QStringLiteral("+%1").arg(etapa);
        if (etapa_ == 1)
            marco_.PestanaActual(1, true);
    }
    ~PantallaPrueba() override { registro_ << QStringLiteral("~%1").arg(etapa_); }

protected:
    void closeEvent(QCloseEvent* evento) override {
        registro_ << QStringLiteral("c%1").arg(etapa_);
        if (etapa_ == 1) {
            marco_.PestanaActual(1, false);
            marco_.PestanaHabilitada(1, false);
        } else if (etapa_ == 2) {
            marco_.PestanaActual(2, false);
        } else {
            marco_.PestanaActual(3, false);
            marco_.PestanaHabilitada(3, false);
        }
        evento->accept();
    }

private:
    Marco& marco_;
    int etapa_;
    QStringList& registro_;
};

// A text box as QLineEdit is with the X11 key bindings of a Linux desktop, where Ctrl+U deletes the line:
// it claims the key before any shortcut. (The offscreen platform of the tests uses other bindings.)
class CajaQueTomaCtrlU : public QLineEdit {
public:
    explicit CajaQueTomaCtrlU(QWidget* padre) : QLineEdit(QStringLiteral("12,5"), padre) {}

protected:
    bool event(QEvent* evento) override {
        if (evento->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(evento)->keyCombination() == QKeyCombination(Qt::CTRL | Qt::Key_U)) {
            evento->accept();
            return true;
        }
        return QLineEdit::event(evento);
    }
};

void BorraPendientes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Actions of a menu as captions, separators as "-".
// Clicks the button of a question or dialog by its name.
void Responde(QDialog* d, const char* boton) {
    auto* b = d->findChild<QPushButton*>(QLatin1String(boton));
    if (!b)
        QFAIL(qPrintable(QStringLiteral("no button %1 in %2").arg(QLatin1String(boton), d->objectName())));
    QTest::mouseClick(b, Qt::LeftButton);
}

QByteArray Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Textos(QMenu* menu) {
    QStringList textos;
    for (QAction* a : menu->actions())
        textos << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return textos;
}

// A 16-bit mono PCM WAV of a few silent samples.
void EscribeWav(const QString& ruta) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    const int muestras = 800;
    const quint32 datos = muestras * 2;
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    s << quint32(36 + datos);
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
      << quint16(16);
    s.writeRawData("data", 4);
    s << datos;
    for (int i = 0; i < muestras; ++i)
        s << qint16(0);
    f.write(b);
}

} // namespace

class MDIFORM1Test : public QObject {
    Q_OBJECT

    std::unique_ptr<MDIFORM1> marco;
    QStringList registro;
    QStringList mensajes;
    QStringList titulos;

    void ClicPestana(int n) {
        auto* imagen = marco->findChild<QLabel*>(QStringLiteral("imgPestaña%1transparente").arg(n));
        QVERIFY(imagen);
        QTest::mouseClick(imagen, Qt::LeftButton);
    }
    void CompruebaPestanas(std::array<bool, 3> actual, std::array<bool, 3> habilitada) {
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(marco->EsPestanaActual(n), actual[n - 1]);
            QCOMPARE(marco->EsPestanaHabilitada(n), habilitada[n - 1]);
        }
    }
    QWidget* Etapa_(Etapa e) { return marco->VentanaEtapa(e); }

    QTemporaryDir temporal; // the settings, and the projects the tests save
    QStringList elegidos;   // what the file chooser was offered
    QString respuestaElector;

    // Answers the file chooser with `respuesta` and records what it proposed.
    void RegistraElector() {
        marco->RegistraElectorArchivo([this](bool guardar, const QString& propuesto) {
            elegidos << (guardar ? QStringLiteral("guardar ") : QStringLiteral("abrir ")) + propuesto;
            return respuestaElector;
        });
    }
    QString Ruta(const char* nombre) const { return temporal.filePath(QLatin1String(nombre)); }

private slots:
    void initTestCase() {
        // Settings and the recovery folder of this test only.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(temporal.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           temporal.filePath(QStringLiteral("ajustes")));
    }

    void init() {
        registro.clear();
        mensajes.clear();
        titulos.clear();
        marco = std::make_unique<MDIFORM1>(QStringLiteral(KAI_RUTA_SALIDA));
        for (int n = 1; n <= 3; ++n)
            marco->RegistraEtapa(static_cast<Etapa>(n),
                                 [this, n](Marco& m) { return new PantallaPrueba(m, n, registro); });
        marco->RegistraPresentador([this](const QString& texto, const QString& titulo) {
            mensajes << texto;
            titulos << titulo;
        });
        marco->show();
        marco->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(marco.get()));
    }
    void cleanup() {
        marco.reset();
        QDir(MDIFORM1::CarpetaRecuperacion()).removeRecursively();
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KAI HR"),
                  QStringLiteral("KAI HR"))
            .clear();
        elegidos.clear();
        respuestaElector.clear();
        BorraPendientes();
    }

    void StartsWithNoCurrentTabAndOnlyTabOneEnabled() {
        CompruebaPestanas({false, false, false}, {true, false, false});
        QCOMPARE(marco->windowTitle(), QStringLiteral("Sin título[*] - VELTOR® KAI HR"));
        QVERIFY(!marco->isWindowModified());
        // The not-current pictures are on show, the normal ones hidden; a disabled picture is still drawn.
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(
                marco->findChild<QLabel*>(QStringLiteral("imgPestaña%1transparente").arg(n))->isVisible());
            QVERIFY(!marco->findChild<QLabel*>(QStringLiteral("imgPestaña%1normal").arg(n))->isVisible());
        }
    }

    void TabsGeometryAndTooltips() {
        const int x[] = {304, 536, 768};
        const char* ayudas[] = {"Ir a la ventana Introducción de datos.",
                                "Ir a la ventana Selección Veltor® KAI.",
                                "Ir a la ventana Informe de resultados."};
        for (int n = 1; n <= 3; ++n) {
            for (const char* clase : {"normal", "transparente"}) {
                auto* imagen = marco->findChild<QLabel*>(
                    QStringLiteral("imgPestaña%1%2").arg(n).arg(QLatin1String(clase)));
                QVERIFY(imagen);
                QCOMPARE(imagen->geometry(), QRect(x[n - 1], 0, 232, 37));
                QCOMPARE(imagen->pixmap().size(), QSize(232, 37));
            }
            QCOMPARE(marco->findChild<QLabel*>(QStringLiteral("imgPestaña%1transparente").arg(n))->toolTip(),
                     QString::fromUtf8(ayudas[n - 1]));
        }
        auto* calculadora = marco->findChild<QLabel*>(QStringLiteral("imgCalculadora"));
        QCOMPARE(calculadora->geometry(), QRect(16, 2, 19, 19));
    }

    void RightAfterStartUpTabsTwoAndThreeIgnoreClicks() {
        marco->MuestraEtapa(Etapa::Introduccion);
        CompruebaPestanas({true, false, false}, {true, false, false});
        ClicPestana(2);
        ClicPestana(3);
        CompruebaPestanas({true, false, false}, {true, false, false});
        QCOMPARE(registro, QStringList({"+1"}));
        QVERIFY(!Etapa_(Etapa::Seleccion));
    }

    // The events of the tab table that belong to the frame, one after another as a user meets them.
    void TabClicksFollowTheTable() {
        marco->MuestraEtapa(Etapa::Introduccion);
        marco->Estado().Recinto.ProductoElegido = "KAI 12/25";
        // "Cumplimiento CTE DB-HR" leads to product selection (done by the room screen).
        marco->MuestraEtapa(Etapa::Seleccion);
        marco->OcultaEtapa(Etapa::Introduccion);
        marco->PestanaActual(1, false);
        marco->PestanaActual(2, true);
        marco->PestanaHabilitada(2, true);
        // "Continuar" on product selection: the report, tab 3 current and enabled; the screen unloads.
        marco->MuestraEtapa(Etapa::Informe);
        marco->PestanaActual(3, true);
        marco->PestanaHabilitada(3, true);
        marco->DescargaEtapa(Etapa::Seleccion);
        CompruebaPestanas({false, false, true}, {true, true, true});

        // Tab 2: product selection again, room hidden, report unloaded (its handler disables tab 3).
        registro.clear();
        ClicPestana(2);
        QCOMPARE(registro, QStringList({"+2", "c3"}));
        QCOMPARE(marco->windowTitle(), QStringLiteral("Sin título[*] - VELTOR® KAI HR - [Etapa 2]"));
        CompruebaPestanas({false, true, false}, {true, true, false});
        QVERIFY(Etapa_(Etapa::Introduccion) && Etapa_(Etapa::Introduccion)->isHidden() == false);
        QVERIFY(!Etapa_(Etapa::Introduccion)->parentWidget()->isVisible());
        QVERIFY(!Etapa_(Etapa::Informe));
        QCOMPARE(marco->Estado().Recinto.ProductoElegido, std::string("KAI 12/25"));

        // Tab 3 is disabled now: a click does nothing.
        registro.clear();
        ClicPestana(3);
        QVERIFY(registro.isEmpty());

        // Tab 1: no product chosen, room in front, selection and report unloaded.
        ClicPestana(1);
        QCOMPARE(registro, QStringList({"c2"}));
        CompruebaPestanas({true, false, false}, {true, true, false});
        QVERIFY(marco->Estado().Recinto.ProductoElegido.empty());
        QVERIFY(Etapa_(Etapa::Introduccion)->parentWidget()->isVisible());
        QVERIFY(!Etapa_(Etapa::Seleccion));

        // The current tab's picture has no click action.
        registro.clear();
        QTest::mouseClick(marco->findChild<QLabel*>(QStringLiteral("imgPestaña1normal")), Qt::LeftButton);
        QVERIFY(registro.isEmpty());

        // Unloaded screens are destroyed once the click has been handled.
        BorraPendientes();
        QVERIFY(registro.contains(QStringLiteral("~2")));
    }

    void TabThreeShowsTheReportAndUnloadsSelection() {
        marco->MuestraEtapa(Etapa::Introduccion);
        marco->MuestraEtapa(Etapa::Seleccion);
        marco->PestanaActual(1, false);
        marco->PestanaActual(2, true);
        marco->PestanaHabilitada(2, true);
        marco->PestanaHabilitada(3, true);
        registro.clear();
        ClicPestana(3);
        QCOMPARE(registro, QStringList({"+3", "c2"}));
        CompruebaPestanas({false, false, true}, {true, true, true});
        QVERIFY(!Etapa_(Etapa::Introduccion)->parentWidget()->isVisible());
        QVERIFY(Etapa_(Etapa::Informe)->isVisible());
    }

    void ArchivoNuevo_data() {
        QTest::addColumn<int>("etapa");
        QTest::newRow("from the room screen") << 1;
        QTest::newRow("from product selection") << 2;
        QTest::newRow("from the report") << 3;
    }
    void ArchivoNuevo() {
        QFETCH(int, etapa);
        marco->MuestraEtapa(Etapa::Introduccion);
        if (etapa >= 2) {
            marco->MuestraEtapa(Etapa::Seleccion);
            marco->PestanaHabilitada(2, true);
        }
        if (etapa == 3) {
            marco->MuestraEtapa(Etapa::Informe);
            marco->PestanaHabilitada(3, true);
        }
        for (int n = 1; n <= 3; ++n)
            marco->PestanaActual(n, n == etapa);
        Recinto& r = marco->Estado().Recinto;
        r.Ancho = 7.5f;
        r.ProductoElegido = "KAI 8/18";
        QWidget* salaAnterior = Etapa_(Etapa::Introduccion);
        registro.clear();

        // Ctrl+U, not Ctrl+N; the changes are dropped on purpose.
        EnVentana([](QDialog* d) { Responde(d, "cmdDescartar"); });
        QTest::keyClick(marco.get(), Qt::Key_U, Qt::ControlModifier);

        // Unloaded in order room, report, selection; then the room screen is built again.
        QStringList esperado{"c1"};
        if (etapa == 3)
            esperado << "c3";
        if (etapa >= 2)
            esperado << "c2";
        esperado << "+1";
        QCOMPARE(registro, esperado);
        QCOMPARE(r.Ancho, 0.0f);
        QVERIFY(r.ProductoElegido.empty());
        QVERIFY(Etapa_(Etapa::Introduccion) != salaAnterior);
        QVERIFY(Etapa_(Etapa::Introduccion)->isVisible());
        QVERIFY(!Etapa_(Etapa::Seleccion));
        QVERIFY(!Etapa_(Etapa::Informe));
        CompruebaPestanas({true, false, false}, {true, false, false});
        ClicPestana(2);
        ClicPestana(3);
        QVERIFY(!Etapa_(Etapa::Seleccion) && !Etapa_(Etapa::Informe));
    }

    // A text box would take Ctrl+U as "delete the line": in the frame it is "Nuevo" all the same. With
    // nothing defined yet there is nothing to lose and no question.
    void NuevoDesdeUnaCajaDeTexto() {
        marco->RegistraEtapa(Etapa::Introduccion, [this](Marco& m) {
            auto* pantalla = new PantallaPrueba(m, 1, registro);
            auto* caja = new CajaQueTomaCtrlU(pantalla);
            caja->setObjectName(QStringLiteral("caja"));
            return pantalla;
        });
        marco->MuestraEtapa(Etapa::Introduccion);
        auto* caja = Etapa_(Etapa::Introduccion)->findChild<QLineEdit*>(QStringLiteral("caja"));
        caja->setFocus(Qt::TabFocusReason);
        QVERIFY(caja->hasFocus());
        registro.clear();
        QTest::keyClick(caja, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(registro, QStringList({"c1", "+1"}));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Ctrl+1 to Ctrl+3 go to the stage tabs, each only while its tab can be clicked.
    void PestanasDesdeElTeclado() {
        marco->MuestraEtapa(Etapa::Introduccion);
        CompruebaPestanas({true, false, false}, {true, false, false});
        auto accion = [&](int n) { return marco->findChild<QAction*>(QStringLiteral("VerEtapa%1").arg(n)); };
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(accion(n)->shortcut(), QKeySequence(QStringLiteral("Ctrl+%1").arg(n)));
            QVERIFY(!accion(n)->isEnabled()); // 1 is the current stage, 2 and 3 are not reached yet
        }
        QTest::keyClick(marco.get(), Qt::Key_2, Qt::ControlModifier);
        CompruebaPestanas({true, false, false}, {true, false, false});
        marco->PestanaHabilitada(2, true);
        QVERIFY(accion(2)->isEnabled());
        QTest::keyClick(marco.get(), Qt::Key_2, Qt::ControlModifier);
        CompruebaPestanas({false, true, false}, {true, true, false});
        QVERIFY(Etapa_(Etapa::Seleccion)->isVisible());
        QVERIFY(accion(1)->isEnabled() && !accion(2)->isEnabled() && !accion(3)->isEnabled());
        QTest::keyClick(marco.get(), Qt::Key_1, Qt::ControlModifier);
        CompruebaPestanas({true, false, false}, {true, true, false});
    }

    // ---- Projects: save, open, the unsaved-changes question, recovery

    void SaveNewOpenComeBackTheSameProject() {
        RegistraElector();
        Proyecto& p = marco->Estado();
        p.Datos.Proyecto = "Colegio Los Pinos";
        p.Datos.Recinto = "Aula 2.3";
        p.Recinto.CoefSeguridad = 1.0f; // as the room screen leaves it
        p.Recinto.Ancho = 7.5f;
        p.Recinto.Alto = 3.3f;
        marco->CompruebaCambios();
        QVERIFY(marco->isWindowModified());
        QCOMPARE(marco->windowTitle(), QStringLiteral("Colegio Los Pinos - Aula 2.3[*] - VELTOR® KAI HR"));

        // The first save proposes the project's name in the last folder; no extension typed, one added.
        respuestaElector = Ruta("aula");
        QTest::keyClick(marco.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(elegidos.size(), 1);
        QVERIFY2(elegidos[0].startsWith(QStringLiteral("guardar ")) &&
                     elegidos[0].endsWith(QStringLiteral("/Colegio Los Pinos - Aula 2.3.kaihr")),
                 qPrintable(elegidos[0]));
        const QString ruta = Ruta("aula.kaihr");
        QCOMPARE(marco->RutaProyecto(), ruta);
        QVERIFY(!marco->isWindowModified());
        QCOMPARE(marco->windowTitle(), QStringLiteral("aula[*] - VELTOR® KAI HR"));
        QCOMPARE(marco->ProyectosRecientes(), QStringList{ruta});
        QVERIFY(Contenido(ruta).contains("\"alto\": 3.3,"));
        const Proyecto guardado = marco->Estado();

        // «Nuevo» of a saved project asks nothing.
        QTest::keyClick(marco.get(), Qt::Key_U, Qt::ControlModifier);
        QVERIFY(mensajes.isEmpty());
        QCOMPARE(marco->Estado().Recinto.Ancho, 0.0f);
        QVERIFY(marco->Estado().Datos.Proyecto.empty());
        QVERIFY(marco->RutaProyecto().isEmpty());

        // Opened from the recent list.
        auto* reciente = marco->findChild<QAction*>(QStringLiteral("ArchivoReciente1"));
        QVERIFY(reciente);
        QCOMPARE(reciente->text(), QStringLiteral("&1 aula.kaihr"));
        reciente->trigger();
        QVERIFY2(mensajes.isEmpty(), qPrintable(mensajes.join(QLatin1Char('\n'))));
        QVERIFY(static_cast<const Proyecto&>(marco->Estado()) == guardado);
        QCOMPARE(marco->RutaProyecto(), ruta);
        QVERIFY(!marco->isWindowModified());
    }

    void ABadFileLeavesTheProjectUntouched() {
        RegistraElector();
        const QString ruta = Ruta("roto.kaihr");
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"formato\": \"kai-hr-proyecto\", \"version\": 1, \"recinto\": {\"tipo\": 9}}");
        f.close();
        marco->Estado().Recinto.Ancho = 4.0f;
        respuestaElector = ruta;
        // The unsaved changes may go; the file is refused all the same and they stay.
        EnVentana([](QDialog* d) { Responde(d, "cmdDescartar"); });
        QTest::keyClick(marco.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(elegidos, QStringList{QStringLiteral("abrir ") +
                                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
        QCOMPARE(mensajes,
                 QStringList{"No se puede abrir «roto.kaihr»: el campo «recinto.tipo» debe ser un número "
                             "entero entre 1 y 7."});
        QCOMPARE(marco->Estado().Recinto.Ancho, 4.0f);
        QVERIFY(marco->RutaProyecto().isEmpty());
        QVERIFY(marco->HayCambios());
    }

    void UnsavedChangesAreNeverLostSilently_data() {
        QTest::addColumn<QString>("orden");
        QTest::newRow("Nuevo") << "nuevo";
        QTest::newRow("Abrir") << "abrir";
        QTest::newRow("cerrar la ventana") << "cerrar";
        QTest::newRow("Salir") << "salir";
    }
    void UnsavedChangesAreNeverLostSilently() {
        QFETCH(QString, orden);
        RegistraElector();
        auto ejecuta = [&] {
            if (orden == QLatin1String("nuevo"))
                marco->ArchivoNuevo();
            else if (orden == QLatin1String("abrir"))
                marco->ArchivoAbrir();
            else if (orden == QLatin1String("cerrar"))
                return marco->close();
            else
                marco->ArchivoSalir();
            return true;
        };
        marco->Estado().Datos.Recinto = "Aula 1";
        marco->Estado().Recinto.Largo = 9.0f;

        // Cancel: nothing happens.
        QString pregunta;
        EnVentana([&](QDialog* d) {
            pregunta = d->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            Responde(d, "cmdCancelar");
        });
        const bool hecho = ejecuta();
        QCOMPARE(pregunta, QStringLiteral("El proyecto «Aula 1» tiene cambios sin guardar."));
        QVERIFY(!hecho || orden != QLatin1String("cerrar"));
        QVERIFY(marco->isVisible());
        QCOMPARE(marco->Estado().Recinto.Largo, 9.0f);
        QVERIFY(elegidos.isEmpty());

        // Save: the save dialog comes first (the project has a name, so no data dialog), then the command.
        // (Not for «Salir», which would end the event loops of the whole test.)
        if (orden == QLatin1String("salir"))
            return;
        respuestaElector = Ruta("guardado.kaihr");
        QFile::remove(respuestaElector);
        EnVentana([](QDialog* d) { Responde(d, "cmdGuardar"); });
        if (orden == QLatin1String("abrir")) {
            // Saved, then the chooser of the file to open, answered with the file just saved.
            ejecuta();
            QCOMPARE(elegidos.size(), 2);
            QCOMPARE(marco->Estado().Recinto.Largo, 9.0f);
        } else {
            QVERIFY(ejecuta());
            QCOMPARE(elegidos.size(), 1);
        }
        QVERIFY(Contenido(Ruta("guardado.kaihr")).contains("\"largo\": 9,"));
        QVERIFY(!marco->HayCambios() || orden == QLatin1String("nuevo"));
        if (orden == QLatin1String("nuevo"))
            QCOMPARE(marco->Estado().Recinto.Largo, 0.0f);
    }

    void FirstSaveAsksForTheProjectsData() {
        RegistraElector();
        respuestaElector = Ruta("x.kaihr");
        EnVentana([](QDialog* d) {
            QCOMPARE(d->objectName(), QStringLiteral("frmDatosProyecto"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Datos del proyecto"));
            d->findChild<QLineEdit*>(QStringLiteral("txtProyecto"))
                ->setText(QStringLiteral("Obra: C/ Mayor"));
            d->findChild<QLineEdit*>(QStringLiteral("txtRecinto"))->setText(QStringLiteral("Sala \"A\""));
            d->findChild<QLineEdit*>(QStringLiteral("txtAutor"))->setText(QStringLiteral("  Ana Pérez "));
            QVERIFY(!d->findChild<QLineEdit*>(QStringLiteral("txtFecha"))->text().isEmpty()); // today
            Responde(d, "cmdAceptar");
        });
        QVERIFY(marco->ArchivoGuardar());
        QVERIFY2(elegidos.value(0).endsWith(QStringLiteral("/Obra C Mayor - Sala A.kaihr")),
                 qPrintable(elegidos.value(0)));
        QCOMPARE(marco->Estado().Datos.Autor, std::string("Ana Pérez"));
        // Once saved, the data dialog is a menu command of its own; cancelling it changes nothing.
        EnVentana([](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("txtAutor"))->setText(QStringLiteral("Otro"));
            Responde(d, "cmdCancelar");
        });
        marco->findChild<QAction*>(QStringLiteral("ArchivoDatosProyecto"))->trigger();
        QCOMPARE(marco->Estado().Datos.Autor, std::string("Ana Pérez"));
        QVERIFY(!marco->HayCambios());
        // Cancelling the first save's data dialog cancels the save.
        marco->ArchivoNuevo();
        EnVentana([](QDialog* d) { Responde(d, "cmdCancelar"); });
        QVERIFY(!marco->ArchivoGuardar());
        QCOMPARE(elegidos.size(), 1);
    }

    void AProjectLeftByACrashIsOfferedBack() {
        marco->Estado().Datos.Proyecto = "Teatro";
        marco->Estado().Recinto.Ancho = 12.5f;
        // A change is copied once it has settled for a tick, not on every change.
        marco->CompruebaCambios();
        QVERIFY(marco->RutaRecuperacion().isEmpty());
        marco->CompruebaCambios();
        const QString copia = marco->RutaRecuperacion();
        QVERIFY(!copia.isEmpty());
        QVERIFY(copia.startsWith(MDIFORM1::CarpetaRecuperacion()));
        QVERIFY(Contenido(copia).contains("\"ancho\": 12.5,"));
        marco->Estado().Recinto.Ancho = 13.0f;
        marco->CompruebaCambios();
        marco->CompruebaCambios();
        QVERIFY(Contenido(copia).contains("\"ancho\": 13,"));

        // The program ends without closing its window (as in a crash): the copy stays, and the next
        // start offers it.
        marco.reset();
        QVERIFY(QFile::exists(copia));
        init();
        QCOMPARE(marco->Estado().Recinto.Ancho, 0.0f);
        QString pregunta;
        EnVentana([&](QDialog* d) {
            pregunta = d->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            Responde(d, "cmdRecuperar");
        });
        QVERIFY(marco->OfreceRecuperacion());
        QCOMPARE(pregunta, QStringLiteral("KAI HR se cerró sin guardar los cambios del proyecto «Teatro»."));
        QCOMPARE(marco->Estado().Recinto.Ancho, 13.0f);
        QVERIFY(marco->isWindowModified()); // recovered work is unsaved work
        QVERIFY(!QFile::exists(copia));
        QVERIFY(!marco->OfreceRecuperacion()); // once

        // A normal exit (here, its changes discarded) leaves no copy behind.
        marco->CompruebaCambios();
        QVERIFY(QFile::exists(marco->RutaRecuperacion()));
        const QString nueva = marco->RutaRecuperacion();
        EnVentana([](QDialog* d) { Responde(d, "cmdDescartar"); });
        QVERIFY(marco->close());
        QVERIFY(!QFile::exists(nueva));
    }

    void ACopyOfARunningSessionIsNotOffered() {
        marco->Estado().Recinto.Ancho = 5.0f;
        marco->CompruebaCambios();
        marco->CompruebaCambios();
        QVERIFY(QFile::exists(marco->RutaRecuperacion()));
        MDIFORM1 otra(QStringLiteral(KAI_RUTA_SALIDA));
        QVERIFY(!otra.OfreceRecuperacion());
        QVERIFY(QFile::exists(marco->RutaRecuperacion()));
    }

    // Product selection's "Continuar" unloads its own screen from the button's handler.
    void AScreenCanUnloadItselfFromItsOwnHandler() {
        marco->RegistraEtapa(Etapa::Seleccion, [this](Marco& m) {
            auto* pantalla = new PantallaPrueba(m, 2, registro);
            auto* continuar = new QPushButton(QStringLiteral("Continuar"), pantalla);
            continuar->setObjectName(QStringLiteral("cmdContinuar"));
            connect(continuar, &QPushButton::clicked, pantalla, [&m] {
                m.MuestraEtapa(Etapa::Informe);
                m.DescargaEtapa(Etapa::Seleccion);
            });
            return pantalla;
        });
        marco->MuestraEtapa(Etapa::Seleccion);
        QTest::mouseClick(Etapa_(Etapa::Seleccion)->findChild<QPushButton*>(QStringLiteral("cmdContinuar")),
                          Qt::LeftButton);
        QCOMPARE(registro, QStringList({"+2", "+3", "c2"}));
        QVERIFY(!Etapa_(Etapa::Seleccion));
        BorraPendientes();
        QCOMPARE(registro.last(), QStringLiteral("~2"));
    }

    void ClosingTheFrameRunsTheStagesClosingHandlers() {
        marco->MuestraEtapa(Etapa::Introduccion);
        marco->MuestraEtapa(Etapa::Informe);
        registro.clear();
        QVERIFY(marco->close());
        QCOMPARE(registro, QStringList({"c1", "c3"}));
    }

    void TimerMDIShowsTheRoomScreenOncePerStart() {
        QTimer* timer = marco->TimerMDI();
        QCOMPARE(timer->interval(), 500);
        QVERIFY(!timer->isActive());
        marco->MuestraEtapa(Etapa::Introduccion);
        marco->MuestraEtapa(Etapa::Seleccion);
        marco->OcultaEtapa(Etapa::Introduccion);
        // The no-solution screen closes: it sets ReabrirIntroduccion and starts the timer.
        marco->DescargaEtapa(Etapa::Seleccion);
        // Closed by its close box, the no-solution screen leaves the tabs as they were: none current.
        for (int n = 1; n <= 3; ++n)
            marco->PestanaActual(n, false);
        marco->Estado().ReabrirIntroduccion = true;
        marco->IniciaTimerMDI();
        QVERIFY(timer->isActive());
        QVERIFY(!Etapa_(Etapa::Introduccion)->parentWidget()->isVisible());
        QSignalSpy disparos(timer, &QTimer::timeout);
        QVERIFY(disparos.wait(3000));
        QVERIFY(Etapa_(Etapa::Introduccion)->parentWidget()->isVisible());
        // The room screen comes back under its own tab.
        QVERIFY(marco->EsPestanaActual(1));
        QVERIFY(!marco->EsPestanaActual(2) && !marco->EsPestanaActual(3));
        QVERIFY(!timer->isActive());
        QVERIFY(!disparos.wait(1000));
        QCOMPARE(disparos.count(), 1);
    }

    void TimerMDIWithoutReabrirShowsNothing() {
        marco->MuestraEtapa(Etapa::Introduccion);
        marco->OcultaEtapa(Etapa::Introduccion);
        marco->IniciaTimerMDI();
        QSignalSpy disparos(marco->TimerMDI(), &QTimer::timeout);
        QVERIFY(disparos.wait(3000));
        QVERIFY(!Etapa_(Etapa::Introduccion)->parentWidget()->isVisible());
    }

    void MenusAreExactlyAsDesigned() {
        QStringList barra;
        for (QAction* a : marco->menuBar()->actions())
            barra << a->text();
        QCOMPARE(barra, QStringList({"&Archivo", "&Ver", "&Herramientas", "Ay&uda"}));
        auto menu = [&](const char* nombre) { return marco->findChild<QMenu*>(QLatin1String(nombre)); };
        QCOMPARE(Textos(menu("Archivo")),
                 QStringList({"&Nuevo", "&Abrir…", "Abrir &reciente", "&Guardar", "Guardar &como…", "-",
                              "&Datos del proyecto…", "-", "&Salir"}));
        QCOMPARE(Textos(menu("Ver")), QStringList({"&Catálogo", "-", "&1 Introducción de datos",
                                                   "&2 Selección Veltor® KAI", "&3 Informe de resultados"}));
        QCOMPARE(Textos(menu("Herramientas")), QStringList({"Calculadora", "CTE-DB-HR"}));
        QCOMPARE(Textos(menu("Ayuda")), QStringList({"&Manual de Ayuda", "-", "Acerca de Veltor Kai..."}));
        auto accion = [&](const char* nombre) { return marco->findChild<QAction*>(QLatin1String(nombre)); };
        QCOMPARE(accion("ArchivoNuevo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
        QCOMPARE(accion("ArchivoAbrir")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(accion("ArchivoGuardar")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(accion("AyudaManual")->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(accion("ArchivoSalir")->shortcut().isEmpty());
        QVERIFY(!accion("VerCatalogo")->isEnabled());
    }

    void CatalogueRegistrationEnablesItsMenuItem() {
        QAction* catalogo = marco->findChild<QAction*>(QStringLiteral("VerCatalogo"));
        int veces = 0;
        marco->RegistraCatalogo([&](Marco& m) {
            QCOMPARE(&m, static_cast<Marco*>(marco.get()));
            ++veces;
        });
        QVERIFY(catalogo->isEnabled());
        catalogo->trigger();
        QCOMPARE(veces, 1);
        marco->HabilitaCatalogo(false);
        QVERIFY(!catalogo->isEnabled());
    }

    void HelpOpensTheTopicOfEachContext_data() {
        QTest::addColumn<int>("contexto");
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("1 manual") << 1 << "manual.html"
                                  << "Manual de usuario de VELTOR® KAI HR";
        QTest::newRow("6 no solution") << 6 << "sin-solucion.html"
                                       << "Qué hacer si no hay solución";
        QTest::newRow("11 catalogue") << 11 << "catalogo.html"
                                      << "El catálogo de productos";
        QTest::newRow("13 DB-HR") << 13 << "cte-db-hr.html"
                                  << "Exigencias del CTE DB-HR sobre el tiempo de reverberación";
        QTest::newRow("14 methods") << 14 << "metodos.html"
                                    << "Método general y método simplificado";
        QTest::newRow("16 good practice") << 16 << "buenas-practicas.html"
                                          << "Buenas prácticas acústicas";
    }
    void HelpOpensTheTopicOfEachContext() {
        QFETCH(int, contexto);
        QFETCH(QString, pagina);
        QFETCH(QString, titulo);
        marco->MostrarAyuda(contexto);
        QVERIFY2(mensajes.isEmpty(), qPrintable(mensajes.join(QLatin1Char('\n'))));
        VentanaAyuda* ayuda = marco->Ayuda();
        QVERIFY(ayuda && ayuda->isVisible());
        QCOMPARE(QFileInfo(ayuda->PaginaActual()).fileName(), pagina);
        QCOMPARE(ayuda->Navegador()->documentTitle(), titulo);
    }

    // The no-solution screen and the catalogue are modal: their help must not be blocked by them.
    void HelpFromAModalScreenBelongsToIt() {
        QDialog sinSolucion(marco.get());
        sinSolucion.open();
        marco->MostrarAyuda(6);
        QCOMPARE(marco->Ayuda()->parentWidget(), &sinSolucion);
        QVERIFY(marco->Ayuda()->isVisible());
        sinSolucion.close();
        marco->MostrarAyuda(1);
        QCOMPARE(marco->Ayuda()->parentWidget(), marco.get());
        QVERIFY(marco->Ayuda()->isVisible());
    }

    // "Pulse F1 en cualquier momento": also while a modal window (an editor) is open, F1 opens the
    // manual, owned by that window so that it can be read.
    void F1InAModalWindowOpensTheManual() {
        QDialog editor(marco.get());
        auto* caja = new QLineEdit(&editor);
        editor.open();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        caja->setFocus();
        QTest::keyClick(caja, Qt::Key_F1);
        QVERIFY(marco->Ayuda() && marco->Ayuda()->isVisible());
        QCOMPARE(marco->Ayuda()->parentWidget(), &editor);
        QCOMPARE(QFileInfo(marco->Ayuda()->PaginaActual()).fileName(), QStringLiteral("manual.html"));
        editor.close();
    }

    void HelpMenuItemsAndF1() {
        QTest::keyClick(marco.get(), Qt::Key_F1);
        QCOMPARE(QFileInfo(marco->Ayuda()->PaginaActual()).fileName(), QStringLiteral("manual.html"));
        marco->findChild<QAction*>(QStringLiteral("HerramientasCTEDBHR"))->trigger();
        QCOMPARE(QFileInfo(marco->Ayuda()->PaginaActual()).fileName(), QStringLiteral("cte-db-hr.html"));
        // Back returns to the manual; the contents button opens the index.
        marco->Ayuda()->findChild<QAction*>(QStringLiteral("cmdAtras"))->trigger();
        QCOMPARE(QFileInfo(marco->Ayuda()->PaginaActual()).fileName(), QStringLiteral("manual.html"));
        marco->Ayuda()->findChild<QAction*>(QStringLiteral("cmdContenido"))->trigger();
        QCOMPARE(QFileInfo(marco->Ayuda()->PaginaActual()).fileName(), QStringLiteral("indice.html"));
        // The window names the topic once: the index page is titled as the help itself.
        QCOMPARE(marco->Ayuda()->windowTitle(), QStringLiteral("Ayuda de VELTOR® KAI HR"));
        marco->Ayuda()->findChild<QAction*>(QStringLiteral("cmdAtras"))->trigger();
        QCOMPARE(marco->Ayuda()->windowTitle(),
                 QStringLiteral("Ayuda de VELTOR® KAI HR - Manual de usuario de VELTOR® KAI HR"));
    }

    void HelpFindsTextInThePage() {
        marco->MostrarAyuda(13);
        VentanaAyuda* ayuda = marco->Ayuda();
        auto* buscar = ayuda->findChild<QLineEdit*>(QStringLiteral("txtBuscar"));
        QTest::keyClicks(buscar, QStringLiteral("Sabine"));
        QTest::keyClick(buscar, Qt::Key_Return);
        QCOMPARE(ayuda->Navegador()->textCursor().selectedText(), QStringLiteral("Sabine"));
        buscar->clear();
        QTest::keyClicks(buscar, QStringLiteral("zzzz-nada"));
        QTest::keyClick(buscar, Qt::Key_Return);
        QVERIFY(ayuda->findChild<QLabel*>(QStringLiteral("lblBusqueda"))
                    ->text()
                    .contains(QStringLiteral("No se encuentra")));
    }

    void HelpUnknownContextIsAMessage() {
        marco->MostrarAyuda(99);
        QCOMPARE(mensajes, QStringList({"La ayuda no tiene ningún tema con el número de contexto 99."}));
        QCOMPARE(titulos, QStringList({"Veltor(r) KAI HR"}));
    }

    void HelpMissingFilesAreAMessage() {
        QTemporaryDir carpeta;
        MDIFORM1 sinAyuda(carpeta.path());
        QStringList avisos;
        sinAyuda.RegistraPresentador([&](const QString& t, const QString&) { avisos << t; });
        sinAyuda.MostrarAyuda(1);
        QCOMPARE(avisos.size(), 1);
        QVERIFY(avisos[0].startsWith(QStringLiteral("No se encuentra la ayuda del programa")));
        QVERIFY(avisos[0].contains(QStringLiteral("contextos.txt")));

        // The list is there, the page is not.
        QDir(carpeta.path()).mkdir(QStringLiteral("Ayuda"));
        QFile lista(carpeta.filePath(QStringLiteral("Ayuda/contextos.txt")));
        QVERIFY(lista.open(QIODevice::WriteOnly));
        lista.write("1\tmanual.html\n");
        lista.close();
        sinAyuda.MostrarAyuda(1);
        QCOMPARE(avisos.size(), 2);
        QVERIFY(avisos[1].startsWith(QStringLiteral("No se encuentra la página de ayuda")));
        QVERIFY(avisos[1].contains(QStringLiteral("manual.html")));
        QVERIFY(!sinAyuda.Ayuda()->isVisible());
    }

    void RutaProgramaOnARootAndADeeperFolder() {
        const QString antes = QDir::currentPath();
        {
            MDIFORM1 enRaiz(QStringLiteral("/"));
            QCOMPARE(enRaiz.Estado().RutaPrograma, std::string("/"));
            QCOMPARE(QDir::currentPath(), QStringLiteral("/"));
        }
        QTemporaryDir carpeta;
        const QString profunda = carpeta.path() + QStringLiteral("/Programas/KAI HR");
        QVERIFY(QDir().mkpath(profunda));
        {
            MDIFORM1 enCarpeta(profunda);
            QCOMPARE(enCarpeta.Estado().RutaPrograma, (profunda + QLatin1Char('/')).toStdString());
            QCOMPARE(QDir::currentPath(), QDir(profunda).canonicalPath());
        }
        {
            MDIFORM1 conBarra(profunda + QLatin1Char('/'));
            QCOMPARE(conBarra.Estado().RutaPrograma, (profunda + QLatin1Char('/')).toStdString());
        }
        QDir::setCurrent(antes);
    }

    void CalculatorMissingIsAMessage() {
        Calculadora& calculadora = marco->CalculadoraSistema();
        QStringList iniciados;
        calculadora.buscaPrograma = [](const QString&) { return QString(); };
        calculadora.iniciaPrograma = [&](const QString& p) {
            iniciados << p;
            return true;
        };
        QTest::mouseClick(marco->findChild<QLabel*>(QStringLiteral("imgCalculadora")), Qt::LeftButton);
        marco->findChild<QAction*>(QStringLiteral("mnuHerramientasCalculadora"))->trigger();
        QVERIFY(iniciados.isEmpty());
        QCOMPARE(mensajes.size(), 2);
        QVERIFY(mensajes[0].startsWith(QStringLiteral("No se encuentra ninguna calculadora instalada")));
    }

    void CalculatorStartsTheFirstOneFound() {
        Calculadora& calculadora = marco->CalculadoraSistema();
        QStringList iniciados;
        calculadora.buscaPrograma = [](const QString& nombre) {
            return nombre == QLatin1String("xcalc") || nombre == QLatin1String("galculator")
                       ? QStringLiteral("/usr/bin/") + nombre
                       : QString();
        };
        calculadora.iniciaPrograma = [&](const QString& p) {
            iniciados << p;
            return true;
        };
        QTest::mouseClick(marco->findChild<QLabel*>(QStringLiteral("imgCalculadora")), Qt::LeftButton);
        QCOMPARE(iniciados, QStringList({"/usr/bin/galculator"}));
        QVERIFY(mensajes.isEmpty());
        // Found but not started.
        calculadora.iniciaPrograma = [](const QString&) { return false; };
        marco->IniciaCalculadora();
        QCOMPARE(mensajes, QStringList({"No se ha podido abrir la calculadora (/usr/bin/galculator)."}));
    }

    void SamplesPlayTheClassFileAndStopThePrevious() {
        QTemporaryDir carpeta;
        EscribeWav(carpeta.filePath(QStringLiteral("Sonidos/06.wav")));
        EscribeWav(carpeta.filePath(QStringLiteral("Sonidos/1.wav")));
        MDIFORM1 conSonidos(carpeta.path());
        ReproductorSonidos& reproductor = conSonidos.Reproductor();
        reproductor.FijaDeteccionSalida([] { return true; });
        conSonidos.EscucharReverberacion(0.62f);
        QCOMPARE(reproductor.ArchivoActual(),
                 QFileInfo(carpeta.filePath(QStringLiteral("Sonidos/06.wav"))).absoluteFilePath());
        conSonidos.EscucharReverberacion(0.97f);
        QCOMPARE(reproductor.ArchivoActual(),
                 QFileInfo(carpeta.filePath(QStringLiteral("Sonidos/1.wav"))).absoluteFilePath());
        // No file for 3,5 s (class "4"): the sample playing stops and nothing else happens.
        conSonidos.EscucharReverberacion(3.5f);
        QVERIFY(reproductor.ArchivoActual().isEmpty());
    }

    // Without any audio output the first sound button says why nothing is heard; the next ones say
    // nothing more. A missing sample says nothing, as with sound.
    void WithoutAudioOutputTheFirstSampleSaysSoOnce() {
        QTemporaryDir carpeta;
        EscribeWav(carpeta.filePath(QStringLiteral("Sonidos/06.wav")));
        MDIFORM1 sinAudio(carpeta.path());
        QStringList avisos;
        sinAudio.RegistraPresentador([&](const QString& t, const QString&) { avisos << t; });
        sinAudio.Reproductor().FijaDeteccionSalida([] { return false; });
        sinAudio.EscucharReverberacion(3.5f);
        QVERIFY(avisos.isEmpty());
        sinAudio.EscucharReverberacion(0.62f);
        sinAudio.EscucharReverberacion(0.62f);
        QCOMPARE(avisos,
                 QStringList({"Este equipo no tiene ninguna salida de sonido disponible: no se pueden "
                              "escuchar los ejemplos de reverberación."}));
        QVERIFY(sinAudio.Reproductor().ArchivoActual().isEmpty());
    }

    void AboutShowsTheVersionAndLocksTheMenus() {
        bool menusBloqueados = false;
        QString version;
        QTimer::singleShot(0, this, [&] {
            auto* acerca = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(acerca);
            QCOMPARE(acerca->objectName(), QStringLiteral("frmAcercaDe"));
            QCOMPARE(acerca->windowTitle(), QStringLiteral("Acerca de VELTOR® KAI HR"));
            QCOMPARE(acerca->size(), QSize(817, 342));
            menusBloqueados = !marco->menuBar()->isEnabled();
            version = acerca->findChild<QLabel*>(QStringLiteral("lblversion"))->text();
            QTest::mouseClick(acerca->findChild<QWidget*>(QStringLiteral("cmdAceptar")), Qt::LeftButton);
        });
        marco->findChild<QAction*>(QStringLiteral("AyudaAcercaDe"))->trigger();
        QVERIFY(menusBloqueados);
        QCOMPARE(version, QStringLiteral("Versión 1.0.0"));
        QVERIFY(marco->menuBar()->isEnabled());
    }
};

QTEST_MAIN(MDIFORM1Test)
#include "MDIFORM1Test.moc"
