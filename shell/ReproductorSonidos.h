#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QSoundEffect;

namespace kai {

// Plays one WAV sample at a time in the background. Starting a sample stops the one already playing;
// a missing file plays nothing and says nothing; on a machine without any audio output nothing is
// played and the caller is told so. Nothing ever waits for a sample to end (a sample may never report
// that it has ended).
class ReproductorSonidos : public QObject {
    Q_OBJECT
public:
    explicit ReproductorSonidos(QObject* padre = nullptr);
    ~ReproductorSonidos() override;

    enum class Resultado { Reproduciendo, SinArchivo, SinSalidaDeAudio };
    Resultado Reproduce(const QString& archivo);
    void Detiene();

    // Whether the machine has an audio output; by default asks Qt Multimedia (tests replace it).
    void FijaDeteccionSalida(std::function<bool()> haySalidaDeAudio) {
        haySalidaDeAudio_ = std::move(haySalidaDeAudio);
    }

    // The sample being played, or "" when none was started (for tests).
    QString ArchivoActual() const { return archivoActual_; }

private:
    QPointer<QSoundEffect> efecto_;
    QString archivoActual_;
    std::function<bool()> haySalidaDeAudio_;
};

} // namespace kai
