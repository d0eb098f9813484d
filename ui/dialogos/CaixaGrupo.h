// TCaixaGrupo: a group box framed as Fusion frames one, without reading a
// picture by file name. Fusion draws the frame from a picture it asks for
// by name, and that makes Qt load and question every image plugin (all
// eleven, with Qt Svg and the TIFF, JPEG and WebP libraries: over 1 MB)
// the first time a group box is painted on a real display. The same
// picture, read as PNG outright, gives the same pixels.
#pragma once

#include <QGroupBox>

class TCaixaGrupo : public QGroupBox {
public:
    TCaixaGrupo(const QString& titulo, QWidget* pai);

protected:
    void paintEvent(QPaintEvent* e) override;
};
