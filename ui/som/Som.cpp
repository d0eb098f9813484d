#include "Som.h"

#include <QCoreApplication>
#include <QLibrary>

#include "TocadorSom.h"

TSons::TSons(QObject* pai) : QObject(pai) {}

// The module stays loaded until the program ends: the audio libraries keep
// threads of their own, and unloading them under those threads is not safe.
TSons::~TSons() = default;

QString TSons::CaminhoModulo(const QString& pastaPrograma) {
    return pastaPrograma + QStringLiteral("/" ZELMORA_MODULO_SOM);
}

void TSons::Prepara() {
    if (Preparado) return;
    Preparado = true;
    if (qEnvironmentVariableIsSet("ZELMORA_SILENCIO")) return;
    QLibrary modulo(CaminhoModulo(QCoreApplication::applicationDirPath()));
    auto cria = reinterpret_cast<TCriaTocadorSom>(modulo.resolve(NomeCriaTocadorSom));
    if (!cria) {
        qWarning("Zelmora: sem som (%s)", qPrintable(modulo.errorString()));
        return;
    }
    Tocador.reset(cria());
}

void TSons::Toca(TSom som) {
    (som == TSom::Dados ? PedidosDados : PedidosPino)++;
    Prepara();
    if (Tocador) Tocador->Toca(som);
}
