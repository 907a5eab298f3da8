#include "frmNoCumple.h"

#include "screens/common/Paleta.h"

#include "screens/common/Utilidades.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace kai {
namespace {

// The help picture: a question mark in a blue disc.
QPixmap ImagenAyuda() {
    QPixmap p(40, 40);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(kAzulMedio);
    g.drawEllipse(QRectF(2, 2, 36, 36));
    QFont f(FamiliaInterfaz());
    f.setPixelSize(24);
    f.setBold(true);
    g.setFont(f);
    g.setPen(kBlanco);
    g.drawText(QRectF(2, 2, 36, 36), Qt::AlignCenter, QStringLiteral("?"));
    return p;
}

// The warning sign beside the explanation.
QPixmap ImagenAviso() {
    QPixmap p(64, 58);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPolygonF triangulo;
    triangulo << QPointF(32, 3) << QPointF(61, 55) << QPointF(3, 55);
    g.setPen(QPen(kRojoBorde, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(kRojo);
    g.drawPolygon(triangulo);
    QFont f(FamiliaInterfaz());
    f.setPixelSize(32);
    f.setBold(true);
    g.setFont(f);
    g.setPen(kBlanco);
    g.drawText(QRectF(3, 14, 58, 40), Qt::AlignCenter, QStringLiteral("!"));
    return p;
}

} // namespace

frmNoCumple::frmNoCumple(Marco& marco, QWidget* propietario)
    : QDialog(propietario,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      marco_(marco) {
    setObjectName(QStringLiteral("frmNoCumple"));
    setWindowTitle(QStringLiteral("No resulta posible acondicionar acústicamente el recinto."));
    setAccessibleName(windowTitle());
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(560, 380);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kBlanco);
    setPalette(paleta);
    QFont fuente(FamiliaInterfaz());
    fuente.setPixelSize(12);
    setFont(fuente);

    auto etiqueta = [this](const QString& nombre, const QString& texto, QRect r) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(nombre);
        l->setAccessibleName(texto.isEmpty() ? nombre : texto);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setGeometry(r);
        return l;
    };
    auto* banda = etiqueta(QStringLiteral("imgBanda"), QString(), QRect(0, 0, 560, 8));
    banda->setStyleSheet(ConColores(QStringLiteral("background:$rojo;")));
    auto* aviso = etiqueta(QStringLiteral("imgAviso"), QString(), QRect(20, 26, 64, 58));
    aviso->setPixmap(ImagenAviso());
    auto* lblMotivo = etiqueta(
        QStringLiteral("Label4"),
        QStringLiteral("Veltor® KAI HR no ha podido encontrar en sus bases de datos de materiales un "
                       "revestimiento que cumpla las exigencias recogidas en el DB-HR dado que la "
                       "superficie útil disponible para acondicionar acústicamente el recinto es "
                       "insuficiente."),
        QRect(100, 22, 440, 86));
    lblMotivo->setStyleSheet(ConColores(QStringLiteral("color:$azulOscuro; font-weight:bold;")));
    auto* panel = etiqueta(QStringLiteral("imgPanel"), QString(), QRect(20, 118, 520, 128));
    panel->setStyleSheet(ConColores(QStringLiteral("background:$panel; border-radius:6px;")));
    auto* lblQueHacer =
        etiqueta(QStringLiteral("Label5"), QStringLiteral("¿Qué se puede hacer?"), QRect(36, 128, 490, 22));
    lblQueHacer->setStyleSheet(
        ConColores(QStringLiteral("color:$naranja; font-weight:bold; font-size:14px;")));
    auto* lblConsejo =
        etiqueta(QStringLiteral("Label6"),
                 QStringLiteral("Para resolver esta situación deberá replantear los revestimientos del "
                                "recinto. Si tras el replanteo no fuera posible acondicionar acústicamente "
                                "el recinto deberá realizar un estudio detallado del mismo."),
                 QRect(36, 154, 490, 84));
    lblConsejo->setStyleSheet(ConColores(QStringLiteral("color:$textoSecundario;")));

    auto boton = [this](const QString& nombre, const QString& texto, const QString& ayuda, QRect r) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        b->setAccessibleName(texto);
        b->setToolTip(ayuda);
        b->setGeometry(r);
        b->setAutoDefault(false);
        return b;
    };
    auto* cmdCumplimiento =
        boton(QStringLiteral("cmdCumplimiento"), QStringLiteral("Replantear recinto"),
              QStringLiteral(" Pulse aquí para modificar el proyecto"), QRect(60, 264, 200, 36));
    auto* cmdReiniciar = boton(QStringLiteral("Command1"), QStringLiteral("Reiniciar programa"),
                               QStringLiteral(" Pulse aquí para empezar de nuevo"), QRect(300, 264, 200, 36));
    connect(cmdCumplimiento, &QPushButton::clicked, this, &frmNoCumple::Replantear);
    connect(cmdReiniciar, &QPushButton::clicked, this, &frmNoCumple::Reiniciar);

    auto* imgAyuda = etiqueta(QStringLiteral("Image10"), QString(), QRect(20, 322, 40, 40));
    imgAyuda->setPixmap(ImagenAyuda());
    imgAyuda->setAccessibleName(QStringLiteral("Ayuda"));
    auto* lblAyuda = etiqueta(QStringLiteral("Label7"), QStringLiteral("Pulse aquí para ver la ayuda."),
                              QRect(68, 322, 300, 40));
    lblAyuda->setStyleSheet(ConColores(QStringLiteral("color:$azulMedio; text-decoration:underline;")));
    for (QLabel* l : {imgAyuda, lblAyuda}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
}

bool frmNoCumple::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        if (objeto->objectName() == QLatin1String("Label7")) {
            marco_.MostrarAyuda(1);
            return true;
        }
        if (objeto->objectName() == QLatin1String("Image10")) {
            marco_.MostrarAyuda(6);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmNoCumple::Replantear() {
    marco_.DescargaEtapa(Etapa::Seleccion);
    marco_.DescargaEtapa(Etapa::Informe);
    marco_.PestanaActual(1, true);
    marco_.PestanaActual(2, false);
    marco_.PestanaActual(3, false);
    accept();
}

void frmNoCumple::Reiniciar() {
    // The room is defined again from nothing; the project keeps its identification.
    marco_.Estado().Recinto = IniciaRecinto();
    marco_.DescargaEtapa(Etapa::Seleccion);
    marco_.DescargaEtapa(Etapa::Informe);
    marco_.DescargaEtapa(Etapa::Introduccion);
    marco_.PestanaActual(1, true);
    marco_.PestanaActual(2, false);
    marco_.PestanaActual(3, false);
    // A fresh start has the tabs of a new project. Unloading the room screen disabled tab 1, which
    // would leave the user no way back to the room once past it; tab 2 would search for an empty room.
    marco_.PestanaHabilitada(1, true);
    marco_.PestanaHabilitada(2, false);
    marco_.PestanaHabilitada(3, false);
    accept();
}

void frmNoCumple::done(int resultado) {
    // Whatever closes the screen, the frame's close button included: the room screen comes back about
    // half a second later, once.
    if (!cerrado_) {
        cerrado_ = true;
        marco_.Estado().ReabrirIntroduccion = true;
        marco_.IniciaTimerMDI();
    }
    QDialog::done(resultado);
}

} // namespace kai
