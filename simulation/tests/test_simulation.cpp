// SPDX-License-Identifier: GPL-3.0-or-later
// Behaviour of the model over years: bounds, robustness, determinism, reactions, elections, record.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "bornes.hpp"
#include "catalogue.hpp"
#include "depart.hpp"
#include "dossier_de_jeu.hpp"
#include "fichiers.hpp"
#include "france.hpp"
#include "interne.hpp"
#include "modele.hpp"
#include "presse.hpp"
#include "promesses.hpp"

namespace fs = std::filesystem;
using namespace qv;

namespace {

void Annee(Etat& e) {
    AvancerAnnee(e);
}

bool ReactionValide(int r) {
    return catalogue::NumeroReactionValide(r);
}

bool MemesEtats(const Etat& a, const Etat& b) {
    return a.nombres == b.nombres && a.textes == b.textes && a.reactions == b.reactions &&
           a.alea.s == b.alea.s;
}

// The record file lives in the game folder.
using Modele = DossierDeJeu;

// Quantities that no policy may make negative.
// Not the debt [63]: below zero it is the state's net assets.
constexpr int Positives[] = {1,  2,  3,  4,  5,  11, 16, 19,  20,  21,  22,  24,  31,  32,  34, 35,
                             36, 38, 39, 40, 43, 53, 62, 112, 114, 115, 116, 118, 123, 124, 125};

} // namespace

TEST_F(Modele, TwentyUntouchedYearsStayWithinFrenchBounds) {
    for (uint64_t graine : {1, 2, 3, 4, 5, 6, 7, 8}) {
        Etat e = Depart(graine);
        for (int an = 1; an <= 20; ++an) {
            Annee(e);
            SCOPED_TRACE(testing::Message() << "graine " << graine << ", année " << e.v(65));
            EXPECT_GE(e.v(6), -2); // France: -2.9 in 2009
            EXPECT_LE(e.v(6), 4.5);
            EXPECT_GE(e.v(25), -1.5);
            EXPECT_LE(e.v(25), 6);
            EXPECT_GE(e.v(52), 6);
            EXPECT_LE(e.v(52), 15);
            for (int k = 0; k < NbVariables; ++k)
                ASSERT_TRUE(std::isfinite(e.v(k))) << "variable " << k;
        }
        EXPECT_EQ(e.v(65), 2009);
    }
}

TEST_F(Modele, FirstYearLooksLikeFrance1990) {
    Etat e = Depart(42);
    Annee(e);
    EXPECT_NEAR(e.v(6), 3.4, 1.2);  // growth (France: 4.4)
    EXPECT_NEAR(e.v(25), 3.5, 0.8); // inflation
    EXPECT_NEAR(e.v(52), 9.6, 0.6); // unemployment
    EXPECT_NEAR(e.v(55), -0.4, 1);  // external balance / GDP
    EXPECT_NEAR(e.v(96), 53, 8);    // popularity
    for (int k = 82; k <= 85; ++k)
        EXPECT_NEAR(e.v(k), 50, 40) << "mark " << k;
}

TEST_F(Modele, UntouchedYearsFollowFrance1989To1995) {
    // How far the mean of eight untouched games may stray from France's record (growth,
    // consumer prices, unemployment, trade balance / GDP): the frozen budget is an austerity.
    constexpr auto& France = catalogue::France;
    constexpr double Ecarts[] = {2.6, 1.8, 2.2, 1.6};
    constexpr const char* Noms[] = {"croissance", "inflation", "chômage", "solde extérieur"};
    constexpr int Graines = catalogue::GrainesFrance;
    std::array<std::array<double, 4>, std::size(France)> moyenne{};
    for (uint64_t graine = 1; graine <= Graines; ++graine) {
        Etat e = Depart(graine);
        for (auto& m : moyenne) {
            Annee(e);
            const int k[] = {nom::cpib, nom::inf, nom::tcho, nom::tdex};
            for (int i = 0; i < 4; ++i)
                m[i] += e.v(k[i], 1) / Graines;
        }
    }
    for (size_t a = 0; a < std::size(France); ++a) {
        const double h[] = {France[a].croissance, France[a].inflation, France[a].chomage,
                            France[a].exterieur};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(moyenne[a][i], h[i], Ecarts[i]) << France[a].annee << ", " << Noms[i];
    }
    // Over 1990-1995 the path stays within about a point of France's (root mean square).
    for (int i = 0; i < 3; ++i) {
        double carres = 0;
        for (size_t a = 1; a < std::size(France); ++a) {
            const double h[] = {France[a].croissance, France[a].inflation, France[a].chomage};
            carres += (moyenne[a][i] - h[i]) * (moyenne[a][i] - h[i]) / (std::size(France) - 1);
        }
        EXPECT_LT(std::sqrt(carres), catalogue::EcartQuadratiqueMax) << Noms[i];
        std::printf("écart quadratique 1990-1995, %s : %.2f\n", Noms[i], std::sqrt(carres));
    }
}

TEST_F(Modele, LeversAtTheirBoundsNeverBreakTheModel) {
    for (uint64_t graine = 0; graine < 100; ++graine) {
        Etat e = Depart(graine);
        Alea tirage;
        tirage.Graine(graine * 7919 + 1);
        // Half the games hold one combination for thirty years, the others draw a new one every year.
        bool changeant = graine % 2 == 1;
        std::array<bool, catalogue::Leviers.size()> haut{};
        for (auto& h : haut)
            h = tirage.Uniforme() < 0.5;
        for (int an = 1; an <= 30; ++an) {
            if (changeant)
                for (auto& h : haut)
                    h = tirage.Uniforme() < 0.5;
            for (size_t i = 0; i < haut.size(); ++i) {
                const catalogue::Plage& p = catalogue::Plages()[i];
                e.v(p.variable) = haut[i] ? p.max : p.min;
            }
            Annee(e);
            SCOPED_TRACE(testing::Message() << "graine " << graine << ", année " << e.v(65));
            for (int k = 0; k < NbVariables; ++k)
                for (int p = 0; p < NbPeriodes; ++p)
                    ASSERT_TRUE(std::isfinite(e.v(k, p))) << "variable " << k << " période " << p;
            for (int k : Positives)
                ASSERT_GE(e.v(k), 0) << "variable " << k;
            for (int k = 69; k <= 96; ++k) {
                if (k != 81 && k != 94 && k != 95) {
                    ASSERT_TRUE(e.v(k) >= 0 && e.v(k) <= 100) << "variable " << k << " = " << e.v(k);
                }
            }
            ASSERT_LE(e.reactions.size(), 12u);
            for (int16_t r : e.reactions)
                ASSERT_TRUE(ReactionValide(r)) << r;
            for (int k = 0; k < NbVariables; ++k)
                ASSERT_LE(NombreEnTexte(e.v(k)).size(), 49u) << "variable " << k;
            for (int equipe : {-1, 0, 1})
                ASSERT_GE(EvaluerProposition(e, equipe), 0);
        }
    }
}

TEST_F(Modele, SameSeedAndLeversGiveTheSameYears) {
    Etat a = Depart(77), b = Depart(77), c = Depart(78);
    for (int an = 0; an < 15; ++an) {
        for (Etat* e : {&a, &b, &c})
            e->v(57) = 7 + an % 3;
        Annee(a);
        Annee(b);
        Annee(c);
    }
    EXPECT_TRUE(MemesEtats(a, b));
    EXPECT_FALSE(MemesEtats(a, c));
}

