#include "Tabelas.h"

// clang-format off
const std::array<TPosicao, NumPosicoes> Posicoes = {{
    {"Ponto de Partida",          0,   0,  0, 0,        0,   0,    0,    0,    0,   0},
    {"R. das Camélias",         100,  50,  6, 0xFF00FF, 30,  90,  270,  400,  500,  50},
    {"Sorte ou Revés",            0,   0,  0, 0,        0,   0,    0,    0,    0,   0},
    {"Av. das Paineiras",        60,  30,  2, 0xFF00FF, 10,  30,   90,  160,  250,  50},
    {"Av. das Gaivotas",         60,  30,  4, 0xFF00FF, 20,  60,  180,  320,  450,  50},
    {"Ferrovia Central",        200, 100, 50, 0,        0,   0,    0,    0,    0,   0},
    {"Av. dos Jacarandás",      240, 120, 20, 0xFF0000, 100, 300, 750,  925, 1100, 150},
    {"Viação Sabiá",            200, 100, 50, 0,        0,   0,    0,    0,    0,   0},
    {"Av. das Palmeiras",       220, 110, 18, 0xFF0000, 90,  250, 700,  875, 1050, 150},
    {"Av. das Sálvias",         220, 110, 18, 0xFF0000, 90,  250, 700,  875, 1050, 150},
    {"Prisão",                    0,   0,  0, 0,        0,   0,    0,    0,    0,   0},
    {"Av. dos Coqueiros",       200, 100, 16, 0x800080, 80,  220, 600,  800, 1000, 100},
    {"Sorte ou Revés",            0,   0,  0, 0,        0,   0,    0,    0,    0,   0},
    {"Av. das Figueiras",       180, 100, 14, 0x800080, 70,  200, 550,  750,  950, 100},
    {"Av. dos Pinheiros",       180,  90, 14, 0x800080, 70,  200, 550,  750,  950, 100},
    {"Frota Beija-Flor",        150,  75, 40, 0,        0,   0,    0,    0,    0,   0},
    {"Sorte ou Revés",            0,   0,  0, 0,        0,   0,    0,    0,    0,   0},
    {"R. dos Cravos",           350, 175, 35, 0x4080FF, 175, 500, 1100, 1300, 1500, 200},
    {"Lucros ou Dividendos",      0,   0,  0, 0,        0,   0,    0,    0,    0,   0},
    {"Av. das Violetas",        400, 200, 50, 0x4080FF, 200, 600, 1400, 1700, 2000, 200},
    {"Parada Livre",              0,   0,  0, 0,        0,   0,    0,    0,    0,   0},
    {"Av. das Araucárias",      120,  60,  8, 0x0000FF, 40,  100, 300,  450,  600,  50},
    {"Sorte ou Revés",            0,   0,  0, 0,        0,   0,    0,    0,    0,   0},
    {"Av. dos Salgueiros",      100,  50,  6, 0x0000FF, 30,  90,  270,  400,  500,  50},
    {"Imposto de Renda",          0,   0,  0, 0,        0,   0,    0,    0,    0,   0},
    {"Cais do Porto",           200,  75, 40, 0,        0,   0,    0,    0,    0,   0},
    {"Av. das Magnólias",       160, 100, 12, 0x00FFFF, 60,  180, 500,  700,  900, 100},
    {"Sorte ou Revés",            0,   0,  0, 0,        0,   0,    0,    0,    0,   0},
    {"Av. das Tulipas",         140,  70, 10, 0x00FFFF, 50,  150, 450,  625,  750, 100},
    {"R. dos Manacás",          140,  70, 10, 0x00FFFF, 50,  150, 450,  625,  750, 100},
    {"Vá para a prisão",          0,   0,  0, 0,        0,   0,    0,    0,    0,   0},
    {"Av. das Dálias",          260, 130, 22, 0x008000, 110, 330, 800,  975, 1150, 150},
    {"Aeroporto Internacional", 200, 100, 50, 0,        0,   0,    0,    0,    0,   0},
    {"Av. dos Eucaliptos",      320, 160, 28, 0x008000, 150, 450, 1000, 1200, 1400, 200},
    {"Av. das Acácias",         300, 150, 26, 0x008000, 130, 390, 900,  1100, 1275, 200},
    {"Heliporto",               200, 100, 50, 0,        0,   0,    0,    0,    0,   0},
    {"R. das Margaridas",       300, 150, 26, 0x008000, 130, 390, 900,  1100, 1275, 200},
    {"Sorte ou Revés",            0,   0,  0, 0,        0,   0,    0,    0,    0,   0},
    {"Av. dos Carvalhos",       280, 140, 24, 0x800000, 120, 360, 850,  1025, 1200, 150},
    {"Av. dos Jasmins",         260, 130, 22, 0x800000, 110, 330, 800,  975,  1150, 150},
}};
// clang-format on

