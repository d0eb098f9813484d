#include "Imagens.h"

#include <QImageReader>

#include <deque>
#include <mutex>

#include "Arte.h"
#include "ImagensProntas.h"

namespace {

const TImagemPronta* Pronta(const QString& nome) {
    const QByteArray chave = nome.toLatin1();
    for (int i = 0; i < NumImagensProntas; ++i)
        if (chave == ImagensProntas[i].Nome) return &ImagensProntas[i];
    return nullptr;
}

} // namespace

QImage ImagemArte(const QString& nome) {
    if (const TImagemPronta* p = Pronta(nome))
        // Read-only over the program's own data: drawing on it makes a copy.
        return QImage(p->Pixels, p->Largura, p->Altura, qsizetype(p->Largura) * 4,
                      p->Transparente ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return LePng(QStringLiteral(":/img/%1.png").arg(nome));
}

namespace {

// The pictures drawn lately at other scales: a window at one scale asks for
// the same few again (every mark, every money display), and a board at 4.6
// takes tens of milliseconds to draw. The oldest go first, past a budget.
struct TDesenhada {
    QString Nome;
    qreal Escala;
    QImage Imagem;
};

constexpr qsizetype OrcamentoBytes = 64 * 1024 * 1024;

std::mutex Trava;
std::deque<TDesenhada> Desenhadas;

QImage Desenhada(const QString& nome, qreal escala) {
    {
        const std::lock_guard<std::mutex> trava(Trava);
        for (const TDesenhada& d : Desenhadas)
            if (d.Escala == escala && d.Nome == nome) return d.Imagem;
    }
    QImage img = arte::Desenha(nome, escala).convertToFormat(QImage::Format_ARGB32);
    if (img.isNull()) return img;
    const std::lock_guard<std::mutex> trava(Trava);
    Desenhadas.push_front({nome, escala, img});
    qsizetype total = 0;
    for (auto d = Desenhadas.begin(); d != Desenhadas.end(); ++d) {
        total += d->Imagem.sizeInBytes();
        if (total > OrcamentoBytes && d != Desenhadas.begin()) {
            Desenhadas.erase(d, Desenhadas.end());
            break;
        }
    }
    return img;
}

} // namespace

QImage ImagemArte(const QString& nome, qreal escala) {
    // At 1 the embedded picture, as at every start: nothing is drawn.
    if (escala == 1) return ImagemArte(nome);
    if (!(escala > 0)) return {};
    const QImage desenhada = Desenhada(nome, escala);
    if (!desenhada.isNull()) return desenhada;
    // A picture kept at another size ("LOGO@262x199"): its PNG, scaled.
    const QImage img = ImagemArte(nome);
    if (img.isNull()) return img;
    const QSize tamanho(qRound(img.width() * escala), qRound(img.height() * escala));
    return img.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage LePng(const QString& caminho) {
    QImageReader leitor(caminho, "png");
    leitor.setAutoDetectImageFormat(false);
    return leitor.read();
}

QImage ImagemArteEscalada(const QString& nome, QSize tamanho) {
    const QString pronta =
        QStringLiteral("%1@%2x%3").arg(nome).arg(tamanho.width()).arg(tamanho.height());
    if (Pronta(pronta)) return ImagemArte(pronta);
    return ImagemArte(nome).scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QStringList NomesImagensProntas() {
    QStringList nomes;
    for (int i = 0; i < NumImagensProntas; ++i)
        nomes << QLatin1String(ImagensProntas[i].Nome);
    return nomes;
}
