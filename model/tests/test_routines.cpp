// SPDX-License-Identifier: GPL-3.0-or-later
// The shared routines: number forms, reading and writing through the library.
#include <gtest/gtest.h>
#include <limits>

#include "bibliotheque_scriptee.hpp"
#include "politiques.hpp"
#include "routines.hpp"

namespace {

class Routines : public ::testing::Test {
  protected:
    void SetUp() override {
        ReinitialiserJeu();
        lib.Installer();
    }
    BibliothequeScriptee lib;
};

} // namespace

TEST(Formes, StandardNumberToText) {
    struct Cas {
        double x;
        const char* texte;
    } cas[] = {{0, " 0"},
               {0.5, " .5"},
               {-0.25, "-.25"},
               {12.5, " 12.5"},
               {-3, "-3"},
               {1989, " 1989"},
               {2.35, " 2.35"},
               {1e20, " 1E+20"},
               {-1234.56, "-1234.56"},
               {0.1 + 0.2, " .3"},
               // 15 digits would round these past the largest double, which reads back infinite.
               {1.7976931348623157e308, " 1.7976931348623157E+308"},
               {-1.7976931348623157e308, "-1.7976931348623157E+308"}};
    for (const auto& c : cas)
        EXPECT_EQ(NombreEnTexte(c.x), QString::fromUtf8(c.texte)) << c.x;
    // Fifteen digits everywhere else: close, and always finite.
    for (double x : {1.7976931348623157e308, -1.797693134862315e308, 1e300}) {
        EXPECT_NEAR(NombreEnTete(NombreEnTexte(x)) / x, 1, 1e-14) << x;
        EXPECT_EQ(Arrondi2(x), x);
    }
}

TEST(Formes, LeadingNumberOfAText) {
    struct Cas {
        const char* texte;
        double x;
    } cas[] = {{" 12.5", 12.5},
               {"3,456", 3},
               {"-.25", -0.25},
               {"", 0},
               {"abc", 0},
               {"  1 2 3", 123},
               {"1E3", 1000},
               {"2.5e-1x", 0.25},
               {"+7", 7},
               {"12.3.4", 12.3},
               {"- 5", -5},
               {"1e", 1},
               {"1e400", std::numeric_limits<double>::max()},
               {"-1e400", -std::numeric_limits<double>::max()},
               {"5e-999", 0}};
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(NombreEnTete(QString::fromUtf8(c.texte)), c.x) << c.texte;
}

TEST(Formes, RoundingBoundsAndFormat) {
    EXPECT_DOUBLE_EQ(Arrondi2(2.125), 2.13);
    EXPECT_DOUBLE_EQ(Arrondi2(-2.125), -2.12);
    EXPECT_DOUBLE_EQ(Arrondi2(2.346), 2.35);
    EXPECT_DOUBLE_EQ(Maxi(1, 2), 2);
    EXPECT_DOUBLE_EQ(Mini(1, 2), 1);
    double x = -4;
    Borner(0, x, 10);
    EXPECT_EQ(x, 0);
    x = 40;
    Borner(0, x, 10);
    EXPECT_EQ(x, 10);

    struct CasBorne {
        const char* texte;
        const char* resultat;
    } bornes[] = {{"0.2", " .5"}, {"0,7", "0,7"}, {"150", " 99"}, {"abc", " .5"}, {" 12", " 12"}};
    for (const auto& c : bornes)
        EXPECT_EQ(BornerTexte(0.5, QString::fromUtf8(c.texte), 99, QStringLiteral("t")),
                  QString::fromUtf8(c.resultat))
            << c.texte;

    EXPECT_EQ(FormatNombre(0.5), QStringLiteral(" 0.5"));
    EXPECT_EQ(FormatNombre(12.5), QStringLiteral(" 12.5"));
    EXPECT_EQ(FormatNombre(-0.25), QStringLiteral("-0.25"));
    EXPECT_EQ(FormatNombre(7), QStringLiteral(" 7"));
    EXPECT_EQ(FormatNombre(Valeur{QStringLiteral("0.5")}), QStringLiteral("0.5"));
    EXPECT_EQ(FormatNombre(Valeur{QStringLiteral(" .75")}), QStringLiteral(" 0.75"));
    EXPECT_EQ(FormatNombre(Valeur{QStringLiteral("12.5")}), QStringLiteral("12.5"));
    EXPECT_EQ(VirguleEnPoint(QStringLiteral("1,2,3")), QStringLiteral("1.2.3"));
}

