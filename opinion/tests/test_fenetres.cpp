// SPDX-License-Identifier: GPL-3.0-or-later
// The press review, the press photo and the polls, driven as a player would.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "BUREAU.hpp"
#include "JOURNALI.hpp"
#include "REACTION.hpp"
#include "SONDAGES.hpp"
#include "annee.hpp"
#include "bibliotheque_scriptee.hpp"
#include "ecrans.hpp"
#include "fenetres.hpp"
#include "hasard.hpp"
#include "miroir.hpp"
#include "opinion.hpp"
#include "partie.hpp"
#include "reactions.hpp"
#include "routines.hpp"

class TestFenetres : public QObject {
    Q_OBJECT
    BibliothequeScriptee lib;

    template <class T> static T* Controle(QWidget* w, const char* nom) {
        T* c = w->findChild<T*>(QLatin1String(nom));
        if (!c)
            qFatal("contrôle %s introuvable", nom);
        return c;
    }
    static QString Texte(QWidget* w, const char* nom) { return Controle<QLabel>(w, nom)->text(); }
    // What the end of a game does before showing the picture.
    static void FinDePartie(QWidget* j) {
        Controle<QWidget>(j, "photographes")->hide();
        Controle<QWidget>(j, "pont")->show();
    }

  private slots:
    void init() {
        OublierEcrans();
        ReinitialiserJeu();
        lib = BibliothequeScriptee{};
        lib.Installer();
        InstallerFenetresOpinion();
        M(nom::Equipe1Gouverne) = -1.0;
        M(nom::Equipe1Preside) = -1.0;
        M(127) = QStringLiteral("Vasquel");
        M(128) = QStringLiteral("Molvander");
        M(129) = QStringLiteral("Tormand");
        M(130) = QStringLiteral("Papote");
    }

    // The review left open from the political screen shows one year only: the year step closes
    // it with the office's screens, so it is read afresh next time.
    void revueFermeeParLAnnee() {
        // The program's own places in the year step; no election falls due this year.
        InstallerFenetres();
        lib.Fixer(nom::annee, 0, "1990");
        lib.Fixer(67, 0, "1993");
        lib.Fixer(68, 0, "1995");
        lib.Fixer(132, 0, "1");
        lib.Fixer(133, 0, "1");
        lib.nbReactions = 2;
        Bureau* b = OuvrirBureau();
        QPointer<QWidget> revue = MontrerEcran(NomReactions);
        QVERIFY(revue && revue->isVisible());
        lib.nbReactions = 0;
        b->ValiderAnnee();
        QTRY_VERIFY(revue.isNull() || !revue->isVisible());
        QVERIFY(!Ecran(NomReactions));
        b->Decharger();
    }