TEST_F(Modele, SavingLoadingAndContinuingChangesNothing) {
    for (int sauvegarde : {0, 1, 6}) {
        Etat suivi = Depart(5);
        for (int an = 0; an < sauvegarde; ++an)
            Annee(suivi);
        auto relu = LireEtat(EcrireEtat(suivi));
        ASSERT_TRUE(relu);
        Etat repris = std::move(relu->etat);
        for (int an = 0; an < 8; ++an) {
            suivi.v(45) = repris.v(45) = 5200 + 100 * an;
            Annee(suivi);
            Annee(repris);
        }
        EXPECT_TRUE(MemesEtats(suivi, repris)) << "sauvée après " << sauvegarde << " ans";
    }
}

TEST_F(Modele, ThresholdsRaiseTheirReactions) {
    struct Cas {
        const char* nom;
        std::vector<std::pair<int, double>> leviers;
        int sujet;
        bool leve = true;
    };
    const Cas cas[] = {
        {"impôt sur les entreprises > 55 %", {{26, 56}}, 3},
        {"impôt sur les entreprises > 42 %", {{26, 43}}, 4},
        {"impôt sur les entreprises < 30 %", {{26, 29}}, 5},
        {"taux réel > 6 %", {{57, 14}}, 12},
        {"taux réel négatif", {{57, 1}}, 13},
        {"nationalisation > 60 %", {{9, 61}}, 14},
        {"semaine > 45 h", {{12, 46}}, 22},
        {"semaine > 41 h", {{12, 42}}, 23},
        {"semaine < 34 h", {{12, 33}}, 24},
        {"plus de 8 semaines de congés", {{33, 9}}, 33},
        {"moins de 5 semaines de congés", {{33, 4}}, 34},
        {"retraite avant 57 ans", {{42, 56}}, 38},
        {"retraite après 65 ans", {{42, 66}}, 39},
        {"service de plus d'un an", {{17, 14}}, 43},
        {"femmes privées de vote", {{132, 0}}, 47},
        {"hommes privés de vote", {{133, 0}}, 49},
        {"vote des étrangers", {{134, 1}}, 50},
        {"forte dévaluation", {{51, 7.5}}, 55},
        {"dévaluation", {{51, 6.7}}, 9},
        // Just short of each threshold: nothing said yet. Sliders add their fixed fraction.
        {"impôt sur les entreprises à 55 %", {{26, 55}}, 3, false},
        {"impôt sur les entreprises à 42 %", {{26, 42}}, 4, false},
        {"impôt sur les entreprises à 30 %", {{26, 30}}, 5, false},
        {"taux réel positif", {{57, 9}}, 13, false},
        {"taux réel sous 6 %", {{57, 9}}, 12, false},
        {"nationalisation à 60 %", {{9, 60}}, 14, false},
        {"semaine de 45 h", {{12, 45.8}}, 22, false},
        {"semaine de 41 h", {{12, 41.8}}, 23, false},
        {"semaine de 34 h", {{12, 34.8}}, 24, false},
        {"8 semaines de congés", {{33, 8.4}}, 33, false},
        {"5 semaines de congés", {{33, 5.4}}, 34, false},
        {"retraite à 57 ans", {{42, 57}}, 38, false},
        {"retraite à 65 ans", {{42, 65}}, 39, false},
        {"service d'un an", {{17, 12}}, 43, false},
        {"tous votent", {}, 47, false},
        {"tous votent", {}, 49, false},
        {"étrangers sans vote", {}, 50, false},
    };
    for (const Cas& c : cas) {
        Etat e = Depart(3);
        for (auto [k, x] : c.leviers)
            e.v(k) = x;
        Annee(e);
        bool trouve = false;
        for (int16_t r : e.reactions)
            trouve |= r % 100 == c.sujet;
        EXPECT_EQ(trouve, c.leve) << c.nom;
        EXPECT_EQ(e.v(66) != 0, !e.reactions.empty()) << c.nom;
    }
}

TEST_F(Modele, ResultsOfTheYearRaiseTheirReactions) {
    struct Cas {
        const char* nom;
        std::vector<std::pair<int, double>> resultats;
        int sujet;
        bool leve;
    };
    const Cas cas[] = {
        {"croissance forte", {{6, 4.5}}, 58, true},
        {"croissance ordinaire", {{6, 3.5}}, 58, false},
        {"croissance nulle", {{6, 0.3}}, 59, true},
        {"recul : pas « nulle »", {{6, -0.5}}, 59, false},
        {"recul", {{6, -0.5}}, 60, true},
        {"croissance faible mais positive", {{6, 0.3}}, 60, false},
        {"inflation forte", {{25, 9}}, 61, true},
        {"inflation ordinaire", {{25, 3}}, 61, false},
        {"inflation vaincue", {{25, 1}}, 62, true},
        {"performance excellente", {{nom::Performance, 85}}, 63, true},
        {"performance très bonne", {{nom::Performance, 70}}, 64, true},
        {"performance moyenne", {{nom::Performance, 50}}, 64, false},
        {"performance moyenne", {{nom::Performance, 50}}, 65, false},
        {"performance médiocre", {{nom::Performance, 35}}, 65, true},
        {"performance très médiocre", {{nom::Performance, 20}}, 66, true},
        {"performance désastreuse", {{nom::Performance, 10}}, 67, true},
        {"promesses tenues", {{87, 70}, {88, 70}, {89, 70}, {90, 70}}, 68, true},
        {"promesses à moitié tenues", {{87, 50}, {88, 50}, {89, 50}, {90, 50}}, 68, false},
        {"promesses à moitié tenues", {{87, 50}, {88, 50}, {89, 50}, {90, 50}}, 69, false},
        {"promesses trahies", {{87, 30}, {88, 30}, {89, 30}, {90, 30}}, 69, true},
    };
    for (const Cas& c : cas) {
        Etat e = Depart(3);
        Annee(e);
        // Between the thresholds of every result, then the case's own results.
        for (auto [k, x] : std::initializer_list<std::pair<int, double>>{
                 {6, 2.5}, {25, 3}, {nom::Performance, 50}, {87, 50}, {88, 50}, {89, 50}, {90, 50}})
            e.v(k) = x;
        for (auto [k, x] : c.resultats)
            e.v(k) = x;
        ChoisirReactions(e);
        bool trouve = false;
        for (int16_t r : e.reactions)
            trouve |= r % 100 == c.sujet;
        EXPECT_EQ(trouve, c.leve) << c.nom;
    }
}

TEST_F(Modele, OrdinaryYearsRaiseAFewReactionsAndSayHowLoudTheyWere) {
    Etat e = Depart(11);
    size_t total = 0;
    for (int an = 0; an < 10; ++an) {
        Annee(e);
        total += e.reactions.size();
        ASSERT_FALSE(e.reactions.empty());
        std::set<int> sujets;
        for (int16_t r : e.reactions)
            EXPECT_TRUE(sujets.insert(r % 100).second) << "sujet répété " << r;
    }
    EXPECT_GE(total, 10u);
    EXPECT_LE(total, 120u);
    // An outcry: many thresholds crossed at once.
    Etat tollé = Depart(11);
    for (auto [k, x] :
         {std::pair{26, 80.0}, {27, 60}, {7, 70}, {12, 50}, {33, 2}, {42, 70}, {17, 24}, {9, 90}})
        tollé.v(k) = x;
    Annee(tollé);
    ASSERT_FALSE(tollé.reactions.empty());
    EXPECT_EQ(tollé.reactions.back() % 100, 73);
}

