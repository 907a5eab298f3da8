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
// Texts those translations leave in English are supplied by the program.
void CargaTraduccionesQt(QCoreApplication& app);

// The user's data folder used to be named after the product ("VELTOR® KAI HR"); it is now an ASCII name.
// Moves the old folder to the new place once: only when the old one exists and the new one does not.
// Returns whether it moved it.
bool TrasladaCarpetaDatos(const QString& antigua, const QString& nueva);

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
