#pragma once

#include "screens/common/Marco.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace kai {

// A main window for screen tests: it owns a fresh state, records what screens ask of it and keeps the
// stage tabs, so tests can check them. Stage windows are built by the factories the test registers.
class MarcoPrueba : public Marco {
public:
    EstadoPrograma estado;
    QWidget propietario;
    std::array<bool, 4> actual{};     // index 1 to 3
    std::array<bool, 4> habilitada{}; // index 1 to 3
    std::vector<int> ayudas;
    std::vector<float> sonidos;
    QStringList mensajes;
    int timerMDI = 0;
    std::vector<std::pair<char, Etapa>> navegacion; // 'M' shown, 'O' hidden, 'D' unloaded
    std::map<Etapa, std::function<QWidget*(Marco&)>> fabricas;
    std::map<Etapa, QWidget*> cargadas;

    MarcoPrueba() { estado.RutaPrograma = KAI_RUTA_SALIDA; }
    ~MarcoPrueba() override {
        for (auto& [etapa, ventana] : cargadas)
            delete ventana;
    }

    EstadoPrograma& Estado() override { return estado; }
    QWidget* Propietario() override { return &propietario; }
    void MuestraEtapa(Etapa e) override {
        navegacion.emplace_back('M', e);
        if (!cargadas.count(e) && fabricas.count(e))
            cargadas[e] = fabricas[e](*this);
        if (cargadas.count(e))
            cargadas[e]->show();
    }
    void OcultaEtapa(Etapa e) override {
        navegacion.emplace_back('O', e);
        if (cargadas.count(e))
            cargadas[e]->hide();
    }
    void DescargaEtapa(Etapa e) override {
        navegacion.emplace_back('D', e);
        if (auto it = cargadas.find(e); it != cargadas.end()) {
            QWidget* ventana = it->second;
            cargadas.erase(it);
            ventana->close();
            delete ventana;
        }
    }
    QWidget* VentanaEtapa(Etapa e) override { return cargadas.count(e) ? cargadas[e] : nullptr; }
    void PestanaActual(int n, bool a) override { actual.at(static_cast<std::size_t>(n)) = a; }
    void PestanaHabilitada(int n, bool h) override { habilitada.at(static_cast<std::size_t>(n)) = h; }
    void MostrarAyuda(int contexto) override { ayudas.push_back(contexto); }
    void EscucharReverberacion(float t) override { sonidos.push_back(t); }
    void IniciaTimerMDI() override { ++timerMDI; }
    void Mensaje(const QString& texto, const QString&) override { mensajes << texto; }
};

} // namespace kai