TEST_F(Routines, ReadingTheLibrary) {
    lib.Fixer(10, 0, "3,456");
    lib.Fixer(10, 1, "3,456");
    lib.Fixer(11, 0, "3,5");
    lib.Fixer(12, 2, "2.346");
    lib.Fixer(127, 0, "");
    lib.Fixer(128, 0, "Anne-Sophie Lebrun");
    EXPECT_DOUBLE_EQ(Nombre(ValeurBibliotheque(10)), 3.46);
    EXPECT_EQ(TexteBibliothequeA(10, 1), QStringLiteral(" 3"));
    EXPECT_DOUBLE_EQ(Nombre(ValeurBibliotheque(11)), 3.5);
    EXPECT_EQ(FormatNombre(ValeurBibliotheque(11)), QStringLiteral(" 3.5"));
    EXPECT_DOUBLE_EQ(NombreBibliothequeA(12, 2), 2.346);
    EXPECT_EQ(ValeurBibliotheque(127), Valeur{QString()});
    EXPECT_EQ(ValeurBibliotheque(128), Valeur{QStringLiteral("Anne-Sophie Lebrun")});
}

TEST_F(Routines, UntouchedLeversGoBackRoundedAndInOrder) {
    lib.Fixer(57, 0, "2.346");
    lib.Fixer(45, 0, "5284,3");
    lib.Fixer(131, 0, "-1");
    lib.Fixer(127, 0, "Nom");
    LireModele();
    M(9) = QStringLiteral("45,5"); // typed by the player
    lib.journal.clear();
    EcrireLeviers();

    QStringList attendu;
    for (int16_t k : catalogue::Leviers) {
        QString texte = k == 57    ? QStringLiteral(" 2.35")
                        : k == 45  ? QStringLiteral(" 5284.3")
                        : k == 131 ? QStringLiteral("-1")
                        : k == 9   ? QStringLiteral("45.5")
                                   : QStringLiteral(" 0");
        attendu << QStringLiteral("Set %1 %2").arg(k).arg(texte);
    }
    EXPECT_EQ(lib.journal, attendu);
}

TEST_F(Routines, FullReadInIndexOrderAndHistoryPoints) {
    for (int i = 0; i <= 13; ++i)
        lib.Fixer(nom::annee, i, std::to_string(1995 - i));
    for (int i = 1; i <= 13; ++i)
        lib.Fixer(6, i, i % 4 == 0 ? "-1.5" : std::to_string(i) + ".25");
    LireModele();
    EXPECT_DOUBLE_EQ(MNombre(nom::annee), 1995);

    auto points = PointsHistorique(6);
    ASSERT_EQ(points.size(), 13);
    EXPECT_EQ(points.front().annee, QStringLiteral(" 1982"));
    EXPECT_EQ(points.back().annee, QStringLiteral(" 1994"));
    EXPECT_DOUBLE_EQ(points.front().valeur, 13.25);
    EXPECT_DOUBLE_EQ(points[1].valeur, -1.5); // period 12
    EXPECT_EQ(points[1].couleur, 4);
    EXPECT_EQ(points[0].couleur, 1);
}

TEST_F(Routines, TheYearStepCallsTheLibraryInItsOrder) {
    lib.Fixer(57, 0, "9.5");
    LireModele();
    lib.surModeles = [this] { lib.Fixer(nom::annee, 0, "1990"); };
    std::vector<bool> occupations;
    lib.journal.clear();
    lib.journalLectures = true;
    PasserAnnee([&](bool occupe) {
        occupations.push_back(occupe);
        lib.journal << (occupe ? QStringLiteral("occupé") : QStringLiteral("libre"));
    });
    QStringList attendu;
    for (int k : catalogue::Leviers)
        attendu << QStringLiteral("Set %1").arg(k);
    attendu << QStringLiteral("Modeles") << QStringLiteral("occupé") << QStringLiteral("Export");
    for (int k = 0; k < catalogue::NbVariables; ++k)
        attendu << QStringLiteral("Get %1 0").arg(k);
    attendu << QStringLiteral("libre");
    QStringList vu;
    for (const QString& ligne : lib.journal)
        vu << ligne.section(QLatin1Char(' '), 0, ligne.startsWith(QLatin1String("Get")) ? 2 : 1);
    EXPECT_EQ(vu, attendu);
    EXPECT_DOUBLE_EQ(MNombre(nom::annee), 1990);

    // The game's files go to the library by name; its answer alone decides.
    lib.journal.clear();
    lib.journalLectures = false;
    EXPECT_TRUE(ChargerDepart());
    EXPECT_TRUE(ChargerPartie(QStringLiteral("été.qvr")));
    lib.resultatCharge = 0;
    lib.resultatSauve = 0;
    EXPECT_FALSE(ChargerPartie(QStringLiteral("x.qvr")));
    EXPECT_FALSE(SauverPartie(QStringLiteral("y.qvr")));
    // A save sends the levers first, as the year step does.
    QStringList charges{QStringLiteral("Charge standard.dta"), QStringLiteral("Charge été.qvr"),
                        QStringLiteral("Charge x.qvr")};
    for (int k : catalogue::Leviers)
        charges << QStringLiteral("Set %1").arg(k);
    charges << QStringLiteral("Sauve y.qvr");
    QStringList vus;
    for (const QString& ligne : lib.journal)
        vus << (ligne.startsWith(QLatin1String("Set")) ? ligne.section(QLatin1Char(' '), 0, 1) : ligne);
    EXPECT_EQ(vus, charges);
    lib.nbReactions = 3;
    EXPECT_EQ(Reactions(), (QVector<int>{1, 2, 3}));
}

