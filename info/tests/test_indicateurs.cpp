// SPDX-License-Identifier: GPL-3.0-or-later
// The indicator windows, the magic square and the about box.
#include <QApplication>
#include <QChart>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ABOUT.hpp"
#include "CARRE.hpp"
#include "GRAPHIQU.hpp"
#include "INFOS.hpp"
#include "aide.hpp"
#include "bibliotheque_scriptee.hpp"
#include "ecrans.hpp"
#include "impression.hpp"
#include "info.hpp"
#include "miroir.hpp"
#include "routines.hpp"
#include "twips.hpp"

namespace {
const char* const Noms[] = {"Info_eco",  "Info_fin",  "Info_pol",  "Info_emp",
                            "Info_inte", "Info_cpte", "Info_reve", "Info_dive"};

Indicateurs* Ouvrir(const char* nom) {
    return qobject_cast<Indicateurs*>(MontrerEcran(QString::fromLatin1(nom)));
}

int Ligne(const Indicateurs* f, int index) {
    for (int i = 0; i < int(f->Description().lignes.size()); ++i)
        if (f->Description().lignes[size_t(i)].index == index)
            return i;
    return -1;
}
} // namespace

class TestIndicateurs : public QObject {
    Q_OBJECT
    BibliothequeScriptee lib;
    QStringList ouverts; // windows the stand-in factories built

  private slots:
    void init() {
        lib = BibliothequeScriptee();
        lib.Installer();
        ReinitialiserJeu();
        OublierEcrans();
        InstallerFenetresInfo();
        ouverts.clear();
        for (const char* nom : {"Sondages", "réactions"}) {
            QString n = QString::fromUtf8(nom);
            DefinirFabrique(n, [this, n] {
                ouverts << n;
                return new QWidget;
            });
        }
        lib.Fixer(nom::annee, 0, "1989");
    }
    void cleanup() {
        FermerAide();
        OublierEcrans();
        QTest::qWait(0);
    }

    void tablesDesFenetres() {
        QCOMPARE(FenetresIndicateurs().size(), size_t(8));
        for (const char* nom : Noms) {
            const DescriptionIndicateurs* d = DescriptionFenetre(QString::fromLatin1(nom));
            QVERIFY2(d, nom);
            QVERIFY(FabriqueConnue(QString::fromLatin1(nom)));
            QSet<QString> valeurs;
            int n = int(d->lignes.size());
            for (const LigneIndicateur& l : d->lignes) {
                QVERIFY2(*l.legende, nom);
                QVERIFY2(l.sujet > 1, l.legende);
                QVERIFY2(l.regle == Regle::Duree || (l.index >= 0 && l.index < catalogue::NbVariables),
                         l.legende);
                // Every value label has a name of its own: v_ and a mnemonic.
                QString v = NomValeur(l);
                QVERIFY2(v.size() > 2 && v.startsWith(QLatin1String("v_")), l.legende);
                QVERIFY2(!valeurs.contains(v), qPrintable(v));
                valeurs << v;
                QVERIFY2(!l.graphe || l.regle == Regle::Mesure || l.regle == Regle::Texte, l.legende);
            }
            // The rows, and the opinion frame, clear the bottom strip.
            int bas = d->forme == Forme::Politique ? 840 + 2535 : rangee::HautLigne(n - 1) + rangee::Hauteur;
            QVERIFY2(bas <= d->hauteur - 375, nom);
            int droite = d->forme == Forme::Politique ? rangee::GaucheGraphePolitique + rangee::LargeurGraphe
                                                      : rangee::GaucheGraphe + rangee::LargeurGraphe;
            bool graphes = std::any_of(d->lignes.begin(), d->lignes.end(), [](auto& l) { return l.graphe; });
            if (!graphes)
                droite = rangee::GaucheUnite + rangee::LargeurUniteDivers;
            QVERIFY2(droite <= d->largeur, nom);
        }
        QVERIFY(!DescriptionFenetre(QStringLiteral("Info_rien")));
    }

