/*
 * Paints the bars in list order onto an ARGB32 copy, so the uprights overwrite the rails where
 * they cross.
 */
#include "Grades.h"

#include "Pintura.h"
#include "Posicoes.h"

QImage ComGrades(const QImage& pino) {
    QImage grade = pino.convertToFormat(QImage::Format_ARGB32);
    if (grade.isNull()) return grade;
    const qreal escala = grade.width() / qreal(TamanhoPino);
    for (const TBarra& b : BarrasGrade)
        PreencheRetangulo(grade, AreaEscalada(b.Area, escala), b.Cor);
    return grade;
}
