// SPDX-License-Identifier: GPL-3.0-or-later
// Five years played with the real simulation library, from the intro on.
#include <QBarCategoryAxis>
#include <QChart>
#include <QTemporaryDir>
#include <QTest>

#include "BUREAU.hpp"
#include "GRAPHIQU.hpp"
#include "HISTORIQ.hpp"
#include "LANCEMEN.hpp"
#include "bibliotheque.hpp"
#include "ecrans.hpp"
#include "fenetres.hpp"
#include "jeu_reel.hpp"
#include "messages.hpp"
#include "miroir.hpp"
#include "partie.hpp"
#include "routines.hpp"

#include <QPushButton>
#include <QTimer>

class TestPartie : public QObject, JeuReel {
    Q_OBJECT
    int revues = 0;

  private slots:
    void initTestCase() {
        const QString erreur = PreparerJeuReel();
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        // Each year's press review is read to its end and closed, as a player would.
        auto* lecteur = new QTimer(this);
        connect(lecteur, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != QStringLiteral("réactions"))
                return;
            if (auto* apres = w->findChild<QPushButton*>(QStringLiteral("apres"));
                apres && apres->isEnabled())
                apres->click();
            else if (auto* fin = w->findChild<QPushButton*>(QStringLiteral("fin"))) {
                ++revues;
                fin->click();
            }
        });
        lecteur->start(5);
    }

    void cinqAns() {
        Demarrer();
        QWidget* intro = IntroAffichee();
        QVERIFY(intro);
        QTest::mouseClick(intro, Qt::LeftButton);
        auto* lancement = qobject_cast<Lancement*>(LeLancement());
        QVERIFY(lancement);
        lancement->Commande1->click();
        // The teams' window opens the office.
        Ecran(QStringLiteral("LesEquipes"))->findChild<QPushButton*>(QStringLiteral("Onyva"))->click();
        Bureau* bureau = LeBureau();
        QVERIFY(bureau);
        QCOMPARE(std::get<double>(ValeurBibliotheque(nom::annee)), 1989.0);
        QCOMPARE(MNombre(nom::annee), 1989.0);

        for (int an = 0; an < 5; ++an)
            bureau->Entree(QStringLiteral("onyva"))->trigger();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        QCOMPARE(fins, 0);
        QVERIFY(revues > 0);
        QCOMPARE(std::get<double>(ValeurBibliotheque(nom::annee)), 1994.0);
        QCOMPARE(MNombre(nom::annee), 1994.0);
        QVERIFY(QFileInfo::exists(QStringLiteral("quorvale.out")));

        for (int k : {6, 25, 52, 1}) {
            Graphique* g = GrapheHistorique(k, QStringLiteral("essai"), QStringLiteral("%"));
            auto* x = qobject_cast<QBarCategoryAxis*>(g->Graph1()->axes(Qt::Horizontal).value(0));
            QCOMPARE(x->count(), 13);
            QCOMPARE(x->at(12), QStringLiteral(" 1993"));
            QCOMPARE(x->at(0), QStringLiteral(" 1981"));
        }
        QCOMPARE(GrilleHistorique()[0][10], QStringLiteral(" 1993"));
        bureau->Decharger();
    }
};

QTEST_MAIN(TestPartie)
#include "test_partie.moc"
