// Draws the report's artwork into assets/Imagenes: the six page previews (GIF, through ImageMagick),
// the maker's banner, the αm symbol and the blank justification forms L.3 (general method) and L.4
// (simplified method). The forms' boxes are laid out on the cell places of the data sheet viewers, and
// the generator checks that every cell of the viewers falls inside a box of its form.

#include "report/FichaJustificativa.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

const QColor kAzulOscuro(0x1F, 0x3A, 0x68);
const QColor kAzulMedio(0x2F, 0x5D, 0x9B);
const QColor kPanel(0xE8, 0xEE, 0xF6);
const QColor kNaranja(0xE0, 0x7B, 0x39);
const QColor kTinta(0x20, 0x20, 0x20);

const QString kFamilia = QStringLiteral("DejaVu Sans");

QFont Fuente(int pixeles, bool negrita = false, bool cursiva = false) {
    QFont f(kFamilia);
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    f.setItalic(cursiva);
    return f;
}

QImage Blanco(int ancho, int alto) {
    QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::white);
    return imagen;
}

// A form under construction: its painter and the boxes meant to receive values.
struct Impreso {
    QImage imagen;
    QPainter p;
    std::vector<QRect> cajas;

    Impreso(int ancho, int alto) : imagen(Blanco(ancho, alto)), p(&imagen) {
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(QPen(kTinta, 1));
    }
    void Linea(int x1, int y1, int x2, int y2) { p.drawLine(x1, y1, x2, y2); }
    void Marco(const QRect& r) { p.drawRect(r.adjusted(0, 0, -1, -1)); }
    void Fondo(const QRect& r, const QColor& c) { p.fillRect(r, c); }
    void Texto(const QRect& r, const QString& t, int pixeles, int alineacion = Qt::AlignCenter,
               bool negrita = false, const QColor& color = kTinta) {
        p.save();
        p.setPen(color);
        p.setFont(Fuente(pixeles, negrita));
        p.drawText(r, alineacion | Qt::TextWordWrap, t);
        p.restore();
    }
    // A box that receives a value: white inside a thin frame.
    void Caja(const QRect& r) {
        p.fillRect(r, Qt::white);
        Marco(r);
        cajas.push_back(r);
    }
    void TextoVertical(const QRect& r, const QString& t, int pixeles) {
        p.save();
        p.translate(r.center());
        p.rotate(-90);
        p.setFont(Fuente(pixeles, true));
        p.drawText(QRect(-r.height() / 2, -r.width() / 2, r.height(), r.width()), Qt::AlignCenter, t);
        p.restore();
    }
};

// The cell's text (font of 9 pixels: about 11 pixels of ink from the cell's top) must lie inside a box.
bool CompruebaCeldas(const std::vector<QRect>& cajas, const std::vector<kai::CeldaFicha>& celdas,
                     const char* impreso) {
    bool bien = true;
    for (const auto& c : celdas) {
        if (c.control == "Label3" || c.control == "Label4" || c.control == "lblNotaPlaca")
            continue; // the disclaimers stand below the form, the note on the board under the table
        const QRect tinta(c.x, c.y, c.ancho, 11);
        bool dentro = false;
        for (const QRect& caja : cajas)
            dentro = dentro || caja.adjusted(1, 1, -1, -1).contains(tinta);
        if (!dentro) {
            std::fprintf(stderr, "%s: cell %s(%d) at %d,%d %dx11 is not inside a box\n", impreso,
                         c.control.c_str(), c.indice, c.x, c.y, c.ancho);
            bien = false;
        }
    }
    return bien;
}

void Cabecera(Impreso& f, int ancho, const QString& ficha, const QString& titulo, const QString& subtitulo) {
    f.Fondo(QRect(0, 0, ancho, 44), kAzulOscuro);
    f.Fondo(QRect(0, 44, ancho, 3), kNaranja);
    f.Texto(QRect(10, 4, 90, 36), ficha, 16, Qt::AlignLeft | Qt::AlignVCenter, true, Qt::white);
    f.Texto(QRect(100, 4, ancho - 110, 36), titulo, 12, Qt::AlignLeft | Qt::AlignVCenter, true, Qt::white);
    f.Texto(QRect(10, 50, ancho - 20, 20), subtitulo, 10, Qt::AlignLeft | Qt::AlignVCenter, false,
            kAzulOscuro);
}

