// The yardstick for start-up and memory: a bare Qt window of the game's size,
// built and started the same way as the game. With the argument "texto" it
// also shows one line of text, which is what any window with words on it
// pays for the fonts.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "SaidaAposPintar.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Zelmora"));
    janela.setFixedSize(674, 445);
    if (argc > 1 && qstrcmp(argv[1], "texto") == 0)
        (new QLabel(QStringLiteral("Zelmora"), &janela))->move(10, 10);
    TSaidaAposPintar::InstalaSePedido(janela);
    janela.show();
    return app.exec();
}
