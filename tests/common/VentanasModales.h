#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialog>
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
