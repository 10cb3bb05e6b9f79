// SPDX-License-Identifier: GPL-3.0-or-later
// With the real simulation library: three years played, saved from the office, a new game,
// then the saved one loaded from the launch dialog gives back the same mirror.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>

#include "BUREAU.hpp"
#include "LANCEMEN.hpp"
#include "SAUVEGAR.hpp"
#include "annee.hpp"
#include "bibliotheque.hpp"
#include "ecrans.hpp"
#include "fenetres.hpp"
#include "jeu_reel.hpp"
#include "messages.hpp"
#include "miroir.hpp"
#include "partie.hpp"
#include "routines.hpp"

class TestReprise : public QObject, JeuReel {
    Q_OBJECT

    void Sauver(Bureau* b, const QString& nom) {
        // Queued before the menu entry is triggered, so that it runs while trigger() is still busy
        // with the dialog. The caller checks the saved file as soon as Sauver returns, without
        // running the event loop again.
        QTimer::singleShot(0, [nom] {
            auto* s = qobject_cast<Sauvegarde*>(Ecran(QStringLiteral("Sauvegarde")));
            QVERIFY(s);
            s->NomDeLaPartie->setText(nom);
            s->Command1->click();
        });
        b->Entree(QStringLiteral("sauverlapartie"))->trigger();
    }

  private slots:
    void initTestCase() {
        const QString erreur = PreparerJeuReel();
        // A failure here makes Qt Test skip the test slots, so none runs on a half-prepared
        // library.
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        // The year's modal windows have tests of their own.
        Etapes() = {};
    }

    void sauvegardeImpossible() {
        // A folder in the way: the library cannot write the file, and no earlier game is at stake.
        QVERIFY(ChargerDepart());
        QVERIFY(QDir().mkdir(QStringLiteral("bloque.qvr")));
        // A marker name: the failed save under "bloque" must leave it in place.
        Jeu().NomPartie = QStringLiteral("avant");
        auto* s = qobject_cast<Sauvegarde*>(ChargerEcran(QStringLiteral("Sauvegarde")));
        s->NomDeLaPartie->setText(QStringLiteral("bloque"));
        s->Command1->click();
        QCOMPARE(messages, QStringList{QStringLiteral("Impossible de sauver la partie sous le nom bloque")});
        messages.clear();
        QCOMPARE(Jeu().NomPartie, QStringLiteral("avant"));
        DechargerEcran(QStringLiteral("Sauvegarde"));
        // rmdir only removes an empty directory, so this also shows that nothing was written
        // inside it.
        QVERIFY(QDir().rmdir(QStringLiteral("bloque.qvr")));
    }

