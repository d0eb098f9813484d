// "Sorte ou Revés": the chance card just drawn, closed by a click anywhere.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TSRForm : public QDialog {
    Q_OBJECT
public:
    explicit TSRForm(QWidget* pai = nullptr);

    void Executa(const QString& titulo, const QString& texto, const QString& valor);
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
