// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped manual against itself and against the windows that open it.
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include "CARRE.hpp"
#include "EQUIPES.hpp"
#include "PREVISIO.hpp"
#include "aide.hpp"
#include "bibliotheque_scriptee.hpp"
#include "bilan.hpp"
#include "bornes.hpp"
#include "causes.hpp"
#include "indicateurs.hpp"
#include "manuel.hpp"
#include "pages.hpp"
#include "previsions.hpp"
#include "rapports_fenetres.hpp"
#include "scrutin.hpp"

namespace {

Manuel Livre() {
    QFile f(QStringLiteral(MANUEL_LIVRE));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("manuel absent : %s", MANUEL_LIVRE);
    return LireManuel(QString::fromUtf8(f.readAll()));
}

QString Texte(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Every row and field that opens the manual, from the windows' own tables.
QList<RenvoiAide> Renvois() {
    QList<RenvoiAide> r;
    for (const pages::Page& page : pages::Pages())
        for (const pages::Ligne& l : page.lignes)
            if (l.aide != 0)
                r << RenvoiAide{Texte(page.nom), Texte(l.legende), l.aide};
    for (const DescriptionIndicateurs& fenetre : FenetresIndicateurs())
        for (const LigneIndicateur& l : fenetre.lignes)
            r << RenvoiAide{QString::fromUtf8(fenetre.nom), QString::fromUtf8(l.legende), l.sujet};
    // The objective fields of the teams' window and of the legislative panel share one table.
    for (const LigneObjectif& l : LignesObjectifs)
        r << RenvoiAide{QStringLiteral("LesEquipes, AuxUrnes"), QString::fromUtf8(l.legende), l.aide};
    r << RenvoiAide{QStringLiteral("Pourquoi"), QStringLiteral("F1"), SujetManuelPourquoi};
    r << RenvoiAide{QStringLiteral("Previsions"), QStringLiteral("F1"), SujetManuelPrevisions};
    r << RenvoiAide{QStringLiteral("Bilan, Bureau"), QStringLiteral("F1, la note"), SujetManuelPerformance};
    r << RenvoiAide{QStringLiteral("DirCab2"), QStringLiteral("F1"), SujetManuelNotes};
    r << RenvoiAide{QStringLiteral("Magique"), QStringLiteral("F1"), SujetManuelCarre};
    r << RenvoiAide{QStringLiteral("Info_fin"), QStringLiteral("Réserves de change"), SujetReserves};
    for (int i = 0; i < catalogue::NbIndicateurs; ++i)
        r << RenvoiAide{QStringLiteral("Previsions"), LibellePrevision(i), SujetPrevision(i)};
    return r;
}

// Each lever and objective with the range its page or field accepts.
struct PlageAttendue {
    int sujet;
    double min, max;
};
QList<PlageAttendue> PlagesAttendues() {
    QList<PlageAttendue> r;
    for (const pages::Page& page : pages::Pages())
        for (const pages::Ligne& l : page.lignes) {
            const catalogue::Plage* p = catalogue::PlageDe(l.variable);
            if (l.aide != 0 && p && p->items == 0 && l.controle != pages::Controle::Case)
                r << PlageAttendue{l.aide, p->min, p->max};
        }
    for (const LigneObjectif& l : LignesObjectifs)
        r << PlageAttendue{l.aide, QString::fromUtf8(l.minimum).toDouble(),
                           QString::fromUtf8(l.maximum).toDouble()};
    return r;
}

// "0,01", "99 999" or "−2", as the manual writes a bound.
double NombreEcrit(QString texte) {
    texte.remove(QChar(0x202F)).remove(QChar(0x00A0)).remove(QLatin1Char(' '));
    texte.replace(QChar(0x2212), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double v = texte.toDouble(&ok);
    return ok ? v : qQNaN();
}

} // namespace

class TestManuel : public QObject {
    Q_OBJECT
  private slots:
    void chaqueSujetATitreEtTexte() {
        const Manuel m = Livre();
        QVERIFY(m.contains(1));
        for (const Sujet& s : m) {
            QVERIFY2(!s.titre.isEmpty(), qPrintable(QString::number(s.numero)));
            QVERIFY2(!s.texte.isEmpty(), qPrintable(s.titre));
        }
    }

    void chaqueLienMeneAUnSujet() {
        const Manuel m = Livre();
        QStringList casses;
        for (const Sujet& s : m)
            for (int n : Liens(s.texte))
                if (!m.contains(n) || m[n].texte.isEmpty())
                    casses << QStringLiteral("%1 → %2").arg(s.numero).arg(n);
        QVERIFY2(casses.isEmpty(), qPrintable(casses.join(QStringLiteral(", "))));
    }

    void leSommaireCiteChaqueSujet() {
        const Manuel m = Livre();
        const QList<int> cites = Liens(m[1].texte);
        QStringList oublies;
        for (const Sujet& s : m)
            if (s.numero != 1 && !cites.contains(s.numero))
                oublies << QString::number(s.numero);
        QVERIFY2(oublies.isEmpty(), qPrintable(oublies.join(QStringLiteral(", "))));
    }

    // A link written by hand, as [[12|texte]], must be well formed, or it shows as brackets.
    void pasDeCrochetsPerdus() {
        const Manuel m = Livre();
        static const QRegularExpression lien(QStringLiteral("\\[\\[\\d+(\\|[^\\]]*)?\\]\\]"));
        for (const Sujet& s : m) {
            QString reste = s.texte;
            reste.remove(lien);
            QVERIFY2(!reste.contains(QLatin1String("[[")) && !reste.contains(QLatin1String("]]")),
                     qPrintable(s.titre));
        }
    }

    void chaqueFenetreTrouveSonSujet() {
        const QStringList manquants = RenvoisSansSujet(Livre(), Renvois());
        QVERIFY2(manquants.isEmpty(), qPrintable(manquants.join(QLatin1Char('\n'))));
    }

    // A topic no window opens is a number mistyped, or text no player reaches but by the index.
    void chaqueSujetEstOuvertParUneFenetre() {
        QList<int> ouverts;
        for (const RenvoiAide& r : Renvois())
            ouverts << r.sujet;
        QStringList orphelins;
        for (const Sujet& s : Livre())
            if (s.numero != 1 && !ouverts.contains(s.numero))
                orphelins << QStringLiteral("%1 %2").arg(s.numero).arg(s.titre);
        QVERIFY2(orphelins.isEmpty(), qPrintable(orphelins.join(QStringLiteral(", "))));
    }

    // Two topics under one number: the reader keeps the last, the first would be lost.
    void pasDeNumeroEnDouble() {
        QFile f(QStringLiteral(MANUEL_LIVRE));
        QVERIFY(f.open(QIODevice::ReadOnly));
        static const QRegularExpression entete(QStringLiteral("^=\\s*(\\d+)"),
                                               QRegularExpression::MultilineOption);
        QList<int> vus;
        for (auto it = entete.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();) {
            int n = it.next().captured(1).toInt();
            QVERIFY2(!vus.contains(n), qPrintable(QString::number(n)));
            vus << n;
        }
    }

    // The range a lever's or an objective's topic gives is the one its page or field accepts.
    void plagesCommeLesPages() {
        const Manuel m = Livre();
        static const QRegularExpression plage(
            QStringLiteral("Plage acceptée\\s*:\\**\\s*([−\\-]?[\\d\\x{202F}\\x{00A0} "
                           ",]+?)\\s*à\\s*([−\\-]?[\\d\\x{202F}\\x{00A0} ,]*\\d)"),
            QRegularExpression::UseUnicodePropertiesOption);
        QStringList ecarts;
        for (const PlageAttendue& p : PlagesAttendues()) {
            auto trouve = plage.match(m.value(p.sujet).texte);
            if (!trouve.hasMatch()) {
                ecarts << QStringLiteral("%1 : pas de plage").arg(p.sujet);
                continue;
            }
            double min = NombreEcrit(trouve.captured(1)), max = NombreEcrit(trouve.captured(2));
            if (!qFuzzyCompare(min + 1, p.min + 1) || !qFuzzyCompare(max + 1, p.max + 1))
                ecarts << QStringLiteral("%1 : %2 à %3 au lieu de %4 à %5")
                              .arg(p.sujet)
                              .arg(min)
                              .arg(max)
                              .arg(p.min)
                              .arg(p.max);
        }
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts.join(QLatin1Char('\n'))));
    }

