// SPDX-License-Identifier: GPL-3.0-or-later
// "Pourquoi ?" on the inner routines: the parts add up, each cause gets what it did, and the
// shadow game follows the game's draws.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "catalogue.hpp"
#include "depart.hpp"
#include "dossier_de_jeu.hpp"
#include "familles.hpp"
#include "fichiers.hpp"
#include "interne.hpp"
#include "modele.hpp"
#include "pourquoi.hpp"

namespace fs = std::filesystem;
using namespace qv;
using catalogue::Cause;
using catalogue::NbIndicateurs;

namespace {

double Part(const Explication& x, int i, Cause c) {
    return x.parts[i][catalogue::PartCause0 + static_cast<int>(c)];
}

double Somme(const Explication& x, int i) {
    double s = 0;
    for (int j = catalogue::PartCause0; j <= catalogue::PartReste; ++j)
        s += x.parts[i][j];
    return s;
}

// A player who moves a few levers a little, and now and then a policy choice.
void Bouger(Etat& e, std::mt19937_64& g) {
    std::uniform_real_distribution<double> u(-0.08, 0.08);
    for (int16_t k : {57, 51, 26, 27, 7, 8, 13, 15, 30, 45, 12, 9})
        if (g() % 3 == 0)
            e.v(k) *= 1 + u(g);
    if (g() % 4 == 0)
        e.v(static_cast<int>(176 + g() % 17)) = static_cast<double>(g() % 2);
    if (g() % 6 == 0)
        e.v(23) = static_cast<double>(1 + g() % 3);
}

using Pourquoi_ = DossierDeJeu;

} // namespace

TEST_F(Pourquoi_, PartsAddUpToTheChangeOverManyYears) {
    for (uint64_t graine : {1u, 2u, 3u, 4u}) {
        Etat e = Depart(graine);
        std::mt19937_64 g(graine);
        for (int an = 0; an < 25; ++an) {
            Bouger(e, g);
            Etat avant = e;
            AvancerAnnee(e);
            Explication x = ExpliquerAnnee(avant, e);
            for (int i = 0; i < NbIndicateurs; ++i) {
                const auto& p = x.parts[i];
                EXPECT_EQ(p[catalogue::PartAvant], ValeurIndicateur(avant, i, 1));
                EXPECT_EQ(p[catalogue::PartApres], ValeurIndicateur(e, i, 0));
                EXPECT_NEAR(p[catalogue::PartAvant] + Somme(x, i), p[catalogue::PartApres], 1e-9)
                    << "graine " << graine << ", année " << an << ", indicateur " << i;
                for (double v : p)
                    EXPECT_TRUE(std::isfinite(v));
            }
        }
    }
}

TEST_F(Pourquoi_, WhatIfRunWithEverythingAsPlayedIsTheYearPlayed) {
    // The played year stands for the run with every cause as played: it must be that run.
    Etat e = Depart(9);
    std::mt19937_64 g(9);
    for (int an = 0; an < 12; ++an) {
        Bouger(e, g);
        Etat avant = e;
        AvancerAnnee(e);
        Etat essai = EtatDeCalcul(avant);
        const Variante sansFichiers{};
        CalculerAnnee(essai, &sansFichiers);
        for (int k = 0; k < NbVariables; ++k) {
            if (k >= nom::RecordPerf && k <= nom::RecordPerf + 6)
                continue;
            EXPECT_EQ(essai.v(k), e.v(k, 1)) << "variable " << k << ", année " << an;
        }
        EXPECT_EQ(essai.alea.s, e.alea.s);
    }
}

TEST_F(Pourquoi_, OnlyTheInterestRateMovedGivesThePolicyPartToMoney) {
    Etat e = Depart(21);
    for (int an = 0; an < 3; ++an)
        AvancerAnnee(e);
    e.v(57) += 3;
    Etat avant = e;
    AvancerAnnee(e);
    Explication x = ExpliquerAnnee(avant, e);
    for (int i = 0; i < NbIndicateurs; ++i) {
        double politique = 0;
        for (int f = 0; f < catalogue::NbFamilles; ++f)
            politique += x.parts[i][catalogue::PartCause0 + f];
        EXPECT_DOUBLE_EQ(Part(x, i, Cause::Monnaie), politique) << "indicateur " << i;
        for (Cause c : {Cause::Impots, Cause::Depenses, Cause::Travail, Cause::Structures, Cause::Droits})
            EXPECT_EQ(Part(x, i, c), 0) << "indicateur " << i;
    }
    // Three points of interest are felt by growth and prices.
    EXPECT_LT(Part(x, 0, Cause::Monnaie), -0.05);
}

