// SPDX-License-Identifier: GPL-3.0-or-later
// Both elections and the record window, against a scripted library.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "BUREAU.hpp"
#include "EQUIPES.hpp"
#include "LANCEMEN.hpp"
#include "PRESIDEN.hpp"
#include "RECORDS.hpp"
#include "URNES.hpp"
#include "annee.hpp"
#include "bibliotheque_scriptee.hpp"
#include "ecrans.hpp"
#include "fenetre.hpp"
#include "fenetres.hpp"
#include "mandature_scriptee.hpp"
#include "messages.hpp"
#include "miroir.hpp"
#include "partie.hpp"
#include "pilote.hpp"
#include "routines.hpp"
#include "scrutin.hpp"
#include "urne.hpp"

class TestElections : public QObject {
    Q_OBJECT
    BibliothequeScriptee lib;
    QStringList journal;
    QStringList messages;
    int fins = 0;
    QTemporaryDir dossier;
    std::map<int, int> evaluations; // EvalProposition's answers

    Bureau* NouveauBureau() {
        OuvrirBureau();
        return LeBureau();
    }
    bool MenuActif(const char* nom) {
        return LeBureau()->Menu(QString::fromLatin1(nom))->menuAction()->isEnabled();
    }
    // The count to its end, one tick at a time.
    int Compter(AuxUrnes* p) {
        int ticks = 0;
        while (p->Timer1->isActive() && ticks < 10000) {
            p->Tick();
            ++ticks;
        }
        return ticks;
    }

  private slots:
    void initTestCase() {
        QVERIFY(dossier.isValid());
        QDir::setCurrent(dossier.path());
        DefinirBoites({[this](const QString&, const QString& t, Icone) {
                           messages << t;
                           return true;
                       },
                       [this](const QString& titre, const QString& t, Icone i, bool) {
                           messages << titre + QStringLiteral(" | ") + t +
                                           (i == Icone::Exclamation ? QStringLiteral(" !") : QString());
                       }});
        DefinirFinProgramme([this] { ++fins; });
    }

    void init() {
        lib = BibliothequeScriptee();
        lib.Installer();
        evaluations = {{-1, 10}, {0, 55}, {1, 50}};
        Lib().EvalProposition = [this](int16_t e) {
            lib.journal << QStringLiteral("Eval %1").arg(e);
            return int16_t(evaluations[e]);
        };
        lib.Fixer(nom::annee, 0, "1993");
        lib.Fixer(67, 0, "1993");
        lib.Fixer(68, 0, "1995");
        lib.Fixer(96, 0, "52");
        lib.Fixer(nom::Equipe1Gouverne, 0, "1");
        lib.Fixer(nom::Equipe1Preside, 0, "1");
        lib.Fixer(111, 0, "0");
        lib.Fixer(132, 0, "1");
        lib.Fixer(133, 0, "1");
        lib.Fixer(127, 0, "Vasquel");
        lib.Fixer(128, 0, "Brunoy");
        lib.Fixer(129, 0, "Tormand");
        lib.Fixer(130, 0, "Lestrade");
        for (int k = 135; k <= 144; ++k)
            lib.Fixer(k, 0, std::to_string(k - 130));
        ReinitialiserJeu();
        OublierEcrans();
        InstallerFenetres();
        journal.clear();
        messages.clear();
        fins = 0;
        JournalistesFactice::Installer(&journal);
    }

    void cleanup() {
        if (LeBureau())
            LeBureau()->Decharger();
        if (LeLancement())
            LeLancement()->close();
        OublierEcrans();
        Sablier(false);
        QTest::qWait(0);
    }

    // --- Rules -------------------------------------------------------------------------------

    void indicesDuCatalogue() {
        using catalogue::Fiche;
        using catalogue::Genre;
        for (int k : std::initializer_list<int>{nom::NomPremier1, nom::NomPremier2, nom::NomPresident1,
                                                nom::NomPresident2, nom::RecordNom})
            QVERIFY(catalogue::EstTexte(k));
        for (int k : std::initializer_list<int>{
                 nom::RevueDisponible, nom::Equipe1Gouverne, nom::Equipe1Preside, nom::Equipe2Incomplete,
                 nom::Objectifs1 + DecalageMaintienDuFranc, nom::Objectifs2 + DecalageMaintienDuFranc})
            QCOMPARE(Fiche(k).genre, Genre::Drapeau);
        QCOMPARE(Fiche(nom::annee).mnemonique, std::string_view("année"));
        QCOMPARE(Fiche(nom::legis).mnemonique, std::string_view("légis"));
        QCOMPARE(Fiche(nom::pres).mnemonique, std::string_view("prés"));
        // What the elections write, and only that, is theirs to write.
        QList<int> ecrits = {nom::RevueDisponible, nom::legis, nom::pres, nom::Equipe1Gouverne,
                             nom::Equipe1Preside};
        for (int k = nom::Objectifs1; k < nom::Objectifs2 + 5; ++k)
            ecrits << k;
        for (int k : ecrits)
            QVERIFY2(Fiche(k).ecrivains & catalogue::Elections, qPrintable(QString::number(k)));
        QCOMPARE(nom::Objectifs2 - nom::Objectifs1, 5);
        QCOMPARE(nom::Preferences2 - nom::Preferences1, 12);
        for (const LigneObjectif& l : LignesObjectifs)
            QVERIFY(l.decalage >= 0 && l.decalage < DecalageMaintienDuFranc);
    }

