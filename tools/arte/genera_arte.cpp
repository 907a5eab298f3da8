// Draws the artwork of the program's frame: stage tabs, calculator and help icons, the maker's logo,
// the good-practice badge, and the pictures of the splash, welcome and about screens.
// Usage: genera_arte OUTPUT_FOLDER [DESKTOP_ICONS_FOLDER]   (run on the offscreen platform; see genera.sh)
// The second folder receives the program's icon for the desktop's icon theme: one PNG for each size of
// the hicolor theme and a scalable SVG drawn by the same code.
// One palette and one typeface for everything: dark blue #1F3A68, mid blue #2F5D9B, light blue-grey
// #E8EEF6, accent orange #E07B39, green #2E8B57; Verdana, else DejaVu Sans.

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QtMath>

#include <cstdio>

namespace {

const QColor kAzulOscuro(0x1F, 0x3A, 0x68);
const QColor kAzulMedio(0x2F, 0x5D, 0x9B);
const QColor kAzulClaro(0xE8, 0xEE, 0xF6);
const QColor kNaranja(0xE0, 0x7B, 0x39);
const QColor kVerde(0x2E, 0x8B, 0x57);
const QColor kBlanco(0xFF, 0xFF, 0xFF);

QString gCarpeta;

QString Familia() {
    const QStringList instaladas = QFontDatabase::families();
    for (const char* f : {"Verdana", "DejaVu Sans"})
        if (instaladas.contains(QLatin1String(f)))
            return QLatin1String(f);
    return QStringLiteral("Sans");
}

QFont Fuente(qreal pixeles, int peso = QFont::Normal, qreal espaciado = 0) {
    QFont f(Familia());
    f.setPixelSize(qRound(pixeles));
    f.setWeight(static_cast<QFont::Weight>(peso));
    if (espaciado != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, espaciado);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QImage Lienzo(int ancho, int alto, QColor fondo = Qt::transparent) {
    QImage img(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    img.fill(fondo);
    return img;
}

void Guarda(const QImage& img, const char* nombre) {
    const QString ruta = gCarpeta + QLatin1Char('/') + QLatin1String(nombre);
    if (!img.save(ruta))
        std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(ruta));
    else
        std::printf("%s %dx%d\n", nombre, img.width(), img.height());
}

QColor Mezcla(QColor a, QColor b, qreal t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Perforations of an acoustic ceiling board: a regular grid of small holes.
void Perforaciones(QPainter& p, QRectF zona, qreal paso, qreal radio, QColor color) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (qreal y = zona.top() + paso / 2; y < zona.bottom(); y += paso)
        for (qreal x = zona.left() + paso / 2; x < zona.right(); x += paso)
            p.drawEllipse(QPointF(x, y), radio, radio);
    p.restore();
}

// Sound waves: concentric arcs around a point, fading outwards.
void Ondas(QPainter& p, QPointF centro, qreal radio0, qreal paso, int n, qreal desde, qreal barrido,
           QColor color, qreal grosor) {
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < n; ++i) {
        QColor c = color;
        c.setAlphaF(color.alphaF() * (1.0 - 0.8 * i / n));
        p.setPen(QPen(c, grosor, Qt::SolidLine, Qt::RoundCap));
        const qreal r = radio0 + paso * i;
        p.drawArc(QRectF(centro.x() - r, centro.y() - r, 2 * r, 2 * r), qRound(desde * 16),
                  qRound(barrido * 16));
    }
    p.restore();
}

// ---------------------------------------------------------------------------------------------------
// Stage tabs, 232 × 37: a tab with rounded upper corners standing on the strip's dark blue rule.

QPainterPath FormaPestana(QRectF r) {
    const qreal radio = 9;
    const qreal inclinacion = 10;
    QPainterPath forma;
    forma.moveTo(r.left(), r.bottom());
    forma.lineTo(r.left() + inclinacion - 3, r.top() + radio);
    forma.quadTo(r.left() + inclinacion, r.top(), r.left() + inclinacion + radio, r.top());
    forma.lineTo(r.right() - inclinacion - radio, r.top());
    forma.quadTo(r.right() - inclinacion, r.top(), r.right() - inclinacion + 3, r.top() + radio);
    forma.lineTo(r.right(), r.bottom());
    forma.closeSubpath();
    return forma;
}

void Pestana(int n, const QString& etiqueta, bool actual) {
    QImage img = Lienzo(232, 37);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF caja(1, 3, 230, 35);
    const QPainterPath forma = FormaPestana(caja);

    QLinearGradient relleno(0, caja.top(), 0, caja.bottom());
    QColor borde;
    QColor letra;
    if (actual) {
        relleno.setColorAt(0.0, Mezcla(kAzulMedio, kAzulOscuro, 0.25));
        relleno.setColorAt(1.0, kAzulOscuro);
        borde = Mezcla(kAzulOscuro, Qt::black, 0.2);
        letra = kBlanco;
    } else {
        relleno.setColorAt(0.0, QColor(0xF4, 0xF7, 0xFB));
        relleno.setColorAt(1.0, QColor(0xD6, 0xE0, 0xEE));
        borde = QColor(0xA9, 0xBA, 0xD3);
        letra = Mezcla(kAzulOscuro, kBlanco, 0.28);
    }
    p.setPen(QPen(borde, 1));
    p.setBrush(relleno);
    p.drawPath(forma);
    if (actual) {
        // A thin highlight along the top edge.
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.drawLine(QPointF(caja.left() + 20, caja.top() + 1.5), QPointF(caja.right() - 20, caja.top() + 1.5));
    }

    p.setPen(letra);
    QFont f = Fuente(12.5, QFont::Bold);
    p.setFont(f);
    const QRectF texto(20, 7, 232 - 40, 28);
    QString t = QString::number(n) + QStringLiteral("º ") + etiqueta;
    // Shrink until the label fits inside the tab.
    while (QFontMetricsF(f).horizontalAdvance(t) > texto.width() && f.pixelSize() > 9) {
        f.setPixelSize(f.pixelSize() - 1);
        p.setFont(f);
    }
    p.drawText(texto, Qt::AlignCenter, t);
    p.end();
    Guarda(img, qPrintable(QStringLiteral("Pestana%1%2.png").arg(n).arg(actual ? "normal" : "transparente")));
}

// ---------------------------------------------------------------------------------------------------
// Small icons.

void IconoCalculadora() {
    QImage img = Lienzo(19, 19);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Mezcla(kAzulOscuro, Qt::black, 0.3), 1));
    p.setBrush(kAzulOscuro);
    p.drawRoundedRect(QRectF(2.5, 0.5, 14, 18), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0xF0, 0xE2));
    p.drawRect(QRectF(4, 2, 11, 4));
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int fila = 0; fila < 3; ++fila)
        for (int col = 0; col < 3; ++col) {
            const bool igual = fila == 2 && col == 2;
            p.setBrush(igual ? kNaranja : kBlanco);
            p.drawRect(4 + col * 4, 8 + fila * 3, 3, 2);
        }
    p.end();
    Guarda(img, "Calculadora.png");
}

