// The "Fim de jogo" window.
#include "FimDeJogo.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CaixaGrupo.h"
#include "Figuras.h"
#include "Grafico.h"
#include "Legibilidade.h"
#include "Texto.h"

namespace {

QString Texto(const std::string& s) {
    return QString::fromStdString(s);
}

// nome is the object name, by which the label can be found among the window's children; it is not
// shown.
QLabel* Rotulo(const QString& texto, const QString& nome, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    // Names are shown as typed, never read as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// R is computed from the members H and E, not from the arguments, so H and E must stay declared
// before R in the class: members are initialised in declaration order.
TFimDeJogoJanela::TFimDeJogoJanela(const THistorico& historico, const TEstadoJogo& estado,
                                   QWidget* pai)
    : QDialog(pai), H(historico), E(estado), R(Resume(H, E)) {
    setObjectName(QStringLiteral("FimDeJogo"));
    setWindowTitle(QStringLiteral("Fim de jogo"));
    // This window does not count when Qt decides whether the last window has closed and the
    // application should quit.
    setAttribute(Qt::WA_QuitOnClose, false);
    // j indexes Jogadores directly; the names come from the window's own copy of the state.
    auto nome = [this](int j) { return Texto(E.Jogadores[static_cast<std::size_t>(j)].Nome); };

    // A Vencedor of 0 means no winner, and the title then falls back to the plain caption.
    auto* titulo = Rotulo(R.Vencedor ? nome(R.Vencedor) + QStringLiteral(" ganhou o jogo!")
                                     : QStringLiteral("Fim de jogo"),
                          QStringLiteral("Titulo"), this);
    QFont grande = titulo->font();
    grande.setPixelSize(16);
    grande.setBold(true);
    titulo->setFont(grande);
    titulo->setAlignment(Qt::AlignCenter);

    // The ranking: place, pawn, name, and the final net worth or when the
    // player left.
    auto* classificacao = new TCaixaGrupo(QStringLiteral("Classificação"), this);
    classificacao->setObjectName(QStringLiteral("Classificacao"));
    auto* grade = new QGridLayout(classificacao);
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(2);
    // Spare width goes to the name column, which keeps the places and pawns at the left and the
    // values at the right edge.
    grade->setColumnStretch(2, 1);
    // Rows follow the order of R.Ranking; nothing is sorted here. The number in the object names
    // is the place, not the player: index 0 gives "1º", "Lugar1", "Pino1", "Nome1" and "Valor1".
    for (std::size_t i = 0; i < R.Ranking.size(); ++i) {
        const TColocacao& c = R.Ranking[i];
        const int linha = static_cast<int>(i);
        auto* lugar = Rotulo(QStringLiteral("%1º").arg(i + 1), QStringLiteral("Lugar%1").arg(i + 1),
                             classificacao);
        QFont negrito = lugar->font();
        negrito.setBold(true);
        lugar->setFont(negrito);
        lugar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* pino = Rotulo({}, QStringLiteral("Pino%1").arg(i + 1), classificacao);
        const int cor = E.Jogadores[static_cast<std::size_t>(c.Jogador)].Cor;
        // A colour outside 1 to MaxJogadores leaves the label blank, but it still fills its cell,
        // so the columns stay aligned.
        if (cor >= 1 && cor <= MaxJogadores) pino->setPixmap(FiguraPara(pino, NomePino(cor)));
        auto* quem = Rotulo(nome(c.Jogador), QStringLiteral("Nome%1").arg(i + 1), classificacao);
        // Only the first row can be bold, and only when there is a winner, so the ranking is
        // expected to put the winner first.
        if (i == 0 && R.Vencedor) quem->setFont(negrito);
        // Three cases: a player who left with Saida 12 reads "faliu no turno 12", one whose Saida
        // is 0 reads just "faliu", and one still in the game shows the net worth.
        auto* valor =
            Rotulo(c.Saiu ? (c.Saida > 0 ? QStringLiteral("faliu no turno %1").arg(c.Saida)
                                         : QStringLiteral("faliu"))
                          : Texto(Moeda(c.Patrimonio)),
                   QStringLiteral("Valor%1").arg(i + 1), classificacao);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (c.Saiu) valor->setForegroundRole(QPalette::PlaceholderText);
        grade->addWidget(lugar, linha, 0);
        grade->addWidget(pino, linha, 1);
        grade->addWidget(quem, linha, 2);
        grade->addWidget(valor, linha, 3);
    }

    // The game in figures.
    auto* numeros = new TCaixaGrupo(QStringLiteral("A partida"), this);
    numeros->setObjectName(QStringLiteral("Numeros"));
    auto* formulario = new QFormLayout(numeros);
    formulario->setHorizontalSpacing(10);
    formulario->setVerticalSpacing(3);
    formulario->setLabelAlignment(Qt::AlignLeft);
    // Adds one row to the form: a caption and a value label, the latter named objeto. Values wrap,
    // since the rent line joins an amount, two names and a square.
    auto figura = [&](const QString& rotulo, const QString& texto, const char* objeto) {
        auto* l = Rotulo(texto, QLatin1String(objeto), numeros);
        l->setWordWrap(true);
        formulario->addRow(rotulo, l);
    };
    figura(QStringLiteral("Turnos jogados:"), QString::number(R.Turnos), "Turnos");
    figura(QStringLiteral("Tempo de jogo:"), Texto(TextoTempo(R.Segundos)), "Tempo");
    const TEvento& a = R.MaiorAluguel;
    // Players and square are looked up only when a rent was paid; with a Valor of 0 the event's
    // other fields are not read.
    figura(QStringLiteral("Maior aluguel:"),
           a.Valor > 0 ? QStringLiteral("%1, pago por %2 a %3 em %4")
                             .arg(Texto(Moeda(a.Valor)), nome(a.Jogador), nome(a.Outro),
                                  Texto(std::string(Posicoes[a.Posicao].Nome)))
                       : QStringLiteral("nenhum aluguel foi pago"),
           "MaiorAluguel");
    // PosNenhuma stands for no square and must be ruled out before Posicoes is indexed.
    figura(QStringLiteral("Terreno mais lucrativo:"),
           R.CasaMaisLucrativa != PosNenhuma
               ? QStringLiteral("%1, com %2 em aluguéis")
                     .arg(Texto(std::string(Posicoes[R.CasaMaisLucrativa].Nome)),
                          Texto(Moeda(static_cast<std::int32_t>(R.LucroCasa))))
               : QStringLiteral("nenhuma"),
           "CasaLucrativa");

    // Given the window's own copies: TGrafico passes their addresses on to the drawing module, and
    // the constructor's arguments may change or go away while the window is open.
    GraficoPatrimonio = new TGrafico(H, E, this);
    GraficoPatrimonio->setMinimumHeight(190);

    auto* jogar = new QPushButton(QStringLiteral("&Jogar de novo"), this);
    jogar->setObjectName(QStringLiteral("JogarDeNovo"));
    // Enter presses this button unless another one has the focus.
    jogar->setDefault(true);
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("Fechar"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(jogar, &QPushButton::clicked, this, [this] {
        // Closes before the signal is sent, so a receiver that starts a new game at once finds
        // this window already hidden.
        accept();
        emit JogarDeNovo();
    });
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(jogar);
    botoes->addWidget(fechar);

    auto* caixa = new QVBoxLayout(this);
    caixa->setContentsMargins(10, 10, 10, 10);
    caixa->setSpacing(8);
    caixa->addWidget(titulo);
    caixa->addWidget(classificacao);
    caixa->addWidget(numeros);
    // The only widget with a stretch factor, so the chart takes the extra height when the window
    // grows.
    caixa->addWidget(GraficoPatrimonio, 1);
    caixa->addLayout(botoes);
    // Opens 40 pixels taller than the layout asks for, which gives the chart more than its minimum
    // height.
    resize(440, sizeHint().height() + 40);
    AlargaParaTitulo(*this);
}
