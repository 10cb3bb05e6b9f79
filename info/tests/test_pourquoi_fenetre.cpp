// SPDX-License-Identifier: GPL-3.0-or-later
// The "Pourquoi ?" window and the chart's "Sans rien faire" line, on a scripted library.
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include <QApplication>

#include "GRAPHIQU.hpp"
#include "POURQUOI.hpp"
#include "aide.hpp"
#include "aide_au_sujet.hpp"
#include "bibliotheque_scriptee.hpp"
#include "ecrans.hpp"
#include "info.hpp"
#include "miroir.hpp"
#include "routines.hpp"
#include "twips.hpp"

class TestPourquoiFenetre : public QObject {
    Q_OBJECT
    BibliothequeScriptee lib;
    std::map<std::tuple<int, int, int>, std::string> pourquoi;

    // The scripted library's answer to PourquoiQuorvale: what the test put there, else nothing.
    void AvecPourquoi() {
        Lib().PourquoiQuorvale = [this](int16_t q, int16_t i, int16_t j, char* tampon) {
            auto it = pourquoi.find({q, i, j});
            std::string s = it == pourquoi.end() ? std::string() : it->second;
            std::memcpy(tampon, s.c_str(), s.size() + 1);
        };
    }
    // Growth 2.6 -> 1.9: the interest rate (raised) -0.4, the world -0.3; the other indicators
    // change by their remainder alone.
    void UneAnnee() {
        for (int i = 0; i < 6; ++i) {
            double avant = 10.0 * i + 2.6, reste = i == 0 ? 0 : 0.5;
            double parts[10] = {avant, i == 0 ? -0.4 : 0, 0, 0, 0, 0, 0, i == 0 ? -0.3 : 0, reste, 0};
            parts[9] = avant + parts[1] + parts[7] + parts[8];
            for (int j = 0; j < 10; ++j)
                pourquoi[{0, i, j}] = std::to_string(parts[j]);
        }
        // Whole strings moved in: GCC 12 at -O3 misreads assigning a literal (-Wrestrict).
        pourquoi.insert_or_assign({2, 0, 1}, std::string("3.5"));
        pourquoi.insert_or_assign({2, 0, 2}, std::string("6"));
        for (int k : {57, 51, 26, 45})
            pourquoi.insert_or_assign({3, k, 0}, std::string("8"));
        lib.Fixer(57, 1, "10");
        lib.Fixer(51, 1, "8");
        lib.Fixer(26, 1, "8");
        lib.Fixer(45, 1, "8");
        lib.Fixer(nom::annee, 1, "1990");
    }

  private slots:
    void init() {
        lib = BibliothequeScriptee();
        lib.Installer();
        pourquoi.clear();
        ReinitialiserJeu();
        OublierEcrans();
        InstallerFenetresInfo();
        lib.Fixer(nom::annee, 0, "1991");
    }
    void cleanup() {
        OublierEcrans();
        QTest::qWait(0);
    }