TEST_F(Routines, AdvisersPoliciesChangeTheLeversThroughTheCommand) {
    // Last year: inflation -2 %, growth 2 %; values are read at periods 1 and 2.
    struct {
        int k;
        const char* v1;
        const char* v2;
    } passe[] = {{25, "-2", "3"},    {6, "2", "1"},       {45, "5000", "4900"}, {13, "200", "190"},
                 {15, "300", "280"}, {30, "1000", "990"}, {57, "9", "8"},       {26, "42", "42"},
                 {27, "12", "12"},   {10, "-100", "-90"}, {46, "-20", "-10"},   {40, "1000", "950"},
                 {7, "30", "30"},    {8, "14", "14"},     {44, "16", "16"}};
    for (const auto& p : passe) {
        lib.Fixer(p.k, 1, p.v1);
        lib.Fixer(p.k, 2, p.v2);
    }
    LireModele();
    int signaux = 0;
    DefinirSuiviLeviers(this, [&] { ++signaux; });
    lib.journal.clear();

    // Each lever the plan moves reaches the mirror and the library alike, told once.
    const auto meme = [this] {
        for (const QString& ligne : lib.Ecritures()) {
            const int k = ligne.section(QLatin1Char(' '), 1, 1).toInt();
            EXPECT_EQ((lib.valeurs[{k, 0}]), NombreEnTexte(MNombre(k)).toStdString()) << k;
        }
    };
    PolitiqueCabinet();
    EXPECT_EQ(signaux, 1);
    EXPECT_DOUBLE_EQ(Nombre(M(57)), 1); // 0.5 raised to its lower bound
    EXPECT_DOUBLE_EQ(Nombre(M(45)), Arrondi2(5000 * 1.012));
    EXPECT_TRUE(lib.Ecritures().contains(QStringLiteral("Set 45 ") + NombreEnTexte(MNombre(45))));
    meme();

    M(85) = 50.0;
    M(16) = 1000.0;
    PolitiqueStabilite();
    double f = 1 - 2.0 / 70;
    EXPECT_DOUBLE_EQ(Nombre(M(57)), 12);
    EXPECT_DOUBLE_EQ(Nombre(M(45)), Arrondi2(5000 / f));
    EXPECT_DOUBLE_EQ(Nombre(M(15)), 280);
    EXPECT_DOUBLE_EQ(Nombre(M(26)), Arrondi2(42 / (1 - 0.05)));
    EXPECT_DOUBLE_EQ(Nombre(M(7)), Arrondi2(30 / (1 - 0.5 * 10.0 / 950)));
    EXPECT_DOUBLE_EQ(Nombre(M(185)), 1);

    M(83) = 30.0;
    PolitiqueRelance();
    EXPECT_DOUBLE_EQ(Nombre(M(57)), 7.7);
    EXPECT_DOUBLE_EQ(Nombre(M(44)), 17);
    EXPECT_DOUBLE_EQ(Nombre(M(23)), 2);
    EXPECT_DOUBLE_EQ(Nombre(M(186)), 1);
    meme();
    DefinirSuiviLeviers(this, {});
}

TEST_F(Routines, StabilityPolicyWithoutBenefitsOrSpendingStaysFinite) {
    lib.Fixer(45, 1, "100");
    LireModele(); // every other value reads 0, W40 and M[16] included
    PolitiqueStabilite();
    EXPECT_DOUBLE_EQ(Nombre(M(45)), 150); // below the floor after the division
    for (int k : {7, 8, 26, 27})
        EXPECT_TRUE(std::isfinite(Nombre(M(k)))) << k;
    EXPECT_DOUBLE_EQ(Nombre(M(26)), 5);
    // Solidarity spending and benefits stop at their records' floors, as a page holds them.
    EXPECT_DOUBLE_EQ(Nombre(M(15)), 1);
    EXPECT_DOUBLE_EQ(Nombre(M(30)), 1);
}

#include "hasard.hpp"

TEST(Hasard, SeededDrawsReplayAndStayInRange) {
    GrainerHasard(42);
    double a = Aleatoire();
    int n = TirerEntier(10);
    GrainerHasard(42);
    EXPECT_EQ(Aleatoire(), a);
    EXPECT_EQ(TirerEntier(10), n);
    for (int i = 0; i < 1000; ++i) {
        double x = Aleatoire();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        int k = TirerEntier(3);
        EXPECT_GE(k, 0);
        EXPECT_LT(k, 3);
    }
    EXPECT_EQ(TirerEntier(0), 0);
}
