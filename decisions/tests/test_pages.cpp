// SPDX-License-Identifier: GPL-3.0-or-later
// The six ministry pages offscreen: their tables, filling, checks, keys and write-back.
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <set>

#include "BUREAU.hpp"
#include "GRAPHIQU.hpp"
#include "MINISTRE.hpp"
#include "aide.hpp"
#include "annee.hpp"
#include "bibliotheque_scriptee.hpp"
#include "bornes.hpp"
#include "ecrans.hpp"
#include "fenetres.hpp"
#include "impression.hpp"
#include "leviers.hpp"
#include "manuel.hpp"
#include "messages.hpp"
#include "miroir.hpp"
#include "pages.hpp"
#include "partie.hpp"
#include "routines.hpp"
#include "style.hpp"

namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

PageMinistere* Page(const QString& nom) {
    return qobject_cast<PageMinistere*>(Ecran(nom));
}

const pages::Ligne& LigneDe(const QString& page, const QString& controle) {
    for (const pages::Ligne& l : pages::PageDe(page.toStdString())->lignes)
        if (l.nomControle == controle.toStdString())
            return l;
    qFatal("no row %s on %s", qPrintable(controle), qPrintable(page));
}

template <class T> T* Controle(QWidget* page, const QString& nom) {
    T* c = page->findChild<T*>(nom);
    if (!c)
        qWarning() << "no control" << nom << "on" << page->objectName();
    return c;
}

// Leaves the field the way a player does, with the Tab key.
void Taper(QLineEdit* champ, const QString& texte) {
    champ->setFocus(Qt::TabFocusReason);
    champ->selectAll();
    QTest::keyClicks(champ, texte);
    QTest::keyClick(champ, Qt::Key_Tab);
}

} // namespace

class TestPages : public QObject {
    Q_OBJECT
    BibliothequeScriptee lib;
    QTemporaryDir dossier;

    PageMinistere* Ouvrir(const QString& nom) {
        auto* p = qobject_cast<PageMinistere*>(MontrerEcran(nom));
        if (p && !QTest::qWaitForWindowActive(p))
            qWarning() << nom << "not active";
        return p;
    }

  private slots:
    void initTestCase() {
        QVERIFY(dossier.isValid());
        QDir::setCurrent(dossier.path());
        DefinirBoites({[](const QString&, const QString&, Icone) { return true; },
                       [](const QString&, const QString&, Icone, bool) {}});
        DefinirFinProgramme([] {});
        // A manual with one topic per number, so the viewer shows which one was asked.
        QFile manuel(dossier.filePath(QStringLiteral("manuel.txt")));
        QVERIFY(manuel.open(QIODevice::WriteOnly));
        for (int n = 1; n <= 199; ++n)
            manuel.write(QStringLiteral("= %1 Sujet numéro %1\nTexte.\n\n").arg(n).toUtf8());
        manuel.close();
        DefinirCheminManuel(manuel.fileName());
    }

    void init() {
        lib = BibliothequeScriptee();
        lib.Installer();
        lib.Fixer(nom::annee, 0, "1989");
        lib.Fixer(nom::Equipe1Gouverne, 0, "1");
        lib.Fixer(nom::Equipe1Preside, 0, "1");
        ReinitialiserJeu();
        OublierEcrans();
        InstallerFenetres();
        Etapes() = {};
        // A plausible mirror: every lever inside its range.
        for (const catalogue::Plage& p : catalogue::Plages())
            M(p.variable) = p.min;
    }

    void cleanup() {
        if (LeBureau())
            LeBureau()->Decharger();
        FermerAide();
        OublierEcrans();
        QTest::qWait(0);
    }

    // --- The tables against each other ------------------------------------------------------

