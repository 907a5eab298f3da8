// Every converted screen at the displays people use: each visible control inside its window (or inside
// the contents of a scroll area, reachable by scrolling), no two controls over each other, no text cut.
// And under a dark desktop palette, the program's own light palette keeps text dark on light panels.

#include "screens/common/Paleta.h"
#include "screens/coverings/frmButacas.h"
#include "screens/coverings/frmParedes.h"
#include "screens/coverings/frmSuelo.h"
#include "screens/report/frmInformedeResultados.h"
#include "screens/solutions/frmNoCumple.h"
#include "screens/solutions/frmSolucionesProyecto.h"
#include "shell/frmBienvenido.h"

#include "../report/ProyectoReal.h"
#include "common/MarcoPrueba.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace kai;

namespace {

const std::string kRuta = KAI_RUTA_SALIDA;

// A display and its scale. The stage window is what the main window leaves of it: its title bar,
// menu, tabs and status line take about 130 pixels of height and its frame 16 of width.
struct Pantalla {
    QSize fisica;
    double escala;
};
const std::vector<Pantalla> kPantallas{
    {{1024, 600}, 1.0}, {{1366, 768}, 1.0}, {{1366, 768}, 1.25}, {{1920, 1080}, 1.5}, {{2560, 1440}, 2.0}};

QSize VentanaDeEtapa(const Pantalla& p) {
    const QSize logica(qRound(p.fisica.width() / p.escala), qRound(p.fisica.height() / p.escala));
    return logica - QSize(16, 130);
}

struct Caso {
    const char* nombre;
    std::function<std::unique_ptr<QWidget>(MarcoPrueba&)> crea;
    bool conCapas = true;      // laid out with layouts: the arrangement is checked too
    bool sinDesplazar = false; // everything fits without scrolling
};

std::vector<Caso> Casos() {
    return {
        {"Informe, proyecto tratado",
         [](MarcoPrueba& marco) {
             marco.estado = prueba::ProyectoReal(kRuta, true);
             return std::make_unique<frmInformedeResultados>(marco);
         },
         true, true},
        {"Informe, recinto que cumple",
         [](MarcoPrueba& marco) {
             marco.estado = prueba::ProyectoReal(kRuta, false);
             return std::make_unique<frmInformedeResultados>(marco);
         },
         true, true},
        {"Selección del producto",
         [](MarcoPrueba& marco) {
             marco.estado = prueba::ProyectoReal(kRuta, true);
             return std::unique_ptr<QWidget>(CreaSeleccion(marco));
         },
         false},
        {"Sin producto que cumpla",
         [](MarcoPrueba& marco) {
             marco.estado = prueba::ProyectoReal(kRuta, false);
             return std::make_unique<frmNoCumple>(marco);
         },
         false},
        {"Revestimientos de las paredes",
         [](MarcoPrueba& marco) {
             marco.estado = prueba::ProyectoReal(kRuta, false);
             return std::make_unique<frmParedes>(marco, Superficie::Paredes, std::nullopt);
         },
         false},
        {"Butacas",
         [](MarcoPrueba& marco) {
             marco.estado = prueba::ProyectoReal(kRuta, false);
             return std::make_unique<frmButacas>(marco);
         },
         false},
        {"Suelo",
         [](MarcoPrueba& marco) {
             marco.estado = prueba::ProyectoReal(kRuta, false);
             return std::make_unique<frmSuelo>(marco);
         },
         false},
        {"Bienvenida",
         [](MarcoPrueba&) {
             return std::make_unique<frmBienvenido>(QStringLiteral(KAI_RUTA_SALIDA "Imagenes"), nullptr);
         },
         false},
    };
}

bool EsControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

// Where the user reaches a control: the contents of the innermost scroll area holding it, or the window.
QWidget* Alcance(QWidget* control, QWidget* ventana) {
    for (QWidget* w = control->parentWidget(); w && w != ventana; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w))
            return area->widget();
    return ventana;
}

QRect En(QWidget* control, QWidget* referencia) {
    return QRect(control->mapTo(referencia, QPoint(0, 0)), control->size());
}

bool EsAntecesor(const QWidget* a, const QWidget* b) {
    for (const QWidget* w = b->parentWidget(); w; w = w->parentWidget())
        if (w == a)
            return true;
    return false;
}

