// A link label: blue and underlined, red while pressed; releasing the button
// over it opens its address in the desktop's handler for that address. Each
// colour is shown in the nearest shade readable on what is behind the label
// when it is set (a lighter blue on a dark window).
#pragma once

#include <QColor>
#include <QLabel>
#include <QUrl>
#include <functional>

class TURLLabel : public QLabel {
    Q_OBJECT
public:
    explicit TURLLabel(QWidget* pai = nullptr);

    QColor ColorNormal{Qt::blue};   // mouse away
    QColor ColorMoveOver{Qt::blue}; // mouse over
    QColor ColorClick{Qt::red};     // button held down on the label
    QString URL;                    // empty: the caption is opened

    // Only mailto: and https: addresses are opened, and only through the
    // desktop's URL handler. Replaceable so tests can watch it.
    std::function<void(const QUrl&)> Abridor;

    // The colour the caption is drawn in now.
    QColor CorAtual() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void PoeCor(const QColor& cor);
    void Abre();

    bool Pressionado = false;
    bool Dentro = false;
};