    // The teams' names open their topics from F1, as the objective fields do.
    void lesNomsDesEquipes() {
        BibliothequeScriptee lib;
        lib.Installer();
        lib.Fixer(nom::annee, 0, "1989");
        DefinirCheminManuel(QStringLiteral(MANUEL_LIVRE));
        LesEquipes fenetre;
        fenetre.show();
        const QList<QPair<QLineEdit*, QString>> champs = {
            {fenetre.e_blp1, QStringLiteral("Président")},
            {fenetre.e_blm1, QStringLiteral("Premier Ministre")},
            {fenetre.e_blp2, QStringLiteral("Président")},
            {fenetre.e_blm2, QStringLiteral("Premier Ministre")}};
        QList<RenvoiAide> renvois;
        for (const auto& [champ, legende] : champs) {
            FermerAide();
            QTest::qWait(0);
            QTest::keyClick(champ, Qt::Key_F1);
            QVERIFY2(VisionneuseAide(), qPrintable(legende));
            renvois << RenvoiAide{QStringLiteral("LesEquipes"), legende,
                                  VisionneuseAide()->property("sujet").toInt()};
        }
        const QStringList manquants = RenvoisSansSujet(Livre(), renvois);
        QVERIFY2(manquants.isEmpty(), qPrintable(manquants.join(QLatin1Char('\n'))));
        FermerAide();
    }

    void aideMontreLeSujetDemande() {
        DefinirCheminManuel(QStringLiteral(MANUEL_LIVRE));
        const Manuel m = Livre();
        for (const Sujet& s : m) {
            Aide(s.numero);
            QWidget* v = VisionneuseAide();
            QCOMPARE(v->property("sujet").toInt(), s.numero);
            auto* texte = v->findChild<QTextBrowser*>(QStringLiteral("Texte"));
            // Plain text turns non-breaking spaces into plain ones.
            QString titre = s.titre;
            titre.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
            QVERIFY2(texte->toPlainText().startsWith(titre), qPrintable(s.titre));
            QVERIFY(!texte->toPlainText().contains(QStringLiteral("pas encore rédigé")));
        }
        FermerAide();
    }
};

QTEST_MAIN(TestManuel)
#include "test_manuel.moc"