void IconoAyuda() {
    QImage img = Lienzo(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(12, 10), 20);
    g.setColorAt(0, Mezcla(kAzulMedio, kBlanco, 0.25));
    g.setColorAt(1, kAzulMedio);
    p.setPen(QPen(kAzulOscuro, 1.2));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    p.setPen(kBlanco);
    p.setFont(Fuente(20, QFont::Bold));
    p.drawText(QRectF(0, 0, 32, 31), Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    Guarda(img, "IconoAyuda.png");
}

// ---------------------------------------------------------------------------------------------------
// The maker's mark: a ceiling board with its perforations and sound waves meeting it.

void Marca(QPainter& p, QRectF r, bool sobreOscuro) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal radio = r.width() * 0.16;
    QLinearGradient fondo(r.topLeft(), r.bottomRight());
    fondo.setColorAt(0, sobreOscuro ? kBlanco : kAzulMedio);
    fondo.setColorAt(1, sobreOscuro ? kAzulClaro : kAzulOscuro);
    p.setPen(Qt::NoPen);
    p.setBrush(fondo);
    p.drawRoundedRect(r, radio, radio);
    // Board perforations in the upper part.
    const QColor agujero = sobreOscuro ? Mezcla(kAzulOscuro, kBlanco, 0.15) : QColor(255, 255, 255, 200);
    const QRectF tablero(r.left() + r.width() * 0.14, r.top() + r.height() * 0.14, r.width() * 0.72,
                         r.height() * 0.30);
    Perforaciones(p, tablero, r.width() * 0.09, r.width() * 0.022, agujero);
    // Below it, sound dying away: a wave whose swing shrinks as it runs.
    p.setBrush(Qt::NoBrush);
    const qreal grosor = qMax(1.6, r.width() * 0.045);
    for (int onda = 0; onda < 2; ++onda) {
        QPainterPath trazo;
        const qreal x0 = r.left() + r.width() * 0.14;
        const qreal x1 = r.right() - r.width() * 0.14;
        const qreal yc = r.top() + r.height() * (onda == 0 ? 0.64 : 0.82);
        const qreal amplitud = r.height() * (onda == 0 ? 0.13 : 0.07);
        for (int i = 0; i <= 60; ++i) {
            const qreal t = i / 60.0;
            const qreal y = yc - amplitud * qExp(-2.6 * t) * qSin(t * 4 * M_PI);
            const QPointF q(x0 + t * (x1 - x0), y);
            if (i == 0)
                trazo.moveTo(q);
            else
                trazo.lineTo(q);
        }
        QColor c = kNaranja;
        c.setAlphaF(onda == 0 ? 1.0 : 0.55);
        p.setPen(QPen(c, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(trazo);
    }
    p.restore();
}

// "VELTOR® KAI" wordmark; returns its width.
qreal PalabraMarca(QPainter& p, QPointF base, qreal alto, QColor color, bool conKai = true) {
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont grande = Fuente(alto, QFont::Bold, alto * 0.04);
    const QFont pequena = Fuente(alto * 0.42, QFont::Bold);
    QFontMetricsF mg(grande);
    QFontMetricsF mp(pequena);
    qreal x = base.x();
    p.setPen(color);
    p.setFont(grande);
    p.drawText(QPointF(x, base.y()), QStringLiteral("VELTOR"));
    x += mg.horizontalAdvance(QStringLiteral("VELTOR")) + 1;
    p.setFont(pequena);
    p.drawText(QPointF(x, base.y() - mg.capHeight() + mp.capHeight()), QStringLiteral("®"));
    x += mp.horizontalAdvance(QStringLiteral("®")) + alto * 0.25;
    if (conKai) {
        p.setFont(grande);
        p.setPen(kNaranja);
        p.drawText(QPointF(x, base.y()), QStringLiteral("KAI"));
        x += mg.horizontalAdvance(QStringLiteral("KAI"));
    }
    p.restore();
    return x - base.x();
}

void Logos() {
    // Splash logo, 132 × 132: the mark with the maker's name under it, on the dark splash.
    {
        QImage img = Lienzo(132, 132);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        Marca(p, QRectF(16, 4, 100, 100), true);
        p.setPen(kBlanco);
        p.setFont(Fuente(15, QFont::Bold, 1.5));
        p.drawText(QRectF(0, 106, 132, 24), Qt::AlignCenter, QStringLiteral("VELTOR®"));
        p.end();
        Guarda(img, "LogoVeltor.png");
    }
    // Window icon, 64 × 64, and the same at 256 × 256 for the desktop's menus and task bar.
    {
        QImage img = Lienzo(64, 64);
        QPainter p(&img);
        Marca(p, QRectF(2, 2, 60, 60), false);
        p.end();
        Guarda(img, "Icono.png");
    }
    {
        QImage img = Lienzo(256, 256);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        Marca(p, QRectF(8, 8, 240, 240), false);
        p.end();
        Guarda(img, "Icono256.png");
    }
    // The maker's logo "VELTOR® KAI", 260 × 72, on white.
    {
        QImage img = Lienzo(300, 72);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        Marca(p, QRectF(4, 6, 60, 60), false);
        PalabraMarca(p, QPointF(76, 48), 30, kAzulOscuro);
        p.end();
        Guarda(img, "LogoVeltorKai.png");
    }
}

// ---------------------------------------------------------------------------------------------------
// Good-practice badge, 120 × 120: a green rosette with the programme's name around a tick.

void TextoCurvo(QPainter& p, QPointF centro, qreal radio, const QString& texto, qreal anguloCentral,
                bool arriba) {
    const QFontMetricsF m(p.font());
    const qreal total = m.horizontalAdvance(texto);
    const qreal arco = total / radio; // radians
    qreal angulo = qDegreesToRadians(anguloCentral) + (arriba ? arco / 2 : -arco / 2);
    for (const QChar c : texto) {
        const qreal w = m.horizontalAdvance(c);
        const qreal paso = w / radio;
        const qreal medio = arriba ? angulo - paso / 2 : angulo + paso / 2;
        const QPointF pos(centro.x() + radio * qCos(medio), centro.y() - radio * qSin(medio));
        p.save();
        p.translate(pos);
        p.rotate(arriba ? 90 - qRadiansToDegrees(medio) : -90 - qRadiansToDegrees(medio));
        p.drawText(QPointF(-w / 2, arriba ? m.capHeight() / 2 : m.capHeight() / 2), QString(c));
        p.restore();
        angulo += arriba ? -paso : paso;
    }
}

void Sello() {
    const int lado = 120;
    QImage img = Lienzo(lado, lado);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF c(lado / 2.0, lado / 2.0);
    // Rosette edge.
    QPainterPath roseta;
    const int puntas = 28;
    for (int i = 0; i <= puntas * 2; ++i) {
        const qreal a = M_PI * i / puntas;
        const qreal r = (i % 2 == 0) ? 59 : 54.5;
        const QPointF q(c.x() + r * qCos(a), c.y() + r * qSin(a));
        if (i == 0)
            roseta.moveTo(q);
        else
            roseta.lineTo(q);
    }
    QRadialGradient verde(c, 60);
    verde.setColorAt(0.0, Mezcla(kVerde, kBlanco, 0.15));
    verde.setColorAt(1.0, Mezcla(kVerde, Qt::black, 0.15));
    p.setPen(Qt::NoPen);
    p.setBrush(verde);
    p.drawPath(roseta);
    // White ring for the text, green centre.
    p.setBrush(kBlanco);
    p.drawEllipse(c, 49, 49);
    p.setBrush(kVerde);
    p.drawEllipse(c, 34, 34);
    p.setPen(QPen(kBlanco, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 31, 31);

    p.setPen(Mezcla(kVerde, Qt::black, 0.2));
    p.setFont(Fuente(8.5, QFont::Bold, 0.3));
    TextoCurvo(p, c, 38.5, QStringLiteral("BUENAS PRÁCTICAS"), 90, true);
    p.setFont(Fuente(8.5, QFont::Bold, 0.6));
    TextoCurvo(p, c, 43.5, QStringLiteral("ACÚSTICA"), 270, false);
    // Two stars between the words.
    p.setPen(Qt::NoPen);
    p.setBrush(kNaranja);
    for (int lado2 : {-1, 1}) {
        const QPointF e(c.x() + lado2 * 41.5, c.y() + 4);
        p.drawEllipse(e, 2.3, 2.3);
    }
    // Tick in the centre.
    QPainterPath tick;
    tick.moveTo(c.x() - 15, c.y() + 1);
    tick.lineTo(c.x() - 5, c.y() + 11);
    tick.lineTo(c.x() + 16, c.y() - 12);
    p.setPen(QPen(kBlanco, 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    p.end();
    Guarda(img, "SelloBuenasPracticas.png");
}

// ---------------------------------------------------------------------------------------------------
// A room seen from its back wall: perforated ceiling boards, windows, desks, sound waves.

void Recinto(QPainter& p, QRectF r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(r);
    const qreal w = r.width();
    const qreal h = r.height();
    auto P = [&](qreal fx, qreal fy) { return QPointF(r.left() + fx * w, r.top() + fy * h); };
    // Back wall.
    const QRectF fondo(P(0.26, 0.30), P(0.74, 0.70));
    // Ceiling.
    QPolygonF techo{P(0, 0), P(1, 0), fondo.topRight(), fondo.topLeft()};
    QLinearGradient gt(P(0, 0), P(0, 0.30));
    gt.setColorAt(0, QColor(0xDD, 0xE5, 0xF0));
    gt.setColorAt(1, QColor(0xF5, 0xF8, 0xFC));
    p.setPen(Qt::NoPen);
    p.setBrush(gt);
    p.drawPolygon(techo);
    // Ceiling boards: lines converging towards the back wall, with perforations.
    p.setPen(QPen(QColor(0xB8, 0xC6, 0xDA), 1));
    for (int i = 1; i < 6; ++i) {
        const qreal t = i / 6.0;
        p.drawLine(P(t, 0), QPointF(fondo.left() + t * fondo.width(), fondo.top()));
    }
    for (qreal fy : {0.06, 0.13, 0.21}) {
        const qreal fx0 = 0.26 * fy / 0.30;
        p.drawLine(P(fx0, fy), P(1 - fx0, fy));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8C, 0xA0, 0xBE));
    for (qreal fy = 0.025; fy < 0.29; fy += 0.03) {
        const qreal fx0 = 0.26 * fy / 0.30 + 0.01;
        const qreal escala = 0.6 + 0.4 * (1 - fy / 0.30);
        for (qreal fx = fx0; fx < 1 - fx0; fx += 0.022 * escala)
            p.drawEllipse(P(fx, fy), 0.7 * escala, 0.7 * escala);
    }
    // Side walls.
    p.setBrush(QColor(0xEE, 0xF2, 0xF8));
    p.drawPolygon(QPolygonF{P(0, 0), fondo.topLeft(), fondo.bottomLeft(), P(0, 1)});
    p.setBrush(QColor(0xE4, 0xEA, 0xF3));
    p.drawPolygon(QPolygonF{P(1, 0), fondo.topRight(), fondo.bottomRight(), P(1, 1)});
    // Windows on the left wall.
    for (int i = 0; i < 2; ++i) {
        const qreal x0 = 0.04 + i * 0.11;
        const qreal x1 = x0 + 0.08;
        auto arriba = [&](qreal fx) { return 0.15 + (0.36 - 0.15) * fx / 0.26; };
        auto abajo = [&](qreal fx) { return 0.62 - (0.62 - 0.58) * fx / 0.26; };
        QPolygonF ventana{P(x0, arriba(x0)), P(x1, arriba(x1)), P(x1, abajo(x1)), P(x0, abajo(x0))};
        QLinearGradient cielo(P(0, 0.2), P(0, 0.6));
        cielo.setColorAt(0, QColor(0xBF, 0xDB, 0xF5));
        cielo.setColorAt(1, QColor(0xE6, 0xF2, 0xFC));
        p.setBrush(cielo);
        p.setPen(QPen(kAzulMedio, 1.2));
        p.drawPolygon(ventana);
    }
    p.setPen(Qt::NoPen);
    // Back wall with a board.
    p.setBrush(QColor(0xF8, 0xFA, 0xFD));
    p.drawRect(fondo);
    p.setBrush(QColor(0x3C, 0x6E, 0x5A));
    p.drawRect(QRectF(P(0.36, 0.38), P(0.64, 0.55)));
    p.setPen(QPen(QColor(0x9B, 0x7B, 0x55), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(P(0.36, 0.38), P(0.64, 0.55)));
    // Floor.
    p.setPen(Qt::NoPen);
    QLinearGradient gs(P(0, 0.7), P(0, 1));
    gs.setColorAt(0, QColor(0xD9, 0xC4, 0xA3));
    gs.setColorAt(1, QColor(0xC4, 0xA6, 0x7C));
    p.setBrush(gs);
    p.drawPolygon(QPolygonF{fondo.bottomLeft(), fondo.bottomRight(), P(1, 1), P(0, 1)});
    // Rows of desks.
    for (int fila = 0; fila < 3; ++fila) {
        const qreal fy = 0.74 + fila * 0.085;
        const qreal margen = 0.26 - (fy - 0.70) * 0.8;
        const qreal alto = 0.035 + fila * 0.01;
        for (int i = 0; i < 3; ++i) {
            const qreal ancho = (1 - 2 * margen) / 3;
            const qreal x0 = margen + i * ancho + ancho * 0.12;
            const qreal x1 = margen + (i + 1) * ancho - ancho * 0.12;
            p.setBrush(QColor(0x8E, 0x6A, 0x45));
            p.drawRect(QRectF(P(x0, fy), P(x1, fy + alto)));
            p.setBrush(QColor(0xB0, 0x8A, 0x60));
            p.drawRect(QRectF(P(x0, fy - 0.012), P(x1, fy)));
        }
    }
    // Sound waves rising to the ceiling.
    Ondas(p, P(0.5, 0.62), w * 0.05, w * 0.045, 4, 50, 80, kNaranja, qMax(1.2, w * 0.008));
    p.restore();
}

// A close view of a perforated board with sound waves going into it.
void Placa(QPainter& p, QRectF r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(r);
    QLinearGradient fondo(r.topLeft(), r.bottomRight());
    fondo.setColorAt(0, QColor(0xF7, 0xF9, 0xFC));
    fondo.setColorAt(1, QColor(0xDC, 0xE4, 0xEF));
    p.fillRect(r, fondo);
    // The board in perspective.
    const QPolygonF placa{QPointF(r.left() - 10, r.top() + r.height() * 0.08),
                          QPointF(r.right() + 10, r.top() - 4),
                          QPointF(r.right() + 10, r.top() + r.height() * 0.48),
                          QPointF(r.left() - 10, r.top() + r.height() * 0.56)};
    QLinearGradient gp(r.topLeft(), QPointF(r.right(), r.top() + r.height() * 0.5));
    gp.setColorAt(0, kBlanco);
    gp.setColorAt(1, QColor(0xE6, 0xEC, 0xF4));
    p.setBrush(gp);
    p.setPen(QPen(QColor(0xA9, 0xBA, 0xD3), 1));
    p.drawPolygon(placa);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x44, 0x58, 0x78));
    for (int fila = 0; fila < 7; ++fila)
        for (int col = 0; col < 22; ++col) {
            const qreal fx = (col + 0.5) / 22;
            const qreal arriba = r.top() + r.height() * (0.08 - 0.1 * fx) + 6;
            const qreal abajo = r.top() + r.height() * (0.56 - 0.08 * fx) - 6;
            const qreal fy = (fila + 0.5) / 7;
            const QPointF c(r.left() + fx * r.width(), arriba + fy * (abajo - arriba));
            p.drawEllipse(c, 2.2, 1.6);
        }
    // Board edge.
    p.setBrush(QColor(0xC5, 0xD1, 0xE2));
    p.drawPolygon(QPolygonF{placa[3], placa[2], placa[2] + QPointF(0, 6), placa[3] + QPointF(0, 6)});
    // Waves coming up and fading as the board absorbs them.
    Ondas(p, QPointF(r.center().x(), r.bottom() + 14), 34, 14, 5, 40, 100, kNaranja, 2.2);
    p.restore();
}

// ---------------------------------------------------------------------------------------------------
// Splash picture, 513 × 258 (the texts are labels laid over it).

void Presentacion() {
    QImage img = Lienzo(513, 258, kAzulOscuro);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fondo(0, 0, 513, 258);
    fondo.setColorAt(0, Mezcla(kAzulMedio, kAzulOscuro, 0.35));
    fondo.setColorAt(1, Mezcla(kAzulOscuro, Qt::black, 0.35));
    p.fillRect(img.rect(), fondo);
    // A ceiling board fading in from the right.
    for (int i = 0; i < 14; ++i) {
        QColor c(255, 255, 255, 10 + i * 3);
        Perforaciones(p, QRectF(513 - 14 * 16 + i * 16, 0, 16, 258), 16, 1.8, c);
    }
    // Sound waves from the lower right corner.
    Ondas(p, QPointF(513, 258), 60, 26, 6, 90, 90, QColor(0xE0, 0x7B, 0x39, 150), 2);
    // Accent rule under the product name and a band along the bottom.
    p.fillRect(QRectF(192, 108, 290, 3), kNaranja);
    p.fillRect(QRectF(0, 238, 513, 20), QColor(0, 0, 0, 60));
    p.fillRect(QRectF(0, 238, 513, 1), QColor(255, 255, 255, 40));
    p.setPen(QColor(255, 255, 255, 150));
    p.setFont(Fuente(10.5));
    p.drawText(QRectF(22, 238, 360, 20), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Tiempo de reverberación · CTE DB-HR"));
    // A thin frame.
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 512, 257));
    p.end();
    Guarda(img, "Presentacion.png");
}

// Strip along the bottom of the welcome and about screens.
void Franja(QPainter& p, QRectF r) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, kAzulOscuro);
    g.setColorAt(0.7, kAzulMedio);
    g.setColorAt(1, kAzulOscuro);
    p.fillRect(r, g);
    p.fillRect(QRectF(r.right() - r.width() * 0.22, r.top(), r.width() * 0.12, r.height()), kNaranja);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 2), QColor(255, 255, 255, 70));
}

