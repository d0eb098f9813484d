#include "NewGame.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QValidator>

#include <algorithm>
#include <optional>
#include <vector>

#include "Ajustes.h"
#include "CaixaGrupo.h"
#include "CampoDinheiro.h"
#include "Controles.h"
#include "Cp1252.h"
#include "Figuras.h"
#include "Legibilidade.h"
#include "Niveis.h"
#include "Texto.h"

namespace {
constexpr int AlturaItem = 17;
constexpr int LarguraNivel = 66; // the column "Computador" and its gap
// The starting money a game may have.
constexpr int DinheiroMinimo = 500;
constexpr int DinheiroMaximo = 10000;

// The list items: the pawn picture on the window colour, never highlighted;
// faint when another player has it and it cannot be chosen.
class TDesenhoPino : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        p->fillRect(opcao.rect, opcao.palette.color(QPalette::Base));
        const bool livre = opcao.state & QStyle::State_Enabled;
        p->save();
        if (!livre) p->setOpacity(0.25);
        // Drawn for the list's screen.
        p->drawPixmap(opcao.rect.topLeft(), FiguraPara(opcao.widget, NomePino(indice.row() + 1)));
        p->restore();
        // The pointer's item gets a thin frame, so the list can be read.
        if (livre && (opcao.state & QStyle::State_MouseOver)) {
            p->setPen(opcao.palette.color(QPalette::Highlight));
            p->drawRect(opcao.rect.adjusted(0, 0, -1, -1));
        }
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {16, AlturaItem};
    }
};

// Whether the saved game, which keeps names in Windows-1252, can hold c.
bool CabeNoArquivo(char32_t c) {
    if (c == U'?') return true;
    return Utf8ParaCp1252(QString::fromUcs4(&c, 1).toStdString()) != "?";
}

// The characters of texto the saved game can hold, in order; a surrogate
// without its pair is none.
QString SoCp1252(const QString& texto) {
    QString limpo;
    limpo.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isSurrogate()) {
            if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) ++i;
            continue;
        }
        if (CabeNoArquivo(c.unicode())) limpo += c;
    }
    return limpo;
}

// A name never takes a character the saved game cannot hold, typed or
// pasted: such characters are dropped with a beep, the rest stays, and
// accents typed as combining marks are joined to their letter first.
class TValidadorNome : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& texto, int& pos) const override {
        const QString composto = texto.normalized(QString::NormalizationForm_C);
        const QString limpo = SoCp1252(composto);
        if (limpo.size() < composto.size()) Bipe();
        if (limpo != texto) {
            pos = int(SoCp1252(texto.left(pos).normalized(QString::NormalizationForm_C)).size());
            texto = limpo;
        }
        return Acceptable;
    }
};

// A row's "!": a click, or Space once Tab has brought it the focus.
class TBotaoExcluir : public TImagemClicavel {
public:
    using TImagemClicavel::TImagemClicavel;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
            emit Clicado();
            return;
        }
        TImagemClicavel::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        TImagemClicavel::paintEvent(e);
        if (!hasFocus()) return;
        QStylePainter p(this);
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = contentsRect().adjusted(1, 1, -1, -1);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
    }
};

// Open rows take the window colour, closed ones the button face.
void Colore(QWidget* w, bool aberta) {
    QPalette cores = w->palette();
    const QColor fundo = aberta ? QColor(Qt::white) : w->palette().color(QPalette::Window);
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        cores.setColor(grupo, QPalette::Base, fundo);
    w->setPalette(cores);
}

// The last game started, as the settings keep it: the players' names and
// pawn colours (1 to 8) in row order, the amounts and the rules.
const QLatin1String GrupoNovoJogo("NovoJogo");

struct TJogadorLembrado {
    QString Nome;
    int Pino;
    int Nivel; // TNivel; 0 when the settings predate the computer
};

// Who plays a row, as its list offers it, in TNivel's order: a person
// ("Não"), then the computer's levels.
QStringList ItensNivel() {
    QStringList itens{QStringLiteral("Não")};
    for (const TNivelComputador& n : Niveis::Todos())
        itens << QString::fromUtf8(n.Nome.data(), static_cast<qsizetype>(n.Nome.size()));
    return itens;
}

