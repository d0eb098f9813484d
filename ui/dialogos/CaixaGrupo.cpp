#include "CaixaGrupo.h"

#include <QPixmap>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>

#include "Imagens.h"

TCaixaGrupo::TCaixaGrupo(const QString& titulo, QWidget* pai) : QGroupBox(titulo, pai) {}

void TCaixaGrupo::paintEvent(QPaintEvent*) {
    static const QPixmap moldura = QPixmap::fromImage(
        LePng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")));
    QStylePainter p(this);
    QStyleOptionGroupBox opcao;
    initStyleOption(&opcao);
    // Fusion's frame: its picture stretched between 6-pixel borders over the
    // frame's rectangle, from below the title (as tall as the title's font
    // or a radio button, whichever is taller, and 3 pixels more).
    const QRect quadro =
        style()->subControlRect(QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxFrame, this);
    const int topo = title().isEmpty() && !isCheckable()
                         ? 3
                         : std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                                    opcao.fontMetrics.height()) +
                               3;
    qDrawBorderPixmap(&p, quadro.adjusted(0, topo, 0, 0), QMargins(6, 6, 6, 6), moldura);
    // The style draws the rest: the title.
    opcao.subControls &= ~QStyle::SC_GroupBoxFrame;
    p.drawComplexControl(QStyle::CC_GroupBox, opcao);
}
