// SPDX-License-Identifier: GPL-3.0-or-later
// Levers act in the direction an economist expects: each case against the same game left alone.
// Through the program's own model layer, so the advisers' policies are the shared ones.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "bibliotheque.hpp"
#include "dossier_de_jeu.hpp"
#include "politiques.hpp"
#include "routines.hpp"

namespace {

// Runs a game of `annees` years; `mesure` changes the mirror before the first year only.
// Returns variable k, year by year (index 0 = first computed year).
std::vector<double> Partie(uint64_t graine, const std::function<void()>& mesure, int k, int annees) {
    EXPECT_TRUE(FixerGraine(graine));
    EXPECT_TRUE(ChargerDepart());
    LireModele();
    std::vector<double> valeurs;
    for (int an = 0; an < annees; ++an) {
        if (an == 0 && mesure)
            mesure();
        PasserAnnee();
        valeurs.push_back(MNombre(k));
    }
    return valeurs;
}

class Directions : public DossierDeJeu {
  protected:
    void SetUp() override {
        QString erreur;
        ASSERT_TRUE(ChargerBibliotheque(QStringLiteral(CHEMIN_BIBLIOTHEQUE), &erreur))
            << erreur.toStdString();
        DossierDeJeu::SetUp();
    }
};

void Multiplier(int k, double f) {
    M(k) = MNombre(k) * f;
}
void Ajouter(int k, double d) {
    M(k) = MNombre(k) + d;
}

} // namespace

TEST_F(Directions, LeversMoveTheEconomyTheExpectedWay) {
    struct Cas {
        const char* mesure;
        std::function<void()> appliquer;
        const char* effet;
        int variable;
        int annee; // 1 = the year of the measure
        int sens;  // +1 higher than if left alone, -1 lower
    };
    const Cas cas[] = {
        {"taux d'intérêt +3 points", [] { Ajouter(57, 3); }, "investissement en volume", 21, 1, -1},
        {"taux d'intérêt +3 points", [] { Ajouter(57, 3); }, "inflation, ensuite", 25, 2, -1},
        {"dévaluation de 15 %", [] { Multiplier(51, 1.15); }, "exportations", 19, 1, +1},
        {"dévaluation de 15 %", [] { Multiplier(51, 1.15); }, "exportations, ensuite", 19, 2, +1},
        {"SMIC +10 %", [] { Multiplier(45, 1.10); }, "approbation des ouvriers", 78, 1, +1},
        {"SMIC +10 %", [] { Multiplier(45, 1.10); }, "niveau des prix, ensuite", 22, 2, +1},
        {"SMIC +10 %", [] { Multiplier(45, 1.10); }, "chômage, ensuite", 52, 3, +1},
        {"impôt sur les salaires +5 points", [] { Ajouter(27, 5); }, "solde public", 10, 1, +1},
        {"impôt sur les profits +5 points", [] { Ajouter(26, 5); }, "solde public", 10, 1, +1},
        {"retraite à 57 ans", [] { M(42) = 57.0; }, "chômage", 52, 1, -1},
        {"retraite à 57 ans", [] { M(42) = 57.0; }, "prestations sociales", 40, 1, +1},
        {"relance", [] { AppliquerPolitique(Politique::Relance); }, "croissance", 6, 1, +1},
        {"relance", [] { AppliquerPolitique(Politique::Relance); }, "inflation, ensuite", 25, 2, +1},
        {"relance", [] { AppliquerPolitique(Politique::Relance); }, "solde public, ensuite", 10, 2, -1},
        {"rigueur", [] { AppliquerPolitique(Politique::Rigueur); }, "inflation", 25, 1, -1},
        {"rigueur", [] { AppliquerPolitique(Politique::Rigueur); }, "solde extérieur / PIB", 55, 1, +1},
        {"rigueur", [] { AppliquerPolitique(Politique::Rigueur); }, "chômage", 52, 1, +1},
    };
    for (uint64_t graine : {1, 2, 3}) {
        for (const Cas& c : cas) {
            auto seul = Partie(graine, nullptr, c.variable, c.annee);
            auto mesure = Partie(graine, c.appliquer, c.variable, c.annee);
            double ecart = mesure.back() - seul.back();
            EXPECT_GT(c.sens * ecart, 0)
                << c.mesure << " → " << c.effet << " (graine " << graine << ") : " << seul.back()
                << " laissé seul, " << mesure.back() << " avec la mesure";
        }
    }
}

TEST_F(Directions, ACenturyOfEachPolicyStaysWithinSaneRatios) {
    for (auto politique : {Politique::Maintien, Politique::Relance, Politique::Rigueur}) {
        ASSERT_TRUE(FixerGraine(21));
        ASSERT_TRUE(ChargerDepart());
        LireModele();
        for (int an = 0; an < 100; ++an) {
            AppliquerPolitique(politique);
            PasserAnnee();
            SCOPED_TRACE(testing::Message()
                         << "politique " << static_cast<int>(politique) << ", année " << MNombre(nom::annee));
            double pib = MNombre(38);
            ASSERT_GT(pib, 0);
            EXPECT_LE(std::fabs(MNombre(55)), 60) << "solde extérieur / PIB";
            EXPECT_LE(std::fabs(MNombre(10) / pib) * 100, 60) << "solde public / PIB";
            EXPECT_LE(MNombre(63) / pib, 3.01) << "dette / PIB";
            EXPECT_GE(MNombre(25), -10);
            EXPECT_LE(MNombre(25), 60);
            EXPECT_GE(MNombre(52), 2.5);
            EXPECT_LE(MNombre(52), 70);
        }
    }
}
