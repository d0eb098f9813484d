// Small helpers shared by the window and dialog tests: named children,
// clicks, readable Qt strings, and an answer to the dialog about to open.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

// Readable failures for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}';
}

template <class T = QWidget> T* Filho(QObject* pai, const char* nome) {
    T* w = pai->findChild<T*>(QLatin1String(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

inline void Clica(QWidget* pai, const char* botao) {
    if (auto* b = Filho<QPushButton>(pai, botao)) QTest::mouseClick(b, Qt::LeftButton);
}

// Opens a dialog with abre, which hands it the function to give its answer
// to, and waits for that answer; a default T when none comes.
template <class T, class F> T Resposta(F abre) {
    auto r = std::make_shared<std::optional<T>>();
    abre([r](T v) { *r = std::move(v); });
    EXPECT_TRUE(QTest::qWaitFor([&r] { return r->has_value(); }, 5000)) << "o diálogo não fechou";
    return r->value_or(T{});
}

// Runs acao once the modal dialog is up; a dialog the action left open is
// cancelled, so a failing test never hangs.
inline void QuandoAbrir(std::function<void(QDialog*)> acao) {
    QTimer::singleShot(0, [acao] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        acao(w);
        if (w->isVisible()) w->reject();
    });
}
