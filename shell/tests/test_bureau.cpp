// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "BUREAU.hpp"
#include "CALCULAT.hpp"
#include "FOND.hpp"
#include "LANCEMEN.hpp"
#include "QUORVALE.hpp"
#include "aide.hpp"
#include "annee.hpp"
#include "bibliotheque_scriptee.hpp"
#include "bilan.hpp"
#include "deroulement.hpp"
#include "echelle.hpp"
#include "ecrans.hpp"
#include "fenetre.hpp"
#include "fenetres.hpp"
#include "jeu_reel.hpp"
#include "leviers.hpp"
#include "membres.hpp"
#include "messages.hpp"
#include "miroir.hpp"
#include "pages.hpp"
#include "partie.hpp"
#include "raccords.hpp"
#include "routines.hpp"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

// A window still to come: it notes its closing in the journal, as a page stores its fields.
class Factice : public Fenetre {
  public:
    Factice(const QString& nom, QStringList* journal)
        : Fenetre(nom, Cadre::DialogueSansMenu, {3000, 2000}), journal(journal) {}

  protected:
    void closeEvent(QCloseEvent* e) override {
        *journal << QStringLiteral("ferme ") + objectName();
        Fenetre::closeEvent(e);
    }

  private:
    QStringList* journal;
};

struct Boite {
    QString titre, texte;
    Icone icone;
    bool systeme;
};

} // namespace

class TestBureau : public QObject {
    Q_OBJECT
    BibliothequeScriptee lib;
    QStringList journal; // the windows' side, and the hooks
    QList<Boite> boites;
    QList<bool> reponses; // answers to the questions, in order; Yes when none left
    int fins = 0;
    QTemporaryDir dossier;
    Boites boitesAvant;

    void Factices(const QStringList& noms) {
        for (const QString& nom : noms)
            DefinirFabrique(nom, [this, nom] { return new Factice(nom, &journal); });
    }
    Bureau* NouveauBureau() {
        OuvrirBureau();
        return LeBureau();
    }
    bool Visible(Bureau* b, int k) { return b->Ministre(k)->isVisibleTo(b->AuTravail()); }

  private slots:
    void initTestCase() {
        QVERIFY(dossier.isValid());
        QDir::setCurrent(dossier.path());
        boitesAvant = DefinirBoites({[this](const QString& t, const QString& x, Icone i) {
                                         boites << Boite{t, x, i, false};
                                         return reponses.isEmpty() ? true : reponses.takeFirst();
                                     },
                                     [this](const QString& t, const QString& x, Icone i, bool s) {
                                         boites << Boite{t, x, i, s};
                                     }});
        DefinirFinProgramme([this] { ++fins; });
    }

    void init() {
        lib = BibliothequeScriptee();
        lib.Installer();
        // The reads too, to see the full read after the export.
        lib.journalLectures = true;
        lib.Fixer(nom::annee, 0, "1989");
        lib.Fixer(67, 0, "1993");
        lib.Fixer(68, 0, "1995");
        lib.Fixer(nom::Equipe1Gouverne, 0, "1");
        lib.Fixer(nom::Equipe1Preside, 0, "1");
        lib.Fixer(132, 0, "1");
        lib.Fixer(133, 0, "1");
        lib.Fixer(96, 0, "55");
        ReinitialiserJeu();
        // The windows still to come are stand-ins (Factices); the real pages would store
        // their fields over what a test puts in the mirror.
        OublierEcrans();
        Etapes() = {};
        // The shell's own windows reach each other through the hooks the program hands over.
        raccord::Definir({[]() -> BureauDeJeu* { return OuvrirBureau(); },
                          []() -> BureauDeJeu* { return LeBureau(); },
                          [] { MontrerLancement(); },
                          [] { FermerEcrans(); },
                          {}});
        journal.clear();
        boites.clear();
        reponses.clear();
        fins = 0;
    }

    void cleanup() {
        if (LeBureau())
            LeBureau()->Decharger();
        if (LeLancement())
            LeLancement()->close();
        FermerCalculatrice();
        FermerAide();
        OublierEcrans();
        Sablier(false);
        QTest::qWait(0);
    }

    void convoquerDeuxFois_data() {
        QTest::addColumn<QString>("v109");
        QTest::addColumn<int>("membre");
        QTest::addColumn<int>("portrait");
        QTest::newRow("Économie, première équipe") << "1" << 1 << 1;
        QTest::newRow("Gouverneur, première équipe") << "1" << 6 << 6;
        QTest::newRow("Intérieur, seconde équipe") << "0" << 3 << 9;
        QTest::newRow("drapeau -1 : seconde série") << "-1" << 4 << 10;
    }
    void convoquerDeuxFois() {
        QFETCH(QString, v109);
        QFETCH(int, membre);
        QFETCH(int, portrait);
        lib.Fixer(nom::Equipe1Gouverne, 0, v109.toStdString());
        Bureau* b = NouveauBureau();
        b->Convoquer(2);
        b->Convoquer(membre);
        b->Convoquer(membre);
        for (int k = 0; k <= 12; ++k)
            QCOMPARE(Visible(b, k), k == portrait);
        QCOMPARE(Jeu().MembreConvoque, membre);
        QCOMPARE(b->windowTitle(), LegendeBureau(membre));
    }

    void legendes() {
        QCOMPARE(LegendeBureau(0), QStringLiteral("Quorvale - Ostral"));
        QCOMPARE(LegendeBureau(3), QStringLiteral("Quorvale - Ministre de l'Intérieur"));
        QCOMPARE(LegendeBureau(6), QStringLiteral("Quorvale - Gouverneur de la Banque de France"));
    }

    void menusDuBureau() {
        Bureau* b = NouveauBureau();
        const QList<QPair<QString, QString>> attendus = {{"NouvellePartie", "&Nouvelle partie ..."},
                                                         {"sauverlapartie", "&Sauver la partie ..."},
                                                         {"records", "&Records ..."},
                                                         {"calculatrice", "&Calculatrice"},
                                                         {"onyva", "&Valider l'année"},
                                                         {"Quitter", "&Quitter"},
                                                         {"mineco", "Ministre de l'&Economie"},
                                                         {"minsoc", "Ministre des &Affaires Sociales"},
                                                         {"minint", "Ministre de l'&Intérieur"},
                                                         {"dircab", "Directeur de &Cabinet"},
                                                         {"dirpre", "Directeur de la &Prévision"},
                                                         {"gvtbdf", "&Gouverneur de la Banque de France"},
                                                         {"actions1", "Dossier des &actions chiffrées"},
                                                         {"actions2", "Dossier des &mesures spéciales"},
                                                         {"carré", "&Carré Magique"},
                                                         {"macroéconomiques", "&Macro-économiques"},
                                                         {"comptespublics", "C&omptes Publics"},
                                                         {"labase", "&Historique"},
                                                         {"previsions", "Pré&visions"},
                                                         {"pourquoi", "Po&urquoi ?"},
                                                         {"bilan", "&Bilan de la partie"},
                                                         {"index", "&Index"},
                                                         {"aproposde", "A propos de Quorvale ..."}};
        for (const auto& [nom, texte] : attendus) {
            QAction* a = b->Entree(nom);
            QVERIFY2(a, qPrintable(nom));
            QCOMPARE(a->text(), texte);
        }
        QCOMPARE(b->Menu(QStringLiteral("jeu"))->title(), QStringLiteral("&Jeu"));
        QCOMPARE(b->Menu(QStringLiteral("Informations"))->actions().size(), 14);
        // Each access key of the information menu reaches one entry (the convocation menu's
        // captions share the "a" of "Affaires" and "actions").
        for (const char* menu : {"jeu", "Informations", "aide"}) {
            QSet<QChar> cles;
            for (QAction* a : b->Menu(QString::fromLatin1(menu))->actions()) {
                const qsizetype et = a->text().indexOf(QLatin1Char('&'));
                if (et < 0 || et + 1 >= a->text().size())
                    continue;
                const QChar cle = a->text().at(et + 1).toLower();
                QVERIFY2(!cles.contains(cle), qPrintable(a->text()));
                cles.insert(cle);
            }
        }
        QVERIFY(b->Entree(QStringLiteral("sep5"))->isSeparator());
    }

