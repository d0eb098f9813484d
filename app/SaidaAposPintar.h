// For the start-up measurement: with ZELMORA_SAIR_APOS_PINTAR set, the
// program quits as soon as its window has been painted once, so a script can
// time "start to first shown window" and read the peak memory of that span.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

class TSaidaAposPintar : public QObject {
public:
    static void InstalaSePedido(QWidget& janela) {
        if (qEnvironmentVariableIsSet("ZELMORA_SAIR_APOS_PINTAR"))
            janela.installEventFilter(new TSaidaAposPintar(&janela));
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::Paint && !Pintou) {
            Pintou = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(obj, ev);
    }

private:
    using QObject::QObject;
    bool Pintou = false;
};
