// SPDX-License-Identifier: GPL-3.0-or-later
// A new game with both teams named, played with the real library from the launch dialog
// through the legislative election of 1993 and the presidential election of 1995.
#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "BUREAU.hpp"
#include "EQUIPES.hpp"
#include "LANCEMEN.hpp"
#include "URNES.hpp"
#include "bibliotheque.hpp"
#include "ecrans.hpp"
#include "fenetres.hpp"
#include "hasard.hpp"
#include "jeu_reel.hpp"
#include "messages.hpp"
#include "miroir.hpp"
#include "partie.hpp"
#include "pilote.hpp"
#include "routines.hpp"
#include "scrutin.hpp"

class TestMandature : public QObject, JeuReel {
    Q_OBJECT

  private slots:
    void initTestCase() {
        const QString erreur = PreparerJeuReel();
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    }

    void jusquAuSeptennat() {
        GrainerHasard(11);
        Spectateur spectateur;
        MontrerLancement();
        static_cast<Lancement*>(LeLancement())->Commande1->click();
        if (Lib().GraineQuorvale)
            Lib().GraineQuorvale(11);
        auto* equipes = qobject_cast<LesEquipes*>(Ecran(QStringLiteral("LesEquipes")));
        QVERIFY(equipes);
        QTest::keyClicks(equipes->e_blp2, QStringLiteral("Lestrade"));
        QTest::keyClicks(equipes->e_blm2, QStringLiteral("Brunoy"));
        equipes->Onyva->click();
        QTest::qWait(0);
        Bureau* bureau = LeBureau();
        QVERIFY(bureau && bureau->isVisible());
        QCOMPARE(std::get<QString>(ValeurBibliotheque(nom::NomPresident2)), QStringLiteral("Lestrade"));
        QCOMPARE(std::get<QString>(ValeurBibliotheque(nom::NomPremier1)), QStringLiteral("Vasquel"));
        QCOMPARE(MNombre(nom::Equipe2Incomplete), 0.0);
        QCOMPARE(MNombre(nom::annee), 1989.0);
        QCOMPARE(spectateur.vus.value(0), QStringLiteral("journalistes photographes"));

        QStringList legislatives;
        while (MNombre(nom::annee) < 1996) {
            bureau->Entree(QStringLiteral("onyva"))->trigger();
            AuxUrnes* p = bureau->findChild<AuxUrnes*>();
            if (!p || !p->isVisible())
                continue;
            QVERIFY(p->ChoixObjectifs->isVisible());
            QVERIFY(p->Objectifs[1][0]->isEnabled()); // both teams named
            p->Legislatives->click();
            QTest::mouseClick(p->Urnes, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(p->FinLegislatives->isEnabled(), 10000);
            legislatives << QStringLiteral("%1 %2").arg(MNombre(nom::annee)).arg(p->Comment->text());
            p->FinLegislatives->click();
            QVERIFY(!p->isVisible());
            QCOMPARE(MNombre(nom::legis), MNombre(nom::annee) + 5);
        }
        QVERIFY2(!legislatives.isEmpty() && legislatives[0].startsWith(QLatin1String("1993 ")),
                 qPrintable(legislatives.join(QLatin1Char('\n'))));
        QVERIFY2(spectateur.vus.contains(QStringLiteral("Présidentielles")),
                 qPrintable(spectateur.vus.join(QLatin1Char(' '))));
        QCOMPARE(spectateur.commentaires.size(), 1);
        QVERIFY(!spectateur.commentaires[0].isEmpty());
        QCOMPARE(MNombre(nom::pres), 2002.0);
        QCOMPARE(fins, 0);
        QVERIFY(LeBureau() && LeBureau()->isVisible());
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        qInfo().noquote() << legislatives.join(QStringLiteral(" / ")) << "/"
                          << spectateur.commentaires.join(QString());
        bureau->Decharger();
    }

    // Alone against drawn names, with promises nobody believes: the game ends under the bridge.
    void seulJusquALaDefaite() {
        Spectateur spectateur;
        MontrerLancement();
        static_cast<Lancement*>(LeLancement())->Commande1->click();
        auto* equipes = qobject_cast<LesEquipes*>(Ecran(QStringLiteral("LesEquipes")));
        QVERIFY(equipes);
        equipes->Onyva->click();
        QTest::qWait(0);
        Bureau* bureau = LeBureau();
        QVERIFY(MNombre(nom::Equipe2Incomplete) != 0);
        AuxUrnes* p = nullptr;
        while (MNombre(nom::annee) < 1993) {
            bureau->Entree(QStringLiteral("onyva"))->trigger();
            p = bureau->findChild<AuxUrnes*>();
        }
        QVERIFY(p && p->ChoixObjectifs->isVisible());
        QVERIFY(!p->Objectifs[1][0]->isEnabled());
        const char* promesses[] = {"10", "1", "1", "10"};
        for (int r = 0; r < 4; ++r)
            p->Objectifs[0][size_t(r)]->setText(QString::fromLatin1(promesses[r]));
        messages.clear();
        p->Legislatives->click();
        QCOMPARE(messages.size(), 1); // "Promesses catastrophiques !"
        QVERIFY(p->Perdu());
        QTest::mouseClick(p->Urnes, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(p->FinLegislatives->isEnabled(), 10000);
        spectateur.vus.clear();
        // The summary is shown as the real game shows it.
        Boites boites = DefinirBoites({});
        boites.ecranDeFin = [](const QString& ecran) { MontrerEcranModal(ecran); };
        DefinirBoites(boites);
        p->FinLegislatives->click();
        // The summary first, over the office, then the bridge.
        QCOMPARE(spectateur.vus, (QStringList{QStringLiteral("Bilan"), QStringLiteral("journalistes pont")}));
        QVERIFY(!bureau->isVisible());
        QVERIFY(LeLancement() && LeLancement()->isVisible());
        QCOMPARE(fins, 0);
        LeLancement()->hide();
        bureau->Decharger();
    }
};

QTEST_MAIN(TestMandature)
#include "test_mandature.moc"