    void dossiersFermesAvantEtApresLAnnee() {
        Bureau* b = NouveauBureau();
        Factices({QStringLiteral("MinEco1")});
        QVERIFY(!b->Entree(QStringLiteral("actions1"))->isEnabled());
        QVERIFY(!b->Entree(QStringLiteral("actions2"))->isEnabled());
        // Portrait 0 covers the dossiers: a click there reaches no dossier.
        QWidget* dossier1 = b->AuTravail()->findChild<QWidget*>(QStringLiteral("Dossier1"));
        QPoint centre = dossier1->geometry().center();
        QCOMPARE(b->AuTravail()->childAt(centre), b->Ministre(0));
        b->PremierDossier();
        QVERIFY(!Ecran(QStringLiteral("MinEco1")));

        b->Convoquer(1);
        QVERIFY(b->Entree(QStringLiteral("actions1"))->isEnabled());
        QCOMPARE(b->AuTravail()->childAt(centre), dossier1);
        QTest::mouseClick(dossier1, Qt::LeftButton);
        QVERIFY(Ecran(QStringLiteral("MinEco1")));

        b->ValiderAnnee();
        QVERIFY(!b->Entree(QStringLiteral("actions1"))->isEnabled());
        QVERIFY(!b->Entree(QStringLiteral("actions2"))->isEnabled());
        QCOMPARE(Jeu().MembreConvoque, 0);
        QCOMPARE(b->windowTitle(), QStringLiteral("Quorvale - Ostral"));
        for (int k = 0; k <= 12; ++k)
            QCOMPARE(Visible(b, k), k == 0);
        QVERIFY(!Ecran(QStringLiteral("MinEco1")));
    }

    void touchesDuTelephone() {
        Bureau* b = NouveauBureau();
        for (int k = 1; k <= 6; ++k) {
            QTest::mouseClick(b->AuTravail()->findChild<QWidget*>(QStringLiteral("Image%1").arg(k)),
                              Qt::LeftButton);
            QCOMPARE(Jeu().MembreConvoque, k);
        }
    }

    void convoquerFermeLesPagesDesAutres() {
        const QStringList pages = {"MinEco1", "MinEco2", "MinSoc1",  "MinSoc2", "MinInt1",
                                   "MinInt2", "DirCab2", "DirPrev2", "GvtBdf2"};
        Factices(pages);
        Bureau* b = NouveauBureau();
        for (const QString& p : pages)
            MontrerEcran(p);
        b->Convoquer(1);
        QVERIFY(Ecran(QStringLiteral("MinEco1")));
        QVERIFY(Ecran(QStringLiteral("MinEco2")));
        for (const QString& p : pages.mid(2))
            QVERIFY2(!Ecran(p), qPrintable(p));
        MontrerEcran(QStringLiteral("DirPrev2"));
        b->Convoquer(5);
        QVERIFY(!Ecran(QStringLiteral("MinEco1")));
        QVERIFY(Ecran(QStringLiteral("DirPrev2")));
    }

    void secondDossier_data() {
        QTest::addColumn<int>("membre");
        QTest::addColumn<QString>("page");
        QTest::newRow("Économie") << 1 << "MinEco2";
        QTest::newRow("Intérieur") << 3 << "MinInt2";
        QTest::newRow("Cabinet") << 4 << "DirCab2";
        QTest::newRow("Gouverneur") << 6 << "GvtBdf2";
    }
    void secondDossier() {
        QFETCH(int, membre);
        QFETCH(QString, page);
        Factices({page});
        Bureau* b = NouveauBureau();
        b->Convoquer(membre);
        b->Entree(QStringLiteral("actions2"))->trigger();
        QWidget* w = Ecran(page);
        QVERIFY(w && w->isVisible());
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void questionDesConseillers_data() {
        QTest::addColumn<int>("membre");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("debut");
        QTest::newRow("Cabinet")
            << 4 << "Directeur du Cabinet"
            << "La politique définie dans ce dossier se propose simplement de maintenir l'économie "
               "en l'état.";
        QTest::newRow("Prévision")
            << 5 << "Directeur de la Prévision"
            << "Je vous ai fait part, dans l'autre dossier, de mon analyse de la situation. Je "
               "vous propose ici une politique visant à relancer l'économie.";
        QTest::newRow("Gouverneur")
            << 6 << "Gouverneur de la Banque de France"
            << "J'ai préparé une politique destinée à garantir le retour aux équilibres "
               "économiques.";
    }
    void questionDesConseillers() {
        QFETCH(int, membre);
        QFETCH(QString, titre);
        QFETCH(QString, debut);
        Factices({QStringLiteral("Info_eco")});
        Bureau* b = NouveauBureau();
        MontrerEcran(QStringLiteral("Info_eco"));
        b->Convoquer(membre);
        auto miroir = Jeu().Miroir;
        reponses << false;
        b->PremierDossier();
        QCOMPARE(boites.size(), 1);
        QCOMPARE(boites[0].titre, titre);
        // The proposal first, the question last: what it changes and should give come between.
        QVERIFY2(boites[0].texte.startsWith(debut + QStringLiteral("\n\nElle ")),
                 qPrintable(boites[0].texte));
        QVERIFY2(boites[0].texte.endsWith(
                     QStringLiteral("\n\nVoulez-vous que je la communique aux ministres concernés ?")),
                 qPrintable(boites[0].texte));
        QCOMPARE(boites[0].texte.count(QStringLiteral("Voulez-vous")), 1);
        QCOMPARE(boites[0].icone, Icone::Aucune);
        QVERIFY(Jeu().Miroir == miroir);             // declined: nothing changes
        QVERIFY(!Ecran(QStringLiteral("Info_eco"))); // and what was closed stays closed
    }

    // The box shows the plan's forecast beside the levers' as they stand, each asked of the
    // library with the levers as a value: declined, nothing changes anywhere.
    void questionAvecLaPrevisionDuPlan() {
        const auto forme = [](int i, int j, double taux) {
            double x = (i % 6 == 0 ? 3 : 50) - 0.1 * taux;
            return j == 1 ? x - 1 : j == 2 ? x + 1 : x;
        };
        Lib().PourquoiQuorvale = [this, forme](int16_t q, int16_t i, int16_t j, char* tampon) {
            std::string s;
            if (q == 4 && i >= 6 && i < 12 && j >= 0 && j < 4)
                s = std::to_string(forme(i, j, std::stod(lib.valeurs[{57, 1}])));
            else if (q == 4 && i == 0 && j == 0)
                s = "1"; // forecasts are given
            std::memcpy(tampon, s.c_str(), s.size() + 1);
        };
        Lib().PrevoirQuorvale = [forme](const double* leviers, double* prevision) -> int16_t {
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 4; ++j)
                    prevision[4 * i + j] = forme(i, j, leviers[ValeursLeviers::Place(57)]);
            return 1;
        };
        lib.Fixer(nom::annee, 0, "1991");
        lib.Fixer(57, 0, "9.75");
        lib.Fixer(57, 1, "8");
        lib.Fixer(25, 1, "3");
        Bureau* b = NouveauBureau();
        M(57) = 8.0;
        b->Convoquer(6);
        auto miroir = Jeu().Miroir;
        reponses << false;
        lib.journal.clear();
        b->PremierDossier();
        QCOMPARE(boites.size(), 1);
        // Below the plan's changes the forecast, then the question closes the box.
        const QStringList lignes = boites[0].texte.split(QLatin1Char('\n'));
        const qsizetype p = lignes.indexOf(QRegularExpression(QStringLiteral("Prévisions pour 1991.*")));
        QVERIFY2(p > 0, qPrintable(boites[0].texte));
        QVERIFY(lignes.indexOf(QRegularExpression(QStringLiteral("Elle changerait.*"))) < p);
        QCOMPARE(lignes.indexOf(QRegularExpression(QStringLiteral("Voulez-vous.*"))), p + 1 + 6 + 1);
        // The plan raises the rate to 11 %; the mirror holds 8 %.
        QCOMPARE(lignes.value(p + 1),
                 QStringLiteral("Croissance (%) : 1,9 (0,9 à 2,9), contre 2,2 (1,2 à 3,2)"));
        QCOMPARE(lignes.size(), p + 1 + 6 + 2);
        QVERIFY(Jeu().Miroir == miroir);
        QCOMPARE(QString::fromStdString(lib.valeurs[std::make_pair(57, 0)]), QStringLiteral("9.75"));
        QVERIFY(lib.Ecritures().isEmpty());
        Lib().PourquoiQuorvale = {};
        Lib().PrevoirQuorvale = {};
    }