// The players of the last game, or nothing when the settings hold none or
// anything the dialog itself could not have accepted.
std::optional<std::vector<TJogadorLembrado>> JogadoresLembrados(QSettings& ajustes) {
    std::vector<TJogadorLembrado> jogadores;
    const int quantos = ajustes.beginReadArray(QStringLiteral("Jogadores"));
    for (int i = 0; i < quantos && i < MaxJogadores; ++i) {
        ajustes.setArrayIndex(i);
        bool numero = false;
        bool nivelNumero = false;
        const QVariant nome = ajustes.value(QStringLiteral("Nome"));
        const int pino = ajustes.value(QStringLiteral("Pino")).toInt(&numero);
        const int nivel = ajustes.value(QStringLiteral("Nivel"), 0).toInt(&nivelNumero);
        if (nome.typeId() != QMetaType::QString || !numero || !nivelNumero) break;
        jogadores.push_back({nome.toString(), pino, nivel});
    }
    ajustes.endArray();
    if (quantos < 1 || quantos > MaxJogadores || int(jogadores.size()) != quantos)
        return std::nullopt;
    for (std::size_t i = 0; i < jogadores.size(); ++i) {
        const TJogadorLembrado& j = jogadores[i];
        if (j.Nome.trimmed().isEmpty() || j.Nome.size() > MaxNome || SoCp1252(j.Nome) != j.Nome ||
            j.Pino < 1 || j.Pino > MaxJogadores || j.Nivel < 0 ||
            j.Nivel > static_cast<int>(Niveis::Maior()))
            return std::nullopt;
        for (std::size_t k = 0; k < i; ++k)
            if (jogadores[k].Nome.trimmed() == j.Nome.trimmed() || jogadores[k].Pino == j.Pino)
                return std::nullopt;
    }
    return jogadores;
}

// A kept amount, when it is a whole number within minimo..maximo.
std::optional<int> ValorLembrado(const QSettings& ajustes, const QString& chave, int minimo,
                                 int maximo) {
    bool numero = false;
    const int v = ajustes.value(chave).toInt(&numero);
    if (!numero || v < minimo || v > maximo) return std::nullopt;
    return v;
}

// A kept rule: only "true" or "false" count.
std::optional<bool> OpcaoLembrada(const QSettings& ajustes, const QString& chave) {
    const QString v = ajustes.value(chave).toString();
    if (v == QLatin1String("true")) return true;
    if (v == QLatin1String("false")) return false;
    return std::nullopt;
}

QLabel* Titulo(QWidget* pai, const char* nome, const QString& texto, QRect geometria) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(geometria);
    return l;
}
} // namespace

TComboPino::TComboPino(QWidget* pai) : QComboBox(pai) {
    for (int i = 0; i < 8; ++i)
        addItem(QString());
    auto* lista = new QListView(this);
    lista->setItemDelegate(new TDesenhoPino(lista));
    lista->setMouseTracking(true);
    setView(lista);
    setCurrentIndex(-1);
}

void TComboPino::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    opcao.currentText.clear();
    opcao.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opcao);
    const QRect campo =
        style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, this);
    p.fillRect(campo, palette().color(QPalette::Base));
    if (currentIndex() >= 0) {
        // Centred vertically in the field, at its left edge.
        const QPixmap pino = FiguraPara(this, NomePino(currentIndex() + 1));
        const int altura = int(pino.deviceIndependentSize().height());
        p.drawPixmap(campo.left(), campo.top() + (campo.height() - altura) / 2, pino);
    }
}