TEST_F(Modele, CredibilityAndAppealOfObjectives) {
    Etat e = Depart(1);
    Annee(e);
    EXPECT_EQ(EvaluerProposition(e, -1), 0) << "objectifs par défaut crédibles";
    int raisonnable = EvaluerProposition(e, 0);
    EXPECT_GE(raisonnable, 30);
    EXPECT_LE(raisonnable, 70);
    // Team 1 governs in the starting state.
    e.v(135) = 10, e.v(136) = 1, e.v(137) = 1, e.v(138) = 10;
    EXPECT_GT(EvaluerProposition(e, -1), 60) << "promesses catastrophiques";
    EXPECT_LT(EvaluerProposition(e, 0), raisonnable) << "l'outrance ne séduit pas";
    // Slightly more ambitious, still credible: more appealing than the opponent's default.
    e.v(135) = 3.5, e.v(136) = 9, e.v(137) = 2.5, e.v(138) = 0.5;
    EXPECT_LE(EvaluerProposition(e, -1), 5);
    e.v(140) = 2, e.v(141) = 10, e.v(142) = 4, e.v(143) = -1;
    EXPECT_GT(EvaluerProposition(e, 0), EvaluerProposition(e, 1));
    // Team 2 governing: the governing team's figures are now 140..144.
    e.v(109) = 0;
    EXPECT_LT(EvaluerProposition(e, 0), EvaluerProposition(e, 1));
}

TEST_F(Modele, CandidateChoiceDependsOnChanceAndObjectives) {
    int premiere = 0, tirages = 200;
    for (int i = 0; i < tirages; ++i) {
        Etat e = Depart(static_cast<uint64_t>(i));
        int16_t r = ChoisirCandidat(e);
        ASSERT_TRUE(r == -1 || r == 0);
        premiere += r == -1;
    }
    EXPECT_GT(premiere, tirages / 5);
    EXPECT_LT(premiere, tirages * 4 / 5);
    int ambitieux = 0;
    for (int i = 0; i < tirages; ++i) {
        Etat e = Depart(static_cast<uint64_t>(i));
        e.v(140) = 1, e.v(141) = 11, e.v(142) = 5, e.v(143) = -2;
        ambitieux += ChoisirCandidat(e) == -1;
    }
    EXPECT_GT(ambitieux, premiere);
}

TEST_F(Modele, LostElectionResetsPopularityForTheNewcomers) {
    Etat e = Depart(9);
    for (int k = 69; k <= 80; ++k)
        e.v(k) = 20;
    e.v(120) = 4;
    ReinitialiserPopularite(e);
    for (int k = 69; k <= 80; ++k)
        EXPECT_GT(e.v(k), 50) << k;
    EXPECT_EQ(e.v(120), 0);
    EXPECT_GT(e.v(96), 50);
}

TEST_F(Modele, PresidentialStandingsFollowPopularityAndCohabitation) {
    Etat e = Depart(4);
    Annee(e);
    // Same team at both heads: the incumbent's share stays near popularity.
    double part = e.v(96) + (e.v(193) - e.v(194)) / 3;
    EXPECT_NEAR(part, 0.85 * e.v(96) + 7.5 + 1.5, 10);
    e = Depart(4);
    e.v(110) = 0; // cohabitation: team 2 holds the presidency
    for (int k = 69; k <= 80; ++k)
        e.v(k) = 70;
    Annee(e);
    part = e.v(96) + (e.v(194) - e.v(193)) / 3;
    EXPECT_LT(part, 50) << "un gouvernement populaire dessert le président de l'autre camp";
}

TEST_F(Modele, RecordIsKeptBetweenGamesAndDamageIsIgnored) {
    Etat e = Depart(2);
    double ancien = e.v(169);
    e.v(169) = e.v(169, 1) = 10; // an easy record to beat
    e.textes[127][0] = "Vasquel";
    Annee(e);
    ASSERT_TRUE(fs::exists(NomFichierRecord));
    EXPECT_EQ(e.v(170), 1989); // the year just governed
    EXPECT_EQ(e.textes[171][0], "Vasquel");
    EXPECT_GT(e.v(169), 10);
    // A new game takes the record from the file.
    Etat nouveau = Depart(3);
    EXPECT_EQ(nouveau.v(169), e.v(169));
    EXPECT_EQ(nouveau.textes[171][0], "Vasquel");
    EXPECT_EQ(nouveau.v(172), std::round(e.v(6) * 100) / 100);

    std::string bon;
    {
        std::ifstream f(NomFichierRecord, std::ios::binary);
        bon.assign(std::istreambuf_iterator<char>(f), {});
    }
    std::string octetChange = bon;
    octetChange[bon.find("1989")] = '2';
    const std::pair<const char*, std::string> abimes[] = {
        {"vide", ""},
        {"tronqué", bon.substr(0, bon.size() / 2)},
        {"octet changé", octetChange},
        {"étranger", "QUORVALE ETAT 1\n0 - 1\n"},
        {"binaire", std::string("\0\xff\x01garbage", 10)},
    };
    for (const auto& [nom, contenu] : abimes) {
        {
            std::ofstream f(NomFichierRecord, std::ios::binary | std::ios::trunc);
            f << contenu;
        }
        Etat neuf = Depart(3);
        EXPECT_EQ(neuf.v(169), ancien) << nom;
        EXPECT_EQ(neuf.textes[171][0], "Hervé Lambredin") << nom;
        Annee(neuf); // and the year goes on
    }
}

