// SPDX-License-Identifier: GPL-3.0-or-later
// What the parts of the model share: variable names, inner variables, small helpers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "etat.hpp"
#include "heures.hpp"
#include "indices.hpp"

namespace qv {

inline double Borne(double x, double a, double b) {
    return std::isfinite(x) ? std::clamp(x, a, b) : a;
}
// A quotient that never becomes infinite or NaN.
inline double Ratio(double a, double b, double siNul = 0) {
    return (std::fabs(b) > 1e-12 && std::isfinite(a) && std::isfinite(b)) ? a / b : siNul;
}
inline bool Vrai(double x) {
    return x != 0;
}

// Team whose objectives and preferences count: 0 = team 1, 1 = team 2.
inline int EquipeAuPouvoir(const Etat& e) {
    return Vrai(e.v(nom::Equipe1Gouverne)) ? 0 : 1;
}
inline int IndexObjectifs(int equipe) {
    return equipe == 0 ? nom::Objectifs1 : nom::Objectifs2;
}
inline int IndexPreferences(int equipe) {
    return equipe == 0 ? nom::Preferences1 : nom::Preferences2;
}
std::string NomPremierAuPouvoir(const Etat& e);

using catalogue::HeuresAnnuelles;
using catalogue::HeuresLegales;
using catalogue::SemainesConges;

// --- The parts of the year, in calling order --------------------------------------------
void BornerLeviers(Etat& e);
void CalculerMonde(Etat& e);
void CalculerPopulation(Etat& e);
void CalculerEconomie(Etat& e);
void CalculerOpinion(Etat& e);
void CalculerCandidats(Etat& e);
void ChoisirReactions(Etat& e);
void AssainirEtat(Etat& e);

// Age structure: share of the population aged in [a, b) in the given year.
double PartPopulation(double a, double b, double annee);
// Labour force that the levers allow, millions, before the country's own trend.
double ActifsPossibles(const Etat& e, int periodeLeviers, double population, double annee);
double AppelesDuContingent(const Etat& e, int periodeLeviers, double population);

// The state's credit, read from last year's debt and balance (% of GDP): the spread lenders ask
// on the Treasury's rate (points), a debt crisis, a default. `periode` is the period of the
// results it is read from (1: last year's, for the year being computed).
struct Credit {
    double dette, deficit, spread;
    bool crise, defaut;
};
Credit CreditDeLEtat(const Etat& e, int periode = 1);
// The market rate a decreed rate gives with the franc tied: capital brings it back near the world's
// (or the rate lenders ask); expected inflation above the world's weakens a rate held below it.
double TauxDuMarche(double taux, double mondial, bool controle, double inflationEnTrop = 0);
// Reserves in months of imports at period p; the franc cannot be held two years without them.
double MoisDeReserves(const Etat& e, int p);
bool DevaluationForcee(const Etat& e);

// Marks and score, 0..100.
void Notes(double g, double u, double p, double x, double notes[4]);
double Performance(const double notes[4]);

// Objectives of a team: growth, unemployment, inflation, trade balance (% of GDP), franc (0/1).
struct Objectifs {
    double croissance, chomage, inflation, solde, franc;
};
Objectifs LireObjectifs(const Etat& e, int equipe);
double EcartCredibilite(const Etat& e, const Objectifs& o);
// Appeal of a team's objectives, 0..100; the governing team's is weighed by its record.
double Attrait(const Etat& e, const Objectifs& o, bool auPouvoir);

// The record, kept in the game folder between games (NomFichierRecord).
void ChargerRecord(Etat& e);
// The record a record file's content holds, when it is sound; anything else is ignored.
void AdopterTexteRecord(Etat& e, const std::string& contenu);
void MettreAJourRecord(Etat& e);

} // namespace qv