TNovoJogoForm::TNovoJogoForm(QWidget* pai, TEstadoJogo& estado) : QDialog(pai), Estado(estado) {
    setObjectName(QStringLiteral("NovoJogoForm"));
    setWindowTitle(QStringLiteral("Novo Jogo"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The described dialog with one column more, "Computador", for the
    // seats the computer plays: everything right of the players moves over.
    setFixedSize(433 + LarguraNivel, 252);

    auto* grupo = new TCaixaGrupo(QStringLiteral("Jogadores"), this);
    grupo->setObjectName(QStringLiteral("GrupoJogadores"));
    grupo->setGeometry(0, 0, 193 + LarguraNivel, 249);
    Titulo(grupo, "IniciaisTitle", QStringLiteral("Nome"), {15, 24, 90, 17});
    Titulo(grupo, "PinoTitle", QStringLiteral("Pino"), {136, 24, 42, 17});
    Titulo(grupo, "NivelTitle", QStringLiteral("Computador"), {183, 24, 62, 17});
    auto* borda = new QFrame(grupo);
    borda->setObjectName(QStringLiteral("Borda"));
    borda->setGeometry(108, 46, 25, 24 * 7 + 25);

    for (int n = 1; n <= MaxJogadores; ++n) {
        const int y = 48 + 24 * (n - 1);
        auto* edit = new QLineEdit(grupo);
        edit->setObjectName(QStringLiteral("Edit%1").arg(n));
        edit->setGeometry(15, y, 90, 21);
        edit->setMaxLength(MaxNome);
        edit->setToolTip(QStringLiteral("Nome do jogador, até %1 caracteres").arg(MaxNome));
        edit->setValidator(new TValidadorNome(edit));
        connect(edit, &QLineEdit::textChanged, this, [this, n] { EditChange(n); });
        if (n > 1) edit->installEventFilter(this);
        EditNome[n] = edit;

        auto* combo = new TComboPino(grupo);
        combo->setObjectName(QStringLiteral("ComboBox%1").arg(n));
        combo->setGeometry(n == 1 ? 136 : 137, y, n == 1 ? 42 : 41, 23);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, n] {
            if (!Programando) ComboBoxChange(n);
        });
        ComboPino[n] = combo;

        auto* nivel = new QComboBox(grupo);
        nivel->setObjectName(QStringLiteral("Nivel%1").arg(n));
        nivel->addItems(ItensNivel());
        nivel->setGeometry(183, y, 62, 23);
        nivel->setToolTip(QStringLiteral("Quem joga: uma pessoa (Não) ou o computador"));
        nivel->setAccessibleName(QStringLiteral("Computador, jogador %1").arg(n));
        connect(nivel, &QComboBox::currentIndexChanged, this, [this, n] {
            if (!Programando) NivelChange(n);
        });
        ComboNivel[n] = nivel;

        auto* clean = new TBotaoExcluir(borda);
        clean->setObjectName(QStringLiteral("Clean%1").arg(n));
        clean->setText(QStringLiteral("!"));
        clean->setAlignment(Qt::AlignCenter);
        clean->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        clean->setGeometry(4, y - 46 + 2, 17, 17);
        clean->setToolTip(QStringLiteral("Excluir"));
        clean->setAccessibleName(QStringLiteral("Excluir, jogador %1").arg(n));
        clean->setCursor(Qt::PointingHandCursor);
        // Reached by Tab while its row is open (the reset takes it away from
        // the closed rows; Qt puts no widget without focus in a tab order);
        // a click leaves the focus where it is.
        clean->setFocusPolicy(Qt::TabFocus);
        connect(clean, &TImagemClicavel::Clicado, this, [this, n] { CleanClick(n); });
        Clean[n] = clean;
    }

    auto* dinText = new QLabel(QStringLiteral("Dinheiro Inicial: R$"), this);
    dinText->setObjectName(QStringLiteral("DinText"));
    dinText->move(200 + LarguraNivel, 20);
    Dinheiro = new TCampoDinheiro(this, DinheiroMinimo, DinheiroMaximo, 50);
    Dinheiro->setObjectName(QStringLiteral("UpDown"));
    Dinheiro->Edit()->setObjectName(QStringLiteral("Dinheiro"));
    Dinheiro->Edit()->setToolTip(QStringLiteral("De %1 a %2")
                                     .arg(QString::fromStdString(Moeda(DinheiroMinimo)),
                                          QString::fromStdString(Moeda(DinheiroMaximo))));
    Dinheiro->setGeometry(296 + LarguraNivel, 16, 49 + 15, 21);
    Dinheiro->DefineVazioZero(false);
    Dinheiro->DefineLimitado(true);
    Dinheiro->DefinePosicao(2500);
    connect(Dinheiro, &TCampoDinheiro::ValorMudou, this, [this](int valor) {
        Estado.DinInicial = valor;
        VerificaJogar();
    });

    auto caixa = [this](const char* nome, const QString& texto, int y) {
        auto* c = new QCheckBox(texto, this);
        c->setObjectName(QLatin1String(nome));
        c->move(198 + LarguraNivel, y);
        c->adjustSize();
        c->setChecked(true);
        return c;
    };
    chkParadaLivre = caixa("chkParadaLivre", QStringLiteral("Acumular Revés na Parada Livre"), 46);
    lblParada = new QLabel(QStringLiteral("Parada Livre sempre repõe: R$"), this);
    lblParada->setObjectName(QStringLiteral("lblParada"));
    lblParada->move(200 + LarguraNivel, 72);
    DinParada = new TCampoDinheiro(this, 0, 1000, 50);
    DinParada->setObjectName(QStringLiteral("UpDown2"));
    DinParada->Edit()->setObjectName(QStringLiteral("DinParada"));
    DinParada->setGeometry(354 + LarguraNivel, 68, 49 + 15, 21);
    DinParada->DefineVazioZero(false);
    DinParada->DefinePosicao(200);
    connect(DinParada, &TCampoDinheiro::ValorMudou, this, [this](int valor) {
        Estado.DinReposicao = valor;
        VerificaJogar();
    });
    chkMonopolio =
        caixa("chkMonopolio", QStringLiteral("Exigir monopólio para construir casas"), 96);
    chkDuplas = caixa("chkDuplas", QStringLiteral("Tirar duplas nos dados joga novamente"), 120);
    chk3Duplas = caixa("chk3Duplas", QStringLiteral("Tirar 3 duplas seguidas vai pra prisão"), 144);
    chkInicio400 =
        caixa("chkInicio400", QStringLiteral("Cair no Ponto de Partida recebe R$ 400,00"), 168);

    connect(chkMonopolio, &QCheckBox::toggled, this, [this](bool v) { Estado.OpcaoMonopolio = v; });
    connect(chkParadaLivre, &QCheckBox::toggled, this, [this](bool v) {
        Estado.OpcaoParadaLivre = v;
        lblParada->setEnabled(v);
        DinParada->setEnabled(v);
    });
    connect(chkDuplas, &QCheckBox::toggled, this, [this](bool v) {
        Estado.OpcaoDuplas = v;
        // Without doubles there is no third double: the rule goes with it.
        chk3Duplas->setChecked(v);
        chk3Duplas->setEnabled(v);
        Estado.Opcao3Duplas = v;
    });
    connect(chk3Duplas, &QCheckBox::toggled, this, [this](bool v) { Estado.Opcao3Duplas = v; });
    connect(chkInicio400, &QCheckBox::toggled, this, [this](bool v) { Estado.OpcaoInicio400 = v; });

    Play = new QPushButton(QStringLiteral("Jogar!"), this);
    Play->setObjectName(QStringLiteral("Play"));
    Play->setGeometry(264 + LarguraNivel, 224, 73, 25);
    Play->setDefault(true);
    connect(Play, &QPushButton::clicked, this, &QDialog::accept);
    Cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setGeometry(352 + LarguraNivel, 224, 73, 25);
    Cancel->setAutoDefault(false);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    Motivo = new QLabel(this);
    Motivo->setObjectName(QStringLiteral("Motivo"));
    Motivo->setTextFormat(Qt::PlainText); // names as typed, never markup
    Motivo->setWordWrap(true);
    Motivo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Motivo->setGeometry(200 + LarguraNivel, 190, 227, 32);

    // Tab walks the rows down, each from left to right, then the money and
    // the rules as they stand.
    QWidget* antes = nullptr;
    auto depois = [this, &antes](QWidget* w) {
        if (antes) setTabOrder(antes, w);
        antes = w;
    };
    for (int n = 1; n <= MaxJogadores; ++n)
        for (QWidget* w :
             std::initializer_list<QWidget*>{EditNome[n], Clean[n], ComboPino[n], ComboNivel[n]})
            depois(w);
    for (QWidget* w : std::initializer_list<QWidget*>{Dinheiro->Edit(), chkParadaLivre,
                                                      DinParada->Edit(), chkMonopolio, chkDuplas,
                                                      chk3Duplas, chkInicio400, Play, Cancel})
        depois(w);

    AlargaParaTitulo(*this);
    FormCreate();
}

