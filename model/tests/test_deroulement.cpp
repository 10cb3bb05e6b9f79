// SPDX-License-Identifier: GPL-3.0-or-later
// The game's rules without windows, against the scripted library: the elections' cases, the
// calls of a whole mandate, the journal.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <map>

#include "bibliotheque_scriptee.hpp"
#include "deroulement.hpp"
#include "mandature_scriptee.hpp"
#include "miroir.hpp"
#include "routines.hpp"
#include "scrutin.hpp"

namespace {

std::string Ligne(const QStringList& l) {
    return l.join(QLatin1Char(',')).toStdString();
}

struct Deroulement : ::testing::Test {
    BibliothequeScriptee lib;
    std::map<int, int> evaluations{{-1, 10}, {0, 50}, {1, 50}};

    void SetUp() override {
        lib.Installer();
        Lib().EvalProposition = [this](int16_t e) {
            lib.journal << QStringLiteral("Eval %1").arg(e);
            return int16_t(evaluations[e]);
        };
        ReinitialiserJeu();
        for (auto [k, v] : std::initializer_list<std::pair<int, const char*>>{{65, "1993"},
                                                                              {67, "1993"},
                                                                              {68, "1995"},
                                                                              {96, "52"},
                                                                              {109, "-1"},
                                                                              {110, "-1"},
                                                                              {111, "0"},
                                                                              {132, "1"},
                                                                              {133, "1"},
                                                                              {127, "Vasquel"},
                                                                              {128, "Brunoy"},
                                                                              {129, "Tormand"},
                                                                              {130, "Lestrade"}})
            lib.Fixer(k, 0, v);
        for (int k = 135; k <= 144; ++k)
            lib.Fixer(k, 0, std::to_string(k - 130));
        ASSERT_TRUE(CommencerNouvellePartie());
        LireModele();
        lib.journal.clear();
    }
};

// One election, set up by the library's state, and what it must give.
struct CasElection {
    const char* nom;
    enum { Vote, Presidentielle, Annonce } genre;
    const char* etat; // "k=v" pairs written to the library first
    int e, a, b;      // EvalProposition(-1), (0), (1)
    bool apresPresidentielle;
    // Expected: the share, whether the team in office lost it, the library's calls that
    // change it, the legislative announcement (Annonce), the end of a solo game.
    double score;
    bool perdu;
    const char* appels;
    int annonce;
    bool finDePartie;
};

const CasElection Cas[] = {
    {"49.5 perd", CasElection::Vote, "96=49.5", 10, 50, 50, false, 49.5, true,
     "Eval -1,Eval 0,Eval 1,Set 67  1998,ResetPop,Set 109  0,Set 66  0", 0, false},
    {"50 tout juste garde", CasElection::Vote, "96=50", 10, 50, 50, false, 50, false,
     "Eval -1,Eval 0,Eval 1,Set 67  1998", 0, false},
    {"e > 60 : promesses catastrophiques", CasElection::Vote, "96=52", 61, 90, 50, false, 42, true,
     "Eval -1,Eval 1,Set 67  1998,ResetPop,Set 109  0,Set 66  0", 0, false},
    {"e = 60 : encore crédible", CasElection::Vote, "96=52", 60, 45, 50, false, 47, true,
     "Eval -1,Eval 0,Eval 1,Set 67  1998,ResetPop,Set 109  0,Set 66  0", 0, false},
    {"défaite seul", CasElection::Vote, "111=-1,96=40", 10, 50, 50, false, 45, true,
     "Eval -1,Eval 0,Set 67  1998,ResetPop,Set 109  0,Set 66  0", 0, true},
    {"équipe 2 au gouvernement, battue", CasElection::Vote, "109=0,110=0,96=30", 10, 50, 50, false, 30, true,
     "Eval -1,Eval 0,Eval 1,Set 67  1998,ResetPop,Set 109 -1,Set 66  0", 0, false},
    {"présidentielle 47 perdue", CasElection::Presidentielle, "96=47,193=50,194=50", 0, 0, 0, false, 47, true,
     "Set 110  0,Set 68  2000", 0, false},
    {"présidentielle 53 gardée", CasElection::Presidentielle, "96=53,193=50,194=50", 0, 0, 0, false, 53,
     false, "Set 68  2000", 0, false},
    {"dissolution par les sondages", CasElection::Annonce, "67=1996,110=0,96=49", 0, 0, 0, false, 0, false,
     "", 2, false},
    {"sondages à 50 : pas de dissolution", CasElection::Annonce, "67=1996,110=0,96=50", 0, 0, 0, false, 0,
     false, "", 0, false},
    {"dissolution par un nouveau président", CasElection::Annonce, "110=0,96=70", 0, 0, 0, true, 0, false, "",
     1, false},
    {"nouveau président la même année que les législatives", CasElection::Annonce, "110=0", 0, 0, 0, true, 0,
     false, "", 1, false},
    {"président du même camp, législatives prévues", CasElection::Annonce, "96=10", 0, 0, 0, true, 0, false,
     "", 3, false},
    {"président du même camp, pas d'élection", CasElection::Annonce, "67=1996,96=10", 0, 0, 0, true, 0, false,
     "", 0, false},
};

void PrintTo(const CasElection& c, std::ostream* os) {
    *os << c.nom;
}

class Elections : public Deroulement, public ::testing::WithParamInterface<CasElection> {};

TEST_P(Elections, Cas) {
    const CasElection& c = GetParam();
    for (const QString& paire : QString::fromUtf8(c.etat).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList kv = paire.split(QLatin1Char('='));
        lib.Fixer(kv[0].toInt(), 0, kv[1].toStdString());
    }
    evaluations = {{-1, c.e}, {0, c.a}, {1, c.b}};
    LireModele();
    lib.journal.clear();
    switch (c.genre) {
    case CasElection::Vote: {
        const OuvertureLegislatives l = OuvrirLegislatives(LegislativesPrevues);
        auto r = VoterLegislatives({PromessesEnCours(l.objectifs[0]), PromessesEnCours(l.objectifs[1])});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->catastrophique, c.e > EcartCatastrophique);
        EXPECT_DOUBLE_EQ(r->score, c.score);
        EXPECT_EQ(r->perdu, c.perdu);
        if (c.score == 49.5) {
            // Lost, although both rounded shares are 50: the comment is the narrow victory's.
            EXPECT_EQ(r->resultat, (std::array<int, 2>{50, 50}));
            EXPECT_TRUE(r->commentaire.startsWith(QStringLiteral("Victoire d'extrême justesse de Vasquel")));
        }
        EXPECT_EQ(FermerLegislatives(), c.finDePartie);
        EXPECT_EQ(Journal().fin, c.finDePartie ? FinPartie::DefaiteSolo : FinPartie::EnCours);
        // A second vote or closing of the same election changes nothing.
        const QStringList avant = lib.journal;
        EXPECT_FALSE(VoterLegislatives({}));
        EXPECT_FALSE(FermerLegislatives());
        EXPECT_EQ(lib.journal, avant);
        break;
    }
    case CasElection::Presidentielle: {
        const Presidentielle p = OuvrirPresidentielle();
        EXPECT_TRUE(lib.Ecritures().isEmpty()) << "nothing written before the count ends";
        EXPECT_EQ(p.voix0, int(c.score));
        EXPECT_EQ(p.perdue, c.perdu);
        ConclurePresidentielle(p);
        break;
    }
    case CasElection::Annonce:
        EXPECT_EQ(AnnonceLegislatives(c.apresPresidentielle), c.annonce);
        break;
    }
    QStringList appels = lib.journal.filter(QRegularExpression(QStringLiteral("^(Set|Eval|ResetPop|Choix)")));
    // The objectives the vote sends first are another test's.
    appels.erase(std::remove_if(appels.begin(), appels.end(),
                                [](const QString& a) {
                                    const int k = a.section(QLatin1Char(' '), 1, 1).toInt();
                                    return a.startsWith(QLatin1String("Set")) && k >= 135 && k <= 144;
                                }),
                 appels.end());
    EXPECT_EQ(Ligne(appels), c.appels);
    if (c.genre != CasElection::Annonce) {
        ASSERT_EQ(Journal().elections.size(), 1);
        EXPECT_DOUBLE_EQ(Journal().elections[0].score, c.score);
        EXPECT_EQ(Journal().elections[0].gagnee, !c.perdu);
    }
}