namespace {

// The indexed baselines: every lever in francs follows last year's nominal GDP, so the state keeps
// its size over a century, or last year's prices, so it keeps its real budget as the standard
// responses of the literature assume; the other levers stay as they are.
constexpr int LeviersEnFrancs[] = {nom::dpin, nom::dpso, nom::smic, nom::prestMenage};
void Indexer(Etat& e, bool surPrix = false) {
    double m = surPrix ? 1 + Borne(e.v(nom::inf, 1), -10, 100) / 100
                       : Borne(Ratio(e.v(nom::pib, 1), e.v(nom::pib, 2), 1), 0.5, 2);
    for (int k : LeviersEnFrancs)
        e.v(k) = e.v(k, 1) * m;
}

// A sane government over a century: the state keeps its size, and spends 2 % less a year per
// point of deficit beyond 3 % of GDP, 2 % more per point of surplus beyond 1 %.
void Gerer(Etat& e) {
    Indexer(e);
    double solde = Ratio(e.v(nom::dfpu, 1), e.v(nom::pib, 1)) * 100;
    double regle = 1 + 0.02 * Borne(std::min(solde + 3, 0.0) + std::max(solde - 1, 0.0), -10, 5);
    for (int k : {nom::dpin, nom::dpso, nom::prestMenage})
        e.v(k) *= regle;
}

// Nominal growth ends by taking the budget to the pages' ceilings in francs: from then on the
// state can no longer vote its spending, and what follows says nothing of the model.
bool BudgetVotable(const Etat& e) {
    for (int k : LeviersEnFrancs)
        if (e.v(k, 1) >= catalogue::PlageDe(k)->max)
            return false;
    return true;
}

// What no statistician would call impossible (the extremes countries have recorded), for a year
// just computed (period 1).
std::string Invivable(const Etat& e, double deflateurSurPrix0) {
    auto P = [&](int k) { return e.v(k, 1); };
    double pib = P(nom::pib);
    std::ostringstream s;
    if (!(pib > 0))
        return "PIB nul";
    // The shares of income a national accountant accepts.
    double salaires = P(nom::msal) * (1 + P(nom::cspa) / 100) / pib * 100, profits = P(nom::mpf) / pib * 100;
    if (salaires < 34 || salaires > 80) // contributions abolished: 37 %, at 99 %: 34.9 % by 2040
        s << " coût salarial " << salaires << " % du PIB";
    if (profits < 0 || profits > 60)
        s << " profits " << profits << " % du PIB";
    double stocks = (pib - P(nom::cons) - P(nom::fbcf) - P(nom::expo) + P(nom::impo)) / pib * 100;
    if (stocks < -5 || stocks > 6)
        s << " stocks " << stocks << " % du PIB (PIB ≠ C + I + G + X − M)";
    double ecartPrix = P(nom::Deflateur) / P(nom::idp) / deflateurSurPrix0;
    if (ecartPrix < 0.5 || ecartPrix > 2)
        s << " déflateur / prix " << ecartPrix;
    if (P(nom::tcho) < 1 || P(nom::tcho) > 40) // a franc revalued twelvefold
        s << " chômage " << P(nom::tcho);
    if (P(nom::inf) < -6 || P(nom::inf) > 35)
        s << " inflation " << P(nom::inf);
    if (std::fabs(P(nom::cpib)) > 25)
        s << " croissance " << P(nom::cpib);
    if (std::fabs(P(nom::tdex)) > 15)
        s << " solde extérieur " << P(nom::tdex) << " % du PIB";
    double solde = P(nom::dfpu) / pib * 100;
    if (solde < -25 || solde > 22) // abolishing employer contributions at once: -22 %
        s << " solde public " << solde << " % du PIB";
    if (P(nom::Dette) > 2 * pib)
        s << " dette " << P(nom::Dette) / pib;
    // The largest sovereign funds hold 3 to 4 GDP; every firm nationalised lends 3.3 GDP abroad.
    if (P(nom::PositionExterieure) < -2 * pib || P(nom::PositionExterieure) > 3.5 * pib)
        s << " position extérieure " << P(nom::PositionExterieure) / pib;
    return s.str();
}

} // namespace

TEST_F(Modele, EveryLeverAtEitherBoundKeepsACenturyLivable) {
    for (const catalogue::Plage& p : catalogue::Plages()) {
        for (double borne : {p.min, p.max}) {
            Etat e = Depart(13);
            double rapport0 = e.v(nom::Deflateur, 1) / e.v(nom::idp, 1);
            int mauvaises = 0;
            std::string premiere;
            for (int an = 0; an < 100; ++an) {
                Gerer(e);
                e.v(p.variable) = borne;
                Annee(e);
                if (!BudgetVotable(e))
                    break;
                std::string defaut = Invivable(e, rapport0);
                if (!defaut.empty() && mauvaises++ == 0)
                    premiere = std::to_string(static_cast<int>(e.v(65, 1))) + defaut;
            }
            EXPECT_EQ(mauvaises, 0) << "levier " << p.variable << " = " << borne << " : " << mauvaises
                                    << " années invivables, d'abord " << premiere;
        }
    }
}

namespace {

// Gap of variable k (period 1) after `annees` years of `choc` on top of the indexed baseline,
// against the baseline itself, in % (or points when `points`).
// A measure's shock as a share of GDP is a share of the baseline's GDP in the year it is spent.
using Mesure = std::function<void(Etat&, int an, double pibDeLAnnee)>;

double Reponse(uint64_t graine, const Mesure& choc, int k, int annees, bool points) {
    Etat base = Depart(graine), mesure = Depart(graine);
    std::vector<double> pib;
    for (int an = 0; an < annees; ++an) {
        Indexer(base, true);
        Annee(base);
        pib.push_back(base.v(nom::pib, 1));
    }
    for (int an = 0; an < annees; ++an) {
        Indexer(mesure, true);
        choc(mesure, an, pib[static_cast<size_t>(an)]);
        Annee(mesure);
    }
    return points ? mesure.v(k, 1) - base.v(k, 1) : (mesure.v(k, 1) / base.v(k, 1) - 1) * 100;
}

} // namespace

// The anchors of French macro models (Mésange, the Banque de France's, OFCE's and MIMOSA).
TEST_F(Modele, StandardResponsesWithinThePublishedRanges) {
    struct Cas {
        const char* choc;
        Mesure appliquer;
        int variable, annees;
        double min, max;
        bool points = false; // a rate: the gap in points, not in %
    };
    // Each measure is taken the first year and kept: the lever stays, the budget is indexed from there.
    auto taux = [](Etat& e, int an, double) {
        if (an == 0)
            e.v(nom::tint) += 1;
    };
    auto devaluation = [](Etat& e, int an, double) {
        if (an == 0)
            e.v(nom::tcc) *= 1.1;
    };
    auto investissement = [](Etat& e, int an, double pib) {
        if (an == 0)
            e.v(nom::dpin) += 0.01 * pib;
    };
    auto transferts = [](Etat& e, int an, double pib) {
        if (an == 0)
            e.v(nom::prestMenage) += 0.01 * pib * 1000 / 12 / e.v(nom::Menages, 1);
    };
    auto consommation = [](Etat& e, int an, double pib) {
        if (an == 0)
            e.v(nom::dpso) += 0.01 * pib;
    };
    const Cas cas[] = {
        {"taux +1 point", taux, nom::pibv, 2, -0.5, -0.2},
        {"taux +1 point", taux, nom::idp, 2, -1, -0.01},
        {"dévaluation de 10 %", devaluation, nom::pibv, 1, 0.05, 1.5},
        {"dévaluation de 10 %", devaluation, nom::pibv, 2, 0.05, 1.5},
        {"dévaluation de 10 %", devaluation, nom::idp, 2, 1, 2},
        {"dévaluation de 10 %", devaluation, nom::idp, 5, 3, 4.3},
        {"investissement public +1 % du PIB", investissement, nom::pibv, 1, 0.8, 1.2},
        {"transferts +1 % du PIB", transferts, nom::pibv, 1, 0.2, 0.8},
        {"consommation publique +1 % du PIB", consommation, nom::pibv, 1, 1.0, 1.2},
        {"consommation publique +1 % du PIB", consommation, nom::tcho, 1, -0.36, -0.2, true},
    };
    for (uint64_t graine : {1, 2, 3, 4, 5})
        for (const Cas& c : cas) {
            double r = Reponse(graine, c.appliquer, c.variable, c.annees, c.points);
            EXPECT_TRUE(r >= c.min && r <= c.max) << c.choc << ", variable " << c.variable << " après "
                                                  << c.annees << " ans (graine " << graine << ") : " << r;
        }
    // Public investment does more than the same amount of transfers.
    EXPECT_GT(Reponse(1, investissement, nom::pibv, 1, false), Reponse(1, transferts, nom::pibv, 1, false));
}

