// The two sounds of the game, played without waiting. Silent, and never an
// error, on a machine without audio output, without the sound module, or when
// ZELMORA_SILENCIO is set.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "Janela.h"

class ITocadorSom;

class TSons : public QObject {
    Q_OBJECT
public:
    // Cheap: the audio system is only touched by Prepara.
    explicit TSons(QObject* pai = nullptr);
    ~TSons() override;

    // Loads the sound module and reads both sounds, once; the module meets
    // the sound server at the first sound, on a thread of its own. The first
    // Toca does it when nobody did before.
    void Prepara();
    void Toca(TSom som);
    bool Ativo() const { return Tocador != nullptr; }
    // Whether Prepara has run (the module loaded, or found missing).
    bool Preparados() const { return Preparado; }
    // How many times each sound was asked for, heard or not.
    int Pedidos(TSom som) const { return som == TSom::Dados ? PedidosDados : PedidosPino; }

    // Where the program in pastaPrograma looks for the sound module: where
    // the installation (and the build) put it, relative to the program.
    static QString CaminhoModulo(const QString& pastaPrograma);

private:
    bool Preparado = false;
    std::unique_ptr<ITocadorSom> Tocador;
    int PedidosDados = 0;
    int PedidosPino = 0;
};
