// SPDX-License-Identifier: GPL-3.0-or-later
// The advisers' reports: diagnoses, bands and ratios, and the three windows.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "aide.hpp"
#include "bibliotheque_scriptee.hpp"
#include "ecrans.hpp"
#include "miroir.hpp"
#include "rapports.hpp"
#include "rapports_fenetres.hpp"
#include "routines.hpp"

using Valeurs = QList<QPair<int, double>>;
Q_DECLARE_METATYPE(Valeurs)

namespace {
const QString RelancerAvecRaison = QStringLiteral("Vous voulez relancer l'économie, et vous avez raison");
const QString RelancePrudente =
    QStringLiteral("Nous pouvons améliorer la situation grâce à un plan de relance prudent");
const QString VoirLaBanque =
    QStringLiteral("Je vous conseille de consulter mon collègue de la Banque de France. Il faut sans doute "
                   "en priorité lutter "
                   "contre l'inflation et la détérioration de nos échanges extérieurs");
const QString Refroidir = QStringLiteral("Vous souhaitez sans doute refroidir l'économie. En effet:");
const QString RigueurModeree =
    QStringLiteral("Il est possible d'assainir l'économie grâce à un plan de rigueur modéré");
const QString VoirLaPrevision = QStringLiteral("Je viens de consulter la Direction de la Prévision. Vous "
                                               "devriez aller les voir afin de prendre les mesures "
                                               "qui s'imposent pour relancer l'économie");

// The ratio remarks of the base state below, in report order.
const QStringList RatiosPrevision = {QStringLiteral("· Le taux d'investissement est bon"),
                                     QStringLiteral("· La consommation est médiocre"),
                                     QStringLiteral("· Comptes sociaux à surveiller")};
const QStringList RatiosGouverneur = {QStringLiteral("· Le franc est sans doute sous-évalué"),
                                      QStringLiteral("· Nos exportations sont dynamiques"),
                                      QStringLiteral("· Le déficit public est important")};
} // namespace

class TestRapports : public QObject {
    Q_OBJECT
    BibliothequeScriptee lib;

    // Every mark at 50; r = 0.2, k = 1.04, s = 0, d = 0.3, x = 1.05, p = -0.05.
    void EtatDeBase() {
        for (int k = 82; k <= 90; ++k)
            M(k) = 50.0;
        M(20) = 200.0;
        M(38) = 1000.0;
        M(4) = 104.0;
        lib.Fixer(4, 2, "100");
        M(46) = 0.0;
        M(40) = 100.0;
        M(51) = 6.8;
        M(53) = 6.5;
        M(19) = 105.0;
        lib.Fixer(19, 2, "100");
        M(10) = -5.0;
        M(16) = 100.0;
    }
    void Appliquer(const Valeurs& miroir, const Valeurs& avantDernier) {
        for (const auto& [k, v] : miroir)
            M(k) = v;
        for (const auto& [k, v] : avantDernier)
            lib.Fixer(k, 2, QString::number(v, 'g', 17).toStdString());
    }

  private slots:
    void init() {
        lib = BibliothequeScriptee();
        lib.Installer();
        ReinitialiserJeu();
        OublierEcrans();
        EtatDeBase();
    }
    void cleanup() {
        OublierEcrans();
        QTest::qWait(0);
    }

