#include "frmBienvenido.h"

#include "screens/common/Paleta.h"

#include "screens/common/Utilidades.h"

#include <QLabel>
#include <QPushButton>

namespace kai {

QString TextoSelloBuenasPracticas() {
    return QStringLiteral("Distintivo del Programa de Buenas Prácticas en Acústica de la Edificación");
}

namespace {

QLabel* Texto(QWidget* padre, const char* nombre, const QString& texto, QRect caja, bool negrita) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    l->setAccessibleName(texto);
    QFont f(FamiliaInterfaz());
    f.setPixelSize(negrita ? 14 : 12);
    f.setBold(negrita);
    l->setFont(f);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setStyleSheet(ConColores(negrita ? QStringLiteral("color: $azulOscuro; background: transparent;")
                                        : QStringLiteral("color: $texto; background: transparent;")));
    l->setGeometry(caja);
    return l;
}

QLabel* Imagen(QWidget* padre, const char* nombre, const QString& archivo, QRect caja) {
    auto* l = new QLabel(padre);
    l->setObjectName(QLatin1String(nombre));
    l->setPixmap(
        CargaImagen(archivo, caja.size()).scaled(caja.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    l->setGeometry(caja);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

frmBienvenido::frmBienvenido(const QString& carpetaImagenes, QWidget* propietario) : QDialog(propietario) {
    setObjectName(QStringLiteral("frmBienvenido"));
    setWindowTitle(QStringLiteral("Bienvenido a VELTOR® KAI HR"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(801, 392);
    const QString img = carpetaImagenes + QLatin1Char('/');

    // Banner along the top, illustration, small icons and the strip along the bottom.
    Imagen(this, "imgFondo", img + QStringLiteral("FondoBienvenido.png"), rect());
    QLabel* sello =
        Imagen(this, "imgSello", img + QStringLiteral("SelloBuenasPracticas.png"), QRect(12, 6, 60, 60));
    sello->setToolTip(TextoSelloBuenasPracticas());
    sello->setAccessibleName(TextoSelloBuenasPracticas());

    const QChar comilla(u'"');
    const int x = 28;
    const int ancho = 470;
    Texto(this, "Label1", QStringLiteral("Bienvenido a Veltor® KAI HR..."), QRect(x, 90, ancho, 20), true);
    Texto(this, "Label2",
          QStringLiteral(
              "Veltor® KAI HR es una herramienta informática diseñada para facilitar el cálculo del "
              "tiempo de reverberación de acuerdo con las exigencias recogidas en el Documento Básico "
              "HR del Código Técnico de la Edificación."),
          QRect(x, 114, ancho, 62), false);
    Texto(this, "Label3", QStringLiteral("¿En que puede ayudarme Veltor® KAI HR?"), QRect(x, 184, ancho, 20),
          true);
    Texto(
        this, "Label4",
        QStringLiteral("Veltor® KAI HR le guiará a través del proceso de diseño y comprobación del "
                       "cumplimiento de los valores límite del tiempo de reverberación para distintos tipos "
                       "de recintos de menos de 350 metros cúbicos de acuerdo con la normativa vigente."),
        QRect(x, 204, ancho, 66), false);
    Texto(this, "Label5", QStringLiteral("¿Preparado?"), QRect(x, 282, ancho, 20), true);
    Texto(this, "Label6",
          QStringLiteral("Entonces pulse el botón de ") + comilla + QStringLiteral("comenzar") + comilla +
              QStringLiteral(" situado a su derecha para empezar a definir su recinto."),
          QRect(x, 306, ancho, 40), false);

    Imagen(this, "imgAyuda", img + QStringLiteral("IconoAyuda.png"), QRect(536, 252, 32, 32));
    Texto(this, "Label7",
          QStringLiteral("Pulse ") + comilla + QStringLiteral("F1") + comilla +
              QStringLiteral(" en cualquier momento para ver la ayuda."),
          QRect(576, 252, 200, 36), false);

    auto* comenzar = new QPushButton(QStringLiteral("Comenzar con Veltor® KAI HR"), this);
    comenzar->setObjectName(QStringLiteral("cmdCumplimiento"));
    comenzar->setAccessibleName(comenzar->text());
    comenzar->setToolTip(QStringLiteral(" Pulse aquí para empezar"));
    comenzar->setGeometry(560, 300, 216, 40);
    comenzar->setDefault(true);
    comenzar->setCursor(Qt::PointingHandCursor);
    QFont f(FamiliaInterfaz());
    f.setPixelSize(12);
    f.setBold(true);
    comenzar->setFont(f);
    comenzar->setStyleSheet(
        ConColores(QStringLiteral("QPushButton { color: $blanco; background: $naranja; border: 1px solid "
                                  "$naranjaBorde; border-radius: 4px; }"
                                  "QPushButton:hover { background: $naranjaEncima; }"
                                  "QPushButton:pressed { background: $naranjaPulsado; }"
                                  "QPushButton:focus { border: 2px solid $azulOscuro; }")));
    connect(comenzar, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace kai