    void tablesDesPages() {
        std::multiset<int> leviers;
        QCOMPARE(int(pages::Pages().size()), 6);
        for (const pages::Page& p : pages::Pages()) {
            const QString nom = Q(p.nom);
            QVERIFY2(FabriqueConnue(nom), qPrintable(nom));
            QCOMPARE(pages::PageDe(p.nom), &p);
            std::set<std::string_view> noms{"Command2", p.nomFermer};
            for (const pages::Ligne& l : p.lignes) {
                const QString ligne = nom + QLatin1Char(' ') + Q(l.nomControle);
                leviers.insert(l.variable);
                const catalogue::Plage* plage = catalogue::PlageDe(l.variable);
                QVERIFY2(plage, qPrintable(ligne));
                QVERIFY(!l.legende.empty());
                for (std::string_view n : {l.nomLegende, l.nomControle, l.nomValeur, l.nomGraphe})
                    if (!n.empty())
                        QVERIFY2(noms.insert(n).second, qPrintable(ligne + QLatin1Char(' ') + Q(n)));
                // Help on every row; lists of items only on lists.
                QVERIFY(l.aide > 0);
                QCOMPARE(l.NbItems() > 0, l.controle == pages::Controle::Liste);
                QCOMPARE(l.nomGraphe.empty(), l.uniteGraphe.empty());
                if (!l.nomGraphe.empty())
                    QCOMPARE(l.controle, pages::Controle::Champ);
                switch (l.controle) {
                case pages::Controle::Liste:
                    QCOMPARE(int(plage->items), l.NbItems());
                    QCOMPARE(plage->max - plage->min + 1, double(l.NbItems()));
                    break;
                case pages::Controle::Curseur:
                    QVERIFY(!l.nomValeur.empty());
                    QVERIFY(l.petitPas > 0 && l.grandPas >= l.petitPas);
                    QVERIFY(plage->fraction != catalogue::Fraction::Aucune);
                    QCOMPARE(plage->min, std::trunc(plage->min));
                    QCOMPARE(plage->max, std::trunc(plage->max));
                    break;
                case pages::Controle::Champ:
                    // Empty or foreign text falls back on the lower bound: it must be a value.
                    QVERIFY(plage->min > 0);
                    QCOMPARE(plage->fraction, catalogue::Fraction::Aucune);
                    break;
                case pages::Controle::Case:
                    QCOMPARE(plage->min, 0.0);
                    QCOMPARE(plage->max, 1.0);
                    break;
                }
            }
        }
        // Every lever is set on exactly one page.
        QCOMPARE(leviers.size(), catalogue::Leviers.size());
        for (int16_t k : catalogue::Leviers)
            QCOMPARE(int(leviers.count(k)), 1);
        QCOMPARE(catalogue::PlageDe(9)->min, 1.0);
    }

