// SPDX-License-Identifier: GPL-3.0-or-later
// Demography, and the labour force that the levers allow.
#include "interne.hpp"

namespace qv {
namespace {

// France in 1989, share of the population by five-year age band (the last band is 85 and over).
constexpr double Pyramide[] = {6.6, 6.6, 6.7, 7.4, 7.6, 7.8, 7.7, 7.6, 7.0,
                               5.3, 5.6, 5.6, 5.3, 4.9, 3.5, 3.4, 2.2, 1.2};
constexpr int NbTranches = sizeof Pyramide / sizeof Pyramide[0];
// Activity rate of each band between the end of schooling and retirement.
constexpr double Activite[] = {0,    0,    0.2,  0.25, 0.70, 0.87, 0.87, 0.87, 0.86,
                               0.83, 0.75, 0.50, 0.45, 0.20, 0.05, 0.03, 0.02, 0.01};
constexpr double ActiviteRetraites = 0.04; // pensioners still at work
constexpr double ActiviteAppeles = 0.7;    // conscripts who would otherwise be at work
// Growth of the labour force from demography in 1990 (1989: +0.28 %, enquête Emploi), falling
// by 0.03 point a year to -0.2 %.
constexpr double TendanceActifs = 0.003;
constexpr double CoefficientDecourages = 0.006, BorneDecourages = 6;

double TotalPyramide() {
    double s = 0;
    for (double x : Pyramide)
        s += x;
    return s;
}

// The over-sixties' share grows with the baby boom's ageing; the other ages make room.
double Vieillissement(double annee) {
    return Borne(1 + 0.008 * (annee - 1989), 0.85, 1.4);
}

double Tranche(int i, double a, double b) {
    double lo = 5.0 * i, hi = i < NbTranches - 1 ? lo + 5 : 100;
    double l = std::max(lo, a), h = std::min(hi, b);
    return h > l ? (h - l) / (hi - lo) : 0;
}

double PoidsTranche(int i, double annee) {
    static const double total = TotalPyramide();
    double vieux = 0;
    for (int j = 12; j < NbTranches; ++j)
        vieux += Pyramide[j];
    double f = Vieillissement(annee);
    double fJeunes = (total - vieux * f) / (total - vieux);
    return Pyramide[i] / total * (i >= 12 ? f : fJeunes);
}

// Share of the demographic labour force that unemployment above its equilibrium keeps out, read
// from the results at periods p and p + 1 (jobseekers give up over a couple of years): 0.6 point
// per point of gap, within [-1.2, 3.6] %. The French "flexion" of activity rates: a job lost
// sends 0.3 to 0.5 person out of the labour force, so that participation falls by about 0.6 of
// what unemployment rises.
double Decourages(const Etat& e, int p) {
    auto ecart = [&](int q) { return e.v(nom::tcho, q) - e.v(nom::ChomageEquilibre, q); };
    return CoefficientDecourages * Borne(0.5 * (ecart(p) + ecart(p + 1)), -2, BorneDecourages);
}

} // namespace

double PartPopulation(double a, double b, double annee) {
    double s = 0;
    for (int i = 0; i < NbTranches; ++i)
        s += PoidsTranche(i, annee) * Tranche(i, a, b);
    return s;
}

double AppelesDuContingent(const Etat& e, int p, double population) {
    // A cohort of young men is about 0.42 million; six in ten serve.
    double mois = Borne(e.v(nom::dsn, p), 0, 36);
    double cohorte = 0.42 * 0.62 * population / 57.943;
    return cohorte * mois / 12 * (Vrai(e.v(nom::ServiceFemmes, p)) ? 1.8 : 1.0);
}

double ActifsPossibles(const Etat& e, int p, double population, double annee) {
    double scol = Borne(e.v(nom::scol, p), 6, 30), reta = Borne(e.v(nom::reta, p), 30, 100);
    double s = 0;
    for (int i = 0; i < NbTranches; ++i) {
        double w = PoidsTranche(i, annee);
        s += w * Tranche(i, scol, std::max(scol, reta)) * Activite[i];
        s += w * Tranche(i, std::max(scol, reta), 100) * ActiviteRetraites;
    }
    return s * population - ActiviteAppeles * AppelesDuContingent(e, p, population);
}

void CalculerPopulation(Etat& e) {
    double annee = e.v(nom::annee);
    // Births: the social choices weigh on them; deaths steady at 9.3 per thousand.
    double cible = 13.6;
    int naissances = static_cast<int>(e.v(nom::ChoixNaissances)),
        egalite = static_cast<int>(e.v(nom::ChoixEgalite));
    if (naissances == 0)
        cible += 1.5;
    else if (naissances == 2)
        cible -= 1.0;
    if (egalite == 2)
        cible += 0.4;
    if (Vrai(e.v(nom::ServiceFemmes)))
        cible -= 0.3;
    double natalite = Borne(0.7 * e.v(nom::Natalite, 1) + 0.3 * cible, 8, 20);
    e.v(nom::Natalite) = natalite;

    // Immigration: free, stopped (families only) or returns.
    double etrangers0 = e.v(nom::Etrangers, 1);
    double flux = 0.04;
    int politique = static_cast<int>(std::lround(e.v(nom::immigration)));
    if (politique == 1)
        flux = 0.15;
    else if (politique == 3)
        flux = -std::min(0.12, 0.05 * etrangers0);
    double naturalises = std::min(0.03, 0.01 * etrangers0);
    double etrangers = std::max(0.0, etrangers0 * 1.004 + flux - naturalises);
    double francais = std::max(0.0, e.v(nom::Francais, 1) * (1 + (natalite - 9.3) / 1000) + naturalises);
    double population = francais + etrangers;
    e.v(nom::Etrangers) = etrangers;
    e.v(nom::EtrangersActifs) = 0.43 * etrangers;
    e.v(nom::Francais) = francais;
    e.v(nom::Population) = population;
    e.v(nom::Hommes) = 0.487 * population;
    e.v(nom::Femmes) = population - e.v(nom::Hommes);
    double taille = std::max(2.2, Ratio(e.v(nom::Population, 1), e.v(nom::Menages, 1), 2.69) * 0.997);
    e.v(nom::Menages) = population / taille;

    double reta = Borne(e.v(nom::reta), 30, 100), scol = Borne(e.v(nom::scol), 6, 30);
    e.v(nom::PopTravail) = PartPopulation(scol, std::max(scol, reta), annee) * population;
    e.v(nom::Retraites) = PartPopulation(reta, 200, annee) * population;
    e.v(nom::Scolarises) = PartPopulation(6, std::max(6.0, scol), annee) * population;
    e.v(nom::Appeles) = AppelesDuContingent(e, 0, population);

    // Voters: those of age among the sexes that vote, and adult foreigners when they may.
    double majeurs = PartPopulation(Borne(e.v(nom::agvo), 0, 100), 200, annee);
    double sexes = (Vrai(e.v(nom::VoteFemmes)) ? 0.513 : 0) + (Vrai(e.v(nom::VoteHommes)) ? 0.487 : 0);
    double electeurs = francais * majeurs * 0.92 * sexes;
    if (Vrai(e.v(nom::VoteEtrangers)))
        electeurs += etrangers * majeurs * 0.7 * sexes;
    e.v(nom::Electeurs) = electeurs;

    // Labour force: last year's, the demographic trend, what the levers add or remove,
    // and foreign workers beyond the families' steady flow.
    double tendance = std::max(-0.002, TendanceActifs - 0.0003 * (annee - 1990));
    double leviers = ActifsPossibles(e, 0, population, annee) - ActifsPossibles(e, 2, population, annee);
    // Jobseekers give up when unemployment stays above its equilibrium, and come back when jobs
    // return: a level below the demographic trend, a few points at most, not a drain. Last year's
    // labour force is brought back to its demographic level before the trend moves it.
    // The starting state fixes the level: its labour force is taken with the discouragement it had.
    const bool premiere = !e.leviersVeille.empty();
    const double decourages = Decourages(e, 1), avant = premiere ? decourages : Decourages(e, 2);
    double pac = e.v(nom::pac, 1) / (1 - avant) * (1 + tendance) + leviers + 0.43 * (flux - 0.04);
    pac *= 1 - decourages;
    e.v(nom::pac) = Borne(pac, 0.2 * population, 0.7 * population);
    e.v(nom::Inactifs) = population - e.v(nom::pac);
}

} // namespace qv
