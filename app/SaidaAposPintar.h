// For the start-up measurement: with ZELMORA_SAIR_APOS_PINTAR set, the
// program writes "pintou <ns>" on its standard output once its window has
// been painted for the first time (the monotonic clock, in nanoseconds) and
// quits, so a script can time "start to first shown window" and read the
// peak memory of that span.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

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
            // The window paints itself first and its children after it, all
            // before the event loop runs again: that is when it is shown.
            QTimer::singleShot(0, qApp, [] {
                timespec agora{};
                clock_gettime(CLOCK_MONOTONIC, &agora);
                std::printf("pintou %lld\n", agora.tv_sec * 1000000000LL + agora.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(obj, ev);
    }

private:
    using QObject::QObject;
    bool Pintou = false;
};
