// SPDX-License-Identifier: GPL-3.0-or-later
// The "Prévisions" window on the real library, and what it shows without one that forecasts.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "PREVISIO.hpp"
#include "aide.hpp"
#include "aide_au_sujet.hpp"
#include "bibliotheque_scriptee.hpp"
#include "ecrans.hpp"
#include "info.hpp"
#include "miroir.hpp"
#include "previsions.hpp"
#include "routines.hpp"

namespace {

// "2,4 (1,2 à 3,5)" as three numbers.
std::array<double, 3> Chiffres(const QString& texte) {
    // The pattern demands the exact form: one decimal, a comma, and the typographic minus sign
    // instead of the hyphen. It is static so that it is compiled once.
    static const QRegularExpression forme(
        QStringLiteral("^(−?[0-9]+,[0-9]) \\((−?[0-9]+,[0-9]) à (−?[0-9]+,[0-9])\\)$"));
    auto m = forme.match(texte);
    auto nombre = [&](int n) {
        return m.captured(n)
            .replace(QChar(0x2212), QLatin1Char('-'))
            .replace(QLatin1Char(','), QLatin1Char('.'))
            .toDouble();
    };
    // Text in another form gives three NaN. Comparisons with NaN are false, so the caller's range
    // check fails instead of passing on zeros.
    if (!m.hasMatch())
        return {NAN, NAN, NAN};
    return {nombre(1), nombre(2), nombre(3)};
}

// Everything the program can read of the library's game.
QStringList ToutLire() {
    // A flat list of raw texts, fourteen periods for each variable. Two such lists, taken before
    // and after a forecast, are equal only if no readable value changed.
    QStringList t;
    for (int k = 0; k < catalogue::NbVariables; ++k)
        for (int p = 0; p < 14; ++p)
            t << TexteBrut(k, p);
    return t;
}

} // namespace