TEST_F(Pourquoi_, AWorldThatStaysAsLastYearHasNoPart) {
    // Last year's world is set to what this year's draws give, until holding it changes nothing.
    Etat e = Depart(33);
    for (int an = 0; an < 2; ++an)
        AvancerAnnee(e);
    const int indices[] = {nom::tfmo, nom::tirm, nom::ttmo};
    for (int tour = 0; tour < 80; ++tour) {
        Etat essai = e;
        AvancerAnnee(essai);
        for (int k : indices)
            e.v(k, 0) = e.v(k, 1) = essai.v(k);
        for (int k : {nom::DemandeMondiale, nom::PrixMondiaux})
            e.v(k, 2) = e.v(k, 1) * e.v(k, 1) / essai.v(k);
    }
    e.v(57) += 1;
    e.v(45) *= 1.05;
    Etat avant = e;
    AvancerAnnee(e);
    Explication x = ExpliquerAnnee(avant, e);
    for (int i = 0; i < NbIndicateurs; ++i) {
        EXPECT_NEAR(Part(x, i, Cause::Monde), 0, 1e-9) << "indicateur " << i;
        EXPECT_NE(Part(x, i, Cause::Monnaie) + Part(x, i, Cause::Travail), 0) << "indicateur " << i;
    }
}

TEST_F(Pourquoi_, TheSameGameExplainsItselfTheSameWay) {
    auto jouer = [](uint64_t graine) {
        Etat e = Depart(graine);
        std::mt19937_64 g(5);
        std::vector<Explication> x;
        for (int an = 0; an < 6; ++an) {
            Bouger(e, g);
            Etat avant = e;
            AvancerAnnee(e);
            x.push_back(ExpliquerAnnee(avant, e));
            // Explaining leaves the year alone.
            Etat apres = e;
            ExpliquerAnnee(avant, e);
            EXPECT_EQ(apres.nombres, e.nombres);
        }
        return x;
    };
    auto a = jouer(8), b = jouer(8), c = jouer(9);
    for (size_t an = 0; an < a.size(); ++an)
        EXPECT_EQ(a[an].parts, b[an].parts);
    EXPECT_NE(a.back().parts, c.back().parts);
}

TEST_F(Pourquoi_, NothingDoneTheShadowIsTheGameAndItPartsWaysWithTheFirstChange) {
    Etat e = Depart(44);
    Etat ombre = DebutOmbre(e);
    auto annee = [&] {
        Etat avant = e;
        AvancerAnnee(e);
        AvancerOmbre(ombre, avant);
    };
    for (int an = 0; an < 3; ++an)
        annee();
    for (int k = 0; k <= 62; ++k)
        EXPECT_EQ(ombre.nombres[k], e.nombres[k]) << "variable " << k;
    const double taux = e.v(57);
    e.v(57) = taux + 2;
    e.v(13) *= 1.2;
    for (int an = 0; an < 4; ++an)
        annee();
    EXPECT_NE(ombre.v(nom::cpib, 4), e.v(nom::cpib, 4));
    EXPECT_EQ(ombre.v(nom::cpib, 5), e.v(nom::cpib, 5)); // the years before the change
    EXPECT_EQ(ombre.v(57), taux);
    EXPECT_EQ(ombre.v(65), e.v(65));
    EXPECT_EQ(ombre.alea.s, e.alea.s);
}

TEST_F(Pourquoi_, ElectionsAndTeamsReachTheShadow) {
    Etat e = Depart(45);
    Etat ombre = DebutOmbre(e);
    e.v(nom::legis) = 1995;
    e.v(nom::Equipe1Gouverne) = 0;
    e.textes[nom::NomPremier2][0] = "Berthier";
    Etat avant = e;
    AvancerAnnee(e);
    AvancerOmbre(ombre, avant);
    EXPECT_EQ(ombre.v(nom::legis), 1995);
    EXPECT_EQ(ombre.v(nom::Equipe1Gouverne), 0);
    EXPECT_EQ(ombre.textes[nom::NomPremier2][0], "Berthier");
}

