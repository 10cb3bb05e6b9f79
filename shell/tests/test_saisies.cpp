// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input in every text field outside the ministry pages, with the real library: the
// teams' names and objectives, the objectives of the legislative election, the save name.
// Each field gets the same texts, typed and pasted, then is left or its window confirmed as a
// player would; the field must be corrected as its rule says and the library must hold nothing
// out of range.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

#include "BUREAU.hpp"
#include "EQUIPES.hpp"
#include "LANCEMEN.hpp"
#include "SAUVEGAR.hpp"
#include "URNES.hpp"
#include "annee.hpp"
#include "bibliotheque.hpp"
#include "champs.hpp"
#include "ecrans.hpp"
#include "fenetres.hpp"
#include "messages.hpp"
#include "miroir.hpp"
#include "partie.hpp"
#include "routines.hpp"
#include "scrutin.hpp"

namespace {

constexpr double Infini = std::numeric_limits<double>::infinity();

struct Saisie {
    const char* nom;
    QString texte;
    double lu; // the number it holds, a comma for the point; too large to hold is infinite
};

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

const QList<Saisie>& Saisies() {
    static const QList<Saisie> saisies = {
        {"vide", {}, 0},
        {"lettres", QStringLiteral("douze"), 0},
        {"1e308", QStringLiteral("1e308"), 1e308},
        {"-0", QStringLiteral("-0"), 0},
        {"virgules", QStringLiteral(",,"), 0},
        {"1,2.3", QStringLiteral("1,2.3"), 1.2},
        {"50 chiffres", QString(50, QLatin1Char('9')), 1e50},
        {"-50 chiffres", QLatin1Char('-') + QString(49, QLatin1Char('9')), -1e49},
        {"contrôle", QStringLiteral("\t\x01\x1b\x7f"), 0},
        {"nombre et contrôle", QStringLiteral(" 5\x01\x02\n\r"), 5},
        {"retour à la ligne", QStringLiteral("3\n4"), 34}, // blanks inside a number are skipped
        {"nul", QString(QChar(0)) + QStringLiteral("7"), 0},
        {"très long, chiffres", QString(40000, QLatin1Char('9')), Infini},
        {"très long, lettres", QString(40000, QLatin1Char('a')), 0},
        {"UTF-8 invalide", QString::fromUtf8("\xff\xfe\xc3(5\xed\xa0\x80"), 0},
        {"surrogat seul", QString(QChar(0xD800)) + QStringLiteral("5"), 0},
        {"émojis", U("😀😀😀😀😀😀😀"), 0},
        {"émojis décalés", U("a😀😀😀😀😀😀😀"), 0},
        {"accents combinés", U("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"), 0},
        {"bidi", U("\u202E5\u202C"), 0},
        {"chiffres pleine chasse", U("\uFF15\uFF10"), 0},
        {"chiffres arabes", U("\u0665\u0660"), 0},
        {"espace insécable", U("\u00A05"), 5}, // a thousands separator, read as a blank
        {"milliers", U("1\u202F000"), 1000},
        {"sans largeur", U("\u200B7\uFEFF"), 0},
        {"non-caractère", U("\uFFFF\uFFFE"), 0},
        {"nan", QStringLiteral("nan"), 0},
        {"-inf", QStringLiteral("-inf"), 0},
        {"1e400", QStringLiteral("1e400"), Infini},
        {"-1e400", QStringLiteral("-1e400"), -Infini},
        {"exposant à zéros", QStringLiteral("1e0000400"), Infini},
        {"5e-999", QStringLiteral("5e-999"), 0},
        {"10,9", QStringLiteral("10,9"), 10.9},
        {"-10,5", QStringLiteral("-10,5"), -10.5},
        {"30,01", QStringLiteral("30,01"), 30.01},
        {"hexadécimal", QStringLiteral("0x1A"), 0},
    };
    return saisies;
}

// Only short texts are typed key by key, and only what a key types.
bool Tapable(const QString& texte) {
    // What no key types: control and format characters, halves of characters.
    return texte.size() <= 60 &&
           std::all_of(texte.begin(), texte.end(), [](QChar c) { return c.isPrint() && !c.isSurrogate(); });
}

// Each character as the keyboard sends it: its key when it has one, and its text.
void Taper(QWidget* w, const QString& texte) {
    for (QChar c : texte) {
        const int touche =
            c.unicode() >= 0x20 && c.unicode() < 0x7f ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key(touche), QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key(touche), QString(c), Qt::NoModifier);
    }
}

enum class Mode { Tape, Colle };

