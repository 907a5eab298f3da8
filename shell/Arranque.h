#pragma once

#include "frmBienvenido.h"
#include "frmSplash.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

namespace kai {

class MDIFORM1;

// Qt's own buttons and dialogs (file dialog, message boxes) in Spanish, from the translations the Qt of
// the machine brings; without them they stay in English.
void CargaTraduccionesQt(QCoreApplication& app);

// The start-up order: the splash screen; when it closes, the main window (opened maximized) with the
// room screen inside; the offer of any project left unsaved by a crash; the project given to open, if
// any; otherwise the welcome screen, modal over it. Separate from the main window so that
// tests can build the main window without the splash.
class Arranque : public QObject {
    Q_OBJECT
public:
    explicit Arranque(MDIFORM1& marco, QObject* padre = nullptr);

    // Shows the splash screen; the rest follows when it closes.
    void Inicia();
    // A project to open once the main window is up (the file given on the command line).
    void AbreAlIniciar(const QString& ruta) { rutaInicial_ = ruta; }

    frmSplash* Splash() const { return splash_; }
    frmBienvenido* Bienvenido() const { return bienvenido_; }

signals:
    // The welcome screen is on show.
    void bienvenidoMostrado();

private:
    void SplashCerrado();

    MDIFORM1& marco_;
    QString rutaInicial_;
    QPointer<frmSplash> splash_;
    QPointer<frmBienvenido> bienvenido_;
};

} // namespace kai
