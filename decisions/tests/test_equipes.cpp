// SPDX-License-Identifier: GPL-3.0-or-later
// The teams' window against a scripted library.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "../../elections/tests/pilote.hpp"
#include "BUREAU.hpp"
#include "EQUIPES.hpp"
#include "LANCEMEN.hpp"
#include "bibliotheque_scriptee.hpp"
#include "ecrans.hpp"
#include "fenetre.hpp"
#include "fenetres.hpp"
#include "hasard.hpp"
#include "manuel.hpp"
#include "miroir.hpp"
#include "partie.hpp"
#include "routines.hpp"
#include "scrutin.hpp"

class TestEquipes : public QObject {
    Q_OBJECT
    BibliothequeScriptee lib;
    QStringList journal;
    QTemporaryDir dossier;

    LesEquipes* Ouvrir() {
        MontrerLancement();
        static_cast<Lancement*>(LeLancement())->Commande1->click();
        auto* w = qobject_cast<LesEquipes*>(Ecran(QStringLiteral("LesEquipes")));
        if (w) {
            w->activateWindow();
            if (!QTest::qWaitForWindowActive(w))
                qWarning("fenêtre inactive");
        }
        return w;
    }
    void Quitter(QLineEdit* champ, QWidget* suivant) {
        champ->setFocus();
        suivant->setFocus();
    }

  private slots:
    void initTestCase() {
        QVERIFY(dossier.isValid());
        QDir::setCurrent(dossier.path());
        DefinirFinProgramme([] {});
    }

    void init() {
        lib = BibliothequeScriptee();
        lib.Installer();
        lib.Fixer(nom::annee, 0, "1989");
        const char* objectifs[] = {"3", "9", "3", "0", "1", "3.5", "8.5", "2.5", "0.5", "0"};
        for (int i = 0; i < 10; ++i)
            lib.Fixer(135 + i, 0, objectifs[i]);
        const int preferences[] = {52, 48, 30, 45, 25, 4,  6,  12, 20, 26, 22, 10,
                                   50, 50, 22, 43, 35, 14, 16, 20, 16, 12, 12, 10};
        for (int i = 0; i < 24; ++i)
            lib.Fixer(145 + i, 0, std::to_string(preferences[i]));
        ReinitialiserJeu();
        OublierEcrans();
        InstallerFenetres();
        journal.clear();
        JournalistesFactice::Installer(&journal);
    }

    void cleanup() {
        if (QWidget* w = Ecran(QStringLiteral("LesEquipes")))
            delete w;
        if (LeBureau())
            LeBureau()->Decharger();
        if (LeLancement())
            LeLancement()->close();
        OublierEcrans();
        Sablier(false);
        QTest::qWait(0);
    }

    void ouverture() {
        LesEquipes* w = Ouvrir();
        QVERIFY(w && w->isVisible());
        QVERIFY(!LeLancement());
        QCOMPARE(w->windowTitle(), QStringLiteral("Les équipes"));
        QCOMPARE(w->e_blp1->text(), QStringLiteral("Tormand"));
        QCOMPARE(w->e_blm1->text(), QStringLiteral("Vasquel"));
        QVERIFY(w->e_blp2->text().isEmpty());
        QVERIFY(w->e_blm2->text().isEmpty());
        QCOMPARE(w->e_blp1->maxLength(), 12);
        QCOMPARE(w->EquipeAffichee(), 1);
        QCOMPARE(w->p_objectifs->title(), QStringLiteral("Objectifs de l'équipe 1"));
        QCOMPARE(w->p_preferences->title(), QStringLiteral("Préférences de l'équipe 1"));
        QCOMPARE(w->Objectifs[0]->text(), QStringLiteral("3"));
        QCOMPARE(w->Objectifs[1]->text(), QStringLiteral("9"));
        QVERIFY(w->c_valeurfranc->isChecked());
        QCOMPARE(w->Valeurs[0]->text(), QStringLiteral("52"));
        QCOMPARE(w->Valeurs[11]->text(), QStringLiteral("10"));
        QVERIFY(w->o_objectifs->isChecked());
        QVERIFY(w->p_objectifs->isVisible());
        QVERIFY(!w->p_preferences->isVisible());
        QVERIFY(w->Onyva->isEnabled());
        QVERIFY(!SablierActif());
        QVERIFY(lib.Ecritures().isEmpty()); // nothing stored before a team is left
        QCOMPARE(QApplication::focusWidget(), w->e_blp1);
        // Tab order: the four names, the four objectives, the check box.
        QList<QWidget*> ordre = {w->e_blm1,       w->e_blp2,       w->e_blm2,       w->Objectifs[0],
                                 w->Objectifs[1], w->Objectifs[2], w->Objectifs[3], w->c_valeurfranc};
        QWidget* f = w->e_blp1;
        for (QWidget* suivant : ordre) {
            f = f->nextInFocusChain();
            while (!(f->focusPolicy() & Qt::TabFocus) || !f->isVisible())
                f = f->nextInFocusChain();
            QCOMPARE(f, suivant);
        }
    }