    void sonde_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("mini");
        QTest::addColumn<int>("maxi");
        QTest::newRow("0 : jamais négatif") << 0.0 << 0 << 3;
        QTest::newRow("100 : jamais au-delà") << 100.0 << 98 << 100;
        QTest::newRow("99 peut donner 100") << 99.0 << 97 << 100;
        QTest::newRow("50") << 50.0 << 48 << 53;
        QTest::newRow("hors bornes en dessous") << -30.0 << 0 << 0;
        QTest::newRow("hors bornes au-dessus") << 140.0 << 100 << 100;
    }
    void sonde() {
        QFETCH(double, x);
        QFETCH(int, mini);
        QFETCH(int, maxi);
        // The ends of the error's range, then many draws.
        QCOMPARE(int(Sonde(x, 0.0)), mini);
        QCOMPARE(int(Sonde(x, 0.9999999)), maxi);
        GrainerHasard(11);
        int bas = 1000, haut = -1000;
        for (int i = 0; i < 5000; ++i) {
            int s = Sonde(x);
            bas = std::min(bas, s);
            haut = std::max(haut, s);
        }
        QCOMPARE(bas, mini);
        QCOMPARE(haut, maxi);
    }

    void sondeArrondiAuPair() {
        // u = 0.4 is no error at all: the rounding alone.
        QCOMPARE(Sonde(52.5, 0.4), int16_t(52));
        QCOMPARE(Sonde(51.5, 0.4), int16_t(52));
        QCOMPARE(Sonde(50.6, 0.4), int16_t(51));
        QCOMPARE(Sonde(0, 0.0), int16_t(0));
        QCOMPARE(Sonde(100, 0.9999999), int16_t(100));
    }

    void sondagesMontreSeizeChiffresTiresChaqueFois() {
        for (const auto& c : ChiffresSondage)
            M(c.variable) = 50.0;
        GrainerHasard(3);
        QWidget* w = MontrerEcran(NomSondages);
        QVERIFY(w);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        auto lire = [&w] {
            QStringList chiffres;
            for (const auto& c : ChiffresSondage) {
                if (auto* cadre = w->findChild<QGroupBox*>(QLatin1String(c.controle)))
                    chiffres << cadre->title();
                else
                    chiffres << Texte(w, c.controle);
            }
            return chiffres;
        };
        const QStringList premier = lire();
        QVERIFY(premier[0].startsWith(QStringLiteral("Appréciation générale (économie) : ")));
        QVERIFY(premier[3].startsWith(QStringLiteral("Appréciation générale (politique) : ")));
        for (const QString& s : premier) {
            QVERIFY2(s.endsWith(QStringLiteral(" %")), qPrintable(s));
            int n = s.section(' ', -2, -2).toInt();
            QVERIFY2(n >= 48 && n <= 53, qPrintable(s));
        }
        QCOMPARE(Texte(w, "Label6"), QStringLiteral("Cadres supérieurs"));

        // The same seed, the same poll; a second opening, a new one.
        DechargerEcran(NomSondages);
        GrainerHasard(3);
        w = MontrerEcran(NomSondages);
        QCOMPARE(lire(), premier);
        DechargerEcran(NomSondages);
        w = MontrerEcran(NomSondages);
        QVERIFY(lire() != premier);
        Controle<QPushButton>(w, "Command1")->click();
        QTRY_VERIFY(!Ecran(NomSondages));

        // Each figure its own draw, in the poll's order: replaying the seed gives them back.
        for (int i = 0; i < 16; ++i)
            M(ChiffresSondage[i].variable) = 10.0 + 5 * i;
        GrainerHasard(8);
        QStringList attendus;
        for (const auto& c : ChiffresSondage)
            attendus << NombreEnTexte(Sonde(MNombre(c.variable), Aleatoire())) + QStringLiteral(" %");
        GrainerHasard(8);
        w = MontrerEcran(NomSondages);
        QStringList lus = lire();
        lus[0].remove(QStringLiteral("Appréciation générale (économie) :"));
        lus[3].remove(QStringLiteral("Appréciation générale (politique) :"));
        QCOMPARE(lus, attendus);
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_VERIFY(!Ecran(NomSondages));
    }

    void revueDePresse_data() {
        QTest::addColumn<int>("nombre");
        QTest::newRow("une réaction") << 1;
        QTest::newRow("cinq réactions") << 5;
    }
    void revueDePresse() {
        QFETCH(int, nombre);
        lib.nbReactions = nombre;
        Jeu().ReactionsDevant = true;
        auto* r = qobject_cast<RevueDePresse*>(MontrerEcran(NomReactions));
        QVERIFY(r);
        QVERIFY(r->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(QStringList({"qvrinfo1.wav", "qvrinfo2.wav", "qvrinfo3.wav"}).contains(r->Son()));
        auto* avant = Controle<QPushButton>(r, "avant");
        auto* apres = Controle<QPushButton>(r, "apres");
        auto compteur = [&](int i) { return QStringLiteral(" %1/ %2").arg(i).arg(nombre); };

        QCOMPARE(Texte(r, "status"), compteur(1));
        QCOMPARE(Texte(r, "Label1"), TexteReaction(1));
        QVERIFY(!avant->isEnabled());
        QCOMPARE(apres->isEnabled(), nombre > 1);
        for (int i = 2; i <= nombre; ++i) {
            // Enter is the next reaction.
            QTest::keyClick(r, Qt::Key_Return);
            QCOMPARE(Texte(r, "status"), compteur(i));
            QCOMPARE(Texte(r, "Label1"), TexteReaction(i));
            QVERIFY(avant->isEnabled());
            QCOMPARE(apres->isEnabled(), i < nombre);
        }
        // On the last page Return is for "&Fermer" (below).
        QVERIFY(Controle<QPushButton>(r, "fin")->isDefault());
        QCOMPARE(Texte(r, "status"), compteur(nombre));
        if (nombre > 1) {
            avant->click();
            QCOMPARE(Texte(r, "status"), compteur(nombre - 1));
            QCOMPARE(Texte(r, "Label1"), TexteReaction(nombre - 1));
            // The year's reactions are read once, into the mirror.
            QCOMPARE(lib.journal.filter(QStringLiteral("Reac ")).size(), nombre);
        }
        QVERIFY(!lib.journal.contains(QStringLiteral("StopSound")));
        QTest::keyClick(r, Qt::Key_Escape);
        QVERIFY(lib.journal.contains(QStringLiteral("StopSound")));
        QTRY_VERIFY(!Ecran(NomReactions));
    }

    // Return pages through the review, and on its last page closes it.
    void retourFermeLaDernierePage() {
        lib.nbReactions = 3;
        auto* r = qobject_cast<RevueDePresse*>(MontrerEcran(NomReactions));
        QTest::keyClick(r, Qt::Key_Return);
        QTest::keyClick(r, Qt::Key_Return);
        QCOMPARE(Texte(r, "status"), QStringLiteral(" 3/ 3"));
        QVERIFY(Ecran(NomReactions));
        QTest::keyClick(r, Qt::Key_Return);
        QTRY_VERIFY(!Ecran(NomReactions));
        QVERIFY(lib.journal.contains(QStringLiteral("StopSound")));
        // Paged back from the last, Return goes forward again.
        r = qobject_cast<RevueDePresse*>(MontrerEcran(NomReactions));
        QTest::keyClick(r, Qt::Key_Return);
        QTest::keyClick(r, Qt::Key_Return);
        Controle<QPushButton>(r, "avant")->click();
        QTest::keyClick(r, Qt::Key_Return);
        QCOMPARE(Texte(r, "status"), QStringLiteral(" 3/ 3"));
        QVERIFY(Ecran(NomReactions));
    }

    void revueDuPassageDeLAnnee() {
        // The program gives the review its place in the year step.
        InstallerFenetres();
        // No reactions, no review.
        int vues = 0;
        bool devantPendant = true;
        auto fermerQuandVue = [&] {
            QTimer::singleShot(0, [&] {
                auto* r = qobject_cast<RevueDePresse*>(QApplication::activeModalWidget());
                if (!r)
                    return;
                ++vues;
                devantPendant = Jeu().ReactionsDevant || (r->windowFlags() & Qt::WindowStaysOnTopHint);
                Controle<QPushButton>(r, "fin")->click();
            });
        };
        lib.nbReactions = 0;
        Jeu().ReactionsDevant = true;
        fermerQuandVue();
        MontrerReactions(NombreReactions());
        QTest::qWait(20);
        QCOMPARE(vues, 0);
        QVERIFY(!lib.journal.contains(QStringLiteral("Reac 1")));

        lib.nbReactions = 3;
        LireModele(); // the next year's read
        fermerQuandVue();
        MontrerReactions(NombreReactions());
        QCOMPARE(vues, 1);
        QVERIFY(!devantPendant);
        QVERIFY(Jeu().ReactionsDevant);
        QVERIFY(lib.journal.contains(QStringLiteral("StopSound")));
    }

    void journalistesLignes_data() {
        QTest::addColumn<double>("v109");
        QTest::addColumn<double>("v110");
        QTest::addColumn<QString>("vide");
        QTest::addColumn<QString>("gouvernent");
        QTest::addColumn<QString>("opposition");
        QTest::newRow("équipe 1 partout") << -1.0 << -1.0 << QString() << "Tormand et Vasquel gouvernent"
                                          << "Papote et Molvander sont dans l'opposition";
        QTest::newRow("cohabitation") << -1.0 << 0.0 << QString() << "Papote et Vasquel gouvernent"
                                      << "Tormand et Molvander sont dans l'opposition";
        QTest::newRow("équipe 2 partout") << 0.0 << 0.0 << QString() << "Papote et Molvander gouvernent"
                                          << "Tormand et Vasquel sont dans l'opposition";
        QTest::newRow("nom vide") << -1.0 << 0.0 << "130"
                                  << " et Vasquel gouvernent"
                                  << "Tormand et Molvander sont dans l'opposition";
    }
    void journalistesLignes() {
        QFETCH(double, v109);
        QFETCH(double, v110);
        QFETCH(QString, vide);
        QFETCH(QString, gouvernent);
        QFETCH(QString, opposition);
        M(nom::Equipe1Gouverne) = v109;
        M(nom::Equipe1Preside) = v110;
        if (!vide.isEmpty())
            M(vide.toInt()) = QString();
        QWidget* j = ChargerEcran(NomJournalistes);
        QCOMPARE(Texte(j, "Label1(0)"), gouvernent);
        QCOMPARE(Texte(j, "Label1(1)"), opposition);
        DechargerEcran(NomJournalistes);
    }

    void journalistesSeFermeAuClic() {
        Sablier(true);
        auto* j = qobject_cast<Journalistes*>(MontrerEcran(NomJournalistes));
        QVERIFY(Controle<QLabel>(j, "photographes")->isVisible());
        QVERIFY(!Controle<QWidget>(j, "pont")->isVisible());
        QCOMPARE(j->Timer1()->interval(), 4500);
        QVERIFY(j->Timer1()->isActive());
        QTest::mouseClick(Controle<QLabel>(j, "photographes"), Qt::LeftButton);
        QTRY_VERIFY(!Ecran(NomJournalistes));
        QVERIFY(!SablierActif());
    }

    void journalistesFinDePartieSeFermeSeule() {
        QPointer<Journalistes> j = qobject_cast<Journalistes*>(ChargerEcran(NomJournalistes));
        FinDePartie(j);
        MontrerDevant(j);
        QVERIFY(!Controle<QLabel>(j, "photographes")->isVisible());
        auto* fini = Controle<QPushButton>(j, "Command1");
        QVERIFY(fini->isVisible());
        QCOMPARE(fini->text(), QStringLiteral("&C'est fini"));
        QVERIFY(fini->isDefault());
        QTRY_VERIFY_WITH_TIMEOUT(j.isNull() || !j->isVisible(), 6000);
    }

    // Any key closes the picture and is not passed on; the title says which picture it is.
    void toucheFermeLImage_data() {
        QTest::addColumn<bool>("fin");
        QTest::addColumn<int>("touche");
        QTest::addColumn<QString>("titre");
        QTest::newRow("fin, Entrée") << true << int(Qt::Key_Return) << QStringLiteral("Fin de la partie");
        QTest::newRow("fin, Échap") << true << int(Qt::Key_Escape) << QStringLiteral("Fin de la partie");
        QTest::newRow("fin, espace") << true << int(Qt::Key_Space) << QStringLiteral("Fin de la partie");
        QTest::newRow("fin, lettre") << true << int(Qt::Key_N) << QStringLiteral("Fin de la partie");
        QTest::newRow("photo, Entrée")
            << false << int(Qt::Key_Return) << QStringLiteral("Conférence de presse");
        QTest::newRow("photo, Échap")
            << false << int(Qt::Key_Escape) << QStringLiteral("Conférence de presse");
    }
    void toucheFermeLImage() {
        QFETCH(bool, fin);
        QFETCH(int, touche);
        QWidget derriere;
        int touches = 0;
        struct Compteur : QObject {
            int* n;
            explicit Compteur(int* n) : n(n) {}
            bool eventFilter(QObject*, QEvent* e) override {
                *n += e->type() == QEvent::KeyPress;
                return false;
            }
        } compteur(&touches);
        derriere.installEventFilter(&compteur);
        derriere.show();
        QPointer<Journalistes> j = qobject_cast<Journalistes*>(ChargerEcran(NomJournalistes));
        if (fin)
            FinDePartie(j);
        MontrerDevant(j);
        QTEST(j->windowTitle(), "titre");
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : j.data(),
                        Qt::Key(touche));
        QTRY_VERIFY(j.isNull() || !j->isVisible());
        QCOMPARE(touches, 0);
    }

    void cestFini() {
        auto* j = qobject_cast<Journalistes*>(ChargerEcran(NomJournalistes));
        FinDePartie(j);
        MontrerDevant(j);
        QTest::keyClick(j, Qt::Key_Return);
        QTRY_VERIFY(!Ecran(NomJournalistes));
    }
};

QTEST_MAIN(TestFenetres)
#include "test_fenetres.moc"