// A budget that follows nominal GDP, as France's roughly did: public consumption and investment
// grow with last year's nominal GDP, the allowances per household with it per household, and the
// SMIC, which pensions and unemployment benefits are counted in, with it per member of the labour
// force (the wage norm). The first year is the budget voted for 1989: indexing its vote again on
// 1988's growth spent 1.6 % of GDP more at once. France (INSEE, Maastricht debt): 35 % of GDP in
// 1990, 55.5 % in 1995, 57 to 59 % in 2002, deficits of 1.8 to 6 % of GDP.
TEST_F(Modele, ABudgetThatFollowsNominalGdpKeepsFrancesDebtPath) {
    for (uint64_t graine : {1, 2, 3}) {
        Etat e = Depart(graine);
        for (int an = 0; an < 14; ++an) {
            if (an > 0) {
                double m = Borne(Ratio(e.v(nom::pib, 1), e.v(nom::pib, 2), 1), 0.5, 2);
                for (int k : {nom::dpin, nom::dpso})
                    e.v(k) = e.v(k, 1) * m;
                e.v(nom::prestMenage) =
                    e.v(nom::prestMenage, 1) * m * Ratio(e.v(nom::Menages, 2), e.v(nom::Menages, 1), 1);
                e.v(nom::smic) = e.v(nom::smic, 1) * m * Ratio(e.v(nom::pac, 2), e.v(nom::pac, 1), 1);
            }
            Annee(e);
            double solde = Ratio(e.v(nom::dfpu, 1), e.v(nom::pib, 1)) * 100;
            EXPECT_TRUE(solde >= -7 && solde <= 2)
                << "graine " << graine << ", " << e.v(65, 1) << " : " << solde;
        }
        double dette = Ratio(e.v(nom::Dette, 1), e.v(nom::pib, 1)) * 100;
        EXPECT_EQ(e.v(65, 1), 2002);
        EXPECT_TRUE(dette >= 45 && dette <= 70) << "graine " << graine << " : dette de 2002 " << dette;
    }
}

TEST_F(Modele, DevaluationsReachPricesAndBuyNoLastingGrowth) {
    // A devaluation of 10 %, once: prices catch up with it over twenty years, output goes back.
    auto unefois = [](Etat& e, int an, double) {
        if (an == 0)
            e.v(nom::tcc) *= 1.1;
    };
    auto chaqueAnnee = [](Etat& e, int) { e.v(nom::tcc) *= 1.08; };
    for (uint64_t graine : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "graine " << graine);
        EXPECT_NEAR(Reponse(graine, unefois, nom::idp, 20, false), 9, 2.5);
        EXPECT_NEAR(Reponse(graine, unefois, nom::pibv, 20, false), 0, 1.5);
        // 8 % a year for thirty years: inflation rises by about as much.
        Etat base = Depart(graine), faible = Depart(graine);
        double inflation = 0;
        for (int an = 0; an < 30; ++an) {
            Indexer(base, true);
            Indexer(faible, true);
            chaqueAnnee(faible, an);
            Annee(base);
            Annee(faible);
            if (an >= 15)
                inflation += (faible.v(nom::inf, 1) - base.v(nom::inf, 1)) / 15;
        }
        EXPECT_GT(inflation, 7);
        // And no lasting gain, the policy rate left where it was: lenders ask for the inflation.
        EXPECT_NEAR(faible.v(nom::pibv, 1) / base.v(nom::pibv, 1), 1, 0.025);
    }
}

// A franc cheapened 8 % a year for twelve years: taxes collected late lose what prices gain, and
// the Treasury's lenders ask for the fall once it has become a habit, so inflation erodes less of
// the debt (before: 46 to 47 points of GDP; the published aim, a few points, is not met yet).
TEST_F(Modele, AFrancCheapenedEveryYearErodesLessOfTheDebt) {
    for (uint64_t graine : {1, 2, 3}) {
        Etat base = Depart(graine), faible = Depart(graine);
        for (int an = 0; an < 12; ++an) {
            Indexer(base, true);
            Indexer(faible, true);
            faible.v(nom::tcc) *= 1.08;
            Annee(base);
            Annee(faible);
        }
        auto dette = [](const Etat& e) { return Ratio(e.v(nom::Dette, 1), e.v(nom::pib, 1)) * 100; };
        EXPECT_GT(dette(faible) - dette(base), -40) << "graine " << graine;
    }
}

// A profit tax at a bound moves what firms invest and what they declare: at 95 % the base shrinks
// so far that receipts barely rise, at 5 % investment gains (gaps after five years to the
// indexed baseline at 39 %, mean of three seeds).
TEST_F(Modele, AProfitTaxAtABoundMovesInvestmentAndItsBase) {
    struct Cas {
        double taux, investissementMin, investissementMax, recettesMax;
    };
    for (const Cas& c : {Cas{95, -40, -10, 3}, Cas{5, 4, 30, 0}}) {
        auto impot = [&](Etat& e, int, double) { e.v(nom::ipro) = c.taux; };
        double investissement = 0, recettes = 0;
        for (uint64_t graine : {1, 2, 3}) {
            investissement += Reponse(graine, impot, nom::fbcv, 5, false) / 3;
            recettes += Reponse(graine, impot, nom::rpto, 5, false) / 3;
        }
        SCOPED_TRACE(testing::Message() << "impôt sur les profits " << c.taux << " %");
        EXPECT_GT(investissement, c.investissementMin);
        EXPECT_LT(investissement, c.investissementMax);
        EXPECT_LT(recettes, c.recettesMax);
    }
}

// A state that has repaid its debt keeps what it saves beyond it: a fund, which earns, and
// which is not the households' wealth.
TEST_F(Modele, ASurplusBeyondTheDebtIsHeldAsAssetsThatEarn) {
    Etat sansFonds = Depart(4), fonds = Depart(4);
    double pib = sansFonds.v(nom::pib, 1);
    for (int periode : {0, 1}) {
        sansFonds.v(nom::Dette, periode) = 0;
        fonds.v(nom::Dette, periode) = -0.5 * pib;
    }
    Annee(sansFonds);
    Annee(fonds);
    EXPECT_LT(fonds.v(nom::Dette, 1), -0.4 * pib) << "le fonds est gardé";
    double revenu = (fonds.v(nom::rpto, 1) - sansFonds.v(nom::rpto, 1)) / pib * 100;
    EXPECT_GT(revenu, 1) << "un fonds d'une demi-année de production rapporte";
    EXPECT_LT(revenu, 10);
    EXPECT_LT(std::fabs(fonds.v(nom::RevenuDisponible, 1) / sansFonds.v(nom::RevenuDisponible, 1) - 1), 0.01)
        << "ce que l'État possède n'est pas le revenu des ménages";
}

TEST_F(Modele, ExpectedInflationReadsATighteningBeyondTheWorlds) {
    // The decreed rate's change in the first year, from the same start: a rise lowers expected
    // inflation; one that only follows the world's last move, or stays put, tells nothing; one
    // decreed far beyond what the market holds tells no more than the market holds.
    auto attendue = [](double hausse, bool suivre) {
        Etat e = Depart(1);
        if (suivre)
            hausse = e.v(nom::ttmo, 1) - e.v(nom::ttmo, 2);
        e.v(nom::tint) += hausse;
        Annee(e);
        return e.v(nom::InflationAnticipee, 1);
    };
    const double base = attendue(0, false), monde = attendue(0, true);
    EXPECT_LT(attendue(3, false), base - 0.3);
    EXPECT_NEAR(monde, base, 1e-9);
    EXPECT_GT(attendue(-3, false), base + 0.3);
    // The market holds at most 2.5 points beyond the world: 20 more tells no more than 10.
    EXPECT_NEAR(attendue(20, false), attendue(10, false), 0.1);
}