    void sujetsDAide() {
        QList<RenvoiAide> renvois = {{QStringLiteral("LesEquipes"), QStringLiteral("Président"), 61},
                                     {QStringLiteral("LesEquipes"), QStringLiteral("Premier Ministre"), 60}};
        for (const LigneObjectif& l : LignesObjectifs)
            renvois << RenvoiAide{QStringLiteral("LesEquipes"), QString::fromUtf8(l.legende), l.aide};
        QCOMPARE(RenvoisSansSujet(ChargerManuel(), renvois), QStringList{});
    }

    void pasDeSortie() {
        LesEquipes* w = Ouvrir();
        QTest::keyClick(w->e_blp1, Qt::Key_Return); // a name typed and confirmed starts nothing
        QTest::keyClick(w, Qt::Key_Escape);
        w->close();
        QVERIFY(w->isVisible());
        QVERIFY(Ecran(QStringLiteral("LesEquipes")));
        QVERIFY(!LeBureau());
        w->Onyva->setFocus();
        QTest::keyClick(w->Onyva, Qt::Key_Return);
        QVERIFY(LeBureau());
    }

    void onyvaSelonLesNoms() {
        LesEquipes* w = Ouvrir();
        w->e_blp1->clear();
        QVERIFY(!w->Onyva->isEnabled());
        QTest::keyClicks(w->e_blp1, QStringLiteral("X"));
        QVERIFY(w->Onyva->isEnabled());
        w->e_blm1->clear();
        QVERIFY(!w->Onyva->isEnabled());
        w->e_blp2->clear();
        QVERIFY(!w->Onyva->isEnabled());
    }

    void objectifsBornes_data() {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("chômage 25") << 1 << "25"
                                    << "20";
        QTest::newRow("croissance -5") << 0 << "-5"
                                       << "-2";
        QTest::newRow("inflation 12") << 2 << "12"
                                      << "12";
        QTest::newRow("croissance 2,5") << 0 << "2,5"
                                        << "2,5";
        QTest::newRow("solde -12") << 3 << "-12"
                                   << "-10";
        // Text the library reads as no number: the field shows what it applies, the bound or
        // the value it keeps.
        QTest::newRow("croissance texte") << 0 << "beaucoup"
                                          << "3";
        QTest::newRow("croissance UTF-8 invalide") << 0 << QString::fromUtf8("\xff\xfe") << "3";
        QTest::newRow("croissance signe seul") << 0 << "-"
                                               << "3";
        QTest::newRow("solde vide") << 3 << ""
                                    << "0";
        QTest::newRow("chômage texte") << 1 << "beaucoup"
                                       << "1";
        QTest::newRow("croissance ,5") << 0 << ",5"
                                       << ",5";
    }
    void objectifsBornes() {
        QFETCH(int, ligne);
        QFETCH(QString, tape);
        QFETCH(QString, attendu);
        LesEquipes* w = Ouvrir();
        QLineEdit* champ = w->Objectifs[size_t(ligne)];
        champ->setFocus();
        champ->setText(tape);
        w->e_blm1->setFocus();
        QCOMPARE(champ->text(), attendu);
        // What the field shows is what reaches the library.
        lib.journal.clear();
        w->e_blm2->setFocus();
        const QString envoye = lib.valeurs[{135 + ligne, 0}].c_str();
        QCOMPARE(NombreEnTete(VirguleEnPoint(envoye)), NombreEnTete(VirguleEnPoint(attendu)));
    }