// ---------------------------------------------------------------------------------------------------
// Welcome picture, 801 × 392: banner along the top, illustration, small icons, strip along the bottom.

void Bienvenido() {
    QImage img = Lienzo(801, 392, kBlanco);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Banner.
    QLinearGradient banda(0, 0, 801, 0);
    banda.setColorAt(0, kAzulOscuro);
    banda.setColorAt(1, kAzulMedio);
    p.fillRect(QRectF(0, 0, 801, 72), banda);
    Perforaciones(p, QRectF(560, 0, 241, 72), 12, 1.4, QColor(255, 255, 255, 35));
    p.fillRect(QRectF(0, 72, 801, 3), kNaranja);
    p.setPen(kBlanco);
    p.setFont(Fuente(22, QFont::Bold, 0.5));
    p.drawText(QRectF(86, 8, 460, 34), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VELTOR® KAI HR"));
    p.setPen(QColor(0xC9, 0xD6, 0xEA));
    p.setFont(Fuente(12.5));
    p.drawText(QRectF(87, 40, 460, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Cálculo y justificación del tiempo de reverberación"));
    // The maker's mark at the right of the banner.
    Marca(p, QRectF(733, 10, 52, 52), true);

    // Illustration in a framed panel on the right.
    const QRectF marco(520, 90, 264, 146);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 25));
    p.drawRoundedRect(marco.translated(2, 3), 6, 6);
    QPainterPath clip;
    clip.addRoundedRect(marco, 6, 6);
    p.save();
    p.setClipPath(clip);
    Recinto(p, marco);
    p.restore();
    p.setPen(QPen(QColor(0xA9, 0xBA, 0xD3), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(marco, 6, 6);

    // Small icons before the three headings (y of Label1, Label3, Label5).
    for (int y : {90, 180, 282}) {
        p.setPen(Qt::NoPen);
        p.setBrush(kNaranja);
        p.drawEllipse(QRectF(10, y + 2, 12, 12));
        p.setPen(QPen(kBlanco, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, y + 8), QPointF(18, y + 8));
        p.drawLine(QPointF(16.5, y + 5.5), QPointF(18.5, y + 8));
        p.drawLine(QPointF(16.5, y + 10.5), QPointF(18.5, y + 8));
    }
    // A light panel behind the help hint and the button.
    p.setPen(Qt::NoPen);
    p.setBrush(kAzulClaro);
    p.drawRoundedRect(QRectF(520, 244, 264, 110), 6, 6);

    Franja(p, QRectF(0, 376, 801, 16));
    p.end();
    Guarda(img, "FondoBienvenido.png");
}

// ---------------------------------------------------------------------------------------------------
// About screen pictures: logo panel, credits panel, two illustrations, strip along the bottom.

void AcercaDe() {
    {
        QImage img = Lienzo(300, 110, kAzulOscuro);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 300, 110);
        g.setColorAt(0, kAzulMedio);
        g.setColorAt(1, kAzulOscuro);
        p.fillRect(img.rect(), g);
        Perforaciones(p, QRectF(0, 0, 300, 110), 14, 1.3, QColor(255, 255, 255, 22));
        Marca(p, QRectF(20, 25, 60, 60), true);
        PalabraMarca(p, QPointF(94, 66), 28, kBlanco);
        p.fillRect(QRectF(0, 107, 300, 3), kNaranja);
        p.end();
        Guarda(img, "AcercaDeLogo.png");
    }
    {
        QImage img = Lienzo(300, 216, kAzulClaro);
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::Antialiasing);
        qreal y = 26;
        auto linea = [&](const QString& texto, qreal pixeles, int peso, QColor color, qreal salto) {
            p.setPen(color);
            p.setFont(Fuente(pixeles, peso));
            p.drawText(QRectF(20, y - pixeles, 266, pixeles * 1.6), Qt::AlignLeft | Qt::TextWordWrap, texto);
            y += salto;
        };
        const QColor gris(0x4A, 0x55, 0x66);
        linea(QStringLiteral("Créditos"), 13, QFont::Bold, kAzulOscuro, 26);
        linea(QStringLiteral("Cálculo acústico"), 11, QFont::Bold, kAzulMedio, 16);
        linea(QStringLiteral("Departamento Técnico Veltor"), 11, QFont::Normal, gris, 26);
        linea(QStringLiteral("Normativa"), 11, QFont::Bold, kAzulMedio, 16);
        linea(QStringLiteral("CTE, Documento Básico HR"), 11, QFont::Normal, gris, 16);
        linea(QStringLiteral("Protección frente al ruido"), 11, QFont::Normal, gris, 26);
        linea(QStringLiteral("Producto"), 11, QFont::Bold, kAzulMedio, 16);
        linea(QStringLiteral("Techos acústicos perforados VELTOR® KAI"), 11, QFont::Normal, gris, 30);
        linea(QStringLiteral("© 2026 Veltor. Todos los derechos reservados."), 9.5, QFont::Normal, gris, 0);
        p.fillRect(QRectF(299, 0, 1, 216), QColor(0xC9, 0xD3, 0xE3));
        p.end();
        Guarda(img, "AcercaDeCreditos.png");
    }
    {
        QImage img = Lienzo(232, 150, kBlanco);
        QPainter p(&img);
        Recinto(p, QRectF(0, 0, 232, 150));
        p.setPen(QPen(QColor(0xA9, 0xBA, 0xD3), 1));
        p.drawRect(QRectF(0.5, 0.5, 231, 149));
        p.end();
        Guarda(img, "AcercaDeFoto1.png");
    }
    {
        QImage img = Lienzo(232, 150, kBlanco);
        QPainter p(&img);
        Placa(p, QRectF(0, 0, 232, 150));
        p.setPen(QPen(QColor(0xA9, 0xBA, 0xD3), 1));
        p.drawRect(QRectF(0.5, 0.5, 231, 149));
        p.end();
        Guarda(img, "AcercaDeFoto2.png");
    }
    {
        QImage img = Lienzo(817, 16);
        QPainter p(&img);
        Franja(p, QRectF(0, 0, 817, 16));
        p.end();
        Guarda(img, "Franja.png");
    }
}

} // namespace

