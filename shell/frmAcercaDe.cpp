#include "frmAcercaDe.h"

#include "screens/common/Paleta.h"

#include "MDIFORM1.h"
#include "Version.h"
#include "frmBienvenido.h"

#include "screens/common/Utilidades.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace kai {

namespace {

QLabel* Imagen(QWidget* padre, const char* nombre, const QString& archivo, QRect caja) {
    auto* l = new QLabel(padre);
    l->setObjectName(QLatin1String(nombre));
    l->setPixmap(
        CargaImagen(archivo, caja.size()).scaled(caja.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    l->setGeometry(caja);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel* Texto(QWidget* padre, const char* nombre, const QString& texto, QRect caja, int pixeles,
              bool negrita) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    l->setAccessibleName(texto);
    QFont f(FamiliaInterfaz());
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    l->setFont(f);
    l->setGeometry(caja);
    l->setStyleSheet(
        ConColores(negrita ? QStringLiteral("color: $azulOscuro;") : QStringLiteral("color: $texto;")));
    return l;
}

} // namespace

frmAcercaDe::frmAcercaDe(MDIFORM1* propietario) : QDialog(propietario), propietario_(propietario) {
    setObjectName(QStringLiteral("frmAcercaDe"));
    setWindowTitle(QStringLiteral("Acerca de VELTOR® KAI HR"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(817, 342);
    setStyleSheet(ConColores(QStringLiteral("frmAcercaDe { background: $blanco; }")));
    const QString img =
        QString::fromStdString(propietario->Estado().RutaPrograma) + QStringLiteral("Imagenes/");

    Imagen(this, "Image4", img + QStringLiteral("AcercaDeLogo.png"), QRect(0, 0, 300, 110));
    Imagen(this, "Image1", img + QStringLiteral("AcercaDeCreditos.png"), QRect(0, 110, 300, 216));
    Imagen(this, "Image2", img + QStringLiteral("AcercaDeFoto1.png"), QRect(318, 16, 232, 150));
    Imagen(this, "Image3", img + QStringLiteral("AcercaDeFoto2.png"), QRect(566, 16, 232, 150));
    Imagen(this, "Image5", img + QStringLiteral("Franja.png"), QRect(0, 326, 817, 16));

    Texto(this, "Label1", QStringLiteral("VELTOR® KAI HR"), QRect(318, 184, 380, 26), 20, true);
    QLabel* version =
        Texto(this, "lblversion", QStringLiteral("______________"), QRect(318, 216, 380, 20), 13, false);
    version->setText(TextoVersion());
    QLabel* web =
        Texto(this, "Label5", QStringLiteral("www.veltor-kai.es"), QRect(318, 242, 380, 20), 13, false);
    web->setStyleSheet(ConColores(QStringLiteral("color: $azulMedio;")));
    Texto(this, "lblDerechos", QStringLiteral("Cálculo del tiempo de reverberación según el CTE DB-HR."),
          QRect(318, 266, 380, 20), 11, false)
        ->setStyleSheet(ConColores(QStringLiteral("color: $textoTenue;")));

    QLabel* sello =
        Imagen(this, "Image6", img + QStringLiteral("SelloBuenasPracticas.png"), QRect(722, 180, 76, 76));
    sello->setToolTip(TextoSelloBuenasPracticas());
    sello->setAccessibleName(TextoSelloBuenasPracticas());

    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    aceptar->setAccessibleName(QStringLiteral("Aceptar"));
    aceptar->setToolTip(QStringLiteral(" Pulse aquí para continuar."));
    aceptar->setGeometry(698, 278, 100, 32);
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAcercaDe::showEvent(QShowEvent* evento) {
    // The main window is out of reach while this screen is open: the menus are disabled and, the
    // screen being modal, the tabs take no clicks.
    propietario_->menuBar()->setEnabled(false);
    QDialog::showEvent(evento);
}

void frmAcercaDe::done(int resultado) {
    propietario_->menuBar()->setEnabled(true);
    QDialog::done(resultado);
}

} // namespace kai
