#include "frmSplash.h"

#include "screens/common/Paleta.h"

#include "Version.h"

#include "screens/common/Utilidades.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace kai {

namespace {

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, int puntos, bool negrita,
                 const QString& color) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    l->setAccessibleName(texto);
    QFont f(FamiliaInterfaz());
    f.setPixelSize(puntos);
    f.setBold(negrita);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color));
    l->adjustSize();
    // Clicks on the texts reach the frame, which closes the screen.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

frmSplash::frmSplash(const QString& carpetaImagenes, QWidget* padre)
    : QWidget(padre, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("VELTOR® KAI HR"));
    setFixedSize(513, 258);
    setFocusPolicy(Qt::StrongFocus);

    auto* frame1 = new QLabel(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(rect());
    frame1->setPixmap(CargaImagen(carpetaImagenes + QStringLiteral("/Presentacion.png"), size()));
    frame1->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setAccessibleName(QStringLiteral("Logotipo de Veltor"));
    image1->setPixmap(CargaImagen(carpetaImagenes + QStringLiteral("/LogoVeltor.png"), QSize(132, 132)));
    image1->setGeometry(30, 44, 132, 132);
    image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QString blanco = kBlanco.name();
    const QString naranja = kNaranja.name();
    const QString claro = kTextoSobreAzul.name();
    QLabel* nombre = Etiqueta(this, "lblProductName", QStringLiteral("VELTOR "), 32, true, blanco);
    QLabel* registrada = Etiqueta(this, "Label1", QStringLiteral("® "), 15, true, blanco);
    QLabel* kai = Etiqueta(this, "Label2", QStringLiteral("KAI HR"), 32, true, naranja);
    const int x0 = 190;
    const int y0 = 62;
    nombre->move(x0, y0);
    registrada->move(x0 + nombre->width() - 6, y0 + 4);
    kai->move(registrada->x() + registrada->width() - 2, y0);

    Etiqueta(this, "lblPlatform",
#ifdef Q_OS_WIN
             QStringLiteral("Versión Windows"),
#else
             QStringLiteral("Versión Linux"),
#endif
             15, false, claro)
        ->move(x0 + 2, 118);
    QLabel* version = Etiqueta(this, "lblVersion", QStringLiteral("1.0"), 15, false, claro);
    version->setText(TextoVersion());
    version->adjustSize();
    version->move(x0 + 2, 142);
    QLabel* compania = Etiqueta(this, "lblCompany", QStringLiteral("Veltor®"), 13, true, blanco);
    compania->move(width() - compania->width() - 22, height() - compania->height() - 14);

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setSingleShot(true);
    timer1_.setInterval(3000);
    connect(&timer1_, &QTimer::timeout, this, &QWidget::close);
}

void frmSplash::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (const QScreen* pantalla = screen())
        move(pantalla->availableGeometry().center() - rect().center());
    activateWindow();
    setFocus();
    timer1_.start();
}

void frmSplash::keyPressEvent(QKeyEvent*) {
    close();
}

void frmSplash::mousePressEvent(QMouseEvent*) {
    close();
}

void frmSplash::closeEvent(QCloseEvent* evento) {
    timer1_.stop();
    evento->accept();
    if (!avisado_) {
        avisado_ = true;
        emit cerrado();
    }
}

} // namespace kai
