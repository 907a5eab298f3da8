// Saves pictures of the room screen in its main states, to look at it without a display:
//   QT_QPA_PLATFORM=offscreen build/tests/room_capturas <folder>
#include "common/MarcoPrueba.h"
#include "screens/common/Preguntas.h"
#include "screens/coverings/frmButacas.h"
#include "screens/coverings/frmParedes.h"
#include "screens/coverings/frmSuelo.h"
#include "screens/room/frmCalculoAvanzado.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace kai;

namespace {
void Guarda(QWidget& w, const QString& carpeta, const char* nombre) {
    QApplication::processEvents();
    w.grab().save(carpeta + QLatin1Char('/') + QLatin1String(nombre) + QStringLiteral(".png"));
}
void Escribe(QWidget& w, const char* caja, const char* texto) {
    auto* e = w.findChild<QLineEdit*>(QLatin1String(caja));
    e->clearFocus();
    e->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(e, QLatin1String(texto));
}
void Cubre(MarcoPrueba& m, frmCalculoAvanzado& w, Superficie s, int ranura, float area, float alpha,
           const char* n) {
    auto& slot = m.estado.Recinto.Grupo(s)[static_cast<std::size_t>(ranura)];
    slot.Nombre = n;
    slot.Superficie = area;
    slot.AlphaMedio = alpha;
    w.TrasEditor();
}
// Saves the question that the next action asks, then answers it.
void GuardaPregunta(const QString& carpeta, const char* nombre, bool si) {
    QTimer::singleShot(100, [carpeta, nombre, si] {
        auto* d = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!d)
            return;
        Guarda(*d, carpeta, nombre);
        d->findChild<QPushButton*>(si ? QStringLiteral("cmdSi") : QStringLiteral("cmdNo"))->click();
    });
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // Optional width and height of the screen (the room screen inside the main window at 1366 × 768).
    const QSize tamano(argc > 3 ? QString::fromLocal8Bit(argv[2]).toInt() : 1366,
                       argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 660);
    {
        MarcoPrueba m;
        frmCalculoAvanzado w(m);
        w.resize(tamano);
        w.show();
        Guarda(w, carpeta, "room_vacia");
        auto* cbo = w.findChild<QComboBox*>(QStringLiteral("cboRecinto"));
        cbo->setFocus();
        QTest::keyClick(cbo, Qt::Key_Home);
        Escribe(w, "txtAncho", "10");
        Escribe(w, "txtLargo", "7");
        Escribe(w, "txtAlto", "5,1");
        Guarda(w, carpeta, "room_aviso");
    }
    for (int caso = 0; caso < 2; ++caso) {
        MarcoPrueba m;
        frmCalculoAvanzado w(m);
        w.resize(tamano);
        w.show();
        auto* cbo = w.findChild<QComboBox*>(QStringLiteral("cboRecinto"));
        cbo->setFocus();
        QTest::keyClick(cbo, Qt::Key_Home);
        Escribe(w, "txtAncho", "6,5");
        Escribe(w, "txtLargo", "8,2");
        Escribe(w, "txtAlto", "3,5");
        const float techo = 6.5f * 8.2f;
        Cubre(m, w, Superficie::Techo, 0, 40.0f, caso == 0 ? 0.9f : 0.03f, "Placa de escayola lisa");
        Cubre(m, w, Superficie::Techo, 1, techo - 40.0f, 0.05f, "Forjado de hormigón visto");
        Cubre(m, w, Superficie::Paredes, 0, (6.5f + 8.2f) * 7.0f, 0.03f, "Enlucido de yeso");
        Cubre(m, w, Superficie::Suelo, 0, techo, 0.06f, "Parquet sobre rastreles");
        w.findChild<QPushButton*>(QStringLiteral("cmdCalcular"))->click();
        Guarda(w, carpeta, caso == 0 ? "room_cumple" : "room_no_cumple");
    }
    {
        // What the screen says when input would be lost or is refused.
        MarcoPrueba m;
        frmCalculoAvanzado w(m);
        w.resize(tamano);
        w.show();
        auto* cbo = w.findChild<QComboBox*>(QStringLiteral("cboRecinto"));
        cbo->setFocus();
        QTest::keyClick(cbo, Qt::Key_Home);
        Escribe(w, "txtAncho", "5");
        Escribe(w, "txtLargo", "4");
        Escribe(w, "txtAlto", "3");
        Cubre(m, w, Superficie::Techo, 0, 20.0f, 0.5f, "Placa de escayola lisa");
        GuardaPregunta(carpeta, "pregunta_dimensiones", false);
        Escribe(w, "txtLargo", "6");
        m.estado.Recinto = BorraRevestimientos(m.estado.Recinto);
        w.TrasEditor();
        w.findChild<QComboBox*>(QStringLiteral("cboRecinto"))->setFocus();
        QTest::keyClick(cbo, Qt::Key_End);
        Escribe(w, "txtLargo", "1200");
        Guarda(w, carpeta, "room_dimension_excesiva");
        w.findChild<QPushButton*>(QStringLiteral("cmdCoefSeguridad"))->click();
        QTest::keyClicks(w.findChild<QLineEdit*>(QStringLiteral("txtCoefSeguridad")), QStringLiteral("2,5"));
        QTest::keyClick(w.findChild<QLineEdit*>(QStringLiteral("txtCoefSeguridad")), Qt::Key_Return);
        Guarda(w, carpeta, "room_coeficiente_excesivo");
        GuardaPregunta(carpeta, "pregunta_nuevo", false);
        ConfirmaPerdida(&w, QStringLiteral("Se perderán los datos del recinto actual (tipo, dimensiones y "
                                           "revestimientos). ¿Desea empezar un proyecto nuevo?"));
    }
    {
        MarcoPrueba m;
        m.estado.Recinto.Ancho = 4.0f;
        m.estado.Recinto.Largo = 5.0f;
        m.estado.Recinto.Alto = 3.0f;
        m.estado.Recinto.Techo[0].Nombre = "Forjado de hormigón visto";
        m.estado.Recinto.Techo[0].Superficie = 6.0f;
        frmParedes techo(m, Superficie::Techo, std::nullopt);
        techo.show();
        auto* cbo = techo.findChild<QComboBox*>(QStringLiteral("cboRevestimientos"));
        cbo->setFocus();
        QTest::keyClick(cbo, Qt::Key_Down);
        auto* area = techo.findChild<QLineEdit*>(QStringLiteral("txtAreaRevestimiento"));
        area->clear();
        QTest::keyClicks(area, QStringLiteral("9,5"));
        Guarda(techo, carpeta, "editor_techo");
        area->clear();
        QTest::keyClicks(area, QStringLiteral("25"));
        Guarda(techo, carpeta, "editor_techo_excede");
        techo.reject();
        frmParedes paredes(m, Superficie::Paredes, std::nullopt);
        paredes.show();
        Guarda(paredes, carpeta, "editor_paredes");
        paredes.reject();
        frmParedes existente(m, Superficie::Techo, 0);
        existente.show();
        GuardaPregunta(carpeta, "pregunta_borrar", false);
        existente.findChild<QPushButton*>(QStringLiteral("cmdBorrar"))->click();
        existente.reject();
        frmSuelo suelo(m);
        suelo.show();
        Guarda(suelo, carpeta, "eleccion_suelo");
        frmButacas butacas(m);
        butacas.show();
        for (auto [n, t] :
             {std::pair{"txtLargo", "50"}, {"txtAncho", "55"}, {"txtPasillo", "45"}, {"txtFilas", "8"}}) {
            auto* e = butacas.findChild<QLineEdit*>(QLatin1String(n));
            e->clear();
            QTest::keyClicks(e, QLatin1String(t));
        }
        Guarda(butacas, carpeta, "editor_butacas");
    }
    return 0;
}