// The program's icon for the desktop: the mark with a margin of 1/32 of its side, at each size of the
// hicolor icon theme, and as SVG.
void IconosEscritorio(const QString& carpeta) {
    QDir().mkpath(carpeta);
    const auto marca = [](QPainter& p, qreal lado) {
        p.setRenderHint(QPainter::Antialiasing);
        const qreal margen = lado / 32;
        Marca(p, QRectF(margen, margen, lado - 2 * margen, lado - 2 * margen), false);
    };
    for (const int lado : {16, 24, 32, 48, 64, 128, 256}) {
        QImage img = Lienzo(lado, lado);
        QPainter p(&img);
        marca(p, lado);
        p.end();
        const QString ruta = carpeta + QStringLiteral("/%1x%1.png").arg(lado);
        if (!img.save(ruta))
            std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(ruta));
    }
    QSvgGenerator svg;
    svg.setFileName(carpeta + QStringLiteral("/scalable.svg"));
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("VELTOR® KAI HR"));
    svg.setDescription(QStringLiteral("Icono de VELTOR® KAI HR"));
    QPainter p(&svg);
    marca(p, 256);
    p.end();
    std::printf("iconos del escritorio en %s\n", qPrintable(carpeta));
}

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: genera_arte CARPETA_DE_SALIDA\n");
        return 2;
    }
    gCarpeta = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(gCarpeta);
    Pestana(1, QStringLiteral("Introducción de datos"), true);
    Pestana(1, QStringLiteral("Introducción de datos"), false);
    Pestana(2, QStringLiteral("Selección Veltor® KAI"), true);
    Pestana(2, QStringLiteral("Selección Veltor® KAI"), false);
    Pestana(3, QStringLiteral("Informe de resultados"), true);
    Pestana(3, QStringLiteral("Informe de resultados"), false);
    IconoCalculadora();
    IconoAyuda();
    Logos();
    Sello();
    Presentacion();
    Bienvenido();
    AcercaDe();
    if (argc > 2)
        IconosEscritorio(QString::fromLocal8Bit(argv[2]));
    return 0;
}