INSTANTIATE_TEST_SUITE_P(Regles, Elections, ::testing::ValuesIn(Cas), [](const auto& info) {
    std::string n;
    for (char ch : std::string(info.param.nom))
        n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
});

TEST_F(Deroulement, LeVoteEnvoieLesPromessesBornees) {
    OuvrirLegislatives(LegislativesPrevues);
    Promesses gouvernement{
        {QStringLiteral("45"), QStringLiteral("3"), QStringLiteral("abc"), QStringLiteral("-20")}, true};
    Promesses autre{{QStringLiteral("1,5"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                    false};
    ASSERT_TRUE(VoterLegislatives({gouvernement, autre}));
    EXPECT_EQ(Ligne(lib.Ecritures().mid(0, 10)), "Set 135 10,Set 136 3,Set 137 1,Set 138 -10,Set 139  1,"
                                                 "Set 140 1.5,Set 141 2,Set 142 3,Set 143 4,Set 144  0");
}

// The journal keeps what the vote read, for the summary to say why it was lost: popularity
// before a defeat resets it, both appeals, the year's results and the promises.
TEST_F(Deroulement, LeJournalGardeCeQuiADecideDuVote) {
    evaluations = {{-1, 10}, {0, 40}, {1, 70}};
    lib.Fixer(6, 0, "1.5");
    lib.Fixer(52, 0, "11.25");
    LireModele();
    OuvrirLegislatives(LegislativesPrevues);
    Promesses gouvernement{
        {QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("2"), QStringLiteral("0")}, false};
    const auto r = VoterLegislatives({gouvernement, Promesses{}});
    ASSERT_TRUE(r);
    ASSERT_FALSE(Journal().elections.isEmpty());
    const ElectionTenue& e = Journal().elections.back();
    EXPECT_EQ(e.gagnee, !r->perdu);
    EXPECT_DOUBLE_EQ(e.score, r->score);
    EXPECT_DOUBLE_EQ(e.popularite, 52);
    EXPECT_DOUBLE_EQ(e.attrait, 40);
    EXPECT_DOUBLE_EQ(e.attraitAutre, 70);
    EXPECT_DOUBLE_EQ(e.resultats[0], 1.5);
    EXPECT_DOUBLE_EQ(e.resultats[1], 11.25);
    EXPECT_EQ(e.objectifs[1], QStringLiteral("9"));
}

TEST_F(Deroulement, SeulLaColonneDuGouvernementCompte) {
    lib.Fixer(111, 0, "-1");
    lib.Fixer(nom::Equipe1Gouverne, 0, "0");
    LireModele();
    const OuvertureLegislatives l = OuvrirLegislatives(LegislativesPrevues);
    EXPECT_TRUE(l.solo);
    EXPECT_EQ(l.noms[0], QStringLiteral("Brunoy"));
    EXPECT_EQ(l.objectifs[0], nom::Objectifs2);
    ASSERT_TRUE(VoterLegislatives({PromessesEnCours(l.objectifs[0]), Promesses{}}));
    for (const QString& a : lib.Ecritures())
        EXPECT_FALSE(a.startsWith(QLatin1String("Set 135"))) << a.toStdString();
}

TEST_F(Deroulement, EquipeIncompleteTireSesNoms) {
    NouvellesEquipes e;
    e.noms = {{{QString(), QString()}, {QStringLiteral("Lestrade"), QString()}}};
    EXPECT_TRUE(FormerEquipes(e));
    const QStringList ecrits = lib.Ecritures();
    EXPECT_EQ(ecrits.value(0), QStringLiteral("Set 129 Tormand"));
    EXPECT_EQ(ecrits.value(1), QStringLiteral("Set 127 Vasquel"));
    EXPECT_EQ(ecrits.value(4), QStringLiteral("Set 111 -1"));
    const QString tire = ecrits.value(5).section(QLatin1Char(' '), 2);
    EXPECT_TRUE(ecrits.value(5).startsWith(QLatin1String("Set 128 ")));
    EXPECT_NE(std::find(PremiersTires.begin(), PremiersTires.end(), tire.toStdString()), PremiersTires.end())
        << tire.toStdString();
    EXPECT_EQ(Ligne(ecrits.mid(6)), "Set 109 -1,Set 110 -1");
    EXPECT_FALSE(lib.journal.contains(QStringLiteral("Choix")));
}

TEST_F(Deroulement, FinDeLaDemocratieTermineLaPartie) {
    lib.surModeles = [this] {
        lib.Fixer(132, 0, "0");
        lib.Fixer(133, 0, "0");
    };
    const AnneeValidee a = JouerAnnee({}, false);
    ASSERT_TRUE(a.finDeLaDemocratie);
    EXPECT_TRUE(a.finDeLaDemocratie->contains(QStringLiteral("Vasquel et de Tormand")));
    EXPECT_EQ(Journal().fin, FinPartie::FinDeLaDemocratie);
    EXPECT_FALSE(lib.journal.contains(QStringLiteral("Export")));
    EXPECT_FALSE(lib.journal.contains(QStringLiteral("NbReac")));
    TerminerPartie(FinPartie::Quittee);
    EXPECT_EQ(Journal().fin, FinPartie::FinDeLaDemocratie) << "a game ends once";
}

// At the library's last year the calendar stands still: the steps that compute no new year
// add none to the journal, so the summary counts the years governed.
TEST_F(Deroulement, AuDernierAnChaqueAnneeUneFois) {
    lib.Fixer(nom::annee, 0, "9998");
    LireModele();
    lib.surModeles = [this] { lib.Fixer(nom::annee, 0, "9999"); };
    for (int i = 0; i < 3; ++i)
        JouerAnnee({}, false);
    ASSERT_EQ(Journal().annees.size(), 1);
    EXPECT_EQ(Journal().annees[0].annee, 9998);
}

// The same mandate as the windows play it asks the library the same calls, and its journal
// holds every year and election.
TEST(Mandature, LaCoucheDuJeuSeuleFaitLesMemesAppels) {
    BibliothequeScriptee lib;
    lib.Installer();
    ScripterMandature(lib);
    ReinitialiserJeu();
    ASSERT_TRUE(CommencerNouvellePartie());
    NouvellesEquipes e;
    e.noms = {
        {{PresidentParDefaut, PremierParDefaut}, {QStringLiteral("Lestrade"), QStringLiteral("Brunoy")}}};
    e.equipeAffichee = 1;
    e.programme = ProgrammeDeLEquipe(1);
    EXPECT_FALSE(FormerEquipes(e));
    LireModele();
    while (MNombre(nom::annee) < DerniereAnneeMandature)
        EXPECT_FALSE(JouerElections(JouerAnnee()).finDePartie);
    const QStringList obtenue = lib.Sequence();
    EXPECT_EQ(Ligne(obtenue), Ligne(SequenceMandature(obtenue)));

    const JournalPartie& j = Journal();
    ASSERT_EQ(j.annees.size(), 8);
    EXPECT_EQ(j.annees[0].annee, 1989);
    EXPECT_EQ(j.annees[0].performance, 41);
    EXPECT_EQ(j.annees[0].record, 60);
    QStringList elections;
    for (const ElectionTenue& t : j.elections)
        elections << QStringLiteral("%1 %2%3 %4 %5")
                         .arg(t.annee)
                         .arg(t.type == TypeElection::Presidentielle ? QStringLiteral("P")
                                                                     : QStringLiteral("L"))
                         .arg(t.annonce)
                         .arg(t.score)
                         .arg(t.gagnee);
    EXPECT_EQ(Ligne(elections), "1993 L3 55 1,1995 P0 42 0,1995 L1 52 1,1996 L2 45 0");
    EXPECT_EQ(j.fin, FinPartie::EnCours);

    // Given up for a new game: the journal starts again, the old one is kept with its end.
    TerminerPartie(FinPartie::NouvellePartie);
    ASSERT_TRUE(CommencerNouvellePartie());
    EXPECT_TRUE(Journal().annees.isEmpty());
    EXPECT_EQ(Journal().fin, FinPartie::EnCours);
    EXPECT_EQ(JournalPrecedent().annees.size(), 8);
    EXPECT_EQ(JournalPrecedent().fin, FinPartie::NouvellePartie);
}

} // namespace