    void changerDEquipe() {
        LesEquipes* w = Ouvrir();
        w->Objectifs[0]->setText(QStringLiteral("2,5"));
        w->c_valeurfranc->setChecked(false);
        w->Pas(0, false); // femmes 51, hommes 49
        lib.journal.clear();
        w->e_blm2->setFocus();
        QCOMPARE(w->EquipeAffichee(), 2);
        QStringList attendu = {"Set 135 2.5", "Set 136 9",   "Set 137 3",  "Set 138 0",
                               "Set 139  0",  "Set 145  51", "Set 146  49"};
        for (int i = 2; i < 12; ++i)
            attendu << QStringLiteral("Set %1 %2")
                           .arg(145 + i)
                           .arg(NombreEnTexte(std::stod(lib.valeurs[{145 + i, 0}])));
        QCOMPARE(lib.Ecritures(), attendu);
        QCOMPARE(w->p_objectifs->title(), QStringLiteral("Objectifs de l'équipe 2"));
        QCOMPARE(w->p_preferences->title(), QStringLiteral("Préférences de l'équipe 2"));
        QCOMPARE(w->Objectifs[0]->text(), QStringLiteral("3.5"));
        QCOMPARE(w->Objectifs[3]->text(), QStringLiteral("0.5"));
        QVERIFY(!w->c_valeurfranc->isChecked());
        QCOMPARE(w->Valeurs[0]->text(), QStringLiteral("50"));
        w->e_blp2->setFocus(); // the same team: nothing stored, nothing read
        QCOMPARE(lib.Ecritures().size(), attendu.size());
        w->e_blp1->setFocus();
        QCOMPARE(w->EquipeAffichee(), 1);
        QCOMPARE(w->p_objectifs->title(), QStringLiteral("Objectifs de l'équipe 1"));
        QCOMPARE(w->Objectifs[0]->text(), QStringLiteral("2.5"));
        QVERIFY(!w->c_valeurfranc->isChecked());
        QCOMPARE(w->Valeurs[0]->text(), QStringLiteral("51"));
        QCOMPARE(w->Valeurs[1]->text(), QStringLiteral("49"));
    }

    void titres_data() {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<int>("equipe");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("vers 2") << "Objectifs de l'équipe 1" << 2 << "Objectifs de l'équipe 2";
        QTest::newRow("vers 1") << "Préférences de l'équipe 2" << 1 << "Préférences de l'équipe 1";
        QTest::newRow("court") << "X" << 1 << " 1";
    }
    void titres() {
        QFETCH(QString, titre);
        QFETCH(int, equipe);
        QFETCH(QString, attendu);
        QCOMPARE(TitrePourEquipe(titre, equipe), attendu);
    }