// Into a field that has the focus, as a player would: its text replaced, by keys or by the
// clipboard and the paste shortcut.
void Saisir(QLineEdit* champ, const QString& texte, Mode mode) {
    champ->selectAll();
    if (mode == Mode::Colle) {
        QGuiApplication::clipboard()->setText(texte);
        QTest::keySequence(champ, QKeySequence::Paste);
    } else if (texte.isEmpty()) {
        QTest::keyClick(champ, Qt::Key_Delete);
    } else {
        Taper(champ, texte);
    }
}

// A field the keyboard reaches: the focus is given as a Tab gives it.
void Entrer(QLineEdit* champ) {
    champ->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents(); // the whole text is selected once the focus has arrived
}

// The first objective variable of the team in the election panel's column c.
int PremierObjectif(int c) {
    return (MNombre(nom::Equipe1Gouverne) != 0) == (c == 0) ? nom::Objectifs1 : nom::Objectifs2;
}

// What the field shows once left: the bound, the text as typed, or, for a text the library
// reads as no number, the value it keeps (variable k).
QString Borne(const LigneObjectif& l, double lu, const QString& tel, int k) {
    if (lu < QString::fromLatin1(l.minimum).toDouble())
        return QString::fromLatin1(l.minimum);
    if (lu > QString::fromLatin1(l.maximum).toDouble())
        return QString::fromLatin1(l.maximum);
    return SansNombre(tel) ? TexteSimple(std::get<double>(ValeurBibliotheque(k))) : tel;
}