QString Nombre(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The text a control shows does not fit it (an elided text carries the whole one as its tooltip).
QString TextoCortado(QWidget* w) {
    if (auto* etiqueta = qobject_cast<QLabel*>(w)) {
        const QString texto = etiqueta->text();
        if (texto.isEmpty() || (!etiqueta->toolTip().isEmpty() && etiqueta->toolTip() != texto &&
                                etiqueta->toolTip().contains(texto.left(texto.indexOf(QChar(0x2026))))))
            return {};
        const QRect contenido = etiqueta->contentsRect();
        if (etiqueta->wordWrap()) {
            const int necesario = etiqueta->heightForWidth(contenido.width());
            return necesario > contenido.height() ? QStringLiteral("needs %1 px of height, has %2")
                                                        .arg(necesario)
                                                        .arg(contenido.height())
                                                  : QString();
        }
        const int necesario = Qt::mightBeRichText(texto) ? etiqueta->sizeHint().width()
                                                         : etiqueta->fontMetrics().horizontalAdvance(texto);
        return necesario > contenido.width()
                   ? QStringLiteral("needs %1 px of width, has %2").arg(necesario).arg(contenido.width())
                   : QString();
    }
    if (auto* boton = qobject_cast<QAbstractButton*>(w); boton && !boton->text().isEmpty()) {
        const int necesario = boton->fontMetrics().horizontalAdvance(boton->text()) +
                              (boton->icon().isNull() ? 0 : boton->iconSize().width() + 4);
        return necesario > boton->width()
                   ? QStringLiteral("needs %1 px of width, has %2").arg(necesario).arg(boton->width())
                   : QString();
    }
    return {};
}

// Every fault of the screen's arrangement, one line each.
QStringList FaltasDeDisposicion(QWidget* ventana) {
    QStringList faltas;
    std::vector<QWidget*> controles;
    for (QWidget* w : ventana->findChildren<QWidget*>())
        if (EsControl(w) && w->isVisibleTo(ventana) && !w->size().isEmpty())
            controles.push_back(w);
    for (QWidget* c : controles) {
        QWidget* alcance = Alcance(c, ventana);
        if (!alcance->rect().contains(En(c, alcance)))
            faltas << Nombre(c) + QStringLiteral(" out of reach");
        if (const QString corte = TextoCortado(c); !corte.isEmpty())
            faltas << Nombre(c) + QStringLiteral(" text cut: ") + corte;
    }
    for (std::size_t i = 0; i < controles.size(); ++i)
        for (std::size_t j = i + 1; j < controles.size(); ++j) {
            QWidget* a = controles[i];
            QWidget* b = controles[j];
            if (EsAntecesor(a, b) || EsAntecesor(b, a) || Alcance(a, ventana) != Alcance(b, ventana))
                continue;
            QWidget* alcance = Alcance(a, ventana);
            if (En(a, alcance).intersects(En(b, alcance)))
                faltas << Nombre(a) + QStringLiteral(" over ") + Nombre(b);
        }
    // A scroll area itself stays inside the window.
    for (QScrollArea* area : ventana->findChildren<QScrollArea*>())
        if (area->isVisibleTo(ventana) && !ventana->rect().contains(En(area, ventana)))
            faltas << Nombre(area) + QStringLiteral(" out of the window");
    return faltas;
}

// WCAG relative luminance and contrast ratio.
double Luminancia(const QColor& c) {
    const auto lineal = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
}

double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminancia(a);
    const double lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour behind a control: that of the nearest widget, itself included, that paints its background
// (filled from its palette, or by its style sheet, which puts that colour in the palette too).
QColor Fondo(QWidget* w) {
    for (QWidget* v = w; v; v = v->parentWidget())
        if (v->autoFillBackground() || v->testAttribute(Qt::WA_StyledBackground) || v->isWindow())
            return v->palette().color(QPalette::Active, v->backgroundRole());
    return w->palette().color(QPalette::Active, QPalette::Window);
}

// A control's text is readable: its colour and the colour behind it differ enough (WCAG's 3:1).
bool TextoLegible(QWidget* w) {
    // A push button's text stands on its own face.
    const QColor fondo =
        qobject_cast<QPushButton*>(w) ? w->palette().color(QPalette::Active, QPalette::Button) : Fondo(w);
    return Contraste(w->palette().color(QPalette::Active, w->foregroundRole()), fondo) >= 3.0;
}

QPalette PaletaOscura() {
    QPalette oscura(QColor(0xE0, 0xE0, 0xE0), QColor(0x2A, 0x2A, 0x2E));
    oscura.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    oscura.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    oscura.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    oscura.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x22));
    oscura.setColor(QPalette::Button, QColor(0x35, 0x35, 0x3A));
    return oscura;
}

