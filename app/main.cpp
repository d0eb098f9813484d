// Zelmora: the main window, and the message loop until it closes.
#include <QApplication>

#include "Main.h"
#include "SaidaAposPintar.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TPrincipal::PreparaAplicacao(app);
    TPrincipal principal;
    TSaidaAposPintar::InstalaSePedido(principal);
    principal.show();
    return app.exec();
}