    void pasDePreference_data() {
        QTest::addColumn<int>("toupie");
        QTest::addColumn<bool>("monter");
        QTest::addColumn<QList<int>>("avant"); // position, value, position, value
        QTest::addColumn<QList<int>>("apres");
        QTest::newRow("jeunes en haut, adultes à 0")
            << 2 << true << QList<int>{2, 40, 3, 0} << QList<int>{2, 40, 3, 0};
        QTest::newRow("jeunes en bas") << 2 << false << QList<int>{2, 40, 3, 0} << QList<int>{2, 39, 3, 1};
        QTest::newRow("jeunes à 0 en bas")
            << 2 << false << QList<int>{2, 0, 3, 70} << QList<int>{2, 0, 3, 70};
        QTest::newRow("vieux en haut") << 3 << true << QList<int>{4, 25, 3, 45} << QList<int>{4, 26, 3, 44};
        QTest::newRow("femmes à 100 en haut")
            << 0 << true << QList<int>{0, 100, 1, 0} << QList<int>{0, 100, 1, 0};
        QTest::newRow("femmes à 100 en bas")
            << 0 << false << QList<int>{0, 100, 1, 0} << QList<int>{0, 99, 1, 1};
        QTest::newRow("hommes à 0 en bas")
            << 1 << false << QList<int>{1, 0, 0, 100} << QList<int>{1, 0, 0, 100};
        QTest::newRow("hommes en haut") << 1 << true << QList<int>{1, 48, 0, 52} << QList<int>{1, 49, 0, 51};
        QTest::newRow("employés, autres à 0")
            << 9 << true << QList<int>{10, 22, 11, 0} << QList<int>{10, 22, 11, 0};
        QTest::newRow("patrons en bas") << 4 << false << QList<int>{5, 4, 11, 10} << QList<int>{5, 3, 11, 11};
        QTest::newRow("ouvriers en haut")
            << 8 << true << QList<int>{9, 26, 11, 1} << QList<int>{9, 27, 11, 0};
    }
    void pasDePreference() {
        QFETCH(int, toupie);
        QFETCH(bool, monter);
        QFETCH(QList<int>, avant);
        QFETCH(QList<int>, apres);
        Preferences p{};
        p[size_t(avant[0])] = avant[1];
        p[size_t(avant[2])] = avant[3];
        bool bouge = PasPreference(p, Toupies[size_t(toupie)], monter);
        QCOMPARE(bouge, avant != apres);
        QCOMPARE(p[size_t(apres[0])], double(apres[1]));
        QCOMPARE(p[size_t(apres[2])], double(apres[3]));
    }

    void tableDesToupies() {
        // Spin1(k) is position k, Spin2(k) 2 + 2k, Spin3(k) k + 5; each group gives to its own.
        for (const ToupiePreference& t : Toupies) {
            QString nom = QString::fromLatin1(t.nom);
            int groupe = nom.mid(4, 1).toInt(), k = nom.mid(6, 1).toInt();
            const int position[] = {0, k, 2 + 2 * k, k + 5};
            const int absorbe[] = {0, 1 - k, 3, 11};
            QCOMPARE(t.position, position[groupe]);
            QCOMPARE(t.absorbe, absorbe[groupe]);
            QCOMPARE(t.paire, groupe == 1);
        }
    }