    // The box lists what the plan moves, now and after, as accepting it would set them.
    void questionListeLesChangements() {
        lib.Fixer(57, 1, "8");
        lib.Fixer(25, 1, "3");
        lib.Fixer(6, 1, "0");
        Bureau* b = NouveauBureau();
        M(57) = QStringLiteral("6"); // as typed on the page
        M(83) = 50.0;                // unemployment not so bad: the market for the farms
        M(186) = 1.0;
        b->Convoquer(5);
        reponses << false << true << false;
        b->PremierDossier();
        const QString texte = boites.value(0).texte;
        QVERIFY2(texte.contains(QStringLiteral("\n\nElle changerait :\n- ")), qPrintable(texte));
        QVERIFY2(texte.contains(QStringLiteral("Taux d'intérêt annuel : 6 % → 6,7 %")), qPrintable(texte));
        QVERIFY2(texte.contains(QStringLiteral(
                     "Monde rural : « Subventions généralisées » → « Laissons jouer le marché »")),
                 qPrintable(texte));
        // A change that the page would not show is no change to the player.
        QVERIFY2(!texte.contains(QStringLiteral("20 h → 20 h")), qPrintable(texte));
        QCOMPARE(M(57), Valeur(QStringLiteral("6")));
        b->PremierDossier();
        QCOMPARE(MNombre(57), 6.7);
        QCOMPARE(MNombre(186), 0.0);
        // Once applied, the same plan leaves that lever where it is.
        b->PremierDossier();
        QVERIFY2(!boites.value(2).texte.contains(QStringLiteral("Taux d'intérêt annuel")),
                 qPrintable(boites.value(2).texte));
    }

    void politiqueAcceptee() {
        lib.Fixer(57, 1, "8");
        lib.Fixer(25, 1, "3");
        Bureau* b = NouveauBureau();
        b->Convoquer(4);
        b->PremierDossier();
        QCOMPARE(MNombre(57), Arrondi2(1.33 * 3 + 0.5));
    }

    void fermerEcransDansLOrdre() {
        const QStringList noms = EcransDuBureau();
        QCOMPARE(noms, (QStringList{"MinEco1",   "MinSoc1",    "MinInt1",   "MinEco2",    "MinSoc2",
                                    "MinInt2",   "DirCab2",    "DirPrev2",  "GvtBdf2",    "Info_cpte",
                                    "Info_dive", "Info_eco",   "Info_emp",  "Info_fin",   "Info_inte",
                                    "Info_pol",  "Info_reve",  "Graphique", "Magique",    "HighScore",
                                    "Sondages",  "historique", "Pourquoi",  "Previsions", "Bilan"}));
        Factices(noms);
        QStringList melange = noms;
        std::reverse(melange.begin(), melange.end());
        for (const QString& n : melange)
            MontrerEcran(n);
        journal.clear();
        FermerEcrans();
        QStringList attendu;
        for (const QString& n : noms)
            attendu << QStringLiteral("ferme ") + n;
        QCOMPARE(journal, attendu);
        for (const QString& n : noms)
            QVERIFY(!Ecran(n));
    }

