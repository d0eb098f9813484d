// "Sobre o Zelmora": the logo, the credits and a contact link. A click
// anywhere but on the link closes it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TURLLabel;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* pai = nullptr);

    // Shows the window modal; it closes by itself on a click or a key.
    void Executa();
    TURLLabel* Link() const { return URLLabel1; }

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TURLLabel* URLLabel1;
    QPushButton* Hide;
    QLabel* Memo;
};
