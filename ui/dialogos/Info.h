// "Informações Sobre Seu Patrimônio": anyone's money, property, streets and
// companies (at first those of the player whose turn it is), and the deed of
// a chosen square.
// It changes nothing in the game.
#pragma once

#include <QDialog>

#include <vector>

#include "Estado.h"
#include "Tabelas.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class TEscritura;

class TInfoForm : public QDialog {
    Q_OBJECT
public:
    explicit TInfoForm(QWidget* pai = nullptr);

    // Fills the dialog for the player whose turn it is and shows it.
    void Executa(const TEstadoJogo& estado);
    // Fills the dialog without showing it (Executa does this first).
    void Prepara(const TEstadoJogo& estado);

    // The square whose deed is shown (40 for none).
    int TerrenoInfo() const { return Terreno; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormCreate();
    void DonoChange(int dono);
    void ListaClick(QListWidgetItem* item);
    void ListaTranspClick(QListWidgetItem* item);
    void MarcaMonopolio(TColor cor, bool completo);
    // The name and the figures of whoever the lists show (0: the squares
    // nobody owns, and no money).
    void MostraFiguras(int dono);
    void AjustaColuna();

    static constexpr int LarguraDono = 73; // the owner box in the design

    TEstadoJogo Estado; // a copy: nothing changes while the dialog is open
    int Terreno = PosNenhuma;
    QListWidget* Lista;
    QListWidget* ListaTransp;
    QComboBox* Dono;
    TEscritura* Escritura;
    QLabel* Nome;
    QLineEdit* Pontos;
    QLineEdit* Terr;
    QLineEdit* Constr;
    QLineEdit* Total;
    QLabel* Monopolio;
    std::vector<QWidget*> Coluna;  // widened with the owner box
    std::vector<QWidget*> Direita; // moved right as it widens
};