    void prevision_data() {
        QTest::addColumn<Valeurs>("miroir");
        QTest::addColumn<Valeurs>("avantDernier");
        QTest::addColumn<QString>("diagnostic");
        QTest::addColumn<QStringList>("remarques");
        auto ratios = [](int i, const QString& r) {
            QStringList l = RatiosPrevision;
            l[i] = r;
            return l;
        };
        QTest::newRow("croissance décevante seule")
            << Valeurs{{82, 35}, {83, 45}} << Valeurs{} << RelancerAvecRaison
            << QStringList{QStringLiteral("· La croissance est décevante")} + RatiosPrevision;
        QTest::newRow("tout à 50") << Valeurs{} << Valeurs{} << RelancePrudente << RatiosPrevision;
        QTest::newRow("20 dans la deuxième bande")
            << Valeurs{{83, 20}, {82, 19.99}} << Valeurs{} << RelancerAvecRaison
            << QStringList{QStringLiteral("· Le chomage est très inquiétant"),
                           QStringLiteral("· La croissance est lamentable")} +
                   RatiosPrevision;
        QTest::newRow("chômage trop élevé, 40 n'est pas en dessous")
            << Valeurs{{83, 39.99}, {82, 40}} << Valeurs{} << RelancerAvecRaison
            << QStringList{QStringLiteral("· Le chomage est trop élevé")} + RatiosPrevision;
        QTest::newRow("chômage catastrophique, croissance très faible")
            << Valeurs{{83, 5}, {82, 29.99}} << Valeurs{} << RelancerAvecRaison
            << QStringList{QStringLiteral("· Le chomage est catastrophique"),
                           QStringLiteral("· La croissance est très faible")} +
                   RatiosPrevision;
        QTest::newRow("inflation à 40 : la Banque de France")
            << Valeurs{{84, 40}} << Valeurs{} << VoirLaBanque << RatiosPrevision;
        QTest::newRow("solde à 40 : la Banque de France")
            << Valeurs{{85, 40}} << Valeurs{} << VoirLaBanque << RatiosPrevision;
        QTest::newRow("r juste sous 0,2") << Valeurs{{20, 199.99}} << Valeurs{} << RelancePrudente
                                          << ratios(0, QStringLiteral("· On investit moyennement"));
        QTest::newRow("r = 0,18") << Valeurs{{20, 180}} << Valeurs{} << RelancePrudente
                                  << ratios(0, QStringLiteral("· On investit moyennement"));
        QTest::newRow("r sous 0,18") << Valeurs{{20, 179.99}} << Valeurs{} << RelancePrudente
                                     << ratios(0, QStringLiteral("· L'investissement est inquiétant"));
        QTest::newRow("k au-dessus de 1,04") << Valeurs{{4, 104.01}} << Valeurs{} << RelancePrudente
                                             << ratios(1, QStringLiteral("· La consommation est soutenue"));
        QTest::newRow("k = 1,01") << Valeurs{{4, 101}} << Valeurs{} << RelancePrudente
                                  << ratios(1, QStringLiteral("· La consommation est en difficulté"));
        QTest::newRow("s sous -0,02") << Valeurs{{46, -2.01}} << Valeurs{} << RelancePrudente
                                      << ratios(2, QStringLiteral("· Comblez le trou de la Sécu"));
        QTest::newRow("s = -0,02") << Valeurs{{46, -2}} << Valeurs{} << RelancePrudente << RatiosPrevision;
        QTest::newRow("s = 0,01") << Valeurs{{46, 1}} << Valeurs{} << RelancePrudente
                                  << ratios(2, QStringLiteral("· Bravo pour le solde de la Sécu"));
        QTest::newRow("PIB nul") << Valeurs{{38, 0}} << Valeurs{} << RelancePrudente
                                 << RatiosPrevision.mid(1);
        QTest::newRow("consommation d'il y a deux ans nulle")
            << Valeurs{} << Valeurs{{4, 0}} << RelancePrudente
            << QStringList{RatiosPrevision[0], RatiosPrevision[2]};
        QTest::newRow("prestations nulles")
            << Valeurs{{40, 0}} << Valeurs{} << RelancePrudente << RatiosPrevision.mid(0, 2);
        QTest::newRow("tout nul") << Valeurs{{20, 0}, {38, 0}, {4, 0}, {46, 0}, {40, 0}} << Valeurs{{4, 0}}
                                  << RelancePrudente << QStringList{};
    }
    void prevision() {
        QFETCH(Valeurs, miroir);
        QFETCH(Valeurs, avantDernier);
        Appliquer(miroir, avantDernier);
        Rapport r = RapportPrevision();
        QTEST(r.diagnostic, "diagnostic");
        QTEST(r.remarques, "remarques");
    }

