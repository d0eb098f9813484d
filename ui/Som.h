// The two sounds of the game, played without waiting. Silent, and never an
// error, on a machine without audio output or when ZELMORA_SILENCIO is set.
#pragma once

#include <QObject>

#include "Janela.h"

class QSoundEffect;

class TSons : public QObject {
    Q_OBJECT
public:
    explicit TSons(QObject* pai = nullptr);

    void Toca(TSom som);
    bool Ativo() const { return Dados != nullptr; }
    // How many times each sound was asked for, heard or not.
    int Pedidos(TSom som) const { return som == TSom::Dados ? PedidosDados : PedidosPino; }

private:
    QSoundEffect* Dados = nullptr;
    QSoundEffect* Pino = nullptr;
    int PedidosDados = 0;
    int PedidosPino = 0;
};