// Form L.3: reverberation time and absorption, general method. 586 × 774.
QImage FichaGeneral() {
    Impreso f(586, 774);
    Cabecera(f, 586, QStringLiteral("Ficha L.3"),
             QStringLiteral("Tiempo de reverberación y absorción acústica"),
             QStringLiteral("Método general de cálculo (DB-HR, apartado 3.2.1)"));

    // Room type and volume.
    f.Texto(QRect(4, 78, 104, 20), QStringLiteral("Tipo de recinto:"), 10, Qt::AlignLeft | Qt::AlignVCenter,
            true);
    f.Caja(QRect(108, 77, 292, 21));
    f.Texto(QRect(404, 78, 108, 20), QStringLiteral("Volumen V (m³):"), 10, Qt::AlignRight | Qt::AlignVCenter,
            true);
    f.Caja(QRect(516, 78, 70, 21));

    // Table of the finishes: Elemento, Acabado, S, α 500, α 1000, α 2000, αm, αm·S.
    const int bordes[] = {1, 46, 252, 300, 348, 396, 444, 492, 585};
    const QRect cabeza(1, 104, 585, 54);
    f.Fondo(cabeza, kPanel);
    f.Marco(cabeza);
    f.Texto(QRect(300, 105, 192, 16), QStringLiteral("Coeficiente de absorción α"), 9, Qt::AlignCenter, true);
    f.Linea(300, 121, 492, 121);
    const char* titulos[] = {"Ele-\nmento", "Acabado", "S\n(m²)", "500 Hz",
                             "1000 Hz",     "2000 Hz", "αm",      "A = αm·S\n(m²)"};
    for (int c = 0; c < 8; ++c) {
        const int y = (c >= 3 && c <= 6) ? 121 : 104;
        f.Texto(QRect(bordes[c], y, bordes[c + 1] - bordes[c], 158 - y), QString::fromUtf8(titulos[c]), 9,
                Qt::AlignCenter, true);
        if (c > 0)
            f.Linea(bordes[c], c >= 4 && c <= 6 ? 121 : 104, bordes[c], 157);
    }

    struct Seccion {
        const char* nombre;
        std::array<int, 7> lineas; // row tops less two, then the section's bottom
    };
    const Seccion secciones[] = {
        {"Suelo", {158, 174, 190, 208, 224, 240, 254}},
        {"Techo", {254, 270, 287, 305, 321, 338, 353}},
        {"Paramentos", {353, 369, 385, 401, 418, 434, 452}},
    };
    for (const Seccion& s : secciones) {
        const QRect etiqueta(1, s.lineas[0], 45, s.lineas[6] - s.lineas[0] + 1);
        f.Fondo(etiqueta, kPanel);
        f.Marco(etiqueta);
        f.TextoVertical(etiqueta, QString::fromUtf8(s.nombre), 10);
        for (int fila = 0; fila < 6; ++fila) {
            const int y0 = s.lineas[static_cast<std::size_t>(fila)];
            const int y1 = s.lineas[static_cast<std::size_t>(fila) + 1];
            for (int c = 1; c < 8; ++c) {
                int x0 = bordes[c];
                if (c == 1 && std::string(s.nombre) == "Paramentos" && fila == 0) {
                    // The first walls row: the facade's openings are noted before the finish.
                    const QRect nota(46, y0, 40, y1 - y0 + 1);
                    f.Fondo(nota, kPanel);
                    f.Marco(nota);
                    f.Texto(nota, QStringLiteral("Fachada"), 8, Qt::AlignCenter);
                    x0 = 86;
                }
                f.Caja(QRect(x0, y0, bordes[c + 1] - x0 + 1, y1 - y0 + 1));
            }
        }
    }

    // Objects: the seats.
    const QRect objetos(1, 462, 585, 16);
    f.Fondo(objetos, kAzulOscuro);
    f.Texto(objetos.adjusted(6, 0, 0, 0), QStringLiteral("Objetos (butacas), si los hay"), 10,
            Qt::AlignLeft | Qt::AlignVCenter, true, Qt::white);
    const QRect cabezaObjetos(1, 478, 585, 28);
    f.Fondo(cabezaObjetos, kPanel);
    f.Marco(cabezaObjetos);
    const int bordesObjetos[] = {1, 252, 300, 348, 396, 444, 492, 585};
    const char* titulosObjetos[] = {"Tipo",          "N",          "A₀ 500\n(m²)", "A₀ 1000\n(m²)",
                                    "A₀ 2000\n(m²)", "A₀,m\n(m²)", "N·A₀,m (m²)"};
    for (int c = 0; c < 7; ++c) {
        f.Texto(QRect(bordesObjetos[c], 478, bordesObjetos[c + 1] - bordesObjetos[c], 28),
                QString::fromUtf8(titulosObjetos[c]), 8, Qt::AlignCenter, true);
        if (c > 0)
            f.Linea(bordesObjetos[c], 478, bordesObjetos[c], 505);
        f.Caja(QRect(bordesObjetos[c] + (c == 0 ? 11 : 0), 505,
                     bordesObjetos[c + 1] - bordesObjetos[c] + 1 - (c == 0 ? 11 : 0), 38));
    }
    f.Fondo(QRect(1, 505, 11, 38), kPanel);
    f.Marco(QRect(1, 505, 12, 38));

    // Air, the sum of the absorptions, the resulting absorption (the sum divided by the safety
    // coefficient k when it applies) and the reverberation time.
    struct Resultado {
        int y;
        int alto;
        const char* texto;
    };
    const Resultado resultados[] = {
        {546, 24, "Absorción acústica del aire  4·m·V (m²), solo si V ≥ 250 m³"},
        {572, 24, "Suma de absorciones  Σ = Σ αm,i·Si + Σ N·A₀,m + 4·m·V (m²)"},
        {598, 24, "Absorción acústica resultante  A = Σ / k (m²) ⁽³⁾"},
        {662, 26, "Tiempo de reverberación resultante  T = 0,16·V/A (s)"},
    };
    for (const Resultado& r : resultados) {
        const QRect etiqueta(1, r.y, 484, r.alto);
        f.Fondo(etiqueta, kPanel);
        f.Marco(etiqueta);
        f.Texto(etiqueta.adjusted(8, 0, -4, 0), QString::fromUtf8(r.texto), 10,
                Qt::AlignLeft | Qt::AlignVCenter);
        f.Caja(QRect(484, r.y, 102, r.alto));
    }
    // k, inside the resulting absorption's row.
    f.Texto(QRect(380, 598, 38, 24), QStringLiteral("k ="), 10, Qt::AlignRight | Qt::AlignVCenter);
    f.Caja(QRect(420, 600, 60, 20));
    const QColor gris(80, 80, 80);
    f.Texto(QRect(4, 624, 580, 11),
            QStringLiteral("m: coeficiente de atenuación del aire, 0,006 m⁻¹ en la banda de 500 a 2000 Hz."),
            8, Qt::AlignLeft | Qt::AlignVCenter, false, gris);
    f.Texto(QRect(4, 648, 580, 12),
            QStringLiteral("⁽³⁾ k: coeficiente de seguridad, aplicado a la situación final con el producto; "
                           "sin producto, A = Σ."),
            8, Qt::AlignLeft | Qt::AlignVCenter, false, gris);

    // Compliance: resulting value against the requirement.
    f.Fondo(QRect(1, 692, 585, 13), kAzulOscuro);
    f.Texto(QRect(236, 692, 80, 13), QStringLiteral("Resultante"), 9, Qt::AlignCenter, true, Qt::white);
    f.Texto(QRect(316, 692, 80, 13), QStringLiteral("Exigido"), 9, Qt::AlignCenter, true, Qt::white);
    f.Texto(QRect(400, 692, 180, 13), QStringLiteral("Condición"), 9, Qt::AlignCenter, true, Qt::white);
    const struct {
        int y;
        const char* etiqueta;
        const char* condicion;
    } filas[] = {{704, "Zonas comunes: absorción A (m²)", "A ≥ 0,2·V"},
                 {730, "Aulas, salas y comedores: T (s)", "T ≤ T exigido"}};
    for (const auto& fila : filas) {
        const QRect etiqueta(1, fila.y, 236, 27);
        f.Fondo(etiqueta, kPanel);
        f.Marco(etiqueta);
        f.Texto(etiqueta.adjusted(8, 0, -4, 0), QString::fromUtf8(fila.etiqueta), 9,
                Qt::AlignLeft | Qt::AlignVCenter);
        f.Caja(QRect(236, fila.y, 81, 27));
        f.Caja(QRect(316, fila.y, 81, 27));
        const QRect condicion(396, fila.y, 190, 27);
        f.Marco(condicion);
        f.Texto(condicion, QString::fromUtf8(fila.condicion), 10, Qt::AlignCenter, true, kAzulOscuro);
    }

    kai::EstadoPrograma estado;
    estado.Recinto.Tipo = 2; // every row cell and the seats cells
    if (!CompruebaCeldas(f.cajas, kai::CeldasFichaGeneral(estado), "L.3"))
        std::exit(1);
    f.p.end();
    return f.imagen;
}

