// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QFile>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QValueAxis>
#include <cmath>
#include <cstdio>

#include "BILAN.hpp"
#include "GRAPHIQU.hpp"
#include "HISTORIQ.hpp"
#include "aide.hpp"
#include "bibliotheque.hpp"
#include "bibliotheque_scriptee.hpp"
#include "ecrans.hpp"
#include "impression.hpp"
#include "info.hpp"
#include "miroir.hpp"
#include "routines.hpp"

class TestInfo : public QObject {
    Q_OBJECT
    BibliothequeScriptee lib;

  private slots:
    void init() {
        lib = BibliothequeScriptee();
        lib.Installer();
        ReinitialiserJeu();
        OublierEcrans();
        InstallerFenetresInfo();
        lib.Fixer(nom::annee, 0, "1989");
        LireModele(); // the windows show the mirror; its past years are read when first shown
    }
    void cleanup() {
        OublierEcrans();
        QTest::qWait(0);
    }

    // Three years, a lost election; the shadow game when the library gives it.
    void bilanDeLaPartie_data() {
        QTest::addColumn<bool>("fantome");
        QTest::newRow("sans la partie fantôme") << false;
        QTest::newRow("avec") << true;
    }
    void bilanDeLaPartie() {
        QFETCH(bool, fantome);
        if (fantome)
            Lib().PourquoiQuorvale = [](int16_t quoi, int16_t k, int16_t periode, char* tampon) {
                // Periods 0 and 1 are the last year computed, 1991.
                std::snprintf(tampon, 50, "%s", quoi == 1 && k == 119 ? (periode == 3 ? "45.5" : "50") : "");
            };
        JournalPartie j;
        j.annees = {{1989, 50, 70}, {1990, 61.25, 70}, {1991, 40, 70}};
        j.elections = {{1991, TypeElection::Legislatives, DissolutionParLesSondages, 47.3, false,
                        QStringLiteral("Défaite honorable de Vasquel")}};
        j.fin = FinPartie::DefaiteSolo;
        // What the vote read: the summary gives it as the reasons.
        ElectionTenue& e = j.elections[0];
        e.popularite = 42;
        e.attrait = 52.6;
        e.resultats = {1.25, 11.4, 2.1, -0.5};
        e.objectifs = {QStringLiteral("3"), QStringLiteral("9.5"), QStringLiteral("2"), QStringLiteral("0")};
        e.causes = QStringLiteral("La hausse du taux d'intérêt a coûté 2,1 points de popularité.");
        const BilanPartie b = FaireBilan(j);
        QCOMPARE(b.meilleure, 1);
        QCOMPARE(b.pire, 2);
        QCOMPARE(b.annees[0].sansRienFaire.has_value(), fantome);
        if (fantome)
            QCOMPARE(*b.annees[0].sansRienFaire, 45.5);
        QTextDocument d;
        d.setHtml(TexteDuBilan(b));
        const QString t = d.toPlainText();
        for (const char* attendu :
             {"votre équipe a perdu les élections législatives", "Années gouvernées : 3 (1989 à 1991)",
              "Meilleure année : 1990, 61,3 % ; plus mauvaise : 1991, 40,0 %",
              "Législatives (dissolution, sondages)", "47,3 %", "perdue", "Défaite honorable de Vasquel",
              "Record à battre", "70,0 %", "Pourquoi l'élection législative de 1991 a été perdue",
              "Score du gouvernement : 47,3 %, la moyenne de sa popularité (42,0 %) et de l'attrait de son "
              "programme (52,6 %)",
              "croissance 1,3 % (objectif 3), chômage 11,4 % (objectif 9,5), inflation 2,1 % (objectif 2), "
              "solde extérieur -0,5 % du PIB (objectif 0)",
              "La hausse du taux d'intérêt a coûté 2,1 points de popularité."})
            QVERIFY2(t.contains(QString::fromUtf8(attendu)), qPrintable(t));
        QCOMPARE(t.contains(QStringLiteral("Sans rien faire\t")) || t.contains(QStringLiteral("45,5 %")),
                 fantome);
        QCOMPARE(t.contains(QStringLiteral("pas de comparaison")), !fantome);

        // The chart of the years: the performance line drawn in navy, inside the white page.
        const QImage courbe = CourbeDuBilan(b, TailleCourbe);
        int marine = 0;
        for (int y = 0; y < courbe.height(); ++y)
            for (int x = 0; x < courbe.width(); ++x)
                marine += courbe.pixelColor(x, y) == QColor(0, 0, 0x80);
        QVERIFY(marine > 50);
        QVERIFY(TexteDuBilan(b).contains(QLatin1String(ImageCourbe)));

        // The window, from the game's own journal, printable whole.
        auto* w = qobject_cast<FenetreBilan*>(MontrerEcran(QStringLiteral("Bilan")));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Bilan de la partie"));
        QVERIFY(w->Texte()->toPlainText().contains(QStringLiteral("Aucune année gouvernée")));
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_F1);
        QVERIFY(VisionneuseAide());
        QCOMPARE(VisionneuseAide()->property("sujet").toInt(), SujetManuelPerformance);
        FermerAide();
        QTemporaryDir dossier;
        const QString pdf = dossier.filePath(QStringLiteral("bilan.pdf"));
        DefinirDialogueImpression([&](QPrinter& imprimante) {
            imprimante.setOutputFormat(QPrinter::PdfFormat);
            imprimante.setOutputFileName(pdf);
            return true;
        });
        w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        DefinirDialogueImpression({});
        QVERIFY(QFile::exists(pdf));
        Lib().PourquoiQuorvale = {};
    }

    void graphiqueTreizeAns() {
        // Period i is year 1989 - i; two of them negative, one exactly zero.
        for (int i = 1; i <= 13; ++i)
            lib.Fixer(6, i, std::to_string(i * 1.5));
        lib.Fixer(6, 3, "-2.5");
        lib.Fixer(6, 13, "-0.01");
        lib.Fixer(6, 7, "0");
        Graphique* g = GrapheHistorique(6, QStringLiteral("Taux de croissance du PIB"), QStringLiteral("%"));
        QCOMPARE(g->windowTitle(), QStringLiteral("Taux de croissance du PIB"));
        QCOMPARE(g->Graph1()->title(), QStringLiteral("%"));
        QVERIFY(g->isVisible());
        QVERIFY(g->windowFlags() & Qt::WindowStaysOnTopHint);

        auto* serie = qobject_cast<QStackedBarSeries*>(g->Graph1()->series().value(0));
        QVERIFY(serie);
        QBarSet* bleu = serie->barSets().value(0);
        QBarSet* rouge = serie->barSets().value(1);
        QCOMPARE(bleu->color(), QColor(0x00, 0x00, 0x80));
        QCOMPARE(rouge->color(), QColor(0x80, 0x00, 0x00));
        QCOMPARE(bleu->count(), 13);
        auto* x = qobject_cast<QBarCategoryAxis*>(g->Graph1()->axes(Qt::Horizontal).value(0));
        QVERIFY(x);
        QCOMPARE(x->count(), 13);
        for (int n = 1; n <= 13; ++n) {
            int i = 14 - n; // point 1 is the oldest year
            double v = i == 3 ? -2.5 : i == 13 ? -0.01 : i == 7 ? 0 : i * 1.5;
            QCOMPARE(x->at(n - 1), QStringLiteral(" %1").arg(1989 - i));
            QCOMPARE(bleu->at(n - 1), v < 0 ? 0.0 : v);
            QCOMPARE(rouge->at(n - 1), v < 0 ? v : 0.0);
        }
    }

    void anneesEnEntier() {
        for (int i = 1; i <= 13; ++i)
            lib.Fixer(6, i, std::to_string(i * 100.0 - 700));
        Graphique* g = GrapheHistorique(6, QStringLiteral("Taux de croissance du PIB"), QStringLiteral("%"));
        auto* vue = g->findChild<QGraphicsView*>(QStringLiteral("Graph1"));
        QVERIFY(vue);
        // The chart lays its labels out in posted events.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::sendPostedEvents();
        g->grab();
        QSet<QString> montres;
        for (QGraphicsItem* item : vue->scene()->items())
            if (auto* texte = dynamic_cast<QGraphicsTextItem*>(item); texte && texte->isVisible())
                montres << texte->toPlainText().trimmed();
        for (int annee = 1976; annee <= 1988; ++annee)
            QVERIFY2(montres.contains(QString::number(annee)),
                     qPrintable(QStringList(montres.values()).join('|')));
    }

    void graphiqueUnique() {
        lib.Fixer(25, 1, "3");
        Graphique* a = GrapheHistorique(6, QStringLiteral("Taux de croissance du PIB"), QStringLiteral("%"));
        QPointer<QAbstractAxis> ancien = a->Graph1()->axes(Qt::Horizontal).value(0);
        Graphique* b = GrapheHistorique(25, QStringLiteral("Taux d'inflation"), QStringLiteral("%"));
        QCOMPARE(a, b);
        QVERIFY(ancien.isNull()); // refilled, not piled up
        QCOMPARE(b->Graph1()->axes().size(), 2);
        QCOMPARE(b->windowTitle(), QStringLiteral("Taux d'inflation"));
        auto* serie = qobject_cast<QStackedBarSeries*>(b->Graph1()->series().value(0));
        QCOMPARE(b->Graph1()->series().size(), 1);
        QCOMPARE(serie->barSets().value(0)->at(12), 3.0);
        QCOMPARE(Ecran(QStringLiteral("Graphique")), b);
        QVERIFY(b->findChild<QPushButton*>(QStringLiteral("Command2"))); // "&Imprimer"
        QTest::keyClick(b, Qt::Key_Escape);
        QVERIFY(!Ecran(QStringLiteral("Graphique")));
    }

    void grilleAnneesEtTitres() {
        QVector<QStringList> g = GrilleHistorique();
        QCOMPARE(g.size(), 74);
        QCOMPARE(g[0].size(), 11);
        QVERIFY(g[0][0].isEmpty());
        QCOMPARE(g[0][1], QStringLiteral(" 1979"));
        QCOMPARE(g[0][10], QStringLiteral(" 1988"));
        QCOMPARE(g[1][0], QStringLiteral("Décisions"));
        QVERIFY(g[2].join(QString()).isEmpty());
        QCOMPARE(g[3][0], QStringLiteral("Dépenses publiques d'investissement (milliards de francs)"));
        QCOMPARE(g[24][0], QStringLiteral("Age minimum pour voter (années)"));
        QCOMPARE(g[26][0], QStringLiteral("Résultats"));
        QCOMPARE(g[28][0], QStringLiteral("Taux de croissance du PIB (ex. 4 pour 4 %)"));
        QCOMPARE(g[67][0], QStringLiteral("Allocations familiales (milliards de francs)"));
        for (int r = 68; r < 74; ++r)
            QVERIFY(g[r].join(QString()).isEmpty());
    }

    void grilleSuitLAnnee() {
        lib.Fixer(nom::annee, 0, "1994");
        LireModele();
        QCOMPARE(GrilleHistorique()[0][10], QStringLiteral(" 1993"));
    }

    // Whatever a library gives, the axis spans finite numbers and shows them.
    void graphiqueAuxExtremes() {
        for (int i = 1; i <= 13; ++i)
            lib.Fixer(6, i, i % 2 ? "1.7976931348623157e308" : "-1.7976931348623157e308");
        Graphique* g = GrapheHistorique(6, QStringLiteral("Taux de croissance du PIB"), QStringLiteral("%"));
        auto* y = qobject_cast<QValueAxis*>(g->Graph1()->axes(Qt::Vertical).value(0));
        QVERIFY(y);
        QVERIFY(std::isfinite(y->min()) && std::isfinite(y->max()) && y->min() < y->max());
        QVERIFY(std::isfinite(y->tickInterval()));
        auto* serie = qobject_cast<QStackedBarSeries*>(g->Graph1()->series().value(0));
        QCOMPARE(serie->barSets().value(0)->at(12), 1.7976931348623157e308);
    }

    void caseArrondie_data() {
        QTest::addColumn<QString>("brut");
        QTest::addColumn<QString>("montre");
        QTest::newRow("demi") << "0.5"
                              << " 0.5";
        QTest::newRow("négatif sous un") << "-0.25"
                                         << "-0.25";
        QTest::newRow("troisième décimale 5") << "2.345"
                                              << " 2.35";
        QTest::newRow("troisième décimale 4") << "2.344"
                                              << " 2.34";
        QTest::newRow("entier") << "1989"
                                << " 1989";
        QTest::newRow("virgule du passé") << "3,456"
                                          << " 3";
        QTest::newRow("zéro") << "0"
                              << " 0";
        QTest::newRow("le plus grand") << "1.7976931348623157e+308"
                                       << " 1.7976931348623157E+308";
        QTest::newRow("le plus petit") << "-1.7976931348623157e+308"
                                       << "-1.7976931348623157E+308";
        QTest::newRow("grand et rond") << "1e+20"
                                       << " 1E+20";
    }
    void caseArrondie() {
        QFETCH(QString, brut);
        QFETCH(QString, montre);
        lib.Fixer(57, 4, brut.toStdString());
        QCOMPARE(CaseHistorique(57, 4), montre);
        // Period 4 is column 7; variable 57 is the second decision row.
        QCOMPARE(GrilleHistorique()[4][7], montre);
    }

    void fenetreHistorique() {
        lib.Fixer(13, 1, "0.5");
        QWidget* w = MontrerEcran(QStringLiteral("historique"));
        auto* h = qobject_cast<Historique*>(w);
        QVERIFY(h);
        QCOMPARE(h->windowTitle(), QStringLiteral("Historique des 10 dernières années"));
        QVERIFY(h->windowFlags() & Qt::WindowStaysOnTopHint);
        QTableWidget* t = h->Grid1();
        QCOMPARE(t->rowCount() + 1, 74);
        QCOMPARE(t->columnCount() + 1, 11);
        QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral(" 1979"));
        QCOMPARE(t->verticalHeaderItem(2)->text(), GrilleHistorique()[3][0]);
        QCOMPARE(t->item(2, 9)->text(), QStringLiteral(" 0.5"));
        QVERIFY(t->item(2, 9)->textAlignment() & Qt::AlignRight);
        QCOMPARE(t->verticalHeader()->width(), 283);
        QCOMPARE(t->columnWidth(0), 60);
        QVERIFY(!h->findChild<QPushButton*>(QStringLiteral("Command2"))); // no print button
        QCOMPARE(h->findChild<QPushButton*>(QStringLiteral("Command9"))->text(), QStringLiteral("&Fermer"));
        QTest::keyClick(h, Qt::Key_Escape);
        QVERIFY(!Ecran(QStringLiteral("historique")));
    }

    // Scrolled anywhere, the first year shown is a whole column: no figure loses its digits.
    void historiqueDefileParColonnesEntieres() {
        lib.Fixer(57, 10, "9402.12");
        auto* h = qobject_cast<Historique*>(MontrerEcran(QStringLiteral("historique")));
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QTableWidget* t = h->Grid1();
        QScrollBar* barre = t->horizontalScrollBar();
        QVERIFY(barre->maximum() > 0);
        for (int v = barre->minimum(); v <= barre->maximum(); ++v) {
            barre->setValue(v);
            int premiere = t->columnAt(0);
            QCOMPARE(t->columnViewportPosition(premiere), 0);
            QCOMPARE(t->horizontalHeader()->offset(), t->horizontalHeader()->sectionPosition(premiere));
        }
        barre->setValue(barre->maximum());
        QVERIFY(t->columnViewportPosition(t->columnCount() - 1) + t->columnWidth(t->columnCount() - 1) <=
                t->viewport()->width());
        barre->setValue(0);
        QCOMPARE(t->columnViewportPosition(0), 0);
        QCOMPARE(t->item(3, 0)->text(), QStringLiteral(" 9402.12"));
        h->close();
    }

    // A figure wider than its 900-twip column widens that column instead of being cut.
    void chiffreLargeEntier() {
        lib.Fixer(57, 3, "123456789012.25");
        auto* h = qobject_cast<Historique*>(MontrerEcran(QStringLiteral("historique")));
        QTableWidget* t = h->Grid1();
        QTableWidgetItem* c = t->item(3, 7);
        QCOMPARE(c->text(), QStringLiteral(" 123456789012.25"));
        QVERIFY(t->fontMetrics().horizontalAdvance(c->text()) < t->columnWidth(7));
        QCOMPARE(t->columnWidth(6), 60);
        h->close();
    }

    // A title wider than its column shows whole in a tooltip; the others need none.
    void titresLongsEnBulle() {
        auto* h = qobject_cast<Historique*>(MontrerEcran(QStringLiteral("historique")));
        QTableWidget* t = h->Grid1();
        const QFontMetrics mesure(t->verticalHeader()->font());
        int longs = 0;
        for (int i = 0; i < t->rowCount(); ++i) {
            QTableWidgetItem* titre = t->verticalHeaderItem(i);
            bool long_ = mesure.horizontalAdvance(titre->text()) > t->verticalHeader()->width() - 8;
            longs += long_;
            QCOMPARE(titre->toolTip(), long_ ? titre->text() : QString());
        }
        QVERIFY(longs > 0);
        h->close();
    }
};

QTEST_MAIN(TestInfo)
#include "test_info.moc"