bool TNovoJogoForm::LinhaAberta(int n) const {
    return !EditNome[n]->isReadOnly();
}

void TNovoJogoForm::FormCreate() {
    Programando = true;
    EditNome[1]->clear();
    ComboPino[1]->setCurrentIndex(-1);
    ComboNivel[1]->setCurrentIndex(0);
    Programando = false;
    Estado.Jogadores[1].Nivel = TNivel::Pessoa;
    Estado.NumJogadores = 1;
    for (int n = 2; n <= MaxJogadores; ++n)
        FechaLinha(n);
    Colore(EditNome[1], true);
    Colore(ComboPino[1], true);
    for (QCheckBox* c : {chkMonopolio, chkParadaLivre, chkDuplas, chk3Duplas, chkInicio400})
        c->setChecked(true);
    Estado.Regras() = TRegras::Todas();
    lblParada->setEnabled(true);
    DinParada->setEnabled(true);
    Relembra();
    // The amounts stay as the last game left them.
    Estado.DinInicial = Dinheiro->Valor();
    Estado.DinReposicao = DinParada->Valor();
    VerificaJogar();
    EditNome[1]->setFocus();
}

void TNovoJogoForm::Relembra() {
    QSettings ajustes = Ajustes();
    ajustes.beginGroup(GrupoNovoJogo);
    if (const auto jogadores = JogadoresLembrados(ajustes)) {
        for (int n = 1; n <= int(jogadores->size()); ++n) {
            const TJogadorLembrado& j = (*jogadores)[std::size_t(n - 1)];
            if (n > 1) AbreLinha(n);
            Programando = true;
            EditNome[n]->setText(j.Nome);
            ComboPino[n]->setCurrentIndex(j.Pino - 1);
            ComboNivel[n]->setCurrentIndex(j.Nivel);
            Programando = false;
            Estado.Jogadores[n].Nome = NomeDe(n).toStdString();
            Estado.Jogadores[n].Cor = static_cast<std::uint8_t>(j.Pino);
            Estado.Jogadores[n].Nivel = static_cast<TNivel>(j.Nivel);
        }
        Estado.NumJogadores = int(jogadores->size());
    }
    if (const auto v =
            ValorLembrado(ajustes, QStringLiteral("Dinheiro"), DinheiroMinimo, DinheiroMaximo))
        Dinheiro->DefinePosicao(*v);
    if (const auto v = ValorLembrado(ajustes, QStringLiteral("Reposicao"), 0, 1000))
        DinParada->DefinePosicao(*v);
    const std::pair<QCheckBox*, const char*> regras[] = {{chkMonopolio, "Monopolio"},
                                                         {chkParadaLivre, "ParadaLivre"},
                                                         {chkDuplas, "Duplas"},
                                                         {chk3Duplas, "TresDuplas"},
                                                         {chkInicio400, "Inicio400"}};
    for (const auto& [caixa, chave] : regras) {
        // The third double goes with the doubles: it stays off without them.
        if (!caixa->isEnabled()) continue;
        if (const auto v = OpcaoLembrada(ajustes, QLatin1String(chave))) caixa->setChecked(*v);
    }
    Estado.OpcaoMonopolio = chkMonopolio->isChecked();
    Estado.OpcaoParadaLivre = chkParadaLivre->isChecked();
    Estado.OpcaoDuplas = chkDuplas->isChecked();
    Estado.Opcao3Duplas = chk3Duplas->isChecked();
    Estado.OpcaoInicio400 = chkInicio400->isChecked();
}

