// For the start-up measurement: with ZELMORA_SAIR_APOS_PINTAR set, the
// program writes "pintou <ns>" on its standard output once its window has
// been painted for the first time (the monotonic clock, in nanoseconds) and
// quits, so a script can time "start to first shown window" and read the
// peak memory of that span. With ZELMORA_SAIR_APOS_MS=<n> instead, it writes
// the same line but quits n milliseconds after that first paint, so that
// the peak memory covers what a normal run loads later (the sound module and
// Qt's translations, 300 ms after the first paint).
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
        bool depois = false;
        const int ms = qEnvironmentVariableIntValue("ZELMORA_SAIR_APOS_MS", &depois);
        if (depois || qEnvironmentVariableIsSet("ZELMORA_SAIR_APOS_PINTAR"))
            janela.installEventFilter(new TSaidaAposPintar(&janela, depois ? ms : 0));
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::Paint && !Pintou) {
            Pintou = true;
            // The window paints itself first and its children after it, all
            // before the event loop runs again: that is when it is shown.
            QTimer::singleShot(0, qApp, [ms = Ms] {
                timespec agora{};
                clock_gettime(CLOCK_MONOTONIC, &agora);
                std::printf("pintou %lld\n", agora.tv_sec * 1000000000LL + agora.tv_nsec);
                std::fflush(stdout);
                if (ms == 0)
                    QCoreApplication::quit();
                else
                    QTimer::singleShot(ms, Qt::PreciseTimer, qApp, &QCoreApplication::quit);
            });
        }
        return QObject::eventFilter(obj, ev);
    }

private:
    TSaidaAposPintar(QObject* pai, int ms) : QObject(pai), Ms(ms) {}
    int Ms = 0; // from the first paint to the exit
    bool Pintou = false;
};