    void gouverneur_data() {
        QTest::addColumn<Valeurs>("miroir");
        QTest::addColumn<Valeurs>("avantDernier");
        QTest::addColumn<QString>("diagnostic");
        QTest::addColumn<QStringList>("remarques");
        auto ratios = [](int i, const QString& r) {
            QStringList l = RatiosGouverneur;
            l[i] = r;
            return l;
        };
        QTest::newRow("inflation à 40, solde à 60, le reste à 30")
            << Valeurs{{84, 40}, {85, 60}, {82, 30}, {83, 30}} << Valeurs{} << VoirLaPrevision
            << RatiosGouverneur;
        QTest::newRow("tout à 50") << Valeurs{} << Valeurs{} << RigueurModeree << RatiosGouverneur;
        QTest::newRow("inflation 20, solde 39")
            << Valeurs{{84, 20}, {85, 39}} << Valeurs{} << Refroidir
            << QStringList{QStringLiteral("· L'inflation est très inquiétante"),
                           QStringLiteral("· Le solde extérieur est mauvais")} +
                   RatiosGouverneur;
        QTest::newRow("inflation 19, solde 29")
            << Valeurs{{84, 19}, {85, 29}} << Valeurs{} << Refroidir
            << QStringList{QStringLiteral("· L'inflation est insupportable"),
                           QStringLiteral("· Commerce extérieur consternant")} +
                   RatiosGouverneur;
        QTest::newRow("inflation 39, solde 10")
            << Valeurs{{84, 39}, {85, 10}} << Valeurs{} << Refroidir
            << QStringList{QStringLiteral("· Je trouve l'inflation top forte"),
                           QStringLiteral("· Commerce extérieur désastreux")} +
                   RatiosGouverneur;
        QTest::newRow("croissance à 40 : la Prévision")
            << Valeurs{{82, 40}} << Valeurs{} << VoirLaPrevision << RatiosGouverneur;
        QTest::newRow("d juste sous 0,3")
            << Valeurs{{51, 6.79}} << Valeurs{} << RigueurModeree
            << ratios(0, QStringLiteral("· Les marchés des changes sont calmes"));
        QTest::newRow("d = -0,3") << Valeurs{{51, 6.2}} << Valeurs{} << RigueurModeree
                                  << ratios(0, QStringLiteral("· Les marchés des changes sont calmes"));
        QTest::newRow("d sous -0,3") << Valeurs{{51, 6.19}} << Valeurs{} << RigueurModeree
                                     << ratios(0, QStringLiteral("· Le franc est nettement surévalué"));
        // Reserves (104) against a month of imports (24: 120 a year, 10 a month).
        QTest::newRow("réserves de deux mois : rien")
            << Valeurs{{51, 6.79}, {24, 120}, {104, 20}} << Valeurs{} << RigueurModeree
            << ratios(0, QStringLiteral("· Les marchés des changes sont calmes"));
        QTest::newRow("réserves sous deux mois : plus de marchés calmes")
            << Valeurs{{51, 6.79}, {24, 120}, {104, 19.9}} << Valeurs{} << RigueurModeree
            << ratios(0, QStringLiteral("· Nos réserves de change s'amenuisent"));
        QTest::newRow("réserves sous un mois, franc surévalué")
            << Valeurs{{51, 6.19}, {24, 120}, {104, 9}} << Valeurs{} << RigueurModeree
            << QStringList{QStringLiteral("· Le franc est nettement surévalué"),
                           QStringLiteral("· Nos réserves de change fondent dangereusement"),
                           RatiosGouverneur[1], RatiosGouverneur[2]};
        QTest::newRow("réserves nulles")
            << Valeurs{{24, 120}, {104, 0}} << Valeurs{} << RigueurModeree
            << QStringList{RatiosGouverneur[0], QStringLiteral("· Nos réserves de change sont épuisées"),
                           RatiosGouverneur[1], RatiosGouverneur[2]};
        QTest::newRow("sans importations, pas de mesure")
            << Valeurs{{24, 0}, {104, 0}} << Valeurs{} << RigueurModeree << RatiosGouverneur;
        QTest::newRow("x = 1,04") << Valeurs{{19, 104}} << Valeurs{} << RigueurModeree
                                  << ratios(1, QStringLiteral("· Nos exportations sont médiocres"));
        QTest::newRow("x = 1,01") << Valeurs{{19, 101}} << Valeurs{} << RigueurModeree
                                  << ratios(1, QStringLiteral("· On ne sait pas vendre à l'étranger"));
        QTest::newRow("p sous -0,08") << Valeurs{{10, -8.01}} << Valeurs{} << RigueurModeree
                                      << ratios(2, QStringLiteral("· Le déficit public est atronomique"));
        QTest::newRow("p = -0,02") << Valeurs{{10, -2}} << Valeurs{} << RigueurModeree
                                   << ratios(2, QStringLiteral("· Les finances publiques sont saines"));
        QTest::newRow("p = 0,01") << Valeurs{{10, 1}} << Valeurs{} << RigueurModeree
                                  << ratios(2, QStringLiteral("· Il faut réduire l'excédent du budget"));
        QTest::newRow("exportations d'il y a deux ans nulles")
            << Valeurs{} << Valeurs{{19, 0}} << RigueurModeree
            << QStringList{RatiosGouverneur[0], RatiosGouverneur[2]};
        QTest::newRow("dépenses nulles")
            << Valeurs{{16, 0}} << Valeurs{} << RigueurModeree << RatiosGouverneur.mid(0, 2);
    }
    void gouverneur() {
        QFETCH(Valeurs, miroir);
        QFETCH(Valeurs, avantDernier);
        Appliquer(miroir, avantDernier);
        Rapport r = RapportGouverneur();
        QTEST(r.diagnostic, "diagnostic");
        QTEST(r.remarques, "remarques");
    }