    void fenetreSelonSaTable() {
        for (const char* nom : Noms) {
            Indicateurs* f = Ouvrir(nom);
            QVERIFY2(f, nom);
            const DescriptionIndicateurs& d = f->Description();
            QVERIFY2(f->windowTitle().startsWith(QString::fromUtf8(d.legende)), qPrintable(f->windowTitle()));
            QCOMPARE(f->size(), TailleTwips(d.largeur, d.hauteur));
            QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
            QVERIFY(f->findChild<QPushButton*>(QStringLiteral("Command1")));
            QVERIFY(f->findChild<QPushButton*>(QStringLiteral("Command2")));
            for (int i = 0; i < int(d.lignes.size()); ++i) {
                const LigneIndicateur& l = d.lignes[size_t(i)];
                QCOMPARE(f->Legende(i)->text(), QString::fromUtf8(l.legende));
                QCOMPARE(f->Legende(i)->geometry(), Twips(120, 120 + 360 * i, 3495, 255));
                QCOMPARE(f->Valeur(i)->geometry(), Twips(3720, 120 + 360 * i, 1215, 255));
                QVERIFY(f->Valeur(i)->alignment() & Qt::AlignRight);
                QCOMPARE(f->Valeur(i)->objectName(), NomValeur(l));
                QCOMPARE(f->Unite(i) != nullptr, *l.unite != 0);
                QCOMPARE(f->Graphe(i) != nullptr, l.graphe);
                if (l.graphe)
                    QCOMPARE(f->Graphe(i)->x(), Twips(d.forme == Forme::Politique ? 6840 : 6960));
            }
            QCOMPARE(f->RevueDePresse() != nullptr, d.forme == Forme::Politique);
        }
    }

