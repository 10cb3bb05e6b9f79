// SPDX-License-Identifier: GPL-3.0-or-later
// The model mirror and the program-wide values.
#pragma once

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>
#include <variant>

#include "catalogue.hpp"

// A mirror entry: a number (two decimals when read from the library) or a text
// (names, and lever fields as the player typed them).
using Valeur = std::variant<double, QString>;

inline bool EstTexte(const Valeur& v) {
    return std::holds_alternative<QString>(v);
}

// The 195 entries of the mirror.
using ValeursMiroir = std::array<Valeur, catalogue::NbVariables>;

// The past years of the 195 variables, Passe[k][p - 1] for p = 1..13 years back.
using PasseMiroir = std::array<std::array<double, 13>, catalogue::NbVariables>;

struct EtatProgramme {
    ValeursMiroir Miroir{};
    // The past years and the year's reactions as the library held them at the mirror's last
    // read; copied when first asked for, as most runs never look at them.
    std::optional<PasseMiroir> Passe;
    std::optional<QVector<int>> Reactions;
    // The levers' texts as last typed, in the order sent; empty when set as numbers.
    std::array<QString, catalogue::NbLeviers> Saisies{};
    QString NomPartie;
    int16_t MembreConvoque = 0;
    bool FondMasque = false;
    bool ReactionsDevant = false;
};

// The single program-wide state.
EtatProgramme& Jeu();
// Back to the start-up state (empty mirror, no member convened); for a new run and for tests.
void ReinitialiserJeu();

// A value as a number (a text gives its leading number, commas read as points) and as a text
// (a number in the number-to-text form): the one reading of a variable, wherever it comes from.
double EnNombre(const Valeur& v);
QString EnTexte(const Valeur& v);

// The readers of the mirror, the one store the windows read: an entry, its number, its text,
// and a flag by what it means (the library may hold -1 and a check box 1 for true).
Valeur& M(int k);
double MNombre(int k); // EnNombre(M(k))
QString MTexte(int k); // EnTexte(M(k))
bool MDrapeau(int k);  // MNombre(k) != 0
