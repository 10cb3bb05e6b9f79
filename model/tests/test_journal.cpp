// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of decisions: its text read back, and a mandate played, saved and played again
// from its start by the shipped library to the same figures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "bibliotheque.hpp"
#include "deroulement.hpp"
#include "dossier_de_jeu.hpp"
#include "indices.hpp"
#include "leviers.hpp"
#include "politiques.hpp"
#include "previsions.hpp"
#include "routines.hpp"

namespace {

TEST(Journal, ItsTextReadsBackWhole) {
    JournalPartie j;
    j.depuisLeDebut = true;
    j.graine = std::numeric_limits<uint64_t>::max(); // more than a JSON number holds
    Promesses p;
    p.objectifs = {QStringLiteral("2,5"), QStringLiteral("« 9 »"), QStringLiteral("3\"\\"), {}};
    p.maintien = true;
    j.annees.push_back({1989, 55.5, 60, {{nom::smic, 6000.5}, {nom::tint, 1e-3}}});
    j.annees.push_back({1990, 0.1 + 0.2, 0, {}});
    ElectionTenue legislatives{1990, TypeElection::Legislatives, DissolutionParLesSondages, 51.25,
                               true, QStringLiteral("Élu.")};
    legislatives.promesses = {p, {}};
    legislatives.popularite = 47.5;
    legislatives.resultats = {2.5, 9, 3, -0.5};
    legislatives.causes = QStringLiteral("la hausse du SMIC");
    j.elections.push_back(legislatives);
    j.elections.push_back({1995, TypeElection::Presidentielle, PasDeLegislatives, 49, false, {}});
    j.programmes.push_back({2, {p, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.5}}});
    j.equipes.noms = {{{QStringLiteral("Tormand"), QStringLiteral("Vasquel")}, {QStringLiteral("Lé"), {}}}};
    j.equipes.equipeAffichee = 1;
    j.equipes.tires = {QStringLiteral("PITOUX"), {}};
    j.enCours = {{nom::dena, 7.4}};

    const auto lu = LireTexteJournal(TexteJournal(j));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->depuisLeDebut, j.depuisLeDebut);
    EXPECT_EQ(lu->graine, j.graine);
    ASSERT_EQ(lu->annees.size(), j.annees.size());
    for (qsizetype i = 0; i < j.annees.size(); ++i) {
        EXPECT_EQ(lu->annees[i].annee, j.annees[i].annee);
        EXPECT_EQ(lu->annees[i].performance, j.annees[i].performance);
        ASSERT_EQ(lu->annees[i].decisions.size(), j.annees[i].decisions.size());
        for (size_t d = 0; d < j.annees[i].decisions.size(); ++d) {
            EXPECT_EQ(lu->annees[i].decisions[d].variable, j.annees[i].decisions[d].variable);
            EXPECT_EQ(lu->annees[i].decisions[d].valeur, j.annees[i].decisions[d].valeur);
        }
    }
    ASSERT_EQ(lu->elections.size(), 2);
    EXPECT_EQ(lu->elections[0].type, TypeElection::Legislatives);
    EXPECT_EQ(lu->elections[0].promesses[0], p);
    EXPECT_EQ(lu->elections[0].commentaire, QStringLiteral("Élu."));
    EXPECT_EQ(lu->elections[0].popularite, 47.5);
    EXPECT_TRUE(std::isnan(lu->elections[0].attrait)); // what does not apply stays so
    EXPECT_EQ(lu->elections[0].resultats, legislatives.resultats);
    EXPECT_EQ(lu->elections[0].causes, legislatives.causes);
    EXPECT_EQ(lu->elections[1].type, TypeElection::Presidentielle);
    EXPECT_EQ(lu->programmes, j.programmes);
    EXPECT_EQ(lu->equipes, j.equipes);
    ASSERT_EQ(lu->enCours.size(), 1u);
    EXPECT_EQ(lu->enCours[0].valeur, 7.4);
}

// A saved announcement is a number: each one reads back as itself, any other as the election's
// ordinary opening.
TEST(Journal, AnAnnouncementReadsBackByItsNumber) {
    const struct {
        int nombre;
        TypeElection type;
        Annonce lue;
    } cas[] = {
        {0, TypeElection::Presidentielle, PasDeLegislatives},
        {1, TypeElection::Legislatives, DissolutionParLePresident},
        {2, TypeElection::Legislatives, DissolutionParLesSondages},
        {3, TypeElection::Legislatives, LegislativesPrevues},
        {7, TypeElection::Legislatives, LegislativesPrevues},
        {-1, TypeElection::Presidentielle, PasDeLegislatives},
    };
    for (const auto& c : cas) {
        JournalPartie j;
        j.elections.push_back({1993, c.type, PasDeLegislatives, 50, true, {}});
        QByteArray texte = TexteJournal(j);
        texte.replace("\"annonce\":0", "\"annonce\":" + QByteArray::number(c.nombre));
        const std::optional<JournalPartie> lu = LireTexteJournal(texte);
        ASSERT_TRUE(lu && lu->elections.size() == 1) << c.nombre;
        EXPECT_EQ(lu->elections[0].annonce, c.lue) << c.nombre;
        EXPECT_EQ(AnnonceLue(c.nombre, c.type), c.lue) << c.nombre;
    }
}

