// SPDX-License-Identifier: GPL-3.0-or-later
// The office's information menu, the reports and the about box against the windows' own
// tables: every entry opens its window, and the office closes each one with the others.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "BUREAU.hpp"
#include "annee.hpp"
#include "bibliotheque_scriptee.hpp"
#include "ecrans.hpp"
#include "fenetres.hpp"
#include "indicateurs.hpp"
#include "messages.hpp"
#include "miroir.hpp"
#include "partie.hpp"

class TestEcransInfo : public QObject {
    Q_OBJECT
    BibliothequeScriptee lib;

    static bool FermeAvecLesAutres(const QString& nom) { return EcransDuBureau().contains(nom); }

  private slots:
    void init() {
        lib = BibliothequeScriptee();
        lib.Installer();
        lib.Fixer(nom::annee, 0, "1989");
        ReinitialiserJeu();
        OublierEcrans();
        InstallerFenetres();
        Etapes() = {};
        DefinirBoites({[](const QString&, const QString&, Icone) { return false; },
                       [](const QString&, const QString&, Icone, bool) {}});
        DefinirFinProgramme([] {});
    }
    void cleanup() {
        if (LeBureau())
            LeBureau()->Decharger();
        OublierEcrans();
        QTest::qWait(0);
    }

    void tablesEtBureau() {
        for (const DescriptionIndicateurs& d : FenetresIndicateurs()) {
            QVERIFY2(FabriqueConnue(QString::fromLatin1(d.nom)), d.nom);
            QVERIFY2(FermeAvecLesAutres(QString::fromLatin1(d.nom)), d.nom);
        }
        for (int k = 4; k <= 6; ++k)
            for (const QString& page : PagesDuMembre(k)) {
                QVERIFY2(FabriqueConnue(page), qPrintable(page));
                QVERIFY2(FermeAvecLesAutres(page), qPrintable(page));
            }
        QVERIFY(FermeAvecLesAutres(QStringLiteral("Magique")));
        QVERIFY(FabriqueConnue(QStringLiteral("Sauvegarde")));
        QVERIFY(FabriqueConnue(QStringLiteral("About")));
    }

    void menuInformations() {
        Bureau* b = OuvrirBureau();
        QMenu* menu = b->Menu(QStringLiteral("Informations"));
        QVERIFY(menu);
        int ouvertes = 0;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            QSet<QWidget*> avant;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    avant << w;
            a->trigger();
            QWidget* nouvelle = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !avant.contains(w))
                    nouvelle = w;
            QVERIFY2(nouvelle, qPrintable(a->text()));
            QVERIFY2(!nouvelle->windowTitle().isEmpty(), qPrintable(a->text()));
            ++ouvertes;
        }
        QVERIFY(ouvertes >= int(FenetresIndicateurs().size()) + 2); // and the magic square, the history
        // The end of the period closes them all.
        FermerEcrans();
        QTest::qWait(0);
        for (const DescriptionIndicateurs& d : FenetresIndicateurs())
            QVERIFY2(!Ecran(QString::fromLatin1(d.nom)), d.nom);
        QVERIFY(!Ecran(QStringLiteral("Magique")));
    }

    void rapportsDuSecondDossier() {
        Bureau* b = OuvrirBureau();
        for (int k = 4; k <= 6; ++k) {
            b->Convoquer(k);
            b->SecondDossier();
            QString nom = PagesDuMembre(k).value(0);
            QWidget* w = Ecran(nom);
            QVERIFY2(w && w->isVisible(), qPrintable(nom));
        }
        // Convening another member closes the reports of the others.
        QVERIFY(!Ecran(QStringLiteral("DirCab2")));
        QVERIFY(!Ecran(QStringLiteral("DirPrev2")));
        QVERIFY(Ecran(QStringLiteral("GvtBdf2")));
    }

    void aProposDuMenuAide() {
        Bureau* b = OuvrirBureau();
        QTimer::singleShot(0, [] {
            QWidget* a = Ecran(QStringLiteral("About"));
            QVERIFY(a && a->isVisible());
            QTest::keyClick(a, Qt::Key_Return);
        });
        b->Entree(QStringLiteral("aproposde"))->trigger();
        QVERIFY(Ecran(QStringLiteral("About")));
        QVERIFY(!Ecran(QStringLiteral("About"))->isVisible());
    }
};

QTEST_MAIN(TestEcransInfo)
#include "test_ecrans_info.moc"
