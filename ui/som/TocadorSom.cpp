// The sound module: Qt Multimedia plays the two embedded sounds.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "TocadorSom.h"

namespace {

class TTocadorSom final : public ITocadorSom {
public:
    TTocadorSom() {
        Dados.setSource(QUrl(QStringLiteral("qrc:/snd/DADOS.wav")));
        Pino.setSource(QUrl(QStringLiteral("qrc:/snd/PINO.wav")));
    }

    void Toca(TSom som) override {
        QSoundEffect& efeito = som == TSom::Dados ? Dados : Pino;
        efeito.stop();
        efeito.play();
    }

private:
    QSoundEffect Dados;
    QSoundEffect Pino;
};

} // namespace

extern "C" Q_DECL_EXPORT ITocadorSom* zelmora_cria_tocador_som() {
    if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
    return new TTocadorSom;
}
