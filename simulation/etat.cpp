// SPDX-License-Identifier: GPL-3.0-or-later
#include "etat.hpp"

#include <algorithm>
#include <cmath>

#include "catalogue.hpp"
#include "modele.hpp"

namespace qv {

// Only the name variables hold texts; the others' stay empty, and copying them is most of a
// year's cost.
void DecalerPeriodes(Etat& e) {
    for (int k = 0; k < NbVariables; ++k) {
        for (int p = NbPeriodes - 1; p > 0; --p) {
            e.nombres[k][p] = e.nombres[k][p - 1];
            if (EstTexte(k))
                e.textes[k][p] = e.textes[k][p - 1];
        }
    }
}

namespace {

// What the program writes (levers, names, objectives, election dates) rather than the model.
bool EcritParLeProgramme(int k) {
    return catalogue::Fiche(k).ecrivains & (catalogue::Levier | catalogue::Elections | catalogue::Equipes);
}

} // namespace

Etat EtatDeCalcul(const Etat& e) {
    // The model computes a year from a state shifted as by DecalerPeriodes: period 0 and 1 hold
    // last year's results with this year's inputs, period p >= 2 the results of p - 1 years back
    // with the inputs that were in force the year after them.
    Etat calcul = e;
    for (int k = 0; k < NbVariables; ++k) {
        const bool entree = EcritParLeProgramme(k);
        const bool texte = EstTexte(k);
        for (int p = NbPeriodes - 1; p >= 1; --p) {
            const int source = entree ? p - 1 : p;
            calcul.nombres[k][p] = e.nombres[k][source];
            if (texte)
                calcul.textes[k][p] = e.textes[k][source];
        }
        calcul.nombres[k][0] = calcul.nombres[k][1];
        if (texte)
            calcul.textes[k][0] = calcul.textes[k][1];
    }
    return calcul;
}

void AvancerAnnee(Etat& e, const Variante* variante) {
    Etat calcul = EtatDeCalcul(e);
    CalculerAnnee(calcul, variante);

    // Back to the program's view: the computed year enters the history at period 1.
    DecalerPeriodes(e);
    for (int k = 0; k < NbVariables; ++k) {
        e.nombres[k][1] = e.nombres[k][0] = calcul.nombres[k][0];
        if (EstTexte(k))
            e.textes[k][1] = e.textes[k][0] = calcul.textes[k][0];
    }
    e.v(nom::annee) = std::min(e.v(nom::annee, 1) + 1, AnneeMax);
    e.reactions = std::move(calcul.reactions);
    e.alea = calcul.alea;
    for (auto [k, x] : e.leviersVeille)
        e.nombres[k][2] = x;
    e.leviersVeille.clear();
}

double Alea::Normale() {
    double u1 = Uniforme();
    double u2 = Uniforme();
    if (u1 < 1e-300)
        u1 = 1e-300;
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
}

} // namespace qv
