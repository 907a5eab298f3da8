#include "frmSuelo.h"

#include "screens/common/Paleta.h"

#include "model/EstadoPrograma.h"
#include "screens/common/Marco.h"
#include "screens/common/Utilidades.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kai {

frmSuelo::frmSuelo(Marco& marco) : QDialog(marco.Propietario()) {
    const EstadoPrograma& e = marco.Estado();
    setObjectName(QStringLiteral("frmSuelo"));
    setModal(true);
    setFixedSize(565, 174);
    setWindowTitle(QStringLiteral("¿Qué revestimiento del suelo quiere modificar?"));
    setFont(QFont(FamiliaInterfaz(), 9));
    setStyleSheet(ConColores(QStringLiteral("QDialog#frmSuelo { background: $blanco; }"
                                            "QPushButton { background: $blanco; border: 1px solid "
                                            "$azulMedio; border-radius: 4px; padding: 6px 12px; "
                                            "color: $azulOscuro; }"
                                            "QPushButton:disabled { color: $desactivadoTexto; border-color: "
                                            "$desactivadoBorde; background: $desactivadoFondo; }"
                                            "QPushButton:focus { border: 2px solid $naranja; }")));

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(16, 14, 16, 14);
    raiz->setSpacing(14);
    auto imagen = [&e](const char* nombre, const char* archivo) {
        auto* l = new QLabel;
        l->setObjectName(QLatin1String(nombre));
        l->setAccessibleName(QStringLiteral("Dibujo"));
        l->setPixmap(CargaImagen(RutaAsset(e, {"Imagenes", "Casa", archivo}), QSize(110, 80))
                         .scaled(96, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return l;
    };
    auto* arriba = new QHBoxLayout;
    arriba->setSpacing(10);
    arriba->addWidget(imagen("imgButacas", "ButacasPared.jpg"));
    arriba->addWidget(imagen("imgSuelo", "CasaSuelo.jpg"));
    lblSuelo_ = new QLabel;
    lblSuelo_->setObjectName(QStringLiteral("lblSuelo"));
    lblSuelo_->setWordWrap(true);
    lblSuelo_->setStyleSheet(ConColores(QStringLiteral("color: $azulOscuro; font-size: 10pt;")));
    arriba->addSpacing(6);
    arriba->addWidget(lblSuelo_, 1);
    raiz->addLayout(arriba, 1);
    auto* botones = new QHBoxLayout;
    cmdButacas_ = new QPushButton(QStringLiteral("Definir butacas"));
    cmdButacas_->setObjectName(QStringLiteral("cmdButacas"));
    cmdButacas_->setToolTip(QStringLiteral("Definir las butacas del recinto"));
    cmdParedes_ = new QPushButton(QStringLiteral("Definir suelo"));
    cmdParedes_->setObjectName(QStringLiteral("cmdParedes"));
    cmdParedes_->setToolTip(QStringLiteral("Definir revestimiento del suelo"));
    cmdCancelar_ = new QPushButton(QStringLiteral("Cancelar"));
    cmdCancelar_->setObjectName(QStringLiteral("Command1"));
    for (QPushButton* b : {cmdButacas_, cmdParedes_, cmdCancelar_}) {
        b->setAccessibleName(b->text());
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    raiz->addLayout(botones);

    if (e.Recinto.HayButacas) {
        lblSuelo_->setText(
            QStringLiteral("Ya ha definido las butacas de su recinto. Si lo desea puede modificarlas "
                           "o añadir el revestimiento del suelo que queda."));
        cmdParedes_->setEnabled(true);
        cmdParedes_->setFocus();
    } else {
        lblSuelo_->setText(QStringLiteral("Puesto que ha seleccionado un tipo de recinto con butacas, deberá "
                                          "primero definir las butacas que tendrá su proyecto."));
        cmdParedes_->setEnabled(false);
        cmdButacas_->setFocus();
    }
    lblSuelo_->setAccessibleName(lblSuelo_->text());

    connect(cmdButacas_, &QPushButton::clicked, this, [this] {
        eleccion_ = EleccionSuelo::Butacas;
        accept();
    });
    connect(cmdParedes_, &QPushButton::clicked, this, [this] {
        eleccion_ = EleccionSuelo::Suelo;
        accept();
    });
    connect(cmdCancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace kai
