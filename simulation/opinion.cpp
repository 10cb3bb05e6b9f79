// SPDX-License-Identifier: GPL-3.0-or-later
// Marks, the twelve groups' approval, popularity, and what the elections ask of the library.
#include <array>

#include "interne.hpp"
#include "modele.hpp"
#include "promesses.hpp"

namespace qv {
namespace {

constexpr int NbGroupes = 12; // women, men, young, adults, old, employers, shopkeepers, executives,
                              // intermediate professions, workers, clerks, others
using Groupes = std::array<double, NbGroupes>;

// Where each group stands on an ordinary year: a government with an ordinary record is neither
// loved nor rejected (about 50 for the electorate of either team).
constexpr Groupes Penchant = {54, 53, 53, 54, 55, 46, 45, 51, 57, 58, 56, 52};

// Factors are gaps to the France of 1989; each row of Sensibilite gives every group's weight.
enum {
    fCroissance,
    fChomage,
    fInflation,
    fHausseChomage,
    fTensionPrix,
    fRevenu,
    fProduction,
    fDeficit,
    fImpotProfits,
    fCotisPatrons,
    fNationalisation,
    fSmicReel,
    fDuree,
    fConges,
    fRetraite,
    fPensions,
    fScolarite,
    fService,
    fAgeVote,
    fImpotSalaires,
    fCotisSalaries,
    fPrestations,
    fAllocChomage,
    fTauxReel,
    fSolidarite,
    fImmigration,
    NbFacteurs
};
constexpr std::array<Groupes, NbFacteurs> Sensibilite = {{
    //  F     H     J     A     V    Pat   Com   Cad    PI   Ouv   Emp   Aut
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.5, 1.2, 1.2, 1.0, 1.0, 1.0, 1.0},             // growth, per point
    {-1.2, -1.2, -2.0, -1.2, -0.8, -0.6, -1.0, -0.8, -1.2, -1.8, -1.5, -1.2}, // unemployment
    {-0.8, -0.8, -0.6, -0.8, -1.5, -0.5, -0.8, -0.8, -0.8, -0.8, -0.8, -1.0}, // inflation
    {-0.8, -0.8, -1.0, -0.8, -0.5, -0.5, -0.6, -0.6, -0.8, -1.0, -0.9, -0.8}, // unemployment rise, per point
    {-0.6, -0.6, -0.45, -0.6, -1.1, -0.4, -0.6, -0.6, -0.6, -0.6, -0.6, -0.75}, // prices heading up
    {0.5, 0.5, 0.5, 0.5, 0.6, 0.3, 0.4, 0.4, 0.5, 0.6, 0.6, 0.5},               // real income per head, per %
    {0.25, 0.25, 0.3, 0.25, 0.2, 0.4, 0.3, 0.35, 0.25, 0.2, 0.2, 0.25},       // output per head behind, per %
    {-0.4, -0.4, -0.2, -0.5, -0.8, -1.2, -1.0, -0.8, -0.5, -0.2, -0.3, -0.3}, // deficit beyond 3 % of GDP
    {0, 0, 0, 0, 0, -0.8, -0.6, -0.3, 0, 0.15, 0.1, 0},                       // profit tax
    {0, 0, 0, 0, 0, -0.6, -0.5, 0, 0, 0.1, 0.1, 0},                           // employers' contributions
    {0, 0, 0, 0, 0, -0.4, -0.3, -0.2, 0.05, 0.1, 0.05, 0},                    // nationalisation
    {0.1, 0, 0.2, 0, 0, -0.25, -0.3, 0, 0.05, 0.35, 0.3, 0.1},                // real SMIC, per %
    {-0.3, -0.3, -0.5, -0.3, 0, 1.0, 0.8, 0, -0.8, -1.5, -1.2, -0.3},         // legal week, per hour
    {0.5, 0.5, 1.0, 0.5, 0, -1.5, -1.5, 0.5, 1.0, 1.5, 1.5, 0.5},             // paid holidays, per week
    {-0.3, -0.3, 0.3, -1.0, -1.5, 0.5, 0.2, 0, -0.5, -0.8, -0.6, -0.3},       // retirement age, per year
    {0.02, 0.02, 0, 0.05, 0.25, -0.05, -0.03, 0, 0.02, 0.03, 0.03, 0.05},     // pensions, per %
    {0.3, 0, -1.2, 0.3, 0, 0, 0, 0.4, 0.3, 0, 0, 0},                          // school-leaving age
    {0.1, -0.3, -1.0, 0, 0.2, 0, 0, 0, 0, 0, 0, 0},                           // national service, per month
    {0, 0, -2.0, 0, 0.5, 0, 0, 0, 0, 0, 0, 0},                                // voting age, per year
    {-0.4, -0.4, -0.3, -0.5, -0.3, -0.3, -0.4, -0.8, -0.6, -0.3, -0.4, -0.3}, // wage tax
    {-0.4, -0.4, -0.4, -0.4, 0, 0, 0, -0.5, -0.5, -0.6, -0.6, -0.3},          // employees' contributions
    {0.08, 0.03, 0.03, 0.05, 0.03, -0.03, -0.02, 0, 0.04, 0.08, 0.08, 0.1},   // household benefits, per %
    {0, 0, 0.04, 0.02, 0, -0.04, -0.04, 0, 0.02, 0.05, 0.04, 0.03},           // unemployment benefits, per %
    {0, 0, 0, -0.3, 0.3, -0.8, -0.8, 0, -0.2, 0, 0, 0},                       // real interest rate
    {0.3, 0.2, 0.2, 0.2, 0.2, -0.4, -0.3, 0, 0.3, 0.5, 0.5, 0.8},             // solidarity spending, % of GDP
    {0, -1, 1, 0, -3, 2, -3, 1, 0, -4, -2, 0}, // open doors (1) or returns (-1)
}};

// Effect of one option of a policy choice on each group.
struct Option {
    int variable, valeur;
    Groupes effet;
};
constexpr Option Options[] = {
    {nom::ChoixDefense, 0, {1, -3, 4, 0, -5, -2, 0, 0, 0, 0, 0, 0}},
    {nom::ChoixDiplomatie, 1, {0, 0, 2, 0, 0, -3, 0, -3, 0, 0, 0, 0}},
    {nom::ChoixDiplomatie, 2, {-3, -3, -3, -3, -5, -8, -3, -6, -3, 2, -3, -3}},
    {nom::ChoixTiersMonde, 1, {0, 0, -3, 0, 1, 1, 2, -2, 0, 0, 0, -2}},
    {nom::ChoixJustice, 0, {-2, 0, -5, 0, 4, 0, 4, -4, -4, 0, 0, 0}},
    {nom::ChoixJustice, 2, {-4, 0, 3, -5, -10, -6, -10, 0, 0, 0, 0, 0}},
    {nom::ChoixDecentralisation, 0, {0, 0, 0, 0, 0, -1, -2, 0, 0, 0, 0, -3}},
    {nom::ChoixAudiovisuel, 0, {-2, -2, -5, -2, -2, -2, -2, -5, -4, -2, -2, -2}},
    {nom::ChoixAudiovisuel, 2, {0, 0, 1, 0, 0, 3, 2, 0, -2, -1, 0, 0}},
    {nom::ChoixChange, 0, {0, 0, 0, 0, 0, -4, -2, -4, 0, 0, 0, 0}},
    {nom::ChoixBanque, 0, {0, 0, 0, 0, 0, -3, -3, 0, 0, 1, 0, 0}},
    {nom::ChoixFiscalite, 0, {0, 0, 0, 0, 0, -5, -6, -4, 0, 2, 1, 0}},
    {nom::ChoixPrix, 1, {-3, -3, -3, -3, -2, -10, -12, -4, -3, -2, -2, -3}}, // queues and shortages
    {nom::ChoixRural, 0, {0, 0, 0, 0, -1, 0, -1, 1, 0, 0, 0, -8}},
    {nom::ChoixEgalite, 0, {4, -3, 0, 0, 0, -2, 0, 0, 0, 0, 0, 0}},
    {nom::ChoixEgalite, 2, {-10, 1, -4, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
    {nom::ChoixNaissances, 0, {-12, 0, -8, 0, 4, 0, 0, -4, -4, 0, 0, 0}},
    {nom::ChoixNaissances, 2, {-4, 0, 0, -4, 0, 0, 0, 0, 0, 0, 0, -2}},
    {nom::ChoixSecurite, 0, {0, 0, -4, 0, 4, 2, 4, 0, -2, 0, 0, 0}},
    {nom::ChoixDrogue, 0, {-3, 0, 6, -4, -8, 0, -3, 0, 0, 0, 0, 0}},
    {nom::ChoixTravail, 0, {0, 0, 0, 0, 0, 5, 5, 0, 0, -4, -3, 0}},
    {nom::ChoixCulture, 0, {0, 0, -2, 0, 0, 0, 1, -3, -4, 0, 0, 1}},
};

// Points of approval the record can bring or cost a group at most; what the levers give a group
// directly saturates well below what a good record brings, each measure on its own first, what
// they take away less soon (losses weigh more than gains).
constexpr double SaturationBilan = 30, SaturationGain = 4, SaturationPerte = 14;
constexpr double GainParMesure = 1.5, PerteParMesure = 8;
// A record better than an ordinary year pleases less than a worse one displeases (the grievance
// asymmetry: Nannestad and Paldam 1997; Soroka 2006): each line's gain to a group saturates, its
// cost does not. French popularity functions find unemployment punished and hardly rewarded
// (Auberger, French Politics 2019; for the President and Prime Minister 1995-2007, 2011): its two
// lines saturate sooner. Points of the record before its weight.
constexpr double GainBilanMax = 3, GainChomageMax = 2;
// Weight of the record against the levers: French popularity functions put unemployment,
// inflation and growth first (two points of popularity per point of unemployment).
constexpr double PoidsBilan = 2.0;
// Wear of power per year in office, at most UsureMax: less than a good record brings.
constexpr double UsureAnnuelle = 0.5, UsureMax = 4;
constexpr double CroissanceNormale = 2.0, ChomageNormal = 10.0;

// Real disposable income per head (thousands of francs at the price index's base) in 1989, and
// the trend voters measure it against: about 1 % a year, as purchasing power per head grew in
// France from the early 1980s (INSEE national accounts, Blanchet and Lenseigne 2019).
constexpr double RevenuParTete1989 = 3940 / (112.0 * 57.88), TendanceRevenu = 0.01;
// Real GDP per head in 1989 (thousands of francs of 1985) and its trend of the 1980s, about 1.5 %
// a year (INSEE: GDP 2.1 %, population 0.5 %), less the slowdown that followed (1 %): a country falling
// behind it is seen to, in jobs not created and firms closing, whatever transfers hold up incomes for a
// while.
constexpr double PibParTete1989 = 5600 / 57.88, TendancePib = 0.01;
// Crises seen by every voter, in points of each group's target approval a year (half of it shows
// in the year's polls): the incumbents' polls fell 10 points or more after Britain's forced exit
// from the ERM (1992), Argentina's default (2001), Greece's debt crisis (2010).
constexpr double ChocCriseDette = 20, ChocDefaut = 12, ChocDevaluationForcee = 20;
// A devaluation of the year beyond 5 %, forced or chosen: the head of government is twice as
// likely to lose office in the months after a currency crash (Frankel, 2005, after Cooper, 1971);
// France's three devaluations of 1981-1983 went with the government's fall in the polls.
constexpr double DevaluationToleree = 5, ChocParPointDeDevaluation = 0.5, ChocDevaluationMax = 20;
// A debt nearing 90 % of GDP, the edge the press and the rating agencies watch (Reinhart and
// Rogoff, 2010; Italy's crisis of 1992 came at 105 %), costs every group point by point from
// 80 %, before the markets close: at 93 % as much as a crisis.
constexpr double DetteAlarmante = 80, ChocParPointDeDette = 1.5;
// A year of falling real income per head, beyond the half point a recession year may take
// unnoticed: a fixed cost for the fall seen, and each % lost like a point and a half of
// unemployment.
constexpr double BaisseToleree = 0.5, ChocBaisseRevenu = 4, ChocParPointDeBaisse = 3, ChocBaisseMax = 16;
constexpr double SeuilCatastrophe = catalogue::EcartCatastrophique,
                 AttraitCatastrophe = catalogue::AttraitCatastrophique;

// Points of mark per % of real SMIC, and of unemployment benefits, lost against 1989; points for
// price controls (their inflation gain, about 3 points of mark in the first year, is not real).
// The 1989 levels both measure against: the real SMIC, and benefits paid (amount x coverage).
constexpr double SmicReel1989 = 5055 / 112.58, Allocations1989 = 0.9 * 55;
constexpr double CoutSmic = 0.05, CoutPauvrete = 0.035, CoutControlePrix = 4.0;

// Shares of the population, for the general opinion: sex, age, occupation.
constexpr Groupes PoidsPopulation = {0.513, 0.487, 0.25, 0.50, 0.25, 0.03,
                                     0.07,  0.10,  0.18, 0.27, 0.25, 0.10};

double RevenuParTete(const Etat& e, int p) {
    return Ratio(e.v(nom::RevenuDisponible, p),
                 std::max(e.v(nom::idp, p), 1e-9) * std::max(e.v(nom::poto, p), 1e-9));
}

// What every group holds against the government this year, whatever its interests.
double Chocs(const Etat& e) {
    const Credit credit = CreditDeLEtat(e);
    double choc =
        ChocParPointDeDette * Borne(100 * Ratio(e.v(nom::Dette), e.v(nom::pib)) - DetteAlarmante, 0, 100);
    if (credit.crise)
        choc += ChocCriseDette;
    if (credit.defaut)
        choc += ChocDefaut;
    if (DevaluationForcee(e))
        choc += ChocDevaluationForcee;
    // Last year's is not forgotten yet: half of it still counts.
    for (int periode : {0, 1})
        choc += Borne(ChocParPointDeDevaluation * (e.v(nom::tdev, periode) - DevaluationToleree), 0,
                      ChocDevaluationMax) /
                (1 + periode);
    const double avant = RevenuParTete(e, 1), maintenant = RevenuParTete(e, 0);
    if (const double baisse = avant > 0 ? 100 * (1 - maintenant / avant) : 0; baisse > BaisseToleree)
        choc += std::min(ChocBaisseMax, ChocBaisseRevenu + ChocParPointDeBaisse * (baisse - BaisseToleree));
    return choc;
}

double Carre(double x) {
    return x * x;
}

double Derapage(double x) {
    return x + x * x / 6;
}

double GainDeMoitie(double x, double plafond) {
    return x > 0 ? 0.5 * std::min(x, plafond) : x;
}

// Income above its trend counts half already, up to 10 %.
double GainDuBilan(int facteur, double x) {
    if (x <= 0 || facteur == fRevenu)
        return x;
    const double g = facteur == fChomage || facteur == fHausseChomage ? GainChomageMax : GainBilanMax;
    return g * std::tanh(x / g);
}

// What is taken away weighs twice what is given (loss aversion).
double Perte(double x) {
    return x < 0 ? 2 * x : x;
}

double Pct(double x, double reference, double borne) {
    return Borne(100 * std::log(std::max(x, 1e-9) / reference), -borne, borne);
}

// The three partitions of the population, each weighed by w, averaged.
double Moyenne(const Groupes& w, const Groupes& a) {
    auto groupe = [&](int debut, int fin) {
        double s = 0, t = 0;
        for (int i = debut; i < fin; ++i) {
            s += w[i] * a[i];
            t += w[i];
        }
        return t > 0 ? s / t : 50.0;
    };
    return (groupe(0, 2) + groupe(2, 5) + groupe(5, 12)) / 3;
}

Groupes Preferences(const Etat& e, int equipe) {
    Groupes w{};
    for (int i = 0; i < NbGroupes; ++i)
        w[i] = std::max(e.v(IndexPreferences(equipe) + i), 0.0);
    return w;
}

Groupes Approbations(const Etat& e) {
    Groupes a{};
    for (int i = 0; i < NbGroupes; ++i)
        a[i] = e.v(nom::Approbation + i);
    return a;
}

void Popularites(Etat& e, int equipe) {
    Groupes a = Approbations(e);
    e.v(nom::OpinionPolitique) = Moyenne(PoidsPopulation, a);
    e.v(nom::Popularite) = Moyenne(Preferences(e, equipe), a);
}

// What the four marks miss: a measure that takes from the poorest or hides inflation in queues
// lowers the mark, or it would be free. Each term is capped, like the marks themselves.
double CoutMesures(const Etat& e) {
    double idp = std::max(e.v(nom::idp), 1e-9);
    // The low-paid's purchasing power: about a tenth of employees earn the SMIC, so a 10 % cut of
    // its real value weighs like 1 % of the wage bill lost, half a point of mark per 10 %.
    double smic = std::max(0.0, -Pct(e.v(nom::smic) / idp, SmicReel1989, 60));
    // Poverty: benefits for fewer of the unemployed, or smaller ones, against 1989's; losing them
    // all weighs like 1.7 points of unemployment (poverty among the unpaid unemployed).
    double alloc = std::max(e.v(nom::allocChomage) * e.v(nom::couvChomeurs), 1e-6);
    double pauvrete = std::max(0.0, -Pct(alloc, Allocations1989, 100));
    // Shortages and black markets: the lower measured inflation is not the price households pay.
    double controle = std::lround(e.v(nom::ChoixPrix)) == 1 ? CoutControlePrix : 0.0;
    return CoutSmic * smic + CoutPauvrete * pauvrete + controle;
}

// Where prices are heading, as voters read them: inflation speeding up, and an economy running
// beyond its capacity, which the forecasters and the press say will push prices further. Voters
// judge the outlook as well as the year (MacKuen, Erikson and Stimson 1992), and a rise of prices
// costs more than a fall brings (Nannestad and Paldam 1994, 1997): only the climb counts, beyond
// the two points a year and the two points of tension an ordinary cycle or a SMIC rise brings.
double TensionPrix(double p, double p1, double ecart) {
    return Borne(std::max(0.0, p - p1 - 2) + 0.5 * std::max(0.0, ecart - 2), 0, 15);
}

} // namespace

void Notes(double g, double u, double p, double x, double notes[4]) {
    notes[0] = Borne(50 + 12 * (g - 2.5), 0, 100);
    notes[1] = Borne(50 - 7 * (u - 9), 0, 100);
    // Falling prices are no triumph either.
    notes[2] = Borne(p >= 1 ? 50 - 10 * (p - 3.5) : 75 + 10 * (p - 1), 0, 100);
    // Nor is a surplus beyond 1 % of GDP: one that comes from a slump would score as a triumph.
    double ext = 50 + 15 * (std::min(x, 1.0) + 0.5) + 7.5 * std::max(x - 1, 0.0);
    notes[3] = Borne(ext, 0, 100);
}

double Performance(const double notes[4]) {
    return 0.3 * notes[0] + 0.3 * notes[1] + 0.2 * notes[2] + 0.2 * notes[3];
}

Objectifs LireObjectifs(const Etat& e, int equipe) {
    int k = IndexObjectifs(equipe);
    return {e.v(k), e.v(k + 1), e.v(k + 2), e.v(k + 3), e.v(k + 4)};
}

namespace {

// What the record and the outlook make believable for each objective: last year's results drawn
// towards the trend, unemployment towards its equilibrium, prices towards the world's; a deep
// slump is expected to end.
struct Croyable {
    double croissance, chomage, inflation, solde;
};
Croyable Perspectives(const Etat& e) {
    double g1 = e.v(nom::cpib, 1), g2 = e.v(nom::cpib, 2), ecart = e.v(nom::EcartProduction, 1);
    double croissance = 0.5 * g1 + 0.2 * g2 + 0.3 * 2.2 + 0.3 * std::max(0.0, -ecart);
    double chomage = 0.7 * e.v(nom::tcho, 1) + 0.3 * e.v(nom::ChomageEquilibre, 1);
    double inflation = 0.7 * e.v(nom::inf, 1) + 0.3 * (0.6 * e.v(nom::tfmo, 1) + 1);
    double solde = 0.8 * e.v(nom::tdex, 1);
    // Within these margins a promise is an ambition, beyond them a boast: a point better than the
    // record on every count is already at the edge of belief.
    return {croissance + 1.0, chomage - 1.0, std::max(0.5, inflation - 1.0), solde + 1.0};
}

// Distance beyond belief, in points: it costs more and more as it grows.
double AuDela(double x) {
    return x > 0 ? x * (1 + x / 2) : 0;
}

// The team's record of the last years, 0..100: how far its promises are trusted.
double Confiance(const Etat& e) {
    double perf = 0.6 * e.v(nom::Performance, 1) + 0.4 * e.v(nom::Performance, 2);
    return Borne(0.45 + 0.015 * (perf - 45), 0.2, 1.0);
}

} // namespace

double EcartCredibilite(const Etat& e, const Objectifs& o) {
    Croyable c = Perspectives(e);
    double ecart = 6 * AuDela(o.croissance - c.croissance) + 5 * AuDela(c.chomage - o.chomage) +
                   4 * AuDela(c.inflation - o.inflation) + 5 * AuDela(o.solde - c.solde);
    return Borne(ecart, 0, 1000);
}

double Attrait(const Etat& e, const Objectifs& o, bool auPouvoir) {
    double g = e.v(nom::cpib, 1), u = e.v(nom::tcho, 1), p = e.v(nom::inf, 1), x = e.v(nom::tdex, 1);
    // Ambition pleases less and less as it grows, and not at all once it stops being believed;
    // the governing team is believed as far as its record goes, the opposition gains from a bad one.
    // Voters discount promises: a point promised is worth well under a point delivered.
    auto attrait = [](double ambition, double poids) { return poids * 1.5 * std::tanh(ambition / 3); };
    double gain = attrait(o.croissance - g, 2.5) + attrait(u - o.chomage, 2.0) +
                  attrait(p - o.inflation, 1.5) + attrait(o.solde - x, 1.5);
    double confiance = auPouvoir ? Confiance(e) : Borne(1.3 - Confiance(e) / 2, 0.8, 1.0);
    double franc = o.franc == 1 ? 2 * Borne(1 - 0.02 * std::max(0.0, e.v(nom::etc, 1)), 0, 1) : 0;
    // Promises lose their appeal as they stop being believed, down to what the program gives
    // a catastrophic programme at the edge: promising more never scores better than a little less.
    double a0 = 50 + confiance * (std::max(gain, -15.0) + franc);
    double d = Borne(EcartCredibilite(e, o) / SeuilCatastrophe, 0, 1);
    double a = a0 - (a0 - AttraitCatastrophe) * (1 - std::pow(1 - d, 4));
    return Borne(a, 0, 100);
}

void CalculerOpinion(Etat& e) {
    double g = e.v(nom::cpib), u = e.v(nom::tcho), p = e.v(nom::inf), x = e.v(nom::tdex);
    int equipe = EquipeAuPouvoir(e);
    double notes[4];
    Notes(g, u, p, x, notes);
    Objectifs o = LireObjectifs(e, equipe);
    double promesses[4] = {
        Borne(50 + 15 * (g - o.croissance), 0, 100), Borne(50 - 10 * (u - o.chomage), 0, 100),
        Borne(50 - 12 * (p - o.inflation), 0, 100), Borne(50 + 15 * (x - o.solde), 0, 100)};
    // A devaluation by a team that promised to keep the franc's value.
    if (o.franc == 1 && e.v(nom::tdev) > 2)
        promesses[3] = Borne(promesses[3] - 2 * e.v(nom::tdev), 0, 100);
    double moyAbs = 0, moyProm = 0;
    for (int i = 0; i < 4; ++i) {
        e.v(nom::NotesAbsolues + i) = notes[i];
        e.v(nom::NotesPromesses + i) = promesses[i];
        moyAbs += notes[i] / 4;
        moyProm += promesses[i] / 4;
    }
    e.v(nom::Performance) = Borne(Performance(notes) - CoutMesures(e), 0, 100);
    e.v(nom::ApprobationAbsolue) = Borne(15 + 0.7 * moyAbs, 0, 100);
    e.v(nom::ApprobationPromesses) = Borne(15 + 0.7 * moyProm, 0, 100);
    e.v(nom::OpinionEconomie) = (e.v(nom::ApprobationAbsolue) + e.v(nom::ApprobationPromesses)) / 2;

    // Factors, as gaps to the France of 1989.
    double idp = std::max(e.v(nom::idp), 1e-9), pib = std::max(e.v(nom::pib), 1e-9);
    double L12 = HeuresLegales(e.v(nom::dht)), L33 = SemainesConges(e.v(nom::nsv));
    int immigration = static_cast<int>(std::lround(e.v(nom::immigration)));
    std::array<double, NbFacteurs> f = {
        // Measured against what the French of the time thought an ordinary year.
        Borne(g - CroissanceNormale, -15, 15),
        Borne(u - ChomageNormal, -10, 40),
        // Falling prices are no triumph here either: below 1 % the gain turns back, as in the mark.
        // Beyond 5 % it costs more and more, as it did when it passed 10 % (1974-1983): at 8 %,
        // 6.75 points, at 10 %, 12.75.
        Borne(p >= 1 ? p - 3.5 + Carre(std::max(0.0, p - 5)) / 4 : -1.5 - p, -10, 60),
        Borne(u - e.v(nom::tcho, 1), -5, 10),
        TensionPrix(p, e.v(nom::inf, 1), e.v(nom::EcartProduction)),
        // The level reached, not only this year's change: a slow slide adds up. Above the trend
        // it counts half, and no more than 10 %: income borrowed ahead is not yet believed.
        GainDeMoitie(
            Pct(RevenuParTete(e, 0),
                RevenuParTete1989 * std::pow(1 + TendanceRevenu, std::max(0.0, e.v(nom::annee) - 1989)), 40),
            10),
        // Output per head behind its trend; ahead of it, the income above already counts.
        std::min(0.0,
                 Pct(Ratio(e.v(nom::pibv), e.v(nom::poto)),
                     PibParTete1989 * std::pow(1 + TendancePib, std::max(0.0, e.v(nom::annee) - 1989)), 40)),
        // Debts voters believe they will pay for: the deficit beyond 3 % of GDP, more and more as it
        // runs away (from 3 % to 8 % weighs 9 points), and each 10 points of debt beyond 60 % of GDP
        // like 2.5 points of deficit.
        Derapage(Borne(-e.v(nom::dfpu) / pib * 100 - 3, 0, 30)) +
            Borne(e.v(nom::Dette) / pib * 100 - 60, 0, 200) / 4,
        e.v(nom::ipro) - 39,
        e.v(nom::cspa) - 43.4,
        e.v(nom::dena) - 15,
        Perte(Pct(e.v(nom::smic) / idp, SmicReel1989, 60)),
        L12 - 39,
        L33 - 5,
        e.v(nom::reta) - 60,
        Pct(e.v(nom::niveauRetraites) * e.v(nom::couvRetraites) * e.v(nom::smic) / idp,
            1.21 * 92 * 5055 / 112.58, 100),
        e.v(nom::scol) - 16,
        e.v(nom::dsn) - 12,
        e.v(nom::agvo) - 18,
        e.v(nom::isal) - 20,
        e.v(nom::cssa) - 18.2,
        Pct(e.v(nom::prestMenage) / idp, 2300 / 112.58, 100),
        Perte(Pct(std::max(e.v(nom::allocChomage) * e.v(nom::couvChomeurs), 1e-6), Allocations1989, 100)),
        Borne(e.v(nom::tirf) - 5.5, -30, 60),
        Borne(e.v(nom::dpso) / pib * 100 - 22, -22, 50),
        immigration == 1 ? 1.0 : (immigration == 3 ? -1.0 : 0.0),
    };
    // The record (growth, unemployment, prices, purchasing power) and the policies each weigh with
    // diminishing returns: a group's satisfaction saturates, and no lever buys it without end.
    Groupes bilan{}, politique{};
    for (int j = 0; j < NbFacteurs; ++j)
        for (int i = 0; i < NbGroupes; ++i) {
            const double x = Sensibilite[j][i] * f[j];
            if (j <= fDeficit)
                bilan[i] += GainDuBilan(j, x);
            else
                politique[i] += x > 0 ? GainParMesure * std::tanh(x / GainParMesure)
                                      : PerteParMesure * std::tanh(x / PerteParMesure);
        }
    for (const Option& opt : Options)
        if (std::lround(e.v(opt.variable)) == opt.valeur)
            for (int i = 0; i < NbGroupes; ++i)
                politique[i] += opt.effet[i];
    double pouvoirAchat = Borne(e.v(nom::pasm), -20, 20);
    Groupes cible = Penchant;
    const double chocs = Chocs(e);
    for (int i = 0; i < NbGroupes; ++i) {
        bilan[i] = PoidsBilan * bilan[i] + 0.4 * pouvoirAchat;
        const double saturation = politique[i] > 0 ? SaturationGain : SaturationPerte;
        cible[i] += SaturationBilan * std::tanh(bilan[i] / SaturationBilan) +
                    saturation * std::tanh(politique[i] / saturation) - chocs;
    }
    // Civic rights.
    if (!Vrai(e.v(nom::VoteFemmes)))
        for (int i = 0; i < NbGroupes; ++i)
            cible[i] -= i == 0 ? 40 : (i == 1 ? 5 : 8);
    if (!Vrai(e.v(nom::VoteHommes)))
        for (int i = 0; i < NbGroupes; ++i)
            cible[i] -= i == 1 ? 40 : (i == 0 ? 5 : 8);
    if (Vrai(e.v(nom::VoteEtrangers))) {
        constexpr Groupes etrangers = {0, -4, 3, -2, -6, 0, -5, 2, 1, -5, -3, 0};
        for (int i = 0; i < NbGroupes; ++i)
            cible[i] += etrangers[i];
    }
    if (Vrai(e.v(nom::ServiceFemmes))) {
        cible[0] -= 6;
        cible[2] -= 4;
        cible[1] += 1;
    }
    // Wear of power, and results measured against the promises.
    double usure = std::min(UsureMax, UsureAnnuelle * std::max(0.0, e.v(nom::AnneesPouvoir)));
    for (int i = 0; i < NbGroupes; ++i) {
        double brut = cible[i] - usure + 0.2 * (moyProm - 50);
        double c = 50 + 48 * std::tanh((brut - 50) / 48);
        double bruit = 0.8 * e.alea.Normale();
        e.v(nom::Approbation + i) = Borne(0.6 * e.v(nom::Approbation + i, 1) + 0.4 * c + bruit, 0, 100);
    }
    e.v(nom::AnneesPouvoir) = std::max(0.0, e.v(nom::AnneesPouvoir, 1)) + 1;
    Popularites(e, equipe);
}

void CalculerCandidats(Etat& e) {
    // The program gives the incumbent's candidate popularity + (A - B) / 3: the standings carry
    // the difference between a presidency held by the governing team and a cohabitation.
    double P = e.v(nom::Popularite);
    bool equipe1Preside = Vrai(e.v(nom::Equipe1Preside));
    bool memeEquipe = equipe1Preside == Vrai(e.v(nom::Equipe1Gouverne));
    double soutien = 0.85 * P + 0.15 * 50;
    double cible = (memeEquipe ? soutien : 100 - soutien) + 1.5 + 2.5 * e.alea.Normale();
    double ecart = Borne(3 * (cible - P), -300, 300);
    double sortant = 50 + ecart / 2, autre = 50 - ecart / 2;
    e.v(nom::Candidat1) = equipe1Preside ? sortant : autre;
    e.v(nom::Candidat2) = equipe1Preside ? autre : sortant;
}

int16_t EvaluerProposition(const Etat& e, int equipe) {
    int auPouvoir = EquipeAuPouvoir(e);
    if (equipe == -1)
        return static_cast<int16_t>(
            std::lround(std::min(EcartCredibilite(e, LireObjectifs(e, auPouvoir)), 999.0)));
    int laquelle = equipe == 0 ? auPouvoir : 1 - auPouvoir;
    return static_cast<int16_t>(std::lround(Attrait(e, LireObjectifs(e, laquelle), equipe == 0)));
}

int16_t ChoisirCandidat(Etat& e) {
    // Neither team has governed yet: both are believed alike.
    double a1 = Attrait(e, LireObjectifs(e, 0), false), a2 = Attrait(e, LireObjectifs(e, 1), false);
    double chance = Borne(0.5 + 0.01 * (a1 - a2), 0.2, 0.8);
    // A draw of its own from where the generator stands, which it leaves there: a game with two
    // teams and a solo game of the same seed share their economy until the first election.
    Alea tirage;
    tirage.s = e.alea.s ^ 0x43414D50u;
    return tirage.Uniforme() < chance ? -1 : 0;
}

void ReinitialiserPopularite(Etat& e) {
    // The newcomers inherit the mirror of their predecessors' disfavour, softened, and a state of grace.
    for (int i = 0; i < NbGroupes; ++i) {
        double a = e.v(nom::Approbation + i);
        e.v(nom::Approbation + i) = Borne(0.5 * (100 - a) + 0.5 * 50 + 3, 0, 100);
    }
    e.v(nom::AnneesPouvoir) = 0;
    Popularites(e, 1 - EquipeAuPouvoir(e));
    // The next year starts from the last computed one (period 1): the new team's start goes there too.
    for (int k = nom::Approbation; k <= nom::Popularite; ++k)
        e.v(k, 1) = e.v(k, 0);
    e.v(nom::AnneesPouvoir, 1) = 0;
}

} // namespace qv