// A text the game may carry as a name: no control character, no lone surrogate, no longer
// than its limit.
QString DefautDeNom(const QString& texte, int longueur) {
    int points = 0;
    for (qsizetype i = 0; i < texte.size(); ++i, ++points) {
        const QChar c = texte[i];
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return QStringLiteral("surrogat seul");
        else if (c.category() == QChar::Other_Control)
            return QStringLiteral("caractère U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return points > longueur ? QStringLiteral("%1 caractères").arg(points) : QString();
}
QString DefautDeNom(const QByteArray& utf8, int longueur) {
    auto decodeur = QStringDecoder(QStringDecoder::Utf8);
    const QString texte = decodeur(utf8);
    return decodeur.hasError() ? QStringLiteral("UTF-8 invalide") : DefautDeNom(texte, longueur);
}

const QRegularExpression NomDePartie(QStringLiteral("^[A-Za-z0-9_-]{0,8}$"));

} // namespace

class TestSaisies : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;
    QStringList messages;
    int fins = 0;
    int paires = 0;
    QList<QPair<int, QByteArray>> envois; // what the program sent, as the library got it
    QTimer fermeModales;

    LesEquipes* NouvellePartie() {
        MontrerLancement();
        auto* lancement = qobject_cast<Lancement*>(LeLancement());
        if (!lancement)
            return nullptr;
        lancement->Commande1->click();
        auto* w = qobject_cast<LesEquipes*>(Ecran(QStringLiteral("LesEquipes")));
        if (w) {
            w->activateWindow();
            if (!QTest::qWaitForWindowActive(w))
                qWarning("LesEquipes inactive");
        }
        return w;
    }

    // The library's own values of the objectives, each within its row's bounds.
    void ObjectifsDansLaBibliotheque() {
        for (int premier : {nom::Objectifs1, nom::Objectifs2})
            for (const LigneObjectif& l : LignesObjectifs) {
                const int k = premier + l.decalage;
                const double v = NombreBibliothequeA(k, 0);
                QVERIFY2(std::isfinite(v) && v >= QString::fromLatin1(l.minimum).toDouble() &&
                             v <= QString::fromLatin1(l.maximum).toDouble(),
                         qPrintable(QStringLiteral("%1 = %2 (%3)").arg(k).arg(v).arg(TexteBrut(k, 0))));
            }
    }

    void Saisies_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("lu");
        QTest::addColumn<int>("mode");
        for (Mode mode : {Mode::Colle, Mode::Tape})
            for (const Saisie& s : Saisies())
                if (mode == Mode::Colle || Tapable(s.texte))
                    QTest::addRow("%s, %s", mode == Mode::Colle ? "collé" : "tapé", s.nom)
                        << s.texte << s.lu << int(mode);
    }

  private slots:
    void initTestCase() {
        QVERIFY(dossier.isValid());
        QDir::setCurrent(dossier.path());
        QString erreur;
        QVERIFY2(ChargerBibliotheque(CheminBibliothequeParDefaut(), &erreur), qPrintable(erreur));
        auto envoi = Lib().SetQuorvale;
        Lib().SetQuorvale = [this, envoi](int16_t k, int16_t p, const char* t) {
            envois << qMakePair(int(k), QByteArray(t));
            envoi(k, p, t);
        };
        DefinirBoites({[this](const QString&, const QString& t, Icone) {
                           messages << t;
                           return true;
                       },
                       [this](const QString&, const QString& t, Icone, bool) { messages << t; }});
        DefinirFinProgramme([this] { ++fins; });
        InstallerFenetres();
        // The press photo and the like, modal, are closed as they come.
        QObject::connect(&fermeModales, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
        });
        fermeModales.start(20);
    }

    void cleanup() {
        // A case that failed half-way leaves its windows open: the next starts afresh.
        for (const char* nom : {"LesEquipes", "Sauvegarde"})
            delete Ecran(QString::fromLatin1(nom));
        if (LeBureau())
            LeBureau()->Decharger();
        QTest::qWait(0);
    }

    void cleanupTestCase() {
        QCOMPARE(fins, 0);
        qInfo().noquote()
            << QStringLiteral("%1 saisies hostiles (champ, texte, frappe ou collage)").arg(paires);
    }

    void equipesPuisUrnes_data() { Saisies_data(); }
    // A new game named and promised with the text, then its first legislative election.
    void equipesPuisUrnes() {
        QFETCH(QString, texte);
        QFETCH(double, lu);
        QFETCH(int, mode);
        LesEquipes* w = NouvellePartie();
        QVERIFY(w);
        envois.clear();
        const std::array<QLineEdit*, 4> noms = {w->e_blp1, w->e_blm1, w->e_blp2, w->e_blm2};
        for (int equipe = 1; equipe <= 2; ++equipe) {
            for (QLineEdit* champ : {noms[size_t(2 * equipe - 2)], noms[size_t(2 * equipe - 1)]}) {
                Entrer(champ);
                QCOMPARE(w->EquipeAffichee(), equipe);
                Saisir(champ, texte, Mode(mode));
                ++paires;
                const QString defaut = DefautDeNom(champ->text(), 12);
                QVERIFY2(defaut.isEmpty(), qPrintable(champ->objectName() + QStringLiteral(" : ") + defaut));
                QVERIFY(champ->text().size() <= 12);
                QTest::keyClick(champ, Qt::Key_Tab);
            }
            for (const LigneObjectif& l : LignesObjectifs) {
                auto* champ = w->findChild<QLineEdit*>(QString::fromUtf8(l.equipes));
                QVERIFY2(champ, l.equipes);
                Entrer(champ);
                Saisir(champ, texte, Mode(mode));
                ++paires;
                // The last one is left by "On y va" itself.
                if (equipe == 2 && &l == &LignesObjectifs.back())
                    break;
                const QString tel = champ->text();
                // The team shown: a Tab from a name of team 1 may have shown team 2.
                const int premier = w->EquipeAffichee() == 1 ? nom::Objectifs1 : nom::Objectifs2;
                QTest::keyClick(champ, Qt::Key_Tab);
                QCOMPARE(champ->text(), Borne(l, lu, tel, premier + l.decalage));
            }
        }
        // The first team must be named before the game starts: the player types a name.
        QCOMPARE(w->Onyva->isEnabled(), !w->e_blp1->text().isEmpty() && !w->e_blm1->text().isEmpty());
        if (!w->Onyva->isEnabled()) {
            for (QLineEdit* champ : {w->e_blp1, w->e_blm1})
                if (champ->text().isEmpty()) {
                    Entrer(champ);
                    QTest::keyClicks(champ, QStringLiteral("X"));
                }
            Entrer(w->Objectifs.back());
        }
        QStringList tels;
        for (QLineEdit* champ : noms)
            tels << champ->text();
        // "On y &va" from the keyboard, from the last field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(LeBureau() && LeBureau()->isVisible());
        QVERIFY(!Ecran(QStringLiteral("LesEquipes")));

        const int variables[] = {nom::NomPresident1, nom::NomPremier1, nom::NomPresident2, nom::NomPremier2};
        const bool seule = tels[2].isEmpty() || tels[3].isEmpty();
        for (int i = 0; i < 4; ++i) {
            const int k = variables[i];
            QByteArray envoye;
            for (const auto& [v, t] : envois)
                if (v == k)
                    envoye = t;
            const QString defaut = DefautDeNom(envoye, 12);
            QVERIFY2(defaut.isEmpty(), qPrintable(QStringLiteral("%1 : %2").arg(k).arg(defaut)));
            // Every text goes with its commas as points.
            if (!tels[i].isEmpty())
                QCOMPARE(QString::fromUtf8(envoye), VirguleEnPoint(tels[i]));
            QCOMPARE(TexteBrut(k, 0), QString::fromUtf8(envoye));
        }
        QCOMPARE(MNombre(nom::Equipe2Incomplete) != 0, seule);
        ObjectifsDansLaBibliotheque();
        if (QTest::currentTestFailed())
            return;

        // The first legislative election, its form filled with the same text.
        Etapes().annonce(LegislativesPrevues);
        Etapes().objectifs();
        AuxUrnes* p = PanneauElectoral();
        QVERIFY(p && p->ChoixObjectifs->isVisible());
        LeBureau()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(LeBureau()));
        QLineEdit* dernier = nullptr;
        QString dernierTel;
        for (int c = 0; c < 2; ++c)
            for (const LigneObjectif& l : LignesObjectifs) {
                auto* champ = p->ChoixObjectifs->findChild<QLineEdit*>(
                    QStringLiteral("%1(%2)").arg(QString::fromUtf8(l.urnes)).arg(c));
                QVERIFY2(champ, l.urnes);
                QCOMPARE(champ->isEnabled(), c == 0 || !seule);
                if (!champ->isEnabled())
                    continue;
                Entrer(champ);
                QCOMPARE(QApplication::focusWidget(), champ);
                Saisir(champ, texte, Mode(mode));
                ++paires;
                const QString tel = champ->text();
                dernier = champ;
                dernierTel = tel;
                // The last one is left by the vote itself.
                if (&l == &LignesObjectifs.back() && (c == 1 || seule))
                    break;
                QTest::keyClick(champ, Qt::Key_Tab);
                QCOMPARE(champ->text(), Borne(l, lu, tel, PremierObjectif(c) + l.decalage));
            }
        // "&Voter" from the keyboard, from the last field.
        const int kDernier = PremierObjectif(seule ? 0 : 1) + LignesObjectifs.back().decalage;
        const QString gardeDernier = Borne(LignesObjectifs.back(), lu, dernierTel, kDernier);
        QTest::keyClick(dernier, Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(p->Urnes->isVisible());
        QCOMPARE(dernier->text(), gardeDernier);
        ObjectifsDansLaBibliotheque();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(std::isfinite(p->Score()));
    }

    void sauvegarde_data() { Saisies_data(); }
    // The save name typed or pasted, then confirmed with Enter.
    void sauvegarde() {
        QFETCH(QString, texte);
        QFETCH(int, mode);
        Jeu().NomPartie = QStringLiteral("avant");
        auto* s = qobject_cast<Sauvegarde*>(ChargerEcran(QStringLiteral("Sauvegarde")));
        QVERIFY(s);
        s->show();
        QVERIFY(QTest::qWaitForWindowActive(s));
        Entrer(s->NomDeLaPartie);
        Saisir(s->NomDeLaPartie, texte, Mode(mode));
        ++paires;
        const QString nom = s->NomDeLaPartie->text();
        QVERIFY2(NomDePartie.match(nom).hasMatch(), qPrintable(nom));
        QCOMPARE(s->Command1->isEnabled(), !nom.isEmpty());
        messages.clear();
        QTest::keyClick(s->NomDeLaPartie, Qt::Key_Return);
        QTest::qWait(0);
        if (nom.isEmpty() || !NomReserve(nom).isEmpty()) {
            QVERIFY(Ecran(QStringLiteral("Sauvegarde")));
            s->close();
            QTest::qWait(0);
        } else {
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
            QVERIFY(!Ecran(QStringLiteral("Sauvegarde")));
            QCOMPARE(Jeu().NomPartie, nom);
            QVERIFY(QFileInfo::exists(nom + QStringLiteral(".qvr")));
        }
        // Nothing written anywhere but under a name the dialog accepts.
        for (const QFileInfo& f :
             QDir(dossier.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
            if (f.suffix() == QLatin1String("qvr"))
                QVERIFY2(NomDePartie.match(f.completeBaseName()).hasMatch(), qPrintable(f.fileName()));
        QVERIFY(QDir(dossier.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    void nomOffertALaSauvegarde_data() {
        QTest::addColumn<QString>("texte");
        for (const Saisie& s : Saisies())
            QTest::addRow("%s", s.nom) << s.texte;
        QTest::addRow("partie chargée") << QStringLiteral("Partie du dimanche");
        QTest::addRow("chemin") << QStringLiteral("../../x");
    }
    // The name offered on opening is the current game's, which a loaded file may have given.
    void nomOffertALaSauvegarde() {
        QFETCH(QString, texte);
        Jeu().NomPartie = texte;
        auto* s = qobject_cast<Sauvegarde*>(ChargerEcran(QStringLiteral("Sauvegarde")));
        QVERIFY(s);
        ++paires;
        const QString nom = s->NomDeLaPartie->text();
        QVERIFY2(NomDePartie.match(nom).hasMatch(), qPrintable(nom));
        QCOMPARE(s->Command1->isEnabled(), !nom.isEmpty());
        s->close();
        QTest::qWait(0);
    }
};

QTEST_MAIN(TestSaisies)
#include "test_saisies.moc"
