#include "common/MarcoPrueba.h"
#include "common/VentanasModales.h"
#include "screens/room/frmCalculoAvanzado.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace kai;

namespace {

template <typename T> T* C(QWidget* w, const char* nombre) {
    auto* control = w->findChild<T*>(QLatin1String(nombre));
    if (!control)
        qFatal("no control %s in %s", nombre, qPrintable(w->objectName()));
    return control;
}

using prueba::Elige;
using prueba::EnVentana;

// Clicks into a box (which empties it) and types.
void Escribe(QLineEdit* e, const QString& texto) {
    QTest::mouseClick(e, Qt::LeftButton);
    e->clear();
    QTest::keyClicks(e, texto);
}

// The window in front, as a window manager makes a dialog that opens (the offscreen platform does not):
// focus changes then reach the boxes as they reach them for a user.
void Activa(QDialog* d) {
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
}

// The coverings editor: material n of the list and an area, then "Continuar".
std::function<void(QDialog*)> Cubre(int material, const QString& area) {
    return [material, area](QDialog* d) {
        Elige(C<QComboBox>(d, "cboRevestimientos"), material);
        Escribe(C<QLineEdit>(d, "txtAreaRevestimiento"), area);
        QTest::mouseClick(C<QPushButton>(d, "cmdContinuar"), Qt::LeftButton);
    };
}

// Whether line n of a list, opened and under the pointer, shows its text: the line's darkest and lightest
// points must differ clearly (a line drawn in one colour has no text to read).
bool LineaLegible(QComboBox* c, int n) {
    c->showPopup();
    QAbstractItemView* vista = c->view();
    const QModelIndex indice = c->model()->index(n, c->modelColumn());
    vista->setCurrentIndex(indice);
    const QImage linea = vista->viewport()->grab(vista->visualRect(indice).adjusted(4, 3, -4, -3)).toImage();
    c->hidePopup();
    int oscuro = 255;
    int claro = 0;
    for (int y = 0; y < linea.height(); ++y)
        for (int x = 0; x < linea.width(); ++x) {
            const int gris = qGray(linea.pixel(x, y));
            oscuro = std::min(oscuro, gris);
            claro = std::max(claro, gris);
        }
    return !linea.isNull() && claro - oscuro > 100;
}

struct Pantalla {
    MarcoPrueba marco;
    std::unique_ptr<frmCalculoAvanzado> w;

    // A room of the type at list position `tipo` with the dimensions given (m).
    Pantalla(int tipo, const char* ancho, const char* largo, const char* alto) {
        w = std::make_unique<frmCalculoAvanzado>(marco);
        w->resize(1366, 700);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QComboBox* cbo = C<QComboBox>(w.get(), "cboRecinto");
        cbo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cbo, Qt::Key_Home);
        for (int i = 0; i < tipo; ++i)
            QTest::keyClick(cbo, Qt::Key_Down);
        for (auto [caja, texto] : {std::pair{"txtAncho", ancho}, {"txtLargo", largo}, {"txtAlto", alto}}) {
            if (!*texto)
                continue;
            QLineEdit* e = C<QLineEdit>(w.get(), caja);
            e->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(e, QLatin1String(texto));
        }
    }
    Recinto& r() { return marco.estado.Recinto; }
    QComboBox* lista(const char* nombre) { return C<QComboBox>(w.get(), nombre); }
    void pulsa(const char* boton) { QTest::mouseClick(C<QPushButton>(w.get(), boton), Qt::LeftButton); }
    // Clicks line n of a coverings list.
    void abre(const char* nombreLista, int n) {
        QComboBox* l = lista(nombreLista);
        l->setFocus(Qt::TabFocusReason);
        l->setCurrentIndex(n);
        emit l->activated(n);
    }
    QStringList lineas(const char* nombreLista) {
        QStringList t;
        for (int i = 0; i < lista(nombreLista)->count(); ++i)
            t << lista(nombreLista)->itemText(i) + QLatin1Char('@') +
                     lista(nombreLista)->itemData(i).toString();
        return t;
    }
    QString calcular() { return C<QPushButton>(w.get(), "cmdCalcular")->text(); }
    bool visible(const char* nombre) { return C<QWidget>(w.get(), nombre)->isVisible(); }
};

} // namespace

