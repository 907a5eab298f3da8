#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace kai::prueba {

// Runs f on the modal window that the next action opens, then makes sure it is closed so that no test can
// stay blocked. Each call handles one window.
inline void EnVentana(std::function<void(QDialog*)> f) {
    QTimer::singleShot(0, [f] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) {
            QFAIL("no modal window opened");
            return;
        }
        f(d);
        if (d->isVisible())
            d->close();
    });
}

// Runs accion and tells whether it opened a modal window, which is closed at once (a question closed is
// answered "No"), so that no test can stay blocked.
inline bool AbreVentana(const std::function<void()>& accion) {
    bool abierta = false;
    QTimer::singleShot(0, [&abierta] {
        if (QWidget* d = QApplication::activeModalWidget()) {
            abierta = true;
            d->close();
        }
    });
    accion();
    QApplication::processEvents();
    return abierta;
}

// Answers the question that the next action asks before discarding work (ConfirmaPerdida): "Sí" when si,
// otherwise "No". The question asked goes to *pregunta when given.
inline void Responde(bool si, QString* pregunta = nullptr) {
    EnVentana([si, pregunta](QDialog* d) {
        QCOMPARE(d->objectName(), QStringLiteral("ConfirmaPerdida"));
        if (pregunta)
            *pregunta = qobject_cast<QMessageBox*>(d)->text();
        QTest::mouseClick(d->findChild<QPushButton*>(si ? QStringLiteral("cmdSi") : QStringLiteral("cmdNo")),
                          Qt::LeftButton);
    });
}

// Picks entry n of a list with the keyboard, as a user would.
inline void Elige(QComboBox* c, int n) {
    c->setFocus(Qt::TabFocusReason);
    if (c->currentIndex() < 0)
        QTest::keyClick(c, Qt::Key_Home);
    while (c->currentIndex() < n)
        QTest::keyClick(c, Qt::Key_Down);
    while (c->currentIndex() > n)
        QTest::keyClick(c, Qt::Key_Up);
}

} // namespace kai::prueba
