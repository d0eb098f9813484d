// zelmora-arte: writes every picture and sound of the game.
//   zelmora-arte <folder>   ->  <folder>/img/<NAME>.png and <folder>/snd/<NAME>.wav
#include <QGuiApplication>

#include <cstdio>

#include "Arte.h"
#include "Desenho.h"
#include "Sons.h"

int main(int argc, char** argv) {
    // Fonts need a GUI application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <pasta de saída>\n", argv[0]);
        return 2;
    }
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    const QStringList nomes = arte::Nomes();
    for (const QString& nome : nomes) {
        const QImage img = arte::Desenha(nome);
        if (nome == QLatin1String("TABULEIRO")) ok = arte::MarcasLivres(img) && ok;
        if (!arte::SalvaImagem(img, pasta, nome)) {
            std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(nome));
            ok = false;
        }
    }
    if (!arte::Sons(pasta)) {
        std::fprintf(stderr, "não foi possível gravar os sons\n");
        ok = false;
    }
    std::printf("%d imagens e 2 sons em %s\n", int(nomes.size()), qPrintable(pasta));
    return ok ? 0 : 1;
}