TEST(PourquoiFichiers, ShadowAndExplanationComeBackBitForBit) {
    Etat e = Depart(50);
    Pourquoi p{DebutOmbre(e), {}};
    for (int an = 0; an < 3; ++an) {
        e.v(57) += 0.5;
        Etat avant = e;
        AvancerAnnee(e);
        p.explication = ExpliquerAnnee(avant, e);
        AvancerOmbre(p.ombre, avant);
    }
    auto lu = LireEtat(EcrireEtat(e, &p));
    ASSERT_TRUE(lu);
    ASSERT_TRUE(lu->ombre);
    ASSERT_TRUE(lu->explication);
    EXPECT_EQ(lu->etat.nombres, e.nombres);
    EXPECT_EQ(lu->ombre->nombres, p.ombre.nombres);
    EXPECT_EQ(lu->ombre->textes, p.ombre.textes);
    EXPECT_EQ(lu->ombre->alea.s, p.ombre.alea.s);
    EXPECT_EQ(lu->explication->parts, p.explication->parts);
    EXPECT_EQ(lu->explication->leviersAvant, p.explication->leviersAvant);

    // A game saved before any year has no explanation, and says so.
    Pourquoi neuf{DebutOmbre(e), {}};
    auto relu = LireEtat(EcrireEtat(e, &neuf));
    ASSERT_TRUE(relu);
    EXPECT_TRUE(relu->ombre);
    EXPECT_FALSE(relu->explication);
}

TEST(PourquoiFichiers, VersionsAndDamagedShadowLines) {
    Etat e = Depart(51);
    Pourquoi p{DebutOmbre(e), Explication{}};
    const std::string v2 = EcrireEtat(e, &p), v1 = EcrireEtat(e);
    ASSERT_EQ(v1.rfind(EntetePartie1, 0), 0u);
    ASSERT_EQ(v2.rfind(EntetePartie, 0), 0u);
    auto ancien = LireEtat(v1);
    ASSERT_TRUE(ancien);
    EXPECT_FALSE(ancien->ombre);
    EXPECT_FALSE(ancien->explication);

    // Rebuilds a file from its body so that the checksum is right and only the content is at fault.
    auto refaire = [](std::string corps) {
        corps += "fin ";
        char h[20];
        std::snprintf(h, sizeof h, "%llx",
                      static_cast<unsigned long long>(Empreinte(corps.substr(0, corps.size() - 4))));
        return corps + h + "\n";
    };
    auto corps = [](const std::string& s) { return s.substr(0, s.rfind("fin ")); };
    EXPECT_TRUE(LireEtat(refaire(corps(v2))));
    auto sans = [&](const std::string& s, const std::string& debut) {
        std::string r;
        size_t i = 0;
        bool ote = false;
        while (i < s.size()) {
            size_t f = s.find('\n', i) + 1;
            std::string l = s.substr(i, f - i);
            if (!ote && l.rfind(debut, 0) == 0)
                ote = true;
            else
                r += l;
            i = f;
        }
        return r;
    };
    struct Cas {
        const char* nom;
        std::string contenu;
    };
    std::string v1AvecOmbre = corps(v1) + "o a 12\n";
    std::string v2EnDouble = corps(v2) + "p 0 1 2 3 4 5 6 7 8 9 10\n";
    const Cas cas[] = {
        {"une variable de l'ombre manque", refaire(sans(corps(v2), "o v 57 "))},
        {"le générateur de l'ombre manque", refaire(sans(corps(v2), "o a "))},
        {"un indicateur manque", refaire(sans(corps(v2), "p 3 "))},
        {"les leviers d'avant manquent", refaire(sans(corps(v2), "pl "))},
        {"un indicateur deux fois", refaire(v2EnDouble)},
        {"une ombre en version 1", refaire(v1AvecOmbre)},
    };
    for (const Cas& c : cas)
        EXPECT_FALSE(LireEtat(c.contenu)) << c.nom;
}