void TNovoJogoForm::Guarda() const {
    QSettings ajustes = Ajustes();
    ajustes.remove(GrupoNovoJogo);
    ajustes.beginGroup(GrupoNovoJogo);
    ajustes.beginWriteArray(QStringLiteral("Jogadores"));
    for (int n = 1; n <= MaxJogadores && LinhaAberta(n); ++n) {
        ajustes.setArrayIndex(n - 1);
        ajustes.setValue(QStringLiteral("Nome"), NomeDe(n));
        ajustes.setValue(QStringLiteral("Pino"), ComboPino[n]->currentIndex() + 1);
        ajustes.setValue(QStringLiteral("Nivel"), ComboNivel[n]->currentIndex());
    }
    ajustes.endArray();
    ajustes.setValue(QStringLiteral("Dinheiro"), Dinheiro->Valor());
    ajustes.setValue(QStringLiteral("Reposicao"), DinParada->Valor());
    ajustes.setValue(QStringLiteral("Monopolio"), chkMonopolio->isChecked());
    ajustes.setValue(QStringLiteral("ParadaLivre"), chkParadaLivre->isChecked());
    ajustes.setValue(QStringLiteral("Duplas"), chkDuplas->isChecked());
    ajustes.setValue(QStringLiteral("TresDuplas"), chk3Duplas->isChecked());
    ajustes.setValue(QStringLiteral("Inicio400"), chkInicio400->isChecked());
}

