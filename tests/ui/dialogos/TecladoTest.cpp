// Every dialog and the history windows from the keyboard alone: the keys that
// answer or close each, and the order Tab walks its controls in.
#include <QApplication>
#include <QDialog>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "About.h"
#include "AjudaWidgets.h"
#include "Buy.h"
#include "Cartao.h"
#include "Cenario.h"
#include "Comprar.h"
#include "FimDeJogo.h"
#include "Historico.h"
#include "HistoricoJanela.h"
#include "Info.h"
#include "NewGame.h"
#include "SorteRev.h"
#include "Vender.h"

namespace {

// A window built and filled as the game fills it before showing it.
using TFabrica = std::function<std::unique_ptr<QWidget>()>;

const TEstadoJogo& Mesa() {
    static const TEstadoJogo e =
        TCenario().EmJogo().Vez(1).Jogador("Ana", 1, 2500).Jogador("Beto", 2, 2500).Terreno(3, 1);
    return e;
}
const THistorico& Historia() {
    static const THistorico h = [] {
        THistorico r;
        r.Eventos.push_back(TEvento{.Tipo = TTipoEvento::Vitoria, .Jogador = 1});
        return r;
    }();
    return h;
}
TEstadoJogo NovaPartida;

const TFabrica Sobre = [] { return std::make_unique<TAboutForm>(nullptr); };
const TFabrica Carta = [] {
    auto f = std::make_unique<TSRForm>(nullptr);
    f->Prepara(QStringLiteral("SORTE"), QStringLiteral("Receba"), QStringLiteral("Receba 200"));
    return f;
};
const auto OfertaDeCompra = [](bool pode) -> TFabrica {
    return [pode] {
        auto f = std::make_unique<TComprarForm>(nullptr);
        f->Prepara(3, pode);
        return f;
    };
};
const TFabrica Compra = [] {
    auto f = std::make_unique<TBuyForm>(nullptr);
    f->Prepara(100);
    return f;
};
const TFabrica Venda = [] {
    auto f = std::make_unique<TVenderForm>(nullptr);
    f->Prepara({2}, Mesa(), 100);
    return f;
};
const TFabrica Cartao = [] {
    auto f = std::make_unique<TCartaoForm>(nullptr);
    f->Prepara({2}, Mesa());
    return f;
};
const TFabrica Patrimonio = [] {
    auto f = std::make_unique<TInfoForm>(nullptr);
    f->Prepara(Mesa());
    return f;
};
const TFabrica Novo = [] { return std::make_unique<TNovoJogoForm>(nullptr, NovaPartida); };
const TFabrica Fim = [] { return std::make_unique<TFimDeJogoJanela>(Historia(), Mesa()); };
const TFabrica Lista = [] { return std::make_unique<THistoricoJanela>(Historia(), Mesa()); };

// Shows the window active, as the game opens it, with its focus where it
// put it.
void Abre(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Each key goes to whatever has the focus, as a player's would.
void Tecla(QWidget& w, QKeyCombination tecla) {
    QWidget* foco = QApplication::focusWidget();
    QTest::keyClick(foco && foco->window() == &w ? foco : &w, tecla.key(),
                    tecla.keyboardModifiers());
}

constexpr int Aberto = -1;

TEST(Teclado, CadaDialogoRespondeOuFechaPeloTeclado) {
    struct TCaso {
        const char* Nome;
        TFabrica Cria;
        std::vector<QKeyCombination> Teclas;
        int Fim; // the dialog's result, or Aberto when it is still up
    };
    const QKeyCombination enter(Qt::Key_Return), esc(Qt::Key_Escape), espaco(Qt::Key_Space),
        tab(Qt::Key_Tab), baixo(Qt::Key_Down);
    const TCaso casos[] = {
        // The credits: Space closes them; Enter and Esc stay as they were.
        {"Sobre: Espaço fecha", Sobre, {espaco}, QDialog::Accepted},
        {"Sobre: Esc não", Sobre, {esc}, Aberto},
        {"Sobre: Enter não", Sobre, {enter}, Aberto},
        {"Carta: Enter", Carta, {enter}, QDialog::Accepted},
        {"Carta: Espaço", Carta, {espaco}, QDialog::Accepted},
        {"Carta: Esc", Carta, {esc}, QDialog::Rejected},
        {"Oferta: Enter compra", OfertaDeCompra(true), {enter}, QDialog::Accepted},
        {"Oferta: Esc recusa", OfertaDeCompra(true), {esc}, QDialog::Rejected},
        {"Oferta: Tab e Espaço em Cancelar",
         OfertaDeCompra(true),
         {tab, espaco},
         QDialog::Rejected},
        {"Oferta sem dinheiro: Enter recusa", OfertaDeCompra(false), {enter}, QDialog::Rejected},
        {"Comprar: Enter", Compra, {enter}, QDialog::Accepted},
        {"Comprar: Esc", Compra, {esc}, QDialog::Rejected},
        // A sale needs a buyer: the arrow chooses one, then Enter.
        {"Vender: Enter sem comprador", Venda, {enter}, Aberto},
        {"Vender: seta e Enter", Venda, {baixo, enter}, QDialog::Accepted},
        {"Vender: Esc", Venda, {esc}, QDialog::Rejected},
        // The card's sale must be answered: Esc is taken, the buttons are
        // reached by Tab.
        {"Cartão: Esc não", Cartao, {esc}, Aberto},
        {"Cartão: seta e Enter", Cartao, {baixo, enter}, QDialog::Accepted},
        {"Cartão: Tab até Cancelar", Cartao, {tab, tab, espaco}, QDialog::Rejected},
        {"Patrimônio: Enter", Patrimonio, {enter}, QDialog::Accepted},
        {"Patrimônio: Esc não", Patrimonio, {esc}, Aberto},
        {"Novo: Esc", Novo, {esc}, QDialog::Rejected},
        {"Novo: nome, pino e Enter",
         Novo,
         {Qt::SHIFT | Qt::Key_A, Qt::Key_N, Qt::Key_A, tab, tab, baixo, enter},
         QDialog::Accepted},
        {"Fim de jogo: Enter joga de novo", Fim, {enter}, QDialog::Accepted},
        {"Fim de jogo: Esc", Fim, {esc}, QDialog::Rejected},
        {"Histórico: Esc", Lista, {esc}, QDialog::Rejected},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        std::unique_ptr<QWidget> w = c.Cria();
        Abre(*w);
        for (QKeyCombination t : c.Teclas)
            Tecla(*w, t);
        auto* d = qobject_cast<QDialog*>(w.get());
        const int fim = w->isVisible() ? Aberto : d ? d->result() : QDialog::Rejected;
        EXPECT_EQ(fim, c.Fim);
    }
}

TEST(Teclado, TabSegueAOrdemDaTela) {
    struct TCaso {
        const char* Nome;
        TFabrica Cria;
        // From the control that has the focus on opening, one Tab after
        // another, back to it.
        QStringList Ordem;
    };
    // The rows down, each from left to right (name, "!", pawn, computer),
    // then the options; a closed row's "!", pawn and computer lists are off.
    QStringList novo{"Edit1", "Clean1", "ComboBox1", "Nivel1"};
    for (int n = 2; n <= 8; ++n)
        novo << QStringLiteral("Edit%1").arg(n);
    novo << "Dinheiro"
         << "chkParadaLivre"
         << "DinParada"
         << "chkMonopolio"
         << "chkDuplas"
         << "chk3Duplas"
         << "chkInicio400"
         << "Cancel"
         << "Edit1";
    const TCaso casos[] = {
        {"Oferta", OfertaDeCompra(true), {"BComprar", "BCancelar", "Info", "BComprar"}},
        {"Comprar", Compra, {"Dinheiro", "OK", "Cancelar", "Dinheiro"}},
        {"Vender", Venda, {"ComboBox1", "Dinheiro", "Cancelar", "ComboBox1"}},
        {"Cartão", Cartao, {"ComboBox1", "Dinheiro", "Cancelar", "ComboBox1"}},
        {"Patrimônio", Patrimonio, {"Lista", "ListaTransp", "Dono", "OK", "Lista"}},
        {"Novo", Novo, novo},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        std::unique_ptr<QWidget> w = c.Cria();
        Abre(*w);
        QStringList ordem;
        for (int i = 0; i < c.Ordem.size(); ++i) {
            if (i > 0) Tecla(*w, Qt::Key_Tab);
            const QWidget* foco = QApplication::focusWidget();
            ordem << (foco ? foco->objectName() : QStringLiteral("(nada)"));
        }
        EXPECT_EQ(ordem, c.Ordem);
    }
}

} // namespace
