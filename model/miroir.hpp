// The model mirror and the program-wide values.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <variant>

#include "catalogue.hpp"

// A mirror entry: a number (two decimals when read from the library) or a text
// (names, and lever fields as the player typed them).
using Valeur = std::variant<double, QString>;

inline bool EstTexte(const Valeur& v) {
    return std::holds_alternative<QString>(v);
}

struct EtatProgramme {
    std::array<Valeur, catalogue::NbVariables> Miroir{};
    QString NomPartie;
    int16_t MembreConvoque = 0;
    bool FondMasque = false;
    bool ReactionsDevant = false;
};

// The single program-wide state.
EtatProgramme& Jeu();
// Back to the start-up state (empty mirror, no member convened); for a new run and for tests.
void ReinitialiserJeu();

// Shorthands over the mirror.
Valeur& M(int k);
// Numeric reading of a mirror entry: a text entry gives its leading number.
double MNombre(int k);
double ValeurNumerique(const Valeur& v);