void TNovoJogoForm::accept() {
    // Only a game that starts is remembered.
    Guarda();
    QDialog::accept();
}

bool TNovoJogoForm::eventFilter(QObject* alvo, QEvent* e) {
    for (int n = 2; n <= MaxJogadores; ++n) {
        if (alvo != EditNome[n]) continue;
        if (e->type() == QEvent::MouseButtonPress) {
            EditClick(n);
        } else if (e->type() == QEvent::KeyPress && EditNome[n]->isReadOnly()) {
            const QString texto = static_cast<QKeyEvent*>(e)->text();
            if (!texto.isEmpty() && texto.at(0).isPrint()) {
                EditClick(n);
                // A row that opened takes the key as its first letter.
                return EditNome[n]->isReadOnly();
            }
        }
        break;
    }
    return QDialog::eventFilter(alvo, e);
}

bool TNovoJogoForm::PodeAbrir(int n) const {
    return n == 2 ? !EditNome[1]->text().isEmpty() && ComboPino[1]->currentIndex() >= 0
                  : LinhaAberta(n - 1) && Play->isEnabled();
}

void TNovoJogoForm::EditClick(int n) {
    if (!PodeAbrir(n)) return;
    AbreLinha(n);
    VerificaJogar();
    Estado.NumJogadores = std::max(Estado.NumJogadores, n);
}

void TNovoJogoForm::AbreLinha(int n) {
    EditNome[n]->setReadOnly(false);
    Colore(EditNome[n], true);
    ComboPino[n]->setEnabled(true);
    Colore(ComboPino[n], true);
    ComboNivel[n]->setEnabled(true);
    Clean[n]->setFocusPolicy(Qt::TabFocus);
}

void TNovoJogoForm::FechaLinha(int n) {
    Programando = true;
    ComboNivel[n]->setCurrentIndex(0);
    ComboNivel[n]->setEnabled(false);
    Estado.Jogadores[n].Nivel = TNivel::Pessoa;
    EditNome[n]->clear();
    EditNome[n]->setReadOnly(true);
    Colore(EditNome[n], false);
    ComboPino[n]->setCurrentIndex(-1);
    Colore(ComboPino[n], false);
    ComboPino[n]->setEnabled(false);
    Clean[n]->setFocusPolicy(Qt::NoFocus);
    Programando = false;
}

void TNovoJogoForm::CleanClick(int n) {
    // Rows close from the last one only; row 1 is only emptied.
    if (n == 1) {
        if (LinhaAberta(2)) return;
        Programando = true;
        EditNome[1]->clear();
        ComboPino[1]->setCurrentIndex(-1);
        Programando = false;
        VerificaJogar();
        return;
    }
    // A closed row has nothing to take out: closing it again would count
    // the empty rows above it as players.
    if (!LinhaAberta(n) || (n < MaxJogadores && LinhaAberta(n + 1))) return;
    const bool foco = Clean[n]->hasFocus();
    FechaLinha(n);
    // From the keyboard, the row above is the last one now: its "!" is next.
    if (foco) Clean[n - 1]->setFocus(Qt::TabFocusReason);
    Estado.NumJogadores = n - 1;
    VerificaJogar();
}

void TNovoJogoForm::EditChange(int n) {
    Estado.Jogadores[n].Nome = NomeDe(n).left(MaxNome).toStdString();
    VerificaJogar();
}

void TNovoJogoForm::ComboBoxChange(int n) {
    const int item = ComboPino[n]->currentIndex();
    if (item >= 0) Estado.Jogadores[n].Cor = static_cast<std::uint8_t>(item + 1);
    VerificaJogar();
}