    void valeursMises_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("mesure");    // through FormatNombre
        QTest::addColumn<QString>("politique"); // plain text, on Info_pol
        QTest::newRow("0,25") << QStringLiteral("0.25") << QStringLiteral(" 0.25") << QStringLiteral(" .25");
        QTest::newRow("-0,5") << QStringLiteral("-0.5") << QStringLiteral("-0.5") << QStringLiteral("-.5");
        QTest::newRow("virgule") << QStringLiteral("3,456") << QStringLiteral(" 3.46")
                                 << QStringLiteral(" 3.46");
        QTest::newRow("grand") << QStringLiteral("6540.7") << QStringLiteral(" 6540.7")
                               << QStringLiteral(" 6540.7");
        QTest::newRow("zéro") << QStringLiteral("0") << QStringLiteral(" 0") << QStringLiteral(" 0");
    }
    void valeursMises() {
        QFETCH(QString, texte);
        lib.Fixer(1, 0, texte.toStdString());
        LireModele(); // the windows show the mirror, read at each year
        Indicateurs* fin = Ouvrir("Info_fin");
        QTEST(fin->Valeur(Ligne(fin, 1))->text(), "mesure");
        Indicateurs* pol = Ouvrir("Info_pol");
        QTEST(pol->Valeur(Ligne(pol, 1))->text(), "politique");
    }

    void memeVariableSousDeuxLegendes() {
        lib.Fixer(60, 0, "3.65");
        LireModele();
        Indicateurs* fin = Ouvrir("Info_fin");
        Indicateurs* inte = Ouvrir("Info_inte");
        QLabel* a = fin->findChild<QLabel*>(QStringLiteral("v_tirm"));
        QLabel* b = inte->findChild<QLabel*>(QStringLiteral("v_tirm"));
        QVERIFY(a && b);
        QCOMPARE(a->text(), QStringLiteral(" 3.65"));
        QCOMPARE(b->text(), a->text());
        // The real rate under its own caption in both: the nominal rate's caption is for 61 only.
        QCOMPARE(fin->Legende(Ligne(fin, 60))->text(), QStringLiteral("Taux d'intérêt réel mondial"));
        QCOMPARE(inte->Legende(Ligne(inte, 60))->text(), QStringLiteral("Taux d'intérêt réel mondial"));
        QCOMPARE(fin->Legende(Ligne(fin, 59))->text(), QStringLiteral("Taux d'intérêt réel en France"));
        QCOMPARE(Ligne(fin, 61), -1);
        QCOMPARE(inte->Legende(Ligne(inte, 61))->text(), QStringLiteral("Taux d'intérêt moyen mondial"));
        for (const DescriptionIndicateurs& d : FenetresIndicateurs())
            for (const LigneIndicateur& l : d.lignes)
                if (QString::fromUtf8(l.legende).contains(QLatin1String("moyen mondial")))
                    QVERIFY2(l.index == 61, d.nom);
    }

    void reservesEnMoisDImportations_data() {
        QTest::addColumn<QString>("reserves"); // variable 104, Mds F
        QTest::addColumn<QString>("importations");
        QTest::addColumn<QString>("texte");
        QTest::newRow("trois mois") << QStringLiteral("300") << QStringLiteral("1200")
                                    << QStringLiteral(" 3");
        QTest::newRow("un tiers de mois")
            << QStringLiteral("10") << QStringLiteral("360") << QStringLiteral(" 0.33");
        QTest::newRow("épuisées") << QStringLiteral("0") << QStringLiteral("1200") << QStringLiteral(" 0");
        QTest::newRow("sans importations") << QStringLiteral("50") << QStringLiteral("0") << QString();
    }
    void reservesEnMoisDImportations() {
        QFETCH(QString, reserves);
        QFETCH(QString, importations);
        lib.Fixer(104, 0, reserves.toStdString());
        lib.Fixer(24, 0, importations.toStdString());
        LireModele();
        Indicateurs* fin = Ouvrir("Info_fin");
        const int i = Ligne(fin, 104);
        QVERIFY(i >= 0);
        QCOMPARE(fin->Legende(i)->text(), QStringLiteral("Réserves de change"));
        QCOMPARE(fin->Unite(i)->text(), QStringLiteral("mois d'importations"));
        QTEST(fin->Valeur(i)->text(), "texte");
    }

    // Each window of figures names their year: period 0 is the year before the one in
    // progress, but before the first validation it is the real year in progress.
    void anneeDesChiffresDansLeTitre_data() {
        QTest::addColumn<QString>("enCours");
        QTest::addColumn<QString>("suffixe");
        QTest::newRow("avant la première validation")
            << QStringLiteral("1989") << QStringLiteral(" — chiffres réels de 1989");
        QTest::newRow("après") << QStringLiteral("1990") << QStringLiteral(" — chiffres de 1989");
        QTest::newRow("plus tard") << QStringLiteral("1997") << QStringLiteral(" — chiffres de 1996");
    }
    void anneeDesChiffresDansLeTitre() {
        QFETCH(QString, enCours);
        QFETCH(QString, suffixe);
        lib.Fixer(nom::annee, 0, enCours.toStdString());
        for (const char* nom : Noms) {
            Indicateurs* f = Ouvrir(nom);
            const QString legende = QString::fromUtf8(f->Description().legende);
            // Info_dive shows the year in progress itself, and no figures of a year.
            QCOMPARE(f->windowTitle(), f->Description().forme == Forme::Divers ? legende : legende + suffixe);
        }
        MontrerEcran(QStringLiteral("Magique"));
        QCOMPARE(Ecran(QStringLiteral("Magique"))->windowTitle(),
                 QStringLiteral("Le carré magique") + suffixe);
    }

    void luUneFoisAuChargement() {
        lib.Fixer(38, 0, "6540.7");
        LireModele();
        Indicateurs* f = Ouvrir("Info_eco");
        lib.Fixer(38, 0, "7000");
        LireModele();
        QCOMPARE(Ouvrir("Info_eco"), f); // brought forward, not reloaded
        QCOMPARE(f->Valeur(0)->text(), QStringLiteral(" 6540.7"));
        f->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QTest::qWait(0);
        QVERIFY(!Ecran(QStringLiteral("Info_eco")));
        QCOMPARE(Ouvrir("Info_eco")->Valeur(0)->text(), QStringLiteral(" 7000"));
    }

    void impression() {
        QTemporaryDir dossier;
        const QString pdf = dossier.filePath(QStringLiteral("info.pdf"));
        int dialogues = 0;
        DefinirDialogueImpression([&](QPrinter& imprimante) {
            ++dialogues;
            imprimante.setOutputFormat(QPrinter::PdfFormat);
            imprimante.setOutputFileName(pdf);
            return dialogues > 1; // the first one is cancelled
        });
        Indicateurs* f = Ouvrir("Info_eco");
        auto* imprimer = f->findChild<QPushButton*>(QStringLiteral("Command2"));
        imprimer->click();
        QVERIFY(!QFileInfo::exists(pdf));
        imprimer->click();
        QCOMPARE(dialogues, 2);
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY(f->findChild<QWidget*>(QStringLiteral("StatusBar"))->isVisible());
        DefinirDialogueImpression([](QPrinter&) { return false; });
    }

    void echapFerme() {
        Indicateurs* f = Ouvrir("Info_reve");
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(!Ecran(QStringLiteral("Info_reve")));
    }

    void boutonGraphique() {
        for (int i = 1; i <= 13; ++i)
            lib.Fixer(52, i, "9.5");
        Indicateurs* f = Ouvrir("Info_emp");
        int l = Ligne(f, 52);
        f->Graphe(l)->click();
        auto* g = qobject_cast<Graphique*>(Ecran(QStringLiteral("Graphique")));
        QVERIFY(g);
        QCOMPARE(g->windowTitle(), QStringLiteral("Taux de chômage"));
        QCOMPARE(g->Graph1()->title(), QStringLiteral("%"));
    }

    void legendeOuvreLAide() {
        Indicateurs* f = Ouvrir("Info_eco");
        QVERIFY(!VisionneuseAide());
        QTest::mouseClick(f->Legende(0), Qt::LeftButton);
        QVERIFY(VisionneuseAide());
    }

    void divers_data() {
        QTest::addColumn<int>("gouverne");  // variable 109
        QTest::addColumn<int>("president"); // variable 110
        QTest::addColumn<QString>("franc"); // objective 139 or 144 as the library gives it
        QTest::addColumn<QString>("premier");
        QTest::addColumn<QString>("chef");
        QTest::addColumn<QString>("croissance");
        QTest::addColumn<QString>("maintien");
        QTest::newRow("équipe 2 au pouvoir, président de l'équipe 1")
            << 0 << -1 << QStringLiteral("1") << QStringLiteral("Second") << QStringLiteral("Président Un")
            << QStringLiteral(" 2.5") << QStringLiteral("oui");
        QTest::newRow("équipe 1, président de l'équipe 2, franc à 0")
            << -1 << 0 << QStringLiteral("0") << QStringLiteral("Premier") << QStringLiteral("Président Deux")
            << QStringLiteral(" 0.75") << QStringLiteral("non");
        QTest::newRow("franc à -1 : seul 1 vaut oui")
            << 1 << 1 << QStringLiteral("-1") << QStringLiteral("Premier") << QStringLiteral("Président Un")
            << QStringLiteral(" 0.75") << QStringLiteral("non");
    }
    void divers() {
        QFETCH(int, gouverne);
        QFETCH(int, president);
        QFETCH(QString, franc);
        lib.Fixer(nom::Equipe1Gouverne, 0, std::to_string(gouverne));
        lib.Fixer(nom::Equipe1Preside, 0, std::to_string(president));
        LireModele();
        lib.Fixer(127, 0, "Premier");
        lib.Fixer(128, 0, "Second");
        lib.Fixer(129, 0, "Président Un");
        lib.Fixer(130, 0, "Président Deux");
        lib.Fixer(135, 0, ".75");
        lib.Fixer(140, 0, "2.5");
        lib.Fixer(136, 0, "9");
        lib.Fixer(141, 0, "-1");
        lib.Fixer(139, 0, gouverne ? franc.toStdString() : "0");
        lib.Fixer(144, 0, gouverne ? "0" : franc.toStdString());
        lib.Fixer(67, 0, "1993");
        lib.Fixer(68, 0, "1995");
        LireModele();
        Indicateurs* f = Ouvrir("Info_dive");
        auto valeur = [f](const char* nom) { return f->findChild<QLabel*>(QString::fromUtf8(nom))->text(); };
        QCOMPARE(valeur("v_année"), QStringLiteral(" 1989"));
        QTEST(valeur("v_cogo"), "premier");
        QTEST(valeur("v_cope"), "chef");
        QTEST(valeur("v_objcroiss"), "croissance");
        QCOMPARE(valeur("v_objchôm"), gouverne ? QStringLiteral(" 9") : QStringLiteral("-1"));
        QTEST(valeur("v_franc"), "maintien");
        QCOMPARE(valeur("v_légis"), QStringLiteral(" 1993"));
        QCOMPARE(valeur("v_prés"), QStringLiteral(" 1995"));
        QCOMPARE(f->Unite(Ligne(f, 135))->text(), QStringLiteral("%"));
        QVERIFY(!f->Unite(Ligne(f, 139)));
    }

    void nomLongEnEntier() {
        lib.Fixer(nom::Equipe1Gouverne, 0, "-1");
        lib.Fixer(nom::Equipe1Preside, 0, "-1");
        LireModele();
        lib.Fixer(127, 0, "WWWWWWWWWWWW");
        lib.Fixer(129, 0, "Ube");
        Indicateurs* f = Ouvrir("Info_dive");
        QLabel* premier = f->findChild<QLabel*>(QStringLiteral("v_cogo"));
        QVERIFY(premier->fontMetrics().horizontalAdvance(premier->text()) < premier->width());
        QCOMPARE(premier->geometry().right(), Twips(3720, 0, 1215, 0).right());
        QVERIFY(premier->x() >
                f->Legende(1)->x() + f->Legende(1)->fontMetrics().horizontalAdvance(f->Legende(1)->text()));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("v_cope"))->geometry(),
                 Twips(3720, 120 + 2 * 360, 1215, 255));
    }

    // A team's name that looks like markup shows as typed.
    void nomBaliseEnTexte() {
        lib.Fixer(nom::Equipe1Gouverne, 0, "-1");
        lib.Fixer(nom::Equipe1Preside, 0, "-1");
        LireModele();
        lib.Fixer(127, 0, "<b>Gros</b>");
        lib.Fixer(129, 0, "<img src=x>");
        LireModele();
        Indicateurs* f = Ouvrir("Info_dive");
        for (const char* nom : {"v_cogo", "v_cope"}) {
            QLabel* l = f->findChild<QLabel*>(QString::fromLatin1(nom));
            QVERIFY(l && l->text().contains(u'<'));
            QCOMPARE(l->textFormat(), Qt::PlainText);
        }
    }

    void dureeAuPouvoir_data() {
        QTest::addColumn<QString>("annees"); // the library's count
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("unite");
        QTest::newRow("0") << QStringLiteral("0") << QStringLiteral(" 0") << QStringLiteral("an");
        QTest::newRow("1") << QStringLiteral("1") << QStringLiteral(" 1") << QStringLiteral("an");
        QTest::newRow("2") << QStringLiteral("2") << QStringLiteral(" 2") << QStringLiteral("ans");
        QTest::newRow("7") << QStringLiteral("7") << QStringLiteral(" 7") << QStringLiteral("ans");
        // Whole years, whatever a library gives: no int to overflow.
        QTest::newRow("2,5") << QStringLiteral("2.5") << QStringLiteral(" 2") << QStringLiteral("ans");
        QTest::newRow("négative") << QStringLiteral("-3") << QStringLiteral(" 0") << QStringLiteral("an");
        QTest::newRow("démesurée") << QStringLiteral("1e12") << QStringLiteral(" 1000000000000")
                                   << QStringLiteral("ans");
        QTest::newRow("la plus grande")
            << QStringLiteral("1.7976931348623157e308") << QStringLiteral(" 1.7976931348623157E+308")
            << QStringLiteral("ans");
    }
    void dureeAuPouvoir() {
        QFETCH(QString, annees);
        lib.Fixer(120, 0, annees.toStdString());
        LireModele();
        Indicateurs* f = Ouvrir("Info_dive");
        QTEST(f->findChild<QLabel*>(QStringLiteral("v_durée"))->text(), "valeur");
        QTEST(f->findChild<QLabel*>(QStringLiteral("label_ans"))->text(), "unite");
    }

    void revueDePresse_data() {
        QTest::addColumn<int>("reactions");
        QTest::addColumn<double>("disponible"); // mirror variable 66
        QTest::addColumn<bool>("active");
        QTest::newRow("réactions et revue") << 3 << -1.0 << true;
        QTest::newRow("réactions sans revue") << 3 << 0.0 << false;
        QTest::newRow("revue sans réactions") << 0 << -1.0 << false;
        QTest::newRow("ni l'une ni l'autre") << 0 << 0.0 << false;
    }
    void revueDePresse() {
        QFETCH(int, reactions);
        QFETCH(double, disponible);
        lib.nbReactions = reactions;
        M(66) = disponible;
        Indicateurs* f = Ouvrir("Info_pol");
        QTEST(f->RevueDePresse()->isEnabled(), "active");
        f->RevueDePresse()->click();
        QCOMPARE(ouverts.contains(QStringLiteral("réactions")), f->RevueDePresse()->isEnabled());
    }

    void institutsOuvrentLesSondages() {
        Indicateurs* f = Ouvrir("Info_pol");
        const QStringList instituts = {QStringLiteral("&IFOP"), QStringLiteral("&SOFRES"),
                                       QStringLiteral("&BVA"), QStringLiteral("&LOUIS HARRIS")};
        for (int i = 0; i < 4; ++i) {
            auto* b = f->findChild<QPushButton*>(QStringLiteral("Institut(%1)").arg(i));
            QVERIFY(b);
            QCOMPARE(b->text(), instituts[i]);
            QVERIFY(!b->font().bold());
            QCOMPARE(b->geometry(), Twips(1200, 480 + 240 * i, 1575, 255));
            b->click();
        }
        // One window, brought forward by the later clicks.
        QCOMPARE(ouverts, QStringList{QStringLiteral("Sondages")});
        QVERIFY(Ecran(QStringLiteral("Sondages")));
    }

    void carreExtremes_data() {
        QTest::addColumn<double>("i");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("u");
        QTest::addColumn<double>("g");
        QTest::addColumn<QPointF>("inflation");
        QTest::addColumn<QPointF>("solde");
        QTest::addColumn<QPointF>("chomage");
        QTest::addColumn<QPointF>("croissance");
        const double W = 3255, H = 2295, cx = W / 2, cy = H / 2;
        QTest::newRow("le meilleur") << 0.5 << 2.5 << 2.0 << 8.0 << QPointF(0, cy) << QPointF(W - 50, cy)
                                     << QPointF(cx, 0) << QPointF(cx, H - 50);
        QTest::newRow("au-delà du meilleur") << -3.0 << 9.0 << 0.0 << 12.0 << QPointF(0, cy) << QPointF(W, cy)
                                             << QPointF(cx, 0) << QPointF(cx, H);
        QTest::newRow("inflation 13 au centre")
            << 13.0 << 2.5 << 2.0 << 8.0 << QPointF(cx, cy) << QPointF(W - 50, cy) << QPointF(cx, 0)
            << QPointF(cx, H - 50);
        QTest::newRow("le pire") << 20.0 << -10.0 << 15.0 << -0.2 << QPointF(cx, cy) << QPointF(cx, cy)
                                 << QPointF(cx, cy) << QPointF(cx, cy);
        QTest::newRow("un cas moyen")
            << 3.0 << -0.5 << 9.0 << 2.0 << QPointF(cx * 2.5 / 12.5, cy) << QPointF(W - 50 - cx * 3 / 5.5, cy)
            << QPointF(cx, cy * 7 / 13) << QPointF(cx, H - 50 - cy * 6 / 8.5);
    }
    void carreExtremes() {
        QFETCH(double, i);
        QFETCH(double, s);
        QFETCH(double, u);
        QFETCH(double, g);
        DessinCarre d = CalculerCarre(i, s, u, g, 3255, 2295);
        QTEST(d.inflation, "inflation");
        QTEST(d.solde, "solde");
        QTEST(d.chomage, "chomage");
        QTEST(d.croissance, "croissance");
        // Outer axis pieces from each edge; the path closes on the inflation point.
        QCOMPARE(d.axes.size(), 4);
        QCOMPARE(d.axes[0], QLineF(QPointF(0, 2295 / 2.0), d.inflation));
        QCOMPARE(d.axes[1], QLineF(d.solde, QPointF(3255, 2295 / 2.0)));
        QCOMPARE(d.axes[2], QLineF(QPointF(3255 / 2.0, 0), d.chomage));
        QCOMPARE(d.axes[3], QLineF(d.croissance, QPointF(3255 / 2.0, 2295)));
        QCOMPARE(d.contour, QPolygonF({d.inflation, d.chomage, d.solde, d.croissance, d.inflation}));
        // Two segments per step of 100 twips in each fan, whole twips from each rounded bound.
        int pasY = int(std::nearbyint(d.croissance.y()) - std::nearbyint(d.chomage.y())) / 100 + 1;
        int pasX = int(std::nearbyint(d.solde.x()) - std::nearbyint(d.inflation.x())) / 100 + 1;
        QCOMPARE(d.hachures.size(), 2 * (pasY + pasX));
        QCOMPARE(d.hachures.first().p1(), d.inflation);
        QCOMPARE(d.hachures[1].p2(), d.solde);
        QCOMPARE(d.hachures[2 * pasY].p1(), d.chomage);
        QCOMPARE(d.hachures.last().p2(), d.croissance);
    }

    void carreFenetre() {
        lib.Fixer(25, 0, "13");
        lib.Fixer(55, 0, "2.5");
        lib.Fixer(52, 0, "2");
        lib.Fixer(6, 0, "8");
        LireModele();
        auto* m = qobject_cast<Magique*>(MontrerEcran(QStringLiteral("Magique")));
        QVERIFY(m);
        QVERIFY(m->windowTitle().startsWith(QStringLiteral("Le carré magique — chiffres ")));
        QVERIFY(m->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(m->Picture1()->geometry(), Twips(1200, 720, 3255, 2295));
        QCOMPARE(m->Dessin().inflation, QPointF(3255 / 2.0, 2295 / 2.0));
        for (auto [nom, texte] : {std::pair{"Label1", "Inflation"},
                                  {"Label2", "Chômage"},
                                  {"Label3", "Croissance"},
                                  {"Label4", "Solde extérieur"}})
            QCOMPARE(m->findChild<QLabel*>(QString::fromLatin1(nom))->text(), QString::fromUtf8(texte));
        // The drawing is on the picture: navy hatching, white elsewhere.
        QImage image = m->Picture1()->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() / 4, 5), QColor(Qt::white));
        bool marine = false;
        for (int x = 0; x < image.width() && !marine; ++x)
            for (int y = 0; y < image.height() && !marine; ++y)
                marine = image.pixelColor(x, y) == QColor(0, 0, 0x80);
        QVERIFY(marine);
        QTest::keyClick(m, Qt::Key_Escape);
        QVERIFY(!Ecran(QStringLiteral("Magique")));
        // The values and scales on hover; F1 opens the manual at the square's key.
        lib.Fixer(52, 0, "10.25");
        LireModele();
        DechargerEcran(QStringLiteral("Magique"));
        QWidget* carre = MontrerEcran(QStringLiteral("Magique"));
        QVERIFY2(carre->findChild<QWidget*>(QStringLiteral("Picture1"))
                     ->toolTip()
                     .contains(QStringLiteral("Chômage : 10,3 % (2 % au bord, 15 % au centre)")),
                 qPrintable(carre->findChild<QWidget*>(QStringLiteral("Picture1"))->toolTip()));
        QApplication::setActiveWindow(carre);
        QTest::keyClick(carre, Qt::Key_F1);
        QVERIFY(VisionneuseAide());
        QCOMPARE(VisionneuseAide()->property("sujet").toInt(), SujetManuelCarre);
    }

    void aPropos() {
        auto* a = qobject_cast<About*>(ChargerEcran(QStringLiteral("About")));
        QVERIFY(a);
        QCOMPARE(a->windowTitle(), QStringLiteral("A propos de Quorvale"));
        QCOMPARE(a->AQ()->count(), 5);
        QStringList noms;
        for (int i = 0; i < 5; ++i)
            noms << a->AQ()->item(i)->text();
        QCOMPARE(noms, Testeurs());
        QVERIFY(a->findChild<QLabel*>(QStringLiteral("Label5"))
                    ->text()
                    .contains(QStringLiteral(QUORVALE_VERSION_ATTENDUE)));
        auto* fermer = a->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(fermer->isDefault());
        // Closed by "&Fermer" while shown modally: hidden, still loaded, shown again as it was.
        for (int fois = 0; fois < 2; ++fois) {
            QTimer::singleShot(0, fermer, &QPushButton::click);
            QVERIFY(MontrerEcranModal(QStringLiteral("About")));
            QVERIFY(!a->isVisible());
            QCOMPARE(Ecran(QStringLiteral("About")), a);
            QCOMPARE(a->AQ()->count(), 5);
        }
    }
};

QTEST_MAIN(TestIndicateurs)
#include "test_indicateurs.moc"