    void pageConstruiteDeSaTable_data() {
        QTest::addColumn<QString>("nom");
        for (const pages::Page& p : pages::Pages())
            QTest::newRow(p.nom.data()) << Q(p.nom);
    }
    void pageConstruiteDeSaTable() {
        QFETCH(QString, nom);
        const pages::Page& p = *pages::PageDe(nom.toStdString());
        PageMinistere* page = Ouvrir(nom);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), Q(p.titre));
        QVERIFY(page->isVisible());
        QVERIFY(page->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(page->windowFlags() & Qt::WindowSystemMenuHint));
        auto* bandeau = Controle<QWidget>(page, QStringLiteral("StatusBar"));
        QVERIFY(bandeau);
        QCOMPARE(bandeau->geometry().bottom(), page->height() - 1);
        QCOMPARE(Controle<QPushButton>(page, Q(p.nomFermer))->text(), QStringLiteral("&Fermer"));
        QCOMPARE(Controle<QPushButton>(page, QStringLiteral("Command2"))->text(),
                 QStringLiteral("&Imprimer"));

        // Tab order: the rows, "&Fermer", the graph buttons, "&Imprimer".
        QStringList attendu, graphes;
        int hauteur = -1;
        for (const pages::Ligne& l : p.lignes) {
            attendu << Q(l.nomControle);
            if (!l.nomGraphe.empty())
                graphes << Q(l.nomGraphe);
            auto* legende = Controle<QLabel>(page, Q(l.nomLegende));
            QCOMPARE(legende->text(), Q(l.legende));
            // The caption is shown whole, and the rows of a first page are all as high.
            QVERIFY2(legende->width() >= legende->sizeHint().width(), qPrintable(legende->text()));
            if (!p.colonnes) {
                if (hauteur >= 0)
                    QCOMPARE(legende->height(), hauteur);
                hauteur = legende->height();
            }
            QWidget* c = Controle<QWidget>(page, Q(l.nomControle));
            QVERIFY(c->geometry().bottom() < bandeau->y());
            QVERIFY(page->rect().contains(c->geometry()));
            if (auto* liste = qobject_cast<QComboBox*>(c)) {
                QCOMPARE(liste->count(), l.NbItems());
                for (int i = 0; i < l.NbItems(); ++i)
                    QCOMPARE(liste->itemText(i), Q(l.items[size_t(i)]));
                QVERIFY(!liste->isEditable());
                QVERIFY(liste->width() >= liste->sizeHint().width());
            }
            if (auto* curseur = qobject_cast<QScrollBar*>(c)) {
                const catalogue::Plage* plage = catalogue::PlageDe(l.variable);
                QCOMPARE(curseur->minimum(), int(plage->min));
                QCOMPARE(curseur->maximum(), int(plage->max));
                QCOMPARE(curseur->singleStep(), int(l.petitPas));
                QCOMPARE(curseur->pageStep(), int(l.grandPas));
            }
        }
        attendu << Q(p.nomFermer) << graphes << QStringLiteral("Command2");
        QStringList ordre;
        QWidget* w = Controle<QWidget>(page, attendu.first());
        for (int i = 0; i < attendu.size(); ++i, w = w->nextInFocusChain()) {
            while (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(page))
                w = w->nextInFocusChain();
            ordre << w->objectName();
        }
        QCOMPARE(ordre, attendu);
        QCOMPARE(page->focusWidget(), Controle<QWidget>(page, attendu.first()));
        if (p.colonnes)
            QVERIFY(Controle<QWidget>(page, QStringLiteral("Line1")));
    }

    // --- Text fields ------------------------------------------------------------------------

    void verificationDesChamps_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("virgule gardée") << "MinEco1"
                                        << "Text2"
                                        << "12,5"
                                        << "12,5";
        QTest::newRow("trop haut") << "MinEco1"
                                   << "Text2"
                                   << "120"
                                   << " 95";
        QTest::newRow("lettres") << "MinEco1"
                                 << "Text2"
                                 << "abc"
                                 << " 5";
        QTest::newRow("vide") << "MinEco1"
                              << "Text2"
                              << ""
                              << " 5";
        QTest::newRow("bornes comprises") << "MinEco1"
                                          << "Text2"
                                          << "95"
                                          << "95";
        QTest::newRow("sous .5") << "MinEco1"
                                 << "Text5"
                                 << "0.4"
                                 << " .5";
        QTest::newRow(".5 accepté") << "MinEco1"
                                    << "Text5"
                                    << "0.5"
                                    << "0.5";
        QTest::newRow("99999 accepté") << "MinEco1"
                                       << "Text4"
                                       << "99999"
                                       << "99999";
        // Thousands the French way: kept as typed, read whole on both sides.
        QTest::newRow("1 000") << "MinEco1"
                               << "Text4"
                               << "1 000"
                               << "1 000";
        QTest::newRow("6 000,5") << "MinEco1"
                                 << "Text4"
                                 << "6 000,5"
                                 << "6 000,5";
        QTest::newRow("au-delà de 99999") << "MinEco1"
                                          << "Text4"
                                          << "100000"
                                          << " 99999";
        QTest::newRow("0,3 accepté") << "MinSoc1"
                                     << "Text4"
                                     << "0,3"
                                     << "0,3";
        QTest::newRow("7 allocations") << "MinSoc1"
                                       << "Text4"
                                       << "7"
                                       << " 6";
        QTest::newRow("0.1 allocations") << "MinSoc1"
                                         << "Text4"
                                         << "0.1"
                                         << " .2";
        QTest::newRow("0 indemnisés") << "MinSoc1"
                                      << "Text7"
                                      << "0"
                                      << " .01";
        QTest::newRow("100 indemnisés") << "MinSoc1"
                                        << "Text7"
                                        << "100"
                                        << "100";
    }
    void verificationDesChamps() {
        QFETCH(QString, page);
        QFETCH(QString, champ);
        QFETCH(QString, tape);
        QFETCH(QString, attendu);
        PageMinistere* p = Ouvrir(page);
        auto* c = Controle<QLineEdit>(p, champ);
        Taper(c, tape);
        QVERIFY(!c->hasFocus());
        QCOMPARE(c->text(), attendu);
        // Leaving the field changes the lever: a number in the mirror and in the library.
        const int k = LigneDe(page, champ).variable;
        const double x = NombreEnTete(VirguleEnPoint(attendu));
        QCOMPARE(M(k), Valeur{x});
        QCOMPARE(QString::fromStdString(lib.valeurs[{k, 0}]), NombreEnTexte(x));
        p->close();
        QCOMPARE(M(k), Valeur{x});
    }

    void champsRemplisDuMiroir_data() {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<int>("k");
        QTest::addColumn<Valeur>("valeur");
        QTest::addColumn<QString>("montre");
        QTest::newRow("0.25") << "Text1" << 13 << Valeur{0.25} << " 0.25";
        QTest::newRow("5.5") << "Text5" << 51 << Valeur{5.5} << " 5.5";
        QTest::newRow("texte 0.5 sans second zéro")
            << "Text5" << 51 << Valeur{QStringLiteral(" 0.5")} << " 0.5";
        QTest::newRow("texte tapé .5") << "Text5" << 51 << Valeur{QStringLiteral(".5")} << "0.5";
        QTest::newRow("texte avec virgule") << "Text6" << 57 << Valeur{QStringLiteral("12,5")} << "12,5";
    }
    void champsRemplisDuMiroir() {
        QFETCH(QString, champ);
        QFETCH(int, k);
        QFETCH(Valeur, valeur);
        QFETCH(QString, montre);
        M(k) = valeur;
        PageMinistere* p = Ouvrir(QStringLiteral("MinEco1"));
        QCOMPARE(Controle<QLineEdit>(p, champ)->text(), montre);
    }

    void champEnDeuxEntrees() {
        PageMinistere* p = Ouvrir(QStringLiteral("MinEco1"));
        auto* c = Controle<QLineEdit>(p, QStringLiteral("Text2"));
        c->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        QCOMPARE(c->selectedText(), c->text()); // the whole text selected on entering
        QTest::keyClicks(c, QStringLiteral("120"));
        QTest::keyClick(c, Qt::Key_Return);
        QVERIFY(p->Fermer()->hasFocus());
        QCOMPARE(c->text(), QStringLiteral(" 95"));
        QVERIFY(Page(QStringLiteral("MinEco1")));
        QCOMPARE(M(26), Valeur{95.0}); // confirmed as it was left
        QPointer<PageMinistere> garde = p;
        QTest::keyClick(p->Fermer(), Qt::Key_Return);
        QVERIFY(!Page(QStringLiteral("MinEco1")));
        QCOMPARE(M(26), Valeur{95.0});
    }

    void virguleJusquALaBibliotheque() {
        PageMinistere* p = Ouvrir(QStringLiteral("MinEco1"));
        Taper(Controle<QLineEdit>(p, QStringLiteral("Text2")), QStringLiteral("12,5"));
        QTest::keyClick(p, Qt::Key_Escape);
        QVERIFY(!Page(QStringLiteral("MinEco1")));
        QCOMPARE(M(26), Valeur{12.5});
        QVERIFY(lib.Ecritures().contains(QStringLiteral("Set 26  12.5")));
        QCOMPARE(TexteLevier(26), QStringLiteral("12,5")); // shown as typed
    }

    void clicSurUnChampToutSelectionne() {
        M(57) = 8.75;
        PageMinistere* p = Ouvrir(QStringLiteral("MinEco1"));
        auto* c = Controle<QLineEdit>(p, QStringLiteral("Text6"));
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2));
        QTest::qWait(0);
        QVERIFY(c->hasFocus());
        QCOMPARE(c->selectedText(), QStringLiteral(" 8.75"));
    }

    // --- Sliders --------------------------------------------------------------------------

    void curseurs_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("etiquette");
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("lu");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("deplace"); // moved there
        QTest::addColumn<double>("renduDeplace");
        QTest::newRow("nationalisation 7.4") << "MinEco1"
                                             << "s_dena"
                                             << "l_dena_valeur" << 9 << 7.4 << 7 << "7 %" << 10 << 10.4;
        QTest::newRow("nationalisation 1") << "MinEco1"
                                           << "s_dena"
                                           << "l_dena_valeur" << 9 << 1.0 << 1 << "1 %" << 100 << 100.0;
        QTest::newRow("travail 39") << "MinSoc1"
                                    << "s_dht"
                                    << "l_dht_valeur" << 12 << 39.0 << 39 << "39 h" << 35 << 35.8;
        QTest::newRow("travail 39.8") << "MinSoc1"
                                      << "s_dht"
                                      << "l_dht_valeur" << 12 << 39.8 << 39 << "39 h" << 60 << 60.8;
        QTest::newRow("congés 5.4") << "MinSoc1"
                                    << "s_nsv"
                                    << "l_nsv_valeur" << 33 << 5.4 << 5 << "5" << 0 << 0.4;
        QTest::newRow("congés 5") << "MinSoc1"
                                  << "s_nsv"
                                  << "l_nsv_valeur" << 33 << 5.0 << 5 << "5" << 6 << 6.4;
        QTest::newRow("retraite 60.5") << "MinSoc1"
                                       << "s_reta"
                                       << "l_reta_valeur" << 42 << 60.5 << 60 << "60 ans" << 65 << 65.5;
        QTest::newRow("scolarité 12") << "MinSoc1"
                                      << "s_scol"
                                      << "l_scol_valeur" << 44 << 12.0 << 12 << "12 ans" << 16 << 16.0;
        QTest::newRow("service 12") << "MinInt1"
                                    << "s_dsn"
                                    << "l_dsn_valeur" << 17 << 12.0 << 12 << "12 mois" << 24 << 24.0;
        QTest::newRow("service 0") << "MinInt1"
                                   << "s_dsn"
                                   << "l_dsn_valeur" << 17 << 0.0 << 0 << "0 mois" << 2 << 2.0;
        QTest::newRow("vote 18.3") << "MinInt1"
                                   << "s_agvo"
                                   << "l_agvo_valeur" << 0 << 18.3 << 18 << "18 ans" << 25 << 25.3;
        // Outside the slider's range: the tag keeps the difference, and an untouched slider
        // changes nothing.
        QTest::newRow("nationalisation 0") << "MinEco1"
                                           << "s_dena"
                                           << "l_dena_valeur" << 9 << 0.0 << 1 << "1 %" << 5 << 4.0;
    }
    void curseurs() {
        QFETCH(QString, page);
        QFETCH(QString, nom);
        QFETCH(QString, etiquette);
        QFETCH(int, k);
        QFETCH(double, lu);
        QFETCH(int, position);
        QFETCH(QString, texte);
        QFETCH(int, deplace);
        QFETCH(double, renduDeplace);
        for (bool bouger : {false, true}) {
            M(k) = lu;
            PageMinistere* p = Ouvrir(page);
            auto* c = Controle<QScrollBar>(p, nom);
            auto* l = Controle<QLabel>(p, etiquette);
            QCOMPARE(c->value(), position);
            QCOMPARE(l->text(), texte);
            QVERIFY(l->alignment() & Qt::AlignRight);
            QVERIFY(l->geometry().right() < c->x());
            QCOMPARE(M(k), Valeur{lu});
            // Moved, the lever changes at once, with the slider's fraction.
            if (bouger) {
                c->setValue(deplace);
                QCOMPARE(l->text(), TexteCurseur(deplace, LigneDe(page, nom).unite));
                QCOMPARE(std::get<double>(M(k)), renduDeplace);
            }
            DechargerEcran(page);
            QCOMPARE(std::get<double>(M(k)), bouger ? renduDeplace : lu);
        }
    }

    void serviceParPasDeDeux() {
        M(17) = 12.0;
        PageMinistere* p = Ouvrir(QStringLiteral("MinInt1"));
        auto* c = Controle<QScrollBar>(p, QStringLiteral("s_dsn"));
        c->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c, Qt::Key_Right);
        QCOMPARE(c->value(), 14);
        QCOMPARE(Controle<QLabel>(p, QStringLiteral("l_dsn_valeur"))->text(), QStringLiteral("14 mois"));
        QTest::keyClick(c, Qt::Key_Left);
        QTest::keyClick(c, Qt::Key_Left);
        QCOMPARE(c->value(), 10);
        QTest::keyClick(c, Qt::Key_PageDown);
        QCOMPARE(c->value(), 8);
    }

    // --- Lists and check boxes --------------------------------------------------------------

    void listes_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("lu");
        QTest::addColumn<int>("montre"); // -1: no item selected
        QTest::addColumn<int>("choix");  // -1: untouched
        QTest::addColumn<double>("rendu");
        QTest::newRow("immigration bloquée") << "MinInt1"
                                             << "Combo1" << 23 << 2.0 << 1 << -1 << 2.0;
        QTest::newRow("immigration retours") << "MinInt1"
                                             << "Combo1" << 23 << 2.0 << 1 << 2 << 3.0;
        QTest::newRow("immigration 0") << "MinInt1"
                                       << "Combo1" << 23 << 0.0 << -1 << -1 << 0.0;
        QTest::newRow("immigration 0 puis libre") << "MinInt1"
                                                  << "Combo1" << 23 << 0.0 << -1 << 0 << 1.0;
        QTest::newRow("change -1") << "MinEco2"
                                   << "Combo1" << 182 << -1.0 << -1 << -1 << -1.0;
        QTest::newRow("change 1") << "MinEco2"
                                  << "Combo1" << 182 << 1.0 << 1 << 0 << 0.0;
        QTest::newRow("rural 5") << "MinEco2"
                                 << "Combo5" << 186 << 5.0 << -1 << -1 << 5.0;
        QTest::newRow("égalité 2") << "MinSoc2"
                                   << "Combo1" << 187 << 2.0 << 2 << -1 << 2.0;
        QTest::newRow("sécurité 2") << "MinSoc2"
                                    << "Combo3" << 189 << 2.0 << -1 << -1 << 2.0;
        QTest::newRow("sécurité 1.5") << "MinSoc2"
                                      << "Combo3" << 189 << 1.5 << -1 << -1 << 1.5;
        QTest::newRow("justice abolir") << "MinInt2"
                                        << "Combo4" << 179 << 0.0 << 0 << 2 << 2.0;
    }
    void listes() {
        QFETCH(QString, page);
        QFETCH(QString, nom);
        QFETCH(int, k);
        QFETCH(double, lu);
        QFETCH(int, montre);
        QFETCH(int, choix);
        QFETCH(double, rendu);
        M(k) = lu;
        PageMinistere* p = Ouvrir(page);
        auto* c = Controle<QComboBox>(p, nom);
        QCOMPARE(c->currentIndex(), montre);
        if (choix >= 0) {
            // The keyboard alone: Home, then down to the item.
            c->setFocus(Qt::TabFocusReason);
            QTest::keyClick(c, Qt::Key_Home);
            for (int i = 0; i < choix; ++i)
                QTest::keyClick(c, Qt::Key_Down);
            QCOMPARE(c->currentIndex(), choix);
        }
        QCOMPARE(M(k), Valeur{rendu}); // a choice changes its lever at once
        QTest::keyClick(p, Qt::Key_Escape);
        QVERIFY(!Page(page));
        QCOMPARE(M(k), Valeur{rendu});
    }

    void pageIntacteRendCeQuElleALu_data() {
        QTest::addColumn<QString>("page");
        for (const pages::Page& p : pages::Pages())
            QTest::newRow(p.nom.data()) << Q(p.nom);
    }
    void pageIntacteRendCeQuElleALu() {
        QFETCH(QString, page);
        // Values at the edge of what each control shows, some outside it.
        double decalage = 0;
        for (const pages::Ligne& l : pages::PageDe(page.toStdString())->lignes) {
            const catalogue::Plage& p = *catalogue::PlageDe(l.variable);
            if (l.controle == pages::Controle::Champ)
                M(l.variable) = p.max;
            else if (l.controle == pages::Controle::Curseur && p.fraction == catalogue::Fraction::Reste)
                M(l.variable) = p.min + 0.25;
            else if (l.controle == pages::Controle::Case)
                M(l.variable) = (decalage += 1) == 2 ? -1.0 : 0.0;
            else if (l.controle == pages::Controle::Liste)
                M(l.variable) = p.min + std::fmod(decalage += 1, p.items + 2) - 1;
        }
        auto miroir = Jeu().Miroir;
        QVERIFY(Ouvrir(page));
        DechargerEcran(page);
        // Nothing the player did not touch changes, a slider's fixed fraction included.
        for (const pages::Ligne& l : pages::PageDe(page.toStdString())->lignes)
            QCOMPARE(M(l.variable), miroir[size_t(l.variable)]);
    }

    void casesACocher_data() {
        QTest::addColumn<double>("lu");
        QTest::addColumn<bool>("cochee");
        QTest::addColumn<int>("clics");
        QTest::addColumn<double>("rendu");
        QTest::newRow("0") << 0.0 << false << 0 << 0.0;
        QTest::newRow("1") << 1.0 << true << 0 << 1.0;
        QTest::newRow("vrai -1 intact") << -1.0 << true << 0 << -1.0;
        QTest::newRow("vrai -1 décoché") << -1.0 << true << 1 << 0.0;
        QTest::newRow("vrai -1 décoché puis recoché") << -1.0 << true << 2 << 1.0;
        QTest::newRow("0 coché") << 0.0 << false << 1 << 1.0;
        QTest::newRow("7 intact") << 7.0 << true << 0 << 7.0;
    }
    void casesACocher() {
        QFETCH(double, lu);
        QFETCH(bool, cochee);
        QFETCH(int, clics);
        QFETCH(double, rendu);
        M(134) = lu;
        PageMinistere* p = Ouvrir(QStringLiteral("MinInt1"));
        auto* c = Controle<QCheckBox>(p, QStringLiteral("Check4"));
        QVERIFY(c->text().isEmpty());
        QCOMPARE(c->isChecked(), cochee);
        c->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < clics; ++i)
            QTest::keyClick(c, Qt::Key_Space);
        QCOMPARE(c->isChecked(), clics % 2 ? !cochee : cochee);
        p->Fermer()->click();
        QVERIFY(!Page(QStringLiteral("MinInt1")));
        QCOMPARE(M(134), Valeur{rendu});
    }

    // --- Who closes the page ----------------------------------------------------------------

    void ecritureAChaqueFermeture_data() {
        QTest::addColumn<int>("facon");
        QTest::newRow("bouton Fermer") << 0;
        QTest::newRow("Echap") << 1;
        QTest::newRow("déchargée par son nom") << 2;
        QTest::newRow("FermerEcrans") << 3;
        QTest::newRow("année validée") << 4;
        QTest::newRow("convocation d'un autre ministre") << 5;
        QTest::newRow("nouvelle partie") << 6;
        QTest::newRow("conseiller appliquant sa politique") << 7;
        QTest::newRow("quitter") << 8;
    }
    void ecritureAChaqueFermeture() {
        QFETCH(int, facon);
        OuvrirBureau();
        Bureau* b = LeBureau();
        QVERIFY(b);
        M(57) = 8.0;
        b->Convoquer(1);
        b->PremierDossier();
        PageMinistere* p = Page(QStringLiteral("MinEco1"));
        QVERIFY(p);
        QVERIFY(QTest::qWaitForWindowActive(p));
        // Typed, not yet left: closing the page, whoever closes it, confirms it.
        auto* champ = Controle<QLineEdit>(p, QStringLiteral("Text6"));
        champ->setFocus(Qt::TabFocusReason);
        champ->selectAll();
        QTest::keyClicks(champ, QStringLiteral("9,25"));
        QCOMPARE(M(57), Valeur{8.0});
        switch (facon) {
        case 0:
            QTest::mouseClick(p->Fermer(), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(p, Qt::Key_Escape);
            break;
        case 2:
            DechargerEcran(QStringLiteral("MinEco1"));
            break;
        case 3:
            FermerEcrans();
            break;
        case 4:
            b->Entree(QStringLiteral("onyva"))->trigger();
            QVERIFY(lib.Ecritures().contains(QStringLiteral("Set 57  9.25")));
            break;
        case 5:
            b->Convoquer(2);
            break;
        case 6:
            b->Entree(QStringLiteral("NouvellePartie"))->trigger();
            break;
        case 7:
            b->Convoquer(4);
            break;
        case 8:
            b->Entree(QStringLiteral("Quitter"))->trigger();
            break;
        }
        QVERIFY(!Page(QStringLiteral("MinEco1")));
        if (facon != 4) // the year step reads the mirror back from the library
            QCOMPARE(M(57), Valeur{9.25});
    }

    void convoquerEconomieFermeLesAutres() {
        OuvrirBureau();
        Bureau* b = LeBureau();
        b->Convoquer(2);
        b->SecondDossier();
        QVERIFY(Page(QStringLiteral("MinSoc2")));
        b->Convoquer(1);
        b->SecondDossier();
        b->Convoquer(1);
        QVERIFY(!Page(QStringLiteral("MinSoc2")));
        QVERIFY(Page(QStringLiteral("MinEco2")));
        QVERIFY(Page(QStringLiteral("MinEco2"))->isVisible());
        b->Convoquer(3);
        b->PremierDossier();
        b->SecondDossier();
        QVERIFY(!Page(QStringLiteral("MinEco2")));
        QVERIFY(Page(QStringLiteral("MinInt1"))->isVisible());
        QVERIFY(Page(QStringLiteral("MinInt2"))->isVisible());
        QVERIFY(Page(QStringLiteral("MinInt2"))->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // The office opens the pages by the names of this table: each minister his two, no other.
    void dossiersDeChaqueMinistre() {
        OuvrirBureau();
        Bureau* b = LeBureau();
        for (int membre = 1; membre <= 3; ++membre) {
            const QString premiere = Q(pages::Pages()[size_t(membre - 1)].nom);
            const QString seconde = Q(pages::Pages()[size_t(membre + 2)].nom);
            b->Convoquer(membre);
            b->Entree(QStringLiteral("actions1"))->trigger();
            b->Entree(QStringLiteral("actions2"))->trigger();
            for (const pages::Page& p : pages::Pages()) {
                PageMinistere* page = Page(Q(p.nom));
                const bool sienne = Q(p.nom) == premiere || Q(p.nom) == seconde;
                QVERIFY2((page && page->isVisible()) == sienne, p.nom.data());
            }
        }
    }

    void relireModeleChargeLesPagesCachees() {
        M(57) = 8.0;
        lib.Fixer(57, 0, "7.5");
        lib.Fixer(186, 0, "1");
        RelireModele();
        for (const pages::Page& p : pages::Pages()) {
            PageMinistere* page = Page(Q(p.nom));
            QVERIFY2(page, p.nom.data());
            QVERIFY(!page->isVisible());
        }
        QCOMPARE(Controle<QLineEdit>(Page(QStringLiteral("MinEco1")), QStringLiteral("Text6"))->text(),
                 QStringLiteral(" 7.5"));
        // Showing a loaded page does not fill it again.
        M(57) = 3.0;
        PageMinistere* p = Ouvrir(QStringLiteral("MinEco1"));
        QCOMPARE(p, Page(QStringLiteral("MinEco1")));
        QCOMPARE(Controle<QLineEdit>(p, QStringLiteral("Text6"))->text(), QStringLiteral(" 7.5"));
        // A hidden page closed unseen changes nothing: it writes only what the player changes.
        M(186) = 9.0;
        DechargerEcran(QStringLiteral("MinEco2"));
        QCOMPARE(M(186), Valeur{9.0});
    }

    // --- Help, graphs, printing -------------------------------------------------------------

    void aideSurLesLegendesEtLesChamps_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("legende");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<int>("sujet");
        for (const pages::Page& p : pages::Pages())
            for (const pages::Ligne& l : p.lignes)
                if (l.aide > 0)
                    QTest::addRow("%s %s", p.nom.data(), l.nomControle.data())
                        << Q(p.nom) << Q(l.nomLegende) << Q(l.nomControle) << int(l.aide);
    }
    void aideSurLesLegendesEtLesChamps() {
        QFETCH(QString, page);
        QFETCH(QString, legende);
        QFETCH(QString, controle);
        QFETCH(int, sujet);
        PageMinistere* p = Ouvrir(page);
        auto sujetMontre = [] {
            QWidget* v = VisionneuseAide();
            return v ? v->findChild<QTextBrowser*>(QStringLiteral("Texte"))->toPlainText() : QString();
        };
        const QString attendu = QStringLiteral("Sujet numéro %1").arg(sujet);
        QWidget* c = Controle<QWidget>(p, controle);
        c->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c, Qt::Key_F1);
        QVERIFY2(sujetMontre().contains(attendu), qPrintable(sujetMontre()));
        FermerAide();
        QTest::qWait(0);
        QVERIFY(!VisionneuseAide());
        QTest::mouseClick(Controle<QLabel>(p, legende), Qt::LeftButton);
        QVERIFY2(sujetMontre().contains(attendu), qPrintable(sujetMontre()));
    }

    void boutonsGraphe_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("legende");
        QTest::addColumn<QString>("unite");
        for (const pages::Page& p : pages::Pages())
            for (const pages::Ligne& l : p.lignes)
                if (!l.nomGraphe.empty())
                    QTest::addRow("%s %s", p.nom.data(), l.nomGraphe.data())
                        << Q(p.nom) << Q(l.nomGraphe) << Q(l.nomLegende) << Q(l.uniteGraphe);
    }
    void boutonsGraphe() {
        QFETCH(QString, page);
        QFETCH(QString, bouton);
        QFETCH(QString, legende);
        QFETCH(QString, unite);
        PageMinistere* p = Ouvrir(page);
        // The caption as it reads when the button is pressed.
        Controle<QLabel>(p, legende)->setText(QStringLiteral("Légende du moment"));
        auto* b = Controle<QToolButton>(p, bouton);
        QVERIFY(!b->icon().isNull());
        b->click();
        auto* g = qobject_cast<Graphique*>(Ecran(QStringLiteral("Graphique")));
        QVERIFY(g);
        QCOMPARE(g->windowTitle(), QStringLiteral("Légende du moment"));
        QCOMPARE(g->Graph1()->title(), unite);
    }

    void impression() {
        int dialogues = 0;
        bool bandeauCache = false;
        PageMinistere* p = Ouvrir(QStringLiteral("MinSoc1"));
        QWidget* bandeau = Controle<QWidget>(p, QStringLiteral("StatusBar"));
        DefinirDialogueImpression([&](QPrinter&) {
            ++dialogues;
            bandeauCache = !bandeau->isVisible();
            return false; // cancelled: nothing more, no message
        });
        QTest::mouseClick(p->Imprimer(), Qt::LeftButton);
        QCOMPARE(dialogues, 1);
        QVERIFY(!bandeauCache);
        QVERIFY(bandeau->isVisible());
        QVERIFY(Page(QStringLiteral("MinSoc1")));
        DefinirDialogueImpression({});
    }

    // The real dialog: in French, owned by the page kept in front, above it and active.
    void dialogueImpressionDevantLaPage() {
        QVERIFY(InstallerTraductions());
        PageMinistere* p = Ouvrir(QStringLiteral("MinEco2"));
        QCOMPARE(p->windowTitle(), QStringLiteral("Mesures spéciales - économie"));
        QString titre, annuler;
        bool active = false, devant = false, proprietaire = false;
        Qt::WindowModality modalite = Qt::NonModal;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            active = QTest::qWaitFor([d] { return QApplication::activeWindow() == d; });
            titre = d->windowTitle();
            devant = d->windowFlags() & Qt::WindowStaysOnTopHint;
            proprietaire = d->parentWidget() && d->parentWidget()->window() == p;
            modalite = d->windowModality();
            if (auto* b = d->findChild<QDialogButtonBox*>())
                if (QPushButton* a = b->button(QDialogButtonBox::Cancel))
                    annuler = a->text();
            d->reject();
        });
        QTest::mouseClick(p->Imprimer(), Qt::LeftButton);
        QCOMPARE(titre, QStringLiteral("Imprimer"));
        QVERIFY(active);
        QVERIFY(devant);
        QVERIFY(proprietaire);
        QCOMPARE(modalite, Qt::WindowModal);
        QCOMPARE(annuler, QStringLiteral("Annuler"));
        QVERIFY(Page(QStringLiteral("MinEco2")));
    }

    void clicSurFermerVerifieLeChamp() {
        M(29) = 1.5;
        PageMinistere* p = Ouvrir(QStringLiteral("MinSoc1"));
        auto* c = Controle<QLineEdit>(p, QStringLiteral("Text5"));
        c->setFocus(Qt::TabFocusReason);
        c->selectAll();
        QTest::keyClicks(c, QStringLiteral("9"));
        // The button takes the focus as it is pressed: the field is left, so checked, first.
        QTest::mouseClick(p->Fermer(), Qt::LeftButton);
        QVERIFY(!Page(QStringLiteral("MinSoc1")));
        QCOMPARE(M(29), Valeur{6.0});
    }
};

QTEST_MAIN(TestPages)
#include "test_pages.moc"
