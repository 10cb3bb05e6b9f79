// SPDX-License-Identifier: GPL-3.0-or-later
// The economy of one year: supply, money and the franc, wages, demand and prices, the accounts,
// public finances, the external constraint, confidence. Each section is one function, called in
// this order; MODELE.md follows the same order.
#include <algorithm>
#include <array>

#include "interne.hpp"

namespace qv {
namespace {

// Calibrated on the starting state of 1989 (see MODELE.md).
constexpr double PropensionConsommer = 0.8855; // household consumption / disposable income
constexpr double PartInvestissement = 0.1985;  // private investment / GDP
constexpr double PartProfits = 0.36;           // profits / GDP
constexpr double PartSalaires = 0.51;          // labour cost / GDP
constexpr double TauxReel1989 = 5.55;
// Credit conditions of 1988: reserve inflows plus the public balance, share of GDP.
constexpr double Liquidite1988 = -0.022;
constexpr double TauxIndirect = 0.13;    // indirect taxes, share of GDP
constexpr double AutresRecettes = 0.008; // public property income, share of GDP
constexpr double PartDistribuee = 0.5;   // share of after-tax profits reaching households
constexpr double AssietteProfits = 0.5;  // taxable share of gross profits at the rate of 1989
constexpr double ImpotProfits1989 = 39;  // the profit tax rate of 1989, %
constexpr double ElasticiteAssiette = 0.008;
constexpr double Stocks = 0.0123;   // inventory building, share of GDP
constexpr double Heures1989 = 1651; // hours worked per job and year
// Jobs follow output within the year by this share of the gap (OECD employment equations:
// 0.3-0.5 in the first year).
constexpr double ReponseEmploi = 0.3;
// Trend productivity growth per point of last year's output gap (points).
constexpr double Hysterese = 0.1;
// Average maturity of the public debt, years (France, 1990s), and years a default keeps the
// Treasury out of the market.
constexpr int Maturite = 6, AnneesSansMarche = 3;
// Monthly pay restrained per unit of log hours cut (%: 72 of 100), and the jobs replaced per
// unit of log unit labour cost that restraint did not absorb (labour demand elasticity to its
// cost, about 1 in the long run with the scale effect).
constexpr double ModerationHeures = 72, ElasticiteCoutHoraire = 1.0;
// Hourly output gained per unit of log hours cut: half a point above the 4 to 5 % the evaluations
// of 1998-2002 found for a tenth of the hours, which also counted the reorganisations it allowed.
constexpr double RecuperationHoraire = 0.55;
// Legal hours this far below those worked last year make a reform in progress.
constexpr double SeuilReforme = 0.01;
// What a pension vote can buy, share of GDP: a quarter, above any country's pensions (Italy's,
// the highest in the OECD, are about 16 %).
constexpr double PlafondRetraites = 0.25;
// Output per job lost once per point of firms nationalised (%).
constexpr double EfficaciteNationalisation = 0.15;
// Share of a change in public consumption that is civil servants' pay spent within the year:
// pay is about 55 % of public consumption (national accounts), and households spend within the
// year about 55 % of a change in their income (the 0.6 of the consumption equation).
constexpr double PaieFonctionnaires = 0.3;
// Share of a budget that falls behind prices borne by civil servants' pay per head within the
// year (frozen pay scales, the same staff): the national accounts measure public services by
// the staff who provide them, so that share lowers their price, not their volume.
constexpr double PaieGelee = 0.45;
// Output can run this far above potential, bending: French output gaps reached +3 to +4 % at the
// peaks of 1973 and 1989-1990 (OECD estimates).
constexpr double MargeCapacite = 0.06;
// Expected inflation this far above the world's halves the central bank's hold on the market
// rate below what lenders ask, beyond a tolerance (points).
constexpr double InflationToleree = 2, InflationPerteDeTenue = 3;
constexpr int FenetreDepreciation = 11; // years over which the franc's trend is read
constexpr double PoidsDepreciation = 0.13;
// Expected inflation falls by this share of a rise of the decreed rate beyond following the
// world's, as far as the market holds it (points), and rises as much when it is cut: wage and
// price setters read a central bank that tightens (inflation is partly forward-looking, Gali and
// Gertler 1999), which makes a quick disinflation cheaper (Ball 1994). A rate decreed beyond what
// the market trades at tells nobody anything, and a rise given back is a fall given back.
constexpr double CredibiliteTaux = 0.3;
// Investment growth lost within the year per point of rise of the real rate firms borrow at: the
// real rate now rises with a hike by what expected inflation falls, and prices that fall make
// the franc cheaper; at 0.004 a point of rate no longer cost the 0.2 to 0.5 % of output at two
// years that the French models find.
constexpr double ReponseInvestissementTaux = 0.008;
constexpr double PartSalairesMax = 0.85; // labour cost / GDP beyond which jobs go
// The SMIC applied bends below this share of last year's average wage: with the wage floor at
// 1.15 SMIC it never forces the whole scale up.
constexpr double SmicMax = 0.85;

// Collection lags, years: contributions and VAT are paid the month after, the income tax the
// year after (France until 2019), the profit tax by instalments on last year's profits and a
// balance the next spring; and 1 + the inflation of 1989, at which the rates collect what they do.
constexpr double RetardMensuel = 1.0 / 12, RetardImpotRevenu = 1, RetardImpotProfits = 0.75,
                 InflationRecouvrement = 1.035;

// Import content of each use of output, relative (national accounts input-output shares, rounded).
constexpr double ContenuMenages = 0.19, ContenuPublic = 0.06, ContenuInvPrive = 0.27, ContenuInvPublic = 0.08,
                 ContenuStocks = 0.4, ContenuExport = 0.23;
// Share of energy in France's imports around 1990 (the oil bill, about a tenth of imports), and
// consumer prices raised within the year per % of the energy's dollar price (fuels and heating
// pass it on at once, behind their excise: +10 % of oil, +0.1 to +0.2 % of prices in a year).
constexpr double PartEnergie = 0.1, PassageEnergie = 0.012;
// Far beyond anything relative prices have done (index 1989 = 100): only a sanity bound.
constexpr double CompetitiviteMin = 5, CompetitiviteMax = 2000;
constexpr double SautCompetitivite = 2.5; // at most this factor in a year, either way
constexpr double PullParite = 0.2, MargeParite = 0.1;
// Unemployment above its equilibrium (points) at which wage claims no longer pull a cheap franc's
// prices towards parity, and the trend fall of the franc (% a year) at which its cheapness is all
// the devaluations', which imported inputs pass into prices whatever the jobs.
constexpr double MouParite = 2, DevaluationsParite = 8;
// Reference rate at the parity of prices, per franc of the effective rate and point of
// competitiveness: the reference, effective rates and competitiveness of 1988.
constexpr double ParitePrix = 106.2;

// Import prices against the competitors' (both in francs): energy is a share of imports whose
// dollar price a world shock can move on its own, in the given year.
double PrixEnergie(const Etat& e, double annee) {
    for (auto [an, facteur] : e.chocsEnergie)
        if (an == std::lround(annee))
            return facteur;
    return 1;
}
double PrixImportesRelatifs(const Etat& e, double annee) {
    return 1 + PartEnergie * (PrixEnergie(e, annee) - 1);
}

// Yield of a tax rate: beyond 60 %, each extra point brings half a point (avoidance).
double TauxEffectif(double t) {
    return t <= 60 ? t : 60 + 0.5 * (t - 60);
}

// The taxable share of gross profits at a profit tax rate t: reported profits fall by 0.8 % per
// point of rate above 1989's, and rise below it (profit shifting; Heckemeyer and Overesch 2017).
double AssietteImposable(double t) {
    return AssietteProfits * std::exp(-ElasticiteAssiette * (t - ImpotProfits1989));
}

// The share of gross profits the profit tax takes.
double PrelevementProfits(double t) {
    return AssietteImposable(t) * TauxEffectif(t) / 100;
}

// The price of public consumption against last year's, given consumer prices: spending below
// last year's in real terms is partly a pay freeze.
double PrixPublic(double publique, double pub0, double prix) {
    double reel = publique / std::max(pub0 * prix, 1e-9);
    return prix * (1 - PaieGelee * std::clamp(1 - reel, 0.0, 1.0));
}

// x below c unchanged, then bending smoothly towards the ceiling c.
double Plafond(double x, double c) {
    if (x <= 0 || c <= 0)
        return std::max(x, 0.0);
    double r = x / c;
    return x / std::pow(1 + std::pow(r, 8), 0.125);
}

// Cost of the policy choices for the budget, % of GDP, relative to the choices of 1989.
double CoutChoix(const Etat& e, int p) {
    auto c = [&](int k) { return static_cast<int>(std::lround(e.v(k, p))); };
    double s = 0;
    if (c(nom::ChoixDefense) == 0)
        s -= 0.9; // demilitarisation
    if (c(nom::ChoixTiersMonde) == 1)
        s -= 0.2; // no more aid
    if (c(nom::ChoixJustice) == 2)
        s -= 0.1; // no prisons
    if (c(nom::ChoixJustice) == 0)
        s += 0.02;
    if (c(nom::ChoixDecentralisation) == 0)
        s -= 0.05;
    if (c(nom::ChoixAudiovisuel) == 0)
        s += 0.05;
    if (c(nom::ChoixAudiovisuel) == 2)
        s -= 0.05;
    if (c(nom::ChoixPrix) == 1)
        s += 0.05; // price inspectors
    if (c(nom::ChoixRural) == 0)
        s -= 0.4; // farm subsidies
    if (c(nom::ChoixEgalite) == 0)
        s += 0.05;
    if (c(nom::ChoixCulture) == 0)
        s -= 0.15; // culture
    return s / 100;
}

double Choix(const Etat& e, int k, int p = 0) {
    return std::lround(e.v(k, p));
}

// Everything one year computes, section by section.
struct Annee {
    Etat& e;
    double P(int k) const { return e.v(k, 1); } // last year's results
    double A(int k) const { return e.v(k, 2); } // last year's levers
    // The budget and the SMIC really in force last year: the first year of a game reads the
    // levers of 1989 as those of 1988 too, but its results rose with the real ones.
    double Vote(int k) const {
        for (auto [levier, x] : e.leviersVeille)
            if (levier == k)
                return x;
        return A(k);
    }
    double L(int k) const { return e.v(k, 0); } // this year's levers

