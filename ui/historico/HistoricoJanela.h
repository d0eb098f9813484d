// THistoricoJanela: the "Histórico" window. Above, one line per event of the
// game, the newest at the bottom, each with its turn and the pawn colour of
// the player who acted; below, the wealth chart. It stays open beside the
// board and follows the game: the main window tells it of every event and
// of every turn passed (Atualiza) and of a history replaced (Refaz). It only
// reads the history and the state.
#pragma once

#include <QAbstractListModel>
#include <QWidget>

#include "Estado.h"
#include "Historico.h"

class QListView;
class QSplitter;
class TGrafico;

// The events as list rows. Qt::DisplayRole is the event's line; the turn and
// the pawn colour come in their own roles.
class TModeloHistorico : public QAbstractListModel {
    Q_OBJECT
public:
    enum TPapel { PapelTurno = Qt::UserRole, PapelCor };

    TModeloHistorico(const THistorico& historico, const TEstadoJogo& estado, QObject* pai);

    int rowCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;

    // The events appended since the last call become rows.
    void Acrescenta();
    // Every row again.
    void Refaz();

private:
    const THistorico& H;
    const TEstadoJogo& E;
    int Linhas = 0;
};

class THistoricoJanela : public QWidget {
    Q_OBJECT
public:
    THistoricoJanela(const THistorico& historico, const TEstadoJogo& estado,
                     QWidget* pai = nullptr);

    // Events or balances were appended to the history.
    void Atualiza();
    // The history was replaced: a new game, a game opened, an undo.
    void Refaz();

    QListView* Lista() const { return ListaEventos; }
    TGrafico* Grafico() const { return GraficoPatrimonio; }
    // Whether the list keeps to its last line as lines arrive: until the
    // player scrolls up, and again once they scroll back to the end.
    bool SegueOFim() const { return Segue; }

private:
    TModeloHistorico* Modelo = nullptr;
    QListView* ListaEventos = nullptr;
    TGrafico* GraficoPatrimonio = nullptr;
    QSplitter* Divisor = nullptr;
    bool Segue = true;
};
