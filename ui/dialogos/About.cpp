#include "About.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <algorithm>

#include "Controles.h"
#include "Figuras.h"
#include "Legibilidade.h"
#include "Mensagem.h"
#include "URLLabel.h"

namespace {
// The system the game runs on, short enough for the credits' narrow lines.
QString NomeSistema() {
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QSysInfo::prettyProductName();
#endif
}
} // namespace

TAboutForm::TAboutForm(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("Sobre o Zelmora"));
    // No border icons: a click closes it.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setFixedSize(345, 401);

    auto* back = new QLabel(this);
    back->setObjectName(QStringLiteral("Back"));
    back->setGeometry(8, 8, 329, 385);
    back->setFrameStyle(QFrame::Box | QFrame::Plain);
    PintaFundo(back, Qt::black, QColor(64, 64, 64));

    // The first control: it keeps the focus, and Space on it closes the box
    // as a click would (Enter is not its key: it is never the default).
    Hide = new QPushButton(QStringLiteral("Hide"), back);
    Hide->setObjectName(QStringLiteral("Hide"));
    Hide->setGeometry(0, 0, 0, 0);
    Hide->setAutoDefault(false);
    Hide->setAccessibleName(QStringLiteral("Fechar"));
    connect(Hide, &QPushButton::clicked, this, &QDialog::accept);

    auto* logo = new QLabel(back);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setGeometry(12, 8, 300, 250);
    logo->setPixmap(FiguraPara(logo, QStringLiteral("LOGO")));

    Memo = new QLabel(back);
    Memo->setObjectName(QStringLiteral("Memo1"));
    Memo->setGeometry(94, 272, 137, 81);
    Memo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Memo->setText(QStringLiteral("Zelmora\nv1.02 para %1\n\nJogo e arte:\nEquipe Zelmora\n"
                                 "Escreva para nós:")
                      .arg(NomeSistema()));
    PintaFundo(Memo, Qt::black, Qt::white);
    Memo->setCursor(Qt::ArrowCursor);

    URLLabel1 = new TURLLabel(back);
    URLLabel1->setObjectName(QStringLiteral("URLLabel1"));
    URLLabel1->setText(QStringLiteral("zelmora@example.com"));
    // Sized to its caption, centred where the design puts it.
    const int largura = std::max(100, URLLabel1->sizeHint().width());
    URLLabel1->setGeometry(162 - largura / 2, 360, largura,
                           std::max(13, URLLabel1->sizeHint().height()));
    URLLabel1->setAlignment(Qt::AlignCenter);
    URLLabel1->URL = QStringLiteral("mailto:zelmora@example.com");

    for (QObject* o : std::initializer_list<QObject*>{this, back, logo, Memo})
        o->installEventFilter(this);
    AlargaParaTitulo(*this);
}

bool TAboutForm::eventFilter(QObject* alvo, QEvent* e) {
    // The credits close at the press.
    return FechaAoClicar(*this, Hide, Memo, alvo, e) || QDialog::eventFilter(alvo, e);
}

void TAboutForm::keyPressEvent(QKeyEvent* e) {
    // Neither Enter nor Esc closes it: a click does, or Space.
    if (!EngoleEsc(e)) QDialog::keyPressEvent(e);
}

void TAboutForm::Executa() {
    Hide->setFocus();
    AbreModal(*this, this, {});
}