    void anneeDansLOrdre() {
        Bureau* b = NouveauBureau();
        QFile ancien(QStringLiteral("quorvale.out"));
        QVERIFY(ancien.open(QIODevice::WriteOnly));
        ancien.write("l'an dernier");
        ancien.close();
        bool exportSansFichier = false, menusCoupes = false, sablier = false;
        lib.surExport = [&] {
            exportSansFichier = !QFile::exists(QStringLiteral("quorvale.out"));
            menusCoupes = !b->Menu(QStringLiteral("jeu"))->menuAction()->isEnabled() &&
                          !b->Menu(QStringLiteral("Convocation"))->menuAction()->isEnabled() &&
                          !b->Menu(QStringLiteral("Informations"))->menuAction()->isEnabled() &&
                          !b->Menu(QStringLiteral("aide"))->menuAction()->isEnabled();
            sablier = SablierActif();
            QFile f(QStringLiteral("quorvale.out"));
            f.open(QIODevice::WriteOnly);
            f.write("cette année");
        };
        lib.journal.clear();
        b->Entree(QStringLiteral("onyva"))->trigger();

        QStringList attendu;
        for (int k : catalogue::Leviers)
            attendu << QStringLiteral("Set %1").arg(k);
        attendu << QStringLiteral("Modeles") << QStringLiteral("Export");
        for (int k = 0; k < 195; ++k)
            attendu << QStringLiteral("Get %1 0").arg(k);
        attendu << QStringLiteral("NbReac");
        QStringList vu;
        for (const QString& ligne : lib.journal)
            vu << ligne.section(QLatin1Char(' '), 0, ligne.startsWith(QLatin1String("Get")) ? 2 : 1);
        QCOMPARE(vu.mid(0, attendu.size()), attendu);
        QVERIFY(exportSansFichier);
        QVERIFY(menusCoupes);
        QVERIFY(sablier);
        QVERIFY(b->Menu(QStringLiteral("aide"))->menuAction()->isEnabled());
        QVERIFY(!SablierActif());
        QFile f(QStringLiteral("quorvale.out"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("cette année"));
    }

    void leviersDuMiroir() {
        Bureau* b = NouveauBureau();
        M(57) = QStringLiteral("9,5"); // typed by the player
        M(45) = 5123.4;
        lib.journal.clear();
        b->ValiderAnnee();
        QVERIFY(lib.journal.contains(QStringLiteral("Set 57 9.5")));
        QVERIFY(lib.journal.contains(QStringLiteral("Set 45  5123.4")));
    }

    void finDeLaDemocratie_data() {
        QTest::addColumn<QString>("v109");
        QTest::addColumn<QString>("v110");
        QTest::addColumn<QString>("nomA");
        QTest::addColumn<QString>("nomB");
        QTest::newRow("équipe 1 partout") << "-1"
                                          << "1"
                                          << "Alain Premier"
                                          << "Paul Président";
        QTest::newRow("équipe 2 au gouvernement") << "0"
                                                  << "1"
                                                  << "Bernard Second"
                                                  << "Paul Président";
        QTest::newRow("équipe 2 partout") << "0"
                                          << "0"
                                          << "Bernard Second"
                                          << "Rémi Rival";
    }
    void finDeLaDemocratie() {
        QFETCH(QString, v109);
        QFETCH(QString, v110);
        QFETCH(QString, nomA);
        QFETCH(QString, nomB);
        lib.Fixer(127, 0, "Alain Premier");
        lib.Fixer(128, 0, "Bernard Second");
        lib.Fixer(129, 0, "Paul Président");
        lib.Fixer(130, 0, "Rémi Rival");
        lib.Fixer(nom::Equipe1Gouverne, 0, v109.toStdString());
        lib.Fixer(nom::Equipe1Preside, 0, v110.toStdString());
        lib.nbReactions = 3;
        Etapes().reactions = [this] { journal << QStringLiteral("réactions"); };
        Bureau* b = NouveauBureau();
        M(132) = 0.0;
        M(133) = 0.0;
        b->ValiderAnnee();
        QCOMPARE(boites.size(), 1);
        QCOMPARE(boites[0].titre, QStringLiteral("GRAVE ATTEINTE AUX DROITS DE L'HOMME"));
        QCOMPARE(boites[0].icone, Icone::Arret);
        QVERIFY(boites[0].systeme);
        QCOMPARE(boites[0].texte,
                 QStringLiteral(
                     "Après une sombre prériode de massacres et de répression, la Dictature prit fin \n"
                     " dans d'atroces convulsions. On retrouva les corps de %1 et de %2\n"
                     " horriblement mutilés dans les décombres du Bunker.\nNe recommencez plus jamais çà.")
                     .arg(nomA, nomB));
        QCOMPARE(fins, 1);
        QVERIFY(journal.isEmpty()); // the program ends before the press review
    }

    void unDroitDeVoteSuffit_data() {
        QTest::addColumn<double>("hommes");
        QTest::addColumn<double>("femmes");
        QTest::newRow("hommes seuls") << 1.0 << 0.0;
        QTest::newRow("femmes seules") << 0.0 << 1.0;
    }
    void unDroitDeVoteSuffit() {
        QFETCH(double, hommes);
        QFETCH(double, femmes);
        Bureau* b = NouveauBureau();
        M(133) = hommes;
        M(132) = femmes;
        b->ValiderAnnee();
        QVERIFY(boites.isEmpty());
        QCOMPARE(fins, 0);
    }

    void reactions_data() {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<bool>("montrees");
        QTest::newRow("aucune") << 0 << false;
        QTest::newRow("deux") << 2 << true;
    }
    void reactions() {
        QFETCH(int, nombre);
        QFETCH(bool, montrees);
        lib.nbReactions = nombre;
        Etapes().reactions = [this] {
            journal << QStringLiteral("réactions devant=%1 sablier=%2")
                           .arg(Jeu().ReactionsDevant)
                           .arg(SablierActif());
        };
        Jeu().ReactionsDevant = true;
        NouveauBureau()->ValiderAnnee();
        QCOMPARE(journal,
                 montrees ? QStringList{QStringLiteral("réactions devant=0 sablier=0")} : QStringList{});
        QVERIFY(Jeu().ReactionsDevant);
    }

    void elections_data() {
        QTest::addColumn<QString>("legis"); // variable 67
        QTest::addColumn<QString>("pres");  // variable 68
        QTest::addColumn<QString>("v109");
        QTest::addColumn<QString>("v110"); // after the presidential election, if any
        QTest::addColumn<QString>("pop");  // variable 96
        QTest::addColumn<QString>("attendu");
        QTest::newRow("année calme") << "1993"
                                     << "1995"
                                     << "1"
                                     << "1"
                                     << "55"
                                     << "";
        QTest::newRow("législatives prévues") << "1990"
                                              << "1995"
                                              << "1"
                                              << "1"
                                              << "55"
                                              << "annonce 3, objectifs";
        QTest::newRow("présidentielle, même camp") << "1993"
                                                   << "1990"
                                                   << "1"
                                                   << "1"
                                                   << "30"
                                                   << "présidentielle";
        QTest::newRow("présidentielle, camp adverse") << "1993"
                                                      << "1990"
                                                      << "1"
                                                      << "0"
                                                      << "55"
                                                      << "présidentielle, annonce 1, objectifs";
        QTest::newRow("présidentielle adverse et législatives prévues")
            << "1990"
            << "1990"
            << "1"
            << "0"
            << "55"
            << "présidentielle, annonce 1, objectifs";
        QTest::newRow("présidentielle et législatives prévues") << "1990"
                                                                << "1990"
                                                                << "1"
                                                                << "1"
                                                                << "55"
                                                                << "présidentielle, annonce 3, objectifs";
        QTest::newRow("cohabitation impopulaire") << "1993"
                                                  << "1995"
                                                  << "1"
                                                  << "0"
                                                  << "49.99"
                                                  << "annonce 2, objectifs";
        QTest::newRow("cohabitation à 50") << "1993"
                                           << "1995"
                                           << "1"
                                           << "0"
                                           << "50"
                                           << "";
        QTest::newRow("impopulaire sans cohabitation") << "1993"
                                                       << "1995"
                                                       << "0"
                                                       << "0"
                                                       << "20"
                                                       << "";
        QTest::newRow("cohabitation impopulaire l'année prévue") << "1990"
                                                                 << "1995"
                                                                 << "1"
                                                                 << "0"
                                                                 << "20"
                                                                 << "annonce 3, objectifs";
        QTest::newRow("drapeaux -1 et 1") << "1993"
                                          << "1990"
                                          << "-1"
                                          << "1"
                                          << "20"
                                          << "présidentielle";
    }
    void elections() {
        QFETCH(QString, legis);
        QFETCH(QString, pres);
        QFETCH(QString, v109);
        QFETCH(QString, v110);
        QFETCH(QString, pop);
        QFETCH(QString, attendu);
        lib.Fixer(67, 0, legis.toStdString());
        lib.Fixer(68, 0, pres.toStdString());
        lib.Fixer(nom::Equipe1Gouverne, 0, v109.toStdString());
        lib.Fixer(nom::Equipe1Preside, 0,
                  pres == QLatin1String("1990") ? v109.toStdString() : v110.toStdString());
        lib.Fixer(96, 0, pop.toStdString());
        lib.surModeles = [this] { lib.Fixer(nom::annee, 0, "1990"); };
        Etapes().presidentielle = [&, this] {
            journal << QStringLiteral("présidentielle");
            lib.Fixer(nom::Equipe1Preside, 0, v110.toStdString());
        };
        Etapes().annonce = [this](int n) { journal << QStringLiteral("annonce %1").arg(n); };
        Etapes().objectifs = [this] { journal << QStringLiteral("objectifs"); };
        NouveauBureau()->ValiderAnnee();
        QCOMPARE(journal.join(QStringLiteral(", ")), attendu);
    }

    void nouvellePartie_data() {
        QTest::addColumn<bool>("oui");
        QTest::newRow("non") << false;
        QTest::newRow("oui") << true;
    }
    void nouvellePartie() {
        QFETCH(bool, oui);
        Factices({QStringLiteral("Info_pol")});
        QPointer<Bureau> b = NouveauBureau();
        MontrerEcran(QStringLiteral("Info_pol"));
        NoterSauvegarde(); // nothing to lose: the plain question
        reponses << oui;
        b->Entree(QStringLiteral("NouvellePartie"))->trigger();
        QCOMPARE(boites.value(0).texte, QStringLiteral("Voulez-vous vraiment abandonner cette partie ?"));
        QCOMPARE(boites.value(0).titre, QStringLiteral("Quorvale"));
        QCOMPARE(boites.value(0).icone, Icone::Question);
        QVERIFY(!Ecran(QStringLiteral("Info_pol")));
        QCOMPARE(LeLancement() && LeLancement()->isVisible(), oui);
        QTest::qWait(0);
        QCOMPARE(b.isNull(), oui);
        QCOMPARE(fins, 0);
    }

    void quitter_data() {
        QTest::addColumn<bool>("oui");
        QTest::newRow("non") << false;
        QTest::newRow("oui") << true;
    }
    void quitter() {
        QFETCH(bool, oui);
        Bureau* b = NouveauBureau();
        Aide(1);
        NoterSauvegarde(); // nothing to lose: the plain question
        reponses << oui;
        b->Entree(QStringLiteral("Quitter"))->trigger();
        QCOMPARE(boites.value(0).texte, QStringLiteral("Voulez-vous vraiment quitter ?"));
        QCOMPARE(fins, oui ? 1 : 0);
        QTest::qWait(0);
        QVERIFY(!VisionneuseAide()); // closed even when the player stays
    }

    // Years validated since the last save are counted in the question, which says how to keep them.
    void quitterAvecDesAnneesNonSauvees_data() {
        QTest::addColumn<int>("annees");
        QTest::addColumn<QList<bool>>("reponsesDonnees");
        QTest::addColumn<QString>("perdues");
        QTest::addColumn<int>("finsAttendues");
        const QString une = QStringLiteral("L'année validée depuis la dernière sauvegarde sera perdue.");
        const QString deux =
            QStringLiteral("Les 2 années validées depuis la dernière sauvegarde seront perdues.");
        QTest::addColumn<int>("bouton"); // -1: answered by the question, else the button pressed
        QTest::addColumn<bool>("sauve"); // the save dialog saves
        QTest::newRow("une, reste") << 1 << QList<bool>{false} << une << 0 << -1 << false;
        QTest::newRow("deux, part sans sauver") << 2 << QList<bool>{true} << deux << 1 << -1 << false;
        QTest::newRow("sauve d'abord puis part") << 2 << QList<bool>{} << deux << 1 << 1 << true;
        QTest::newRow("sauvegarde abandonnée, reste") << 2 << QList<bool>{} << deux << 0 << 1 << false;
    }
    void quitterAvecDesAnneesNonSauvees() {
        QFETCH(int, annees);
        QFETCH(QList<bool>, reponsesDonnees);
        QFETCH(QString, perdues);
        QFETCH(int, finsAttendues);
        QFETCH(int, bouton);
        QFETCH(bool, sauve);
        DefinirFabrique(QStringLiteral("Sauvegarde"), [sauve] {
            auto* d = new QDialog;
            QTimer::singleShot(0, d, [d, sauve] {
                if (sauve)
                    NoterSauvegarde();
                d->close();
            });
            return d;
        });
        QStringList boutons;
        Boites avant = DefinirBoites({});
        Boites avec = avant;
        if (bouton >= 0)
            avec.choix = [&](const QString& titre, const QString& texte, const QStringList& b) {
                boites << Boite{titre, texte, Icone::Question, false};
                boutons = b;
                return bouton;
            };
        DefinirBoites(avec);
        Bureau* b = NouveauBureau();
        NoterSauvegarde();
        lib.surModeles = [this] {
            lib.Fixer(nom::annee, 0, std::to_string(std::stoi(lib.valeurs[{65, 0}]) + 1));
        };
        lib.Fixer(nom::annee, 0, "1990");
        for (int i = 0; i < annees; ++i)
            JouerAnnee({}, false);
        QCOMPARE(AnneesNonSauvees(), annees);
        reponses << reponsesDonnees;
        b->Entree(QStringLiteral("Quitter"))->trigger();
        QCOMPARE(boites.value(0).texte, QStringLiteral("Voulez-vous vraiment quitter ?\n\n") + perdues);
        QCOMPARE(boites.size(), 1);
        if (bouton >= 0)
            QCOMPARE(boutons, (QStringList{QStringLiteral("&Oui, sans sauver"),
                                           QStringLiteral("&Sauver d'abord"), QStringLiteral("&Non")}));
        QCOMPARE(fins, finsAttendues);
        DefinirBoites(avant);
        NoterSauvegarde();
        QCOMPARE(AnneesNonSauvees(), 0);
    }

    // A display size applies at the next start: the box says so, and restarting now offers to
    // save first; a save given up keeps the game going.
    void tailleDeLAffichage_data() {
        QTest::addColumn<QList<bool>>("reponsesDonnees");
        QTest::addColumn<int>("redemarrages");
        QTest::newRow("plus tard") << QList<bool>{false} << 0;
        QTest::newRow("maintenant, sans sauver") << QList<bool>{true, false} << 1;
        QTest::newRow("maintenant, sauvegarde abandonnée") << QList<bool>{true, true} << 0;
    }
    void tailleDeLAffichage() {
        QFETCH(QList<bool>, reponsesDonnees);
        QFETCH(int, redemarrages);
        DefinirFabrique(QStringLiteral("Sauvegarde"), [] { return new QDialog; });
        int lances = 0;
        DefinirRedemarrage([&] {
            ++lances;
            return true;
        });
        Bureau* b = NouveauBureau();
        NoterSauvegarde();
        QMenu* menu = b->findChild<QMenu*>(QStringLiteral("affichage"));
        QVERIFY(menu);
        QAction* taille = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("150 %"))
                taille = a;
        QVERIFY(taille);
        reponses << reponsesDonnees;
        QTimer::singleShot(100, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        taille->trigger();
        QTRY_COMPARE(boites.size(), reponsesDonnees.size());
        QCOMPARE(boites[0].texte,
                 QStringLiteral(
                     "La taille de l'affichage choisie (150 %) s'appliquera au prochain démarrage du jeu."));
        if (boites.size() > 1)
            QVERIFY(boites[1].texte.startsWith(
                QStringLiteral("Voulez-vous sauver la partie avant de redémarrer ?")));
        QTest::qWait(150);
        QCOMPARE(lances, redemarrages);
        QCOMPARE(fins, redemarrages);
        DefinirRedemarrage({});
        ChoisirEchelle(0);
    }

    // The window manager's close button or Alt+F4 is the menu's "&Quitter", question included.
    void fermeParLeGestionnaireDeFenetres_data() {
        QTest::addColumn<bool>("oui");
        QTest::newRow("non") << false;
        QTest::newRow("oui") << true;
    }
    void fermeParLeGestionnaireDeFenetres() {
        QFETCH(bool, oui);
        Factices({QStringLiteral("Info_eco")});
        QPointer<Bureau> b = NouveauBureau();
        MontrerEcran(QStringLiteral("Info_eco"));
        NoterSauvegarde(); // nothing to lose: the plain question
        reponses << oui;
        QVERIFY(b->close() == false);
        QCOMPARE(boites.size(), 1);
        QCOMPARE(boites[0].texte, QStringLiteral("Voulez-vous vraiment quitter ?"));
        QCOMPARE(boites[0].icone, Icone::Question);
        QCOMPARE(fins, oui ? 1 : 0);
        QVERIFY(b && b->isVisible()); // the program ends, or the game goes on
        QVERIFY(!Ecran(QStringLiteral("Info_eco")));
    }

    // The members' table against the windows the game registers, and against the menu.
    void tableDesMembres() {
        OublierEcrans();
        InstallerFenetres();
        QStringList vus;
        Bureau* b = NouveauBureau();
        for (int k = 1; k <= 6; ++k) {
            const Membre* m = LeMembre(k);
            QVERIFY(m);
            QCOMPARE(bool(m->premier), !m->politique.has_value());
            QCOMPARE(bool(m->premier), !m->titreConseil && !m->conseil);
            for (const QString& page : PagesDuMembre(k)) {
                QVERIFY2(FabriqueConnue(page), qPrintable(page + QStringLiteral(" n'est pas enregistrée")));
                QVERIFY2(!vus.contains(page), qPrintable(page));
                vus << page;
            }
            QAction* entree = b->Entree(QString::fromLatin1(m->entree));
            QVERIFY(entree);
            QCOMPARE(entree->text(), QString::fromUtf8(m->menu));
            QCOMPARE(LegendeBureau(k), QStringLiteral("Quorvale - ") + TitreMembre(k));
        }
        QCOMPARE(vus.size(), 9);
        QCOMPARE(PagesDesMembres(), EcransDuBureau().mid(0, 9));
        for (int k = 1; k <= 6; ++k) {
            QStringList toutes = PagesFermeesPar(k) + PagesDuMembre(k);
            std::sort(toutes.begin(), toutes.end());
            QStringList attendu = vus;
            std::sort(attendu.begin(), attendu.end());
            QCOMPARE(toutes, attendu);
        }
        QCOMPARE(LeMembre(0), nullptr);
        QCOMPARE(LeMembre(7), nullptr);
        QVERIFY(PagesDuMembre(0).isEmpty());
        // The pages the mirror's routines load are the ministers' pages.
        QStringList ministres;
        for (const pages::Page& p : pages::Pages())
            ministres << QString::fromUtf8(p.nom.data(), qsizetype(p.nom.size()));
        QCOMPARE(PagesMinisteres(), ministres);
    }

    // Every screen of the Informations menu is a registered window that FermerEcrans closes.
    void menuInformationsContreLesFenetres() {
        OublierEcrans();
        InstallerFenetres();
        Bureau* b = NouveauBureau();
        for (QAction* a : b->Menu(QStringLiteral("Informations"))->actions()) {
            if (a->isSeparator())
                continue;
            a->trigger();
            QStringList ouvertes;
            for (const QString& nom : EcransDuBureau())
                if (Ecran(nom) && Ecran(nom)->isVisible())
                    ouvertes << nom;
            QVERIFY2(ouvertes.size() == 1,
                     qPrintable(a->objectName() + QStringLiteral(" : ") + ouvertes.join(' ')));
            FermerEcrans();
            QVERIFY(!Ecran(ouvertes.value(0)));
        }
    }

    // Every window the program builds by name, spelled as the office's table has it; each one
    // takes the name it is registered under.
    void fenetresInstallees() {
        OublierEcrans();
        InstallerFenetres();
        QStringList attendus = {"LesEquipes",   "MinEco1",    "MinSoc1",         "MinInt1",   "MinEco2",
                                "MinSoc2",      "MinInt2",    "DirCab2",         "DirPrev2",  "GvtBdf2",
                                "Info_eco",     "Info_fin",   "Info_pol",        "Info_emp",  "Info_inte",
                                "Info_cpte",    "Info_reve",  "Info_dive",       "Magique",   "historique",
                                "Pourquoi",     "Previsions", "Bilan",           "About",     "réactions",
                                "journalistes", "Sondages",   "Présidentielles", "HighScore", "Sauvegarde"};
        QStringList connus = FabriquesConnues();
        attendus.sort();
        connus.sort();
        QCOMPARE(connus, attendus);
        lib.Fixer(127, 0, "Vasquel");
        LireModele();
        for (const QString& nom : connus) {
            // The modal ones are only built: showing them would wait for a player.
            QWidget* w = ChargerEcran(nom);
            QVERIFY2(w, qPrintable(nom));
            QCOMPARE(w->objectName(), nom);
            DechargerEcran(nom);
        }
    }

    // Hot spots show a pointing hand and the member or dossier they open.
    void bullesDesZones() {
        Bureau* b = NouveauBureau();
        const QStringList titres = {"Ministre de l'Economie",    "Ministre des Affaires Sociales",
                                    "Ministre de l'Intérieur",   "Directeur de Cabinet",
                                    "Directeur de la Prévision", "Gouverneur de la Banque de France"};
        for (int k = 1; k <= 6; ++k) {
            QWidget* touche = b->AuTravail()->findChild<QWidget*>(QStringLiteral("Image%1").arg(k));
            QCOMPARE(touche->toolTip(), titres[k - 1]);
            QCOMPARE(touche->cursor().shape(), Qt::PointingHandCursor);
        }
        const QList<QPair<QString, QString>> dossiers = {{"Dossier1", "Dossier des actions chiffrées"},
                                                         {"Dossier2", "Dossier des mesures spéciales"}};
        for (const auto& [nom, bulle] : dossiers) {
            QWidget* d = b->AuTravail()->findChild<QWidget*>(nom);
            QCOMPARE(d->toolTip(), bulle);
            QCOMPARE(d->cursor().shape(), Qt::PointingHandCursor);
        }
        QVERIFY(b->Ministre(0)->toolTip().isEmpty());
        QCOMPARE(b->Ministre(0)->cursor().shape(), Qt::ArrowCursor);
    }

    void reduireCacheLeFond() {
        Demarrer();
        Factices({QStringLiteral("Info_emp")});
        Bureau* b = NouveauBureau();
        b->show();
        MontrerEcran(QStringLiteral("Info_emp"));
        b->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(Jeu().FondMasque);
        QVERIFY(!LeFond()->isVisible());
        QVERIFY(!Ecran(QStringLiteral("Info_emp")));
        b->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!Jeu().FondMasque);
        QVERIFY(LeFond()->isVisible());
    }

