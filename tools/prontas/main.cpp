// zelmora-prontas: decodes pictures when the program is built, so that the
// window can show them at start-up without decoding a PNG. Writes a C++
// source with each picture's pixels in the format the PNG reader gives
// (RGB32, or ARGB32 with transparency), optionally scaled first as the window
// would scale it.
//   zelmora-prontas saida.cpp NOME=arquivo.png [NOME@LxA=arquivo.png ...]
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

// Turns each command-line picture into a byte array and a table row, gathered in two in-memory
// strings and joined into one source file at the end. Le reads a file strictly as PNG, whatever
// its contents suggest, and a null image from it stops the run. Wrong arguments exit with 2, read
// or write failures with 1.
QImage Le(const QString& arquivo) {
    QImageReader leitor(arquivo, "png");
    leitor.setAutoDetectImageFormat(false);
    return leitor.read();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: zelmora-prontas saida.cpp NOME[@LxA]=arquivo.png ...\n");
        return 2;
    }
    QString corpo, tabela;
    QTextStream c(&corpo), t(&tabela);
    // For "Fundo@640x480=a.png" the captures are Fundo, 640, 480 and a.png; for "Fundo=a.png"
    // captures 2 and 3 are empty, which later means no scaling.
    static const QRegularExpression formato(
        QStringLiteral("^([A-Za-z0-9]+)(?:@([0-9]+)x([0-9]+))?=(.+)$"));
    for (int i = 2; i < argc; ++i) {
        const auto m = formato.match(QString::fromLocal8Bit(argv[i]));
        if (!m.hasMatch()) {
            std::fprintf(stderr, "zelmora-prontas: não entendi \"%s\"\n", argv[i]);
            return 2;
        }
        QImage imagem = Le(m.captured(4));
        if (imagem.isNull()) {
            std::fprintf(stderr, "zelmora-prontas: não li %s\n", qPrintable(m.captured(4)));
            return 1;
        }
        if (!m.captured(2).isEmpty())
            imagem = imagem.scaled(m.captured(2).toInt(), m.captured(3).toInt(),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Comes after the scaling, which may itself change the format. The byte loop below relies
        // on both accepted formats having four bytes per pixel.
        if (imagem.format() != QImage::Format_RGB32 && imagem.format() != QImage::Format_ARGB32)
            imagem = imagem.convertToFormat(imagem.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                     : QImage::Format_RGB32);
        const QString nome =
            m.captured(2).isEmpty()
                ? m.captured(1)
                : QStringLiteral("%1@%2x%3").arg(m.captured(1), m.captured(2), m.captured(3));
        // The array is numbered by its argument index, so the first is P2, and the table row below
        // must use the same number.
        c << "alignas(16) const unsigned char P" << i << "[] = {";
        for (int y = 0; y < imagem.height(); ++y) {
            const uchar* linha = imagem.constScanLine(y);
            // Counts pixel bytes only, leaving out any padding at the end of the scan line: a
            // picture 3 wide gives 12 bytes per row.
            for (int x = 0; x < imagem.width() * 4; ++x) {
                if (x % 32 == 0) c << '\n';
                c << unsigned(linha[x]) << ',';
            }
        }
        c << "};\n";
        t << "    {\"" << nome << "\", " << imagem.width() << ", " << imagem.height() << ", "
          << (imagem.format() == QImage::Format_ARGB32 ? "true" : "false") << ", P" << i << "},\n";
    }
    // Opened only once every picture has been converted, so a bad argument or unreadable picture
    // leaves an existing output untouched.
    QFile saida(QString::fromLocal8Bit(argv[1]));
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "zelmora-prontas: não escrevi %s\n", argv[1]);
        return 1;
    }
    QTextStream s(&saida);
    s << "// Feito por zelmora-prontas ao compilar; não editar.\n"
         "#include \"ImagensProntas.h\"\n\nnamespace {\n"
      << corpo << "}  // namespace\n\nconst TImagemPronta ImagensProntas[] = {\n"
      << tabela << "};\nconst int NumImagensProntas = " << (argc - 2) << ";\n";
    return s.status() == QTextStream::Ok && saida.flush() ? 0 : 1;
}
