#pragma once

#include "VentanaAyuda.h"
#include "screens/common/Marco.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QLockFile;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace kai {

class Calculadora;
class ImagenPulsable;
class ReproductorSonidos;

// The main window: the frame that hosts the three stage screens as maximized child windows, the stage
// tabs, the menus and the tools. It owns the one EstadoPrograma of the program.
//
// Stage screens are registered, not named here: main() calls RegistraEtapa once for each stage
// screen that exists, and every handler (tabs, new project, TimerMDI) builds screens through those
// factories. A stage with no registered screen is simply not shown.
class MDIFORM1 : public QMainWindow, public Marco {
    Q_OBJECT
public:
    using FabricaEtapa = std::function<QWidget*(Marco&)>;
    using AccionMarco = std::function<void(Marco&)>;
    using Presentador = std::function<void(const QString& texto, const QString& titulo)>;

    // rutaPrograma: the program's folder as the platform writes it (trailing separator optional). The
    // main window makes it the current directory and RutaPrograma.
    explicit MDIFORM1(const QString& rutaPrograma, QWidget* padre = nullptr);
    ~MDIFORM1() override;

    // The screen of a stage. Its window title is the child window's caption. The factory runs each
    // time the stage is shown while not loaded; unloading closes the screen (its closeEvent runs at
    // once, so its closing handler belongs there) and then deletes it.
    void RegistraEtapa(Etapa etapa, FabricaEtapa fabrica);

    // The action of "Ver" > "&Catálogo" (the catalogue index as a modal window owned by this window).
    // Registering it enables the menu item; HabilitaCatalogo turns it on or off afterwards.
    void RegistraCatalogo(AccionMarco accion);
    void HabilitaCatalogo(bool habilitado);

    // How Mensaje shows its box. By default a QMessageBox with an OK button; tests record instead.
    void RegistraPresentador(Presentador presentador);

    // How the file of a project is chosen: guardar for «Guardar como…» (proposing `propuesto`, a full
    // path), otherwise for «Abrir…» (starting in `propuesto`, a folder). An empty answer cancels. By
    // default the desktop's file dialog; tests answer themselves.
    using ElectorArchivo = std::function<QString(bool guardar, const QString& propuesto)>;
    void RegistraElectorArchivo(ElectorArchivo elector);

    // Marco.
    EstadoPrograma& Estado() override { return estado_; }
    QWidget* Propietario() override { return this; }
    void MuestraEtapa(Etapa etapa) override;
    void OcultaEtapa(Etapa etapa) override;
    void DescargaEtapa(Etapa etapa) override;
    QWidget* VentanaEtapa(Etapa etapa) override;
    void PestanaActual(int pestana, bool actual) override;
    void PestanaHabilitada(int pestana, bool habilitada) override;
    void MostrarAyuda(int contexto) override;
    void EscucharReverberacion(float tiempo) override;
    void IniciaTimerMDI() override;
    void Mensaje(const QString& texto, const QString& titulo = {}) override;

    // Tab states as the pictures show them (tabs 1 to 3).
    bool EsPestanaActual(int pestana) const;
    bool EsPestanaHabilitada(int pestana) const;

    // Menu commands and tab clicks. «Nuevo», «Abrir…», «Salir» and closing the window ask first whether
    // to save unsaved changes; the save commands return whether the project was saved.
    void ArchivoNuevo();
    void ArchivoAbrir();
    bool ArchivoGuardar();
    bool ArchivoGuardarComo();
    void ArchivoDatosProyecto();
    void ArchivoSalir();
    void PulsaPestana(int pestana);
    void IniciaCalculadora();
    void AyudaAcercaDe();

    // Opens the project file at `ruta` (after the unsaved-changes question). A bad file leaves the current
    // project as it was and says why. Returns whether the project was opened.
    bool AbreProyecto(const QString& ruta);
    // The file of the current project; empty until it is first saved.
    QString RutaProyecto() const { return rutaProyecto_; }
    // The name the title and the questions give the project.
    QString NombreProyecto() const;
    // Whether the project differs from its file (or, never saved, from a new project).
    bool HayCambios() const;
    // Notices changes made by the screens: the title's mark, and a recovery copy once a change has
    // settled for a tick. Runs every second; tests call it directly.
    void CompruebaCambios();
    // The last projects opened or saved, most recent first (at most 8).
    QStringList ProyectosRecientes() const;
    // Recovery copies left by a session that ended without closing (a crash): offers each, once, to be
    // opened again. Called at start-up. Returns whether one was opened.
    bool OfreceRecuperacion();
    // The folder of the recovery copies.
    static QString CarpetaRecuperacion();
    // The recovery copy of this session, empty while none was written.
    QString RutaRecuperacion() const { return rutaRecuperacion_; }

    QTimer* TimerMDI() { return &timerMDI_; }
    Calculadora& CalculadoraSistema() { return *calculadora_; }
    ReproductorSonidos& Reproductor() { return *reproductor_; }
    VentanaAyuda* Ayuda() const { return ayuda_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CreaMenus();
    void CreaBarraHerramientas();
    void ActualizaAccionesPestana();
    void TimerMDI_Timer();

    // The unsaved-changes question: true when the caller may go on (saved or discarded).
    bool ConfirmaCambios();
    bool GuardaEn(const QString& ruta);
    // Opens a project file without the unsaved-changes question (already answered).
    bool CargaProyecto(const QString& ruta);
    // Replaces the project and shows it: the room screen, or the report when it has a product.
    void PresentaProyecto(const Proyecto& proyecto);
    void MarcaSinCambios(const std::string& texto);
    void ActualizaTitulo();
    void AnadeReciente(const QString& ruta);
    void EscribeRecientes();
    void EscribeRecuperacion(const std::string& texto);
    void BorraRecuperacion();

    EstadoPrograma estado_;
    QMdiArea* mdi_ = nullptr;
    QWidget* barra_ = nullptr;
    std::map<Etapa, FabricaEtapa> fabricas_;
    std::map<Etapa, QPointer<QMdiSubWindow>> etapas_;
    std::array<ImagenPulsable*, 4> pestanaNormal_{};       // index 1 to 3
    std::array<ImagenPulsable*, 4> pestanaTransparente_{}; // index 1 to 3
    QAction* verCatalogo_ = nullptr;
    std::array<QAction*, 4> irAPestana_{}; // index 1 to 3: Ctrl+1 to Ctrl+3
    AccionMarco accionCatalogo_;
    Presentador presentador_;
    ElectorArchivo elector_;
    QTimer timerMDI_;
    QString rutaProyecto_;
    QString tituloEtapa_;       // the caption of the stage in front
    std::string textoGuardado_; // the project's file text as last saved, opened or started
    std::string textoVisto_;    // as the last check saw it
    bool cambioPendiente_ = false;
    QTimer timerCambios_;
    QMenu* recientes_ = nullptr;
    QString rutaRecuperacion_;
    std::unique_ptr<QLockFile> bloqueoRecuperacion_;
    std::unique_ptr<Calculadora> calculadora_;
    ReproductorSonidos* reproductor_ = nullptr;
    bool avisoSinAudioDado_ = false;
    QPointer<VentanaAyuda> ayuda_;
};

} // namespace kai