// Form L.4: uniform ceiling treatment, simplified method. 615 × 494.
QImage FichaSimplificada() {
    Impreso f(615, 494);
    Cabecera(f, 615, QStringLiteral("Ficha L.4"),
             QStringLiteral("Tiempo de reverberación: tratamiento del techo"),
             QStringLiteral(
                 "Método simplificado de cálculo (DB-HR, apartado 3.2.2): techo con tratamiento uniforme"));
    f.Texto(QRect(8, 74, 600, 30),
            QStringLiteral(
                "Recintos de volumen menor que 350 m³ con tratamiento absorbente uniforme en el techo. "
                "El coeficiente de absorción medio del techo debe ser al menos el exigido."),
            9, Qt::AlignLeft | Qt::AlignVCenter, false, QColor(60, 60, 60));

    const int bordes[] = {1, 204, 292, 380, 460, 504, 548, 614};
    const QRect cabeza(1, 110, 614, 59);
    f.Fondo(cabeza, kPanel);
    f.Marco(cabeza);
    f.Texto(QRect(380, 110, 168, 18), QStringLiteral("Tratamiento del techo"), 9, Qt::AlignCenter, true);
    f.Linea(380, 128, 548, 128);
    const char* titulos[] = {"Tipo de recinto",
                             "Altura libre\nh (m)",
                             "Superficie\ndel techo\nSt (m²)",
                             "Acabado",
                             "Si\n(m²)",
                             "αm,i",
                             "αm,t\nexigido"};
    for (int c = 0; c < 7; ++c) {
        const int y = (c >= 3 && c <= 5) ? 128 : 110;
        f.Texto(QRect(bordes[c], y, bordes[c + 1] - bordes[c], 169 - y), QString::fromUtf8(titulos[c]), 9,
                Qt::AlignCenter, true);
        if (c > 0)
            f.Linea(bordes[c], c >= 4 && c <= 5 ? 128 : 110, bordes[c], 168);
    }
    const char* recintos[] = {"Aulas y salas de conferencias vacías (sin ocupación ni mobiliario)",
                              "Aulas y salas de conferencias vacías incluyendo el total de las butacas",
                              "Restaurantes y comedores vacíos"};
    const int lineas[] = {168, 219, 270, 321};
    for (int fila = 0; fila < 3; ++fila) {
        const QRect etiqueta(1, lineas[fila], 204, lineas[fila + 1] - lineas[fila] + 1);
        f.Fondo(etiqueta, kPanel);
        f.Marco(etiqueta);
        f.Texto(etiqueta.adjusted(6, 2, -4, -2), QString::fromUtf8(recintos[fila]), 9,
                Qt::AlignLeft | Qt::AlignVCenter);
        for (int c = 1; c < 7; ++c)
            f.Caja(QRect(bordes[c], lineas[fila], bordes[c + 1] - bordes[c] + 1,
                         lineas[fila + 1] - lineas[fila] + 1));
    }
    f.Texto(QRect(8, 330, 600, 110),
            QStringLiteral(
                "Notas:\n"
                "– h: altura libre del recinto; St: superficie del techo, en planta.\n"
                "– Los acabados del techo, con sus superficies Si y sus coeficientes αm,i, deben sumar "
                "una absorción no menor que αm,t·St.\n"
                "– αm,t: coeficiente de absorción acústica medio exigido al techo para el tipo de "
                "recinto y su altura libre."),
            9, Qt::AlignLeft | Qt::AlignTop, false, QColor(60, 60, 60));
    const QRect total(1, 450, 500, 29);
    f.Fondo(total, kPanel);
    f.Marco(total);
    f.Texto(total.adjusted(8, 0, -4, 0), QStringLiteral("Absorción del techo   Σ αm,i·Si = αm,t·St  (m²)"),
            10, Qt::AlignLeft | Qt::AlignVCenter, true);
    f.Caja(QRect(500, 450, 114, 29));

    for (std::int16_t tipo : {1, 2, 5}) {
        kai::EstadoPrograma estado;
        estado.Recinto.Tipo = tipo;
        if (!CompruebaCeldas(f.cajas, kai::CeldasFichaSimplificado(estado), "L.4"))
            std::exit(1);
    }
    f.p.end();
    return f.imagen;
}

