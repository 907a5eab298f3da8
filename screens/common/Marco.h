#pragma once

#include "model/EstadoPrograma.h"

#include <QString>

class QWidget;

namespace kai {

// The three stages of a project, as the stage tabs number them.
enum class Etapa { Introduccion = 1, Seleccion = 2, Informe = 3 };

// What a screen may ask of the main window. The main window implements it; tests pass a recording
// double, so any screen can be built on a fresh state without the rest of the program.
class Marco {
public:
    virtual ~Marco() = default;

    // The project and the program-wide variables.
    virtual EstadoPrograma& Estado() = 0;
    // The owner of modal windows (editors, viewers, message boxes).
    virtual QWidget* Propietario() = 0;

    // Stage windows: shown maximized inside the frame, loaded on first show. Unloading runs the
    // screen's closing handler; unloading a screen that is not loaded does nothing.
    virtual void MuestraEtapa(Etapa etapa) = 0;
    virtual void OcultaEtapa(Etapa etapa) = 0;
    virtual void DescargaEtapa(Etapa etapa) = 0;
    virtual QWidget* VentanaEtapa(Etapa etapa) = 0; // nullptr while not loaded

    // Stage tabs 1 to 3.
    virtual void PestanaActual(int pestana, bool actual) = 0;
    virtual void PestanaHabilitada(int pestana, bool habilitada) = 0;

    // Help at a context number; the sound sample of a reverberation time (s); the main window's
    // one-shot timer that brings the room screen back after the no-solution screen.
    virtual void MostrarAyuda(int contexto) = 0;
    virtual void EscucharReverberacion(float tiempo) = 0;
    virtual void IniciaTimerMDI() = 0;

    // A message box with an OK button; an empty title shows the program's title.
    virtual void Mensaje(const QString& texto, const QString& titulo = {}) = 0;
};

// Title of message boxes that are given none.
inline const QString kTituloMensajes = QStringLiteral("Veltor(r) KAI HR");

} // namespace kai
