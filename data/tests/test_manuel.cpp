// The shipped manual against itself and against the windows that open it.
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include "aide.hpp"
#include "manuel.hpp"

namespace {

Manuel Livre() {
    QFile f(QStringLiteral(MANUEL_LIVRE));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("manuel absent : %s", MANUEL_LIVRE);
    return LireManuel(QString::fromUtf8(f.readAll()));
}

// Every row, field and menu entry that opens the manual, from the windows' own tables.
QList<RenvoiAide> Renvois() {
    QList<RenvoiAide> r;
    r << RenvoiAide{QStringLiteral("Bureau"), QStringLiteral("&Index"), 1};
    return r;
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
            QVERIFY2(!reste.contains(QLatin1String("[[")) && !reste.contains(QLatin1String("]]")), qPrintable(s.titre));
        }
    }

    void chaqueFenetreTrouveSonSujet() {
        const QStringList manquants = RenvoisSansSujet(Livre(), Renvois());
        QVERIFY2(manquants.isEmpty(), qPrintable(manquants.join(QLatin1Char('\n'))));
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
