#include "Imagens.h"

#include <QImageReader>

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

QImage ImagemArte(const QString& nome, qreal escala) {
    QImage img = ImagemArte(nome);
    if (img.isNull() || escala == 1) return img;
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
