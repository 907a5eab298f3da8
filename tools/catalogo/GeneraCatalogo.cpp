// Draws the catalogue artwork from Datos/Catalogo.dat:
//   Catalogo/<n>/Ppeque_r5_c6<n>.jpg   configuration of the perforation (selection screen)
//   Catalogo/<n>/Ppeque_r2_c5<n>.jpg   distribution of the perforation on the board (selection screen)
//   Catalogo/<n>/Caracteristicas<n>.gif technical data sheet (selection screen viewer and report)
//   Catalogo/<n>/P<n>.jpg              catalogue page, 921 x 702
//   Catalogo/<n>/P_r1_c1.jpg ... P_r6_c3.jpg  enlarged pieces of the page
//   Catalogo/0/...                     the general catalogue: cover and overview, with its pieces
//   Imagenes/Seleccion/*.png           the selection screen's chart, slot backdrops and default pictures
//
// Usage: genera_catalogo [assets folder]   (default: the repository's assets/)
// GIF files are written through ImageMagick's `convert`, which must be on the PATH.

#include "model/FormatoNumeros.h"
#include "model/LeerArchivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <vector>

namespace {

using kai::ProductoCatalogo;

// House palette.
const QColor kAzulOscuro(0x1F, 0x3A, 0x68);
const QColor kAzulMedio(0x2F, 0x5D, 0x9B);
const QColor kAzulClaro(0xE8, 0xEE, 0xF6);
const QColor kNaranja(0xE0, 0x7B, 0x39);
const QColor kVerde(0x2E, 0x8B, 0x57);
const QColor kRojo(0xC0, 0x39, 0x2B);
const QColor kGrisTexto(0x44, 0x4B, 0x55);
const QColor kPlaca(0xF4, 0xF2, 0xEC);
const QColor kHueco(0x26, 0x28, 0x2C);
// The three variant colours, in order for variants A, B and C. Every user indexes them with `c %
// 3`, so a fourth variant would reuse the first colour; `main` keeps at most three variants per
// product.
const QColor kColoresVariante[] = {kAzulMedio, kNaranja, kVerde};

// Picks the first family from the fixed preference list that the font database reports as
// installed. The static lambda runs once and caches the answer. If none is installed the result is
// an empty string, and `Fuente` then leaves the family choice to Qt.
QString Familia() {
    static const QString familia = [] {
        const QStringList instaladas = QFontDatabase::families();
        for (const char* candidata : {"Verdana", "DejaVu Sans", "Liberation Sans", "Arial"})
            if (instaladas.contains(QLatin1String(candidata)))
                return QString::fromLatin1(candidata);
        return QString();
    }();
    return familia;
}

// Sizes are given in pixels, not points, so the drawings keep their proportions at any resolution.
// The size is rounded with `lround` and never goes below 1, so 10.5 becomes 11 and 0.3 becomes 1.
QFont Fuente(double px, bool negrita = false, bool cursiva = false) {
    QFont f(Familia());
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    f.setBold(negrita);
    f.setItalic(cursiva);
    return f;
}

// `QString::fromStdString` reads the bytes as UTF-8, so accented catalogue text comes through
// intact.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Number formatting for display is left to `kai::FormatoR`, with the given count of decimals.
QString Numero(double x, int decimales) {
    return Q(kai::FormatoR(x, decimales));
}

// Always two decimals, with a decimal comma: 0.456 becomes "0.46" and then "0,46". The absorption
// tables use this so their columns line up.
QString DosDecimales(double x) {
    QString t = QString::number(x, 'f', 2);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

// ----- perforation pattern -----------------------------------------------------------------------------

enum class Dibujo { Redonda, Cuadrada, Ranura, Aleatoria, Bloques, Registrable };

// Perforation geometry in millimetres, filled by `LeePerforacion`. The defaults describe a round Ø
// 8 hole at an 18 mm pitch.
struct Perforacion {
    Dibujo dibujo = Dibujo::Redonda;
    double hueco = 8.0;  // mm: diameter or side; slot width
    double largo = 60.0; // mm: slot length
    // For round and square holes this is the pitch in both directions. For slots it is the pitch
    // across, between neighbours in one row.
    double paso = 18.0;  // mm between centres; slot pitch across
    // Slot pitch along the slot length. `Huecos` places rows at half this step and staggers every
    // other row.
    double pasoLargo = 120.0;
    // Only filled for the random pattern. `LeePerforacion` makes sure it is never empty for that
    // pattern.
    std::vector<double> diametros; // random pattern
    // Either read from the text ("abierta 15,2") or computed from hole size and pitch when the
    // text has no figure.
    double areaAbierta = 0.0;      // %
    // The untouched perforation text, kept for captions.
    QString texto;
};

double LeeNumero(const QString& s) {
    QString t = s;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

// Reads what it can of the perforation text; what it cannot read keeps the defaults (Ø 8 mm / 18 mm).
Perforacion LeePerforacion(const std::string& detalle) {
    // The text is lowercased first, so both the keyword tests and the regular expressions ignore
    // case. This is also why the expressions look for "ø" and not "Ø".
    Perforacion p;
    p.texto = Q(detalle);
    const QString t = p.texto.toLower();
    // One number, either an integer or a comma decimal such as "12,5". Each use captures it as its
    // own group.
    const QString num = QStringLiteral("(\\d+(?:,\\d+)?)");
    // The first keyword found decides the pattern, in this order. A text naming both "cuadrada"
    // and "ranura" becomes square. A text with none of the keywords keeps the round default.
    if (t.contains(QStringLiteral("cuadrada")))
        p.dibujo = Dibujo::Cuadrada;
    else if (t.contains(QStringLiteral("ranura")))
        p.dibujo = Dibujo::Ranura;
    else if (t.contains(QStringLiteral("aleatoria")))
        p.dibujo = Dibujo::Aleatoria;
    else if (t.contains(QStringLiteral("campos")) || t.contains(QStringLiteral("bloque")))
        p.dibujo = Dibujo::Bloques;
    else if (t.contains(QStringLiteral("600 x 600")) || t.contains(QStringLiteral("registrable")))
        p.dibujo = Dibujo::Registrable;

    // Takes the figure that follows "abierta ", e.g. "área abierta 12,5 %" gives 12.5.
    QRegularExpression area(QStringLiteral("abierta ") + num);
    if (auto m = area.match(t); m.hasMatch())
        p.areaAbierta = LeeNumero(m.captured(1));

    if (p.dibujo == Dibujo::Ranura) {
        // Slot text of the form "W x L mm a P x PL". For example, "4 x 60 mm a 20 x 120" gives
        // width 4, length 60, pitch 20 and long pitch 120.
        QRegularExpression r(num + QStringLiteral(" x ") + num + QStringLiteral(" mm a ") + num +
                             QStringLiteral(" x ") + num);
        if (auto m = r.match(t); m.hasMatch()) {
            p.hueco = LeeNumero(m.captured(1));
            p.largo = LeeNumero(m.captured(2));
            p.paso = LeeNumero(m.captured(3));
            p.pasoLargo = LeeNumero(m.captured(4));
        } else {
            // Slot geometry used when the text does not follow that form.
            p.hueco = 4;
            p.largo = 60;
            p.paso = 20;
            p.pasoLargo = 120;
        }
    } else if (p.dibujo == Dibujo::Aleatoria) {
        // The list of diameters between "ø " and " mm". For "ø 8, 12 y 20 mm", the " y " becomes a
        // comma, giving "8, 12,20". That splits into 8, 12 and 20. Pieces that read as 0 or less
        // are dropped.
        QRegularExpression lista(QStringLiteral("ø ([\\d, y]+) mm"));
        if (auto m = lista.match(t); m.hasMatch()) {
            QString l = m.captured(1);
            l.replace(QStringLiteral(" y "), QStringLiteral(","));
            for (const QString& trozo : l.split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (double d = LeeNumero(trozo.trimmed()); d > 0)
                    p.diametros.push_back(d);
        }
        // Fallbacks, so that `Huecos` always has at least one diameter to draw and a positive open
        // area to aim for.
        if (p.diametros.empty())
            p.diametros = {8, 12, 20};
        if (p.areaAbierta <= 0)
            p.areaAbierta = 10;
        // `hueco` becomes the last diameter listed, not necessarily the largest. The pitch check
        // below and the title use it.
        p.hueco = p.diametros.back();
    } else {
        // Round or square text such as "ø 8 mm a 18" or "lado 12 mm a 25". Group 1 is the hole
        // size and group 2 is the pitch.
        QRegularExpression r(QStringLiteral("(?:ø|lado) ") + num + QStringLiteral(" mm a ") + num);
        if (auto m = r.match(t); m.hasMatch()) {
            p.hueco = LeeNumero(m.captured(1));
            p.paso = LeeNumero(m.captured(2));
        }
    }
    // These checks run for every pattern. They keep the hole positive and the pitch wider than the
    // hole, which the grid loops in `Huecos` need.
    if (p.hueco <= 0)
        p.hueco = 8;
    // A pitch that is missing or too small becomes 2.25 times the hole. For Ø 8 that gives 18, the
    // same as the defaults.
    if (p.paso <= p.hueco)
        p.paso = p.hueco * 2.25;
    // The open area is computed only when none was read. For square holes it is 100·h²/p², so
    // 12/25 gives 23.04 %. Every other pattern uses the circle formula 100·π·h²/(4·p²), so Ø 8 at
    // 18 gives 100·201.06/1296 ≈ 15.5 %.
    if (p.areaAbierta <= 0) {
        const double pi = 3.14159265358979;
        p.areaAbierta = p.dibujo == Dibujo::Cuadrada ? 100.0 * p.hueco * p.hueco / (p.paso * p.paso)
                                                     : 100.0 * pi * p.hueco * p.hueco / (4 * p.paso * p.paso);
    }
    return p;
}

// A short label for titles and captions. Square gives "□ 12 / 25 mm", slot gives "4 × 60 mm",
// random gives "Ø 8 - 12 - 20 mm", and any other pattern gives "Ø 8 / 18 mm".
QString NombreDibujo(const Perforacion& p) {
    switch (p.dibujo) {
    case Dibujo::Cuadrada:
        return QStringLiteral("□ %1 / %2 mm").arg(Numero(p.hueco, 1), Numero(p.paso, 1));
    case Dibujo::Ranura:
        return QStringLiteral("%1 × %2 mm").arg(Numero(p.hueco, 1), Numero(p.largo, 1));
    case Dibujo::Aleatoria: {
        QStringList l;
        for (double d : p.diametros)
            l << Numero(d, 1);
        return QStringLiteral("Ø ") + l.join(QStringLiteral(" - ")) + QStringLiteral(" mm");
    }
    default:
        return QStringLiteral("Ø %1 / %2 mm").arg(Numero(p.hueco, 1), Numero(p.paso, 1));
    }
}

// The holes of a pattern in board millimetres, over the rectangle [0, ancho] x [0, alto].
// Each hole: centre, size (diameter, side or slot width) and length (slots).
struct Hueco {
    // x and y are the centre. d is the diameter, side or slot width. l is the slot length, and it
    // equals d for every shape that is not a slot.
    double x, y, d, l;
};

// Lists the holes that fit inside `margen` on an `ancho` × `alto` board, in millimetres. `semilla`
// only affects the random pattern. Its fixed default makes the same board come out the same on
// every run.
std::vector<Hueco> Huecos(const Perforacion& p, double ancho, double alto, double margen,
                          quint32 semilla = 7) {
    std::vector<Hueco> h;
    // True when a circle of radius r lies wholly inside the border. Only the random pattern uses
    // it, because the grids build their bounds into their loop limits.
    auto dentro = [&](double x, double y, double r) {
        return x - r >= margen && y - r >= margen && x + r <= ancho - margen && y + r <= alto - margen;
    };
    switch (p.dibujo) {
    case Dibujo::Ranura:
        // Slot rows step by half the long pitch. The first centre sits at margen + largo/2, and
        // the loop stops before a slot would cross the bottom border.
        for (double y = margen + p.largo / 2; y + p.largo / 2 <= alto - margen; y += p.pasoLargo / 2) {
            // The row index is recovered from y. With margen 100, largo 60 and pasoLargo 120, y =
            // 130, 190, 250 gives rows 0, 1, 2. Odd rows are shifted by half the pitch across,
            // which gives the staggered layout.
            const int fila = static_cast<int>(std::lround((y - margen - p.largo / 2) / (p.pasoLargo / 2)));
            const double desfase = (fila % 2) ? p.paso / 2 : 0.0;
            for (double x = margen + p.hueco / 2 + desfase; x + p.hueco / 2 <= ancho - margen; x += p.paso)
                h.push_back({x, y, p.hueco, p.largo});
        }
        break;
    case Dibujo::Aleatoria: {
        // A seeded generator, so the same seed always yields the same holes.
        QRandomGenerator azar(semilla);
        const double pi = 3.14159265358979;
        // The mean area of one hole, with each listed diameter equally likely to be chosen below.
        double media = 0;
        for (double d : p.diametros)
            media += pi * d * d / 4;
        media /= static_cast<double>(p.diametros.size());
        // The target count is the inner area times the open fraction, divided by the mean hole
        // area. On a 1200 × 2400 board with a 100 mm border, 10 % and Ø 8/12/20, the mean area is
        // about 159.2 mm². That gives 1 000 000·2·0.1/159.2 ≈ 1256 holes.
        const int cuantos =
            static_cast<int>((ancho - 2 * margen) * (alto - 2 * margen) * p.areaAbierta / 100 / media);
        int intentos = 0;
        // Random placement with rejection. It gives up after 40 tries per wanted hole, so a
        // crowded board can end with fewer holes, and less open area, than the target.
        while (static_cast<int>(h.size()) < cuantos && intentos < cuantos * 40) {
            ++intentos;
            const double d = p.diametros[azar.bounded(static_cast<int>(p.diametros.size()))];
            const double x = margen + azar.generateDouble() * (ancho - 2 * margen);
            const double y = margen + azar.generateDouble() * (alto - 2 * margen);
            if (!dentro(x, y, d / 2))
                continue;
            bool libre = true;
            for (const Hueco& o : h)
                if (std::hypot(o.x - x, o.y - y) < (o.d + d) / 2 + 3) {
                    libre = false;
                    break;
                }
            if (libre)
                h.push_back({x, y, d, d});
        }
        break;
    }
    case Dibujo::Bloques: {
        // Perforated fields of about 300 mm separated by plain bands of 4 pitches.
        const double campo = p.paso * 16;
        const double banda = p.paso * 4;
        for (double y = margen + p.hueco / 2; y <= alto - margen - p.hueco / 2; y += p.paso)
            for (double x = margen + p.hueco / 2; x <= ancho - margen - p.hueco / 2; x += p.paso) {
                // The position within each repeat decides whether a hole is kept. At x − margen =
                // 300, the remainder is 300, which is at least 288, so that column falls in a
                // plain band and is skipped.
                const double fx = std::fmod(x - margen, campo + banda);
                const double fy = std::fmod(y - margen, campo + banda);
                if (fx < campo && fy < campo)
                    h.push_back({x, y, p.hueco, p.hueco});
            }
        break;
    }
    default:
        // The plain grid, used for round, square and registrable patterns. The first centre sits
        // half a pitch inside the border, and each loop stops when the next hole's edge would pass
        // the border.
        for (double y = margen + p.paso / 2; y + p.hueco / 2 <= alto - margen; y += p.paso)
            for (double x = margen + p.paso / 2; x + p.hueco / 2 <= ancho - margen; x += p.paso)
                h.push_back({x, y, p.hueco, p.hueco});
        break;
    }
    return h;
}

// Holes are drawn in board millimetres. The caller's painter transform does the scaling to pixels.
// The shape depends on the pattern: a square, a slot with fully rounded ends, or a circle for
// every other pattern.
void PintaHuecos(QPainter& g, const Perforacion& p, const std::vector<Hueco>& huecos, const QColor& color) {
    g.setPen(Qt::NoPen);
    g.setBrush(color);
    for (const Hueco& h : huecos) {
        if (p.dibujo == Dibujo::Cuadrada)
            g.drawRect(QRectF(h.x - h.d / 2, h.y - h.d / 2, h.d, h.d));
        else if (p.dibujo == Dibujo::Ranura)
            g.drawRoundedRect(QRectF(h.x - h.d / 2, h.y - h.l / 2, h.d, h.l), h.d / 2, h.d / 2);
        else
            g.drawEllipse(QPointF(h.x, h.y), h.d / 2, h.d / 2);
    }
}

// A piece of board seen straight on: `ancho` x `alto` millimetres drawn into `zona`, holes dark.
void PintaMuestra(QPainter& g, const QRectF& zona, const Perforacion& p, double anchoMm, bool conMarco = true,
                  double margenMm = 0) {
    // The save here pairs with the restore before the frame, so the clip, translation and scale do
    // not leak into the caller's painter.
    g.save();
    g.setClipRect(zona);
    // The scale in pixels per millimetre comes from the width alone, and the height in millimetres
    // follows from it. A 200 × 120 px zone showing 160 mm is 1.25 px/mm, and therefore 96 mm tall.
    const double escala = zona.width() / anchoMm;
    // A negative `margenMm` (callers pass −paso/2) puts the first grid centre on the edge. The
    // clip then shows the edge holes cut in half, as on a piece cut from a larger board.
    const double altoMm = zona.height() / escala;
    QLinearGradient luz(zona.topLeft(), zona.bottomRight());
    luz.setColorAt(0, QColor(0xFA, 0xF9, 0xF5));
    luz.setColorAt(1, QColor(0xE6, 0xE3, 0xDB));
    g.fillRect(zona, luz);
    g.translate(zona.topLeft());
    g.scale(escala, escala);
    // Each 600 mm tile gets its own hole field, inset by half a profile. Within that field there
    // is a 40 mm plain border.
    if (p.dibujo == Dibujo::Registrable) {
        // 600 mm tiles in a white grid.
        const double placa = 600, perfil = 24;
        // The loops start at 0 and run while the tile still begins inside the view, so a partly
        // visible last tile is drawn too.
        for (double y = 0; y < altoMm; y += placa)
            for (double x = 0; x < anchoMm; x += placa) {
                g.save();
                g.translate(x + perfil / 2, y + perfil / 2);
                PintaHuecos(g, p, Huecos(p, placa - perfil, placa - perfil, 40), kHueco);
                g.restore();
            }
        // The profiles are drawn after the holes so the white lines cover the tile edges. The
        // loops go one tile past the view, and the lines run 10 mm beyond it, so they reach the
        // clipped edges.
        g.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), perfil));
        for (double x = 0; x <= anchoMm + placa; x += placa)
            g.drawLine(QPointF(x, -10), QPointF(x, altoMm + 10));
        for (double y = 0; y <= altoMm + placa; y += placa)
            g.drawLine(QPointF(-10, y), QPointF(anchoMm + 10, y));
        // A thin grey line along one edge of each white profile gives it a visible edge.
        g.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 2));
        for (double x = 0; x <= anchoMm + placa; x += placa)
            g.drawLine(QPointF(x + perfil / 2, -10), QPointF(x + perfil / 2, altoMm + 10));
        for (double y = 0; y <= altoMm + placa; y += placa)
            g.drawLine(QPointF(-10, y + perfil / 2), QPointF(anchoMm + 10, y + perfil / 2));
    } else {
        PintaHuecos(g, p, Huecos(p, anchoMm, altoMm, margenMm), kHueco);
    }
    // The frame is drawn after the restore, so it is in unscaled pixels and outside the clip. The
    // half-pixel inset keeps a 1 px line sharp.
    g.restore();
    if (conMarco) {
        g.setPen(QPen(QColor(0xB0, 0xB6, 0xC0), 1));
        g.setBrush(Qt::NoBrush);
        g.drawRect(zona.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

// ----- technical drawings --------------------------------------------------------------------------------

void Cota(QPainter& g, QPointF a, QPointF b, const QString& texto, double desplazamiento, double letra) {
    // A dimension line parallel to a-b, moved by `desplazamiento` to its left.
    const QPointF d = b - a;
    // The drawing is skipped for a zero-length segment, which would otherwise divide by zero when
    // building the unit vectors.
    const double largo = std::hypot(d.x(), d.y());
    if (largo <= 0)
        return;
    // n = (−dy, dx)/length. For a segment drawn left to right this points down on screen, so a
    // positive offset there moves the line downwards.
    const QPointF n(-d.y() / largo, d.x() / largo);
    const QPointF a2 = a + n * desplazamiento, b2 = b + n * desplazamiento;
    g.setPen(QPen(kAzulMedio, std::max(0.8, letra / 12), Qt::SolidLine, Qt::FlatCap));
    // Extension lines run from each measured point to 3 px beyond the dimension line, on the same
    // side as the offset.
    g.drawLine(a, a2 + n * (desplazamiento > 0 ? 3 : -3));
    g.drawLine(b, b2 + n * (desplazamiento > 0 ? 3 : -3));
    g.drawLine(a2, b2);
    // u points from a towards b. Each arrowhead's tip sits on an end of the dimension line, and
    // its base lies 0.45·letra towards the other end.
    const QPointF u = d / largo;
    const double f = letra * 0.45;
    // The sign s flips the direction of the base, so both arrowheads point outwards to their own
    // end.
    for (auto [p, s] : {std::pair{a2, 1.0}, std::pair{b2, -1.0}}) {
        QPolygonF flecha;
        flecha << p << p + u * f * s + n * f * 0.35 << p + u * f * s - n * f * 0.35;
        g.setBrush(kAzulMedio);
        g.drawPolygon(flecha);
    }
    g.setFont(Fuente(letra, true));
    g.setPen(kAzulOscuro);
    // The text sits 0.8·letra further along the normal from the middle of the dimension line.
    const QPointF c = (a2 + b2) / 2 + n * (letra * 0.8);
    g.save();
    g.translate(c);
    // Angles beyond ±90° are turned half a turn. A segment drawn right to left (180°) is then
    // labelled at 360°, the same as 0°, so the text is never upside down.
    double angulo = std::atan2(d.y(), d.x()) * 180 / 3.14159265358979;
    if (angulo > 90 || angulo < -90)
        angulo += 180;
    g.rotate(angulo);
    g.drawText(QRectF(-120, -letra, 240, 2 * letra), Qt::AlignCenter, texto);
    g.restore();
}

// Configuration of the perforation: a few holes at a large scale with their dimensions.
void PintaConfiguracion(QPainter& g, const QRectF& zona, const Perforacion& p, bool conTitulo = true) {
    // Draws at most a 2 × 2 group of holes (three slots) at a large scale, with their pitches and
    // size. The random pattern instead shows one circle per diameter.
    g.save();
    g.fillRect(zona, Qt::white);
    g.setClipRect(zona);
    // The lettering follows the zone height but stays within 9 to 13 px. A 140 px zone gives 10.8,
    // and a 200 px zone would give 15.4, which is clamped to 13.
    const double letra = std::clamp(zona.height() / 13, 9.0, 13.0);
    const double titulo = conTitulo ? letra * 1.9 : 0;
    // Room is left on the left for the vertical pitch dimension and at the bottom for the
    // horizontal one and the open-area note.
    QRectF dibujo = zona.adjusted(letra * 2.6, titulo + letra * 0.6, -letra * 0.8, -letra * 2.6);
    // A light grid of the drawing sheet.
    g.setPen(QPen(QColor(0xE3, 0xE9, 0xF2), 1));
    for (double x = zona.left(); x < zona.right(); x += letra * 1.2)
        g.drawLine(QPointF(x, zona.top()), QPointF(x, zona.bottom()));
    for (double y = zona.top(); y < zona.bottom(); y += letra * 1.2)
        g.drawLine(QPointF(zona.left(), y), QPointF(zona.right(), y));
    if (conTitulo) {
        g.setFont(Fuente(letra * 1.05, true));
        g.setPen(kAzulOscuro);
        // Zones narrower than 300 px get the short title without the pattern label, which would
        // not fit.
        g.drawText(zona.adjusted(letra * 0.6, letra * 0.3, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   zona.width() < 300 ? QStringLiteral("Configuración")
                                      : QStringLiteral("Configuración  ") + NombreDibujo(p));
    }
    // A shared fill and outline for every hole drawn in this view.
    auto contorno = [&](const QPainterPath& camino) {
        g.setBrush(QColor(0x33, 0x36, 0x3C));
        g.setPen(QPen(kAzulOscuro, 1.2));
        g.drawPath(camino);
    };
    // The random pattern shows one circle for each listed diameter, side by side.
    if (p.dibujo == Dibujo::Aleatoria) {
        double x = dibujo.left();
        // Each circle takes 1.5 times its diameter of width. The scale is the smaller of "all of
        // them fit across" and "the last diameter uses 70 % of the height".
        const double total = std::accumulate(p.diametros.begin(), p.diametros.end(), 0.0) * 1.5;
        const double escala = std::min(dibujo.width() / total, dibujo.height() * 0.7 / p.diametros.back());
        for (double d : p.diametros) {
            const double r = d * escala / 2;
            // Each centre sits 0.75·d into its slot, so the gaps between circles are 0.5·d. The
            // `x` advance at the end of the loop moves on by 1.5·d.
            const QPointF c(x + d * escala * 0.75, dibujo.center().y() - letra * 0.3);
            QPainterPath camino;
            camino.addEllipse(c, r, r);
            contorno(camino);
            g.setFont(Fuente(letra * 0.85, true));
            g.setPen(kAzulOscuro);
            g.drawText(QRectF(c.x() - letra * 3, c.y() + r + letra * 0.2, letra * 6, letra * 1.3),
                       Qt::AlignCenter, QStringLiteral("Ø ") + Numero(d, 1));
            x += d * escala * 1.5;
        }
    } else {
        // Two by two holes (slots: two, staggered).
        const double pasoX = p.paso;
        // For slots the second row is half the long pitch away, which is the staggered neighbour
        // row drawn by `Huecos`.
        const double pasoY = p.dibujo == Dibujo::Ranura ? p.pasoLargo / 2 : p.paso;
        // The extent is one pitch plus a margin of hole size on both sides. The vertical extent
        // uses the slot length for slots.
        const double extX = pasoX + p.hueco * 1.6;
        const double extY = pasoY + (p.dibujo == Dibujo::Ranura ? p.largo : p.hueco) * 1.3;
        // The scale fits both extents. For Ø 8/18 in a 150 × 80 px area, extX = 30.8 gives 4.87
        // and extY = 28.4 gives 2.82, so 2.82 is used.
        const double escala = std::min(dibujo.width() / extX, dibujo.height() / extY);
        // The group of centres is centred on the drawing area.
        const QPointF origen(dibujo.center().x() - pasoX * escala / 2,
                             dibujo.center().y() - pasoY * escala / 2);
        auto centro = [&](int i, int j) {
            double dx = i * pasoX;
            // The second row of slots moves half a pitch across, matching the stagger used in
            // `Huecos`.
            if (p.dibujo == Dibujo::Ranura && j == 1)
                dx = i * pasoX + pasoX / 2;
            return origen + QPointF(dx * escala, j * pasoY * escala);
        };
        const double h = p.hueco * escala;
        const double l = (p.dibujo == Dibujo::Ranura ? p.largo : p.hueco) * escala;
        // Centre lines.
        g.setPen(QPen(kNaranja, 0.8, Qt::DashDotLine));
        // Dash-dot centre lines through both rows and both columns of the top row. They extend
        // slightly past the drawing area.
        for (int j = 0; j < 2; ++j)
            g.drawLine(QPointF(dibujo.left() - letra, centro(0, j).y()),
                       QPointF(dibujo.right() + letra * 0.5, centro(0, j).y()));
        for (int i = 0; i < 2; ++i)
            g.drawLine(QPointF(centro(i, 0).x(), dibujo.top() - letra * 0.3),
                       QPointF(centro(i, 0).x(), dibujo.bottom() + letra));
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                // For slots only three are drawn: two in the top row and one staggered between
                // them below.
                if (p.dibujo == Dibujo::Ranura && j == 1 && i == 1)
                    continue;
                const QPointF c = centro(i, j);
                QPainterPath camino;
                if (p.dibujo == Dibujo::Cuadrada)
                    camino.addRect(QRectF(c.x() - h / 2, c.y() - h / 2, h, h));
                else if (p.dibujo == Dibujo::Ranura)
                    camino.addRoundedRect(QRectF(c.x() - h / 2, c.y() - l / 2, h, l), h / 2, h / 2);
                else
                    camino.addEllipse(c, h / 2, h / 2);
                contorno(camino);
            }
        // Pitch below, pitch at the left, hole size on the first hole.
        const QPointF c00 = centro(0, 0), c10 = centro(1, 0), c01 = centro(0, 1);
        // The horizontal pitch dimension is anchored at the lower edge of the second row.
        const double bajo = (c01.y() + l / 2);
        Cota(g, QPointF(c00.x(), bajo), QPointF(c10.x(), bajo), Numero(pasoX, 1), -letra * 1.3, letra * 0.85);
        // Slots get no vertical pitch dimension. Their half long pitch is not labelled here.
        if (p.dibujo != Dibujo::Ranura)
            Cota(g, QPointF(c00.x() - h / 2, c00.y()), QPointF(c00.x() - h / 2, c01.y()), Numero(pasoY, 1),
                 -letra * 1.2, letra * 0.85);
        const QString hueco = p.dibujo == Dibujo::Cuadrada ? QStringLiteral("□ ") + Numero(p.hueco, 1)
                              : p.dibujo == Dibujo::Ranura
                                  ? Numero(p.hueco, 1) + QStringLiteral(" × ") + Numero(p.largo, 1)
                                  : QStringLiteral("Ø ") + Numero(p.hueco, 1);
        g.setFont(Fuente(letra * 0.85, true));
        g.setPen(kAzulOscuro);
        // The size label goes to the upper right of the second hole in the top row. It may run to
        // the zone's right edge.
        const QPointF etiqueta = c10 + QPointF(h / 2 + letra * 0.4, -l / 2 - letra * 0.2);
        g.drawText(QRectF(etiqueta.x(), etiqueta.y() - letra, zona.right() - etiqueta.x(), letra * 1.4),
                   Qt::AlignLeft | Qt::AlignVCenter, hueco);
    }
    g.setFont(Fuente(letra * 0.85));
    g.setPen(kGrisTexto);
    // The note shares the zone's bottom strip with the horizontal dimension and is aligned to the
    // right.
    g.drawText(zona.adjusted(letra * 0.6, 0, -letra * 0.6, -letra * 0.35), Qt::AlignBottom | Qt::AlignRight,
               QStringLiteral("Área abierta ") + Numero(p.areaAbierta, 1) +
                   QStringLiteral(" %   cotas en mm"));
    // This restore removes the clip, so the outer frame below is drawn in full.
    g.restore();
    g.setPen(QPen(QColor(0xB0, 0xB6, 0xC0), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(zona.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Distribution of the perforation on a board (1200 x 2400 mm; tiles 600 x 600), with its dimensions.
void PintaDistribucion(QPainter& g, const QRectF& zona, const Perforacion& p, bool conTitulo = true) {
    // Shows a whole board with its perforated field and its two overall dimensions. The board
    // turns sideways when the space is wider than it is tall.
    g.save();
    g.fillRect(zona, Qt::white);
    g.setClipRect(zona);
    // The lettering follows the smaller side of the zone, clamped to 9–13 px.
    const double letra = std::clamp(std::min(zona.width(), zona.height()) / 13, 9.0, 13.0);
    const bool registrable = p.dibujo == Dibujo::Registrable;
    // Registrable patterns show a 1200 × 1200 area, two tiles by two. Every other pattern shows a
    // full 1200 × 2400 board.
    const double anchoMm = registrable ? 1200 : 1200, altoMm = registrable ? 1200 : 2400;
    const double titulo = conTitulo ? letra * 1.9 : letra * 0.5;
    const QRectF libre = zona.adjusted(letra * 2.4, titulo, -letra * 0.8, -letra * 2.4);
    // The board is turned when the free area is wider than tall. A 200 × 140 zone (letra ≈ 10.8)
    // leaves about 166 × 94 px. That turns the board to 2400 × 1200, at min(166/2400, 94/1200) ≈
    // 0.069 px/mm.
    const bool tumbada = !registrable && libre.width() > libre.height();
    const double w = tumbada ? altoMm : anchoMm, h = tumbada ? anchoMm : altoMm;
    const double escala = std::min(libre.width() / w, libre.height() / h);
    const QRectF placa(libre.center().x() - w * escala / 2, libre.center().y() - h * escala / 2, w * escala,
                       h * escala);
    if (conTitulo) {
        g.setFont(Fuente(letra * 1.05, true));
        g.setPen(kAzulOscuro);
        g.drawText(zona.adjusted(letra * 0.6, letra * 0.3, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   zona.width() < 300 ? QStringLiteral("Distribución")
                   : registrable      ? QStringLiteral("Distribución  placas 600 × 600")
                                      : QStringLiteral("Distribución  placa 1200 × 2400"));
    }
    // Shadow, board, perforated field.
    g.fillRect(placa.translated(3, 3), QColor(0, 0, 0, 40));
    // A soft diagonal light gradient over the board face. A dark strip offset 3 px just before it
    // acts as a shadow.
    QLinearGradient luz(placa.topLeft(), placa.bottomRight());
    luz.setColorAt(0, QColor(0xFB, 0xFA, 0xF6));
    luz.setColorAt(1, QColor(0xE4, 0xE1, 0xD8));
    g.fillRect(placa, luz);
    // The plain border in millimetres is 100 mm, or 60 mm for field patterns. For tiles it is 0,
    // because `PintaMuestra` insets each tile itself.
    const double margen = registrable ? 0 : (p.dibujo == Dibujo::Bloques ? 60 : 100);
    g.save();
    g.translate(placa.topLeft());
    g.scale(escala, escala);
    if (registrable) {
        // The painter is already in board millimetres here. The sample is given a zone w mm wide
        // and `anchoMm` = w, so its own scale comes out as 1.
        PintaMuestra(g, QRectF(0, 0, w, h), p, w, false);
    } else {
        PintaHuecos(g, p, Huecos(p, w, h, margen), kHueco);
    }
    g.restore();
    // The board outline and dimensions are drawn after the restore, in zone pixels, so the line
    // widths do not shrink with the board scale.
    g.setPen(QPen(QColor(0x80, 0x86, 0x90), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(placa);
    const double cota = letra * 0.8;
    Cota(g, placa.bottomLeft(), placa.bottomRight(), Numero(w, 0), -letra * 1.2, cota);
    Cota(g, placa.topLeft(), placa.bottomLeft(), Numero(h, 0), letra * 1.2, cota);
    // The plain-border note only appears when there is a border and the drawn board is wide enough
    // to carry it.
    if (margen > 0 && placa.width() > letra * 12) {
        g.setFont(Fuente(letra * 0.75));
        g.setPen(kGrisTexto);
        g.drawText(QRectF(zona.left(), zona.bottom() - letra * 1.3, zona.width() - letra * 0.5, letra * 1.2),
                   Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("borde liso ") + Numero(margen, 0) + QStringLiteral(" mm"));
    }
    g.restore();
    g.setPen(QPen(QColor(0xB0, 0xB6, 0xC0), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(zona.adjusted(0.5, 0.5, -0.5, -0.5));
}

// ----- absorption table and curves -----------------------------------------------------------------------

const char* kBandas[] = {"125", "250", "500", "1000", "2000", "4000"};

// The six coefficients in the same order as `kBandas`, from 125 to 4000 Hz.
std::array<float, 6> Coeficientes(const ProductoCatalogo& p) {
    return {p.Alpha125, p.Alpha250, p.Alpha500, p.Alpha1000, p.Alpha2000, p.Alpha4000};
}

// A short product name for narrow places. `QString::remove` drops every occurrence of the brand
// prefix, not only a leading one.
QString NombreCorto(const ProductoCatalogo& p) {
    QString n = Q(p.Nombre);
    n.remove(QStringLiteral("Veltor® KAI "));
    return n;
}

// The absorption curves of the variants over the six octave bands.
void PintaCurvas(QPainter& g, const QRectF& zona, const std::vector<ProductoCatalogo>& variantes,
                 double letra, bool etiquetas = true) {
    g.save();
    g.fillRect(zona, Qt::white);
    // Room is kept on the left for the α labels. A bottom strip for band labels is kept only when
    // `etiquetas` is set.
    const QRectF area =
        zona.adjusted(letra * 2.6, letra * 0.8, -letra * 0.8, -letra * (etiquetas ? 2.0 : 0.8));
    g.fillRect(area, QColor(0xF7, 0xF9, 0xFC));
    // Each band sits at the centre of its sixth of the width. Band 0 is at 1/12 of the width and
    // band 5 at 11/12.
    auto x = [&](int banda) { return area.left() + area.width() * (banda + 0.5) / 6.0; };
    // α is clamped to 0–1 before mapping, so a coefficient above 1 is drawn on the top edge.
    auto y = [&](double a) { return area.bottom() - area.height() * std::clamp(a, 0.0, 1.0); };
    g.setFont(Fuente(letra * 0.8));
    // Six horizontal grid lines at α = 0, 0.2, …, 1.0, each with its value written to the left of
    // the plotting area.
    for (int i = 0; i <= 5; ++i) {
        const double a = i * 0.2;
        g.setPen(QPen(QColor(0xD5, 0xDC, 0xE8), 1));
        g.drawLine(QPointF(area.left(), y(a)), QPointF(area.right(), y(a)));
        g.setPen(kGrisTexto);
        g.drawText(QRectF(zona.left(), y(a) - letra, area.left() - zona.left() - letra * 0.3, 2 * letra),
                   Qt::AlignRight | Qt::AlignVCenter, Numero(a, 1));
    }
    for (int b = 0; b < 6; ++b) {
        g.setPen(QPen(QColor(0xE2, 0xE7, 0xEF), 1));
        g.drawLine(QPointF(x(b), area.top()), QPointF(x(b), area.bottom()));
        if (etiquetas) {
            g.setPen(kGrisTexto);
            g.drawText(QRectF(x(b) - letra * 2, area.bottom() + letra * 0.2, letra * 4, letra * 1.4),
                       Qt::AlignCenter, QString::fromLatin1(kBandas[b]));
        }
    }
    g.setPen(QPen(kAzulOscuro, 1.2));
    g.drawLine(area.bottomLeft(), area.bottomRight());
    g.drawLine(area.bottomLeft(), area.topLeft());
    // The axis title is drawn rotated a quarter turn, centred on the plot height, in the left
    // margin.
    g.save();
    g.translate(zona.left() + letra * 0.7, area.center().y());
    g.rotate(-90);
    g.setFont(Fuente(letra * 0.85, true));
    g.setPen(kAzulOscuro);
    g.drawText(QRectF(-area.height() / 2, -letra * 0.7, area.height(), letra * 1.4), Qt::AlignCenter,
               QStringLiteral("αs"));
    g.restore();
    // Antialiasing applies from here to the curves and markers. The restore at the end returns the
    // caller's render hints.
    g.setRenderHint(QPainter::Antialiasing);
    for (std::size_t v = 0; v < variantes.size(); ++v) {
        // Variant v takes colour v % 3. Its marker is a square for v = 1, a triangle for v = 2 and
        // a circle for v = 0 and any later index.
        const QColor color = kColoresVariante[v % 3];
        const auto a = Coeficientes(variantes[v]);
        QPainterPath camino;
        for (int b = 0; b < 6; ++b) {
            const QPointF punto(x(b), y(a[b]));
            // Each curve is a polyline through the six band points, starting with a move to the
            // first.
            if (b == 0)
                camino.moveTo(punto);
            else
                camino.lineTo(punto);
        }
        g.setPen(QPen(color, std::max(1.6, letra * 0.2)));
        g.setBrush(Qt::NoBrush);
        g.drawPath(camino);
        g.setBrush(Qt::white);
        g.setPen(QPen(color, std::max(1.2, letra * 0.14)));
        // The markers are filled white and drawn after the line, so they sit on top of it.
        for (int b = 0; b < 6; ++b) {
            const double r = letra * 0.3;
            if (v == 1)
                g.drawRect(QRectF(x(b) - r, y(a[b]) - r, 2 * r, 2 * r));
            else if (v == 2) {
                QPolygonF t;
                t << QPointF(x(b), y(a[b]) - r * 1.2) << QPointF(x(b) + r * 1.1, y(a[b]) + r * 0.8)
                  << QPointF(x(b) - r * 1.1, y(a[b]) + r * 0.8);
                g.drawPolygon(t);
            } else
                g.drawEllipse(QPointF(x(b), y(a[b])), r, r);
        }
    }
    g.restore();
}

// ----- the room "photograph" -----------------------------------------------------------------------------

// A classroom seen from the back, its ceiling covered with the product.
QImage Fotografia(const Perforacion& p, QSize tamano) {
    // The scene is painted at twice the requested size and reduced at the end.
    const int s = 2; // drawn at twice the size and reduced: smooth holes, no moiré
    QImage img(tamano * s, QImage::Format_RGB32);
    const double W = img.width(), H = img.height();
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // `fuga` is the vanishing point and `fondo` the back wall. The floor, the side walls and the
    // ceiling are the four trapezoids between the image edges and that rectangle.
    const QPointF fuga(W * 0.52, H * 0.56);
    const QRectF fondo(W * 0.28, H * 0.30, W * 0.48, H * 0.40);
    // Walls, floor, ceiling.
    QLinearGradient pared(0, 0, W, 0);
    pared.setColorAt(0, QColor(0xD9, 0xD3, 0xC8));
    pared.setColorAt(1, QColor(0xEE, 0xEA, 0xE2));
    g.fillRect(img.rect(), pared);
    QPolygonF suelo;
    // The floor runs from the bottom image edge to the back wall's lower edge.
    suelo << QPointF(0, H) << QPointF(W, H) << fondo.bottomRight() << fondo.bottomLeft();
    QLinearGradient madera(0, fondo.bottom(), 0, H);
    madera.setColorAt(0, QColor(0xB8, 0x95, 0x6A));
    madera.setColorAt(1, QColor(0x8A, 0x66, 0x40));
    g.setPen(Qt::NoPen);
    g.setBrush(madera);
    g.drawPolygon(suelo);
    g.setPen(QPen(QColor(0x7A, 0x58, 0x36, 90), 1));
    // Floorboard joints start at evenly spaced points on the back wall's bottom edge. They run
    // away from the vanishing point, four times as far, which carries them below the image.
    for (int i = -12; i <= 12; ++i) {
        const double xb = fondo.center().x() + i * fondo.width() / 12;
        g.drawLine(QPointF(xb, fondo.bottom()), QPointF(fuga.x() + (xb - fuga.x()) * 4, H * 2.2));
    }
    QPolygonF izquierda;
    izquierda << QPointF(0, 0) << fondo.topLeft() << fondo.bottomLeft() << QPointF(0, H);
    QLinearGradient sombra(0, 0, fondo.left(), 0);
    sombra.setColorAt(0, QColor(0xC6, 0xBF, 0xB2));
    sombra.setColorAt(1, QColor(0xDD, 0xD7, 0xCD));
    g.setPen(Qt::NoPen);
    g.setBrush(sombra);
    g.drawPolygon(izquierda);
    QPolygonF derecha;
    derecha << QPointF(W, 0) << fondo.topRight() << fondo.bottomRight() << QPointF(W, H);
    QLinearGradient sombraD(W, 0, fondo.right(), 0);
    sombraD.setColorAt(0, QColor(0xCF, 0xC9, 0xBE));
    sombraD.setColorAt(1, QColor(0xE4, 0xDF, 0xD6));
    g.setBrush(sombraD);
    g.drawPolygon(derecha);
    // The back wall is drawn last among the surfaces, so it covers the inner ends of the side-wall
    // polygons.
    g.setBrush(QColor(0xEC, 0xE8, 0xE0));
    g.drawRect(fondo);
    // Windows on the left wall.
    auto enPared = [&](double t, double v) {
        // t from 0 (front) to 1 (back wall), v from 0 (ceiling) to 1 (floor).
        const double k = 1.0 / (1.0 + 3.2 * t);
        // k = 1/(1 + 3.2·t). k is 1 at t = 0, which is the image edge, and 1/4.2 ≈ 0.24 at t = 1,
        // still short of the back wall. Each coordinate moves from the back-wall corner towards
        // the image edge by k.
        const double x = fondo.left() + (0 - fondo.left()) * k;
        const double arriba = fondo.top() + (0 - fondo.top()) * k;
        const double abajo = fondo.bottom() + (H - fondo.bottom()) * k;
        return QPointF(x, arriba + (abajo - arriba) * v);
    };
    // Three windows, each 0.2 deep, starting at t = 0.12, 0.42 and 0.72. Their top and bottom sit
    // at 22 % and 62 % of the wall height.
    for (double t0 : {0.12, 0.42, 0.72}) {
        QPolygonF ventana;
        ventana << enPared(t0, 0.22) << enPared(t0 + 0.2, 0.22) << enPared(t0 + 0.2, 0.62)
                << enPared(t0, 0.62);
        QLinearGradient cielo(ventana.boundingRect().topLeft(), ventana.boundingRect().bottomLeft());
        cielo.setColorAt(0, QColor(0xA9, 0xCB, 0xEA));
        cielo.setColorAt(1, QColor(0xE3, 0xEF, 0xF8));
        g.setBrush(cielo);
        g.setPen(QPen(QColor(0xF8, 0xF8, 0xF8), 3 * s));
        g.drawPolygon(ventana);
    }
    // Whiteboard and its frame on the back wall.
    const QRectF pizarra(fondo.left() + fondo.width() * 0.18, fondo.top() + fondo.height() * 0.22,
                         fondo.width() * 0.64, fondo.height() * 0.38);
    g.setBrush(QColor(0xFB, 0xFC, 0xFD));
    g.setPen(QPen(QColor(0x9A, 0xA0, 0xA8), 2 * s));
    g.drawRect(pizarra);
    g.setPen(QPen(kAzulMedio, 1.5 * s));
    g.drawLine(pizarra.topLeft() + QPointF(pizarra.width() * 0.1, pizarra.height() * 0.3),
               pizarra.topLeft() + QPointF(pizarra.width() * 0.55, pizarra.height() * 0.3));
    g.drawLine(pizarra.topLeft() + QPointF(pizarra.width() * 0.1, pizarra.height() * 0.55),
               pizarra.topLeft() + QPointF(pizarra.width() * 0.4, pizarra.height() * 0.55));
    // Desks: rows of dark tops in perspective.
    for (int fila = 0; fila < 4; ++fila) {
        // Four desk rows at t = 0.18, 0.38, 0.58 and 0.78. They use the same foreshortening k as
        // the windows, so nearer rows are larger and lower.
        const double t = 0.18 + fila * 0.2;
        const double k = 1.0 / (1.0 + 3.2 * t);
        const double yTapa = fondo.bottom() + (H - fondo.bottom()) * k - H * 0.16 * k;
        for (int lado : {-1, 1}) {
            // Each row has a desk on either side of the centre. The side offset shrinks with k
            // towards the back.
            const double cx = fondo.center().x() + lado * fondo.width() * 0.28 + (lado * W * 0.25) * k;
            const double ancho = W * 0.42 * k;
            QRectF tapa(cx - ancho / 2, yTapa, ancho, H * 0.035 * k + 2);
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(0x6B, 0x4E, 0x33));
            // The front face is drawn before the top, under it, so the top edge stays crisp.
            g.drawRect(tapa.adjusted(0, tapa.height(), 0, H * 0.09 * k));
            g.setBrush(QColor(0x3E, 0x4A, 0x5A));
            g.drawRect(tapa);
        }
    }
    // The ceiling: the board pattern drawn in perspective.
    QPolygonF techo;
    // The ceiling trapezoid runs from the top image edge to the back wall's top edge.
    techo << QPointF(0, 0) << QPointF(W, 0) << fondo.topRight() << fondo.topLeft();
    // The painted pattern is measured in real millimetres over this room, so holes keep their true
    // size relative to the boards.
    const double anchoMm = 7200, fondoMm = 9000; // a room of 7.2 x 9 m
    QTransform perspectiva;
    QPolygonF plano;
    // The corners of the ceiling plane in millimetres, in the same order as the trapezoid's
    // corners. (0, 0) lands at the image's top-left and (anchoMm, fondoMm) at the back wall's
    // top-left.
    plano << QPointF(0, 0) << QPointF(anchoMm, 0) << QPointF(anchoMm, fondoMm) << QPointF(0, fondoMm);
    // `quadToQuad` gives the projective transform between the two quadrilaterals. When it fails,
    // the ceiling keeps the wall gradient and no pattern or shading is drawn.
    if (QTransform::quadToQuad(plano, techo, perspectiva)) {
        g.save();
        // The clip is set in image coordinates before the transform is applied, so it follows the
        // trapezoid exactly.
        g.setClipping(true);
        g.setClipRegion(QRegion(techo.toPolygon()));
        g.setTransform(perspectiva);
        // The clip and transform also mean this fill paints only the ceiling area.
        g.fillRect(QRectF(0, 0, anchoMm, fondoMm), QColor(0xF6, 0xF5, 0xF1));
        const bool registrable = p.dibujo == Dibujo::Registrable;
        // Tiles are 600 × 600 mm. Every other pattern uses 1200 × 2400 mm boards, laid with their
        // long side going back into the room.
        const double placaX = registrable ? 600 : 1200, placaY = registrable ? 600 : 2400;
        for (double y0 = 0; y0 < fondoMm; y0 += placaY)
            for (double x0 = 0; x0 < anchoMm; x0 += placaX) {
                g.save();
                g.translate(x0, y0);
                // Each board gets its own seed, x0 + 7·y0, so neighbouring random boards differ.
                // The board at (1200, 2400) gets 18000.
                PintaHuecos(g, p,
                            Huecos(p, placaX, placaY,
                                   registrable ? 40 : (p.dibujo == Dibujo::Bloques ? 60 : 100),
                                   static_cast<quint32>(x0 + y0 * 7)),
                            QColor(0x3A, 0x3C, 0x40));
                g.restore();
            }
        // The joint lines are drawn after the holes, in millimetres. Registrable tiles get a wider
        // 14 mm line that reads as a grid profile.
        g.setPen(QPen(QColor(0xC9, 0xC6, 0xBE), registrable ? 14 : 4));
        for (double x0 = 0; x0 <= anchoMm; x0 += placaX)
            g.drawLine(QPointF(x0, 0), QPointF(x0, fondoMm));
        for (double y0 = 0; y0 <= fondoMm; y0 += placaY)
            g.drawLine(QPointF(0, y0), QPointF(anchoMm, y0));
        // Light fittings.
        for (double ly : {1500.0, 4500.0, 7500.0})
            for (double lx : {1800.0, 5400.0 - 1200.0}) {
                // Six light fittings of 1200 × 600 mm, at depths 1500, 4500 and 7500 mm and at x =
                // 1800 and 4200 mm.
                g.setPen(QPen(QColor(0xB8, 0xB8, 0xB8), 10));
                g.setBrush(QColor(0xFF, 0xFF, 0xF4));
                g.drawRect(QRectF(lx, ly - 300, 1200, 600));
            }
        g.restore();
        // Ceiling shading: darker to the back.
        QLinearGradient penumbra(0, 0, 0, fondo.top());
        // The shading gradient runs from clear at the image top to a light grey at the back wall,
        // making the ceiling darker towards the back.
        penumbra.setColorAt(0, QColor(0, 0, 0, 0));
        penumbra.setColorAt(1, QColor(40, 40, 50, 60));
        g.setPen(Qt::NoPen);
        g.setBrush(penumbra);
        g.drawPolygon(techo);
    }
    // Soft window light and vignette.
    QRadialGradient vineta(QPointF(W * 0.5, H * 0.5), W * 0.75);
    // The vignette is clear out to 60 % of its radius and darkens to the corners.
    vineta.setColorAt(0.6, QColor(0, 0, 0, 0));
    vineta.setColorAt(1, QColor(0, 0, 0, 70));
    g.fillRect(img.rect(), vineta);
    g.end();
    // Smooth reduction from the double size. It averages each 2 × 2 block, so fine hole grids do
    // not alias into moiré.
    return img.scaled(tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// ----- the catalogue page --------------------------------------------------------------------------------

// Rectangles of the page regions in page pixels (the page window shows the sheet 40 px to the left and
// 24 px up: a region at window twips (l, t) stands on the sheet at ((l + 600) / 15, (t + 360) / 15)).
QRectF Region(int izquierda, int arriba, int ancho, int alto) {
    // Converts window twips to sheet pixels: add the 600/360 offset, then divide by 15. `kImagen`
    // (−120, 720, 7095, 4815) becomes (32, 72) with size 473 × 321.
    return QRectF((izquierda + 600) / 15.0, (arriba + 360) / 15.0, ancho / 15.0, alto / 15.0);
}
// These rectangles place each panel on the page. The same rectangles are used to crop the enlarged
// pieces in `main`.
const QRectF kImagen = Region(-120, 720, 7095, 4815);
const QRectF kAgujeros = Region(7200, 840, 5415, 6255);
const QRectF kAgujeros2 = Region(10080, 7200, 2535, 1815);
const QRectF kTabla = Region(120, 5520, 2055, 3975);
const QRectF kGrafica = Region(2400, 5640, 4095, 2655);
const QRectF kPerforaciones = Region(7440, 7200, 2655, 1935);
const QRectF kFrecuencias = Region(2520, 8400, 3855, 975);
// The page size in pixels. `RenderPagina` scales it, and every drawing routine below works in
// these page units.
const QSize kPagina(921, 702);

struct Pagina {
    int numero = 0;
    // Product pages expect at least one variant. `DibujaPagina` reads its first entry.
    std::vector<ProductoCatalogo> variantes; // empty on page 0
    Perforacion perforacion;
    // The photo is stretched into `kImagen` when drawn, so the double-size image gives extra
    // detail in the enlarged crops.
    QImage foto;                                        // at the size of kImagen, twice over
    // A copy of every product grouped by number, read only by the overview page.
    std::map<int, std::vector<ProductoCatalogo>> todos; // page 0: every product by number
};

// The top band of every page: the brand, the title and subtitle, and the sheet number on the
// right, above an orange rule at y = 66.
void Encabezado(QPainter& g, const QString& titulo, const QString& subtitulo, int numero) {
    g.fillRect(QRectF(0, 0, kPagina.width(), 70), Qt::white);
    g.fillRect(QRectF(0, 66, kPagina.width(), 2), kNaranja);
    g.setFont(Fuente(20, true));
    g.setPen(kNaranja);
    g.drawText(QRectF(44, 26, 200, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VELTOR® KAI"));
    g.setFont(Fuente(19, true));
    g.setPen(kAzulOscuro);
    g.drawText(QRectF(230, 24, 520, 26), Qt::AlignLeft | Qt::AlignVCenter, titulo);
    g.setFont(Fuente(10.5));
    g.setPen(kGrisTexto);
    g.drawText(QRectF(230, 48, 560, 16), Qt::AlignLeft | Qt::AlignVCenter, subtitulo);
    g.setFont(Fuente(10, true));
    g.setPen(kAzulMedio);
    // Number 0 marks the general catalogue. Any other number is shown as a sheet of 15.
    g.drawText(QRectF(700, 28, 178, 20), Qt::AlignRight | Qt::AlignVCenter,
               numero == 0 ? QStringLiteral("Catálogo general")
                           : QStringLiteral("Hoja %1 de 15").arg(numero));
}

// The lines are joined with newlines and word-wrapped in a strip 40 px high. Longer text may run
// past the page bottom.
void Pie(QPainter& g, const QStringList& lineas) {
    const QRectF pie(44, 658, 837, 40);
    // A thin rule above the footer, 4 px above its text.
    g.fillRect(QRectF(40, 654, 841, 1), QColor(0xC5, 0xCF, 0xDE));
    g.setFont(Fuente(9));
    g.setPen(kGrisTexto);
    g.drawText(pie, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lineas.join(QLatin1Char('\n')));
}

// The dark strip on the right edge, 37 px wide, with an orange cap matching the header height.
void BandaLateral(QPainter& g) {
    const QRectF banda(884, 0, 37, kPagina.height());
    g.fillRect(banda, kAzulOscuro);
    g.fillRect(QRectF(884, 0, 37, 70), kNaranja);
    g.save();
    // The strip's text is turned a quarter turn and centred at the strip's middle, at half the
    // page height.
    g.translate(905, 360);
    g.rotate(-90);
    g.setFont(Fuente(11, true));
    g.setPen(Qt::white);
    g.drawText(QRectF(-260, -10, 520, 20), Qt::AlignCenter,
               QStringLiteral("TECHOS ACÚSTICOS PERFORADOS  ·  VELTOR® KAI"));
    g.restore();
}

// A 15 px title bar across the top of a panel. The panel painters start their own content 18–22 px
// down so the bar stays clear.
void Rotulo(QPainter& g, const QRectF& zona, const QString& texto) {
    g.fillRect(QRectF(zona.left(), zona.top(), zona.width(), 15), kAzulOscuro);
    g.setFont(Fuente(8.5, true));
    g.setPen(Qt::white);
    g.drawText(QRectF(zona.left() + 5, zona.top(), zona.width() - 6, 15), Qt::AlignLeft | Qt::AlignVCenter,
               texto);
}

void PintaTabla(QPainter& g, const QRectF& zona, const std::vector<ProductoCatalogo>& v) {
    g.fillRect(zona, kAzulClaro);
    Rotulo(g, zona, QStringLiteral("Absorción αs"));
    // One column for each variant.
    const int columnas = static_cast<int>(v.size());
    const double primera = 42;
    // The first 42 px hold the band names. The rest is shared by the variants, and `max(1, …)`
    // avoids dividing by zero when the list is empty.
    const double ancho = (zona.width() - primera - 4) / std::max(1, columnas);
    double y = zona.top() + 20;
    const double fila = 28;
    g.setFont(Fuente(9, true));
    g.setPen(kAzulOscuro);
    g.drawText(QRectF(zona.left() + 3, y, primera - 4, fila), Qt::AlignCenter, QStringLiteral("Hz"));
    // Column heads are coloured tiles lettered A, B, C…, using the same colours as the curves and
    // the legend.
    for (int c = 0; c < columnas; ++c) {
        const QRectF celda(zona.left() + primera + c * ancho, y + 6, ancho - 2, fila - 12);
        g.fillRect(celda, kColoresVariante[c % 3]);
        g.setPen(Qt::white);
        g.drawText(celda, Qt::AlignCenter, QString(QChar(u'A' + c)));
    }
    y += fila;
    // Rows 0–5 are the bands and row 6 is the mean αm, which is highlighted in orange.
    for (int b = 0; b <= 6; ++b) {
        const bool media = b == 6;
        // Even band rows and the mean row get a background. Odd rows keep the panel's light blue,
        // which gives the stripes.
        if (b % 2 == 0 || media)
            g.fillRect(QRectF(zona.left() + 2, y, zona.width() - 4, fila),
                       media ? QColor(0xFF, 0xF1, 0xE6) : Qt::white);
        g.setFont(Fuente(9, true));
        g.setPen(media ? kNaranja : kAzulOscuro);
        g.drawText(QRectF(zona.left() + 3, y, primera - 4, fila), Qt::AlignCenter,
                   media ? QStringLiteral("αm") : QString::fromLatin1(kBandas[b]));
        g.setFont(Fuente(9, media));
        g.setPen(media ? kNaranja : kGrisTexto);
        for (int c = 0; c < columnas; ++c) {
            // Band rows read the six coefficients. The last row reads the stored `AlphaMedio`,
            // which is not recomputed here.
            const double a = media ? v[c].AlphaMedio : Coeficientes(v[c])[b];
            g.drawText(QRectF(zona.left() + primera + c * ancho, y, ancho - 2, fila), Qt::AlignCenter,
                       DosDecimales(a));
        }
        y += fila;
    }
}

// One line of 15 px per variant: a lettered colour tile, the short name and its αm.
void PintaLeyenda(QPainter& g, const QRectF& zona, const std::vector<ProductoCatalogo>& v) {
    g.fillRect(zona, Qt::white);
    double y = zona.top() + 1;
    for (std::size_t c = 0; c < v.size(); ++c) {
        g.fillRect(QRectF(zona.left() + 4, y + 2, 12, 10), kColoresVariante[c % 3]);
        g.setPen(Qt::white);
        g.setFont(Fuente(8, true));
        g.drawText(QRectF(zona.left() + 4, y + 2, 12, 10), Qt::AlignCenter,
                   QString(QChar(u'A' + static_cast<int>(c))));
        g.setPen(kGrisTexto);
        g.setFont(Fuente(8.5));
        g.drawText(QRectF(zona.left() + 21, y, zona.width() - 22, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   NombreCorto(v[c]) + QStringLiteral("   αm ") + DosDecimales(v[c].AlphaMedio));
        y += 15;
    }
}

// A schematic cross-section, in fractions of the panel height. The slab takes the top 20 %,
// hangers run from 20 to 75 %, and the board sits at 80–92 %.
void PintaSeccion(QPainter& g, const QRectF& zona, const QString& fondo) {
    // Build-up of the system: slab, plenum, wool (when present), fleece, board.
    g.fillRect(zona, Qt::white);
    Rotulo(g, zona, QStringLiteral("Sistema"));
    // The drawing area starts 22 px down, below the title bar that `Rotulo` adds.
    const QRectF d = zona.adjusted(8, 22, -8, -8);
    // A case-sensitive test for the word in the backing text. The overview page passes "lana" so
    // its section shows the wool.
    const bool lana = fondo.contains(QStringLiteral("lana"));
    g.fillRect(QRectF(d.left(), d.top(), d.width(), d.height() * 0.2), QColor(0xB5, 0xB5, 0xB0));
    g.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    // Hatching of short slanted lines across the slab, every 7 px.
    for (double x = d.left(); x < d.right(); x += 7)
        g.drawLine(QPointF(x, d.top() + d.height() * 0.2), QPointF(x + 6, d.top()));
    g.setPen(QPen(kGrisTexto, 1.5));
    for (double x : {d.left() + d.width() * 0.2, d.left() + d.width() * 0.8})
        g.drawLine(QPointF(x, d.top() + d.height() * 0.2), QPointF(x, d.top() + d.height() * 0.75));
    const QRectF placa(d.left(), d.top() + d.height() * 0.8, d.width(), d.height() * 0.12);
    if (lana) {
        // The wool layer takes 17 % of the height, just above the board, with small arcs as
        // texture.
        QRectF l(d.left(), placa.top() - d.height() * 0.17, d.width(), d.height() * 0.17);
        g.fillRect(l, QColor(0xF2, 0xD2, 0x7A));
        g.setPen(QPen(QColor(0xC9, 0xA4, 0x4A), 1));
        for (double x = l.left(); x < l.right(); x += 6)
            g.drawArc(QRectF(x, l.top() + 2, 6, l.height() - 4), 0, 180 * 16);
    }
    // A dark 2 px strip over the board stands for the acoustic fleece.
    g.fillRect(QRectF(d.left(), placa.top() - 2, d.width(), 2), kHueco);
    g.fillRect(placa, QColor(0xEF, 0xED, 0xE6));
    g.setPen(QPen(QColor(0x88, 0x88, 0x88), 1));
    g.drawRect(placa);
    // Dark stripes across the board every 12 px stand for the holes through it.
    for (double x = placa.left() + 6; x < placa.right(); x += 12)
        g.fillRect(QRectF(x, placa.top(), 4, placa.height()), QColor(0x55, 0x55, 0x55));
}

// Page 0 is the overview of all patterns and ends with its own return. Any other number draws a
// product page from the first variant onward.
void DibujaPagina(QPainter& g, const Pagina& pg) {
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.fillRect(QRectF(QPointF(0, 0), QSizeF(kPagina)), Qt::white);
    BandaLateral(g);
    // The photograph is drawn first, so the captions and bands laid over it stay visible.
    g.drawImage(kImagen, pg.foto);
    if (pg.numero == 0) {
        Encabezado(
            g, QStringLiteral("Techos acústicos perforados"),
            QStringLiteral("Placa de yeso laminado de 12,5 mm con velo acústico: 15 dibujos de perforación"),
            0);
        // The photograph carries the cover title.
        g.fillRect(QRectF(kImagen.left(), kImagen.bottom() - 74, kImagen.width(), 74),
                   QColor(31, 58, 104, 205));
        g.setFont(Fuente(24, true));
        g.setPen(Qt::white);
        g.drawText(QRectF(kImagen.left() + 14, kImagen.bottom() - 72, kImagen.width() - 20, 36),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Catálogo general"));
        g.setFont(Fuente(11));
        g.drawText(QRectF(kImagen.left() + 14, kImagen.bottom() - 38, kImagen.width() - 20, 30),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Acondicionamiento acústico según CTE DB-HR"));
        // Overview: the fifteen patterns.
        g.fillRect(kAgujeros, kAzulClaro);
        Rotulo(g, kAgujeros, QStringLiteral("Dibujos de perforación"));
        // A 3 × 5 grid of cells, one per product number, in reading order.
        const double celdaW = (kAgujeros.width() - 8) / 3, celdaH = (kAgujeros.height() - 20) / 5;
        for (int n = 1; n <= 15; ++n) {
            // A number with no products leaves its cell empty.
            auto it = pg.todos.find(n);
            if (it == pg.todos.end())
                continue;
            // Product n goes to column (n − 1) % 3 and row (n − 1) / 3, so product 7 lands in
            // column 0, row 2.
            const int c = (n - 1) % 3, f = (n - 1) / 3;
            const QRectF celda(kAgujeros.left() + 4 + c * celdaW, kAgujeros.top() + 18 + f * celdaH,
                               celdaW - 4, celdaH - 4);
            // The cell pattern comes from the first variant's text. The sample below shows 700 mm
            // for tiles, 240 mm for slots and 160 mm for the rest.
            const Perforacion per = LeePerforacion(it->second.front().Detalle1);
            PintaMuestra(g, QRectF(celda.left(), celda.top(), celda.width(), celda.height() - 20), per,
                         per.dibujo == Dibujo::Registrable ? 700
                                                           : (per.dibujo == Dibujo::Ranura ? 240 : 160));
            // The label strip at the cell's foot is drawn over the bottom of the sample area.
            g.fillRect(QRectF(celda.left(), celda.bottom() - 20, celda.width(), 20), Qt::white);
            g.setFont(Fuente(8.5, true));
            g.setPen(kAzulOscuro);
            g.drawText(QRectF(celda.left() + 3, celda.bottom() - 20, celda.width() - 4, 20),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("%1  ").arg(n) + NombreCorto(it->second.front()));
        }
        // Table: the best αm of each pattern.
        g.fillRect(kTabla, kAzulClaro);
        Rotulo(g, kTabla, QStringLiteral("αm máximo"));
        for (int n = 1; n <= 15; ++n) {
            // Fifteen rows of 16.2 px below the title bar. Odd product numbers get a white stripe.
            const double y = kTabla.top() + 18 + (n - 1) * 16.2;
            if (n % 2)
                g.fillRect(QRectF(kTabla.left() + 2, y, kTabla.width() - 4, 16.2), Qt::white);
            float mejor = 0;
            // A number with no products iterates an empty list and shows 0,00.
            for (const auto& p : pg.todos.count(n) ? pg.todos.at(n) : std::vector<ProductoCatalogo>{})
                mejor = std::max(mejor, p.AlphaMedio);
            g.setFont(Fuente(8.5, true));
            g.setPen(kAzulOscuro);
            g.drawText(QRectF(kTabla.left() + 4, y, 30, 16), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(n));
            g.setFont(Fuente(8.5));
            g.setPen(kGrisTexto);
            g.drawText(QRectF(kTabla.left() + 30, y, kTabla.width() - 36, 16),
                       Qt::AlignRight | Qt::AlignVCenter, DosDecimales(mejor));
        }
        // Chart: αm bars by pattern.
        g.fillRect(kGrafica, Qt::white);
        // The inner plotting area, with room on the left for α labels and at the bottom for
        // product numbers.
        const QRectF area = kGrafica.adjusted(26, 14, -6, -18);
        g.setFont(Fuente(8));
        for (int i = 0; i <= 5; ++i) {
            const double y = area.bottom() - area.height() * i / 5.0;
            g.setPen(QPen(QColor(0xD5, 0xDC, 0xE8), 1));
            g.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            g.setPen(kGrisTexto);
            g.drawText(QRectF(kGrafica.left(), y - 8, 22, 16), Qt::AlignRight | Qt::AlignVCenter,
                       Numero(i * 0.2, 1));
        }
        for (int n = 1; n <= 15; ++n) {
            // The best αm is drawn first as an orange bar. The lowest αm is drawn over it in blue,
            // so the orange shows only the range above the lowest variant.
            float mejor = 0, menor = 1;
            for (const auto& p : pg.todos.count(n) ? pg.todos.at(n) : std::vector<ProductoCatalogo>{}) {
                mejor = std::max(mejor, p.AlphaMedio);
                menor = std::min(menor, p.AlphaMedio);
            }
            const double w = area.width() / 15;
            const double x = area.left() + (n - 1) * w;
            g.fillRect(QRectF(x + 2, area.bottom() - area.height() * mejor, w - 4, area.height() * mejor),
                       kNaranja);
            g.fillRect(QRectF(x + 2, area.bottom() - area.height() * menor, w - 4, area.height() * menor),
                       kAzulMedio);
            g.setPen(kGrisTexto);
            g.drawText(QRectF(x, area.bottom() + 2, w, 14), Qt::AlignCenter, QString::number(n));
        }
        g.setPen(QPen(kAzulOscuro, 1.2));
        g.drawLine(area.bottomLeft(), area.bottomRight());
        g.setFont(Fuente(8.5, true));
        g.setPen(kAzulOscuro);
        g.drawText(QRectF(area.left(), kGrafica.top(), area.width(), 13), Qt::AlignCenter,
                   QStringLiteral("αm por dibujo de perforación"));
        // Legend strip, system section, badge.
        g.fillRect(kFrecuencias, Qt::white);
        // A legend for the two bar colours and the formula for αm.
        g.setFont(Fuente(8.5));
        g.fillRect(QRectF(kFrecuencias.left() + 4, kFrecuencias.top() + 6, 12, 10), kAzulMedio);
        g.fillRect(QRectF(kFrecuencias.left() + 4, kFrecuencias.top() + 24, 12, 10), kNaranja);
        g.setPen(kGrisTexto);
        g.drawText(QRectF(kFrecuencias.left() + 22, kFrecuencias.top() + 3, 240, 16),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("con velo acústico"));
        g.drawText(QRectF(kFrecuencias.left() + 22, kFrecuencias.top() + 21, 240, 16),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("mejor variante (lana mineral, plenum)"));
        g.drawText(QRectF(kFrecuencias.left() + 4, kFrecuencias.top() + 40, 250, 16),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("αm = (α500 + α1000 + α2000) / 3"));
        // The system section here always includes the wool layer.
        PintaSeccion(g, kPerforaciones, QStringLiteral("lana"));
        // A text badge fills the small detail box, which product pages use for a close-up sample.
        g.fillRect(kAgujeros2, kAzulOscuro);
        g.setPen(Qt::white);
        g.setFont(Fuente(12, true));
        g.drawText(kAgujeros2.adjusted(6, 6, -6, -40), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Buenas prácticas acústicas"));
        g.setFont(Fuente(9));
        g.drawText(kAgujeros2.adjusted(6, 50, -6, -6), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Aulas, salas de conferencias, comedores y zonas comunes"));
        Pie(g, {QStringLiteral(
                    "Cada hoja reúne la fotografía, la distribución y la configuración de la perforación, la "
                    "tabla de absorción y su curva."),
                QStringLiteral("Pinche sobre cada parte de la hoja para ampliarla.")});
        // The overview page ends here. Everything below is for product pages.
        return;
    }
    const auto& v = pg.variantes;
    const Perforacion& p = pg.perforacion;
    // The title is the shortest short name among the variants. On a tie the earlier one is kept.
    QString titulo = NombreCorto(v.front());
    for (const auto& x : v)
        if (NombreCorto(x).size() < titulo.size())
            titulo = NombreCorto(x);
    // The subtitle is the first variant's product type.
    Encabezado(g, titulo, Q(v.front().TipoProducto), pg.numero);
    // A caption over the photograph.
    g.fillRect(QRectF(kImagen.left(), kImagen.bottom() - 28, kImagen.width(), 28), QColor(31, 58, 104, 200));
    g.setFont(Fuente(10, true));
    g.setPen(Qt::white);
    g.drawText(QRectF(kImagen.left() + 10, kImagen.bottom() - 28, kImagen.width() - 20, 28),
               Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("VELTOR® KAI ") + titulo + QStringLiteral("  ·  ") + NombreDibujo(p));
    // Each panel is a fixed page rectangle. Their order matters only where panels overlap or a
    // caption must end up on top.
    PintaDistribucion(g, kAgujeros, p);
    PintaTabla(g, kTabla, v);
    // The band labels are turned off in the chart and drawn in the panel below it instead.
    PintaCurvas(g, kGrafica, v, 10, false);
    g.setFont(Fuente(8.5, true));
    g.setPen(kAzulOscuro);
    g.drawText(QRectF(kGrafica.left() + 30, kGrafica.top(), kGrafica.width() - 30, 10), Qt::AlignCenter,
               QStringLiteral("Coeficiente de absorción αs"));
    // The frequency panel: the band labels under the chart, then the legend.
    {
        // This inset matches the plotting area `PintaCurvas` uses at letra = 10 (26 left, 8
        // right). The band labels therefore line up with the curve points.
        const QRectF area = kGrafica.adjusted(26, 8, -8, -8);
        g.fillRect(kFrecuencias, Qt::white);
        g.setFont(Fuente(8.5));
        g.setPen(kGrisTexto);
        for (int b = 0; b < 6; ++b) {
            const double x = area.left() + area.width() * (b + 0.5) / 6.0;
            g.drawText(QRectF(x - 20, kFrecuencias.top() - 3, 40, 13), Qt::AlignCenter,
                       QString::fromLatin1(kBandas[b]));
        }
        g.setFont(Fuente(8.5, true));
        g.setPen(kAzulOscuro);
        g.drawText(QRectF(kFrecuencias.left() + 2, kFrecuencias.top() - 3, 20, 13),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Hz"));
        // The legend starts below the 13 px line of band labels.
        PintaLeyenda(g, kFrecuencias.adjusted(0, 13, 0, 0), v);
    }
    // The configuration drawing starts 15 px down. The title bar is drawn afterwards so it lies
    // over the drawing's top edge.
    g.fillRect(kPerforaciones, Qt::white);
    PintaConfiguracion(g, kPerforaciones.adjusted(0, 15, 0, 0), p, false);
    Rotulo(g, kPerforaciones, QStringLiteral("Perforación  ") + NombreDibujo(p));
    g.save();
    // The clip keeps the close-up inside its box on the page.
    g.setClipRect(kAgujeros2);
    // A close-up 90 mm across, or 700 mm for tiles. It starts half a pitch outside the edge, so
    // the edge holes appear cut.
    PintaMuestra(g, kAgujeros2, p, p.dibujo == Dibujo::Registrable ? 700 : 90, true,
                 p.dibujo == Dibujo::Registrable ? 0 : -p.paso / 2);
    g.restore();
    // A translucent white strip over the foot of the sample carries the open-area caption.
    g.fillRect(QRectF(kAgujeros2.left(), kAgujeros2.bottom() - 16, kAgujeros2.width(), 16),
               QColor(255, 255, 255, 225));
    g.setFont(Fuente(8.5, true));
    g.setPen(kAzulOscuro);
    g.drawText(QRectF(kAgujeros2.left() + 4, kAgujeros2.bottom() - 16, kAgujeros2.width() - 8, 16),
               Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Detalle  ·  ") + Numero(p.areaAbierta, 1) + QStringLiteral(" %"));
    // Between the chart and the perforations: the open area and the board.
    const QRectF centro(kGrafica.right() + 8, kGrafica.top(), kPerforaciones.left() - kGrafica.right() - 14,
                        240);
    // The strip between the chart and the perforation panel is 240 px tall. Its text is turned a
    // quarter turn around the strip centre.
    g.fillRect(centro, kAzulClaro);
    g.save();
    g.translate(centro.center());
    g.rotate(-90);
    g.setFont(Fuente(10, true));
    g.setPen(kAzulOscuro);
    g.drawText(QRectF(-120, -22, 240, 20), Qt::AlignCenter,
               QStringLiteral("Área abierta ") + Numero(p.areaAbierta, 1) + QStringLiteral(" %"));
    g.setFont(Fuente(9));
    g.setPen(kGrisTexto);
    g.drawText(QRectF(-120, 2, 240, 20), Qt::AlignCenter, QStringLiteral("Placa de 12,5 mm"));
    g.restore();
    QStringList pie;
    // Adds a closing period to each footer sentence unless it already ends in one.
    auto frase = [](QString t) { return t.endsWith(QLatin1Char('.')) ? t : t + QLatin1Char('.'); };
    pie << frase(QStringLiteral("Perforación: ") + Q(v.front().Detalle1));
    QStringList fondos;
    // One backing description per variant, prefixed with its letter and joined with semicolons.
    for (std::size_t c = 0; c < v.size(); ++c)
        fondos << QString(QChar(u'A' + static_cast<int>(c))) + QStringLiteral(": ") + Q(v[c].Detalle2);
    pie << frase(QStringLiteral("Fondo y plenum: ") + fondos.join(QStringLiteral("; ")));
    Pie(g, pie);
}

QImage RenderPagina(const Pagina& pg, double escala) {
    // The image size is the page size times the scale, rounded up, so no partial pixel is lost.
    QImage img(QSize(static_cast<int>(std::ceil(kPagina.width() * escala)),
                     static_cast<int>(std::ceil(kPagina.height() * escala))),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    // Scaling the painter lets `DibujaPagina` work in page units at any output scale.
    g.scale(escala, escala);
    DibujaPagina(g, pg);
    return img;
}

// The whole page is rendered at the enlargement scale and the region cut out of it. The enlarged
// pieces are therefore sharp and not blown-up pixels.
QImage Recorta(const Pagina& pg, const QRectF& region, double escala) {
    const QImage grande = RenderPagina(pg, escala);
    // The origin is floored and the size rounded. `kTabla` at 2.1 is (48, 392, 137, 265) page px,
    // which becomes x 100, y 823, w 288 and h 557.
    const QRect r(static_cast<int>(std::floor(region.left() * escala)),
                  static_cast<int>(std::floor(region.top() * escala)),
                  static_cast<int>(std::lround(region.width() * escala)),
                  static_cast<int>(std::lround(region.height() * escala)));
    return grande.copy(r);
}

// ----- characteristics sheet (741 wide, as the viewer shows it) -------------------------------------------

QImage HojaCaracteristicas(int numero, const std::vector<ProductoCatalogo>& v, const Perforacion& p) {
    // A fixed 741 × 980 sheet. The sections are stacked from top to bottom by the running `y`
    // cursor.
    const QSize tamano(741, 980);
    QImage img(tamano, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    // M is the side margin and W the usable width between the margins.
    const double M = 36;
    const double W = tamano.width() - 2 * M;
    // Header.
    g.fillRect(QRectF(0, 0, tamano.width(), 86), kAzulOscuro);
    g.fillRect(QRectF(0, 86, tamano.width(), 4), kNaranja);
    g.setFont(Fuente(24, true));
    g.setPen(kNaranja);
    g.drawText(QRectF(M, 12, 260, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VELTOR® KAI"));
    g.setFont(Fuente(12));
    g.setPen(Qt::white);
    g.drawText(QRectF(M, 48, 400, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Hoja de características técnicas"));
    g.setFont(Fuente(11, true));
    g.drawText(QRectF(tamano.width() - M - 260, 16, 260, 24), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Producto nº %1").arg(numero));
    g.setFont(Fuente(10));
    g.drawText(QRectF(tamano.width() - M - 300, 46, 300, 24), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Techo acústico de placa perforada"));
    double y = 104;
    // Each section title gets a blue rule under it, and the cursor moves 30 px past it.
    auto seccion = [&](const QString& titulo) {
        g.setFont(Fuente(12.5, true));
        g.setPen(kAzulOscuro);
        g.drawText(QRectF(M, y, W, 22), Qt::AlignLeft | Qt::AlignVCenter, titulo);
        g.fillRect(QRectF(M, y + 23, W, 1.5), kAzulMedio);
        y += 30;
    };
    // Product names and types.
    seccion(QStringLiteral("Producto"));
    // Each variant takes 42 px: a lettered colour tile, the full name, and the product type below
    // it.
    for (std::size_t c = 0; c < v.size(); ++c) {
        g.fillRect(QRectF(M, y + 3, 16, 16), kColoresVariante[c % 3]);
        g.setFont(Fuente(10, true));
        g.setPen(Qt::white);
        g.drawText(QRectF(M, y + 3, 16, 16), Qt::AlignCenter, QString(QChar(u'A' + static_cast<int>(c))));
        g.setPen(kAzulOscuro);
        g.setFont(Fuente(11.5, true));
        g.drawText(QRectF(M + 26, y, W - 26, 22), Qt::AlignLeft | Qt::AlignVCenter, Q(v[c].Nombre));
        g.setFont(Fuente(10));
        g.setPen(kGrisTexto);
        g.drawText(QRectF(M + 26, y + 20, W - 26, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   Q(v[c].TipoProducto));
        y += 42;
    }
    // Perforation with its two drawings.
    y += 4;
    seccion(QStringLiteral("Perforación"));
    g.setFont(Fuente(10));
    g.setPen(kGrisTexto);
    // The perforation text is followed by the board note, with a period added only when the text
    // lacks one.
    g.drawText(QRectF(M, y, W, 36), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               Q(v.front().Detalle1) +
                   (Q(v.front().Detalle1).endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) +
                   QStringLiteral(" Placa de yeso laminado de 12,5 mm."));
    // The cursor advances only 26 px, so a perforation text longer than two lines runs under the
    // drawings.
    y += 26;
    const double altoDibujo = 200;
    // The two drawings share the width 42:58 with a 12 px gap, both 200 px tall.
    PintaConfiguracion(g, QRectF(M, y, W * 0.42 - 6, altoDibujo), p);
    PintaDistribucion(g, QRectF(M + W * 0.42 + 6, y, W * 0.58 - 6, altoDibujo), p);
    y += altoDibujo + 12;
    // Backing.
    seccion(QStringLiteral("Fondo y plenum"));
    g.setFont(Fuente(10));
    for (std::size_t c = 0; c < v.size(); ++c) {
        g.setPen(kColoresVariante[c % 3]);
        g.setFont(Fuente(10, true));
        g.drawText(QRectF(M, y, 24, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QString(QChar(u'A' + static_cast<int>(c))));
        g.setFont(Fuente(10));
        g.setPen(kGrisTexto);
        g.drawText(QRectF(M + 26, y, W - 26, 20), Qt::AlignLeft | Qt::AlignVCenter, Q(v[c].Detalle2));
        y += 21;
    }
    y += 8;
    // Absorption table.
    seccion(QStringLiteral("Absorción acústica (coeficiente αs por bandas de octava)"));
    // The first column holds the variant letters and the last one the αm. The six band columns
    // share the rest.
    const double col0 = 64, colM = 72;
    const double colW = (W - col0 - colM) / 6;
    const double filaH = 24;
    g.fillRect(QRectF(M, y, W, filaH), kAzulMedio);
    g.setFont(Fuente(10, true));
    g.setPen(Qt::white);
    g.drawText(QRectF(M, y, col0, filaH), Qt::AlignCenter, QStringLiteral("Hz"));
    for (int b = 0; b < 6; ++b)
        g.drawText(QRectF(M + col0 + b * colW, y, colW, filaH), Qt::AlignCenter,
                   QString::fromLatin1(kBandas[b]));
    // The αm header cell is painted orange over the blue header row.
    g.fillRect(QRectF(M + col0 + 6 * colW, y, colM, filaH), kNaranja);
    g.drawText(QRectF(M + col0 + 6 * colW, y, colM, filaH), Qt::AlignCenter, QStringLiteral("αm"));
    y += filaH;
    for (std::size_t c = 0; c < v.size(); ++c) {
        g.fillRect(QRectF(M, y, W, filaH), c % 2 ? Qt::white : kAzulClaro);
        g.setFont(Fuente(10, true));
        g.setPen(kColoresVariante[c % 3]);
        g.drawText(QRectF(M, y, col0, filaH), Qt::AlignCenter, QString(QChar(u'A' + static_cast<int>(c))));
        g.setFont(Fuente(10));
        g.setPen(kGrisTexto);
        const auto a = Coeficientes(v[c]);
        for (int b = 0; b < 6; ++b)
            g.drawText(QRectF(M + col0 + b * colW, y, colW, filaH), Qt::AlignCenter, DosDecimales(a[b]));
        g.setFont(Fuente(10.5, true));
        g.setPen(kNaranja);
        g.drawText(QRectF(M + col0 + 6 * colW, y, colM, filaH), Qt::AlignCenter,
                   DosDecimales(v[c].AlphaMedio));
        y += filaH;
    }
    g.setPen(QPen(QColor(0xB0, 0xB6, 0xC0), 1));
    g.setBrush(Qt::NoBrush);
    // The frame is worked back from the cursor: the header row plus one row per variant.
    g.drawRect(QRectF(M, y - filaH * (v.size() + 1), W, filaH * (v.size() + 1)));
    g.setFont(Fuente(9));
    g.setPen(kGrisTexto);
    g.drawText(
        QRectF(M, y + 2, W, 18), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("αm: media de los coeficientes a 500, 1000 y 2000 Hz, el valor que aplica el DB-HR."));
    y += 28;
    // Curves and legend.
    const double altoCurva = std::min(250.0, tamano.height() - y - 66);
    // The chart takes two thirds of the width and at most 250 px of height. Its height is also
    // capped to leave 66 px above the sheet's bottom edge for the footer.
    PintaCurvas(g, QRectF(M, y, W * 0.66, altoCurva), v, 11);
    double yl = y + 10;
    g.setFont(Fuente(9.5, true));
    g.setPen(kAzulOscuro);
    g.drawText(QRectF(M + W * 0.68, yl, W * 0.32, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Curvas"));
    yl += 22;
    // One legend entry of 38 px per variant, beside the chart, with a short colour bar and the
    // wrapped short name.
    for (std::size_t c = 0; c < v.size(); ++c) {
        g.fillRect(QRectF(M + W * 0.68, yl + 7, 22, 3), kColoresVariante[c % 3]);
        g.setFont(Fuente(9.5));
        g.setPen(kGrisTexto);
        g.drawText(QRectF(M + W * 0.68 + 28, yl, W * 0.32 - 28, 34),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QString(QChar(u'A' + static_cast<int>(c))) + QStringLiteral("  ") + NombreCorto(v[c]));
        yl += 38;
    }
    // Footer.
    g.fillRect(QRectF(0, tamano.height() - 40, tamano.width(), 40), kAzulClaro);
    // A blue top rule over the light footer band.
    g.fillRect(QRectF(0, tamano.height() - 40, tamano.width(), 2), kAzulMedio);
    g.setFont(Fuente(9));
    g.setPen(kAzulOscuro);
    g.drawText(QRectF(M, tamano.height() - 38, W, 38), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("VELTOR® KAI · Techos acústicos perforados · Datos de catálogo"));
    g.drawText(QRectF(M, tamano.height() - 38, W, 38), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Catálogo general, hoja %1").arg(numero));
    g.end();
    return img;
}

// ----- the selection screen's pictures -------------------------------------------------------------------

// Reverberation time against volume, in the selection screen's chart panel: x = 1365 + 3025·log10(V / 20)
// twips, y = 5800 − 1600·T twips (15 twips a pixel).
QImage GraficaReverberacion() {
    // The size and axis mapping are fixed to the selection screen's chart panel. The image is
    // meant to be placed at that panel's origin.
    const QSize tamano(460, 420);
    // The image is ARGB, filled with opaque white.
    QImage img(tamano, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // The volume axis is logarithmic. 20 m³ sits at 1365/15 = 91 px, and each tenfold step adds
    // 3025/15 ≈ 201.7 px, so 200 m³ is at 292.7 px.
    auto X = [](double V) { return (1365.0 + 3025.0 * (std::log10(V) - std::log10(20.0))) / 15.0; };
    // T = 0 s is at 386.7 px and T = 3 s at 66.7 px, about 106.7 px per second.
    auto Y = [](double T) { return (5800.0 - 1600.0 * T) / 15.0; };
    const double v0 = 10, v1 = 1000, t1 = 3.0;
    // The plotted range is 10 to 1000 m³ and 0 to 3 s.
    const QRectF area(QPointF(X(v0), Y(t1)), QPointF(X(v1), Y(0)));
    g.fillRect(area, QColor(0xF7, 0xF9, 0xFC));
    // The recommended band for speech rooms: T = 0,32·log10(V) − 0,17 s, ±20 %.
    QPainterPath franja;
    // The band edges, sampled at the same volumes. They are joined into one closed outline below.
    std::vector<QPointF> arriba, abajo;
    // Steps of 0.02 in log10 V. The 1e-9 tolerance keeps the last sample at 1000 m³ despite
    // rounding in the running sum.
    for (double l = std::log10(v0); l <= std::log10(v1) + 1e-9; l += 0.02) {
        const double V = std::pow(10.0, l);
        // The centre time never goes below 0.2 s. At 100 m³ it is 0.32·2 − 0.17 = 0.47 s, so the
        // band spans 0.376 to 0.564 s.
        const double t = std::max(0.2, 0.32 * l - 0.17);
        arriba.emplace_back(X(V), Y(t * 1.2));
        abajo.emplace_back(X(V), Y(t * 0.8));
    }
    // The outline runs along the upper edge from left to right, then back along the lower edge
    // from right to left.
    franja.moveTo(arriba.front());
    for (const auto& pt : arriba)
        franja.lineTo(pt);
    // The reverse walk closes the band without crossing itself.
    for (auto it = abajo.rbegin(); it != abajo.rend(); ++it)
        franja.lineTo(*it);
    franja.closeSubpath();
    g.setPen(QPen(kVerde, 1.2));
    g.setBrush(QColor(46, 139, 87, 70));
    g.drawPath(franja);
    // Grid.
    g.setFont(Fuente(10));
    // Labelled vertical lines. The decades 20, 100 and 1000 are solid, and the rest dotted.
    for (double V : {10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0}) {
        // Exact comparison with literals is sound here, since these values come straight from the
        // list.
        g.setPen(QPen(QColor(0xC5, 0xCF, 0xDE), 1,
                      V == 20.0 || V == 100.0 || V == 1000.0 ? Qt::SolidLine : Qt::DotLine));
        g.drawLine(QPointF(X(V), area.top()), QPointF(X(V), area.bottom()));
        g.setPen(kGrisTexto);
        g.drawText(QRectF(X(V) - 24, area.bottom() + 3, 48, 16), Qt::AlignCenter, Numero(V, 0));
    }
    // Unlabelled minor lines at 2–9 × 10 and 2–9 × 100 m³. Those already drawn as labelled lines
    // are skipped.
    for (double l = 1; l < 3; l += 1)
        for (int k = 2; k <= 9; ++k) {
            const double V = k * std::pow(10.0, l);
            // 20 and 200 already have labelled lines, and so do 50 and 500.
            if (V == 20 || V == 50 || V == 200 || V == 500)
                continue;
            g.setPen(QPen(QColor(0xE3, 0xE8, 0xF0), 1));
            g.drawLine(QPointF(X(V), area.top()), QPointF(X(V), area.bottom()));
        }
    // Time grid every 0.5 s from 0 to 3 s, labelled to the left of the area.
    for (double T = 0; T <= t1 + 1e-9; T += 0.5) {
        g.setPen(QPen(QColor(0xC5, 0xCF, 0xDE), 1));
        g.drawLine(QPointF(area.left(), Y(T)), QPointF(area.right(), Y(T)));
        g.setPen(kGrisTexto);
        g.drawText(QRectF(0, Y(T) - 8, area.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter, Numero(T, 1));
    }
    // The DB-HR limits of classrooms and conference rooms, up to 350 m³.
    g.setFont(Fuente(9, true));
    // The two dashed limit lines run only up to 350 m³. Each is labelled just right of that
    // volume.
    for (auto [T, texto] : {std::pair{0.7, QStringLiteral("0,7 s  vacía")},
                            std::pair{0.5, QStringLiteral("0,5 s  con butacas")}}) {
        g.setPen(QPen(kRojo, 1.4, Qt::DashLine));
        // The lines start at the area's left edge, at 10 m³.
        g.drawLine(QPointF(area.left(), Y(T)), QPointF(X(350), Y(T)));
        g.setPen(kRojo);
        g.drawText(QRectF(X(350) + 4, Y(T) - 8, 140, 16), Qt::AlignLeft | Qt::AlignVCenter, texto);
    }
    // A dotted vertical line at 350 m³ marks where the limits end.
    g.setPen(QPen(kRojo, 1, Qt::DotLine));
    g.drawLine(QPointF(X(350), Y(0)), QPointF(X(350), Y(0.9)));
    g.setPen(QPen(kAzulOscuro, 1.4));
    g.drawLine(area.bottomLeft(), area.bottomRight());
    g.drawLine(area.bottomLeft(), area.topLeft());
    // Titles.
    g.setFont(Fuente(11, true));
    g.setPen(kAzulOscuro);
    g.drawText(QRectF(0, 4, tamano.width(), 20), Qt::AlignCenter,
               QStringLiteral("Tiempo de reverberación y volumen"));
    g.setFont(Fuente(9.5));
    g.setPen(kGrisTexto);
    g.drawText(QRectF(X(v0) + 4, Y(t1) + 2, 140, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("T (s)"));
    g.drawText(QRectF(area.right() - 140, area.bottom() + 17, 140, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("V (m³)"));
    // Legend.
    const QRectF leyenda(area.right() - 232, Y(2.85), 226, 40);
    // The legend box sits at the top right of the area, just below T = 2.85 s, with a sample of
    // the band and of the limit line.
    g.setPen(QPen(QColor(0xC5, 0xCF, 0xDE), 1));
    g.setBrush(QColor(255, 255, 255, 235));
    g.drawRect(leyenda);
    g.setPen(QPen(kVerde, 1));
    g.setBrush(QColor(46, 139, 87, 70));
    g.drawRect(QRectF(leyenda.left() + 6, leyenda.top() + 6, 16, 10));
    g.setPen(QPen(kRojo, 1.4, Qt::DashLine));
    g.drawLine(QPointF(leyenda.left() + 6, leyenda.top() + 29),
               QPointF(leyenda.left() + 22, leyenda.top() + 29));
    g.setFont(Fuente(9));
    g.setPen(kGrisTexto);
    g.drawText(QRectF(leyenda.left() + 28, leyenda.top() + 3, 220, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("franja recomendada"));
    g.drawText(QRectF(leyenda.left() + 28, leyenda.top() + 21, 220, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("límite DB-HR (aulas y salas)"));
    g.end();
    return img;
}

// The backdrop of a selection slot, either normal or highlighted. It is drawn on a transparent
// background so it can sit over the screen.
QImage Ranura(QSize tamano, bool elegida) {
    QImage img(tamano, QImage::Format_ARGB32);
    // Transparent outside the rounded shape, so the screen shows through at the corners.
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // The highlighted version is inset more. That leaves room for its 2.5 px pen and for the
    // shadow shifted 2 px right and down.
    const QRectF r =
        QRectF(img.rect())
            .adjusted(elegida ? 1.5 : 0.5, elegida ? 1.5 : 0.5, elegida ? -2.5 : -1.5, elegida ? -2.5 : -1.5);
    // Only the highlighted slot gets the soft shadow.
    if (elegida) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0, 0, 0, 45));
        g.drawRoundedRect(r.translated(2, 2), 7, 7);
    }
    QLinearGradient fondo(r.topLeft(), r.bottomLeft());
    fondo.setColorAt(0, elegida ? QColor(0xFF, 0xF6, 0xEE) : Qt::white);
    fondo.setColorAt(1, elegida ? QColor(0xFB, 0xE4, 0xD2) : kAzulClaro);
    g.setBrush(fondo);
    g.setPen(QPen(elegida ? kNaranja : QColor(0xB7, 0xC6, 0xDC), elegida ? 2.5 : 1));
    g.drawRoundedRect(r, 6, 6);
    QPainterPath barra;
    // A rounded bar 7 px wide clipped to 6 px. Only its left corners stay round, so it blends into
    // the slot's rounded left edge.
    barra.addRoundedRect(QRectF(r.left(), r.top(), 7, r.height()), 5, 5);
    // The clip stays until `end()`, but nothing is drawn after the bar.
    g.setClipRect(QRectF(r.left(), r.top(), 6, r.height()));
    g.fillPath(barra, elegida ? kNaranja : kAzulMedio);
    g.end();
    return img;
}

// The default picture shown in a selection panel before a product is chosen.
QImage Inicial(QSize tamano, const QString& texto) {
    QImage img(tamano, QImage::Format_RGB32);
    img.fill(kAzulClaro);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // The default perforation, Ø 8 at 18 mm.
    Perforacion p;
    // A sample 200 mm across with a −9 mm margin, half the default pitch, so the grid starts cut
    // at the edges. It leaves 40 px at the bottom for the caption.
    PintaMuestra(g, QRectF(8, 8, tamano.width() - 16, tamano.height() - 40), p, 200, true, -9);
    // A translucent light-blue veil over the sample makes it read as a placeholder.
    g.fillRect(QRectF(8, 8, tamano.width() - 16, tamano.height() - 40), QColor(232, 238, 246, 150));
    g.setFont(Fuente(11, true));
    g.setPen(kAzulOscuro);
    g.drawText(QRectF(0, tamano.height() - 30, tamano.width(), 26), Qt::AlignCenter, texto);
    g.end();
    return img;
}

// ----- writing -------------------------------------------------------------------------------------------

bool Guarda(const QImage& img, const QString& ruta) {
    // The target folder is created first. `mkpath` succeeds when the folder already exists.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    // The image format follows the file suffix.
    const bool jpeg = ruta.endsWith(QStringLiteral(".jpg"));
    // JPEG is saved at quality 90. Other formats use −1, which means Qt's default.
    if (!img.save(ruta, nullptr, jpeg ? 90 : -1)) {
        std::fprintf(stderr, "No se pudo escribir %s\n", qPrintable(ruta));
        return false;
    }
    return true;
}

// Writes a PNG into the temporary folder, then has ImageMagick reduce it to a 255-colour GIF
// without dithering.
bool GuardaGif(const QImage& img, const QString& ruta, const QTemporaryDir& temporal) {
    // The same temporary name is used on every call. Each sheet overwrites the previous one, which
    // is fine because calls run one after another.
    const QString png = temporal.filePath(QStringLiteral("hoja.png"));
    if (!img.save(png))
        return false;
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    // `QProcess::execute` waits for `convert` to finish. It returns the exit code, or a negative
    // value when the program cannot start or crashes.
    const int r = QProcess::execute(
        QStringLiteral("convert"),
        {png, QStringLiteral("+dither"), QStringLiteral("-colors"), QStringLiteral("255"), ruta});
    // Any non-zero result counts as failure, including a `convert` missing from the PATH.
    if (r != 0)
        std::fprintf(stderr, "convert no pudo escribir %s\n", qPrintable(ruta));
    return r == 0;
}

} // namespace

// Writes every catalogue image under the assets folder. It keeps going after a failed write and
// reports the overall result in the exit code.
int main(int argc, char** argv) {
    // The offscreen platform is set before the application object exists, so the tool runs without
    // a display. Fonts and painting still work.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // `KAI_RUTA_ASSETS` is a compile-time path, used when no folder is given.
    const QString assets = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KAI_RUTA_ASSETS);
    QString raiz = QDir(assets).absolutePath();
    // Paths below are built by appending to `raiz`, so it must end in a slash.
    if (!raiz.endsWith(QLatin1Char('/')))
        raiz += QLatin1Char('/');
    // Loading is done by `kai::CargaCatalogo`. On failure its error text is printed and the tool
    // stops with code 1.
    const auto lista = kai::CargaCatalogo(raiz.toStdString());
    if (!lista.Correcta()) {
        std::fprintf(stderr, "%s\n", lista.error.c_str());
        return 1;
    }
    std::map<int, std::vector<ProductoCatalogo>> porNumero;
    // Only product numbers 1–15 are kept. Within each number the records stay in file order, so
    // the first record decides the pattern.
    for (const auto& p : lista.registros)
        if (p.NumeroProducto >= 1 && p.NumeroProducto <= 15)
            porNumero[p.NumeroProducto].push_back(p);
    // One temporary folder holds the intermediate PNG for every GIF sheet.
    QTemporaryDir temporal;
    // `bien` collects every failure. An invalid temporary folder already marks the run as failed,
    // though the run carries on.
    bool bien = temporal.isValid();
    struct Pieza {
        const char* nombre;
        QRectF region;
        double escala;
    };
    // Each enlarged piece is a page region with its own scale. The small perforation panel gets
    // the largest enlargement, 3.4.
    const Pieza piezas[] = {{"P_r1_c1.jpg", kImagen, 1.5},        {"P_r2_c5.jpg", kAgujeros, 1.45},
                            {"P_r4_c2.jpg", kTabla, 2.1},         {"P_r4_c3.jpg", kGrafica, 2.5},
                            {"P_r5_c6.jpg", kPerforaciones, 3.4}, {"P_r6_c3.jpg", kFrecuencias, 2.8}};
    // Writes the full page at scale 1 and then each enlarged piece, all into `Catalogo/<n>/`.
    auto escribePagina = [&](const Pagina& pg) {
        const QString carpeta = raiz + QStringLiteral("Catalogo/%1/").arg(pg.numero);
        // `&=` on a bool keeps it false once any write has failed.
        bien &= Guarda(RenderPagina(pg, 1.0), carpeta + QStringLiteral("P%1.jpg").arg(pg.numero));
        for (const Pieza& pz : piezas) {
            // A copy of the page for each piece. The photo it carries is the double-size one from
            // `main`.
            Pagina grande = pg;
            grande.foto = pg.foto; // drawn at twice the page size: sharp enough for the enlargement
            bien &= Guarda(Recorta(grande, pz.region, pz.escala), carpeta + QString::fromLatin1(pz.nombre));
        }
    };
    // A missing product number is reported and marks the run as failed. The other numbers are
    // still written.
    for (int n = 1; n <= 15; ++n) {
        auto it = porNumero.find(n);
        if (it == porNumero.end()) {
            std::fprintf(stderr, "El catálogo no tiene ningún producto número %d\n", n);
            bien = false;
            continue;
        }
        auto variantes = it->second;
        // At most three variants are kept. Letters, colours and marker shapes are laid out for
        // A–C.
        if (variantes.size() > 3)
            variantes.resize(3);
        Pagina pg;
        pg.numero = n;
        pg.variantes = variantes;
        // The pattern is read from the first variant's text.
        pg.perforacion = LeePerforacion(variantes.front().Detalle1);
        // The photo is made at twice the size of `kImagen` in page pixels, shared by the page and
        // its enlargements.
        pg.foto = Fotografia(pg.perforacion, (kImagen.size() * 2).toSize());
        const QString carpeta = raiz + QStringLiteral("Catalogo/%1/").arg(n);
        {
            // The small selection-screen pictures are 200 × 140. The painters fill their whole
            // zone white, so the uninitialised image is fully covered.
            QImage c(QSize(200, 140), QImage::Format_RGB32);
            QPainter g(&c);
            g.setRenderHint(QPainter::Antialiasing);
            PintaConfiguracion(g, QRectF(0, 0, 200, 140), pg.perforacion);
            g.end();
            bien &= Guarda(c, carpeta + QStringLiteral("Ppeque_r5_c6%1.jpg").arg(n));
            QImage d(QSize(200, 140), QImage::Format_RGB32);
            QPainter h(&d);
            h.setRenderHint(QPainter::Antialiasing);
            PintaDistribucion(h, QRectF(0, 0, 200, 140), pg.perforacion);
            h.end();
            bien &= Guarda(d, carpeta + QStringLiteral("Ppeque_r2_c5%1.jpg").arg(n));
        }
        // The technical data sheet goes out as a GIF through `convert`.
        bien &= GuardaGif(HojaCaracteristicas(n, variantes, pg.perforacion),
                          carpeta + QStringLiteral("Caracteristicas%1.gif").arg(n), temporal);
        // The page and its pieces are written last for each product, and a progress line is
        // printed after.
        escribePagina(pg);
        std::printf("Producto %d: %zu variantes\n", n, variantes.size());
    }
    {
        Pagina portada;
        portada.numero = 0;
        portada.todos = porNumero;
        // The cover photo uses product 2's pattern. When product 2 is absent, no keyword or number
        // matches and the Ø 8/18 defaults apply.
        Perforacion p = LeePerforacion(porNumero.count(2) ? porNumero[2].front().Detalle1 : std::string());
        // Page 0 gets the same double-size photo treatment as the product pages.
        portada.foto = Fotografia(p, (kImagen.size() * 2).toSize());
        escribePagina(portada);
    }
    // The selection screen's own pictures do not depend on the catalogue data.
    const QString seleccion = raiz + QStringLiteral("Imagenes/Seleccion/");
    bien &= Guarda(GraficaReverberacion(), seleccion + QStringLiteral("GraficaReverberacion.png"));
    bien &= Guarda(Ranura(QSize(230, 83), false), seleccion + QStringLiteral("RanuraNormal.png"));
    bien &= Guarda(Ranura(QSize(238, 91), true), seleccion + QStringLiteral("RanuraElegida.png"));
    bien &= Guarda(Inicial(QSize(200, 140), QStringLiteral("Configuración")),
                   seleccion + QStringLiteral("ConfiguracionInicial.png"));
    bien &= Guarda(Inicial(QSize(200, 140), QStringLiteral("Distribución")),
                   seleccion + QStringLiteral("DistribucionInicial.png"));
    // Exit code 0 only when every product was found and every file was written.
    return bien ? 0 : 1;
}
