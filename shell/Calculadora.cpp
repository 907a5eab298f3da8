#include "Calculadora.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace kai {

namespace {

#ifdef Q_OS_WIN
// The Windows folder in lower case without trailing spaces, followed by system32\calc.exe.
QString CalculadoraWindows() {
    wchar_t carpeta[128] = {};
    const UINT largo = GetWindowsDirectoryW(carpeta, 128);
    if (largo == 0 || largo >= 128)
        return {};
    QString ruta = QString::fromWCharArray(carpeta, static_cast<int>(largo)).toLower();
    while (ruta.endsWith(QLatin1Char(' ')))
        ruta.chop(1);
    return ruta + QStringLiteral("\\system32\\calc.exe");
}
#endif

bool IniciaSeparado(const QString& programa) {
    QProcess proceso;
    proceso.setProgram(programa);
#ifdef Q_OS_WIN
    // Minimized, with the focus (window style 2).
    proceso.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* argumentos) {
        argumentos->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        argumentos->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    return proceso.startDetached();
}

} // namespace

Calculadora::Calculadora()
    : buscaPrograma([](const QString& nombre) {
#ifdef Q_OS_WIN
          if (nombre == QLatin1String("calc.exe")) {
              const QString ruta = CalculadoraWindows();
              return QFileInfo::exists(ruta) ? ruta : QString();
          }
#endif
          return QStandardPaths::findExecutable(nombre);
      }),
      iniciaPrograma(IniciaSeparado) {
}

const QStringList& Calculadora::Candidatas() {
#ifdef Q_OS_WIN
    static const QStringList lista{QStringLiteral("calc.exe")};
#else
    static const QStringList lista{QStringLiteral("gnome-calculator"),
                                   QStringLiteral("kcalc"),
                                   QStringLiteral("galculator"),
                                   QStringLiteral("mate-calc"),
                                   QStringLiteral("qalculate-gtk"),
                                   QStringLiteral("qalculate"),
                                   QStringLiteral("xcalc")};
#endif
    return lista;
}

QString Calculadora::Programa() const {
    for (const QString& nombre : Candidatas()) {
        const QString ruta = buscaPrograma(nombre);
        if (!ruta.isEmpty())
            return ruta;
    }
    return {};
}

std::optional<QString> Calculadora::Inicia() const {
    const QString programa = Programa();
    if (programa.isEmpty())
#ifdef Q_OS_WIN
        return QStringLiteral("No se encuentra la calculadora de Windows en este equipo.");
#else
        return QStringLiteral("No se encuentra ninguna calculadora instalada en este equipo.\n\n"
                              "Instale una (por ejemplo, la calculadora de GNOME o KCalc) y vuelva a "
                              "intentarlo.");
#endif
    if (!iniciaPrograma(programa))
        return QStringLiteral("No se ha podido abrir la calculadora (%1).")
            .arg(QDir::toNativeSeparators(programa));
    return std::nullopt;
}

} // namespace kai
