// SPDX-License-Identifier: GPL-3.0-or-later
// The whole state of a simulated game, as the library keeps it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "alea.hpp"
#include "catalogue.hpp"
#include "indices.hpp"

namespace qv {

using catalogue::NbVariables;
inline constexpr int NbPeriodes = 14; // 0 = current year, 1..13 = years back

// Far beyond anything a country shows: the model keeps every value within it, and a file
// or a caller can bring nothing larger. It keeps the texts within the program's buffer.
inline constexpr double GrandeurMax = 1e12;
inline constexpr double AnneeMin = catalogue::AnneeMin, AnneeMax = catalogue::AnneeMax;

using catalogue::EstTexte;
constexpr bool IndexValide(int k) {
    return k >= 0 && k < NbVariables;
}
constexpr bool PeriodeValide(int p) {
    return p >= 0 && p < NbPeriodes;
}

// The names of the five text variables by period. Any other variable reads as no text, and
// what is written there is dropped: a state then copies five rows of names, not 195.
class Textes {
  public:
    using Periodes = std::array<std::string, NbPeriodes>;
    Periodes& operator[](int k) {
        if (int i = Rang(k); i >= 0)
            return noms[static_cast<size_t>(i)];
        static thread_local Periodes rebut;
        rebut = {};
        return rebut;
    }
    const Periodes& operator[](int k) const {
        static const Periodes vide{};
        int i = Rang(k);
        return i >= 0 ? noms[static_cast<size_t>(i)] : vide;
    }
    bool operator==(const Textes&) const = default;

    static constexpr int Rang(int k) {
        return k >= nom::NomPremier1 && k <= nom::NomPresident2 ? k - nom::NomPremier1
               : k == nom::RecordNom                            ? 4
                                                                : -1;
    }

  private:
    std::array<Periodes, 5> noms;
};

// The rows of names are the catalogue's text variables, no more, no less.
constexpr bool TextesDuCatalogue() {
    for (int k = 0; k < NbVariables; ++k)
        if ((Textes::Rang(k) >= 0) != EstTexte(k))
            return false;
    return true;
}
static_assert(TextesDuCatalogue());

struct Etat {
    // nombres[k][p]: numeric value of variable k, p years back (unused for texts).
    std::array<std::array<double, NbPeriodes>, NbVariables> nombres{};
    // textes[k][p]: names, only for the text variables.
    Textes textes;
    // Reactions raised by the last computed year, most important first.
    std::vector<int16_t> reactions;
    Alea alea;
    // Until the first year of a game is computed, period 1 holds the starting levers so that
    // neither the model nor the advisers read the year before's as a change of the player's;
    // the real values of the year before wait here for their place in the history.
    std::vector<std::pair<int16_t, double>> leviersVeille;
    // World shocks a caller asked for (the simulator's responses): the dollar price of imported
    // energy multiplied by a factor in one year. Not part of a saved game.
    std::vector<std::pair<int, double>> chocsEnergie;

    double& v(int k, int p = 0) { return nombres[k][p]; }
    double v(int k, int p = 0) const { return nombres[k][p]; }
};

// Shifts every variable one year back; period 0 keeps its value as the start of the new year.
void DecalerPeriodes(Etat& e);

// One model run as the program sees it. Before: period 0 is the state the player decides on
// (the last computed year, with the levers he set), period 1 that last computed year, 2 the one
// before... After: the year just computed is period 1 and, as the new state, period 0, whose
// year (65) has moved on. So the figures the press quotes at period 1 are the year it reacts to.
struct Variante;
void AvancerAnnee(Etat& e, const Variante* variante = nullptr);
// The state the model computes the coming year from. Each variable's column depends on its own
// column in e alone, so columns of two such states may be mixed.
Etat EtatDeCalcul(const Etat& e);

} // namespace qv