    void toupiesDeLaFenetre() {
        LesEquipes* w = Ouvrir();
        w->o_preferences->click();
        QVERIFY(w->p_preferences->isVisible());
        QVERIFY(!w->p_objectifs->isVisible());
        auto* jeunes = w->findChild<Toupie*>(QStringLiteral("Spin2(0)"));
        QVERIFY(jeunes);
        jeunes->Bas->click();
        QCOMPARE(w->Valeurs[2]->text(), QStringLiteral("29"));
        QCOMPARE(w->Valeurs[3]->text(), QStringLiteral("46"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label7")), w->Valeurs[3]);
        // The arrow keys spin it too.
        jeunes->setFocus();
        QTest::keyClick(jeunes, Qt::Key_Up);
        QCOMPARE(w->Valeurs[2]->text(), QStringLiteral("30"));
        for (int i = 0; i < 60; ++i)
            w->findChild<Toupie*>(QStringLiteral("Spin3(5)"))->Haut->click();
        QCOMPARE(w->Valeurs[10]->text(), QStringLiteral("32")); // employés took all of autres
        QCOMPARE(w->Valeurs[11]->text(), QStringLiteral("0"));
        w->o_objectifs->click();
        QVERIFY(w->p_objectifs->isVisible());
    }

    void depart_data() {
        QTest::addColumn<QString>("president2");
        QTest::addColumn<QString>("premier2");
        QTest::addColumn<int>("choix");
        QTest::addColumn<QStringList>("fin"); // the writes after the team's values
        QTest::newRow("deux équipes")
            << "Lestrade"
            << "Brunoy" << 0 << QStringList{"Set 111  0", "Set 110  0", "Set 109  0"};
        QTest::newRow("deux équipes, la première au pouvoir")
            << "Lestrade"
            << "Brunoy" << -1 << QStringList{"Set 111  0", "Set 110 -1", "Set 109 -1"};
        QTest::newRow("président seul")
            << "Lestrade"
            << "" << 0 << QStringList{"Set 111 -1", "Set 128 *", "Set 109 -1", "Set 110 -1"};
        QTest::newRow("premier ministre seul")
            << ""
            << "Brunoy" << 0 << QStringList{"Set 111 -1", "Set 130 *", "Set 109 -1", "Set 110 -1"};
        QTest::newRow("personne") << ""
                                  << "" << 0
                                  << QStringList{"Set 111 -1", "Set 128 *", "Set 130 *", "Set 109 -1",
                                                 "Set 110 -1"};
    }
    void depart() {
        QFETCH(QString, president2);
        QFETCH(QString, premier2);
        QFETCH(int, choix);
        QFETCH(QStringList, fin);
        lib.resultatChoix = choix;
        LesEquipes* w = Ouvrir();
        QPointer<LesEquipes> garde = w;
        w->e_blp1->clear(); // emptied by the player: the default comes back
        w->e_blp2->setText(president2);
        w->e_blm2->setText(premier2);
        lib.journal.clear();
        bool sablier = false;
        auto lire = Lib().GetQuorvale;
        Lib().GetQuorvale = [&](int16_t k, int16_t p, char* t) {
            sablier = sablier || SablierActif();
            lire(k, p, t);
        };
        w->Demarrer();
        QVERIFY(sablier);
        QStringList ecritures = lib.Ecritures();
        QCOMPARE(ecritures.mid(0, 4), (QStringList{"Set 129 Tormand", "Set 127 Vasquel",
                                                   "Set 130 " + president2, "Set 128 " + premier2}));
        QCOMPARE(ecritures.size(), 4 + 17 + fin.size());
        QStringList queue = ecritures.mid(4 + 17);
        for (int i = 0; i < fin.size(); ++i) {
            if (fin[i].endsWith(QLatin1Char('*'))) {
                QString nom = queue[i].mid(8);
                const auto& liste =
                    fin[i].startsWith(QLatin1String("Set 128")) ? PremiersTires : PresidentsTires;
                QVERIFY2(std::any_of(liste.begin(), liste.end(),
                                     [&](const char* n) { return nom == QLatin1String(n); }),
                         qPrintable(queue[i]));
                QVERIFY(queue[i].startsWith(fin[i].chopped(1)));
            } else {
                QCOMPARE(queue[i], fin[i]);
            }
        }
        for (const QString& e : ecritures) {
            int k = e.section(QLatin1Char(' '), 1, 1).toInt();
            QVERIFY2(catalogue::Fiche(k).ecrivains & catalogue::Equipes, qPrintable(e));
        }
        QCOMPARE(lib.journal.count(QStringLiteral("Choix")), fin[0] == QLatin1String("Set 111  0") ? 1 : 0);
        // The office, then the mirror, then the press photo.
        QVERIFY(LeBureau() && LeBureau()->isVisible());
        QCOMPARE(std::get<QString>(M(127)), QStringLiteral("Vasquel"));
        QCOMPARE(journal, QStringList{QStringLiteral("journalistes photographes=1 pont=0 bureau=1 modal=1")});
        QVERIFY(!SablierActif());
        QTest::qWait(0);
        QVERIFY(garde.isNull());
        QVERIFY(!Ecran(QStringLiteral("LesEquipes")));
    }

    void tiragesRejoues() {
        auto tirer = [this] {
            GrainerHasard(42);
            LesEquipes* w = Ouvrir();
            w->Demarrer();
            QTest::qWait(0);
            QString noms = QString::fromStdString(lib.valeurs[{128, 0}] + " " + lib.valeurs[{130, 0}]);
            LeBureau()->Decharger();
            QTest::qWait(0);
            return noms;
        };
        QString premier = tirer();
        QCOMPARE(tirer(), premier);
    }
};

QTEST_MAIN(TestEquipes)
#include "test_equipes.moc"
