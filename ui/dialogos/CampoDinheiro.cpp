#include "CampoDinheiro.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace {
int Bipes = 0;
constexpr int LarguraSetas = 15;
} // namespace

void Bipe() {
    ++Bipes;
    QApplication::beep();
}

int BipesTocados() {
    return Bipes;
}

TLeitura LeInteiro(const QString& texto) {
    const int n = int(texto.size());
    int i = 0;
    while (i < n && texto[i] == u' ')
        ++i;
    bool negativo = false;
    if (i < n && (texto[i] == u'-' || texto[i] == u'+')) {
        negativo = texto[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && (texto[i] == u'$' || texto[i] == u'x' || texto[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && texto[i] == u'0' && (texto[i + 1] == u'x' || texto[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // No digit at all: the text ends early, or its next character is wrong.
    if (i >= n) return {0, n + 1};

    // Decimal up to 2^31 (the lowest negative); hexadecimal up to 32 bits.
    const std::uint64_t limite =
        base == 16 ? 0xFFFFFFFFull : (negativo ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t valor = 0;
    for (; i < n; ++i) {
        const int d = texto[i].isDigit() && texto[i].unicode() < 128
                          ? texto[i].unicode() - '0'
                          : (base == 16 && QStringLiteral("abcdefABCDEF").contains(texto[i])
                                 ? texto[i].toLower().unicode() - 'a' + 10
                                 : -1);
        if (d < 0) break;
        const std::uint64_t novo = valor * std::uint64_t(base) + std::uint64_t(d);
        if (novo > limite) break;
        valor = novo;
    }
    const auto v =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(negativo ? (~valor + 1) : valor));
    return {v, i < n ? i + 1 : 0};
}

TCampoDinheiro::TCampoDinheiro(QWidget* pai, int minimo, int maximo, int passo)
    : QWidget(pai), Minimo(minimo), Maximo(maximo), Incremento(passo),
      Ultima(std::clamp(0, minimo, maximo)) {
    Caixa = new QLineEdit(QString::number(Ultima), this);
    Acima = new QToolButton(this);
    Abaixo = new QToolButton(this);
    Acima->setObjectName(QStringLiteral("Acima"));
    Abaixo->setObjectName(QStringLiteral("Abaixo"));
    for (QToolButton* b : {Acima, Abaixo}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(7, 5));
    }
    Acima->setArrowType(Qt::UpArrow);
    Abaixo->setArrowType(Qt::DownArrow);
    connect(Acima, &QToolButton::clicked, this, [this] { Passo(+1); });
    connect(Abaixo, &QToolButton::clicked, this, [this] { Passo(-1); });
    connect(Caixa, &QLineEdit::textChanged, this, &TCampoDinheiro::DinheiroChange);
    // A number beyond the range is shown as the position the arrows use.
    connect(Caixa, &QLineEdit::editingFinished, this, [this] {
        if (Limitado) {
            if (Caixa->text() != QString::number(Posicao())) DefinePosicao(Posicao());
            return;
        }
        if (!VazioZero) return;
        const TLeitura l = LeInteiro(Caixa->text());
        if (l.Erro == 0 && l.Valor != Posicao()) DefinePosicao(Posicao());
    });
    Caixa->installEventFilter(this);
    setFocusProxy(Caixa);
}

void TCampoDinheiro::resizeEvent(QResizeEvent*) {
    const int largura = width() - LarguraSetas;
    Caixa->setGeometry(0, 0, largura, height());
    const int meio = height() / 2;
    Acima->setGeometry(largura, 0, LarguraSetas, meio);
    Abaixo->setGeometry(largura, meio, LarguraSetas, height() - meio);
}

bool TCampoDinheiro::eventFilter(QObject* alvo, QEvent* e) {
    // The arrow keys work the arrows, as on a spin control.
    if (alvo == Caixa && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
            Passo(tecla == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(alvo, e);
}

int TCampoDinheiro::Posicao() const {
    const TLeitura l = LeInteiro(Caixa->text());
    if (Caixa->text().isEmpty()) return std::clamp(0, Minimo, Maximo);
    if (l.Erro != 0) return Ultima;
    return std::clamp(int(l.Valor), Minimo, Maximo);
}

void TCampoDinheiro::DefinePosicao(int p) {
    Ultima = std::clamp(p, Minimo, Maximo);
    Caixa->setText(QString::number(Ultima));
}

int TCampoDinheiro::Valor() const {
    if (Caixa->text().isEmpty()) return 0;
    return LeInteiro(Caixa->text()).Valor;
}

void TCampoDinheiro::Passo(int direcao) {
    // No wrap-around: the arrows stop at the ends of the range.
    DefinePosicao(Posicao() + direcao * Incremento);
    Caixa->setFocus();
    Caixa->selectAll();
}

void TCampoDinheiro::DinheiroChange() {
    const QString texto = Caixa->text();
    const TLeitura l = LeInteiro(texto);
    if (l.Erro != 0) {
        Bipe();
        QString novo = texto;
        const int k = l.Erro;
        if (k <= novo.size()) novo.remove(k - 1, 1);
        if (novo == QStringLiteral(" ")) novo.clear();
        if (novo.isEmpty() && VazioZero) novo = QStringLiteral("0");
        if (novo != texto) {
            // Putting the text back runs this rule again on the new text.
            Caixa->setText(novo);
            Caixa->setCursorPosition(std::min(k - 1, int(Caixa->text().size())));
            return;
        }
        // What is left cannot be fixed here ("-", or an empty box that
        // stays empty): it counts as what can be read of it.
        emit ValorMudou(Valor());
        return;
    }
    if (Limitado && l.Valor > Maximo) {
        // No more digits than the range holds: the maximum, with a beep.
        // Putting it in runs this rule again.
        Bipe();
        Caixa->setText(QString::number(Maximo));
        return;
    }
    Ultima = std::clamp(int(l.Valor), Minimo, Maximo);
    emit ValorMudou(l.Valor);
}
