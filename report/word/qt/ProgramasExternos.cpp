#include "report/word/qt/ProgramasExternos.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace kai {

namespace {

// Ends the program and whatever it started: its whole process group on Unix.
void Termina(QProcess& proceso) {
#ifdef Q_OS_UNIX
    const qint64 pid = proceso.processId();
    if (pid > 0)
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
#endif
    proceso.kill();
    proceso.waitForFinished(5000);
}

} // namespace

QString TextoSegundos(std::chrono::milliseconds limite) {
    const auto segundos = std::chrono::duration_cast<std::chrono::seconds>(limite).count();
    return segundos == 1 ? QStringLiteral("1 segundo") : QStringLiteral("%1 segundos").arg(segundos);
}

EsperaProgramas::EsperaProgramas(QString queSeHace, std::chrono::milliseconds limite)
    : queSeHace_(std::move(queSeHace)), limite_(limite) {}

EsperaProgramas::~EsperaProgramas() = default;

SalidaPrograma EsperaProgramas::Ejecuta(const QString& programa, const QStringList& argumentos) {
    SalidaPrograma resultado;
    if (cancelado_) {
        resultado.fin = SalidaPrograma::Fin::Cancelado;
        return resultado;
    }
    if (!dialogo_) {
        dialogo_ = std::make_unique<QProgressDialog>(queSeHace_, QStringLiteral("Cancelar"), 0, 0,
                                                     QApplication::activeWindow());
        dialogo_->setObjectName(QStringLiteral("EsperaProgramas"));
        dialogo_->setWindowTitle(QStringLiteral("Un momento, por favor"));
        dialogo_->setWindowModality(Qt::ApplicationModal);
        dialogo_->setAutoClose(false);
        dialogo_->setAutoReset(false);
        dialogo_->setMinimumDuration(0);
        dialogo_->show();
    }

    QProcess proceso;
    proceso.setProgram(programa);
    proceso.setArguments(argumentos);
    proceso.setStandardInputFile(QProcess::nullDevice());
    proceso.setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
    proceso.setChildProcessModifier([] { ::setsid(); });
#endif
    proceso.start();
    if (!proceso.waitForStarted(10000)) {
        proceso.kill();
        return resultado;
    }

    QEventLoop bucle;
    QTimer reloj;
    reloj.setSingleShot(true);
    reloj.setTimerType(Qt::PreciseTimer);
    bool agotado = false;
    QObject::connect(&proceso, &QProcess::finished, &bucle, &QEventLoop::quit);
    QObject::connect(&reloj, &QTimer::timeout, &bucle, [&] {
        agotado = true;
        bucle.quit();
    });
    const auto conexion = QObject::connect(dialogo_.get(), &QProgressDialog::canceled, &bucle, [&] {
        cancelado_ = true;
        bucle.quit();
    });
    reloj.start(limite_);
    if (proceso.state() != QProcess::NotRunning)
        bucle.exec();
    QObject::disconnect(conexion);

    if (proceso.state() != QProcess::NotRunning) {
        Termina(proceso);
        resultado.fin = agotado ? SalidaPrograma::Fin::TiempoAgotado : SalidaPrograma::Fin::Cancelado;
        return resultado;
    }
    resultado.fin = SalidaPrograma::Fin::Terminado;
    resultado.codigo = proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
    resultado.salida = proceso.readAllStandardOutput();
    return resultado;
}

} // namespace kai
