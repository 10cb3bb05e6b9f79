// SPDX-License-Identifier: GPL-3.0-or-later
// "Pourquoi ?" on the program's side: rounded parts that add up, the waterfall, the sentences,
// and reading it from the real library or from one that lacks it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

#include "bibliotheque.hpp"
#include "bibliotheque_scriptee.hpp"
#include "causes.hpp"
#include "routines.hpp"

using catalogue::Cause;

namespace {

// Parts of one indicator: before, the seven causes, the remainder; after is their sum.
Parts Faire(double avant, std::array<double, 8> causes) {
    Parts p{};
    p[catalogue::PartAvant] = avant;
    double apres = avant;
    for (int c = 0; c < 8; ++c) {
        p[size_t(catalogue::PartCause0 + c)] = causes[size_t(c)];
        apres += causes[size_t(c)];
    }
    p[catalogue::PartApres] = apres;
    return p;
}

AnneeExpliquee Annee(int indicateur, const Parts& p, QVector<Changement> changements,
                     double ecartMondial = 0) {
    AnneeExpliquee a;
    a.annee = 1990;
    a.parts[size_t(indicateur)] = p;
    a.changements = std::move(changements);
    a.ecartMondial = ecartMondial;
    return a;
}

} // namespace

TEST(Causes, FamiliesHoldEveryLeverOnceAndSentencesNameEach) {
    std::map<int, int> vus;
    for (int f = 0; f < catalogue::NbFamilles; ++f)
        for (int16_t k : catalogue::Familles[size_t(f)])
            vus[k]++;
    ASSERT_EQ(vus.size(), catalogue::Leviers.size());
    for (int16_t k : catalogue::Leviers)
        EXPECT_EQ(vus[k], 1) << k;
    for (int f = 0; f < catalogue::NbFamilles; ++f)
        for (int16_t k : catalogue::Familles[size_t(f)]) {
            AnneeExpliquee a;
            a.changements = {{k, 1, 0}};
            Designation d = SujetCause(a, f);
            EXPECT_FALSE(d.texte.contains(QStringLiteral("variable"))) << k;
            EXPECT_FALSE(d.pluriel) << k;
            a.changements = {{k, 0, 1}};
            EXPECT_FALSE(SujetCause(a, f).texte.contains(QStringLiteral("variable"))) << k;
        }
}

// Each kind of lever named from its record: up or down, a flag set or cleared, a list by its
// caption or by its own words.
TEST(Causes, LeversNamedFromTheirRecords) {
    struct Cas {
        Changement c;
        Cause famille;
        const char* nom;
    };
    const Cas cas[] = {
        {{57, 8, 10}, Cause::Monnaie, "La hausse du taux d'intérêt"},
        {{57, 10, 8}, Cause::Monnaie, "La baisse du taux d'intérêt"},
        {{42, 60, 62}, Cause::Travail, "Le recul de l'âge de la retraite"},
        {{132, 0, 1}, Cause::Droits, "Le droit de vote des femmes"},
        {{132, 0, -1}, Cause::Droits, "Le droit de vote des femmes"},
        {{132, 1, 0}, Cause::Droits, "La suppression du droit de vote des femmes"},
        {{182, 0, 1}, Cause::Structures, "Le nouveau choix « Change »"},
        {{192, 1, 0}, Cause::Structures, "Le nouveau choix « Culture »"},
        {{23, 1, 3}, Cause::Droits, "Le changement de politique d'immigration"},
        {{23, 3, 1}, Cause::Droits, "Le changement de politique d'immigration"},
    };
    for (const Cas& c : cas) {
        AnneeExpliquee a;
        a.changements = {c.c};
        EXPECT_EQ(SujetCause(a, int(c.famille)).texte, QString::fromUtf8(c.nom)) << c.c.k;
    }
}

