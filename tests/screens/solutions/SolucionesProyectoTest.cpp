#include "acoustics/CalculoAvanzado.h"
#include "common/MarcoPrueba.h"
#include "screens/solutions/frmNoCumple.h"
#include "screens/solutions/frmSolucionesProyecto.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kai;

namespace {

RanuraRevestimiento Capa(const char* nombre, float alphaMedio, float superficie, bool cubrible = false) {
    RanuraRevestimiento c;
    c.Nombre = nombre;
    c.AlphaMedio = c.Alpha500 = c.Alpha1000 = c.Alpha2000 = alphaMedio;
    c.Superficie = superficie;
    c.Cubrible = cubrible;
    return c;
}

// A plastered room of ancho x alto x largo m with the whole ceiling marked for the boards, calculated
// as the room screen calculates it.
Recinto Sala(std::int16_t tipo, float ancho, float alto, float largo, float alpha = 0.02f) {
    Recinto r = IniciaRecinto();
    r.Tipo = tipo;
    r.Ancho = ancho;
    r.Alto = alto;
    r.Largo = largo;
    r.CoefSeguridad = 1.0f;
    r.MetodoGeneral = true;
    r.Techo[0] = Capa("Enlucido de yeso", alpha, ancho * largo, true);
    r.Paredes[0] = Capa("Enlucido de yeso", alpha, 2 * (ancho + largo) * alto);
    r.Suelo[0] = Capa("Terrazo", alpha, ancho * largo);
    CalculaRecinto(r);
    return r;
}

// A catalogue file in the program's format: Windows-1252, CR LF, one line a product of mean coefficient
// alphas[i] (the same at 500, 1000 and 2000 Hz).
void EscribeCatalogo(const QString& carpeta, const std::vector<const char*>& alphas) {
    QDir(carpeta).mkpath(QStringLiteral("Datos"));
    QFile f(carpeta + QStringLiteral("/Datos/Catalogo.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray datos = "Codigo;Nombre;Tipo;Numero;AlphaMedio;a125;a250;a500;a1000;a2000;a4000;Det1;Det2;\r\n";
    for (std::size_t i = 0; i < alphas.size(); ++i) {
        const QByteArray a = alphas[i];
        const QByteArray n = QByteArray::number(static_cast<int>(i + 1));
        datos += n + ";Placa " + n + ";Tipo " + n + ";" + QByteArray::number(static_cast<int>(i % 15) + 1) +
                 ";" + a + ";0,30;0,50;" + a + ";" + a + ";" + a + ";0,40;Redonda;Con velo;\r\n";
    }
    f.write(datos);
}

template <typename T> T* Control(QWidget* w, const QString& nombre) {
    auto* c = w->findChild<T*>(nombre);
    if (!c)
        qWarning("No existe el control %s", qPrintable(nombre));
    return c;
}

QString Nombre(const char* control, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(i);
}

// The characteristics sheet currently open, if any.
QDialog* HojaAbierta(MarcoPrueba& marco) {
    for (auto* d : marco.propietario.findChildren<QDialog*>(QStringLiteral("frmVerCaracteristicas")))
        if (d->isVisible())
            return d;
    return nullptr;
}

int HojasAbiertas(MarcoPrueba& marco) {
    int n = 0;
    for (auto* d : marco.propietario.findChildren<QDialog*>(QStringLiteral("frmVerCaracteristicas")))
        n += d->isVisible() ? 1 : 0;
    return n;
}

frmNoCumple* NoCumpleAbierto(MarcoPrueba& marco) {
    for (auto* d : marco.propietario.findChildren<frmNoCumple*>())
        if (d->isVisible())
            return d;
    return nullptr;
}

} // namespace

class SolucionesProyectoTest : public QObject {
    Q_OBJECT

    // Builds the screen the way the main window does and displays it.
    frmSolucionesProyecto* Abre(MarcoPrueba& marco) {
        marco.fabricas[Etapa::Seleccion] = [](Marco& m) { return CreaSeleccion(m); };
        marco.fabricas[Etapa::Informe] = [](Marco&) { return new QWidget; };
        marco.MuestraEtapa(Etapa::Seleccion);
        auto* s = qobject_cast<frmSolucionesProyecto*>(marco.VentanaEtapa(Etapa::Seleccion));
        if (s)
            s->resize(1004, 648);
        return s;
    }

private slots:
    void tresProductosEnLasRanurasCeroAUno() {
        // Zone común of 5 x 2,5 x 4 m = 50 m³ with surfaces that absorb nothing: a product of mean
        // coefficient a needs a·P ≥ 0,2·50 = 10 m², so 0,9 → 11,5 m²; 0,75 → 13,5 m²; 0,6 → 17 m²; 0,3
        // cannot make it on the 20 m² of ceiling.
        QTemporaryDir carpeta;
        EscribeCatalogo(carpeta.path(), {"0,60", "0,30", "0,90", "0,75"});
        MarcoPrueba marco;
        marco.estado.RutaPrograma = (carpeta.path() + QLatin1Char('/')).toStdString();
        marco.estado.Recinto = Sala(7, 5.0f, 2.5f, 4.0f, 0.0f);
        auto* s = Abre(marco);
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), QStringLiteral("Selección del producto VELTOR® KAI"));
        QCOMPARE(s->NumSoluciones(), 3);
        QCOMPARE(Control<QScrollBar>(s, QStringLiteral("VScroll1"))->maximum(), 1875);
        const char* nombres[] = {"Placa 3", "Placa 4", "Placa 1"};
        const char* superficies[] = {"Superficie mínima: 11,5 m2.", "Superficie mínima: 13,5 m2.",
                                     "Superficie mínima: 17 m2."};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Control<QRadioButton>(s, Nombre("optEleccion", i))->text(), QLatin1String(nombres[i]));
            QCOMPARE(Control<QLabel>(s, Nombre("lblTiempoRev", i))->text(),
                     QString::fromUtf8(superficies[i]));
            for (const char* c : {"imgPeke", "optEleccion", "lblTipo", "lblTiempoRev"})
                QVERIFY2(Control<QWidget>(s, Nombre(c, i))->isVisible(), c);
            for (const char* c : {"imgGrande", "txtSuperficie", "lblUnidadMetros", "lblcuadrado"})
                QVERIFY2(!Control<QWidget>(s, Nombre(c, i))->isVisible(), c);
        }
        QCOMPARE(Control<QLineEdit>(s, Nombre("txtSuperficie", 1))->text(), QStringLiteral("13,5"));
        QCOMPARE(Control<QLabel>(s, Nombre("lblTipo", 0))->text(), QStringLiteral("Tipo 3"));
        for (int i = 3; i < 48; ++i)
            for (const char* c : {"imgPeke", "imgGrande", "optEleccion", "lblTipo", "lblTiempoRev"})
                QVERIFY2(!Control<QWidget>(s, Nombre(c, i))->isVisible(), c);
        // Slots 0 and 1 share the first row; 2 stands alone on the second, under 0.
        auto* a = Control<QWidget>(s, Nombre("imgPeke", 0));
        auto* b = Control<QWidget>(s, Nombre("imgPeke", 1));
        auto* c = Control<QWidget>(s, Nombre("imgPeke", 2));
        QCOMPARE(a->y(), b->y());
        QVERIFY(b->x() > a->x());
        QCOMPARE(c->x(), a->x());
        QCOMPARE(c->y() - a->y(), 88); // 1320 twips
        // No chart for a common area.
        QVERIFY(Control<QWidget>(s, QStringLiteral("imgGrafica"))->isHidden());
        QVERIFY(Control<QWidget>(s, QStringLiteral("Shape2"))->isHidden());
        // The pictures of this catalogue are missing: hovering shows neutral frames, never nothing.
        QTest::mouseMove(Control<QWidget>(s, Nombre("lblTipo", 0)));
        QEvent entra(QEvent::Enter);
        QCoreApplication::sendEvent(Control<QWidget>(s, Nombre("imgPeke", 0)), &entra);
        QCOMPARE(Control<QLabel>(s, QStringLiteral("pctConfiguracion"))->pixmap().size(), QSize(200, 140));
        // Nothing more to open: the list stays.
        QTest::qWait(20);
        QVERIFY(!NoCumpleAbierto(marco));
        QCOMPARE(marco.VentanaEtapa(Etapa::Seleccion), s);
    }

    // A room as large as a trade-fair hall makes the search step through millions of areas: the window's
    // thread keeps turning meanwhile (no gap between two beats of a 50 ms timer reaches a second).
    void unaSalaEnormeNoDetieneLaVentana() {
        QTemporaryDir carpeta;
        EscribeCatalogo(carpeta.path(), {"0,90", "0,85"});
        MarcoPrueba marco;
        marco.estado.RutaPrograma = (carpeta.path() + QLatin1Char('/')).toStdString();
        marco.estado.Recinto = Sala(7, 2800.0f, 1.0f, 2800.0f, 0.0f);
        QElapsedTimer reloj;
        qint64 ultimo = 0, mayorHueco = 0;
        QTimer latido;
        connect(&latido, &QTimer::timeout, this, [&] {
            mayorHueco = std::max(mayorHueco, reloj.elapsed() - ultimo);
            ultimo = reloj.elapsed();
        });
        reloj.start();
        latido.start(50);
        auto* s = Abre(marco);
        latido.stop();
        mayorHueco = std::max(mayorHueco, reloj.elapsed() - ultimo);
        QVERIFY(s);
        QVERIFY2(mayorHueco < 1000, qPrintable(QStringLiteral("%1 ms sin atender la ventana (%2 ms en total)")
                                                   .arg(mayorHueco)
                                                   .arg(reloj.elapsed())));
        QCOMPARE(s->NumSoluciones(), 2);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void escalaDeDesplazamiento_data() {
        QTest::addColumn<int>("productos");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<int>("listados");
        QTest::newRow("43") << 43 << 26875 << 43;
        QTest::newRow("44") << 44 << 27500 << 44;
        QTest::newRow("50") << 50 << 27500 << 48;
    }
    void escalaDeDesplazamiento() {
        QFETCH(int, productos);
        QFETCH(int, maximo);
        QFETCH(int, listados);
        QTemporaryDir carpeta;
        EscribeCatalogo(carpeta.path(),
                        std::vector<const char*>(static_cast<std::size_t>(productos), "0,90"));
        MarcoPrueba marco;
        marco.estado.RutaPrograma = (carpeta.path() + QLatin1Char('/')).toStdString();
        marco.estado.Recinto = Sala(7, 5.0f, 2.5f, 4.0f, 0.0f);
        auto* s = Abre(marco);
        auto* barra = Control<QScrollBar>(s, QStringLiteral("VScroll1"));
        QCOMPARE(barra->maximum(), maximo);
        QCOMPARE(s->NumSoluciones(), listados);
        QVERIFY(Control<QWidget>(s, Nombre("optEleccion", listados - 1))->isVisible());
        if (listados < 48)
            QVERIFY(!Control<QWidget>(s, Nombre("optEleccion", listados))->isVisible());
        // The page tops follow 720 − v, 11300 − v and 21880 − v twips.
        barra->setValue(1320);
        QCOMPARE(Control<QWidget>(s, QStringLiteral("pct0a15"))->y(), -40);
        QCOMPARE(Control<QWidget>(s, QStringLiteral("pct16a31"))->y(), 665);
        QCOMPARE(Control<QWidget>(s, QStringLiteral("pct32a47"))->y(), 1371);
    }

    void ranuraAlcanzadaConElTecladoSeDesplazaALaVista() {
        // Twenty products; the list shows 400 pixels under a 44-pixel heading. Slot 12 (row 7 of the first
        // page) has its top at 48 + 530 = 578 pixels and its foot at 669: reaching it scrolls by
        // (669 − 400) · 15 = 4035 twips. Going back to slot 0 (top at 2 − 221 = −219) scrolls up by
        // (44 + 219) · 15 = 3945 twips, to 90.
        QTemporaryDir carpeta;
        EscribeCatalogo(carpeta.path(), std::vector<const char*>(20, "0,90"));
        MarcoPrueba marco;
        marco.estado.RutaPrograma = (carpeta.path() + QLatin1Char('/')).toStdString();
        marco.estado.Recinto = Sala(7, 5.0f, 2.5f, 4.0f, 0.0f);
        auto* s = Abre(marco);
        QVERIFY(s);
        auto* barra = Control<QScrollBar>(s, QStringLiteral("VScroll1"));
        QCOMPARE(barra->value(), 0);
        const auto enfoca = [&](int i) {
            QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(Control<QWidget>(s, Nombre("optEleccion", i)), &foco);
        };
        enfoca(3); // already in view: nothing moves
        QCOMPARE(barra->value(), 0);
        enfoca(12);
        QCOMPARE(barra->value(), 4035);
        enfoca(0);
        QCOMPARE(barra->value(), 90);
    }

    void elegirAbreLaHojaYDespuesHabilitaContinuar() {
        // A plastered classroom of 2,5 x 3,2 m and 2,5 m high: 20 m³, T far above 0,7 s.
        MarcoPrueba marco;
        marco.estado.Recinto = Sala(1, 2.5f, 2.5f, 3.2f);
        QCOMPARE(marco.estado.Recinto.Volumen, 20.0);
        QVERIFY(!marco.estado.Recinto.Cumple);
        auto* s = Abre(marco);
        QVERIFY(s->NumSoluciones() >= 2);
        auto* continuar = Control<QPushButton>(s, QStringLiteral("cmdContinuar"));
        auto* final = Control<QPushButton>(s, QStringLiteral("cmdFinal"));
        auto* shape = Control<QWidget>(s, QStringLiteral("Shape2"));
        QVERIFY(!Control<QWidget>(s, QStringLiteral("imgGrafica"))->isHidden());

        // Before a pick nothing but the initial sound responds.
        QTest::mouseClick(continuar, Qt::LeftButton);
        QTest::mouseClick(final, Qt::LeftButton);
        QVERIFY(marco.sonidos.empty());
        QVERIFY(marco.navegacion.size() == 1);
        QVERIFY(!Control<QTimer>(s, QStringLiteral("Timerparpadear"))->isActive());
        QTest::mouseClick(Control<QPushButton>(s, QStringLiteral("cmdInicial")), Qt::LeftButton);
        QCOMPARE(marco.sonidos, std::vector<float>{marco.estado.Recinto.TiempoInicial});

        // A pick opens the sheet first; continue and the final sound wait for it to close.
        QTest::mouseClick(Control<QWidget>(s, Nombre("imgPeke", 0)), Qt::LeftButton);
        QDialog* hoja = HojaAbierta(marco);
        QVERIFY(hoja);
        QVERIFY(hoja->isModal());
        QVERIFY(Control<QRadioButton>(s, Nombre("optEleccion", 0))->isChecked());
        QVERIFY(Control<QWidget>(s, Nombre("imgGrande", 0))->isVisible());
        QVERIFY(!Control<QWidget>(s, Nombre("imgPeke", 0))->isVisible());
        QVERIFY(Control<QTimer>(s, QStringLiteral("Timerparpadear"))->isActive());
        QVERIFY(!continuar->isEnabled());
        QVERIFY(!final->isEnabled());
        QVERIFY(shape->isHidden());
        QCOMPARE(marco.estado.IndiceSeleccion, 0);
        hoja->close();
        QVERIFY(continuar->isEnabled());
        QVERIFY(final->isEnabled());
        const auto& e = marco.estado.Soluciones[0];
        QCOMPARE(marco.estado.IndiceSeleccion, e.IndiceProducto);
        // The marker of a 20 m³ room stands at 1365 twips.
        QVERIFY(!shape->isHidden());
        QCOMPARE(shape->x(), 91);
        const float tratado = marco.estado.Recinto.TiempoFinal;
        QVERIFY(tratado > 0.0f && tratado <= 0.7f);
        QCOMPARE(shape->y(), qRound((5800.0 - 1600.0 * tratado) / 15.0));
        QTest::mouseClick(final, Qt::LeftButton);
        QCOMPARE(marco.sonidos.back(), tratado);
        // Blinking: the state starts false, so the first tick keeps light green and the second gives yellow.
        auto* parpadeo = Control<QTimer>(s, QStringLiteral("Timerparpadear"));
        QCOMPARE(parpadeo->interval(), 600);
        QStringList colores;
        for (int k = 0; k < 3; ++k) {
            QVERIFY(QMetaObject::invokeMethod(parpadeo, "timeout"));
            colores << continuar->property("colorFondo").toString();
        }
        QCOMPARE(colores, (QStringList{QStringLiteral("#B6FF00"), QStringLiteral("#FFFF00"),
                                       QStringLiteral("#B6FF00")}));

        // The picked slot again: only its sheet.
        const auto antes = marco.estado;
        QTest::mouseClick(Control<QWidget>(s, Nombre("lblTipo", 0)), Qt::LeftButton);
        hoja = HojaAbierta(marco);
        QVERIFY(hoja);
        QCOMPARE(HojasAbiertas(marco), 1);
        hoja->close();
        QCOMPARE(marco.estado.IndiceSeleccion, antes.IndiceSeleccion);
        QCOMPARE(marco.estado.Recinto, antes.Recinto);
        QCOMPARE(s->UltimaElegida(), 0);
        QVERIFY(Control<QRadioButton>(s, Nombre("optEleccion", 0))->isChecked());

        // Another slot's label picks that slot.
        QTest::mouseClick(Control<QWidget>(s, Nombre("lblTiempoRev", 1)), Qt::LeftButton);
        HojaAbierta(marco)->close();
        QCOMPARE(s->UltimaElegida(), 1);
        QVERIFY(!Control<QRadioButton>(s, Nombre("optEleccion", 0))->isChecked());
        QVERIFY(Control<QWidget>(s, Nombre("imgPeke", 0))->isVisible());
        QVERIFY(Control<QWidget>(s, Nombre("imgGrande", 1))->isVisible());
        QCOMPARE(marco.estado.IndiceSeleccion, marco.estado.Soluciones[1].IndiceProducto);

        // Continue: confirmed, tabs moved, this screen unloaded and the report shown.
        QPointer<QWidget> pantalla(s);
        QTest::mouseClick(continuar, Qt::LeftButton);
        QCOMPARE(marco.estado.Recinto.ProductoElegido, marco.estado.DescripcionSeleccion);
        QVERIFY(!marco.estado.Recinto.ProductoElegido.empty());
        QVERIFY(!marco.actual[2]);
        QVERIFY(marco.actual[3]);
        QVERIFY(marco.habilitada[3]);
        QTRY_VERIFY(pantalla.isNull());
        QVERIFY(marco.VentanaEtapa(Etapa::Informe));
        const auto n = marco.navegacion.size();
        QCOMPARE(marco.navegacion[n - 2], (std::pair<char, Etapa>{'D', Etapa::Seleccion}));
        QCOMPARE(marco.navegacion[n - 1], (std::pair<char, Etapa>{'M', Etapa::Informe}));
    }

    void graficaSoloParaAulasYSalas_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("grafica");
        for (int t = 1; t <= 7; ++t)
            QTest::newRow(qPrintable(QString::number(t))) << t << (t <= 4);
    }
    void graficaSoloParaAulasYSalas() {
        QFETCH(int, tipo);
        QFETCH(bool, grafica);
        MarcoPrueba marco;
        marco.estado.Recinto = Sala(static_cast<std::int16_t>(tipo), 2.5f, 2.5f, 3.2f);
        QVERIFY(!marco.estado.Recinto.Cumple);
        auto* s = Abre(marco);
        QVERIFY(s->NumSoluciones() > 0);
        QCOMPARE(!Control<QWidget>(s, QStringLiteral("imgGrafica"))->isHidden(), grafica);
        QTest::mouseClick(Control<QWidget>(s, Nombre("imgPeke", 0)), Qt::LeftButton);
        HojaAbierta(marco)->close();
        QCOMPARE(!Control<QWidget>(s, QStringLiteral("Shape2"))->isHidden(), grafica);
    }

    void listaVaciaAbreNoCumple_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<bool>("reiniciar");
        QTest::newRow("Replantear recinto") << QStringLiteral("cmdCumplimiento") << false;
        QTest::newRow("Reiniciar programa") << QStringLiteral("Command1") << true;
        QTest::newRow("cierre del marco") << QString() << false;
    }
    void listaVaciaAbreNoCumple() {
        QFETCH(QString, boton);
        QFETCH(bool, reiniciar);
        // Nothing of the ceiling is marked: no product can be laid.
        MarcoPrueba marco;
        Recinto r = Sala(1, 2.5f, 2.5f, 3.2f);
        r.Techo[0].Cubrible = false;
        marco.estado.Recinto = r;
        // The room screen, hidden but loaded; loading it afresh starts an empty project.
        marco.fabricas[Etapa::Introduccion] = [](Marco& m) {
            m.Estado().Recinto = IniciaRecinto();
            return new QWidget;
        };
        marco.cargadas[Etapa::Introduccion] = new QWidget;
        QPointer<QWidget> sala(marco.cargadas[Etapa::Introduccion]);
        marco.actual = {false, false, true, false};
        marco.habilitada = {false, true, true, false};
        QPointer<QWidget> s(Abre(marco));
        QCOMPARE(qobject_cast<frmSolucionesProyecto*>(s.data())->NumSoluciones(), 0);
        QVERIFY(!Control<QWidget>(s, Nombre("optEleccion", 0))->isVisible());
        QTRY_VERIFY(NoCumpleAbierto(marco));
        frmNoCumple* d = NoCumpleAbierto(marco);
        QCOMPARE(d->windowTitle(),
                 QStringLiteral("No resulta posible acondicionar acústicamente el recinto."));
        QCOMPARE(marco.timerMDI, 0);
        const Recinto definido = marco.estado.Recinto;
        if (boton.isEmpty())
            d->close();
        else
            QTest::mouseClick(Control<QPushButton>(d, boton), Qt::LeftButton);
        QTRY_VERIFY(s.isNull());
        QCOMPARE(marco.timerMDI, 1);
        QVERIFY(marco.estado.ReabrirIntroduccion);
        QVERIFY(!marco.VentanaEtapa(Etapa::Seleccion));
        if (boton.isEmpty()) {
            // Closed by the frame: the tabs are left alone.
            QVERIFY(marco.actual[2] == false && marco.habilitada[2]);
        } else {
            QVERIFY(marco.actual[1]);
            QVERIFY(!marco.actual[2]);
            QVERIFY(!marco.actual[3]);
            // Starting again: the tabs of a new project (tab 1 reachable, tab 2 not).
            QCOMPARE(marco.habilitada[1], true);
            QCOMPARE(marco.habilitada[2], !reiniciar);
        }
        // What the main window's timer does 500 ms later: show the room screen.
        marco.MuestraEtapa(Etapa::Introduccion);
        if (reiniciar) {
            QVERIFY(sala.isNull());
            QCOMPARE(marco.estado.Recinto, IniciaRecinto());
        } else {
            QVERIFY(!sala.isNull());
            QCOMPARE(marco.estado.Recinto, definido);
        }
        QTest::qWait(10);
        QCOMPARE(marco.timerMDI, 1);
    }

    void ayudaDeNoCumple() {
        MarcoPrueba marco;
        frmNoCumple d(marco, &marco.propietario);
        QCOMPARE(Control<QPushButton>(&d, QStringLiteral("cmdCumplimiento"))->toolTip(),
                 QStringLiteral(" Pulse aquí para modificar el proyecto"));
        QCOMPARE(Control<QPushButton>(&d, QStringLiteral("Command1"))->toolTip(),
                 QStringLiteral(" Pulse aquí para empezar de nuevo"));
        QTest::mouseClick(Control<QWidget>(&d, QStringLiteral("Label7")), Qt::LeftButton);
        QTest::mouseClick(Control<QWidget>(&d, QStringLiteral("Image10")), Qt::LeftButton);
        QCOMPARE(marco.ayudas, (std::vector<int>{1, 6}));
    }

    void catalogoIlegibleMuestraElMensajeYNoBusca() {
        QTemporaryDir carpeta;
        QDir(carpeta.path()).mkpath(QStringLiteral("Datos"));
        QFile f(carpeta.path() + QStringLiteral("/Datos/Catalogo.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Cabecera\r\n1;Placa;Tipo;uno;0,5;0,5;0,5;0,5;0,5;0,5;0,5;a;b;\r\n");
        f.close();
        MarcoPrueba marco;
        marco.estado.RutaPrograma = (carpeta.path() + QLatin1Char('/')).toStdString();
        marco.estado.Recinto = Sala(1, 2.5f, 2.5f, 3.2f);
        QPointer<QWidget> s(Abre(marco));
        QTRY_VERIFY(s.isNull());
        QCOMPARE(marco.mensajes.size(), 1);
        QVERIFY(marco.mensajes.front().contains(QStringLiteral("Catalogo.dat")));
        QVERIFY(!NoCumpleAbierto(marco));
        QCOMPARE(marco.timerMDI, 0);
        QCOMPARE(marco.navegacion.back(), (std::pair<char, Etapa>{'M', Etapa::Introduccion}));
    }
};

QTEST_MAIN(SolucionesProyectoTest)
#include "SolucionesProyectoTest.moc"
