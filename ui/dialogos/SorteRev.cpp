/*
 * Lays a card's title, story and value over a picture at fixed pixel positions and tells the
 * caller once the card is closed. The constructor builds the widgets once; for each card Executa
 * refits the labels through Prepara, then opens the dialog modal with the caller's callback tied
 * to its closing. Events of the dialog, the picture and the labels pass through eventFilter first,
 * while a button without size takes the keyboard.
 */
#include "SorteRev.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "Controles.h"
#include "Figuras.h"
#include "Legibilidade.h"
#include "Mensagem.h"

namespace {

QLabel* Rotulo(QWidget* pai, const char* nome, QRect lugar, Qt::Alignment alinhamento) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setGeometry(lugar);
    l->setAlignment(alinhamento);
    l->setFont(FonteCarta(10));
    // Brown on the card's own orange.
    PintaFundo(l, QColor(252, 207, 112), QColor(125, 100, 58));
    l->setCursor(Qt::ArrowCursor);
    return l;
}

} // namespace

TSRForm::TSRForm(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("SRForm"));
    setWindowTitle(QStringLiteral("Sorte ou Revés"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(173, 204);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    // Zero-sized, so never seen: it holds the focus and closes on a key.
    Hide = new QPushButton(this);
    Hide->setObjectName(QStringLiteral("Hide"));
    Hide->setGeometry(0, 0, 0, 0);
    connect(Hide, &QPushButton::clicked, this, &QDialog::accept);

    // Made before the labels: later siblings are stacked on top, so the texts lie over the
    // picture.
    auto* carta = new QLabel(this);
    carta->setObjectName(QStringLiteral("Carta"));
    carta->setGeometry(8, 8, 154, 188);
    carta->setPixmap(FiguraPara(carta, QStringLiteral("CARTA")));

    Title = Rotulo(this, "Title", QRect(64, 31, 43, 13), Qt::AlignCenter);
    Title->setText(QStringLiteral("SORTE"));
    Texto = Rotulo(this, "Texto", QRect(24, 64, 121, 97), Qt::AlignLeft | Qt::AlignTop);
    Texto->setWordWrap(true);
    Valor = Rotulo(this, "Valor", QRect(77, 167, 70, 13), Qt::AlignRight | Qt::AlignVCenter);
    Valor->setText(QStringLiteral("Receba 200"));

    // A mouse event goes to the widget under the pointer, so the children that cover the dialog
    // are watched as well as the dialog itself.
    for (QWidget* w : std::initializer_list<QWidget*>{this, carta, Title, Texto, Valor})
        w->installEventFilter(this);
    AlargaParaTitulo(*this);
}

bool TSRForm::eventFilter(QObject* alvo, QEvent* e) {
    // The story closes at the press; anywhere else, at the release.
    return FechaAoClicar(*this, Hide, Texto, alvo, e) || QDialog::eventFilter(alvo, e);
}

void TSRForm::Prepara(const QString& titulo, const QString& texto, const QString& valor) {
    Title->setText(titulo);
    Texto->setText(texto);
    Valor->setText(valor);
    // The labels grow with their text: the title about its centre, the value
    // to the left of its right edge.
    const int largTitulo = std::max(43, Title->sizeHint().width());
    Title->setGeometry(85 - largTitulo / 2, 31, largTitulo, 13);
    // The right edge stays at 77 + 70 = 147; a value 90 pixels wide starts at 57.
    const int largValor = std::max(70, Valor->sizeHint().width());
    Valor->setGeometry(147 - largValor, 167, largValor, 13);
    Hide->setFocus();
}

void TSRForm::Executa(const QString& titulo, const QString& texto, const QString& valor,
                      std::function<void()> fim) {
    Prepara(titulo, texto, valor);
    AbreModal(*this, this, [fim = std::move(fim)](int) {
        // fim is empty by default, and calling an empty std::function throws.
        if (fim) fim();
    });
}
