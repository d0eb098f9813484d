// The two sounds of the game, played without waiting. Silent, and never an
// error, on a machine without audio output or when ZELMORA_SILENCIO is set.
#pragma once

#include <QObject>

#include "Janela.h"

class QSoundEffect;

class TSons : public QObject {
    Q_OBJECT
public:
    // Cheap: the audio system is only touched by Prepara.
    explicit TSons(QObject* pai = nullptr);

    // Looks for an audio output and loads both sounds, once. The first Toca
    // does it when nobody did before.
    void Prepara();
    void Toca(TSom som);
    bool Ativo() const { return Dados != nullptr; }
    // How many times each sound was asked for, heard or not.
    int Pedidos(TSom som) const { return som == TSom::Dados ? PedidosDados : PedidosPino; }

private:
    bool Preparado = false;
    QSoundEffect* Dados = nullptr;
    QSoundEffect* Pino = nullptr;
    int PedidosDados = 0;
    int PedidosPino = 0;
};
