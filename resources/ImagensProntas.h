// The pictures decoded when the program was built (tools/prontas), in the
// generated table. Pixels row after row, 4 bytes each, aligned for QImage.
#pragma once

struct TImagemPronta {
    const char* Nome; // the PNG's name; "NOME@LxA" when scaled to L x A
    int Largura;
    int Altura;
    bool Transparente; // ARGB32 if true, RGB32 if not
    const unsigned char* Pixels;
};

extern const TImagemPronta ImagensProntas[];
extern const int NumImagensProntas;
