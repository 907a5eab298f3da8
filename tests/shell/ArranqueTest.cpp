// The start-up order and the start-up screens: splash, room screen inside the frame, welcome screen.
#include "shell/Arranque.h"
#include "shell/MDIFORM1.h"
#include "shell/frmBienvenido.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using namespace kai;

class ArranqueTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MDIFORM1> marco;
    std::unique_ptr<Arranque> arranque;
    QStringList orden;

    // What the program looks like at the moment the room screen is built.
    void Registra() {
        marco->RegistraEtapa(Etapa::Introduccion, [this](Marco& m) {
            orden << QStringLiteral("sala");
            if (arranque->Splash() && arranque->Splash()->isVisible())
                orden << QStringLiteral("splash todavía visible");
            if (arranque->Bienvenido())
                orden << QStringLiteral("bienvenida antes que la sala");
            if (!marco->isVisible())
                orden << QStringLiteral("marco oculto");
            m.PestanaActual(1, true);
            auto* sala = new QWidget;
            sala->setWindowTitle(QStringLiteral("Introducción de datos"));
            return sala;
        });
    }

    void EsperaBienvenida() {
        QSignalSpy mostrado(arranque.get(), &Arranque::bienvenidoMostrado);
        QVERIFY(mostrado.count() == 1 || mostrado.wait(2000));
    }

    void CompruebaFinal() {
        QCOMPARE(orden, QStringList({"sala"}));
        QVERIFY(marco->isVisible());
        QVERIFY(marco->windowState() & Qt::WindowMaximized);
        frmBienvenido* bienvenido = arranque->Bienvenido();
        QVERIFY(bienvenido && bienvenido->isVisible());
        QVERIFY(bienvenido->isModal());
        QCOMPARE(bienvenido->parentWidget(), marco.get());
        QCOMPARE(QApplication::activeModalWidget(), bienvenido);
        QVERIFY(marco->EsPestanaActual(1));
        QVERIFY(marco->VentanaEtapa(Etapa::Introduccion)->parentWidget()->isMaximized());
        QCOMPARE(marco->windowTitle(),
                 QStringLiteral("Sin título[*] - VELTOR® KAI HR - [Introducción de datos]"));
        // "Comenzar con Veltor® KAI HR" closes it; the room screen stays in front, tab 1 current.
        QTest::mouseClick(bienvenido->findChild<QPushButton*>(QStringLiteral("cmdCumplimiento")),
                          Qt::LeftButton);
        QVERIFY(!bienvenido->isVisible());
        QVERIFY(marco->VentanaEtapa(Etapa::Introduccion)->isVisible());
        QVERIFY(marco->EsPestanaActual(1));
    }

private slots:
    void initTestCase() {
        // No recovery copy of a real session is offered here.
        QStandardPaths::setTestModeEnabled(true);
    }
    void init() {
        orden.clear();
        marco = std::make_unique<MDIFORM1>(QStringLiteral(KAI_RUTA_SALIDA));
        arranque = std::make_unique<Arranque>(*marco);
        Registra();
        arranque->Inicia();
    }
    void cleanup() {
        if (arranque->Bienvenido())
            arranque->Bienvenido()->close();
        arranque.reset();
        marco.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void SplashIsShownFirstAndTimed() {
        frmSplash* splash = arranque->Splash();
        QVERIFY(splash && splash->isVisible());
        QVERIFY(!marco->isVisible());
        QVERIFY(!marco->VentanaEtapa(Etapa::Introduccion));
        QCOMPARE(splash->size(), QSize(513, 258));
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash->Timer1()->interval(), 3000);
        QVERIFY(splash->Timer1()->isSingleShot());
        QVERIFY(splash->Timer1()->isActive());
        auto texto = [&](const char* nombre) {
            return splash->findChild<QLabel*>(QLatin1String(nombre))->text();
        };
        QCOMPARE(texto("lblProductName") + texto("Label1") + texto("Label2"),
                 QStringLiteral("VELTOR ® KAI HR"));
        QCOMPARE(texto("lblVersion"), QStringLiteral("Versión 1.0.0"));
        QCOMPARE(texto("lblCompany"), QStringLiteral("Veltor®"));
    }

    void AKeyEndsTheSplash() {
        QTest::keyClick(arranque->Splash(), Qt::Key_Space);
        EsperaBienvenida();
        CompruebaFinal();
    }

    void AClickOnThePictureEndsTheSplash() {
        QTest::mouseClick(arranque->Splash()->findChild<QLabel*>(QStringLiteral("Image1")), Qt::LeftButton,
                          {}, QPoint(10, 10));
        EsperaBienvenida();
        CompruebaFinal();
    }

    void LeftAloneTheSplashEndsByItsTimer() {
        QSignalSpy fin(arranque->Splash()->Timer1(), &QTimer::timeout);
        QVERIFY(fin.wait(6000));
        EsperaBienvenida();
        CompruebaFinal();
    }

    void WelcomeScreenTexts() {
        QTest::keyClick(arranque->Splash(), Qt::Key_Escape);
        EsperaBienvenida();
        frmBienvenido* b = arranque->Bienvenido();
        QCOMPARE(b->windowTitle(), QStringLiteral("Bienvenido a VELTOR® KAI HR"));
        QCOMPARE(b->size(), QSize(801, 392));
        QVERIFY(!(b->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(b->windowFlags() & Qt::WindowMaximizeButtonHint));
        auto texto = [&](const char* nombre) { return b->findChild<QLabel*>(QLatin1String(nombre))->text(); };
        QCOMPARE(texto("Label1"), QStringLiteral("Bienvenido a Veltor® KAI HR..."));
        QCOMPARE(texto("Label3"), QStringLiteral("¿En que puede ayudarme Veltor® KAI HR?"));
        QCOMPARE(texto("Label5"), QStringLiteral("¿Preparado?"));
        QCOMPARE(texto("Label6"),
                 QStringLiteral("Entonces pulse el botón de \"comenzar\" situado a su derecha para "
                                "empezar a definir su recinto."));
        QCOMPARE(texto("Label7"), QStringLiteral("Pulse \"F1\" en cualquier momento para ver la ayuda."));
        auto* boton = b->findChild<QPushButton*>(QStringLiteral("cmdCumplimiento"));
        QCOMPARE(boton->text(), QStringLiteral("Comenzar con Veltor® KAI HR"));
        QCOMPARE(boton->toolTip(), QStringLiteral(" Pulse aquí para empezar"));
        // The close box closes it too.
        b->close();
        QVERIFY(!b->isVisible());
    }
};

QTEST_MAIN(ArranqueTest)
#include "ArranqueTest.moc"
