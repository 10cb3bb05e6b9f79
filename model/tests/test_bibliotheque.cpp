// The binding: loading the library by file name, and the mirror read through the real library.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "bibliotheque.hpp"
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

TEST(Binding, RealLibraryFillsTheMirror) {
    QString erreur;
    ASSERT_TRUE(ChargerBibliotheque(QStringLiteral(CHEMIN_BIBLIOTHEQUE), &erreur)) << erreur.toStdString();
    QTemporaryDir dossier;
    QString ancien = QDir::currentPath();
    QDir::setCurrent(dossier.path());
    ASSERT_EQ(Lib().ChargeQuorvale("standard.dta"), 1);
    ReinitialiserJeu();
    LireModele();
    EXPECT_DOUBLE_EQ(MNombre(65), 1989);
    EXPECT_TRUE(EstTexte(M(127)));
    EXPECT_FALSE(EstTexte(M(126)));

    // A typed lever goes to the library as typed, comma replaced.
    M(57) = QStringLiteral("8,5");
    EcrireLeviers();
    EXPECT_EQ(TexteBrut(57, 0), QStringLiteral("8.5"));
    Lib().ModelesQuorvale();
    LireModele();
    EXPECT_DOUBLE_EQ(MNombre(65), 1990);
    EXPECT_DOUBLE_EQ(ValeurModeleA(57, 1), 8.5);
    QDir::setCurrent(ancien);
}