    // Draws made every year in the same order, so the sequence never depends on the path.
    double bruitProductivite = 0, bruitSalaires = 0, bruitPrix = 0, bruitChange = 0, bruitBourse = 0;

    // Last year.
    double pib0 = 0, pibv0 = 0, idp0 = 0, chh0 = 0, pub0 = 0, ipub0 = 0, ipriv0 = 0, expo0 = 0, impo0 = 0,
           stocks0 = 0, pac0 = 0, paoc0 = 0, u0 = 0, salaire0 = 0, msal0 = 0, pie0 = 0, inf0 = 0, g0 = 0,
           ecart0 = 0, soldeExterieur0 = 0, soldePublic0 = 0, h0 = 0, legales = 0, elasticiteHeures = 0;
    // Supply.
    double h = 0, gA = 0, productivite = 0, pac = 0, departs = 0, smic = 0, generosite = 0, ustar = 0,
           pibPotentiel = 0;
    // Money and the franc.
    double position = 0, pie = 0, taux = 0, tauxReel = 0, prime = 0, tauxMarche = 0, tauxMarcheReel0 = 0,
           variationTaux = 0, credibilite = 0, tcc = 0, tcc0 = 0, tdev = 0, tfmo = 0, tcre = 0,
           surevaluation = 0, dlcomp0 = 0, inflImport0 = 0, differentiel = 0, flux = 0, revenusExterieurs = 0,
           creditExterieur = 0, financement = 0;
    double depreciation = 0; // the franc's trend fall, % a year
    bool crise = false, sansMarche = false;
    double deficitPrete = 8; // the deficit lenders finance, % of GDP; beyond it, money is printed
    Credit credit{};
    // Wages.
    double salaire = 0;
    // Demand and prices.
    double interets0 = 0, revenusActifs = 0, partPrivee = 1, coutChoix = 0, publique = 0, ipub = 0,
           liquidite = 0, yd0 = 0;
    double infl = 0, gY = 0, Y = 0, emploi = 0, msal = 0, mpf = 0, gC = 0, gI = 0, gX = 0, gM = 0, stocks = 0,
           excedent = 0, alloc = 0, pensions = 0, familles = 0, prso = 0, yd = 0, inflExport = 0,
           inflImport = 0, ecart = 0, compression = 0, Yoffre = 0;
    // Import prices beyond the competitors' this year and last (energy), % a year.
    double energie = 0, energie0 = 0, inflImportations = 0, carburants = 0;
    // Accounts.
    double pib = 0, chh = 0, ipriv = 0, expo = 0, impo = 0;
    bool defaut = false, defautExterieur = false;
};

// Hours worked per job a country can report: a tenth to twice 1989's.
double HeuresTravaillees(double h) {
    return Borne(h, 0.1 * Heures1989, 2 * Heures1989);
}

// What the machines bought to replace dearer hours give back of the hours cut, as output per job.
// The evaluations of the 35 hours (a tenth of the legal week) saw output per job nearly kept;
// nothing shows machines repaying deeper cuts: below about a 35-hour week what they give back
// fades, and is gone by 30 hours, where an hour cut costs what an hour produces, less what it
// produces more.
double SubstitutionHeures(double h, double coutUnitaire) {
    const double part = Borne((catalogue::DureeLegaleEquivalente(h) - 0.75) / 0.15, 0, 1);
    return Borne(std::exp(ElasticiteCoutHoraire * std::max(coutUnitaire, 0.0) * part), 1, 1.03);
}

// The franc's fall lenders expect to go on, % a year, when the Treasury borrowed `k` years ago:
// the median of its falls in the three years before, so that a franc cheapened year after year
// is expected to keep falling and a single devaluation is not. Until 1989 the rate moved with the
// dollar: only years played count.
double BaisseAttendue(const Etat& e, int k) {
    std::array<double, 3> baisses{};
    for (int j = 0; j < 3; ++j) {
        int q = k + 2 + j; // the lever of that year against the year before
        if (e.v(nom::annee) - q >= 1989)
            baisses[j] =
                100 * std::log(std::max(e.v(nom::tcc, q), 0.01) / std::max(e.v(nom::tcc, q + 1), 0.01));
    }
    std::sort(baisses.begin(), baisses.end());
    return Borne(baisses[1], 0, 200);
}

// Last year's figures the year starts from, and the hours worked.
void Depart(Annee& a) {
    Etat& e = a.e;
    a.pib0 = std::max(a.P(nom::pib), 1.0);
    a.pibv0 = std::max(a.P(nom::pibv), 1.0);
    a.idp0 = std::max(a.P(nom::idp), 1e-6);
    a.chh0 = std::max(a.P(nom::ConsoMenages), 1.0);
    a.pub0 = std::max(a.P(nom::cons) - a.chh0, 1.0);
    // Last year's public investment is what its vote could buy.
    a.ipub0 = std::max(Plafond(a.Vote(nom::dpin), 0.10 * std::max(e.v(nom::pib, 2), 1.0)), 0.1);
    a.ipriv0 = std::max(a.P(nom::fbcf) - a.ipub0, 1.0);
    a.expo0 = std::max(a.P(nom::expo), 1.0);
    a.impo0 = std::max(a.P(nom::impo), 1.0);
    a.stocks0 = a.P(nom::pib) - a.P(nom::cons) - a.P(nom::fbcf) - a.P(nom::expo) + a.P(nom::impo);
    a.pac0 = std::max(a.P(nom::pac), 0.01);
    a.paoc0 = std::max(a.P(nom::paoc), 0.01);
    a.u0 = a.P(nom::tcho);
    a.salaire0 = std::max(a.P(nom::SalaireMoyen), 1.0);
    a.msal0 = std::max(a.P(nom::msal), 1e-3);
    a.pie0 = a.P(nom::InflationAnticipee);
    a.inf0 = a.P(nom::inf);
    a.g0 = a.P(nom::cpib);
    a.ecart0 = a.P(nom::EcartProduction);
    a.soldeExterieur0 = Borne(a.P(nom::tdex), -10, 10);
    a.soldePublic0 = Ratio(a.P(nom::dfpu), a.pib0) * 100;
    // Hours worked move towards what the legal week and the holidays allow, a few per cent a
    // year: branch agreements, overtime and hiring take time.
    // Last year's hours are those really worked, not what this year's law allows: bounding them by
    // the new legal week wrote off at once the hours a deep cut had not yet taken away, with no
    // loss of output (24 hours: a fifth of the hours gone free). Only impossible values are bounded.
    double legales0 = HeuresAnnuelles(a.A(nom::dht), a.A(nom::nsv));
    a.h0 = HeuresTravaillees(Ratio(a.P(nom::dft) * 1000, a.paoc0, legales0));
    double legales = a.legales = HeuresAnnuelles(a.L(nom::dht), a.L(nom::nsv));
    a.h = a.h0 * Borne(legales / a.h0, 1 - catalogue::VariationHeuresMax, 1 + catalogue::VariationHeuresMax);
}

// Productivity, labour force, equilibrium unemployment, potential output.
void Offre(Annee& a) {
    Etat& e = a.e;
    // The state's share of firms costs efficiency once, not a drift of growth (Megginson and Netter
    // 2001: the gains of privatisation are one-off).
    double tinv0 = a.P(nom::tinv), psyk0 = a.P(nom::psyk);
    double gA = 1.4 + 0.10 * (tinv0 - 21) + 0.12 * Borne(a.L(nom::scol) - 16, -4, 4) + 0.03 * (psyk0 - 50) -
                EfficaciteNationalisation * (a.L(nom::dena) - a.A(nom::dena)) + 0.25 * a.bruitProductivite;
    if (Choix(e, nom::ChoixBanque) == 0)
        gA -= 0.1; // rationed credit
    if (Choix(e, nom::ChoixPrix) == 1)
        gA -= 0.3; // controlled prices: queues, shortages, investment put off
    // Idle capacity is not renewed, a boom brings new machines: potential follows output.
    gA += Hysterese * Borne(a.ecart0, -20, 5);
    a.gA = Borne(gA, -1.5, 4.0);
    // Shorter hours raise output per hour (fatigue, reorganisation, machines run longer): a job
    // loses a little less than half the hours cut down to a 31-hour week (hourly output +5.5 % per
    // 10 % of hours cut), then more and more of them; longer hours tire.
    double elasticite = a.elasticiteHeures =
        RecuperationHoraire * Borne((catalogue::DureeLegaleEquivalente(a.h) - 0.5) / 0.3, 0, 1);
    double effetHeures = std::pow(a.h / a.h0, 1 - elasticite);
    a.productivite = std::max(a.P(nom::Productivite), 1.0) * (1 + a.gA / 100) * effetHeures;
    a.pac = e.v(nom::pac);
    double population = std::max(e.v(nom::Population), 0.01);
    double annee = e.v(nom::annee);
    a.departs = ActifsPossibles(e, 0, population, annee) - ActifsPossibles(e, 2, population, annee);

    // A minimum wage above most pay is not enforced: it binds where it can.
    a.smic = a.salaire0 * Plafond(a.L(nom::smic) / a.salaire0, SmicMax);
    a.generosite = a.L(nom::allocChomage) * a.L(nom::couvChomeurs) / 100;
    // A SMIC or benefits cut below their 1989 level price few back into work: the low-paid jobs
    // they would create are few (a fifth of the effect of a rise, at most a point).
    auto asymetrique = [](double x, double borne) { return x >= 0 ? x : std::max(0.2 * x, -borne); };
    double structurel = 9.0 + asymetrique(3.0 * (a.generosite - 0.495), 0.5) +
                        asymetrique(10 * (a.smic / a.salaire0 - 0.584), 1.0) +
                        0.06 * (a.L(nom::cspa) - 43.4) + 0.04 * (a.L(nom::cssa) - 18.2) +
                        0.04 * (a.L(nom::isal) - 20);
    if (Choix(e, nom::ChoixTravail) == 0)
        structurel -= 0.3;
    a.ustar = Borne(0.9 * Borne(structurel, 2.5, 16) + 0.1 * a.u0, 2.5, 18);
}

// Expectations, the rates, the franc's credibility and the capital it draws or loses.
void MonnaieEtChange(Annee& a) {
    Etat& e = a.e;
    // Foreign prices in dollars: high-inflation currencies lose value, so they rise less than
    // the world's mean inflation.
    a.tfmo = 0.6 * e.v(nom::tfmo) + 1.0;
    a.taux = a.L(nom::tint);
    a.tcc0 = std::max(a.A(nom::tcc), 0.01);
    a.credit = CreditDeLEtat(e);
    // Two years without reserves: the franc cannot be held, and falls towards its reference.
    if (DevaluationForcee(e)) {
        double force = a.tcc0 * std::max(1.1, std::pow(std::max(a.P(nom::tcre), a.tcc0) / a.tcc0, 0.7));
        force = std::min(force, 99999.0);
        e.v(nom::tcc) = std::max(e.v(nom::tcc), force);
    }
    a.tcc = std::max(a.L(nom::tcc), 0.01);
    a.tdev = (a.tcc / a.tcc0 - 1) * 100;
    // Adaptive, anchored on foreign prices in francs: world inflation plus the franc's trend
    // depreciation over eleven years, so that a franc that keeps falling is expected to keep
    // falling, and a one-off devaluation reaches prices over years.
    // Until 1989 the rate moved with the dollar, not by devaluations: only years played count.
    int recul = static_cast<int>(Borne(e.v(nom::annee) - 1990, 0, FenetreDepreciation));
    double tccAvant = std::max(e.v(nom::tcc, 2 + recul), 0.01);
    double depreciation = a.depreciation =
        Borne(100 * std::log(a.tcc0 / tccAvant) / FenetreDepreciation, -50, 200);
    // Only what the decree does beyond following the world's last move is read as a stance.
    const bool controleChange = Choix(e, nom::ChoixChange) == 0;
    const double decret = a.taux - a.A(nom::tint), monde = a.P(nom::ttmo) - e.v(nom::ttmo, 2);
    const double propre = decret - Borne(monde, std::min(decret, 0.0), std::max(decret, 0.0));
    const double resserrement = TauxDuMarche(a.A(nom::tint) + propre, e.v(nom::ttmo), controleChange) -
                                TauxDuMarche(a.A(nom::tint), e.v(nom::ttmo), controleChange);
    a.pie = Borne(0.45 * a.inf0 + 0.3 * a.pie0 + 0.25 * a.tfmo + PoidsDepreciation * depreciation -
                      CredibiliteTaux * resserrement,
                  -5, 60);
    a.tauxReel = a.taux - a.pie;
    // The reference rate follows the inflation gap and weakens with external deficits; it is
    // drawn back towards the parity of prices, weaker for a country in debt abroad.
    double comp0 = std::max(a.P(nom::Competitivite), 1e-6),
           comp00 = std::max(e.v(nom::Competitivite, 2), 1e-6);
    double position = a.position = Ratio(a.P(nom::PositionExterieure), a.pib0);
    double suivi = a.P(nom::tcre) * (1 + (a.pie - a.tfmo) / 100) * (1 - 0.3 * a.soldeExterieur0 / 100);
    double parite = a.tcc0 * ParitePrix / comp0 * std::exp(-0.3 * Borne(position, -1, 1));
    double tcre =
        std::exp(0.7 * std::log(std::max(suivi, 1e-6)) + 0.3 * std::log(parite) + 0.01 * a.bruitChange);
    a.tcre = Borne(tcre, 0.05, 1e6);
    a.surevaluation = Borne((a.tcre - a.tcc) / a.tcre * 100, -500, 100);
    a.dlcomp0 = std::log(comp0 / comp00);
    a.inflImport0 = (comp0 / comp00 * (1 + a.inf0 / 100) - 1) * 100;
    double annee = e.v(nom::annee);
    a.energie = (PrixImportesRelatifs(e, annee) / PrixImportesRelatifs(e, annee - 1) - 1) * 100;
    a.energie0 = (PrixImportesRelatifs(e, annee - 1) / PrixImportesRelatifs(e, annee - 2) - 1) * 100;
    a.inflImport0 = ((1 + a.inflImport0 / 100) * (1 + a.energie0 / 100) - 1) * 100;
    a.carburants = PassageEnergie * 100 * (PrixEnergie(e, annee) / PrixEnergie(e, annee - 1) - 1);

    // The franc's credibility: foreign debt, reserves (in months of imports), a franc dearer than
    // its reference, inflation above the world's; a team sworn to the franc is believed more,
    // until it devalues.
    double mois = Ratio(a.P(nom::Reserves), a.impo0 / 12);
    const Objectifs o = LireObjectifs(e, EquipeAuPouvoir(e));
    double z = 1.2 + 3 * Borne(position, -2, 1) + 0.25 * Borne(mois, 0, 6) -
               0.03 * Borne(a.P(nom::etc) - 5, 0, 60) - 0.1 * Borne(a.inf0 - a.P(nom::tfmo), 0, 40);
    // Below a month of imports in reserves nobody believes the parity any more; a Treasury that
    // borrows without end is expected to print or devalue.
    z -= 3 * Borne(1 - mois, 0, 1);
    z -= 0.15 * Borne(a.credit.deficit - 3, 0, 30) + 0.02 * Borne(a.credit.dette - 60, 0, 200);
    if (a.credit.crise)
        z -= 1;
    if (a.credit.defaut)
        z -= 2;
    if (o.franc == 1)
        z += a.tdev > 2 ? -0.8 : 0.3;
    a.credibilite = 1 / (1 + std::exp(-z));
    a.crise = a.P(nom::Reserves) <= 0.5 * a.impo0 / 12 && a.credibilite < 0.6;
    // Lenders ask a premium of a franc they doubt, more in an exchange crisis.
    a.prime = 5 * (1 - a.credibilite) * (1 - a.credibilite) + (a.crise ? 2 : 0);
    // Borrowers pay the market rate and the premium; a country that owns much abroad lends to
    // itself cheaply: its savings come home.
    bool controle = Choix(e, nom::ChoixChange) == 0;
    // A franc expected to keep falling pays its expected fall on top of the world's rate; half of
    // the state's spread reaches private borrowers.
    a.tauxMarche =
        TauxDuMarche(a.taux, e.v(nom::ttmo) + std::max(depreciation, 0.0), controle, a.pie - a.tfmo) +
        a.prime - 2 * Borne(a.position, 0, 2) + 0.5 * a.credit.spread;
    // The real rate firms borrow at, this year and last, for the change that moves investment:
    // both read the same way (the franc's trend fall, what the country owns abroad, half the
    // state's spread; the franc's risk premium, which cannot be rebuilt for last year, in
    // neither), so that a premium that lasts lowers the level of investment, not its growth.
    auto marche = [&](double decrete, double mondial, bool ctrl, double depr, double trop, double pos,
                      double spr) {
        return TauxDuMarche(decrete, mondial + std::max(depr, 0.0), ctrl, trop) - 2 * Borne(pos, 0, 2) +
               0.5 * spr;
    };
    int reculAvant = static_cast<int>(Borne(e.v(nom::annee) - 1991, 0, FenetreDepreciation - 1));
    double depreciationAvant = Borne(
        100 * std::log(std::max(e.v(nom::tcc, 3), 0.01) / std::max(e.v(nom::tcc, 3 + reculAvant), 0.01)) /
            FenetreDepreciation,
        -50, 200);
    double positionAvant = Ratio(e.v(nom::PositionExterieure, 2), std::max(e.v(nom::pib, 2), 1.0));
    a.tauxMarcheReel0 =
        marche(a.A(nom::tint), a.P(nom::ttmo), Choix(e, nom::ChoixChange, 2) == 0, depreciationAvant,
               a.pie0 - (0.6 * a.P(nom::tfmo) + 1), positionAvant, CreditDeLEtat(e, 2).spread) -
        a.pie0;
    a.variationTaux =
        marche(a.taux, e.v(nom::ttmo), controle, depreciation, a.pie - a.tfmo, a.position, a.credit.spread) -
        a.pie - a.tauxMarcheReel0;

    // Capital moves when the rate gap moves and earns what it must to stay; a doubted franc
    // is expected to fall, and so is one that has kept falling: capital flees both.
    double attendue = 8 * (1 - a.credibilite) * (1 - a.credibilite) + std::max(depreciation, 0.0);
    a.differentiel = a.taux - e.v(nom::ttmo);
    double differentiel0 = a.A(nom::tint) - a.P(nom::ttmo);
    a.flux = (controle ? 0.4 : 1.0) * a.pib0 *
             (0.005 * Borne(a.differentiel - differentiel0, -10, 10) +
              0.0015 * Borne(a.differentiel - attendue, -8, 8));
    // Income on the net foreign position: assets earn part of the world rate, less as they pile
    // up in reserves and safe paper; debts pay the premium.
    double rendement = a.P(nom::PositionExterieure) < 0
                           ? 0.6 * e.v(nom::ttmo) + a.prime
                           : 0.6 * e.v(nom::ttmo) / (1 + std::max(a.position, 0.0));
    a.revenusExterieurs = a.P(nom::PositionExterieure) * rendement / 100;
    // What the state holds beyond its debt is part of what the country owns abroad; the rest,
    // and what it earns, is the households' and firms'.
    if (a.P(nom::PositionExterieure) > 0)
        a.partPrivee = Borne(1 - std::max(-a.P(nom::Dette), 0.0) / a.P(nom::PositionExterieure), 0, 1);
    // What can pay for an external deficit this year: reserves, capital, and foreign credit,
    // which dries up as the foreign debt mounts and the franc is doubted.
    a.creditExterieur = 0.10 * a.credibilite * Borne(1 + position / 0.6, 0, 1) * a.pib0;
    if (a.credit.defaut)
        a.creditExterieur *= 0.3;
    a.financement = std::max(a.P(nom::Reserves) + a.flux + a.revenusExterieurs + a.creditExterieur, 0.0);
}

// The average wage: expectations, productivity, the labour share, unemployment, the SMIC.
void Salaires(Annee& a) {
    // A minimum wage raised faster than the norm pushes up the whole scale; one left behind bites less.
    double smic0 = a.salaire0 * Plafond(std::max(a.Vote(nom::smic), 1.0) / a.salaire0, SmicMax);
    // A SMIC cut far below the scale drags the other wages down by a point at most.
    double poussee = Borne(std::log(Ratio(a.smic, smic0, 1)) * 100 - (a.pie + a.gA), -10, 400);
    // Shorter hours are bought with wage restraint, unless the SMIC's monthly level is raised to
    // keep monthly pay (the monthly guarantee of 1998): the scale then follows it, and the part
    // of the hours cut it makes up for is not restrained.
    // Only a cut the law asks for: worked hours drift by a fraction of a per cent on their own.
    double coupe = a.legales < (1 - SeuilReforme) * a.h0 ? std::max(0.0, -std::log(a.h / a.h0)) : 0.0;
    double garde =
        coupe > 0 ? Borne((std::log(Ratio(a.smic, smic0, 1)) * 100 - a.pie) / (100 * coupe), 0, 1) : 0;
    poussee = std::max(poussee - garde * 100 * coupe, std::min(poussee, 0.0));
    double moderation = ModerationHeures * std::log(a.h / a.h0) * (1 - garde);
    // Wages follow productivity and catch up when the labour share falls below its 1989 level.
    double partSalaires0 = Ratio(a.msal0 * (1 + a.A(nom::cspa) / 100), a.pib0, PartSalaires);
    double gSal = a.pie + a.gA + 20 * (PartSalaires - partSalaires0) -
                  0.6 * Borne(a.u0 - a.P(nom::ChomageEquilibre), -4, 8) +
                  (poussee > 0 ? 0.3 : 0.1) * poussee + 0.1 * (a.inf0 - a.pie0) +
                  0.3 * (a.L(nom::cssa) - a.A(nom::cssa)) + moderation + 0.3 * a.bruitSalaires;
    // Pay is seldom cut, unless labour costs eat up what firms add.
    gSal = Borne(gSal, -2 - 40 * std::max(0.0, partSalaires0 - 0.65), 80);
    a.salaire = std::max(a.salaire0 * (1 + gSal / 100), 1.15 * a.smic);
    // Labour made dearer by the levers, above all at the bottom of the scale, is replaced by
    // machines: the same output needs fewer jobs, for good. The SMIC's weight is small: it
    // concerns a tenth of the jobs, and one left behind by prices barely changes the mix.
    double substitution = std::pow((1 + a.L(nom::cspa) / 100) / (1 + a.A(nom::cspa) / 100), 0.2) *
                          std::pow(Borne(Ratio(a.smic / a.salaire, smic0 / a.salaire0, 1), 0.2, 5), 0.02);
    a.productivite *= Borne(substitution, 0.98, 1.02); // machines come slowly
    // Hours cut with monthly pay kept make output dearer: firms replace labour by machines and
    // reorganise, as much as the cost of an hour rose beyond what restraint absorbed and what an
    // hour now produces more (Crépon and Kramarz 2002: without restraint, the job gains of
    // shorter hours vanish).
    double coutUnitaire = coupe * (1 - ModerationHeures / 100 * (1 - garde) - a.elasticiteHeures);
    a.productivite *= SubstitutionHeures(a.h, coutUnitaire);
    a.pibPotentiel = a.productivite * a.pac * (1 - a.ustar / 100);
}

// Demand, employment and prices, solved together by damped passes.
void DemandeEtPrix(Annee& a) {
    Etat& e = a.e;
    {
        // The Treasury borrows at what lenders ask: the market rate without the half of its spread
        // that private borrowers pay, and never less than the world's real rate plus the
        // inflation they expect (Fisher), with its own spread on top. The stock is renewed at its
        // average maturity, about six years for France in the 1990s: each year a sixth of it,
        // and what it grew by, pays this year's rate, the rest the rates of the years it was
        // borrowed in, recomputed from their results the same way.
        // Lenders to the Treasury for years ask for the franc's fall too, once it has become a
        // habit (uncovered interest parity): the part of it the market's slow trend has not priced.
        double spread = a.credit.spread;
        double nouveau =
            std::max(a.tauxMarche - 0.5 * spread + std::max(BaisseAttendue(e, 0) - a.depreciation, 0.0),
                     e.v(nom::tirm) + a.pie) +
            spread;
        double anciens = 0;
        for (int k = 1; k < Maturite; ++k) {
            double marche = TauxDuMarche(e.v(nom::tint, k + 1), e.v(nom::ttmo, k),
                                         Choix(e, nom::ChoixChange, k + 1) == 0) +
                            BaisseAttendue(e, k);
            anciens += (std::max(marche, e.v(nom::tirm, k) + e.v(nom::InflationAnticipee, k)) +
                        CreditDeLEtat(e, k + 1).spread) /
                       (Maturite - 1);
        }
        double dette0 = std::max(a.P(nom::Dette), 0.0);
        // A surplus beyond the debt is held as assets that earn what private borrowers pay.
        // A fund beyond a year of output earns less and less, as the country's own assets do:
        // it holds the safe paper that is left.
        double actifs = std::max(-a.P(nom::Dette), 0.0);
        a.revenusActifs = actifs * std::max(a.tauxMarche, 0.0) / 100 / (1 + actifs / a.pib0);
        double renouvele =
            Borne(1.0 / Maturite + Ratio(dette0 - e.v(nom::Dette, 2), dette0), 1.0 / Maturite, 1);
        a.interets0 =
            dette0 * (renouvele * std::max(nouveau, 0.5) + (1 - renouvele) * std::max(anciens, 0.5)) / 100;
        // Lenders once defaulted on do not come back for some years: deficits are then printed. In
        // a debt crisis they lend no more than a deficit of 3 % of GDP; the rest is printed too.
        for (int k = 1; k <= AnneesSansMarche; ++k)
            a.sansMarche |= CreditDeLEtat(e, k + 1).defaut;
        a.deficitPrete = a.sansMarche ? 0 : a.credit.crise ? 3 : 8;
    }
    a.coutChoix = CoutChoix(e, 0);
    // The administration cannot spend more than a share of what the country produces: the rest
    // of a vote lapses.
    a.publique = std::max(Plafond(a.L(nom::dpso), 0.40 * a.pib0) + a.coutChoix * a.pib0, 0.0);
    a.ipub = Plafond(std::max(a.L(nom::dpin), 0.0), 0.10 * a.pib0);
    a.yd0 = std::max(a.P(nom::RevenuDisponible), 1.0);
    // Reserves flowing in under a fixed rate ease credit, and so does a Treasury that repays its
    // lenders; outflows and deficits tighten it. A surplus beyond the debt it repays lends to
    // nobody at home: the fund it feeds holds paper abroad, and it withdraws money as a deficit
    // would add it; what the fund earns abroad stays there.
    double rembourse = std::max(e.v(nom::Dette, 2), 0.0);
    double excedent = std::max(a.P(nom::dfpu) - rembourse - a.revenusActifs, 0.0);
    double solde0 = std::min(a.P(nom::dfpu), rembourse) - excedent;
    a.liquidite =
        Borne((a.P(nom::Reserves) - e.v(nom::Reserves, 2) + solde0) / a.pib0 - Liquidite1988, -0.1, 0.3);
    // A debt crisis rations credit; a default wipes out the savings lent to the state.
    if (a.credit.crise)
        a.liquidite -= 0.02;
    if (a.credit.defaut)
        a.liquidite -= 0.05;
    double tauxMarcheReel = a.tauxMarche - a.pie;
    double comp0 = std::max(a.P(nom::Competitivite), 1e-6);
    double partSalaires0 = Borne(Ratio(a.msal0 * (1 + a.A(nom::cspa) / 100), a.pib0, PartSalaires), 0.2, 1.2);
    // Relative prices far from those of 1989 pull prices back through imported inputs and wage
    // claims (purchasing-power parity, half-lives of a few years beyond a margin).
    // Relative prices far from those of 1989 pull prices back through imported inputs and wage
    // claims; wage claims do not push prices up in a slack labour market, so that a country
    // cheaper than its parity while its unemployment stays above equilibrium keeps part of its
    // competitiveness until the jobs are back: that is how output returns to potential under a
    // fixed franc.
    double parite = std::log(comp0 / 100);
    double ecartParite =
        PullParite * 100 * std::copysign(std::max(std::fabs(parite) - MargeParite, 0.0), parite);
    if (ecartParite > 0)
        ecartParite *= 1 - Borne((a.u0 - a.P(nom::ChomageEquilibre)) / MouParite, 0, 1) *
                               Borne(1 - a.depreciation / DevaluationsParite, 0, 1);

    a.infl = a.pie;
    a.gY = 0.5 * a.g0 + 1;
    a.emploi = a.paoc0;
    a.msal = a.msal0;
    a.mpf = a.P(nom::mpf);
    a.yd = a.yd0;
    a.stocks = 0;
    a.excedent = 0;
    a.compression = 0;
    double confiance0 = a.P(nom::Confiance), psyk0 = a.P(nom::psyk);
    for (int iteration = 0; iteration < 12; ++iteration) {
        double prix = 1 + a.infl / 100;
        a.Y = a.pibv0 * (1 + a.gY / 100);
        // Jobs follow output with a lag; those the levers send away leave their jobs at once.
        double depart = a.paoc0 + a.departs * a.paoc0 / a.pac0;
        a.emploi =
            Borne(depart + ReponseEmploi * (a.Y / a.productivite - depart), 0.3 * a.pac, 0.975 * a.pac);
        // Firms cannot pay out more than the value they add: beyond 85 % of GDP in labour cost,
        // jobs go.
        double pibPrevu = a.pib0 * (1 + a.gY / 100) * prix;
        double coutEmploi = a.salaire * 12 / 1000 * (1 + a.L(nom::cspa) / 100);
        a.emploi = std::max(std::min(a.emploi, PartSalairesMax * pibPrevu / std::max(coutEmploi, 1e-9)),
                            0.05 * a.pac);
        double chomeurs = a.pac - a.emploi;
        a.msal = a.salaire * 12 * a.emploi / 1000;
        double pibEstime = a.pib0 * (1 + a.gY / 100) * prix;
        a.alloc =
            Plafond(a.L(nom::allocChomage) * a.smic * 12 * a.L(nom::couvChomeurs) / 100 * chomeurs / 1000,
                    0.08 * pibEstime);
        a.pensions = Plafond(a.L(nom::niveauRetraites) * a.smic * 12 * a.L(nom::couvRetraites) / 100 *
                                 e.v(nom::Retraites) / 1000,
                             PlafondRetraites * pibEstime);
        a.familles = Plafond(a.L(nom::prestMenage) * 12 * e.v(nom::Menages) / 1000, 0.20 * pibEstime);
        a.prso = a.alloc + a.pensions + a.familles;
        a.mpf =
            std::max(pibEstime * (1 - TauxIndirect) - a.msal * (1 + a.L(nom::cspa) / 100), 0.02 * pibEstime);
        a.yd = a.msal * (1 - TauxEffectif(a.L(nom::cssa)) / 100) * (1 - TauxEffectif(a.L(nom::isal)) / 100) +
               a.prso + PartDistribuee * a.mpf * (1 - PrelevementProfits(a.L(nom::ipro))) +
               0.4 * a.interets0 + 0.9 * a.partPrivee * a.revenusExterieurs;
        a.yd = std::max(a.yd, 0.05 * pibEstime);

        // Households: income, with an error correction towards a propensity that savers and the
        // gloomy lower; they smooth over the cycle, spending more of an income below normal.
        // Wealth held abroad is spent too.
        double richesse = Borne(a.partPrivee * a.position, -1, 8);
        double cstar = Borne(PropensionConsommer * (1 - 0.004 * (tauxMarcheReel - TauxReel1989)) *
                                 (1 - 0.006 * a.ecart0) * (1 + 0.001 * (psyk0 - 58)) *
                                 (1 + 0.3 * a.liquidite) * (1 + 0.05 * richesse),
                             0.6, 1.0 + 0.05 * std::max(richesse, 0.0));
        double gYDr = std::log(a.yd / a.yd0 / prix);
        a.gC = Borne(std::exp(0.6 * gYDr + 0.35 * std::log(cstar * a.yd0 / a.chh0)) - 1, -0.15, 0.15);
        // Civil servants spend their pay within the year: it does not wait for the lagged jobs of
        // the private sector.
        // A vote frozen in francs freezes the pay; prices do the rest through real income.
        a.gC += Borne(PaieFonctionnaires * (a.publique - a.pub0 * (1 + a.pie / 100)) / (a.chh0 * prix), -0.05,
                      0.05);

        // Firms: expected demand (idle capacity is expected to fill again), profits, the real
        // rate they borrow at, confidence and the state's share.
        double gAttendu = (0.7 * a.g0 + 0.3 * (a.gA + 0.45) - 0.15 * a.ecart0) / 100;
        // Firms invest on what the profit tax leaves them (a user cost of capital that rises
        // with the rate).
        double partProfits = Ratio(a.P(nom::mpf), a.pib0, PartProfits) *
                             (1 - PrelevementProfits(a.L(nom::ipro))) /
                             (1 - PrelevementProfits(ImpotProfits1989));
        double cible = PartInvestissement * std::pow(std::max(partProfits, 0.01) / PartProfits, 0.6) *
                       std::exp(-0.035 * (tauxMarcheReel - TauxReel1989)) * (1 + 0.005 * (confiance0 - 62)) *
                       (1 - 0.006 * (a.L(nom::dena) - 15)) * (1 + 0.5 * a.liquidite);
        cible = std::max(cible, 0.01);
        a.gI = Borne(std::exp(std::log(1 + gAttendu) + 0.3 * std::log(cible / (a.ipriv0 / a.pib0)) -
                              ReponseInvestissementTaux * a.variationTaux) -
                         1,
                     -0.35, 0.35);
        double gIp = Borne(a.ipub / a.ipub0 / prix - 1, -0.99, 100);
        // Public works bring private equipment with them in the same year.
        a.gI += Borne(0.4 * (a.ipub / prix - a.ipub0) / a.ipriv0, -0.1, 0.1);
        double gG = Borne(a.publique / a.pub0 / PrixPublic(a.publique, a.pub0, prix) - 1, -0.99, 100);
        double stocksN = a.pib0 * prix * Borne(Stocks + 0.15 * (a.gY - (a.gA + 0.45)) / 100, -0.02, 0.04);
        double contribStocks = (stocksN / prix - a.stocks0) / a.pib0;
        a.stocks = stocksN;

        // Foreign trade: markets and price competitiveness, now and last year. Foreign prices in
        // francs follow the rate the franc is at.
        a.inflImport = ((1 + a.tfmo / 100) * (a.tcc / a.tcc0) - 1) * 100;
        // A decreed rate beyond what the market trades at in a year does not pass into prices.
        double bas = std::max(CompetitiviteMin / comp0, 1 / SautCompetitivite),
               haut = std::min(CompetitiviteMax / comp0, SautCompetitivite);
        a.inflImport = Borne(a.inflImport, (bas * prix - 1) * 100, (haut * prix - 1) * 100);
        double dlcomp = std::log((1 + a.inflImport / 100) / prix);
        // What imports cost: the competitors' prices and the energy bill.
        a.inflImportations = ((1 + a.inflImport / 100) * (1 + a.energie / 100) - 1) * 100;
        double gMonde = (e.v(nom::DemandeMondiale) / std::max(e.v(nom::DemandeMondiale, 1), 1e-6) - 1) * 100;
        double effetPrix = (0.6 * dlcomp + 0.4 * a.dlcomp0) * 100;
        // Newcomers to world trade take about 1.5 point of market share a year; an economy already
        // very open finds fewer new markets.
        // The shares of trade in output settle where competitiveness puts them: a franc held dear
        // loses market shares for good, at home and abroad.
        double partExport = 0.228 * std::pow(comp0 / 100, 0.7),
               partImport = 0.232 * std::pow(comp0 / 100, -0.5);
        double gX = gMonde - 1.5 + 0.6 * effetPrix - 0.3 * std::max(0.0, a.ecart0) -
                    20 * (a.expo0 / a.pib0 - partExport);
        a.gX = Borne(gX, -30, 35) / 100;
        double contribInterne =
            a.chh0 * a.gC + a.pub0 * gG + a.ipriv0 * a.gI + a.ipub0 * gIp + contribStocks * a.pib0;
        // Imports serve each use by its import content, exports included.
        double base = ContenuMenages * a.chh0 + ContenuPublic * a.pub0 + ContenuInvPrive * a.ipriv0 +
                      ContenuInvPublic * a.ipub0 + ContenuStocks * std::max(a.stocks0, 0.0) +
                      ContenuExport * a.expo0;
        double gPondere = Ratio(ContenuMenages * a.chh0 * a.gC + ContenuPublic * a.pub0 * gG +
                                    ContenuInvPrive * a.ipriv0 * a.gI + ContenuInvPublic * a.ipub0 * gIp +
                                    ContenuStocks * contribStocks * a.pib0 + ContenuExport * a.expo0 * a.gX,
                                base) *
                          100;
        // A country that earns much abroad, or owns much abroad, spends more abroad: in the long
        // run exports pay for imports.
        double gM = 1.5 * gPondere - 0.4 * effetPrix + 0.4 * std::max(0.0, a.ecart0) +
                    0.8 * a.soldeExterieur0 + 1.5 * Borne(a.position, -1, 5) -
                    20 * (a.impo0 / a.pib0 - partImport);
        if (Choix(e, nom::ChoixChange) == 0)
            gM -= 0.5; // exchange controls
        a.gM = Borne(gM, -30, 40) / 100;

        // The external constraint: a deficit nobody will finance is closed by rationing imports,
        // and the demand that used them with them.
        double inflExport = 0.5 * a.infl + 0.5 * a.inflImport;
        double x1 = a.expo0 * (1 + a.gX) * (1 + inflExport / 100);
        double m1 = a.impo0 * (1 + a.gM) * (1 + a.inflImportations / 100);
        double manque = std::max(m1 - x1 - a.financement, 0.0);
        double compression = 0.5 * a.compression + 0.5 * std::min(manque, 0.5 * m1);
        a.compression = compression;
        double cv = compression / (1 + a.inflImportations / 100); // in last year's prices
        a.gM -= cv / a.impo0;
        double gCavant = a.gC, gIavant = a.gI;
        a.gC = std::max(a.gC - 1.2 * cv / a.chh0, -0.3);
        a.gI = std::max(a.gI - 0.8 * cv / a.ipriv0, -0.5);
        contribInterne += a.chh0 * (a.gC - gCavant) + a.ipriv0 * (a.gI - gIavant);

        double gDemande = (contribInterne + a.expo0 * a.gX - a.impo0 * a.gM) / a.pib0 * 100;
        double Ydemande = std::max(a.pibv0 * (1 + gDemande / 100), 0.5 * a.pibv0);
        // Beyond capacity, demand spills over into imports.
        double tension = Ydemande / a.pibPotentiel - 1;
        double Yoffre = tension > 0
                            ? a.pibPotentiel * (1 + MargeCapacite * std::tanh(tension / MargeCapacite))
                            : Ydemande;
        Yoffre = std::max(Yoffre, 0.88 * a.pibv0);
        a.excedent = std::max(Ydemande - Yoffre, 0.0);
        a.Yoffre = Yoffre;
        double gYnouveau = (Yoffre / a.pibv0 - 1) * 100;
        double ecart = (Yoffre / a.pibPotentiel - 1) * 100;

        // Prices: expectations, unit labour costs, import prices now and last year, tensions,
        // a surplus flowing in, deficits beyond what can be borrowed, margins squeezed or fat
        // (firms restore them), price controls.
        double Ytmp = a.pibv0 * (1 + gYnouveau / 100);
        double ulc = std::log(Ratio(a.msal * (1 + a.L(nom::cspa) / 100) / Ytmp,
                                    a.msal0 * (1 + a.A(nom::cspa) / 100) / a.pibv0, 1)) *
                     100;
        double inflNouvelle =
            a.pie + 0.40 * (ulc - a.pie) + 0.05 * (a.inflImportations - a.pie) +
            0.02 * (a.inflImport0 - a.pie) + 0.25 * ecart + 0.15 * (ecart - a.ecart0) +
            0.1 * a.soldeExterieur0 + 0.4 * std::max(0.0, -a.soldePublic0 - a.deficitPrete) +
            8 * (partSalaires0 - PartSalaires) + ecartParite + a.carburants + 0.3 * a.bruitPrix;
        if (Choix(e, nom::ChoixPrix) == 1) // a first-year lull, then repressed prices leak out
            inflNouvelle += Choix(e, nom::ChoixPrix, 2) == 1 ? 0.2 : -0.8;
        else if (Choix(e, nom::ChoixPrix, 2) == 1)
            inflNouvelle += 1.0; // prices freed catch up
        inflNouvelle = Borne(inflNouvelle, -6, 60);
        a.infl = 0.5 * a.infl + 0.5 * inflNouvelle;
        a.gY = 0.5 * a.gY + 0.5 * gYnouveau;
        a.inflExport = 0.5 * a.infl + 0.5 * a.inflImport;
    }
    a.Y = a.pibv0 * (1 + a.gY / 100);
    a.ecart = (a.Y / a.pibPotentiel - 1) * 100;
}

// The national accounts of the year: uses of output in value, the identities between them.
void Comptes(Annee& a) {
    Etat& e = a.e;
    double prix = 1 + a.infl / 100;
    a.chh = a.chh0 * (1 + a.gC) * prix;
    a.ipriv = a.ipriv0 * (1 + a.gI) * prix;
    a.expo = a.expo0 * (1 + a.gX) * (1 + a.inflExport / 100);
    a.impo = a.impo0 * (1 + a.gM) * (1 + a.inflImportations / 100);
    // Demand beyond capacity is served from abroad as far as the deficit can be paid for; the
    // rest is not served.
    double debordement = a.excedent * (a.pib0 / a.pibv0) * prix;
    double payable = std::max(a.financement - (a.impo - a.expo), 0.0);
    double servi = std::min(debordement, payable);
    a.impo += servi;
    a.chh = std::max(a.chh - (debordement - servi), 0.1 * a.chh);
    a.pib = a.chh + a.publique + a.ipriv + a.ipub + a.stocks + a.expo - a.impo;
    if (a.pib < 0.2 * a.pib0 * prix) { // extreme import prices: the books still balance
        a.impo -= 0.2 * a.pib0 * prix - a.pib;
        a.pib = 0.2 * a.pib0 * prix;
    }
    a.impo = std::max(a.impo, 0.0);
    // Volume: each use at last year's prices, chained, so the deflator moves with the prices of
    // the uses: consumer prices, but for public services that a pay freeze makes cheaper.
    double volume = (a.chh + a.ipriv + a.ipub + a.stocks) / prix +
                    a.publique / PrixPublic(a.publique, a.pub0, prix) + a.expo / (1 + a.inflExport / 100) -
                    a.impo / (1 + a.inflImportations / 100);
    a.Y = std::max(a.pibv0 * volume / a.pib0, 0.05 * a.pibv0);
    if (a.Y > a.Yoffre) { // what capacity could not produce was not consumed
        double retenu = std::min((a.Y - a.Yoffre) / a.pibv0 * a.pib0 * prix, 0.9 * a.chh);
        a.chh -= retenu;
        a.pib -= retenu;
        a.Y -= retenu / prix * a.pibv0 / a.pib0;
    }
    a.gY = (a.Y / a.pibv0 - 1) * 100;
    a.ecart = (a.Y / a.pibPotentiel - 1) * 100;
    // Output fell short of what the jobs were hired for: firms cannot pay more than they add,
    // and the jobs beyond it go.
    double coutPaye = a.msal * (1 + a.L(nom::cspa) / 100);
    if (coutPaye > PartSalairesMax * a.pib && coutPaye > 0) {
        double r = PartSalairesMax * a.pib / coutPaye;
        a.emploi *= r;
        a.msal *= r;
    }
    a.mpf = std::max(a.pib * (1 - TauxIndirect) - a.msal * (1 + a.L(nom::cspa) / 100), 0.02 * a.pib);
    double coutSalarial = a.msal * (1 + a.L(nom::cspa) / 100);
    double idp = a.idp0 * prix;

    e.v(nom::pib) = a.pib;
    e.v(nom::pibv) = a.Y;
    e.v(nom::cpib) = a.gY;
    e.v(nom::inf) = a.infl;
    e.v(nom::idp) = idp;
    e.v(nom::ConsoMenages) = a.chh;
    e.v(nom::cons) = a.chh + a.publique;
    e.v(nom::conv) = (a.chh + a.publique) / (idp / 100);
    e.v(nom::fbcf) = a.ipriv + a.ipub;
    e.v(nom::fbcv) = (a.ipriv + a.ipub) / (idp / 100);
    e.v(nom::tinv) = Ratio(a.ipriv + a.ipub, a.pib) * 100;
    e.v(nom::expo) = a.expo;
    e.v(nom::impo) = a.impo;
    e.v(nom::solx) = a.expo - a.impo;
    e.v(nom::tdex) = Ratio(a.expo - a.impo, a.pib) * 100;
    e.v(nom::Deflateur) = a.pib / a.Y * 100;
    e.v(nom::Competitivite) =
        Borne(a.P(nom::Competitivite) * (1 + a.inflImport / 100) / prix, CompetitiviteMin, CompetitiviteMax);

    // Labour market.
    e.v(nom::paoc) = a.emploi;
    e.v(nom::chom) = a.pac - a.emploi;
    e.v(nom::tcho) = Ratio(a.pac - a.emploi, a.pac) * 100;
    e.v(nom::dft) = a.emploi * a.h / 1000;
    e.v(nom::oft) = a.pac * a.h / 1000;
    e.v(nom::dpro) = (Ratio(a.Y / (a.emploi * a.h), a.pibv0 / (a.paoc0 * a.h0), 1) - 1) * 100;
    e.v(nom::Productivite) = a.productivite;
    e.v(nom::ChomageEquilibre) = a.ustar;
    e.v(nom::PibPotentiel) = a.pibPotentiel;
    e.v(nom::EcartProduction) = a.ecart;

    // Incomes.
    e.v(nom::SalaireMoyen) = a.salaire;
    e.v(nom::msal) = a.msal;
    e.v(nom::mpf) = a.mpf;
    e.v(nom::tapa) = Ratio(coutSalarial, coutSalarial + a.mpf) * 100;
    e.v(nom::pasm) = (a.salaire / a.salaire0 / prix - 1) * 100;
    e.v(nom::RevenuDisponible) = a.yd;
}

// Revenue, spending, the balance and the debt.
void FinancesPubliques(Annee& a) {
    Etat& e = a.e;
    double fisc = Choix(e, nom::ChoixFiscalite) == 0 ? 1.04 : 1.0; // tax inspectors find more
    // Taxes paid months after what they tax are worth less when prices run (Olivera and Tanzi):
    // what each collects is deflated over its lag, beyond the inflation the rates of 1989 were set
    // at (below it the calibrated rates already hold).
    auto recouvre = [&](double retard) {
        return std::pow(std::min(InflationRecouvrement / (1 + a.infl / 100), 1.0), retard);
    };
    double coso = (TauxEffectif(a.L(nom::cspa)) + TauxEffectif(a.L(nom::cssa))) / 100 * a.msal *
                  recouvre(RetardMensuel);
    double impotSalaires = TauxEffectif(a.L(nom::isal)) / 100 * a.msal *
                           (1 - TauxEffectif(a.L(nom::cssa)) / 100) * fisc * recouvre(RetardImpotRevenu);
    double impotProfits = PrelevementProfits(a.L(nom::ipro)) * a.mpf * fisc * recouvre(RetardImpotProfits);
    double recettes = coso + impotSalaires + impotProfits + TauxIndirect * a.pib * recouvre(RetardMensuel) +
                      AutresRecettes * a.pib + a.revenusActifs;
    double depenses =
        a.ipub + (a.publique - a.coutChoix * a.pib0) + a.prso + a.interets0 + a.coutChoix * a.pib;
    depenses = std::max(depenses, 0.0);
    e.v(nom::coso) = coso;
    e.v(nom::rpto) = recettes;
    e.v(nom::dpto) = depenses;
    e.v(nom::dfpu) = recettes - depenses;
    e.v(nom::prso) = a.prso;
    e.v(nom::socq) = coso - a.prso;
    e.v(nom::allocFamiliales) = a.familles;
    // A default writes off a third of the debt: the lenders, households first, lose it. Below
    // zero the debt is the state's net assets.
    double dette = a.P(nom::Dette) - (recettes - depenses);
    a.defaut = a.credit.defaut;
    if (a.defaut)
        dette *= 2.0 / 3;
    e.v(nom::Dette) = dette;
}

// Rates, the franc, reserves and the foreign position; the stock market.
void Exterieur(Annee& a) {
    Etat& e = a.e;
    e.v(nom::InflationAnticipee) = a.pie;
    e.v(nom::tirf) = a.tauxReel;
    e.v(nom::tcre) = a.tcre;
    e.v(nom::etc) = a.surevaluation;
    e.v(nom::tdev) = a.tdev;
    // The current account (trade and the income on the foreign position) is paid for by foreign
    // lenders as far as they trust the franc, then by the reserves, with the capital that came
    // or left; once the reserves are spent the rest was rationed.
    double courant = (a.expo - a.impo) + a.revenusExterieurs;
    double emprunt = Borne(-courant, 0, a.creditExterieur);
    e.v(nom::Reserves) = std::max(a.P(nom::Reserves) + courant + emprunt + a.flux, 0.0);
    double position = a.P(nom::PositionExterieure) + courant;
    // Beyond 150 % of GDP owed abroad the country stops paying: half the debt is written off.
    a.defautExterieur = position < -1.5 * a.pib;
    e.v(nom::PositionExterieure) = a.defautExterieur ? 0.5 * position : position;
    double privatisation = a.A(nom::dena) - a.L(nom::dena);
    double bourse = 0.8 * std::log(Ratio(a.mpf, std::max(a.P(nom::mpf), 1e-6), 1)) -
                    0.04 * (a.taux - a.A(nom::tint)) - 0.03 * a.prime + 0.01 * a.gY + 0.003 * privatisation +
                    0.1 * a.bruitBourse;
    e.v(nom::bour) = std::max(a.P(nom::bour) * std::exp(Borne(bourse, -0.6, 0.6)), 1.0);
}

// Business confidence and the nation's morale move slowly towards what the year says.
void ConfianceEtMoral(Annee& a) {
    Etat& e = a.e;
    double chocs = 0;
    if (Choix(e, nom::ChoixBanque) == 0)
        chocs -= 3;
    if (Choix(e, nom::ChoixFiscalite) == 0)
        chocs -= 3;
    if (Choix(e, nom::ChoixPrix) == 1)
        chocs -= 5;
    if (Choix(e, nom::ChoixTravail) == 0)
        chocs += 2;
    if (Choix(e, nom::ChoixChange) == 0)
        chocs -= 2;
    if (e.v(nom::Reserves) <= 0)
        chocs -= 15;
    if (a.crise)
        chocs -= 5;
    if (a.defaut || a.defautExterieur)
        chocs -= 20;
    if (a.credit.crise)
        chocs -= 10;
    double tauxMarcheReel = a.tauxMarche - a.pie;
    double cible = 62 + 3 * (a.gY - 2.5) - 0.6 * (a.L(nom::ipro) - 39) - 0.5 * (a.L(nom::cspa) - 43.4) -
                   0.3 * (a.L(nom::dena) - 15) - 2 * std::max(0.0, tauxMarcheReel - 6) -
                   0.3 * std::max(0.0, a.surevaluation - 10) - 0.1 * std::max(0.0, -a.surevaluation - 30) +
                   chocs;
    e.v(nom::Confiance) = Borne(0.6 * a.P(nom::Confiance) + 0.4 * Borne(cible, 0, 100), 0, 100);
    double cibleMoral = 58 + 2 * (a.gY - 2.5) - 1.5 * (e.v(nom::tcho) - 9.6) +
                        0.5 * Borne(e.v(nom::pasm), -20, 20) - 0.4 * (a.L(nom::isal) - 20) -
                        5 * (a.generosite - 0.495) - 0.3 * (HeuresLegales(a.L(nom::dht)) - 39);
    e.v(nom::psyk) = Borne(0.6 * a.P(nom::psyk) + 0.4 * Borne(cibleMoral, 0, 100), 0, 100);
}

} // namespace

// With the franc tied and capital free, a rate far from the world's does not hold on the
// market: capital floods in or out until it comes back within 1-3 points of it, as French rates
// stayed within 0-3 points of Germany's under the EMS (more behind exchange controls).
double TauxDuMarche(double taux, double mondial, bool controle, double inflationEnTrop) {
    double marge = controle ? 6 : 2.5;
    double tenu = marge * std::tanh((taux - mondial) / marge);
    // A central bank that keeps its rate down while prices run ahead of the world's loses its
    // hold on the market: lenders ask for the inflation they expect (Fisher).
    if (tenu < 0)
        tenu /= 1 + std::max(0.0, inflationEnTrop - InflationToleree) / InflationPerteDeTenue;
    return mondial + tenu;
}

Credit CreditDeLEtat(const Etat& e, int periode) {
    double pib = std::max(e.v(nom::pib, periode), 1.0);
    Credit c{};
    c.dette = Borne(100 * e.v(nom::Dette, periode) / pib, 0, 1000);
    c.deficit = Borne(-100 * e.v(nom::dfpu, periode) / pib, -100, 100);
    // 4 basis points per point of debt above 60 % of GDP, 20 per point of deficit above 3 %
    // (published panel estimates: 3-5 and 10-25), and deficits weigh more on a large debt
    // (Haugh, Ollivaud and Turner 2009: the interaction of the two is what markets price): half a
    // basis point per point of debt and point of deficit beyond both thresholds.
    const double dette = std::max(0.0, c.dette - 60), deficit = std::max(0.0, c.deficit - 3);
    double spread = 0.04 * dette + 0.2 * deficit + 0.005 * dette * deficit;
    // Markets stop rolling over a debt that runs away: the spread jumps, then the state defaults.
    c.crise = spread >= 2.5 || c.dette > 110;
    c.defaut = c.dette > 140;
    if (c.crise)
        spread += 2 + 0.05 * std::max(0.0, c.dette - 100);
    c.spread = Borne(spread, 0, 12);
    return c;
}

double MoisDeReserves(const Etat& e, int p) {
    return Ratio(e.v(nom::Reserves, p), std::max(e.v(nom::impo, p), 1.0) / 12);
}

bool DevaluationForcee(const Etat& e) {
    return MoisDeReserves(e, 1) < 0.25 && MoisDeReserves(e, 2) < 0.25;
}

std::string NomPremierAuPouvoir(const Etat& e) {
    return e.textes[EquipeAuPouvoir(e) == 0 ? nom::NomPremier1 : nom::NomPremier2][0];
}

void CalculerEconomie(Etat& e) {
    Annee a{e};
    a.bruitProductivite = e.alea.Normale();
    a.bruitSalaires = e.alea.Normale();
    a.bruitPrix = e.alea.Normale();
    a.bruitChange = e.alea.Normale();
    a.bruitBourse = e.alea.Normale();
    Depart(a);
    Offre(a);
    MonnaieEtChange(a);
    Salaires(a);
    DemandeEtPrix(a);
    Comptes(a);
    FinancesPubliques(a);
    Exterieur(a);
    ConfianceEtMoral(a);
}

} // namespace qv
