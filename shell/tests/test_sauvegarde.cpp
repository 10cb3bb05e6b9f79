// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog: its key filter, its button, its calls and its messages.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "BUREAU.hpp"
#include "SAUVEGAR.hpp"
#include "annee.hpp"
#include "bibliotheque_scriptee.hpp"
#include "ecrans.hpp"
#include "fenetres.hpp"
#include "messages.hpp"
#include "miroir.hpp"
#include "partie.hpp"
#include "routines.hpp"

namespace {
// Each character as the keyboard sends it, accented letters included.
void Taper(QWidget* w, const QString& texte) {
    for (QChar c : texte) {
        int touche = c.toUpper().unicode();
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key(touche), QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key(touche), QString(c), Qt::NoModifier);
    }
}
// Ctrl and a letter, with the control character the keyboard gives it.
void Raccourci(QWidget* w, Qt::Key lettre) {
    const QString texte(QChar(lettre - Qt::Key_A + 1));
    QTest::sendKeyEvent(QTest::Press, w, lettre, texte, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Release, w, lettre, texte, Qt::ControlModifier);
}
} // namespace

class TestSauvegarde : public QObject {
    Q_OBJECT
    BibliothequeScriptee lib;
    QStringList messages;
    QTemporaryDir dossier;

    Sauvegarde* Ouvrir(const QString& nomPartie) {
        Jeu().NomPartie = nomPartie;
        auto* s = qobject_cast<Sauvegarde*>(ChargerEcran(QStringLiteral("Sauvegarde")));
        if (s)
            s->show();
        return s;
    }

  private slots:
    void initTestCase() {
        QDir::setCurrent(dossier.path());
        DefinirBoites({[this](const QString&, const QString& t, Icone) {
                           messages << t;
                           return true;
                       },
                       [this](const QString& titre, const QString& t, Icone icone, bool) {
                           QCOMPARE(titre, QStringLiteral("Quorvale"));
                           QCOMPARE(icone, Icone::Arret);
                           messages << t;
                       }});
        DefinirFinProgramme([] {});
    }
    void init() {
        lib = BibliothequeScriptee();
        lib.Installer();
        lib.Fixer(nom::annee, 0, "1989");
        ReinitialiserJeu();
        OublierEcrans();
        InstallerFenetres();
        Etapes() = {};
        messages.clear();
    }
    void cleanup() {
        if (LeBureau())
            LeBureau()->Decharger();
        OublierEcrans();
        QTest::qWait(0);
    }