TEST_F(Modele, TheTreasuryPaysTheInflationLendersExpect) {
    // Eight points of devaluation a year: within a decade the debt's average rate has caught up
    // with the inflation lenders expect (new loans at the world's real rate plus it, the stock
    // renewed over six years), instead of paying an average of rates from before.
    for (uint64_t graine : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "graine " << graine);
        Etat e = Depart(graine);
        for (int an = 0; an < 10; ++an) {
            Indexer(e, true);
            e.v(nom::tcc) *= 1.08;
            Annee(e);
        }
        // Interest: what the state spent beyond its votes and benefits, on the debt it owed.
        const double interets = e.v(nom::dpto, 1) - e.v(nom::dpso, 1) - e.v(nom::dpin, 1) - e.v(nom::prso, 1);
        ASSERT_GT(e.v(nom::Dette, 2), 0.05 * e.v(nom::pib, 2));
        EXPECT_GT(100 * interets / e.v(nom::Dette, 2), e.v(nom::InflationAnticipee, 1));
    }
}

TEST_F(Modele, ShorterHoursCreateJobsOnlyWithRestraint) {
    // 35 hours: the wage rule's restraint keeps the cost of output and jobs are shared; the SMIC
    // raised to keep monthly pay lifts the scale, output gets dearer and the jobs do not come.
    auto jobs = [](uint64_t graine, bool paye) {
        Etat base = Depart(graine), e = Depart(graine);
        for (int an = 0; an < 5; ++an) {
            Indexer(base, true);
            Indexer(e, true);
            const double heures = e.v(nom::dft, 1) * 1000 / e.v(nom::paoc, 1);
            const double visees = std::max(HeuresAnnuelles(35, e.v(nom::nsv)), 0.95 * heures);
            e.v(nom::dht) = 35;
            if (paye && visees < heures)
                e.v(nom::smic) *= heures / visees;
            Annee(base);
            Annee(e);
        }
        return (e.v(nom::paoc, 1) - base.v(nom::paoc, 1)) * 1000; // thousands
    };
    for (uint64_t graine : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "graine " << graine);
        const double moderes = jobs(graine, false), payes = jobs(graine, true);
        // Hours worked follow the legal week by two fifths: a tenth of it is 4 % of the hours.
        EXPECT_GT(moderes, 50);
        EXPECT_LT(payes, 50);
        EXPECT_GT(moderes, payes + 60);
    }
}

TEST_F(Modele, ADeepCutOfHoursCostsOutputPerJob) {
    // A 24-hour week, or 20 weeks of paid holidays, with monthly pay kept: the hours go a few per
    // cent a year and output per job follows them, less what an hour then produces more. A jump
    // of the hours written off free, or machines repaying every hour cut, would keep it.
    struct Cas {
        const char* nom;
        double semaine, conges;
    };
    const Cas cas[] = {{"semaine de 24 heures", 24, 5}, {"20 semaines de congés", 39, 20}};
    for (const Cas& c : cas)
        for (uint64_t graine : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.nom << ", graine " << graine);
            Etat base = Depart(graine), e = Depart(graine);
            for (int an = 0; an < 8; ++an) {
                Indexer(base, true);
                Indexer(e, true);
                const double heures = e.v(nom::dft, 1) * 1000 / e.v(nom::paoc, 1);
                const double visees = std::max(HeuresAnnuelles(c.semaine, c.conges), 0.95 * heures);
                e.v(nom::dht) = c.semaine;
                e.v(nom::nsv) = c.conges;
                if (visees < heures)
                    e.v(nom::smic) *= heures / visees;
                Annee(base);
                Annee(e);
            }
            const double heures =
                e.v(nom::dft, 1) / e.v(nom::paoc, 1) / (base.v(nom::dft, 1) / base.v(nom::paoc, 1));
            ASSERT_LT(heures, 0.92); // the hours follow the law by two fifths
            // Output per hour makes up 0.55 of the hours lost at most, machines little of a deep cut:
            // a sixth of the hours cut at least is output lost (before, none).
            EXPECT_LT(e.v(nom::Productivite, 1) / base.v(nom::Productivite, 1), 1 - (1 - heures) / 6);
        }
}

TEST_F(Modele, NationalisingCostsOnceNotEveryYear) {
    // From 15 to 30 % of firms: output per job loses its efficiency once, so the gap to the
    // baseline at twenty years is about the gap at five (a drift of growth made it triple).
    for (uint64_t graine : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "graine " << graine);
        Etat base = Depart(graine), e = Depart(graine);
        double cinq = 0;
        for (int an = 1; an <= 20; ++an) {
            Indexer(base, true);
            Indexer(e, true);
            e.v(nom::dena) = 30;
            Annee(base);
            Annee(e);
            if (an == 5)
                cinq = e.v(nom::pibv, 1) / base.v(nom::pibv, 1) - 1;
        }
        const double vingt = e.v(nom::pibv, 1) / base.v(nom::pibv, 1) - 1;
        EXPECT_LT(cinq, 0);
        EXPECT_GT(vingt, 2 * cinq);
    }
}

TEST_F(Modele, APegWithoutReservesBreaks) {
    // Revalued by 20 % and the rate cut to 1 %, the player insisting every year: the reserves
    // run out, and two years without them force the franc down, which the press reports.
    for (uint64_t graine : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "graine " << graine);
        Etat base = Depart(graine), fort = Depart(graine);
        double taux = fort.v(nom::tcc);
        double croissanceBase = 0, croissanceFort = 0;
        bool epuisees = false, forcee = false, presse = false;
        for (int an = 0; an < 12; ++an) {
            Indexer(base);
            Indexer(fort);
            fort.v(nom::tcc) = 0.8 * taux;
            fort.v(nom::tint) = 1;
            Annee(base);
            Annee(fort);
            croissanceBase += base.v(nom::cpib, 1) / 12;
            croissanceFort += fort.v(nom::cpib, 1) / 12;
            epuisees |= MoisDeReserves(fort, 1) < 0.25;
            forcee |= fort.v(nom::tcc, 1) > 0.8 * taux * 1.05;
            for (int16_t r : fort.reactions)
                presse |= r % 100 == 76;
        }
        EXPECT_TRUE(epuisees) << "les réserves s'épuisent";
        EXPECT_TRUE(forcee) << "le franc est dévalué malgré le joueur";
        EXPECT_TRUE(presse) << "la presse le rapporte";
        EXPECT_LT(croissanceFort, croissanceBase);
    }
}

TEST_F(Modele, MarketRatesStayNearTheWorldsWithFreeCapital) {
    // The franc tied and capital free: however far the decreed rate, the market's stays within
    // 2.5 points of the world's (under the EMS, 0 to 3 points from Germany's); more behind
    // exchange controls.
    for (double taux : {1.0, 4.0, 20.0, 100.0}) {
        EXPECT_LE(std::fabs(TauxDuMarche(taux, 9, false) - 9), 2.5) << taux;
        EXPECT_LE(std::fabs(TauxDuMarche(taux, 9, true) - 9), 6) << taux;
    }
    EXPECT_GT(TauxDuMarche(12, 9, false), TauxDuMarche(10, 9, false));
}

