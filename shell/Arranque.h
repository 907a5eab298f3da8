#pragma once

#include "frmBienvenido.h"
#include "frmSplash.h"

#include <QObject>
#include <QPointer>

namespace kai {

class MDIFORM1;

// The start-up order: the splash screen; when it closes, the main window (opened maximized) with the
// room screen inside; then the welcome screen, modal over it. Separate from the main window so that
// tests can build the main window without the splash.
class Arranque : public QObject {
    Q_OBJECT
public:
    explicit Arranque(MDIFORM1& marco, QObject* padre = nullptr);

    // Shows the splash screen; the rest follows when it closes.
    void Inicia();

    frmSplash* Splash() const { return splash_; }
    frmBienvenido* Bienvenido() const { return bienvenido_; }

signals:
    // The welcome screen is on show.
    void bienvenidoMostrado();

private:
    void SplashCerrado();

    MDIFORM1& marco_;
    QPointer<frmSplash> splash_;
    QPointer<frmBienvenido> bienvenido_;
};

} // namespace kai
