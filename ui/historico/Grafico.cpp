// The wealth chart's place, and the module that draws it.
#include "Grafico.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <dlfcn.h>

#include <vector>

#include "CorQt.h"

namespace {

// The module's file as DefineModulo left it, and its factory once loaded.
QString& ModuloDefinido() {
    static QString arquivo;
    return arquivo;
}
bool Procurado = false;
TCriaGrafico Fabrica = nullptr;

// The folders the program's own run path and the loader's search name, in
// order: the build gives the tests and the tools, which are elsewhere than
// the game, a run path to the modules. Asked of the loader for the program
// itself, since a dlopen by name looks in the run path of its caller, which
// is not the program under a sanitizer that wraps dlopen.
QStringList PastasDoPrograma() {
    void* programa = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo tamanho{};
    if (!programa || dlinfo(programa, RTLD_DI_SERINFOSIZE, &tamanho) != 0) return {};
    std::vector<char> memoria(tamanho.dls_size);
    auto* info = reinterpret_cast<Dl_serinfo*>(memoria.data());
    *info = tamanho;
    QStringList pastas;
    if (dlinfo(programa, RTLD_DI_SERINFO, info) == 0)
        for (unsigned i = 0; i < info->dls_cnt; ++i)
            pastas << QFile::decodeName(info->dls_serpath[i].dls_name);
    return pastas;
}

// Loads the module once (again after DefineModulo). It stays loaded until
// the program ends: the charts made are its objects.
TCriaGrafico CarregaFabrica() {
    if (Procurado) return Fabrica;
    Procurado = true;
    QString erros;
    auto carrega = [&erros](const QString& arquivo) {
        void* modulo = dlopen(QFile::encodeName(arquivo).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!modulo) {
            erros += QStringLiteral("; ") + QString::fromLocal8Bit(dlerror());
            return false;
        }
        Fabrica = reinterpret_cast<TCriaGrafico>(dlsym(modulo, NomeCriaGrafico));
        if (!Fabrica)
            erros += QStringLiteral("; ") + arquivo + QStringLiteral(": sem ") +
                     QLatin1String(NomeCriaGrafico);
        return Fabrica != nullptr;
    };
    if (!ModuloDefinido().isEmpty()) {
        if (carrega(ModuloDefinido())) return Fabrica;
    } else {
        // Where the installation puts it, relative to the program (the
        // build too, for the game); only then in the program's run path.
        if (carrega(TGrafico::CaminhoModulo(QCoreApplication::applicationDirPath())))
            return Fabrica;
        for (const QString& pasta : PastasDoPrograma())
            if (carrega(pasta + QStringLiteral("/" ZELMORA_ARQUIVO_GRAFICO))) return Fabrica;
    }
    qWarning("Zelmora: sem o gráfico (%s)", qPrintable(erros.mid(2)));
    return nullptr;
}

} // namespace

QPixmap MarcaPino(int cor, int lado) {
    if (cor < 1 || cor > MaxJogadores) return {};
    const qreal escala = qApp->devicePixelRatio();
    QPixmap p(QSize(lado, lado) * escala);
    p.setDevicePixelRatio(escala);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(CorBorda, 1));
    pintor.setBrush(CorQt(CoresPino[static_cast<std::size_t>(cor)]));
    pintor.drawEllipse(QRectF(0.5, 0.5, lado - 1, lado - 1));
    return p;
}

QString TGrafico::CaminhoModulo(const QString& pastaPrograma) {
    return pastaPrograma + QStringLiteral("/" ZELMORA_MODULO_GRAFICO);
}

void TGrafico::DefineModulo(const QString& arquivo) {
    ModuloDefinido() = arquivo;
    Procurado = false;
    Fabrica = nullptr;
}

TGrafico::TGrafico(const THistorico& historico, const TEstadoJogo& estado, QWidget* pai)
    : QWidget(pai) {
    auto* caixa = new QVBoxLayout(this);
    caixa->setContentsMargins(0, 0, 0, 0);
    if (const TCriaGrafico cria = CarregaFabrica()) {
        Linhas = cria(&historico, &estado, this);
        QWidget* vista = Linhas->Vista();
        // Laid out in the window as the chart alone would be, from the size
        // it would have had (a chart's first size hint is its first size).
        vista->resize(size());
        setSizePolicy(vista->sizePolicy());
        caixa->addWidget(vista);
        return;
    }
    Falta = new QLabel(QStringLiteral("Gráfico indisponível: falta o módulo que o desenha."), this);
    Falta->setObjectName(QStringLiteral("GraficoIndisponivel"));
    Falta->setAlignment(Qt::AlignCenter);
    Falta->setWordWrap(true);
    Falta->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Falta->setMinimumSize(240, 160);
    Falta->setForegroundRole(QPalette::PlaceholderText);
    caixa->addWidget(Falta);
}

QWidget* TGrafico::Vista() const {
    return Linhas ? Linhas->Vista() : Falta;
}

void TGrafico::Refaz() {
    if (Linhas) Linhas->Refaz();
}

void TGrafico::Atualiza() {
    if (Linhas) Linhas->Atualiza();
}
