// SPDX-License-Identifier: GPL-3.0-or-later
// "Prévisions": what the year about to be computed may give, with its uncertainty, from the
// levers as they stand or left as last year.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "etat.hpp"
#include "familles.hpp"

namespace qv {

// Runs of the year behind one forecast.
inline constexpr int NbTirages = 100;

// What a forecast gives of each indicator, in the entry point's order.
enum class Statistique { Mediane, Decile1, Decile9, Moyenne };
inline constexpr int NbStatistiques = 4;

// The quantile q (0..1) of sorted runs (at least one), linear between the two nearest: the
// position q × (n − 1), so that 0 and 1 give the least and the greatest.
double Quantile(const std::vector<double>& tries, double q);

// The statistics of one indicator's runs (any order, at least one): the median, the 1st and 9th
// deciles, the mean.
std::array<double, NbStatistiques> Statistiques(std::vector<double> tirs);

// valeurs[i][s]: statistic s of indicator i (the indicators of "Pourquoi ?").
struct Prevision {
    std::array<std::array<double, NbStatistiques>, catalogue::NbIndicateurs> valeurs{};
};

// The year e is about to compute, run `tirages` times on copies of e, each with a generator of
// its own drawn from e's: the model's every draw (the world's included) varies as the model
// makes it. Nothing of e changes, and the same e always gives the same forecast.
Prevision Prevoir(const Etat& e, int tirages = NbTirages);

// Request i (0..5: the levers as they stand; 6..11: indicator i - 6, the levers left as last
// year), statistic j, for the game in e, computed at each call. None when out of range.
std::optional<double> ValeurPrevision(const Etat& e, int i, int j);

} // namespace qv