const std::array<std::string_view, NumCartas + 1> Cartas = {
    "",
    "SORTE Você e seus amigos acertaram os placares da loteria esportiva da semana."
    "\r\nReceba R$ 20,00",
    "SORTE A prefeitura desapropriou os prédios vizinhos para abrir uma nova avenida e o seu "
    "terreno valorizou. Receba R$ 25,00",
    "SORTE Você passou as férias na casa de um amigo na praia e economizou o hotel."
    "\r\nReceba R$ 45,00",
    "SORTE Chegou a primeira parcela do seu décimo terceiro salário.\r\nReceba R$ 50,00",
    "SORTE Você trocou de carro com um amigo e ainda saiu lucrando na troca.\r\nReceba R$ 50,00",
    "SORTE Um velho amigo lembrou de lhe devolver o dinheiro que você emprestou.\r\n"
    "Receba R$ 80,00",
    "SORTE Parabéns! Você foi promovido a diretor da sua empresa.\r\nReceba R$ 100,00",
    "SORTE Você recebeu uma herança de um tio distante de quem já nem se lembrava."
    "\r\nReceba R$ 100,00",
    "SORTE Seu cachorro tirou o primeiro lugar na exposição de cães da cidade."
    "\r\nReceba R$ 100,00",
    "SORTE Você venceu o torneio de tênis do clube.\r\nReceba R$ 100,00",
    "SORTE Sua loja foi assaltada, mas estava no seguro e a indenização saiu logo."
    "\r\nReceba R$ 150,00",
    "SORTE Suas ações na bolsa de valores estão em alta.\r\nReceba R$ 200,00",
    "REVÉS Um amigo pediu um empréstimo e você não teve coragem de recusar.\r\nPague R$ 15,00",
    "REVÉS Você vai se casar e está comprando um apartamento novo.\r\nPague R$ 25,00",
    "REVÉS Os sócios do clube fizeram uma vaquinha para construir piscinas novas."
    "\r\nPague R$ 25,00",
    "REVÉS Chegou a hora de renovar o licenciamento do seu carro.\r\nPague R$ 30,00",
    "REVÉS Você estacionou em local proibido e ainda passou do limite de velocidade."
    "\r\nPague R$ 30,00",
    "REVÉS Você comprou ingressos para a temporada de balé do teatro municipal."
    "\r\nPague R$ 30,00",
    "REVÉS As aulas vão começar e é preciso comprar os livros novos da escola."
    "\r\nPague R$ 40,00",
    "REVÉS O médico mandou você descansar uns dias num hotel na serra.\r\nPague R$ 45,00",
    "REVÉS Seus parentes vieram passar as festas de fim de ano na sua casa.\r\nPague R$ 45,00",
    "REVÉS A geada queimou a sua plantação de café.\r\nPague R$ 50,00",
    "REVÉS Chegou o aviso do imposto de renda: você caiu na malha fina.\r\nPague R$ 50,00",
    "REVÉS Chegou a hora de pagar a primeira mensalidade da escola das crianças."
    "\r\nPague R$ 50,00",
    "REVÉS Nasceu o bebê! As despesas da maternidade chegaram.\r\nPague R$ 100,00",
    "REVÉS Você deu uma festa de arromba para os seus amigos.\r\nPague R$ 100,00",
    "SORTE Saída livre da prisão.",
    "SORTE Avance até o ponto de partida e...\r\nReceba R$ 200,00",
    "SORTE Você apostou com os parceiros deste jogo e ganhou.\r\nReceba R$ 50,00 de cada um",
    "REVÉS Vá para a prisão sem receber nada. (talvez eu lhe faça uma visita...)",
};
