// SPDX-License-Identifier: GPL-3.0-or-later
// The reaction catalogue against what it must hold, and how a text is assembled.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>
#include <set>

#include "attendus_reactions.hpp"
#include "bibliotheque_scriptee.hpp"
#include "miroir.hpp"
#include "reactions.hpp"

void PrintTo(const QString& s, std::ostream* os) {
    *os << s.toStdString();
}

namespace {

QString Q(const char8_t* s) {
    return QString::fromUtf8(reinterpret_cast<const char*>(s));
}

// Team 1 governs; every figure of last year is its index plus 10.25, this year's differ.
class Catalogue : public ::testing::Test {
  protected:
    void SetUp() override {
        ReinitialiserJeu();
        lib.Installer();
        for (int k = 0; k < catalogue::NbVariables; ++k) {
            lib.Fixer(k, 0, "999");
            lib.Fixer(k, 1, std::to_string(k + 10) + ".25");
        }
        M(nom::Equipe1Gouverne) = -1.0;
        M(127) = QStringLiteral("Vasquel");
        M(128) = QStringLiteral("Molvander");
        M(129) = QStringLiteral("Tormand");
        M(130) = QStringLiteral("Papote");
    }
    // A template of the expected tables read the same way as the catalogue's.
    static QString Rendu(const QString& gabarit) {
        static const QRegularExpression slot(QStringLiteral("\\{(\\w+)\\}"));
        const std::map<QString, QString> noms = {{"nomPremier", "Vasquel"},
                                                 {"nomPresident", "Tormand"},
                                                 {"nomOpposant", "Molvander"},
                                                 {"nomRival", "Papote"}};
        QString s;
        qsizetype depuis = 0;
        for (auto it = slot.globalMatch(gabarit); it.hasNext();) {
            auto m = it.next();
            s += gabarit.mid(depuis, m.capturedStart() - depuis);
            QString nom = m.captured(1);
            s += nom.startsWith('v') ? QStringLiteral(" %1.25").arg(nom.mid(1).toInt() + 10) : noms.at(nom);
            depuis = m.capturedEnd();
        }
        return s + gabarit.mid(depuis);
    }
    static std::multiset<QString> SlotsDe(int numero) {
        std::multiset<QString> s;
        for (const PieceReaction& p : *Gabarit(numero)) {
            if (p.genre == PieceReaction::Genre::Valeur)
                s.insert(QStringLiteral("v%1").arg(p.variable));
            else if (p.genre == PieceReaction::Genre::Nom)
                s.insert(NomDeSlot(p.nom));
        }
        return s;
    }
    BibliothequeScriptee lib;
};

} // namespace

TEST_F(Catalogue, HoldsExactlyTheThreeHundredAndSixtyNumbers) {
    EXPECT_TRUE(ErreursCatalogue().isEmpty()) << ErreursCatalogue().join('\n').toStdString();
    QList<int> attendus;
    for (int registre = 0; registre <= 4; ++registre)
        for (int sujet = 1; sujet <= DernierSujet; ++sujet)
            if (sujet != 48)
                attendus << 100 * registre + sujet;
    EXPECT_EQ(NumerosReactions(), attendus);
    for (int n = -500; n <= 600; ++n)
        EXPECT_EQ(Gabarit(n) != nullptr, attendus.contains(n)) << n;
}

TEST_F(Catalogue, NumbersOutsideGiveTheEmptyText) {
    for (int n : {0, 48, 148, 248, 348, 448, 77, 100, 177, 477, 500, 32767, -1, -101, -32768})
        EXPECT_TRUE(TexteReaction(n).isEmpty()) << n;
}

TEST_F(Catalogue, SatiricalTextsOpenWithTheirHeads) {
    for (const auto& t : Tetes)
        EXPECT_TRUE(TexteReaction(t.numero).startsWith(Rendu(Q(t.texte))))
            << t.numero << ": " << TexteReaction(t.numero).toStdString();
}

TEST_F(Catalogue, PlainRegistersAndFullTemplatesWordForWord) {
    for (const auto& t : Sobres)
        EXPECT_EQ(TexteReaction(t.numero), Rendu(Q(t.texte))) << t.numero;
    for (const auto& t : Complets)
        EXPECT_EQ(TexteReaction(t.numero), Rendu(Q(t.texte))) << t.numero;
    for (int sujet : SobresIdentiques)
        EXPECT_EQ(TexteReaction(300 + sujet), TexteReaction(400 + sujet)) << sujet;
    EXPECT_EQ(TexteReaction(322), TexteReaction(323));
}