    void commentairesLegislatives_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("commentaire");
        QTest::newRow("29") << 29 << "La liste Opp atomise les supporters de Gouv";
        QTest::newRow("30") << 30 << "Sévère déculottée de Gouv";
        QTest::newRow("44") << 44 << "Sévère déculottée de Gouv";
        QTest::newRow("45") << 45 << "Défaite honorable de Gouv";
        QTest::newRow("49") << 49 << "Défaite honorable de Gouv";
        QTest::newRow("50") << 50 << "Victoire d'extrême justesse de Gouv. Des urnes trafiquées ?";
        QTest::newRow("52") << 52 << "Victoire d'extrême justesse de Gouv. Des urnes trafiquées ?";
        QTest::newRow("53") << 53 << "Opp n'avait aucune chance";
        QTest::newRow("64") << 64 << "Opp n'avait aucune chance";
        QTest::newRow("65")
            << 65 << "Triomphe historique de Gouv, un des plus grands hommes d'Etat que la France ait connu.";
        QTest::newRow("-20") << -20 << "La liste Opp atomise les supporters de Gouv";
        QTest::newRow("180")
            << 180
            << "Triomphe historique de Gouv, un des plus grands hommes d'Etat que la France ait connu.";
    }
    void commentairesLegislatives() {
        QFETCH(int, part);
        QFETCH(QString, commentaire);
        QCOMPARE(CommentaireLegislatives(part, QStringLiteral("Gouv"), QStringLiteral("Opp")), commentaire);
    }

    void commentairesPresidentielle_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("commentaire");
        QTest::newRow("34") << 34 << "Sortant a été ridiculisé";
        QTest::newRow("35") << 35 << "Autre triomphe sans peine";
        QTest::newRow("43") << 43 << "Autre triomphe sans peine";
        QTest::newRow("44") << 44 << "Autre bat de peu Sortant";
        QTest::newRow("49") << 49 << "Autre bat de peu Sortant";
        QTest::newRow("50") << 50 << "D'extrème justesse, Sortant! Bravo";
        QTest::newRow("52") << 52 << "D'extrème justesse, Sortant! Bravo";
        QTest::newRow("53") << 53 << "Victoire confortable de Sortant";
        QTest::newRow("64") << 64 << "Victoire confortable de Sortant";
        QTest::newRow("65") << 65 << "Plébiscite de Sortant";
    }
    void commentairesPresidentielle() {
        QFETCH(int, part);
        QFETCH(QString, commentaire);
        QCOMPARE(CommentairePresidentielle(part, QStringLiteral("Sortant"), QStringLiteral("Autre")),
                 commentaire);
    }

    void nomsAvecPourcent() {
        // A name is put in as it stands, whatever it holds.
        QCOMPARE(CommentairePresidentielle(45, QStringLiteral("%2"), QStringLiteral("%1")),
                 QStringLiteral("%1 bat de peu %2"));
    }

    void arrondiPair_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("arrondi");
        QTest::newRow("49.5") << 49.5 << 50;
        QTest::newRow("50.5") << 50.5 << 50;
        QTest::newRow("51.5") << 51.5 << 52;
        QTest::newRow("52.49") << 52.49 << 52;
        QTest::newRow("52.51") << 52.51 << 53;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
    }
    void arrondiPair() {
        QFETCH(double, x);
        QFETCH(int, arrondi);
        QCOMPARE(ArrondiPair(x), arrondi);
    }

    void partDuSortant_data() {
        QTest::addColumn<double>("pop");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("equipe1");
        QTest::addColumn<int>("part");
        QTest::newRow("équipe 1, avance") << 45.0 << 60.0 << 40.0 << true << 51;      // 45 + 6.67
        QTest::newRow("équipe 2, même écart") << 45.0 << 60.0 << 40.0 << false << 38; // 45 - 6.67
        QTest::newRow("arrondi vers le bas") << 49.99 << 50.0 << 50.0 << true << 49;
        QTest::newRow("négatif vers le bas") << 10.0 << 0.0 << 300.0 << true << -90;
        QTest::newRow("au-delà de 100") << 90.0 << 300.0 << 0.0 << true << 190;
    }
    void partDuSortant() {
        QFETCH(double, pop);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, equipe1);
        QFETCH(int, part);
        QCOMPARE(PartSortant(pop, a, b, equipe1), part);
    }

    void depouillement() {
        Depouillement d;
        d.Commencer(53, 47);
        int ticks = 0;
        while (!d.Tour())
            ++ticks;
        QCOMPARE(ticks + 1, 55); // max + 2 ticks
        QCOMPARE(d.Hauteur(0), HauteurUrne);
        d.Commencer(120, -20); // the other box is never drawn, the first never overflows
        for (int i = 0; i < 16; ++i)
            d.Tour();
        QCOMPARE(d.Hauteur(1), 0.0);
        QCOMPARE(d.Hauteur(0), HauteurUrne);
        d.Commencer(50, 50);
        d.Tour();
        QCOMPARE(d.Hauteur(0), 0.0); // the first tick draws height 0
        d.Tour();
        QCOMPARE(d.Hauteur(0), 1.0);
    }

    void bornesDesObjectifs_data() {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("chômage 25") << 1 << "25"
                                    << "20";
        QTest::newRow("croissance -5") << 0 << "-5"
                                       << "-2";
        QTest::newRow("inflation 45") << 2 << "45"
                                      << "30";
        QTest::newRow("inflation 12") << 2 << "12"
                                      << "12";
        QTest::newRow("croissance 2,5") << 0 << "2,5"
                                        << "2,5";
        QTest::newRow("inflation 0,9 : lu 0") << 2 << "0,9"
                                              << "1";
        QTest::newRow("solde 11") << 3 << "11"
                                  << "10";
        QTest::newRow("solde -10") << 3 << "-10"
                                   << "-10";
        QTest::newRow("chômage texte") << 1 << "beaucoup"
                                       << "1";
        QTest::newRow("croissance texte") << 0 << "beaucoup"
                                          << "beaucoup";
        // The comma goes to the library as a point: 10,5 would reach it beyond the bound.
        QTest::newRow("croissance 10,5") << 0 << "10,5"
                                         << "10";
        QTest::newRow("croissance 9,5") << 0 << "9,5"
                                        << "9,5";
        QTest::newRow("croissance trop grande") << 0 << "1e400"
                                                << "10";
        QTest::newRow("solde trop petit") << 3 << "-1e400"
                                          << "-10";
    }
    void bornesDesObjectifs() {
        QFETCH(int, ligne);
        QFETCH(QString, tape);
        QFETCH(QString, attendu);
        QCOMPARE(BornerObjectif(LignesObjectifs[size_t(ligne)], tape), attendu);
    }

    // --- The legislative panel ---------------------------------------------------------------

    void annonces_data() {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QString>("debut");
        QTest::newRow("1") << 1 << "Le Président de la République a décidé d'utiliser l'article 12";
        QTest::newRow("2") << 2 << "Comme les sondages le démontrent à l'envi";
        QTest::newRow("3") << 3 << "Les articles 24 et 25 du titre IV";
    }
    void annonces() {
        QFETCH(int, nombre);
        const Annonce annonce = AnnonceLue(nombre, TypeElection::Legislatives);
        QFETCH(QString, debut);
        Bureau* b = NouveauBureau();
        b->show();
        Etapes().annonce(annonce);
        AuxUrnes* p = PanneauElectoral();
        QVERIFY(p->isVisible());
        QVERIFY(!b->AuTravail()->isVisible());
        QVERIFY(p->Msg1->text().startsWith(debut));
        QCOMPARE(p->Msg2->text(), TexteAnnonce(annonce)[1]);
        QVERIFY(!MenuActif("jeu"));
        QVERIFY(!MenuActif("Convocation"));
        QVERIFY(MenuActif("Informations"));
        QVERIFY(MenuActif("aide"));
    }

    void colonnesDesObjectifs_data() {
        QTest::addColumn<QString>("v109");
        QTest::addColumn<QString>("v111");
        QTest::addColumn<QString>("nom0");
        QTest::addColumn<QString>("croissance0");
        QTest::addColumn<QString>("croissance1");
        QTest::addColumn<bool>("modifiable1");
        QTest::newRow("équipe 1 au pouvoir") << "1"
                                             << "0"
                                             << "Vasquel"
                                             << "5"
                                             << "10" << true;
        QTest::newRow("équipe 2 au pouvoir") << "0"
                                             << "0"
                                             << "Brunoy"
                                             << "10"
                                             << "5" << true;
        QTest::newRow("seul") << "-1"
                              << "-1"
                              << "Vasquel"
                              << "5"
                              << "10" << false;
    }
    void colonnesDesObjectifs() {
        QFETCH(QString, v109);
        QFETCH(QString, v111);
        QFETCH(QString, nom0);
        QFETCH(QString, croissance0);
        QFETCH(QString, croissance1);
        QFETCH(bool, modifiable1);
        lib.Fixer(nom::Equipe1Gouverne, 0, v109.toStdString());
        lib.Fixer(111, 0, v111.toStdString());
        lib.Fixer(139, 0, "1");
        lib.Fixer(144, 0, "0");
        NouveauBureau();
        Sablier(true);
        Etapes().annonce(LegislativesPrevues);
        Etapes().objectifs();
        AuxUrnes* p = PanneauElectoral();
        QVERIFY(p->ChoixObjectifs->isVisible());
        QVERIFY(!p->Urnes->isVisible());
        QCOMPARE(p->Blaze[0]->text(), nom0);
        QCOMPARE(p->Objectifs[0][0]->text(), croissance0);
        QCOMPARE(p->Objectifs[1][0]->text(), croissance1);
        QCOMPARE(p->Maintien[0]->isChecked(), v109 != QLatin1String("0"));
        for (QLineEdit* c : p->Objectifs[1])
            QCOMPARE(c->isEnabled(), modifiable1);
        QCOMPARE(p->Maintien[1]->isEnabled(), modifiable1);
        QVERIFY(p->Objectifs[0][0]->isEnabled());
        QVERIFY(!SablierActif());
        QCOMPARE(p->Legislatives->text(), QStringLiteral("&Voter"));
    }

    void champQuitte() {
        Bureau* b = NouveauBureau();
        b->show();
        b->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b));
        Etapes().annonce(LegislativesPrevues);
        Etapes().objectifs();
        AuxUrnes* p = PanneauElectoral();
        QLineEdit* inflation = p->Objectifs[0][2];
        inflation->setFocus();
        inflation->setText(QStringLiteral("45"));
        p->Objectifs[0][3]->setFocus();
        QCOMPARE(inflation->text(), QStringLiteral("30"));
    }

    void voterDansLOrdre_data() {
        QTest::addColumn<QString>("v111");
        QTest::addColumn<int>("ecart");
        QTest::addColumn<QStringList>("attendu");
        QTest::addColumn<bool>("message");
        // 143 holds 13, beyond the external balance's bound: the vote sends the bound.
        QTest::newRow("deux équipes")
            << "0" << 10 << QStringList{"Set 135 5",  "Set 136 6",  "Set 137 7",  "Set 138 8",   "Set 139  1",
                                        "Set 140 10", "Set 141 11", "Set 142 12", "Set 143 10",  "Set 144  0",
                                        "Eval -1",    "Eval 0",     "Eval 1",     "Set 67  1998"}
            << false;
        QTest::newRow("seul") << "-1" << 10
                              << QStringList{"Set 135 5",  "Set 136 6", "Set 137 7", "Set 138 8",
                                             "Set 139  1", "Eval -1",   "Eval 0",    "Set 67  1998"}
                              << false;
        QTest::newRow("promesses catastrophiques")
            << "0" << 61 << QStringList{"Set 135 5",  "Set 136 6",  "Set 137 7",   "Set 138 8",  "Set 139  1",
                                        "Set 140 10", "Set 141 11", "Set 142 12",  "Set 143 10", "Set 144  0",
                                        "Eval -1",    "Eval 1",     "Set 67  1998"}
            << true;
        QTest::newRow("écart de 60") << "0" << 60
                                     << QStringList{"Set 135 5",  "Set 136 6",   "Set 137 7",  "Set 138 8",
                                                    "Set 139  1", "Set 140 10",  "Set 141 11", "Set 142 12",
                                                    "Set 143 10", "Set 144  0",  "Eval -1",    "Eval 0",
                                                    "Eval 1",     "Set 67  1998"}
                                     << false;
    }
    void voterDansLOrdre() {
        QFETCH(QString, v111);
        QFETCH(int, ecart);
        QFETCH(QStringList, attendu);
        QFETCH(bool, message);
        lib.Fixer(111, 0, v111.toStdString());
        lib.Fixer(139, 0, "1");
        lib.Fixer(144, 0, "0");
        evaluations = {{-1, ecart}, {0, 55}, {1, 10}}; // well ahead: no defeat
        NouveauBureau();
        Etapes().annonce(LegislativesPrevues);
        Etapes().objectifs();
        AuxUrnes* p = PanneauElectoral();
        MontrerEcran(QStringLiteral("HighScore")); // closed by the vote like every screen
        lib.journal.clear();
        p->Legislatives->click();
        QStringList vu;
        for (const QString& l : lib.journal)
            if (!l.startsWith(QLatin1String("Get")))
                vu << l;
        QCOMPARE(vu, attendu);
        QCOMPARE(messages.size(), message ? 1 : 0);
        if (message)
            QCOMPARE(messages[0],
                     QStringLiteral("Message spécial | Promesses catastrophiques ! Vous n'êtes pas "
                                    "crédible. L'opinion ne va pas être stupide à ce point. Gagnons les "
                                    "Bahamas pendant qu'il est encore temps. !"));
        QVERIFY(!Ecran(QStringLiteral("HighScore")));
        QCOMPARE(MNombre(67), 1998.0);
    }

    void scores_data() {
        QTest::addColumn<QString>("v111");
        QTest::addColumn<QString>("pop");
        QTest::addColumn<int>("ecart");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("r0");
        QTest::addColumn<int>("r1");
        QTest::addColumn<bool>("perdu");
        QTest::addColumn<QString>("commentaire");
        QTest::newRow("seul, 50 tout juste")
            << "-1"
            << "46" << 0 << 54 << 0 << 50.0 << 50 << 50 << false
            << "Victoire d'extrême justesse de Vasquel. Des urnes trafiquées ?";
        QTest::newRow("seul, 49.5") << "-1"
                                    << "45" << 0 << 54 << 0 << 49.5 << 50 << 50 << true
                                    << "Victoire d'extrême justesse de Vasquel. Des urnes trafiquées ?";
        QTest::newRow("deux équipes")
            << "0"
            << "52" << 0 << 40 << 50 << 42.0 << 42 << 58 << true << "Sévère déculottée de Vasquel";
        QTest::newRow("catastrophe : 40")
            << "-1"
            << "30" << 99 << 90 << 0 << 35.0 << 35 << 65 << true << "Sévère déculottée de Vasquel";
        QTest::newRow("triomphe au-delà de 100")
            << "0"
            << "90" << 0 << 80 << 0 << 170.0 << 170 << -70 << false
            << "Triomphe historique de Vasquel, un des plus grands hommes "
               "d'Etat que la France ait connu.";
        QTest::newRow("déroute") << "0"
                                 << "20" << 0 << 10 << 60 << -30.0 << -30 << 130 << true
                                 << "La liste Brunoy atomise les supporters de Vasquel";
    }
    void scores() {
        QFETCH(QString, v111);
        QFETCH(QString, pop);
        QFETCH(int, ecart);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(double, score);
        QFETCH(int, r0);
        QFETCH(int, r1);
        QFETCH(bool, perdu);
        QFETCH(QString, commentaire);
        lib.Fixer(111, 0, v111.toStdString());
        lib.Fixer(96, 0, pop.toStdString());
        evaluations = {{-1, ecart}, {0, a}, {1, b}};
        NouveauBureau()->show();
        Etapes().annonce(LegislativesPrevues);
        Etapes().objectifs();
        AuxUrnes* p = PanneauElectoral();
        p->Legislatives->click();
        QCOMPARE(p->Score(), score);
        QCOMPARE(p->Resultat(0), r0);
        QCOMPARE(p->Resultat(1), r1);
        QCOMPARE(p->Perdu(), perdu);
        QCOMPARE(lib.journal.contains(QStringLiteral("ResetPop")), perdu);
        QCOMPARE(MNombre(nom::Equipe1Gouverne) != 0, !perdu);
        QVERIFY(p->Part[0]->text().isEmpty());
        Compter(p);
        QCOMPARE(p->Comment->text(), commentaire);
        // The shares under the names once counted, within 0..100 as a share reads.
        QCOMPARE(p->Part[0]->text(), QStringLiteral("%1 %").arg(std::clamp(r0, 0, 100)));
        QCOMPARE(p->Part[1]->text(), QStringLiteral("%1 %").arg(std::clamp(r1, 0, 100)));
        QVERIFY(p->Urne_[0]->Rempli() <= HauteurUrne);
        QCOMPARE(p->Urne_[1]->Rempli(), r1 < 0 ? 0.0 : HauteurUrne);
    }

    void defaiteDansLOrdre() {
        lib.Fixer(96, 0, "40");
        NouveauBureau();
        Etapes().annonce(LegislativesPrevues);
        Etapes().objectifs();
        Lib().GetQuorvale = [this, get = Lib().GetQuorvale](int16_t k, int16_t p, char* t) {
            lib.journal << QStringLiteral("Get %1 %2").arg(k).arg(p);
            get(k, p, t);
        };
        lib.journal.clear();
        PanneauElectoral()->Legislatives->click();
        QStringList apres = lib.journal.mid(lib.journal.indexOf(QStringLiteral("Set 67  1998")));
        QCOMPARE(apres.mid(0, 4), (QStringList{"Set 67  1998", "ResetPop", "Set 109  0", "Get 0 0"}));
        QCOMPARE(apres.size(), 3 + 195); // the whole mirror read again
        QCOMPARE(MNombre(nom::Equipe1Gouverne), 0.0);
    }

    void comptageEtMenus() {
        Bureau* b = NouveauBureau();
        b->show();
        Sablier(true);
        Etapes().annonce(LegislativesPrevues);
        Etapes().objectifs();
        AuxUrnes* p = PanneauElectoral();
        p->Legislatives->click();
        QVERIFY(p->Urnes->isVisible());
        QVERIFY(!p->ChoixObjectifs->isVisible());
        QCOMPARE(p->Timer1->interval(), 80);
        QVERIFY(p->Timer1->isActive());
        QVERIFY(!p->FinLegislatives->isEnabled());
        QVERIFY(!MenuActif("jeu"));
        QVERIFY(!MenuActif("Convocation"));
        QVERIFY(!MenuActif("Informations"));
        QVERIFY(MenuActif("aide"));
        QVERIFY(p->Comment->text().isEmpty());
        QVERIFY(SablierActif());
        QTest::mouseClick(p->Urnes, Qt::LeftButton);
        QCOMPARE(p->Timer1->interval(), 5);
        QTest::mouseClick(p->Urne_[0], Qt::LeftButton); // a click on a box is a click on the count
        QCOMPARE(p->Timer1->interval(), 5);
        for (int i = 0; i < 16; ++i)
            p->Tick();
        QCOMPARE(p->Urne_[0]->Rempli(), HauteurUrne);
        QVERIFY(!p->FinLegislatives->isEnabled());
        // 52 + 55 - 50 = 57 against 43: 59 ticks in all.
        QCOMPARE(Compter(p) + 16, 59);
        QVERIFY(p->FinLegislatives->isEnabled());
        QCOMPARE(p->Comment->text(), QStringLiteral("Brunoy n'avait aucune chance"));
        QVERIFY(!SablierActif());
        QVERIFY(!MenuActif("Informations"));
        p->FinLegislatives->click();
        QVERIFY(!p->isVisible());
        QVERIFY(b->AuTravail()->isVisible());
        QVERIFY(MenuActif("jeu"));
        QVERIFY(MenuActif("Convocation"));
        QVERIFY(MenuActif("Informations"));
        QVERIFY(journal.isEmpty()); // no press conference after a victory
        QVERIFY(!lib.journal.contains(QStringLiteral("Set 66  0")));
        QVERIFY(!SablierActif());
    }

    void comptageEnTempsReel() {
        NouveauBureau()->show();
        Etapes().annonce(LegislativesPrevues);
        Etapes().objectifs();
        AuxUrnes* p = PanneauElectoral();
        p->Legislatives->click();
        QTest::mouseClick(p->Urnes, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(p->FinLegislatives->isEnabled(), 5000);
    }

    void defaiteDeuxEquipes() {
        lib.Fixer(96, 0, "40");
        Bureau* b = NouveauBureau();
        b->show();
        Etapes().annonce(LegislativesPrevues);
        Etapes().objectifs();
        AuxUrnes* p = PanneauElectoral();
        p->Legislatives->click();
        Compter(p);
        lib.journal.clear();
        p->FinLegislatives->click();
        QCOMPARE(lib.Ecritures(), QStringList{QStringLiteral("Set 66  0")});
        QCOMPARE(journal, QStringList{QStringLiteral("journalistes photographes=1 pont=0 bureau=1 modal=1")});
        QVERIFY(b->isVisible());
        QVERIFY(!LeLancement());
        QCOMPARE(DecalagePortraits(), 6); // the other team's portraits
        QVERIFY(!SablierActif());
    }

    void defaiteSeulFinitAuLancement() {
        lib.Fixer(96, 0, "40");
        lib.Fixer(111, 0, "-1");
        Bureau* b = NouveauBureau();
        b->show();
        Etapes().annonce(LegislativesPrevues);
        Etapes().objectifs();
        AuxUrnes* p = PanneauElectoral();
        p->Legislatives->click();
        Compter(p);
        p->FinLegislatives->click();
        QCOMPARE(journal, QStringList{QStringLiteral("journalistes photographes=0 pont=1 bureau=0 modal=1")});
        QVERIFY(!b->isVisible());
        QVERIFY(LeLancement() && LeLancement()->isVisible());
        QCOMPARE(fins, 0);
        QVERIFY(!SablierActif());
        // From there a new game starts as the first one did.
        static_cast<Lancement*>(LeLancement())->Commande1->click();
        QVERIFY(Ecran(QStringLiteral("LesEquipes")));
    }

    // --- The year step -----------------------------------------------------------------------

    void anneeElectorale_data() {
        QTest::addColumn<QString>("legis");
        QTest::addColumn<QString>("pres");
        QTest::addColumn<QString>("v110");
        QTest::addColumn<QString>("pop");
        QTest::addColumn<QString>("c1"); // 193: with 194 at 50, the incumbent's lead
        QTest::addColumn<int>("nombre"); // 0: no legislative election
        QTest::newRow("présidentielle gagnée, pas de législatives") << "1996"
                                                                    << "1993"
                                                                    << "1"
                                                                    << "52"
                                                                    << "50" << 0;
        QTest::newRow("présidentielle perdue : dissolution") << "1996"
                                                             << "1993"
                                                             << "1"
                                                             << "52"
                                                             << "20" << 1;
        QTest::newRow("présidentielle perdue l'année des législatives") << "1993"
                                                                        << "1993"
                                                                        << "1"
                                                                        << "52"
                                                                        << "20" << 1;
        QTest::newRow("présidentielle gagnée l'année des législatives") << "1993"
                                                                        << "1993"
                                                                        << "1"
                                                                        << "52"
                                                                        << "50" << 3;
        QTest::newRow("cohabitation impopulaire") << "1996"
                                                  << "1995"
                                                  << "0"
                                                  << "49"
                                                  << "50" << 2;
        QTest::newRow("cohabitation populaire") << "1996"
                                                << "1995"
                                                << "0"
                                                << "50"
                                                << "50" << 0;
        QTest::newRow("législatives prévues") << "1993"
                                              << "1995"
                                              << "1"
                                              << "30"
                                              << "50" << 3;
    }
    void anneeElectorale() {
        QFETCH(QString, legis);
        QFETCH(QString, pres);
        QFETCH(QString, v110);
        QFETCH(QString, pop);
        QFETCH(QString, c1);
        QFETCH(int, nombre);
        const Annonce annonce = AnnonceLue(nombre, TypeElection::Legislatives);
        lib.Fixer(nom::annee, 0, "1992");
        lib.Fixer(67, 0, legis.toStdString());
        lib.Fixer(68, 0, pres.toStdString());
        lib.Fixer(nom::Equipe1Preside, 0, v110.toStdString());
        lib.Fixer(96, 0, pop.toStdString());
        lib.Fixer(193, 0, c1.toStdString());
        lib.Fixer(194, 0, "50");
        Lib().ModelesQuorvale = [this] { lib.Fixer(nom::annee, 0, "1993"); };
        Bureau* b = NouveauBureau();
        b->show();
        int objectifs = 0;
        auto ouvrir = Etapes().objectifs;
        Etapes().objectifs = [&] {
            ++objectifs;
            ouvrir();
        };
        Spectateur spectateur;
        b->ValiderAnnee();
        const bool presidentielle = pres == QLatin1String("1993");
        QCOMPARE(spectateur.vus,
                 presidentielle ? QStringList{QStringLiteral("Présidentielles")} : QStringList{});
        if (presidentielle)
            QCOMPARE(MNombre(68), 2000.0);
        AuxUrnes* p = b->findChild<AuxUrnes*>();
        QCOMPARE(p && p->isVisible(), annonce != 0);
        QCOMPARE(objectifs, annonce != 0 ? 1 : 0);
        if (annonce) {
            QCOMPARE(p->Msg1->text(), TexteAnnonce(annonce)[0]);
            QVERIFY(p->ChoixObjectifs->isVisible());
        }
        QVERIFY(!SablierActif());
    }

    // A double click on "&Voter" with catastrophic promises, then on "&Fermer": one vote, one
    // special message, one change of government, one press conference.
    void doubleClicSurVoter() {
        evaluations[-1] = 61;
        Bureau* b = NouveauBureau();
        b->show();
        Etapes().annonce(LegislativesPrevues);
        Etapes().objectifs();
        AuxUrnes* p = PanneauElectoral();
        lib.journal.clear();
        QSignalSpy clics(p->Legislatives, &QPushButton::clicked);
        // A double click's second click arrives while the special message is up, as the
        // window system hands it over; the real box blocks it too (the ui tests show it does).
        Boites avant = DefinirBoites({[](const QString&, const QString&, Icone) { return true; },
                                      [&](const QString& titre, const QString&, Icone, bool) {
                                          messages << titre;
                                          QTest::mouseClick(p->Legislatives, Qt::LeftButton);
                                      }});
        QTest::mouseClick(p->Legislatives, Qt::LeftButton);
        DefinirBoites(avant);
        QCOMPARE(clics.count(), 2);
        QCOMPARE(messages, QStringList{QStringLiteral("Message spécial")});
        QCOMPARE(lib.journal.filter(QStringLiteral("Eval -1")).size(), 1);
        QCOMPARE(lib.Ecritures(QStringLiteral("Set 67")).size(), 1);
        QCOMPARE(lib.journal.filter(QStringLiteral("ResetPop")).size(), 1);
        QCOMPARE(lib.Ecritures(QStringLiteral("Set 109")), QStringList{QStringLiteral("Set 109  0")});
        Compter(p);
        p->FinLegislatives->click();
        p->FinLegislatives->click();
        QCOMPARE(journal.filter(QStringLiteral("journalistes")).size(), 1);
        QCOMPARE(lib.Ecritures(QStringLiteral("Set 66")).size(), 1);
    }

    // From the keyboard alone: Enter in a field votes, once; during the count it does nothing;
    // once the count is over it closes the panel.
    void entreeVoteEtFerme() {
        Bureau* b = NouveauBureau();
        b->show();
        Etapes().annonce(LegislativesPrevues);
        Etapes().objectifs();
        AuxUrnes* p = PanneauElectoral();
        lib.journal.clear();
        QTest::keyClicks(p->Objectifs[0][2], QStringLiteral("45"));
        QTest::keyClick(p->Objectifs[0][2], Qt::Key_Return);
        QVERIFY(p->Urnes->isVisible());
        QCOMPARE(lib.journal.filter(QStringLiteral("Eval -1")).size(), 1);
        QVERIFY(lib.Ecritures().contains(QStringLiteral("Set 137 30")));
        QTest::keyClick(p, Qt::Key_Return);
        QCOMPARE(lib.journal.filter(QStringLiteral("Eval -1")).size(), 1);
        QVERIFY(p->isVisible());
        Compter(p);
        QTest::keyClick(p->FinLegislatives, Qt::Key_Return);
        QVERIFY(!p->isVisible());
    }

    // A whole mandate played through the windows asks the library exactly the kept calls.
    void sequenceDUneMandature() {
        lib = BibliothequeScriptee();
        lib.Installer();
        ScripterMandature(lib);
        ReinitialiserJeu();
        Spectateur spectateur;
        MontrerLancement();
        static_cast<Lancement*>(LeLancement())->Commande1->click();
        auto* equipes = qobject_cast<LesEquipes*>(Ecran(QStringLiteral("LesEquipes")));
        QVERIFY(equipes);
        QTest::keyClicks(equipes->e_blp2, QStringLiteral("Lestrade"));
        QTest::keyClicks(equipes->e_blm2, QStringLiteral("Brunoy"));
        equipes->Onyva->click();
        Bureau* b = LeBureau();
        QVERIFY(b);
        int elections = 0;
        while (MNombre(nom::annee) < DerniereAnneeMandature) {
            b->Entree(QStringLiteral("onyva"))->trigger();
            AuxUrnes* p = b->findChild<AuxUrnes*>();
            if (!p || !p->isVisible())
                continue;
            p->Legislatives->click();
            Compter(p);
            p->FinLegislatives->click();
            ++elections;
        }
        QCOMPARE(elections, 3);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        const QStringList obtenue = lib.Sequence();
        QCOMPARE(obtenue, SequenceMandature(obtenue));
    }

    // --- The presidential election -----------------------------------------------------------

    void presidentielle_data() {
        QTest::addColumn<QString>("v110");
        QTest::addColumn<QString>("pop");
        QTest::addColumn<QString>("c1");
        QTest::addColumn<QString>("c2");
        QTest::addColumn<int>("voix0");
        QTest::addColumn<QString>("sortant");
        QTest::addColumn<QString>("commentaire");
        QTest::addColumn<double>("v110apres");
        QTest::newRow("50 : gardée") << "1"
                                     << "50"
                                     << "50"
                                     << "50" << 50 << "Tormand"
                                     << "D'extrème justesse, Tormand! Bravo" << 1.0;
        QTest::newRow("49 : perdue") << "-1"
                                     << "49"
                                     << "50"
                                     << "50" << 49 << "Tormand"
                                     << "Lestrade bat de peu Tormand" << 0.0;
        QTest::newRow("équipe 2 sortante, perdue") << "0"
                                                   << "40"
                                                   << "80"
                                                   << "50" << 30 << "Lestrade"
                                                   << "Lestrade a été ridiculisé" << -1.0;
        QTest::newRow("équipe 2 sortante, plébiscite") << "0"
                                                       << "60"
                                                       << "20"
                                                       << "50" << 70 << "Lestrade"
                                                       << "Plébiscite de Lestrade" << 0.0;
        QTest::newRow("au-delà de 100") << "1"
                                        << "90"
                                        << "350"
                                        << "50" << 190 << "Tormand"
                                        << "Plébiscite de Tormand" << 1.0;
    }
    void presidentielle() {
        QFETCH(QString, v110);
        QFETCH(QString, pop);
        QFETCH(QString, c1);
        QFETCH(QString, c2);
        QFETCH(int, voix0);
        QFETCH(QString, sortant);
        QFETCH(QString, commentaire);
        QFETCH(double, v110apres);
        lib.Fixer(nom::Equipe1Preside, 0, v110.toStdString());
        lib.Fixer(96, 0, pop.toStdString());
        lib.Fixer(193, 0, c1.toStdString());
        lib.Fixer(194, 0, c2.toStdString());
        LireModele();
        lib.journal.clear();
        QPointer<Presidentielles> fenetre = new Presidentielles;
        Presidentielles& w = *fenetre;
        w.show();
        QCOMPARE(w.Voix(0), voix0);
        QCOMPARE(w.Voix(1), 100 - voix0);
        QCOMPARE(w.Candidat[0]->text(), sortant);
        QCOMPARE(w.Timer1->interval(), 80);
        QVERIFY(w.Timer1->isActive());
        QVERIFY(!w.Command1->isEnabled());
        QVERIFY(w.Command1->isDefault());
        QTest::keyClick(&w, Qt::Key_Return);
        QTest::keyClick(&w, Qt::Key_Escape);
        w.close();
        QVERIFY(w.isVisible());
        int ticks = 0;
        while (!w.Fini()) {
            w.Tick();
            ++ticks;
        }
        QCOMPARE(ticks, std::max(voix0, 100 - voix0) + 2);
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(w.Comment->text(), commentaire);
        QCOMPARE(w.Part[0]->text(), QStringLiteral("%1 %").arg(std::clamp(voix0, 0, 100)));
        QCOMPARE(w.Part[1]->text(), QStringLiteral("%1 %").arg(std::clamp(100 - voix0, 0, 100)));
        QVERIFY(w.Command1->isEnabled());
        QCOMPARE(MNombre(nom::Equipe1Preside), v110apres);
        QCOMPARE(MNombre(68), 2000.0);
        QStringList attendu;
        if (voix0 < 50)
            attendu << QStringLiteral("Set 110 %1").arg(NombreEnTexte(v110apres));
        attendu << QStringLiteral("Set 68  2000");
        QCOMPARE(lib.Ecritures(), attendu);
        for (Urne* u : w.Urnes)
            QVERIFY(u->Rempli() >= 0 && u->Rempli() <= HauteurUrne);
        QCOMPARE(w.Urnes[1]->Rempli(), voix0 > 100 ? 0.0 : HauteurUrne);
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QTRY_VERIFY(fenetre.isNull());
    }

    // Names that look like markup, from the teams' window or a file, show as typed: the panel of
    // the legislative count, the presidential urns and the record.
    void nomsEnTexteSimple() {
        const std::string nom = "<b>Gros</b>";
        for (int k : {127, 128, 129, 130, 171})
            lib.Fixer(k, 0, nom);
        lib.Fixer(170, 0, "1992");
        evaluations = {{-1, 10}, {0, 55}, {1, 10}};
        int vus = 0;
        auto enTexte = [&](QWidget* w) {
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->text().contains(QString::fromStdString(nom))) {
                    ++vus;
                    QVERIFY2(l->textFormat() == Qt::PlainText ||
                                 (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text())),
                             qPrintable(w->objectName() + QStringLiteral(" ") + l->objectName()));
                }
        };
        NouveauBureau();
        Etapes().annonce(LegislativesPrevues);
        Etapes().objectifs();
        AuxUrnes* p = PanneauElectoral();
        QVERIFY(p);
        enTexte(LeBureau());
        p->Legislatives->click();
        Compter(p);
        enTexte(LeBureau());
        QPointer<Presidentielles> w = new Presidentielles;
        w->show();
        while (!w->Fini())
            w->Tick();
        enTexte(w);
        w->close();
        MontrerEcran(QStringLiteral("HighScore"));
        QVERIFY(Ecran(QStringLiteral("HighScore")));
        enTexte(Ecran(QStringLiteral("HighScore")));
        Ecran(QStringLiteral("HighScore"))->close();
        // Team names in the panel and under the urns, the candidates, the commentary, the holder.
        QVERIFY2(vus >= 5, qPrintable(QString::number(vus)));
    }

    void presidentielleAcceleree() {
        LireModele();
        auto* w = new Presidentielles;
        w->show();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(w->Timer1->interval(), 5);
        QTRY_VERIFY_WITH_TIMEOUT(w->Command1->isEnabled(), 3000);
        w->Command1->click();
        QTRY_VERIFY(!w->isVisible());
    }

    // --- The record ----------------------------------------------------------------------------

    void record_data() {
        QTest::addColumn<std::string>("nom");
        QTest::addColumn<std::string>("croissance");
        QTest::addColumn<std::string>("commerce");
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("vcpib");
        QTest::addColumn<QString>("vtdex");
        QTest::newRow("ordinaire") << std::string("Hervé Lambredin") << std::string("3.4")
                                   << std::string("0.6") << "En 1989, Hervé Lambredin a obtenu"
                                   << "3.4 %"
                                   << "0.6 %";
        QTest::newRow("sans nom") << std::string("") << std::string("-1.25") << std::string("-0,5")
                                  << "En 1989,  a obtenu"
                                  << "-1.25 %"
                                  << "-0.5 %";
    }
    void record() {
        QFETCH(std::string, nom);
        QFETCH(std::string, croissance);
        QFETCH(std::string, commerce);
        QFETCH(QString, ligne);
        QFETCH(QString, vcpib);
        QFETCH(QString, vtdex);
        lib.Fixer(169, 0, "87.50");
        lib.Fixer(170, 0, "1989");
        lib.Fixer(171, 0, nom);
        lib.Fixer(172, 0, croissance);
        lib.Fixer(173, 0, "2.6");
        lib.Fixer(174, 0, "10");
        lib.Fixer(175, 0, commerce);
        Bureau* b = NouveauBureau();
        Lib().GetQuorvale = [this, get = Lib().GetQuorvale](int16_t k, int16_t p, char* t) {
            lib.journal << QStringLiteral("Get %1 %2").arg(k).arg(p);
            get(k, p, t);
        };
        QStringList lus;
        for (int fois = 0; fois < 2; ++fois) {
            lib.journal.clear();
            bool fermee = false;
            QTimer::singleShot(0, [&] {
                auto* h = qobject_cast<HighScore*>(QApplication::activeModalWidget());
                QVERIFY(h);
                QCOMPARE(h->windowTitle(), QStringLiteral("Meilleurs résultats"));
                lus << h->vNom->text() << h->perf->text() << h->vcpib->text() << h->vinfl->text()
                    << h->vtcho->text() << h->vtdex->text();
                QCOMPARE(h->vNom->width(), h->vNom->sizeHint().width());
                // Esc closes it as "&Fermer" does, Enter too.
                QPointer<HighScore> fenetre = h;
                QTest::keyClick(h, fois == 0 ? Qt::Key_Escape : Qt::Key_Return);
                fermee = !fenetre || !fenetre->isVisible();
                if (fenetre && fenetre->isVisible())
                    fenetre->close();
            });
            b->Entree(QStringLiteral("records"))->trigger();
            QVERIFY(fermee);
            // The window reads the mirror the office read, never the library.
            QVERIFY(lib.journal.isEmpty());
        }
        QCOMPARE(lus.mid(0, 6), (QStringList{ligne, "87.5 %", vcpib, "2.6 %", "10 %", vtdex}));
        QCOMPARE(lus.mid(6), lus.mid(0, 6));
        QVERIFY(!Ecran(QStringLiteral("HighScore")));
    }
};

QTEST_MAIN(TestElections)
#include "test_elections.moc"