TEST_F(Modele, BorrowingToCutTaxesEndsInADebtCrisis) {
    // Wage taxes and employees' contributions at the floor on a budget running at 3 % a year:
    // the spread climbs, the crisis comes and the press reports it; popularity falls below that
    // of an indexed budget before the first legislative election.
    for (uint64_t graine : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "graine " << graine);
        Etat base = Depart(graine), credit = Depart(graine);
        bool crise = false, presse = false;
        for (int an = 0; an < 13; ++an) {
            for (Etat* e : {&base, &credit})
                for (int k : LeviersEnFrancs)
                    e->v(k) = e->v(k, 1) * 1.03;
            credit.v(nom::cssa) = 0.5, credit.v(nom::isal) = 5;
            Annee(base);
            Annee(credit);
            crise |= CreditDeLEtat(credit).crise;
            for (int16_t r : credit.reactions)
                presse |= r % 100 == 74 || r % 100 == 75;
            if (an == 3) {
                EXPECT_LT(credit.v(nom::Popularite), base.v(nom::Popularite)) << "en 1992";
            }
        }
        EXPECT_TRUE(crise);
        EXPECT_TRUE(presse);
        EXPECT_LT(credit.v(nom::pibv, 1), base.v(nom::pibv, 1));
        EXPECT_LT(credit.v(nom::Popularite), 45);
    }
}

TEST_F(Modele, TheSpreadRisesWithDebtAndDeficits) {
    struct Cas {
        double dette, deficit, min, max;
        bool crise, defaut;
    };
    const Cas cas[] = {
        {40, 2, 0, 0, false, false},       {60, 3, 0, 0, false, false},     {80, 3, 0.79, 0.81, false, false},
        {60, 8, 0.99, 1.01, false, false}, {100, 8, 5.6, 5.7, true, false}, {150, 10, 12, 12, true, true},
        {90, 7, 4.6, 4.6, true, false},
    };
    for (const Cas& c : cas) {
        Etat e = Depart(1);
        e.v(nom::pib, 1) = 1000;
        e.v(nom::Dette, 1) = 10 * c.dette;
        e.v(nom::dfpu, 1) = -10 * c.deficit;
        Credit credit = CreditDeLEtat(e);
        EXPECT_GE(credit.spread, c.min) << c.dette << " / " << c.deficit;
        EXPECT_LE(credit.spread, c.max) << c.dette << " / " << c.deficit;
        EXPECT_EQ(credit.crise, c.crise) << c.dette << " / " << c.deficit;
        EXPECT_EQ(credit.defaut, c.defaut) << c.dette << " / " << c.deficit;
    }
}

TEST_F(Modele, PromisingBeyondBeliefNeverScoresBetter) {
    // Promising more and more, in small steps, past the edge where the programme counts as
    // catastrophic: the appeal never rises across that edge.
    for (uint64_t graine : {1, 2, 3}) {
        Etat e = Depart(graine);
        for (int an = 0; an < 4; ++an) {
            Indexer(e);
            Annee(e);
        }
        int k = IndexObjectifs(EquipeAuPouvoir(e));
        double precedent = -1;
        bool franchi = false;
        for (double d = 0; d <= 8; d += 0.05) {
            e.v(k) = e.v(nom::cpib, 1) + d, e.v(k + 1) = std::max(1.0, e.v(nom::tcho, 1) - d);
            e.v(k + 2) = std::max(1.0, e.v(nom::inf, 1) - d), e.v(k + 3) = e.v(nom::tdex, 1) + d;
            bool catastrophe = EvaluerProposition(e, -1) > catalogue::EcartCatastrophique;
            double a = catastrophe ? catalogue::AttraitCatastrophique : EvaluerProposition(e, 0);
            if (catastrophe && !franchi) {
                EXPECT_LE(a, precedent + 1) << "graine " << graine << ", marge " << d;
                franchi = true;
            }
            precedent = a;
        }
        EXPECT_TRUE(franchi) << "graine " << graine;
    }
}

TEST_F(Modele, AfterARuinousRecordNoPromiseWinsASoloElection) {
    // Four years of a 15 % rate, firms taxed and charged to the hilt.
    Etat e = Depart(6);
    for (int an = 0; an < 4; ++an) {
        Indexer(e);
        e.v(nom::tint) = 15, e.v(nom::ipro) = 70, e.v(nom::cspa) = 60;
        Annee(e);
    }
    ASSERT_GT(e.v(nom::tcho, 1), e.v(nom::tcho, 5) + 2) << "le chômage a monté";
    int equipe = EquipeAuPouvoir(e);
    int k = IndexObjectifs(equipe);
    double meilleur = 0;
    for (double g = -2; g <= 10; g += 1)
        for (double u = 1; u <= 20; u += 1)
            for (double p : {1.0, 2.0, 3.0, 5.0, 8.0, 15.0, 30.0})
                for (double x = -10; x <= 10; x += 2)
                    for (double franc : {0.0, 1.0}) {
                        e.v(k) = g, e.v(k + 1) = u, e.v(k + 2) = p, e.v(k + 3) = x, e.v(k + 4) = franc;
                        double ecart = EvaluerProposition(e, -1);
                        double a = ecart > 60 ? 40 : EvaluerProposition(e, 0);
                        meilleur = std::max(meilleur, (e.v(nom::Popularite) + a) / 2);
                    }
    EXPECT_LT(meilleur, 50) << "popularité " << e.v(nom::Popularite) << ", chômage " << e.v(nom::tcho, 1);
}

TEST_F(Modele, NoFixedOverPromiseIsBest) {
    // Promising the same margin above last year's results: the best margin depends on the
    // year, and promising far more than believable never pays.
    std::set<int> meilleures;
    for (uint64_t graine : {1, 2, 3, 4}) {
        Etat e = Depart(graine);
        for (int an = 0; an < 6; ++an) {
            Indexer(e);
            if (graine % 2 == 0 && an < 3)
                e.v(nom::tint) = 14; // a slump to recover from
            Annee(e);
            int k = IndexObjectifs(EquipeAuPouvoir(e));
            int meilleure = -1;
            double attraitMax = -1;
            std::vector<double> attraits;
            for (int marge = 0; marge <= 6; ++marge) {
                double d = marge * 0.5;
                e.v(k) = e.v(nom::cpib, 1) + d, e.v(k + 1) = e.v(nom::tcho, 1) - d;
                e.v(k + 2) = std::max(1.0, e.v(nom::inf, 1) - d), e.v(k + 3) = e.v(nom::tdex, 1) + d;
                double a = EvaluerProposition(e, -1) > 60 ? 40 : EvaluerProposition(e, 0);
                attraits.push_back(a);
                if (a > attraitMax)
                    attraitMax = a, meilleure = marge;
            }
            meilleures.insert(meilleure);
            EXPECT_LT(attraits.back(), attraitMax) << "graine " << graine << ", année " << an;
        }
    }
    EXPECT_GE(meilleures.size(), 2u) << "une seule marge l'emporte toujours";
}

TEST_F(Modele, SocialLeversBuyPopularityWithDiminishingReturns) {
    // Thirty years of a shorter week: a few points more at first, never a landslide, and the
    // economy pays for it.
    for (uint64_t graine : {1, 2}) {
        Etat base = Depart(graine), semaine35 = Depart(graine), semaine20 = Depart(graine);
        for (int an = 0; an < 30; ++an) {
            for (Etat* e : {&base, &semaine35, &semaine20})
                Indexer(*e);
            semaine35.v(nom::dht) = 35;
            semaine20.v(nom::dht) = 20;
            for (Etat* e : {&base, &semaine35, &semaine20})
                Annee(*e);
        }
        SCOPED_TRACE(testing::Message() << "graine " << graine);
        EXPECT_LT(semaine20.v(nom::Popularite), 60);
        EXPECT_LT(semaine20.v(nom::Popularite) - base.v(nom::Popularite),
                  2 * std::max(semaine35.v(nom::Popularite) - base.v(nom::Popularite), 2.0));
        EXPECT_LT(semaine20.v(nom::pibv), base.v(nom::pibv));
    }
}

