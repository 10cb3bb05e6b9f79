// SPDX-License-Identifier: GPL-3.0-or-later
// The budget in francs, which the responses' indexed baseline and the tournament's strategies
// move as one: the four levers counted in francs.
#pragma once

#include "indices.hpp"
#include "leviers.hpp"
#include "miroir.hpp"
#include "routines.hpp"

inline constexpr int LeviersEnFrancs[] = {nom::dpin, nom::dpso, nom::smic, nom::prestMenage};

// 1 + last year's inflation: what keeps the budget's real value.
inline double PrixPasses() {
    return 1 + NombreBibliothequeA(nom::inf, 1) / 100;
}

// Each lever in francs at last year's value times `facteur`.
inline void Budget(double facteur) {
    for (int k : LeviersEnFrancs)
        ChangerLevier(k, NombreBibliothequeA(k, 1) * facteur);
}