    void sixCascadesEtLeursPhrases() {
        AvecPourquoi();
        UneAnnee();
        auto* f = qobject_cast<FenetrePourquoi*>(MontrerEcran(QStringLiteral("Pourquoi")));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Pourquoi ?"));
        QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(f->Onglets());
        QCOMPARE(f->Onglets()->count(), 6);
        QCOMPARE(f->Onglets()->tabText(0), QStringLiteral("&Croissance"));
        QCOMPARE(f->findChildren<QLabel*>(QStringLiteral("Phrase")).size(), 6);
        QCOMPARE(f->findChildren<QChartView*>(QStringLiteral("Cascade")).size(), 6);
        auto* phrase = f->Onglets()->widget(0)->findChild<QLabel*>(QStringLiteral("Phrase"));
        QVERIFY(phrase);
        QCOMPARE(phrase->text(),
                 QStringLiteral("La hausse du taux d'intérêt a coûté 0,4 point de croissance ; le "
                                "ralentissement mondial, 0,3."));
        auto* vue = f->Onglets()->widget(0)->findChild<QChartView*>(QStringLiteral("Cascade"));
        QVERIFY(vue);
        auto* x = qobject_cast<QBarCategoryAxis*>(vue->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(x);
        QCOMPARE(x->count(), 10);
        QCOMPARE(x->at(0), QStringLiteral("1989<br>2,60"));
        QCOMPARE(x->at(1), QStringLiteral("Monnaie<br>−0,40"));
        QCOMPARE(x->at(9), QStringLiteral("1990<br>1,90"));
        // The bars: base, then the coloured part, one set per kind and sign.
        auto* serie = qobject_cast<QStackedBarSeries*>(vue->chart()->series().value(0));
        QVERIFY(serie);
        QCOMPARE(serie->barSets().size(), 8);
        QCOMPARE(serie->barSets()[0]->at(1), 2.2); // Monnaie floats from 2.2 ...
        QCOMPARE(serie->barSets()[6]->at(1), 0.4); // ... to 2.6, falling
        QCOMPARE(serie->barSets()[6]->color(), QColor(0x80, 0, 0));
        QCOMPARE(serie->barSets()[2]->at(9), 1.9); // this year, navy
        QCOMPARE(serie->barSets()[2]->color(), QColor(0, 0, 0x80));
        // For unemployment (tab 1) a rise is bad news: maroon, and a fall green.
        f->Onglets()->setCurrentIndex(1);
        auto* chomage =
            qobject_cast<QStackedBarSeries*>(f->Onglets()
                                                 ->widget(1)
                                                 ->findChild<QChartView*>(QStringLiteral("Cascade"))
                                                 ->chart()
                                                 ->series()
                                                 .value(0));
        QVERIFY(chomage);
        QCOMPARE(chomage->barSets()[4]->color(), QColor(0x80, 0, 0)); // rises
        QCOMPARE(chomage->barSets()[6]->color(), QColor(0, 0x80, 0)); // falls
        f->Onglets()->setCurrentIndex(0);
        // The legend says so, and what "Élan" is.
        auto* legende = f->Onglets()->widget(0)->findChild<QLabel*>(QStringLiteral("Legende"));
        QVERIFY(legende && legende->text().contains(QStringLiteral("« Élan »")));
        // It fits the office's picture, and stays below its menus.
        QVERIFY(f->width() <= Twips(8940) && f->height() <= Twips(6300));
        // Every other tab has its waterfall once shown.
        for (int i = 1; i < f->Onglets()->count(); ++i) {
            f->Onglets()->setCurrentIndex(i);
            auto* autre = f->Onglets()->widget(i)->findChild<QChartView*>(QStringLiteral("Cascade"));
            QVERIFY(autre);
            QCOMPARE(autre->chart()->series().size(), 1);
            QCOMPARE(autre->chart()->axes().size(), 2);
            QVERIFY(autre->chart()->title().endsWith(QStringLiteral(" : de 1989 à 1990")));
        }
        f->Onglets()->setCurrentIndex(0);

        VerifierF1OuvreLeManuel(f, SujetManuelPourquoi, QStringLiteral("Pourquoi ?"));
        if (QTest::currentTestFailed())
            return;

        // Esc closes it.
        QPointer<FenetrePourquoi> garde(f);
        QTest::keyClick(f, Qt::Key_Escape);
        QTest::qWait(0);
        QVERIFY(!Ecran(QStringLiteral("Pourquoi")));
    }

    void bibliothequeSansPourquoi() {
        auto* f = qobject_cast<FenetrePourquoi*>(MontrerEcran(QStringLiteral("Pourquoi")));
        QVERIFY(f);
        QVERIFY(!f->Onglets());
        QVERIFY(f->Message());
        QCOMPARE(f->Message()->text(), TextePasFourni());

        Graphique* g = GrapheHistorique(6, QStringLiteral("Taux de croissance du PIB"), QStringLiteral("%"));
        QVERIFY(!g->SansRienFaire()->isHidden());
        QVERIFY(!g->SansRienFaire()->isEnabled());
        auto* note = g->findChild<QLabel*>(QStringLiteral("PasFourni"));
        QVERIFY(note && !note->isHidden());
    }

    void aucuneAnneeEncore() {
        AvecPourquoi();
        auto* f = qobject_cast<FenetrePourquoi*>(MontrerEcran(QStringLiteral("Pourquoi")));
        QVERIFY(f && f->Message());
        QVERIFY(f->Message()->text().startsWith(QStringLiteral("Pas encore d'année")));
    }

    void troisAnneesAvecLaVraieBibliotheque() {
        QString erreur;
        QVERIFY2(ChargerBibliotheque(QStringLiteral(CHEMIN_BIBLIOTHEQUE), &erreur), qPrintable(erreur));
        QTemporaryDir dossier;
        QString ancien = QDir::currentPath();
        QDir::setCurrent(dossier.path());
        Lib().GraineQuorvale(5);
        QCOMPARE(Lib().ChargeQuorvale("standard.dta"), int16_t(1));
        LireModele();
        const char* leviers[][2] = {{"57", "11"}, {"45", "5400"}, {"7", "40"}};
        for (auto [k, v] : leviers) {
            M(QString::fromLatin1(k).toInt()) = QString::fromLatin1(v);
            EcrireLeviers();
            Lib().ModelesQuorvale();
            LireModele();
        }
        auto* f = qobject_cast<FenetrePourquoi*>(MontrerEcran(QStringLiteral("Pourquoi")));
        QVERIFY(f && f->Onglets());
        auto* phrase = f->Onglets()->widget(0)->findChild<QLabel*>(QStringLiteral("Phrase"));
        QVERIFY2(phrase->text().contains(QStringLiteral("cotisations patronales")),
                 qPrintable(phrase->text()));
        f->grab();
        Graphique* g = GrapheHistorique(6, QStringLiteral("Taux de croissance du PIB"), QStringLiteral("%"));
        g->SansRienFaire()->setChecked(true);
        QCOMPARE(g->Graph1()->series().size(), 2);
        g->grab();
        QDir::setCurrent(ancien);
    }

    void sansRienFaireSurLeGraphique() {
        AvecPourquoi();
        for (int i = 1; i <= 13; ++i) {
            lib.Fixer(6, i, std::to_string(2.0));
            pourquoi[{1, 6, i}] = std::to_string(i <= 3 ? 4.0 : 2.0);
        }
        Graphique* g = GrapheHistorique(6, QStringLiteral("Taux de croissance du PIB"), QStringLiteral("%"));
        QVERIFY(g->SansRienFaire()->isEnabled());
        QCOMPARE(g->Graph1()->series().size(), 1);
        g->SansRienFaire()->setChecked(true);
        QCOMPARE(g->Graph1()->series().size(), 2);
        auto* ligne = qobject_cast<QLineSeries*>(g->Graph1()->series().value(1));
        QVERIFY(ligne);
        QCOMPARE(ligne->count(), 13);
        QCOMPARE(ligne->at(0).y(), 2.0);  // 13 years back
        QCOMPARE(ligne->at(12).y(), 4.0); // last year
        QCOMPARE(ligne->pen().color(), QColor(0, 0x80, 0));
        // Stays on for the next chart of a core variable, not for the others.
        GrapheHistorique(6, QStringLiteral("Taux de croissance du PIB"), QStringLiteral("%"));
        QCOMPARE(g->Graph1()->series().size(), 2);
        GrapheHistorique(96, QStringLiteral("Popularité"), QStringLiteral("%"));
        QVERIFY(g->SansRienFaire()->isHidden());
        QCOMPARE(g->Graph1()->series().size(), 1);
        g->SansRienFaire()->setChecked(false);
        GrapheHistorique(6, QStringLiteral("Taux de croissance du PIB"), QStringLiteral("%"));
        QCOMPARE(g->Graph1()->series().size(), 1);
    }
};

QTEST_MAIN(TestPourquoiFenetre)
#include "test_pourquoi_fenetre.moc"
