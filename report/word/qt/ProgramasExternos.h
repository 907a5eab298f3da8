#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class QProgressDialog;

namespace kai {

// How a helper program ended.
struct SalidaPrograma {
    enum class Fin { Terminado, NoArranca, TiempoAgotado, Cancelado };
    Fin fin = Fin::NoArranca;
    int codigo = -1;   // exit code when Terminado (a crash counts as -1)
    QByteArray salida; // what it wrote to its standard output
};

// The time a helper program is given before it is taken for stuck.
inline constexpr std::chrono::milliseconds kLimiteProgramas{60000};

// Runs helper programs (LibreOffice, lpstat) without holding up the window's thread: while one runs, the
// event loop goes on, and a busy window says what is being done and offers "Cancelar". A program that
// passes the time limit, or that the user cancels, is ended together with every process it started (it
// runs in a process group of its own: LibreOffice's launcher leaves the real work to a child). The busy
// window is shown from the first program on and closes when this object goes.
class EsperaProgramas {
public:
    EsperaProgramas(QString queSeHace, std::chrono::milliseconds limite = kLimiteProgramas);
    ~EsperaProgramas();
    EsperaProgramas(const EsperaProgramas&) = delete;
    EsperaProgramas& operator=(const EsperaProgramas&) = delete;

    // `programa` is a full path (QStandardPaths::findExecutable). Once cancelled, further calls return
    // Cancelado without starting anything.
    SalidaPrograma Ejecuta(const QString& programa, const QStringList& argumentos);
    std::chrono::milliseconds Limite() const { return limite_; }

private:
    QString queSeHace_;
    std::chrono::milliseconds limite_;
    std::unique_ptr<QProgressDialog> dialogo_;
    bool cancelado_ = false;
};

// "60 segundos", "1 segundo": the limit as the messages give it.
QString TextoSegundos(std::chrono::milliseconds limite);

} // namespace kai
