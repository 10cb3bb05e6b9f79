// What the parts of the model share: variable names, inner variables, small helpers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "etat.hpp"

namespace qv {

// Economic core, by the windows' mnemonics where they have one.
namespace n {
enum : int {
    agvo = 0, bour, chom, cons, conv, coso, cpib, cspa, cssa, dena, dfpu, dft, dht, dpin, dpro, dpso, dpto, dsn,
    etc, expo, fbcf, fbcv, idp, immigration, impo, inf, ipro, isal, allocChomage, niveauRetraites, prestMenage,
    mpf, msal, nsv, oft, pac, paoc, pasm, pib, pibv, prso, psyk, reta, rpto, scol, smic, socq, solx, tapa,
    couvChomeurs, couvRetraites, tcc, tcho, tcre, tdev, tdex, tfmo, tint, tinv, tirf, tirm, ttmo, allocFamiliales,
};
// Opinion, marks, teams, record, choices.
inline constexpr int Approbation = 69;  // 69..80, one per group
inline constexpr int NotesAbsolues = 82;  // 82..85
inline constexpr int ApprobationAbsolue = 86;
inline constexpr int NotesPromesses = 87;  // 87..90
inline constexpr int ApprobationPromesses = 91;
inline constexpr int OpinionPolitique = 92;
inline constexpr int OpinionEconomie = 93;
inline constexpr int Popularite = 96;
inline constexpr int Electeurs = 112, Etrangers = 114, EtrangersActifs = 115, Francais = 116, Inactifs = 118,
                     Hommes = 123, Population = 124, Femmes = 125;
inline constexpr int ServiceFemmes = 131, VoteFemmes = 132, VoteHommes = 133, VoteEtrangers = 134;
inline constexpr int Objectifs1 = 135, Objectifs2 = 140;  // growth, unemployment, inflation, trade, franc
inline constexpr int Preferences1 = 145, Preferences2 = 157;
inline constexpr int RecordPerf = 169;  // 169..175
inline constexpr int Choix = 176;  // 176..192
inline constexpr int Candidat1 = 193, Candidat2 = 194;
} // namespace n

// The library's own inner state, kept in the variables the program only mirrors.
namespace iv {
inline constexpr int Dette = 63;               // public debt, Mds F
inline constexpr int PibPotentiel = 64;        // Mds F 1985
inline constexpr int InflationAnticipee = 81;  // %
inline constexpr int DemandeMondiale = 94;     // volume index, 1985 = 100
inline constexpr int PrixMondiaux = 95;        // dollar price index, 1985 = 100
inline constexpr int ChomageEquilibre = 97;    // %
inline constexpr int SalaireMoyen = 98;        // gross francs per month per job
inline constexpr int RevenuDisponible = 99;    // Mds F
inline constexpr int ConsoMenages = 100;       // Mds F
inline constexpr int Deflateur = 101;          // GDP deflator, 1985 = 100
inline constexpr int Competitivite = 102;      // price competitiveness, 1989 = 100
inline constexpr int Productivite = 103;       // trend output per job, thousands of F 1985
inline constexpr int Reserves = 104;           // foreign reserves, Mds F
inline constexpr int Confiance = 105;          // business confidence, 0..100
inline constexpr int PositionExterieure = 106; // net foreign assets, Mds F
inline constexpr int EcartProduction = 107;    // output gap, %
inline constexpr int PopTravail = 108;         // aged between school-leaving and retirement, millions
inline constexpr int Retraites = 113;          // above the retirement age, millions
inline constexpr int Scolarises = 117;         // aged 6 to the school-leaving age, millions
inline constexpr int Performance = 119;        // the year's score, %
inline constexpr int AnneesPouvoir = 120;      // years the governing team has been in office
inline constexpr int Menages = 121;            // households, millions
inline constexpr int Natalite = 122;           // births per thousand
inline constexpr int Appeles = 126;            // conscripts, millions
} // namespace iv

inline double Borne(double x, double a, double b) { return std::isfinite(x) ? std::clamp(x, a, b) : a; }
// A quotient that never becomes infinite or NaN.
inline double Ratio(double a, double b, double siNul = 0) {
    return (std::fabs(b) > 1e-12 && std::isfinite(a) && std::isfinite(b)) ? a / b : siNul;
}
inline bool Vrai(double x) { return x != 0; }

// Team whose objectives and preferences count: 0 = team 1, 1 = team 2.
inline int EquipeAuPouvoir(const Etat& e) { return Vrai(e.v(var::Equipe1Gouverne)) ? 0 : 1; }
inline int IndexObjectifs(int equipe) { return equipe == 0 ? n::Objectifs1 : n::Objectifs2; }
inline int IndexPreferences(int equipe) { return equipe == 0 ? n::Preferences1 : n::Preferences2; }
std::string NomPremierAuPouvoir(const Etat& e);

// Whole hours and weeks: the decision page adds a fixed fraction to its slider value.
inline double HeuresLegales(double dht) { return std::floor(dht + 0.05); }
inline double SemainesConges(double nsv) { return std::floor(nsv + 0.05); }
// Hours worked in a year per job, from the legal week and the paid holidays.
double HeuresAnnuelles(double dht, double nsv);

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

// Marks and score, 0..100.
void Notes(double g, double u, double p, double x, double notes[4]);
double Performance(const double notes[4]);

// Objectives of a team: growth, unemployment, inflation, trade balance (% of GDP), franc (0/1).
struct Objectifs {
    double croissance, chomage, inflation, solde, franc;
};
Objectifs LireObjectifs(const Etat& e, int equipe);
double EcartCredibilite(const Etat& e, const Objectifs& o);
double Attrait(const Etat& e, const Objectifs& o);

// The record, kept in the game folder between games.
inline constexpr const char* NomFichierRecord = "records.dat";
void ChargerRecord(Etat& e);
// The record a record file's content holds, when it is sound; anything else is ignored.
void AdopterTexteRecord(Etat& e, const std::string& contenu);
void MettreAJourRecord(Etat& e);

} // namespace qv
