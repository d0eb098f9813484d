// TVistas: the main window as the rules see it (IJanela). Each call goes to
// the part of the window it concerns; at the end of every step the views are
// brought up to date from the state once (the board's marks, the details
// panel, the commands held for a computer) and the game is kept.
#pragma once

#include <QString>

#include "Janela.h"

class TPrincipal;

class TVistas : public IJanela {
public:
    explicit TVistas(TPrincipal& janela) : P(janela) {}

    void Pergunta(TJogo& jogo, const TPergunta& pergunta) override;
    void EstadoComando(TControle c, bool habilitado, bool visivel) override;
    void TituloMenuTerreno(const std::string& nome) override;
    void Painel(TPainel painel, const std::string& texto) override;
    void TimerDados(bool ligado) override;
    void TimerPino(bool ligado) override;
    void Som(TSom som) override;
    void PosicionaPino(int cor, int posicao) override;
    void MostraPino(int cor, bool visivel) override;
    void PinoNaFrente(int cor) override;
    void NomeJogador(int jogador, const std::string& nome) override;
    void NegritoJogador(int jogador, bool negrito) override;
    void IconeJogador(int jogador, int cor) override;
    void VisorBranco(int jogador) override;
    void Visor(int jogador, int valor) override;
    void VisorFaliu(int jogador) override;
    void MostraDados(int dado1, int dado2) override;
    void MostraDuplas(bool visivel) override;
    void PassoTerminado(const TEstadoJogo& estado, TPasso passo) override;
    void Evento(const TEvento& evento) override;
    void HistoricoRefeito() override;
    void VezMostrada(int jogador) override;
    void Nota(const std::string& texto) override;

private:
    QString Nome(int jogador) const;
    TPrincipal& P;
};
