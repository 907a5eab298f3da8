#include "Utilidades.h"

#include "screens/common/Paleta.h"

#include "model/EstadoPrograma.h"
#include "model/FormatoNumeros.h"
#include "model/Rutas.h"

#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace kai {

QString TextoG(float x) {
    return aQ(FormatoG(x));
}

QString TextoR(double x, int decimales) {
    return aQ(FormatoR(x, decimales));
}

QString RutaAsset(const EstadoPrograma& estado, std::initializer_list<std::string_view> partes) {
    return aQ(Ruta(estado.RutaPrograma, partes));
}

QPixmap CargaImagen(const QString& ruta, QSize tamano) {
    QPixmap imagen(ruta);
    if (!imagen.isNull())
        return imagen;
    if (!tamano.isValid() || tamano.isEmpty())
        tamano = QSize(160, 120);
    QPixmap marco(tamano);
    marco.fill(kMarcoImagen);
    QPainter p(&marco);
    p.setPen(kGrisMarco);
    p.drawRect(marco.rect().adjusted(0, 0, -1, -1));
    QFont fuente(FamiliaInterfaz());
    fuente.setPixelSize(11);
    p.setFont(fuente);
    p.drawText(marco.rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
               QObject::tr("Imagen no disponible") + QLatin1Char('\n') + QFileInfo(ruta).fileName());
    return marco;
}

QValidator::State ValidadorNumerico::validate(QString& texto, int& posicion) const {
    if (texto.contains(QLatin1Char('-')) || texto.contains(QChar(0x2212)))
        return Invalid;
    const auto puntos = texto.count(QLatin1Char('.'));
    const bool puntoDecimal = puntos == 1 && !texto.contains(QLatin1Char(','));
    QString limpio;
    int nuevaPosicion = posicion;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.isDigit() && c.unicode() < 128)
            limpio += c;
        else if (c == QLatin1Char(','))
            limpio += c;
        else if (c == QLatin1Char('.') && puntoDecimal)
            limpio += QLatin1Char(',');
        else if (i < posicion)
            --nuevaPosicion;
    }
    if (limpio.count(QLatin1Char(',')) > 1)
        return Invalid;
    texto = limpio;
    posicion = nuevaPosicion;
    return Acceptable;
}

namespace {

class SeleccionAlEntrar : public QObject {
public:
    explicit SeleccionAlEntrar(QLineEdit* caja) : QObject(caja), caja_(caja) {
        caja->installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != caja_)
            return false;
        if (evento->type() == QEvent::FocusIn) {
            const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
            // A click places the cursor after the focus has arrived: the selection waits for its release.
            clicPendiente_ = razon == Qt::MouseFocusReason;
            if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason && !clicPendiente_)
                caja_->selectAll();
        } else if (evento->type() == QEvent::MouseButtonRelease && clicPendiente_) {
            clicPendiente_ = false;
            if (!caja_->hasSelectedText()) // a drag selects what the user dragged over
                caja_->selectAll();
        }
        return false;
    }

private:
    QLineEdit* caja_;
    bool clicPendiente_ = false;
};

} // namespace

void HazNumerico(QLineEdit* caja) {
    caja->setValidator(new ValidadorNumerico(caja));
    new SeleccionAlEntrar(caja);
}

std::optional<float> NumeroDe(const QLineEdit* caja) {
    return LeeDecimal(deQ(caja->text()));
}

QString TituloVacio() {
    return QStringLiteral(" ");
}

QString FamiliaInterfaz() {
    static const QString familia = [] {
        const QStringList instaladas = QFontDatabase::families();
        for (const char* candidata : {"Verdana", "DejaVu Sans", "Liberation Sans", "Arial"})
            if (instaladas.contains(QLatin1String(candidata)))
                return QString::fromLatin1(candidata);
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return familia;
}

namespace {

// Keeps the canvas of a fixed-design screen centred and its full-width widgets as wide as the screen.
class Centrador : public QObject {
public:
    Centrador(QWidget* pantalla, QWidget* lienzo, std::vector<QWidget*> fuera)
        : QObject(pantalla), pantalla_(pantalla), lienzo_(lienzo), fuera_(std::move(fuera)) {
        pantalla_->installEventFilter(this);
        Coloca();
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == pantalla_ && (evento->type() == QEvent::Resize || evento->type() == QEvent::Show))
            Coloca();
        return false;
    }

private:
    void Coloca() {
        lienzo_->move(std::max(0, (pantalla_->width() - lienzo_->width()) / 2), 0);
        for (QWidget* w : fuera_)
            w->resize(std::max(pantalla_->width(), lienzo_->width()), w->height());
    }

    QWidget* pantalla_;
    QWidget* lienzo_;
    std::vector<QWidget*> fuera_;
};

} // namespace

QWidget* CentraDiseno(QWidget* pantalla, QSize diseno, std::initializer_list<QWidget*> fuera) {
    auto* lienzo = new QWidget(pantalla);
    lienzo->setObjectName(QStringLiteral("lienzoDiseno"));
    lienzo->setFixedSize(diseno);
    const std::vector<QWidget*> quedan(fuera);
    for (QWidget* w : pantalla->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == lienzo || std::find(quedan.begin(), quedan.end(), w) != quedan.end())
            continue;
        const QRect lugar = w->geometry();
        const bool oculto = w->isHidden();
        w->setParent(lienzo);
        w->setGeometry(lugar);
        w->setHidden(oculto);
    }
    // The full-width widgets stay above the canvas.
    for (QWidget* w : quedan)
        w->raise();
    new Centrador(pantalla, lienzo, quedan);
    return lienzo;
}

} // namespace kai