TEST(Causes, RoundedPartsAddUpToTheChangeShown) {
    const Parts cas[] = {
        Faire(2.614, {-0.4149, 0.0049, 0.0049, 0.0049, 0.0049, 0.0049, -0.3351, 0.6649}),
        Faire(-0.333, {0.1666, 0.1666, 0.1666, 0.1666, 0.1666, 0.1666, 0.1666, 0.1666}),
        Faire(0.5, {-0.2, -0.2, -0.2, -0.004, -0.004, -0.004, -0.004, -0.004}),
        Faire(9.995, {0, 0, 0, 0, 0, 0, 0, 0.0001}),
        Faire(44.12, {-3.1234, 2.5678, 0, 0, 0, 0, 1.0101, -7.7777}),
    };
    for (const Parts& p : cas) {
        auto r = PartsArrondies(p);
        double somme = std::accumulate(r.begin(), r.end(), 0.0);
        EXPECT_NEAR(somme, Arrondi2(p[catalogue::PartApres]) - Arrondi2(p[catalogue::PartAvant]), 1e-9);
        for (int c = 0; c < 8; ++c)
            EXPECT_NEAR(r[size_t(c)], p[size_t(catalogue::PartCause0 + c)], 0.0101) << c;
    }
}

// Parts that do not add up, or beyond any count of hundredths, as a library may give them: the
// rounding ends at once and every bar and sentence is finite.
TEST(Causes, PartsThatDoNotAddUpStayBounded) {
    const double Max = 1.7976931348623157e308;
    Parts sommeFausse = Faire(2.61, {-0.42, 0, 0, 0, 0, 0, -0.31, 0.5});
    sommeFausse[catalogue::PartApres] = 1e12; // a saved game's "p 0" line, last field changed
    Parts extreme = Faire(2.61, {Max, -Max, Max, 0, 0, 0, 0, 0});
    extreme[catalogue::PartAvant] = -Max;
    Parts infini = Faire(0, {0, 0, 0, 0, 0, 0, 0, 0});
    infini[catalogue::PartCause0] = std::numeric_limits<double>::infinity();
    infini[catalogue::PartApres] = std::numeric_limits<double>::quiet_NaN();
    for (const Parts& p : {sommeFausse, extreme, infini}) {
        for (double r : PartsArrondies(p))
            EXPECT_TRUE(std::isfinite(r)) << r;
        auto a = Annee(0, p, {{57, 8, 10}});
        for (const Barre& b : Cascade(a, 0))
            EXPECT_TRUE(std::isfinite(b.bas) && std::isfinite(b.haut));
        const QString phrase = PhraseCauses(a, 0);
        EXPECT_FALSE(phrase.contains(QStringLiteral("inf")) || phrase.contains(QStringLiteral("nan")))
            << phrase.toStdString();
        EXPECT_LT(phrase.size(), 400) << phrase.toStdString();
    }
    // Each part then keeps its own rounding.
    auto r = PartsArrondies(sommeFausse);
    EXPECT_DOUBLE_EQ(r[0], -0.42);
    EXPECT_DOUBLE_EQ(r[7], 0.5);
}

TEST(Causes, TheWaterfallRunsFromLastYearToThisYear) {
    auto a = Annee(0, Faire(2.61, {-0.42, 0, 0, 0, 0, 0, -0.31, 0.5}), {{57, 8, 10}}, -1);
    auto barres = Cascade(a, 0);
    ASSERT_EQ(barres.size(), 10);
    EXPECT_EQ(barres.front().libelle, QStringLiteral("1989"));
    EXPECT_EQ(barres.back().libelle, QStringLiteral("1990"));
    EXPECT_DOUBLE_EQ(barres.front().haut, 2.61);
    EXPECT_NEAR(barres.back().haut, 2.38, 1e-9);
    for (int i = 1; i + 1 < barres.size(); ++i) {
        EXPECT_DOUBLE_EQ(barres[i].bas, barres[i - 1].haut);
        EXPECT_EQ(barres[i].genre, barres[i].haut >= barres[i].bas ? GenreBarre::Hausse : GenreBarre::Baisse);
    }
    EXPECT_EQ(barres[1].libelle, QStringLiteral("Monnaie"));
    EXPECT_EQ(barres[1].genre, GenreBarre::Baisse);
}

