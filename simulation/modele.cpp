// SPDX-License-Identifier: GPL-3.0-or-later
// One year of the simulation, in order, and the start of a game.
#include "modele.hpp"

#include "bornes.hpp"
#include "catalogue.hpp"
#include "interne.hpp"

namespace qv {
namespace {

// Variables that cannot be negative whatever the policy (not the debt: below zero it is the
// state's net assets).
constexpr int Positives[] = {nom::bour,
                             nom::chom,
                             nom::cons,
                             nom::conv,
                             nom::coso,
                             nom::dft,
                             nom::dpto,
                             nom::expo,
                             nom::fbcf,
                             nom::fbcv,
                             nom::idp,
                             nom::impo,
                             nom::mpf,
                             nom::msal,
                             nom::oft,
                             nom::pac,
                             nom::paoc,
                             nom::pib,
                             nom::pibv,
                             nom::prso,
                             nom::rpto,
                             nom::tcre,
                             nom::allocFamiliales,
                             nom::PibPotentiel,
                             nom::PrixMondiaux,
                             nom::DemandeMondiale,
                             nom::SalaireMoyen,
                             nom::RevenuDisponible,
                             nom::ConsoMenages,
                             nom::Productivite,
                             nom::Reserves,
                             nom::PopTravail,
                             nom::Retraites,
                             nom::Scolarises,
                             nom::Menages,
                             nom::Appeles,
                             nom::Electeurs,
                             nom::Etrangers,
                             nom::EtrangersActifs,
                             nom::Francais,
                             nom::Inactifs,
                             nom::Hommes,
                             nom::Population,
                             nom::Femmes};

} // namespace

void BornerLeviers(Etat& e) {
    // Period 1 is the same lever, copied by the shift: both must be the value in force.
    for (int periode : {0, 1}) {
        for (const catalogue::Plage& p : catalogue::Plages()) {
            double& x = e.v(p.variable, periode);
            x = catalogue::Borner(p, x);
        }
    }
}

void AssainirEtat(Etat& e) {
    for (int k = 0; k < NbVariables; ++k) {
        if (EstTexte(k))
            continue;
        double& x = e.v(k);
        if (!std::isfinite(x))
            x = std::isfinite(e.v(k, 1)) ? e.v(k, 1) : 0;
        x = std::clamp(x, -GrandeurMax, GrandeurMax);
    }
    for (int k : Positives)
        e.v(k) = std::max(e.v(k), 0.0);
}

void NouvellePartie(Etat& e) {
    e.reactions.clear();
    // In play the year before holds the levers last in force; the starting state holds the
    // real ones of the year before, which return to the history after the first year.
    e.leviersVeille.clear();
    for (int16_t k : catalogue::Leviers) {
        e.leviersVeille.emplace_back(k, e.v(k, 1));
        e.v(k, 1) = e.v(k, 0);
    }
    e.v(nom::AnneesPouvoir) = 0;
    ChargerRecord(e);
}

void CalculerAnnee(Etat& e, const Variante* variante) {
    e.v(nom::annee) = std::min(e.v(nom::annee, 1) + 1, AnneeMax);
    BornerLeviers(e);
    CalculerMonde(e);
    if (variante && variante->apresMonde)
        variante->apresMonde(e);
    CalculerPopulation(e);
    CalculerEconomie(e);
    AssainirEtat(e);
    CalculerOpinion(e);
    CalculerCandidats(e);
    AssainirEtat(e);
    if (!variante)
        MettreAJourRecord(e);
    ChoisirReactions(e);
}

} // namespace qv
