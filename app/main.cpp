// Zelmora: the main window, and the message loop until it closes. A saved
// game given as the argument (as a file manager opens a .zel) is opened as
// "Abrir..." opens it; without one, a game left unfinished when the program
// last stopped may be continued.
#include <QApplication>

#include "Arquivos.h"
#include "Main.h"
#include "SaidaAposPintar.h"

int main(int argc, char* argv[]) {
    TPrincipal::PreparaProcesso();
    QApplication app(argc, argv);
    TPrincipal::PreparaAplicacao();
    TPrincipal principal;
    principal.RestauraJanela();
    principal.show();
    // Qt has taken its own options out; what is left is the file.
    const QStringList argumentos = QApplication::arguments();
    if (argumentos.size() > 1)
        principal.Arquivos().AbreNaPartida(argumentos.at(1));
    else
        principal.Arquivos().RetomaNaPartida();
    // Installed last, so the first to see the first paint: what the game
    // leaves for after it does not count as showing the window.
    TSaidaAposPintar::InstalaSePedido(principal);
    return app.exec();
}
