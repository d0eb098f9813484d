// The yardstick for start-up and memory: a bare Qt window of the game's size,
// built and started the same way as the game.
#include <QApplication>
#include <QMainWindow>

#include "SaidaAposPintar.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Zelmora"));
    janela.setFixedSize(674, 445);
    TSaidaAposPintar::InstalaSePedido(janela);
    janela.show();
    return app.exec();
}