    void echecGardeLaPartiePrecedente() {
        QVERIFY(ChargerDepart());
        auto sauver = [] {
            Jeu().NomPartie = QStringLiteral("garde");
            auto* s = qobject_cast<Sauvegarde*>(ChargerEcran(QStringLiteral("Sauvegarde")));
            s->Command1->click();
            DechargerEcran(QStringLiteral("Sauvegarde"));
        };
        sauver();
        QVERIFY(messages.isEmpty());
        QFile f(QStringLiteral("garde.qvr"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray avant = f.readAll();
        f.close();
        // The library's temporary file cannot be written whole: files may hold a few bytes only.
        Lib().ModelesQuorvale();
        const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{}, petite{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &limite) == 0);
        petite = limite;
        petite.rlim_cur = 512;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &petite) == 0);
        sauver();
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &limite) == 0);
        std::signal(SIGXFSZ, ancienSignal);
        for (const QString& reste : QDir().entryList({QStringLiteral(".qv*")}, QDir::Files | QDir::Hidden))
            QFAIL(qPrintable(reste));
        QCOMPARE(messages,
                 QStringList{QStringLiteral("Impossible de sauver la partie sous le nom garde\n\nLa partie "
                                            "déjà sauvée sous ce nom est restée intacte.")});
        messages.clear();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), avant);
        QVERIFY(ChargerPartie(QStringLiteral("garde.qvr")));
        QCOMPARE(std::get<double>(ValeurBibliotheque(nom::annee)), 1989.0);
    }

    void troisAnsSauvesPuisRecharges() {
        FixerGraine(1989);
        QVERIFY(ChargerDepart());
        Jeu().NomPartie = NomNouvellePartie();
        Bureau* b = OuvrirBureau();
        for (int an = 0; an < 3; ++an)
            b->Entree(QStringLiteral("onyva"))->trigger();
        QCOMPARE(MNombre(nom::annee), 1992.0);
        // A decision typed on its page and not yet sent: the save carries it.
        QWidget* page = MontrerEcran(QStringLiteral("MinEco1"));
        QVERIFY(page);
        auto* taux = page->findChild<QLineEdit*>(QStringLiteral("Text6"));
        taux->selectAll();
        QTest::keyClicks(taux, QStringLiteral("7.25"));
        Sauver(b, QStringLiteral("trois"));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        // The office says it was saved, and the years are no longer counted as lost.
        QVERIFY(b->Annonce() && b->Annonce()->isVisible());
        QCOMPARE(b->Annonce()->text(), QStringLiteral("Partie sauvée sous le nom « trois »"));
        QCOMPARE(AnneesNonSauvees(), 0);
        QCOMPARE(Jeu().NomPartie, QStringLiteral("trois"));
        QVERIFY(QFileInfo::exists(QStringLiteral("trois.qvr")));
        const auto sauve = Jeu().Miroir;

        // Another year, then a new game: the state moves away from the saved one.
        b->Entree(QStringLiteral("onyva"))->trigger();
        QCOMPARE(MNombre(nom::annee), 1993.0);
        b->NouvellePartie();
        // The year after the save is the one the question counts.
        QCOMPARE(messages, QStringList{QStringLiteral(
                               "Voulez-vous vraiment abandonner cette partie ?\n\nL'année validée depuis "
                               "la dernière sauvegarde sera perdue.")});
        messages.clear();
        QTest::qWait(0);
        QVERIFY(!LeBureau());
        auto* lancement = qobject_cast<Lancement*>(LeLancement());
        QVERIFY(lancement && lancement->isVisible());
        QVERIFY(ChargerDepart());
        LireModele();
        QCOMPARE(MNombre(nom::annee), 1989.0);

        QList<QListWidgetItem*> trouves =
            lancement->File1->findItems(QStringLiteral("trois.qvr"), Qt::MatchExactly);
        QCOMPARE(trouves.size(), 1);
        lancement->File1->setCurrentItem(trouves[0]);
        lancement->Commande2->click();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        QVERIFY(LeBureau());
        QCOMPARE(Jeu().NomPartie, QStringLiteral("trois"));
        // The pages left their fields as typed; the library gives numbers back.
        auto valeur = [](const Valeur& v, int k) -> Valeur {
            return catalogue::EstTexte(k) || !EstTexte(v)
                       ? v
                       : Valeur{NombreEnTete(VirguleEnPoint(std::get<QString>(v)))};
        };
        for (int k = 0; k < catalogue::NbVariables; ++k)
            QVERIFY2(
                valeur(Jeu().Miroir[size_t(k)], k) == valeur(sauve[size_t(k)], k),
                qPrintable(QStringLiteral("variable %1 : %2 au lieu de %3")
                               .arg(k)
                               .arg(FormatNombre(Jeu().Miroir[size_t(k)]), FormatNombre(sauve[size_t(k)]))));
        QCOMPARE(MNombre(57), 7.25);

        // The game goes on from there.
        LeBureau()->Entree(QStringLiteral("onyva"))->trigger();
        QCOMPARE(MNombre(nom::annee), 1993.0);
        LeBureau()->Decharger();
    }
};

QTEST_MAIN(TestReprise)
#include "test_reprise.moc"