void TNovoJogoForm::NivelChange(int n) {
    // The next closed row's list opens the row, as a click on its name does.
    if (!LinhaAberta(n)) EditClick(n);
    if (!LinhaAberta(n)) {
        Programando = true;
        ComboNivel[n]->setCurrentIndex(0);
        Programando = false;
        return;
    }
    const int nivel = ComboNivel[n]->currentIndex();
    Estado.Jogadores[n].Nivel = static_cast<TNivel>(std::max(nivel, 0));
    if (nivel <= 0) return;
    if (EditNome[n]->text().isEmpty()) {
        // "Robô 2" (short: the trade dialogs' lists are narrow), or the
        // first number no other row has taken.
        for (int k = n; EditNome[n]->text().isEmpty(); k = k % MaxJogadores + 1) {
            const QString nome = QStringLiteral("Robô %1").arg(k);
            bool livre = true;
            for (int m = 1; m <= MaxJogadores; ++m)
                livre = livre && (m == n || NomeDe(m) != nome);
            if (livre) EditNome[n]->setText(nome);
        }
    }
    if (ComboPino[n]->currentIndex() < 0) {
        for (int cor = 0; cor < MaxJogadores && ComboPino[n]->currentIndex() < 0; ++cor)
            if (PinoLivre(n, cor)) ComboPino[n]->setCurrentIndex(cor);
    }
}

QString TNovoJogoForm::NomeDe(int n) const {
    return EditNome[n]->text().trimmed();
}

bool TNovoJogoForm::PinoLivre(int n, int cor) const {
    for (int m = 1; m <= MaxJogadores; ++m)
        if (m != n && LinhaAberta(m) && ComboPino[m]->currentIndex() == cor) return false;
    return true;
}

void TNovoJogoForm::MarcaPinos() {
    for (int n = 1; n <= MaxJogadores; ++n) {
        auto* itens = qobject_cast<QStandardItemModel*>(ComboPino[n]->model());
        for (int cor = 0; cor < MaxJogadores; ++cor) {
            QStandardItem* item = itens->item(cor);
            const bool livre = PinoLivre(n, cor);
            if (item->isEnabled() != livre) item->setEnabled(livre);
        }
    }
}

QString TNovoJogoForm::Impedimento() const {
    for (int n = 1; n <= MaxJogadores; ++n) {
        if (!LinhaAberta(n)) continue;
        if (NomeDe(n).isEmpty()) return QStringLiteral("Escreva o nome do jogador %1.").arg(n);
        if (ComboPino[n]->currentIndex() < 0)
            return QStringLiteral("Escolha o pino de %1.").arg(NomeDe(n));
    }
    // Every open row, not just the one last changed: two players must never
    // share a name, nor a colour (they would share one pawn).
    for (int n = 1; n <= MaxJogadores; ++n) {
        if (!LinhaAberta(n)) continue;
        for (int m = n + 1; m <= MaxJogadores; ++m)
            if (LinhaAberta(m) && NomeDe(m) == NomeDe(n))
                return QStringLiteral("Dois jogadores com o mesmo nome: %1.").arg(NomeDe(n));
    }
    for (int n = 1; n <= MaxJogadores; ++n)
        if (LinhaAberta(n) && !PinoLivre(n, ComboPino[n]->currentIndex()))
            return QStringLiteral("Dois jogadores com o mesmo pino.");
    if (Estado.DinInicial < DinheiroMinimo || Estado.DinInicial > DinheiroMaximo)
        return QStringLiteral("O dinheiro inicial vai de %1 a %2.")
            .arg(QString::fromStdString(Moeda(DinheiroMinimo)),
                 QString::fromStdString(Moeda(DinheiroMaximo)));
    return {};
}

void TNovoJogoForm::VerificaJogar() {
    if (!Motivo) return; // still being built
    const QString impedimento = Impedimento();
    Play->setEnabled(impedimento.isEmpty());
    MarcaPinos();
    // With nothing in the way, a name that reached the limit says where it
    // stopped: the field takes no more.
    QString linha = impedimento;
    for (int n = 1; n <= MaxJogadores && linha.isEmpty(); ++n)
        if (LinhaAberta(n) && EditNome[n]->text().size() >= MaxNome)
            linha = QStringLiteral("Um nome tem até %1 caracteres.").arg(MaxNome);
    Motivo->setText(linha);
    // The first closed row can be given to the computer from its list.
    bool primeira = true;
    for (int n = 2; n <= MaxJogadores; ++n) {
        if (LinhaAberta(n)) continue;
        ComboNivel[n]->setEnabled(primeira && PodeAbrir(n));
        primeira = false;
    }
}