class EditoresTest : public QObject {
    Q_OBJECT

private slots:
    // A machine with a decimal point: the program reads and writes decimal commas all the same.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // 5 × 4 × 3 m: ceiling 20 m², typed whole, completes the ceiling step.
    void TechoDe20CubiertoEntero() {
        Pantalla p(0, "4", "5", "3");
        EnVentana([](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Añadir revestimiento del techo"));
            QCOMPARE(C<QLabel>(d, "lblTotal")->text(), QStringLiteral("20"));
            QCOMPARE(C<QLabel>(d, "lblMetrosFaltan")->text(), QStringLiteral("20"));
            QVERIFY(!C<QPushButton>(d, "cmdBorrar")->isVisible());
            QVERIFY(!C<QPushButton>(d, "cmdContinuar")->isEnabled());
            Elige(C<QComboBox>(d, "cboRevestimientos"), 7);
            QLineEdit* area = C<QLineEdit>(d, "txtAreaRevestimiento");
            Escribe(area, QStringLiteral("20"));
            QCOMPARE(C<QLabel>(d, "lblAtencion")->text(),
                     QStringLiteral("La superficie está definida al completo."));
            QVERIFY(C<QLabel>(d, "imgOk")->isVisible());
            QCOMPARE(C<QProgressBar>(d, "ProgressBar1")->value(), 100);
            QTest::keyClicks(area, QStringLiteral(".a")); // the point is the decimal comma; no letter gets in
            QCOMPARE(area->text(), QStringLiteral("20,"));
            QTest::mouseClick(C<QPushButton>(d, "cmdContinuar"), Qt::LeftButton);
        });
        p.pulsa("cmdTecho");
        QCOMPARE(p.lineas("cboTecho"),
                 QStringList{QStringLiteral("Techo continuo de escayola lisa (20 m2)@0")});
        QCOMPARE(p.lista("cboTecho")->currentText(),
                 QStringLiteral("Techo continuo de escayola lisa (20 m2)"));
        QVERIFY(!C<QPushButton>(p.w.get(), "cmdTecho")->isEnabled());
        QVERIFY(p.visible("imgOk2") && !p.visible("lblPendiente2"));
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 2 de 6 Pasos"));
        QCOMPARE(p.r().Techo[0].Superficie, 20.0f);
        QCOMPARE(p.w->focusWidget(), C<QPushButton>(p.w.get(), "cmdParedes")); // on to the walls
        // From the keyboard, Enter on the button the focus moved to opens the walls' editor.
        bool abierto = false;
        EnVentana([&abierto](QDialog* d) {
            abierto = d->windowTitle() == QStringLiteral("Añadir revestimiento de las Paredes");
            QTest::mouseClick(C<QPushButton>(d, "cmdCancelar"), Qt::LeftButton);
        });
        QTest::keyClick(p.w->focusWidget(), Qt::Key_Return);
        QVERIFY(abierto);
    }

    void AreaMayorQueLaSuperficieSeRechaza() {
        Pantalla p(0, "4", "5", "3");
        EnVentana([](QDialog* d) {
            Elige(C<QComboBox>(d, "cboRevestimientos"), 0);
            Escribe(C<QLineEdit>(d, "txtAreaRevestimiento"), QStringLiteral("25"));
            QCOMPARE(C<QLabel>(d, "lblAtencion")->text(),
                     QStringLiteral("Ha superado la superficie disponible con este elemento."));
            QVERIFY(C<QLabel>(d, "lblAtencion")->styleSheet().contains(QStringLiteral("#C0392B")));
            QVERIFY(C<QLabel>(d, "imgAtencion")->isVisible());
            QVERIFY(!C<QPushButton>(d, "cmdContinuar")->isEnabled());
            QCOMPARE(C<QLabel>(d, "lblMetrosFaltan")->text(), QStringLiteral("20"));
            // a key held down: the figure still shows what is left without this covering, exactly
            Escribe(C<QLineEdit>(d, "txtAreaRevestimiento"), QStringLiteral("999999999"));
            QCOMPARE(C<QLabel>(d, "lblMetrosFaltan")->text(), QStringLiteral("20"));
            // text that is not a number counts as nothing entered
            Escribe(C<QLineEdit>(d, "txtAreaRevestimiento"), QStringLiteral(","));
            QVERIFY(!C<QPushButton>(d, "cmdContinuar")->isEnabled());
            QTest::mouseClick(C<QPushButton>(d, "cmdCancelar"), Qt::LeftButton);
        });
        p.pulsa("cmdTecho");
        QCOMPARE(p.lista("cboTecho")->count(), 0);
        QVERIFY(p.r().Techo[0].Libre());
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 3 de 6 Pasos"));
    }

