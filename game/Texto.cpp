/*
 * Builds display strings as new values and leaves the caller's text alone; Maiusc raises its
 * accented letters through TrocaLetra.
 */
#include "Texto.h"

std::string Moeda(std::int32_t valor) {
    const std::string digitos = std::to_string(valor);
    // The sign is not a digit: -500 stays R$ -500,00, while -1500 becomes R$ -1.500,00.
    const std::size_t inicio = valor < 0 ? 1 : 0;
    std::string texto = "R$ ";
    if (digitos.size() - inicio > 3) {
        const std::size_t corte = digitos.size() - 3;
        texto.append(digitos, 0, corte).append(".").append(digitos, corte);
    } else {
        texto += digitos;
    }
    return texto + ",00";
}

std::string TrocaLetra(std::string texto, std::string_view de, std::string_view para) {
    // An empty de would match everywhere and never end.
    if (de.empty()) return texto;
    for (std::size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p)) {
        texto.replace(p, de.size(), para);
        // Goes on after the inserted text, so a para that contains de is not matched again.
        p += para.size();
    }
    return texto;
}

std::string EmLinha(std::string_view texto) {
    std::string r;
    for (char c : texto) {
        if (c == '\r') continue;
        r += c == '\n' ? ' ' : c;
    }
    return r;
}

std::string Maiusc(std::string_view texto) {
    std::string r(texto);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    r = TrocaLetra(r, "á", "Á");
    r = TrocaLetra(r, "ã", "Ã");
    r = TrocaLetra(r, "é", "É");
    r = TrocaLetra(r, "ó", "Ó");
    r = TrocaLetra(r, "ú", "Ú");
    r = TrocaLetra(r, "ç", "Ç");
    return r;
}
