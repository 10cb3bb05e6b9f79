// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of the 195 model variables: one table shared by the program and the library.
// Standard library only, so the simulation library can use it too.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "fiches_leviers.hpp"
#include "indices.hpp"

namespace catalogue {

inline constexpr int NbVariables = 195;
// The years a state may stand at: the model moves forward from 1989 and stops at the last.
inline constexpr int AnneeMin = 1000, AnneeMax = 9999;

enum class Genre : uint8_t { Nombre, Texte, Drapeau };

// Who writes a variable, besides the library that computes it.
enum Ecrivain : uint8_t {
    Bibliotheque = 0, // the library alone
    Levier = 1,       // the decision pages and the advisers' policies, sent by EcrireLeviers
    Elections = 2,    // the election steps
    Equipes = 4,      // team selection
    Interne = 8,      // the library's own inner state, read into the mirror only
};
constexpr Ecrivain operator|(Ecrivain a, Ecrivain b) {
    return static_cast<Ecrivain>(int(a) | int(b));
}

struct Variable {
    int16_t index;
    std::string_view mnemonique; // empty where the windows have none
    std::string_view titre;      // row title of the history grid (0..62), else empty
    Genre genre;
    Ecrivain ecrivains;
};

const Variable& Fiche(int k);
std::span<const Variable, NbVariables> Toutes();

constexpr bool EstTexte(int k) {
    return (k >= nom::NomPremier1 && k <= nom::NomPresident2) || k == nom::RecordNom;
}

// Flags hold 0 for false; the program writes -1 for true, the check boxes 1.
inline constexpr int16_t Vrai = -1;
inline constexpr int16_t Faux = 0;

} // namespace catalogue
