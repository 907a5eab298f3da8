#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QSoundEffect;

namespace kai {

// Plays one WAV sample at a time in the background. Starting a sample stops the one already playing;
// a missing file plays nothing and says nothing. Nothing ever waits for a sample to end (on a machine
// without audio output a sample may never report that it has ended).
class ReproductorSonidos : public QObject {
    Q_OBJECT
public:
    explicit ReproductorSonidos(QObject* padre = nullptr);
    ~ReproductorSonidos() override;

    void Reproduce(const QString& archivo);
    void Detiene();

    // The sample being played, or "" when none was started (for tests).
    QString ArchivoActual() const { return archivoActual_; }

private:
    QPointer<QSoundEffect> efecto_;
    QString archivoActual_;
};

} // namespace kai