    void tailleBornee() {
        Bureau* b = NouveauBureau();
        b->resize(2000, 2000);
        QTRY_VERIFY(b->centralWidget()->width() <= 640);
        QVERIFY(b->centralWidget()->height() <= 480);
    }

    void panneauElectoral() {
        Bureau* b = NouveauBureau();
        auto* panneau = new QWidget;
        b->MontrerPanneau(panneau);
        QVERIFY(!b->AuTravail()->isVisibleTo(b));
        QVERIFY(!b->Menu(QStringLiteral("jeu"))->menuAction()->isEnabled());
        QVERIFY(!b->Menu(QStringLiteral("Convocation"))->menuAction()->isEnabled());
        QVERIFY(b->Menu(QStringLiteral("Informations"))->menuAction()->isEnabled());
        b->RetirerPanneau();
        QVERIFY(b->AuTravail()->isVisibleTo(b));
        QVERIFY(b->Menu(QStringLiteral("jeu"))->menuAction()->isEnabled());
    }

    void calculatriceUnique() {
        Bureau* b = NouveauBureau();
        b->Entree(QStringLiteral("calculatrice"))->trigger();
        QWidget* c = LaCalculatrice();
        QVERIFY(c && c->isVisible());
        QCOMPARE(c->windowTitle(), QStringLiteral("Calculatrice"));
        QVERIFY(c->windowFlags() & Qt::WindowStaysOnTopHint);
        b->Entree(QStringLiteral("calculatrice"))->trigger();
        QCOMPARE(LaCalculatrice(), c);
        QTest::keyClicks(c, QStringLiteral("12+30="));
        QCOMPARE(static_cast<Calculatrice*>(c)->Affichage(), QStringLiteral("42"));
    }

