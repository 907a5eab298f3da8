#include "ReproductorSonidos.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace kai {

ReproductorSonidos::ReproductorSonidos(QObject* padre)
    : QObject(padre), haySalidaDeAudio_([] { return !QMediaDevices::audioOutputs().isEmpty(); }) {}

ReproductorSonidos::~ReproductorSonidos() {
    Detiene();
}

void ReproductorSonidos::Detiene() {
    if (efecto_) {
        efecto_->stop();
        efecto_->deleteLater();
    }
    efecto_ = nullptr;
    archivoActual_.clear();
}

ReproductorSonidos::Resultado ReproductorSonidos::Reproduce(const QString& archivo) {
    Detiene();
    const QFileInfo info(archivo);
    if (!info.isFile() || !info.isReadable())
        return Resultado::SinArchivo;
    if (haySalidaDeAudio_ && !haySalidaDeAudio_())
        return Resultado::SinSalidaDeAudio;
    // A fresh effect for every sample: the previous one is stopped and released, so a sample that is
    // still loading can never start after the next one.
    efecto_ = new QSoundEffect(this);
    efecto_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    efecto_->play();
    archivoActual_ = info.absoluteFilePath();
    return Resultado::Reproduciendo;
}

} // namespace kai
