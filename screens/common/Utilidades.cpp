#include "Utilidades.h"

#include "model/EstadoPrograma.h"
#include "model/FormatoNumeros.h"
#include "model/Rutas.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>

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
    marco.fill(QColor(236, 238, 242));
    QPainter p(&marco);
    p.setPen(QColor(150, 156, 168));
    p.drawRect(marco.rect().adjusted(0, 0, -1, -1));
    QFont fuente(FamiliaInterfaz());
    fuente.setPixelSize(11);
    p.setFont(fuente);
    p.drawText(marco.rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
               QObject::tr("Imagen no disponible") + QLatin1Char('\n') + QFileInfo(ruta).fileName());
    return marco;
}

QValidator::State ValidadorNumerico::validate(QString& texto, int& posicion) const {
    QString limpio;
    int nuevaPosicion = posicion;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.isDigit() && c.unicode() < 128)
            limpio += c;
        else if (c == QLatin1Char(','))
            limpio += c;
        else if (i < posicion)
            --nuevaPosicion;
    }
    texto = limpio;
    posicion = nuevaPosicion;
    return Acceptable;
}

void HazNumerico(QLineEdit* caja) {
    caja->setValidator(new ValidadorNumerico(caja));
}

std::optional<float> NumeroDe(const QLineEdit* caja) {
    return LeeDecimal(deQ(caja->text()));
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

} // namespace kai