TEST(Causes, SentencesNameTheLeversAndTheWorld) {
    struct Cas {
        int indicateur;
        Parts parts;
        QVector<Changement> changements;
        double ecartMondial;
        const char* phrase;
    };
    const Cas cas[] = {
        {0,
         Faire(2.6, {-0.4, 0, 0, 0, 0, 0, -0.3, 0}),
         {{57, 8, 10}},
         -1.5,
         "La hausse du taux d'intérêt a coûté 0,4 point de croissance ; le ralentissement mondial, 0,3."},
        {1,
         Faire(9, {0.1, 0, 0, 0, 0, 0, -0.3, 0.2}),
         {{57, 8, 7}, {51, 6, 6.5}},
         1,
         "L'embellie mondiale a retiré 0,3 point de chômage ; la baisse du taux d'intérêt et la dépréciation "
         "du "
         "franc ont ajouté 0,1 point de chômage. Le reste, +0,2 point, tient à l'élan propre de l'économie."},
        {5,
         Faire(50, {0, 0, 0, 0, -2.5, 0, 0, 0}),
         {{176, 1, 0}, {183, 1, 0}, {190, 0, 1}},
         0,
         "Les choix de structure ont coûté 2,5 points de popularité."},
        {3,
         Faire(-1, {0, 0.03, 0, 0, 0, 0, 0, 0}),
         {{26, 40, 42}},
         0,
         "La hausse de l'impôt sur les profits a amélioré le solde public de 0,03 point de PIB."},
        {5,
         Faire(50, {0, 0, 0, 0, 0, -4, 0, 0}),
         {{132, -1, 0}},
         0,
         "La suppression du droit de vote des femmes a coûté 4,0 points de popularité."},
        {2,
         Faire(3, {0, 0, 0, 0, 0, 0, 0, -0.5}),
         {},
         0,
         "Ni vos décisions ni le monde n'ont pesé cette année. Le reste, −0,5 point, tient à l'élan propre "
         "de "
         "l'économie."},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PhraseCauses(Annee(c.indicateur, c.parts, c.changements, c.ecartMondial), c.indicateur),
                  QString::fromUtf8(c.phrase));
}

TEST(Causes, ALibraryWithoutItSaysSoAndTheRealOneExplainsTheYear) {
    BibliothequeScriptee scriptee;
    scriptee.Installer();
    EXPECT_FALSE(PourquoiFourni());
    EXPECT_FALSE(LireAnneeExpliquee());
    EXPECT_FALSE(CheminSansRienFaire(6));
    EXPECT_TRUE(TextePasFourni().contains(QStringLiteral("ne fournit pas")));

    QString erreur;
    ASSERT_TRUE(ChargerBibliotheque(QStringLiteral(CHEMIN_BIBLIOTHEQUE), &erreur)) << erreur.toStdString();
    ASSERT_TRUE(PourquoiFourni());
    QTemporaryDir dossier;
    QString ancien = QDir::currentPath();
    QDir::setCurrent(dossier.path());
    Lib().GraineQuorvale(7);
    ASSERT_EQ(Lib().ChargeQuorvale("standard.dta"), 1);
    EXPECT_FALSE(LireAnneeExpliquee());
    ReinitialiserJeu();
    LireModele();
    M(57) = QStringLiteral("11");
    EcrireLeviers();
    Lib().ModelesQuorvale();
    LireModele();
    auto a = LireAnneeExpliquee();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->annee, 1989);
    ASSERT_EQ(a->changements.size(), 1);
    EXPECT_EQ(a->changements[0].k, 57);
    EXPECT_TRUE(PhraseCauses(*a, 0).contains(QStringLiteral("taux d'intérêt")))
        << PhraseCauses(*a, 0).toStdString();
    // The waterfall ends on what the indicator windows show.
    EXPECT_NEAR(Cascade(*a, 0).back().haut, std::get<double>(ValeurBibliotheque(6)), 1e-9);
    EXPECT_NEAR(Cascade(*a, 5).back().haut, std::get<double>(ValeurBibliotheque(96)), 1e-9);
    auto chemin = CheminSansRienFaire(57);
    ASSERT_TRUE(chemin);
    ASSERT_EQ(chemin->size(), 13);
    EXPECT_NE(chemin->back(), 11);
    QDir::setCurrent(ancien);
}