    void calcul_data() {
        QTest::addColumn<QStringList>("touches");
        QTest::addColumn<QString>("affichage");
        auto t = [](const char* s) { return QString::fromUtf8(s).split(QLatin1Char(' ')); };
        QTest::newRow("départ") << QStringList{} << "0";
        QTest::newRow("addition") << t("1 2 + 3 0 =") << "42";
        QTest::newRow("enchaînement") << t("2 + 3 * 4 =") << "20";
        QTest::newRow("division décimale") << t("1 / 4 =") << "0,25";
        QTest::newRow("virgule") << t(", 5 * 3 =") << "1,5";
        QTest::newRow("une seule virgule") << t("1 , , 5") << "1,5";
        QTest::newRow("division par zéro") << t("7 / 0 =") << "Erreur";
        QTest::newRow("l'erreur attend C") << t("7 / 0 = 5") << "Erreur";
        QTest::newRow("C efface tout") << t("7 / 0 = C 5") << "5";
        QTest::newRow("pourcentage ajouté") << t("2 0 0 + 1 0 % =") << "220";
        QTest::newRow("pourcentage retiré") << t("2 0 0 - 1 0 % =") << "180";
        QTest::newRow("pourcentage d'un produit") << t("2 0 0 * 1 0 % =") << "20";
        QTest::newRow("pourcentage seul") << t("5 0 %") << "0,5";
        QTest::newRow("opérateur remplacé") << t("8 + - 3 =") << "5";
        QTest::newRow("égal répété") << t("2 + 3 = =") << "8";
        QTest::newRow("CE garde l'opération") << t("5 + 9 CE 2 =") << "7";
        QTest::newRow("pourcentage enchaîné") << t("2 0 0 + 1 0 % + 5 =") << "225";
        QTest::newRow("CE puis opérateur") << t("2 + 3 CE + 4 =") << "6";
        QTest::newRow("retour") << t("1 2 3 <") << "12";
        QTest::newRow("changer de signe") << t("5 ± * 2 =") << "-10";
        QTest::newRow("zéros de tête") << t("0 0 7") << "7";
    }
    void calcul() {
        QFETCH(QStringList, touches);
        QFETCH(QString, affichage);
        Calcul c;
        for (const QString& t : touches)
            c.Touche(t);
        QCOMPARE(c.Affichage(), affichage);
    }