QStringList TextosIlegibles(QWidget* ventana) {
    QStringList ilegibles;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        const bool conTexto = (qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->text().isEmpty()) ||
                              qobject_cast<QAbstractButton*>(w);
        // A colour the screen names itself (a watermark, white on a band) is the design's, not the desktop's.
        auto* etiqueta = qobject_cast<QLabel*>(w);
        const bool colorPropio = w->styleSheet().contains(QStringLiteral("color")) ||
                                 (etiqueta && etiqueta->text().contains(QStringLiteral("color:")));
        if (conTexto && !colorPropio && w->isVisibleTo(ventana) && !TextoLegible(w))
            ilegibles << Nombre(w);
    }
    return ilegibles;
}

} // namespace

class DisposicionTest : public QObject {
    Q_OBJECT
private slots:
    void init() { AplicaPaletaPrograma(); }

    void CadaPantallaCabeEnCadaPantalla_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("pantalla");
        const double escala = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        const auto casos = Casos();
        for (std::size_t p = 0; p < kPantallas.size(); ++p) {
            if (!qFuzzyCompare(kPantallas[p].escala, escala))
                continue;
            for (std::size_t c = 0; c < casos.size(); ++c)
                if (casos[c].conCapas)
                    QTest::addRow("%s, %dx%d at %d %%", casos[c].nombre, kPantallas[p].fisica.width(),
                                  kPantallas[p].fisica.height(), qRound(kPantallas[p].escala * 100))
                        << static_cast<int>(c) << static_cast<int>(p);
        }
    }
    void CadaPantallaCabeEnCadaPantalla() {
        QFETCH(int, caso);
        QFETCH(int, pantalla);
        MarcoPrueba marco;
        const Caso c = Casos()[static_cast<std::size_t>(caso)];
        auto ventana = c.crea(marco);
        ventana->resize(VentanaDeEtapa(kPantallas[static_cast<std::size_t>(pantalla)]));
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana.get()));
        if (ventana->layout())
            ventana->layout()->activate();
        QCoreApplication::processEvents();
        const QStringList faltas = FaltasDeDisposicion(ventana.get());
        if (const QString carpeta = qEnvironmentVariable("KAI_CAPTURAS"); !carpeta.isEmpty())
            ventana->grab().save(
                carpeta + QLatin1Char('/') +
                QString::fromLatin1(QTest::currentDataTag())
                    .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_")) +
                QStringLiteral(".png"));
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QStringLiteral("; "))));
        if (c.sinDesplazar)
            for (QScrollArea* area : ventana->findChildren<QScrollArea*>())
                QVERIFY2(area->widget()->height() <= area->viewport()->height(), qPrintable(Nombre(area)));
    }

    // A dark desktop palette is what the screens meet on many desktops; the program's own light palette
    // keeps every text readable on its panel. Without it the same check finds light text, so it sees the
    // fault.
    void PaletaOscuraDelEscritorio_TextoSiempreLegible() {
        for (const bool propia : {false, true}) {
            QApplication::setPalette(PaletaOscura());
            if (propia)
                AplicaPaletaPrograma();
            QStringList ilegibles;
            for (const Caso& c : Casos()) {
                MarcoPrueba marco;
                auto ventana = c.crea(marco);
                ventana->show();
                for (const QString& nombre : TextosIlegibles(ventana.get()))
                    ilegibles << QString::fromUtf8(c.nombre) + QStringLiteral(": ") + nombre;
                if (const QString carpeta = qEnvironmentVariable("KAI_CAPTURAS");
                    propia && !carpeta.isEmpty())
                    ventana->grab().save(carpeta + QStringLiteral("/oscura_") + ventana->objectName() +
                                         QStringLiteral(".png"));
            }
            if (propia)
                QVERIFY2(ilegibles.isEmpty(), qPrintable(ilegibles.join(QStringLiteral(", "))));
            else
                QVERIFY(!ilegibles.isEmpty());
        }
    }
};

QTEST_MAIN(DisposicionTest)
#include "DisposicionTest.moc"