TEST(Journal, WhatIsNoJournalReadsAsNone) {
    for (const char* texte :
         {"", "{}", "[1]", "{\"journal\":2}", "{\"journal\":1,\"graine\":\"xyz\"}",
          // a decision about what is no lever, or no number
          "{\"journal\":1,\"enCours\":[[65,1990]]}", "{\"journal\":1,\"annees\":[{\"decisions\":[[57]]}]}",
          "{\"journal\":1,\"programmes\":[{\"equipe\":3}]}", "{\"journal\":1"})
        EXPECT_FALSE(LireTexteJournal(texte)) << texte;
}

class Rejeu : public DossierDeJeu {
  protected:
    void SetUp() override {
        QString erreur;
        ASSERT_TRUE(ChargerBibliotheque(QStringLiteral(CHEMIN_BIBLIOTHEQUE), &erreur))
            << erreur.toStdString();
        DossierDeJeu::SetUp();
        ReinitialiserJeu();
    }
};

// Everything the library holds of the game but the machine's record, read at the start.
std::vector<std::string> Etat() {
    std::vector<std::string> e;
    for (int k = 0; k < catalogue::NbVariables; ++k)
        if (k < nom::RecordPerf || k > nom::RecordCommerce)
            for (int p = 0; p <= 13; ++p)
                e.push_back(TexteBrut(k, p).toStdString());
    return e;
}

TEST_F(Rejeu, ASavedMandateReplaysToTheSameFigures) {
    ASSERT_TRUE(CommencerNouvellePartie());
    ProgrammeEquipe programme;
    programme.promesses.objectifs = {QStringLiteral("3"), QStringLiteral("8"), QStringLiteral("2"),
                                     QStringLiteral("0")};
    programme.preferences.fill(50);
    EcrireProgramme(1, programme);
    NouvellesEquipes equipes; // team 2 unnamed: a solo game, its names drawn
    equipes.noms[0] = {QStringLiteral("Tormand"), QStringLiteral("Vasquel")};
    FormerEquipes(equipes);
    LireModele();
    const Promettre promettre = [](const OuvertureLegislatives& l) {
        std::array<Promesses, 2> p{PromessesEnCours(l.objectifs[0]), PromessesEnCours(l.objectifs[1])};
        p[0].objectifs[1] = QStringLiteral("7,5");
        return p;
    };
    int joues = 0;
    for (int an = 0; an < 7 && Journal().fin == FinPartie::EnCours; ++an, ++joues) {
        // As a player types them, and an adviser's plan now and then.
        ChangerLevier(nom::smic, QStringLiteral("%1 %2,5").arg(5 + an).arg(an, 3, 10, QLatin1Char('0')));
        ChangerLevier(nom::tint, QString::fromUtf8("9\u00A0") + QString::number(an));
        if (an % 3 == 1)
            AppliquerPolitique(Politique::Rigueur);
        JouerElections(JouerAnnee({}, false), promettre);
    }
    ChangerLevier(nom::dena, 33.0); // decided, not yet computed
    ASSERT_TRUE(EnregistrerPartie(QStringLiteral("mandat.qvr")));
    const std::vector<std::string> sauve = Etat();

    ASSERT_TRUE(ReprendrePartie(QStringLiteral("mandat.qvr")));
    const JournalPartie journal = Journal();
    ASSERT_TRUE(journal.depuisLeDebut);
    EXPECT_EQ(journal.annees.size(), joues);
    EXPECT_EQ(journal.annees[0].decisions.front().valeur, 5000.5);
    EXPECT_FALSE(journal.equipes.tires[0].isEmpty());
    ASSERT_TRUE(RejouerPartie(journal));
    const std::vector<std::string> rejoue = Etat();
    for (size_t i = 0; i < sauve.size(); ++i)
        ASSERT_EQ(rejoue[i], sauve[i]) << "valeur " << i / 14 << ", période " << i % 14;
    EXPECT_EQ(Journal().elections.size(), journal.elections.size());
    EXPECT_DOUBLE_EQ(MNombre(nom::dena), 33);
}

// "Sans rien faire" asked as a value, every lever as last year left it: the library's own
// forecast of its shadow game, to the bit.
TEST_F(Rejeu, DoingNothingIsTheForecastOfLastYearsLevers) {
    ASSERT_TRUE(CommencerNouvellePartie());
    LireModele();
    ChangerLevier(nom::smic, 6100.0);
    ChangerLevier(nom::VoteEtrangers, double(catalogue::Vrai)); // a flag the library gives back as 1
    JouerAnnee({}, false);
    ChangerLevier(nom::tint, 11.25);
    ChangerLevier(nom::dena, 41.0);
    const std::optional<AnneePrevue> prevue = LireAnneePrevue();
    ASSERT_TRUE(prevue);
    for (int i = 0; i < catalogue::NbIndicateurs; ++i) {
        const Fourchette& f = prevue->sansRienFaire[size_t(i)];
        const std::array<double, 4> attendu = {f.mediane, f.bas, f.haut, f.moyenne};
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(NombreEnTete(TextePourquoi(4, catalogue::NbIndicateurs + i, j)), attendu[size_t(j)])
                << "indicateur " << i << ", statistique " << j;
    }
}

TEST_F(Rejeu, AGameSavedWithoutAJournalHasNoHistory) {
    ASSERT_TRUE(CommencerNouvellePartie());
    LireModele();
    JouerAnnee({}, false);
    EcrireJournal({}); // as a game saved before there were journals
    ASSERT_TRUE(SauverPartie(QStringLiteral("ancienne.qvr")));
    ASSERT_TRUE(ReprendrePartie(QStringLiteral("ancienne.qvr")));
    EXPECT_FALSE(Journal().depuisLeDebut);
    EXPECT_TRUE(Journal().annees.isEmpty());
    EXPECT_FALSE(RejouerPartie(Journal()));
}

} // namespace
