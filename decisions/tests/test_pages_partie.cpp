// SPDX-License-Identifier: GPL-3.0-or-later
// The pages in a game with the real simulation library: a rate typed on a page reaches the
// library, and nothing a player can type there makes the model lose its numbers.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <limits>

#include "BUREAU.hpp"
#include "LANCEMEN.hpp"
#include "MINISTRE.hpp"
#include "annee.hpp"
#include "bibliotheque.hpp"
#include "bornes.hpp"
#include "ecrans.hpp"
#include "fenetres.hpp"
#include "jeu_reel.hpp"
#include "messages.hpp"
#include "miroir.hpp"
#include "pages.hpp"
#include "partie.hpp"
#include "routines.hpp"

namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The value of variable k in the last column (the current year) of the export file.
QString Exporte(int k) {
    QFile f(QStringLiteral("quorvale.out"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("(pas de fichier)");
    const QString prefixe = QString::number(k) + QLatin1Char(';');
    for (const QString& ligne : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n")))
        if (ligne.startsWith(prefixe))
            return ligne.section(QLatin1Char(';'), -1).trimmed();
    return {};
}

} // namespace

class TestPagesPartie : public QObject, JeuReel {
    Q_OBJECT
    Bureau* bureau = nullptr;

    PageMinistere* PremierePage(int membre) {
        bureau->Convoquer(membre);
        bureau->Entree(QStringLiteral("actions1"))->trigger();
        auto* p = qobject_cast<PageMinistere*>(Ecran(Q(pages::Pages()[size_t(membre - 1)].nom)));
        if (p && !QTest::qWaitForWindowActive(p))
            qWarning() << p->objectName() << "not active";
        return p;
    }

  private slots:
    void initTestCase() {
        const QString erreur = PreparerJeuReel();
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        // From the intro, as a player starts.
        Demarrer();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Quorvale") && w->isVisible())
                QTest::mouseClick(w, Qt::LeftButton);
        auto* lancement = qobject_cast<Lancement*>(LeLancement());
        QVERIFY(lancement);
        lancement->Commande1->click();
        // The teams' window opens the office.
        QWidget* equipes = Ecran(QStringLiteral("LesEquipes"));
        QVERIFY(equipes);
        equipes->findChild<QPushButton*>(QStringLiteral("Onyva"))->click();
        bureau = LeBureau();
        QVERIFY(bureau);
    }

    void cleanupTestCase() {
        if (LeBureau())
            LeBureau()->Decharger();
    }

    void tauxDInteretJusquALaBibliotheque() {
        // The new game loaded the six pages hidden.
        for (const pages::Page& p : pages::Pages())
            QVERIFY2(Ecran(Q(p.nom)) && !Ecran(Q(p.nom))->isVisible(), p.nom.data());
        const double annee = MNombre(nom::annee);
        PageMinistere* p = PremierePage(1);
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->windowTitle(), QStringLiteral("Mesures économiques"));
        auto* taux = p->findChild<QLineEdit*>(QStringLiteral("Text6"));
        QCOMPARE(p->focusWidget(), p->findChild<QWidget*>(QStringLiteral("Text1")));
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), taux);
        QTest::keyClicks(taux, QStringLiteral("12,5")); // the whole text was selected on entering
        QTest::keyClick(taux, Qt::Key_Escape);
        QVERIFY(!Ecran(QStringLiteral("MinEco1")));
        // The year's own modal windows (press review, elections) are closed as they come.
        QTimer fermeModales;
        QObject::connect(&fermeModales, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
        });
        fermeModales.start(20);
        bureau->Entree(QStringLiteral("onyva"))->trigger();
        fermeModales.stop();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        QCOMPARE(MNombre(nom::annee), annee + 1);
        QCOMPARE(std::get<double>(ValeurBibliotheque(57)), 12.5);
        QCOMPARE(Exporte(57), QStringLiteral("12,5"));
    }

    void saisiesHostiles_data() {
        // Too large for a double: it reads as infinite, so every field takes its upper bound.
        constexpr double Infini = std::numeric_limits<double>::infinity();
        QTest::addColumn<QString>("tape");
        QTest::addColumn<double>("lu"); // its numeric reading; outside a field's range, a bound replaces it
        QTest::addColumn<bool>(
            "quitte"); // the field is left, so checked; otherwise Esc closes the page at once
        const QList<QPair<QString, double>> saisies = {{"", 0.0},
                                                       {"douze", 0.0},
                                                       {"1e308", 1e308},
                                                       {"-0", 0.0},
                                                       {",,", 0.0},
                                                       {"1,2.3", 1.2},
                                                       {QString(50, QLatin1Char('9')), 1e50},
                                                       {"\t\x01\x1b\x7f", 0.0},
                                                       {" 5\x01\x02", 5.0},
                                                       {QString::fromUtf8("\xff\xfe\xc3(5"), 0.0},
                                                       {"nan", 0.0},
                                                       {"-inf", 0.0},
                                                       {"5e1", 50.0},
                                                       {"1e400", Infini},
                                                       {"-1e400", -Infini},
                                                       {QString(400, QLatin1Char('9')), Infini}};
        for (bool quitte : {true, false})
            for (const auto& [tape, lu] : saisies)
                QTest::addRow("%s %s", quitte ? "quitté" : "Echap",
                              qPrintable(tape.toUtf8().toPercentEncoding()))
                    << tape << lu << quitte;
    }
    void saisiesHostiles() {
        QFETCH(QString, tape);
        QFETCH(double, lu);
        QFETCH(bool, quitte);
        // Years on end: the press review and the elections, modal, are not the point here.
        Etapes() = {};
        for (int membre : {1, 2}) {
            PageMinistere* p = PremierePage(membre);
            QVERIFY(p);
            for (const pages::Ligne& l : p->Description().lignes) {
                if (l.controle != pages::Controle::Champ)
                    continue;
                const catalogue::Plage& plage = *catalogue::PlageDe(l.variable);
                auto* champ = p->findChild<QLineEdit*>(Q(l.nomControle));
                if (!quitte) {
                    champ->setText(tape);
                    continue;
                }
                champ->setFocus(Qt::TabFocusReason);
                champ->clear();
                champ->insert(tape); // as pasted: control characters too
                QTest::keyClick(champ, Qt::Key_Tab);
                const QString attendu = lu < plage.min   ? NombreEnTexte(plage.min)
                                        : lu > plage.max ? NombreEnTexte(plage.max)
                                                         : tape;
                QCOMPARE(champ->text(), attendu);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!Ecran(p->objectName()));
        }
        bureau->Entree(QStringLiteral("onyva"))->trigger();
        QCOMPARE(fins, 0);
        for (int k = 0; k < catalogue::NbVariables; ++k) {
            if (catalogue::EstTexte(k))
                continue;
            for (int periode : {0, 1}) {
                const double v = NombreBibliothequeA(k, periode);
                QVERIFY2(std::isfinite(v) && std::fabs(v) <= 1e12,
                         qPrintable(QStringLiteral("%1: %2").arg(k).arg(v)));
            }
        }
        // What the library ran the year with stays within what the pages accept.
        for (const catalogue::Plage& plage : catalogue::Plages())
            if (plage.bornee) {
                const double v = NombreBibliothequeA(plage.variable, 0);
                QVERIFY2(v >= plage.min && v <= catalogue::MaxRecu(plage),
                         qPrintable(QStringLiteral("%1: %2").arg(plage.variable).arg(v)));
            }
    }

    void bibliothequeBorneCeQuElleRecoit() {
        for (const char* extreme : {"-999999999", "999999999", "abc"}) {
            for (const catalogue::Plage& p : catalogue::Plages())
                Lib().SetQuorvale(p.variable, 0, extreme);
            Lib().ModelesQuorvale();
            for (const catalogue::Plage& p : catalogue::Plages()) {
                if (!p.bornee)
                    continue;
                const double v = NombreBibliothequeA(p.variable, 0);
                QVERIFY2(v >= p.min && v <= catalogue::MaxRecu(p),
                         qPrintable(QStringLiteral("%1 = %2 after %3").arg(p.variable).arg(v).arg(extreme)));
                if (p.items > 0)
                    QCOMPARE(v, std::round(v));
            }
        }
        QCOMPARE(NombreBibliothequeA(9, 0) >= 1, true);
    }
};

QTEST_MAIN(TestPagesPartie)
#include "test_pages_partie.moc"