    // 0,04 m² left shows 0 and completes the surface; 0,07 m² shows 0,1 and does not.
    void RestoDe004CompletaYDe007No() {
        Pantalla p(0, "4", "5", "3");
        EnVentana([](QDialog* d) {
            Elige(C<QComboBox>(d, "cboRevestimientos"), 0);
            Escribe(C<QLineEdit>(d, "txtAreaRevestimiento"), QStringLiteral("19,96"));
            QCOMPARE(C<QLabel>(d, "lblAtencion")->text(),
                     QStringLiteral("La superficie está definida al completo."));
            QCOMPARE(C<QLabel>(d, "lblMetrosFaltan")->text(), QStringLiteral("0"));
            Escribe(C<QLineEdit>(d, "txtAreaRevestimiento"), QStringLiteral("19,93"));
            QCOMPARE(C<QLabel>(d, "lblAtencion")->text(),
                     QStringLiteral("Le resta una superficie de 0,1 m2 para acabar de revestir."));
            QVERIFY(!C<QLabel>(d, "imgOk")->isVisible());
            QTest::mouseClick(C<QPushButton>(d, "cmdContinuar"), Qt::LeftButton);
        });
        p.pulsa("cmdTecho");
        QVERIFY(p.visible("lblPendiente2"));
        QVERIFY(C<QPushButton>(p.w.get(), "cmdTecho")->isEnabled());
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 3 de 6 Pasos"));
        // the remaining figure, clicked, covers what is left
        EnVentana([](QDialog* d) {
            Elige(C<QComboBox>(d, "cboRevestimientos"), 3);
            QTest::mouseClick(C<QLineEdit>(d, "txtAreaRevestimiento"), Qt::LeftButton);
            QLabel* resto = C<QLabel>(d, "lblMetrosFaltan");
            QCOMPARE(resto->text(), QStringLiteral("0,1"));
            QTest::mouseClick(resto, Qt::LeftButton);
            QCOMPARE(C<QLineEdit>(d, "txtAreaRevestimiento")->text(), QStringLiteral("0,1"));
            QCOMPARE(C<QLabel>(d, "lblAtencion")->text(),
                     QStringLiteral("La superficie está definida al completo."));
            QTest::mouseClick(C<QPushButton>(d, "cmdContinuar"), Qt::LeftButton);
        });
        p.pulsa("cmdTecho");
        QCOMPARE(p.calcular(), QStringLiteral("Faltan 2 de 6 Pasos"));
        QCOMPARE(p.lista("cboTecho")->count(), 2);
    }