    void lancementSansPartie() {
        MontrerLancement();
        auto* l = static_cast<Lancement*>(LeLancement());
        QCOMPARE(l->windowTitle(), QStringLiteral("Quorvale - lancement"));
        QCOMPARE(l->File1->count(), 0);
        QVERIFY(!l->Commande2->isEnabled());
        QVERIFY(l->Commande1->isDefault());
        QCOMPARE(l->Commande3->text(), QStringLiteral("&Quitter Quorvale"));
    }

    // The list offers only the names the library loads.
    void lancementSansNomsIllisibles() {
        for (const char* nom : {"a..b.qvr", "c:d.qvr", "e\nf.qvr", "g\\h.qvr", "bon.qvr", "Bon-2_x.qvr"}) {
            QFile f(QString::fromUtf8(nom));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir().mkdir(QStringLiteral("dossier.qvr")));
        MontrerLancement();
        auto* l = static_cast<Lancement*>(LeLancement());
        QStringList noms;
        for (int i = 0; i < l->File1->count(); ++i)
            noms << l->File1->item(i)->text();
        noms.sort();
        QCOMPARE(noms, (QStringList{QStringLiteral("Bon-2_x.qvr"), QStringLiteral("bon.qvr")}));
        for (const QString& f : QDir().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            QDir().remove(f);
        QDir().rmdir(QStringLiteral("dossier.qvr"));
    }

    // A key pressed as the launch dialog appears was meant for the window before it.
    void lancementSourdAussitotOuvert() {
        InstallerFenetres();
        MontrerLancement();
        auto* l = static_cast<Lancement*>(LeLancement());
        QTest::keyClick(l->Commande1, Qt::Key_Return);
        QTest::keyClick(l, Qt::Key_Return);
        QTest::keyClick(l, Qt::Key_N, Qt::AltModifier);
        QTest::keyClick(l, Qt::Key_Escape);
        QVERIFY(!lib.journal.contains(QStringLiteral("Charge standard.dta")));
        QCOMPARE(fins, 0);
        QVERIFY(LeLancement() && LeLancement()->isVisible());
        QTest::qWait(SourdineLancementMs + 100);
        QTest::keyClick(LeLancement(), Qt::Key_Return);
        QVERIFY(lib.journal.contains(QStringLiteral("Charge standard.dta")));
    }

    void lancementNouvellePartie() {
        InstallerFenetres();
        MontrerLancement();
        QTest::qWait(SourdineLancementMs + 100);
        QTest::keyClick(LeLancement(), Qt::Key_Return);
        QVERIFY(lib.journal.contains(QStringLiteral("Charge standard.dta")));
        // The teams are named first; their window opens the office.
        QWidget* equipes = Ecran(QStringLiteral("LesEquipes"));
        QVERIFY(equipes && equipes->isVisible());
        equipes->findChild<QPushButton*>(QStringLiteral("Onyva"))->click();
        QVERIFY(LeBureau() && LeBureau()->isVisible());
        QCOMPARE(Jeu().NomPartie, NomNouvellePartie());
        QCOMPARE(NomNouvellePartie(), QDate::currentDate().toString(QStringLiteral("ddMMyy")));
        QVERIFY(lib.journal.contains(QStringLiteral("Get 194 0"))); // the mirror was read
        QVERIFY(!SablierActif());
        QTest::qWait(0);
        QVERIFY(!LeLancement());
    }

    void etatDeDepartIntrouvable_data() {
        QTest::addColumn<bool>("copie");
        QTest::newRow("celui livré") << false;
        QTest::newRow("la copie du dossier de jeu") << true;
    }
    void etatDeDepartIntrouvable() {
        QFETCH(bool, copie);
        QFile f(QStringLiteral("standard.dta"));
        if (copie) {
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("abîmé");
            f.close();
        }
        lib.resultatCharge = 0;
        MontrerLancement();
        static_cast<Lancement*>(LeLancement())->Commande1->click();
        if (copie)
            QFile::remove(QStringLiteral("standard.dta"));
        QCOMPARE(boites.size(), 1);
        QVERIFY(boites[0].texte.contains(QStringLiteral("standard.dta")));
        if (copie) {
            QVERIFY(boites[0].texte.contains(
                QDir::toNativeSeparators(QDir::current().absoluteFilePath("standard.dta"))));
            QVERIFY(boites[0].texte.contains(QStringLiteral("supprimez-la")));
            QVERIFY(!boites[0].texte.contains(QStringLiteral("Réinstallez")));
        } else {
            QVERIFY(boites[0].texte.contains(QStringLiteral("Réinstallez")));
        }
        QVERIFY(!LeBureau());
        QVERIFY(LeLancement()->isVisible());
        QVERIFY(!lib.journal.contains(QStringLiteral("Get 0 0")));
        QVERIFY(!SablierActif());
    }

    void lancementEchap() {
        MontrerLancement();
        QTest::qWait(SourdineLancementMs + 100);
        QTest::keyClick(LeLancement(), Qt::Key_Escape);
        QCOMPARE(fins, 1);
    }

    void anciennePartie_data() {
        QTest::addColumn<int>("resultat");
        QTest::addColumn<bool>("doubleClic");
        QTest::newRow("rechargée") << 1 << false;
        QTest::newRow("rechargée d'un double clic") << 1 << true;
        QTest::newRow("illisible") << 0 << false;
    }
    void anciennePartie() {
        QFETCH(int, resultat);
        QFETCH(bool, doubleClic);
        QFile f(QStringLiteral("essai.qvr"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        lib.resultatCharge = resultat;
        MontrerLancement();
        auto* l = static_cast<Lancement*>(LeLancement());
        QCOMPARE(l->File1->count(), 1);
        QListWidgetItem* item = l->File1->item(0);
        QRect zone = l->File1->visualItemRect(item);
        QTest::mouseClick(l->File1->viewport(), Qt::LeftButton, {}, zone.center());
        QVERIFY(l->Commande2->isEnabled());
        if (doubleClic)
            QTest::mouseDClick(l->File1->viewport(), Qt::LeftButton, {}, zone.center());
        else
            l->Commande2->click();
        QVERIFY(lib.journal.contains(QStringLiteral("Charge essai.qvr")));
        QCOMPARE(Jeu().NomPartie, QStringLiteral("essai"));
        if (resultat == 1) {
            QVERIFY(LeBureau());
            QVERIFY(boites.isEmpty());
        } else {
            QVERIFY(!LeBureau());
            QCOMPARE(boites.value(0).texte, QStringLiteral("Impossible de recharger la partie: essai"));
            QVERIFY(l->isVisible());
        }
        QFile::remove(QStringLiteral("essai.qvr"));
    }

    // The note on the desk is the game's in play: a loaded game's last year, none on a new game.
    void noteDuBureauALaReprise() {
        auto note = [] { return LeBureau()->findChild<QLabel*>(QStringLiteral("Performance")); };
        auto reprendre = [this](const char* annee, const char* perf) {
            lib.Fixer(nom::annee, 0, annee);
            lib.Fixer(119, 0, perf);
            lib.Fixer(169, 0, "70");
            QVERIFY(ReprendrePartie(QStringLiteral("essai.qvr")));
            OuvrirBureau();
        };
        reprendre("1993", "48.5");
        QVERIFY(note()->isVisibleTo(LeBureau()));
        QCOMPARE(note()->text(), QStringLiteral("Perf. 1992 : 49 %\nrecord : 70 %"));
        reprendre("1991", "61.25");
        QCOMPARE(note()->text(), QStringLiteral("Perf. 1990 : 61 %\nrecord : 70 %"));
        // A click on it opens the manual at what it measures.
        QTest::mouseClick(note(), Qt::LeftButton);
        QVERIFY(VisionneuseAide());
        QCOMPARE(VisionneuseAide()->property("sujet").toInt(), SujetManuelPerformance);
        FermerAide();
        lib.Fixer(nom::annee, 0, "1989");
        QVERIFY(CommencerNouvellePartie());
        OuvrirBureau();
        QVERIFY(!note()->isVisibleTo(LeBureau()));
    }

    void intro() {
        Demarrer();
        auto* q = qApp->findChild<Quorvale*>();
        QWidget* intro = IntroAffichee();
        Q_UNUSED(q);
        QVERIFY(intro);
        QVERIFY(LeFond()->isVisible());
        QCOMPARE(intro->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 18000);
        QCOMPARE(intro->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Cliquer pour continuer ..."));
        // A fixed border, no control-menu box, no minimise or maximise button.
        for (Qt::WindowType sans :
             {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
              Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
            QVERIFY(!(intro->windowFlags() & sans));
        // Label1's left edge at 6960 twips, its text centred, whole inside the window.
        auto* label = intro->findChild<QLabel*>(QStringLiteral("Label1"));
        // (A font too wide for what is left of the window ends the label at the window's edge.)
        if (label->fontMetrics().horizontalAdvance(label->text()) <= intro->width() - 1 - 464)
            QCOMPARE(label->x(), 464);
        else
            QCOMPARE(label->geometry().right(), intro->width() - 2);
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        QVERIFY(label->geometry().right() < intro->width());
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        QTest::mouseClick(intro, Qt::LeftButton);
        QVERIFY(lib.journal.contains(QStringLiteral("StopSound")));
        QVERIFY(LeLancement() && LeLancement()->isVisible());
        QVERIFY(!SablierActif()); // the launch dialog puts the pointer back
    }

    // A keyboard player need not wait 18 seconds; other keys leave the intro be.
    void introAuClavier_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<bool>("part");
        QTest::newRow("Entrée") << int(Qt::Key_Return) << true;
        QTest::newRow("pavé numérique") << int(Qt::Key_Enter) << true;
        QTest::newRow("espace") << int(Qt::Key_Space) << true;
        QTest::newRow("Échap") << int(Qt::Key_Escape) << true;
        QTest::newRow("une lettre") << int(Qt::Key_A) << false;
    }
    void introAuClavier() {
        QFETCH(int, touche);
        QFETCH(bool, part);
        Demarrer();
        QWidget* intro = IntroAffichee();
        QVERIFY(intro);
        QTest::keyClick(intro, Qt::Key(touche));
        QCOMPARE(LeLancement() != nullptr, part);
        QCOMPARE(intro->isVisible(), !part);
    }
};

QTEST_MAIN(TestBureau)
#include "test_bureau.moc"
