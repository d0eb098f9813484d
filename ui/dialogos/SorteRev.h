// "Sorte ou Revés": the chance card just drawn, closed by a click anywhere.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

class TSRForm : public QDialog {
    Q_OBJECT
public:
    explicit TSRForm(QWidget* pai = nullptr);

    // Shows the card modal; fim is called once it has been closed.
    void Executa(const QString& titulo, const QString& texto, const QString& valor,
                 std::function<void()> fim = {});
    // Fills the card without showing it (Executa does this first).
    void Prepara(const QString& titulo, const QString& texto, const QString& valor);

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    QLabel* Title;
    QLabel* Texto;
    QLabel* Valor;
    QPushButton* Hide;
};
