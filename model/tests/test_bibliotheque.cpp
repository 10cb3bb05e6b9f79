// SPDX-License-Identifier: GPL-3.0-or-later
// The binding: loading the library by file name, and the mirror read through the real library.
#include <gtest/gtest.h>

#include <QFile>

#include "bibliotheque.hpp"
#include "dossier_de_jeu.hpp"
#include "routines.hpp"

TEST(Binding, MissingLibraryOrEntryPointIsAFrenchMessage) {
    QString erreur;
    EXPECT_FALSE(ChargerBibliotheque(QStringLiteral("/nulle/part/libquorvale.so"), &erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("« /nulle/part/libquorvale.so »"))) << erreur.toStdString();

    // Any library without our entry points.
    erreur.clear();
    EXPECT_FALSE(ChargerBibliotheque(QStringLiteral("libc.so.6"), &erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("point d'entrée « ChargeQuorvale »"))) << erreur.toStdString();
}

using RealLibrary = DossierDeJeu;

TEST_F(RealLibrary, FillsTheMirrorAndStepsAYear) {
    QString erreur;
    ASSERT_TRUE(ChargerBibliotheque(QStringLiteral(CHEMIN_BIBLIOTHEQUE), &erreur)) << erreur.toStdString();
    ASSERT_TRUE(ChargerDepart());
    ReinitialiserJeu();
    LireModele();
    EXPECT_DOUBLE_EQ(MNombre(nom::annee), 1989);
    EXPECT_TRUE(EstTexte(M(127)));
    EXPECT_FALSE(EstTexte(M(126)));

    // A typed lever goes to the library as typed, comma replaced.
    M(57) = QStringLiteral("8,5");
    EcrireLeviers();
    EXPECT_EQ(TexteBrut(57, 0), QStringLiteral("8.5"));
    PasserAnnee();
    EXPECT_DOUBLE_EQ(MNombre(nom::annee), 1990);
    EXPECT_DOUBLE_EQ(NombreBibliothequeA(57, 1), 8.5);
    EXPECT_TRUE(QFile::exists(QStringLiteral("quorvale.out")));

    // Saved and loaded back by name; a name the library cannot read is refused.
    ASSERT_TRUE(SauverPartie(QStringLiteral("essai.qvr")));
    ASSERT_TRUE(ChargerDepart());
    ASSERT_TRUE(ChargerPartie(QStringLiteral("essai.qvr")));
    LireModele();
    EXPECT_DOUBLE_EQ(MNombre(nom::annee), 1990);
    EXPECT_FALSE(ChargerPartie(QStringLiteral("absente.qvr")));
}