    void ouverture() {
        Sauvegarde* s = Ouvrir(QStringLiteral("231226"));
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), QStringLiteral("Sauver la partie"));
        QCOMPARE(s->findChild<QLabel*>()->text(), QStringLiteral("Entrer le nom de la partie :"));
        QCOMPARE(s->NomDeLaPartie->text(), QStringLiteral("231226"));
        QCOMPARE(s->NomDeLaPartie->maxLength(), 8);
        QVERIFY(s->Command1->isEnabled());
        QVERIFY(s->Command1->isDefault());
        QCOMPARE(s->Command1->text(), QStringLiteral("&OK"));
        QCOMPARE(s->Command2->text(), QStringLiteral("&Annuler"));
        // Without a name to offer, nothing to save yet.
        OublierEcrans();
        InstallerFenetres();
        QVERIFY(!Ouvrir(QString())->Command1->isEnabled());
    }

    void touches_data() {
        QTest::addColumn<QString>("frappe");
        QTest::addColumn<QString>("nom");
        QTest::newRow("lettres et chiffres") << QStringLiteral("Ab9z") << QStringLiteral("Ab9z");
        QTest::newRow("tiret et souligné") << QStringLiteral("a-b_c") << QStringLiteral("a-b_c");
        QTest::newRow("espace") << QStringLiteral("a b") << QStringLiteral("ab");
        QTest::newRow("point") << QStringLiteral("a.qvr") << QStringLiteral("aqvr");
        QTest::newRow("lettres accentuées") << QStringLiteral("éléphant") << QStringLiteral("lphant");
        QTest::newRow("barres et deux-points") << QStringLiteral("../a\\b:c") << QStringLiteral("abc");
        QTest::newRow("huit au plus") << QStringLiteral("abcdefghij") << QStringLiteral("abcdefgh");
    }
    void touches() {
        QFETCH(QString, frappe);
        Sauvegarde* s = Ouvrir(QString());
        s->NomDeLaPartie->setFocus();
        Taper(s->NomDeLaPartie, frappe);
        QTEST(s->NomDeLaPartie->text(), "nom");
    }

    void effacerEtColler() {
        Sauvegarde* s = Ouvrir(QStringLiteral("ab"));
        s->NomDeLaPartie->setFocus();
        s->NomDeLaPartie->end(false);
        QTest::keyClick(s->NomDeLaPartie, Qt::Key_Backspace);
        QCOMPARE(s->NomDeLaPartie->text(), QStringLiteral("a"));
        QVERIFY(s->Command1->isEnabled());
        QTest::keyClick(s->NomDeLaPartie, Qt::Key_Backspace);
        QCOMPARE(s->NomDeLaPartie->text(), QString());
        QVERIFY(!s->Command1->isEnabled());
        // A paste goes through the same rule as the keys.
        s->NomDeLaPartie->insert(QStringLiteral("x y"));
        QCOMPARE(s->NomDeLaPartie->text(), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("x y"));
        Raccourci(s->NomDeLaPartie, Qt::Key_V);
        QCOMPARE(s->NomDeLaPartie->text(), QString());
        QTest::keyClicks(s->NomDeLaPartie, QStringLiteral("z"));
        QVERIFY(s->Command1->isEnabled());
    }

    // The editing shortcuts, as the keyboard sends them: with their control character.
    void raccourcisDEdition() {
        Sauvegarde* s = Ouvrir(QStringLiteral("ab"));
        QLineEdit* champ = s->NomDeLaPartie;
        champ->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("cd"));
        champ->end(false);
        Raccourci(champ, Qt::Key_V);
        QCOMPARE(champ->text(), QStringLiteral("abcd"));
        Raccourci(champ, Qt::Key_Z);
        QCOMPARE(champ->text(), QStringLiteral("ab"));
        Raccourci(champ, Qt::Key_A);
        QCOMPARE(champ->selectedText(), QStringLiteral("ab"));
        Raccourci(champ, Qt::Key_C);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ab"));
        Raccourci(champ, Qt::Key_X);
        QCOMPARE(champ->text(), QString());
        QVERIFY(!s->Command1->isEnabled());
        // Shift+Insert pastes, as before; a control character that is no shortcut types nothing.
        QTest::keyClick(champ, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(champ->text(), QStringLiteral("ab"));
        QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_Q, QString(QChar(0x11)), Qt::ControlModifier);
        QCOMPARE(champ->text(), QStringLiteral("ab"));
    }

    void focusSelectionneTout() {
        Sauvegarde* s = Ouvrir(QStringLiteral("partie1"));
        s->Command2->setFocus();
        s->NomDeLaPartie->deselect();
        QTest::mouseClick(s->NomDeLaPartie, Qt::LeftButton);
        QTest::qWait(0);
        QCOMPARE(s->NomDeLaPartie->selectedText(), QStringLiteral("partie1"));
    }

    void sauverDeuxFois() {
        Sauvegarde* s = Ouvrir(QStringLiteral("231226"));
        s->NomDeLaPartie->setText(QStringLiteral("essai"));
        s->Command1->click();
        QCOMPARE(Jeu().NomPartie, QStringLiteral("essai"));
        QTest::qWait(0);
        QVERIFY(!Ecran(QStringLiteral("Sauvegarde")));
        s = Ouvrir(Jeu().NomPartie);
        s->Command1->click();
        QCOMPARE(lib.Ecritures(QStringLiteral("Sauve")),
                 (QStringList{QStringLiteral("Sauve essai.qvr"), QStringLiteral("Sauve essai.qvr")}));
        QVERIFY(messages.isEmpty());
    }

    void echec_data() {
        QTest::addColumn<bool>("existait");
        QTest::addColumn<QString>("message");
        QTest::newRow("nouvelle") << false
                                  << QStringLiteral("Impossible de sauver la partie sous le nom essai");
        QTest::newRow("déjà sauvée")
            << true
            << QStringLiteral(
                   "Impossible de sauver la partie sous le nom essai\n\nLa partie déjà sauvée sous ce nom "
                   "est restée intacte.");
    }
    void echec() {
        QFETCH(bool, existait);
        QFile::remove(QStringLiteral("essai.qvr"));
        if (existait) {
            QFile f(QStringLiteral("essai.qvr"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        lib.resultatSauve = 0;
        Sauvegarde* s = Ouvrir(QStringLiteral("avant"));
        s->NomDeLaPartie->setText(QStringLiteral("essai"));
        s->Command1->click();
        QFETCH(QString, message);
        QCOMPARE(messages, QStringList{message});
        QCOMPARE(Jeu().NomPartie, QStringLiteral("avant"));
        QVERIFY(s->isVisible());
        QCOMPARE(Ecran(QStringLiteral("Sauvegarde")), s);
        QFile::remove(QStringLiteral("essai.qvr"));
    }

    void nomsDesFichiersDuJeu_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QStringList>("presents"); // files already in the folder
        QTest::addColumn<QString>("fichier");      // what the library is asked to write
        // A save is "nom.qvr": the names of the game's files themselves collide with nothing.
        QTest::newRow("standard") << "standard" << QStringList{"standard.dta"} << "standard.qvr";
        QTest::newRow("RECORDS") << "RECORDS" << QStringList{"records.dat"} << "RECORDS.qvr";
        QTest::newRow("records") << "records" << QStringList{} << "records.qvr";
        // A save differing only by case is written over, not doubled beside it.
        QTest::newRow("UPPER.QVR, tapé upper") << "upper" << QStringList{"UPPER.QVR"} << "UPPER.QVR";
        QTest::newRow("UPPER.QVR, tapé UPPER") << "UPPER" << QStringList{"UPPER.QVR"} << "UPPER.QVR";
        QTest::newRow("le nom exact d'abord")
            << "upper" << QStringList{"UPPER.QVR", "upper.qvr"} << "upper.qvr";
        QTest::newRow("un dossier n'est pas une partie") << "dos" << QStringList{"DOS.QVR/"} << "dos.qvr";
    }
    void nomsDesFichiersDuJeu() {
        QFETCH(QString, nom);
        QFETCH(QStringList, presents);
        QFETCH(QString, fichier);
        QTemporaryDir ici;
        const QString avant = QDir::currentPath();
        QDir::setCurrent(ici.path());
        for (const QString& f : presents) {
            if (f.endsWith(u'/')) {
                QVERIFY(QDir().mkdir(f.chopped(1)));
                continue;
            }
            QFile p(f);
            QVERIFY(p.open(QIODevice::WriteOnly));
        }
        QCOMPARE(NomReserve(nom), QString());
        Sauvegarde* s = Ouvrir(nom);
        s->Command1->click();
        QDir::setCurrent(avant);
        QVERIFY(messages.isEmpty());
        QCOMPARE(lib.Ecritures(QStringLiteral("Sauve")), QStringList{QStringLiteral("Sauve ") + fichier});
        QCOMPARE(Jeu().NomPartie, fichier.chopped(4));
    }

    void annuler() {
        Sauvegarde* s = Ouvrir(QStringLiteral("avant"));
        s->NomDeLaPartie->setText(QStringLiteral("autre"));
        QTest::keyClick(s->NomDeLaPartie, Qt::Key_Escape);
        QTest::qWait(0);
        QVERIFY(!Ecran(QStringLiteral("Sauvegarde")));
        QVERIFY(lib.Ecritures(QStringLiteral("Sauve")).isEmpty());
        QCOMPARE(Jeu().NomPartie, QStringLiteral("avant"));
    }

    void leviersEnvoyesAvant() {
        // From the office: a field still being typed is confirmed as its page closes; the save
        // sends the 43 levers, then saves.
        DefinirChargementPages({}); // no hidden page to write over the mirror set here
        Bureau* b = OuvrirBureau();
        QWidget* page = MontrerEcran(QStringLiteral("MinEco1"));
        QVERIFY(page);
        auto* champ = page->findChild<QLineEdit*>(QStringLiteral("Text6"));
        champ->selectAll();
        QTest::keyClicks(champ, QStringLiteral("7,5"));
        Jeu().NomPartie = QStringLiteral("partie");
        lib.journal.clear();
        bool vu = false;
        QTimer::singleShot(0, [this, &vu] {
            auto* s = qobject_cast<Sauvegarde*>(Ecran(QStringLiteral("Sauvegarde")));
            if (!s)
                return;
            vu = s->isVisible() &&
                 lib.Ecritures(QStringLiteral("Set")) == QStringList{QStringLiteral("Set 57  7.5")};
            s->Command1->click();
        });
        b->Entree(QStringLiteral("sauverlapartie"))->trigger();
        QVERIFY(vu);
        QStringList appels = lib.journal.filter(QRegularExpression(QStringLiteral("^(Set|Sauve) ")));
        QCOMPARE(appels.size(), 1 + int(catalogue::Leviers.size()) + 1);
        QCOMPARE(appels.last(), QStringLiteral("Sauve partie.qvr"));
        for (size_t i = 0; i < catalogue::Leviers.size(); ++i)
            QVERIFY(
                appels[qsizetype(i) + 1].startsWith(QStringLiteral("Set %1 ").arg(catalogue::Leviers[i])));
        QVERIFY(appels.contains(QStringLiteral("Set 57  7.5")));
    }
};

QTEST_MAIN(TestSauvegarde)
#include "test_sauvegarde.moc"
