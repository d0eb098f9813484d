/*
 * Counts each request for a sound, loads both effects on first use and restarts the one asked for.
 */
#include "Som.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

TSons::TSons(QObject* pai) : QObject(pai) {}

void TSons::Prepara() {
    if (Preparado) return;
    // Set before the checks, so a silent machine is examined only once: the pointers stay null and
    // Toca returns after counting.
    Preparado = true;
    if (qEnvironmentVariableIsSet("ZELMORA_SILENCIO") || QMediaDevices::audioOutputs().isEmpty())
        return;
    auto carrega = [this](const char* nome) {
        auto* efeito = new QSoundEffect(this);
        efeito->setSource(QUrl(QStringLiteral("qrc:/snd/%1.wav").arg(QLatin1String(nome))));
        return efeito;
    };
    Dados = carrega("DADOS");
    Pino = carrega("PINO");
}

void TSons::Toca(TSom som) {
    (som == TSom::Dados ? PedidosDados : PedidosPino)++;
    Prepara();
    QSoundEffect* efeito = som == TSom::Dados ? Dados : Pino;
    if (!efeito) return;
    // A new sound cuts the previous one short; nothing ever waits for it.
    efeito->stop();
    efeito->play();
}