    void avantDernierAvecTousSesDecimales() {
        // 104 / 100.004 is just under 1.04: the library's text is taken whole, not rounded.
        lib.Fixer(4, 2, "100.004");
        Jeu().Passe.reset(); // a new year's past, as the mirror's next read finds it
        QCOMPARE(RapportPrevision().remarques.value(1), QStringLiteral("· La consommation est médiocre"));
        lib.Fixer(4, 2, "99.996");
        Jeu().Passe.reset();
        QCOMPARE(RapportPrevision().remarques.value(1), QStringLiteral("· La consommation est soutenue"));
    }

    void listeSepareeParQuatreCaracteres() {
        QCOMPARE(ListeRemarques({QStringLiteral("· a"), QStringLiteral("· b")}),
                 QStringLiteral("· a\n\r\n\r· b\n\r\n\r"));
        QCOMPARE(ListeRemarques({}), QString());
    }

    void texteLePlusLongTientDansSesEtiquettes() {
        InstallerRapports();
        // The longest diagnosis; five remarks, the most a report gives.
        M(82) = 45.0;
        M(83) = 45.0;
        M(84) = 40.0;
        auto* prev = qobject_cast<Conseils*>(MontrerEcran(QStringLiteral("DirPrev2")));
        QCOMPARE(prev->Label1()->text(), VoirLaBanque);
        QVERIFY(prev->Label1()->heightForWidth(prev->Label1()->width()) <= prev->Label1()->height());
        M(82) = 10.0;
        M(83) = 10.0;
        auto* gvt = qobject_cast<Conseils*>(MontrerEcran(QStringLiteral("GvtBdf2")));
        QCOMPARE(gvt->Label1()->text(), VoirLaPrevision);
        QVERIFY(gvt->Label1()->heightForWidth(gvt->Label1()->width()) <= gvt->Label1()->height());
        // The Governor's most remarks: two marks, the franc, the reserves, exports, budget.
        DechargerEcran(QStringLiteral("GvtBdf2"));
        M(84) = 10.0;
        M(85) = 10.0;
        M(51) = 6.0;
        M(24) = 120.0;
        M(104) = 1.0;
        gvt = qobject_cast<Conseils*>(MontrerEcran(QStringLiteral("GvtBdf2")));
        QCOMPARE(RapportGouverneur().remarques.size(), 6);
        QVERIFY(gvt->Label2()->heightForWidth(gvt->Label2()->width()) <= gvt->Label2()->height());
        DechargerEcran(QStringLiteral("DirPrev2"));
        prev = qobject_cast<Conseils*>(MontrerEcran(QStringLiteral("DirPrev2")));
        QCOMPARE(RapportPrevision().remarques.size(), 5);
        QVERIFY(prev->Label2()->heightForWidth(prev->Label2()->width()) <= prev->Label2()->height());
    }

