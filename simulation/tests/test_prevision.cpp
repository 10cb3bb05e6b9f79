// SPDX-License-Identifier: GPL-3.0-or-later
// "Prévisions": the forecast of the coming year, on the inner routines and through the entry point.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "depart.hpp"
#include "dossier_de_jeu.hpp"
#include "entrees.hpp"
#include "interne.hpp"
#include "pourquoi.hpp"
#include "prevision.hpp"
#include "quorvale.h"

using namespace qv;
using catalogue::NbIndicateurs;

namespace {

constexpr int Mediane = static_cast<int>(Statistique::Mediane);
constexpr int Decile1 = static_cast<int>(Statistique::Decile1);
constexpr int Decile9 = static_cast<int>(Statistique::Decile9);
constexpr int Moyenne = static_cast<int>(Statistique::Moyenne);

std::string Prevu(int i, int j) {
    char tampon[QUORVALE_TAILLE_TAMPON];
    std::fill(std::begin(tampon), std::end(tampon), ' ');
    PourquoiQuorvale(4, static_cast<int16_t>(i), static_cast<int16_t>(j), tampon);
    return tampon;
}

std::vector<std::string> ToutePrevision() {
    std::vector<std::string> v;
    for (int i = 0; i < 2 * NbIndicateurs; ++i)
        for (int j = 0; j < NbStatistiques; ++j)
            v.push_back(Prevu(i, j));
    return v;
}

// Years in which the player moves the interest rate and the minimum wage.
void Jouer(int annees) {
    for (int an = 0; an < annees; ++an) {
        SetQuorvale(57, 0, std::to_string(8 + an % 4).c_str());
        SetQuorvale(45, 0, std::to_string(5300 + 40 * an).c_str());
        ModelesQuorvale();
    }
}

// First in the file: no game has been loaded in this process yet.
TEST(PrevisionSansPartie, AnEmptyText) {
    for (const std::string& v : ToutePrevision())
        EXPECT_EQ(v, "");
}

class PrevisionApi : public DossierDeJeu {
  protected:
    void SetUp() override {
        DossierDeJeu::SetUp();
        GraineQuorvale(77);
        ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    }
};

} // namespace

// The statistics of samples whose quantiles are known: linear between the two nearest of the
// sorted runs at the position q × (n − 1).
TEST(Prevision, StatisticsOfKnownSamples) {
    std::vector<double> cent(100);
    for (size_t k = 0; k < cent.size(); ++k)
        cent[k] = static_cast<double>((k * 37) % 100 + 1); // 1..100, shuffled
    std::vector<double> egaux(45, 2.5);
    egaux.insert(egaux.end(), 5, 7.0); // ties, the 9th decile between the last of them and the tail
    const struct Cas {
        const char* nom;
        std::vector<double> tirs;
        double decile1, mediane, decile9, moyenne;
    } cas[] = {
        {"1 à 100", cent, 10.9, 50.5, 90.1, 50.5},
        {"un seul", {4.0}, 4, 4, 4, 4},
        {"deux", {3.0, 1.0}, 1.2, 2, 2.8, 2},
        {"égaux", egaux, 2.5, 2.5, 2.95, 2.95},
        {"négatifs", {-1.0, -3.0, -2.0, -5.0, -4.0}, -4.6, -3, -1.4, -3},
    };
    for (const Cas& c : cas) {
        const auto v = Statistiques(c.tirs);
        EXPECT_NEAR(v[Decile1], c.decile1, 1e-12) << c.nom;
        EXPECT_NEAR(v[Mediane], c.mediane, 1e-12) << c.nom;
        EXPECT_NEAR(v[Decile9], c.decile9, 1e-12) << c.nom;
        EXPECT_NEAR(v[Moyenne], c.moyenne, 1e-12) << c.nom;
    }
    std::vector<double> tries = cent;
    std::sort(tries.begin(), tries.end());
    EXPECT_EQ(Quantile(tries, 0), 1);
    EXPECT_EQ(Quantile(tries, 1), 100);
}

// A hundred draws of a normal distribution: the deciles near ±1.2816 standard deviations, within
// what a hundred draws allow (the 9th decile at 0.85 would give about 1.04).
TEST(Prevision, DecilesOfAHundredNormalDraws) {
    double ecart1 = 0, ecart9 = 0, mediane = 0;
    constexpr int Series = 200;
    for (uint64_t graine = 1; graine <= Series; ++graine) {
        Alea a;
        a.Graine(graine);
        std::vector<double> tirs(NbTirages);
        for (double& x : tirs)
            x = a.Normale();
        const auto v = Statistiques(tirs);
        ecart1 += v[Decile1] / Series;
        ecart9 += v[Decile9] / Series;
        mediane += v[Mediane] / Series;
    }
    EXPECT_NEAR(ecart1, -1.2816, 0.04);
    EXPECT_NEAR(ecart9, 1.2816, 0.04);
    EXPECT_NEAR(mediane, 0, 0.03);
}

TEST(Prevision, BandsAreOrderedAndTheMeanInsideTheRunsEveryYear) {
    for (uint64_t graine : {1u, 2u}) {
        Etat e = Depart(graine);
        // Past 1999, the world too is drawn.
        for (int an = 0; an < 14; ++an) {
            for (const Etat& essai : {e, DebutOmbre(e)}) {
                Prevision p = Prevoir(essai);
                for (int i = 0; i < NbIndicateurs; ++i) {
                    const auto& v = p.valeurs[size_t(i)];
                    EXPECT_LE(v[Decile1], v[Mediane]) << "indicateur " << i << ", an " << an;
                    EXPECT_LE(v[Mediane], v[Decile9]) << "indicateur " << i << ", an " << an;
                    EXPECT_TRUE(std::isfinite(v[Moyenne]));
                }
                // Growth is never known in advance.
                EXPECT_LT(p.valeurs[0][Decile1], p.valeurs[0][Decile9]) << "an " << an;
            }
            AvancerAnnee(e);
        }
    }
}