TEST_F(Modele, PopularityFollowsTheRecord) {
    // Four years of a record held fixed, from the start of a game, as the first legislative
    // election finds it: growth, the fall in unemployment, inflation, the deficit (% of GDP).
    struct Bilan {
        const char* nom;
        double croissance, baisseChomage, inflation, deficit, min, max;
    };
    const Bilan bilans[] = {
        {"bon", 3.0, 0.3, 2.0, 2.0, 55, 62},
        {"ordinaire", 2.0, 0, 3.0, 3.0, 47, 54},
        // A deficit and prices that run away cost more and more: a ruin ends between 30 and 42.
        {"mauvais", 0.3, -0.6, 5.5, 6.0, 30, 42},
    };
    for (const Bilan& b : bilans) {
        Etat e = Depart(2);
        double chomage = e.v(nom::tcho, 1);
        for (int an = 0; an < 4; ++an) {
            chomage -= b.baisseChomage;
            e.v(nom::cpib) = b.croissance, e.v(nom::tcho) = chomage, e.v(nom::inf) = b.inflation;
            e.v(nom::dfpu) = -b.deficit / 100 * e.v(nom::pib);
            CalculerOpinion(e);
            for (int k = nom::Approbation; k <= nom::Popularite; ++k)
                e.v(k, 1) = e.v(k);
            e.v(nom::tcho, 1) = chomage;
            e.v(nom::AnneesPouvoir, 1) = e.v(nom::AnneesPouvoir);
        }
        EXPECT_GE(e.v(nom::Popularite), b.min) << b.nom;
        EXPECT_LE(e.v(nom::Popularite), b.max) << b.nom;
        std::printf("bilan %s : popularité %.1f\n", b.nom, e.v(nom::Popularite));
    }
}

TEST_F(Modele, CrisesAndFallingIncomeCostTheGovernmentClearly) {
    // One year's opinion computed again on the same economy, but for what every voter sees: the
    // markets refusing the debt, a default, the franc given up for want of reserves, real income
    // per head falling, or lagging far behind its trend. The same draws in every case.
    struct Cas {
        const char* nom;
        std::function<void(Etat&)> mettre;
        double perteMin; // points of popularity lost that very year
    };
    auto revenu = [](Etat& e, int p, double facteur) { e.v(nom::RevenuDisponible, p) *= facteur; };
    const Cas cas[] = {
        {"crise de la dette", [](Etat& e) { e.v(nom::Dette, 1) = 1.15 * e.v(nom::pib, 1); }, 6},
        {"défaut", [](Etat& e) { e.v(nom::Dette, 1) = 1.5 * e.v(nom::pib, 1); }, 10},
        {"dévaluation forcée", [](Etat& e) { e.v(nom::Reserves, 1) = e.v(nom::Reserves, 2) = 0; }, 6},
        {"revenu réel en baisse de 4 %",
         [&](Etat& e) {
             revenu(e, 0,
                    0.96 * e.v(nom::RevenuDisponible, 1) / e.v(nom::RevenuDisponible, 0) * e.v(nom::idp, 0) /
                        e.v(nom::idp, 1));
         },
         4},
        {"revenu réel 15 % sous sa tendance", [&](Etat& e) { revenu(e, 0, 0.85), revenu(e, 1, 0.8); }, 4},
        // Where prices are heading: the same inflation, but six points higher than last year's,
        // or an economy 8 % beyond its capacity.
        {"inflation en hausse de 6 points", [](Etat& e) { e.v(nom::inf, 1) = e.v(nom::inf, 0) - 6; }, 1},
        {"surchauffe", [](Etat& e) { e.v(nom::EcartProduction, 0) = 8; }, 1},
    };
    for (uint64_t graine : {1, 2, 3}) {
        Etat base = Depart(graine);
        for (int an = 0; an < 3; ++an) {
            Indexer(base);
            Annee(base);
        }
        // The year to come, its economy computed, before its opinion.
        Indexer(base);
        Annee(base);
        ASSERT_FALSE(CreditDeLEtat(base).crise) << "graine " << graine;
        ASSERT_FALSE(DevaluationForcee(base)) << "graine " << graine;
        Etat calme = base;
        const uint64_t tirages = calme.alea.s;
        CalculerOpinion(calme);
        for (const Cas& c : cas) {
            Etat e = base;
            c.mettre(e);
            e.alea.s = tirages;
            CalculerOpinion(e);
            EXPECT_GE(calme.v(nom::Popularite) - e.v(nom::Popularite), c.perteMin)
                << c.nom << ", graine " << graine;
        }
    }
}

TEST_F(Modele, MeasuresThatTakeFromThePoorDoNotRaiseTheMark) {
    // Held from the first year against the same seed untouched: the demand a SMIC cut kills
    // improved the external balance, benefits withdrawn the deficit, controls the measured prices.
    struct Mesure {
        const char* nom;
        int levier;
        double valeur;
    };
    const Mesure mesures[] = {
        {"SMIC à 150 F", nom::smic, 150},
        {"allocations pour 0,01 % des chômeurs", nom::couvChomeurs, 0.01},
        {"prix contrôlés", nom::ChoixPrix, 1},
    };
    for (const Mesure& m : mesures)
        for (uint64_t graine = 1; graine <= 5; ++graine) {
            Etat intact = Depart(graine), e = Depart(graine);
            for (int an = 0; an < 5; ++an) {
                e.v(m.levier) = m.valeur;
                Annee(intact);
                Annee(e);
                EXPECT_LT(e.v(nom::Performance, 1), intact.v(nom::Performance, 1))
                    << m.nom << ", graine " << graine << ", année " << an + 1;
            }
        }
}

TEST_F(Modele, RandomLeversKeepTheAccountsOfACountry) {
    // Every lever drawn anywhere in its page's range each year, a third of them at a bound: the
    // country may be ruined, but firms never pay out more than they add, profits stay positive and
    // the foreign debt is defaulted on before twice the GDP (before: labour cost 18 times the GDP,
    // a foreign position of -14,170 GDPs).
    std::mt19937_64 hasard(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (int partie = 0; partie < 12; ++partie) {
        Etat e = Depart(100 + partie);
        for (int an = 0; an < 40; ++an) {
            for (const catalogue::Plage& p : catalogue::Plages()) {
                double t = u(hasard);
                e.v(p.variable) = t < 0.17 ? p.min : (t < 0.34 ? p.max : p.min + u(hasard) * (p.max - p.min));
            }
            Annee(e);
            auto P = [&](int k) { return e.v(k, 1); };
            double pib = P(nom::pib);
            ASSERT_GT(pib, 0);
            SCOPED_TRACE(testing::Message() << "partie " << partie << ", année " << P(65));
            EXPECT_LE(P(nom::msal) * (1 + P(nom::cspa) / 100) / pib, 0.87);
            EXPECT_GE(P(nom::mpf), 0);
            EXPECT_GE(P(nom::PositionExterieure) / pib, -2);
        }
    }
}