    void fenetres() {
        InstallerRapports();
        M(82) = 12.5;
        M(90) = -3.0;
        M(87) = 0.25;
        auto* cab = qobject_cast<DirCab2*>(MontrerEcran(QStringLiteral("DirCab2")));
        QVERIFY(cab);
        QCOMPARE(cab->windowTitle(), QStringLiteral("Analyse du Directeur de Cabinet"));
        QCOMPARE(cab->Case(0, 0)->text(), QStringLiteral(" 12.5"));
        QCOMPARE(cab->Case(0, 1)->text(), QStringLiteral(" .25"));
        QCOMPARE(cab->Case(1, 0)->text(), QStringLiteral(" 50"));
        QCOMPARE(cab->Case(3, 1)->text(), QStringLiteral("-3"));
        QVERIFY(cab->Case(3, 1)->alignment() & Qt::AlignRight);
        QCOMPARE(cab->findChild<QLabel*>(QStringLiteral("Label17")), cab->Case(3, 1));
        QVERIFY(cab->windowFlags() & Qt::WindowStaysOnTopHint);

        auto* prev = qobject_cast<Conseils*>(MontrerEcran(QStringLiteral("DirPrev2")));
        QVERIFY(prev);
        QCOMPARE(prev->windowTitle(), QStringLiteral("Conseils du Directeur de la Prévision"));
        QCOMPARE(prev->Label1()->text(), RelancerAvecRaison);
        QCOMPARE(prev->Liste(), ListeRemarques(RapportPrevision().remarques));
        QVERIFY(prev->Label2()->text().startsWith(QStringLiteral("· La croissance est lamentable\n\n·")));
        QCOMPARE(prev->Label1()->font().pointSize(), 12);

        auto* gvt = qobject_cast<Conseils*>(MontrerEcran(QStringLiteral("GvtBdf2")));
        QVERIFY(gvt);
        QCOMPARE(gvt->windowTitle(), QStringLiteral("Conseils du Gouverneur de la Banque de France"));
        // Esc and "&Fermer" (Command9) unload it.
        auto* fermer = gvt->findChild<QPushButton*>(QStringLiteral("Command9"));
        QVERIFY(fermer);
        QVERIFY(gvt->findChild<QPushButton*>(QStringLiteral("Command2")));
        fermer->click();
        QVERIFY(!Ecran(QStringLiteral("GvtBdf2")));
        QTest::keyClick(prev, Qt::Key_Escape);
        QVERIFY(!Ecran(QStringLiteral("DirPrev2")));
        // "Absolues" and "Promesses" explained: on hover, and in the manual by F1.
        DechargerEcran(QStringLiteral("DirCab2"));
        QWidget* cabinet = MontrerEcran(QStringLiteral("DirCab2"));
        QVERIFY(!cabinet->findChild<QLabel*>(QStringLiteral("Label12"))->toolTip().isEmpty());
        QVERIFY(!cabinet->findChild<QLabel*>(QStringLiteral("Label13"))->toolTip().isEmpty());
        QApplication::setActiveWindow(cabinet);
        QTest::keyClick(cabinet, Qt::Key_F1);
        QVERIFY(VisionneuseAide());
        QCOMPARE(VisionneuseAide()->property("sujet").toInt(), SujetManuelNotes);
        FermerAide();
    }
};

QTEST_MAIN(TestRapports)
#include "test_rapports.moc"