TEST(Prevision, AHigherInterestRateLowersTheForecastOfGrowth) {
    for (uint64_t graine : {1u, 5u}) {
        Etat e = Depart(graine);
        for (int an = 0; an < 3; ++an)
            AvancerAnnee(e);
        Etat serre = e;
        serre.v(nom::tint) += 4;
        EXPECT_LT(Prevoir(serre).valeurs[0][Mediane], Prevoir(e).valeurs[0][Mediane] - 0.1) << graine;
        EXPECT_LT(Prevoir(serre).valeurs[0][Moyenne], Prevoir(e).valeurs[0][Moyenne] - 0.1) << graine;
    }
}

TEST(Prevision, TheSameStateGivesTheSameForecastAndLeversLeftAloneAreSansRienFaire) {
    Etat e = Depart(3);
    AvancerAnnee(e);
    const Prevision p = Prevoir(e);
    EXPECT_EQ(Prevoir(e).valeurs, p.valeurs);
    // After a year step, period 0 holds last year's levers: doing nothing is what stands.
    EXPECT_EQ(Prevoir(DebutOmbre(e)).valeurs, p.valeurs);
}

TEST_F(PrevisionApi, TheCallChangesNeitherTheStateNorTheNextYear) {
    Jouer(2);
    SetQuorvale(57, 0, "12.5");
    const auto avant = ToutLire();
    const auto prevision = ToutePrevision();
    EXPECT_EQ(ToutLire(), avant);
    ASSERT_EQ(SauveQuorvale("temoin.qvr"), 1);
    // Asked again: the same figures.
    EXPECT_EQ(ToutePrevision(), prevision);
    Jouer(2);
    const auto suite = ToutLire();

    // The same game without the forecast goes on exactly the same.
    ASSERT_EQ(ChargeQuorvale("temoin.qvr"), 1);
    Jouer(2);
    EXPECT_EQ(ToutLire(), suite);
}

TEST_F(PrevisionApi, ALeverChangedChangesTheForecastAndBackGivesItAgain) {
    Jouer(1);
    const auto dInteret = ToutePrevision();
    const std::string taux = Lire(57);
    SetQuorvale(57, 0, "20");
    const auto serre = ToutePrevision();
    EXPECT_LT(std::stod(serre[0]), std::stod(dInteret[0]));
    // "Sans rien faire" does not depend on the levers of the coming year.
    EXPECT_EQ(std::vector(serre.begin() + 24, serre.end()),
              std::vector(dInteret.begin() + 24, dInteret.end()));
    SetQuorvale(57, 0, taux.c_str());
    EXPECT_EQ(ToutePrevision(), dInteret);
    // A year computed is a new state: a new forecast.
    ModelesQuorvale();
    EXPECT_NE(ToutePrevision(), dInteret);
}

// A question with levers as a value: the forecast the game would get with them, and nothing
// of the game changes, its levers included.
TEST_F(PrevisionApi, AForecastAskedWithLeversAsAValue) {
    Jouer(1);
    std::array<double, QUORVALE_NB_LEVIERS> leviers{};
    for (size_t i = 0; i < leviers.size(); ++i)
        leviers[i] = std::stod(Lire(catalogue::Leviers[i]));
    const auto avant = ToutLire();
    const auto enPlace = ToutePrevision();
    std::array<double, 4 * NbIndicateurs> memes{};
    ASSERT_EQ(PrevoirQuorvale(leviers.data(), memes.data()), 1);
    for (int i = 0; i < NbIndicateurs; ++i)
        for (int j = 0; j < NbStatistiques; ++j)
            EXPECT_EQ(memes[size_t(4 * i + j)], std::stod(enPlace[size_t(4 * i + j)])) << i << ' ' << j;
    // A higher rate in the question only.
    const size_t taux = size_t(std::find(catalogue::Leviers.begin(), catalogue::Leviers.end(), 57) -
                               catalogue::Leviers.begin());
    leviers[taux] = 20;
    std::array<double, 4 * NbIndicateurs> serre{};
    ASSERT_EQ(PrevoirQuorvale(leviers.data(), serre.data()), 1);
    EXPECT_LT(serre[0], memes[0]);
    EXPECT_EQ(ToutLire(), avant);
    EXPECT_EQ(ToutePrevision(), enPlace);
    // A lever not finite, or nowhere to write: no answer, nothing written.
    leviers[taux] = NAN;
    std::array<double, 4 * NbIndicateurs> rien{};
    EXPECT_EQ(PrevoirQuorvale(leviers.data(), rien.data()), 0);
    EXPECT_EQ(rien, (std::array<double, 4 * NbIndicateurs>{}));
    EXPECT_EQ(PrevoirQuorvale(nullptr, rien.data()), 0);
    EXPECT_EQ(PrevoirQuorvale(leviers.data(), nullptr), 0);
}

TEST_F(PrevisionApi, OutOfRangeRequestsGiveNothingAndEveryOtherANumber) {
    for (auto [i, j] : {std::pair{-1, 0}, {12, 0}, {0, -1}, {0, 4}})
        EXPECT_EQ(Prevu(i, j), "") << i << " " << j;
    for (const std::string& s : ToutePrevision()) {
        ASSERT_FALSE(s.empty());
        EXPECT_TRUE(std::isfinite(std::stod(s)));
    }
}