// The maker's banner of the summary page. 638 × 30.
QImage Banda() {
    QImage imagen = Blanco(638, 30);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient degradado(0, 0, 638, 0);
    degradado.setColorAt(0, kAzulOscuro);
    degradado.setColorAt(1, kAzulMedio);
    p.fillRect(imagen.rect(), degradado);
    p.fillRect(QRect(0, 27, 638, 3), kNaranja);
    p.setPen(Qt::white);
    p.setFont(Fuente(15, true));
    p.drawText(QRect(10, 0, 200, 27), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VELTOR®"));
    p.setPen(kNaranja);
    p.drawText(QRect(92, 0, 200, 27), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KAI HR"));
    p.setPen(Qt::white);
    p.setFont(Fuente(10));
    p.drawText(QRect(200, 0, 428, 27), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("MONTEVAR, S.A.  ·  Acondicionamiento acústico conforme al DB-HR"));
    return imagen;
}

// The mean absorption coefficient symbol, α with a subscript m, black on transparent. 18 × 9.
QImage AlfaMedio() {
    QImage imagen(18, 9, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Drawn stroke by stroke: at this size a font's glyphs blur.
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath alfa;
    alfa.moveTo(8.3, 1.5);
    alfa.cubicTo(7.6, 5.5, 6.2, 7.8, 3.9, 7.8);
    alfa.cubicTo(1.9, 7.8, 1.0, 6.4, 1.0, 4.9);
    alfa.cubicTo(1.0, 3.0, 2.3, 1.6, 4.0, 1.6);
    alfa.cubicTo(6.3, 1.6, 7.2, 4.6, 9.0, 7.8);
    p.drawPath(alfa);
    QPainterPath m;
    m.moveTo(10.6, 8.4);
    m.lineTo(10.6, 4.6);
    m.cubicTo(11.2, 3.9, 13.2, 3.9, 13.4, 5.2);
    m.lineTo(13.4, 8.4);
    m.moveTo(13.4, 5.2);
    m.cubicTo(13.9, 3.9, 16.1, 3.9, 16.4, 5.2);
    m.lineTo(16.4, 8.4);
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(m);
    return imagen;
}

// The previews: a reduced page on white, framed; highlighted, the frame turns orange over a warm tint.
QImage Miniatura(const QImage& pagina, QSize tamano, bool resaltada) {
    QImage imagen = Blanco(tamano.width(), tamano.height());
    QPainter p(&imagen);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(imagen.rect(), resaltada ? QColor(0xFB, 0xE6, 0xD6) : kPanel);
    const QImage reducida = pagina.scaled(tamano.width() - 20, tamano.height() - 20, Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation);
    const QPoint origen((tamano.width() - reducida.width()) / 2, (tamano.height() - reducida.height()) / 2);
    p.fillRect(QRect(origen + QPoint(3, 3), reducida.size()), QColor(0, 0, 0, 60)); // shadow
    p.drawImage(origen, reducida);
    p.setPen(QPen(QColor(150, 160, 175), 1));
    p.drawRect(QRect(origen, reducida.size()).adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::Antialiasing);
    if (resaltada) {
        p.setPen(QPen(kNaranja, 4));
        p.drawRect(QRectF(2, 2, tamano.width() - 4, tamano.height() - 4));
        // A magnifier in the corner.
        p.setPen(QPen(kNaranja, 3));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QRectF(tamano.width() - 44, tamano.height() - 44, 24, 24));
        p.drawLine(QPointF(tamano.width() - 23, tamano.height() - 23),
                   QPointF(tamano.width() - 12, tamano.height() - 12));
    } else {
        p.setPen(QPen(kAzulMedio, 1));
        p.drawRect(QRectF(0.5, 0.5, tamano.width() - 1, tamano.height() - 1));
    }
    return imagen;
}

// A summary page in miniature: title, banner, sections of text.
QImage PaginaResumen(const QImage& banda) {
    QImage pagina = Blanco(793, 960);
    QPainter p(&pagina);
    p.setPen(kAzulOscuro);
    p.setFont(Fuente(22, true));
    p.drawText(QRect(60, 30, 680, 70), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("INFORME DEL ACONDICIONAMIENTO ACÚSTICO DEL RECINTO CONFORME AL DB-HR"));
    p.drawImage(QRect(60, 110, 680, 32), banda);
    int y = 170;
    const int secciones[][2] = {{9, 1}, {7, 3}, {6, 3}};
    for (const auto& s : secciones) {
        p.fillRect(QRect(60, y, 360, 16), kAzulOscuro);
        y += 34;
        for (int i = 0; i < s[0]; ++i) {
            const int largo = 300 + (i * 137) % 360;
            p.fillRect(QRect(80, y, largo, 10), QColor(120, 128, 140));
            y += 24;
        }
        y += 24;
    }
    p.fillRect(QRect(60, 900, 680, 8), QColor(170, 176, 186));
    p.fillRect(QRect(60, 918, 520, 8), QColor(170, 176, 186));
    return pagina;
}

// The characteristics page in miniature: a perforated board and its data.
QImage PaginaCaracteristicas(const QImage& banda) {
    QImage pagina = Blanco(741, 960);
    QPainter p(&pagina);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(QRect(40, 30, 661, 32), banda);
    p.setPen(kAzulOscuro);
    p.setFont(Fuente(28, true));
    p.drawText(QRect(40, 80, 661, 50), Qt::AlignLeft, QStringLiteral("Ficha técnica"));
    p.fillRect(QRect(60, 150, 620, 380), QColor(0xDD, 0xE3, 0xEA));
    p.setPen(Qt::NoPen);
    p.setBrush(kAzulOscuro);
    for (int fy = 170; fy < 520; fy += 26)
        for (int fx = 80; fx < 670; fx += 26)
            p.drawEllipse(QPoint(fx, fy), 7, 7);
    int y = 570;
    for (int i = 0; i < 12; ++i) {
        p.fillRect(QRect(60, y, 200, 12), kAzulMedio);
        p.fillRect(QRect(300, y, 120 + (i * 71) % 300, 12), QColor(120, 128, 140));
        y += 30;
    }
    return pagina;
}

bool Guarda(const QImage& imagen, const QString& ruta) {
    QDir().mkpath(QFileInfo(ruta).path());
    if (!imagen.save(ruta)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
        return false;
    }
    std::printf("%s\n", qPrintable(ruta));
    return true;
}

bool GuardaGif(const QImage& imagen, const QString& ruta, const QTemporaryDir& temporal) {
    const QString png = temporal.filePath(QFileInfo(ruta).completeBaseName() + QStringLiteral(".png"));
    if (!imagen.save(png))
        return false;
    if (QProcess::execute(QStringLiteral("convert"), {png, QStringLiteral("-strip"), ruta}) != 0) {
        std::fprintf(stderr, "convert failed for %s\n", qPrintable(ruta));
        return false;
    }
    std::printf("%s\n", qPrintable(ruta));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication aplicacion(argc, argv);
    const QString assets = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KAI_RUTA_ASSETS);
    const QString imagenes = assets + QStringLiteral("/Imagenes/");
    QTemporaryDir temporal;

    const QImage l3 = FichaGeneral();
    const QImage l4 = FichaSimplificada();
    const QImage banda = Banda();
    bool bien = Guarda(l3, imagenes + QStringLiteral("Informe/FichaL3.png"));
    bien = Guarda(l4, imagenes + QStringLiteral("Informe/FichaL4.png")) && bien;
    bien = Guarda(banda, imagenes + QStringLiteral("Informe/Banda.png")) && bien;
    bien = Guarda(AlfaMedio(), imagenes + QStringLiteral("Informe/AlfaMedio.png")) && bien;

    const QImage resumen = PaginaResumen(banda);
    const QImage caracteristicas = PaginaCaracteristicas(banda);
    const struct {
        const QImage* pagina;
        QSize tamano;
        const char* plana;
        const char* resaltada;
    } vistas[] = {
        {&resumen, {224, 265}, "InformePeqSinResalte.gif", "InformePeqResaltado.gif"},
        {&caracteristicas, {225, 265}, "CaracteristicasPeqSinResalte.gif", "CaracteristicasPeqResaltada.gif"},
        {&l3, {225, 265}, "FichaPeqSinResalte.gif", "FichaPeqResaltada.gif"},
    };
    for (const auto& v : vistas) {
        bien =
            GuardaGif(Miniatura(*v.pagina, v.tamano, false), imagenes + QLatin1String(v.plana), temporal) &&
            bien;
        bien = GuardaGif(Miniatura(*v.pagina, v.tamano, true), imagenes + QLatin1String(v.resaltada),
                         temporal) &&
               bien;
    }
    return bien ? 0 : 1;
}
