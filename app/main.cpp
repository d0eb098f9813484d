// Zelmora: the main window, and the message loop until it closes.
#include <QApplication>

#include "Main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TPrincipal::PreparaAplicacao(app);
    TPrincipal principal;
    principal.show();
    return app.exec();
}