    // Lines always open the slot they show, through deletions, cancels and new coverings.
    void ListasYRanurasVanAlPaso() {
        Pantalla p(0, "4", "5", "3"); // 54 m² of walls
        EnVentana(Cubre(0, QStringLiteral("20")));
        p.pulsa("cmdParedes");
        EnVentana(Cubre(1, QStringLiteral("14")));
        p.pulsa("cmdParedes");
        EnVentana(Cubre(2, QStringLiteral("20")));
        p.pulsa("cmdParedes");
        QVERIFY(p.visible("imgOk3"));
        QVERIFY(!C<QPushButton>(p.w.get(), "cmdParedes")->isEnabled());

        // delete the middle one, after a question that names it; "No" keeps it and the editor open
        const QString segundo = QString::fromStdString(p.r().Paredes[1].Nombre);
        EnVentana([segundo](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Modificar revestimiento de las Paredes"));
            QCOMPARE(C<QLineEdit>(d, "txtAreaRevestimiento")->text(), QStringLiteral("14"));
            QPushButton* borrar = C<QPushButton>(d, "cmdBorrar");
            QVERIFY(borrar->isVisible());
            QString pregunta;
            prueba::Responde(false, &pregunta);
            QTest::mouseClick(borrar, Qt::LeftButton);
            QCOMPARE(pregunta,
                     QStringLiteral("Se borrará el revestimiento «%1» de las paredes. ¿Desea continuar?")
                         .arg(segundo));
            QVERIFY(d->isVisible());
            prueba::Responde(true);
            QTest::mouseClick(borrar, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        p.abre("cboParedes", 1);
        const QStringList tras = p.lineas("cboParedes");
        QCOMPARE(tras.size(), 2);
        // the later covering moved up: a table never keeps a gap
        QVERIFY(tras[0].endsWith(QStringLiteral("(20 m2)@0")));
        QVERIFY(tras[1].endsWith(QStringLiteral("(20 m2)@1")));
        QVERIFY(p.r().Paredes[2].Libre());
        QVERIFY(p.visible("lblPendiente3"));
        QVERIFY(C<QPushButton>(p.w.get(), "cmdParedes")->isEnabled());

        // the second line now opens slot 1; a cancelled change puts it back as it was
        const std::string nombre2 = p.r().Paredes[1].Nombre;
        EnVentana([nombre2](QDialog* d) {
            QCOMPARE(C<QComboBox>(d, "cboRevestimientos")->currentText(), QString::fromStdString(nombre2));
            Escribe(C<QLineEdit>(d, "txtAreaRevestimiento"), QStringLiteral("5"));
            QTest::mouseClick(C<QPushButton>(d, "cmdCancelar"), Qt::LeftButton);
        });
        p.abre("cboParedes", 1);
        QCOMPARE(p.r().Paredes[1].Superficie, 20.0f);
        QCOMPARE(p.lineas("cboParedes"), tras);
        // the close box cancels too
        EnVentana([](QDialog* d) {
            Escribe(C<QLineEdit>(d, "txtAreaRevestimiento"), QStringLiteral("3"));
            d->close();
        });
        p.abre("cboParedes", 0);
        QCOMPARE(p.r().Paredes[0].Superficie, 20.0f);

        // a new covering takes the first free slot and the lines follow slot order
        EnVentana(Cubre(4, QStringLiteral("14")));
        p.pulsa("cmdParedes");
        const QStringList fin = p.lineas("cboParedes");
        QCOMPARE(fin.size(), 3);
        QVERIFY(fin[2].endsWith(QStringLiteral("(14 m2)@2")));
        QVERIFY(p.visible("imgOk3"));
    }

    // From the keyboard: Enter confirms when "Continuar" is enabled, Esc cancels, Tab goes from the area
    // to "Continuar" and then "Cancelar". Entering the area selects it: what is typed replaces it.
    void TecladoEnElEditorDeRevestimientos() {
        Pantalla p(0, "4", "5", "3");
        EnVentana([](QDialog* d) {
            Activa(d);
            Elige(C<QComboBox>(d, "cboRevestimientos"), 7);
            QLineEdit* area = C<QLineEdit>(d, "txtAreaRevestimiento");
            area->setFocus(Qt::TabFocusReason);
            QTest::keyClick(area, Qt::Key_Return); // area 0: "Continuar" is disabled, nothing happens
            QVERIFY(d->isVisible());
            QTest::keyClicks(area, QStringLiteral("12"));
            QCOMPARE(area->text(), QStringLiteral("12"));
            QTest::keyClick(area, Qt::Key_Tab);
            QCOMPARE(d->focusWidget(), C<QWidget>(d, "chkCubrirConVeltor"));
            QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
            QCOMPARE(d->focusWidget(), C<QWidget>(d, "cmdContinuar"));
            QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
            QCOMPARE(d->focusWidget(), C<QWidget>(d, "cmdCancelar"));
            area->setFocus(Qt::TabFocusReason);
            QTest::keyClick(area, Qt::Key_Return);
            QVERIFY(!d->isVisible());
            QCOMPARE(d->result(), int(QDialog::Accepted));
        });
        p.pulsa("cmdTecho");
        QCOMPARE(p.r().Techo[0].Superficie, 12.0f);
        EnVentana([](QDialog* d) {
            Activa(d);
            QLineEdit* area = C<QLineEdit>(d, "txtAreaRevestimiento");
            QTest::mouseClick(area, Qt::LeftButton);
            QCOMPARE(area->selectedText(), QStringLiteral("12"));
            QTest::keyClicks(area, QStringLiteral("5"));
            QTest::keyClick(area, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
        p.abre("cboTecho", 0);
        QCOMPARE(p.r().Techo[0].Superficie, 12.0f);
        QCOMPARE(p.lineas("cboTecho").size(), 1);
    }

    void TecladoEnElEditorDeButacas() {
        Pantalla p(1, "8", "9", "3");
        // Esc: nothing stored
        EnVentana([](QDialog* d) {
            EnVentana([](QDialog* b) {
                Activa(b);
                QLineEdit* largo = C<QLineEdit>(b, "txtLargo");
                QVERIFY(largo->hasFocus());
                QTest::keyClicks(largo, QStringLiteral("50"));
                QCOMPARE(largo->text(), QStringLiteral("50"));
                QTest::keyClick(largo, Qt::Key_Escape);
                QVERIFY(!b->isVisible());
            });
            QTest::mouseClick(C<QPushButton>(d, "cmdButacas"), Qt::LeftButton);
        });
        p.pulsa("cmdSuelo");
        QVERIFY(!p.r().HayButacas);
        // Tab from the last layout to "Continuar", then "Cancelar"; Enter in a box confirms
        EnVentana([](QDialog* d) {
            EnVentana([](QDialog* b) {
                Activa(b);
                for (auto [caja, valor] : {std::pair{"txtLargo", "50"},
                                           {"txtAncho", "50"},
                                           {"txtPasillo", "50"},
                                           {"txtFilas", "5"},
                                           {"txtColumnas", "6"}}) {
                    QLineEdit* e = C<QLineEdit>(b, caja);
                    e->setFocus(Qt::TabFocusReason); // its "0" selected, typed over
                    QTest::keyClicks(e, QLatin1String(valor));
                    QCOMPARE(e->text(), QLatin1String(valor));
                }
                Elige(C<QComboBox>(b, "cboMateriales"), 0);
                QTest::mouseClick(C<QLabel>(b, "imgEsquina"), Qt::LeftButton);
                QCOMPARE(b->focusWidget(), C<QWidget>(b, "optEsquina"));
                QTest::keyClick(b->focusWidget(), Qt::Key_Tab);
                QCOMPARE(b->focusWidget(), C<QWidget>(b, "cmdContinuar"));
                QTest::keyClick(b->focusWidget(), Qt::Key_Tab);
                QCOMPARE(b->focusWidget(), C<QWidget>(b, "Command1"));
                QLineEdit* columnas = C<QLineEdit>(b, "txtColumnas");
                columnas->setFocus(Qt::TabFocusReason);
                QTest::keyClick(columnas, Qt::Key_Return);
                QVERIFY(!b->isVisible());
            });
            QTest::mouseClick(C<QPushButton>(d, "cmdButacas"), Qt::LeftButton);
        });
        p.pulsa("cmdSuelo");
        QVERIFY(p.r().HayButacas);
        QCOMPARE(p.r().NumeroButacas, 30);
        // in a corner: (100 × 5 + 50 − 50) × (50 × 6 + 50) cm² = 17,5 m²
        QCOMPARE(p.r().Suelo[0].Superficie, 17.5f);
    }

    void ReabrirTechoRestauraSuMarca() {
        Pantalla p(0, "4", "5", "3");
        EnVentana([](QDialog* d) {
            QCheckBox* marca = C<QCheckBox>(d, "chkCubrirConVeltor");
            QVERIFY(marca->isVisible() && marca->isChecked());
            Elige(C<QComboBox>(d, "cboRevestimientos"), 17); // an absorbent ceiling: not for boards
            QVERIFY(!marca->isChecked());
            Elige(C<QComboBox>(d, "cboRevestimientos"), 0); // plaster: boards may cover it
            QVERIFY(marca->isChecked());
            QTest::mouseClick(marca, Qt::LeftButton, {}, QPoint(8, marca->height() / 2));
            QVERIFY(!marca->isChecked());
            Escribe(C<QLineEdit>(d, "txtAreaRevestimiento"), QStringLiteral("20"));
            QTest::mouseClick(C<QPushButton>(d, "cmdContinuar"), Qt::LeftButton);
        });
        p.pulsa("cmdTecho");
        QVERIFY(!p.r().Techo[0].Cubrible);
        EnVentana([](QDialog* d) {
            QVERIFY(!C<QCheckBox>(d, "chkCubrirConVeltor")->isChecked());
            QTest::mouseClick(C<QPushButton>(d, "cmdCancelar"), Qt::LeftButton);
        });
        p.abre("cboTecho", 0);
        QVERIFY(!p.r().Techo[0].Cubrible);
        QCOMPARE(p.r().Techo[0].Superficie, 20.0f);
    }

    void SuperficieLlenaLoDiceEnSuBoton() {
        Pantalla p(0, "4", "5", "3");
        for (int i = 0; i < 6; ++i) {
            p.r().Techo[static_cast<std::size_t>(i)].Nombre = "T";
            p.r().Techo[static_cast<std::size_t>(i)].Superficie = 1.0f;
        }
        p.w->TrasEditor();
        QPushButton* techo = C<QPushButton>(p.w.get(), "cmdTecho");
        QVERIFY(!techo->isEnabled());
        QCOMPARE(techo->text(), QStringLiteral("No caben más revestimientos"));
        QVERIFY(techo->toolTip().contains(QStringLiteral("6 revestimientos")));
        QCOMPARE(p.lista("cboTecho")->count(), 6);
        QVERIFY(p.visible("lblPendiente2"));
    }

    void SinDimensionesOArchivoIlegibleNoAbre() {
        Pantalla p(0, "4", "5", "");
        bool abierta = false;
        auto vigila = [&abierta] {
            QTimer::singleShot(0, [&abierta] {
                if (QWidget* d = QApplication::activeModalWidget()) {
                    abierta = true;
                    d->close();
                }
            });
        };
        vigila();
        p.pulsa("cmdTecho");
        QApplication::processEvents();
        QVERIFY(!abierta);
        QCOMPARE(p.marco.mensajes.last(), QStringLiteral("No ha definido las dimensiones."));

        QTemporaryDir carpeta;
        QVERIFY(QDir(carpeta.path()).mkdir(QStringLiteral("Datos")));
        QFile malo(carpeta.path() + QStringLiteral("/Datos/Paredes.dat"));
        QVERIFY(malo.open(QIODevice::WriteOnly));
        malo.write("Codigo;Material;a125;a250;a500;a1000;a2000;a4000;Cubrible\r\n1;Yeso;0,01;x;0,02;0,03;0,"
                   "04;0,05;0\r\n");
        malo.close();
        QLineEdit* alto = C<QLineEdit>(p.w.get(), "txtAlto");
        alto->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(alto, QStringLiteral("3"));
        p.marco.estado.RutaPrograma = carpeta.path().toStdString() + "/";
        vigila();
        p.pulsa("cmdParedes");
        QApplication::processEvents();
        QVERIFY(!abierta);
        QVERIFY2(p.marco.mensajes.last().contains(QStringLiteral("Paredes.dat")),
                 qPrintable(p.marco.mensajes.last()));
    }

    // A type-2 room of 8 × 9 m (72 m² of floor): seats first, the centred block of 73,5 m² refused, the one
    // against a wall (70 m²) stored in floor slot 0, then the rest of the floor.
    // The line under the pointer in the open lists of the room screen and of both editors keeps its text.
    void LineaSenaladaDeUnaListaAbiertaSeLee() {
        Pantalla p(1, "8", "9", "3");
        QVERIFY(LineaLegible(p.lista("cboRecinto"), 2));
        EnVentana([](QDialog* d) {
            QVERIFY(LineaLegible(C<QComboBox>(d, "cboRevestimientos"), 1));
            QTest::mouseClick(C<QPushButton>(d, "cmdCancelar"), Qt::LeftButton);
        });
        p.pulsa("cmdTecho");
        EnVentana([](QDialog* d) {
            EnVentana([](QDialog* b) { QVERIFY(LineaLegible(C<QComboBox>(b, "cboMateriales"), 0)); });
            QTest::mouseClick(C<QPushButton>(d, "cmdButacas"), Qt::LeftButton);
        });
        p.pulsa("cmdSuelo");
    }

    void SueloOButacas() {
        Pantalla p(1, "8", "9", "3");
        EnVentana([](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("¿Qué revestimiento del suelo quiere modificar?"));
            QVERIFY(!C<QPushButton>(d, "cmdParedes")->isEnabled());
            QCOMPARE(C<QLabel>(d, "lblSuelo")->text(),
                     QStringLiteral(
                         "Puesto que ha seleccionado un tipo de recinto con butacas, deberá primero definir "
                         "las butacas que tendrá su proyecto."));
            QTest::mouseClick(C<QPushButton>(d, "Command1"), Qt::LeftButton);
        });
        p.pulsa("cmdSuelo");
        QVERIFY(!p.r().HayButacas);

        MarcoPrueba* marco = &p.marco;
        EnVentana([marco](QDialog* d) {
            EnVentana([marco](QDialog* b) {
                QCOMPARE(b->windowTitle(), QStringLiteral("Número de butacas en el recinto"));
                QVERIFY(C<QLabel>(b, "lblPendiente0")->isVisible());
                for (auto [caja, valor] : {std::pair{"txtLargo", "50"},
                                           {"txtAncho", "50"},
                                           {"txtPasillo", "50"},
                                           {"txtFilas", "10"},
                                           {"txtColumnas", "12"}}) {
                    QLineEdit* e = C<QLineEdit>(b, caja);
                    e->setFocus(Qt::TabFocusReason);
                    e->clear();
                    QTest::keyClicks(e, QLatin1String(valor));
                }
                QCOMPARE(C<QLabel>(b, "lblPasillo")->text(), QStringLiteral("50"));
                QPushButton* continuar = C<QPushButton>(b, "cmdContinuar");
                QTest::mouseClick(continuar, Qt::LeftButton); // no material yet: nothing happens
                QVERIFY(b->isVisible());
                Elige(C<QComboBox>(b, "cboMateriales"), 0);
                QVERIFY(C<QWidget>(b, "imgOk2")->isVisible());
                QTest::mouseClick(continuar, Qt::LeftButton);
                QVERIFY(b->isVisible());
                QCOMPARE(marco->mensajes.last(),
                         QStringLiteral(
                             "¡Atención! La superficie de las butacas es mayor que la del suelo del recinto; "
                             "por favor, revise los datos que ha introducido en el programa."));
                QTest::mouseClick(C<QLabel>(b, "imgDetras"), Qt::LeftButton);
                QVERIFY(C<QRadioButton>(b, "optDetras")->isChecked());
                QTest::mouseClick(continuar, Qt::LeftButton);
                QVERIFY(!b->isVisible());
            });
            QTest::mouseClick(C<QPushButton>(d, "cmdButacas"), Qt::LeftButton);
        });
        p.pulsa("cmdSuelo");
        QCOMPARE(p.lineas("cboSuelos"), QStringList{QStringLiteral("Butaca muy tapizada, vacía (70 m2)@0")});
        QVERIFY(p.r().HayButacas);
        QCOMPARE(p.r().NumeroButacas, 120);
        QCOMPARE(p.r().Suelo[0].Superficie, 70.0f);
        QCOMPARE(p.r().Disposicion, 2);
        QVERIFY(p.visible("lblPendiente4")); // 2 m² of floor still to cover

        // "Definir butacas" cancelled: the floor list still shows the seats
        EnVentana([](QDialog* d) {
            EnVentana([](QDialog* b) { QTest::mouseClick(C<QPushButton>(b, "Command1"), Qt::LeftButton); });
            QTest::mouseClick(C<QPushButton>(d, "cmdButacas"), Qt::LeftButton);
        });
        p.pulsa("cmdSuelo");
        QCOMPARE(p.lista("cboSuelos")->count(), 1);

        EnVentana([](QDialog* d) {
            QCOMPARE(C<QLabel>(d, "lblSuelo")->text(),
                     QStringLiteral(
                         "Ya ha definido las butacas de su recinto. Si lo desea puede modificarlas o añadir "
                         "el revestimiento del suelo que queda."));
            EnVentana([](QDialog* e) {
                QCOMPARE(e->windowTitle(), QStringLiteral("Añadir revestimiento del Suelo"));
                QCOMPARE(C<QLabel>(e, "lblMetrosFaltan")->text(), QStringLiteral("2"));
                Cubre(0, QStringLiteral("2"))(e);
            });
            QTest::mouseClick(C<QPushButton>(d, "cmdParedes"), Qt::LeftButton);
        });
        p.pulsa("cmdSuelo");
        QCOMPARE(p.lista("cboSuelos")->count(), 2);
        QVERIFY(p.visible("imgOk4"));
        QCOMPARE(p.r().Suelo[1].Superficie, 2.0f);

        // the seats line opens the seats editor with what was stored; cancelling keeps every line
        EnVentana([](QDialog* b) {
            QCOMPARE(C<QLineEdit>(b, "txtFilas")->text(), QStringLiteral("10"));
            QCOMPARE(C<QComboBox>(b, "cboMateriales")->currentText(),
                     QStringLiteral("Butaca muy tapizada, vacía"));
            for (const char* ok : {"imgOk0", "imgOk1", "imgOk2"})
                QVERIFY(C<QWidget>(b, ok)->isVisible());
            QVERIFY(C<QRadioButton>(b, "optDetras")->isChecked());
            QTest::mouseClick(C<QPushButton>(b, "Command1"), Qt::LeftButton);
        });
        p.abre("cboSuelos", 0);
        QCOMPARE(p.lista("cboSuelos")->count(), 2);
        QCOMPARE(p.r().Suelo[0].Superficie, 70.0f);
        // the second line opens the floor covering, not the seats
        EnVentana([](QDialog* e) {
            QCOMPARE(e->objectName(), QStringLiteral("frmParedes"));
            QCOMPARE(C<QLineEdit>(e, "txtAreaRevestimiento")->text(), QStringLiteral("2"));
        });
        p.abre("cboSuelos", 1);
    }

    void FilasRedondeadasYDemasiadasButacas_data() {
        QTest::addColumn<QString>("filas");
        QTest::addColumn<QString>("columnas");
        QTest::addColumn<float>("filasGuardadas");
        QTest::addColumn<int>("butacas");
        QTest::newRow("2,5 filas") << "2,5"
                                   << "12" << 2.0f << 24;
        QTest::newRow("3,5 filas") << "3,5"
                                   << "12" << 4.0f << 48;
        QTest::newRow("200 × 200") << "200"
                                   << "200" << 0.0f << 0;
    }
    void FilasRedondeadasYDemasiadasButacas() {
        QFETCH(QString, filas);
        QFETCH(QString, columnas);
        Pantalla p(3, "15", "20", "1"); // 300 m² of floor, within the classroom volume
        EnVentana([filas, columnas](QDialog* d) {
            EnVentana([filas, columnas](QDialog* b) {
                for (auto [caja, valor] : {std::pair{"txtLargo", QStringLiteral("50")},
                                           {"txtAncho", QStringLiteral("50")},
                                           {"txtPasillo", QStringLiteral("50")},
                                           {"txtFilas", filas},
                                           {"txtColumnas", columnas}}) {
                    QLineEdit* e = C<QLineEdit>(b, caja);
                    e->setFocus(Qt::TabFocusReason);
                    e->clear();
                    QTest::keyClicks(e, valor);
                }
                Elige(C<QComboBox>(b, "cboMateriales"), 1);
                QTest::mouseClick(C<QPushButton>(b, "cmdContinuar"), Qt::LeftButton);
            });
            QTest::mouseClick(C<QPushButton>(d, "cmdButacas"), Qt::LeftButton);
        });
        p.pulsa("cmdSuelo");
        QTEST(p.r().Filas, "filasGuardadas");
        QTEST(static_cast<int>(p.r().NumeroButacas), "butacas");
        if (p.r().NumeroButacas == 0) {
            QVERIFY(!p.r().HayButacas);
            QVERIFY(p.marco.mensajes.last().contains(QStringLiteral("32767")));
        }
    }
};

QTEST_MAIN(EditoresTest)
#include "EditoresTest.moc"