class TestPrevisionsFenetre : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;
    QString ancien;

    FenetrePrevisions* Ouvrir() {
        return qobject_cast<FenetrePrevisions*>(MontrerEcran(QStringLiteral("Previsions")));
    }
    // A label that is missing gives an empty string, so the comparison fails with a message
    // instead of the test crashing on a null pointer.
    QString Texte(QWidget* f, const QString& nom) {
        auto* l = f->findChild<QLabel*>(nom);
        return l ? l->text() : QString();
    }

  private slots:
    void initTestCase() {
        ancien = QDir::currentPath();
        QDir::setCurrent(dossier.path());
    }
    void cleanupTestCase() { QDir::setCurrent(ancien); }
    void init() {
        QString erreur;
        // The order matters: load the library, reset the program's side, load a game, and only
        // then read it into the mirror. One year is computed at the end, so 1989 is finished and
        // the forecasts are for 1990.
        QVERIFY2(ChargerBibliotheque(QStringLiteral(CHEMIN_BIBLIOTHEQUE), &erreur), qPrintable(erreur));
        ReinitialiserJeu();
        OublierEcrans();
        InstallerFenetresInfo();
        Lib().GraineQuorvale(11);
        QCOMPARE(Lib().ChargeQuorvale("standard.dta"), int16_t(1));
        LireModele();
        EcrireLeviers();
        Lib().ModelesQuorvale();
        LireModele();
    }
    void cleanup() {
        OublierEcrans();
        QTest::qWait(0);
    }

    // Before the first validation the indicator windows show the real 1989: the forecast of
    // 1989 says it starts from 1988, as its first column does.
    void premiereAnneeDitDOuEllePart() {
        QCOMPARE(Lib().ChargeQuorvale("standard.dta"), int16_t(1));
        LireModele();
        auto* f = Ouvrir();
        QVERIFY(f && f->Tableau());
        QCOMPARE(
            Texte(f, QStringLiteral("Titre")),
            QStringLiteral("Prévisions pour 1989, si vous validiez l'année maintenant ; elles partent de "
                           "1988, la dernière année connue (les indicateurs montrent les chiffres réels "
                           "de 1989)"));
        QCOMPARE(Texte(f, QStringLiteral("ColonneAvant")), QStringLiteral("1988"));
    }

    void sixFourchettesQuiSuiventLesLeviers() {
        const QStringList avant = ToutLire();
        auto* f = Ouvrir();
        QVERIFY(f && f->Tableau());
        QCOMPARE(f->windowTitle(), QStringLiteral("Prévisions"));
        QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(Texte(f, QStringLiteral("Titre")),
                 QStringLiteral("Prévisions pour 1990, si vous validiez l'année maintenant"));
        QCOMPARE(Texte(f, QStringLiteral("ColonneAvant")), QStringLiteral("1989"));
        QCOMPARE(Texte(f, QStringLiteral("Libelle3")), QStringLiteral("Solde public (% du PIB)"));
        for (int i = 0; i < catalogue::NbIndicateurs; ++i)
            for (const char* colonne : {"Decisions%1", "SansRienFaire%1"}) {
                const QString t = Texte(f, QString::fromLatin1(colonne).arg(i));
                auto [mediane, bas, haut] = Chiffres(t);
                QVERIFY2(bas <= mediane && mediane <= haut, qPrintable(t));
            }
        // Last year as the indicator windows have it.
        QCOMPARE(Texte(f, QStringLiteral("Avant0")), ChiffrePrevision(NombreBibliothequeA(6, 1)));
        // The library computed with the mirror's levers and has its own back.
        QCOMPARE(ToutLire(), avant);

        // A page closes on a much higher interest rate: growth is expected lower, doing nothing
        // is not changed.
        const double croissance = Chiffres(Texte(f, QStringLiteral("Decisions0")))[0];
        const QString sansRien = Texte(f, QStringLiteral("SansRienFaire0"));
        M(57) = QStringLiteral("25");
        SignalerLeviersChanges();
        SignalerLeviersChanges();
        QTest::qWait(0);
        QVERIFY(Chiffres(Texte(f, QStringLiteral("Decisions0")))[0] < croissance - 0.2);
        QCOMPARE(Texte(f, QStringLiteral("SansRienFaire0")), sansRien);
        QCOMPARE(ToutLire(), avant);
        f->grab();

        // A caption opens its indicator's topic; popularity, which has none, the forecasts'.
        QCOMPARE(SujetPrevision(0), 76);
        QCOMPARE(SujetPrevision(5), SujetManuelPrevisions);
        QTest::mouseClick(f->findChild<QLabel*>(QStringLiteral("Libelle0")), Qt::LeftButton);
        QVERIFY(VisionneuseAide());
        FermerAide();

        VerifierF1OuvreLeManuel(f, SujetManuelPrevisions, QStringLiteral("Prévisions"));
        if (QTest::currentTestFailed())
            return;

        // Esc closes it; a page closing afterwards reaches no window.
        QTest::keyClick(f, Qt::Key_Escape);
        QTest::qWait(0);
        QVERIFY(!Ecran(QStringLiteral("Previsions")));
        SignalerLeviersChanges();
        QTest::qWait(0);
    }

    void planDUnConseillerSansLAdopter() {
        // Both the library's values and the mirror are copied, because trying out a plan could
        // leave its levers in either one.
        const QStringList avant = ToutLire();
        const auto miroir = Jeu().Miroir;
        // "Croissance (%) : 1,9 (0,9 à 2,9), contre 2,2 (1,2 à 3,2)": the plan's, then the
        // levers' as they stand.
        static const QRegularExpression ligne(
            QStringLiteral("^Croissance \\(%\\) : (−?[0-9]+,[0-9]) .*, contre (−?[0-9]+,[0-9]) "));
        auto croissances = [](const QString& texte) {
            const QStringList lignes = texte.split(QLatin1Char('\n'));
            auto m = ligne.match(lignes.value(3));
            auto nombre = [&](int n) {
                return m.captured(n)
                    .replace(QChar(0x2212), QLatin1Char('-'))
                    .replace(QLatin1Char(','), QLatin1Char('.'))
                    .toDouble();
            };
            // The whole layout is checked before a number is trusted: three lines before the
            // indicators, the heading on the third, growth on the fourth. Anything else gives NaN
            // twice.
            return m.hasMatch() && lignes.size() == 3 + catalogue::NbIndicateurs &&
                           lignes[2].startsWith(QStringLiteral("Prévisions pour 1990"))
                       ? std::pair{nombre(1), nombre(2)}
                       : std::pair{double(NAN), double(NAN)};
        };
        const QString relance = TextePrevisionPolitique(Politique::Relance);
        const QString rigueur = TextePrevisionPolitique(Politique::Rigueur);
        auto [avecRelance, actuelle] = croissances(relance);
        auto [avecRigueur, actuelleAussi] = croissances(rigueur);
        // Must come before the comparisons: it reports a text that could not be read, showing
        // both, instead of a puzzling difference between numbers.
        QVERIFY2(!std::isnan(avecRelance) && !std::isnan(avecRigueur), qPrintable(relance + rigueur));
        // Both boxes give the same forecast of the levers in force; the plans differ as they should.
        QCOMPARE(actuelle, actuelleAussi);
        QVERIFY2(avecRelance > avecRigueur, qPrintable(relance + rigueur));
        QVERIFY(Jeu().Miroir == miroir);
        QCOMPARE(ToutLire(), avant);
    }

    // Covers two ways of having no forecast, a library without the entry point and one that
    // answers with an empty string. In both, the advisers' text is empty rather than an error.
    void bibliothequeSansPrevisions() {
        BibliothequeScriptee lib;
        lib.Installer();
        auto* f = Ouvrir();
        QVERIFY(f && !f->Tableau() && f->Message());
        QCOMPARE(TextePrevisionPolitique(Politique::Relance), QString());
        // The window showing the message is unloaded before the entry point is added, so the
        // second half starts with no window open.
        DechargerEcran(QStringLiteral("Previsions"));
        // One that has the entry point but gives no forecast (an older one).
        Lib().PourquoiQuorvale = [](int16_t, int16_t, int16_t, char* tampon) { tampon[0] = '\0'; };
        QVERIFY(!LireAnneePrevue());
        QCOMPARE(TextePrevisionPolitique(Politique::Relance), QString());
    }
};

QTEST_MAIN(TestPrevisionsFenetre)
#include "test_previsions_fenetre.moc"
