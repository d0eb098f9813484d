#include "Autosalvo.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>

#include "Arquivo.h"

TAutosalvo::~TAutosalvo() {
    {
        std::lock_guard trava(Trava);
        Fim = true;
    }
    Sinal.notify_all();
    if (Escritor.joinable()) Escritor.join();
}

QString TAutosalvo::Caminho() {
    QString base = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    // The XDG rule: a relative path is invalid and ignored.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) +
               QStringLiteral("/.local/state");
    return base + QStringLiteral("/zelmora/autosalvo.zel");
}

void TAutosalvo::Inicia() {
    if (!Escritor.joinable()) Escritor = std::thread([this] { Trabalha(); });
}

bool TAutosalvo::Grava(TBytes bytes) {
    if (Ultimo == bytes) return false;
    Ultimo = bytes;
    Proprio = true;
    {
        std::lock_guard trava(Trava);
        Dados = std::move(bytes);
        Pendente = TTarefa::Gravar;
        Inicia();
    }
    Sinal.notify_all();
    return true;
}

void TAutosalvo::Apaga() {
    Ultimo.reset();
    Proprio = false;
    {
        std::lock_guard trava(Trava);
        Pendente = TTarefa::Apagar;
        Inicia();
    }
    Sinal.notify_all();
}

void TAutosalvo::Espera() {
    std::unique_lock trava(Trava);
    Sinal.wait(trava, [this] { return Pendente == TTarefa::Nada && !Ocupado; });
}

void TAutosalvo::Trabalha() {
    const QString caminho = Caminho();
    const std::string nome = QFile::encodeName(caminho).toStdString();
    std::unique_lock trava(Trava);
    for (;;) {
        Sinal.wait(trava, [this] { return Fim || Pendente != TTarefa::Nada; });
        if (Pendente == TTarefa::Nada) return; // Fim, and nothing left to do
        const TTarefa tarefa = Pendente;
        Pendente = TTarefa::Nada;
        TBytes dados = std::move(Dados);
        Ocupado = true;
        trava.unlock();

        if (tarefa == TTarefa::Gravar) {
            QDir().mkpath(QFileInfo(caminho).absolutePath());
            const auto erro = GravaArquivoJogo(nome, dados.Registro, dados.Apendice);
            // Nobody is waiting for this file: a failure only costs the
            // recovery, and is worth a line on the console, not a box.
            if (erro)
                std::fprintf(stderr, "zelmora: autosalvo não gravado: %s\n",
                             erro->Descricao.c_str());
        } else {
            QFile::remove(caminho);
        }

        trava.lock();
        Ocupado = false;
        Sinal.notify_all();
    }
}