TEST_F(Catalogue, EachTextQuotesExactlyItsListedSlots) {
    std::map<int, std::multiset<QString>> attendus;
    for (const auto& s : Slots)
        for (int n : s.numeros)
            attendus[n].insert(QString::fromLatin1(s.slot));
    for (int n : NumerosReactions())
        EXPECT_EQ(SlotsDe(n), attendus[n]) << n;
}

TEST_F(Catalogue, OwnSatiricalTextsAreParagraphs) {
    std::set<int> complets;
    for (const auto& t : Complets)
        complets.insert(t.numero);
    for (int n : NumerosReactions()) {
        if (n >= 300 || complets.count(n))
            continue;
        QString s = TexteReaction(n);
        EXPECT_GE(s.size(), 150) << n << ": " << s.toStdString();
        EXPECT_LE(s.size(), 400) << n << ": " << s.toStdString();
        EXPECT_FALSE(s.contains('"')) << n;
        EXPECT_FALSE(s.contains('\n')) << n;
    }
}

// A text keeps one typography: after a head written "mot:" or "mot!", no space before those
// marks in what follows either.
TEST_F(Catalogue, ContinuationsSpaceMarksAsTheirHead) {
    static const QRegularExpression collee(QStringLiteral("\\S[:!?]"));
    static const QRegularExpression espacee(QStringLiteral("[ \\x{00A0}\\x{202F}][:!?]"));
    for (const auto& t : Tetes) {
        const QString tete = Rendu(Q(t.texte)), texte = TexteReaction(t.numero);
        if (!tete.contains(collee) || !texte.startsWith(tete))
            continue;
        EXPECT_FALSE(texte.mid(tete.size()).contains(espacee)) << t.numero << ": " << texte.toStdString();
    }
}

TEST_F(Catalogue, NamesFollowTheGovernment) {
    EXPECT_TRUE(TexteReaction(2).endsWith(QStringLiteral("au Président Tormand.")));
    M(nom::Equipe1Gouverne) = 0.0;
    EXPECT_TRUE(TexteReaction(2).endsWith(QStringLiteral("au Président Papote.")));
    EXPECT_EQ(TexteReaction(355),
              QStringLiteral("Contrairement aux belles chansons de Molvander, le Franc s'affaisse. "
                             "3615 code PIPO. Joie bruyante de Tormand."));
    M(130) = QString();
    EXPECT_TRUE(TexteReaction(2).endsWith(QStringLiteral("au Président .")));
    // A mirror never filled holds no names at all.
    ReinitialiserJeu();
    EXPECT_TRUE(TexteReaction(2).endsWith(QStringLiteral("au Président .")));
}

TEST_F(Catalogue, FiguresAreLastYearsInTheStandardForm) {
    lib.Fixer(6, 1, "-2.5");
    EXPECT_TRUE(TexteReaction(60).startsWith(QStringLiteral("-2.5% ! C'est le chiffre de la baisse")));
    lib.Fixer(6, 1, "3");
    EXPECT_TRUE(TexteReaction(58).endsWith(QStringLiteral("La croissance a atteint  3%")))
        << TexteReaction(58).toStdString();
    EXPECT_EQ(TexteReaction(458), QStringLiteral("La croissance a atteint  3% cette année. Belle relance!"));

    lib.Fixer(nom::annee, 1, "1990");
    lib.Fixer(53, 1, "5.125");
    lib.Fixer(51, 1, "6.3");
    EXPECT_EQ(TexteReaction(11),
              QStringLiteral("15 Août  1990: Réunis à Bâle, en conseil extraordinaire, les ministres des "
                             "Finances des Dix recommandent un niveau de  5.13 francs pour un dollar, au "
                             "lieu de  6.3 actuellement."));
    struct Cas {
        const char* brut;
        const char* lu;
    } cas[] = {{"2.125", " 2.13"}, {"-2.125", "-2.12"}, {"45", " 45"},
               {"3,456", " 3"},    {"n/d", " 0"},       {"", " 0"}};
    for (const auto& c : cas) {
        lib.Fixer(26, 1, c.brut);
        EXPECT_EQ(TexteReaction(3),
                  QStringLiteral("La politique fiscale saigne le pays. Les riches tentent de lever une armée "
                                 "privée. A %1% d'imposition, c'est le socialisme primitif!")
                      .arg(QString::fromLatin1(c.lu)))
            << c.brut;
    }
}
